/*
 * Edits the birth date, marriage and address of one person, found by Tip and Unvan within the
 * account. FormShow loads the row through CrmService::kisiOku and remembers in AutoEdit whether
 * there was one; BtnKaydetClick hands that flag back to kisiKaydet, which updates or inserts
 * accordingly. Kebir, KartNo, Tip and Unvan must therefore be set before FormShow and stay
 * unchanged until the save.
 */
#include "accounts/CrmFirmaSahib.h"

#include "accounts/CrmService.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/Guard.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace talvo {

namespace {

QLineEdit* tarihAlani(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setInputMask(QStringLiteral("99.99.9999;_"));
    return e;
}

// A date field: the date it holds, or nothing when it is left blank; other text throws.
QDate tarihOku(const QLineEdit* e)
{
    // With the input mask an untouched field still holds its dots, so text() is not empty. Dots
    // and blanks are stripped from a copy for the test only; ".." becomes "" and gives a null
    // date, while "01.02.1990" goes to strToDate as typed.
    QString s = e->text();
    if (s.remove(u'.').remove(u'_').trimmed().isEmpty())
        return {};
    return fmt::strToDate(e->text());
}

} // namespace

TFCrmCariFirmaSahib::TFCrmCariFirmaSahib(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FCrmCariFirmaSahib"));
    setWindowTitle(QStringLiteral("Detay Bilgileri"));
    auto* lay = new QVBoxLayout(cxGroupBox1);
    auto* form = new QFormLayout;
    EdtDogumTarih = tarihAlani(cxGroupBox1, "EdtDogumTarih");
    form->addRow(QStringLiteral("Doğum Tarihi"), EdtDogumTarih);
    CbEvlilikDurum = new QCheckBox(cxGroupBox1);
    CbEvlilikDurum->setObjectName(QStringLiteral("CbEvlilikDurum"));
    form->addRow(QStringLiteral("Evlilik Durumu"), CbEvlilikDurum);
    EdtEvlilikTarih = tarihAlani(cxGroupBox1, "EdtEvlilikTarih");
    form->addRow(QStringLiteral("Evlilik Tarihi"), EdtEvlilikTarih);
    EdtAdres = new QPlainTextEdit(cxGroupBox1);
    EdtAdres->setObjectName(QStringLiteral("EdtAdres"));
    form->addRow(QStringLiteral("Adres"), EdtAdres);
    lay->addLayout(form);
    auto* bar = new QHBoxLayout;
    BtnKaydet = new QPushButton(QStringLiteral("Kaydet"), cxGroupBox1);
    BtnKaydet->setObjectName(QStringLiteral("BtnKaydet"));
    BtnCikis = new QPushButton(QStringLiteral("Çıkış"), cxGroupBox1);
    BtnCikis->setObjectName(QStringLiteral("BtnCikis"));
    bar->addStretch(1);
    bar->addWidget(BtnKaydet);
    bar->addWidget(BtnCikis);
    lay->addLayout(bar);
    connectGuarded(CbEvlilikDurum, &QCheckBox::toggled, this, [this] { evlilikKurali(); });
    connectGuarded(BtnKaydet, &QPushButton::clicked, this, [this] { BtnKaydetClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
}

void TFCrmCariFirmaSahib::FormShow()
{
    TFBaseForm::FormShow();
    const std::optional<CrmKisi> k = CrmService(*Dm, Kebir, KartNo).kisiOku(Tip, Unvan);
    AutoEdit = k.has_value();
    if (k) {
        EdtDogumTarih->setText(k->dogumTarih.isValid() ? fmt::dateToStr(k->dogumTarih) : QString());
        CbEvlilikDurum->setChecked(k->evli);
        // A stored wedding date is shown only for a married person; otherwise evlilikKurali fills
        // the field.
        if (k->evli && k->evlilikTarih.isValid())
            EdtEvlilikTarih->setText(fmt::dateToStr(k->evlilikTarih));
        EdtAdres->setPlainText(k->adres);
    }
    // Called directly because toggled fires only when the tick changes: for an unmarried person,
    // or one without a row, the box may already be clear and no signal would come.
    evlilikKurali();
}

void TFCrmCariFirmaSahib::evlilikKurali()
{
    const bool evli = CbEvlilikDurum->isChecked();
    EdtEvlilikTarih->setEnabled(evli);
    // Clearing the tick overwrites the date, so ticking it again does not bring the old one back.
    // The save writes this date too, with the marriage flag at 0.
    if (!evli)
        EdtEvlilikTarih->setText(fmt::dateToStr(TDm::GetSqlDate()));
}

void TFCrmCariFirmaSahib::BtnKaydetClick()
{
    // The connection is renewed before the fields are read. An Error from the date fields or from
    // the save is shown and leaves the form open with its input; only a completed save reaches
    // close().
    Dm->ReConn_to_DB();
    try {
        CrmKisi k;
        k.dogumTarih = tarihOku(EdtDogumTarih);
        k.evli = CbEvlilikDurum->isChecked();
        k.evlilikTarih = tarihOku(EdtEvlilikTarih);
        k.adres = EdtAdres->toPlainText();
        CrmService(*Dm, Kebir, KartNo).kisiKaydet(Tip, Unvan, k, AutoEdit);
    } catch (const Abort&) {
        throw;
    } catch (const Error& e) {
        Dialogs::showError(QStringLiteral("İşlem başarısız."), e);
        return;
    }
    close();
}

} // namespace talvo
