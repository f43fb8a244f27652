// The account trial balance over hand-made ledger rows: the three query forms and their
// totals per currency, the balance band and the other filters, the account rights, the row
// figures (last invoice and payment, days since, average due dates), the workbook and its mail.
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/MemTable.h"
#include "platform/SheetReader.h"
#include "reports/CariMizan.h"
#include "reports/tests/RaporFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using namespace talvo;
using namespace talvo::testing;

namespace {

// Builds accounts, ledger rows, invoices and payments by direct inserts, then checks the trial
// balance computed from them. Most tests go through calistir, which runs CariMizanService with a
// filter and returns the rows as text, while the full result stays in the shared mt for reading
// single cells. Anything read from mt or eksik therefore belongs to the latest calistir call. The
// tests of printing, workbook, mail and user rights drive TFCariMizan instead, which has an mt of
// its own.
class CariMizanTest : public RaporFixture {
protected:
    void SetUp() override
    {
        RaporFixture::SetUp();
        dm->SLParaBirimleri = kDortParaBirimi;
    }

    // An account card: "M0001" is kebir 120, card 0001.
    void kart(const QString& hesap, const char* unvan, const char* pb = "TL", const char* il = "İSTANBUL")
    {
        // A first letter other than M puts the card under kebir 320, so "S0005" becomes card 0005
        // there. mid(1) drops the letter, which is not stored.
        exec("insert into om_kr_mskart (kebir, kartno, unvan, defaultpb, il, telno, cepno, aktif) "
             "values (:k, :n, :u, :pb, :il, '0212', '0532', 1)",
             {{"k", hesap.startsWith(u'M') ? QStringLiteral("120") : QStringLiteral("320")},
              {"n", hesap.mid(1)},
              {"u", QString::fromUtf8(unvan)},
              {"pb", QLatin1String(pb)},
              {"il", QString::fromUtf8(il)}});
    }
    // A ledger row in its currency; the TL and USD columns at 33 TL the dollar.
    void hareket(const QString& hesap, const QDate& tarih, const char* pb, double borc, double alacak, const QDate& vade = {},
                 const char* drm = "1")
    {
        // Only TL and USD are catered for; another currency would be taken at 1 TL. A credit of 50
        // USD is stored as 1650 in the TL column and 50 in the USD one, a debit of 1000 TL as 1000
        // and 30.303.
        const double tl = QLatin1String(pb) == QLatin1String("USD") ? 33 : 1;
        // The EUR and GBP columns stay 0, so a listing in those currencies shows zeros. A due date
        // left out is bound as a null of date type, not as an invalid date.
        exec("insert into om_hr_carihareket (carino, tarih, drm, parabirimi, dparabirimi, borc, alacak, dborc_tl, dalacak_tl, "
             "dborc_usd, dalacak_usd, dborc_eur, dalacak_eur, dborc_gbp, dalacak_gbp, vade, karsiliksiz, flgkurfarki, silindi) "
             "values (:c, :t, :d, :pb, :pb, :b, :a, :btl, :atl, :busd, :ausd, 0, 0, 0, 0, :v, '0', 0, 0)",
             {{"c", hesap},
              {"t", tarih},
              {"d", QLatin1String(drm)},
              {"pb", QLatin1String(pb)},
              {"b", borc},
              {"a", alacak},
              {"btl", borc * tl},
              {"atl", alacak * tl},
              {"busd", borc * tl / 33},
              {"ausd", alacak * tl / 33},
              {"v", vade.isValid() ? QVariant(vade) : QVariant(QMetaType(QMetaType::QDate))}});
    }
    void fatura(qint64 no, const QString& hesap, const QDate& tarih, const char* tip, double tutar)
    {
        // The amount is passed as positive for return invoices too; the minus sign has to come
        // from the service, by tip.
        exec("insert into om_hr_basfatura (sistemno, tip, tarih, carino, parabirimi, silindi, flgonmhsetkilemesin) "
             "values (:n, :tip, :t, :c, 'TL', 0, '0')",
             {{"n", no}, {"tip", QLatin1String(tip)}, {"t", tarih}, {"c", hesap}});
        exec("insert into om_hr_detfatura (sistemno, toptutar) values (:n, :t)", {{"n", no}, {"t", tutar}});
    }
    void tahsilat(qint64 no, const QString& hesap, const QDate& tarih, const char* pb, double tutar)
    {
        // No rate is stored with the payment, so one in a foreign currency can be converted only
        // through the kurlar row of its day.
        exec("insert into om_hr_baskasatahsil (hareketno, tarih, parabirimi, drm, silindi) values (:n, :t, :pb, '1', 0)",
             {{"n", no}, {"t", tarih}, {"pb", QLatin1String(pb)}});
        exec("insert into om_hr_detkasatahsil (hareketno, sirano, hesapno, tutar) values (:n, 1, :h, :t)",
             {{"n", no}, {"h", hesap}, {"t", tutar}});
    }

    static QStringList satirlar(const MemTable& mt)
    {
        QStringList l;
        // arg prints doubles with six significant digits, which is why 37.30303... is expected as
        // 37.303.
        for (int r = 0; r < mt.rowCount(); ++r)
            l << QStringLiteral("%1 %2 %3/%4/%5")
                     .arg(mt.value(r, QStringLiteral("CariNo")).toString(), mt.value(r, QStringLiteral("ParaBirimi")).toString())
                     .arg(mt.value(r, QStringLiteral("DBorc")).toDouble())
                     .arg(mt.value(r, QStringLiteral("DAlacak")).toDouble())
                     .arg(mt.value(r, QStringLiteral("DBakiye")).toDouble());
        return l;
    }
    QStringList calistir(const CariMizanFiltresi& f, const QString& yetki = QStringLiteral("(1=1)"))
    {
        // Cleared before each run so that sayi() counts the missing rates of this run alone. The
        // default yetki, (1=1), is a condition that holds for every account.
        eksik.sifirla();
        EXPECT_TRUE(CariMizanService(*dm).topla(f, yetki, mt, eksik));
        return satirlar(mt);
    }

    MemTable mt;
    KurEksigi eksik;
};

TEST_F(CariMizanTest, EachOutputCurrencyFormGivesItsRowsAndTotalsNeverAddCurrencies)
{
    // The card's default currency is USD, so the "Default" form must give the same row as "USD".
    kart(QStringLiteral("M0001"), "MODA BUTİK", "USD");
    hareket(QStringLiteral("M0001"), QDate(2025, 9, 1), "TL", 1000, 0);
    hareket(QStringLiteral("M0001"), QDate(2025, 9, 2), "USD", 0, 50);
    // an exchange difference of the USD side counts only in the USD listing
    exec("insert into om_hr_carihareket (carino, tarih, drm, parabirimi, dparabirimi, borc, alacak, dborc_tl, dborc_usd, "
         "karsiliksiz, flgkurfarki, silindi) values ('M0001', '2025-09-03', '1', 'TL', 'USD', 0, 0, 7, 7, '0', 1, 0)");
    // "Hepsi" keeps the amounts as entered. In TL the 50 USD become 1650, so 1000 - 1650 = -650;
    // the exchange difference of 7 stays out, or the debit would be 1007. In USD the debit is 1000
    // / 33 + 7 = 37.303 and the balance -12.697. EUR still lists the account, with zeros.
    const struct {
        const char* dokum;
        QStringList beklenen;
    } durumlar[] = {
        {"Hepsi", {"M0001 TL 1000/0/1000", "M0001 USD 0/50/-50"}},
        {"TL", {"M0001 TL 1000/1650/-650"}},
        {"USD", {"M0001 USD 37.303/50/-12.697"}},
        {"Default", {"M0001 USD 37.303/50/-12.697"}},   // the card's default currency
        {"EUR", {"M0001 EUR 0/0/0"}},
    };
    for (const auto& d : durumlar) {
        CariMizanFiltresi f;
        f.dokumPB = QLatin1String(d.dokum);
        EXPECT_EQ(calistir(f), d.beklenen) << d.dokum;
    }
    CariMizanFiltresi f;
    // The loop ended on the EUR listing, so mt is filled again before it is totalled. A filter
    // with no output currency set behaves as "Hepsi".
    const QStringList hepsi = calistir(f);
    const auto t = CariMizanService::toplamlar(mt);
    EXPECT_EQ(t.keys(), (QStringList{"TL", "USD"}));
    // The USD total is its own -50, not 1000 - 50.
    EXPECT_DOUBLE_EQ(t.value("TL").value("DBakiye"), 1000);
    EXPECT_DOUBLE_EQ(t.value("USD").value("DBakiye"), -50);
}

TEST_F(CariMizanTest, TheBandLeavesOutItsBalancesLimitsIncludedAndOtherFiltersNarrowTheAccounts)
{
    const std::pair<const char*, double> bakiyeler[] = {{"M0001", -100}, {"M0002", 0}, {"M0003", 50}, {"M0004", 100},
                                                       {"S0005", 250}};
    for (const auto& [hesap, bakiye] : bakiyeler) {
        // The fifth character is the last digit of the number, so M0003 alone is placed in İZMİR.
        kart(QLatin1String(hesap), "HESAP", "TL", hesap[4] == '3' ? "İZMİR" : "İSTANBUL");
        // Both sides start at 300, so the zero-balance account has movements as well. A balance of
        // -100 gives 300/400 and one of 100 gives 400/300.
        hareket(QLatin1String(hesap), QDate(2025, 9, 1), "TL", 300 + std::max(bakiye, 0.0), 300 - std::min(bakiye, 0.0));
    }
    // The only row on 05.10 and the only one in state 3. It lifts M0003 from 50 to 60, and both
    // the date case and the state check below rest on it.
    hareket(QStringLiteral("M0003"), QDate(2025, 10, 5), "TL", 10, 0, {}, "3");
    const auto hesaplar = [](const QStringList& satirlar) {
        QStringList l;
        for (const QString& s : satirlar)
            l << s.section(u' ', 0, 0);
        return l;
    };
    // The band removes the balances between its limits: -100..100 drops -100, 0, 60 and 100 and
    // leaves the 250 of S0005, while 0..0 drops M0002 alone. Ordering by balance is ascending.
    // Ordering by debit is descending: 550, 400, 360, then the two accounts with 300.
    const struct {
        const char* ad;
        std::function<void(CariMizanFiltresi&)> ayar;
        QStringList beklenen;
    } durumlar[] = {
        {"band -100..100", [](CariMizanFiltresi& f) { f.bakiyeVar = true, f.bakiye1 = -100, f.bakiye2 = 100; }, {"S0005"}},
        {"band 0..0", [](CariMizanFiltresi& f) { f.bakiyeVar = true; }, {"M0001", "M0003", "M0004", "S0005"}},
        {"customers", [](CariMizanFiltresi& f) { f.msVar = f.musteri = true; }, {"M0001", "M0002", "M0003", "M0004"}},
        {"both kinds", [](CariMizanFiltresi& f) { f.msVar = f.musteri = f.satici = true; },
         {"M0001", "M0002", "M0003", "M0004", "S0005"}},
        {"province", [](CariMizanFiltresi& f) { f.ilVar = true, f.il = QStringLiteral("İZMİR"); }, {"M0003"}},
        {"dates", [](CariMizanFiltresi& f) { f.tarihVar = true, f.ilk = f.son = QDate(2025, 10, 5); }, {"M0003"}},
        {"order by balance",
         [](CariMizanFiltresi& f) { f.siralama = QStringLiteral("DBakiye"), f.dokumPB = QStringLiteral("TL"); },
         {"M0001", "M0002", "M0003", "M0004", "S0005"}},
        {"order by debit", [](CariMizanFiltresi& f) { f.siralama = QStringLiteral("DBorc"); },
         {"S0005", "M0004", "M0003", "M0001", "M0002"}},
    };
    for (const auto& d : durumlar) {
        CariMizanFiltresi f;
        d.ayar(f);
        EXPECT_EQ(hesaplar(calistir(f)), d.beklenen) << d.ad;
    }
    // states 1 and 2 leave the status-3 row out of the balance
    CariMizanFiltresi f;
    f.drmVar = true;
    // Row 2 of the listing is M0003; without its state 3 row of 10 the balance is back to 50.
    f.drm = {{QStringLiteral("Hepsi"), false}, {QStringLiteral("1"), true}, {QStringLiteral("2"), true}, {QStringLiteral("3"), false}};
    calistir(f);
    EXPECT_DOUBLE_EQ(mt.value(2, QStringLiteral("DBakiye")).toDouble(), 50);

    // an account outside the user's account rights never appears
    exec("insert into kullanici (kullaniciadi) values ('AYSE')");
    // The right is inserted before FillKartYetkiList reads the list, and both root values are set
    // to 0, so the list alone decides. M0003 is the one account granted.
    exec("insert into kartyetkileri (tip, kartno, kullaniciadi, yetki) values ('MUSTERI', 'M0003', 'AYSE', 1)");
    dm->glbKullaniciAdi = QStringLiteral("AYSE");
    dm->MusteriRoot = dm->SaticiRoot = 0;
    dm->FillKartYetkiList(QStringLiteral("AYSE"));
    TFCariMizan ekran;
    ekran.BtnYazdirClick();
    EXPECT_EQ(hesaplar(satirlar(ekran.mt)), QStringList{"M0003"});
    EXPECT_EQ(onizleme, 1);
}

TEST_F(CariMizanTest, TheRowFiguresComeFromTheLastInvoiceAndPaymentAndTheDueDates)
{
    kart(QStringLiteral("M0001"), "MODA BUTİK");
    kart(QStringLiteral("M0002"), "EGE TEKSTİL");
    kart(QStringLiteral("M0003"), "KUZEY ÖRME");
    // Average due date of the debits: 100 at day 0 and 300 at day 20 give 6000 / 400 = 15 days
    // after 01.09, so 16.09. The credits are equal, so theirs is halfway, 15.10.
    hareket(QStringLiteral("M0001"), QDate(2025, 8, 1), "TL", 100, 0, QDate(2025, 9, 1));
    hareket(QStringLiteral("M0001"), QDate(2025, 8, 2), "TL", 300, 0, QDate(2025, 9, 21));
    hareket(QStringLiteral("M0001"), QDate(2025, 8, 3), "TL", 0, 50, QDate(2025, 10, 10));
    hareket(QStringLiteral("M0001"), QDate(2025, 8, 4), "TL", 0, 50, QDate(2025, 10, 20));
    hareket(QStringLiteral("M0002"), QDate(2025, 8, 1), "TL", 500, 0, QDate(2025, 9, 1));   // one debit: no average
    // Debit and credit cancel out; this account shows that no days are counted on a zero balance,
    // even with a payment present.
    hareket(QStringLiteral("M0003"), QDate(2025, 8, 1), "TL", 500, 500);
    // Older than the next invoice and larger, so picking by amount instead of by date would show.
    fatura(1, QStringLiteral("M0001"), QDate(2025, 9, 1), "AF", 500);
    fatura(2, QStringLiteral("M0001"), QDate(2025, 9, 5), "SI", 120);
    fatura(3, QStringLiteral("M0002"), QDate(2025, 9, 5), "SF", 80);
    // a TL listing of USD payments: 200 USD at the day's 33; none for M0002's day
    exec("insert into kurlar (tarih, parabirimi, satiskur) values ('2025-09-10', 'USD', 33)");
    // Older than the USD payment, so it must not appear until the currency filter at the end
    // removes that one.
    tahsilat(10, QStringLiteral("M0001"), QDate(2025, 9, 1), "TL", 999);
    tahsilat(11, QStringLiteral("M0001"), QDate(2025, 9, 10), "USD", 200);
    // A payment on a day with no kurlar row: its date is still shown, its amount stays empty, and
    // it is the one missing rate counted in eksik.
    tahsilat(12, QStringLiteral("M0002"), QDate(2025, 9, 11), "USD", 10);
    tahsilat(13, QStringLiteral("M0003"), QDate(2025, 9, 11), "TL", 10);

    CariMizanFiltresi f;
    f.dokumPB = QStringLiteral("TL");
    calistir(f);
    ASSERT_EQ(mt.rowCount(), 3);
    const auto deger = [this](int r, const char* ad) { return mt.value(r, QLatin1String(ad)); };
    EXPECT_EQ(deger(0, "SonFaturaTarih").toDate(), QDate(2025, 9, 5));
    EXPECT_DOUBLE_EQ(deger(0, "sonfaturatutar").toDouble(), -120) << "a return invoice counts negative";
    EXPECT_DOUBLE_EQ(deger(1, "sonfaturatutar").toDouble(), 80);
    EXPECT_TRUE(deger(2, "SonFaturaTarih").isNull());
    EXPECT_EQ(deger(0, "SonOdemeTarih").toDate(), QDate(2025, 9, 10));
    // 200 USD at the day's 33.
    EXPECT_DOUBLE_EQ(deger(0, "sonodemetutar").toDouble(), 6600);
    // The figure grows by one each day, so the expected value is worked out at run time from the
    // last payment's date.
    EXPECT_EQ(deger(0, "tarihgunfark").toInt(), QDate(2025, 9, 10).daysTo(QDate::currentDate()));
    EXPECT_EQ(deger(1, "SonOdemeTarih").toDate(), QDate(2025, 9, 11));
    EXPECT_TRUE(deger(1, "sonodemetutar").isNull()) << "no rate that day: an empty cell";
    EXPECT_EQ(eksik.sayi(), 1);
    EXPECT_EQ(deger(2, "tarihgunfark").toInt(), 0) << "a zero balance";
    EXPECT_EQ(deger(0, "ortvadeborc").toDate(), QDate(2025, 9, 16));
    EXPECT_EQ(deger(0, "ortvadealacak").toDate(), QDate(2025, 10, 15));
    // From 16.09 to 15.10 are 29 days. With no average on one side, as for M0002, this cell is
    // empty too.
    EXPECT_EQ(deger(0, "ortfarkgun").toString(), QStringLiteral("29"));
    EXPECT_TRUE(deger(1, "ortvadeborc").isNull()) << "a single debit has no average";
    EXPECT_TRUE(deger(1, "ortfarkgun").isNull());

    // "Hepsi" weights by the row's own amounts: the same dates
    f.dokumPB = QStringLiteral("Hepsi");
    // The amount of the last payment is still converted to the row's TL, so it stays 6600 even
    // though "Hepsi" does not convert the ledger rows.
    calistir(f);
    EXPECT_EQ(deger(0, "ortvadeborc").toDate(), QDate(2025, 9, 16));
    EXPECT_DOUBLE_EQ(deger(0, "sonodemetutar").toDouble(), 6600);
    // a filter currency leaves out the USD payments: the TL one of 01.09 is the last
    f.filtrePB = QStringList{QStringLiteral("TL")};
    // The filter currency comes on top of "Hepsi" from the step before, as f is reused.
    calistir(f);
    EXPECT_EQ(deger(0, "SonOdemeTarih").toDate(), QDate(2025, 9, 1));
    EXPECT_DOUBLE_EQ(deger(0, "sonodemetutar").toDouble(), 999);
}

TEST_F(CariMizanTest, AverageDueDatesRoundHalvesToTheEvenDay)
{
    const QDate b = CariMizanService::vadeBazi();
    // Day offset from the base date. ortalamaVade is given the number of rows, the earliest due
    // date, the sum of the amounts and the sum of amount × offset; here that is an average of 5
    // days past the 10th.
    const auto gun = [&b](const QDate& d) { return double(b.daysTo(d)); };
    // 10th and 20th of one month, equal amounts: the 15th
    EXPECT_EQ(CariMizanService::ortalamaVade(2, QDate(2025, 9, 10), 200, 100 * gun(QDate(2025, 9, 10)) + 100 * gun(QDate(2025, 9, 20))),
              QDate(2025, 9, 15));
    // offsets 0 and 1 with equal amounts: 0.5 goes to 0, offsets 0 and 3: 1.5 goes to 2
    EXPECT_EQ(CariMizanService::ortalamaVade(2, QDate(2025, 9, 1), 2, gun(QDate(2025, 9, 1)) + gun(QDate(2025, 9, 2))),
              QDate(2025, 9, 1));
    // Rounding halves up would give 02.09 in the case above, and cutting off the fraction would
    // give 02.09 here; only rounding to even gives 01.09 and 03.09.
    EXPECT_EQ(CariMizanService::ortalamaVade(2, QDate(2025, 9, 1), 2, gun(QDate(2025, 9, 1)) + gun(QDate(2025, 9, 4))),
              QDate(2025, 9, 3));
    // One row gives no average even though its amount is not zero. Two rows whose amounts sum to 0
    // give none either, as there is nothing to divide by.
    EXPECT_FALSE(CariMizanService::ortalamaVade(1, QDate(2025, 9, 1), 5, 5 * gun(QDate(2025, 9, 1))));
    EXPECT_FALSE(CariMizanService::ortalamaVade(2, QDate(2025, 9, 1), 0, 0));
}

TEST_F(CariMizanTest, TheWorkbookHoldsTheRowsAndTotalsAndGoesByMailOnlyOnYes)
{
    kart(QStringLiteral("M0001"), "MODA BUTİK");
    kart(QStringLiteral("M0002"), "EGE TEKSTİL");
    hareket(QStringLiteral("M0001"), QDate(2025, 9, 1), "TL", 1000, 250);
    hareket(QStringLiteral("M0002"), QDate(2025, 9, 1), "TL", 0, 400);
    FakeSmtp smtp;
    ASSERT_GT(smtp.port(), 0);
    mailSunucusu(smtp);

    TFCariMizan ekran;
    ekran.cb_DokumPB->setCurrentText(QStringLiteral("TL"));
    ekran.chbMail->setChecked(true);
    ekran.cbMail->setCurrentText(QStringLiteral("Excel"));
    DialogScript script;
    // The questions come up during the click, so the answers are queued before it. The first round
    // declines the mail; the second agrees but cancels at the address.
    script.answer(DlgButton::No);
    ekran.BtnYazdirClick(1);
    script.answer(DlgButton::Yes);
    script.answerText(std::nullopt);
    ekran.BtnYazdirClick(1);
    EXPECT_TRUE(smtp.mails().isEmpty()) << "No and Cancel send nothing";

    // Both declined rounds still wrote and opened the workbook; only the mail depends on the
    // answers.
    ASSERT_EQ(acilan.size(), 2);
    EXPECT_TRUE(acilan.first().endsWith(QStringLiteral("CariMizan.xlsx")));
    const auto s = SheetReader::open(acilan.first());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->cell(0, 3), QStringLiteral("CARİ MİZAN"));
    const QStringList basliklar{"KARTNO", "UNVAN", "DBORC", "DALACAK", "DBAKİYE", "TELNO", "CEPNO", "İL"};
    for (int c = 0; c < basliklar.size(); ++c)
        EXPECT_EQ(s->cell(2, c), basliklar[c]);
    EXPECT_EQ(s->cell(3, 0), QStringLiteral("M0001"));
    // Amounts must be number cells, so that the sheet can calculate with them.
    EXPECT_EQ(s->kind(3, 2), SheetReader::Kind::Number);
    EXPECT_DOUBLE_EQ(s->number(3, 4), 750);
    EXPECT_DOUBLE_EQ(s->number(4, 3), 400);
    // The two accounts fill rows 3 and 4, so the totals stand in row 5: 1000 + 0, 250 + 400 and
    // 750 - 400.
    EXPECT_DOUBLE_EQ(s->number(5, 2), 1000);   // the totals row
    EXPECT_DOUBLE_EQ(s->number(5, 3), 650);
    EXPECT_DOUBLE_EQ(s->number(5, 4), 350);

    script.answer(DlgButton::Yes);
    script.answerText(QStringLiteral("muhasebe@ornek.com"));
    ekran.BtnYazdirClick(1);
    // "Pdf" after the sheet: the same rows through the report
    ekran.cbMail->setCurrentText(QStringLiteral("Pdf"));
    script.answer(DlgButton::Yes);
    script.answerText(QStringLiteral("muhasebe@ornek.com"));
    ekran.BtnYazdirClick(1);
    // The settings override is cleared before the ASSERT below, which would leave the test body at
    // once on failure.
    InstallSettings::setFileForTests({});
    // One mail for each accepted round, the Excel one first; the two declined rounds add none.
    ASSERT_EQ(smtp.mails().size(), 2);
    const MimeIleti ileti = mimeCoz(smtp.mails().first().data);
    EXPECT_EQ(ileti.attachments.keys(), QStringList{QStringLiteral("CariMizan.xlsx")});
    // An xlsx file is a zip archive, whose first bytes are PK; a PDF begins with %PDF. This shows
    // that real files were attached, not just names.
    EXPECT_TRUE(ileti.attachments.value(QStringLiteral("CariMizan.xlsx")).startsWith("PK"));
    const MimeIleti pdf = mimeCoz(smtp.mails().last().data);
    EXPECT_EQ(pdf.attachments.keys(), QStringList{QStringLiteral("CariMizan.pdf")});
    EXPECT_TRUE(pdf.attachments.value(QStringLiteral("CariMizan.pdf")).startsWith("%PDF"));
    EXPECT_EQ(onizleme, 0) << "no preview after the sheet";
}

TEST_F(CariMizanTest, ThePrintCarriesTheFilterLineAndTotalsPerCurrencyAndBadInputRunsNothing)
{
    kart(QStringLiteral("M0001"), "MODA BUTİK");
    hareket(QStringLiteral("M0001"), QDate(2025, 9, 1), "TL", 1000, 0);
    hareket(QStringLiteral("M0001"), QDate(2025, 9, 2), "USD", 0, 50);
    TFCariMizan ekran;
    ekran.cb_FiltrePB->setChecked(QStringLiteral("Hepsi"), true);
    ekran.BtnYazdirClick();
    ASSERT_EQ(onizleme, 1);
    // The filter line is compared with the combo's own display text, so the test does not depend
    // on how the ticked entries are joined.
    EXPECT_TRUE(sayfa.contains(QStringLiteral("FiltrePB : ") + ekran.cb_FiltrePB->displayText() + QStringLiteral(" - DokumPB : Hepsi")));
    EXPECT_TRUE(sayfa.contains(QStringLiteral("GENEL TOPLAM")));
    // Amounts are printed the Turkish way, with a dot for thousands and a comma for decimals. TL
    // and USD have separate totals; a single sum would read 950.
    EXPECT_TRUE(sayfa.contains(QStringLiteral("1.000,00 TL"))) << sayfa.toStdString();
    EXPECT_TRUE(sayfa.contains(QStringLiteral("-50,00 USD")));
    ASSERT_EQ(ekran.mt.rowCount(), 2);

    // a balance limit that does not read: a message, no query, the last result kept
    ekran.cb_Bakiye->setChecked(true);
    // Only the lower limit is unreadable; the upper one is valid, so a single bad field must be
    // enough to stop the run.
    ekran.edtBakiye1->setText(QStringLiteral("yüz"));
    ekran.EdtBakiye2->setText(QStringLiteral("100"));
    DialogScript script;
    ekran.BtnYazdirClick();
    EXPECT_FALSE(script.lastShown().isEmpty());
    // The count is still the 1 from the first print, so no second preview was opened.
    EXPECT_EQ(onizleme, 1);
    EXPECT_EQ(ekran.mt.rowCount(), 2);
}

} // namespace
