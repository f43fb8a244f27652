/*
 * Moves warehouse codes between a drop-down of candidates and a list box of chosen ones. FormShow
 * fills both through the service and takes the chosen codes out of the candidates; the add and
 * remove handlers then shift one entry at a time. These moves stay in the widgets until the save
 * button hands the whole list box to the service.
 */
#include "stock/EksiStokUyariDepolari.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "shell/FormAraclari.h"
#include "stock/UyariDepolariService.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace talvo {

TFEksiStokUyariDepolari::TFEksiStokUyariDepolari(QWidget* parent) : TFBaseRaporDialog(parent)
{
    setObjectName(QStringLiteral("FEksiStokUyariDepolari"));
    setWindowTitle(QStringLiteral("UYARI DEPOLARI"));
    resize(420, 440);
    BtnDuzenle->hide();
    // the bar's first button stores the list
    BtnYazdir->setText(QStringLiteral("KAYDET"));
    auto* l = new QGridLayout(cxGroupBox2);
    auto* etiket = new QLabel(QStringLiteral("DEPOLAR"), cxGroupBox2);
    etiket->setObjectName(QStringLiteral("lblDepolar"));
    cbDepolar = new QComboBox(cxGroupBox2);
    cbDepolar->setObjectName(QStringLiteral("cbDepolar"));
    BtnEkle = new QToolButton(cxGroupBox2);
    BtnEkle->setObjectName(QStringLiteral("BtnEkle"));
    BtnEkle->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    BtnEkle->setToolTip(QStringLiteral("Ekle"));
    lbUyariDepolari = new QListWidget(cxGroupBox2);
    lbUyariDepolari->setObjectName(QStringLiteral("lbUyariDepolari"));
    BtnCikar = new QToolButton(cxGroupBox2);
    BtnCikar->setObjectName(QStringLiteral("BtnCikar"));
    BtnCikar->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    BtnCikar->setToolTip(QStringLiteral("Çıkar"));
    l->addWidget(etiket, 0, 0);
    l->addWidget(cbDepolar, 0, 1);
    l->addWidget(BtnEkle, 0, 2);
    l->addWidget(lbUyariDepolari, 1, 0, 1, 3);
    l->addWidget(BtnCikar, 2, 2);

    connectGuarded(BtnEkle, &QToolButton::clicked, this, [this] { BtnEkleClick(); });
    connectGuarded(BtnCikar, &QToolButton::clicked, this, [this] { BtnCikarClick(); });
    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { reject(); });
}

void TFEksiStokUyariDepolari::FormShow()
{
    TFBaseRaporDialog::FormShow();
    cbDepolar->clear();
    lbUyariDepolari->clear();
    if (!Dm)
        return;
    UyariDepolariService s(*Dm);
    cbDepolar->addItems(s.depolar());
    for (const QString& d : s.uyariDepolari()) {
        lbUyariDepolari->addItem(d);
        // A chosen code must not be offered again, or it could be added twice. The match is exact
        // in case, so "d1" does not remove "D1". A chosen code missing from the candidates gives
        // -1 and simply stays in the list box.
        const int i = cbDepolar->findText(d, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (i >= 0)
            cbDepolar->removeItem(i);
    }
    // Index -1 on an empty drop-down is what BtnEkleClick takes as nothing to add.
    cbDepolar->setCurrentIndex(cbDepolar->count() > 0 ? 0 : -1);
}

void TFEksiStokUyariDepolari::BtnEkleClick()
{
    const int i = cbDepolar->currentIndex();
    if (i < 0)
        return;
    lbUyariDepolari->addItem(cbDepolar->itemText(i));
    cbDepolar->removeItem(i);
    cbDepolar->setCurrentIndex(cbDepolar->count() > 0 ? 0 : -1);
}

void TFEksiStokUyariDepolari::BtnCikarClick()
{
    QListWidgetItem* item = lbUyariDepolari->currentItem();
    // A list box can have a current item that is not selected, so both are checked before anything
    // is removed.
    if (!item || !item->isSelected())
        return;
    // The text is read before the item is deleted. The code goes to the end of the drop-down, not
    // back to its former place.
    cbDepolar->addItem(item->text());
    // takeItem gives up ownership of the item, so it has to be deleted here.
    delete lbUyariDepolari->takeItem(lbUyariDepolari->row(item));
    if (cbDepolar->currentIndex() < 0)
        cbDepolar->setCurrentIndex(0);
}

void TFEksiStokUyariDepolari::BtnYazdirClick()
{
    QStringList depolar;
    for (int i = 0; i < lbUyariDepolari->count(); ++i)
        depolar << lbUyariDepolari->item(i)->text();
    islemYap([&] { UyariDepolariService(*Dm).kaydet(depolar); });
}

} // namespace talvo
