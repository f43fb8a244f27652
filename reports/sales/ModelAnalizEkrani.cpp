/*
 * Builds the model analysis screen on top of TFModelAnalizTaban and fills its grids through
 * ModelAnalizService. The constructor defines the fields of the in-memory tables, lays grids over
 * them in three rows and wires the clicks. kendiAdimlari empties the drill-down tables and refills
 * the movement, production and cost tables. A click then queries one level deeper: a movement type
 * or a stock code leads to depots, a movement row to accounts, and an account to depots with stock
 * codes. HareketlerTarih and HareketlerTabloAdi carry the clicked movement down to that last step.
 * Double clicks open the colour windows.
 */
#include "reports/sales/ModelAnalizEkrani.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "reports/FinansRaporu.h"
#include "shell/Screens.h"

#include <QHBoxLayout>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include <functional>

namespace talvo {

using namespace analiz;

// Opening goes through the base's ac with the same kModelAnalizEkrani that the constructor below
// hands to the base; change the two together.
void modelAnaliziAc(const QString& modelKod, QWidget* acan)
{
    TFModelAnalizTaban::ac(kModelAnalizEkrani, QStringLiteral("MODEL ANALIZ EKRANI"), modelKod, acan);
}

TFModelAnalizEkrani::TFModelAnalizEkrani(QWidget* parent)
    : TFModelAnalizTaban({kModelAnalizEkrani, QStringLiteral("MODEL ANALİZ EKRANI"), QStringLiteral("DepoKod"),
                          QStringLiteral("Cins"), QStringLiteral("Model"), QStringLiteral("Toplamlar")},
                         parent),
      mtHtTip(std::make_unique<MemTable>()),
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
    // The fields are defined before a grid is laid over each table. The flag of maliyetAlanlari
    // goes with the stokla argument of maliyetIzgarasi further down: true for the three tables
    // whose grid has a Stok column, false for mtGenelGider.
    ModelAnalizService::tipAlanlari(*mtHtTip);
    ModelAnalizService::uretimAlanlari(*mtIstasyonUretim);
    ModelAnalizService::maliyetAlanlari(*mtHamMadde, true);
    ModelAnalizService::maliyetAlanlari(*mtYardimci, true);
    ModelAnalizService::maliyetAlanlari(*mtAmbalaj, true);
    ModelAnalizService::maliyetAlanlari(*mtGenelGider, false);
    ModelAnalizService::istasyonAlanlari(*mtIstasyon);
    ModelAnalizService::depoAlanlari(*mtDepoDetay);
    ModelAnalizService::cariAlanlari(*mtCariDetay);
    ModelAnalizService::altAlanlari(*mtAltDetay);

    auto* hareketSatiri = new QHBoxLayout;
    pgc1 = new QTabWidget(cxGroupBox1);
    pgc1->setObjectName(QStringLiteral("pgc1"));
    dbgTV = izgara(pgc1, QStringLiteral("dbgTV"), mtHtTip.get());
    sutun(dbgTV, QStringLiteral("TabloAdi"), QStringLiteral("TabloAdi"));
    sutun(dbgTV, QStringLiteral("Miktar"), QStringLiteral("Miktar"), QStringLiteral("###,##0"), true);
    pgc1->addTab(dbgTV, QStringLiteral("Stok Hareketleri"));
    // dbgTVStokDurum, dbgTVHareketler and the layout sag are used here without being created, so
    // the base constructor must have made them already. addTab takes the grid out of its former
    // parent and into pgc1.
    sutun(dbgTVStokDurum, QStringLiteral("StokKod"), QStringLiteral("StokKod"), {}, false, 140);
    sutun(dbgTVStokDurum, QStringLiteral("Giren"), QStringLiteral("Giren"), QStringLiteral("###,##0"), true);
    sutun(dbgTVStokDurum, QStringLiteral("Miktar"), QStringLiteral("Miktar"), QStringLiteral("###,##0"), true);
    pgc1->addTab(dbgTVStokDurum, QStringLiteral("Stok Adedi"));
    hareketSatiri->addWidget(pgc1, 1);
    hareketSatiri->addWidget(dbgTVHareketler, 1);
    // The three rows are added with stretches 2, 1 and 2, so the detail row in the middle gets
    // about half the height of either neighbour.
    sag->addLayout(hareketSatiri, 2);

    auto* detaySatiri = new QHBoxLayout;
    dbgTVStokDurumDetail = izgara(cxGroupBox1, QStringLiteral("dbgTVStokDurumDetail"), mtDepoDetay.get());
    sutun(dbgTVStokDurumDetail, QStringLiteral("DepoKod"), QStringLiteral("DepoKod"));
    sutun(dbgTVStokDurumDetail, QStringLiteral("Miktar"), QStringLiteral("Miktar"), QStringLiteral("###,###.00"), true)
        ->setFooterFormat(QStringLiteral("###,##0.00"));
    dbgTVHareketlerDetail = izgara(cxGroupBox1, QStringLiteral("dbgTVHareketlerDetail"), mtCariDetay.get());
    // The account number is hidden from the user but still needed: dbgTVHareketlerDetailCellClick
    // reads it from mtCariDetay to query the next level.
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
    // Builds one cost tab and returns its grid. stokla adds the Stok column and otherwise changes
    // only the headings of BF and PB, not the fields behind them. DTutar is the one column with a
    // footer sum. The tabs appear in the order of the calls.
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
    // The drill-downs hang on the view's clicked signal, which the mouse raises and the arrow keys
    // do not. Moving through a grid by keyboard therefore leaves the details on the row clicked
    // last.
    connectGuarded(dbgTV->view(), &QTreeView::clicked, this, [this] { dbgTVCellClick(); });
    connectGuarded(dbgTVStokDurum->view(), &QTreeView::clicked, this, [this] { dbgTVStokDurumCellClick(); });
    connectGuarded(dbgTVHareketler->view(), &QTreeView::clicked, this, [this] { dbgTVHareketlerCellClick(); });
    connectGuarded(dbgTVHareketlerDetail->view(), &QTreeView::clicked, this,
                   [this] { dbgTVHareketlerDetailCellClick(); });
    connectGuarded(dbgTVIstasyon, &GridView::rowDoubleClicked, this, [this] { dbgTVIstasyonCellDblClick(); });
    connectGuarded(dbgHamMaddeDBTV, &GridView::rowDoubleClicked, this, [this] { dbgHamMaddeDBTVCellDblClick(); });
}

// Defaulted here rather than in the class, where MemTable.h is included and the unique_ptr members
// can delete complete types.
TFModelAnalizEkrani::~TFModelAnalizEkrani() = default;

// Fills the tables this screen adds to the base's. Only hareketTipleri receives the whole filter;
// production and costs go by the model code, so the other filter values do not change them.
// CinsKod has to be current before the call, since the cost queries use it.
void TFModelAnalizEkrani::kendiAdimlari(ModelAnalizService& s, const ModelAnalizFiltresi& f, BugununKurlari& kurlar,
                                        KurEksigi& eksik)
{
    const QString kod = f.modelKod;
    // The details belong to a row clicked in the previous results, so they are emptied before the
    // new rows arrive and stay empty until the next click.
    for (MemTable* mt : {mtDepoDetay.get(), mtCariDetay.get(), mtAltDetay.get()})
        mt->clear();
    s.hareketTipleri(f, *mtHtTip);
    s.uretim(kod, *mtIstasyonUretim);
    // Largest quantity first: rows of 5, 12 and 8 end up as 12, 8, 5.
    mtIstasyonUretim->sort(QStringLiteral("Miktar"), Qt::DescendingOrder);
    // The letter and the table have to match, or rows land under the wrong tab: A goes to
    // mtAmbalaj, Y to mtYardimci, H to mtHamMadde and G to mtGenelGider. The same kurlar and eksik
    // pass through the four calls, so one set of rates and one record of missing ones serves them
    // together.
    s.maliyetSatirlari(CinsKod, kod, QStringLiteral("A"), *mtAmbalaj, kurlar, eksik);
    s.maliyetSatirlari(CinsKod, kod, QStringLiteral("Y"), *mtYardimci, kurlar, eksik);
    s.maliyetSatirlari(CinsKod, kod, QStringLiteral("H"), *mtHamMadde, kurlar, eksik);
    s.maliyetSatirlari(CinsKod, kod, QStringLiteral("G"), *mtGenelGider, kurlar, eksik);
    s.istasyonMaliyetleri(kod, *mtIstasyon);
}

// ---- drill-downs ----

namespace {

// The detail grids ignore their own failures: a grid stays as far as it was filled.
void sessizce(const std::function<void()>& fn)
{
    // Only Error is swallowed; any other exception passes on to the caller. In the handlers the
    // sort stands after the query inside fn, so when the query throws, the rows already added stay
    // in the order they came.
    try {
        fn();
    } catch (const Error&) {
    }
}

} // namespace

void TFModelAnalizEkrani::dbgTVCellClick()
{
    const int r = dbgTV->currentRow();
    // Cleared before the row check, so a click without a current row leaves an empty grid instead
    // of the depots of an earlier choice.
    mtDepoDetay->clear();
    if (r < 0)
        return;
    sessizce([&] {
        ModelAnalizService(*Dm).depoDurumuTabloya(model(), mtHtTip->value(r, QStringLiteral("TabloAdi")).toString(),
                                                  *mtDepoDetay);
        mtDepoDetay->sort(QStringLiteral("Miktar"), Qt::DescendingOrder);
    });
}

// Writes to the same mtDepoDetay as dbgTVCellClick, so the depot grid shows whichever of the two
// was clicked last, by stock code here and by movement type there.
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
    // Both lower levels go at once, because the depots in mtAltDetay belong to an account of the
    // movement being left.
    mtCariDetay->clear();
    mtAltDetay->clear();
    const int r = dbgTVHareketler->currentRow();
    if (r < 0)
        return;
    // Kept in members so that the account click below queries the movement whose accounts are on
    // show, even if the current row of dbgTVHareketler has moved since. They are set outside
    // sessizce, before the query, and so hold the new movement even when the query fails.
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
        // Combines the stored date and table name with the account of the clicked row, so it
        // depends on dbgTVHareketlerCellClick having run first; that handler is also what fills
        // mtCariDetay.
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
    // The station and the Fasoncu value come from the clicked row, while the kind and the model
    // are those of the screen.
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
    // ModelKod here is the Kod of the clicked material row, not the model under analysis as in the
    // station window above.
    renkPenceresi(QStringLiteral("OzelStokHamMaddeRenkAc"), QStringLiteral("Hammadde Stok"),
                  {{QStringLiteral("CinsKod"), CinsKod},
                   {QStringLiteral("ModelKod"), mtHamMadde->value(r, QStringLiteral("Kod"))}});
}

} // namespace talvo
