// Assortment templates: the list saves only what the user changed (rows added elsewhere stay),
// codes are unique, deleting asks first and takes the lines along; the lines form replaces
// a template's lines and keeps them when its grid was emptied.
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "products/AsortiBarkodKaliplari.h"
#include "products/AsortiBarkodKaliplariVeri.h"
#include "products/tests/BarkodFixture.h"

using namespace talvo;
using namespace talvo::testing;

namespace {

class AsortiKalipTest : public BarkodTest {
protected:
    void SetUp() override
    {
        BarkodTest::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // templates would be added to a fixture that is not ready.
        if (HasFatalFailure())
            return;
        kalip(QStringLiteral("K1"), {{QStringLiteral("S"), 2}, {QStringLiteral("M"), 4}});
        kalip(QStringLiteral("K2"), {{QStringLiteral("L"), 5}});
    }
    // One "code:title:user" text per template. The coalesce calls matter because joining with NULL
    // would make the whole text NULL; "-" stands for a row with no user, which is how the tests
    // tell rows written by the screen from untouched ones.
    QStringList kaliplar()
    {
        return sutun(QStringLiteral("select kalipkod || ':' || coalesce(unvan, '') || ':' || coalesce(syskullanici, '-') "
                                    "from sss_kr_asortibarkod order by kalipkod"));
    }
    // A template's lines as "number:size:quantity" in line order, so K1 starts as 1:S:2 and 2:M:4.
    QStringList satirlar(const char* kod)
    {
        return sutun(QStringLiteral("select sira || ':' || beden || ':' || adet from sss_kr_asortibarkodveri "
                                    "where kalipkod = :k order by sira"),
                     {{QStringLiteral("k"), QString::fromLatin1(kod)}});
    }
    static void yeniSatir(MemTable* mt, const QVariantMap& degerler) { mt->appendRow(degerler); }
};

} // namespace

TEST_F(AsortiKalipTest, ListSavesOnlyTheUsersChangesAndKeepsRowsAddedElsewhere)
{
    TFAsortiBarkodKaliplari f;
    f.show();
    ASSERT_EQ(f.mt->rowCount(), 2) << qPrintable(script.shown().join(QStringLiteral("|")));
    // another workstation adds a template while the list is open
    kalip(QStringLiteral("K9"));
    yeniSatir(f.mt, {{QStringLiteral("KalipKod"), QStringLiteral("K3")}, {QStringLiteral("Unvan"), QStringLiteral("Üçlü")}});
    // Row 1 is K2, so this save holds one changed row and one new row, while K1 stays as loaded.
    f.mt->setValue(1, QStringLiteral("Unvan"), QStringLiteral("Büyük"));
    f.BtnKaydet->click();
    EXPECT_EQ(script.lastShown(), u8("Kayıt Tamamlandı!"));
    // The user name shows which rows were written: K2 and K3 carry it, while K1 and K9 still have
    // "-". K9 was never in this grid and must not be taken for a deleted row.
    EXPECT_EQ(kaliplar(), (QStringList{"K1:K1:-", u8("K2:Büyük:Talvo"), u8("K3:Üçlü:Talvo"), "K9:K9:-"}));
    EXPECT_EQ(f.mt->rowCount(), 4) << "the list is read again";
    EXPECT_EQ(satirlar("K2"), QStringList{"1:L:5"}) << "lines are not touched";

    // The reload after the first save has reset the change tracking, so nothing is left to write
    // and the form stays open.
    f.BtnKaydet->click();
    EXPECT_EQ(script.lastShown(), u8("Kaydedilecek Değişiklik Yok!"));
    EXPECT_TRUE(f.isVisible());
}

TEST_F(AsortiKalipTest, ListRefusesEmptyLongRepeatedOrRenamedCodesAndWritesNothing)
{
    struct Vaka {
        const char* ad;
        std::function<void(MemTable*)> duzenle;
        const char* mesaj;
    };
    // Returns an edit that adds one row with the given code, so that the table below can hold
    // edits and run them later on each case's own form.
    const auto ekle = [](const char* kod) {
        return [kod](MemTable* mt) {
            mt->appendRow(QVariantMap{{QStringLiteral("KalipKod"), QString::fromUtf8(kod)}, {QStringLiteral("Unvan"), QStringLiteral("x")}});
        };
    };
    // Codes are compared without regard to case: k5 clashes with K5 and k2 with the loaded K2, and
    // the message quotes the later row's spelling. The long code has 11 characters, one over the
    // limit. The rename case names the stored code K1, not the typed K7.
    const Vaka vakalar[] = {
        {"repeated in the grid", [&](MemTable* mt) { ekle("K5")(mt); ekle("k5")(mt); }, "k5 Kalıp Kodu Birden Fazla Satırda Var!"},
        {"stored already", ekle("k2"), "k2 Kalıp Kodu Birden Fazla Satırda Var!"},
        {"too long", ekle("ABCDEFGHIJK"), "Kalıp Kodu En Fazla 10 Karakter Olabilir! (ABCDEFGHIJK)"},
        {"no code", [](MemTable* mt) { mt->appendRow(QVariantMap{{QStringLiteral("Unvan"), QStringLiteral("adsız")}}); },
         "Kalıp Kodu Boş Olamaz!"},
        {"renamed", [](MemTable* mt) { mt->setValue(0, QStringLiteral("KalipKod"), QStringLiteral("K7")); },
         "Kayıtlı Kalıbın Kodu Değiştirilemez! (K1)"},
    };
    for (const Vaka& v : vakalar) {
        // A new form for each case reads the stored list again, so a refused edit does not carry
        // over into the next case.
        TFAsortiBarkodKaliplari f;
        f.show();
        v.duzenle(f.mt);
        f.BtnKaydet->click();
        EXPECT_EQ(script.lastShown(), u8(v.mesaj)) << v.ad;
        EXPECT_EQ(kaliplar(), (QStringList{"K1:K1:-", "K2:K2:-"})) << v.ad;
    }
    // a code another workstation stored after the list was read
    TFAsortiBarkodKaliplari f;
    f.show();
    ekle("K4")(f.mt);
    ekle("K8")(f.mt);
    // Stored only after the form has read its list, so comparing the grid's own rows cannot find
    // the clash. K4 stands before K8 in the grid and is itself valid; its absence below shows that
    // one refused code stops the whole save.
    kalip(QStringLiteral("K8"));
    f.BtnKaydet->click();
    EXPECT_EQ(script.lastShown(), u8("K8 Kalıp Kodu Zaten Tanımlı!"));
    EXPECT_EQ(kaliplar(), (QStringList{"K1:K1:-", "K2:K2:-", "K8:K8:-"})) << "K4 went back with the rest";
}

TEST_F(AsortiKalipTest, DeletingAsksFirstAndTakesTheLinesAlong)
{
    TFAsortiBarkodKaliplari f;
    f.show();
    f.dbgTV->setCurrentRow(0);
    // The answer is set before the click because the question opens during it.
    script.answer(DlgButton::No);
    f.BtnSil->click();
    EXPECT_EQ(script.lastShown(), u8("K1 Kalıbı ve Satırları Silinecek. Emin misiniz?"));
    EXPECT_EQ(kaliplar().size(), 2);

    script.answer(DlgButton::Yes);
    f.BtnSil->click();
    EXPECT_EQ(script.lastShown(), u8("Kayıt Tamamlandı!"));
    EXPECT_EQ(kaliplar(), QStringList{"K2:K2:-"});
    EXPECT_TRUE(satirlar("K1").isEmpty());
    // K2 keeps its single line, so the line delete is limited to the chosen template.
    EXPECT_EQ(satirlar("K2").size(), 1);
    EXPECT_EQ(f.mt->rowCount(), 1);

    // a double click opens the lines of the row's template
    QString acilanKalip;
    // Looks at each dialog as it opens and notes the template code if it is the lines form; any
    // other dialog leaves the text empty and fails the check.
    acilinca = [&](QDialog* d) {
        if (auto* v = qobject_cast<TFAsortiBarkodKaliplariVeri*>(d))
            acilanKalip = v->KalipKod;
    };
    // K1 is gone by now, so row 0 is K2.
    emit f.dbgTV->rowDoubleClicked(0);
    EXPECT_EQ(acilanKalip, QStringLiteral("K2"));
}

TEST_F(AsortiKalipTest, LinesFormReplacesTheLinesAndKeepsThemWhenEmptiedOrWrong)
{
    {
        TFAsortiBarkodKaliplariVeri f;
        // The code is set before show, because the lines are already expected in the grid right
        // after it.
        f.KalipKod = QStringLiteral("K1");
        f.show();
        ASSERT_EQ(f.mt->rowCount(), 2) << qPrintable(script.shown().join(QStringLiteral("|")));
        EXPECT_EQ(f.mt->value(1, QStringLiteral("Beden")).toString(), QStringLiteral("M"));
        f.mt->appendRow(QVariantMap{{QStringLiteral("Beden"), QStringLiteral("XL")}, {QStringLiteral("Adet"), 3}});
        f.mt->setValue(0, QStringLiteral("Adet"), 1);
        f.BtnKaydet->click();
        EXPECT_EQ(script.lastShown(), QStringLiteral("Kayit Tamamlandi!"));
        EXPECT_FALSE(f.isVisible());
    }
    EXPECT_EQ(satirlar("K1"), (QStringList{"1:S:1", "2:M:4", "3:XL:3"}));

    {
        TFAsortiBarkodKaliplariVeri f;
        f.KalipKod = QStringLiteral("K1");
        f.show();
        // Text that is no number fails on conversion; the form stays open so that the entry can be
        // corrected.
        f.mt->setValue(2, QStringLiteral("Adet"), QStringLiteral("üç"));
        f.BtnKaydet->click();
        EXPECT_TRUE(script.lastShown().startsWith(u8("Kayıt Tamamlanamadı!\nEConvertError ... "))) << qPrintable(script.lastShown());
        EXPECT_TRUE(f.isVisible());
        script.clearShown();
        // With an empty grid the save shows no message and just closes the form. The check after
        // this block covers both attempts: neither the failed conversion nor the empty grid
        // changed the three stored lines.
        f.mt->clear();
        f.BtnKaydet->click();
        EXPECT_TRUE(script.shown().isEmpty());
        EXPECT_FALSE(f.isVisible());
    }
    EXPECT_EQ(satirlar("K1"), (QStringList{"1:S:1", "2:M:4", "3:XL:3"}));
}
