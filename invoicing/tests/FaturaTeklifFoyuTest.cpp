// The offer sheet of a stored invoice: cells, totals, balances and the file that cannot be replaced.
#include "invoicing/tests/SSSFaturaFixture.h"

#include "invoicing/FaturaDeposu.h"
#include "invoicing/FaturaTeklifFoyu.h"
#include "invoicing/SerbestFatura.h"
#include "platform/Dialogs.h"
#include "platform/SheetReader.h"
#include "platform/testing/Workbooks.h"
#include "shell/Onizleme.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QScopeGuard>

using namespace talvo;

namespace {

// Stores an invoice straight through the repository, so the screen under test can read it back by
// its number without any entry by hand.
class FaturaTeklifFoyuTest : public talvo::testing::SSSFaturaFixture {
protected:
    // A stored "SI" invoice of M001 with two lines of 4 x 5 and a second price of 0,5.
    void fatura(qint64 no)
    {
        FaturaBaslik b;
        b.sistemno = no;
        b.id = yeniFaturaGuid();
        b.faturano = QStringLiteral("SI-%1").arg(no);
        b.tip = QStringLiteral("SI");
        b.tarih = b.dtarih = QDate(2024, 5, 10);
        b.dsaat = QTime(9, 0);
        b.carino = QStringLiteral("M001");
        b.aciklama = QStringLiteral("İade & <teklif>");
        b.kur[0] = 30;
        b.kur[1] = 33;
        b.kur[2] = 38;
        b.paraBirimi = QStringLiteral("TL");
        QList<FaturaSatiri> satirlar;
        for (int i = 1; i <= 2; ++i) {
            FaturaSatiri s;
            s.siraNo = i;
            // The model code follows the line number, M1 and M2, which the sheet check later
            // derives again from the row.
            s.modelKod = QStringLiteral("M%1").arg(i);
            s.hesapNo = QStringLiteral("610.01");
            s.miktar = 4;
            s.birimFiyat = 5;
            // The second price runs beside the first: 4 x 5 = 20 in tutar and 4 x 0,5 = 2 in
            // tcode. VAT is 20 % of the 20 alone, so the line total is 20 + 2 + 4 = 26.
            s.bcode = 0.5;
            s.tutar = 20;
            s.tcode = 2;
            s.kdvOran = 20;
            s.kdvTutar = 4;
            s.topTutar = 26;
            s.paraBirimi = QStringLiteral("TL");
            satirlar << s;
        }
        FaturaDeposu depo(*dm);
        // Header and lines go in together in one transaction, and both carry the same number and
        // id, which ties the lines to their invoice.
        dm->writeTransaction([&] {
            depo.baslikEkle(b);
            depo.satirlariYaz(no, b.id, satirlar);
        });
    }
};

TEST_F(FaturaTeklifFoyuTest, OfferSheetOfTheInvoiceShownWithTotalsAndBalances)
{
    DialogScript ds;
    dm->MusteriRoot = 1;   // every customer may be seen
    dm->SaticiRoot = 0;
    // The file name is appended directly to this path, so it has to end with a slash.
    dm->VeriYolu = company.folder() + QLatin1Char('/');
    fatura(7);
    // A debt of 250 on the same customer, dated before the invoice. It is the source of the new
    // balance at the foot of the sheet.
    exec(QStringLiteral("insert into om_hr_carihareket (hareketno, carino, silindi, drm, karsiliksiz, tarih, dborc_tl) "
                        "values (90, 'M001', 0, '1', '0', '2024-05-01', 250)"));
    QStringList acilan;
    // The hook that opens a finished file is shared by the whole program. It is replaced by one
    // that records the path, and the guard puts the old one back even when an ASSERT leaves the
    // test early; otherwise it would refer to a list that no longer exists.
    auto& acici = TFOnizleme::dosyaAcici();
    const auto eski = acici;
    acici = [&](const QString& p) { acilan << p; };
    const auto geri = qScopeGuard([&] { acici = eski; });

    TFrmSerbestFatura f;
    f.Fatura_Tip = QStringLiteral("SevkIade");
    f.show();
    // outside browse mode: nothing
    f.BtnEkleClick();
    f.ExceleGnder1->trigger();
    EXPECT_TRUE(acilan.isEmpty());
    // Cancelling leaves the entry started above; reading invoice 7 then brings the screen into
    // browse mode, where the export works.
    f.BtnVazgecClick();
    f.KayitOku(7);
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    f.ExceleGnder1->trigger();
    EXPECT_EQ(ds.shown(), QStringList{});
    // The name holds the kind of invoice and not its number, so exports of the same kind share one
    // path.
    const QString yol = dm->VeriYolu + QStringLiteral("Fatura(SI).xlsx");
    ASSERT_EQ(acilan, QStringList{yol});

    const auto s = SheetReader::open(yol);
    // Takes the row and column as a spreadsheet shows them and turns them into the reader's
    // zero-based indexes: h(2, 'D') reads cell(1, 3).
    const auto h = [&](int r, char c) { return s->cell(r - 1, c - 'A'); };
    const auto n = [&](int r, char c) { return s->number(r - 1, c - 'A'); };
    EXPECT_EQ(h(1, 'D'), QStringLiteral("FATURA TEKLİF FÖYÜ(SI)"));
    // the title row: A1:G1 merged, 30 high, in a bold font of size 15
    const QString sayfa = talvo::testing::xlsxPart(yol, "xl/worksheets/sheet1.xml");
    EXPECT_TRUE(sayfa.contains(QStringLiteral("<mergeCell ref=\"A1:G1\"/>"))) << sayfa.toStdString();
    EXPECT_TRUE(sayfa.contains(QStringLiteral("ht=\"30\""))) << sayfa.toStdString();
    const QString stiller = talvo::testing::xlsxPart(yol, "xl/styles.xml");
    EXPECT_TRUE(stiller.contains(QStringLiteral("<b/><sz val=\"15\"/>"))) << stiller.toStdString();
    EXPECT_EQ(h(2, 'A'), QStringLiteral("SistemNo"));
    EXPECT_EQ(h(2, 'B'), QStringLiteral("7"));
    EXPECT_EQ(h(2, 'D'), QStringLiteral("SI-7"));
    EXPECT_EQ(h(2, 'G'), QStringLiteral("10.05.2024"));
    EXPECT_EQ(h(3, 'C'), QStringLiteral("MODA BUTİK"));
    EXPECT_EQ(h(3, 'G'), QStringLiteral("TL"));
    EXPECT_EQ(h(4, 'B'), QStringLiteral("İade & <teklif>"));
    EXPECT_EQ(h(6, 'F'), QStringLiteral("Birim Fiyat"));
    // The lines start in row 7, so r - 6 gives the model number. The unit price joins both prices,
    // 5 + 0,5 = 5,5, and the amount is 4 x 5,5 = 22 without VAT.
    for (int r : {7, 8}) {
        EXPECT_EQ(h(r, 'A'), QStringLiteral("M%1").arg(r - 6));
        EXPECT_DOUBLE_EQ(n(r, 'F'), 5.5) << r;
        EXPECT_DOUBLE_EQ(n(r, 'G'), 22) << r;
    }
    // Sums of the two lines: 4 + 4 pieces and 22 + 22.
    EXPECT_DOUBLE_EQ(n(9, 'E'), 8);
    EXPECT_DOUBLE_EQ(n(9, 'G'), 44);
    EXPECT_EQ(h(11, 'F'), QStringLiteral("Miktar"));
    EXPECT_DOUBLE_EQ(n(11, 'G'), 8);
    EXPECT_DOUBLE_EQ(n(12, 'G'), 44);
    EXPECT_EQ(h(14, 'F'), QStringLiteral("Eski Bakiye"));
    // The new balance less the sheet's total: 250 - 44 = 206. Both balances are text cells in
    // Turkish number format.
    EXPECT_EQ(h(14, 'G'), QStringLiteral("206,00"));
    EXPECT_EQ(h(15, 'F'), QStringLiteral("Yeni Bakiye"));
    EXPECT_EQ(h(15, 'G'), QStringLiteral("250,00"));

    // a file that cannot be replaced: the message, the old one stays, nothing opened
    ASSERT_TRUE(QFile::remove(yol));
    // A folder with a file in it takes the place of the workbook, so the target can be neither
    // removed nor overwritten.
    ASSERT_TRUE(QDir().mkpath(yol));
    QFile eskiDosya(yol + QStringLiteral("/icinde.txt"));
    ASSERT_TRUE(eskiDosya.open(QIODevice::WriteOnly));
    eskiDosya.close();
    acilan.clear();
    f.ExceleGnder1Click();
    EXPECT_EQ(ds.lastShown(), QStringLiteral("Excel dosyası zaten açık. Kapatıp tekrar deneyin"));
    EXPECT_TRUE(acilan.isEmpty());
    EXPECT_TRUE(QFile::exists(yol + QStringLiteral("/icinde.txt")));
    // The new workbook must not be left beside the target under its interim name when the
    // replacement fails.
    EXPECT_FALSE(QFile::exists(dm->VeriYolu + QStringLiteral("Fatura(SI).yeni.xlsx")));
}

} // namespace
