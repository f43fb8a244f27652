/*
 * Sums sales and return lines per account for a period, derives net figures and averages, and adds
 * each account's latest sale date. The service works in two passes: one grouped query is read
 * completely into memory, then each row gets its date from SonTarih and goes into the table, with
 * a chance to cancel in between. Rows are filled by field name, so table, grid and sheet can each
 * have their own column order. The form lists into its own MemTable, exports from it, and takes
 * the account for the card or the chart from the current row.
 */
#include "reports/sales/SatisAnaliz5.h"

#include "accounts/AylikGrafikCizim.h"
#include "accounts/CariGrafikService.h"
#include "accounts/YeniCari.h"
#include "core/Bicimler.h"
#include "core/Dm.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "reports/RaporIzgarasi.h"
#include "reports/sales/AnalizSecici.h"
#include "reports/sales/KitapSatiri.h"
#include "shell/IslemIlerleme.h"
#include "shell/Onizleme.h"
#include "shell/RaporDialog.h"
#include "shell/RaporKitabi.h"
#include "shell/Screens.h"

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTreeView>
#include <QVBoxLayout>

namespace talvo {

namespace {

const QString kSinif = QStringLiteral("TFSatisAnaliz5");
const QString kBolum = QStringLiteral("SatisAnaliz5");
const QString kTam = QStringLiteral("###,##0");

// One table field: its name, value type and display format, where an empty format sets none. Names
// are read as Latin-1, so they stay plain ASCII.
struct Alan {
    const char* ad;
    QMetaType::Type tur;
    const char* bicim;
};

// SonTarih has to stay in this list, because listele tests for it to tell whether the fields are
// set up. The order here is free, as rows and sheet columns go by name.
const Alan kAlanlar[] = {
    {"CariNo", QMetaType::QString, ""},        {"CariUnvan", QMetaType::QString, ""},
    {"CariTip", QMetaType::QString, ""},       {"ModelSayisi", QMetaType::Int, "###,##0"},
    {"SatisAdedi", QMetaType::Double, "###,##0.00"}, {"IadeAdedi", QMetaType::Double, "###,##0.00"},
    {"Ciro", QMetaType::Double, "###,##0.00"}, {"SepetSayisi", QMetaType::Int, ""},
    {"IL", QMetaType::QString, ""},            {"Ulke", QMetaType::QString, ""},
    {"IadeTutar", QMetaType::Double, "###,##0.00"}, {"SepetOrt", QMetaType::Double, "###,##0.00"},
    {"NetAdet", QMetaType::Double, "###,##0.00"}, {"NetTutar", QMetaType::Double, "###,##0.00"},
    {"OrtBf", QMetaType::Double, "###,##0.00"}, {"SonTarih", QMetaType::QDateTime, ""},
};

} // namespace

// Drops whatever the table had and builds the fields anew; listele calls it only for a table that
// lacks them.
void SatisAnaliz5Service::alanlar(MemTable& mt)
{
    mt.clearAll();
    for (const Alan& a : kAlanlar)
        mt.addField(QLatin1String(a.ad), QMetaType(a.tur), QLatin1String(a.bicim));
}

void SatisAnaliz5Service::listele(const QDate& ilk, const QDate& son, MemTable& mt,
                                  const std::function<bool(int, int)>& adim)
{
    if (mt.fieldIndex(QStringLiteral("SonTarih")) < 0)
        alanlar(mt);
    mt.clear();
    // Rows are collected here first, so the transaction is over before the slower pass with its
    // progress callback begins.
    QList<QVariantMap> satirlar;
    {
        DbConnection& db = m_dm.DbBaglanti;
        db.startTransaction();
        const auto bitir = qScopeGuard([&db] { db.rollback(); });
        // The inner join drops accounts the view does not know. Both counts are distinct over
        // sales and return lines together, so a model sold and returned by an account counts once.
        SqlQuery q = db.query(QStringLiteral(
            "select se.carino, vc.unvan, vc.mstip, sum(se.girenmiktar) as iade, sum(se.cikanmiktar) as satis, "
            "sum(se.cikantutarytl) as satistutar, sum(se.girentutarytl) as iadetutar, count(distinct se.modelkod) as "
            "sayi, count(distinct se.hareketno) as hareket, vc.ulke, vc.il from sss_v_stokekstre se join "
            "v_carihesaplar vc on vc.kartno = se.carino where se.tabloadi in ('SI', 'SV') and se.tarih >= :trh1 and "
            "se.tarih < :trh2 group by se.carino, vc.unvan, vc.mstip, vc.ulke, vc.il order by 2"));
        // The end is exclusive and one day on, so that lines with a time on the last day are
        // included: for 1 to 31 March the limits are 1 March and 1 April. If ilk is after son, no
        // row matches.
        q.bind(QStringLiteral("trh1"), ilk).bind(QStringLiteral("trh2"), son.addDays(1)).exec();
        while (q.next()) {
            // Values are read by position in the select list, where returns (3) come before sales
            // (4) but the sales amount (5) before the returned amount (6).
            const double satis = q.value(4).toDouble(), iade = q.value(3).toDouble();
            const double ciro = q.value(5).toDouble(), iadeTutar = q.value(6).toDouble();
            const int sepet = q.value(8).toInt();
            const double netAdet = satis - iade, netTutar = ciro - iadeTutar;
            // Name, type, country and province are cut to a fixed length. SepetOrt, OrtBf and
            // SonTarih are missing here on purpose and are added only when they have a value.
            QVariantMap r{{QStringLiteral("CariNo"), q.value(0).toString()},
                          {QStringLiteral("CariUnvan"), q.value(1).toString().left(100)},
                          {QStringLiteral("CariTip"), q.value(2).toString().left(50)},
                          {QStringLiteral("ModelSayisi"), q.value(7).toInt()},
                          {QStringLiteral("SatisAdedi"), satis},
                          {QStringLiteral("IadeAdedi"), iade},
                          {QStringLiteral("Ciro"), ciro},
                          {QStringLiteral("SepetSayisi"), sepet},
                          {QStringLiteral("IL"), q.value(10).toString().left(50)},
                          {QStringLiteral("Ulke"), q.value(9).toString().left(150)},
                          {QStringLiteral("IadeTutar"), iadeTutar},
                          {QStringLiteral("NetAdet"), netAdet},
                          {QStringLiteral("NetTutar"), netTutar}};
            // returned units are not deducted from the basket average
            if (sepet > 0)
                r.insert(QStringLiteral("SepetOrt"), satis / sepet);
            // With returns equal to or above sales there is no meaningful average price, and the
            // field stays empty. Otherwise 100 sold for 5000 and 20 returned for 1000 give 4000 /
            // 80 = 50.
            if (netAdet > 0)
                r.insert(QStringLiteral("OrtBf"), netTutar / netAdet);
            satirlar << r;
        }
    }
    mt.beginUpdate();
    // Closes the update on every way out, including the Abort below and a failing query.
    const auto bitir = qScopeGuard([&mt] { mt.endUpdate(); });
    for (int i = 0; i < satirlar.size(); ++i) {
        // Asked before each row, so i is the number of rows already finished: three accounts give
        // 0, 1 and 2 of 3. A false answer throws Abort, and the rows appended so far stay in mt.
        if (adim && !adim(i, int(satirlar.size())))
            throw Abort();
        QVariantMap& r = satirlar[i];
        // One query per account, without the period: the date can lie before ilk or after son.
        const QDateTime t = SonTarih(r.value(QStringLiteral("CariNo")).toString());
        if (t.isValid())
            r.insert(QStringLiteral("SonTarih"), t);
        mt.appendRow(r);
    }
}

// Considers 'SV' lines only, so an account that appears in the list through returns alone has no
// date.
QDateTime SatisAnaliz5Service::SonTarih(const QString& cariNo)
{
    DbConnection& db = m_dm.DbBaglanti;
    // Joins a transaction that is already open and otherwise opens its own. Only its own is rolled
    // back, or a caller would lose its transaction halfway through.
    const bool kendi = !db.inTransaction();
    if (kendi)
        db.startTransaction();
    const auto bitir = qScopeGuard([&db, kendi] {
        if (kendi)
            db.rollback();
    });
    const QVariant v = db.scalar(QStringLiteral("select max(se.tarih) from sss_v_stokekstre se where se.carino = "
                                                ":carino and se.tabloadi = 'SV'"),
                                 {{QStringLiteral("carino"), cariNo}});
    // max over no lines yields a single null, which becomes an invalid QDateTime; listele then
    // leaves the field empty.
    if (v.isNull())
        return {};
    // A value that does not convert to a valid date and time is taken as a plain date at midnight.
    return v.toDateTime().isValid() ? v.toDateTime() : QDateTime(v.toDate(), QTime(0, 0));
}

// Builds the sheet from the column list below, finding each field in mt by name. mt must therefore
// have the fields of alanlar, though it may have no rows.
RaporKitabi SatisAnaliz5Service::kitap(const MemTable& mt)
{
    using T = RaporKitabi::Tur;
    RaporKitabi k;
    k.baslik = QStringLiteral("SATIS ANALIZ 5");
    k.baslikSonSutun = 15;
    k.genislikSayisi = 16;
    k.satirSonSutun = 15;
    k.toplamSonSutun = 15;
    const QString tam = QStringLiteral("#,##0"), ondalik = QStringLiteral("#,##0.00");
    const struct {
        const char *baslik, *alan;
        T tur;
        bool tamSayi;
    } sutunlar[] = {
        {"Cari No", "CariNo", T::Metin, false},       {"Cari Unvan", "CariUnvan", T::Metin, false},
        {"Cari Tip", "CariTip", T::Metin, false},     {"Model Sayısı", "ModelSayisi", T::Sayi, true},
        {"Satış Adedi", "SatisAdedi", T::Sayi, false}, {"İade Adedi", "IadeAdedi", T::Sayi, false},
        {"Net Adet", "NetAdet", T::Sayi, false},      {"Satış Tutar", "Ciro", T::Sayi, false},
        {"İade Tutar", "IadeTutar", T::Sayi, false},  {"Net Tutar", "NetTutar", T::Sayi, false},
        {"Sepet Sayısı", "SepetSayisi", T::Sayi, true}, {"Seper Ort", "SepetOrt", T::Sayi, false},
        {"İL", "IL", T::Metin, false},                {"Ülke", "Ulke", T::Metin, false},
        {"OrtBf", "OrtBf", T::Sayi, false},           {"Son Tarih", "SonTarih", T::Tarih, false},
    };
    QList<int> alanlar;
    for (const auto& s : sutunlar) {
        // D a count, E to J amounts and quantities; K, L and O keep the general format
        const int c = int(k.sutunlar.size());
        const QString bicim = c == 3 ? tam : (c >= 4 && c <= 9 ? ondalik : QStringLiteral("General"));
        // Headings hold Turkish letters and are decoded as UTF-8. Text and date columns get no
        // number format.
        k.sutunlar << RaporKitabi::Sutun{QString::fromUtf8(s.baslik), s.tur, s.tur == T::Sayi ? bicim : QString()};
        alanlar << mt.fieldIndex(QLatin1String(s.alan));
    }
    k.toplamlar = true;
    // D to J as indexes from 0. The model counts are added per account, so a model sold to two
    // accounts counts twice in the closing row.
    k.toplamSutunlari = {3, 4, 5, 6, 7, 8, 9};
    // no sale: an empty last-sale cell
    for (int r = 0; r < mt.rowCount(); ++r)
        k.satirlar << kitapSatiri(k, mt, r, alanlar);
    return k;
}

// ---- the screen -----------------------------------------------------------------------------

TFSatisAnaliz5::TFSatisAnaliz5(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FSatisAnaliz5"));
    setWindowTitle(QStringLiteral("Satış Analiz 5"));
    Tag = 230790;
    resize(1200, 640);
    const RaporCercevesi* uye = raporCercevesi(kSinif);
    auto* lay = new QVBoxLayout(cxGroupBox1);
    auto* ust = new QHBoxLayout;
    BtnGoster = analizDugmesi(cxGroupBox1, ust, "BtnGoster");
    BtnExcel = analizDugmesi(cxGroupBox1, ust, "BtnExcel", QStringLiteral("Excel"));
    // The period boxes come from donemGrubu; FormShow gives them their starting values and
    // BtnGosterClick reads them.
    donem = donemGrubu(cxGroupBox1, *uye);
    ust->addWidget(donem.kutu, 1);
    lay->addLayout(ust);
    lay->addLayout(analizSeciciSatiri(cxGroupBox1, cbGorunen, cbGorunmeyen, cxButton1, cxButton2));

    // Must come before the grid is created, since the grid columns refer to these fields by name.
    SatisAnaliz5Service::alanlar(mt);
    dbgTV = raporIzgarasi(cxGroupBox1, &mt);
    dbgTV->setFilterRowVisible(true);
    raporKolonlari(dbgTV,
                   {
                       {"CariNo", "CariNo"},
                       {"CariUnvan", "Unvan"},
                       {"CariTip", "Tip"},
                       {"ModelSayisi", "Model Sayısı"},
                       {"SepetSayisi", "Sepet Sayısı"},
                       {"SepetOrt", "SepetOrt"},
                       {"SatisAdedi", "SatışAdet", true},
                       {"IadeAdedi", "İadeAdet", true},
                       {"NetAdet", "NetAdet", true},
                       {"Ciro", "Satış Tutar", true},
                       {"IadeTutar", "İadeTutar", true},
                       {"NetTutar", "NetTutar", true},
                       {"IL", "İL"},
                       {"Ulke", "Ülke"},
                       {"OrtBf", "OrtBf"},
                       {"SonTarih", "SonTarih"},
                   },
                   80, bicim::kIkiHane);
    dbgTV->view()->header()->setMinimumHeight(40);
    lay->addWidget(dbgTV, 1);
    pm = new QMenu(this);
    pm->setObjectName(QStringLiteral("pm"));
    CariKart1 = pm->addAction(QStringLiteral("Cari Kart"));
    CariKart1->setObjectName(QStringLiteral("CariKart1"));
    Grafik1 = pm->addAction(QStringLiteral("Grafik"));
    Grafik1->setObjectName(QStringLiteral("Grafik1"));

    connectGuarded(BtnGoster, &QPushButton::clicked, this, [this] { BtnGosterClick(); });
    connectGuarded(BtnExcel, &QPushButton::clicked, this, [this] { BtnExcelClick(); });
    connectGuarded(CariKart1, &QAction::triggered, this, [this] { CariKart1Click(); });
    connectGuarded(Grafik1, &QAction::triggered, this, [this] { Grafik1Click(); });
    // A double click opens the menu at the pointer instead of choosing an action; the action
    // picked then works on the grid's current row.
    connectGuarded(dbgTV, &GridView::rowDoubleClicked, this, [this] { pm->popup(QCursor::pos()); });
    analizSeciciBagla(this, dbgTV, cbGorunen, cbGorunmeyen, cxButton1, cxButton2, *uye);
    izgaraDuzeni(dbgTV, kBolum);
}

TFSatisAnaliz5::~TFSatisAnaliz5()
{
    // The grid is a child widget and outlives the member mt, so it is detached before mt is
    // destroyed.
    dbgTV->setTable(nullptr);
    // FormClose releases the instance too; this call covers a form destroyed without being closed.
    Screens::releaseInstance(kSinif, this);
}

void TFSatisAnaliz5::FormShow()
{
    TFBaseForm::FormShow();
    Screens::setInstance(kSinif, this);
    const RaporCercevesi& uye = *raporCercevesi(kSinif);
    izgaraDuzenleriniOku();
    analizSeciciDoldur(dbgTV, cbGorunen, cbGorunmeyen, uye);
    // Runs on each show, so dates typed earlier are set again. The day comes from
    // TDm::GetSqlDate(), which also ends the chart in Grafik1Click.
    donemVarsayilani(donem, uye, TDm::GetSqlDate());
}

void TFSatisAnaliz5::FormClose()
{
    TFBaseForm::FormClose();
    Screens::releaseInstance(kSinif, this);
}

void TFSatisAnaliz5::BtnGosterClick()
{
    // Emptied before the dates are read, so an unreadable date does not leave the previous
    // period's rows on screen.
    mt.clear();
    listeyiDoldur(mt, QStringLiteral("Liste Alınamadı!"), [this] {
        const QDate ilk = tarihOku(donem.EdtTarih1, QStringLiteral("Başlangıç tarihi"));
        const QDate son = tarihOku(donem.EdtTarih2, QStringLiteral("Bitiş tarihi"));
        // Created after both dates have been read, so the progress display appears only once there
        // is a period to list. Its answer goes straight to listele, where false stops the run.
        IslemIlerleme ilerleme(QStringLiteral("Satışlar okunuyor..."), this);
        SatisAnaliz5Service(*Dm).listele(ilk, son, mt, [&](int i, int n) { return ilerleme(i, n); });
    });
}

void TFSatisAnaliz5::BtnExcelClick()
{
    // Exports the rows now in mt; dates changed since the last listing do not count.
    TFOnizleme::dosyaAcici()(
        raporKitabiYaz(SatisAnaliz5Service::kitap(mt), Dm->VeriYolu + QStringLiteral("SatisAnaliz5.xlsx")));
}

QString TFSatisAnaliz5::cariNo() const
{
    // The row can be negative or lie past the end of mt, for instance after it was emptied. Both
    // give an empty number, on which the two menu actions do nothing.
    const int r = dbgTV->currentRow();
    return r < 0 || r >= mt.rowCount() ? QString() : mt.value(r, QStringLiteral("CariNo")).toString().trimmed();
}

void TFSatisAnaliz5::CariKart1Click()
{
    const QString no = cariNo();
    // a card already open: nothing
    if (no.isEmpty() || Screens::instance(QStringLiteral("TFrmYeniCari")))
        return;
    TFrmYeniCari::CariKodIleAc(no, this);
}

void TFSatisAnaliz5::Grafik1Click()
{
    const QString no = cariNo();
    if (no.isEmpty())
        return;
    // every live despatch of the account up to today, in TL, whatever the period
    const AylikGrafik g = CariGrafikService(*Dm).aylik(QStringLiteral("120"), no, 0, TDm::GetSqlDate());
    // Lives on the stack, so a grafikGoster handler may use the window only during its call and
    // must not keep the reference.
    TFCizgi f(this);
    aylikGrafikCiz(f, g);
    if (grafikGoster)
        grafikGoster(f);
    else
        f.exec();
}

} // namespace talvo
