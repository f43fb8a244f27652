/*
 * Lays out and fills the sales side of a model analysis: stock and movement grids on top, a
 * customer grid below, and three distribution grids at the bottom. The constructor gives four
 * in-memory tables their fields, binds a grid to each and places the grids in the base class's
 * right-hand layout. On a refresh kendiAdimlari loads those same tables through ModelSatisService
 * and sorts them by quantity. A double click on a customer row takes the account from the customer
 * table and opens that customer's sales analysis.
 */
#include "reports/sales/ModelAnalizEkraniSatis.h"

#include "core/Dm.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "reports/sales/CariAnalizEkraniSatis.h"
#include "reports/sales/ModelSatisService.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvo {

using namespace analiz;

void modelSatisAnaliziAc(const QString& modelKod, QWidget* acan)
{
    TFModelAnalizTaban::ac(kModelAnalizEkraniSatis, QStringLiteral("MODEL ANALIZ EKRANI SATIS"), modelKod, acan);
}

// The tables get their fields before izgara hands their raw pointers to the grids; ownership stays
// with the unique_ptr members.
TFModelAnalizEkraniSatis::TFModelAnalizEkraniSatis(QWidget* parent)
    : TFModelAnalizTaban({kModelAnalizEkraniSatis, QStringLiteral("MODEL ANALİZ EKRANI SATIŞ"), QStringLiteral("D.KOD"),
                          QStringLiteral("CINS"), QStringLiteral("M.KOD"), QStringLiteral("TOPLAMLAR"), false},
                         parent),
      mtCari(std::make_unique<MemTable>()),
      mtUlke(std::make_unique<MemTable>()),
      mtIl(std::make_unique<MemTable>()),
      mtMt(std::make_unique<MemTable>())
{
    BtnDetay->setObjectName(QStringLiteral("btnBtnDetay"));
    ModelSatisService::musteriAlanlari(*mtCari);
    ModelSatisService::dagilimAlanlari(*mtUlke, ModelSatisService::Dagilim::Ulke);
    ModelSatisService::dagilimAlanlari(*mtIl, ModelSatisService::Dagilim::Il);
    ModelSatisService::dagilimAlanlari(*mtMt, ModelSatisService::Dagilim::Temsilci);

    const QString miktar = QStringLiteral("###,###.00"), tutar = QStringLiteral("###,##0.00");
    auto* ustSatir = new QHBoxLayout;
    sutun(dbgTVStokDurum, QStringLiteral("StokKod"), QStringLiteral("StokKod"), {}, false, 140);
    sutun(dbgTVStokDurum, QStringLiteral("Miktar"), QStringLiteral("Miktar"), miktar, true)->setFooterFormat(tutar);
    ustSatir->addWidget(dbgTVStokDurum, 1);
    ustSatir->addWidget(dbgTVHareketler, 1);
    sag->addLayout(ustSatir, 2);

    dbgCariTV = izgara(cxGroupBox1, QStringLiteral("dbgCariTV"), mtCari.get());
    // Hidden, and not needed for the double click, which reads the account from mtCari.
    sutun(dbgCariTV, QStringLiteral("CariNo"), QStringLiteral("CariNo"))->setVisible(false);
    sutun(dbgCariTV, QStringLiteral("CariUnvan"), QStringLiteral("CariUnvan"), {}, false, 200);
    satisSutunlari(dbgCariTV);
    sag->addWidget(dbgCariTV, 2);

    auto* altSatir = new QHBoxLayout;
    // `alan` serves as field name and caption alike, so it must be a field of the table passed in.
    // The reference captures hold because the lambda is called only inside this constructor.
    const auto dagilimIzgarasi = [&](const QString& ad, MemTable* mt, const QString& alan) {
        GridView* g = izgara(cxGroupBox1, ad, mt);
        sutun(g, alan, alan, {}, false, 120);
        sutun(g, QStringLiteral("Miktar"), QStringLiteral("Miktar"), miktar, true)->setFooterFormat(tutar);
        altSatir->addWidget(g, 1);
        return g;
    };
    dbgTVUlke = dagilimIzgarasi(QStringLiteral("dbgTVUlke"), mtUlke.get(), QStringLiteral("Ulke"));
    dbgTVIL = dagilimIzgarasi(QStringLiteral("dbgTVIL"), mtIl.get(), QStringLiteral("IL"));
    dbgTVMT = dagilimIzgarasi(QStringLiteral("dbgTVMT"), mtMt.get(), QStringLiteral("Mt"));
    sag->addLayout(altSatir, 1);

    connectGuarded(dbgCariTV, &GridView::rowDoubleClicked, this, [this] { dbgCariTVCellDblClick(); });
}

// Defined here, where MemTable is a complete type, as unique_ptr needs that to delete the tables.
TFModelAnalizEkraniSatis::~TFModelAnalizEkraniSatis() = default;

// Works from the filter alone; the service, the rates and the missing-rate counter handed in stay
// unused, so this step never reports a missing rate.
void TFModelAnalizEkraniSatis::kendiAdimlari(ModelAnalizService&, const ModelAnalizFiltresi& f, BugununKurlari&,
                                             KurEksigi&)
{
    ModelSatisService s(*Dm);
    s.musteriler(f, *mtCari);
    mtCari->sort(QStringLiteral("SatisMiktar"), Qt::DescendingOrder);
    // The pairs must match the ones the constructor passed to dagilimAlanlari, or a table would be
    // filled without having the right fields.
    const std::pair<ModelSatisService::Dagilim, MemTable*> dagilimlar[] = {
        {ModelSatisService::Dagilim::Ulke, mtUlke.get()},
        {ModelSatisService::Dagilim::Il, mtIl.get()},
        {ModelSatisService::Dagilim::Temsilci, mtMt.get()}};
    for (const auto& [d, mt] : dagilimlar) {
        s.dagilim(f, d, *mt);
        mt->sort(QStringLiteral("Miktar"), Qt::DescendingOrder);
    }
}

void TFModelAnalizEkraniSatis::dbgCariTVCellDblClick()
{
    // The grid's row number is used directly as the row number in mtCari, so grid and table must
    // keep the same order. A negative number means that no row is current.
    const int r = dbgCariTV->currentRow();
    if (r < 0)
        return;
    const QString cari = mtCari->value(r, QStringLiteral("CariNo")).toString();
    if (cari.isEmpty())
        return;
    // every way into this screen has tested 192000 already, which governs the other one too;
    // a sibling, not a child: closing one never closes the other
    cariSatisAnaliziAc(cari, parentWidget(), false);
}

} // namespace talvo
