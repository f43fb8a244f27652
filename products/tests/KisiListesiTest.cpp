/*
 * Checks the editable lists of salespeople, cashiers and customer representatives against their
 * tables. Rows are put in by SQL, a form loads them into its memory table mt, the test edits mt,
 * and BtnTamam writes it back. The saved table ends up with just the rows of the grid, which is
 * why filtered rows must be written too and why a failed save has to bring the old rows back. The
 * last test only asks whether the screens are registered.
 */
#include "core/Dm.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "products/KisiListesiTanim.h"
#include "products/tests/NitelikFixture.h"
#include "products/ProductsScreens.h"
#include "shell/Screens.h"

using namespace talvo;
using namespace talvo::testing;

namespace {

class KisiListesiTest : public NitelikTest {};

TEST_F(KisiListesiTest, CodeListsLoadSortedAndSaveEveryRowAsTyped)
{
    struct Durum {
        KisiListesi tur;
        QString tablo;
    };
    for (const Durum& d : {Durum{KisiListesi::Plasiyer, QStringLiteral("om_kr_plasiyer")},
                           Durum{KisiListesi::Kasiyer, QStringLiteral("om_kr_kasiyer")}}) {
        SCOPED_TRACE(d.tablo.toStdString());
        // P2 goes in before P1, so finding P1 in the first row shows sorting and not the order of
        // insertion.
        exec(QStringLiteral("insert into %1 (id, unvan) values ('P2', 'ELİF')").arg(d.tablo));
        exec(QStringLiteral("insert into %1 (id, unvan) values ('P1', 'MEHMET')").arg(d.tablo));
        TFKisiListesiTanim f(d.tur, nullptr);
        f.show();
        ASSERT_EQ(f.mt->rowCount(), 2);
        EXPECT_EQ(f.mt->value(0, QStringLiteral("Kod")).toString(), QStringLiteral("P1")) << "sorted by code";
        // a duplicate code, an empty code, and a row a filter hides: all saved
        f.mt->appendRow(QVariantList{QStringLiteral("P1"), QStringLiteral("AYŞE")});
        f.mt->appendRow(QVariantList{QString(), QStringLiteral("CAN")});
        f.mt->setFilter([](const MemTable& m, int r) { return m.value(r, QStringLiteral("Unvan")).toString() != QStringLiteral("ELİF"); });
        f.BtnTamam->click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
        // coalesce would turn a null code into a question mark, so :CAN proves that an empty
        // string was stored. ELİF is there although the filter hid that row, and P1 appears twice.
        EXPECT_EQ(sutun(QStringLiteral("select coalesce(id, '?') || ':' || unvan from %1 order by unvan").arg(d.tablo)),
                  (QStringList{u8("P1:AYŞE"), u8(":CAN"), u8("P2:ELİF"), u8("P1:MEHMET")}));

        TFKisiListesiTanim g(d.tur, nullptr);
        g.show();
        g.mt->clear();
        g.BtnTamam->click();
        EXPECT_EQ(say(QStringLiteral("select count(*) from %1").arg(d.tablo)), 0) << "an empty grid empties the table";
    }
}

TEST_F(KisiListesiTest, CustomerRepresentativesByNameAndAFailedSaveKeepsTheList)
{
    exec(QStringLiteral("insert into om_kr_musteritemsilci (unvan) values ('ZEKİ')"));
    exec(QStringLiteral("insert into om_kr_musteritemsilci (unvan) values ('AYŞE')"));
    TFMusteriTemsilcisi f;
    f.show();
    ASSERT_EQ(f.mt->rowCount(), 2);
    EXPECT_EQ(f.mt->fieldCount(), 1);
    EXPECT_EQ(f.mt->value(0, QStringLiteral("Unvan")).toString(), u8("AYŞE"));
    // A good row comes before the failing one, so the save has work to undo when the error
    // strikes.
    f.mt->appendRow(QVariantList{QStringLiteral("CAN")});
    f.mt->appendRow(QVariantList{QString(300, QLatin1Char('X'))});   // too long: the insert fails
    f.BtnTamam->click();
    EXPECT_TRUE(script.lastShown().startsWith(u8("İşlem başarısız.\n"))) << script.lastShown().toStdString();
    EXPECT_TRUE(script.lastShown().contains(QStringLiteral(" ... ")));
    EXPECT_TRUE(f.isVisible()) << "the screen stays open";
    EXPECT_EQ(f.mt->rowCount(), 4) << "the grid is kept";
    // CAN is missing and both old names are back, so the save was undone as a whole.
    EXPECT_EQ(sutun(QStringLiteral("select unvan from om_kr_musteritemsilci order by unvan")),
              (QStringList{u8("AYŞE"), u8("ZEKİ")}));
}

TEST_F(KisiListesiTest, TheMenusReachTheThreeScreens)
{
    registerProductsScreens();
    for (const char* ad : {"TFPlasiyerTanim", "TFKasiyerTanim", "TFMusteriTemsilcisi"})
        EXPECT_TRUE(Screens::has(QString::fromLatin1(ad))) << ad;
}

} // namespace
