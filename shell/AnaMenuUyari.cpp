// The warnings panel of the default main menu: one icon per pending matter the user may
// see, and what a click on each icon opens or runs.
#include "core/Dm.h"
#include "core/UyariKosullari.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/Guard.h"
#include "platform/Settings.h"
#include "shell/AnaMenu.h"
#include "shell/MenuEntries.h"
#include "shell/TiklanirResim.h"
#include "shell/UyariEylemleri.h"

#include <QHBoxLayout>
#include <QPixmap>

namespace talvo {

namespace {

QWidget* uyariSatiri(TFrmAnaMenu& w, UyariSatiri satir)
{
    QWidget* row = satir == UyariSatiri::Ust ? w.pnlUyariUst : w.pnlUyariAlt;
    if (!row->layout()) {
        auto* lay = new QHBoxLayout(row);
        lay->setContentsMargins(0, 0, 0, 0);
        lay->setSpacing(0);
        lay->addStretch(1);
        row->setMinimumHeight(50);
    }
    return row;
}

} // namespace

void TFrmAnaMenu::myMsnPopup()
{
    if (!Dm || Dm->glbKullaniciAdi.isEmpty())
        return;
    const QString user = Dm->glbKullaniciAdi;
    const QDate bugun = today();
    const QString folder = (Dm->ExeYolu.isEmpty() ? Paths::exeFolder() : Dm->ExeYolu) + QStringLiteral("Images/icons/Uyari/");
    UyariKosullari kosullar(Dm->DbBaglanti);
    // the steps one after another on the same counter; it stays 16 when the last step
    // showed its icon and reads 17 otherwise, and a call without resetting it does nothing
    for (;;) {
        ++msnsayac;
        if (msnsayac > kUyariAdimSayisi)
            return;
        const UyariTanimi* t = uyariTanimi(msnsayac);
        bool shown = false;
        // the right first: a warning the user may not see costs no query
        if (t && Dm->GetYetkiList(t->yetki)) {
            QStringList depolar;
            bool var = false;
            try {
                var = kosullar.var(t->adim, bugun, user, &depolar);
            } catch (const Error& e) {
                // the icons built so far stay; the menu opens
                Dialogs::showError(QString(), e);
                return;
            }
            if (var) {
                QWidget* row = uyariSatiri(*this, t->satir);
                auto* lay = static_cast<QHBoxLayout*>(row->layout());
                // each new icon at the left end, after its gap
                auto* gap = new QWidget(row);
                gap->setObjectName(QLatin1String(t->ad) + QStringLiteral("Ara"));
                gap->setFixedWidth(20);
                lay->insertWidget(0, gap);
                auto* icon = new TiklanirResim(row);
                icon->setObjectName(QLatin1String(t->ad));
                icon->setFixedSize(50, 50);
                icon->setScaledContents(true);
                QPixmap p;
                if (p.load(folder + QLatin1String(t->dosya)))
                    icon->setPixmap(p);
                if (t->adim == kKritikStokAdimi) {
                    icon->setToolTip(UyariKosullari::kritikIpucu(depolar));
                    icon->setProperty("depolar", depolar);
                }
                connectGuarded(icon, &TiklanirResim::clicked, this, [this, icon] { UyariPanelClick(icon); });
                lay->insertWidget(0, icon);
                shown = true;
            }
        }
        if (msnsayac == kUyariAdimSayisi && shown)
            return;
    }
}

void TFrmAnaMenu::UyariPanelClick(QWidget* icon)
{
    if (!Dm || !icon)
        return;
    const QString name = icon->objectName();
    const QDate bugun = today();

    if (name == QLatin1String("pnlUyariCek")) {
        uyariCekDurumu(bugun);
        return;
    }
    if (name == QLatin1String("pnlUyariKritik")) {
        // the hint names every short warehouse; the report runs for the first of them
        uyariKritikStok(icon->property("depolar").toStringList().value(0));
        return;
    }
    if (name == QLatin1String("pnlUyariPlanlama")) {
        const int i = findMenuEntry(QStringLiteral("1 - Üretim › 4 - Özel Ekranlar"), QStringLiteral("1 - Üretim Özel"));
        if (i < 0)
            return;
        MenuEntry e = menuEntries()[size_t(i)];
        const QByteArray presets = "pTarih=" + fmt::dateToStr(bugun).toUtf8();
        e.presets = presets.constData();
        m_runner.run(e);
        return;
    }
    if (const FaturaUyarisi* f = faturaUyarisi(name.mid(int(qstrlen("pnlUyari"))))) {
        const int i = findMenuEntry(QStringLiteral("7 - Fatura › 2 - Stok"), QString::fromUtf8(f->menuCaption));
        if (i < 0)
            return;
        MenuEntry e = menuEntries()[size_t(i)];
        e.refusal = f->refusal;
        m_runner.run(e);
        return;
    }
    // pnlUyariAjanda and any other name: nothing
}

} // namespace talvo
