// The invoice store: a header and its lines written in one transaction read back field by
// field, the header update and line replacement, and the list conditions.
#include "core/Dm.h"
#include "invoicing/FaturaDeposu.h"
#include "platform/Errors.h"
#include "platform/testing/TestDb.h"

#include <gtest/gtest.h>

using namespace talvo;
using talvo::testing::TempCompanyDb;

namespace {

// Each test gets a company database and a data module of its own. SetUp() points the module at the
// database, runs Acilis() and only then publishes it through the global Dm, so a throw from
// Acilis() leaves the global as it was. TearDown() clears the global while the module still
// exists, so it is not left pointing at a destroyed object.
class FaturaDeposuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dm = std::make_unique<TDm>();
        dm->DbYolu = company.path();
        dm->Acilis();
        Dm = dm.get();
    }
    void TearDown() override { Dm = nullptr; }

    // kur[5], linkOnMhsFisNo, nakitParaBirimi and silindi are not set here on purpose of the
    // read-back: the first test expects 0, "0", "TL" and false for them.
    static FaturaBaslik baslik()
    {
        FaturaBaslik b;
        b.sistemno = 501;
        b.id = yeniFaturaGuid();
        // The quote would end a text literal if the value were pasted into the SQL, so this number
        // reads back whole only when it is bound or escaped.
        b.faturano = QStringLiteral("A'12%");
        b.tip = QStringLiteral("SF");
        b.originTablo = QStringLiteral("SEVK");
        b.originIdler = QStringLiteral("40,44,");
        b.tarih = QDate(2024, 5, 10);
        b.dtarih = QDate(2024, 6, 24);
        b.dsaat = QTime(14, 5);
        b.carino = QStringLiteral("M001");
        b.aciklama = QStringLiteral("Mayıs sevkleri");
        b.linkCariHareketNolar = QStringLiteral("202,203,");
        b.sysTarih = QDate(2024, 5, 11);
        b.sysSaat = QTime(9, 30, 15);
        b.sysKullanici = QStringLiteral("ayse");
        b.onMhsEtkilemesin = true;
        b.fbCariNo = QStringLiteral("M001");
        b.fbMusteri = QStringLiteral("MODA BUTİK");
        b.fbAdres = QStringLiteral("Bağdat Cd. 5");
        b.kur[0] = 32.1;
        b.kur[1] = 35.2;
        b.kur[2] = 40.3;
        b.paraBirimi = QStringLiteral("USD");
        b.ihracat = true;
        b.ihrIstisnaKod = QStringLiteral("301");
        // The leading blank belongs to the value: the read-back compares the whole text, so
        // trimming would fail the test.
        b.ihrIstisnaUnvan = QStringLiteral(" 11/1-a Mal İhracatı");
        b.tasiyiciPlaka = QStringLiteral("34 ABC 12");
        b.irsKendiArac = true;
        b.ettn = QStringLiteral("E-1");
        return b;
    }
    // Amounts follow from quantity and price: 3 and 12 give tutar 36, tcode 4.5, kdvTutar 7.2 and
    // topTutar 47.7.
    static FaturaSatiri satir(const char* stok, double miktar, double bf)
    {
        FaturaSatiri s;
        s.stokKod = QString::fromLatin1(stok);
        s.hesapNo = QStringLiteral("600.01");
        s.miktar = miktar;
        s.birimFiyat = bf;
        s.bcode = 1.5;
        s.tutar = miktar * bf;
        s.tcode = miktar * 1.5;
        s.kdvOran = 20;
        // The rate is the 20 above as a fraction and applies to tutar alone, before tcode is
        // added. The two literals must change together.
        s.kdvTutar = s.tutar * 0.2;
        s.topTutar = s.tutar + s.tcode + s.kdvTutar;
        s.paraBirimi = QStringLiteral("USD");
        s.teslimSarti = QStringLiteral("FOB");
        s.esyaGonderimSekli = QStringLiteral("Deniz Taşımacılığı");
        s.birim = QStringLiteral("Adet");
        return s;
    }

    // Members are destroyed in reverse order, so the module goes before the database it works on.
    TempCompanyDb company;
    std::unique_ptr<TDm> dm;
};

TEST_F(FaturaDeposuTest, HeaderAndLinesReadBackAsWrittenAndChangeInPlace)
{
    FaturaDeposu depo(*dm);
    const FaturaBaslik b = baslik();
    EXPECT_EQ(b.id.size(), 38);
    EXPECT_THROW(depo.baslikEkle(b), Error);   // only inside a save
    dm->writeTransaction([&] {
        depo.baslikEkle(b);
        depo.satirlariYaz(b.sistemno, b.id, {satir("M1-S", 3, 12), satir("M2-S", 1, 20)});
    });
    std::optional<Fatura> f = depo.oku(501);
    // An assertion, since everything below dereferences the optional.
    ASSERT_TRUE(f);
    const FaturaBaslik& o = f->baslik;
    EXPECT_EQ(o.id, b.id);
    EXPECT_EQ(o.faturano, b.faturano);
    EXPECT_EQ(o.originIdler, b.originIdler);
    EXPECT_EQ(o.tarih, b.tarih);
    EXPECT_EQ(o.dtarih, b.dtarih);
    EXPECT_EQ(o.dsaat, b.dsaat);
    EXPECT_EQ(o.linkOnMhsFisNo, QStringLiteral("0"));
    EXPECT_EQ(o.linkCariHareketNolar, b.linkCariHareketNolar);
    EXPECT_EQ(o.sysSaat, b.sysSaat);
    EXPECT_TRUE(o.onMhsEtkilemesin);
    EXPECT_EQ(o.fbMusteri, b.fbMusteri);
    EXPECT_EQ(o.fbAdres, b.fbAdres);
    EXPECT_EQ(o.kur[2], 40.3);
    EXPECT_EQ(o.kur[5], 0);
    EXPECT_EQ(o.paraBirimi, QStringLiteral("USD"));
    EXPECT_EQ(o.nakitParaBirimi, QStringLiteral("TL"));
    EXPECT_TRUE(o.ihracat);
    EXPECT_EQ(o.ihrIstisnaUnvan, b.ihrIstisnaUnvan);
    EXPECT_TRUE(o.irsKendiArac);
    EXPECT_EQ(o.tasiyiciPlaka, b.tasiyiciPlaka);
    EXPECT_FALSE(o.silindi);
    // satir() sets no siraNo, yet the lines come back as 1 and 2, in the order of the list given
    // to satirlariYaz().
    ASSERT_EQ(f->satirlar.size(), 2);
    EXPECT_EQ(f->satirlar[0].siraNo, 1);
    EXPECT_EQ(f->satirlar[1].siraNo, 2);
    EXPECT_EQ(f->satirlar[1].stokKod, QStringLiteral("M2-S"));
    EXPECT_DOUBLE_EQ(f->satirlar[0].topTutar, 36 + 4.5 + 7.2);
    EXPECT_EQ(f->satirlar[0].esyaGonderimSekli, QStringLiteral("Deniz Taşımacılığı"));
    // Counting by faturaid shows that the line rows carry the header's GUID.
    EXPECT_EQ(dm->DbBaglanti.scalar(QStringLiteral("select count(*) from om_hr_detfatura where faturaid = :i"),
                                    {{QStringLiteral("i"), b.id}})
                  .toInt(),
              2);

    // The change is made on a copy because o refers into f, which is assigned again below.
    FaturaBaslik d = o;
    d.aciklama = QStringLiteral("düzeltildi");
    d.originTablo = QStringLiteral("BASKA");   // not changed by an update
    dm->writeTransaction([&] {
        EXPECT_TRUE(depo.baslikGuncelle(d));
        depo.satirlariYaz(d.sistemno, d.id, {satir("M3-S", 2, 5)});
    });
    f = depo.oku(501);
    EXPECT_EQ(f->baslik.aciklama, QStringLiteral("düzeltildi"));
    EXPECT_EQ(f->baslik.originTablo, QStringLiteral("SEVK"));
    // One line, not three: writing lines replaces the earlier ones instead of adding to them.
    ASSERT_EQ(f->satirlar.size(), 1);
    EXPECT_EQ(f->satirlar[0].stokKod, QStringLiteral("M3-S"));
    EXPECT_FALSE(depo.oku(502));
    dm->writeTransaction([&] {
        // d still holds the id of invoice 501, so a false result shows that a matching id is not
        // enough for an update.
        d.sistemno = 502;
        EXPECT_FALSE(depo.baslikGuncelle(d));
    });
}

TEST_F(FaturaDeposuTest, ListConditionsBindNumbersAndQuoteTheTextForm)
{
    const ListeKosulu k = sayiListesiKosulu(QStringLiteral("h.hareketno"), QStringLiteral("12,15,"));
    EXPECT_EQ(k.sql, QStringLiteral("h.hareketno in (:l0, :l1)"));
    EXPECT_EQ(k.binds.value(QStringLiteral("l0")).toLongLong(), 12);
    EXPECT_EQ(k.binds.value(QStringLiteral("l1")).toLongLong(), 15);
    EXPECT_EQ(sayiListesiKosulu(QStringLiteral("hareketno"), QStringLiteral("12,15")).binds.size(), 2);
    // With no numbers there is no valid "in ()" to build, so the caller gets an empty condition to
    // test with bos().
    EXPECT_TRUE(sayiListesiKosulu(QStringLiteral("hareketno"), QString()).bos());
    EXPECT_TRUE(sayiListesiKosulu(QStringLiteral("hareketno"), QStringLiteral(",")).bos());
    EXPECT_THROW(sayiListesiKosulu(QStringLiteral("hareketno"), QStringLiteral("12,1 or 1=1")), Error);
    // The column name goes into the SQL text as it stands and cannot be bound, so it is checked as
    // well as the numbers.
    EXPECT_THROW(sayiListesiKosulu(QStringLiteral("x;drop"), QStringLiteral("1")), Error);

    const struct {
        const char* liste;
        const char* kosul;
    } metinler[] = {
        {"5", "( (hareketno = '5')  )"},
        {"5,7", "( ( hareketno = '5') or (hareketno = '7')  )"},
        {"", "( (hareketno = '')  )"},
        {"5,", "( ( hareketno = '5') or (hareketno = '')  )"},
        {"1'2", "( (hareketno = '1''2')  )"},
        {"5%", "( (hareketno = '5%')  )"},
    };
    for (const auto& m : metinler)
        EXPECT_EQ(GetHareketHazirlama(QStringLiteral("hareketno"), QString::fromUtf8(m.liste)), QString::fromUtf8(m.kosul))
            << m.liste;
}

} // namespace
