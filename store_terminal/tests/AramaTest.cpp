// The terminal's lookups on the shared lookup dialog: the search column of every user in
// Grid.ini [TumArabul], the layout in GridTerminal<user>.ini under the caller's name, the
// typed text a plain "contains" on that column, the empty date mask no filter at all.
#include "platform/GridView.h"
#include "platform/IniFile.h"
#include "platform/Settings.h"
#include "store_terminal/tests/TerminalFixture.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

using namespace kaspo;
using namespace kaspo::testing;

namespace {

const QString kLookup = QStringLiteral("FS.EdtDepoKod");

class AramaTest : public TerminalTest {
protected:
    void SetUp() override
    {
        TerminalTest::SetUp();
        for (const auto& [kod, unvan] : {std::pair{"01", "MERKEZ DEPO"}, std::pair{"02", "ALSANCAK MAĞAZA"},
                                         std::pair{"05", "BORNOVA MAĞAZA"}, std::pair{"09", "A%'_B DEPO"}})
            kurulum->calistir(QStringLiteral("insert into sss_kr_depo (depokod, unvan) values (:k, :u)"),
                              {{QStringLiteral("k"), QString::fromLatin1(kod)}, {QStringLiteral("u"), QString::fromUtf8(unvan)}});
        ac();
        dm->glbKullaniciAdi = QStringLiteral("ayse");
    }
    // The calling order of every lookup button; `adim` runs on the shown dialog.
    void ara(const QString& filtre, std::function<void(QWidget*)> adim)
    {
        acilinca(std::move(adim));
        dm->Oku_gitemindex(kLookup);
        dm->ArabulDev(QStringLiteral("select depokod, unvan from sss_kr_depo where ") +
                          dm->KartYetkim(dm->glbKullaniciAdi, QStringLiteral("DEPO")),
                      QStringLiteral("depokod;unvan"), QStringLiteral("60,220"), filtre);
        dm->Yaz_gitemindex(kLookup);
    }
    static QStringList kodlar(QWidget* w)
    {
        QAbstractItemModel* m = cocuk<talvo::GridView>(w, "dbg")->view()->model();
        QStringList out;
        for (int r = 0; r < m->rowCount(); ++r)
            out << m->index(r, 0).data().toString();
        return out;
    }
    static void basligaTikla(QWidget* w, int kolon)
    {
        QHeaderView* h = cocuk<talvo::GridView>(w, "dbg")->view()->header();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(kolon) + 5, h->viewport()->height() / 2));
    }
    static void cik(QWidget* w) { QTest::mouseClick(cocuk<QPushButton>(w, "cxButton2"), Qt::LeftButton); }
    static void sec(QWidget* w) { QTest::mouseClick(cocuk<QPushButton>(w, "BtnTamam"), Qt::LeftButton); }
};

} // namespace

// Sorted by its second column and left, the same lookup searches that column next time as
// "contains"; the files hold what the terminal keeps where it keeps it.
TEST_F(AramaTest, TheSortedColumnIsSearchedNextTimeAndKeptInGridIni)
{
    ara(QString(), [](QWidget* w) {
        basligaTikla(w, 1);
        talvo::GridColumn* c = cocuk<talvo::GridView>(w, "dbg")->columnAt(1);
        c->setWidth(333);
        cik(w);
    });
    EXPECT_FALSE(dm->AraOk);
    EXPECT_EQ(dm->AramaIniYolu(), talvo::Paths::dataFolder() + QStringLiteral("Grid.ini"));
    EXPECT_EQ(dm->GridIniYolu(), talvo::Paths::dataFolder() + QStringLiteral("GridTerminalayse.ini"));
    const talvo::IniFile grid(dm->AramaIniYolu());
    const talvo::IniFile duzen(dm->GridIniYolu());
    EXPECT_EQ(grid.readString(QStringLiteral("TumArabul"), kLookup), QStringLiteral("1"));
    EXPECT_FALSE(grid.sectionExists(kLookup)) << "no layout in Grid.ini";
    EXPECT_FALSE(duzen.sectionExists(QStringLiteral("TumArabul")));
    EXPECT_TRUE(duzen.readString(kLookup, QStringLiteral("Columns")).startsWith(QStringLiteral(",dbgTVDBColumn")));
    EXPECT_TRUE(duzen.readString(kLookup, QStringLiteral("ColumnLengths")).contains(QStringLiteral(",333")));

    // the same search column for every user of the terminal; the stored width is kept
    dm->glbKullaniciAdi = QStringLiteral("mehmet");
    ara(QStringLiteral("mağaza"), [](QWidget* w) {
        EXPECT_EQ(cocuk<QLabel>(w, "LblAranan")->text(), QStringLiteral("UNVAN"));
        EXPECT_EQ(kodlar(w), (QStringList{QStringLiteral("02"), QStringLiteral("05")}));
        cik(w);
    });
    dm->glbKullaniciAdi = QStringLiteral("ayse");
    ara(QStringLiteral("SANCAK"), [](QWidget* w) {
        EXPECT_EQ(cocuk<talvo::GridView>(w, "dbg")->columnAt(1)->width(), 333);
        EXPECT_EQ(kodlar(w), QStringList{QStringLiteral("02")});
        sec(w);
    });
    EXPECT_TRUE(dm->AraOk);
    EXPECT_EQ(dm->gvListeleReturn1, QStringLiteral("02"));
    EXPECT_EQ(dm->gvListeleReturn2, QString::fromUtf8("ALSANCAK MAĞAZA"));
}

// What the filter text does: the empty date mask nothing, quotes and wildcards are letters;
// a stored search column that is damaged or no longer in the query is the first column.
TEST_F(AramaTest, FilterTextsAndDamagedSearchColumns)
{
    struct Durum {
        const char* kayitli;   // [TumArabul] value, nullptr: none
        const char* filtre;
        QStringList kodlar;
        const char* aranan;
    };
    const Durum durumlar[] = {
        {"1", "   .  .     ", {"09", "02", "05", "01"}, "UNVAN"},
        {"1", "%'_", {"09"}, "UNVAN"},
        {"1", "%", {"09"}, "UNVAN"},
        {"x", "0", {"01", "02", "05", "09"}, "DEPOKOD"},
        {"7", "5", {"05"}, "DEPOKOD"},
        {"99", "", {"01", "02", "05", "09"}, "DEPOKOD"},
        {nullptr, "9", {"09"}, "DEPOKOD"},
    };
    for (const Durum& d : durumlar) {
        talvo::IniFile grid(dm->AramaIniYolu());
        if (d.kayitli)
            grid.writeString(QStringLiteral("TumArabul"), kLookup, QString::fromLatin1(d.kayitli));
        else
            grid.eraseSection(QStringLiteral("TumArabul"));
        QStringList gorulen;
        QString aranan;
        ara(QString::fromUtf8(d.filtre), [&](QWidget* w) {
            gorulen = kodlar(w);
            aranan = cocuk<QLabel>(w, "LblAranan")->text();
            cik(w);
        });
        EXPECT_EQ(gorulen, d.kodlar) << d.kayitli << " / " << d.filtre;
        EXPECT_EQ(aranan, QLatin1String(d.aranan)) << d.kayitli << " / " << d.filtre;
    }
}

// A layout restored from the file keeps what fit before a column that is gone.
TEST_F(AramaTest, LayoutsAlwaysInTheTerminalsFile)
{
    QWidget form;
    talvo::GridView g(&form, QStringLiteral("dbg"));
    for (const char* ad : {"dbgKod", "dbgUnvan", "dbgMiktar"})
        g.addColumn(QLatin1String(ad), QLatin1String(ad))->setWidth(50);
    talvo::IniFile(dm->GridIniYolu()).writeStrings(QStringLiteral("FS.Liste"),
                                                   {{QStringLiteral("GroupedColumns"), QString()},
                                                    {QStringLiteral("Columns"), QStringLiteral(",dbgMiktar,dbgYok,dbgKod")},
                                                    {QStringLiteral("ColumnLengths"), QStringLiteral(",90,80,70")}});
    dm->LoadGrid(QStringLiteral("/baska/Grid.ini"), QStringLiteral("FS.Liste"), &form, &g);
    EXPECT_EQ(g.columnAt(0)->objectName(), QStringLiteral("dbgMiktar"));
    EXPECT_EQ(g.columnAt(0)->width(), 90);
    EXPECT_EQ(g.columnByName(QStringLiteral("dbgKod"))->width(), 50) << "the restore stopped at the missing column";

    g.columnByName(QStringLiteral("dbgUnvan"))->setWidth(120);
    dm->SaveGrid(QStringLiteral("/baska/Grid.ini"), QStringLiteral("FS.Liste"), &g);
    const talvo::IniFile duzen(dm->GridIniYolu());
    EXPECT_EQ(duzen.readString(QStringLiteral("FS.Liste"), QStringLiteral("Columns")),
              QStringLiteral(",dbgMiktar,dbgKod,dbgUnvan"));
    EXPECT_EQ(duzen.readString(QStringLiteral("FS.Liste"), QStringLiteral("ColumnLengths")), QStringLiteral(",90,50,120"));
    EXPECT_EQ(duzen.readString(QStringLiteral("FS.Liste"), QStringLiteral("GroupedColumns")), QString());
}
