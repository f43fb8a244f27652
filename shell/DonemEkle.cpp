/*
 * Builds a small dialog that takes a company and a period number and hands both to PeriodService.
 * Showing the form fills the company list, selects the preset company and proposes the current
 * year, so Firma has to be set before that. The button then adds the period and accepts the
 * dialog.
 */
#include "shell/DonemEkle.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "shell/GirisOrtak.h"
#include "shell/LoginService.h"
#include "shell/PeriodService.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace talvo {

TFDonemEkle::TFDonemEkle(QWidget* parent, LoginService* login) : TFBaseForm(parent), m_login(login)
{
    donemDiyalogu(this, "FDonemEkle", QStringLiteral("DÖNEM EKLE"), {262, 143});
    auto* grid = new QGridLayout(cxGroupBox1);
    cbFirma = new QComboBox(cxGroupBox1);
    cbFirma->setObjectName(QStringLiteral("cbFirma"));
    // Typed text is allowed so that an unlisted company can be entered; NoInsert keeps Enter from
    // adding it to the list.
    cbFirma->setEditable(true);
    cbFirma->setInsertPolicy(QComboBox::NoInsert);
    EdtDonem = new QSpinBox(cxGroupBox1);
    EdtDonem->setObjectName(QStringLiteral("EdtDonem"));
    EdtDonem->setRange(1, 9999);
    EdtDonem->setGroupSeparatorShown(false);
    BtnTamam = new QPushButton(QStringLiteral("TAMAM"), cxGroupBox1);
    BtnTamam->setObjectName(QStringLiteral("BtnTamam"));
    BtnTamam->setAutoDefault(false);
    grid->addWidget(new QLabel(QStringLiteral("FİRMA"), cxGroupBox1), 0, 0);
    grid->addWidget(cbFirma, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("DÖNEM"), cxGroupBox1), 1, 0);
    grid->addWidget(EdtDonem, 1, 1);
    grid->addWidget(BtnTamam, 2, 1, Qt::AlignRight);

    connectGuarded(BtnTamam, &QPushButton::clicked, this, [this] { BtnTamamClick(); });
}

void TFDonemEkle::DilCevir()
{
    oDil = captionsCevir(this, oDil);
}

void TFDonemEkle::FormShow()
{
    TFBaseForm::FormShow();
    guarded([this] {
        cbFirma->clear();
        cbFirma->addItems(PeriodService(LoginService::withCompanies(m_login)).firmalar());
        // findText gives -1 for a company that is not listed, which leaves nothing selected.
        cbFirma->setCurrentIndex(cbFirma->findText(Firma, Qt::MatchExactly));
        EdtDonem->setValue(TDm::GetSqlDate().year());
        Yol();
    });
}

void TFDonemEkle::Yol()
{
    DbYolu = PeriodService(LoginService::withCompanies(m_login)).klasor();
}

void TFDonemEkle::BtnTamamClick()
{
    PeriodService s(LoginService::withCompanies(m_login));
    // The text is read instead of the selected index, because the company may have been typed. On
    // Mevcut the dialog stays open for another entry.
    if (s.ekle(cbFirma->currentText(), EdtDonem->value()) == PeriodService::Sonuc::Mevcut) {
        Dialogs::showMessage(QStringLiteral("Bu dönem zaten mevcut"));
        return;
    }
    accept();
}

} // namespace talvo
