// The terminal's slip print: the texts of a sale and a return (rates, balances, walk-in
// accounts), the receipts note, PDF copies read back, the refusals that write nothing, and
// the application server's route on the loopback fake.
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/IniFile.h"
#include "platform/report/tests/ReportTestSupport.h"
#include "platform/testing/HttpFake.h"
#include "shell/BaseForm.h"
#include "store_terminal/SatisEkranlari.h"
#include "store_terminal/SatisFoyYazici.h"
#include "store_terminal/tests/BelgeVerisi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QToolButton>
#include <QUrl>

using namespace kaspo;
using namespace kaspo::testing;
using talvo::testing::FakeHttp;

namespace {

// The two slip numbers are repeated as digits in the SQL strings and in the expected PDF names, so
// changing one here means changing those too.
constexpr qint64 kSatis = 4711;
constexpr qint64 kIade = 815;

// Gives a test one sale and one return of account M0001, whose balance is 250, with settings that
// lead to the local PDF route. A test then changes single dm fields to reach the paper printer,
// the server or a refusal. googletest builds a new fixture object for each test, so settings and
// files are prepared afresh.
class SatisFoyTest : public TerminalTest {
protected:
    void SetUp() override
    {
        TerminalTest::SetUp();
        belgeVerisiEkle(*kurulum);
        const auto yaz = [&](const char* sql) { kurulum->calistir(QString::fromUtf8(sql)); };
        // The sale is not invoiced (link_faturasistemno 0) and carries the rates 40 and 44. Its
        // one line is 2 pieces at 10, so a print from the sales screen must raise the balance from
        // 250 to 270.
        yaz("insert into sss_hr_bassevk (hareketno, depokod, carino, tarih, saat, parabirimi, silindi, link_faturasistemno, "
            "kur1, kur2, magaza_kod) values (4711, 'W1', 'M0001', '2026-03-10', '10:00:00', 'TL', 0, 0, 40, 44, 'MG1')");
        yaz("insert into sss_hr_detsevk (hareketno, sirano, stokkod, modelkod, barkodno, depokod, miktar, bcode, birimfiyat, "
            "listefiyat, tutar, toptutar, parabirimi) values (4711, 1, 'KZK-RED-S', 'KZK', '200000000011', 'W1', 2, 10, 0, 10, "
            "20, 20, 'TL')");
        // The stored return is worth 12.50 while iade() below says 20. The printed balance
        // therefore tells where the amount came from: 237,50 when a screen read it from the
        // database, 230,00 when the test passed the values itself.
        yaz("insert into sss_hr_bassevkiade (hareketno, depokod, carino, tarih, parabirimi, silindi, magaza_kod) values "
            "(815, 'W1', 'M0001', '2026-03-11', 'TL', 0, 'MG1')");
        yaz("insert into sss_hr_detsevkiade (hareketno, sirano, stokkod, modelkod, miktar, bcode, birimfiyat, tutar, toptutar, "
            "parabirimi) values (815, 1, 'KZK-RED-S', 'KZK', 1, 12.5, 0, 12.5, 12.5, 'TL')");
        // 250 owed up to the slip's date
        yaz("insert into om_hr_carihareket (carino, tarih, drm, karsiliksiz, dborc_tl, dalacak_tl, silindi) values "
            "('M0001', '2026-03-01', '1', '0', 250, 0, 0)");
        // the sales screens: ayse's form and warehouse
        yaz("insert into yetkiler (kullaniciadi, formno, yetki, ekleme, duzeltme) values ('ayse', 230100, '1', '1', '1')");
        // The warehouse granted here has to be the one written to the Satis section of the forms
        // ini file below and the one on both slips.
        yaz("insert into kartyetkileri (tip, kartno, kullaniciadi, yetki) values ('DEPO', 'W1', 'ayse', 1)");
        ac();
        dm->glbKullaniciAdi = QStringLiteral("ayse");
        dm->AcilisTarih = talvo::fmt::dateToStr(TDm::GetSqlDate());
        talvo::IniFile(talvo::formsIniPath()).writeString(QStringLiteral("Satis"), QStringLiteral("DepoKod"), QStringLiteral("W1"));
        dm->EskiYeniBakiye = 1;
        // 0 selects the templates whose names end in "model", 1 the ones without that ending. The
        // refusal test relies on this when it damages one template of each sort.
        dm->SVFoyKalem = 0;
        dm->YazdirmaAdedi = QStringLiteral("1");
        dm->DefaultPrinter = QStringLiteral("Yazıcı Yok 9");   // paper would fail: nothing may print
        // QFile::copy does not create missing folders, so Rapor must exist before the loop.
        // Working on copies lets a test delete or overwrite a template without spoiling it for the
        // others.
        QDir().mkpath(dm->ExeYolu + QStringLiteral("Rapor"));
        for (const char* s : {"satisfoy", "satisfoymodel", "satisiadefoy", "satisiadefoymodel"})
            QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/Rapor/%1.trp").arg(QLatin1String(s)),
                        dm->ExeYolu + QStringLiteral("Rapor/%1.trp").arg(QLatin1String(s)));
        ASSERT_TRUE(pdf.isValid());
        // A filled DosyaYolu is what sends a print to PDF files. Once it is cleared the print goes
        // to DefaultPrinter, which does not exist here and so ends in an error.
        dm->DosyaYolu = pdf.path();
    }

    // Sets net and total to the same amount and leaves the VAT, discount and running sums at their
    // defaults, so a test sees just the figures it adds. The slash in the description is
    // deliberate: the server route has to carry it inside a single URL path segment.
    static FoyDegerleri satis(double top = 20)
    {
        FoyDegerleri d;
        d.HareketNo = QString::number(kSatis);
        d.Tarih = QStringLiteral("10.03.2026");
        d.CariNo = QStringLiteral("M0001");
        d.CariUnvan = QStringLiteral("Moda Ltd");
        d.ParaBirimi = QStringLiteral("TL");
        d.Aciklama = QStringLiteral("vitrin / 2");
        d.Tutar = top;
        d.TopTutar = top;
        d.IslemKurUsd = 40;
        d.IslemKurEur = 44;
        return d;
    }
    // Keeps the sale's account, currency, rates and amount and changes just the number and the
    // date, so differences between the two printed slips come from the kind of slip.
    static FoyDegerleri iade()
    {
        FoyDegerleri d = satis(20);
        d.HareketNo = QString::number(kIade);
        d.Tarih = QStringLiteral("11.03.2026");
        return d;
    }
    // Returns the first text written under the given name. The marker "<yok>" keeps a name that
    // was not written at all apart from one written as an empty text, and the tests expect both
    // cases.
    static QString metin(const FoyMetinleri& m, const char* ad)
    {
        for (const auto& [n, t] : m.metinler)
            if (n == QLatin1String(ad))
                return t;
        return QStringLiteral("<yok>");
    }
    // Sorted by name, so copy (1) comes before copy (2) and the lists can be compared directly.
    QStringList dosyalar() const { return QDir(pdf.path()).entryList(QDir::Files, QDir::Name); }

    // The folder and whatever is left in it are deleted together with the fixture object.
    QTemporaryDir pdf;
};

// These references are bound during static initialisation, before any SetUp has run, so
// satisFoyTuru must not depend on the database or on dm.
const SatisFoyTuru& kSatisTuru = satisFoyTuru(FoyEkrani::Satis);
const SatisFoyTuru& kIadeTuru = satisFoyTuru(FoyEkrani::SatisIade);

} // namespace

TEST_F(SatisFoyTest, TheSlipsAmountsRatesAndBalances)
{
    SatisFoyYazici y(*dm);
    struct Durum {
        const char* ad;
        const SatisFoyTuru& tur;
        const char* pb;
        double usd, eur;
        qint64 fatura;
        double bakiye;
        const char *tl, *usdMetin, *eurMetin, *eski, *yeni;
    };
    // For 20 EUR at the rates 40 and 44 the TL text is 20 x 44 = 880 and the USD text 880 / 40 =
    // 22. A rate of 0 gives an empty text for each currency that needs it: a USD slip without a
    // USD rate loses both TL and EUR. An invoiced sale is already inside the balance, so 270 is
    // the new one and 270 - 20 the old. A return subtracts its amount, and an invoice link changes
    // nothing there.
    const Durum durumlar[] = {
        {"EUR sale", kSatisTuru, "EUR", 40, 44, 0, 250, "880,00", "22,00", "20,00", "250,00", "270,00"},
        {"invoiced sale", kSatisTuru, "TL", 40, 44, 7, 270, "20,00", ",50", ",45", "250,00", "270,00"},
        {"TL sale, no EUR rate", kSatisTuru, "TL", 40, 0, 0, 250, "20,00", ",50", "", "250,00", "270,00"},
        {"USD sale, no USD rate", kSatisTuru, "USD", 0, 44, 0, 250, "", "20,00", "", "250,00", "270,00"},
        {"return", kIadeTuru, "TL", 40, 44, 0, 250, "20,00", ",50", ",45", "250,00", "230,00"},
        {"invoiced return", kIadeTuru, "TL", 40, 44, 3, 250, "20,00", ",50", ",45", "250,00", "230,00"},
    };
    for (const Durum& c : durumlar) {
        FoyDegerleri d = satis(20);
        d.ParaBirimi = QLatin1String(c.pb);
        d.IslemKurUsd = c.usd;
        d.IslemKurEur = c.eur;
        d.LinkFaturaSistemNo = c.fatura;
        const FoyMetinleri m = y.metinler(c.tur, d, c.bakiye, {});
        // Comparing the five texts as one list makes a failure show the whole row at once.
        EXPECT_EQ(QStringList({metin(m, "EdTL"), metin(m, "EdUSD"), metin(m, "EdEUR"), metin(m, "EdEskiBakiye"),
                               metin(m, "EdYeniBakiye")}),
                  QStringList({QString::fromUtf8(c.tl), QString::fromUtf8(c.usdMetin), QString::fromUtf8(c.eurMetin),
                               QString::fromUtf8(c.eski), QString::fromUtf8(c.yeni)}))
            << c.ad;
    }

    // a sale: net less the discount, VAT with the added VAT, rounded halves to even; a return
    // writes neither the return amount, the list nor the note
    FoyDegerleri d = satis(0);
    // The fractions .125 are exact in binary, so these are true halves. The sale gives 100.125 -
    // 10 = 90.125, printed as 90,12, and 118.125 - 10 + 2 = 110.125, printed as 110,12; its VAT is
    // 18 + 2 = 20. The return ignores discount and added VAT and rounds the same halves up, to
    // 100,13 and 118,13.
    d.Tutar = 100.125;
    d.KdvTutar = 18;
    d.TopTutar = 118.125;
    d.Iskonto = 10;
    d.EklenecekKdv = 2;
    d.SecilenListeNo = QStringLiteral("3");
    const FoyMetinleri s = y.metinler(kSatisTuru, d, 0, {});
    EXPECT_EQ(QStringList({metin(s, "tutar"), metin(s, "iadetutar"), metin(s, "kdvtutar"), metin(s, "toptutar"), metin(s, "LsnNo")}),
              QStringList({"90,12", ",00", "20,00", "110,12", "3"}));
    // With an empty receipts note a sale sets the flag to false, while a return leaves it unset,
    // which is a different answer from false.
    EXPECT_EQ(s.odeme, std::optional<bool>(false));
    const FoyMetinleri i = y.metinler(kIadeTuru, d, 0, {});
    EXPECT_EQ(QStringList({metin(i, "tutar"), metin(i, "toptutar"), metin(i, "iadetutar"), metin(i, "LsnNo"), metin(i, "LbOdeme")}),
              QStringList({"100,13", "118,13", "<yok>", "<yok>", "<yok>"}));
    EXPECT_EQ(i.odeme, std::nullopt);

    // another currency keeps the template's three texts
    d.ParaBirimi = QStringLiteral("GBP");
    // The unknown currency leaves the name out altogether, whereas a missing rate writes an empty
    // text.
    EXPECT_EQ(metin(y.metinler(kSatisTuru, d, 0, {}), "EdTL"), QStringLiteral("<yok>"));
}

TEST_F(SatisFoyTest, TheBalancesOfWalkInAccountsAndBySetting)
{
    SatisFoyYazici y(*dm);
    struct Durum {
        const char *kod, *unvan;
        int ayar;
        std::optional<bool> satista, iadede;
    };
    // On a sale the setting decides: 1 gives true, 0 gives false and 2 leaves the value unset. A
    // return ignores the setting. The code PERAKENDE1 and the title KAPI SATIS turn the balances
    // off on both slips, the title MERKEZ MAGAZA on the sale alone, and the lower-case "perakende
    // magaza" on neither.
    const Durum durumlar[] = {
        {"M0001", "MERKEZ MAGAZA", 1, false, true},
        {"M0001", "Moda Ltd", 1, true, true},
        {"M0001", "Moda Ltd", 0, false, true},
        {"M0001", "Moda Ltd", 2, std::nullopt, true},
        {"PERAKENDE1", "Moda Ltd", 1, false, false},
        {"M0001", "KAPI SATIS", 1, false, false},
        {"M0001", "perakende magaza", 1, true, true},
    };
    for (const Durum& c : durumlar) {
        dm->EskiYeniBakiye = c.ayar;
        FoyDegerleri d = satis();
        d.CariNo = QLatin1String(c.kod);
        d.CariUnvan = QLatin1String(c.unvan);
        EXPECT_EQ(y.metinler(kSatisTuru, d, 0, {}).bakiyeler, c.satista) << c.kod << " " << c.unvan << " " << c.ayar;
        EXPECT_EQ(y.metinler(kIadeTuru, d, 0, {}).bakiyeler, c.iadede) << c.kod << " " << c.unvan << " " << c.ayar;
    }
}

TEST_F(SatisFoyTest, TheNoteNamesTheLiveReceiptsOfTheSale)
{
    SatisFoyYazici y(*dm);
    // Without any receipt there is no note, which is the starting point for the rows added below.
    EXPECT_FALSE(y.odemeNotu(kSatis).var);

    const auto yaz = [&](const char* sql) { kurulum->calistir(QString::fromUtf8(sql)); };
    // Receipt 501 has two detail lines, 20 and 5, which the note must add up to 25,00.
    yaz("insert into om_hr_baskasatahsil (hareketno, parabirimi, tarih, silindi, ht, shn) values (501, 'TL', current_date, 0, 1, 4711)");
    yaz("insert into om_hr_detkasatahsil (hareketno, sirano, tutar) values (501, 1, 20)");
    yaz("insert into om_hr_detkasatahsil (hareketno, sirano, tutar) values (501, 2, 5)");
    // the card collection, a deleted transfer and receipts of another sale or kind
    yaz("insert into om_hr_baskkodeme (islemno, parabirimi, tarih, ht, shn) values ('77', 'TL', current_date, 1, 4711)");
    yaz("insert into om_hr_detkkodeme (islemno, tutar) values ('77', 40)");
    // Each receipt that must not count has an amount of its own: 400 for the deleted transfer, 99
    // for another sale's shn and 98 for another ht. A wrong total therefore points to the
    // condition that failed.
    yaz("insert into om_hr_bashavaletahsil (hareketno, parabirimi, tarih, silindi, ht, shn) values (601, 'TL', current_date, 1, 1, 4711)");
    yaz("insert into om_hr_dethavaletahsil (hareketno, sirano, tutar) values (601, 1, 400)");
    yaz("insert into om_hr_baskasatahsil (hareketno, parabirimi, tarih, silindi, ht, shn) values (502, 'TL', current_date, 0, 1, 4712)");
    yaz("insert into om_hr_detkasatahsil (hareketno, sirano, tutar) values (502, 1, 99)");
    yaz("insert into om_hr_baskasatahsil (hareketno, parabirimi, tarih, silindi, ht, shn) values (503, 'TL', current_date, 0, 2, 4711)");
    yaz("insert into om_hr_detkasatahsil (hareketno, sirano, tutar) values (503, 1, 98)");
    const OdemeNotu n = y.odemeNotu(kSatis);
    EXPECT_TRUE(n.var);
    // The extra spaces belong to the expected text: the place of the absent transfer part stays
    // between the fixed words.
    EXPECT_EQ(n.cumle(), QStringLiteral("BU SATIŞA DAİR 25,00 TL  NAKİT  40,00 TL  KREDİ KARTI    TAHSİLATI YAPILMIŞTIR."));

    // paid only by transfer: the transfer's text alone between the fixed words
    yaz("update om_hr_bashavaletahsil set silindi = 0");
    // Just the header rows are deleted. The cash and card detail lines remain in their tables, and
    // the note must no longer count them.
    yaz("delete from om_hr_baskasatahsil");
    yaz("delete from om_hr_baskkodeme");
    EXPECT_EQ(y.odemeNotu(kSatis).cumle(), QStringLiteral("BU SATIŞA DAİR    400,00 TL  HAVALE/EFT  TAHSİLATI YAPILMIŞTIR."));
}

TEST_F(SatisFoyTest, PdfCopiesOfASaleAndOneOfAReturnAndNothingOnPaper)
{
    // This receipt gives the sale a note, so the PDF text can be searched for NAKİT further down.
    kurulum->calistir(QStringLiteral("insert into om_hr_baskasatahsil (hareketno, parabirimi, tarih, silindi, ht, shn) values "
                                     "(501, 'TL', current_date, 0, 1, 4711)"));
    kurulum->calistir(QStringLiteral("insert into om_hr_detkasatahsil (hareketno, sirano, tutar) values (501, 1, 25)"));
    // an older copy is replaced
    QFile eski(QDir(pdf.path()).filePath(QStringLiteral("SatisFoy4711(1).pdf")));
    // The old file holds plain text instead of a PDF. If it were kept, or copy 1 got another name,
    // the file list or the text search below would fail.
    ASSERT_TRUE(eski.open(QIODevice::WriteOnly));
    eski.write("eski");
    eski.close();

    SatisFoyYazici y(*dm);
    // Runs both templates of the sale with a count of 2. The files are removed after each round,
    // so the second round cannot pass on the first one's output.
    for (int kalem : {0, 1}) {
        dm->SVFoyKalem = kalem;
        dm->YazdirmaAdedi = QStringLiteral("2");
        const SatisFoyYazici::Sonuc s = y.yazdir(FoyEkrani::Satis, satis());
        EXPECT_EQ(s.yol, SatisFoyYazici::Yol::Pdf);
        EXPECT_EQ(dosyalar(), (QStringList{"SatisFoy4711(1).pdf", "SatisFoy4711(2).pdf"})) << kalem;
        for (const QString& f : s.dosyalar) {
            const QString t = talvo::report::testing::pdfText(f);
            EXPECT_TRUE(t.contains(QStringLiteral("4711"))) << t.toStdString();
            EXPECT_TRUE(t.contains(QStringLiteral("20,00"))) << t.toStdString();
            EXPECT_TRUE(t.contains(QStringLiteral("270,00"))) << "the new balance " << t.toStdString();
            EXPECT_TRUE(t.contains(QStringLiteral("NAKİT"))) << "the note " << t.toStdString();
        }
        for (const QString& f : dosyalar())
            QFile::remove(QDir(pdf.path()).filePath(f));
    }

    // a return writes one file without a copy number, whatever the count
    dm->YazdirmaAdedi = QStringLiteral("3");
    // The loop left SVFoyKalem at 1, so the return is printed with satisiadefoy.
    y.yazdir(FoyEkrani::SatisIade, iade());
    EXPECT_EQ(dosyalar(), QStringList{"SatisIadeFoy815.pdf"});
    const QString t = talvo::report::testing::pdfText(QDir(pdf.path()).filePath(QStringLiteral("SatisIadeFoy815.pdf")));
    EXPECT_TRUE(t.contains(QStringLiteral("815")) && t.contains(QStringLiteral("230,00"))) << t.toStdString();
    EXPECT_TRUE(dialogs->shown().isEmpty());
}

TEST_F(SatisFoyTest, TheRefusalsNameTheirCauseAndWriteNothing)
{
    SatisFoyYazici y(*dm);
    struct Durum {
        const char* ad;
        std::function<void()> hazirla;
        FoyEkrani ekran;
        const char* numara;
        const char* neden;   // in the message; empty: no error, no file
    };
    // A copy of the path is needed because some cases change dm->DosyaYolu, and the loop restores
    // it from here.
    const QString klasor = dm->DosyaYolu;
    // The order matters. The "no template" case deletes satisfoymodel.trp and nothing puts it
    // back, so a sale case with SVFoyKalem 0 placed after it would fail for that reason instead of
    // its own.
    const Durum durumlar[] = {
        {"count not whole", [&] { dm->YazdirmaAdedi = QStringLiteral("x"); }, FoyEkrani::Satis, "4711", "\"x\""},
        {"count 0", [&] { dm->YazdirmaAdedi = QStringLiteral("0"); }, FoyEkrani::Satis, "4711", ""},
        {"no folder", [&] { dm->DosyaYolu = klasor + QStringLiteral("/yok"); }, FoyEkrani::SatisIade, "815", "yok"},
        {"number not whole", [] {}, FoyEkrani::Satis, "47a1", "47a1"},
        {"date unreadable", [] {}, FoyEkrani::SatisIade, "815", "31.02.2026"},
        {"removed printer", [&] { dm->DosyaYolu.clear(); }, FoyEkrani::Satis, "4711", "Yazıcı Yok 9"},
        {"no template", [&] { QFile::remove(dm->ExeYolu + QStringLiteral("Rapor/satisfoymodel.trp")); }, FoyEkrani::Satis,
         "4711", "satisfoymodel"},
        {"no template object",
         [&] {
             // Overwrites the copied template with one that has cariunvan but no tutar. The file
             // is closed, and so flushed, when the lambda ends, before yazdir reads it. A failing
             // ASSERT here leaves the lambda and not the test.
             QFile f(dm->ExeYolu + QStringLiteral("Rapor/satisiadefoy.trp"));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("<report><page><band type=\"pageHeader\" height=\"5\"><text name=\"cariunvan\"/></band></page></report>");
             dm->SVFoyKalem = 1;
         },
         FoyEkrani::SatisIade, "815", "\"tutar\""},
    };
    for (const Durum& c : durumlar) {
        dm->DosyaYolu = klasor;
        dm->YazdirmaAdedi = QStringLiteral("1");
        dm->SVFoyKalem = 0;
        c.hazirla();
        FoyDegerleri d = c.ekran == FoyEkrani::Satis ? satis() : iade();
        d.HareketNo = QLatin1String(c.numara);
        // hazirla runs before d exists and cannot reach it, so the bad date is tied to the row's
        // name; renaming the row would silently turn this into a normal print.
        if (QLatin1String(c.ad) == QLatin1String("date unreadable"))
            d.Tarih = QStringLiteral("31.02.2026");
        // An empty neden marks the copy count 0, which is a valid request for nothing: no
        // exception and no file.
        if (*c.neden) {
            try {
                y.yazdir(c.ekran, d);
                ADD_FAILURE() << c.ad << ": no error";
            } catch (const talvo::Error& e) {
                EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.neden))) << c.ad << ": " << e.message().toStdString();
            }
        } else {
            EXPECT_NO_THROW(y.yazdir(c.ekran, d)) << c.ad;
        }
        EXPECT_TRUE(dosyalar().isEmpty()) << c.ad;
    }
}

TEST_F(SatisFoyTest, TheServerRouteOnTheLoopbackFake)
{
    // The handler captures this flag by reference, so changing it later switches the running fake
    // from accepting to refusing. Both answers have HTTP status 200; the difference is in the JSON
    // result alone.
    bool kabul = true;
    FakeHttp http([&](const FakeHttp::Request&) {
        return FakeHttp::Response{200, kabul ? QByteArray(R"({"result":[true]})") : QByteArray(R"({"result":[false]})")};
    });
    dm->glbDataSnap = QStringLiteral("1");
    dm->glbDataSnapSunucu = QStringLiteral("127.0.0.1:%1").arg(http.port());
    // A value other than the fixture's 1, so that the 2 closing each argument list can be told
    // from the default setting.
    dm->EskiYeniBakiye = 2;
    const auto argumanlar = [&](int i) {
        const QByteArray onek = "/datasnap/rest/TServerMethods1/SetPrint/";
        const QByteArray yol = http.requests().at(i).path;
        EXPECT_TRUE(yol.startsWith(onek)) << yol.constData();
        // The path is split before it is decoded. Decoding first would turn the escaped slash of
        // "vitrin / 2" into a separator and produce one argument too many.
        QStringList l;
        for (const QByteArray& s : yol.mid(onek.size()).split('/'))
            l << QUrl::fromPercentEncoding(s);
        return l;
    };

    FoyDegerleri r = iade();
    r.Tutar = 16.005;
    r.KdvTutar = 3;
    r.TopTutar = 19.004;
    r.LinkFaturaSistemNo = 1;
    EXPECT_EQ(SatisFoyYazici(*dm).yazdir(FoyEkrani::SatisIade, r).yol, SatisFoyYazici::Yol::Sunucu);
    FoyDegerleri s = satis(0);
    s.Tutar = 1;   // the grid's sums: TFS sends its running sums instead
    s.KdvTutar = 1;
    s.TopTutar = 1;
    s.GenelTutar = 100;
    s.GenelKdvTutar = 18;
    s.GenelTopTutar = 118;
    s.Iskonto = 10;
    s.EklenecekKdv = 2;
    SatisFoyYazici(*dm).yazdir(FoyEkrani::S, s);
    SatisFoyYazici(*dm).yazdir(FoyEkrani::Satis, s);
    // The requests arrive in the order of the calls: 0 is the return, 1 the TFS sale and 2 the
    // TFSatis sale.
    ASSERT_EQ(http.requests().size(), 3);
    // The amounts travel with a decimal point and without trailing zeros: 16.005 becomes 16.01 and
    // 19.004 becomes 19.
    EXPECT_EQ(argumanlar(0), (QStringList{"SatisIade", "815", "11.03.2026", "M0001", "TL", "vitrin / 2", "16.01", "0", "0",
                                          "0", "19", "true", "2"}));
    // TFS reports itself as "Satis" too. It sends its running net 100 before the discount, the VAT
    // as 18 + 2 = 20 and the total as 118 - 10 + 2 = 110.
    EXPECT_EQ(argumanlar(1), (QStringList{"Satis", "4711", "10.03.2026", "M0001", "TL", "vitrin / 2", "100", "0", "10", "20",
                                          "110", "false", "2"}));
    // TFSatis uses the grid's sums instead, so its total is 1 - 10 + 2 = -7.
    EXPECT_EQ(argumanlar(2).mid(6, 5), (QStringList{"1", "0", "10", "2", "-7"}));
    EXPECT_TRUE(dosyalar().isEmpty()) << "nothing local";
    EXPECT_TRUE(dialogs->shown().isEmpty());

    // a number that is not whole takes no route
    FoyDegerleri bozuk = iade();
    bozuk.HareketNo = QStringLiteral("8 15");
    // The number is checked before the route is taken, so the request count stays at 3.
    EXPECT_THROW(SatisFoyYazici(*dm).yazdir(FoyEkrani::SatisIade, bozuk), talvo::Error);
    EXPECT_EQ(http.requests().size(), 3);

    kabul = false;
    SatisFoyYazici(*dm).yazdir(FoyEkrani::Satis, satis());
    // A refusal by the server reaches the user as a message, not as an exception, and it is not
    // followed by a local print.
    EXPECT_EQ(dialogs->shown(), QStringList{SatisFoyYazici::sunucuReddiText()});
    dialogs->clearShown();

    // no server named: the local route
    dm->glbDataSnapSunucu = QStringLiteral("  ");
    // glbDataSnap is still "1" here; a server name made of blanks is enough to fall back to the
    // PDF route.
    EXPECT_EQ(SatisFoyYazici(*dm).yazdir(FoyEkrani::SatisIade, iade()).yol, SatisFoyYazici::Yol::Pdf);
    EXPECT_EQ(dosyalar(), QStringList{"SatisIadeFoy815.pdf"});
    QFile::remove(QDir(pdf.path()).filePath(QStringLiteral("SatisIadeFoy815.pdf")));

    // a stopped server: every print says so and nothing is printed or written
    int bosPort = 0;
    {
        // The server is opened to obtain a port and destroyed at the end of the block, so nothing
        // is listening on that port when the prints try to connect.
        talvo::testing::LoopbackServer kapali([](int) {});
        bosPort = kapali.port();
    }
    dm->glbDataSnapSunucu = QStringLiteral("127.0.0.1:%1").arg(bosPort);
    for (FoyEkrani e : {FoyEkrani::Satis, FoyEkrani::S, FoyEkrani::SatisIade})
        SatisFoyYazici(*dm).yazdir(e, e == FoyEkrani::SatisIade ? iade() : satis());
    EXPECT_EQ(dialogs->shown(), QStringList(3, QStringLiteral("Ds Baglantı Başarısız!")));
    EXPECT_TRUE(dosyalar().isEmpty());
    // Three accepted requests and one refused. The blank server name and the stopped server add
    // none.
    EXPECT_EQ(http.requests().size(), 4);
}

// Both sales screens print the slip they show with their print button, in browse mode only.
TEST_F(SatisFoyTest, ThePrintButtonOfTheSalesScreensAndTheReturn)
{
    for (SatisEkrani e : {SatisEkrani::Satis, SatisEkrani::S, SatisEkrani::Iade}) {
        SCOPED_TRACE(e == SatisEkrani::Satis ? "TFSatis" : e == SatisEkrani::S ? "TFS" : "TFSatisIade");
        std::unique_ptr<TFSatisFormu> f;
        if (e == SatisEkrani::Satis)
            f = std::make_unique<TFSatis>();
        else if (e == SatisEkrani::S)
            f = std::make_unique<TFS>();
        else
            f = std::make_unique<TFSatisIade>();
        const QString dosya = e == SatisEkrani::Iade ? QStringLiteral("SatisIadeFoy815.pdf") : QStringLiteral("SatisFoy4711(1).pdf");
        f->show();
        // Before a slip is loaded there is nothing to print; moving to the last record puts the
        // form in browse mode and enables the button.
        EXPECT_FALSE(f->BtnYazdir->isEnabled());
        f->Gezin(Yon::Son);
        ASSERT_EQ(f->glbDurum, TFBaseHareket::Gozat);
        ASSERT_TRUE(f->BtnYazdir->isEnabled());
        f->BtnYazdir->click();
        // An exact comparison, so a second copy or a file left by the previous screen would fail
        // here.
        EXPECT_EQ(dosyalar(), QStringList{dosya});
        const QString t = talvo::report::testing::pdfText(QDir(pdf.path()).filePath(dosya));
        // the balance after the sale, after the return
        EXPECT_TRUE(t.contains(e == SatisEkrani::Iade ? QStringLiteral("237,50") : QStringLiteral("270,00"))) << t.toStdString();
        QFile::remove(QDir(pdf.path()).filePath(dosya));
        if (e == SatisEkrani::Iade) {
            f->close();
            continue;   // a return prints one file whatever the copy count
        }
        // a failure is shown, not thrown
        dm->YazdirmaAdedi = QStringLiteral("x");
        // The count "x" makes yazdir throw, as in the refusal test, and the button must turn that
        // into one message.
        f->BtnYazdir->click();
        ASSERT_EQ(dialogs->shown().size(), 1);
        EXPECT_TRUE(dialogs->shown().at(0).startsWith(QStringLiteral("Yazdırılamadı!"))) << dialogs->shown().at(0).toStdString();
        dialogs->clearShown();
        // dm is shared by the screens of this loop, so the count has to be valid again before the
        // next one prints.
        dm->YazdirmaAdedi = QStringLiteral("1");
        f->close();
    }
}
