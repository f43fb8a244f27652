// The store card: the code drawn inside the save, the five tick lists stored as codes,
// codes no longer offered kept, navigation by creation time, the end of the counter.
#include "platform/CheckCombo.h"
#include "stock/MagazaKart.h"
#include "stock/MagazaKartService.h"
#include "stock/tests/StockFixture.h"

using namespace talvo;
using namespace talvo::testing;

namespace {

// Fixture for the store card. It prepares three warehouses and a small chart of accounts from
// which the form fills its tick lists, including accounts that must not be offered. Tests open the
// card through kart(), work its buttons and read the stored columns back with alan(). Store codes
// come from the MagazaHareketNo counter, which sayac() can set to reach the end of the range.
class MagazaKartTest : public StockTest {
protected:
    void SetUp() override
    {
        StockTest::SetUp();
        for (const char* d : {"D1", "D2", "D3"})
            depo(d);
        // Runs after the warehouses are inserted, so that the list can contain them.
        dm->FillDepoList();
        // These prefixes decide which accounts go to which tick list: 102 gives the two bank
        // accounts, 101 and 121 together give the cheque list.
        dm->Kasa = QStringLiteral("100");
        dm->Banka = QStringLiteral("102");
        dm->KKPortfoy = QStringLiteral("108");
        dm->CekDuzPortfoy = QStringLiteral("101");
        dm->SenetDuzPortfoy = QStringLiteral("121");
        hesap("100.01.0001", "MERKEZ KASA");
        hesap("102.01.0001", "GARANTI TL");
        hesap("102.01.0002", "ISBANK TL");
        hesap("101.01.0001", "CEK PORTFOY");
        hesap("121.01.0001", "SENET PORTFOY");
        // 121.01.0001 lies below it, so this is a group account and is left out of the cheque
        // list.
        hesap("121.01", "SENETLER");   // not a leaf
        hesap("108.01.0001", "POS", 0);   // not active
    }
    void sayac(int n)
    {
        // An update only: it has no effect unless the counter row already exists.
        exec(QStringLiteral("update referanslar set referans = :n where tabloadi = 'MagazaHareketNo'"), {{QStringLiteral("n"), n}});
    }
    std::unique_ptr<TFMagazaKart> kart()
    {
        auto f = std::make_unique<TFMagazaKart>();
        // Records the store code instead of opening the user list, so the button can be tested
        // without a second dialog. It must be set before the button is clicked.
        f->kullaniciListesiAc = [this](const QString& kod) { listeAcilan << kod; };
        f->show();
        return f;
    }
    // The column name goes into the text because it cannot be bound. A column without a value
    // comes back as an empty string.
    QString alan(const char* kolon, const char* kod)
    {
        return deger(QStringLiteral("select %1 from sss_kr_magaza where magazakod = :k").arg(QLatin1String(kolon)),
                     {{QStringLiteral("k"), u8(kod)}})
            .toString();
    }
    QStringList listeAcilan;
};

} // namespace

TEST_F(MagazaKartTest, TheFirstStoreGets001AndItsTickedListsComeBackTicked)
{
    DialogScript script;
    auto f = kart();
    EXPECT_EQ(f->windowTitle(), u8("MAĞAZA TANIM"));
    EXPECT_EQ(f->chbDepoKod->entryCount(), 3);
    EXPECT_EQ(f->chbBanka->entryCount(), 2);
    EXPECT_EQ(f->chbCek->entryCount(), 2) << "cheque and note portfolios together, leaves only";
    EXPECT_EQ(f->chbKrediKarti->entryCount(), 0) << "inactive accounts are not offered";
    f->BtnEkle->click();
    // A preview of the next number; the counter itself moves only at the save.
    EXPECT_EQ(f->EdtMagazaKod->text(), QStringLiteral("001"));
    EXPECT_EQ(f->chbDepoKod->displayText(), QStringLiteral("Seçiniz"));
    f->EdtUnvan->setText(QStringLiteral("Alsancak"));
    // D3 is ticked before D1, but "D1;D3" is stored: the codes follow the order of the list, not
    // of the ticks.
    f->chbDepoKod->setChecked(QStringLiteral("D3"), true);
    f->chbDepoKod->setChecked(QStringLiteral("D1"), true);
    f->chbBanka->setChecked(QStringLiteral("102.01.0002"), true);
    // The box shows the account name, while the account code is what gets stored.
    EXPECT_EQ(f->chbBanka->displayText(), QStringLiteral("ISBANK TL"));
    f->BtnKaydet->click();
    EXPECT_EQ(script.shown(), QStringList{u8("Kayıt Tamamlandı!")});
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(alan("depokod", "001"), QStringLiteral("D1;D3"));
    EXPECT_EQ(alan("banka", "001"), QStringLiteral("102.01.0002"));
    EXPECT_EQ(alan("kasa", "001"), QString()) << "\"Seçiniz\" is never stored";
    EXPECT_EQ(alan("syskullanici", "001"), QStringLiteral("ayse"));
    // One save moved the counter by one, so showing the code on the new card did not use up a
    // number of its own.
    EXPECT_EQ(sayi(QStringLiteral("select referans from referanslar where tabloadi = 'MagazaHareketNo'")), 1);

    // a new card unticks everything; reading ticks the stored codes again
    f->BtnEkle->click();
    EXPECT_EQ(f->EdtMagazaKod->text(), QStringLiteral("002"));
    EXPECT_TRUE(f->chbDepoKod->codes().isEmpty());
    f->BtnVazgec->click();
    ASSERT_TRUE(f->KayitOku(QStringLiteral("001")));
    EXPECT_EQ(f->chbDepoKod->checkedCodes(), (QStringList{QStringLiteral("D1"), QStringLiteral("D3")}));
    EXPECT_EQ(f->chbBanka->codes(), QStringLiteral("102.01.0002"));
    EXPECT_FALSE(f->chbDepoKod->isEnabled()) << "the lists are locked while browsing";
    f->BtnMagazaKullanicilari->click();
    EXPECT_EQ(listeAcilan, QStringList{QStringLiteral("001")});
    f->BtnDegistir->click();
    f->BtnVazgec->click();
    // Cancelling a change leaves an empty form and does not go back to the card that was being
    // read.
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Bos);
    EXPECT_EQ(f->chbDepoKod->displayText(), QStringLiteral("Seçiniz")) << "a cleared form shows no ticks";
}

TEST_F(MagazaKartTest, AStoredCodeNoLongerOfferedStaysStoredAfterAChange)
{
    // D9 and 102.01.0009 exist in no list at all, while 102.01.0001 exists but is made inactive
    // below. Both kinds of missing code have to survive.
    exec(QStringLiteral("insert into sss_kr_magaza (magazakod, unvan, tarih, saat, flgaktif, depokod, banka)"
                        " values ('001', 'Eski', current_date, '10:00:00', 1, 'D1;D9', '102.01.0001;102.01.0009')"));
    // Done before the form opens, so the account is already missing when the bank list is filled.
    exec(QStringLiteral("update om_kr_hesapplani set aktif = 0 where hesapno = '102.01.0001'"));
    DialogScript script;
    auto f = kart();
    ASSERT_TRUE(f->KayitOku(QStringLiteral("001")));
    EXPECT_EQ(f->chbBanka->codes(), QStringLiteral("102.01.0001;102.01.0009"));
    EXPECT_EQ(f->chbDepoKod->codes(), QStringLiteral("D1;D9"));
    f->BtnDegistir->click();
    f->EdtUnvan->setText(QStringLiteral("Yeni Ad"));
    f->BtnKaydet->click();
    EXPECT_EQ(alan("unvan", "001"), QStringLiteral("Yeni Ad"));
    // Only the title was edited. Storing just the ticked entries that are on offer would have
    // emptied this column without notice.
    EXPECT_EQ(alan("banka", "001"), QStringLiteral("102.01.0001;102.01.0009"));
    EXPECT_EQ(alan("depokod", "001"), QStringLiteral("D1;D9"));
    EXPECT_EQ(alan("sysupdkullanici", "001"), QStringLiteral("ayse"));
    // another card read afterwards shows only its own codes
    exec(QStringLiteral("insert into sss_kr_magaza (magazakod, unvan, tarih, saat, depokod) values ('002', 'B', current_date, '11:00:00', 'D2')"));
    ASSERT_TRUE(f->KayitOku(QStringLiteral("002")));
    EXPECT_EQ(f->chbDepoKod->codes(), QStringLiteral("D2"));
    // Still the three warehouses: D9 from the card read before did not stay behind as an entry.
    EXPECT_EQ(f->chbDepoKod->entryCount(), 3);
}

TEST_F(MagazaKartTest, NavigationFollowsCreationDateAndTimeNotCode)
{
    exec(QStringLiteral("insert into sss_kr_magaza (magazakod, unvan, tarih, saat) values ('001', 'A', current_date, '12:00:00')"));
    // Created yesterday, so it comes first despite its later hour than 003. The full order is 002,
    // 003, 001.
    exec(QStringLiteral("insert into sss_kr_magaza (magazakod, unvan, tarih, saat) values ('002', 'B', current_date - 1, '09:00:00')"));
    exec(QStringLiteral("insert into sss_kr_magaza (magazakod, unvan, tarih, saat) values ('003', 'C', current_date, '08:00:00')"));
    auto f = kart();
    struct Step {
        QToolButton* dugme;
        const char* kod;
    };
    // The buttons are first (1), next (3), previous (4) and last (2). The second step onto 001
    // presses next at the end, which stays on the last card.
    const Step steps[] = {{f->dxBarLargeButton1, "002"}, {f->dxBarLargeButton3, "003"}, {f->dxBarLargeButton3, "001"},
                          {f->dxBarLargeButton3, "001"}, {f->dxBarLargeButton4, "003"}, {f->dxBarLargeButton2, "001"}};
    for (const Step& s : steps) {
        s.dugme->click();
        EXPECT_EQ(f->EdtMagazaKod->text(), QString::fromLatin1(s.kod));
        EXPECT_EQ(f->glbDurum, TFBaseHareket::Gozat);
    }
}

TEST_F(MagazaKartTest, TheCodeIsDrawnAtTheSaveAndPast999NothingIsWritten)
{
    DialogScript script;
    auto f = kart();
    f->BtnEkle->click();
    EXPECT_EQ(f->EdtMagazaKod->text(), QStringLiteral("001"));
    // another workstation saves a store meanwhile
    dm->writeTransaction([&] {
        // Draws from the same counter as the form and takes 001, the code the open card is still
        // showing.
        const qint64 no = dm->HareketNoAl(MagazaKartService::kSayac);
        dm->DbWrite.exec(QStringLiteral("insert into sss_kr_magaza (magazakod, unvan) values (:k, 'Baska')"),
                         {{QStringLiteral("k"), QString::number(no).rightJustified(3, '0')}});
    });
    f->BtnKaydet->click();
    // The save draws its own number and replaces the code shown, so the two stores do not collide.
    EXPECT_EQ(f->EdtMagazaKod->text(), QStringLiteral("002"));
    EXPECT_EQ(satir("sss_kr_magaza"), 2);

    // The last number that still fits three digits; the next draw would give 1000.
    sayac(999);
    script.clearShown();
    f->BtnEkle->click();
    EXPECT_EQ(f->EdtMagazaKod->text(), QStringLiteral("1000")) << "never cut to three digits";
    f->BtnKaydet->click();
    EXPECT_EQ(script.lastShown(), u8("Mağaza Numaraları Tükendi (En Fazla 999)! Kayıt Yapılmadı."));
    // The card stays in entry mode, so what was typed is not lost.
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Ekle);
    // The refused number is not used up: the counter stands at 999 as before.
    EXPECT_EQ(sayi(QStringLiteral("select referans from referanslar where tabloadi = 'MagazaHareketNo'")), 999);
    EXPECT_EQ(satir("sss_kr_magaza"), 2);

    f->EdtMagazaKod->clear();
    f->BtnKaydet->click();
    // The counter is still exhausted, yet this message appears, so the empty code is checked
    // before a number is drawn.
    EXPECT_EQ(script.lastShown(), u8("Depo No Alanı Boş Olamaz"));
}

TEST_F(MagazaKartTest, DeletingAStoreRemovesItsUserList)
{
    exec(QStringLiteral("insert into sss_kr_magaza (magazakod, unvan, tarih, saat) values ('001', 'A', current_date, '12:00:00')"));
    exec(QStringLiteral("insert into sss_pr_magazakritik (magazakod, kullaniciadi) values ('001', 'ayse')"));
    // A row of another store, which the delete must leave alone.
    exec(QStringLiteral("insert into sss_pr_magazakritik (magazakod, kullaniciadi) values ('002', 'ayse')"));
    DialogScript script;
    // The answer is queued in advance, because the delete asks for confirmation during the click.
    script.answer(DlgButton::Yes);
    auto f = kart();
    ASSERT_TRUE(f->KayitOku(QStringLiteral("001")));
    f->BtnSil->click();
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Bos);
    EXPECT_EQ(satir("sss_kr_magaza"), 0);
    // The row left over is the one of store 002.
    EXPECT_EQ(satir("sss_pr_magazakritik"), 1);
}
