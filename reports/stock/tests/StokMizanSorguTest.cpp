// The grouping statements of the stock trial balance: which choices have one, what every
// statement reads on a real database, the columns, grouping, order and bands where the
// levels differ from the rule, and the amounts converted from each movement's own price.
#include "reports/stock/StokMizanService.h"
#include "reports/stock/StokMizanSorgu.h"
#include "reports/stock/tests/StokMizanOrtami.h"

#include <QMap>
#include <QRegularExpression>

using namespace talvo;

namespace {

// Captions and expected SQL pass through here because some hold Turkish letters, which must be
// decoded as UTF-8 to equal the captions of the level table.
QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

// The caption for "no level". It closes the list of the second and third box and is the default of
// both in girdi.
const QString kHic = QStringLiteral("Hiçbirşey");

// Input for one period covering 2026. What is not set here keeps its default, which for the print
// currency is TL, so tests set only the fields they are about. The day in bugun is fixed because
// the stock code's statement writes it into its SQL.
MizanSorguGirdisi girdi(const char* g1, const char* g2 = "Hiçbirşey", const char* g3 = "Hiçbirşey")
{
    MizanSorguGirdisi g;
    g.grup1 = u8(g1);
    g.grup2 = u8(g2);
    g.grup3 = u8(g3);
    g.PeriyotString = QStringLiteral("01 - 01.01.2026 - 31.12.2026");
    g.PeriyotFilter = mizanPeriyotFiltresi(QDate(2026, 1, 1), QDate(2026, 12, 31));
    g.bugun = QDate(2026, 12, 18);
    return g;
}

// The parts of a statement between its keywords, outside the inner select of the converted form.
struct Parcalar {
    // The three key columns are joined with " | " in secilen, in the order GrupNo1, GrupNo2,
    // DetNo. sira is empty for a statement without Order By.
    QString secilen, grup, sira;
};
// Cuts the statement with one pattern. The part before Group By is greedy, so the last Group By
// counts and one inside an inner select is passed over. Having is skipped, and Order By may be
// absent. The pattern's dot does not match a line break, so the statement has to be a single line.
// If nothing matches, the check reports the SQL and the parts come back empty.
Parcalar parcala(const QString& sql)
{
    static const QRegularExpression re(
        QStringLiteral("^ Select (.*?) as GrupNo1, (.*?) as GrupNo2, (.*?) as DetNo,.* Group By (.*?) (?:Having.*?)?(?: Order By (.*))?$"));
    const auto m = re.match(sql);
    EXPECT_TRUE(m.hasMatch()) << sql.toStdString();
    return {m.captured(1) + QStringLiteral(" | ") + m.captured(2) + QStringLiteral(" | ") + m.captured(3), m.captured(4).trimmed(),
            m.captured(5)};
}

// Adds nothing to the base; the name of its own gives the database tests of this file their own
// suite.
class StokMizanSorguTest : public talvo::testing::StokMizanOrtami {};

} // namespace

TEST(StokMizanTablolariTest, TheCombinationTableHoldsEveryStatementOfEachFirstLevel)
{
    // QMap sorts by its keys, so it cannot tell the order in which the first levels appear in the
    // table. The list below keeps that order.
    QMap<QString, int> sayilar;
    QStringList sira;
    for (const MizanKombinasyonu& k : mizanKombinasyonlari()) {
        const QString g1 = mizanSeviyeBasligi(k.grup1);
        // Must look before the count is raised, since raising it inserts the key.
        if (!sayilar.contains(g1))
            sira << g1;
        ++sayilar[g1];
    }
    EXPECT_EQ(mizanKombinasyonlari().size(), 273u);
    QList<int> sayi;
    for (const QString& g : std::as_const(sira))
        sayi << sayilar.value(g);
    // The counts stand in the order of the captions checked next: 22 for Periyot, 4 for Cari Tipi,
    // 13 for Cari No and so on. Together they make the 273 above, so a new combination changes
    // both checks.
    EXPECT_EQ(sayi, (QList<int>{22, 4, 13, 43, 7, 19, 4, 22, 8, 8, 13, 7, 6, 23, 11, 11, 11, 11, 6, 1, 1, 1, 7, 7, 7}));
    EXPECT_EQ(sira, (QStringList{u8("Periyot"), u8("Cari Tipi"), u8("Cari No"), u8("Depo"), u8("Magaza"), u8("Cins"),
                                 u8("Parti No"), u8("Model Kod"), u8("Stok Kod"), u8("Ulke"), u8("MT"), u8("Bolge"),
                                 u8("IL"), u8("OK1"), u8("OK2"), u8("OK3"), u8("OK4"), u8("OK5"), u8("Hareket Tipi"),
                                 u8("Plasiyer"), u8("Kasiyer"), u8("Renk"), u8("Tema"), u8("Kategori"), u8("Sezon")}));
    // the boxes offer the captions of the level table
    EXPECT_EQ(mizanGrup1Ogeleri().size(), 25);
    const QStringList ikinci = mizanGrup23Ogeleri();
    // The 25 first levels less the four named below, plus the entry for no level, make 22.
    EXPECT_EQ(ikinci.size(), 22);
    EXPECT_EQ(ikinci.last(), kHic);
    for (const char* yok : {"Magaza", "Tema", "Kategori", "Sezon"})
        EXPECT_FALSE(ikinci.contains(u8(yok))) << yok;
}

TEST(StokMizanTablolariTest, ChoicesWithoutAStatementGiveNone)
{
    const char* const yok[][3] = {
        {"Magaza", "Depo", "Hiçbirşey"},   // a second level Magaza does not list
        {"Periyot", "Ulke", "Depo"},       // the period's regional forms take no third level
        {"Periyot", "Bolge", "Model Kod"},
        {"Cari Tipi", "Hiçbirşey", "Depo"},
        {"Cari No", "Model Kod", "Depo"},  // a third level its second does not accept
        {"Hiçbirşey", "Hiçbirşey", "Hiçbirşey"},
        {"depo", "Hiçbirşey", "Hiçbirşey"},   // captions compare with their letter case
    };
    for (const auto& s : yok) {
        // The two functions report a choice without a statement differently: mizanSorgusu gives no
        // value, OKSorguSql an empty text. Callers have to test for the one that fits.
        EXPECT_FALSE(mizanSorgusu(girdi(s[0], s[1], s[2]))) << s[0] << " / " << s[1] << " / " << s[2];
        EXPECT_TRUE(OKSorguSql(girdi(s[0], s[1], s[2])).isEmpty());
    }
    EXPECT_TRUE(OKSorguSql(girdi("Depo")).isEmpty()) << "only the special codes";
    EXPECT_FALSE(OKSorguSql(girdi("OK3", "Depo", "Model Kod")).isEmpty());
}

TEST(StokMizanTablolariTest, AThirdLevelNotConsultedLeavesTheStatementAlone)
{
    // The comparison base, with no third level. The table marks such combinations with Herhangi,
    // so whatever stands in the third box is accepted, even a text that is no caption.
    const auto temel = mizanSorgusu(girdi("Periyot", "Stok Kod"));
    ASSERT_TRUE(temel);
    for (const QString& ucuncu : mizanGrup23Ogeleri() + QStringList{QStringLiteral("başka bir metin")}) {
        MizanSorguGirdisi g = girdi("Periyot", "Stok Kod");
        g.grup3 = ucuncu;
        const auto q = mizanSorgusu(g);
        ASSERT_TRUE(q) << ucuncu.toStdString();
        // Compares the whole text, so a third level that slipped into a column, the grouping or
        // the order would show.
        EXPECT_EQ(q->sql, temel->sql) << ucuncu.toStdString();
    }
    const Parcalar p = parcala(temel->sql);
    // The period is a literal and not a column, so it stands in the select but not in the
    // grouping. With no detail level in use, DetNo repeats the stock code and the detail band
    // stays off.
    EXPECT_EQ(p.secilen, QStringLiteral("'01 - 01.01.2026 - 31.12.2026' | D.StokKod | D.StokKod"));
    EXPECT_EQ(p.grup, QStringLiteral("D.StokKod, SK.Olcu_Birimi"));
    EXPECT_TRUE(temel->GrupHeader1 && temel->GrupHeader2 && !temel->MasterData1);
}

TEST(StokMizanTablolariTest, TheRuleAndItsExceptionsInColumnsGroupingOrderAndBands)
{
    // The rule is seen in the first row: the three columns are selected, grouped together with the
    // unit of measure and sorted in the same order, and a level that is chosen switches on its
    // band. The other rows mostly hold combinations that depart from this in at least one part,
    // which is why they are written out.
    struct Durum {
        const char *g1, *g2, *g3;
        // The columns may differ from the captions. Cari No / Stok Kod / Depo selects the model as
        // second key and the stock code as detail, and no warehouse. An unused key repeats another
        // one or holds 'BOS' or 0.
        const char* secilen;   // GrupNo1 | GrupNo2 | DetNo
        const char* grup;
        // The order may be shorter than the grouping or run differently. IL / Stok Kod sorts by
        // province alone, so the stock codes within a province come in no fixed order. With
        // nothing but a period there is one constant key and the order is empty.
        const char* sira;
        // One digit for each band. "101" prints the first header and the detail without the second
        // header, as for Cins / Stok Kod; "001" prints the detail alone, as for Stok Kod / Cari
        // No.
        const char* bantlar;   // GrupHeader1, GrupHeader2, MasterData1
    } const durumlar[] = {
        {"Depo", "Model Kod", "Stok Kod", "D.DepoKod | SK.ModelKod | D.StokKod",
         "D.DepoKod, SK.ModelKod, D.StokKod, SK.Olcu_Birimi", "D.DepoKod, SK.ModelKod, D.StokKod", "111"},
        {"Depo", "OK2", "OK5", "D.DepoKod | SK.OK2 | SK.OK5", "D.DepoKod, SK.OK2, SK.OK5, SK.Olcu_Birimi",
         "D.DepoKod, SK.OK2, SK.OK5", "111"},
        {"Periyot", "Hiçbirşey", "Depo", "'01 - 01.01.2026 - 31.12.2026' | '01 - 01.01.2026 - 31.12.2026' | "
                                         "'01 - 01.01.2026 - 31.12.2026'",
         "SK.Olcu_Birimi", "", "100"},
        {"Kasiyer", "Hiçbirşey", "Hiçbirşey", "D.Kasiyer | D.Kasiyer | D.Kasiyer", "D.Kasiyer, SK.Olcu_Birimi",
         "D.Kasiyer", "100"},
        {"Cins", "Hiçbirşey", "Hiçbirşey", "SK.CinsKod | 'BOS' | 'BOS'", "SK.CinsKod, SK.Olcu_Birimi", "SK.CinsKod", "100"},
        {"Magaza", "Hiçbirşey", "Hiçbirşey", "D.magaza_kod | D.magaza_kod | 'BOS'", "D.magaza_kod, SK.Olcu_Birimi",
         "D.magaza_kod", "100"},
        {"Cari Tipi", "Hiçbirşey", "Hiçbirşey", "cari.mstip | 0 | 0", "cari.mstip, SK.Olcu_Birimi", "cari.mstip", "100"},
        {"Tema", "Cins", "Hiçbirşey", "sk.tema | SK.CinsKod | 'BOS'", "sk.tema, SK.CinsKod, SK.Olcu_Birimi",
         "sk.tema, SK.CinsKod", "110"},
        {"Cins", "Depo", "Hiçbirşey", "SK.CinsKod | D.DepoKod | 'BOS'", "SK.CinsKod, D.DepoKod, SK.Olcu_Birimi",
         "SK.CinsKod, D.DepoKod", "110"},
        {"OK4", "Model Kod", "Hiçbirşey", "SK.OK4 | SK.ModelKod | 'BOS'", "SK.OK4, SK.ModelKod, SK.Olcu_Birimi",
         "SK.OK4, SK.ModelKod", "110"},
        {"MT", "Cari No", "Hiçbirşey", "D.MusteriTemsilci | D.CariNo | 0", "D.MusteriTemsilci, D.CariNo, SK.Olcu_Birimi",
         "D.MusteriTemsilci", "110"},
        {"Stok Kod", "Depo", "Hiçbirşey", "D.StokKod | D.DepoKod | 0", "D.StokKod, D.DepoKod, SK.Olcu_Birimi",
         "D.StokKod, D.DepoKod", "110"},
        {"Cari No", "Stok Kod", "Depo", "D.CariNo | SK.ModelKod | D.StokKod",
         "D.CariNo, SK.ModelKod, D.StokKod, SK.Olcu_Birimi", "D.CariNo, D.StokKod", "110"},
        {"Cins", "Stok Kod", "Hiçbirşey", "SK.CinsKod | SK.ModelKod | D.StokKod",
         "SK.CinsKod, SK.ModelKod, D.StokKod, SK.Olcu_Birimi", "SK.CinsKod, D.StokKod", "101"},
        {"IL", "Stok Kod", "Hiçbirşey", "D.il | SK.ModelKod | D.StokKod", "D.il, SK.ModelKod, D.StokKod, SK.Olcu_Birimi",
         "D.il", "101"},
        {"IL", "Hiçbirşey", "Hiçbirşey", "vc.il | vc.il | vc.il", "vc.il, SK.Olcu_Birimi", "vc.il", "100"},
        {"Ulke", "IL", "Depo", "vc.Ulke | vc.il | vc.il", "vc.Ulke, vc.il, SK.Olcu_Birimi", "vc.Ulke", "110"},
        {"Ulke", "MT", "Hiçbirşey", "D.Ulke | D.MusteriTemsilci | D.MusteriTemsilci",
         "D.Ulke, D.MusteriTemsilci, SK.Olcu_Birimi", "D.Ulke", "101"},
        {"Model Kod", "Hareket Tipi", "Hiçbirşey", "SK.ModelKod | D.TabloAdi | D.StokKod",
         "SK.ModelKod, D.TabloAdi, D.StokKod, SK.Olcu_Birimi", "SK.ModelKod, D.StokKod, D.TabloAdi", "110"},
        {"Model Kod", "Stok Kod", "Depo", "SK.ModelKod | D.StokKod | D.DepoKod",
         "SK.ModelKod, D.StokKod, D.DepoKod, SK.Olcu_Birimi", "SK.ModelKod, D.DepoKod", "111"},
        {"Cins", "Cari No", "Model Kod", "SK.CinsKod | D.CariNo | SK.ModelKod",
         "SK.CinsKod, D.CariNo, SK.ModelKod, SK.Olcu_Birimi", "SK.CinsKod, SK.ModelKod, D.CariNo", "111"},
        {"Cins", "Periyot", "Model Kod", "SK.CinsKod | '01 - 01.01.2026 - 31.12.2026' | SK.ModelKod",
         "SK.CinsKod, SK.ModelKod, D.StokKod, SK.Olcu_Birimi", "SK.CinsKod, SK.ModelKod", "111"},
        {"Depo", "Cins", "Cari No", "D.DepoKod | SK.CinsKod | D.CariNo", "D.CariNo, SK.CinsKod, D.DepoKod, SK.Olcu_Birimi",
         "D.CariNo, SK.CinsKod, D.DepoKod", "111"},
        {"Depo", "Periyot", "Cari No", "D.DepoKod | '01 - 01.01.2026 - 31.12.2026' | D.CariNo",
         "D.CariNo, D.DepoKod, SK.Olcu_Birimi", "D.CariNo, D.DepoKod", "111"},
        {"Hareket Tipi", "OK3", "Hiçbirşey", "D.TabloAdi | SK.OK3 | SK.OK3", "D.TabloAdi, SK.OK3, SK.Olcu_Birimi",
         "D.TabloAdi", "110"},
        {"Stok Kod", "Cari No", "Hiçbirşey", "D.StokKod | D.CariNo | D.CariNo", "D.StokKod, D.CariNo, SK.Olcu_Birimi",
         "D.StokKod, D.CariNo", "001"},
        {"Periyot", "Bolge", "Hiçbirşey",
         "'01 - 01.01.2026 - 31.12.2026' | case when d.bolge <> '' then d.bolge else 'BOS' end | D.Bolge", "D.Bolge",
         "D.Bolge", "110"},
        {"Periyot", "Ulke", "Hiçbirşey", "'01 - 01.01.2026 - 31.12.2026' | d.ulke | d.ulke", "d.Ulke", "d.Ulke", "110"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(::testing::Message() << d.g1 << " / " << d.g2 << " / " << d.g3);
        const auto q = mizanSorgusu(girdi(d.g1, d.g2, d.g3));
        ASSERT_TRUE(q);
        const Parcalar p = parcala(q->sql);
        EXPECT_EQ(p.secilen, u8(d.secilen));
        EXPECT_EQ(p.grup, u8(d.grup));
        EXPECT_EQ(p.sira, u8(d.sira));
        // Joined into one text so that a failure shows all three bands at once, in the order used
        // by the table.
        const QString bantlar = QStringLiteral("%1%2%3").arg(int(q->GrupHeader1)).arg(int(q->GrupHeader2)).arg(int(q->MasterData1));
        EXPECT_EQ(bantlar, QLatin1String(d.bantlar));
    }
}

TEST(StokMizanTablolariTest, AmountColumnsFollowTheStemAndThePrintCurrency)
{
    MizanSorguGirdisi g = girdi("Depo", "Model Kod", "Stok Kod");
    // The column name is put together from the direction, the stem and the currency: Giren + TUTAR
    // + USD. Changing tutar below replaces the stem by T1.
    g.dokumPB = MizanParaBirimi::USD;
    QString sql = mizanSorgusu(g)->sql;
    EXPECT_TRUE(sql.contains(QStringLiteral(" Sum(D.GirenTUTARUSD) as GirenTutar,  Sum(D.CikanTUTARUSD) as CikanTutar,")));
    g.tutar = MizanTutar::T1;
    // In the column names TL is written YTL, which gives GirenT1YTL. The conversion function
    // further down takes the plain word TL instead.
    g.dokumPB = MizanParaBirimi::TL;
    sql = mizanSorgusu(g)->sql;
    EXPECT_TRUE(sql.contains(QStringLiteral(" Sum(D.GirenT1YTL) as GirenTutar,  Sum(D.CikanT1YTL) as CikanTutar,")));
    // the stock code alone converts into the print currency's own word, "TL"
    g = girdi("Stok Kod");
    sql = mizanSorgusu(g)->sql;
    EXPECT_TRUE(sql.contains(QStringLiteral("GetDokumKur(0,D.ParaBirimi,'TL',D.Tarih,"))) << sql.toStdString();
    // The run's own day goes into the statement as a literal, so the text does not depend on the
    // database's clock.
    EXPECT_TRUE(sql.contains(QStringLiteral("'18.12.2026'")));
    // a label with a quote stays one literal
    g = girdi("Periyot");
    // The quote must be doubled to 'O''Neil', or the literal would end after the O and the rest
    // would be read as SQL.
    g.PeriyotString = QStringLiteral("01 - O'Neil");
    EXPECT_TRUE(mizanSorgusu(g)->sql.startsWith(QStringLiteral(" Select '01 - O''Neil' as GrupNo1,")));
}

// With every filter ticked each statement prepares; the card type's condition only with
// the card type as first level, where its join is.
TEST_F(StokMizanSorguTest, EveryStatementPreparesWithEveryFilterTicked)
{
    StokMizanSecimi s;
    s.fiyatli = true;
    s.modelKod = QStringLiteral("M1,M2");
    s.stokKod = QStringLiteral("S1 arasında S9");
    // The quote in these values makes each of the conditions prove that it doubles it; one that
    // did not would break the statement in the loop below.
    s.cariNo = s.partiNo = s.ulke = s.mt = s.il = s.bolge = QStringLiteral("X'Y");
    s.depoKod = QStringLiteral("W1");
    s.kartTipi = QStringLiteral("T1");
    s.tarih = true;
    s.tarih1 = QStringLiteral("01.01.2026");
    s.tarih2 = QStringLiteral("31.12.2026");
    s.cins = StokMizanListesi{{QStringLiteral("TRIKO")}, QStringLiteral("triko")};
    s.hareketTipi = StokMizanListesi{{QStringLiteral("MG"), QStringLiteral("SV")}, QString()};
    for (auto& ok : s.ok)
        ok = StokMizanListesi{{QStringLiteral("BASIC")}, QString()};
    s.tema = s.sezon = s.kategori = StokMizanListesi{{QStringLiteral("SPOR")}, QString()};
    s.nitelik = true;
    s.miktar = true;
    // The limits are typed as in the form: a negative number is allowed, and the upper one has a
    // thousands dot and a decimal comma.
    s.miktar1 = QStringLiteral("-5");
    s.miktar2 = QStringLiteral("1.000,5");
    s.filtrePB = {QStringLiteral("Hepsi"), QStringLiteral("USD")};
    // The selection has to pass the service's own check first, so the statements below are built
    // from something a user could run.
    ASSERT_TRUE(StokMizanService::hata(s).isEmpty());
    sevk(1, "W1", QDate(2026, 3, 1), "M0001", {{"S1", 2, 5, "USD"}});

    int hazirlanan = 0;
    for (const MizanKombinasyonu& k : mizanKombinasyonlari()) {
        s.grup1 = mizanSeviyeBasligi(k.grup1);
        s.grup2 = mizanSeviyeBasligi(k.grup2);
        // Herhangi stands for any third level and is no caption to choose, so a real one has to
        // fill the box. Depo does, and by the rule tested above it leaves the statement alone.
        s.grup3 = k.grup3 == MizanSeviye::Herhangi ? QStringLiteral("Depo") : mizanSeviyeBasligi(k.grup3);
        // Prepared anew for each combination, after the levels are set, because the filter text
        // depends on the first level, as the check on cari.MsTip shows.
        StokMizanCalistirma c = StokMizanService::hazirla(s, dm);
        c.dokumPB = MizanParaBirimi::EUR;
        const auto q = mizanSorgusu(c.donem(QStringLiteral("01 - 01.01.2026 - 31.12.2026"),
                                            mizanPeriyotFiltresi(QDate(2026, 1, 1), QDate(2026, 12, 31))));
        ASSERT_TRUE(q) << s.grup1.toStdString() << " / " << s.grup2.toStdString() << " / " << s.grup3.toStdString();
        EXPECT_EQ(c.myFilter.contains(QStringLiteral("cari.MsTip")), k.grup1 == MizanSeviye::CariTipi);
        // Caught inside the loop, so a statement the database refuses is reported with its levels
        // and its SQL, and the remaining combinations are still tried.
        try {
            SqlQuery(dm.DbBaglanti, q->sql).exec();
            ++hazirlanan;
        } catch (const Error& e) {
            ADD_FAILURE() << s.grup1.toStdString() << " / " << s.grup2.toStdString() << " / " << s.grup3.toStdString()
                          << ": " << e.message().toStdString() << "\n" << q->sql.toStdString();
        }
    }
    // Shows that the loop went through the whole table and that each statement ran.
    EXPECT_EQ(hazirlanan, 273);
}

// A statement whose movement columns the amounts view has reads that view, and finds what
// the full view finds: every combination, with the filters on those columns ticked.
TEST_F(StokMizanSorguTest, StatementsOnTheAmountsViewFindWhatTheFullViewFinds)
{
    // These filters are chosen to let the movements below pass, unlike the test before, where they
    // need not find anything. Two empty results would be equal without proving much.
    StokMizanSecimi s;
    s.fiyatli = true;
    s.modelKod = QStringLiteral("M1,M2");
    s.stokKod = QStringLiteral("S1 arasında S9");
    s.cariNo = QStringLiteral("M0001,M0002,S0009");
    s.depoKod = QStringLiteral("W1,W2");
    s.tarih = true;
    s.tarih1 = QStringLiteral("01.01.2026");
    s.tarih2 = QStringLiteral("31.12.2026");
    s.hareketTipi = StokMizanListesi{{QStringLiteral("MG"), QStringLiteral("SV")}, QString()};
    ASSERT_TRUE(StokMizanService::hata(s).isEmpty());
    // The document has a USD rate of 30 and no EUR rate, so S2 in EUR is a line without a rate.
    // The two views have to agree on such a line too.
    giris(1, "W1", QDate(2026, 3, 1), {{"S1", 10, 2, "USD"}, {"S2", 4, 1.5, "EUR"}, {"S3", 7, 3, "TL"}}, 30, 0);
    sevk(2, "W1", QDate(2026, 3, 5), "M0001", {{"S1", 3, 5, "USD"}, {"S3", 2, 8, "TL"}});
    sevk(3, "W2", QDate(2026, 3, 6), "M0002", {{"S3", 1, 9, "EUR"}});
    exec(QStringLiteral("insert into kurlar (tarih, parabirimi, satiskur) values ('2026-03-05', 'USD', 31)"));
    // Turns each row into one text and sorts the rows, because a statement's order may leave rows
    // of equal keys in any sequence. What is compared is the content of the two results.
    const auto satirlar = [this](const QString& sql) {
        SqlQuery r(dm.DbBaglanti, sql);
        r.exec();
        QStringList l;
        const int n = int(r.columnNames().size());
        while (r.next()) {
            QStringList v;
            for (int i = 0; i < n; ++i)
                v << r.value(i).toString();
            l << v.join(u'|');
        }
        l.sort();
        return l;
    };
    // Counts the comparisons made. Without the lower limit checked after the loop, the test would
    // pass even if no statement read the amounts view.
    int dar = 0;
    for (const MizanKombinasyonu& k : mizanKombinasyonlari()) {
        s.grup1 = mizanSeviyeBasligi(k.grup1);
        s.grup2 = mizanSeviyeBasligi(k.grup2);
        s.grup3 = k.grup3 == MizanSeviye::Herhangi ? QStringLiteral("Depo") : mizanSeviyeBasligi(k.grup3);
        StokMizanCalistirma c = StokMizanService::hazirla(s, dm);
        c.dokumPB = MizanParaBirimi::USD;
        const auto q = mizanSorgusu(c.donem(QStringLiteral("01 - 01.01.2026 - 31.12.2026"),
                                            mizanPeriyotFiltresi(QDate(2026, 1, 1), QDate(2026, 12, 31))));
        ASSERT_TRUE(q);
        // A statement on the full view has nothing to be compared with and is passed over.
        if (!q->sql.contains(QLatin1String(" From SSS_V_STOKTUTAR D,")))
            continue;
        ++dar;
        // Replaces the view's name in a copy and leaves the rest of the statement as it is, so a
        // difference in the rows can come only from the views.
        const QString tam = QString(q->sql).replace(QLatin1String(" From SSS_V_STOKTUTAR D,"), QLatin1String(" From SSS_V_STOKEKSTRE D,"));
        EXPECT_EQ(satirlar(q->sql), satirlar(tam)) << s.grup1.toStdString() << " / " << s.grup2.toStdString() << " / "
                                                   << s.grup3.toStdString();
    }
    // by stock code, model, warehouse, account, kind and the rest that need no other column
    EXPECT_GT(dar, 100);
    // a level the amounts view does not carry keeps the full view
    s.grup1 = QStringLiteral("Plasiyer");
    s.grup2 = s.grup3 = u8("Hiçbirşey");
    StokMizanCalistirma c = StokMizanService::hazirla(s, dm);
    const auto plasiyer = mizanSorgusu(c.donem(QStringLiteral("01"), mizanPeriyotFiltresi(QDate(2026, 1, 1), QDate(2026, 12, 31))));
    ASSERT_TRUE(plasiyer);
    EXPECT_TRUE(plasiyer->sql.contains(QLatin1String(" From SSS_V_STOKEKSTRE D,")));
}

TEST_F(StokMizanSorguTest, SumsByLevelAndUnitOfMeasure)
{
    // By model this gives M1 in pieces 10 in and 3 + 1 out, net 6 over three accounts; M1 in
    // metres is the 4 of S2 alone. M2 has 7 in and 2 + 1 out, net 4, again over three accounts.
    giris(1, "W1", QDate(2026, 3, 1), {{"S1", 10}, {"S2", 4}, {"S3", 7}});
    sevk(2, "W1", QDate(2026, 3, 5), "M0001", {{"S1", 3}, {"S3", 2}});
    sevk(3, "W2", QDate(2026, 3, 6), "M0002", {{"S3", 1}});
    // This piece separates two results that both show 6 out. Card type T1 has 3 + 2 of document 2
    // and this 1. Store 001 has 3 + 2 of document 2 and the 1 of document 3, and this document is
    // left out.
    sevk(4, "W1", QDate(2026, 3, 7), "M0003", {{"S1", 1}}, "999");   // a store without its card
    // Takes the input by value, since it sets the filter on its own copy. A row becomes one text:
    // the keys and the unit, then entries, exits, net, and the numbers of models and accounts.
    const auto satirlar = [this](MizanSorguGirdisi g) {
        g.myFilter = QStringLiteral(" and ( (1=1) ) ");
        const auto q = mizanSorgusu(g);
        EXPECT_TRUE(q);
        SqlQuery r(dm.DbBaglanti, q->sql);
        r.exec();
        QStringList l;
        while (r.next())
            l << QStringLiteral("%1/%2/%3 %4 +%5 -%6 =%7 m%8 c%9")
                     .arg(r.str(QStringLiteral("GrupNo1")).trimmed(), r.str(QStringLiteral("GrupNo2")).trimmed(),
                          r.str(QStringLiteral("DetNo")).trimmed(), r.str(QStringLiteral("Olcu_Birimi")).trimmed())
                     .arg(r.value(QStringLiteral("GirenMiktar")).toDouble())
                     .arg(r.value(QStringLiteral("CikanMiktar")).toDouble())
                     .arg(r.value(QStringLiteral("SonucMiktar")).toDouble())
                     .arg(r.value(QStringLiteral("modelsayisi")).toInt())
                     .arg(r.value(QStringLiteral("carisayisi")).toInt());
        l.sort();   // rows of one group differ only by their unit
        return l;
    };
    // model M1 has stocks in two units: two rows
    EXPECT_EQ(satirlar(girdi("Model Kod")),
              (QStringList{QStringLiteral("M1/M1/M1 Adet +10 -4 =6 m1 c3"), QStringLiteral("M1/M1/M1 Metre +4 -0 =4 m1 c1"),
                           QStringLiteral("M2/M2/M2 Adet +7 -3 =4 m1 c3")}));
    // the card type joins the accounts: the receipt's supplier has no account row
    EXPECT_EQ(satirlar(girdi("Cari Tipi")),
              (QStringList{QStringLiteral("T1/0/0 Adet +0 -6 =-6 m2 c2"), QStringLiteral("T2/0/0 Adet +0 -1 =-1 m1 c1")}));
    // a movement whose store has no card is in no store statement
    EXPECT_EQ(satirlar(girdi("Magaza")), (QStringList{QStringLiteral("001/001/BOS Adet +0 -6 =-6 m2 c2")}));
    // one row per stock code, each carrying its model
    EXPECT_EQ(satirlar(girdi("Cins", "Periyot", "Model Kod")).size(), 3);
}

// Ten movements of 1 piece at 0,10 USD on documents rated USD 30 and EUR 33, in EUR: each
// movement rounds to 0,09 before the sum. Rate type 4 takes the selling rates of the dates.
// A movement nobody knows the rate of adds nothing and is counted.
TEST_F(StokMizanSorguTest, StockCodeAmountsConvertEachMovementAtItsOwnRate)
{
    // Ten separate lines instead of one with quantity 10, because the rounding per movement shows
    // only when there are several.
    QList<Satir> on;
    for (int i = 0; i < 10; ++i)
        on << Satir{"S1", 1, 0.10, "USD"};
    giris(1, "W1", QDate(2026, 3, 1), on, 30, 33);
    giris(2, "W1", QDate(2026, 3, 2), {{"S1", 1, 0.10, "USD"}}, 30, 0);   // no EUR rate on the document
    giris(3, "W1", QDate(2026, 3, 2), {{"S1", 5, 0, "USD"}});             // no price, no rate needed
    exec(QStringLiteral("insert into kurlar (tarih, parabirimi, satiskur) values ('2026-03-01', 'USD', 40)"));
    exec(QStringLiteral("insert into kurlar (tarih, parabirimi, satiskur) values ('2026-03-01', 'EUR', 20)"));
    exec(QStringLiteral("insert into kurlar (tarih, parabirimi, satiskur) values ('2026-03-02', 'USD', 40)"));
    // Runs the stock code's statement with one rate type and returns the amount with the count of
    // movements lacking a rate. The quantity must be 10 + 1 + 5 = 16 either way: a movement
    // without a rate loses its amount, not its pieces.
    const auto oku = [this](int kurTipi) {
        MizanSorguGirdisi g = girdi("Stok Kod");
        g.dokumPB = MizanParaBirimi::EUR;
        g.kurTipi = kurTipi;
        SqlQuery r(dm.DbBaglanti, mizanSorgusu(g)->sql);
        r.exec();
        EXPECT_TRUE(r.next());
        // Read before the second next(), which moves off the row. That call checks that the stock
        // code, having one unit, gives a single row.
        const auto sonuc = std::pair{r.value(QStringLiteral("GirenTutar")).toDouble(), r.value(QStringLiteral("KursuzSayisi")).toInt()};
        EXPECT_EQ(r.value(QStringLiteral("GirenMiktar")).toDouble(), 16);
        EXPECT_FALSE(r.next());
        return sonuc;
    };
    const auto [tutar0, kursuz0] = oku(0);
    // Ten times 0.09. Rounding after the sum would give 0.91, from 0.909, so this value tells the
    // two apart. Type 0 takes the rates of the document, and document 2 without its EUR rate is
    // the one counted.
    EXPECT_NEAR(tutar0, 0.90, 1e-9);
    EXPECT_EQ(kursuz0, 1);
    const auto [tutar4, kursuz4] = oku(4);
    EXPECT_NEAR(tutar4, 2.00, 1e-9);   // 0,10 x 40 / 20 each
    EXPECT_EQ(kursuz4, 1) << "the second day has no EUR rate";

    // the view's amounts: the line without its EUR rate has none there (NULL), and is counted alike
    MizanSorguGirdisi g = girdi("Depo");
    g.dokumPB = MizanParaBirimi::EUR;
    // By warehouse the sum comes from the view's amounts, which are not rounded per line: the same
    // ten movements give 0.90909 here and 0.90 by stock code. SQL's Sum passes over NULL, so the
    // line without a rate does not empty the total.
    SqlQuery r(dm.DbBaglanti, mizanSorgusu(g)->sql);
    r.exec();
    ASSERT_TRUE(r.next());
    EXPECT_NEAR(r.value(QStringLiteral("GirenTutar")).toDouble(), 10 * 0.10 * 30 / 33, 1e-9);
    EXPECT_EQ(r.value(QStringLiteral("KursuzSayisi")).toInt(), 1);
    g.dokumPB = MizanParaBirimi::USD;   // in the lines' own currency no rate is needed
    SqlQuery u(dm.DbBaglanti, mizanSorgusu(g)->sql);
    u.exec();
    ASSERT_TRUE(u.next());
    // The eleven priced lines of 0.10 each, now with document 2, whose lack of a EUR rate does not
    // matter in USD.
    EXPECT_NEAR(u.value(QStringLiteral("GirenTutar")).toDouble(), 1.10, 1e-9);
    EXPECT_EQ(u.value(QStringLiteral("KursuzSayisi")).toInt(), 0);
}

TEST_F(StokMizanSorguTest, StokBarkodOfAStockWithoutACardIsEmpty)
{
    exec(QStringLiteral("update sss_kr_stokkart set barkod = '8690000000017' where stokkod = 'S1'"));
    EXPECT_EQ(dm.StokBarkod(QStringLiteral("S1")), QStringLiteral("8690000000017"));
    // A null QString equals an empty one in Qt, so this accepts either; what matters is that an
    // unknown code gives no text and no error.
    EXPECT_EQ(dm.StokBarkod(QStringLiteral("YOK")), QString());
}
