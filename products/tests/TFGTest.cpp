/*
 * Checks how a document's lines are gathered into one price row per model and how the changed
 * prices go back to the lines. A TestBelge is filled, TFGAc opens TFTFG over it, and the
 * modalGoster hook hands the dialog to the callback a test has set, which edits the rows and
 * clicks OK or closes. The assertions after TFGAc read the same line table. Nested dialogs pass
 * their result through dm (AraOk, Iskonto1 to Iskonto4, TFGBF), so a callback must be set before
 * the call that opens its dialog.
 */
#include "core/Dm.h"
#include "platform/GridView.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "products/DocumentLines.h"
#include "products/EskiFiyatMessageBox.h"
#include "products/IskontoYap.h"
#include "products/TFG.h"
#include "products/tests/FiyatListesiFixture.h"

#include <QApplication>
#include <QTimer>
#include <cmath>

using namespace talvo;
using namespace talvo::testing;

namespace {

// A stand-in document: the line table of the document forms and their flags.
class TestBelge : public DocumentLines {
public:
    TestBelge()
    {
        for (const char* f : {"ModelKod"})
            t.addField(QString::fromLatin1(f));
        for (const char* f : {"Miktar", "ListeFiyat", "BCode", "BirimFiyat", "Iskonto", "IskTutar", "Tutar",
                              "KdvOran", "KdvTutar", "TopTutar"})
            t.addField(QString::fromLatin1(f), QMetaType(QMetaType::Double));
        t.addField(QStringLiteral("SiraNo"), QMetaType(QMetaType::Int));
    }
    // SiraNo is the row count before the append plus one, so lines are numbered from 1. Discount
    // and amount fields stay unset and read as 0 through v until the write-back fills them.
    int satir(const QString& model, double miktar, double lf, double bcode, double bf, double kdv = 10)
    {
        return t.appendRow(QVariantMap{{"ModelKod", model}, {"Miktar", miktar}, {"ListeFiyat", lf}, {"BCode", bcode},
                                       {"BirimFiyat", bf}, {"KdvOran", kdv}, {"SiraNo", t.rowCount() + 1}});
    }
    double v(int row, const char* f) const { return t.value(row, QString::fromLatin1(f)).toDouble(); }

    MemTable& lines() override { return t; }
    void postPendingLine() override { ++bekleyenPost; }
    // Counts a posted line only while auto edit is on, which lets a test prove that the write-back
    // switched it on before posting.
    void linePosted(int) override { autoEditIken += autoEdit ? 1 : 0; }
    void setAutoEdit(bool on) override { autoEdit = on; }
    bool tamKdv() const override { return TamKdv; }
    QString cariNo() const override { return QStringLiteral("C1"); }
    QString paraBirimi() const override { return QStringLiteral("TL"); }
    QString glbDurum() const override { return durum; }

    MemTable t;
    bool TamKdv = false, autoEdit = false;
    int bekleyenPost = 0, autoEditIken = 0;
    QString durum = QStringLiteral("1");
};

class TFGTest : public FiyatListesiTest {
protected:
    void SetUp() override
    {
        FiyatListesiTest::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so without this check the
        // hook would be installed over a fixture that is not ready.
        if (HasFatalFailure())
            return;
        // the dialogs opened by the tested one are handled here, never shown
        nitelik::modalGoster = [this](QDialog* d) {
            if (auto* tfg = qobject_cast<TFTFG*>(d)) {
                acilanTfg = tfg;
                if (tfgde)
                    tfgde(*tfg);
            } else if (auto* isk = qobject_cast<TFIskontoYap*>(d)) {
                if (iskontoda)
                    iskontoda(*isk);
            } else if (auto* mb = qobject_cast<TFMessageBox*>(d)) {
                if (kutuda)
                    kutuda(*mb);
            }
            // The hook answers 0, the value of QDialog::Rejected, after OK as well as after
            // closing, so the write-back must learn of OK from something other than this result.
            return 0;
        };
    }
    // The rates typed into the discount dialog, confirmed with TAMAM.
    void oranlar(QStringList r)
    {
        // The rates are captured by value because the callback runs after this call has returned.
        // The list may hold at most four texts, one for each edit; with fewer, the remaining edits
        // keep their starting text.
        iskontoda = [r](TFIskontoYap& d) {
            QLineEdit* e[] = {d.EdtIskonto1, d.EdtIskonto2, d.EdtIskonto3, d.EdtIskonto4};
            for (int i = 0; i < r.size(); ++i)
                e[i]->setText(r.at(i));
            d.BtnTamamClick();
        };
    }
    // A row of the dialog by model code.
    static int row(TFTFG& d, const QString& m) { return d.mt->locate(QStringLiteral("ModelKod"), m); }
    static double rv(TFTFG& d, int r, const char* f) { return d.mt->value(r, QString::fromLatin1(f)).toDouble(); }

    TFTFG* acilanTfg = nullptr;
    std::function<void(TFTFG&)> tfgde;
    std::function<void(TFIskontoYap&)> iskontoda;
    std::function<void(TFMessageBox&)> kutuda;
};

// M10 comes first in the document but M1 must be row 0, so the rows do not follow the order of
// entry. Quantities add up, 2 + 3 = 5 for M10, while the net price is a maximum, 12 out of 10 and
// 12 for M1.
TEST_F(TFGTest, RowsPerModelAndOkWritesListPriceFromNetPrice)
{
    TestBelge b;
    b.satir(QStringLiteral("M10"), 2, 0, 12.5, 12.5);
    b.satir(QStringLiteral("M1"), 1, 0, 10, 10);
    b.satir(QStringLiteral("M10"), 3, 0, 12.5, 12.5);
    b.satir(QStringLiteral("M1"), 4, 0, 12, 12);
    tfgde = [&](TFTFG& d) {
        ASSERT_EQ(d.mt->rowCount(), 2);
        EXPECT_EQ(d.mt->value(0, QStringLiteral("ModelKod")).toString(), QStringLiteral("M1"));
        EXPECT_EQ(d.mt->value(0, QStringLiteral("Unvan")).toString(), QStringLiteral("M1 Gömlek"));
        const int m10 = row(d, QStringLiteral("M10")), m1 = row(d, QStringLiteral("M1"));
        EXPECT_EQ(rv(d, m10, "Miktar"), 5.0);
        EXPECT_EQ(rv(d, m10, "ListeFiyat"), 0.0);
        EXPECT_EQ(rv(d, m10, "BCode"), 12.5);
        EXPECT_EQ(rv(d, m1, "BCode"), 12.0);   // the largest net price of the model's lines
        EXPECT_EQ(d.CariNo, QStringLiteral("C1"));
        d.BtnOkClick();
    };
    TFGAc(b, QStringLiteral("satis"));   // the kind word in any letter case
    ASSERT_NE(acilanTfg, nullptr);
    EXPECT_EQ(b.bekleyenPost, 1);
    // back in SiraNo order
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(b.t.value(i, QStringLiteral("SiraNo")).toInt(), i + 1);
    for (int i : {0, 2}) {
        EXPECT_EQ(b.v(i, "ListeFiyat"), 12.5);
        EXPECT_EQ(b.v(i, "IskTutar"), 0.0);
        EXPECT_EQ(b.v(i, "Iskonto"), 0.0);
        EXPECT_EQ(b.v(i, "Tutar"), 12.5 * b.v(i, "Miktar"));
    }
    EXPECT_EQ(b.v(1, "BCode"), 12.0);
    EXPECT_EQ(b.v(3, "BCode"), 12.0);
    EXPECT_EQ(b.v(3, "Tutar"), 48.0);
    EXPECT_EQ(b.autoEditIken, 4);
    EXPECT_FALSE(b.autoEdit);
}

TEST_F(TFGTest, ClosingWithoutOkOrOutsideEntryModesChangesNothing)
{
    TestBelge b;
    b.satir(QStringLiteral("M1"), 2, 100, 90, 90);
    const QVariantList once = b.t.rowValues(0);
    tfgde = [&](TFTFG& d) {
        d.mt->setValue(0, QStringLiteral("BCode"), 50.0);
        d.reject();
    };
    TFGAc(b, QStringLiteral("Satis"));
    EXPECT_NE(acilanTfg, nullptr);
    EXPECT_EQ(b.t.rowValues(0), once);

    for (const char* durum : {"0", "2", ""}) {
        acilanTfg = nullptr;
        b.durum = QString::fromLatin1(durum);
        TFGAc(b, QStringLiteral("Satis"));
        EXPECT_EQ(acilanTfg, nullptr) << durum;
    }
    // The one post comes from the first call; the three refused calls do not ask the document to
    // post a pending line.
    EXPECT_EQ(b.bekleyenPost, 1);
}

// One table for the write-back rules of the six kinds. Line: quantity 2, VAT 10 %,
// list 100, net 90, unit 95. Row: LF 80, BF 60, BirimFiyat 70 (after filling, changed by hand).
TEST_F(TFGTest, WriteBackRuleOfEachKind)
{
    struct Case {
        const char* tip;
        bool tamKdv;
        double lf, bcode, bf, isk, iskTutar, tutar, kdv, top;
    };
    const double yok = -1;   // a field the kind leaves as it was (0 in the stand-in)
    // The discount amount is 80 - 60 = 20, the rate 20 / 80 = 25 % and the amount 60 * 2 = 120.
    // VAT is taken on the unit price: 70 * 2 * 10 % = 14, total 134. With tamKdv the unit price
    // becomes the net 60, giving 12 and 132. PD keeps the line's unit price 95 and writes no VAT
    // even with the flag on. NakilFiyatli keeps list 100 and net 90 and puts the 60 into the unit
    // price.
    const Case cases[] = {
        {"Satis", false, 80, 60, 70, 25, 20, 120, 14, 134},
        {"Satis", true, 80, 60, 60, 25, 20, 120, 12, 132},
        {"SatisIade", false, 80, 60, 70, 25, 20, 120, 14, 134},
        {"SatinAlma", true, 80, 60, 60, 25, 20, 120, 12, 132},
        {"SATINALMAIADE", false, 80, 60, 70, 25, 20, 120, 14, 134},
        {"PD", true, 80, 60, 95, 25, 20, 120, yok, yok},
        {"NakilFiyatli", true, 100, 90, 60, yok, yok, 120, yok, yok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        TestBelge b;
        b.TamKdv = c.tamKdv;
        b.satir(QStringLiteral("M1"), 2, 100, 90, 95);
        tfgde = [&](TFTFG& d) {
            d.mt->setValue(0, QStringLiteral("ListeFiyat"), 80.0);
            d.mt->setValue(0, QStringLiteral("BCode"), 60.0);
            d.mt->setValue(0, QStringLiteral("BirimFiyat"), 70.0);
            d.BtnOkClick();
        };
        TFGAc(b, QString::fromLatin1(c.tip));
        EXPECT_DOUBLE_EQ(b.v(0, "ListeFiyat"), c.lf);
        EXPECT_DOUBLE_EQ(b.v(0, "BCode"), c.bcode);
        EXPECT_DOUBLE_EQ(b.v(0, "BirimFiyat"), c.bf);
        EXPECT_DOUBLE_EQ(b.v(0, "Iskonto"), c.isk == yok ? 0 : c.isk);
        EXPECT_DOUBLE_EQ(b.v(0, "IskTutar"), c.iskTutar == yok ? 0 : c.iskTutar);
        EXPECT_DOUBLE_EQ(b.v(0, "Tutar"), c.tutar);
        EXPECT_DOUBLE_EQ(b.v(0, "KdvTutar"), c.kdv == yok ? 0 : c.kdv);
        EXPECT_DOUBLE_EQ(b.v(0, "TopTutar"), c.top == yok ? 0 : c.top);
    }
}

// The lines have neither a list nor a net price, so the row is filled from their unit prices: the
// list price is that of the last line, 20, and the net price the largest, 30.
TEST_F(TFGTest, NakilFiyatliRowTakesLastLinePriceAndPdHasNoAccount)
{
    TestBelge b;
    b.satir(QStringLiteral("M1"), 1, 0, 0, 30);
    b.satir(QStringLiteral("M1"), 1, 0, 0, 20);
    tfgde = [&](TFTFG& d) {
        EXPECT_EQ(rv(d, 0, "ListeFiyat"), 20.0);
        EXPECT_EQ(rv(d, 0, "BCode"), 30.0);
        EXPECT_EQ(rv(d, 0, "BirimFiyat"), 0.0);
        EXPECT_EQ(d.CariNo, QStringLiteral("C1"));
    };
    TFGAc(b, QStringLiteral("NakilFiyatli"));
    EXPECT_EQ(b.bekleyenPost, 1);
    tfgde = [&](TFTFG& d) {
        EXPECT_EQ(rv(d, 0, "BirimFiyat"), 0.0);
        EXPECT_EQ(d.CariNo, QString());
        EXPECT_EQ(d.ParaBirimi, QString());
    };
    TFGAc(b, QStringLiteral("PD"));
    // Still 1 from the first call, so a PD call does not ask the document to post a pending line.
    EXPECT_EQ(b.bekleyenPost, 1);
}

TEST_F(TFGTest, SatisDiscountIsCappedByTheModelsPriceListRate)
{
    liste(1);
    liste(2);
    insert(QStringLiteral("sss_pr_detfiyatliste"), {{"listeno", 1}, {"kod", "M1-S"}, {"iskontooran", 5.0}});
    insert(QStringLiteral("sss_pr_detfiyatliste"), {{"listeno", 2}, {"kod", "M1-M"}, {"iskontooran", 15.0}});
    struct Case {
        const char* model;
        double kullaniciLimit, yazilan, beklenen;
        bool mesaj;
    };
    // A rate found in the price lists decides alone: the largest for M1 is 15, so 20 becomes 15
    // without a message, and the user limit of 8 does not stop 10. M10 has no such rate, so the
    // user limit applies: 20 becomes 10 with a message. A user limit of 0 means no limit, so 20
    // stays. M10 must also not pick up the rates of M1, whose code is its beginning.
    const Case cases[] = {
        {"M1", 0, 20, 15, false},  {"M1", 0, 10, 10, false},  {"M1", 8, 10, 10, false},
        {"M10", 10, 20, 10, true}, {"M10", 0, 20, 20, false}, {"M10", 10, 5, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(QLatin1String(c.model)).arg(c.kullaniciLimit).arg(c.yazilan).toStdString());
        dm.KullaniciIskonto = c.kullaniciLimit;
        for (bool tam : {false, true}) {
            DialogScript ds;
            TestBelge b;
            b.TamKdv = tam;
            b.satir(QString::fromLatin1(c.model), 3, 200, 200, 190, 20);
            tfgde = [&](TFTFG& d) {
                d.mt->setValue(0, QStringLiteral("BCode"), 200 - 2 * c.yazilan);
                d.BtnOkClick();
            };
            TFGAc(b, QStringLiteral("Satis"));
            EXPECT_DOUBLE_EQ(b.v(0, "Iskonto"), c.beklenen);
            const double bcode = 200 * (100 - c.beklenen) / 100;
            EXPECT_DOUBLE_EQ(b.v(0, "BCode"), bcode);
            EXPECT_DOUBLE_EQ(b.v(0, "Tutar"), bcode * 3);
            // With TamKdv the unit price follows the net price and the VAT with it, at 15 %
            // discount 170 * 3 * 20 % = 102; without it the unit price stays 190 and the VAT is
            // 114 whatever the discount.
            EXPECT_DOUBLE_EQ(b.v(0, "BirimFiyat"), tam ? bcode : 190);
            EXPECT_DOUBLE_EQ(b.v(0, "KdvTutar"), (tam ? bcode : 190) * 3 * 20 / 100);
            EXPECT_EQ(ds.shown(), c.mesaj ? QStringList{QStringLiteral("Yetkinizden Fazla İskonto Yaptınız!")}
                                          : QStringList{});
        }
    }
}

TEST_F(TFGTest, CascadingDiscountForOneOrAllRows)
{
    TestBelge b;
    b.satir(QStringLiteral("M1"), 1, 50, 50, 50);
    b.satir(QStringLiteral("M10"), 1, 100, 100, 50);
    b.satir(QStringLiteral("K1"), 1, 0, 40, 0);
    tfgde = [&](TFTFG& d) {
        const int m1 = row(d, QStringLiteral("M1")), m10 = row(d, QStringLiteral("M10")), k1 = row(d, QStringLiteral("K1"));
        // 50 less 10 %: 45 is below the unit price, both follow
        d.dbgTV->setCurrentRow(m1);
        oranlar({QStringLiteral("10")});
        d.Seilirn1->trigger();
        EXPECT_DOUBLE_EQ(rv(d, m1, "BCode"), 45);
        EXPECT_DOUBLE_EQ(rv(d, m1, "BirimFiyat"), 45);
        EXPECT_DOUBLE_EQ(rv(d, m10, "BCode"), 100);
        // 100 less 45 %: 55 is above the unit price 50, which stays
        d.dbgTV->setCurrentRow(m10);
        oranlar({QStringLiteral("45")});
        d.Seilirn1->trigger();
        EXPECT_DOUBLE_EQ(rv(d, m10, "BCode"), 55);
        EXPECT_DOUBLE_EQ(rv(d, m10, "BirimFiyat"), 50);
        // all rows: 10, 5, 0, 3 applies 10 and 5 only; a row without list price starts from its net
        d.mt->setValue(m1, QStringLiteral("ListeFiyat"), -5.0);
        oranlar({QStringLiteral("10"), QStringLiteral("5"), QStringLiteral("0,00"), QStringLiteral("3")});
        d.mrnler1->trigger();
        // Each run starts again from the list price, not from the 55 reached above: 100 * 0.90 *
        // 0.95 = 85.5. The 3 after the zero is not applied.
        EXPECT_DOUBLE_EQ(rv(d, m10, "BCode"), 85.5);
        // K1 had no list price, so its net price 40 is stored as the list price and the discount
        // is taken from it: 40 * 0.90 * 0.95 = 34.2.
        EXPECT_DOUBLE_EQ(rv(d, k1, "ListeFiyat"), 40);
        EXPECT_DOUBLE_EQ(rv(d, k1, "BCode"), 34.2);
        EXPECT_DOUBLE_EQ(rv(d, m1, "BCode"), 45);   // negative list price: unchanged
        // a first rate of 0 or ÇIKIŞ applies nothing
        oranlar({QStringLiteral("0,00"), QStringLiteral("7")});
        d.mrnler1->trigger();
        iskontoda = [](TFIskontoYap& i) {
            i.EdtIskonto1->setText(QStringLiteral("20"));
            i.BtnCikisClick();
        };
        d.mrnler1->trigger();
        EXPECT_DOUBLE_EQ(rv(d, m10, "BCode"), 85.5);
        EXPECT_FALSE(dm.AraOk);
        // a current row without a positive net price opens nothing
        d.mt->setValue(k1, QStringLiteral("BCode"), 0.0);
        // The action works on all rows, yet it depends on the current one: K1 with a net price of
        // 0 stops it although the other rows have prices.
        d.dbgTV->setCurrentRow(k1);
        iskontoda = [](TFIskontoYap&) { ADD_FAILURE() << "opened"; };
        d.mrnler1->trigger();
    };
    TFGAc(b, QStringLiteral("SatisIade"));
    EXPECT_EQ(b.v(1, "BCode"), 100.0);   // nothing written without OK
}

TEST_F(TFGTest, DiscountDialogStoresTheChainAndKeepsTheOrderOfEntry)
{
    DialogScript ds;
    struct Case {
        QStringList texts;
        bool araOk;
        double r[4];
    };
    // The chain ends at the first 0 and later rates are stored as 0, even when something was typed
    // there. A first rate of 0 makes the whole answer false. The dot groups thousands and the
    // comma marks decimals, so 1.000,5 is 1000.5.
    const Case cases[] = {
        {{"12", "4", "0,00", "7"}, true, {12, 4, 0, 0}},
        {{"10", "5", "0", "3"}, true, {10, 5, 0, 0}},
        {{"1.000,5", "2,25", "3", "4"}, true, {1000.5, 2.25, 3, 4}},
        {{"0,00", "5", "5", "5"}, false, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts.join(' ').toStdString());
        oranlar(c.texts);
        EXPECT_EQ(iskontoSor(), c.araOk);
        EXPECT_EQ(dm.AraOk, c.araOk);
        EXPECT_EQ((std::vector<double>{dm.Iskonto1, dm.Iskonto2, dm.Iskonto3, dm.Iskonto4}),
                  (std::vector<double>(c.r, c.r + 4)));
    }
    // a typed "12.5" is no number in the house format: nothing stored, the dialog stays
    {
        dm.AraOk = false;
        dm.Iskonto1 = 0;
        TFIskontoYap d;
        d.EdtIskonto1->setText(QStringLiteral("12.5"));
        ds.clearShown();
        d.show();
        d.BtnTamam->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_FALSE(dm.AraOk);
        EXPECT_EQ(dm.Iskonto1, 0.0);
        ASSERT_EQ(ds.shown().size(), 1);
        EXPECT_TRUE(ds.lastShown().contains(QStringLiteral("EConvertError"))) << ds.lastShown().toStdString();
    }
    // order of entry: the message names the field before and puts the focus there
    for (int alan : {2, 3, 4}) {
        TFIskontoYap d;
        QLineEdit* e[] = {d.EdtIskonto1, d.EdtIskonto2, d.EdtIskonto3, d.EdtIskonto4};
        // Leaves a gap directly before the tested field: for alan 3, field 1 holds 5, field 2 is
        // still 0,00, and typing in field 3 must bring the message that names field 2.
        for (int i = 0; i < alan - 2; ++i)
            e[i]->setText(QStringLiteral("5"));
        ds.clearShown();
        // Queued before exec, so it runs inside the dialog's own event loop; BtnCikisClick at its
        // end lets exec return.
        QTimer::singleShot(0, &d, [&] {
            QApplication::setActiveWindow(&d);
            // The focus starts on the last field, so finding it on the field before the tested one
            // shows that the dialog moved it.
            e[3]->setFocus();
            e[alan - 1]->setText(QStringLiteral("3"));
            EXPECT_EQ(QApplication::focusWidget(), e[alan - 2]);
            d.BtnCikisClick();
        });
        d.exec();
        EXPECT_EQ(ds.shown(), QStringList{QStringLiteral("Ilk Once Iskonto%1 Değerini Giriniz!").arg(alan - 1)});
        EXPECT_EQ(d.EdtIskonto1->text(), alan > 2 ? QStringLiteral("5") : QStringLiteral("0,00"));
    }
}

TEST_F(TFGTest, OldPricesOfferTheTenMostRecentOfTheAccountAndCurrency)
{
    const auto belge = [&](qint64 no, QDate tarih, double bf, double bcode, const char* cari = "C1",
                           const char* pb = "TL", int silindi = 0, const char* model = "M1") {
        insert(QStringLiteral("sss_hr_bassevk"), {{"hareketno", no}, {"carino", cari}, {"parabirimi", pb},
                                                 {"tarih", tarih}, {"silindi", silindi}});
        insert(QStringLiteral("sss_hr_detsevk"), {{"hareketno", no}, {"sirano", 1}, {"modelkod", model},
                                                 {"miktar", 2.0}, {"birimfiyat", bf}, {"bcode", bcode}});
    };
    for (int i = 0; i < 14; ++i)
        belge(i + 1, QDate(2026, 1, 1).addDays(i), 10 + i, 1);
    // These four are newer than the fourteen above and would take places among the ten if the
    // account, currency, deleted mark or model were not checked.
    belge(20, QDate(2026, 1, 20), 99, 0, "C2");
    belge(21, QDate(2026, 1, 21), 98, 0, "C1", "USD");
    belge(22, QDate(2026, 1, 22), 97, 0, "C1", "TL", 1);
    belge(23, QDate(2026, 1, 23), 96, 0, "C1", "TL", 0, "M10");
    // A second line with the same price in the newest document. It must not use up a place of its
    // own, or the list would start on 6 January instead of 5 January.
    insert(QStringLiteral("sss_hr_detsevk"), {{"hareketno", 14}, {"sirano", 2}, {"modelkod", "M1"},
                                             {"miktar", 2.0}, {"birimfiyat", 23.0}, {"bcode", 1.0}});

    const auto liste = TFGService::eskiFiyatlar(dm.DbBaglanti, TFGService::Tur::Satis, QStringLiteral("M1"),
                                                QStringLiteral("C1"), QStringLiteral("TL"));
    ASSERT_EQ(liste.size(), 10);
    // The newest ten are days 5 to 14, returned oldest first. The expected price is birimfiyat
    // plus bcode: day 5 holds 14 and 1, which gives 15.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(liste.at(i).tarih.toDate(), QDate(2026, 1, 5).addDays(i));
        EXPECT_EQ(liste.at(i).birimFiyat, 15.0 + i);
    }
    for (auto t : {TFGService::Tur::PD, TFGService::Tur::NakilFiyatli})
        EXPECT_TRUE(TFGService::eskiFiyatlar(dm.DbBaglanti, t, "M1", "C1", "TL").isEmpty());
    // every kind reads its own tables
    for (auto t : {TFGService::Tur::SatisIade, TFGService::Tur::SatinAlma, TFGService::Tur::SatinAlmaIade})
        EXPECT_TRUE(TFGService::eskiFiyatlar(dm.DbBaglanti, t, "M1", "C1", "TL").isEmpty());

    TestBelge b;
    b.satir(QStringLiteral("M1"), 1, 30, 30, 30);
    tfgde = [&](TFTFG& d) {
        kutuda = [](TFMessageBox& k) {
            ASSERT_EQ(k.mt->rowCount(), 10);
            k.dbgTV->setCurrentRow(1);
            k.dbgTVCellDblClick(1);
        };
        d.dbgTV->setCurrentRow(0);
        d.EskiFiyatlar1->trigger();
        EXPECT_EQ(rv(d, 0, "BCode"), 16.0);
        // closed without a double click: the row keeps its price
        kutuda = [](TFMessageBox& k) { k.reject(); };
        // Differs from the 16 picked before, so a result left over in dm from the first popup
        // would show here.
        d.mt->setValue(0, QStringLiteral("BCode"), 30.0);
        d.EskiFiyatlar1->trigger();
        EXPECT_EQ(rv(d, 0, "BCode"), 30.0);
    };
    TFGAc(b, QStringLiteral("Satis"));
}

TEST_F(TFGTest, PopupDoubleClickReturnsTheClickedRowOnly)
{
    TFMessageBox k;
    k.ekle(QDate(2026, 1, 1), 10, QStringLiteral("TL"), 1);
    k.ekle(QDate(2026, 1, 2), 20, QStringLiteral("TL"), 1);
    dm.TFGBF = 0;
    // Preset to the opposite of what is expected, so the check inside the dialog proves that
    // opening it clears the flag.
    dm.AraOk = true;
    QTimer::singleShot(0, &k, [&] {
        EXPECT_FALSE(dm.AraOk);
        k.dbgTV->setCurrentRow(0);
        k.close();
    });
    k.exec();
    EXPECT_FALSE(dm.AraOk);
    QTimer::singleShot(0, &k, [&] { emit k.dbgTV->rowDoubleClicked(1); });
    k.exec();
    EXPECT_TRUE(dm.AraOk);
    EXPECT_EQ(dm.TFGBF, 20.0);
}

TEST_F(TFGTest, SizeFromGridIniAndListPriceLockedBySalesPreference)
{
    dm.SatisListeFiyat = 1;
    TestBelge b;
    b.satir(QStringLiteral("M1"), 1, 30, 30, 30);
    TFTFG d(b);
    QTimer::singleShot(0, &d, [&] {
        // The size used when the ini holds none; 400 by 350 is stored on closing, even through
        // reject, and the next dialog starts with it.
        EXPECT_EQ(d.size(), QSize(320, 296));
        EXPECT_TRUE(d.dbgTV->columnByName(QStringLiteral("dbgTVListeFiyat"))->isReadOnly());
        d.resize(400, 350);
        d.reject();
    });
    d.exec();
    const IniFile ini(dm.GridIniYolu());
    EXPECT_EQ(ini.readString(QStringLiteral("SatisSiparis"), QStringLiteral("Width")), QStringLiteral("400"));
    dm.SatisListeFiyat = 0;
    TFTFG d2(b);
    QTimer::singleShot(0, &d2, [&] {
        EXPECT_EQ(d2.size(), QSize(400, 350));
        EXPECT_FALSE(d2.dbgTV->columnByName(QStringLiteral("dbgTVListeFiyat"))->isReadOnly());
        d2.reject();
    });
    d2.exec();
}

} // namespace

namespace {

TEST_F(TFGTest, SatisWithOnlyNegativeRatesClearsTheDiscountWithTheModelsMessage)
{
    liste(1);
    // The only rate for the model is below zero, which is neither a cap nor the same as having no
    // rate: the 20 % discount is removed and the net price returns to the list price 100.
    insert(QStringLiteral("sss_pr_detfiyatliste"), {{"listeno", 1}, {"kod", "M10-S"}, {"iskontooran", -5.0}});
    DialogScript ds;
    TestBelge b;
    b.satir(QStringLiteral("M10"), 1, 100, 80, 80);
    b.satir(QStringLiteral("M10"), 2, 100, 80, 80);
    tfgde = [](TFTFG& d) { d.BtnOkClick(); };
    TFGAc(b, QStringLiteral("Satis"));
    // the check runs per line
    EXPECT_EQ(ds.shown(), QStringList(2, QStringLiteral("Model İskontosu Tanımlı Değil!M10")));
    for (int i : {0, 1}) {
        EXPECT_EQ(b.v(i, "Iskonto"), 0.0);
        EXPECT_EQ(b.v(i, "BCode"), 100.0);
        EXPECT_EQ(b.v(i, "Tutar"), 100.0 * b.v(i, "Miktar"));
    }
}

} // namespace
