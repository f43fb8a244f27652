/*
 * Writes ledger rows and orders around one fixed day and checks the balances TDm sums up from
 * them, together with the status condition it builds from a check list. Each row that should not
 * count carries an amount that would change the result if it did. The ledger rows go in through
 * yaz, which fills the TL and USD columns, and are summed by GetCariBakiye and its cheque variant;
 * the order test fills the order tables itself.
 */
#include "core/tests/DmFixture.h"

#include <gtest/gtest.h>

using namespace talvo;
using talvo::testing::DmTest;

namespace {

// Both the balance date and the origin of the gun offsets, so an offset of 1 lies after the date
// on whatever day the tests run.
const QDate kGun = QDate::currentDate();

struct Hareket {
    const char* cari;
    const char* drm;
    int gun;   // days from kGun
    double borc, alacak;
    int silindi = 0;
    // The balances are asked for with marker "0", so a row with "1" is not summed.
    const char* karsiliksiz = "0";
    const char* origin = "FATURA";
    int vade = 0;   // days from today
};

class LedgerBalanceTest : public DmTest {
protected:
    void yaz(const Hareket& h)
    {
        // the USD columns hold a tenth, so a wrong column pair shows
        exec(QStringLiteral("insert into om_hr_carihareket (carino, drm, tarih, vade, karsiliksiz, origintablo, "
                            "silindi, dborc_tl, dalacak_tl, dborc_usd, dalacak_usd) "
                            "values (:c, :d, :t, :v, :k, :o, :s, :b, :a, :bu, :au)"),
             {{QStringLiteral("c"), QString::fromLatin1(h.cari)},
              {QStringLiteral("d"), QString::fromLatin1(h.drm)},
              {QStringLiteral("t"), kGun.addDays(h.gun)},
              {QStringLiteral("v"), QDate::currentDate().addDays(h.vade)},
              {QStringLiteral("k"), QString::fromLatin1(h.karsiliksiz)},
              {QStringLiteral("o"), QString::fromLatin1(h.origin)},
              {QStringLiteral("s"), h.silindi},
              {QStringLiteral("b"), h.borc},
              {QStringLiteral("a"), h.alacak},
              {QStringLiteral("bu"), h.borc / 10},
              {QStringLiteral("au"), h.alacak / 10}});
    }
    double bakiye(const char* cari, const char* pb, const char* rf)
    {
        return dm.GetCariBakiye(QString::fromLatin1(cari), kGun, QStringLiteral("0"), QString::fromLatin1(pb),
                                QString::fromLatin1(rf));
    }
};

} // namespace

TEST_F(LedgerBalanceTest, AccountBalanceCountsLiveRowsUpToTheDate)
{
    // M1 is 100 - 30 = 70 under both selectors. M2 under F takes statuses 1 and 2: 100 - 30 + 50 =
    // 120. Under R it takes 1 and 3: 100 - 30 - 7 = 63. The credit of 30 lies on kGun itself, so
    // the date is included.
    const Hareket hareketler[] = {
        {"M1", "1", -5, 100, 0},
        {"M1", "1", -3, 0, 30},
        {"M2", "1", -5, 100, 0},
        {"M2", "1", 0, 0, 30},
        {"M2", "2", -2, 50, 0},               // second price component: "F" only
        {"M2", "3", -2, 0, 7},                // not counting in pre-accounting: the other selector only
        {"M2", "1", 1, 1000, 0},              // after the date
        {"M2", "1", -1, 500, 0, 1},           // deleted
        {"M2", "1", -1, 300, 0, 0, "1"},      // another marker
    };
    for (const Hareket& h : hareketler)
        yaz(h);

    struct Beklenen {
        const char* cari;
        const char* pb;
        const char* rf;
        double bakiye;
    };
    // An empty selector works as R, and a currency in lower case is accepted. yaz leaves the GBP
    // amounts unfilled, so GBP gives 0, as does M9, which has no rows.
    const Beklenen beklenenler[] = {
        {"M1", "TL", "F", 70},  {"M1", "TL", "R", 70},  {"M1", "USD", "F", 7},
        {"M2", "TL", "F", 120}, {"M2", "TL", "R", 63},  {"M2", "TL", "", 63},
        {"M2", "usd", "F", 12}, {"M2", "GBP", "F", 0},  {"M9", "TL", "F", 0},
    };
    for (const Beklenen& b : beklenenler) {
        SCOPED_TRACE(std::string(b.cari) + " " + b.pb + " " + b.rf);
        EXPECT_NEAR(bakiye(b.cari, b.pb, b.rf), b.bakiye, 1e-9);
    }

    // a currency without a column pair is an error, not a balance of 0
    EXPECT_THROW(bakiye("M1", "CHF", "F"), Error);
    // The currency picks the columns to sum, so text that holds more than a code has to be refused
    // as well.
    EXPECT_THROW(bakiye("M1", "TL,DBORC_TL", "F"), Error);
}

TEST_F(LedgerBalanceTest, ChequeBalanceCountsReceivedChequesNotYetDue)
{
    // Credit minus debit of the cheques due after the date: 25 - 5 = 20. The sign is the reverse
    // of GetCariBakiye, where a credit lowers the balance. The cheque due on kGun itself no longer
    // counts.
    const Hareket hareketler[] = {
        {"M1", "1", -1, 0, 40, 0, "0", "CEKALIM", 0},    // due today
        {"M1", "1", -1, 0, 25, 0, "0", "CEKALIM", 1},    // due tomorrow
        {"M1", "1", -1, 5, 0, 0, "0", "CEKALIM", 30},    // given back
        {"M1", "1", -1, 0, 11, 0, "0", "SENETALIM", 30}, // not a cheque
        {"M1", "1", -1, 0, 13, 1, "0", "CEKALIM", 30},   // deleted
    };
    for (const Hareket& h : hareketler)
        yaz(h);
    EXPECT_NEAR(dm.GetCariCekBakiye(QStringLiteral("M1"), kGun, QStringLiteral("0"), QStringLiteral("TL"),
                                    QStringLiteral("F")),
                20, 1e-9);
}

TEST_F(LedgerBalanceTest, OpenOrdersAfterTheDate)
{
    struct Siparis {
        // Goes into the table names: satis gives sss_hr_bassatissiparis for the header and
        // sss_hr_detsatissiparis for the lines.
        const char* tablo;   // sales or purchase
        int no;
        const char* cari;
        int gun;
        int durum;
        QList<double> tutarlar;
    };
    // Open sales and purchase orders are added, not set off against each other: M1 has 10 + 5 from
    // order 2 and 7 from order 4, which is 22. For M2 the -50 is left out, so the result is 30 and
    // not -20.
    const Siparis siparisler[] = {
        {"satis", 1, "M1", 0, 0, {100}},        // same day
        {"satis", 2, "M1", 1, 0, {10, 5}},
        {"satis", 3, "M1", 1, 1, {1000}},       // closed
        {"satinalma", 4, "M1", 2, 0, {7}},
        {"satis", 5, "M2", 1, 0, {30}},
        {"satinalma", 6, "M2", 1, 0, {-50}},    // a negative total does not count
    };
    for (const Siparis& s : siparisler) {
        const QString tablo = QString::fromLatin1(s.tablo);
        exec(QStringLiteral("insert into sss_hr_bas%1siparis (hareketno, carino, tarih, sip_durum) "
                            "values (:n, :c, :t, :d)")
                 .arg(tablo),
             {{QStringLiteral("n"), s.no},
              {QStringLiteral("c"), QString::fromLatin1(s.cari)},
              {QStringLiteral("t"), kGun.addDays(s.gun)},
              {QStringLiteral("d"), s.durum}});
        int sira = 0;
        for (double t : s.tutarlar)
            exec(QStringLiteral("insert into sss_hr_det%1siparis (hareketno, sirano, tutar) values (:n, :s, :t)").arg(tablo),
                 {{QStringLiteral("n"), s.no}, {QStringLiteral("s"), ++sira}, {QStringLiteral("t"), t}});
    }
    const auto siparis = [&](const char* cari) {
        return dm.GetCariSiparisBakiye(QString::fromLatin1(cari), kGun, QStringLiteral("0"), QStringLiteral("TL"),
                                       QStringLiteral("F"));
    };
    EXPECT_DOUBLE_EQ(siparis("M1"), 22);
    EXPECT_DOUBLE_EQ(siparis("M2"), 30);
    EXPECT_DOUBLE_EQ(siparis("M9"), 0);
}

TEST_F(LedgerBalanceTest, StatusFilterText)
{
    using Kutu = QList<TDm::CheckItem>;
    // Takes at most four flags, in the order of kodlar; the first one belongs to the Hepsi entry.
    const auto kutu = [](std::initializer_list<bool> secili) {
        Kutu k;
        const char* kodlar[] = {"Hepsi", "1", "2", "3"};
        int i = 0;
        for (bool s : secili)
            k.append({QString::fromLatin1(kodlar[i++]), s});
        return k;
    };
    struct Durum {
        Kutu kutu;
        QString filtre;
    };
    // Ticking Hepsi and ticking nothing both give an empty text, so no status is filtered out. The
    // quotes in the last entry must come out doubled, or they would end the literal early.
    const Durum durumlar[] = {
        {kutu({false, true, false, true}), QStringLiteral(" and ( DRM='1' or DRM='3')")},
        {kutu({false, false, true, false}), QStringLiteral(" and ( DRM='2')")},
        {kutu({true, true, false, true}), QString()},
        {kutu({false, false, false, false}), QString()},
        {Kutu{}, QString()},
        {Kutu{{QStringLiteral("Hepsi"), false}, {QStringLiteral("1' or '1'='1"), true}},
         QStringLiteral(" and ( DRM='1'' or ''1''=''1')")},
    };
    for (const Durum& d : durumlar) {
        EXPECT_EQ(TDm::GetDrmFilter(d.kutu), d.filtre);
        // whatever it holds, the text runs as part of a condition
        EXPECT_NO_THROW(dm.DbBaglanti.scalar(QStringLiteral("select count(*) from om_hr_carihareket where 1=1")
                                             + d.filtre));
    }
}
