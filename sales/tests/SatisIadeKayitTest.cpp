// Saving a sales return: the checks in order, the four-currency columns, the number drawn
// at save, and a change refused once the return was invoiced elsewhere.
#include "sales/SatisBelgesi.h"
#include "core/tests/DegisiklikNo.h"
#include "sales/SatisIadeKayit.h"
#include "sales/tests/SatisOrtami.h"

using namespace talvo;
using talvo::satistest::SatisOrtami;

namespace {

// Exercises the life of a sales return through SatisIadeKayitService against a real database. The
// helpers build a header and its lines in memory; denetle answers with the first refusal, kaydet
// stores the return and gives back its number, engel tells beforehand whether a stored return may
// be changed or deleted, and sil marks it as deleted. The tests then read the tables directly, so
// they check what was written and not only what the service reports. A test that saves a new
// return sets the counter MalGirisHareketNo first, since the number is drawn from it during the
// save.
class SatisIadeKayitTest : public SatisOrtami {
protected:
    // Gives a header without lines, movement number or representative. The waybill number 41 is
    // separate from the movement number, which kaydet draws later; the tests append the lines and
    // change what their case needs.
    IadeKaydi kayit(const char* pb, IslemKurlari kur)
    {
        IadeKaydi k;
        k.magazaKod = QStringLiteral("002");
        k.cariNo = QStringLiteral("M0007");
        k.depoKod = QStringLiteral("D01");
        k.paraBirimi = QLatin1String(pb);
        k.tarih = QDate(2026, 12, 1);
        k.saat = QTime(10, 30);
        k.irsaliyeNo = 41;
        k.kur = kur;
        return k;
    }
    // Here bf is the whole net price and birim the part of it that is invoiced, so bf 10 with
    // birim 7 leaves 3 uninvoiced. The amounts are taken as given and not worked out from quantity
    // and price.
    static IadeSatiri satir(int sira, const char* stok, double miktar, double liste, double bf, double birim,
                            double tutar, double kdv, double top)
    {
        IadeSatiri s;
        s.siraNo = sira;
        s.modelKod = QStringLiteral("KZK");
        s.stokKod = QLatin1String(stok);
        s.miktar = miktar;
        s.listeFiyat = liste;
        s.bcode = bf;
        s.birimFiyat = birim;
        s.tutar = tutar;
        s.kdvTutar = kdv;
        s.topTutar = top;
        return s;
    }
    // Reads the named columns of one stored line. The number of values comes from the commas in
    // the list, so an expression that contains a comma itself would be miscounted. A missing line
    // gives an empty list, which callers must rule out before indexing.
    QVariantList satirDegerleri(qint64 no, int sira, const char* kolonlar)
    {
        SqlQuery q = dm->DbBaglanti.query(QStringLiteral("select %1 from sss_hr_detsevkiade where hareketno=:h and sirano=:s")
                                              .arg(QLatin1String(kolonlar)));
        q.bind(QStringLiteral("h"), no).bind(QStringLiteral("s"), sira).exec();
        QVariantList l;
        const int n = int(QString::fromLatin1(kolonlar).count(u',')) + 1;
        if (q.next())
            for (int i = 0; i < n; ++i)
                l << q.value(i);
        return l;
    }
};

} // namespace

TEST_F(SatisIadeKayitTest, RefusalsComeInTheFormsOrderAndWriteNothing)
{
    SatisIadeKayitService sv(*dm);
    // Built once as a constant that passes the checks; the cases below spoil copies of it, so no
    // case inherits the damage of another.
    const IadeKaydi dolu = [&] {
        IadeKaydi k = kayit("TL", {32, 35, 40});
        k.satirlar << satir(1, "S1", 1, 10, 10, 0, 10, 0, 10);
        return k;
    }();
    EXPECT_FALSE(sv.denetle(dolu).has_value());
    struct Durum {
        std::function<void(IadeKaydi&)> boz;
        const char* mesaj;
        SatisOdak odak;
    };
    // Each case but the last breaks its own rule and the next one as well, so the message shows
    // which check runs first. With the stock code and the depot both missing, for instance, the
    // stock code must be reported. A currency of one space counts as missing.
    const Durum durumlar[] = {
        {[](IadeKaydi& k) { k.satirlar[0].stokKod.clear(); k.depoKod.clear(); }, "StokKod Girişi Zorunludur!", SatisOdak::Satir},
        {[](IadeKaydi& k) { k.depoKod.clear(); k.cariNo.clear(); }, "DepoKod Seçiniz!", SatisOdak::DepoNo},
        {[](IadeKaydi& k) { k.cariNo.clear(); k.paraBirimi.clear(); }, "CariNo Seçiniz!", SatisOdak::CariNo},
        {[](IadeKaydi& k) { k.paraBirimi = QStringLiteral(" "); k.satirlar.clear(); }, "ParaBirimi Seçiniz!", SatisOdak::ParaBirimi},
        {[](IadeKaydi& k) { k.satirlar.clear(); k.kur.eur = 0; }, "Ürün Eklemeden İşleme Devam Edemezsiniz", SatisOdak::Yok},
        {[](IadeKaydi& k) { k.kur.eur = 0; k.satirlar[0].miktar = -1; }, "Seçilen tarihteki kur tanımlı değil!", SatisOdak::Tarih},
        {[](IadeKaydi& k) { k.satirlar[0].miktar = -1; }, "Miktar Alanı 0 dan Küçük Olamaz!", SatisOdak::Satir},
    };
    for (const Durum& d : durumlar) {
        IadeKaydi k = dolu;
        d.boz(k);
        const auto r = sv.denetle(k);
        // Stops here if nothing was refused, because the lines below dereference the result.
        ASSERT_TRUE(r.has_value()) << d.mesaj;
        EXPECT_EQ(r->mesaj, QString::fromUtf8(d.mesaj));
        EXPECT_EQ(r->odak, d.odak) << d.mesaj;
    }
    // a representative is required only with MTSEC 1; a quantity of 0 is accepted
    IadeKaydi k = dolu;
    k.satirlar[0].miktar = 0;
    EXPECT_FALSE(sv.denetle(k).has_value());
    // The setting lives in the shared data module, not in the record, so it is switched back after
    // the check.
    dm->MtSec = 1;
    EXPECT_EQ(sv.denetle(k)->mesaj, QStringLiteral("Satış Temsilcisi Seçilmedi!"));
    dm->MtSec = 0;
    // The checks are pure reads: after all these calls no header row exists.
    EXPECT_EQ(scalar("select count(*) from sss_hr_bassevkiade").toInt(), 0);
}

TEST_F(SatisIadeKayitTest, LinesAreStoredInFourCurrenciesWithTheSplitPrice)
{
    SatisIadeKayitService sv(*dm);
    struct Durum {
        const char* pb;
        IslemKurlari kur;
        IadeSatiri s;
        const char* kolonlar;
        QVariantList beklenen;
    };
    // Amounts go through TL: 64 EUR x 35 = 2240 TL, then / 32 = 70 USD and / 40 = 56 GBP. For 10
    // GBP it is 10 x 39 = 390 TL, / 30 = 13 USD and / 33 = 11.818, stored as 11.82 EUR. The
    // document's own currency keeps the entered amount.
    const Durum durumlar[] = {
        {"EUR", {32, 35, 40}, satir(1, "S1", 1, 64, 64, 0, 64, 0, 64),
         "tl_toptutar, usd_toptutar, eur_toptutar, gbp_toptutar", {2240.0, 70.0, 64.0, 56.0}},
        {"GBP", {30, 33, 39}, satir(1, "S1", 1, 10, 10, 0, 10, 0, 10), "tl_tutar, usd_tutar, eur_tutar, gbp_tutar",
         {390.0, 13.0, 11.82, 10.0}},
        // list 0: the net price is the list price, no discount
        {"TL", {32, 35, 40}, satir(1, "S1", 1, 0, 12, 0, 12, 0, 12), "listefiyat, iskonto, iskontotutar",
         {12.0, 0.0, 0.0}},
        // "BF" 10 of which 7 invoiced: the components stored, the net price in _birimfiyat
        {"TL", {32, 35, 40}, satir(1, "S1", 1, 10, 10, 7, 10, 0, 10), "birimfiyat, bcode, tl_birimfiyat",
         {7.0, 3.0, 10.0}},
    };
    sayac("MalGirisHareketNo", 100);
    for (const Durum& d : durumlar) {
        IadeKaydi k = kayit(d.pb, d.kur);
        k.satirlar << d.s;
        const qint64 no = sv.kaydet(k);
        const QVariantList v = satirDegerleri(no, 1, d.kolonlar);
        // A missing row or column must stop the test before the loop indexes both lists.
        ASSERT_EQ(v.size(), d.beklenen.size()) << d.kolonlar;
        for (int i = 0; i < v.size(); ++i)
            EXPECT_NEAR(v[i].toDouble(), d.beklenen[i].toDouble(), 1e-9) << d.pb << " " << d.kolonlar << " " << i;
    }
}

TEST_F(SatisIadeKayitTest, ANewReturnTakesTheNextFreeNumberAndAChangeOfAnInvoicedOneIsRefused)
{
    SatisIadeKayitService sv(*dm);
    sayac("MalGirisHareketNo", 40);
    IadeKaydi k = kayit("TL", {32, 35, 40});
    k.satirlar << satir(1, "S1", 2, 10, 10, 0, 20, 0, 20) << satir(3, "S2", 1, 10, 10, 0, 10, 0, 10);
    // a header that fails after the lines: nothing stays, the counter neither
    IadeKaydi bozuk = k;
    // Eighty characters are meant to overflow the shop code column, so the failure comes from the
    // database and not from denetle.
    bozuk.magazaKod = QString(80, u'X');
    EXPECT_ANY_THROW(sv.kaydet(bozuk));
    EXPECT_EQ(scalar("select count(*) from sss_hr_detsevkiade").toInt(), 0);
    // The counter is back at 40, so drawing the number belongs to the same transaction as the
    // rows; otherwise a failed save would leave a gap.
    EXPECT_EQ(scalar("select referans from referanslar where tabloadi='MalGirisHareketNo'").toLongLong(), 40);
    // a goods receipt drew 41 after "Ekle" showed it
    sayac("MalGirisHareketNo", 41);
    const qint64 no = sv.kaydet(k);
    // The number follows the counter as it stands at the save, 41 + 1, not as it stood when the
    // record was prepared.
    EXPECT_EQ(no, 42);
    EXPECT_EQ(scalar("select count(*) from sss_hr_bassevkiade").toInt(), 1);
    // The waybill number stays 41 although the movement became 42. A new return starts with link
    // 0, meaning not invoiced, and carries 230500, the mark by which this screen later recognises
    // its own returns.
    EXPECT_EQ(scalar("select irsaliyeno || '|' || magaza_kod || '|' || link_faturasistemno || '|' || kayit_form from "
                     "sss_hr_bassevkiade where hareketno=42")
                  .toString(),
              QStringLiteral("41|002|0|230500"));
    EXPECT_DOUBLE_EQ(scalar("select kur2 from sss_hr_bassevkiade where hareketno=42").toDouble(), 35);
    const QString id = scalar("select id from sss_hr_bassevkiade where hareketno=42").toString();
    // 32 hexadecimal digits, 4 hyphens and 2 braces make 38 characters.
    EXPECT_EQ(id.size(), 38);
    EXPECT_TRUE(id.startsWith(u'{') && id.endsWith(u'}'));
    // Both lines share the header's GUID. Testing for 0 and '' also proves that these columns were
    // filled, since a null would match neither.
    EXPECT_EQ(scalar("select count(*) from sss_hr_detsevkiade where hareketno=42 and id=:id and siparisno=0 and "
                     "partino=''",
                     {{"id", id}})
                  .toInt(),
              2);

    // a change replaces the lines under the stored GUID
    k.ekle = false;
    k.hareketNo = 42;
    k.id = id;
    k.satirlar.removeLast();
    k.aciklama = QStringLiteral("Defolu");
    EXPECT_EQ(sv.kaydet(k), 42);
    // One line left, not two or three: the earlier lines were removed before the remaining one was
    // written again.
    EXPECT_EQ(scalar("select count(*) from sss_hr_detsevkiade where hareketno=42 and id=:id", {{"id", id}}).toInt(), 1);

    // invoiced by another connection after "Değiştir": refused, the link stays, nothing changes
    exec("update sss_hr_bassevkiade set link_faturasistemno=900 where hareketno=42");
    k.aciklama = QStringLiteral("Geç");
    // The record in hand knows nothing of invoice 900, so the save has to look at the stored row
    // again before it writes.
    EXPECT_THROW(sv.kaydet(k), SatisRed);
    EXPECT_EQ(scalar("select aciklama || '|' || link_faturasistemno from sss_hr_bassevkiade where hareketno=42").toString(),
              QStringLiteral("Defolu|900"));
    EXPECT_EQ(sv.denetle(k)->mesaj, QStringLiteral("Faturalanmış Hareketlerde İşlem Yapılamaz!"));
}

TEST_F(SatisIadeKayitTest, OnlyThisScreensLiveUninvoicedReturnsAreChangedOrDeleted)
{
    SatisIadeKayitService sv(*dm);
    struct Durum {
        qint64 no;
        qint64 link;
        int kayitForm, silindi;
        const char *degistir, *sil;
    };
    // An empty text means that the action is allowed. A return with form number 0 counts as
    // belonging to another screen, and the deleted one is refused although its form and link would
    // pass.
    const Durum durumlar[] = {
        {10, 0, 230500, 0, "", ""},
        {11, 900, 230500, 0, "Faturalanmış Hareketler Değiştirilemez!", "Faturalandırılmış Hareketler Silinemez!"},
        {12, 0, 152400, 0, "Bu iade başka bir ekrandan (152400) kaydedilmiş; buradan değiştirilemez.",
         "Bu iade başka bir ekrandan (152400) kaydedilmiş; buradan silinemez."},
        {13, 0, 0, 0, "Bu iade başka bir ekrandan (0) kaydedilmiş; buradan değiştirilemez.",
         "Bu iade başka bir ekrandan (0) kaydedilmiş; buradan silinemez."},
        {14, 0, 230500, 1, "14 numaralı iade bulunamadı ya da silinmiş.", "14 numaralı iade bulunamadı ya da silinmiş."},
    };
    for (const Durum& d : durumlar) {
        exec("insert into sss_hr_bassevkiade (hareketno, link_faturasistemno, kayit_form, silindi) values (:h, :l, :k, :s)",
             {{"h", d.no}, {"l", d.link}, {"k", d.kayitForm}, {"s", d.silindi}});
        exec("insert into sss_hr_detsevkiade (hareketno, sirano, stokkod, miktar) values (:h, 1, 'S1', 1)", {{"h", d.no}});
        EXPECT_EQ(sv.engel(d.no, false), QString::fromUtf8(d.degistir)) << d.no;
        EXPECT_EQ(sv.engel(d.no, true), QString::fromUtf8(d.sil)) << d.no;
        if (*d.sil) {
            try {
                // The change number is read just before the call, so the refusal of 11, 12 and 13
                // comes from their state and not from an outdated copy.
                sv.sil(d.no, talvo::testing::degisiklikNo(dm->DbBaglanti, "sss_hr_bassevkiade", d.no));
                // Reached when sil returns without throwing, which would mean that a protected
                // return was deleted.
                ADD_FAILURE() << d.no;
            } catch (const SatisRed& e) {
                // the delete itself says a deleted return is gone, as every stale copy hears
                EXPECT_EQ(e.message(), d.silindi ? kBelgeSilindi : QString::fromUtf8(d.sil));
            }
        } else {
            sv.sil(d.no, talvo::testing::degisiklikNo(dm->DbBaglanti, "sss_hr_bassevkiade", d.no));
        }
    }
    // only the header of 10 is marked; its lines stay
    EXPECT_EQ(scalar("select count(*) from sss_hr_bassevkiade where silindi=1 and hareketno in (10, 14)").toInt(), 2);
    // The same count without the number filter shows that 11, 12 and 13 were left unmarked; 14 was
    // inserted as deleted.
    EXPECT_EQ(scalar("select count(*) from sss_hr_bassevkiade where silindi=1").toInt(), 2);
    EXPECT_EQ(scalar("select deluser from sss_hr_bassevkiade where hareketno=10").toString(), QStringLiteral("Talvo"));
    // One line was inserted per case, and all five are still there.
    EXPECT_EQ(scalar("select count(*) from sss_hr_detsevkiade").toInt(), 5);
}
