/*
 * Turns the purchase order form it derives from into the sales order form, with its own states,
 * buttons, context menu and code lookups. What a handler may do hangs on glbDurum: material,
 * reservation, customer and purchase windows open in Gozat, while code searches need Ekle or
 * Degistir and a current row. Searches hand back a barcode, which barkodYaz puts into the row
 * whichever column was searched. At the end the screens are registered by name, together with the
 * receivers for stock lines.
 */
#include "sales/SatisSiparis.h"

#include "core/NitelikSirasi.h"
#include "core/Dm.h"
#include "sales/SatilabilirKartArama.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "sales/SatisSiparisEkranlari.h"
#include "sales/SatisSiparisRezerve.h"
#include "sales/StokRezerve.h"
#include "shell/Screens.h"
#include "stock/movements/StokSatirAlicisi.h"
#include "platform/Guard.h"
#include "shell/BaseForm.h"
#include "platform/MemTable.h"
#include "stock/movements/SiparisMalzemeler.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QVBoxLayout>
#include <QScopedValueRollback>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QToolButton>

namespace talvo {

// The base constructor runs first with the sales order kind, so cbSipDurum, dbgTV and BtnUrunEkle
// already exist and can be altered here.
TFSatisSiparis::TFSatisSiparis(QWidget* parent) : TFSatinAlmaSiparis(satisSiparisTuru(), parent)
{
    // the sales order's header states
    cbSipDurum->clear();
    // The order counts: BtnSatinAlmaSiparisClick takes index 0, Açık, as the state that allows it.
    // Inserting a state in front would shift that test.
    cbSipDurum->addItems({QStringLiteral("Açık"), QStringLiteral("Satın Alma Açık"), QStringLiteral("Satın Alma Kapalı"),
                          QStringLiteral("Üretim"), QStringLiteral("Sevkiyata Hazır"), QStringLiteral("Kapalı")});
    Malzemeler1 = new QAction(QStringLiteral("Malzemeler"), dbgTV);
    Malzemeler1->setObjectName(QStringLiteral("Malzemeler1"));
    dbgTV->addAction(Malzemeler1);
    // With this policy the grid shows its own actions as the context menu, so the actions added to
    // dbgTV further down appear there too.
    dbgTV->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Held as a member, like stokRezerveGoster and satinAlmaAc, so the window a click opens can be
    // replaced without touching the handler.
    malzemeleriAc = [this](qint64 no, const QString& model) { siparisMalzemeleriAc(this, no, model); };
    connectGuarded(Malzemeler1, &QAction::triggered, this, [this] { Malzemeler1Click(); });

    BtnSatinAlmaSiparis = new QToolButton(BtnUrunEkle->parentWidget());
    BtnSatinAlmaSiparis->setObjectName(QStringLiteral("BtnSatinAlmaSiparis"));
    BtnSatinAlmaSiparis->setText(QStringLiteral("Satın Alma Sipariş"));
    setTag(BtnSatinAlmaSiparis, 1);
    // The three visible buttons share column 8 in rows 1 to 3, two columns wide. Without a grid
    // layout the button exists but is not placed.
    if (auto* g = qobject_cast<QGridLayout*>(BtnUrunEkle->parentWidget()->layout()))
        g->addWidget(BtnSatinAlmaSiparis, 1, 8, 1, 2);
    stokRezerveGoster = [](TFStokRezerve& r) { r.exec(); };
    // The window holds a reference to this form and lives on the stack; exec returns when it
    // closes, so the caller can reload the order right after.
    satinAlmaAc = [this](qint64 no) {
        // the needs of this order, reserved or ordered; it reads the order through its interface
        TFSatisSiparisRezerve r(*this, this);
        r.SatisSiparisNo = no;
        r.exec();
    };
    connectGuarded(BtnSatinAlmaSiparis, &QToolButton::clicked, this, [this] { BtnSatinAlmaSiparisClick(); });

    BtnMailGonder = new QToolButton(BtnUrunEkle->parentWidget());
    BtnMailGonder->setObjectName(QStringLiteral("BtnMailGonder"));
    BtnMailGonder->setText(QStringLiteral("Mail Gönder"));
    if (auto* g = qobject_cast<QGridLayout*>(BtnUrunEkle->parentWidget()->layout()))
        g->addWidget(BtnMailGonder, 2, 8, 1, 2);
    connectGuarded(BtnMailGonder, &QToolButton::clicked, this, [this] { BtnMailGonderClick(); },
                   QStringLiteral("Yazdırılamadı."));
    // QLineEdit has no double-click signal, so eventFilter catches the event.
    EdtcariNo->installEventFilter(this);

    // kept hidden and disabled, as the order's layout has it; the reservation opens only where
    // it is made visible
    BtnStokRezerve = new QToolButton(BtnUrunEkle->parentWidget());
    BtnStokRezerve->setObjectName(QStringLiteral("BtnStokRezerve"));
    BtnStokRezerve->setText(QStringLiteral("Stok Rezerve"));
    BtnStokRezerve->hide();
    BtnStokRezerve->setEnabled(false);
    connectGuarded(BtnStokRezerve, &QToolButton::clicked, this, [this] { BtnStokRezerveClick(); });

    BtnFiyatListesi = new QToolButton(BtnUrunEkle->parentWidget());
    BtnFiyatListesi->setObjectName(QStringLiteral("BtnFiyatListesi"));
    BtnFiyatListesi->setText(QStringLiteral("Fiyat Listesi"));
    if (auto* g = qobject_cast<QGridLayout*>(BtnUrunEkle->parentWidget()->layout()))
        g->addWidget(BtnFiyatListesi, 3, 8, 1, 2);
    connectGuarded(BtnFiyatListesi, &QToolButton::clicked, this, [this] { BtnFiyatListesiClick(); });
    EskiFiyatlar1 = new QAction(QStringLiteral("Eski Fiyatlar"), dbgTV);
    EskiFiyatlar1->setObjectName(QStringLiteral("EskiFiyatlar1"));
    dbgTV->addAction(EskiFiyatlar1);
    auto* iskonto = new QMenu(QStringLiteral("İskonto"), dbgTV);
    iskonto->setObjectName(QStringLiteral("Iskonto1"));
    SeiliModel1 = iskonto->addAction(QStringLiteral("Seçili Ürün"));
    SeiliModel1->setObjectName(QStringLiteral("SeiliModel1"));
    mrnler1 = iskonto->addAction(QStringLiteral("Tüm Ürünler"));
    mrnler1->setObjectName(QStringLiteral("mrnler1"));
    dbgTV->addAction(iskonto->menuAction());
    connectGuarded(EskiFiyatlar1, &QAction::triggered, this, [this] { EskiFiyatlar1Click(); });
    connectGuarded(SeiliModel1, &QAction::triggered, this, [this] { SeiliModel1Click(); });
    connectGuarded(mrnler1, &QAction::triggered, this, [this] { mrnler1Click(); });

    // the code lookups of the grid: the sellable kinds, not the purchase order's
    kodSutunlariniBagla(*dbgTV, [this](KodSutunu sutun, const QString& t) {
        // Barcodes take their own path because that search is not limited to active cards.
        if (sutun == KodSutunu::Barkod)
            dbgTVBarkodNoPropertiesButtonClick(t);
        else
            kodAra(sutun, t);
    });
}

// The base sets the form up first. Model rows are added just when Dm is present and Model is set;
// a plain opening ends there.
void TFSatisSiparis::FormShow()
{
    TFSatinAlmaSiparis::FormShow();
    if (!Dm || !Model)
        return;
    // the model card hands over its kind and model through its own fields
    QWidget* kart = parentWidget();
    // The fields are found by object name in the parent. Renaming them there, or having no parent,
    // leads to empty codes here.
    auto* cins = kart ? kart->findChild<QComboBox*>(QStringLiteral("cbCinsKod")) : nullptr;
    auto* model = kart ? kart->findChild<QLineEdit*>(QStringLiteral("edtModelKod")) : nullptr;
    ModelSatirlari(cins ? cins->currentText().trimmed() : QString(), model ? model->text().trimmed() : QString());
}

// Starts a new order and adds one posted line per stock card of the model; cards without a barcode
// are skipped, since the barcode is what fills the line.
void TFSatisSiparis::ModelSatirlari(const QString& cinsKod, const QString& modelKod)
{
    {
        // AutoEdit is true just while ekleBaslat runs; leaving the block restores its old value,
        // on the early return or an exception as well.
        const QScopedValueRollback sessiz(AutoEdit, true);
        if (!ekleBaslat())
            return;
    }
    SqlQuery q = Dm->DbBaglanti.query(QStringLiteral(
        "Select s.barkod, s.stokkod From sss_kr_stokkart s Where s.cinskod=:c and s.modelkod=:m Order By ") + stokSirasi());
    q.bind(QStringLiteral("c"), cinsKod).bind(QStringLiteral("m"), modelKod).exec();
    while (q.next()) {
        const QString barkod = q.value(0).toString().trimmed();
        if (barkod.isEmpty())
            continue;
        const int row = dbgTV->insertRow();
        if (row < 0)
            return;
        // the barcode fills the line as a scanned one does
        mtSatis->setValue(row, QStringLiteral("BarkodNo"), barkod);
        // A line that cannot be posted ends the loop; the lines posted before it stay.
        if (!dbgTV->postRow())
            return;
    }
}

void TFSatisSiparis::BtnStokRezerveClick()
{
    if (glbDurum != Gozat)
        return;
    // Lives on the stack, so stokRezerveGoster must be done with it when it returns.
    TFStokRezerve r(this);
    r.DefaultSipNo = Edthareketno->text().trimmed().toLongLong();
    // the add, change and delete rights are those of the order's form number
    r.Tag = Tag;
    stokRezerveGoster(r);
}

void TFSatisSiparis::BtnMailGonderClick()
{
    // the same slip; the preview's mail action sends its PDF
    BtnYazdirClick();
}

void TFSatisSiparis::EdtcariNoDblClick()
{
    const QString cari = EdtcariNo->text().trimmed();
    if (glbDurum != Gozat || cari.isEmpty())
        return;
    if (!Screens::runAction(QStringLiteral("OzelCariEkraniAc"),
                            {{QStringLiteral("CariNo"), cari}, {QStringLiteral("Tag"), 184100}, {QStringLiteral("oc"), true}}))
        Dialogs::showMessage(Screens::notAvailableText(QStringLiteral("Özel Cari Ekranı")));
}

// Returning true consumes the double-click, so the edit does not also select a word; other events
// go to the base. guarded does here what connectGuarded does for the signals.
bool TFSatisSiparis::eventFilter(QObject* o, QEvent* e)
{
    if (o == EdtcariNo && e->type() == QEvent::MouseButtonDblClick) {
        guarded([this] { EdtcariNoDblClick(); });
        return true;
    }
    return TFSatinAlmaSiparis::eventFilter(o, e);
}

// An empty barcode leaves the row as it is. The current row is read again here, after the search,
// so the value goes to the row current at that moment.
void TFSatisSiparis::barkodYaz(const QString& barkod)
{
    const int row = dbgTV->currentRow();
    if (row >= 0 && !barkod.isEmpty())
        mtSatis->setValue(row, QStringLiteral("BarkodNo"), barkod);
}

// Searches active cards. For the stock column the model already in the row is passed along, so the
// search starts from that model.
void TFSatisSiparis::kodAra(KodSutunu sutun, const QString& filtre)
{
    const int row = dbgTV->currentRow();
    if ((glbDurum != Ekle && glbDurum != Degistir) || row < 0)
        return;
    KartAramaAyari a;
    a.sadeceAktif = true;
    a.filtre = filtre;
    if (sutun == KodSutunu::Stok)
        a.modelKod = mtSatis->value(row, QStringLiteral("ModelKod")).toString().trimmed();
    barkodYaz(satilabilirKartAra(*Dm, objectName(), sutun, a));
}

void TFSatisSiparis::dbgTVModelKodPropertiesButtonClick(const QString& filtre)
{
    kodAra(KodSutunu::Model, filtre);
}

void TFSatisSiparis::dbgTVStokKodPropertiesButtonClick(const QString& filtre)
{
    kodAra(KodSutunu::Stok, filtre);
}

void TFSatisSiparis::dbgTVBarkodNoPropertiesButtonClick(const QString& filtre)
{
    // the barcode column lists every card of the kinds, active or not
    const int row = dbgTV->currentRow();
    if ((glbDurum != Ekle && glbDurum != Degistir) || row < 0)
        return;
    // sadeceAktif keeps its default and no model is passed, which is why this does not go through
    // kodAra.
    KartAramaAyari a;
    a.filtre = filtre;
    barkodYaz(satilabilirKartAra(*Dm, objectName(), KodSutunu::Barkod, a));
}

// Outside Gozat or in a state other than Açık the click does nothing, without a message; a missing
// right is told to the user.
void TFSatisSiparis::BtnSatinAlmaSiparisClick()
{
    if (glbDurum != Gozat || cbSipDurum->currentIndex() != 0)
        return;
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, 245100)) {
        Dialogs::showMessage(QStringLiteral("Yetkiniz Yoktur!"));
        return;
    }
    const qint64 no = Edthareketno->text().trimmed().toLongLong();
    satinAlmaAc(no);
    // Rereads the order once the window is closed, so the form shows what is stored now.
    KayitOku(no);
}

// Gives one entry per grid row; rows with the same stock code are not merged.
QList<RezerveSiparisSatiri> TFSatisSiparis::rezerveSatirlari() const
{
    QList<RezerveSiparisSatiri> l;
    for (int r = 0; r < mtSatis->rowCount(); ++r)
        l.append({mtSatis->value(r, QStringLiteral("StokKod")).toString().trimmed(),
                  mtSatis->value(r, QStringLiteral("ModelKod")).toString().trimmed(),
                  mtSatis->value(r, QStringLiteral("Miktar")).toDouble()});
    return l;
}

std::array<double, 3> TFSatisSiparis::islemKurlari() const
{
    return {IslemKurUsd, IslemKurEur, IslemKurGbp};
}

void TFSatisSiparis::Malzemeler1Click()
{
    if (glbDurum != Gozat)
        return;
    const int row = dbgTV->currentRow();
    if (row < 0)
        return;
    malzemeleriAc(Edthareketno->text().trimmed().toLongLong(), mtSatis->value(row, QStringLiteral("ModelKod")).toString());
}

// The receivers look their screen up when called, not now, so no form has to exist yet. The cast
// gives null when there is no instance or it is not a StokSatirAlicisi.
void registerSatisSiparisScreens()
{
    Screens::add<TFSatisSiparis>(QStringLiteral("TFSatisSiparis"));
    Screens::add<TFSatisSiparisTeklif>(QStringLiteral("TFSatisSiparisTeklif"));
    Screens::add<TFStokRezerve>(QStringLiteral("TFStokRezerve"));
    stokSatirAlicisiEkle(QStringLiteral("STOKREZERVE"), []() -> StokSatirAlicisi* {
        return dynamic_cast<StokSatirAlicisi*>(Screens::instance(QStringLiteral("TFStokRezerve")));
    });
    for (const SiparisTuru* t : {&satisSiparisTuru(), &satisTeklifTuru()}) {
        // Captured by value, as the receiver is called after this loop has ended.
        const QString sinif = QString::fromLatin1(t->sinif);
        stokSatirAlicisiEkle(QString::fromLatin1(t->gHT), [sinif]() -> StokSatirAlicisi* {
            return dynamic_cast<StokSatirAlicisi*>(Screens::instance(sinif));
        });
    }
}

} // namespace talvo
