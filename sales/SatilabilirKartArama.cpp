#include "sales/SatilabilirKartArama.h"

#include "core/Arabul.h"
#include "core/Dm.h"
#include "core/SqlText.h"
#include "platform/GridView.h"
#include "sales/SatisSatirService.h"

namespace talvo {

namespace {

// One row per code column, in KodSutunu's order: the grid control the search remembers its
// column under, the SQL (%1 the active condition, %2 the kinds), the column chosen, the widths.
struct KartAramasi {
    const char *kontrol, *sql, *alan, *genislik;
    bool aktifSarti;   // the barcode column lists passive cards too
};
constexpr KartAramasi kAramalar[] = {
    {"dbgTVModelKod", "Select modelkod as ModelKod, unvan as Unvan From sss_kr_modelkart Where %1%2", "ModelKod",
     "50,100", true},
    {"dbgTVStokKod", "Select stokkod as StokKod, unvan as Unvan, barkod as Barkod From sss_kr_stokkart Where %1%2",
     "Barkod", "50,100,20", true},
    {"dbgTVBarkodNo", "Select barkod as Barkod, stokkod as StokKod, unvan as Unvan From sss_kr_stokkart Where %1%2",
     "Barkod", "20,50,100", false},
};

} // namespace

QString satilabilirKartAra(TDm& dm, const QString& formAdi, KodSutunu sutun, const KartAramaAyari& ayar)
{
    SatisSatirService sv(dm);
    const KartAramasi& a = kAramalar[int(sutun)];
    // the kinds in brackets so that they combine with the other conditions as one term
    const QString cins = QLatin1Char('(') + sv.satilabilirKosul() + QLatin1Char(')');
    const QString aktif = ayar.sadeceAktif && a.aktifSarti ? QStringLiteral("aktif=1 and ") : QString();
    QString sql = QString::fromLatin1(a.sql).arg(aktif, cins);
    if (sutun == KodSutunu::Stok && !ayar.modelKod.isEmpty())
        sql += QStringLiteral(" and modelkod=%1").arg(sqlQuote(ayar.modelKod));
    const QString ad = formAdi + QLatin1Char('.') + QLatin1String(a.kontrol);
    if (!arabulKayitli(dm, ad, sql, QLatin1String(a.alan), QLatin1String(a.genislik), ayar.filtre))
        return {};
    const QString secilen = dm.gvListeleReturn1.trimmed();
    return sutun == KodSutunu::Model ? sv.modelinIlkKarti(secilen).value(0) : secilen;
}

void kodSutunlariniBagla(GridView& grid, std::function<void(KodSutunu, const QString&)> ara)
{
    for (auto [alan, sutun] : {std::pair{"ModelKod", KodSutunu::Model}, {"StokKod", KodSutunu::Stok},
                               {"BarkodNo", KodSutunu::Barkod}})
        if (GridColumn* c = grid.columnByField(QLatin1String(alan)))
            c->setLookup([ara, sutun = sutun](const QString& t) { ara(sutun, t); });
}

} // namespace talvo
