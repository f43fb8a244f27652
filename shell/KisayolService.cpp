/*
 * Reads and stores the shortcuts and group titles of a user. Reads go through DbBaglanti, while
 * writes run on DbWrite in a write transaction that deletes the old rows before inserting the new
 * ones. editorSatirlari and kaydet are a pair: the first lists the permitted screens with the
 * stored shortcuts laid over them, the second takes such a list back as the user's complete set.
 * The group id is worked out from the panel name when saving and read back as stored.
 */
#include "shell/KisayolService.h"

#include "core/Dm.h"

#include <QHash>

namespace talvo {

namespace {
const QString kKullanici = QStringLiteral("kullanici");
}

// The match is exact and case-sensitive, so "panel1" is refused.
bool KisayolService::gecerliPanel(const QString& panel)
{
    static const QStringList panels{QStringLiteral("Panel1"), QStringLiteral("Panel2"), QStringLiteral("Panel3"),
                                    QStringLiteral("Panel4"), QStringLiteral("Panel5"), QStringLiteral("Panel6")};
    return panels.contains(panel);
}

int KisayolService::baslikIdOf(const QString& panel)
{
    if (!gecerliPanel(panel))
        return 0;
    // Whole-number division pairs the panels: Panel3 gives 2 / 2 = 1, Panel4 gives 3 / 2 = 1 and
    // Panel5 gives 4 / 2 = 2. The check above guarantees a last digit from 1 to 6.
    return (panel.right(1).toInt() - 1) / 2;
}

QList<int> KisayolService::baslikIdleri(const QString& kullanici)
{
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select distinct baslikid from kisayollar where kullaniciadi = :kullanici and aktif = 1 order by baslikid"));
    q.bind(kKullanici, kullanici).exec();
    QList<int> out;
    while (q.next())
        out << q.value(0).toInt();
    return out;
}

QStringList KisayolService::baslikIsimleri(const QString& kullanici)
{
    // Starting from the defaults leaves a title without a stored row with its standard name. The
    // id range in the query keeps the index below inside these three entries.
    QStringList out = kVarsayilanBasliklar;
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select id, isim from panelisimleri where kullaniciadi = :kullanici and id between 0 and 2"));
    q.bind(kKullanici, kullanici).exec();
    while (q.next())
        out[q.value(0).toInt()] = q.value(1).toString();
    return out;
}

QList<KisayolSatiri> KisayolService::aktifKisayollar(const QString& kullanici)
{
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select baslikid, panel, baslik, formno, ikon, menuid from kisayollar where kullaniciadi = :kullanici and "
        "aktif = 1 order by panel, baslikid, menuid desc"));
    q.bind(kKullanici, kullanici).exec();
    QList<KisayolSatiri> out;
    while (q.next()) {
        bool ok = false;
        // The form number is read as text and may carry blanks: " 120 " gives 120, while "12a"
        // gives 0.
        const int formno = q.value(3).toString().trimmed().toInt(&ok);
        // The values follow the field order of KisayolSatiri; reordering that struct means
        // reordering them here.
        out.append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(), ok ? formno : 0,
                    q.value(4).toString(), q.value(5).toInt()});
    }
    return out;
}

void KisayolService::baslikIsmiYaz(const QString& kullanici, int id, const QString& isim)
{
    // Deleting first leaves at most one row per user and title. After an empty name no row is
    // left, and baslikIsimleri falls back to the default.
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(QStringLiteral(" delete from panelisimleri where kullaniciadi=:kullanici and id=:id "),
                          {{kKullanici, kullanici}, {QStringLiteral("id"), id}});
        if (!isim.isEmpty())
            m_dm.DbWrite.exec(
                QStringLiteral(" insert into panelisimleri(kullaniciadi,id,isim)  values(:kullanici,:id,:isim) "),
                {{kKullanici, kullanici}, {QStringLiteral("id"), id}, {QStringLiteral("isim"), isim}});
    });
}

QList<KisayolEditorSatiri> KisayolService::editorSatirlari(const QString& kullanici)
{
    QList<KisayolEditorSatiri> out;
    // Form number to position in `out`, so the second query can find the catalogue row it belongs
    // to. Positions stay valid while the list grows.
    QHash<QString, int> rowOf;
    {
        const bool admin = m_dm.IsAdmin(kullanici);
        // The administrator's query has no parameter, hence the conditional bind. For others,
        // `exists` lists a screen once even if several right rows match.
        SqlQuery q = m_dm.DbBaglanti.query(
            admin ? QStringLiteral("select menuid, formno, text from kisayolmenu order by text")
                  : QStringLiteral("select k.menuid, k.formno, k.text from kisayolmenu k where exists (select 1 from "
                                   "yetkiler y where y.kullaniciadi = :kullanici and y.formno = k.formno and "
                                   "y.yetki = '1') order by k.text"));
        if (!admin)
            q.bind(kKullanici, kullanici);
        q.exec();
        while (q.next()) {
            KisayolEditorSatiri r;
            r.menuId = q.value(0).toInt();
            r.formNo = q.value(1).toString();
            r.text = q.value(2).toString();
            rowOf.insert(r.formNo, int(out.size()));
            out << r;
        }
    }
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select formno, baslik, panel, ikon from kisayollar where kullaniciadi = :kullanici and aktif = 1 order by "
        "panel, baslikid, menuid"));
    q.bind(kKullanici, kullanici).exec();
    while (q.next()) {
        const auto it = rowOf.constFind(q.value(0).toString().trimmed());
        // A shortcut skipped here is missing from the list, so saving that list with kaydet
        // removes it from the table too.
        if (it == rowOf.constEnd())
            continue;
        // There is one editor row per screen: if several active shortcuts share a form number, the
        // last in the query's order wins.
        KisayolEditorSatiri& r = out[*it];
        r.baslik = q.value(1).toString();
        r.panel = q.value(2).toString();
        r.ikon = q.value(3).toString();
        r.aktif = true;
    }
    return out;
}

int KisayolService::KisayolMenuId(const QString& formNo)
{
    bool ok = false;
    const int no = formNo.trimmed().toInt(&ok);
    // Text that is not a whole number ends here without a query.
    if (!ok)
        return 0;
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("select menuid from kisayolmenu where formno = :formno"), {{QStringLiteral("formno"), no}})
        .toInt();
}

void KisayolService::kaydet(const QString& kullanici, const QList<KisayolEditorSatiri>& satirlar)
{
    // the catalogue rows read before the transaction: the save itself only writes
    QList<int> menuIds;
    // menuIds[i] belongs to satirlar[i]; the insert loop relies on the two lists running in step.
    for (const KisayolEditorSatiri& r : satirlar)
        menuIds << KisayolMenuId(r.formNo);
    m_dm.writeTransaction([&] {
        // Removes inactive rows as well, so an empty list leaves the user without shortcuts.
        m_dm.DbWrite.exec(QStringLiteral("delete from kisayollar where kullaniciadi = :kullanici"), {{kKullanici, kullanici}});
        SqlQuery ins = m_dm.DbWrite.query(QStringLiteral(
            "insert into kisayollar (kullaniciadi, formno, baslik, panel, aktif, ikon, baslikid, menuid) values "
            "(:kullanici, :formno, :baslik, :panel, :aktif, :ikon, :baslikid, :menuid)"));
        for (qsizetype i = 0; i < satirlar.size(); ++i) {
            const KisayolEditorSatiri& r = satirlar[i];
            // The group follows from the panel, so Panel4 is stored with 1 and an empty panel with
            // 0. The menuid comes from the catalogue lookup, not from r.menuId, which the editor
            // screen does not fill.
            ins.bind(kKullanici, kullanici)
                .bind(QStringLiteral("formno"), r.formNo)
                .bind(QStringLiteral("baslik"), r.baslik)
                .bind(QStringLiteral("panel"), r.panel)
                .bind(QStringLiteral("aktif"), r.aktif ? 1 : 0)
                .bind(QStringLiteral("ikon"), r.ikon)
                .bind(QStringLiteral("baslikid"), baslikIdOf(r.panel))
                .bind(QStringLiteral("menuid"), menuIds[i])
                .exec();
        }
    });
}

} // namespace talvo
