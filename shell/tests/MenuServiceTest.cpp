/*
 * Checks the shell's menu rules in two layers. The first tests pass fixed dates, rates, strings,
 * an INI file and child processes straight to the functions under test, with "today" as an
 * argument so that the clock plays no part. The database tests share a fixture that opens a
 * company database through a TDm. They write their rows in transactions, then call the function
 * and compare what it returns or leaves in the data module.
 */
#include "core/Dm.h"
#include "platform/IniFile.h"
#include "platform/testing/TestDb.h"
#include "shell/MenuService.h"
#include "shell/MenuServicePrefs.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvo;
using talvo::testing::TempCompanyDb;

namespace {

// Turns dd.MM.yyyy text into a date. Empty text gives an invalid QDate, which the monthly control
// cases use to mean "no last run".
QDate d(const char* text)
{
    return QDate::fromString(QLatin1String(text), QStringLiteral("dd.MM.yyyy"));
}

} // namespace

TEST(MenuService, MonthlyControlOffersTheRightMonth)
{
    struct Case {
        const char *last, *today, *first, *lastDay;   // first empty: no question
    };
    // The leap year row starts from the 31st, a day February lacks, so the end of the range has to
    // come from the month's own length and not from today's day number.
    const Case cases[] = {
        {"10.03.2025", "15.05.2025", "01.04.2025", "30.04.2025"},   // same year: the month before today's
        {"20.11.2024", "10.02.2025", "01.12.2024", "31.12.2024"},   // earlier year: December of that year
        {"15.11.2022", "10.02.2025", "01.12.2022", "31.12.2022"},
        {"10.02.2024", "31.03.2024", "01.02.2024", "29.02.2024"},   // leap year
        {"01.05.2025", "31.05.2025", "", ""},                       // already this month
        {"01.06.2025", "31.05.2025", "", ""},                       // clock set back
        {"", "31.05.2025", "", ""},                                 // no last run
    };
    for (const Case& c : cases) {
        const auto due = monthlyControlDue(d(c.last), d(c.today));
        // Tests the first character, so "" marks a case that expects no range. The loop must go on
        // here because an empty optional has no first or last to compare.
        if (!*c.first) {
            EXPECT_FALSE(due.has_value()) << c.last << " " << c.today;
            continue;
        }
        // Fatal on purpose: the next lines dereference the optional, which is undefined when it is
        // empty.
        ASSERT_TRUE(due.has_value()) << c.last << " " << c.today;
        EXPECT_EQ(due->first, d(c.first)) << c.last << " " << c.today;
        EXPECT_EQ(due->last, d(c.lastDay)) << c.last << " " << c.today;
    }
    // Going back from January also has to step the year: 15.01.2025 gives December 2024.
    EXPECT_EQ(previousMonth(d("15.01.2025")), (MonthRange{d("01.12.2024"), d("31.12.2024")}));
    EXPECT_EQ(previousMonth(d("10.03.2024")), (MonthRange{d("01.02.2024"), d("29.02.2024")}));
}

TEST(MenuService, RateLabelsUseTheSessionFormatAndNeverDivideByZero)
{
    // The arguments are a buying and a selling rate each for USD, EUR and GBP. The nine texts come
    // in the same order, three per currency: A, S, then parity P, so the parities sit at indexes
    // 2, 5 and 8.
    const auto t = rateLabelTexts(32.5, 1234.5, 0, 0, 0, 0);
    EXPECT_EQ(t[0], QStringLiteral(" A : 32,5000"));
    // 1234.5 shows the whole format at once: a dot between thousands, a decimal comma and four
    // decimals.
    EXPECT_EQ(t[1], QStringLiteral(" S : 1.234,5000"));
    EXPECT_EQ(t[2], QStringLiteral(" P : -")) << "no EUR selling rate: no parity";
    EXPECT_EQ(t[5], QStringLiteral(" P : -")) << "USD alone: EUR has no rate, so no EUR parity";
    EXPECT_EQ(t[8], QStringLiteral(" P : -")) << "nor a GBP one";

    // Only the selling rates 30, 33 and 39 enter the parities: 30/33 = 0.9091, 33/30 = 1.1 and
    // 39/30 = 1.3.
    const auto p = rateLabelTexts(29, 30, 32, 33, 38, 39);
    EXPECT_EQ(p[2], QStringLiteral(" P : 0,9091")) << "USD parity = USD selling / EUR selling";
    EXPECT_EQ(p[5], QStringLiteral(" P : 1,1000")) << "EUR parity = EUR selling / USD selling";
    EXPECT_EQ(p[8], QStringLiteral(" P : 1,3000")) << "GBP parity = GBP selling / USD selling";
    EXPECT_EQ(p[3], QStringLiteral(" A : 32,0000"));

    // With no USD rate, EUR and GBP would divide by zero. The USD parity would be 0/33, a valid
    // division, yet it must show a dash as well.
    const auto noUsd = rateLabelTexts(0, 0, 32, 33, 38, 39);
    EXPECT_EQ(noUsd[5], QStringLiteral(" P : -"));
    EXPECT_EQ(noUsd[8], QStringLiteral(" P : -"));
    EXPECT_EQ(noUsd[2], QStringLiteral(" P : -")) << "every parity, whichever rate is missing";

    const auto none = rateLabelTexts(0, 0, 0, 0, 0, 0);
    EXPECT_EQ(none[2], QStringLiteral(" P : -"));
    EXPECT_EQ(none[5], QStringLiteral(" P : -"));
    EXPECT_EQ(none[8], QStringLiteral(" P : -"));
}

TEST(MenuService, RateTimerRunsOnlyForForexWithWholeHours)
{
    struct Case {
        const char *sirket, *saat;
        int ms;
    };
    // The interval is hours times 3,600,000 ms, so 2 gives 7,200,000. The provider name matches in
    // any case and blanks around the number are ignored. Hours run from 1 to 168; 169, a fraction,
    // text or a number too big for an int gives 0, meaning no timer.
    const Case cases[] = {
        {"FOREX", "2", 7200000}, {"forex", " 3 ", 10800000}, {"FOREX", "168", 604800000},
        {"TCMB", "2", 0},        {"", "2", 0},               {"FOREX", "", 0},
        {"FOREX", "abc", 0},     {"FOREX", "2,5", 0},        {"FOREX", "0", 0},
        {"FOREX", "-1", 0},      {"FOREX", "169", 0},        {"FOREX", "99999999999", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rateTimerInterval(QLatin1String(c.sirket), QLatin1String(c.saat)), c.ms)
            << c.sirket << " '" << c.saat << "'";
}

TEST(MenuService, YaslaFitsTextsIntoPrintedColumns)
{
    struct Case {
        const char* in;
        int width;
        char dir;
        const char* out;
    };
    // 'R' puts the padding in front and 'L' puts it behind. A text longer than the width keeps its
    // leftmost characters, and a leading comma gains a zero: ",5" at width 4 becomes "0,5" plus
    // one blank.
    const Case cases[] = {
        {"1,5", 6, 'R', "   1,5"}, {",5", 4, 'L', "0,5 "}, {"ABCDEFG", 3, 'L', "ABC"},
        {"", 3, 'R', "   "},       {"AB", 0, 'R', ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(yasla(QLatin1String(c.in), c.width, QChar::fromLatin1(c.dir)), QLatin1String(c.out)) << c.in;
}

TEST(MenuService, PreferencesReadEveryKeyAndSkipOnlyABadNumber)
{
    QTemporaryDir dir;
    IniFile ini(dir.filePath(QStringLiteral("Formsayse.ini")));
    ini.writeString(QStringLiteral("KisiselTercihler"), QStringLiteral("ResimYolu"), QStringLiteral("C:\\Resim"));
    ini.writeString(QStringLiteral("KisiselTercihler"), QStringLiteral("PerakendeFiyat"), QStringLiteral("1,5"));
    ini.writeString(QStringLiteral("KisiselTercihler"), QStringLiteral("SatisFiyat"), QStringLiteral(" 1 "));
    ini.writeString(QStringLiteral("KisiselTercihler"), QStringLiteral("SatinAlmaFiyat"), QString());
    ini.writeString(QStringLiteral("KisiselTercihler"), QStringLiteral("VARSAYILANPB"), QStringLiteral("2"));
    ini.writeString(QStringLiteral("KisiselTercihler"), QStringLiteral("FATURACINSI"), QStringLiteral("3"));
    ini.writeString(QStringLiteral("SistemTalvo"), QStringLiteral("FaturaYazici"), QStringLiteral("Ofis"));

    TDm dm;
    // The fields start with values that differ from both the file and the empty default, so the
    // checks can tell a field that was kept from one that was reset.
    dm.cbTema = QStringLiteral("eski");
    UserPrefs prefs;
    prefs.PerakendeFiyat = 7;
    prefs.SatinAlmaFiyat = 9;
    prefs.glbEvrakYolu = QStringLiteral("eski");
    readUserPrefs(ini, prefs, dm);
    EXPECT_EQ(prefs.glbResimYolu, QStringLiteral("C:\\Resim"));
    EXPECT_EQ(prefs.FaturaYazici, QStringLiteral("Ofis"));
    EXPECT_TRUE(prefs.glbEvrakYolu.isEmpty()) << "a missing text is empty";
    EXPECT_TRUE(dm.cbTema.isEmpty()) << "no [AnaMenu] section: no skin";
    EXPECT_EQ(prefs.PerakendeFiyat, 7) << "not a whole number: the field keeps its value";
    EXPECT_EQ(prefs.SatisFiyat, 1) << "keys after a bad one are still read";
    EXPECT_EQ(prefs.SatinAlmaFiyat, 0) << "empty is 0";
    EXPECT_EQ(prefs.varsayilanpb, 2);
    EXPECT_EQ(dm.FaturaCinsi, 3) << "the data module's own field";

    // the dialog writes back through the same table
    for (const UserPrefKey& k : userPrefKeys())
        if (QLatin1String(k.key) == QLatin1String("SatisFiyat")) {
            // The file still holds " 1 " for this key, so a 0 read back can only come from the
            // field that writeUserPref stored.
            prefs.SatisFiyat = 0;
            writeUserPref(ini, k, prefs, dm);
        }
    EXPECT_EQ(IniFile(ini.fileName()).readString(QStringLiteral("KisiselTercihler"), QStringLiteral("SatisFiyat")),
              QStringLiteral("0"));
}

TEST(MenuService, StoppingCompanionsLeavesOtherProcessesOfTheSameName)
{
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("talgad"));
    QFile f(program);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // exec replaces the shell with sleep, so a kill reaches the sleeping process itself and leaves
    // no child behind. The 30 seconds limit how long a leftover could live.
    f.write("#!/bin/sh\nexec sleep 30\n");
    f.close();
    // A newly created file has no execute permission, and without it neither start below would
    // work.
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);

    QProcess outside;   // started by the user, not by the menu
    outside.start(program, {});
    ASSERT_TRUE(outside.waitForStarted());

    // Both processes run the very same file, so stopping by program name would also end the
    // outside one. Only those started through this object may go.
    CompanionPrograms companions;
    EXPECT_FALSE(companions.start(dir.filePath(QStringLiteral("yok"))));
    ASSERT_TRUE(companions.start(program));
    // One entry, not two: the failed start just above must leave nothing in the list.
    ASSERT_EQ(companions.running().size(), 1);
    companions.stopAll();
    EXPECT_TRUE(companions.running().isEmpty());
    EXPECT_EQ(outside.state(), QProcess::Running);
    outside.kill();
    // Waits for the killed process to end before the QProcess object is destroyed.
    outside.waitForFinished();
}

namespace {

class MenuServiceDbTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dm.DbYolu = company.path();
        dm.Acilis();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a closed
        // database.
        ASSERT_TRUE(dm.Acik());
    }
    // Runs one statement in a transaction of its own, so the rows are committed before the
    // function under test looks for them.
    void write(const QString& sql, const QVariantMap& binds = {})
    {
        dm.writeTransaction([&] { dm.DbWrite.exec(sql, binds); });
    }
    int controls()
    {
        return dm.DbBaglanti.scalar(QStringLiteral("select count(*) from kontroller where nitelik='AYLIKKONTROL'")).toInt();
    }

    // Declared before dm so that it is destroyed after it: the data module goes away while the
    // company database object still exists.
    TempCompanyDb company;
    TDm dm;
};

} // namespace

TEST_F(MenuServiceDbTest, FirstMonthlyControlIsSeededOnceFromTheEarliestVoucher)
{
    EXPECT_FALSE(lastMonthlyControl(dm).isValid()) << "no voucher: nothing to control";
    EXPECT_EQ(controls(), 0);

    // The later voucher goes in first and has the lower number, so neither insertion order nor
    // hareketno can pass for the earliest date.
    for (const auto& [no, tarih] : {std::pair{1, "14.02.2025"}, std::pair{2, "03.01.2025"}})
        write(QStringLiteral("insert into om_hr_basfis (hareketno, tarih) values (:n, :t)"),
              {{QStringLiteral("n"), no}, {QStringLiteral("t"), d(tarih)}});
    EXPECT_EQ(lastMonthlyControl(dm), d("03.01.2025"));
    EXPECT_EQ(lastMonthlyControl(dm), d("03.01.2025"));
    EXPECT_EQ(controls(), 1) << "later uses store nothing";

    // Now two control rows exist, the seeded 03.01.2025 and this one, and the newer date must win.
    write(QStringLiteral("insert into kontroller (nitelik, tarih) values ('AYLIKKONTROL', :t)"),
          {{QStringLiteral("t"), d("28.02.2025")}});
    EXPECT_EQ(lastMonthlyControl(dm), d("28.02.2025")) << "the latest run counts";
}

TEST_F(MenuServiceDbTest, ReloadingRatesKeepsCurrenciesWithoutARow)
{
    const QDate today = d("15.05.2025");
    write(QStringLiteral("insert into kurlar (tarih, parabirimi, aliskur, satiskur) values (:t, 'USD', 32.5, 33)"),
          {{QStringLiteral("t"), today}});
    // Yesterday's EUR row is a decoy: 1 and 2 must not replace the 35 and 36 set below, because
    // only rows dated today count.
    write(QStringLiteral("insert into kurlar (tarih, parabirimi, aliskur, satiskur) values (:t, 'EUR', 1, 2)"),
          {{QStringLiteral("t"), today.addDays(-1)}});
    dm.KurAlisEur = 35;
    dm.KurSatisEur = 36;
    reloadTodaysRates(dm, today);
    EXPECT_DOUBLE_EQ(dm.KurAlisUsd, 32.5);
    EXPECT_DOUBLE_EQ(dm.KurSatisUsd, 33);
    EXPECT_DOUBLE_EQ(dm.KurAlisEur, 35);
    EXPECT_DOUBLE_EQ(dm.KurSatisEur, 36);
}

TEST_F(MenuServiceDbTest, OpenTasksAreAssignedAndNotDone)
{
    const auto task = [&](const char* user, int yetki, int tamam) {
        write(QStringLiteral("insert into gorevtanimlama (tip, kullanici, yetki, tamamlandi) values "
                             "('ÜretimEmri', :k, :y, :t)"),
              {{QStringLiteral("k"), QLatin1String(user)}, {QStringLiteral("y"), yetki}, {QStringLiteral("t"), tamam}});
    };
    // Three near misses: a task not assigned to her, one already done, and one open for another
    // user. None may count until the row with yetki 1 and tamamlandi 0 is added for her.
    task("ayse", 0, 0);
    task("ayse", 1, 1);
    task("mehmet", 1, 0);
    EXPECT_FALSE(hasOpenTask(dm, QStringLiteral("ayse")));
    task("ayse", 1, 0);
    EXPECT_TRUE(hasOpenTask(dm, QStringLiteral("ayse")));
}
