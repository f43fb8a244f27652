// The invoice list: what each DRM takes, the conversion into the print currency, the account
// rows under a balance limit, the filters and rights, the filter memory and both workbooks.
#include "invoicing/tests/SSSFaturaFixture.h"

#include "invoicing/FaturaListe.h"
#include "invoicing/FaturaListeKitabi.h"
#include "invoicing/FaturaListeService.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/IniFile.h"
#include "platform/SheetReader.h"
#include "platform/testing/Workbooks.h"
#include "shell/BaseForm.h"
#include "shell/Onizleme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

using namespace talvo;

namespace {

// Tests insert headers with fatura and lines with kalem, joined by sistemno, then run the service
// through liste and read single columns of the result with sutun. The settings in dm steer a run
// as much as the filter does, so several tests change dm between two runs.
class FaturaListeTest : public talvo::testing::SSSFaturaFixture {
protected:
    void SetUp() override
    {
        SSSFaturaFixture::SetUp();
        // With both flags at 1 the accounts are not narrowed by the user's rights.
        // FiltersAndRights sets them to 0 to bring the permission lists into play.
        dm->MusteriRoot = 1;
        dm->SaticiRoot = 1;
        // The path must end in a slash, because file names are appended to it directly.
        dm->VeriYolu = company.folder() + QLatin1Char('/');
    }

    // An invoice header; flag "0" posts to the ledger, an empty one does not.
    void fatura(qint64 no, const char* faturaNo, const char* tip, const char* cari, const QDate& tarih,
                const QVariant& flag = QStringLiteral("0"), int silindi = 0, const char* musteri = "",
                double kur1 = 0, double kur2 = 0)
    {
        // Writes the header alone; without a kalem call the invoice has no amounts. kur1 and kur2
        // are the invoice's own USD and EUR rates. The customer name is read as UTF-8 since it
        // holds Turkish letters, the other texts as Latin-1.
        insert("om_hr_basfatura", {{QStringLiteral("sistemno"), no},
                                   {QStringLiteral("faturano"), QString::fromLatin1(faturaNo)},
                                   {QStringLiteral("tip"), QString::fromLatin1(tip)},
                                   {QStringLiteral("carino"), QString::fromLatin1(cari)},
                                   {QStringLiteral("tarih"), tarih},
                                   {QStringLiteral("aciklama"), QStringLiteral("Fatura %1").arg(no)},
                                   {QStringLiteral("flgonmhsetkilemesin"), flag},
                                   {QStringLiteral("silindi"), silindi},
                                   {QStringLiteral("fb_musteri"), QString::fromUtf8(musteri)},
                                   {QStringLiteral("kur1"), kur1},
                                   {QStringLiteral("kur2"), kur2}});
    }
    // Adds one line to the invoice with this sistemno, and may be called several times for it. The
    // default filter adds tcode to the amount and DRM "R" leaves it out: 100 with a tcode of 20
    // gives 120 or 100.
    void kalem(qint64 no, double tutar, double tcode, double kdv, const char* pb = "TL", const char* stok = "M1-K-S")
    {
        insert("om_hr_detfatura", {{QStringLiteral("sistemno"), no},
                                   {QStringLiteral("tutar"), tutar},
                                   {QStringLiteral("tcode"), tcode},
                                   {QStringLiteral("kdvtutar"), kdv},
                                   {QStringLiteral("parabirimi"), QString::fromLatin1(pb)},
                                   {QStringLiteral("stokkod"), QString::fromLatin1(stok)}});
    }
    // The list of a run, in the fixture's own table.
    MemTable& liste(const FaturaListeFiltre& f)
    {
        // Each call fills the same sonuc, so a reference kept from an earlier call shows the rows
        // of the latest run. If the run throws, the earlier rows are still there.
        FaturaListeService(*dm).listele(f, sonuc);
        return sonuc;
    }
    MemTable sonuc;
    static QStringList sutun(const MemTable& mt, const char* alan)
    {
        // Values are compared as text in row order, so a count of 1 is expected as "1".
        QStringList l;
        for (int i = 0; i < mt.rowCount(); ++i)
            l << mt.value(i, QString::fromLatin1(alan)).toString();
        return l;
    }
    // A, D: posting invoices; B: not posting, a line of 50; C: deleted.
    void dortFatura()
    {
        fatura(1, "10", "SF", "M001", QDate(2025, 3, 1));
        kalem(1, 100, 20, 18);
        fatura(2, "B1", "SF", "M002", QDate(2025, 3, 2), QString());
        kalem(2, 50, 0, 0);
        fatura(3, "C1", "SF", "M001", QDate(2025, 3, 3), QStringLiteral("0"), 1);
        kalem(3, 70, 0, 0);
        fatura(4, "9", "AF", "S001", QDate(2025, 3, 4));
        kalem(4, 5, 0, 1, "TL", "M2-S");
        // A second line of zeros: the invoice stays at 5 plus 1 of tax, and its Adet stays 1,
        // because Adet counts invoices and not lines.
        kalem(4, 0, 0, 0, "TL", "M2-S");
    }
};

TEST_F(FaturaListeTest, DrmChoosesAmountsAndInvoicesAndNumbersSortAsText)
{
    dortFatura();
    FaturaListeFiltre f;
    MemTable& mt = liste(f);
    // Invoice 2 does not post and invoice 3 is deleted, so two are left. "10" comes before "9"
    // because the numbers are compared as text.
    ASSERT_EQ(sutun(mt, "FaturaNo"), (QStringList{QStringLiteral("10"), QStringLiteral("9")}));
    EXPECT_DOUBLE_EQ(mt.value(0, QStringLiteral("Tutar")).toDouble(), 120);
    EXPECT_DOUBLE_EQ(mt.value(0, QStringLiteral("Kdv")).toDouble(), 18);
    // 120 with the tcode, plus 18 of tax.
    EXPECT_DOUBLE_EQ(mt.value(0, QStringLiteral("TopTutar")).toDouble(), 138);
    EXPECT_EQ(mt.value(0, QStringLiteral("CariUnvan")).toString(), QStringLiteral("MODA BUTİK"));
    EXPECT_EQ(mt.value(0, QStringLiteral("Tarih")).toDate(), QDate(2025, 3, 1));
    EXPECT_EQ(mt.value(0, QStringLiteral("Adet")).toInt(), 1);
    // RecId numbers the rows of the list from 1 and is not the sistemno, which is 4 for the second
    // row.
    EXPECT_EQ(sutun(mt, "RecId"), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));

    f.drm = QStringLiteral("R");
    liste(f);
    // "R" also takes the invoice that does not post, but still not the deleted one.
    ASSERT_EQ(sutun(mt, "FaturaNo"), (QStringList{QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("B1")}));
    EXPECT_DOUBLE_EQ(mt.value(0, QStringLiteral("Tutar")).toDouble(), 100);
    // Without the tcode the total is 100 + 18.
    EXPECT_DOUBLE_EQ(mt.value(0, QStringLiteral("TopTutar")).toDouble(), 118);
    EXPECT_DOUBLE_EQ(mt.value(2, QStringLiteral("Tutar")).toDouble(), 50);

    // the groupings sort by date and by account
    f.gruplama = 1;
    // By date B1 of the 2nd of March moves ahead of 9 of the 4th.
    EXPECT_EQ(sutun(liste(f), "FaturaNo"), (QStringList{QStringLiteral("10"), QStringLiteral("B1"), QStringLiteral("9")}));
    f.gruplama = 2;
    EXPECT_EQ(sutun(liste(f), "CariNo"), (QStringList{QStringLiteral("M001"), QStringLiteral("M002"), QStringLiteral("S001")}));
    // The report template follows the grouping, and a balance limit changes it again, as
    // AccountRowsUnderALimit shows.
    EXPECT_EQ(FaturaListeService::sablon(f), QStringLiteral("FaturaListeCari"));
}

TEST_F(FaturaListeTest, LinesAreConvertedOneByOneAndAMissingRateStopsTheRun)
{
    // the invoice's own rates: USD 32, EUR 35
    fatura(1, "F1", "SF", "M001", QDate(2025, 3, 1), QStringLiteral("0"), 0, "", 32, 35);
    // In TL the two lines give 10 x 32 + 5 x 35 = 320 + 175 = 495.
    kalem(1, 10, 0, 0, "USD");
    kalem(1, 5, 0, 0, "EUR");
    // 0,333 USD three times: each line rounded by itself (10,66 x 3), not the sum
    fatura(2, "F2", "SF", "M001", QDate(2025, 3, 1), QStringLiteral("0"), 0, "", 32, 35);
    // 0,333 x 32 = 10,656 is rounded to 10,66, and three of these make 31,98. Rounding the sum
    // 31,968 would give 31,97, which the narrow tolerance below does not accept.
    for (int i = 0; i < 3; ++i)
        kalem(2, 0.333, 0, 0, "USD");
    FaturaListeFiltre f;
    MemTable& mt = liste(f);
    ASSERT_EQ(mt.rowCount(), 2);
    EXPECT_DOUBLE_EQ(mt.value(0, QStringLiteral("Tutar")).toDouble(), 495);
    EXPECT_NEAR(mt.value(1, QStringLiteral("Tutar")).toDouble(), 31.98, 1e-9);
    f.dokumPB = QStringLiteral("USD");
    // USD lines stay as they are and EUR lines go through TL: 5 x 35 / 32 = 5,46875, so the
    // invoice comes to about 15,47. The tolerance leaves room for the rounding to two decimals.
    EXPECT_NEAR(liste(f).value(0, QStringLiteral("Tutar")).toDouble(), 10 + 5 * 35.0 / 32, 0.005);

    // the day's rates: the 5th of March has no USD rate
    dm->FinansKurTipi = 1;
    // The first two invoices are read again in the next run, so their day needs both rates. Then
    // F3 is the one that fails.
    kur(QDate(2025, 3, 1), "USD", 32);
    kur(QDate(2025, 3, 1), "EUR", 35);
    fatura(3, "F3", "SF", "M001", QDate(2025, 3, 5));
    kalem(3, 1, 0, 0, "USD");
    f.dokumPB = QStringLiteral("TL");
    try {
        // The same table is passed in again, to see what a failing run does to rows that are
        // already there.
        FaturaListeService(*dm).listele(f, mt);
        FAIL() << "no error";
    } catch (const Error& e) {
        // The message names the currency, the day and the print currency, so that the user knows
        // which rate to enter.
        EXPECT_EQ(e.message(), QStringLiteral("USD için 05.03.2025 tarihli kur bulunamadı; tutarlar TL olarak gösterilemiyor."));
    }
    EXPECT_EQ(mt.rowCount(), 2);   // the previous rows stay
}

TEST_F(FaturaListeTest, AccountRowsUnderALimit)
{
    for (int i = 1; i <= 3; ++i) {
        // Three invoices of one account become one row: 3 x 100 without tax, and 3 x 118 = 354
        // with it.
        fatura(i, "A", "SF", "M001", QDate(2025, 3, i));
        kalem(i, 100, 0, 18);
    }
    fatura(4, "B", "SF", "M002", QDate(2025, 3, 1));
    kalem(4, 200, 0, 0);
    // Sales on the account KAPALI carry the customer's name in the header, and that name splits
    // the account into rows of its own.
    fatura(5, "K1", "SF", "KAPALI", QDate(2025, 3, 1), QStringLiteral("0"), 0, "Ali Yılmaz");
    kalem(5, 300, 0, 0);
    fatura(6, "K2", "SF", "KAPALI", QDate(2025, 3, 2), QStringLiteral("0"), 0, "Veli Kaya");
    kalem(6, 250, 0, 0);
    fatura(7, "K3", "SF", "KAPALI", QDate(2025, 3, 3), QStringLiteral("0"), 0, "Veli Kaya");
    // Veli Kaya comes to 250 + 1 = 251, the figure used below for a limit that is met exactly.
    kalem(7, 1, 0, 0);

    FaturaListeFiltre f;
    f.bakiyeVar = true;
    f.bakiye = QStringLiteral("250");
    f.drm = QStringLiteral("R");
    f.gruplama = 2;
    MemTable& mt = liste(f);
    // M002 has 200 and falls below the limit of 250. KAPALI appears twice, once for each customer
    // name, and the names stand in the title column.
    ASSERT_EQ(sutun(mt, "CariNo"), (QStringList{QStringLiteral("KAPALI"), QStringLiteral("KAPALI"), QStringLiteral("M001")}));
    EXPECT_EQ(sutun(mt, "CariUnvan"), (QStringList{QStringLiteral("Ali Yılmaz"), QStringLiteral("Veli Kaya"),
                                                    QStringLiteral("MODA BUTİK")}));
    EXPECT_EQ(sutun(mt, "Adet"), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    const int m = 2;
    // Under "R" the number column holds how many invoices the row sums up; their own number is
    // "A".
    EXPECT_EQ(mt.value(m, QStringLiteral("FaturaNo")).toString(), QStringLiteral("3"));
    // A row made of several invoices has no date of its own, so it takes the current date from
    // TDm. Kind and description stay empty for the same reason.
    EXPECT_EQ(mt.value(m, QStringLiteral("Tarih")).toDate(), TDm::GetSqlDate());
    EXPECT_TRUE(mt.value(m, QStringLiteral("Tip")).toString().isEmpty());
    EXPECT_TRUE(mt.value(m, QStringLiteral("Aciklama")).toString().isEmpty());
    EXPECT_DOUBLE_EQ(mt.value(m, QStringLiteral("Tutar")).toDouble(), 300);
    EXPECT_DOUBLE_EQ(mt.value(m, QStringLiteral("TopTutar")).toDouble(), 354);
    EXPECT_EQ(FaturaListeService::sablon(f), QStringLiteral("FaturaListeCariBakiye"));

    // a limit with decimals in the program's format; "F" gives "0" as the number
    f.drm = QStringLiteral("F");
    // The limit is compared with the amount before tax. M001 has 300 there and 354 with tax, so
    // 300,01 drops it, along with Ali Yılmaz at 300.
    f.bakiye = QStringLiteral("300,01");
    liste(f);
    EXPECT_TRUE(mt.rowCount() == 0) << sutun(mt, "CariNo").join(u',').toStdString();
    // An amount equal to the limit stays: Veli Kaya has exactly 251, so three rows are left.
    f.bakiye = QStringLiteral("251");
    liste(f);
    EXPECT_EQ(sutun(mt, "FaturaNo"), (QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}));

    // A limit that is not a number stops the run instead of counting as no limit.
    f.bakiye = QStringLiteral("iki yüz");
    EXPECT_THROW(liste(f), Error);
}

TEST_F(FaturaListeTest, FiltersAndRights)
{
    dortFatura();
    // Adds a second stock code of model M1 and a date in April, so that the date, model and stock
    // filters can tell the invoices apart.
    fatura(5, "20", "SF", "M002", QDate(2025, 4, 1));
    kalem(5, 10, 0, 0, "TL", "M1-M-S");
    // One case: ad names it in a failure message, ayar changes a default filter, and beklenen
    // holds the invoice numbers in list order.
    struct Durum {
        const char* ad;
        std::function<void(FaturaListeFiltre&)> ayar;
        QStringList beklenen;
    };
    const QStringList hepsi{QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("9")};
    // Date and account ranges include both ends: invoice 20 is dated on the last day, and M002 and
    // S001 are the bounds themselves. The model code matches as a prefix, so M1 finds M1-K-S and
    // M1-M-S, and a quote in it is ordinary text that matches nothing. A filter that is switched
    // on but left empty gives no rows, not all of them.
    const std::vector<Durum> durumlar{
        {"none", [](FaturaListeFiltre&) {}, hepsi},
        {"date", [](FaturaListeFiltre& f) { f.tarihVar = true; f.tarih1 = QStringLiteral("02.03.2025");
                                            f.tarih2 = QStringLiteral("01.04.2025"); },
         {QStringLiteral("20"), QStringLiteral("9")}},
        {"kinds", [](FaturaListeFiltre& f) { f.tipVar = true; f.tipler = {QStringLiteral("AF"), QStringLiteral("AI")}; },
         {QStringLiteral("9")}},
        {"no kind ticked", [](FaturaListeFiltre& f) { f.tipVar = true; }, {}},
        {"model prefix", [](FaturaListeFiltre& f) { f.modelVar = true; f.modelKod = QStringLiteral("M1"); },
         {QStringLiteral("10"), QStringLiteral("20")}},
        {"model prefix 'quote", [](FaturaListeFiltre& f) { f.modelVar = true; f.modelKod = QStringLiteral("M1' or '1'='1"); },
         {}},
        {"stock list", [](FaturaListeFiltre& f) { f.stokVar = true; f.stokKod = QStringLiteral("M1-M-S,M2-S"); },
         {QStringLiteral("20"), QStringLiteral("9")}},
        {"empty stock filter", [](FaturaListeFiltre& f) { f.stokVar = true; }, {}},
        {"account range", [](FaturaListeFiltre& f) { f.cariVar = true; f.cariNo = QStringLiteral("M002 arasında S001"); },
         {QStringLiteral("20"), QStringLiteral("9")}},
        {"account list", [](FaturaListeFiltre& f) { f.cariVar = true; f.cariNo = QStringLiteral("M001,S001"); },
         {QStringLiteral("10"), QStringLiteral("9")}},
    };
    for (const Durum& d : durumlar) {
        // Each case starts from a new filter, so that the ticks of one do not carry over into the
        // next.
        FaturaListeFiltre f;
        d.ayar(f);
        EXPECT_EQ(sutun(liste(f), "FaturaNo"), d.beklenen) << d.ad;
    }

    FaturaListeFiltre f;
    f.tarihVar = true;
    // February has no 31st day, and the date is refused rather than moved into March.
    f.tarih1 = QStringLiteral("31.02.2025");
    f.tarih2 = QStringLiteral("01.04.2025");
    EXPECT_THROW(liste(f), Error);

    // a user who may see customer M001 only
    dm->glbKullaniciAdi = QStringLiteral("kisitli");
    // Once the flags are 0 the two permission lists decide. The supplier list is empty, which
    // means no supplier at all, so S001 goes as well as M002.
    dm->MusteriRoot = 0;
    dm->SaticiRoot = 0;
    dm->SLMusteriKartYetki = {QStringLiteral("M001")};
    dm->SLSaticiKartYetki.clear();
    EXPECT_EQ(sutun(liste(FaturaListeFiltre{}), "CariNo"), QStringList{QStringLiteral("M001")});
    // and the account picker offers only that account
    QStringList secenekler;
    // The picker's query is built from the same rights, so a user cannot choose an account whose
    // invoices the list would hide.
    SqlQuery q = dm->DbBaglanti.query(FaturaListeService(*dm).cariAramaSql());
    q.exec();
    while (q.next())
        secenekler << q.value(0).toString().trimmed();
    EXPECT_EQ(secenekler, QStringList{QStringLiteral("M001")});
}

TEST_F(FaturaListeTest, CancelledRunKeepsThePreviousRows)
{
    dortFatura();
    MemTable mt;
    FaturaListeService s(*dm);
    ASSERT_TRUE(s.listele(FaturaListeFiltre{}, mt));
    FaturaListeFiltre r;
    r.drm = QStringLiteral("R");
    // The step function returns true to go on. It lets step 0 pass and stops the run at step 1,
    // and listele then returns false.
    EXPECT_FALSE(s.listele(r, mt, [](int k, int) { return k < 1; }));
    // A finished "R" run would have three rows, so two rows show that the earlier list was kept.
    EXPECT_EQ(mt.rowCount(), 2);
}

TEST_F(FaturaListeTest, ListWorkbookWithTotalsAndVoucherLayout)
{
    dortFatura();
    MemTable mt;
    // Creates the columns without any rows, so that the table can be written before the first run.
    FaturaListeService::alanlar(mt);
    const QString yol = FaturaListeKitabi::dosyaYolu(dm->VeriYolu);

    // before any run: title, headers and a totals row of zeros in row 4
    FaturaListeKitabi::listeYaz(mt, yol);
    {
        const auto s = SheetReader::open(yol);
        // Rows and columns count from 0 here. Column 3 lies inside the merged title and reads back
        // as the title.
        EXPECT_EQ(s->cell(0, 3), QStringLiteral("FATURA LİSTESİ"));
        EXPECT_EQ(s->cell(2, 8), QStringLiteral("Adet"));
        EXPECT_EQ(s->cell(2, 1), QStringLiteral("Fatura No")) << "the list's captions, not the column names";
        EXPECT_EQ(s->cell(2, 2), QStringLiteral("Cari No"));
        // The totals are number cells even when they are 0, not empty or text cells.
        EXPECT_EQ(s->kind(3, 5), SheetReader::Kind::Number);
        EXPECT_DOUBLE_EQ(s->number(3, 7), 0);
    }

    FaturaListeService(*dm).listele(FaturaListeFiltre{}, mt);
    ASSERT_EQ(mt.rowCount(), 2);
    FaturaListeKitabi::listeYaz(mt, yol);
    {
        const auto s = SheetReader::open(yol);
        EXPECT_EQ(s->cell(2, 0), QStringLiteral("Tarih"));
        // The date is stored as a real date cell; the reader gives its text in day.month.year
        // form.
        EXPECT_EQ(s->kind(3, 0), SheetReader::Kind::Date);
        EXPECT_EQ(s->cell(3, 0), QStringLiteral("01.03.2025"));
        EXPECT_EQ(s->cell(3, 1), QStringLiteral("10"));
        EXPECT_EQ(s->cell(4, 1), QStringLiteral("9"));
        EXPECT_EQ(s->cell(4, 3), QStringLiteral("KUMAŞÇI LTD"));
        EXPECT_EQ(s->kind(4, 8), SheetReader::Kind::Number);
        EXPECT_EQ(s->cell(4, 8), QStringLiteral("1"));
        // The totals come straight after the data: rows 3 and 4 hold the two invoices and row 5
        // their sums, which makes six rows with the title and header part.
        EXPECT_DOUBLE_EQ(s->number(5, 5), mt.sum(QStringLiteral("Tutar")));
        EXPECT_DOUBLE_EQ(s->number(5, 6), mt.sum(QStringLiteral("Kdv")));
        EXPECT_DOUBLE_EQ(s->number(5, 7), mt.sum(QStringLiteral("TopTutar")));
        EXPECT_EQ(s->rowCount(), 6);
        // the title merged over the nine columns
        EXPECT_TRUE(talvo::testing::xlsxPart(yol, "xl/worksheets/sheet1.xml").contains(QStringLiteral("<mergeCell ref=\"A1:I1\"/>")));
    }

    // The voucher layout goes to the same path and replaces the list written above.
    FaturaListeKitabi::mikroYaz(mt, yol);
    const auto s = SheetReader::open(yol);
    // Column 40 is AO, the last of the 41 columns and the end of the merged title.
    EXPECT_EQ(s->cell(0, 40), QStringLiteral("FATURA LİSTESİ"));
    EXPECT_EQ(s->cell(2, 0), QStringLiteral("TARIH"));
    EXPECT_EQ(s->cell(2, 23), QStringLiteral("BORÇ KDV"));
    EXPECT_EQ(s->cell(2, 40), QStringLiteral("YEVMİYE NUMARASI"));
    EXPECT_TRUE(talvo::testing::xlsxPart(yol, "xl/worksheets/sheet1.xml").contains(QStringLiteral("<mergeCell ref=\"A1:AO1\"/>")));
    // "SF" on the debit side, "AF" on the credit side
    const auto h = [&](int r, const char* baslik) {
        // Finds the column by its caption in the header row. A caption that is not there gives
        // "?", so that a missing column cannot pass for the empty cell expected by some checks
        // below.
        for (int c = 0; c < 41; ++c)
            if (s->cell(2, c) == QString::fromUtf8(baslik))
                return s->cell(r, c);
        return QStringLiteral("?");
    };
    EXPECT_EQ(h(3, "TARIH"), QStringLiteral("01.03.2025"));
    EXPECT_EQ(h(3, "BELGE TARİHİ"), QStringLiteral("01.03.2025"));
    EXPECT_EQ(h(3, "BELGE NO"), QStringLiteral("10"));
    EXPECT_EQ(h(3, "HESAP KODU"), QStringLiteral("M001"));
    EXPECT_EQ(h(3, "HESAP ADI"), QStringLiteral("MODA BUTİK"));
    EXPECT_EQ(h(3, "SATIR AÇIKLAMASI"), QStringLiteral("Fatura 1"));
    EXPECT_EQ(h(3, "KDVSİZ TUTAR"), QStringLiteral("120"));
    EXPECT_EQ(h(3, "BORÇ KDV"), QStringLiteral("18"));
    // The debit total is the amount before tax plus the tax, 120 + 18. The credit cells of the
    // same row stay empty.
    EXPECT_EQ(h(3, "BORÇ TUTAR"), QStringLiteral("138"));
    EXPECT_EQ(h(3, "ALACAK TUTAR"), QString());
    EXPECT_EQ(h(4, "ALACAK KDV"), QStringLiteral("1"));
    // The purchase has 5 + 1 = 6 on the credit side, and its debit cell is empty.
    EXPECT_EQ(h(4, "ALACAK TUTAR"), QStringLiteral("6"));
    EXPECT_EQ(h(4, "BORÇ TUTAR"), QString());
    EXPECT_EQ(h(4, "FİŞ TİPİ"), QString());

    // a file that cannot be replaced: the message, nothing written
    ASSERT_TRUE(QFile::remove(yol));
    // A folder under the workbook's name makes the replacement fail. The file has to be removed
    // first, because a folder cannot be made where a file stands.
    ASSERT_TRUE(QDir().mkpath(yol));
    try {
        FaturaListeKitabi::listeYaz(mt, yol);
        ADD_FAILURE() << "written";
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Excel dosyası zaten açık. Kapatıp tekrar deneyin"));
    }
    EXPECT_TRUE(QFileInfo(yol).isDir());
    // The failed write must not leave its new file beside the target either.
    EXPECT_FALSE(QFile::exists(dm->VeriYolu + QStringLiteral("FaturaListe.yeni.xlsx")));
}

TEST_F(FaturaListeTest, ScreenKeepsItsFiltersAndWritesTheWorkbook)
{
    // Collects the messages the screen shows, so that the test can check that there were none, or
    // read the last one.
    DialogScript ds;
    dortFatura();
    // Choices stored by an earlier run would be restored on the first show, so the file is removed
    // first. The guard below removes it again, even when an ASSERT leaves the test early.
    QFile::remove(raporIniPath());
    const auto temizle = qScopeGuard([] { QFile::remove(raporIniPath()); });
    {
        TFRFaturaListe f;
        f.show();
        // the first show: nothing ticked, the first item of each choice
        EXPECT_FALSE(f.chtarih->isChecked());
        EXPECT_FALSE(f.EdtTarih1->isEnabled());
        EXPECT_EQ(f.cbDokumPB->currentText(), QStringLiteral("TL"));
        f.chtarih->click();
        f.EdtTarih1->setText(QStringLiteral("01.03.2025"));
        f.EdtTarih2->setText(QStringLiteral("31.03.2025"));
        f.chFaturaTip->click();
        f.ChbFaturaTip->setChecked(QStringLiteral("SF"), true);
        f.ChbFaturaTip->setChecked(QStringLiteral("AF"), true);
        // The account box is not ticked, so this field is disabled, but its text must still be
        // remembered for the next show.
        f.EdtCariNo->setText(QStringLiteral("M001"));
        // Index 2 is EUR, and index 1 of the next box is "R". Both differ from the first item, so
        // a restore that did nothing would be noticed.
        f.cbDokumPB->setCurrentIndex(2);
        f.cbDrm->setCurrentIndex(1);
        EXPECT_TRUE(f.EdtTarih1->isEnabled());
        EXPECT_FALSE(f.EdtCariNo->isEnabled());

        QStringList acilan;
        // dosyaAcici gives a reference to the function that opens a finished file. It is replaced
        // by one that notes the path, and the guard puts the old one back at the end of the block.
        auto& acici = TFOnizleme::dosyaAcici();
        const auto eski = acici;
        acici = [&](const QString& p) { acilan << p; };
        const auto geri = qScopeGuard([&] { acici = eski; });
        // The invoices carry no EUR rate, so the list is made in TL. EUR is chosen again
        // afterwards, because that is the choice to be remembered.
        f.cbDokumPB->setCurrentIndex(0);
        f.BtnExcel->click();
        EXPECT_EQ(ds.shown(), QStringList{});
        ASSERT_EQ(acilan, QStringList{FaturaListeKitabi::dosyaYolu(dm->VeriYolu)});
        // "R" within March gives the three invoices that are not deleted.
        EXPECT_EQ(f.mt.rowCount(), 3);
        f.cbDokumPB->setCurrentIndex(2);

        // the preview gets the list under its dataset name
        int satir = -1;
        auto& gos = TFOnizleme::gosterici();
        const auto eskiGos = gos;
        // The preview is not shown; the function in its place reads the row count of the dataset.
        // The starting value of -1 tells a preview that never came from an empty one.
        gos = [&](TFOnizleme& o) { satir = o.frxReport1.dataset(QStringLiteral("DbFaturaListe"))->rowCount(); };
        const auto geriGos = qScopeGuard([&] { gos = eskiGos; });
        f.cbDokumPB->setCurrentIndex(0);
        f.BtnYazdir->click();
        EXPECT_EQ(satir, 3);
        f.cbDokumPB->setCurrentIndex(2);
        f.close();
    }
    EXPECT_EQ(IniFile(raporIniPath()).readString(QStringLiteral("FaturaListe"), QStringLiteral("Tarih")), QStringLiteral("1"));
    // The ticked kinds are stored as positions in the list, each after a comma: SF is at 0 and AF
    // at 2.
    EXPECT_EQ(IniFile(raporIniPath()).readString(QStringLiteral("FaturaListe"), QStringLiteral("ChbFaturaTip")),
              QStringLiteral(",0,2"));
    {
        // A second form reads the stored choices. The fields must be enabled according to the
        // restored ticks, and a field without its tick gets its text back but stays disabled.
        TFRFaturaListe f;
        f.show();
        EXPECT_TRUE(f.chtarih->isChecked());
        EXPECT_TRUE(f.EdtTarih1->isEnabled());
        EXPECT_TRUE(f.ChbFaturaTip->isEnabled());
        EXPECT_FALSE(f.EdtCariNo->isEnabled());
        EXPECT_FALSE(f.EdtModelKod->isEnabled());
        EXPECT_EQ(f.EdtTarih2->text(), QStringLiteral("31.03.2025"));
        EXPECT_EQ(f.EdtCariNo->text(), QStringLiteral("M001"));
        EXPECT_EQ(f.ChbFaturaTip->checkedCodes(), (QStringList{QStringLiteral("SF"), QStringLiteral("AF")}));
        EXPECT_EQ(f.cbDokumPB->currentText(), QStringLiteral("EUR"));
        EXPECT_EQ(f.cbDrm->currentText(), QStringLiteral("R"));
        f.close();
    }
    // a stored choice that is not a number stops the restore with the conversion error
    IniFile(raporIniPath()).writeString(QStringLiteral("FaturaListe"), QStringLiteral("cbDrm"), QStringLiteral("x"));
    TFRFaturaListe f;
    f.show();
    // The error appears as a message and does not leave show(). Only the end of the text is
    // compared, so words in front of it are allowed.
    EXPECT_TRUE(ds.lastShown().endsWith(QStringLiteral("'x' geçerli bir tam sayı değil."))) << ds.lastShown().toStdString();
}

TEST_F(FaturaListeTest, ACancelledWorkbookWritesNothing)
{
    dortFatura();
    MemTable mt;
    FaturaListeService::alanlar(mt);
    FaturaListeService(*dm).listele(FaturaListeFiltre{}, mt);
    ASSERT_EQ(mt.rowCount(), 2);
    const QString yol = FaturaListeKitabi::dosyaYolu(dm->VeriYolu);
    const struct {
        const char* ad;
        // Both writers have the same signature, so one loop can put them through the same steps.
        QString (*yaz)(const MemTable&, const QString&, const KitapAdimi&);
    } durumlar[] = {{"list", &FaturaListeKitabi::listeYaz}, {"voucher layout", &FaturaListeKitabi::mikroYaz}};
    for (const auto& d : durumlar) {
        // An empty step function means that nobody can cancel: the writer runs to its end and
        // returns the path.
        ASSERT_EQ(d.yaz(mt, yol, {}), yol) << d.ad;
        // The bytes of the finished file, to be compared after the cancelled write.
        const QByteArray once = [&] {
            QFile f(yol);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        int adimlar = 0;
        // Step 0 is let through and a later step is refused. A cancelled writer returns an empty
        // path instead of throwing.
        EXPECT_TRUE(d.yaz(mt, yol, [&](int k, int) { ++adimlar; return k < 1; }).isEmpty()) << d.ad;
        // At least two calls show that the writer went on after the first step and asked again.
        EXPECT_GT(adimlar, 1) << d.ad;
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), once) << d.ad << ": the old file stays";
        EXPECT_FALSE(QFile::exists(dm->VeriYolu + QStringLiteral("FaturaListe.yeni.xlsx"))) << d.ad;
    }
}

} // namespace

namespace {

// Every cell of two lists, row by row.
QStringList hucreler(const MemTable& mt)
{
    QStringList l;
    for (int i = 0; i < mt.rowCount(); ++i) {
        QStringList s;
        // Numbers are written with six decimals, so that tiny differences from adding in another
        // order do not count, while a wrong amount still does.
        for (const QVariant& v : mt.rowValues(i))
            s << (v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'f', 6) : v.toString());
        l << s.join(u'|');
    }
    return l;
}

} // namespace

TEST_F(FaturaListeTest, StreamedListEqualsTheListSortedWhole)
{
    const auto baslik = [&](qint64 no, const char* faturaNo, const char* tip, const char* cari, const QDate& tarih,
                            const QVariant& aciklama, const char* musteri = "", double kur1 = 32) {
        // Unlike fatura, this takes the description as a variant, so that it can be null. All
        // these headers post and none is deleted.
        insert("om_hr_basfatura", {{QStringLiteral("sistemno"), no},
                                   {QStringLiteral("faturano"), QString::fromLatin1(faturaNo)},
                                   {QStringLiteral("tip"), QString::fromLatin1(tip)},
                                   {QStringLiteral("carino"), QString::fromLatin1(cari)},
                                   {QStringLiteral("tarih"), tarih},
                                   {QStringLiteral("aciklama"), aciklama},
                                   {QStringLiteral("flgonmhsetkilemesin"), QStringLiteral("0")},
                                   {QStringLiteral("silindi"), 0},
                                   {QStringLiteral("fb_musteri"), QString::fromUtf8(musteri)},
                                   {QStringLiteral("kur1"), kur1}});
    };
    const QDate m1(2025, 3, 1), m2(2025, 3, 2), m3(2025, 3, 3);
    // one number in other kinds, days and accounts; its neighbours in the index come in any order
    baslik(1, "A-1", "SF", "M001", m2, QStringLiteral("x"));
    // The four headers numbered A-1 differ in kind, account, day or description, so each needs a
    // row of its own in the right order.
    baslik(2, "A-1", "AF", "S001", m1, QStringLiteral("x"));
    baslik(3, "A-1", "SF", "M001", m1, QStringLiteral("x"));
    baslik(4, "A-1", "SF", "M001", m1, QVariant(QMetaType(QMetaType::QString)));   // no text sorts first
    // equal in every grouped column: one row of both
    baslik(5, "B.2", "SF", "M002", m3, QStringLiteral("ortak"));
    // Same number, kind, account, day and description as invoice 5, so the two must merge even
    // though they are separate headers.
    baslik(6, "B.2", "SF", "M002", m3, QStringLiteral("ortak"));
    // sales paid on the spot: the customer's name is a column of the grouping
    baslik(7, "C/3", "SF", "KAPALI", m3, QStringLiteral("p"), "Veli");
    baslik(8, "C/3", "SF", "KAPALI", m3, QStringLiteral("p"), "Ali");
    baslik(9, "10", "SI", "M002", m2, QStringLiteral("i"), "", 30);
    baslik(10, "9", "SF", "M001", m2, QStringLiteral("y"));
    for (int no = 1; no <= 10; ++no) {
        // Odd invoices have model M1 and even ones M2, and invoice 9 is in USD at its own rate of
        // 30.
        kalem(no, 10.005 * no, 1, 0.18 * no, no == 9 ? "USD" : "TL", no % 2 ? "M1-K-S" : "M2-S");
        // This line gives each invoice a stock code of model M1 as well, so the M1 filter finds
        // all of them and M2 the even ones. Its amount is 0 unless the number divides by three.
        kalem(no, no % 3 ? 0 : 7.777, 0, 0, "TL", "M1-K-S");
    }
    kalem(9, 0.333, 0, 0, "USD");

    FaturaListeService s(*dm);
    struct Durum {
        int gruplama;
        const char* drm;
        const char* pb;
        const char* model;   // empty: no model filter
        bool tarih;
    };
    // Each of the three groupings is run plain and combined with the other DRM, with USD, with a
    // model or with a date range, since these change the amounts and the rows that are read.
    const Durum durumlar[] = {{0, "F", "TL", "", false},  {0, "R", "USD", "", false}, {0, "F", "TL", "M1", true},
                              {1, "F", "TL", "", false},  {1, "R", "TL", "M2", false}, {1, "F", "USD", "", true},
                              {2, "F", "TL", "", false},  {2, "R", "USD", "", false}, {2, "F", "TL", "M1", true}};
    for (const Durum& d : durumlar) {
        FaturaListeFiltre f;
        f.gruplama = d.gruplama;
        f.drm = QString::fromLatin1(d.drm);
        f.dokumPB = QString::fromLatin1(d.pb);
        f.modelVar = *d.model != 0;
        f.modelKod = QString::fromLatin1(d.model);
        f.tarihVar = d.tarih;
        f.tarih1 = QStringLiteral("01.03.2025");
        f.tarih2 = QStringLiteral("02.03.2025");
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4 %5").arg(d.gruplama).arg(d.drm, d.pb, d.model).arg(d.tarih).toStdString());
        // Confirms first that this order can be streamed, so that the comparison below is a
        // meaningful one.
        ASSERT_TRUE(s.akabilir(f));
        MemTable akan, butun;
        ASSERT_TRUE(s.listele(f, akan));
        // listeleBirden sorts the whole list at once and serves as the yardstick for the streamed
        // rows.
        ASSERT_TRUE(s.listeleBirden(f, butun));
        // Two empty lists would be equal too, so there must be rows.
        EXPECT_GT(butun.rowCount(), 0);
        EXPECT_EQ(hucreler(akan), hucreler(butun));
        // read two rows at a time, the same
        FaturaListeAkisi akis(*dm, f);
        MemTable parca;
        // The columns must exist before the first read. Each oku call then adds to the same table,
        // and a portion of two rows must not split or repeat a merged invoice.
        FaturaListeService::alanlar(parca);
        while (!akis.bitti())
            akis.oku(parca, 2);
        EXPECT_EQ(hucreler(parca), hucreler(butun));
    }
    FaturaListeFiltre f;
    // Ten headers, less one for the merged pair.
    EXPECT_EQ(liste(f).rowCount(), 9);   // 5 and 6 merged, 7 and 8 apart, 1 to 4 apart

    // a number the database orders elsewhere than the list (small letters come after the
    // capitals there): that order cannot stream; the date order still can, and its
    // neighbours of a day are ordered as the database orders them
    baslik(11, "a-0", "SF", "M001", m1, QStringLiteral("x"));
    kalem(11, 1, 0, 0);
    // Capitals come before small letters in the database, so it puts a-0 after A-1, while the list
    // wants it before. akabilir has to notice this from the stored numbers.
    EXPECT_FALSE(s.akabilir(f));
    // The list is still made, and in its own order, when it cannot be streamed.
    const QStringList numaralar = sutun(liste(f), "FaturaNo");
    EXPECT_LT(numaralar.indexOf(QStringLiteral("a-0")), numaralar.indexOf(QStringLiteral("A-1")));
    f.gruplama = 1;
    ASSERT_TRUE(s.akabilir(f));
    MemTable akan, butun;
    s.listele(f, akan);
    s.listeleBirden(f, butun);
    EXPECT_EQ(hucreler(akan), hucreler(butun));
    f.gruplama = 2;
    // The account numbers hold no such value, so the grouping by account can stream in spite of
    // a-0.
    EXPECT_TRUE(s.akabilir(f));
    f.bakiyeVar = true;
    // A limit of 0 is enough to rule out streaming for the account rows.
    f.bakiye = QStringLiteral("0");
    EXPECT_FALSE(s.akabilir(f));
}

// The streamed orders rest on this: plain values sort alike by their bytes and in the list.
TEST(FaturaListeSirasi, PlainValuesSortByTheirBytes)
{
    // Digits, capitals and the signs - . / are covered. Small letters are left out because their
    // order differs, as a-0 shows in the test above.
    const QStringList degerler{QStringLiteral("-1"),    QStringLiteral("0"),     QStringLiteral("09"),
                               QStringLiteral("1"),     QStringLiteral("10"),    QStringLiteral("9"),
                               QStringLiteral("A"),     QStringLiteral("A-1"),   QStringLiteral("A.1"),
                               QStringLiteral("A/1"),   QStringLiteral("A1"),    QStringLiteral("AB"),
                               QStringLiteral("B"),     QStringLiteral("C1"),    QStringLiteral("H"),
                               QStringLiteral("I"),     QStringLiteral("J"),     QStringLiteral("KAPALI"),
                               QStringLiteral("M0001"), QStringLiteral("Q"),     QStringLiteral("SF-631"),
                               QStringLiteral("SF6"),   QStringLiteral("W"),     QStringLiteral("X"),
                               QStringLiteral("Z9")};
    // Each value is compared with all of them, itself included, so both directions and equality
    // are checked.
    for (const QString& a : degerler)
        for (const QString& b : degerler) {
            const int bayt = a.toLatin1().compare(b.toLatin1());
            const int liste = MemTable::compareValues(a, b);
            // The size of a comparison result means nothing, so both are reduced to -1, 0 or 1.
            // For "10" and "9" both must be negative: the list may not compare them as numbers.
            EXPECT_EQ((bayt > 0) - (bayt < 0), (liste > 0) - (liste < 0)) << a.toStdString() << " " << b.toStdString();
        }
}

TEST_F(FaturaListeTest, PreviewShowsTheFirstRowsAndReadsTheRestWhenItsEndIsReached)
{
    // more invoices than the preview's first rows
    exec(QStringLiteral("insert into om_hr_basfatura (sistemno, faturano, tip, carino, tarih, aciklama, "
                        "flgonmhsetkilemesin, silindi) with recursive n (i) as (select 1 from rdb$database union all "
                        "select i + 1 from n where i < 700) select 1000 + i, 'N' || lpad(i, 4, '0'), 'SF', "
                        "iif(mod(i, 2) = 0, 'M001', 'M002'), dateadd(mod(i, 9) day to date '2025-04-01'), 'T', '0', 0 from n"));
    // One line for each of the 700 headers. Their numbers are padded with zeros, so N0002 comes
    // before N0010 in text order.
    exec(QStringLiteral("insert into om_hr_detfatura (sistemno, tutar, tcode, kdvtutar, parabirimi, stokkod) "
                        "select sistemno, sistemno / 7.0, 0, 1, 'TL', 'M1-K-S' from om_hr_basfatura"));
    TFRFaturaListe ekran;
    ekran.show();
    // Both starting values are wrong ones: if the preview never ran, the checks on them below
    // would fail.
    int ilkSatir = 0;
    bool ilkBitti = true;
    QStringList sayfalar;
    auto& gos = TFOnizleme::gosterici();
    const auto eskiGos = gos;
    gos = [&](TFOnizleme& o) {
        // The first part is prepared and looked at before complete() brings in the rest. After
        // that call the pages of the whole report can be read.
        o.frxReport1.prepareFirst(2);
        ilkSatir = o.frxReport1.dataset(QStringLiteral("DbFaturaListe"))->rowCount();
        ilkBitti = o.frxReport1.isComplete();
        o.frxReport1.complete();
        for (int i = 0; i < o.frxReport1.pageCount(); ++i)
            sayfalar << o.frxReport1.pageText(i);
    };
    // The function is replaced twice in this test, and the guard puts back the one from before the
    // first change.
    const auto geriGos = qScopeGuard([&] { gos = eskiGos; });
    ekran.BtnYazdirClick(0);
    // The preview starts with 500 of the 700 rows and must know that it is not complete.
    EXPECT_EQ(ilkSatir, 500);
    EXPECT_FALSE(ilkBitti);
    // The rows read later end up in the screen's own table too, so it holds the full list after
    // the preview.
    EXPECT_EQ(ekran.mt.rowCount(), 700);

    MemTable butun;
    // The same filter and template, but with all rows there from the start. The pages must come
    // out equal, so reading in two parts may not change page breaks or totals.
    FaturaListeService(*dm).listeleBirden(ekran.filtre(), butun);
    report::Report r;
    r.load(TFOnizleme::sablonDosyasi(QStringLiteral("FaturaListe")));
    r.setDataset(QStringLiteral("DbFaturaListe"), butun);
    r.prepare();
    QStringList beklenen;
    for (int i = 0; i < r.pageCount(); ++i)
        beklenen << r.pageText(i);
    EXPECT_GT(beklenen.size(), 2);
    EXPECT_EQ(sayfalar, beklenen);

    // a rate missing for an invoice past the first rows: the rest fails each time it is asked
    // for and the preview never passes for whole
    dm->FinansKurTipi = 1;
    // N9999 sorts after the 700 others, so the first rows load without trouble and the missing
    // rate shows up when the rest is read. The older lines are in TL and need no rate.
    exec(QStringLiteral("insert into om_hr_basfatura (sistemno, faturano, tip, carino, tarih, aciklama, "
                        "flgonmhsetkilemesin, silindi) values (5000, 'N9999', 'SF', 'M001', '2025-04-02', 'T', '0', 0)"));
    exec(QStringLiteral("insert into om_hr_detfatura (sistemno, tutar, tcode, kdvtutar, parabirimi, stokkod) "
                        "values (5000, 1, 0, 0, 'USD', 'M1-K-S')"));
    QStringList hatalar;
    // Starts as true, so that the check at the end fails if the preview does not run.
    bool bitti = true;
    gos = [&](TFOnizleme& o) {
        o.frxReport1.prepareFirst(2);
        // Asks twice on purpose: the second call must fail like the first, and not treat the rows
        // read so far as the whole list.
        for (int i = 0; i < 2; ++i)
            try {
                o.frxReport1.complete();
            } catch (const Error& e) {
                hatalar << e.message();
            }
        bitti = o.frxReport1.isComplete();
    };
    ekran.BtnYazdirClick(0);
    // Two equal messages, one for each call.
    EXPECT_EQ(hatalar, QStringList(2, QStringLiteral("USD için 02.04.2025 tarihli kur bulunamadı; tutarlar TL olarak "
                                                     "gösterilemiyor.")));
    EXPECT_FALSE(bitti);
    ekran.close();
}
