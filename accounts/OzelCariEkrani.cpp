/*
 * Runs the account hub: the user names an account, and its statement, running balance and side
 * panels are loaded for the chosen filters. The constructor builds the widgets and binds the grids
 * to tables the form owns; FormShow then restores the saved dates and loads a preset account.
 * Typing, searching and navigating all end in EdtCariNoExit, which goes on to BtnRefreshClick.
 * That method reads the controls into one filter, checks it, fills the statement and then the
 * visible panel and the average due dates. The closing balance is the sum of the Fark column.
 */
#include "accounts/OzelCariEkrani.h"

#include "accounts/CariBakiyeAylik.h"
#include "accounts/OzelCariPanelService.h"
#include "core/Arabul.h"
#include "core/Bicimler.h"
#include "core/Dm.h"
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "platform/Settings.h"
#include "shell/FormKapisi.h"
#include "shell/GridYazdir.h"
#include "shell/MenuService.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <cmath>

namespace talvo {

namespace {

// The same name serves as the ini section for the date filter and as the key given to
// izgaraDuzeni, so changing it loses the dates users have stored.
const QString kBolum = QStringLiteral("OzelCariEkrani");
const QString kAramaAdi = QStringLiteral("FOzelCariEkrani.EdtCariNo");

QString tutar(double v)
{
    return fmt::formatFloat(bicim::kIkiHane, v);
}

// A drop-down whose closing (the user picked, even the same item) runs `kapandi`.
template <class Liste>
class KapanisBildiren : public Liste {
public:
    using Liste::Liste;
    // May stay empty; hidePopup tests it before the call.
    std::function<void()> kapandi;
    void hidePopup() override
    {
        // also called when the form hides: only a closing list counts
        const bool acikti = this->view() && this->view()->window()->isVisible();
        // The visibility has to be read before this call, since the call itself hides the list.
        Liste::hidePopup();
        if (acikti && kapandi)
            guarded(kapandi);
    }
};
using SabitListe = KapanisBildiren<QComboBox>;
using FiltreListesi = KapanisBildiren<CheckCombo>;

QLineEdit* saltOkunur(const QString& ad, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(ad);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    return e;
}

} // namespace

// Each user name gets a file of its own. The name becomes part of a path, so it goes through
// safeFileName first.
QString TFOzelCariEkrani::raporIniYolu()
{
    return Paths::dataFolder() + QStringLiteral("Rapor") + Paths::safeFileName(Dm->glbKullaniciAdi) + QStringLiteral(".ini");
}

// The three tables are created before the body runs, because kurPaneller and kurIzgara hand raw
// pointers to them to the grids. The form keeps the ownership.
TFOzelCariEkrani::TFOzelCariEkrani(QWidget* parent)
    : TFBaseForm(parent), m_anaSorgu(std::make_unique<MemTable>()), m_fatura(std::make_unique<MemTable>()),
      m_siparis(std::make_unique<MemTable>())
{
    setObjectName(QStringLiteral("FOzelCariEkrani"));
    setWindowTitle(QStringLiteral("OZEL CARI EKRANI"));
    Tag = 184100;
    resize(1100, 700);
    OzelCariService::ekstreAlanlari(*m_anaSorgu);

    auto* ana = new QVBoxLayout(cxGroupBox1);
    auto* ust = new QHBoxLayout;
    ana->addLayout(ust);
    auto* solUst = new QVBoxLayout;
    ust->addLayout(solUst, 1);
    kurFiltreler(solUst);
    kurPaneller(ust);
    kurIzgara(ana);
    // Has to come after kurIzgara, which creates dbgDBTV.
    izgaraDuzeni(dbgDBTV, kBolum);
}

// The entry is cleared only while it still names this form: FormClose may have cleared it already,
// and a newer hub must not lose its own entry.
TFOzelCariEkrani::~TFOzelCariEkrani()
{
    if (Screens::instance(QStringLiteral("TFOzelCariEkrani")) == this)
        Screens::setInstance(QStringLiteral("TFOzelCariEkrani"), nullptr);
}

// Builds the left side from top to bottom and connects the signals at the end, so filling the
// lists and setting the first states runs no handler.
void TFOzelCariEkrani::kurFiltreler(QVBoxLayout* ana)
{
    // account row
    auto* hesap = new QHBoxLayout;
    auto* lbl = new QLabel(QStringLiteral("CariNo"), cxGroupBox1);
    EdtCariNo = new QLineEdit(cxGroupBox1);
    EdtCariNo->setObjectName(QStringLiteral("EdtCariNo"));
    EdtCariNoButton = new QToolButton(cxGroupBox1);
    EdtCariNoButton->setObjectName(QStringLiteral("EdtCariNoButton"));
    EdtCariNoButton->setText(QStringLiteral("..."));
    EdtCariUnvan = new QLabel(QStringLiteral("CariUnvan"), cxGroupBox1);
    EdtCariUnvan->setObjectName(QStringLiteral("EdtCariUnvan"));
    EdtCariUnvan->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    hesap->addWidget(lbl);
    hesap->addWidget(EdtCariNo);
    hesap->addWidget(EdtCariNoButton);
    hesap->addWidget(EdtCariUnvan, 1);
    ana->addLayout(hesap);

    // navigation and commands
    auto* dugmeler = new QHBoxLayout;
    const auto dugme = [&](const char* ad, const QString& metin) {
        auto* b = new QPushButton(metin, cxGroupBox1);
        b->setObjectName(QString::fromLatin1(ad));
        dugmeler->addWidget(b);
        return b;
    };
    QPushButton* first = dugme("BtnFirst", QStringLiteral("|<"));
    QPushButton* back = dugme("BtnBack", QStringLiteral("<"));
    QPushButton* next = dugme("BtnNext", QStringLiteral(">"));
    QPushButton* last = dugme("BtnLast", QStringLiteral(">|"));
    QPushButton* kart = dugme("BtnCariKart", QStringLiteral("CARİ KART"));
    QPushButton* ozet = dugme("BtnOzet", QStringLiteral("ÖZET"));
    QPushButton* yazdir = dugme("BtnYazdir", QStringLiteral("YAZDIR"));
    QPushButton* yeni = dugme("BtnYeni", QStringLiteral("YENİ"));
    QPushButton* yenile = dugme("BtnRefresh", QStringLiteral("YENİLE"));
    QPushButton* cikis = dugme("btnBtnCikis", QStringLiteral("ÇIKIŞ"));
    ana->addLayout(dugmeler);

    // filters
    auto* grup = new QGroupBox(QStringLiteral("FİLTRELER"), cxGroupBox1);
    grup->setObjectName(QStringLiteral("grpFiltreler"));
    auto* form = new QFormLayout(grup);
    // The local pointer keeps the derived type, through which kapandi is set further down.
    auto* drm = new SabitListe(grup);
    CbDrm = drm;
    CbDrm->setObjectName(QStringLiteral("CbDrm"));
    CbDrm->addItems({QStringLiteral("F"), QStringLiteral("R")});
    auto* cari = new SabitListe(grup);
    CbCari = cari;
    CbCari->setObjectName(QStringLiteral("CbCari"));
    // filtre() passes the position as cariBoyut: Cari is 0, Karsiliksiz 1 and Teminat 2.
    // Reordering the items changes what is queried.
    CbCari->addItems({QStringLiteral("Cari"), QStringLiteral("Karsiliksiz"), QStringLiteral("Teminat")});
    auto* filtrePB = new FiltreListesi(grup);
    CbFiltrePB = filtrePB;
    CbFiltrePB->setObjectName(QStringLiteral("CbFiltrePB"));
    for (const char* p : {"Hepsi", "TL", "USD", "EUR", "GBP"})
        CbFiltrePB->addEntry(QString::fromLatin1(p), QString::fromLatin1(p));
    auto* dokum = new SabitListe(grup);
    CbDokumPB = dokum;
    CbDokumPB->setObjectName(QStringLiteral("CbDokumPB"));
    // The monthly chart receives the position in this list (TL 0, USD 1, EUR 2, GBP 3), so a new
    // currency belongs at the end.
    CbDokumPB->addItems({QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP")});
    CbTarih = new QCheckBox(QStringLiteral("Tarih"), grup);
    CbTarih->setObjectName(QStringLiteral("CbTarih"));
    EdtTarih1 = new QLineEdit(grup);
    EdtTarih1->setObjectName(QStringLiteral("EdtTarih1"));
    EdtTarih2 = new QLineEdit(grup);
    EdtTarih2->setObjectName(QStringLiteral("EdtTarih2"));
    for (QLineEdit* e : {EdtTarih1, EdtTarih2}) {
        // With this mask an empty field returns its two dots from text(), not an empty string, and
        // filtre() passes that on unchanged.
        e->setInputMask(QStringLiteral("99.99.9999;_"));
        e->setEnabled(false);
    }
    cbMusteriSatici = new QComboBox(grup);
    cbMusteriSatici->setObjectName(QStringLiteral("cbMusteriSatici"));
    cbMusteriSatici->addItems({QStringLiteral("Seciniz"), QStringLiteral("M"), QStringLiteral("S")});
    form->addRow(QStringLiteral("Drm"), CbDrm);
    form->addRow(QStringLiteral("Cari Boyut"), CbCari);
    form->addRow(QStringLiteral("Filtre PB"), CbFiltrePB);
    form->addRow(QStringLiteral("Dokum PB"), CbDokumPB);
    auto* tarihler = new QHBoxLayout;
    tarihler->addWidget(EdtTarih1);
    tarihler->addWidget(EdtTarih2);
    form->addRow(CbTarih, tarihler);
    form->addRow(QStringLiteral("Müşteri/Satıcı"), cbMusteriSatici);
    ana->addWidget(grup);
    ana->addStretch(1);

    connectGuarded(EdtCariNo, &QLineEdit::editingFinished, this, [this] { EdtCariNoExit(); });
    connectGuarded(EdtCariNoButton, &QToolButton::clicked, this, [this] { EdtCariNoPropertiesButtonClick(); });
    connectGuarded(first, &QPushButton::clicked, this, [this] { BtnFirstClick(); });
    connectGuarded(back, &QPushButton::clicked, this, [this] { BtnBackClick(); });
    connectGuarded(next, &QPushButton::clicked, this, [this] { BtnNextClick(); });
    connectGuarded(last, &QPushButton::clicked, this, [this] { BtnLastClick(); });
    connectGuarded(yenile, &QPushButton::clicked, this, [this] { BtnRefreshClick(); });
    connectGuarded(cikis, &QPushButton::clicked, this, [this] { btnBtnCikisClick(); });
    connectGuarded(kart, &QPushButton::clicked, this, [this] { BtnCariKartClick(); });
    connectGuarded(ozet, &QPushButton::clicked, this, [this] { btnBtnOzetClick(); });
    pmYeni = yeniMenusu();
    connectGuarded(yeni, &QPushButton::clicked, this, [this] { pmYeni->popup(QCursor::pos()); });
    auto* yazdirMenu = new QMenu(this);
    yazdirMenu->setObjectName(QStringLiteral("pmYazdir"));
    const auto madde = [this, yazdirMenu](const char* ad, const QString& metin, std::function<void()> is) {
        QAction* a = yazdirMenu->addAction(metin);
        a->setObjectName(QString::fromLatin1(ad));
        connectGuarded(a, &QAction::triggered, this, std::move(is));
    };
    madde("Ekstre1Bicim1", QStringLiteral("Ekstre 1.Biçim"),
          [this] { ekstreAc(QStringLiteral("TFCariEkstre"), QStringLiteral("Ekstre 1.Biçim"), QStringLiteral("1")); });
    madde("Ekstre2Bicim1", QStringLiteral("Ekstre 2.Biçim"),
          [this] { ekstreAc(QStringLiteral("TFCariEkstre"), QStringLiteral("Ekstre 2.Biçim"), QStringLiteral("2")); });
    madde("EkstreDetay1", QStringLiteral("Ekstre(Detay)"),
          [this] { ekstreAc(QStringLiteral("TFCariHareketDetay"), QStringLiteral("Ekstre(Detay)"), QString()); });
    madde("AylikBakiye1", QStringLiteral("Aylık Bakiye"), [this] { AylikBakiye1Click(); });
    madde("ExceleGonder1", QStringLiteral("Excele Gönder"), [this] { ExceleGonder1Click(); });
    madde("GridYazdir1", QStringLiteral("Grid Yazdır"), [this] { GridYazdir1Click(); });
    madde("SatAlRaporlarAylk1", QStringLiteral("Satış/Alış Raporları Aylık"), [this] { SatAlRaporlarAylk1Click(); });
    connectGuarded(yazdir, &QPushButton::clicked, this, [yazdirMenu] { yazdirMenu->popup(QCursor::pos()); });

    // The four lists share one handler, so closing any of them reloads the statement.
    // cbMusteriSatici is left out because filtre() does not read it. Ticking entries in CbFiltrePB
    // only runs the Hepsi handling below; the reload waits until that list closes.
    drm->kapandi = cari->kapandi = dokum->kapandi = filtrePB->kapandi = [this] { BtnRefreshClick(); };
    connectGuarded(CbFiltrePB, &CheckCombo::checksChanged, this, [this] { CbFiltrePBPropertiesChange(); });
    // toggled also follows a state restored from the file, so the edits never disagree with the box
    connectGuarded(CbTarih, &QCheckBox::toggled, this, [this] { CbTarihClick(); });
}

// Builds the five tabs on the right. The page names given here, tbRisk, tbLimit, tbFatura and
// tbSiparis, are what RiskDurumlari compares to decide what to load, so a page renamed only here
// would no longer be filled.
void TFOzelCariEkrani::kurPaneller(QHBoxLayout* ust)
{
    cxPageControl1 = new QTabWidget(cxGroupBox1);
    cxPageControl1->setObjectName(QStringLiteral("cxPageControl1"));
    const QStringList etiketler{QStringLiteral("Cari Bakiye"), QStringLiteral("Karşılıksız Bakiye"),
                                QStringLiteral("Vadesi Gelmemiş Çek"), QStringLiteral("Açık Sipariş Tutarı"),
                                QStringLiteral("TOPLAM")};
    const auto sayfa = [&](const char* ad) {
        auto* w = new QWidget(cxPageControl1);
        w->setObjectName(QString::fromLatin1(ad));
        return w;
    };
    // Risk
    QWidget* risk = sayfa("tbRisk");
    auto* rf = new QFormLayout(risk);
    // The order has to match etiketler and the arrays in RiskDurumlari: 0 is the account balance,
    // 1 the unpaid balance, 2 cheques not yet due, 3 open orders and 4 the total. The limit fields
    // and bars below follow the same order.
    QLineEdit** riskler[] = {&EdtCariBakiye, &EdtKarsiliksizBakiye, &EdtVadesiGelmemisCek, &EdtSiparisTutari, &EdtToplam};
    const char* riskAdlari[] = {"EdtCariBakiye", "EdtKarsiliksizBakiye", "EdtVadesiGelmemisCek", "EdtSiparisTutari",
                                "EdtToplam"};
    for (int i = 0; i < 5; ++i) {
        *riskler[i] = saltOkunur(QString::fromLatin1(riskAdlari[i]), risk);
        rf->addRow(etiketler[i], *riskler[i]);
    }
    // Limit
    QWidget* limit = sayfa("tbLimit");
    auto* lf = new QFormLayout(limit);
    QLineEdit** limitler[] = {&EdtLimitCariBakiye, &EdtLimitKarsiliksizBakiye, &EdtLimitVadesiGelmemisCek,
                              &EdtLimitSiparisTutari, &EdtLimitToplam};
    const char* limitAdlari[] = {"EdtLimitCariBakiye", "EdtLimitKarsiliksizBakiye", "EdtLimitVadesiGelmemisCek",
                                 "EdtLimitSiparisTutari", "EdtLimitToplam"};
    QProgressBar** barlar[] = {&pgCariBakiye, &pgKarsiliksizBakiye, &pgVadesiGelmemisCek, &pgAcikSiparisTutari, &pgToplam};
    const char* barAdlari[] = {"pgCariBakiye", "pgKarsiliksizBakiye", "pgVadesiGelmemisCek", "pgAcikSiparisTutari",
                               "pgToplam"};
    for (int i = 0; i < 5; ++i) {
        *limitler[i] = saltOkunur(QString::fromLatin1(limitAdlari[i]), limit);
        *barlar[i] = new QProgressBar(limit);
        (*barlar[i])->setObjectName(QString::fromLatin1(barAdlari[i]));
        (*barlar[i])->setRange(0, 100);
        (*barlar[i])->setValue(0);
        auto* satir = new QHBoxLayout;
        satir->addWidget(*limitler[i]);
        satir->addWidget(*barlar[i]);
        lf->addRow(etiketler[i], satir);
    }
    // Fatura, Siparis
    const auto liste = [&](QWidget* w, const char* ad, MemTable* t) {
        auto* l = new QVBoxLayout(w);
        auto* g = new GridView(w, QString::fromLatin1(ad));
        // The grid's name is put before each column name, so the two lists share this code and
        // still have distinct columns: dbgFatura gives dbgFaturaTutar, dbgSiparis gives
        // dbgSiparisTutar.
        const QString on = QString::fromLatin1(ad);
        g->addColumn(on + QStringLiteral("Tip"), QStringLiteral("Tip"), QStringLiteral("Tip"), 50);
        g->addColumn(on + QStringLiteral("Tarih"), QStringLiteral("Tarih"), QStringLiteral("Tarih"), 80);
        g->addColumn(on + QStringLiteral("HareketNo"), QStringLiteral("HareketNo"), QStringLiteral("HNo"), 60);
        g->addColumn(on + QStringLiteral("ParaBirimi"), QStringLiteral("ParaBirimi"), QStringLiteral("PB"), 40);
        GridColumn* c = g->addColumn(on + QStringLiteral("Tutar"), QStringLiteral("Tutar"), QStringLiteral("Tutar"), 90);
        c->setDisplayFormat(bicim::kIkiHane);
        c->setFooterSum(true);
        g->setTable(t);
        l->addWidget(g);
        return g;
    };
    QWidget* fatura = sayfa("tbFatura");
    dbgFatura = liste(fatura, "dbgFatura", m_fatura.get());
    connectGuarded(dbgFatura, &GridView::rowDoubleClicked, this, [this](int row) { dbgFaturaTVCellDblClick(row); });
    QWidget* ortVade = sayfa("tbOrtVade");
    auto* of = new QFormLayout(ortVade);
    for (auto [lbl, ad, baslik] : {std::tuple{&lbOrtVadeBorc, "lbOrtVadeBorc", "Borc"},
                                   std::tuple{&lbOrtVadeAlacak, "lbOrtVadeAlacak", "Alacak"},
                                   std::tuple{&lbOrtVadeGun, "lbOrtVadeGun", "Fark / Gün"}}) {
        *lbl = new QLabel(ortVade);
        (*lbl)->setObjectName(QString::fromLatin1(ad));
        of->addRow(QString::fromUtf8(baslik), *lbl);
    }
    QWidget* siparis = sayfa("tbSiparis");
    dbgSiparis = liste(siparis, "dbgSiparis", m_siparis.get());
    connectGuarded(dbgSiparis, &GridView::rowDoubleClicked, this, [this](int row) { dbgSiparisTvCellDblClick(row); });
    cxPageControl1->addTab(risk, QStringLiteral("Risk"));
    cxPageControl1->addTab(limit, QStringLiteral("Limit"));
    cxPageControl1->addTab(fatura, QStringLiteral("Fatura"));
    cxPageControl1->addTab(ortVade, QStringLiteral("Ort. Vade"));
    cxPageControl1->addTab(siparis, QStringLiteral("Siparis"));
    // Chosen before currentChanged is connected, so building the tabs loads nothing. It also makes
    // the invoice list the panel that the first refresh fills.
    cxPageControl1->setCurrentWidget(fatura);
    ust->addWidget(cxPageControl1, 1);
    connectGuarded(cxPageControl1, &QTabWidget::currentChanged, this, [this] { cxPageControl1Click(); });
}

void TFOzelCariEkrani::kurIzgara(QVBoxLayout* ana)
{
    dbgDBTV = new GridView(cxGroupBox1, QStringLiteral("dbgDBTV"));
    // alan is the field in the statement table and, after the prefix dbgDBTV, also the column's
    // name. A null bicim leaves the column's own format, and gizli hides a column whose field is
    // still needed, such as Fark.
    struct Kolon { const char* alan; const char* baslik; int genislik; bool gizli; const char* bicim; };
    static const Kolon kolonlar[] = {
        {"RecId", "RecId", 40, false, nullptr},       {"Tarih", "Tarih", 80, false, nullptr},
        {"Saat", "Saat", 60, false, nullptr},         {"Drm", "Drm", 35, false, nullptr},
        {"Aciklama", "Aciklama", 220, false, nullptr}, {"Kur", "Kur", 70, false, "###,##0.0000"},
        {"Vade", "Vade", 80, false, nullptr},         {"PB", "PB", 40, false, nullptr},
        {"Borc", "Borc", 90, false, "###,##0.00"},    {"Alacak", "Alacak", 90, false, "###,##0.00"},
        {"DBorc", "DBorc", 90, false, "###,##0.00"},  {"DAlacak", "DAlacak", 90, false, "###,##0.00"},
        {"Fark", "Fark", 90, true, "###,##0.00"},     {"Bakiye", "Bakiye", 100, false, "###,##0.00"},
        {"OriginTablo", "OriginTablo", 80, true, nullptr}, {"OriginId", "OriginId", 80, true, nullptr},
        {"Kur1", "Kur1", 70, true, "###,##0.0000"},   {"Kur2", "Kur2", 70, true, "###,##0.0000"},
        {"OriginTip", "OriginTip", 80, true, nullptr},
    };
    for (const Kolon& k : kolonlar) {
        GridColumn* c = dbgDBTV->addColumn(QStringLiteral("dbgDBTV") + QString::fromLatin1(k.alan),
                                           QString::fromLatin1(k.alan), QString::fromLatin1(k.baslik), k.genislik);
        c->setVisible(!k.gizli);
        if (k.bicim)
            c->setDisplayFormat(QString::fromLatin1(k.bicim));
        c->setReadOnly(true);
    }
    // These settings look the columns up by field, so they have to follow the loop that adds them.
    dbgDBTV->columnByField(QStringLiteral("Saat"))->setDisplayFormat(QStringLiteral("hh:nn:ss"));
    dbgDBTV->columnByField(QStringLiteral("DBorc"))->setFooterSum(true);
    dbgDBTV->columnByField(QStringLiteral("DAlacak"))->setFooterSum(true);
    // under Bakiye the footer adds up Fark: the closing balance
    GridColumn* bakiye = dbgDBTV->columnByField(QStringLiteral("Bakiye"));
    bakiye->setFooterField(QStringLiteral("Fark"));
    bakiye->setFooterSum(true);
    dbgDBTV->setTable(m_anaSorgu.get());
    ana->addWidget(dbgDBTV, 2);
    // the grid's menu: printing works; opening and deleting a row's document come later
    pmGrid = new QMenu(this);
    pmGrid->setObjectName(QStringLiteral("pmGrid"));
    Sat1 = pmGrid->addAction(QStringLiteral("Hareket"));
    Sat1->setObjectName(QStringLiteral("Sat1"));
    QAction* yazdir = pmGrid->addAction(QStringLiteral("Grid Yazdır"));
    yazdir->setObjectName(QStringLiteral("GridYazdir2"));
    Sil1 = pmGrid->addAction(QStringLiteral("Sil"));
    Sil1->setObjectName(QStringLiteral("Sil1"));
    connectGuarded(Sat1, &QAction::triggered, this, [this] { Sat1Click(); });
    connectGuarded(dbgDBTV, &GridView::rowDoubleClicked, this, [this](int row) { dbgDBTVCellDblClick(row); });
    connectGuarded(yazdir, &QAction::triggered, this, [this] { GridYazdir1Click(); });
    connectGuarded(Sil1, &QAction::triggered, this, [this] { Sil1Click(); }, QStringLiteral("Kayıt Tamamlanamadı!"));
    // Without the custom policy the view would not emit customContextMenuRequested. The point
    // arrives in viewport coordinates, which is why the viewport and not the view maps it to the
    // screen.
    dbgDBTV->view()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(dbgDBTV->view(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { pmGrid->popup(dbgDBTV->view()->viewport()->mapToGlobal(p)); });
    // The running balance depends on the row order, so a new sorting needs a new calculation.
    // AutoEdit holds this back while an account picked in the search is being loaded, since that
    // load supplies the balances itself.
    connectGuarded(dbgDBTV->view()->header(), &QHeaderView::sortIndicatorChanged, this, [this] {
        if (!AutoEdit)
            KumBakiyeTazele();
    });
}

// ---- lifecycle --------------------------------------------------------------------------

void TFOzelCariEkrani::FormShow()
{
    TFBaseForm::FormShow();
    Screens::setInstance(QStringLiteral("TFOzelCariEkrani"), this);
    // The stored dates are restored before the account is loaded, so the first statement of a
    // preset account is already limited by them.
    const IniFile ini(raporIniYolu());
    EdtTarih1->setText(ini.readString(kBolum, QStringLiteral("EdtTarih1")));
    EdtTarih2->setText(ini.readString(kBolum, QStringLiteral("EdtTarih2")));
    CbTarih->setChecked(ini.readString(kBolum, QStringLiteral("CbTarih"), QStringLiteral("0")).trimmed() == QLatin1String("1"));
    // toggled is emitted only when the state changes, so a stored 0 on an unticked box would run
    // no handler. The direct call sets the date fields in both cases.
    CbTarihClick();
    // A preset account is loaded at once. Without one the statement stays empty and the cursor
    // waits in the number field.
    if (!DefaultCariNo.isEmpty()) {
        EdtCariNo->setText(DefaultCariNo);
        dbgDBTV->setFocus();
        EdtCariNoExit();
    } else {
        EdtCariNo->setFocus();
    }
    izgaraDuzenleriniOku();
    Sil1->setVisible(Dm->IsAdmin(Dm->glbKullaniciAdi));
}

void TFOzelCariEkrani::FormClose()
{
    TFBaseForm::FormClose();
    // The dates are stored even when the box is not ticked, so they are there again when the user
    // next ticks it.
    IniFile ini(raporIniYolu());
    ini.writeString(kBolum, QStringLiteral("CbTarih"), CbTarih->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    ini.writeString(kBolum, QStringLiteral("EdtTarih1"), EdtTarih1->text());
    ini.writeString(kBolum, QStringLiteral("EdtTarih2"), EdtTarih2->text());
    if (Screens::instance(QStringLiteral("TFOzelCariEkrani")) == this)
        Screens::setInstance(QStringLiteral("TFOzelCariEkrani"), nullptr);
}

void TFOzelCariEkrani::btnBtnCikisClick()
{
    close();
}

// ---- account --------------------------------------------------------------------------

OzelCariService::Filtre TFOzelCariEkrani::filtre() const
{
    // This is a plain snapshot of the controls without any checks. Callers test the dates with
    // tarihHatasi and handle an empty cariNo or dokumPB themselves.
    OzelCariService::Filtre f;
    f.cariNo = EdtCariNo->text().trimmed();
    f.drm = CbDrm->currentText();
    // With nothing selected the index is -1; qMax turns it into 0, the Cari entry.
    f.cariBoyut = qMax(0, CbCari->currentIndex());
    // Hepsi is a shortcut in the list and not a currency. With all five entries ticked the filter
    // holds TL, USD, EUR and GBP.
    for (const QString& k : CbFiltrePB->checkedCodes())
        if (k != QLatin1String("Hepsi"))
            f.paraBirimleri << k;
    f.dokumPB = OzelCariService::gecerliPB(CbDokumPB->currentText());
    f.tarihli = CbTarih->isChecked();
    f.tarih1 = EdtTarih1->text();
    f.tarih2 = EdtTarih2->text();
    return f;
}

// Takes over the number in the field; an empty one changes nothing. State 1 brings the title and
// the account's default currency, and both are set before the refresh so that the statement is
// loaded in that currency. Any other state only clears the title, and BtnRefreshClick deals with
// the rest.
void TFOzelCariEkrani::EdtCariNoExit()
{
    const QString no = EdtCariNo->text().trimmed();
    if (no.isEmpty())
        return;
    if (OzelCariService(*Dm).cariDurumu(no) == 1) {
        EdtCariUnvan->setText(Dm->GetCariUnvanList(no));
        const QString pb = Dm->GetCariDefaultPBList(no).trimmed();
        // An account without a default currency keeps the display currency already chosen.
        if (!pb.isEmpty())
            CbDokumPB->setCurrentIndex(CbDokumPB->findText(OzelCariService::gecerliPB(pb)));
    } else {
        EdtCariUnvan->clear();
    }
    BtnRefreshClick();
}

void TFOzelCariEkrani::EdtCariNoPropertiesButtonClick()
{
    const QString ms = cbMusteriSatici->currentText();
    const OzelCariService::Filtre f = filtre();
    // The search query is built from the whole filter, dates included, so an unusable date has to
    // stop it here.
    if (const QString hata = OzelCariService::tarihHatasi(f); !hata.isEmpty()) {
        Dialogs::showMessage(hata);
        return;
    }
    const QString sql = OzelCariService(*Dm).aramaSql(f, ms);
    // When the search brings back no choice, the account and its statement stay as they are.
    if (!arabulKayitli(*Dm, kAramaAdi, sql, QStringLiteral("KartNo"),
                       QStringLiteral("60,120,120,120,120,120,50,50,50"), EdtCariNo->text()))
        return;
    // Set before the number changes and held through the reload, so the grid's sort handler does
    // not recalculate balances in the meantime. BtnRefreshClick also resets it on the paths that
    // load or clear the statement.
    AutoEdit = true;
    EdtCariNo->setText(Dm->gvListeleReturn1);
    dbgDBTV->setFocus();
    // the same number picked again reloads too
    EdtCariNoExit();
    AutoEdit = false;
}

// Treats a number from the navigation list like a typed one. setText does not emit
// editingFinished, so EdtCariNoExit has to be called here.
void TFOzelCariEkrani::git(const QString& cariNo)
{
    EdtCariNo->setText(cariNo);
    EdtCariNoExit();
}

// The list is fetched anew at each press and narrowed by cbMusteriSatici. An empty list leaves the
// current account in place.
void TFOzelCariEkrani::BtnFirstClick()
{
    const QStringList l = OzelCariService(*Dm).gezinmeListesi(cbMusteriSatici->currentText());
    if (!l.isEmpty())
        git(l.first());
}

void TFOzelCariEkrani::BtnLastClick()
{
    const QStringList l = OzelCariService(*Dm).gezinmeListesi(cbMusteriSatici->currentText());
    if (!l.isEmpty())
        git(l.last());
}

void TFOzelCariEkrani::BtnBackClick()
{
    const QStringList l = OzelCariService(*Dm).gezinmeListesi(cbMusteriSatici->currentText());
    // An account that is not in the list, for instance one of the other M/S kind, gives -1 and the
    // button does nothing. On the first account qMax keeps index 0, so that account is loaded
    // again.
    const qsizetype i = l.indexOf(EdtCariNo->text().trimmed());
    if (i >= 0)
        git(l.at(qMax<qsizetype>(0, i - 1)));
}

void TFOzelCariEkrani::BtnNextClick()
{
    const QStringList l = OzelCariService(*Dm).gezinmeListesi(cbMusteriSatici->currentText());
    const qsizetype i = l.indexOf(EdtCariNo->text().trimmed());
    // The step stops at the end of the list: with five accounts, index 2 goes to 3, while index 4
    // stays at min(4, 5) = 4 and reloads the last account.
    if (i >= 0)
        git(l.at(qMin<qsizetype>(l.size() - 1, i + 1)));
}

void TFOzelCariEkrani::CbFiltrePBPropertiesChange()
{
    // Only a ticked Hepsi has an effect: it ticks the four currencies, and unticking it leaves
    // them as they are. The flag makes nested calls return at once, should setChecked raise
    // checksChanged again.
    if (m_hepsiIsleniyor || !CbFiltrePB->isChecked(QStringLiteral("Hepsi")))
        return;
    m_hepsiIsleniyor = true;
    for (const char* p : {"TL", "USD", "EUR", "GBP"})
        CbFiltrePB->setChecked(QString::fromLatin1(p), true);
    m_hepsiIsleniyor = false;
}

void TFOzelCariEkrani::CbTarihClick()
{
    EdtTarih1->setEnabled(CbTarih->isChecked());
    EdtTarih2->setEnabled(CbTarih->isChecked());
}

// ---- statement ----------------------------------------------------------------------------

void TFOzelCariEkrani::ekstreyiBosalt()
{
    // Used when the account may not be shown, so that no rows or due dates of the previous account
    // remain under the new number.
    RecNo = 0;
    Bakiye = 0;
    m_anaSorgu->clear();
    m_fatura->clear();
    m_siparis->clear();
    lbOrtVadeBorc->clear();
    lbOrtVadeAlacak->clear();
    lbOrtVadeGun->clear();
}

// Loads the statement and then the panels. The number and the dates are checked before the
// database is asked, so a mistyped date leaves the statement on screen untouched; an account that
// fails the access check empties it.
void TFOzelCariEkrani::BtnRefreshClick()
{
    const OzelCariService::Filtre f = filtre();
    if (f.cariNo.isEmpty()) {
        Dialogs::showMessage(QStringLiteral("CariNo Boş Olamaz!"));
        EdtCariNo->setFocus();
        return;
    }
    const QString tarihHatasi = OzelCariService::tarihHatasi(f);
    // The cursor goes to the date that needs correcting: if the first one can be read it is put in
    // the second field, otherwise in the first.
    if (!tarihHatasi.isEmpty()) {
        Dialogs::showMessage(tarihHatasi);
        (OzelCariService::tarihOku(f.tarih1).isValid() ? EdtTarih2 : EdtTarih1)->setFocus();
        return;
    }
    OzelCariService servis(*Dm);
    // Asked again although EdtCariNoExit has done so, because the refresh button, the filter lists
    // and the delete command come here directly.
    const int durum = servis.cariDurumu(f.cariNo);
    if (durum != 1) {
        EdtCariUnvan->clear();
        ekstreyiBosalt();
        AutoEdit = false;
        // State 2 means the user may not see the account and is told so. Other states empty the
        // screen without a message.
        if (durum == 2)
            Dialogs::showMessage(QStringLiteral("(%1) carisini görme yetkiniz yok.").arg(f.cariNo));
        return;
    }
    // no display currency: no column to show, the statement stays as it was
    if (f.dokumPB.isEmpty()) {
        AutoEdit = false;
        return;
    }
    RecNo = 0;
    Bakiye = 0;
    m_anaSorgu->clear();
    // ekstre fills the table and returns the closing balance. RiskDurumlari takes that as its
    // first figure, so the panels can only follow the statement.
    Bakiye = servis.ekstre(f, *m_anaSorgu);
    RecNo = m_anaSorgu->rowCount();
    RiskDurumlari(Bakiye);
    OrtVade();
    AutoEdit = false;
}

void TFOzelCariEkrani::KumBakiyeTazele()
{
    OzelCariService::kumulatifBakiye(*m_anaSorgu);
}

// Adds up Fark, as the footer under Bakiye does. Unlike the running balance, the sum does not
// depend on the sorting: 100, -30 and 50 give 120 in any order.
double TFOzelCariEkrani::footerBakiye() const
{
    return m_anaSorgu->sum(QStringLiteral("Fark"));
}

// ---- panels ----------------------------------------------------------------------------

void TFOzelCariEkrani::RiskDurumlari(double pBakiye)
{
    // Only the visible page is loaded, which spares the queries of the others; cxPageControl1Click
    // loads a page when the user turns to it. The average due date page is skipped because OrtVade
    // fills it at each refresh.
    QWidget* aktif = cxPageControl1->currentWidget();
    const QString ad = aktif ? aktif->objectName() : QString();
    if (ad == QLatin1String("tbFatura") || ad == QLatin1String("tbSiparis")) {
        listeYukle(ad == QLatin1String("tbFatura"));
        return;
    }
    if (ad != QLatin1String("tbRisk") && ad != QLatin1String("tbLimit"))
        return;
    // Risk and Limit show the same five figures, each in its own fields; Limit adds the bars.
    const bool limit = ad == QLatin1String("tbLimit");
    QLineEdit* edits[] = {limit ? EdtLimitCariBakiye : EdtCariBakiye, limit ? EdtLimitKarsiliksizBakiye : EdtKarsiliksizBakiye,
                          limit ? EdtLimitVadesiGelmemisCek : EdtVadesiGelmemisCek,
                          limit ? EdtLimitSiparisTutari : EdtSiparisTutari, limit ? EdtLimitToplam : EdtToplam};
    QProgressBar* bars[] = {pgCariBakiye, pgKarsiliksizBakiye, pgVadesiGelmemisCek, pgAcikSiparisTutari, pgToplam};
    // The fields and bars are reset before the first query, so an early return or an exception
    // cannot leave the previous account's figures standing.
    for (QLineEdit* e : edits)
        e->setText(tutar(0));
    if (limit)
        for (QProgressBar* b : bars)
            b->setValue(0);
    const OzelCariService::Filtre f = filtre();
    if (f.dokumPB.isEmpty())
        return;
    OzelCariPanelService p(*Dm);
    // An empty value means the figure is not known and is shown as a blank field, which keeps it
    // apart from a real amount of 0,00.
    std::optional<double> rakam[5];
    rakam[0] = pBakiye;
    rakam[1] = p.karBakiye(f);
    // a declined rate question leaves only that figure (and the total) empty
    try {
        rakam[2] = p.vadeCek(f, TDm::GetSqlDate());
    } catch (const Abort&) {
    }
    // This has its own try block, so declining the rate for the cheques still lets the orders be
    // worked out.
    try {
        rakam[3] = p.acikSiparis(f);
    } catch (const Abort&) {
    }
    // A total without one of its parts would look like a lower risk, so it stays blank unless both
    // are known. 1000 + 200 + 300 + 500 gives 2000.
    if (rakam[2] && rakam[3])
        rakam[4] = *rakam[0] + *rakam[1] + *rakam[2] + *rakam[3];
    for (int i = 0; i < 5; ++i)
        edits[i]->setText(rakam[i] ? tutar(*rakam[i]) : QString());
    // Limits are looked up only for numbers starting with M or S. For other accounts the Limit
    // page shows the figures with the bars at 0.
    if (!limit || !(f.cariNo.startsWith(QLatin1Char('M')) || f.cariNo.startsWith(QLatin1Char('S'))))
        return;
    // The columns are read by position, so their order has to stay that of rakam, from the balance
    // limit at 0 to the total limit at 4.
    SqlQuery q = Dm->DbBaglanti.query(QStringLiteral(
        "select bakiyelimiti, karsiliksizlimiti, ceklimiti, siparislimiti, toplamlimit from v_carihesaplar where kartno = :k"));
    q.bind(QStringLiteral("k"), f.cariNo).exec();
    if (!q.next())
        return;
    for (int i = 0; i < 5; ++i) {
        const double lim = q.value(i).toDouble();
        // The bar shows the used share of the limit in percent: 7500 of 10000 gives 75, 12000 is
        // cut from 120 to 100, and a negative figure gives 0. A limit of 0 or less, or an unknown
        // figure, leaves the bar at 0.
        if (lim > 0 && rakam[i])
            bars[i]->setValue(int(std::lround(qBound(0.0, *rakam[i] / lim * 100, 100.0))));
    }
}

void TFOzelCariEkrani::listeYukle(bool fatura)
{
    MemTable& t = fatura ? *m_fatura : *m_siparis;
    // Emptied first, so a failed query leaves an empty list and not the rows of the account shown
    // before.
    t.clear();
    const QString no = EdtCariNo->text().trimmed();
    try {
        OzelCariPanelService p(*Dm);
        if (fatura)
            p.faturaListesi(no, t);
        else
            p.siparisListesi(no, t);
    } catch (const Abort&) {
        // Passed on so that it also ends the refresh that called this method. An Error, in
        // contrast, is reported below and goes no further, so OrtVade still runs after a list that
        // could not be read.
        throw;
    } catch (const Error& e) {
        Dialogs::showError(fatura ? QStringLiteral("Fatura listesi okunamadı.") : QStringLiteral("Sipariş listesi okunamadı."), e);
    }
}

void TFOzelCariEkrani::OrtVade()
{
    lbOrtVadeBorc->clear();
    lbOrtVadeAlacak->clear();
    lbOrtVadeGun->clear();
    const OzelCariService::Filtre f = filtre();
    if (f.dokumPB.isEmpty() || f.cariNo.isEmpty())
        return;
    const auto s = OzelCariPanelService(*Dm).ortVade(f);
    // The three results are independent of each other; one that could not be worked out leaves its
    // label blank.
    if (s.borc)
        lbOrtVadeBorc->setText(fmt::dateToStr(*s.borc));
    if (s.alacak)
        lbOrtVadeAlacak->setText(fmt::dateToStr(*s.alacak));
    if (s.farkGun)
        lbOrtVadeGun->setText(QString::number(*s.farkGun));
}

void TFOzelCariEkrani::cxPageControl1Click()
{
    // CariUnvan is the label's initial text and means that no account has been loaded yet. An
    // empty label means that the last one was not accepted.
    if (EdtCariUnvan->text().isEmpty() || EdtCariUnvan->text() == QLatin1String("CariUnvan"))
        return;
    // With rows present the sum of Fark stands in for the balance, so turning a page does not
    // reload the statement.
    if (m_anaSorgu->rowCount() > 0) {
        RiskDurumlari(footerBakiye());
        return;
    }
    // An account without statement rows may still have invoices or orders, so those two lists are
    // loaded all the same. Each grid's parent is its tab page.
    QWidget* aktif = cxPageControl1->currentWidget();
    if (aktif == dbgFatura->parentWidget() || aktif == dbgSiparis->parentWidget())
        listeYukle(aktif == dbgFatura->parentWidget());
}

// ---- commands that open other screens -------------------------------------------------------

void TFOzelCariEkrani::sonraGelecek(const QString& baslik)
{
    Dialogs::showMessage(Screens::notAvailableText(baslik));
}

void TFOzelCariEkrani::ekstreAc(const QString& sinif, const QString& baslik, const QString& bicim)
{
    // A statement of this class that is already open is left alone. A class that is not registered
    // gets the notice before any right is asked for.
    if (Screens::instance(sinif))
        return;
    if (!Screens::has(sinif)) {
        sonraGelecek(baslik);
        return;
    }
    // the statements' own rights, as their menu entries ask them
    if (!kapiAcilir(sinif == QLatin1String("TFCariHareketDetay") ? 182300 : 182200))
        return;
    QPointer<QWidget> w = Screens::create(sinif, this);
    auto* d = qobject_cast<QDialog*>(w.data());
    // Only a dialog can be run modally, so any other widget is freed before it is entered in
    // Screens.
    if (!d) {
        delete w.data();
        return;
    }
    // the statement takes the hub's filters as its presets and runs at once
    QVariantMap onAyar{{QStringLiteral("Ekstre"), QStringLiteral("OzelCari")},
                             {QStringLiteral("Bicim"), bicim},
                             {QStringLiteral("oc"), true},
                             {QStringLiteral("CbTarih"), CbTarih->isChecked()},
                             {QStringLiteral("EdtTarih1"), EdtTarih1->text()},
                             {QStringLiteral("EdtTarih2"), EdtTarih2->text()},
                             {QStringLiteral("EdtCariNo"), EdtCariNo->text().trimmed()},
                             {QStringLiteral("CbDrm"), CbDrm->currentText()},
                             {QStringLiteral("CbCari"), CbCari->currentText()},
                             {QStringLiteral("CbFiltrePB"), CbFiltrePB->codes()},
                             {QStringLiteral("CbDokumPB"), CbDokumPB->currentText()}};
    // The detail statement also gets the first character of the number: M120 gives M.
    if (sinif == QLatin1String("TFCariHareketDetay"))
        onAyar.insert(QStringLiteral("Cari"), EdtCariNo->text().trimmed().left(1));
    // The presets travel as Qt properties, so this code does not need the statement's class, but
    // the names have to match those the other screen reads. They must be set before modalCalistir
    // shows the dialog.
    for (auto it = onAyar.cbegin(); it != onAyar.cend(); ++it)
        d->setProperty(it.key().toUtf8().constData(), it.value());
    Screens::setInstance(sinif, d);
    modalCalistir(w, sinif);
}

// Runs the dialog through the modalGoster hook if one is set, otherwise through exec. Afterwards
// it gives up the Screens entry, so the screen can be opened again, and frees the window. A window
// destroyed in the meantime has turned w null, which delete accepts.
void TFOzelCariEkrani::modalCalistir(const QPointer<QWidget>& w, const QString& sinif)
{
    if (auto* d = qobject_cast<QDialog*>(w.data())) {
        if (modalGoster)
            modalGoster(*d);
        else
            d->exec();
    }
    Screens::releaseInstance(sinif, w.data());
    delete w.data();
}

void TFOzelCariEkrani::AylikBakiye1Click()
{
    const QString no = EdtCariNo->text().trimmed();
    if (no.isEmpty())
        return;
    // The dialog lives on the stack and ends with this method. Its destructor removes it from this
    // form's children, so having a parent does not lead to a second delete.
    TFCariBakiyeAylik f(this);
    f.carino = no;
    f.pb = CbDokumPB->currentText();
    if (modalGoster)
        modalGoster(f);
    else
        f.exec();
}

void TFOzelCariEkrani::GridYazdir1Click()
{
    gridYazdir(*dbgDBTV, windowTitle(), this);
}

} // namespace talvo
