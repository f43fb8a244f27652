#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/MemTable.h"
#include "products/DikimTalimatiArayuzu.h"
#include "products/VaryantGiris.h"
#include "products/tests/NitelikFixture.h"

#include <QLineEdit>

using namespace talvo;
using namespace talvo::testing;

namespace {

// Plays the part of the instruction form. Its number 21 is the dikimid in the queries below, and
// kayitVar records what a dialog reports back through setKayitVar.
struct Talimat : DikimTalimatiArayuzu {
    QString no = QStringLiteral("21");
    bool kayitVar = false;
    QString hareketNo() const override { return no; }
    bool vAsorti() const override { return false; }
    QString AsorKal() const override { return {}; }
    void setKayitVar(bool v) override { kayitVar = v; }
};

class VaryantTest : public NitelikTest {
protected:
    // Adds a value row to one slot, in the column order number then text. The text is read as
    // UTF-8 so that Turkish letters survive.
    void deger(TFYeniVaryant& f, int slot, int no, const char* d)
    {
        f.mt[size_t(slot)]->appendRow(QVariantList{no, QString::fromUtf8(d)});
    }
};

TEST_F(VaryantTest, YukleStoresNamedSlotsWithValuesAndRefusesADuplicateName)
{
    DialogScript script;
    Talimat t;
    {
        TFYeniVaryant f(t);
        f.CinsKod = QStringLiteral("K");
        f.ModelKod = QStringLiteral("M1");
        f.show();
        f.LbVaryant[0]->setText(QStringLiteral("RENK"));
        deger(f, 0, 1, "KIRMIZI");
        deger(f, 0, 2, "MAVI");
        f.LbVaryant[1]->setText(QStringLiteral("YAKA"));
        deger(f, 1, 1, "V");
        f.LbVaryant[2]->setText(QStringLiteral("KOL"));   // named, no values: not stored
        f.BtnYukle->click();
        EXPECT_TRUE(script.shown().isEmpty()) << script.lastShown().toStdString();
        EXPECT_TRUE(f.isVisible()) << "the form stays open";

        // two slots of one name: refused, nothing changes
        f.LbVaryant[1]->setText(QStringLiteral("RENK"));
        // The first save is already in the database, so a refused second one must leave it whole:
        // the queries below still find YAKA in slot 2.
        f.BtnYukle->click();
        EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("Kayıt Tamamlanamadı!")));
    }
    // sirano is the slot index plus one. The last part is 1 for both variants although RENK has
    // two values, so it is not the number of values.
    EXPECT_EQ(sutun(QStringLiteral("select sirano || ':' || varyant || ':' || deger from sss_kr_dikimvaryant "
                                   "where dikimid = 21 order by sirano")),
              (QStringList{QStringLiteral("1:RENK:1"), QStringLiteral("2:YAKA:1")}));
    EXPECT_EQ(sutun(QStringLiteral("select varyant || sirano || varyantdeger from sss_kr_dikimvaryantdeger "
                                   "where dikimid = 21 order by varyant, sirano")),
              (QStringList{QStringLiteral("RENK1KIRMIZI"), QStringLiteral("RENK2MAVI"), QStringLiteral("YAKA1V")}));
    // A new form has only the stored rows to load from, so it shows the name YAKA from the first
    // save and not the refused RENK.
    TFYeniVaryant g(t);
    g.CinsKod = QStringLiteral("K");
    g.ModelKod = QStringLiteral("M1");
    g.show();
    EXPECT_EQ(g.LbVaryant[1]->text(), QStringLiteral("YAKA"));
    EXPECT_EQ(g.mt[0]->rowCount(), 2);
}

TEST_F(VaryantTest, ValuesAreProposedFromTheColoursAndSifirlaTouchesOnlyThisInstruction)
{
    // Three cards but two colours, since LACİVERT occurs twice; the form should propose each
    // colour once.
    for (auto [stok, renk] : {std::pair{"S1", "LACİVERT"}, std::pair{"S2", "EKRU"}, std::pair{"S3", "LACİVERT"}})
        exec(QStringLiteral("insert into sss_kr_stokkart (stokkod, modelkod, unvan, nitelikveri1) values (:s, 'M1', :s, :r)"),
             {{QStringLiteral("s"), QString::fromLatin1(stok)}, {QStringLiteral("r"), QString::fromUtf8(renk)}});
    // The two rows differ only in their instruction number, so a delete by model or variant alone
    // would remove both.
    for (const char* id : {"21", "22"})
        exec(QStringLiteral("insert into sss_kr_dikimbedenadet (dikimid, cinskod, modelkod, varyant, renk, sirano, beden, adet) "
                            "values (:d, 'K', 'M1', 'RENK', 'EKRU', 1, 'S', 2)"),
             {{QStringLiteral("d"), QString::fromLatin1(id)}});
    DialogScript script;
    Talimat t;
    const auto ac = [&t] {
        auto f = std::make_unique<TFVaryantGiris>(t);
        f->CinsKod = QStringLiteral("K");
        f->ModelKod = QStringLiteral("M1");
        f->Varyant = QStringLiteral("RENK");
        f->show();
        return f;
    };
    {
        auto f = ac();
        ASSERT_EQ(f->mt->rowCount(), 2) << "the model's distinct colours";
        // The proposals are numbered from 1, so the row at index 1 has No 2.
        EXPECT_EQ(f->mt->value(1, QStringLiteral("No")).toInt(), 2);
        f->BtnExit->click();
    }
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_dikimvaryantdeger")), 0) << "ÇIKIŞ stores nothing";
    EXPECT_FALSE(t.kayitVar);
    {
        auto f = ac();
        f->BtnSifirla->click();
        // The size rows are gone as soon as the button is clicked, before BtnTamam confirms the
        // form.
        EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_dikimbedenadet where dikimid = 21")), 0);
        EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_dikimbedenadet where dikimid = 22")), 1);
        f->BtnTamam->click();
    }
    // Only confirming reports a record to the instruction and stores the two proposed colours,
    // even though the user typed nothing.
    EXPECT_TRUE(t.kayitVar);
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_dikimvaryantdeger where dikimid = 21")), 2);
}

} // namespace
