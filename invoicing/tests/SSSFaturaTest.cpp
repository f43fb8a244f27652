// The invoice from movements: kinds, account and movement lists, the tick refresh, the
// lines by grouping mode, export, dates and rates, on a real company database.
#include "invoicing/tests/SSSFaturaFixture.h"

#include "core/Dm.h"
#include "invoicing/FaturaListeleri.h"
#include "invoicing/FaturaTurleri.h"
#include "invoicing/InvoicingScreens.h"
#include "invoicing/SSSFatura.h"
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "platform/testing/EnvVar.h"
#include "platform/testing/TestDb.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScopeGuard>
#include <gtest/gtest.h>

using namespace talvo;
using talvo::testing::EnvVar;
using talvo::testing::TempCompanyDb;

namespace {

using SSSFaturaTest = talvo::testing::SSSFaturaFixture;

// Each row is looked up by its kind word and compared field by field, with b.faturaTip in the
// message so that a failure names its row. Nakil and NakilIade share form number 162600, so the
// form number alone does not tell the kind; the title and the code do.
TEST_F(SSSFaturaTest, KindsCarryTheirCaptionsFormNumbersAccountColumnsAndCodes)
{
    // What a found kind must carry. The title goes through fromUtf8 and the code columns through
    // fromLatin1, so a title may hold Turkish letters while the codes stay plain.
    struct Beklenen {
        const char* faturaTip;
        const char* baslik;
        int formNo;
        const char* tipHesapNo;
        const char* kod;
    };
    const Beklenen tablo[] = {
        {"Sevk", "STOK FATURA (SEVK)", 162200, "SatisHesapNo", "SF"},
        {"SevkIade", "STOK FATURA (SEVKIADE)", 162400, "SatisHesapNo", "SI"},
        {"MalGiris", "STOK FATURA (MALGIRIS)", 162100, "AlisHesapNo", "AF"},
        {"AlisIade", "STOK FATURA (ALISIADE)", 162300, "AlisHesapNo", "AI"},
        {"Nakil", "STOK FATURA (NAKIL)", 162600, "SatisHesapNo", "NS"},
        {"NakilIade", "STOK FATURA (NAKILIADE)", 162600, "SatisHesapNo", "NI"},
        {"Istasyon", "STOK FATURA (ISTASYON)", 162800, "AlisHesapNo", "FSN"},
        {"Uretim", "STOK FATURA (URETIM)", 162900, "AlisHesapNo", "USN"},
        {"Fire", "STOK FATURA (FIRE)", 162910, "AlisHesapNo", "FRN"},
    };
    for (const Beklenen& b : tablo) {
        // kind words are found in any letter case
        const FaturaTuru* t = faturaTuruBul(QString::fromLatin1(b.faturaTip).toLower());
        // A missing kind has to end the test here, because the lines below read through t.
        ASSERT_NE(t, nullptr) << b.faturaTip;
        EXPECT_EQ(QString::fromUtf8(t->sssBaslik), QString::fromUtf8(b.baslik)) << b.faturaTip;
        EXPECT_EQ(t->sssFormNo, b.formNo) << b.faturaTip;
        EXPECT_EQ(QString::fromLatin1(t->tipHesapNo), QString::fromLatin1(b.tipHesapNo)) << b.faturaTip;
        EXPECT_EQ(t->tipKodu(), QString::fromLatin1(b.kod)) << b.faturaTip;
        // tipKodu() and hareketTip must give the same code, "SF" for Sevk for instance. If one is
        // changed without the other, this pair of checks fails.
        EXPECT_EQ(QString::fromLatin1(t->hareketTip), QString::fromLatin1(b.kod)) << b.faturaTip;
        EXPECT_TRUE(hareketFaturaTuru(*t));
    }
    // debited: SF, AI, NS, FRN
    for (const char* k : {"Sevk", "AlisIade", "Nakil", "Fire"})
        EXPECT_TRUE(faturaTuruBul(QString::fromLatin1(k))->cariBorc) << k;
    // The kinds not debited. With the four above they cover the nine kinds of the table, so a new
    // movement kind needs a row there and a place in one of these two lists.
    for (const char* k : {"SevkIade", "MalGiris", "NakilIade", "Istasyon", "Uretim"})
        EXPECT_FALSE(faturaTuruBul(QString::fromLatin1(k))->cariBorc) << k;
    // PazarYeri is a known kind without being a movement kind, while Kasa is no kind and gives
    // null. Callers have to tell these two answers apart.
    EXPECT_FALSE(hareketFaturaTuru(*faturaTuruBul(QStringLiteral("PazarYeri"))));
    EXPECT_EQ(faturaTuruBul(QStringLiteral("Kasa")), nullptr);

    // the kind stays the form's whatever the menu's session code says
    auto f = ac("AlisIade");
    EXPECT_EQ(QString::fromLatin1(f->tur()->tip), QStringLiteral("AI"));
}

// The account list and the movement list are filtered by the kind's table, the two rights texts,
// the invoice link and the deleted flag. Each movement below fails at most one of these, so a
// wrong list points at the filter that broke.
TEST_F(SSSFaturaTest, AccountAndMovementListsFollowTheKindAndTheCardRights)
{
    // Writes one purchase return. The extra fields come in by value, so the warehouse is added to
    // a copy and the caller's map is left as it was.
    const auto iade = [&](qint64 no, const char* cari, const char* depo, QVariantMap ek = {}) {
        ek.insert(QStringLiteral("depokod"), QString::fromLatin1(depo));
        bas("sss_hr_basalisiade", no, cari, gun, ek);
    };
    iade(1, "S001", "D1");                                               // supplier outside the rights
    iade(2, "S002", "D1");
    iade(3, "S002", "D2");                                               // warehouse outside the rights
    iade(4, "S002", "D1", {{QStringLiteral("link_faturasistemno"), 9}}); // invoiced
    iade(5, "S002", "D1", {{QStringLiteral("silindi"), 1}});             // deleted
    // The rights are pieces of SQL condition, not lists of codes. They are set before the form is
    // opened, because its account list is already checked right after opening.
    dm->CariYetkim = QStringLiteral("kartno = 'S002'");
    dm->DepoYetkim = QStringLiteral("depokod = 'D1'");
    auto f = ac("AlisIade", "chbStokGruplu");
    // S001 has an open movement in the permitted warehouse D1, so the account right alone keeps it
    // out.
    EXPECT_EQ(kartlar(*f), QStringList{QStringLiteral("S002")});
    f->EdtCariNo->setChecked(QStringLiteral("S002"), true);
    // Of the movements 2 to 5 of S002, 3 falls to the warehouse right, 4 to its link 9 and 5 to
    // its deleted flag, which leaves 2.
    EXPECT_EQ(hareketler(*f), QStringList{QStringLiteral("2")});
    EXPECT_EQ(f->EdtcariUnvan->text(), QStringLiteral("İPLİKÇİ AŞ"));
    // With an account ticked but no movement yet, the invoice date is the database's current date.
    // Ticking a movement is what brings in the movement's date, as the due date test shows.
    EXPECT_EQ(f->EdtFaturaTarih->text(), TDm::GetSqlDate().toString(QStringLiteral("dd.MM.yyyy")));
    // The hour depends on when the test runs, so just the ending is fixed.
    EXPECT_TRUE(f->DSaat->text().endsWith(QStringLiteral(":00")));

    // transfer returns list only transfers with iade 1
    dm->CariYetkim.clear();
    // Both rights are emptied because the kinds below use M001 and M002, which the S002 condition
    // would hide.
    dm->DepoYetkim.clear();
    bas("sss_hr_basnakilfiyatli", 7, "M001", gun, {{QStringLiteral("iade"), 0}});
    bas("sss_hr_basnakilfiyatli", 8, "M002", gun, {{QStringLiteral("iade"), 1}});
    // Both transfers lie in the same table and differ in iade alone: 8 with iade 1 belongs to the
    // return, 7 with iade 0 to the plain transfer.
    EXPECT_EQ(kartlar(*ac("NakilIade")), QStringList{QStringLiteral("M002")});
    EXPECT_EQ(kartlar(*ac("Nakil")), QStringList{QStringLiteral("M001")});

    // a despatch that a live invoice names is invoiced although its link is 0
    bas("sss_hr_bassevk", 30, "M001", gun);
    bas("sss_hr_bassevk", 31, "M001", gun);
    // The invoice names its despatches as a comma list. 30 stands second, after 130, so it has to
    // be found as an element inside the list; 31 is not named and stays on offer.
    exec(QStringLiteral("insert into om_hr_basfatura (sistemno, tip, carino, origintablo, originidler, silindi) "
                        "values (70, 'SF', 'M001', 'SEVK', '130,30,', 0)"));
    auto s = ac("Sevk");
    s->EdtCariNo->setChecked(QStringLiteral("M001"), true);
    EXPECT_EQ(hareketler(*s), QStringList{QStringLiteral("31")});
    // the marketplace kind has no movement source
    EXPECT_TRUE(kartlar(*ac("PazarYeri")).isEmpty());
}

// Each tick or untick rebuilds the numbers, the filter text and the grid from the ticked
// movements. One form goes through ticking, unticking and a refused second account, and another
// covers waybill mode.
TEST_F(SSSFaturaTest, TickingMovementsKeepsNumbersListsAndTheWaybillRule)
{
    // Both despatches hold the same model with quantity 1, so in model mode they must fall into
    // one line.
    for (qint64 no : {40, 44}) {
        bas("sss_hr_bassevk", no, "M001", gun);
        satir("sss_hr_detsevk", no, "M1-K-S", "M1", 1, 10, 20, 2);
    }
    auto f = ac("Sevk", "chbModelGruplu");
    f->EdtCariNo->setChecked(QStringLiteral("M001"), true);
    EXPECT_EQ(hareketler(*f), (QStringList{QStringLiteral("40"), QStringLiteral("44")}));
    f->hareketSec(40, true);
    f->hareketSec(44, true);
    // The same ticks are kept in three shapes: hn without a closing comma, originidler with one,
    // and check as an SQL condition joined by "or". Code that reads one of them cannot take
    // another in its place.
    EXPECT_EQ(f->hn, QStringLiteral("40,44"));
    EXPECT_EQ(f->originidler, QStringLiteral("40,44,"));
    EXPECT_EQ(f->check, QStringLiteral("( ( hareketno = '40') or (hareketno = '44')  )"));
    // The invoice number follows the movement ticked last, here 44 after 40.
    EXPECT_EQ(f->EdtFaturaNo->text(), QStringLiteral("44"));
    ASSERT_EQ(f->mt->rowCount(), 1);
    // One piece from 40 and one from 44 make 1 + 1 = 2 on the shared line.
    EXPECT_EQ(alan(*f, 0, "Miktar"), 2);
    f->hareketSec(40, false);
    f->hareketSec(44, false);
    EXPECT_EQ(f->mt->rowCount(), 0);
    EXPECT_EQ(f->originidler, QString());
    // Unticking empties the lines and originidler but leaves the invoice number of the last tick
    // standing.
    EXPECT_EQ(f->EdtFaturaNo->text(), QStringLiteral("44"));

    // a waybill takes one movement: the second tick is refused and the lines stay
    auto w = ac("Sevk", "chbModelGruplu", "irs");
    w->EdtCariNo->setChecked(QStringLiteral("M001"), true);
    w->hareketSec(40, true);
    // The script has to exist before the tick that raises a message, because it is what catches
    // the dialog and keeps its text.
    DialogScript ds;
    w->hareketSec(44, true);
    EXPECT_EQ(ds.lastShown(), QStringLiteral("İrsaliye Modunda Tek Bir Hareket Seçiniz!"));
    ASSERT_EQ(w->mt->rowCount(), 1);
    // The quantity stays 1. Had the refused movement 44 been added, the shared model line would
    // show 2.
    EXPECT_EQ(alan(*w, 0, "Miktar"), 1);

    // two accounts: refused, movement list and grid emptied
    ds.clearShown();
    f->hareketSec(40, true);
    f->EdtCariNo->setChecked(QStringLiteral("M002"), true);   // not offered: nothing happens
    // M002 gets an open movement now, and Doldur reads the lists again so that the account is
    // offered. After that the test ticks M001 and movement 40 afresh.
    bas("sss_hr_bassevk", 45, "M002", gun);
    f->Doldur();
    f->EdtCariNo->setChecked(QStringLiteral("M001"), true);
    f->hareketSec(40, true);
    // One line must be there before the second account is ticked; without it the empty grid
    // checked at the end would prove nothing.
    EXPECT_EQ(f->mt->rowCount(), 1);
    f->EdtCariNo->setChecked(QStringLiteral("M002"), true);
    EXPECT_EQ(ds.lastShown(), QStringLiteral("Aynı Anda Birden Fazla Cari Seçilemez!"));
    EXPECT_EQ(f->chbBekleyenler->count(), 0);
    EXPECT_EQ(f->mt->rowCount(), 0);
}

// A model line's double click opens the model card only with the card's opening right; the
// card keeps no number of its own, so nothing on it can be added, changed or deleted.
TEST_F(SSSFaturaTest, AModelLineOpensTheModelCardOnlyWithItsRight)
{
    // Static because a member function of a local struct cannot use the test's automatic
    // variables. It therefore outlives the test body and is cleared before use, so that a repeated
    // run starts empty.
    static QList<QVariantMap> acilan;
    acilan.clear();
    Screens::add(QStringLiteral("TFModelKart"), [](QWidget* p) -> QWidget* {
        struct Kart : QDialog {
            using QDialog::QDialog;
            // Replaces the dialog's own loop: it notes the properties set on the card before it
            // was run and returns at once, so the double click does not wait for a user.
            int exec() override
            {
                acilan << QVariantMap{{QStringLiteral("kod"), property("DefaultKartNo")}, {QStringLiteral("tag"), property("Tag")}};
                return Rejected;
            }
        };
        return new Kart(p);
    });
    // The guard takes the fake card off the screen list even when an ASSERT leaves the test early.
    const auto kaldir = qScopeGuard([] { Screens::remove(QStringLiteral("TFModelKart")); });
    bas("sss_hr_bassevk", 40, "M001", gun);
    satir("sss_hr_detsevk", 40, "M1-K-S", "M1", 1, 10, 20, 2);
    auto f = ac("Sevk", "chbModelGruplu");
    f->EdtCariNo->setChecked(QStringLiteral("M001"), true);
    f->hareketSec(40, true);
    ASSERT_EQ(f->mt->rowCount(), 1);
    DialogScript script;
    f->dbgTVCellDblClick(0);
    EXPECT_EQ(script.shown(), QStringList{QStringLiteral("Yetkiniz Yoktur!")});
    EXPECT_TRUE(acilan.isEmpty());
    // The right is granted while the form is open and the same form then opens the card, so the
    // right is looked at on each double click and not once at opening.
    yetki(151400);
    script.clearShown();
    f->dbgTVCellDblClick(0);
    EXPECT_TRUE(script.shown().isEmpty()) << script.shown().join(u'|').toStdString();
    ASSERT_EQ(acilan.size(), 1);
    // The card gets the line's StokKod, which in model mode is the model code and not the code of
    // a single stock card.
    EXPECT_EQ(acilan[0].value(QStringLiteral("kod")).toString(), f->mt->value(0, QStringLiteral("StokKod")).toString());
    EXPECT_EQ(acilan[0].value(QStringLiteral("tag")).toInt(), 0);
}

// Two despatches with different terms go into one invoice. Surcharge rates add up, the due date
// follows the 45 days, and collections are summed per currency.
TEST_F(SSSFaturaTest, DespatchesGiveDueDateSurchargesAndCollections)
{
    // Payment terms are 45 and 0 days. The later check expects 45 days from 10.05.2024: 21 days to
    // the end of May and 24 more give 24.06.2024, so the 0 of despatch 52 does not pull the due
    // date back.
    bas("sss_hr_bassevk", 51, "M001", gun,
        {{QStringLiteral("sipvade"), 45}, {QStringLiteral("eklenecekkdv"), 12}, {QStringLiteral("indirileniskonto"), 0}});
    bas("sss_hr_bassevk", 52, "M001", gun,
        {{QStringLiteral("sipvade"), 0}, {QStringLiteral("eklenecekkdv"), 8}, {QStringLiteral("indirileniskonto"), 5}});
    satir("sss_hr_detsevk", 51, "M1-K-S", "M1", 1, 10, 20, 2);
    satir("sss_hr_detsevk", 52, "M2-S", "M2", 2, 5, 20, 2);
    // 150 TL cash against 51, 20 USD by card against 52, a deleted cash receipt that counts nothing
    for (const auto& [no, silindi, tutar] : {std::tuple{900, 0, 150.0}, {901, 1, 70.0}}) {
        // A receipt has a head, which names its despatch in shn and its currency, and a detail row
        // with the amount, joined by hareketno.
        insert("om_hr_baskasatahsil", {{QStringLiteral("hareketno"), no},
                                       {QStringLiteral("silindi"), silindi},
                                       {QStringLiteral("ht"), 1},
                                       {QStringLiteral("shn"), 51},
                                       {QStringLiteral("parabirimi"), QStringLiteral("TL")}});
        insert("om_hr_detkasatahsil", {{QStringLiteral("hareketno"), no}, {QStringLiteral("tutar"), tutar}});
    }
    // Card payments are built the same way, but head and detail are joined by islemno, which is
    // inserted as text here.
    insert("om_hr_baskkodeme", {{QStringLiteral("islemno"), QStringLiteral("77")},
                                {QStringLiteral("ht"), 1},
                                {QStringLiteral("shn"), 52},
                                {QStringLiteral("parabirimi"), QStringLiteral("USD")}});
    insert("om_hr_detkkodeme", {{QStringLiteral("islemno"), QStringLiteral("77")}, {QStringLiteral("tutar"), 20.0}});
    auto f = ac("Sevk", "chbStokGruplu");
    f->EdtCariNo->setChecked(QStringLiteral("M001"), true);
    f->hareketSec(51, true);
    // Just despatch 51 is ticked, so the 20 USD taken against 52 must not show yet. The deleted
    // receipt would have made the first sum 220,00.
    EXPECT_EQ(f->cxTextEdit1->text(), QStringLiteral("150,00 TL #0,00 USD #0,00 EUR "));
    f->hareketSec(52, true);
    EXPECT_EQ(f->EdtFaturaTarih->text(), QStringLiteral("10.05.2024"));
    EXPECT_EQ(f->DTarih->text(), QStringLiteral("24.06.2024"));
    // The rates of both despatches add up: 12 + 8 = 20 for the VAT surcharge and 0 + 5 = 5 for the
    // discount.
    EXPECT_EQ(f->EkKdv, 20);
    EXPECT_EQ(f->EkIskonto, 5);
    // Sums stay in the currency they were paid in; 20 USD is shown beside the 150 TL and not
    // converted into it.
    EXPECT_EQ(f->cxTextEdit1->text(), QStringLiteral("150,00 TL #20,00 USD #0,00 EUR "));
    EXPECT_TRUE(f->cxTextEdit1->isReadOnly());
    // stock mode: one line per movement line, Id the movement
    ASSERT_EQ(f->mt->rowCount(), 2);
    EXPECT_EQ(f->mt->value(0, QStringLiteral("Id")).toLongLong(), 51);
    EXPECT_EQ(metin(*f, 1, "StokKod"), QStringLiteral("M2-S"));
    EXPECT_EQ(metin(*f, 1, "Birim"), QStringLiteral("Metre"));
    EXPECT_EQ(metin(*f, 0, "Birim"), QStringLiteral("Adet"));   // a model without a unit
    EXPECT_EQ(metin(*f, 0, "HesapNo"), QStringLiteral("600.02"));
    EXPECT_EQ(f->IslemKurUsd, 31);
}

// Follows the grid through the grouping modes on one set of rows, then through a user's edit, and
// ends with the priced transfer, which fills another price column.
TEST_F(SSSFaturaTest, LinesAreGroupedWithWeightedPricesAndRecomputedOnEdit)
{
    bas("sss_hr_bassevk", 60, "M001", gun);
    // The two M1 variants have different quantities and prices, so a plain average of the prices
    // (16) and the weighted one (14) cannot be confused.
    satir("sss_hr_detsevk", 60, "M1-K-S", "M1", 3, 12, 18, 6.48);
    satir("sss_hr_detsevk", 60, "M1-M-S", "M1", 1, 20, 18, 3.6);
    satir("sss_hr_detsevk", 60, "M2-S", "M2", 2, 5, 18, 1.8, "USD");
    auto f = ac("Sevk", "chbModelGruplu");
    f->EdtCariNo->setChecked(QStringLiteral("M001"), true);
    f->hareketSec(60, true);
    ASSERT_EQ(f->mt->rowCount(), 2);
    EXPECT_EQ(metin(*f, 0, "StokKod"), QStringLiteral("M1"));
    EXPECT_EQ(metin(*f, 0, "StokUnvan"), QStringLiteral("GÖMLEK"));
    // In model mode Id is 1 and not the movement number 60. Stock mode puts the movement there, so
    // code that reads Id has to know the mode.
    EXPECT_EQ(f->mt->value(0, QStringLiteral("Id")).toLongLong(), 1);
    EXPECT_EQ(alan(*f, 0, "Miktar"), 4);
    // The price is the amount over the quantity: 3 x 12 + 1 x 20 = 56, and 56 / 4 = 14. The VAT is
    // the sum of the rows, 6.48 + 3.6 = 10.08.
    EXPECT_DOUBLE_EQ(alan(*f, 0, "BirimFiyat"), 14);
    EXPECT_DOUBLE_EQ(alan(*f, 0, "Tutar"), 56);
    EXPECT_DOUBLE_EQ(alan(*f, 0, "KdvTutar"), 10.08);
    EXPECT_EQ(metin(*f, 0, "HesapNo"), QStringLiteral("600.01"));
    EXPECT_EQ(metin(*f, 1, "PB"), QStringLiteral("USD"));

    // colour mode: one line per model and colour
    f->chbRenkGruplu->setChecked(true);
    ASSERT_EQ(f->mt->rowCount(), 3);
    EXPECT_EQ(metin(*f, 0, "StokKod"), QStringLiteral("M1 KIRMIZI"));
    EXPECT_EQ(metin(*f, 0, "StokUnvan"), QStringLiteral("GÖMLEK"));
    EXPECT_EQ(metin(*f, 1, "StokKod"), QStringLiteral("M1 MAVİ"));
    EXPECT_EQ(metin(*f, 2, "StokKod"), QStringLiteral("M2"));   // a card without a colour

    // the user's edit recomputes the line
    f->chbModelGruplu->setChecked(true);
    f->mt->setValue(0, QStringLiteral("KdvOran"), 20);
    f->mt->setValue(0, QStringLiteral("BCode"), 1.25);
    // The last of three edits, each of which recomputes the line. 4 x 7.5 = 30 for Tutar, 4 x 1.25
    // = 5 for TCode, VAT at 20 percent of the 30 alone = 6, and together 41.
    f->mt->setValue(0, QStringLiteral("BirimFiyat"), 7.5);
    EXPECT_DOUBLE_EQ(alan(*f, 0, "Tutar"), 30);
    EXPECT_DOUBLE_EQ(alan(*f, 0, "TCode"), 5);
    EXPECT_DOUBLE_EQ(alan(*f, 0, "KdvTutar"), 6);
    EXPECT_DOUBLE_EQ(alan(*f, 0, "TopTutar"), 41);
    // footer sums in the print's order: Miktar, Tutar-T, KdvTutar, TopTutar, Tutar-A
    EXPECT_EQ(f->altToplamMetni(0), QStringLiteral("6,00"));
    // 30 from the edited line and 2 x 5 = 10 from the USD line. The footer adds the column as it
    // stands, without regard to currency.
    EXPECT_EQ(f->altToplamMetni(1), QStringLiteral("40,00"));

    // a priced transfer puts its price in BF-A
    bas("sss_hr_basnakilfiyatli", 61, "M002", gun, {{QStringLiteral("iade"), 0}});
    insert("sss_hr_detnakilfiyatli", {{QStringLiteral("hareketno"), 61},
                                      {QStringLiteral("sirano"), 1},
                                      {QStringLiteral("stokkod"), QStringLiteral("M2-S")},
                                      {QStringLiteral("modelkod"), QStringLiteral("M2")},
                                      {QStringLiteral("miktar"), 3.0},
                                      {QStringLiteral("birimfiyat"), 9.0},
                                      {QStringLiteral("parabirimi"), QStringLiteral("EUR")}});
    auto n = ac("Nakil", "chbModelGruplu");
    n->EdtCariNo->setChecked(QStringLiteral("M002"), true);
    n->hareketSec(61, true);
    ASSERT_EQ(n->mt->rowCount(), 1);
    // The price 9 lands in BCode and BirimFiyat stays 0, so the total is 3 x 9 = 27 and comes from
    // the TCode side of the line.
    EXPECT_EQ(alan(*n, 0, "BCode"), 9);
    EXPECT_EQ(alan(*n, 0, "BirimFiyat"), 0);
    EXPECT_EQ(alan(*n, 0, "TopTutar"), 27);
    EXPECT_EQ(metin(*n, 0, "HesapNo"), QStringLiteral("153.01"));
}

// Receipts of this kind come from two tables that number their movements separately. Both hold a
// movement 12 here, so the number alone does not name one.
TEST_F(SSSFaturaTest, ProductionReceiptsAreTickedByTableAndNumber)
{
    bas("sss_hr_basuretimdenmalgiris", 12, "S001", gun);
    insert("sss_hr_deturetimdenmalgiris", {{QStringLiteral("hareketno"), 12},
                                           {QStringLiteral("sirano"), 1},
                                           {QStringLiteral("stokkod"), QStringLiteral("M1-K-S")},
                                           {QStringLiteral("modelkod"), QStringLiteral("M1")},
                                           {QStringLiteral("miktar"), 5.0},
                                           {QStringLiteral("birimfiyat"), 4.0}});
    // Same number as above, in the other table, with another account, model, quantity and price,
    // so that a mix-up would show in the line.
    bas("tek_hr_basdefolugiris", 12, "S002", gun);
    insert("tek_hr_detdefolugiris", {{QStringLiteral("hareketno"), 12},
                                     {QStringLiteral("sirano"), 1},
                                     {QStringLiteral("stokkod"), QStringLiteral("M2-S")},
                                     {QStringLiteral("modelkod"), QStringLiteral("M2")},
                                     {QStringLiteral("miktar"), 7.0},
                                     {QStringLiteral("birimfiyat"), 3.0}});
    auto f = ac("Uretim", "chbModelGruplu");
    // The account list joins the accounts of both tables.
    EXPECT_EQ(kartlar(*f), (QStringList{QStringLiteral("S001"), QStringLiteral("S002")}));
    f->EdtCariNo->setChecked(QStringLiteral("S001"), true);
    f->hareketSec(12, true);
    // One line, of model M1. Had 12 been looked up by number alone, the M2 row of the other table
    // would have come along.
    ASSERT_EQ(f->mt->rowCount(), 1);
    EXPECT_EQ(metin(*f, 0, "StokKod"), QStringLiteral("M1"));
    EXPECT_EQ(alan(*f, 0, "BCode"), 4);
    // The detail row names no currency, and both the line and the form's currency box show TL.
    EXPECT_EQ(metin(*f, 0, "PB"), QStringLiteral("TL"));
    EXPECT_EQ(f->chb_ParaBirimi->currentText(), QStringLiteral("TL"));
}

// Export is a state of the form and not a single change of the lines: rows added while it is on
// get rate 0 too, and switching it off puts a rate back.
TEST_F(SSSFaturaTest, ExportSwitchShowsItsColumnsAndCodesAndKeepsVatZero)
{
    // Two despatches, because one is ticked before the export switch and the other after it; both
    // stored rows carry 20 percent VAT.
    for (qint64 no : {70, 71}) {
        bas("sss_hr_bassevk", no, "M001", gun);
        satir("sss_hr_detsevk", no, "M1-K-S", "M1", 2, 10, 20, 4);
    }
    auto f = ac("Sevk", "chbStokGruplu");
    f->EdtCariNo->setChecked(QStringLiteral("M001"), true);
    f->hareketSec(70, true);
    EXPECT_FALSE(f->dbgTV->columnByName(QStringLiteral("dbgTVGTipNo"))->isVisible());
    // click() sends the clicked signal as a user's mouse does, which setChecked would not.
    f->chbIhracat->click();
    for (const char* ad : {"dbgTVTeslimSarti", "dbgTVGTipNo", "dbgTVEsyaGonderimSekli", "dbgTVUlke", "dbgTVIL",
                           "dbgTVILce"})
        EXPECT_TRUE(f->dbgTV->columnByName(QLatin1String(ad))->isVisible()) << ad;
    ASSERT_EQ(f->chcIhracat->entryCount(), 76);
    EXPECT_EQ(f->chcIhracat->entryCode(0), QStringLiteral("101"));
    EXPECT_EQ(f->chcIhracat->entryCode(75), QStringLiteral("351"));
    // Position of code 301 in the list. It shifts when a code is added or removed before it, and
    // so do the count and the last index checked above.
    const int i301 = 46;
    EXPECT_EQ(f->chcIhracat->entryCode(i301), QStringLiteral("301"));
    // The entry text begins with a blank, which is part of the expected value.
    EXPECT_EQ(f->chcIhracat->entryText(i301), QStringLiteral(" 11/1-a Mal İhracatı"));
    EXPECT_EQ(teslimSartlari().size(), 16);
    EXPECT_EQ(esyaGonderimSekilleri().size(), 11);
    EXPECT_EQ(alan(*f, 0, "KdvOran"), 0);
    EXPECT_EQ(alan(*f, 0, "KdvTutar"), 0);
    // 2 x 10 = 20 with nothing added, although the stored row has a VAT of 4.
    EXPECT_EQ(alan(*f, 0, "TopTutar"), 20);

    f->chcIhracat->setChecked(QStringLiteral("302"), true);
    EXPECT_EQ(f->IstisnaKod, QStringLiteral("302"));
    // Ticking another movement must neither bring back the stored 20 percent nor drop the
    // exemption code already chosen.
    f->hareketSec(71, true);
    ASSERT_EQ(f->mt->rowCount(), 2);
    EXPECT_EQ(alan(*f, 1, "KdvOran"), 0);
    EXPECT_EQ(alan(*f, 1, "KdvTutar"), 0);
    EXPECT_EQ(f->IstisnaKod, QStringLiteral("302"));

    DialogScript ds;
    f->chcIhracat->setChecked(QStringLiteral("303"), true);
    EXPECT_EQ(ds.lastShown(), QStringLiteral("Aynı Anda Birden Fazla İstisna Kod Seçilemez!"));

    // unticking gives every line the default sales rate
    dm->DefaultKdvOran = 10;
    f->chbIhracat->click();
    EXPECT_EQ(alan(*f, 0, "KdvOran"), 10);
    EXPECT_DOUBLE_EQ(alan(*f, 0, "KdvTutar"), 2);
    EXPECT_FALSE(f->chcIhracat->isVisible());
}

// A rate stored on the movement wins, a stored 0 falls back to the table of the invoice date, and
// a later change of date takes that date's rates.
TEST_F(SSSFaturaTest, RatesComeFromTheMovementOrTheInvoiceDateNeverToday)
{
    const QDate gun2(2024, 3, 1);
    kur(gun2, "USD", 31.5);
    kur(gun2, "EUR", 34);
    kur(gun2, "GBP", 39);
    // kur1 is 0 and kur2 is 33, while the table has 31.5 and 34 for that day, so each expected
    // value shows which source was used.
    bas("sss_hr_basmalgiris", 80, "S001", gun2, {{QStringLiteral("kur1"), 0}, {QStringLiteral("kur2"), 33}});
    satir("sss_hr_detmalgiris", 80, "M1-K-S", "M1", 1, 10, 20, 2);
    auto f = ac("MalGiris", "chbStokGruplu");
    f->EdtCariNo->setChecked(QStringLiteral("S001"), true);
    f->hareketSec(80, true);
    EXPECT_EQ(f->IslemKurUsd, 31.5);   // the stored 0 takes the invoice date's rate
    EXPECT_EQ(f->IslemKurEur, 33);     // the movement's own
    // The movement names no payment term, so the due date is the invoice date itself.
    EXPECT_EQ(f->DTarih->text(), QStringLiteral("01.03.2024"));

    // a date without a GBP row asks; declining leaves GBP at 0
    yetki(173100);
    const QDate gun3(2024, 6, 3);
    kur(gun3, "USD", 32);
    kur(gun3, "EUR", 35);
    f->EdtFaturaTarih->setText(QStringLiteral("03.06.2024"));
    DialogScript ds;
    ds.answer(DlgButton::No);
    // setText does not make the field lose the focus, so the exit handler is called by hand. The
    // answer No is queued before it, because the question comes up inside this call.
    f->EdtFaturaTarihExit();
    // value(0) gives an empty text when no dialog was shown, so a missing question fails the check
    // instead of reading past the list.
    EXPECT_TRUE(ds.shown().value(0).contains(QStringLiteral("GBP"))) << ds.shown().join(u'|').toStdString();
    EXPECT_EQ(f->IslemKurUsd, 32);
    // The new date's 35 replaces the 33 that came from the movement.
    EXPECT_EQ(f->IslemKurEur, 35);
    // Declining leaves 0 and does not fall back on the 39 stored for the earlier date.
    EXPECT_EQ(f->IslemKurGbp, 0);
    // an empty date keeps the rates
    f->EdtFaturaTarih->clear();
    f->EdtFaturaTarihExit();
    EXPECT_EQ(f->IslemKurUsd, 32);
}

// The first part checks that the card button's refusal depends on the kind, the second that the
// grouping mode passes from one form to the next.
TEST_F(SSSFaturaTest, AccountCardNeedsItsRightAndTheGroupingModeIsRemembered)
{
    bas("sss_hr_bassevk", 90, "M001", gun);
    bas("sss_hr_basmalgiris", 91, "S001", gun);
    // One kind with a customer and one with a supplier; the same button has to name the matching
    // card in its refusal.
    const struct {
        const char* tur;
        const char* cari;
        const char* mesaj;
    } durumlar[] = {{"Sevk", "M001", "Cari Kart(Müşteri) Ekranına Yetkiniz Bulunmamaktadır."},
                    {"MalGiris", "S001", "Cari Kart(Satıcı) Ekranına Yetkiniz Bulunmamaktadır."}};
    for (const auto& d : durumlar) {
        auto f = ac(d.tur);
        f->EdtCariNo->setChecked(QString::fromLatin1(d.cari), true);
        // A new script per round, so that shown() holds that round's message and nothing else.
        DialogScript ds;
        f->BtnCariKartClick();
        EXPECT_EQ(ds.shown(), QStringList{QString::fromUtf8(d.mesaj)});
    }

    {
        // The inner block closes and destroys the first form before the second is opened. Neither
        // call names a mode, so the Stok found later can come just from what the first form left
        // stored.
        auto f = ac("Sevk");
        EXPECT_EQ(f->gruplama(), Gruplama::Yok);   // first use: no mode
        f->chbStokGruplu->setChecked(true);
        f->close();
    }
    auto g = ac("Sevk");
    EXPECT_EQ(g->gruplama(), Gruplama::Stok);
}

// Uses the opener of the form class itself, TFrmSSSFatura::ac, and not the fixture helper ac that
// the other tests call. It returns false both for a missing right and for an unknown kind word,
// and a message tells the two apart.
TEST_F(SSSFaturaTest, OpenersNeedTheRightAndGetOneInstance)
{
    registerInvoicingScreens();
    DialogScript ds;
    EXPECT_FALSE(TFrmSSSFatura::ac(QVariantMap{{QStringLiteral("Fatura_Tip"), QStringLiteral("Sevk")}}));
    EXPECT_EQ(ds.lastShown(), QStringLiteral("Yetkiniz Yoktur!"));
    // a word of no kind opens nothing and says nothing more
    ds.clearShown();
    // The kind is looked up before the right is refused: the user still lacks the right, yet an
    // unknown word brings no message.
    EXPECT_FALSE(TFrmSSSFatura::ac(QVariantMap{{QStringLiteral("Fatura_Tip"), QStringLiteral("Kasa")}}));
    EXPECT_TRUE(ds.shown().isEmpty());
}

} // namespace
