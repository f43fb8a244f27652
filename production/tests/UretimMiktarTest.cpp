// Production quantities that never go negative: an order of two models passed through two
// stations with waste, then every bad input refused with its message, nothing written and the
// production view's figures unchanged; what is left can be taken exactly, and a second
// workstation's take of the same pieces is refused.
#include "platform/MemTable.h"
#include "core/tests/DegisiklikNo.h"
#include "production/FireHareketService.h"
#include "production/IstasyonHareketService.h"
#include "production/UretimDuzeltme.h"
#include "production/UretimEmriService.h"
#include "production/tests/UretimTestOrtami.h"

#include <QScopeGuard>
#include <functional>
#include <tuple>

using namespace talvo;
using talvo::uretimtest::UretimOrtami;

namespace {

struct Alim {
    QString kaynak, stok;
    double miktar;
};

class UretimMiktarTest : public UretimOrtami {
protected:
    void SetUp() override
    {
        UretimOrtami::SetUp();
        exec("insert into sss_kr_paketci (paketcikod, unvan, onay, aktif) values ('F1', 'Atölye', 0, 1)");
        // order: 20 of model M, 10 of model N
        UretimEmri e;
        e.cinsKod = QStringLiteral("TRIKO");
        e.tarih = e.planlananTarih = QDate::currentDate();
        e.saat = QTime(9, 0);
        e.satirlar = {{1, 0, QStringLiteral("M"), QStringLiteral("M-KIR-S"), {}, {}, 20},
                      {2, 0, QStringLiteral("N"), QStringLiteral("N-KIR-S"), {}, {}, 10}};
        emir = UretimEmriService(*dm).kaydet(e, true);
        // cutting takes all of it, sewing 18 of the 20 M, and 2 of those are wasted
        kesim = istasyon("KESIM", {{u(1), QStringLiteral("M-KIR-S"), 20}, {u(2), QStringLiteral("N-KIR-S"), 10}});
        dikim = istasyon("DIKIM", {{i(kesim, 1), QStringLiteral("M-KIR-S"), 18}});
        fireNo = fire({{i(dikim, 1), QStringLiteral("M-KIR-S"), 2}});
    }

    QString u(int sira) const { return UretimHatti::referans(u'U', emir, sira); }
    static QString i(qint64 no, int sira) { return UretimHatti::referans(u'I', no, sira); }

    // A line of the order's goods: model M or N by its stock code.
    void satir(UretimSatiri& s, int sira, const Alim& a) const
    {
        s.siraNo = sira;
        s.stokKod = a.stok;
        s.modelKod = a.stok.left(1);
        s.miktar = a.miktar;
        s.pb = QStringLiteral("TL");
        s.oKaynak = a.kaynak;
        s.uId = emir;
        s.uSiraNo = a.stok.startsWith(u'M') ? 1 : 2;
    }
    IstasyonHareketi istasyonBelgesi(const char* istasyon, const QList<Alim>& alimlar)
    {
        IstasyonHareketi h;
        h.cinsKod = QStringLiteral("TRIKO");
        h.istasyon = QLatin1String(istasyon);
        h.fasoncu = QStringLiteral("F1");
        h.pb = QStringLiteral("TL");
        h.tarih = h.planlananTarih = QDate::currentDate();
        h.saat = QTime(10, 0);
        for (const Alim& a : alimlar) {
            IstasyonSatiri s;
            satir(s, int(h.satirlar.size()) + 1, a);
            s.birimFiyat = 2;
            h.satirlar << s;
        }
        return h;
    }
    qint64 istasyon(const char* istasyon, const QList<Alim>& alimlar, TDm* baska = nullptr)
    {
        IstasyonHareketi h = istasyonBelgesi(istasyon, alimlar);
        return IstasyonHareketService(baska ? *baska : *dm, 132500, true).kaydet(h, true);
    }
    // `no` as stored, its lines changed by `degistir`, saved as a change.
    void istasyonDegistir(qint64 no, const std::function<void(IstasyonHareketi&)>& degistir)
    {
        IstasyonHareketService sv(*dm, 132500, true);
        IstasyonHareketi h = *sv.oku(no);
        degistir(h);
        sv.kaydet(h, false);
    }
    qint64 fire(const QList<Alim>& alimlar, TDm* baska = nullptr)
    {
        FireHareketi f;
        f.cinsKod = QStringLiteral("TRIKO");
        f.fasoncu = QStringLiteral("F1");
        f.tarih = QDate::currentDate();
        for (const Alim& a : alimlar) {
            FireSatiri s;
            satir(s, int(f.satirlar.size()) + 1, a);
            f.satirlar << s;
        }
        return FireHareketService(baska ? *baska : *dm, 132400, false).kaydet(f, true);
    }
    // "Üretim Hareket Düzeltme" on the order, the lines (movement, line, quantity) ticked at
    // their quantities in one run; the number of lines written.
    int duzelt(const QList<std::tuple<qint64, int, double>>& satirlar)
    {
        MemTable mt;
        for (const QString& f : UretimDuzeltmeService::alanlar())
            mt.addField(f, QMetaType(QMetaType::QVariant));
        UretimDuzeltmeService sv(*dm);
        sv.goster(emir, mt);
        for (int r = 0; r < mt.rowCount(); ++r)
            for (const auto& [no, sira, miktar] : satirlar)
                if (mt.value(r, QStringLiteral("HareketNo")).toLongLong() == no &&
                    mt.value(r, QStringLiteral("SiraNo")).toInt() == sira) {
                    mt.setValue(r, QStringLiteral("Onay"), true);
                    mt.setValue(r, QStringLiteral("Miktar"), miktar);
                }
        return sv.guncelle(mt);
    }
    void duzelt(qint64 no, int sira, double miktar) { duzelt({{no, sira, miktar}}); }
    double deger(const char* kolon, const QString& ref)
    {
        const auto h = UretimHatti::coz(ref);
        const QString tablo = h->tur == u'U' ? QStringLiteral("tek_hr_deturetimemri where uretimemrino")
                                             : QStringLiteral("tek_hr_detistasyonhareket where hareketno");
        return dm->DbBaglanti
            .scalar(QStringLiteral("select coalesce(%1, 0) from %2=:n and sirano=:s").arg(QLatin1String(kolon), tablo),
                    {{QStringLiteral("n"), h->belgeNo}, {QStringLiteral("s"), h->satirNo}})
            .toDouble();
    }
    // Every quantity, document and figure a refused operation must leave as it was.
    QString durum()
    {
        QStringList out;
        for (const char* sql :
             {"select uretimemrino, sirano, miktar, bmiktar from tek_hr_deturetimemri order by 1, 2",
              "select hareketno, sirano, miktar, bmiktar, firemiktar, tutar from tek_hr_detistasyonhareket "
              "order by 1, 2",
              "select hareketno, silindi from tek_hr_basistasyonhareket order by 1",
              "select hareketno, silindi from tek_hr_basfirehareket order by 1",
              "select hareketno, sirano, miktar, okaynakhareketno from tek_hr_detfirehareket order by 1, 2",
              "select tabloadi, cast(sum(girenmiktar) as numeric(18, 3)), cast(sum(cikanmiktar) as numeric(18, 3)), "
              "cast(sum(firemiktar) as numeric(18, 3)) from tek_v_uretimekstre where kokueno=:e group by tabloadi "
              "order by tabloadi"}) {
            SqlQuery q = dm->DbBaglanti.query(QString::fromUtf8(sql));
            if (QString::fromUtf8(sql).contains(QLatin1String(":e")))
                q.bind(QStringLiteral("e"), emir);
            q.exec();
            while (q.next()) {
                QStringList r;
                for (int c = 0; c < q.columnNames().size(); ++c)
                    r << q.value(c).toString();
                out << r.join(u'|');
            }
        }
        return out.join(u'\n');
    }

    qint64 emir = 0, kesim = 0, dikim = 0, fireNo = 0;
};

TEST_F(UretimMiktarTest, KaynakZinciriDogruSayilir)
{
    EXPECT_DOUBLE_EQ(deger("bmiktar", u(1)), 20);
    EXPECT_DOUBLE_EQ(deger("bmiktar", u(2)), 10);
    EXPECT_DOUBLE_EQ(deger("bmiktar", i(kesim, 1)), 18);
    EXPECT_DOUBLE_EQ(deger("firemiktar", i(dikim, 1)), 2);
    // the production view: cutting got 30 and passed 18 on, sewing got 18 and wasted 2
    EXPECT_DOUBLE_EQ(scalar("select sum(girenmiktar) from tek_v_uretimekstre where kokueno=:e and tabloadi='IST' and "
                            "istasyonkod='KESIM'",
                            {{"e", emir}})
                         .toDouble(),
                     30);
    EXPECT_DOUBLE_EQ(scalar("select sum(firemiktar) from tek_v_uretimekstre where kokueno=:e and tabloadi='FR'",
                            {{"e", emir}})
                         .toDouble(),
                     2);
}

TEST_F(UretimMiktarTest, KotuGirdilerReddedilirHicbirSeyYazilmaz)
{
    const QString kalan = UretimHatti::kYetersiz, tutulan = UretimHatti::kTutulan;
    TDm ikinci;
    ikinci.DbYolu = company.path();
    ikinci.Acilis();
    ikinci.glbKullaniciAdi = QStringLiteral("Ikinci");
    struct Durum {
        const char* ad;
        std::function<void()> is;
        QString mesaj;
    };
    const QList<Durum> durumlar{
        {"fire satırdan büyük", [&] { fire({{i(kesim, 2), QStringLiteral("N-KIR-S"), 50}}); },
         kalan.arg(i(kesim, 2), QStringLiteral("10"))},
        {"bitmiş emir satırından alım", [&] { istasyon("DIKIM", {{u(1), QStringLiteral("M-KIR-S"), 5}}); },
         kalan.arg(u(1), QStringLiteral("0"))},
        {"ikinci iş yeri aynı açık parçaları alır",
         [&] { istasyon("KESIM", {{u(2), QStringLiteral("N-KIR-S"), 10}}, &ikinci); },
         kalan.arg(u(2), QStringLiteral("0"))},
        {"iki satır birlikte kaynaktan fazla",
         [&] {
             istasyon("DIKIM",
                      {{i(kesim, 2), QStringLiteral("N-KIR-S"), 6}, {i(kesim, 2), QStringLiteral("N-KIR-S"), 5}});
         },
         kalan.arg(i(kesim, 2), QStringLiteral("10"))},
        {"değişiklik sonraki istasyonun aldığının altına",
         [&] { istasyonDegistir(kesim, [](IstasyonHareketi& h) { h.satirlar[0].miktar = 15; }); },
         tutulan.arg(i(kesim, 1))},
        {"değişiklik kaynağında kalandan fazla",
         [&] { istasyonDegistir(dikim, [](IstasyonHareketi& h) { h.satirlar[0].miktar = 21; }); },
         kalan.arg(i(kesim, 1), QStringLiteral("2"))},
        {"değişiklik fireli satırı kaldırır",
         [&] {
             istasyonDegistir(dikim, [&](IstasyonHareketi& h) {
                 h.satirlar[0].siraNo = 2;
                 h.satirlar[0].oKaynak = i(kesim, 2);
                 h.satirlar[0].miktar = 1;
             });
         },
         tutulan.arg(i(dikim, 1))},
        {"fireli hareket silinir", [&] { IstasyonHareketService(*dm, 132500, true).sil(dikim, talvo::testing::degisiklikNo(dm->DbBaglanti, "tek_hr_basistasyonhareket", dikim)); },
         tutulan.arg(i(dikim, 1))},
        {"biten miktarlı hareket silinir", [&] { IstasyonHareketService(*dm, 132500, true).sil(kesim, talvo::testing::degisiklikNo(dm->DbBaglanti, "tek_hr_basistasyonhareket", kesim)); },
         IstasyonHareketService::kBitenVar},
        {"düzeltme sonraki istasyonun aldığının altına", [&] { duzelt(kesim, 1, 15); }, tutulan.arg(i(kesim, 1))},
        {"düzeltme fire ile geçenin altına", [&] { duzelt(dikim, 1, 1.5); }, tutulan.arg(i(dikim, 1))},
        {"düzeltme kaynağında kalandan fazla", [&] { duzelt(dikim, 1, 20.5); },
         kalan.arg(i(kesim, 1), QStringLiteral("2"))},
        {"düzeltme faturalı harekette",
         [&] {
             exec("update tek_hr_basistasyonhareket set link_faturasistemno=31 where hareketno=:n", {{"n", dikim}});
             const auto geri = qScopeGuard([&] {
                 exec("update tek_hr_basistasyonhareket set link_faturasistemno=0 where hareketno=:n", {{"n", dikim}});
             });
             duzelt(dikim, 1, 17);
         },
         UretimDuzeltmeService::kFaturali.arg(dikim)},
        {"düzeltme sıfır", [&] { duzelt(kesim, 2, 0); }, QStringLiteral("Miktar Boş Olamaz")},
        {"istasyon sıfır", [&] { istasyon("DIKIM", {{i(kesim, 2), QStringLiteral("N-KIR-S"), 0}}); },
         QStringLiteral("Miktar Boş Olamaz")},
        {"fire eksi", [&] { fire({{i(kesim, 2), QStringLiteral("N-KIR-S"), -1}}); },
         QStringLiteral("Miktar Alanı 0 dan Küçük Olamaz!")},
        {"istasyon satırı kaynaksız", [&] { istasyon("DIKIM", {{QString(), QStringLiteral("N-KIR-S"), 1}}); },
         QStringLiteral("1 Numaralı Satırın Kaynak Satırı Yok! Satırları Ürün Ekle ile Alınız.")},
        {"üretim emri satırı başlayanın altına",
         [&] {
             UretimEmriService sv(*dm);
             UretimEmri e = *sv.oku(emir);
             e.satirlar[0].miktar = 19;
             sv.kaydet(e, false);
         },
         tutulan.arg(u(1))},
    };
    const QString once = durum();
    for (const Durum& c : durumlar) {
        try {
            c.is();
            ADD_FAILURE() << c.ad << ": kabul edildi";
        } catch (const UretimRed& e) {
            EXPECT_EQ(e.message(), c.mesaj) << c.ad;
        }
        EXPECT_EQ(durum(), once) << c.ad;
    }
}

TEST_F(UretimMiktarTest, KalanTamAlinirIkinciIsYeriReddedilir)
{
    // the 16 left at sewing are wasted exactly; a second workstation's piece more is refused
    fire({{i(dikim, 1), QStringLiteral("M-KIR-S"), 16}});
    EXPECT_DOUBLE_EQ(deger("firemiktar", i(dikim, 1)), 18);
    TDm ikinci;
    ikinci.DbYolu = company.path();
    ikinci.Acilis();
    ikinci.glbKullaniciAdi = QStringLiteral("Ikinci");
    try {
        fire({{i(dikim, 1), QStringLiteral("M-KIR-S"), 1}}, &ikinci);
        ADD_FAILURE() << "ikinci fire kabul edildi";
    } catch (const UretimRed& e) {
        EXPECT_EQ(e.message(), UretimHatti::kYetersiz.arg(i(dikim, 1), QStringLiteral("0")));
    }
    // the same with the 10 of model N at cutting, taken by two workstations one after the other
    istasyon("DIKIM", {{i(kesim, 2), QStringLiteral("N-KIR-S"), 10}}, &ikinci);
    EXPECT_THROW(istasyon("DIKIM", {{i(kesim, 2), QStringLiteral("N-KIR-S"), 10}}), UretimRed);
    EXPECT_DOUBLE_EQ(deger("bmiktar", i(kesim, 2)), 10);
    // quantities count at three decimals: 0,1 + 0,2 take an order line of 0,3 whole
    exec("insert into tek_hr_deturetimemri (uretimemrino, sirano, modelkod, stokkod, miktar, bmiktar) values (:e, 3, "
         "'M', 'M-EKR-S', 0.3, 0)",
         {{"e", emir}});
    istasyon("KESIM", {{u(3), QStringLiteral("M-EKR-S"), 0.1}, {u(3), QStringLiteral("M-EKR-S"), 0.2}});
    EXPECT_NEAR(deger("bmiktar", u(3)), 0.3, 1e-9);
}

TEST_F(UretimMiktarTest, DuzeltmeKaynagiylaBirlikteDegisir)
{
    // cutting 20 → 19: the order line has 19 started, the amount follows the quantity
    duzelt(kesim, 1, 19);
    EXPECT_DOUBLE_EQ(deger("miktar", i(kesim, 1)), 19);
    EXPECT_DOUBLE_EQ(deger("tutar", i(kesim, 1)), 38);
    EXPECT_DOUBLE_EQ(deger("bmiktar", u(1)), 19);
    // sewing 18 → 20: takes 2 more of cutting's line, which has 1 left
    EXPECT_THROW(duzelt(dikim, 1, 20), UretimRed);
    duzelt(dikim, 1, 19);
    EXPECT_DOUBLE_EQ(deger("bmiktar", i(kesim, 1)), 19);
    // the waste goes, then sewing, then cutting's line can go down to nothing held
    FireHareketService(*dm, 132400, false).sil(fireNo, talvo::testing::degisiklikNo(dm->DbBaglanti, "tek_hr_basfirehareket", fireNo));
    IstasyonHareketService(*dm, 132500, true).sil(dikim, talvo::testing::degisiklikNo(dm->DbBaglanti, "tek_hr_basistasyonhareket", dikim));
    EXPECT_DOUBLE_EQ(deger("firemiktar", i(dikim, 1)), 0);
    EXPECT_DOUBLE_EQ(deger("bmiktar", i(kesim, 1)), 0);
    duzelt(kesim, 1, 5);
    EXPECT_DOUBLE_EQ(deger("bmiktar", u(1)), 5);
}

// One correction run moves its lines together, whatever their order in the list: a line may be
// cut with the later line that held it, and one line of a source may take what another gives back.
TEST_F(UretimMiktarTest, DuzeltmeBirlikteDuzeltilenSatirlariBirlikteTasir)
{
    // ironing takes cutting's last 2 pieces of M
    const qint64 utu = istasyon("UTU", {{i(kesim, 1), QStringLiteral("M-KIR-S"), 2}});
    ASSERT_DOUBLE_EQ(deger("bmiktar", i(kesim, 1)), 20);
    // sewing, listed first, takes 1 more that ironing gives back
    EXPECT_EQ(duzelt({{dikim, 1, 19}, {utu, 1, 1}}), 2);
    EXPECT_DOUBLE_EQ(deger("bmiktar", i(kesim, 1)), 20);
    EXPECT_DOUBLE_EQ(deger("miktar", i(dikim, 1)), 19);
    EXPECT_DOUBLE_EQ(deger("miktar", i(utu, 1)), 1);
    // cutting, listed first, goes down to 17 with sewing giving back the 3 it held
    EXPECT_EQ(duzelt({{kesim, 1, 17}, {dikim, 1, 16}}), 2);
    EXPECT_DOUBLE_EQ(deger("bmiktar", u(1)), 17);
    EXPECT_DOUBLE_EQ(deger("miktar", i(kesim, 1)), 17);
    EXPECT_DOUBLE_EQ(deger("bmiktar", i(kesim, 1)), 17);
    EXPECT_DOUBLE_EQ(deger("miktar", i(dikim, 1)), 16);
    // cutting below what sewing and ironing still hold after the run: refused, nothing written
    const QString once = durum();
    try {
        duzelt({{kesim, 1, 14}, {dikim, 1, 14}});
        ADD_FAILURE() << "kabul edildi";
    } catch (const UretimRed& e) {
        EXPECT_EQ(e.message(), UretimHatti::kTutulan.arg(i(kesim, 1)));
    }
    EXPECT_EQ(durum(), once);
}

} // namespace
