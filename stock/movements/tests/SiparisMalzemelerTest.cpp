/*
 * Checks how the material needs of a sales order are worked out, and how the form that shows them
 * saves them. The fixture lays down one order, its cost rows and the receipts of a raw material;
 * the first test feeds them straight to the service, while the second opens the form on the same
 * data, edits a price, saves and reads the table back. The expected figures hang on the fixture's
 * quantities, so changing one of those means working them out again.
 */
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "stock/movements/SiparisMalzemeler.h"
#include "stock/movements/SiparisMalzemelerService.h"
#include "stock/movements/tests/StokTestOrtami.h"

#include <QPushButton>

using namespace talvo;
using talvo::stoktest::StokOrtami;

namespace {

class SiparisMalzemelerTest : public StokOrtami {
protected:
    void SetUp() override
    {
        StokOrtami::SetUp();
        // order 7: model M as M-1 x 10 and M-2 x 5 (M-2 twice with the same quantity), and a
        // line of another model
        siparisSatiri("M", "M-1", 10);
        // These two rows differ in sirano alone. The test expects 10 K for M-2, which is 5 x 2, so
        // the repeated line does not add to the need.
        siparisSatiri("M", "M-2", 5);
        siparisSatiri("M", "M-2", 5);
        siparisSatiri("KZK", "X", 3);
        maliyet("M-1", "K", 2, 4);
        maliyet("M-1", "F", 0.5, 1.5);
        maliyet("M-1", "", 9, 9);
        maliyet("M-2", "K", 2, 4);
        // K received as 10 for 300 TL and 30 for 500 TL; a deleted receipt of 10 for 1000 TL
        alis(301, "K", 10, 300, 0);
        alis(302, "K", 30, 500, 0);
        alis(303, "K", 10, 1000, 1);
        // the ordered item M-1 is on hand 4 times
        hareket("D1", "X", "", 1);
        // The update can only hit a row that is already there, so it has to follow hareket. Its 4
        // pieces come back as mevcut of the M-1 rows.
        exec("update sss_hr_detmalgiris set stokkod='M-1', modelkod='M', miktar=4 where hareketno=:n",
             {{"n", m_hareketNo}});
    }
    void siparisSatiri(const char* model, const char* stok, double miktar)
    {
        // Every line goes to order 7. The counter gives each one its own sirano, so equal lines
        // stay separate rows.
        exec("insert into sss_hr_detsatissiparis (hareketno, sirano, modelkod, stokkod, miktar, tutar) "
             "values (7, :sira, :m, :s, :miktar, 0)",
             {{"sira", ++m_sira}, {"m", model}, {"s", stok}, {"miktar", miktar}});
    }
    void maliyet(const char* stok, const char* kod, double miktar, double bf)
    {
        // miktar is the amount used for one piece: 10 pieces of M-1 at 2 K each need 20.
        exec("insert into sss_kr_stokmaliyet (stokkod, kod, miktar, bf) values (:s, :k, :m, :b)",
             {{"s", stok}, {"k", kod}, {"m", miktar}, {"b", bf}});
    }
    // Writes a header and a single line, using the model code as stock code too. The deleted mark
    // is set on the header alone.
    void alis(int no, const char* model, double miktar, double tutar, int silindi)
    {
        exec("insert into sss_hr_basmalgiris (hareketno, carino, depokod, tarih, silindi) "
             "values (:n, 'S0001', 'D2', current_date, :sil)",
             {{"n", no}, {"sil", silindi}});
        exec("insert into sss_hr_detmalgiris (hareketno, sirano, stokkod, modelkod, miktar, tl_tutar) "
             "values (:n, 1, :m, :m, :miktar, :t)",
             {{"n", no}, {"m", model}, {"miktar", miktar}, {"t", tutar}});
    }
    int m_sira = 0;
};

TEST_F(SiparisMalzemelerTest, IhtiyacPaylastirilmisMevcutVeFiyatSecenegeGore)
{
    SiparisMalzemelerService sv(*dm);
    // Weighted by quantity: (300 + 500) / (10 + 30) = 20. With the deleted receipt it would be
    // 1800 / 50 = 36.
    EXPECT_DOUBLE_EQ(sv.hmdBf(QStringLiteral("K")), 20.0);
    EXPECT_DOUBLE_EQ(sv.hmdBf(QStringLiteral("F")), 0.0);
    EXPECT_DOUBLE_EQ(sv.hmdMevcut(QStringLiteral("K")), 40.0);

    // M-1 and M-2 both need K, so its 40 on hand are split evenly, 20 each, although their needs
    // are 20 and 10. bf0 is the average purchase price, which is 0 for F as nothing was received,
    // and bf1 is the price from the cost row.
    const struct {
        const char *stok, *malzeme;
        double ihtiyac, hMevcut, bf0, bf1;
    } beklenen[] = {{"M-1", "K", 20, 20, 20, 4}, {"M-1", "F", 5, 0, 0, 1.5}, {"M-2", "K", 10, 20, 20, 4}};
    // The option changes the price only; need and stock must come out the same each time. Option 2
    // gives a price of 0.
    for (int secenek : {0, 1, 2}) {
        SCOPED_TRACE(secenek);
        const QList<SiparisMalzemesi> r = sv.hesapla(7, QStringLiteral("M"), secenek);
        ASSERT_EQ(r.size(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(r[i].modelKod, QLatin1String(beklenen[i].stok));
            EXPECT_EQ(r[i].hamMadde, QLatin1String(beklenen[i].malzeme));
            EXPECT_DOUBLE_EQ(r[i].ihtiyac, beklenen[i].ihtiyac);
            EXPECT_DOUBLE_EQ(r[i].hMevcut, beklenen[i].hMevcut);
            EXPECT_DOUBLE_EQ(r[i].bf, secenek == 0 ? beklenen[i].bf0 : secenek == 1 ? beklenen[i].bf1 : 0.0);
        }
        EXPECT_DOUBLE_EQ(r[0].mevcut, 4);
        EXPECT_DOUBLE_EQ(r[2].mevcut, 0);
    }
    EXPECT_TRUE(sv.hesapla(7, QStringLiteral("YOK"), 0).isEmpty());
}

TEST_F(SiparisMalzemelerTest, KaydetSiparisinTumSatirlariniDegistirirSatinAlmaYetkiIster)
{
    // An old row of the same order but of another model, and a row of another order. Saving model
    // M has to remove the first and leave the second.
    exec("insert into sss_pr_satissiparismalz (siparisno, modelkod, hammadde) values (7, 'X', 'ESKI')");
    exec("insert into sss_pr_satissiparismalz (siparisno, modelkod, hammadde) values (8, 'X', 'BASKA')");
    dm->FLGOZELICMAL = 0;
    DialogScript d;
    TFSiparisMalzemeler f;
    // Order and model are set before show, since the rows are expected right after it.
    f.pHareketNo = 7;
    f.pKod = QStringLiteral("M");
    f.show();
    ASSERT_EQ(f.mt->rowCount(), 3);
    EXPECT_TRUE(f.dbgTv->columnByName(QStringLiteral("dbgTvIhtiyac"))->isReadOnly());
    EXPECT_FALSE(f.dbgTv->columnByName(QStringLiteral("dbgTvBf"))->isReadOnly());
    // Row 1 is M-1 with F, going by the order checked in the first test.
    f.mt->setValue(1, QStringLiteral("Bf"), 2.75);
    f.BtnKaydet->click();
    EXPECT_TRUE(d.shown().isEmpty()) << d.shown().join(u'|').toStdString();
    EXPECT_FALSE(f.isVisible());
    // Three calculated rows and no ESKI: the save replaces everything stored for the order, not
    // just the rows of its model.
    EXPECT_EQ(scalar("select count(*) from sss_pr_satissiparismalz where siparisno=7").toInt(), 3);
    EXPECT_EQ(scalar("select count(*) from sss_pr_satissiparismalz where siparisno=8").toInt(), 1);
    EXPECT_DOUBLE_EQ(scalar("select birimfiyat from sss_pr_satissiparismalz where siparisno=7 and hammadde='F'")
                         .toDouble(),
                     2.75);
    EXPECT_DOUBLE_EQ(scalar("select hmevcut from sss_pr_satissiparismalz where siparisno=7 and modelkod='M-2'")
                         .toDouble(),
                     20);

    dm->glbKullaniciAdi = QStringLiteral("ayse");
    // The form is already hidden, but click still works on a hidden button as long as it is
    // enabled. The list holds this one message, so the save before it showed none.
    f.BtnSatinAlma->click();
    EXPECT_EQ(d.shown(), QStringList{QStringLiteral("Yetkiniz Yoktur!")});
}

} // namespace
