// The posting path: a document's ledger rows and vouchers are checked together and written in
// one go; a refused posting names why and writes nothing.
#include "core/MuhasebeKaydi.h"
#include "core/tests/DmFixture.h"
#include "core/tests/HesapPlaniOrtami.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace talvo;
using talvo::testing::DmTest;

namespace {

class MuhasebeKaydiTest : public DmTest {
protected:
    void SetUp() override
    {
        DmTest::SetUp();
        if (HasFatalFailure())
            return;
        exec(QStringLiteral("insert into om_kr_mskart (kebir, kartno, unvan, onmhshesapno) values ('120', '0001', "
                            "'Moda Butik', '120.01.00001')"));
        exec(QStringLiteral("insert into om_kr_mskart (kebir, kartno, unvan, onmhshesapno) values ('320', '0001', "
                            "'Kumaşçı', '320.01.00001')"));
        talvo::testing::hesaplariAc(dm.DbWrite, {QStringLiteral("600.01.00001"), QStringLiteral("100.01.00001")});
        exec(QStringLiteral("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values ('600.01', 'SATIŞLAR', "
                             "0, 1)"));
    }

    // A sale of 100 USD to M0001 at 32.1234: one ledger row, one voucher of two lines.
    MuhasebeKaydi satis(double defterUsd = 100, double fisUsd = 100)
    {
        MuhasebeKaydi k;
        k.belge = QStringLiteral("77 nolu belge");
        TDm::CariHareketRow r;
        r.CariNo = QStringLiteral("M0001");
        r.Tarih = QDate(2025, 6, 10);
        r.Tip = QStringLiteral("1");
        r.Drm = QStringLiteral("1");
        r.ParaBirimi = r.DParaBirimi = QStringLiteral("USD");
        r.Kur = kUsd;
        r.OriginTablo = QStringLiteral("DENEME");
        r.OriginID = QStringLiteral("77");
        defterBorcu(r, defterUsd, defterUsd * kUsd, defterUsd, defterUsd * kUsd / kEur, defterUsd * kUsd / kGbp);
        k.ekle(r);
        MuhasebeFisi& f = k.fisler.emplace_back();
        f.baslik.Tarih = QDate(2025, 6, 10);
        f.baslik.Drm = QStringLiteral("1");
        f.baslik.TTM = QStringLiteral("MAHSUP");
        f.baslik.GunlukFisNo = -1;
        f.baslik.OriginTablo = QStringLiteral("DENEME");
        f.baslik.OriginID = QStringLiteral("77");
        f.baslik.KurUsd = kUsd;
        f.baslik.KurEUR = kEur;
        f.baslik.KurGBP = kGbp;
        TDm::DetFisRow borc, alacak;
        borc.HesapNo = QStringLiteral("120.01.00001");
        borc.ParaBirimi = borc.DParaBirimi = QStringLiteral("USD");
        fisBorcu(borc, fisUsd, fisUsd * kUsd, fisUsd, fisUsd * kUsd / kEur, fisUsd * kUsd / kGbp);
        f.ekle(borc, QStringLiteral("M0001"));
        alacak.HesapNo = QStringLiteral("600.01.00001");
        alacak.ParaBirimi = alacak.DParaBirimi = QStringLiteral("USD");
        fisAlacagi(alacak, fisUsd, fisUsd * kUsd, fisUsd, fisUsd * kUsd / kEur, fisUsd * kUsd / kGbp);
        f.ekle(alacak);
        return k;
    }

    QString durum()
    {
        return QStringLiteral("%1/%2/%3/%4")
            .arg(deger(QStringLiteral("select count(*) from om_hr_carihareket")).toInt())
            .arg(deger(QStringLiteral("select count(*) from om_hr_detcarihareket")).toInt())
            .arg(deger(QStringLiteral("select count(*) from om_hr_detfis")).toInt())
            .arg(deger(QStringLiteral("select coalesce(sum(referans), 0) from referanslar")).toLongLong());
    }

    static constexpr double kUsd = 32.1234, kEur = 35.4321, kGbp = 41.9876;
};

TEST_F(MuhasebeKaydiTest, WritesTheRowsTheirMatchesAndTheVoucherWithTheNumbersItDraws)
{
    MuhasebeKaydi k = satis();
    dm.writeTransaction([&] { muhasebeYaz(dm, k); });
    const qint64 defterNo = k.defter.first().satir.HareketNo, fisNo = k.fisler.first().baslik.HareketNo;
    EXPECT_EQ(defterNo, 1);
    EXPECT_EQ(fisNo, 1);
    EXPECT_EQ(k.fisler.first().baslik.GunlukFisNo, 1);
    EXPECT_EQ(deger(QStringLiteral("select borchareketno || '/' || alacakhareketno || '/' || cast(tutar as integer) || "
                                   "'/' || parabirimi from om_hr_detcarihareket"))
                  .toString(),
              QStringLiteral("1/0/100/USD"));
    EXPECT_EQ(deger(QStringLiteral("select list(sirano || ':' || hesapno) from (select sirano, hesapno from om_hr_detfis "
                                   "where hareketno = 1 order by sirano)"))
                  .toString(),
              QStringLiteral("1:120.01.00001,2:600.01.00001"));
    // a second posting of the day takes the next daily number
    MuhasebeKaydi ikinci = satis();
    dm.writeTransaction([&] { muhasebeYaz(dm, ikinci); });
    EXPECT_EQ(ikinci.fisler.first().baslik.GunlukFisNo, 2);
    EXPECT_EQ(ikinci.defter.first().satir.HareketNo, 2);
}

TEST_F(MuhasebeKaydiTest, RowsKeptInCentsAgreeWithTheVoucherToHalfAKurusEach)
{
    // three rows kept in cents (3.33 USD, every other column the voucher's value to the cent)
    // against voucher lines of 10 / 3 each: within half a kuruş a row
    MuhasebeKaydi k = satis(3.33, 10.0 / 3);
    TDm::CariHareketRow& r = k.defter.first().satir;
    const double a = 10.0 / 3;
    defterBorcu(r, 3.33, TDm::round2(a * kUsd), 3.33, TDm::round2(a * kUsd / kEur), TDm::round2(a * kUsd / kGbp));
    const DefterSatiri satir = k.defter.first();
    const QList<MuhasebeFisSatiri> fisSatirlari = k.fisler.first().satirlar;
    for (int i = 0; i < 2; ++i) {
        k.defter << satir;
        k.fisler.first().satirlar << fisSatirlari;
    }
    EXPECT_NO_THROW(muhasebeKontrol(dm, k));
    // three kuruş more on one row is more than the three rows' rounding can explain
    k.defter.first().satir.Borc = k.defter.first().satir.DBORC_USD = 3.36;
    EXPECT_THROW(muhasebeKontrol(dm, k), MuhasebeHatasi);
}

TEST_F(MuhasebeKaydiTest, ARefusedPostingSaysWhyAndWritesNothing)
{
    const struct {
        const char* ad;
        std::function<void(MuhasebeKaydi&)> boz;
        const char* mesaj;
    } durumlar[] = {
        {"voucher line on no account", [](MuhasebeKaydi& k) { k.fisler[0].satirlar[1].satir.HesapNo.clear(); },
         "Hesap bulunamadı: "},
        {"voucher line on an account the chart does not hold",
         [](MuhasebeKaydi& k) { k.fisler[0].satirlar[1].satir.HesapNo = QStringLiteral("999.99.999"); },
         "Hesap bulunamadı: 999.99.999"},
        {"voucher line on a group account",
         [](MuhasebeKaydi& k) { k.fisler[0].satirlar[1].satir.HesapNo = QStringLiteral("600.01"); },
         "Hesap bir alt hesap değil, kayıt alamaz: 600.01"},
        {"ledger row on an unknown card", [](MuhasebeKaydi& k) { k.defter[0].satir.CariNo = QStringLiteral("M9999"); },
         "Hesap bulunamadı: M9999"},
        {"ledger row on a chart account", [](MuhasebeKaydi& k) { k.defter[0].satir.CariNo = QStringLiteral("100.01.00001"); },
         "Hesap bulunamadı: 100.01.00001"},
        {"the account line on another account",
         [](MuhasebeKaydi& k) { k.fisler[0].satirlar[0].satir.HesapNo = QStringLiteral("100.01.00001"); },
         "77 nolu belge: M0001 carisinin fiş satırı 100.01.00001 hesabına yazılıyor"},
        {"ledger and voucher differ", [](MuhasebeKaydi& k) { k.defter[0].satir.DBORC_YTL += 0.02; },
         "77 nolu belge: M0001 carisinin cari hareketleri ile ön muhasebe fişi TL tutarında tutmuyor (cari 3.212,36, "
         "fiş 3.212,34)."},
        {"ledger row without its voucher line", [](MuhasebeKaydi& k) { k.fisler[0].satirlar[0].cariNo.clear(); },
         "77 nolu belge: M0001 carisinin cari hareketleri ile ön muhasebe fişi TL tutarında tutmuyor"},
        {"voucher out of balance in USD", [](MuhasebeKaydi& k) { k.fisler[0].satirlar[1].satir.AlacakTutarUSD -= 0.01; },
         "77 nolu belge: ön muhasebe fişi dengede değil (USD borç 100,00, alacak 99,99)."},
        {"a rate of 0 for a voucher line's currency", [](MuhasebeKaydi& k) { k.fisler[0].baslik.KurUsd = 0; },
         "77 nolu belge: USD kuru tanımlı değil; ön muhasebe fişi yazılamaz."},
        {"a rate of 0 for a ledger row's currency", [](MuhasebeKaydi& k) { k.defter[0].satir.Kur = 0; },
         "77 nolu belge: USD kuru tanımlı değil; M0001 cari hareketi yazılamaz."},
        {"an amount divided by a missing rate",
         [](MuhasebeKaydi& k) { k.fisler[0].satirlar[1].satir.AlacakTutarEUR = std::nan(""); },
         "77 nolu belge: 600.01.00001 hesabının fiş tutarı hesaplanamadı"},
        {"a currency the books do not know", [](MuhasebeKaydi& k) { k.defter[0].satir.ParaBirimi = QStringLiteral("CHF"); },
         "77 nolu belge: \"CHF\" para birimi tanımlı değil."},
        {"one ledger number twice",
         [](MuhasebeKaydi& k) {
             k.defter << k.defter.first();
             k.defter[0].satir.HareketNo = k.defter[1].satir.HareketNo = 50;
         },
         "77 nolu belge: 50 numaralı cari hareket iki kez yazılacaktı."},
    };
    const QString once = durum();
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        MuhasebeKaydi k = satis();
        d.boz(k);
        try {
            dm.writeTransaction([&] { muhasebeYaz(dm, k); });
            ADD_FAILURE() << "written";
        } catch (const MuhasebeHatasi& e) {
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(d.mesaj))) << e.message().toStdString();
        }
        EXPECT_EQ(durum(), once);
    }
    // the same posting unspoiled goes in
    MuhasebeKaydi k = satis();
    dm.writeTransaction([&] { muhasebeYaz(dm, k); });
    EXPECT_NE(durum(), once);
}

TEST_F(MuhasebeKaydiTest, ANamedExceptionPostsToTheLedgerAlone)
{
    MuhasebeKaydi k = satis();
    DefterSatiri ek = k.defter.first();
    ek.satir.Borc = ek.satir.DBORC_YTL = 5;
    ek.satir.ParaBirimi = ek.satir.DParaBirimi = QStringLiteral("TL");
    EXPECT_THROW(
        {
            MuhasebeKaydi b = k;
            b.defter << ek;
            muhasebeKontrol(dm, b);
        },
        MuhasebeHatasi);
    ek.fisDisi = QStringLiteral("sevk KDV eklentisi");
    k.defter << ek;
    EXPECT_NO_THROW(muhasebeKontrol(dm, k));
}

TEST_F(MuhasebeKaydiTest, TakingBackMarksOnlyLiveRowsOfTheCardAndDropsTheirMatches)
{
    MuhasebeKaydi a = satis(), b = satis();
    b.defter.first().satir.CariNo = QStringLiteral("S0001");
    b.fisler.first().satirlar.first().satir.HesapNo = QStringLiteral("320.01.00001");
    b.fisler.first().satirlar.first().cariNo = QStringLiteral("S0001");
    // carry-over rows share their numbers: both cards' rows under number 9
    a.defter.first().satir.HareketNo = b.defter.first().satir.HareketNo = 9;
    dm.writeTransaction([&] {
        muhasebeYaz(dm, a);
        muhasebeYaz(dm, b);
    });
    int n = 0;
    dm.writeTransaction([&] { n = defterSatirlariniSil(dm, {9}, QStringLiteral("M0001")); });
    EXPECT_EQ(n, 1);
    EXPECT_EQ(deger(QStringLiteral("select list(carino || silindi) from om_hr_carihareket")).toString().split(u',').size(), 2);
    EXPECT_EQ(deger(QStringLiteral("select count(*) from om_hr_carihareket where silindi = 1 and carino = 'M0001' and "
                                   "deluser = 'ayse'"))
                  .toInt(),
              1);
    EXPECT_EQ(deger(QStringLiteral("select list(carino) from om_hr_detcarihareket")).toString(), QStringLiteral("S0001"));
    // a row already marked is not stamped again
    dm.writeTransaction([&] { n = defterSatirlariniSil(dm, {9}, QStringLiteral("M0001")); });
    EXPECT_EQ(n, 0);
}

// The balances kept beside the ledger against the ledger grouped by hand, in every currency:
// after postings of several currencies and cards, a change of amounts, a change of state, a
// take-back and a row removed outright.
TEST_F(MuhasebeKaydiTest, KeptBalancesEqualTheLedgerAfterPostingsChangesAndDeletes)
{
    const auto farklar = [&] {
        return deger(QStringLiteral(
                         "select count(*) from (select carino, sum(coalesce(dborc_tl,0)-coalesce(dalacak_tl,0)) tl, "
                         "sum(coalesce(dborc_usd,0)-coalesce(dalacak_usd,0)) usd, sum(coalesce(dborc_eur,0)-coalesce(dalacak_eur,0)) "
                         "eur, sum(coalesce(dborc_gbp,0)-coalesce(dalacak_gbp,0)) gbp from om_hr_carihareket where silindi = 0 "
                         "and drm in ('1', '2') and karsiliksiz = '0' group by carino) d full join om_hr_caribakiye b on "
                         "b.carino = d.carino where abs(coalesce(d.tl,0) - coalesce(b.bakiye_tl,0)) > 0.001 or "
                         "abs(coalesce(d.usd,0) - coalesce(b.bakiye_usd,0)) > 0.001 or abs(coalesce(d.eur,0) - "
                         "coalesce(b.bakiye_eur,0)) > 0.001 or abs(coalesce(d.gbp,0) - coalesce(b.bakiye_gbp,0)) > 0.001"))
            .toInt();
    };
    const auto bakiye = [&](const char* kart, const char* pb) {
        return deger(QStringLiteral("select bakiye_%1 from om_hr_caribakiye where carino = :c").arg(QLatin1String(pb)),
                     {{QStringLiteral("c"), QString::fromLatin1(kart)}})
            .toDouble();
    };
    MuhasebeKaydi k = satis(100, 100);
    // ledger-only rows: EUR and GBP payments of both cards, one of state 3 and one bounced
    const struct {
        const char* kart;
        const char* pb;
        double borc, alacak;
        const char* drm;
        const char* karsiliksiz;
    } ekler[] = {{"M0001", "EUR", 0, 40, "2", "0"}, {"S0001", "GBP", 0, 70, "1", "0"},
                 {"S0001", "EUR", 25, 0, "1", "0"}, {"M0001", "GBP", 500, 0, "3", "0"},
                 {"M0001", "EUR", 300, 0, "1", "1"}};
    for (const auto& e : ekler) {
        DefterSatiri d = k.defter.first();
        d.fisDisi = QStringLiteral("deneme");
        d.eslesme = false;
        TDm::CariHareketRow& r = d.satir;
        r.CariNo = QString::fromLatin1(e.kart);
        r.ParaBirimi = r.DParaBirimi = QString::fromLatin1(e.pb);
        r.Drm = QString::fromLatin1(e.drm);
        r.Karsiliksiz = QString::fromLatin1(e.karsiliksiz);
        const double tl = QLatin1String(e.pb) == QLatin1String("EUR") ? kEur : kGbp;
        defterBorcu(r, e.borc, e.borc * tl, e.borc * tl / kUsd, e.borc * tl / kEur, e.borc * tl / kGbp);
        defterAlacagi(r, e.alacak, e.alacak * tl, e.alacak * tl / kUsd, e.alacak * tl / kEur, e.alacak * tl / kGbp);
        k.defter << d;
    }
    dm.writeTransaction([&] { muhasebeYaz(dm, k); });
    EXPECT_EQ(farklar(), 0);
    EXPECT_NEAR(bakiye("M0001", "usd"), 100 - 40 * kEur / kUsd, 1e-6);
    EXPECT_NEAR(bakiye("M0001", "eur"), 100 * kUsd / kEur - 40, 1e-6);
    EXPECT_NEAR(bakiye("S0001", "gbp"), 25 * kEur / kGbp - 70, 1e-6);

    // a carry-over corrected to 60 USD; the second row turned to state 3
    const qint64 satisNo = k.defter.first().satir.HareketNo;
    DevirDuzeltmesi dz;
    dz.cariNo = QStringLiteral("M0001");
    dz.hareketNo = satisNo;
    dz.borc = 60;
    dz.kurUsd = kUsd;
    dz.kurEur = kEur;
    dz.kurGbp = kGbp;
    const double dBorc[4] = {60 * kUsd, 60, 60 * kUsd / kEur, 60 * kUsd / kGbp};
    std::copy(std::begin(dBorc), std::end(dBorc), dz.dBorc);
    dm.writeTransaction([&] { devirDuzelt(dm, dz); });
    dm.writeTransaction([&] {
        dm.DbWrite.exec(QStringLiteral("update om_hr_carihareket set drm = '3' where hareketno = :h"),
                        {{QStringLiteral("h"), k.defter.at(1).satir.HareketNo}});
    });
    EXPECT_EQ(farklar(), 0);
    EXPECT_NEAR(bakiye("M0001", "usd"), 60, 1e-6);
    // a description changed leaves the balance untouched
    dm.writeTransaction([&] { aciklamalariYaz(dm, QStringLiteral("M0001"), {satisNo}, {}, [](const QString&) {
                                  return QStringLiteral("yeni");
                              }); });
    EXPECT_NEAR(bakiye("M0001", "usd"), 60, 1e-6);

    // the sale taken back, a payment removed outright, and a save that fails leaves nothing
    dm.writeTransaction([&] { defterSatirlariniSil(dm, {satisNo}, QStringLiteral("M0001")); });
    dm.writeTransaction([&] {
        dm.DbWrite.exec(QStringLiteral("delete from om_hr_carihareket where hareketno = :h"),
                        {{QStringLiteral("h"), k.defter.at(2).satir.HareketNo}});
    });
    EXPECT_THROW(dm.writeTransaction([&] {
        MuhasebeKaydi y = satis(900, 900);
        muhasebeYaz(dm, y);
        throw Error(QStringLiteral("vazgeçildi"));
    }),
                 Error);
    EXPECT_EQ(farklar(), 0);
    EXPECT_NEAR(bakiye("M0001", "usd"), 0, 1e-6);
    EXPECT_NEAR(bakiye("S0001", "eur"), 25, 1e-6);
}

} // namespace
