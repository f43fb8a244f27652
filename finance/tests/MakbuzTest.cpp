// The receipt slips of the cash receipt, the bank-transfer receipt and payment and the card
// collection: the filled texts read from the prepared report, the free-form datasets and
// the design button.
#include "finance/KasaBelgesiForm.h"
#include "finance/KkCekimForm.h"
#include "finance/Makbuz.h"
#include "finance/tests/HavaleBelgesiFixture.h"
#include "platform/Dialogs.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "shell/Onizleme.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace talvo;
using namespace talvo::testing;

namespace {

// Copy of what a preview would have shown. The values are taken out while the preview form exists,
// so the tests can compare them after the click handler has returned.
struct Yakalanan {
    QString sablon, tip, cariUnvan;
    int hareketNo = 0;
    QHash<QString, QString> metinler;   // named texts of the first page
    QStringList satirlar;               // the free-form dataset's rows as "hesap tutar"
};

// Replaces the preview window with a recorder, so that printing from a form fills sonuc instead of
// opening a modal dialog. Each further print overwrites sonuc and raises gosterilen.
class MakbuzTest : public HavaleFixture {
protected:
    void SetUp() override
    {
        HavaleFixture::SetUp();
        // The forms look for their templates in the Rapor folder below this path, so it points at
        // the finance directory; the trailing slash is part of the value.
        dm->ExeYolu = QStringLiteral(TALVO_FINANCE_DIR) + QLatin1Char('/');
        // The hook is shared by the whole program and the lambda captures this fixture, so
        // TearDown has to put the real preview back.
        makbuzOnizleyici() = [this](TFOnizleme& o) {
            Yakalanan y;
            y.sablon = QFileInfo(o.frxReport1.fileName()).completeBaseName();
            y.tip = o.Tip;
            y.cariUnvan = o.CariUnvan;
            y.hareketNo = o.HareketNo;
            // The texts are filled while the report is prepared; the page items must not be read
            // before this.
            o.frxReport1.prepare();
            for (const report::PageItem& i : o.frxReport1.page(0).items)
                if (!i.name.isEmpty())
                    y.metinler.insert(i.name, i.text);
            // A report may hold one of the two datasets or neither; a missing one gives null and
            // is passed over. A row reads like "Tahsil 5 150": dataset, document number, amount.
            for (const char* ds : {"Tahsil", "Tediye"})
                if (const MemTable* t = o.frxReport1.dataset(QLatin1String(ds)))
                    for (int r = 0; r < t->rowCount(); ++r)
                        y.satirlar << QLatin1String(ds) + QLatin1Char(' ') + t->value(r, 0).toString() + QLatin1Char(' ')
                                          + QString::number(t->value(r, QStringLiteral("tutar")).toDouble());
            sonuc = y;
            // Counts the previews, so a test can tell a refused print from one that left the
            // previous result in place.
            ++gosterilen;
        };
    }
    void TearDown() override
    {
        // Restores the modal preview for whatever runs next in the same process.
        makbuzOnizleyici() = [](TFOnizleme& o) { o.exec(); };
        QFile::remove(formsIniPath());
        QFile::remove(dm->GridIniYolu());
        // Comes last because the grid file's path is still asked of dm above.
        HavaleFixture::TearDown();
    }
    // The amount is in the document's currency, while the currency given here is that of the row's
    // account; the two may differ and are then converted on the slip.
    static KasaSatiri satir(int sira, const char* hesap, double tutar, const char* pb)
    {
        KasaSatiri s;
        s.siraNo = sira;
        s.hesapNo = QLatin1String(hesap);
        s.tutar = tutar;
        s.cariPb = QLatin1String(pb);
        s.karsiliksiz = QStringLiteral("Cari");
        return s;
    }
    // The three rates are TL per USD, EUR and GBP. Day and time are fixed so that the printed date
    // can be compared as text.
    static KasaBelgesi belge(const QString& kasa, const char* pb, double u, double e, double g)
    {
        KasaBelgesi b;
        b.kasaNo = kasa;
        b.tarih = QDate(2026, 12, 15);
        b.saat = QTime(10, 0);
        b.paraBirimi = QLatin1String(pb);
        b.aciklama = QStringLiteral("makbuz denemesi");
        b.drm = QStringLiteral("1");
        b.kurUsd = u;
        b.kurEur = e;
        b.kurGbp = g;
        return b;
    }
    Yakalanan sonuc;
    int gosterilen = 0;
};

TEST_F(MakbuzTest, ABankPaymentsPreprintedSlip)
{
    KasaBelgesi b = belge(kBanka3, "USD", 32.5, 35, 40);
    // 2000 + 50.75 = 2050.75 USD in all. The first row is a ledger account and the second a
    // customer card, and it is the card that gives the slip its name and balance.
    b.satirlar << satir(1, "760.01.002", 2000, "USD") << satir(2, "S010", 50.75, "USD");
    const qint64 no = KasaBelgesiService(*dm, havaleTediye()).kaydet(b, true);
    DialogScript script;
    TFrmKasaBelgesi f(havaleTediye());
    f.show();
    // Puts the form into entry mode, in which the print button does nothing.
    f.BtnEkleClick();
    f.BtnYazdirClick();
    EXPECT_EQ(gosterilen, 0) << "outside browse mode nothing happens";
    // Reading a stored document brings the form back to browse mode.
    ASSERT_TRUE(f.KayitOku(no));
    f.BtnYazdirClick();
    ASSERT_EQ(gosterilen, 1) << script.shown().join(u'|').toStdString();
    EXPECT_EQ(sonuc.sablon, "MatbuTediye");
    EXPECT_EQ(sonuc.tip, "MatbuTediye");
    EXPECT_EQ(sonuc.hareketNo, no);
    EXPECT_EQ(sonuc.cariUnvan, "Kart 010");
    // The amount fills the transfer field and the other means of payment get dashes. The balance
    // is 50,75 and not 2.050,75, since only the S010 row moves that account. The words split 2050
    // and 75 cents.
    const QHash<QString, QString> beklenen{
        {"LbHavale", "# 2.050,75 # USD"}, {"LbToplam", "# 2.050,75 # USD"}, {"LbToplam2", "# 2.050,75 # USD"},
        {"LbNakit", "-------"}, {"LbCek", "-------"}, {"LbKrediKarti", "-------"}, {"LbToplam3", "# 2.050,75 #USD"},
        {"LbYaziyla", "İKİBİNELLİ. USD , YETMİŞBEŞ. CENT "}, {"LbTip", "Havale/Eft"},
        {"LbKur", "$ KUR : 32,5000 € KUR : 35,0000 £ KUR : 40,0000"}, {"LbSiraNo", QString::number(no)},
        {"LbTarih", "15.12.2026"}, {"LbUnvan", "Kart 010"}, {"KalanBakiye", "# 50,75 # USD"},
        {"BakiyeDurum", "Borçlusunuz!"}};
    for (auto it = beklenen.begin(); it != beklenen.end(); ++it)
        EXPECT_EQ(sonuc.metinler.value(it.key()), it.value()) << it.key().toStdString();
}

TEST_F(MakbuzTest, TheCashReceiptConvertsItsSecondTotalIntoTheSlipAccountsCurrency)
{
    // The second total goes through TL. The USD document gives 70 x 32.5 / 35 = 65 EUR; the TL
    // document gives (100 + 65) / 32.5 = 5.08 USD, rounded. In the second case the slip's account
    // is the second row's, because the first is a ledger account.
    struct {
        const char* pb;
        QList<KasaSatiri> satirlar;
        bool kucuk;
        const char* sablon;
        const char* nakit;
        const char* toplam3;
    } cases[] = {
        {"USD", {satir(1, "M031", 70, "EUR")}, true, "MatbuTahsilKucuk", "# 70,00 # USD", "# 65,00 # EUR"},
        {"TL", {satir(1, "760.01.002", 100, "TL"), satir(2, "M032", 65, "USD")}, false, "MatbuTahsil", "# 165,00 # TL",
         "# 5,08 # USD"},
    };
    for (const auto& c : cases) {
        KasaBelgesi b = belge(kKasa4, c.pb, 32.5, 35, 40);
        b.satirlar = c.satirlar;
        const qint64 no = KasaBelgesiService(*dm, kasaTahsil()).kaydet(b, true);
        TFrmKasaBelgesi f(kasaTahsil());
        f.show();
        ASSERT_TRUE(f.KayitOku(no));
        // Index 1 of the size box selects the small template.
        f.CbSecenek->setCurrentIndex(c.kucuk ? 1 : 0);
        f.Matbu1Click();
        EXPECT_EQ(sonuc.sablon, QLatin1String(c.sablon));
        // The size changes the template but not the kind of slip.
        EXPECT_EQ(sonuc.tip, "MatbuTahsil");
        EXPECT_EQ(sonuc.metinler.value("LbNakit"), QLatin1String(c.nakit));
        EXPECT_EQ(sonuc.metinler.value("LbHavale"), "-------");
        EXPECT_EQ(sonuc.metinler.value("LbToplam3"), QLatin1String(c.toplam3));
        // A cash slip carries the desk's number here, where a bank transfer slip carries the
        // document number.
        EXPECT_EQ(sonuc.metinler.value("LbSiraNo"), kKasa4);
        EXPECT_EQ(sonuc.metinler.value("LbAciklama"), "makbuz denemesi");
        EXPECT_EQ(sonuc.metinler.value("LbTip"), "Nakit");
    }
    // the last printed slip's balance is the USD account's own
    EXPECT_TRUE(sonuc.metinler.value("KalanBakiye").endsWith(QStringLiteral(" # USD")));
}

TEST_F(MakbuzTest, ACashPaymentsSlipsConvertTheSecondTotalAndSayWhoOwes)
{
    // to a supplier kept in TL, the document in USD
    KasaBelgesi b = belge(kKasa4, "USD", 30, 33, 40);
    // 150 + 90 = 240 USD, and at 30 TL per USD the supplier's account moves by 7200 TL.
    b.satirlar << satir(1, "S010", 150, "TL") << satir(2, "S010", 90, "TL");
    const qint64 no = KasaBelgesiService(*dm, kasaTediye()).kaydet(b, true);
    DialogScript script;
    TFrmKasaBelgesi f(kasaTediye());
    f.show();
    ASSERT_TRUE(f.KayitOku(no));
    // The balance is the payment less the older credit: 7200 - 0 = 7200, 7200 - 7300 = -100, 7200
    // - 7200 = 0. A positive balance says the reader owes, a negative one that he is owed, and
    // zero prints no word.
    struct {
        double alacak;   // an older credit of the supplier
        const char* kalan;
        const char* durum;
    } cases[] = {{0, "# 7.200,00 # TL", "Borçlusunuz!"}, {7300, "# -100,00 # TL", "Alacaklısınız!"},
                 {7200, "# 0,00 # TL", ""}};
    for (const auto& c : cases) {
        // Removes the previous case's credit first, so that the amounts do not add up from case to
        // case.
        exec("delete from om_hr_carihareket where hareketno=9999");
        exec("insert into om_hr_carihareket (hareketno, carino, tarih, tip, drm, karsiliksiz, parabirimi, dparabirimi, kur, "
             "borc, alacak, dborc_tl, dalacak_tl, silindi) values (9999, 'S010', '2026-12-01', '1', '1', '0', 'TL', 'TL', 1, "
             "0, :a, 0, :a, 0)",
             {{"a", c.alacak}});
        // The document is not read again between the cases, so the balance has to be worked out at
        // each print.
        f.BtnYazdirClick();
        EXPECT_EQ(sonuc.metinler.value("KalanBakiye"), QLatin1String(c.kalan)) << c.alacak;
        EXPECT_EQ(sonuc.metinler.value("BakiyeDurum"), QString::fromUtf8(c.durum)) << c.alacak;
    }
    ASSERT_EQ(gosterilen, 3) << script.shown().join(u'|').toStdString();
    EXPECT_EQ(sonuc.sablon, "MatbuTediye");
    EXPECT_EQ(sonuc.tip, "MatbuTediye");
    EXPECT_EQ(sonuc.hareketNo, no);
    EXPECT_EQ(sonuc.cariUnvan, "Kart 010");
    // A total without cents leaves the place before CENT empty. Where the account's currency
    // differs from the document's, the second total has a blank before the currency; on a slip in
    // one currency it has none.
    const QHash<QString, QString> beklenen{
        {"LbNakit", "# 240,00 # USD"}, {"LbToplam", "# 240,00 # USD"}, {"LbToplam2", "# 240,00 # USD"},
        {"LbToplam3", "# 7.200,00 # TL"}, {"LbKur", "$ KUR : 30,0000 € KUR : 33,0000 £ KUR : 40,0000"},
        {"LbYaziyla", "İKİYÜZKIRK. USD , . CENT "}, {"LbTip", "Nakit"}, {"LbCek", "-------"},
        {"LbKrediKarti", "-------"}, {"LbHavale", "-------"}, {"LbSiraNo", kKasa4}, {"LbTarih", "15.12.2026"},
        {"LbUnvan", "Kart 010"}, {"LbAciklama", "makbuz denemesi"}};
    for (auto it = beklenen.begin(); it != beklenen.end(); ++it)
        EXPECT_EQ(sonuc.metinler.value(it.key()), it.value()) << it.key().toStdString();

    // the small size by the slip-size box; a GBP payment spells its total in pounds
    KasaBelgesi g = belge(kKasa4, "GBP", 30, 33, 40);
    // The fraction is called CENT for pounds as well: 12.5 gives twelve and fifty.
    g.satirlar << satir(1, "760.01.002", 12.5, "GBP");
    const qint64 gno = KasaBelgesiService(*dm, kasaTediye()).kaydet(g, true);
    ASSERT_TRUE(f.KayitOku(gno));
    f.CbSecenek->setCurrentIndex(1);
    f.Matbu1Click();
    EXPECT_EQ(sonuc.sablon, "MatbuTediyeKucuk");
    EXPECT_EQ(sonuc.metinler.value("LbYaziyla"), "ONİKİ. GBP , ELLİ. CENT ");

    // the free slip: the rows the program read, in any mode, the desk's name in Memo24
    ASSERT_TRUE(f.KayitOku(no));
    f.BtnEkleClick();
    // The form is in entry mode here, so the number is put into its box by hand; the rows printed
    // below are those stored under it.
    f.EdtKasaIslemNo->setText(QString::number(no));
    f.EdtKAsaUnvan->setText(QStringLiteral("MERKEZ KASA"));
    f.Serbest1Click();
    EXPECT_EQ(sonuc.sablon, "KasaTediye");
    EXPECT_EQ(sonuc.tip, "KasaTediye");
    // One row per document line with the amounts as entered, 150 and 90, not their total of 240.
    EXPECT_EQ(sonuc.satirlar,
              (QStringList{QStringLiteral("Tediye %1 150").arg(no), QStringLiteral("Tediye %1 90").arg(no)}));
    EXPECT_EQ(sonuc.metinler.value("Memo24"), "MERKEZ KASA");
}

TEST_F(MakbuzTest, ACardCollectionsSlipListsItsInstalments)
{
    // The portfolio account needs a name in the chart of accounts, as the slips print that name
    // and not the number.
    exec("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values ('108.02.005', 'KREDİ KARTI ALACAKLARI', 1, 1)");
    exec("insert into om_kr_kkcihaztanim (kartno, unvan, portfoyno, tahsilhesapno, vadegun) values ('11', 'POS', "
         "'108.02.005', :b, 30)",
         {{"b", kBanka3}});
    KkCekimBelgesi b;
    b.cariNo = QStringLiteral("S010");
    b.posNo = QStringLiteral("11");
    b.portfoyNo = QStringLiteral("108.02.005");
    b.tahsilHesapNo = kBanka3;
    b.tarih = QDate(2026, 12, 15);
    b.paraBirimi = b.cariPb = QStringLiteral("TL");
    b.drm = QStringLiteral("1");
    b.kurUsd = 30;
    b.kurEur = 36;
    b.kurGbp = 40;
    // Two instalments of 150, so each per-instalment field of the slip gets two lines and the
    // total is 300.
    b.taksitler = {{1, QDate(2027, 1, 15), 150}, {2, QDate(2027, 2, 28), 150}};
    const qint64 no = KkCekimService(*dm).kaydet(b);
    TFrmKkCekim f;
    f.show();
    ASSERT_TRUE(f.KayitOku(no));
    f.BtnYazdirClick();
    ASSERT_EQ(gosterilen, 1);
    // A card collection fills the card field with the sum of its instalments, 2 x 150.
    EXPECT_EQ(sonuc.metinler.value("LbKrediKarti"), "# 300,00 # TL");
    // Document and account are both in TL, so the second total equals the first.
    EXPECT_EQ(sonuc.metinler.value("LbToplam3"), "# 300,00 #TL");
    EXPECT_EQ(sonuc.metinler.value("LbTip"), "Kredi Kartı");
    EXPECT_EQ(sonuc.metinler.value("MmTutar"), "# 150,00 # TL\n# 150,00 # TL");
    EXPECT_EQ(sonuc.metinler.value("MmVade"), "15.12.2026\n15.12.2026");
    EXPECT_EQ(sonuc.metinler.value("MmBanka"), "KREDİ KARTI ALACAKLARI\nKREDİ KARTI ALACAKLARI");
    // Trimmed because the branch field may hold the line break between two empty entries.
    EXPECT_EQ(sonuc.metinler.value("MmSube").trimmed(), "");
    EXPECT_EQ(sonuc.cariUnvan, "Kart 010");
    // The collection credits the customer and nothing was owed before, so the slip says he is owed
    // money.
    EXPECT_EQ(sonuc.metinler.value("BakiyeDurum"), "Alacaklısınız!");

    // The free-form slip names both accounts of the collection, the portfolio and the collecting
    // bank, and lists the instalments as dataset rows.
    f.Serbest1Click();
    EXPECT_EQ(sonuc.sablon, "KKTahsil");
    EXPECT_EQ(sonuc.satirlar, (QStringList{QStringLiteral("Tahsil %1 150").arg(no), QStringLiteral("Tahsil %1 150").arg(no)}));
    EXPECT_EQ(sonuc.metinler.value("LbCariUnvan"), "Kart 010");
    EXPECT_EQ(sonuc.metinler.value("LbPortfoyHesapUnvan"), "KREDİ KARTI ALACAKLARI");
    EXPECT_EQ(sonuc.metinler.value("LbTahsilHesapUnvan"), "ZİRAAT TL");
}

TEST_F(MakbuzTest, AGbpDocumentGetsItsWordsAndFreeFormSlipsReadTheStoredDocument)
{
    KasaBelgesi g = belge(kBanka3, "GBP", 30, 36, 40);
    g.satirlar << satir(1, "760.01.002", 12.5, "GBP");
    const qint64 no = KasaBelgesiService(*dm, havaleTahsil()).kaydet(g, true);
    TFrmKasaBelgesi f(havaleTahsil());
    f.show();
    ASSERT_TRUE(f.KayitOku(no));
    DialogScript script;
    f.BtnYazdirClick();
    EXPECT_EQ(sonuc.metinler.value("LbYaziyla"), "ONİKİ. GBP , ELLİ. CENT ");
    f.Serbest1Click();
    EXPECT_EQ(sonuc.sablon, "BankaTahsil");
    EXPECT_EQ(sonuc.tip, "BankaTahsil");
    EXPECT_EQ(sonuc.satirlar, QStringList{QStringLiteral("Tahsil %1 12.5").arg(no)});
    // On a bank slip this object holds the bank account's name, where the cash slip has the
    // desk's.
    EXPECT_EQ(sonuc.metinler.value("Memo24"), "ZİRAAT TL");

    KasaBelgesi p = belge(kBanka3, "TL", 30, 36, 40);
    p.satirlar << satir(1, "760.01.002", 40, "TL");
    const qint64 pno = KasaBelgesiService(*dm, havaleTediye()).kaydet(p, true);
    TFrmKasaBelgesi t(havaleTediye());
    t.show();
    ASSERT_TRUE(t.KayitOku(pno));
    t.Serbest1Click();
    EXPECT_EQ(sonuc.sablon, "BankaTediye");
    // Receipt and payment differ in the dataset they fill, Tahsil or Tediye, as well as in the
    // template.
    EXPECT_EQ(sonuc.satirlar, QStringList{QStringLiteral("Tediye %1 40").arg(pno)});

    // a missing template names its file, no preview
    const int once = gosterilen;
    // Points at a folder that is not expected to exist. The form stays open, so the path has to be
    // looked up at print time and not when the form was made.
    dm->ExeYolu = QDir::tempPath() + QStringLiteral("/yok/");
    t.BtnYazdirClick();
    // The count is compared with its earlier value because sonuc still holds the previous slip.
    EXPECT_EQ(gosterilen, once);
    EXPECT_TRUE(script.lastShown().contains(QStringLiteral("MatbuTediye"))) << script.lastShown().toStdString();

    // our templates carry no connection, account, password or SQL
    for (const QFileInfo& fi : QDir(QStringLiteral(TALVO_FINANCE_DIR "/Rapor")).entryInfoList({QStringLiteral("*.trp")})) {
        QFile file(fi.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Lower case lets one spelling of each forbidden word match whatever case a template uses.
        const QString text = QString::fromUtf8(file.readAll()).toLower();
        for (const char* yasak : {"<query", "select ", "password", "parola", "sysdba", "masterkey", "database="})
            EXPECT_FALSE(text.contains(QLatin1String(yasak))) << fi.fileName().toStdString() << " " << yasak;
    }
}

TEST_F(MakbuzTest, TheDesignButtonOpensTheMembersTemplate)
{
    QString acilan;
    // Keeps a copy of the shared editor hook, which is put back at the end of the test.
    const auto eski = TFOnizleme::duzenleyici();
    // Only notes which template would be edited. The lambda refers to the local acilan, so it must
    // not stay installed after the test returns.
    TFOnizleme::duzenleyici() = [&](report::Report& r, QWidget*) { acilan = QFileInfo(r.fileName()).completeBaseName(); };
    DialogScript script;
    TFrmKasaBelgesi k(kasaTahsil());
    k.show();
    // The design button follows the size box: with index 1 it opens the small preprinted template,
    // while the form below, with its box untouched, opens the free-form one.
    k.CbSecenek->setCurrentIndex(1);
    k.btn1Click();
    EXPECT_EQ(acilan, "MatbuTahsilKucuk");
    TFrmKasaBelgesi b(havaleTediye());
    b.show();
    b.btn1Click();
    EXPECT_EQ(acilan, "BankaTediye");
    TFrmKkCekim c;
    c.show();
    c.btn1Click();
    // Compared in lower case, so the spelling of the template's file name does not matter.
    EXPECT_EQ(acilan.toLower(), "kktahsil");
    TFOnizleme::duzenleyici() = eski;
}

TEST_F(MakbuzTest, TheBalanceSaysWhoOwesAndAMissingObjectIsNamed)
{
    // a ledger-account line has no balance rows of its own: the slip's account is a card here
    KasaBelgesi b = belge(kBanka3, "TL", 30, 36, 40);
    // A receipt of 10 TL credits M031, which lowers the balance by 10 in each case below.
    b.satirlar << satir(1, "M031", 10, "TL");
    const qint64 no = KasaBelgesiService(*dm, havaleTahsil()).kaydet(b, true);
    TFrmKasaBelgesi f(havaleTahsil());
    f.show();
    ASSERT_TRUE(f.KayitOku(no));
    // Older debit less the receipt: 85 - 10 = 75 owed by the customer, -65 - 10 = -75 owed to him,
    // 10 - 10 = 0 with no word.
    struct {
        double borc;
        const char* kalan;
        const char* durum;
    } cases[] = {{85, "# 75,00 # TL", "Borçlusunuz!"}, {-65, "# -75,00 # TL", "Alacaklısınız!"}, {10, "# 0,00 # TL", ""}};
    for (const auto& c : cases) {
        // One older movement at a time: the signed amount is split below into a debit if positive
        // and a credit if negative, so -65 is stored as a credit of 65.
        exec("delete from om_hr_carihareket where hareketno=9999");
        exec("insert into om_hr_carihareket (hareketno, carino, tarih, tip, drm, karsiliksiz, parabirimi, dparabirimi, kur, "
             "borc, alacak, dborc_tl, dalacak_tl, silindi) values (9999, 'M031', '2026-12-01', '1', '1', '0', 'TL', 'TL', 1, "
             ":b, :a, :b, :a, 0)",
             {{"b", std::max(0.0, c.borc)}, {"a", std::max(0.0, -c.borc)}});
        f.BtnYazdirClick();
        EXPECT_EQ(sonuc.metinler.value("KalanBakiye"), QLatin1String(c.kalan)) << c.borc;
        EXPECT_EQ(sonuc.metinler.value("BakiyeDurum"), QString::fromUtf8(c.durum)) << c.borc;
    }

    // a template without one of the named objects: the message names it, no preview
    QTemporaryDir dir;
    // A copy of the real template is altered in a temporary folder, which keeps the project's own
    // file as it is and is removed when dir goes out of scope.
    QDir().mkpath(dir.path() + QStringLiteral("/Rapor"));
    QFile kaynak(QStringLiteral(TALVO_FINANCE_DIR "/Rapor/MatbuTahsil.trp"));
    ASSERT_TRUE(kaynak.open(QIODevice::ReadOnly));
    QString metin = QString::fromUtf8(kaynak.readAll());
    // Renames a single object, so LbKur cannot be found while everything else in the template
    // stays valid.
    metin.replace(QStringLiteral("name=\"LbKur\""), QStringLiteral("name=\"Baska\""));
    QFile hedef(dir.path() + QStringLiteral("/Rapor/MatbuTahsil.trp"));
    ASSERT_TRUE(hedef.open(QIODevice::WriteOnly));
    hedef.write(metin.toUtf8());
    // Closing writes out the buffered text; the report opens the same file right afterwards.
    hedef.close();
    // Same layout as the real path: the folder that contains Rapor, ending in a slash.
    dm->ExeYolu = dir.path() + QLatin1Char('/');
    DialogScript script;
    const int once = gosterilen;
    f.BtnYazdirClick();
    // The preview must be held back altogether, not shown with the rate text left out.
    EXPECT_EQ(gosterilen, once);
    EXPECT_TRUE(script.lastShown().contains(QStringLiteral("\"LbKur\""))) << script.lastShown().toStdString();
}

} // namespace

