/*
 * Checks the weight calculation form: computing from the typed fields, saving per model and
 * element, and loading the saved values when it is opened again. The formula is width × length ×
 * weight ÷ piece count. ModelKod and Unsur have to be set before show() for a stored record to be
 * found.
 */
#include "platform/Dialogs.h"
#include "production/GramajHesap.h"
#include "production/tests/UretimTestOrtami.h"

#include <QLabel>
#include <QLineEdit>

using namespace talvo;
using talvo::uretimtest::UretimOrtami;

namespace {

class GramajHesapTest : public UretimOrtami {
protected:
    // Passes plain text, as a user would type it, so the form's own number parsing is tested too.
    void girdi(TFGramajHesap& f, const char* en, const char* boy, const char* gr, const char* adet)
    {
        f.EdtEn->setText(QLatin1String(en));
        f.EdtBoy->setText(QLatin1String(boy));
        f.EdtGramaj->setText(QLatin1String(gr));
        f.EdtIsAdedi->setText(QLatin1String(adet));
    }
    // Joins the five columns of each matching row with "/", so no row gives an empty string.
    // QString::number writes a point and drops trailing zeros: 0.8, not 0,8000.
    QString kayit()
    {
        SqlQuery q = dm->DbBaglanti.query(QStringLiteral(
            "select en, boy, gr, isadedi, netgr from sss_kr_gramaj where modelkod='M' and unsur='Kumaş'"));
        q.exec();
        QStringList out;
        while (q.next())
            for (int c = 0; c < 5; ++c)
                out << QString::number(q.value(c).toDouble());
        return out.join(u'/');
    }
};

TEST_F(GramajHesapTest, HesaplaKaydetVeYenidenAc)
{
    DialogScript d;
    {
        TFGramajHesap f;
        f.ModelKod = QStringLiteral("M");
        f.Unsur = QStringLiteral("Kumaş");
        f.show();
        // 0,8 × 1,5 × 200 = 240, divided by 4 pieces gives 60.
        girdi(f, "0,8", "1,5", "200", "4");
        f.BtnHesaplaClick();
        EXPECT_EQ(f.LbSonuc->text(), QStringLiteral("60,0000"));
        // fields that compute nothing keep the shown result
        for (const char* adet : {"0", "x", "", "1.5"}) {
            f.EdtIsAdedi->setText(QLatin1String(adet));
            f.BtnHesaplaClick();
            EXPECT_EQ(f.LbSonuc->text(), QStringLiteral("60,0000")) << adet;
        }
        // Saving with 0 pieces must fail as a whole: no row written, and Gramaj keeps its 0.
        f.EdtIsAdedi->setText(QStringLiteral("0"));
        f.BtnKaydetClick();
        EXPECT_TRUE(d.lastShown().startsWith(QStringLiteral("İşlem başarısız.\n"))) << d.lastShown().toStdString();
        EXPECT_TRUE(kayit().isEmpty());
        EXPECT_EQ(f.Gramaj, 0);
        // "Kaydet" computes from the fields as they stand
        f.EdtIsAdedi->setText(QStringLiteral("4"));
        f.BtnKaydetClick();
        EXPECT_EQ(f.Gramaj, 60);
        EXPECT_EQ(kayit(), QStringLiteral("0.8/1.5/200/4/60"));
    }
    {
        TFGramajHesap f;
        f.ModelKod = QStringLiteral("M");
        f.Unsur = QStringLiteral("Kumaş");
        f.show();
        EXPECT_EQ(f.EdtEn->text(), QStringLiteral("0,8"));
        EXPECT_EQ(f.EdtIsAdedi->text(), QStringLiteral("4"));
        EXPECT_EQ(f.LbSonuc->text(), QStringLiteral("60,0000"));
        // 240 ÷ 6 = 40. Saving again changes the existing row, so the table still has one.
        f.EdtIsAdedi->setText(QStringLiteral("6"));
        f.BtnKaydetClick();
        EXPECT_EQ(f.Gramaj, 40);
        EXPECT_EQ(scalar("select count(*) from sss_kr_gramaj").toInt(), 1);
        EXPECT_EQ(scalar("select netgr from sss_kr_gramaj").toDouble(), 40);
    }
    // a large result keeps its thousands point
    TFGramajHesap f;
    f.show();
    // The point in "1.800" separates thousands: 1,5 × 2 × 1800 ÷ 1 = 5400.
    girdi(f, "1,5", "2", "1.800", "1");
    f.BtnHesaplaClick();
    EXPECT_EQ(f.LbSonuc->text(), QStringLiteral("5.400,0000"));
}

} // namespace
