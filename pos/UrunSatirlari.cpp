/*
 * Builds the parts that several till windows share: the columns of a line grid, the header of a
 * scanned product and the stock lookup behind its search button. The header's widgets belong to
 * the given parent, while the struct keeps plain pointers to them for the caller to fill and
 * connect. The lookup hands its result back through members of the global Dm.
 */
#include "pos/UrunSatirlari.h"

#include "core/Dm.h"
#include "platform/GridView.h"
#include "pos/HizliSatisService.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <tuple>

namespace talvo {

void satirSutunlariniKur(GridView* grid)
{
    grid->addColumn(QStringLiteral("dbgTVStokKod"), QStringLiteral("StokKod"), QStringLiteral("Ürün"), 220)
        ->setReadOnly(true);
    auto* miktar = grid->addColumn(QStringLiteral("dbgTVMiktar"), QStringLiteral("Miktar"), QStringLiteral("Miktar"), 70);
    miktar->setFooterSum(true);
    miktar->setDisplayFormat(QStringLiteral("###,##0"));
    grid->addColumn(QStringLiteral("dbgTVBCode"), QStringLiteral("BCode"), QStringLiteral("PFyt"), 90);
    grid->addColumn(QStringLiteral("dbgTVBCode2"), QStringLiteral("BCode2"), QStringLiteral("TFyt"), 90);
    // The first tuple names the type and the braces after it follow; both amount columns are
    // read-only and summed in the footer.
    for (const auto& [ad, alan, baslik] : {std::tuple{"dbgTVTutar", "Tutar", "PTut"}, {"dbgTVTutar2", "Tutar2", "TTutar"}}) {
        auto* c = grid->addColumn(QLatin1String(ad), QLatin1String(alan), QLatin1String(baslik), 100);
        c->setReadOnly(true);
        c->setFooterSum(true);
        c->setDisplayFormat(QStringLiteral("###,##0.00"));
    }
}

QGridLayout* UrunBasligi::kur(QWidget* parent, bool adet)
{
    auto* ust = new QGridLayout;
    EdtBarkod = new QLineEdit(parent);
    EdtBarkod->setObjectName(QStringLiteral("EdtBarkod"));
    ust->addWidget(EdtBarkod, 0, 0, 1, 2);
    BtnSorgula = new QPushButton(QStringLiteral("..."), parent);
    BtnSorgula->setObjectName(QStringLiteral("BtnSorgula"));
    // In a QDialog an auto-default button can be pressed by Enter, so Enter in the barcode edit
    // would open the search.
    BtnSorgula->setAutoDefault(false);
    ust->addWidget(BtnSorgula, 0, 2);
    int satir = 0;
    // Counts up before placing, so the first label lands in row 1, below the barcode edit of row
    // 0.
    const auto etiket = [&](const QString& baslik, const char* ad) {
        ++satir;
        ust->addWidget(new QLabel(baslik, parent), satir, 0);
        auto* l = new QLabel(parent);
        l->setObjectName(QLatin1String(ad));
        ust->addWidget(l, satir, 1);
        return l;
    };
    LblBarkod = etiket(QStringLiteral("Barkod"), "LblBarkod");
    LblModel = etiket(QStringLiteral("Model"), "LblModel");
    LblUnvan = etiket(QStringLiteral("Ünvan"), "LblUnvan");
    LblRenk = etiket(QStringLiteral("Renk"), "LblRenk");
    LblBeden = etiket(QStringLiteral("Beden"), "LblBeden");
    // Without `adet` LblAdet stays null, so check it before use.
    if (adet)
        LblAdet = etiket(QStringLiteral("Adet"), "LblAdet");
    imgResim = new QLabel(parent);
    imgResim->setObjectName(QStringLiteral("imgResim"));
    imgResim->setFixedSize(120, 120);
    imgResim->setScaledContents(true);
    // `satir` now equals the number of label rows, 5 or 6 with "Adet", so the picture spans just
    // these.
    ust->addWidget(imgResim, 1, 2, satir, 1);
    return ust;
}

std::optional<QString> depodanBarkodSec(const QWidget* dialog, const QString& depoKod)
{
    Dm->ArabulDev2(HizliSatisService::depoStokSql(depoKod), QStringLiteral("Barkod"), QStringLiteral("40,80,40,40"),
                   QString(), dialog->objectName() + QStringLiteral(".BtnSorgula"));
    // AraOk and the picked value sit in the shared Dm, where another lookup could replace them, so
    // both are read right after the call.
    if (!Dm->AraOk)
        return std::nullopt;
    return Dm->gvListeleReturn1;
}

} // namespace talvo
