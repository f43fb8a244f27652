#include "core/Dm.h"
#include "finance/IslemKuruTanimla.h"
#include "platform/Dialogs.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace talvo;

TEST(IslemKuruTanimla, ThePreferencesRowWritesTheFixedRatesWhateverTheLetterCase)
{
    TDm dm;
    Dm = &dm;
    struct Case {
        const char* tip;
        bool yazar;
    };
    for (const Case& c : {Case{"SistemTercihleri", true}, Case{"sistemtercihleri", true}, Case{"Bilinmeyen", false}}) {
        dm.SabitKurUsd = dm.SabitKurEur = dm.SabitKurGbp = 1;
        TFIslemKuruTanimla dlg;
        dlg.Tip = QString::fromLatin1(c.tip);
        dlg.setKurlar(33, 36, 42.5);
        EXPECT_EQ(dlg.EdtPound->text(), QStringLiteral("42,5"));
        dlg.EdtDolar->setText(QStringLiteral("1.234,5"));
        dlg.BtnTamam->click();
        EXPECT_EQ(dlg.result(), QDialog::Accepted) << c.tip;
        EXPECT_DOUBLE_EQ(dm.SabitKurUsd, c.yazar ? 1234.5 : 1) << c.tip;
        EXPECT_DOUBLE_EQ(dm.SabitKurEur, c.yazar ? 36 : 1) << c.tip;
        EXPECT_DOUBLE_EQ(dm.SabitKurGbp, c.yazar ? 42.5 : 1) << c.tip;
    }
    Dm = nullptr;
}

TEST(IslemKuruTanimla, AnEmptyZeroNegativeOrUnreadableRateIsRefused)
{
    TDm dm;
    Dm = &dm;
    for (const char* bad : {"", "0", "-3", "abc", "12.5"}) {
        dm.SabitKurUsd = 5;
        TFIslemKuruTanimla dlg;
        dlg.Tip = QStringLiteral("SistemTercihleri");
        dlg.setKurlar(5, 6, 7);
        dlg.EdtEuro->setText(QString::fromLatin1(bad));
        dlg.EdtDolar->setText(QStringLiteral("9"));
        DialogScript script;
        dlg.BtnTamam->click();
        EXPECT_EQ(script.shown(), QStringList{QStringLiteral("EURO kuru sıfırdan büyük bir sayı olmalıdır.")}) << bad;
        EXPECT_DOUBLE_EQ(dm.SabitKurUsd, 5) << bad;
        dlg.BtnCikis->click();
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
    }
    Dm = nullptr;
}
