/*
 * Builds the reminder form inside the group box of the base form and passes its input to
 * PasswordService::hatirlat. The opener must set pUser before "Tamam" is used, because the form
 * has no box for the name. A refused question or answer resets its own box for another try; other
 * results leave the input untouched.
 */
#include "shell/ParolaHatirlatma.h"

#include "platform/Guard.h"
#include "shell/GirisOrtak.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace talvo {

TFParolaHatirlatma::TFParolaHatirlatma(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FParolaHatirlatma"));
    setWindowTitle(QStringLiteral("Parola Hatırlatma Ekranı"));
    // This replaces the flags the base constructor left. setWindowFlags also hides a widget
    // already on screen, so it belongs here, before the first show.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    resize(360, 200);
    auto* form = new QFormLayout(cxGroupBox1);
    cbGuvenlik = new QComboBox(cxGroupBox1);
    cbGuvenlik->setObjectName(QStringLiteral("cbGuvenlik"));
    // The index in this list is compared with the recorded gsoru, so the order must stay that of
    // sorular().
    cbGuvenlik->addItems(PasswordService::sorular());
    const auto maskeli = [this](const char* name) {
        auto* e = new QLineEdit(cxGroupBox1);
        e->setObjectName(QString::fromLatin1(name));
        e->setEchoMode(QLineEdit::Password);
        return e;
    };
    EdtGuvenlik = maskeli("EdtGuvenlik");
    EdtYeniParola = maskeli("EdtYeniParola");
    EdtYeniParolaTekrar = maskeli("EdtYeniParolaTekrar");
    form->addRow(new QLabel(QStringLiteral("Güvenlik Sorusu"), cxGroupBox1), cbGuvenlik);
    form->addRow(new QLabel(QStringLiteral("Güvenlik Cevabı"), cxGroupBox1), EdtGuvenlik);
    form->addRow(new QLabel(QStringLiteral("Yeni Parolanız"), cxGroupBox1), EdtYeniParola);
    form->addRow(new QLabel(QStringLiteral("Yeni Parolanız Tekrar"), cxGroupBox1), EdtYeniParolaTekrar);
    auto* buttons = new QHBoxLayout;
    BtnTamam = new QPushButton(QStringLiteral("Tamam"), cxGroupBox1);
    BtnTamam->setObjectName(QStringLiteral("BtnTamam"));
    // Auto-default buttons of a dialog react to Enter in its line edits. With that off on both
    // buttons, Enter in the answer box reaches BtnTamamClick once, by the returnPressed connection
    // below.
    BtnTamam->setAutoDefault(false);
    BtnVazgec = new QPushButton(QStringLiteral("Vazgeç"), cxGroupBox1);
    BtnVazgec->setObjectName(QStringLiteral("BtnVazgec"));
    BtnVazgec->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(BtnTamam);
    buttons->addWidget(BtnVazgec);
    form->addRow(buttons);

    connectGuarded(BtnTamam, &QPushButton::clicked, this, [this] { BtnTamamClick(); });
    connectGuarded(BtnVazgec, &QPushButton::clicked, this, [this] { BtnVazgecClick(); });
    // Enter in the answer box is "Tamam"
    connectGuarded(EdtGuvenlik, &QLineEdit::returnPressed, this, [this] { BtnTamamClick(); });
}

void TFParolaHatirlatma::DilCevir()
{
    oDil = captionsCevir(this, oDil);
}

void TFParolaHatirlatma::BtnTamamClick()
{
    using A = PasswordService::Alan;
    const A alan = parolaKaydet(this, [&] {
        return PasswordService(*Dm).hatirlat(pUser, cbGuvenlik->currentIndex(), EdtGuvenlik->text(),
                                             EdtYeniParola->text(), EdtYeniParolaTekrar->text());
    });
    // A wrong question goes back to the blank entry 0, and the typed answer is kept. A wrong
    // answer is cleared, as its masked text cannot be read and corrected.
    if (alan == A::Guvenlik) {
        cbGuvenlik->setCurrentIndex(0);
        cbGuvenlik->setFocus();
    } else if (alan == A::GuvenlikCevap) {
        EdtGuvenlik->clear();
        EdtGuvenlik->setFocus();
    }
}

void TFParolaHatirlatma::BtnVazgecClick()
{
    reject();
}

} // namespace talvo
