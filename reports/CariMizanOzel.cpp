/*
 * Lists the collections or payments of a date range in a grid and hands the same rows to the
 * workbook export. The constructor gives mt its fields, adds a grid column for each of the ten and
 * binds the grid to the table; goster then refills mt through CariMizanOzelService, and kitap
 * reads whatever the last fill left there. FormShow fills the column picker and lists once as the
 * window opens. The grid keeps pointing at mt until the destructor detaches it.
 */
#include "reports/CariMizanOzel.h"

#include "accounts/OzelCariAcici.h"
#include "accounts/SutunSecici.h"
#include "core/Dm.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "shell/Screens.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvo {

TFCariMizanOzel::TFCariMizanOzel(QWidget* parent) : TFFinansIzgaraEkrani(QStringLiteral("CariMizanOzel"), parent)
{
    setObjectName(QStringLiteral("FCariMizanOzel"));
    setWindowTitle(QStringLiteral("Cari Mizan Özel"));
    BtnExcel->setObjectName(QStringLiteral("cxButton3"));
    sonGunDegisinceUygula = true;
    CariMizanOzelService::alanlar(mt);
    auto* lay = new QHBoxLayout(Panel);
    lay->setContentsMargins(0, 0, 0, 0);
    cbTip = new QComboBox(Panel);
    cbTip->setObjectName(QStringLiteral("cbTip"));
    // The order matters: goster takes index 0 as collections and any other selection as payments.
    cbTip->addItems({QStringLiteral("TAHSİL"), QStringLiteral("TEDİYE")});
    lay->addWidget(cbTip);
    // The four pointers are null until this call fills them, so the connects below have to come
    // after it.
    lay->addLayout(sutunSeciciSatiri(Panel, cbGorunen, cbGorunmeyen, cxButton1, cxButton2));
    lay->addStretch();

    const struct {
        const char* alan;
        const char* baslik;
        const char* toplamPer;   // the footer's sums per this currency field
    } sutunlar[] = {{"Id", "Id", nullptr},
                    {"Tip", "Tip", nullptr},
                    {"Tarih", "Tarih", nullptr},
                    {"CariNo", "CariNo", nullptr},
                    {"Unvan", "Unvan", nullptr},
                    {"PB", "PB", nullptr},
                    {"CariPB", "CariPB", nullptr},
                    {"OncekiBakiye", "OncekiBakiye", "CariPB"},
                    {"Odeme", "Tutar", "PB"},
                    {"KalanBakiye", "KalanBakiye", "CariPB"}};
    for (const auto& s : sutunlar) {
        GridColumn* c = dbgTV->addColumn(QStringLiteral("dbgTV") + QLatin1String(s.alan), QLatin1String(s.alan),
                                         QLatin1String(s.baslik), 100);
        c->setReadOnly(true);
        // The amount is summed by the document's currency and the balances by the account's, so
        // 100 TL and 100 USD stay two footer figures.
        if (s.toplamPer) {
            c->setFooterSum(true);
            c->setFooterSumPer(QLatin1String(s.toplamPer));
        }
    }
    // Hidden, yet still in mt: dbgTVCellDblClick reads CariNo from the table, not from a visible
    // column.
    dbgTV->columnByName(QStringLiteral("dbgTVId"))->setVisible(false);
    dbgTV->columnByName(QStringLiteral("dbgTVCariNo"))->setVisible(false);
    dbgTV->setTable(&mt);

    connectGuarded(dbgTV, &GridView::rowDoubleClicked, this, [this](int) { dbgTVCellDblClick(); });
    connectGuarded(cxButton1, &QPushButton::clicked, this, [this] {
        sutunTasi(dbgTV, cbGorunen, cbGorunmeyen, objectName(), false, QStringLiteral("Kayıt Tamamlanamadı!"));
    });
    connectGuarded(cxButton2, &QPushButton::clicked, this, [this] {
        sutunTasi(dbgTV, cbGorunen, cbGorunmeyen, objectName(), true, QStringLiteral("Kayıt Tamamlanamadı!"));
    });
}

TFCariMizanOzel::~TFCariMizanOzel()
{
    dbgTV->setTable(nullptr);
    Screens::releaseInstance(QStringLiteral("TFCariMizanOzel"), this);
}

void TFCariMizanOzel::FormShow()
{
    TFFinansIzgaraEkrani::FormShow();
    sutunSeciciDoldur(dbgTV, cbGorunen, cbGorunmeyen, objectName());
    BtnGosterClick();
}

void TFCariMizanOzel::goster()
{
    const TarihAraligi a = aralik();   // a date that does not read: the last listing stays
    CariMizanOzelService(*Dm).topla(cbTip->currentIndex() == 0, a.ilk, a.son, mt, kurEksigi);
}

std::optional<RaporKitabi> TFCariMizanOzel::kitap() const
{
    return CariMizanOzelService::kitap(mt);
}

void TFCariMizanOzel::dbgTVCellDblClick()
{
    const int r = dbgTV->currentRow();
    // No current row, for instance in an empty listing: there is no account to open.
    if (r < 0)
        return;
    // The grid's row number is used as the row of mt, so both have to count rows alike.
    ozelCariEkraniAc(nullptr, mt.value(r, QStringLiteral("CariNo")).toString(), 184100);
}

} // namespace talvo
