/*
 * Builds and runs the terminal settings dialog. The constructor creates the fields, and each show
 * refills them from the user's ini file and the data module. OK gathers them into one
 * SistemAyarlari and passes it to the service three times: for the file, the data module and the
 * server connection. Without a data module the show stops after the printer list, and OK does
 * nothing.
 */
#include "store_terminal/YaziciSecimi.h"

#include "platform/Guard.h"
#include "store_terminal/Dm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kaspo {

namespace {

// Only "1" ticks a box on loading, so an absent key shows as unticked and OK then stores it as
// "0".
QString isaret(const QCheckBox* c)
{
    return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

TFYaziciSecimi::TFYaziciSecimi(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FYaziciSecimi"));
    setWindowTitle(QStringLiteral("Yazıcı Seçimi"));
    resize(420, 260);
    auto* dis = new QVBoxLayout(cxGroupBox1);
    auto* form = new QFormLayout;
    dis->addLayout(form);
    // Takes the pointer by reference so that the member itself is set; by value it would stay
    // null.
    const auto alan = [this](QLineEdit*& e, const char* ad) {
        e = new QLineEdit(cxGroupBox1);
        e->setObjectName(QLatin1String(ad));
    };
    cbYazicilar = new QComboBox(cxGroupBox1);
    cbYazicilar->setObjectName(QStringLiteral("cbYazicilar"));
    // a printer of another machine or one not installed yet is typed
    cbYazicilar->setEditable(true);
    // Otherwise Enter on a typed name would add it to the list of installed printers.
    cbYazicilar->setInsertPolicy(QComboBox::NoInsert);
    alan(EdtDosyaYolu, "EdtDosyaYolu");
    alan(EdtYazdirmaAdedi, "EdtYazdirmaAdedi");
    alan(EdtSunucu, "EdtSunucu");
    chbDataSnap = new QCheckBox(QStringLiteral("Data Snap"), cxGroupBox1);
    chbDataSnap->setObjectName(QStringLiteral("chbDataSnap"));
    chbYeniSatis = new QCheckBox(QStringLiteral("Yeni Satış"), cxGroupBox1);
    chbYeniSatis->setObjectName(QStringLiteral("chbYeniSatis"));
    form->addRow(QStringLiteral("Yazıcı : "), cbYazicilar);
    form->addRow(QStringLiteral("Dosya Yolu : "), EdtDosyaYolu);
    form->addRow(QStringLiteral("Yazdırma Adedi : "), EdtYazdirmaAdedi);
    form->addRow(chbDataSnap, EdtSunucu);
    form->addRow(QString(), chbYeniSatis);
    dis->addStretch(1);

    auto* butonlar = new QHBoxLayout;
    BtnOk = new QPushButton(QStringLiteral("OK"), cxGroupBox1);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnCikis = new QPushButton(QStringLiteral("ÇIKIŞ"), cxGroupBox1);
    BtnCikis->setObjectName(QStringLiteral("BtnCikis"));
    // With auto-default on, Enter while this button has the focus would press it instead of OK.
    BtnCikis->setAutoDefault(false);
    butonlar->addStretch(1);
    butonlar->addWidget(BtnOk);
    butonlar->addWidget(BtnCikis);
    dis->addLayout(butonlar);
    // Enter anywhere is OK
    BtnOk->setDefault(true);

    talvo::connectGuarded(BtnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
    talvo::connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { BtnCikisClick(); });
}

void TFYaziciSecimi::FormShow()
{
    TFBaseForm::FormShow();
    // A second show would otherwise list every printer twice.
    cbYazicilar->clear();
    cbYazicilar->addItems(YaziciSecimiService::yazicilar());
    if (!Dm)
        return;
    const SistemAyarlari a = YaziciSecimiService(*Dm).oku();
    cbYazicilar->setCurrentText(a.YaziciSecim);
    EdtDosyaYolu->setText(a.DosyaYolu);
    EdtYazdirmaAdedi->setText(a.YazdirmaAdedi);
    chbDataSnap->setChecked(a.DataSnap == QLatin1String("1"));
    EdtSunucu->setText(a.DataSnapSunucu);
    // Showing the screen already normalises this field: an empty stored value becomes "0" in the
    // data module, even when the user leaves with ÇIKIŞ.
    Dm->glbDataSnap = isaret(chbDataSnap);
    // the host in use, which the menu loaded
    EdtSunucu->setText(Dm->glbDataSnapSunucu);
    chbYeniSatis->setChecked(a.YeniSatis == QLatin1String("1"));
    setWindowState(windowState() | Qt::WindowMaximized);
    cbYazicilar->setFocus();
}

SistemAyarlari TFYaziciSecimi::ayarlar() const
{
    // Filled by position in the order SistemAyarlari declares its fields. All six are QString, so
    // a swapped pair would compile and store values under the wrong keys.
    return {cbYazicilar->currentText(), EdtDosyaYolu->text(), EdtYazdirmaAdedi->text(),
            isaret(chbDataSnap),        EdtSunucu->text(),    isaret(chbYeniSatis)};
}

void TFYaziciSecimi::BtnOkClick()
{
    if (!Dm)
        return;
    const YaziciSecimiService servis(*Dm);
    const SistemAyarlari a = ayarlar();
    servis.yaz(a);
    servis.dataModuleAktar(a);
    // The result is not used: the dialog closes whether or not the server answered.
    servis.sunucuyaBaglan(a);
    accept();
}

void TFYaziciSecimi::BtnCikisClick()
{
    reject();
}

} // namespace kaspo
