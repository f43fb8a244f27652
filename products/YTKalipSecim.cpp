/*
 * Lets the user pick one washing-instruction template from a list limited by kind and part of a
 * code. FormShow takes the presets, clears the previous result and fills mt_Kalip, which the grid
 * shows. The button, a double-click and Enter all end in sec, which copies the current row into
 * the secilen members and into dynamic properties, so a caller that knows the dialog only by class
 * name can read the result too.
 */
#include "products/YTKalipSecim.h"

#include "core/Dm.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "products/BakimSimgeleri.h"
#include "products/YTKalipService.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace talvo {

TFYTKalipSecim::TFYTKalipSecim(QWidget* parent) : TFBaseRaporDialog(parent), m_mt(std::make_unique<MemTable>())
{
    setObjectName(QStringLiteral("FYTKalipSecim"));
    setWindowTitle(QStringLiteral("FYTKalipSecim"));
    resize(520, 420);
    // mt_Kalip is only a view of the table; m_mt owns it.
    mt_Kalip = m_mt.get();
    mt_Kalip->addField(QStringLiteral("KalipKod"));
    mt_Kalip->addField(QStringLiteral("Unvan"));
    mt_Kalip->addField(QStringLiteral("Simge"));
    BtnYazdir->setText(QStringLiteral("TAMAM"));
    BtnDuzenle->hide();
    auto* l = new QVBoxLayout(cxGroupBox2);
    dbgTV = new GridView(cxGroupBox2, QStringLiteral("dbgTV"));
    dbgTV->setTable(mt_Kalip);
    dbgTV->addColumn(QStringLiteral("dbgTVKalipKod"), QStringLiteral("KalipKod"), QStringLiteral("KalipKod"), 120);
    dbgTV->addColumn(QStringLiteral("dbgTVUnvan"), QStringLiteral("Unvan"), QStringLiteral("Unvan"), 200);
    dbgTV->addColumn(QStringLiteral("dbgTVSimge"), QStringLiteral("Simge"), QStringLiteral("Simge"), 160);
    // Index 2 is the Simge column, so a column added before it has to move this number.
    dbgTV->view()->setItemDelegateForColumn(2, new BakimSimgeDelegate(20, this));
    l->addWidget(dbgTV);
    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { sec(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { reject(); });
    connectGuarded(dbgTV, &GridView::rowDoubleClicked, this, [this] { sec(); });
}

TFYTKalipSecim::~TFYTKalipSecim()
{
    // m_mt is destroyed before the base class deletes the child widgets, so the grid must let go
    // of the table first.
    dbgTV->setTable(nullptr);
}

void TFYTKalipSecim::FormShow()
{
    TFBaseRaporDialog::FormShow();
    // callers that open the picker by class name preset it through properties
    if (gcinsKod.isEmpty())
        gcinsKod = property("gcinsKod").toString();
    // KalipKod is both a preset and a result property. It has to be read here, before the loop at
    // the end empties it; a member already set by the caller wins.
    if (KalipKod.isEmpty())
        KalipKod = property("KalipKod").toString();
    secilenKod.clear();
    secilenUnvan.clear();
    secilenSimge.clear();
    mt_Kalip->clear();
    mt_Kalip->beginUpdate();
    // The Simge column holds the display form without blanks, so the symbol handed back no longer
    // tells which category each character belongs to.
    for (const YTKalip& k : YTKalipService(*Dm).liste(gcinsKod, KalipKod))
        mt_Kalip->appendRow(QVariantList{k.kalipKod, k.unvan, YTKalipService::gosterim(k.simge)});
    mt_Kalip->endUpdate();
    // nothing is handed back until a row is chosen
    for (const char* ad : {"KalipKod", "Simge", "mt_KalipKalipKod", "mt_KalipUnvan", "mt_KalipSimge"})
        setProperty(ad, QString());
}

void TFYTKalipSecim::sec()
{
    // Without a current row the results stay empty, yet the dialog is still accepted. An empty
    // secilenKod is what tells that nothing was chosen.
    const int r = dbgTV->currentRow();
    if (r >= 0) {
        secilenKod = mt_Kalip->value(r, QStringLiteral("KalipKod")).toString();
        secilenUnvan = mt_Kalip->value(r, QStringLiteral("Unvan")).toString();
        secilenSimge = mt_Kalip->value(r, QStringLiteral("Simge")).toString();
        setProperty("KalipKod", secilenKod);
        setProperty("Simge", secilenSimge);
        setProperty("mt_KalipKalipKod", secilenKod);
        setProperty("mt_KalipUnvan", secilenUnvan);
        setProperty("mt_KalipSimge", secilenSimge);
    }
    accept();
}

void TFYTKalipSecim::keyPressEvent(QKeyEvent* e)
{
    // Enter is taken here so that it picks the row and does not go on to the base dialog. The call
    // is wrapped in guarded because it does not come through connectGuarded.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        guarded([this] { sec(); });
        return;
    }
    TFBaseRaporDialog::keyPressEvent(e);
}

} // namespace talvo
