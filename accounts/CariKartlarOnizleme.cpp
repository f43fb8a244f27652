/*
 * Shows a selection of cards in an editable grid and hands the changes to geriYaz. The constructor
 * makes twenty hidden column slots; FormShow fills mt_Kritik from the selection, ties its fields
 * to the slots and records the starting values in m_ilk. Activation loads the stored grid layout,
 * closing saves it.
 */
#include "accounts/CariKartlarOnizleme.h"

#include "accounts/CariKartlarService.h"
#include "core/Dm.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "shell/GridYazdir.h"

#include <QEvent>
#include <QGroupBox>
#include <algorithm>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvo {

namespace {
const QString kIzgara = QStringLiteral("CariKartlarOnizleme");
}

// Sorted by index() on a copy of the list, so that field k of the table meets slot k whatever
// order columns() returns.
QList<GridColumn*> TFCariKartlarOnizleme::slotlar() const
{
    QList<GridColumn*> l = dbgTV->columns();
    std::sort(l.begin(), l.end(), [](const GridColumn* a, const GridColumn* b) { return a->index() < b->index(); });
    return l;
}

TFCariKartlarOnizleme::TFCariKartlarOnizleme(const MemTable& secim, QWidget* parent)
    : TFBaseRaporDialog(parent), m_secim(secim)
{
    setObjectName(QStringLiteral("FCariKartlarOnizleme"));
    setWindowTitle(QStringLiteral("FCariKartlarOnizleme"));
    resize(1000, 600);
    CariKartlarService::onizlemeAlanlari(mt_Kritik);
    auto* l = new QVBoxLayout(cxGroupBox2);
    dbgTV = new GridView(cxGroupBox2, QStringLiteral("dbgTV"));
    dbgTV->setTable(&mt_Kritik);
    // The slots stay without a field until FormShow knows the table. k counts from 1, so k <= 2
    // marks the same two columns as index() < 2 in FormActivate.
    for (int k = 1; k <= 20; ++k) {
        GridColumn* c = dbgTV->addColumn(QStringLiteral("dbgTVColumn%1").arg(k), QString(), QString(), 100);
        c->setVisible(false);
        c->setReadOnly(k <= 2);
    }
    dbgTV->setEditable(true);
    dbgTV->setInsertAllowed(false);
    dbgTV->setDeleteAllowed(false);
    l->addWidget(dbgTV, 1);
    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnDuzenle, &QPushButton::clicked, this, [this] { BtnDuzenleClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
}

void TFCariKartlarOnizleme::FormShow()
{
    TFBaseRaporDialog::FormShow();
    // The grid is detached while the table is filled and sorted and the slots are renamed, so it
    // does not follow a half-built state.
    dbgTV->setTable(nullptr);
    CariKartlarService::onizlemeDoldur(m_secim, mt_Kritik);
    mt_Kritik.sort({{QStringLiteral("KartNo")}, {QStringLiteral("Unvan")}});
    const QList<GridColumn*> sutunlar = slotlar();
    for (GridColumn* c : sutunlar)
        c->setVisible(false);
    // Both limits matter: 8 fields show 8 slots and leave 12 hidden, while of 25 fields the first
    // 20 are shown.
    for (int k = 0; k < mt_Kritik.fieldCount() && k < sutunlar.size(); ++k) {
        const QString alan = mt_Kritik.field(k).name;
        sutunlar[k]->setFieldName(alan);
        sutunlar[k]->setCaption(alan);
        sutunlar[k]->setVisible(true);
    }
    dbgTV->setTable(&mt_Kritik);
    // Taken before the user can edit, because geriYaz receives these values beside the edited
    // table.
    m_ilk = CariKartlarService::ilkDegerler(mt_Kritik);
    dbgTV->setFocus();
}

// Activation comes again whenever the user returns to the window, so FormActivate must bear
// repeated calls. guarded keeps an exception from leaving the Qt event handler.
bool TFCariKartlarOnizleme::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        guarded([this] { FormActivate(); });
    return TFBaseRaporDialog::event(e);
}

void TFCariKartlarOnizleme::FormActivate()
{
    // The layout is loaded first and the read-only flags set after it, so the flags set here have
    // the last word.
    Dm->LoadGrid(QString(), kIzgara, this, dbgTV);
    for (GridColumn* c : dbgTV->columns())
        c->setReadOnly(c->index() < 2);   // KartNo and Unvan name the card
}

void TFCariKartlarOnizleme::FormClose()
{
    TFBaseRaporDialog::FormClose();
    guarded([this] { Dm->SaveGrid(QString(), kIzgara, dbgTV); });
}

void TFCariKartlarOnizleme::BtnDuzenleClick()
{
    // The row still being edited must reach mt_Kritik first; if it cannot be posted, nothing is
    // written back.
    if (!dbgTV->postRow())
        return;
    Dm->ReConn_to_DB();   // a failed reconnect ends the write before anything is written
    CariKartlarService(*Dm).geriYaz(mt_Kritik, m_ilk);
}

void TFCariKartlarOnizleme::BtnYazdirClick()
{
    gridYazdir(*dbgTV, windowTitle(), this);
}

} // namespace talvo
