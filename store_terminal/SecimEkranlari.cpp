/*
 * Registers the stock pickers and the picture viewer under the terminal's own names and opens
 * them. secimEkranlariniKaydet stores one factory per name and has to run before the other two
 * functions, which reach the screens by those names.
 */
#include "store_terminal/SecimEkranlari.h"

#include "core/ResimServisi.h"
#include "platform/Dialogs.h"
#include "products/UrunResmi.h"
#include "shell/Screens.h"
#include "stock/movements/StokKartSecim.h"
#include "stock/movements/StokKartSecimFromKart.h"
#include "store_terminal/Dm.h"

#include <QScopeGuard>
#include <memory>

namespace kaspo {

void secimEkranlariniKaydet()
{
    // The folder is looked up through the lambda at each request, so registration may run while Dm
    // is still null.
    talvo::ResimServisi::setModelKlasoruKaynagi([] { return Dm ? Dm->glbResimYolu : QString(); });
    talvo::Screens::add(kStokKartSecim, [](QWidget* parent) {
        auto* f = new talvo::TFrmStokKartSecim(parent);
        f->terminalProfili();
        f->setWindowState(f->windowState() | Qt::WindowMaximized);
        return f;
    });
    talvo::Screens::add(kStokKartSecimFromKart, [](QWidget* parent) {
        auto* f = new talvo::TFrmStokKartSecim_FromKart(parent);
        f->terminalProfili();
        f->setWindowState(f->windowState() | Qt::WindowMaximized);
        return f;
    });
    talvo::Screens::add(kUrunResmi, [](QWidget* parent) {
        auto* f = new talvo::TFUrunResmi(parent);
        f->terminalProfili();
        return f;
    });
}

// Blank text counts as missing. A cariNo of nullopt skips the account check, while one that is set
// but blank stops the picker. True means the picker was opened, not that something was chosen.
bool stokSecimiAc(QWidget* sahip, const StokSecimi& secim)
{
    if (secim.depoKod.trimmed().isEmpty()) {
        talvo::Dialogs::showMessage(secim.nakil && secim.depoMevcudu ? QStringLiteral("Depo Seçmeden İşleme Devam Edemezsiniz!")
                                                : QStringLiteral("Depo Seçmeden İşleme Devam Edemezsiniz"));
        return false;
    }
    if (secim.cariNo && secim.cariNo->trimmed().isEmpty()) {
        talvo::Dialogs::showMessage(QStringLiteral("Cari Seçmeden İşleme Devam Edemezsiniz"));
        return false;
    }
    QVariantMap ayarlar{{QStringLiteral("gHT"), secim.gHT}, {QStringLiteral("gDepoKod"), secim.depoKod.trimmed()}};
    if (secim.depoMevcudu)
        ayarlar.insert(QStringLiteral("pDepokod"), secim.depoKod.trimmed());
    else
        ayarlar.insert(QStringLiteral("iade"), QStringLiteral("0"));
    talvo::stokSecimDialoguAc(sahip, secim.depoMevcudu ? kStokKartSecim : kStokKartSecimFromKart, ayarlar);
    return true;
}

void urunResmiGoster(const QString& modelKod, QWidget* parent)
{
    if (modelKod.trimmed().isEmpty())
        return;
    std::unique_ptr<QWidget> w(talvo::Screens::create(kUrunResmi, parent));
    // The cast gives null both when no screen was created and when it is of another type, so one
    // message covers both. The unique_ptr frees the viewer once exec returns.
    auto* f = qobject_cast<talvo::TFUrunResmi*>(w.get());
    if (!f) {
        talvo::Dialogs::showMessage(talvo::Screens::notAvailableText(QStringLiteral("Ürün Resmi")));
        return;
    }
    f->ModelKod = modelKod.trimmed();
    f->exec();
}

} // namespace kaspo
