/*
 * Tests the two grid editors TFILTanimlama (sss_kr_iltanim) and TFUlkeTanim (sss_kr_ulketanim)
 * against real tables. The two editing tests insert rows by SQL, then create and show the form,
 * change its MemTable f.mt, click BtnKaydet and read the tables back with satir() or say(). The
 * rows have to exist before the form is shown, because the grid is expected to hold them from the
 * start. The last test checks that both forms can be found by class name once the products folder
 * has registered.
 */
#include "core/Dm.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "products/ProductsScreens.h"
#include "products/YerTanimlama.h"
#include "products/tests/NitelikFixture.h"
#include "shell/Screens.h"

using namespace talvo;
using namespace talvo::testing;

namespace {

class YerTanimTest : public NitelikTest {
protected:
    // Flattens a result into one string, columns joined by '|' and rows by ';', so a single
    // comparison covers it all. A NULL prints as empty text.
    QString satir(const QString& sql)
    {
        SqlQuery q = dm.DbBaglanti.query(sql);
        q.exec();
        QStringList l;
        while (q.next()) {
            QStringList s;
            for (int c = 0; c < q.columnNames().size(); ++c)
                s << q.value(c).toString();
            l << s.join(u'|');
        }
        return l.join(u';');
    }
};

TEST_F(YerTanimTest, CitiesKeepTheirIdentityAndANewCitySavedTwiceExistsOnce)
{
    exec(QStringLiteral("insert into sss_kr_bolgetanim (adi) values ('MARMARA')"));
    exec(QStringLiteral("insert into sss_kr_ulketanim (id, adi) values (90, 'TÜRKİYE')"));
    exec(QStringLiteral("insert into sss_kr_iltanim (id, adi, unvan, plaka, kitaid, ulkeid) "
                        "values (34, 'ISTANBUL', 'İSTANBUL', 34, 2, 90)"));
    exec(QStringLiteral("insert into sss_kr_iltanim (id, adi, plaka) values (6, 'ANKARA', 6)"));
    TFILTanimlama f;
    f.show();
    ASSERT_EQ(f.mt->rowCount(), 2);
    EXPECT_EQ(f.mt->value(1, QStringLiteral("Adi")).toString(), QStringLiteral("ISTANBUL")) << "by name";
    // The grid's Id is a row number: ANKARA loads first, so ISTANBUL shows 2 while its stored id
    // is 34. The save has to find the row by the stored id.
    EXPECT_EQ(f.mt->value(1, QStringLiteral("Id")).toInt(), 2) << "numbered in load order";
    EXPECT_EQ(f.Grid->columnByName(QStringLiteral("Bolge"))->pickList(), QStringList{QStringLiteral("MARMARA")});
    EXPECT_EQ(f.Grid->columnByName(QStringLiteral("Ulke"))->pickList(), QStringList{u8("TÜRKİYE")});

    // One save carries an edit, a deletion and an insertion. The edit comes first because removing
    // row 0 moves ISTANBUL from index 1 to 0.
    f.mt->setValue(1, QStringLiteral("Adi"), u8("İSTANBUL"));
    f.mt->setValue(1, QStringLiteral("Bolge"), QStringLiteral("MARMARA"));
    f.mt->removeRow(0);   // Ankara
    f.mt->appendRow(QVariantMap{{QStringLiteral("Adi"), QStringLiteral("BURSA")}});
    f.BtnKaydet->click();
    EXPECT_TRUE(f.isVisible()) << "the screen stays open";
    EXPECT_TRUE(script.lastShown().isEmpty()) << "no message";
    EXPECT_EQ(satir(QStringLiteral("select id, adi, bolge, plaka, kitaid, ulkeid from sss_kr_iltanim where id = 34")),
              u8("34|İSTANBUL|MARMARA|34|2|90"));
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_iltanim where id = 6")), 0);

    // Row 1 is now BURSA. The form was not reopened, so the save must recognise the row it
    // inserted a moment ago.
    f.mt->setValue(1, QStringLiteral("Unvan"), QStringLiteral("BURSA İLİ"));
    f.BtnKaydet->click();
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_iltanim where adi = 'BURSA'")), 1) << "updated, not inserted";
    EXPECT_EQ(say(QStringLiteral("select id from sss_kr_iltanim where adi = 'BURSA' and unvan = 'BURSA İLİ'")), 35)
        << "the next id after those stored explicitly";
}

TEST_F(YerTanimTest, DeletingACountryRemovesOnlyItAndAFailedSaveKeepsTheGrid)
{
    exec(QStringLiteral("insert into sss_kr_ulketanim (id, adi, kitaid) values (49, 'ALMANYA', 1)"));
    exec(QStringLiteral("insert into sss_kr_ulketanim (id, adi, kitaid) values (90, 'TÜRKİYE', 2)"));
    // The city names its country by text, and deleting that country must leave the text alone.
    exec(QStringLiteral("insert into sss_kr_iltanim (id, adi, ulke) values (1, 'BERLIN', 'ALMANYA')"));
    TFUlkeTanim f;
    f.show();
    ASSERT_EQ(f.mt->rowCount(), 2);
    f.mt->removeRow(0);
    f.BtnKaydet->click();
    EXPECT_EQ(satir(QStringLiteral("select id, adi, kitaid from sss_kr_ulketanim")), u8("90|TÜRKİYE|2"));
    EXPECT_EQ(satir(QStringLiteral("select ulke from sss_kr_iltanim")), QStringLiteral("ALMANYA"));

    f.mt->setValue(0, QStringLiteral("Unvan"), QStringLiteral("T.C."));
    f.mt->appendRow(QVariantMap{{QStringLiteral("Adi"), QString(150, QLatin1Char('X'))}});   // too long
    f.BtnKaydet->click();
    EXPECT_TRUE(script.lastShown().startsWith(u8("İşlem başarısız.\n"))) << script.lastShown().toStdString();
    EXPECT_EQ(f.mt->rowCount(), 2) << "the grid keeps what was typed";
    // A '-' stands for NULL: the valid Unvan edit on row 0 was undone together with the failing
    // insert.
    EXPECT_EQ(satir(QStringLiteral("select coalesce(unvan, '-') from sss_kr_ulketanim")), QStringLiteral("-")) << "rolled back";
}

TEST_F(YerTanimTest, TheAccountCardReachesBothScreensByName)
{
    registerProductsScreens();
    EXPECT_TRUE(Screens::has(QStringLiteral("TFILTanimlama")));
    EXPECT_TRUE(Screens::has(QStringLiteral("TFUlkeTanim")));
}

} // namespace
