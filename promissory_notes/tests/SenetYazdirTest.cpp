/*
 * Prints note bordros from a test database and checks the text on the first page. The fixture
 * replaces the global preview hook, so a print that would open a window instead prepares its
 * report and leaves kind, account, page text and PDF path in son. serbest() runs the free layout
 * and matbu() the other print, and both clear son beforehand. The tests create bordros through the
 * base fixture, print them and look for titles, account names, worded totals and balances, or for
 * the message that stopped the print.
 */
#include "SenetFixture.h"
#include "cheques/BordroYazdir.h"
#include "platform/Settings.h"
#include "platform/report/Report.h"
#include "promissory_notes/SenetHareketleri.h"
#include "promissory_notes/SenetTurleri.h"
#include "shell/Onizleme.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace talvo;
using talvo::testing::SenetFixture;

namespace {

// What one print showed: the preview's kind and account, the first page's texts.
struct Baski {
    // sayfa holds the texts of page 0 joined by line breaks, so splitting it gives back the single
    // texts. All four stay empty when no preview was reached.
    QString tip, cariUnvan, sayfa, pdf;
};

// The preview hook is global and the lambda put there points at this object, so SetUp() and
// TearDown() have to stay a pair.
class SenetYazdirTest : public SenetFixture {
protected:
    void SetUp() override
    {
        SenetFixture::SetUp();
        bordroOnizleyici() = [this](TFOnizleme& o) {
            // The page text is read from the prepared report, so prepare() has to come before
            // pageText().
            o.frxReport1.prepare();
            son = {o.Tip, o.CariUnvan, o.frxReport1.pageText(0), o.pdfYolu()};
            ++gosterilen;
        };
    }
    void TearDown() override
    {
        // Puts back a previewer that opens the dialog. Without this a later print would call a
        // lambda whose fixture no longer exists.
        bordroOnizleyici() = [](TFOnizleme& o) { o.exec(); };
        SenetFixture::TearDown();
    }
    // DialogScript takes the messages the print shows, and they become the failure text. Clearing
    // son first keeps a print that never reaches the preview from returning the result of the one
    // before.
    Baski serbest(int tip, qint64 no)
    {
        DialogScript d;
        son = {};
        EXPECT_TRUE(bordroYazdir(*dm, *senetTuru(tip), no, nullptr)) << d.shown().join(u'|').toStdString();
        return son;
    }
    Baski matbu(int tip, qint64 no)
    {
        DialogScript d;
        son = {};
        EXPECT_TRUE(bordroMatbuYazdir(*dm, *senetTuru(tip), no, false, nullptr)) << d.shown().join(u'|').toStdString();
        return son;
    }
    Baski son;
    // Counts previews over the whole test, which is how the tests prove that a stopped print
    // showed nothing.
    int gosterilen = 0;
};

} // namespace

// The free layout of every movement: its title, the two account names, the closing sentence,
// the preview's kind and account; the transfer, the cash desk and the endorsement show the
// account-dimension row.
TEST_F(SenetYazdirTest, EveryNoteBordroPrintsItsTitleAccountsAndSentence)
{
    // The first four members go into the record, the rest is what the print must show for it.
    // cariBoyut tells whether the account-dimension text is expected at all.
    struct Vaka {
        int tip;
        const char* geldigi;
        const char* gittigi;
        const char* carino;
        const char* baslik;
        const char* alacak;   // AlacakHesapUnvan
        const char* borc;     // BorcHesapUnvan
        const char* son;
        const char* onizleme;
        const char* cariUnvan;
        bool cariBoyut;
    };
    // The account in geldigi gives the alacak name and gittigi the borc name, except for tip 10.
    // There 102.01.00003 is the geldigi, yet its name, ZİRAAT VADESİZ TL HESABI, is printed as
    // borc. Tip 10 also takes the preview's account from the carino column (S0020, DOKUMA), while
    // the endorsement and the two returns take it from a place.
    const Vaka vakalar[] = {
        {2, "121.01.00002", "121.01.00003", "", "SENET PORTFÖY NAKİL BORDROSU", "SENET PORTFÖYÜ", "SENET ŞUBE",
         " portfoy hesabınıza borc kaydedilmiştir", "SenetPortfoyNakil", "", true},
        {4, "121.01.00002", "100.01.00001", "", "SENET KASA BORDROSU", "SENET PORTFÖYÜ", "MERKEZ KASA",
         " kasa hesabınıza borc kaydedilmiştir", "SenetDirekKasa", "", true},
        {5, "121.01.00002", "122.01.00001", "", "SENET BANKAYA VERME BORDROSU", "SENET PORTFÖYÜ",
         "TAHSİLDEKİ SENETLER GARANTİ", " banka hesabınıza borc kaydedilmiştir", "SenetBankayaVerme", "", false},
        {6, "122.01.00001", "102.01.00003", "", "SENET BANKA TAHSİL BORDROSU", "TAHSİLDEKİ SENETLER GARANTİ",
         "ZİRAAT VADESİZ TL HESABI", " banka hesabınıza borc kaydedilmiştir", "SenetBankaTahsil", "", false},
        {7, "122.01.00001", "121.01.00002", "", "SENET BANKA İADE BORDROSU", "TAHSİLDEKİ SENETLER GARANTİ",
         "SENET PORTFÖYÜ", " portföy hesabınıza borc kaydedilmiştir", "SenetBankaIade", "", false},
        {10, "102.01.00003", "321.01.00001", "S0020", "SENET ÖDEME BORDROSU", "BORÇ SENETLERİ", "ZİRAAT VADESİZ TL HESABI",
         " portfoy hesabınıza borc kaydedilmiştir", "SenetOdeme", "DOKUMA", false},
        {1, "121.01.00002", "S0020", "", "SENET CİRO BORDROSU", "SENET PORTFÖYÜ", "DOKUMA",
         " cari hesabınıza borc kaydedilmiştir", "SenetCiro", "DOKUMA", true},
        {3, "121.01.00002", "M0007", "", "SENET İADE BORDROSU", "SENET PORTFÖYÜ", "ÖZGÜR GİYİM",
         " cari hesabınıza borc kaydedilmiştir", "SenetIade", "ÖZGÜR GİYİM", true},
        {8, "S0020", "121.01.00002", "", "SENET CARİ İADE BORDROSU", "DOKUMA", "SENET PORTFÖYÜ",
         " cari hesabınıza alacak kaydedilmiştir", "SenetCariIade", "DOKUMA", true},
    };
    qint64 no = 400;
    for (const Vaka& v : vakalar) {
        SCOPED_TRACE(v.tip);
        // Each case gets its own bordro, numbered from 401, and that number must itself appear on
        // the page.
        ++no;
        // 100 + 250.5 + 49.5 make exactly 400, which gives the printed 400,00 and DÖRTYÜZ and
        // leaves the word for the KR part empty.
        bordro(no, v.tip, v.geldigi, v.gittigi, "X", v.gittigi, {{"N1", 100}, {"N2", 250.5}, {"N3", 49.5}});
        // Sets the two header columns that the bordro() call does not carry. The karsiliksiz value
        // 2 is the one looked for below as 'Cari Boyut  : 2'.
        exec("update om_hr_bassenet set carino = :c, karsiliksiz = '2' where bordrono = :no", {{"c", v.carino}, {"no", no}});
        const Baski b = serbest(v.tip, no);
        EXPECT_EQ(b.tip, QLatin1String(v.onizleme));
        EXPECT_EQ(b.cariUnvan, QString::fromUtf8(v.cariUnvan));
        // Searching the list instead of the page demands a whole text. 'N1' must stand alone and
        // is not satisfied by a longer text that contains it.
        const QStringList satirlar = b.sayfa.split(u'\n');
        const QString yazi = QStringLiteral("Toplam 3 adet senete karşılık, DÖRTYÜZ. TL , . KR ") + QString::fromUtf8(v.son);
        for (const QString& parca : {QString::fromUtf8(v.baslik), QString::fromUtf8(v.alacak), QString::fromUtf8(v.borc), yazi,
                                     QStringLiteral("N1"), QStringLiteral("N3"), QStringLiteral("250,50"),
                                     QStringLiteral("400,00"), QStringLiteral("Bordrono No      :"),
                                     QStringLiteral("%1").arg(no), QStringLiteral("DRM            : 1")})
            EXPECT_TRUE(satirlar.contains(parca)) << parca.toStdString() << "\n" << b.sayfa.toStdString();
        // Comparing two booleans also checks the absence: tips 5, 6, 7 and 10 must not show the
        // text even though their records carry the value too.
        EXPECT_EQ(b.sayfa.contains(QStringLiteral("Cari Boyut  : 2")), v.cariBoyut) << b.sayfa.toStdString();
    }
}

// A print names the account of its own kind only: a transfer right after an endorsement
// proposes no address; the PDF of a to-bank print lies in the writable data folder.
TEST_F(SenetYazdirTest, APrintSetsOrClearsThePreviewsAccountAndExportsToTheDataFolder)
{
    // The endorsement comes first on purpose, because an account left over from it could only be
    // noticed in the transfer printed after it.
    bordro(401, 1, "121.01.00002", "S0020", "CARI", "S0020", {{"N1", 100}});
    bordro(402, 2, "121.01.00002", "121.01.00003", "PORTFOY", "121.01.00003", {{"N2", 100}});
    bordro(403, 5, "121.01.00002", "122.01.00001", "BANKA", "122.01.00001", {{"N3", 100}});
    EXPECT_EQ(serbest(1, 401).cariUnvan, QStringLiteral("DOKUMA"));
    EXPECT_EQ(serbest(2, 402).cariUnvan, QString());
    const Baski banka = serbest(5, 403);
    EXPECT_EQ(QFileInfo(banka.pdf).fileName(), QStringLiteral("SenetBankayaVerme.pdf"));
    // VeriYolu is the expected folder when it is set, and the platform's data folder stands in
    // when it is empty.
    EXPECT_TRUE(banka.pdf.startsWith(dm->VeriYolu.isEmpty() ? Paths::dataFolder() : dm->VeriYolu)) << banka.pdf.toStdString();
}

// Both prints word the total in the bordro's own currency.
TEST_F(SenetYazdirTest, TheAmountInWordsIsInTheBordrosCurrencyOnBothPrints)
{
    // 100 + 25.5 make 125.50, so the sentence must read YÜZYİRMİBEŞ USD and ELLİ CENT. The
    // fraction makes sure that the name of the small unit changes with the currency too.
    bordro(401, 0, "M0007", "121.01.00002", "PORTFOY", "121.01.00002", {{"N1", 100}, {"N2", 25.5}}, "USD");
    bordro(402, 0, "M0007", "121.01.00002", "PORTFOY", "121.01.00002", {{"N3", 40}}, "GBP");
    bordro(403, 1, "121.01.00002", "S0020", "CARI", "S0020", {{"N4", 300}}, "EUR");
    const Baski s = serbest(0, 401);
    EXPECT_TRUE(s.sayfa.contains(QStringLiteral("Toplam 2 adet senete karşılık, YÜZYİRMİBEŞ. USD , ELLİ. CENT")))
        << s.sayfa.toStdString();
    const Baski m = matbu(0, 401);
    EXPECT_TRUE(m.sayfa.contains(QStringLiteral("YÜZYİRMİBEŞ. USD , ELLİ. CENT"))) << m.sayfa.toStdString();
    EXPECT_TRUE(matbu(0, 402).sayfa.contains(QStringLiteral("KIRK. GBP"))) << son.sayfa.toStdString();
    const Baski ciro = matbu(1, 403);
    EXPECT_EQ(ciro.tip, QStringLiteral("SenetCiro"));
    EXPECT_EQ(ciro.cariUnvan, QStringLiteral("DOKUMA"));
    EXPECT_FALSE(ciro.sayfa.contains(QStringLiteral("N4,"))) << ciro.sayfa.toStdString();   // no note list in the description
    // The amount is looked for in two spellings, with and without a space before EUR, since both
    // occur on the page. The rates print with four decimals.
    for (const char* parca : {"ÜÇYÜZ. EUR", "$ KUR : 30,0000 € KUR : 33,0000 £ KUR : 40,0000", "# 300,00 # EUR", "# 300,00 #EUR", "N4"})
        EXPECT_TRUE(ciro.sayfa.contains(QString::fromUtf8(parca))) << parca << "\n" << ciro.sayfa.toStdString();
}

// A removed template or one without a named text stops the print with a message naming it;
// "Rpr Dzn" opens the form's bordro template in the editor.
TEST_F(SenetYazdirTest, AMissingTemplateOrNamedTextStopsThePrintAndRprDznOpensTheTemplate)
{
    bordro(401, 4, "121.01.00002", "100.01.00001", "KASA", "100.01.00001", {{"N1", 100}});
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    ASSERT_TRUE(QDir(klasor.path()).mkdir(QStringLiteral("Rapor")));
    const QString exe = dm->ExeYolu;
    // The path of the real template is taken before ExeYolu changes, because it is derived from
    // that folder and is needed below to make the damaged copy.
    const QString asil = report::templateFile(QStringLiteral("SenetKasa"), exe);
    // The temporary folder has an empty Rapor folder, so the template lookup finds nothing there.
    // The slash is added because ExeYolu is used as a prefix.
    dm->ExeYolu = klasor.path() + u'/';
    DialogScript d;
    EXPECT_FALSE(bordroYazdir(*dm, *senetTuru(4), 401, nullptr));
    EXPECT_TRUE(d.lastShown().contains(QStringLiteral("Rapor/SenetKasa"))) << d.lastShown().toStdString();

    QFile f(asil);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QString metin = QString::fromUtf8(f.readAll());
    // Removes just the name attribute. The text object stays in the template, so the file still
    // loads and it is the lookup by name that fails.
    metin.replace(QStringLiteral("name=\"YaziIle\""), QString());
    QFile kopya(report::templateFile(QStringLiteral("SenetKasa"), dm->ExeYolu));
    ASSERT_TRUE(kopya.open(QIODevice::WriteOnly));
    kopya.write(metin.toUtf8());
    // Closing writes the buffered text to disk before the print opens the same file.
    kopya.close();
    EXPECT_FALSE(bordroYazdir(*dm, *senetTuru(4), 401, nullptr));
    EXPECT_TRUE(d.lastShown().contains(QStringLiteral("\"YaziIle\""))) << d.lastShown().toStdString();
    EXPECT_EQ(gosterilen, 0);
    // The buttons below must find the real templates again.
    dm->ExeYolu = exe;

    QStringList duzenlenen;
    // auto makes a copy of the installed editor, not a reference to the hook, so it can be put
    // back after the assignment below.
    const auto eski = TFOnizleme::duzenleyici();
    TFOnizleme::duzenleyici() = [&](report::Report& r, QWidget*) { duzenlenen << QFileInfo(r.fileName()).completeBaseName(); };
    // The template opened need not be named like the kind's ini section: tip 2 opens SenetNakil,
    // tip 4 SenetKasa and tip 5 SenetBanka. The list comparison at the end also fixes the order
    // and rules out a second opening.
    for (int tip : {2, 4, 5, 6, 7, 10}) {
        std::unique_ptr<TFBordroForm> form = talvo::testing::hareketFormu(tip);
        form->show();
        emit form->btn1->clicked();
    }
    TFOnizleme::duzenleyici() = eski;
    EXPECT_EQ(duzenlenen, (QStringList{"SenetNakil", "SenetKasa", "SenetBanka", "SenetBankaTahsil", "SenetBankaIade",
                                       "SenetOdeme"}));
}

// The receipt prints the account's balance in the last line's currency with its word, within
// the bordro's Drm; the return from the account leaves rates, tax data and balance as the
// template has them.
TEST_F(SenetYazdirTest, TheReceiptPrintsTheBalanceAndTheReturnFromTheAccountLeavesItOut)
{
    bordro(401, 0, "M0007", "121.01.00002", "PORTFOY", "121.01.00002", {{"N1", 600}});
    // The card is stored as 0007, without the leading M that the account number M0007 has on the
    // bordro.
    exec("update om_kr_mskart set vergino = '1234567890', vergidaire = 'KADIKÖY' where kartno = '0007'");
    // Adds one account movement from a signed amount: 250.40 goes to dborc_tl, and -330.40 goes to
    // dalacak_tl as 330.40. The plain borc and alacak stay 0, so a correct balance can only come
    // from the TL equivalents.
    const auto hareket = [&](int no, const char* drm, double borc) {
        exec("insert into om_hr_carihareket (hareketno, carino, tarih, drm, tip, parabirimi, dparabirimi, kur, borc, alacak, "
             "dborc_tl, dalacak_tl, dborc_usd, dalacak_usd, dborc_eur, dalacak_eur, dborc_gbp, dalacak_gbp, silindi, "
             "karsiliksiz) values (:no, 'M0007', :t, :drm, '1', 'TL', 'TL', 1, 0, 0, :b, :a, 0, 0, 0, 0, 0, 0, 0, '0')",
             {{"no", no}, {"t", QDate(2026, 11, 1)}, {"drm", drm}, {"b", qMax(borc, 0.0)}, {"a", qMax(-borc, 0.0)}});
    };
    hareket(1, "1", 250.40);
    Baski b = matbu(0, 401);
    for (const char* parca : {"Borçlusunuz!", "# 250,40 # TL", "1234567890", "KADIKÖY"})
        EXPECT_TRUE(b.sayfa.contains(QString::fromUtf8(parca))) << parca << "\n" << b.sayfa.toStdString();
    // 250.40 - 330.40 = -80.00. The word changes to the creditor's form and the amount keeps its
    // minus sign.
    hareket(2, "1", -330.40);
    b = matbu(0, 401);
    EXPECT_TRUE(b.sayfa.contains(QStringLiteral("Alacaklısınız!"))) << b.sayfa.toStdString();
    EXPECT_TRUE(b.sayfa.contains(QStringLiteral("# -80,00 # TL"))) << b.sayfa.toStdString();

    // Drm 3 counts the rows of Drm 1 and 3, not 2
    exec("update om_hr_bassenet set drm = '3' where bordrono = 401");
    // This row is the one to be left out. The rows of Drm 1 give -80, and the 100 of Drm 3 brings
    // them to 20,00; counting this one as well would give 1020,00.
    hareket(3, "2", 1000);
    hareket(4, "3", 100);
    b = matbu(0, 401);
    EXPECT_TRUE(b.sayfa.contains(QStringLiteral("# 20,00 # TL"))) << b.sayfa.toStdString();

    bordro(402, 8, "M0007", "121.01.00002", "PORTFOY", "121.01.00002", {{"N2", 50}});
    b = matbu(8, 402);
    for (const char* yok : {"KUR :", "1234567890", "KADIKÖY", "Borçlusunuz", "Alacaklısınız"})
        EXPECT_FALSE(b.sayfa.contains(QString::fromUtf8(yok))) << yok << "\n" << b.sayfa.toStdString();
    // The bordro's own amount still prints, so the texts missing above are not due to an empty
    // page.
    EXPECT_TRUE(b.sayfa.contains(QStringLiteral("# 50,00 # TL"))) << b.sayfa.toStdString();

    // a balance that cannot be read is an error, not a 0 (the kept balances' trigger names
    // the column, so it goes first)
    exec("drop trigger om_hr_carihareket_bakiye");
    // Renaming the column makes the balance query fail while the bordro itself can still be read.
    exec("alter table om_hr_carihareket alter column dborc_tl to dborc_tl_eski");
    DialogScript d;
    // The print is called directly here, not through matbu(), which would expect success, so son
    // has to be cleared by hand.
    son = {};
    EXPECT_FALSE(bordroMatbuYazdir(*dm, *senetTuru(0), 401, false, nullptr));
    EXPECT_TRUE(d.lastShown().contains(QStringLiteral("401 nolu bordro yazdırılamadı"))) << d.lastShown().toStdString();
    EXPECT_TRUE(son.sayfa.isEmpty());
}

// Outside browse mode neither print does anything.
TEST_F(SenetYazdirTest, OutsideBrowseModeThePrintsDoNothing)
{
    bordro(401, 4, "121.01.00002", "100.01.00001", "KASA", "100.01.00001", {{"N1", 100}});
    DialogScript d;
    TFrmDirekKasaya f;
    f.show();
    // Starting a new record takes the form out of browse mode, and both values of the yazdir()
    // flag are then tried.
    f.BtnEkleClick();
    f.yazdir(false);
    f.yazdir(true);
    EXPECT_EQ(gosterilen, 0);
    // Reading a record returns the form to browse mode. The same call now shows one preview, which
    // proves that the mode held it back before.
    ASSERT_TRUE(f.KayitOku(401));
    f.yazdir(false);
    EXPECT_EQ(gosterilen, 1);
    EXPECT_EQ(son.tip, QStringLiteral("SenetDirekKasa"));
}
