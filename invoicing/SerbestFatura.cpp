/*
 * Lets a user enter, read, change, delete and export an invoice or despatch note typed in by hand.
 * `ac` checks the right and shows the single form, whose constructor has built the controls, the
 * line table `mt` and its grid and wired them together. `BtnEkleClick` empties the form for a new
 * invoice and `oku` fills it from a stored one. `kayitGirdisi` gathers controls and lines back
 * into one value, which `SerbestFaturaKayit` checks and stores, and the result is then read back.
 * Two shared states steer this: `glbDurum`, the mode that decides which actions run, and
 * `AutoEdit`, which keeps line checks quiet while code fills the table.
 */
#include "invoicing/SerbestFatura.h"

#include "core/Dm.h"
#include "invoicing/FormOrtak.h"
#include "invoicing/FaturaListeleri.h"
#include "invoicing/FaturaTeklifFoyu.h"
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/LookupButton.h"
#include "platform/MemTable.h"
#include "products/EskiFiyatMessageBox.h"
#include "products/IskontoYap.h"
#include "products/NitelikOrtak.h"
#include "shell/FormAraclari.h"
#include "shell/MenuService.h"
#include "shell/Onizleme.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTreeView>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace talvo {

namespace {

// The key under which `ac` registers the open form and the destructor takes it out again; both
// must use the same text, or the form could not be opened a second time.
const QString kSinif = QStringLiteral("TFrmSerbestFatura");
const QString kIzgara = QStringLiteral("SerbestFatura");

// Offered both in the header box and in the grid's PB column. `oku` selects by position in this
// list, so a stored currency that is not here leaves the header box with no selection.
const QStringList kParaBirimleri{QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"),
                                 QStringLiteral("GBP")};

// The billing party's fields on "Müşteri Bilgileri": the control, its caption and the header
// value it shows and saves.
struct MusteriAlani {
    // A pointer to member, so the table can be constant and shared while each form applies it to
    // its own controls with `this->*a.alan`.
    QLineEdit* TFrmSerbestFatura::*alan;
    const char* ad;
    // Holds Turkish letters as UTF-8, which is why the constructor converts it with `fromUtf8` and
    // not as Latin-1.
    const char* yazi;
    QString FaturaBaslik::*deger;
};

// The constructor creates and places the fields from this table, `kayitGirdisi` saves from it and
// `oku` shows from it. A new text field therefore needs one row here, and the row order is the
// order on the page.
const MusteriAlani kMusteriAlanlari[] = {
    {&TFrmSerbestFatura::ed_musteri, "ed_musteri", "Unvan", &FaturaBaslik::fbMusteri},
    {&TFrmSerbestFatura::ed_yetkili, "ed_yetkili", "Yetkili", &FaturaBaslik::fbYetkili},
    {&TFrmSerbestFatura::ed_telefon, "ed_telefon", "Telefon", &FaturaBaslik::fbTel},
    {&TFrmSerbestFatura::ed_vergino, "ed_vergino", "VergiNo", &FaturaBaslik::fbVergiNo},
    {&TFrmSerbestFatura::ed_vergidairesi, "ed_vergidairesi", "Vergi Dairesi", &FaturaBaslik::fbVergiDairesi},
    {&TFrmSerbestFatura::ed_semt, "ed_semt", "Semt", &FaturaBaslik::fbSemt},
    {&TFrmSerbestFatura::ed_il, "ed_il", "iL", &FaturaBaslik::fbIl},
    {&TFrmSerbestFatura::ed_ulke, "ed_ulke", "Ülke", &FaturaBaslik::fbUlke},
    {&TFrmSerbestFatura::ed_adres, "ed_adres", "Adres", &FaturaBaslik::fbAdres},
    {&TFrmSerbestFatura::EdtEPosta, "EdtEPosta", "E Posta", &FaturaBaslik::fbEmail},
};

} // namespace

// Builds the pages, then the tables, then the grid, and connects the signals last, so that no
// handler runs while a control it uses is still missing. Columns and footers depend on this order
// too, since the grid must have its table first.
TFrmSerbestFatura::TFrmSerbestFatura(QWidget* parent)
    : TFBaseHareket(parent), m_mt(std::make_unique<MemTable>()), m_mtOrigin(std::make_unique<MemTable>())
{
    setObjectName(QStringLiteral("FrmSerbestFatura"));
    setWindowTitle(QStringLiteral("SERBEST FATURA"));
    // A default only; `ac` replaces it with the number whose rights it has checked, and
    // `istekKontrol` asks for the rights by this value.
    Tag = 161200;
    // `mt` and `mtOrigin` are plain pointers for use throughout the form; the `unique_ptr` members
    // own the tables.
    mt = m_mt.get();
    mtOrigin = m_mtOrigin.get();

    auto* root = new QVBoxLayout(cxGroupBox2);
    auto* sayfalar = new QTabWidget(cxGroupBox2);
    sayfalar->setObjectName(QStringLiteral("PageControl1"));
    auto* genel = new QWidget(sayfalar);
    auto* musteri = new QWidget(sayfalar);
    auto* irsaliye = new QWidget(sayfalar);
    sayfalar->addTab(genel, QStringLiteral("Genel Bilgiler"));
    sayfalar->addTab(musteri, QStringLiteral("Müşteri Bilgileri"));
    sayfalar->addTab(irsaliye, QStringLiteral("İrsaliye"));
    const auto etiket = [](QWidget* p, QGridLayout* l, const QString& t, int r, int c) {
        l->addWidget(new QLabel(t, p), r, c);
    };

    auto* g = new QGridLayout(genel);
    EdtTarih = adliEdit(genel, "EdtTarih");
    // With this mask the digits are required, so `editingFinished`, and with it `EdtTarihExit`,
    // comes only once the date has all its digits. An unfilled field reads as ".." and not as an
    // empty text.
    EdtTarih->setInputMask(QStringLiteral("99.99.9999;_"));
    DTarih = adliEdit(genel, "DTarih", 2);
    DSaat = adliEdit(genel, "DSaat", 2);
    // The user cannot type here, but both fields are still data: `BtnEkleClick` and `oku` fill
    // them and `kayitGirdisi` reads them back as the despatch date and time.
    DTarih->setEnabled(false);
    DSaat->setEnabled(false);
    EdtSistemNo = adliEdit(genel, "EdtSistemNo", 1);
    EdtSistemNoButon = adliDugme(genel, "EdtSistemNoButon", QStringLiteral("..."));
    EdtFaturaNo = adliEdit(genel, "EdtFaturaNo");
    EdtFaturaNoButon = adliDugme(genel, "EdtFaturaNoButon", QStringLiteral("..."));
    EdtCariNo = adliEdit(genel, "EdtCariNo");
    EdtCariNoButon = adliDugme(genel, "EdtCariNoButon", QStringLiteral("..."));
    lookupByButton(EdtSistemNo, EdtSistemNoButon);
    lookupByButton(EdtFaturaNo, EdtFaturaNoButon);
    lookupByButton(EdtCariNo, EdtCariNoButon);
    EdtCariUnvan = adliEdit(genel, "EdtCariUnvan");
    // Display only: the title is looked up from the account number, and `kayitGirdisi` saves the
    // number without it.
    EdtCariUnvan->setEnabled(false);
    EdtAciklama = adliEdit(genel, "EdtAciklama");
    chb_ParaBirimi = new QComboBox(genel);
    chb_ParaBirimi->setObjectName(QStringLiteral("chb_ParaBirimi"));
    chb_ParaBirimi->addItems(kParaBirimleri);
    chb_drm3 = adliOnay(genel, "chb_drm3", QStringLiteral("Ön Muhasebe Hesaplarını Etkilemesin"));
    chbTevkifat = adliOnay(genel, "chbTevkifat", QStringLiteral("Tevkifatlı Fatura"));
    // Hidden and in no layout, yet it has to exist: it carries the stored flag from `oku` to
    // `kayitGirdisi`, so saving a changed invoice keeps it.
    chbTevkifat->setVisible(false);
    chbIhracat = adliOnay(genel, "chbIhracat", QStringLiteral("İhracat"));
    chcIhracat = istisnaKutusu(genel);
    chb_iskontoalanlari = adliOnay(genel, "chb_iskontoalanlari", QStringLiteral("İskonto Alanlarını Göster"));
    chbModelKod = adliOnay(genel, "chbModelKod", QStringLiteral("ModelKod"));
    LbEttn = new QLabel(genel);
    LbEttn->setObjectName(QStringLiteral("LbEttn"));
    // the boxes that only show or hide columns work in every mode
    for (QWidget* w : std::initializer_list<QWidget*>{chbIhracat, chb_iskontoalanlari, chcIhracat})
        setTag(w, 2);

    etiket(genel, g, QStringLiteral("SistemNo"), 0, 0);
    g->addWidget(EdtSistemNo, 0, 1);
    g->addWidget(EdtSistemNoButon, 0, 2);
    etiket(genel, g, QStringLiteral("Tarih"), 0, 3);
    g->addWidget(EdtTarih, 0, 4);
    g->addWidget(DTarih, 0, 5);
    g->addWidget(DSaat, 0, 6);
    etiket(genel, g, QStringLiteral("FaturaNo"), 1, 0);
    g->addWidget(EdtFaturaNo, 1, 1);
    g->addWidget(EdtFaturaNoButon, 1, 2);
    etiket(genel, g, QStringLiteral("Para Birimi"), 1, 3);
    g->addWidget(chb_ParaBirimi, 1, 4);
    etiket(genel, g, QStringLiteral("CariNo"), 2, 0);
    g->addWidget(EdtCariNo, 2, 1);
    g->addWidget(EdtCariNoButon, 2, 2);
    g->addWidget(EdtCariUnvan, 2, 3, 1, 4);
    etiket(genel, g, QStringLiteral("Açıklama"), 3, 0);
    g->addWidget(EdtAciklama, 3, 1, 1, 6);
    auto* kutular = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{chb_drm3, chbIhracat, chcIhracat, chb_iskontoalanlari, chbModelKod,
                                                      LbEttn})
        kutular->addWidget(w);
    g->addLayout(kutular, 4, 0, 1, 7);
    // Names the record the invoice came from. `oku` puts in at most one row, with the header table
    // and its numbers.
    mtOrigin->addField(QStringLiteral("TabloAdi"));
    mtOrigin->addField(QStringLiteral("Id"));
    dbg_originTV = new GridView(genel, QStringLiteral("dbg_originTV"));
    dbg_originTV->setTable(mtOrigin);
    dbg_originTV->addColumn(QStringLiteral("dbg_originTVTabloAdi"), QStringLiteral("TabloAdi"), QStringLiteral("TabloAdı"), 90);
    dbg_originTV->addColumn(QStringLiteral("dbg_originTVId"), QStringLiteral("Id"), QStringLiteral("Id"), 120);
    g->addWidget(dbg_originTV, 0, 7, 5, 1);

    // the billing party's fields, each under the one before with its caption left of it
    auto* m = new QGridLayout(musteri);
    // All the fields are created before any is placed, and this assignment is what gives the
    // member pointers their value; nothing may use `ed_musteri` and the others earlier.
    for (const MusteriAlani& a : kMusteriAlanlari)
        this->*a.alan = adliEdit(musteri, a.ad);
    int r = 0;
    for (const MusteriAlani& a : kMusteriAlanlari) {
        etiket(musteri, m, QString::fromUtf8(a.yazi), r, 0);
        m->addWidget(this->*a.alan, r++, 1);
    }

    tasiyiciSayfasi(irsaliye, QStringLiteral("İnternetten Satış"));

    // the line table and its grid, in the grid's column order
    const QMetaType metin(QMetaType::QString), reel(QMetaType::Double);
    mt->addField(QStringLiteral("SiraNo"), QMetaType(QMetaType::Int));
    for (const char* f : {"ModelKod", "StokKod", "HesapNo", "HesapUnvan", "Aciklama", "MT"})
        mt->addField(QLatin1String(f), metin);
    mt->addField(QStringLiteral("Miktar"), reel);
    mt->addField(QStringLiteral("Birim"), metin);
    for (const char* f : {"ListeFiyat", "BirimFiyat", "BCode"})
        mt->addField(QLatin1String(f), reel);
    mt->addField(QStringLiteral("ParaBirimi"), metin);
    for (const char* f : {"TCode", "Tutar", "KdvOran", "KdvTutar", "TopTutar", "IskontoOran", "IskontoTutar"})
        mt->addField(QLatin1String(f), reel);
    // the line's amounts in the header currency, which the footer adds up
    for (const char* f : kDovizliAlanlar)
        mt->addField(QLatin1String(f) + kDokumEki, reel);
    for (const char* f : {"IskontoHesapNo", "IskontoHesapUnvan", "TeslimSarti", "GtipNo", "EsyaGonderimSekli", "Ulke", "iL",
                          "iLce", "HesapOnceki"})
        mt->addField(QLatin1String(f), metin);

    dbgTV = new GridView(cxGroupBox2, QStringLiteral("dbgTV"));
    dbgTV->setTable(mt);
    // Adds a column named after its field, so "Miktar" becomes "dbgTVMiktar". `salt` makes it
    // read-only, and without `bicim` the grid's own format stays.
    const auto sutun = [this](const char* alan, const QString& baslik, int en, bool salt = false,
                              const char* bicim = nullptr) {
        GridColumn* c = dbgTV->addColumn(QStringLiteral("dbgTV") + QLatin1String(alan), QLatin1String(alan), baslik, en);
        c->setReadOnly(salt);
        if (bicim)
            c->setDisplayFormat(QLatin1String(bicim));
        return c;
    };
    // Prices show eight decimals because small unit prices need them; amounts show two.
    const char* fiyat = "###,##0.00000000";
    const char* para = "###,##0.00";
    sutun("SiraNo", QStringLiteral("No"), 35, true);
    GridColumn* model = sutun("ModelKod", QStringLiteral("ModelKod"), 90);
    model->setVisible(false);
    model->setLookup([this](const QString& t) { dbgTVModelKodPropertiesButtonClick(t); });
    sutun("StokKod", QStringLiteral("Kod"), 100)->setLookup([this](const QString& t) { dbgTVStokKodPropertiesButtonClick(t); });
    sutun("HesapNo", QStringLiteral("HesapNo"), 100)
        ->setLookup([this](const QString& t) { dbgTVHesapNoPropertiesButtonClick(t); });
    // Read-only because the name follows from the account number; `oku` fills it from
    // `GetHesapPlani`.
    sutun("HesapUnvan", QStringLiteral("HesapUnvan"), 160, true);
    sutun("Aciklama", QStringLiteral("Aciklama"), 140);
    sutun("MT", QStringLiteral("MT"), 70)->setLookup([this](const QString& t) { dbgTVMTPropertiesButtonClick(t); });
    sutun("Miktar", QStringLiteral("Miktar"), 70, false, para)->setFooterSum(true);
    sutun("Birim", QStringLiteral("Birim"), 55)->setPickList({QStringLiteral("Adet"), QStringLiteral("Kg"),
                                                             QStringLiteral("Metre"), QStringLiteral("Koli")});
    sutun("ListeFiyat", QStringLiteral("ListeFiyat"), 90, false, fiyat);
    sutun("BirimFiyat", QStringLiteral("BirimFiyat"), 90, false, fiyat);
    sutun("BCode", QStringLiteral("BCode"), 90, false, fiyat);
    sutun("ParaBirimi", QStringLiteral("PB"), 45)->setPickList(kParaBirimleri);
    // The amounts from here on are closed to typing. They change through code, as a result of
    // quantity, price and rates, so a line cannot hold a total that was typed in by hand.
    sutun("TCode", QStringLiteral("TCode"), 80, true, para)->setFooterSum(true);
    sutun("Tutar", QStringLiteral("Tutar"), 80, true, para)->setFooterSum(true);
    sutun("KdvOran", QStringLiteral("KdvOran"), 45, false, "###,##0");
    sutun("KdvTutar", QStringLiteral("KdvTutar"), 80, true, para)->setFooterSum(true);
    sutun("TopTutar", QStringLiteral("TopTutar"), 90, true, para)->setFooterSum(true);
    sutun("IskontoOran", QStringLiteral("IskontoOran"), 60, false, para);
    sutun("IskontoTutar", QStringLiteral("IskontoTutar"), 70, true, para);
    // a button without a lookup behind it
    sutun("IskontoHesapNo", QStringLiteral("IskontoHesapNo"), 90)->setLookup([](const QString&) {});
    sutun("IskontoHesapUnvan", QStringLiteral("IskontoHesapUnvan"), 120, true);
    sutun("TeslimSarti", QStringLiteral("Teslim Şartı"), 70)->setPickList(teslimSartlari());
    sutun("GtipNo", QStringLiteral("Gtip No"), 80);
    sutun("EsyaGonderimSekli", QStringLiteral("Eşya Gönderim Şekli"), 120)->setPickList(esyaGonderimSekilleri());
    sutun("Ulke", QStringLiteral("Ülke"), 70);
    sutun("iL", QStringLiteral("İl"), 70);
    sutun("iLce", QStringLiteral("İlçe"), 70);
    // Keeps the account number a line had before, out of the user's sight. `oku` starts it equal
    // to `HesapNo`.
    sutun("HesapOnceki", QString(), 10, true)->setVisible(false);
    // The footers add up the header-currency copies and not the visible columns. A line of 100 USD
    // and one of 100 TL would otherwise sum to a meaningless 200. The loop looks the columns up by
    // field, so it has to come after they are added.
    for (const char* f : kDovizliAlanlar)
        dbgTV->columnByField(QLatin1String(f))->setFooterField(QLatin1String(f) + kDokumEki);
    // Both column groups start hidden to match their unticked boxes.
    ihracatSutunlari(false);
    iskontoSutunlari(false);
    // Runs for each new line, so the line takes the header currency of that moment. With
    // `SonSiraNo` at 5 the new line gets number 6; the function only reads the counter and does
    // not raise it.
    dbgTV->setNewRowDefaults([this] {
        return QVariantMap{{QStringLiteral("SiraNo"), SonSiraNo + 1},
                           {QStringLiteral("ParaBirimi"), chb_ParaBirimi->currentText()},
                           {QStringLiteral("Miktar"), 0.0}};
    });
    // Decides whether an edited line may be left. `BtnKaydetClick` relies on the same answer
    // through `postRow` before it collects the lines.
    dbgTV->setRowPoster([this](int row) { return mtBeforePost(row); });
    cxButton1 = new QPushButton(QStringLiteral("Ürün Ekle"), genel);
    cxButton1->setObjectName(QStringLiteral("cxButton1"));
    kutular->addWidget(cxButton1);
    // the grid's menu
    dbgTV->view()->setContextMenuPolicy(Qt::ActionsContextMenu);
    // This entry only opens the submenu. The work hangs on its two actions, one for the current
    // line and one for all lines, which are connected further down.
    auto* iskonto = new QAction(QStringLiteral("İskonto"), dbgTV);
    auto* altMenu = new QMenu(dbgTV);
    QAction* buSatir = altMenu->addAction(QStringLiteral("Bu Satır"));
    buSatir->setObjectName(QStringLiteral("Burn1"));
    QAction* tumSatir = altMenu->addAction(QStringLiteral("Tüm Satır"));
    tumSatir->setObjectName(QStringLiteral("mSatr1"));
    iskonto->setMenu(altMenu);
    auto* eskiFiyat = new QAction(QStringLiteral("Eski Fiyatlar"), dbgTV);
    eskiFiyat->setObjectName(QStringLiteral("EskiFiyatlat1"));
    dbgTV->view()->addAction(eskiFiyat);
    dbgTV->view()->addAction(iskonto);
    connectGuarded(eskiFiyat, &QAction::triggered, this, [this] { EskiFiyatlat1Click(); });
    // the print button's menu
    pmYazdir = new QMenu(this);
    pmYazdir->setObjectName(QStringLiteral("pmYazdir"));
    ExceleGnder1 = pmYazdir->addAction(QStringLiteral("Excel e Gönder"));
    ExceleGnder1->setObjectName(QStringLiteral("ExceleGnder1"));
    BtnYazdir->setMenu(pmYazdir);
    // With this mode a click on the button itself still prints, and only the arrow beside it opens
    // the menu.
    BtnYazdir->setPopupMode(QToolButton::MenuButtonPopup);
    connectGuarded(ExceleGnder1, &QAction::triggered, this, [this] { ExceleGnder1Click(); });
    ciktilariKur(kutular);
    connectGuarded(buSatir, &QAction::triggered, this, [this] { Burn1Click(); });
    connectGuarded(tumSatir, &QAction::triggered, this, [this] { mSatr1Click(); });
    connectGuarded(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(); });
    root->addWidget(sayfalar);
    root->addWidget(dbgTV, 1);

    connectGuarded(EdtCariNo, &QLineEdit::editingFinished, this, [this] { EdtCariNoExit(); });
    connectGuarded(EdtSistemNoButon, &QToolButton::clicked, this, [this] { EdtSistemNoPropertiesButtonClick(); });
    connectGuarded(EdtFaturaNoButon, &QToolButton::clicked, this, [this] { EdtFaturaNoPropertiesButtonClick(); });
    EdtCariNo->installEventFilter(this);
    connectGuarded(EdtCariNoButon, &QToolButton::clicked, this, [this] { EdtCariNoPropertiesButtonClick(); });
    connectGuarded(EdtTarih, &QLineEdit::editingFinished, this, [this] { EdtTarihExit(); });
    connectGuarded(EdtSistemNo, &QLineEdit::editingFinished, this, [this] { EdtSistemNoExit(); });
    connectGuarded(EdtFaturaNo, &QLineEdit::editingFinished, this, [this] { EdtFaturaNoExit(); });
    // `clicked` comes from the user alone, not from `setChecked`. That is why `oku`, which ticks
    // the box in code, has to call `ihracatSutunlari` itself.
    connectGuarded(chbIhracat, &QCheckBox::clicked, this, [this] { chbIhracatClick(); });
    connectGuarded(chb_iskontoalanlari, &QCheckBox::clicked, this, [this] { chb_iskontoalanlariClick(); });
    // `activated` also reports only the user's choice, so showing a stored invoice does not start
    // the currency change. The footers listen to `currentTextChanged` instead, since they must
    // follow both.
    connectGuarded(chb_ParaBirimi, qOverload<int>(&QComboBox::activated), this,
                   [this] { chb_ParaBirimiPropertiesCloseUp(); });
    connectGuarded(chcIhracat, &CheckCombo::checksChanged, this, [this] { chcIhracatPropertiesCloseUp(); });
    connectGuarded(dbg_originTV, &GridView::rowDoubleClicked, this, [this](int row) { dbg_originTVCellDblClick(row); });
    // the footer's amounts follow every line, the header currency and the rates
    connectGuarded(mt, &MemTable::valueChanged, this, [this](int row, int field) {
        // This handler does not look at `AutoEdit`, because the footers must also be right for
        // lines that code has written. A changed line currency recalculates all lines, a changed
        // amount only its own.
        const QString ad = mt->field(field).name;
        if (ad == QLatin1String("ParaBirimi"))
            dokumTutarlariHepsi();
        else if (std::any_of(std::begin(kDovizliAlanlar), std::end(kDovizliAlanlar),
                             [&](const char* f) { return ad == QLatin1String(f); }))
            dokumTutarlari(row);
    });
    // Adding, removing or resetting lines need not report a value change, so the footer copies are
    // rebuilt for each of these as well.
    connectGuarded(mt, &MemTable::rowsInserted, this, [this] { dokumTutarlariHepsi(); });
    connectGuarded(mt, &MemTable::rowsRemoved, this, [this] { dokumTutarlariHepsi(); });
    connectGuarded(mt, &MemTable::tableReset, this, [this] { dokumTutarlariHepsi(); });
    connectGuarded(chb_ParaBirimi, &QComboBox::currentTextChanged, this, [this] { dokumTutarlariHepsi(); });
    connectGuarded(mt, &MemTable::valueChanged, this, [this](int row, int field) {
        // Lines written by code arrive complete. Checking them here would recalculate stored
        // amounts and could change an invoice merely by showing it.
        if (AutoEdit)
            return;
        // Only the fields a user types into lead to a calculation. Quantity, unit price, `BCode`
        // and VAT rate share one, while list price and discount rate have their own because they
        // take a different path to the amounts.
        const QString ad = mt->field(field).name;
        if (ad == QLatin1String("HesapNo"))
            mtHesapNoValidate(row);
        else if (ad == QLatin1String("Miktar") || ad == QLatin1String("BirimFiyat") || ad == QLatin1String("BCode") ||
                 ad == QLatin1String("KdvOran"))
            mtMiktarValidate(row);
        else if (ad == QLatin1String("ListeFiyat"))
            mtListeFiyatValidate(row);
        else if (ad == QLatin1String("IskontoOran"))
            mtIskontoOranValidate(row);
    });
    connectGuarded(BtnVazgec, &QToolButton::clicked, this, [this] { BtnVazgecClick(); });
    gezinmeyiBagla([this](int yon) {
        // The number from the navigation buttons is used directly as an index, so it must be 0 to
        // 3 and this order must match theirs: 0 goes to the first record, 3 to the last.
        static constexpr Yon yonler[] = {Yon::Ilk, Yon::Onceki, Yon::Sonraki, Yon::Son};
        navigasyon(yonler[yon]);
    });
    // Comes last, when the grid has all its columns; `FormShow` later reads the layouts.
    izgaraDuzeni(dbgTV, kIzgara);
}

// Clears the registration only if it is this form's own, so destroying another instance does not
// unregister the open one. Without it the registry would keep a dangling pointer and `ac` would
// refuse every later opening.
TFrmSerbestFatura::~TFrmSerbestFatura()
{
    if (Screens::instance(kSinif) == this)
        Screens::setInstance(kSinif, nullptr);
}

// Finds the form number that the rights are checked against. An unknown kind gives 161200.
// Despatch notes have their own numbers for four kinds: "Sevk" gives 161500 as a despatch note but
// the kind's `serbestFormNo` as an invoice. A despatch note of another kind falls through to
// `serbestFormNo` as well.
int TFrmSerbestFatura::formNo(const QString& faturaTip, bool irsaliye)
{
    const FaturaTuru* t = faturaTuruBul(faturaTip);
    if (!t)
        return 161200;
    if (irsaliye) {
        const QString k = t->faturaTipi();
        if (k == QLatin1String("Sevk"))
            return 161500;
        if (k == QLatin1String("SevkIade"))
            return 161510;
        if (k == QLatin1String("MalGiris"))
            return 161520;
        if (k == QLatin1String("AlisIade"))
            return 161530;
    }
    return t->serbestFormNo;
}

// Opens the form and returns only after it is closed. False means it was not shown: no data
// module, an unknown kind, no right, or a form already open. Only the missing right is reported to
// the user, so a caller has to handle the other cases itself.
bool TFrmSerbestFatura::ac(const QVariantMap& args, QWidget* parent)
{
    const auto s = [&](const char* k) { return args.value(QLatin1String(k)).toString(); };
    if (!Dm || !faturaTuruBul(s("Fatura_Tip")))
        return false;
    // Either the flag or the type code, in any letter case, marks a despatch note here. This value
    // only picks the form number; the form's own `irs` is set from the flag alone.
    const bool irsaliye = args.value(QStringLiteral("irs")).toBool() ||
                          s("Tip").compare(QLatin1String(kIrsaliyeTip), Qt::CaseInsensitive) == 0;
    // A form number given by the caller wins. A missing, zero or non-numeric one converts to 0 and
    // is replaced by the number of the kind.
    const int no = args.value(QStringLiteral("FormNo")).toInt() ? args.value(QStringLiteral("FormNo")).toInt()
                                                                 : formNo(s("Fatura_Tip"), irsaliye);
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, no)) {
        Dialogs::showMessage(QStringLiteral("Yetkiniz Yoktur!"));
        return false;
    }
    if (Screens::instance(kSinif))
        return false;
    // The `unique_ptr` owns the form although it has a parent, so it is destroyed when this
    // function returns, and its destructor then frees the registration for the next opening.
    auto f = std::make_unique<TFrmSerbestFatura>(parent);
    Screens::setInstance(kSinif, f.get());
    f->Tag = no;
    // Only the arguments that were passed are set, so the others keep their defaults. The keys
    // must match the form's declared property names: for an unknown name Qt would just attach a
    // dynamic property and the member would stay unchanged.
    for (const char* k : {"Fatura_Tip", "Tip", "DefaultSistemNo", "DefaultCariNo", "TipHesapNo"})
        if (args.contains(QLatin1String(k)))
            f->setProperty(k, s(k));
    f->irs = args.value(QStringLiteral("irs")).toBool();
    f->oc = args.value(QStringLiteral("oc")).toBool();
    if (!s("Caption").isEmpty())
        f->setWindowTitle(s("Caption"));
    f->exec();
    return true;
}

// Called from both `FormShow` and `BtnEkleClick`, as either may need the kind first; later calls
// do nothing once it is found. `Fatura_Tip` and `irs` must be set before. A `Tip` from the opener
// is kept, an empty one is derived: the despatch code if `irs` is set, else the kind's own code.
// With an unknown kind `m_tur` stays null.
void TFrmSerbestFatura::turuAl()
{
    // the kind is the opener's for the form's whole life
    if (m_tur)
        return;
    m_tur = faturaTuruBul(Fatura_Tip);
    if (Tip.isEmpty() && m_tur)
        Tip = irs ? QString::fromLatin1(kIrsaliyeTip) : m_tur->tipKodu();
}

// Chooses between three openings: show the invoice in `DefaultSistemNo`, start a new one for
// `DefaultCariNo`, or stay idle with the day's rates. The last also applies if `ekleBaslat`
// refuses the new invoice.
void TFrmSerbestFatura::FormShow()
{
    TFBaseHareket::FormShow();
    turuAl();
    if (Dm) {
        if (!DefaultSistemNo.isEmpty()) {
            {
                // `BtnEkleClick` serves here as a reset, with line checks off. The inner block
                // ends before `EdtSistemNoExit`, so that the reading starts with `AutoEdit` back
                // at false.
                AutoEdit = true;
                const auto geri = qScopeGuard([this] { AutoEdit = false; });
                BtnEkleClick();
                EdtSistemNo->setText(DefaultSistemNo);
                islemKurlariniYaz(Dm->KurSatisUsd, Dm->KurSatisEur, Dm->KurSatisGbp);
            }
            EdtSistemNoExit();
        } else if (!DefaultCariNo.isEmpty() && ekleBaslat()) {
            EdtCariNo->setText(DefaultCariNo);
        } else {
            islemKurlariniYaz(Dm->KurSatisUsd, Dm->KurSatisEur, Dm->KurSatisGbp);
        }
        // A grid layout that cannot be read is no reason to keep the user out; the form then shows
        // the columns as the constructor set them.
        try {
            izgaraDuzenleriniOku();
        } catch (const Error&) {
        }
    }
    etiketleriDuzle(this, LbEttn);
}

void TFrmSerbestFatura::FormClose()
{
    TFBaseHareket::FormClose();
    try {
    } catch (const Error&) {
        // a layout that cannot be written does not keep the form open
    }
}

// The rates are not part of the line table, so no table signal tells the footers about them.
// Writing rates through this method keeps the header-currency copies in step.
void TFrmSerbestFatura::islemKurlariniYaz(double usd, double eur, double gbp)
{
    IslemKurAlanlari::islemKurlariniYaz(usd, eur, gbp);
    dokumTutarlariHepsi();
}

bool TFrmSerbestFatura::drm3Isaretli() const
{
    return chb_drm3->isChecked();
}

// ---- add and change ----------------------------------------------------------------------------

void TFrmSerbestFatura::BtnEkleClick()
{
    if (!Dm)
        return;
    turuAl();
    durumaGec(QStringLiteral("Ekle"));
    // the numbers are shown, not reserved: the save draws its own
    EdtSistemNo->setText(Dm->HareketNoOku(QStringLiteral("FaturaSistemNo")));
    // A kind with an empty counter name gets no suggested invoice number. The first character is
    // read directly, so `sayac` must not be null.
    if (m_tur && *m_tur->sayac)
        EdtFaturaNo->setText(Dm->HareketNoOku(QString::fromLatin1(m_tur->sayac)));
    const QDate bugun = TDm::GetSqlDate();
    EdtTarih->setText(fmt::dateToStr(bugun));
    DTarih->setText(fmt::dateToStr(bugun));
    DSaat->setText(saatMetni(TDm::GetSqlTime()));
    islemKurlariniYaz(Dm->KurSatisUsd, Dm->KurSatisEur, Dm->KurSatisGbp);
    // Has to be 0 before the blank line is inserted, so that the line becomes number 1.
    SonSiraNo = 0;
    // These belong to the invoice shown before and have no input field of their own.
    // `kayitGirdisi` takes `OriginIdler` and the exemption texts from here, so leftovers would be
    // saved with the new invoice.
    for (QString* s : {&OriginIdler, &OriginTablo, &Link_OnMhsFisNo, &Link_CariHareketNolar, &OncekiCariNo, &Senaryo,
                       &Ettn, &MailLink, &IstisnaKod, &IstisnaUnvan, &GuidStr})
        s->clear();
    // More than decoration: `kayitGirdisi` reads the ETTN from this label, so an old text would
    // pass into the new invoice.
    LbEttn->clear();
    FtTaslak = 0;
    chb_ParaBirimi->setCurrentIndex(0);
    // The setting has three outcomes: 1 ticks the box, 0 clears it, and with any other value it
    // stays as it was.
    if (Dm->OnMhsEtkilenmesin == 0 || Dm->OnMhsEtkilenmesin == 1)
        chb_drm3->setChecked(Dm->OnMhsEtkilenmesin == 1);
    chbModelKod->setChecked(true);
    // a caller that uses the add as a reset keeps its AutoEdit, and its blank line no number
    const bool sifirlama = AutoEdit;
    {
        AutoEdit = true;
        const auto geri = qScopeGuard([this, sifirlama] { AutoEdit = sifirlama; });
        mt->clear();
        mtOrigin->clear();
    }
    const int bos = dbgTV->insertRow();
    if (sifirlama && bos >= 0)
        mt->setValue(bos, QStringLiteral("SiraNo"), QVariant());
    dbg_originTV->setEditable(false);
    EdtCariNo->setFocus();
}

// Only an invoice on view can be changed, and only if `degistirilebilir` agrees. The time is
// renewed, while the despatch date keeps its stored value.
void TFrmSerbestFatura::BtnDegistirClick()
{
    if (glbDurum != Gozat || !degistirilebilir())
        return;
    durumaGec(QStringLiteral("Degistir"));
    dbg_originTV->setEditable(false);
    DSaat->setText(saatMetni(TDm::GetSqlTime()));
}

// ---- save, delete and cancel ------------------------------------------------------------------

SerbestFaturaGirdi TFrmSerbestFatura::kayitGirdisi() const
{
    SerbestFaturaGirdi g;
    g.tur = m_tur;
    g.irs = irs;
    g.degistir = glbDurum == Degistir;
    g.yuklu = m_yuklu;
    FaturaBaslik& b = g.baslik;
    const auto tarih = [](const QLineEdit* e) { return tarihVeyaBos(e->text()); };
    b.faturano = EdtFaturaNo->text().trimmed();
    b.originIdler = OriginIdler;
    b.tarih = tarih(EdtTarih);
    b.dtarih = tarih(DTarih);
    // The text must have all three parts; "14:35" would give an invalid time. This is why `oku`
    // adds ":00" to the stored hours and minutes.
    b.dsaat = QTime::fromString(DSaat->text(), QStringLiteral("HH:mm:ss"));
    b.carino = EdtCariNo->text().trimmed();
    b.aciklama = EdtAciklama->text();
    b.sysTarih = TDm::GetSqlDate();
    b.sysSaat = TDm::GetSqlTime();
    b.sysKullanici = Dm ? Dm->glbKullaniciAdi : QString();
    b.onMhsEtkilemesin = chb_drm3->isChecked();
    for (const MusteriAlani& a : kMusteriAlanlari)
        b.*a.deger = (this->*a.alan)->text();
    // Filled in the order USD, EUR, GBP, the same order in which `oku` hands the three back to
    // `islemKurlariniYaz`.
    islemKurlari(b.kur[0], b.kur[1], b.kur[2]);
    // The box is empty when the stored currency was not in its list; TL then stands in. Lines
    // without a currency are treated the same way.
    b.paraBirimi = chb_ParaBirimi->currentText().isEmpty() ? QStringLiteral("TL") : chb_ParaBirimi->currentText();
    b.tevkifat = chbTevkifat->isChecked();
    b.ihracat = chbIhracat->isChecked();
    b.ihrIstisnaKod = IstisnaKod;
    b.ihrIstisnaUnvan = IstisnaUnvan;
    tasiyiciyiOku(b, b.irsKendiArac);
    b.ettn = LbEttn->text();
    const auto t = [&](int r, const char* f) { return mt->value(r, QLatin1String(f)).toString().trimmed(); };
    const auto d = [&](int r, const char* f) { return sayi(mt->value(r, QLatin1String(f))); };
    // Follows the grid and not the table, so a row the grid does not display is not saved.
    for (int r : dbgTV->displayedRows()) {
        // One of the two is enough to keep a line. With neither number nor name it is left out,
        // even if a quantity was entered.
        if (t(r, "HesapNo").isEmpty() && t(r, "HesapUnvan").isEmpty())
            continue;   // the untouched new line
        FaturaSatiri s;
        s.siraNo = mt->value(r, QStringLiteral("SiraNo")).toInt();
        s.musteriTemsilci = t(r, "MT");
        s.modelKod = t(r, "ModelKod");
        s.stokKod = t(r, "StokKod");
        s.hesapNo = t(r, "HesapNo");
        // Read without trimming, unlike the codes, so the user's spacing in the description
        // survives.
        s.aciklama = mt->value(r, QStringLiteral("Aciklama")).toString();
        satirTutarlari(s, r, d);
        s.listeFiyat = d(r, "ListeFiyat");
        s.paraBirimi = t(r, "ParaBirimi").isEmpty() ? QStringLiteral("TL") : t(r, "ParaBirimi");
        s.iskontoOran = d(r, "IskontoOran");
        s.iskontoTutar = d(r, "IskontoTutar");
        s.iskontoHesapNo = t(r, "IskontoHesapNo");
        s.birim = t(r, "Birim");
        g.satirlar << s;
    }
    return g;
}

// Runs right, mode, open line, check and save in this order, and each step can end it with the
// input untouched. Only after a successful save is the form reset and the invoice read again.
void TFrmSerbestFatura::BtnKaydetClick()
{
    if (!kayitYetkisi())
        return;
    if (!Dm || (glbDurum != Ekle && glbDurum != Degistir))
        return;
    // The line still being edited has to reach the table first, or its last values would be
    // missing from the saved invoice. A line that is refused stops the save.
    if (!dbgTV->postRow())
        return;
    const SerbestFaturaGirdi g = kayitGirdisi();
    SerbestFaturaKayit kayit(*Dm);
    // A refusal brings its message and the field to go to, and nothing has been written at this
    // point.
    if (const auto red = kayit.kontrol(g)) {
        reddiGoster(this, red->mesaj, red->odak);
        return;
    }
    SerbestFaturaSonuc sonuc;
    try {
        sonuc = kayit.kaydet(g);
    } catch (const Abort&) {
        // Passed on to the caller unchanged, so a deliberate stop is not shown as a failed save.
        throw;
    } catch (const CariKayitHatasi& e) {
        // Shows the error's own text first and then the general failure with its details. The
        // specific type has to be caught before `Error`.
        Dialogs::showMessage(e.message());
        Dialogs::showError(QStringLiteral("Kayıt Tamamlanamadı!"), e);
        return;
    } catch (const Error& e) {
        // mode and input stay for another try
        Dialogs::showError(QStringLiteral("Kayıt Tamamlanamadı!"), e);
        return;
    }
    // Only a warning: the invoice itself is stored, so the method goes on and shows it.
    if (sonuc.silmeUyarisi)
        Dialogs::showMessage(
            QStringLiteral("Cari kayıt silme işleminde bir sorun oluştu.Lütfen sistem yöneticinize başvurunuz!"));
    // Uses the number the save returned. The one on screen was only a suggestion and may differ if
    // someone else saved in the meantime.
    kayitSonrasiOku(sonuc.sistemno, [&] {
        {
            AutoEdit = true;
            const auto geri = qScopeGuard([this] { AutoEdit = false; });
            // Resets under `AutoEdit`, and the block ends before `KayitOku`, which sets and
            // releases the flag on its own.
            BtnEkleClick();
        }
        KayitOku(sonuc.sistemno);
    });
}

// Works in view mode only, where the table holds the lines as read and no half-entered one. That
// is why it can take all table rows without skipping blanks as `kayitGirdisi` does.
void TFrmSerbestFatura::ExceleGnder1Click()
{
    if (!Dm || glbDurum != Gozat)
        return;
    TeklifFoyuGirdi g;
    g.tip = Tip;
    g.sistemNo = EdtSistemNo->text();
    g.faturaNo = EdtFaturaNo->text();
    g.tarih = EdtTarih->text();
    // Must match the format in which the date was written to the field; a text that does not fit
    // gives an invalid date and no error.
    g.dtarih = QDate::fromString(DTarih->text(), QStringLiteral("dd.MM.yyyy"));
    g.cariNo = EdtCariNo->text();
    g.cariUnvan = EdtCariUnvan->text();
    g.paraBirimi = chb_ParaBirimi->currentText();
    g.aciklama = EdtAciklama->text();
    const auto d = [&](int r, const char* a) { return sayi(mt->value(r, QLatin1String(a))); };
    const auto t = [&](int r, const char* a) { return mt->value(r, QLatin1String(a)).toString(); };
    for (int r = 0; r < mt->rowCount(); ++r)
        g.satirlar << TeklifFoyuSatiri{t(r, "ModelKod"), t(r, "HesapNo"),  t(r, "HesapUnvan"),
                                       t(r, "Aciklama"), d(r, "Miktar"),   d(r, "BirimFiyat"),
                                       d(r, "BCode"),    d(r, "Tutar"),    d(r, "TCode")};
    QString yol;
    // The file is opened only if writing it succeeded, since `yol` is still empty otherwise.
    if (mesajliYap([&] { yol = FaturaTeklifFoyu(*Dm).yaz(g); }))
        TFOnizleme::dosyaAcici()(yol);
}

// Checks right and mode before asking the user, so the question appears only when the deletion can
// go ahead.
void TFrmSerbestFatura::BtnSilClick()
{
    if (!silmeYetkisi())
        return;
    if (!Dm || glbDurum != Gozat)
        return;
    if (!silmeOnaylandi())
        return;
    QString uyari;
    // Deletes by the header data remembered at reading, not by the number in the field, which may
    // have been altered since. On failure the invoice stays on screen.
    if (!kayitYap([&] { uyari = SerbestFaturaKayit(*Dm).sil(m_yuklu); }))
        return;
    // A text here means the invoice was deleted but the account records made trouble, so the form
    // is emptied all the same.
    if (!uyari.isEmpty())
        Dialogs::showMessage(
            QStringLiteral("Cari kayıt silme işleminde bir sorun oluştu.Lütfen sistem yöneticinize başvurunuz!") + uyari);
    BtnVazgecClick();
}

// Drops whatever is on screen and returns to the empty mode, without asking. `BtnSilClick` uses it
// as its last step too. The tables are cleared under `AutoEdit` so that no line check runs on the
// way.
void TFrmSerbestFatura::BtnVazgecClick()
{
    {
        AutoEdit = true;
        const auto geri = qScopeGuard([this] { AutoEdit = false; });
        mt->clear();
        mtOrigin->clear();
    }
    durumaGec(QStringLiteral("Bos"));
}

// ---- reading -----------------------------------------------------------------------------------

void TFrmSerbestFatura::KayitOku(qint64 sistemNo)
{
    if (!Dm)
        return;
    m_istek = 0;   // the request of the invoice read before opens nothing here
    const std::optional<Fatura> f = SerbestFaturaService(*Dm).oku(sistemNo);
    if (!f) {
        DurumDegistir(QStringLiteral("Ekle"));
    } else if (f->baslik.silindi) {
        durumaGec(QStringLiteral("Bos"));
    } else {
        oku(*f);
    }
    // Has to follow the reading, because it needs the mode and the system number that `oku` has
    // just set.
    istekKontrol();
}

// Finds the system number from the type code and the invoice number first, since the same invoice
// number may occur under another type. If nothing is found the form stays as it is.
void TFrmSerbestFatura::KayitOkuFatura(const QString& faturaNo)
{
    if (!Dm)
        return;
    const std::optional<qint64> no = SerbestFaturaService(*Dm).faturaNoIle(Tip, faturaNo);
    if (!no)
        return;
    if (const std::optional<Fatura> f = SerbestFaturaService(*Dm).oku(*no))
        oku(*f);
}

// Shows a stored invoice and ends in view mode. `AutoEdit` is on until the method returns, also if
// a lookup throws. `Dm` must exist, which both callers check.
void TFrmSerbestFatura::oku(const Fatura& f)
{
    AutoEdit = true;
    const auto geri = qScopeGuard([this] { AutoEdit = false; });
    const FaturaBaslik& b = f.baslik;
    EdtSistemNo->setText(QString::number(b.sistemno));
    EdtFaturaNo->setText(b.faturano);
    EdtCariNo->setText(b.carino);
    EdtCariUnvan->setText(Dm->GetCariUnvanList(b.carino));
    OncekiCariNo = b.carino;
    EdtAciklama->setText(b.aciklama);
    EdtTarih->setText(b.tarih.isValid() ? fmt::dateToStr(b.tarih) : QString());
    DTarih->setText(b.dtarih.isValid() ? fmt::dateToStr(b.dtarih) : QString());
    // Seconds are dropped: 14:35:27 is shown as "14:35:00", and that is also the time a later save
    // would read unless `BtnDegistirClick` renews it.
    DSaat->setText(b.dsaat.isValid() ? b.dsaat.toString(QStringLiteral("HH:mm")) + QStringLiteral(":00") : QString());
    chb_drm3->setChecked(b.onMhsEtkilemesin);
    chbTevkifat->setChecked(b.tevkifat);
    chbIhracat->setChecked(b.ihracat);
    ihracatSutunlari(b.ihracat);
    tasiyiciyiGoster(b, b.irsKendiArac);
    // Remembers the invoice as stored. Saving a change and deleting both work from this copy, so
    // it must be renewed with each reading.
    m_yuklu = YukluFatura::of(b);
    OriginTablo = b.originTablo;
    OriginIdler = b.originIdler;
    Link_OnMhsFisNo = b.linkOnMhsFisNo;
    Link_CariHareketNolar = b.linkCariHareketNolar;
    GuidStr = b.id;
    for (const MusteriAlani& a : kMusteriAlanlari)
        (this->*a.alan)->setText(b.*a.deger);
    // An unknown currency gives -1, which clears the selection. The comparison respects letter
    // case.
    chb_ParaBirimi->setCurrentIndex(kParaBirimleri.indexOf(b.paraBirimi));
    islemKurlariniYaz(b.kur[0], b.kur[1], b.kur[2]);
    Ettn = b.ettn;
    LbEttn->setText(b.ettn);
    Senaryo = b.senaryo;
    MailLink = b.sendLink;
    FtTaslak = b.ftTaslak;
    // The box can hold several ticks but the invoice has one exemption code, so each entry is set
    // or cleared. An empty stored code matches nothing, and code and text are taken over only from
    // an entry that exists.
    IstisnaKod.clear();
    IstisnaUnvan.clear();
    for (int i = 0; i < chcIhracat->entryCount(); ++i) {
        const QString kod = chcIhracat->entryCode(i);
        const bool secili = !b.ihrIstisnaKod.isEmpty() && kod == b.ihrIstisnaKod;
        chcIhracat->setChecked(kod, secili);
        if (secili) {
            IstisnaKod = kod;
            IstisnaUnvan = chcIhracat->entryText(i);
        }
    }
    // the stored lines as stored: no arithmetic, no line check
    mt->beginUpdate();
    {
        const auto bitir = qScopeGuard([this] { mt->endUpdate(); });
        mt->clear();
        for (const FaturaSatiri& s : f.satirlar) {
            mt->appendRow(QVariantMap{
                {QStringLiteral("SiraNo"), s.siraNo},
                {QStringLiteral("ModelKod"), s.modelKod},
                {QStringLiteral("StokKod"), s.stokKod},
                {QStringLiteral("HesapNo"), s.hesapNo},
                {QStringLiteral("HesapOnceki"), s.hesapNo},
                {QStringLiteral("HesapUnvan"), Dm->GetHesapPlani(s.hesapNo)},
                {QStringLiteral("Aciklama"), s.aciklama},
                {QStringLiteral("MT"), s.musteriTemsilci},
                {QStringLiteral("Miktar"), s.miktar},
                {QStringLiteral("Birim"), s.birim},
                {QStringLiteral("ListeFiyat"), s.listeFiyat},
                {QStringLiteral("BirimFiyat"), s.birimFiyat},
                {QStringLiteral("BCode"), s.bcode},
                {QStringLiteral("ParaBirimi"), s.paraBirimi},
                {QStringLiteral("TCode"), s.tcode},
                {QStringLiteral("Tutar"), s.tutar},
                {QStringLiteral("KdvOran"), s.kdvOran},
                {QStringLiteral("KdvTutar"), s.kdvTutar},
                {QStringLiteral("TopTutar"), s.topTutar},
                {QStringLiteral("IskontoOran"), s.iskontoOran},
                {QStringLiteral("IskontoTutar"), s.iskontoTutar},
                {QStringLiteral("IskontoHesapNo"), s.iskontoHesapNo},
                {QStringLiteral("IskontoHesapUnvan"), Dm->GetHesapPlani(s.iskontoHesapNo)},
                {QStringLiteral("TeslimSarti"), s.teslimSarti},
                {QStringLiteral("GtipNo"), s.gtipNo},
                {QStringLiteral("EsyaGonderimSekli"), s.esyaGonderimSekli},
                {QStringLiteral("Ulke"), s.ulke},
                {QStringLiteral("iL"), s.il},
                {QStringLiteral("iLce"), s.ilce}});
            SonSiraNo = std::max(SonSiraNo, s.siraNo);
        }
    }
    mtOrigin->clear();
    // The origin is listed only for an invoice that affects the accounts and has origin numbers;
    // otherwise the list stays empty.
    if (!b.onMhsEtkilemesin && !b.originIdler.isEmpty())
        mtOrigin->appendRow(QVariantMap{{QStringLiteral("TabloAdi"), b.originTablo}, {QStringLiteral("Id"), b.originIdler}});
    // Comes after the filling because the mode change sets which controls are open. The two boxes
    // below are enabled afterwards, so that columns can be shown or hidden while viewing.
    durumaGec(QStringLiteral("Gozat"));
    dbg_originTV->setEditable(false);
    for (QWidget* w : std::initializer_list<QWidget*>{chbIhracat, chb_iskontoalanlari})
        w->setEnabled(true);
}

// Looks for an approved request when the user lacks the right to change or delete the invoice on
// view. Someone with both rights needs none, so the query is skipped. The result stays in
// `m_istek`: 1 opens changing, 2 opens deleting.
void TFrmSerbestFatura::istekKontrol()
{
    m_istek = 0;
    if (glbDurum != Gozat)
        return;
    const QString kullanici = Dm->glbKullaniciAdi;
    // Asks the base class by name to get the user's own rights. The overrides below also count a
    // request, which is what is being determined here.
    const bool degistir = TFBaseHareket::DegistirYetki(kullanici, Tag), sil = TFBaseHareket::SilYetki(kullanici, Tag);
    if (degistir && sil)
        return;
    // Requests are filed under the document's name. Types other than these four, such as despatch
    // notes, have no name here and therefore no request.
    QString istek;
    if (Tip == QLatin1String("SF"))
        istek = QStringLiteral("Satış Faturası");
    else if (Tip == QLatin1String("SI"))
        istek = QStringLiteral("Satış İade Faturası");
    else if (Tip == QLatin1String("AF"))
        istek = QStringLiteral("Alış Faturası");
    else if (Tip == QLatin1String("AI"))
        istek = QStringLiteral("Alış İade Faturası");
    if (istek.isEmpty() || EdtSistemNo->text().trimmed().isEmpty())
        return;
    try {
        // If the answer or the number cannot be converted, `m_istek` keeps the 0 set above and
        // both buttons stay as the rights left them.
        m_istek = Dm->IstekKontrol(kullanici, istek, EdtSistemNo->text().trimmed());
    } catch (const ConvertError&) {
        return;
    }
    // an approved request opens the one button it was made for, and the click behind it
    if (m_istek == 1 && !degistir)
        BtnDegistir->setEnabled(true);
    else if (m_istek == 2 && !sil)
        BtnSil->setEnabled(true);
}

// Adds the approved request to the normal right, so the click passes the same check that enabled
// the button. The request counts only for the invoice it was found for, because `KayitOku` resets
// `m_istek` before each reading.
bool TFrmSerbestFatura::DegistirYetki(const QString& kullanici, int formNo)
{
    return TFBaseHareket::DegistirYetki(kullanici, formNo) || m_istek == 1;
}

// The counterpart for deleting, opened by request 2; a request to change does not allow deletion,
// nor the reverse.
bool TFrmSerbestFatura::SilYetki(const QString& kullanici, int formNo)
{
    return TFBaseHareket::SilYetki(kullanici, formNo) || m_istek == 2;
}

} // namespace talvo
