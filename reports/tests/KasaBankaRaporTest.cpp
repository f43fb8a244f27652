// The cash and bank document reports: amounts in the print currency by the documents' own
// rates, rows without a rate left out of the sums and counted, rights and deleted documents,
// the filters kept between openings, and the bank member's own tables.
#include "platform/CheckCombo.h"
#include "platform/IniFile.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "reports/KasaBankaRapor.h"
#include "reports/OzelHesapEkrani.h"
#include "reports/tests/RaporFixture.h"
#include "shell/ArabulDev.h"
#include "shell/ArabulDevIzgara.h"
#include "shell/BaseForm.h"
#include "shell/ProgramStart.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace talvo;
using namespace talvo::testing;

namespace {

// The tests share one set of documents through belgeler() and compare the rows the service or a
// screen builds from them. Preview count and printed page text (onizleme, sayfa) come from the
// base fixture.
class KasaBankaRaporTest : public RaporFixture {
protected:
    // Returns the QVariant itself, so a test can tell an empty cell from a zero amount.
    QVariant hucre(const MemTable& mt, int r, const char* alan) const { return mt.value(r, QString::fromLatin1(alan)); }
    // The rows of the three documents the ruling's cases name, plus a deleted one and one of
    // the second desk.
    void belgeler()
    {
        // The three numbers after the currency are the document's USD, EUR and GBP rates. 200 USD
        // is thus 200 * 32 = 6400 TL, and 6400 / 35 = 182,86 EUR.
        belge({kasaTahsil(), 1, kKasa1, QDate(2025, 5, 2), "USD", 32, 35, 41, {{QStringLiteral("120.01.00001"), 200}}});
        belge({kasaTediye(), 2, kKasa1, QDate(2025, 5, 3), "TL", 32, 35, 41, {{QStringLiteral("320.01.00005"), 50}}});
        // A EUR rate of 0 means the document has no rate. Its 70 EUR can be printed in EUR but not
        // converted to USD or GBP, which makes it the one row that gets counted.
        belge({kasaTahsil(), 3, kKasa1, QDate(2025, 5, 4), "EUR", 32, 0, 41, {{QStringLiteral("600.01.001"), 70}}});
        // The last two values are the state code and the deleted mark. The amount of 999 would
        // stand out in any sum it leaked into.
        belge({kasaTahsil(), 4, kKasa1, QDate(2025, 5, 5), "TL", 32, 35, 41, {{QStringLiteral("600.01.001"), 999}}, "1", 1});
        belge({kasaTahsil(), 5, kKasa2, QDate(2025, 5, 5), "TL", 32, 35, 41, {{QStringLiteral("600.01.001"), 10}}});
    }
    int satir(const MemTable& mt, const char* hareketNo) const
    {
        // Callers must check for a negative row before reading cells with the result.
        return mt.locate(QStringLiteral("HareketNo"), QString::fromLatin1(hareketNo));
    }
};

TEST_F(KasaBankaRaporTest, AmountsInThePrintCurrencyByTheDocumentsOwnRatesAndRowsWithoutARateAreCounted)
{
    belgeler();
    const struct {
        const char* dokum;
        const char* hareketNo;
        double tutar;
        std::optional<double> dtutar;   // nothing: an empty cell
        int eksik;                      // rows of the run without a rate
    } durumlar[] = {
        {"EUR", "1", 200, 200.0 * 32 / 35, 0},   // 182,86; the EUR document stays in EUR
        {"GBP", "2", -50, -50.0 / 41, 1},        // −1,22; the EUR document has no EUR rate
        {"USD", "3", 70, std::nullopt, 1},
        {"Hepsi", "3", 70, 70, 0},               // its own currency needs no rate
        {"USD", "1", 200, 200, 1},
    };
    // Each case runs the whole report again with a new table and a new counter, so counts cannot
    // add up between currencies.
    for (const auto& d : durumlar) {
        KasaRaporFiltre f;
        f.dokumPB = QString::fromLatin1(d.dokum);
        MemTable mt;
        KurEksigi eksik;
        ASSERT_TRUE(KasaRaporService(*dm, kasaRaporu()).topla(f, mt, eksik));
        // Five documents are seeded and one is deleted, so four rows remain across both desks. A
        // missing rate does not remove a row, it only empties the converted cell.
        ASSERT_EQ(mt.rowCount(), 4) << "the deleted document never shows";
        const int r = satir(mt, d.hareketNo);
        ASSERT_GE(r, 0) << d.dokum << " " << d.hareketNo;
        EXPECT_DOUBLE_EQ(hucre(mt, r, "Tutar").toDouble(), d.tutar);
        if (d.dtutar)
            EXPECT_NEAR(hucre(mt, r, "DTutar").toDouble(), *d.dtutar, 1e-9) << d.dokum << " " << d.hareketNo;
        else
            EXPECT_TRUE(hucre(mt, r, "DTutar").isNull()) << d.dokum << " " << d.hareketNo;
        // The count belongs to the run, not to the row looked up: the USD case expects 1 although
        // its own document 1 converts without trouble, because document 3 is in the same run.
        EXPECT_EQ(eksik.sayi(), d.eksik) << d.dokum;
    }

    // the screen: the group sums leave the empty cell out, the count line is shown and printed
    TFKasaRapor r;
    // The screen is run with USD as print currency and the first desk as filter, which leaves
    // documents 1, 2 and 3 and drops the second desk's document 5.
    r.show();
    r.cb_DokumPB->setCurrentText(QStringLiteral("USD"));
    r.cb_KasaNo->setChecked(true);
    r.EdtKasaNo->setText(kKasa1);
    r.BtnYazdir->click();
    // Stops here if no preview came up, since the checks below read the page text it leaves
    // behind.
    ASSERT_EQ(onizleme, 1);
    EXPECT_EQ(r.mt.rowCount(), 3);
    EXPECT_EQ(r.lbKurEksik->text(), QStringLiteral("Kuru olmayan 1 satır toplama katılmadı."));
    EXPECT_TRUE(sayfa.contains(QStringLiteral("Kuru olmayan 1 satır toplama katılmadı."))) << sayfa.toStdString();
    EXPECT_TRUE(sayfa.contains(QStringLiteral("MERKEZ KASA (EUR)"))) << sayfa.toStdString();
    // The first desk has one document each in EUR, TL and USD, so one desk gives three groups.
    EXPECT_EQ(sayfa.count(QStringLiteral("HESAP TOPLAM")), 3) << "one group per desk and currency";
    EXPECT_FALSE(sayfa.contains(QStringLiteral("GENEL TOPLAM"))) << "the grand total is hidden";
    // the EUR group: Tutar 70, nothing converted, so its DTutar sum is 0,00
    const QStringList satirlar = sayfa.split(u'\n');
    // The page text holds one cell per line. EUR sorts before TL and USD, so the first total label
    // found is that of the EUR group.
    const qsizetype toplam = satirlar.indexOf(QStringLiteral("HESAP TOPLAM"));
    ASSERT_GE(toplam, 0);
    // The two lines after the label are the sums of Tutar and DTutar. The empty cell adds nothing,
    // so the second sum prints as 0,00 rather than as 70.
    EXPECT_EQ(satirlar.mid(toplam + 1, 2), (QStringList{QStringLiteral("70,00"), QStringLiteral("0,00")}))
        << satirlar.mid(toplam - 3, 6).join(u'|').toStdString();
}

TEST_F(KasaBankaRaporTest, FiltersRightsAndKindsDecideTheRows)
{
    belgeler();
    // Document 6 is a second payment on the first desk and the one carrying state "3", which gives
    // the kind and state filters below a row to single out.
    belge({kasaTediye(), 6, kKasa1, QDate(2025, 5, 6), "TL", 32, 35, 41, {{QStringLiteral("120.01.00001"), 5}}, "3"});
    // Runs the report with one filter changed and joins the document numbers in row order, so each
    // expectation checks the selection and the sorting together. In "3,6,2,1,5" the first desk
    // goes EUR, TL, USD, and within TL account 120 (document 6) precedes 320 (document 2); the
    // second desk comes last.
    const auto satirlar = [&](const std::function<void(KasaRaporFiltre&)>& ayar) {
        KasaRaporFiltre f;
        f.dokumPB = QStringLiteral("Hepsi");
        ayar(f);
        MemTable mt;
        KurEksigi eksik;
        KasaRaporService(*dm, kasaRaporu()).topla(f, mt, eksik);
        QStringList l;
        for (int i = 0; i < mt.rowCount(); ++i)
            l << mt.value(i, QStringLiteral("HareketNo")).toString();
        return l.join(u',');
    };
    // account, currency, counter account, date, number
    EXPECT_EQ(satirlar([](KasaRaporFiltre&) {}), QStringLiteral("3,6,2,1,5"));
    // With the kind filter on, tediye picks the payments; left at its default, as in the next
    // case, the same filter gives the receipts.
    EXPECT_EQ(satirlar([](KasaRaporFiltre& f) {
                  f.tipVar = true;
                  f.tediye = true;
              }),
              QStringLiteral("6,2"));
    EXPECT_EQ(satirlar([](KasaRaporFiltre& f) { f.tipVar = true; }), QStringLiteral("3,1,5"));
    // "arasında" between two accounts means a range. This one starts above the first desk's
    // account, so just the second desk's document is left.
    EXPECT_EQ(satirlar([](KasaRaporFiltre& f) {
                  f.kasaVar = true;
                  f.kasa = QStringLiteral("100.01.00002 arasında 100.01.00009");
              }),
              QStringLiteral("5"));
    // A comma separates single accounts. 320.01.00005 brings document 2 and 600.01.001 brings 3
    // and 5; document 4 has that account too but is deleted.
    EXPECT_EQ(satirlar([](KasaRaporFiltre& f) {
                  f.hesapVar = true;
                  f.hesap = QStringLiteral("320.01.00005,600.01.001");
              }),
              QStringLiteral("3,2,5"));
    // Both ends of the date range belong to it: document 2 is dated on the first day and document
    // 3 on the last.
    EXPECT_EQ(satirlar([](KasaRaporFiltre& f) {
                  f.tarihli = true;
                  f.ilk = QDate(2025, 5, 3);
                  f.son = QDate(2025, 5, 4);
              }),
              QStringLiteral("3,2"));
    // The state filter holds every item with its tick, and the unticked ones must not select
    // anything. Just "3" is ticked here, so document 6 remains.
    EXPECT_EQ(satirlar([](KasaRaporFiltre& f) {
                  f.drmVar = true;
                  f.drm = {{QStringLiteral("Hepsi"), false}, {QStringLiteral("1"), false}, {QStringLiteral("2"), false},
                           {QStringLiteral("3"), true}};
              }),
              QStringLiteral("6"));
    // "Hepsi" next to a real currency does not widen the choice: the USD document alone is
    // returned. By itself, as in the next case, it means no currency filter.
    EXPECT_EQ(satirlar([](KasaRaporFiltre& f) { f.filtrePB = {QStringLiteral("Hepsi"), QStringLiteral("USD")}; }),
              QStringLiteral("1"));
    EXPECT_EQ(satirlar([](KasaRaporFiltre& f) { f.filtrePB = {QStringLiteral("Hepsi")}; }), QStringLiteral("3,6,2,1,5"));

    // a user who may see desk 1 only: desk 2 never shows, with or without the account filter
    kisitliKullanici();
    EXPECT_EQ(satirlar([](KasaRaporFiltre&) {}), QStringLiteral("3,6,2,1"));
    // Asking for the forbidden desk by its account gives an empty list: the rights are applied on
    // top of the filter, not replaced by it.
    EXPECT_EQ(satirlar([](KasaRaporFiltre& f) {
                  f.kasaVar = true;
                  f.kasa = kKasa2;
              }),
              QString());

    // the bank member reads the transfers
    belge({havaleTahsil(), 7, kBanka1, QDate(2025, 5, 7), "TL", 32, 35, 41, {{QStringLiteral("120.01.00001"), 300}}});
    KasaRaporFiltre f;
    MemTable mt;
    KurEksigi eksik;
    // The same service run with the bank definition. The single row shows that the cash documents
    // seeded above do not mix into the bank report.
    KasaRaporService(*dm, bankaRaporu()).topla(f, mt, eksik);
    ASSERT_EQ(mt.rowCount(), 1);
    // The account title carries the currency in brackets, while the counter account below is shown
    // by its name alone.
    EXPECT_EQ(mt.value(0, QStringLiteral("KasaUnvan")).toString(), QStringLiteral("ZİRAAT BANKASI (TL)"));
    EXPECT_EQ(mt.value(0, QStringLiteral("HesapUnvan")).toString(), QStringLiteral("MODA BUTİK"));
}

TEST_F(KasaBankaRaporTest, FiltersAreKeptPerUserAndBadInputStopsBeforeAnyQuery)
{
    {
        // Each block opens a screen and destroys it again, so what the next one shows can come
        // only from the ini file written on closing.
        TFKasaRapor r;
        r.show();
        EXPECT_EQ(r.cb_DokumPB->currentText(), QStringLiteral("TL")) << "the designed default before any closing";
        r.cb_Tarih->setChecked(true);
        r.EdtTarih1->setText(QStringLiteral("01.05.2025"));
        r.EdtTarih2->setText(QStringLiteral("31.05.2025"));
        r.close();
    }
    {
        TFKasaRapor r;
        r.show();
        // The date box was saved ticked, so restoring it must also unlock the date fields.
        EXPECT_TRUE(r.EdtTarih1->isEnabled());
        r.cb_Tarih->setChecked(false);
        // This date is set while the box is unticked, so closing must not store it over the
        // 01.05.2025 of the previous closing.
        r.EdtTarih1->setText(QStringLiteral("01.01.2020"));
        r.cb_DRM->setChecked(true);
        r.chb_Drm->setChecked(QStringLiteral("2"), true);
        r.chb_Drm->setChecked(QStringLiteral("3"), true);
        r.chb_Drm->setChecked(QStringLiteral("Hepsi"), true);
        EXPECT_FALSE(r.chb_Drm->isChecked(QStringLiteral("1"))) << "in these reports \"Hepsi\" ticks nothing else";
        // "Hepsi" is unticked again before closing, so that just 2 and 3 are left to be saved.
        r.chb_Drm->setChecked(QStringLiteral("Hepsi"), false);
        r.close();
    }
    const IniFile ini(raporIniPath());
    // Ticks are stored as item positions with a comma before each one. "Hepsi" is at position 0,
    // so states 2 and 3 are stored as ",2,3".
    EXPECT_EQ(ini.readString(QStringLiteral("KasaRapor"), QStringLiteral("chb_Drm")), QStringLiteral(",2,3"));
    EXPECT_EQ(ini.readString(QStringLiteral("KasaRapor"), QStringLiteral("Tarih")), QStringLiteral("0"));
    EXPECT_EQ(ini.readString(QStringLiteral("KasaRapor"), QStringLiteral("EdtTarih1")), QStringLiteral("01.05.2025"))
        << "an unticked closing keeps the dates of the last ticked one";
    // Position 1 exists in both lists and is restored as TL and as state 1; position 7 lies beyond
    // them and must be dropped without disturbing the rest. The lines have to be written before
    // the next screen is opened.
    IniFile(raporIniPath()).writeString(QStringLiteral("KasaRapor"), QStringLiteral("cb_FiltrePB"), QStringLiteral(",1,7"));
    IniFile(raporIniPath()).writeString(QStringLiteral("KasaRapor"), QStringLiteral("chb_Drm"), QStringLiteral(",1,7"));
    // Collects the messages shown from here on, so that the refused print can be checked by its
    // text.
    DialogScript script;
    TFKasaRapor r;
    r.show();
    EXPECT_EQ(r.chb_Drm->codes(), QStringLiteral("1")) << "an index beyond the items is skipped";
    EXPECT_EQ(r.cb_FiltrePB->codes(), QStringLiteral("TL"));
    // The kept dates are shown although the box was saved unticked, but the fields stay locked
    // until it is ticked.
    EXPECT_EQ(r.EdtTarih1->text(), QStringLiteral("01.05.2025"));
    EXPECT_FALSE(r.EdtTarih1->isEnabled());

    // a typed date that is no date: a clear message and no preview
    r.cb_Tarih->setChecked(true);
    // The first date is still the valid 01.05.2025, so month 13 in the second one is what has to
    // stop the run.
    r.EdtTarih2->setText(QStringLiteral("31.13.2025"));
    r.BtnYazdir->click();
    EXPECT_EQ(onizleme, 0);
    EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("Geçersiz tarih"))) << script.lastShown().toStdString();
}

// Opens the picker of `alan` and, once the lookup shows, notes the codes it lists and
// answers with `tus` in its filter row (Enter takes the current row, Escape nothing).
QStringList secimiAc(QLineEdit* alan, const char* dugme, Qt::Key tus)
{
    QStringList kodlar;
    QTimer bak;
    bak.setSingleShot(true);
    // The lambda holds references to this function's locals. That works because it runs inside
    // trigger(), while the lookup is open and this function has not returned.
    QObject::connect(&bak, &QTimer::timeout, [&] {
        QWidget* d = QApplication::activeModalWidget();
        auto* izgara = d ? d->findChild<ArabulIzgara*>() : nullptr;
        // Without a lookup the list stays empty, and the caller's comparison reports the failure.
        if (!izgara)
            return;
        // Reads the rows the grid displays, not the whole table, so the effect of the filter row
        // is seen. Column 0 holds the code.
        for (int r : izgara->dbg->displayedRows())
            kodlar << izgara->mt->value(r, 0).toString().trimmed();
        QTest::keyClick(izgara->EdFiltre, tus);
        // A lookup still open after Escape is closed here, otherwise its modal loop would keep
        // trigger() from returning.
        if (tus == Qt::Key_Escape && d->isVisible())
            d->close();
    });
    // The timer must be started before trigger(), which does not come back until the lookup has
    // closed.
    bak.start(0);
    auto* a = alan->findChild<QAction*>(QLatin1String(dugme));
    // EXPECT and not ASSERT: an ASSERT returns without a value and cannot be used in a function
    // that returns a list.
    EXPECT_NE(a, nullptr) << dugme;
    if (a)
        a->trigger();
    return kodlar;
}

TEST_F(KasaBankaRaporTest, PickersListTheAccountsOfTheRightsAndAKeyboardRunPrints)
{
    belgeler();
    // This transfer's counter account, 320.01.00009, appears in no cash document, so it would give
    // away a cash picker that reads bank lines.
    belge({havaleTahsil(), 7, kBanka1, QDate(2025, 5, 7), "TL", 32, 35, 41, {{QStringLiteral("320.01.00009"), 300}}});
    // A desk with aktif 0. The cash pickers below expect kKasa1 alone, so it must not be listed.
    exec("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values ('100.01.00003', 'ESKİ KASA', 1, 0)");
    registerLookupDialogs();
    kisitliKullanici({172130, 172430, 175200, 175500});

    // the account pickers of the four screens: the desks or banks of the user's rights only
    TFKasaRapor kasa;
    TFBankaRapor banka;
    TFOzelKasaEkrani ozelKasa;
    TFOzelBankaEkrani ozelBanka;
    const struct {
        const char* ad;
        QWidget* ekran;
        QLineEdit* alan;
        // The action is looked up by object name. The position screens call their field
        // EdtHesapNo, yet their actions are named after the desk or the bank.
        const char* dugme;
        QString beklenen;
    } durumlar[] = {
        {"cash report", &kasa, kasa.EdtKasaNo, "EdtKasaNoButton", kKasa1},
        {"bank report", &banka, banka.EdtKasaNo, "EdtKasaNoButton", kBanka1},
        {"cash position", &ozelKasa, ozelKasa.EdtHesapNo, "EdtKasaNoButton", kKasa1},
        {"bank position", &ozelBanka, ozelBanka.EdtHesapNo, "EdtBankaNoButton", kBanka1},
    };
    DialogScript script;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        d.ekran->show();
        d.alan->setEnabled(true);
        // The picker starts filtered by the field's text, so a leftover value would shorten the
        // list being checked.
        d.alan->clear();
        EXPECT_EQ(secimiAc(d.alan, d.dugme, Qt::Key_Return), QStringList{d.beklenen});
        EXPECT_EQ(d.alan->text(), d.beklenen) << "Enter takes the row into the field";
    }
    EXPECT_EQ(ozelKasa.EdtHesapUnvan->text(), QStringLiteral("MERKEZ KASA")) << "the pick refreshes the position";

    // the counter-account picker lists the lines of the report's own kind, filtered by the
    // field; Escape changes nothing
    kasa.EdtHesapNo->setEnabled(true);
    QStringList karsi = secimiAc(kasa.EdtHesapNo, "EdtHesapNoButton", Qt::Key_Escape);
    // Sorted because this check is about which accounts are listed, not in what order.
    karsi.sort();
    // 600.01.001 is on several documents but is expected once, and the bank transfer's
    // 320.01.00009 is missing.
    EXPECT_EQ(karsi, (QStringList{QStringLiteral("120.01.00001"), QStringLiteral("320.01.00005"), QStringLiteral("600.01.001")}));
    kasa.EdtHesapNo->setText(QStringLiteral("600"));
    EXPECT_EQ(secimiAc(kasa.EdtHesapNo, "EdtHesapNoButton", Qt::Key_Escape), QStringList{QStringLiteral("600.01.001")});
    EXPECT_EQ(kasa.EdtHesapNo->text(), QStringLiteral("600"));
    kasa.EdtHesapNo->clear();

    // the cash report as its user runs it: the account box and dates by keyboard, then Enter
    kasa.cb_KasaNo->setChecked(false);
    // Space toggles the box, so it has to start unticked and hold the focus. The account field
    // still has kKasa1 from the picker.
    kasa.cb_KasaNo->setFocus();
    QTest::keyClick(kasa.cb_KasaNo, Qt::Key_Space);
    EXPECT_TRUE(kasa.EdtKasaNo->isEnabled());
    kasa.cb_Tarih->setFocus();
    QTest::keyClick(kasa.cb_Tarih, Qt::Key_Space);
    kasa.EdtTarih1->setFocus();
    // Typing starts at the first position; the digits alone are keyed, and 01052025 has to be
    // taken as 01.05.2025.
    kasa.EdtTarih1->setCursorPosition(0);
    QTest::keyClicks(kasa.EdtTarih1, QStringLiteral("01052025"));
    kasa.EdtTarih2->setFocus();
    kasa.EdtTarih2->setCursorPosition(0);
    QTest::keyClicks(kasa.EdtTarih2, QStringLiteral("03052025"));
    kasa.BtnYazdir->setFocus();
    QTest::keyClick(kasa.BtnYazdir, Qt::Key_Space);
    ASSERT_EQ(onizleme, 1) << script.lastShown().toStdString();
    QStringList hareketler;
    for (int i = 0; i < kasa.mt.rowCount(); ++i)
        hareketler << kasa.mt.value(i, QStringLiteral("HareketNo")).toString();
    // Document 3 of 4 May falls outside 1 to 3 May. TL sorts before USD, so document 2 comes
    // before document 1 despite its later date.
    EXPECT_EQ(hareketler, (QStringList{QStringLiteral("2"), QStringLiteral("1")}));
    for (const auto& d : durumlar)
        d.ekran->close();
    destroySharedForms();
}

} // namespace
