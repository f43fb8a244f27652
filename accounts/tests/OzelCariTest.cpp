// The account hub: the statement with its carry-over row and running balance, the filters,
// rights and navigation, the saved filters, the risk, limit, unbilled and maturity panels,
// the monthly balances and the opener.
#include "accounts/CariBakiyeAylik.h"
#include "shell/GridYazdir.h"
#include "platform/report/Report.h"
#include "accounts/OzelCariAcici.h"
#include "accounts/OzelCariEkrani.h"
#include "accounts/OzelCariPanelService.h"
#include "accounts/tests/CariKartFixture.h"
#include "platform/CheckCombo.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "shell/MenuEntries.h"
#include "shell/Onizleme.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QProgressBar>
#include <QTabWidget>
#include <QTreeView>

using namespace talvo;
using namespace talvo::testing;

namespace {

// The hub reads its filters from a file when it opens and writes them when it closes, so the
// fixture removes that file before and after each test. Movements go straight into the ledger
// table, and the hub computes the balances from them.
class OzelCariTest : public CariKartTest {
protected:
    void SetUp() override
    {
        CariKartTest::SetUp();
        QFile::remove(TFOzelCariEkrani::raporIniYolu());
    }
    void TearDown() override
    {
        TFOzelCariEkrani::modalGoster = nullptr;
        // After a SetUp that failed early dm may be null, and then the file's path is not asked
        // for. The file goes before the base is torn down.
        if (dm)
            QFile::remove(TFOzelCariEkrani::raporIniYolu());
        CariKartTest::TearDown();
    }
    // A ledger row; amounts are in TL and converted at 1 USD = 40 TL.
    void hareket(const char* cari, const QDate& tarih, const char* drm, double borc, double alacak,
                 const QDate& vade = {}, const char* karsiliksiz = "0", int silindi = 0, const char* pb = "TL")
    {
        // The amount is written to the movement's own pair and to the TL pair alike, and divided
        // by 40 for USD: 500 becomes 12.5. EUR and GBP stay 0. Without a valid maturity the
        // movement's date is used.
        exec(QStringLiteral("insert into om_hr_carihareket (hareketno, carino, tarih, saat, drm, aciklama, vade, "
                            "karsiliksiz, parabirimi, kur, borc, alacak, dborc_tl, dalacak_tl, dborc_usd, dalacak_usd, "
                            "dborc_eur, dalacak_eur, dborc_gbp, dalacak_gbp, silindi) values (:n, :c, :t, '10:00:00', "
                            ":d, 'HAREKET', :v, :k, :pb, 1, :b, :a, :b, :a, :bu, :au, 0, 0, 0, 0, :s)"),
             {{QStringLiteral("n"), ++m_no}, {QStringLiteral("c"), QString::fromLatin1(cari)}, {QStringLiteral("t"), tarih},
              {QStringLiteral("d"), QString::fromLatin1(drm)}, {QStringLiteral("v"), vade.isValid() ? QVariant(vade) : QVariant(tarih)},
              {QStringLiteral("k"), QString::fromLatin1(karsiliksiz)}, {QStringLiteral("pb"), QString::fromLatin1(pb)},
              {QStringLiteral("b"), borc}, {QStringLiteral("a"), alacak}, {QStringLiteral("bu"), borc / 40},
              {QStringLiteral("au"), alacak / 40}, {QStringLiteral("s"), silindi}});
    }
    // Opens the hub with no account loaded, so a test can set filters first and then call yukle.
    std::unique_ptr<TFOzelCariEkrani> hub()
    {
        auto f = std::make_unique<TFOzelCariEkrani>();
        f->show();
        return f;
    }
    // Fills in the fields but runs no query; the range takes effect with the next yukle or
    // BtnRefreshClick.
    static void aralik(TFOzelCariEkrani& f, const char* t1, const char* t2)
    {
        f.CbTarih->setChecked(true);
        f.EdtTarih1->setText(QString::fromLatin1(t1));
        f.EdtTarih2->setText(QString::fromLatin1(t2));
    }
    // Typing the number and leaving the field loads the account. The handler is called directly,
    // which needs no focus.
    static void yukle(TFOzelCariEkrani& f, const char* no)
    {
        f.EdtCariNo->setText(QString::fromLatin1(no));
        f.EdtCariNoExit();
    }
    static QString metin(const MemTable& t, int row, const char* field) { return t.value(row, QString::fromLatin1(field)).toString(); }
    static double alan(const MemTable& t, int row, const char* field) { return t.value(row, QString::fromLatin1(field)).toDouble(); }
    // The footer as the user reads it, with a decimal comma, so the checks cover the formatting as
    // well as the sum.
    static QString altToplam(TFOzelCariEkrani& f, const char* field)
    {
        return f.dbgDBTV->footerText(f.dbgDBTV->columnByField(QString::fromLatin1(field)));
    }
    // Supplier S002 of the example: two rows before February, two in it.
    void ornekSatici()
    {
        // The four movements have states 2, 1, 2 and 3. Filter F takes states 1 and 2, giving -500
        // + 120 - 80 = -460, and R takes 1 and 3, giving 120 + 45.50 = 165.50.
        kart("320", QStringLiteral("002"), QStringLiteral("KUMASCI"));
        hareket("S002", QDate(2025, 1, 10), "2", 0, 500);
        hareket("S002", QDate(2025, 1, 25), "1", 120, 0);
        hareket("S002", QDate(2025, 2, 3), "2", 0, 80);
        hareket("S002", QDate(2025, 2, 12), "3", 45.50, 0);
    }
    qint64 m_no = 0;
};

} // namespace

// What lies before the range is folded into one row at the top, and the running balance starts
// from that row instead of from 0.
TEST_F(OzelCariTest, ARangeStartsWithOneCarryOverRowAndTheBalanceRunsOnFromIt)
{
    DialogScript script;
    ornekSatici();
    auto f = hub();
    // Set before the account is loaded, since loading already runs the query with the range.
    aralik(*f, "01.02.2025", "28.02.2025");
    yukle(*f, "S002");
    // The table is held by reference and read again after each refresh, so the checks below always
    // see the current rows.
    const MemTable& t = *f->AnaSorgu();
    EXPECT_EQ(f->EdtCariUnvan->text(), QStringLiteral("KUMASCI"));
    ASSERT_EQ(t.rowCount(), 2) << "the state-3 row stays out under F";
    EXPECT_EQ(metin(t, 0, "Aciklama"), u8("DEVİR(01.02.2025 den öncesi)"));
    EXPECT_EQ(metin(t, 0, "Drm"), QStringLiteral("2"));
    EXPECT_EQ(metin(t, 0, "PB"), QStringLiteral("TL"));
    EXPECT_EQ(t.value(0, QStringLiteral("RecId")).toInt(), 1);
    EXPECT_DOUBLE_EQ(alan(t, 0, "DBorc"), 120);
    EXPECT_DOUBLE_EQ(alan(t, 0, "DAlacak"), 500);
    // 120 debit less 500 credit, both from January. The February credit of 80 then takes the
    // balance to -460.
    EXPECT_DOUBLE_EQ(alan(t, 0, "Bakiye"), -380);
    EXPECT_EQ(t.value(1, QStringLiteral("Tarih")).toDate(), QDate(2025, 2, 3));
    EXPECT_EQ(t.value(1, QStringLiteral("RecId")).toInt(), 2);
    EXPECT_DOUBLE_EQ(alan(t, 1, "Bakiye"), -460);
    EXPECT_DOUBLE_EQ(f->Bakiye, -460);
    // The closing balance, not a sum of the column, which would be -380 - 460 = -840. The debit
    // footer below is a real sum and includes the carry-over.
    EXPECT_EQ(altToplam(*f, "Bakiye"), QStringLiteral("-460,00"));
    EXPECT_EQ(altToplam(*f, "DBorc"), QStringLiteral("120,00"));

    // R: states 1 and 3
    f->CbDrm->setCurrentText(QStringLiteral("R"));
    f->BtnRefreshClick();
    // The January credit of 500 has state 2 and drops out of the carry-over too, so it keeps 120
    // debit and 0 credit.
    ASSERT_EQ(t.rowCount(), 2);
    EXPECT_EQ(metin(t, 0, "Drm"), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(alan(t, 0, "DBorc"), 120);
    EXPECT_DOUBLE_EQ(alan(t, 0, "DAlacak"), 0);
    EXPECT_EQ(t.value(1, QStringLiteral("Tarih")).toDate(), QDate(2025, 2, 12));
    EXPECT_DOUBLE_EQ(f->Bakiye, 165.50);
    EXPECT_EQ(altToplam(*f, "Bakiye"), QStringLiteral("165,50"));

    // a range before every movement: the carry-over row is still there, empty
    f->CbDrm->setCurrentText(QStringLiteral("F"));
    f->CbDokumPB->setCurrentText(QStringLiteral("USD"));
    aralik(*f, "01.01.2020", "31.12.2020");
    f->BtnRefreshClick();
    // No movement lies before or within 2020, yet the row stays, with zeros and the chosen display
    // currency.
    ASSERT_EQ(t.rowCount(), 1);
    EXPECT_DOUBLE_EQ(alan(t, 0, "DBorc"), 0);
    EXPECT_DOUBLE_EQ(alan(t, 0, "DAlacak"), 0);
    EXPECT_EQ(metin(t, 0, "PB"), QStringLiteral("USD"));

    // without a range: the account's rows, every one RecId 1, USD pair
    f->CbTarih->setChecked(false);
    f->BtnRefreshClick();
    // Filter F is still on, so the state-3 row is missing from the four. Without a range there is
    // no carry-over row either.
    ASSERT_EQ(t.rowCount(), 3);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(t.value(r, QStringLiteral("RecId")).toInt(), 1);
    EXPECT_DOUBLE_EQ(f->Bakiye, -11.5);   // (-500 + 120 - 80) / 40
    EXPECT_TRUE(script.shown().isEmpty()) << script.shown().join(QLatin1Char('|')).toStdString();
}

// Five movements, of which the statement shows three by default: the unfunded one and the deleted
// one stay out.
TEST_F(OzelCariTest, FiltersPickCurrencyDimensionAndDeletedRowsAndRoundHalfToEven)
{
    DialogScript script;
    kart("120", QStringLiteral("001"), QStringLiteral("BUTIK"));
    hareket("M001", QDate(2025, 3, 1), "1", 0.125, 0);
    hareket("M001", QDate(2025, 3, 2), "1", 0.25, 0);
    hareket("M001", QDate(2025, 3, 3), "1", 1000, 0, {}, "1");          // unfunded
    hareket("M001", QDate(2025, 3, 4), "1", 7, 0, {}, "0", 1);          // deleted
    hareket("M001", QDate(2025, 3, 5), "1", 3, 0, {}, "0", 0, "USD");   // a USD movement
    auto f = hub();
    yukle(*f, "M001");
    const MemTable& t = *f->AnaSorgu();
    ASSERT_EQ(t.rowCount(), 3);
    EXPECT_DOUBLE_EQ(alan(t, 0, "Fark"), 0.12) << "a tie goes to the even digit";
    EXPECT_DOUBLE_EQ(alan(t, 0, "Bakiye"), 0.12);
    // The balance adds amounts already rounded: 0.12 + 0.25 = 0.37. Rounding the exact sum 0.375
    // would give 0.38.
    EXPECT_DOUBLE_EQ(alan(t, 1, "Bakiye"), 0.37);
    EXPECT_DOUBLE_EQ(alan(t, 2, "Bakiye"), 3.37);

    f->CbFiltrePB->setChecked(QStringLiteral("USD"), true);
    f->BtnRefreshClick();
    // The currency filter goes by the movement's own currency and is separate from the currency
    // the amounts are displayed in.
    ASSERT_EQ(t.rowCount(), 1);
    EXPECT_EQ(metin(t, 0, "PB"), QStringLiteral("USD"));

    // "Hepsi" ticks every currency, and with every one ticked all rows show
    f->CbFiltrePB->setChecked(QStringLiteral("Hepsi"), true);
    EXPECT_EQ(f->CbFiltrePB->checkedCodes(),
              (QStringList{QStringLiteral("Hepsi"), QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP")}));
    f->CbFiltrePB->setChecked(QStringLiteral("TL"), false);
    EXPECT_TRUE(f->CbFiltrePB->isChecked(QStringLiteral("TL"))) << "ticked again while Hepsi is";
    f->BtnRefreshClick();
    EXPECT_EQ(t.rowCount(), 3);

    // The second entry of CbCari turns to the unfunded movements, so the 1000 left out before is
    // now the only row.
    f->CbCari->setCurrentIndex(1);
    f->BtnRefreshClick();
    ASSERT_EQ(t.rowCount(), 1);
    EXPECT_DOUBLE_EQ(alan(t, 0, "DBorc"), 1000);

    // rounding: a table of cases
    const std::pair<double, double> cases[] = {{0.125, 0.12}, {0.135, 0.14}, {0.145, 0.14}, {-0.125, -0.12}, {2.675, 2.68},
                                               {1.0049, 1.0}, {12345.675, 12345.68}};
    // Ties are judged by the decimal value: 2.675 is stored as a double slightly below the tie,
    // and plain binary rounding would give 2.67 instead of 2.68.
    for (const auto& [in, out] : cases)
        EXPECT_DOUBLE_EQ(OzelCariService::yuvarla2(in), out) << in;
    EXPECT_TRUE(script.shown().isEmpty());
}

TEST_F(OzelCariTest, BadInputSaysSoOrRunsNothing)
{
    DialogScript script;
    ornekSatici();
    auto f = hub();
    f->BtnRefreshClick();
    EXPECT_EQ(script.lastShown(), u8("CariNo Boş Olamaz!"));
    // The focus can only be checked while the window is active, which depends on the window system
    // running the test; otherwise the line passes.
    EXPECT_EQ(QApplication::focusWidget() == f->EdtCariNo || !f->isActiveWindow(), true);

    yukle(*f, "S002");
    ASSERT_EQ(f->AnaSorgu()->rowCount(), 3);
    // an invalid date: a message, the statement as it was
    script.clearShown();
    // 31 February does not exist. The refresh must stop at the date, before the statement is
    // touched, so the three rows loaded earlier remain.
    aralik(*f, "31.02.2025", "28.02.2025");
    f->BtnRefreshClick();
    EXPECT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.lastShown().contains(QStringLiteral("31.02.2025")));
    EXPECT_EQ(f->AnaSorgu()->rowCount(), 3);
    f->CbTarih->setChecked(false);

    // quotes and % reach SQL only as values: an unknown account, no message
    script.clearShown();
    // As part of the SQL text, the first value would match every account, and as patterns the
    // other two would match S002. Bound as plain values they match nothing.
    for (const char* kotu : {"S002' or '1'='1", "%", "S0%"}) {
        yukle(*f, kotu);
        EXPECT_EQ(f->AnaSorgu()->rowCount(), 0) << kotu;
        EXPECT_TRUE(f->EdtCariUnvan->text().isEmpty());
    }
    EXPECT_TRUE(script.shown().isEmpty());

    // a default currency outside the four: the display currency empties, the statement stays
    yukle(*f, "S002");
    exec(QStringLiteral("update om_kr_mskart set defaultpb = 'CHF' where kartno = '002'"));
    // The update goes round the account list that dm has already filled, so the list is filled
    // again before the account is loaded with its new default.
    dm->FillCariList();
    yukle(*f, "S002");
    // CHF is not among the choices, so nothing is selected. The statement is still loaded, and no
    // message appears.
    EXPECT_TRUE(f->CbDokumPB->currentText().isEmpty());
    EXPECT_EQ(f->AnaSorgu()->rowCount(), 3);
    EXPECT_TRUE(script.shown().isEmpty());
}

// M002 exists and has a movement but is not in the permitted list, so typing it must be refused
// and the arrow buttons must pass over it.
TEST_F(OzelCariTest, CardRightsHoldForTypedNumbersAndNavigation)
{
    DialogScript script;
    for (const char* no : {"001", "002", "003"})
        kart("120", QString::fromLatin1(no), QStringLiteral("MUSTERI ") + QString::fromLatin1(no));
    kart("320", QStringLiteral("001"), QStringLiteral("SATICI"));
    hareket("M002", QDate(2025, 1, 1), "1", 10, 0);
    // With 0 in both fields the lists below decide. Customers M001 and M003 are permitted,
    // suppliers not at all, so S001 cannot be reached either.
    dm->MusteriRoot = 0;
    dm->SaticiRoot = 0;
    dm->SLMusteriKartYetki = {QStringLiteral("M001"), QStringLiteral("M003")};
    dm->SLSaticiKartYetki.clear();
    auto f = hub();
    yukle(*f, "M002");
    EXPECT_EQ(script.lastShown(), u8("(M002) carisini görme yetkiniz yok."));
    EXPECT_TRUE(f->EdtCariUnvan->text().isEmpty());
    EXPECT_EQ(f->AnaSorgu()->rowCount(), 0);

    yukle(*f, "M001");
    f->BtnNextClick();
    // M002 lies between the two and is skipped.
    EXPECT_EQ(f->EdtCariNo->text(), QStringLiteral("M003"));
    f->BtnNextClick();
    // Next on the last permitted account neither wraps round to the first nor goes on to the
    // supplier.
    EXPECT_EQ(f->EdtCariNo->text(), QStringLiteral("M003")) << "the last account stays";
    f->BtnBackClick();
    EXPECT_EQ(f->EdtCariNo->text(), QStringLiteral("M001"));
    f->BtnFirstClick();
    EXPECT_EQ(f->EdtCariNo->text(), QStringLiteral("M001"));
    f->BtnLastClick();
    EXPECT_EQ(f->EdtCariNo->text(), QStringLiteral("M003"));

    // M/S restriction with every right
    dm->MusteriRoot = 1;
    dm->SaticiRoot = 1;
    // All cards are permitted now, so what keeps First on the supplier and Last on the customers
    // is this choice alone.
    f->cbMusteriSatici->setCurrentText(QStringLiteral("S"));
    f->BtnFirstClick();
    EXPECT_EQ(f->EdtCariNo->text(), QStringLiteral("S001"));
    f->cbMusteriSatici->setCurrentText(QStringLiteral("M"));
    f->BtnLastClick();
    EXPECT_EQ(f->EdtCariNo->text(), QStringLiteral("M003"));

    // the lookup: the rights condition and the typed text as its filter; a pick reloads
    lookup.answer.AraOk = true;
    // The answer is prepared before the button is pressed, because the lookup asks and returns
    // within that one call.
    lookup.answer.degerler = {QStringLiteral("M002")};
    f->EdtCariNo->setText(QStringLiteral("M0"));
    f->EdtCariNoPropertiesButtonClick();
    EXPECT_EQ(lookup.askedFilter, QStringLiteral("M0"));
    // The choice is still M from the step before, so the lookup's query is narrowed to customer
    // numbers.
    EXPECT_TRUE(lookup.askedSql.contains(QStringLiteral("vc.kartno starting with 'M'")));
    EXPECT_EQ(f->EdtCariNo->text(), QStringLiteral("M002"));
    // M002 has one movement; it is shown without a separate refresh after the pick.
    EXPECT_EQ(f->AnaSorgu()->rowCount(), 1);
    EXPECT_FALSE(f->AutoEdit);
}

// Runs the lookup's query directly, without the hub, and collects number, currency and balance for
// each account.
TEST_F(OzelCariTest, TheLookupShowsEveryActiveAccountWithItsBalanceInItsOwnCurrency)
{
    kart("120", QStringLiteral("001"), QStringLiteral("A"));
    kart("120", QStringLiteral("002"), QStringLiteral("B"));
    kart("120", QStringLiteral("003"), QStringLiteral("C"));
    exec(QStringLiteral("update om_kr_mskart set aktif = 0 where kartno = '003'"));
    exec(QStringLiteral("update om_kr_mskart set defaultpb = 'USD' where kartno = '002'"));
    hareket("M001", QDate(2025, 1, 1), "1", 250, 0);
    hareket("M001", QDate(2025, 1, 2), "3", 1000, 0);   // outside "F"
    hareket("M002", QDate(2025, 1, 1), "1", 0, 400);    // a credit balance shows 0
    OzelCariService s(*dm);
    OzelCariService::Filtre f;
    // The filter is left at its defaults, under which the state-3 movement of 1000 does not count:
    // M001 shows 250 and not 1250.
    SqlQuery q = dm->DbBaglanti.query(s.aramaSql(f, QStringLiteral("M")));
    q.exec();
    QMap<QString, std::pair<QString, double>> gorulen;
    while (q.next())
        gorulen.insert(q.value(0).toString(), {q.value(QStringLiteral("defaultpb")).toString().trimmed(),
                                              q.value(QStringLiteral("bakiye")).toDouble()});
    ASSERT_EQ(gorulen.size(), 2) << "the passive card stays out";
    EXPECT_EQ(gorulen[QStringLiteral("M001")], std::make_pair(QStringLiteral("TL"), 250.0));
    // M002 has a credit of 400 TL, which is -10 in its own currency USD; the lookup shows 0 in
    // place of a negative balance.
    EXPECT_EQ(gorulen[QStringLiteral("M002")], std::make_pair(QStringLiteral("USD"), 0.0));
}

// The balance depends on the order of the rows, so sorting has to compute it anew and not merely
// move the old figures along.
TEST_F(OzelCariTest, ResortingRecomputesTheBalanceInShownOrderAndTheFiltersComeBack)
{
    DialogScript script;
    ornekSatici();
    {
        // This hub is closed and destroyed at the end of the block, so the next one can learn the
        // filters only from the file.
        auto f = hub();
        aralik(*f, "01.01.2025", "28.02.2025");
        f->CbDrm->setCurrentText(QStringLiteral("R"));
        yukle(*f, "S002");
        const MemTable& t = *f->AnaSorgu();
        ASSERT_EQ(t.rowCount(), 3);   // carry-over, 25.01 (1), 12.02 (3)
        // Kept for a comparison after sorting: recomputing the balance must not add or remove
        // ledger rows.
        const int satirlar = sayi(QStringLiteral("select count(*) from om_hr_carihareket"));
        GridColumn* tarih = f->dbgDBTV->columnByField(QStringLiteral("Tarih"));
        QHeaderView* h = f->dbgDBTV->view()->header();
        // Two clicks on the same header, the first sorting upwards and the second downwards. The
        // signal is sent directly, so no mouse position is needed.
        emit h->sectionClicked(tarih->index());
        emit h->sectionClicked(tarih->index());   // descending
        EXPECT_EQ(t.value(0, QStringLiteral("Tarih")).toDate(), QDate(2025, 2, 12));
        EXPECT_DOUBLE_EQ(alan(t, 0, "Bakiye"), 45.5);
        // From the top down: 45.50, then 120 more makes 165.50. The carry-over row is last now and
        // adds 0, as nothing lies before 1 January.
        EXPECT_DOUBLE_EQ(alan(t, 1, "Bakiye"), 165.5);
        EXPECT_DOUBLE_EQ(alan(t, 2, "Bakiye"), 165.5);
        EXPECT_EQ(sayi(QStringLiteral("select count(*) from om_hr_carihareket")), satirlar);
        // Closing writes the filters to the file that is read next.
        f->close();
    }
    const IniFile ini(TFOzelCariEkrani::raporIniYolu());
    EXPECT_EQ(ini.readString(QStringLiteral("OzelCariEkrani"), QStringLiteral("CbTarih")), QStringLiteral("1"));
    auto g = hub();
    EXPECT_TRUE(g->CbTarih->isChecked());
    EXPECT_EQ(g->EdtTarih1->text(), QStringLiteral("01.01.2025"));
    EXPECT_EQ(g->EdtTarih2->text(), QStringLiteral("28.02.2025"));
    // The date fields follow the tick, also when it comes from the file and not from a click.
    EXPECT_TRUE(g->EdtTarih1->isEnabled());
    EXPECT_TRUE(g->EdtTarih2->isEnabled());
    g->CbTarih->setChecked(false);
    EXPECT_FALSE(g->EdtTarih1->isEnabled());
    EXPECT_TRUE(script.shown().isEmpty());
}

// Each side's average maturity is the mean of its due dates, weighted by amount, and a part of a
// day counts as a whole one.
TEST_F(OzelCariTest, AverageMaturityWeighsDaysByAmountAndRoundsUp)
{
    kart("120", QStringLiteral("001"), QStringLiteral("BUTIK"));
    hareket("M001", QDate(2025, 1, 1), "1", 200, 0, QDate(2025, 1, 5));
    hareket("M001", QDate(2025, 1, 1), "1", 200, 0, QDate(2025, 1, 15));
    hareket("M001", QDate(2025, 1, 1), "1", 0, 300, QDate(2025, 2, 10));
    hareket("M001", QDate(2025, 1, 1), "1", 0, 100, QDate(2025, 2, 28));
    auto f = hub();
    yukle(*f, "M001");
    // Equal amounts due on the 5th and the 15th meet on the 10th.
    EXPECT_EQ(f->lbOrtVadeBorc->text(), QStringLiteral("10.01.2025"));
    // Counted from 10 February, the 100 due 18 days later moves the mean by 18 x 100 / 400 = 4.5
    // days, to 14.5, which rounds up to the 15th.
    EXPECT_EQ(f->lbOrtVadeAlacak->text(), QStringLiteral("15.02.2025"));
    // Days from the debit average to the credit average: 21 left in January and 15 in February.
    EXPECT_EQ(f->lbOrtVadeGun->text(), QStringLiteral("36"));

    using P = OzelCariPanelService;
    EXPECT_FALSE(P::ortalamaVade({{QDate(2025, 1, 5), 10}})) << "one row";
    // The sum of the amounts is the divisor, so amounts that cancel out must give no date instead
    // of a division by 0.
    EXPECT_FALSE(P::ortalamaVade({{QDate(2025, 1, 5), 10}, {QDate(2025, 1, 9), -10}})) << "amounts sum to 0";
    EXPECT_EQ(P::ortalamaVade({{QDate(2025, 3, 7), 10}, {QDate(2025, 3, 7), 30}}), QDate(2025, 3, 7));

    // one credit row only: that side and the difference stay empty
    exec(QStringLiteral("update om_hr_carihareket set silindi = 1 where alacak = 100"));
    // With the 100 marked as deleted only the credit of 300 remains, and a single row gives no
    // average.
    f->BtnRefreshClick();
    EXPECT_EQ(f->lbOrtVadeBorc->text(), QStringLiteral("10.01.2025"));
    EXPECT_TRUE(f->lbOrtVadeAlacak->text().isEmpty());
    EXPECT_TRUE(f->lbOrtVadeGun->text().isEmpty());
}

// Cheques not yet due are converted into the display currency, here USD from the card's default.
// Received cheques raise the figure, and the type 9 cheque that went out counts as well.
TEST_F(OzelCariTest, TheRiskTabConvertsChequesByTodaysRatesAndAsksForAMissingOne)
{
    kart("120", QStringLiteral("001"), QStringLiteral("BUTIK"));
    exec(QStringLiteral("update om_kr_mskart set defaultpb = 'USD' where kartno = '001'"));
    exec(QStringLiteral("insert into yetkiler (kullaniciadi, formno, yetki, ekleme, silme, duzeltme) values ('ayse', 173100, '1', '1', '1', '1')"));
    const QDate bugun = QDate::currentDate();
    // The third argument names the header column that holds M001: geldigikartno for cheques that
    // came from the account, gittigikartno for those that went to it.
    const auto cek = [&](int bordro, int tip, const char* alan, const char* pb, double tutar, const QDate& vade) {
        exec(QStringLiteral("insert into om_hr_bascek (bordrono, cektip, %1, parabirimi, silindi) values (:b, :t, 'M001', :pb, 0)")
                 .arg(QString::fromLatin1(alan)),
             {{QStringLiteral("b"), bordro}, {QStringLiteral("t"), tip}, {QStringLiteral("pb"), QString::fromLatin1(pb)}});
        exec(QStringLiteral("insert into om_hr_detcekgiris (bordrono, sirano, sonbordrono, vade, tutar) values (:b, 1, :b, :v, :tt)"),
             {{QStringLiteral("b"), bordro}, {QStringLiteral("v"), vade}, {QStringLiteral("tt"), tutar}});
    };
    cek(1, 0, "geldigikartno", "EUR", 300, bugun.addMonths(1));
    cek(2, 9, "gittigikartno", "TL", 600, bugun.addMonths(1));
    // Due yesterday, so it must not count; its 9000 TL would add 300 USD.
    cek(3, 0, "geldigikartno", "TL", 9000, bugun.addDays(-1));
    dm->KurSatisUsd = 30;
    dm->KurSatisEur = 33;
    DialogScript script;
    auto f = hub();
    f->cxPageControl1->setCurrentWidget(f->findChild<QWidget*>(QStringLiteral("tbRisk")));
    yukle(*f, "M001");
    EXPECT_EQ(f->CbDokumPB->currentText(), QStringLiteral("USD"));
    // 300 EUR x 33 / 30 = 330 USD, and 600 TL / 30 = 20 USD.
    EXPECT_EQ(f->EdtVadesiGelmemisCek->text(), QStringLiteral("350,00"));
    EXPECT_EQ(f->EdtToplam->text(), QStringLiteral("350,00"));

    // a cheque returned to the account lowers the figure
    cek(4, 3, "gittigikartno", "USD", 50, bugun.addDays(10));
    f->BtnRefreshClick();
    // The returned cheque is in USD already, so 50 comes off without converting: 350 - 50.
    EXPECT_EQ(f->EdtVadesiGelmemisCek->text(), QStringLiteral("300,00"));

    // no EUR rate today: the question, declined: the figure stays empty
    dm->KurSatisEur = 0;
    // Setting the rate to 0 is not enough, as a rate found earlier may still be held in the list.
    dm->KurListTemizle();
    // Queued before the refresh, because the question comes up during it and waits for an answer.
    script.answer(DlgButton::No);
    f->BtnRefreshClick();
    EXPECT_TRUE(script.lastShown().contains(QStringLiteral("EUR Kuru Tanımlı Değil")));
    EXPECT_TRUE(f->EdtVadesiGelmemisCek->text().isEmpty());
    EXPECT_TRUE(f->EdtToplam->text().isEmpty());
    // Declining the rate empties only the figures that need it; the account's balance is still
    // shown, and it is 0 as no movements were posted.
    EXPECT_EQ(f->EdtCariBakiye->text(), QStringLiteral("0,00"));
}

// Each order is converted at its own currency's rate before adding, and a purchase total replaces
// the sales total.
TEST_F(OzelCariTest, OpenOrdersConvertEachHeaderAndThePurchaseTotalWins)
{
    kart("120", QStringLiteral("001"), QStringLiteral("BUTIK"));
    dm->KurSatisUsd = 40;
    // Takes the header and detail table names, so the same helper writes sales and purchase
    // orders. Each order has one line, and durum 1 marks it closed.
    const auto siparis = [&](const char* bas, const char* det, int no, const char* pb, double tutar, int durum) {
        exec(QStringLiteral("insert into %1 (hareketno, carino, tarih, sip_durum, parabirimi) values (:n, 'M001', '2025-01-01', :d, :pb)")
                 .arg(QString::fromLatin1(bas)),
             {{QStringLiteral("n"), no}, {QStringLiteral("d"), durum}, {QStringLiteral("pb"), QString::fromLatin1(pb)}});
        exec(QStringLiteral("insert into %1 (hareketno, tutar, toptutar) values (:n, :t, :t)").arg(QString::fromLatin1(det)),
             {{QStringLiteral("n"), no}, {QStringLiteral("t"), tutar}});
    };
    siparis("sss_hr_bassatissiparis", "sss_hr_detsatissiparis", 1, "TL", 400, 0);
    siparis("sss_hr_bassatissiparis", "sss_hr_detsatissiparis", 2, "USD", 10, 0);
    siparis("sss_hr_bassatissiparis", "sss_hr_detsatissiparis", 3, "TL", 999, 1);   // closed
    OzelCariPanelService p(*dm);
    OzelCariService::Filtre f;
    f.cariNo = QStringLiteral("M001");
    EXPECT_DOUBLE_EQ(p.acikSiparis(f), 800) << "400 TL + 10 USD x 40";
    siparis("sss_hr_bassatinalmasiparis", "sss_hr_detsatinalmasiparis", 5, "TL", 120, 0);
    // The open sales orders of 800 are still stored; the result is the purchase total alone and
    // not 920.
    EXPECT_DOUBLE_EQ(p.acikSiparis(f), 120);
    f.dokumPB = QStringLiteral("USD");
    // The display currency is applied to the total: 120 TL / 40.
    EXPECT_DOUBLE_EQ(p.acikSiparis(f), 3);

    MemTable t;
    p.siparisListesi(QStringLiteral("M001"), t);
    EXPECT_EQ(t.rowCount(), 3);
}

TEST_F(OzelCariTest, TheInvoiceTabListsUnbilledDocumentsAndTheLimitBarsFollowTheAccount)
{
    DialogScript script;
    kart("120", QStringLiteral("003"), QStringLiteral("MAGAZA"));
    kart("120", QStringLiteral("004"), QStringLiteral("LIMITSIZ"));
    exec(QStringLiteral("update om_kr_mskart set bakiyelimiti = 2000 where kartno = '003'"));
    // Every despatch has two lines, 70 and 30, so the list must sum them to 100 and show one row
    // per document.
    const auto sevk = [&](int no, int fatura, int silindi) {
        exec(QStringLiteral("insert into sss_hr_bassevk (hareketno, carino, tarih, parabirimi, silindi, link_faturasistemno) "
                            "values (:n, 'M003', '2025-03-01', 'TL', :s, :f)"),
             {{QStringLiteral("n"), no}, {QStringLiteral("s"), silindi}, {QStringLiteral("f"), fatura}});
        exec(QStringLiteral("insert into sss_hr_detsevk (hareketno, sirano, toptutar) values (:n, 1, 70)"), {{QStringLiteral("n"), no}});
        exec(QStringLiteral("insert into sss_hr_detsevk (hareketno, sirano, toptutar) values (:n, 2, 30)"), {{QStringLiteral("n"), no}});
    };
    // Of the three despatches only 11 is unbilled: 12 is linked to invoice 555, and 13 is deleted.
    sevk(11, 0, 0);
    sevk(12, 555, 0);
    sevk(13, 0, 1);
    exec(QStringLiteral("insert into sss_hr_basnakilfiyatli (hareketno, carino, tarih, parabirimi, silindi, iade, link_faturasistemno) "
                        "values (21, 'M003', '2025-03-02', 'TL', 0, 1, 0)"));
    exec(QStringLiteral("insert into sss_hr_detnakilfiyatli (hareketno, sirano, tutar) values (21, 1, 15)"));
    hareket("M003", QDate(2025, 3, 1), "1", 500, 0);

    auto f = hub();
    yukle(*f, "M003");
    const MemTable& t = *f->qFatura();
    ASSERT_EQ(t.rowCount(), 2) << "the invoiced and the deleted despatch stay out";
    // Collected by document type, so the checks do not depend on the order of the list.
    QMap<QString, double> tip;
    for (int r = 0; r < t.rowCount(); ++r)
        tip.insert(metin(t, r, "Tip"), alan(t, r, "Tutar"));
    EXPECT_DOUBLE_EQ(tip.value(QStringLiteral("SV")), 100);
    // The transfer is marked as a return, which gives it a type of its own, NFI. Its amount comes
    // from tutar, while the despatch lines are summed from toptutar.
    EXPECT_DOUBLE_EQ(tip.value(QStringLiteral("NFI")), 15);
    EXPECT_EQ(f->dbgFatura->footerText(f->dbgFatura->columnByField(QStringLiteral("Tutar"))), QStringLiteral("115,00"));

    f->cxPageControl1->setCurrentWidget(f->findChild<QWidget*>(QStringLiteral("tbLimit")));
    // The bar shows the share of the limit in use: 500 of 2000 is 25 percent.
    EXPECT_EQ(f->pgCariBakiye->value(), 25);
    EXPECT_EQ(f->EdtLimitCariBakiye->text(), QStringLiteral("500,00"));
    f->BtnNextClick();
    EXPECT_EQ(f->EdtCariNo->text(), QStringLiteral("M004"));
    // M004 has no limit, so there is nothing to divide by: the bars must go to 0 and not keep the
    // 25 of the account before.
    for (QProgressBar* b : f->findChildren<QProgressBar*>())
        EXPECT_EQ(b->value(), 0) << b->objectName().toStdString();

    // a failing list query is shown, not left silently empty
    f->cxPageControl1->setCurrentWidget(f->findChild<QWidget*>(QStringLiteral("tbFatura")));
    // Dropping a column the list sums makes its query fail in the database itself, so a real error
    // reaches the hub.
    exec(QStringLiteral("alter table sss_hr_detsevk drop toptutar"));
    script.clearShown();
    f->BtnRefreshClick();
    // One message for one failed refresh, opening with the name of the list it concerns.
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("Fatura listesi okunamadı.")));
}

TEST_F(OzelCariTest, TheMonthlyListGivesOneLinePerMonthInOrderWithTheYear)
{
    DialogScript script;
    kart("120", QStringLiteral("001"), QStringLiteral("BUTIK"));
    // Inserted out of order, with January in two different years. State 3 counts here, unlike in
    // the statement under F, and the deleted 999 does not.
    hareket("M001", QDate(2025, 1, 20), "2", 0, 40);
    hareket("M001", QDate(2024, 12, 5), "1", 100, 0);
    hareket("M001", QDate(2024, 1, 9), "3", 10, 0);
    hareket("M001", QDate(2024, 1, 10), "1", 999, 0, {}, "0", 1);
    auto f = hub();
    yukle(*f, "M001");
    QStringList gorulen;
    // Takes the place of the modal display, so the checks run inside AylikBakiye1Click while the
    // dialog still exists. The results go into gorulen, which outlives it.
    TFOzelCariEkrani::modalGoster = [&](QDialog& d) {
        auto* a = qobject_cast<TFCariBakiyeAylik*>(&d);
        ASSERT_NE(a, nullptr);
        a->show();
        const MemTable& t = *a->AnaSorgu();
        for (int r = 0; r < t.rowCount(); ++r)
            gorulen << metin(t, r, "clc_AyUnvan") + QLatin1Char('=') + a->dbgTV->columnByField(QStringLiteral("Sonuc"))->displayText(t.value(r, QStringLiteral("Sonuc")));
        for (const char* c : {"Borc", "Alacak", "Sonuc"})
            gorulen << a->dbgTV->footerText(a->dbgTV->columnByField(QString::fromLatin1(c)));
        // the printout: the grid as it shows, with its footer
        report::Report r;
        gridRaporu(*a->dbgTV, a->windowTitle(), r);
        // The pages exist only after prepare(), so it has to come before the text is read.
        r.prepare();
        const QString s = r.pageText(0);
        EXPECT_TRUE(s.contains(u8("Aralık 2024"))) << s.toStdString();
        EXPECT_TRUE(s.contains(QStringLiteral("110,00")));
        // A4 upright, in millimetres.
        EXPECT_EQ(r.page(0).size, QSizeF(210, 297));
        a->close();
    };
    f->AylikBakiye1Click();
    // The two Januaries stay apart, as the year is part of the month. The footer closes with 110
    // debit, 40 credit and their difference of 70.
    EXPECT_EQ(gorulen, (QStringList{u8("Ocak 2024=10,00"), u8("Aralık 2024=100,00"), u8("Ocak 2025=-40,00"),
                                    QStringLiteral("110,00"), QStringLiteral("40,00"), QStringLiteral("70,00")}));

    // an unknown display currency: a message, no query
    TFCariBakiyeAylik a;
    // Built directly and not through the hub, so a currency outside the four can be set.
    a.carino = QStringLiteral("M001");
    a.pb = QStringLiteral("XYZ");
    a.show();
    EXPECT_EQ(a.AnaSorgu()->rowCount(), 0);
    EXPECT_EQ(script.lastShown(), u8("Döküm para birimi TL, USD, EUR veya GBP olmalıdır."));
}

TEST_F(OzelCariTest, TheOpenerChecksTheRightAndPresetsTheAccount)
{
    DialogScript script;
    kart("120", QStringLiteral("001"), QStringLiteral("BUTIK"));
    QString gorulenNo;
    int gorulenTag = 0;
    bool gorulenOc = false;
    // The hub exists only while it is shown, so what the test needs later is copied into outer
    // variables from here.
    TFOzelCariEkrani::modalGoster = [&](QDialog& d) {
        auto* f = qobject_cast<TFOzelCariEkrani*>(&d);
        ASSERT_NE(f, nullptr);
        f->show();
        // The number was preset before show(), and the account's name is there right after it:
        // showing the hub loads the account without any input.
        gorulenNo = f->EdtCariNo->text();
        gorulenTag = f->Tag;
        gorulenOc = f->oc;
        EXPECT_EQ(f->EdtCariUnvan->text(), QStringLiteral("BUTIK"));
        // The registry knows the hub while it is open and must forget it on closing, as the check
        // after the call shows.
        EXPECT_EQ(Screens::instance(QStringLiteral("TFOzelCariEkrani")), f);
        f->close();
    };
    ozelCariEkraniAc(nullptr, QStringLiteral("M001"), 184100, true);
    EXPECT_EQ(gorulenNo, QStringLiteral("M001"));
    EXPECT_EQ(gorulenTag, 184100);
    EXPECT_TRUE(gorulenOc);
    EXPECT_EQ(Screens::instance(QStringLiteral("TFOzelCariEkrani")), nullptr);

    exec(QStringLiteral("delete from yetkiler where formno = 184100"));
    // Emptied so that the number from the first opening cannot hide a hub that opened in spite of
    // the missing right.
    gorulenNo.clear();
    ozelCariEkraniAc(nullptr, QStringLiteral("M001"));
    EXPECT_EQ(script.lastShown(), u8("Özel Cari Ekranına Yetkiniz Bulunmamaktadır."));
    EXPECT_TRUE(gorulenNo.isEmpty());
}

TEST_F(OzelCariTest, TheMenuEntryOpensTheHubWhichLoadsOnEnterAndKeepsItsGridLayout)
{
    DialogScript script;
    // Registers the real screens, since this test goes through the menu entry and not through a
    // hub it has built itself.
    registerAccountsScreens();
    ornekSatici();
    const int i = findMenuEntry(u8("9 - Cari › 4 - Özel Ekranlar"), u8("1 - Özel Cari Ekranı"));
    // A negative index means the entry was not found; it must not be used to read menuEntries().
    ASSERT_GE(i, 0);
    QString baslik, unvan;
    int tag = 0, satir = 0;
    // Queued before the menu runs, because run() does not return until the dialog closes. The
    // timer fires in the dialog's own event loop and works the screen from there.
    QTimer::singleShot(0, [&] {
        auto* f = qobject_cast<TFOzelCariEkrani*>(QApplication::activeModalWidget());
        if (!f) {
            ADD_FAILURE() << "no account hub";
            return;
        }
        baslik = f->windowTitle();
        tag = f->Tag;
        f->EdtCariNo->setFocus();
        QTest::keyClicks(f->EdtCariNo, QStringLiteral("S002"));
        // Real key presses, as the Return key itself has to load the account, not the exit handler
        // the other tests call.
        QTest::keyClick(f->EdtCariNo, Qt::Key_Return);
        unvan = f->EdtCariUnvan->text();
        satir = f->AnaSorgu()->rowCount();
        // A width chosen by the test, so it can be recognised in the layout file and in the next
        // hub.
        f->dbgDBTV->columnByField(QStringLiteral("Aciklama"))->setWidth(321);
        // Leaves through the screen's own button; without it the dialog would stay open and run()
        // would never return.
        f->findChild<QPushButton*>(QStringLiteral("btnBtnCikis"))->click();
    });
    MenuRunner().run(menuEntries()[i]);
    EXPECT_EQ(baslik, QStringLiteral("OZEL CARI EKRANI"));
    EXPECT_EQ(tag, 184100);
    EXPECT_EQ(unvan, QStringLiteral("KUMASCI"));
    EXPECT_EQ(satir, 3);
    EXPECT_EQ(Screens::instance(QStringLiteral("TFOzelCariEkrani")), nullptr);
    // The layout goes into the grid file, which is separate from the file with the filters, under
    // the hub's own section.
    EXPECT_TRUE(IniFile(dm->GridIniYolu()).readString(QStringLiteral("OzelCariEkrani"), QStringLiteral("ColumnLengths")).contains(QStringLiteral("321")));
    auto f = hub();
    // A new hub takes the width from the file, so the layout is read back as well as written.
    EXPECT_EQ(f->dbgDBTV->columnByField(QStringLiteral("Aciklama"))->width(), 321);
    EXPECT_TRUE(script.shown().isEmpty());
}
