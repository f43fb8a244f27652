// Sales analysis 4: the receipts and despatches grouped by a special code of the model card,
// their shares of the company-wide totals (which the kind filter does not narrow), a missing and
// an empty code in one group, the chooser's stored choice and the workbook with its sums.
#include "platform/CheckCombo.h"
#include "platform/GridView.h"
#include "platform/SheetReader.h"
#include "reports/sales/SatisAnaliz4.h"
#include "reports/sales/tests/ModelAnalizFixture.h"
#include "shell/Onizleme.h"

#include <QComboBox>
#include <QPushButton>

using namespace talvo;
using namespace talvo::testing;

namespace {

class SatisAnaliz4Test : public ModelAnalizEkraniTest {
protected:
    void SetUp() override
    {
        ModelAnalizEkraniTest::SetUp();
        if (HasFatalFailure())
            return;
        eskiAcici = TFOnizleme::dosyaAcici();
        TFOnizleme::dosyaAcici() = [this](const QString& yol) { acilan << yol; };
        // beside the fixture's M1 (kind TRIKO, no ok3: 100 received, 40 despatched)
        const struct {
            const char *model, *cins;
            QVariant ok3;
        } modeller[] = {{"A1", "TRIKO", "X"}, {"A2", "DENIM", ""}, {"A3", "DENIM", QVariant()}, {"A4", "TRIKO", "Y"}};
        for (const auto& m : modeller) {
            Satir kart{{"modelkod", m.model}, {"unvan", m.model}, {"cinskod", m.cins}};
            if (m.ok3.isValid())
                kart.insert(QStringLiteral("ok3"), m.ok3);
            insert(QStringLiteral("sss_kr_modelkart"), kart);
            ekle("sss_kr_stokkart", {{"stokkod", QStringLiteral("%1-S").arg(QLatin1String(m.model))}, {"modelkod", m.model},
                                     {"cinskod", m.cins}});
        }
        const QDate t(2024, 3, 5);
        satirli("sss_hr_basmalgiris", "sss_hr_detmalgiris", 11, "W1", t, "S0009", 50, 1, "TL", "A1-S");
        satirli("sss_hr_basmalgiris", "sss_hr_detmalgiris", 12, "W1", t, "S0009", 30, 1, "TL", "A2-S");
        satirli("sss_hr_basmalgiris", "sss_hr_detmalgiris", 13, "W1", t, "S0009", 20, 1, "TL", "A3-S");
        satirli("sss_hr_bassevk", "sss_hr_detsevk", 14, "W1", t, "M0001", 10, 1, "TL", "A4-S");
        satirli("sss_hr_bassevk", "sss_hr_detsevk", 15, "W1", t, "M0001", 8, 1, "TL", "A1-S");
        satirli("sss_hr_bassevkiade", "sss_hr_detsevkiade", 16, "W1", t, "M0001", 3, 1, "TL", "A1-S");
    }
    void TearDown() override
    {
        TFOnizleme::dosyaAcici() = eskiAcici;
        ModelAnalizEkraniTest::TearDown();
    }
    static QStringList satirlar(const MemTable& mt)
    {
        QStringList l;
        for (int r = 0; r < mt.rowCount(); ++r) {
            QStringList s{u'[' + mt.value(r, 0).toString() + u']'};
            for (int c = 1; c < mt.fieldCount(); ++c)
                s << (mt.value(r, c).isNull() ? QStringLiteral("-") : QString::number(mt.value(r, c).toDouble(), 'f', 2));
            l << s.join(u' ');
        }
        return l;
    }
    TFOnizleme::DosyaAcici eskiAcici;
    QStringList acilan;
};

TEST_F(SatisAnaliz4Test, GroupsByTheChosenCodeWithSharesOfTheCompanyWideTotals)
{
    MemTable mt;
    // 200 received, 55 despatched net of the return; the empty group holds M1, A2 and A3
    SatisAnaliz4Service(dm).listele({}, 3, mt);
    EXPECT_EQ(satirlar(mt), (QStringList{"[] 3.00 1.00 150.00 40.00 110.00 75.00 72.73 75.86",
                                         "[X] 1.00 1.00 50.00 5.00 45.00 25.00 9.09 31.03",
                                         "[Y] 0.00 1.00 0.00 10.00 -10.00 0.00 18.18 -6.90"}));
    // one kind: the groups narrow, the shares keep the company-wide totals
    SatisAnaliz4Service(dm).listele({QStringLiteral("TRIKO")}, 3, mt);
    EXPECT_EQ(satirlar(mt), (QStringList{"[] 1.00 1.00 100.00 40.00 60.00 50.00 72.73 41.38",
                                         "[X] 1.00 1.00 50.00 5.00 45.00 25.00 9.09 31.03",
                                         "[Y] 0.00 1.00 0.00 10.00 -10.00 0.00 18.18 -6.90"}));
    // another code: every model in the empty group; a kind with a quote is a plain value
    SatisAnaliz4Service(dm).listele({QStringLiteral("O'NEIL")}, 1, mt);
    EXPECT_EQ(mt.rowCount(), 0);
    SatisAnaliz4Service(dm).listele({}, 1, mt);
    ASSERT_EQ(mt.rowCount(), 1);
    EXPECT_EQ(satirlar(mt).first().toStdString(), "[] 4.00 3.00 200.00 55.00 145.00 100.00 100.00 100.00");
    EXPECT_THROW(SatisAnaliz4Service(dm).listele({}, 6, mt), Error);
}

TEST_F(SatisAnaliz4Test, TheScreenKeepsItsHiddenColumnAndWritesTheSheetWithItsSums)
{
    {
        TFSatisAnaliz4 f;
        f.show();
        EXPECT_EQ(f.mt.rowCount(), 0) << "the listing is not run on show";
        EXPECT_EQ(f.cbCins->entryCount(), dm.SLCinsList_Kod.size());
        f.cbGorunen->setCurrentText(QStringLiteral("dbgTVCikanModelSayisi"));
        f.cxButton1->click();
        f.BtnExcel->click();   // an empty listing: the title, the headers and a closing row of zeros
        f.close();
    }
    ASSERT_EQ(acilan.size(), 1);
    auto s = SheetReader::open(acilan.last());
    EXPECT_EQ(s->cell(0, 3), QStringLiteral("SATIS ANALIZ 4"));
    EXPECT_EQ(s->cell(2, 8), QStringLiteral("Sonuç Adet Pay %"));
    EXPECT_EQ(s->rowCount(), 4);
    EXPECT_DOUBLE_EQ(s->number(3, 1), 0);
    EXPECT_DOUBLE_EQ(s->number(3, 5), 0);

    TFSatisAnaliz4 f;
    f.show();
    EXPECT_FALSE(f.dbgTV->columnByName(QStringLiteral("dbgTVCikanModelSayisi"))->isVisible());
    EXPECT_EQ(f.cbGorunmeyen->itemText(0), QStringLiteral("dbgTVCikanModelSayisi"));
    f.CbKategori->setCurrentText(QStringLiteral("3"));
    f.BtnGoster->click();
    ASSERT_EQ(f.mt.rowCount(), 3);
    EXPECT_EQ(f.dbgTV->footerText(f.dbgTV->columnByName(QStringLiteral("dbgTVGirenAdet"))), QStringLiteral("200,00"));
    f.BtnExcel->click();
    s = SheetReader::open(acilan.last());
    EXPECT_EQ(s->cell(3, 0), QString());
    EXPECT_EQ(s->cell(4, 0), QStringLiteral("X"));
    EXPECT_DOUBLE_EQ(s->number(4, 6), 25);
    // the closing row: B to F summed, the shares not
    const double toplam[] = {4, 3, 200, 55, 145};
    for (int c = 1; c <= 5; ++c)
        EXPECT_DOUBLE_EQ(s->number(6, c), toplam[c - 1]) << c;
    for (int c : {6, 7, 8})
        EXPECT_EQ(s->kind(6, c), SheetReader::Kind::Empty) << c;
}

} // namespace
