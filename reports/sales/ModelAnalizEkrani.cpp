#include "reports/sales/ModelAnalizEkrani.h"

#include "core/Dm.h"
#include "core/ResimServisi.h"
#include "core/SqlText.h"
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/LookupButton.h"
#include "platform/MemTable.h"
#include "products/UrunResmi.h"
#include "reports/FinansRaporu.h"
#include "reports/OzelIcmalService.h"
#include "reports/sales/ModelAnalizDetay.h"
#include "reports/sales/ModelPerformans.h"
#include "shell/MenuEntries.h"
#include "shell/MenuService.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Screens.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace talvo {

namespace {

constexpr int kParaHakki = 240317;
const QString kBolum = QStringLiteral("ModelAnalizEkrani");

QLabel* etiket(QWidget* parent, const QString& ad, const QString& metin = {})
{
    auto* l = new QLabel(metin, parent);
    if (!ad.isEmpty())
        l->setObjectName(ad);
    return l;
}

QPushButton* dugme(QWidget* parent, const QString& ad, const QString& metin)
{
    auto* b = new QPushButton(metin, parent);
    b->setObjectName(ad);
    return b;
}

GridView* izgara(QWidget* parent, const QString& ad, MemTable* mt)
{
    auto* g = new GridView(parent, ad);
    g->setTable(mt);
    return g;
}

GridColumn* sutun(GridView* g, const QString& alan, const QString& baslik, const QString& bicim = {},
                  bool toplam = false, int genislik = 80)
{
    GridColumn* c = g->addColumn(g->objectName() + alan, alan, baslik, genislik);
    if (!bicim.isEmpty())
        c->setDisplayFormat(bicim);
    if (toplam) {
        c->setFooterSum(true);
        c->setFooterFormat(bicim.isEmpty() ? QStringLiteral("###,##0.00") : QString());
    }
    return c;
}

} // namespace

void modelAnaliziAc(const QString& modelKod, QWidget* acan)
{
    if (!Dm || !Dm->YetkisiVarmi(Dm->glbKullaniciAdi, 192000)) {
        Dialogs::showMessage(kYetkinizYoktur);
        return;
    }
    if (QWidget* acik = Screens::instance(kModelAnalizEkrani)) {
        acik->showNormal();
        acik->raise();
        acik->activateWindow();
        return;
    }
    QWidget* w = Screens::create(kModelAnalizEkrani, nullptr);
    if (!w)
        return;
    if (acan)
        w->setParent(acan, w->windowFlags() | Qt::Window);
    Screens::setInstance(kModelAnalizEkrani, w);
    setFormTag(w, 192000);
    w->setWindowTitle(QStringLiteral("MODEL ANALIZ EKRANI"));
    if (!modelKod.isEmpty())
        w->setProperty("glbModelKod", modelKod);
    // the analyses stay open beside the screens they came from
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
}

TFModelAnalizEkrani::TFModelAnalizEkrani(QWidget* parent)
    : TFBaseForm(parent),
      mtHtTip(std::make_unique<MemTable>()),
      mtStokDurum(std::make_unique<MemTable>()),
      mtHareketler(std::make_unique<MemTable>()),
      mtIstasyonUretim(std::make_unique<MemTable>()),
      mtHamMadde(std::make_unique<MemTable>()),
      mtYardimci(std::make_unique<MemTable>()),
      mtAmbalaj(std::make_unique<MemTable>()),
      mtGenelGider(std::make_unique<MemTable>()),
      mtIstasyon(std::make_unique<MemTable>()),
      mtDepoDetay(std::make_unique<MemTable>()),
      mtCariDetay(std::make_unique<MemTable>()),
      mtAltDetay(std::make_unique<MemTable>())
{
    setObjectName(QStringLiteral("FModelAnalizEkrani"));
    setWindowTitle(QStringLiteral("MODEL ANALİZ EKRANI"));
    Tag = 192000;
    resize(1200, 760);
    Screens::setInstance(kModelAnalizEkrani, this);

    ModelAnalizService::tipAlanlari(*mtHtTip);
    ModelAnalizService::stokAdediAlanlari(*mtStokDurum);
    ModelAnalizService::hareketAlanlari(*mtHareketler);
    ModelAnalizService::uretimAlanlari(*mtIstasyonUretim);
    ModelAnalizService::maliyetAlanlari(*mtHamMadde, true);
    ModelAnalizService::maliyetAlanlari(*mtYardimci, true);
    ModelAnalizService::maliyetAlanlari(*mtAmbalaj, true);
    ModelAnalizService::maliyetAlanlari(*mtGenelGider, false);
    ModelAnalizService::istasyonAlanlari(*mtIstasyon);
    ModelAnalizService::depoAlanlari(*mtDepoDetay);
    ModelAnalizService::cariAlanlari(*mtCariDetay);
    ModelAnalizService::altAlanlari(*mtAltDetay);

    auto* ana = new QHBoxLayout(cxGroupBox1);

    // ---- left panel ----
    auto* sol = new QVBoxLayout;
    Image1 = etiket(cxGroupBox1, QStringLiteral("Image1"));
    Image1->setFixedSize(260, 300);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->installEventFilter(this);
    sol->addWidget(Image1);

    auto* depoSatiri = new QHBoxLayout;
    depoSatiri->addWidget(etiket(cxGroupBox1, {}, QStringLiteral("DepoKod")));
    chb_DepoKod = new QComboBox(cxGroupBox1);
    chb_DepoKod->setObjectName(QStringLiteral("chb_DepoKod"));
    chb_DepoKod->setEditable(true);
    depoSatiri->addWidget(chb_DepoKod, 1);
    btnBarLargeButton1 = dugme(cxGroupBox1, QStringLiteral("btnBarLargeButton1"), QStringLiteral("|<"));
    btnBarLargeButton1->setToolTip(QStringLiteral("İlk Kayıt"));
    btnBarLargeButton4 = dugme(cxGroupBox1, QStringLiteral("btnBarLargeButton4"), QStringLiteral("<"));
    btnBarLargeButton4->setToolTip(QStringLiteral("Önceki Kayıt"));
    btnBarLargeButton3 = dugme(cxGroupBox1, QStringLiteral("btnBarLargeButton3"), QStringLiteral(">"));
    btnBarLargeButton3->setToolTip(QStringLiteral("Sonraki Kayıt"));
    btnBarLargeButton2 = dugme(cxGroupBox1, QStringLiteral("btnBarLargeButton2"), QStringLiteral(">|"));
    btnBarLargeButton2->setToolTip(QStringLiteral("Son Kayıt"));
    for (QPushButton* b : {btnBarLargeButton1, btnBarLargeButton4, btnBarLargeButton3, btnBarLargeButton2}) {
        b->setFixedWidth(30);
        depoSatiri->addWidget(b);
    }
    sol->addLayout(depoSatiri);

    auto* cinsSatiri = new QHBoxLayout;
    cinsSatiri->addWidget(etiket(cxGroupBox1, {}, QStringLiteral("Cins")));
    ccb_Cins = new CheckCombo(cxGroupBox1);
    ccb_Cins->setObjectName(QStringLiteral("ccb_Cins"));
    cinsSatiri->addWidget(ccb_Cins, 1);
    sol->addLayout(cinsSatiri);

    auto* modelSatiri = new QHBoxLayout;
    modelSatiri->addWidget(etiket(cxGroupBox1, {}, QStringLiteral("Model")));
    edtModelKod = new QLineEdit(cxGroupBox1);
    edtModelKod->setObjectName(QStringLiteral("edtModelKod"));
    QAction* ara = addLookupButton(edtModelKod);
    modelSatiri->addWidget(edtModelKod, 1);
    BtnYenile = dugme(cxGroupBox1, QStringLiteral("BtnYenile"), QStringLiteral("Yenile"));
    BtnModelKart = dugme(cxGroupBox1, QStringLiteral("BtnModelKart"), QStringLiteral("Model"));
    modelSatiri->addWidget(BtnYenile);
    modelSatiri->addWidget(BtnModelKart);
    sol->addLayout(modelSatiri);
    EdtModelUnvan = new QLineEdit(cxGroupBox1);
    EdtModelUnvan->setObjectName(QStringLiteral("EdtModelUnvan"));
    EdtModelUnvan->setReadOnly(true);
    sol->addWidget(EdtModelUnvan);

    chbKarlilik = new QCheckBox(QStringLiteral("Toplamlar"), cxGroupBox1);
    chbKarlilik->setObjectName(QStringLiteral("chbKarlilik"));
    sol->addWidget(chbKarlilik);

    gbKarlilik = new QGroupBox(cxGroupBox1);
    gbKarlilik->setObjectName(QStringLiteral("gbKarlilik"));
    auto* tablo = new QGridLayout(gbKarlilik);
    const QFont sabit = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const auto baslik = [&](const QString& metin, int sutunNo, bool para) {
        QLabel* l = etiket(gbKarlilik, {}, metin);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        if (para)
            setTag(l, kParaHakki);
        tablo->addWidget(l, 0, sutunNo);
    };
    baslik(QStringLiteral("Miktar"), 1, false);
    baslik(QStringLiteral("Fyt(TL)"), 2, true);
    baslik(QStringLiteral("Tut(TL)"), 3, true);
    const auto deger = [&](const QString& ad, int satir, int sutunNo, bool para) {
        QLabel* l = etiket(gbKarlilik, ad, QStringLiteral("0"));
        l->setFont(sabit);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (para)
            setTag(l, kParaHakki);
        tablo->addWidget(l, satir, sutunNo);
        return l;
    };
    const auto satirBasi = [&](const QString& ad, const QString& metin, int satir, bool para) {
        QLabel* l = etiket(gbKarlilik, ad, metin);
        if (para)
            setTag(l, kParaHakki);
        tablo->addWidget(l, satir, 0);
        return l;
    };
    satirBasi({}, QStringLiteral("Giren"), 1, false);
    lb_MaliyetMiktar = deger(QStringLiteral("lb_MaliyetMiktar"), 1, 1, false);
    lb_MaliyetBF = deger(QStringLiteral("lb_MaliyetBF"), 1, 2, true);
    lb_MaliyetTutar = deger(QStringLiteral("lb_MaliyetTutar"), 1, 3, true);
    lb_Cikan = satirBasi(QStringLiteral("lb_Cikan"), QStringLiteral("Satış"), 2, false);
    lb_SatisMiktar = deger(QStringLiteral("lb_SatisMiktar"), 2, 1, false);
    lb_SatisBF = deger(QStringLiteral("lb_SatisBF"), 2, 2, true);
    lb_SatisTutar = deger(QStringLiteral("lb_SatisTutar"), 2, 3, true);
    lb_Kar2 = satirBasi(QStringLiteral("lb_Kar2"), QStringLiteral("Kar"), 3, true);
    lb_OlusanKarMiktar = deger(QStringLiteral("lb_OlusanKarMiktar"), 3, 1, true);
    lb_OlusanKarBF = deger(QStringLiteral("lb_OlusanKarBF"), 3, 2, true);
    lb_OlusanKarTutar = deger(QStringLiteral("lb_OlusanKarTutar"), 3, 3, true);
    satirBasi({}, QStringLiteral("Kalan"), 4, false);
    lb_KalanMiktar = deger(QStringLiteral("lb_KalanMiktar"), 4, 1, false);
    ed_KalanBF = new QLineEdit(QStringLiteral("0"), gbKarlilik);
    ed_KalanBF->setObjectName(QStringLiteral("ed_KalanBF"));
    ed_KalanBF->setFont(sabit);
    ed_KalanBF->setAlignment(Qt::AlignRight);
    ed_KalanBF->installEventFilter(this);
    setTag(ed_KalanBF, kParaHakki);
    tablo->addWidget(ed_KalanBF, 4, 2);
    lb_KalanTutar = deger(QStringLiteral("lb_KalanTutar"), 4, 3, true);
    satirBasi({}, QStringLiteral("Sonuç"), 5, true);
    lb_SonucMiktar = deger(QStringLiteral("lb_SonucMiktar"), 5, 1, true);
    lb_SonucBF = deger(QStringLiteral("lb_SonucBF"), 5, 2, true);
    lb_SonucTutar = deger(QStringLiteral("lb_SonucTutar"), 5, 3, true);
    sol->addWidget(gbKarlilik);
    lbKurEksik = etiket(cxGroupBox1, QStringLiteral("lbKurEksik"));
    lbKurEksik->setWordWrap(true);
    sol->addWidget(lbKurEksik);
    sol->addStretch(1);
    ana->addLayout(sol);

    // ---- right panel ----
    auto* sag = new QVBoxLayout;
    auto* ust = new QHBoxLayout;
    LbPerformans = etiket(cxGroupBox1, QStringLiteral("LbPerformans"));
    QFont buyuk = LbPerformans->font();
    buyuk.setBold(true);
    buyuk.setPointSize(buyuk.pointSize() + 6);
    LbPerformans->setFont(buyuk);
    LbPerformans->setAutoFillBackground(true);
    m_yaziRengi = LbPerformans->palette().color(QPalette::WindowText);
    ust->addWidget(LbPerformans, 1);
    BtnDetay = dugme(cxGroupBox1, QStringLiteral("BtnDetay"), QStringLiteral("Detay"));
    btnBtnCikis = dugme(cxGroupBox1, QStringLiteral("btnBtnCikis"), QStringLiteral("Çıkış"));
    ust->addWidget(BtnDetay);
    ust->addWidget(btnBtnCikis);
    sag->addLayout(ust);

    auto* hareketSatiri = new QHBoxLayout;
    pgc1 = new QTabWidget(cxGroupBox1);
    pgc1->setObjectName(QStringLiteral("pgc1"));
    dbgTV = izgara(pgc1, QStringLiteral("dbgTV"), mtHtTip.get());
    sutun(dbgTV, QStringLiteral("TabloAdi"), QStringLiteral("TabloAdi"));
    sutun(dbgTV, QStringLiteral("Miktar"), QStringLiteral("Miktar"), QStringLiteral("###,##0"), true);
    pgc1->addTab(dbgTV, QStringLiteral("Stok Hareketleri"));
    dbgTVStokDurum = izgara(pgc1, QStringLiteral("dbgTVStokDurum"), mtStokDurum.get());
    sutun(dbgTVStokDurum, QStringLiteral("StokKod"), QStringLiteral("StokKod"), {}, false, 140);
    sutun(dbgTVStokDurum, QStringLiteral("Giren"), QStringLiteral("Giren"), QStringLiteral("###,##0"), true);
    sutun(dbgTVStokDurum, QStringLiteral("Miktar"), QStringLiteral("Miktar"), QStringLiteral("###,##0"), true);
    pgc1->addTab(dbgTVStokDurum, QStringLiteral("Stok Adedi"));
    hareketSatiri->addWidget(pgc1, 1);
    dbgTVHareketler = izgara(cxGroupBox1, QStringLiteral("dbgTVHareketler"), mtHareketler.get());
    sutun(dbgTVHareketler, QStringLiteral("Tarih"), QStringLiteral("Tarih"), QStringLiteral("dd.mm.yyyy"));
    sutun(dbgTVHareketler, QStringLiteral("TabloAdi"), QStringLiteral("TabloAdı"));
    sutun(dbgTVHareketler, QStringLiteral("Miktar"), QStringLiteral("Miktar"), QStringLiteral("###,###.00"));
    sutun(dbgTVHareketler, QStringLiteral("KumMiktar"), QStringLiteral("KumMiktar"), QStringLiteral("###,###.00"));
    sutun(dbgTVHareketler, QStringLiteral("CariNo"), QStringLiteral("CariNo"))->setVisible(false);
    hareketSatiri->addWidget(dbgTVHareketler, 1);
    sag->addLayout(hareketSatiri, 2);

    auto* detaySatiri = new QHBoxLayout;
    dbgTVStokDurumDetail = izgara(cxGroupBox1, QStringLiteral("dbgTVStokDurumDetail"), mtDepoDetay.get());
    sutun(dbgTVStokDurumDetail, QStringLiteral("DepoKod"), QStringLiteral("DepoKod"));
    sutun(dbgTVStokDurumDetail, QStringLiteral("Miktar"), QStringLiteral("Miktar"), QStringLiteral("###,###.00"), true)
        ->setFooterFormat(QStringLiteral("###,##0.00"));
    dbgTVHareketlerDetail = izgara(cxGroupBox1, QStringLiteral("dbgTVHareketlerDetail"), mtCariDetay.get());
    sutun(dbgTVHareketlerDetail, QStringLiteral("CariNo"), QStringLiteral("CariNo"))->setVisible(false);
    sutun(dbgTVHareketlerDetail, QStringLiteral("Unvan"), QStringLiteral("Unvan"), {}, false, 160);
    sutun(dbgTVHareketlerDetail, QStringLiteral("Mik"), QStringLiteral("Mik."), QStringLiteral("###,###.00"), true)
        ->setFooterFormat(QStringLiteral("###,##0.00"));
    sutun(dbgTVHareketlerDetail, QStringLiteral("PB"), QStringLiteral("PB"), {}, false, 40);
    sutun(dbgTVHareketlerDetail, QStringLiteral("BF"), QStringLiteral("BF"));
    dbgTVHareketlerSub = izgara(cxGroupBox1, QStringLiteral("dbgTVHareketlerSub"), mtAltDetay.get());
    sutun(dbgTVHareketlerSub, QStringLiteral("DepoKod"), QStringLiteral("DepoKod"));
    sutun(dbgTVHareketlerSub, QStringLiteral("StokKod"), QStringLiteral("StokKod"), {}, false, 140);
    sutun(dbgTVHareketlerSub, QStringLiteral("Mik"), QStringLiteral("Mik."), QStringLiteral("###,###.00"), true)
        ->setFooterFormat(QStringLiteral("###,##0.00"));
    for (GridView* g : {dbgTVStokDurumDetail, dbgTVHareketlerDetail, dbgTVHareketlerSub})
        detaySatiri->addWidget(g, 1);
    sag->addLayout(detaySatiri, 1);

    auto* altSatir = new QHBoxLayout;
    dbgTVIstasyon = izgara(cxGroupBox1, QStringLiteral("dbgTVIstasyon"), mtIstasyonUretim.get());
    sutun(dbgTVIstasyon, QStringLiteral("Istasyon"), QStringLiteral("Istasyon"), {}, false, 110);
    sutun(dbgTVIstasyon, QStringLiteral("Fasoncu"), QStringLiteral("Fasoncu"));
    sutun(dbgTVIstasyon, QStringLiteral("Miktar"), QStringLiteral("Miktar"), QStringLiteral("###,###.00"));
    altSatir->addWidget(dbgTVIstasyon, 1);
    ts_HammaddeDurum = new QTabWidget(cxGroupBox1);
    ts_HammaddeDurum->setObjectName(QStringLiteral("ts_HammaddeDurum"));
    const auto maliyetIzgarasi = [&](const QString& ad, MemTable* mt, const QString& sekme, bool stokla) {
        GridView* g = izgara(ts_HammaddeDurum, ad, mt);
        const QString bicim = QStringLiteral("###,##0.00");
        sutun(g, QStringLiteral("Unsur"), QStringLiteral("Unsur"));
        sutun(g, QStringLiteral("Kod"), QStringLiteral("Kod"));
        sutun(g, QStringLiteral("Miktar"), QStringLiteral("Miktar"), bicim);
        sutun(g, QStringLiteral("BF"), stokla ? QStringLiteral("Bf") : QStringLiteral("BF"), bicim);
        sutun(g, QStringLiteral("PB"), stokla ? QStringLiteral("Pb") : QStringLiteral("PB"), {}, false, 40);
        sutun(g, QStringLiteral("DTutar"), QStringLiteral("DTutar"), bicim, true);
        if (stokla)
            sutun(g, QStringLiteral("Stok"), QStringLiteral("Stok"), bicim);
        ts_HammaddeDurum->addTab(g, sekme);
        return g;
    };
    dbgHamMaddeDBTV = maliyetIzgarasi(QStringLiteral("dbgHamMaddeDBTV"), mtHamMadde.get(), QStringLiteral("HamMadde"), true);
    dbgYardimciDBTV = maliyetIzgarasi(QStringLiteral("dbgYardimciDBTV"), mtYardimci.get(),
                                      QStringLiteral("Aksesuar / Yardımcı"), true);
    dbgAmbalajDBTV = maliyetIzgarasi(QStringLiteral("dbgAmbalajDBTV"), mtAmbalaj.get(), QStringLiteral("Ambalaj"), true);
    dbgGenelGiderDBTV =
        maliyetIzgarasi(QStringLiteral("dbgGenelGiderDBTV"), mtGenelGider.get(), QStringLiteral("Genel Gider"), false);
    dbgIstTV = izgara(ts_HammaddeDurum, QStringLiteral("dbgIstTV"), mtIstasyon.get());
    sutun(dbgIstTV, QStringLiteral("SiraNo"), QStringLiteral("No"), {}, false, 40);
    sutun(dbgIstTV, QStringLiteral("Istasyon"), QStringLiteral("Istasyon"), {}, false, 120);
    sutun(dbgIstTV, QStringLiteral("PB"), QStringLiteral("Pb"), {}, false, 40);
    // currencies are never added: one sum per currency
    sutun(dbgIstTV, QStringLiteral("Tutar"), QStringLiteral("Tutar"), QStringLiteral("###,##0.00"), true)
        ->setFooterSumPer(QStringLiteral("PB"));
    ts_HammaddeDurum->addTab(dbgIstTV, QStringLiteral("Istasyonlar"));
    altSatir->addWidget(ts_HammaddeDurum, 2);
    sag->addLayout(altSatir, 2);
    ana->addLayout(sag, 1);

    connectGuarded(BtnYenile, &QPushButton::clicked, this, [this] { BtnYenileClick(); });
    connectGuarded(BtnModelKart, &QPushButton::clicked, this, [this] { BtnModelKartClick(); });
    connectGuarded(BtnDetay, &QPushButton::clicked, this, [this] { BtnDetayClick(); });
    connectGuarded(btnBtnCikis, &QPushButton::clicked, this, [this] { close(); });
    connectGuarded(chbKarlilik, &QCheckBox::toggled, this, [this] { chbKarlilikClick(); });
    connectGuarded(ara, &QAction::triggered, this, [this] { edtModelKodPropertiesButtonClick(); });
    connectGuarded(edtModelKod, &QLineEdit::returnPressed, this, [this] {
        BtnYenile->setFocus();
        BtnYenileClick();
    });
    connectGuarded(edtModelKod, &QLineEdit::editingFinished, this, [this] {
        // Enter refreshes by itself; leaving the field does it here
        if (!edtModelKod->hasFocus() && !BtnYenile->hasFocus())
            edtModelKodExit();
    });
    connectGuarded(btnBarLargeButton1, &QPushButton::clicked, this, [this] { btnBarLargeButton1Click(); });
    connectGuarded(btnBarLargeButton2, &QPushButton::clicked, this, [this] { btnBarLargeButton2Click(); });
    connectGuarded(btnBarLargeButton3, &QPushButton::clicked, this, [this] { btnBarLargeButton3Click(); });
    connectGuarded(btnBarLargeButton4, &QPushButton::clicked, this, [this] { btnBarLargeButton4Click(); });
    connectGuarded(dbgTV->view(), &QTreeView::clicked, this, [this] { dbgTVCellClick(); });
    connectGuarded(dbgTVStokDurum->view(), &QTreeView::clicked, this, [this] { dbgTVStokDurumCellClick(); });
    connectGuarded(dbgTVHareketler->view(), &QTreeView::clicked, this, [this] { dbgTVHareketlerCellClick(); });
    connectGuarded(dbgTVHareketlerDetail->view(), &QTreeView::clicked, this,
                   [this] { dbgTVHareketlerDetailCellClick(); });
    connectGuarded(dbgTVIstasyon, &GridView::rowDoubleClicked, this, [this] { dbgTVIstasyonCellDblClick(); });
    connectGuarded(dbgHamMaddeDBTV, &GridView::rowDoubleClicked, this, [this] { dbgHamMaddeDBTVCellDblClick(); });
}

TFModelAnalizEkrani::~TFModelAnalizEkrani()
{
    Screens::releaseInstance(kModelAnalizEkrani, this);
}

QString TFModelAnalizEkrani::model() const
{
    return edtModelKod->text().trimmed();
}

void TFModelAnalizEkrani::FormShow()
{
    TFBaseForm::FormShow();
    edtModelKod->clear();
    ccb_Cins->clearEntries();
    for (qsizetype i = 0; i < Dm->SLCinsList_Kod.size(); ++i)
        ccb_Cins->addEntry(Dm->SLCinsList_Kod.at(i), Dm->SLCinsList_Unvan.value(i));
    toplamlariYaz([] {
        ModelToplamBlogu b = ModelToplamBlogu::sifir();
        b.lb_SatisBF = b.lb_OlusanKarMiktar = b.lb_OlusanKarBF = b.lb_OlusanKarTutar = QStringLiteral("0");
        return b;
    }());

    chb_DepoKod->clear();
    chb_DepoKod->addItem(QString());
    const QString yetki = Dm->DepoYetkim.trimmed().isEmpty() ? Dm->GetDepoKartFiltre(QStringLiteral("depokod"))
                                                             : Dm->DepoYetkim;
    SqlQuery q = Dm->DbBaglanti.query(QStringLiteral("select depokod, unvan from sss_kr_depo where flgaktif = 1 and ") +
                                      yetki);
    q.exec();
    while (q.next())
        chb_DepoKod->addItem(q.str(QStringLiteral("depokod")));

    const IniFile ini(formsIniPath());
    const QString cins = ini.readString(kBolum, QStringLiteral("CinsKod"));
    for (int i = 0; i < ccb_Cins->entryCount(); ++i)
        if (ccb_Cins->entryCode(i) == cins)
            ccb_Cins->setChecked(cins, true);
    chbKarlilik->setChecked(ini.readString(kBolum, QStringLiteral("Karlilik")) == QLatin1String("1"));
    chbKarlilikClick();

    for (QLabel* l : findChildren<QLabel*>()) {
        if (l == Image1)
            continue;
        l->setText(QStringLiteral("  ") + l->text());
        l->setTextFormat(Qt::PlainText);
    }
    parayiGoster();

    if (!glbModelKod.isEmpty()) {
        edtModelKod->setText(glbModelKod);
        BtnYenile->setFocus();
        BtnYenileClick();
    }
}

void TFModelAnalizEkrani::parayiGoster()
{
    const bool gorur = Dm->GetYetkiList(kParaHakki);
    for (QWidget* w : findChildren<QWidget*>())
        if (tagOf(w) == kParaHakki)
            w->setVisible(gorur);
}

void TFModelAnalizEkrani::FormClose()
{
    TFBaseForm::FormClose();
    IniFile ini(formsIniPath());
    ini.writeStrings(kBolum, {{QStringLiteral("CinsKod"), ccb_Cins->codes()},
                              {QStringLiteral("Karlilik"), chbKarlilik->isChecked() ? QStringLiteral("1")
                                                                                    : QStringLiteral("0")}});
    Screens::releaseInstance(kModelAnalizEkrani, this);
}

bool TFModelAnalizEkrani::eventFilter(QObject* o, QEvent* e)
{
    if (o == ed_KalanBF && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            guarded([this] { ed_KalanBFKeyPress(); });
            return true;
        }
    }
    if (o == Image1 && e->type() == QEvent::MouseButtonDblClick) {
        guarded([this] { Image1DblClick(); });
        return true;
    }
    return TFBaseForm::eventFilter(o, e);
}

ModelToplamBlogu TFModelAnalizEkrani::toplamlar() const
{
    ModelToplamBlogu b;
    b.lb_MaliyetMiktar = lb_MaliyetMiktar->text();
    b.lb_MaliyetBF = lb_MaliyetBF->text();
    b.lb_MaliyetTutar = lb_MaliyetTutar->text();
    b.lb_SatisMiktar = lb_SatisMiktar->text();
    b.lb_SatisBF = lb_SatisBF->text();
    b.lb_SatisTutar = lb_SatisTutar->text();
    b.lb_OlusanKarMiktar = lb_OlusanKarMiktar->text();
    b.lb_OlusanKarBF = lb_OlusanKarBF->text();
    b.lb_OlusanKarTutar = lb_OlusanKarTutar->text();
    b.lb_KalanMiktar = lb_KalanMiktar->text();
    b.ed_KalanBF = ed_KalanBF->text();
    b.lb_KalanTutar = lb_KalanTutar->text();
    b.lb_SonucMiktar = lb_SonucMiktar->text();
    b.lb_SonucBF = lb_SonucBF->text();
    b.lb_SonucTutar = lb_SonucTutar->text();
    return b;
}

void TFModelAnalizEkrani::toplamlariYaz(const ModelToplamBlogu& b)
{
    lb_MaliyetMiktar->setText(b.lb_MaliyetMiktar);
    lb_MaliyetBF->setText(b.lb_MaliyetBF);
    lb_MaliyetTutar->setText(b.lb_MaliyetTutar);
    lb_SatisMiktar->setText(b.lb_SatisMiktar);
    lb_SatisBF->setText(b.lb_SatisBF);
    lb_SatisTutar->setText(b.lb_SatisTutar);
    lb_OlusanKarMiktar->setText(b.lb_OlusanKarMiktar);
    lb_OlusanKarBF->setText(b.lb_OlusanKarBF);
    lb_OlusanKarTutar->setText(b.lb_OlusanKarTutar);
    lb_KalanMiktar->setText(b.lb_KalanMiktar);
    ed_KalanBF->setText(b.ed_KalanBF);
    lb_KalanTutar->setText(b.lb_KalanTutar);
    lb_SonucMiktar->setText(b.lb_SonucMiktar);
    lb_SonucBF->setText(b.lb_SonucBF);
    lb_SonucTutar->setText(b.lb_SonucTutar);
}

ModelAnalizFiltresi TFModelAnalizEkrani::filtre() const
{
    return {model(), chb_DepoKod->currentText(), ccb_Cins->checkedCodes()};
}

void TFModelAnalizEkrani::sifirla()
{
    modelresim_path.clear();
    LbPerformans->clear();
    QPalette p = LbPerformans->palette();
    p.setColor(QPalette::Window, palette().color(QPalette::Button));
    LbPerformans->setPalette(p);
    toplamlariYaz(ModelToplamBlogu::sifir());
    lb_Cikan->setText(QStringLiteral("Satış"));
    lbKurEksik->clear();
    m_kurEksigi.sifirla();
}

void TFModelAnalizEkrani::edtModelKodExit()
{
    if (model().isEmpty())
        return;
    EdtModelUnvan->setText(Dm->GetModelKodUnvanList(model()));
    BtnYenile->setFocus();
    BtnYenileClick();
}

void TFModelAnalizEkrani::edtModelKodPropertiesButtonClick()
{
    QString kosul;
    QStringList cinsler;
    for (const QString& c : ccb_Cins->checkedCodes())
        cinsler << QStringLiteral("cinskod = ") + sqlQuote(c);
    if (!cinsler.isEmpty())
        kosul = QStringLiteral(" and (") + cinsler.join(QStringLiteral(" or ")) + QStringLiteral(")");
    const QString ad = QStringLiteral("FModelAnalizEkrani.edtModelKod");
    Dm->Oku_gitemindex(ad);
    Dm->ArabulDev(QStringLiteral("select ModelKod,Unvan as ModelUnvan From sss_kr_modelkart where 1=1") + kosul,
                  QStringLiteral("ModelKod"), QStringLiteral("50,150"), edtModelKod->text());
    Dm->Yaz_gitemindex(ad);
    if (Dm->AraOk) {
        edtModelKod->setText(Dm->gvListeleReturn1);
        edtModelKodExit();
    }
}

void TFModelAnalizEkrani::gez(Gezinti g)
{
    QString sql = QStringLiteral("select modelkod from sss_kr_modelkart where 1=1");
    QVariantMap p;
    QStringList cinsler;
    for (const QString& c : ccb_Cins->checkedCodes()) {
        const QString ad = QStringLiteral("c%1").arg(cinsler.size());
        cinsler << QStringLiteral("cinskod = :") + ad;
        p.insert(ad, c);
    }
    if (!cinsler.isEmpty())
        sql += QStringLiteral(" and (") + cinsler.join(QStringLiteral(" or ")) + QStringLiteral(")");
    SqlQuery q = Dm->DbBaglanti.query(sql + QStringLiteral(" order by modelkod"));
    q.bindAll(p).exec();
    QStringList kodlar;
    while (q.next())
        kodlar << q.str(QStringLiteral("modelkod"));
    if (kodlar.isEmpty())
        return;
    qsizetype i = 0;
    switch (g) {
    case Gezinti::Ilk:
        i = 0;
        break;
    case Gezinti::Son:
        i = kodlar.size() - 1;
        break;
    case Gezinti::Sonraki:
    case Gezinti::Onceki: {
        const qsizetype simdiki = kodlar.indexOf(edtModelKod->text());
        if (simdiki < 0)
            return;
        i = std::clamp<qsizetype>(simdiki + (g == Gezinti::Sonraki ? 1 : -1), 0, kodlar.size() - 1);
        break;
    }
    }
    edtModelKod->setText(kodlar.at(i));
    BtnYenileClick();
}

void TFModelAnalizEkrani::chbKarlilikClick()
{
    gbKarlilik->setVisible(chbKarlilik->isChecked());
}

void TFModelAnalizEkrani::resimYukle(const QString& ad)
{
    const QString klasor = userPrefs().glbResimYolu;
    if (klasor.isEmpty())
        return;
    try {
        if (ResimServisi::webAdresiMi(klasor)) {
            const QString web = ModelAnalizService(*Dm).kioskResmi(model());
            const QImage img = ResimServisi::webdenOku(klasor, web, Image1->size());
            if (!img.isNull())
                Image1->setPixmap(QPixmap::fromImage(img));
            return;
        }
        modelresim_path = ad.isEmpty() ? ResimServisi::bosResim(Dm->ExeYolu) : ResimServisi::yol(klasor, ad);
        if (QFileInfo::exists(modelresim_path)) {
            const QImage img = ResimServisi::oku(modelresim_path, Image1->size());
            if (!img.isNull())
                Image1->setPixmap(QPixmap::fromImage(img));
        }
    } catch (const Error&) {
        // a picture that cannot be had leaves the box as it was
    }
}

void TFModelAnalizEkrani::BtnYenileClick()
{
    sifirla();
    const QString kod = model();
    if (kod.isEmpty())
        return;
    ModelAnalizService s(*Dm);
    // today's selling rates; a missing one is asked once per currency, declined it stays missing
    BugununKurlari kurlar(*Dm, [](const QString& pb) { return bugununKuru(*Dm, pb); });
    EdtModelUnvan->setText(Dm->GetModelKodUnvanList(kod));
    CinsKod = s.GetCinsModel(kod);
    for (MemTable* mt : {mtDepoDetay.get(), mtCariDetay.get(), mtAltDetay.get()})
        mt->clear();

    std::optional<double> maliyet;
    if (Dm->FLGOZELICMAL == 0) {
        const ModelAnalizService::AlisMaliyeti m = s.ortalamaAlisMaliyeti(kod);
        maliyet = m.maliyet;
        m_kurEksigi.ekle(m.kurEksik);
        resimYukle(m.resim);
    } else if (Dm->FLGOZELICMAL == 1) {
        const ModelAnalizService::KartMaliyeti m = s.kartMaliyeti(kod, kurlar);
        maliyet = m.maliyet;
        m_kurEksigi.ekle(m.kurEksik);
        resimYukle(m.resim);
    } else {
        // the card's pre-cost, without a picture
        const ModelAnalizService::KartMaliyeti m = s.kartMaliyeti(kod, kurlar);
        maliyet = m.maliyet;
        m_kurEksigi.ekle(m.kurEksik);
    }

    const ModelAnalizFiltresi f = filtre();
    const ModelAnalizService::Kosul k = s.kosul(f);
    myfilter = k.sql;
    cinsFiltre = f.cinsler.join(u',');

    s.stokAdedi(f, *mtStokDurum);
    mtStokDurum->sort(QStringLiteral("Miktar"), Qt::DescendingOrder);
    s.hareketler(f, *mtHareketler);
    s.hareketTipleri(f, *mtHtTip);
    s.uretim(kod, *mtIstasyonUretim);
    mtIstasyonUretim->sort(QStringLiteral("Miktar"), Qt::DescendingOrder);
    lb_SatisBF->setToolTip(QString());
    lb_SatisBF->setToolTip(s.fiyatListesiIpucu(kod));
    s.maliyetSatirlari(CinsKod, kod, QStringLiteral("A"), *mtAmbalaj, kurlar, m_kurEksigi);
    s.maliyetSatirlari(CinsKod, kod, QStringLiteral("Y"), *mtYardimci, kurlar, m_kurEksigi);
    s.maliyetSatirlari(CinsKod, kod, QStringLiteral("H"), *mtHamMadde, kurlar, m_kurEksigi);
    s.maliyetSatirlari(CinsKod, kod, QStringLiteral("G"), *mtGenelGider, kurlar, m_kurEksigi);
    s.istasyonMaliyetleri(kod, *mtIstasyon);

    // the totals block: arithmetic ends it silently, a database error is shown; the verdict runs
    ModelToplamBlogu b = toplamlar();
    guarded([&] {
        b.hesapla({[&] { return s.girenMiktar(f); }, [&] { return maliyet; }, [&] { return s.satisMiktar(f); },
                   [&] { return s.satisFiyati(f); }, [&] { return mtStokDurum->sum(QStringLiteral("Miktar")); }});
    });
    toplamlariYaz(b);
    try {
        SatisMiktar = ModelToplamBlogu::oku(b.lb_SatisMiktar);
        KalanMiktar = ModelToplamBlogu::oku(b.lb_KalanMiktar);
        SatisTutar = ModelToplamBlogu::oku(b.lb_SatisTutar);
        KalanTutar = ModelToplamBlogu::oku(b.lb_KalanTutar);
    } catch (const ConvertError&) {
    }
    lbKurEksik->setText(m_kurEksigi.metin());

    // read back from the labels; a figure left empty (no rate) leaves the verdict empty
    double giren = 0, bf = 0, miktar = 0, tutar = 0;
    if (fmt::tryStrToFloat(b.lb_MaliyetMiktar, &giren) && fmt::tryStrToFloat(b.lb_MaliyetBF, &bf) &&
        fmt::tryStrToFloat(b.lb_SatisMiktar, &miktar) && fmt::tryStrToFloat(b.lb_SatisTutar, &tutar))
        ModelPerformans(kod, giren, bf, miktar, tutar);
}

void TFModelAnalizEkrani::ModelPerformans(const QString& pModelKod, double pGirenMiktar, double pMaliyetBF,
                                          double pSatisMiktar, double pSatisTutar)
{
    PerformansGirdisi g{pGirenMiktar, pMaliyetBF, pSatisMiktar, pSatisTutar, {}, {}, 0};
    ModelPerformansService(*Dm).oku(pModelKod, g);
    const PerformansSonucu r = modelPerformans(g, PerformansEsikleri::of(*Dm), TDm::GetSqlDate());
    if (r.metin.isEmpty())
        return;
    QPalette p = LbPerformans->palette();
    p.setColor(QPalette::Window, r.arkaPlan);
    // a verdict without a colour of its own takes the label's normal one: the colour of an
    // earlier verdict could be white on the white background
    p.setColor(QPalette::WindowText, r.yazi.value_or(m_yaziRengi));
    LbPerformans->setPalette(p);
    LbPerformans->setText(r.metin);
}

void TFModelAnalizEkrani::ed_KalanBFKeyPress()
{
    ModelToplamBlogu b = toplamlar();
    b.neOlurdu(ed_KalanBF->text());
    toplamlariYaz(b);
}

bool resimAcilabilir(const QString& dosya, const QString& klasor)
{
    if (dosya.isEmpty() || klasor.isEmpty() || ResimServisi::webAdresiMi(klasor))
        return false;
    const QFileInfo f(dosya);
    if (!f.isFile() || f.canonicalPath() != QFileInfo(klasor).canonicalFilePath())
        return false;
    const QByteArray tur = QImageReader::imageFormat(dosya);
    return tur == "jpeg" || tur == "png" || tur == "bmp";
}

void TFModelAnalizEkrani::Image1DblClick()
{
    if (resimAcilabilir(modelresim_path, userPrefs().glbResimYolu))
        TFUrunResmi::dosyaGoster(modelresim_path, model(), this);
}

void TFModelAnalizEkrani::BtnModelKartClick()
{
    if (model().isEmpty())
        return;
    const QString sinif = QStringLiteral("TFModelKart");
    if (!Screens::has(sinif)) {
        Dialogs::showMessage(Screens::notAvailableText(QStringLiteral("Model Kartı")));
        return;
    }
    QPointer<QWidget> w = Screens::create(sinif, this);
    if (!w)
        return;
    w->setProperty("DefaultKartNo", model());
    setFormTag(w, 151400);
    if (auto* d = qobject_cast<QDialog*>(w.data()))
        d->exec();
    delete w.data();
}

void TFModelAnalizEkrani::BtnDetayClick()
{
    if (model().isEmpty())
        return;
    TFModelAnalizEkraniDetay d(this);
    d.ModelKod = model();
    d.exec();
}

// ---- drill-downs ----

namespace {

// The detail grids ignore their own failures: a grid stays as far as it was filled.
void sessizce(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const Error&) {
    }
}

} // namespace

void TFModelAnalizEkrani::dbgTVCellClick()
{
    const int r = dbgTV->currentRow();
    mtDepoDetay->clear();
    if (r < 0)
        return;
    sessizce([&] {
        ModelAnalizService(*Dm).depoDurumuTabloya(model(), mtHtTip->value(r, QStringLiteral("TabloAdi")).toString(),
                                                  *mtDepoDetay);
        mtDepoDetay->sort(QStringLiteral("Miktar"), Qt::DescendingOrder);
    });
}

void TFModelAnalizEkrani::dbgTVStokDurumCellClick()
{
    const int r = dbgTVStokDurum->currentRow();
    mtDepoDetay->clear();
    if (r < 0)
        return;
    sessizce([&] {
        ModelAnalizService(*Dm).depoDurumuStoka(model(), mtStokDurum->value(r, QStringLiteral("StokKod")).toString(),
                                                *mtDepoDetay);
        mtDepoDetay->sort(QStringLiteral("Miktar"), Qt::DescendingOrder);
    });
}

void TFModelAnalizEkrani::dbgTVHareketlerCellClick()
{
    mtCariDetay->clear();
    mtAltDetay->clear();
    const int r = dbgTVHareketler->currentRow();
    if (r < 0)
        return;
    HareketlerTarih = mtHareketler->value(r, QStringLiteral("Tarih")).toDate();
    HareketlerTabloAdi = mtHareketler->value(r, QStringLiteral("TabloAdi")).toString();
    sessizce([&] {
        ModelAnalizService(*Dm).hareketCarileri(model(), HareketlerTarih, HareketlerTabloAdi,
                                                mtHareketler->value(r, QStringLiteral("CariNo")).toString(),
                                                *mtCariDetay);
        mtCariDetay->sort(QStringLiteral("Mik"), Qt::DescendingOrder);
    });
}

void TFModelAnalizEkrani::dbgTVHareketlerDetailCellClick()
{
    mtAltDetay->clear();
    const int r = dbgTVHareketlerDetail->currentRow();
    if (r < 0)
        return;
    sessizce([&] {
        ModelAnalizService(*Dm).hareketDepolari(model(), HareketlerTarih, HareketlerTabloAdi,
                                                mtCariDetay->value(r, QStringLiteral("CariNo")).toString(),
                                                *mtAltDetay);
        mtAltDetay->sort(QStringLiteral("Mik"), Qt::DescendingOrder);
    });
}

namespace {

// A colour window of the stock reports through its command (modal there); not built: said so.
void renkPenceresi(const QString& komut, const QString& baslik, const QVariantMap& alanlar)
{
    if (!Screens::runAction(komut, alanlar))
        Dialogs::showMessage(Screens::notAvailableText(baslik));
}

} // namespace

void TFModelAnalizEkrani::dbgTVIstasyonCellDblClick()
{
    const int r = dbgTVIstasyon->currentRow();
    if (r < 0)
        return;
    renkPenceresi(QStringLiteral("OzelStokIstasyonRenkAc"), QStringLiteral("İstasyon Stok"),
                  {{QStringLiteral("CinsKod"), CinsKod},
                   {QStringLiteral("IstasyonKod"), mtIstasyonUretim->value(r, QStringLiteral("Istasyon"))},
                   {QStringLiteral("ModelKod"), model()},
                   {QStringLiteral("FasoncuKod"), mtIstasyonUretim->value(r, QStringLiteral("Fasoncu"))}});
}

void TFModelAnalizEkrani::dbgHamMaddeDBTVCellDblClick()
{
    const int r = dbgHamMaddeDBTV->currentRow();
    if (r < 0)
        return;
    renkPenceresi(QStringLiteral("OzelStokHamMaddeRenkAc"), QStringLiteral("Hammadde Stok"),
                  {{QStringLiteral("CinsKod"), CinsKod},
                   {QStringLiteral("ModelKod"), mtHamMadde->value(r, QStringLiteral("Kod"))}});
}

} // namespace talvo
