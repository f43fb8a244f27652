/*
 * Shows a monthly check listing of documents for a date range, a movement kind and a type, and
 * lets the user approve, print or export it. The movement kind fills the type box, and picking a
 * type runs the listing straight away. The service builds the rows in a separate table, which
 * replaces the shown one only when the run completes. Since listings differ in their fields, the
 * grid keeps a fixed set of blank columns that are bound again after each run.
 */
#include "reports/AylikKontrol.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "reports/AylikKontrolService.h"
#include "reports/FinansRaporTaban.h"
#include "shell/GridYazdir.h"
#include "shell/IslemIlerleme.h"
#include "shell/Onizleme.h"
#include "shell/Screens.h"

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

// FormShow registers the instance under this key and the destructor releases it, so both must use
// the same string.
const QString kSinif = QStringLiteral("TFAylikKontrol");
const QString kBolum = QStringLiteral("AylikKontrol");
// Upper limit on the fields a listing can show; fields past the twentieth stay in mt_Kritik
// without a column.
constexpr int kSutunSayisi = 20;

} // namespace

TFAylikKontrol::TFAylikKontrol(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FAylikKontrol"));
    setWindowTitle(QStringLiteral("Aylık Kontrol"));
    Tag = 61;
    auto* ana = new QVBoxLayout(cxGroupBox1);
    auto* ust = new QHBoxLayout;
    ana->addLayout(ust);
    const auto etiket = [&](const QString& t) { ust->addWidget(new QLabel(t, cxGroupBox1)); };
    // The mask demands digits and keeps the dots, so an untouched box reads as ".." rather than
    // empty. Whether the digits form a date is only checked in BtnGosterClick.
    const auto tarih = [&](const char* ad) {
        auto* e = new QLineEdit(cxGroupBox1);
        e->setObjectName(QLatin1String(ad));
        e->setInputMask(QStringLiteral("99.99.9999;_"));
        ust->addWidget(e);
        return e;
    };
    etiket(QStringLiteral("Baş. Tarih"));
    EdtBasTarih = tarih("EdtBasTarih");
    etiket(QStringLiteral("Bit. Tarih"));
    EdtBitTarih = tarih("EdtBitTarih");
    etiket(QStringLiteral("Hareket"));
    cbHareket = new QComboBox(cxGroupBox1);
    cbHareket->setObjectName(QStringLiteral("cbHareket"));
    cbHareket->addItems(AylikKontrolService::hareketler());
    ust->addWidget(cbHareket);
    etiket(QStringLiteral("Tip"));
    cbTip = new QComboBox(cxGroupBox1);
    cbTip->setObjectName(QStringLiteral("cbTip"));
    cbTip->addItem(QString());
    // The box starts with one blank entry, so without a minimum width it would be laid out too
    // narrow for the types added later.
    cbTip->setMinimumContentsLength(10);
    ust->addWidget(cbTip);
    cbSilinenler = new QCheckBox(QStringLiteral("Silinenler"), cxGroupBox1);
    cbSilinenler->setObjectName(QStringLiteral("cbSilinenler"));
    ust->addWidget(cbSilinenler);
    const auto dugme = [&](const char* ad, const QString& metin) {
        auto* b = new QPushButton(metin, cxGroupBox1);
        b->setObjectName(QLatin1String(ad));
        ust->addWidget(b);
        return b;
    };
    BtnGoster = dugme("BtnGoster", QString());
    BtnGoster->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    ust->addStretch();
    BtnOnayla = dugme("BtnOnayla", QStringLiteral("KONTROL ONAYLA"));
    BtnYazdir = dugme("BtnYazdir", QStringLiteral("YAZDIR"));
    BtnExcel = dugme("BtnExcel", QStringLiteral("EXCEL"));
    BtnCikis = dugme("BtnCikis", QStringLiteral("ÇIKIŞ"));

    dbgTV = new GridView(cxGroupBox1, QStringLiteral("dbg"));
    // Columns start hidden and without a field; BtnGosterClick finds them again by these names,
    // numbered from 1.
    for (int i = 1; i <= kSutunSayisi; ++i) {
        GridColumn* c = dbgTV->addColumn(QStringLiteral("dbgTVColumn%1").arg(i), QString(), QString(), 100);
        c->setReadOnly(true);
        c->setVisible(false);
    }
    ana->addWidget(dbgTV, 1);

    // activated fires only on a choice by the user, so refilling cbTip from code doesn't start a
    // listing.
    connectGuarded(cbHareket, &QComboBox::activated, this, [this] { cbHareketPropertiesCloseUp(); });
    connectGuarded(cbTip, &QComboBox::activated, this, [this] { cbTipPropertiesCloseUp(); });
    connectGuarded(BtnGoster, &QPushButton::clicked, this, [this] { BtnGosterClick(); });
    connectGuarded(BtnOnayla, &QPushButton::clicked, this, [this] { BtnOnaylaClick(); });
    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnExcel, &QPushButton::clicked, this, [this] { BtnExcelClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
    resize(1100, 560);
    izgaraDuzeni(dbgTV, kBolum);
}

TFAylikKontrol::~TFAylikKontrol()
{
    // The child grid is deleted by the base class destructor, after mt_Kritik is gone, so it must
    // let go of the table first.
    dbgTV->setTable(nullptr);
    Screens::releaseInstance(kSinif, this);
}

void TFAylikKontrol::FormShow()
{
    TFBaseForm::FormShow();
    Screens::setInstance(kSinif, this);
    izgaraDuzenleriniOku();
    // Each show puts the form's default period back, replacing dates typed earlier.
    EdtBasTarih->setText(Tarih1);
    EdtBitTarih->setText(Tarih2);
}

void TFAylikKontrol::cbHareketPropertiesCloseUp()
{
    cbTip->clear();
    // Adding to an emptied combo box selects its first entry, but nothing is listed until the user
    // picks one.
    cbTip->addItems(AylikKontrolService::tipler(cbHareket->currentText()));
}

void TFAylikKontrol::cbTipPropertiesCloseUp()
{
    // A blank type doesn't list by itself; the refresh button still runs with it.
    if (!cbTip->currentText().isEmpty())
        BtnGosterClick();
}

void TFAylikKontrol::BtnGosterClick()
{
    AylikKontrolSecimi s;
    s.hareket = cbHareket->currentText();
    s.tip = cbTip->currentText();
    s.silinenler = cbSilinenler->isChecked();
    try {
        s.bas = girilenTarih(EdtBasTarih->text());
        s.bit = girilenTarih(EdtBitTarih->text());
    } catch (const GirdiHatasi& e) {
        Dialogs::showMessage(e.message());
        return;   // the grid as it was
    }
    // The listing is built in a local table so that a cancelled run leaves mt_Kritik and the grid
    // untouched.
    MemTable yeni;
    IslemIlerleme ilerleme(QStringLiteral("Belgeler kontrol ediliyor..."), this);
    const bool tamam = AylikKontrolService(*Dm).listele(s, yeni, [&](int k, int t) { return ilerleme(k, t); });
    ilerleme.kapat();
    if (!tamam)
        return;   // cancelled: the previous listing stays
    // The grid is detached while the table's fields and the column bindings change, so it never
    // draws old columns over new data.
    dbgTV->setTable(nullptr);
    mt_Kritik.copyFrom(yeni);
    const QList<GridColumn*> sutunlar = [&] {
        QList<GridColumn*> l;
        for (int i = 1; i <= kSutunSayisi; ++i)
            l << dbgTV->columnByName(QStringLiteral("dbgTVColumn%1").arg(i));
        return l;
    }();
    // Field i goes to column i + 1. With 12 fields, columns 1 to 12 are bound and shown, while 13
    // to 20 are cleared and hidden in case an earlier listing used them.
    for (int i = 0; i < kSutunSayisi; ++i) {
        GridColumn* c = sutunlar[i];
        const bool bagli = i < mt_Kritik.fieldCount();
        c->setFieldName(bagli ? mt_Kritik.field(i).name : QString());
        c->setCaption(bagli ? mt_Kritik.field(i).name : QString());
        c->setVisible(bagli);
    }
    dbgTV->setTable(&mt_Kritik);
    dbgTV->setFocus();
}

void TFAylikKontrol::BtnOnaylaClick()
{
    // Approval is given today's date and doesn't depend on the period or type chosen on the form.
    AylikKontrolService(*Dm).onayla(QDate::currentDate());
}

void TFAylikKontrol::BtnYazdirClick()
{
    gridYazdir(*dbgTV, windowTitle(), this);
}

void TFAylikKontrol::BtnExcelClick()
{
    // Only the rows the grid currently displays are exported. The result of excelYaz goes straight
    // to the replaceable file opener.
    TFOnizleme::dosyaAcici()(AylikKontrolService::excelYaz(mt_Kritik, dbgTV->displayedRows(), Dm->VeriYolu));
}

} // namespace talvo
