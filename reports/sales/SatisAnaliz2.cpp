/*
 * Counts the sales despatches of five date ranges derived from one day and turns each into a
 * record of totals, averages and per-day figures. donemler gives the ranges, listele runs the same
 * aggregate query for each and hands the counts to oranlar, whose values follow Zaman and Tip in
 * the field order of alanlar. The form fills mt when it is shown and mt1 when a period is picked
 * from the menu, finding the dates through donemler again. kitap builds the workbook from mt as it
 * stands, without a new query.
 */
#include "reports/sales/SatisAnaliz2.h"

#include "core/Bicimler.h"
#include "core/Dm.h"
#include "platform/Database.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "reports/sales/AnalizSecici.h"
#include "reports/sales/KitapSatiri.h"
#include "shell/Onizleme.h"
#include "shell/RaporKitabi.h"
#include "shell/Screens.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTreeView>
#include <QVBoxLayout>

namespace talvo {

namespace {

const QString kSinif = QStringLiteral("TFSatisAnaliz2");
const QString kBolum = QStringLiteral("SatisAnaliz2");

// Keeps the ratios finite for a period without sales: a divisor of 0 or below gives 0 instead of
// infinity or NaN.
double bol(double a, double b)
{
    return b > 0 ? a / b : 0;
}

} // namespace

QList<SatisAnaliz2Service::Donem> SatisAnaliz2Service::donemler(const QDate& bugun)
{
    // QDate numbers Monday 1 to Sunday 7, so the remainder makes Sunday 0 before the addition:
    // Wednesday 3 gives 4, Saturday 6 gives 7.
    const int w = bugun.dayOfWeek() % 7 + 1;   // Sunday 1 ... Saturday 7
    // For Wednesday the 25th w is 4: this week starts on Sunday the 22nd, last week is the 15th to
    // the 21st, the one before the 8th to the 14th. On a Sunday this week is that day alone.
    // oranlar tells days from weeks by tip and Mt2Click finds a period by zaman, so both must stay
    // distinct.
    return {{1, QStringLiteral("Dün"), bugun.addDays(-1), bugun.addDays(-1)},
            {2, QStringLiteral("Bugün"), bugun, bugun},
            {3, QStringLiteral("Bu Hafta"), bugun.addDays(-w + 1), bugun},
            {4, QStringLiteral("Geçen Hafta"), bugun.addDays(-w - 6), bugun.addDays(-w)},
            {5, QStringLiteral("Önceki Hafta"), bugun.addDays(-w - 13), bugun.addDays(-w - 7)}};
}

QVariantList SatisAnaliz2Service::oranlar(int tip, const Sayilar& s)
{
    const double sepetOrt = bol(s.sepet, s.cari);
    const double sepetAdetOrt = bol(s.satisAdet, s.sepet);
    // Types 1 and 2 are single days and keep their basket count; the weeks, the running one
    // included, are divided by 5.5, so 110 baskets give 20 a day.
    const double gunlukSepet = tip <= 2 ? double(s.sepet) : s.sepet / 5.5;
    // With 330 pieces in those 110 baskets the average is 3, so 20 baskets make 60 pieces a day; 4
    // representatives then sell 15 each.
    const double gunlukSatis = gunlukSepet * sepetAdetOrt;
    // appendRow gets these by position, so the order must stay that of the fields SatisAdet to Mt
    // in alanlar. The fourth value is the baskets left after those of named accounts.
    return {s.satisAdet, s.cari, s.sepet, s.sepet - s.adliSepet, sepetOrt, sepetAdetOrt, gunlukSepet, gunlukSatis,
            bol(gunlukSatis, s.temsilci), s.temsilci};
}

void SatisAnaliz2Service::alanlar(MemTable& mt)
{
    mt.clearAll();
    mt.addField(QStringLiteral("Zaman"));
    mt.addField(QStringLiteral("Tip"), QMetaType(QMetaType::Int));
    mt.addField(QStringLiteral("SatisAdet"), QMetaType(QMetaType::Double));
    mt.addField(QStringLiteral("CariAdet"), QMetaType(QMetaType::Int));
    mt.addField(QStringLiteral("SepetSayisi"), QMetaType(QMetaType::Int), bicim::kTam);
    mt.addField(QStringLiteral("SepetSayisi2"), QMetaType(QMetaType::Int));
    for (const char* a : {"SepetOrt", "SepetAdetOrt", "GunlukSepetSay", "GunlukSatisAdet", "GunlukAdet"})
        mt.addField(QLatin1String(a), QMetaType(QMetaType::Double), bicim::kIkiHane);
    // Mt is added last, so listele can take its presence as the sign that the whole set of fields
    // exists.
    mt.addField(QStringLiteral("Mt"), QMetaType(QMetaType::Int));
}

void SatisAnaliz2Service::temsilciAlanlari(MemTable& mt1)
{
    mt1.clearAll();
    mt1.addField(QStringLiteral("Unvan"));
    mt1.addField(QStringLiteral("Adet"), QMetaType(QMetaType::Double), bicim::kIkiHane);
    mt1.addField(QStringLiteral("Sepet"), QMetaType(QMetaType::Int));
    mt1.addField(QStringLiteral("CariSay"), QMetaType(QMetaType::Int));
}

void SatisAnaliz2Service::listele(const QDate& bugun, MemTable& mt)
{
    if (mt.fieldIndex(QStringLiteral("Mt")) < 0)
        alanlar(mt);
    mt.clear();
    DbConnection& db = m_dm.DbBaglanti;
    db.startTransaction();
    // The transaction only covers reads, so it ends in a rollback; the guard runs it on every way
    // out, an exception from a query included.
    const auto bitir = qScopeGuard([&db] { db.rollback(); });
    // the five aggregates of a period in one pass over its despatches with lines
    const QString sql = QStringLiteral(
        "select sum(ds.miktar), count(distinct bs.carino), count(distinct bs.hareketno), count(distinct case when "
        "bs.carino <> :kapali then bs.hareketno end), count(distinct bs.musteritemsilci) from sss_hr_bassevk bs join "
        "sss_hr_detsevk ds on ds.hareketno = bs.hareketno where (bs.tarih between :trh1 and :trh2) and "
        "coalesce(bs.silindi, 0) = 0");
    // The join repeats a despatch for each of its lines: miktar can be summed as it is, while
    // accounts, baskets and representatives need distinct counts. A null carino fails the
    // comparison with :kapali, so its basket counts with the walk-in ones.
    for (const Donem& d : donemler(bugun)) {
        SqlQuery q = db.query(sql);
        q.bind(QStringLiteral("kapali"), kKapaliCari).bind(QStringLiteral("trh1"), d.ilk).bind(QStringLiteral("trh2"), d.son);
        q.exec();
        Sayilar s;
        // An aggregate without group by answers one row even when nothing matches; its null sum
        // reads as 0, so an empty period still gets a record.
        if (q.next())
            s = {q.value(0).toDouble(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt(), q.value(4).toInt()};
        mt.appendRow(QVariantList{d.zaman, d.tip} + oranlar(d.tip, s));
    }
}

// Joins and filters as listele does, so both grids count the same despatches. A null
// representative forms its own group and shows an empty Unvan; a range without despatches leaves
// mt1 empty.
void SatisAnaliz2Service::temsilciler(const QDate& ilk, const QDate& son, MemTable& mt1)
{
    if (mt1.fieldIndex(QStringLiteral("CariSay")) < 0)
        temsilciAlanlari(mt1);
    mt1.clear();
    DbConnection& db = m_dm.DbBaglanti;
    db.startTransaction();
    const auto bitir = qScopeGuard([&db] { db.rollback(); });
    SqlQuery q = db.query(QStringLiteral(
        "select bs.musteritemsilci, sum(ds.miktar), count(distinct bs.hareketno), count(distinct bs.carino) from "
        "sss_hr_bassevk bs join sss_hr_detsevk ds on ds.hareketno = bs.hareketno where (bs.tarih between :trh1 and "
        ":trh2) and coalesce(bs.silindi, 0) = 0 group by bs.musteritemsilci"));
    q.bind(QStringLiteral("trh1"), ilk).bind(QStringLiteral("trh2"), son).exec();
    mt1.beginUpdate();
    while (q.next())
        mt1.appendRow(QVariantList{q.value(0).toString().trimmed(), q.value(1).toDouble(), q.value(2).toInt(),
                                   q.value(3).toInt()});
    mt1.endUpdate();
}

RaporKitabi SatisAnaliz2Service::kitap(const MemTable& mt)
{
    using T = RaporKitabi::Tur;
    RaporKitabi k;
    k.baslik = QStringLiteral("SATIS ANALIZ 2");
    k.baslikSonSutun = 10;
    k.genislikSayisi = 11;
    k.satirSonSutun = 24;
    k.toplamSonSutun = 10;
    const QString tam = QStringLiteral("#,##0"), ondalik = QStringLiteral("#,##0.00");
    const struct {
        const char *baslik, *alan;
        bool tamSayi;
    } sutunlar[] = {{"Satış Adet", "SatisAdet", false},       {"Cari Sayısı", "CariAdet", true},
                    {"Sepet Sayısı", "SepetSayisi", true},     {"Kapı(Sepet)", "SepetSayisi2", true},
                    {"Sepet Ort", "SepetOrt", false},          {"Sepet Adet Ort", "SepetAdetOrt", false},
                    {"Günlük Sepet Sayısı", "GunlukSepetSay", false}, {"Günlük Satış Adet", "GunlukSatisAdet", false},
                    {"Günlük Adet", "GunlukAdet", false},      {"St", "Mt", true}};
    k.sutunlar << RaporKitabi::Sutun{QStringLiteral("Zaman"), T::Metin, {}};
    for (const auto& s : sutunlar)
        k.sutunlar << RaporKitabi::Sutun{QString::fromUtf8(s.baslik), T::Sayi, s.tamSayi ? tam : ondalik};
    k.toplamlar = true;
    // Positions counted from Zaman as 0: SatisAdet, CariAdet, SepetSayisi, SepetSayisi2 and
    // GunlukAdet, the columns that also carry a footer sum in the grid. Moving an entry of
    // sutunlar means adjusting this list.
    k.toplamSutunlari = {1, 2, 3, 4, 9};
    QList<int> alanlar{mt.fieldIndex(QStringLiteral("Zaman"))};
    for (const auto& s : sutunlar)
        alanlar << mt.fieldIndex(QLatin1String(s.alan));
    for (int r = 0; r < mt.rowCount(); ++r)
        k.satirlar << kitapSatiri(k, mt, r, alanlar);
    return k;
}

// ---- the screen -----------------------------------------------------------------------------

TFSatisAnaliz2::TFSatisAnaliz2(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FSatisAnaliz2"));
    setWindowTitle(QStringLiteral("Satış Analiz 2"));
    Tag = 230760;
    resize(1200, 420);
    auto* lay = new QVBoxLayout(cxGroupBox1);
    auto* ust = new QHBoxLayout;
    BtnExcel = analizDugmesi(cxGroupBox1, ust, "BtnExcel", QStringLiteral("Excel"));
    ust->addStretch();
    lay->addLayout(ust);
    auto* alt = new QHBoxLayout;
    SatisAnaliz2Service::alanlar(mt);
    SatisAnaliz2Service::temsilciAlanlari(mt1);
    QFont yazi(QStringLiteral("Tahoma"));
    yazi.setPixelSize(13);
    yazi.setBold(true);
    const auto izgara = [&](const QString& ad, MemTable* t) {
        auto* g = new GridView(cxGroupBox1, ad);
        g->setTable(t);
        g->view()->setFont(yazi);
        return g;
    };
    dbgTV = izgara(QStringLiteral("dbgTV"), &mt);
    dbgTV->view()->header()->setMinimumHeight(40);
    const struct {
        const char *alan, *baslik, *toplam;
    } kolonlar[] = {
        {"Zaman", "Zaman", nullptr},
        {"SatisAdet", "SatışAdet", "###,##0.00"},
        {"CariAdet", "CariSayısı", "###,##0.00"},
        {"SepetSayisi", "SepetSayısı", "###,##0"},
        {"SepetSayisi2", "Kapı(Sepet)", "###,##0"},
        {"SepetOrt", "SepetOrt", nullptr},
        {"SepetAdetOrt", "SepetAdetOrt", nullptr},
        {"GunlukSepetSay", "GünlükSepetSay", nullptr},
        {"GunlukSatisAdet", "GünlükSatışAdet(St-Top)", nullptr},
        {"GunlukAdet", "GünlükAdet(St-1)", "###,##0.00"},
        {"Mt", "St", nullptr},
    };
    for (const auto& k : kolonlar) {
        GridColumn* c = dbgTV->addColumn(QStringLiteral("dbgTV") + QLatin1String(k.alan), QLatin1String(k.alan),
                                         QString::fromUtf8(k.baslik), 90);
        c->setReadOnly(true);
        if (k.toplam) {
            c->setFooterSum(true);
            c->setFooterFormat(QLatin1String(k.toplam));
        }
    }
    alt->addWidget(dbgTV, 3);
    dbgTV1 = izgara(QStringLiteral("dbgTV1"), &mt1);
    for (const char* a : {"Unvan", "Adet", "Sepet", "CariSay"}) {
        GridColumn* c = dbgTV1->addColumn(QStringLiteral("dbgTV1") + QLatin1String(a), QLatin1String(a), QLatin1String(a), 80);
        c->setReadOnly(true);
        // CariSay gets no sum: an account served by two representatives is counted under both, so
        // the rows would add it twice.
        if (QLatin1String(a) == QLatin1String("Adet") || QLatin1String(a) == QLatin1String("Sepet")) {
            c->setFooterSum(true);
            c->setFooterFormat(QLatin1String(a) == QLatin1String("Adet") ? bicim::kIkiHane : bicim::kTam);
        }
    }
    alt->addWidget(dbgTV1, 1);
    lay->addLayout(alt, 1);
    pm1 = new QMenu(this);
    pm1->setObjectName(QStringLiteral("pm1"));
    Mt2 = pm1->addAction(QStringLiteral("Mt"));
    Mt2->setObjectName(QStringLiteral("Mt2"));

    connectGuarded(dbgTV, &GridView::rowDoubleClicked, this, [this] { dbgTVCellDblClick(); });
    connectGuarded(Mt2, &QAction::triggered, this, [this] { Mt2Click(); });
    connectGuarded(BtnExcel, &QPushButton::clicked, this, [this] { BtnExcelClick(); });
    izgaraDuzeni(dbgTV, kBolum);
}

TFSatisAnaliz2::~TFSatisAnaliz2()
{
    // The tables are members and are destroyed before the base class deletes the child widgets, so
    // the grids must let go of them first.
    dbgTV->setTable(nullptr);
    dbgTV1->setTable(nullptr);
    Screens::releaseInstance(kSinif, this);
}

void TFSatisAnaliz2::FormShow()
{
    TFBaseForm::FormShow();
    Screens::setInstance(kSinif, this);
    izgaraDuzenleriniOku();
    // Each show computes the periods anew from the current date.
    SatisAnaliz2Service(*Dm).listele(TDm::GetSqlDate(), mt);
}

void TFSatisAnaliz2::FormClose()
{
    TFBaseForm::FormClose();
    Screens::releaseInstance(kSinif, this);
}

void TFSatisAnaliz2::dbgTVCellDblClick()
{
    if (mt.rowCount() > 0)
        pm1->popup(QCursor::pos());
}

void TFSatisAnaliz2::Mt2Click()
{
    const int r = dbgTV->currentRow();
    if (r < 0)
        return;
    const QString zaman = mt.value(r, QStringLiteral("Zaman")).toString();
    // The record holds no dates, so the range is looked up by its text among periods computed
    // again from the current date.
    for (const SatisAnaliz2Service::Donem& d : SatisAnaliz2Service::donemler(TDm::GetSqlDate()))
        if (d.zaman == zaman)
            SatisAnaliz2Service(*Dm).temsilciler(d.ilk, d.son, mt1);
}

void TFSatisAnaliz2::BtnExcelClick()
{
    TFOnizleme::dosyaAcici()(
        raporKitabiYaz(SatisAnaliz2Service::kitap(mt), Dm->VeriYolu + QStringLiteral("SatisAnaliz2.xlsx")));
}

} // namespace talvo
