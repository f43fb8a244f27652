// The pre-accounting vouchers of an invoice: one for the first price component with VAT,
// discounts and the payment taken on the spot, one for the second price component; and the
// amounts its account-ledger rows carry.
//
// Both vouchers are built in memory from the invoice in memory and checked (every line has
// an account, debit equals credit in TL, USD and EUR) before anything is written; the posting
// path then checks them against the invoice's ledger rows and writes them together.
#include "core/CariHareketBasi.h"
#include "core/FaturaMuhasebesi.h"

#include "platform/Errors.h"
#include "platform/Format.h"

#include <cmath>
#include <map>

namespace talvo {

namespace {

const QString kFisTuru = QStringLiteral("MAHSUP");

// The order is shared by kParaAdi and the tutarlar arrays, and kolon maps each value to its
// columns. A further currency needs its own case there, because the default branch returns the EUR
// columns.
enum { TL, USD, EUR, ParaSayisi };
const char* const kParaAdi[ParaSayisi] = {"TL", "USD", "EUR"};

// Amounts of money are decided at two decimals.
bool sifirKurus(double x)
{
    // 0.004 rounds to 0 hundredths and counts as zero; 0.006 rounds to 1 and does not.
    return std::llround(x * 100.0) == 0;
}

QString tutarYazi(double x)
{
    return fmt::formatFloat(QStringLiteral("###,##0.00"), x);
}

// A blank currency counts as TL, and so does the code YTL.
bool tlMi(const QString& pb)
{
    const QString p = pb.trimmed().toUpper();
    return p.isEmpty() || p == QLatin1String("TL") || p == QLatin1String("YTL");
}

// M and S numbers name a card, which is stored with the voucher line. O and P numbers hold just a
// ledger account, so their lines get no card.
bool kartNo(const QString& c)
{
    return c.startsWith(u'M') || c.startsWith(u'S');
}

// Builds the vouchers of one invoice. The invoice kind decides the sides: in the goods-out
// group goods and VAT are credited and the account, discount and payments debited; the
// goods-in group mirrors it. "Karşı" is the side of the account, discount and payments.
class FisKurucu {
public:
    // The invoice is held by reference and must outlive the builder. An unknown invoice type
    // already throws here, before any voucher is started.
    FisKurucu(TDm& dm, const MhsFatura& f) : m_dm(dm), m_f(f) { turuBelirle(); }

    MuhasebeFisi ilkFis();
    MuhasebeFisi ikinciFis();

private:
    // Being noreturn, this lets tlKarsiligi end without a return value after its last currency.
    [[noreturn]] void hata(const QString& ne) const
    {
        throw Error(
            QStringLiteral("%1 nolu fatura (sistem no %2): %3").arg(m_f.faturaNo, QString::number(m_f.sistemNo), ne));
    }

    // Sets the side of the goods and the prefix of the VAT account key from the invoice type.
    // Several types share a prefix: NS posts as goods-out and looks up its VAT under "SF", FSN as
    // goods-in under "AF".
    void turuBelirle()
    {
        const QString tip = m_f.tip.trimmed().toUpper();
        static const struct {
            const char* tip;
            bool giris;
            const char* kdv;
        } turler[] = {{"SF", false, "SF"},  {"NS", false, "SF"},  {"PY", false, "SF"},  {"AI", false, "AI"},
                      {"FRN", false, "AI"}, {"AF", true, "AF"},   {"FSN", true, "AF"},  {"USN", true, "AF"},
                      {"SI", true, "SI"},   {"NI", true, "SI"}};
        for (const auto& t : turler) {
            if (tip == QLatin1String(t.tip)) {
                m_giris = t.giris;
                m_kdvGrubu = QString::fromLatin1(t.kdv);
                return;
            }
        }
        hata(QStringLiteral("\"%1\" türündeki faturanın ön muhasebe fişi tanımlı değil.").arg(m_f.tip));
    }

    QString kok() const { return m_f.faturaNo + QStringLiteral(" no\"lu ") + m_f.tip; }
    QString aciklama() const { return kok() + m_f.aciklama; }

    // TL per unit of the currency; a missing or zero rate stops the voucher.
    double kur(int sira, const char* ad) const
    {
        // The index counts from 0 while the columns are called Kur1 to Kur9, so index 0 is Kur1
        // (USD), 1 is Kur2 (EUR) and 2 is Kur3 (GBP). The negated comparison rejects NaN as well
        // as 0 and negative rates.
        const double k = m_f.kur[sira];
        if (!(k > 0))
            hata(QStringLiteral("%1 kuru (Kur%2) girilmemiş, ön muhasebe fişi yazılamaz.")
                     .arg(QLatin1String(ad))
                     .arg(sira + 1));
        return k;
    }

    // GBP lines are accepted although the voucher has no GBP columns: they are carried through
    // their TL value. Any other unknown currency stops the voucher.
    double tlKarsiligi(double tutar, const QString& paraBirimi) const
    {
        const QString pb = paraBirimi.trimmed().toUpper();
        if (tlMi(pb))
            return tutar;
        if (pb == QLatin1String("USD"))
            return tutar * kur(0, "USD");
        if (pb == QLatin1String("EUR"))
            return tutar * kur(1, "EUR");
        if (pb == QLatin1String("GBP"))
            return tutar * kur(2, "GBP");
        hata(QStringLiteral("\"%1\" para birimi ön muhasebeye çevrilemez.").arg(paraBirimi));
    }

    // Returns a reference to one of the six amount columns, so callers can assign to it or add to
    // it.
    static double& kolon(TDm::DetFisRow& r, bool borc, int para)
    {
        switch (para) {
        case TL:
            return borc ? r.BorcTutarYTL : r.AlacakTutarYTL;
        case USD:
            return borc ? r.BorcTutarUSD : r.AlacakTutarUSD;
        default:
            return borc ? r.BorcTutarEUR : r.AlacakTutarEUR;
        }
    }
    static double kolon(const TDm::DetFisRow& r, bool borc, int para)
    {
        // The cast lets both overloads share one switch. The value is returned as a copy, so
        // nothing is changed through it.
        return kolon(const_cast<TDm::DetFisRow&>(r), borc, para);
    }

    // Puts the amount on the line's side in its currency and in TL, USD and EUR.
    void tutarKoy(TDm::DetFisRow& s, double tutar, bool karsi, bool yuvarla) const
    {
        // USD and EUR are derived from the TL value. 100 USD at rates 30 and 33 gives TL 3000, USD
        // 100 and EUR 90.909. Both rates are therefore needed even when the whole invoice is in
        // TL.
        double tl = tlKarsiligi(tutar, s.ParaBirimi);
        double usd = tl / kur(0, "USD");
        double eur = tl / kur(1, "EUR");
        // A TL line keeps its TL amount as entered, because that figure was not converted. Lines
        // put without rounding leave small differences against the rounded ones, which dengele
        // closes.
        if (yuvarla) {
            if (!tlMi(s.ParaBirimi))
                tl = TDm::Round5(tl);
            usd = TDm::Round5(usd);
            eur = TDm::Round5(eur);
        }
        const double tutarlar[ParaSayisi] = {tl, usd, eur};
        // True means debit. Goods-out: a goods line gives false != false, credit, and an account
        // line true != false, debit. Goods-in turns both round: goods debit, account credit.
        const bool borcta = karsi != m_giris;
        (borcta ? s.BorcTutar : s.AlacakTutar) = tutar;
        for (int p = 0; p < ParaSayisi; ++p)
            kolon(s, borcta, p) = tutarlar[p];
    }

    // The other side is the debit in the goods-out group and the credit in the goods-in group.
    double& karsiKolon(TDm::DetFisRow& s, int para) const { return kolon(s, !m_giris, para); }

    // Goods side minus the other side: what the voucher still lacks on the other side.
    double fark(const MuhasebeFisi& fis, int para) const
    {
        // Goods-out with 118 credited and 100 debited gives 18, still to be debited. A negative
        // result means the other side already holds too much.
        double f = 0;
        for (const MuhasebeFisSatiri& s : fis.satirlar) {
            const double b = kolon(s.satir, true, para);
            const double a = kolon(s.satir, false, para);
            f += m_giris ? b - a : a - b;
        }
        return f;
    }

    // Closes a difference of rounding on the target line's other-side column.
    void dengele(MuhasebeFisi& fis, qsizetype hedef) const
    {
        // Each currency is closed on its own, since rounding can leave TL exact and USD off by a
        // fraction. Just the TL, USD and EUR columns change; the amount in the line's own currency
        // stays as posted.
        for (int p = 0; p < ParaSayisi; ++p) {
            const double f = fark(fis, p);
            if (f == 0)
                continue;
            // More than 1 unit is no rounding difference but a voucher that does not add up, so it
            // is reported instead of being hidden in the target line.
            if (f < -1 || f > 1)
                throw Error(QStringLiteral("Sistem hatası. %1 nolu fatura (sistem no %2): fişte %3 %4 fark var.")
                                .arg(m_f.faturaNo, QString::number(m_f.sistemNo), tutarYazi(f),
                                     QLatin1String(kParaAdi[p])));
            karsiKolon(fis.satirlar[hedef].satir, p) += f;
        }
    }

    double birimFiyat(double tutar, double miktar, const QString& ne) const
    {
        // Positive and negative quantities can cancel out within a group, and then no unit price
        // exists.
        if (miktar == 0)
            hata(QStringLiteral("%1 satırlarının miktar toplamı 0, birim fiyat hesaplanamaz.").arg(ne));
        return tutar / miktar;
    }

    // These are the four prefixes GetCariOnMhsHesapNo can resolve. Of the other account numbers
    // ilkFis and ikinciFis accept just "KAPALI".
    bool cariKarsiligi() const
    {
        const QString c = m_f.cariNo;
        return !c.isEmpty() && (c.front() == u'M' || c.front() == u'S' || c.front() == u'O' || c.front() == u'P');
    }

    MuhasebeFisi yeniFis(const QString& drm) const
    {
        MuhasebeFisi fis;
        // The builder fills TL, USD and EUR columns, never a GBP one.
        fis.gbpSutunu = false;
        TDm::BasFisRow& h = fis.baslik;
        h.Tarih = m_f.tarih;
        h.Saat = TDm::GetSqlTime();
        h.Drm = drm;
        // OriginTablo and OriginID are the keys by which fisleriSil finds the vouchers of an
        // invoice. If they changed here alone, the next save would no longer remove the old
        // vouchers.
        h.OriginTablo = QStringLiteral("FATURA");
        h.OriginTip = QStringLiteral("FATURA") + m_f.tip;
        h.OriginID = QString::number(m_f.sistemNo);
        h.TTM = kFisTuru;
        h.GunlukFisNo = -1;
        h.SysTarih = TDm::GetSqlDate();
        h.SysSaat = TDm::GetSqlTime();
        h.SysKullanici = m_dm.glbKullaniciAdi;
        h.KurUsd = m_f.kur[0];
        h.KurEUR = m_f.kur[1];
        h.KurGBP = m_f.kur[2];
        // The first three rates are stored twice, under their currency and in the numbered
        // columns.
        for (int i = 0; i < 9; ++i)
            h.KurN[i] = m_f.kur[i];
        return fis;
    }

    TDm::DetFisRow satir(const QString& hesap, const QString& pb, const QString& aciklama, double miktar = 0,
                         double birimFiyat = 0) const
    {
        TDm::DetFisRow r;
        r.HesapNo = hesap;
        // The line starts without amounts; tutarKoy or the caller puts them on one side
        // afterwards.
        r.ParaBirimi = r.DParaBirimi = pb;
        r.Aciklama = aciklama;
        r.miktar = miktar;
        r.birimFiyat = birimFiyat;
        return r;
    }

    void kalemSatirlari(MuhasebeFisi& fis, bool ikinci) const;
    void cariSatirlari(MuhasebeFisi& fis, bool ikinci) const;
    void odemeSatirlari(MuhasebeFisi& fis, double nakit, double kart) const;
    void kontrol(const MuhasebeFisi& fis) const;

    TDm& m_dm;
    const MhsFatura& m_f;
    bool m_giris = false;
    QString m_kdvGrubu;
    // Runs parallel to the lines of the voucher: every ekle must be followed by one entry, or
    // kontrol names the wrong line in its message.
    mutable QStringList m_turler;   // what each line of the voucher being built is, for messages
};

// Must run after the goods, VAT and discount lines are in the voucher, because dengele measures
// the difference against what is already there.
void FisKurucu::cariSatirlari(MuhasebeFisi& fis, bool ikinci) const
{
    const QString hesap = m_dm.GetCariOnMhsHesapNo(m_f.cariNo);
    // one line per currency, in the order of the currency codes
    std::map<QString, std::pair<double, double>> gruplar;   // currency -> amount, quantity
    for (const MhsFaturaSatiri& l : m_f.satirlar) {
        // The second voucher's goods lines skip the same rows, so both sides cover the same
        // invoice lines.
        if (ikinci && l.bcode == 0)
            continue;
        auto& g = gruplar[l.paraBirimi];
        // In the first voucher the account carries goods plus VAT less discount: 100 + 18 - 10 =
        // 108. The second carries the second amount alone.
        g.first += ikinci ? l.tcode : l.tutar + l.kdvTutar - l.iskontoTutar;
        g.second += l.miktar;
    }
    qsizetype son = -1;
    for (const auto& [pb, g] : gruplar) {
        TDm::DetFisRow s = satir(hesap, pb, aciklama(), g.second, birimFiyat(g.first, g.second, QStringLiteral("Cari")));
        // The first voucher's account lines stay unrounded and the second's are rounded.
        tutarKoy(s, g.first, true, ikinci);
        fis.ekle(s, kartNo(m_f.cariNo) ? m_f.cariNo : QString());
        son = fis.satirlar.size() - 1;
        m_turler << QStringLiteral("cari (%1)").arg(m_f.cariNo);
    }
    // The difference over all currencies goes to the last line added, the one with the highest
    // currency code.
    if (son >= 0)
        dengele(fis, son);
}

// For an invoice settled on the spot, cash and card take the place of the account lines. Like
// cariSatirlari it has to come last, since the shortfall is measured against the lines already in
// the voucher.
void FisKurucu::odemeSatirlari(MuhasebeFisi& fis, double nakit, double kart) const
{
    qsizetype nakitSatiri = -1, kartSatiri = -1, eksikSatiri = -1;
    if (nakit != 0) {
        TDm::DetFisRow s = satir(m_f.nakitKasaNo, m_f.nakitParaBirimi, aciklama());
        tutarKoy(s, nakit, true, true);
        fis.ekle(s);
        m_turler << QStringLiteral("kasa");
        nakitSatiri = fis.satirlar.size() - 1;
    }
    if (kart != 0) {
        TDm::DetFisRow s = satir(m_f.kkPortfoyNo, m_f.kkParaBirimi, aciklama() + QStringLiteral(". IslemNo: ") + m_f.kkIslemNo);
        tutarKoy(s, kart, true, false);
        fis.ekle(s);
        m_turler << QStringLiteral("kredi kartı");
        kartSatiri = fis.satirlar.size() - 1;
    }
    // Measured before any balancing. Goods-out of 118 with 100 paid leaves 18, which gets a line
    // of its own on account 800. A difference of up to 0.5 TL gets no such line and is left to
    // dengele.
    const double d = fark(fis, TL);
    if (d < -0.5 || d > 0.5) {
        TDm::DetFisRow s = satir(QStringLiteral("800"), QStringLiteral("YTL"), aciklama() + QStringLiteral(". Eksik ödeme. "));
        const double a = std::fabs(d);
        // An underpaid goods-out invoice debits account 800 and an overpaid one credits it. For
        // goods-in the sides are exchanged.
        const bool borcta = (d > 0) != m_giris;
        (borcta ? s.BorcTutar : s.AlacakTutar) = a;
        // The difference is known in TL, so USD and EUR are derived from it and rounded here
        // without tutarKoy.
        const double tutarlar[ParaSayisi] = {a, TDm::Round5(a / kur(0, "USD")), TDm::Round5(a / kur(1, "EUR"))};
        for (int p = 0; p < ParaSayisi; ++p)
            kolon(s, borcta, p) = tutarlar[p];
        fis.ekle(s);
        m_turler << QStringLiteral("eksik ödeme");
        eksikSatiri = fis.satirlar.size() - 1;
    }
    // The rest of the rounding goes to the shortfall line if there is one, then to cash, then to
    // the card. With none of them there is nothing to adjust, and kontrol decides whether the
    // voucher stands.
    const qsizetype hedef = eksikSatiri >= 0 ? eksikSatiri : nakitSatiri >= 0 ? nakitSatiri : kartSatiri;
    if (hedef >= 0)
        dengele(fis, hedef);
}

// One goods line per invoice line whose price is not 0: the first voucher the price with the
// amount, the second the second price component with its amount.
void FisKurucu::kalemSatirlari(MuhasebeFisi& fis, bool ikinci) const
{
    int sira = 0;
    for (const MhsFaturaSatiri& l : m_f.satirlar) {
        // Counted before the price test, so a message such as "3. kalem" means the third line of
        // the invoice even when earlier ones were skipped.
        ++sira;
        const double fiyat = ikinci ? l.bcode : l.birimFiyat;
        if (fiyat == 0)
            continue;
        TDm::DetFisRow s = satir(l.hesapNo, l.paraBirimi, aciklama(), l.miktar, fiyat);
        tutarKoy(s, ikinci ? l.tcode : l.tutar, false, true);
        fis.ekle(s);
        m_turler << QStringLiteral("%1. kalem").arg(sira);
    }
}

// Goods, VAT and discounts come first and the account or payment lines last, since those close
// whatever difference remains. An example for goods-out: 100 goods and 18 VAT in credit against 10
// discount and 108 account in debit.
MuhasebeFisi FisKurucu::ilkFis()
{
    m_turler.clear();
    // An invoice flagged etkilemesin gets status 3 instead of 1; the second voucher has status 2
    // either way.
    MuhasebeFisi fis = yeniFis(m_f.etkilemesin ? QStringLiteral("3") : QStringLiteral("1"));

    kalemSatirlari(fis, false);
    {
        // one line per VAT rate and currency, in the order of rate and currency
        std::map<std::pair<double, QString>, std::pair<double, double>> gruplar;
        for (const MhsFaturaSatiri& l : m_f.satirlar)
            if (l.kdvTutar != 0) {
                auto& g = gruplar[{l.kdvOran, l.paraBirimi}];
                g.first += l.kdvTutar;
                g.second += l.miktar;
            }
        for (const auto& [anahtar, g] : gruplar) {
            const double oran = anahtar.first;
            // A whole rate is written without decimals, so 18.0 in group SF looks up "SF18", while
            // 8.5 looks up "SF8.5".
            const QString oranYazi = oran == std::trunc(oran) ? QString::number(qint64(oran)) : QString::number(oran);
            const QString kdvAnahtari = m_kdvGrubu + oranYazi;
            TDm::DetFisRow s = satir(m_dm.GetKdvHesapNo(kdvAnahtari), anahtar.second, kok() + QLatin1Char(' ') + m_f.aciklama,
                                     g.second, birimFiyat(g.first, g.second, QStringLiteral("KDV")));
            // VAT stands on the goods side, so in a goods-out invoice it is credited.
            tutarKoy(s, g.first, false, true);
            fis.ekle(s);
            m_turler << QStringLiteral("%%1 KDV (%2)").arg(oranYazi, kdvAnahtari);
        }
    }
    {
        std::map<std::pair<QString, QString>, std::pair<double, double>> gruplar;
        for (const MhsFaturaSatiri& l : m_f.satirlar)
            if (l.iskontoTutar != 0) {
                // Lines sharing a discount account and a currency are merged into one voucher
                // line, with their quantities added for the unit price.
                auto& g = gruplar[{l.iskontoHesapNo, l.paraBirimi}];
                g.first += l.iskontoTutar;
                g.second += l.miktar;
            }
        for (const auto& [anahtar, g] : gruplar) {
            TDm::DetFisRow s = satir(anahtar.first, anahtar.second,
                                     kok() + QStringLiteral(" (iskonto) ") + anahtar.first + m_f.aciklama, g.second,
                                     birimFiyat(g.first, g.second, QStringLiteral("İskonto")));
            // The discount stands on the account's side, which is why cariSatirlari subtracts it
            // from the account's amount.
            tutarKoy(s, g.first, true, true);
            fis.ekle(s);
            m_turler << QStringLiteral("iskonto");
        }
    }
    if (cariKarsiligi())
        cariSatirlari(fis, false);
    else if (m_f.cariNo == QLatin1String("KAPALI"))
        odemeSatirlari(fis, m_f.nakitTutar, m_f.kkTutar);
    else
        hata(QStringLiteral("\"%1\" cari hesabının ön muhasebe karşılığı yok.").arg(m_f.cariNo));
    // Checked after balancing, so what still differs here is a real error and the voucher is not
    // returned.
    kontrol(fis);
    return fis;
}

// Built from the second price component alone: it has no VAT, discount or card line, and an
// invoice settled on the spot takes its cash from nakitTutar2.
MuhasebeFisi FisKurucu::ikinciFis()
{
    m_turler.clear();
    MuhasebeFisi fis = yeniFis(QStringLiteral("2"));
    kalemSatirlari(fis, true);
    if (cariKarsiligi())
        cariSatirlari(fis, true);
    else if (m_f.cariNo == QLatin1String("KAPALI"))
        odemeSatirlari(fis, m_f.nakitTutar2, 0);
    else
        hata(QStringLiteral("\"%1\" cari hesabının ön muhasebe karşılığı yok.").arg(m_f.cariNo));
    kontrol(fis);
    return fis;
}

void FisKurucu::kontrol(const MuhasebeFisi& fis) const
{
    // An account that could not be found arrives here as a blank number; the message names the
    // kind of line, such as "2. kalem", so the user knows which setting to complete.
    for (qsizetype i = 0; i < fis.satirlar.size(); ++i)
        if (TDm::BosHesapNo(fis.satirlar[i].satir.HesapNo))
            hata(QStringLiteral("ön muhasebe fişinin %1 satırında hesap numarası yok.").arg(m_turler.value(i)));
    // Sums are compared at two decimals, because adding doubles leaves tiny remainders in a
    // voucher that is in balance.
    for (int p = 0; p < ParaSayisi; ++p) {
        double borc = 0, alacak = 0;
        for (const MuhasebeFisSatiri& s : fis.satirlar) {
            borc += kolon(s.satir, true, p);
            alacak += kolon(s.satir, false, p);
        }
        if (!sifirKurus(borc - alacak))
            hata(QStringLiteral("ön muhasebe fişi dengede değil (%1 borç %2, alacak %3).")
                     .arg(QLatin1String(kParaAdi[p]), tutarYazi(borc), tutarYazi(alacak)));
    }
}

// Removes the vouchers whose origin is the invoice (whatever its link says).
void fisleriSil(TDm& dm, qint64 sistemNo)
{
    const QVariantMap kaynak{{QStringLiteral("OriginTablo"), QStringLiteral("FATURA")},
                             {QStringLiteral("OriginID"), QString::number(sistemNo)}};
    // the voucher numbers first: a delete through "in (select ...)" reads every voucher line
    QList<qint64> fisler;
    {
        SqlQuery q = dm.DbWrite.query(
            QStringLiteral("Select HareketNo From om_hr_basfis Where OriginTablo=:OriginTablo and OriginID=:OriginID"));
        q.bindAll(kaynak).exec();
        while (q.next())
            fisler << q.value(0).toLongLong();
    }
    if (fisler.isEmpty())
        return;
    // The lines go before the headers, and one statement is bound again for each voucher number.
    SqlQuery d = dm.DbWrite.query(QStringLiteral("Delete From om_hr_detfis Where HareketNo=:HareketNo"));
    for (const qint64 no : fisler)
        d.bind(QStringLiteral("HareketNo"), no).exec();
    dm.DbWrite.exec(QStringLiteral("Delete From om_hr_basfis Where OriginTablo=:OriginTablo and OriginID=:OriginID"),
                    kaynak);
}

} // namespace

// Rates are TL per unit and are divided by, so none may be 0. With USD 30, EUR 33 and GBP 40, 100
// EUR gives TL 3300, USD 110, EUR 100 and GBP 82.5.
DortPara dortParaya(double a, const QString& pb, const IslemKurlariUcu& k)
{
    const double usd = k.usd, eur = k.eur, gbp = k.gbp;
    if (pb == QLatin1String("USD"))
        return {a * usd, a, a / (eur / usd), a / (gbp / usd)};
    if (pb == QLatin1String("EUR"))
        return {a * eur, eur / usd * a, a, a / (gbp / eur)};
    if (pb == QLatin1String("GBP"))
        return {a * gbp, gbp / usd * a, gbp / eur * a, a};
    // Reached for TL and for any code not matched above, whose amount is then taken as TL.
    return {a, a / usd, a / eur, a / gbp};
}

// Converts an amount from currency x to currency y. Between two foreign currencies the cross rate
// is formed first: 100 USD at 30 into EUR at 33 is 100 / (33 / 30) = 90.91.
double faturaParasina(double a, const QString& x, const QString& y, const IslemKurlariUcu& k)
{
    const double usd = k.usd, eur = k.eur, gbp = k.gbp;
    if (x == y || (tlMi(x) && tlMi(y)))
        return a;
    // GBP is the remaining case on either side, so callers have to pass TL, USD, EUR or GBP in
    // capitals.
    if (tlMi(x))
        return y == QLatin1String("USD") ? a / usd : y == QLatin1String("EUR") ? a / eur : a / gbp;
    if (x == QLatin1String("USD")) {
        if (tlMi(y))
            return a * usd;
        return y == QLatin1String("EUR") ? a / (eur / usd) : a / (gbp / usd);
    }
    if (x == QLatin1String("EUR")) {
        if (tlMi(y))
            return a * eur;
        return y == QLatin1String("USD") ? a * (eur / usd) : a / (gbp / eur);
    }
    // GBP
    if (tlMi(y))
        return a * gbp;
    return y == QLatin1String("USD") ? a * (gbp / usd) : a * (gbp / eur);
}

// TL per unit of the currency, and 1 for TL itself; this becomes the rate on the ledger row.
double faturaKuru(const QString& pb, const IslemKurlariUcu& k)
{
    if (pb == QLatin1String("USD"))
        return k.usd;
    if (pb == QLatin1String("EUR"))
        return k.eur;
    if (pb == QLatin1String("GBP"))
        return k.gbp;
    return 1;
}

// Gives the invoice totals in the account's currency pb. The per-line formula is the one
// cariSatirlari uses, and the two must stay alike because the vouchers are checked against the
// ledger rows.
FaturaCariTutari faturaCariTutari(const MhsFatura& f, const QString& pb)
{
    const IslemKurlariUcu k{f.kur[0], f.kur[1], f.kur[2]};
    FaturaCariTutari t;
    for (const MhsFaturaSatiri& l : f.satirlar) {
        t.resmi += faturaParasina(l.tutar + l.kdvTutar - l.iskontoTutar, l.paraBirimi, pb, k);
        // the second voucher carries the lines with a second price only
        if (l.bcode != 0)
            t.ikinci += faturaParasina(l.tcode, l.paraBirimi, pb, k);
    }
    return t;
}

DefterSatiri faturaDefterSatiri(const TDm& dm, const CariKayit& k)
{
    DefterSatiri d;
    // The GBP rate goes into the row as 0 unless gbpKuruYazilir is set; the conversion below uses
    // the real rate in either case.
    const CariHareketBasi bas{QStringLiteral("3"), k.tarih, k.saat, k.drm, k.originTablo, QString::number(k.sistemNo),
                              {k.kur.usd, k.kur.eur, k.gbpKuruYazilir ? k.kur.gbp : 0}};
    TDm::CariHareketRow& r = d.satir;
    r = bas.satir(dm, k.hareketNo, k.cariNo, k.pb, faturaKuru(k.pb, k.kur), k.vade, k.aciklama);
    // a total below 0 posts on the other side, as its voucher carries it
    const bool borc = k.tutar < 0 ? !k.borc : k.borc;
    // The side was turned above, so the amount itself is stored positive: a debit of -50 becomes a
    // credit of 50.
    const double tutar = std::fabs(k.tutar);
    const DortPara p = dortParaya(tutar, k.pb, k.kur);
    (borc ? defterBorcu : defterAlacagi)(r, tutar, p.tl, p.usd, p.eur, p.gbp);
    // With an amount of 0 both columns are 0 and no longer show the side, so it is kept
    // separately.
    d.sifirdaBorc = borc;
    d.eslesmeTutariKoy(std::fabs(k.eslesmeTutari));
    d.fisDisi = k.fisDisi;
    return d;
}

// Returns none, one or two vouchers, the first before the second, without writing anything. Each
// is built when its total is not zero at two decimals.
QList<MuhasebeFisi> faturaFisleri(TDm& dm, const MhsFatura& f)
{
    double tutar = 0, t2 = 0;
    for (const MhsFaturaSatiri& l : f.satirlar) {
        tutar += l.tutar;
        t2 += l.tcode;
    }
    const bool ilkVar = !sifirKurus(tutar), ikinciVar = !sifirKurus(t2);
    QList<MuhasebeFisi> fisler;
    // Comes before the date check, so an invoice without amounts passes even when it has no date.
    if (!ilkVar && !ikinciVar)
        return fisler;
    if (!f.tarih.isValid())
        throw Error(QStringLiteral("%1 nolu fatura (sistem no %2): fatura tarihi boş.")
                        .arg(f.faturaNo, QString::number(f.sistemNo)));
    FisKurucu kurucu(dm, f);
    if (ilkVar)
        fisler << kurucu.ilkFis();
    if (ikinciVar)
        fisler << kurucu.ikinciFis();
    return fisler;
}

// Reads over the write connection, so inside a save it sees the invoice rows that save has stored
// but not yet committed.
MhsFatura faturaMuhasebesiOku(TDm& dm, qint64 sistemNo)
{
    SqlQuery q = dm.DbWrite.query(
        QStringLiteral("Select Tip, FaturaNo, Tarih, Aciklama, CariNo, Kur1, Kur2, Kur3, Kur4, Kur5, Kur6, Kur7, Kur8, "
                       "Kur9, FLGONMHSETKILEMESIN, Nakit_KasaNo, Nakit_ParaBirimi, Nakit_Tutar, Nakit_Tutar2, "
                       "KK_IslemNo, KK_PortfoyNo, KK_ParaBirimi From om_hr_basfatura where SistemNo=:SistemNo"));
    q.bind(QStringLiteral("SistemNo"), sistemNo).exec();
    if (!q.next())
        throw Error(QStringLiteral("Fatura bulunamadı (sistem no %1).").arg(sistemNo));
    MhsFatura f;
    f.sistemNo = sistemNo;
    f.tip = q.str(QStringLiteral("Tip")).trimmed();
    f.faturaNo = q.str(QStringLiteral("FaturaNo"));
    f.tarih = q.value(QStringLiteral("Tarih")).toDate();
    f.aciklama = q.str(QStringLiteral("Aciklama"));
    f.cariNo = q.str(QStringLiteral("CariNo")).trimmed();
    for (int i = 0; i < 9; ++i)
        f.kur[i] = q.value(QStringLiteral("Kur%1").arg(i + 1)).toDouble();
    f.etkilemesin = q.str(QStringLiteral("FLGONMHSETKILEMESIN")).trimmed() == QLatin1String("1");
    f.nakitKasaNo = q.str(QStringLiteral("Nakit_KasaNo"));
    f.nakitParaBirimi = q.str(QStringLiteral("Nakit_ParaBirimi"));
    f.nakitTutar = q.value(QStringLiteral("Nakit_Tutar")).toDouble();
    f.nakitTutar2 = q.value(QStringLiteral("Nakit_Tutar2")).toDouble();
    f.kkIslemNo = q.str(QStringLiteral("KK_IslemNo")).trimmed();
    f.kkPortfoyNo = q.str(QStringLiteral("KK_PortfoyNo"));
    f.kkParaBirimi = q.str(QStringLiteral("KK_ParaBirimi"));
    // The card amount is summed from the payment rows of the transaction number; a number without
    // rows gives a null sum, read as 0.
    if (!f.kkIslemNo.isEmpty())
        f.kkTutar = dm.DbWrite
                        .scalar(QStringLiteral("Select Sum(Tutar) From om_hr_detkkodeme Where IslemNo=:IslemNo"),
                                {{QStringLiteral("IslemNo"), f.kkIslemNo}})
                        .toDouble();
    // The order by id fixes the line numbers that kalemSatirlari puts into its messages.
    SqlQuery d = dm.DbWrite.query(QStringLiteral(
        "Select HesapNo, ParaBirimi, Miktar, BirimFiyat, Tutar, KdvOran, KdvTutar, IskontoHesapNo, IskontoTutar, BCode, "
        "TCode From om_hr_detfatura where SistemNo=:SistemNo Order By id"));
    d.bind(QStringLiteral("SistemNo"), sistemNo).exec();
    while (d.next()) {
        MhsFaturaSatiri l;
        l.hesapNo = d.str(QStringLiteral("HesapNo"));
        l.paraBirimi = d.str(QStringLiteral("ParaBirimi"));
        l.miktar = d.value(QStringLiteral("Miktar")).toDouble();
        l.birimFiyat = d.value(QStringLiteral("BirimFiyat")).toDouble();
        l.tutar = d.value(QStringLiteral("Tutar")).toDouble();
        l.kdvOran = d.value(QStringLiteral("KdvOran")).toDouble();
        l.kdvTutar = d.value(QStringLiteral("KdvTutar")).toDouble();
        l.iskontoHesapNo = d.str(QStringLiteral("IskontoHesapNo"));
        l.iskontoTutar = d.value(QStringLiteral("IskontoTutar")).toDouble();
        l.bcode = d.value(QStringLiteral("BCode")).toDouble();
        l.tcode = d.value(QStringLiteral("TCode")).toDouble();
        f.satirlar << l;
    }
    return f;
}

void faturaMuhasebesiYaz(TDm& dm, MuhasebeKaydi& k, const MhsFatura& f)
{
    // Without an open transaction it opens one and calls itself, so deleting the old vouchers,
    // writing the new ones and storing the link succeed or fail together.
    if (!dm.DbWrite.inTransaction()) {
        dm.writeTransaction([&] { faturaMuhasebesiYaz(dm, k, f); });
        return;
    }
    try {
        if (k.belge.isEmpty())
            k.belge = QStringLiteral("%1 nolu fatura (sistem no %2)").arg(f.faturaNo, QString::number(f.sistemNo));
        // Built before anything is deleted: an invoice with a missing rate or account fails here,
        // while its old vouchers are still untouched.
        k.fisler = faturaFisleri(dm, f);
        // Must come before the write. The new vouchers carry the same origin, so a later delete
        // would remove them too.
        fisleriSil(dm, f.sistemNo);
        muhasebeYaz(dm, k);
        QStringList numaralar;
        for (const MuhasebeFisi& fis : std::as_const(k.fisler)) {
            // Read after muhasebeYaz, once the vouchers have been written under their numbers.
            numaralar << QString::number(fis.baslik.HareketNo);
            // a rate the invoice does not carry is no rate: null, never 0
            dm.DbWrite.exec(QStringLiteral("update om_hr_basfis set kurusd=nullif(kurusd,0), kureur=nullif(kureur,0), "
                                           "kurgbp=nullif(kurgbp,0), kur1=nullif(kur1,0), kur2=nullif(kur2,0), "
                                           "kur3=nullif(kur3,0), kur4=nullif(kur4,0), kur5=nullif(kur5,0), "
                                           "kur6=nullif(kur6,0), kur7=nullif(kur7,0), kur8=nullif(kur8,0), "
                                           "kur9=nullif(kur9,0) where hareketno=:h"),
                            {{QStringLiteral("h"), fis.baslik.HareketNo}});
        }
        // The link holds the numbers joined by commas, for example "501,502", and becomes empty
        // when the invoice has no voucher.
        dm.DbWrite.exec(QStringLiteral("Update om_hr_basfatura Set LINK_ONMHSFISNO=:Link Where SistemNo=:SistemNo"),
                        {{QStringLiteral("Link"), numaralar.join(u',')}, {QStringLiteral("SistemNo"), f.sistemNo}});
    } catch (const Abort&) {
        throw;
    } catch (const TDm::FisHatasi&) {
        // Passed on as it is, so that its text is not wrapped a second time by the handlers below.
        throw;
    } catch (const DbError& e) {
        // The error must keep its type here; turned into FisHatasi it could no longer be
        // recognised as a conflict.
        if (e.kind() == DbErrorKind::UpdateConflict)
            throw;   // the whole save runs again
        throw TDm::FisHatasi(failureText(QStringLiteral("İşlem başarısız."), e));
    } catch (const Error& e) {
        throw TDm::FisHatasi(failureText(QStringLiteral("İşlem başarısız."), e));
    }
}

// Removes the vouchers by their origin and leaves the link stored on the invoice as it is.
void TDm::DelFisFromFatura(qint64 pSistemNo)
{
    if (!DbWrite.inTransaction()) {
        writeTransaction([&] { DelFisFromFatura(pSistemNo); });
        return;
    }
    fisleriSil(*this, pSistemNo);
}

// Rebuilds the vouchers of a stored invoice: reads the invoice and its ledger rows, then hands
// both to faturaMuhasebesiYaz, all in one transaction.
void TDm::CreateFisFromFatura(qint64 pSistemNo)
{
    if (!DbWrite.inTransaction()) {
        writeTransaction([&] { CreateFisFromFatura(pSistemNo); });
        return;
    }
    MhsFatura f;
    MuhasebeKaydi k;
    try {
        f = faturaMuhasebesiOku(*this, pSistemNo);
        // the live ledger rows the invoice names: the rebuilt vouchers must agree with them
        const QString link = DbWrite
                                 .scalar(QStringLiteral("select link_carihareketnolar from om_hr_basfatura where "
                                                        "sistemno = :s"),
                                         {{QStringLiteral("s"), pSistemNo}})
                                 .toString();
        // Parts that are no number are passed over, where DelCariHareket would throw.
        for (const QString& parca : link.split(u',', Qt::SkipEmptyParts)) {
            bool ok = false;
            const qint64 no = parca.trimmed().toLongLong(&ok);
            if (!ok)
                continue;
            // Restricted to the invoice's own account and to rows not marked silindi, so no other
            // row under that number enters the comparison.
            SqlQuery q = DbWrite.query(QStringLiteral(
                "select carino, parabirimi, borc, alacak, dborc_tl, dborc_usd, dborc_eur, dborc_gbp, dalacak_tl, "
                "dalacak_usd, dalacak_eur, dalacak_gbp, kur from om_hr_carihareket where hareketno = :h and carino = "
                ":c and silindi = 0"));
            q.bind(QStringLiteral("h"), no).bind(QStringLiteral("c"), f.cariNo).exec();
            while (q.next()) {
                DefterSatiri d;
                // Marks the row as one that already stands in the ledger.
                d.yazili = true;
                TDm::CariHareketRow& r = d.satir;
                r.HareketNo = no;
                r.CariNo = q.value(0).toString();
                r.ParaBirimi = q.value(1).toString();
                r.Borc = q.value(2).toDouble();
                r.Alacak = q.value(3).toDouble();
                r.DBORC_YTL = q.value(4).toDouble();
                r.DBORC_USD = q.value(5).toDouble();
                r.DBORC_EUR = q.value(6).toDouble();
                r.DBORC_GBP = q.value(7).toDouble();
                r.DALACAK_YTL = q.value(8).toDouble();
                r.DALACAK_USD = q.value(9).toDouble();
                r.DALACAK_EUR = q.value(10).toDouble();
                r.DALACAK_GBP = q.value(11).toDouble();
                r.Kur = q.value(12).toDouble();
                k.defter << d;
            }
        }
    } catch (const DbError& e) {
        // Same translation as in faturaMuhasebesiYaz, needed again because these reads run before
        // its try block.
        if (e.kind() == DbErrorKind::UpdateConflict)
            throw;
        throw FisHatasi(failureText(QStringLiteral("İşlem başarısız."), e));
    } catch (const Error& e) {
        throw FisHatasi(failureText(QStringLiteral("İşlem başarısız."), e));
    }
    // Stays outside the try block, since it translates its own errors and a second pass would wrap
    // the message twice.
    faturaMuhasebesiYaz(*this, k, f);
}

} // namespace talvo
