// Sales analysis 2: the five periods by weekday, the ratios with their divisor rule and the
// 5.5-day week, the walk-in baskets, the list per representative and the sheet's sums.
#include "platform/GridView.h"
#include "platform/SheetReader.h"
#include "reports/sales/SatisAnaliz2.h"
#include "reports/sales/tests/ModelAnalizFixture.h"
#include "shell/Onizleme.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

using namespace talvo;
using namespace talvo::testing;

namespace {

// Checks SatisAnaliz2Service at three levels: its date and ratio functions as plain calls without
// a database, its listings against despatches inserted here, and the TFSatisAnaliz2 screen with
// the workbook it writes. Rows reach the tables through satis, the service fills a MemTable, and
// satir turns one row of it into a single line of text, so that an expectation covers every column
// at once. The service tests pass a fixed Wednesday, while the screen test has to despatch on the
// current date because the screen chooses its own day.
class SatisAnaliz2Test : public ModelAnalizEkraniTest {
protected:
    // A despatch of the day with its lines' quantities, of an account and a representative.
    void satis(qint64 no, const QDate& gun, const QVariant& cari, const char* temsilci, QList<double> miktarlar)
    {
        // silindi is 0 so that the document counts; a test that wants a deleted one sets it to 1
        // afterwards.
        Satir bas{{"hareketno", no}, {"tarih", gun}, {"depokod", "W1"}, {"silindi", 0}, {"musteritemsilci", temsilci}};
        // An invalid QVariant leaves the carino column out of the insert altogether, which gives a
        // document without an account, as opposed to one booked on kKapaliCari.
        if (cari.isValid())
            bas.insert(QStringLiteral("carino"), cari);
        insert(QStringLiteral("sss_hr_bassevk"), bas);
        int sira = 0;
        for (double m : miktarlar)
            ekle("sss_hr_detsevk", {{"hareketno", no}, {"sirano", ++sira}, {"stokkod", "M1-S"}, {"miktar", m}});
    }
    static QString satir(const MemTable& mt, int r)
    {
        QStringList l;
        for (int c = 0; c < mt.fieldCount(); ++c) {
            const QVariant v = mt.value(r, c);
            // Only doubles get two decimals; counts keep their integer form. A column that changes
            // its type therefore changes the text and fails the comparison, even when its value is
            // the same.
            l << (v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'f', 2) : v.toString());
        }
        return l.join(u' ');
    }
};

TEST(SatisAnaliz2Donemler, WeeksRunFromSundayWhateverTheDay)
{
    // Each period is written as its name with first and last day, both inclusive, in the order the
    // service returns them.
    const auto metin = [](const QDate& gun) {
        QStringList l;
        for (const auto& d : SatisAnaliz2Service::donemler(gun))
            l << d.zaman + u' ' + d.ilk.toString(QStringLiteral("dd.MM")) + u'-' + d.son.toString(QStringLiteral("dd.MM"));
        return l.join(QStringLiteral(" | ")).toStdString();
    };
    // 13.03.2024 is a Wednesday, so its week began on Sunday 10.03 and stops at the day itself,
    // while the two earlier weeks are full ones from Sunday to Saturday.
    EXPECT_EQ(metin(QDate(2024, 3, 13)), "Dün 12.03-12.03 | Bugün 13.03-13.03 | Bu Hafta 10.03-13.03 | Geçen Hafta "
                                         "03.03-09.03 | Önceki Hafta 25.02-02.03");
    // a Sunday: this week is today alone; a Saturday: the last seven days
    EXPECT_EQ(metin(QDate(2024, 3, 10)), "Dün 09.03-09.03 | Bugün 10.03-10.03 | Bu Hafta 10.03-10.03 | Geçen Hafta "
                                         "03.03-09.03 | Önceki Hafta 25.02-02.03");
    EXPECT_EQ(metin(QDate(2024, 3, 16)), "Dün 15.03-15.03 | Bugün 16.03-16.03 | Bu Hafta 10.03-16.03 | Geçen Hafta "
                                         "03.03-09.03 | Önceki Hafta 25.02-02.03");
}

TEST(SatisAnaliz2Oranlar, EachQuotientOnlyOverADivisorAboveZero)
{
    using S = SatisAnaliz2Service::Sayilar;
    const struct {
        int tip;
        // The initialisers are, in order: quantity, accounts, baskets, the baskets to take off for
        // Kapı, and representatives. In the first row Kapı is 11 - 8 = 3, baskets per account 11 /
        // 4 = 2.75 and pieces per basket 33 / 11 = 3. Type 3 is a week, so the daily figures
        // divide by 5.5: 11 / 5.5 = 2 and 33 / 5.5 = 6, and 6 / 2 representatives = 3.
        S s;
        const char* beklenen;   // SatisAdet Cari Sepet Kapı SepetOrt SepetAdetOrt GunlukSepet GunlukSatis GunlukAdet St
    } durumlar[] = {
        {3, {33, 4, 11, 8, 2}, "33.00 4 11 3 2.75 3.00 2.00 6.00 3.00 2"},
        {2, {12, 3, 4, 4, 0}, "12.00 3 4 0 1.33 3.00 4.00 12.00 0.00 0"},   // one day, no representative
        {5, {}, "0.00 0 0 0 0.00 0.00 0.00 0.00 0.00 0"},                 // no sales: no division
    };
    for (const auto& d : durumlar) {
        QStringList l;
        // tip decides the day divisor: 2 leaves 4 baskets and 12 pieces undivided, 3 divides by
        // 5.5.
        for (const QVariant& v : SatisAnaliz2Service::oranlar(d.tip, d.s))
            l << (v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'f', 2) : v.toString());
        EXPECT_EQ(l.join(u' ').toStdString(), d.beklenen) << d.tip;
    }
}

TEST_F(SatisAnaliz2Test, ThePeriodsCountBasketsWithLinesAndTheWalkInOnes)
{
    const QDate bugun(2024, 3, 13);
    satis(101, bugun, "M0001", "Ali", {2, 3});       // two lines: one basket
    satis(102, bugun, kKapaliCari, "Ali", {1});
    satis(103, bugun, QVariant(), "", {4});           // no account: walk-in too
    satis(104, bugun.addDays(-1), "M0002", "Veli", {5});
    // A header without lines must add neither a basket nor an account nor a representative.
    insert(QStringLiteral("sss_hr_bassevk"), {{"hareketno", 105}, {"tarih", bugun}, {"silindi", 0}});   // no lines
    satis(106, bugun, "M0003", "Ali", {9});
    // Deleted only after its lines are in, so the 9 pieces exist in the table and just the
    // header's flag keeps them out.
    exec(QStringLiteral("update sss_hr_bassevk set silindi = 1 where hareketno = 106"));

    MemTable mt;
    SatisAnaliz2Service(dm).listele(bugun, mt);
    ASSERT_EQ(mt.rowCount(), 5);
    EXPECT_EQ(satir(mt, 0).toStdString(), "Dün 1 5.00 1 1 0 1.00 5.00 1.00 5.00 5.00 1");
    // 5 + 1 + 4 = 10 pieces in 3 baskets. The document without an account is a basket but no
    // account, hence 2 accounts and 3 / 2 = 1.50; the empty representative does count beside Ali,
    // hence 10 / 2 = 5.
    EXPECT_EQ(satir(mt, 1).toStdString(), "Bugün 2 10.00 2 3 2 1.50 3.33 3.00 10.00 5.00 2");
    // Yesterday's 5 pieces join in. The divisor is the full 5.5 although the week is only four
    // days old: 4 / 5.5 = 0.73, 15 / 5.5 = 2.73, and 2.73 / 3 representatives = 0.91.
    EXPECT_EQ(satir(mt, 2).toStdString(), "Bu Hafta 3 15.00 3 4 2 1.33 3.75 0.73 2.73 0.91 3");
    EXPECT_EQ(satir(mt, 4).toStdString(), "Önceki Hafta 5 0.00 0 0 0 0.00 0.00 0.00 0.00 0.00 0");

    MemTable mt1;
    SatisAnaliz2Service(dm).temsilciler(bugun, bugun, mt1);
    // Sorted by name so that the empty one comes first and the row numbers below are fixed.
    mt1.sort(QStringLiteral("Unvan"));
    ASSERT_EQ(mt1.rowCount(), 2);
    EXPECT_EQ(satir(mt1, 0).toStdString(), " 4.00 1 0") << "documents without a representative in one row";
    EXPECT_EQ(satir(mt1, 1).toStdString(), "Ali 6.00 2 2");
}

TEST_F(SatisAnaliz2Test, TheSheetSumsItsCountsAndTheDailyQuantity)
{
    QStringList acilan;
    const auto eski = TFOnizleme::dosyaAcici();
    // dosyaAcici returns a reference to the opener in use, so assigning to it swaps the opener;
    // the lambda merely records the path of the written workbook.
    TFOnizleme::dosyaAcici() = [&](const QString& yol) { acilan << yol; };
    satis(101, TDm::GetSqlDate(), "M0001", "Ali", {2, 3});
    TFSatisAnaliz2 f;
    f.show();
    ASSERT_EQ(f.mt.rowCount(), 5);
    // Row 1 is "Bugün"; Mt2 then lists the representatives of the selected period, here Ali alone.
    f.dbgTV->setCurrentRow(1);
    f.Mt2->trigger();
    EXPECT_EQ(f.mt1.rowCount(), 1);
    f.BtnExcel->click();
    TFOnizleme::dosyaAcici() = eski;
    ASSERT_EQ(acilan.size(), 1);
    const auto s = SheetReader::open(acilan.first());
    // Title in row 0, headers in row 2, the five periods in rows 3 to 7 and the sums in row 8, so
    // "Bugün" is found in row 4.
    EXPECT_EQ(s->cell(0, 3), QStringLiteral("SATIS ANALIZ 2"));
    EXPECT_EQ(s->cell(2, 4), QStringLiteral("Kapı(Sepet)"));
    EXPECT_EQ(s->cell(4, 0), QStringLiteral("Bugün"));
    EXPECT_EQ(s->rowCount(), 9);
    // today counts in "Bugün" and "Bu Hafta": the plain sums of the five rows
    EXPECT_DOUBLE_EQ(s->number(8, 1), 10);
    EXPECT_DOUBLE_EQ(s->number(8, 3), 2);
    // Averages cannot be added up, so SepetOrt stays blank in the closing row, as does the last
    // column.
    EXPECT_EQ(s->kind(8, 5), SheetReader::Kind::Empty);
    EXPECT_EQ(s->kind(8, 10), SheetReader::Kind::Empty);
}

} // namespace
