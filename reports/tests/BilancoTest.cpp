// The balance sheet and the income statement: every level sums the accounts beneath it, the
// sum level alone carries the sum fields and the workbook's TOPLAM rows, the output currency
// picks the line or converted column, "Hepsi" gives a row and a total per currency, the
// carry-over before the range, and each statement writes its own workbook.
#include "platform/CheckCombo.h"
#include "platform/MemTable.h"
#include "platform/SheetReader.h"
#include "reports/Bilanco.h"
#include "reports/tests/RaporFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace talvo;
using namespace talvo::testing;

namespace {

class BilancoTest : public RaporFixture {
protected:
    void SetUp() override
    {
        RaporFixture::SetUp();
        eskiAcici = TFOnizleme::dosyaAcici();
        TFOnizleme::dosyaAcici() = [this](const QString& p) { acilan << p; };
        dm->SLParaBirimleri = kDortParaBirimi;
        for (const auto& [no, unvan, duzey] : {std::tuple{"102", "BANKALAR", 1}, {"102.01", "TL BANKALAR", 2}, {"600", "SATIŞLAR", 1}})
            exec("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif, duzey) values (:h, :u, 0, 1, :d)",
                 {{"h", QLatin1String(no)}, {"u", QString::fromUtf8(unvan)}, {"d", duzey}});
        exec("update om_kr_hesapplani set duzey = 3 where hesapno in ('102.01.00001', '600.01.001')");
        // 500 in and 200 out of the bank in March, 100 in January; 10 USD in April
        fis(QDate(2025, 3, 1), "1", "T", "X", "1", {{kBanka1, "TL", 500, 0}, {"600.01.001", "TL", 0, 500}});
        fis(QDate(2025, 3, 2), "1", "T", "X", "2", {{kBanka1, "TL", 0, 200}, {kKasa1, "TL", 200, 0}});
        fis(QDate(2025, 1, 15), "1", "T", "X", "3", {{kBanka1, "TL", 100, 0}, {"600.01.001", "TL", 0, 100}});
        fis(QDate(2025, 4, 1), "1", "T", "X", "4", {{kBanka1, "USD", 10, 0}, {"600.01.001", "USD", 0, 10}});
        exec("update om_hr_detfis set borctutartl = borctutar, alacaktutartl = alacaktutar, borctutarusd = borctutar / 32, "
             "alacaktutarusd = alacaktutar / 32 where parabirimi = 'TL'");
        exec("update om_hr_detfis set borctutarusd = borctutar, alacaktutarusd = alacaktutar, borctutartl = borctutar * 32, "
             "alacaktutartl = alacaktutar * 32 where parabirimi = 'USD'");
    }
    void TearDown() override
    {
        TFOnizleme::dosyaAcici() = eskiAcici;
        RaporFixture::TearDown();
    }
    static QStringList satirlar(const MemTable& mt)
    {
        QStringList l;
        for (int r = 0; r < mt.rowCount(); ++r)
            l << QStringLiteral("%1 %2/%3/%4 %5")
                     .arg(mt.value(r, QStringLiteral("HesapNo")).toString())
                     .arg(mt.value(r, QStringLiteral("Borc")).toDouble())
                     .arg(mt.value(r, QStringLiteral("Alacak")).toDouble())
                     .arg(mt.value(r, QStringLiteral("Bakiye")).toDouble())
                     .arg(mt.value(r, QStringLiteral("clc_SumBakiye")).toDouble());
        return l;
    }

    TFOnizleme::DosyaAcici eskiAcici;
    QStringList acilan;
};

TEST_F(BilancoTest, EveryLevelSumsItsAccountsAndOnlyTheSumLevelIsTotalled)
{
    TFBilanco b;
    b.chb_Tarih->setChecked(true);
    b.Ed_Tarih1->setText(QStringLiteral("01.02.2025"));
    b.Ed_Tarih2->setText(QStringLiteral("31.03.2025"));
    b.ccb_Duzey->setChecked(QStringLiteral("1"), true);
    b.ccb_Duzey->setChecked(QStringLiteral("3"), true);
    b.BtnYazdirClick();
    // the sum level is 3 whether or not DUZEY is ticked; the cash desk has its 200 too
    EXPECT_EQ(satirlar(b.mt), (QStringList{"100.01.00001 200/0/200 0", "102 500/200/300 0", "102.01 500/200/300 0",
                                           "102.01.00001 500/200/300 300"}));
    EXPECT_DOUBLE_EQ(b.mt.value(1, QStringLiteral("Devir")).toDouble(), 100);
    EXPECT_EQ(b.mt.value(1, QStringLiteral("AP")).toString(), QStringLiteral("AKTİF"));
    EXPECT_EQ(b.mt.value(3, QStringLiteral("Id")).toInt(), 4);
    EXPECT_EQ(onizleme, 1);
    EXPECT_TRUE(sayfa.contains(QStringLiteral("BİLANÇO")));

    // the carry-over in the balance; the listed levels only
    b.chb_DevirEtkilesin->setChecked(true);
    b.chb_Duzey->setChecked(true);
    b.BtnExcel->click();
    EXPECT_EQ(satirlar(b.mt), (QStringList{"102 500/200/400 0", "102.01.00001 500/200/400 400"}));
    ASSERT_EQ(acilan, QStringList{dm->VeriYolu + QStringLiteral("Bilanco.xlsx")});
    const auto s = SheetReader::open(acilan.first());
    EXPECT_EQ(s->cell(0, 4), QStringLiteral("BİLANÇO"));
    EXPECT_EQ(s->cell(2, 3), QStringLiteral("ONCEKI BAKIYE"));
    EXPECT_EQ(s->cell(3, 1), QStringLiteral("102"));
    EXPECT_EQ(s->cell(5, 3), QStringLiteral("TOPLAM AKTİF"));
    EXPECT_DOUBLE_EQ(s->number(5, 4), 400) << "the sum level's rows alone";
    EXPECT_EQ(s->cell(6, 3), QStringLiteral("TOPLAM PASİF"));
    EXPECT_DOUBLE_EQ(s->number(6, 4), 0);
}

TEST_F(BilancoTest, OutputCurrencyPicksTheColumnAndHepsiKeepsEachCurrency)
{
    TFBilanco b;
    b.chb_KartNo->setChecked(true);
    b.ed_KartNo->setText(QStringLiteral("102.01.00001"));
    b.cb_DokumParaBirimi->setCurrentText(QStringLiteral("USD"));
    b.BtnYazdirClick();
    // TL lines by their USD column (600 / 32, 200 / 32), the USD line by its own amount
    EXPECT_EQ(satirlar(b.mt), QStringList{"102.01.00001 28.75/6.25/22.5 0"});
    EXPECT_EQ(b.mt.value(0, QStringLiteral("ParaBirimi")).toString(), QStringLiteral("Dokum"));

    b.cb_DokumParaBirimi->setCurrentText(QStringLiteral("Hepsi"));
    b.BtnExcel->click();
    EXPECT_EQ(satirlar(b.mt), (QStringList{"102.01.00001(TL) 600/200/400 0", "102.01.00001(USD) 10/0/10 0"}));
    ASSERT_EQ(acilan.size(), 1);
    const auto s = SheetReader::open(acilan.first());
    // no sum level: every row, one pair of totals per currency
    EXPECT_EQ(s->cell(5, 3), QStringLiteral("TOPLAM AKTİF TL"));
    EXPECT_DOUBLE_EQ(s->number(5, 4), 400);
    EXPECT_EQ(s->cell(7, 3), QStringLiteral("TOPLAM AKTİF USD"));
    EXPECT_DOUBLE_EQ(s->number(7, 4), 10);

    // a line currency filter
    b.ccb_FiltreParaBirimi->setChecked(QStringLiteral("USD"), true);
    b.BtnYazdirClick();
    EXPECT_EQ(satirlar(b.mt), QStringList{"102.01.00001(USD) 10/0/10 0"});
}

TEST_F(BilancoTest, TheIncomeStatementListsClassSixIntoItsOwnWorkbook)
{
    TFGelirTablosu g;
    g.BtnExcel->click();
    // the USD line by its TL column (10 × 32)
    EXPECT_EQ(satirlar(g.mt), (QStringList{"600 0/920/-920 0", "600.01.001 0/920/-920 0"}));
    EXPECT_EQ(g.mt.value(0, QStringLiteral("AP")).toString(), QStringLiteral("PASİF"));
    ASSERT_EQ(acilan, QStringList{dm->VeriYolu + QStringLiteral("GelirTablosu.xlsx")});
    EXPECT_EQ(SheetReader::open(acilan.first())->cell(0, 4), QStringLiteral("GELİR TABLOSU"));
    EXPECT_FALSE(QFile::exists(dm->VeriYolu + QStringLiteral("Bilanco.xlsx")));
}

} // namespace
