/*
 * Checks the label service step by step: from a product card's request to grid rows, from grid
 * rows and counts to one record per printed label, and the QR texts, prices, washing data and
 * template files that go into them. gridDoldur fills the grid table, a test or user sets Miktar in
 * it, and etiketler or yikamaEtiketleri expands it into the print table. Both tables are filled
 * afresh by each run, which lets the tests reuse them. The preferences that choose prices are
 * global and are changed by the price test between calls.
 */
#include "products/tests/EtiketFixture.h"

#include <QDir>
#include <QFile>

namespace talvo::testing {

namespace {

// The ASSERT needs a function returning void and ends only this helper; the calling test records
// the failure but carries on.
void dosya(const QString& yol)
{
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

} // namespace

TEST_F(EtiketTest, GridRowsByKindWithTheOrderQuantitiesAndOneRowPerColourAndTemplate)
{
    EtiketService s(dm);
    MemTable g;

    // The template given in the request is copied to the rows as AsortiKod, like the Ok texts.
    s.gridDoldur(cagiran(QStringLiteral("stok"), QStringLiteral("A1")), g);   // kinds compared without case
    ASSERT_EQ(g.rowCount(), 4);
    g.sort(QStringLiteral("StokKod"));
    EXPECT_EQ(sutunu(g, "StokKod"), (QStringList{"GM100-BEYAZ-36", "GM100-BEYAZ-38", "GM100-MAVI-36", "GM100-MAVI-38"}));
    EXPECT_EQ(g.value(0, QStringLiteral("Unvan")).toString(), u8("Oxford Gömlek"));
    EXPECT_EQ(g.value(0, QStringLiteral("YikTal")).toString(), QStringLiteral("YT1"));
    EXPECT_EQ(g.value(0, QStringLiteral("AsortiKod")).toString(), QStringLiteral("A1"));
    EXPECT_EQ(g.value(0, QStringLiteral("Ok5")).toString(), QStringLiteral("O5"));
    EXPECT_TRUE(g.value(0, QStringLiteral("Miktar")).isNull()) << "no production order: the user types the count";

    // from a production order: its quantities, 0 for stock codes not on it
    insert(QStringLiteral("tek_hr_deturetimemri"), {{QStringLiteral("uretimemrino"), 12},
                                                    {QStringLiteral("stokkod"), QStringLiteral("GM100-BEYAZ-38")},
                                                    {QStringLiteral("miktar"), 25}});
    // An entry of another order, number 13, for a card of the same model: its 9 must not appear
    // when the grid is filled for order 12.
    insert(QStringLiteral("tek_hr_deturetimemri"), {{QStringLiteral("uretimemrino"), 13},
                                                    {QStringLiteral("stokkod"), QStringLiteral("GM100-MAVI-36")},
                                                    {QStringLiteral("miktar"), 9}});
    etiket::Cagiran c = cagiran(QStringLiteral("Stok"));
    c.kokueno = 12;
    s.gridDoldur(c, g);
    g.sort(QStringLiteral("StokKod"));
    // In order of stock code, only BEYAZ-38 is on order 12, with 25. The other cards stay in the
    // grid with 0, which differs from the null they had without an order.
    EXPECT_EQ(sutunu(g, "Miktar"), (QStringList{"0", "25", "0", "0"}));
    EXPECT_EQ(s.UeMiktar(13, QStringLiteral("GM100-MAVI-36")), 9);
    EXPECT_EQ(s.UeMiktar(13, QStringLiteral("GM100-MAVI-38")), 0);

    // serial: one row per serial barcode, the series as the size
    for (const auto& [stok, seri, barkod] : {std::tuple{"GM100-BEYAZ-36", "A1", "SR-1"}, {"GM100-MAVI-38", "A1", "SR-2"},
                                             {"GM100-MAVI-38", "B2", "SR-3"}})
        insert(QStringLiteral("sss_kr_seribarkod"),
               {{QStringLiteral("cinskod"), QStringLiteral("GOMLEK")}, {QStringLiteral("modelkod"), QStringLiteral("GM100")},
                {QStringLiteral("stokkod"), QString::fromLatin1(stok)}, {QStringLiteral("seri"), QString::fromLatin1(seri)},
                {QStringLiteral("barkod"), QString::fromLatin1(barkod)}});
    s.gridDoldur(cagiran(QStringLiteral("SERI"), QStringLiteral("A1")), g);
    g.sort(QStringLiteral("BarkodNo"));
    EXPECT_EQ(sutunu(g, "BarkodNo"), (QStringList{"SR-1", "SR-2", "SR-3"}));
    // B2 is listed although the request names template A1, so the request's template does not
    // narrow the serial rows.
    EXPECT_EQ(sutunu(g, "NitelikVeri2"), (QStringList{"A1", "A1", "B2"}));

    // assortment: every colour has two cards, yet one row per colour and template
    for (const auto& [renk, kalip, barkod] :
         {std::tuple{"BEYAZ", "A1", "AS-1"}, {"BEYAZ", "B2", "AS-2"}, {"MAVI", "A1", "AS-3"}})
        insert(QStringLiteral("sss_kr_stokasorti"),
               {{QStringLiteral("modelkod"), QStringLiteral("GM100")}, {QStringLiteral("renk"), QString::fromLatin1(renk)},
                {QStringLiteral("asortikod"), QString::fromLatin1(kalip)},
                {QStringLiteral("asortibarkod"), QString::fromLatin1(barkod)}});
    // Here AsortiKod comes from the stored records and the "X" of the request is not used. StokKod
    // stays empty because such a row stands for a whole colour and not for one card. No sort is
    // done first, so the service's own order by colour and template is checked too.
    s.gridDoldur(cagiran(QStringLiteral("Asorti"), QStringLiteral("X")), g);
    EXPECT_EQ(sutunu(g, "BarkodNo"), (QStringList{"AS-1", "AS-2", "AS-3"}));
    EXPECT_EQ(sutunu(g, "AsortiKod"), (QStringList{"A1", "B2", "A1"}));
    EXPECT_EQ(sutunu(g, "StokKod"), (QStringList{"", "", ""}));

    // The table still holds three rows from the call before, so 0 also shows that an unknown kind
    // empties it.
    s.gridDoldur(cagiran(QStringLiteral("Kutu")), g);
    EXPECT_EQ(g.rowCount(), 0) << "callers pass only the three kinds";
}

TEST_F(EtiketTest, LabelExpansionByKindCountAndTekleme)
{
    EtiketService s(dm);
    // A template that exists but has no size lines, which is a different case from a card with no
    // template.
    kalip(QStringLiteral("BOS"));
    insert(QStringLiteral("sss_kr_seribarkod"),
           {{QStringLiteral("cinskod"), QStringLiteral("GOMLEK")}, {QStringLiteral("modelkod"), QStringLiteral("GM100")},
            {QStringLiteral("stokkod"), QStringLiteral("GM100-BEYAZ-36")}, {QStringLiteral("seri"), QStringLiteral("A1")},
            {QStringLiteral("barkod"), QStringLiteral("SR-1")}});

    // One grid row and the labels expected from it. The length of mEkKarakter is the number of
    // labels, and the remaining expected values apply to each of them, so they go unread where the
    // list is empty.
    struct Durum {
        const char* ad;
        const char* tip;
        const char* kalip;   // the card's template
        bool tekleme;
        QVariant miktar;
        QStringList mEkKarakter;   // one per record
        const char* mBeden;
        const char* mAdet;
        int mTotal;
    };
    // Template A1 is 36 / 2 and 38 / 3. Without Tekleme a count of 2 gives two equal labels that
    // list both sizes with a total of 2 + 3 = 5. With Tekleme the same count gives two labels for
    // each size, four in all, and the summary stays empty; the template's own quantities play no
    // part. A serial row keeps the summary even with Tekleme on.
    const Durum durumlar[] = {
        {"stock row with count 2", "Stok", "A1", false, 2, {"", ""}, "36    38    ", "2    3    ", 5},
        {"Tekleme: count per size", "Stok", "A1", true, 2, {"36", "36", "38", "38"}, "", "", 0},
        {"Tekleme without a card template prints summaries", "Stok", "", true, 1, {""}, "", "", 0},
        {"Tekleme with a template without lines prints nothing", "Stok", "BOS", true, 3, {}, "", "", 0},
        {"empty count", "Stok", "A1", false, QVariant(), {}, "", "", 0},
        {"zero count", "Stok", "A1", false, 0, {}, "", "", 0},
        {"negative count", "Stok", "A1", false, -2, {}, "", "", 0},
        {"serial row", "seri", "A1", true, 1, {""}, "36    38    ", "2    3    ", 5},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const etiket::Cagiran c = cagiran(QString::fromLatin1(d.tip), QString::fromLatin1(d.kalip));
        MemTable g, mt;
        // The fields must exist before a row is added by field name.
        etiket::gridAlanlari(g);
        g.appendRow(QVariantMap{{QStringLiteral("ModelKod"), QStringLiteral("GM100")},
                                {QStringLiteral("StokKod"), QStringLiteral("GM100-BEYAZ-36")},
                                {QStringLiteral("NitelikVeri1"), QStringLiteral("BEYAZ")},
                                {QStringLiteral("BarkodNo"), QStringLiteral("8690000100018")},
                                {QStringLiteral("Miktar"), d.miktar},
                                {QStringLiteral("Ok1"), QStringLiteral("R1")},
                                {QStringLiteral("AsortiKod"), QString::fromLatin1(d.kalip)}});
        etiket::Ozet ozet;
        // The QR choice "0" with prefix K makes "KGM100" from the model code; the last option, the
        // typed text, is empty because this choice does not use it.
        ASSERT_TRUE(s.etiketler(c, g, {d.tekleme, QStringLiteral("0"), QStringLiteral("K"), QString()}, mt, ozet));
        EXPECT_EQ(sutunu(mt, "MEkKarakter"), d.mEkKarakter);
        for (int r = 0; r < mt.rowCount(); ++r) {
            EXPECT_EQ(mt.value(r, QStringLiteral("MBeden")).toString(), QString::fromLatin1(d.mBeden));
            EXPECT_EQ(mt.value(r, QStringLiteral("MAdet")).toString(), QString::fromLatin1(d.mAdet));
            EXPECT_EQ(mt.value(r, QStringLiteral("MTotal")).toInt(), d.mTotal);
            EXPECT_EQ(mt.value(r, QStringLiteral("KareKod")).toString(), QStringLiteral("KGM100"));
            // The grid row says R1 and the request says O1: the row wins, so a text edited in the
            // grid is what gets printed. Theme and sample code are read from the request.
            EXPECT_EQ(mt.value(r, QStringLiteral("Ok1")).toString(), QStringLiteral("R1"));
            EXPECT_EQ(mt.value(r, QStringLiteral("Tema")).toString(), QStringLiteral("KLASIK"));
            EXPECT_EQ(mt.value(r, QStringLiteral("NumuneKod")).toString(), QStringLiteral("NM-7"));
            // The row carries no price; 101 is looked up from the card GM100-BEYAZ-36 through the
            // preferences.
            EXPECT_DOUBLE_EQ(mt.value(r, QStringLiteral("FiyatTL")).toDouble(), 101.0);
            // On a serial label the row's own barcode fills both fields. On a stock label the
            // assortment barcode comes from the card and the serial one from the record inserted
            // at the start of the test.
            if (etiket::tipMi(c.tip, "Seri")) {
                EXPECT_EQ(mt.value(r, QStringLiteral("AsortiBarkod")).toString(), QStringLiteral("8690000100018"));
                EXPECT_EQ(mt.value(r, QStringLiteral("SeriBarkod")).toString(), QStringLiteral("8690000100018"));
            } else {
                EXPECT_EQ(mt.value(r, QStringLiteral("AsortiBarkod")).toString(), QStringLiteral("ASR-BEYAZ"));
                EXPECT_EQ(mt.value(r, QStringLiteral("SeriBarkod")).toString(), QStringLiteral("SR-1"));
            }
        }
        // The summary is compared only where a total is expected; a run that builds no size
        // summary says nothing about ozet.
        if (d.mTotal) {
            EXPECT_EQ(ozet.total, d.mTotal) << "the summary of the label built last";
        }
    }
}

TEST_F(EtiketTest, ManyRowsReadTheirTemplatesOnceAndACancelStopsTheRun)
{
    EtiketService s(dm);
    MemTable g, mt;
    s.gridDoldur(cagiran(QStringLiteral("Stok"), QStringLiteral("A1")), g);
    for (int r = 0; r < g.rowCount(); ++r)
        g.setValue(r, QStringLiteral("Miktar"), 3);
    etiket::Ozet ozet;
    QList<int> adimlar;
    // The callback gets the rows done and the total, and its result decides whether to go on.
    // Returning t == 4 means a wrong total would cancel the run and fail the ASSERT.
    ASSERT_TRUE(s.etiketler(cagiran(QStringLiteral("Stok"), QStringLiteral("A1")), g, {}, mt, ozet, [&](int y, int t) {
        adimlar << y;
        return t == 4;
    }));
    EXPECT_EQ(mt.rowCount(), 12);
    // Five calls for four rows: the numbers run from 0 up to the total, so a progress bar ends
    // full.
    EXPECT_EQ(adimlar, (QList<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(ozet.beden, QStringLiteral("36    38    "));

    // The callback says no when y is 2, so rows 0 and 1 are done: 2 * 3 = 6 labels. They stay in
    // the table, but the result is false, which is how a caller tells a cancelled run from a
    // complete one.
    EXPECT_FALSE(s.etiketler(cagiran(QStringLiteral("Stok"), QStringLiteral("A1")), g, {}, mt, ozet,
                             [](int y, int) { return y < 2; }));
    EXPECT_EQ(mt.rowCount(), 6) << "stopped before the third row";
}

TEST_F(EtiketTest, QrTextByTheChoice)
{
    // Choice "0" joins the prefix and the third argument and ignores the stock code. Choice "1"
    // joins the prefix and the stock code, with both kinds of slash turned into "-". The other two
    // choices give the typed text without the prefix.
    const struct {
        const char* secenek;
        const char* stok;
        const char* beklenen;
    } durumlar[] = {
        {"0", "GM/1", "KT55"}, {"1", "A/B\\C", "KA-B-C"}, {"2", "GM", "yazilan"}, {"", "GM", "yazilan"},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(etiket::kareKod(QString::fromLatin1(d.secenek), QStringLiteral("K"), QStringLiteral("T55"),
                                  QString::fromLatin1(d.stok), QStringLiteral("yazilan")),
                  QString::fromLatin1(d.beklenen))
            << d.secenek;
}

TEST_F(EtiketTest, SalePricesByThePreferences)
{
    insert(QStringLiteral("sss_pr_detfiyatliste"),
           {{QStringLiteral("listeno"), 5}, {QStringLiteral("kod"), QStringLiteral("GM100-BEYAZ-36")},
            {QStringLiteral("tl1"), 40.0}, {QStringLiteral("tl2"), 2.5}, {QStringLiteral("usd"), 3.0},
            {QStringLiteral("eur"), 2.0}});
    // satisFiyat picks the source and the three texts say where to look in it. With 0 each text is
    // a column number on the card, so "2" gives satisfiyat2 = 201 and an empty text gives 0. With
    // 1 the lira text is a list number, and all three prices come from that list's line: 40 + 2.5
    // = 42.5, with 3 and 2 although the dollar and euro texts are empty. A number or text that
    // leads nowhere gives 0 and no error.
    const struct {
        int satisFiyat;
        const char *tl, *usd, *eur;
        double beklenenTl, beklenenUsd, beklenenEur;
    } durumlar[] = {
        {0, "2", "1", "", 201, 101, 0},   // card prices by column number
        {0, "7", "x", "5", 0, 0, 0},      // no such column
        {1, "5", "", "", 42.5, 3, 2},     // list 5's line: tl1 + tl2
        {1, "6", "", "", 0, 0, 0},        // no line
        {1, "liste", "", "", 0, 0, 0},
        {2, "5", "", "", 0, 0, 0},
    };
    EtiketService s(dm);
    for (const auto& d : durumlar) {
        SCOPED_TRACE(std::to_string(d.satisFiyat) + d.tl);
        userPrefs().SatisFiyat = d.satisFiyat;
        userPrefs().SatisFiyatListe = QString::fromLatin1(d.tl);
        userPrefs().SatisFiyatListeUSD = QString::fromLatin1(d.usd);
        userPrefs().SatisFiyatListeEUR = QString::fromLatin1(d.eur);
        const auto f = s.StokKodFiyat(QStringLiteral("GM100-BEYAZ-36"));
        EXPECT_DOUBLE_EQ(f.tl, d.beklenenTl);
        EXPECT_DOUBLE_EQ(f.usd, d.beklenenUsd);
        EXPECT_DOUBLE_EQ(f.eur, d.beklenenEur);
    }
}

TEST_F(EtiketTest, WashingSymbolsBarcodesOfColoursAndWashingRecords)
{
    // Seven symbols are stored with spaces between them, and the first three are expected back,
    // joined. An unknown washing code gives an empty text.
    insert(QStringLiteral("urt_kr_kalipyikamatal"),
           {{QStringLiteral("kalipkod"), QStringLiteral("YT1")}, {QStringLiteral("simge"), QStringLiteral("a b c d e f g")}});
    EtiketService s(dm);
    EXPECT_EQ(s.FillYikamatal(QStringLiteral("YT1")), QStringLiteral("abc"));
    EXPECT_EQ(s.FillYikamatal(QStringLiteral("YOK")), QString());
    EXPECT_EQ(etiket::BoslukTemizle(QStringLiteral(" a b  c ")), QStringLiteral("abc"));

    // Of these three calls only the assortment request with 0 finds a barcode, the one both MAVI
    // cards share; the others return empty.
    EXPECT_EQ(s.DigerBarkod(cagiran(QStringLiteral("Asorti")), 0, QStringLiteral("MAVI")), QStringLiteral("ASR-MAVI"));
    EXPECT_EQ(s.DigerBarkod(cagiran(QStringLiteral("Seri")), 0, QStringLiteral("MAVI")), QString());
    EXPECT_EQ(s.DigerBarkod(cagiran(QStringLiteral("Stok")), 1, QStringLiteral("MAVI")), QString());

    MemTable g, mt;
    s.gridDoldur(cagiran(QStringLiteral("Stok")), g);
    g.sort(QStringLiteral("StokKod"));
    // Counts are 2 and 0, and the last two rows stay null, so two labels come out in all: neither
    // a zero nor an empty count prints.
    g.setValue(0, QStringLiteral("Miktar"), 2);
    g.setValue(1, QStringLiteral("Miktar"), 0);
    etiket::Cagiran c = cagiran(QStringLiteral("Stok"));
    ASSERT_TRUE(s.yikamaEtiketleri(c, g, mt));   // not from the card: the stored model's texts
    ASSERT_EQ(mt.rowCount(), 2);
    // Index 1 is the second copy of the first grid row, so checking it shows that the copies are
    // filled as completely as the first.
    EXPECT_EQ(mt.value(1, QStringLiteral("Image")).toString(), QStringLiteral("abc"));
    EXPECT_EQ(mt.value(1, QStringLiteral("HamMadde")).toString(), u8("%100 Pamuk"));
    EXPECT_EQ(mt.value(1, QStringLiteral("HamMaddeEng")).toString(), QStringLiteral("100% Cotton"));
    EXPECT_EQ(mt.value(1, QStringLiteral("ModelUnvan")).toString(), u8("Oxford Gömlek"));
    EXPECT_EQ(mt.value(1, QStringLiteral("Renk")).toString(), QStringLiteral("BEYAZ"));
    EXPECT_EQ(mt.value(1, QStringLiteral("Beden")).toString(), QStringLiteral("36"));
    EXPECT_EQ(mt.value(1, QStringLiteral("Karisim")).toString(), QString());

    // The flag, not the presence of a text, decides the source. With it set, the English text is
    // empty because the card left it empty; it does not fall back to the stored "100% Cotton".
    c.hamMaddeVar = true;   // the card's own (unsaved) texts win
    c.hamMadde = QStringLiteral("Keten");
    ASSERT_TRUE(s.yikamaEtiketleri(c, g, mt));
    EXPECT_EQ(mt.value(0, QStringLiteral("HamMadde")).toString(), QStringLiteral("Keten"));
    EXPECT_EQ(mt.value(0, QStringLiteral("HamMaddeEng")).toString(), QString());
}

TEST_F(EtiketTest, TemplateFoldersListOnlyTheirFilesAndJoinWithOrWithoutSeparator)
{
    QDir d(klasor.path());
    // mkpath creates barkod and alt together. B is written before A so that the sorted result
    // cannot come from the order of creation, and C lies one level lower, where it must not be
    // found.
    ASSERT_TRUE(d.mkpath(QStringLiteral("barkod/alt")));
    dosya(d.filePath(QStringLiteral("barkod/B.trp")));
    dosya(d.filePath(QStringLiteral("barkod/A.trp")));
    dosya(d.filePath(QStringLiteral("barkod/alt/C.trp")));
    const QString yol = d.filePath(QStringLiteral("barkod"));
    EXPECT_EQ(etiket::ListFileDir(yol), (QStringList{"A.trp", "B.trp"}));
    EXPECT_EQ(etiket::ListFileDir(yol + QLatin1Char('/')), (QStringList{"A.trp", "B.trp"}));
    EXPECT_EQ(etiket::ListFileDir(d.filePath(QStringLiteral("yok"))), QStringList());
    EXPECT_EQ(etiket::ListFileDir(QString()), QStringList()) << "no folder set: an empty menu, not the working folder";

    // The folder setting may or may not end in a slash, and both forms must give the same path
    // with a single separator.
    EXPECT_EQ(etiket::sablonYolu(yol, QStringLiteral("A.trp")), yol + QStringLiteral("/A.trp"));
    EXPECT_EQ(etiket::sablonYolu(yol + QLatin1Char('/'), QStringLiteral("A.trp")), yol + QStringLiteral("/A.trp"));
    // Only a plain file name is taken: a parent step, a subfolder, an empty name and a path with a
    // drive each throw instead of being joined to the folder.
    for (const char* kotu : {"../A.trp", "alt/C.trp", "..", "", "C:\\x.trp"})
        EXPECT_THROW(etiket::sablonYolu(yol, QString::fromLatin1(kotu)), Error) << kotu;
}

} // namespace talvo::testing
