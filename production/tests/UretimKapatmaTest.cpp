/*
 * Checks how the production of one model in an order is costed and closed, first on the service
 * and then through the screens. Getir works out cost rows from station movements and the model's
 * cost elements, or returns the stored rows once the model is closed. kapat takes that result,
 * stores its rows, marks the model's lines and updates the order's amount; sil reverses this and
 * needs the change number Getir returned. The tests start from order 44 with models M2 and M3,
 * seeded in SetUp.
 */
#include "platform/Dialogs.h"
#include "platform/MemTable.h"
#include "production/UretimHatti.h"
#include "production/UretimKapatmaService.h"
#include "production/tests/UretimTestOrtami.h"

using namespace talvo;
using talvo::uretimtest::UretimOrtami;

namespace {

class UretimKapatmaTest : public UretimOrtami {
protected:
    // The base call comes first because the inserts need the environment it prepares. Of M2's 100
    // pieces, station A passes on 60 and 40, and the last station Z passes on 50 and 30, so 80
    // arrive. M3 has no movement yet.
    void SetUp() override
    {
        UretimOrtami::SetUp();
        exec("insert into sss_kr_cins (cinskod, unvan) values ('K', 'K')");
        for (const char* u : {"H1", "H2"})
            exec("insert into sss_kr_cinsmaliyet (cinskod, unsur, unsurtip) values ('K', :u, 'H')", {{"u", u}});
        exec("insert into sss_kr_cinsmaliyet (cinskod, unsur, unsurtip) values ('K', 'G1', 'G')");
        exec("insert into sss_kr_modelkart (modelkod, unvan, cinskod) values ('M2', 'Model 2', 'K')");
        exec("insert into sss_kr_modelkart (modelkod, unvan, cinskod) values ('M3', 'Model 3', 'K')");
        // At the USD rate of 30 set below, H1 and H2 give a material price per piece of 2 × 3 + 1
        // × 0.5 × 30 = 21 TL. No GBP rate is entered, so G1 cannot be converted.
        exec("insert into sss_kr_modelmaliyet (modelkod, unsur, miktar, bf, pb) values ('M2', 'H1', 2, 3, 'TL')");
        exec("insert into sss_kr_modelmaliyet (modelkod, unsur, miktar, bf, pb) values ('M2', 'H2', 1, 0.5, 'USD')");
        exec("insert into sss_kr_modelmaliyet (modelkod, unsur, miktar, bf, pb) values ('M2', 'G1', 1, 1, 'GBP')");
        exec("insert into tek_hr_basuretimemri (uretimemrino, tarih, silindi) values (44, '2026-03-01', 0)");
        exec("insert into tek_hr_deturetimemri (uretimemrino, sirano, stokkod, modelkod, miktar, bmiktar) values "
             "(44, 1, 'S2', 'M2', 100, 100)");
        exec("insert into tek_hr_deturetimemri (uretimemrino, sirano, stokkod, modelkod, miktar, bmiktar) values "
             "(44, 2, 'S3', 'M3', 50, 0)");
        kur(QDate::currentDate(), "USD", 30);
        // first station A by two subcontractors, last station Z in two groups
        hareket(61, "A", "F1");
        satir(61, 1, 60, 60, 1, "TL");
        hareket(62, "A", "F2");
        satir(62, 1, 40, 40, 1.5, "TL");
        hareket(63, "Z", "F3");
        satir(63, 1, 55, 50, 2, "TL");
        satir(63, 2, 40, 30, 2.5, "TL");
    }
    // Overwrites the rate of the same day and currency, so a test can change it midway. Buying and
    // selling rate are set alike, so the expected values do not depend on which one is read.
    void kur(const QDate& t, const char* pb, double k)
    {
        exec("update or insert into kurlar (tarih, parabirimi, aliskur, satiskur) values (:t, :p, :k, :k) matching "
             "(tarih, parabirimi)",
             {{"t", t}, {"p", pb}, {"k", k}});
    }
    void hareket(int no, const char* istasyon, const char* fasoncu)
    {
        exec("insert into tek_hr_basistasyonhareket (hareketno, tarih, istasyonno, fasoncukod, silindi) values (:n, "
             "'2026-03-02', :i, :f, 0)",
             {{"n", no}, {"i", istasyon}, {"f", fasoncu}});
    }
    // m is the quantity received, b the quantity passed on, and costs are counted on b. The model
    // is fixed to M2 and the root order to 44.
    void satir(int no, int sira, double m, double b, double bf, const char* pb)
    {
        exec("insert into tek_hr_detistasyonhareket (hareketno, sirano, stokkod, modelkod, miktar, bmiktar, "
             "birimfiyat, parabirimi, kokueno) values (:n, :s, 'S2', 'M2', :m, :b, :bf, :pb, 44)",
             {{"n", no}, {"s", sira}, {"m", m}, {"b", b}, {"bf", bf}, {"pb", pb}});
    }
};

// Station rows are grouped by station, subcontractor and price, which is why Z appears twice. They
// come to 60 + 60 + 100 + 75 = 295 TL, and material adds 80 × 21 = 1680, together 1975. Only
// pieces that left the last station carry material cost.
TEST_F(UretimKapatmaTest, GerceklesenMaliyet)
{
    UretimKapatmaService sv(*dm);
    const KapatmaMaliyeti m = sv.Getir(44, QStringLiteral("M2"), QStringLiteral("TL"), 0);
    ASSERT_TRUE(m.eksikKur.isEmpty()) << m.eksikKur.toStdString();
    // A/F1, A/F2, Z at 2, Z at 2,50, then "Ham Madde"; GBP alone gives no "Genel Gider"
    ASSERT_EQ(m.satirlar.size(), 5);
    EXPECT_EQ(m.satirlar[0].istasyon, QStringLiteral("A"));
    EXPECT_DOUBLE_EQ(m.ilkAdet, 100);
    EXPECT_DOUBLE_EQ(m.bmiktar, 80);
    EXPECT_DOUBLE_EQ(m.zararAdet(), 20);
    const KapatmaSatiri& h = m.satirlar[4];
    EXPECT_EQ(h.istasyon, QStringLiteral("Ham Madde"));
    EXPECT_EQ(h.msTip, QStringLiteral("Maliyet"));
    EXPECT_DOUBLE_EQ(h.miktar, 3);
    EXPECT_DOUBLE_EQ(h.bmiktar, 80);
    EXPECT_DOUBLE_EQ(h.birimFiyat, 21);
    EXPECT_DOUBLE_EQ(h.tutar, 80 * 21);
    const double istasyonlar = 60 * 1 + 40 * 1.5 + 50 * 2 + 30 * 2.5;
    EXPECT_DOUBLE_EQ(m.tutar, istasyonlar + 80 * 21);
    // The average is not rounded: 1975 / 80 = 24.6875.
    EXPECT_DOUBLE_EQ(m.ortBf(), m.tutar / 80);

    // a station price of 10 TL shown in USD at 3: 3,33 and 7 pieces 23,31
    kur(QDate::currentDate(), "USD", 3);
    exec("delete from tek_hr_detistasyonhareket");
    satir(61, 1, 7, 7, 10, "TL");
    const KapatmaMaliyeti u = sv.Getir(44, QStringLiteral("M2"), QStringLiteral("USD"), 0);
    ASSERT_FALSE(u.satirlar.isEmpty());
    EXPECT_DOUBLE_EQ(u.satirlar[0].birimFiyat, 3.33);
    // The price is rounded before it is multiplied: 7 × 3.33 = 23.31, where 70 / 3 would have
    // given 23.33.
    EXPECT_NEAR(u.satirlar[0].tutar, 23.31, 1e-9);
}

// An exact half goes to the even digit: 0.125 becomes 0.12, but 0.375 becomes 0.38. Both values
// are exact in binary, so these are true halves and not rounding noise.
TEST_F(UretimKapatmaTest, YuvarlamaVeDuzeltme)
{
    const QList<QPair<double, double>> durumlar{{3.3333, 3.33}, {0.125, 0.12}, {0.375, 0.38}, {-2.5, -2.5}};
    for (const auto& [deger, beklenen] : durumlar)
        EXPECT_DOUBLE_EQ(UretimKapatmaService::yuvarla(deger), beklenen) << deger;
    UretimKapatmaService sv(*dm);
    exec("update tek_hr_detistasyonhareket set bmiktar=0 where hareketno=61");
    KapatmaMaliyeti m = sv.Getir(44, QStringLiteral("M2"), QStringLiteral("TL"), 0);
    ASSERT_EQ(m.satirlar[0].fasoncu, QStringLiteral("F1"));
    const double toplam = m.tutar;
    // a row with no passed-on pieces: its amount stays 0, the total too
    m.birimFiyatDegisti(0, 9);
    EXPECT_DOUBLE_EQ(m.satirlar[0].tutar, 0);
    EXPECT_DOUBLE_EQ(m.tutar, toplam);
    // The total moves by the difference alone, 40 × (2 - 1.50) = 20.
    m.birimFiyatDegisti(1, 2);   // 40 at 2 instead of 1,50
    EXPECT_DOUBLE_EQ(m.tutar, toplam + 20);
    // computed again: the correction is gone
    EXPECT_DOUBLE_EQ(sv.Getir(44, QStringLiteral("M2"), QStringLiteral("TL"), 0).tutar, toplam);
}

// A missing rate leads to a question, and the answer has to be queued first. After No the service
// must not calculate with a guessed rate: Getir returns no rows and names the currency and day in
// eksikKur.
TEST_F(UretimKapatmaTest, EksikKurSorulur)
{
    exec("insert into kullanici (kullaniciadi) values ('AYSE')");
    exec("insert into yetkiler (kullaniciadi, formno, yetki) values ('AYSE', 173100, '1')");
    dm->glbKullaniciAdi = QStringLiteral("AYSE");
    exec("delete from kurlar");
    UretimKapatmaService sv(*dm);
    DialogScript d;
    d.answer(DlgButton::No);
    const KapatmaMaliyeti m = sv.Getir(44, QStringLiteral("M2"), QStringLiteral("USD"), 0);
    EXPECT_TRUE(m.satirlar.isEmpty());
    EXPECT_TRUE(m.eksikKur.contains(QStringLiteral("USD")));
    EXPECT_TRUE(m.eksikKur.contains(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))));
    // the estimate of a model with an EUR total and no EUR rate on the order date stays empty
    dm->SLParaBirimleri = QStringList{QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR")};
    // The place in SLParaBirimleri picks the column: 0 is TL and 2 is EUR. With the rate of 35
    // entered later the estimate becomes 10 + 2 × 35 = 80.
    exec("update sss_kr_modelkart set mal_toptutar_0=10, mal_toptutar_2=2 where modelkod='M2'");
    d.answer(DlgButton::No);
    // No value at all is expected, not the 10 TL part that could be converted; a partial sum would
    // look like a finished estimate.
    EXPECT_FALSE(sv.ModelMaliyetList(QStringLiteral("M2"), QDate(2026, 3, 1)).has_value());
    kur(QDate(2026, 3, 1), "EUR", 35);
    // a list's service asks once per currency and day; the next list reads the new rate
    UretimKapatmaService yeni(*dm);
    EXPECT_DOUBLE_EQ(*yeni.ModelMaliyetList(QStringLiteral("M2"), QDate(2026, 3, 1)), 80);
    // An unknown model is different from a missing rate: it gives 0.
    EXPECT_DOUBLE_EQ(*yeni.ModelMaliyetList(QStringLiteral("YOK"), QDate(2026, 3, 1)), 0);
    MemTable mt;
    for (const QString& f : UretimKapatmaService::listeAlanlari())
        mt.addField(f, QMetaType(QMetaType::QVariant));
    yeni.liste(KapatmaSecenegi::Kapanmayan, mt);
    ASSERT_EQ(mt.rowCount(), 2);
    // The list multiplies the estimate per piece by the ordered 100.
    EXPECT_DOUBLE_EQ(mt.value(0, QStringLiteral("TahminiTutar")).toDouble(), 100 * 80);
}

// Follows one closing from calculation through storing and reading back to removal. Rows, line
// marks and the amount on the order header have to change together in both directions, so each
// step checks these places, and the last part checks them after a failed attempt.
TEST_F(UretimKapatmaTest, TamamlaVeSil)
{
    UretimKapatmaService sv(*dm);
    const KapatmaMaliyeti m = sv.Getir(44, QStringLiteral("M2"), QStringLiteral("TL"), 1000);
    sv.kapat(44, QStringLiteral("M2"), m, 12.5);
    EXPECT_EQ(scalar("select count(*) from tek_hr_basuretimemrikapatma where kokueno=44").toInt(), m.satirlar.size());
    EXPECT_EQ(scalar("select istasyon from tek_hr_basuretimemrikapatma where kokueno=44 and sirano=5").toString().trimmed(),
              QStringLiteral("Ham Madde"));
    EXPECT_DOUBLE_EQ(scalar("select kapatmatutar from tek_hr_basuretimemri where uretimemrino=44").toDouble(), m.tutar);
    // only the closed model's lines
    EXPECT_EQ(scalar("select list(modelkod) from tek_hr_deturetimemri where uretimemrino=44 and kapatma=1").toString(),
              QStringLiteral("M2"));
    // reopened: the stored rows in their order, whatever the display currency
    const KapatmaMaliyeti k = sv.Getir(44, QStringLiteral("M2"), QStringLiteral("EUR"), 0);
    ASSERT_TRUE(k.kayitli);
    ASSERT_EQ(k.satirlar.size(), m.satirlar.size());
    EXPECT_EQ(k.satirlar.last().istasyon, QStringLiteral("Ham Madde"));
    // EUR was asked for, yet the rows keep the TL they were closed in; no conversion takes place,
    // so no EUR rate is needed.
    EXPECT_EQ(k.satirlar.first().dpb, QStringLiteral("TL"));
    // The 12.5 given to kapat is a price per piece and comes back multiplied by the 80 finished
    // pieces, 1000.
    EXPECT_DOUBLE_EQ(k.onMalTutar, 12.5 * 80);
    EXPECT_DOUBLE_EQ(k.ilkAdet, 100);
    MemTable mt;
    for (const QString& f : UretimKapatmaService::listeAlanlari())
        mt.addField(f, QMetaType(QMetaType::QVariant));
    sv.liste(KapatmaSecenegi::Kapatilan, mt);
    EXPECT_EQ(mt.rowCount(), 1);
    sv.sil(44, QStringLiteral("M2"), k.degisiklikNo);
    EXPECT_EQ(scalar("select count(*) from tek_hr_basuretimemrikapatma").toInt(), 0);
    EXPECT_DOUBLE_EQ(scalar("select kapatmatutar from tek_hr_basuretimemri where uretimemrino=44").toDouble(), 0);
    EXPECT_EQ(scalar("select count(*) from tek_hr_deturetimemri where kapatma=1").toInt(), 0);
    // a failing closing leaves nothing
    exec("alter table tek_hr_basuretimemrikapatma add zorunlu integer not null");
    // The new column may not be null and kapat does not fill it, so storing the rows fails in the
    // database and the marks and amount must be undone with it.
    EXPECT_ANY_THROW(sv.kapat(44, QStringLiteral("M2"), m, 12.5));
    EXPECT_EQ(scalar("select count(*) from tek_hr_deturetimemri where kapatma=1").toInt(), 0);
    EXPECT_DOUBLE_EQ(scalar("select kapatmatutar from tek_hr_basuretimemri where uretimemrino=44").toDouble(), 0);
}

// Models close one by one: each closing marks and stores its own model, the order's amount is
// their sum, and a model's closing goes without touching the other's.
TEST_F(UretimKapatmaTest, ModellerAyriKapanirSiparisTutariToplamdir)
{
    hareket(64, "A", "F1");
    exec("insert into tek_hr_detistasyonhareket (hareketno, sirano, stokkod, modelkod, miktar, bmiktar, birimfiyat, "
         "parabirimi, kokueno) values (64, 1, 'S3', 'M3', 30, 30, 2, 'TL', 44)");
    UretimKapatmaService sv(*dm);
    const auto kapali = [&](const char* model) {
        return scalar("select count(*) from tek_hr_deturetimemri where uretimemrino=44 and modelkod=:m and kapatma=1",
                      {{"m", model}})
            .toInt();
    };
    const auto siparisTutari = [&] {
        return scalar("select kapatmatutar from tek_hr_basuretimemri where uretimemrino=44").toDouble();
    };
    const KapatmaMaliyeti m2 = sv.Getir(44, QStringLiteral("M2"), QStringLiteral("TL"), 0);
    sv.kapat(44, QStringLiteral("M2"), m2, 0);
    EXPECT_EQ(kapali("M2"), 1);
    EXPECT_EQ(kapali("M3"), 0);
    EXPECT_DOUBLE_EQ(siparisTutari(), m2.tutar);

    const KapatmaMaliyeti m3 = sv.Getir(44, QStringLiteral("M3"), QStringLiteral("TL"), 0);
    // M3 has no cost elements, so its station row is the whole cost: 30 × 2.
    ASSERT_DOUBLE_EQ(m3.tutar, 60);
    sv.kapat(44, QStringLiteral("M3"), m3, 0);
    EXPECT_EQ(kapali("M3"), 1);
    EXPECT_DOUBLE_EQ(siparisTutari(), m2.tutar + 60);

    // The closing is read again right before the delete, because sil wants the change number of
    // the stored rows.
    sv.sil(44, QStringLiteral("M3"), sv.Getir(44, QStringLiteral("M3"), QStringLiteral("TL"), 0).degisiklikNo);
    EXPECT_EQ(kapali("M2"), 1);
    EXPECT_EQ(kapali("M3"), 0);
    EXPECT_DOUBLE_EQ(siparisTutari(), m2.tutar);
    EXPECT_EQ(scalar("select count(*) from tek_hr_basuretimemrikapatma where modelkod='M3'").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from tek_hr_basuretimemrikapatma where modelkod='M2'").toInt(),
              m2.satirlar.size());
    EXPECT_TRUE(sv.Getir(44, QStringLiteral("M2"), QStringLiteral("TL"), 0).kayitli);

    // a model closed in another currency than the order's other closings cannot add up: refused
    const KapatmaMaliyeti usd = sv.Getir(44, QStringLiteral("M3"), QStringLiteral("USD"), 0);
    ASSERT_FALSE(usd.satirlar.isEmpty());
    try {
        // Calculating in USD is allowed; the refusal belongs to kapat, because M2 is already
        // closed in TL and the order keeps one sum.
        sv.kapat(44, QStringLiteral("M3"), usd, 0);
        ADD_FAILURE() << "başka para birimiyle kapatıldı";
    } catch (const UretimRed& e) {
        EXPECT_EQ(e.message(), UretimKapatmaService::kParaBirimi.arg(QStringLiteral("TL"), QStringLiteral("USD")));
    }
    EXPECT_EQ(kapali("M3"), 0);
    EXPECT_DOUBLE_EQ(siparisTutari(), m2.tutar);
}

} // namespace

#include "platform/GridView.h"
#include "platform/testing/GridKeys.h"
#include "production/UretimKapatma.h"

#include <QLineEdit>
#include <QRadioButton>

namespace {

TEST_F(UretimKapatmaTest, ListeVeOnayEkrani)
{
    DialogScript d;
    TFUretimKapatma f;
    f.show();
    f.BtnGetirClick();   // no choice: nothing
    EXPECT_EQ(f.mt->rowCount(), 0);
    f.rbKapanmayan->setChecked(true);
    f.BtnGetirClick();
    ASSERT_EQ(f.mt->rowCount(), 2);
    // Takes the place of showing the confirmation window, so the double click below runs this body
    // with the form already filled. The steps have to come in this order: printing is tried while
    // the model is open, then the price is corrected, then it is closed with that price.
    TFUretimKapatma::onayGoster = [&](TFUretimKapatmaOnay& o) {
        o.show();
        ASSERT_EQ(o.mt->rowCount(), 5);
        EXPECT_EQ(o.EdtZararAdet->text(), QStringLiteral("20,00"));
        // printing an open order is refused
        o.BtnYazdirClick();
        EXPECT_EQ(d.lastShown(), QStringLiteral("Tamamlanmamış Üretim Yazdırılamaz!"));
        // a correction of the first row's price from the keyboard: 60 pieces at 2 instead of 1
        const double once = o.maliyet.tutar;
        o.dbgTV->setCurrentCell(0, o.dbgTV->columnByField(QStringLiteral("BirimFiyat")));
        talvo::testing::GridKeys(o.dbgTV).enter(QStringLiteral("2"));
        EXPECT_DOUBLE_EQ(o.mt->value(0, QStringLiteral("Tutar")).toDouble(), 120);
        EXPECT_DOUBLE_EQ(o.maliyet.tutar, once + 60);
        o.BtnKapatClick();
    };
    f.dbgTVCellDblClick(0);
    // The hook is static and refers to local variables of this test, so it must not outlive them.
    TFUretimKapatma::onayGoster = nullptr;
    EXPECT_EQ(f.mt->rowCount(), 1);   // the closed row left the list
    EXPECT_DOUBLE_EQ(scalar("select bf from tek_hr_basuretimemrikapatma where sirano=1").toDouble(), 2);
}

} // namespace

#include "schema/SchemaUpdater.h"

namespace {

// The closing of order 2 comes with the demo data and is read as stored, without calculation. The
// row count, amount and quantity below therefore have to change together with those demo rows.
TEST_F(UretimKapatmaTest, DemoKapanisiKayitliGorunur)
{
    SchemaUpdater::update(dm->DbWrite, SchemaKind::Demo);
    const KapatmaMaliyeti m = UretimKapatmaService(*dm).Getir(2, QStringLiteral("GM001"), QStringLiteral("TL"), 0);
    ASSERT_TRUE(m.kayitli);
    ASSERT_EQ(m.satirlar.size(), 3);
    EXPECT_DOUBLE_EQ(m.tutar, 10860);
    EXPECT_DOUBLE_EQ(m.bmiktar, 117);
}

} // namespace
