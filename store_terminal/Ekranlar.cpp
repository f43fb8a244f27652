/*
 * Registers the terminal's screens by class name and opens them as modal dialogs. ekranlariKaydet
 * lets the finished screens register first and then gives each remaining class of the
 * terminalEkranlari list a placeholder that just announces itself. ekranAc later creates a screen
 * from that registry by the same name, so registration has to run before the first opening.
 */
#include "store_terminal/Ekranlar.h"

#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Guard.h"
#include "shell/Screens.h"
#include "store_terminal/Belgeler.h"
#include "store_terminal/Bilgi.h"
#include "store_terminal/SatisEkranlari.h"
#include "store_terminal/SecimEkranlari.h"
#include "store_terminal/YaziciSecimi.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <memory>

namespace kaspo {

TFGelecekEkran::TFGelecekEkran(const QString& sinif, const QString& baslik, QWidget* parent) : TFBaseForm(parent)
{
    // Drops the namespace and the leading letter: "kaspo::TFNakil" gives the object name "FNakil".
    setObjectName(sinif.section(QStringLiteral("::"), -1).mid(1));
    setWindowTitle(baslik);
    resize(360, 160);
    auto* lay = new QVBoxLayout(cxGroupBox1);
    LblBilgi = new QLabel(baslik + QStringLiteral(" ekranı bu sürümde henüz yok; sonraki sürümde gelecek."), cxGroupBox1);
    LblBilgi->setObjectName(QStringLiteral("LblBilgi"));
    LblBilgi->setWordWrap(true);
    BtnCikis = new QPushButton(QStringLiteral("ÇIKIŞ"), cxGroupBox1);
    BtnCikis->setObjectName(QStringLiteral("BtnCikis"));
    lay->addWidget(LblBilgi, 1);
    lay->addWidget(BtnCikis);
    // Rejecting ends the exec() in ekranAc, which then destroys the screen.
    talvo::connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { reject(); });
}

// The list is built on the first call and shared afterwards, so the returned reference stays
// valid. Class names are the keys and must match the registered ones exactly; captions may repeat,
// as "Satış" does.
const QList<TerminalEkrani>& terminalEkranlari()
{
    static const QList<TerminalEkrani> ekranlar = {
        {"kaspo::TFSatis", "Satış"},
        {"kaspo::TFS", "Satış"},
        {"kaspo::TFSatisIade", "Satış İade"},
        {"kaspo::TFSatinAlma", "Satın Alma"},
        {"kaspo::TFSatinAlmaIade", "Satin Alma İade"},
        {"kaspo::TFSevk", "Sevk"},
        {"kaspo::TFSevkIadesi", "Sevk İadesi"},
        {"kaspo::TFMalGiris", "Mal Giriş"},
        {"kaspo::TFAlisIadesi", "Alış İadesi"},
        {"kaspo::TFNakil", "Nakil"},
        {"kaspo::TFNakilFiyatli", "Nakil(Fiyatlı)"},
        {"kaspo::TFUretimdenMalGiris", "Üretimden Mal Giriş"},
        {"kaspo::TFIstasyon", "İstasyon"},
        {"kaspo::TFSayimFisi", "Sayım Fişi"},
        {"kaspo::TFBilgiModel", "Bilgi Model"},
        {"kaspo::TFBilgiCari", "Bilgi Cari"},
        {"kaspo::TFBilgiMt", "Bilgi Mt"},
        {"kaspo::TFYaziciSecimi", "Yazıcı Seçimi"},
    };
    return ekranlar;
}

void ekranlariKaydet()
{
    talvo::Screens::add<TFYaziciSecimi>(QStringLiteral("kaspo::TFYaziciSecimi"));
    secimEkranlariniKaydet();
    belgeEkranlariniKaydet();
    bilgiEkranlariniKaydet();
    satisEkranlariniKaydet();
    // Must follow the registrations above: a class that is already known is skipped, so a real
    // screen is not replaced by its placeholder.
    for (const TerminalEkrani& e : terminalEkranlari()) {
        const QString sinif = QLatin1String(e.sinif);
        if (talvo::Screens::has(sinif))
            continue;
        const QString baslik = QString::fromUtf8(e.baslik);
        // Name and caption are captured by value because the factory runs long after this loop's
        // variables are gone.
        talvo::Screens::add(sinif, [sinif, baslik](QWidget* parent) { return new TFGelecekEkran(sinif, baslik, parent); });
    }
}

void ekranAc(const QString& sinif, int formNo, bool buyut)
{
    // Created without a parent and owned here, so the screen is destroyed on each way out,
    // including the throw below.
    std::unique_ptr<QWidget> ekran(talvo::Screens::create(sinif));
    if (!ekran) {
        talvo::Dialogs::showMessage(talvo::Screens::notAvailableText(sinif.section(QStringLiteral("::"), -1)));
        return;
    }
    auto* dlg = qobject_cast<QDialog*>(ekran.get());
    if (!dlg)
        throw talvo::Error(QStringLiteral("%1 bir pencere değil.").arg(sinif));
    // the document form takes its rights from its Tag
    if (formNo != 0) {
        // Set before exec(), so the form already has its number when it is shown. A formNo of 0
        // leaves the tag as the screen's constructor set it.
        talvo::setTag(ekran.get(), formNo);
        if (auto* form = qobject_cast<talvo::TFBaseForm*>(ekran.get()))
            form->Tag = formNo;
    }
    // Adds the maximized flag and keeps the other window states.
    if (buyut)
        ekran->setWindowState(ekran->windowState() | Qt::WindowMaximized);
    talvo::Screens::setInstance(sinif, ekran.get());
    // Declared after ekran and therefore run before it is destroyed, so the registry lets go of
    // the instance while it still exists, even if exec() throws.
    const auto birak = qScopeGuard([&] { talvo::Screens::releaseInstance(sinif, ekran.get()); });
    dlg->exec();
}

} // namespace kaspo
