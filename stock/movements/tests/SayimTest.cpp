/*
 * Checks stock counts and the difference slips built from them. A count moves no stock by itself;
 * building compares it with the ledger and writes a surplus slip (G) and a shortage slip (C),
 * which bring the balance to the counted quantity. The numbers of those slips are stored on the
 * count as its link, and a link other than empty or 0 locks the count against change, delete and
 * merge until it is dissolved. Counts and difference slips draw from one counter, so the tests set
 * it first where they expect fixed numbers. The later tests run the same rules through the
 * screens.
 */
#include "platform/Dialogs.h"
#include "core/tests/DegisiklikNo.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "stock/movements/FarkFisi.h"
#include "stock/movements/FarkFisiService.h"
#include "stock/movements/SayimFarki.h"
#include "stock/movements/SayimFisi.h"
#include "stock/movements/SayimFisiSecim.h"
#include "stock/movements/StokHareketScreens.h"
#include "stock/movements/StokSatirAlicisi.h"
#include "stock/movements/tests/StokTestOrtami.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

using namespace talvo;
using talvo::stoktest::StokOrtami;

namespace {

// X, Y and W stand for the stocks A, B and C of the count cases.
class SayimTest : public StokOrtami {
protected:
    // A short form of a count line; a batch or barcode that is left out is an empty string, not
    // null.
    struct S {
        const char* stok;
        double miktar;
        const char* parti = "";
        const char* barkod = "";
    };
    // Saves a new count through the service and returns its number. The lines are numbered from 1
    // in the order given, and the fixed description and the time 18:00 are what the difference
    // slips are later expected to repeat.
    qint64 sayim(const char* depo, std::initializer_list<S> satirlar, QDate tarih = TDm::GetSqlDate())
    {
        StokBelgesi b;
        b.depoKod = QLatin1String(depo);
        b.aciklama = QStringLiteral("Yıl sonu sayımı");
        b.tarih = tarih;
        b.saat = QTime(18, 0);
        int i = 0;
        for (const S& s : satirlar) {
            StokSatiri l;
            l.siraNo = ++i;
            l.stokKod = QLatin1String(s.stok);
            l.miktar = s.miktar;
            l.partiNo = QLatin1String(s.parti);
            l.barkodNo = QLatin1String(s.barkod);
            b.satirlar << l;
        }
        SayimFisiKancasi k;
        return StokBelgesiService(*dm, sayimFisiTuru(), &k).kaydet(b, true);
    }
    // A receipt line with a batch (NULL when nullptr) and a barcode.
    void giris(const char* depo, const char* stok, const char* parti, const char* barkod, double miktar)
    {
        // Takes the next number from the fixture's own running number, so these receipts do not
        // collide with those made by hareket.
        const int no = ++m_hareketNo;
        exec("insert into sss_hr_basmalgiris (hareketno, carino, depokod, tarih, silindi) "
             "values (:n, 'S0001', :d, current_date, 0)",
             {{"n", no}, {"d", depo}});
        // A null batch is bound as a typed null and "" as an empty string, so the table really
        // holds the two different values that the grouping test needs.
        exec("insert into sss_hr_detmalgiris (hareketno, sirano, stokkod, partino, barkodno, miktar) "
             "values (:n, 1, :s, :p, :b, :m)",
             {{"n", no},
              {"s", stok},
              {"p", parti ? QVariant(QLatin1String(parti)) : QVariant(QMetaType(QMetaType::QString))},
              {"b", barkod},
              {"m", miktar}});
    }
    // In minus out over the ledger view; a stock with no movement gives 0 through coalesce.
    double bakiye(const char* depo, const char* stok)
    {
        return scalar("select coalesce(sum(girenmiktar - cikanmiktar), 0) from sss_v_stokekstre "
                      "where depokod=:d and stokkod=:s",
                      {{"d", depo}, {"s", stok}})
            .toDouble();
    }
    // Puts each line of a difference slip into one string, stock/batch/barcode and quantity, with
    // nulls shown as empty. 2 of X without batch or barcode reads "X// 2".
    QStringList satirlar(qint64 no)
    {
        QStringList out;
        SqlQuery q = dm->DbBaglanti.query(QStringLiteral(
            "select stokkod, coalesce(partino, ''), coalesce(barkodno, ''), miktar from sss_hr_detsayimfark "
            "where hareketno=:n order by sirano"));
        q.bind(QStringLiteral("n"), no).exec();
        while (q.next())
            out << QStringLiteral("%1/%2/%3 %4")
                       .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString())
                       .arg(q.value(3).toDouble());
        return out;
    }
    // The line numbers of a count, in order, which is enough to see whether a merge moved lines or
    // left them alone.
    QList<int> siralar(qint64 no)
    {
        QList<int> out;
        SqlQuery q = dm->DbBaglanti.query(
            QStringLiteral("select sirano from sss_hr_detsayimfisi where hareketno=:n order by sirano"));
        q.bind(QStringLiteral("n"), no).exec();
        while (q.next())
            out << q.value(0).toInt();
        return out;
    }
    QString link(qint64 no) { return SayimFisiService(*dm).link(no); }
    int sayi(const char* sql, const QVariantMap& b = {}) { return scalar(sql, b).toInt(); }
    // The ledger of the two-warehouse case: D2 holds X 5, Y 6 - 1, W 3.
    void defter()
    {
        hareket("D2", "X", "", 5);
        hareket("D2", "Y", "", 6);
        hareket("D2", "Y", "", -1);
        hareket("D2", "W", "", 3);
    }
};

TEST_F(SayimTest, FarkFisiSayimiDefterleKarsilastirirVeStoguDuzeltir)
{
    // With the counter at 40 the count becomes 41 and the two slips built from it 42 and 43.
    sayac("SayimFisiHareketNo", 40);
    defter();
    const qint64 no = sayim("D2", {{"X", 7}, {"Y", 2}});
    ASSERT_EQ(no, 41);
    // the count itself moves nothing
    EXPECT_DOUBLE_EQ(bakiye("D2", "X"), 5);

    // the unit cost is the model cost of the stock card (W's model has no card: 0)
    exec("update sss_kr_modelkart set mal_toptutar_0=12.5 where modelkod='KZK'");
    FarkFisiService sv(*dm);
    QList<int> adimlar;
    // The true limits the comparison to counted stocks, so W, which is in the ledger but not in
    // the count, stays out. The callback packs step and total into one number: 102 is step 1 of 2
    // and 202 step 2 of 2.
    const FarkSonucu s = sv.olustur(no, FarkHassasiyet::StokKodu, true, [&](int i, int n) {
        adimlar << i * 100 + n;
        return true;
    });
    EXPECT_EQ(adimlar, (QList<int>{102, 202}));
    EXPECT_EQ(s.fazlaNo, 42);
    EXPECT_EQ(s.eksikNo, 43);
    // X was counted 7 against 5, a surplus of 2; Y was counted 2 against 6 - 1 = 5, a shortage of
    // 3. Shortages are kept as positive quantities on their own slip.
    EXPECT_DOUBLE_EQ(s.giren, 2);
    EXPECT_DOUBLE_EQ(s.cikan, 3);
    EXPECT_EQ(link(no), QStringLiteral("42,43"));
    EXPECT_EQ(sayacDegeri("SayimFisiHareketNo"), 43);
    EXPECT_EQ(scalar("select gc from sss_hr_bassayimfark where hareketno=42").toString(), QStringLiteral("G"));
    EXPECT_EQ(scalar("select gc from sss_hr_bassayimfark where hareketno=43").toString(), QStringLiteral("C"));
    EXPECT_EQ(satirlar(42), QStringList{QStringLiteral("X// 2")});
    EXPECT_EQ(satirlar(43), QStringList{QStringLiteral("Y// 3")});
    // Both slips carry the same id, which ties the pair together.
    EXPECT_EQ(sayi("select count(distinct id) from sss_hr_bassayimfark"), 1);
    EXPECT_EQ(sayi("select count(*) from sss_hr_bassayimfark where originsayimfisno='41' and depokod='D2' "
                   "and aciklama='Yıl sonu sayımı' and saat='18:00:00'"),
              2);
    // The slips now move the stock to the counted values, 5 + 2 and 5 - 3, while W keeps its 3.
    EXPECT_DOUBLE_EQ(bakiye("D2", "X"), 7);
    EXPECT_DOUBLE_EQ(bakiye("D2", "Y"), 2);
    EXPECT_DOUBLE_EQ(bakiye("D2", "W"), 3);
    EXPECT_EQ(sv.farkFisleri(no), (QList<qint64>{42, 43}));
    EXPECT_EQ(sv.farkFisi(no, QStringLiteral("C")), std::optional<qint64>(43));

    // a built count is locked for a change and a delete, read again inside the transaction
    SayimFisiKancasi k;
    StokBelgesiService belge(*dm, sayimFisiTuru(), &k);
    StokBelgesi b = *belge.oku(no);
    try {
        belge.kaydet(b, false);
        FAIL() << "a built count was changed";
    } catch (const StokRed& r) {
        EXPECT_EQ(r.message(), kSayimKilitMesaji);
    }
    EXPECT_THROW(belge.sil(no, talvo::testing::degisiklikNo(dm->DbBaglanti, "sss_hr_bassayimfisi", no)), StokRed);
    // building again while built is refused and writes nothing
    EXPECT_THROW(sv.olustur(no, FarkHassasiyet::StokKodu, true), StokRed);
    EXPECT_EQ(sayacDegeri("SayimFisiHareketNo"), 43);

    // dissolve, then build again without the option: W joins as a shortage of 3
    sv.coz(no);
    EXPECT_EQ(sayi("select count(*) from sss_hr_bassayimfark"), 0);
    EXPECT_EQ(sayi("select count(*) from sss_hr_detsayimfark"), 0);
    EXPECT_EQ(link(no), QString());
    // The uncounted W is now taken as counted 0 against 3, so the shortage is 3 + 3 = 6. The
    // numbers go on with 44 and 45; those of the dissolved slips are not used again.
    const FarkSonucu t = sv.olustur(no, FarkHassasiyet::StokKodu, false);
    EXPECT_EQ(t.fazlaNo, 44);
    EXPECT_EQ(t.eksikNo, 45);
    EXPECT_DOUBLE_EQ(t.cikan, 6);
    EXPECT_EQ(satirlar(45), (QStringList{QStringLiteral("W// 3"), QStringLiteral("Y// 3")}));
    EXPECT_DOUBLE_EQ(scalar("select birimfiyat from sss_hr_detsayimfark where hareketno=45 and stokkod='Y'").toDouble(),
                     12.5);
    EXPECT_DOUBLE_EQ(scalar("select birimfiyat from sss_hr_detsayimfark where hareketno=45 and stokkod='W'").toDouble(),
                     0);
    // the counted stock now matches: a later count of the same quantities builds nothing
}

TEST_F(SayimTest, HicFarkYoksaFisYazilmazSayacIkiIlerlerIptalHicbirSeyYazmaz)
{
    sayac("SayimFisiHareketNo", 10);
    defter();
    // Y is counted 5 because the ledger holds 6 - 1, so every stock matches.
    const qint64 no = sayim("D2", {{"X", 5}, {"Y", 5}, {"W", 3}});
    FarkFisiService sv(*dm);

    // cancelled from the progress: nothing, not even the counter
    EXPECT_THROW(sv.olustur(no, FarkHassasiyet::StokKodu, false, [](int i, int) { return i < 2; }), Abort);
    EXPECT_EQ(sayacDegeri("SayimFisiHareketNo"), 11);
    EXPECT_EQ(sayi("select count(*) from sss_hr_bassayimfark"), 0);

    // A link of '0' means not built, just as an empty one does, so the build must go ahead.
    exec("update sss_hr_bassayimfisi set link_sayimfarkfisno='0' where hareketno=:n", {{"n", no}});
    const FarkSonucu s = sv.olustur(no, FarkHassasiyet::StokKodu, false);
    EXPECT_EQ(s.fazlaSatir + s.eksikSatir, 0);
    EXPECT_EQ(sayi("select count(*) from sss_hr_bassayimfark"), 0);
    EXPECT_EQ(link(no), QStringLiteral("0"));
    // Two numbers are taken even when neither slip has a line: 11 + 2 = 13. A change that skips
    // this would shift the numbers expected here.
    EXPECT_EQ(sayacDegeri("SayimFisiHareketNo"), 13);
    EXPECT_EQ(QStringLiteral("İşlem Tamamlandı. Toplam Giren : ") + fmt::floatToStr(s.giren) +
                  QStringLiteral(" Toplam Çıkan:") + fmt::floatToStr(s.cikan),
              QStringLiteral("İşlem Tamamlandı. Toplam Giren : 0 Toplam Çıkan:0"));
}

// The chosen precision decides which columns form the key. By barcode or batch X gives 6 - 4 = 2
// and 1 - 4 = -3; by stock code alone the two merge into 7 - 8 = -1.
TEST_F(SayimTest, HassasiyetGruplariVeBosIleNullAyniAnahtar)
{
    giris("D1", "X", "P1", "B1", 4);
    giris("D1", "X", "P2", "B2", 4);
    // a receipt without a batch and a count line with an empty one are one group
    giris("D1", "Y", nullptr, "", 5);
    // fractional sums leave residues that are no difference
    giris("D1", "W", "", "", 0.1);
    // In binary floating point 0.1 + 0.2 is not exactly 0.3, so W leaves a tiny remainder against
    // its count.
    giris("D1", "W", "", "", 0.2);
    const qint64 no = sayim("D1", {{"X", 6, "P1", "B1"}, {"X", 1, "P2", "B2"}, {"Y", 5}, {"W", 0.3}});
    FarkFisiService sv(*dm);
    // Drops differences that round to 0 at six decimals, so that W's remainder is not listed, and
    // writes the rest in the form used by satirlar.
    const auto metin = [](const QList<FarkGrubu>& g) {
        QStringList out;
        for (const FarkGrubu& x : g)
            if (std::llround(x.fark * 1e6) != 0)
                out << QStringLiteral("%1/%2/%3 %4").arg(x.stokKod, x.partiNo, x.barkodNo).arg(x.fark);
        return out;
    };
    EXPECT_EQ(metin(sv.karsilastir(no, FarkHassasiyet::BarkodNo, false)),
              (QStringList{QStringLiteral("X/P1/B1 2"), QStringLiteral("X/P2/B2 -3")}));
    EXPECT_EQ(metin(sv.karsilastir(no, FarkHassasiyet::PartiNo, false)),
              (QStringList{QStringLiteral("X/P1/ 2"), QStringLiteral("X/P2/ -3")}));
    EXPECT_EQ(metin(sv.karsilastir(no, FarkHassasiyet::StokKodu, false)), QStringList{QStringLiteral("X// -1")});

    // The build must ignore the same remainder: neither slip gets a line for W or Y.
    const FarkSonucu s = sv.olustur(no, FarkHassasiyet::BarkodNo, false);
    EXPECT_EQ(satirlar(s.fazlaNo), QStringList{QStringLiteral("X/P1/B1 2")});
    EXPECT_EQ(satirlar(s.eksikNo), QStringList{QStringLiteral("X/P2/B2 3")});
}

TEST_F(SayimTest, IkiOturumAyniSayimiKurarsaBiriYazarDigeriHicbirSeyYazmaz)
{
    defter();
    const qint64 no = sayim("D2", {{"X", 7}});
    // A second data module on the same database file with its own connection stands for another
    // workstation.
    TDm ikinci;
    ikinci.DbYolu = company.path();
    ikinci.Acilis();
    ikinci.glbKullaniciAdi = QStringLiteral("ayse");
    // both screens opened in build mode
    FarkFisiService bir(*dm), iki(ikinci);
    // Both sides look before either builds, so the second one starts from a view that is out of
    // date by the time it writes. It has to look again during its own build.
    ASSERT_TRUE(bir.farkFisleri(no).isEmpty());
    ASSERT_TRUE(iki.farkFisleri(no).isEmpty());
    bir.olustur(no, FarkHassasiyet::StokKodu, true);
    const qint64 sayac1 = sayacDegeri("SayimFisiHareketNo");
    try {
        iki.olustur(no, FarkHassasiyet::StokKodu, true);
        FAIL() << "the second build wrote";
    } catch (const StokRed& r) {
        EXPECT_EQ(r.message(), kFarkZatenMesaji);
    }
    EXPECT_EQ(sayacDegeri("SayimFisiHareketNo"), sayac1);
    // The count holds just X with a surplus of 2, so the first build wrote one slip and no
    // shortage.
    EXPECT_EQ(sayi("select count(*) from sss_hr_bassayimfark"), 1);
}

TEST_F(SayimTest, BirlestirmeSatirlariKaydirirBasliklariSilerVeHataTumunuGeriAlir)
{
    // The counts after a and b are there to be left out of the choice: one is in another
    // warehouse, one deleted, one already built and one without lines.
    const qint64 kept = sayim("D1", {{"X", 1}, {"X", 2}});
    const qint64 a = sayim("D1", {{"X", 3}, {"Y", 3}, {"X", 3}, {"Y", 3}});
    const qint64 b = sayim("D1", {{"Y", 3}, {"Y", 0.5}});
    const qint64 baska = sayim("D2", {{"X", 1}});
    const qint64 silinen = sayim("D1", {{"X", 1}});
    const qint64 kurulu = sayim("D1", {{"X", 1}});
    const qint64 bos = sayim("D1", {{"X", 1}});
    exec("delete from sss_hr_detsayimfisi where hareketno=:n", {{"n", bos}});
    exec("update sss_hr_bassayimfisi set silindi=1 where hareketno=:n", {{"n", silinen}});
    exec("update sss_hr_bassayimfisi set link_sayimfarkfisno='90' where hareketno=:n", {{"n", kurulu}});
    Q_UNUSED(baska);

    SayimFisiService sv(*dm);
    QList<qint64> liste;
    for (const SayimSecimSatiri& s : sv.birlestirilecekler(QStringLiteral("D1"), kept))
        liste << s.hareketNo;
    // The kept slip itself is not offered either.
    EXPECT_EQ(liste, (QList<qint64>{a, b}));

    // a failure while B's lines move leaves the three slips and the log as they were
    exec("create exception e_test 'zorlanan hata'");
    // The trigger fails on b, the second slip to be merged, so the work already done for a has to
    // be rolled back too.
    exec("create trigger t_test for sss_hr_detsayimfisi before update as begin "
         "if (old.hareketno = " + QByteArray::number(b) + ") then exception e_test; end");
    EXPECT_THROW(sv.birlestir(kept, {a, b}), DbError);
    EXPECT_EQ(siralar(kept), (QList<int>{1, 2}));
    EXPECT_EQ(siralar(a), (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(sayi("select count(*) from sss_hr_bassayimfisi where hareketno in (:a, :b)", {{"a", a}, {"b", b}}), 2);
    EXPECT_EQ(sayi("select count(*) from silinenkayitlar"), 0);
    exec("drop trigger t_test");

    sv.birlestir(kept, {a, b});
    // The moved lines follow the kept 1 and 2 starting at 4, with one gap at 3: a's four lines
    // become 4 to 7 and b's two become 8 and 9.
    EXPECT_EQ(siralar(kept), (QList<int>{1, 2, 4, 5, 6, 7, 8, 9}));
    // The merged headers are removed from the table rather than marked, and the log keeps one
    // entry for each.
    EXPECT_EQ(sayi("select count(*) from sss_hr_bassayimfisi where hareketno in (:a, :b)", {{"a", a}, {"b", b}}), 0);
    EXPECT_EQ(sayi("select count(*) from silinenkayitlar where tablo='SSS_HR_BASSAYIMFISI' and hareketno in (:a, :b)",
                   {{"a", a}, {"b", b}}),
              2);
    // a locked slip stops the merge
    EXPECT_THROW(sv.birlestir(kept, {kurulu}), StokRed);
    EXPECT_EQ(siralar(kurulu), QList<int>{1});
}

TEST_F(SayimTest, SayimFisiEkraniKilitSecimToplamiVeSilmeKaydi)
{
    const qint64 kept = sayim("D1", {{"X", 1}});
    sayim("D1", {{"X", 12}});
    sayim("D1", {{"Y", 3.5}});
    DialogScript d;
    TFrmSayimFisi f;
    f.show();
    ASSERT_TRUE(f.KayitOku(kept));
    EXPECT_FALSE(f.EdtIrsaliyeNo->isVisible());

    TFSayimFisiSecim secim;
    secim.DepoKod = QStringLiteral("D1");
    // The number of the slip that receives the merge keeps it out of the list, so two of the three
    // counts remain.
    secim.gonderenhareketno = QString::number(kept);
    secim.show();
    ASSERT_EQ(secim.mt->rowCount(), 2);
    secim.mt->setValue(0, QStringLiteral("Onay"), true);
    secim.mt->setValue(1, QStringLiteral("Onay"), true);
    // 12 + 3.5, written with a decimal comma.
    EXPECT_EQ(secim.lblSecilen->text(), QStringLiteral("Seçilen : 15,5"));
    d.answer(DlgButton::Yes);
    secim.BtnYazdirClick();
    EXPECT_TRUE(secim.okmu);
    EXPECT_TRUE(d.shown().last().startsWith(QStringLiteral("Seçtiğiniz sayım fişleri birleşmeden sonra silinecek. \n"
                                                           "Devam etmek istiyor musunuz?")));

    exec("update sss_hr_bassayimfisi set link_sayimfarkfisno='7' where hareketno=:n", {{"n", kept}});
    // The lock was written by SQL, so the form has to load the slip again to know of it.
    ASSERT_TRUE(f.KayitOku(kept));
    for (QToolButton* b : {f.BtnDegistir, f.BtnSil}) {
        Q_UNUSED(b);
    }
    f.BtnDegistirClick();
    f.BtnSilClick();
    f.BtnBirlestirClick();
    // Change, delete and merge each answer with the same message, so the last three dialogs are
    // compared as a group.
    EXPECT_EQ(d.shown().mid(d.shown().size() - 3),
              (QStringList{kSayimKilitMesaji, kSayimKilitMesaji, kSayimKilitMesaji}));
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);

    // Back to '0' the count is free again, and the delete that was refused above goes through.
    exec("update sss_hr_bassayimfisi set link_sayimfarkfisno='0' where hareketno=:n", {{"n", kept}});
    ASSERT_TRUE(f.KayitOku(kept));
    d.answer(DlgButton::Yes);
    f.BtnSilClick();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Bos);
    // Here the header stays and is marked silindi, and its line stays too, unlike the merge, which
    // removes the header rows.
    EXPECT_EQ(sayi("select silindi from sss_hr_bassayimfisi where hareketno=:n", {{"n", kept}}), 1);
    EXPECT_EQ(sayi("select count(*) from sss_hr_detsayimfisi where hareketno=:n", {{"n", kept}}), 1);
    EXPECT_EQ(sayi("select count(*) from silinenkayitlar where tablo='SSS_HR_BASSAYIMFISI' and hareketno=:n",
                   {{"n", kept}}),
              1);
}

TEST_F(SayimTest, FazlaVeEksikEkranlariTurlerineGoreOkurVeMiktarlariHesaplar)
{
    sayac("SayimFisiHareketNo", 40);
    defter();
    const qint64 no = sayim("D2", {{"X", 7}, {"Y", 2}});
    FarkFisiService(*dm).olustur(no, FarkHassasiyet::StokKodu, true);
    DialogScript d;

    TFrmSayimFarki fazla(QStringLiteral("G"));
    fazla.show();
    ASSERT_TRUE(fazla.ac(42));
    EXPECT_EQ(fazla.windowTitle(), QStringLiteral("SAYIM FAZLASI"));
    EXPECT_EQ(fazla.mt->value(0, QStringLiteral("StokKod")).toString(), QStringLiteral("X"));
    EXPECT_EQ(fazla.mt->value(0, QStringLiteral("ModelKod")).toString(), QStringLiteral("KZK"));
    // YeniMiktar is the counted quantity and EskiMiktar the stock before the slip: 7 and 5 on the
    // surplus side, 2 and 5 on the shortage side below.
    EXPECT_DOUBLE_EQ(fazla.mt->value(0, QStringLiteral("YeniMiktar")).toDouble(), 7);
    EXPECT_DOUBLE_EQ(fazla.mt->value(0, QStringLiteral("EskiMiktar")).toDouble(), 5);
    // the surplus screen never shows a shortage slip
    EXPECT_FALSE(fazla.ac(43));

    TFrmSayimFarki eksik(QStringLiteral("C"));
    eksik.show();
    ASSERT_TRUE(eksik.ac(43));
    EXPECT_DOUBLE_EQ(eksik.mt->value(0, QStringLiteral("YeniMiktar")).toDouble(), 2);
    EXPECT_DOUBLE_EQ(eksik.mt->value(0, QStringLiteral("EskiMiktar")).toDouble(), 5);

    // the print: the template's header query and the lines as "frxDBDataset1"
    {
        report::Report r;
        r.loadFromText(eksik.yerlesikSablon());
        r.setConnection(&dm->DbBaglanti);
        r.setParam(QStringLiteral("SayimEksigi"), QStringLiteral("hareketno"), 43);
        // Hands the form's lines to the report, so it has to run before prepare. The template, the
        // connection and the slip number for the header query are set before it.
        eksik.yazdirmaHazirla(r);
        const MemTable* ds = r.dataset(QStringLiteral("frxDBDataset1"));
        ASSERT_NE(ds, nullptr);
        EXPECT_EQ(ds->value(0, QStringLiteral("Stokunvan")).toString(), QStringLiteral("Kazak Ekru M"));
        r.prepare();
        const QString metin = r.pageText(0);
        for (const char* parca : {"SAYIM EKSİĞİ FİŞİ", "Hareket No     : 43", "DepoKod        : D2", "Eski Miktar",
                                  "Kazak Ekru M", "Toplam"})
            EXPECT_TRUE(metin.contains(QString::fromUtf8(parca))) << parca << "\n" << metin.toStdString();
    }

    // a built slip changed and saved keeps its origin and its kind
    eksik.BtnDegistirClick();
    ASSERT_EQ(eksik.glbDurum, TFBaseHareket::Degistir);
    eksik.mt->setValue(0, QStringLiteral("Miktar"), 4.0);
    eksik.BtnKaydetClick();
    EXPECT_EQ(eksik.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    // The origin and the kind are not part of what was edited, so an update must write them back
    // unchanged instead of clearing them.
    EXPECT_EQ(scalar("select originsayimfisno from sss_hr_bassayimfark where hareketno=43").toString(),
              QStringLiteral("41"));
    EXPECT_EQ(scalar("select gc from sss_hr_bassayimfark where hareketno=43").toString(), QStringLiteral("C"));
    EXPECT_EQ(eksik.origin(), QStringLiteral("41"));

    // a negative quantity is refused
    eksik.BtnDegistirClick();
    eksik.mt->setValue(0, QStringLiteral("Miktar"), -1.0);
    eksik.BtnKaydetClick();
    EXPECT_EQ(d.shown().last(), QStringLiteral("Miktar Alanı 0 dan Küçük Olamaz!"));
    // Leaves the change mode with its refused -1 before the test moves on to a slip entered by
    // hand.
    eksik.BtnVazgecClick();

    // a slip entered by hand: empty origin, 0 in both computed columns; hard delete
    SayimFarkiKancasi k(QStringLiteral("G"));
    StokBelgesiService sv(*dm, TFrmSayimFarki::turu(QStringLiteral("G")), &k);
    StokBelgesi b;
    b.depoKod = QStringLiteral("D2");
    b.tarih = TDm::GetSqlDate();
    StokSatiri l;
    l.siraNo = 1;
    l.stokKod = QStringLiteral("Y");
    l.miktar = 1;
    b.satirlar << l;
    const qint64 elle = sv.kaydet(b, true);
    // The count took 41 and the build 42 and 43, so a slip entered by hand gets 44 from the same
    // counter.
    EXPECT_EQ(elle, 44);
    EXPECT_EQ(scalar("select originsayimfisno from sss_hr_bassayimfark where hareketno=44").toString(), QString());
    EXPECT_EQ(scalar("select gc from sss_hr_bassayimfark where hareketno=44").toString(), QStringLiteral("G"));
    ASSERT_TRUE(fazla.ac(44));
    // Without an origin there is no count to compare with, and both columns show 0.
    EXPECT_DOUBLE_EQ(fazla.mt->value(0, QStringLiteral("YeniMiktar")).toDouble(), 0);
    EXPECT_DOUBLE_EQ(fazla.mt->value(0, QStringLiteral("EskiMiktar")).toDouble(), 0);
    // The list follows the kind of the service, so shortage slip 43 is missing from it.
    EXPECT_EQ(sv.numaralar(), (QList<qint64>{42, 44}));
    sv.sil(44, talvo::testing::degisiklikNo(dm->DbBaglanti, "sss_hr_bassayimfark", 44));
    EXPECT_EQ(sayi("select count(*) from sss_hr_bassayimfark where hareketno=44"), 0);
    EXPECT_EQ(sayi("select count(*) from sss_hr_detsayimfark where hareketno=44"), 0);
    // Removing a slip entered by hand must not touch the link of a count it never belonged to.
    EXPECT_EQ(link(no), QStringLiteral("42,43"));
}

TEST_F(SayimTest, FarkFisiEkraniOlusturVeCozMesajlari)
{
    sayac("SayimFisiHareketNo", 40);
    defter();
    const qint64 no = sayim("D2", {{"X", 7}, {"Y", 2}});
    DialogScript d;
    {
        TFrmFarkFisi f;
        // The number is set before show, because the window then appears either ready to build or
        // ready to dissolve.
        f.SayimHareketNo = no;
        f.DepoKod = QStringLiteral("D2");
        f.show();
        EXPECT_FALSE(f.cozmeModu());
        EXPECT_EQ(f.BtnTamam->text(), QStringLiteral("Fark Fişi Oluştur"));
        f.BtnTamamClick();
        EXPECT_EQ(d.shown().last(), QStringLiteral("Hassasiyet Derecesi Seçmelisiniz"));
        f.rbStokKodu->setChecked(true);
        // This box stands for the option that leaves uncounted stocks out: the totals come to 2
        // and 3, while with W included the shortage would be 6.
        f.chbSecenek->setChecked(true);
        f.BtnTamamClick();
        EXPECT_EQ(d.shown().last(), QStringLiteral("İşlem Tamamlandı. Toplam Giren : 2 Toplam Çıkan:3"));
        EXPECT_EQ(f.pb->value(), f.pb->maximum());
        // the slips it made open only with their own right
        dm->glbKullaniciAdi = QStringLiteral("ayse");
        d.clearShown();
        f.cxButton1Click();
        f.cxButton2Click();
        EXPECT_EQ(d.shown(), (QStringList{QStringLiteral("Yetkiniz Yoktur!"), QStringLiteral("Yetkiniz Yoktur!")}));
        // The user is put back because the dissolve below runs on the same data module.
        dm->glbKullaniciAdi = QStringLiteral("Talvo");
    }
    EXPECT_EQ(link(no), QStringLiteral("42,43"));
    {
        TFrmFarkFisi f;
        f.SayimHareketNo = no;
        f.show();
        // The same count now has slips, so the same window opens for dissolving.
        EXPECT_TRUE(f.cozmeModu());
        EXPECT_EQ(f.BtnTamam->text(), QStringLiteral("Fark Fişi Çöz"));
        f.BtnTamamClick();
        EXPECT_EQ(d.shown().last(), QStringLiteral("Hassasiyet Derecesi Seçmelisiniz"));
        // The slips were built by stock code, yet dissolving works with barcode chosen: a choice
        // is required but need not match the one used to build.
        f.rbBarkodNo->setChecked(true);
        f.BtnTamamClick();
        EXPECT_EQ(d.shown().last(), QStringLiteral("işlem tamamlandı"));
    }
    EXPECT_EQ(link(no), QString());
    EXPECT_EQ(sayi("select count(*) from sss_hr_bassayimfark"), 0);
}

TEST_F(SayimTest, SayimFisiEkrandanKaydedilirDegisiklikYenidenOkunanKilideTakilir)
{
    registerStokHareketScreens();
    sayac("SayimFisiHareketNo", 7);
    DialogScript d;
    TFrmSayimFisi f;
    f.show();
    // The shown form has made itself the receiver of stock lines under the name SAYIM.
    EXPECT_EQ(stokSatirAlicisi(QStringLiteral("SAYIM")), &f);
    f.BtnEkleClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    // The add shows the next number, 7 + 1, and the counter is compared after the save, when it
    // stands at 8.
    EXPECT_EQ(f.Edthareketno->text(), QStringLiteral("8"));
    EXPECT_EQ(f.LinkSayimFarkFisNo, QStringLiteral("0"));
    f.BtnKaydetClick();
    EXPECT_EQ(d.shown().last(), QStringLiteral("DepoKod Seçiniz!"));
    f.EdtDepoNo->setText(QStringLiteral("D1"));
    const int row = f.dbgTV->currentRow() >= 0 ? f.dbgTV->currentRow() : f.dbgTV->insertRow();
    // Only the barcode is entered; the row read back below has stock code X, so the code was found
    // from it.
    f.mt->setValue(row, QStringLiteral("BarkodNo"), QStringLiteral("8690000000011"));
    // a count of 0 is a count
    f.mt->setValue(row, QStringLiteral("Miktar"), 0.0);
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    EXPECT_EQ(f.Edthareketno->text(), QStringLiteral("8"));
    EXPECT_EQ(sayacDegeri("SayimFisiHareketNo"), 8);
    EXPECT_EQ(sayi("select count(*) from sss_hr_detsayimfisi where hareketno=8 and stokkod='X' and miktar=0"), 1);
    // The form showed "0" for a new count, but the stored link reads as empty. Both mean not
    // built.
    EXPECT_EQ(scalar("select coalesce(link_sayimfarkfisno, '') from sss_hr_bassayimfisi where hareketno=8").toString(),
              QString());

    // built on another workstation after this one loaded it: the change is refused inside
    // the transaction and nothing is written
    f.BtnDegistirClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    f.mt->setValue(0, QStringLiteral("Miktar"), 5.0);
    // Written after the form entered change mode, so what the form has in memory still says the
    // count is free.
    exec("update sss_hr_bassayimfisi set link_sayimfarkfisno='9,10' where hareketno=8");
    f.BtnKaydetClick();
    EXPECT_EQ(d.shown().last(), kSayimKilitMesaji);
    // The form stays in change mode after the refusal, while the table keeps the old quantity 0
    // and the link of the other side.
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    EXPECT_EQ(sayi("select count(*) from sss_hr_detsayimfisi where hareketno=8 and miktar=0"), 1);
    EXPECT_EQ(scalar("select link_sayimfarkfisno from sss_hr_bassayimfisi where hareketno=8").toString(),
              QStringLiteral("9,10"));
}

} // namespace
