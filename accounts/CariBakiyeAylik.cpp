/*
 * Shows one account's monthly debit, credit and difference in a read-only grid with column sums
 * and a print button. The opener has to set the account and the currency before the form is shown,
 * because FormShow reads them to load the table. The form owns that table and the grid only points
 * to it.
 */
#include "accounts/CariBakiyeAylik.h"

#include "accounts/OzelCariPanelService.h"
#include "core/Dm.h"
#include "shell/GridYazdir.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvo {

TFCariBakiyeAylik::TFCariBakiyeAylik(QWidget* parent) : TFBaseForm(parent), m_anaSorgu(std::make_unique<MemTable>())
{
    setObjectName(QStringLiteral("FCariBakiyeAylik"));
    setWindowTitle(QStringLiteral("Cari Bakiye Aylık"));
    resize(520, 480);
    auto* ana = new QVBoxLayout(cxGroupBox1);
    dbgTV = new GridView(cxGroupBox1, QStringLiteral("dbgTV"));
    struct Kolon { const char* alan; const char* baslik; bool gizli; bool toplam; };
    static const Kolon kolonlar[] = {{"Ay", "Ay", true, false},         {"clc_AyUnvan", "Ay", false, false},
                                     {"Borc", "Borc", false, true},     {"Alacak", "Alacak", false, true},
                                     {"Sonuc", "Sonuc", false, true},   {"Yil", "Yil", true, false}};
    // The hidden columns are still added to the grid, just not displayed. The toplam flag decides
    // three things at once: the narrower width, the two-decimal format and the footer sum.
    for (const Kolon& k : kolonlar) {
        GridColumn* c = dbgTV->addColumn(QStringLiteral("dbgTV") + QString::fromLatin1(k.alan), QString::fromLatin1(k.alan),
                                         QString::fromLatin1(k.baslik), k.toplam ? 110 : 130);
        c->setVisible(!k.gizli);
        c->setReadOnly(true);
        if (k.toplam) {
            c->setDisplayFormat(QStringLiteral("###,##0.00"));
            c->setFooterSum(true);
        }
    }
    dbgTV->setTable(m_anaSorgu.get());
    ana->addWidget(dbgTV, 1);
    auto* alt = new QHBoxLayout;
    auto* yazdir = new QPushButton(QStringLiteral("YAZDIR"), cxGroupBox1);
    yazdir->setObjectName(QStringLiteral("BtnYazdir"));
    auto* cikis = new QPushButton(QStringLiteral("ÇIKIŞ"), cxGroupBox1);
    cikis->setObjectName(QStringLiteral("BtnCikis"));
    alt->addStretch(1);
    alt->addWidget(yazdir);
    alt->addWidget(cikis);
    ana->addLayout(alt);
    connectGuarded(yazdir, &QPushButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(cikis, &QPushButton::clicked, this, [this] { BtnCikisClick(); });
}

// Defined here, where MemTable.h is included, because unique_ptr needs the complete type to delete
// the table.
TFCariBakiyeAylik::~TFCariBakiyeAylik() = default;

// The table is emptied before the currency check, so a refused currency leaves an empty grid
// beside the message and not the figures of an earlier account.
void TFCariBakiyeAylik::FormShow()
{
    TFBaseForm::FormShow();
    m_anaSorgu->clear();
    if (OzelCariService::gecerliPB(pb).isEmpty()) {
        Dialogs::showMessage(QStringLiteral("Döküm para birimi TL, USD, EUR veya GBP olmalıdır."));
        return;
    }
    OzelCariPanelService(*Dm).aylikBakiye(carino, pb, *m_anaSorgu);
}

void TFCariBakiyeAylik::BtnYazdirClick()
{
    gridYazdir(*dbgTV, windowTitle(), this);
}

void TFCariBakiyeAylik::BtnCikisClick()
{
    close();
}

} // namespace talvo
