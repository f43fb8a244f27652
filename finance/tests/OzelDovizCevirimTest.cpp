/*
 * Saves currency conversions into the demo company, opens the list form on them and checks rows,
 * footers, period choices and the printout. The rows and footers are read through the grid's own
 * display text, so number formats and currency codes are part of what is expected. Conversions are
 * saved before the form is shown, because showing it already loads the list. Later changes to the
 * period reach the rows only after BtnGoster is clicked. Dates are counted from the database's
 * current date, so the cases hold on any day.
 */
#include "core/Dm.h"
#include "finance/DovizCevirim.h"
#include "finance/OzelDovizCevirim.h"
#include "finance/tests/DovizCevirimFixture.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "shell/GridYazdir.h"
#include "shell/Onizleme.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <gtest/gtest.h>

using namespace talvo;
using namespace talvo::testing;

namespace {

class OzelDovizCevirimTest : public talvo::testing::DovizCevirimFixture {
protected:
    // Takes a day offset in place of the base method's date: 0 is today and -3 three days ago. It
    // hides the base method of the same name, hence the qualified call.
    void kaydet(const QString& kaynak, const QString& kaynakPb, double tutar, const QString& hedef,
                const QString& hedefPb, double hedefTutar, int gun)
    {
        DovizCevirimFixture::kaydet(kaynak, kaynakPb, tutar, hedef, hedefPb, hedefTutar, TDm::GetSqlDate().addDays(gun));
    }
    // "Tarih HNo | GidenHesap GidenPb GidenTutar | GelenHesap GelenPb GelenTutar" per row, by number
    static QStringList satirlar(TFOzelDovizCevirim& f)
    {
        QStringList out;
        QList<int> rows = f.dbgTV->displayedRows();
        // Sorted by number, so the result does not depend on the order on screen. Comparing as
        // integers puts 9 before 10, which text order would not.
        std::sort(rows.begin(), rows.end(), [&](int a, int b) {
            return f.mt->value(a, QStringLiteral("HNo")).toLongLong() < f.mt->value(b, QStringLiteral("HNo")).toLongLong();
        });
        for (int r : rows) {
            QStringList parts;
            for (const char* alan : {"HNo", "GidenHesap", "GidenPb", "GidenTutar", "GelenHesap", "GelenPb", "GelenTutar"})
                parts << f.dbgTV->columnByField(QLatin1String(alan))->displayText(f.mt->value(r, QLatin1String(alan)));
            out << parts.join(u'|');
        }
        return out;
    }
    // Footer text of one column as displayed, with a separate sum for each currency.
    static QString alt(TFOzelDovizCevirim& f, const char* alan)
    {
        return f.dbgTV->footerText(f.dbgTV->columnByField(QLatin1String(alan)));
    }
};

} // namespace

TEST_F(OzelDovizCevirimTest, OpensWithTodayAndShowsEachSideInItsOwnGroup)
{
    kaydet(kEurBanka, QStringLiteral("EUR"), 500, kUsdKasa, QStringLiteral("USD"), 542.04, 0);
    kaydet(kTlKasa, QStringLiteral("TL"), 1000, kUsdKasa, QStringLiteral("USD"), 30.77, 0);
    // Three days old, so it is missing from the opening list and appears only once the period
    // reaches back far enough.
    kaydet(kTlKasa, QStringLiteral("TL"), 250, kEurBanka, QStringLiteral("EUR"), 6.93, -3);
    TFOzelDovizCevirim f;
    f.show();
    EXPECT_TRUE(f.rb_Aralik->isChecked());
    EXPECT_TRUE(f.Ed_Trh1->isEnabled());
    EXPECT_FALSE(f.Ed_Gun->isEnabled());
    EXPECT_EQ(satirlar(f), (QStringList{QStringLiteral("1|GARANTİ EURO HESABI|EUR|500,00|DÖVİZ KASASI USD HESABI|USD|542,04"),
                                        QStringLiteral("2|MERKEZ KASA|TL|1.000,00|DÖVİZ KASASI USD HESABI|USD|30,77")}));
    // a mixed list never adds EUR and USD, nor TL and USD
    EXPECT_EQ(alt(f, "GidenTutar"), QStringLiteral("500,00 EUR  1.000,00 TL"));
    // Both incoming amounts are USD and may be added: 542.04 + 30.77 = 572.81.
    EXPECT_EQ(alt(f, "GelenTutar"), QStringLiteral("572,81 USD"));
    EXPECT_EQ(f.dbgTV->columnByField(QStringLiteral("Kur2"))->displayText(f.mt->value(0, QStringLiteral("Kur2"))), "36,10");

    // "Son" with 3 days takes the older one in; with 0 days only today
    f.rb_gun->click();
    // The day count and the date fields take turns: choosing one way of giving the period disables
    // the input of the other.
    EXPECT_TRUE(f.Ed_Gun->isEnabled());
    EXPECT_FALSE(f.Ed_Trh1->isEnabled());
    f.Ed_Gun->setValue(3);
    f.BtnGoster->click();
    EXPECT_EQ(f.mt->rowCount(), 3);
    // The older row adds 250 to the 1,000 TL already going out. Its 6.93 EUR opens a second
    // currency group on the incoming side.
    EXPECT_EQ(alt(f, "GidenTutar"), QStringLiteral("500,00 EUR  1.250,00 TL"));
    EXPECT_EQ(alt(f, "GelenTutar"), QStringLiteral("6,93 EUR  572,81 USD"));
    f.Ed_Gun->setValue(0);
    // The start date follows the day count at once, before the list is loaded again.
    EXPECT_EQ(f.Ed_Trh1->text(), TDm::GetSqlDate().toString(QStringLiteral("dd.MM.yyyy")));
    f.BtnGoster->click();
    EXPECT_EQ(f.mt->rowCount(), 2);

    // "Son Ay": the first of the month to today
    f.rb_ay->click();
    const QDate bugun = TDm::GetSqlDate();
    // The month is padded to two digits with a zero, so March gives 01.03 and matches the field's
    // format.
    EXPECT_EQ(f.Ed_Trh1->text(), QStringLiteral("01.%1.%2").arg(bugun.month(), 2, 10, QLatin1Char('0')).arg(bugun.year()));
    EXPECT_EQ(f.Ed_Trh2->text(), bugun.toString(QStringLiteral("dd.MM.yyyy")));
}

TEST_F(OzelDovizCevirimTest, AReversedPeriodOrABadDateListsNothing)
{
    kaydet(kTlKasa, QStringLiteral("TL"), 1000, kUsdKasa, QStringLiteral("USD"), 30.77, 0);
    TFOzelDovizCevirim f;
    f.show();
    // Confirms that the row is listed at first, so the empty list afterwards is the work of the
    // period.
    ASSERT_EQ(f.mt->rowCount(), 1);
    const QDate bugun = TDm::GetSqlDate();
    // From tomorrow to yesterday: today's row would be found if the form swapped the two ends, and
    // it must not be.
    f.Ed_Trh1->setText(bugun.addDays(1).toString(QStringLiteral("dd.MM.yyyy")));
    f.Ed_Trh2->setText(bugun.addDays(-1).toString(QStringLiteral("dd.MM.yyyy")));
    f.BtnGoster->click();
    EXPECT_EQ(f.mt->rowCount(), 0);
    // With no rows there is no currency to name, so the footer is a bare zero.
    EXPECT_EQ(alt(f, "GidenTutar"), "0,00");
    EXPECT_EQ(alt(f, "GelenTutar"), "0,00");
    DialogScript script;
    // Digits in the right places but no such day in February. The end date is valid, so the
    // message has to name this one.
    f.Ed_Trh1->setText(QStringLiteral("31.02.2026"));
    f.Ed_Trh2->setText(bugun.toString(QStringLiteral("dd.MM.yyyy")));
    f.BtnGoster->click();
    EXPECT_EQ(script.shown(), QStringList{QStringLiteral("Geçerli bir tarih giriniz: 31.02.2026")});
    EXPECT_EQ(f.mt->rowCount(), 0);
}

TEST_F(OzelDovizCevirimTest, ThePrintoutIsTheGridAsItStands)
{
    kaydet(kEurBanka, QStringLiteral("EUR"), 500, kUsdKasa, QStringLiteral("USD"), 542.04, 0);
    kaydet(kTlKasa, QStringLiteral("TL"), 1000, kUsdKasa, QStringLiteral("USD"), 30.77, 0);
    TFOzelDovizCevirim f;
    f.show();
    // Hidden before the report is built, since gridRaporu takes the columns as the grid has them
    // at that moment.
    f.dbgTV->columnByField(QStringLiteral("Kur3"))->setVisible(false);
    report::Report r;
    gridRaporu(*f.dbgTV, f.windowTitle(), r);
    // Pages are laid out here, so the page count and page text are read only afterwards.
    r.prepare();
    ASSERT_EQ(r.pageCount(), 1);
    const QString metin = r.pageText(0);
    for (const char* parca : {"Özel Döviz Çevirim", "GidenHesap", "GelenTutar", "GARANTİ EURO HESABI", "542,04",
                              "1.000,00", "500,00 EUR  1.000,00 TL", "572,81 USD", "Sayfa 1 / 1"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(parca))) << parca << "\n" << metin.toStdString();
    EXPECT_FALSE(metin.contains(QStringLiteral("Kur3"))) << "a hidden column is not printed";
    // A4 with 12.7 mm margins, grey heads
    EXPECT_EQ(r.page(0).size, QSizeF(210, 297));
    // Starts beyond the right edge of an A4 page in millimetres, so the first item already
    // replaces it. The smallest left edge found is the left margin.
    double sol = 1000;
    bool gri = false;
    for (const report::PageItem& it : r.page(0).items) {
        sol = qMin(sol, it.rect.left());
        gri = gri || (it.text == QStringLiteral("GidenHesap") && it.fill == QColor(0xD9, 0xD9, 0xD9));
    }
    EXPECT_NEAR(sol, 12.7, 0.01);
    EXPECT_TRUE(gri);

    // "Yazdır" shows it in the print preview
    QString onizlenen;
    // The preview is modal and blocks the click below, so this runs inside its event loop. It
    // copies the page text before closing the window, and the close lets the click return.
    QTimer::singleShot(0, [&] {
        auto* o = qobject_cast<TFOnizleme*>(QApplication::activeModalWidget());
        // Leaves only the lambda. The copied text then stays empty and the check after the click
        // fails as well.
        ASSERT_NE(o, nullptr);
        onizlenen = o->frxReport1.pageText(0);
        o->close();
    });
    f.BtnYazdir->click();
    EXPECT_TRUE(onizlenen.contains(QStringLiteral("GARANTİ EURO HESABI"))) << onizlenen.toStdString();
}
