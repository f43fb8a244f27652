/*
 * Defines the columns of the exchange's line tables and does their price arithmetic, keeping no
 * state outside the table it is given. satirAlanlari comes first, because the other functions
 * reach the fields by name. BCode is the unit price behind Tutar, and the discount fields are
 * derived from its distance to ListeFiyat. A discount on the whole sale takes two steps:
 * indirimToplami checks and sums the lines, then indirimUygula spreads the amount over their
 * units.
 */
#include "sales/PerakendeDegisimSatirlari.h"

#include "core/Dm.h"
#include "platform/MemTable.h"

namespace talvo::perakendeDegisim {

namespace {

QString F(const char* s)
{
    return QLatin1String(s);
}

double d(const MemTable& t, int row, const char* f)
{
    return t.value(row, QLatin1String(f)).toDouble();
}

// The discount is measured against the list price: 200 with a BCode of 150 gives 50 and 25
// percent. A BCode above the list price gives negative values. A list price of zero is handled
// apart, as it would be the divisor.
void iskontoYaz(MemTable& t, int row)
{
    const double liste = d(t, row, "ListeFiyat");
    if (liste == 0) {
        t.setValue(row, F("IskTutar"), 0.0);
        t.setValue(row, F("Iskonto"), 0.0);
        return;
    }
    const double isk = liste - d(t, row, "BCode");
    t.setValue(row, F("IskTutar"), isk);
    t.setValue(row, F("Iskonto"), isk * 100 / liste);
}

} // namespace

// The stock code alone decides: a row with amounts but no code is blank. The save and the payment
// totals use the same test, so changing it changes what is stored and charged.
bool bosSatir(const MemTable& t, int row)
{
    return t.value(row, QLatin1String("StokKod")).toString().trimmed().isEmpty();
}

void satirAlanlari(MemTable& t)
{
    const QMetaType dbl(QMetaType::Double);
    t.addField(F("SiraNo"), QMetaType(QMetaType::Int));
    for (const char* f : {"ModelKod", "BarkodNo", "StokKod", "Unvan"})
        t.addField(F(f));
    t.addField(F("Miktar"), dbl);
    t.addField(F("ParaBirimi"));
    for (const char* f : {"ListeFiyat", "Iskonto", "IskTutar", "BCode", "Tutar", "BCode2", "Tutar2"})
        t.addField(F(f), dbl);
    t.setDisplayFormat(F("Miktar"), QStringLiteral("###,###"));
    for (const char* f : {"ListeFiyat", "Iskonto", "IskTutar", "BCode", "Tutar", "BCode2", "Tutar2"})
        t.setDisplayFormat(F(f), QStringLiteral("###,###.00"));
}

void satirHesapla(MemTable& t, int row)
{
    // A line without a list price takes its unit price as one. With BCode 80 and Miktar 3 the list
    // price becomes 80, the discount 0 and Tutar 240.
    if (d(t, row, "ListeFiyat") == 0)
        t.setValue(row, F("ListeFiyat"), d(t, row, "BCode"));
    if (d(t, row, "ListeFiyat") > 0)
        iskontoYaz(t, row);
    const double miktar = d(t, row, "Miktar");
    t.setValue(row, F("Tutar"), d(t, row, "BCode") * miktar);
    t.setValue(row, F("Tutar2"), d(t, row, "BCode2") * miktar);
}

void paraBirimiDegisti(MemTable& mtSatis, const QString& pb)
{
    for (int r = 0; r < mtSatis.rowCount(); ++r) {
        mtSatis.setValue(r, F("ParaBirimi"), pb);
        mtSatis.setValue(r, F("ListeFiyat"), 0.0);
        // BCode must be cleared before satirHesapla, which would otherwise copy the old currency's
        // price into the empty list price. Until new prices are set, indirimToplami refuses these
        // lines.
        mtSatis.setValue(r, F("BCode"), 0.0);
        satirHesapla(mtSatis, r);
    }
}

std::optional<double> listeFiyati(const QString& pb, double tl1, double tl2, double usd, double eur)
{
    if (pb == QLatin1String("TL"))
        return tl1 + tl2;
    if (pb == QLatin1String("USD"))
        return usd;
    if (pb == QLatin1String("EUR"))
        return eur;
    // No value means an unknown currency, which the caller can tell from a price of 0.
    return std::nullopt;
}

// Each rate works on what the one before it left, not on the list price. A list price of 200 with
// rates 50 and 10 goes to 100 and then to 90, not to 80; IskTutar ends at 110 and Iskonto at 55.
void fiyatListesiUygula(MemTable& t, int row, double listeFiyat, const std::array<double, 4>& oranlar)
{
    t.setValue(row, F("ListeFiyat"), listeFiyat);
    double bcode = listeFiyat - TDm::Round5(listeFiyat * oranlar[0] / 100);
    const auto adim = [&](bool ilk) {
        t.setValue(row, F("BCode"), bcode);
        if ((ilk && listeFiyat <= 0) || listeFiyat == 0) {
            t.setValue(row, F("IskTutar"), 0.0);
            t.setValue(row, F("Iskonto"), 0.0);
        } else {
            iskontoYaz(t, row);
        }
    };
    adim(true);
    // a further rate only after the one before it was used
    for (int i = 1; i < 4 && oranlar[i] > 0; ++i) {
        bcode -= TDm::Round5(bcode * oranlar[i] / 100);
        adim(false);
    }
    t.setValue(row, F("Tutar"), bcode * d(t, row, "Miktar"));
}

// When hata is set, the sums may cover only part of the lines, so the caller must look at it
// before using them.
IndirimToplami indirimToplami(const MemTable& mtSatis)
{
    IndirimToplami s;
    bool ilk = true;
    for (int r = 0; r < mtSatis.rowCount(); ++r) {
        if (bosSatir(mtSatis, r))
            continue;
        if (d(mtSatis, r, "BCode") == 0) {
            s.hata = QStringLiteral("Birim Fiyatı boş olan kalemler var.");
            return s;
        }
        const QString pb = mtSatis.value(r, F("ParaBirimi")).toString();
        // The first filled line sets the currency for the rest; the flag keeps it from being
        // compared with a value not yet set.
        if (ilk)
            ilk = false;
        else if (pb != s.pb) {
            s.hata = QStringLiteral("PB Farklı Kalemler Mevcut!");
            return s;
        }
        s.pb = pb;
        s.miktar += d(mtSatis, r, "Miktar");
        s.tutar += d(mtSatis, r, "Tutar");
    }
    // the discount is spread per unit: without units it cannot be
    if (s.miktar <= 0)
        s.hata = QStringLiteral("Ürün miktarlarının toplamı sıfırdan büyük olmalıdır; indirim dağıtılamaz.");
    return s;
}

// miktar must not be zero, which indirimToplami makes sure of for the total it returns without
// hata. A discount of 30 over 2 units at 100 and 1 at 50 takes 10 off each unit, so the lines come
// to 180 and 40, together 220 instead of 250.
void indirimUygula(MemTable& mtSatis, double indirim, double miktar)
{
    const double birim = indirim / miktar;
    for (int r = 0; r < mtSatis.rowCount(); ++r) {
        if (bosSatir(mtSatis, r))
            continue;
        mtSatis.setValue(r, F("BCode"), d(mtSatis, r, "BCode") - birim);
        satirHesapla(mtSatis, r);
    }
}

} // namespace talvo::perakendeDegisim
