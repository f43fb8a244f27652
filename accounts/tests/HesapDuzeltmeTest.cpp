// GL account corrections: the four accounts on the ticked models and all their stock cards
// in one commit, the refusals, the list emptied by a change of kind, and a failing write.
#include "accounts/HesapDuzeltmeleri.h"
#include "accounts/tests/CariKartFixture.h"
#include "platform/MemTable.h"

#include <QComboBox>
#include <QPushButton>

namespace talvo::testing {
namespace {

class HesapDuzeltmeTest : public CariKartTest {
protected:
    // The base must run first, since the inserts below need its database. GOMLEK gets two models
    // with three stock cards together, PANTOLON one of each.
    void SetUp() override
    {
        CariKartTest::SetUp();
        for (const char* c : {"GOMLEK", "PANTOLON"})
            exec(QStringLiteral("insert into sss_kr_cins (cinskod, unvan) values (:c, :c)"),
                 {{QStringLiteral("c"), QString::fromLatin1(c)}});
        model("GOMLEK", "G1", {"G1-S", "G1-M"});
        model("GOMLEK", "G2", {"G2-S"});
        model("PANTOLON", "P1", {"P1-S"});
        hesap("600.01.00001", "YURTICI SATIS");
        hesap("610.01.00001", "SATIS ISKONTO");
        hesap("153.01.00001", "TICARI MAL");
        hesap("153.01.00002", "ALIS ISKONTO");
        // An upper-level account that exists, so typing 60001 is refused because of its level and
        // not because the account is unknown.
        hesap("600.01", "SATIS");
    }
    // Each stock card carries both its model code and its kind, like the model card it belongs to.
    void model(const char* cins, const char* kod, std::initializer_list<const char*> stoklar)
    {
        exec(QStringLiteral("insert into sss_kr_modelkart (modelkod, cinskod) values (:m, :c)"),
             {{QStringLiteral("m"), QString::fromLatin1(kod)}, {QStringLiteral("c"), QString::fromLatin1(cins)}});
        for (const char* s : stoklar)
            exec(QStringLiteral("insert into sss_kr_stokkart (stokkod, modelkod, cinskod) values (:s, :m, :c)"),
                 {{QStringLiteral("s"), QString::fromLatin1(s)}, {QStringLiteral("m"), QString::fromLatin1(kod)},
                  {QStringLiteral("c"), QString::fromLatin1(cins)}});
    }
    // The order matters: a change of kind empties the list, so the kind is chosen before BtnYukle
    // fills it. The accounts are typed as bare digits and the field sets the dots, 6000100001
    // becoming 600.01.00001.
    std::unique_ptr<TFHesapDuzeltmeleri> ac()
    {
        auto f = std::make_unique<TFHesapDuzeltmeleri>();
        f->show();
        f->cbCinsKod->setCurrentText(QStringLiteral("GOMLEK"));
        f->BtnYukle->click();
        yaz(f->EdtSatisHesapNo, QStringLiteral("6000100001"));
        yaz(f->EdtSatisIskontoHesapNo, QStringLiteral("6100100001"));
        yaz(f->EdtAlisHesapNo, QStringLiteral("1530100001"));
        yaz(f->EdtAlisIskontoHesapNo, QStringLiteral("1530100002"));
        return f;
    }
    // Counts only rows where all four accounts are right, so a card that got three of them counts
    // as not done.
    int ayarli(const char* tablo)
    {
        return sayi(QStringLiteral("select count(*) from %1 where satishesapno='600.01.00001' and "
                                   "satisiskontohesapno='610.01.00001' and alishesapno='153.01.00001' and "
                                   "alisiskontohesapno='153.01.00002'")
                        .arg(QString::fromLatin1(tablo)));
    }
};

TEST_F(HesapDuzeltmeTest, TickedModelAndAllItsStockCardsGetTheFourAccounts)
{
    DialogScript script;
    auto f = ac();
    ASSERT_EQ(f->mt.rowCount(), 2);
    // Fixes which model row 0 is, as the tests tick by row number.
    EXPECT_EQ(f->mt.value(0, QStringLiteral("ModelKod")).toString(), QStringLiteral("G1"));

    // nothing ticked: nothing changes, nothing is said
    f->BtnAktar->click();
    EXPECT_EQ(ayarli("sss_kr_modelkart") + ayarli("sss_kr_stokkart"), 0);
    EXPECT_TRUE(script.shown().isEmpty()) << script.shown().join(u'|').toStdString();

    f->mt.setValue(0, QStringLiteral("Onay"), true);
    f->BtnAktar->click();
    // Both counts run over the whole table. One model and two stock cards means G1 with G1-S and
    // G1-M; G2 and its card were on the list but not ticked.
    EXPECT_EQ(ayarli("sss_kr_modelkart"), 1);
    EXPECT_EQ(ayarli("sss_kr_stokkart"), 2);
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from sss_kr_stokkart where modelkod='G1' and "
                                  "satishesapno='600.01.00001'")),
              2);
    EXPECT_TRUE(script.shown().isEmpty()) << script.shown().join(u'|').toStdString();
}

// Row 0 is ticked before the bad accounts are tried, so the refusal cannot come from an empty
// selection.
TEST_F(HesapDuzeltmeTest, RefusalsAndAChangedKindEmptiesTheList)
{
    DialogScript script;
    auto f = ac();
    f->mt.setValue(0, QStringLiteral("Onay"), true);
    // not a whole lowest-level account, or an upper level one
    for (const QString& yanlis : {QStringLiteral("6000"), QStringLiteral("60001")}) {
        yaz(f->EdtSatisHesapNo, yanlis);
        f->BtnAktar->click();
        EXPECT_EQ(script.lastShown(), u8("Seçilmeyen Hesaplar Var!")) << f->EdtSatisHesapNo->text().toStdString();
    }
    // The last value tried was 60001: the field completes it to an upper-level number with a
    // trailing dot, and nothing follows that dot.
    EXPECT_EQ(f->EdtSatisHesapNo->text(), QStringLiteral("600.01."));
    EXPECT_EQ(ayarli("sss_kr_modelkart"), 0);

    // The list empties on the change itself, without BtnYukle, so ticked GOMLEK models cannot be
    // written under another kind.
    f->cbCinsKod->setCurrentText(QStringLiteral("PANTOLON"));
    EXPECT_EQ(f->mt.rowCount(), 0);

    f->cbCinsKod->setCurrentIndex(-1);
    f->BtnAktar->click();
    // The sales account is still incomplete here, yet the message is about the kind: the kind is
    // checked before the accounts.
    EXPECT_EQ(script.lastShown(), u8("Cins Seçiniz!"));
}

// The models and their stock cards must change together or not at all.
TEST_F(HesapDuzeltmeTest, AFailingStockCardWriteLeavesTheModelCardUnchanged)
{
    DialogScript script;
    auto f = ac();
    f->mt.setValue(0, QStringLiteral("Onay"), true);
    // Set only after the screen is loaded; from here on an UPDATE of the stock cards fails.
    bozuk(QStringLiteral("sss_kr_stokkart"), "UPDATE");
    f->BtnAktar->click();
    EXPECT_TRUE(script.lastShown().startsWith(u8("Kayıt Tamamlanamadı!\n"))) << script.lastShown().toStdString();
    // Holds whichever of the two tables is written first: a model card already updated has to be
    // rolled back with the failed stock cards.
    EXPECT_EQ(ayarli("sss_kr_modelkart"), 0);
}

} // namespace
} // namespace talvo::testing
