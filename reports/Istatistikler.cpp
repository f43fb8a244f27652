/*
 * Shows a statistics screen of six small grids over a period chosen in a combo, and opens a
 * model's analysis from a double-click. The constructor builds the panels and binds each grid to a
 * table that lives as long as the form. Showing the form or choosing a period reads everything
 * through IstatistiklerService into local tables, then copies the results into the bound ones. The
 * panels are in no layout, so they are placed by hand from the body's size on showing and on every
 * resize of the body.
 */
#include "reports/Istatistikler.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "reports/IstatistiklerService.h"
#include "shell/Screens.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <span>

namespace talvo {

namespace {

// The key FormShow registers the form under and the destructor releases it by; both have to use
// the same text.
const QString kSinif = QStringLiteral("TFIstatistikler");

// One grid column: alan is the field it reads and also the tail of the column's object name, so
// "Miktar" in dbgTVSatis gives "dbgTVSatisMiktar".
struct Kolon {
    const char* alan;
    const char* baslik;   // nullptr: the field name
    int genislik;
};

} // namespace

TFIstatistikler::TFIstatistikler(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FIstatistikler"));
    setWindowTitle(QStringLiteral("İstatistikler"));
    Tag = 196000;
    // The tables get their fields before the grids are bound to them below. The four model lists
    // share one set of fields, which lets them share the column sets and the double-click.
    IstatistiklerService::sepetAlanlari(mt);
    for (MemTable* t : {&qSatilan, &qSatilmayan, &qHizliSatilan, &qYavasSatilan})
        IstatistiklerService::modelAlanlari(*t);
    IstatistiklerService::finansAlanlari(qFinans);

    auto* ana = new QVBoxLayout(cxGroupBox1);
    ana->setContentsMargins(0, 0, 0, 0);
    ana->setSpacing(0);
    pnlSecenek = new QWidget(cxGroupBox1);
    pnlSecenek->setObjectName(QStringLiteral("pnlSecenek"));
    auto* ust = new QHBoxLayout(pnlSecenek);
    cbSecenek = new QComboBox(pnlSecenek);
    cbSecenek->setObjectName(QStringLiteral("cbSecenek"));
    cbSecenek->addItems(IstatistiklerService::secenekler());
    ust->addWidget(cbSecenek);
    lbKurEksik = new QLabel(pnlSecenek);
    lbKurEksik->setObjectName(QStringLiteral("lbKurEksik"));
    ust->addWidget(lbKurEksik);
    ust->addStretch();
    ana->addWidget(pnlSecenek);
    pnlGovde = new QWidget(cxGroupBox1);
    pnlGovde->setObjectName(QStringLiteral("pnlGovde"));
    pnlGovde->installEventFilter(this);
    ana->addWidget(pnlGovde, 1);

    // model and kalan read the same fields; only the caption of Miktar differs, since the fast
    // sellers' grid shows it as a remaining quantity.
    const Kolon model[] = {{"ModelKod", "MODEL", 120}, {"Miktar", "MIKTAR", 90}};
    const Kolon kalan[] = {{"ModelKod", "MODEL", 120}, {"Miktar", "KALAN MIKTAR", 90}};
    const Kolon sepet[] = {{"UNVAN", nullptr, 140}, {"MIKTAR", "MİKTAR/TUTAR", 110}};
    const Kolon finans[] = {{"Tip", nullptr, 40},     {"Unvan", "UNVAN", 90}, {"ParaBirimi", "PB", 45},
                            {"Tutar", "TUTAR", 90},   {"DTutar", "DTUTAR", 90}};
    // Builds one panel with its caption over its grid and stores both in the members passed by
    // reference. ad is appended to "pnl", "lb" and "dbgTV" to form the object names.
    const auto panel = [this](QWidget*& p, GridView*& g, const char* ad, const char* baslik, MemTable& t,
                              std::span<const Kolon> kolonlar) {
        p = new QWidget(pnlGovde);
        p->setObjectName(QStringLiteral("pnl") + QLatin1String(ad));
        auto* l = new QVBoxLayout(p);
        l->setContentsMargins(2, 2, 2, 2);
        auto* etiket = new QLabel(QString::fromUtf8(baslik), p);
        etiket->setObjectName(QStringLiteral("lb") + QLatin1String(ad));
        etiket->setAlignment(Qt::AlignCenter);
        l->addWidget(etiket);
        g = new GridView(p, QStringLiteral("dbgTV") + QLatin1String(ad));
        for (const Kolon& k : kolonlar) {
            const QString alan = QLatin1String(k.alan);
            GridColumn* c = g->addColumn(g->objectName() + alan, alan, k.baslik ? QString::fromUtf8(k.baslik) : alan,
                                         k.genislik);
            c->setReadOnly(true);
        }
        g->setTable(&t);
        l->addWidget(g, 1);
    };
    panel(pnlSepet, dbgTVSepet, "Sepet", "SEPET", mt, sepet);
    panel(pnlSatis, dbgTVSatis, "Satis", "SATILANLAR", qSatilan, model);
    panel(pnlSatilmayan, dbgTVSatilmayan, "Satilmayan", "SATILMAYANLAR", qSatilmayan, model);
    panel(pnlFinans, dbgTVFinans, "Finans", "FİNANS", qFinans, finans);
    panel(pnlHizliSatilan, dbgTVHizliSatilan, "HizliSatilan", "HIZLI SATILANLAR(STOK 30 ADET)", qHizliSatilan, kalan);
    panel(pnlYavasSatilan, dbgTVYavasSatilan, "YavasSatilan", "YAVAŞ SATILANLAR(SATIŞ 20 ADET)", qYavasSatilan, model);
    dbgTVFinans->columnByField(QStringLiteral("Tip"))->setVisible(false);

    // activated reports only the user's choices, and also reports choosing the same entry again,
    // which rereads the figures. FormShow therefore has to make the first read itself.
    connectGuarded(cbSecenek, &QComboBox::activated, this, [this] { cbSecenekPropertiesCloseUp(); });
    for (GridView* g : {dbgTVSatis, dbgTVSatilmayan, dbgTVHizliSatilan, dbgTVYavasSatilan})
        connectGuarded(g, &GridView::rowDoubleClicked, this, [this, g] { modelAnaliziAc(g); });
    // Has to come after the panel calls, as izgaralar() hands out the grid pointers they set.
    for (const auto& [g, bolum] : izgaralar())
        izgaraDuzeni(g, bolum);
    resize(1000, 640);
}

TFIstatistikler::~TFIstatistikler()
{
    // The tables are members and are destroyed before QWidget deletes the child grids, so each
    // grid lets go of its table here first.
    for (const auto& [g, bolum] : izgaralar())
        g->setTable(nullptr);
    Screens::releaseInstance(kSinif, this);
}

// Pairs each grid with its own layout section name. The destructor walks the same list, so a grid
// left out would miss both its layout and its detaching from the table.
QList<std::pair<GridView*, QString>> TFIstatistikler::izgaralar() const
{
    return {{dbgTVSepet, QStringLiteral("IstatistiklerSepet")},
            {dbgTVSatis, QStringLiteral("IstatistiklerSatis")},
            {dbgTVSatilmayan, QStringLiteral("IstatistiklerSatilmayan")},
            {dbgTVFinans, QStringLiteral("IstatistiklerFinans")},
            {dbgTVHizliSatilan, QStringLiteral("IstatistiklerHizliSatilan")},
            {dbgTVYavasSatilan, QStringLiteral("IstatistiklerYavasSatilan")}};
}

// Splits the area into two rows of three, left to right and then top to bottom. The side columns
// take about a third less 5 pixels and the middle one the rest, so rounding leaves no gap: 1000 x
// 601 gives widths 329, 342, 329 and heights 301, 300.
QList<QRect> TFIstatistikler::panelYerleri(const QSize& alan)
{
    const int yan = (alan.width() + 2) / 3 - 5;
    const int orta = alan.width() - 2 * yan;
    const int ustYukseklik = (alan.height() + 1) / 2;
    const int altYukseklik = alan.height() - ustYukseklik;
    QList<QRect> l;
    for (const auto& [y, h] : {std::pair{0, ustYukseklik}, {ustYukseklik, altYukseklik}}) {
        l << QRect(0, y, yan, h) << QRect(yan, y, orta, h) << QRect(yan + orta, y, yan, h);
    }
    return l;
}

void TFIstatistikler::yerlestir()
{
    const QList<QRect> yerler = panelYerleri(pnlGovde->size());
    // The order has to match panelYerleri: the first three fill the upper row, the last three the
    // lower.
    QWidget* const paneller[] = {pnlSepet, pnlSatis, pnlSatilmayan, pnlFinans, pnlHizliSatilan, pnlYavasSatilan};
    for (int i = 0; i < 6; ++i)
        paneller[i]->setGeometry(yerler[i]);
}

bool TFIstatistikler::eventFilter(QObject* o, QEvent* e)
{
    if (o == pnlGovde && e->type() == QEvent::Resize)
        yerlestir();
    // The resize is only observed; the event still goes on to the base class and to the body.
    return TFBaseForm::eventFilter(o, e);
}

void TFIstatistikler::FormShow()
{
    TFBaseForm::FormShow();
    Screens::setInstance(kSinif, this);
    yerlestir();
    // Without a data module the form still opens with its panels placed, but the grids stay empty.
    if (!Dm)
        return;
    cbSecenekPropertiesCloseUp();
}

void TFIstatistikler::cbSecenekPropertiesCloseUp()
{
    // One server date serves the period and both watch lists, so they agree on the day even if the
    // run crosses midnight.
    const QDate bugun = TDm::GetSqlDate();
    // The period is picked by the entry's position, not its text, so the order of secenekler() has
    // to stay in step with aralik().
    const IstatistikAraligi a = IstatistiklerService::aralik(cbSecenek->currentIndex(), bugun);
    IstatistiklerService s(*Dm);
    // read whole before any grid changes: a failing query leaves the screen as it was
    MemTable sepet, satilan, satilmayan, finans, hizli, yavas;
    KurEksigi eksik;
    s.sepet(a, sepet);
    s.satilanlar(a, satilan);
    s.satilmayanlar(a, satilmayan);
    s.finans(a, finans, eksik);
    // the watch lists are filled once, at the first run that finds rows
    const bool hizliBos = qHizliSatilan.rowCount() == 0, yavasBos = qYavasSatilan.rowCount() == 0;
    // The watch lists depend on today's date and not on the chosen period. While one is empty it
    // is queried again on each run.
    if (hizliBos)
        s.hizliSatilanlar(bugun, hizli);
    if (yavasBos)
        s.yavasSatilanlar(bugun, yavas);
    // The grid is detached while its table is overwritten, so it never works on a half-copied one.
    // The rows are copied because the source tables end with this method.
    const auto koy = [](GridView* g, MemTable& hedef, const MemTable& yeni) {
        g->setTable(nullptr);
        hedef.copyFrom(yeni);
        g->setTable(&hedef);
    };
    koy(dbgTVSepet, mt, sepet);
    koy(dbgTVSatis, qSatilan, satilan);
    koy(dbgTVSatilmayan, qSatilmayan, satilmayan);
    koy(dbgTVFinans, qFinans, finans);
    // Tests the flag taken before the queries: a list that already had rows was not read again,
    // and copying its empty local table would wipe it.
    if (hizliBos)
        koy(dbgTVHizliSatilan, qHizliSatilan, hizli);
    if (yavasBos)
        koy(dbgTVYavasSatilan, qYavasSatilan, yavas);
    // eksik starts empty on each run and only the finance query is given it, so the label speaks
    // for the current period alone.
    kurEksigi = eksik;
    lbKurEksik->setText(kurEksigi.metin());
}

// Opens the analysis for the current row of the grid that was double-clicked. No row, no table or
// a blank model code ends it silently, before the rights check can show a message.
void TFIstatistikler::modelAnaliziAc(GridView* grid)
{
    const int r = grid->currentRow();
    if (r < 0 || !grid->table())
        return;
    const QString model = grid->table()->value(r, QStringLiteral("ModelKod")).toString().trimmed();
    if (model.isEmpty())
        return;
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, 192000)) {
        Dialogs::showMessage(QStringLiteral("Yetkiniz Yoktur!"));
        return;
    }
    // the analysis lives in the sales analyses; it raises an open one or opens one on the model
    if (!Screens::runAction(QStringLiteral("ModelAnaliziAc"),
                            {{QStringLiteral("ModelKod"), model}, {QStringLiteral("Acan"), QVariant::fromValue<QObject*>(this)}}))
        Dialogs::showMessage(Screens::notAvailableText(QStringLiteral("MODEL ANALIZ EKRANI")));
}

} // namespace talvo
