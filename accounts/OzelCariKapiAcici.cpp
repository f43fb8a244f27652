// The account hub's doors: every screen it opens from a row, a list, the card button or a
// "YENİ" item goes through kapiAc with one row of the door tables.
#include "accounts/OzelCariEkrani.h"
#include "accounts/OzelCariKapilar.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "shell/MenuService.h"
#include "shell/Screens.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>

namespace talvo {

namespace {

// A row outside the table, such as -1, gives an empty string. No door table has an empty key, so
// the double-click handlers then find no door and do nothing.
QString metin(const MemTable* t, int row, const char* alan)
{
    return row >= 0 && row < t->rowCount() ? t->value(row, QString::fromLatin1(alan)).toString() : QString();
}

} // namespace

// Runs in a fixed order: check the right, create the screen unless one is already open, set its
// properties, show it modally, then reload the hub. The properties have to be set before
// modalCalistir, because the screen is shown there.
void TFOzelCariEkrani::kapiAc(const OzelCariKapi& k, const QString& numara, const QVariantMap& ekler)
{
    using K = OzelCariKapi;
    const QString sinif = QString::fromLatin1(k.sinif);
    const QString cari = EdtCariNo->text().trimmed();
    if (k.yetki && !Dm->YetkisiVarmi(Dm->glbKullaniciAdi, k.yetki)) {
        if (k.red)
            Dialogs::showMessage(QString::fromUtf8(k.red));
        // Without the right only HepYenile rows reload; the yenile test at the end is not reached.
        if (k.var(K::HepYenile))
            BtnRefreshClick();
        return;
    }
    // an open one is left alone; the hub still reloads where the table says
    if (k.var(K::CokKopya) || !Screens::instance(sinif)) {
        if (!Screens::has(sinif)) {
            Dialogs::showMessage(Screens::notAvailableText(k.baslik ? QString::fromUtf8(k.baslik) : sinif));
        } else if (QPointer<QWidget> w = Screens::create(sinif, nullptr)) {
            if (k.yetki && !k.var(K::TagYok))
                setFormTag(w, k.yetki);
            if (k.baslik)
                w->setWindowTitle(QString::fromUtf8(k.baslik));
            const auto ayar = [&w](const char* ad, const QVariant& v) { w->setProperty(ad, v); };
            if (k.var(K::Numara))
                ayar("DefaultHareketNo", numara);
            if (k.var(K::SistemNo))
                ayar("DefaultSistemNo", numara);
            if (k.var(K::Cari))
                ayar("DefaultCariNo", cari);
            // Drops the leading letter that kartKapisi used to choose the row: "M0042" is passed
            // on as "0042".
            if (k.var(K::CariHarfsiz))
                ayar("DefaultCariNo", cari.mid(1));
            if (k.var(K::PB))
                ayar("DefaultPB", CbDokumPB->currentText());
            if (k.var(K::Oc))
                ayar("oc", true);
            if (k.var(K::Irs))
                ayar("irs", true);
            // the invoice forms read these in this order
            if (k.faturaTip)
                ayar("Fatura_Tip", QString::fromLatin1(k.faturaTip));
            if (k.tip)
                ayar("Tip", QString::fromLatin1(k.tip));
            if (k.tipHesapNo)
                ayar("TipHesapNo", QString::fromLatin1(k.tipHesapNo));
            // These two go into the shared menu session instead of the new screen, and a row
            // without a value leaves the previous one standing.
            if (k.hareketTip)
                menuSession().glbFaturaHareketTip = QString::fromLatin1(k.hareketTip);
            if (k.kebir)
                menuSession().glbKebir = QString::fromLatin1(k.kebir);
            // Applied after the table's own values, so an extra with the same name would win.
            for (auto it = ekler.cbegin(); it != ekler.cend(); ++it)
                ayar(it.key().toUtf8().constData(), it.value());
            if (k.var(K::TipSifirla)) {
                if (auto* tip = w->findChild<QComboBox*>(QStringLiteral("CbTip")))
                    tip->setCurrentIndex(0);
                if (auto* satis = w->findChild<QLineEdit*>(QStringLiteral("EdtSatis"))) {
                    satis->setVisible(false);
                    satis->setText(QStringLiteral("0"));
                }
            }
            // Recorded before the modal run, so another door to the same class finds this screen
            // while it is open. CokKopya rows are not recorded.
            if (!k.var(K::CokKopya))
                Screens::setInstance(sinif, w);
            modalCalistir(w, sinif);
        }
    }
    // Also reached when the screen was already open or its class is not registered.
    if (k.yenile)
        BtnRefreshClick();
}

void TFOzelCariEkrani::dbgDBTVCellDblClick(int row)
{
    const QString origin = metin(AnaSorgu(), row, "OriginTablo");
    // The carry-over row is known only by its description: the period text followed by " DEVRİ",
    // compared exactly.
    const bool devir = metin(AnaSorgu(), row, "Aciklama") == Dm->glbFirmadonem + QStringLiteral(" DEVRİ");
    const OzelCariKapi* k = kaynakKapisi(origin, devir);
    if (!k)
        return;
    QVariantMap ekler;
    // The carry-over door has neither the Numara nor the Cari flag, so account and description
    // travel as extras and the OriginId passed below goes unused.
    if (k->var(OzelCariKapi::Devir))
        ekler = {{QStringLiteral("CariNo"), EdtCariNo->text().trimmed()},
                 {QStringLiteral("Aciklama"), metin(AnaSorgu(), row, "Aciklama")}};
    kapiAc(*k, metin(AnaSorgu(), row, "OriginId"), ekler);
}

void TFOzelCariEkrani::Sat1Click()
{
    const int row = dbgDBTV->currentRow();
    const OzelCariKapi* k = hareketKapisi(metin(AnaSorgu(), row, "OriginTablo"));
    if (!k)
        return;
    bool sayi = false;
    // OriginId must be a whole number to be looked up; otherwise the query is skipped and numara
    // stays empty.
    const qint64 sistemNo = metin(AnaSorgu(), row, "OriginId").toLongLong(&sayi);
    QString numara;
    if (sayi) {
        // the first movement the invoice was made from
        const QString liste = Dm->DbBaglanti
                                  .scalar(QStringLiteral("select originidler from om_hr_basfatura where sistemno = :s"),
                                          {{QStringLiteral("s"), sistemNo}})
                                  .toString();
        // A list of "15,18,22" gives "15"; no result gives an empty string.
        numara = liste.section(u',', 0, 0).trimmed();
    }
    kapiAc(*k, numara);
}

void TFOzelCariEkrani::dbgFaturaTVCellDblClick(int row)
{
    if (const OzelCariKapi* k = faturaKapisi(metin(qFatura(), row, "Tip")))
        kapiAc(*k, metin(qFatura(), row, "HareketNo"));
}

void TFOzelCariEkrani::dbgSiparisTvCellDblClick(int row)
{
    if (const OzelCariKapi* k = siparisKapisi(metin(qSiparis(), row, "Tip")))
        kapiAc(*k, metin(qSiparis(), row, "HareketNo"));
}

void TFOzelCariEkrani::BtnCariKartClick()
{
    if (const OzelCariKapi* k = kartKapisi(EdtCariNo->text().trimmed()))
        kapiAc(*k, QString());
}

QMenu* TFOzelCariEkrani::yeniMenusu()
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("pmYeni"));
    QHash<QString, QMenu*> gruplar;
    // Submenus are created when their group first appears, so the menu follows the table's order.
    // Entries without a group go straight into the main menu.
    for (const YeniKapi& y : yeniKapilari()) {
        QMenu* hedef = menu;
        if (y.grup) {
            const QString g = QString::fromUtf8(y.grup);
            hedef = gruplar.value(g);
            if (!hedef) {
                hedef = menu->addMenu(g);
                gruplar.insert(g, hedef);
            }
        }
        QAction* a = hedef->addAction(QString::fromUtf8(y.metin));
        a->setObjectName(QString::fromLatin1(y.ad));
        // Keeping this pointer in the handler is sound only because yeniKapilari returns a
        // reference to a static list; a list returned by value would leave it dangling.
        const OzelCariKapi* k = &y.kapi;
        connectGuarded(a, &QAction::triggered, this, [this, k] {
            // Tested at click time, since the account can change after the menu is built.
            if (!EdtCariNo->text().trimmed().isEmpty())
                kapiAc(*k, QString());
        });
    }
    return menu;
}

} // namespace talvo
