/*
 * Builds the password dialog in code and hands its input to PasswordService::degistir. Showing the
 * dialog places it and translates its captions; "Tamam" runs the service through parolaKaydet, and
 * the field that comes back decides which box gets the focus. The dialog checks nothing itself, so
 * the rules for a password stay in the service.
 */
#include "shell/ParolaDegistir.h"

#include "platform/Guard.h"
#include "shell/GirisOrtak.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace talvo {

namespace {

QLineEdit* maskeli(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setEchoMode(QLineEdit::Password);
    return e;
}

} // namespace

TFrmParoladegistir::TFrmParoladegistir(QWidget* parent) : QDialog(parent, kDiyalogCercevesi)
{
    setObjectName(QStringLiteral("FrmParoladegistir"));
    setWindowTitle(QStringLiteral("Parola Degistir"));
    resize(334, 217);
    auto* outer = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("Parola Değiştir"), this);
    group->setObjectName(QStringLiteral("cxGroupBox1"));
    outer->addWidget(group);
    auto* form = new QFormLayout(group);
    // The boxes are children of the group and die with the dialog; the pointers in the class own
    // nothing.
    EdtEskiParola = maskeli(group, "EdtEskiParola");
    EdtYeniParola = maskeli(group, "EdtYeniParola");
    EdtYeniParolaTekrar = maskeli(group, "EdtYeniParolaTekrar");
    cbGuvenlik = new QComboBox(group);
    cbGuvenlik->setObjectName(QStringLiteral("cbGuvenlik"));
    // Items stay in the order of sorular(), since the bare index is what goes to the service as
    // gsoru. Sorting or filtering them here would record a different question.
    cbGuvenlik->addItems(PasswordService::sorular());
    EdtGuvenlik = maskeli(group, "EdtGuvenlik");
    form->addRow(new QLabel(QStringLiteral("Mevcut Parolanız"), group), EdtEskiParola);
    form->addRow(new QLabel(QStringLiteral("Yeni Parolanız"), group), EdtYeniParola);
    form->addRow(new QLabel(QStringLiteral("Yeni Parolanız Tekrar"), group), EdtYeniParolaTekrar);
    form->addRow(new QLabel(QStringLiteral("Güvenlik Sorusu"), group), cbGuvenlik);
    form->addRow(new QLabel(QStringLiteral("Güvenlik Cevabı"), group), EdtGuvenlik);
    auto* buttons = new QHBoxLayout;
    cxButton1 = new QPushButton(QStringLiteral("Tamam"), group);
    cxButton1->setObjectName(QStringLiteral("cxButton1"));
    cxButton2 = new QPushButton(QStringLiteral("Vazgeç"), group);
    cxButton2->setObjectName(QStringLiteral("cxButton2"));
    buttons->addStretch();
    buttons->addWidget(cxButton1);
    buttons->addWidget(cxButton2);
    form->addRow(buttons);

    connectGuarded(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(); });
    connectGuarded(cxButton2, &QPushButton::clicked, this, [this] { cxButton2Click(); });
}

void TFrmParoladegistir::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A spontaneous show event comes from the window system, for instance when a minimised window
    // is restored. Skipping it keeps the dialog where the user moved it.
    if (!e->spontaneous())
        guarded([this] { FormShow(); });
}

void TFrmParoladegistir::FormShow()
{
    ekranOrtasina(this);
    // DilCevir overwrites oDil with the result of captionsCevir, so it is set back here and each
    // FormShow hands over "TR", whatever an earlier one left.
    oDil = QStringLiteral("TR");
    DilCevir();
    if (Dm)
        monitoreTasi(this, Dm->glbMonitorForm);
}

void TFrmParoladegistir::DilCevir()
{
    oDil = captionsCevir(this, oDil);
}

void TFrmParoladegistir::cxButton1Click()
{
    const QString user = Dm ? Dm->glbKullaniciAdi : QString();
    using A = PasswordService::Alan;
    const A alan = parolaKaydet(this, [&] {
        return PasswordService(*Dm).degistir(user, EdtEskiParola->text(), EdtYeniParola->text(),
                                             EdtYeniParolaTekrar->text(), cbGuvenlik->currentIndex(),
                                             EdtGuvenlik->text());
    });
    // Only the three password fields have a box here; any other value, Yok included, gives nullptr
    // and the focus stays. Two new passwords that differ, for example, come back as
    // YeniParolaTekrar and put the cursor in the third box.
    QWidget* const kutu = alan == A::EskiParola         ? static_cast<QWidget*>(EdtEskiParola)
                          : alan == A::YeniParola       ? EdtYeniParola
                          : alan == A::YeniParolaTekrar ? EdtYeniParolaTekrar
                                                        : nullptr;
    if (kutu)
        kutu->setFocus();
}

void TFrmParoladegistir::cxButton2Click()
{
    reject();
}

} // namespace talvo
