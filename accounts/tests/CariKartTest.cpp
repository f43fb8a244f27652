// The account card: numbering and sub-accounts, the card-rights condition, saving with its
// questions, the chart row and the right, deleting, and what Ekle starts from.
#include "accounts/CariKartService.h"
#include "accounts/tests/CariKartFixture.h"
#include "products/HesapPlaniService.h"
#include "shell/MenuServicePrefs.h"

#include "shell/MenuEntries.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QTimer>
#include <QTemporaryDir>
#include <QImage>

using namespace talvo;
using namespace talvo::testing;

namespace {

// These rules need neither a session nor a form, hence a plain TEST without the fixture.
TEST(CariKartKurallari, NumbersSubAccountsAndLevels)
{
    EXPECT_EQ(CariKartService::kartNoMetni(10), QStringLiteral("000010"));
    EXPECT_EQ(CariKartService::kartNoMetni(1000000), QStringLiteral("1000000")) << "never cut to six";
    // The proposal is the ledger, ".01." and the number's last five digits, padded with zeros when
    // there are fewer: 000123 gives 00123, 45 gives 00045 and 1234567 gives 34567.
    const std::tuple<const char*, const char*, const char*> oneriler[] = {{"120", "000123", "120.01.00123"},
                                                                         {"320", "000045", "320.01.00045"},
                                                                         {"120", "45", "120.01.00045"},
                                                                         {"120", "1234567", "120.01.34567"}};
    for (auto [kebir, no, hesap] : oneriler)
        EXPECT_EQ(CariKartService::altHesapOnerisi(QString::fromLatin1(kebir), QString::fromLatin1(no)),
                  QString::fromLatin1(hesap))
            << no;
    // The level follows the shape of the number: one or two digits give 0, three give 1, a second
    // part gives 2, and a third part of three or five digits gives 3. Here -1 stands for no level
    // at all, the result for an empty number and for a third part of six digits.
    const std::tuple<const char*, int> duzeyler[] = {{"1", 0},         {"12", 0},          {"120", 1},
                                                     {"120.01", 2},    {"120.01.001", 3},  {"120.01.00123", 3},
                                                     {"120.01.001234", -1}, {"", -1}};
    for (auto [no, d] : duzeyler) {
        const std::optional<int> got = HesapPlaniService::Duzey(QString::fromLatin1(no));
        EXPECT_EQ(got.value_or(-1), d) << no;
    }
    // Two digits in the third part still give 0; the flag turns to 1 when the third digit is
    // there.
    for (auto [no, flg] : {std::pair{"120.01", 0}, std::pair{"120.01.00", 0}, std::pair{"120.01.001", 1}})
        EXPECT_EQ(HesapPlaniService::FlgAlt(QString::fromLatin1(no)), flg) << no;
}

} // namespace

// kartFiltresi takes the rights from the session object, so user, roots and lists are written into
// dm before each call. The result is compared as exact text: other spacing or another order fails
// here even if the same cards are admitted.
TEST_F(CariKartTest, TheCardRightsConditionFollowsTheUsersRights)
{
    struct Durum {
        const char* kebir;
        const char* kullanici;
        int musteriRoot, saticiRoot;
        QStringList musteri, satici;
        const char* beklenen;
    };
    // The lists hold codes with a letter in front, the condition bare numbers: S000003 becomes
    // kartno='000003'. A user restricted to a list keeps the empty number and KAPALI as well. A
    // root flag brings a pattern that fits any number, the user Talvo gets a condition that is
    // true for all cards, and ledger 600 gets an empty text.
    const Durum durumlar[] = {
        {"320", "ayse", 0, 0, {}, {QStringLiteral("S000003"), QStringLiteral("S000005")},
         "((kartno='000003' or kartno='000005' or kartno='' or kartno='KAPALI'))"},
        {"120", "ayse", 0, 0, {QStringLiteral("M000001"), QStringLiteral("M000007")}, {},
         "((kartno='000001' or kartno='000007' or kartno='' or kartno='KAPALI'))"},
        {"320", "ayse", 0, 1, {}, {}, "((kartno like '%%'))"},
        {"120", "ayse", 1, 0, {}, {}, "((kartno like '%%' or kartno='KAPALI' or kartno like '%%'))"},
        {"120", "ayse", 0, 0, {}, {}, "((kartno='' or kartno='KAPALI'))"},
        {"320", "Talvo", 0, 0, {}, {QStringLiteral("S000003")}, "(1=1)"},
        {"600", "ayse", 1, 1, {}, {}, ""},
    };
    for (const Durum& d : durumlar) {
        dm->glbKullaniciAdi = QString::fromLatin1(d.kullanici);
        dm->MusteriRoot = d.musteriRoot;
        dm->SaticiRoot = d.saticiRoot;
        dm->SLMusteriKartYetki = d.musteri;
        dm->SLSaticiKartYetki = d.satici;
        EXPECT_EQ(CariKartService::kartFiltresi(*dm, QString::fromLatin1(d.kebir), QStringLiteral("kartno")),
                  QString::fromLatin1(d.beklenen))
            << d.kebir << " " << d.kullanici;
    }
}

TEST_F(CariKartTest, NavigationAndTypedNumbersLoadOnlyAdmittedCards)
{
    for (int i = 1; i <= 6; ++i)
        kart("320", QStringLiteral("00000%1").arg(i), QStringLiteral("SATICI %1").arg(i));
    // The fixture grants the full supplier right; it is taken away first, so that the list
    // decides.
    dm->SaticiRoot = 0;
    dm->SLSaticiKartYetki = {QStringLiteral("S000003"), QStringLiteral("S000005")};
    auto f = form("320");
    f->dxBarLargeButton1->click();
    EXPECT_EQ(f->EdtKartNo->text(), QStringLiteral("000003"));
    // The step from 3 goes past 4, which exists but is not admitted, and lands on 5.
    f->dxBarLargeButton3->click();
    EXPECT_EQ(f->EdtKartNo->text(), QStringLiteral("000005"));
    f->dxBarLargeButton3->click();
    EXPECT_EQ(f->EdtKartNo->text(), QStringLiteral("000005")) << "the last card is read again";
    f->dxBarLargeButton2->click();
    EXPECT_EQ(f->EdtUnvan->toPlainText(), QStringLiteral("SATICI 5"));

    f->BtnEkle->click();
    // Card 000004 is stored, so the number alone would find it. The rights keep it out, and the
    // form stays in adding mode with its fields empty.
    yaz(f->EdtKartNo, QStringLiteral("000004"));
    enter(f->EdtKartNo);
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Ekle);
    EXPECT_TRUE(f->EdtUnvan->toPlainText().isEmpty()) << "a card outside the rights is not shown";

    // no admitted card: the navigation empties the form
    dm->SLSaticiKartYetki.clear();
    // With an empty list the condition leaves just the empty number and KAPALI. Neither is stored
    // here, so the navigation has nothing to read.
    auto g = form("320");
    g->dxBarLargeButton1->click();
    EXPECT_EQ(g->glbDurum, TFBaseHareket::Bos);
}

TEST_F(CariKartTest, EkleProposesTheNextNumberWithItsSubAccount)
{
    for (int i = 1; i <= 9; ++i)
        kart("320", QStringLiteral("00000%1").arg(i));
    // KAPALI and MAGAZA01 sort after any digits, yet they must not count as the greatest number; 9
    // + 1 gives 000010.
    kart("320", QStringLiteral("KAPALI"));
    kart("320", QStringLiteral("MAGAZA01"));
    // Numbers run per ledger: this card leaves the 320 proposal alone and makes 120 go on with
    // 1234568.
    kart("120", QStringLiteral("1234567"));
    auto f = form("320");
    f->BtnEkle->click();
    EXPECT_EQ(f->EdtKartNo->text(), QStringLiteral("000010"));
    EXPECT_EQ(f->EdtHesapNo->text(), QStringLiteral("320.01.00010"));
    EXPECT_TRUE(f->CbAktif->isChecked());
    EXPECT_TRUE(f->cbKurFarki->isChecked());
    EXPECT_EQ(f->cbDefaultPB->currentText(), QStringLiteral("TL"));

    // As text "45" is greater than "000009", so it is the one counted on from: 45 + 1 = 46, padded
    // to six digits.
    kart("320", QStringLiteral("45"));
    // The open proposal is dropped first, so that Ekle draws again from the cards stored by now.
    f->BtnVazgec->click();
    f->BtnEkle->click();
    EXPECT_EQ(f->EdtKartNo->text(), QStringLiteral("000046")) << "the textually greatest number counts";

    auto m = form("120");
    m->BtnEkle->click();
    EXPECT_EQ(m->EdtKartNo->text(), QStringLiteral("1234568"));
    EXPECT_EQ(m->EdtHesapNo->text(), QStringLiteral("120.01.34568"));
}

// One form saves three times: undisturbed, with its proposed number taken meanwhile, and with a
// typed number taken meanwhile. A proposed number is drawn again with its sub-account, while a
// typed one is kept and the save refused.
TEST_F(CariKartTest, ANewCardWritesCardChartRowAndRightInOneSave)
{
    for (int i = 1; i <= 9; ++i)
        kart("320", QStringLiteral("00000%1").arg(i));
    DialogScript script;
    auto f = form("320");
    f->BtnEkle->click();
    f->EdtUnvan->setPlainText(QStringLiteral("ÖRME TEKSTİL"));
    f->CbKartTipi->setCurrentText(QStringLiteral("TOP"));
    // The save asks while the click is still running, so the answers are laid out beforehand. They
    // are used in order: open the sub-account, then accept the currency.
    script.answer(DlgButton::Yes);
    script.answer(DlgButton::Yes);
    f->BtnKaydet->click();
    // The count is asserted first, since the indexes below would run past a shorter list.
    ASSERT_EQ(script.shown().size(), 2) << qPrintable(script.shown().join(u'|'));
    EXPECT_EQ(script.shown()[0], u8("Ön Muhasebe Hesaplarında bu hesap numarası mevcut değil. Otomatik açılsın mı?"));
    EXPECT_EQ(script.shown()[1], u8("Varsayılan Parabirimi : TL - Devam Edilsin Mi?"));
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from om_kr_mskart where kebir='320' and kartno='000010' "
                                  "and onmhshesapno='320.01.00010' and syskullanici='ayse' and systarih is not null")),
              1);
    // Level 3 and flag 1 follow from the shape of 320.01.00010, and the name is taken from the
    // card.
    EXPECT_EQ(deger(QStringLiteral("select unvan || '|' || duzey || '|' || flgalt || '|' || aktif from om_kr_hesapplani "
                                   "where hesapno='320.01.00010'"))
                  .toString(),
              u8("ÖRME TEKSTİL|3|1|1"));
    // The right is stored under the account code, with S before the number, which is the form the
    // session's rights lists use.
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from kartyetkileri where tip='SATICI' and kartno='S000010' "
                                  "and kullaniciadi='ayse' and yetki=1")),
              1);

    // another workstation stores the next proposal meanwhile: this save draws again
    f->BtnEkle->click();
    ASSERT_EQ(f->EdtKartNo->text(), QStringLiteral("000011"));
    // This row goes straight into the table after the form has drawn 000011, so the clash comes to
    // light at the save.
    kart("320", QStringLiteral("000011"), QStringLiteral("BASKA ISTASYON"));
    f->EdtUnvan->setPlainText(QStringLiteral("DOKUMA A.Ş."));
    f->CbKartTipi->setCurrentText(QStringLiteral("TOP"));
    script.clearShown();
    script.answer(DlgButton::Yes);
    script.answer(DlgButton::Yes);
    f->BtnKaydet->click();
    // Number and sub-account have to move together; 000012 beside 320.01.00011 would break the
    // pairing.
    EXPECT_EQ(f->EdtKartNo->text(), QStringLiteral("000012"));
    EXPECT_EQ(f->EdtHesapNo->text(), QStringLiteral("320.01.00012"));
    // The number stored is not the one shown before the save, so the user has to be told it.
    EXPECT_TRUE(script.lastShown().contains(QStringLiteral("000012"))) << qPrintable(script.lastShown());
    EXPECT_EQ(deger(QStringLiteral("select unvan from om_kr_mskart where kebir='320' and kartno='000012'")).toString(),
              u8("DOKUMA A.Ş."));
    EXPECT_EQ(deger(QStringLiteral("select unvan from om_kr_mskart where kebir='320' and kartno='000011'")).toString(),
              QStringLiteral("BASKA ISTASYON"));
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from om_kr_hesapplani where hesapno='320.01.00012'")), 1);

    // a typed number taken meanwhile writes nothing
    f->BtnEkle->click();
    // Typing replaces the proposal. Enter looks the number up while it is still free; the other
    // card is inserted after that, so the save alone can notice it.
    yaz(f->EdtKartNo, QStringLiteral("000020"));
    enter(f->EdtKartNo);
    f->EdtUnvan->setPlainText(QStringLiteral("GEÇ KALAN"));
    f->CbKartTipi->setCurrentText(QStringLiteral("TOP"));
    kart("320", QStringLiteral("000020"), QStringLiteral("ILK GELEN"));
    script.answer(DlgButton::Yes);
    script.answer(DlgButton::Yes);
    f->BtnKaydet->click();
    EXPECT_TRUE(script.lastShown().contains(QStringLiteral("000020"))) << qPrintable(script.lastShown());
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Ekle);
    // The chart row and the right belong to the same save as the card, so a refused card must
    // leave neither behind.
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from om_kr_hesapplani where hesapno='320.01.00020'")), 0);
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from kartyetkileri where kartno='S000020'")), 0);
    EXPECT_EQ(deger(QStringLiteral("select unvan from om_kr_mskart where kebir='320' and kartno='000020'")).toString(),
              QStringLiteral("ILK GELEN"));
}

TEST_F(CariKartTest, RefusalsBeforeAndInsideTheSaveWriteNothing)
{
    DialogScript script;
    // This card owns 120.01.00001, with its row in the chart. It is the single stored card, so the
    // count has to be 1 after each refusal, and a later case tries to give its sub-account to a
    // second card.
    kart("120", QStringLiteral("000001"), QStringLiteral("ILK"), QStringLiteral("120.01.00001"));
    hesap("120.01.00001", "ILK");
    auto f = form("120");
    struct Durum {
        const char* no;
        const char* unvan;
        const char* tip;
        const char* mesaj;
    };
    // No answers are scripted for these cases, since the field checks come before the first
    // question. Each case spoils one field, and 12A is refused for the letter in it.
    const Durum durumlar[] = {{"", "X", "TOP", "KartNo Giriniz!"},
                              {"000009", "", "TOP", "Unvan Giriniz!"},
                              {"000009", "X", "", "KartTipi Giriniz!"},
                              {"12A", "X", "TOP", "Kart No Geçerli Değil!"}};
    for (const Durum& d : durumlar) {
        f->BtnEkle->click();
        // Ekle has just proposed a number; the text set here replaces it, in the first case with
        // nothing.
        f->EdtKartNo->setText(QString::fromLatin1(d.no));
        f->EdtUnvan->setPlainText(QString::fromLatin1(d.unvan));
        f->CbKartTipi->setCurrentText(QString::fromLatin1(d.tip));
        f->BtnKaydet->click();
        EXPECT_EQ(script.lastShown(), u8(d.mesaj));
        EXPECT_EQ(f->glbDurum, TFBaseHareket::Ekle);
        // Leaves adding mode, so that the next round starts again from a new proposal.
        f->BtnVazgec->click();
    }
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from om_kr_mskart")), 1);

    // answering No to the sub-account question ends the save with nothing written
    f->BtnEkle->click();
    f->EdtUnvan->setPlainText(QStringLiteral("YENI"));
    f->CbKartTipi->setCurrentText(QStringLiteral("TOP"));
    // The proposed sub-account is not in the chart, so the save offers to open it. After No the
    // card would have none, and the save ends with that message followed by the general failure
    // text.
    script.answer(DlgButton::No);
    f->BtnKaydet->click();
    EXPECT_TRUE(script.shown().contains(u8("Ön Muhasebe Hesabı boş olamaz")));
    EXPECT_TRUE(script.lastShown().startsWith(u8("Kayıt Tamamlanamadı!"))) << qPrintable(script.lastShown());
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from om_kr_mskart")), 1);

    // the sub-account of another card is not taken
    f->EdtHesapNo->setText(QStringLiteral("120.01.00001"));
    // The failed save left the form in adding mode with its values, so this case goes on with the
    // same entry and changes just the sub-account.
    script.answer(DlgButton::Yes);
    f->BtnKaydet->click();
    EXPECT_TRUE(script.lastShown().contains(QStringLiteral("120.01.00001"))) << qPrintable(script.lastShown());
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from om_kr_mskart")), 1);
    // The chart row of the other card must not be renamed to YENI on the way.
    EXPECT_EQ(deger(QStringLiteral("select unvan from om_kr_hesapplani where hesapno='120.01.00001'")).toString(),
              QStringLiteral("ILK"));

    // a date field without a date: the failure text, mode and values kept
    f->EdtHesapNo->clear();
    // February has no 31st. Such a text has to fail the save and not be stored as an empty date.
    f->findChild<QLineEdit*>(QStringLiteral("EdtMutabakatTarih"))->setText(QStringLiteral("31.02.2025"));
    script.answer(DlgButton::Yes);
    f->BtnKaydet->click();
    EXPECT_TRUE(script.lastShown().startsWith(u8("Kayıt Tamamlanamadı!\n"))) << qPrintable(script.lastShown());
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(f->EdtUnvan->toPlainText(), QStringLiteral("YENI"));
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from om_kr_mskart")), 1);
}

TEST_F(CariKartTest, DeletingKeepsWhatTheLedgerAndVouchersNeed)
{
    // The first two numbers count ledger rows with silindi 0 and 1, fis stands for a voucher row
    // on the sub-account. The flags tell whether the card and its chart row must be gone
    // afterwards.
    struct Durum {
        const char* ad;
        int canliHareket, silinmisHareket, fis;
        bool kartGider, hesapGider;
    };
    // Rows marked as deleted hold nothing back, one live row keeps both the card and its chart
    // row, and a voucher keeps the chart row alone.
    const Durum durumlar[] = {{"deleted rows only", 0, 2, 0, true, true},
                              {"a live row", 1, 1, 0, false, false},
                              {"vouchers post to the sub-account", 0, 0, 1, true, false}};
    int n = 0;
    for (const Durum& d : durumlar) {
        DialogScript script;
        // The running digit gives each case its own card and matching sub-account: 000101 with
        // 120.01.00101, then 000102 and 000103.
        const QString no = QStringLiteral("00010%1").arg(++n);
        const QString h = QStringLiteral("120.01.0010%1").arg(n);
        kart("120", no, QStringLiteral("SILINECEK"), h);
        hesap(h.toLatin1().constData(), "SILINECEK");
        // The live rows come first: with 1 live and 1 deleted, i = 0 gets silindi 0 and i = 1 gets
        // 1. The ledger names the card by its code, M and the number.
        for (int i = 0; i < d.canliHareket + d.silinmisHareket; ++i)
            exec(QStringLiteral("insert into om_hr_carihareket (carino, silindi) values (:c, :s)"),
                 {{QStringLiteral("c"), u'M' + no}, {QStringLiteral("s"), i < d.canliHareket ? 0 : 1}});
        if (d.fis)
            exec(QStringLiteral("insert into om_hr_detfis (hareketno, sirano, hesapno) values (1, 1, :h)"),
                 {{QStringLiteral("h"), h}});
        auto f = form("120");
        ASSERT_TRUE(f->KayitOku(no));
        // A live row is refused without a confirmation, so a Yes is scripted just for the cards
        // that go.
        if (d.kartGider)
            script.answer(DlgButton::Yes);
        f->BtnSil->click();
        EXPECT_EQ(sayi(QStringLiteral("select count(*) from om_kr_mskart where kebir='120' and kartno=:n"), {{QStringLiteral("n"), no}}),
                  d.kartGider ? 0 : 1)
            << d.ad;
        EXPECT_EQ(sayi(QStringLiteral("select count(*) from om_kr_hesapplani where hesapno=:h"), {{QStringLiteral("h"), h}}),
                  d.hesapGider ? 0 : 1)
            << d.ad;
        if (!d.kartGider)
            EXPECT_EQ(script.lastShown(), u8("CariNo ile İşlemler Var!Silemezsiniz!"));
        else
            EXPECT_EQ(f->glbDurum, TFBaseHareket::Bos);
    }
}

TEST_F(CariKartTest, EkleStartsFromAnEmptyCard)
{
    QTemporaryDir klasor;
    QImage(4, 4, QImage::Format_RGB32).save(klasor.filePath(QStringLiteral("logo.png")));
    userPrefs().glbCariResimYolu = klasor.path();
    kart("120", QStringLiteral("000001"), QStringLiteral("RESIMLI"));
    // One card exists, so the update needs no condition. The picture is stored as a bare file name
    // and looked up in the folder from the preferences.
    exec(QStringLiteral("update om_kr_mskart set iskontooran=10, bakiyelimiti=5000, resimyolu='logo.png'"));
    auto f = form("120");
    ASSERT_TRUE(f->KayitOku(QStringLiteral("000001")));
    auto* iskonto = f->findChild<QDoubleSpinBox*>(QStringLiteral("EdtIskontoOran1"));
    auto* limit = f->findChild<QDoubleSpinBox*>(QStringLiteral("EdtCariBakiyeLimit"));
    EXPECT_EQ(iskonto->value(), 10.0);
    EXPECT_EQ(limit->value(), 5000.0);
    EXPECT_EQ(f->gosterilenResim(), klasor.filePath(QStringLiteral("logo.png")));
    // Nothing of the card just read may pass into the new one: discount 10 and limit 5000 go back
    // to 0, and the picture gives way to the placeholder.
    f->BtnEkle->click();
    EXPECT_EQ(iskonto->value(), 0.0);
    EXPECT_EQ(limit->value(), 0.0);
    EXPECT_TRUE(f->ResimYolu.isEmpty());
    EXPECT_TRUE(f->gosterilenResim().endsWith(QStringLiteral("resimler/bos.jpg"))) << qPrintable(f->gosterilenResim());
    userPrefs().glbCariResimYolu.clear();
}

TEST_F(CariKartTest, TwoAccountsUploadingOneFileNameKeepTheirOwnPictures)
{
    QTemporaryDir klasor, kaynak1, kaynak2;
    userPrefs().glbCariResimYolu = klasor.path();
    // Both files get the same name and size and differ in colour, so one pixel tells which of them
    // lies under which name.
    QImage a(4, 4, QImage::Format_RGB32), b(4, 4, QImage::Format_RGB32);
    a.fill(Qt::red);
    b.fill(Qt::blue);
    a.save(kaynak1.filePath(QStringLiteral("logo.png")));
    b.save(kaynak2.filePath(QStringLiteral("logo.png")));
    kart("120", QStringLiteral("000001"));
    auto f = form("120");
    ASSERT_TRUE(f->KayitOku(QStringLiteral("000001")));
    f->BtnDegistir->click();
    // The hook stands in for the file dialog. The upload copies the file into the picture folder
    // at once; the checks on the folder come before the save.
    TFrmYeniCari::resimSec = [&] { return kaynak1.filePath(QStringLiteral("logo.png")); };
    f->ResimYkle1Click();
    EXPECT_EQ(f->ResimYolu, QStringLiteral("logo.png"));
    TFrmYeniCari::resimSec = [&] { return kaynak2.filePath(QStringLiteral("logo.png")); };
    f->ResimYkle1Click();
    // logo.png is already in the folder, so the second file gets _1 before its extension and the
    // first keeps its content.
    EXPECT_EQ(f->ResimYolu, QStringLiteral("logo_1.png"));
    EXPECT_EQ(QImage(klasor.filePath(QStringLiteral("logo.png"))).pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(QImage(klasor.filePath(QStringLiteral("logo_1.png"))).pixelColor(0, 0), QColor(Qt::blue));
    f->BtnKaydet->click();
    EXPECT_EQ(deger(QStringLiteral("select resimyolu from om_kr_mskart where kartno='000001'")).toString(),
              QStringLiteral("logo_1.png"));
    // The preferences are shared by the whole program, so the folder is cleared from them before
    // the directory is deleted at the end of the test.
    userPrefs().glbCariResimYolu.clear();
}

namespace {
// Plays the window that asked for the card. The list shows which codes were handed back and how
// many times.
struct SatisCift : YeniCariKodAlici {
    void YeniCariKod(const QString& kod) override { alinan << kod; }
    QStringList alinan;
};
} // namespace

TEST_F(CariKartTest, TheDespatchGetsTheAccountCodeBackAndOpenersCheckRights)
{
    DialogScript script;
    kart("120", QStringLiteral("000007"), QStringLiteral("BUTIK"));
    SatisCift satis;
    QString gosterilen;
    // The fixture's hook calls this in place of showing the window, so the form has to be shown
    // here for its card to load and closed for the opener to go on.
    modalda = [&](QDialog& d) {
        if (auto* f = qobject_cast<TFrmYeniCari*>(&d)) {
            f->show();
            gosterilen = f->EdtUnvan->toPlainText();
            f->close();
        }
    };
    // The M leads to the customer ledger and the rest is the card number; the receiver gets the
    // whole code back, once.
    TFrmYeniCari::SatistanAc(QStringLiteral("M000007"), &satis);
    EXPECT_EQ(gosterilen, QStringLiteral("BUTIK"));
    EXPECT_EQ(satis.alinan, QStringList{QStringLiteral("M000007")});

    // Without the supplier form's right both openers below refuse, each with its own wording.
    exec(QStringLiteral("delete from yetkiler where formno = 181200"));
    TFrmYeniCari::CariKodIleAc(QStringLiteral("S000001"));
    EXPECT_EQ(script.lastShown(), u8("Cari Kart(Satıcı) Ekranına Yetkiniz Bulunmamaktadır."));
    TFrmYeniCari::SatinAlmadanAc();
    EXPECT_EQ(script.lastShown(), u8("Cari Tanımlama Ekranına Yetkiniz Bulunmamaktadır."));
    // Taken after the refusals, so the comparison below concerns the P code alone, whose letter is
    // neither the customers' M nor the suppliers' S.
    const int once = int(acilanlar.size());
    TFrmYeniCari::CariKodIleAc(QStringLiteral("P000001"));
    EXPECT_EQ(int(acilanlar.size()), once) << "codes of other accounts open nothing";
}

TEST_F(CariKartTest, TheSupplierMenuEntryOpensTheSupplierCard)
{
    registerAccountsScreens();
    kart("320", QStringLiteral("000003"), QStringLiteral("FASONCU"));
    // Both ledgers hold a card, so the name that is read tells which of them the entry opened.
    kart("120", QStringLiteral("000001"), QStringLiteral("MUSTERI"));
    const int i = findMenuEntry(u8("9 - Cari › 1 - Kartlar"), u8("2 - Satıcı"));
    ASSERT_GE(i, 0);
    QString baslik, gosterilen;
    int tag = 0;
    // run() does not return while the card is open, so the steps are queued before it. The timer
    // fires in the window's own event loop, and the last click closes the window and lets run()
    // return.
    QTimer::singleShot(0, [&] {
        auto* f = qobject_cast<TFrmYeniCari*>(QApplication::activeModalWidget());
        if (!f) {
            ADD_FAILURE() << "no account card";
            return;
        }
        baslik = f->windowTitle();
        tag = f->Tag;
        f->dxBarLargeButton1->click();
        gosterilen = f->EdtUnvan->toPlainText();
        f->BtnCikis->click();
    });
    MenuRunner().run(menuEntries()[i]);
    EXPECT_EQ(baslik, QStringLiteral("CARIKART (SATICI)"));
    EXPECT_EQ(tag, 181200);
    EXPECT_EQ(gosterilen, QStringLiteral("FASONCU"));
}

TEST_F(CariKartTest, ABlankSubAccountStoresNothingAndAsksOnlyTheCurrency)
{
    DialogScript script;
    auto f = form("120");
    f->BtnEkle->click();
    // This is the field's mask without a digit and counts as no sub-account. The question about
    // opening one therefore does not come, and a single Yes for the currency is enough.
    f->EdtHesapNo->setText(QStringLiteral("   .  .     "));
    f->EdtUnvan->setPlainText(QStringLiteral("HESAPSIZ"));
    f->CbKartTipi->setCurrentText(QStringLiteral("TOP"));
    script.answer(DlgButton::Yes);
    f->BtnKaydet->click();
    EXPECT_EQ(script.shown(), QStringList{u8("Varsayılan Parabirimi : TL - Devam Edilsin Mi?")});
    // The dots and blanks of the mask must not reach the column either.
    EXPECT_EQ(deger(QStringLiteral("select onmhshesapno from om_kr_mskart where kartno='000001'")).toString(), QString());
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from om_kr_hesapplani")), 0);
}

// A field takes its column's length: a paste past it is cut at once with a message naming the
// field, so the save never meets the database's refusal.
TEST_F(CariKartTest, APasteLongerThanItsColumnIsCutAndNamesTheField)
{
    DialogScript script;
    auto f = form("120");
    f->BtnEkle->click();
    f->EdtUnvan->insertPlainText(QString(5000, u'A'));
    EXPECT_EQ(f->EdtUnvan->toPlainText().size(), 200);
    EXPECT_EQ(script.lastShown(), u8("Unvan en çok 200 karakter olabilir; fazlası kesildi."));
    script.clearShown();
    auto* yetkili = f->findChild<QLineEdit*>(QStringLiteral("EdtYetkili"));
    ASSERT_NE(yetkili, nullptr);
    yetkili->insert(QString(300, u'B'));
    EXPECT_LT(yetkili->text().size(), 300);
    // The column's length is not written down here: it is read from what is left in the field, and
    // the message has to name the same count.
    EXPECT_EQ(script.shown(), QStringList{u8("Yetkili en çok %1 karakter olabilir; fazlası kesildi.")
                                              .arg(yetkili->text().size())});
    script.clearShown();
    // The field is full, so one more character is already over the limit and brings the message
    // again.
    yetkili->insert(QStringLiteral("C"));   // typing at the limit: cut the same way
    EXPECT_EQ(script.shown().size(), 1);

    // the cut card saves without the engine's refusal
    f->CbKartTipi->setCurrentText(QStringLiteral("TOP"));
    script.clearShown();
    // One Yes opens the sub-account, the other accepts the currency. Reaching Gozat afterwards
    // means the cut texts were accepted by their columns.
    script.answer(DlgButton::Yes);
    script.answer(DlgButton::Yes);
    f->BtnKaydet->click();
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Gozat) << qPrintable(script.shown().join(u'|'));
}
