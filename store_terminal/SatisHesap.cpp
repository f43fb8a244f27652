/*
 * Calculates the amounts of a sales line, sums lines into slip totals, formats the total labels
 * and classifies scanned codes. Both line calculations end in kdvVeToplam; satirOku and satirYaz
 * move a line between its struct and a table row through one field map, and satisToplami sums rows
 * read that way. No state is kept between calls.
 */
#include "store_terminal/SatisHesap.h"

#include "platform/Format.h"
#include "platform/MemTable.h"

namespace kaspo {

namespace {

// Tutar must be set before this. VAT is taken on BirimFiyat, not on BCode: 2 pieces at BCode 100,
// BirimFiyat 60 and 10 percent give 12 of VAT on a Tutar of 200, so 212.
void kdvVeToplam(SatirTutari& s)
{
    s.KdvTutar = s.Miktar * s.BirimFiyat * s.KdvOran / 100;
    s.TopTutar = s.Tutar + s.KdvTutar;
}

struct Alan {
    const char* ad;
    double SatirTutari::*uye;
};

// Serves reading and writing alike; an amount missing here would be neither loaded nor stored.
constexpr Alan kAlanlar[] = {
    {"Miktar", &SatirTutari::Miktar},         {"ListeFiyat", &SatirTutari::ListeFiyat},
    {"Iskonto", &SatirTutari::Iskonto},       {"IskTutar", &SatirTutari::IskTutar},
    {"BCode", &SatirTutari::BCode},           {"BirimFiyat", &SatirTutari::BirimFiyat},
    {"KdvOran", &SatirTutari::KdvOran},       {"Tutar", &SatirTutari::Tutar},
    {"KdvTutar", &SatirTutari::KdvTutar},     {"TopTutar", &SatirTutari::TopTutar},
};

} // namespace

void satirHesapla(SatirTutari& s, bool tamKdv, bool fiyatDegisti)
{
    s.Tutar = s.BCode * s.Miktar;
    // A change of quantity alone leaves BirimFiyat as it was, so a line with a smaller VAT base
    // keeps it.
    if (fiyatDegisti && tamKdv)
        s.BirimFiyat = s.BCode;
    kdvVeToplam(s);
}

void satirHesaplaListeli(SatirTutari& s, bool tamKdv)
{
    if (s.ListeFiyat == 0)
        s.ListeFiyat = s.BCode;
    // Guards the division. List price 200 and BCode 150 give IskTutar 50 and Iskonto 25; a price
    // above the list gives a negative discount.
    if (s.ListeFiyat > 0) {
        s.IskTutar = s.ListeFiyat - s.BCode;
        s.Iskonto = s.IskTutar * 100 / s.ListeFiyat;
    }
    s.Tutar = s.Miktar * s.BCode;
    if (tamKdv)
        s.BirimFiyat = s.BCode;
    kdvVeToplam(s);
}

SatirTutari satirOku(const talvo::MemTable& mt, int row)
{
    SatirTutari s;
    for (const Alan& a : kAlanlar) {
        const int i = mt.fieldIndex(QLatin1String(a.ad));
        // An absent column leaves the amount at 0.
        if (i >= 0)
            s.*a.uye = mt.value(row, i).toDouble();
    }
    return s;
}

void satirYaz(talvo::MemTable& mt, int row, const SatirTutari& s)
{
    for (const Alan& a : kAlanlar) {
        const int i = mt.fieldIndex(QLatin1String(a.ad));
        if (i >= 0)
            mt.setValue(row, i, s.*a.uye);
    }
}

SatisToplami satisToplami(const talvo::MemTable& mt)
{
    SatisToplami t;
    for (int r = 0; r < mt.rowCount(); ++r) {
        const SatirTutari s = satirOku(mt, r);
        t.GenelMiktar += s.Miktar;
        t.GenelTutar += s.Tutar;
        t.GenelKdvTutar += s.KdvTutar;
        t.GenelTopTutar += s.TopTutar;
    }
    return t;
}

ToplamEtiketleri toplamEtiketleri(const SatisToplami& t, double iskonto, double ekKdv)
{
    const QString para = QStringLiteral("###,##0.00");
    return {talvo::fmt::formatFloat(QStringLiteral("###,##0"), t.GenelMiktar), talvo::fmt::formatFloat(para, t.GenelTutar - iskonto),
            talvo::fmt::formatFloat(para, t.GenelKdvTutar + ekKdv),
            talvo::fmt::formatFloat(para, t.GenelTopTutar + ekKdv - iskonto)};
}

bool barkodOkunur(SatisEkrani ekran, const QString& kod, const QString& barkodTipi)
{
    const qsizetype n = kod.length();
    if (ekran == SatisEkrani::Satis)
        return n >= 12;
    if (ekran == SatisEkrani::Iade)
        return n > 12 || (n == 12 && !kod.startsWith(QLatin1String("869")) && !kod.startsWith(QLatin1String("868")));
    const QString tip = barkodTipi.trimmed().toUpper();
    if (tip == QLatin1String("CODE128"))
        return n >= 12;
    if (tip == QLatin1String("EAN13"))
        return n >= 13;
    return false;
}

BarkodTuru barkodTuru(const QString& kod)
{
    if (kod.startsWith(QLatin1Char('6')))
        return BarkodTuru::Asorti;
    if (kod.startsWith(QLatin1Char('5')))
        return BarkodTuru::Seri;
    return BarkodTuru::Duz;
}

} // namespace kaspo
