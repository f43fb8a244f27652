/*
 * Reads marketplace sales from a header and a line table, works out totals and amounts due in
 * three currencies, and marks a sale as deleted. Loading takes the header first and its lines
 * second, both through DbBaglanti, while the delete runs on DbWrite inside a transaction. The
 * user's warehouse condition limits the load, the number list and the lookup; the last two add the
 * store condition. The delete needs the change number that came with the loaded document, so oku
 * has to come before sil.
 */
#include "marketplace/PazarYeriBelgesi.h"

#include "core/BelgeGezinti.h"
#include "core/DegisiklikDenetimi.h"
#include "core/Dm.h"
#include "sales/SatisBaslikKolonlari.h"
#include "sales/SatisPara.h"

namespace talvo {

namespace {

using S = PazarYeriSatiri;
// Carries the same columns in the same order as the select in oku, so a new line field needs both
// an entry here and a column there.
constexpr Kolon<S> kSatirKolonlari[] = {
    {"sirano", &S::siraNo},         {"modelkod", &S::modelKod},     {"barkodno", &S::barkodNo},
    {"stokkod", &S::stokKod},       {"miktar", &S::miktar},         {"listefiyat", &S::listeFiyat},
    {"iskonto", &S::iskonto},       {"iskontotutar", &S::iskTutar}, {"birimfiyat", &S::birimFiyat},
    {"bcode", &S::bcode},           {"parabirimi", &S::paraBirimi}, {"tutar", &S::tutar},
    {"kdvoran", &S::kdvOran},       {"kdvtutar", &S::kdvTutar},     {"toptutar", &S::topTutar},
};

} // namespace

QString PazarYeriBelgesiService::depoKosulu(const QString& kolon) const
{
    return m_dm.GetDepoKartFiltre(kolon);
}

QString PazarYeriBelgesiService::magazaKosulu() const
{
    return TDm::MagazaKodLike2(m_dm.KayitMagaza(m_dm.glbKullaniciAdi));
}

std::optional<PazarYeriBelgesi> PazarYeriBelgesiService::oku(qint64 hareketNo)
{
    // the despatch's header columns: the marketplace sale stores them alike
    std::optional<PazarYeriBelgesi> b = satisBasligiOku<PazarYeriBelgesi>(
        m_dm.DbBaglanti, QStringLiteral("sss_hr_baspazaryeri"), depoKosulu(QStringLiteral("depokod")), hareketNo);
    // An unknown number and a sale in another warehouse both end here, before the line query runs,
    // so the lines of a foreign warehouse are not read.
    if (!b)
        return b;

    SqlQuery d = m_dm.DbBaglanti.query(QStringLiteral(
        "select sirano, modelkod, barkodno, stokkod, miktar, listefiyat, iskonto, iskontotutar, birimfiyat, bcode, "
        "parabirimi, tutar, kdvoran, kdvtutar, toptutar from sss_hr_detpazaryeri where hareketno=:hareketno"));
    d.bind(QStringLiteral("hareketno"), hareketNo).exec();
    b->satirlar = kayitlariOku<S>(std::move(d), kSatirKolonlari);
    return b;
}

QList<qint64> PazarYeriBelgesiService::numaralar()
{
    // Both conditions go in through one two-argument arg call. Chained calls would search the
    // first inserted text again and could take a percent sign with a digit in it for a
    // placeholder.
    return belgeNumaralari(m_dm.DbBaglanti,
                           QStringLiteral("select bs.hareketno from sss_hr_baspazaryeri bs where %1 and bs.silindi=0 "
                                          "and %2 order by bs.hareketno")
                               .arg(depoKosulu(QStringLiteral("bs.depokod")), magazaKosulu()));
}

QString PazarYeriBelgesiService::numaraAramaSql() const
{
    // The inner join leaves out a sale whose carino has no row in v_carihesaplar, so this lookup
    // can show fewer numbers than numaralar returns.
    return QStringLiteral("select bs.HareketNo, bs.Tarih, bs.carino, v.unvan, v.adres, v.semt, v.iL, bs.Aciklama "
                          "from sss_hr_baspazaryeri bs join v_carihesaplar v on bs.carino=v.kartno "
                          "where bs.silindi=0 and %1 and %2 order by bs.hareketno")
        .arg(depoKosulu(QStringLiteral("bs.depokod")), magazaKosulu());
}

QString PazarYeriBelgesiService::sonrakiNo()
{
    return m_dm.HareketNoOku(QStringLiteral("SevkHareketNo"));
}

Tahsilatlar PazarYeriBelgesiService::tahsilatlar(qint64 hareketNo)
{
    return SatisService(m_dm).tahsilatlar(hareketNo);
}

qint64 PazarYeriBelgesiService::faturaKayitliMi(qint64 hareketNo)
{
    // A null link becomes 0 in the SQL and a missing row converts to 0 as well, so 0 does not
    // prove that the document exists.
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("select coalesce(link_faturasistemno, 0) from sss_hr_baspazaryeri where hareketno=:h"),
                {{QStringLiteral("h"), hareketNo}})
        .toLongLong();
}

PazarYeriTutarlari PazarYeriBelgesiService::tutarlar(const IslemKurlari& k, const QString& pb, double toplam,
                                                     double odenen)
{
    // The payment is subtracted in the document currency before converting. With 100 USD, 40 paid
    // and a USD rate of 30, the TL panel gets 3000 and 1800. An overpaid sale gives a negative
    // remainder, as nothing is cut off at zero.
    PazarYeriTutarlari t;
    const char* const paneller[] = {"TL", "USD", "EUR"};
    for (int i = 0; i < 3; ++i) {
        t.tutar[i] = satispara::cevir(k, toplam, pb, QLatin1String(paneller[i]));
        t.kalan[i] = satispara::cevir(k, toplam - odenen, pb, QLatin1String(paneller[i]));
    }
    return t;
}

void PazarYeriBelgesiService::sil(qint64 hareketNo, qint64 degisiklikNo, PazarYeriNeden neden)
{
    m_dm.writeTransaction([&] {
        // the header claims the delete only while nothing has changed it since the load
        BelgeTalebi t;
        // The coalesce matters because comparing a null link with 0 is not true in SQL, and a sale
        // that was never invoiced could then not be deleted. The alias h is the one given in the
        // table text below.
        t.kosul = QStringLiteral("coalesce(h.link_faturasistemno, 0)=0 and not (%1)").arg(canliTahsilatKosulu());
        t.set = QStringLiteral("silindi=1, deluser=:u, deldate=:d, deltime=:t, pazaryeridurum=:neden");
        t.degerler = {{QStringLiteral("u"), m_dm.glbKullaniciAdi},
                      {QStringLiteral("d"), TDm::GetSqlDate()},
                      {QStringLiteral("t"), TDm::GetSqlTime()},
                      {QStringLiteral("neden"), int(neden)}};
        // Finds the exact reason for a refusal on the transaction's own connection. The invoice is
        // tested first, so a sale with both an invoice and receipts gets the invoice message. A
        // missing header raises nothing here.
        t.kilitler = [&] {
            SqlQuery q = m_dm.DbWrite.query(
                QStringLiteral("select coalesce(h.link_faturasistemno, 0), case when %1 then 1 else 0 end "
                               "from sss_hr_baspazaryeri h where h.hareketno=:h")
                    .arg(canliTahsilatKosulu()));
            q.bind(QStringLiteral("h"), hareketNo).exec();
            if (!q.next())
                return;
            if (q.value(0).toLongLong() != 0)
                throw PazarYeriRed(kSatisFaturaliSilme);
            if (q.value(1).toInt() == 1)
                throw PazarYeriRed(kSatisTahsilatliSilme);
        };
        t.red = [](const QString& m) { throw PazarYeriRed(m); };
        // The silindi=0 condition keeps a second delete from overwriting the user, time and reason
        // of the first.
        belgeyiSahiplen(m_dm.DbWrite,
                        {QStringLiteral("sss_hr_baspazaryeri h"), QStringLiteral("h.hareketno=:h"),
                         {{QStringLiteral("h"), hareketNo}}, QStringLiteral("h.silindi=0")},
                        degisiklikNo, t);
    });
}

} // namespace talvo
