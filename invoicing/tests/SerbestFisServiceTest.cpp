/*
 * Saves, changes and deletes journal vouchers through two variants of the service, the free one
 * and the one with quantities, and reads the tables back with SQL. One save writes the voucher
 * with its lines, a pre-accounting voucher, a ledger row for a line on a customer or supplier
 * card, and a matching row for that ledger row. The counters stand at 40 vouchers, 90
 * pre-accounting vouchers and 200 ledger rows before the first save, so the expected numbers
 * follow from the order of the saves. A change or a delete starts from what an earlier save in the
 * same test left behind.
 */
#include "invoicing/tests/MahsupFixture.h"
#include "core/tests/DegisiklikNo.h"

#include "platform/MemTable.h"

using namespace talvo;
using talvo::testing::MahsupFixture;

namespace {

// The two services are built anew on each call, so what passes from one step to the next is in the
// database and in dm, not in a service object.
class SerbestFisServiceTest : public MahsupFixture {
protected:
    SerbestFisService serbest() { return SerbestFisService(*dm, serbestFisTuru()); }
    SerbestFisService miktarli() { return SerbestFisService(*dm, serbestFisMiktarliTuru()); }
    // Takes the voucher by value, so the test's own copy stays as built and can be altered and
    // saved again. The true marks a new voucher; changes call the service directly with false.
    qint64 kaydet(MahsupFisi f) { return serbest().kaydet(f, true); }
    // a failing statement inside the save, on a ledger row of that debit
    void defterHatasi(double borc)
    {
        // The exception has to exist before the trigger that names it can be created.
        exec("create exception e_test_hata 'zorla'");
        dm->DbWrite.exec(QStringLiteral("create trigger t_test_hata for om_hr_carihareket before insert as begin "
                                        "if (new.borc = %1) then exception e_test_hata; end")
                             .arg(borc));
    }
    int say(const char* sql, const QVariantMap& b = {}) { return deger(sql, b).toInt(); }
};

// Follows one voucher through the tables: 70 EUR debited to supplier S00007 and credited to the
// cash account, with USD at 32, EUR at 35 and GBP at 40.
TEST_F(SerbestFisServiceTest, OneCommitWritesVoucherPreAccountingLedgerAndCounters)
{
    MahsupFisi f = eurFisi();
    ASSERT_EQ(kaydet(f), 41);

    SqlQuery b = dm->DbBaglanti.query(QStringLiteral(
        "select link_onmhsfisno, kayit_form, silindi, kur1, kur2, kur3, syskullanici from om_hr_basmahsup where hareketno=41"));
    b.exec();
    ASSERT_TRUE(b.next());
    EXPECT_EQ(b.str(QStringLiteral("link_onmhsfisno")), QStringLiteral("91"));
    EXPECT_EQ(b.value(QStringLiteral("kayit_form")).toInt(), 172800);
    EXPECT_EQ(b.value(QStringLiteral("kur2")).toDouble(), 35);
    EXPECT_EQ(b.str(QStringLiteral("syskullanici")), QStringLiteral("ayse"));
    // The supplier line points at its ledger row 202. The cash line has no card, hence no ledger
    // row, and keeps 0. The inner select fixes the order in which list joins them.
    EXPECT_EQ(deger("select list(link_carihareketno, '|') from (select link_carihareketno from om_hr_detmahsup "
                    "where hareketno=41 order by sirano)")
                  .toString(),
              QStringLiteral("202|0"));

    SqlQuery fis = dm->DbBaglanti.query(
        QStringLiteral("select origintablo, origintip, originid, ttm, gunlukfisno, drm, kur1, kur3 from om_hr_basfis where hareketno=91"));
    fis.exec();
    ASSERT_TRUE(fis.next());
    EXPECT_EQ(fis.str(QStringLiteral("origintablo")), QStringLiteral("SERBEST"));
    EXPECT_EQ(fis.str(QStringLiteral("origintip")), QStringLiteral("SERBEST"));
    EXPECT_EQ(fis.str(QStringLiteral("originid")), QStringLiteral("41"));
    EXPECT_EQ(fis.str(QStringLiteral("ttm")), QStringLiteral("MAHSUP"));
    EXPECT_EQ(fis.value(QStringLiteral("gunlukfisno")).toInt(), 8);
    EXPECT_EQ(fis.value(QStringLiteral("kur3")).toDouble(), 40);

    SqlQuery d = dm->DbBaglanti.query(QStringLiteral(
        "select hesapno, borctutar, alacaktutar, borctutartl, borctutarusd, borctutareur, borctutargbp, alacaktutartl, "
        "alacaktutargbp, parabirimi from om_hr_detfis where hareketno=91 order by sirano"));
    d.exec();
    ASSERT_TRUE(d.next());
    EXPECT_EQ(d.str(QStringLiteral("hesapno")), QStringLiteral("320.01.00007"));
    EXPECT_EQ(d.value(QStringLiteral("borctutar")).toDouble(), 70);
    // The voucher amount goes to TL first and from there to the other currencies: 70 * 35 = 2450,
    // then 2450 / 32 = 76.5625 and 2450 / 40 = 61.25. These columns are not rounded to cents.
    EXPECT_DOUBLE_EQ(d.value(QStringLiteral("borctutartl")).toDouble(), 2450);
    EXPECT_DOUBLE_EQ(d.value(QStringLiteral("borctutarusd")).toDouble(), 76.5625);
    EXPECT_DOUBLE_EQ(d.value(QStringLiteral("borctutareur")).toDouble(), 70);
    EXPECT_DOUBLE_EQ(d.value(QStringLiteral("borctutargbp")).toDouble(), 61.25);
    EXPECT_EQ(d.str(QStringLiteral("parabirimi")), QStringLiteral("EUR"));
    ASSERT_TRUE(d.next());
    // The other side mirrors the first: the same amounts in the credit columns, and 0 on the debit
    // side.
    EXPECT_EQ(d.str(QStringLiteral("hesapno")), QStringLiteral("100.01.001"));
    EXPECT_EQ(d.value(QStringLiteral("alacaktutar")).toDouble(), 70);
    EXPECT_DOUBLE_EQ(d.value(QStringLiteral("alacaktutartl")).toDouble(), 2450);
    EXPECT_DOUBLE_EQ(d.value(QStringLiteral("alacaktutargbp")).toDouble(), 61.25);
    EXPECT_EQ(d.value(QStringLiteral("borctutartl")).toDouble(), 0);

    SqlQuery c = dm->DbBaglanti.query(QStringLiteral(
        "select carino, parabirimi, kur, borc, alacak, dborc_tl, dborc_usd, dborc_eur, dborc_gbp, vade, origintablo, "
        "originid, tip, drm from om_hr_carihareket where hareketno=202"));
    c.exec();
    ASSERT_TRUE(c.next());
    EXPECT_EQ(c.str(QStringLiteral("carino")), QStringLiteral("S00007"));
    // The ledger row is kept in the supplier's currency, TL, not in the voucher's EUR, so its rate
    // is 1 and its debit 2450.
    EXPECT_EQ(c.str(QStringLiteral("parabirimi")), QStringLiteral("TL"));
    EXPECT_EQ(c.value(QStringLiteral("kur")).toDouble(), 1);
    EXPECT_DOUBLE_EQ(c.value(QStringLiteral("borc")).toDouble(), 2450);
    EXPECT_DOUBLE_EQ(c.value(QStringLiteral("dborc_tl")).toDouble(), 2450);
    // Rounded to cents here, while the pre-accounting line above holds 76.5625 for the same
    // amount.
    EXPECT_DOUBLE_EQ(c.value(QStringLiteral("dborc_usd")).toDouble(), 76.56);
    EXPECT_DOUBLE_EQ(c.value(QStringLiteral("dborc_eur")).toDouble(), 70);
    EXPECT_DOUBLE_EQ(c.value(QStringLiteral("dborc_gbp")).toDouble(), 61.25);
    EXPECT_EQ(c.value(QStringLiteral("vade")).toDate(), gun);
    EXPECT_EQ(c.str(QStringLiteral("origintablo")), QStringLiteral("SERBEST"));
    EXPECT_EQ(c.str(QStringLiteral("originid")), QStringLiteral("41"));
    EXPECT_EQ(c.str(QStringLiteral("drm")), QStringLiteral("3"));
    // There is exactly one ledger row with this number.
    EXPECT_FALSE(c.next());

    SqlQuery e = dm->DbBaglanti.query(QStringLiteral(
        "select borchareketno, alacakhareketno, tutar, parabirimi from om_hr_detcarihareket where carino='S00007'"));
    e.exec();
    ASSERT_TRUE(e.next());
    // The debit has not been matched with a credit yet: its own number stands on the debit side, 0
    // on the credit side, and the whole 2450 is open.
    EXPECT_EQ(e.value(0).toLongLong(), 202);
    EXPECT_EQ(e.value(1).toLongLong(), 0);
    EXPECT_DOUBLE_EQ(e.value(2).toDouble(), 2450);
    EXPECT_EQ(e.str(QStringLiteral("parabirimi")), QStringLiteral("TL"));

    EXPECT_EQ(sayacDegeri("BasMahsup"), 41);
    EXPECT_EQ(sayacDegeri("OnMhsFis"), 91);
    // The ledger counter moves by the number of card lines plus one: 200 + 1 + 1 = 202. The first
    // row takes the old value plus two, so 201 stays unused.
    EXPECT_EQ(sayacDegeri("CariHareket"), 202);
}

// Saves three vouchers one after the other; the numbers expected of each build on the counters the
// one before it left.
TEST_F(SerbestFisServiceTest, CounterRulesAndDailyNumberByState)
{
    // no card line: the ledger counter still moves by one; state 2 takes daily number 0
    MahsupFisi f = eurFisi();
    f.drm = QStringLiteral("2");
    // Both lines are plain accounts, so the voucher balances and posts without touching any card.
    f.satirlar = {satir(1, "600.01.001", 10, 0, "EUR"), satir(2, "100.01.001", 0, 10, "EUR")};
    kaydet(f);
    EXPECT_EQ(sayacDegeri("CariHareket"), 201);
    EXPECT_EQ(deger("select gunlukfisno from om_hr_basfis where hareketno=91").toInt(), 0);
    EXPECT_EQ(say("select count(*) from om_hr_carihareket"), 0);
    // two card lines: k + 1
    MahsupFisi g = eurFisi();
    g.satirlar = {satir(1, "S00007", 5, 0, "TL"), satir(2, "M00003", 5, 0, "USD"), satir(3, "100.01.001", 0, 10, "EUR")};
    kaydet(g);
    // Two card lines move the counter by three, from 201 to 204, and their rows take 203 and 204.
    EXPECT_EQ(sayacDegeri("CariHareket"), 204);
    EXPECT_EQ(deger("select list(hareketno) from (select hareketno from om_hr_carihareket order by hareketno)").toString(),
              QStringLiteral("203,204"));
    // The first voucher, in state 2, used up no daily number, so this one, the second saved, still
    // gets 8.
    EXPECT_EQ(deger("select gunlukfisno from om_hr_basfis where hareketno=92").toInt(), 8);
    // a TL voucher, 100 on a USD customer at 30 (counter 204: first row 206): ledger 3.33,
    // matching row the same rounded amount; its TL column is the voucher's 100, so the account
    // statement in TL shows what the books post
    MahsupFisi h = eurFisi();
    h.paraBirimi = QStringLiteral("TL");
    // Replaces the rate of 32, so that 100 / 30 does not come out even and the rounding shows.
    h.kurUsd = 30;
    h.satirlar = {satir(1, "M00003", 100, 0, "USD"), satir(2, "100.01.001", 0, 100, "TL")};
    kaydet(h);
    EXPECT_DOUBLE_EQ(deger("select borc from om_hr_carihareket where hareketno=206").toDouble(), 3.33);
    // Taken from the voucher, not worked back from the rounded ledger amount, which would give
    // 3.33 * 30 = 99.90.
    EXPECT_DOUBLE_EQ(deger("select dborc_tl from om_hr_carihareket where hareketno=206").toDouble(), 100);
    EXPECT_DOUBLE_EQ(deger("select kur from om_hr_carihareket where hareketno=206").toDouble(), 30);
    EXPECT_DOUBLE_EQ(deger("select tutar from om_hr_detcarihareket where borchareketno=206").toDouble(), 3.33);
    // The pre-accounting line of this third voucher, number 93, keeps the unrounded quotient
    // 3.333..., where the ledger has 3.33.
    EXPECT_DOUBLE_EQ(deger("select borctutarusd from om_hr_detfis where hareketno=93 and sirano=1").toDouble(),
                     100.0 / 30);
    EXPECT_EQ(deger("select hesapno from om_hr_detfis where hareketno=93 and sirano=1").toString(),
              QStringLiteral("120.01.00003"));
}

// A change writes new postings under new numbers instead of updating the old ones, and does so as
// one unit: either the old set or the new set is there afterwards.
TEST_F(SerbestFisServiceTest, ChangeReplacesPostingsAndAFailedChangeLeavesEverything)
{
    kaydet(eurFisi());
    std::optional<MahsupFisi> f = serbest().oku(41);
    ASSERT_TRUE(f);
    f->satirlar[0].borc = 80;
    // Both sides are raised together, as an unbalanced voucher would be refused before anything is
    // replaced.
    f->satirlar[1].alacak = 80;
    serbest().kaydet(*f, false);
    // The old ledger row stays, marked as deleted, while its matching rows and pre-accounting
    // voucher 91 are removed outright.
    EXPECT_EQ(deger("select silindi from om_hr_carihareket where hareketno=202").toInt(), 1);
    EXPECT_EQ(say("select count(*) from om_hr_detcarihareket where borchareketno=202 or alacakhareketno=202"), 0);
    EXPECT_EQ(say("select count(*) from om_hr_basfis where hareketno=91"), 0);
    EXPECT_EQ(say("select count(*) from om_hr_detfis where hareketno=91"), 0);
    EXPECT_EQ(deger("select link_onmhsfisno from om_hr_basmahsup where hareketno=41").toString(), QStringLiteral("92"));
    // The counter stood at 202, so the new row is 204 by the same rule of two past the old value.
    // Its debit is 80 * 35 = 2800.
    EXPECT_EQ(deger("select originid from om_hr_carihareket where hareketno=204 and silindi=0").toString(),
              QStringLiteral("41"));
    EXPECT_DOUBLE_EQ(deger("select borc from om_hr_carihareket where hareketno=204").toDouble(), 2800);
    EXPECT_EQ(say("select count(*) from om_hr_detmahsup where hareketno=41"), 2);
    EXPECT_EQ(f->hareketNo, 41);
    // The voucher keeps its own number through a change; only its postings are renumbered.
    EXPECT_EQ(sayacDegeri("BasMahsup"), 41);

    // a failure at the new ledger insert takes everything back
    defterHatasi(3150);
    // Read again, so that this change starts from the stored state after the first one.
    std::optional<MahsupFisi> g = serbest().oku(41);
    // 90 * 35 = 3150 is the ledger debit that the trigger waits for. Its condition sees the TL
    // amount of the row, not the 90 EUR of the voucher.
    g->satirlar[0].borc = 90;
    g->satirlar[1].alacak = 90;
    EXPECT_THROW(serbest().kaydet(*g, false), Error);
    // Row 204 is live again and voucher 92 is still there, although a change that succeeds marks
    // the one and removes the other. The counters below have not moved either.
    EXPECT_EQ(deger("select silindi from om_hr_carihareket where hareketno=204").toInt(), 0);
    EXPECT_EQ(say("select count(*) from om_hr_basfis where hareketno=92"), 1);
    EXPECT_EQ(deger("select borctutar from om_hr_detmahsup where hareketno=41 and sirano=1").toDouble(), 80);
    EXPECT_EQ(sayacDegeri("OnMhsFis"), 92);
    EXPECT_EQ(sayacDegeri("CariHareket"), 204);
}

TEST_F(SerbestFisServiceTest, RefusalsComeInOrderAndWriteNothing)
{
    // One case: a label for the failure output, the step that spoils a valid voucher, and the text
    // the refusal must carry.
    struct Durum {
        const char* ne;
        std::function<void(MahsupFisi&)> boz;
        QString mesaj;
    };
    // Each of the first four cases also breaks a rule that is checked later: the missing date
    // comes with a missing currency, the missing rate with a debit of 1 that no longer balances.
    // The text that comes back therefore shows which check ran first. The last two cases break one
    // thing each.
    const std::vector<Durum> durumlar{
        {"tarih", [](MahsupFisi& f) { f.tarih = QDate(); f.paraBirimi.clear(); }, QStringLiteral("Tarih Giriniz!")},
        {"para", [](MahsupFisi& f) { f.paraBirimi.clear(); f.drm.clear(); }, QStringLiteral("ParaBirimi Giriniz!")},
        {"drm", [](MahsupFisi& f) { f.drm.clear(); f.kurGbp = 0; }, QStringLiteral("Drm Giriniz!")},
        {"kur", [](MahsupFisi& f) { f.kurGbp = 0; f.satirlar[0].borc = 1; }, QStringLiteral("Seçilen tarihteki kur tanımlı değil!")},
        {"kart", [](MahsupFisi& f) { f.satirlar[0].hesapNo = QStringLiteral("M00009"); },
         QStringLiteral("M00009 (YENİ MÜŞTERİ) kartının ön muhasebe hesabı tanımlı değil.")},
        {"satır", [](MahsupFisi& f) { f.satirlar.clear(); }, QStringLiteral("Fişte satır yok, kaydedilecek bir şey yok.")},
    };
    for (const Durum& d : durumlar) {
        // A fresh valid voucher for each case, so no fault carries over into the next one.
        MahsupFisi f = eurFisi();
        d.boz(f);
        try {
            kaydet(f);
            // Reached only when the save did not throw. Without it, a case that is wrongly
            // accepted would pass unnoticed.
            ADD_FAILURE() << d.ne << " saved";
        } catch (const MahsupRed& r) {
            EXPECT_EQ(r.message(), d.mesaj) << d.ne;
        }
    }
    // balance: 250.00002 against 250 is refused, 250.0000004 passes
    MahsupFisi f = eurFisi(250);
    f.satirlar[0].borc = 250.00002;
    EXPECT_THROW(kaydet(f), MahsupDengesiz);
    // Seven refusals later the three counters still have their starting values, so a refused
    // voucher uses up no number.
    EXPECT_EQ(sayacDegeri("BasMahsup"), 40);
    EXPECT_EQ(sayacDegeri("OnMhsFis"), 90);
    EXPECT_EQ(sayacDegeri("CariHareket"), 200);
    EXPECT_EQ(say("select count(*) from om_hr_basmahsup"), 0);
    f.satirlar[0].borc = 250.0000004;
    // The same voucher is accepted once the difference is 0.0000004, and it gets 41, the number
    // the refusals left free.
    EXPECT_EQ(kaydet(f), 41);
}

// Deleting treats the tables differently: the header and the ledger row are marked and keep who
// deleted them, the voucher's own lines stay, and the pre-accounting voucher and the matching rows
// are removed.
TEST_F(SerbestFisServiceTest, DeleteMarksHeaderAndLedgerDropsVoucherAndMatchings)
{
    kaydet(eurFisi());
    EXPECT_EQ(serbest().liste(), QList<qint64>{41});
    // A different user from the one who saved, so the deluser columns cannot be right by merely
    // repeating syskullanici.
    dm->glbKullaniciAdi = QStringLiteral("mehmet");
    // sil is given the change number the header has now, read from the database just before the
    // call.
    serbest().sil(41, talvo::testing::degisiklikNo(dm->DbBaglanti, "om_hr_basmahsup", 41));
    SqlQuery b = dm->DbBaglanti.query(
        QStringLiteral("select silindi, deluser, deldate, deltime from om_hr_basmahsup where hareketno=41"));
    b.exec();
    ASSERT_TRUE(b.next());
    EXPECT_EQ(b.value(0).toInt(), 1);
    EXPECT_EQ(b.str(QStringLiteral("deluser")), QStringLiteral("mehmet"));
    EXPECT_EQ(b.value(2).toDate(), TDm::GetSqlDate());
    EXPECT_FALSE(b.value(3).isNull());
    EXPECT_EQ(say("select count(*) from om_hr_basfis where hareketno=91"), 0);
    EXPECT_EQ(say("select count(*) from om_hr_detfis where hareketno=91"), 0);
    EXPECT_EQ(deger("select silindi from om_hr_carihareket where hareketno=202").toInt(), 1);
    EXPECT_EQ(deger("select deluser from om_hr_carihareket where hareketno=202").toString(), QStringLiteral("mehmet"));
    EXPECT_EQ(say("select count(*) from om_hr_detcarihareket"), 0);
    EXPECT_EQ(say("select count(*) from om_hr_detmahsup where hareketno=41"), 2);
    EXPECT_TRUE(serbest().liste().isEmpty());
    EXPECT_FALSE(serbest().listede(41));
    // Both screens have their own number lookup, so each one is asked.
    for (SerbestFisService s : {serbest(), miktarli()})
        EXPECT_FALSE(dm->DbBaglanti.scalar(s.numaraAramaSql()).isValid()) << "the number lookup lists no deleted voucher";
    EXPECT_EQ(say("select count(*) from om_hr_basmahsup b where b.hareketno=41 and b.silindi=0"), 0);
    // deleting again is refused, nothing half-done
    EXPECT_THROW(serbest().sil(41, talvo::testing::degisiklikNo(dm->DbBaglanti, "om_hr_basmahsup", 41)), Error);
}

// The quantity voucher rounds its lines to cents before it checks the balance: 60.004 becomes 60
// and matches the debit of 60. The free voucher compares the amounts as they are.
TEST_F(SerbestFisServiceTest, QuantityVoucherRoundsPostsItsTextAndBelongsToItsScreen)
{
    MahsupFisi f = eurFisi();
    f.paraBirimi = QStringLiteral("TL");
    MahsupSatiri s = satir(1, "M00003", 60, 0, "TL", "Nakliye");
    s.modelKod = QStringLiteral("MDL-2026-KABAN");
    s.miktar = 1.5;
    s.birimFiyat = 40;
    MahsupSatiri k = satir(2, "600.01.001", 0, 60.004, "TL", "Nakliye");
    f.satirlar = {s, k};
    // The copy is the one that is saved; f keeps its 60.004 for the last check of this test.
    MahsupFisi g = f;
    ASSERT_EQ(miktarli().kaydet(g, true), 41);
    EXPECT_EQ(deger("select aciklama from om_hr_carihareket where hareketno=202").toString(),
              QStringLiteral("Nakliye (Ad. 1,5 - Fyt. 40 ) "));
    // The origin text sets these postings apart from the free voucher's, which carry SERBEST.
    EXPECT_EQ(deger("select origintablo from om_hr_carihareket where hareketno=202").toString(), QStringLiteral("SERBESTM"));
    EXPECT_EQ(deger("select origintip from om_hr_basfis where hareketno=91").toString(), QStringLiteral("SERBESTM"));
    EXPECT_DOUBLE_EQ(deger("select alacaktutar from om_hr_detmahsup where sirano=2").toDouble(), 60);
    EXPECT_DOUBLE_EQ(deger("select alacaktutartl from om_hr_detfis where sirano=2").toDouble(), 60);
    // The stored form number tells which screen wrote the voucher: 172802 here, 172800 for the
    // free one.
    EXPECT_EQ(deger("select kayit_form from om_hr_basmahsup").toInt(), 172802);

    std::optional<MahsupFisi> o = miktarli().oku(41);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->satirlar[0].modelKod, QStringLiteral("MDL-2026-KABAN"));
    EXPECT_EQ(o->satirlar[0].miktar, 1.5);
    EXPECT_EQ(o->satirlar[0].birimFiyat, 40);
    // the free voucher shows it, but neither changes nor deletes it
    EXPECT_FALSE(serbest().yazanBaskaMesaji(*o).isEmpty());
    EXPECT_TRUE(miktarli().yazanBaskaMesaji(*o).isEmpty());
    EXPECT_THROW(serbest().sil(41, talvo::testing::degisiklikNo(dm->DbBaglanti, "om_hr_basmahsup", 41)), Error);
    // Otherwise unchanged, so the refusal can only come from the voucher belonging to the other
    // screen.
    MahsupFisi degisen = *o;
    EXPECT_THROW(serbest().kaydet(degisen, false), Error);
    EXPECT_EQ(deger("select silindi from om_hr_basmahsup").toInt(), 0);
    // the free voucher refuses lines that balance only in cents
    EXPECT_THROW(serbest().kaydet(f, true), MahsupDengesiz);
}

// A copy takes over a line's kind except for "Teminat", which turns into "Cari"; "Karsiliksiz"
// comes through as it was.
TEST_F(SerbestFisServiceTest, CopyLinesTakeCariForTeminatAndTheSourceDate)
{
    MahsupFisi f = eurFisi();
    f.satirlar[0].karsiliksiz = QStringLiteral("Teminat");
    f.satirlar[1].karsiliksiz = QStringLiteral("Karsiliksiz");
    kaydet(f);
    // The ledger stores the kind as its index, 2, not as the word.
    EXPECT_EQ(deger("select karsiliksiz from om_hr_carihareket where hareketno=202").toString(), QStringLiteral("2"));
    QDate tarih;
    QString pb, drm;
    // The lines are the return value; date, currency and state of the source voucher come back
    // through the three arguments.
    const QList<MahsupSatiri> kopya = serbest().kopyaSatirlari(41, tarih, pb, drm);
    ASSERT_EQ(kopya.size(), 2);
    EXPECT_EQ(kopya[0].karsiliksiz, QStringLiteral("Cari"));
    EXPECT_EQ(kopya[1].karsiliksiz, QStringLiteral("Karsiliksiz"));
    EXPECT_EQ(kopya[0].hesapUnvan, QStringLiteral("KUMAŞÇI LTD"));
    EXPECT_EQ(tarih, gun);
    EXPECT_EQ(pb, QStringLiteral("EUR"));
    EXPECT_EQ(drm, QStringLiteral("3"));
}

// An instalment is open as long as no live voucher line carries its id. Saving such a line takes
// it off the list, and deleting the voucher puts it back.
TEST_F(SerbestFisServiceTest, PlannedInstalmentIsOfferedUntilAVoucherCarriesIt)
{
    const QDate bugun = TDm::GetSqlDate();
    exec("insert into om_kr_personel (id, ad, soyad, onmhshesapno) values (4, 'Ali', 'Kaya', '335.01.00004')");
    exec("insert into om_hr_basplangorev (hareketno, personelid, tip, parabirimi) values (1, 4, 'Alacak', 'EUR')");
    // The second plan has no instalments and must add nothing to the list.
    exec("insert into om_hr_basplangorev (hareketno, personelid, tip, parabirimi) values (2, 4, 'Avans', 'TL')");
    exec("insert into om_hr_detplangorev (hareketno, taksitno, tutar, vade) values (1, 1, 80, :g)", {{QStringLiteral("g"), bugun}});
    exec("insert into om_hr_detplangorev (hareketno, taksitno, tutar, vade) values (1, 2, 80, :g)",
         {{QStringLiteral("g"), bugun.addMonths(1)}});
    const QList<PlanTaksit> vadeli = serbest().vadesiGelenler(bugun);
    // Of the two instalments of 80, only the one due today is listed; the other falls due a month
    // later.
    ASSERT_EQ(vadeli.size(), 1);
    // The account comes from the employee's record, not from the plan.
    EXPECT_EQ(vadeli[0].hesapNo, QStringLiteral("335.01.00004"));
    EXPECT_EQ(vadeli[0].tip, QStringLiteral("Alacak"));

    MahsupFisi f = eurFisi(80);
    f.satirlar[0] = satir(1, "335.01.00004", 0, 80, "EUR");
    // This id is the link between voucher and instalment; account and amount alone are not what
    // the test relies on.
    f.satirlar[0].planGorevId = vadeli[0].id;
    f.satirlar[1] = satir(2, "100.01.001", 80, 0, "EUR");
    kaydet(f);
    EXPECT_TRUE(serbest().vadesiGelenler(bugun).isEmpty());
    // deleting the voucher gives the instalment back
    serbest().sil(41, talvo::testing::degisiklikNo(dm->DbBaglanti, "om_hr_basmahsup", 41));
    EXPECT_EQ(serbest().vadesiGelenler(bugun).size(), 1);
}

TEST_F(SerbestFisServiceTest, AmountsInWordsByCurrency)
{
    // Whole part and cents are written out separately, 1250 and then 75, each followed by its
    // unit.
    EXPECT_EQ(serbest().yaziyla(QStringLiteral("USD"), 1250.75), QStringLiteral("BİNİKİYÜZELLİ. USD , YETMİŞBEŞ. CENT "));
    // The quantity voucher has wording of its own: it returns just what rakyazf gives.
    EXPECT_EQ(miktarli().yaziyla(QStringLiteral("USD"), 1250.75), TDm::rakyazf(QStringLiteral(","), 1250.75, 0));
    EXPECT_FALSE(serbest().yaziyla(QStringLiteral("GBP"), 10).isEmpty());
    // An exact half goes to the even cent: 0.375 up to 0.38, but 0.125 in the next line down to
    // 0.12. Eighths are exact in binary, so both really are halves.
    EXPECT_EQ(SerbestFisService::kurus(0.375), 0.38);
    EXPECT_EQ(SerbestFisService::kurus(100.125 - 100), 0.12);
    EXPECT_EQ(SerbestFisService::kurus(2.5 / 100 * 100), 2.5);
}

} // namespace
