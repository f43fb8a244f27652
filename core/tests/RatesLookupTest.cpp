// Exchange-rate lookups: stored rates, the missing-rate question, the rate list and the
// conversion of printed lines.
#include "core/tests/DmFixture.h"
#include "platform/Dialogs.h"

#include <gtest/gtest.h>

using namespace talvo;

// Readable failures: texts as text.
static void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
using talvo::testing::DmTest;

namespace {

// Decodes as UTF-8 because the expected messages contain letters such as "ı", which fromLatin1
// would split into wrong characters.
QString u8(const char* s) { return QString::fromUtf8(s); }

// Installs the rates screen for one test; the screen is `screen`.
class RatesScreen {
public:
    explicit RatesScreen(std::function<void()> screen) { TDm::onKurlarEkrani = std::move(screen); }
    // Clears the static hook rather than restoring a previous one, so two of these must not
    // overlap. The tests create one per loop pass, and it is gone before the next pass installs
    // its own.
    ~RatesScreen() { TDm::onKurlarEkrani = nullptr; }
};

class RatesLookupTest : public DmTest {
protected:
    // The :s placeholder appears twice in the statement, so the one bound value fills both aliskur
    // and satiskur.
    void rate(const QDate& d, const QString& pb, double satis)
    {
        dm.DbWrite.exec(QStringLiteral("INSERT INTO kurlar (tarih, parabirimi, aliskur, satiskur) VALUES (:t, :pb, :s, :s)"),
                        {{QStringLiteral("t"), d}, {QStringLiteral("pb"), pb}, {QStringLiteral("s"), satis}});
    }
    void grantRatesScreen()
    {
        dm.DbWrite.exec(QStringLiteral("INSERT INTO yetkiler (kullaniciadi, formno, yetki) VALUES ('ayse', 173100, '1')"));
    }

    // The expected messages and GetKurList keys spell this day as 05.03.2024, so changing it means
    // changing those texts too.
    const QDate day{2024, 3, 5};
};

// The three lookups that need a day's rate.
struct Lookup {
    const char* name;
    // Hides the differing signatures: KurBul takes the date first, TarihKur the currency first,
    // and GetKurList a single "05.03.2024@USD" key. All entries ask for USD, so tests looping over
    // them must store or withhold a USD rate.
    std::function<double(TDm&, const QDate&)> call;
};
const Lookup kLookups[] = {
    {"KurBul", [](TDm& dm, const QDate& d) { return dm.KurBul(d, QStringLiteral("USD")); }},
    {"TarihKur", [](TDm& dm, const QDate& d) { return dm.TarihKur(QStringLiteral("USD"), d); }},
    {"GetKurList", [](TDm& dm, const QDate& d) { return dm.GetKurList(d.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral("@USD")); }},
};

} // namespace

TEST_F(RatesLookupTest, StoredRateIsTheSellingRateAndTheBaseCurrencyIsOne)
{
    rate(day, QStringLiteral("USD"), 32.25);
    for (const Lookup& l : kLookups)
        EXPECT_DOUBLE_EQ(l.call(dm, day), 32.25) << l.name;
    TDm closed;   // no connection: the base currency needs no query
    for (const char* pb : {"TL", "YTL"}) {
        EXPECT_EQ(closed.KurBul(day, QString::fromLatin1(pb)), 1.0) << pb;
        EXPECT_EQ(closed.TarihKur(QString::fromLatin1(pb), day), 1.0) << pb;
    }
}

TEST_F(RatesLookupTest, MissingRateAsksAndTakesTheRateDefinedOnTheRatesScreen)
{
    grantRatesScreen();
    const QString question = u8("05.03.2024 Tarihli USD Kuru Tanımlı Değil. Tanımlamak İstermisiniz?");
    for (const Lookup& l : kLookups) {
        // Each lookup has to start with no USD rate. The 31.5 row stored in the previous pass is
        // deleted and the in-memory list is reset as well, since a rate read once can be served
        // from there without a question.
        dm.DbWrite.exec(QStringLiteral("DELETE FROM kurlar"));
        dm.KurListTemizle();
        // Declared before the screen object, whose callback captures it by reference, so the
        // counter outlives the callback.
        int opened = 0;
        RatesScreen screen([&] {
            // the first visit closes without the rate: the question comes again
            if (++opened == 2)
                rate(day, QStringLiteral("USD"), 31.5);
        });
        DialogScript script;
        // One Yes is queued per expected question: the first visit to the screen stores nothing,
        // the second stores 31.5 and ends the asking.
        script.answer(DlgButton::Yes);
        script.answer(DlgButton::Yes);
        EXPECT_DOUBLE_EQ(l.call(dm, day), 31.5) << l.name;
        EXPECT_EQ(script.shown(), (QStringList{question, question})) << l.name;
        EXPECT_EQ(opened, 2) << l.name;
    }
}

TEST_F(RatesLookupTest, MissingRateIsNeverOneOrZero)
{
    struct Case {
        const char* why;
        bool right;
        // Queues the replies for one run. The case without the right queues none, as it expects a
        // message and not a question.
        std::function<void(DialogScript&)> answers;
        QString shown;
    };
    const QString refusal = u8("05.03.2024 Tarihli USD Kuru Tanımlı Değil. Lütfen Kurlar girildikten sonra tekrar deneyiniz.");
    const QString question = u8("05.03.2024 Tarihli USD Kuru Tanımlı Değil. Tanımlamak İstermisiniz?");
    const Case cases[] = {
        {"user without the right is told and stopped", false, [](DialogScript&) {}, refusal},
        {"user answers No", true, [](DialogScript& s) { s.answer(DlgButton::No); }, question},
    };
    for (const Case& c : cases) {
        // Rights are reset per case, so a grant made for one case cannot leak into another.
        dm.DbWrite.exec(QStringLiteral("DELETE FROM yetkiler"));
        if (c.right)
            grantRatesScreen();
        for (const Lookup& l : kLookups) {
            // Neither a refusal nor a No may lead to the rates screen, so merely opening it fails
            // the test.
            RatesScreen screen([] { ADD_FAILURE() << "the rates screen must not open"; });
            DialogScript script;
            c.answers(script);
            EXPECT_THROW(l.call(dm, day), Abort) << c.why << " / " << l.name;
            EXPECT_EQ(script.shown(), QStringList{c.shown}) << c.why << " / " << l.name;
        }
    }

    // inside a write transaction nothing is asked: the save reports the refusal after its rollback
    dm.DbWrite.exec(QStringLiteral("DELETE FROM yetkiler"));
    // The right is granted so that the open transaction, not a missing right, accounts for the
    // absent question. Inserting it before startTransaction also keeps it out of the rollback.
    grantRatesScreen();
    DialogScript quiet;
    dm.DbWrite.startTransaction();
    for (const Lookup& l : kLookups) {
        // Three outcomes are told apart: a returned rate and an Abort both fail, and only an Error
        // carrying the refusal text passes. Abort would stop the save without giving the caller a
        // message to show.
        try {
            l.call(dm, day);
            ADD_FAILURE() << l.name << " gave a rate";
        } catch (const Abort&) {
            ADD_FAILURE() << l.name << " stopped silently";
        } catch (const Error& e) {
            EXPECT_EQ(e.message(), refusal) << l.name;
        }
    }
    dm.DbWrite.rollback();
    EXPECT_TRUE(quiet.shown().isEmpty());
}

TEST_F(RatesLookupTest, RateListKeys)
{
    // The two lists are parallel: the value at an index belongs to the key at the same index, held
    // as text with a decimal comma. The lower-case usd checks case-insensitive matching, and the 7
    // for YTL would surface if the list were consulted for the base currency.
    dm.SLKurList_TarihPB = QStringList{QStringLiteral("05.03.2024@usd"), QStringLiteral("05.03.2024@YTL")};
    dm.SLKurList_Deger = QStringList{QStringLiteral("30,5"), QStringLiteral("7")};
    // Stored only in the table, so finding it proves the fallback from the list to the database.
    rate(QDate(2024, 3, 6), QStringLiteral("EUR"), 33.75);
    struct Case {
        const char* key;
        double expected;
    };
    const Case cases[] = {
        {"05.03.2024@USD", 30.5},     // list entry, letter case aside
        {"05.03.2024@YTL", 1},        // a key with TL is 1 whatever the list holds
        {"05.03.2024@TL", 1},
        {"  .  .    @USD", 0},        // no date: nothing to ask about
        {"05.03.2024@US", 1},         // not a day-and-currency key
        {"05.03.2024@USDX", 1},
        {"06.03.2024@EUR", 33.75},    // from the table
    };
    DialogScript script;   // no answer queued: any question fails the test
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(dm.GetKurList(QString::fromLatin1(c.key)), c.expected) << c.key;
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_TRUE(dm.SLKurList_TarihPB.contains(QStringLiteral("06.03.2024@EUR"))) << "a rate read once joins the list";
    // The EUR key is the last case and the only one read from the table, so its value is the
    // newest entry, written back with a comma.
    EXPECT_EQ(dm.SLKurList_Deger.last(), QStringLiteral("33,75"));
}

TEST_F(RatesLookupTest, CurrencyPositions)
{
    // USD is listed twice on purpose: the expected position 3, not 1, shows that the last match
    // wins.
    dm.SLParaBirimleri = QStringList{QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"),
                                     QStringLiteral("USD")};
    // Positions count from 0 and matching is case-sensitive. An unknown currency also gives 0, so
    // CHF and eur cannot be told from TL by the result.
    const std::pair<const char*, int> cases[] = {{"TL", 0}, {"EUR", 2}, {"USD", 3}, {"CHF", 0}, {"eur", 0}};
    for (const auto& [pb, pos] : cases)
        EXPECT_EQ(dm.GetParaBirimiSiraNoList(QString::fromLatin1(pb)), pos) << pb;
}

TEST_F(RatesLookupTest, PrintedLineInAnotherCurrency)
{
    // company list TL, USD, EUR, GBP; fixed rates USD 30, EUR 33, GBP 0 (not defined)
    dm.glbSLSabitKur = QStringList{QStringLiteral("1"), QStringLiteral("30"), QStringLiteral("33"), QStringLiteral("0")};
    rate(day, QStringLiteral("USD"), 31);
    rate(day, QStringLiteral("EUR"), 34);
    // Transaction rates use the same currency order as the fixed ones. USD is 29 here, 30 fixed
    // and 31 in the table, so each result reveals which source was used.
    const QStringList islem{QStringLiteral("1"), QStringLiteral("29"), QStringLiteral("32"), QStringLiteral("0")};
    struct Case {
        const char* why;
        int ozelIcmal, kartKur, raporKur;
        const char* from;
        double bf, miktar;
        const char* to;
        double tutar, birim, kur;
    };
    // Worked example for EUR to USD: 10 × 1 at 34 / 31 gives 340 / 31. With zero quantity the unit
    // price must still be converted, 2 × 30 = 60, rather than derived from a total of 0.
    const Case cases[] = {
        {"same currency", 0, 3, 3, "USD", 2.345, 3, "USD", 7.035, 7.035 / 3, 1},
        {"fixed rate, USD to TL", 1, 3, 0, "USD", 2.5, 4, "TL", 300, 75, 30},
        {"transaction rate, TL to USD", 0, 3, 0, "TL", 29, 2, "USD", 2, 1, 1 / 29.0},
        {"movement-date rate, EUR to USD", 0, 3, 1, "EUR", 10, 1, "USD", 340 / 31.0, 340 / 31.0, 34 / 31.0},
        {"zero quantity divides nothing", 1, 3, 0, "USD", 2, 0, "TL", 0, 60, 30},
    };
    for (const Case& c : cases) {
        dm.FLGOZELICMAL = c.ozelIcmal;
        dm.MetaKartKurTipi = c.kartKur;
        dm.MetaHareketRaporKurTipi = c.raporKur;
        // No case expects -1, so an output left unwritten fails the comparison.
        double kur = -1, bf = -1, tutar = -1;
        // c.bf is the unit price going in, while the local bf receives the converted one. The
        // outputs come back in the order rate, unit price, total, the reverse of the fields in
        // Case.
        dm.FillDokumDeger(QString::fromLatin1(c.from), c.bf, c.miktar, QStringLiteral("05.03.2024"),
                          QString::fromLatin1(c.to), islem, kur, bf, tutar);
        EXPECT_NEAR(tutar, c.tutar, 1e-9) << c.why;
        EXPECT_NEAR(bf, c.birim, 1e-9) << c.why;
        EXPECT_NEAR(kur, c.kur, 1e-9) << c.why;
    }

    // a rate that is not defined stops the print instead of dividing by it
    dm.FLGOZELICMAL = 1;
    // MetaHareketRaporKurTipi keeps the 0 set by the last loop case, which together with the flag
    // above selects the fixed rates, where GBP is 0.
    dm.MetaKartKurTipi = 3;
    double kur = 0, bf = 0, tutar = 0;
    try {
        dm.FillDokumDeger(QStringLiteral("TL"), 100, 1, QStringLiteral("05.03.2024"), QStringLiteral("GBP"), islem, kur,
                          bf, tutar);
        ADD_FAILURE() << "converted with a rate of 0: " << tutar;
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), u8("GBP Kuru Tanımlı Değil."));
    }
}
