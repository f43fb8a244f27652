#include "platform/testing/TestDb.h"
#include "schema/SchemaUpdater.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace talvo;
using talvo::testing::CompanyDbTest;

TEST(SchemaSplit, StatementsAndTerminators)
{
    struct Case {
        const char* script;
        QStringList expected;
    };
    const Case cases[] = {
        {"a; b ;\n\n c", {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
        {"insert into t values ('x;y'); -- yorum; \n select 1", {QStringLiteral("insert into t values ('x;y')"),
                                                                 QStringLiteral("select 1")}},
        {"/* a; b */ x;", {QStringLiteral("x")}},
        {"SET TERM ^ ;\ncreate trigger t as begin x = 1; end^\nSET TERM ; ^\nselect 2;",
         {QStringLiteral("create trigger t as begin x = 1; end"), QStringLiteral("select 2")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SchemaUpdater::splitStatements(QString::fromUtf8(c.script)), c.expected) << c.script;
}

class SchemaTest : public CompanyDbTest {};

TEST_F(SchemaTest, TemplateHasEveryScriptAndUpdateIsIdempotent)
{
    QStringList names;
    for (const SqlScript& s : SchemaUpdater::scripts(SchemaKind::Company))
        names << s.name;
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(SchemaUpdater::appliedScripts(*db), names);
    EXPECT_TRUE(SchemaUpdater::update(*db, SchemaKind::Company).isEmpty());

    // a newer script runs once, and only it
    QList<SqlScript> more = SchemaUpdater::scripts(SchemaKind::Company);
    more.append({QStringLiteral("9999_test.sql"), QStringLiteral("CREATE TABLE t_yeni (a INTEGER);")});
    EXPECT_EQ(SchemaUpdater::update(*db, more), QStringList{QStringLiteral("9999_test.sql")});
    EXPECT_TRUE(SchemaUpdater::update(*db, more).isEmpty());
}

TEST_F(SchemaTest, FailingScriptIsNotRecordedAndNamesTheScript)
{
    const QList<SqlScript> bad{{QStringLiteral("9998_bozuk.sql"), QStringLiteral("CREATE TABLE (;")}};
    try {
        SchemaUpdater::update(*db, bad);
        FAIL();
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("9998_bozuk.sql")));
    }
    EXPECT_FALSE(SchemaUpdater::appliedScripts(*db).contains(QStringLiteral("9998_bozuk.sql")));
}

// Every key the company opening and the preference screens read is in the template, with a
// value that converts.
TEST_F(SchemaTest, TemplateHoldsTheRequiredSeed)
{
    QFile f(QStringLiteral(TALVO_SOURCE_DIR "/schema/company/required_seed.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    int checked = 0;
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const QStringList parts = line.split(QLatin1Char('\t'));
        ASSERT_EQ(parts.size(), 2) << qPrintable(line);
        const QString table = parts[0].trimmed();
        const QString key = parts[1].trimmed();
        QVariant v;
        if (table == QLatin1String("referanslar")) {
            v = db->scalar(QStringLiteral("SELECT referans FROM referanslar WHERE tabloadi = :k"),
                           {{QStringLiteral("k"), key}});
        } else if (table == QLatin1String("parabirimleri")) {
            v = db->scalar(QStringLiteral("SELECT sirano FROM parabirimleri WHERE parabirimi = :k"),
                           {{QStringLiteral("k"), key}});
        } else if (table == QLatin1String("model_performans")) {
            const QStringList bn = key.split(QLatin1Char('|'));
            ASSERT_EQ(bn.size(), 2) << qPrintable(line);
            v = db->scalar(QStringLiteral("SELECT veri FROM model_performans WHERE baslik = :b AND nitelik = :n"),
                           {{QStringLiteral("b"), bn[0]}, {QStringLiteral("n"), bn[1]}});
        } else if (table == QLatin1String("ayarlar")) {
            v = db->scalar(QStringLiteral("SELECT deger FROM ayarlar WHERE ayar = :k"), {{QStringLiteral("k"), key}});
        } else {
            static const QStringList allowed{QStringLiteral("sispar2"), QStringLiteral("sss_pr_tercihler"),
                                             QStringLiteral("om_pr_rooter"), QStringLiteral("om_pr_kdvrooter"),
                                             QStringLiteral("sss_pr_rooter")};
            ASSERT_TRUE(allowed.contains(table)) << qPrintable(line);
            v = db->scalar(QStringLiteral("SELECT veri FROM %1 WHERE nitelik = :k").arg(table),
                           {{QStringLiteral("k"), key}});
        }
        EXPECT_TRUE(v.isValid()) << "missing seed key: " << qPrintable(table) << " " << qPrintable(key);
        ++checked;
    }
    EXPECT_GE(checked, 50 + 40 + 14 + 26 + 6 + 4);
}

TEST_F(SchemaTest, CurrenciesStartWithTl)
{
    SqlQuery q = db->query(QStringLiteral("SELECT parabirimi, sabitdeger FROM parabirimleri ORDER BY sirano"));
    q.exec();
    QStringList codes;
    while (q.next())
        codes << q.value(0).toString().trimmed();
    EXPECT_EQ(codes, (QStringList{QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"),
                                  QStringLiteral("GBP")}));
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM referanslar")).toInt(), 50);
}
