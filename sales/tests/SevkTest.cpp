// The despatch without prices: delivered quantities and states of the linked sales-order
// lines, the save's refusals, the stock check per key, one writer per despatch, the order
// lookup and the slip.
#include "core/Dm.h"
#include "core/tests/DegisiklikNo.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "sales/Sevk.h"
#include "sales/SevkKayit.h"
#include "shell/Onizleme.h"
#include "stock/movements/tests/StokTestOrtami.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTemporaryDir>

using namespace talvo;
using talvo::stoktest::StokOrtami;

namespace {

// Orders 31 and 32 belong to the same account and hold the same stock on several lines. A delivery
// booked by stock code alone, without the order line, would therefore show up on the wrong line.
class SevkTest : public StokOrtami {
protected:
    void SetUp() override
    {
        StokOrtami::SetUp();
        // The first despatch gets 501; a test that expects 500 afterwards checks that no number
        // was used.
        sayac("SevkHareketNo", 500);
        siparis(31, "M0007");
        siparisSatiri(31, 2, "X", 8);
        siparisSatiri(31, 3, "X", 5);
        siparis(32, "M0007");
        siparisSatiri(32, 1, "X", 4);
    }
    // A TL sales order of the account valid from `bas` to `bit` days around today.
    void siparis(qint64 no, const char* cari, int bas = -5, int bit = 5)
    {
        const QDate bugun = QDate::currentDate();
        exec("insert into sss_hr_bassatissiparis (hareketno, carino, tarih, bastarih, bittarih, sip_durum) "
             "values (:n, :c, :t, :b, :e, 0)",
             {{"n", no}, {"c", cari}, {"t", bugun.addDays(-10)}, {"b", bugun.addDays(bas)}, {"e", bugun.addDays(bit)}});
    }
    void siparisSatiri(qint64 no, int sira, const char* stok, double miktar, const char* pb = "TL", int durum = 2)
    {
        // Nothing is delivered yet, and the barcode is looked up from the stock card, so the card
        // must exist before the line. The fixed 7 and 9 are the offer link that the order lookup
        // has to carry over.
        exec("insert into sss_hr_detsatissiparis (hareketno, sirano, stokkod, barkodno, modelkod, miktar, bmiktar, "
             "sipdurum, parabirimi, tekhno, teksno) values (:n, :s, :k, (select barkod from sss_kr_stokkart where "
             "stokkod=:k), 'KZK', :m, 0, :d, :pb, 7, 9)",
             {{"n", no}, {"s", sira}, {"k", stok}, {"m", miktar}, {"pb", pb}, {"d", durum}});
    }
    // Builds an unsaved despatch. Each entry holds stock code, quantity, order number and order
    // line; zeros in the last two mean a line without an order.
    StokBelgesi fis(QList<std::tuple<const char*, double, qint64, int>> satirlar, const char* cari = "M0007")
    {
        StokBelgesi b;
        b.hesapNo = QLatin1String(cari);
        b.depoKod = QStringLiteral("D1");
        b.tarih = QDate::currentDate();
        b.saat = QTime(10, 0);
        b.paraBirimi = QStringLiteral("TL");
        b.ekBaslik.insert(QStringLiteral("magaza_kod"), QStringLiteral("001"));
        int sira = 0;
        for (const auto& [stok, miktar, sip, sno] : satirlar) {
            StokSatiri s = satir(++sira, stok, miktar);
            // The order link is not a regular field of a stock line. It travels in the extra
            // values, under the names of the table columns.
            s.ek = {{QStringLiteral("siparisno"), sip}, {QStringLiteral("sipsno"), sno}};
            b.satirlar << s;
        }
        return b;
    }
    // bmiktar and sipdurum of an order line.
    QPair<double, int> durum(qint64 no, int sira)
    {
        SqlQuery q = dm->DbBaglanti.query(QStringLiteral(
            "select bmiktar, sipdurum from sss_hr_detsatissiparis where hareketno=:n and sirano=:s"));
        q.bind(QStringLiteral("n"), no).bind(QStringLiteral("s"), sira).exec();
        EXPECT_TRUE(q.next());
        return {q.value(0).toDouble(), q.value(1).toInt()};
    }
    // Only a refusal is turned into text. A save that goes through gives a word no refusal uses,
    // so a missing refusal fails the comparison, while Abort and database errors pass on to the
    // test.
    QString red(StokBelgesi b, bool yeni = true)
    {
        try {
            servis().kaydet(b, yeni);
        } catch (const StokRed& r) {
            return r.message();
        }
        return QStringLiteral("kaydedildi");
    }
    // The services are temporary objects that only point to this hook, so it is a member and
    // outlives them all.
    SevkKancasi kanca;
    StokBelgesiService servis() { return StokBelgesiService(*dm, sevkTuru(), &kanca); }
};

TEST_F(SevkTest, TeslimEdilenMiktarVeDurumSiparisSatirinaIslenir)
{
    StokBelgesi a = fis({{"X", 5, 31, 2}});
    const qint64 noA = servis().kaydet(a, true);
    EXPECT_EQ(durum(31, 2), qMakePair(5.0, 2));
    EXPECT_EQ(durum(31, 3), qMakePair(0.0, 2));

    StokBelgesi b = fis({{"X", 3, 31, 2}});
    const qint64 noB = servis().kaydet(b, true);
    EXPECT_NE(noA, noB);
    // 5 and 3 make 8, so the line is complete.
    EXPECT_EQ(durum(31, 2), qMakePair(8.0, 3));

    // A change books only the difference: 8 less 3 plus 2 is 7, and the line opens again.
    b.satirlar[0].miktar = 2;
    servis().kaydet(b, false);
    EXPECT_EQ(durum(31, 2), qMakePair(7.0, 2));

    servis().sil(noA, talvo::testing::degisiklikNo(dm->DbBaglanti, "sss_hr_bassevk", noA));
    // Deleting the first despatch takes its 5 back and leaves the 2 of the second.
    EXPECT_EQ(durum(31, 2), qMakePair(2.0, 2));
    EXPECT_EQ(durum(31, 3), qMakePair(0.0, 2));
    SqlQuery q = dm->DbBaglanti.query(QStringLiteral(
        "select silindi, deluser, deldate, deltime, kayit_form, magaza_kod from sss_hr_bassevk where hareketno=:n"));
    q.bind(QStringLiteral("n"), noA).exec();
    ASSERT_TRUE(q.next());
    // Unlike a sales order, a deleted despatch stays in the table. It is marked with user, date
    // and time, and its lines are kept as well.
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_EQ(q.value(1).toString().trimmed(), QStringLiteral("Talvo"));
    EXPECT_TRUE(q.value(2).toDate().isValid());
    EXPECT_TRUE(q.value(3).isValid() && !q.value(3).isNull());
    // This value marks the despatches saved here. Those with another value or none can only be
    // read, as FiyatliIrsaliyeYalnizOkunur checks.
    EXPECT_EQ(q.value(4).toInt(), 152400);
    EXPECT_EQ(q.value(5).toString().trimmed(), QStringLiteral("001"));
    EXPECT_EQ(scalar("select count(*) from sss_hr_detsevk where hareketno=:n", {{"n", noA}}).toInt(), 1);
    // the line keeps the header's warehouse and the order line's offer link
    EXPECT_EQ(scalar("select depokod from sss_hr_detsevk where hareketno=:n", {{"n", noB}}).toString().trimmed(),
              QStringLiteral("D1"));
}

TEST_F(SevkTest, DegisiklikSatiriBaskaSipariseTasirUyumsuzStokReddedilir)
{
    StokBelgesi b = fis({{"X", 3, 31, 2}});
    servis().kaydet(b, true);
    // The saved line now points to another order. The 3 must be taken off the old order line and
    // added to the new one, or they would count twice or be lost.
    b.satirlar[0].ek.insert(QStringLiteral("siparisno"), 32);
    b.satirlar[0].ek.insert(QStringLiteral("sipsno"), 1);
    servis().kaydet(b, false);
    EXPECT_EQ(durum(31, 2), qMakePair(0.0, 2));
    EXPECT_EQ(durum(32, 1), qMakePair(3.0, 2));
    b.satirlar[0].miktar = 4;
    servis().kaydet(b, false);
    // The change from 3 to 4 reaches the ordered quantity, so this line closes.
    EXPECT_EQ(durum(32, 1), qMakePair(4.0, 3));

    // the order holds the stock code on another line only: the booking finds no line
    exec("insert into sss_kr_stokkart (stokkod, modelkod, unvan, barkod, cinskod, aktif) values "
         "('V', 'KZK', 'Kazak V', '8690000000059', 'TRIKO', 1)");
    siparisSatiri(31, 4, "V", 2);
    StokBelgesi yanlis = fis({{"X", 1, 31, 4}});
    EXPECT_EQ(red(yanlis), QStringLiteral("Sipariş ile uyumsuz stok kodu tespit edildi. Sipariş No:31  - Stok Kodu:X"));
    EXPECT_EQ(durum(31, 4), qMakePair(0.0, 2));
    // Only the first save used a number. The two changes kept it and the refused save took none.
    EXPECT_EQ(sayacDegeri("SevkHareketNo"), 501);
}

// Each entry is a despatch with one fault and the exact message expected for it. After each one,
// the tables, the counter and the order line must be untouched.
TEST_F(SevkTest, KayitReddiSirasiylaHicbirSeyYazilmaz)
{
    siparis(33, "M0007", -20, -1);   // ended yesterday
    siparisSatiri(33, 1, "X", 5);
    struct Durum {
        StokBelgesi b;
        QString mesaj;
    };
    // Takes the despatch by value and returns the changed copy, which lets a field be emptied
    // inside the list itself.
    const auto ile = [&](StokBelgesi b, const std::function<void(StokBelgesi&)>& f) {
        f(b);
        return b;
    };
    const QList<Durum> durumlar{
        {ile(fis({{"X", 1, 0, 0}}), [](StokBelgesi& b) { b.hesapNo.clear(); }), QStringLiteral("Cari Seçiniz!")},
        {ile(fis({{"X", 1, 0, 0}}), [](StokBelgesi& b) { b.depoKod.clear(); }), QStringLiteral("DepoKod Seçiniz!")},
        {fis({}), QStringLiteral("Ürün Eklemeden İşleme Devam Edemezsiniz")},
        {fis({{"X", 0, 0, 0}}), QStringLiteral("Miktar Boş Olamaz!")},
        {fis({{"Y", 1, 31, 2}}), QStringLiteral("Sipariş ile uyumsuz stok kodu tespit edildi. Sipariş No:31  - Stok Kodu:Y")},
        {fis({{"X", 1, 31, 2}}, "S0001"), QStringLiteral("Cari veya tarih ile uyumsuz sipariş no  tespit edildi. Sipariş No:31")},
        {fis({{"X", 1, 33, 1}}), QStringLiteral("Cari veya tarih ile uyumsuz sipariş no  tespit edildi. Sipariş No:33")},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.mesaj.toStdString());
        EXPECT_EQ(red(d.b), d.mesaj);
        EXPECT_EQ(scalar("select count(*) from sss_hr_bassevk").toInt(), 0);
        EXPECT_EQ(sayacDegeri("SevkHareketNo"), 500);
        EXPECT_EQ(durum(31, 2), qMakePair(0.0, 2));
    }
}

TEST_F(SevkTest, EksiStokAnahtarBasinaToplanarakDenetlenir)
{
    // 7 in stock and two lines of 4: each line would pass alone, but together they take 8 and
    // leave minus 1. The check must therefore add up the lines of one key first.
    hareket("D1", "X", "", 7);
    dm->FLGSTOKEKSIDEPO = 2;
    DialogScript d;
    StokBelgesi b = fis({{"X", 4, 0, 0}, {"X", 4, 0, 0}});
    // The user has already seen the message when Abort is thrown, so this is not a StokRed whose
    // text still has to be shown.
    EXPECT_THROW(servis().kaydet(b, true), Abort);
    EXPECT_EQ(d.shown(), QStringList{QStringLiteral("Depo Stok Miktarı (X) Eksiye Düşemez!")});
    EXPECT_EQ(scalar("select count(*) from sss_hr_bassevk").toInt(), 0);

    // level 1 asks once for the key's sum (the check refuses to ask inside a write
    // transaction) and Yes saves both lines
    dm->FLGSTOKEKSIDEPO = 1;
    // The refusal from above is still in the list and would spoil the count of one question.
    d.clearShown();
    d.answer(DlgButton::Yes);
    const qint64 no = servis().kaydet(b, true);
    ASSERT_EQ(d.shown().size(), 1);
    EXPECT_TRUE(d.shown().first().contains(QStringLiteral("Çıkış Yapılacak Miktar       : 8")));
    EXPECT_EQ(scalar("select sum(miktar) from sss_hr_detsevk where hareketno=:n", {{"n", no}}).toDouble(), 8);

    // a saved despatch of 4 (3 left) changed by a new line of 4: the new line counts in full
    servis().sil(no, talvo::testing::degisiklikNo(dm->DbBaglanti, "sss_hr_bassevk", no));
    dm->FLGSTOKEKSIDEPO = 2;
    StokBelgesi c = fis({{"X", 4, 0, 0}});
    servis().kaydet(c, true);
    c.satirlar << satir(2, "X", 4);
    // The saved 4 leave 3, and the new line needs 4. The stored line must be offset only against
    // itself and not against the new one.
    EXPECT_THROW(servis().kaydet(c, false), Abort);
    // its unchanged line alone passes: the difference is 0
    c.satirlar.removeLast();
    c.aciklama = QStringLiteral("yalnız açıklama");
    EXPECT_NO_THROW(servis().kaydet(c, false));
}

TEST_F(SevkTest, YazmaHatasiHepsiniGeriAlirFormEkleModundaKalir)
{
    // The trigger lets the first line in and fails on the second, so the error comes when part of
    // the despatch is already written. Only then does the test show that everything is rolled
    // back.
    exec("create exception e_sevk_test 'ikinci satir kilitli'");
    exec("create trigger t_sevk_test for sss_hr_detsevk before insert as begin if (new.sirano = 2) then "
         "exception e_sevk_test; end");
    DialogScript d;
    TFrmsevk f;
    f.show();
    f.BtnEkleClick();
    f.EdtCariNo->setText(QStringLiteral("M0007"));
    f.EdtDepoNo->setText(QStringLiteral("D1"));
    for (int i = 0; i < 2; ++i) {
        // The new despatch already has a current row for the first pass, so a row is added only
        // for the second.
        if (i > 0)
            f.dbgTV->insertRow();
        const int r = f.dbgTV->currentRow();
        f.mt->setValue(r, QStringLiteral("BarkodNo"), QStringLiteral("8690000000011"));
        // AutoEdit is held at true only while the order link is set by hand, and gets its old
        // value back at the end of each pass.
        const QScopedValueRollback sessiz(f.AutoEdit, true);
        f.mt->setValue(r, QStringLiteral("SiparisNo"), 31);
        f.mt->setValue(r, QStringLiteral("SipSNo"), 2);
        f.dbgTV->postRow();
    }
    f.BtnKaydetClick();
    ASSERT_FALSE(d.shown().isEmpty());
    EXPECT_TRUE(d.shown().last().startsWith(QStringLiteral("Kayıt Tamamlanamadı!\n"))) << d.shown().last().toStdString();
    EXPECT_TRUE(d.shown().last().contains(QStringLiteral("ikinci satir kilitli")));
    // The form stays in entry mode with both rows, so the user can correct the despatch and save
    // again without typing it in anew.
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(f.mt->rowCount(), 2);
    EXPECT_EQ(scalar("select count(*) from sss_hr_bassevk").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from sss_hr_detsevk").toInt(), 0);
    EXPECT_EQ(sayacDegeri("SevkHareketNo"), 500);
    EXPECT_EQ(durum(31, 2), qMakePair(0.0, 2));
}

TEST_F(SevkTest, IkiIstasyonFarkliNumaraAlirMiktarlarToplanir)
{
    // A second data module with its own connection to the same database plays the other
    // workstation. Both must take their numbers from the shared counter in the table.
    TDm ikinci;
    ikinci.DbYolu = company.path();
    ikinci.Acilis();
    ikinci.glbKullaniciAdi = QStringLiteral("Talvo");
    SevkKancasi k2;
    StokBelgesi b1 = fis({{"X", 2, 31, 2}}), b2 = fis({{"X", 3, 31, 2}});
    const qint64 n1 = servis().kaydet(b1, true);
    const qint64 n2 = StokBelgesiService(ikinci, sevkTuru(), &k2).kaydet(b2, true);
    EXPECT_NE(n1, n2);
    // Each save has to add to the quantity stored in the order line. Writing a total from its own
    // memory would lose the 2 of the other workstation.
    EXPECT_EQ(durum(31, 2), qMakePair(5.0, 2));

    // invoiced by the other workstation after Değiştir: the save refuses it
    DialogScript d;
    TFrmsevk f;
    f.show();
    ASSERT_TRUE(f.KayitOku(n1));
    f.BtnDegistirClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    // The form has already passed its own check on entering edit mode, so only a new look at the
    // stored row during the save can notice the invoice.
    ikinci.DbWrite.exec(QStringLiteral("update sss_hr_bassevk set link_faturasistemno=77 where hareketno=:n"),
                        {{QStringLiteral("n"), n1}});
    f.BtnKaydetClick();
    EXPECT_EQ(d.shown().last(), QStringLiteral("Faturalanmış Hareketlerde İşlem Yapılamaz!"));
    EXPECT_EQ(durum(31, 2), qMakePair(5.0, 2));
    // an invoiced despatch: Değiştir does nothing, silently
    f.KayitOku(n1);
    const qsizetype gosterilen = d.shown().size();
    f.BtnDegistirClick();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(d.shown().size(), gosterilen);
}

TEST_F(SevkTest, FiyatliIrsaliyeYalnizOkunur)
{
    // Here 0 stands for a despatch whose kayit_form is null, and 230100 for one with a different
    // mark.
    for (const int isaret : {0, 230100}) {
        SCOPED_TRACE(isaret);
        // Gives 70 for the first pass and 73 for the second, since 230100 leaves 3 when divided by
        // 7. Both rows stay in the table, so the numbers must differ.
        const qint64 no = 70 + isaret % 7;
        exec("insert into sss_hr_bassevk (id, hareketno, carino, depokod, tarih, saat, parabirimi, silindi, "
             "link_faturasistemno, kayit_form) values ('{P}', :n, 'M0007', 'D1', current_date, current_time, 'TL', 0, "
             "0, :k)",
             {{"n", no}, {"k", isaret ? QVariant(isaret) : QVariant(QMetaType(QMetaType::Int))}});
        exec("insert into sss_hr_detsevk (id, hareketno, sirano, stokkod, miktar, birimfiyat, tutar, siparisno) "
             "values ('{P}', :n, 1, 'X', 2, 50, 100, 0)",
             {{"n", no}});
        DialogScript d;
        TFrmsevk f;
        f.show();
        ASSERT_TRUE(f.KayitOku(no));
        EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
        f.BtnDegistirClick();
        EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
        f.BtnSilClick();
        // One message for the change button and one for the delete button.
        EXPECT_EQ(d.shown().size(), 2);
        for (const QString& m : d.shown())
            EXPECT_TRUE(m.startsWith(QStringLiteral("Bu belge başka bir ekrandan"))) << m.toStdString();
        // nor through the service
        StokBelgesi b = *servis().oku(no);
        // The row was inserted without a store code, so it is filled in here as in the other test
        // despatches.
        b.ekBaslik.insert(QStringLiteral("magaza_kod"), QStringLiteral("001"));
        EXPECT_THROW(servis().kaydet(b, false), StokRed);
        EXPECT_THROW(servis().sil(no, talvo::testing::degisiklikNo(dm->DbBaglanti, "sss_hr_bassevk", no)), StokRed);
        EXPECT_EQ(scalar("select tutar from sss_hr_detsevk where hareketno=:n", {{"n", no}}).toDouble(), 100);
        EXPECT_EQ(scalar("select silindi from sss_hr_bassevk where hareketno=:n", {{"n", no}}).toInt(), 0);
    }
}

TEST_F(SevkTest, SiparisAramasiAcikSatirlariGetirirSecimSatiriDoldurur)
{
    // Each of the lines added here, apart from this one, breaks one condition of the lookup:
    // state, currency, validity or account.
    siparisSatiri(31, 5, "Y", 10);
    siparisSatiri(31, 6, "X", 10, "TL", 3);       // completed
    siparisSatiri(31, 7, "X", 10, "USD");         // another currency
    siparis(34, "M0007", -20, -1);                // ended yesterday
    siparisSatiri(34, 1, "X", 10);
    siparis(35, "S0001");                         // another account
    siparisSatiri(35, 1, "X", 10);
    // 6 of Y despatched, 2 returned
    exec("insert into sss_hr_bassevk (hareketno, carino, depokod, silindi) values (80, 'M0007', 'D1', 0)");
    // These rows name the order and the stock code but no order line, so the lookup has to find
    // their quantities by those two.
    exec("insert into sss_hr_detsevk (hareketno, sirano, stokkod, miktar, siparisno) values (80, 1, 'Y', 6, 31)");
    exec("insert into sss_hr_bassevkiade (hareketno, carino, depokod, silindi) values (81, 'M0007', 'D1', 0)");
    exec("insert into sss_hr_detsevkiade (hareketno, sirano, stokkod, miktar, siparisno) values (81, 1, 'Y', 2, 31)");
    SqlQuery q = dm->DbBaglanti.query(
        SevkKancasi::siparisSatirlariSql(QStringLiteral("M0007"), QDate::currentDate(), QStringLiteral("TL")));
    q.exec();
    QStringList satirlar;
    // Builds order/line, delivered, remaining for each row, with a dash for null. For Y, 6
    // despatched less 2 returned is 4 delivered, and 6 of the 10 remain. Lines without any
    // movement show two dashes.
    while (q.next())
        satirlar << QStringLiteral("%1/%2 %3 %4")
                        .arg(q.value(0).toString(), q.value(8).toString(),
                             q.value(7).isNull() ? QStringLiteral("-") : q.value(7).toString(),
                             q.value(6).isNull() ? QStringLiteral("-") : q.value(6).toString());
    EXPECT_EQ(satirlar, (QStringList{QStringLiteral("31/2 - -"), QStringLiteral("31/3 - -"),
                                     QStringLiteral("31/5 4 6"), QStringLiteral("32/1 - -")}));

    stoktest::SahteArabul pencere;
    DialogScript d;
    TFrmsevk f;
    f.show();
    f.BtnEkleClick();
    f.EdtCariNo->setText(QStringLiteral("M0007"));
    // The fake lookup window returns these as the chosen row: order, order line, barcode, and the
    // number and line of the offer.
    pencere.degerler = {QStringLiteral("31"), QStringLiteral("3"), QStringLiteral("8690000000011"), QStringLiteral("7"),
                        QStringLiteral("9")};
    f.dbgTVSiparisNoPropertiesButtonClick();
    ASSERT_EQ(f.mt->rowCount(), 1);
    const auto v = [&](const char* alan) { return f.mt->value(0, QLatin1String(alan)); };
    // The lookup returns only a barcode; the form finds the stock code from it.
    EXPECT_EQ(v("StokKod").toString(), QStringLiteral("X"));
    // The quantity starts at 1, not at the 5 that were ordered.
    EXPECT_EQ(v("Miktar").toDouble(), 1);
    EXPECT_EQ(v("ParaBirimi").toString(), QStringLiteral("TL"));
    EXPECT_TRUE(v("PartiNo").toString().isEmpty());
    EXPECT_EQ(v("SiparisNo").toLongLong(), 31);
    EXPECT_EQ(v("SipSNo").toInt(), 3);
    EXPECT_EQ(v("TekHNo").toLongLong(), 7);
    EXPECT_EQ(v("TekSNo").toInt(), 9);

    // a new header currency goes into every line
    f.chb_ParaBirimi->setCurrentText(QStringLiteral("USD"));
    f.chb_ParaBirimiPropertiesCloseUp();
    EXPECT_EQ(v("ParaBirimi").toString(), QStringLiteral("USD"));
    EXPECT_EQ(f.chb_ParaBirimi->findText(QStringLiteral("GBP")), -1);
}

TEST_F(SevkTest, FoyDizaynIleBasilirEksikSablonAdiylaSoylenir)
{
    StokBelgesi b = fis({{"X", 2, 0, 0}, {"Y", 3, 0, 0}});
    const qint64 no = servis().kaydet(b, true);
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    // The template is searched below this folder. It is empty at first, so the first print finds
    // nothing.
    dm->ExeYolu = klasor.path() + u'/';
    const TFOnizleme::Gosterici eski = TFOnizleme::gosterici();
    QString tip, sayfa;
    // Stands in for the preview window: it prepares the report and keeps the text of the first
    // page. The function is shared by all previews, so the old one is put back after the last
    // print.
    TFOnizleme::gosterici() = [&](TFOnizleme& o) {
        tip = o.Tip;
        o.frxReport1.prepare();
        sayfa = o.frxReport1.pageText(0);
    };
    DialogScript d;
    TFrmsevk f;
    f.show();
    ASSERT_TRUE(f.KayitOku(no));
    f.BtnYazdirClick();
    ASSERT_EQ(d.shown().size(), 1);
    // The message must name the missing file, and no page may have been made.
    EXPECT_TRUE(d.shown().first().contains(QStringLiteral("sevkfoyu.trp"))) << d.shown().first().toStdString();
    EXPECT_TRUE(sayfa.isEmpty());

    QDir(klasor.path()).mkpath(QStringLiteral("Rapor"));
    // Uses the real template from the source tree, so the test also fails when its layout loses
    // one of the texts below.
    ASSERT_TRUE(QFile::copy(QStringLiteral(TALVO_SALES_DIR "/Rapor/sevkfoyu.trp"),
                            klasor.filePath(QStringLiteral("Rapor/sevkfoyu.trp"))));
    f.BtnYazdirClick();
    TFOnizleme::gosterici() = eski;
    // The count is still 1, so the second print gave no new message.
    EXPECT_EQ(d.shown().size(), 1);
    EXPECT_EQ(tip, QStringLiteral("Sevk"));
    // The total of 5,00 is the 2 of X and the 3 of Y, printed with a decimal comma.
    for (const char* m : {"Sevk Föyü", "Moda Butik", "Depo D1", "Stok Ünvan", "Kazak Lacivert M", "Kazak Ekru M",
                          "TOPLAM", "5,00"})
        EXPECT_TRUE(sayfa.contains(QString::fromUtf8(m))) << m << "\n" << sayfa.toStdString();
}

} // namespace
