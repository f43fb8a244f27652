// The model card's layout: its eight tabs with every editor, grid and button.
#include "products/BakimSimgeleri.h"
#include "products/ModelKart.h"

#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/LookupButton.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace talvo {

namespace {

// Shared by the cost grids, the station grid and the price page. The overhead grid is the
// exception: its list is emptied again after the column is made.
const QStringList kParaBirimleri{QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR")};

// Hands back the same pointer with its own type, so a widget can be created, named and assigned in
// one expression.
template <class W>
W* adli(W* w, const char* ad)
{
    w->setObjectName(QString::fromLatin1(ad));
    return w;
}

QLineEdit* edit(QWidget* p, const char* ad)
{
    return adli(new QLineEdit(p), ad);
}

// Without yazilabilir only listed entries can be chosen. Qt selects the first entry when items are
// added to an empty combo, so one made with items starts on the first and one made without starts
// with no selection.
QComboBox* combo(QWidget* p, const char* ad, const QStringList& items = {}, bool yazilabilir = false)
{
    auto* c = adli(new QComboBox(p), ad);
    c->setEditable(yazilabilir);
    c->addItems(items);
    return c;
}

// Creates the button without connecting it; a click does something only where a caller wires it
// up.
QToolButton* dugme(QWidget* p, const char* ad, const QString& text, const QString& ipucu = {})
{
    auto* b = adli(new QToolButton(p), ad);
    b->setText(text);
    b->setToolTip(ipucu);
    return b;
}

// The layout moves the widgets into the new container, whatever parent they were created with.
// Tool buttons get stretch 0 and the others 1, so in a row of an editor and a button the editor
// takes the spare width.
QWidget* yanyana(QWidget* p, std::initializer_list<QWidget*> ws)
{
    auto* w = new QWidget(p);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    for (QWidget* x : ws)
        l->addWidget(x, qobject_cast<QToolButton*>(x) ? 0 : 1);
    return w;
}

} // namespace

// The cost sheet and the tables behind the history and quality grids must exist before this runs,
// because the pages hand their pointers straight to the grids. The editor members are assigned
// here too, so code that touches them has to run afterwards. The page functions return widgets
// without a parent, and the tab widget takes ownership as they are added; the order of the calls
// fixes the tab indexes.
void TFModelKart::sayfalariKur()
{
    auto* l = new QVBoxLayout(cxGroupBox2);
    pg = adli(new QTabWidget(cxGroupBox2), "pg");
    pg->addTab(genelSayfasi(), QStringLiteral("Genel"));
    pg->addTab(maliyetSayfasi(), QStringLiteral("Maliyet"));
    pg->addTab(fiyatSayfasi(), QStringLiteral("Fiyatlar"));
    pg->addTab(hareketSayfasi(), QStringLiteral("Hareketler"));
    pg->addTab(yikamaSayfasi(), QStringLiteral("Yıkama"));
    pg->addTab(hafizaSayfasi(), QStringLiteral("Hafıza"));
    pg->addTab(entegrasyonSayfasi(), QStringLiteral("Entegrasyon"));
    pg->addTab(kaliteSayfasi(), QStringLiteral("Kalite Kontrol"));
    l->addWidget(pg);
}

QWidget* TFModelKart::genelSayfasi()
{
    auto* page = new QWidget;
    auto* g = new QGridLayout(page);
    auto* sol = new QFormLayout;
    cbCinsKod = combo(page, "cbCinsKod");
    // Kind and code get the same tag as the date and time editors below, so code that goes by the
    // tag treats these four alike.
    setTag(cbCinsKod, 1);
    edtModelKod = edit(page, "edtModelKod");
    setTag(edtModelKod, 1);
    BtnModelKodAra = dugme(page, "BtnModelKodAra", QStringLiteral("..."));
    lookupByButton(edtModelKod, BtnModelKodAra);
    EdtModelUnvan = edit(page, "EdtModelUnvan");
    cbOlcuBirimi = combo(page, "cbOlcuBirimi", {QStringLiteral("Adet"), QStringLiteral("Kg"), QStringLiteral("Metre"),
                                                QStringLiteral("Koli")});
    EdtAsorti = adli(new QListWidget(page), "EdtAsorti");
    EdtAsorti->setMaximumHeight(70);
    BtnAsorti = dugme(page, "BtnAsorti", QStringLiteral("..."));
    EdtRafOmru = edit(page, "EdtRafOmru");
    EdtSeri = edit(page, "EdtSeri");
    cbAktif = adli(new QCheckBox(QStringLiteral("Aktif"), page), "cbAktif");
    chbDikim = adli(new QCheckBox(QStringLiteral("Dikim"), page), "chbDikim");
    sol->addRow(QStringLiteral("CinsKod"), cbCinsKod);
    sol->addRow(QStringLiteral("ModelKod"), yanyana(page, {edtModelKod, BtnModelKodAra}));
    sol->addRow(QStringLiteral("ModelUnvan"), EdtModelUnvan);
    sol->addRow(QStringLiteral("Ölçü"), cbOlcuBirimi);
    sol->addRow(QStringLiteral("Asorti"), yanyana(page, {EdtAsorti, BtnAsorti}));
    sol->addRow(QStringLiteral("Raf Ömrü"), EdtRafOmru);
    sol->addRow(QStringLiteral("Seri"), EdtSeri);
    sol->addRow(yanyana(page, {cbAktif, chbDikim}));
    g->addLayout(sol, 0, 0);

    auto* ozel = new QGroupBox(QStringLiteral("Özel Kodlar"), page);
    auto* ol = new QFormLayout(ozel);
    // Array index 0 to 4 becomes the number 1 to 5 in names and captions, so LbOk[0] is named
    // LbOk1. The pairs start hidden, since how many are needed and what they are called depends on
    // the kind; label and combo must be shown together. Typing is allowed in the combos besides
    // choosing from the list.
    for (int i = 0; i < 5; ++i) {
        LbOk[i] = new QLabel(QStringLiteral("Ok%1").arg(i + 1), ozel);
        LbOk[i]->setObjectName(QStringLiteral("LbOk%1").arg(i + 1));
        CbOk[i] = new QComboBox(ozel);
        CbOk[i]->setObjectName(QStringLiteral("CbOk%1").arg(i + 1));
        CbOk[i]->setEditable(true);
        ol->addRow(LbOk[i], CbOk[i]);
        LbOk[i]->hide();
        CbOk[i]->hide();
    }
    g->addWidget(ozel, 1, 0);

    auto* sag = new QFormLayout;
    EdtNumune = edit(page, "EdtNumune");
    EdtNumune->setReadOnly(true);
    EdtTarih = edit(page, "EdtTarih");
    EdtSaat = edit(page, "EdtSaat");
    // The masks let through digits only but do not check that a date or time exists. Qt keeps the
    // separators of an unfilled mask in text(), so an empty date reads as ".." and an empty time
    // as "::"; a plain isEmpty() test does not recognise them.
    EdtTarih->setInputMask(QStringLiteral("99.99.9999;_"));
    EdtSaat->setInputMask(QStringLiteral("99:99:99;_"));
    // set by a new card, kept when a stored card is changed
    setTag(EdtTarih, 1);
    setTag(EdtSaat, 1);
    // Season, category and theme can be typed as well as chosen, so their text need not be one of
    // the list entries.
    CbSezon = combo(page, "CbSezon", {}, true);
    CbKategori = combo(page, "CbKategori", {}, true);
    CbTema = combo(page, "CbTema", {}, true);
    BtnSezon = dugme(page, "BtnSezon", QStringLiteral("..."));
    BtnKategori = dugme(page, "BtnKategori", QStringLiteral("..."));
    BtnTema = dugme(page, "BtnTema", QStringLiteral("..."));
    sag->addRow(QStringLiteral("Numune"), EdtNumune);
    sag->addRow(QStringLiteral("Oluş. Tarih"), yanyana(page, {EdtTarih, EdtSaat}));
    sag->addRow(QStringLiteral("Sezon"), yanyana(page, {CbSezon, BtnSezon}));
    sag->addRow(QStringLiteral("Kategori"), yanyana(page, {CbKategori, BtnKategori}));
    sag->addRow(QStringLiteral("Tema"), yanyana(page, {CbTema, BtnTema}));
    BtnDikimTalimati = dugme(page, "BtnDikimTalimati", QStringLiteral("DT"), QStringLiteral("Dikim Talimatı"));
    BtnBarkod = dugme(page, "BtnBarkod", QStringLiteral("Barkod"), QStringLiteral("Barkod YAzdır"));
    BtnNitelik = dugme(page, "BtnNitelik", QStringLiteral("Nitelik"), QStringLiteral("Nitelik Tanımları"));
    BtnPastal1 = dugme(page, "BtnPastal1", QStringLiteral("Pastal 1"), QStringLiteral("Pastal"));
    BtnPastal2 = dugme(page, "BtnPastal2", QStringLiteral("Pastal 2"), QStringLiteral("Pastal"));
    BtnDikim = dugme(page, "BtnDikim", QStringLiteral("Dikim"), QStringLiteral("Dikim"));
    sag->addRow(yanyana(page, {BtnDikimTalimati, BtnBarkod, BtnNitelik, BtnPastal1, BtnPastal2, BtnDikim}));
    EdtResim = edit(page, "EdtResim");
    // Typing is blocked, yet code can still set the text. The print takes the first picture's name
    // from this editor.
    EdtResim->setReadOnly(true);
    sag->addRow(QStringLiteral("Resim"), EdtResim);
    // A tool button with a caption in spite of its name, so it has no picture to load or clear.
    cxImage1 = dugme(page, "cxImage1", QStringLiteral("Stok Kartı Oluşturma"), QStringLiteral("Stok Kartı Oluşturma"));
    sag->addRow(cxImage1);
    // Spans both grid rows, beside the main fields and the special codes box on the left.
    g->addLayout(sag, 0, 1, 2, 1);
    return page;
}

// Builds one cost grid on table t; hm and genel choose its form. With hm it has Oncelik, Unsur,
// Kod, Istasyon, Miktar, BF, PB, Tutar and Unvan. With neither flag Oncelik drops out and Istasyon
// moves to the end. With genel only Unsur, Kod, Miktar, BF, PB and Tutar remain. The grid has no
// parent yet; the caller must place it in a box.
GridView* TFModelKart::maliyetIzgarasi(const char* ad, MemTable* t, const QString& unsurBaslik, bool hm, bool genel)
{
    auto* grid = new GridView(nullptr, QString::fromLatin1(ad));
    grid->setObjectName(QString::fromLatin1(ad));
    grid->setTable(t);
    // The grid's name prefixes its column names, which keeps them distinct between grids that
    // share fields: Kod becomes dbgAmbalajDBTVKod in the packaging grid. Renaming a grid therefore
    // renames its columns as well.
    const QString on = QString::fromLatin1(ad);
    if (hm)
        grid->addColumn(on + QStringLiteral("Oncelik"), QStringLiteral("Oncelik"), QStringLiteral("Öncelik"), 50);
    grid->addColumn(on + QStringLiteral("Unsur"), QStringLiteral("Unsur"), unsurBaslik, 110);
    grid->addColumn(on + QStringLiteral("Kod"), QStringLiteral("Kod"), QStringLiteral("Kod"), 90);
    if (hm)
        grid->addColumn(on + QStringLiteral("Istasyon"), QStringLiteral("Istasyon"), QStringLiteral("İstasyon"), 90);
    // With hm the quantity shows four decimals, in the other grids three. This is the display
    // format of the column.
    grid->addColumn(on + QStringLiteral("Miktar"), QStringLiteral("Miktar"), QStringLiteral("Miktar"), 70)
        ->setDisplayFormat(hm ? QStringLiteral("###,##0.0000") : QStringLiteral("###,##0.000"));
    grid->addColumn(on + QStringLiteral("BF"), QStringLiteral("BF"), QStringLiteral("BF"), 80)
        ->setDisplayFormat(QStringLiteral("###,##0.00000"));
    // The list is set for all the grids first; the genel branch further down replaces it with an
    // empty one and so has to stay after this line.
    grid->addColumn(on + QStringLiteral("PB"), QStringLiteral("PB"), QStringLiteral("PB"), 50)->setPickList(kParaBirimleri);
    auto* tutar = grid->addColumn(on + QStringLiteral("Tutar"), QStringLiteral("Tutar"), QStringLiteral("Tutar"), 90);
    tutar->setDisplayFormat(QStringLiteral("###,##0.00000"));
    // The amount cannot be typed, so it has to be brought up to date by code when quantity or
    // price changes.
    tutar->setReadOnly(true);
    tutar->setFooterSum(true);
    if (!genel) {
        grid->addColumn(on + QStringLiteral("Unvan"), QStringLiteral("Unvan"), QStringLiteral("Unvan"), 140)->setReadOnly(true);
        if (!hm)
            grid->addColumn(on + QStringLiteral("Istasyon"), QStringLiteral("Istasyon"), QStringLiteral("İstasyon"), 90);
    }
    // The other two grids leave the element editable, so the user names it on the rows added
    // there.
    if (hm || genel)
        grid->columnByField(QStringLiteral("Unsur"))->setReadOnly(true);   // one row per element of the kind
    // overheads take any typed currency
    if (genel)
        grid->columnByField(QStringLiteral("PB"))->setPickList({});
    // The function keeps the table pointer, so the table must outlive the grid's use of it. A new
    // row starts in TL with quantity, price and amount at 0. OncekiPB is filled only if the table
    // has that field, and it starts equal to PB so that the first currency change has a currency
    // to start from.
    grid->setNewRowDefaults([t] {
        QVariantMap m{{QStringLiteral("PB"), QStringLiteral("TL")}, {QStringLiteral("Miktar"), 0.0},
                      {QStringLiteral("BF"), 0.0}, {QStringLiteral("Tutar"), 0.0}};
        // the currency a later change converts from
        if (t->fieldIndex(QStringLiteral("OncekiPB")) >= 0)
            m.insert(QStringLiteral("OncekiPB"), QStringLiteral("TL"));
        return m;
    });
    return grid;
}

QWidget* TFModelKart::maliyetSayfasi()
{
    auto* page = new QWidget;
    auto* g = new QGridLayout(page);
    // The two flags are hm and genel, in that order: raw materials set the first, overheads the
    // second, auxiliary materials and packaging neither.
    dbgHamMaddeDBTV = maliyetIzgarasi("dbgHamMaddeDBTV", maliyet->mtHamMadde, QStringLiteral("H.Unsur"), true, false);
    dbgYardimciDBTV = maliyetIzgarasi("dbgYardimciDBTV", maliyet->mtYardimci, QStringLiteral("Y.Unsur"), false, false);
    dbgAmbalajDBTV = maliyetIzgarasi("dbgAmbalajDBTV", maliyet->mtAmbalaj, QStringLiteral("A.Unsur"), false, false);
    dbgGenelGiderDBTV = maliyetIzgarasi("dbgGenelGiderDBTV", maliyet->mtGenelGider, QStringLiteral("G.Unsur"), false, true);
    // Puts a grid in a captioned box and, when kodDugme is given, adds the button that opens the
    // material choice. The type letter is captured by value, because the click comes long after
    // the argument is gone; this and the letter are all the handler needs, so one KodAra serves
    // three grids.
    const auto kutu = [&](const QString& baslik, GridView* grid, const char* kodDugme, const QString& tip) {
        auto* b = new QGroupBox(baslik, page);
        auto* l = new QVBoxLayout(b);
        // The grid was created without a parent; from here on the box owns it.
        grid->setParent(b);
        l->addWidget(grid);
        if (kodDugme) {
            auto* d = dugme(b, kodDugme, QStringLiteral("Kod..."), QStringLiteral("Malzeme Seçimi"));
            connectGuarded(d, &QToolButton::clicked, this, [this, tip] { KodAra(tip); });
            // Only raw materials have the second button, so both go side by side in one container;
            // the other boxes place the single button directly.
            if (tip == QLatin1String("H")) {
                // the weight calculation belongs to production; the registry says when it is not there
                auto* gramaj = dugme(b, "BtnGramaj", QStringLiteral("..."), QStringLiteral("Gramaj Hesaplama"));
                connectGuarded(gramaj, &QToolButton::clicked, this, [this] { GramajHesapla(); });
                l->addWidget(yanyana(b, {d, gramaj}), 0, Qt::AlignLeft);
            } else {
                l->addWidget(d, 0, Qt::AlignLeft);
            }
        }
        return b;
    };
    g->addWidget(kutu(QStringLiteral("Ham Madde"), dbgHamMaddeDBTV, "BtnHamMaddeKod", QStringLiteral("H")), 0, 0);
    g->addWidget(kutu(QStringLiteral("Yardımcı Malzemeler"), dbgYardimciDBTV, "BtnYardimciKod", QStringLiteral("Y")), 0, 1);
    g->addWidget(kutu(QStringLiteral("Ambalaj"), dbgAmbalajDBTV, "BtnAmbalajKod", QStringLiteral("A")), 1, 0);
    // The null name means no choice button. The empty type is then never used, as both its uses
    // are inside the button branch.
    g->addWidget(kutu(QStringLiteral("Genel Gider"), dbgGenelGiderDBTV, nullptr, {}), 1, 1);

    auto* tutarlar = new QGroupBox(QStringLiteral("Tutarlar"), page);
    tutarlar->setObjectName(QStringLiteral("gbTutarlar"));
    auto* tl = new QVBoxLayout(tutarlar);
    dbgTVToplam = new GridView(tutarlar, QStringLiteral("dbgTVToplam"));
    dbgTVToplam->setObjectName(QStringLiteral("dbgTVToplam"));
    // Shows the cost sheet's totals table with its currency beside the amount. Only DTutar has a
    // footer sum, since adding Tutar over rows of different currencies would give a figure in none
    // of them.
    dbgTVToplam->setTable(maliyet->mtToplam);
    dbgTVToplam->addColumn(QStringLiteral("dbgTVToplamPB"), QStringLiteral("PB"), QStringLiteral("PB"), 50)->setReadOnly(true);
    dbgTVToplam->addColumn(QStringLiteral("dbgTVToplamTutar"), QStringLiteral("Tutar"), QStringLiteral("Tutar"), 100)
        ->setDisplayFormat(QStringLiteral("###,##0.00000"));
    auto* dt = dbgTVToplam->addColumn(QStringLiteral("dbgTVToplamDTutar"), QStringLiteral("DTutar"), QStringLiteral("DTutar"), 100);
    dt->setReadOnly(true);
    dt->setFooterSum(true);
    dt->setDisplayFormat(QStringLiteral("###,##0.00"));
    tl->addWidget(dbgTVToplam);
    g->addWidget(tutarlar, 0, 2);

    auto* istasyon = new QGroupBox(QStringLiteral("İstasyonlar"), page);
    auto* il = new QVBoxLayout(istasyon);
    dbgTVIstasyon = new GridView(istasyon, QStringLiteral("dbgTVIstasyon"));
    dbgTVIstasyon->setObjectName(QStringLiteral("dbgTVIstasyon"));
    dbgTVIstasyon->setTable(maliyet->mtIstasyon);
    // The number is not typed: it comes from yeniSiraNo() when a row is added, and it is what the
    // print lists beside the station.
    dbgTVIstasyon->addColumn(QStringLiteral("dbgTVIstasyonSiraNo"), QStringLiteral("SiraNo"), QStringLiteral("No"), 40)->setReadOnly(true);
    dbgTVIstasyon->addColumn(QStringLiteral("dbgTVIstasyonIstasyon"), QStringLiteral("Istasyon"), QStringLiteral("İstasyon"), 100);
    dbgTVIstasyon->addColumn(QStringLiteral("dbgTVIstasyonPB"), QStringLiteral("PB"), QStringLiteral("PB"), 50)->setPickList(kParaBirimleri);
    auto* it = dbgTVIstasyon->addColumn(QStringLiteral("dbgTVIstasyonTutar"), QStringLiteral("Tutar"), QStringLiteral("Tutar"), 80);
    it->setDisplayFormat(QStringLiteral("###,##0.00"));
    it->setFooterSum(true);
    dbgTVIstasyon->addColumn(QStringLiteral("dbgTVIstasyonVFason"), QStringLiteral("VFason"), QStringLiteral("Fason"), 80);
    // Captures the card and not a number, so yeniSiraNo() is asked whenever the function runs and
    // can take the rows present by then into account.
    dbgTVIstasyon->setNewRowDefaults([this] {
        return QVariantMap{{QStringLiteral("SiraNo"), maliyet->yeniSiraNo()},
                           {QStringLiteral("PB"), QStringLiteral("TL")},
                           {QStringLiteral("Tutar"), 0.0}};
    });
    il->addWidget(dbgTVIstasyon);
    // The subcontractor choice is a button under the grid, like the material choice of the cost
    // grids, while the Fason column itself stays open to typing.
    auto* fason = dugme(istasyon, "BtnVFason", QStringLiteral("Fason..."), QStringLiteral("Fasoncu Seçimi"));
    connectGuarded(fason, &QToolButton::clicked, this, [this] { dbgTVIstasyonVFasonPropertiesButtonClick(); });
    il->addWidget(fason, 0, Qt::AlignLeft);
    g->addWidget(istasyon, 1, 2);

    EdtAciklama = adli(new QPlainTextEdit(page), "EdtAciklama");
    EdtAciklama->setMaximumHeight(60);
    BtnSarf = dugme(page, "BtnSarf", QStringLiteral("Sarf Malzemeleri"));
    BtnCopy = dugme(page, "BtnCopy", QStringLiteral("Kopya"));
    LbModelKod = adli(new QLabel(page), "LbModelKod");
    // The description runs under the first two columns; the buttons and the model code label take
    // the third, below the stations.
    g->addWidget(EdtAciklama, 2, 0, 1, 2);
    g->addWidget(yanyana(page, {BtnSarf, BtnCopy, LbModelKod}), 2, 2);
    return page;
}

// The grid rows are used by number: 0 to 4 for the five price sets, 6 to 9 for the accounts, 10
// for the stretch. Row 5 stays empty between the two blocks. A further price set or account needs
// these numbers moved along.
QWidget* TFModelKart::fiyatSayfasi()
{
    auto* page = new QWidget;
    auto* g = new QGridLayout(page);
    for (int i = 0; i < 5; ++i) {
        // Index i counts from 0 and the names from 1: the editor in EdtSatisFiyat[0] is named
        // EdtSatisFiyat1 and shares its row with pb[0], named pb1, the one currency for purchase,
        // sale and instalment price of that set.
        const QString n = QString::number(i + 1);
        EdtAlisFiyat[i] = new QLineEdit(page);
        EdtAlisFiyat[i]->setObjectName(QStringLiteral("EdtAlisFiyat") + n);
        EdtSatisFiyat[i] = new QLineEdit(page);
        EdtSatisFiyat[i]->setObjectName(QStringLiteral("EdtSatisFiyat") + n);
        EdtTaksitFiyat[i] = new QLineEdit(page);
        EdtTaksitFiyat[i]->setObjectName(QStringLiteral("EdtTaksitFiyat") + n);
        pb[i] = new QComboBox(page);
        pb[i]->setObjectName(QStringLiteral("pb") + n);
        // Adding the list to the empty combo selects TL, which is also the default currency in
        // ModelKartVerisi.
        pb[i]->addItems(kParaBirimleri);
        g->addWidget(new QLabel(QStringLiteral("Alış Fiyat ") + n, page), i, 0);
        g->addWidget(EdtAlisFiyat[i], i, 1);
        g->addWidget(new QLabel(QStringLiteral("Satış Fiyat ") + n, page), i, 2);
        g->addWidget(EdtSatisFiyat[i], i, 3);
        g->addWidget(new QLabel(QStringLiteral("Taksit Fiyat ") + n, page), i, 4);
        g->addWidget(EdtTaksitFiyat[i], i, 5);
        g->addWidget(new QLabel(QStringLiteral("PB ") + n, page), i, 6);
        g->addWidget(pb[i], i, 7);
    }
    // Builds one account row and stores the two widgets through the pointer references, so the
    // members are set by the calls below. The label spans four columns to leave room for the
    // account's name.
    const auto hesap = [&](int row, const char* ad, const char* lbAd, const QString& baslik, QLineEdit*& e, QLabel*& lb) {
        e = edit(page, ad);
        // The mask has the form 120.01.00001. The dots remain in text() even when no digit is
        // entered, so an empty account reads as "..".
        e->setInputMask(QStringLiteral("999.99.99999;_"));
        lb = adli(new QLabel(page), lbAd);
        g->addWidget(new QLabel(baslik, page), row, 0);
        g->addWidget(e, row, 1);
        g->addWidget(lb, row, 2, 1, 4);
        // Qt emits editingFinished on a masked editor only once the input satisfies the mask, so a
        // half-typed number starts no lookup. The handler takes no argument and is the same for
        // the four editors, so it does not depend on which one was left.
        connectGuarded(e, &QLineEdit::editingFinished, this, [this] { hesapUnvanlari(); });
    };
    hesap(6, "EdtSatisHesapNo", "LbSatisHesapUnvan", QStringLiteral("Satış Hesap No"), EdtSatisHesapNo, LbSatisHesapUnvan);
    hesap(7, "EdtSatisIskontoHesapNo", "LbSatisIskontoHesapUnvan", QStringLiteral("Satış İskonto Hesap No"),
          EdtSatisIskontoHesapNo, LbSatisIskontoHesapUnvan);
    hesap(8, "EdtAlisHesapNo", "LbAlisHesapUnvan", QStringLiteral("Alış Hesap No"), EdtAlisHesapNo, LbAlisHesapUnvan);
    hesap(9, "EdtAlisIskontoHesapNo", "LbAlisIskontoHesapUnvan", QStringLiteral("Alış İskonto Hesap No"),
          EdtAlisIskontoHesapNo, LbAlisIskontoHesapUnvan);
    // The empty last row takes the spare height; without it the price and account rows would be
    // spread over the whole page.
    g->setRowStretch(10, 1);
    return page;
}

QWidget* TFModelKart::hareketSayfasi()
{
    auto* page = new QWidget;
    auto* f = new QFormLayout(page);
    EdtUeMiktar = edit(page, "EdtUeMiktar");
    EdtKesimMiktar = edit(page, "EdtKesimMiktar");
    EdtUMGMiktar = edit(page, "EdtUMGMiktar");
    EdtSVMiktar = edit(page, "EdtSVMiktar");
    // These are figures for display: typing is blocked, and code sets the text. The shared tag 2
    // also marks the history date combo, so code that goes by it reaches both pages.
    for (QLineEdit* e : {EdtUeMiktar, EdtKesimMiktar, EdtUMGMiktar, EdtSVMiktar}) {
        e->setReadOnly(true);
        setTag(e, 2);
    }
    f->addRow(QStringLiteral("Üretim Adet"), EdtUeMiktar);
    f->addRow(QStringLiteral("Kesim Adet"), EdtKesimMiktar);
    f->addRow(QStringLiteral("Giriş Adet"), EdtUMGMiktar);
    f->addRow(QStringLiteral("Satış Adet"), EdtSVMiktar);
    BtnTakip = dugme(page, "BtnTakip", QStringLiteral("Takip"));
    BtnGetir = dugme(page, "BtnGetir", QStringLiteral("Getir"));
    f->addRow(yanyana(page, {BtnTakip, BtnGetir}));
    return page;
}

QWidget* TFModelKart::yikamaSayfasi()
{
    auto* page = new QWidget;
    auto* f = new QFormLayout(page);
    EdtYikama = edit(page, "EdtYikama");
    mmo_HamMadde = adli(new QPlainTextEdit(page), "mmo_HamMadde");
    mmo_HamMaddeEng = adli(new QPlainTextEdit(page), "mmo_HamMaddeEng");
    lb_simge = adli(new BakimSimgeEtiketi(page, 27), "lb_simge");
    f->addRow(QStringLiteral("Yıkama No"), EdtYikama);
    // The composition is kept as two separate texts, one of them in English; neither is derived
    // from the other here.
    f->addRow(QStringLiteral("Ham Madde"), mmo_HamMadde);
    f->addRow(QStringLiteral("Ham Madde (İng.)"), mmo_HamMaddeEng);
    f->addRow(lb_simge);
    return page;
}

// The grid is bound once to qHafiza, so choosing another day has to refill that table and not
// replace it. The date combo starts empty, as its days depend on the model.
QWidget* TFModelKart::hafizaSayfasi()
{
    auto* page = new QWidget;
    auto* f = new QFormLayout(page);
    cbHafizaTarih = combo(page, "cbHafizaTarih");
    setTag(cbHafizaTarih, 2);
    f->addRow(QStringLiteral("Tarih"), cbHafizaTarih);
    dbgHafiza = new GridView(page, QStringLiteral("dbgHafiza"));
    dbgHafiza->setObjectName(QStringLiteral("dbgHafiza"));
    dbgHafiza->setTable(qHafiza);
    // The first entry is the field name and also the suffix of the column name, the second the
    // caption: Baslik gives column dbgHafizaBaslik on field Baslik, with the caption Başlık.
    // Captions go through fromUtf8 because Latin-1 would break letters such as ş and ı; the field
    // names are plain ASCII.
    const char* const alanlar[][2] = {{"Id", "Id"},         {"Baslik", "Başlık"}, {"Unsur", "Unsur"},
                                      {"Kod", "Kod"},       {"Miktar", "Miktar"}, {"BF", "BF"},
                                      {"PB", "PB"},         {"Tutar", "Tutar"},   {"DTutar", "DTutar"},
                                      {"Unvan", "Unvan"}};
    for (const auto& a : alanlar)
        dbgHafiza->addColumn(QStringLiteral("dbgHafiza") + QString::fromLatin1(a[0]), QString::fromLatin1(a[0]),
                             QString::fromUtf8(a[1]), 80)
            ->setReadOnly(true);
    f->addRow(dbgHafiza);
    return page;
}

QWidget* TFModelKart::entegrasyonSayfasi()
{
    auto* page = new QWidget;
    auto* f = new QFormLayout(page);
    MemUrunAciklamasi = adli(new QPlainTextEdit(page), "MemUrunAciklamasi");
    cbMarka = combo(page, "cbMarka", {}, true);
    EdtDesi = edit(page, "EdtDesi");
    // Not editable, so the rate is one of these texts. The item's text holds the value, not its
    // index: 8 stands at index 2.
    cbKdv = combo(page, "cbKdv", {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("8"), QStringLiteral("18")});
    QStringList aylar;
    // Gives the texts 1 to 12, so the index is one less than the value: the default of 1 in
    // ModelKartVerisi is index 0.
    for (int i = 1; i <= 12; ++i)
        aylar << QString::number(i);
    cbGarantiSuresi = combo(page, "cbGarantiSuresi", aylar);
    cbCinsiyet = combo(page, "cbCinsiyet", {QStringLiteral("Erkek"), QStringLiteral("Kadın / Kız"), QStringLiteral("Unisex")});
    cbYasGrubu = combo(page, "cbYasGrubu", {QStringLiteral("Bebek"), QStringLiteral("Çocuk"), QStringLiteral("Genç"),
                                            QStringLiteral("Yetişkin")});
    cbTedarikci = combo(page, "cbTedarikci", {}, true);
    EdtOnYazi = edit(page, "EdtOnYazi");
    chbInternetSatis = adli(new QCheckBox(QStringLiteral("İnternet Satış"), page), "chbInternetSatis");
    // Starts on the first entry because it is created with items, whereas ModelKartVerisi defaults
    // to -1, Qt's index for no selection. Code that works with the index depends on the order of
    // these texts.
    CbVitrin = combo(page, "CbVitrin", QStringList{QStringLiteral("Fırsatlar"), QStringLiteral("İndirimli Ürünler"), QStringLiteral("Yeni Ürünler")});
    // A list and not a combo, since a model can be on several marketplaces at once.
    cbPazarYeri = adli(new QListWidget(page), "cbPazarYeri");
    cbPazarYeri->setMaximumHeight(80);
    BtnYeniPazaryeri = dugme(page, "BtnYeniPazaryeri", QStringLiteral("..."));
    BtnStokResim = dugme(page, "BtnStokResim", QStringLiteral("Stok Resimleri"));
    BtnKioksResim = dugme(page, "BtnKioksResim", QStringLiteral("Kioks Resimler"));
    f->addRow(QStringLiteral("Ürün Açıklaması"), MemUrunAciklamasi);
    f->addRow(QStringLiteral("Marka"), cbMarka);
    f->addRow(QStringLiteral("Desi"), EdtDesi);
    f->addRow(QStringLiteral("Kdv"), cbKdv);
    f->addRow(QStringLiteral("Garanti Süresi"), cbGarantiSuresi);
    f->addRow(QStringLiteral("Cinsiyet"), cbCinsiyet);
    f->addRow(QStringLiteral("Yaş Grubu"), cbYasGrubu);
    f->addRow(QStringLiteral("Tedarikçi"), cbTedarikci);
    f->addRow(QStringLiteral("Ön Yazı"), EdtOnYazi);
    f->addRow(chbInternetSatis);
    f->addRow(QStringLiteral("Vitrin"), CbVitrin);
    f->addRow(QStringLiteral("Pazar Yerleri"), yanyana(page, {cbPazarYeri, BtnYeniPazaryeri}));
    f->addRow(yanyana(page, {BtnStokResim, BtnKioksResim}));
    return page;
}

// The template combo starts empty because the templates depend on the kind. The grid is bound once
// to mtKK, so choosing a template has to refill that table in place.
QWidget* TFModelKart::kaliteSayfasi()
{
    auto* page = new QWidget;
    auto* l = new QVBoxLayout(page);
    cbKalite = combo(page, "cbKalite");
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Kalite Kalıp No"), cbKalite);
    l->addLayout(f);
    dbgKK = new GridView(page, QStringLiteral("dbgKK"));
    dbgKK->setObjectName(QStringLiteral("dbgKK"));
    dbgKK->setTable(mtKK);
    // Column name and field differ here: the column is dbgKKUnsur but the field is UnsurAdi, so a
    // lookup by field must use the latter.
    dbgKK->addColumn(QStringLiteral("dbgKKUnsur"), QStringLiteral("UnsurAdi"), QStringLiteral("Unsur"), 150);
    dbgKK->addColumn(QStringLiteral("dbgKKVarsayilan"), QStringLiteral("Varsayilan"), QStringLiteral("Varsayılan"), 80);
    dbgKK->addColumn(QStringLiteral("dbgKKBirim"), QStringLiteral("Birim"), QStringLiteral("Birim"), 70)
        ->setPickList({QStringLiteral("Kg"), QStringLiteral("Metre"), QStringLiteral("Adet")});
    dbgKK->addColumn(QStringLiteral("dbgKKZorunlu"), QStringLiteral("Zorunlu"), QStringLiteral("Zorunlu"), 60);
    dbgKK->addColumn(QStringLiteral("dbgKKMinimum"), QStringLiteral("Minimum"), QStringLiteral("Minimum"), 70);
    dbgKK->addColumn(QStringLiteral("dbgKKMaximum"), QStringLiteral("Maximum"), QStringLiteral("Maximum"), 70);
    // The three numbers start at 0, while element, unit and Zorunlu stay unset. As only rows that
    // name an element are stored, a new row left untouched does not reach the database.
    dbgKK->setNewRowDefaults([] {
        return QVariantMap{{QStringLiteral("Varsayilan"), 0}, {QStringLiteral("Minimum"), 0}, {QStringLiteral("Maximum"), 0}};
    });
    l->addWidget(dbgKK);
    return page;
}

} // namespace talvo
