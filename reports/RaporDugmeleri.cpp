/*
 * Sets the captions of a report dialog's print, edit and exit buttons, places extra buttons beside
 * them, and makes a label for the status bar.
 */
#include "reports/RaporDugmeleri.h"

#include "shell/BaseRaporDialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

namespace talvo {

void ciktiDugmeleri(TFBaseRaporDialog& d, std::initializer_list<CiktiDugmesi> ekler)
{
    d.BtnYazdir->setText(QStringLiteral("Yazdır"));
    setTag(d.BtnYazdir, 0);
    d.BtnDuzenle->setText(QStringLiteral("Düzenle"));
    d.BtnCikis->setText(QStringLiteral("Çıkış"));
    auto* ust = static_cast<QHBoxLayout*>(d.cxGroupBox3->layout());
    // Extras follow BtnYazdir in list order: with it at index 0, two extras land at 1 and 2.
    int yer = ust->indexOf(d.BtnYazdir) + 1;
    for (const CiktiDugmesi& e : ekler) {
        auto* b = new QPushButton(QString::fromUtf8(e.metin), d.cxGroupBox3);
        b->setObjectName(QLatin1String(e.ad));
        setTag(b, e.tag);
        if (e.ipucu)
            b->setToolTip(QLatin1String(e.ipucu));
        ust->insertWidget(yer++, b);
        *e.dugme = b;
    }
}

QLabel* kurEksikEtiketi(QStatusBar* bar, int esneme)
{
    // Starts without text; a temporary status bar message hides it while shown.
    auto* l = new QLabel(bar);
    l->setObjectName(QStringLiteral("lbKurEksik"));
    bar->addWidget(l, esneme);
    return l;
}

} // namespace talvo
