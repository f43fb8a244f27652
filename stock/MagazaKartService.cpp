/*
 * Keeps the store cards in sss_kr_magaza: lists their codes, reads one, proposes a code for a new
 * one, saves and deletes. Reads for display go over DbBaglanti, while saving and deleting run on
 * DbWrite inside writeTransaction. oneri and kaydet search the same counter and test candidates
 * with kayitli, but only the number kaydet draws is stored, so a caller must go on with the code
 * kaydet returns. Refusals the user can act on are thrown as TanimRet.
 */
#include "stock/MagazaKartService.h"

#include "core/Dm.h"
#include "core/KartNumarasi.h"
#include "products/TanimKartOrtak.h"

namespace talvo {

const QString MagazaKartService::kSayac = QStringLiteral("MagazaHareketNo");

namespace {

// A null column becomes an empty string, so a card without any cash or bank codes reads the same
// whether null or empty text was stored.
QString metin(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

// Pads on the left with zeros: 7 gives "007" and 42 gives "042".
QString kodu(qint64 no)
{
    return QString::number(no).rightJustified(3, QLatin1Char('0'));
}

// The query selects a constant, so a valid result means that a row exists. The caller picks the
// connection: oneri asks over DbBaglanti, kaydet over DbWrite so that the test belongs to its own
// transaction.
bool kayitli(DbConnection& c, const QString& kod)
{
    return c.scalar(QStringLiteral("select 1 from sss_kr_magaza where magazakod = :k"), {{QStringLiteral("k"), kod}}).isValid();
}

} // namespace

QStringList MagazaKartService::anahtarlar()
{
    return anahtarListesiOku(m_dm.DbBaglanti,
                             QStringLiteral("select magazakod from sss_kr_magaza order by tarih, saat, magazakod"));
}

std::optional<MagazaKaydi> MagazaKartService::oku(const QString& magazakod)
{
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select magazakod, unvan, tarih, saat, flgaktif, depokod, kasa, banka, kredikarti, cek"
                       " from sss_kr_magaza where magazakod = :magazakod"));
    q.bind(QStringLiteral("magazakod"), magazakod).exec();
    if (!q.next())
        return std::nullopt;
    // Columns are taken by position, so the select list, these indexes and the member order of
    // MagazaKaydi must change together. Only 1 in flgaktif counts as active; 0 and null both read
    // as inactive.
    return MagazaKaydi{metin(q.value(0)), metin(q.value(1)), q.value(2).toDate(), q.value(3).toTime(),
                       q.value(4).toInt() == 1, metin(q.value(5)), metin(q.value(6)), metin(q.value(7)),
                       metin(q.value(8)), metin(q.value(9))};
}

QString MagazaKartService::oneri()
{
    // leading zeros to three digits, never cut ("1000" stays "1000")
    return kodu(ilkBosNumara(m_dm, kSayac, [this](qint64 no) { return kayitli(m_dm.DbBaglanti, kodu(no)); }));
}

QList<HesapSecenegi> MagazaKartService::hesaplar(const QString& kokler)
{
    QList<HesapSecenegi> out;
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("Select Hesapno,Unvan From om_kr_hesapplani where ")
                                       + TDm::GetLikeHazirlama(QStringLiteral("hesapno"), kokler)
                                       + QStringLiteral(" and flgalt=1 and aktif=1 order by hesapno"));
    q.exec();
    while (q.next())
        out.append({q.value(0).toString(), q.value(1).toString()});
    return out;
}

QString MagazaKartService::kaydet(const MagazaKaydi& k, bool yeni)
{
    // The code must be filled in for a new card too, although the number drawn below then replaces
    // it.
    if (k.magazakod.trimmed().isEmpty())
        throw TanimRet(QStringLiteral("Depo No Alanı Boş Olamaz"), QStringLiteral("EdtMagazaKod"));
    QString kod = k.magazakod.trimmed();
    m_dm.writeTransaction([&] {
        // Date and time are fetched once, so the defaults and the system stamps of one save agree.
        const QDate bugun = TDm::GetSqlDate();
        const QTime simdi = TDm::GetSqlTime();
        QVariantMap b{{QStringLiteral("unvan"), k.unvan},
                      {QStringLiteral("flgaktif"), k.aktif ? 1 : 0},
                      {QStringLiteral("depokod"), k.depokod},
                      {QStringLiteral("kasa"), k.kasa},
                      {QStringLiteral("banka"), k.banka},
                      {QStringLiteral("kredikarti"), k.kredikarti},
                      {QStringLiteral("cek"), k.cek},
                      {QStringLiteral("t"), bugun},
                      {QStringLiteral("s"), simdi},
                      {QStringLiteral("u"), m_dm.glbKullaniciAdi}};
        if (yeni) {
            // a store typed in by hand passes its number over
            const qint64 no = bosNumaraAl(m_dm, kSayac, [this](qint64 n) { return kayitli(m_dm.DbWrite, kodu(n)); });
            // never cut: "1000" would become store "100"
            if (no > kEnBuyukNo)
                throw TanimRet(QStringLiteral("Mağaza Numaraları Tükendi (En Fazla %1)! Kayıt Yapılmadı.").arg(kEnBuyukNo));
            kod = kodu(no);
            b.insert(QStringLiteral("magazakod"), kod);
            b.insert(QStringLiteral("tarih"), k.tarih.isValid() ? QVariant(k.tarih) : QVariant(bugun));
            // Without a time on the card the current one is used, cut to the minute: 14:35:27 is
            // stored as 14:35:00, while syssaat keeps the seconds.
            b.insert(QStringLiteral("saat"),
                     k.saat.isValid() ? QVariant(k.saat) : QVariant(QTime(simdi.hour(), simdi.minute())));
            m_dm.DbWrite.exec(QStringLiteral("insert into sss_kr_magaza (magazakod, unvan, tarih, saat, flgaktif,"
                                             " depokod, kasa, banka, kredikarti, cek, systarih, syssaat, syskullanici)"
                                             " values (:magazakod, :unvan, :tarih, :saat, :flgaktif, :depokod, :kasa,"
                                             " :banka, :kredikarti, :cek, :t, :s, :u)"),
                              b);
        } else {
            // The update sets neither tarih nor saat, so the creation stamp survives edits and the
            // values in k are ignored.
            b.insert(QStringLiteral("magazakod"), kod);
            const int n = m_dm.DbWrite.exec(
                QStringLiteral("update sss_kr_magaza set unvan = :unvan, flgaktif = :flgaktif, depokod = :depokod,"
                               " kasa = :kasa, banka = :banka, kredikarti = :kredikarti, cek = :cek,"
                               " sysupdtarih = :t, sysupdsaat = :s, sysupdkullanici = :u where magazakod = :magazakod"),
                b);
            if (n == 0)
                throw TanimRet(QStringLiteral("%1 Kodlu Mağaza Bulunamadı! Başka Bir Kullanıcı Silmiş Olabilir.").arg(kod));
        }
    });
    return kod;
}

void MagazaKartService::sil(const QString& magazakod)
{
    // One transaction for both deletes, so a failure in the second cannot leave the card gone and
    // its dependent rows behind. A code without a card deletes nothing and raises no error here.
    m_dm.writeTransaction([&] {
        const QVariantMap b{{QStringLiteral("magazakod"), magazakod}};
        m_dm.DbWrite.exec(QStringLiteral("delete from sss_kr_magaza where magazakod = :magazakod"), b);
        m_dm.DbWrite.exec(QStringLiteral("delete from sss_pr_magazakritik where magazakod = :magazakod"), b);
    });
}

} // namespace talvo
