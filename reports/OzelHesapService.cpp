/*
 * Reads the position of a cash or bank account from the voucher tables and turns it into rows and
 * totals. oku gives an opening sum and the movements for each currency; doldur writes one currency
 * into a grid table with a running balance. The conversion functions need no database: they take
 * balances and rates and leave a total empty when a rate it needs is missing. The queries over
 * voucher lines carry the condition from yetki, so an account outside the user's rights yields no
 * rows. Two constants hold all that differs between the cash and the bank screen.
 */
#include "reports/OzelHesapService.h"

#include "core/BelgeGezinti.h"
#include "core/Dm.h"
#include "platform/Format.h"
#include "platform/MemTable.h"

#include <algorithm>
#include <functional>

namespace talvo {

namespace {

// The three targets and the three origin types are paired by position, and the cash screen's menu
// opens targets 0 and 1 by index, so the entries of both lists must move together. The blank
// values at the end are set by the screen before printing.
const OzelHesapTuru kKasa{
    "TFOzelKasaEkrani", "FOzelKasaEkrani", "OZEL KASA EKRANI", 175200, "OzelKasaEkrani", "KasaNo", "EdtKasaNo",
    "EdtKasaUnvan", "KASA NO", "KasaNo Alanına Değer Girmek Mecburidir!", false,
    {{172110, "Kasa Tahsil", "TFrmKasaTahsil", "KASA (TAHSIL)"},
     {172120, "Kasa Tediye", "TFrmKasaTediye", "KASA (TEDIYE)"},
     {172800, "Serbest Fiş", "TFrmSerbestFis", "SERBEST FIS"}},
    {"KASATAHSIL", "KASATEDIYE", "SERBEST"},
    {"TFFisEkstre", "Fiş Ekstre", {}, {}, {}}};

const OzelHesapTuru kBanka{
    "TFOzelBankaEkrani", "FOzelBankaEkrani", "OZEL BANKA EKRANI", 175500, "OzelBankaEkrani", "BankaNo", "EdtBankaNo",
    "EdtBankaUnvan", "BANKANO", "BankaNo Alanına Değer Girmek Mecburidir!", true,
    {{172410, "Banka Tahsil", "TFrmBankaEftTahsil", "BANKA HAVALE (TAHSIL)"},
     {172420, "Banka Tediye", "TFrmBankaTediye", "BANKA HAVALE (TEDIYE)"},
     {172800, "Serbest Fiş", "TFrmSerbestFis", "SERBEST FIS"}},
    {"HAVALETAHSILAT", "HAVALETEDIYE", "SERBEST"},
    {"TFFisMizan", "Fiş Mizan", {}, {}, {}}};

// The SQL form of kDortParaBirimi; the two must name the same codes, since oku files its rows
// under the code it reads.
const QString kDortKod = QStringLiteral("('TL', 'USD', 'EUR', 'GBP')");

} // namespace

const OzelHesapTuru& ozelKasaEkrani()
{
    return kKasa;
}

const OzelHesapTuru& ozelBankaEkrani()
{
    return kBanka;
}

// Opening balance plus debit minus credit of each movement, the same figure doldur reaches in its
// last row. An opening of 500 with a debit of 200 and a credit of 50 gives 650.
double HesapDurumu::kapanis() const
{
    double b = acilis();
    for (const HesapHareketi& h : hareketler)
        b += h.borc - h.alacak;
    return b;
}

// Tries each currency with its own rate at 0 and the others at 1, and keeps it if some total then
// fails. The 1 only means "present"; the computed amounts are thrown away. With T = 100 and the
// rest 0, the USD, EUR and GBP totals each need their own rate, so all three are returned. With
// four zero balances none is.
QStringList gerekenKurlar(double T, double U, double E, double G)
{
    // a rate is needed when some label cannot be told without it
    QStringList gerekli;
    for (const QString& pb : {QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP")}) {
        const double u = pb == QLatin1String("USD") ? 0 : 1, e = pb == QLatin1String("EUR") ? 0 : 1,
                     g = pb == QLatin1String("GBP") ? 0 : 1;
        if (kasaToplamlari(T, U, E, G, u, e, g).eksik > 0)
            gerekli << pb;
    }
    return gerekli;
}

KasaToplamlari kasaToplamlari(double T, double U, double E, double G, double u, double e, double g)
{
    // A term whose balance is 0 needs no rate; any other term needs the rates it uses.
    struct Terim {
        double bakiye;
        // A function and not a number, so that a division by a rate takes place only after the
        // rates have been checked.
        std::function<double()> deger;
        QList<double> kurlar;
    };
    // Adds the terms of one total. A single missing rate makes the whole total empty, as a partial
    // sum would look like a valid figure. The test !(k > 0) also turns away a NaN.
    const auto hesapla = [](const QList<Terim>& terimler) -> std::optional<double> {
        double toplam = 0;
        for (const Terim& t : terimler) {
            if (t.bakiye == 0)
                continue;
            for (double k : t.kurlar)
                if (!(k > 0))
                    return std::nullopt;
            toplam += t.deger();
        }
        return toplam;
    };
    KasaToplamlari s;
    // With T = 1000, U = 100, u = 40 and e = 50, the TL total is 1000 + 4000 = 5000, the USD total
    // 25 + 100 = 125 and the EUR total 20 + 100 / (50 / 40) = 100. If g is 0, only the GBP total
    // stays empty and eksik is 1.
    s.tl = hesapla({{T, [&] { return T; }, {}},
                    {U, [&] { return U * u; }, {u}},
                    {E, [&] { return E * e; }, {e}},
                    {G, [&] { return G * g; }, {g}}});
    s.usd = hesapla({{T, [&] { return T / u; }, {u}},
                     {U, [&] { return U; }, {}},
                     {E, [&] { return E * (e / u); }, {e, u}},
                     {G, [&] { return G * (g / u); }, {g, u}}});
    s.eur = hesapla({{T, [&] { return T / e; }, {e}},
                     {U, [&] { return U / (e / u); }, {e, u}},
                     {E, [&] { return E; }, {}},
                     {G, [&] { return G * (g / e); }, {g, e}}});
    s.gbp = hesapla({{T, [&] { return T / g; }, {g}},
                     {U, [&] { return U / (g / u); }, {g, u}},
                     {E, [&] { return E / (g / e); }, {g, e}},
                     {G, [&] { return G; }, {}}});
    for (const auto& v : {s.tl, s.usd, s.eur, s.gbp})
        if (!v)
            ++s.eksik;
    return s;
}

QString OzelHesapService::yetki(const QString& kolon) const
{
    return kasaBankaYetkisi(m_dm, m_tur.banka, kolon);
}

QString OzelHesapService::secimListesi() const
{
    return kasaBankaHesaplari(m_dm, m_tur.banka);
}

// The account number must be the first column of the selection query, and the order of that query
// is the order of the navigation. Numbers are trimmed here, as gez trims the shown one before
// comparing.
QStringList OzelHesapService::hesaplar() const
{
    QStringList l;
    SqlQuery q = m_dm.DbBaglanti.query(secimListesi());
    q.exec();
    while (q.next())
        l << q.value(0).toString().trimmed();
    return l;
}

std::optional<QString> OzelHesapService::gez(const QStringList& hesaplar, int yon, const QString& gosterilen)
{
    return belgeGezinti<QString>(hesaplar, yon, gosterilen.trimmed());
}

// Two queries share one filter and differ in the date: everything before ilk is summed into the
// opening, and the days from ilk to son come as single lines. No line is counted twice, and none
// up to son is left out.
QMap<QString, HesapDurumu> OzelHesapService::oku(const QString& hesap, const QDate& ilk, const QDate& son) const
{
    QMap<QString, HesapDurumu> out;
    // Every currency gets an entry in advance, so one without any line still comes back with a
    // zero opening and no movements.
    for (const QString& pb : kDortParaBirimi)
        out.insert(pb, HesapDurumu{});
    // Only vouchers with drm 1 or 2 count. Both queries must keep this same condition, or the
    // opening would not fit the lines that follow it.
    const QString ortak = QStringLiteral(" from om_hr_detfis d join om_hr_basfis b on b.hareketno = d.hareketno "
                                         "where d.hesapno = :hesap and b.drm in ('1', '2') and d.parabirimi in %1 and %2")
                              .arg(kDortKod, yetki(QStringLiteral("d.hesapno")));
    SqlQuery a = m_dm.DbBaglanti.query(QStringLiteral("select d.parabirimi, sum(d.borctutar), sum(d.alacaktutar)") + ortak +
                                       QStringLiteral(" and b.tarih < :ilk group by d.parabirimi"));
    a.bind(QStringLiteral("hesap"), hesap).bind(QStringLiteral("ilk"), ilk).exec();
    while (a.next()) {
        HesapDurumu& d = out[a.value(0).toString().trimmed()];
        d.borc0 = a.value(1).toDouble();
        d.alacak0 = a.value(2).toDouble();
    }
    // The sort order decides the running balance: date, then time, voucher and line number, so
    // lines of the same day keep a fixed sequence.
    SqlQuery h = m_dm.DbBaglanti.query(
        QStringLiteral("select b.tarih, b.hareketno, b.origintip, b.originid, d.aciklama, d.hesapno, d.borctutar, "
                       "d.alacaktutar, d.parabirimi") +
        ortak + QStringLiteral(" and b.tarih between :ilk and :son order by b.tarih, b.saat, b.hareketno, d.sirano"));
    h.bind(QStringLiteral("hesap"), hesap).bind(QStringLiteral("ilk"), ilk).bind(QStringLiteral("son"), son).exec();
    while (h.next()) {
        HesapHareketi r;
        r.tarih = h.value(0).toDate();
        r.hareketNo = h.value(1).toLongLong();
        r.originTip = h.value(2).toString().trimmed();
        r.originId = h.value(3).toString().trimmed();
        r.aciklama = h.value(4).toString();
        r.hesapNo = h.value(5).toString().trimmed();
        r.borc = h.value(6).toDouble();
        r.alacak = h.value(7).toDouble();
        out[h.value(8).toString().trimmed()].hareketler << r;
    }
    return out;
}

// Net movement of today per currency, debit minus credit. A currency without movement has no entry
// in the result.
QMap<QString, double> OzelHesapService::bugun(const QString& hesap) const
{
    QMap<QString, double> out;
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select d.parabirimi, sum(d.borctutar), sum(d.alacaktutar) from om_hr_detfis d "
                       "join om_hr_basfis b on b.hareketno = d.hareketno where d.hesapno = :hesap and b.tarih = :bugun "
                       "and b.drm in ('1', '2') and %1 group by d.parabirimi")
            .arg(yetki(QStringLiteral("d.hesapno"))));
    q.bind(QStringLiteral("hesap"), hesap).bind(QStringLiteral("bugun"), TDm::GetSqlDate()).exec();
    while (q.next()) {
        // YTL is counted as TL. The query may return a group for each of them, so the amounts are
        // added up and not assigned. Codes outside the four are dropped.
        QString pb = q.value(0).toString().trimmed();
        if (pb == QLatin1String("YTL"))
            pb = QStringLiteral("TL");
        if (kDortParaBirimi.contains(pb))
            out[pb] += q.value(1).toDouble() - q.value(2).toDouble();
    }
    return out;
}

// Sums the other accounts of the cash vouchers in which kasa takes part: the exists condition
// finds the vouchers, and d.hesapno <> :kasa leaves out the cash line itself. The right is checked
// on the cash account k, not on the accounts listed. The credit sum comes before the debit sum, in
// the order the row is filled.
QList<KasaOzetSatiri> OzelHesapService::ozet(const QString& kasa, const QDate& ilk, const QDate& son) const
{
    QList<KasaOzetSatiri> out;
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select d.hesapno, d.parabirimi, sum(d.alacaktutar), sum(d.borctutar) from om_hr_detfis d "
                       "join om_hr_basfis b on b.hareketno = d.hareketno where b.origintablo = 'KASA' "
                       "and b.tarih between :ilk and :son and d.hesapno <> :kasa and exists (select 1 from om_hr_detfis k "
                       "where k.hareketno = b.hareketno and k.hesapno = :kasa and %1) "
                       "group by d.hesapno, d.parabirimi order by d.parabirimi, d.hesapno")
            .arg(yetki(QStringLiteral("k.hesapno"))));
    q.bind(QStringLiteral("kasa"), kasa).bind(QStringLiteral("ilk"), ilk).bind(QStringLiteral("son"), son).exec();
    while (q.next())
        out << KasaOzetSatiri{q.value(0).toString().trimmed(), q.value(1).toString().trimmed(), q.value(2).toDouble(),
                              q.value(3).toDouble()};
    return out;
}

void OzelHesapService::alanlar(MemTable& mt)
{
    // Called from the screen's constructor and again by each doldur; a table that has its fields
    // is left as it is.
    if (mt.fieldCount() > 0)
        return;
    const QMetaType metin(QMetaType::QString), sayi(QMetaType::Double);
    mt.addField(QStringLiteral("Tarih"), QMetaType(QMetaType::QDate), QStringLiteral("dd.mm.yyyy"));
    mt.addField(QStringLiteral("HareketNo"), QMetaType(QMetaType::LongLong));
    for (const char* ad : {"OriginTip", "OriginId", "Aciklama", "HesapNo", "HesapUnvan"})
        mt.addField(QLatin1String(ad), metin);
    for (const char* ad : {"Borc", "Alacak", "Fark", "Bakiye"})
        mt.addField(QLatin1String(ad), sayi, QStringLiteral("###,##0.00"));
    // the balance the grid shows: Bakiye in the stored order, recounted in the shown order
    mt.addField(QStringLiteral("GosterilenBakiye"), sayi, QStringLiteral("###,##0.00"));
    mt.addField(QStringLiteral("Id"), QMetaType(QMetaType::Int));
}

// Replaces the content of mt with an opening row and one row per movement. The opening row is
// written even without movements, so a tab always shows the balance before ilk.
void OzelHesapService::doldur(MemTable& mt, const HesapDurumu& d, const QDate& ilk) const
{
    alanlar(mt);
    mt.beginUpdate();
    mt.clear();
    double bakiye = d.acilis();
    // The origin number "0" marks a row without a document, which the double-click tests for. Fark
    // carries the opening balance so that the sum of the column ends at the closing balance.
    mt.appendRow(QVariantMap{{QStringLiteral("Tarih"), ilk},
                             {QStringLiteral("HareketNo"), 0},
                             {QStringLiteral("OriginTip"), QString()},
                             {QStringLiteral("OriginId"), QStringLiteral("0")},
                             {QStringLiteral("Aciklama"), fmt::dateToStr(ilk) + QStringLiteral(" den öncesi")},
                             {QStringLiteral("HesapNo"), QString()},
                             {QStringLiteral("HesapUnvan"), QString()},
                             {QStringLiteral("Borc"), d.borc0},
                             {QStringLiteral("Alacak"), d.alacak0},
                             {QStringLiteral("Fark"), d.acilis()},
                             {QStringLiteral("Bakiye"), bakiye},
                             {QStringLiteral("GosterilenBakiye"), bakiye},
                             {QStringLiteral("Id"), 1}});
    int id = 1;
    for (const HesapHareketi& h : d.hareketler) {
        // The movement is added before its row is written, so each row shows the balance after it:
        // an opening of 500, then debit 200 and credit 50, gives 700 and 650. Both balance fields
        // start equal; only the shown one is recounted after a sort.
        bakiye += h.borc - h.alacak;
        mt.appendRow(QVariantMap{{QStringLiteral("Tarih"), h.tarih},
                                 {QStringLiteral("HareketNo"), h.hareketNo},
                                 {QStringLiteral("OriginTip"), h.originTip},
                                 {QStringLiteral("OriginId"), h.originId},
                                 {QStringLiteral("Aciklama"), h.aciklama},
                                 {QStringLiteral("HesapNo"), h.hesapNo},
                                 {QStringLiteral("HesapUnvan"), m_dm.GetTumHesapPlani(h.hesapNo)},
                                 {QStringLiteral("Borc"), h.borc},
                                 {QStringLiteral("Alacak"), h.alacak},
                                 {QStringLiteral("Fark"), h.borc - h.alacak},
                                 {QStringLiteral("Bakiye"), bakiye},
                                 {QStringLiteral("GosterilenBakiye"), bakiye},
                                 {QStringLiteral("Id"), ++id}});
    }
    mt.endUpdate();
}

} // namespace talvo
