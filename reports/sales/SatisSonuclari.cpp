/*
 * Ranks despatched quantities by region, account, model and representative, each with its
 * percentage share, on three levels: everything, one continent, one country. Each level describes
 * its FROM, WHERE and bound values once, and shared helpers build the queries from that. Results
 * are collected in scratch tables and copied to the visible lists after the last chance to cancel,
 * so a cancelled run changes nothing on screen. The visible tables must have their fields before
 * any listing, since the scratch tables copy them. Opening the screen loads the top level; a
 * double click on a continent or country goes one level down.
 */
#include "reports/sales/SatisSonuclari.h"

#include "core/Bicimler.h"
#include "core/Dm.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "products/UrunResmi.h"
#include "reports/RaporIzgarasi.h"
#include "shell/IslemIlerleme.h"
#include "shell/Screens.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>

#include <cmath>

namespace talvo {

namespace {

const QString kSinif = QStringLiteral("TFSatisSonuclari");
const QString kDiger = QStringLiteral("Diğer");

// The despatch lines that count: live headers joined to their lines.
const char* const kSevk = "sss_hr_bassevk bs join sss_hr_detsevk ds on ds.hareketno = bs.hareketno";

// Integer keys come first, then the name, the quantity and the share. The screen reads rows by
// these positions and hides columns by the integer type, so a change here must be followed there.
// For continents the quantity is column 2, for countries column 3.
void tablo(MemTable* mt, const QStringList& tamlar, const QString& ad)
{
    mt->clearAll();
    for (const QString& t : tamlar)
        mt->addField(t, QMetaType(QMetaType::Int));
    mt->addField(ad);
    mt->addField(QStringLiteral("Miktar"), QMetaType(QMetaType::Double), bicim::kIkiHane);
    mt->addField(QStringLiteral("Oran"), QMetaType(QMetaType::Double), bicim::kIkiHane);
}

// One query's rows: the leading columns as they are, the last the summed quantity.
QList<QVariantList> oku(DbConnection& db, const QString& sql, const QVariantMap& p)
{
    SqlQuery q = db.query(sql);
    q.bindAll(p).exec();
    // The width comes from the executed query, so the same reader serves the two-column rankings
    // and the three-column regions.
    const int n = int(q.columnNames().size());
    QList<QVariantList> out;
    while (q.next()) {
        QVariantList v;
        for (int c = 0; c < n; ++c)
            v << q.value(c);
        out << v;
    }
    return out;
}

SatisSonuclariService::Toplamlar toplamlar(const QList<QVariantList>& satirlar)
{
    SatisSonuclariService::Toplamlar out;
    // A null name becomes an empty text and a null sum 0.
    for (const QVariantList& v : satirlar)
        out << qMakePair(v.value(0).toString(), v.value(1).toDouble());
    return out;
}

// The customers, models and representatives of one level: FROM and WHERE of the level.
struct Kapsam {
    // SQL fragments: `kaynak` goes after "from" and `kosul` after "where". Values belong in `p` as
    // bound parameters, and each query built from the level binds the same set.
    QString kaynak, kosul;
    QVariantMap p;
    bool cariBagli = false;   // the account view is joined already
};

struct Sonuc {
    // Scratch versions of the three ranked lists, filled while the visible ones stay untouched.
    MemTable cariler, modeller, mt;
};

// A negative `payda` stands for the whole: every line falls into one model group (an empty
// code too), so the models' sum is the grand total and needs no pass of its own. Returns the
// denominator used.
double siralilar(DbConnection& db, const Kapsam& k, double payda, Sonuc& s, const SatisSonucListeleri& l)
{
    // The account view is joined here unless the level has already done so; a second join would
    // use the alias vc twice. Grouping is by title, so accounts that share a title appear as one
    // row.
    const QString cari = QStringLiteral("select vc.unvan, sum(ds.miktar) as miktar from %1%2 where %3 group by "
                                        "vc.unvan order by 2")
                             .arg(k.kaynak,
                                  k.cariBagli ? QString()
                                              : QStringLiteral(" join v_carihesaplar vc on vc.kartno = bs.carino"),
                                  k.kosul);
    const QString model = QStringLiteral("select ds.modelkod, sum(ds.miktar) as miktar from %1 where %2 group by "
                                         "ds.modelkod order by 2")
                              .arg(k.kaynak, k.kosul);
    const QString temsilci = QStringLiteral("select bs.musteritemsilci as mt, sum(ds.miktar) as miktar from %1 where "
                                            "%2 group by bs.musteritemsilci order by 2")
                                 .arg(k.kaynak, k.kosul);
    // Read ahead of the other two, because their shares may depend on the sum of these rows.
    const SatisSonuclariService::Toplamlar modeller = toplamlar(oku(db, model, k.p));
    // giris passes -1 to ask for this. A drill passes the quantity of its continent, and a 0 from
    // there is kept as 0.
    if (payda < 0) {
        payda = 0;
        for (const auto& m : modeller)
            payda += m.second;
    }
    // Copied for the field definitions; siraliListe clears the old rows before it fills each list.
    s.cariler.copyFrom(*l.cariler);
    s.modeller.copyFrom(*l.modeller);
    s.mt.copyFrom(*l.mt);
    SatisSonuclariService::siraliListe(s.cariler, toplamlar(oku(db, cari, k.p)), payda);
    SatisSonuclariService::siraliListe(s.modeller, modeller, payda);
    SatisSonuclariService::siraliListe(s.mt, toplamlar(oku(db, temsilci, k.p)), payda);
    return payda;
}

// Both callers reach this after their last question to the progress callback, so the three lists
// change together.
void yerineKoy(const Sonuc& s, const SatisSonucListeleri& l)
{
    l.cariler->copyFrom(s.cariler);
    l.modeller->copyFrom(s.modeller);
    l.mt->copyFrom(s.mt);
}

// Rows of an id, a name (cut to 100) and a quantity with their share, by share descending.
void bolgeler(MemTable& mt, const QList<QVariantList>& satirlar, const QVariantList& onek, double payda)
{
    // `onek` holds the parent keys and must match the integer fields in front of the row's own id:
    // none for continents, the continent for countries, continent and country for provinces.
    mt.beginUpdate();
    mt.clear();
    for (const QVariantList& v : satirlar) {
        const double m = v.value(2).toDouble();
        // Each row starts from a fresh copy of the prefix. A province row becomes continent id,
        // country id, own id, name, quantity, share.
        mt.appendRow(QVariantList(onek) << v.value(0).toInt() << v.value(1).toString().left(100) << m
                                        << SatisSonuclariService::oran(m, payda));
    }
    mt.sort(QStringLiteral("Oran"), Qt::DescendingOrder);
    mt.endUpdate();
}

// Without a callback there is nobody to ask and the work goes on. A false from the callback means
// cancel.
bool sor(const SatisSonuclariService::Adim& adim, int konum, int toplam)
{
    return !adim || adim(konum, toplam);
}

// The share drawn as a bar of 0 to 100 with its figure.
class OranCubugu : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        const QString yazi = i.data(Qt::DisplayRole).toString();
        // A cell without text gets the ordinary painting instead of an empty bar.
        if (yazi.isEmpty()) {
            QStyledItemDelegate::paint(p, o, i);
            return;
        }
        QStyleOptionProgressBar c;
        c.rect = o.rect.adjusted(1, 1, -1, -1);
        c.minimum = 0;
        c.maximum = 100;
        // The number is read back from the displayed text. A share of 37.6 gives a bar of 38 and
        // one of 104.2 a full bar, while the text keeps its own figure. The bounds are long
        // because std::lround returns long and std::clamp needs one common type.
        c.progress = int(std::clamp(std::lround(fmt::readStoredNumber(yazi)), 0L, 100L));
        c.text = yazi;
        c.textVisible = true;
        c.state = o.state;
        QApplication::style()->drawControl(QStyle::CE_ProgressBar, &c, p);
    }
};

// A drill below the whole: the regions of `k` (`bolgeSql` over its source and condition,
// keyed after `onek`) into `bolgeTablosu`, then the ranked lists, every list swapped in only at
// the end so that a cancel leaves the screen as it was. False when cancelled.
bool bolgeDetayi(DbConnection& db, const Kapsam& k, const QString& bolgeSql, const QVariantList& onek,
                 MemTable* bolgeTablosu, double payda, const SatisSonucListeleri& l,
                 const SatisSonuclariService::Adim& adim)
{
    // One transaction spans the region query and the three rankings; the guard ends it with a
    // rollback on each way out, including a cancel or an error.
    db.startTransaction();
    const auto bitir = qScopeGuard([&db] { db.rollback(); });
    // Progress runs to 3: the regions count as one step and the ranked lists together as two,
    // hence the jump from 1 to 3 below.
    if (!sor(adim, 0, 3))
        return false;
    MemTable bolge;
    bolge.copyFrom(*bolgeTablosu);
    bolgeler(bolge, oku(db, bolgeSql.arg(k.kaynak, k.kosul), k.p), onek, payda);
    if (!sor(adim, 1, 3))
        return false;
    Sonuc s;
    siralilar(db, k, payda, s, l);
    // The last chance to cancel: all queries are done, but nothing visible has been changed yet.
    if (!sor(adim, 3, 3))
        return false;
    bolgeTablosu->copyFrom(bolge);
    yerineKoy(s, l);
    return true;
}

} // namespace

// Call this once before any listing. The screen does so before it builds its grids, because it
// makes their columns from these fields.
void SatisSonuclariService::alanlar(const SatisSonucListeleri& l)
{
    tablo(l.kitalar, {QStringLiteral("Id")}, QStringLiteral("Unvan"));
    // The parent id is stored in each row so that a double click on a country can find the
    // continent it belongs to.
    tablo(l.ulkeler, {QStringLiteral("KitaId"), QStringLiteral("Id")}, QStringLiteral("Unvan"));
    tablo(l.iller, {QStringLiteral("KitaId"), QStringLiteral("UlkeId"), QStringLiteral("Id")}, QStringLiteral("Unvan"));
    tablo(l.cariler, {}, QStringLiteral("CariUnvan"));
    tablo(l.modeller, {}, QStringLiteral("ModelKod"));
    tablo(l.mt, {}, QStringLiteral("Unvan"));
}

double SatisSonuclariService::oran(double miktar, double payda)
{
    // A zero denominator gives 0 instead of a division by zero. 30 of 120 gives 25.
    return payda == 0 ? 0 : miktar / payda * 100;
}

// Keeps entries with a share of at least 2 percent and gathers the rest in one row. With a
// denominator of 200, the quantities 3, 5 and 192 have shares of 1.5, 2.5 and 96: the last two
// keep their rows and the 3 goes to "Diğer" with 1.5.
void SatisSonuclariService::siraliListe(MemTable& mt, const Toplamlar& satirlar, double payda)
{
    mt.beginUpdate();
    mt.clear();
    double diger = 0;
    bool digerVar = false;
    for (const auto& [ad, miktar] : satirlar) {
        const double pay = oran(miktar, payda);
        // Exactly 2 still gets its own row. With a denominator of 0 each share is 0, so everything
        // ends up in the collected row.
        if (pay >= 2) {
            mt.appendRow(QVariantList{ad.left(50), miktar, pay});
        } else {   // below 2, or no number
            diger += miktar;
            digerVar = true;
        }
    }
    // A flag decides and not the sum, since the gathered quantities may add up to 0 and the row
    // should still show that there were some.
    if (digerVar)
        mt.appendRow(QVariantList{kDiger, diger, oran(diger, payda)});
    // The collected row is sorted like the others, so it can stand anywhere in the list and even
    // come first.
    mt.sort(QStringLiteral("Oran"), Qt::DescendingOrder);
    mt.endUpdate();
}

void SatisSonuclariService::ulkeDuzelt()
{
    // The region queries join on the country name of the despatch, so a header whose name matches
    // no defined country would be missing from them. The update runs on the write connection in
    // its own transaction.
    m_dm.writeTransaction([this] {
        m_dm.DbWrite.exec(QStringLiteral("update sss_hr_bassevk set ulke = :ulke where (ulke = :bos or ulke = :bosluk) "
                                         "and silindi = 0"),
                          {{QStringLiteral("ulke"), QStringLiteral("Turkiye")},
                           {QStringLiteral("bos"), QStringLiteral("")},
                           {QStringLiteral("bosluk"), QStringLiteral(" ")}});
    });
}

// Loads the top level. The rankings come first because they supply the total that the continents
// are measured against.
bool SatisSonuclariService::giris(const SatisSonucListeleri& l, const Adim& adim)
{
    DbConnection& db = m_dm.DbBaglanti;
    db.startTransaction();
    const auto bitir = qScopeGuard([&db] { db.rollback(); });
    const QString sevk = QLatin1String(kSevk);
    if (!sor(adim, 0, 3))
        return false;
    Sonuc s;
    // The condition covers all live despatches, and -1 asks for their total, which is returned.
    const double toplam = siralilar(db, {sevk, QStringLiteral("bs.silindi = 0"), {}, false}, -1, s, l);
    if (!sor(adim, 2, 3))
        return false;
    MemTable kitalar;
    kitalar.copyFrom(*l.kitalar);
    // These are inner joins: a despatch whose country is not defined counts in the total but in no
    // continent, so the continent shares may add up to less than 100.
    bolgeler(kitalar,
             oku(db,
                 QStringLiteral("select kt.id, kt.adi, sum(ds.miktar) as miktar from %1 join sss_kr_ulketanim uk on "
                                "uk.unvan = bs.ulke join sss_kr_kitatanim kt on kt.id = uk.kitaid where bs.silindi = 0 "
                                "group by kt.id, kt.adi order by kt.id")
                     .arg(sevk),
                 {}),
             {}, toplam);
    if (!sor(adim, 3, 3))
        return false;
    l.kitalar->copyFrom(kitalar);
    yerineKoy(s, l);
    // Countries and provinces belong to an earlier drill and would not fit the level now shown.
    l.ulkeler->clear();
    l.iller->clear();
    return true;
}

// Lists the countries of one continent and restricts the three rankings to it. `payda` is the
// quantity that the shares refer to.
bool SatisSonuclariService::kitaDetay(int kitaId, double payda, const SatisSonucListeleri& l, const Adim& adim)
{
    // The same source and condition serve the country query and the rankings, so all four lists
    // cover the same despatches.
    const Kapsam k{QLatin1String(kSevk) + QStringLiteral(" join sss_kr_ulketanim uk on uk.unvan = bs.ulke join "
                                                         "sss_kr_kitatanim kt on kt.id = uk.kitaid"),
                   QStringLiteral("bs.silindi = 0 and kt.id = :id"),
                   {{QStringLiteral("id"), kitaId}},
                   false};
    if (!bolgeDetayi(m_dm.DbBaglanti, k,
                     QStringLiteral("select uk.id, uk.adi, sum(ds.miktar) as miktar from %1 where %2 group by uk.id, "
                                    "uk.adi order by uk.id"),
                     {kitaId}, l.ulkeler, payda, l, adim))
        return false;
    // Reached after a completed drill: the provinces shown may be those of a country on another
    // continent. After a cancel they stay.
    l.iller->clear();
    return true;
}

bool SatisSonuclariService::ulkeDetay(int kitaId, int ulkeId, double payda, const SatisSonucListeleri& l,
                                      const Adim& adim)
{
    // only despatches whose account's province is a defined province of that country
    const Kapsam k{QLatin1String(kSevk) + QStringLiteral(" join sss_kr_ulketanim uk on uk.unvan = bs.ulke join "
                                                         "v_carihesaplar vc on vc.kartno = bs.carino join "
                                                         "sss_kr_iltanim it on it.unvan = vc.il and it.kitaid = "
                                                         "uk.kitaid and it.ulkeid = uk.id"),
                   QStringLiteral("bs.silindi = 0 and uk.id = :uid and uk.kitaid = :kid"),
                   {{QStringLiteral("uid"), ulkeId}, {QStringLiteral("kid"), kitaId}},
                   true};
    // The source has already joined the account view for the province, which is why its last
    // member is true. Nothing is cleared afterwards, as provinces are the lowest level.
    return bolgeDetayi(m_dm.DbBaglanti, k,
                       QStringLiteral("select it.id, it.adi, sum(ds.miktar) as miktar from %1 where %2 group by it.id, "
                                      "it.adi order by it.id, it.adi"),
                       {kitaId, ulkeId}, l.iller, payda, l, adim);
}

// ---- the screen -----------------------------------------------------------------------------

namespace {

// `ad` is the grid's object name and the prefix of its column names, `baslik` the title of its
// box, and `bolum` the key passed to izgaraDuzeni.
struct Izgara {
    const char *ad, *baslik, *bolum;
};

// The order must match the two arrays in the constructor, which pair grid and table by index. The
// first three are the regions and go into the upper band.
const Izgara kIzgaralar[] = {
    {"dbgTVKitalar", "Kıtalar", "SatisSonucKitalar"},       {"dbgTVUlkeler", "Ülkeler", "SatisSonucUlkeler"},
    {"dbgTVIller", "İller", "SatisSonucIller"},             {"dbgTVCariler", "Cariler", "SatisSonucCariler"},
    {"dbgTVModeller", "Modeller", "SatisSonucModeller"},    {"dbgTVMt", "Müşteri Temsilcileri", "SatisSonucMt"},
};

} // namespace

TFSatisSonuclari::TFSatisSonuclari(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FSatisSonuclari"));
    setWindowTitle(QStringLiteral("Satis Sonuclari"));
    Tag = 230740;
    setFixedSize(1100, 700);
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowMaximizeButtonHint
                   & ~Qt::WindowMinimizeButtonHint);
    // Must come before the grid loop, which creates one column for each field and would find none
    // otherwise.
    SatisSonuclariService::alanlar(listeler());
    auto* lay = new QVBoxLayout(cxGroupBox1);
    auto* ust = new QHBoxLayout;
    auto* baslik = new QLabel(QStringLiteral("SATIŞ SONUÇLARI"), cxGroupBox1);
    baslik->setObjectName(QStringLiteral("LbBaslik"));
    QFont f = baslik->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 6);
    baslik->setFont(f);
    ust->addWidget(baslik, 1);
    BtnGiris = new QPushButton(QStringLiteral("Giriş"), cxGroupBox1);
    BtnGiris->setObjectName(QStringLiteral("BtnGiris"));
    ust->addWidget(BtnGiris);
    lay->addLayout(ust);

    // Parallel to kIzgaralar: entry i is the table of grid i. The array below holds the addresses
    // of the grid members so that the loop can fill them in.
    MemTable* tablolar[] = {&mtKitalar, &mtUlkeler, &mtIller, &mtCariler, &mtModeller, &mtMT};
    GridView** izgaralar[] = {&dbgTVKitalar, &dbgTVUlkeler, &dbgTVIller, &dbgTVCariler, &dbgTVModeller, &dbgTVMt};
    auto* kanallar = new QGroupBox(QStringLiteral("Satış Kanalları"), cxGroupBox1);
    kanallar->setObjectName(QStringLiteral("GbKanallar"));
    auto* ustBant = new QHBoxLayout(kanallar);
    auto* altBant = new QHBoxLayout;
    for (int i = 0; i < 6; ++i) {
        const Izgara& z = kIzgaralar[i];
        auto* kutu = new QGroupBox(QString::fromUtf8(z.baslik), i < 3 ? kanallar : cxGroupBox1);
        auto* kl = new QVBoxLayout(kutu);
        GridView* g = raporIzgarasi(kutu, tablolar[i], QLatin1String(z.ad));
        MemTable& t = *tablolar[i];
        for (int c = 0; c < t.fieldCount(); ++c) {
            const QString alan = t.field(c).name;
            // The column name joins grid and field, for example dbgTVKitalarMiktar, so it differs
            // from grid to grid.
            GridColumn* col = g->addColumn(QLatin1String(z.ad) + alan, alan, alan, 80);
            col->setReadOnly(true);
            // Hidden, but still in the table, where the double-click handlers read them by
            // position.
            if (t.field(c).type.id() == QMetaType::Int)
                col->setVisible(false);   // the keys
            if (alan == QLatin1String("Miktar")) {
                col->setFooterSum(true);
                col->setFooterFormat(bicim::kIkiHane);
            }
            // The view does not take ownership of a delegate, so the grid is made its parent and
            // deletes it.
            if (alan == QLatin1String("Oran"))
                g->view()->setItemDelegateForColumn(col->index(), new OranCubugu(g));
        }
        kl->addWidget(g);
        (i < 3 ? ustBant : altBant)->addWidget(kutu);
        *izgaralar[i] = g;
        izgaraDuzeni(g, QLatin1String(z.bolum));
    }
    lay->addWidget(kanallar, 1);
    lay->addLayout(altBant, 1);

    connectGuarded(BtnGiris, &QPushButton::clicked, this, [this] { BtnGirisClick(); });
    // Continents and countries lead one level down and models open a picture; the other three
    // grids have no double click.
    connectGuarded(dbgTVKitalar, &GridView::rowDoubleClicked, this, [this](int r) { dbgTVKitalarCellDblClick(r); });
    connectGuarded(dbgTVUlkeler, &GridView::rowDoubleClicked, this, [this](int r) { dbgTVUlkelerCellDblClick(r); });
    connectGuarded(dbgTVModeller, &GridView::rowDoubleClicked, this,
                   [this](int r) { dbgTVModellerCellDblClick(r); });
}

TFSatisSonuclari::~TFSatisSonuclari()
{
    // The tables are members and are destroyed before the child grids, so each grid lets go of its
    // table first.
    for (GridView* g : {dbgTVKitalar, dbgTVUlkeler, dbgTVIller, dbgTVCariler, dbgTVModeller, dbgTVMt})
        g->setTable(nullptr);
    Screens::releaseInstance(kSinif, this);
}

SatisSonucListeleri TFSatisSonuclari::listeler()
{
    // Pointers to the form's own tables: what the service copies into them is what the grids show.
    return {&mtKitalar, &mtUlkeler, &mtIller, &mtCariler, &mtModeller, &mtMT};
}

void TFSatisSonuclari::FormShow()
{
    TFBaseForm::FormShow();
    Screens::setInstance(kSinif, this);
    izgaraDuzenleriniOku();
    // The screen loads itself on opening, with the same steps as the button, including the update
    // of country names.
    BtnGirisClick();
}

void TFSatisSonuclari::FormClose()
{
    TFBaseForm::FormClose();
    Screens::releaseInstance(kSinif, this);
}

void TFSatisSonuclari::BtnGirisClick()
{
    SatisSonuclariService servis(*Dm);
    try {
        // Runs before the reading so that the continents already count the despatches that get
        // their country here.
        servis.ulkeDuzelt();
    } catch (const Error& e) {
        Dialogs::showError(QStringLiteral("İşlem başarısız."), e);
        return;   // the lists stay as they were
    }
    IslemIlerleme ilerleme(QStringLiteral("Satış sonuçları okunuyor..."), this);
    // The result is not needed: after a cancel the lists are unchanged and there is nothing to
    // undo.
    servis.giris(listeler(), [&](int i, int n) { return ilerleme(i, n); });
}

void TFSatisSonuclari::dbgTVKitalarCellDblClick(int row)
{
    if (row < 0 || row >= mtKitalar.rowCount())
        return;
    IslemIlerleme ilerleme(QStringLiteral("Satış sonuçları okunuyor..."), this);
    // Column 0 is the continent's id and column 2 its quantity. Passing that quantity makes the
    // country shares and the rankings relative to the continent and not to the grand total.
    SatisSonuclariService(*Dm).kitaDetay(mtKitalar.value(row, 0).toInt(), mtKitalar.value(row, 2).toDouble(),
                                          listeler(), [&](int i, int n) { return ilerleme(i, n); });
}

void TFSatisSonuclari::dbgTVUlkelerCellDblClick(int row)
{
    if (row < 0 || row >= mtUlkeler.rowCount())
        return;
    const int kita = mtUlkeler.value(row, 0).toInt();
    // the shares are of the country's own continent, whichever continent row is current
    const int k = mtKitalar.locate(QStringLiteral("Id"), kita);
    // If the continent is not listed, 0 is passed, which makes the shares 0; a negative value
    // would ask siralilar to work out a total. With a continent of 1000, a province of 50 shows 5
    // even if its country has just 200.
    const double payda = k < 0 ? 0 : mtKitalar.value(k, 2).toDouble();
    IslemIlerleme ilerleme(QStringLiteral("Satış sonuçları okunuyor..."), this);
    // Column 1, because the continent id comes first in a country row.
    SatisSonuclariService(*Dm).ulkeDetay(kita, mtUlkeler.value(row, 1).toInt(), payda, listeler(),
                                          [&](int i, int n) { return ilerleme(i, n); });
}

void TFSatisSonuclari::dbgTVModellerCellDblClick(int row)
{
    if (row < 0 || row >= mtModeller.rowCount())
        return;
    const QString model = mtModeller.value(row, 0).toString();
    // Despatch lines without a model code form a group of their own, and such a row has no code to
    // look up.
    if (!model.isEmpty())
        TFUrunResmi::goster(model, this);
}

} // namespace talvo
