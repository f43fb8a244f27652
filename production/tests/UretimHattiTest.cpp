/*
 * Checks the references that name a source line and the quantities booked on that line through
 * them. A reference holds the document kind, number and line; UretimHatti uses it to find the
 * stored row and raise or lower its passed-on and wasted pieces. These steps run inside
 * dm->writeTransaction, where an UretimRed thrown by one step also undoes the steps before it. The
 * tests seed header and line by SQL and read the columns back afterwards.
 */
#include "production/UretimHatti.h"
#include "production/tests/UretimTestOrtami.h"

#include <functional>

using namespace talvo;
using talvo::uretimtest::UretimOrtami;

namespace {

// The number has eight digits and the line four, so 99999999 and 9999 are the largest that fit.
// One more is refused rather than cut, as a shortened reference would point to another line. What
// is written must be read back to the same three parts.
TEST(UretimHattiReferans, YaziliVeOkunur)
{
    struct Durum {
        char tur;
        qint64 no;
        int sira;
        const char* beklenen;   // empty: refused
    };
    const Durum durumlar[] = {
        {'U', 12, 3, "U-00000012-0003"},
        {'I', 1234, 3, "I-00001234-0003"},
        {'F', 99999999, 9999, "F-99999999-9999"},
        {'U', 100000000, 1, ""},
        {'U', 5, 10000, ""},
    };
    for (const Durum& c : durumlar) {
        if (!*c.beklenen) {
            EXPECT_THROW(UretimHatti::referans(QLatin1Char(c.tur), c.no, c.sira), UretimRed);
            continue;
        }
        const QString r = UretimHatti::referans(QLatin1Char(c.tur), c.no, c.sira);
        EXPECT_EQ(r, QLatin1String(c.beklenen));
        const auto h = UretimHatti::coz(r);
        ASSERT_TRUE(h);
        EXPECT_EQ(h->tur, QLatin1Char(c.tur));
        EXPECT_EQ(h->belgeNo, c.no);
        EXPECT_EQ(h->satirNo, c.sira);
    }
    EXPECT_FALSE(UretimHatti::coz(QStringLiteral("U-0000012-0003")));
    EXPECT_FALSE(UretimHatti::coz(QStringLiteral("U-0000001x-0003")));
    // The number stays text with its leading zeros; a reference of another kind gives an empty
    // string.
    EXPECT_EQ(UretimHatti::uretimEmriNo(QStringLiteral("U-00000087-0002")), QStringLiteral("00000087"));
    EXPECT_EQ(UretimHatti::uretimEmriNo(QStringLiteral("I-00000087-0002")), QString());
}

class UretimHattiTest : public UretimOrtami {};

TEST_F(UretimHattiTest, KaynakArtisiSaklananDegereEklenir)
{
    exec("insert into tek_hr_basuretimemri (uretimemrino, silindi, aciklama) values (87, 0, 'emir')");
    exec("insert into tek_hr_deturetimemri (uretimemrino, sirano, stokkod, miktar, bmiktar) values (87, 2, 'M-KIR-S', 40, 5)");
    exec("insert into tek_hr_basistasyonhareket (hareketno, silindi, aciklama) values (510, 0, 'ist')");
    exec("insert into tek_hr_detistasyonhareket (hareketno, sirano, miktar, bmiktar, firemiktar) values (510, 1, 12, 0, 1)");
    exec("insert into tek_hr_basistasyonhareket (hareketno, silindi) values (511, 1)");
    exec("insert into tek_hr_detistasyonhareket (hareketno, sirano, miktar) values (511, 1, 12)");
    UretimHatti hat(*dm);
    dm->writeTransaction([&] {
        hat.kaynakArtir(QStringLiteral("U-00000087-0002"), 25);
        hat.kaynakArtir(QStringLiteral("I-00000510-0001"), 3, 3.5);
        hat.kaynakArtir(QStringLiteral("I-00000510-0001"), -1, 0);
    });
    EXPECT_DOUBLE_EQ(scalar("select bmiktar from tek_hr_deturetimemri where uretimemrino=87").toDouble(), 30);
    EXPECT_DOUBLE_EQ(scalar("select bmiktar from tek_hr_detistasyonhareket where hareketno=510").toDouble(), 2);
    EXPECT_DOUBLE_EQ(scalar("select firemiktar from tek_hr_detistasyonhareket where hareketno=510").toDouble(), 4.5);
    // a deleted source, a missing line and waste on an order line stop the whole save
    for (const char* r : {"I-00000511-0001", "U-00000087-0009", "X-00000087-0002"})
        EXPECT_THROW(dm->writeTransaction([&] { hat.kaynakArtir(QLatin1String(r), 1); }), UretimRed) << r;
    // The first step is valid by itself; the 2 read afterwards, not 3, shows that the refusal of
    // the second step took it back.
    EXPECT_THROW(dm->writeTransaction([&] {
                     hat.kaynakArtir(QStringLiteral("I-00000510-0001"), 1);
                     hat.kaynakArtir(QStringLiteral("U-00000087-0002"), 0, 1);
                 }),
                 UretimRed);
    EXPECT_DOUBLE_EQ(scalar("select bmiktar from tek_hr_detistasyonhareket where hareketno=510").toDouble(), 2);
}

// Takes and give-backs at their limits, on a station line of 12 with 5 passed on and 1 wasted
// (6 left): each refused one leaves the line as it was.
TEST_F(UretimHattiTest, AlimVeGeriVermeSinirlari)
{
    exec("insert into tek_hr_basistasyonhareket (hareketno, silindi, aciklama) values (512, 0, 'ist')");
    // Puts the line back to 12, 5 and 1 whether or not it exists, so no case depends on the one
    // before.
    const auto sifirla = [&] {
        exec("update or insert into tek_hr_detistasyonhareket (hareketno, sirano, miktar, bmiktar, firemiktar) values "
             "(512, 1, 12, 5, 1) matching (hareketno, sirano)");
    };
    const QString r = QStringLiteral("I-00000512-0001");
    struct Durum {
        const char* ad;
        std::function<void(UretimHatti&)> is;
        QString mesaj;   // empty: goes through
        double bm, fm;   // the line afterwards
    };
    // Remaining is 12 - 5 - 1 = 6. The comparison uses three decimals, so 6.0004 counts as 6 and
    // passes while 6.001 does not, yet the stored sum keeps the full 11.0004. Pieces and waste
    // count together: 3 + 3.5 = 6.5 is too much. Giving back is limited separately by the 5 passed
    // on and the 1 wasted.
    const QList<Durum> durumlar{
        {"kalanın tamamı, üç haneye göre", [&](UretimHatti& h) { h.al(r, 6.0004, 0); }, {}, 11.0004, 1},
        {"kalandan fazla", [&](UretimHatti& h) { h.al(r, 6.001); }, UretimHatti::kYetersiz.arg(r, QStringLiteral("6")),
         5, 1},
        {"fire ile birlikte fazla", [&](UretimHatti& h) { h.al(r, 3, 3.5); },
         UretimHatti::kYetersiz.arg(r, QStringLiteral("6")), 5, 1},
        {"alınanın tamamı geri", [&](UretimHatti& h) { h.geriVer(r, 5, 1); }, {}, 0, 0},
        {"alınandan fazla geri", [&](UretimHatti& h) { h.geriVer(r, 5.5); },
         UretimHatti::kGeriVerilemez.arg(r, QStringLiteral("5")), 5, 1},
        {"firesinden fazla geri", [&](UretimHatti& h) { h.geriVer(r, 0, 2); },
         UretimHatti::kGeriVerilemez.arg(r, QStringLiteral("1")), 5, 1},
        {"işaretli artış: önce geri, sonra al", [&](UretimHatti& h) { h.kaynakArtir(r, -5, 6); }, {}, 0, 7},
    };
    UretimHatti hat(*dm);
    for (const Durum& c : durumlar) {
        sifirla();
        try {
            dm->writeTransaction([&] { c.is(hat); });
            // Reached when nothing was thrown, so a case that expected a refusal fails here.
            EXPECT_TRUE(c.mesaj.isEmpty()) << c.ad;
        } catch (const UretimRed& e) {
            EXPECT_EQ(e.message(), c.mesaj) << c.ad;
        }
        EXPECT_NEAR(scalar("select bmiktar from tek_hr_detistasyonhareket where hareketno=512").toDouble(), c.bm, 1e-9)
            << c.ad;
        EXPECT_NEAR(scalar("select firemiktar from tek_hr_detistasyonhareket where hareketno=512").toDouble(), c.fm,
                    1e-9)
            << c.ad;
    }
    // a change touches only the sources whose quantity changes: a line kept as it was on an
    // over-taken source (made before the checks) still saves, and giving back always goes
    exec("update tek_hr_detistasyonhareket set bmiktar=15 where hareketno=512");
    // The first list is what the document took before, the second what it takes now. Going from 3
    // to 3 books nothing and is not checked, 3 to 4 needs one more and is refused, 3 to 2 gives
    // one back and lowers 15 to 14.
    dm->writeTransaction([&] { hat.degistir({{r, 3}}, {{r, 3}}); });
    EXPECT_THROW(dm->writeTransaction([&] { hat.degistir({{r, 3}}, {{r, 4}}); }), UretimRed);
    dm->writeTransaction([&] { hat.degistir({{r, 3}}, {{r, 2}}); });
    EXPECT_DOUBLE_EQ(scalar("select bmiktar from tek_hr_detistasyonhareket where hareketno=512").toDouble(), 14);
    // a deleted document's line gives back what it took but offers nothing more
    sifirla();
    exec("update tek_hr_basistasyonhareket set silindi=1 where hareketno=512");
    // Giving back has to work here, or documents that took from a deleted one could never be
    // undone; 5 - 1 leaves 4.
    dm->writeTransaction([&] { hat.geriVer(r, 1); });
    EXPECT_THROW(dm->writeTransaction([&] { hat.al(r, 1); }), UretimRed);
    EXPECT_DOUBLE_EQ(scalar("select bmiktar from tek_hr_detistasyonhareket where hareketno=512").toDouble(), 4);
}

// The fourth argument is the change number of the caller's copy. The first delete raises the
// stored number from 0 to 1; after that an old copy with 0 and a current one with 1 must get the
// same answer.
TEST_F(UretimHattiTest, YumusakSilmeKayitBirakir)
{
    exec("insert into tek_hr_basfirehareket (hareketno, silindi) values (58, 0)");
    UretimHatti hat(*dm);
    const auto sil = [&](qint64 degisiklikNo) {
        dm->writeTransaction([&] {
            hat.yumusakSil(QStringLiteral("tek_hr_basfirehareket"), QStringLiteral("hareketno"), 58, degisiklikNo,
                           QStringLiteral("TEK_HR_BASFIREHAREKET"));
        });
    };
    sil(0);
    EXPECT_EQ(scalar("select silindi from tek_hr_basfirehareket where hareketno=58").toInt(), 1);
    EXPECT_EQ(scalar("select degisiklikno from tek_hr_basfirehareket where hareketno=58").toInt(), 1);
    EXPECT_EQ(scalar("select count(*) from silinenkayitlar where tablo='TEK_HR_BASFIREHAREKET'").toInt(), 1);
    // deleted already, whichever copy asks: the document is gone, nothing is logged twice
    for (const qint64 yuklu : {0, 1}) {
        try {
            sil(yuklu);
            ADD_FAILURE() << "deleted twice";
        } catch (const UretimRed& e) {
            EXPECT_EQ(e.message(), kBelgeSilindi);
        }
    }
    EXPECT_EQ(scalar("select count(*) from silinenkayitlar").toInt(), 1);
    // The limit is the date plus the days: 1 January and 5 days give 6 January, which counts as
    // passed, while the 5th does not. With 0 days there is no limit, even years later.
    EXPECT_TRUE(UretimHatti::entegreGecti(QDate(2026, 1, 1), 5, QDate(2026, 1, 6)));
    EXPECT_FALSE(UretimHatti::entegreGecti(QDate(2026, 1, 1), 5, QDate(2026, 1, 5)));
    EXPECT_FALSE(UretimHatti::entegreGecti(QDate(2020, 1, 1), 0, QDate(2026, 1, 5)));
}

} // namespace
