/*
 * Shows one account's ledger summary in a grid and opens a printable detail for a double-clicked
 * line. The caller sets pCariNo and pPB before the dialog is shown, because FormShow passes them
 * to CariOzetService, which fills mt, the table behind the grid. A double-click reads the line's
 * origin from mt, has the service refill mtDetay and hands that table to the report preview.
 */
#include "accounts/CariOzet.h"

#include "accounts/CariOzetService.h"
#include "accounts/RaporSablonu.h"
#include "core/Dm.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "shell/GridYazdir.h"
#include "shell/Onizleme.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvo {

namespace {
const QString kIzgara = QStringLiteral("CariOzet");
const QString kSablon = QStringLiteral("CariOzetDetay");
} // namespace

// The function is a static returned by reference, so assigning to it changes the preview for later
// double-clicks in all dialogs of this class.
std::function<void(TFOnizleme&)>& TFCariOzet::onizleyici()
{
    static std::function<void(TFOnizleme&)> f = [](TFOnizleme& o) { o.exec(); };
    return f;
}

TFCariOzet::TFCariOzet(QWidget* parent) : TFBaseRaporDialog(parent)
{
    setObjectName(QStringLiteral("FCariOzet"));
    setWindowTitle(QStringLiteral("Cari Özet"));
    resize(700, 450);
    // Keep these fields in the order ozet() uses: it fills rows by position and adds its own
    // fields only to a table that has none.
    mt.addField(QStringLiteral("Unvan"));
    mt.addField(QStringLiteral("Vade"));
    for (const char* a : {"Borc", "Alacak", "Bakiye"})
        mt.addField(QString::fromLatin1(a), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
    auto* l = new QVBoxLayout(cxGroupBox2);
    dbgTV = new GridView(cxGroupBox2, QStringLiteral("dbgTV"));
    dbgTV->setTable(&mt);
    dbgTV->addColumn(QStringLiteral("dbgTVUnvan"), QStringLiteral("Unvan"), QStringLiteral("Unvan"), 160);
    dbgTV->addColumn(QStringLiteral("dbgTVVade"), QStringLiteral("Vade"), QStringLiteral("Vade"), 90);
    for (auto [ad, alan, baslik] : {std::tuple{"dbgTVBorc", "Borc", "Borc"}, std::tuple{"dbgTVAlacak", "Alacak", "Alacak"},
                                    std::tuple{"dbgTVBakiye", "Bakiye", "Fark"}}) {
        GridColumn* c = dbgTV->addColumn(QString::fromLatin1(ad), QString::fromLatin1(alan), QString::fromLatin1(baslik), 110);
        c->setDisplayFormat(QStringLiteral("###,##0.00"));
        c->setFooterSum(true);
    }
    l->addWidget(dbgTV, 1);
    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnDuzenle, &QPushButton::clicked, this, [this] { BtnDuzenleClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
    connectGuarded(dbgTV, &GridView::rowDoubleClicked, this, [this](int row) { dbgTVCellDblClick(row); });
    izgaraDuzeni(dbgTV, kIzgara);
}

void TFCariOzet::FormShow()
{
    TFBaseRaporDialog::FormShow();
    guarded([this] { CariOzetService(*Dm).ozet(pCariNo, pPB, mt); });
}

void TFCariOzet::BtnYazdirClick()
{
    gridYazdir(*dbgTV, windowTitle(), this);
}

void TFCariOzet::BtnDuzenleClick()
{
    sablonDuzenle(kSablon, this);
}

void TFCariOzet::dbgTVCellDblClick(int row)
{
    if (row < 0 || row >= mt.rowCount())
        return;
    // Unvan carries the row's raw origintablo value, which detay() compares for equality. A line
    // with an empty origin opens no detail.
    const QString origin = mt.value(row, QStringLiteral("Unvan")).toString();
    if (origin.isEmpty())
        return;
    CariOzetService(*Dm).detay(pCariNo, origin, mtDetay);
    // The preview is destroyed when this method returns, so whatever onizleyici() holds must be
    // done with it by then.
    auto o = std::make_unique<TFOnizleme>(this);
    o->Tip = kSablon;
    sablonYukle(o->frxReport1, kSablon);
    o->frxReport1.setDataset(QStringLiteral("frxDBDataset1"), mtDetay);
    onizleyici()(*o);
}

} // namespace talvo
