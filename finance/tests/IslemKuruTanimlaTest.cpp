/*
 * Drives the exchange-rate dialog without showing it: a test presets the three rates with
 * setKurlar, names a kind in Tip, may hand over a target in Hedef, types into the edits and clicks
 * a button. Rates that pass the check go to the handed target, to a writer registered for the
 * kind, to the open screen of the kind's class, or to the fixed rates of the global Dm for the
 * preferences kind. Dm must therefore point at a live TDm before the dialog is used. The table
 * that maps kinds to screen classes is checked too.
 */
#include "core/Dm.h"
#include "finance/IslemKuruCagiranlar.h"
#include "finance/IslemKuruTanimla.h"
#include "platform/Dialogs.h"
#include "shell/Screens.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <functional>
#include <gtest/gtest.h>

using namespace talvo;

TEST(IslemKuruTanimla, ThePreferencesRowWritesTheFixedRatesWhateverTheLetterCase)
{
    TDm dm;
    // The dialog reaches the fixed rates through this global, which here points at a local; it is
    // set back to null before that local goes away.
    Dm = &dm;
    struct Case {
        const char* tip;
        bool yazar;
    };
    for (const Case& c : {Case{"SistemTercihleri", true}, Case{"sistemtercihleri", true}, Case{"Bilinmeyen", false}}) {
        // Starts from 1, a value no preset or typed rate uses, so a rate that was not written is
        // recognisable.
        dm.SabitKurUsd = dm.SabitKurEur = dm.SabitKurGbp = 1;
        TFIslemKuruTanimla dlg;
        dlg.Tip = QString::fromLatin1(c.tip);
        dlg.setKurlar(33, 36, 42.5);
        EXPECT_EQ(dlg.EdtPound->text(), QStringLiteral("42,5"));
        // Decimal comma with a dot for thousands: this text has to arrive as 1234.5, while the
        // untouched edits hand back their presets 36 and 42.5.
        dlg.EdtDolar->setText(QStringLiteral("1.234,5"));
        dlg.BtnTamam->click();
        // An unknown kind still closes the dialog as accepted; it just has nowhere to write.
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
    // "12.5" belongs here because the dot is not taken as a decimal sign.
    for (const char* bad : {"", "0", "-3", "abc", "12.5"}) {
        dm.SabitKurUsd = 5;
        TFIslemKuruTanimla dlg;
        dlg.Tip = QStringLiteral("SistemTercihleri");
        dlg.setKurlar(5, 6, 7);
        dlg.EdtEuro->setText(QString::fromLatin1(bad));
        // The dollar rate is valid and changed, yet must stay 5 in Dm: one bad rate holds back all
        // three, so checking comes before writing.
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

namespace {

// A stand-in screen: its rates as the dialog sees them.
struct KurHedefi : QWidget, IslemKurHedefi {
    KurHedefi(double usd, double eur, double gbp)
    {
        IslemKurUsd = usd;
        IslemKurEur = eur;
        IslemKurGbp = gbp;
    }
    bool ayni(double usd, double eur, double gbp) const
    {
        return IslemKurUsd == usd && IslemKurEur == eur && IslemKurGbp == gbp;
    }
};

// Presets the dialog as the calling protocol does, lets `adim` work on it and returns the result.
int dialogla(const QString& tip, IslemKurHedefi* hedef, const std::function<void(TFIslemKuruTanimla&)>& adim)
{
    TFIslemKuruTanimla d;
    d.setKurlar(hedef->IslemKurUsd, hedef->IslemKurEur, hedef->IslemKurGbp);
    d.Tip = tip;
    d.Hedef = hedef;
    adim(d);
    // The dialog is never executed, so the result is whatever the clicks inside `adim` set.
    return d.result();
}

} // namespace

TEST(IslemKuruTanimla, TamamWritesOnlyTheScreenThatHandedItselfForAKnownKind)
{
    TDm dm;
    Dm = &dm;
    struct Case {
        const char* tip;
        bool yazar;
    };
    for (const Case& c : {Case{"DovizCevirim", true}, Case{"dovizcevirim", true}, Case{"DOVIZCEVIRIM", true},
                          Case{"DovizCevirimX", false}, Case{"", false}}) {
        // The two screens start from different rates, so a write that lands on the wrong one shows
        // up in either comparison.
        KurHedefi banka(30, 33, 40), doviz(31, 34, 41);
        // both screens are open; only the caller's rates change
        Screens::setInstance(QStringLiteral("TFrmBankaEftTahsil"), &banka);
        Screens::setInstance(QStringLiteral("TFDovizCevirim"), &doviz);
        const int sonuc = dialogla(QString::fromLatin1(c.tip), &doviz, [](TFIslemKuruTanimla& d) {
            d.EdtDolar->setText(QStringLiteral("33"));
            d.BtnTamam->click();
        });
        EXPECT_EQ(sonuc, QDialog::Accepted) << c.tip;
        EXPECT_TRUE(banka.ayni(30, 33, 40)) << c.tip;
        // Only the dollar was edited: 31, 34, 41 becomes 33, 34, 41 for a known kind, the other
        // two returning as preset.
        EXPECT_TRUE(c.yazar ? doviz.ayni(33, 34, 41) : doviz.ayni(31, 34, 41)) << c.tip;
    }
    // the other stand-in, through its own kind
    KurHedefi banka(30, 33, 40);
    dialogla(QStringLiteral("BankaTahsil"), &banka, [](TFIslemKuruTanimla& d) {
        d.EdtPound->setText(QStringLiteral("45,5"));
        d.BtnTamam->click();
    });
    EXPECT_TRUE(banka.ayni(30, 33, 45.5));

    // a caller that hands nothing: the open screen of its kind's class
    KurHedefi acik(31, 34, 41);
    Screens::setInstance(QStringLiteral("TFDovizCevirim"), &acik);
    TFIslemKuruTanimla d;
    // Hedef stays unset and the presets differ from the screen's 31, 34, 41, so finding 1, 2, 3
    // there proves the lookup by kind.
    d.setKurlar(1, 2, 3);
    d.Tip = QStringLiteral("DOVIZcevirim");
    d.BtnTamamClick();
    EXPECT_TRUE(acik.ayni(1, 2, 3));
    // The registered screen is a local; the entry is cleared so that no later lookup reaches it.
    Screens::setInstance(QStringLiteral("TFDovizCevirim"), nullptr);
    Dm = nullptr;
}

TEST(IslemKuruTanimla, CikisWritesNothing)
{
    TDm dm;
    Dm = &dm;
    KurHedefi doviz(31, 34, 41);
    EXPECT_EQ(dialogla(QStringLiteral("DovizCevirim"), &doviz,
                       [](TFIslemKuruTanimla& d) {
                           d.EdtDolar->setText(QStringLiteral("99"));
                           d.BtnCikis->click();
                       }),
              QDialog::Rejected);
    EXPECT_TRUE(doviz.ayni(31, 34, 41));
    Dm = nullptr;
}

TEST(IslemKuruTanimla, ThePreferencesKindWritesTheFixedRatesAndNoScreen)
{
    TDm dm;
    Dm = &dm;
    dm.SabitKurUsd = dm.SabitKurEur = dm.SabitKurGbp = 1;
    KurHedefi ekran(31, 34, 41);
    // A target is handed over on purpose: for this kind the rates must go to Dm and leave the
    // target alone.
    dialogla(QStringLiteral("sistemTercihleri"), &ekran, [](TFIslemKuruTanimla& d) {
        d.EdtDolar->setText(QStringLiteral("35"));
        d.EdtEuro->setText(QStringLiteral("38"));
        d.EdtPound->setText(QStringLiteral("44"));
        d.BtnTamam->click();
    });
    EXPECT_DOUBLE_EQ(dm.SabitKurUsd, 35);
    EXPECT_DOUBLE_EQ(dm.SabitKurEur, 38);
    EXPECT_DOUBLE_EQ(dm.SabitKurGbp, 44);
    EXPECT_TRUE(ekran.ayni(31, 34, 41));
    Dm = nullptr;
}

TEST(IslemKuruTanimla, ARateThatIsNotPositiveKeepsTheDialogOpenForEveryKind)
{
    TDm dm;
    Dm = &dm;
    for (const char* tip : {"DovizCevirim", "KasaTahsil", "SistemTercihleri"})
        for (const char* bad : {"0", "-1", ""}) {
            dm.SabitKurGbp = 7;
            KurHedefi ekran(31, 34, 41);
            DialogScript script;
            dialogla(QString::fromLatin1(tip), &ekran, [&](TFIslemKuruTanimla& d) {
                d.EdtPound->setText(QString::fromLatin1(bad));
                d.BtnTamam->click();
                // Has to be checked before the cancel click below, which sets the result itself.
                EXPECT_NE(d.result(), QDialog::Accepted) << "the dialog stays open: " << tip << " " << bad;
                d.BtnCikis->click();
            });
            EXPECT_EQ(script.shown(), QStringList{QStringLiteral("STERLİN kuru sıfırdan büyük bir sayı olmalıdır.")});
            EXPECT_TRUE(ekran.ayni(31, 34, 41));
            EXPECT_DOUBLE_EQ(dm.SabitKurGbp, 7);
        }
    Dm = nullptr;
}

TEST(IslemKuruTanimla, TheCallerTableHasOneRowPerKindWhateverTheLetterCase)
{
    const auto rows = islemKuruCagiranlar();
    EXPECT_EQ(rows.size(), 39u);
    QSet<QString> kinds;
    for (const IslemKuruCagiran& c : rows)
        kinds.insert(QString::fromLatin1(c.tip).toLower());
    // Kinds are folded to lower case first, so two rows differing only in case would leave 38
    // entries. A new row means raising both counts.
    EXPECT_EQ(kinds.size(), 39) << "two kinds differ only in letter case";
    struct Case {
        const char* tip;
        const char* ekran;
    };
    for (const Case& c : {Case{"KKTahsil", "TFrmKkTahsil"}, Case{"KkCekim", "TFrmKkCekim"},
                          Case{"CekPortFoyNakil", "TFrmPortfoyNakil"}, Case{"senetportfoynakil", "TFrmSenetPortfoyNakil"},
                          Case{"DovizCevirim", "TFDovizCevirim"}, Case{"SistemTercihleri", ""}}) {
        const IslemKuruCagiran* r = islemKuruCagiranBul(QString::fromLatin1(c.tip));
        // Stops the test here, since the next line dereferences the row.
        ASSERT_NE(r, nullptr) << c.tip;
        EXPECT_STREQ(r->ekran, c.ekran) << c.tip;
    }
    EXPECT_EQ(islemKuruCagiranBul(QStringLiteral("DovizCevirimX")), nullptr);
}

TEST(IslemKuruTanimla, AKindsOwnWriterServesACallerThatHandsNothing)
{
    TDm dm;
    Dm = &dm;
    double yazilan = 0;
    // The writer captures a local by reference and stays registered beyond this dialog, hence the
    // removeTip at the end of the test.
    TFIslemKuruTanimla::addTip(QStringLiteral("SerbestFis"), [&](double usd, double, double) { yazilan = usd; });
    TFIslemKuruTanimla d;
    d.setKurlar(33, 36, 41);
    d.Tip = QStringLiteral("serbestfis");
    d.BtnTamamClick();
    EXPECT_DOUBLE_EQ(yazilan, 33);
    // a screen that hands itself is written, not the kind's writer
    KurHedefi ekran(1, 2, 3);
    // Cleared so a wrong call would show: the screen's dollar rate is 1, which the writer would
    // store here.
    yazilan = 0;
    dialogla(QStringLiteral("SerbestFis"), &ekran, [](TFIslemKuruTanimla& t) { t.BtnTamam->click(); });
    EXPECT_DOUBLE_EQ(yazilan, 0);
    EXPECT_TRUE(ekran.ayni(1, 2, 3));
    TFIslemKuruTanimla::removeTip(QStringLiteral("SerbestFis"));
    Dm = nullptr;
}
