/*
 * Parses expression and template texts, evaluates them against a small fake context and compares
 * the values or the errors. The context answers field and name lookups from fixed data and throws
 * ReportError for anything unknown, while aggregates are recorded instead of computed. Most tests
 * go through eval, which parses and evaluates in one call, so a fault may come from either step.
 * The last two tests need no context: one looks at how a template is split into segments, the
 * other at how values become text.
 */
#include "platform/report/Expression.h"
#include "platform/MemTable.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace talvo;
using namespace talvo::report;

namespace {

// One dataset row and two variables; aggregates answer with a fixed marker.
class FakeContext : public EvalContext {
public:
    // Dataset and field names match in any letter case: the field is lowercased before the lookup,
    // so the keys of the row have to be written in lower case.
    QVariant field(const QString& ds, const QString& f) override
    {
        if (ds.compare(QLatin1String("ds"), Qt::CaseInsensitive) != 0)
            throw ReportError(QStringLiteral("no dataset ") + ds);
        static const QVariantMap row{{QStringLiteral("tutar"), 1234.5},
                                     {QStringLiteral("miktar"), qlonglong(3)},
                                     {QStringLiteral("kod"), QStringLiteral("ab-1")},
                                     {QStringLiteral("sifir"), 0.0},
                                     {QStringLiteral("bos"), QVariant()},
                                     {QStringLiteral("drm"), QStringLiteral("1")},
                                     {QStringLiteral("ad soyad"), QStringLiteral("İpek")}};
        // value() gives an invalid QVariant both for an unknown key and for "bos", which is there
        // but NULL. Asking contains() first keeps the two apart.
        if (!row.contains(f.toLower()))
            throw ReportError(QStringLiteral("no field ") + f);
        return row.value(f.toLower());
    }
    QVariant name(const QString& n) override
    {
        if (n.compare(QLatin1String("Baslik"), Qt::CaseInsensitive) == 0)
            return QStringLiteral("Rapor");
        if (n.compare(QLatin1String("Page"), Qt::CaseInsensitive) == 0)
            return 2;
        throw ReportError(QStringLiteral("no name ") + n);
    }
    QVariant aggregate(const QString& fn, const Expr* arg) override
    {
        // A call without argument leaves the bare function name, one with an argument adds its
        // datasets: "COUNT" against "SUM(ds)".
        lastAggregate = fn + (arg ? QStringLiteral("(") + QStringList(datasetsOf(*arg).values()).join(u',') + u')' : QString());
        return 99.0;
    }
    QString lastAggregate;
};

QVariant eval(const QString& text, FakeContext& ctx)
{
    // The parsed tree is a temporary that lives until the end of this statement, so it is still
    // there while evaluate walks it.
    return evaluate(*parseExpression(text), ctx);
}

} // namespace

TEST(ReportExpression, EvaluatesFieldsOperatorsAndFunctions)
{
    struct Case {
        const char* expr;
        QVariant expected;
    };
    const Case cases[] = {
        {"ds.Tutar * 2", 2469.0},
        {"ds.Miktar + 1", qlonglong(4)},                        // whole numbers stay whole
        {"ds.Miktar / 2", 1.5},
        {"ds.Tutar / ds.Sifir", QVariant()},                     // nothing divides by zero
        {"ds.Bos + 1", 1.0},                                     // NULL counts as 0 in arithmetic
        {"'Kod: ' + ds.Kod", QStringLiteral("Kod: ab-1")},
        {"ds.\"Ad Soyad\"", QStringLiteral("İpek")},
        {"UPPER(ds.Kod) + LOWER('İI')", QStringLiteral("AB-1iı")},   // Turkish letter case
        {"ds.Drm = 1", true},                                    // a numeric text compares as a number
        {"ds.Tutar >= 1234.5 and not (ds.Miktar <> 3)", true},
        {"ds.Bos = 0 or ds.Kod < 'b'", true},
        {"IIF(ds.Miktar > 5, 'çok', 'az')", QStringLiteral("az")},
        {"ROUND(2.675 * 100) / 100", 2.68},
        {"FORMATFLOAT('###,##0.00', ds.Tutar)", QStringLiteral("1.234,50")},
        {"Baslik + ' ' + Page", QStringLiteral("Rapor 2")},
        {"-ds.Miktar", qlonglong(-3)},
    };
    FakeContext ctx;
    for (const Case& c : cases) {
        const QVariant got = eval(QString::fromUtf8(c.expr), ctx);
        // Doubles get a tolerance because results such as 268 / 100 pass through rounding; whole
        // numbers, texts, booleans and NULL have to be equal.
        if (c.expected.typeId() == QMetaType::Double)
            EXPECT_NEAR(got.toDouble(), c.expected.toDouble(), 1e-9) << c.expr;
        else
            EXPECT_EQ(got, c.expected) << c.expr << " gave " << qPrintable(got.toString());
    }
}

TEST(ReportExpression, AggregatesGoToTheContextWithTheirDatasets)
{
    FakeContext ctx;
    // The fake answers 99, so 100 shows that the aggregate's result goes on into the addition. The
    // row alone would give 1234.5 * 3 + 1 = 3704.5. The name is written in lower case here but
    // reaches the context as SUM.
    EXPECT_EQ(eval(QStringLiteral("sum(ds.Tutar * ds.Miktar) + 1"), ctx).toDouble(), 100.0);
    EXPECT_EQ(ctx.lastAggregate, QStringLiteral("SUM(ds)"));
    eval(QStringLiteral("COUNT()"), ctx);
    EXPECT_EQ(ctx.lastAggregate, QStringLiteral("COUNT"));
}

TEST(ReportExpression, FaultsAreReportedWithTheText)
{
    // One text for each kind of fault: no field after the dot, no right operand, an open
    // parenthesis, an open string, an unknown character, a wrong number of arguments and an
    // unknown function.
    const char* broken[] = {"ds.", "1 +", "(1 + 2", "'open", "ds.Tutar # 2", "IIF(1, 2)", "NOSUCH(1)"};
    FakeContext ctx;
    for (const char* b : broken) {
        try {
            eval(QString::fromUtf8(b), ctx);
            ADD_FAILURE() << b << ": accepted";
        } catch (const ReportError& e) {
            EXPECT_FALSE(e.message().isEmpty()) << b;
        }
    }
}

TEST(ReportExpression, HostileTextsFailOrStayNumbersInsteadOfCrashing)
{
    FakeContext ctx;
    // nesting deep enough to exhaust the stack is refused with a message
    for (const QString& deep : {QString(100000, u'(') + u'1' + QString(100000, u')'), QString(100000, u'-') + u'1',
                                QStringLiteral("not ").repeated(100000) + u'1', QStringLiteral("UPPER(").repeated(100000)}) {
        try {
            eval(deep, ctx);
            ADD_FAILURE() << "accepted " << deep.size() << " characters";
        } catch (const ReportError& e) {
            // The wording matters: the repeated "UPPER(" would be a syntax error anyway, so only
            // the nesting message shows that the depth limit stopped it.
            EXPECT_TRUE(e.message().contains(QStringLiteral("iç içe"))) << qPrintable(e.message().left(80));
        }
    }
    EXPECT_EQ(eval(QString(150, u'(') + u'7' + QString(150, u')'), ctx).toInt(), 7) << "ordinary nesting still reads";

    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {"99999999999999999999", 1e20},                      // too long for a whole number: a double, not 0
        {"9223372036854775807 + 1", 9223372036854775808.0},  // whole numbers that overflow go on as doubles
        {"4000000000 * 4000000000", 1.6e19},
        {"-9223372036854775807 - 10", -9223372036854775817.0},
        {"ROUND(2.5, 400)", 2.5},                            // absurd digits are capped, not NaN
        {"ROUND(1234.5, -2)", 1200},
    };
    for (const Case& c : cases) {
        const QVariant v = eval(QString::fromUtf8(c.text), ctx);
        EXPECT_TRUE(isNumber(v)) << c.text;
        EXPECT_DOUBLE_EQ(v.toDouble(), c.expected) << c.text;
    }
}

TEST(ReportExpression, TextTemplatesSplitLiteralsAndExpressions)
{
    // A doubled "[[" stands for one literal bracket, and a "]" outside an expression is plain
    // text. Inside quotes a "]" does not close the expression, so 'a]b' arrives whole.
    const TextTemplate t = parseTextTemplate(QStringLiteral("Toplam [[TL]: [SUM(ds.Tutar)] / ['a]b']"));
    ASSERT_EQ(t.segments.size(), 4);
    EXPECT_EQ(t.segments.at(0).literal, QStringLiteral("Toplam [TL]: "));
    EXPECT_TRUE(t.segments.at(1).expr);
    EXPECT_EQ(t.segments.at(2).literal, QStringLiteral(" / "));
    EXPECT_EQ(t.segments.at(3).expr->literal, QStringLiteral("a]b"));
    EXPECT_TRUE(parseTextTemplate(QStringLiteral("[ds.Tutar]")).isSingleExpression());
    EXPECT_THROW(parseTextTemplate(QStringLiteral("Sayfa [Page")), ReportError);
}

TEST(ReportExpression, DisplayTextUsesTheSessionFormats)
{
    struct Case {
        QVariant value;
        const char* format;
        const char* expected;
    };
    // With an empty format the value's type decides: a date and time at midnight shows the date
    // alone, and a double gets a decimal comma but no grouping. NULL gives an empty text and a
    // non-numeric text passes unchanged, even under a number format.
    const Case cases[] = {
        {1234.5, "###,##0.00", "1.234,50"},
        {1234.5, "%2.2n", "1.234,50"},
        {1234.5, "%2.2f", "1234,50"},
        {-0.5, "%2.2m", "-0,50"},
        {7.0, "%d", "7"},
        {1234.5, "", "1234,5"},
        {qlonglong(1234567), "", "1234567"},
        {QDate(2024, 3, 5), "", "05.03.2024"},
        {QDate(2024, 3, 5), "dd mmmm yyyy dddd", "05 Mart 2024 Salı"},
        {QDateTime(QDate(2024, 3, 5), QTime(0, 0)), "", "05.03.2024"},
        {QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)), "", "05.03.2024 14:07:09"},
        {QVariant(), "###,##0.00", ""},
        {QStringLiteral("abc"), "###,##0.00", "abc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(displayText(c.value, QString::fromUtf8(c.format)), QString::fromUtf8(c.expected))
            << c.format << " " << qPrintable(c.value.toString());
}
