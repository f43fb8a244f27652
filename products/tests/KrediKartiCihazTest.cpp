// Card payment devices: the number drawn inside the save, the checks in their order, the
// bank-card right on a typed collection account, the names beside the codes.
#include "products/KrediKartiCihazService.h"
#include "products/KrediKartiCihazTanim.h"
#include "products/tests/TanimKartFixture.h"

using namespace talvo;
using namespace talvo::testing;

namespace {

// Sets up a bank, a branch and the accounts that a device refers to. Of the two bank accounts the
// user holds the right to 102.01.00001 only; BankaRoot at 0 makes that list count.
class KrediKartiCihazTest : public TanimKartTest {
protected:
    void SetUp() override
    {
        TanimKartTest::SetUp();
        exec(QStringLiteral("insert into om_kr_bankalar (bankano, unvan) values ('3', 'GARANTI')"));
        exec(QStringLiteral("insert into om_kr_subeler (bankano, subeno, unvan) values ('3', '12', 'MERTER')"));
        hesap("108.01.00001", "POS ALACAKLARI");
        hesap("102.01.00001", "GARANTI TL");
        hesap("102.01.00002", "ISBANK TL");
        dm->SLBankaKartYetki = QStringList{QStringLiteral("102.01.00001")};
        dm->BankaRoot = 0;
    }
    // Sets the last number drawn, not the next one: after sayac(41) the next device is 42.
    void sayac(int n)
    {
        exec(QStringLiteral("update referanslar set referans = :n where tabloadi = 'KKKartNo'"), {{QStringLiteral("n"), n}});
    }
    int sayacDegeri() { return sayi(QStringLiteral("select referans from referanslar where tabloadi = 'KKKartNo'")); }
    // Fills every field except the number, which Ekle proposes, so it is called after Ekle. Bank
    // and branch are typed as text although they are stored as whole numbers.
    void doldur(TFrmKrediKartiCihazTanim& f, const char* tahsil = "102.01.00001")
    {
        f.EdtUnvan->setText(QStringLiteral("GARANTI POS 1"));
        f.EdtBankaKodu->setText(QStringLiteral("3"));
        f.EdtSubeKodu->setText(QStringLiteral("12"));
        f.EdtPortfoyHesapNo->setText(QStringLiteral("108.01.00001"));
        f.EdtTahsilHesapNo->setText(QString::fromLatin1(tahsil));
        f.EdtVadeGun->setValue(30);
    }
    int cihazSayisi() { return sayi(QStringLiteral("select count(*) from om_kr_kkcihaztanim")); }
};

} // namespace

// Lets a second save slip in between the proposal and the save of the first form. The proposal is
// only a preview, and the number that counts is drawn while saving.
TEST_F(KrediKartiCihazTest, TheShownNumberIsAProposalTheSaveDrawsTheNumber)
{
    sayac(41);
    DialogScript script;
    TFrmKrediKartiCihazTanim f;
    f.show();
    f.BtnEkle->click();
    EXPECT_EQ(f.EdtKartNo->text(), QStringLiteral("042"));
    doldur(f);
    // another workstation saves a device meanwhile
    dm->writeTransaction([&] {
        // Draws 42 from the same counter and pads it to 042, the very number the open form is
        // showing. The draw and the insert share one transaction, as they do in a real save.
        const QString no = KrediKartiCihazService::UcHane(QString::number(dm->HareketNoAl(KrediKartiCihazService::kSayac)));
        dm->DbWrite.exec(QStringLiteral("insert into om_kr_kkcihaztanim (kartno, unvan) values (:k, 'BASKA')"),
                         {{QStringLiteral("k"), no}});
    });
    f.BtnKaydet->click();
    EXPECT_TRUE(script.shown().isEmpty()) << qPrintable(script.lastShown());
    // The save takes 43 instead of the 042 shown, and the field is updated to the number really
    // stored.
    EXPECT_EQ(f.EdtKartNo->text(), QStringLiteral("043"));
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(sayacDegeri(), 43);
    SqlQuery q = dm->DbBaglanti.query(QStringLiteral(
        "select unvan, bankano, subeno, portfoyno, tahsilhesapno, vadegun from om_kr_kkcihaztanim where kartno = '043'"));
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("GARANTI POS 1"));
    EXPECT_EQ(q.value(1).toInt(), 3);
    EXPECT_EQ(q.value(2).toInt(), 12);
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("108.01.00001"));
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("102.01.00001"));
    EXPECT_EQ(q.value(5).toInt(), 30);
    // The right is written for 043, the number drawn, and not for the one proposed.
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from kartyetkileri where tip = 'POSCIHAZI' and kartno = '043'"
                                  " and kullaniciadi = 'ayse' and yetki = 1")),
              1);
    // the names beside the codes come with the load
    EXPECT_EQ(f.EdtBankaUnvan->text(), QStringLiteral("GARANTI"));
    EXPECT_EQ(f.EdtSubeUnvan->text(), QStringLiteral("MERTER"));
    EXPECT_EQ(f.EdtPortfoyHesapUnvan->text(), QStringLiteral("POS ALACAKLARI"));
    EXPECT_EQ(f.EdtTahsilHesapUnvan->text(), QStringLiteral("GARANTI TL"));
}

TEST_F(KrediKartiCihazTest, PastNineHundredNinetyNineNothingIsStored)
{
    sayac(999);
    DialogScript script;
    TFrmKrediKartiCihazTanim f;
    f.show();
    f.BtnEkle->click();
    // Padding only adds zeros in front: 42 becomes 042, while 1000 keeps its four digits. The
    // limit is enforced by the save and not by the display.
    EXPECT_EQ(f.EdtKartNo->text(), QStringLiteral("1000")) << "never cut to three digits";
    doldur(f);
    f.BtnKaydet->click();
    EXPECT_EQ(script.lastShown(), u8("Kredi Kartı Cihaz Numaraları Tükendi (En Fazla 999)! Kayıt Yapılmadı."));
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    // The counter still reads 999 after the refusal, so a save beyond the limit does not push it
    // further.
    EXPECT_EQ(sayacDegeri(), 999);
    EXPECT_EQ(cihazSayisi(), 0);
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from kartyetkileri")), 0);
}

TEST_F(KrediKartiCihazTest, ChecksComeInTheirOrderAndNumbersMustBeWhole)
{
    DialogScript script;
    TFrmKrediKartiCihazTanim f;
    f.show();
    struct Case {
        QLineEdit* emptied;
        const char* mesaj;
    };
    // Listed in the order of the checks, which the loop below relies on.
    const Case bos[] = {{f.EdtKartNo, "KartNo Alanı Boş Olamaz!"},
                        {f.EdtUnvan, "Unvan Alanı Boş Olamaz!"},
                        {f.EdtBankaKodu, "BankaKodu Alanı Boş Olamaz!"},
                        {f.EdtSubeKodu, "ŞubeKodu Alanı Boş Olamaz!"},
                        {f.EdtPortfoyHesapNo, "PortföyHesapNo Alanı Boş Olamaz!"},
                        {f.EdtTahsilHesapNo, "TahsilHesapNo Alanı Boş Olamaz!"}};
    f.BtnEkle->click();
    doldur(f);
    // emptied from the last to the first: each message is the first failing check
    for (int i = int(std::size(bos)) - 1; i >= 0; --i) {
        bos[i].emptied->clear();
        f.BtnKaydet->click();
        EXPECT_EQ(script.lastShown(), u8(bos[i].mesaj));
    }
    // The loop has emptied the number field too, so add mode is entered afresh to get a new
    // proposal.
    f.Gecis(TFBaseHareket::Bos);
    f.BtnEkle->click();
    doldur(f);
    // 12A is not empty and passes the checks above; it fails only when it is turned into a whole
    // number.
    f.EdtSubeKodu->setText(QStringLiteral("12A"));
    f.BtnKaydet->click();
    EXPECT_TRUE(script.lastShown().startsWith(u8("İşlem başarısız.\nEConvertError ... "))) << qPrintable(script.lastShown());
    EXPECT_EQ(cihazSayisi(), 0);
    // The counter is still at 0, so a refused value costs no number.
    EXPECT_EQ(sayacDegeri(), 0);
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
}

TEST_F(KrediKartiCihazTest, ACollectionAccountOutsideTheBankRightsIsRefused)
{
    DialogScript script;
    TFrmKrediKartiCihazTanim f;
    f.show();
    f.BtnEkle->click();
    // This account exists in the chart but is missing from SLBankaKartYetki, so the refusal is
    // about the right and not about an unknown number.
    doldur(f, "102.01.00002");
    f.BtnKaydet->click();
    EXPECT_EQ(script.lastShown(), u8("102.01.00002 Tahsil Hesabına Yetkiniz Bulunmamaktadır."));
    EXPECT_EQ(cihazSayisi(), 0);
    // the lookup offers the same accounts
    lookup.answer = {};
    f.findChild<QToolButton*>(QStringLiteral("EdtTahsilHesapNoButton"))->click();
    EXPECT_TRUE(lookup.askedSql.contains(QStringLiteral("hesapno='102.01.00001'"))) << qPrintable(lookup.askedSql);
    EXPECT_FALSE(lookup.askedSql.contains(QStringLiteral("102.01.00002")));
    // with every bank right the account is accepted
    dm->BankaRoot = 1;
    // The form is neither reopened nor filled again, so BankaRoot is read at the time of the save.
    f.BtnKaydet->click();
    EXPECT_EQ(cihazSayisi(), 1);
}

TEST_F(KrediKartiCihazTest, LoadChangeAndDelete)
{
    // Inserted directly, so there is no right for 007 and the counter has not moved. Whatever
    // appears in either later comes from the screen.
    exec(QStringLiteral("insert into om_kr_kkcihaztanim (kartno, unvan, bankano, subeno, portfoyno, tahsilhesapno, vadegun)"
                        " values ('007', 'ESKI POS', 3, 12, '108.01.00001', '102.01.00001', 45)"));
    DialogScript script;
    TFrmKrediKartiCihazTanim f;
    f.show();
    // a number that no device has keeps the add mode; an existing one is shown
    f.BtnEkle->click();
    yaz(f.EdtKartNo, QStringLiteral("008"));
    enter(f.EdtKartNo);
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    yaz(f.EdtKartNo, QStringLiteral("007"));
    enter(f.EdtKartNo);
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(f.EdtVadeGun->value(), 45);
    EXPECT_EQ(f.EdtSubeUnvan->text(), QStringLiteral("MERTER"));

    f.BtnDegistir->click();
    f.EdtVadeGun->setValue(60);
    f.BtnKaydet->click();
    EXPECT_EQ(sayi(QStringLiteral("select vadegun from om_kr_kkcihaztanim where kartno = '007'")), 60);
    EXPECT_EQ(sayacDegeri(), 0) << "a change draws no number";
    // The inserted device had no right, so this one was granted by saving the change.
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from kartyetkileri where tip = 'POSCIHAZI' and kartno = '007'")), 1);

    // No answer is queued, because deleting a device asks nothing, unlike deleting an account or a
    // card type.
    f.BtnSil->click();
    EXPECT_TRUE(script.shown().isEmpty()) << "no question";
    EXPECT_EQ(cihazSayisi(), 0);
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from kartyetkileri where kartno = '007'")), 1) << "the right stays";
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Bos);
}

// Covers the three things a new device writes: its row, the counter and the right. The insert of
// the right is made to fail, and the other two must not remain.
TEST_F(KrediKartiCihazTest, AFailedSaveLeavesDeviceCounterAndRightsAsTheyWere)
{
    sayac(5);
    bozuk(QStringLiteral("kartyetkileri"), "insert");
    DialogScript script;
    TFrmKrediKartiCihazTanim f;
    f.show();
    f.BtnEkle->click();
    doldur(f);
    f.BtnKaydet->click();
    EXPECT_TRUE(script.lastShown().startsWith(u8("İşlem başarısız.\nEDatabaseError ... "))) << qPrintable(script.lastShown());
    // A draw would have moved the counter to 6. Reading 5 afterwards means that the number is free
    // for the next save and no gap appears.
    EXPECT_EQ(sayacDegeri(), 5);
    EXPECT_EQ(cihazSayisi(), 0);
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from kartyetkileri")), 0);
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
}
