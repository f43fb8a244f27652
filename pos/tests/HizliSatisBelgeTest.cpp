/*
 * Checks how the till handles sales that are already stored, and what the customer card and the
 * printed slip make of their data. Most tests write rows straight into the test database, load
 * them with KayitOku or call a service, and then compare labels, the till's state and the tables.
 * Dialogs are played by the callback `cevap`, which must be set before the click that opens them;
 * questions get their answer from `script`, which also records the messages shown. One till per
 * test is built on top of the base fixture.
 */
#include "pos/tests/HizliSatisFixture.h"

#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "pos/HizliSatis.h"
#include "pos/HizliSatisBelge.h"
#include "pos/HizliSatisMusteri.h"
#include "pos/HizliSatisYazdir.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace talvo;
using namespace talvo::testing;

namespace {

class StoredSaleTest : public HizliSatisTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp leaves only that function, so it is asked for here
        // before the stock card is written and the till is built.
        HizliSatisTest::SetUp();
        if (HasFatalFailure())
            return;
        stok(QStringLiteral("S1"), QStringLiteral("8690000000011"), 100, 120);
        till = std::make_unique<TFHizliSatis>();
        till->show();
    }
    void TearDown() override
    {
        // The till is destroyed before the base fixture tears down, the reverse of the order in
        // SetUp.
        till.reset();
        HizliSatisTest::TearDown();
    }
    // A stored sale with two lines of S1 (cash 100/200, installment 120/240).
    void satis(qint64 no, const QString& depo, const Satir& ek = {}, const QDate& tarih = TDm::GetSqlDate())
    {
        Satir b{{QStringLiteral("id"), QStringLiteral("{G%1}").arg(no)},
                {QStringLiteral("depokod"), depo},
                {QStringLiteral("tarih"), tarih},
                {QStringLiteral("parabirimi"), QStringLiteral("TL")},
                {QStringLiteral("fb_musterikartno"), QStringLiteral("M000050")},
                {QStringLiteral("fb_musteri"), QStringLiteral("ALİ VELİ")},
                {QStringLiteral("odemeturu"), 0},
                {QStringLiteral("silindi"), 0},
                {QStringLiteral("kur1"), 30.0},
                {QStringLiteral("kur2"), 33.0},
                {QStringLiteral("kur3"), 38.0}};
        // insert() replaces the value of an equal key, so `ek` overrides the defaults above and
        // adds the fields they lack.
        for (auto it = ek.cbegin(); it != ek.cend(); ++it)
            b.insert(it.key(), it.value());
        // Amounts follow the quantity: 2 pieces give 200 cash and 240 on instalments. With the
        // line of 1 piece the sale comes to 300 or 360, the two net amounts the load test expects.
        const auto satir = [](double m) {
            return Satir{{QStringLiteral("stokkod"), QStringLiteral("S1")}, {QStringLiteral("miktar"), m},
                         {QStringLiteral("bcode"), 100.0},  {QStringLiteral("bcode2"), 120.0},
                         {QStringLiteral("tutar"), 100 * m}, {QStringLiteral("tutar2"), 120 * m},
                         {QStringLiteral("listefiyat"), 100.0}};
        };
        belge(QStringLiteral("sss_hr_basperakende"), QStringLiteral("sss_hr_detperakende"), no, b, {satir(1), satir(2)});
    }
    QString etiket(const char* ad) { return till->findChild<QLabel*>(QLatin1String(ad))->text(); }
    int say(const QString& sql) { return deger(sql).toInt(); }

    std::unique_ptr<TFHizliSatis> till;
};

// The sale names its customer as "P004567" while the card's kartno is "004567", so the load has to
// match them without the leading letter. Sale 1 is on instalments and sale 2 is paid in cash,
// which shows that the net amount follows odemeturu.
TEST_F(StoredSaleTest, LoadShowsTheCustomerThePlanAndNoInstalmentsForDashNumbers)
{
    insert(QStringLiteral("om_kr_musteri"),
           {{QStringLiteral("kartno"), QStringLiteral("004567")}, {QStringLiteral("ad"), QStringLiteral("Mehmet")},
            {QStringLiteral("soyad"), QStringLiteral("Demir")}, {QStringLiteral("tcno"), QStringLiteral("12345678901")},
            {QStringLiteral("vergino"), QStringLiteral("9990001112")}, {QStringLiteral("adres"), QStringLiteral("Gül Sok. 3")},
            {QStringLiteral("ilce"), QStringLiteral("Kadıköy")}, {QStringLiteral("il"), QStringLiteral("İSTANBUL")},
            {QStringLiteral("onmhshesapno"), QStringLiteral("125.01.04567")}});
    satis(1, QStringLiteral("D1"),
          {{QStringLiteral("fb_musterikartno"), QStringLiteral("P004567")}, {QStringLiteral("odemeturu"), 1},
           {QStringLiteral("kk_islemno"), QStringLiteral("-")}});
    // This payment row really carries the number "-", so a plain lookup by kk_islemno would find
    // it. The empty instalment list below shows that the dash counts as no number.
    insert(QStringLiteral("om_hr_detkkodemeperakende"),
           {{QStringLiteral("islemno"), QStringLiteral("-")}, {QStringLiteral("taksitno"), 1}, {QStringLiteral("tutar"), 5.0}});
    till->BtnEkleClick();
    till->KayitOku(1);
    // BtnEkleClick left the till in Ekle, so Gozat is the sign that the load took place; the
    // checks after it would be pointless otherwise.
    ASSERT_EQ(till->glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(etiket("LblMusteriKodu"), QStringLiteral("P004567"));
    // The card has both a tcno and a vergino; the label shows the tcno.
    EXPECT_EQ(etiket("LblVergiNo"), QStringLiteral("12345678901"));
    EXPECT_EQ(etiket("lblFaturaAdres"), QStringLiteral("Mehmet Demir Gül Sok. 3 Kadıköy İSTANBUL"));
    EXPECT_EQ(till->satis.Taksit, 1);
    // Instalment amounts of the two lines: 120 + 240 = 360.
    EXPECT_EQ(etiket("LblNetTutar"), QStringLiteral("360,00"));
    EXPECT_TRUE(till->satis.taksitler.isEmpty());
    EXPECT_EQ(till->satis.mtSatis.rowCount(), 2);

    // the default customer keeps its stored account with the name stored on the sale
    satis(2, QStringLiteral("D1"));
    till->BtnEkleClick();
    till->KayitOku(2);
    EXPECT_EQ(etiket("LblMusteriKodu"), QStringLiteral("M000050"));
    EXPECT_EQ(etiket("lblFaturaAdres"), QStringLiteral("ALİ VELİ"));
    // Cash amounts of the two lines: 100 + 200 = 300.
    EXPECT_EQ(etiket("LblNetTutar"), QStringLiteral("300,00"));
}

// Of four sales two can be reached: number 2 lies in warehouse D2, which the user's list lacks,
// and number 4 is marked deleted. The find list, the load by number and the navigation must each
// leave both out.
TEST_F(StoredSaleTest, FindListNavigationAndLoadsAdmitOnlyTheUsersWarehouses)
{
    dm.glbKullaniciAdi = QStringLiteral("ayse");
    dm.SLDepoKartYetki = {QStringLiteral("D1")};
    satis(1, QStringLiteral("D1"));
    satis(2, QStringLiteral("D2"));
    satis(3, QStringLiteral("D1"));
    satis(4, QStringLiteral("D1"), {{QStringLiteral("silindi"), 1}});
    HizliSatisBelgeService belge(dm);
    SqlQuery q = dm.DbBaglanti.query(belge.bulSql());
    q.exec();
    QStringList bulunan;
    while (q.next())
        bulunan << q.value(0).toString() + QLatin1Char(' ') + q.value(5).toString();
    // The lists are compared in order, so the query has to give sale 1 before sale 3. The text
    // behind the number is column 5, the payment type, which is cash for odemeturu 0.
    EXPECT_EQ(bulunan, (QStringList{QStringLiteral("1 Peşin Ödeme"), QStringLiteral("3 Peşin Ödeme")}));

    till->BtnEkleClick();
    till->KayitOku(2);   // another warehouse's sale counts as not in use
    // A refused load leaves the till in the state BtnEkleClick gave it.
    EXPECT_EQ(till->glbDurum, TFBaseHareket::Ekle);
    struct Adim {
        const char* yon;
        qint64 beklenen;
    };
    // The steps run on from one another: at the last sale "Sonraki" stays on 3, "Önceki" passes
    // over 2 to 1, and a further "Önceki" stays on 1. No step leaves the till without a sale.
    for (const Adim& a : {Adim{"Son", 3}, Adim{"Sonraki", 3}, Adim{"Önceki", 1}, Adim{"Önceki", 1}, Adim{"İlk", 1},
                          Adim{"Sonraki", 3}}) {
        // The step names hold letters outside Latin-1 such as İ, so they are read as UTF-8 and not
        // with QLatin1String as the object names are.
        till->gez(QString::fromUtf8(a.yon));
        EXPECT_EQ(till->satis.HareketNo.toLongLong(), a.beklenen) << a.yon;
        EXPECT_EQ(till->glbDurum, TFBaseHareket::Gozat);
    }
}

// The limit is reached when the sale's age equals the number of days: with 2 days, a sale 2 days
// old is refused and one a day old can be changed. 0 days means no limit, so even 400 days pass.
TEST_F(StoredSaleTest, ChangeIsRefusedPastTheIntegrationDays)
{
    struct Case {
        int gunler, once;
        bool izin;
    };
    qint64 no = 0;
    for (const Case& c : {Case{2, 2, false}, Case{2, 1, true}, Case{0, 400, true}}) {
        dm.FlgEntegreGun = c.gunler;
        // Each case gets a sale and number of its own, dated back from the date TDm::GetSqlDate
        // gives.
        satis(++no, QStringLiteral("D1"), {}, TDm::GetSqlDate().addDays(-c.once));
        // An allowed case leaves the till in Degistir, so the change is given up before the next
        // case starts.
        till->BtnVazgecClick();
        till->BtnEkleClick();
        till->KayitOku(no);
        // Drops the messages of the earlier cases; the first one's refusal would otherwise count
        // against the second.
        script.clearShown();
        till->BtnDegistirClick();
        EXPECT_EQ(till->glbDurum, c.izin ? TFBaseHareket::Degistir : TFBaseHareket::Gozat) << c.gunler << " " << c.once;
        EXPECT_EQ(script.shown().contains(QStringLiteral("Entegre Tarihi Geçmiş Kayıtlarda Değişiklik Yapılamaz!")), !c.izin);
    }
}

// Sale 1 is tied to an exchange (5), a card payment (11), a cash receipt (40) and two vouchers (15
// and 16). Deleting keeps the sale and the exchange with their lines and marks the headers, while
// payments and vouchers are removed outright.
TEST_F(StoredSaleTest, DeleteMarksBothHeadersAndRemovesPaymentsAndVouchers)
{
    satis(1, QStringLiteral("D1"),
          {{QStringLiteral("degisimhareketno"), 5}, {QStringLiteral("kk_islemno"), QStringLiteral("11")},
           {QStringLiteral("kktutar"), 100.0}, {QStringLiteral("nakit_tutar"), 200.0},
           {QStringLiteral("onmhsfisno"), QStringLiteral("15,16")}, {QStringLiteral("onmhskasano"), QStringLiteral("40")}});
    insert(QStringLiteral("sss_hr_basperakendeiade"), {{QStringLiteral("hareketno"), 5}, {QStringLiteral("silindi"), 0},
                                                       {QStringLiteral("satishareketno"), 1}});
    insert(QStringLiteral("sss_hr_detperakendeiade"),
           {{QStringLiteral("hareketno"), 5}, {QStringLiteral("sirano"), 1}, {QStringLiteral("stokkod"), QStringLiteral("S1")},
            {QStringLiteral("miktar"), 1.0}, {QStringLiteral("tutar"), 1250.0}, {QStringLiteral("tutar2"), 1300.0}});
    // Two instalments of 50 make up the kktutar of 100; with the 200 in cash they cover the sale's
    // 300.
    for (int t = 1; t <= 2; ++t)
        insert(QStringLiteral("om_hr_detkkodemeperakende"), {{QStringLiteral("islemno"), QStringLiteral("11")},
                                                              {QStringLiteral("taksitno"), t}, {QStringLiteral("tutar"), 50.0}});
    insert(QStringLiteral("om_hr_baskasatahsil"), {{QStringLiteral("hareketno"), 40}, {QStringLiteral("drm"), QStringLiteral("2")}});
    insert(QStringLiteral("om_hr_detkasatahsil"), {{QStringLiteral("hareketno"), 40}, {QStringLiteral("tutar"), 200.0}});
    // onmhsfisno holds both numbers in one text, "15,16", so the delete has to take it apart to
    // reach both vouchers.
    for (int f : {15, 16}) {
        insert(QStringLiteral("om_hr_basfis"), {{QStringLiteral("hareketno"), f}});
        insert(QStringLiteral("om_hr_detfis"), {{QStringLiteral("hareketno"), f}, {QStringLiteral("sirano"), 1}});
    }
    // Same customer but a number the sale does not refer to: this row must outlive the delete, as
    // the last check shows.
    insert(QStringLiteral("om_hr_carihareket"), {{QStringLiteral("hareketno"), 77}, {QStringLiteral("carino"), QStringLiteral("M000050")}});
    till->BtnEkleClick();
    till->KayitOku(1);
    ASSERT_EQ(till->glbDurum, TFBaseHareket::Gozat);
    // The credit comes from the exchange line's tutar, 1250, and not from its tutar2, 1300. Being
    // above a thousand, it would expose a detour through text with a grouping mark.
    EXPECT_DOUBLE_EQ(till->satis.D_PesinTutar, 1250);   // the exchange credit travels as a number

    // The refusal comes first, on the same sale, so it shows that the question is asked before
    // anything is written.
    script.answer(DlgButton::No);
    till->BtnSilClick();
    EXPECT_EQ(say(QStringLiteral("select silindi from sss_hr_basperakende where hareketno = 1")), 0);

    script.answer(DlgButton::Yes);
    till->BtnSilClick();
    EXPECT_EQ(till->glbDurum, TFBaseHareket::Bos);
    // The header row stays, with the user, day and time of the deletion written into it.
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_hr_basperakende where hareketno = 1 and silindi = 1 and "
                                 "deluser = 'Talvo' and deldate = current_date and deltime is not null")),
              1);
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_hr_basperakendeiade where hareketno = 5 and silindi = 1 and "
                                 "deluser = 'Talvo'")),
              1);
    // The lines of both documents are still there, so a deleted sale can still be read in full.
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_hr_detperakende where hareketno = 1")), 2);
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_hr_detperakendeiade where hareketno = 5")), 1);
    // Whole tables are counted: they hold just the rows inserted above, so 0 also proves that both
    // vouchers and both instalments went.
    for (const char* tablo : {"om_hr_detkkodemeperakende", "om_hr_baskasatahsil", "om_hr_detkasatahsil", "om_hr_basfis",
                              "om_hr_detfis"})
        EXPECT_EQ(say(QStringLiteral("select count(*) from ") + QLatin1String(tablo)), 0) << tablo;
    EXPECT_EQ(say(QStringLiteral("select count(*) from om_hr_carihareket")), 1);
}

// Follows one card through its life: a new card draws number 4567 and opens account 125.01.04567,
// a second card is refused because its account is taken, and the first is then edited in place.
// The parts build on each other's rows, so their order matters.
TEST_F(StoredSaleTest, NewCustomerCardDrawsItsNumberOpensItsAccountAndHandsItBack)
{
    // The counter holds the last number used, so the next card gets 4567, shown as "P004567".
    exec(QStringLiteral("update referanslar set referans = 4566 where tabloadi = 'MusteriKartNo'"));
    exec(QStringLiteral("delete from city"));   // the test's own cities and towns, not the template's lists
    exec(QStringLiteral("delete from town"));
    insert(QStringLiteral("city"), {{QStringLiteral("id"), 1}, {QStringLiteral("name"), QStringLiteral("ANKARA")}});
    insert(QStringLiteral("city"), {{QStringLiteral("id"), 2}, {QStringLiteral("name"), QStringLiteral("İSTANBUL")}});
    insert(QStringLiteral("town"), {{QStringLiteral("id"), 1}, {QStringLiteral("city_id"), 2}, {QStringLiteral("name"), QStringLiteral("Kadıköy")}});
    insert(QStringLiteral("town"), {{QStringLiteral("id"), 2}, {QStringLiteral("city_id"), 1}, {QStringLiteral("name"), QStringLiteral("Çankaya")}});
    till->BtnEkleClick();
    QString gosterilen;
    // Stands in for the user while the card dialog is open. The number is read before saving, as
    // it is already on show when the dialog opens.
    cevap = [&](QDialog* d) {
        auto* k = qobject_cast<TFHizliSatisMusteri*>(d);
        gosterilen = k->EdtId->text();
        k->EdtAd->setText(QStringLiteral("Mehmet"));
        k->EdtSoyad->setText(QStringLiteral("Demir"));
        k->cbEvSehir->setCurrentIndex(1);
        // The towns are refilled after the city is chosen. Index 1 is İSTANBUL with city_id 2, so
        // Kadıköy alone is offered and Çankaya is not.
        k->ilceleriDoldur();
        EXPECT_EQ(k->cbEvSemt->count(), 1);
        k->cbEvSemt->setCurrentIndex(0);
        k->BtnKaydet->click();
        return k->result();
    };
    // Agrees to opening the account; the next test answers No at this point.
    script.answer(DlgButton::Yes);
    till->BtnMusteriEkle->click();
    EXPECT_EQ(gosterilen, QStringLiteral("P004567"));
    // The chosen town is stored in both semt and ilce, and kebir is the first part of the account
    // number.
    EXPECT_EQ(deger(QStringLiteral("select unvan || '|' || onmhshesapno || '|' || semt || '|' || ilce || '|' || kebir "
                                   "from om_kr_musteri where kartno = '004567'"))
                  .toString(),
              QStringLiteral("Mehmet Demir|125.01.04567|Kadıköy|Kadıköy|125"));
    EXPECT_EQ(say(QStringLiteral("select count(*) from om_kr_hesapplani where hesapno = '125.01.04567' and flgalt = 1 "
                                 "and duzey = 3 and aktif = 1 and unvan = 'Mehmet Demir'")),
              1);
    // Exactly one number was used up, from 4566 to 4567.
    EXPECT_EQ(deger(QStringLiteral("select referans from referanslar where tabloadi = 'MusteriKartNo'")).toLongLong(), 4567);
    EXPECT_EQ(etiket("LblMusteriKodu"), QStringLiteral("P004567"));
    EXPECT_EQ(till->satis.OnMhsHesapNo, QStringLiteral("125.01.04567"));

    // 100000 further the account is another card's: refused, nothing written
    exec(QStringLiteral("update referanslar set referans = 104566 where tabloadi = 'MusteriKartNo'"));
    // The counter now gives 104567, but the account takes just the last five digits: 125.01.04567
    // again, which the first card holds.
    cevap = [&](QDialog* d) {
        auto* k = qobject_cast<TFHizliSatisMusteri*>(d);
        k->EdtAd->setText(QStringLiteral("Ayşe"));
        k->EdtSoyad->setText(QStringLiteral("Kaya"));
        k->BtnKaydet->click();
        return k->result();
    };
    till->BtnMusteriEkle->click();
    // The message names both the account and the card that holds it, so the user can find the
    // clash.
    EXPECT_TRUE(script.lastShown().contains(QStringLiteral("125.01.04567"))) << script.lastShown().toStdString();
    EXPECT_TRUE(script.lastShown().contains(QStringLiteral("P004567")));
    EXPECT_EQ(say(QStringLiteral("select count(*) from om_kr_musteri")), 1);
    // The refused card leaves the sale with the customer it had.
    EXPECT_EQ(etiket("LblMusteriKodu"), QStringLiteral("P004567"));

    // editing keeps number, date, group, active flag and account
    exec(QStringLiteral("update om_kr_musteri set tarih = '2026-01-05', aktif = 1"));
    // The search button opens the card of the customer on the sale, hence "Mehmet" in the name
    // field. "Moda" is not among the towns; the box takes free text.
    cevap = [&](QDialog* d) {
        auto* k = qobject_cast<TFHizliSatisMusteri*>(d);
        EXPECT_EQ(k->EdtAd->text(), QStringLiteral("Mehmet"));
        k->EdtAd->setText(QStringLiteral("Mehmet Ali"));
        k->cbEvSemt->setEditText(QStringLiteral("Moda"));
        k->BtnKaydet->click();
        return k->result();
    };
    till->BtnMusteriBul->click();
    // The title is built anew from name and surname, and the typed town goes to both semt and
    // ilce. The date and flag set by SQL just before come back unchanged.
    EXPECT_EQ(deger(QStringLiteral("select unvan || '|' || onmhshesapno || '|' || semt || '|' || ilce || '|' || kebir "
                                   "|| '|' || tarih || '|' || aktif from om_kr_musteri where kartno = '004567'"))
                  .toString(),
              QStringLiteral("Mehmet Ali Demir|125.01.04567|Moda|Moda|125|2026-01-05|1"));
    // The name is 16 characters long; the address behind it is left out of the comparison.
    EXPECT_EQ(etiket("lblFaturaAdres").left(16), QStringLiteral("Mehmet Ali Demir"));
}

TEST_F(StoredSaleTest, AnsweringNoToTheAccountQuestionWritesNothing)
{
    cevap = [&](QDialog* d) {
        auto* k = qobject_cast<TFHizliSatisMusteri*>(d);
        k->EdtAd->setText(QStringLiteral("Can"));
        k->BtnKaydet->click();
        // Passes if the dialog is still open after the refused save, or if it closed without being
        // accepted.
        EXPECT_TRUE(k->isVisible() || k->result() != QDialog::Accepted);
        return k->result();
    };
    script.answer(DlgButton::No);
    till->BtnMusteriEkle->click();
    EXPECT_EQ(script.lastShown(), QStringLiteral("Ön Muhasebe Hesabı boş olamaz"));
    EXPECT_EQ(say(QStringLiteral("select count(*) from om_kr_musteri")), 0);
    // The counter still stands at 0, so a refused save uses up no card number.
    EXPECT_EQ(say(QStringLiteral("select referans from referanslar where tabloadi = 'MusteriKartNo'")), 0);
}

} // namespace

namespace {

// Prices include VAT: 108 at 8 percent is 100 net and 59 at 18 percent is 50 net. B18 and C18
// share account, net price and rate, so they merge into one row of 2 x 50. Net 100 + 100 = 200,
// VAT 8 + 9 + 9 = 26, total 226.
TEST_F(StoredSaleTest, SlipPricesEachLineWithItsModelVatAndGroupsEqualRows)
{
    insert(QStringLiteral("om_kr_hesapplani"), {{QStringLiteral("hesapno"), QStringLiteral("600.01.00001")},
                                                {QStringLiteral("unvan"), QStringLiteral("PERAKENDE SATIŞ")},
                                                {QStringLiteral("flgalt"), 1}, {QStringLiteral("aktif"), 1}});
    for (const auto& [model, kdv] : {std::pair{"M8", 8.0}, {"M18", 18.0}})
        insert(QStringLiteral("sss_kr_modelkart"), {{QStringLiteral("modelkod"), QLatin1String(model)}, {QStringLiteral("kdv"), kdv}});
    stok(QStringLiteral("A8"), QStringLiteral("1000000000008"), 108, 120, QStringLiteral("M8"));
    stok(QStringLiteral("B18"), QStringLiteral("1000000000018"), 59, 70, QStringLiteral("M18"));
    stok(QStringLiteral("C18"), QStringLiteral("1000000000028"), 59, 70, QStringLiteral("M18"));
    HizliSatisFisi fis;
    fis.planYaz(true);
    const auto satir = [&](const char* stok, double fiyat, double miktar) {
        const int r = fis.satirEkle();
        fis.mtSatis.setValue(r, QStringLiteral("StokKod"), QLatin1String(stok));
        fis.mtSatis.setValue(r, QStringLiteral("BCode"), fiyat);
        fis.miktarYaz(r, miktar);
    };
    satir("A8", 108, 1);
    satir("B18", 59, 1);
    satir("C18", 59, 1);   // another product on the same account, price and rate
    fis.NakitOdeme = QStringLiteral("226,00 TL NAKİT TAHSİLATI YAPILMIŞTIR!");
    PerakendeFisBaskisi b;
    HizliSatisYazdirService(dm).hazirla(fis, b);
    ASSERT_EQ(b.mtFatura.rowCount(), 2);
    QStringList satirlar;
    for (int r = 0; r < 2; ++r)
        satirlar << QStringLiteral("%1 x %2 = %3")
                        .arg(b.mtFatura.value(r, QStringLiteral("Miktar")).toDouble())
                        .arg(b.mtFatura.value(r, QStringLiteral("BirimFiyat")).toDouble(), 0, 'f', 2)
                        .arg(b.mtFatura.value(r, QStringLiteral("Tutar")).toDouble(), 0, 'f', 2);
    // Sorted before comparing, so the check does not depend on the order of the groups.
    satirlar.sort();
    EXPECT_EQ(satirlar, (QStringList{QStringLiteral("1 x 100.00 = 100.00"), QStringLiteral("2 x 50.00 = 100.00")}));
    EXPECT_EQ(b.metinler.value(QStringLiteral("lb_tutar")), QStringLiteral("200,00"));
    EXPECT_EQ(b.metinler.value(QStringLiteral("lb_kdvtutar")), QStringLiteral("26,00"));
    EXPECT_EQ(b.metinler.value(QStringLiteral("lb_toptutar")), QStringLiteral("226,00"));
    // The expected words come from the same function, so this checks the amount passed on and not
    // the wording.
    EXPECT_EQ(b.metinler.value(QStringLiteral("lb_yaziyla")), TDm::rakyazf(QStringLiteral(","), 226, 0));
    // The payment text goes in with a blank before it.
    EXPECT_EQ(b.metinler.value(QStringLiteral("lb_tahsilat")), QStringLiteral(" 226,00 TL NAKİT TAHSİLATI YAPILMIŞTIR!"));

    // One line without a sales account is enough to stop the whole slip. The sale object is
    // unchanged, so the account must be read from the stock card on each call.
    exec(QStringLiteral("update sss_kr_stokkart set satishesapno = null where stokkod = 'C18'"));
    EXPECT_THROW(HizliSatisYazdirService(dm).hazirla(fis, b), Abort);
    EXPECT_EQ(script.lastShown(), QStringLiteral("HesapNo Olmayan Kalemler Var!"));
}

} // namespace
