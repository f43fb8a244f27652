// V_FORMLAR must list every number a right is checked for: the users screen writes one
// rights row per listed screen and drops the others at the next save.
#include "administration/KullanicilarService.h"
#include "administration/tests/AdminFixture.h"
#include "shell/MenuEntries.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

using namespace talvo;
using talvo::testing::AdminTest;

namespace {

class FormlarTest : public AdminTest {
protected:
    QSet<int> listelenen()
    {
        QSet<int> out;
        SqlQuery q = dm->DbBaglanti.query(QStringLiteral("select formno from v_formlar"));
        q.exec();
        while (q.next())
            out.insert(q.value(0).toInt());
        return out;
    }
};

// Numbers the sources check rights for: form Tags, YetkisiVarmi and the cached readers
// with a literal number, and the named right constants.
QMap<int, QString> kaynaktakiNumaralar()
{
    static const QRegularExpression re(QStringLiteral(
        R"(\bTag\s*=\s*(\d+)\s*;|YetkisiVarmi\([^;]*?,\s*(\d+)\s*\)|GetYetki\w*List\(\s*(\d+)\s*\)|)"
        R"(constexpr int k\w*(?:No|Formu)\s*=\s*(\d+)\s*;)"));
    QMap<int, QString> out;
    const QString kok = QStringLiteral(TALVO_SOURCE_DIR);
    QDirIterator it(kok, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString yol = it.next();
        const QString rel = yol.mid(kok.size() + 1);
        if (rel.startsWith(QLatin1String("build")) || rel.contains(QLatin1String("/tests/")))
            continue;
        QFile f(yol);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        auto m = re.globalMatch(text);
        while (m.hasNext()) {
            const auto x = m.next();
            for (int g = 1; g <= 4; ++g)
                if (!x.captured(g).isEmpty() && x.captured(g).toInt() != 0)
                    out.insert(x.captured(g).toInt(), rel);
        }
    }
    return out;
}

} // namespace

TEST_F(FormlarTest, EveryCheckedNumberHasOneRowOfAKnownGroup)
{
    const QSet<int> var = listelenen();
    for (const MenuEntry& e : menuEntries()) {
        for (int no : {e.item, e.check}) {
            if (no != 0) {
                EXPECT_TRUE(var.contains(no)) << "menu " << e.caption << ": " << no;
            }
        }
    }
    for (const MenuGroup& g : menuGroups())
        EXPECT_TRUE(var.contains(g.item)) << g.caption;
    const QMap<int, QString> kaynak = kaynaktakiNumaralar();
    EXPECT_GE(kaynak.size(), 10) << "the scan found the sources";
    for (auto i = kaynak.cbegin(); i != kaynak.cend(); ++i)
        EXPECT_TRUE(var.contains(i.key())) << i.value().toStdString() << ": " << i.key();
    // the warning rights of the main menu, the requests, the record rights and the extra rights
    for (int no : {41, 44, 45, 46, 47, 48, 51, 52, 53, 54, 55, 56, 58, 59, 60, 61, 602200, 720000, 240317, 271000, 273000})
        EXPECT_TRUE(var.contains(no)) << no;

    EXPECT_EQ(sayi(QStringLiteral("select count(*) from v_formlar")),
              sayi(QStringLiteral("select count(distinct formno) from v_formlar")));
    QStringList tipler;
    for (const YetkiSekmesi& s : yetkiSekmeleri())
        tipler << QLatin1String(s.tip);
    SqlQuery q = dm->DbBaglanti.query(QStringLiteral("select distinct tip from v_formlar"));
    q.exec();
    while (q.next())
        EXPECT_TRUE(tipler.contains(q.value(0).toString())) << q.value(0).toString().toStdString();
}
