/*
 * Checks the order service without a form, for both kinds of document it handles: purchase orders
 * and purchase offers, chosen by the type object given to its constructor. Tests build a Siparis
 * with the shared helpers, store it with kaydet, load it with oku, remove it with sil, and compare
 * the tables and counters afterwards. Refusals arrive as exceptions, which red turns into their
 * message, with an empty string for an order that was accepted and stored. Rows written by direct
 * SQL stand for other programs and workstations, and deleting needs the document's current change
 * number, read just before the call.
 */
#include "core/Dm.h"
#include "core/tests/DegisiklikNo.h"
#include "platform/Database.h"
#include "purchasing/SatinAlmaSiparisService.h"
#include "purchasing/tests/SiparisOrnekleri.h"
#include "stock/movements/tests/StokTestOrtami.h"

using namespace talvo;
using talvo::stoktest::StokOrtami;

namespace {

// Sets the order counter to 300 and the offer counter to 40, and wraps the shared builders so that
// a test can write a line or an order in one call.
class SatinAlmaSiparisTest : public StokOrtami {
protected:
    void SetUp() override
    {
        StokOrtami::SetUp();
        sayac("SatinAlmaSiparisNo", 300);
        sayac("SatinAlmaSiparisTeklifNo", 40);
    }
    // With the defaults a line is in TL and carries no VAT, so its total equals quantity times
    // price.
    static SiparisKalemi satir(int sira, double miktar, double fiyat, const char* pb = "TL", int kdv = 0)
    {
        return siparistest::satir(sira, miktar, fiyat, pb, kdv);
    }
    static Siparis siparis(QList<SiparisKalemi> satirlar, const char* cari = "S0001")
    {
        return siparistest::siparis(std::move(satirlar), cari);
    }
    // An empty result means that the order was really stored, so a test that goes on to count
    // orders must allow for it or delete it.
    static QString red(SatinAlmaSiparisService& sv, Siparis s, bool yeni = true)
    {
        return siparistest::red(sv, std::move(s), yeni);
    }
    // An offer of S0001 or S0002 with one line in the state.
    void teklif(qint64 no, const char* cari, int durum)
    {
        // The header carries the contact data and rates of 32, 35 and 40. Its one line holds 40
        // pieces at 7.5 EUR, which makes 300 before VAT.
        exec("insert into sss_hr_bassatinalmateklif (hareketno, carino, tarih, yetkili, telefon, eposta, aciklama, "
             "ozelsartlar, sip_durum, kur1, kur2, kur3) values (:n, :c, current_date, 'Ayşe Kaya', '0212 555 11 22', "
             "'ayse@ege.com.tr', 'Teklif', '30 gün vade', 0, 32, 35, 40)",
             {{"n", no}, {"c", cari}});
        exec("insert into sss_hr_detsatinalmateklif (hareketno, sirano, stokkod, barkodno, modelkod, miktar, "
             "birimfiyat, parabirimi, kdvoran, sipdurum) values (:n, 1, 'X', '8690000000011', 'KZK', 40, 7.5, 'EUR', "
             "18, :d)",
             {{"n", no}, {"d", durum}});
    }
    // Reads the state by document number alone, which is enough because teklif writes a single
    // line per offer.
    int teklifDurumu(qint64 no) { return scalar("select sipdurum from sss_hr_detsatinalmateklif where hareketno=:n", {{"n", no}}).toInt(); }
};

TEST_F(SatinAlmaSiparisTest, NewOrderIsStoredWithItsLinesAndAFailedWriteLeavesNothing)
{
    SatinAlmaSiparisService sv(*dm, satinAlmaSiparisTuru());
    Siparis s = siparis({satir(1, 4, 7.5, "EUR", 18)});
    s.sshNo = 77;
    const qint64 no = sv.kaydet(s, true);
    // The number drawn is the counter plus one, and the counter must have moved with it to 301.
    EXPECT_EQ(no, 301);
    EXPECT_EQ(sayacDegeri("SatinAlmaSiparisNo"), 301);
    SqlQuery q = dm->DbBaglanti.query(QStringLiteral(
        "select b.sip_durum, b.sshno, d.tutar, d.kdvtutar, d.toptutar, d.sipdurum, d.parabirimi, char_length(b.id) "
        "from sss_hr_bassatinalmasiparis b join sss_hr_detsatinalmasiparis d on d.hareketno=b.hareketno "
        "where b.hareketno=301"));
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
    EXPECT_EQ(q.value(1).toInt(), 77);
    // 4 pieces at 7.5 make 30, 18 percent VAT adds 5.4, and the line totals 35.4 in its own
    // currency, with no conversion.
    EXPECT_DOUBLE_EQ(q.value(2).toDouble(), 30);
    EXPECT_DOUBLE_EQ(q.value(3).toDouble(), 5.4);
    EXPECT_DOUBLE_EQ(q.value(4).toDouble(), 35.4);
    EXPECT_EQ(q.value(5).toInt(), 0);
    EXPECT_EQ(q.value(6).toString().trimmed(), QStringLiteral("EUR"));
    // 38 characters is the length of a GUID written with its hyphens and enclosing braces.
    EXPECT_EQ(q.value(7).toInt(), 38);

    exec("create exception e_siparis_test 'zorla'");
    // The trigger fails the header insert inside the database, after the service's own checks have
    // passed, and just for the marked description. Ordinary orders are unaffected.
    exec("create trigger t_siparis_test for sss_hr_bassatinalmasiparis before insert as begin "
         "if (new.aciklama = 'HATA') then exception e_siparis_test; end");
    Siparis hatali = siparis({satir(1, 1, 1)});
    hatali.aciklama = QStringLiteral("HATA");
    EXPECT_THROW(sv.kaydet(hatali, true), Error);
    // The number draw has to be rolled back with the rest; the one line left belongs to the first
    // order.
    EXPECT_EQ(sayacDegeri("SatinAlmaSiparisNo"), 301);
    EXPECT_EQ(scalar("select count(*) from sss_hr_detsatinalmasiparis").toInt(), 1);
}

TEST_F(SatinAlmaSiparisTest, ChecksComeInOrderAndTheLimitCountsCurrenciesConverted)
{
    SatinAlmaSiparisService sv(*dm, satinAlmaSiparisTuru());
    struct Durum {
        std::function<void(Siparis&)> boz;
        const char* mesaj;
    };
    // Most cases break two rules at once, and the message must name the earlier one. Clearing both
    // account and date, for example, must report the account. Read downwards, the table gives the
    // order of the checks: account, date, start, end, lines, date range, rates.
    const Durum durumlar[] = {
        {[](Siparis& s) { s.cariNo.clear(); s.tarih = QDate(); }, "CariNo Boş Olamaz!"},
        {[](Siparis& s) { s.tarih = QDate(); s.basTarih = QDate(); }, "Tarih Boş Olamaz!"},
        {[](Siparis& s) { s.basTarih = QDate(); s.satirlar.clear(); }, "Başlangıç Tarihi Boş Olamaz!"},
        {[](Siparis& s) { s.bitTarih = QDate(); s.satirlar.clear(); }, "Bitiş Tarihi Boş Olamaz!"},
        {[](Siparis& s) { s.satirlar.clear(); s.kur1 = 0; }, "Ürün Eklemeden İşleme Devam Edemezsiniz"},
        {[](Siparis& s) { s.bitTarih = s.basTarih.addDays(-1); s.kur1 = 0; },
         "Bitiş Tarihi Başlangıç Tarihinden Küçük/Eşit Olamaz!"},
        {[](Siparis& s) { s.bitTarih = s.basTarih; }, "Bitiş Tarihi Başlangıç Tarihinden Küçük/Eşit Olamaz!"},
        {[](Siparis& s) { s.kur3 = 0; }, "Seçilen tarihteki kur tanımlı değil!"},
    };
    for (const Durum& d : durumlar) {
        // Every case starts from a fresh valid order, so the damage of one case does not carry
        // over into the next.
        Siparis s = siparis({satir(1, 1, 10)});
        d.boz(s);
        EXPECT_EQ(red(sv, s), QString::fromUtf8(d.mesaj));
    }

    // limit 5000, open orders dated later of 3000 (a sales order of 1000 among them)
    exec("update om_kr_mskart set siparislimiti=5000, defaultpb='TL' where kartno='0001'");
    // The limit was changed by direct SQL, so the account list held in memory is refilled before
    // the service is asked again.
    dm->FillCariList();
    exec("insert into sss_hr_bassatinalmasiparis (hareketno, carino, tarih, sip_durum) values (90, 'S0001', :t, 0)",
         {{"t", QDate::currentDate().addDays(1)}});
    exec("insert into sss_hr_detsatinalmasiparis (hareketno, sirano, stokkod, tutar, parabirimi) values (90, 1, 'X', 2000, 'TL')");
    exec("insert into sss_hr_bassatissiparis (hareketno, carino, tarih, sip_durum) values (91, 'S0001', :t, 0)",
         {{"t", QDate::currentDate().addDays(2)}});
    exec("insert into sss_hr_detsatissiparis (hareketno, sirano, tutar) values (91, 1, 1000)");
    // Open orders of 2000 and 1000 leave 2000 of the limit of 5000. An amount of 2000.5 brings the
    // sum to 5000.5 and is refused.
    Siparis ust = siparis({satir(1, 1, 2000.5)});
    EXPECT_EQ(red(sv, ust), SatinAlmaSiparisService::kLimitAsimi);
    // At a rate of 32, 62.52 USD are 2000.64 TL and exceed the 2000 left, while 62.5 USD are
    // exactly 2000 and pass. Reaching the limit is allowed; going above it is not.
    EXPECT_EQ(red(sv, siparis({satir(1, 1, 62.52, "USD")})), SatinAlmaSiparisService::kLimitAsimi);
    EXPECT_EQ(red(sv, siparis({satir(1, 1, 62.5, "USD")})), QString());
    // The accepted dollar order was stored and would use up the remaining amount, so it is
    // removed. Order 90 stays, and 2000 TL are free again.
    exec("delete from sss_hr_bassatinalmasiparis where hareketno<>90");
    exec("delete from sss_hr_detsatinalmasiparis where hareketno<>90");
    EXPECT_EQ(red(sv, siparis({satir(1, 1, 2000)})), QString());
    // A limit of 0 means unlimited, not that nothing may be ordered.
    exec("update om_kr_mskart set siparislimiti=0 where kartno='0001'");
    dm->FillCariList();
    EXPECT_EQ(red(sv, siparis({satir(1, 1, 99999)})), QString()) << "no limit";

    // the offer checks neither the date range nor the limit
    SatinAlmaSiparisService tv(*dm, satinAlmaTeklifTuru());
    Siparis t = siparis({satir(1, 1, 10)});
    // For an order, either missing date would be refused; the offer must be stored without them.
    t.basTarih = t.bitTarih = QDate();
    EXPECT_EQ(red(tv, t), QString());
}

TEST_F(SatinAlmaSiparisTest, AChangeKeepsWhatOthersWroteAndGuardsReceivedLines)
{
    SatinAlmaSiparisService sv(*dm, satinAlmaSiparisTuru());
    exec("insert into sss_hr_bassatissiparis (hareketno, carino, tarih, sip_durum) values (77, 'M0007', current_date, 0)");
    Siparis s = siparis({satir(1, 10, 5), satir(2, 2, 5)});
    const qint64 no = sv.kaydet(s, true);
    // The link to the sales order and the value in bcode are set behind the service's back, to see
    // whether a later change of the order keeps them.
    exec("update sss_hr_bassatinalmasiparis set satissiparisno=77 where hareketno=:n", {{"n", no}});
    exec("update sss_hr_detsatinalmasiparis set bcode=3 where hareketno=:n", {{"n", no}});
    // This copy is taken before the goods arrive, so it still knows nothing of the received
    // quantity when it is saved further down.
    Siparis yuklu = *sv.oku(no);
    EXPECT_EQ(yuklu.satisSiparisNo, 77);
    // another workstation receives 4 of line 1 meanwhile
    TDm baska;
    // A second data module on the same database file acts as the other workstation, with its own
    // connection.
    baska.DbYolu = company.path();
    baska.Acilis();
    baska.DbWrite.exec(QStringLiteral("update sss_hr_detsatinalmasiparis set bmiktar=4 where hareketno=:n and sirano=1"),
                       {{QStringLiteral("n"), no}});
    yuklu.satirlar[0].miktar = 12;
    yuklu.satirlar[0].tutar = 60;
    yuklu.satirlar.removeAt(1);
    sv.kaydet(yuklu, false);
    SqlQuery q = dm->DbBaglanti.query(QStringLiteral(
        "select bmiktar, sipdurum, bcode, miktar from sss_hr_detsatinalmasiparis where hareketno=:n order by sirano"));
    q.bind(QStringLiteral("n"), no).exec();
    ASSERT_TRUE(q.next());
    // The stale copy must not overwrite the 4 pieces received in the meantime. With 4 of 12
    // received, the line stays in state 0.
    EXPECT_DOUBLE_EQ(q.value(0).toDouble(), 4);
    EXPECT_EQ(q.value(1).toInt(), 0);
    EXPECT_DOUBLE_EQ(q.value(2).toDouble(), 3);
    EXPECT_DOUBLE_EQ(q.value(3).toDouble(), 12);
    EXPECT_FALSE(q.next()) << "the removed line is gone";
    // Saving the changed order moves the linked sales order from 0 to 1.
    EXPECT_EQ(scalar("select sip_durum from sss_hr_bassatissiparis where hareketno=77").toInt(), 1);

    // the received line can neither be removed nor the order deleted
    Siparis bos = *sv.oku(no);
    bos.satirlar[0].siraNo = 5;   // line 1 replaced by another
    EXPECT_EQ(red(sv, bos, false), QStringLiteral("İşlem Görmüş Ürünler Silinemez!"));
    try {
        // The current change number is passed, so the refusal cannot be about an outdated copy.
        // The try block is used instead of EXPECT_THROW because the message is checked too.
        sv.sil(no, talvo::testing::degisiklikNo(dm->DbBaglanti, "sss_hr_bassatinalmasiparis", no));
        ADD_FAILURE() << "deleted";
    } catch (const StokRed& r) {
        EXPECT_EQ(r.message(), QStringLiteral("İşlem Görmüş Ürünler Var!"));
    }
    EXPECT_EQ(scalar("select count(*) from sss_hr_detsatinalmasiparis where hareketno=:n", {{"n", no}}).toInt(), 1);
}

TEST_F(SatinAlmaSiparisTest, OfferLinesTakenOverArePassiveWhileOrdered)
{
    // Of the three offers just 11 qualifies: 12 is still in state 0 and 13 belongs to another
    // account.
    teklif(11, "S0001", 2);
    teklif(12, "S0001", 0);
    teklif(13, "S0002", 2);
    SqlQuery q = dm->DbBaglanti.query(SatinAlmaSiparisService::teklifSecimSql(QStringLiteral("SAS")));
    q.bind(QStringLiteral("carino"), QStringLiteral("S0001")).exec();
    QList<qint64> listelenen;
    while (q.next())
        listelenen << q.value(0).toLongLong();
    EXPECT_EQ(listelenen, QList<qint64>{11});

    SatinAlmaSiparisService sv(*dm, satinAlmaSiparisTuru());
    const auto t = sv.teklifSatiri(11, 1);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->yetkili, QStringLiteral("Ayşe Kaya"));
    EXPECT_EQ(t->satir.pb, QStringLiteral("EUR"));
    // The line arrives with its amount already calculated, 40 x 7.5 = 300 EUR, and so can go into
    // an order as it is.
    EXPECT_DOUBLE_EQ(t->satir.tutar, 300);
    Siparis s = siparis({t->satir});
    // The line needs a number within the new order, independent of the one it had in the offer.
    s.satirlar[0].siraNo = 1;
    const qint64 no = sv.kaydet(s, true);
    EXPECT_EQ(teklifDurumu(11), 3);
    // Deleting the order releases the offer line: it returns from 3 to 2 and can be ordered again.
    sv.sil(no, talvo::testing::degisiklikNo(dm->DbBaglanti, "sss_hr_bassatinalmasiparis", no));
    EXPECT_EQ(teklifDurumu(11), 2);

    // an offer with a line no longer awaiting approval is not deleted, nor that line removed
    SatinAlmaSiparisService tv(*dm, satinAlmaTeklifTuru());
    // Once the order is gone the line is back in state 2, and that alone blocks deletion; it has
    // to be 0 for the offer to go.
    EXPECT_THROW(tv.sil(11, talvo::testing::degisiklikNo(dm->DbBaglanti, "sss_hr_bassatinalmateklif", 11)), StokRed);
    Siparis teklifi = *tv.oku(11);
    teklifi.satirlar.clear();
    teklifi.satirlar << satir(2, 1, 1);
    EXPECT_EQ(red(tv, teklifi, false), QStringLiteral("İşlem Görmüş Ürünler Silinemez!"));
    tv.sil(12, talvo::testing::degisiklikNo(dm->DbBaglanti, "sss_hr_bassatinalmateklif", 12));
    // The header row is physically gone; nothing is left behind with a deletion mark.
    EXPECT_EQ(scalar("select count(*) from sss_hr_bassatinalmateklif where hareketno=12").toInt(), 0);
}

TEST_F(SatinAlmaSiparisTest, OrdersOfAccountsOutsideTheRightsAreMissing)
{
    SatinAlmaSiparisService sv(*dm, satinAlmaSiparisTuru());
    Siparis a = siparis({satir(1, 1, 1)}), b = siparis({satir(1, 1, 1)}, "M0007");
    // Both orders are stored while the user still has full rights, since the test is about reading
    // and not about saving.
    const qint64 na = sv.kaydet(a, true), nb = sv.kaydet(b, true);
    depoYetkisi({QStringLiteral("D1")});
    dm->MusteriRoot = 0;
    dm->SLMusteriKartYetki.clear();
    EXPECT_TRUE(sv.oku(na).has_value());
    // The order exists, yet the result is the same empty optional that a missing number gives, so
    // a caller cannot tell the two apart. The list of numbers leaves it out as well.
    EXPECT_FALSE(sv.oku(nb).has_value());
    EXPECT_EQ(sv.numaralar(), QList<qint64>{na});
}

} // namespace
