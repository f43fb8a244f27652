/*
 * Lists the currency conversions between two dates in a grid and prints that grid. The two date
 * boxes are all the query reads: the radio buttons and the day counter only write dates into them,
 * and the list changes when it is loaded again. A load empties the table, checks both dates and
 * lets the service fill the table behind the grid. Opening the window does one load for today.
 */
#include "finance/OzelDovizCevirim.h"

#include "core/Dm.h"
#include "finance/BelgeAlanlari.h"
#include "finance/DovizCevirim.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "shell/GridYazdir.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

namespace talvo {

namespace {

const QString kBolum = QStringLiteral("OzelDevizCevirim");   // the layout section as it was always spelled

} // namespace

TFOzelDovizCevirim::TFOzelDovizCevirim(QWidget* parent) : TFBaseRaporDialog(parent), mt(new MemTable(this))
{
    setObjectName(QStringLiteral("FOzelDovizCevirim"));
    setWindowTitle(QStringLiteral("Özel Döviz Çevirim"));
    BtnDuzenle->hide();

    auto* root = new QVBoxLayout(cxGroupBox2);
    auto* filtre = new QGroupBox(QStringLiteral("Tarih Aralıkları"), cxGroupBox2);
    filtre->setObjectName(QStringLiteral("GrpTarih"));
    auto* g = new QGridLayout(filtre);
    rb_Aralik = new QRadioButton(QStringLiteral("Tarih Aralıkları"), filtre);
    rb_Aralik->setObjectName(QStringLiteral("rb_Aralik"));
    rb_gun = new QRadioButton(QStringLiteral("Son"), filtre);
    rb_gun->setObjectName(QStringLiteral("rb_gun"));
    rb_ay = new QRadioButton(QStringLiteral("Son Ay"), filtre);
    rb_ay->setObjectName(QStringLiteral("rb_ay"));
    Ed_Trh1 = new QLineEdit(filtre);
    Ed_Trh1->setObjectName(QStringLiteral("Ed_Trh1"));
    Ed_Trh1->setInputMask(QStringLiteral("99.99.9999;_"));
    Ed_Trh2 = new QLineEdit(filtre);
    Ed_Trh2->setObjectName(QStringLiteral("Ed_Trh2"));
    Ed_Trh2->setInputMask(QStringLiteral("99.99.9999;_"));
    Ed_Gun = new QSpinBox(filtre);
    Ed_Gun->setObjectName(QStringLiteral("Ed_Gun"));
    Ed_Gun->setRange(0, 3650);
    BtnGoster = new QPushButton(filtre);
    BtnGoster->setObjectName(QStringLiteral("BtnGoster"));
    BtnGoster->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    BtnGoster->setToolTip(QStringLiteral("Göster"));
    g->addWidget(rb_Aralik, 0, 0);
    g->addWidget(Ed_Trh1, 0, 1);
    g->addWidget(Ed_Trh2, 0, 2);
    g->addWidget(rb_gun, 1, 0);
    g->addWidget(Ed_Gun, 1, 1);
    g->addWidget(rb_ay, 2, 0);
    g->addWidget(BtnGoster, 0, 3, 3, 1);
    root->addWidget(filtre);
    // The fields must exist before the loop below, which makes one read-only column per field, and
    // before the sums, which look up their columns by field name.
    DovizCevirimService::listeAlanlari(*mt);
    dbgTV = new GridView(cxGroupBox2, QStringLiteral("dbgTV"));
    for (const QString& alan : mt->fieldNames()) {
        GridColumn* c = dbgTV->addColumn(QStringLiteral("dbgTV") + alan, alan, alan, 90);
        c->setReadOnly(true);
    }
    // one sum per currency: TL and foreign amounts are never added together
    dbgTV->columnByField(QStringLiteral("GidenTutar"))->setFooterSum(true);
    dbgTV->columnByField(QStringLiteral("GidenTutar"))->setFooterSumPer(QStringLiteral("GidenPb"));
    dbgTV->columnByField(QStringLiteral("GelenTutar"))->setFooterSum(true);
    dbgTV->columnByField(QStringLiteral("GelenTutar"))->setFooterSumPer(QStringLiteral("GelenPb"));
    dbgTV->setTable(mt);
    root->addWidget(dbgTV, 1);

    // The clicked signal comes from the user's click, not from setChecked, so code that selects a
    // button has to call the handler itself, as FormShow does.
    for (QRadioButton* rb : {rb_Aralik, rb_gun, rb_ay})
        connectGuarded(rb, &QRadioButton::clicked, this, [this] { rb_AralikClick(); });
    connectGuarded(Ed_Gun, &QSpinBox::valueChanged, this, [this] { Ed_GunChange(); });
    connectGuarded(BtnGoster, &QPushButton::clicked, this, [this] { BtnGosterClick(); });
    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
    izgaraDuzeni(dbgTV, kBolum);
}

TFOzelDovizCevirim::~TFOzelDovizCevirim()
{
    // The grid belongs to cxGroupBox2 and the table to the dialog, and Qt deletes both after this
    // body. Once detached, the grid does not depend on which of them goes first.
    dbgTV->setTable(nullptr);
}

void TFOzelDovizCevirim::FormShow()
{
    TFBaseRaporDialog::FormShow();
    izgaraDuzenleriniOku();
    rb_Aralik->setChecked(true);
    // Called by hand because setChecked does not emit clicked; it opens the two date boxes and
    // locks the day counter.
    rb_AralikClick();
    const QString bugun = TDm::GetSqlDate().toString(kBelgeTarihBicimi);
    Ed_Trh1->setText(bugun);
    Ed_Trh2->setText(bugun);
    // Must come after both dates are set, since the load reads them back from the boxes.
    BtnGosterClick();
}

void TFOzelDovizCevirim::rb_AralikClick()
{
    // Dates can be typed only in range mode. In the other two modes they are computed, but the
    // boxes still show the period that will be listed.
    Ed_Trh1->setEnabled(rb_Aralik->isChecked());
    Ed_Trh2->setEnabled(rb_Aralik->isChecked());
    Ed_Gun->setEnabled(rb_gun->isChecked());
    const QDate bugun = TDm::GetSqlDate();
    // Range mode has no branch: the dates last shown stay as the starting point for typing.
    if (rb_gun->isChecked()) {
        Ed_GunChange();
    } else if (rb_ay->isChecked()) {
        // The month runs from its first day up to today, not 30 days back: on the 17th it covers
        // the 1st to the 17th.
        Ed_Trh1->setText(QDate(bugun.year(), bugun.month(), 1).toString(kBelgeTarihBicimi));
        Ed_Trh2->setText(bugun.toString(kBelgeTarihBicimi));
    }
}

void TFOzelDovizCevirim::Ed_GunChange()
{
    const QDate bugun = TDm::GetSqlDate();
    // Counts back from today with both ends shown: on the 17th, 7 gives the 10th to the 17th, and
    // 0 gives today alone.
    Ed_Trh1->setText(bugun.addDays(-Ed_Gun->value()).toString(kBelgeTarihBicimi));
    Ed_Trh2->setText(bugun.toString(kBelgeTarihBicimi));
}

void TFOzelDovizCevirim::BtnGosterClick()
{
    // Emptied before the dates are checked, so that after a bad date no rows of an earlier period
    // stay under the new one.
    mt->clear();
    QDate d[2];
    QLineEdit* const alanlar[] = {Ed_Trh1, Ed_Trh2};
    for (int i = 0; i < 2; ++i) {
        d[i] = QDate::fromString(alanlar[i]->text().trimmed(), kBelgeTarihBicimi);
        // The input mask only forces digits into place, so an incomplete date or a 31st of
        // February gets this far. The first bad box stops the load and takes the focus.
        if (!d[i].isValid()) {
            Dialogs::showMessage(QStringLiteral("Geçerli bir tarih giriniz: ") + alanlar[i]->text());
            alanlar[i]->setFocus();
            return;
        }
    }
    DovizCevirimService(*Dm).liste(d[0], d[1], *mt);
}

void TFOzelDovizCevirim::BtnYazdirClick()
{
    gridYazdir(*dbgTV, windowTitle(), this);
}

} // namespace talvo
