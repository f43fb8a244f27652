/*
 * Gathers a model's kind, codes, filter values and pictures, lists matching stock cards and prints
 * barcode or care labels from them. Loading a model fills the header, the filters and
 * `resimAdlari`; BtnGosterClick turns header and filters into rows of mtT, which the grid shows
 * and lets the user edit, and printing builds its label records from those rows. BtnGuncelleClick
 * sends the header values back to the model. The database work sits in TopluBarkodService, created
 * for each call, so what has to last between steps is kept in this window.
 */
#include "products/BakimSimgeleri.h"
#include "products/TopluBarkod.h"

#include "core/Arabul.h"
#include "core/Dm.h"
#include "core/ResimServisi.h"
#include "core/SqlText.h"
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "products/EtiketOnizleme.h"
#include "products/NitelikOrtak.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Screens.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

namespace talvo {

namespace {

// Names both the ini section of the extra characters and the stored layout of the grid; another
// text would leave the saved settings behind.
const QString kBolum = QStringLiteral("TopluBarkod");

QToolButton* araDugmesi(QWidget* parent, const QString& ad)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(ad);
    b->setText(QStringLiteral("..."));
    return b;
}

QLineEdit* alan(QWidget* parent, const char* ad)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(ad));
    return e;
}

// Opens a screen of the registry modally; a screen not built yet says so.
QWidget* ekranAc(const QString& sinif, const QString& baslik, QWidget* parent,
                 const std::function<void(QWidget*)>& hazirla = {})
{
    // The registry gives null for a screen it cannot create; the user is told here, so callers
    // need no message of their own.
    QWidget* w = Screens::create(sinif, parent);
    if (!w) {
        Dialogs::showMessage(Screens::notAvailableText(baslik));
        return nullptr;
    }
    // Properties are set before the dialog runs, because the modal call below returns after the
    // user has finished with it.
    if (hazirla)
        hazirla(w);
    if (auto* d = qobject_cast<QDialog*>(w))
        nitelik::modalGoster(d);
    // The caller owns the widget. A dialog is already closed at this point but still alive, so its
    // result can be read from its properties.
    return w;
}

} // namespace

TFTopluBarkod::TFTopluBarkod(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FTopluBarkod"));
    setWindowTitle(QStringLiteral("Toplu Barkod Yıkama"));
    resize(1200, 760);
    // Choosing a file is kept as a replaceable callable; an empty path, as after a cancelled
    // dialog, makes ResimYukle stop.
    resimSec = [this] {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Resim Yükle"), QString(),
                                            QStringLiteral("Resimler (*.jpg *.jpeg *.png *.bmp *.gif)"));
    };

    auto* v = new QVBoxLayout(cxGroupBox1);
    auto* ust = new QGridLayout;
    v->addLayout(ust);
    int satir = 0;
    // Adds one header line, with the caption in column 0 and the fields in column 1, and moves
    // `satir` on. The five calls fill rows 0 to 4 in the order they are made.
    const auto etiketli = [&](const QString& yazi, QWidget* w, QWidget* yan = nullptr, QWidget* yan2 = nullptr) {
        ust->addWidget(new QLabel(yazi, cxGroupBox1), satir, 0);
        auto* h = new QHBoxLayout;
        h->addWidget(w, 1);
        if (yan)
            h->addWidget(yan);
        if (yan2)
            h->addWidget(yan2);
        ust->addLayout(h, satir++, 1);
    };
    CbCins = new QComboBox(cxGroupBox1);
    CbCins->setObjectName(QStringLiteral("CbCins"));
    etiketli(QStringLiteral("CinsKod"), CbCins);
    edtModelKod = alan(cxGroupBox1, "edtModelKod");
    edtModelKodButton = araDugmesi(cxGroupBox1, QStringLiteral("edtModelKodButton"));
    etiketli(QStringLiteral("ModelKod"), edtModelKod, edtModelKodButton);
    EdtAsorti = alan(cxGroupBox1, "EdtAsorti");
    EdtAsortiButton = araDugmesi(cxGroupBox1, QStringLiteral("EdtAsortiButton"));
    etiketli(QStringLiteral("Asorti"), EdtAsorti, EdtAsortiButton);
    EdtYikama = alan(cxGroupBox1, "EdtYikama");
    EdtYikamaButton = araDugmesi(cxGroupBox1, QStringLiteral("EdtYikamaButton"));
    lb_simge = new BakimSimgeEtiketi(cxGroupBox1, 27);
    lb_simge->setObjectName(QStringLiteral("lb_simge"));
    etiketli(QStringLiteral("YıkamaNo"), EdtYikama, EdtYikamaButton, lb_simge);
    EdtEkKarakter = alan(cxGroupBox1, "EdtEkKarakter");
    chbSeri = new QCheckBox(QStringLiteral("Seri"), cxGroupBox1);
    chbSeri->setObjectName(QStringLiteral("chbSeri"));
    chbTekleme = new QCheckBox(QStringLiteral("Tekleme"), cxGroupBox1);
    chbTekleme->setObjectName(QStringLiteral("chbTekleme"));
    etiketli(QStringLiteral("Ek Karakter"), EdtEkKarakter, chbSeri, chbTekleme);

    // the eight filters beside the header fields
    const struct {
        const char *kutu, *liste, *yazi;
    } filtreler[] = {{"ChbTema", "CbTema", "Tema"},           {"ChbSezon", "CbSezon", "Sezon"},
                     {"Chbkategori", "CbKategori", "Kategori"}, {"chbOk1", "CbOk1", "Özel Kod 1"},
                     {"chbOk2", "CbOk2", "Özel Kod 2"},       {"chbOk3", "CbOk3", "Özel Kod 3"},
                     {"chbOk4", "CbOk4", "Özel Kod 4"},       {"chbOk5", "CbOk5", "Özel Kod 5"}};
    // The index i ties the tick box, the value list and the column in filtreKolonlari() together
    // throughout this class, so the table above and that list must keep the same order.
    for (int i = 0; i < 8; ++i) {
        filtreKutulari[i] = new QCheckBox(QString::fromUtf8(filtreler[i].yazi), cxGroupBox1);
        filtreKutulari[i]->setObjectName(QString::fromLatin1(filtreler[i].kutu));
        filtreListeleri[i] = new CheckCombo(cxGroupBox1);
        filtreListeleri[i]->setObjectName(QString::fromLatin1(filtreler[i].liste));
        filtreListeleri[i]->setEnabled(false);
        ust->addWidget(filtreKutulari[i], i, 2);
        ust->addWidget(filtreListeleri[i], i, 3);
        // One handler serves the eight boxes. `toggled` also fires when code ticks a box, so
        // loading a model enables the lists it uses.
        connectGuarded(filtreKutulari[i], &QCheckBox::toggled, this, [this] { chbOk1Click(); });
    }

    // the four picture slots with their menus
    const char* resimAd[] = {"Resim", "resim2", "resim3", "resim4"};
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(cxGroupBox1);
        l->setObjectName(QString::fromLatin1(resimAd[i]));
        l->setFixedSize(110, 140);
        l->setFrameShape(QFrame::Box);
        l->setScaledContents(true);
        // With this policy the label offers its own actions as the context menu, so adding them to
        // the label is enough.
        l->setContextMenuPolicy(Qt::ActionsContextMenu);
        auto* yukle = new QAction(QStringLiteral("Resim Yükle"), l);
        yukle->setObjectName(QStringLiteral("ResimYukle%1").arg(i + 1));
        auto* sil = new QAction(QStringLiteral("Resim Sil"), l);
        sil->setObjectName(QStringLiteral("ResimSil%1").arg(i + 1));
        l->addAction(yukle);
        l->addAction(sil);
        connectGuarded(yukle, &QAction::triggered, this, [this, i] { ResimYukle(i); },
                       QStringLiteral("Resim yüklenemedi."));
        connectGuarded(sil, &QAction::triggered, this, [this, i] { ResimSil(i); });
        resimler[i] = l;
        // Slot i stands in column 4 + i, to the right of the filters in columns 2 and 3, and spans
        // their eight rows; the last slot is in column 7.
        ust->addWidget(l, 0, 4 + i, 8, 1);
    }

    auto* dugmeler = new QHBoxLayout;
    // The table holds the addresses of the button members, so the loop sets the members
    // themselves, which the menu and the connections further down rely on.
    for (auto [b, ad, yazi] :
         {std::tuple{&BtnGoster, "BtnGoster", "Göster"}, {&BtnGuncelle, "BtnGuncelle", "Güncelle"},
          {&BtnStokOlustur, "BtnStokOlustur", "Stok Oluştur"}, {&BtnBarkod, "BtnBarkod", "Barkod"},
          {&BtnYikama, "BtnYikama", "Yıkama"}, {&BtnDuzenle, "BtnDuzenle", "Düzenle"}}) {
        *b = new QPushButton(QString::fromUtf8(yazi), cxGroupBox1);
        (*b)->setObjectName(QString::fromLatin1(ad));
        dugmeler->addWidget(*b);
    }
    dugmeler->addStretch(1);
    dbgTVAsortiKalipButton = araDugmesi(cxGroupBox1, QStringLiteral("dbgTVAsortiKalipButton"));
    dbgTVAsortiKalipButton->setText(QStringLiteral("AsortiKalıp..."));
    dbgTVYikTalButton = araDugmesi(cxGroupBox1, QStringLiteral("dbgTVYikTalButton"));
    dbgTVYikTalButton->setText(QStringLiteral("YıkamaNo..."));
    dugmeler->addWidget(dbgTVAsortiKalipButton);
    dugmeler->addWidget(dbgTVYikTalButton);
    v->addLayout(dugmeler);

    // The fields are defined before the grid is bound to the table, since the columns below refer
    // to them by name.
    TopluBarkodService::listeAlanlari(mtT);
    dbgTV = new GridView(cxGroupBox1, QStringLiteral("dbgTV"));
    dbgTV->setTable(&mtT);
    dbgTV->setEditable(true);
    const struct {
        const char *alan, *baslik;
        bool duzenlenir;
        int genislik;
    } kolonlar[] = {{"Onay", "Onay", true, 45},          {"ModelKod", "ModelKod", false, 100},
                    {"ModelUnvan", "Unvan", false, 180}, {"Renk", "Renk", false, 90},
                    {"Beden", "Beden", false, 60},       {"BarkodNo", "BarkodNo", false, 120},
                    {"Miktar", "Miktar", true, 60},      {"AsortiKalip", "AsortiKalıp", true, 90},
                    {"YikTal", "YıkamaNo", true, 90}};
    for (const auto& k : kolonlar) {
        GridColumn* c = dbgTV->addColumn(QStringLiteral("dbgTV") + QString::fromLatin1(k.alan), QString::fromLatin1(k.alan),
                                         QString::fromUtf8(k.baslik), k.genislik);
        // Onay, Miktar, AsortiKalip and YikTal take input; the other columns identify the stock
        // card and stay read-only.
        c->setReadOnly(!k.duzenlenir);
    }
    v->addWidget(dbgTV, 1);

    pmBarkod = new QMenu(this);
    pmBarkod->setObjectName(QStringLiteral("pmBarkod"));
    pmYikama = new QMenu(this);
    pmYikama->setObjectName(QStringLiteral("pmYikama"));
    pmDuzenle = new QMenu(this);
    pmDuzenle->setObjectName(QStringLiteral("pmDuzenle"));
    DuzenleBarkod = pmDuzenle->addAction(QStringLiteral("Barkod"));
    DuzenleBarkod->setObjectName(QStringLiteral("DuzenleBarkod"));
    DuzenleYikama = pmDuzenle->addAction(QStringLiteral("Yıkama"));
    DuzenleYikama->setObjectName(QStringLiteral("DuzenleYikama"));
    // A push button with a menu opens it by itself, so BtnDuzenle has no click handler below.
    BtnDuzenle->setMenu(pmDuzenle);

    // `activated` reports a choice made by the user, not a change by setCurrentIndex. Code that
    // sets the kind therefore calls the handler itself.
    connectGuarded(CbCins, &QComboBox::activated, this, [this] { CbCinsPropertiesCloseUp(); });
    connectGuarded(edtModelKod, &QLineEdit::editingFinished, this, [this] { edtModelKodExit(); });
    connectGuarded(edtModelKodButton, &QToolButton::clicked, this, [this] { edtModelKodAra(); });
    connectGuarded(EdtAsorti, &QLineEdit::editingFinished, this, [this] { EdtAsortiExit(); });
    connectGuarded(EdtAsortiButton, &QToolButton::clicked, this, [this] { EdtAsortiAra(); });
    connectGuarded(EdtYikamaButton, &QToolButton::clicked, this, [this] { EdtYikamaAra(); });
    connectGuarded(BtnGoster, &QPushButton::clicked, this, [this] { BtnGosterClick(); },
                   QStringLiteral("Stok kartları listelenemedi."));
    connectGuarded(BtnGuncelle, &QPushButton::clicked, this, [this] { BtnGuncelleClick(); },
                   QStringLiteral("Model güncellenemedi."));
    connectGuarded(BtnStokOlustur, &QPushButton::clicked, this, [this] { BtnStokOlusturClick(); });
    // The menu is filled at each click from the folder in the preferences. pmBarkod also serves
    // the edit action further down, and the callback passed with it decides whether the chosen
    // template is printed or edited.
    connectGuarded(BtnBarkod, &QPushButton::clicked, this,
                   [this] { etiket::menuDoldur(pmBarkod, userPrefs().glbBarkodYolu, this, [this](const QString& d) { BarkodYazdir(d); }); });
    connectGuarded(BtnYikama, &QPushButton::clicked, this,
                   [this] { etiket::menuDoldur(pmYikama, userPrefs().glbYikamaYolu, this, [this](const QString& d) { YikamaYazdir(d); }); });
    connectGuarded(DuzenleBarkod, &QAction::triggered, this,
                   [this] { etiket::menuDoldur(pmBarkod, userPrefs().glbBarkodYolu, this, [this](const QString& d) { BarkodDuzenle(d); }); });
    connectGuarded(DuzenleYikama, &QAction::triggered, this,
                   [this] { etiket::menuDoldur(pmYikama, userPrefs().glbYikamaYolu, this, [this](const QString& d) { YikamaDuzenle(d); }); });
    connectGuarded(dbgTVAsortiKalipButton, &QToolButton::clicked, this, [this] {
        // The pointer destroys the screen when the handler ends, so opening it repeatedly leaves
        // no closed windows behind under this parent. If the screen could not be created, it is
        // simply null.
        std::unique_ptr<QWidget> w(
            ekranAc(QStringLiteral("TFAsortiBarkodKaliplari"), QStringLiteral("Asorti Barkod Kalıpları"), this));
    });
    connectGuarded(dbgTVYikTalButton, &QToolButton::clicked, this, [this] {
        std::unique_ptr<QWidget> w(ekranAc(QStringLiteral("TFYTKalipKart"), QStringLiteral("Yıkama Talimatı Kalıpları"),
                                           nullptr, [](QWidget* k) { k->setProperty("Tag", 153600); }));
    });
    // The layout is tied to the grid after its columns exist; FormShow then reads the stored
    // layouts.
    izgaraDuzeni(dbgTV, kBolum);
}

void TFTopluBarkod::FormShow()
{
    TFBaseForm::FormShow();
    izgaraDuzenleriniOku();
    EdtEkKarakter->setText(IniFile(formsIniPath()).readString(kBolum, QStringLiteral("EkKarakter")));
    CbCins->clear();
    CbCins->addItems(Dm->SLCinsList_Kod);
    if (CbCins->count() > 0) {
        CbCins->setCurrentIndex(0);
        // Selecting the first kind in code does not emit `activated`, so its filter values are
        // loaded by hand. The call is guarded separately from the rest of the show.
        guarded([this] { CbCinsPropertiesCloseUp(); });
    }
    // `mt` takes the label records for printing; the grid's rows are in mtT and are not touched
    // here.
    mt.clear();
}

// Stores the extra characters under the same section and key that FormShow reads, so they are
// there again at the next opening.
void TFTopluBarkod::FormClose()
{
    TFBaseForm::FormClose();
    guarded([this] {
        IniFile(formsIniPath()).writeString(kBolum, QStringLiteral("EkKarakter"), EdtEkKarakter->text());
    });
}

void TFTopluBarkod::CbCinsPropertiesCloseUp()
{
    const QString cins = CbCins->currentText();
    if (cins.isEmpty())
        return;
    // One call brings the values of the eight columns, keyed by column name. A column missing from
    // the map gives an empty list, which leaves its combo without entries.
    const QMap<QString, QStringList> d = TopluBarkodService(*Dm).filtreDegerleri(cins);
    const QStringList& kolonlar = TopluBarkodService::filtreKolonlari();
    for (int i = 0; i < 8; ++i) {
        // Clearing the entries drops their check marks too, so values have to be ticked after this
        // method has run, as edtModelKodExit does.
        filtreListeleri[i]->clearEntries();
        // Value and caption are the same text, so the checked codes are the column values
        // themselves.
        for (const QString& deger : d.value(kolonlar.at(i)))
            filtreListeleri[i]->addEntry(deger, deger);
    }
}

// Sets the eight lists from their boxes, whichever box was clicked. Switching a box off disables
// its list but leaves the marks in it; isaretliFiltreler passes over such a list.
void TFTopluBarkod::chbOk1Click()
{
    for (int i = 0; i < 8; ++i)
        filtreListeleri[i]->setEnabled(filtreKutulari[i]->isChecked());
}

// Loads the typed model into the window. The kind is set first, then its filter lists are rebuilt,
// and the model's values are ticked last; in another order the rebuild would wipe the marks or the
// values would not be in the lists yet.
void TFTopluBarkod::edtModelKodExit()
{
    const QString kod = edtModelKod->text().trimmed();
    if (kod.isEmpty())
        return;
    model = TopluBarkodService(*Dm).modelOku(kod);
    // The window works on its own copy of the picture names, which the slot menus change without
    // altering `model`.
    resimAdlari = model.resim;
    if (!model.var)
        return;   // no such model: its values stay empty, no box is ticked
    const int i = CbCins->findText(model.cinskod);
    // findText gives -1 for a kind that is not in the combo; the current kind then stays selected
    // and its values are loaded.
    if (i >= 0)
        CbCins->setCurrentIndex(i);
    CbCinsPropertiesCloseUp();
    EdtAsorti->setText(model.asorti);
    EdtYikama->setText(model.yikama);
    const QStringList& kolonlar = TopluBarkodService::filtreKolonlari();
    for (int k = 0; k < 8; ++k) {
        const QString deger = model.degerler.value(kolonlar.at(k));
        if (deger.isEmpty())
            continue;
        filtreKutulari[k]->setChecked(true);
        // Leaves the model's own value as the single mark, which also meets the one-value rule
        // tested before a save.
        filtreListeleri[k]->uncheckAll();
        filtreListeleri[k]->setChecked(deger, true);
    }
    for (int s = 0; s < 4; ++s)
        resimGoster(s);
}

// Offers the models of the chosen kind. The kind comes from data and is placed in the SQL text,
// hence sqlQuote. A cancelled lookup leaves the field as it was.
void TFTopluBarkod::edtModelKodAra()
{
    const QString anahtar = objectName() + QStringLiteral(".edtModelKod");
    if (!arabulKayitli(*Dm, anahtar, QStringLiteral("select modelkod, unvan from sss_kr_modelkart where cinskod = %1")
                                .arg(sqlQuote(CbCins->currentText())),
                       QStringLiteral("ModelKod"), QStringLiteral("100,120"), edtModelKod->text()))
        return;
    edtModelKod->setText(Dm->gvListeleReturn1);
    // setText does not emit editingFinished, so the model is loaded by an explicit call.
    edtModelKodExit();
}

void TFTopluBarkod::EdtAsortiExit()
{
    const QString kod = EdtAsorti->text().trimmed();
    if (kod.isEmpty())
        return;
    const int n = TopluBarkodService(*Dm).asortiAdet(kod);
    // A count of zero or less keeps the earlier `seri`; a count of 12 is stored as the text "12".
    if (n > 0)
        seri = QString::number(n);
}

void TFTopluBarkod::EdtAsortiAra()
{
    Dm->ArabulDev(QStringLiteral("select kalipkod, unvan from sss_kr_asortibarkod"), QStringLiteral("KalipKod"),
                  QStringLiteral("10,50"), EdtAsorti->text());
    // The lookup reports through fields of the shared Dm: AraOk says whether a row was chosen, and
    // gvListeleReturn1 is copied at once, before another lookup can replace it.
    if (!Dm->AraOk)
        return;
    EdtAsorti->setText(Dm->gvListeleReturn1);
    EdtAsortiExit();
}

// Passes the current kind to the picker and reads the choice while `w` still holds the closed
// dialog. A property that was not set reads as an empty text, so closing without a choice leaves
// code and symbol unchanged; one of the two is enough to accept.
void TFTopluBarkod::EdtYikamaAra()
{
    std::unique_ptr<QWidget> w(ekranAc(QStringLiteral("TFYTKalipSecim"), QStringLiteral("Yıkama Talimatı Seçimi"), this,
                                       [this](QWidget* s) { s->setProperty("gcinsKod", CbCins->currentText()); }));
    if (!w)
        return;
    // the picker leaves its chosen row's code and symbol readable by name
    const QString kod = w->property("KalipKod").toString(), simge = w->property("Simge").toString();
    if (kod.isEmpty() && simge.isEmpty())
        return;
    lb_simge->setText(simge);
    EdtYikama->setText(kod);
}

// Maps the column of each ticked box to its checked values. A ticked box without marks still
// yields an entry with an empty list, whereas an unticked box yields no entry at all.
QMap<QString, QStringList> TFTopluBarkod::isaretliFiltreler() const
{
    QMap<QString, QStringList> f;
    const QStringList& kolonlar = TopluBarkodService::filtreKolonlari();
    for (int i = 0; i < 8; ++i)
        if (filtreKutulari[i]->isChecked())
            f.insert(kolonlar.at(i), filtreListeleri[i]->checkedCodes());
    return f;
}

void TFTopluBarkod::BtnGosterClick()
{
    // With a model code the two hints are left out. Without one they only inform: the listing
    // below runs after them in either case.
    if (edtModelKod->text().trimmed().isEmpty()) {
        if (EdtAsorti->text().trimmed().isEmpty())
            Dialogs::showMessage(QStringLiteral("Asorti Seçilmedi!"));
        if (EdtYikama->text().trimmed().isEmpty())
            Dialogs::showMessage(QStringLiteral("Yıkama Talimatı Seçilmedi!"));
    }
    TopluBarkodService(*Dm).goster(isaretliFiltreler(), edtModelKod->text(), EdtAsorti->text().trimmed(),
                                   EdtYikama->text().trimmed(), mtT);
    // Setting the same table again makes the grid take up the rows that were just filled in.
    dbgTV->setTable(&mtT);
}

void TFTopluBarkod::BtnGuncelleClick()
{
    const QString kod = edtModelKod->text().trimmed();
    if (kod.isEmpty())
        return;
    TopluBarkodService::Guncelleme g;
    g.asorti = EdtAsorti->text().trimmed();
    g.yikama = EdtYikama->text().trimmed();
    // Pictures loaded or removed through the slot menus reach the model here; until then the
    // change is held in resimAdlari.
    g.resim = resimAdlari;
    g.degerler = isaretliFiltreler();
    // refused before the save starts: one value per column
    const QString hata = TopluBarkodService::tekDegerHatasi(g.degerler);
    if (!hata.isEmpty()) {
        Dialogs::showMessage(hata);
        return;
    }
    TopluBarkodService(*Dm).guncelle(kod, g);
}

// The code comes from the field, but the four accounts come from `model`, as edtModelKodExit last
// read it. Code that sets the field itself must run that step first, as the lookup does.
void TFTopluBarkod::BtnStokOlusturClick()
{
    const QString kod = edtModelKod->text().trimmed();
    if (kod.isEmpty())
        return;
    // the attribute-stock wizard over the stored model, with the accounts shown here
    const QVariantMap args{{QStringLiteral("ModelKod"), kod},
                           {QStringLiteral("DefaultSatisHesapNo"), model.hesap[0]},
                           {QStringLiteral("DefaultSatisIskontoHesapNo"), model.hesap[1]},
                           {QStringLiteral("DefaultAlisHesapNo"), model.hesap[2]},
                           {QStringLiteral("DefaultAlisIskontoHesapNo"), model.hesap[3]}};
    if (!Screens::runAction(QStringLiteral("YeniNitelikStok"), args))
        Dialogs::showMessage(Screens::notAvailableText(QStringLiteral("Stok Oluştur")));
}

void TFTopluBarkod::resimGoster(int slot)
{
    const QString klasor = userPrefs().glbResimYolu;
    // Without a picture folder in the preferences the slot keeps what it shows, as the stored
    // names are looked up in that folder.
    if (klasor.trimmed().isEmpty())
        return;
    const QImage img = ResimServisi::klasordenGoster(klasor, resimAdlari[slot], Dm->ExeYolu);
    resimler[slot]->setPixmap(QPixmap::fromImage(img));
}

void TFTopluBarkod::ResimYukle(int slot)
{
    const QString dosya = resimSec ? resimSec() : QString();
    if (dosya.isEmpty())
        return;
    // The slot keeps the name returned by the copy and not the path the user chose. If copying
    // throws, the assignment is skipped and the earlier name and picture stay.
    resimAdlari[slot] = TopluBarkodService::resimKopyala(dosya, userPrefs().glbResimYolu);
    resimGoster(slot);
}

// Empties the slot's name and shows the placeholder picture. The file in the picture folder is not
// deleted here; an already empty slot is left alone.
void TFTopluBarkod::ResimSil(int slot)
{
    if (resimAdlari[slot].isEmpty())
        return;
    resimAdlari[slot].clear();
    resimler[slot]->setPixmap(QPixmap(ResimServisi::bosResim(Dm->ExeYolu)));
}

void TFTopluBarkod::BarkodYazdir(const QString& dosya)
{
    // The row still being edited is posted first, because the labels are built from mtT and would
    // otherwise miss the last entry.
    dbgTV->postRow();
    // The first callback fills the label records from the grid's rows, with the two tick boxes as
    // options, and passes the progress object on. The second supplies texts for named fields of
    // the template.
    etiket::yazdir(
        this, frxReport1, mt, userPrefs().glbBarkodYolu, dosya,
        [this](MemTable& kayitlar, const etiket::Ilerleme& ilerleme) {
            return TopluBarkodService(*Dm).etiketler(mtT, chbSeri->isChecked(), chbTekleme->isChecked(), kayitlar,
                                                     ilerleme);
        },
        [this] {
            etiket::Metinler metinler;
            // With an empty field no text is handed over for MemEkKarakter, so the list stays
            // empty.
            if (!EdtEkKarakter->text().isEmpty())
                metinler << std::pair{QStringLiteral("MemEkKarakter"), EdtEkKarakter->text()};
            return metinler;
        });
}

// Works like BarkodYazdir but has its own template folder, takes neither of the two tick boxes and
// hands the extra characters over directly, even when they are empty.
void TFTopluBarkod::YikamaYazdir(const QString& dosya)
{
    dbgTV->postRow();
    etiket::yikamaYazdir(
        this, userPrefs().glbYikamaYolu, dosya,
        [this](MemTable& kayitlar, const etiket::Ilerleme& ilerleme) {
            return TopluBarkodService(*Dm).yikamaEtiketleri(mtT, kayitlar, ilerleme);
        },
        EdtEkKarakter->text());
}

// Editing uses the same frxReport1 and folder as BarkodYazdir, so a changed template is the one
// offered for printing.
void TFTopluBarkod::BarkodDuzenle(const QString& dosya)
{
    etiket::sablonDuzenle(this, frxReport1, userPrefs().glbBarkodYolu, dosya);
}

void TFTopluBarkod::YikamaDuzenle(const QString& dosya)
{
    etiket::yikamaSablonDuzenle(this, userPrefs().glbYikamaYolu, dosya);
}

} // namespace talvo
