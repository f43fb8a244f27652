/*
 * Adds up stock movements per special code of the model card, sets each group's pieces in and out
 * against totals taken over all models, and shows the result in a grid or a workbook. The field
 * order laid down by alanlar ties the parts together: listele appends its rows by position and
 * kitap reads them back by the same positions. The form owns one MemTable for its whole life.
 * BtnGosterClick refills it and BtnExcelClick writes out whatever it holds, without another query.
 */
#include "reports/sales/SatisAnaliz4.h"

#include "core/Bicimler.h"
#include "core/Dm.h"
#include "platform/CheckCombo.h"
#include "platform/Database.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "reports/RaporCercevesi.h"
#include "reports/RaporIzgarasi.h"
#include "reports/sales/AnalizSecici.h"
#include "reports/sales/KitapSatiri.h"
#include "shell/Onizleme.h"
#include "shell/RaporKitabi.h"
#include "shell/Screens.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

namespace talvo {

namespace {

// One key for both the Screens instance and the raporCercevesi lookup, so the calls below must all
// use the same text.
const QString kSinif = QStringLiteral("TFSatisAnaliz4");
const QString kBolum = QStringLiteral("SatisAnaliz4");

// Percentage of toplam: 80 of 200 gives 40. The zero test keeps an empty database, or receipts and
// despatches that cancel out, from dividing by zero.
double pay(double deger, double toplam)
{
    return toplam == 0 ? 0 : deger * 100 / toplam;
}

} // namespace

// Sets up the nine fields from scratch. Their order is a contract: the value list in listele and
// the index list in kitap both count on it, so a new field means changing all three.
void SatisAnaliz4Service::alanlar(MemTable& mt)
{
    mt.clearAll();
    mt.addField(QStringLiteral("Grup"));
    mt.addField(QStringLiteral("ModelSayisi"), QMetaType(QMetaType::Int), bicim::kTam);
    mt.addField(QStringLiteral("CikanModelSayisi"), QMetaType(QMetaType::Int), bicim::kTam);
    for (const char* a : {"GirenAdet", "CikanAdet", "SonucAdet", "GirenAdetPay", "CikanAdetPay", "SonucAdetPay"})
        mt.addField(QLatin1String(a), QMetaType(QMetaType::Double), bicim::kIkiHane);
}

void SatisAnaliz4Service::listele(const QStringList& cinsler, int kategori, MemTable& mt)
{
    // SonucAdetPay is the last field alanlar adds, so finding it means the whole set is there. A
    // table that already has its fields keeps them and loses only its rows.
    if (mt.fieldIndex(QStringLiteral("SonucAdetPay")) < 0)
        alanlar(mt);
    mt.clear();
    // The number becomes part of a column name, which cannot be a bound parameter, so it is held
    // to 1 to 5 before the SQL is built. The table is already empty when this throws.
    if (kategori < 1 || kategori > 5)
        throw Error(QStringLiteral("Geçersiz kategori: %1").arg(kategori));
    const QString ok = QStringLiteral("mk.ok%1").arg(kategori);
    // the kinds bound, once per grouped part
    QVariantMap p;
    // Returns the condition text and, as a side effect, puts the values into p. Two kinds with the
    // prefix "a" give " and mk.cinskod in (:a0, :a1)" and the entries a0 and a1. The second call
    // needs another prefix, or its names would clash with the first.
    const auto cinsKosulu = [&](const char* onek) {
        if (cinsler.isEmpty())
            return QString();
        QStringList adlar;
        for (qsizetype i = 0; i < cinsler.size(); ++i) {
            const QString ad = QStringLiteral("%1%2").arg(QLatin1String(onek)).arg(i);
            adlar << u':' + ad;
            p.insert(ad, cinsler[i]);
        }
        return QStringLiteral(" and mk.cinskod in (%1)").arg(adlar.join(QStringLiteral(", ")));
    };
    const QString giris = QStringLiteral("se.tabloadi in ('MG', 'UMG', 'AI')");
    const QString cikis = QStringLiteral("se.tabloadi in ('SI', 'SV')");
    // One result, told apart by tip: 1 and 2 are the overall receipts and despatches, 3 and 4 the
    // same per group. The first two do not join the model card, so neither the kinds nor a missing
    // card narrows them, and the group shares need not add up to 100. Movements the other way are
    // netted: 10 out and 3 in under a despatch code count as 7 out.
    const QString sql =
        QStringLiteral(
            "select 1 as tip, cast('' as varchar(50)) as grup, sum(se.girenmiktar - se.cikanmiktar) as giren, 0 as "
            "cikan, count(distinct se.modelkod) as sayi from sss_v_stokekstre se where %1 "
            "union all select 2, '', 0, sum(se.cikanmiktar - se.girenmiktar), count(distinct se.modelkod) from "
            "sss_v_stokekstre se where %2 "
            "union all select 3, %3, sum(se.girenmiktar - se.cikanmiktar), 0, count(distinct se.modelkod) from "
            "sss_v_stokekstre se, sss_kr_modelkart mk where se.modelkod = mk.modelkod and %1%4 group by %3 "
            "union all select 4, %3, 0, sum(se.cikanmiktar - se.girenmiktar), count(distinct se.modelkod) from "
            "sss_v_stokekstre se, sss_kr_modelkart mk where se.modelkod = mk.modelkod and %2%5 group by %3 "
            "order by 1, 2")
            .arg(giris, cikis, ok, cinsKosulu("a"), cinsKosulu("b"));

    // The model counts are variants so that "no row read" stays distinct from a count; the
    // quantities simply start at 0.
    struct Grup {
        QVariant modeller, cikanModeller;
        double giren = 0, cikan = 0;
    };
    QMap<QString, Grup> gruplar;
    double tg = 0, tc = 0;
    {
        DbConnection& db = m_dm.DbBaglanti;
        db.startTransaction();
        // The query only reads, so the transaction ends in a rollback, also when something throws.
        // q is declared later and therefore destroyed first, before its transaction is closed.
        const auto bitir = qScopeGuard([&db] { db.rollback(); });
        SqlQuery q = db.query(sql);
        q.bindAll(p).exec();
        while (q.next()) {
            const int tip = q.value(0).toInt();
            const double giren = q.value(2).toDouble(), cikan = q.value(3).toDouble();
            if (tip == 1) {
                tg = giren;
                continue;
            }
            if (tip == 2) {
                tc = cikan;
                continue;
            }
            // a missing and an empty code are one group: their figures add up
            Grup& g = gruplar[q.value(1).toString().trimmed()];
            const int sayi = q.value(4).toInt();
            if (tip == 3) {
                // Added rather than assigned, because several result rows can land in one group
                // after trimming. An invalid variant reads as 0 the first time.
                g.modeller = g.modeller.toInt() + sayi;
                g.giren += giren;
            } else {
                g.cikanModeller = g.cikanModeller.toInt() + sayi;
                g.cikan += cikan;
            }
        }
    }
    // Base for the balance share. With 200 in and 150 out overall it is 50, so a group with 80 in
    // and 30 out gets 40, 20 and 100 percent.
    const double ts = tg - tc;
    mt.beginUpdate();
    for (auto it = gruplar.cbegin(); it != gruplar.cend(); ++it) {
        const Grup& g = it.value();
        const double sonuc = g.giren - g.cikan;
        // The values follow the field order of alanlar. A group with despatches only shows 0
        // incoming models, while one with receipts only leaves the outgoing count empty.
        mt.appendRow(QVariantList{it.key(), g.modeller.isValid() ? g.modeller : QVariant(0), g.cikanModeller, g.giren,
                                  g.cikan, sonuc, pay(g.giren, tg), pay(g.cikan, tc), pay(sonuc, ts)});
    }
    mt.endUpdate();
    mt.sort(QStringLiteral("Grup"));
}

RaporKitabi SatisAnaliz4Service::kitap(const MemTable& mt)
{
    using T = RaporKitabi::Tur;
    RaporKitabi k;
    k.baslik = QStringLiteral("SATIS ANALIZ 4");
    k.baslikSonSutun = 8;
    k.genislikSayisi = 9;
    k.satirSonSutun = 8;
    k.toplamSonSutun = 7;
    const QString tam = QStringLiteral("#,##0"), ondalik = QStringLiteral("#,##0.00"), genel = QStringLiteral("General");
    k.sutunlar = {{QStringLiteral("Kategori"), T::Metin, {}},
                  {QStringLiteral("Giren Model Sayısı"), T::Sayi, tam},
                  {QStringLiteral("Çıkan Model Sayısı"), T::Sayi, tam},
                  {QStringLiteral("Giren Adet"), T::Sayi, ondalik},
                  {QStringLiteral("Çıkan Adet"), T::Sayi, ondalik},
                  {QStringLiteral("Sonuç Adet"), T::Sayi, ondalik},
                  {QStringLiteral("Giren Adet Pay %"), T::Sayi, genel},
                  {QStringLiteral("Çıkan Adet Pay %"), T::Sayi, genel},
                  {QStringLiteral("Sonuç Adet Pay %"), T::Sayi, genel}};
    k.toplamlar = true;
    // Indexes count from 0, so 1 to 5 are the sheet's B to F. The share columns stay out of the
    // sums.
    k.toplamSutunlari = {1, 2, 3, 4, 5};
    // the table's first nine fields are the sheet's columns
    const QList<int> alanlar{0, 1, 2, 3, 4, 5, 6, 7, 8};
    for (int r = 0; r < mt.rowCount(); ++r)
        k.satirlar << kitapSatiri(k, mt, r, alanlar);
    return k;
}

// ---- the screen -----------------------------------------------------------------------------

TFSatisAnaliz4::TFSatisAnaliz4(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FSatisAnaliz4"));
    setWindowTitle(QStringLiteral("Satış Analiz 4"));
    Tag = 230780;
    resize(1000, 600);
    auto* lay = new QVBoxLayout(cxGroupBox1);
    auto* ust = new QHBoxLayout;
    cbCins = cinsKutusu(cxGroupBox1, ust);
    ust->addWidget(new QLabel(QStringLiteral("Kategori"), cxGroupBox1));
    CbKategori = new QComboBox(cxGroupBox1);
    CbKategori->setObjectName(QStringLiteral("CbKategori"));
    CbKategori->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                          QStringLiteral("5")});
    ust->addWidget(CbKategori);
    BtnGoster = analizDugmesi(cxGroupBox1, ust, "BtnGoster");
    BtnExcel = analizDugmesi(cxGroupBox1, ust, "BtnExcel", QStringLiteral("Excel"));
    lay->addLayout(ust);
    lay->addLayout(analizSeciciSatiri(cxGroupBox1, cbGorunen, cbGorunmeyen, cxButton1, cxButton2));

    // The fields must exist before the grid is put on the table and its columns are named after
    // them.
    SatisAnaliz4Service::alanlar(mt);
    dbgTV = raporIzgarasi(cxGroupBox1, &mt);
    raporKolonlari(dbgTV,
                   {
                       {"Grup", "Kategori", false},
                       {"ModelSayisi", "Giren Model Sayısı", true},
                       {"CikanModelSayisi", "Çıkan Model Sayısı", true},
                       {"GirenAdet", "Giren Adet", true},
                       {"CikanAdet", "Çıkan Adet", true},
                       {"SonucAdet", "Sonuç Adet", true},
                       {"GirenAdetPay", "Giren Adet Pay", false},
                       {"CikanAdetPay", "Çıkan Adet Pay", false},
                       {"SonucAdetPay", "Sonuç Adet Pay", false},
                   },
                   100);
    dbgTV->view()->header()->setMinimumHeight(40);
    lay->addWidget(dbgTV, 1);

    connectGuarded(BtnGoster, &QPushButton::clicked, this, [this] { BtnGosterClick(); });
    connectGuarded(BtnExcel, &QPushButton::clicked, this, [this] { BtnExcelClick(); });
    // raporCercevesi must know kSinif, since its result is dereferenced here and in FormShow. The
    // selector's boxes and buttons were made by analizSeciciSatiri above.
    analizSeciciBagla(this, dbgTV, cbGorunen, cbGorunmeyen, cxButton1, cxButton2, *raporCercevesi(kSinif));
    izgaraDuzeni(dbgTV, kBolum);
}

TFSatisAnaliz4::~TFSatisAnaliz4()
{
    // mt is a member and dies before the base class deletes the child widgets, so the grid has to
    // let go of it first.
    dbgTV->setTable(nullptr);
    Screens::releaseInstance(kSinif, this);
}

void TFSatisAnaliz4::FormShow()
{
    TFBaseForm::FormShow();
    Screens::setInstance(kSinif, this);
    izgaraDuzenleriniOku();
    cinsKutusunuDoldur(cbCins);
    analizSeciciDoldur(dbgTV, cbGorunen, cbGorunmeyen, *raporCercevesi(kSinif));
}

void TFSatisAnaliz4::FormClose()
{
    TFBaseForm::FormClose();
    Screens::releaseInstance(kSinif, this);
}

void TFSatisAnaliz4::BtnGosterClick()
{
    mt.clear();
    // The box lists "1" to "5" in order, so index 0 is category 1. With nothing selected the index
    // is -1, and listele rejects the resulting 0.
    SatisAnaliz4Service(*Dm).listele(cbCins->checkedCodes(), CbKategori->currentIndex() + 1, mt);
}

void TFSatisAnaliz4::BtnExcelClick()
{
    // Writes the rows of the last listing; changing the kinds or the category has no effect on the
    // sheet until BtnGoster is pressed again.
    TFOnizleme::dosyaAcici()(
        raporKitabiYaz(SatisAnaliz4Service::kitap(mt), Dm->VeriYolu + QStringLiteral("SatisAnaliz4.xlsx")));
}

} // namespace talvo
