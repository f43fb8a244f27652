/*
 * A small dialog that edits the barcode type, country code and company code. It reuses the report
 * dialog's buttons: the print button becomes the confirm button and the edit button is hidden.
 * FormShow loads the stored values, and confirming checks them, saves them and closes the dialog.
 */
#include "products/BarkodAyarlari.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "products/BarkodAyarlariService.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>

namespace talvo {

TFBarkodAyarlari::TFBarkodAyarlari(QWidget* parent) : TFBaseRaporDialog(parent)
{
    setObjectName(QStringLiteral("FBarkodAyarlari"));
    setWindowTitle(QStringLiteral("Barkod Ayarları"));
    BtnYazdir->setText(QStringLiteral("TAMAM"));
    BtnDuzenle->hide();
    auto* form = new QFormLayout(cxGroupBox2);
    cb_barkodtipi = new QComboBox(cxGroupBox2);
    cb_barkodtipi->setObjectName(QStringLiteral("cb_barkodtipi"));
    cb_barkodtipi->addItems({QStringLiteral("EAN13"), QStringLiteral("CODE128")});
    ed_counrtycode = new QLineEdit(cxGroupBox2);
    ed_counrtycode->setObjectName(QStringLiteral("ed_counrtycode"));
    ed_company_code = new QLineEdit(cxGroupBox2);
    ed_company_code->setObjectName(QStringLiteral("ed_company_code"));
    form->addRow(QStringLiteral("Barkod Tipi"), cb_barkodtipi);
    form->addRow(QStringLiteral("Ülke Kodu"), ed_counrtycode);
    form->addRow(QStringLiteral("Firma Kodu"), ed_company_code);
    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnYazdirClick(); }, QStringLiteral("İşlem başarısız."));
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { reject(); });
}

void TFBarkodAyarlari::FormShow()
{
    TFBaseRaporDialog::FormShow();
    guarded([this] {
        const BarkodAyarlari a = BarkodAyarlariService(*Dm).oku();
        // A stored type that is not in the list gives index -1, which leaves the box without a
        // selection and its text empty for the check on confirming.
        cb_barkodtipi->setCurrentIndex(cb_barkodtipi->findText(a.tip));
        ed_counrtycode->setText(a.ulkeKodu);
        ed_company_code->setText(a.firmaKodu);
    });
}

void TFBarkodAyarlari::BtnYazdirClick()
{
    const BarkodAyarlari a{cb_barkodtipi->currentText(), ed_counrtycode->text(), ed_company_code->text()};
    const QString hata = BarkodAyarlariService::kontrol(a);
    if (!hata.isEmpty()) {
        Dialogs::showMessage(hata);
        // The field to focus is told by the empty type or by the start of the message, so
        // rewording the country message in kontrol would send the focus to the company code.
        QWidget* alan = a.tip.isEmpty() ? static_cast<QWidget*>(cb_barkodtipi)
                        : hata.startsWith(QStringLiteral("Ülke")) ? ed_counrtycode
                                                                   : ed_company_code;
        alan->setFocus();
        return;
    }
    // If saving throws, accept is not reached and the dialog stays open with the typed values.
    BarkodAyarlariService(*Dm).kaydet(a);
    accept();
}

} // namespace talvo
