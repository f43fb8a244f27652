/*
 * Shows what moved against one cash desk in a date range, one row per counter account and
 * currency, with debit, credit and their difference. The constructor builds only the empty table
 * and the grid bound to it. The opener sets pKasaNo, trh1 and trh2 before calling modal, because
 * FormShow runs doldur, which turns those texts into dates, asks OzelHesapService for the rows and
 * writes them into mt.
 */
#include "reports/KasaOzet.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "reports/FinansRaporTaban.h"
#include "reports/OzelHesapService.h"
#include "shell/GridYazdir.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvo {

std::function<void(TFKasaOzet&)> TFKasaOzet::modalGoster;

void TFKasaOzet::modal(TFKasaOzet& o)
{
    if (modalGoster)
        modalGoster(o);
    else
        o.exec();
}

TFKasaOzet::TFKasaOzet(QWidget* parent) : TFBaseRaporDialog(parent)
{
    setObjectName(QStringLiteral("FKasaOzet"));
    setWindowTitle(QStringLiteral("Kasa Özet"));
    resize(860, 520);
    BtnDuzenle->hide();
    const QMetaType sayi(QMetaType::Double);
    mt.addField(QStringLiteral("HesapNo"));
    mt.addField(QStringLiteral("Unvan"));
    mt.addField(QStringLiteral("PB"));
    for (const char* ad : {"Borc", "Alacak", "Bakiye"})
        mt.addField(QLatin1String(ad), sayi, QStringLiteral("###,##0.00"));
    auto* lay = new QVBoxLayout(cxGroupBox2);
    dbgTV = new GridView(cxGroupBox2, QStringLiteral("dbgTV"));
    dbgTV->setTable(&mt);
    dbgTV->addColumn(QStringLiteral("dbgTVHesapNo"), QStringLiteral("HesapNo"), QStringLiteral("Hesap No"), 130);
    dbgTV->addColumn(QStringLiteral("dbgTVUnvan"), QStringLiteral("Unvan"), QStringLiteral("Ünvan"), 260);
    GridColumn* pb = dbgTV->addColumn(QStringLiteral("dbgTVPB"), QStringLiteral("PB"), QStringLiteral("PB"), 50);
    for (const char* ad : {"Borc", "Alacak", "Bakiye"}) {
        GridColumn* c = dbgTV->addColumn(QStringLiteral("dbgTV") + QLatin1String(ad), QLatin1String(ad),
                                         QLatin1String(ad) == QLatin1String("Borc") ? QStringLiteral("Borç") : QLatin1String(ad), 110);
        c->setFooterSum(true);
        c->setFooterSumPer(QStringLiteral("PB"));   // one total per currency, never added up
    }
    for (GridColumn* c : dbgTV->columns())
        c->setReadOnly(true);
    // The currency is hidden as a column because the grid groups by it.
    pb->setVisible(false);
    dbgTV->setGroupColumns({pb});
    lay->addWidget(dbgTV);
    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { gridYazdir(*dbgTV, windowTitle(), this); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
    izgaraDuzeni(dbgTV, QStringLiteral("KasaOzet"));
}

TFKasaOzet::~TFKasaOzet()
{
    // The grid is a child widget, deleted by the base destructor after the member mt is already
    // gone, so it must let go of the table here.
    dbgTV->setTable(nullptr);
}

void TFKasaOzet::doldur()
{
    // Cleared before the dates are read, so a date that does not convert leaves an empty grid and
    // not the rows of an earlier range.
    mt.clear();
    QDate ilk, son;
    try {
        ilk = girilenTarih(trh1);
        son = girilenTarih(trh2);
    } catch (const GirdiHatasi& e) {
        Dialogs::showMessage(e.message());
        return;
    }
    const QList<KasaOzetSatiri> satirlar = OzelHesapService(*Dm, ozelKasaEkrani()).ozet(pKasaNo, ilk, son);
    mt.beginUpdate();
    // The last value is debit minus credit: 500 against 200 gives 300, 200 against 500 gives -300.
    for (const KasaOzetSatiri& s : satirlar)
        mt.appendRow(QVariantList{s.hesapNo, Dm->GetTumHesapPlani(s.hesapNo), s.pb, s.borc, s.alacak, s.borc - s.alacak});
    mt.endUpdate();
}

void TFKasaOzet::FormShow()
{
    TFBaseRaporDialog::FormShow();
    doldur();
}

} // namespace talvo
