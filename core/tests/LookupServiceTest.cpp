// The data module's side of the lookups: result fields, the search column remembered per
// lookup name, the filter texts report screens paste into SQL.
#include "core/Dm.h"
#include "core/SqlText.h"
#include "platform/Errors.h"
#include "platform/GridView.h"
#include "platform/IniFile.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

using namespace talvo;

// GoogleTest finds this overload through argument-dependent lookup, so it has to sit in the global
// namespace beside QString. Inside the anonymous namespace below it would not be considered, and a
// failed comparison would not print as readable text.
static void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

// A lookup dialog that answers from a script and records what it was asked.
class FakeDialog : public TDm::ArabulPencere {
public:
    FakeDialog()
    {
        grid = new GridView(&form, QStringLiteral("dbg"));
        for (int i = 1; i <= 3; ++i)
            grid->addColumn(QStringLiteral("dbgTVDBColumn%1").arg(i), QStringLiteral("F%1").arg(i));
    }
    GridView* aramaIzgarasi() override { return grid; }
    QWidget* pencere() override { return &form; }
    void AramaHazirla(int sutun, const QString& filtre, bool etkin) override
    {
        // Valid indexes are 0 to 2 here; 3 is already refused. The check runs before anything is
        // recorded, so after a throw the asked values still describe the previous call.
        if (sutun >= grid->columnCount())
            throw Error(QStringLiteral("no such column"));
        askedColumn = sutun;
        askedFilter = filtre;
        askedActive = etkin;
    }
    TDm::ArabulSonuc Goster(const QString& sql, const QStringList& alanlar, const QString&, const QString& tip) override
    {
        askedSql = sql;
        askedFields = alanlar;
        askedTip = tip;
        return answer;
    }

    QWidget form;
    GridView* grid;
    // Holds, in order, whether the user accepted, the column the grid was left sorted by, and the
    // chosen values. It stays in force until a test replaces it.
    TDm::ArabulSonuc answer;
    int askedColumn = -1;
    QString askedFilter, askedSql, askedTip;
    bool askedActive = false;
    QStringList askedFields;
};

class LookupServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dm.glbKullaniciAdi = QStringLiteral("ayse");
        // A file left behind by an aborted run would bring back a remembered column, and the test
        // that expects gitemindex 0 at first would fail.
        QFile::remove(dm.GridIniYolu());
        // Only kind 2 gets the touch dialog; other kinds get the ordinary one. The hook is static
        // and captures this fixture, so TearDown has to clear it before the dialogs are destroyed.
        TDm::onArabulPenceresi = [this](int tur) -> TDm::ArabulPencere* { return tur == 2 ? &touch : &dialog; };
    }
    void TearDown() override
    {
        TDm::onArabulPenceresi = nullptr;
        QFile::remove(dm.GridIniYolu());
    }
    QStringList returns() const
    {
        return {dm.gvListeleReturn1, dm.gvListeleReturn2, dm.gvListeleReturn3, dm.gvListeleReturn4,
                dm.gvListeleReturn5, dm.gvListeleReturn6, dm.gvListeleReturn7, dm.gvListeleReturn8};
    }

    TDm dm;
    FakeDialog dialog, touch;
};

} // namespace

TEST_F(LookupServiceTest, ResultFieldsSplitIntoAtMostEightAndFillTheReturnsInOrder)
{
    struct Case {
        const char* fields;
        QStringList asked;
    };
    const QString e;
    // The first seven names are split off and the eighth slot keeps the rest unsplit, so ten names
    // end in "H;I;J". Missing names are padded with empty strings.
    const Case cases[] = {
        {"KartNo;Unvan", {"KartNo", "Unvan", e, e, e, e, e, e}},
        {"KartNo", {"KartNo", e, e, e, e, e, e, e}},
        {"", {e, e, e, e, e, e, e, e}},
        {"A;B;C;D;E;F;G;H;I;J", {"A", "B", "C", "D", "E", "F", "G", "H;I;J"}},
    };
    for (const Case& c : cases) {
        dialog.answer = {true, 0, {QStringLiteral("v1"), QStringLiteral("v2")}};
        // The answer carries two values, so the call has to clear this stale third one; otherwise
        // a caller would read it as part of the new result.
        dm.gvListeleReturn3 = QStringLiteral("old");
        dm.ArabulDev(QStringLiteral("select 1 from rdb$database"), QString::fromUtf8(c.fields), QString(), QString());
        EXPECT_EQ(dialog.askedFields, c.asked) << c.fields;
        EXPECT_EQ(returns(), (QStringList{"v1", "v2", e, e, e, e, e, e})) << c.fields;
        EXPECT_TRUE(dm.AraOk);
    }

    // The answer says not accepted, yet its six values still have to arrive in the returns; AraOk
    // alone tells the caller that the user did not accept.
    touch.answer = {false, 0, {"a", "b", "c", "d", "e", "f"}};
    dm.gvListeleReturn7 = QStringLiteral("untouched");
    dm.ArabulDev2(QStringLiteral("select 1 from rdb$database"), QStringLiteral("A;B;C;D;E;F;G"), QString(), QString(),
                  QStringLiteral("BtnListe1"));
    EXPECT_EQ(touch.askedFields, (QStringList{"A", "B", "C", "D", "E", "F;G"}));
    EXPECT_EQ(touch.askedTip, QStringLiteral("BtnListe1"));
    EXPECT_FALSE(dm.AraOk);
    EXPECT_EQ(dm.gvListeleReturn6, QStringLiteral("f"));
    EXPECT_EQ(dm.gvListeleReturn7, QStringLiteral("untouched")) << "the touch lookup fills six";
}

TEST_F(LookupServiceTest, SearchColumnIsRememberedPerLookupName)
{
    dm.Oku_gitemindex(QStringLiteral("FSatis.EdtCari"));
    EXPECT_EQ(dm.gitemindex, 0);
    EXPECT_FALSE(dialog.Hazirlandi) << "nothing saved yet: the caller's widths apply";
    dialog.answer = {false, 1, {}};   // the user sorted by the second column and left
    // ArabulDev takes the sorted column from the answer into gitemindex even though nothing was
    // accepted, and Yaz_gitemindex then stores it under the lookup's name.
    dm.ArabulDev(QStringLiteral("q"), QStringLiteral("KartNo"), QString(), QString());
    dm.Yaz_gitemindex(QStringLiteral("FSatis.EdtCari"));
    EXPECT_FALSE(dialog.Hazirlandi);

    // gitemindex is 1 at this point, so the 0 below shows that reading an unknown name resets it
    // instead of leaving the last lookup's value.
    dm.Oku_gitemindex(QStringLiteral("FSatis.EdtTeslimCari"));
    EXPECT_EQ(dm.gitemindex, 0) << "another control keeps its own column";
    dm.Oku_gitemindex(QStringLiteral("FSatis.EdtCari"));
    EXPECT_EQ(dm.gitemindex, 1);
    EXPECT_TRUE(dialog.Hazirlandi) << "the saved layout decides the widths";
    dm.ArabulDev(QStringLiteral("q"), QStringLiteral("KartNo"), QString(), QStringLiteral("alfa"));
    EXPECT_EQ(dialog.askedColumn, 1);
    EXPECT_EQ(dialog.askedFilter, QStringLiteral("alfa"));
    EXPECT_TRUE(dialog.askedActive);

    // Two entries belong to one lookup: its column index under [TumArabul], and a section of its
    // own with the grid layout. Each column name in the layout is preceded by a comma, hence the
    // one at the front.
    const IniFile ini(dm.GridIniYolu());
    EXPECT_EQ(ini.readString(QStringLiteral("TumArabul"), QStringLiteral("FSatis.EdtCari")), QStringLiteral("1"));
    EXPECT_EQ(ini.readString(QStringLiteral("FSatis.EdtCari"), QStringLiteral("Columns")),
              QStringLiteral(",dbgTVDBColumn1,dbgTVDBColumn2,dbgTVDBColumn3"));
}

TEST_F(LookupServiceTest, TheEmptyDateTextFiltersNothing)
{
    // An unfilled date mask is not an empty string: it still holds blanks and two dots. It has to
    // count as no filter all the same.
    dm.ArabulDev(QStringLiteral("q"), QStringLiteral("Tarih"), QString(), QStringLiteral("   .  .     "));
    EXPECT_FALSE(dialog.askedActive);
    dm.ArabulDev(QStringLiteral("q"), QStringLiteral("Tarih"), QString(), QStringLiteral("01.02.2024"));
    EXPECT_TRUE(dialog.askedActive);
}

TEST_F(LookupServiceTest, DamagedIniMissingDialogAndBadColumnAreErrors)
{
    IniFile(dm.GridIniYolu()).writeString(QStringLiteral("TumArabul"), QStringLiteral("F.Edt"), QStringLiteral("x"));
    EXPECT_THROW(dm.Oku_gitemindex(QStringLiteral("F.Edt")), ConvertError);

    dm.gitemindex = 7;   // beyond the dialog's three columns
    EXPECT_THROW(dm.ArabulDev(QStringLiteral("q"), QStringLiteral("K"), QString(), QString()), Error);

    TDm::onArabulPenceresi = nullptr;
    // Column 0 is valid, so the error below can only come from the missing dialog hook.
    dm.gitemindex = 0;
    EXPECT_THROW(dm.ArabulDev(QStringLiteral("q"), QStringLiteral("K"), QString(), QString()), Error);
}

// ---- filter texts ---------------------------------------------------------------------

TEST(LookupFilterText, ConditionsForReportQueries)
{
    struct Case {
        const char* call;
        QString got;
        const char* want;
    };
    // Leading empty items are dropped, inner and trailing ones kept: ",,A,,B," gives
    // 'A','','B',''. If nothing is left, one empty literal remains, so an in list built from it is
    // still valid SQL. A single quote inside a value is doubled.
    const Case cases[] = {
        {"GetFilter in", TDm::GetFilter("kod", "A,B"), " (kod in ('A','B'))"},
        {"GetFilter between", TDm::GetFilter("kod", u8("A arasında F")), " (kod between 'A' and 'F')"},
        {"GetFilter between open end", TDm::GetFilter("kod", u8("A arasında")), " (kod between 'A' and '')"},
        {"GetFilter bounds keep commas", TDm::GetFilter("kod", u8("A,B arasında C")), " (kod between 'A,B' and 'C')"},
        {"GetFilter quotes", TDm::GetFilter("unvan", "O'Neil"), " (unvan in ('O''Neil'))"},
        {"GetFilter dotted column", TDm::GetFilter("bs.kod", "1"), " (bs.kod in ('1'))"},
        {"GetTirnakli", TDm::GetTirnakli("A,B,C"), "'A','B','C'"},
        {"GetTirnakli leading empties", TDm::GetTirnakli(",,A,,B,"), "'A','','B',''"},
        {"GetTirnakli empty", TDm::GetTirnakli(""), "''"},
        {"GetTirnakli only commas", TDm::GetTirnakli(",,"), "''"},
        {"GetTirnakli injection", TDm::GetTirnakli("x') or 1=1 --"), "'x'') or 1=1 --'"},
        {"GetLikeHazirlama", TDm::GetLikeHazirlama("hareketno", "A,B"),
         "( ( hareketno like ('A%')) or (hareketno like ('B%'))  )"},
        {"GetLikeHazirlama one", TDm::GetLikeHazirlama("hareketno", "A"), "( (hareketno like ('A%'))  )"},
        {"GetLikeHazirlama empty", TDm::GetLikeHazirlama("hareketno", ""), "( (hareketno like ('%'))  )"},
        {"GetLikeHazirlama quote", TDm::GetLikeHazirlama("k", "a'b"), "( (k like ('a''b%'))  )"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, u8(c.want)) << c.call;

    // the user's own % and _ stay wildcards of the search
    EXPECT_EQ(TDm::GetLikeHazirlama("k", "a%b_"), u8("( (k like ('a%b_%'))  )"));

    // A column name goes into the statement unquoted, so it has to look like an identifier. A
    // semicolon, a parenthesis, a leading digit and an empty name are refused, while the dotted
    // bs.kod above is accepted.
    for (const char* bad : {"kod;drop table x", "kod)", "1kod", ""}) {
        EXPECT_THROW(TDm::GetFilter(QString::fromUtf8(bad), "A"), Error) << bad;
        EXPECT_THROW(TDm::GetLikeHazirlama(QString::fromUtf8(bad), "A"), Error) << bad;
    }
}

// The statement text goes to the driver as a C string: a NUL would cut it where it stands.
TEST(LookupFilterText, ANulCharacterIsRefusedWithAMessage)
{
    const QString nul = QStringLiteral("A") + QChar(u'\0') + QStringLiteral("') or 1=1 --");
    // The calls are wrapped so that they run, and throw, inside the try block below. Between them
    // they put the NUL in a single value, an upper bound and a second list item.
    const std::function<QString()> calls[] = {
        [&] { return sqlQuote(nul); },
        [&] { return TDm::GetFilter(QStringLiteral("kod"), nul); },
        [&] { return TDm::GetFilter(QStringLiteral("kod"), QStringLiteral("A arasında ") + nul); },
        [&] { return TDm::GetTirnakli(QStringLiteral("B,") + nul); },
        [&] { return TDm::GetLikeHazirlama(QStringLiteral("kod"), nul); },
    };
    for (const auto& call : calls) {
        try {
            call();
            ADD_FAILURE() << "a NUL reached the statement text";
        } catch (const Error& e) {
            EXPECT_EQ(e.message(), u8("Girilen metinde geçersiz bir karakter (NUL) var; metni düzeltip yeniden deneyin."));
        }
    }
}
