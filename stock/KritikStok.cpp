/*
 * Edits critical stock levels in a grid whose columns follow the active warehouses. FormShow fills
 * the kinds and their special codes and builds the columns; loading fills mt_Kritik for the chosen
 * kind, and saving passes that same table back to the service. StokTip and Depolar carry the state
 * between the two steps, so picking another kind after a load does not change the kind that is
 * saved.
 */
#include "stock/KritikStok.h"

#include "core/Dm.h"
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "shell/FormAraclari.h"
#include "shell/IslemIlerleme.h"
#include "stock/KritikStokService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvo {

TFKritikStok::TFKritikStok(QWidget* parent) : TFBaseRaporDialog(parent)
{
    setObjectName(QStringLiteral("FKritikStok"));
    setWindowTitle(QStringLiteral("Kritik Stok Tanımları"));
    resize(1000, 600);
    BtnYazdir->setText(QStringLiteral("Kaydet"));
    BtnDuzenle->hide();
    auto* root = new QVBoxLayout(cxGroupBox2);
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("CinsKod"), cxGroupBox2), 0, 0);
    cb_Cins = new QComboBox(cxGroupBox2);
    cb_Cins->setObjectName(QStringLiteral("cb_Cins"));
    g->addWidget(cb_Cins, 0, 1);
    BtnYukle = new QPushButton(QStringLiteral("Yükle"), cxGroupBox2);
    BtnYukle->setObjectName(QStringLiteral("BtnYukle"));
    g->addWidget(BtnYukle, 0, 2);
    pb = new QProgressBar(cxGroupBox2);
    pb->setObjectName(QStringLiteral("pb"));
    g->addWidget(pb, 0, 3, 1, 3);
    // Box and list of special code i share position i - 1 in chbOk and CbOk, so "Özel Kod 3" is at
    // index 2 in both. The other methods rely on this pairing.
    for (int i = 1; i <= 5; ++i) {
        auto* c = new QCheckBox(QStringLiteral("Özel Kod %1").arg(i), cxGroupBox2);
        c->setObjectName(QStringLiteral("chbOk%1").arg(i));
        auto* l = new CheckCombo(cxGroupBox2);
        l->setObjectName(QStringLiteral("CbOk%1").arg(i));
        l->setEnabled(false);
        g->addWidget(c, 1, i - 1);
        g->addWidget(l, 2, i - 1);
        chbOk << c;
        CbOk << l;
        connectGuarded(c, &QCheckBox::clicked, this, [this] { chbOk1Click(); });
    }
    root->addLayout(g);
    dbg = new GridView(cxGroupBox2, QStringLiteral("dbg"));
    dbg->setEditable(true);
    root->addWidget(dbg, 1);
    connectGuarded(cb_Cins, &QComboBox::activated, this, [this] { cb_CinsPropertiesCloseUp(); });
    connectGuarded(BtnYukle, &QPushButton::clicked, this, [this] { BtnYukleClick(); });
    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
}

void TFKritikStok::FormShow()
{
    TFBaseRaporDialog::FormShow();
    cb_Cins->clear();
    SqlQuery q = Dm->DbBaglanti.query(QStringLiteral("Select cinskod From sss_kr_cins"));
    q.exec();
    while (q.next())
        cb_Cins->addItem(q.value(0).toString().trimmed());
    cb_Cins->setCurrentIndex(cb_Cins->count() > 0 ? 0 : -1);
    cb_CinsPropertiesCloseUp();
    GridOlustur();
}

// Unchanged warehouses keep the grid and its rows. The field count matters on the first call: with
// no active warehouse both lists are empty and equal, yet the columns still have to be built.
void TFKritikStok::GridOlustur()
{
    const QStringList depolar = KritikStokService(*Dm).aktifDepolar();
    if (depolar == Depolar && mt_Kritik.fieldCount() > 0)
        return;
    Depolar = depolar;
    // The old grid lets go of the table before the table's fields are redefined below.
    dbg->setTable(nullptr);
    // a new grid: the old one's columns belong to the old warehouses
    auto* yeni = new GridView(cxGroupBox2, QStringLiteral("dbg"));
    yeni->setEditable(true);
    // The swap comes before the delete so that the new grid takes the old one's place in the
    // layout.
    cxGroupBox2->layout()->replaceWidget(dbg, yeni);
    delete dbg;
    dbg = yeni;
    KritikStokService::alanlar(mt_Kritik, Depolar);
    for (int i = 0; i < mt_Kritik.fieldCount(); ++i) {
        const MemTable::Field& f = mt_Kritik.field(i);
        GridColumn* c = dbg->addColumn(QStringLiteral("dbg") + f.name, f.name, f.name, i < 3 ? 120 : 80);
        c->setDisplayFormat(f.displayFormat);
        // The first three columns are locked; typing is possible from index 3 on.
        c->setReadOnly(i < 3);
    }
    dbg->setTable(&mt_Kritik);
    dbg->setFocus();
}

// Refills the five lists for the current kind, dropping the old entries first. FormShow calls it
// directly because activated is emitted for a user's choice, not for an index set in code. A row
// with okno 2 goes to CbOk[1]; numbers outside 1 to 5 are skipped.
void TFKritikStok::cb_CinsPropertiesCloseUp()
{
    for (CheckCombo* c : CbOk)
        c->clearEntries();
    SqlQuery q = Dm->DbBaglanti.query(
        QStringLiteral("Select Distinct deger, okno From sss_pr_ozelkod Where cinskod = :cins Order By okno, deger"));
    q.bind(QStringLiteral("cins"), cb_Cins->currentText()).exec();
    while (q.next()) {
        const int no = q.value(1).toInt();
        if (no >= 1 && no <= 5)
            CbOk[no - 1]->addEntry(q.value(0).toString(), q.value(0).toString());
    }
}

void TFKritikStok::chbOk1Click()
{
    for (int i = 0; i < chbOk.size(); ++i)
        CbOk[i]->setEnabled(chbOk[i]->isChecked());
}

void TFKritikStok::BtnYukleClick()
{
    // Must precede the load, which needs Depolar and the table's fields to match the warehouses
    // active now.
    GridOlustur();
    StokTip = cb_Cins->currentText();
    QList<QStringList> okler;
    // An unticked box gives an empty list even if its disabled drop-down still has ticks, and the
    // list keeps its place, so okler has five entries in special code order.
    for (int i = 0; i < 5; ++i)
        okler << (chbOk[i]->isChecked() ? CbOk[i]->checkedCodes() : QStringList());
    IslemIlerleme ilerleme(QStringLiteral("Kritik stok seviyeleri yükleniyor..."), this);
    dbg->setTable(nullptr);
    KritikStokService(*Dm).yukle(StokTip, okler, mt_Kritik, Depolar, [&](int k, int t) {
        // The maximum is set first because a progress bar ignores a value outside its range.
        pb->setMaximum(t);
        pb->setValue(k);
        return ilerleme(k, t);
    });
    ilerleme.kapat();
    dbg->setTable(&mt_Kritik);
}

void TFKritikStok::BtnYazdirClick()
{
    // Saving reads mt_Kritik, not the grid, so the row still being edited has to be posted first.
    dbg->postRow();
    if (!islemYap([&] { KritikStokService(*Dm).kaydet(StokTip, mt_Kritik, Depolar); }))
        return;
    Dialogs::showMessage(QStringLiteral("Kayıt Tamamlandı!"));
}

} // namespace talvo
