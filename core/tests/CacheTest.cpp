// Code-name caches, single-row readers and the session price list.
#include "core/Dm.h"
#include "platform/testing/TestDb.h"

#include <gtest/gtest.h>

using namespace talvo;
using talvo::testing::TempCompanyDb;

// GoogleTest finds this through the argument's namespace. QString is global, so the function must
// stay global too; inside the unnamed namespace it would not be found, and failures would not
// print the text in this form.
static void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

// Works with two connections to one temporary company: setup writes rows as another workstation
// would, dm reads them as the program does. The order of the members matters, because destruction
// runs backwards: dm and setup go before the database they use.
class CacheTest : public ::testing::Test {
protected:
    // Puts one card of each kind into the database before dm opens it. Opening fills none of the
    // card lists, so a test starts with empty caches and calls fillAll or a single fill when it
    // needs them.
    void SetUp() override
    {
        setup = std::make_unique<DbConnection>(QStringLiteral("setup"));
        setup->open(company.params());
        exec("INSERT INTO sss_kr_depo (depokod, unvan) VALUES ('D1', 'Merkez Depo')");
        exec("INSERT INTO sss_kr_paketci (paketcikod, unvan) VALUES ('F1', 'Dikim Atölyesi')");
        exec("INSERT INTO om_kr_bankalar (bankano, unvan) VALUES ('B1', 'Ziraat')");
        exec("INSERT INTO om_kr_subeler (bankano, subeno, unvan) VALUES ('B1', '042', 'Merter')");
        exec("INSERT INTO sss_kr_magaza (magazakod, unvan) VALUES ('MG1', 'Nişantaşı')");
        // The lookups name this account M001, not by its kebir 120 and kartno 001. The three
        // limits are 1234.5, 250 and 0.75, so that both fractions and a whole number are read
        // back.
        exec("INSERT INTO om_kr_mskart (kebir, kartno, unvan, vergino, sadakatkartno, onmhshesapno, defaultpb,"
             " bakiyelimiti, ceklimiti, siparislimiti) VALUES ('120', '001', 'Alfa Giyim', '1234567890', 'SK9',"
             " '120.01.001', 'USD', 1234.5, 250, 0.75)");
        exec("INSERT INTO sss_kr_cins (cinskod, unvan, flg_alinabilir, flg_satilabilir, flg_uretilebilir)"
             " VALUES ('TSH', 'Tişört', 0, 1, 1)");
        exec("INSERT INTO sss_kr_modelkart (modelkod, unvan, resim, ok1, ok5, tema, sezon, kategori)"
             " VALUES ('M1', 'Gömlek', 'm1.jpg', 'o1', 'o5', 'Deniz', '2024Y', 'Üst')");
        exec("INSERT INTO sss_kr_numunekart (modelkod, unvan, resim) VALUES ('N1', 'Numune Gömlek', 'n1.jpg')");
        exec("INSERT INTO sss_kr_stokkart (stokkod, modelkod, unvan, seriadet, resim, nitelikveri1, nitelikveri5,"
             " ok2, tema, sezon, kategori) VALUES ('S1', 'M1', 'Gömlek Mavi M', 12, 's1.jpg', 'Mavi', 'M', 'x',"
             " 'Deniz', '2024Y', 'Üst')");
        exec("INSERT INTO sss_kr_cinskalite (cinskod, unsur, default_deger, birim, zorunlu, default_min, default_max)"
             " VALUES ('TSH', 'Gramaj', 180, 'gr', 1, 160, 200)");
        dm.DbYolu = company.path();
        dm.Acilis();
        ASSERT_TRUE(dm.Acik());
    }
    void exec(const char* sql) { setup->exec(u8(sql)); }
    // Stores and branches are missing because their lookups ask the database each time; the
    // session price list is missing because its fill empties it.
    void fillAll()
    {
        dm.FillDepoList();
        dm.FillFasoncuList();
        dm.FillBankaList();
        dm.FillCariList();
        dm.FillCinsList();
        dm.FillModelKodList();
        dm.FillNumuneKodList();
        dm.FillStokKodList();
    }
    // The despatch tables belong to the sales documents; made here when they are not yet.
    void despatchTables()
    {
        // The system table keeps unquoted names in capitals, so the comparison uses capitals. Each
        // table is tested on its own, as one may exist without the other.
        if (setup->scalar(QStringLiteral("SELECT COUNT(*) FROM rdb$relations WHERE rdb$relation_name = 'SSS_HR_BASSEVK'"))
                .toInt() == 0)
            exec("CREATE TABLE sss_hr_bassevk (hareketno BIGINT NOT NULL PRIMARY KEY)");
        if (setup->scalar(QStringLiteral("SELECT COUNT(*) FROM rdb$relations WHERE rdb$relation_name = 'SSS_HR_DETSEVK'"))
                .toInt() == 0)
            exec("CREATE TABLE sss_hr_detsevk (hareketno BIGINT NOT NULL, sirano INTEGER NOT NULL, modelkod VARCHAR(50),"
                 " miktar DOUBLE PRECISION)");
    }

    TempCompanyDb company;
    std::unique_ptr<DbConnection> setup;
    TDm dm;
};

// One row per lookup that returns text: the member function to call, a code that exists, and the
// two answers expected. The same table serves the run on empty caches and the run on filled ones.
struct TextLookup {
    const char* name;
    QString (TDm::*get)(const QString&);
    const char* code;
    const char* cached;    // the name the filled cache gives for the code in lower case
    const char* unknown;   // for a code that exists nowhere
};
// Sadakat runs the other way round: it takes a loyalty card number and returns the account code.
// Depo alone answers an unknown code with a text; the others return an empty string.
const TextLookup kTextLookups[] = {
    {"Depo", &TDm::GetDepoUnvanList, "D1", "Merkez Depo", "Kayıt Yok"},
    {"Fasoncu", &TDm::GetFasoncuUnvanList, "F1", "Dikim Atölyesi", ""},
    {"Banka", &TDm::GetBankaUnvanList, "B1", "Ziraat", ""},
    {"CariUnvan", &TDm::GetCariUnvanList, "M001", "Alfa Giyim", ""},
    {"CariVergiNo", &TDm::GetCariVergiNoList, "M001", "1234567890", ""},
    {"Sadakat", &TDm::GetSadakatCariKartNoList, "SK9", "M001", ""},
    {"CariPB", &TDm::GetCariDefaultPBList, "M001", "USD", ""},
    {"CariOnMhs", &TDm::GetCariOnMhsHesapNoList, "M001", "120.01.001", ""},
    {"Cins", &TDm::GetCinsUnvanList, "TSH", "Tişört", ""},
    {"Model", &TDm::GetModelKodUnvanList, "M1", "Gömlek", ""},
    {"Numune", &TDm::GetNumuneKodUnvanList, "N1", "Numune Gömlek", ""},
    {"Stok", &TDm::GetStokKodUnvanList, "S1", "Gömlek Mavi M", ""},
    {"StokSeri", &TDm::GetStokKodSeriAdetList, "S1", "12", ""},
};

} // namespace

// The first loop must run before fillAll, while each call still goes to the database: D1 finds the
// depot, d1 does not. After the fill d1 finds it too, because the lists are compared without
// regard to case.
TEST_F(CacheTest, CachedLookupsIgnoreCaseWhileTheDatabaseComparesExactly)
{
    for (const TextLookup& l : kTextLookups) {
        const QString code = QString::fromUtf8(l.code);
        // empty caches: the fallback query finds the exact code only
        EXPECT_EQ((dm.*l.get)(code), u8(l.cached)) << l.name << " fallback";
        EXPECT_EQ((dm.*l.get)(code.toLower()), u8(l.unknown)) << l.name << " fallback lower case";
        EXPECT_EQ((dm.*l.get)(QStringLiteral("YOK")), u8(l.unknown)) << l.name << " unknown";
    }
    fillAll();
    for (const TextLookup& l : kTextLookups) {
        EXPECT_EQ((dm.*l.get)(QString::fromUtf8(l.code).toLower()), u8(l.cached)) << l.name << " cached";
        EXPECT_EQ((dm.*l.get)(QStringLiteral("YOK")), u8(l.unknown)) << l.name << " unknown";
    }
}

TEST_F(CacheTest, CachesHoldTheFillsAndAnsweredMissesAreNotAdded)
{
    fillAll();
    // Each column of a card has its own list, and the same index in all of them means the same
    // card. With one card of each kind the whole list can be compared.
    EXPECT_EQ(dm.SLCinsList_FlgSatilabilir, QStringList{QStringLiteral("1")});
    EXPECT_EQ(dm.SLCinsList_FlgAlinabilir, QStringList{QStringLiteral("0")});
    EXPECT_EQ(dm.SLModelList_Resim, QStringList{QStringLiteral("m1.jpg")});
    EXPECT_EQ(dm.SLCariList_CariLimit, QStringList{QStringLiteral("1234,5")}) << "session number format";

    // a card made elsewhere after the fill is found through the database, not cached
    exec("INSERT INTO sss_kr_depo (depokod, unvan) VALUES ('D2', 'Yeni Depo')");
    EXPECT_EQ(dm.GetDepoUnvanList(QStringLiteral("D2")), QStringLiteral("Yeni Depo"));
    // D2 was answered by the fallback query, yet the list still holds D1 alone: a lookup does not
    // add to the cache.
    EXPECT_EQ(dm.SLDepoList_KartNo, QStringList{QStringLiteral("D1")});
    // a card deleted elsewhere keeps its cached name until the next fill
    exec("DELETE FROM sss_kr_depo WHERE depokod = 'D1'");
    EXPECT_EQ(dm.GetDepoUnvanList(QStringLiteral("D1")), QStringLiteral("Merkez Depo"));
    dm.FillDepoList();
    EXPECT_EQ(dm.GetDepoUnvanList(QStringLiteral("D1")), u8("Kayıt Yok"));

    // the first of two equal codes wins
    dm.SLDepoList_KartNo = QStringList{QStringLiteral("A"), QStringLiteral("a")};
    // The name is taken at the index where the code was found, so both lists are replaced together
    // with equal length.
    dm.SLDepoList_Unvan = QStringList{QStringLiteral("first"), QStringLiteral("second")};
    EXPECT_EQ(dm.GetDepoUnvanList(QStringLiteral("a")), QStringLiteral("first"));
}

TEST_F(CacheTest, FailedFillKeepsThePreviousContents)
{
    dm.FillFasoncuList();
    exec("DROP TABLE sss_kr_paketci");
    // A fill that emptied its lists before the query succeeded would lose F1 here.
    EXPECT_THROW(dm.FillFasoncuList(), DbError);
    EXPECT_EQ(dm.SLfasoncuList_FasoncuNo, QStringList{QStringLiteral("F1")});
    // The table is gone and the code is in lower case, so this answer can only come from the list
    // filled before.
    EXPECT_EQ(dm.GetFasoncuUnvanList(QStringLiteral("f1")), u8("Dikim Atölyesi"));
}

TEST_F(CacheTest, AccountLimitsAreNumbersAndZeroWhenUnknown)
{
    struct Case {
        double (TDm::*get)(const QString&);
        double value;
    };
    const Case cases[] = {{&TDm::GetCariBakiyeLimitList, 1234.5},
                          {&TDm::GetCariCekLimitList, 250},
                          {&TDm::GetCariSiparisLimitList, 0.75}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ((dm.*c.get)(QStringLiteral("M001")), c.value);
        EXPECT_DOUBLE_EQ((dm.*c.get)(QStringLiteral("M999")), 0.0);
    }
    // From here the limits come from text such as 1234,5 and must be turned back into 1234.5. The
    // lower-case m001 makes sure of the cached path, since the database would not find it.
    dm.FillCariList();
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ((dm.*c.get)(QStringLiteral("m001")), c.value) << "read back from the cached text";
    EXPECT_EQ(dm.GetSadakatCariKartNoList(QString()), QString()) << "accounts without a loyalty card are not picked";
}

TEST_F(CacheTest, StoreModelAndBranchAskTheDatabaseEveryTime)
{
    EXPECT_EQ(dm.GetMagazaUnvanList(QStringLiteral("MG1")), u8("Nişantaşı"));
    EXPECT_EQ(dm.GetMagazaUnvanList(QStringLiteral("MG9")), QStringLiteral("BOS"));
    EXPECT_EQ(dm.ModelUnvan(QStringLiteral("M1")), u8("Gömlek"));
    EXPECT_EQ(dm.ModelUnvan(QStringLiteral("M9")), QString());
    EXPECT_EQ(dm.GetSubeUnvan(QStringLiteral("B1"), QStringLiteral("042")), QStringLiteral("Merter"));
    EXPECT_EQ(dm.GetSubeUnvan(QStringLiteral("B1"), QStringLiteral("043")), QString());
}

TEST_F(CacheTest, SingleRowReadersFillFromTheCardOrEmpty)
{
    // The x values are replaced even where the card has nothing in the column, so what a variable
    // held before does not show through.
    QString a = "x", b = "x", c = "x", d = "x", e = "x";
    dm.FillStokNitelik(QStringLiteral("S1"), a, b, c, d, e);
    EXPECT_EQ((QStringList{a, b, c, d, e}), (QStringList{"Mavi", "", "", "", "M"}));
    dm.FillStokOK(QStringLiteral("S1"), a, b, c, d, e);
    EXPECT_EQ((QStringList{a, b, c, d, e}), (QStringList{"", "x", "", "", ""}));
    dm.FillModelOK(QStringLiteral("M1"), a, b, c, d, e);
    EXPECT_EQ((QStringList{a, b, c, d, e}), (QStringList{"o1", "", "", "", "o5"}));
    dm.FillModelOK(QStringLiteral("YOK"), a, b, c, d, e);
    EXPECT_EQ((QStringList{a, b, c, d, e}), (QStringList{"", "", "", "", ""}));
    dm.FillStokTema(QStringLiteral("S1"), a, b, c);
    EXPECT_EQ((QStringList{a, b, c}), (QStringList{"Deniz", "2024Y", u8("Üst")}));
    dm.FillModelTema(QStringLiteral("YOK"), a, b, c);
    EXPECT_EQ((QStringList{a, b, c}), (QStringList{"", "", ""}));

    // -1 occurs in no expected result, so a parameter left untouched would show. Renk has no row
    // for TSH and sets all four numbers to 0 and birim to empty.
    int deger = -1, zorunlu = -1, enAz = -1, enCok = -1;
    QString birim = "x";
    dm.FillKaliteNitelik(QStringLiteral("TSH"), QStringLiteral("Gramaj"), deger, birim, zorunlu, enAz, enCok);
    EXPECT_EQ((std::vector<int>{deger, zorunlu, enAz, enCok}), (std::vector<int>{180, 1, 160, 200}));
    EXPECT_EQ(birim, QStringLiteral("gr"));
    dm.FillKaliteNitelik(QStringLiteral("TSH"), QStringLiteral("Renk"), deger, birim, zorunlu, enAz, enCok);
    EXPECT_EQ((std::vector<int>{deger, zorunlu, enAz, enCok}), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(birim, QString());
}

// A typed code longer than its column is an unknown code, never the driver's truncation
// error; a write of such a text is refused in words.
TEST_F(CacheTest, CodesLongerThanTheirColumnAreNotFound)
{
    // Six times the 50 characters the depot code column holds. The lookups must answer as for any
    // unknown code: Kayıt Yok, BOS, 0, false or empty text.
    const QString uzun(300, QLatin1Char('D'));
    EXPECT_EQ(dm.GetDepoUnvanList(uzun), u8("Kayıt Yok"));
    // cut by the driver at the column's byte size, inside a character
    EXPECT_EQ(dm.GetDepoUnvanList(QStringLiteral("D") + QString(100, QChar(0x15F))), u8("Kayıt Yok"));
    EXPECT_EQ(dm.GetCariUnvanList(uzun), QString());
    EXPECT_DOUBLE_EQ(dm.GetCariBakiyeLimitList(uzun), 0.0);
    EXPECT_EQ(dm.GetMagazaUnvanList(uzun), QStringLiteral("BOS"));
    EXPECT_EQ(dm.ModelUnvan(uzun), QString());
    EXPECT_EQ(dm.GetSubeUnvan(QStringLiteral("B1"), uzun), QString());
    EXPECT_FALSE(dm.FasoncuIstasyonKontrol(QStringLiteral("TSH"), uzun, QStringLiteral("F1")));
    QString a = "x", b = "x", c = "x", d = "x", e = "x";
    dm.FillStokNitelik(uzun, a, b, c, d, e);
    EXPECT_EQ((QStringList{a, b, c, d, e}), (QStringList{"", "", "", "", ""}));

    try {
        setup->exec(QStringLiteral("INSERT INTO sss_kr_depo (depokod, unvan) VALUES (:k, 'x')"),
                    {{QStringLiteral("k"), uzun}});
        FAIL() << "a code longer than its column was stored";
    } catch (const DbError& err) {
        EXPECT_EQ(err.kind(), DbErrorKind::TooLong);
        EXPECT_EQ(err.message(), u8("Girilen metin alanına sığmıyor: en çok 50 karakter olabilir."));
    }
}

// A card number with a NUL character is refused in words wherever it goes, as a value too.
TEST_F(CacheTest, ACodeWithANulCharacterIsRefusedWithAMessage)
{
    // Joined from pieces, because a conversion from a plain C string would stop at the NUL and
    // leave just D.
    const QString nul = QStringLiteral("D") + QChar(u'\0') + QStringLiteral("1");
    try {
        dm.GetDepoUnvanList(nul);
        FAIL() << "a NUL reached the database";
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), nulCharacterMessage());
    }
    EXPECT_THROW(setup->exec(QStringLiteral("INSERT INTO sss_kr_depo (depokod, unvan) VALUES (:k, 'x')"),
                             {{QStringLiteral("k"), nul}}),
                 Error);
    // Only D1 from SetUp is there: the refused insert stored nothing, not even a shortened code.
    EXPECT_EQ(setup->scalar(QStringLiteral("SELECT COUNT(*) FROM sss_kr_depo")).toInt(), 1);
}

TEST_F(CacheTest, DespatchModelNamesAndQuantities)
{
    despatchTables();
    const char* models[] = {"G", "A", "F", "B", "E", "C", "D"};   // names in another order than codes
    for (const char* m : models)
        setup->exec(QStringLiteral("INSERT INTO sss_kr_modelkart (modelkod, unvan) VALUES (:k, :u)"),
                    {{QStringLiteral("k"), QStringLiteral("K") + QLatin1String(m)},
                     {QStringLiteral("u"), QStringLiteral("Model ") + QLatin1String(m)}});
    exec("INSERT INTO sss_hr_bassevk (hareketno) VALUES (7)");
    exec("INSERT INTO sss_hr_bassevk (hareketno) VALUES (8)");
    exec("INSERT INTO sss_hr_bassevk (hareketno) VALUES (9)");
    int sira = 0;
    for (const char* m : models)
        setup->exec(QStringLiteral("INSERT INTO sss_hr_detsevk (hareketno, sirano, modelkod, miktar) VALUES (7, :s, :k, 1)"),
                    {{QStringLiteral("s"), ++sira}, {QStringLiteral("k"), QStringLiteral("K") + QLatin1String(m)}});
    exec("INSERT INTO sss_hr_detsevk (hareketno, sirano, modelkod, miktar) VALUES (8, 1, 'M1', 10)");
    exec("INSERT INTO sss_hr_detsevk (hareketno, sirano, modelkod, miktar) VALUES (8, 2, 'M1', 2.5)");
    exec("INSERT INTO sss_hr_detsevk (hareketno, sirano, modelkod, miktar) VALUES (8, 3, 'KA', 3)");

    // Lines of the same model are added up: 10 + 2.5 = 12.5, shown as 12,5 with a decimal comma.
    // The text ends with a space, which callers get too.
    EXPECT_EQ(dm.FillSatisAdet(8, u8("Gömlek")), QStringLiteral("12,5 Adet "));
    EXPECT_EQ(dm.FillSatisAdet(8, QStringLiteral("Model A")), QStringLiteral("3 Adet "));
    EXPECT_EQ(dm.FillSatisAdet(9, u8("Gömlek")), QString()) << "a despatch without lines";

    QString n[6];
    for (QString& s : n)
        s = QStringLiteral("set");
    // A despatch without lines leaves the six variables alone, whereas one with lines writes all
    // six.
    dm.FillSatisUnvan(9, n[0], n[1], n[2], n[3], n[4], n[5]);
    EXPECT_EQ(QStringList(std::begin(n), std::end(n)), QStringList(6, QStringLiteral("set"))) << "nothing changed";
    // Seven models compete for six places. They come in order of name, so Model G, though on the
    // first line, is the one left out.
    dm.FillSatisUnvan(7, n[0], n[1], n[2], n[3], n[4], n[5]);
    EXPECT_EQ(QStringList(std::begin(n), std::end(n)),
              (QStringList{"Model A", "Model B", "Model C", "Model D", "Model E", "Model F"}));
    // M1 stands on two lines but is named once. The four places left over are emptied, so names
    // from despatch 7 do not remain.
    dm.FillSatisUnvan(8, n[0], n[1], n[2], n[3], n[4], n[5]);
    EXPECT_EQ(QStringList(std::begin(n), std::end(n)), (QStringList{u8("Gömlek"), "Model A", "", "", "", ""}));
}

TEST_F(CacheTest, SessionPriceListPerModel)
{
    EXPECT_DOUBLE_EQ(dm.GetUrunListBF(QStringLiteral("M1")), 0.0);
    dm.AddUrunList(QStringLiteral("M1"), 12.5, 0.25);
    dm.AddUrunList(QStringLiteral("M2"), 30, 0);
    dm.AddUrunList(QStringLiteral("M1"), 13.75, 0.5);   // the last saved line wins
    // Saving M1 again removes its old entry and appends the new one, hence M2 first.
    EXPECT_EQ(dm.SLUrunList_Model, (QStringList{"M2", "M1"}));
    EXPECT_DOUBLE_EQ(dm.GetUrunListBF(QStringLiteral("M1")), 13.75);
    EXPECT_DOUBLE_EQ(dm.GetUrunListBCode(QStringLiteral("M1")), 0.5);
    dm.DelUrunList(QStringLiteral("M2"));
    dm.DelUrunList(QStringLiteral("M9"));
    EXPECT_EQ(dm.SLUrunList_Model, QStringList{QStringLiteral("M1")});
    // The price list must lose its entry together with the code, or later prices would sit at the
    // wrong index.
    EXPECT_EQ(dm.SLUrunList_BF.size(), 1);
    // FillUrunList leaves the session list empty: the 13.75 and 0.5 of M1 are gone and both
    // lookups return 0 again.
    dm.FillUrunList();
    EXPECT_DOUBLE_EQ(dm.GetUrunListBF(QStringLiteral("M1")), 0.0);
    EXPECT_DOUBLE_EQ(dm.GetUrunListBCode(QStringLiteral("M1")), 0.0);
}
