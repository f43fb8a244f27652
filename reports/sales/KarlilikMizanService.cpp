/*
 * Turns the chosen filters and grouping into one SQL statement, adds a unit cost to each row it
 * returns, and fills the caller's table with detail and group figures. A static table of groupings
 * supplies the columns, joins and grouping, and tanim picks the entry by the texts of the screen's
 * boxes. calistir sums the movements first, joins the sums with the cards, then works out costs,
 * group totals and the order in memory. Figures without an exchange rate stay empty on the detail
 * level and are counted. kitap and pasta read the finished table, and kitap relies on the rows of
 * a group standing together, which the sort in calistir ensures.
 */
#include "reports/sales/KarlilikMizanService.h"

#include "core/Dm.h"
#include "core/RaporKosulu.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/MemTable.h"
#include "reports/sales/Karlilik.h"

#include <QHash>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>

namespace talvo {

namespace {

const QString kCari = QStringLiteral("Cari No");
const QString kModel = QStringLiteral("Model Kod");

// The tables a statement reads; every one joins the stock card (the kind filter's) and a card
// under mk (the special codes'), so no filter names a table the statement lacks.
enum class Tablolar { Model, ModelHareketi, Stok, Cari };

// One grouping as fragments of SQL, which calistir puts into its statement as they are. Each
// column chosen here must also stand in grup, since the statement aggregates. The constant ''
// needs no entry there.
struct Tanim {
    KarlilikGruplama g;
    const char *g1, *g2, *g3;   // the boxes; nullptr: any
    // numbers and titles; "''" an account's title, read by its number
    const char *no1, *unvan1, *no2, *unvan2, *detNo, *detUnvan;
    // The code a unit cost is looked up by: the model code, or the stock code where g.stokKod is
    // set. The account pie has the account here, which does no harm because no cost is computed
    // for a pie.
    const char* kalem;          // the row's item
    Tablolar tablolar;
    // The grouping may be finer than the columns shown. Where it has se.stokkod but the detail
    // shows the model, one model gives a row for each stock code.
    const char *grup, *sira;
};

const char* const kGrupMk = "mk.unvan, sk.unvan";

// clang-format off
const Tanim kTanimlar[] = {
    {{1, false, false}, "Cins", "Hiçbirşey", "Hiçbirşey", "sk.cinskod", "sk.cinskod", "sk.modelkod", "sk.modelkod",
     "se.stokkod", "sk.unvan", "sk.modelkod", Tablolar::Model,
     "sk.cinskod, sk.modelkod, se.stokkod, mk.unvan, sk.unvan", "sk.cinskod"},
    {{2, true, false}, "Cins", "Cari No", "Hiçbirşey", "sk.cinskod", "sk.cinskod", "se.carino", "''", "sk.modelkod",
     "sk.unvan", "sk.modelkod", Tablolar::Model,
     "se.carino, sk.cinskod, sk.modelkod, se.stokkod, mk.unvan, sk.unvan", "se.carino"},
    {{3, false, false}, "Cari No", "Hiçbirşey", nullptr, "se.carino", "''", "sk.modelkod", "mk.unvan", "se.stokkod",
     "sk.unvan", "sk.modelkod", Tablolar::Model,
     "se.carino, sk.modelkod, se.stokkod, mk.unvan, sk.unvan", "se.carino"},
    {{4, true, false}, "Cari No", "Cins", "Hiçbirşey", "se.carino", "''", "sk.cinskod", "sk.cinskod", "sk.modelkod",
     "sk.unvan", "sk.modelkod", Tablolar::Model,
     "se.carino, sk.cinskod, sk.modelkod, se.stokkod, mk.unvan, sk.unvan", "se.carino"},
    {{5, true, false}, "Cari No", "Model Kod", "Hiçbirşey", "se.carino", "''", "sk.modelkod", "mk.unvan", "sk.modelkod",
     "sk.unvan", "sk.modelkod", Tablolar::Model,
     "se.carino, sk.modelkod, se.stokkod, mk.unvan, sk.unvan", "se.carino, sk.modelkod"},
    {{6, false, false}, "Model Kod", "Hiçbirşey", nullptr, "se.modelkod", "mk.unvan", "se.modelkod", "mk.unvan",
     "se.modelkod", "mk.unvan", "se.modelkod", Tablolar::ModelHareketi, "se.modelkod, mk.unvan", "se.modelkod"},
    {{7, true, false}, "Model Kod", "Cari No", "Hiçbirşey", "sk.modelkod", "mk.unvan", "se.carino", "''", "sk.modelkod",
     "sk.unvan", "sk.modelkod", Tablolar::Model,
     "sk.modelkod, se.stokkod, se.carino, mk.unvan, sk.unvan", "sk.modelkod, se.carino"},
    {{8, false, true}, "Stok Kod", "Hiçbirşey", nullptr, "se.stokkod", "mk.unvan", "se.stokkod", "mk.unvan",
     "se.stokkod", "mk.unvan", "se.stokkod", Tablolar::Stok, "se.stokkod, mk.unvan", "se.stokkod"},
    {{9, false, false}, "Mt", "Hiçbirşey", "Hiçbirşey", "se.musteritemsilci", "se.musteritemsilci", "sk.modelkod",
     "mk.unvan", "se.stokkod", "sk.unvan", "sk.modelkod", Tablolar::Model,
     "se.musteritemsilci, sk.modelkod, se.stokkod, mk.unvan, sk.unvan", "se.musteritemsilci"},
};
// One slice for each account. The boxes of the second and third level are nullptr, as tanim looks
// at the first alone for a pie.
const Tanim kCariGrafigi{{10, false, false}, "Cari No", nullptr, nullptr, "se.carino", "''", "se.carino", "''",
                         "se.carino", "''", "se.carino", Tablolar::Cari, "se.carino, ck.unvan", "se.carino"};
const Tanim kModelGrafigi{{11, false, false}, "Model Kod", nullptr, nullptr, "sk.modelkod", "mk.unvan", "sk.modelkod",
                          "mk.unvan", "sk.modelkod", "mk.unvan", "sk.modelkod", Tablolar::Model,
                          "sk.modelkod, mk.unvan", "sk.modelkod"};
// clang-format on

const Tanim* tanim(KarlilikCikti c, const QString& g1, const QString& g2, const QString& g3)
{
    // A pie exists for accounts and models only. Another first level gives nullptr, which calistir
    // reports as SorguYok.
    if (c == KarlilikCikti::Grafik)
        return g1 == kCari ? &kCariGrafigi : g1 == kModel ? &kModelGrafigi : nullptr;
    const auto uyar = [](const char* kutu, const QString& metin) { return !kutu || metin == QString::fromUtf8(kutu); };
    // The first entry that fits wins. "Cari No", "Cins", "Hiçbirşey" gives number 4, while "Cari
    // No", "Cins", "Stok Kod" fits none, because number 4 wants nothing on the third level.
    for (const Tanim& t : kTanimlar)
        if (uyar(t.g1, g1) && uyar(t.g2, g2) && uyar(t.g3, g3))
            return &t;
    return nullptr;
}

// `gorunum`: the movements' sums, read under se.
QString kaynak(Tablolar t, const QString& gorunum)
{
    // The joins are inner ones, so a sum whose stock card or model card does not exist drops out
    // of the report.
    const QString se = gorunum + QStringLiteral(" se join sss_kr_stokkart sk on sk.stokkod = se.stokkod ");
    switch (t) {
    case Tablolar::Model:
        return se + QStringLiteral("join sss_kr_modelkart mk on mk.modelkod = sk.modelkod");
    // The model comes from the movement itself here, not from its stock card as in the case above.
    case Tablolar::ModelHareketi:
        return se + QStringLiteral("join sss_kr_modelkart mk on mk.modelkod = se.modelkod");
    case Tablolar::Stok:
        // the stock card is the card read under mk
        return gorunum + QStringLiteral(" se join sss_kr_stokkart mk on mk.stokkod = se.stokkod");
    case Tablolar::Cari:
        // The account join also drops the sums whose number is not in v_carihesaplar.
        return se + QStringLiteral("join sss_kr_modelkart mk on mk.modelkod = sk.modelkod join v_carihesaplar ck on "
                                   "ck.kartno = se.carino");
    }
    return se;
}

// The fields in their declared order; the texts first among the numbers as the table lists them.
enum Alan {
    // A value is at once the index into kAlanlar, the column of the table and the place in a row's
    // value list. The text fields must stay together from GrupNo1 to DetUnvan, since alanlar types
    // them by that range.
    GrupMiktar1, GrupMiktar2, GrupNo1, GrupUnvan1, GrupNo2, GrupUnvan2, DetNo, DetUnvan, DetMiktar, DetTutar,
    GrupTutar1, GrupTutar2, GrupBF1, GrupBF2, DetBF, MDetTutar, MGrupTutar1, MGrupTutar2, MDetBF, MGrupBF1, MGrupBF2,
    KDetTutar, KGrupTutar1, KGrupTutar2, KDetBF, KGrupBF1, KGrupBF2, KGrupOran1, KGrupOran2, KDetOran, AlanSayisi
};
// Same order as the enumeration. A name moved here alone would put figures under the wrong column.
const char* const kAlanlar[AlanSayisi] = {
    "GrupMiktar1", "GrupMiktar2", "GrupNo1",     "GrupUnvan1",  "GrupNo2",    "GrupUnvan2", "DetNo",    "DetUnvan",
    "DetMiktar",   "DetTutar",    "GrupTutar1",  "GrupTutar2",  "GrupBF1",    "GrupBF2",    "DetBF",    "MDetTutar",
    "MGrupTutar1", "MGrupTutar2", "MDetBF",      "MGrupBF1",    "MGrupBF2",   "KDetTutar",  "KGrupTutar1",
    "KGrupTutar2", "KDetBF",      "KGrupBF1",    "KGrupBF2",    "KGrupOran1", "KGrupOran2", "KDetOran"};

// cbSiralama1's items name these fields.
const Alan kSiralar[] = {GrupNo1,     GrupUnvan1, GrupMiktar1, GrupTutar1, MGrupTutar1,
                         KGrupTutar1, GrupBF1,    MGrupBF1,    KGrupBF1,   KGrupOran1};

// A row of the statement with its cost. An empty tutar or maliyet means a missing rate, which is
// not the same as an amount of 0.
struct Satir {
    QString no1, unvan1, no2, unvan2, detNo, detUnvan, kalem;
    double miktar = 0;
    std::optional<double> tutar, maliyet;
};

struct Toplam {
    double miktar = 0, tutar = 0, maliyet = 0;
    void ekle(const Satir& r)
    {
        // The quantity counts even when the amount is missing. Rows of 10 for 200 and 5 without a
        // rate give 15 and 200, so the group's unit price is 13,33 and not 20.
        miktar += r.miktar;
        // a figure without its rate stays out of every total
        if (r.tutar)
            tutar += *r.tutar;
        if (r.maliyet)
            maliyet += *r.maliyet;
    }
};

// Per unit over a quantity: all 0 for a quantity of 0; the rate a markup on cost, 0 for a
// cost per unit of 0; empty where a part is.
struct Birim {
    std::optional<double> satis = 0.0, maliyet = 0.0, kar = 0.0, oran = 0.0;
};
// For 10 pieces sold at 150 that cost 100 the result is 15, 10, 5 and a rate of 100 × 5 / 10 = 50.
// A negative quantity is divided like a positive one.
Birim birim(double miktar, const std::optional<double>& tutar, const std::optional<double>& maliyet)
{
    Birim b;
    // Comes before the missing amounts are looked at, so a quantity of 0 gives zeros even where
    // the sales or the cost is empty.
    if (miktar == 0)
        return b;
    b.satis = bolum(tutar, miktar);
    b.maliyet = bolum(maliyet, miktar);
    b.kar = fark(b.satis, b.maliyet);
    // The rate needs both the profit and the cost. Without one of them the default 0 has to be
    // cleared, or the row would show a rate it does not have.
    if (b.kar && b.maliyet)
        b.oran = *b.maliyet == 0 ? 0.0 : 100 * *b.kar / *b.maliyet;
    else
        b.oran.reset();
    return b;
}

// The columns of one level, the two groups' or the row's own: quantity, sales, cost and profit
// with their unit figures.
struct Seviye {
    // Names the target columns of a level, so that seviyeYaz can write two group levels and the
    // detail with the same rules.
    Alan miktar, tutar, bf, mTutar, mBf, kTutar, kBf, kOran;
};
const Seviye kGrup1 = {GrupMiktar1, GrupTutar1, GrupBF1, MGrupTutar1, MGrupBF1, KGrupTutar1, KGrupBF1, KGrupOran1};
const Seviye kGrup2 = {GrupMiktar2, GrupTutar2, GrupBF2, MGrupTutar2, MGrupBF2, KGrupTutar2, KGrupBF2, KGrupOran2};
const Seviye kDetay = {DetMiktar, DetTutar, DetBF, MDetTutar, MDetBF, KDetTutar, KDetBF, KDetOran};

// Writes the eight figures of one level into a row. The group totals come in as plain numbers, so
// their cells are filled even when some of their rows lacked a rate. Detail cells may stay empty.
void seviyeYaz(QVariantList& v, const Seviye& s, double miktar, const std::optional<double>& tutar,
               const std::optional<double>& maliyet)
{
    const Birim b = birim(miktar, tutar, maliyet);
    v[s.miktar] = miktar;
    v[s.tutar] = hucre(tutar);
    v[s.bf] = hucre(b.satis);
    v[s.mTutar] = hucre(maliyet);
    v[s.mBf] = hucre(b.maliyet);
    v[s.kTutar] = hucre(fark(tutar, maliyet));
    v[s.kBf] = hucre(b.kar);
    v[s.kOran] = hucre(b.oran);
}

// Gives a negative, zero or positive result for two cells of one column. Texts are compared
// character by character, so the number "10" comes before "9".
int karsilastir(const QVariant& a, const QVariant& b)
{
    // An empty cell sorts before a filled one, as 0 - 1 = -1 when a alone is empty. Two empty ones
    // are equal, and the next sort field decides.
    if (a.isNull() || b.isNull())
        return int(b.isNull()) - int(a.isNull());
    if (a.typeId() == QMetaType::Double)
        return a.toDouble() < b.toDouble() ? -1 : a.toDouble() > b.toDouble() ? 1 : 0;
    return QString::compare(a.toString(), b.toString());
}

} // namespace

// Tells whether a choice of boxes has a statement, without running it. The pointer leads into the
// static table, so the caller must not delete it.
const KarlilikGruplama* karlilikGruplamasi(KarlilikCikti c, const QString& g1, const QString& g2, const QString& g3)
{
    const Tanim* t = tanim(c, g1, g2, g3);
    return t ? &t->g : nullptr;
}

void KarlilikMizanService::alanlar(MemTable& mt)
{
    // Removes the columns as well as the rows, so a second call does not add the fields twice.
    mt.clearAll();
    for (int i = 0; i < AlanSayisi; ++i) {
        const bool metin = i >= GrupNo1 && i <= DetUnvan;
        mt.addField(QLatin1String(kAlanlar[i]), QMetaType(metin ? QMetaType::QString : QMetaType::Double));
    }
}

// Covers the model, dates, account, depot and kinds. The other filters narrow the rows without
// leaving a line here. calistir returns the list even for a refused grouping.
QStringList KarlilikMizanService::filtreOzeti(const KarlilikMizanSecimi& s)
{
    QStringList l;
    if (s.modelKod)
        l << QStringLiteral("Model Kodu :") + *s.modelKod;
    if (s.tarih)
        l << s.tarih1 + QStringLiteral(" - ") + s.tarih2;
    if (s.cariNo)
        l << QStringLiteral("Cari No :") + *s.cariNo;
    if (s.depoKod)
        l << QStringLiteral("Depo Kodu :") + *s.depoKod;
    if (s.cins)
        l << QStringLiteral("Cins :") + s.cinsMetni;
    return l;
}

// Empties the table first and fills it in one step at the end, so an early return or an error
// leaves no partial rows. The progress callback may be empty. When it answers false, the run ends
// as Iptal.
KarlilikMizanSonucu KarlilikMizanService::calistir(const KarlilikMizanSecimi& s, KarlilikCikti c, MemTable& mt,
                                                   const std::function<bool(int, int)>& devam)
{
    // KDetOran is the last field, so its absence shows that the table was not set up by alanlar.
    if (mt.fieldIndex(QStringLiteral("KDetOran")) < 0)
        alanlar(mt);
    mt.clear();
    KarlilikMizanSonucu sonuc;
    sonuc.STFiltre = filtreOzeti(s);
    const Tanim* t = tanim(c, s.grup1, s.grup2, s.grup3);
    if (!t) {
        sonuc.durum = KarlilikMizanSonucu::Durum::SorguYok;
        return sonuc;
    }
    sonuc.grupHeader2 = t->g.ikiSeviye;
    // the typed dates and the output currency before any statement
    QDate ilk, son;
    if (s.tarih) {
        ilk = RaporKosulu::tarih(s.tarih1);
        son = RaporKosulu::tarih(s.tarih2);
    }
    KarlilikCekirdegi cekirdek(m_dm, s.dokumPB);
    // The view has an amount column for each output currency, told apart by the suffix. The filter
    // currencies are a separate matter and choose rows, not columns.
    const QString tutarKolonu = QStringLiteral("se.cikantutar") + cekirdek.sonek();
    const bool maliyetli = c != KarlilikCikti::Grafik;
    // The clamp turns the -1 of a box without a selection into 0, the purchase cost.
    const auto kaynakSecimi = KarlilikCekirdegi::Kaynak(std::clamp(s.maliyet, 0, 3));
    // the conversions' rates of today are asked before anything is read
    if (maliyetli && (kaynakSecimi == KarlilikCekirdegi::Kaynak::OnMaliyet ||
                      kaynakSecimi == KarlilikCekirdegi::Kaynak::Uretim))
        cekirdek.kurlariHazirla();

    DbConnection& db = m_dm.DbBaglanti;
    db.startTransaction();
    // Ends the transaction on each way out: the normal return, a cancel or an exception. A run is
    // meant to read, so there is nothing to commit.
    const auto bitir = qScopeGuard([&db] { db.rollback(); });

    // The movements' conditions apply to the view, whose rows are summed first per stock code
    // and account; the cards' conditions to the sums joined with the cards.
    RaporKosulu k(QStringLiteral("se.tabloadi in ('SV', 'PR')"), QStringLiteral("km"));
    // The two sets of conditions have different prefixes, "km" and "kk", because their bound
    // values are merged into one map below. Equal names would overwrite each other.
    RaporKosulu kartlar(QString(), QStringLiteral("kk"));
    if (s.modelKod)
        k.secimBagli(QStringLiteral("se.modelkod"), *s.modelKod);
    // For the stock grouping kaynak joins the stock card as mk and has no sk, so the kind has to
    // be asked under the other name.
    if (s.cins)
        kartlar.listede(t->tablolar == Tablolar::Stok ? QStringLiteral("mk.cinskod") : QStringLiteral("sk.cinskod"),
                        *s.cins);
    const std::optional<QStringList>* ozellikler[] = {&s.ok[0], &s.ok[1], &s.ok[2], &s.ok[3],
                                                      &s.ok[4], &s.tema,  &s.sezon, &s.kategori};
    const char* const ozellikKolonlari[] = {"mk.ok1", "mk.ok2", "mk.ok3", "mk.ok4",
                                            "mk.ok5", "mk.tema", "mk.sezon", "mk.kategori"};
    // The two arrays run in parallel. In the stock grouping mk is the stock card, so there these
    // codes are taken from it and not from the model.
    for (int i = 0; i < 8; ++i)
        if (*ozellikler[i])
            kartlar.listede(QLatin1String(ozellikKolonlari[i]), **ozellikler[i]);
    k.paraBirimleri(QStringLiteral("se.parabirimi"), s.filtrePB);
    if (s.tarih)
        k.tarihAraligi(QStringLiteral("se.tarih"), ilk, son);
    // The filter follows the presence of a depot, not its text. A ticked box with an empty edit
    // therefore still filters.
    depoFiltresi(k, s.depoKod.has_value(), QStringLiteral("se.depokod"), s.depoKod.value_or(QString()));
    // Added whether or not a depot was chosen, so an unfiltered run stays within the user's
    // depots.
    k.ekle(cekirdek.depoYetkisi(QStringLiteral("se.depokod")));
    if (s.cariNo)
        k.secimBagli(QStringLiteral("se.carino"), *s.cariNo);
    if (s.mt)
        k.secimBagli(QStringLiteral("se.musteritemsilci"), *s.mt);
    if (s.magaza)
        k.secimBagli(QStringLiteral("se.magaza_kod"), *s.magaza);

    // the amounts' view has every column but the store's and the representative's
    const bool tamGorunum = s.mt || s.magaza || t->g.no == 9;
    // These columns are both selected and grouped by, and the outer statement can use no others of
    // the view. A grouping that needs a further column has to have it added here.
    const QString kolonlar = tamGorunum ? QStringLiteral("se.stokkod, se.modelkod, se.carino, se.musteritemsilci")
                                        : QStringLiteral("se.stokkod, se.modelkod, se.carino");
    // sum skips NULL, so a total alone would hide a missing rate. Amounts of 100, NULL and 50 give
    // 150 with eksik 1, and gorunumTutari then leaves the amount empty.
    const QString toplamlar =
        QStringLiteral("(select %1, sum(se.cikanmiktar) as miktar, sum(%2) as tutar, sum(case when %2 is null then 1 "
                       "else 0 end) as eksik from %3 se")
            .arg(kolonlar, tutarKolonu,
                 tamGorunum ? QStringLiteral("sss_v_stokekstre") : QStringLiteral("sss_v_stoktutar")) +
        k.where() + QStringLiteral(" group by ") + kolonlar + u')';
    // The alias se is used twice: inside the parentheses it is the view, out here the sums. The
    // second aggregation joins the stock codes and accounts into the rows of the chosen grouping,
    // and adds up the missing counts too.
    const QString sql = QStringLiteral("select %1, %2, %3, %4, %5, %6, %7, sum(se.miktar), sum(se.tutar), sum(se.eksik) "
                                       "from ")
                            .arg(QLatin1String(t->no1), QLatin1String(t->unvan1), QLatin1String(t->no2),
                                 QLatin1String(t->unvan2), QLatin1String(t->detNo), QLatin1String(t->detUnvan),
                                 QLatin1String(t->kalem)) +
                        kaynak(t->tablolar, toplamlar) + kartlar.where() + QStringLiteral(" group by ") +
                        QLatin1String(t->grup) + QStringLiteral(" order by ") + QLatin1String(t->sira);
    QVariantMap baglar = k.params();
    baglar.insert(kartlar.params());
    QList<Satir> satirlar;
    {
        SqlQuery q = db.query(sql);
        q.bindAll(baglar).exec();
        while (q.next()) {
            Satir r;
            // In the order of the seven placeholders above. The quantity, the amount and the
            // missing count follow as columns 7 to 9.
            QString* metinler[] = {&r.no1, &r.unvan1, &r.no2, &r.unvan2, &r.detNo, &r.detUnvan, &r.kalem};
            // Trimmed because the codes serve as keys for costs and totals, where trailing blanks
            // would split one group in two.
            for (int i = 0; i < 7; ++i)
                *metinler[i] = q.value(i).toString().trimmed();
            r.miktar = q.value(7).toDouble();
            r.tutar = gorunumTutari(q.value(8), q.value(9));
            satirlar << r;
        }
    }

    // an account's title by its number wherever a level's number is the account
    QHash<QString, QString> unvanlar;
    // Asks for a title once for each account and keeps it for the run, since an account repeats
    // over many rows.
    const auto cariUnvani = [&](const QString& no) {
        auto i = unvanlar.find(no);
        if (i == unvanlar.end())
            i = unvanlar.insert(no, m_dm.GetCariUnvanList(no));
        return *i;
    };
    // The fragment of SQL itself is the mark: a level that reads se.carino has '' as its title in
    // the statement and gets the real one in the loop.
    const QLatin1String cari("se.carino");
    // the averages of all items in one statement; the other sources item by item
    const bool ortalamali = maliyetli && (kaynakSecimi == KarlilikCekirdegi::Kaynak::SatinAlma ||
                                          kaynakSecimi == KarlilikCekirdegi::Kaynak::Nakil);
    // Unit costs by item code. It is filled at once for the averages and item by item for the
    // other sources, so a model on many rows is costed once.
    QHash<QString, std::optional<double>> birimMaliyetler;
    if (ortalamali)
        birimMaliyetler = cekirdek.girisOrtalamalari(kaynakSecimi, t->g.stokKod, s.depoMetni);
    for (qsizetype i = 0; i < satirlar.size(); ++i) {
        Satir& r = satirlar[i];
        if (QLatin1String(t->no1) == cari)
            r.unvan1 = cariUnvani(r.no1);
        if (QLatin1String(t->no2) == cari)
            r.unvan2 = cariUnvani(r.no2);
        if (QLatin1String(t->detNo) == cari)
            r.detUnvan = cariUnvani(r.detNo);
        if (maliyetli) {
            auto m = birimMaliyetler.find(r.kalem);
            // With the averages loaded, a code missing from the answer had no receipts and costs
            // 0. For the other sources a missing code has simply not been asked yet.
            if (m == birimMaliyetler.end())
                m = birimMaliyetler.insert(r.kalem, ortalamali ? std::optional<double>(0.0)
                                                               : cekirdek.birimMaliyet(kaynakSecimi, r.kalem,
                                                                                       t->g.stokKod, s.depoMetni));
            // A unit cost of 12,50 and a quantity of 4 give 50. Without a unit cost the result
            // stays empty, and the row is counted as missing.
            r.maliyet = carpim(*m, r.miktar);
        } else {
            // A pie shows sales only. 0 instead of an empty cost keeps its rows from being counted
            // as missing a rate.
            r.maliyet = 0.0;
        }
        // A row counts once, even when both its cost and its sales are missing.
        if (!r.maliyet || !r.tutar)
            ++sonuc.eksik;
        if (devam && !devam(int(i + 1), int(satirlar.size()))) {
            // The table is still empty at this point, so a cancelled run hands over no rows.
            sonuc.durum = KarlilikMizanSonucu::Durum::Iptal;
            return sonuc;
        }
    }

    // the group totals over every row, whatever the statement's order
    QHash<QString, Toplam> toplam1;
    // Keyed by both numbers: the kind "A" under two accounts is two groups with separate totals.
    QHash<QPair<QString, QString>, Toplam> toplam2;
    // For a pie both maps stay empty, and the lookups below then give totals of 0.
    if (maliyetli)
        for (const Satir& r : std::as_const(satirlar)) {
            toplam1[r.no1].ekle(r);
            toplam2[{r.no1, r.no2}].ekle(r);
        }

    QList<QVariantList> degerler;
    degerler.reserve(satirlar.size());
    for (const Satir& r : std::as_const(satirlar)) {
        const Toplam g1 = toplam1.value(r.no1), g2 = toplam2.value({r.no1, r.no2});
        // Starts as a full row of empty values, so each field can be set by its place in the
        // enumeration.
        QVariantList v(AlanSayisi);
        v[GrupNo1] = r.no1;
        v[GrupUnvan1] = r.unvan1;
        v[GrupNo2] = r.no2;
        v[GrupUnvan2] = r.unvan2;
        v[DetNo] = r.detNo;
        v[DetUnvan] = r.detUnvan;
        seviyeYaz(v, kGrup1, g1.miktar, g1.tutar, g1.maliyet);
        seviyeYaz(v, kGrup2, g2.miktar, g2.tutar, g2.maliyet);
        seviyeYaz(v, kDetay, r.miktar, r.tutar, r.maliyet);
        degerler << v;
    }

    // Siralama: ascending on the field the order box names; a group's rows stay together
    const int alan = kSiralar[std::clamp(s.siralama, 0, int(std::size(kSiralar)) - 1)];
    // The chosen field repeats on each row of a first-level group, so the group moves as a block.
    // Two accounts with sales of 500 each would mix without GrupNo1 as the next key. GrupNo2 then
    // keeps the second level together, and the stable sort leaves the rest in the statement's
    // order.
    std::stable_sort(degerler.begin(), degerler.end(), [alan](const QVariantList& a, const QVariantList& b) {
        for (const int f : {alan, int(GrupNo1), int(GrupNo2)})
            if (const int k = karsilastir(a[f], b[f]); k != 0)
                return k < 0;
        return false;
    });
    mt.appendRows(degerler);
    return sonuc;
}

// Writes one line for each first-level group. The group figures repeat on each of its rows, so the
// first row is enough.
RaporKitabi KarlilikMizanService::kitap(const MemTable& mt)
{
    RaporKitabi k;
    k.baslik = QStringLiteral("KARLILIK MIZAN");
    k.baslikSutunu = 3;
    // The places in this list are used as numbers below: 2 quantity, 4 cost, 6 sales and 9 profit.
    // Moving a column means changing those sums, the headings and the totals line too.
    const Alan sutunlar[] = {GrupNo1,    GrupUnvan1, GrupMiktar1, MGrupBF1, MGrupTutar1,
                             GrupBF1,    GrupTutar1, KGrupOran1,  KGrupBF1, KGrupTutar1};
    const char* const basliklar[] = {"GrupNo1",  "GrupUnvan1", "GrupMiktar1", "MGrupBf1", "MGrupTutar1",
                                     "GrupBf1",  "GrupTutar1", "KGrupOran1",  "KGrupBf1", "KGrupTutar1"};
    for (int i = 0; i < 10; ++i)
        k.sutunlar << RaporKitabi::Sutun{QLatin1String(basliklar[i]), i < 2 ? RaporKitabi::Tur::Metin
                                                                            : RaporKitabi::Tur::Sayi};
    double miktar = 0, maliyet = 0, satis = 0, kar = 0;
    QString onceki;
    for (int r = 0; r < mt.rowCount(); ++r) {
        const QString no = mt.value(r, QStringLiteral("GrupNo1")).toString();
        // Skips the further rows of a group, which works because they follow each other. The test
        // of r lets a first group with an empty number through, as onceki also starts empty.
        if (r > 0 && no == onceki)
            continue;
        onceki = no;
        QVariantList v;
        for (const Alan a : sutunlar) {
            const QVariant d = mt.value(r, QLatin1String(kAlanlar[a]));
            v << (a == GrupNo1 || a == GrupUnvan1 ? QVariant(d.toString()) : d);
        }
        k.satirlar << v;
        miktar += v[2].toDouble();
        maliyet += v[4].toDouble();
        satis += v[6].toDouble();
        kar += v[9].toDouble();
    }
    // The unit figures of the last line come from the totals, as in the printed report, and are 0
    // for a total quantity of 0.
    const auto birimi = [miktar](double tutar) { return miktar == 0 ? 0.0 : tutar / miktar; };
    // One value for each of the ten columns. The rate is left empty, since rates of groups cannot
    // be added up.
    k.hazirToplamlar << QVariantList{QString(),      QString(), miktar,    birimi(maliyet), maliyet,
                                     birimi(satis), satis,     QString(), birimi(kar),     kar};
    return k;
}

PastaGrafigi KarlilikMizanService::pasta(const MemTable& mt, const QString& grup1, const QStringList& filtre)
{
    PastaGrafigi p;
    // Models are labelled by their code, accounts by their title.
    const QString etiket = grup1 == kModel ? QStringLiteral("DetNo") : QStringLiteral("DetUnvan");
    int sayac = 0;
    // Goes from the last row to the first. A slice needs a size of 0 or more, so net returns of
    // -300 appear as 300, and an amount without a rate becomes a slice of 0. Labels are cut to 10
    // characters, and the colours count from 1.
    for (int r = mt.rowCount() - 1; r >= 0; --r)
        p.dilimler.append({std::abs(mt.value(r, QStringLiteral("DetTutar")).toDouble()),
                           mt.value(r, etiket).toString().left(10), pastaRengi(++sayac)});
    p.baslik = QStringList{QStringLiteral("Karlılık Mizanı")} + filtre;
    return p;
}

} // namespace talvo
