// The sales slip's save: the checks before the transaction, the one write transaction with
// the order bookings, the order states and the access log, the change's claim and give-back,
// the converted amounts, two workstations saving at once; the order pickers and the merge.
#include "core/SiparisTakip.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "platform/Settings.h"
#include "platform/testing/FirebirdServer.h"
#include "store_terminal/FisBirlestir.h"
#include "store_terminal/SatisEkranlari.h"
#include "store_terminal/SatisKaydi.h"
#include "store_terminal/SatisSatirGirisi.h"
#include "store_terminal/tests/BelgeTesti.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>
#include <thread>

using namespace kaspo;
using namespace kaspo::testing;

namespace {

// Decodes the literal as UTF-8, because the messages, names and SQL values below hold Turkish
// letters such as ş and ı that a Latin-1 reading would garble.
QString S(const char* s)
{
    return QString::fromUtf8(s);
}

// Fixture with one account, one order of four lines and fixed rates. The slip under test is
// written through dm, while yaz and sor go through kurulum, a second connection. What sor returns
// is therefore committed data, and a change made by yaz reaches a running save as another
// workstation's change would.
class SatisKaydiTest : public BelgeTest {
protected:
    // The base runs first, since it provides the kurulum and dm that the rest of this method uses.
    void SetUp() override
    {
        BelgeTest::SetUp();
        // Gives the user the rights to open, add and change on form 230100. The "no add right"
        // case sets ekleme back to '0' to see the save refused.
        yaz("insert into yetkiler (kullaniciadi, formno, yetki, ekleme, duzeltme) values ('ayse', 230100, '1', '1', '1')");
        // order 70 of M0001: line 1 RED S of 8, line 2 RED M of 6, lines 3 and 4 BLUE S of 4 each
        yaz("insert into sss_hr_bassatissiparis (hareketno, carino, tarih, bastarih, bittarih, sip_durum) values "
            "(70, 'M0001', current_date, dateadd(-10 day to current_date), dateadd(10 day to current_date), 0)");
        for (const auto& [sira, renk, beden, miktar] :
             {std::tuple{1, "RED", "S", 8.0}, std::tuple{2, "RED", "M", 6.0}, std::tuple{3, "BLUE", "S", 4.0},
              std::tuple{4, "BLUE", "S", 4.0}})
            yaz("insert into sss_hr_detsatissiparis (hareketno, sirano, stokkod, modelkod, barkodno, miktar, bmiktar, "
                "sipdurum, parabirimi, listefiyat, bcode, birimfiyat, tekhno, teksno) values (70, :s, :k, 'KZK', :b, :m, 0, 2, "
                "'EUR', 12, 2, 8, 501, :s)",
                {{S("s"), sira}, {S("k"), kartKodu(renk, beden)}, {S("b"), kartBarkodu(renk, beden)}, {S("m"), miktar}});
        // These buying rates differ from the slip's own 42.2 and 48.4 set in girdi, so a
        // conversion that took the wrong pair shows up: 34.8 EUR must give 1740 TL (x 50), not
        // 1684.32 (x 48.4).
        dm->KurAlisUsd = 40;
        dm->KurAlisEur = 50;
        // With both switches at 0 a slip without a representative or a price passes the checks.
        // The cases for those two refusals set them to 1.
        dm->MtSec = 0;
        dm->SatisBirimFiyat = 0;
    }
    void yaz(const char* sql, const QVariantMap& b = {}) { kurulum->calistir(S(sql), b); }
    QVariant sor(const char* sql, const QVariantMap& b = {}) { return kurulum->deger(S(sql), b); }
    // Quantity delivered so far on the given line of order 70, as committed.
    double bmiktar(int sira)
    {
        return sor("select bmiktar from sss_hr_detsatissiparis where hareketno = 70 and sirano = :s", {{S("s"), sira}})
            .toDouble();
    }
    // State of the given line of order 70. In these tests 2 is a line still open for delivery and
    // 3 one delivered in full or beyond.
    int sipdurum(int sira)
    {
        return sor("select sipdurum from sss_hr_detsatissiparis where hareketno = 70 and sirano = :s", {{S("s"), sira}})
            .toInt();
    }
    // The last slip number given out, or 0 while the counter has no row. The next new slip is
    // expected to get this value plus one.
    qint64 sayac()
    {
        return sor("select coalesce(max(referans), 0) from referanslar where tabloadi = 'SevkHareketNo'").toLongLong();
    }

    // Builds a line without discount or VAT, so price, amount and total follow from two numbers: 3
    // pieces at 10 give Tutar and TopTutar 30. A sip of 0 means no order; an order with sno 0
    // means that no particular order line was picked.
    static SatisKayitSatiri satir(const char* renk, const char* beden, double miktar, double bcode, qint64 sip = 0,
                                  int sno = 0)
    {
        SatisKayitSatiri s;
        s.StokKod = kartKodu(renk, beden);
        s.BarkodNo = kartBarkodu(renk, beden);
        s.ModelKod = S("KZK");
        s.Miktar = miktar;
        s.BCode = bcode;
        s.BirimFiyat = bcode;
        s.Tutar = miktar * bcode;
        s.TopTutar = s.Tutar;
        s.SiparisNo = sip;
        s.SipSNo = sno;
        return s;
    }
    // A complete new slip that passes the checks with the fixture's settings. Tests start from it
    // and spoil or replace single fields, so a refusal can be traced to the one thing they
    // changed.
    static SatisKaydiGirdisi girdi(QList<SatisKayitSatiri> satirlar, SatisEkrani ekran = SatisEkrani::Satis)
    {
        SatisKaydiGirdisi g;
        g.ekran = ekran;
        g.baslik.CariNo = S("M0001");
        g.baslik.DepoKod = S("W1");
        g.baslik.ParaBirimi = S("EUR");
        g.baslik.Ulke = S("Türkiye");
        g.baslik.MusteriTemsilci = S("Ali Temsilci");
        g.baslik.IslemKurUsd = 42.2;
        g.baslik.IslemKurEur = 48.4;
        g.tarihMetni = talvo::fmt::dateToStr(QDate::currentDate());
        g.saatMetni = S("10:20:30");
        // Numbers the lines from 0 in list order. A refusal reports this number in its satir
        // field, and it must be set before the list is moved into the input.
        for (int i = 0; i < satirlar.size(); ++i)
            satirlar[i].satir = i;
        g.satirlar = std::move(satirlar);
        return g;
    }
    // Checks and writes in one go, as a user's save does. Tests that need something to happen
    // between the two steps call hazirla and yaz themselves.
    SatisKaydiSonucu kaydet(const SatisKaydiGirdisi& g)
    {
        SatisKaydi k(*dm);
        return k.yaz(k.hazirla(g));
    }
    // a stored slip as the screen holds it for a change
    SatisKaydiGirdisi degisecek(qint64 no, QList<SatisKayitSatiri> satirlar, SatisEkrani ekran = SatisEkrani::Satis)
    {
        // Reads the stored slip through the same class the screens use, so the change starts from
        // what a user would have loaded.
        SatisFisi f(*dm, ekran);
        talvo::MemTable mt;
        // The table needs its columns before KayitOku can fill it with lines.
        satisSatirAlanlari(mt);
        int son = 0;
        // EXPECT rather than ASSERT, because an ASSERT returns without a value and does not
        // compile in a function that returns one.
        EXPECT_EQ(f.KayitOku(no, mt, son), SatisFisi::Okunan::Tamam);
        // The header starts again from girdi's defaults; the stored slip supplies just the fields
        // that say which slip is changed and in which state it was read. Any other stored header
        // value a test wants kept in the input has to be set by that test.
        SatisKaydiGirdisi g = girdi(std::move(satirlar), ekran);
        const SatisBasligi yuklu = f.Baslik;
        g.yeni = false;
        g.baslik.HareketNo = yuklu.HareketNo;
        g.baslik.GuidStr = yuklu.GuidStr;
        g.baslik.KayitForm = yuklu.KayitForm;
        // Carries the change number read with the slip into the input, so it belongs to the same
        // reading as the number, id and form copied above.
        g.baslik.DegisiklikNo = yuklu.DegisiklikNo;
        return g;
    }
};

} // namespace

// A new slip of four lines, two of them on order lines: one header and four lines under its
// braced id, every column as entered or converted with today's buying rates, the order lines
// booked, one access-log row and one counter step; another connection sees none of it until
// the commit. Reloaded, the slip is what was entered.
TEST_F(SatisKaydiTest, ANewSlipIsStoredWholeInOneCommit)
{
    // Quantities add up to 3 + 1 + 2 + 1 = 7. With the totals set below, the amounts add up to
    // 34.8 + 7 + 18 + 5 = 64.8. Both sums are expected again in the header and in the access log.
    QList<SatisKayitSatiri> l{satir("RED", "S", 3, 10, 70, 1), satir("RED", "L", 1, 7), satir("RED", "M", 2, 9, 70, 2),
                              satir("BLUE", "M", 1, 5)};
    // The first line gets a different value in nearly every money field, so that two swapped
    // columns would be noticed. TopTutar 34.8 is the Tutar of 30 plus the VAT of 4.8.
    l[0].ListeFiyat = 12;
    l[0].Iskonto = 10;
    l[0].IskTutar = 2;
    l[0].BirimFiyat = 8;
    l[0].KdvOran = 20;
    l[0].KdvTutar = 4.8;
    l[0].TopTutar = 34.8;
    l[0].TekHNo = 501;
    l[0].TekSNo = 1;
    // Just this line names its own warehouse; the others leave it empty and are expected to take
    // the header's W1.
    l[1].DepoKod = S("W2");
    SatisKaydiGirdisi g = girdi(l);
    g.baslik.Aciklama = S("kış");
    // Typed text with a decimal comma, as a user enters it; the header must hold the number 1.5.
    g.ekKdvMetni = S("1,5");
    g.iskontoMetni = S("2");
    g.baslik.EkKdvHareket = 31;
    const qint64 once = sayac();

    SatisKaydi k(*dm);
    // Starts at -1 so that the check for 0 also proves that the hook ran. If the step were never
    // announced, the value would stay -1 and the test would fail.
    int gorulen = -1;
    // yaz calls kanca with the name of each step while its transaction is open. At the access log
    // step the other connection counts lines, log rows and the booked quantity; a sum above 0
    // would mean that part of the save was already committed.
    k.kanca = [&](const QString& adim) {
        if (adim == QLatin1String("whois"))
            gorulen = sor("select count(*) from sss_hr_detsevk").toInt() + sor("select count(*) from whois").toInt() +
                      int(bmiktar(1));
    };
    const SatisKaydiSonucu s = k.yaz(k.hazirla(g));
    EXPECT_EQ(gorulen, 0) << "nothing is seen before the commit";
    // The slip number is the counter's next value, and the counter has moved by exactly one step.
    EXPECT_EQ(s.hareketNo, once + 1);
    EXPECT_EQ(sayac(), once + 1);
    EXPECT_TRUE(s.asilanStoklar.isEmpty());
    EXPECT_TRUE(dialogs->shown().isEmpty()) << dialogs->shown().join(S("|")).toStdString();
    EXPECT_FALSE(dm->DbWrite.inTransaction());

    const QVariantMap no{{S("n"), s.hareketNo}};
    EXPECT_EQ(sor("select count(*) from sss_hr_bassevk").toInt(), 1);
    // Counts the lines through the header's id instead of the slip number, which proves that
    // header and lines share the same id.
    EXPECT_EQ(sor("select count(*) from sss_hr_detsevk where id = (select id from sss_hr_bassevk where hareketno = :n)", no)
                  .toInt(),
              4);
    EXPECT_TRUE(QRegularExpression(S("^\\{[0-9A-F-]{36}\\}$")).match(s.id).hasMatch()) << s.id.toStdString();
    // Pairs a column with the value expected in it, so one loop can check a whole row and name the
    // column that failed.
    struct Kolon {
        const char* sql;
        QVariant beklenen;
    } const baslik[] = {
        {"id", s.id},
        {"magaza_kod", S("MG1")},
        {"carino", S("M0001")},
        {"depokod", S("W1")},
        {"musteritemsilci", S("Ali Temsilci")},
        {"aciklama", S("kış")},
        {"parabirimi", S("EUR")},
        {"ulke", S("Türkiye")},
        {"tarih", QDate::currentDate()},
        {"saat", QTime(10, 20, 30)},
        {"irsaliyeno", s.hareketNo},
        {"kur1", 42.2},
        {"kur2", 48.4},
        {"eklenecekkdv", 1.5},
        {"eklenecekkdvhareket", 31},
        {"indirileniskonto", 2.0},
        {"link_faturasistemno", 0},
        {"iadehareketno", 0},
        {"ilkmik", 7.0},
        {"ilktut", 34.8 + 7 + 18 + 5},
        {"syskullanici", S("ayse")},
        {"systarih", QDate::currentDate()},
        {"silindi", 0},
        {"kayit_form", kSatisYazarIsareti},
    };
    // Both sides are compared as text, because the database may return another numeric type than
    // the one the expected value was written in.
    for (const Kolon& c : baslik)
        EXPECT_EQ(sor(qPrintable(QStringLiteral("select %1 from sss_hr_bassevk where hareketno = :n").arg(S(c.sql))), no)
                      .toString(),
                  c.beklenen.toString())
            << c.sql;
    // The change columns stay null on a new slip; a later change fills them.
    EXPECT_TRUE(sor("select sysupdkullanici from sss_hr_bassevk").isNull());
    // The converted amounts are worked out from the EUR slip at 40 and 50. The total of 34.8 gives
    // 1740 TL and 1740 / 40 = 43.5 USD. The TL price of 500 comes from the entered BCode of 10,
    // not from BirimFiyat 8, and the TL list price is 12 x 50 = 600.
    const Kolon ilkSatir[] = {
        {"sirano", 1},          {"depokod", S("W1")},      {"musteritemsilci", S("Ali Temsilci")},
        {"modelkod", S("KZK")}, {"barkodno", kartBarkodu("RED", "S")}, {"stokkod", kartKodu("RED", "S")},
        {"partino", S("")},     {"siparisno", 70},         {"sipsno", 1},
        {"tekhno", 501},        {"teksno", 1},             {"miktar", 3.0},
        {"listefiyat", 12.0},   {"iskonto", 10.0},         {"iskontotutar", 2.0},
        {"birimfiyat", 8.0},    {"bcode", 2.0},            {"parabirimi", S("EUR")},
        {"tutar", 30.0},        {"kdvoran", 20.0},         {"kdvtutar", 4.8},
        {"toptutar", 34.8},     {"tl_toptutar", 34.8 * 50}, {"usd_toptutar", 34.8 * 50 / 40},
        {"eur_toptutar", 34.8}, {"tl_birimfiyat", 500.0},  {"tl_listefiyat", 600.0},
    };
    for (const Kolon& c : ilkSatir) {
        const QVariant v = sor(qPrintable(QStringLiteral("select %1 from sss_hr_detsevk where hareketno = :n and sirano = 1")
                                              .arg(S(c.sql))),
                               no);
        // Amounts are compared with a small tolerance, since multiplying and dividing by rates
        // leaves rounding noise in a double. Other values are compared as text without surrounding
        // blanks.
        if (c.beklenen.typeId() == QMetaType::Double)
            EXPECT_NEAR(v.toDouble(), c.beklenen.toDouble(), 1e-9) << c.sql;
        else
            EXPECT_EQ(v.toString().trimmed(), c.beklenen.toString()) << c.sql;
    }
    EXPECT_EQ(sor("select depokod from sss_hr_detsevk where sirano = 2").toString(), S("W2"));
    // Stored lines are numbered from 1 without gaps, while the input counts them from 0. The inner
    // select sorts first so that the list comes out in line order.
    EXPECT_EQ(sor("select list(sirano) from (select sirano from sss_hr_detsevk order by sirano)").toString(), S("1,2,3,4"));
    EXPECT_DOUBLE_EQ(bmiktar(1), 3);
    EXPECT_DOUBLE_EQ(bmiktar(2), 2);
    EXPECT_EQ(sipdurum(1), 2);
    EXPECT_EQ(sor("select count(*) from whois").toInt(), 1);
    EXPECT_EQ(sor("select tur || '/' || hareketno || '/' || kullanici from whois").toString(),
              QStringLiteral("Ekle/%1/ayse").arg(s.hareketNo));
    // The access log holds the slip's whole quantity and total, not those of a single line.
    EXPECT_DOUBLE_EQ(sor("select miktar from whois").toDouble(), 7);
    EXPECT_NEAR(sor("select tutar from whois").toDouble(), 64.8, 1e-9);

    // reloaded as stored
    SatisFisi f(*dm, SatisEkrani::Satis);
    talvo::MemTable mt;
    satisSatirAlanlari(mt);
    int son = 0;
    // A failed read ends the test here, since the comparisons below index into the lines.
    ASSERT_EQ(f.KayitOku(s.hareketNo, mt, son), SatisFisi::Okunan::Tamam);
    const QList<SatisKayitSatiri> geri = kayitSatirlari(mt);
    ASSERT_EQ(geri.size(), 4);
    // Compares with l, the list as entered. girdi worked on its own copy, so nothing the save did
    // can have altered the expected values.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(geri[i].StokKod, l[i].StokKod);
        EXPECT_DOUBLE_EQ(geri[i].Miktar, l[i].Miktar);
        EXPECT_DOUBLE_EQ(geri[i].BCode, l[i].BCode);
        EXPECT_DOUBLE_EQ(geri[i].BirimFiyat, l[i].BirimFiyat);
        EXPECT_DOUBLE_EQ(geri[i].TopTutar, l[i].TopTutar);
        EXPECT_EQ(geri[i].SiparisNo, l[i].SiparisNo);
        EXPECT_EQ(geri[i].SipSNo, l[i].SipSNo);
    }
    EXPECT_EQ(f.Baslik.GuidStr, s.id);
    EXPECT_DOUBLE_EQ(f.Baslik.EklenecekKdv, 1.5);
    EXPECT_EQ(f.Baslik.KayitForm, kSatisYazarIsareti);
}

// The five amounts in TL, USD and EUR from each slip currency with buying rates 40 and 50;
// the list price falls back to the price only in its own column.
TEST_F(SatisKaydiTest, ConvertedAmountsUseTodaysBuyingRatesUnrounded)
{
    // Two pieces at 4, total 8. The list price of 5 differs from the price, so the two conversions
    // cannot be mistaken for each other.
    SatisKayitSatiri usd = satir("RED", "S", 2, 4);
    usd.ListeFiyat = 5;
    usd.BirimFiyat = 4;
    usd.Tutar = 8;
    usd.TopTutar = 8;
    // TopTutar 8 seen from each slip currency. In USD, 8 x 40 = 320 TL, and 320 / 50 = 6.4 EUR. In
    // TL, 8 / 40 = 0.2 USD and 8 / 50 = 0.16 EUR. A currency without a rate here, such as GBP,
    // gives 0 in all three.
    struct Durum {
        const char* pb;
        double tl, usd, eur;   // of TopTutar 8
    } const durumlar[] = {{"TL", 8, 0.2, 0.16}, {"USD", 320, 8, 6.4}, {"EUR", 400, 10, 8}, {"GBP", 0, 0, 0}};
    for (const Durum& d : durumlar) {
        const CevrilmisTutarlar c = cevir(usd, S(d.pb), 40, 50);
        // Index 4 of each array is the total; index 1, used below, is the price.
        EXPECT_NEAR(c.tl[4], d.tl, 1e-12) << d.pb;
        EXPECT_NEAR(c.usd[4], d.usd, 1e-12) << d.pb;
        EXPECT_NEAR(c.eur[4], d.eur, 1e-12) << d.pb;
    }
    EXPECT_DOUBLE_EQ(cevir(usd, S("USD"), 40, 50).tl[1], 160);   // from BCode

    SatisKaydiGirdisi g = girdi({usd});
    g.baslik.ParaBirimi = S("USD");
    kaydet(g);
    // A line with neither a list price nor a BirimFiyat, to see what the list price columns then
    // hold.
    SatisKayitSatiri tl = satir("RED", "M", 1, 12);
    tl.BirimFiyat = 0;
    g = girdi({tl});
    g.baslik.ParaBirimi = S("TL");
    kaydet(g);
    // Reads a column of the one stored line in the slip's currency. The argument named sira is no
    // line number: 0 picks the USD slip and anything else the TL slip. It works because each
    // currency has one slip with one line here.
    const auto kolon = [&](const char* k, int sira) {
        return sor(qPrintable(QStringLiteral("select %1 from sss_hr_detsevk d join sss_hr_bassevk b on b.hareketno = "
                                             "d.hareketno where b.parabirimi = :pb")
                                  .arg(S(k))),
                   {{S("pb"), sira == 0 ? S("USD") : S("TL")}})
            .toDouble();
    };
    EXPECT_DOUBLE_EQ(kolon("tutar", 0), 8);
    EXPECT_DOUBLE_EQ(kolon("tl_toptutar", 0), 320);
    EXPECT_DOUBLE_EQ(kolon("usd_toptutar", 0), 8);
    EXPECT_DOUBLE_EQ(kolon("eur_toptutar", 0), 6.4);
    // 4 USD at 40.
    EXPECT_DOUBLE_EQ(kolon("tl_birimfiyat", 0), 160);
    // The empty list price is stored as the price of 12, while its TL column below stays 0 because
    // the conversion works from the value as entered.
    EXPECT_DOUBLE_EQ(kolon("listefiyat", 1), 12);
    EXPECT_DOUBLE_EQ(kolon("tl_listefiyat", 1), 0);
    EXPECT_DOUBLE_EQ(kolon("bcode", 1), 12);
}

// Every check in its order, with its text, page, focus and line; nothing is written and no
// transaction is left open.
TEST_F(SatisKaydiTest, ChecksRefuseWithTheirTextPageAndFocus)
{
    // Card 0003 under 120 is the account the slips call M0003. It may owe up to 1000 and already
    // owes 700 from yesterday, which leaves room for 300.
    yaz("insert into om_kr_mskart (kebir, kartno, unvan, bakiyelimiti, aktif) values ('120', '0003', 'Limitli', 1000, 1)");
    yaz("insert into om_hr_carihareket (hareketno, carino, tarih, drm, karsiliksiz, dborc_tl, dalacak_tl, silindi) values "
        "(900, 'M0003', dateadd(-1 day to current_date), '1', '0', 700, 0, 0)");
    // One refusal: boz spoils a valid slip in one way, and the other fields say which message,
    // page, focused control and line the refusal must carry. A satir of -1 means that the refusal
    // belongs to no line.
    struct Durum {
        const char* ad;
        std::function<void(SatisKaydiGirdisi&)> boz;
        const char* mesaj;
        const char* sayfa;
        const char* odak;
        int satir;
    } const durumlar[] = {
        {"no account", [](SatisKaydiGirdisi& g) { g.baslik.CariNo.clear(); }, "Cari Seçmeden İşleme Devam Edemezsiniz",
         "TabSheet2", "EdtCariNo", -1},
        {"no country", [](SatisKaydiGirdisi& g) { g.baslik.Ulke.clear(); }, "Ulke Seçiniz!", "TabSheet2", "cbUlke", -1},
        {"no lines", [](SatisKaydiGirdisi& g) { g.satirlar.clear(); }, "Ürün Eklemeden İşleme Devam Edemezsiniz",
         "TabSheet1", "EdtBarkodNo", -1},
        {"representative", [this](SatisKaydiGirdisi& g) { dm->MtSec = 1; g.baslik.MusteriTemsilci.clear(); },
         "Satış Temsilcisi Seçilmedi!", "TabSheet2", "EdtMT", -1},
        {"no warehouse", [](SatisKaydiGirdisi& g) { g.baslik.DepoKod.clear(); }, "Depo Seçmeden İşleme Devam Edemezsiniz",
         "TabSheet2", "EdtDepoKod", -1},
        {"account not the user's",
         [this](SatisKaydiGirdisi& g) {
             // Once the user has a row in this table, accounts outside it are refused. Without any
             // row the accounts are unrestricted, which the balance limit case relies on when it
             // uses M0003, so the loop empties the table after each case.
             yaz("insert into kartyetkileri (kullaniciadi, tip, kartno, yetki) values ('ayse', 'MUSTERI', 'M0001', 1)");
             g.baslik.CariNo = S("M0003");
         },
         "CariNo Bulunamadı!",
         "TabSheet2", "EdtCariNo", -1},
        {"unknown warehouse", [](SatisKaydiGirdisi& g) { g.baslik.DepoKod = S("W9"); }, "Girilen Kod Geçerli Değil!",
         "TabSheet2", "EdtDepoKod", -1},
        {"no price", [this](SatisKaydiGirdisi& g) { dm->SatisBirimFiyat = 1; g.satirlar[1].BCode = 0; },
         "BirimFiyat Boş Olamaz!", "TabSheet1", "", 1},
        {"no quantity", [](SatisKaydiGirdisi& g) { g.satirlar[2].Miktar = 0; }, "Miktar Boş Olamaz!", "TabSheet1", "", 2},
        {"empty quantity", [](SatisKaydiGirdisi& g) { g.satirlar[0].miktarVar = false; }, "Miktar Boş Olamaz!",
         "TabSheet1", "", 0},
        {"code not on the order", [](SatisKaydiGirdisi& g) { g.satirlar[1].SiparisNo = 70; },
         "Sipariş ile uyumsuz stok kodu tespit edildi. Sipariş No:70  - Stok Kodu:KZK-RED-L", "TabSheet1", "", 1},
        {"order of another account", [](SatisKaydiGirdisi& g) { g.satirlar[1].SiparisNo = 71; },
         "Sipariş ile uyumsuz stok kodu tespit edildi. Sipariş No:71  - Stok Kodu:KZK-RED-L", "TabSheet1", "", 1},
        {"order's account", [this](SatisKaydiGirdisi& g) { yaz("update sss_hr_bassatissiparis set carino = 'M0009'"); (void)g; },
         "Cari ile uyumsuz sipariş no  tespit edildi. Sipariş No:70", "TabSheet1", "", 0},
        {"balance limit", [](SatisKaydiGirdisi& g) {
             // One piece at 8 USD and rate 40 adds 320 to the debt of 700; 1020 is over the limit
             // of 1000. The single line has no order, so the order checks cannot refuse the slip
             // for its other account first.
             g.baslik.CariNo = S("M0003");
             g.baslik.ParaBirimi = S("USD");
             g.baslik.IslemKurUsd = 40;
             g.satirlar = {satir("RED", "L", 1, 8)};
         },
         "Cari Bakiye Limit Aşımı!Kayıt Yapılamaz!", "", "", -1},
        {"no add right", [this](SatisKaydiGirdisi& g) { yaz("update yetkiler set ekleme = '0' where formno = 230100"); (void)g; },
         "Yetkiniz Yoktur!", "", "", -1},
    };
    for (const Durum& d : durumlar) {
        SatisKaydiGirdisi g = girdi({satir("RED", "S", 1, 10, 70, 1), satir("RED", "L", 1, 7), satir("RED", "M", 1, 9)});
        // The switches are reset before boz runs, as a case may set them to 1 and would otherwise
        // change the outcome of the next one.
        dm->MtSec = 0;
        dm->SatisBirimFiyat = 0;
        d.boz(g);
        try {
            // Calls the checks alone. They must refuse without yaz ever being reached.
            SatisKaydi(*dm).hazirla(g);
            // Records the failure without leaving the loop, so the clean-up below still runs and
            // the remaining cases are tried.
            ADD_FAILURE() << d.ad << ": not refused";
        } catch (const SatisKayitRed& r) {
            EXPECT_EQ(r.message(), S(d.mesaj)) << d.ad;
            EXPECT_EQ(r.sayfa, S(d.sayfa)) << d.ad;
            EXPECT_EQ(r.odak, S(d.odak)) << d.ad;
            EXPECT_EQ(r.satir, d.satir) << d.ad;
        }
        EXPECT_FALSE(dm->DbWrite.inTransaction()) << d.ad;
        // Some cases change the database and not just the slip. Those rows are put back here, or
        // the next case would meet the previous one's refusal.
        yaz("update sss_hr_bassatissiparis set carino = 'M0001'");
        yaz("update yetkiler set ekleme = '1' where formno = 230100");
        yaz("delete from kartyetkileri");
    }
    EXPECT_EQ(sor("select count(*) from sss_hr_bassevk").toInt(), 0);

    // TFS: no pages; the order's window must hold today
    yaz("update sss_hr_bassatissiparis set bittarih = dateadd(-1 day to current_date)");
    // The order now ended yesterday. The TFS screen checks the order's dates together with its
    // account and answers with a text that names both.
    SatisKaydiGirdisi g = girdi({satir("RED", "S", 1, 10, 70, 1)}, SatisEkrani::S);
    try {
        SatisKaydi(*dm).hazirla(g);
        ADD_FAILURE() << "window";
    } catch (const SatisKayitRed& r) {
        EXPECT_EQ(r.message(), S("Cari veya tarih ile uyumsuz sipariş no  tespit edildi. Sipariş No:70"));
        EXPECT_TRUE(r.sayfa.isEmpty());
    }
    g.satirlar.clear();
    try {
        SatisKaydi(*dm).hazirla(g);
    } catch (const SatisKayitRed& r) {
        EXPECT_TRUE(r.odak.isEmpty()) << "TFS's check for lines focuses nothing";
    }

    // an unreadable date is the save's failure; the limit's seven pieces at 40 pass (280 + 700)
    g = girdi({satir("RED", "L", 1, 7)});
    // 31 February does not exist, so the text cannot become a date. That raises ConvertError, not
    // SatisKayitRed, and so carries no page or focus.
    g.tarihMetni = S("31.02.2026");
    EXPECT_THROW(SatisKaydi(*dm).hazirla(g), talvo::ConvertError);
    g = girdi({satir("RED", "L", 1, 7)});
    g.baslik.CariNo = S("M0003");
    g.baslik.ParaBirimi = S("USD");
    g.baslik.IslemKurUsd = 40;
    // 7 x 40 = 280 on top of 700 makes 980, which is within 1000. The slip is stored and is the
    // only one this test leaves behind.
    EXPECT_NO_THROW(kaydet(g));
    EXPECT_EQ(sor("select count(*) from sss_hr_bassevk").toInt(), 1);
}

// Without today's USD buying rate the missing-rate question comes before anything is
// written; No stops, and nothing is stored, no counter step taken.
TEST_F(SatisKaydiTest, AMissingBuyingRateAsksAndNoWritesNothing)
{
    // The rate is removed from the table and from the session, so neither can still supply it.
    yaz("delete from kurlar where parabirimi = 'USD'");
    dm->KurAlisUsd = 0;
    SatisKaydiGirdisi g = girdi({satir("RED", "L", 1, 7)});
    g.baslik.ParaBirimi = S("USD");
    yaz("insert into yetkiler (kullaniciadi, formno, yetki) values ('ayse', 173100, '1')");
    // The answer is set before the save, because the question is asked inside the call.
    dialogs->answer(talvo::DlgButton::No);
    // Answering No ends the save with Abort, which is neither a refusal with a page nor a database
    // error.
    EXPECT_THROW(kaydet(g), talvo::Abort);
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_TRUE(dialogs->shown().first().contains(S("USD Kuru Tanımlı Değil"))) << dialogs->shown().first().toStdString();
    EXPECT_EQ(sor("select count(*) from sss_hr_bassevk").toInt(), 0);
    // The counter has no row yet and reads as 0, so no number was used up by the stopped save.
    EXPECT_EQ(sayac(), 0);
}

// A database error after the second line, at a booking, in the status pass or at the access
// log leaves nothing: no header, line, booking, status, log row or counter step; the next
// save stores the slip once.
TEST_F(SatisKaydiTest, AFailureAnywhereInTheWriteLeavesNothing)
{
    const qint64 once = sayac();
    // Names of steps that yaz announces through kanca, from the lines through the bookings and the
    // status pass to the access log. Renaming a step in yaz means renaming it here, or nothing is
    // thrown and the ADD_FAILURE below reports it.
    for (const char* nokta : {"satir2", "siparis3", "durum", "whois"}) {
        // The first line delivers all 8 pieces of its order line. A status pass that survived the
        // rollback would therefore show as state 3 instead of 2.
        SatisKaydiGirdisi g = girdi({satir("RED", "S", 8, 10, 70, 1), satir("RED", "L", 1, 7), satir("RED", "M", 6, 9, 70, 2)});
        SatisKaydi k(*dm);
        // The checks run outside the try block, so a refusal by them cannot pass for the forced
        // error.
        const SatisKaydiHazir h = k.hazirla(g);
        // Throws from inside the open transaction, as a failing statement would. yaz has to roll
        // back and let the error go on to the caller.
        k.kanca = [&](const QString& adim) {
            if (adim == S(nokta))
                throw talvo::DbError(S("zorla"), -902, talvo::DbErrorKind::SqlFault);
        };
        try {
            k.yaz(h);
            ADD_FAILURE() << nokta;
        } catch (const talvo::Error& e) {
            // The text the user sees is the heading, a line break and then the error's own text.
            EXPECT_TRUE(talvo::failureText(S("Kayıt Tamamlanamadı!"), e).startsWith(S("Kayıt Tamamlanamadı!\n"))) << nokta;
        }
        EXPECT_FALSE(dm->DbWrite.inTransaction()) << nokta;
        // rdb$database is Firebird's system table with a single row, so the three counts come back
        // as one sum.
        EXPECT_EQ(sor("select (select count(*) from sss_hr_bassevk) + (select count(*) from sss_hr_detsevk) + "
                      "(select count(*) from whois) from rdb$database")
                      .toInt(),
                  0)
            << nokta;
        EXPECT_DOUBLE_EQ(bmiktar(1), 0) << nokta;
        EXPECT_EQ(sipdurum(1), 2) << nokta;
        // The counter step belongs to the same transaction, so a failed save takes no number and
        // leaves no gap.
        EXPECT_EQ(sayac(), once) << nokta;
    }
    const SatisKaydiSonucu s =
        kaydet(girdi({satir("RED", "S", 8, 10, 70, 1), satir("RED", "L", 1, 7), satir("RED", "M", 6, 9, 70, 2)}));
    // After four failed attempts the next slip still gets the first free number.
    EXPECT_EQ(s.hareketNo, once + 1);
    EXPECT_EQ(sor("select count(*) from sss_hr_detsevk").toInt(), 3);
    EXPECT_DOUBLE_EQ(bmiktar(1), 8);
    EXPECT_EQ(sipdurum(1), 3);
    EXPECT_EQ(sor("select count(*) from whois").toInt(), 1);
}

// A change gives back what the stored lines delivered, read inside its own transaction, and
// books the new quantities: 5 of 8 changed to 7 leaves 7 and status 2, the same id, the first
// save's columns kept, the change's set. Invoiced by another workstation meanwhile, the change
// rolls back with the invoice message and the link stays.
TEST_F(SatisKaydiTest, AChangeGivesBackAndIsClaimedInsideItsTransaction)
{
    const SatisKaydiSonucu ilk = kaydet(girdi({satir("RED", "S", 5, 10, 70, 1)}));
    ASSERT_DOUBLE_EQ(bmiktar(1), 5);
    const QVariantMap no{{S("n"), ilk.hareketNo}};
    // Stands in for a value that something other than the save wrote to the header. The change
    // must leave it as it is.
    yaz("update sss_hr_bassevk set iadehareketno = 4 where hareketno = :n", no);

    SatisKaydiGirdisi g = degisecek(ilk.hareketNo, {satir("RED", "S", 7, 10, 70, 1)});
    // retried once: nothing is given back twice
    SatisKaydi k(*dm);
    const SatisKaydiHazir h = k.hazirla(g);
    k.yaz(h);
    // The 5 already booked are taken back before the 7 are added: 0 + 5 - 5 + 7 = 7. Without the
    // give-back the order line would show 12.
    EXPECT_DOUBLE_EQ(bmiktar(1), 7);
    EXPECT_EQ(sipdurum(1), 2);
    EXPECT_EQ(sor("select id from sss_hr_bassevk where hareketno = :n", no).toString(), ilk.id);
    // The old line is replaced, not kept beside the new one.
    EXPECT_EQ(sor("select count(*) from sss_hr_detsevk where id = :i", {{S("i"), ilk.id}}).toInt(), 1);
    // ilkmik and ilktut keep the quantity and amount of the first save, 5 pieces at 10, although
    // the slip now holds 7.
    EXPECT_DOUBLE_EQ(sor("select ilkmik from sss_hr_bassevk").toDouble(), 5);
    EXPECT_DOUBLE_EQ(sor("select ilktut from sss_hr_bassevk").toDouble(), 50);
    EXPECT_EQ(sor("select iadehareketno from sss_hr_bassevk").toInt(), 4);
    EXPECT_EQ(sor("select sysupdkullanici from sss_hr_bassevk").toString(), S("ayse"));
    EXPECT_EQ(sor("select sysupdtarih from sss_hr_bassevk").toDate(), QDate::currentDate());
    EXPECT_EQ(sor("select list(tur) from whois").toString(), S("Ekle,Değiştir"));
    // A change keeps its slip number and takes no counter step.
    EXPECT_EQ(sayac(), ilk.hareketNo);

    // a second change, invoiced between its checks and its write
    g = degisecek(ilk.hareketNo, {satir("RED", "S", 2, 10, 70, 1)});
    SatisKaydi k2(*dm);
    const SatisKaydiHazir h2 = k2.hazirla(g);
    // Comes after hazirla has passed, so the checks before the transaction cannot see it. Just the
    // claim inside yaz can still refuse the change.
    yaz("update sss_hr_bassevk set link_faturasistemno = 9");
    try {
        k2.yaz(h2);
        ADD_FAILURE() << "an invoiced slip was changed";
    } catch (const talvo::SatisRed& r) {
        EXPECT_EQ(r.message(), S("Faturalanmış Hareketlerde İşlem Yapılamaz!"));
    }
    EXPECT_EQ(sor("select link_faturasistemno from sss_hr_bassevk").toInt(), 9);
    // Still 7, neither 2 nor 0: the refused change has undone its give-back too, and the stored
    // line and the access log are as before.
    EXPECT_DOUBLE_EQ(bmiktar(1), 7);
    EXPECT_DOUBLE_EQ(sor("select miktar from sss_hr_detsevk").toDouble(), 7);
    EXPECT_EQ(sor("select count(*) from whois").toInt(), 2);

    // a slip of another screen is refused before and inside the transaction
    yaz("update sss_hr_bassevk set link_faturasistemno = 0");
    g = degisecek(ilk.hareketNo, {satir("RED", "S", 2, 10, 70, 1)});
    SatisKaydi k3(*dm);
    const SatisKaydiHazir h3 = k3.hazirla(g);
    // Changed after the checks, so yaz has to find the other form itself. Below, the input carries
    // a foreign form from the start and hazirla refuses it. The exception type tells the two
    // stages apart.
    yaz("update sss_hr_bassevk set kayit_form = 152400");
    EXPECT_THROW(k3.yaz(h3), talvo::SatisRed);
    g.baslik.KayitForm = 1152400;
    EXPECT_THROW(SatisKaydi(*dm).hazirla(g), SatisKayitRed);
    EXPECT_DOUBLE_EQ(bmiktar(1), 7);
}

// Delivered in full the order line closes in the same commit without a message; one piece
// more gives 7 and the stock code for the message after the commit. On TFS two order lines
// of one stock code: only the picked one is booked, without a pick the first.
TEST_F(SatisKaydiTest, OrderStatesAndBookingsFollowTheLinkedLine)
{
    // 6 of 6 pieces: the line closes, and a full delivery is not reported as exceeded.
    SatisKaydiSonucu s = kaydet(girdi({satir("RED", "M", 6, 9, 70, 2)}));
    EXPECT_EQ(sipdurum(2), 3);
    EXPECT_TRUE(s.asilanStoklar.isEmpty());
    // One more piece on the closed line is still stored, 7 of 6. The save does not refuse it; it
    // returns the stock code so that the caller can tell the user.
    s = kaydet(girdi({satir("RED", "M", 1, 9, 70, 2)}));
    EXPECT_DOUBLE_EQ(bmiktar(2), 7);
    EXPECT_EQ(sipdurum(2), 3);
    EXPECT_EQ(s.asilanStoklar, QStringList{kartKodu("RED", "M")});

    s = kaydet(girdi({satir("BLUE", "S", 3, 5, 70, 4)}, SatisEkrani::S));
    EXPECT_DOUBLE_EQ(bmiktar(3), 0);
    EXPECT_DOUBLE_EQ(bmiktar(4), 3);
    EXPECT_EQ(sipdurum(4), 2) << "TFS makes no status pass";
    kaydet(girdi({satir("BLUE", "S", 1, 5, 70, 0)}, SatisEkrani::S));
    EXPECT_DOUBLE_EQ(bmiktar(3), 1);
    EXPECT_DOUBLE_EQ(bmiktar(4), 3);
    EXPECT_EQ(sor("select sipsno from sss_hr_detsevk where miktar = 1 and stokkod = 'KZK-BLUE-S'").toInt(), 3);
}

// The screen: a refusal puts its page forward and keeps the mode; a failed write says
// "Kayıt Tamamlanamadı!" and keeps the mode and lines; a save goes to browse mode with the
// stored number and remembers the warehouse and currency.
TEST_F(SatisKaydiTest, TheScreenKeepsItsModeUntilTheSlipIsStored)
{
    // The session's opening date is set to the server's today before the screen is built.
    dm->AcilisTarih = talvo::fmt::dateToStr(TDm::GetSqlDate());
    TFSatis f;
    f.show();
    f.BtnEkleClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    f.EdtCariNo->setText(S("M0001"));
    f.EdtDepoKod->setText(S("W1"));
    // The country box is filled by hand here, because the save refuses a slip without a country.
    f.cbUlke->addItem(S("Türkiye"));
    f.cbUlke->setCurrentIndex(f.cbUlke->count() - 1);
    f.YeniUrun(kartBarkodu("RED", "S"));
    ASSERT_EQ(f.mtSatis->rowCount(), 1);
    // Price and total go straight into the row, without the cell editing a user would do.
    f.mtSatis->setValue(0, S("BCode"), 10.0);
    f.mtSatis->setValue(0, S("TopTutar"), 10.0);
    // Drops the messages shown so far, so the checks below see just those of the save.
    dialogs->clearShown();

    f.EdtCariNo->clear();
    f.BtnKaydetClick();
    EXPECT_EQ(dialogs->shown(), QStringList{S("Cari Seçmeden İşleme Devam Edemezsiniz")});
    EXPECT_EQ(f.PageControl1->currentWidget(), f.TabSheet2);
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);

    f.EdtCariNo->setText(S("M0001"));
    dialogs->clearShown();
    // Makes the database itself refuse the access log row. This time the error comes from a real
    // statement and not from kanca, and passes through the screen's own error handling.
    yaz("create exception e_test 'zorla'");
    yaz("create trigger tr_test for whois before insert as begin exception e_test; end");
    f.BtnKaydetClick();
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_TRUE(dialogs->shown().first().startsWith(S("Kayıt Tamamlanamadı!\n"))) << dialogs->shown().first().toStdString();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(f.mtSatis->rowCount(), 1);
    // The header written earlier in the same transaction is gone, while the screen still has the
    // line and can save it again.
    EXPECT_EQ(sor("select count(*) from sss_hr_bassevk").toInt(), 0);

    // With the cause removed, the same screen saves the same slip without anything being typed
    // again.
    yaz("drop trigger tr_test");
    dialogs->clearShown();
    f.BtnKaydetClick();
    EXPECT_TRUE(dialogs->shown().isEmpty()) << dialogs->shown().join(S("|")).toStdString();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(f.EdtHareketNo->text(), sor("select hareketno from sss_hr_bassevk").toString());
    EXPECT_EQ(f.PageControl1->currentWidget(), f.TabSheet1);
    // The warehouse and currency are kept in the forms ini file under Satis, for the next slip.
    talvo::IniFile ini(talvo::formsIniPath());
    EXPECT_EQ(ini.readString(S("Satis"), S("DepoKod")), S("W1"));
    EXPECT_EQ(ini.readString(S("Satis"), S("ParaBirimi")), f.CbParaBirimi->currentText());
    // the stored slip may be changed at once and saved again
    f.BtnDegistirClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    f.BtnKaydetClick();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat) << dialogs->shown().join(S("|")).toStdString();
    EXPECT_EQ(sor("select count(*) from whois").toInt(), 2);
}

namespace {

// Two workstations each saving slips on one order line at once.
void ayniAnda(TerminalKurulumu& kurulum, const QString& sunucu, const QString& yol)
{
    constexpr int kFis = 40;
    // One slot per thread, so neither writes where the other does. The texts are checked after the
    // joins, on the test's own thread.
    std::string hata[2];
    const auto isYeri = [&](int i) {
        try {
            // Each thread opens its own session, because a connection with its transaction belongs
            // to one workstation.
            TDm oturum;
            oturum.Ac(yol, sunucu);
            oturum.glbKullaniciAdi = QStringLiteral("ayse");
            oturum.KurAlisUsd = 40;
            oturum.KurAlisEur = 50;
            for (int* seviye : {&oturum.FLGSTOKEKSIGENEL, &oturum.FLGPARTIEKSIGENEL, &oturum.FLGBARKODEKSIGENEL,
                                &oturum.FLGSTOKEKSIDEPO, &oturum.FLGPARTIEKSIDEPO, &oturum.FLGBARKODEKSIDEPO})
                *seviye = 0;
            SatisKaydi k(oturum);
            for (int n = 0; n < kFis; ++n) {
                SatisKaydiGirdisi g;
                g.baslik.CariNo = QStringLiteral("M0001");
                g.baslik.DepoKod = QStringLiteral("W1");
                g.baslik.ParaBirimi = QStringLiteral("EUR");
                g.baslik.Ulke = QStringLiteral("Türkiye");
                g.tarihMetni = talvo::fmt::dateToStr(QDate::currentDate());
                g.saatMetni = QStringLiteral("10:00");
                SatisKayitSatiri s;
                s.StokKod = kartKodu("RED", "S");
                // The first thread delivers 1 piece a slip and the second 2, so a booking lost by
                // either changes the sum. Together they deliver far more than the 8 ordered, which
                // the save allows.
                s.Miktar = 1 + i;
                s.BCode = 5;
                s.TopTutar = 5;
                s.SiparisNo = 70;
                s.SipSNo = 1;
                g.satirlar = {s};
                k.yaz(k.hazirla(g));
            }
        } catch (const talvo::Error& e) {
            // The error must be caught here, since an exception that leaves a std::thread ends the
            // whole program. The thread stops at its first error.
            hata[i] = e.message().toStdString();
        }
    };
    std::thread a(isYeri, 0), b(isYeri, 1);
    a.join();
    b.join();
    ASSERT_EQ(hata[0], "");
    ASSERT_EQ(hata[1], "");
    const auto sor = [&](const char* sql) { return kurulum.deger(QString::fromUtf8(sql)); };
    // 80 different numbers: no two slips were given the same counter value.
    EXPECT_EQ(sor("select count(distinct hareketno) from sss_hr_bassevk").toInt(), 2 * kFis);
    EXPECT_EQ(sor("select count(*) from whois").toInt(), 2 * kFis);
    // The booked quantity equals what the stored lines delivered. If two saves had read the same
    // old value and both written it back increased, it would be smaller.
    EXPECT_DOUBLE_EQ(sor("select bmiktar from sss_hr_detsatissiparis where hareketno = 70 and sirano = 1").toDouble(),
                     sor("select sum(miktar) from sss_hr_detsevk where siparisno = 70 and sipsno = 1").toDouble());
    // 40 x 1 + 40 x 2 = 120 pieces.
    EXPECT_DOUBLE_EQ(sor("select sum(miktar) from sss_hr_detsevk").toDouble(), 3.0 * kFis);
}

} // namespace

TEST_F(SatisKaydiTest, TwoWorkstationsSaveAtOnceEmbedded)
{
    // Closes the fixture's own session before the two workstations open theirs. kurulum stays
    // open, as ayniAnda reads the result through it.
    dm.reset();
    ayniAnda(*kurulum, QString(), kurulum->donemYolu(TerminalKurulumu::kOrnek, TerminalKurulumu::yil()));
}

TEST_F(SatisKaydiTest, TwoWorkstationsSaveAtOnceOverLoopback)
{
    TALVO_REQUIRE_FIREBIRD_SERVER();
    talvo::testing::FirebirdServer* server = talvo::testing::FirebirdServer::shared();
    ASSERT_NE(server, nullptr) << talvo::testing::FirebirdServer::sharedError().toStdString();
    dm.reset();
    const QString yol = kurulum->donemYolu(TerminalKurulumu::kOrnek, TerminalKurulumu::yil());
    const talvo::ConnectionParams p = server->paramsFor(yol);
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Kurulum.ini"));
    {
        // The block ends the file's life before the settings are pointed at it; closing it is what
        // puts the text on disk.
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Veritabani]\nKullanici=SYSDBA\nParola=" + p.password.toUtf8() + '\n');
    }
    talvo::InstallSettings::setFileForTests(ini);
    // Takes the test's settings file away again however the test ends, so later tests do not look
    // for it in a deleted folder. As it is declared after dir, it runs before the folder is
    // removed.
    const auto geri = qScopeGuard([] { talvo::InstallSettings::setFileForTests(QString()); });
    ayniAnda(*kurulum, p.server, p.database);
}

// The order pickers: TFSatis's lookup offers the account's lines ready for despatch in the
// slip's currency with what remains; TFS's pick lists the lines of orders valid today with
// what went out, and fills the picked line, or on Yes the whole order in place of the lines.
TEST_F(SatisKaydiTest, OrderPickersOfferAndFillTheLinkedLines)
{
    // This line is in state 3 and the next one in USD. Neither may appear in the lookup for EUR
    // lines ready for despatch.
    yaz("insert into sss_hr_detsatissiparis (hareketno, sirano, stokkod, miktar, bmiktar, sipdurum, parabirimi) values "
        "(70, 5, 'KZK-RED-L', 3, 0, 3, 'EUR')");
    yaz("insert into sss_hr_detsatissiparis (hareketno, sirano, stokkod, miktar, bmiktar, sipdurum, parabirimi) values "
        "(70, 6, 'KZK-BLUE-M', 3, 0, 2, 'USD')");
    yaz("update sss_hr_detsatissiparis set bmiktar = 2 where sirano = 1");
    // Runs a picker's SQL and joins each row's columns with a bar, so a whole row can be compared
    // as one text.
    const auto satirlar = [&](const QString& sql) {
        QStringList l;
        talvo::SqlQuery q = dm->DbBaglanti.query(sql);
        q.exec();
        while (q.next()) {
            QStringList r;
            for (int i = 0; i < q.columnNames().size(); ++i)
                r << q.value(i).toString();
            l << r.join(S("|"));
        }
        return l;
    };
    const QString bugun = QDate::currentDate().toString(Qt::ISODate);
    QStringList teklif = satirlar(SatisFisi::siparisAramaSql(S("M0001"), S("EUR")));
    // Sorted here, so the test does not depend on the order in which the lookup returns its rows.
    teklif.sort();
    EXPECT_EQ(teklif,
              (QStringList{QStringLiteral("70|%1|KZK|BLUE|8").arg(bugun), QStringLiteral("70|%1|KZK|RED|12").arg(bugun)}));
    EXPECT_TRUE(satirlar(SatisFisi::siparisAramaSql(S("M0009"), S("EUR"))).isEmpty());

    kaydet(girdi({satir("BLUE", "S", 3, 5, 70, 3)}));
    const QStringList pick = satirlar(SatisFisi::siparisSatiriAramaSql(S("M0001"), QDate::currentDate()));
    // All six lines are listed, the one in state 3 and the USD one included: this picker goes by
    // the order's dates and account. ASSERT protects the index used below.
    ASSERT_EQ(pick.size(), 6);
    // Giden and Kalan go by order and stock code: both BLUE S lines show the 3 delivered
    EXPECT_TRUE(pick[2].startsWith(QStringLiteral("70|%1|4|3|1|").arg(kartBarkodu("BLUE", "S")))) << pick[2].toStdString();
    EXPECT_TRUE(pick[2].endsWith(S("|3"))) << pick[2].toStdString();
    // The order ends ten days from now, so it is no longer offered for a date eleven days ahead.
    EXPECT_TRUE(satirlar(SatisFisi::siparisSatiriAramaSql(S("M0001"), QDate::currentDate().addDays(11))).isEmpty());

    // TFS: the picked line, then the whole order
    dm->AcilisTarih = talvo::fmt::dateToStr(TDm::GetSqlDate());
    dm->DepoMevcutBilgisi = 0;
    dm->SatisFiyat = 0;
    dm->SatisFiyatListe = dm->SatisFiyatListeUSD = dm->SatisFiyatListeEUR = S("1");
    dm->glbBarkodTipi = S("CODE128");
    dm->SeriAdet = 1;
    // The test types no warehouse, so the remembered one is written before the screen is built.
    talvo::IniFile(talvo::formsIniPath()).writeString(S("Satis"), S("DepoKod"), S("W1"));
    TFS f;
    f.show();
    f.BtnEkleClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    f.EdtCariNo->setText(S("M0001"));
    SahteArama arama;
    // The columns of the row the fake search window hands back: order, barcode, list price, two
    // price parts and, last, the order line number.
    arama.degerler = {S("70"), kartBarkodu("RED", "M"), S("12"), S("2"), S("8"), S("2")};
    // The hook is static and hands out the address of a local object. The guard below clears it
    // before that object is gone, or a later test would use a dead pointer.
    talvo::TDm::onArabulPenceresi = [&](int) -> talvo::TDm::ArabulPencere* { return &arama; };
    const auto geri = qScopeGuard([] { talvo::TDm::onArabulPenceresi = nullptr; });
    dialogs->answer(talvo::DlgButton::No);
    f.dbgTVSatisSiparisNoPropertiesButtonClick();
    ASSERT_EQ(f.mtSatis->rowCount(), 1) << dialogs->shown().join(S("|")).toStdString();
    const QList<SatisKayitSatiri> bir = kayitSatirlari(*f.mtSatis);
    EXPECT_EQ(bir[0].StokKod, kartKodu("RED", "M"));
    EXPECT_EQ(bir[0].SiparisNo, 70);
    EXPECT_EQ(bir[0].SipSNo, 2);
    EXPECT_DOUBLE_EQ(bir[0].ListeFiyat, 12);
    EXPECT_DOUBLE_EQ(bir[0].BirimFiyat, 8);
    // 8 + 2, the order line's birimfiyat and bcode together.
    EXPECT_DOUBLE_EQ(bir[0].BCode, 10);
    EXPECT_EQ(dialogs->shown().last(), S("Siparişteki Tüm Ürünler Listeye Eklensin Mi?"));

    // Yes replaces the lines instead of adding to them: 4 rows remain, not 5. Each keeps its own
    // order line number.
    dialogs->answer(talvo::DlgButton::Yes);
    f.dbgTVSatisSiparisNoPropertiesButtonClick();
    const QList<SatisKayitSatiri> hepsi = kayitSatirlari(*f.mtSatis);
    ASSERT_EQ(hepsi.size(), 4) << "lines without a barcode do not read";
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(hepsi[i].SiparisNo, 70);
        EXPECT_EQ(hepsi[i].SipSNo, i + 1);
        EXPECT_DOUBLE_EQ(hepsi[i].BCode, 10);
    }
}

namespace {

// Writes a header directly, past the save, so that a test can set what the save would not: another
// date, an invoice link, the deleted mark or a slip discount. gun counts days from today, negative
// for the past.
void fisYaz(TerminalKurulumu& k, qint64 no, int gun, const char* pb = "EUR", qint64 link = 0, int silindi = 0,
            double iskonto = 0)
{
    k.calistir(S("insert into sss_hr_bassevk (id, hareketno, carino, depokod, parabirimi, tarih, saat, kayit_form, "
                 "link_faturasistemno, silindi, indirileniskonto) values (:id, :n, 'M0001', 'W1', :pb, "
                 "dateadd(:g day to current_date), '09:00', :k, :l, :s, :i)"),
               {{S("id"), QStringLiteral("{ID-%1}").arg(no)},
                {S("n"), no},
                {S("pb"), S(pb)},
                {S("g"), gun},
                {S("k"), kSatisYazarIsareti},
                {S("l"), link},
                {S("s"), silindi},
                {S("i"), iskonto}});
}

void satirYaz(TerminalKurulumu& k, qint64 no, int satirSayisi)
{
    for (int s = 1; s <= satirSayisi; ++s)
        k.calistir(S("insert into sss_hr_detsevk (id, hareketno, sirano, stokkod, miktar) values (:id, :n, :s, "
                     "'KZK-RED-S', 1)"),
                   {{S("id"), QStringLiteral("{ID-%1}").arg(no)}, {S("n"), no}, {S("s"), s}});
}

} // namespace

// TFS's merge: sources of the same account, warehouse and currency at most seven days older
// than the target; their lines follow the target's with the gap of the Part's numbering and
// take its id; their headers go. A source with a slip discount is refused before anything
// moves; a source changed after it was offered rolls the whole merge back.
TEST_F(SatisKaydiTest, MergeMovesTheTickedSlipsUnderTheTarget)
{
    // Slip 100 is the target. 101 and 102 are six days old and fit; 103 is nine days old, 104 in
    // USD, 105 invoiced, 106 empty and 107 deleted, so none of these is offered. 108 is offered
    // although it is newer, but its discount of 5 stops it later.
    fisYaz(*kurulum, 100, 0);
    satirYaz(*kurulum, 100, 2);
    fisYaz(*kurulum, 101, -6);
    satirYaz(*kurulum, 101, 3);
    fisYaz(*kurulum, 102, -6);
    satirYaz(*kurulum, 102, 1);
    fisYaz(*kurulum, 103, -9);
    satirYaz(*kurulum, 103, 1);
    fisYaz(*kurulum, 104, 0, "USD");
    satirYaz(*kurulum, 104, 1);
    fisYaz(*kurulum, 105, 0, "EUR", 9);
    satirYaz(*kurulum, 105, 1);
    fisYaz(*kurulum, 106, 0);   // no lines
    fisYaz(*kurulum, 107, 0, "EUR", 0, 1);
    satirYaz(*kurulum, 107, 1);
    fisYaz(*kurulum, 108, 2, "EUR", 0, 0, 5);
    satirYaz(*kurulum, 108, 1);

    BirlestirmeHedefi h{100, S("{ID-100}"), QDate::currentDate(), S("W1"), S("M0001"), S("EUR"), 0};
    FisBirlestirme m(*dm);
    QList<qint64> aday;
    for (const BirlestirmeAdayi& a : m.adaylar(h))
        aday << a.HareketNo;
    EXPECT_EQ(aday, (QList<qint64>{101, 102, 108}));
    // Three lines of one piece on slip 101.
    EXPECT_DOUBLE_EQ(m.adaylar(h).first().Miktar, 3);

    // The refusal names the slip that causes it, 108, and not the acceptable 101 beside it.
    EXPECT_EQ(m.red({101, 108}), S("108 numaralı fişte fiş geneli KDV veya iskonto var; birleştirilemez."));
    // offered, then changed elsewhere: nothing moves
    yaz("update sss_hr_bassevk set link_faturasistemno = 3 where hareketno = 102");
    EXPECT_THROW(m.birlestir(h, {101, 102}), talvo::SatisRed);
    EXPECT_EQ(sor("select count(*) from sss_hr_detsevk where hareketno = 100").toInt(), 2);
    EXPECT_EQ(sor("select count(*) from sss_hr_bassevk where hareketno in (101, 102)").toInt(), 2);
    yaz("update sss_hr_bassevk set link_faturasistemno = 0 where hareketno = 102");

    // through the screen: the dialog offers, the ticked ones merge, the target reloads
    dm->AcilisTarih = talvo::fmt::dateToStr(TDm::GetSqlDate());
    TFS f;
    f.show();
    // Without a slip loaded the merge is refused with the message used for invoiced slips, and the
    // dialog is not opened.
    f.BtnBirlestirClick();
    EXPECT_EQ(dialogs->shown().last(), S("Faturalanmış Hareketlerde İŞlem Yapılamaz!"));
    f.KayitOku(100);
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    // Takes the place of showing the dialog, so the test can tick rows and press the button
    // itself. 108 stays unticked because its discount would stop the merge.
    f.birlestirmeGoster = [&](TFFisBirlestir& d) {
        d.show();
        EXPECT_EQ(d.mt->rowCount(), 3);
        for (int r = 0; r < d.mt->rowCount(); ++r)
            d.mt->setValue(r, S("Onay"), d.mt->value(r, S("HareketNo")).toLongLong() != 108);
        dialogs->answer(talvo::DlgButton::Yes);
        d.BtnTamamClick();
    };
    f.BtnBirlestirClick();
    EXPECT_EQ(sor("select list(sirano) from (select sirano from sss_hr_detsevk where hareketno = 100 order by sirano)")
                  .toString(),
              S("1,2,4,5,6,7"));
    // 2 + 3 + 1 lines, all under the target's id.
    EXPECT_EQ(sor("select count(*) from sss_hr_detsevk where hareketno = 100 and id = '{ID-100}'").toInt(), 6);
    EXPECT_EQ(sor("select count(*) from sss_hr_bassevk where hareketno in (101, 102)").toInt(), 0);
    EXPECT_EQ(sor("select count(*) from sss_hr_detsevk where hareketno in (101, 102)").toInt(), 0);
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    // The screen shows the merged lines without the user loading the slip again.
    EXPECT_EQ(f.mtSatis->rowCount(), 6);

    // nothing ticked: nothing changes
    f.birlestirmeGoster = [&](TFFisBirlestir& d) {
        d.show();
        dialogs->answer(talvo::DlgButton::Yes);
        d.BtnTamamClick();
    };
    f.BtnBirlestirClick();
    EXPECT_EQ(sor("select count(*) from sss_hr_detsevk where hareketno = 100").toInt(), 6);
    // The unticked slip keeps its header, and the target still has its six lines.
    EXPECT_EQ(sor("select count(*) from sss_hr_bassevk where hareketno = 108").toInt(), 1);
}
