/*
 * Reads and writes the consumption centre table by its code. The input checks throw TanimRet with
 * a message and the name of the card's field concerned. Writes go through DbWrite in a
 * transaction, plain reads through DbBaglanti.
 */
#include "stock/movements/SarfMerkeziService.h"

#include "core/Dm.h"
#include "products/TanimKartOrtak.h"

namespace talvo {

QStringList SarfMerkeziService::kodlar()
{
    return anahtarListesiOku(m_dm.DbBaglanti,
                             QStringLiteral("select sarfmerkezikod from sss_kr_sarfmerkezi order by sarfmerkezikod"));
}

std::optional<SarfMerkezi> SarfMerkeziService::oku(const QString& kod)
{
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select sarfmerkezikod, unvan, tarih, saat, aktif from sss_kr_sarfmerkezi where sarfmerkezikod=:kod"));
    q.bind(QStringLiteral("kod"), kod.trimmed()).exec();
    if (!q.next())
        return std::nullopt;
    // Seconds are cut off, so 14:37:52 is returned as 14:37:00, and a missing time stays invalid.
    // The active flag is true for 1 alone.
    const QTime t = q.value(3).toTime();
    return SarfMerkezi{q.str(QStringLiteral("sarfmerkezikod")).trimmed(), q.str(QStringLiteral("unvan")),
                       q.value(2).toDate(), t.isValid() ? QTime(t.hour(), t.minute()) : QTime(),
                       q.value(4).toInt() == 1};
}

// The name is checked before the code, so with both empty the name is reported. It is tested
// without outer spaces but stored as entered, while the code is stored trimmed.
void SarfMerkeziService::kaydet(const SarfMerkezi& m, bool yeni)
{
    if (m.unvan.trimmed().isEmpty())
        throw TanimRet(kUnvanBos, QStringLiteral("EdtUnvan"));
    const QString kod = m.kod.trimmed();
    if (kod.isEmpty())
        throw TanimRet(kKodBos, QStringLiteral("EdtNmKodu"));
    m_dm.writeTransaction([&] {
        QVariantMap b{{QStringLiteral("kod"), kod},
                      {QStringLiteral("unvan"), m.unvan},
                      {QStringLiteral("aktif"), m.aktif ? 1 : 0}};
        if (yeni) {
            // Looked up on the write connection, inside the transaction that inserts, so check and
            // insert belong together.
            if (m_dm.DbWrite
                    .scalar(QStringLiteral("select 1 from sss_kr_sarfmerkezi where sarfmerkezikod=:kod"),
                            {{QStringLiteral("kod"), kod}})
                    .isValid())
                throw TanimRet(kKodVar, QStringLiteral("EdtNmKodu"));
            const QTime simdi = TDm::GetSqlTime();
            // The visible date and time may come from the caller and fall back to the current
            // ones, the time without seconds. The systarih and syssaat columns take the current
            // values regardless, with the time uncut.
            b.insert(QStringLiteral("tarih"), m.tarih.isValid() ? m.tarih : TDm::GetSqlDate());
            const QTime saat = m.saat.isValid() ? m.saat : simdi;
            b.insert(QStringLiteral("saat"), QTime(saat.hour(), saat.minute()));
            b.insert(QStringLiteral("systarih"), TDm::GetSqlDate());
            b.insert(QStringLiteral("syssaat"), simdi);
            b.insert(QStringLiteral("kullanici"), m_dm.glbKullaniciAdi);
            m_dm.DbWrite.exec(QStringLiteral("insert into sss_kr_sarfmerkezi (sarfmerkezikod, unvan, tarih, saat, aktif,"
                                             " systarih, syssaat, syskullanici) values (:kod, :unvan, :tarih, :saat,"
                                             " :aktif, :systarih, :syssaat, :kullanici)"),
                              b);
        } else {
            // Changes just the name and the active flag; the code and the creation stamps stay as
            // they were first stored.
            const int n = m_dm.DbWrite.exec(
                QStringLiteral("update sss_kr_sarfmerkezi set unvan=:unvan, aktif=:aktif where sarfmerkezikod=:kod"), b);
            // No matching row means the centre is gone, and throwing keeps the card from reporting
            // a save.
            if (n == 0)
                throw TanimRet(QStringLiteral("%1 Kodlu Sarf Merkezi Bulunamadı! Başka Bir Kullanıcı Silmiş Olabilir.")
                                   .arg(kod));
        }
    });
}

// The number of deleted rows is not looked at, so a code that no longer exists ends without an
// error.
void SarfMerkeziService::sil(const QString& kod)
{
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(QStringLiteral("delete from sss_kr_sarfmerkezi where sarfmerkezikod=:kod"),
                          {{QStringLiteral("kod"), kod.trimmed()}});
    });
}

} // namespace talvo
