// The save of the invoice from movements: checks, one transaction with postings, lines,
// header, counters, marking and voucher; the waybill; refusals that write nothing.
#include "invoicing/tests/SSSFaturaFixture.h"

#include "core/FaturaMuhasebesi.h"
#include "invoicing/SSSFaturaKayit.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"

#include <QCheckBox>
#include <QLineEdit>

using namespace talvo;

namespace {

// Adds known counters and two despatches to the company, so that the numbers a save hands out can
// be written down in advance. Most tests drive the form through BtnKaydetClick; the currency test
// calls SSSFaturaKayit directly.
class SSSFaturaKayitTest : public talvo::testing::SSSFaturaFixture {
protected:
    void SetUp() override
    {
        // The base must run first, since sayacYaz needs the open TDm. The three start values lie
        // far apart, so a number in a result shows which counter it came from.
        SSSFaturaFixture::SetUp();
        sayacYaz("FaturaSistemNo", 100);
        sayacYaz("CariHareket", 200);
        sayacYaz("SatisFaturasi", 50);
    }
    // Despatches 51 (term 45, added VAT 12) and 52 (added VAT 8, discount 5) of M001.
    void sevkler()
    {
        // The shop exists so that the posting descriptions can end in its name; of the two
        // despatches only 52 refers to it, and only 52 carries the fb_ customer fields.
        exec(QStringLiteral("insert into sss_kr_magaza (magazakod, unvan) values ('001', 'MERKEZ MAĞAZA')"));
        bas("sss_hr_bassevk", 51, "M001", gun,
            {{QStringLiteral("sipvade"), 45}, {QStringLiteral("eklenecekkdv"), 12}, {QStringLiteral("indirileniskonto"), 0}});
        bas("sss_hr_bassevk", 52, "M001", gun,
            {{QStringLiteral("sipvade"), 0}, {QStringLiteral("eklenecekkdv"), 8}, {QStringLiteral("indirileniskonto"), 5},
             {QStringLiteral("magaza_kod"), QStringLiteral("001")},
             {QStringLiteral("fb_musteri"), QStringLiteral("MODA BUTİK ŞUBE")}, {QStringLiteral("fb_il"), QStringLiteral("İZMİR")}});
        // Grouped by model, M1 collects 3 x 12 + 1 x 20 = 56 with VAT 7.2 + 4 = 11.2 and a second
        // price of 4 x 2 = 8. M2 stands alone with 10 and VAT 2, and has no second price.
        satir("sss_hr_detsevk", 51, "M1-K-S", "M1", 3, 12, 20, 7.2, "TL", 2);
        satir("sss_hr_detsevk", 52, "M1-M-S", "M1", 1, 20, 20, 4, "TL", 2);
        satir("sss_hr_detsevk", 52, "M2-S", "M2", 2, 5, 20, 2);
    }
    int satirSayisi(const char* tablo)
    {
        return deger(QStringLiteral("select count(*) from ") + QString::fromLatin1(tablo)).toInt();
    }
};

TEST_F(SSSFaturaKayitTest, ChecksStopInTheirOrderAndWriteNothing)
{
    sevkler();
    auto f = ac("Sevk", "chbModelGruplu");
    f->EdtCariNo->setChecked(QStringLiteral("M001"), true);
    f->hareketSec(51, true);
    // Each case names the fault it puts into a valid form, the message expected and the field that
    // should get the focus; a null focus means it is not checked.
    const struct {
        const char* ad;
        std::function<void(TFrmSSSFatura&)> boz;
        QString mesaj;
        const char* odak;
    } durumlar[] = {
        {"number", [](TFrmSSSFatura& x) { x.EdtFaturaNo->clear(); x.IslemKurGbp = 0; }, QStringLiteral("Fatura No Boş Olamaz!"),
         "EdtFaturaNo"},
        {"rate", [](TFrmSSSFatura& x) { x.IslemKurGbp = 0; x.mt->clear(); }, QStringLiteral("Seçilen tarihteki kur tanımlı değil!"),
         "EdtFaturaTarih"},
        {"no line", [](TFrmSSSFatura& x) { x.mt->clear(); }, QStringLiteral("Fiyat Girilmedi!"), nullptr},
        {"zero amounts",
         [](TFrmSSSFatura& x) {
             // All three amounts are set to zero, because a line with any one of them left would
             // still carry a value.
             for (const char* a : {"Tutar", "TCode", "KdvTutar"})
                 x.mt->setValue(0, QLatin1String(a), 0.0);
         },
         QStringLiteral("Fiyat Girilmedi!"), nullptr},
        {"blank account", [](TFrmSSSFatura& x) { x.mt->setValue(0, QStringLiteral("HesapNo"), QStringLiteral("   .  .     ")); },
         QStringLiteral("HesapNo Seçili Olmayan Modeller Mevcut!Kayıt Yapılamaz!Model/Stok : M1"), nullptr},
        {"empty account", [](TFrmSSSFatura& x) { x.mt->setValue(0, QStringLiteral("HesapNo"), QString()); },
         QStringLiteral("HesapNo Seçili Olmayan Modeller Mevcut!Kayıt Yapılamaz!Model/Stok : M1"), nullptr},
    };
    for (const auto& d : durumlar) {
        // Unticking and ticking the despatch again rebuilds the rows, which earlier cases have
        // cleared or changed.
        f->hareketSec(51, false);
        f->hareketSec(51, true);
        f->EdtFaturaNo->setText(QStringLiteral("FT-57"));
        f->AutoEdit = true;   // the test's own changes, not a user's edit
        d.boz(*f);
        f->AutoEdit = false;
        // A script per case keeps the messages apart, so the comparison also fails if a second
        // dialog follows the expected one.
        DialogScript ds;
        f->BtnKaydetClick();
        EXPECT_EQ(ds.shown(), QStringList{d.mesaj}) << d.ad;
        if (d.odak) {
            // focusWidget() of the form remembers the child that was last given the focus, even
            // when the window itself is not active, so the check does not depend on the desktop.
            EXPECT_EQ(f->focusWidget() ? f->focusWidget()->objectName() : QString(), QString::fromLatin1(d.odak)) << d.ad;
        }
        // Restores the day's GBP rate from SetUp; with the 0 left by the first two cases, the
        // later ones would stop at the rate message.
        f->IslemKurGbp = 40;
    }
    // The counter is checked along with the tables, as a refused save must not use up a system
    // number either.
    EXPECT_EQ(satirSayisi("om_hr_basfatura"), 0);
    EXPECT_EQ(satirSayisi("om_hr_carihareket"), 0);
    EXPECT_EQ(sayac("FaturaSistemNo"), 100);
    // the marketplace kind has nothing to save
    SSSFaturaGirdi g;
    g.tur = faturaTuruBul(QStringLiteral("PazarYeri"));
    EXPECT_TRUE(SSSFaturaKayit(*dm).kontrol(g).has_value());
}

// Follows one save from the ticked despatches to every place it writes: counters, header, lines,
// four postings with their match rows, the marks on the despatches and the cleared form.
TEST_F(SSSFaturaKayitTest, DespatchInvoicePostsWritesMarksAndBuildsTheVoucherInOneSave)
{
    sevkler();
    auto f = ac("Sevk", "chbModelGruplu");
    f->EdtCariNo->setChecked(QStringLiteral("M001"), true);
    f->hareketSec(51, true);
    f->hareketSec(52, true);
    // Three despatch lines become two rows, because the M1 lines of 51 and 52 are merged.
    ASSERT_EQ(f->mt->rowCount(), 2);
    // Row 0 is the merged M1 row; its text is expected below as the batch of both M1 despatch
    // lines.
    f->mt->setValue(0, QStringLiteral("Aciklama"), QStringLiteral("L7"));
    f->EdtFaturaNo->setText(QStringLiteral("FT-57"));
    DialogScript ds;
    f->BtnKaydetClick();
    ASSERT_TRUE(ds.shown().isEmpty()) << ds.shown().join(u'|').toStdString();

    // numbers: the stored counters plus two, the official posting after the second-price one
    EXPECT_EQ(sayac("FaturaSistemNo"), 102);
    // Four numbers are used, 202 to 205: second price, official, added VAT and discount.
    EXPECT_EQ(sayac("CariHareket"), 205);
    // The sales counter takes the digits of the typed number FT-57, not its old value 50 plus
    // something.
    EXPECT_EQ(sayac("SatisFaturasi"), 57);
    const QVariantMap s{{QStringLiteral("s"), 102}};
    // Both lists end in a comma. The header links only the two main postings, 202 and 203; the
    // surcharge and discount postings are linked from the despatches instead.
    EXPECT_EQ(deger(QStringLiteral("select tip || '/' || origintablo || '/' || originidler || '/' || link_carihareketnolar "
                                   "from om_hr_basfatura where sistemno = :s"), s)
                  .toString(),
              QStringLiteral("SF/SEVK/51,52,/202,203,"));
    // A number other than 0 shows that the voucher was built and linked to the header.
    EXPECT_NE(deger(QStringLiteral("select link_onmhsfisno from om_hr_basfatura where sistemno = :s"), s).toString(),
              QStringLiteral("0"));
    // 10 May plus the 45 days of despatch 51 is 24 June; the term 0 of despatch 52 does not
    // shorten it.
    EXPECT_EQ(deger(QStringLiteral("select dtarih from om_hr_basfatura where sistemno = :s"), s).toDate(), QDate(2024, 6, 24));
    // The city comes from despatch 52, the one with customer fields, although 51 is the first in
    // the list.
    EXPECT_EQ(deger(QStringLiteral("select fb_il from om_hr_basfatura where sistemno = :s"), s).toString(), QStringLiteral("İZMİR"));
    // The lines share a single faturaid, and are numbered from 1 again whatever their numbers in
    // the despatches were.
    EXPECT_EQ(deger(QStringLiteral("select count(distinct faturaid) from om_hr_detfatura where sistemno = :s"), s).toInt(), 1);
    EXPECT_EQ(deger(QStringLiteral("select list(sirano) from om_hr_detfatura where sistemno = :s"), s).toString(),
              QStringLiteral("1,2"));

    // the four postings: sides, states, descriptions and their own match amounts
    struct Satir {
        qint64 no;
        const char* drm;
        double borc, alacak, eslesme;
        const char* aciklama;
    };
    // The second-price total is 4 pieces x 2 = 8. The official one is both net amounts with their
    // VAT: 56 + 11.2 + 10 + 2 = 79.2.
    const double ikinci = 4 * 2, resmi = 56 + 11.2 + 10 + 2;
    // The added VAT of both despatches is summed into one debit of 20. The discount of 5 is the
    // one posting on the credit side, as it lowers what the customer owes.
    const Satir beklenen[] = {
        {202, "2", ikinci, 0, ikinci, "FT-57 no\"lu Sevk T2  MERKEZ MAĞAZA"},
        {203, "1", resmi, 0, resmi, "FT-57 no\"lu Sevk T1  MERKEZ MAĞAZA"},
        {204, "2", 12 + 8, 0, 20, "FT-57 no\"lu  Kdv Eklentisi "},
        {205, "2", 0, 5, 5, "FT-57 no\"lu  Satis İskontosu "},
    };
    for (const Satir& b : beklenen) {
        // The join accepts either side of the match row, because a debit posting is stored there
        // as borchareketno and a credit posting as alacakhareketno.
        SqlQuery q = dm->DbBaglanti.query(QStringLiteral(
            "select c.drm, c.borc, c.alacak, c.aciklama, c.origintablo, c.originid, c.tip, d.tutar, d.borchareketno, "
            "d.alacakhareketno from om_hr_carihareket c join om_hr_detcarihareket d on d.borchareketno = c.hareketno "
            "or d.alacakhareketno = c.hareketno where c.hareketno = :n"));
        q.bind(QStringLiteral("n"), b.no).exec();
        ASSERT_TRUE(q.next()) << b.no;
        EXPECT_EQ(q.str(QStringLiteral("drm")).trimmed(), QString::fromLatin1(b.drm)) << b.no;
        EXPECT_DOUBLE_EQ(q.value(QStringLiteral("borc")).toDouble(), b.borc) << b.no;
        EXPECT_DOUBLE_EQ(q.value(QStringLiteral("alacak")).toDouble(), b.alacak) << b.no;
        // The match row carries the posting's own amount, and is found for the surcharge and the
        // discount as well.
        EXPECT_DOUBLE_EQ(q.value(QStringLiteral("tutar")).toDouble(), b.eslesme) << b.no;
        EXPECT_EQ(q.str(QStringLiteral("aciklama")), QString::fromUtf8(b.aciklama)) << b.no;
        EXPECT_EQ(q.str(QStringLiteral("origintablo")).trimmed(), QStringLiteral("Sevk")) << b.no;
        EXPECT_EQ(q.str(QStringLiteral("originid")).trimmed(), QStringLiteral("102")) << b.no;
        EXPECT_EQ(q.str(QStringLiteral("tip")).trimmed(), QStringLiteral("3")) << b.no;
    }
    // the despatches are marked, with their surcharge postings; the batch follows the model
    EXPECT_EQ(deger(QStringLiteral("select list(link_faturasistemno || ':' || eklenecekkdvhareket || ':' || "
                                   "indirileniskontohareket) from sss_hr_bassevk"))
                  .toString(),
              QStringLiteral("102:204:205,102:204:205"));
    EXPECT_EQ(deger(QStringLiteral("select count(*) from sss_hr_detsevk where partino = 'L7'")).toInt(), 2);
    // the form: empty, the account gone from the list
    EXPECT_TRUE(f->EdtFaturaNo->text().isEmpty());
    EXPECT_EQ(f->mt->rowCount(), 0);
    // Both despatches of M001 are now invoiced and no other account has a movement, so the account
    // list is empty.
    EXPECT_EQ(f->EdtCariNo->entryCount(), 0);
    EXPECT_TRUE(f->EdtcariUnvan->text().isEmpty());
    // The number of the VAT posting is still readable from the form after its fields were cleared.
    EXPECT_EQ(f->EkKdvHareket, 204);
}

// Calls the save without a form, so that the line currency, the invoice currency and the rates can
// be chosen freely: a USD line on a EUR invoice.
TEST_F(SSSFaturaKayitTest, LinesAndPostingsAreConvertedIntoTheInvoiceCurrency)
{
    const FaturaTuru* mg = faturaTuruBul(QStringLiteral("MalGiris"));
    bas("sss_hr_basmalgiris", 8, "S001", gun);
    SSSFaturaGirdi g;
    g.tur = mg;
    g.cariNo = QStringLiteral("S001");
    g.faturaNo = QStringLiteral("A-12");
    g.tarih = gun;
    g.vade = gun;
    g.saat = QTime(10, 0);
    g.paraBirimi = QStringLiteral("EUR");
    // These rates differ from those stored for the day (31/34/40), so the expected amounts hold
    // only if the save uses the rates handed to it.
    g.kurUsd = 30;
    g.kurEur = 33;
    g.kurGbp = 38;
    // Names the receipt by number and table, the row written by bas above; originIdler is the same
    // selection as text, in the comma-ended form the header stores.
    g.secili = {{8, QStringLiteral("sss_hr_basmalgiris")}};
    g.originIdler = QStringLiteral("8,");
    SSSKayitSatiri s;
    s.stokKod = QStringLiteral("M1");
    s.hesapNo = QStringLiteral("153.01");
    s.pb = QStringLiteral("USD");
    s.miktar = 5;
    s.birimFiyat = 44;
    s.tutar = 220;   // 200 EUR
    s.topTutar = 220;
    g.satirlar << s;
    const SSSFaturaSonuc r = SSSFaturaKayit(*dm).kaydet(g);
    const QVariantMap n{{QStringLiteral("s"), r.sistemNo}};
    // Amounts go from USD to EUR through TL: 220 x 30 / 33 = 200 for the line and 44 x 30 / 33 =
    // 40 for the unit price. The quantity stays 5, so quantity times price still gives the amount.
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("select tutar from om_hr_detfatura where sistemno = :s"), n).toDouble(), 200);
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("select birimfiyat from om_hr_detfatura where sistemno = :s"), n).toDouble(), 40);
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("select miktar from om_hr_detfatura where sistemno = :s"), n).toDouble(), 5);
    EXPECT_EQ(deger(QStringLiteral("select parabirimi from om_hr_detfatura where sistemno = :s"), n).toString(),
              QStringLiteral("EUR"));
    // the official posting credits the supplier: 200 EUR at 30/33/38
    SqlQuery q = dm->DbBaglanti.query(QStringLiteral(
        "select alacak, kur, dalacak_tl, dalacak_usd, dalacak_eur, dalacak_gbp, dborc_tl from om_hr_carihareket "
        "where drm = '1'"));
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_DOUBLE_EQ(q.value(0).toDouble(), 200);
    EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 33);
    // 200 EUR x 33 = 6600 TL, and from there 6600 / 30 = 220 USD and 6600 / 38 = 173.68 GBP. The
    // last has no finite decimal form and is compared with a tolerance.
    EXPECT_DOUBLE_EQ(q.value(2).toDouble(), 6600);
    EXPECT_DOUBLE_EQ(q.value(3).toDouble(), 220);
    EXPECT_DOUBLE_EQ(q.value(4).toDouble(), 200);
    EXPECT_NEAR(q.value(5).toDouble(), 173.684210526, 1e-6);
    // The debit side stays 0, so the conversion fills only the side that was posted.
    EXPECT_DOUBLE_EQ(q.value(6).toDouble(), 0);
    // only official prices: one row, the counter plus three
    EXPECT_EQ(r.cariListesi, QStringLiteral("203,"));
    // The rates are passed in the order USD, EUR, GBP; to TL it is a plain multiplication, 50 x
    // 30.
    EXPECT_DOUBLE_EQ(faturaParasina(50, QStringLiteral("USD"), QStringLiteral("TL"), {30, 33, 38}), 1500);
}

// The same form in waybill mode: it writes an invoice header and lines and moves the counters on,
// but makes no posting or voucher and leaves the despatches open for a later invoice.
TEST_F(SSSFaturaKayitTest, WaybillStoresHeaderAndLinesOnly)
{
    sevkler();
    auto f = ac("Sevk", "chbStokGruplu", "IRS");
    f->irs = true;
    f->EdtCariNo->setChecked(QStringLiteral("M001"), true);
    f->hareketSec(52, true);
    // Grouped by stock, despatch 52 gives one row per stock code, and row 1 is M2-S.
    f->mt->setValue(1, QStringLiteral("Aciklama"), QStringLiteral("P9"));
    f->EdtFaturaNo->setText(QStringLiteral("IR-60"));
    DialogScript ds;
    f->BtnKaydetClick();
    ASSERT_TRUE(ds.shown().isEmpty()) << ds.shown().join(u'|').toStdString();
    // coalesce is needed because in SQL a null operand turns the whole concatenation into null,
    // and the posting list may be null here.
    EXPECT_EQ(deger(QStringLiteral("select tip || '/' || origintablo || '/' || link_onmhsfisno || '/' || "
                                   "coalesce(link_carihareketnolar, '') from om_hr_basfatura"))
                  .toString(),
              QStringLiteral("IRS/IRSALIYE/0/"));
    EXPECT_EQ(satirSayisi("om_hr_detfatura"), 2);
    EXPECT_EQ(satirSayisi("om_hr_carihareket"), 0);
    EXPECT_EQ(satirSayisi("om_hr_basfis"), 0);
    EXPECT_EQ(sayac("FaturaSistemNo"), 102);
    // The waybill shares the sales counter with invoices: IR-60 sets it to 60.
    EXPECT_EQ(sayac("SatisFaturasi"), 60);
    // Both despatches still have link 0, including the ticked 52.
    EXPECT_EQ(deger(QStringLiteral("select count(*) from sss_hr_bassevk where link_faturasistemno = 0")).toInt(), 2);
    // stock mode: the batch follows the stock code
    EXPECT_EQ(deger(QStringLiteral("select stokkod from sss_hr_detsevk where partino = 'P9'")).toString(),
              QStringLiteral("M2-S"));
    // the waybill's movements stay in the list
    EXPECT_EQ(f->chbBekleyenler->count(), 2);
}

// Two saves fail for different reasons and one then succeeds on the same form, which shows that a
// failure leaves neither rows nor used numbers behind and that the form can go on working.
TEST_F(SSSFaturaKayitTest, FailuresRollBackEverythingAndKeepTheForm)
{
    sevkler();
    auto f = ac("Sevk", "chbModelGruplu");
    f->EdtCariNo->setChecked(QStringLiteral("M001"), true);
    f->hareketSec(51, true);
    // an invoice number without a digit
    f->EdtFaturaNo->setText(QStringLiteral("ABC"));
    DialogScript ds;
    f->BtnKaydetClick();
    ASSERT_EQ(ds.shown().size(), 1);
    EXPECT_TRUE(ds.lastShown().startsWith(QStringLiteral("Kayıt Tamamlanamadı!\n"))) << ds.lastShown().toStdString();
    // The row and the typed number are still there, so the user can correct the number without
    // ticking again.
    EXPECT_EQ(f->mt->rowCount(), 1);
    EXPECT_EQ(f->EdtFaturaNo->text(), QStringLiteral("ABC"));

    // a despatch invoiced elsewhere after it was ticked
    exec(QStringLiteral("update sss_hr_bassevk set link_faturasistemno = 999 where hareketno = 51"));
    f->EdtFaturaNo->setText(QStringLiteral("FT-70"));
    ds.clearShown();
    f->BtnKaydetClick();
    ASSERT_EQ(ds.shown().size(), 1);
    EXPECT_TRUE(ds.lastShown().contains(QStringLiteral("Hareket listesi yenilendi."))) << ds.lastShown().toStdString();
    // Unlike the failure before, this one reloads the list, and 51 drops out because its link is
    // no longer 0.
    EXPECT_EQ(f->chbBekleyenler->count(), 1);   // 52 only

    EXPECT_EQ(satirSayisi("om_hr_basfatura"), 0);
    EXPECT_EQ(satirSayisi("om_hr_detfatura"), 0);
    EXPECT_EQ(satirSayisi("om_hr_carihareket"), 0);
    EXPECT_EQ(satirSayisi("om_hr_detcarihareket"), 0);
    // After two failed saves the counters hold their start values, so the numbers taken during a
    // save are rolled back with the rest.
    EXPECT_EQ(sayac("FaturaSistemNo"), 100);
    EXPECT_EQ(sayac("CariHareket"), 200);
    EXPECT_EQ(sayac("SatisFaturasi"), 50);
    // a number too long for the counter leaves it and the save goes on
    f->hareketSec(52, true);
    // Eleven digits exceed a 32-bit integer. SatisFaturasi keeps 50, yet the invoice is stored.
    f->EdtFaturaNo->setText(QStringLiteral("FT-99999999999"));
    ds.clearShown();
    f->BtnKaydetClick();
    EXPECT_TRUE(ds.shown().isEmpty()) << ds.shown().join(u'|').toStdString();
    EXPECT_EQ(sayac("SatisFaturasi"), 50);
    EXPECT_EQ(satirSayisi("om_hr_basfatura"), 1);
}

// Two receipts from different tables share the number 12, so marking by number alone would also
// hit the second one.
TEST_F(SSSFaturaKayitTest, ProductionInvoiceMarksOnlyTheTickedTable)
{
    bas("sss_hr_basuretimdenmalgiris", 12, "S001", gun);
    // Written with insert and not satir, as this line takes just a quantity and a unit price,
    // without VAT, currency or second price.
    insert("sss_hr_deturetimdenmalgiris", {{QStringLiteral("hareketno"), 12},
                                           {QStringLiteral("sirano"), 1},
                                           {QStringLiteral("stokkod"), QStringLiteral("M1-K-S")},
                                           {QStringLiteral("modelkod"), QStringLiteral("M1")},
                                           {QStringLiteral("miktar"), 5.0},
                                           {QStringLiteral("birimfiyat"), 4.0}});
    bas("tek_hr_basdefolugiris", 12, "S002", gun);
    auto f = ac("Uretim", "chbModelGruplu");
    f->EdtCariNo->setChecked(QStringLiteral("S001"), true);
    f->hareketSec(12, true);
    f->EdtFaturaNo->setText(QStringLiteral("U-3"));
    DialogScript ds;
    f->BtnKaydetClick();
    ASSERT_TRUE(ds.shown().isEmpty()) << ds.shown().join(u'|').toStdString();
    // The invoice number 102 lands on the ticked receipt, while the other table's receipt 12 keeps
    // 0.
    EXPECT_EQ(deger(QStringLiteral("select link_faturasistemno from sss_hr_basuretimdenmalgiris")).toLongLong(), 102);
    EXPECT_EQ(deger(QStringLiteral("select link_faturasistemno from tek_hr_basdefolugiris")).toLongLong(), 0);
    // credited, second prices only: one row on the counter plus two
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("select alacak from om_hr_carihareket where hareketno = 202")).toDouble(), 20);
    // This kind keeps its number in FasonFaturasi, which takes the 3 from U-3.
    EXPECT_EQ(sayac("FasonFaturasi"), 3);
    // the other account's receipt is still offered
    EXPECT_EQ(f->EdtCariNo->entryCount(), 1);
}

} // namespace
