/*
 * Prints stored bordros and reads the text of the page instead of showing it. The tests replace
 * the previewer hook with a function that prepares the report and keeps its first page, or does
 * nothing, so no modal window opens; a scripted dialog object records messages and supplies
 * answers. Covered are the total in words, the ordinary and pre-printed forms, mailing through a
 * local fake server, and the template editor. The hooks and the paths in the data module outlive a
 * case, so each fixture puts them back in its TearDown.
 */
#include "CekFixture.h"
#include "cheques/BordroYazdir.h"
#include "cheques/CekAlimi.h"
#include "cheques/CekCiro.h"
#include "platform/IniFile.h"
#include "platform/Settings.h"
#include "platform/report/Report.h"
#include "platform/testing/SmtpFake.h"
#include "shell/Onizleme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QToolButton>

using namespace talvo;
using talvo::testing::CekFixture;
using talvo::testing::FakeSmtp;

// The sentences are compared exactly, including the double spaces and the spelling that differs
// between kinds, such as portfoy for kind 2 and portföy for kind 7.
TEST(BordroYaziIle, TheTotalInWordsFollowsTheKindAndTheBordroCurrency)
{
    struct Case {
        int tip;
        int adet;
        double toplam;
        const char* pb;
        const char* beklenen;
    };
    // With no fraction the words before CENT stay empty, as in \"USD , . CENT\"; 750.50 TL gives
    // ELLİ before KR. The kind decides between cari and portfoy and between borc and alacak.
    const Case cases[] = {
        {3, 3, 1500, "USD", "Toplam 3 adet çeke karşılık, BİNBEŞYÜZ. USD , . CENT  cari hesabınıza borc kaydedilmiştir"},
        {2, 2, 750.50, "TL", "Toplam 2 adet ceke karşılık, YEDİYÜZELLİ. TL , ELLİ. KR  portfoy hesabınıza borc kaydedilmiştir"},
        {0, 1, 1000, "USD", "Toplam 1 adet çeke karşılık, BİN. USD , . CENT  cari hesabınıza alacak kaydedilmiştir"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bordroYaziIle(*cekTuru(c.tip), c.adet, c.toplam, QLatin1String(c.pb)), QString::fromUtf8(c.beklenen))
            << c.tip;
    // GBP takes CENT as its fraction word as well; KR belongs to TL.
    const QString gbp = bordroYaziIle(*cekTuru(7), 2, 80, QStringLiteral("GBP"));
    EXPECT_TRUE(gbp.contains(QStringLiteral(". GBP , ")) && gbp.contains(QStringLiteral(". CENT ")));
    EXPECT_TRUE(gbp.endsWith(QStringLiteral(" portföy hesabınıza borc kaydedilmiştir")));
}

namespace {

// The preview and the template editor are the tests' own while a case runs; whatever ends
// the case, they are the program's again afterwards.
class BordroYazdirTest : public CekFixture {
protected:
    void SetUp() override
    {
        // Saved before the base SetUp runs: TearDown is called even when that fails, and it would
        // then put back an empty editor.
        eskiDuzenleyici = TFOnizleme::duzenleyici();
        CekFixture::SetUp();
        if (dm)
            eskiExeYolu = dm->ExeYolu;
    }
    void TearDown() override
    {
        bordroOnizleyici() = [](TFOnizleme& o) { o.exec(); };
        TFOnizleme::duzenleyici() = eskiDuzenleyici;
        // The path goes back before the base TearDown, while the data module is still at hand; it
        // is null when the base SetUp did not get that far.
        if (dm)
            dm->ExeYolu = eskiExeYolu;
        CekFixture::TearDown();
    }
    // A program folder of the case's own with an empty Rapor/: the build's program folder
    // is shared by the cases running beside this one.
    void bosProgramKlasoru()
    {
        // A failed ASSERT leaves just this helper, not the test that called it.
        ASSERT_TRUE(program.isValid());
        ASSERT_TRUE(QDir(program.path()).mkpath(QStringLiteral("Rapor")));
        // The closing slash is needed because file names are appended to ExeYolu directly.
        dm->ExeYolu = program.path() + u'/';
    }

    TFOnizleme::Duzenleyici eskiDuzenleyici;
    QString eskiExeYolu;
    QTemporaryDir program;
};

} // namespace

TEST_F(BordroYazdirTest, AStoredReceiptPrintsItsBordroReportWithTheAccountTitles)
{
    alim(300, "101.01.00001", "M0005", "USD", {{"M405", 1}});
    // A round 1000 makes the expected words a plain BİN.
    exec("update om_hr_detcekgiris set tutar = 1000 where bordrono = 300");
    QString tip, unvan, metin;
    int gosterilen = 0;
    // Everything needed is copied out during the call, as the preview object belongs to the
    // printing code.
    bordroOnizleyici() = [&](TFOnizleme& o) {
        ++gosterilen;
        tip = o.Tip;
        unvan = o.CariUnvan;
        o.frxReport1.prepare();
        metin = o.frxReport1.pageText(0);
    };
    DialogScript d;
    TFrmCekAlimi f;
    BordroOnAyar a;
    // The form opens on this stored bordro, so there is something to print without any input.
    a.DefaultHareketNo = QStringLiteral("300");
    f.onAyarla(a);
    f.show();
    f.yazdir(false);
    ASSERT_EQ(gosterilen, 1) << d.shown().join(u'|').toStdString();
    // The preview's Tip is CekAlim while the template file is called CekAlimi; the two names are
    // not interchangeable.
    EXPECT_EQ(tip, "CekAlim");
    EXPECT_EQ(unvan, QStringLiteral("MODA BUTİK"));
    for (const char* parca : {"ÇEK ALIM BORDROSU", "Belge No", "Çek No", "Kesideci", "TOPLAM", "M405", "ZİRAAT",
                              "MODA BUTİK", "PORTFÖY MERKEZ",
                              "Toplam 1 adet çeke karşılık, BİN. USD , . CENT  cari hesabınıza alacak kaydedilmiştir"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(parca))) << parca << "\n" << metin.toStdString();

    // outside Gozat nothing is printed; a missing template is named and nothing is shown
    f.BtnEkleClick();
    f.yazdir(false);
    EXPECT_EQ(gosterilen, 1);
    bosProgramKlasoru();
    // Called without the form, so the false result and the unchanged counter can be put down to
    // the template alone.
    EXPECT_FALSE(bordroYazdir(*dm, *cekTuru(0), 300, nullptr));
    EXPECT_EQ(gosterilen, 1);
    EXPECT_TRUE(d.lastShown().contains(QStringLiteral("Rapor/CekAlimi"))) << d.lastShown().toStdString();
}

namespace {

// Sets up a full mail account whose server is the fake one in this process, with the ini file and
// the data folder in a temporary directory.
class BordroMailTest : public CekFixture {
protected:
    void SetUp() override
    {
        CekFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        ASSERT_GT(smtp.port(), 0);
        const QString ini = dir.path() + QStringLiteral("/Kurulum.ini");
        // The server name gmail is looked up in the ini file, and this entry points it at the fake
        // server's port. The user's glbEmailSunucu below must hold the same name, or the mail
        // would not arrive there.
        IniFile(ini).writeString(QStringLiteral("Mail"), QStringLiteral("gmail"),
                                 QStringLiteral("smtp://127.0.0.1:%1").arg(smtp.port()));
        InstallSettings::setFileForTests(ini);
        eskiVeriYolu = dm->VeriYolu;
        dm->VeriYolu = dir.path() + u'/';
        dm->glbEmail = QStringLiteral("satis@firma.com.tr");
        dm->glbEmailSifre = SecretBox::encrypt(QStringLiteral("parola"));
        dm->glbEmailSunucu = QStringLiteral("gmail");
        // The address on the account's card is what the address prompt proposes later.
        exec("update om_kr_mskart set email = 'muhasebe@moda.com' where kartno = '0005'");
        alim(300, "101.01.00001", "M0005", "USD", {{"M405", 1}});
        bordroOnizleyici() = [](TFOnizleme&) {};
    }
    void TearDown() override
    {
        bordroOnizleyici() = [](TFOnizleme& o) { o.exec(); };
        InstallSettings::setFileForTests({});
        dm->VeriYolu = eskiVeriYolu;
        CekFixture::TearDown();
    }
    QTemporaryDir dir;
    FakeSmtp smtp;
    QString eskiVeriYolu;
};

} // namespace

TEST_F(BordroMailTest, APrintedReceiptIsMailedOnlyWhenAskedAndLeavesNoFileBehind)
{
    DialogScript d;
    TFrmCekAlimi f;
    BordroOnAyar a;
    a.DefaultHareketNo = QStringLiteral("300");
    f.onAyarla(a);
    f.show();
    EXPECT_FALSE(f.chbMail->isChecked());
    EXPECT_FALSE(f.cbMail->isEnabled());
    EXPECT_EQ(f.cbMail->currentText(), "Pdf");

    // unticked: no question
    f.yazdir(false);
    EXPECT_TRUE(d.shown().isEmpty()) << d.shown().join(u'|').toStdString();

    f.chbMail->setChecked(true);
    EXPECT_TRUE(f.cbMail->isEnabled());
    f.cbMail->setCurrentText(QStringLiteral("Excel"));
    // Answers are used up in the order they are queued: Yes to the question whether to mail, then
    // the address prompt, where nullopt stands for cancel.
    d.answer(DlgButton::Yes);
    d.answerText(std::nullopt);   // cancelled address: nothing sent
    f.yazdir(false);
    EXPECT_TRUE(smtp.mails().isEmpty());

    d.answer(DlgButton::Yes);
    d.answer(DlgButton::Ok);      // the account's address as proposed
    f.yazdir(false);
    ASSERT_EQ(smtp.mails().size(), 1) << d.shown().join(u'|').toStdString();
    EXPECT_EQ(smtp.mails().first().rcpt, QList<QByteArray>{"<muhasebe@moda.com>"});
    // The attachment is named after the template, and its extension follows the Excel choice made
    // above. The mark in the next check joins template name and bordro number.
    EXPECT_TRUE(smtp.mails().first().data.contains("CekAlimi.xlsx"));
    EXPECT_TRUE(smtp.mails().first().data.contains("# CekAlimi:300 #"));
    EXPECT_EQ(d.lastShown(), QStringLiteral("Mail Gönderildi!"));
    // nothing stays in the data or program folder
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("raporMail-*")}, QDir::Dirs).isEmpty());
    EXPECT_FALSE(QFile::exists(dm->ExeYolu + QStringLiteral("CekAlimi.xlsx")));
}

TEST_F(BordroYazdirTest, ThePrePrintedReceiptCarriesItsMarkedTotalsWordsRatesAndBalance)
{
    alim(300, "101.01.00001", "M0005", "EUR", {{"M405", 1}, {"M406", 1}}, 31, 34.5, 40);
    // 1000 + 1345.60 gives the total 2.345,60 and the words for 2345 and 60; amounts are printed
    // in Turkish form, with a dot for thousands and a comma for decimals.
    exec("update om_hr_detcekgiris set tutar = 1000, cari_pb = 'EUR' where belgeno = 'M405'");
    exec("update om_hr_detcekgiris set tutar = 1345.60, cari_pb = 'EUR' where belgeno = 'M406'");
    exec("update om_kr_mskart set vergino = '1234567890', vergidaire = 'KADIKÖY' where kartno = '0005'");
    // Replaces the whole ledger with one line, so the balance is exactly the argument. A positive
    // value goes to the EUR debit column and a negative one to the EUR credit column; the other
    // currencies stay zero, so a balance taken from one of them would print no word.
    const auto bakiye = [&](double borc) {
        exec("delete from om_hr_carihareket");
        exec("insert into om_hr_carihareket (hareketno, carino, tarih, drm, tip, parabirimi, dparabirimi, kur, borc, "
             "alacak, dborc_tl, dalacak_tl, dborc_usd, dalacak_usd, dborc_eur, dalacak_eur, dborc_gbp, dalacak_gbp, "
             "silindi, karsiliksiz) values (1, 'M0005', :t, '1', '1', 'EUR', 'EUR', 34.5, 0, 0, 0, 0, 0, 0, :b, :a, 0, 0, "
             "0, '0')",
             {{"t", QDate(2026, 11, 1)}, {"b", qMax(borc, 0.0)}, {"a", qMax(-borc, 0.0)}});
    };
    QHash<QString, QString> metin;
    // Each print overwrites the stored page, so the checks after a call see that call's text.
    bordroOnizleyici() = [&](TFOnizleme& o) {
        o.frxReport1.prepare();
        const QString sayfa = o.frxReport1.pageText(0);
        metin.insert(QStringLiteral("sayfa"), sayfa);
    };
    DialogScript d;
    // 250 in debit prints that the customer owes, 250 in credit that the customer is owed, and a
    // zero balance prints neither word.
    for (const auto& [borc, durum] : {std::pair{250.0, "Borçlusunuz!"}, {-250.0, "Alacaklısınız!"},
                                      {0.0, ""}}) {
        bakiye(borc);
        ASSERT_TRUE(bordroMatbuYazdir(*dm, *cekTuru(0), 300, false, nullptr)) << d.shown().join(u'|').toStdString();
        const QString s = metin.value(QStringLiteral("sayfa"));
        for (const char* parca : {"# 2.345,60 # EUR", "# 2.345,60 #EUR", "İKİBİNÜÇYÜZKIRKBEŞ. EUR , ALTMIŞ. CENT",
                                  "$ KUR : 31,0000 € KUR : 34,5000 £ KUR : 40,0000", "-------", "Çek",
                                  "# 1.000,00 # EUR", "# 1.345,60 # EUR", "1234567890", "KADIKÖY"})
            EXPECT_TRUE(s.contains(QString::fromUtf8(parca))) << parca << "\n" << s.toStdString();
        if (*durum)
            EXPECT_TRUE(s.contains(QString::fromUtf8(durum))) << durum << "\n" << s.toStdString();
        else
            EXPECT_FALSE(s.contains(QStringLiteral("Borçlusunuz")) || s.contains(QStringLiteral("Alacaklısınız"))) << s.toStdString();
    }

    // a return prints no tax data
    alim(301, "101.01.00001", "M0005", "TL", {{"M407", 1}});
    // Written by hand as kind 3, with the accounts the other way round from a receipt: the
    // portfolio gives and M0005 takes. The line's obordrono 301 names the receipt M407 came in
    // with.
    exec("insert into om_hr_bascek (id, bordrono, cektip, geldigikartno, gittigikartno, tarih, parabirimi, drm, kur1, "
         "kur2, kur3, aciklama, silindi) values ('{R}', 310, 3, '101.01.00001', 'M0005', :t, 'TL', '1', 31, 34.5, 40, "
         "'iade notu', 0)",
         {{"t", QDate(2026, 12, 2)}});
    exec("insert into om_hr_detcekgiris (id, bordrono, sirano, belgeno, cekno, bk, sk, tutar, cari_pb, cari_kur, "
         "sondurum, obordrono) values ('{R}', 310, 1, 'M407', '1', 'B01', 'S1', 100, 'TL', 1, 1, 301)");
    ASSERT_TRUE(bordroMatbuYazdir(*dm, *cekTuru(3), 310, false, nullptr));
    const QString s = metin.value(QStringLiteral("sayfa"));
    // The card of M0005 still holds the tax number set above, so its absence is due to the kind
    // and not to missing data.
    EXPECT_FALSE(s.contains(QStringLiteral("1234567890")));
    EXPECT_FALSE(s.contains(QStringLiteral("iade notu")));
    EXPECT_TRUE(s.contains(QStringLiteral("# 100,00 #TL")));
}

TEST_F(BordroYazdirTest, ThePrePrintedIssueListsItsChequesAndTotalsInTheLastLineCurrency)
{
    kart("320", "0044", "320.01.00044", "USD", "DOKUMA SANAYİ");
    exec("insert into om_hr_bascek (id, bordrono, cektip, geldigikartno, gittigikartno, tarih, parabirimi, drm, kur1, "
         "kur2, kur3, aciklama, silindi) values ('{I}', 320, 9, '103.01.00002', 'S0044', :t, 'EUR', '1', 32, 36, 41, "
         "'Haziran', 0)",
         {{"t", QDate(2026, 12, 2)}});
    // Amounts are in the bordro's EUR while the account currency of both lines is USD. The total
    // of 300 EUR is 300 × 36 = 10.800 TL, and 10.800 / 32 = 337,50 USD.
    for (const auto& [sira, belge, tutar] : {std::tuple{1, "K51", 200.0}, {2, "K52", 100.0}})
        exec("insert into om_hr_detcekgiris (id, bordrono, sirano, belgeno, cekno, bk, sk, tutar, cari_pb, cari_kur, "
             "sondurum) values ('{I}', 320, :s, :b, '1', 'B01', 'S1', :t, 'USD', 32, 1)",
             {{"s", sira}, {"b", belge}, {"t", tutar}});
    QString sayfa;
    bordroOnizleyici() = [&](TFOnizleme& o) {
        o.frxReport1.prepare();
        sayfa = o.frxReport1.pageText(0);
    };
    DialogScript d;
    ASSERT_TRUE(bordroMatbuYazdir(*dm, *cekTuru(9), 320, false, nullptr)) << d.shown().join(u'|').toStdString();
    for (const char* parca : {"# 300,00 # EUR", "# 337,50 # USD", "K51,K52, Haziran"})
        EXPECT_TRUE(sayfa.contains(QString::fromUtf8(parca))) << parca << "\n" << sayfa.toStdString();
    // K52's line in TL: the total follows the last line's currency
    exec("update om_hr_detcekgiris set cari_pb = 'TL', cari_kur = 1 where belgeno = 'K52'");
    ASSERT_TRUE(bordroMatbuYazdir(*dm, *cekTuru(9), 320, false, nullptr));
    EXPECT_TRUE(sayfa.contains(QStringLiteral("# 10.800,00 # TL"))) << sayfa.toStdString();
    // the small form is the cash slips' small template, with the same objects
    ASSERT_TRUE(bordroMatbuYazdir(*dm, *cekTuru(9), 320, true, nullptr)) << d.shown().join(u'|').toStdString();
    EXPECT_TRUE(sayfa.contains(QStringLiteral("# 10.800,00 # TL"))) << sayfa.toStdString();
    EXPECT_TRUE(sayfa.contains(QStringLiteral("TEDİYE MAKBUZU"))) << sayfa.toStdString();
    // a program folder without it: its absence is named
    d.clearShown();
    bosProgramKlasoru();
    EXPECT_FALSE(bordroMatbuYazdir(*dm, *cekTuru(9), 320, true, nullptr));
    EXPECT_TRUE(d.lastShown().endsWith(QStringLiteral("Rapor/MatbuTediyeKucuk.trp"))) << d.lastShown().toStdString();
}

TEST_F(BordroYazdirTest, TheEndorsementsSmallFormIsEditedWhenChosen)
{
    QStringList duzenlenen;
    // The editor hook notes which template it was given and returns, so no designer window opens;
    // only the base name is kept, which leaves folder and extension out of the check.
    TFOnizleme::duzenleyici() = [&](report::Report& r, QWidget*) { duzenlenen << QFileInfo(r.fileName()).completeBaseName(); };
    DialogScript d;
    {
        TFrmCekCiro f;
        f.show();
        // Index 1 selects the small form, the same template the cheque issue uses, and index 0 the
        // endorsement's own one. Choosing 1 first and then 0 shows that the choice is read at each
        // click.
        f.CbSecenek->setCurrentIndex(1);
        emit f.btn1->clicked();
        f.CbSecenek->setCurrentIndex(0);
        emit f.btn1->clicked();
        EXPECT_EQ(d.shown().join(u'|').toStdString(), "");
    }
    EXPECT_EQ(duzenlenen, (QStringList{QStringLiteral("MatbuTediyeKucuk"), QStringLiteral("CekCiro")}))
        << d.shown().join(u'|').toStdString();
}
