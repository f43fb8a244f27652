#include "sales/SatilabilirKartArama.h"

#include "core/Arabul.h"
#include "core/Dm.h"
#include "core/SqlText.h"
#include "platform/GridView.h"
#include "sales/SatisSatirService.h"

namespace talvo {

QString satilabilirKartAra(TDm& dm, const QString& formAdi, KodSutunu sutun, const KartAramaAyari& ayar)
{
    SatisSatirService sv(dm);
    // the kinds in brackets so that they combine with the other conditions as one term
    const QString cins = QLatin1Char('(') + sv.satilabilirKosul() + QLatin1Char(')');
    const QString aktif = ayar.sadeceAktif ? QStringLiteral("aktif=1 and ") : QString();
    QString kontrol, sql, alan, genislik;
    switch (sutun) {
    case KodSutunu::Model:
        kontrol = QStringLiteral("dbgTVModelKod");
        sql = QStringLiteral("Select modelkod as ModelKod, unvan as Unvan From sss_kr_modelkart Where %1%2").arg(aktif, cins);
        alan = QStringLiteral("ModelKod");
        genislik = QStringLiteral("50,100");
        break;
    case KodSutunu::Stok:
        kontrol = QStringLiteral("dbgTVStokKod");
        sql = QStringLiteral("Select stokkod as StokKod, unvan as Unvan, barkod as Barkod From sss_kr_stokkart Where %1%2")
                  .arg(aktif, cins);
        if (!ayar.modelKod.isEmpty())
            sql += QStringLiteral(" and modelkod=%1").arg(sqlQuote(ayar.modelKod));
        alan = QStringLiteral("Barkod");
        genislik = QStringLiteral("50,100,20");
        break;
    case KodSutunu::Barkod:
        kontrol = QStringLiteral("dbgTVBarkodNo");
        sql = QStringLiteral("Select barkod as Barkod, stokkod as StokKod, unvan as Unvan From sss_kr_stokkart Where %1")
                  .arg(cins);
        alan = QStringLiteral("Barkod");
        genislik = QStringLiteral("20,50,100");
        break;
    }
    const QString ad = formAdi + QLatin1Char('.') + kontrol;
    if (!arabulKayitli(dm, ad, sql, alan, genislik, ayar.filtre))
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
