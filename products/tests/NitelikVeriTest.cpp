#include "core/Dm.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "products/NitelikTanimlamaVeri.h"
#include "products/NitelikVeriService.h"
#include "products/StandartRenkler.h"
#include "products/tests/NitelikFixture.h"

using namespace talvo;
using namespace talvo::testing;

namespace {

class NitelikVeriTest : public NitelikTest {
protected:
    void SetUp() override
    {
        NitelikTest::SetUp();
        if (HasFatalFailure())
            return;
        cins(QStringLiteral("GOMLEK"));
        nitelik(QStringLiteral("GOMLEK"), QStringLiteral("DOKU"), 3);
    }
    std::unique_ptr<TFrmNitelikTanimlamaVeri> ac()
    {
        auto f = std::make_unique<TFrmNitelikTanimlamaVeri>();
        f->CinsAdi = QStringLiteral("GOMLEK");
        f->NitelikAdi = QStringLiteral("DOKU");
        f->show();
        return f;
    }
    int degerSayisi() { return say(QStringLiteral("select count(*) from sss_kr_cinsnitelikveri")); }
    QStringList kodlar(const MemTable& mt)
    {
        QStringList l;
        for (int r = 0; r < mt.rowCount(); ++r)
            l << mt.value(r, QStringLiteral("VeriKod")).toString();
        return l;
    }
};

} // namespace

TEST_F(NitelikVeriTest, TurkishCapitalsAreCorrectedInTheGridAndStoredByTheNextSave)
{
    auto f = ac();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Nitelik Tanımlama Veri(GOMLEK - DOKU)"));
    for (const char* kod : {"ÖRGÜ", "ORGÜ", "ORGU"})
        f->mt->appendRow(QVariantList{u8(kod), u8(kod), 1});
    script.answer(DlgButton::Yes);   // correct automatically
    script.answer(DlgButton::Yes);   // drop the second ORGU
    script.answer(DlgButton::Yes);   // and the third
    f->cxButton1->click();
    EXPECT_EQ(script.shown(), (QStringList{u8("Türkçe Karakter Kullanılamaz!"), u8("Otomatik Düzenlensin Mi?"),
                                           u8("Kayıtı Silmek İstediğinize Emin misiniz?"),
                                           u8("Kayıtı Silmek İstediğinize Emin misiniz?")}));
    EXPECT_EQ(kodlar(*f->mt), QStringList{QStringLiteral("ORGU")});
    EXPECT_EQ(degerSayisi(), 0) << "the correction stores nothing";
    EXPECT_TRUE(f->isVisible());

    f->cxButton1->click();
    EXPECT_EQ(script.lastShown(), u8("Kayıt İşlemi Başarıyla Tamamlandı"));
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(deger(QStringLiteral("select verikod || '|' || unvan from sss_kr_cinsnitelikveri")).toString(),
              QStringLiteral("ORGU|ORGU"));
}

TEST_F(NitelikVeriTest, NoToTheCorrectionOrToARemovalKeepsTheRows)
{
    auto f = ac();
    f->mt->appendRow(QVariantList{u8("ÇİZGİ"), QString(), 1});
    f->mt->appendRow(QVariantList{QStringLiteral("CIZGI"), QString(), 2});
    script.answer(DlgButton::No);
    f->cxButton1->click();
    EXPECT_EQ(kodlar(*f->mt), (QStringList{u8("ÇİZGİ"), QStringLiteral("CIZGI")}));
    // corrected, the second spelling asked about and kept
    script.answer(DlgButton::Yes);
    script.answer(DlgButton::No);
    f->cxButton1->click();
    EXPECT_EQ(kodlar(*f->mt), (QStringList{QStringLiteral("CIZGI"), u8("ÇİZGİ")}));
    EXPECT_EQ(degerSayisi(), 0);
}

TEST_F(NitelikVeriTest, RepeatedCodesAreAMessageNotAKeyFailure)
{
    auto f = ac();
    f->mt->appendRow(QVariantList{QString(), QString(), 1});
    f->mt->setValue(0, QStringLiteral("VeriKod"), QStringLiteral("saten"));
    EXPECT_EQ(f->mt->value(0, QStringLiteral("VeriKod")).toString(), QStringLiteral("SATEN")) << "typed upper case";
    f->mt->appendRow(QVariantList{QStringLiteral("SATEN"), QString(), 2});
    f->cxButton1->click();
    EXPECT_EQ(script.shown(), QStringList{u8("\"SATEN\" değeri listede birden fazla! Kayıt yapılmadı.")});
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(degerSayisi(), 0);
}

TEST_F(NitelikVeriTest, StandardColoursAreAppendedNumberedFromOneEachTime)
{
    for (const char* r : {"SIYAH", "BEYAZ", "LACIVERT"})
        exec(QStringLiteral("insert into sss_kr_renkler (verikod) values (:r)"), {{QStringLiteral("r"), QString::fromLatin1(r)}});
    auto f = ac();
    f->mt->appendRow(QVariantList{QStringLiteral("EKRU"), QString(), 9});
    f->BtnStandart->click();
    f->BtnStandart->click();
    EXPECT_EQ(kodlar(*f->mt), (QStringList{QStringLiteral("EKRU"), QStringLiteral("BEYAZ"), QStringLiteral("LACIVERT"),
                                           QStringLiteral("SIYAH"), QStringLiteral("BEYAZ"), QStringLiteral("LACIVERT"),
                                           QStringLiteral("SIYAH")}));
    EXPECT_EQ(f->mt->value(4, QStringLiteral("Numara")).toInt(), 1);
    EXPECT_EQ(f->mt->value(6, QStringLiteral("Numara")).toInt(), 3);
}

TEST_F(NitelikVeriTest, DeletingAValueAsksAndDeletesAtOnce)
{
    exec(QStringLiteral("insert into sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) "
                        "values ('GOMLEK', 'DOKU', 'SATEN', 'SATEN', 1)"));
    exec(QStringLiteral("insert into sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) "
                        "values ('GOMLEK', 'DOKU', 'KETEN', 'KETEN', 2)"));
    auto f = ac();
    ASSERT_EQ(f->mt->rowCount(), 2);
    script.answer(DlgButton::No);
    EXPECT_FALSE(f->VeriSil(0));
    EXPECT_EQ(degerSayisi(), 2);
    EXPECT_EQ(f->mt->rowCount(), 2);
    script.answer(DlgButton::Yes);
    EXPECT_TRUE(f->VeriSil(0));
    EXPECT_EQ(degerSayisi(), 1);
    EXPECT_EQ(kodlar(*f->mt), QStringList{QStringLiteral("KETEN")});

    // an emptied list deletes every value and closes
    f->mt->clear();
    f->cxButton1->click();
    EXPECT_EQ(degerSayisi(), 0);
    EXPECT_FALSE(f->isVisible());
}

TEST_F(NitelikVeriTest, StandardColoursScreenReplacesTheList)
{
    exec(QStringLiteral("insert into sss_kr_renkler (verikod) values ('KIRMIZI')"));
    TFStandartRenkler f;
    f.show();
    ASSERT_EQ(f.mt->rowCount(), 1);
    f.mt->appendRow(QVariantList{QStringLiteral("BORDO")});
    f.mt->appendRow(QVariantList{QString()});
    f.BtnTamam->click();
    EXPECT_EQ(script.lastShown(), u8("Kayıt İşlemi Başarıyla Tamamlandı"));
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_renkler")), 2);

    TFStandartRenkler g;
    g.show();
    ASSERT_EQ(g.mt->rowCount(), 2);
    EXPECT_EQ(g.mt->value(0, QStringLiteral("KOD")).toString(), QStringLiteral("BORDO")) << "ordered by name";
    script.answer(DlgButton::Yes);
    EXPECT_TRUE(g.RenkSil(0));
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_renkler")), 1);
    g.mt->clear();
    g.BtnTamam->click();
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_renkler")), 0);
}
