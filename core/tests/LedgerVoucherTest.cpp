/*
 * Saves sample invoices through faturaKaydet, which writes header, lines, card instalments, ledger
 * rows and vouchers in one transaction, and compares the vouchers found in the database with
 * written-out expectations. The same helper serves the fixture's kaydet and the two threads of the
 * parallel test. Voucher numbers come from a counter, so the expected numbers follow from its
 * value before a save. Calling CreateFisFromFatura on a stored invoice checks that a second
 * posting replaces that invoice's own vouchers, and that a refused one changes nothing.
 */
#include "core/FaturaMuhasebesi.h"
#include "core/tests/DmFixture.h"
#include "core/tests/HesapPlaniOrtami.h"

#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>
#include <thread>

using namespace talvo;
using talvo::testing::DmTest;

namespace {

// kMal, kIskonto, kKasa and kKart have to be opened by name in SetUp, while kMusteri and kSatici
// reach the chart through the two cards that name them.
const QString kMal = QStringLiteral("600.01.00001");
const QString kIskonto = QStringLiteral("611.01.00001");
const QString kMusteri = QStringLiteral("120.01.00001");
const QString kSatici = QStringLiteral("320.01.00001");
const QString kKasa = QStringLiteral("100.01.00001");
const QString kKart = QStringLiteral("108.01.00001");

struct Kalem {
    QString hesap = kMal;
    QString pb = QStringLiteral("TL");
    double bf = 0, miktar = 1, tutar = 0, kdvOran = 0, kdvTutar = 0;
    QString iskHesap;
    // tcode is the line's amount in the second price component, 10 x 2 = 20 for a bcode of 10 and
    // a quantity of 2. It gets a voucher of its own beside the main one.
    double isk = 0, bcode = 0, tcode = 0;
};

// An expected voucher line: account and TL amounts; the description when given
// ("%1" stands for the invoice's system number).
struct Satir {
    QString hesap;
    double borcTL = 0, alacakTL = 0;
    QString aciklama;
};

struct Ornek {
    const char* ad;
    QString tip = QStringLiteral("SF");
    QString cari = QStringLiteral("M1001");
    QList<Kalem> kalemler;
    // TL per USD, EUR and GBP, in this order: a GBP line of 10 at kur3 = 40 posts 400 TL.
    double kur1 = 30, kur2 = 33, kur3 = 40;
    // "1" turns the status of the main voucher from 1 into 3; that of the second component stays
    // 2.
    QString etkilemesin = QStringLiteral("0");
    double nakit = 0, nakit2 = 0;
    // One amount per card instalment. When the list is empty, the invoice is stored without a card
    // operation number.
    QList<double> kart;
    QStringList drm;               // one per expected voucher
    // Has to be as long as drm. An empty list means that no voucher, an empty link and an unmoved
    // counter are expected.
    QList<QList<Satir>> fisler;
};

// Writes the invoice and posts it in one save, as the invoice forms do.
qint64 faturaKaydet(TDm& dm, const Ornek& o, const QDate& tarih)
{
    qint64 no = 0;
    // Everything down to the vouchers is written in one transaction, so an error in the posting
    // takes the header and the lines back as well. faturaMuhasebesiOku has to run after the
    // inserts and inside the same transaction to find them.
    dm.writeTransaction([&] {
        no = dm.HareketNoAl(QStringLiteral("FaturaSistemNo"));
        // The instalments hang on this number and not on the invoice's. It comes back in the
        // description of the voucher's card line.
        const QString kk = o.kart.isEmpty() ? QString() : QStringLiteral("KK%1").arg(no);
        dm.DbWrite.exec(
            QStringLiteral(
                "insert into om_hr_basfatura (sistemno, tip, faturano, tarih, aciklama, carino, kur1, kur2, "
                "kur3, flgonmhsetkilemesin, nakit_kasano, nakit_parabirimi, nakit_tutar, nakit_tutar2, "
                "kk_islemno, kk_portfoyno, kk_parabirimi) values (:no, :tip, 'A-15', :tarih, 'Mayıs', :cari, "
                ":kur1, :kur2, :kur3, :etk, :kasa, 'TL', :nakit, :nakit2, :kk, :kart, 'TL')"),
            {{QStringLiteral("no"), no},           {QStringLiteral("tip"), o.tip},
             {QStringLiteral("tarih"), tarih},     {QStringLiteral("cari"), o.cari},
             {QStringLiteral("kur1"), o.kur1},     {QStringLiteral("kur2"), o.kur2},
             {QStringLiteral("kur3"), o.kur3},     {QStringLiteral("etk"), o.etkilemesin},
             {QStringLiteral("kasa"), kKasa},      {QStringLiteral("nakit"), o.nakit},
             {QStringLiteral("nakit2"), o.nakit2}, {QStringLiteral("kk"), kk},
             {QStringLiteral("kart"), kKart}});
        for (const Kalem& k : o.kalemler)
            dm.DbWrite.exec(
                QStringLiteral("insert into om_hr_detfatura (sistemno, hesapno, parabirimi, birimfiyat, miktar, "
                               "tutar, kdvoran, kdvtutar, iskontohesapno, iskontotutar, bcode, tcode) values "
                               "(:no, :h, :pb, :bf, :m, :t, :ko, :kt, :ih, :it, :bc, :tc)"),
                {{QStringLiteral("no"), no},        {QStringLiteral("h"), k.hesap},
                 {QStringLiteral("pb"), k.pb},      {QStringLiteral("bf"), k.bf},
                 {QStringLiteral("m"), k.miktar},   {QStringLiteral("t"), k.tutar},
                 {QStringLiteral("ko"), k.kdvOran}, {QStringLiteral("kt"), k.kdvTutar},
                 {QStringLiteral("ih"), k.iskHesap}, {QStringLiteral("it"), k.isk},
                 {QStringLiteral("bc"), k.bcode},   {QStringLiteral("tc"), k.tcode}});
        int taksit = 0;
        for (double t : o.kart)
            dm.DbWrite.exec(QStringLiteral("insert into om_hr_detkkodeme (islemno, taksitno, tutar) values (:kk, :n, :t)"),
                            {{QStringLiteral("kk"), kk}, {QStringLiteral("n"), ++taksit}, {QStringLiteral("t"), t}});
        // the account's ledger rows from the same invoice, then its vouchers beside them
        const MhsFatura f = faturaMuhasebesiOku(dm, no);
        MuhasebeKaydi k;
        // Customers (M) and suppliers (S) get ledger rows; KAPALI and the P accounts get vouchers
        // alone.
        if (o.cari.startsWith(u'M') || o.cari.startsWith(u'S')) {
            const QString pb = f.satirlar.isEmpty() ? QStringLiteral("TL") : f.satirlar.first().paraBirimi;
            const FaturaCariTutari t = faturaCariTutari(f, pb);
            // The listed kinds, among them purchase AF and sales return SI, credit the account;
            // other kinds debit it. The upper-casing is needed because the return sample spells
            // its kind "si".
            const bool borc = !QStringList{"AF", "FSN", "USN", "SI", "NI"}.contains(o.tip.toUpper());
            QStringList link;
            // A total of zero makes no ledger row, so an invoice gets two rows, one or none, and
            // draws as many CariHareket numbers.
            for (const double tutar : {t.ikinci, t.resmi}) {
                if (tutar == 0)
                    continue;
                CariKayit c;
                c.hareketNo = dm.HareketNoAl(QStringLiteral("CariHareket"));
                c.cariNo = o.cari;
                c.borc = borc;
                c.tutar = c.eslesmeTutari = tutar;
                c.pb = pb;
                c.kur = {o.kur1, o.kur2, o.kur3};
                c.drm = QStringLiteral("1");
                c.tarih = tarih;
                c.sistemNo = no;
                k.defter << faturaDefterSatiri(dm, c);
                link << QString::number(c.hareketNo);
            }
            // Stored after the loop, once the numbers of all rows are drawn; two rows give a text
            // like 7,8.
            dm.DbWrite.exec(QStringLiteral("update om_hr_basfatura set link_carihareketnolar = :l where sistemno = :no"),
                            {{QStringLiteral("l"), link.join(u',')}, {QStringLiteral("no"), no}});
        }
        faturaMuhasebesiYaz(dm, k, f);
    });
    return no;
}

class LedgerVoucherTest : public DmTest {
protected:
    void SetUp() override
    {
        DmTest::SetUp();
        // A fatal failure in DmTest::SetUp ends just that function, so it has to be asked for
        // here; otherwise the inserts would run on a company that was not set up.
        if (HasFatalFailure())
            return;
        // The cards go in before hesaplariAc, which collects account numbers from the stored
        // cards; the other way round kMusteri and kSatici would be missing from the chart.
        exec(QStringLiteral("insert into om_kr_mskart (kebir, kartno, unvan, onmhshesapno) "
                            "values ('120', '1001', 'Müşteri', :h)"),
             {{QStringLiteral("h"), kMusteri}});
        exec(QStringLiteral("insert into om_kr_mskart (kebir, kartno, unvan, onmhshesapno) "
                            "values ('320', '2001', 'Satıcı', :h)"),
             {{QStringLiteral("h"), kSatici}});
        // "800" takes the underpayment of an invoice paid on the spot
        talvo::testing::hesaplariAc(dm.DbWrite, {kMal, kIskonto, kKasa, kKart, QStringLiteral("153.01.00001"),
                                                 QStringLiteral("153.01.00009"), QStringLiteral("610.01.00001"),
                                                 QStringLiteral("335.01.00001"), QStringLiteral("800")});
    }

    qint64 sayac()
    {
        // The counter holds the last voucher number given out, so the next voucher gets this value
        // plus 1.
        return deger(QStringLiteral("select referans from referanslar where tabloadi = 'OnMhsFis'")).toLongLong();
    }
    QString link(qint64 sistemNo)
    {
        return deger(QStringLiteral("select link_onmhsfisno from om_hr_basfatura where sistemno = :n"),
                     {{QStringLiteral("n"), sistemNo}})
            .toString();
    }
    int fisSatirSayisi()
    {
        return deger(QStringLiteral("select count(*) from om_hr_detfis")).toInt()
               + deger(QStringLiteral("select count(*) from om_hr_basfis")).toInt();
    }

    // The default date is the one InvoicesPostBalancedVouchers expects in each voucher header.
    qint64 kaydet(const Ornek& o, const QDate& tarih = QDate(2024, 5, 2)) { return faturaKaydet(dm, o, tarih); }

    // Debit equals credit at two decimals in TL, USD and EUR.
    void dengede(qint64 fisNo)
    {
        for (const char* pb : {"TL", "USD", "EUR"}) {
            SqlQuery q = dm.DbBaglanti.query(
                QStringLiteral("select sum(borctutar%1), sum(alacaktutar%1) from om_hr_detfis where hareketno = :h")
                    .arg(QLatin1String(pb)));
            q.bind(QStringLiteral("h"), fisNo).exec();
            ASSERT_TRUE(q.next());
            EXPECT_NEAR(q.value(0).toDouble(), q.value(1).toDouble(), 0.005) << pb << " voucher " << fisNo;
        }
    }
};

// Made of the invoice number, the kind and the invoice's description, with no blank between the
// last two. The VAT line does have that blank and the discount line puts its account number in
// between, so those two texts are written out in full.
const QString kAcik = QStringLiteral("A-15 no\"lu SFMayıs");

} // namespace

TEST_F(LedgerVoucherTest, InvoicesPostBalancedVouchers)
{
    // The customer owes 100 + 18 - 10 = 108. The sale is still credited with the full 100 and the
    // discount gets its own debit of 10, which makes 118 on both sides.
    const Kalem satis{.bf = 100, .tutar = 100, .kdvOran = 18, .kdvTutar = 18, .iskHesap = kIskonto, .isk = 10};
    // Comes to 118. With 100 in cash and 6 + 4 by card, 8 is left and goes to account 800, and the
    // two instalments make one card line of 10. With 117.80 in cash the rest of 0.20 gets no line
    // of its own: the cash line is posted as 118.
    const Kalem kdvli{.bf = 100, .tutar = 100, .kdvOran = 18, .kdvTutar = 18};
    // Each line is rounded to five decimals and the account line takes the sum of the rounded
    // ones. In the USD sample the goods are 33.33 x 32.1234 = 1070.67292 and the VAT 6.666 x
    // 32.1234 = 214.13458, together 1284.80750. Converting the total of 39.996 at once would give
    // 1284.80751 and leave the voucher open by 0.00001. For purchase and return the sides swap:
    // the first AF sample debits 100 + 20 and credits 5 + 115.
    const QList<Ornek> ornekler{
        {.ad = "TL sale with VAT and discount",
         .kalemler = {satis},
         .drm = {QStringLiteral("1")},
         .fisler = {{{kMal, 0, 100, kAcik},
                     {QStringLiteral("391.01.00018"), 0, 18, QStringLiteral("A-15 no\"lu SF Mayıs")},
                     {kIskonto, 10, 0, QStringLiteral("A-15 no\"lu SF (iskonto) 611.01.00001Mayıs")},
                     {kMusteri, 108, 0, kAcik}}}},
        {.ad = "both price components",
         .kalemler = {{.bf = 100, .miktar = 2, .tutar = 200, .bcode = 10, .tcode = 20}},
         .drm = {QStringLiteral("1"), QStringLiteral("2")},
         .fisler = {{{kMal, 0, 200}, {kMusteri, 200, 0}}, {{kMal, 0, 20, kAcik}, {kMusteri, 20, 0, kAcik}}}},
        {.ad = "paid on the spot, short by 8",
         .cari = QStringLiteral("KAPALI"),
         .kalemler = {kdvli},
         .nakit = 100,
         .kart = {6, 4},
         .drm = {QStringLiteral("1")},
         .fisler = {{{kMal, 0, 100},
                     {QStringLiteral("391.01.00018"), 0, 18},
                     {kKasa, 100, 0, kAcik},
                     {kKart, 10, 0, kAcik + QStringLiteral(". IslemNo: KK%1")},
                     {QStringLiteral("800"), 8, 0, kAcik + QStringLiteral(". Eksik ödeme. ")}}}},
        {.ad = "paid on the spot, 0.20 short goes to the cash line",
         .cari = QStringLiteral("KAPALI"),
         .kalemler = {kdvli},
         .nakit = 117.80,
         .drm = {QStringLiteral("1")},
         .fisler = {{{kMal, 0, 100}, {QStringLiteral("391.01.00018"), 0, 18}, {kKasa, 118, 0}}}},
        {.ad = "marked not to count in pre-accounting",
         .kalemler = {{.bf = 100, .tutar = 100, .bcode = 1, .tcode = 1}},
         .etkilemesin = QStringLiteral("1"),
         .drm = {QStringLiteral("3"), QStringLiteral("2")},
         .fisler = {{{kMal, 0, 100}, {kMusteri, 100, 0}}, {{kMal, 0, 1}, {kMusteri, 1, 0}}}},
        {.ad = "purchase mirrors the sides",
         .tip = QStringLiteral("AF"),
         .cari = QStringLiteral("S2001"),
         .kalemler = {{.hesap = QStringLiteral("153.01.00001"), .bf = 50, .miktar = 2, .tutar = 100, .kdvOran = 20,
                       .kdvTutar = 20, .iskHesap = QStringLiteral("153.01.00009"), .isk = 5}},
         .drm = {QStringLiteral("1")},
         .fisler = {{{QStringLiteral("153.01.00001"), 100, 0},
                     {QStringLiteral("191.01.00020"), 20, 0},
                     {QStringLiteral("153.01.00009"), 0, 5},
                     {kSatici, 0, 115}}}},
        {.ad = "purchase paid on the spot mirrors the payment lines",
         .tip = QStringLiteral("AF"),
         .cari = QStringLiteral("KAPALI"),
         .kalemler = {{.hesap = QStringLiteral("153.01.00001"), .bf = 100, .tutar = 100, .kdvOran = 18, .kdvTutar = 18}},
         .nakit = 110,
         .drm = {QStringLiteral("1")},
         .fisler = {{{QStringLiteral("153.01.00001"), 100, 0},
                     {QStringLiteral("191.01.00018"), 18, 0},
                     {kKasa, 0, 110},
                     {QStringLiteral("800"), 0, 8}}}},
        {.ad = "sales return mirrors the sides",
         .tip = QStringLiteral("si"),
         .kalemler = {{.hesap = QStringLiteral("610.01.00001"), .bf = 100, .tutar = 100, .kdvOran = 18, .kdvTutar = 18}},
         .drm = {QStringLiteral("1")},
         .fisler = {{{QStringLiteral("610.01.00001"), 100, 0},
                     {QStringLiteral("391.02.00018"), 18, 0},
                     {kMusteri, 0, 118}}}},
        {.ad = "VAT 10 has its own account",
         .kalemler = {{.bf = 50, .tutar = 50, .kdvOran = 10, .kdvTutar = 5}},
         .drm = {QStringLiteral("1")},
         .fisler = {{{kMal, 0, 50}, {QStringLiteral("391.01.00010"), 0, 5}, {kMusteri, 55, 0}}}},
        {.ad = "a P account posts to its own number",
         .cari = QStringLiteral("P335.01.00001"),
         .kalemler = {{.bf = 100, .tutar = 100}},
         .drm = {QStringLiteral("1")},
         .fisler = {{{kMal, 0, 100}, {QStringLiteral("335.01.00001"), 100, 0}}}},
        {.ad = "GBP converts with the invoice's GBP rate",
         .kalemler = {{.pb = QStringLiteral("GBP"), .bf = 10, .tutar = 10}},
         .drm = {QStringLiteral("1")},
         .fisler = {{{kMal, 0, 400}, {kMusteri, 400, 0}}}},
        {.ad = "USD rounding closes on the account line",
         .kalemler = {{.pb = QStringLiteral("USD"), .bf = 33.33, .tutar = 33.33, .kdvOran = 20, .kdvTutar = 6.666}},
         .kur1 = 32.1234,
         .drm = {QStringLiteral("1")},
         .fisler = {{{kMal, 0, 1070.67292}, {QStringLiteral("391.01.00020"), 0, 214.13458}, {kMusteri, 1284.8075, 0}}}},
        {.ad = "both totals zero", .kalemler = {{.bf = 0, .tutar = 0}}},
    };

    for (const Ornek& o : ornekler) {
        SCOPED_TRACE(o.ad);
        // Read before the save, because the vouchers are expected to take the numbers right after
        // it, in the order of o.fisler.
        const qint64 once = sayac();
        const qint64 sistemNo = kaydet(o);

        QStringList numaralar;
        for (qsizetype i = 0; i < o.fisler.size(); ++i)
            numaralar << QString::number(once + 1 + i);
        // For a sample without vouchers the joined list is empty, and so must the link be.
        EXPECT_EQ(link(sistemNo), numaralar.join(u','));
        EXPECT_EQ(sayac(), once + o.fisler.size());
        EXPECT_EQ(deger(QStringLiteral("select count(*) from om_hr_basfis where originid = :id"),
                        {{QStringLiteral("id"), QString::number(sistemNo)}})
                      .toInt(),
                  o.fisler.size());

        for (qsizetype i = 0; i < o.fisler.size(); ++i) {
            const qint64 fisNo = once + 1 + i;
            SqlQuery h = dm.DbBaglanti.query(QStringLiteral(
                "select origintablo, origintip, originid, ttm, drm, syskullanici, kurusd, kureur, tarih "
                "from om_hr_basfis where hareketno = :h"));
            h.bind(QStringLiteral("h"), fisNo).exec();
            ASSERT_TRUE(h.next()) << "voucher " << fisNo;
            EXPECT_EQ(h.str(QStringLiteral("origintablo")), QStringLiteral("FATURA"));
            // The kind is appended as the invoice stores it, so the return sample gives FATURAsi,
            // unchanged in case.
            EXPECT_EQ(h.str(QStringLiteral("origintip")), QStringLiteral("FATURA") + o.tip);
            EXPECT_EQ(h.str(QStringLiteral("originid")), QString::number(sistemNo));
            EXPECT_EQ(h.str(QStringLiteral("ttm")), QStringLiteral("MAHSUP"));
            // value(i) gives an empty string past the end, so a sample with too few statuses fails
            // here and does not read outside the list.
            EXPECT_EQ(h.str(QStringLiteral("drm")), o.drm.value(i));
            EXPECT_EQ(h.str(QStringLiteral("syskullanici")), QStringLiteral("ayse"));
            EXPECT_DOUBLE_EQ(h.value(QStringLiteral("kurusd")).toDouble(), o.kur1);
            EXPECT_EQ(h.value(QStringLiteral("tarih")).toDate(), QDate(2024, 5, 2));

            SqlQuery q = dm.DbBaglanti.query(QStringLiteral(
                "select sirano, hesapno, borctutartl, alacaktutartl, aciklama from om_hr_detfis where hareketno = :h "
                "order by sirano"));
            q.bind(QStringLiteral("h"), fisNo).exec();
            int n = 0;
            for (const Satir& s : o.fisler[i]) {
                // Fatal, because the reads below need a row. The lines are compared by position,
                // so their order is part of the expectation.
                ASSERT_TRUE(q.next()) << "line " << n + 1 << " missing";
                ++n;
                EXPECT_EQ(q.value(0).toInt(), n);
                EXPECT_EQ(q.str(QStringLiteral("hesapno")), s.hesap) << "line " << n;
                // A tolerance below the fifth decimal also catches the 0.00001 of the USD sample,
                // which dengede with its 0.005 would let pass.
                EXPECT_NEAR(q.value(2).toDouble(), s.borcTL, 1e-6) << "line " << n;
                EXPECT_NEAR(q.value(3).toDouble(), s.alacakTL, 1e-6) << "line " << n;
                if (!s.aciklama.isEmpty()) {
                    EXPECT_EQ(q.str(QStringLiteral("aciklama")),
                              s.aciklama.contains(QStringLiteral("%1")) ? s.aciklama.arg(sistemNo) : s.aciklama);
                }
            }
            EXPECT_FALSE(q.next()) << "more lines than expected";
            // The expected lines give TL amounts alone; this covers the USD and EUR columns too.
            dengede(fisNo);
        }
    }
}

TEST_F(LedgerVoucherTest, LineAmountsInEveryCurrencyColumn)
{
    // one USD line of 10 at 32 TL/USD and 35 TL/EUR
    const qint64 sistemNo = kaydet({.ad = "usd", .kalemler = {{.pb = QStringLiteral("USD"), .bf = 5, .miktar = 2,
                                                               .tutar = 10}},
                                    .kur1 = 32, .kur2 = 35});
    SqlQuery q = dm.DbBaglanti.query(QStringLiteral(
        "select parabirimi, dparabirimi, miktar, birimfiyat, alacaktutar, borctutar, alacaktutartl, alacaktutarusd, "
        "alacaktutareur, flgkurfarki, masraf from om_hr_detfis where hareketno = :h and sirano = 1"));
    // Works because this invoice has a single voucher; a link such as 5,6 would convert to 0 and
    // find nothing.
    q.bind(QStringLiteral("h"), link(sistemNo).toLongLong()).exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.str(QStringLiteral("parabirimi")), QStringLiteral("USD"));
    EXPECT_EQ(q.str(QStringLiteral("dparabirimi")), QStringLiteral("USD"));
    EXPECT_DOUBLE_EQ(q.value(QStringLiteral("miktar")).toDouble(), 2);
    EXPECT_DOUBLE_EQ(q.value(QStringLiteral("birimfiyat")).toDouble(), 5);
    EXPECT_DOUBLE_EQ(q.value(QStringLiteral("alacaktutar")).toDouble(), 10);
    EXPECT_DOUBLE_EQ(q.value(QStringLiteral("borctutar")).toDouble(), 0);
    // 10 USD x 32 = 320 TL. The EUR amount below is derived from this TL amount with kur2, not
    // from the USD amount directly.
    EXPECT_DOUBLE_EQ(q.value(QStringLiteral("alacaktutartl")).toDouble(), 320);
    EXPECT_DOUBLE_EQ(q.value(QStringLiteral("alacaktutarusd")).toDouble(), 10);
    EXPECT_DOUBLE_EQ(q.value(QStringLiteral("alacaktutareur")).toDouble(), 9.14286);   // 320 / 35, five decimals
    EXPECT_EQ(q.value(QStringLiteral("flgkurfarki")).toInt(), 0);
    EXPECT_DOUBLE_EQ(q.value(QStringLiteral("masraf")).toDouble(), 0);
}

TEST_F(LedgerVoucherTest, RefusedInvoiceLeavesEverythingAsItWas)
{
    // Each invoice posts once, is then spoiled and saved again: the save fails and the first
    // voucher, the link and the counter stay.
    struct Bozma {
        const char* ad;
        const char* sql;     // statements split at ";", ":n" is the invoice's system number
        const char* mesaj;   // part of the failure text
    };
    // The 0.3 entry joins two rules: a rest below half goes to the cash line, but with nothing
    // paid there is no cash line to take it, so the balance check has to stop a voucher of 0.00
    // against 0.30. The cash desk entry pays the full 118, which leaves the missing account as its
    // one fault. Many texts quote the value at fault, such as SF5 for the VAT key made of kind and
    // rate, so one refusal does not pass for another.
    const Bozma bozmalar[] = {
        {"USD rate 0", "update om_hr_basfatura set kur1 = 0 where sistemno = :n", "USD kuru (Kur1) girilmemiş"},
        {"EUR rate missing", "update om_hr_basfatura set kur2 = null where sistemno = :n", "EUR kuru (Kur2)"},
        {"VAT rate without account", "update om_hr_detfatura set kdvoran = 5 where sistemno = :n", "(SF5)"},
        {"goods line with a blank account", "update om_hr_detfatura set hesapno = '   .  .' where sistemno = :n",
         "1. kalem satırında hesap numarası yok"},
        {"unknown customer card", "update om_hr_basfatura set carino = 'M9999' where sistemno = :n",
         "cari (M9999) satırında hesap numarası yok"},
        {"account without a contra family", "update om_hr_basfatura set carino = 'K1' where sistemno = :n",
         "\"K1\" cari hesabının ön muhasebe karşılığı yok"},
        {"unknown invoice kind", "update om_hr_basfatura set tip = 'XX' where sistemno = :n", "\"XX\" türündeki"},
        {"currency without a rate column", "update om_hr_detfatura set parabirimi = 'CHF' where sistemno = :n",
         "\"CHF\" para birimi"},
        {"quantity sum 0", "update om_hr_detfatura set miktar = 0 where sistemno = :n", "miktar toplamı 0"},
        {"goods line dropped by a zero unit price", "update om_hr_detfatura set birimfiyat = 0 where sistemno = :n",
         "Sistem hatası."},
        {"paid on the spot, short by less than half with nothing paid",
         "update om_hr_detfatura set birimfiyat = 0.3, tutar = 0.3, kdvtutar = 0 where sistemno = :n;"
         "update om_hr_basfatura set carino = 'KAPALI' where sistemno = :n",
         "dengede değil (TL borç 0,00, alacak 0,30)"},
        {"cash desk without an account",
         "update om_hr_basfatura set carino = 'KAPALI', nakit_tutar = 118, nakit_kasano = '' where sistemno = :n",
         "kasa satırında hesap numarası yok"},
    };
    for (const Bozma& b : bozmalar) {
        SCOPED_TRACE(b.ad);
        const qint64 n = kaydet(
            {.ad = b.ad, .kalemler = {{.bf = 100, .tutar = 100, .kdvOran = 18, .kdvTutar = 18}}});
        // Taken after the good posting, so the comparison at the end covers just the refused
        // attempt.
        const QString linkOnce = link(n);
        const qint64 sayacOnce = sayac();
        const int satirOnce = fisSatirSayisi();
        // The invoice is spoiled before the transaction below opens, so what that one rolls back
        // is the posting attempt alone.
        for (const QString& sql : QString::fromUtf8(b.sql).split(u';'))
            exec(sql, {{QStringLiteral("n"), n}});

        try {
            dm.writeTransaction([&] { dm.CreateFisFromFatura(n); });
            ADD_FAILURE() << "the voucher was written";
        } catch (const TDm::FisHatasi& e) {
            // The message begins with a fixed first line and the reason follows it, so the reason
            // is searched for and not compared whole.
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("İşlem başarısız.\n"))) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(b.mesaj))) << e.message().toStdString();
            EXPECT_EQ(e.className(), QStringLiteral("EFisHatasi"));
        }
        EXPECT_EQ(link(n), linkOnce);
        // Because the counter goes back too, a refused save leaves no gap in the voucher numbers.
        EXPECT_EQ(sayac(), sayacOnce);
        EXPECT_EQ(fisSatirSayisi(), satirOnce);
    }
}

TEST_F(LedgerVoucherTest, ResavingReplacesTheVouchersOfTheInvoiceOnly)
{
    // With both price components filled, each save makes two vouchers of two lines.
    const Ornek o{.ad = "x", .kalemler = {{.bf = 100, .tutar = 100, .bcode = 5, .tcode = 5}}};
    const qint64 a = kaydet(o);
    const qint64 b = kaydet(o);
    // Fatal, because the rest of the test has the voucher numbers written out.
    ASSERT_EQ(link(a), QStringLiteral("1,2"));
    ASSERT_EQ(link(b), QStringLiteral("3,4"));

    // a stale link naming b's vouchers must not take them away
    exec(QStringLiteral("update om_hr_basfatura set link_onmhsfisno = '3,4' where sistemno = :a"),
         {{QStringLiteral("a"), a}});
    // The vouchers to replace have to be found by the invoice number in originid and not by the
    // link: a's link now says 3,4, yet 1 and 2 must go.
    dm.writeTransaction([&] { dm.CreateFisFromFatura(a); });

    EXPECT_EQ(link(a), QStringLiteral("5,6"));
    const auto fisleri = [&](qint64 sistemNo) {
        QStringList l;
        SqlQuery q = dm.DbBaglanti.query(
            QStringLiteral("select hareketno from om_hr_basfis where originid = :id order by hareketno"));
        q.bind(QStringLiteral("id"), QString::number(sistemNo)).exec();
        while (q.next())
            l << q.value(0).toString();
        return l.join(u',');
    };
    EXPECT_EQ(fisleri(a), QStringLiteral("5,6"));
    EXPECT_EQ(fisleri(b), QStringLiteral("3,4"));
    // The lines have to go with their headers: none are left of vouchers 1 and 2, while b's two
    // vouchers keep two lines each.
    EXPECT_EQ(deger(QStringLiteral("select count(*) from om_hr_detfis where hareketno in (1, 2)")).toInt(), 0);
    EXPECT_EQ(deger(QStringLiteral("select count(*) from om_hr_detfis where hareketno in (3, 4)")).toInt(), 4);

    // an invoice whose totals became zero loses its vouchers and its link (its ledger rows
    // went with the change that zeroed it)
    exec(QStringLiteral("update om_hr_detfatura set tutar = 0, tcode = 0 where sistemno = :a"),
         {{QStringLiteral("a"), a}});
    exec(QStringLiteral("update om_hr_carihareket set silindi = 1 where originid = :a"),
         {{QStringLiteral("a"), QString::number(a)}});
    dm.writeTransaction([&] { dm.CreateFisFromFatura(a); });
    EXPECT_EQ(link(a), QString());
    EXPECT_EQ(fisleri(a), QString());
    // With no voucher to write, no number is drawn, and the deleted 5 and 6 are not returned to
    // the counter.
    EXPECT_EQ(sayac(), 6);
}

TEST_F(LedgerVoucherTest, DailyNumbersCountPerDateWithinTheSave)
{
    const Ornek iki{.ad = "x", .kalemler = {{.bf = 100, .tutar = 100, .bcode = 5, .tcode = 5}}};
    kaydet(iki, QDate(2024, 5, 2));
    kaydet(iki, QDate(2024, 5, 2));
    kaydet(iki, QDate(2024, 5, 3));
    QStringList gunluk;
    SqlQuery q = dm.DbBaglanti.query(
        QStringLiteral("select tarih, gunlukfisno from om_hr_basfis order by hareketno"));
    q.exec();
    while (q.next())
        gunluk << QStringLiteral("%1:%2").arg(q.value(0).toDate().day()).arg(q.value(1).toLongLong());
    // The second voucher of a save has to count the first one although the transaction is still
    // open. Two saves on day 2 therefore give 1 to 4, and day 3 begins at 1 again.
    EXPECT_EQ(gunluk.join(u' '), QStringLiteral("2:1 2:2 2:3 2:4 3:1 3:2"));
}

// Two workstations posting invoices of one day at once: voucher and daily numbers stay unique.
TEST_F(LedgerVoucherTest, ParallelSavesDrawUniqueNumbers)
{
    constexpr int kFatura = 12;
    // One slot for each thread, written by that thread alone and read after the joins, so it needs
    // no lock.
    std::string hata[2];
    const auto isYeri = [&](int i) {
        // An exception that leaves a thread's function ends the whole program, so an Error is kept
        // as text and checked on the main thread.
        try {
            // Each thread opens its own TDm on the same company file, as separate workstations do;
            // sharing dm would put both threads on the same connections.
            TDm oturum;
            oturum.DbYolu = company.path();
            oturum.Acilis();
            for (int n = 0; n < kFatura; ++n) {
                faturaKaydet(oturum, {.ad = "x", .kalemler = {{.bf = 10, .tutar = 10, .bcode = 1, .tcode = 1}}},
                             QDate(2024, 5, 2));
                // a few milliseconds between saves, far less than a person needs
                std::this_thread::sleep_for(std::chrono::milliseconds(5 + n % 7));
            }
        } catch (const Error& e) {
            hata[i] = e.message().toStdString();
        }
    };
    std::thread a(isYeri, 0), b(isYeri, 1);
    a.join();
    b.join();
    ASSERT_EQ(hata[0], "");
    ASSERT_EQ(hata[1], "");

    QSet<qint64> gunluk;
    SqlQuery q = dm.DbBaglanti.query(QStringLiteral("select gunlukfisno from om_hr_basfis"));
    q.exec();
    while (q.next())
        gunluk.insert(q.value(0).toLongLong());
    // The set drops duplicates, so its size shows that each daily number was used once: 2 stations
    // x 12 invoices x 2 vouchers = 48. With 48 as the highest number too, the numbers run from 1
    // to 48 without a gap.
    EXPECT_EQ(gunluk.size(), 4 * kFatura);
    EXPECT_EQ(*std::max_element(gunluk.begin(), gunluk.end()), 4 * kFatura);
    // The voucher counter must have moved by exactly one per voucher, with no number lost between
    // the two stations.
    EXPECT_EQ(sayac(), 4 * kFatura);
}
