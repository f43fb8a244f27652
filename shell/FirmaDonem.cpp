/*
 * Window that lists the company periods in a grid and opens the dialog that adds one. Yenile
 * copies the list from PeriodService into mtFirma, the table behind the grid; it runs when the
 * form is shown and again after each add dialog. Both places get their service from
 * LoginService::withCompanies, since m_login may be null.
 */
#include "shell/FirmaDonem.h"

#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "shell/DonemEkle.h"
#include "shell/GirisOrtak.h"
#include "shell/LoginService.h"
#include "shell/PeriodService.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvo {

TFFirmaDonem::TFFirmaDonem(QWidget* parent, LoginService* login) : TFBaseForm(parent), m_login(login)
{
    donemDiyalogu(this, "FFirmaDonem", QStringLiteral("FİRMA / DÖNEM"), {461, 403});
    auto* layout = new QVBoxLayout(cxGroupBox1);
    mtFirma = new MemTable(this);
    mtFirma->setObjectName(QStringLiteral("mtFirma"));
    // Yenile appends its values as a plain list without names, so the order of these fields must
    // match the order there.
    mtFirma->addField(QStringLiteral("FIRMA"));
    mtFirma->addField(QStringLiteral("DONEM"));
    mtFirma->addField(QStringLiteral("VERITABANI"));
    dbgFirma = new GridView(cxGroupBox1, QStringLiteral("dbgFirma"));
    dbgFirma->addColumn(QStringLiteral("dbgFirmaFIRMA"), QStringLiteral("FIRMA"), QStringLiteral("FIRMA"), 160);
    dbgFirma->addColumn(QStringLiteral("dbgFirmaDONEM"), QStringLiteral("DONEM"), QStringLiteral("DONEM"), 70);
    dbgFirma->addColumn(QStringLiteral("dbgFirmaVERITABANI"), QStringLiteral("VERITABANI"),
                        QStringLiteral("VERITABANI"), 200);
    dbgFirma->setTable(mtFirma);
    layout->addWidget(dbgFirma);
    auto* buttons = new QHBoxLayout;
    BtnKaydet = new QPushButton(QStringLiteral("DONEM EKLE"), cxGroupBox1);
    BtnKaydet->setObjectName(QStringLiteral("BtnKaydet"));
    BtnKaydet->setAutoDefault(false);
    BtnCikis = new QPushButton(QStringLiteral("ÇIKIŞ"), cxGroupBox1);
    BtnCikis->setObjectName(QStringLiteral("BtnCikis"));
    BtnCikis->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(BtnKaydet);
    buttons->addWidget(BtnCikis);
    layout->addLayout(buttons);

    connectGuarded(BtnKaydet, &QPushButton::clicked, this, [this] { BtnKaydetClick(); });
    connectGuarded(dbgFirma, &GridView::rowDoubleClicked, this, [this] { BtnKaydetClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { BtnCikisClick(); });
}

void TFFirmaDonem::DilCevir()
{
    oDil = captionsCevir(this, oDil);
}

void TFFirmaDonem::FormShow()
{
    TFBaseForm::FormShow();
    guarded([this] { Yenile(); });
}

void TFFirmaDonem::Yenile()
{
    // The whole list is read before mtFirma is cleared, so an exception while reading leaves the
    // rows shown so far in place.
    const QList<PeriodService::Donem> rows = PeriodService(LoginService::withCompanies(m_login)).liste();
    mtFirma->beginUpdate();
    mtFirma->clear();
    for (const PeriodService::Donem& d : rows)
        mtFirma->appendRow(QVariantList{d.firma, d.donem, d.veritabani});
    mtFirma->endUpdate();
}

void TFFirmaDonem::BtnKaydetClick()
{
    LoginService& s = LoginService::withCompanies(m_login);
    // Negative when the grid has no current row; the add dialog then starts with an empty Firma
    // instead of the selected company.
    const int row = dbgFirma->currentRow();
    // QPointer turns null if the dialog is destroyed while exec runs, for example together with
    // its parent. The delete below then does nothing instead of freeing it twice.
    QPointer<TFDonemEkle> f = new TFDonemEkle(this, &s);
    f->Firma = row >= 0 ? mtFirma->value(row, QStringLiteral("FIRMA")).toString() : QString();
    f->exec();
    delete f.data();
    // Reloads whatever exec returned, so the list is current even if the dialog was cancelled.
    Yenile();
}

void TFFirmaDonem::BtnCikisClick()
{
    reject();
}

} // namespace talvo
