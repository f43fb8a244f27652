/*
 * Lets the user pick one cutting document from a read-only grid and hands its number back as text
 * in hno. The constructor sets up table, grid and buttons once, and each showing of the dialog
 * reloads the rows through Yukle. A click on the confirm button and a double click on a row both
 * end in BtnTamamClick, which accepts the dialog; the exit button rejects it and leaves hno alone.
 */
#include "production/KesimTakipFormuSecim.h"

#include "core/Dm.h"
#include "core/Sorgu.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "production/UretimEmriService.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvo {

TFKesimTakipFormuSecim::TFKesimTakipFormuSecim(QWidget* parent)
    : TFBaseRaporDialog(parent), mt(new MemTable(this))
{
    setObjectName(QStringLiteral("FKesimTakipFormuSecim"));
    setWindowTitle(QStringLiteral("Kesim Takip Formu Seçim"));
    BtnYazdir->setText(QStringLiteral("TAMAM"));
    BtnCikis->setText(QStringLiteral("Çıkış"));
    BtnDuzenle->hide();
    // Yukle appends its values by position, so these four fields have to stay in the order of its
    // row list.
    mt->addField(QStringLiteral("HareketNo"), QMetaType(QMetaType::LongLong));
    mt->addField(QStringLiteral("Tarih"), QMetaType(QMetaType::QDate), QStringLiteral("dd.mm.yyyy"));
    mt->addField(QStringLiteral("ModelKod"));
    mt->addField(QStringLiteral("KumasKod"));
    auto* l = new QVBoxLayout(cxGroupBox2);
    dbgTV = new GridView(cxGroupBox2, QStringLiteral("dbgTV"));
    for (const char* f : {"HareketNo", "Tarih", "ModelKod", "KumasKod"})
        dbgTV->addColumn(QStringLiteral("dbgTV") + QLatin1String(f), QLatin1String(f), QLatin1String(f), 100);
    dbgTV->setTable(mt);
    dbgTV->setEditable(false);
    dbgTV->setInsertAllowed(false);
    dbgTV->setDeleteAllowed(false);
    l->addWidget(dbgTV);
    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnTamamClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { reject(); });
    connectGuarded(dbgTV, &GridView::rowDoubleClicked, this, [this](int) { BtnTamamClick(); });
}

TFKesimTakipFormuSecim::~TFKesimTakipFormuSecim()
{
    // Grid and table are both destroyed later as child objects. Detaching the table first keeps
    // the grid from holding a pointer to a table that is already gone.
    dbgTV->setTable(nullptr);
}

void TFKesimTakipFormuSecim::FormShow()
{
    TFBaseRaporDialog::FormShow();
    Yukle();
}

void TFKesimTakipFormuSecim::Yukle()
{
    SqlQuery q = sorgula(Dm->DbBaglanti, UretimEmriService(*Dm).kesimSecimSql());
    mt->beginUpdate();
    // Only the rows are replaced; the fields were added once in the constructor and are needed
    // again right below.
    mt->clear();
    while (q.next())
        mt->appendRow(QVariantList{q.value(0), q.value(1).toDate(), q.value(2).toString().trimmed(),
                                   q.value(3).toString().trimmed()});
    mt->endUpdate();
}

void TFKesimTakipFormuSecim::BtnTamamClick()
{
    const int row = dbgTV->currentRow();
    // Without a current row the dialog stays open and hno stays as it was.
    if (row < 0)
        return;
    hno = mt->value(row, QStringLiteral("HareketNo")).toString();
    accept();
}

} // namespace talvo
