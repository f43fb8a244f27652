/*
 * Reads a stored retail exchange into a record and two line tables, and supplies what a new or
 * open one needs: customer card, card devices, prices and currency totals. The column tables map
 * query columns to record fields; oku runs the header through them, then adds card slots, rates,
 * lines and instalments. The number list and oku put the same warehouse filter on the header
 * table, so stepping and loading agree on which exchanges are visible. The slip goes the other
 * way: fatura turns the given lines into TL and hands them to the slip code.
 */
#include "sales/PerakendeDegisimService.h"

#include "core/Dm.h"
#include "core/KolonHaritasi.h"
#include "core/SqlText.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/MemTable.h"
#include "pos/HizliSatisService.h"
#include "pos/HizliSatisYazdir.h"
#include "sales/PerakendeDegisimSatirlari.h"
#include "shell/MenuServicePrefs.h"

namespace talvo {

namespace {

QString F(const char* s)
{
    return QLatin1String(s);
}

// Both sides of an exchange share this reader, as their tables have the same columns. The table
// name goes into the SQL text itself, so it has to be a fixed name from the code; the number is
// bound.
void satirlariOku(TDm& dm, const QString& tablo, qint64 no, MemTable& t)
{
    SqlQuery q = dm.DbBaglanti.query(
        QStringLiteral("select sirano, modelkod, barkodno, stokkod, miktar, listefiyat, iskonto, iskontotutar, bcode, "
                       "bcode2, parabirimi, tutar, tutar2 from %1 where hareketno = :h order by sirano")
            .arg(tablo));
    q.bind(QStringLiteral("h"), no).exec();
    bool ilk = true;
    while (q.next()) {
        // Clearing waits for the first stored line, so a side with no stored lines keeps the rows
        // the caller passed in.
        if (ilk) {
            t.clear();
            ilk = false;
        }
        const QString stok = q.str(QStringLiteral("stokkod"));
        // The numbers are read by their position in the select list, so the two must change
        // together: 0 is sirano, 4 miktar, 11 tutar. The title is looked up per stock code, since
        // the select brings none.
        t.appendRow(QVariantMap{{F("SiraNo"), q.value(0).toInt()},
                                {F("ModelKod"), q.str(QStringLiteral("modelkod"))},
                                {F("BarkodNo"), q.str(QStringLiteral("barkodno"))},
                                {F("StokKod"), stok},
                                {F("Unvan"), dm.GetStokKodUnvanList(stok)},
                                {F("Miktar"), q.value(4).toDouble()},
                                {F("ListeFiyat"), q.value(5).toDouble()},
                                {F("Iskonto"), q.value(6).toDouble()},
                                {F("IskTutar"), q.value(7).toDouble()},
                                {F("BCode"), q.value(8).toDouble()},
                                {F("BCode2"), q.value(9).toDouble()},
                                {F("ParaBirimi"), q.str(QStringLiteral("parabirimi"))},
                                {F("Tutar"), q.value(11).toDouble()},
                                {F("Tutar2"), q.value(12).toDouble()}});
    }
}

using K = PerakendeDegisimKaydi;
using M = DegisimMusterisi;
constexpr KolonBicimi kHam = KolonBicimi::Ham;

// The stored exchange's header (texts as stored); its card payments, rates and lines apart.
constexpr Kolon<K> kBaslikKolonlari[] = {
    {"id", &K::id, kHam},
    {"depokod", &K::depoKod, kHam},
    {"aciklama", &K::aciklama, kHam},
    {"parabirimi", &K::paraBirimi, kHam},
    {"tarih", &K::tarih},
    {"saat", &K::saat},
    {"plasiyerid", &K::plasiyer, kHam},
    {"kasiyerid", &K::kasiyer, kHam},
    {"fb_musterikartno", &K::musteriKartNo, kHam},
    {"nakit_kasano", &K::kasaNo, kHam},
    {"nakit_parabirimi", &K::kasaParaBirimi, kHam},
    {"nakit_tutar", &K::kasaTutar},
    {"link_faturasistemno", &K::linkFaturaSistemNo},
    {"onmhshesapno", &K::onMhsHesapNo, kHam},
    {"onmhsfisno", &K::onMhsFisNo, kHam},
    {"onmhskasano", &K::onMhsKasaNo, kHam},
    {"degisiklikno", &K::degisiklikNo},
    {"odemeturu", &K::odemeTuru},
};

// The customer as the header keeps it, and as its card does.
constexpr Kolon<M> kBaslikMusterisi[] = {
    {"fb_musteri", &M::unvan, kHam},       {"fb_vergidairesi", &M::vergiDairesi, kHam},
    {"fb_vergino", &M::vergiNo, kHam},     {"fb_yetkili", &M::yetkili, kHam},
    {"fb_tel", &M::telefon, kHam},         {"fb_adres", &M::adres, kHam},
    {"fb_semt", &M::semt, kHam},           {"fb_il", &M::il, kHam},
    {"fb_ulke", &M::ulke, kHam},
};
// tcno, ilce, cep1, mail and onmhshesapno have no counterpart in the header's customer map, so a
// customer read from a stored exchange leaves those fields empty.
constexpr Kolon<M> kMusteriKarti[] = {
    {"unvan", &M::unvan, kHam},   {"yetkili", &M::yetkili, kHam},           {"tel1", &M::telefon, kHam},
    {"tcno", &M::tcNo, kHam},     {"vergino", &M::vergiNo, kHam},           {"vergidairesi", &M::vergiDairesi, kHam},
    {"semt", &M::semt, kHam},     {"il", &M::il, kHam},                     {"ulke", &M::ulke, kHam},
    {"adres", &M::adres, kHam},   {"ilce", &M::ilce, kHam},                 {"cep1", &M::cep, kHam},
    {"mail", &M::mail, kHam},     {"onmhshesapno", &M::onMhsHesapNo},
};

} // namespace

const QString PerakendeDegisimService::kNakitYok = QStringLiteral("BU SATIŞA DAİR NAKİT TAHSİLAT YOKTUR!");
const QString PerakendeDegisimService::kKartYok = QStringLiteral("BU SATIŞA DAİR KREDİ KARTI TAHSİLAT YOKTUR!");

QString PerakendeDegisimService::yeniNo()
{
    return m_dm.HareketNoOku(QStringLiteral("PerakendeHareketNo"));
}

// A NULL silindi counts as not deleted here, and oku agrees because NULL converts to 0 there.
QList<qint64> PerakendeDegisimService::numaralar()
{
    QList<qint64> out;
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select hareketno from sss_hr_basperakendedegisim where coalesce(silindi, 0) = 0 and %1 "
                       "order by hareketno")
            .arg(m_dm.GetDepoKartFiltre(QStringLiteral("depokod"))));
    q.exec();
    while (q.next())
        out << q.value(0).toLongLong();
    return out;
}

// Carries no warehouse condition of its own; oku applies the filter when the chosen number is
// loaded, so a number from elsewhere comes back as Yok.
QString PerakendeDegisimService::bulSql()
{
    return QStringLiteral("select HareketNo,Tarih,Aciklama,fb_musteri as musteri From sss_hr_basperakendedegisim "
                          "where silindi=0");
}

PerakendeDegisimService::Okuma PerakendeDegisimService::oku(qint64 no, PerakendeDegisimKaydi& k, MemTable& mtSatis,
                                                            MemTable& mtDegisim)
{
    // the warehouse rights hold here as for the navigation: another warehouse's exchange is
    // as good as missing
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select * from sss_hr_basperakendedegisim where hareketno = :h and %1")
            .arg(m_dm.GetDepoKartFiltre(QStringLiteral("depokod"))));
    q.bind(QStringLiteral("h"), no).exec();
    // Both early returns come before anything is written, so after Yok or Silindi the record and
    // the two tables still hold what they held.
    if (!q.next())
        return Okuma::Yok;
    if (q.value(QStringLiteral("silindi")).toInt() != 0)
        return Okuma::Silindi;
    // The fresh record matters because the instalments are appended below and would otherwise add
    // to those of the exchange loaded before.
    k = PerakendeDegisimKaydi{};
    k.hareketNo = no;
    kolonlariOku<K>(q, k, kBaslikKolonlari);
    kolonlariOku<M>(q, k.musteri, kBaslikMusterisi);
    for (int i = 0; i < 3; ++i) {
        // The first slot's columns have no suffix and the next two end in 2 and 3 (kktutar,
        // kktutar2, kktutar3), while the rates are numbered from the start (kur1 to kur3).
        const QString ek = i == 0 ? QString() : QString::number(i + 1);
        k.kart[i].islemNo = q.str(QStringLiteral("kk_islemno") + ek);
        k.kart[i].paraBirimi = q.str(QStringLiteral("kk_parabirimi") + ek);
        k.kart[i].posNo = q.str(QStringLiteral("pos_no") + ek);
        k.kart[i].tutar = q.value(QStringLiteral("kktutar") + ek).toDouble();
        k.kur[i] = q.value(QStringLiteral("kur%1").arg(i + 1)).toDouble();
    }

    satirlariOku(m_dm, QStringLiteral("sss_hr_detperakendedegisim"), no, mtSatis);
    for (const DegisimKartOdemesi& o : k.kart) {
        // An empty number or a dash marks a slot without a card payment. The instalments of the
        // used slots end up in one list, last instalment first within a slot, and carry the
        // trimmed number that ties them to their slot.
        const QString islem = o.islemNo.trimmed();
        if (islem.isEmpty() || islem == QLatin1String("-"))
            continue;
        SqlQuery t = m_dm.DbBaglanti.query(
            QStringLiteral("select taksitno, vade, tutar, link_onmhsfisno from om_hr_detkkodemeperakende "
                           "where islemno = :i order by taksitno desc"));
        t.bind(QStringLiteral("i"), islem).exec();
        while (t.next())
            k.taksitler << KartTaksiti{islem, t.value(0).toInt(), t.value(1).toDate(), t.value(2).toDouble(),
                                       t.value(3).toString()};
    }
    satirlariOku(m_dm, QStringLiteral("sss_hr_detperakendeiade"), no, mtDegisim);
    return Okuma::Okundu;
}

std::optional<DegisimMusterisi> PerakendeDegisimService::musteri(const QString& kartNo)
{
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("Select * From OM_KR_MUSTERI Where KartNo=:KartNo"));
    q.bind(QStringLiteral("KartNo"), kartNo).exec();
    if (!q.next())
        return std::nullopt;
    DegisimMusterisi m;
    kolonlariOku<M>(q, m, kMusteriKarti);
    return m;
}

QString PerakendeDegisimService::nakitMetni(double nakit)
{
    if (nakit > 0)
        return fmt::formatFloat(QStringLiteral("###,##0.00"), nakit) + QStringLiteral(" TL NAKİT TAHSİLATI YAPILMIŞTIR!");
    return kNakitYok;
}

// The two dashes are printed even when a slot has no name, so the three names keep their places in
// the text.
QString PerakendeDegisimService::kartMetni(double toplam, const std::array<QString, 3>& p)
{
    if (toplam > 0)
        return fmt::formatFloat(QStringLiteral("###,##0.00"), toplam) + QLatin1Char(' ') + p[0] + QStringLiteral(" - ")
               + p[1] + QStringLiteral(" - ") + p[2];
    return kKartYok;
}

// The rates are TL per unit. With USD at 30 and EUR at 36, totals of 3600 TL, 120 USD and 100 EUR
// each give 3600, 120 and 100. The GBP rate is not used, and a total in GBP gives nullopt.
std::optional<std::array<double, 3>> PerakendeDegisimService::ucParaBirimi(double s, const QString& pb,
                                                                          const std::array<double, 3>& kur)
{
    const double usd = kur[0], eur = kur[1];
    if (pb == QLatin1String("TL")) {
        if (usd == 0 || eur == 0)
            return std::nullopt;
        return std::array<double, 3>{s, s / usd, s / eur};
    }
    if (pb == QLatin1String("USD")) {
        if (usd == 0 || eur == 0)
            return std::nullopt;
        return std::array<double, 3>{s * usd, s, s / (eur / usd)};
    }
    if (pb == QLatin1String("EUR")) {
        if (usd == 0)
            return std::nullopt;
        return std::array<double, 3>{s * eur, s * (eur / usd), s};
    }
    return std::nullopt;
}

QList<DegisimCihazi> PerakendeDegisimService::cihazlar(const QString& kullanici)
{
    QList<DegisimCihazi> out;
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select b.bankano, c.kartno from kartyetkileri y, om_kr_kkcihaztanim c, om_kr_bankalar b "
        "where y.kartno = c.kartno and y.kullaniciadi = :u and y.yetki = 1 and y.tip = 'POSCIHAZI' "
        "and cast(c.bankano as varchar(50)) = b.bankano order by c.kartno"));
    q.bind(QStringLiteral("u"), kullanici).exec();
    // Rows beyond six are dropped in kartno order. The bank number is trimmed, the device number
    // is kept as read.
    while (q.next() && out.size() < 6)
        out << DegisimCihazi{q.value(0).toString().trimmed(), q.value(1).toString()};
    return out;
}

DegisimFiyati PerakendeDegisimService::fiyatlar(const QString& stokKod, bool taksitli)
{
    // Both till prices are read whatever taksitli says; it only picks which of them becomes the
    // list price.
    HizliSatisService till(m_dm);
    DegisimFiyati f;
    f.pesin = till.Fiyat(QStringLiteral("Pesin"), stokKod);
    f.taksit = till.Fiyat(QStringLiteral("Taksit"), stokKod);
    // the list price comes from the stock card only; with price lists the cash price becomes it
    if (userPrefs().PerakendeFiyat == 0)
        f.liste = taksitli ? f.taksit : f.pesin;
    return f;
}

std::optional<std::array<double, 4>> PerakendeDegisimService::fiyatListesiSatiri(int listeNo, const QString& stokKod)
{
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("Select d.tl1,d.tl2,d.usd,d.eur From sss_pr_detfiyatliste d,sss_pr_basfiyatliste b "
                       "Where b.listeno=d.listeno and b.ListeNo=:ListeNo and d.Kod=:StokKod"));
    q.bind(QStringLiteral("ListeNo"), listeNo).bind(QStringLiteral("StokKod"), stokKod).exec();
    if (!q.next())
        return std::nullopt;
    return std::array<double, 4>{q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble(),
                                 q.value(3).toDouble()};
}

// The unit price is multiplied by the rate and the quantity stays: 2 pieces at 10 USD with a rate
// of 30 go out as 2 at 300 TL. kur is a copy, so rates filled in here stay out of the caller's
// record.
void PerakendeDegisimService::fatura(const MemTable& mtSatis, const QString& belgePb, const QDate& tarih,
                                     std::array<double, 3> kur, PerakendeFisBaskisi& baski)
{
    // The position in this list is the index into kur, so the order has to stay USD, EUR, GBP.
    static const QStringList kDovizler{QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP")};
    QList<PerakendeFisSatiri> satirlar;
    for (int r = 0; r < mtSatis.rowCount(); ++r) {
        if (perakendeDegisim::bosSatir(mtSatis, r))
            continue;
        QString pb = mtSatis.value(r, F("ParaBirimi")).toString().trimmed();
        if (pb.isEmpty())
            pb = belgePb.trimmed();
        // TL, and a currency not in the list, keep the factor 1.
        double k = 1;
        const qsizetype i = kDovizler.indexOf(pb);
        if (i >= 0) {
            // A rate found here is kept in the copy, so further lines in that currency do not ask
            // again.
            if (kur[i] == 0)
                kur[i] = m_dm.GetKurList(fmt::dateToStr(tarih) + QLatin1Char('@') + pb);
            // Aborting here comes before the slip is given any line, so baski is still as the
            // caller passed it.
            if (kur[i] == 0) {
                Dialogs::showMessage(QStringLiteral("%1 kuru tanımlı değil; fatura basılamaz.").arg(pb));
                throw Abort();
            }
            k = kur[i];
        }
        satirlar << PerakendeFisSatiri{mtSatis.value(r, F("StokKod")).toString(),
                                       mtSatis.value(r, F("BCode")).toDouble() * k,
                                       mtSatis.value(r, F("Miktar")).toDouble()};
    }
    perakendeFisSatirlari(m_dm, QStringLiteral("SatisHesapNo"), satirlar, baski);
}

} // namespace talvo
