// The second main-menu layout's warnings grid, rate grid, rate timer and function keys.
#include "core/Dm.h"
#include "core/UyariKosullari.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "shell/AnaMenu1.h"
#include "shell/AnaMenuTuslari.h"
#include "shell/MenuEntries1.h"
#include "shell/UyariEylemleri.h"

#include <QTimer>

namespace talvo {

// Rebuilds the warnings from nothing. The timer is stopped first, so one start gives one pass, and
// both the grid and m_uyarilar are emptied here because myMsnPopup only appends to them.
void TFrmAnaMenu1::tmpopupTimer()
{
    tmpopup->stop();
    msnsayac = 0;
    m_uyarilar.clear();
    mtUyari->clear();
    myMsnPopup();
}

void TFrmAnaMenu1::myMsnPopup()
{
    if (!Dm || Dm->glbKullaniciAdi.isEmpty())
        return;
    QList<UyariGridSatiri> rows;
    const auto fill = [&] {
        for (const UyariGridSatiri& r : std::as_const(rows)) {
            // the grid's text column holds 100 characters; the hint shows the same
            mtUyari->appendRow(QVariantList{r.tip, r.metin.left(100), r.not_.left(250)});
            m_uyarilar << r;
        }
    };
    try {
        uyariSatirlariEkle(*Dm, Dm->glbKullaniciAdi, today(), rows);
    } catch (const Error& e) {
        // the rows built before the failing step stay
        fill();
        Dialogs::showError(QString(), e);
        return;
    }
    // Reached only when every step ran; after a failure the counter keeps its earlier value, the 0
    // set by tmpopupTimer.
    msnsayac = kUyariAdimSayisi;
    fill();
}

void TFrmAnaMenu1::dbgTVUyariCellDblClick(int row)
{
    if (!Dm || row < 0 || row >= mtUyari->rowCount())
        return;
    const QString tip = mtUyari->value(row, QStringLiteral("Tip")).toString();
    const QDate gun = today();
    if (tip == QLatin1String("Cek")) {
        uyariCekDurumu(gun);
        return;
    }
    if (tip == QLatin1String("KritikStok")) {
        // For this kind the Not column holds the first short warehouse, put there by
        // uyariSatirlariEkle.
        uyariKritikStok(mtUyari->value(row, QStringLiteral("Not")).toString());
        return;
    }
    if (tip == QLatin1String("Planlama")) {
        const int i = findMenuEntry1(QStringLiteral("1- Üretim › 4 - Özel Ekranlar"), QStringLiteral("1 - Üretim Özel"));
        if (i < 0)
            return;
        // A copy is changed, so the shared menu table keeps its own presets.
        MenuEntry e = menuEntries1()[size_t(i)];
        // Kept in a local so that the pointer handed to e stays valid while run uses it.
        const QByteArray presets = "pTarih=" + fmt::dateToStr(gun).toUtf8();
        e.presets = presets.constData();
        m_runner.run(e);
        return;
    }
    if (const FaturaUyarisi* f = faturaUyarisi(tip)) {
        const int i = findMenuEntry1(QStringLiteral("7 - Fatura › 2 - Stok"), QString::fromUtf8(f->menuCaption));
        if (i < 0)
            return;
        MenuEntry e = menuEntries1()[size_t(i)];
        e.refusal = f->refusal;
        m_runner.run(e);
    }
    // "Ajanda": nothing
}

void TFrmAnaMenu1::KurIzgarasi()
{
    if (!Dm)
        return;
    // Emptied first, so a repeated call replaces the two rows instead of adding to them.
    mt->clear();
    for (const KurSatiri& r : kurIzgaraSatirlari(*Dm))
        mt->appendRow(QVariantList{r.pb, r.alis, r.satis, r.parite});
}

void TFrmAnaMenu1::dbgTVCellDblClick()
{
    const int i = findMenuEntry1(QStringLiteral("3 - Fiyat/Kur"), QStringLiteral("1 - Kurlar"));
    if (i >= 0)
        runEntry(i);
}

void TFrmAnaMenu1::BtnAjandaClick()
{
    // isHidden asks for the panel's own state, so the toggle does not depend on whether its parent
    // is visible.
    if (!schListe->isHidden()) {
        schListe->hide();
        return;
    }
    int w = 800;
    if (QScreen* s = screen())
        w = (s->geometry().width() + 1) / 2;
    // Half the screen, rounded up, less the agenda box: a screen of 1920 and a box of 200 give 960
    // - 200 = 760. The max keeps a wide box from producing a negative width.
    schListe->setFixedWidth(std::max(0, w - gbAjanda->width()));
    schListe->show();
}

} // namespace talvo
