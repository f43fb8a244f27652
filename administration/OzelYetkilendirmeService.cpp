/*
 * Lists the cards of one kind together with one user's right on each, and stores the edited list.
 * kartlar turns the kind word into a query that yields `kartno` and `unvan`; listele wraps it and
 * joins the user's rows of kartyetkileri to it. kaydet needs no card query: it replaces those rows
 * by what the table holds, so the table must have been filled for the same kind and user.
 */
#include "administration/OzelYetkilendirmeService.h"

#include "core/Dm.h"
#include "platform/Errors.h"
#include "platform/MemTable.h"

namespace talvo {

namespace {

// Card number and title of a kind's cards as `kartno`, `unvan`; conditions use only bound
// values, so a root account or prefix never becomes SQL text.
QString kartlar(const QString& tip, QVariantMap& b, const TDm& dm)
{
    const QString hesap = QStringLiteral("select h.hesapno as kartno, h.unvan from om_kr_hesapplani h ");
    // Turns account roots into one prefix condition. Unset roots use up no number: for {"A", "",
    // "B"} it binds kok1 = A and kok2 = B and gives two terms joined with "or". The brackets keep
    // that "or" from escaping the "and" in front of it. With no root set, "1 = 0" lets no account
    // through.
    const auto kokler = [&](const QStringList& roots) {
        QStringList terms;
        int i = 0;
        for (const QString& r : roots) {
            if (r.trimmed().isEmpty())
                continue;   // an unset root would admit every account
            const QString name = QStringLiteral("kok%1").arg(++i);
            b.insert(name, r.trimmed());
            terms << QStringLiteral("h.hesapno starting with :") + name;
        }
        return terms.isEmpty() ? QStringLiteral("1 = 0") : QLatin1Char('(') + terms.join(QStringLiteral(" or ")) + QLatin1Char(')');
    };
    if (tip == QLatin1String("DEPO"))
        return QStringLiteral("select d.depokod as kartno, d.unvan from sss_kr_depo d");
    if (tip == QLatin1String("KASA"))
        return hesap + QStringLiteral("where h.flgalt = 1 and h.aktif = 1 and ") + kokler({dm.Kasa});
    if (tip == QLatin1String("BANKA"))
        return hesap + QStringLiteral("where h.flgalt = 1 and h.aktif = 1 and ") + kokler({dm.Banka});
    if (tip == QLatin1String("CEK"))
        return hesap + QStringLiteral("where h.flgalt = 1 and h.aktif = 1 and ")
            + kokler({dm.CekKaynak, dm.CekKarsiliksiz, dm.CekTeminat, dm.CekDuzPortfoy});
    // Here the roots are left out by exact number, not by prefix, so accounts below them can still
    // be listed. The names r1 to r6 follow the order of `roots`.
    if (tip == QLatin1String("KEBIR")) {
        const QStringList roots{dm.CekKaynak, dm.CekKarsiliksiz, dm.CekTeminat, dm.CekDuzPortfoy, dm.Kasa, dm.Banka};
        QStringList names;
        for (int i = 0; i < roots.size(); ++i) {
            const QString name = QStringLiteral("r%1").arg(i + 1);
            b.insert(name, roots[i].trimmed());
            names << QLatin1Char(':') + name;
        }
        return hesap + QStringLiteral("where h.aktif = 1 and h.hesapno not in (") + names.join(QStringLiteral(", "))
            + QLatin1Char(')');
    }
    if (tip == QLatin1String("MUSTERI") || tip == QLatin1String("SATICI")) {
        b.insert(QStringLiteral("desen"), tip == QLatin1String("MUSTERI") ? QStringLiteral("M%") : QStringLiteral("S%"));
        return QStringLiteral("select c.kartno, c.unvan from v_carihesaplar c where c.kartno like :desen");
    }
    // The list number is cast to text because it is compared with kartyetkileri.kartno and saved
    // as a string. The order by in listele therefore sorts it as text, with 10 before 2.
    if (tip == QLatin1String("FIYATLISTESI"))
        return QStringLiteral("select cast(f.listeno as varchar(50)) as kartno, f.aciklama as unvan from sss_pr_basfiyatliste f");
    if (tip == QLatin1String("POSCIHAZI"))
        return QStringLiteral("select p.kartno, p.unvan from om_kr_kkcihaztanim p");
    throw Error(QStringLiteral("Bilinmeyen kart tipi: \"%1\"").arg(tip));
}

} // namespace

OzelYetkilendirmeService::OzelYetkilendirmeService(TDm& dm) : m_dm(dm) {}

QStringList OzelYetkilendirmeService::tipler()
{
    return {QStringLiteral("DEPO"),    QStringLiteral("KASA"),   QStringLiteral("BANKA"),
            QStringLiteral("CEK"),     QStringLiteral("KEBIR"),  QStringLiteral("MUSTERI"),
            QStringLiteral("SATICI"),  QStringLiteral("FIYATLISTESI"), QStringLiteral("POSCIHAZI")};
}

void OzelYetkilendirmeService::alanlariKur(MemTable& mt)
{
    mt.clearAll();
    mt.addField(QStringLiteral("KartNo"));
    mt.addField(QStringLiteral("Unvan"));
    mt.addField(QStringLiteral("Yetki"), QMetaType(QMetaType::Bool));
}

// User and kind stand in the join condition, not in a where, so a card without a rights row is
// still listed; its yetki is null, which reads as not ticked.
bool OzelYetkilendirmeService::listele(const QString& tip, const QString& kullanici, MemTable& mt)
{
    QVariantMap b{{QStringLiteral("kullanici"), kullanici}, {QStringLiteral("tip"), tip}};
    const QString sql = QStringLiteral("select distinct x.kartno, x.unvan, k.yetki from (") + kartlar(tip, b, m_dm)
        + QStringLiteral(") x left join kartyetkileri k on k.kartno = x.kartno and k.kullaniciadi = :kullanici "
                         "and k.tip = :tip order by 1");
    SqlQuery q = m_dm.DbBaglanti.query(sql);
    q.bindAll(b).exec();
    // Collected first, so that a failing query or an empty result leaves `mt` untouched.
    QList<QVariantList> rows;
    while (q.next())
        rows << QVariantList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString() == QLatin1String("1")};
    if (rows.isEmpty())
        return false;
    mt.beginUpdate();
    mt.clear();
    for (const QVariantList& r : rows)
        mt.appendRow(r);
    mt.endUpdate();
    return true;
}

// The kind is checked before the transaction, so an unknown word deletes nothing. Delete and
// inserts share one transaction, so a failed insert does not cost the user the old rights.
void OzelYetkilendirmeService::kaydet(const QString& tip, const QString& kullanici, const MemTable& mt)
{
    if (!tipler().contains(tip))
        throw Error(QStringLiteral("Bilinmeyen kart tipi: \"%1\"").arg(tip));
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(QStringLiteral("delete from kartyetkileri where tip = :tip and kullaniciadi = :kullanici"),
                          {{QStringLiteral("tip"), tip}, {QStringLiteral("kullanici"), kullanici}});
        SqlQuery ins = m_dm.DbWrite.query(QStringLiteral(
            "insert into kartyetkileri (tip, kartno, kullaniciadi, yetki) values (:tip, :kartno, :kullanici, :yetki)"));
        // Unticked cards get a row too, with yetki 0. Only cards in `mt` come back after the
        // delete: a right on a card no longer listed, such as an account that is not active any
        // more, is gone after the save.
        for (int r = 0; r < mt.rowCount(); ++r)
            ins.bind(QStringLiteral("tip"), tip)
                .bind(QStringLiteral("kartno"), mt.value(r, QStringLiteral("KartNo")).toString())
                .bind(QStringLiteral("kullanici"), kullanici)
                .bind(QStringLiteral("yetki"), mt.value(r, QStringLiteral("Yetki")).toBool() ? 1 : 0)
                .exec();
    });
}

} // namespace talvo
