#include "core/Dm.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "products/CinsNitelikleri.h"
#include "products/CinsService.h"
#include "products/NitelikTanimlamaVeri.h"
#include "products/NitelikTanimlamaYeni.h"
#include "products/tests/NitelikFixture.h"

using namespace talvo;
using namespace talvo::testing;

namespace {

class KindsScreenTest : public NitelikTest {
protected:
    void SetUp() override
    {
        NitelikTest::SetUp();
        if (HasFatalFailure())
            return;
        f = std::make_unique<TFrmNitelikTanimlamaYeni>();
        f->show();
    }
    void TearDown() override
    {
        f.reset();
        NitelikTest::TearDown();
    }
    void sayfa(int i) { f->Nitelikpage->setCurrentIndex(i); }
    int kindRows(const QString& kod)
    {
        return say(QStringLiteral("select count(*) from sss_kr_cins where cinskod = :k"), {{QStringLiteral("k"), kod}});
    }
    QVariant sayac(const QString& kod)
    {
        return deger(QStringLiteral("select referans from referanslar where tabloadi = :k"), {{QStringLiteral("k"), kod}});
    }
    std::unique_ptr<TFrmNitelikTanimlamaYeni> f;
};

} // namespace

TEST_F(KindsScreenTest, ANewKindIsStoredOnceWithItsCounterRow)
{
    f->mtcins->appendRow(QVariantList{QStringLiteral("ETEK"), QStringLiteral("Etek"), 7});
    f->mtcins->appendRow(QVariantList{QString(), QStringLiteral("kodsuz"), 0});
    f->BtnCinsEkle->click();
    EXPECT_EQ(script.lastShown(), u8("Kayıt İşlemi Başarıyla Tamamlandı"));
    EXPECT_EQ(kindRows(QStringLiteral("ETEK")), 1);
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_cins")), 1) << "a row without a code is skipped";
    EXPECT_EQ(say(QStringLiteral("select barkodayrac from sss_kr_cins")), 7);
    EXPECT_EQ(say(QStringLiteral("select flg_barkod + sonbarkod from sss_kr_cins")), 0);
    EXPECT_EQ(sayac(QStringLiteral("ETEK")), QVariant(qint64(0)));
    EXPECT_TRUE(dm.SLCinsList_Kod.contains(QStringLiteral("ETEK"))) << "the kind cache is refreshed";

    // saving again writes nothing and says so
    f->BtnCinsEkle->click();
    EXPECT_EQ(script.lastShown(), u8("Kaydedilecek yeni cins yok."));
    EXPECT_EQ(kindRows(QStringLiteral("ETEK")), 1);
    EXPECT_EQ(say(QStringLiteral("select count(*) from referanslar where tabloadi = 'ETEK'")), 1);
}

TEST_F(KindsScreenTest, AKindNamedLikeAUsedCounterNeverSetsItBack)
{
    exec(QStringLiteral("update referanslar set referans = 41 where tabloadi = 'Depo'"));
    f->mtcins->appendRow(QVariantList{QStringLiteral("Depo"), QStringLiteral("Depo ürünleri"), 0});
    f->BtnCinsEkle->click();
    EXPECT_EQ(kindRows(QStringLiteral("Depo")), 1);
    EXPECT_EQ(sayac(QStringLiteral("Depo")), QVariant(qint64(41)));
}

TEST_F(KindsScreenTest, TwoNewKindsWithOneCodeAreRefusedBeforeAnythingIsWritten)
{
    f->mtcins->appendRow(QVariantList{QStringLiteral("GOMLEK"), QStringLiteral("Gömlek"), 1});
    f->mtcins->appendRow(QVariantList{QStringLiteral("ETEK"), QStringLiteral("Etek"), 2});
    f->mtcins->appendRow(QVariantList{QStringLiteral("etek"), QStringLiteral("Etek 2"), 3});
    f->BtnCinsEkle->click();
    EXPECT_EQ(script.lastShown(), u8("\"etek\" cins kodu birden fazla satırda var! Cinsler kaydedilmedi."));
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_cins")), 0);
    EXPECT_EQ(say(QStringLiteral("select count(*) from referanslar where tabloadi in ('GOMLEK', 'ETEK')")), 0);
}

TEST_F(KindsScreenTest, AStoredKindKeepsItsCode)
{
    cins(QStringLiteral("ETEK"));
    sayfa(1);
    sayfa(0);
    f->mtcins->setValue(0, QStringLiteral("CinsKod"), QStringLiteral("ETEK2"));
    f->BtnCinsEkle->click();
    EXPECT_EQ(script.lastShown(), u8("Kayıtlı cinsin kodu değiştirilemez: \"ETEK\""));
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_cins")), 1);
}

TEST_F(KindsScreenTest, AKindWithAStockMovementIsKeptOneWithoutIsDeletedOnYes)
{
    cins(QStringLiteral("ETEK"));
    cins(QStringLiteral("PANTOLON"));
    stokKart(QStringLiteral("ETK-001"), QStringLiteral("ETEK"));
    stokKart(QStringLiteral("PNT-001"), QStringLiteral("PANTOLON"));   // a card, but no movement
    malGiris(1, QStringLiteral("MERKEZ"), {{QStringLiteral("ETK-001"), 5}});
    sayfa(1);
    sayfa(0);
    ASSERT_EQ(f->mtcins->rowCount(), 2);
    const int etek = f->mtcins->locate(QStringLiteral("CinsKod"), QStringLiteral("ETEK"));
    EXPECT_FALSE(f->CinsSil(etek));
    EXPECT_EQ(script.shown(), QStringList{u8("CinsKod ile İşlemler Var!Silemezsiniz!")}) << "no question follows";
    EXPECT_EQ(kindRows(QStringLiteral("ETEK")), 1);
    EXPECT_EQ(f->mtcins->rowCount(), 2);

    const int pantolon = f->mtcins->locate(QStringLiteral("CinsKod"), QStringLiteral("PANTOLON"));
    script.answer(DlgButton::No);
    EXPECT_FALSE(f->CinsSil(pantolon));
    EXPECT_EQ(kindRows(QStringLiteral("PANTOLON")), 1);
    script.answer(DlgButton::Yes);
    EXPECT_TRUE(f->CinsSil(pantolon));
    EXPECT_EQ(kindRows(QStringLiteral("PANTOLON")), 0);
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_stokkart where cinskod = 'PANTOLON'")), 1)
        << "its cards stay";
    EXPECT_EQ(f->mtcins->rowCount(), 1);
}

TEST_F(KindsScreenTest, AnAttributeHeldByAStockCardIsNotDeleted)
{
    cins(QStringLiteral("GOMLEK"));
    nitelik(QStringLiteral("GOMLEK"), QStringLiteral("RENK"), 1);
    nitelik(QStringLiteral("GOMLEK"), QStringLiteral("BEDEN"), 2);
    nitelik(QStringLiteral("GOMLEK"), QStringLiteral("KOL"), 3);
    stokKart(QStringLiteral("G-1"), QStringLiteral("GOMLEK"), {{QStringLiteral("nitelikveri1"), QStringLiteral("MAVI")},
                                                               {QStringLiteral("nitelikveri2"), QStringLiteral("M")}});
    stokKart(QStringLiteral("G-2"), QStringLiteral("GOMLEK"), {{QStringLiteral("nitelikveri3"), QString()}});
    sayfa(1);
    ASSERT_EQ(f->mtNitelik->rowCount(), 3);
    EXPECT_FALSE(f->NitelikSil(f->mtNitelik->locate(QStringLiteral("NitelikAdi"), QStringLiteral("BEDEN"))));
    EXPECT_EQ(script.lastShown(), u8("Nitelik ile Stoklar Var!Silemezsiniz!"));
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_cinsnitelik")), 3);

    // an empty value holds nothing
    script.answer(DlgButton::Yes);
    EXPECT_TRUE(f->NitelikSil(f->mtNitelik->locate(QStringLiteral("NitelikAdi"), QStringLiteral("KOL"))));
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_cinsnitelik where nitelikkod = 'KOL'")), 0);
    EXPECT_EQ(f->mtNitelik->rowCount(), 2);
}

TEST_F(KindsScreenTest, AttributeSavesRefuseBadNumbersAndRepeats)
{
    cins(QStringLiteral("GOMLEK"));
    nitelik(QStringLiteral("GOMLEK"), QStringLiteral("RENK"), 1);
    struct Durum {
        QVariantList satir;
        const char* mesaj;
    };
    const Durum durumlar[] = {
        {{QStringLiteral("GOMLEK"), 0, QStringLiteral("YAKA"), QString()},
         "GOMLEK cinsinin \"YAKA\" niteliğinin numarası 1 ile 5 arasında olmalıdır!"},
        {{QStringLiteral("GOMLEK"), 6, QStringLiteral("YAKA"), QString()},
         "GOMLEK cinsinin \"YAKA\" niteliğinin numarası 1 ile 5 arasında olmalıdır!"},
        {{QStringLiteral("GOMLEK"), 1, QStringLiteral("YAKA"), QString()}, "GOMLEK cinsinde 1 numaralı nitelik birden fazla!"},
        {{QStringLiteral("GOMLEK"), 2, QStringLiteral("RENK"), QString()}, "GOMLEK cinsinde \"RENK\" niteliği birden fazla!"},
        {{QStringLiteral("ETEK"), 2, QStringLiteral("BEDEN"), QString()}, "\"BEDEN\" niteliğinin cinsi \"ETEK\" tanımlı değil!"},
    };
    for (const Durum& d : durumlar) {
        sayfa(0);
        sayfa(1);
        f->mtNitelik->appendRow(d.satir);
        script.clearShown();
        f->BtnNitelikEkle->click();
        EXPECT_EQ(script.shown(), QStringList{u8(d.mesaj)});
        EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_cinsnitelik")), 1);
        EXPECT_TRUE(f->nitelikDegisti());
    }
    // a letter in the number
    MemTable t;
    CinsService(dm).nitelikleriOku(t);
    t.appendRow(QVariantList{QStringLiteral("GOMLEK"), QStringLiteral("x"), QStringLiteral("BEDEN"), QString()});
    EXPECT_THROW(CinsService(dm).nitelikleriKaydet(t), ConvertError);
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_cinsnitelik")), 1);
}

TEST_F(KindsScreenTest, ADatabaseErrorLeavesTheAttributesAsTheyWere)
{
    cins(QStringLiteral("GOMLEK"));
    nitelik(QStringLiteral("GOMLEK"), QStringLiteral("RENK"), 1);
    sayfa(1);
    // longer than the column: the insert fails after the delete ran
    f->mtNitelik->appendRow(QVariantList{QStringLiteral("GOMLEK"), 2, QString(60, u'B'), QString()});
    f->BtnNitelikEkle->click();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.lastShown().startsWith(u8("Kayıt Tamamlanamadı!\nEDatabaseError ... "))) << qPrintable(script.lastShown());
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_cinsnitelik where nitelikkod = 'RENK'")), 1);
    EXPECT_EQ(f->mtNitelik->rowCount(), 2) << "the grid keeps what was typed";
}

TEST_F(KindsScreenTest, AttributeValuesOpenOnlyOnceTheAttributesAreSaved)
{
    cins(QStringLiteral("GOMLEK"));
    sayfa(1);
    f->mtNitelik->appendRow(QVariantList{QStringLiteral("GOMLEK"), 1, QStringLiteral("RENK"), QStringLiteral("Renk")});
    f->mtNitelik->appendRow(QVariantList{QStringLiteral("GOMLEK"), 2, QString(), QStringLiteral("kodsuz")});
    f->NitelikVerileriAc(0);
    EXPECT_EQ(script.lastShown(), u8("İşlemi kaydetmeden nitelik verilerini tanımlayamazsınız"));
    EXPECT_TRUE(acilan.isEmpty());

    QString cinsAdi, nitelikAdi;
    acilinca = [&](QDialog* d) {
        auto* v = qobject_cast<TFrmNitelikTanimlamaVeri*>(d);
        ASSERT_NE(v, nullptr);
        cinsAdi = v->CinsAdi;
        nitelikAdi = v->NitelikAdi;
    };
    f->BtnNitelikEkle->click();
    EXPECT_EQ(script.lastShown(), u8("Kayıt İşlemi Başarıyla Tamamlandı"));
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_cinsnitelik")), 1) << "a row without a code is dropped";
    f->NitelikVerileriAc(0);
    EXPECT_EQ(acilan.size(), 1);
    EXPECT_EQ(cinsAdi, QStringLiteral("GOMLEK"));
    EXPECT_EQ(nitelikAdi, QStringLiteral("RENK"));
}

TEST_F(KindsScreenTest, StationsAreReplacedAndDeletedAfterTheQuestion)
{
    cins(QStringLiteral("GOMLEK"));
    sayfa(2);
    for (const auto& [no, ad] : {std::pair{1, "KESIM"}, {2, "DIKIM"}, {3, ""}, {4, "UTU"}})
        f->mtIstasyon->appendRow(QVariantList{QStringLiteral("GOMLEK"), no, QString::fromLatin1(ad)});
    f->cxButton1->click();
    EXPECT_EQ(script.lastShown(), u8("Kayıt İşlemi Başarıyla Tamamlandı"));
    EXPECT_EQ(say(QStringLiteral("select count(*) from tek_pr_istasyon")), 3);
    EXPECT_EQ(say(QStringLiteral("select istasyonno from tek_pr_istasyon where istasyon = 'UTU'")), 4);

    f->mtIstasyon->appendRow(QVariantList{QStringLiteral("GOMLEK"), 5, QStringLiteral("KESIM")});
    f->cxButton1->click();
    EXPECT_EQ(script.lastShown(), u8("GOMLEK cinsinde \"KESIM\" istasyonu birden fazla!"));
    EXPECT_EQ(say(QStringLiteral("select count(*) from tek_pr_istasyon")), 3);

    sayfa(0);
    sayfa(2);
    const int dikim = f->mtIstasyon->locate(QStringLiteral("IstasyonAdi"), QStringLiteral("DIKIM"));
    script.answer(DlgButton::No);
    EXPECT_FALSE(f->IstasyonSil(dikim));
    script.answer(DlgButton::Yes);
    EXPECT_TRUE(f->IstasyonSil(dikim));
    EXPECT_EQ(say(QStringLiteral("select count(*) from tek_pr_istasyon where istasyon = 'DIKIM'")), 0);
    EXPECT_EQ(say(QStringLiteral("select count(*) from tek_pr_istasyon")), 2);
}

TEST_F(KindsScreenTest, DoubleClickOnAKindOpensItsProperties)
{
    cins(QStringLiteral("ETEK"), QStringLiteral("Etek"));
    sayfa(1);
    sayfa(0);
    QString kod, unvan;
    acilinca = [&](QDialog* d) {
        auto* c = qobject_cast<TFCinsNitelikleri*>(d);
        ASSERT_NE(c, nullptr);
        kod = c->CinsKod;
        unvan = c->CinsUnvan;
    };
    emit f->dbgCins->rowDoubleClicked(0);
    EXPECT_EQ(kod, QStringLiteral("ETEK"));
    EXPECT_EQ(unvan, QStringLiteral("Etek"));
}
