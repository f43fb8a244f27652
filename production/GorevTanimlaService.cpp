/*
 * Reads and replaces the task rows of one production order in gorevtanimlama, and reads the
 * templates of gorevtanim together with the stations and users a task can name. Reads run on
 * DbBaglanti, while a save does all its database work on DbWrite inside one transaction. Loading,
 * looking up finished tasks and deleting share one condition text and one bind map, so they
 * address the same rows. A save checks its rows first, then collects the finished elements,
 * deletes the old set and inserts the new one, in that order.
 */
#include "production/GorevTanimlaService.h"

#include "core/Dm.h"
#include "core/Sorgu.h"
#include "platform/Database.h"
#include "production/UretimBelgesi.h"

#include <QSet>

namespace talvo {

namespace {

// The quantity is not part of the key, so an order whose miktar has changed still finds its stored
// set. The placeholder names have to match the keys built in setDegerleri.
const QString kSet = QStringLiteral("tip=:tip and kokueno=:kokueno and modelkod=:model and siparisno=:sip");

// kaydet also starts each inserted row from this map, so the Insert reuses :tip, :kokueno, :model
// and :sip; renaming one here means renaming it there and in kSet.
QVariantMap setDegerleri(const GorevAnahtari& a)
{
    return {{QStringLiteral("tip"), a.tip},
            {QStringLiteral("kokueno"), a.kokuENo},
            {QStringLiteral("model"), a.modelKod},
            {QStringLiteral("sip"), a.siparisNo}};
}

} // namespace

using uretim::ilkSutun;

const QStringList& GorevTanimlaService::sabitUnsurlar()
{
    static const QStringList s{QStringLiteral("Ham Madde"), QStringLiteral("Yardımcı Malzemeler"),
                               QStringLiteral("Ambalaj Malzemeleri")};
    return s;
}

QStringList GorevTanimlaService::istasyonlar(const QString& modelKod)
{
    return ilkSutun(m_dm,
                    QStringLiteral("Select istasyonkod From sss_kr_modelistasyon Where modelkod=:m and "
                                   "coalesce(trim(istasyonkod), '')<>''"),
                    {{QStringLiteral("m"), modelKod}});
}

QStringList GorevTanimlaService::kullanicilar()
{
    return ilkSutun(m_dm, QStringLiteral("Select kullaniciadi From kullanici"));
}

QStringList GorevTanimlaService::sablonUnsurlari()
{
    return ilkSutun(m_dm, QStringLiteral("Select Distinct unsur From gorevtanim Where coalesce(unsur, '')<>''"));
}

QList<GorevSablonu> GorevTanimlaService::otomatikSablonlar()
{
    QList<GorevSablonu> out;
    SqlQuery q = sorgula(m_dm.DbBaglanti,
                         QStringLiteral("Select unsur, istasyon, kullanici, otomatik From gorevtanim Where otomatik=1"));
    // The flag is set to true without reading column 3, as the condition lets through just the
    // rows with otomatik=1.
    while (q.next())
        out << GorevSablonu{q.value(0).toString().trimmed(), q.value(1).toString().trimmed(),
                            q.value(2).toString().trimmed(), true};
    return out;
}

std::optional<GorevSablonu> GorevTanimlaService::sablon(const QString& unsur)
{
    SqlQuery q =
        sorgula(m_dm.DbBaglanti,
                QStringLiteral("Select First 1 unsur, istasyon, kullanici, otomatik From gorevtanim Where unsur=:u"),
                {{QStringLiteral("u"), unsur}});
    // An element without a template is an ordinary case and gives nullopt, not an error.
    if (!q.next())
        return std::nullopt;
    return GorevSablonu{q.value(0).toString().trimmed(), q.value(1).toString().trimmed(),
                        q.value(2).toString().trimmed(), q.value(3).toInt() != 0};
}

// The sirano column is not selected, so siraNo stays 0 in the rows returned; kaydet writes
// whatever number a row carries, so the numbering is up to the caller. The rows come in no
// promised order.
QList<GorevSatiri> GorevTanimlaService::kayitlilar(const GorevAnahtari& a)
{
    QList<GorevSatiri> out;
    SqlQuery q =
        sorgula(m_dm.DbBaglanti,
                QStringLiteral(
                    "Select unsur, istasyonkod, kullanici, planlanantarih, yetki, tamamlandi, syskullanici, systarih "
                    "From gorevtanimlama Where %1")
                    .arg(kSet),
                setDegerleri(a));
    while (q.next()) {
        GorevSatiri s;
        s.unsur = q.value(0).toString().trimmed();
        s.istasyon = q.value(1).toString().trimmed();
        s.kullanici = q.value(2).toString().trimmed();
        s.planlananTarih = q.value(3).toDateTime();
        s.yetki = q.value(4).toInt() == 1;
        s.tamamlandi = q.value(5).toInt() == 1;
        s.sysKullanici = q.value(6).toString().trimmed();
        s.sysTarih = q.value(7).toDate();
        out << s;
    }
    return out;
}

void GorevTanimlaService::kaydet(const GorevAnahtari& a, const QList<GorevSatiri>& satirlar)
{
    // An empty list leaves the stored set as it is; without this return the delete below would run
    // with nothing to insert after it.
    if (satirlar.isEmpty())
        return;
    // The first incomplete ticked row ends the save, tested for element, then station, then user.
    // An unticked row may have gaps and is still stored, with yetki 0.
    for (const GorevSatiri& s : satirlar) {
        if (!s.yetki)
            continue;
        if (s.unsur.trimmed().isEmpty())
            throw UretimRed(QStringLiteral("Unsur Boş Olamaz"), QStringLiteral("dbg"));
        if (s.istasyon.trimmed().isEmpty())
            throw UretimRed(QStringLiteral("İstasyon Boş Olamaz"), QStringLiteral("dbg"));
        if (s.kullanici.trimmed().isEmpty())
            throw UretimRed(QStringLiteral("Kullanıcı Boş Olamaz"), QStringLiteral("dbg"));
    }
    m_dm.writeTransaction([&] {
        // a task its user completed meanwhile stays completed
        QSet<QString> biten;
        // Has to run before the delete, which removes the very rows it reads. It reads through
        // DbWrite, so it belongs to the same transaction as the delete and the inserts.
        SqlQuery b = sorgula(m_dm.DbWrite,
                             QStringLiteral("Select unsur From gorevtanimlama Where %1 and tamamlandi=1").arg(kSet),
                             setDegerleri(a));
        while (b.next())
            biten.insert(b.value(0).toString().trimmed());
        m_dm.DbWrite.exec(QStringLiteral("Delete From gorevtanimlama Where %1").arg(kSet), setDegerleri(a));
        SqlQuery ins = m_dm.DbWrite.query(QStringLiteral(
            "Insert Into gorevtanimlama (tip, modelkod, unsur, istasyonkod, kullanici, planlanantarih, yetki, tamamlandi, "
            "syskullanici, systarih, siparisno, sirano, kokueno, miktar) Values (:tip, :model, :unsur, :istasyon, "
            ":kullanici, :plan, :yetki, :tamam, :sys, :gun, :sip, :sira, :kokueno, :miktar)"));
        for (const GorevSatiri& s : satirlar) {
            QVariantMap v = setDegerleri(a);
            v.insert(QStringLiteral("unsur"), s.unsur);
            v.insert(QStringLiteral("istasyon"), s.istasyon);
            v.insert(QStringLiteral("kullanici"), s.kullanici);
            v.insert(QStringLiteral("plan"), s.planlananTarih);
            v.insert(QStringLiteral("yetki"), s.yetki ? 1 : 0);
            // The condition covers both sides of the "or": a row loaded as open is written as 1 if
            // its element was found finished just now. The match is by trimmed element name, as
            // the set was filled with trimmed names, so a renamed element does not inherit the
            // mark.
            v.insert(QStringLiteral("tamam"), s.tamamlandi || biten.contains(s.unsur.trimmed()) ? 1 : 0);
            // Each row is stamped with the current user and date; the sysKullanici and sysTarih
            // that came with the row are not written back.
            v.insert(QStringLiteral("sys"), m_dm.glbKullaniciAdi);
            v.insert(QStringLiteral("gun"), TDm::GetSqlDate());
            v.insert(QStringLiteral("sira"), s.siraNo);
            v.insert(QStringLiteral("miktar"), a.miktar);
            ins.clearBinds();
            ins.bindAll(v).exec();
        }
    });
}

} // namespace talvo
