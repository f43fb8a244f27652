/*
 * Builds and drives the shared base of the model analysis screens. Small helpers create named
 * labels, buttons, grids and the totals box, the constructor wires them, and derived screens add
 * their own widgets to the right panel and their own work through kendiAdimlari. Entering, picking
 * or stepping to a model code ends in BtnYenileClick, which resets the screen, reads cost, stock
 * and movements through ModelAnalizService, fills the totals block and derives the verdict from
 * it. The label texts themselves hold the totals between calls: toplamlar reads them into a
 * ModelToplamBlogu and toplamlariYaz writes one back. FormShow must fill the kind and depot lists
 * before the first refresh, because the filter is taken from those controls.
 */
#include "reports/sales/ModelAnalizTaban.h"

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
#include <QVBoxLayout>

#include <algorithm>

namespace talvo {

namespace analiz {

// The label belongs to parent, which deletes it. An empty ad leaves the object name unset, as for
// captions that need no lookup.
QLabel* etiket(QWidget* parent, const QString& ad, const QString& metin)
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

// The table is not handed over: the screen keeps it in a unique_ptr and the grid gets only the
// pointer.
GridView* izgara(QWidget* parent, const QString& ad, MemTable* mt)
{
    auto* g = new GridView(parent, ad);
    g->setTable(mt);
    return g;
}

GridColumn* sutun(GridView* g, const QString& alan, const QString& baslik, const QString& bicim, bool toplam,
                  int genislik)
{
    // The column is named after its grid and field together, so the same field can be shown in two
    // grids under distinct names.
    GridColumn* c = g->addColumn(g->objectName() + alan, alan, baslik, genislik);
    if (!bicim.isEmpty())
        c->setDisplayFormat(bicim);
    if (toplam) {
        // A summed column without a display format gets a two-decimal footer; with one, the footer
        // format is passed empty.
        c->setFooterSum(true);
        c->setFooterFormat(bicim.isEmpty() ? QStringLiteral("###,##0.00") : QString());
    }
    return c;
}

void satisSutunlari(GridView* g)
{
    const QString tutar = QStringLiteral("###,##0.00");
    sutun(g, QStringLiteral("SatisMiktar"), QStringLiteral("SatisMiktar"), tutar, true);
    sutun(g, QStringLiteral("IadeMiktar"), QStringLiteral("IadeMiktar"), tutar, true);
    sutun(g, QStringLiteral("Bf"), QStringLiteral("Bf"), tutar);
    sutun(g, QStringLiteral("Tutar"), QStringLiteral("Tutar"), tutar, true);
    // Rpt is the one column here without number format or footer sum, and is kept 40 wide.
    sutun(g, QStringLiteral("Rpt"), QStringLiteral("Rpt"), {}, false, 40);
}

// Two ways out of the code field, one refresh each: Enter runs enter, and leaving the field for
// another control runs cikis. Both signals can fire for one Enter press, so the focus tells them
// apart.
void kodAlaniniBagla(QWidget* ekran, QLineEdit* alan, QPushButton* yenile, std::function<void()> enter,
                     std::function<void()> cikis)
{
    connectGuarded(alan, &QLineEdit::returnPressed, ekran, [yenile, enter] {
        // The focus moves before enter runs. The field then loses it, and the editingFinished this
        // raises finds yenile focused and does nothing; without this line Enter could refresh
        // twice.
        yenile->setFocus();
        enter();
    });
    connectGuarded(alan, &QLineEdit::editingFinished, ekran, [alan, yenile, cikis] {
        // Enter refreshes by itself; leaving the field does it here
        if (!alan->hasFocus() && !yenile->hasFocus())
            cikis();
    });
}

// The index handed to gez is the position in dugmeler, so the caller's array and the meaning it
// gives each index must keep the same order.
void gezintiyiBagla(QWidget* ekran, const std::array<QPushButton*, 4>& dugmeler, std::function<void(int)> gez)
{
    // i is captured by value, so each button keeps its own number after the loop has ended.
    for (int i = 0; i < 4; ++i)
        connectGuarded(dugmeler[i], &QPushButton::clicked, ekran, [gez, i] { gez(i); });
}

// Indents each label under form by two spaces and turns off rich text, so that names or codes
// containing markup characters are shown literally. The label haric is left alone: setText on the
// picture label would drop its pixmap.
void etiketleriDuzelt(QWidget* form, const QWidget* haric)
{
    for (QLabel* l : form->findChildren<QLabel*>()) {
        if (l == haric)
            continue;
        l->setText(QStringLiteral("  ") + l->text());
        l->setTextFormat(Qt::PlainText);
    }
}

// Shows or hides all widgets tagged kParaHakki by one reading of the user's right. Tags must be
// set before this runs; a money label added or tagged later is not covered until the next call.
void paraHakkiniUygula(QWidget* form)
{
    const bool gorur = Dm->GetYetkiList(kParaHakki);
    for (QWidget* w : form->findChildren<QWidget*>())
        if (tagOf(w) == kParaHakki)
            w->setVisible(gorur);
}

// The box and its contents belong to parent through Qt, so this helper object may be a local that
// goes away while the widgets stay. The grid keeps row 0 for headings and column 0 for row
// captions; columns 1 to 3 hold quantity, unit price and amount. m_tablo is built on m_kutu, which
// therefore has to be declared first in the class.
ToplamKutusu::ToplamKutusu(QWidget* parent)
    : m_kutu(new QGroupBox(parent)),
      m_tablo(new QGridLayout(m_kutu)),
      m_sabit(QFontDatabase::systemFont(QFontDatabase::FixedFont))
{
    m_kutu->setObjectName(QStringLiteral("gbKarlilik"));
    const auto baslik = [&](const QString& metin, int sutunNo, bool para) {
        QLabel* l = etiket(m_kutu, {}, metin);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        if (para)
            setTag(l, kParaHakki);
        m_tablo->addWidget(l, 0, sutunNo);
    };
    baslik(QStringLiteral("Miktar"), 1, false);
    baslik(QStringLiteral("Fyt(TL)"), 2, true);
    baslik(QStringLiteral("Tut(TL)"), 3, true);
}

QLabel* ToplamKutusu::satirBasi(const QString& ad, const QString& metin, int satir, bool para)
{
    QLabel* l = etiket(m_kutu, ad, metin);
    if (para)
        setTag(l, kParaHakki);
    m_tablo->addWidget(l, satir, 0);
    return l;
}

// Figures use the fixed-width font and right alignment so that digits of different rows line up.
// With para the label carries the money tag that paraHakkiniUygula looks for.
QLabel* ToplamKutusu::deger(const QString& ad, int satir, int sutunNo, bool para)
{
    QLabel* l = etiket(m_kutu, ad, QStringLiteral("0"));
    l->setFont(m_sabit);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (para)
        setTag(l, kParaHakki);
    m_tablo->addWidget(l, satir, sutunNo);
    return l;
}

// Creates rows 1 to 3 (cost, sales, profit) and returns the twelve labels row by row, caption
// first. Callers unpack them by position, so a label added or moved here must be moved in their
// std::tie as well. karPara extends the money tag to the caption and quantity of the profit row;
// unit prices and amounts carry it in any case.
ToplamKutusu::UcSatir ToplamKutusu::ucSatir(const QString& ilk, bool karPara)
{
    return {satirBasi({}, ilk, 1, false),
            deger(QStringLiteral("lb_MaliyetMiktar"), 1, 1, false),
            deger(QStringLiteral("lb_MaliyetBF"), 1, 2, true),
            deger(QStringLiteral("lb_MaliyetTutar"), 1, 3, true),
            satirBasi(QStringLiteral("lb_Cikan"), QStringLiteral("Satış"), 2, false),
            deger(QStringLiteral("lb_SatisMiktar"), 2, 1, false),
            deger(QStringLiteral("lb_SatisBF"), 2, 2, true),
            deger(QStringLiteral("lb_SatisTutar"), 2, 3, true),
            satirBasi(QStringLiteral("lb_Kar2"), QStringLiteral("Kar"), 3, karPara),
            deger(QStringLiteral("lb_OlusanKarMiktar"), 3, 1, karPara),
            deger(QStringLiteral("lb_OlusanKarBF"), 3, 2, true),
            deger(QStringLiteral("lb_OlusanKarTutar"), 3, 3, true)};
}

// Pairs labels and texts by position: cost, sales, then profit, each as quantity, unit price,
// amount. The caller's array has to follow that order, since a swapped pair would compile and show
// a figure in the wrong place.
void ToplamKutusu::ucSatiriYaz(const std::array<QLabel*, 9>& degerler, const ModelToplamBlogu& b)
{
    const QString* metinler[] = {&b.lb_MaliyetMiktar,   &b.lb_MaliyetBF,   &b.lb_MaliyetTutar,
                                 &b.lb_SatisMiktar,     &b.lb_SatisBF,     &b.lb_SatisTutar,
                                 &b.lb_OlusanKarMiktar, &b.lb_OlusanKarBF, &b.lb_OlusanKarTutar};
    for (size_t i = 0; i < degerler.size(); ++i)
        degerler[i]->setText(*metinler[i]);
}

// An editable figure in the totals grid. It is tagged as money unconditionally, so it disappears
// along with the price labels for users without that right.
QLineEdit* ToplamKutusu::giris(const QString& ad, int satir, int sutunNo)
{
    auto* e = new QLineEdit(QStringLiteral("0"), m_kutu);
    e->setObjectName(ad);
    e->setFont(m_sabit);
    e->setAlignment(Qt::AlignRight);
    setTag(e, kParaHakki);
    m_tablo->addWidget(e, satir, sutunNo);
    return e;
}

} // namespace analiz

using namespace analiz;

// Opens one window per class name. hakSor false skips the right check, for callers that do not
// want it asked here, but a missing Dm still ends with the message.
void analizEkraniAc(const QString& sinif, const QString& baslik, const QVariantMap& ayarlar, QWidget* acan,
                    bool hakSor)
{
    if (!Dm || (hakSor && !Dm->YetkisiVarmi(Dm->glbKullaniciAdi, 192000))) {
        Dialogs::showMessage(kYetkinizYoktur);
        return;
    }
    // A screen that is already open is only brought to the front. The values in ayarlar are not
    // applied to it, so it keeps the model it was showing.
    if (QWidget* acik = Screens::instance(sinif)) {
        acik->showNormal();
        acik->raise();
        acik->activateWindow();
        return;
    }
    QWidget* w = Screens::create(sinif, nullptr);
    if (!w)
        return;
    // setParent would turn the screen into an embedded child without the Window flag. It also
    // hides the widget, which is why show comes last.
    if (acan)
        w->setParent(acan, w->windowFlags() | Qt::Window);
    Screens::setInstance(sinif, w);
    setFormTag(w, 192000);
    w->setWindowTitle(baslik);
    // Settings go in before show, because FormShow decides by them whether to load a model at
    // once. Empty values are skipped and leave the screen's own defaults in place.
    for (auto it = ayarlar.cbegin(); it != ayarlar.cend(); ++it)
        if (!it.value().toString().isEmpty())
            w->setProperty(it.key().toUtf8().constData(), it.value());
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
}

void TFModelAnalizTaban::ac(const QString& sinif, const QString& baslik, const QString& modelKod, QWidget* acan)
{
    analizEkraniAc(sinif, baslik, {{QStringLiteral("glbModelKod"), modelKod}}, acan);
}

TFModelAnalizTaban::TFModelAnalizTaban(const Ayar& ayar, QWidget* parent)
    : TFBaseForm(parent),
      mtStokDurum(std::make_unique<MemTable>()),
      mtHareketler(std::make_unique<MemTable>()),
      m_ayar(ayar)
{
    // The object name is the class name without its first letter, so TFModelKart would become
    // FModelKart. It also prefixes the name under which the model search is stored.
    setObjectName(ayar.sinif.mid(1));
    setWindowTitle(ayar.baslik);
    Tag = 192000;
    resize(1200, 760);
    Screens::setInstance(ayar.sinif, this);

    // The tables get their fields before any grid is bound to them or any column refers to a
    // field.
    ModelAnalizService::stokAdediAlanlari(*mtStokDurum);
    ModelAnalizService::hareketAlanlari(*mtHareketler);

    auto* ana = new QHBoxLayout(cxGroupBox1);

    // ---- left panel ----
    auto* sol = new QVBoxLayout;
    Image1 = etiket(cxGroupBox1, QStringLiteral("Image1"));
    Image1->setFixedSize(260, 300);
    Image1->setAlignment(Qt::AlignCenter);
    // A QLabel has no double-click signal, so the picture's double click is caught in eventFilter.
    Image1->installEventFilter(this);
    sol->addWidget(Image1);

    auto* depoSatiri = new QHBoxLayout;
    depoSatiri->addWidget(etiket(cxGroupBox1, {}, ayar.depo));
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
    // The buttons stand in reading order, first, previous, next, last, which differs from the
    // numbers in their names.
    for (QPushButton* b : {btnBarLargeButton1, btnBarLargeButton4, btnBarLargeButton3, btnBarLargeButton2}) {
        b->setFixedWidth(30);
        depoSatiri->addWidget(b);
    }
    sol->addLayout(depoSatiri);

    auto* cinsSatiri = new QHBoxLayout;
    cinsSatiri->addWidget(etiket(cxGroupBox1, {}, ayar.cins));
    ccb_Cins = new CheckCombo(cxGroupBox1);
    ccb_Cins->setObjectName(QStringLiteral("ccb_Cins"));
    cinsSatiri->addWidget(ccb_Cins, 1);
    sol->addLayout(cinsSatiri);

    auto* modelSatiri = new QHBoxLayout;
    modelSatiri->addWidget(etiket(cxGroupBox1, {}, ayar.model));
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

    chbKarlilik = new QCheckBox(ayar.toplamlar, cxGroupBox1);
    chbKarlilik->setObjectName(QStringLiteral("chbKarlilik"));
    sol->addWidget(chbKarlilik);

    ToplamKutusu t(cxGroupBox1);
    gbKarlilik = t.kutu();
    const bool karPara = ayar.karSonucParali;
    // ucSatir returns twelve labels and std::tie needs a target for each; the caption of the first
    // row is not used again, so it goes into a local.
    QLabel* giren = nullptr;
    std::tie(giren, lb_MaliyetMiktar, lb_MaliyetBF, lb_MaliyetTutar, lb_Cikan, lb_SatisMiktar, lb_SatisBF,
             lb_SatisTutar, lb_Kar2, lb_OlusanKarMiktar, lb_OlusanKarBF, lb_OlusanKarTutar) =
        t.ucSatir(QStringLiteral("Giren"), karPara);
    t.satirBasi({}, QStringLiteral("Kalan"), 4, false);
    lb_KalanMiktar = t.deger(QStringLiteral("lb_KalanMiktar"), 4, 1, false);
    // The unit price of the remaining stock is an input: the user can type another price and press
    // Enter to recompute the block without a new database read.
    ed_KalanBF = t.giris(QStringLiteral("ed_KalanBF"), 4, 2);
    ed_KalanBF->installEventFilter(this);
    lb_KalanTutar = t.deger(QStringLiteral("lb_KalanTutar"), 4, 3, true);
    t.satirBasi({}, QStringLiteral("Sonuç"), 5, karPara);
    lb_SonucMiktar = t.deger(QStringLiteral("lb_SonucMiktar"), 5, 1, karPara);
    lb_SonucBF = t.deger(QStringLiteral("lb_SonucBF"), 5, 2, true);
    lb_SonucTutar = t.deger(QStringLiteral("lb_SonucTutar"), 5, 3, true);
    sol->addWidget(gbKarlilik);
    lbKurEksik = etiket(cxGroupBox1, QStringLiteral("lbKurEksik"));
    lbKurEksik->setWordWrap(true);
    sol->addWidget(lbKurEksik);
    sol->addStretch(1);
    ana->addLayout(sol);

    // ---- right panel: the verdict row; the screens add the rest ----
    sag = new QVBoxLayout;
    auto* ust = new QHBoxLayout;
    LbPerformans = etiket(cxGroupBox1, QStringLiteral("LbPerformans"));
    QFont buyuk = LbPerformans->font();
    buyuk.setBold(true);
    buyuk.setPointSize(buyuk.pointSize() + 6);
    LbPerformans->setFont(buyuk);
    // Without this the label would not paint its Window colour, and the verdict's background would
    // stay invisible.
    LbPerformans->setAutoFillBackground(true);
    // Taken before any verdict has recoloured the label, so ModelPerformans can return to it
    // later.
    m_yaziRengi = LbPerformans->palette().color(QPalette::WindowText);
    ust->addWidget(LbPerformans, 1);
    BtnDetay = dugme(cxGroupBox1, QStringLiteral("BtnDetay"), QStringLiteral("Detay"));
    btnBtnCikis = dugme(cxGroupBox1, QStringLiteral("btnBtnCikis"), QStringLiteral("Çıkış"));
    ust->addWidget(BtnDetay);
    ust->addWidget(btnBtnCikis);
    sag->addLayout(ust);
    ana->addLayout(sag, 1);

    dbgTVStokDurum = izgara(cxGroupBox1, QStringLiteral("dbgTVStokDurum"), mtStokDurum.get());
    dbgTVHareketler = izgara(cxGroupBox1, QStringLiteral("dbgTVHareketler"), mtHareketler.get());
    sutun(dbgTVHareketler, QStringLiteral("Tarih"), QStringLiteral("Tarih"), QStringLiteral("dd.mm.yyyy"));
    sutun(dbgTVHareketler, QStringLiteral("TabloAdi"), QStringLiteral("TabloAdı"));
    sutun(dbgTVHareketler, QStringLiteral("Miktar"), QStringLiteral("Miktar"), QStringLiteral("###,###.00"));
    sutun(dbgTVHareketler, QStringLiteral("KumMiktar"), QStringLiteral("KumMiktar"), QStringLiteral("###,###.00"));
    // CariNo stays a column so that its value is part of the row, but it is not shown.
    sutun(dbgTVHareketler, QStringLiteral("CariNo"), QStringLiteral("CariNo"))->setVisible(false);

    connectGuarded(BtnYenile, &QPushButton::clicked, this, [this] { BtnYenileClick(); });
    connectGuarded(BtnModelKart, &QPushButton::clicked, this, [this] { BtnModelKartClick(); });
    connectGuarded(BtnDetay, &QPushButton::clicked, this, [this] { BtnDetayClick(); });
    connectGuarded(btnBtnCikis, &QPushButton::clicked, this, [this] { close(); });
    connectGuarded(chbKarlilik, &QCheckBox::toggled, this, [this] { chbKarlilikClick(); });
    connectGuarded(ara, &QAction::triggered, this, [this] { edtModelKodPropertiesButtonClick(); });
    kodAlaniniBagla(this, edtModelKod, BtnYenile, [this] { BtnYenileClick(); }, [this] { edtModelKodExit(); });
    // The array is passed as first, last, next, previous, matching the list g below index by
    // index: button 2 has index 1 and gives Gezinti::Son.
    gezintiyiBagla(this, {btnBarLargeButton1, btnBarLargeButton2, btnBarLargeButton3, btnBarLargeButton4},
                   [this](int i) {
                       const Gezinti g[] = {Gezinti::Ilk, Gezinti::Son, Gezinti::Sonraki, Gezinti::Onceki};
                       gez(g[i]);
                   });
}

// Releases the registration here as well as in FormClose, so a screen destroyed without being
// closed does not stay registered.
TFModelAnalizTaban::~TFModelAnalizTaban()
{
    Screens::releaseInstance(m_ayar.sinif, this);
}

// The trimmed code is what the filter, the refresh and the opened windows use, so blanks around a
// typed code do not matter to them, and a field of blanks counts as empty.
QString TFModelAnalizTaban::model() const
{
    return edtModelKod->text().trimmed();
}

// Order matters: lists first, then the saved choices that tick entries in them, then the money
// right, and last the refresh for a model handed over by the opener.
void TFModelAnalizTaban::FormShow()
{
    TFBaseForm::FormShow();
    edtModelKod->clear();
    ccb_Cins->clearEntries();
    // The names are read with value(i), which yields an empty text where the name list is shorter
    // than the code list, instead of reading past its end.
    for (qsizetype i = 0; i < Dm->SLCinsList_Kod.size(); ++i)
        ccb_Cins->addEntry(Dm->SLCinsList_Kod.at(i), Dm->SLCinsList_Unvan.value(i));
    toplamlariYaz([] {
        ModelToplamBlogu b = ModelToplamBlogu::sifir();
        b.lb_SatisBF = b.lb_OlusanKarMiktar = b.lb_OlusanKarBF = b.lb_OlusanKarTutar = QStringLiteral("0");
        return b;
    }());

    chb_DepoKod->clear();
    // The empty first entry stands for all depots.
    chb_DepoKod->addItem(QString());
    // The user's depot right is a piece of SQL condition appended after "and"; when it is blank,
    // GetDepoKartFiltre supplies the condition instead.
    const QString yetki = Dm->DepoYetkim.trimmed().isEmpty() ? Dm->GetDepoKartFiltre(QStringLiteral("depokod"))
                                                             : Dm->DepoYetkim;
    SqlQuery q = Dm->DbBaglanti.query(QStringLiteral("select depokod, unvan from sss_kr_depo where flgaktif = 1 and ") +
                                      yetki);
    q.exec();
    while (q.next())
        chb_DepoKod->addItem(q.str(QStringLiteral("depokod")));

    const IniFile ini(formsIniPath());
    const QString cins = ini.readString(bolum(), QStringLiteral("CinsKod"));
    for (int i = 0; i < ccb_Cins->entryCount(); ++i)
        if (ccb_Cins->entryCode(i) == cins)
            ccb_Cins->setChecked(cins, true);
    chbKarlilik->setChecked(ini.readString(bolum(), QStringLiteral("Karlilik")) == QLatin1String("1"));
    // Called directly because setChecked emits toggled only on a change: an unticked box set to
    // unticked again would otherwise leave the totals block visible.
    chbKarlilikClick();

    etiketleriDuzelt(this, Image1);
    paraHakkiniUygula(this);

    if (!glbModelKod.isEmpty()) {
        edtModelKod->setText(glbModelKod);
        // The focus leaves the code field before the refresh, so a later loss of focus there does
        // not start a second one.
        BtnYenile->setFocus();
        BtnYenileClick();
    }
}


void TFModelAnalizTaban::FormClose()
{
    TFBaseForm::FormClose();
    IniFile ini(formsIniPath());
    ini.writeStrings(bolum(), {{QStringLiteral("CinsKod"), ccb_Cins->codes()},
                                    {QStringLiteral("Karlilik"), chbKarlilik->isChecked() ? QStringLiteral("1")
                                                                                          : QStringLiteral("0")}});
    Screens::releaseInstance(m_ayar.sinif, this);
}

// Exceptions must not travel through Qt's event delivery, so both actions run inside guarded.
// Returning true consumes the event: Enter in the price field does not go on to the line edit or a
// default button.
bool TFModelAnalizTaban::eventFilter(QObject* o, QEvent* e)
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

// The counterpart of toplamlariYaz: a figure added to the block must be added to both, or it is
// lost when the block is read back and written again.
ModelToplamBlogu TFModelAnalizTaban::toplamlar() const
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

void TFModelAnalizTaban::toplamlariYaz(const ModelToplamBlogu& b)
{
    ToplamKutusu::ucSatiriYaz({lb_MaliyetMiktar, lb_MaliyetBF, lb_MaliyetTutar, lb_SatisMiktar, lb_SatisBF, lb_SatisTutar,
                               lb_OlusanKarMiktar, lb_OlusanKarBF, lb_OlusanKarTutar},
                              b);
    lb_KalanMiktar->setText(b.lb_KalanMiktar);
    ed_KalanBF->setText(b.ed_KalanBF);
    lb_KalanTutar->setText(b.lb_KalanTutar);
    lb_SonucMiktar->setText(b.lb_SonucMiktar);
    lb_SonucBF->setText(b.lb_SonucBF);
    lb_SonucTutar->setText(b.lb_SonucTutar);
}

ModelAnalizFiltresi TFModelAnalizTaban::filtre() const
{
    return {model(), chb_DepoKod->currentText(), ccb_Cins->checkedCodes()};
}

// Runs at the start of each refresh, even for an empty code. The missing-rate count is cleared
// here too, so the note under the totals counts one refresh only.
void TFModelAnalizTaban::sifirla()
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

void TFModelAnalizTaban::edtModelKodExit()
{
    if (model().isEmpty())
        return;
    EdtModelUnvan->setText(Dm->GetModelKodUnvanList(model()));
    BtnYenile->setFocus();
    BtnYenileClick();
}

// Opens the model search limited to the ticked kinds. The condition travels as text, so each kind
// code is quoted with sqlQuote; with no kind ticked no condition is added and all models are
// offered.
void TFModelAnalizTaban::edtModelKodPropertiesButtonClick()
{
    QString kosul;
    QStringList cinsler;
    for (const QString& c : ccb_Cins->checkedCodes())
        cinsler << QStringLiteral("cinskod = ") + sqlQuote(c);
    if (!cinsler.isEmpty())
        kosul = QStringLiteral(" and (") + cinsler.join(QStringLiteral(" or ")) + QStringLiteral(")");
    const QString ad = objectName() + QStringLiteral(".edtModelKod");
    Dm->Oku_gitemindex(ad);
    Dm->ArabulDev(QStringLiteral("select ModelKod,Unvan as ModelUnvan From sss_kr_modelkart where 1=1") + kosul,
                  QStringLiteral("ModelKod"), QStringLiteral("50,150"), edtModelKod->text());
    Dm->Yaz_gitemindex(ad);
    if (Dm->AraOk) {
        edtModelKod->setText(Dm->gvListeleReturn1);
        // the refresh button has the focus before the title is filled
        BtnYenile->setFocus();
        edtModelKodExit();
    }
}

// Steps through the model codes of the ticked kinds in database order, reading the list anew each
// time, so cards added meanwhile are included. An empty list changes nothing.
void TFModelAnalizTaban::gez(Gezinti g)
{
    QString sql = QStringLiteral("select modelkod from sss_kr_modelkart where 1=1");
    QVariantMap p;
    QStringList cinsler;
    for (const QString& c : ccb_Cins->checkedCodes()) {
        const QString ad = QStringLiteral("c%1").arg(cinsler.size());
        cinsler << QStringLiteral("cinskod = :") + ad;
        p.insert(ad, c);
    }
    // Two ticked kinds give " and (cinskod = :c0 or cinskod = :c1)". The parentheses keep the or
    // from escaping any condition that stands before it.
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
        // Next and previous need a starting point: a code outside the list, for example of an
        // unticked kind, leaves the screen as it is. First and last work without one.
        const qsizetype simdiki = kodlar.indexOf(edtModelKod->text());
        if (simdiki < 0)
            return;
        // The step stops at the ends. With three codes and the last one shown, next gives 3,
        // clamped to 2, and the same model is refreshed.
        i = std::clamp<qsizetype>(simdiki + (g == Gezinti::Sonraki ? 1 : -1), 0, kodlar.size() - 1);
        break;
    }
    }
    edtModelKod->setText(kodlar.at(i));
    BtnYenileClick();
}

void TFModelAnalizTaban::chbKarlilikClick()
{
    gbKarlilik->setVisible(chbKarlilik->isChecked());
}

void TFModelAnalizTaban::resimYukle(const QString& ad)
{
    const QString klasor = userPrefs().glbResimYolu;
    if (klasor.isEmpty())
        return;
    try {
        // With a web address as picture folder, the kiosk picture of the model is shown and ad is
        // not used. modelresim_path stays empty as sifirla left it, so a double click opens
        // nothing.
        if (ResimServisi::webAdresiMi(klasor)) {
            const QString web = ModelAnalizService(*Dm).kioskResmi(model());
            const QImage img = ResimServisi::webdenOku(klasor, web, Image1->size());
            if (!img.isNull())
                Image1->setPixmap(QPixmap::fromImage(img));
            return;
        }
        // The path is kept even when no such file exists; resimAcilabilir checks again before the
        // file is opened. An empty name leads to the placeholder picture.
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

// The full refresh. It needs the kinds and depot as they stand in the controls, and runs in a
// fixed order: reset, cost and picture, tables, the derived screen's own steps, then totals and
// verdict, which build on the earlier results.
void TFModelAnalizTaban::BtnYenileClick()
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

    // Empty means that the cost is unknown for lack of a rate, which is different from a cost of
    // 0. The purchase average always gives a number, because lines without a factor are merely
    // left out and counted; only the card cost can be empty.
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
    // The derived screen's steps share the rates and the missing-rate counter, so a rate is not
    // asked for again and their gaps appear in the same note.
    kendiAdimlari(s, f, kurlar, m_kurEksigi);
    // Cleared first, so that if reading the new hint throws, the hint of the previous model does
    // not remain.
    lb_SatisBF->setToolTip(QString());
    lb_SatisBF->setToolTip(s.fiyatListesiIpucu(kod));

    // the totals block: arithmetic ends it silently, a database error is shown; the verdict runs
    ModelToplamBlogu b = toplamlar();
    guarded([&] {
        // The figures are passed as functions, so a query runs only when the calculation gets to
        // it. The remaining stock is the sum of the stock table, which therefore must be filled
        // before. b lives outside guarded, so what was computed before an error is still written
        // below.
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

void TFModelAnalizTaban::ModelPerformans(const QString& pModelKod, double pGirenMiktar, double pMaliyetBF,
                                         double pSatisMiktar, double pSatisTutar)
{
    PerformansGirdisi g{pGirenMiktar, pMaliyetBF, pSatisMiktar, pSatisTutar, {}, {}, 0};
    // The service fills the remaining fields of g from the database; the four figures from the
    // totals block are already in it.
    ModelPerformansService(*Dm).oku(pModelKod, g);
    const PerformansSonucu r = modelPerformans(g, PerformansEsikleri::of(*Dm), TDm::GetSqlDate());
    // No verdict: the label stays blank and uncoloured, as sifirla left it.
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

// A what-if calculation: it starts from the figures on screen, applies the typed price and writes
// the whole block back, without any query. The next refresh replaces the result.
void TFModelAnalizTaban::ed_KalanBFKeyPress()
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
    // Only a file lying directly in the picture folder passes. Canonical paths resolve links and
    // "..", so with folder /resim the file /resim/a.jpg is accepted and /resim/alt/a.jpg is not. A
    // folder that does not exist has an empty canonical path and matches no file.
    if (!f.isFile() || f.canonicalPath() != QFileInfo(klasor).canonicalFilePath())
        return false;
    // The type comes from the file's content, not its extension, so a text file named a.jpg is
    // refused.
    const QByteArray tur = QImageReader::imageFormat(dosya);
    return tur == "jpeg" || tur == "png" || tur == "bmp";
}

void TFModelAnalizTaban::Image1DblClick()
{
    if (resimAcilabilir(modelresim_path, userPrefs().glbResimYolu))
        TFUrunResmi::dosyaGoster(modelresim_path, model(), this);
}

void TFModelAnalizTaban::BtnModelKartClick()
{
    modelKartiAc(model(), this);
}

void modelKartiAc(const QString& modelKod, QWidget* parent)
{
    if (modelKod.isEmpty())
        return;
    const QString sinif = QStringLiteral("TFModelKart");
    if (!Screens::has(sinif)) {
        Dialogs::showMessage(Screens::notAvailableText(QStringLiteral("Model Kartı")));
        return;
    }
    // exec runs its own event loop, in which the parent may be closed and take the card with it.
    // The QPointer then becomes null and the delete at the end does nothing.
    QPointer<QWidget> w = Screens::create(sinif, parent);
    if (!w)
        return;
    // The code must be set before exec, which returns only after the card has been closed.
    w->setProperty("DefaultKartNo", modelKod);
    setFormTag(w, 151400);
    if (auto* d = qobject_cast<QDialog*>(w.data()))
        d->exec();
    delete w.data();
}

void TFModelAnalizTaban::BtnDetayClick()
{
    if (model().isEmpty())
        return;
    // The detail window is modal and lives on the stack: it gets its code before exec and is gone
    // when this method returns, before its parent can be destroyed normally.
    TFModelAnalizEkraniDetay d(this);
    d.ModelKod = model();
    d.exec();
}

} // namespace talvo
