/*
 * Runs the retail exchange screen, where new products go out (mtSatis) and returned ones come in
 * (mtDegisim). The constructor builds the pages and wires the signals; after that the form moves
 * between the states Bos, Ekle, Degistir and Gozat through durumaGec. BtnEkleClick empties the
 * form for a new exchange, and KayitOku fills it from m_servis, also when stepping or searching.
 * Code that sets a field calls the matching Exit method itself to refresh the names and accounts
 * beside it. The form keeps its own exchange rates, used for the totals and the slip.
 */
#include "sales/PerakendeDegisim.h"

#include "core/Dm.h"
#include "core/SqlText.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/Settings.h"
#include "pos/HizliSatisBelge.h"
#include "pos/HizliSatisService.h"
#include "pos/HizliSatisTuru.h"
#include "pos/HizliSatisYazdir.h"
#include "sales/PerakendeDegisimKayit.h"
#include "sales/PerakendeDegisimSatirlari.h"
#include "shell/BaseForm.h"
#include "shell/TiklanirResim.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace talvo {

namespace {

// Reads the bytes as Latin-1, so it suits plain ASCII names. Turkish text goes through fromUtf8 or
// QStringLiteral.
QString F(const char* s)
{
    return QLatin1String(s);
}

// Section name for both the saved grid layouts and the presets of a new exchange. Changing it
// would lose the users' stored settings.
const QString kBolum = QStringLiteral("PerakendeDegisim");

// Drops the seconds: 14:37:52 becomes "14:37:00".
QString saatYazi(const QTime& t)
{
    return t.toString(QStringLiteral("HH:mm")) + QStringLiteral(":00");
}

QString para(double v)
{
    return fmt::formatFloat(QStringLiteral("###,##0.00"), v);
}

// The object name matters beyond lookup: ara builds the key of a remembered search from it.
QLineEdit* alan(QWidget* parent, const char* ad)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(ad));
    return e;
}

QComboBox* liste(QWidget* parent, const char* ad, const QStringList& ogeler)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(ad));
    c->addItems(ogeler);
    return c;
}

QLabel* etiket(QWidget* parent, const char* ad, const QString& metin = {})
{
    auto* l = new QLabel(metin, parent);
    l->setObjectName(QLatin1String(ad));
    return l;
}

// Gives both product grids the same columns. on is put before each field name, so the two sets of
// column names stay distinct: "dbgTVMiktar" and "dbgTVDegisimMiktar".
void sutunlar(GridView* g, const QString& on, bool verilen)
{
    // salt marks a read-only column. These are the line number, the product name, the discount
    // figures and the two line totals; codes, quantity and prices can be typed.
    struct S {
        const char* alan;
        const char* baslik;
        int genislik;
        bool salt;
    };
    static const S kSutunlar[] = {{"SiraNo", "No", 40, true},       {"ModelKod", "ModelKod", 90, false},
                                  {"BarkodNo", "BarkodNo", 110, false}, {"StokKod", "StokKod", 110, false},
                                  {"Unvan", "Unvan", 180, true},      {"Miktar", "Miktar", 60, false},
                                  {"ParaBirimi", "PB", 50, false},    {"ListeFiyat", "LF", 70, false},
                                  {"Iskonto", "Isk %", 50, true},     {"IskTutar", "IskTutar", 70, true},
                                  {"BCode", "Peşin", 80, false},      {"Tutar", "PeşinTutar", 90, true},
                                  {"BCode2", "Taksit", 80, false},    {"Tutar2", "TaksitTutar", 90, true}};
    for (const S& s : kSutunlar) {
        GridColumn* c = g->addColumn(on + QLatin1String(s.alan), QLatin1String(s.alan), QString::fromUtf8(s.baslik),
                                     s.genislik);
        c->setReadOnly(s.salt);
        // The grid of new products also offers GBP; the grid of returned ones does not.
        if (QLatin1String(s.alan) == QLatin1String("ParaBirimi"))
            c->setPickList(verilen ? QStringList{F("TL"), F("USD"), F("EUR"), F("GBP")}
                                   : QStringList{F("TL"), F("USD"), F("EUR")});
        if (QLatin1String(s.alan) == QLatin1String("Miktar")) {
            c->setFooterSum(true);
            c->setDisplayFormat(QStringLiteral("###,##0"));
        }
        // BCode and BCode2 are unit prices, where a sum would mean nothing, so the footers add up
        // the line totals for cash and for instalments.
        if (QLatin1String(s.alan) == QLatin1String("Tutar") || QLatin1String(s.alan) == QLatin1String("Tutar2")) {
            c->setFooterSum(true);
            c->setDisplayFormat(QStringLiteral("###,##0.00"));
        }
    }
}

} // namespace

TFPerakendeDegisim::~TFPerakendeDegisim() = default;

// m_servis takes *Dm at once, so the global Dm must be set before the form is created. The base
// constructor has to run first as well: it supplies cxGroupBox2, groupmenu and the bar buttons
// used below.
TFPerakendeDegisim::TFPerakendeDegisim(QWidget* parent) : TFBaseHareket(parent), m_servis(*Dm)
{
    setObjectName(QStringLiteral("FPerakendeDegisim"));
    setWindowTitle(QStringLiteral("PERAKENDE DEGISIM"));
    // Closing hides the form instead of deleting it, so its owner may show it again. FormShow
    // therefore has to refresh what could be left from last time.
    setAttribute(Qt::WA_DeleteOnClose, false);

    mtSatis = new MemTable(this);
    mtSatis->setObjectName(QStringLiteral("mtSatis"));
    mtDegisim = new MemTable(this);
    mtDegisim->setObjectName(QStringLiteral("mtDegisim"));
    // Both sides share one set of fields, which lets the same grid setup and row code work on
    // either table.
    for (MemTable* t : {mtSatis, mtDegisim}) {
        perakendeDegisim::satirAlanlari(*t);
        t->addField(QStringLiteral("OncekiBarkod"));   // what a refused barcode cell goes back to
    }
    // The instalments of a card payment, one row for each due date. KayitOku fills them under
    // these exact field names, so a renamed field has to change there too.
    mt_DetKKOdeme = new MemTable(this);
    mt_DetKKOdeme->setObjectName(QStringLiteral("mt_DetKKOdeme"));
    mt_DetKKOdeme->addField(QStringLiteral("TaksitNo"), QMetaType(QMetaType::Int));
    mt_DetKKOdeme->addField(QStringLiteral("Vade"), QMetaType(QMetaType::QDate));
    mt_DetKKOdeme->addField(QStringLiteral("Tutar"), QMetaType(QMetaType::Double));
    mt_DetKKOdeme->addField(QStringLiteral("Link_OnMhsFisNo"));
    mt_DetKKOdeme->addField(QStringLiteral("IslemNo"));

    auto* kok = new QHBoxLayout(cxGroupBox2);
    auto* sol = new QVBoxLayout;
    kok->addLayout(sol, 4);
    PageControl = new QTabWidget(cxGroupBox2);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    sol->addWidget(PageControl);

    // ---- "Genel Bilgiler" ----
    auto* genel = new QWidget(PageControl);
    genel->setObjectName(QStringLiteral("tsGenel"));
    PageControl->addTab(genel, QStringLiteral("Genel Bilgiler"));
    auto* gl = new QVBoxLayout(genel);
    auto* baslik = new QGridLayout;
    gl->addLayout(baslik);
    Edthareketno = alan(genel, "Edthareketno");
    setTag(Edthareketno, 1);
    auto* hareketAra = new QToolButton(genel);
    hareketAra->setObjectName(QStringLiteral("EdthareketnoButton"));
    hareketAra->setText(QStringLiteral("..."));
    // The first entry is blank, so an exchange without a currency can be shown. The cash and card
    // lists further down have no blank and start at TL.
    chb_ParaBirimi = liste(genel, "chb_ParaBirimi", {QString(), F("TL"), F("USD"), F("EUR"), F("GBP")});
    DTarih = alan(genel, "DTarih");
    // The mask keeps its dots in text() even when no digit is typed, which is why DTarihExit
    // strips them before testing for an empty date.
    DTarih->setInputMask(QStringLiteral("99.99.0000;_"));
    DSaat = alan(genel, "DSaat");
    DSaat->setInputMask(QStringLiteral("90:00:00;_"));
    EdtDepoNo = alan(genel, "EdtDepoNo");
    auto* depoAra = new QToolButton(genel);
    depoAra->setObjectName(QStringLiteral("EdtDepoNoButton"));
    depoAra->setText(QStringLiteral("..."));
    EdtAciklama = new QPlainTextEdit(genel);
    EdtAciklama->setObjectName(QStringLiteral("EdtAciklama"));
    EdtAciklama->setMaximumHeight(48);
    EdtPlasiyer = alan(genel, "EdtPlasiyer");
    EdtPlasiyerUnvan = alan(genel, "EdtPlasiyerUnvan");
    EdtKasiyer = alan(genel, "EdtKasiyer");
    EdtKasiyerUnvan = alan(genel, "EdtKasiyerUnvan");
    ed_musterii = alan(genel, "ed_musterii");
    ed_musteri = alan(genel, "ed_musteri");
    ChbTaksitliSatis = new QCheckBox(QStringLiteral("TAKSİTLİ SATIŞ"), genel);
    ChbTaksitliSatis->setObjectName(QStringLiteral("ChbTaksitliSatis"));
    lb_TL = etiket(genel, "lb_TL");
    lb_USD = etiket(genel, "lb_USD");
    lb_EUR = etiket(genel, "lb_EUR");
    // These two texts also serve as markers: cxButton5Click compares the labels with them to tell
    // whether a payment was taken.
    lb_NakitOdeme = etiket(genel, "lb_NakitOdeme", PerakendeDegisimService::kNakitYok);
    lb_KkOdeme = etiket(genel, "lb_KkOdeme", PerakendeDegisimService::kKartYok);
    for (QLabel* l : {lb_NakitOdeme, lb_KkOdeme})
        l->setStyleSheet(QStringLiteral("color: red"));
    int satir = 0;
    // Adds a caption and up to three widgets as one row, then moves satir on. Rows appear in the
    // order of the calls, and the payment labels below continue the same counter.
    const auto ekle = [&](const QString& metin, QWidget* a, QWidget* b = nullptr, QWidget* c = nullptr) {
        baslik->addWidget(new QLabel(metin, genel), satir, 0);
        baslik->addWidget(a, satir, 1);
        if (b)
            baslik->addWidget(b, satir, 2);
        if (c)
            baslik->addWidget(c, satir, 3);
        ++satir;
    };
    ekle(QStringLiteral("Hareket No"), Edthareketno, hareketAra, chb_ParaBirimi);
    ekle(QStringLiteral("Tarih"), DTarih, DSaat);
    ekle(QStringLiteral("Depo"), EdtDepoNo, depoAra, ChbTaksitliSatis);
    ekle(QStringLiteral("Plasiyer"), EdtPlasiyer, EdtPlasiyerUnvan);
    ekle(QStringLiteral("Kasiyer"), EdtKasiyer, EdtKasiyerUnvan);
    ekle(QStringLiteral("Müşteri"), ed_musterii, ed_musteri);
    ekle(QStringLiteral("Açıklama"), EdtAciklama);
    ekle(QStringLiteral("Toplam"), lb_TL, lb_USD, lb_EUR);
    baslik->addWidget(new QLabel(QStringLiteral("ALINAN ÖDEMELER"), genel), satir++, 0);
    baslik->addWidget(lb_NakitOdeme, satir++, 0, 1, 4);
    baslik->addWidget(lb_KkOdeme, satir++, 0, 1, 4);

    // the two sides with their barcode bars
    const auto cubuk = [&](const char* barkod, const char* miktar, const char* dugme, QLineEdit*& b, QLineEdit*& m,
                           QPushButton*& u) {
        // Builds one barcode bar. The last three parameters are references to members, so the two
        // calls fill in different fields from the same code.
        auto* h = new QHBoxLayout;
        b = alan(genel, barkod);
        m = alan(genel, miktar);
        u = new QPushButton(QStringLiteral("Ürün Ekle"), genel);
        u->setObjectName(QLatin1String(dugme));
        h->addWidget(new QLabel(QStringLiteral("Barkod"), genel));
        h->addWidget(b, 3);
        h->addWidget(new QLabel(QStringLiteral("Miktar"), genel));
        h->addWidget(m, 1);
        h->addWidget(u);
        gl->addLayout(h);
    };
    // The upper half lists what the customer takes and is bound to mtSatis; the lower half lists
    // what comes back and is bound to mtDegisim.
    auto* yeni = new QLabel(QStringLiteral("Yeni Ürünler"), genel);
    gl->addWidget(yeni);
    cubuk("EdtBarkodNo", "EdtMiktar", "cxButton1", EdtBarkodNo, EdtMiktar, cxButton1);
    dbgTV = new GridView(genel, QStringLiteral("dbgTV"));
    sutunlar(dbgTV, QStringLiteral("dbgTV"), true);
    dbgTV->setTable(mtSatis);
    gl->addWidget(dbgTV, 3);
    gl->addWidget(new QLabel(QStringLiteral("İade Ürünler"), genel));
    cubuk("EdtDegisimBarkodNo", "EdtDegisimMiktar", "BtnDegisimUrunEkle", EdtDegisimBarkodNo, EdtDegisimMiktar,
          BtnDegisimUrunEkle);
    dbgTVDegisim = new GridView(genel, QStringLiteral("dbgTVDegisim"));
    sutunlar(dbgTVDegisim, QStringLiteral("dbgTVDegisim"), false);
    dbgTVDegisim->setTable(mtDegisim);
    gl->addWidget(dbgTVDegisim, 2);

    // ---- "Müşteri Bilgileri" ----
    auto* musteriSayfa = new QWidget(PageControl);
    PageControl->addTab(musteriSayfa, QStringLiteral("Müşteri Bilgileri"));
    auto* ml = new QFormLayout(musteriSayfa);
    // Pairs the address of each member with its object name. The captions in the next array are
    // matched by position, so both arrays must keep the same order and length.
    const std::pair<QLineEdit**, const char*> musteriAlanlari[] = {
        {&ed_tcno, "ed_tcno"},   {&ed_yetkili, "ed_yetkili"}, {&ed_telefon, "ed_telefon"}, {&ed_cep, "ed_cep"},
        {&ed_mail, "ed_mail"},   {&ed_vergidairesi, "ed_vergidairesi"}, {&ed_vergino, "ed_vergino"},
        {&ed_semt, "ed_semt"},   {&ed_il, "ed_il"},           {&ed_ilce, "ed_ilce"},       {&ed_ulke, "ed_ulke"},
        {&ed_adres, "ed_adres"}};
    const char* const musteriBasliklari[] = {"T.C No", "Yetkili", "Telefon", "Cep", "E-Mail", "V.D.",
                                             "VergiNo", "Semt", "İl", "İlçe", "Ülke", "Adres"};
    // The bound is written out as 12, so a new customer field needs an entry in both arrays and a
    // change here.
    for (int i = 0; i < 12; ++i) {
        *musteriAlanlari[i].first = alan(musteriSayfa, musteriAlanlari[i].second);
        ml->addRow(QString::fromUtf8(musteriBasliklari[i]), *musteriAlanlari[i].first);
    }

    // ---- "Ödeme Bİlgileri" ----
    auto* odeme = new QWidget(PageControl);
    PageControl->addTab(odeme, QStringLiteral("Ödeme Bİlgileri"));
    auto* ol = new QGridLayout(odeme);
    Ed_KasaNo = alan(odeme, "Ed_KasaNo");
    auto* kasaAra = new QToolButton(odeme);
    kasaAra->setObjectName(QStringLiteral("Ed_KasaNoButton"));
    kasaAra->setText(QStringLiteral("..."));
    lb_KasaUnvan = etiket(odeme, "lb_KasaUnvan");
    ed_KasaParaBirimi = liste(odeme, "ed_KasaParaBirimi", {F("TL"), F("USD"), F("EUR")});
    ed_KasaTutar = alan(odeme, "ed_KasaTutar");
    ol->addWidget(new QLabel(QStringLiteral("Kasa"), odeme), 0, 0);
    ol->addWidget(Ed_KasaNo, 0, 1);
    ol->addWidget(kasaAra, 0, 2);
    ol->addWidget(lb_KasaUnvan, 0, 3);
    ol->addWidget(ed_KasaParaBirimi, 0, 4);
    ol->addWidget(ed_KasaTutar, 0, 5);
    // Names for the three card payments, with index 0 for the first. Their spelling varies in case
    // and the first has no number, so they are listed rather than built from the index.
    static const char* const kIslem[] = {"Ed_KKIslemNo", "ed_KKIslemNo2", "ed_KKIslemNo3"};
    static const char* const kPos[] = {"Ed_PosNo", "Ed_PosNo2", "ed_PosNo3"};
    static const char* const kPortfoy[] = {"ed_KKPortFoyNo", "Ed_KKPortFoyNo2", "ed_KKPortFoyNo3"};
    static const char* const kPortfoyUnvan[] = {"lb_KKPortFoyUnvan", "lb_KKPortFoyUnvan2", "lb_KKPortFoyUnvan3"};
    static const char* const kTahsil[] = {"ed_KKTahsilHesapNo", "ed_KKTahsilHesapNo2", "ed_KKTahsilHesapNo3"};
    static const char* const kTahsilUnvan[] = {"lb_TahsilHesapUnvan", "lb_TahsilHesapUnvan2", "lb_TahsilHesapUnvan3"};
    static const char* const kPb[] = {"ed_KKParaBirimi", "ed_KKParaBirimi2", "ed_KKParaBirimi3"};
    static const char* const kTutar[] = {"Ed_KKTutar", "ed_KKTutar2", "ed_KKTutar3"};
    for (int i = 0; i < 3; ++i) {
        Ed_KKIslemNo[i] = alan(odeme, kIslem[i]);
        Ed_PosNo[i] = alan(odeme, kPos[i]);
        Ed_KKPortFoyNo[i] = alan(odeme, kPortfoy[i]);
        lb_KKPortFoyUnvan[i] = etiket(odeme, kPortfoyUnvan[i]);
        Ed_KKTahsilHesapNo[i] = alan(odeme, kTahsil[i]);
        lb_TahsilHesapUnvan[i] = etiket(odeme, kTahsilUnvan[i]);
        ed_KKParaBirimi[i] = liste(odeme, kPb[i], {F("TL"), F("USD"), F("EUR")});
        Ed_KKTutar[i] = alan(odeme, kTutar[i]);
        // One card payment takes one grid row of eight widgets. Row 0 holds the cash desk, so
        // payment i goes to row i + 1, and the instalment grid follows in row 4 across the eight
        // columns.
        QWidget* const s[] = {Ed_KKIslemNo[i], Ed_PosNo[i], Ed_KKPortFoyNo[i], lb_KKPortFoyUnvan[i],
                              Ed_KKTahsilHesapNo[i], lb_TahsilHesapUnvan[i], ed_KKParaBirimi[i], Ed_KKTutar[i]};
        for (int j = 0; j < 8; ++j)
            ol->addWidget(s[j], i + 1, j);
    }
    dbgTVKK = new GridView(odeme, QStringLiteral("dbgTVKK"));
    dbgTVKK->addColumn(QStringLiteral("dbgTVKKTaksitNo"), QStringLiteral("TaksitNo"), QStringLiteral("TaksitNo"), 60)
        ->setReadOnly(true);
    dbgTVKK->addColumn(QStringLiteral("dbgTVKKVade"), QStringLiteral("Vade"), QStringLiteral("Vade"), 90);
    dbgTVKK->addColumn(QStringLiteral("dbgTVKKTutar"), QStringLiteral("Tutar"), QStringLiteral("Tutar"), 90)
        ->setFooterSum(true);
    dbgTVKK->setTable(mt_DetKKOdeme);
    ol->addWidget(dbgTVKK, 4, 0, 1, 8);

    // ---- "ÖDEME ŞEKLİ" ----
    auto* kutu = new QGroupBox(QStringLiteral("ÖDEME ŞEKLİ"), cxGroupBox2);
    kutu->setObjectName(QStringLiteral("gbOdemeSekli"));
    auto* kl = new QFormLayout(kutu);
    RbPesin = new QRadioButton(QStringLiteral("Peşin"), kutu);
    RbPesin->setObjectName(QStringLiteral("RbPesin"));
    RbTaksit = new QRadioButton(QStringLiteral("Taksit"), kutu);
    RbTaksit->setObjectName(QStringLiteral("RbTaksit"));
    auto* tur = new QHBoxLayout;
    tur->addWidget(RbPesin);
    tur->addWidget(RbTaksit);
    kl->addRow(QStringLiteral("Ödeme Türü"), tur);
    EdTutar = alan(kutu, "EdTutar");
    EdAlinan = alan(kutu, "EdAlinan");
    EdTaksit = alan(kutu, "EdTaksit");
    EdKalan = alan(kutu, "EdKalan");
    EdToplam = alan(kutu, "EdToplam");
    for (QLineEdit* e : {EdTutar, EdKalan, EdToplam})
        setTag(e, 2);
    kl->addRow(QStringLiteral("TUTAR"), EdTutar);
    kl->addRow(QStringLiteral("ALINAN"), EdAlinan);
    kl->addRow(QStringLiteral("TAKSİT"), EdTaksit);
    kl->addRow(QStringLiteral("KALAN"), EdKalan);
    kl->addRow(QStringLiteral("TOPLAM ALINAN"), EdToplam);
    img7 = new TiklanirResim(QStringLiteral("NAKİT"), kutu);
    img7->setObjectName(QStringLiteral("img7"));
    kl->addRow(img7);
    auto* cihazKutusu = new QWidget(kutu);
    cihazKutusu->setObjectName(QStringLiteral("pnlCihazlar"));
    auto* cl = new QGridLayout(cihazKutusu);
    // Six device pictures in two columns: index 3 lands in row 1, column 1. The object names count
    // from 1, so img[0] is "img1".
    for (int i = 0; i < 6; ++i) {
        img[i] = new TiklanirResim(cihazKutusu);
        img[i]->setObjectName(QStringLiteral("img%1").arg(i + 1));
        img[i]->setMinimumSize(80, 40);
        cl->addWidget(img[i], i / 2, i % 2);
    }
    kl->addRow(cihazKutusu);
    kok->addWidget(kutu, 1);

    // extra buttons of the bar
    const auto dugme = [this](const char* ad, const QString& metin) {
        // Adds to the end of the base form's bar, so the order of the four calls below is the
        // order on screen.
        auto* b = new QToolButton(groupmenu);
        b->setObjectName(QLatin1String(ad));
        b->setText(metin);
        groupmenu->layout()->addWidget(b);
        return b;
    };
    cxButton2 = dugme("cxButton2", QStringLiteral("Fiyat Listesi"));
    cxButton4 = dugme("cxButton4", QStringLiteral("TFG"));
    cxButton3 = dugme("cxButton3", QStringLiteral("İndirim Yap"));
    cxButton5 = dugme("cxButton5", QStringLiteral("Fatura"));

    // ---- handlers ----
    connectGuarded(BtnVazgec, &QToolButton::clicked, this, [this] { BtnVazgecClick(); });
    connectGuarded(BtnCikis, &QToolButton::clicked, this, [this] { BtnCikisClick(); });
    // The direction word is what gez passes on to the service, so it is a value to match, not just
    // a label. It holds Turkish letters and is read as UTF-8.
    const std::pair<QToolButton*, const char*> gezinti[] = {
        {dxBarLargeButton1, "İlk"}, {dxBarLargeButton2, "Son"}, {dxBarLargeButton3, "Sonraki"}, {dxBarLargeButton4, "Önceki"}};
    // The word is copied into y because the loop variables are gone by the time a button is
    // clicked.
    for (const auto& [d, yon] : gezinti)
        connectGuarded(d, &QToolButton::clicked, this, [this, y = QString::fromUtf8(yon)] { gez(y); });
    // editingFinished comes from Enter or from leaving the field, not from setText. That is why
    // code which fills a field calls its Exit method by hand.
    connectGuarded(Edthareketno, &QLineEdit::editingFinished, this, [this] { EdthareketnoExit(); });
    connectGuarded(hareketAra, &QToolButton::clicked, this, [this] { EdthareketnoButtonClick(); });
    connectGuarded(depoAra, &QToolButton::clicked, this, [this] { EdtDepoNoButtonClick(); });
    connectGuarded(EdtPlasiyer, &QLineEdit::editingFinished, this, [this] { EdtPlasiyerExit(); });
    connectGuarded(EdtKasiyer, &QLineEdit::editingFinished, this, [this] { EdtKasiyerExit(); });
    connectGuarded(ed_musterii, &QLineEdit::editingFinished, this, [this] { ed_musteriiExit(); });
    connectGuarded(Ed_KasaNo, &QLineEdit::editingFinished, this, [this] { Ed_KasaNoExit(); });
    connectGuarded(kasaAra, &QToolButton::clicked, this, [this] { Ed_KasaNoButtonClick(); });
    connectGuarded(DTarih, &QLineEdit::editingFinished, this, [this] { DTarihExit(); });
    for (int i = 0; i < 3; ++i)
        connectGuarded(Ed_PosNo[i], &QLineEdit::editingFinished, this, [this, i] { Ed_PosNoExit(i); });
    // activated reports a choice made by the user. Setting the index from code, as KayitOku does,
    // does not raise it.
    connectGuarded(chb_ParaBirimi, &QComboBox::activated, this, [this] { chb_ParaBirimiCloseUp(); });
    connectGuarded(cxButton5, &QToolButton::clicked, this, [this] { cxButton5Click(); });
    // These two come last, when the widgets and tables built above exist.
    satirOlaylari();
    odemeOlaylari();
}

// ---- showing and closing ------------------------------------------------------------------

void TFPerakendeDegisim::kurlariKopyala()
{
    // The exchange works with its own copy, so a later change of the day's rates does not alter an
    // open one. KayitOku replaces it with the stored rates, and DTarihExit with those of the typed
    // date.
    IslemKurUsd = Dm->KurSatisUsd;
    IslemKurEur = Dm->KurSatisEur;
    IslemKurGbp = Dm->KurSatisGbp;
}

// With DefaultHareketNo set, the form opens on that exchange; otherwise it just takes today's
// rates.
void TFPerakendeDegisim::FormShow()
{
    TFBaseHareket::FormShow();
    if (!DefaultHareketNo.isEmpty()) {
        {
            // AutoEdit keeps EdthareketnoExit from starting a load of its own while the fields are
            // reset. The inner block ends before KayitOku, which sets the flag again for itself.
            const QScopedValueRollback sessiz(AutoEdit, true);
            BtnEkleClick();
            kurlariKopyala();
        }
        // Runs after the reset, so what the record does not fill holds the values of an empty form
        // rather than those of an earlier exchange.
        KayitOku(fmt::strToInt64(DefaultHareketNo));
    } else {
        kurlariKopyala();
    }
    Dm->LoadGrid(QString(), kBolum, this, dbgTV);
    Dm->LoadGrid(QString(), kBolum, this, dbgTVDegisim);
    PageControl->setCurrentIndex(0);
    cihazResimleri();
}

// Shows the user's card devices as pictures. The labels are emptied first because the form is
// reused, and a user with fewer devices would otherwise still see the old ones.
void TFPerakendeDegisim::cihazResimleri()
{
    for (QLabel* l : img) {
        l->clear();
        l->setToolTip(QString());
    }
    const QList<DegisimCihazi> cihazlar = m_servis.cihazlar(Dm->glbKullaniciAdi);
    for (int i = 0; i < cihazlar.size(); ++i) {
        // The bank number becomes part of a file name, so it goes through safeFileName. ExeYolu is
        // joined without a separator and must end in a slash.
        const QString dosya = Dm->ExeYolu + QStringLiteral("images/banka/") + Paths::safeFileName(cihazlar[i].bankaNo)
                              + QStringLiteral(".gif");
        // A missing or unreadable file gives a null pixmap rather than an error.
        const QPixmap p(dosya);
        // a device without its bank's logo shows its number
        if (p.isNull())
            img[i]->setText(cihazlar[i].kartNo);
        else
            img[i]->setPixmap(p);
        img[i]->setToolTip(cihazlar[i].kartNo);
    }
}

void TFPerakendeDegisim::FormClose()
{
    TFBaseHareket::FormClose();
    Dm->SaveGrid(QString(), kBolum, dbgTV);
}

// ---- modes --------------------------------------------------------------------------------

void TFPerakendeDegisim::BtnEkleClick()
{
    // The state changes first and the fields are filled afterwards. What is left over from the
    // last exchange has to be reset here, because the same form object is used again.
    durumaGec(QStringLiteral("Ekle"));
    const QString no = m_servis.yeniNo();
    Edthareketno->setText(no);
    EdtAciklama->setPlainText(no + QStringLiteral(" no\"lu Perakende Hareketi "));
    DTarih->setText(fmt::dateToStr(TDm::GetSqlDate()));
    DSaat->setText(saatYazi(QTime::currentTime()));
    kurlariKopyala();
    // The two sides count their lines from separate starting points, 0 for new products and 20 for
    // returned ones.
    SonSiraNo = 0;
    DegisimSonSiraNo = 20;
    // Clears what ties the form to a stored record: slip numbers, id, change number, invoice link
    // and accounting numbers. A value left here would connect the new exchange to the old one.
    old_IslemNo.clear();
    old_IslemNo2.clear();
    old_IslemNo3.clear();
    GuidStr.clear();
    DegisiklikNo = 0;
    Link_FaturaSistemNo = 0;
    OnMhsHesapNo.clear();
    OnMhsFisNo.clear();
    OnMhsKasaNo.clear();
    mt_DetKKOdeme->clear();
    lb_NakitOdeme->setText(PerakendeDegisimService::kNakitYok);
    lb_KkOdeme->setText(PerakendeDegisimService::kKartYok);
    EdTaksit->setText(QStringLiteral("1"));
    // every exchange chooses its payment type anew
    for (QRadioButton* rb : {RbPesin, RbTaksit}) {
        // Qt does not let the checked button of an exclusive group be unchecked, so exclusiveness
        // is switched off for the moment and then restored.
        rb->setAutoExclusive(false);
        rb->setChecked(false);
        rb->setAutoExclusive(true);
    }
    for (QComboBox* c : {ed_KasaParaBirimi, ed_KKParaBirimi[0], ed_KKParaBirimi[1], ed_KKParaBirimi[2]})
        c->setCurrentIndex(0);
    // Presets come from the user's form settings. A currency that is not in the list gives index
    // -1, which leaves the box without a selection.
    const IniFile ini(formsIniPath());
    EdtDepoNo->setText(ini.readString(kBolum, QStringLiteral("DepoKod")));
    chb_ParaBirimi->setCurrentIndex(chb_ParaBirimi->findText(ini.readString(kBolum, QStringLiteral("ParaBirimi"))));
    Ed_KasaNo->setText(ini.readString(kBolum, QStringLiteral("KasaNo")));
    // Looks up the name of the preset desk, since setText alone does not trigger it. The salesman
    // and cashier below are handled in the same way.
    Ed_KasaNoExit();
    EdtPlasiyer->setText(ini.readString(kBolum, QStringLiteral("Plasiyer")));
    EdtPlasiyerExit();
    EdtKasiyer->setText(ini.readString(kBolum, QStringLiteral("Kasiyer")));
    EdtKasiyerExit();
    const int kasaPb = ed_KasaParaBirimi->findText(ini.readString(kBolum, QStringLiteral("KasaPB")));
    // Replaces the TL selected a few lines earlier with the preset currency of the desk.
    ed_KasaParaBirimi->setCurrentIndex(kasaPb);
    mtSatis->clear();
    mtDegisim->clear();
    // Adds the first line after both tables are emptied, so it is the sole row, and the focus then
    // moves to the grid.
    yeniSatir(0);
    dbgTV->setFocus();
}

// Editing starts from the browsing state; in the other states the button does nothing.
void TFPerakendeDegisim::BtnDegistirClick()
{
    if (TFBaseHareket::glbDurum != Gozat)
        return;
    // A limit of 0 switches the age check off.
    if (Dm->FlgEntegreGun != 0) {
        const QDate tarih = fmt::strToDate(DTarih->text());
        // The distance counts in both directions, and the limit day itself is already closed. With
        // a limit of 3, an exchange dated two days ago can be changed, while one from three days
        // ago, or three days ahead, cannot.
        if (std::abs(tarih.daysTo(TDm::GetSqlDate())) >= Dm->FlgEntegreGun) {
            Dialogs::showMessage(QStringLiteral("Entegre Tarihi Geçmiş Kayıtlarda Değişiklik Yapılamaz!"));
            return;
        }
    }
    durumaGec(QStringLiteral("Degistir"));
    // A changed exchange takes the current time; its date stays as it was.
    DSaat->setText(saatYazi(QTime::currentTime()));
}

void TFPerakendeDegisim::BtnVazgecClick()
{
    durumaGec(QStringLiteral("Bos"));
}

void TFPerakendeDegisim::BtnCikisClick()
{
    close();
}

// ---- stepping, the number field and the load -----------------------------------------------

void TFPerakendeDegisim::gez(const QString& yon)
{
    // Steps through the stored numbers from the one in the field. Text that is no number counts as
    // 0, and with no exchange stored the form goes to Bos.
    const QList<qint64> liste = m_servis.numaralar();
    if (liste.isEmpty()) {
        durumaGec(QStringLiteral("Bos"));
        return;
    }
    const qint64 no = HizliSatisBelgeService::git(liste, Edthareketno->text().trimmed().toLongLong(), yon);
    // No number to go to, so the exchange on screen stays.
    if (no <= 0)
        return;
    sessizEkle(AutoEdit);
    KayitOku(no);
}

// A typed number is looked up in the adding state alone, so leaving the field while browsing or
// editing cannot replace the open exchange. AutoEdit blocks the lookup while code fills the form.
void TFPerakendeDegisim::EdthareketnoExit()
{
    if (TFBaseHareket::glbDurum != Ekle || AutoEdit || Edthareketno->text().trimmed().isEmpty())
        return;
    KayitOku(fmt::strToInt64(Edthareketno->text().trimmed()));
}

// Opens a search list that starts from the text of e. The item index is read before and written
// back after under a key such as "FPerakendeDegisim.EdtDepoNo", so each field has its own. The
// outcome is left in Dm: callers must test AraOk before they use gvListeleReturn1.
void TFPerakendeDegisim::ara(QLineEdit* e, const QString& sql, const QString& sonuc, const QString& genislik)
{
    const QString anahtar = objectName() + QLatin1Char('.') + e->objectName();
    Dm->Oku_gitemindex(anahtar);
    Dm->ArabulDev(sql, sonuc, genislik, e->text());
    Dm->Yaz_gitemindex(anahtar);
}

void TFPerakendeDegisim::EdthareketnoButtonClick()
{
    if (TFBaseHareket::glbDurum != Ekle)
        return;
    // only exchanges of the user's warehouses are offered
    ara(Edthareketno,
        PerakendeDegisimService::bulSql() + QStringLiteral(" and ") + Dm->GetDepoKartFiltre(QStringLiteral("depokod")),
        QStringLiteral("HareketNo"), QStringLiteral("100,10,150,100"));
    // Without a chosen row the number field keeps its text.
    if (!Dm->AraOk)
        return;
    Edthareketno->setText(Dm->gvListeleReturn1);
    KayitOku(fmt::strToInt64(Dm->gvListeleReturn1.trimmed()));
}

// Brings one exchange onto the screen. Its lines go straight into the two grid tables, while the
// header comes back in k and is spread over the fields here. A found record ends in the browsing
// state, a deleted one in Bos and an unknown one in the adding state.
void TFPerakendeDegisim::KayitOku(qint64 Kart_no)
{
    PerakendeDegisimKaydi k;
    const auto durum = m_servis.oku(Kart_no, k, *mtSatis, *mtDegisim);
    if (durum == PerakendeDegisimService::Okuma::Yok) {
        // an unknown number stays in the field for a new exchange
        DurumDegistir(QStringLiteral("Ekle"));
        return;
    }
    if (durum == PerakendeDegisimService::Okuma::Silindi) {
        durumaGec(QStringLiteral("Bos"));
        return;
    }
    {
        // Both flags mark that code, not the user, is changing the fields. They return to their
        // earlier values when the block ends, also when an exception leaves it.
        const QScopedValueRollback sessiz(AutoEdit, true);
        const QScopedValueRollback okuma(KayitTayim, true);
        Edthareketno->setText(QString::number(k.hareketNo));
        EdtDepoNo->setText(k.depoKod);
        EdtAciklama->setPlainText(k.aciklama);
        chb_ParaBirimi->setCurrentIndex(chb_ParaBirimi->findText(k.paraBirimi));
        DTarih->setText(fmt::dateToStr(k.tarih));
        DSaat->setText(saatYazi(k.saat));
        EdtPlasiyer->setText(k.plasiyer);
        EdtPlasiyerExit();
        EdtKasiyer->setText(k.kasiyer);
        EdtKasiyerExit();
        // The order matters: the customer details stored with the exchange go in first, and with a
        // customer number ed_musteriiExit then overwrites them from the customer card. Without a
        // number the stored details stay.
        musteriYaz(k.musteri, false);
        ed_musterii->setText(k.musteriKartNo);
        ed_musteriiExit();
        for (int i = 0; i < 3; ++i) {
            Ed_PosNo[i]->setText(k.kart[i].posNo);
            // Fills in the accounts and names that belong to the POS number. This must precede
            // kartMetni below, which reads the portfolio names from these labels.
            Ed_PosNoExit(i);
            Ed_KKIslemNo[i]->setText(k.kart[i].islemNo);
            ed_KKParaBirimi[i]->setCurrentIndex(ed_KKParaBirimi[i]->findText(k.kart[i].paraBirimi));
            Ed_KKTutar[i]->setText(para(k.kart[i].tutar));
        }
        Ed_KasaNo->setText(k.kasaNo);
        Ed_KasaNoExit();
        ed_KasaParaBirimi->setCurrentIndex(ed_KasaParaBirimi->findText(k.kasaParaBirimi));
        ed_KasaTutar->setText(para(k.kasaTutar));
        Link_FaturaSistemNo = k.linkFaturaSistemNo;
        GuidStr = k.id;
        DegisiklikNo = k.degisiklikNo;
        // The exchange is shown at the rates it was saved with, not at today's, so its totals stay
        // the same on a later day.
        IslemKurUsd = k.kur[0];
        IslemKurEur = k.kur[1];
        IslemKurGbp = k.kur[2];
        OnMhsHesapNo = k.onMhsHesapNo;
        OnMhsFisNo = k.onMhsFisNo;
        OnMhsKasaNo = k.onMhsKasaNo;
        // The card slip numbers as stored. They stay apart from the fields, so the earlier values
        // are still known after the user types new ones.
        old_IslemNo = k.kart[0].islemNo;
        old_IslemNo2 = k.kart[1].islemNo;
        old_IslemNo3 = k.kart[2].islemNo;
        // 0 is cash and 1 is instalments; another value selects neither button here.
        if (k.odemeTuru == 0)
            RbPesin->setChecked(true);
        else if (k.odemeTuru == 1)
            RbTaksit->setChecked(true);
        mt_DetKKOdeme->clear();
        for (const KartTaksiti& t : k.taksitler)
            mt_DetKKOdeme->appendRow(QVariantMap{{F("TaksitNo"), t.taksitNo}, {F("Vade"), t.vade},
                                                 {F("Tutar"), t.tutar}, {F("Link_OnMhsFisNo"), t.linkOnMhsFisNo},
                                                 {F("IslemNo"), t.islemNo}});
        lb_NakitOdeme->setText(PerakendeDegisimService::nakitMetni(k.kasaTutar));
        lb_KkOdeme->setText(PerakendeDegisimService::kartMetni(
            k.kart[0].tutar + k.kart[1].tutar + k.kart[2].tutar,
            {lb_KKPortFoyUnvan[0]->text(), lb_KKPortFoyUnvan[1]->text(), lb_KKPortFoyUnvan[2]->text()}));
        // At load the fallback equals the stored barcode, so the first refused edit of a cell
        // returns to what the record holds.
        for (MemTable* t : {mtSatis, mtDegisim})
            for (int r = 0; r < t->rowCount(); ++r)
                t->setValue(r, F("OncekiBarkod"), t->value(r, F("BarkodNo")));
        // Still inside the block, so the change of state also runs with both flags set.
        durumaGec(QStringLiteral("Gozat"));
    }
    // Comes last because it needs the loaded lines, the currency and the stored rates.
    toplamlariGoster();
}

// Converts the cash total of the new products into TL, USD and EUR. The returned products are not
// part of it. The GBP rate is passed as well because the exchange itself may be in GBP, although
// no GBP total is shown.
void TFPerakendeDegisim::toplamlariGoster()
{
    const auto uc = PerakendeDegisimService::ucParaBirimi(mtSatis->sum(F("Tutar")), chb_ParaBirimi->currentText(),
                                                          {IslemKurUsd, IslemKurEur, IslemKurGbp});
    // When there is no result, the labels keep their present text.
    if (!uc)
        return;
    QLabel* const l[] = {lb_TL, lb_USD, lb_EUR};
    for (int i = 0; i < 3; ++i)
        l[i]->setText(fmt::formatFloat(QStringLiteral("###,###.00"), (*uc)[i]));
}

// ---- header fields ------------------------------------------------------------------------

void TFPerakendeDegisim::EdtDepoNoButtonClick()
{
    // The search is open while adding or editing; a browsed exchange keeps its warehouse.
    if (!duzenleniyor())
        return;
    // Offers active warehouses, narrowed by the filter on the user's rights.
    ara(EdtDepoNo,
        QStringLiteral("Select DepoKod,Unvan From sss_kr_Depo Where flgAktif = 1 and ")
            + Dm->GetDepoKartFiltre(QStringLiteral("DepoKod")),
        QStringLiteral("DepoKod"), QStringLiteral("60,120"));
    if (Dm->AraOk)
        EdtDepoNo->setText(Dm->gvListeleReturn1);
}

// Shows the name for the typed salesman. An empty or unknown number leaves the name blank and
// raises no message; EdtKasiyerExit treats the cashier alike.
void TFPerakendeDegisim::EdtPlasiyerExit()
{
    const QString id = EdtPlasiyer->text().trimmed();
    EdtPlasiyerUnvan->setText(id.isEmpty() ? QString()
                                           : HizliSatisService(*Dm).plsKsyUnvan(QStringLiteral("Pls"), id).value_or(QString()));
}

void TFPerakendeDegisim::EdtKasiyerExit()
{
    const QString id = EdtKasiyer->text().trimmed();
    EdtKasiyerUnvan->setText(id.isEmpty() ? QString()
                                          : HizliSatisService(*Dm).plsKsyUnvan(QStringLiteral("Ksy"), id).value_or(QString()));
}

// With tc false, the identity number, district, mobile and mail fields keep what they had.
// KayitOku passes false for the details of the exchange, and the customer card lookup passes true.
void TFPerakendeDegisim::musteriYaz(const DegisimMusterisi& m, bool tc)
{
    ed_musteri->setText(m.unvan);
    ed_yetkili->setText(m.yetkili);
    ed_telefon->setText(m.telefon);
    ed_vergino->setText(m.vergiNo);
    ed_vergidairesi->setText(m.vergiDairesi);
    ed_semt->setText(m.semt);
    ed_il->setText(m.il);
    ed_ulke->setText(m.ulke);
    ed_adres->setText(m.adres);
    if (tc) {
        ed_tcno->setText(m.tcNo);
        ed_ilce->setText(m.ilce);
        ed_cep->setText(m.cep);
        ed_mail->setText(m.mail);
    }
}

void TFPerakendeDegisim::ed_musteriiExit()
{
    const QString no = ed_musterii->text().trimmed();
    // Emptied before the early return, so an exchange without a customer does not keep the account
    // of the previous one.
    MusteriHesapNo.clear();
    if (no.isEmpty())
        return;
    // The first character of the number is not part of the key: "M0042" is looked up as "0042". An
    // unknown number gives an empty customer, which blanks the fields.
    const DegisimMusterisi m = m_servis.musteri(no.mid(1)).value_or(DegisimMusterisi{});
    MusteriHesapNo = m.onMhsHesapNo;
    musteriYaz(m, true);
}

void TFPerakendeDegisim::Ed_KasaNoExit()
{
    // Separators with no digits between them count as an empty field.
    if (Ed_KasaNo->text().trimmed() == QLatin1String(".  ."))
        Ed_KasaNo->clear();
    const QString no = Ed_KasaNo->text().trimmed();
    if (!no.isEmpty())
        lb_KasaUnvan->setText(Dm->GetHesapPlani(no));
}

void TFPerakendeDegisim::Ed_KasaNoButtonClick()
{
    if (!duzenleniyor())
        return;
    // Desk accounts are those that start with 100. Both texts go into one arg call, which fills
    // the markers in a single pass, so a percent sign inside an inserted text is not taken for a
    // marker.
    ara(Ed_KasaNo,
        QStringLiteral("select hesapno,Unvan From om_kr_hesapplani where hesapno like (%1) and flgalt=1 and %2 and aktif=1")
            .arg(sqlQuote(QStringLiteral("100%")), Dm->GetKasaKartFiltre(QStringLiteral("hesapno"))),
        QStringLiteral("hesapno"), QStringLiteral("60,120"));
    if (!Dm->AraOk)
        return;
    Ed_KasaNo->setText(Dm->gvListeleReturn1);
    Ed_KasaNoExit();
}

// A new date brings the rates of that day. Outside adding and editing nothing happens, so a
// browsed exchange keeps the rates it was saved with.
void TFPerakendeDegisim::DTarihExit()
{
    if (!duzenleniyor())
        return;
    // An empty masked date is just its dots, so they are removed before the test.
    if (DTarih->text().remove(QLatin1Char('.')).trimmed().isEmpty())
        return;
    const QDate tarih = fmt::strToDate(DTarih->text());
    // a declined rate question leaves the rate 0, never 1
    IslemKurUsd = Dm->KurBul(tarih, QStringLiteral("USD"));
    IslemKurEur = Dm->KurBul(tarih, QStringLiteral("EUR"));
    IslemKurGbp = Dm->KurBul(tarih, QStringLiteral("GBP"));
}

void TFPerakendeDegisim::Ed_PosNoExit(int i)
{
    const QString no = Ed_PosNo[i]->text().trimmed();
    // The old accounts and names go first. An empty or refused POS number then leaves the payment
    // without accounts instead of with those of another device.
    for (QLineEdit* e : {Ed_KKPortFoyNo[i], Ed_KKTahsilHesapNo[i]})
        e->clear();
    for (QLabel* l : {lb_KKPortFoyUnvan[i], lb_TahsilHesapUnvan[i]})
        l->clear();
    if (no.isEmpty())
        return;
    const std::optional<PosHesaplari> h = HizliSatisService(*Dm).posHesaplari(no);
    if (!h) {
        Dialogs::showMessage(QStringLiteral("POS NO Geçerli Değil"));
        return;
    }
    Ed_KKPortFoyNo[i]->setText(h->portfoyNo);
    Ed_KKTahsilHesapNo[i]->setText(h->tahsilHesapNo);
    lb_KKPortFoyUnvan[i]->setText(h->portfoyUnvan);
    lb_TahsilHesapUnvan[i]->setText(h->tahsilHesapUnvan);
}

// ---- the slip -----------------------------------------------------------------------------

void TFPerakendeDegisim::cxButton5Click()
{
    // Prints from any state but Bos, and stops if the slip template is not available.
    if (TFBaseHareket::glbDurum == Bos || !perakendeSablonVar(*Dm))
        return;
    // A cell still being edited is not yet in mtSatis, so the row is posted before the service
    // reads the table.
    dbgTV->postRow();
    PerakendeFisBaskisi baski;
    // The service fills baski from the lines, and the form then adds the customer, date and
    // payment texts. insert replaces an existing entry, so for a shared key the form's text wins.
    m_servis.fatura(*mtSatis, chb_ParaBirimi->currentText(), fmt::strToDate(DTarih->text()),
                    {IslemKurUsd, IslemKurEur, IslemKurGbp}, baski);
    QMap<QString, QString>& m = baski.metinler;
    m.insert(QStringLiteral("cariunvan"), ed_musteri->text());
    m.insert(QStringLiteral("lb_tarih1"), DTarih->text());
    m.insert(QStringLiteral("lb_saat"), DSaat->text());
    m.insert(QStringLiteral("lb_tarih2"), DTarih->text());
    m.insert(QStringLiteral("lb_adres"), ed_adres->text());
    m.insert(QStringLiteral("lb_vergidairesi"), ed_vergidairesi->text());
    m.insert(QStringLiteral("lb_vergino"), ed_vergino->text());
    m.insert(QStringLiteral("lb_il"), ed_semt->text() + QLatin1Char('/') + ed_il->text());
    QString tahsilat;
    // A label that still shows its "none" text means no payment of that kind. Each payment found
    // is added with a leading space, so cash and card stay apart when both are present.
    if (lb_NakitOdeme->text() != PerakendeDegisimService::kNakitYok)
        tahsilat += QLatin1Char(' ') + lb_NakitOdeme->text();
    if (lb_KkOdeme->text() != PerakendeDegisimService::kKartYok)
        tahsilat += QLatin1Char(' ') + lb_KkOdeme->text();
    m.insert(QStringLiteral("lb_tahsilat"), tahsilat);
    perakendeFisGoster(*Dm, baski, QStringLiteral("PerakendeDegisim"), ed_musteri->text(), this);
}

} // namespace talvo
