/*
 * Sums despatched quantities or line amounts per model or per account and calendar month, and
 * feeds one in-memory table to a grid, a workbook, a printout and a drill-down. The listing reads
 * a grouped query into temporary rows, picks the month columns from the periods it met, and then
 * rebuilds the table. The workbook and the grid read that table back by column position, so the
 * key fields, the values appended for them and the workbook headers must keep one common order.
 * The screen remembers the kind of the last listing, because the kind box may be changed
 * afterwards without listing again.
 */
#include "reports/sales/SatisRaporlariAylik.h"

#include "accounts/OzelCariAcici.h"
#include "core/Bicimler.h"
#include "core/Dm.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "reports/MuhasebeRaporlar.h"
#include "reports/RaporCercevesi.h"
#include "reports/RaporIzgarasi.h"
#include "reports/sales/AnalizSecici.h"
#include "reports/sales/KitapSatiri.h"
#include "reports/sales/ModelAnalizEkrani.h"
#include "shell/GridYazdir.h"
#include "shell/Onizleme.h"
#include "shell/RaporKitabi.h"
#include "shell/Screens.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace talvo {

namespace {

using Tip = SatisRaporlariAylikService::Tip;

const QString kSinif = QStringLiteral("TFSatisRaporlariAylik");
const QString kToplam = QStringLiteral("TOPLAM");
// Enough for the widest table of one year: 7 model keys + 12 months + the total = 20. An account
// table of one year needs 4 + 12 + 1 = 17.
constexpr int kHazirSutun = 20;
constexpr int kMetinBoyu = 20;

// the texts beside the key are 20 characters; the model code or account number is never cut
QString kes(const QString& s)
{
    // A shorter text comes back whole, without padding.
    return s.left(kMetinBoyu);
}

} // namespace

// The order and the count are a contract: listele appends the key values in this order, and kitap
// and the grid take the size of this list as the index of the first month column.
QStringList SatisRaporlariAylikService::anahtarAlanlari(Tip tip)
{
    if (tip == Tip::Model)
        return {QStringLiteral("ModelKod"), QStringLiteral("ModelUnvan"), QStringLiteral("Ok1"), QStringLiteral("Ok2"),
                QStringLiteral("Ok3"),      QStringLiteral("Ok4"),        QStringLiteral("Ok5")};
    return {QStringLiteral("CariNo"), QStringLiteral("CariUnvan"), QStringLiteral("St"), QStringLiteral("Adet")};
}

// Works in four steps: choose the measure, gather the rows by key, choose the month columns,
// rebuild `mt`. The table is not touched until the query has been read to its end, so an error
// before that leaves its old content in place.
void SatisRaporlariAylikService::listele(Tip tip, bool tutar, const QString& pb, const QDate& bugun, MemTable& mt)
{
    // the amount column comes from the currency box's items only
    static const char* const kParaBirimleri[] = {"TL", "USD", "EUR"};
    // For quantities `pb` is not looked at, so an unknown currency is refused only when amounts
    // are asked for.
    QString olcu = QStringLiteral("ds.miktar");
    if (tutar) {
        olcu.clear();
        // A column name cannot be a bound parameter, so it is built from the matching list entry
        // and not from `pb` itself. "usd" matches "USD" and gives ds.usd_tutar.
        for (const char* p : kParaBirimleri)
            if (pb.compare(QLatin1String(p), Qt::CaseInsensitive) == 0)
                olcu = QStringLiteral("ds.%1_tutar").arg(QLatin1String(p).toString().toLower());
        if (olcu.isEmpty())
            throw Error(QStringLiteral("Geçersiz para birimi: %1").arg(pb));
    }
    const bool model = tip == Tip::Model;
    // Both selects sort by the key first, so all the rows of one key arrive together; the loop
    // below starts a new row whenever the key changes and relies on that. Year, month and sum are
    // the last three columns in both.
    const QString sql =
        model ? QStringLiteral("select ds.modelkod, mk.ok1, mk.ok2, mk.ok3, mk.ok4, mk.ok5, extract(year from bs.tarih) "
                               "as yil, extract(month from bs.tarih) as ay, sum(%1) as tutar from sss_hr_bassevk bs "
                               "join sss_hr_detsevk ds on ds.hareketno = bs.hareketno join sss_kr_modelkart mk on "
                               "mk.modelkod = ds.modelkod where bs.silindi = 0 and bs.tarih < :yarin group by 1, 2, 3, "
                               "4, 5, 6, 7, 8 order by 1, 2, 3, 4, 5, 6, 7, 8")
                    .arg(olcu)
              : QStringLiteral("select bs.carino, vc.musteritemsilcisi, vc.adetlimit, extract(year from bs.tarih) as "
                               "yil, extract(month from bs.tarih) as ay, sum(%1) as tutar from sss_hr_bassevk bs join "
                               "sss_hr_detsevk ds on ds.hareketno = bs.hareketno join v_carihesaplar vc on vc.kartno = "
                               "bs.carino where bs.silindi = 0 and bs.tarih < :yarin group by 1, 2, 3, 4, 5 order by 1, "
                               "2, 3, 4, 5")
                    .arg(olcu);

    struct Satir {
        QVariantList anahtar;   // the key fields' values
        // Sparse: a month without despatches has no entry, which is how the table later tells an
        // empty month from a summed 0.
        QMap<int, double> aylar;   // year * 100 + month
    };
    QList<Satir> satirlar;
    // Used as a sorted set of the periods met in any row; the flag itself is not read. The sorting
    // makes firstKey and lastKey the two ends of the span.
    QMap<int, bool> donemler;
    {
        DbConnection& db = m_dm.DbBaglanti;
        db.startTransaction();
        // The transaction only reads, so it is ended by a rollback. The guard does this at the end
        // of the block and also when the query or a title lookup throws.
        const auto bitir = qScopeGuard([&db] { db.rollback(); });
        SqlQuery q = db.query(sql);
        // The bound is exclusive and one day ahead, so a despatch of today that carries a time of
        // day is still counted.
        q.bind(QStringLiteral("yarin"), bugun.addDays(1)).exec();
        // Models have the code and five texts in columns 0 to 5, so the year is 6, the month 7 and
        // the sum 8. Accounts have three leading columns, so these are 3, 4 and 5.
        const int yilSutunu = model ? 6 : 3;
        QString onceki;
        // Needed besides `onceki`: an empty first key would equal its initial empty value, no row
        // would be started, and satirlar.last() below would be called on an empty list.
        bool ilk = true;
        while (q.next()) {
            const QString anahtar = q.value(0).toString();
            if (ilk || anahtar != onceki) {
                Satir s;
                if (model) {
                    s.anahtar = {anahtar, kes(m_dm.GetModelKodUnvanList(anahtar))};
                    for (int i = 1; i <= 5; ++i)
                        s.anahtar << kes(q.value(i).toString());
                } else {
                    // The key stays uncut because a double click passes it on to open the account.
                    // A null limit becomes 0.
                    s.anahtar = {anahtar, kes(m_dm.GetCariUnvanList(anahtar)), kes(q.value(1).toString()),
                                 q.value(2).isNull() ? 0.0 : q.value(2).toDouble()};
                }
                satirlar << s;
                onceki = anahtar;
                ilk = false;
            }
            // March 2025 gives 2025 * 100 + 3 = 202503, so periods sort by date as plain integers
            // and split again with / 100 and % 100.
            const int donem = q.value(yilSutunu).toInt() * 100 + q.value(yilSutunu + 1).toInt();
            // Adds instead of assigning, because the query also groups by the other leading
            // columns: a key with two different values there returns two rows for one month. Its
            // texts are those of the first row met.
            satirlar.last().aylar[donem] += q.value(yilSutunu + 2).toDouble();
            donemler.insert(donem, true);
        }
    }
    // one year: the twelve months by name; rows of several years: one column a year-month
    QStringList ayAlanlari;
    // Runs parallel to `ayAlanlari`: the entry at an index is the period whose value belongs in
    // the month column at that index.
    QList<int> sutunDonemi;
    // Without any rows the year of `bugun` is taken, so an empty listing still gets its twelve
    // month columns.
    const int yil = donemler.isEmpty() ? bugun.year() : donemler.firstKey() / 100;
    if (donemler.isEmpty() || yil == donemler.lastKey() / 100) {
        for (int ay = 1; ay <= 12; ++ay) {
            ayAlanlari << TFMuhasebeRaporlar::AyBul(ay);
            sutunDonemi << yil * 100 + ay;
        }
    } else {
        // A period that no row has gets no column here, unlike the fixed twelve of a single year.
        // 202501 is split into month 1 and year 2025 for the caption.
        for (auto it = donemler.cbegin(); it != donemler.cend(); ++it) {
            ayAlanlari << TFMuhasebeRaporlar::AyBul(it.key() % 100) + u' ' + QString::number(it.key() / 100);
            sutunDonemi << it.key();
        }
    }

    // The fields are rebuilt as well as the rows, since the kind and the number of months can
    // differ from the last listing. The guard closes the update even if something below throws.
    mt.beginUpdate();
    const auto bitir = qScopeGuard([&mt] { mt.endUpdate(); });
    mt.clearAll();
    const QStringList anahtarlar = anahtarAlanlari(tip);
    for (const QString& a : anahtarlar)
        if (a == QLatin1String("Adet"))
            mt.addField(a, QMetaType(QMetaType::Double), bicim::kIkiHane);
        else
            mt.addField(a);
    for (const QString& a : ayAlanlari)
        mt.addField(a, QMetaType(QMetaType::Double), bicim::kIkiHane);
    mt.addField(kToplam, QMetaType(QMetaType::Double), bicim::kIkiHane);
    for (const Satir& s : satirlar) {
        // Values are appended in the order in which the fields were added above: keys, months,
        // total.
        QVariantList v = s.anahtar;
        double toplam = 0;
        for (int d : sutunDonemi) {
            const auto it = s.aylar.constFind(d);
            if (it == s.aylar.cend()) {
                v << QVariant();   // shown empty, counted 0
                continue;
            }
            toplam += it.value();
            v << it.value();
        }
        v << toplam;
        mt.appendRow(v);
    }
    mt.sort({{mt.field(0).name}, {mt.field(1).name}});
}

// `tip` must be the kind `mt` was listed with, because the number of key columns is taken from it
// and not from the table.
RaporKitabi SatisRaporlariAylikService::kitap(const MemTable& mt, Tip tip)
{
    using T = RaporKitabi::Tur;
    RaporKitabi k;
    k.baslik = QStringLiteral("SATIS RAPORLARI");
    k.baslikSonSutun = 20;   // U
    k.genislikSayisi = 17;
    k.satirSonSutun = 20;
    k.toplamSonSutun = 16;   // Q
    k.sayiBicimi = QStringLiteral("#,##0.00");
    const int anahtar = int(anahtarAlanlari(tip).size());
    const QStringList basliklar = tip == Tip::Model
        ? QStringList{QStringLiteral("BASLIK"), QStringLiteral("UNVAN"), QStringLiteral("OK1"), QStringLiteral("OK2"),
                      QStringLiteral("OK3"), QStringLiteral("OK4"), QStringLiteral("OK5")}
        : QStringList{QStringLiteral("BASLIK"), QStringLiteral("UNVAN"), QStringLiteral("ST"), QStringLiteral("LIMIT")};
    // The account limit is the one key column written as a number, and it has its own format.
    for (const QString& b : basliklar)
        k.sutunlar << RaporKitabi::Sutun{b, b == QLatin1String("LIMIT") ? T::Sayi : T::Metin,
                                         b == QLatin1String("LIMIT") ? QStringLiteral("General") : QString()};
    // What follows the keys is numeric: the months and the total, headed by their field names.
    for (int c = anahtar; c < mt.fieldCount(); ++c)
        k.sutunlar << RaporKitabi::Sutun{mt.field(c).name, T::Sayi, {}};
    // the highest key first, as the rows were put in front of each other
    QList<int> sira;
    for (int r = 0; r < mt.rowCount(); ++r)
        sira << r;
    // Sorts row numbers, so the table itself keeps its order. Code decides first, then title; a
    // positive comparison puts the higher one in front, and rows equal in both stay in table
    // order.
    std::stable_sort(sira.begin(), sira.end(), [&mt](int a, int b) {
        for (int c : {0, 1}) {
            const int f = MemTable::compareValues(mt.value(a, c), mt.value(b, c));
            if (f != 0)
                return f > 0;
        }
        return false;
    });
    // the fields in their order, an empty month 0
    QList<int> alanlar;
    for (int c = 0; c < mt.fieldCount(); ++c)
        alanlar << c;
    for (int r : sira)
        k.satirlar << kitapSatiri(k, mt, r, alanlar);
    return k;
}

// ---- the screen -----------------------------------------------------------------------------

TFSatisRaporlariAylik::TFSatisRaporlariAylik(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FSatisRaporlariAylik"));
    setWindowTitle(QStringLiteral("Satış Raporları Aylık"));
    Tag = 230290;
    resize(1200, 640);
    auto* lay = new QVBoxLayout(cxGroupBox1);
    auto* ust = new QHBoxLayout;
    const auto kutu = [this, ust](const char* ad, const QStringList& ogeler) {
        auto* c = new QComboBox(cxGroupBox1);
        c->setObjectName(QLatin1String(ad));
        c->addItems(ogeler);
        ust->addWidget(c);
        return c;
    };
    // The item order matters: BtnGosterClick reads index 1 here as accounts and index 1 of the
    // next box as amounts, while the currency is passed on by its text.
    CbTip = kutu("CbTip", {QStringLiteral("ModelKod"), QStringLiteral("CariNo")});
    CbSecenek = kutu("CbSecenek", {QStringLiteral("Miktar"), QStringLiteral("Tutar")});
    CbPb = kutu("CbPb", {QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR")});
    BtnGoster = analizDugmesi(cxGroupBox1, ust, "BtnGoster", QStringLiteral("Göster"));
    BtnExcel = analizDugmesi(cxGroupBox1, ust, "BtnExcel", QStringLiteral("Excel"));
    BtnYazdir = analizDugmesi(cxGroupBox1, ust, "BtnYazdir", QStringLiteral("Yazdır"));
    BtnCikis = analizDugmesi(cxGroupBox1, ust, "BtnCikis", QStringLiteral("Çıkış"));
    ust->addStretch(1);
    lay->addLayout(ust);
    lay->addLayout(analizSeciciSatiri(cxGroupBox1, cbGorunen, cbGorunmeyen, cxButton1, cxButton2));

    dbgTV = raporIzgarasi(cxGroupBox1, &mt_Kritik);
    // Names count from 1, and BtnGosterClick finds the columns again by these names. Fields are
    // assigned there, once a listing has fixed them.
    for (int i = 1; i <= kHazirSutun; ++i)
        dbgTV->addColumn(QStringLiteral("dbgTVColumn%1").arg(i), QString(), QStringLiteral("Column%1").arg(i), 80)
            ->setReadOnly(true);
    lay->addWidget(dbgTV, 1);

    connectGuarded(BtnGoster, &QPushButton::clicked, this, [this] { BtnGosterClick(); });
    connectGuarded(BtnExcel, &QPushButton::clicked, this, [this] { BtnExcelClick(); });
    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
    connectGuarded(dbgTV, &GridView::rowDoubleClicked, this, [this](int r) { dbgTVCellDblClick(r); });
    analizSeciciBagla(this, dbgTV, cbGorunen, cbGorunmeyen, cxButton1, cxButton2, *raporCercevesi(kSinif));
}

TFSatisRaporlariAylik::~TFSatisRaporlariAylik()
{
    // Members are destroyed before the child widgets, so the grid would otherwise still point to a
    // table that is gone.
    dbgTV->setTable(nullptr);
    Screens::releaseInstance(kSinif, this);
}

void TFSatisRaporlariAylik::FormShow()
{
    TFBaseForm::FormShow();
    Screens::setInstance(kSinif, this);
    analizSeciciDoldur(dbgTV, cbGorunen, cbGorunmeyen, *raporCercevesi(kSinif));
}

void TFSatisRaporlariAylik::FormClose()
{
    TFBaseForm::FormClose();
    Screens::releaseInstance(kSinif, this);
}

void TFSatisRaporlariAylik::BtnGosterClick()
{
    const Tip tip = CbTip->currentIndex() == 1 ? Tip::Cari : Tip::Model;
    // the grid is off the table while it is rebuilt, and redraws once
    dbgTV->setTable(nullptr);
    // Declared before the listing, so the table is attached again even when listele throws. On
    // success it runs last, after the columns have their new fields.
    const auto bagla = qScopeGuard([this] { dbgTV->setTable(&mt_Kritik); });
    // a failed listing leaves the last one as it was, with its kind
    SatisRaporlariAylikService(*Dm).listele(tip, CbSecenek->currentIndex() == 1, CbPb->currentText(),
                                            TDm::GetSqlDate(), mt_Kritik);
    // Set after listele has returned, so it describes the table and not the current choice in the
    // box.
    m_tip = tip;
    m_listelendi = true;
    const int anahtar = int(SatisRaporlariAylikService::anahtarAlanlari(tip).size());
    // With 15 periods a model table has 7 + 15 + 1 = 23 fields, so columns 21 to 23 are added.
    // Columns are not removed again, which keeps the numbering without gaps for the next listing.
    for (int i = dbgTV->columnCount() + 1; i <= mt_Kritik.fieldCount(); ++i)
        dbgTV->addColumn(QStringLiteral("dbgTVColumn%1").arg(i), QString(), QString(), 80)->setReadOnly(true);
    const QList<GridColumn*> sutunlar = dbgTV->columns();
    // All are hidden first, because a narrower listing leaves surplus columns that still carry
    // fields of the previous one.
    for (GridColumn* c : sutunlar)
        c->setVisible(false);
    for (int i = 0; i < mt_Kritik.fieldCount(); ++i) {
        GridColumn* c = dbgTV->columnByName(QStringLiteral("dbgTVColumn%1").arg(i + 1));
        const MemTable::Field& f = mt_Kritik.field(i);
        c->setFieldName(f.name);
        c->setCaption(f.name);
        c->setDisplayFormat(f.displayFormat);
        // Months and total get a footer sum. The account limit is numeric too but lies among the
        // keys, so it is not summed.
        const bool toplam = i >= anahtar;
        c->setFooterSum(toplam);
        if (toplam)
            c->setFooterFormat(bicim::kIkiHane);
        c->setVisible(true);
    }
    dbgTV->setFocus();
}

void TFSatisRaporlariAylik::BtnExcelClick()
{
    if (!m_listelendi)
        return;
    // The path is the same for each export; what raporKitabiYaz returns is handed straight to the
    // opener.
    TFOnizleme::dosyaAcici()(raporKitabiYaz(SatisRaporlariAylikService::kitap(mt_Kritik, m_tip),
                                            Dm->VeriYolu + QStringLiteral("SatisRaporlariAylik.xlsx")));
}

void TFSatisRaporlariAylik::BtnYazdirClick()
{
    gridYazdir(*dbgTV, windowTitle(), this);
}

void TFSatisRaporlariAylik::dbgTVCellDblClick(int row)
{
    if (!m_listelendi || row < 0 || row >= mt_Kritik.rowCount())
        return;
    // Column 0 holds the full code or account number in both kinds, as listele does not cut it, so
    // it can serve as the key for the screen opened next.
    const QString deger = mt_Kritik.value(row, 0).toString();
    if (m_tip == Tip::Model)
        modelAnaliziAc(deger, this);
    else
        ozelCariEkraniAc(this, deger, 184100);
}

} // namespace talvo
