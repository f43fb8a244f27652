/*
 * Gathers the store, date and currency choices, has FinansAnalizService compute the figures and
 * shows them in a grid, a missing-rate label and a bar chart. FormShow() restores the saved
 * settings, fills the store list and starts the first run; later runs go through BtnGosterClick()
 * too. The grid and the chart both read `mt`, so it is replaced only while the grid is detached,
 * and the chart is redrawn after that.
 */
#include "reports/FinansAnaliz.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "reports/CubukGrafik.h"
#include "reports/FinansAnalizService.h"
#include "reports/FinansRaporTaban.h"
#include "reports/FinansRaporu.h"
#include "shell/Screens.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace talvo {

namespace {

const QString kSinif = QStringLiteral("TFFinansAnaliz");
const QString kBolum = QStringLiteral("FinansAnaliz");
// The chosen position, not the name, is saved and restored (2 is EUR), so reordering the list
// would change what a saved setting means.
const QStringList kParaBirimleri{QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP")};

} // namespace

TFFinansAnaliz::TFFinansAnaliz(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FFinansAnaliz"));
    setWindowTitle(QStringLiteral("Finans Analiz"));
    Tag = 175700;
    // Gives the table its fields before the grid is bound to it further down, so the columns have
    // something to refer to before the first run.
    FinansAnalizService::alanlar(mt);
    auto* ana = new QVBoxLayout(cxGroupBox1);
    auto* ust = new QHBoxLayout;
    ana->addLayout(ust);
    ust->addWidget(new QLabel(QStringLiteral("MagazaKod"), cxGroupBox1));
    chbMagazaKod = new QComboBox(cxGroupBox1);
    chbMagazaKod->setObjectName(QStringLiteral("chbMagazaKod"));
    chbMagazaKod->addItem(QString());
    ust->addWidget(chbMagazaKod);
    chbTarih = new QCheckBox(QStringLiteral("Tarih"), cxGroupBox1);
    chbTarih->setObjectName(QStringLiteral("chbTarih"));
    ust->addWidget(chbTarih);
    // Looping over the addresses of the two members lets one body create both and pick the object
    // name by comparing addresses. They start disabled to match the unticked box.
    for (QLineEdit** e : {&EdtTarih1, &EdtTarih2}) {
        *e = new QLineEdit(cxGroupBox1);
        (*e)->setObjectName(e == &EdtTarih1 ? QStringLiteral("EdtTarih1") : QStringLiteral("EdtTarih2"));
        (*e)->setInputMask(QStringLiteral("99.99.9999;_"));
        (*e)->setEnabled(false);
        ust->addWidget(*e);
    }
    ust->addWidget(new QLabel(QStringLiteral("Döküm PB"), cxGroupBox1));
    cb_DokumPB = new QComboBox(cxGroupBox1);
    cb_DokumPB->setObjectName(QStringLiteral("cb_DokumPB"));
    cb_DokumPB->addItems(kParaBirimleri);
    ust->addWidget(cb_DokumPB);
    BtnGoster = new QPushButton(cxGroupBox1);
    BtnGoster->setObjectName(QStringLiteral("BtnGoster"));
    BtnGoster->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    ust->addWidget(BtnGoster);
    ust->addStretch();

    dbgTV = new GridView(cxGroupBox1, QStringLiteral("dbg"));
    dbgTV->addColumn(QStringLiteral("dbgTVMagaza"), QStringLiteral("Magaza"), QStringLiteral("Magaza"), 108);
    for (const char* f : {"Miktar", "Ciro", "Iade", "NetCiro", "Nakit", "KK", "Cek", "Havale", "Tahsilat"})
        dbgTV->addColumn(QStringLiteral("dbgTV") + QLatin1String(f), QLatin1String(f), QLatin1String(f), 100);
    for (GridColumn* c : dbgTV->columns())
        c->setReadOnly(true);
    dbgTV->setTable(&mt);
    ana->addWidget(dbgTV, 1);
    cht1 = new QChartView(cxGroupBox1);
    cht1->setObjectName(QStringLiteral("cht1"));
    cht1->chart()->setBackgroundBrush(QColor(255, 251, 240));   // cream
    ana->addWidget(cht1, 1);
    lbKurEksik = new QLabel(cxGroupBox1);
    lbKurEksik->setObjectName(QStringLiteral("lbKurEksik"));
    ana->addWidget(lbKurEksik);

    connectGuarded(chbTarih, &QCheckBox::toggled, this, [this] { chbTarihClick(); });
    // The activated signal comes from the user's choice only, so restoring the saved currency in
    // FormShow() does not start a run of its own.
    connectGuarded(cb_DokumPB, &QComboBox::activated, this, [this] { BtnGosterClick(); });
    connectGuarded(BtnGoster, &QPushButton::clicked, this, [this] { BtnGosterClick(); });
    resize(1000, 640);
}

TFFinansAnaliz::~TFFinansAnaliz()
{
    // `mt` is destroyed before the base class deletes the child widgets, so the grid must let go
    // of it here.
    dbgTV->setTable(nullptr);
    Screens::releaseInstance(kSinif, this);
}

void TFFinansAnaliz::FormShow()
{
    TFBaseForm::FormShow();
    Screens::setInstance(kSinif, this);
    if (!Dm)
        return;
    Dm->LoadGrid(QString(), kBolum, this, dbgTV);
    // Must come before the closing BtnGosterClick() call, which reads the currency from this box.
    cb_DokumPB->setCurrentIndex(dokumPbOku(kBolum, 0, kParaBirimleri.size()));
    // Emptied first so that showing the form again does not list the stores twice. The blank first
    // item stands for all the stores on the list.
    chbMagazaKod->clear();
    chbMagazaKod->addItem(QString());
    chbMagazaKod->addItems(FinansAnalizService(*Dm).magazalar(Dm->glbKullaniciAdi));
    chbMagazaKod->setCurrentIndex(0);
    BtnGosterClick();
}

void TFFinansAnaliz::FormClose()
{
    TFBaseForm::FormClose();
    if (!Dm)
        return;
    guarded([this] { Dm->SaveGrid(QString(), kBolum, dbgTV); });
    guarded([this] { dokumPbYaz(kBolum, cb_DokumPB->currentIndex()); });
}

void TFFinansAnaliz::chbTarihClick()
{
    EdtTarih1->setEnabled(chbTarih->isChecked());
    EdtTarih2->setEnabled(chbTarih->isChecked());
}

void TFFinansAnaliz::BtnGosterClick()
{
    FinansAnalizSecimi s;
    s.dokumPB = cb_DokumPB->currentText();
    // When no dates are chosen the service counts collections from 1 January of this day's year.
    s.bugun = TDm::GetSqlDate();
    s.tarihVar = chbTarih->isChecked();
    if (s.tarihVar) {
        try {
            s.ilk = girilenTarih(EdtTarih1->text());
            s.son = girilenTarih(EdtTarih2->text());
        } catch (const GirdiHatasi& e) {
            Dialogs::showMessage(e.message());
            return;   // the grid and the chart as they were
        }
    }
    // With the blank item chosen, all the stores are sent, starting at 1 to skip that item. A user
    // with no stores sends an empty list and gets an empty grid.
    if (chbMagazaKod->currentText().isEmpty())
        for (int i = 1; i < chbMagazaKod->count(); ++i)
            s.magazalar << chbMagazaKod->itemText(i);
    else
        s.magazalar << chbMagazaKod->currentText();
    // The run fills a separate table, so if it throws, the rows on screen stay as they were.
    MemTable yeni;
    KurEksigi eksik;
    FinansAnalizService(*Dm).topla(s, yeni, eksik);
    // The grid is unbound while its rows are replaced, then bound again to the new ones.
    dbgTV->setTable(nullptr);
    mt.copyFrom(yeni);
    dbgTV->setTable(&mt);
    kurEksigi = eksik;
    lbKurEksik->setText(kurEksigi.metin());
    grafik();
}

QBarSeries* TFFinansAnaliz::seriler() const
{
    return cubukSerileri(cht1);
}

// The service puts the warehouse code in Magaza and the store code in Kod, so store 01 with
// warehouse D1 is labelled "D1(01)". A figure left empty for want of a rate has a bar of height 0
// here; only lbKurEksik tells it from a real zero.
void TFFinansAnaliz::grafik()
{
    QStringList etiketler;
    for (int r = 0; r < mt.rowCount(); ++r)
        etiketler << QStringLiteral("%1(%2)").arg(mt.value(r, QStringLiteral("Magaza")).toString(),
                                                  mt.value(r, QStringLiteral("Kod")).toString());
    cubukGrafikCiz(cht1, mt,
                   {{"Miktar", "Miktar", Qt::red}, {"Net Ciro", "NetCiro", Qt::blue}, {"Nakit", "Nakit", Qt::magenta},
                    {"KK", "KK", Qt::green}, {"Çek", "Cek", Qt::yellow}, {"Havale", "Havale", Qt::gray}},
                   etiketler);
}

} // namespace talvo
