// The voucher statement and trial balance: opening rows per account and currency, running
// balances, the exchange-difference rule, prefix sums of the trial balance with its drop
// rules, the two workbooks' totals per currency, the position screens' presets and the
// user's ledger rights on every path.
#include "platform/CheckCombo.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "platform/SheetReader.h"
#include "reports/FisRaporlari.h"
#include "reports/ReportsScreens.h"
#include "reports/tests/RaporFixture.h"
#include "shell/BaseForm.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QFile>
#include <QScopeGuard>

using namespace talvo;
using namespace talvo::testing;

namespace {

// Writes accounts and vouchers straight into the database, runs the two reports through their
// screens, and checks the rows in memory, the preview and the workbook read back from disk. SetUp
// replaces the program's file opener, so the path of a finished workbook lands in acilan, while
// onizleme counts previews. Vouchers are numbered in the order fisYaz is called, so expected texts
// such as "fiş 2" and "K2" depend on that order. Tests that swap the shared preview handler put
// the old one back through a scope guard.
class FisRaporlariTest : public RaporFixture {
protected:
    void SetUp() override
    {
        // The base comes first because the inserts below need its database and dm.
        RaporFixture::SetUp();
        // 600 is a group account with two accounts beneath it, and 320.01 and 320.02 share one
        // title. The code 60_ ends in a character that LIKE reads as a wildcard, so a careless
        // prefix match would pull in 600. Codes of three characters get level 1, the others level
        // 2.
        for (const auto& [no, unvan, alt] : {std::tuple{"320.01", "SATICI B", 1}, {"320.02", "SATICI B", 1},
                                            {"600", "SATIŞLAR", 0}, {"600.01", "YURTİÇİ", 1}, {"600.02", "YURTDIŞI", 1},
                                            {"60_", "ALT ÇİZGİ", 1}})
            exec("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif, duzey) values (:h, :u, :a, 1, :d)",
                 {{"h", QString::fromUtf8(no)}, {"u", QString::fromUtf8(unvan)}, {"a", alt},
                  {"d", QString::fromUtf8(no).size() == 3 ? 1 : 2}});
        // Filled after the inserts, so that the account lists held by dm include the new accounts.
        dm->FillHesapPlani();
        dm->FillTumHesapPlani();
        registerReportsScreens();
        // The opener is shared by the whole program, so the old one is kept for TearDown.
        eskiAcici = TFOnizleme::dosyaAcici();
        // Records the path where the program would open the file. The lambda holds this, so it
        // must be gone before the fixture object is.
        TFOnizleme::dosyaAcici() = [this](const QString& p) { acilan << p; };
    }
    void TearDown() override
    {
        // Put back before the base cleans up, as the recording lambda refers to this object.
        TFOnizleme::dosyaAcici() = eskiAcici;
        RaporFixture::TearDown();
    }

    struct Satir {
        const char* hesap;
        const char* pb;
        // In the currency of the line; the side that is not used stays 0.
        double borc, alacak;
        double tl = -1;               // the TL columns; -1: the line amounts
        // 1 marks an exchange-difference line; dpb then names the currency it was made for.
        int kurFarki = 0;
        const char* dpb = "";
    };
    // A voucher of drm 1 with its lines and the converted TL and EUR columns.
    void fisYaz(const QDate& tarih, const QList<Satir>& satirlar, const char* drm = "1")
    {
        // Raised before use, so the first voucher of a test is number 1, with the text "fiş 1" and
        // the source reference "K1". Number and reference differ on purpose: a test can tell which
        // of them a report shows.
        const qint64 no = ++m_fis;
        exec("insert into om_hr_basfis (hareketno, tarih, saat, drm, originid) values (:n, :t, '10:00:00', :d, :o)",
             {{"n", no}, {"t", tarih}, {"d", drm}, {"o", QStringLiteral("K%1").arg(no)}});
        for (const Satir& s : satirlar) {
            // A given TL value replaces the amount on the side that is in use. For the EUR line of
            // 7 debit with tl 280 this gives 280 debit and 0 credit. Without one, the line amount
            // is copied whatever its currency.
            const double b = s.tl < 0 ? s.borc : (s.borc > 0 ? s.tl : 0);
            const double a = s.tl < 0 ? s.alacak : (s.alacak > 0 ? s.tl : 0);
            // The EUR columns hold the line amount divided by 35, again regardless of currency. A
            // TL credit of 120 is stored as about 3.43, the figure the EUR output is compared
            // with.
            exec("insert into om_hr_detfis (hareketno, hesapno, borctutar, alacaktutar, aciklama, parabirimi, borctutartl, "
                 "alacaktutartl, borctutareur, alacaktutareur, flgkurfarki, dparabirimi) values (:n, :h, :b, :a, :ac, :pb, "
                 ":btl, :atl, :beur, :aeur, :kf, :dpb)",
                 {{"n", no}, {"h", QString::fromUtf8(s.hesap)}, {"b", s.borc}, {"a", s.alacak},
                  {"ac", QStringLiteral("fiş %1").arg(no)}, {"pb", QString::fromLatin1(s.pb)}, {"btl", b}, {"atl", a},
                  {"beur", s.borc / 35}, {"aeur", s.alacak / 35}, {"kf", s.kurFarki}, {"dpb", QString::fromLatin1(s.dpb)}});
        }
    }
    static QVariant v(const MemTable& mt, int r, const char* alan) { return mt.value(r, QLatin1String(alan)); }
    static void isaretle(CheckCombo* c, const QStringList& kodlar)
    {
        // Goes through all entries and also unticks those not named, so nothing is left over from
        // an earlier choice.
        for (int i = 0; i < c->entryCount(); ++i)
            c->setChecked(c->entryCode(i), kodlar.contains(c->entryCode(i)));
    }
    // A user whose ledger rights cover 320.01 only.
    void kisitliMuhasebeci(const QList<int>& formlar)
    {
        exec("insert into kullanici (kullaniciadi) values ('AYSE')");
        // The one ledger account this user may see; there is no row for 320.02.
        exec("insert into kartyetkileri (tip, kartno, kullaniciadi, yetki) values ('KEBIR', '320.01', 'AYSE', 1)");
        // Rights to the screens are separate from rights to accounts. The caller lists the form
        // numbers its test needs.
        for (int f : formlar)
            exec("insert into yetkiler (kullaniciadi, formno, yetki, ekleme, silme, duzeltme) values ('AYSE', :f, '1', '1', "
                 "'1', '1')",
                 {{"f", f}});
        dm->glbKullaniciAdi = QStringLiteral("AYSE");
        dm->KebirRoot = 0;
        // Read after the inserts and after the user has changed, so that dm holds the new user's
        // rights.
        dm->FillKartYetkiList(QStringLiteral("AYSE"));
    }
    // The statement's case: 320.01 and 320.02 of one title, debit 300 before March, credit
    // 120 in it; an exchange-difference line in EUR made for EUR.
    void ekstreFisleri()
    {
        // Dated before March, so a statement for March can show these amounts in its opening rows
        // alone.
        fisYaz(QDate(2025, 2, 10), {{"320.01", "TL", 300, 0}, {"320.02", "TL", 50, 0}});
        fisYaz(QDate(2025, 3, 5), {{"320.01", "TL", 0, 120}, {"320.02", "TL", 0, 20}});
        // Voucher 3: 7 EUR worth 280 TL, flagged as an exchange difference. It should appear when
        // the output is EUR, and stay out for TL or "Hepsi".
        fisYaz(QDate(2025, 3, 6), {{"320.01", "EUR", 7, 0, 280, 1, "EUR"}});
    }

    TFOnizleme::DosyaAcici eskiAcici;
    // Paths of the files the screens asked to open, in order; it stays empty if no export
    // succeeded.
    QStringList acilan;
};

TEST_F(FisRaporlariTest, StatementOpensEachAccountAndCurrencyWithItsOwnBalance)
{
    ekstreFisleri();
    TFFisEkstre e;
    // The dates count while this box is ticked; a later test unticks it and the bad date in the
    // field no longer matters.
    e.cb_Tarih->setChecked(true);
    e.EdtTarih1->setText(QStringLiteral("01.03.2025"));
    e.EdtTarih2->setText(QStringLiteral("31.03.2025"));
    e.cb_HesapNo->setChecked(true);
    e.EdtHesapNo->setText(QStringLiteral("320.01,320.02"));
    e.cb_Devir->setChecked(true);
    e.cb_DokumPB->setCurrentText(QStringLiteral("TL"));
    e.BtnYazdirClick(0);
    EXPECT_EQ(onizleme, 1);
    // A reference to the screen's own table, so after each further run the same name shows the new
    // rows.
    const MemTable& mt = e.mt;
    ASSERT_EQ(mt.rowCount(), 4) << "one opening row and one line per account; the EUR line is made for EUR";
    const struct {
        const char* hesap;
        const char* aciklama;
        // The balance is debit less credit, carried on from the opening: 300 - 120 = 180 for
        // 320.01, and 50 - 20 = 30 for 320.02. It starts afresh at the second account.
        double borc, alacak, bakiye;
    } beklenen[] = {
        {"320.01", "DEVİR", 300, 0, 300}, {"320.01", "fiş 2", 0, 120, 180},
        {"320.02", "DEVİR", 50, 0, 50},   {"320.02", "fiş 2", 0, 20, 30},
    };
    for (int r = 0; r < 4; ++r) {
        // Row numbers run on across the accounts and do not restart with the balance.
        EXPECT_EQ(v(mt, r, "SiraNo").toInt(), r + 1);
        EXPECT_EQ(v(mt, r, "HesapNo").toString(), QLatin1String(beklenen[r].hesap)) << r;
        EXPECT_EQ(v(mt, r, "Aciklama").toString(), QString::fromUtf8(beklenen[r].aciklama)) << r;
        EXPECT_DOUBLE_EQ(v(mt, r, "BorcTutar").toDouble(), beklenen[r].borc) << r;
        EXPECT_DOUBLE_EQ(v(mt, r, "AlacakTutar").toDouble(), beklenen[r].alacak) << r;
        EXPECT_DOUBLE_EQ(v(mt, r, "Bakiye").toDouble(), beklenen[r].bakiye) << r;
        // With TL lines and TL output, the converted balance has to equal the line balance.
        EXPECT_DOUBLE_EQ(v(mt, r, "DBakiye").toDouble(), beklenen[r].bakiye) << r;
        EXPECT_EQ(v(mt, r, "HesapUnvan").toString(), QStringLiteral("SATICI B (TL)"));
    }
    // An opening row sums up earlier vouchers, so it has no date or line currency to show.
    EXPECT_TRUE(v(mt, 0, "Tarih").isNull());
    EXPECT_TRUE(v(mt, 0, "ParaBirimi").toString().isEmpty());
    EXPECT_DOUBLE_EQ(v(mt, 0, "B1").toDouble(), 0) << "the period copies leave the opening out";
    EXPECT_DOUBLE_EQ(v(mt, 1, "A1").toDouble(), 120);
    EXPECT_EQ(v(mt, 1, "HareketNo").toString(), QStringLiteral("K2")) << "the source reference, not the voucher number";
    EXPECT_EQ(v(mt, 1, "DParaBirimi").toString(), QStringLiteral("TL"));

    // without the opening box no opening row; output "EUR" lists the EUR line and converts
    e.cb_Devir->setChecked(false);
    e.cb_DokumPB->setCurrentText(QStringLiteral("EUR"));
    e.BtnYazdirClick(0);
    // The two lines of voucher 2 plus the EUR line, which was kept out while the output was TL.
    ASSERT_EQ(mt.rowCount(), 3);
    // locate() gives -1 when no row matches, so this says that no opening row is left.
    EXPECT_EQ(mt.locate(QStringLiteral("Aciklama"), QStringLiteral("DEVİR")), -1);
    const int eur = mt.locate(QStringLiteral("ParaBirimi"), QStringLiteral("EUR"));
    ASSERT_GE(eur, 0);
    // BorcTutar stays in the currency of the line; the converted amounts are in the fields that
    // begin with D.
    EXPECT_DOUBLE_EQ(v(mt, eur, "BorcTutar").toDouble(), 7);
    EXPECT_EQ(v(mt, eur, "DParaBirimi").toString(), QStringLiteral("EUR"));
    EXPECT_EQ(v(mt, 1, "ParaBirimi").toString(), QStringLiteral("TL"));
    // Compared with a tolerance because 120 / 35 has no exact decimal form and has been through
    // the database.
    EXPECT_NEAR(v(mt, 1, "DAlacakTutar").toDouble(), 120.0 / 35, 1e-9);

    // "Hepsi" ticks every currency; output "Hepsi" lists no exchange difference
    isaretle(e.cb_FiltrePB, {QStringLiteral("Hepsi")});
    EXPECT_EQ(e.cb_FiltrePB->checkedCodes().size(), 5);
    e.cb_DokumPB->setCurrentIndex(0);
    e.BtnYazdirClick(0);
    // Just the two TL lines of voucher 2 remain. The EUR line is dropped because it is an exchange
    // difference, not because of the currency filter.
    EXPECT_EQ(mt.rowCount(), 2);
    EXPECT_EQ(mt.locate(QStringLiteral("ParaBirimi"), QStringLiteral("EUR")), -1);
}

TEST_F(FisRaporlariTest, StatementWorkbookHasThePartsLayoutAndOneTotalsRowPerLineCurrency)
{
    ekstreFisleri();
    // USD has no line before March, yet it still gets an opening row, with nothing in it. That
    // makes six data rows.
    fisYaz(QDate(2025, 3, 7), {{"320.01", "USD", 10, 0}});
    TFFisEkstre e;
    e.cb_Tarih->setChecked(true);
    e.EdtTarih1->setText(QStringLiteral("01.03.2025"));
    e.EdtTarih2->setText(QStringLiteral("31.03.2025"));
    e.cb_Devir->setChecked(true);
    e.cb_DokumPB->setCurrentIndex(0);
    // No account filter is set, so the workbook covers every account that has lines.
    e.BtnExcel->click();
    // An ASSERT, because first() on an empty list would be invalid.
    ASSERT_EQ(acilan.size(), 1);
    EXPECT_EQ(acilan.first(), dm->VeriYolu + QStringLiteral("FisEkstre.xlsx"));
    // The export goes straight to the file and must not bring up the preview as well.
    EXPECT_EQ(onizleme, 0);
    const auto s = SheetReader::open(acilan.first());
    EXPECT_EQ(s->cell(0, 3), QStringLiteral("FIS EKSTRE"));
    const QStringList basliklar{"TARIH", "HAREKETNO", "ACIKLAMA", "BORCTUTAR", "ALACAKTUTAR",
                                "BAKIYE", "DPARABIRIMI", "DBORCTUTAR", "DALACAKTUTAR", "DBAKIYE"};
    // Headings stand in row 2, so data starts in row 3.
    for (int c = 0; c < basliklar.size(); ++c)
        EXPECT_EQ(s->cell(2, c), basliklar[c]);
    // rows 4..9: 320.01 TL opening and line, 320.01 USD opening and line, 320.02 TL opening and line
    EXPECT_EQ(s->cell(3, 2), QStringLiteral("DEVİR"));
    EXPECT_DOUBLE_EQ(s->number(3, 3), 300);
    EXPECT_EQ(s->cell(4, 1), QStringLiteral("K2"));
    // totals: TL (300 + 50 debit, 120 + 20 credit, openings included), then USD
    const int tl = 9, usd = 10;
    EXPECT_EQ(s->cell(tl, 2), QStringLiteral("TOPLAMLAR TL"));
    EXPECT_DOUBLE_EQ(s->number(tl, 3), 350);
    EXPECT_DOUBLE_EQ(s->number(tl, 4), 140);
    // Column 7 is the converted debit. With "Hepsi" as output nothing is converted, so it repeats
    // the 350 of column 3.
    EXPECT_DOUBLE_EQ(s->number(tl, 7), 350);
    EXPECT_EQ(s->cell(tl, 5), QString()) << "running balances are not added";
    EXPECT_EQ(s->cell(tl, 9), QString());
    EXPECT_EQ(s->cell(usd, 2), QStringLiteral("TOPLAMLAR USD"));
    EXPECT_DOUBLE_EQ(s->number(usd, 3), 10);
    // Title and headings take rows 0 to 2, the six data rows 3 to 8, and the totals of the two
    // currencies rows 9 and 10.
    EXPECT_EQ(s->rowCount(), 11);
}

TEST_F(FisRaporlariTest, BadDatesAndOddAccountTextsNeverReachTheQueryUnbound)
{
    ekstreFisleri();
    TFFisEkstre e;
    DialogScript script;
    e.cb_Tarih->setChecked(true);
    // Well formed but impossible; the message has to quote the text as typed and name the field it
    // came from.
    e.EdtTarih1->setText(QStringLiteral("31.02.2025"));
    e.EdtTarih2->setText(QStringLiteral("31.03.2025"));
    e.BtnYazdirClick(0);
    EXPECT_TRUE(script.lastShown().contains(QStringLiteral("31.02.2025"))) << script.lastShown().toStdString();
    EXPECT_TRUE(script.lastShown().contains(QStringLiteral("TARİH")));
    EXPECT_EQ(onizleme, 0);
    // With the box off the wrong date is ignored, and the February vouchers count as ordinary
    // lines.
    e.cb_Tarih->setChecked(false);
    e.cb_HesapNo->setChecked(true);
    e.cb_DokumPB->setCurrentText(QStringLiteral("TL"));
    // With TL output each account has two lines, one from February and one from March. "320
    // arasında 320.01" covers 320.01 alone, so 2; the range up to 320.9 takes in both accounts, so
    // 4. The last three texts must be compared as plain account codes: read as a pattern, 320% or
    // 32_.01 would find rows.
    const struct {
        const char* metin;
        int satir;
    } durumlar[] = {
        {"320.01", 2},       {"320.01,320.02", 4}, {"320 arasında 320.01", 2}, {"320.01 arasında 320.9", 4},
        {"320.01' or 1=1 --", 0}, {"320%", 0},      {"32_.01", 0},
    };
    for (const auto& d : durumlar) {
        e.EdtHesapNo->setText(QString::fromUtf8(d.metin));
        e.BtnYazdirClick(0);
        // The same screen runs all cases, so a count of 0 also shows that the rows of the case
        // before were cleared.
        EXPECT_EQ(e.mt.rowCount(), d.satir) << d.metin;
    }
}

TEST_F(FisRaporlariTest, TrialBalanceSumsEveryAccountBeneathAndDropsByItsRules)
{
    fisYaz(QDate(2025, 1, 10), {{"600.01", "TL", 200, 0}});             // an opening balance of 200
    // Beneath 600 this makes 5 debit and 80 + 45 = 125 credit in TL for the period.
    fisYaz(QDate(2025, 3, 1), {{"600.01", "TL", 0, 80}, {"600.02", "TL", 5, 45}});
    fisYaz(QDate(2025, 3, 2), {{"60_", "TL", 1, 0}});                   // "_" is no wildcard
    fisYaz(QDate(2025, 3, 3), {{"600.02", "USD", 0, 10}});
    TFFisMizan m;
    m.cb_Tarih->setChecked(true);
    m.EdtTarih1->setText(QStringLiteral("01.03.2025"));
    m.EdtTarih2->setText(QStringLiteral("31.03.2025"));
    isaretle(m.cb_FiltrePB, {QStringLiteral("Hepsi")});
    // Index 0 is "Hepsi": amounts stay in their own currency, and an account gets one row per
    // currency, marked as in "600 (TL)".
    m.cb_DokumPB->setCurrentIndex(0);
    m.BtnYazdirClick(0);
    EXPECT_EQ(onizleme, 1);
    const MemTable& mt = m.mt;
    const auto satir = [&mt](const char* hesapNo) { return mt.locate(QStringLiteral("HesapNo"), QString::fromUtf8(hesapNo)); };
    // 600 has no lines of its own, so what its row shows comes from 600.01 and 600.02.
    const int ana = satir("600 (TL)");
    ASSERT_GE(ana, 0);
    EXPECT_DOUBLE_EQ(v(mt, ana, "DBorcTutar").toDouble(), 5);
    EXPECT_DOUBLE_EQ(v(mt, ana, "DAlacakTutar").toDouble(), 125);
    // 125 credit less 5 debit leaves 120 on the credit side. The balance is shown on one side, and
    // the other stays 0.
    EXPECT_DOUBLE_EQ(v(mt, ana, "DAlacakBakiye").toDouble(), 120);
    EXPECT_DOUBLE_EQ(v(mt, ana, "DBorcBakiye").toDouble(), 0);
    EXPECT_DOUBLE_EQ(v(mt, ana, "DDevir").toDouble(), 200) << "shown, but not in the balance without Devir";
    EXPECT_EQ(v(mt, ana, "HesapUnvan").toString(), QStringLiteral("SATIŞLAR"));
    // Comes from the single USD line on 600.02, carried up to the group.
    EXPECT_GE(satir("600 (USD)"), 0);
    EXPECT_GE(satir("600.01 (TL)"), 0);
    EXPECT_GE(satir("60_ (TL)"), 0);
    // Had the underscore matched any character, the 5 debit from beneath 600 would have been added
    // here.
    EXPECT_DOUBLE_EQ(v(mt, satir("60_ (TL)"), "DBorcTutar").toDouble(), 1) << "only 60_ itself";

    // the workbook totals only the top-most accounts, one row per currency
    m.BtnExcel->click();
    ASSERT_EQ(acilan.size(), 1);
    const auto s = SheetReader::open(acilan.first());
    EXPECT_EQ(s->cell(0, 3), QStringLiteral("FIS MIZAN"));
    EXPECT_EQ(s->cell(2, 3), QStringLiteral("DEVIRBAKIYE"));
    // Three rows stand above the data, so the first totals row follows directly after the last
    // account.
    const int toplamTL = 3 + mt.rowCount();
    EXPECT_EQ(s->cell(toplamTL, 2), QStringLiteral("TOPLAMLAR TL"));
    EXPECT_DOUBLE_EQ(s->number(toplamTL, 4), 5 + 1) << "600 (TL) and 60_ (TL), never 600.01 or 600.02 again";
    // Adding up every listed row would count the 125 twice, once in 600 and again in its accounts.
    EXPECT_DOUBLE_EQ(s->number(toplamTL, 5), 125);
    EXPECT_EQ(s->cell(toplamTL + 1, 2), QStringLiteral("TOPLAMLAR USD"));
    EXPECT_DOUBLE_EQ(s->number(toplamTL + 1, 5), 10);

    // the template's totals read the same top-most rows
    EXPECT_TRUE(sayfa.contains(QStringLiteral("TOPLAMLAR")));
    // One row for TL and one for USD, as in the workbook.
    ASSERT_EQ(m.toplamlar.rowCount(), 2);
    EXPECT_DOUBLE_EQ(m.toplamlar.value(0, QStringLiteral("DAlacakTutar")).toDouble(), 125);
}

TEST_F(FisRaporlariTest, TrialBalanceOpeningAloneAndZeroBalancesFollowTheBoxes)
{
    fisYaz(QDate(2025, 1, 10), {{"320.01", "TL", 200, 0}});              // opening only
    // The difference of 0.004 is less than a cent, so it must be treated as a zero balance
    // although the stored figures differ.
    fisYaz(QDate(2025, 3, 1), {{"320.02", "TL", 10.004, 10}});           // closes at 0,004
    const struct {
        bool devir, sifir;
        // The results show that the boxes work apart from each other: 320.01 follows devir alone,
        // and 320.02 is dropped exactly when sifir is ticked.
        bool opening, kucuk;   // 320.01 listed, 320.02 listed
    } durumlar[] = {
        {false, false, false, true},
        {true, false, true, true},
        {false, true, false, false},
        {true, true, true, false},
    };
    TFFisMizan m;
    m.cb_Tarih->setChecked(true);
    m.EdtTarih1->setText(QStringLiteral("01.03.2025"));
    m.EdtTarih2->setText(QStringLiteral("31.03.2025"));
    m.cb_DokumPB->setCurrentIndex(0);
    for (const auto& d : durumlar) {
        m.chbDevir->setChecked(d.devir);
        m.chbSifir->setChecked(d.sifir);
        // The same screen is used for all four combinations, so each run has to build its rows
        // anew.
        m.BtnYazdirClick(0);
        const int a = m.mt.locate(QStringLiteral("HesapNo"), QStringLiteral("320.01 (TL)"));
        const int b = m.mt.locate(QStringLiteral("HesapNo"), QStringLiteral("320.02 (TL)"));
        EXPECT_EQ(a >= 0, d.opening) << d.devir << d.sifir;
        EXPECT_EQ(b >= 0, d.kucuk) << d.devir << d.sifir;
        if (a >= 0) {
            // Listed just when the opening counts, and then the opening is the entire balance.
            EXPECT_DOUBLE_EQ(v(m.mt, a, "DBorcBakiye").toDouble(), 200);
        }
        if (b >= 0) {
            // Neither side may show the leftover 0.004.
            EXPECT_DOUBLE_EQ(v(m.mt, b, "DBorcBakiye").toDouble(), 0);
            EXPECT_DOUBLE_EQ(v(m.mt, b, "DAlacakBakiye").toDouble(), 0);
        }
    }
    // an output currency: exactly one row per account with lines, in that currency
    m.chbDevir->setChecked(false);
    m.chbSifir->setChecked(false);
    m.cb_DokumPB->setCurrentText(QStringLiteral("TL"));
    m.BtnYazdirClick(0);
    EXPECT_GE(m.mt.locate(QStringLiteral("HesapNo"), QStringLiteral("320.02 (TL)")), 0);
    EXPECT_EQ(m.mt.locate(QStringLiteral("DParaBirimi"), QStringLiteral("USD")), -1);
}

TEST_F(FisRaporlariTest, TopLevelRowsCarryTheSonFields)
{
    fisYaz(QDate(2025, 3, 1), {{"600.01", "TL", 0, 80}});
    TFFisMizan m;
    m.chbDuzey->setChecked(true);
    // Levels 1 and 2 together list 600 and also 600.01 beneath it, the case in which a plain sum
    // would count the 80 twice.
    isaretle(m.cbDuzey, {QStringLiteral("1"), QStringLiteral("2")});
    m.cb_DokumPB->setCurrentIndex(0);
    m.BtnYazdirClick(0);
    ASSERT_EQ(m.mt.rowCount(), 2);
    // The Son fields repeat the amounts for the topmost listed level and hold 0 below it, so they
    // can be added up without counting an amount twice.
    EXPECT_DOUBLE_EQ(v(m.mt, 0, "SonDAlacakBakiye").toDouble(), 80) << "600 is of the top level";
    EXPECT_DOUBLE_EQ(v(m.mt, 1, "SonDAlacakBakiye").toDouble(), 0);
    // 12 is the length of a three-part code such as 100.01.00001, which fits the upper of the two
    // levels given. Level 4 alone gives 0.
    EXPECT_EQ(FisRaporService::ustDuzeyUzunlugu({3, 5}), 12);
    EXPECT_EQ(FisRaporService::ustDuzeyUzunlugu({4}), 0);
    // the level box without a level adds nothing
    isaretle(m.cbDuzey, {});
    // The box is still ticked but no level is chosen. The filter must then drop out, not turn into
    // a condition that matches nothing.
    m.BtnYazdirClick(0);
    EXPECT_EQ(m.mt.rowCount(), 2);
}

TEST_F(FisRaporlariTest, PresetsRunUnshownTheStatementWithoutOpeningsTheTrialBalanceInTheSavedOrder)
{
    ekstreFisleri();
    fisYaz(QDate(2025, 3, 8), {{"100.01.00001", "TL", 5, 0}, {"600.01", "TL", 0, 5}});
    // By code this account comes first, by title last, so the order of the result tells which one
    // was used.
    exec("update om_kr_hesapplani set unvan = 'ZZ KASA' where hesapno = '100.01.00001'");
    // The titles were already loaded in SetUp, so the lists are filled again after the change.
    dm->FillTumHesapPlani();
    // what the user saved: openings and an order by title
    IniFile ini(raporIniPath());
    // Written before the runs so the screens can find them. The statement must ignore its saved
    // box, while the trial balance must keep its saved order.
    ini.writeString(QStringLiteral("FisEkstre"), QStringLiteral("cb_Devir"), QStringLiteral("1"));
    ini.writeString(QStringLiteral("FisMizan"), QStringLiteral("cbSiralama"), QStringLiteral("1"));
    MemTable ekstre, mizan;
    QStringList sira;
    auto& gosterici = TFOnizleme::gosterici();
    // A copy of the old handler; gosterici is a reference, so assigning to it changes the one
    // shared by the program.
    const auto eski = gosterici;
    gosterici = [&](TFOnizleme& o) {
        ++onizleme;
        // The rows are copied here because the test has no screen object to read them from after
        // the run. Tip tells which of the two reports is being previewed.
        if (const MemTable* d = o.frxReport1.dataset(QStringLiteral("frxDBDataset1")))
            (o.Tip == QLatin1String("FisEkstre") ? ekstre : mizan).copyFrom(*d);
    };
    // The handler refers to local variables, so it must be replaced even when an ASSERT ends the
    // test early.
    const auto geri = qScopeGuard([&] { gosterici = eski; });
    fisRaporuCalistir({"TFFisEkstre", "Fiş Ekstre", QStringLiteral("01.03.2025"), QStringLiteral("31.03.2025"),
                       QStringLiteral("320.01")});
    ASSERT_EQ(onizleme, 1);
    ASSERT_EQ(ekstre.rowCount(), 1) << "no opening row, the EUR exchange difference left out";
    // The March credit; the 300 from February must appear neither as an opening row nor in this
    // line.
    EXPECT_DOUBLE_EQ(ekstre.value(0, QStringLiteral("AlacakTutar")).toDouble(), 120);

    // The range compares codes as text, so 100.01.00001, the 320 accounts and the 600 accounts all
    // lie within it.
    fisRaporuCalistir({"TFFisMizan", "Fiş Mizan", QStringLiteral("01.01.2025"), QStringLiteral("31.03.2025"),
                       QStringLiteral("1 arasında 9")});
    ASSERT_EQ(onizleme, 2);
    for (int r = 0; r < mizan.rowCount(); ++r)
        sira << mizan.value(r, QStringLiteral("HesapUnvan")).toString();
    // 600 is listed along with 600.01, and 600.02 is absent because it has no lines in this test.
    EXPECT_EQ(sira, (QStringList{QStringLiteral("SATICI B"), QStringLiteral("SATICI B"), QStringLiteral("SATIŞLAR"),
                                 QStringLiteral("YURTİÇİ"), QStringLiteral("ZZ KASA")}));
    // The run must not leave an instance of the screen behind.
    EXPECT_EQ(Screens::instance(QStringLiteral("TFFisMizan")), nullptr);

    // the financial summary's run: level 3 only, Devir and Sıfır ticked, the rest as saved
    TFFisMizan m;
    FisRaporuAyari ozet{"TFFisMizan", "Fiş Mizan", QStringLiteral("01.01.2000"), QStringLiteral("31.03.2025"),
                        QStringLiteral("1 arasında 9")};
    ozet.ozetMizani = true;
    // Applies the preset to a screen that is not shown, so the boxes can be examined without
    // running the report.
    m.onAyarla(ozet);
    EXPECT_TRUE(m.chbDuzey->isChecked() && m.chbDevir->isChecked() && m.chbSifir->isChecked());
    EXPECT_EQ(m.cbDuzey->checkedCodes(), QStringList{QStringLiteral("3")});
    // Index 1 is the order saved in the ini above; this preset must leave it as it was.
    EXPECT_EQ(m.cbSiralama->currentIndex(), 1);
    EXPECT_EQ(m.chb_Drm->checkedCodes(), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
}

TEST_F(FisRaporlariTest, ADatabaseErrorShowsTheFailureAndNothingElse)
{
    ekstreFisleri();
    // Renaming a column the statement reads makes its query fail inside the database, after the
    // filters have been accepted.
    exec("alter table om_hr_detfis alter column dparabirimi to dparabirimi_eski");
    TFFisEkstre e;
    DialogScript script;
    e.BtnYazdir->click();
    e.BtnExcel->click();
    EXPECT_EQ(onizleme, 0);
    EXPECT_TRUE(acilan.isEmpty());
    // One message per click, so neither of the two failures is swallowed or reported twice.
    EXPECT_EQ(script.shown().size(), 2);
    // No half-finished workbook may be left where the user would look for a good one.
    EXPECT_FALSE(QFile::exists(dm->VeriYolu + QStringLiteral("FisEkstre.xlsx")));
}

TEST_F(FisRaporlariTest, ThePreviewAlsoWritesThePageInViewAsAJpeg)
{
    ekstreFisleri();
    QString yol;
    auto& gosterici = TFOnizleme::gosterici();
    const auto eski = gosterici;
    gosterici = [&](TFOnizleme& o) {
        EXPECT_TRUE(o.ActJpg->isVisible());
        // Exported from inside the handler, while the preview object is at hand; the path is kept
        // for the checks after the run.
        yol = o.disaAktar(QStringLiteral("jpg"));
    };
    const auto geri = qScopeGuard([&] { gosterici = eski; });
    TFFisEkstre e;
    e.BtnYazdirClick(0);
    EXPECT_TRUE(yol.endsWith(QStringLiteral("FisEkstre.jpg")));
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // A JPEG begins with the bytes FF D8, so this tests the content and not just the file name.
    EXPECT_TRUE(f.read(3).startsWith("\xFF\xD8")) << "a JPEG file";
}

TEST_F(FisRaporlariTest, LedgerRightsHoldTypedPresetAndUnfiltered)
{
    ekstreFisleri();
    // Called before the screens are created, so both work under the restricted rights from the
    // start.
    kisitliMuhasebeci({174420, 174430});
    TFFisEkstre e;
    e.cb_DokumPB->setCurrentText(QStringLiteral("TL"));
    // No filter at all, an account outside the rights, and a mix of both. In none of these may
    // 320.02 appear.
    for (const char* metin : {"", "320.02", "320.01,320.02"}) {
        // The empty text leaves the box unticked, which is the unfiltered run.
        e.cb_HesapNo->setChecked(*metin != 0);
        e.EdtHesapNo->setText(QLatin1String(metin));
        e.BtnYazdirClick(0);
        EXPECT_EQ(e.mt.locate(QStringLiteral("HesapNo"), QStringLiteral("320.02")), -1) << metin;
    }
    // Checks the last run of the loop, where both accounts were typed: the rights cut the list
    // down to 320.01 and do not empty it.
    EXPECT_GE(e.mt.locate(QStringLiteral("HesapNo"), QStringLiteral("320.01")), 0);

    TFFisMizan m;
    m.cb_DokumPB->setCurrentIndex(0);
    m.BtnYazdirClick(0);
    const int grup = m.mt.locate(QStringLiteral("HesapNo"), QStringLiteral("320.02 (TL)"));
    EXPECT_EQ(grup, -1);
    MemTable gorulen;
    auto& gosterici = TFOnizleme::gosterici();
    const auto eski = gosterici;
    gosterici = [&](TFOnizleme& o) { gorulen.copyFrom(*o.frxReport1.dataset(QStringLiteral("frxDBDataset1"))); };
    const auto geri = qScopeGuard([&] { gosterici = eski; });
    // A preset brings its own account text without the user typing it, so the rights must hold on
    // this path too.
    fisRaporuCalistir({"TFFisEkstre", "Fiş Ekstre", QStringLiteral("01.01.2025"), QStringLiteral("31.03.2025"),
                       QStringLiteral("320.02")});
    EXPECT_EQ(gorulen.rowCount(), 0);
}

TEST_F(FisRaporlariTest, FiltersAreKeptPerUserAndAFirstOpeningShowsHepsi)
{
    {
        // The scope makes sure the first screen is closed and gone before its saved settings are
        // read.
        TFFisEkstre e;
        e.show();
        EXPECT_EQ(e.cb_DokumPB->currentText(), QStringLiteral("Hepsi"));
        EXPECT_TRUE(e.chb_Drm->checkedCodes().isEmpty());
        e.cb_HesapNo->setChecked(true);
        e.EdtHesapNo->setText(QStringLiteral("320.01"));
        isaretle(e.chb_Drm, {QStringLiteral("1"), QStringLiteral("3")});
        // Index 3 is EUR, as the second screen shows when it opens with that currency.
        e.cb_DokumPB->setCurrentIndex(3);
        e.close();
    }
    const IniFile ini(raporIniPath());
    // A comma is written before each ticked code, so the list begins with one. Reading it back
    // must not turn that into an empty code.
    EXPECT_EQ(ini.readString(QStringLiteral("FisEkstre"), QStringLiteral("chb_Drm")), QStringLiteral(",1,3"));
    EXPECT_EQ(ini.readString(QStringLiteral("FisEkstre"), QStringLiteral("cb_HesapNo")), QStringLiteral("1"));
    TFFisEkstre e;
    // The filters are compared after show(), on a new object that can have them from the file
    // alone.
    e.show();
    EXPECT_EQ(e.EdtHesapNo->text(), QStringLiteral("320.01"));
    EXPECT_EQ(e.cb_DokumPB->currentText(), QStringLiteral("EUR"));
    EXPECT_EQ(e.chb_Drm->checkedCodes(), (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
    e.close();
}

} // namespace
