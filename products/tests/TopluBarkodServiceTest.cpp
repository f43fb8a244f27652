/*
 * Tests TopluBarkodService directly on the database, without the form. goster fills a MemTable
 * with the cards to label, the test marks rows and copies in that table, and etiketler or
 * yikamaEtiketleri turn the marked rows into one row per label. guncelle writes a set of values to
 * a model and its cards in one go, and modelOku, asortiAdet and filtreDegerleri read what a form
 * needs to start from. The fixture holds two models with different themes and special codes, so
 * each filter has something to keep and something to drop.
 */
#include "products/TopluBarkodService.h"
#include "products/tests/EtiketFixture.h"

namespace talvo::testing {

// After SetUp the active cards are GM100-BEYAZ-36 and GM100-BEYAZ-38 with ok1 A, GM100-MAVI-36
// with ok1 B, all three with theme T, and PN200-BEJ-40 with theme U and no ok1 set here. The
// expected lists below follow from this.
class TopluBarkodTest : public EtiketTest {
protected:
    void SetUp() override
    {
        EtiketTest::SetUp();
        if (HasFatalFailure())
            return;
        exec(QStringLiteral("update sss_kr_stokkart set aktif = 1, tema = 'T', ok1 = 'A' where modelkod = 'GM100'"));
        // These two updates narrow the one above, which treats all GM100 cards alike, so they have
        // to come after it.
        exec(QStringLiteral("update sss_kr_stokkart set aktif = 0 where stokkod = 'GM100-MAVI-38'"));
        exec(QStringLiteral("update sss_kr_stokkart set ok1 = 'B' where stokkod = 'GM100-MAVI-36'"));
        model(QStringLiteral("PN200"), QStringLiteral("GOMLEK"), {{QStringLiteral("unvan"), QStringLiteral("Chino")}});
        stokKart(QStringLiteral("PN200-BEJ-40"), QStringLiteral("GOMLEK"),
                 {{QStringLiteral("modelkod"), QStringLiteral("PN200")}, {QStringLiteral("aktif"), 1},
                  {QStringLiteral("tema"), QStringLiteral("U")}});
        kalip(QStringLiteral("SMLXL"), {{QStringLiteral("S"), 1}, {QStringLiteral("M"), 2}, {QStringLiteral("L"), 2},
                                        {QStringLiteral("XL"), 1}});
    }
    // Uses a new service and table for each call, so no row of an earlier listing can slip into
    // the next result. The map goes from a filter column to the values accepted for it.
    QStringList stoklar(const QMap<QString, QStringList>& f, const QString& model = {})
    {
        MemTable t;
        TopluBarkodService(dm).goster(f, model, QStringLiteral("SMLXL"), QStringLiteral("YT1"), t);
        return sutunu(t, "StokKod");
    }
};

TEST_F(TopluBarkodTest, ListingTakesActiveCardsUnderTheTickedFiltersAndTheModelText)
{
    // An empty map and an empty model text restrict nothing, so all active cards of both models
    // appear.
    EXPECT_EQ(stoklar({}), (QStringList{"GM100-BEYAZ-36", "GM100-BEYAZ-38", "GM100-MAVI-36", "PN200-BEJ-40"}));
    EXPECT_EQ(stoklar({{QStringLiteral("tema"), {QStringLiteral("U")}}}), QStringList{"PN200-BEJ-40"});
    // Different filters must all match: theme T leaves the three GM100 cards, and ok1 B then
    // leaves one of them.
    EXPECT_EQ(stoklar({{QStringLiteral("tema"), {QStringLiteral("T")}}, {QStringLiteral("ok1"), {QStringLiteral("B")}}}),
              QStringList{"GM100-MAVI-36"});
    // Values within one filter are alternatives, so A or B keeps three cards. PN200-BEJ-40 drops
    // out because it has neither.
    EXPECT_EQ(stoklar({{QStringLiteral("ok1"), {QStringLiteral("A"), QStringLiteral("B")}}}),
              (QStringList{"GM100-BEYAZ-36", "GM100-BEYAZ-38", "GM100-MAVI-36"}));
    EXPECT_EQ(stoklar({}, QStringLiteral("PN200")), QStringList{"PN200-BEJ-40"});
    // The model text may be a comma-separated list: three cards of GM100 and one of PN200 make 4.
    EXPECT_EQ(stoklar({}, QStringLiteral("GM100,PN200")).size(), 4);
    // The word between the two bounds makes this a range. GM100 sorts between A and H and PN200
    // sorts after H, so only the three GM100 cards remain.
    EXPECT_EQ(stoklar({}, QStringLiteral("A arasında H")).size(), 3);
    EXPECT_EQ(stoklar({}, QStringLiteral("x') or (1=1")), QStringList()) << "typed text stays a literal";

    MemTable t;
    TopluBarkodService(dm).goster({}, QStringLiteral("PN200"), QStringLiteral("SMLXL"), QStringLiteral("YT1"), t);
    ASSERT_EQ(t.rowCount(), 1);
    // The model name is read from the model card, while the two template codes below are the
    // arguments of goster copied into each row, whatever the stock card holds.
    EXPECT_EQ(t.value(0, QStringLiteral("ModelUnvan")).toString(), QStringLiteral("Chino"));
    EXPECT_EQ(t.value(0, QStringLiteral("AsortiKalip")).toString(), QStringLiteral("SMLXL"));
    EXPECT_EQ(t.value(0, QStringLiteral("YikTal")).toString(), QStringLiteral("YT1"));
    // A new listing starts with nothing ticked and no copies, so it prints nothing until the user
    // marks a row.
    EXPECT_FALSE(t.value(0, QStringLiteral("Onay")).toBool());
    EXPECT_TRUE(t.value(0, QStringLiteral("Miktar")).isNull());
}

TEST_F(TopluBarkodTest, BulkLabelRulesSeriBeforeTeklemeAndOnlyTickedRowsWithCopies)
{
    MemTable t;
    TopluBarkodService s(dm);
    s.goster({}, QStringLiteral("GM100"), QStringLiteral("SMLXL"), {}, t);
    ASSERT_EQ(t.rowCount(), 3);
    // These codes are set only in the table, not in the database, so finding them on the labels
    // proves that the labels are built from the row as shown.
    for (int i = 1; i <= 5; ++i)
        t.setValue(0, QStringLiteral("Ok%1").arg(i), QStringLiteral("K%1").arg(i));
    // Row 0 is ticked and has copies; each of the other two rows fails one of the two conditions.
    // Only GM100-BEYAZ-36 may therefore appear on a label.
    t.setValue(0, QStringLiteral("Onay"), true);
    t.setValue(0, QStringLiteral("Miktar"), 2);
    t.setValue(1, QStringLiteral("Onay"), false);   // copies but not ticked
    t.setValue(1, QStringLiteral("Miktar"), 5);
    t.setValue(2, QStringLiteral("Onay"), true);    // ticked without copies

    // Each case gives the size mark expected on every label and the breakdown text they share.
    // With two copies, Tekleme gives 4 x 2 = 8 labels with one size each and no breakdown; the
    // other cases give two labels with the whole breakdown and no size mark.
    const struct {
        const char* ad;
        bool seri, tekleme;
        QStringList ekKarakter;
        const char* mBeden;
    } durumlar[] = {
        {"Tekleme: two per size", false, true, {"S", "S", "M", "M", "L", "L", "XL", "XL"}, ""},
        {"Seri wins over Tekleme", true, true, {"", ""}, "S    M    L    XL    "},
        {"plain: breakdown", false, false, {"", ""}, "S    M    L    XL    "},
    };
    for (const auto& d : durumlar) {
        // Adds the case name to any failure in the loop body, which would otherwise not tell which
        // case it came from.
        SCOPED_TRACE(d.ad);
        MemTable mt;
        ASSERT_TRUE(s.etiketler(t, d.seri, d.tekleme, mt));
        EXPECT_EQ(sutunu(mt, "MEkKarakter"), d.ekKarakter);
        for (int r = 0; r < mt.rowCount(); ++r) {
            EXPECT_EQ(mt.value(r, QStringLiteral("MBeden")).toString(), QString::fromLatin1(d.mBeden));
            EXPECT_EQ(mt.value(r, QStringLiteral("StokKod")).toString(), QStringLiteral("GM100-BEYAZ-36"));
            EXPECT_EQ(mt.value(r, QStringLiteral("Unvan")).toString(), u8("Oxford Gömlek"));
            EXPECT_DOUBLE_EQ(mt.value(r, QStringLiteral("FiyatTL")).toDouble(), 101.0);
            for (int i = 1; i <= 5; ++i)
                EXPECT_EQ(mt.value(r, QStringLiteral("Ok%1").arg(i)).toString(), QStringLiteral("K%1").arg(i));
        }
    }
    // a template without lines: Tekleme prints nothing for the row
    kalip(QStringLiteral("BOS"));
    t.setValue(0, QStringLiteral("AsortiKalip"), QStringLiteral("BOS"));
    MemTable mt;
    // Having no labels to print is not a failure: the method still returns true and leaves the
    // table empty.
    ASSERT_TRUE(s.etiketler(t, false, true, mt));
    EXPECT_EQ(mt.rowCount(), 0);

    // washing labels take the card's composition and the template's symbols
    insert(QStringLiteral("urt_kr_kalipyikamatal"),
           {{QStringLiteral("kalipkod"), QStringLiteral("YT9")}, {QStringLiteral("simge"), QStringLiteral("a b c d e f g")}});
    t.setValue(0, QStringLiteral("YikTal"), QStringLiteral("YT9"));
    t.setValue(0, QStringLiteral("MmoHmd"), QStringLiteral("Pamuk"));
    ASSERT_TRUE(s.yikamaEtiketleri(t, mt));
    // Washing labels obey the same two conditions, so only row 0 counts and its two copies give
    // two rows.
    ASSERT_EQ(mt.rowCount(), 2);
    // The symbols are stored with spaces between them; the first three are joined without spaces
    // into Image, so "a b c d e f g" starts with "abc".
    EXPECT_EQ(mt.value(0, QStringLiteral("Image")).toString(), QStringLiteral("abc"));
    EXPECT_EQ(mt.value(0, QStringLiteral("HamMadde")).toString(), QStringLiteral("Pamuk"));
    // A callback that returns false makes the method return false, which lets a caller tell a
    // stopped run from a finished one.
    EXPECT_FALSE(s.yikamaEtiketleri(t, mt, [](int, int) { return false; }));
}

TEST_F(TopluBarkodTest, UpdateWritesModelAndCardsAtOnceAndRefusesSeveralValues)
{
    TopluBarkodService s(dm);
    TopluBarkodService::Guncelleme g;
    g.asorti = QStringLiteral("SMLXL");
    g.yikama = QStringLiteral("YT1");
    // The position in the list picks the column: the first entry goes to resim and the fourth to
    // resim4.
    g.resim = {QStringLiteral("a.jpg"), QString(), QString(), QStringLiteral("d.jpg")};
    g.degerler.insert(QStringLiteral("tema"), {QStringLiteral("T")});
    s.guncelle(QStringLiteral("GM100"), g);
    // The cards had ok1 A or B before. The map holds no entry for ok1, and the column is now empty
    // on all of them, so a filter left out is cleared, not kept. The single distinct row shows
    // that every card of the model got the same values.
    EXPECT_EQ(sutun(QStringLiteral("select distinct coalesce(tema, '') || '|' || coalesce(ok1, '') || '|' || "
                                   "asortikalipno || '|' || resim || '|' || resim4 from sss_kr_stokkart where modelkod = 'GM100'")),
              QStringList{"T||SMLXL|a.jpg|d.jpg"});
    EXPECT_EQ(sutun(QStringLiteral("select tema || '|' || coalesce(sezon, '') || '|' || yikamatalimati from sss_kr_modelkart "
                                   "where modelkod = 'GM100'")),
              QStringList{"T||YT1"});
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_stokkart where tema = 'U'")), 1) << "other models stay";

    // two themes: refused, nothing written
    g.degerler.insert(QStringLiteral("tema"), {QStringLiteral("T"), QStringLiteral("U")});
    // A template code that occurs nowhere else serves as a marker: if any part of the refused
    // update were stored, the count below would find it.
    g.asorti = QStringLiteral("YENI");
    try {
        s.guncelle(QStringLiteral("GM100"), g);
        // Reached only when guncelle does not throw; without it the test would pass even if two
        // themes were accepted.
        ADD_FAILURE() << "two themes were taken";
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Tema için yalnızca bir değer seçilebilir; 2 değer seçili. Kayıt yapılmadı."));
    }
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_modelkart where asortikalipno = 'YENI'")), 0);

    // a failing card update leaves the model unchanged too
    g.degerler.insert(QStringLiteral("tema"), {QStringLiteral("V")});
    // The constraint is on the card table alone, so writing theme V to the model would succeed by
    // itself. Model and cards must share one transaction for the model to come back unchanged when
    // the cards fail. Existing rows with T, U or no theme satisfy the check, so it can be added at
    // this point.
    exec(QStringLiteral("alter table sss_kr_stokkart add constraint chk_tema_v check (tema <> 'V')"));
    EXPECT_THROW(s.guncelle(QStringLiteral("GM100"), g), Error);
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_modelkart where asortikalipno = 'YENI'")), 0);
    // The model still has theme T from the first successful update, so neither refused call
    // touched it.
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_modelkart where tema = 'T'")), 1);
}

TEST_F(TopluBarkodTest, ModelValuesFilterListsAndTemplatePieces)
{
    exec(QStringLiteral("update sss_kr_modelkart set tema = 'T', ok2 = 'Y', asortikalipno = 'SMLXL', "
                        "yikamatalimati = 'YT1', resim = 'g.jpg' where modelkod = 'GM100'"));
    TopluBarkodService s(dm);
    const auto m = s.modelOku(QStringLiteral("GM100"));
    EXPECT_TRUE(m.var);
    EXPECT_EQ(m.cinskod, QStringLiteral("GOMLEK"));
    EXPECT_EQ(m.asorti, QStringLiteral("SMLXL"));
    EXPECT_EQ(m.resim[0], QStringLiteral("g.jpg"));
    EXPECT_EQ(m.degerler.value(QStringLiteral("tema")), QStringLiteral("T"));
    EXPECT_EQ(m.degerler.value(QStringLiteral("ok2")), QStringLiteral("Y"));
    EXPECT_EQ(m.mmohmd, u8("%100 Pamuk"));
    const auto yok = s.modelOku(QStringLiteral("YOK"));
    EXPECT_FALSE(yok.var);
    // For an unknown code the result is an empty record with var false instead of an exception, so
    // callers have to test var first.
    EXPECT_TRUE(yok.unvan.isEmpty() && yok.degerler.isEmpty());

    // Sums the quantities of the template lines, 1 + 2 + 2 + 1 = 6; a code without lines gives 0.
    EXPECT_EQ(s.asortiAdet(QStringLiteral("SMLXL")), 6);
    EXPECT_EQ(s.asortiAdet(QStringLiteral("YOK")), 0);

    for (const auto& [no, deger] : {std::pair{1, "A"}, {1, "B"}, {3, "C"}})
        insert(QStringLiteral("sss_pr_ozelkod"), {{QStringLiteral("cinskod"), QStringLiteral("GOMLEK")},
                                                  {QStringLiteral("okno"), no},
                                                  {QStringLiteral("deger"), QString::fromLatin1(deger)}});
    insert(QStringLiteral("sss_pr_tema"), {{QStringLiteral("unvan"), QStringLiteral("T")}});
    const auto d = s.filtreDegerleri(QStringLiteral("GOMLEK"));
    // Rows are grouped by their okno: both values with number 1 go under ok1, and the one with
    // number 3 goes under ok3.
    EXPECT_EQ(d.value(QStringLiteral("ok1")), (QStringList{"A", "B"}));
    EXPECT_EQ(d.value(QStringLiteral("ok3")), QStringList{"C"});
    EXPECT_EQ(d.value(QStringLiteral("tema")), QStringList{"T"});
    // The map has eight keys although this test adds values for only three of them.
    EXPECT_EQ(d.size(), 8);
}

} // namespace talvo::testing
