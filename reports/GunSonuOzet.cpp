/*
 * Shows the end-of-day summary in a read-only grid with a print button. The caller sets the dates,
 * depot and selection members, then shows the dialog; FormShow restores the grid layout and calls
 * doldur(). That checks the dates, completes today's exchange rates, has GunSonuService compute
 * the rows and copies them into mt, which the grid displays. Rates the service found missing are
 * named in the status bar.
 */
#include "reports/GunSonuOzet.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "reports/FinansRaporTaban.h"
#include "reports/GunSonuService.h"
#include "shell/GridYazdir.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace talvo {

// Empty by default. When set, modal() calls it in place of exec(), so the dialog can be handled
// without blocking in an event loop.
std::function<void(TFGunSonuOzet&)> TFGunSonuOzet::modalGoster;

void TFGunSonuOzet::modal(TFGunSonuOzet& o)
{
    if (modalGoster)
        modalGoster(o);
    else
        o.exec();
}

TFGunSonuOzet::TFGunSonuOzet(QWidget* parent) : TFBaseRaporDialog(parent)
{
    setObjectName(QStringLiteral("FGunSonuOzet"));
    setWindowTitle(QStringLiteral("Gün Sonu Özet"));
    resize(760, 360);
    BtnDuzenle->hide();
    const QMetaType sayi(QMetaType::Double);
    // doldur() appends values by position, so the field order here (Id, Unvan, TL, USD, EUR, GBP,
    // DTL) must match its value list.
    mt.addField(QStringLiteral("Id"), QMetaType(QMetaType::Int));
    mt.addField(QStringLiteral("Unvan"));
    for (const char* ad : {"TL", "USD", "EUR", "GBP", "DTL"})
        mt.addField(QLatin1String(ad), sayi, QStringLiteral("###,##0.00"));
    auto* lay = new QVBoxLayout(cxGroupBox2);
    dbgTV = new GridView(cxGroupBox2, QStringLiteral("dbgTV"));
    dbgTV->setTable(&mt);
    QFont yazi(QStringLiteral("Tahoma"));
    yazi.setBold(true);
    dbgTV->setFont(yazi);
    GridColumn* id = dbgTV->addColumn(QStringLiteral("dbgTVId"), QStringLiteral("Id"), QStringLiteral("Id"), 40);
    dbgTV->addColumn(QStringLiteral("dbgTVUnvan"), QStringLiteral("Unvan"), QStringLiteral("Unvan"), 200);
    for (const char* ad : {"TL", "USD", "EUR", "GBP", "DTL"})
        dbgTV->addColumn(QStringLiteral("dbgTV") + QLatin1String(ad), QLatin1String(ad), QLatin1String(ad), 100);
    for (GridColumn* c : dbgTV->columns())
        c->setReadOnly(true);
    id->setVisible(false);
    // Looked up once and captured by value, because the colour function runs per row. The fields
    // must already be defined at this point.
    const int fUnvan = mt.fieldIndex(QStringLiteral("Unvan"));
    dbgTV->setRowColor([this, fUnvan](int row) {
        const QString u = mt.value(row, fUnvan).toString();
        if (u == QLatin1String("İADELER") || u == QLatin1String("ÖDEMELER") || u == QLatin1String("KK") ||
            u == QLatin1String("HAVALE"))
            return QColor(192, 220, 192);   // money green
        if (u == QLatin1String("NAKİT") || u == QLatin1String("TRANSFERLER") || u == QLatin1String("CEK"))
            return QColor(166, 202, 240);   // sky blue
        return QColor();
    });
    lay->addWidget(dbgTV);
    lbKurEksik = new QLabel(dxStatusBar1);
    lbKurEksik->setObjectName(QStringLiteral("lbKurEksik"));
    dxStatusBar1->addWidget(lbKurEksik, 2);
    BtnYazdir->setText(QStringLiteral("YAZDIR"));
    BtnCikis->setText(QStringLiteral("ÇIKIŞ"));
    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { gridYazdir(*dbgTV, QString(), this); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
    izgaraDuzeni(dbgTV, QStringLiteral("GunSonuOzet"));
}

TFGunSonuOzet::~TFGunSonuOzet()
{
    // The grid is a child widget and is deleted by the QWidget base destructor, after the member
    // table mt is gone. Detaching it first keeps it from holding a pointer to a dead table.
    dbgTV->setTable(nullptr);
}

// Can be called again: old rows and the old rate notice are cleared first. After an input error
// the message is shown and the grid stays empty, so stale figures never sit under new dates.
void TFGunSonuOzet::doldur()
{
    mt.clear();
    lbKurEksik->clear();
    GunSonuOzetGirdisi g{tarih1, tarih2, depokod, kasa, kk, cek, banka};
    KurEksigi eksik;
    QList<GunSonuOzetSatiri> satirlar;
    try {
        girilenTarih(tarih1);
        girilenTarih(tarih2);
        // a missing rate of today is asked once, before reading
        g.kurUSD = Dm->KurSatisUsd;
        g.kurEUR = Dm->KurSatisEur;
        g.kurGBP = Dm->KurSatisGbp;
        // The pointers lead into g, so a rate obtained here goes straight into the service's
        // input. If USD is 0 and the others are set, only USD is asked for.
        for (auto [pb, kur] : {std::pair{"USD", &g.kurUSD}, {"EUR", &g.kurEUR}, {"GBP", &g.kurGBP}})
            if (*kur == 0)
                *kur = bugununKuru(*Dm, QLatin1String(pb));
        satirlar = GunSonuService(*Dm).ozet(g, eksik);
    } catch (const GirdiHatasi& e) {
        Dialogs::showMessage(e.message());
        return;
    }
    mt.beginUpdate();
    // A row without a DTL value gets a null cell, which keeps "not computed" apart from a real
    // 0.00.
    for (const GunSonuOzetSatiri& s : satirlar)
        mt.appendRow(QVariantList{s.id, s.unvan, s.tl, s.usd, s.eur, s.gbp, s.dtl ? QVariant(*s.dtl) : QVariant()});
    mt.endUpdate();
    lbKurEksik->setText(eksik.metin());
}

void TFGunSonuOzet::FormShow()
{
    TFBaseRaporDialog::FormShow();
    // The layout is restored before the rows are loaded, and doldur() comes last because it may
    // open a message or ask for a rate.
    izgaraDuzenleriniOku();
    doldur();
}

} // namespace talvo
