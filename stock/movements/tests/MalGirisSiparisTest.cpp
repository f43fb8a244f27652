/*
 * Checks how goods receipt lines are booked against the purchase order lines they are linked to.
 * Saving adds the quantity to bmiktar and sets sipdurum to 2 once the line is fully received;
 * changing or deleting the receipt takes the stored quantity back first. Most tests run the
 * document service with the order hook and no form, building receipts with fis and reading the
 * order line with durum. The last test goes through the form, where the order lookup sets the link
 * and a new barcode removes it.
 */
#include "core/Dm.h"
#include "core/tests/DegisiklikNo.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "stock/movements/MalGiris.h"
#include "stock/movements/MalGirisSiparis.h"

#include <QComboBox>
#include <QLineEdit>
#include "stock/movements/tests/StokTestOrtami.h"

using namespace talvo;
using talvo::stoktest::StokOrtami;

namespace {

class MalGirisSiparisTest : public StokOrtami {
protected:
    void SetUp() override
    {
        StokOrtami::SetUp();
        // A known start value, so the refusal test can show that no number was used.
        sayac("MalGirisHareketNo", 100);
    }
    // An order of the account valid from `bas` to `bit` days around today.
    void siparis(qint64 no, const char* cari, int bas = -5, int bit = 5)
    {
        // Dates are counted from today, so the validity window holds on whatever day the test
        // runs.
        const QDate bugun = QDate::currentDate();
        exec("insert into sss_hr_bassatinalmasiparis (hareketno, carino, tarih, bastarih, bittarih, sip_durum) "
             "values (:n, :c, :t, :b, :e, 0)",
             {{"n", no}, {"c", cari}, {"t", bugun.addDays(-10)}, {"b", bugun.addDays(bas)}, {"e", bugun.addDays(bit)}});
    }
    void satir(qint64 no, int sira, const char* stok, double miktar, const char* pb = "TL")
    {
        // The line starts open, with nothing received. Its barcode is taken from the stock card,
        // so the order and the card agree.
        exec("insert into sss_hr_detsatinalmasiparis (hareketno, sirano, stokkod, barkodno, modelkod, miktar, "
             "bmiktar, sipdurum, parabirimi, tekhno, teksno) "
             "values (:n, :s, :k, (select barkod from sss_kr_stokkart where stokkod=:k), 'KZK', :m, 0, 0, :pb, 0, 0)",
             {{"n", no}, {"s", sira}, {"k", stok}, {"m", miktar}, {"pb", pb}});
    }
    // Builds a receipt as the service takes it, with lines numbered from 1. Each tuple is stock
    // code, quantity, order number and order line.
    StokBelgesi fis(const char* cari, QList<std::tuple<const char*, double, qint64, int>> satirlar)
    {
        StokBelgesi b;
        b.hesapNo = QLatin1String(cari);
        b.depoKod = QStringLiteral("D1");
        b.tarih = QDate::currentDate();
        b.saat = QTime(10, 0);
        b.paraBirimi = QStringLiteral("TL");
        int sira = 0;
        for (const auto& [stok, miktar, sip, sno] : satirlar) {
            StokSatiri s;
            s.siraNo = ++sira;
            s.stokKod = QLatin1String(stok);
            s.miktar = miktar;
            // The order link travels among the line's extra fields; 0 in both means that the line
            // has no order.
            s.ek = {{QStringLiteral("siparisno"), sip}, {QStringLiteral("sipsno"), sno}};
            b.satirlar << s;
        }
        return b;
    }
    // bmiktar and sipdurum of an order line.
    QPair<double, int> durum(qint64 no, int sira)
    {
        SqlQuery q = dm->DbBaglanti.query(QStringLiteral(
            "select bmiktar, sipdurum from sss_hr_detsatinalmasiparis where hareketno=:n and sirano=:s"));
        q.bind(QStringLiteral("n"), no).bind(QStringLiteral("s"), sira).exec();
        // Without such a row the test is marked as failed, though the function still goes on to
        // read the values.
        EXPECT_TRUE(q.next());
        return {q.value(0).toDouble(), q.value(1).toInt()};
    }
    // The lookup's rows as "order/line giden kalan".
    QStringList arama(const char* cari, const QString& pb = QStringLiteral("TL"))
    {
        SqlQuery q = dm->DbBaglanti.query(
            MalGirisSiparisKancasi::siparisSatirlariSql(QLatin1String(cari), QDate::currentDate(), pb));
        q.exec();
        QStringList out;
        // Columns are read by position, so a change to the order of the lookup's select list
        // breaks this. A null is printed as "-" to keep it apart from a real 0.
        while (q.next())
            out << QStringLiteral("%1/%2 %3 %4")
                       .arg(q.value(0).toString(), q.value(8).toString(),
                            q.value(7).isNull() ? QStringLiteral("-") : q.value(7).toString(),
                            q.value(6).isNull() ? QStringLiteral("-") : q.value(6).toString());
        return out;
    }
    // The service gets this object's address, so it has to live as long as the services made from
    // it.
    MalGirisSiparisKancasi kanca;
    // A new service for each call, so a change or delete has to rely on the document and the
    // database, not on memory of the previous call.
    StokBelgesiService servis() { return StokBelgesiService(*dm, malGirisTuru(), &kanca); }
};

TEST_F(MalGirisSiparisTest, TamAlinanSatirKapanirSilmeGeriAcar)
{
    siparis(55, "S0001");
    satir(55, 1, "X", 8);
    // Nothing has been received yet, so both quantities are null and not 0.
    EXPECT_EQ(arama("S0001"), QStringList{QStringLiteral("55/1 - -")});
    EXPECT_TRUE(arama("S0001", QStringLiteral("USD")).isEmpty());
    EXPECT_TRUE(arama("M0007").isEmpty());

    StokBelgesi b = fis("S0001", {{"X", 8, 55, 1}});
    const qint64 no = servis().kaydet(b, true);
    // 8 of 8 received closes the line with state 2, and a closed line no longer shows up in the
    // lookup.
    EXPECT_EQ(durum(55, 1), qMakePair(8.0, 2));
    EXPECT_TRUE(arama("S0001").isEmpty());

    // Deleting needs the receipt's current change number, which is read just before the call. The
    // 8 are then taken off, 8 - 8 = 0, and the line opens again.
    servis().sil(no, talvo::testing::degisiklikNo(dm->DbBaglanti, "sss_hr_basmalgiris", no));
    EXPECT_EQ(durum(55, 1), qMakePair(0.0, 0));
    EXPECT_EQ(arama("S0001"), QStringList{QStringLiteral("55/1 - -")});
}

TEST_F(MalGirisSiparisTest, YalnizBagliSatiraIslenirDegisiklikFarkiIsler)
{
    siparis(56, "S0001");
    // Two lines with the same stock and quantity, so only the line number can tell which one the
    // receipt belongs to.
    satir(56, 1, "X", 5);
    satir(56, 2, "X", 5);
    StokBelgesi b = fis("S0001", {{"X", 4, 56, 2}});
    servis().kaydet(b, true);
    EXPECT_EQ(durum(56, 1), qMakePair(0.0, 0));
    EXPECT_EQ(durum(56, 2), qMakePair(4.0, 0));
    // Giden and Kalan go by order and stock code
    EXPECT_EQ(arama("S0001"), (QStringList{QStringLiteral("56/1 4 1"), QStringLiteral("56/2 4 1")}));

    // 4 -> 5: the line closes, the stored 4 is taken back first
    b.satirlar[0].miktar = 5;
    servis().kaydet(b, false);
    // 4 - 4 + 5 = 5. Had the stored 4 not been taken back first, the line would stand at 9.
    EXPECT_EQ(durum(56, 2), qMakePair(5.0, 2));
    EXPECT_EQ(durum(56, 1), qMakePair(0.0, 0));

    // the link removed (a changed barcode): the change takes the quantity off and reopens
    b.satirlar[0].ek.insert(QStringLiteral("siparisno"), 0);
    b.satirlar[0].ek.insert(QStringLiteral("sipsno"), 0);
    servis().kaydet(b, false);
    EXPECT_EQ(durum(56, 2), qMakePair(0.0, 0));
}

TEST_F(MalGirisSiparisTest, UyumsuzSiparisKayitOncesiReddedilir)
{
    siparis(60, "S0001");
    satir(60, 1, "X", 5);
    siparis(61, "S0001", -20, -1);   // ended yesterday
    satir(61, 1, "X", 5);
    struct Durum {
        const char* cari;
        const char* stok;
        qint64 sip;
        QString mesaj;
    };
    // In order: a stock code the order does not hold, an account the order does not belong to, an
    // order whose period has ended, and an order number that does not exist. The last gets the
    // stock code message, not the one about account or date.
    const QList<Durum> durumlar{
        {"S0001", "Y", 60, QStringLiteral("Sipariş ile uyumsuz stok kodu tespit edildi. Sipariş No:60  - Stok Kodu:Y")},
        {"M0007", "X", 60, QStringLiteral("Cari veya tarih ile uyumsuz sipariş no  tespit edildi. Sipariş No:60")},
        {"S0001", "X", 61, QStringLiteral("Cari veya tarih ile uyumsuz sipariş no  tespit edildi. Sipariş No:61")},
        {"S0001", "X", 62, QStringLiteral("Sipariş ile uyumsuz stok kodu tespit edildi. Sipariş No:62  - Stok Kodu:X")},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.mesaj.toStdString());
        StokBelgesi b = fis(d.cari, {{d.stok, 1, d.sip, 1}});
        try {
            servis().kaydet(b, true);
            // Reached only if the save did not throw, which must fail the test.
            ADD_FAILURE() << "saved";
        } catch (const StokRed& r) {
            EXPECT_EQ(r.message(), d.mesaj);
        }
        // The refusal comes before the first write: no receipt, the counter still at 100, and
        // order 60 untouched.
        EXPECT_EQ(scalar("select count(*) from sss_hr_basmalgiris").toInt(), 0);
        EXPECT_EQ(sayacDegeri("MalGirisHareketNo"), 100);
        EXPECT_EQ(durum(60, 1), qMakePair(0.0, 0));
    }
}

TEST_F(MalGirisSiparisTest, SiparisYazilamazsaHicbirSeyYazilmaz)
{
    siparis(55, "S0001");
    satir(55, 1, "X", 8);
    StokBelgesi b = fis("S0001", {{"X", 8, 55, 1}});
    const qint64 no = servis().kaydet(b, true);
    dm->DbWrite.exec(QStringLiteral("create exception e_sip_test 'siparis kilitli'"));
    // Makes every update of an order line fail inside the database. The checks before saving still
    // pass, so the error comes up in the middle of the transaction.
    dm->DbWrite.exec(QStringLiteral("create trigger t_sip_test for sss_hr_detsatinalmasiparis before update as "
                                    "begin exception e_sip_test; end"));

    b.satirlar[0].miktar = 3;
    // Changing, deleting and adding each update the order line, so all of them must fail and be
    // rolled back whole.
    EXPECT_THROW(servis().kaydet(b, false), Error);
    EXPECT_THROW(servis().sil(no, talvo::testing::degisiklikNo(dm->DbBaglanti, "sss_hr_basmalgiris", no)), Error);
    StokBelgesi yeni = fis("S0001", {{"X", 1, 55, 1}});
    try {
        servis().kaydet(yeni, true);
        ADD_FAILURE() << "saved";
    } catch (const StokRed&) {
        ADD_FAILURE() << "refused as a check";
    } catch (const Error&) {
    }
    // The state of the first save in full: 8 received, line closed, one live receipt whose line
    // still has 8 and not 3.
    EXPECT_EQ(durum(55, 1), qMakePair(8.0, 2));
    EXPECT_EQ(scalar("select count(*) from sss_hr_basmalgiris where silindi=0").toInt(), 1);
    EXPECT_DOUBLE_EQ(scalar("select miktar from sss_hr_detmalgiris where hareketno=:n", {{"n", no}}).toDouble(), 8);
}

TEST_F(MalGirisSiparisTest, SiparisAramasiBaglarBarkodDegisinceBagKalkar)
{
    siparis(56, "S0001");
    satir(56, 1, "X", 5);
    satir(56, 2, "X", 5);
    stoktest::SahteArabul pencere;
    DialogScript d;
    TFrmMalGiris f;
    f.show();
    f.dbgTVSiparisNoPropertiesButtonClick();
    EXPECT_TRUE(pencere.sorgular.isEmpty()) << "only while adding or changing";
    f.BtnEkleClick();
    f.EdtCariNo->setText(QStringLiteral("S0001"));
    ASSERT_TRUE(f.EdtCariNoExit());
    f.EdtDepoNo->setText(QStringLiteral("D1"));
    f.chb_ParaBirimi->setCurrentText(QStringLiteral("TL"));

    // The values the lookup returns, in this order: order number, order line, barcode, TekHNo and
    // TekSNo. The asserts below follow each into its field.
    pencere.degerler = {QStringLiteral("56"), QStringLiteral("2"), QStringLiteral("8690000000011"),
                        QStringLiteral("7"), QStringLiteral("3")};
    f.dbgTVSiparisNoPropertiesButtonClick();
    ASSERT_EQ(pencere.sorgular.size(), 1);
    EXPECT_TRUE(pencere.sorgular[0].contains(QStringLiteral("b.carino='S0001'")));
    EXPECT_TRUE(pencere.sorgular[0].contains(QStringLiteral("d.parabirimi='TL'")));
    // The pending empty line was filled and no second one added.
    ASSERT_EQ(f.mt->rowCount(), 1);
    const auto alan = [&](int r, const char* a) { return f.mt->value(r, QLatin1String(a)); };
    EXPECT_EQ(alan(0, "StokKod").toString(), QStringLiteral("X"));
    EXPECT_EQ(alan(0, "SiparisNo").toLongLong(), 56);
    EXPECT_EQ(alan(0, "SipSNo").toInt(), 2);
    EXPECT_EQ(alan(0, "TekHNo").toLongLong(), 7);
    EXPECT_EQ(alan(0, "TekSNo").toInt(), 3);
    f.mt->setValue(0, QStringLiteral("Miktar"), 5.0);
    f.BtnKaydetClick();
    EXPECT_TRUE(d.shown().isEmpty()) << d.shown().join(u'|').toStdString();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(durum(56, 2), qMakePair(5.0, 2));
    EXPECT_EQ(durum(56, 1), qMakePair(0.0, 0));

    // a new barcode on the linked line drops the link; the change takes the quantity back
    f.BtnDegistirClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    f.mt->setValue(0, QStringLiteral("BarkodNo"), QStringLiteral("8690000000028"));
    // The link goes as soon as the barcode is written, before saving. The stored receipt still
    // holds it until the save below, which brings the order line back to 5 - 5 = 0.
    EXPECT_EQ(alan(0, "SiparisNo").toLongLong(), 0);
    f.BtnKaydetClick();
    EXPECT_TRUE(d.shown().isEmpty()) << d.shown().join(u'|').toStdString();
    EXPECT_EQ(durum(56, 2), qMakePair(0.0, 0));
}

} // namespace
