// The sales slip without widgets: the change checks, loading, the moves within the user's
// warehouses and a new slip's values.
#include "platform/Database.h"
#include "platform/Format.h"
#include "platform/MemTable.h"
#include "store_terminal/SatisFisi.h"
#include "store_terminal/SatisSatirGirisi.h"
#include "store_terminal/tests/TerminalFixture.h"

using namespace kaspo;
using namespace kaspo::testing;

namespace {

// Tests SatisFisi against real rows. Each test writes slips, accounts or grants through kurulum,
// calls hazirla, then loads a slip by number into Baslik and the shared line table mt and checks
// the outcome. Later steps in a test depend on earlier ones, since a failed load or a refused new
// slip is judged by what it leaves of the previous state. Messages are read back from dialogs in
// the order they were shown, so an extra dialog fails a test too.
class SatisFisiTest : public TerminalTest {
protected:
    // Writes a slip header only. The date is gun days from the database's current date, negative
    // for the past. The defaults give a slip of this screen that is not deleted, not invoiced and
    // has no account; the fixed rates, id and surcharge reference are the values the tests look
    // for after loading or after starting a new slip.
    void fis(qint64 no, const char* depo, int gun = 0, int kayitForm = kSatisYazarIsareti, const char* cari = "",
             int silindi = 0, qint64 link = 0)
    {
        kurulum->calistir(
            QStringLiteral("insert into sss_hr_bassevk (hareketno, depokod, carino, tarih, saat, parabirimi, kayit_form, "
                           "silindi, link_faturasistemno, id, kur1, kur2, eklenecekkdv, eklenecekkdvhareket) values "
                           "(:n, :d, :c, dateadd(:g day to current_date), '10:20:30', 'USD', :k, :s, :l, '{ID-1}', 30.5, "
                           "33.25, 2, 31)"),
            {{QStringLiteral("n"), no}, {QStringLiteral("d"), QString::fromLatin1(depo)},
             {QStringLiteral("c"), QString::fromLatin1(cari)}, {QStringLiteral("g"), gun}, {QStringLiteral("k"), kayitForm},
             {QStringLiteral("s"), silindi}, {QStringLiteral("l"), link}});
    }
    // Writes one line of a slip. The stored price is split over bcode and birimfiyat, and the
    // amount is quantity times their sum: 2 * (3 + 7) = 20. An empty depo leaves the line without
    // a warehouse of its own.
    void satir(qint64 no, int sira, const char* stok, const char* depo, double miktar, double bcode, double birim)
    {
        kurulum->calistir(QStringLiteral("insert into sss_hr_detsevk (hareketno, sirano, stokkod, depokod, miktar, bcode, "
                                         "birimfiyat, tutar, toptutar, sipsno) values (:n, :s, :k, :d, :m, :b, :bf, :t, :t, 4)"),
                          {{QStringLiteral("n"), no}, {QStringLiteral("s"), sira}, {QStringLiteral("k"), QString::fromLatin1(stok)},
                           {QStringLiteral("d"), QString::fromLatin1(depo)}, {QStringLiteral("m"), miktar},
                           {QStringLiteral("b"), bcode}, {QStringLiteral("bf"), birim},
                           {QStringLiteral("t"), miktar * (bcode + birim)}});
    }
    // The tests touch dm only after this call. The opening date is set to the database's date
    // because yeniFis refuses to work when the two differ, and mt needs its fields before a slip
    // can be loaded into it.
    void hazirla()
    {
        ac();
        dm->AcilisTarih = talvo::fmt::dateToStr(TDm::GetSqlDate());
        satisSatirAlanlari(mt);
    }
    talvo::MemTable mt;
};

} // namespace

// Invoiced, past the integration days either way, or written by another screen: no change;
// within the days a slip of this screen may be changed, and nothing is written for it.
TEST_F(SatisFisiTest, ChangeChecks)
{
    // With the limit set to 5 below, a slip five days ahead is already refused while slip 22, four
    // days back, is still open to change, so the two rows sit on either side of the boundary.
    fis(21, "D1", 5);
    fis(22, "D1", -4);
    fis(23, "D1", 0, 0);
    fis(24, "D1", 0, 1152400);
    // The non-zero link is what marks this slip as invoiced; its date and its writer mark would
    // otherwise allow a change.
    fis(25, "D1", 0, kSatisYazarIsareti, "", 0, 9);
    hazirla();
    dm->FlgEntegreGun = 5;
    struct Durum {
        qint64 no;
        const char* engel;   // "" may be changed; "*" another screen's slip
    } const durumlar[] = {
        {21, "Entegre Tarihi Geçmiş Kayıtlarda Değişiklik Yapılamaz!"},
        {22, ""},
        {23, "*"},
        {24, "*"},
        {25, "Faturalanmış Hareketler Değiştirilemez!"},
    };
    // Both screens must give the same answer for each slip.
    for (SatisEkrani ekran : {SatisEkrani::Satis, SatisEkrani::S}) {
        for (const Durum& d : durumlar) {
            SatisFisi f(*dm, ekran);
            int son = 0;
            // degistirilemez takes no number and judges the slip held by f, so the load has to
            // succeed first.
            ASSERT_EQ(f.KayitOku(d.no, mt, son), SatisFisi::Okunan::Tamam) << d.no;
            const QString engel = f.degistirilemez();
            // For slips of another screen only the presence of a message is checked, not its
            // wording.
            if (QLatin1String(d.engel) == QLatin1String("*"))
                EXPECT_FALSE(engel.isEmpty()) << d.no;
            else
                EXPECT_EQ(engel, QString::fromUtf8(d.engel)) << d.no;
        }
    }
    EXPECT_FALSE(dm->DbWrite.inTransaction());
    // A limit of 0 switches the date check off: slip 21, refused above for being five days ahead,
    // may now be changed.
    dm->FlgEntegreGun = 0;
    SatisFisi f(*dm, SatisEkrani::Satis);
    int son = 0;
    f.KayitOku(21, mt, son);
    EXPECT_TRUE(f.degistirilemez().isEmpty());
    // The reason for a refusal is returned as text; the check itself opens no dialog.
    EXPECT_TRUE(dialogs->shown().isEmpty());
}

// A slip loads whole: the price as stored in its two parts, the rates, the id, the line's
// own warehouse or the header's; a slip outside the user's warehouses is not there, a
// deleted one is empty, one whose account is gone says so and keeps nothing.
TEST_F(SatisFisiTest, LoadingAndMovesKeepToTheUsersWarehouses)
{
    fis(11, "D1");
    satir(11, 1, "K1", "", 2, 3, 7);
    // The number jumps from 1 to 5 so that the last line number can be told from the line count,
    // and the line's warehouse lies outside the user's grant although the header's does not.
    satir(11, 5, "K2", "D2", 1, 0, 4);
    fis(12, "D2");
    fis(13, "D1", 0, kSatisYazarIsareti, "M999");
    fis(14, "D1", 0, kSatisYazarIsareti, "", 1);
    fis(15, "D1");
    // Once a DEPO grant exists for mehmet, he is limited to D1. It takes effect when the user name
    // is set after hazirla.
    kurulum->calistir(QStringLiteral("insert into kartyetkileri (kullaniciadi, tip, kartno, yetki) values ('mehmet', 'DEPO', 'D1', 1)"));
    hazirla();
    dm->glbKullaniciAdi = QStringLiteral("mehmet");

    SatisFisi f(*dm, SatisEkrani::Satis);
    int son = 0;
    ASSERT_EQ(f.KayitOku(11, mt, son), SatisFisi::Okunan::Tamam);
    // son receives the highest line number, 5, and not the number of lines, 2.
    EXPECT_EQ(son, 5);
    ASSERT_EQ(mt.rowCount(), 2);
    // BCode comes back as the full price, 3 + 7 = 10, while BirimFiyat keeps its own part, 7.
    EXPECT_DOUBLE_EQ(mt.value(0, QStringLiteral("BCode")).toDouble(), 10);
    EXPECT_DOUBLE_EQ(mt.value(0, QStringLiteral("BirimFiyat")).toDouble(), 7);
    // The first line was stored without a warehouse and takes D1 from the header. The second keeps
    // D2, so the user's warehouses filter slips by their header and not by their lines.
    EXPECT_EQ(mt.value(0, QStringLiteral("DepoKod")).toString(), QStringLiteral("D1"));
    EXPECT_EQ(mt.value(1, QStringLiteral("DepoKod")).toString(), QStringLiteral("D2"));
    EXPECT_EQ(mt.value(1, QStringLiteral("SipSNo")).toInt(), 4);
    // 2 * 10 + 1 * 4 = 24.
    EXPECT_DOUBLE_EQ(satisToplami(mt).GenelTutar, 24);
    EXPECT_EQ(f.Baslik.GuidStr, QStringLiteral("{ID-1}"));
    EXPECT_DOUBLE_EQ(f.Baslik.IslemKurUsd, 30.5);
    EXPECT_DOUBLE_EQ(f.Baslik.IslemKurEur, 33.25);
    EXPECT_EQ(f.Baslik.EkKdvHareket, 31);
    EXPECT_EQ(f.Baslik.ParaBirimi, QStringLiteral("USD"));
    EXPECT_EQ(f.Baslik.Saat, QTime(10, 20, 30));

    // outside the warehouses: not there, the screen keeps its lines and shows the next number
    EXPECT_EQ(f.KayitOku(12, mt, son), SatisFisi::Okunan::Yok);
    EXPECT_EQ(mt.rowCount(), 2);
    EXPECT_EQ(f.Baslik.HareketNo, dm->HareketNoOku(QStringLiteral("SevkHareketNo")).toLongLong());
    EXPECT_EQ(f.KayitOku(14, mt, son), SatisFisi::Okunan::Silinmis);
    EXPECT_EQ(f.KayitOku(13, mt, son), SatisFisi::Okunan::CariYok);
    // Exactly one message after three failed loads: a slip that is not there and a deleted one are
    // reported by the return value alone.
    EXPECT_EQ(dialogs->shown(), QStringList{QStringLiteral("CariNo Bulunamadı!")});
    EXPECT_EQ(mt.rowCount(), 2);

    // Slip 12 drops out for its warehouse and 14 because it is deleted. Slip 13 stays in the list
    // although its account is gone and loading it fails.
    EXPECT_EQ(f.numaralar(), (QList<qint64>{11, 13, 15}));
    struct Gidis {
        Yon yon;
        const char* gosterilen;
        qint64 hedef;   // 0: nowhere
    } const gidisler[] = {
        {Yon::Son, "", 15},       {Yon::Ilk, "99", 11},      {Yon::Sonraki, "15", 15}, {Yon::Onceki, "13", 11},
        {Yon::Onceki, "11", 11},  {Yon::Sonraki, "12", 0},   {Yon::Onceki, "", 0},     {Yon::Sonraki, "1x", 0},
    };
    // A move works on the list above: back from 13 skips 12 and gives 11, and a move past either
    // end stays on the end slip. First and last ignore the number shown, but next and previous
    // need one that is in the list, so 12, an empty text and "1x" lead nowhere. An empty result is
    // read as 0, which is no slip's number here.
    for (const Gidis& g : gidisler)
        EXPECT_EQ(f.gidilecek(g.yon, QString::fromLatin1(g.gosterilen)).value_or(0), g.hedef)
            << int(g.yon) << ' ' << g.gosterilen;
}

// A new slip: a preview number, today's rates, the default currency, no ledger references of
// the slip loaded before; after midnight or with an unknown default account nothing changes.
TEST_F(SatisFisiTest, NewSlipValues)
{
    fis(31, "D1");
    hazirla();
    dm->KurSatisUsd = 31;
    dm->KurSatisEur = 34;
    dm->varsayilanpb = 1;
    dm->varsayilanulke = QStringLiteral("TÜRKİYE");
    SatisFisi f(*dm, SatisEkrani::Satis);
    int son = 0;
    ASSERT_EQ(f.KayitOku(31, mt, son), SatisFisi::Okunan::Tamam);
    // Makes sure the loaded slip really carries a ledger reference, as the zero expected after
    // yeniFis would otherwise prove nothing.
    ASSERT_EQ(f.Baslik.EkKdvHareket, 31);
    ASSERT_TRUE(f.yeniFis(QStringLiteral("D1"), QString()));
    EXPECT_EQ(f.Baslik.EkKdvHareket, 0);
    EXPECT_EQ(f.Baslik.EkIskontoHareket, 0);
    EXPECT_TRUE(f.Baslik.GuidStr.isEmpty());
    EXPECT_EQ(f.Baslik.ParaBirimi, QStringLiteral("USD"));
    EXPECT_EQ(f.Baslik.DepoKod, QStringLiteral("D1"));
    EXPECT_EQ(f.Baslik.Ulke, QStringLiteral("TÜRKİYE"));
    EXPECT_DOUBLE_EQ(f.Baslik.IslemKurUsd, 31);
    EXPECT_DOUBLE_EQ(f.Baslik.IslemKurEur, 34);
    EXPECT_EQ(f.Baslik.Tarih, TDm::GetSqlDate());
    // Reading the number again gives the same value, so a new slip only shows the next number and
    // does not use it up.
    EXPECT_EQ(f.Baslik.HareketNo, dm->HareketNoOku(QStringLiteral("SevkHareketNo")).toLongLong());
    EXPECT_FALSE(dm->DbWrite.inTransaction());

    // TFS: the last saved currency wins, an unusable one keeps the earlier
    SatisFisi s(*dm, SatisEkrani::S);
    ASSERT_TRUE(s.yeniFis(QString(), QStringLiteral("eur")));
    EXPECT_EQ(s.Baslik.ParaBirimi, QStringLiteral("EUR"));
    // GBP falls back to the default currency, USD, and not to the EUR left by the call before.
    ASSERT_TRUE(s.yeniFis(QString(), QStringLiteral("GBP")));
    EXPECT_EQ(s.Baslik.ParaBirimi, QStringLiteral("USD"));

    const qint64 onceki = f.Baslik.HareketNo;
    dm->varsayilanmusteri = QStringLiteral("M404");
    EXPECT_FALSE(f.yeniFis(QString(), QString()));
    // Cleared so that the next refusal can come only from the opening date.
    dm->varsayilanmusteri.clear();
    dm->AcilisTarih = QStringLiteral("01.01.2000");
    EXPECT_FALSE(f.yeniFis(QString(), QString()));
    EXPECT_EQ(f.Baslik.HareketNo, onceki);
    EXPECT_EQ(f.Baslik.ParaBirimi, QStringLiteral("USD"));
    EXPECT_EQ(dialogs->shown(), (QStringList{QStringLiteral("CariNo Bulunamadı!"),
                                             QStringLiteral("Kur düzeltmeleri için sistemi yeniden başlatınız!")}));

    // the default account's currency wins; an account outside the user's customer cards is
    // no account
    dm->AcilisTarih = talvo::fmt::dateToStr(TDm::GetSqlDate());
    // The opening date is current again by now, or yeniFis would still refuse. The account number
    // is the letter M followed by kartno, so this card is found as M0001.
    kurulum->calistir(QStringLiteral("insert into om_kr_mskart (kebir, kartno, unvan, defaultpb) values ('120', '0001', 'ALFA', 'EUR')"));
    kurulum->calistir(QStringLiteral("insert into om_kr_mskart (kebir, kartno, unvan, defaultpb) values ('120', '0002', 'BETA', '')"));
    dm->varsayilanmusteri = QStringLiteral("M0001");
    ASSERT_TRUE(f.yeniFis(QString(), QString()));
    EXPECT_EQ(f.Baslik.CariUnvan, QStringLiteral("ALFA"));
    EXPECT_EQ(f.Baslik.ParaBirimi, QStringLiteral("EUR"));
    // This card has an empty currency, so the general default, USD, applies again in place of the
    // EUR of the previous slip.
    dm->varsayilanmusteri = QStringLiteral("M0002");
    ASSERT_TRUE(f.yeniFis(QString(), QString()));
    EXPECT_EQ(f.Baslik.ParaBirimi, QStringLiteral("USD"));
    // The grant names the account with its M, unlike kartno in the card table. With it, mehmet
    // gets an empty title for M0001, the same answer as for an account that does not exist.
    kurulum->calistir(QStringLiteral("insert into kartyetkileri (kullaniciadi, tip, kartno, yetki) values ('mehmet', 'MUSTERI', 'M0002', 1)"));
    dm->glbKullaniciAdi = QStringLiteral("mehmet");
    EXPECT_TRUE(f.cariUnvani(QStringLiteral("M0001")).isEmpty());
    EXPECT_EQ(f.cariUnvani(QStringLiteral("M0002")), QStringLiteral("BETA"));
    dm->varsayilanmusteri.clear();

    // a currency change relabels the lines and keeps their prices
    SatisSatirGirisi g(*dm, mt, SatisEkrani::Satis);
    const int r = mt.appendRow(QVariantList{});
    mt.setValue(r, QStringLiteral("ParaBirimi"), QStringLiteral("TL"));
    mt.setValue(r, QStringLiteral("BCode"), 12.0);
    // Set beforehand so that its reset by the currency change can be seen.
    g.TamKdv = true;
    g.paraBirimiDegisti(QStringLiteral("EUR"));
    EXPECT_EQ(mt.value(r, QStringLiteral("ParaBirimi")).toString(), QStringLiteral("EUR"));
    EXPECT_DOUBLE_EQ(mt.value(r, QStringLiteral("BCode")).toDouble(), 12);
    EXPECT_FALSE(g.TamKdv);
}

// The sellable stock lookup names each sellable kind as plain text; without one it lists nothing.
TEST_F(SatisFisiTest, SellableStockLookup)
{
    // The apostrophe in B'C matters: the kind becomes part of the SQL text, and unescaped it would
    // end the literal early.
    for (const auto& [stok, cins] : {std::pair{"KA", "A"}, std::pair{"KB", "B'C"}, std::pair{"KD", "D"}})
        kurulum->calistir(QStringLiteral("insert into sss_kr_stokkart (stokkod, cinskod, barkod) values (:s, :c, :s)"),
                          {{QStringLiteral("s"), QString::fromLatin1(stok)}, {QStringLiteral("c"), QString::fromLatin1(cins)}});
    hazirla();
    SatisFisi f(*dm, SatisEkrani::S);
    // Builds the SQL anew on each call, so changed flags take effect, and appends its own
    // ordering, which means the returned text must still accept an order by.
    const auto kodlar = [&] {
        QStringList l;
        talvo::SqlQuery q = dm->DbBaglanti.query(f.satilabilirStokSql() + QStringLiteral(" order by stokkod"));
        q.exec();
        while (q.next())
            l << q.value(0).toString().trimmed();
        return l;
    };
    // The two lists are matched by position: KD is left out because the third flag, belonging to
    // kind D, is 0.
    dm->SLCinsList_Kod = {QStringLiteral("A"), QStringLiteral("B'C"), QStringLiteral("D")};
    dm->SLCinsList_FlgSatilabilir = {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0")};
    EXPECT_EQ(kodlar(), (QStringList{"KA", "KB"}));
    dm->SLCinsList_FlgSatilabilir = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    EXPECT_TRUE(kodlar().isEmpty());
}
