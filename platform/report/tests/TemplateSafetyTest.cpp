// Templates are data: they read, never write, and no text of one crashes the program.
#include "platform/Database.h"
#include "platform/report/Report.h"
#include "platform/testing/TestDb.h"

#include <gtest/gtest.h>

using namespace talvo;
using namespace talvo::report;

namespace {

// Escaping lets SQL with <, & or quotes pass through the XML unchanged. The statement has to name
// its column a, since the text box prints [Veri.A].
QString withQuery(const QString& sql)
{
    return QStringLiteral("<report><query name=\"Veri\"><sql>%1</sql></query>"
                          "<page><band type=\"masterData\" dataset=\"Veri\" height=\"6\"><text>[Veri.A]</text></band></page>"
                          "</report>")
        .arg(sql.toHtmlEscaped());
}

// An empty result means that nothing was thrown. Exceptions not derived from Error pass through
// and fail the test.
QString errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Error& e) {
        return e.message();
    }
    return {};
}

class TemplateSafetyTest : public talvo::testing::CompanyDbTest {
protected:
    void SetUp() override
    {
        CompanyDbTest::SetUp();
        // Gives the writing statements a row to change, and the accepted select a name to show on
        // the page.
        db->exec(QStringLiteral("insert into kullanici (kullaniciadi, parola) values ('ayse', 'eski-ozet')"));
        // a selectable procedure that writes: only the rollback keeps it from changing anything
        db->exec(QStringLiteral("create procedure p_yazan returns (a varchar(50)) as begin "
                                "update kullanici set parola = 'x'; a = 'yazdi'; suspend; end"));
    }
    QString parolalar()
    {
        // One string for the whole table, with ayse=eski-ozet as one entry, so a changed, added or
        // deleted row shows in a single comparison. Without coalesce a null password would make
        // the whole entry null, and LIST skips nulls.
        SqlQuery q = db->query(QStringLiteral("select list(kullaniciadi || '=' || coalesce(parola, '')) from kullanici"));
        q.exec();
        return q.next() ? q.value(0).toString() : QString();
    }
};

} // namespace

TEST_F(TemplateSafetyTest, StatementsThatWriteAreRefusedNamingTheDataset)
{
    const QString before = parolalar();
    // Some of these return rows as a select does, some carry the word select only in a comment,
    // and the last one starts with select but asks for row locks. Neither the shape of the result
    // nor a search for the word is enough to tell them apart.
    const char* statements[] = {
        "update kullanici set parola='x'",
        "execute block returns (a varchar(50)) as begin update kullanici set parola = 'x'; a = 'y'; suspend; end",
        "update kullanici set parola='x' returning kullaniciadi as a",
        "insert into kullanici (kullaniciadi, parola) values ('yeni', 'x') returning kullaniciadi as a",
        "/* select */ delete from kullanici",
        "-- select\nexecute procedure p_yazan",
        "select kullaniciadi as a from kullanici for update",
    };
    for (const char* sql : statements) {
        Report r;
        r.loadFromText(withQuery(QLatin1String(sql)));
        r.setConnection(db.get());
        // Loading accepts the statement as plain text; the refusal is expected from prepare. The
        // message has to name the dataset, and no transaction may stay open behind it.
        const QString message = errorOf([&] { r.prepare(); });
        EXPECT_TRUE(message.contains(QStringLiteral("\"Veri\" rapor verisinin sorgusu bir SELECT değil"))) << sql << ": "
                                                                                                     << message.toStdString();
        EXPECT_FALSE(db->inTransaction()) << sql;
    }
    EXPECT_EQ(parolalar(), before);

    // a select that writes through a procedure runs, and its writes are rolled back
    Report r;
    // The text yazdi on the page proves that the procedure ran, so the unchanged passwords below
    // come from the rollback and not from a refusal.
    r.loadFromText(withQuery(QStringLiteral("select a from p_yazan")));
    r.setConnection(db.get());
    r.prepare();
    EXPECT_TRUE(r.pageText(0).contains(QStringLiteral("yazdi")));
    EXPECT_EQ(parolalar(), before);
    EXPECT_FALSE(db->inTransaction());

    // comments before a real select are fine
    Report ok;
    ok.loadFromText(withQuery(QStringLiteral("-- kullanıcılar\n/* liste */ select kullaniciadi as a from kullanici")));
    ok.setConnection(db.get());
    ok.prepare();
    EXPECT_TRUE(ok.pageText(0).contains(QStringLiteral("ayse")));

    // never inside someone else's transaction, which might commit what the template did
    db->startTransaction();
    // The same report prepared without trouble just above, so the open transaction is the only
    // thing that differs.
    EXPECT_THROW(ok.prepare(), ReportError);
    db->rollback();
}

TEST(TemplateDepthTest, DeepTemplatesAreRefusedWithoutCrashing)
{
    constexpr int n = 200000;
    QString nested;
    // Each level takes 3 characters to open and 4 to close, so 8 per level covers both loops.
    nested.reserve(n * 8);
    for (int i = 0; i < n; ++i)
        nested += QStringLiteral("<x>");
    for (int i = 0; i < n; ++i)
        nested += QStringLiteral("</x>");
    // Every tag is closed, so the XML is well formed and only its depth is left to object to.
    const QString deepXml = QStringLiteral("<report><page><band type=\"reportTitle\" height=\"5\">%1</band></page></report>").arg(nested);

    // The chain is long without any brackets, while the next case nests 200000 brackets around a
    // single 1.
    QString chain = QStringLiteral("1");
    for (int i = 0; i < n; ++i)
        chain += QStringLiteral("+1");
    QString brackets = QString(n, u'(') + u'1' + QString(n, u')');
    const QString cases[] = {
        deepXml,
        QStringLiteral("<report><page><band type=\"reportTitle\" height=\"5\"><text width=\"100\">[%1]</text></band></page></report>").arg(chain),
        QStringLiteral("<report><page><band type=\"reportTitle\" height=\"5\"><text width=\"100\">[%1]</text></band></page></report>").arg(brackets),
    };
    for (const QString& xml : cases) {
        Report r;
        // The refusal has to come while loading, before any prepare, and must leave the report not
        // loaded.
        const QString message = errorOf([&] { r.loadFromText(xml); });
        EXPECT_FALSE(message.isEmpty());
        EXPECT_FALSE(r.isLoaded());
    }
    Report r;
    // The exact text shows that the depth limit stopped it and not some other parse error.
    EXPECT_EQ(errorOf([&] { r.loadFromText(deepXml); }), QStringLiteral("Şablon çok derin iç içe."));

    // the deepest a real template goes still loads
    r.loadFromText(QStringLiteral("<report><page><band type=\"reportTitle\" height=\"5\"><text width=\"100\">[%1]</text></band></page></report>")
                       .arg(QString(100, u'(') + u'2' + QString(100, u')') + QStringLiteral("+1").repeated(300)));
    r.prepare();
    EXPECT_TRUE(r.pageText(0).contains(QStringLiteral("302"))) << r.pageText(0).toStdString();
}
