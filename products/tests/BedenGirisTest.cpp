/*
 * Tests two forms that hold one value per size for an open sewing instruction: measurements in
 * Miktar and pieces in Adet. The size list stored in SetUp decides which rows a form shows, and
 * the values come from what was saved before or, for pieces, from the assortment pattern. A small
 * double stands in for the instruction and records the flag a save sets. The forms take their keys
 * before show, and a second form with the same keys proves what was stored.
 */
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "products/BedenGiris.h"
#include "products/DikimTalimatiArayuzu.h"
#include "products/tests/NitelikFixture.h"

using namespace talvo;
using namespace talvo::testing;

namespace {

// The open sewing instruction as the per-size forms see it.
struct TalimatDublor : DikimTalimatiArayuzu {
    QString no = QStringLiteral("15");
    bool asorti = false;
    QString kalip;
    bool kayitVar = false;
    QString hareketNo() const override { return no; }
    bool vAsorti() const override { return asorti; }
    QString AsorKal() const override { return kalip; }
    void setKayitVar(bool v) override { kayitVar = v; }
};

class BedenGirisTest : public NitelikTest {
protected:
    void SetUp() override
    {
        NitelikTest::SetUp();
        if (HasFatalFailure())
            return;
        // Gives kind K three sizes, so each form below opens with the rows S, M and L in this
        // order.
        for (auto [no, ad] : {std::pair{1, "S"}, std::pair{2, "M"}, std::pair{3, "L"}})
            exec(QStringLiteral("insert into sss_pr_bedenolculeri (sirano, cinskod, unvan) values (:n, 'K', :a)"),
                 {{QStringLiteral("n"), no}, {QStringLiteral("a"), QString::fromLatin1(ad)}});
    }
    static QList<double> degerler(const MemTable& mt, const char* alan)
    {
        QList<double> l;
        for (int r = 0; r < mt.rowCount(); ++r)
            l << mt.value(r, QString::fromLatin1(alan)).toDouble();
        return l;
    }
};

TEST_F(BedenGirisTest, MeasurementsPerSizeReplaceTheRowsAndSetKayitVar)
{
    DialogScript script;
    TalimatDublor t;
    // a stored value of a size no longer listed
    exec(QStringLiteral("insert into sss_kr_dikimbeden (dikimid, cinskod, modelkod, olcu, sirano, beden, miktar) "
                        "values (15, 'K', 'M1', 'BOY', 9, 'XXL', 70)"));
    {
        TFOlcuBedenGiris f(t);
        f.CinsKod = QStringLiteral("K");
        f.ModelKod = QStringLiteral("M1");
        f.Olcu = QStringLiteral("BOY");
        f.show();
        // The stored XXL row is not shown, because the rows come from the size list and not from
        // the saved values.
        ASSERT_EQ(f.mt->rowCount(), 3);
        EXPECT_EQ(degerler(*f.mt, "Miktar"), (QList<double>{0, 0, 0}));
        // Gives 48, 50 and 52, three different values, so a mix-up of rows would show when they
        // are read back.
        for (int r = 0; r < 3; ++r)
            f.mt->setValue(r, QStringLiteral("Miktar"), 48 + 2 * r);
        f.BtnTamam->click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    EXPECT_TRUE(t.kayitVar);
    // One old row and three new ones would make 4; a count of 3 means the save removes the old
    // rows before it inserts.
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_dikimbeden where dikimid = 15")), 3)
        << "the unlisted size is gone";
    TFOlcuBedenGiris g(t);
    g.CinsKod = QStringLiteral("K");
    g.ModelKod = QStringLiteral("M1");
    g.Olcu = QStringLiteral("BOY");
    g.show();
    EXPECT_EQ(degerler(*g.mt, "Miktar"), (QList<double>{48, 50, 52}));

    // a number that is not whole: the failure message, nothing written, KayitVar unset
    t.kayitVar = false;
    // Changed while the form is already open and still refused, so the number is asked for at the
    // save. The three rows from before must survive the failure.
    t.no = QStringLiteral("15a");
    g.BtnTamam->click();
    EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("İşlem başarısız."))) << script.lastShown().toStdString();
    EXPECT_FALSE(t.kayitVar);
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_dikimbeden where dikimid = 15")), 3);
}

TEST_F(BedenGirisTest, PiecesComeFromTheAssortmentAndTwoValuesKeepSeparateRows)
{
    // Three different piece counts, so a value put beside the wrong size would be noticed.
    for (auto [sira, beden, adet] : {std::tuple{1, "S", 1}, std::tuple{2, "M", 3}, std::tuple{3, "L", 2}})
        exec(QStringLiteral("insert into sss_kr_asortibarkodveri (kalipkod, sira, beden, adet) values ('A1', :s, :b, :a)"),
             {{QStringLiteral("s"), sira}, {QStringLiteral("b"), QString::fromLatin1(beden)}, {QStringLiteral("a"), adet}});
    TalimatDublor t;
    t.asorti = true;
    t.kalip = QStringLiteral("A1");
    // Opens the form for one colour; the other keys stay the same, so the two forms below differ
    // in Renk alone.
    const auto ac = [&t](const char* renk) {
        auto f = std::make_unique<TFVaryantBedenAdet>(t);
        f->CinsKod = QStringLiteral("K");
        f->ModelKod = QStringLiteral("M1");
        f->Varyant = QStringLiteral("RENK");
        f->Renk = QString::fromLatin1(renk);
        f->show();
        return f;
    };
    {
        auto f = ac("KIRMIZI");
        EXPECT_EQ(f->windowTitle(), QStringLiteral("VARYANT BEDEN ADET"));
        EXPECT_EQ(degerler(*f->mt, "Adet"), (QList<double>{1, 3, 2}));
        // Row 1 is size M: 5 now differs from the 3 of the pattern, which later tells a stored
        // value from a proposed one.
        f->mt->setValue(1, QStringLiteral("Adet"), 5);
        f->BtnTamam->click();
    }
    {
        auto f = ac("MAVI");
        EXPECT_EQ(degerler(*f->mt, "Adet"), (QList<double>{1, 3, 2})) << "never stored for this value";
        f->BtnTamam->click();
    }
    // Three sizes for each of two colours; had MAVI replaced the rows of KIRMIZI, there would be
    // 3.
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_dikimbedenadet where dikimid = 15")), 6);
    auto f = ac("KIRMIZI");
    // Stored pieces win over the pattern: M keeps its 5 although the pattern still says 3.
    EXPECT_EQ(degerler(*f->mt, "Adet"), (QList<double>{1, 5, 2}));
    EXPECT_FALSE(t.kayitVar) << "the pieces form leaves the flag alone";
}

} // namespace
