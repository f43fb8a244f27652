// The general invoice form: kinds and openers, the add action, line arithmetic and checks,
// reading a stored invoice, the walk through the stored invoices, the boxes and origins.
#include "invoicing/tests/SSSFaturaFixture.h"

#include "invoicing/FaturaDeposu.h"
#include "invoicing/InvoicingScreens.h"
#include "invoicing/SerbestFatura.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "products/EskiFiyatMessageBox.h"
#include "products/IskontoYap.h"
#include "products/NitelikOrtak.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QScopeGuard>
#include <QWidget>

using namespace talvo;

namespace {

// The lookup dialog as the data module sees it: picks `secim` (nothing when empty) and keeps the queries.
class SahteArama : public TDm::ArabulPencere {
public:
    SahteArama()
    {
        grid = new GridView(&form, QStringLiteral("dbg"));
        grid->addColumn(QStringLiteral("c1"), QStringLiteral("Kod"));
        TDm::onArabulPenceresi = [this](int) -> TDm::ArabulPencere* { return this; };
    }
    ~SahteArama() override { TDm::onArabulPenceresi = nullptr; }
    GridView* aramaIzgarasi() override { return grid; }
    QWidget* pencere() override { return &form; }
    void AramaHazirla(int, const QString&, bool) override {}
    TDm::ArabulSonuc Goster(const QString& s, const QStringList&, const QString&, const QString&) override
    {
        sorgular << s;
        TDm::ArabulSonuc r;
        r.AraOk = !secim.isEmpty();
        r.degerler = secim;
        return r;
    }
    QWidget form;
    GridView* grid;
    QStringList secim, sorgular;
};

class SerbestFaturaTest : public talvo::testing::SSSFaturaFixture {
protected:
    void SetUp() override
    {
        SSSFaturaFixture::SetUp();
        dm->MusteriRoot = 1;   // every customer, no supplier
        dm->SaticiRoot = 0;
        dm->DefaultKdvOran = 20;
        for (const auto& [no, unvan] : {std::pair{"600.01", "YURT İÇİ SATIŞ"}, {"153.01", "TİCARİ MALLAR"}})
            exec(QStringLiteral("update or insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values (:h, :u, 1, 1) "
                                "matching (hesapno)"),
                 {{QStringLiteral("h"), QString::fromLatin1(no)}, {QStringLiteral("u"), QString::fromUtf8(unvan)}});
        sayacYaz("FaturaSistemNo", 300);
        sayacYaz("SatisFaturasi", 41);
        // today's selling rates, which the document base refreshes when the form shows
        kur(TDm::GetSqlDate(), "USD", 40);
        kur(TDm::GetSqlDate(), "EUR", 45);
        kur(TDm::GetSqlDate(), "GBP", 50);
    }
    std::unique_ptr<TFrmSerbestFatura> form(const char* faturaTip = "Sevk")
    {
        auto f = std::make_unique<TFrmSerbestFatura>();
        f->Fatura_Tip = QString::fromLatin1(faturaTip);
        f->show();
        return f;
    }
    // A stored invoice with one line.
    void fatura(qint64 no, const char* cari, const QDate& tarih, const char* tip = "SF", bool silindi = false)
    {
        FaturaBaslik b;
        b.sistemno = no;
        b.id = yeniFaturaGuid();
        b.faturano = QStringLiteral("A-%1").arg(no);
        b.tip = QString::fromLatin1(tip);
        b.originTablo = QStringLiteral("NAKIL");
        b.originIdler = QStringLiteral("12,15,");
        b.tarih = tarih;
        b.dtarih = tarih;
        b.dsaat = QTime(14, 5, 33);
        b.carino = QString::fromLatin1(cari);
        b.aciklama = QStringLiteral("Fatura %1").arg(no);
        b.kur[0] = 30;
        b.kur[1] = 33;
        b.kur[2] = 38;
        b.paraBirimi = no == 9 ? QStringLiteral("CHF") : QStringLiteral("USD");
        b.silindi = silindi;
        b.ihracat = true;
        b.ihrIstisnaKod = QStringLiteral("301");
        b.fbMusteri = QStringLiteral("MODA BUTİK ŞUBE");
        FaturaSatiri s;
        s.siraNo = 4;
        s.stokKod = QStringLiteral("M1");
        s.hesapNo = QStringLiteral("600.01");
        s.miktar = 2;
        s.birimFiyat = 10;
        s.tutar = 20;
        s.kdvOran = 18;
        s.kdvTutar = 3.6;
        s.topTutar = 23.6;
        s.paraBirimi = QStringLiteral("USD");
        FaturaDeposu depo(*dm);
        dm->writeTransaction([&] {
            depo.baslikEkle(b);
            depo.satirlariYaz(no, b.id, {s});
        });
    }
};

TEST_F(SerbestFaturaTest, KindsGiveTheirFormNumbersAndOpenersNeedTheRight)
{
    const struct {
        const char* tur;
        bool irs;
        int formNo;
    } tablo[] = {
        {"MalGiris", false, 161100}, {"Sevk", false, 161200},     {"AlisIade", false, 161300}, {"SevkIade", false, 161400},
        {"Nakil", false, 161600},    {"NakilIade", false, 161600}, {"Istasyon", false, 161800}, {"Uretim", false, 161900},
        {"Fire", false, 161910},     {"PazarYeri", false, 161200}, {"sevk", true, 161500},      {"SevkIade", true, 161510},
        {"MalGiris", true, 161520},  {"AlisIade", true, 161530},
    };
    for (const auto& t : tablo)
        EXPECT_EQ(TFrmSerbestFatura::formNo(QString::fromLatin1(t.tur), t.irs), t.formNo) << t.tur << t.irs;
    registerInvoicingScreens();
    DialogScript ds;
    EXPECT_FALSE(TFrmSerbestFatura::ac({{QStringLiteral("Fatura_Tip"), QStringLiteral("MalGiris")}}));
    EXPECT_EQ(ds.lastShown(), QStringLiteral("Yetkiniz Yoktur!"));
    // the kind is the opener's; a waybill stores "IRS"
    auto f = std::make_unique<TFrmSerbestFatura>();
    f->Fatura_Tip = QStringLiteral("AlisIade");
    f->irs = true;
    f->show();
    EXPECT_EQ(f->Tip, QStringLiteral("IRS"));
    EXPECT_EQ(QString::fromLatin1(f->tur()->hareketTip), QStringLiteral("AI"));
}

TEST_F(SerbestFaturaTest, AddActionShowsNumbersTodayAndOneNewLine)
{
    dm->OnMhsEtkilenmesin = 1;
    auto f = form();
    f->BtnEkleClick();
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(f->EdtSistemNo->text(), QStringLiteral("301"));
    EXPECT_EQ(f->EdtFaturaNo->text(), QStringLiteral("42"));
    EXPECT_EQ(sayac("FaturaSistemNo"), 300);   // shown, not reserved
    EXPECT_EQ(f->EdtTarih->text(), TDm::GetSqlDate().toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_TRUE(f->DSaat->text().endsWith(QStringLiteral(":00")));
    EXPECT_EQ(f->IslemKurEur, 45);
    EXPECT_EQ(f->chb_ParaBirimi->currentText(), QStringLiteral("TL"));
    EXPECT_TRUE(f->chb_drm3->isChecked());
    EXPECT_TRUE(f->chbModelKod->isChecked());
    EXPECT_EQ(f->mt->rowCount(), 1);
    EXPECT_EQ(f->mt->value(0, QStringLiteral("SiraNo")).toInt(), 1);

    // a form opened for an account starts a new invoice of it, for a user who may add one
    exec(QStringLiteral("update or insert into yetkiler (kullaniciadi, formno, yetki, ekleme) values ('ayse', 161200, "
                        "'1', '1') matching (kullaniciadi, formno)"));
    auto g = std::make_unique<TFrmSerbestFatura>();
    g->Fatura_Tip = QStringLiteral("Sevk");
    g->DefaultCariNo = QStringLiteral("M001");
    g->show();
    EXPECT_EQ(g->glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(g->EdtCariNo->text(), QStringLiteral("M001"));
    EXPECT_TRUE(g->EdtCariUnvan->text().isEmpty());
    g->EdtCariNoExit();
    EXPECT_EQ(g->EdtCariUnvan->text(), QStringLiteral("MODA BUTİK"));
}

TEST_F(SerbestFaturaTest, LineEntryChecksTheAccountAndComputesTheAmounts)
{
    auto f = form();
    f->BtnEkleClick();
    DialogScript ds;
    f->mt->setValue(0, QStringLiteral("HesapNo"), QStringLiteral("999.99"));
    EXPECT_EQ(ds.lastShown(), QStringLiteral("Girilen Kod Geçerli Değil!"));
    EXPECT_TRUE(f->mt->value(0, QStringLiteral("HesapNo")).toString().isEmpty());
    f->mt->setValue(0, QStringLiteral("ParaBirimi"), QStringLiteral("EUR"));
    f->mt->setValue(0, QStringLiteral("HesapNo"), QStringLiteral("600.01"));
    EXPECT_EQ(f->mt->value(0, QStringLiteral("HesapUnvan")).toString(), QStringLiteral("YURT İÇİ SATIŞ"));
    EXPECT_EQ(f->mt->value(0, QStringLiteral("Miktar")).toDouble(), 1);
    EXPECT_EQ(f->mt->value(0, QStringLiteral("KdvOran")).toDouble(), 20);
    EXPECT_EQ(f->mt->value(0, QStringLiteral("ParaBirimi")).toString(), QStringLiteral("TL"));
    f->mt->setValue(0, QStringLiteral("Miktar"), 4.0);
    f->mt->setValue(0, QStringLiteral("BirimFiyat"), 12.5);
    f->mt->setValue(0, QStringLiteral("BCode"), 1.0);
    const auto d = [&](const char* a) { return f->mt->value(0, QLatin1String(a)).toDouble(); };
    EXPECT_DOUBLE_EQ(d("Tutar"), 50);
    EXPECT_DOUBLE_EQ(d("TCode"), 4);
    EXPECT_DOUBLE_EQ(d("KdvTutar"), 10);
    EXPECT_DOUBLE_EQ(d("TopTutar"), 64);
    // list price less the discount rate gives the unit price; VAT rounded halves to even
    f->mt->setValue(0, QStringLiteral("IskontoOran"), 10.0);
    f->mt->setValue(0, QStringLiteral("ListeFiyat"), 20.0);
    EXPECT_DOUBLE_EQ(d("IskontoTutar"), 2);
    EXPECT_DOUBLE_EQ(d("BirimFiyat"), 18);
    EXPECT_DOUBLE_EQ(d("Tutar"), 72);
    f->mt->setValue(0, QStringLiteral("KdvOran"), 1.0);
    f->mt->setValue(0, QStringLiteral("Miktar"), 0.25);   // 4,5 x 1 % = 0,045
    EXPECT_DOUBLE_EQ(d("KdvTutar"), 0.04);

    // a line without an account name is not posted
    const int r = f->dbgTV->insertRow();
    ASSERT_GE(r, 0);
    ds.clearShown();
    f->mt->setValue(r, QStringLiteral("Aciklama"), QStringLiteral("not"));
    EXPECT_FALSE(f->mtBeforePost(r));
    EXPECT_EQ(ds.lastShown(), QStringLiteral("HesapNo Girişi Zorunludur!"));

    // the export box: VAT 0 on every line while adding; the header currency on every line
    f->chbIhracat->click();
    EXPECT_EQ(d("KdvOran"), 0);
    EXPECT_TRUE(f->dbgTV->columnByField(QStringLiteral("GtipNo"))->isVisible());
    f->chb_ParaBirimi->setCurrentText(QStringLiteral("USD"));
    f->chb_ParaBirimiPropertiesCloseUp();
    EXPECT_EQ(f->mt->value(0, QStringLiteral("ParaBirimi")).toString(), QStringLiteral("USD"));
    f->chcIhracat->setChecked(QStringLiteral("302"), true);
    f->chcIhracat->setChecked(QStringLiteral("303"), true);
    EXPECT_EQ(ds.lastShown(), QStringLiteral("Aynı Anda Birden Fazla İstisna Kod Seçilemez!"));
    EXPECT_EQ(f->IstisnaKod, QStringLiteral("302"));
}

TEST_F(SerbestFaturaTest, WithholdingDiscountsAndTheProductPickersLines)
{
    auto f = form();
    f->BtnEkleClick();
    f->mt->setValue(0, QStringLiteral("HesapNo"), QStringLiteral("600.01"));
    const auto d = [&](int r, const char* a) { return f->mt->value(r, QLatin1String(a)).toDouble(); };
    // withholding: "n/10" keeps back n tenths of the VAT; another text keeps it whole
    f->chbTevkifat->setChecked(true);
    const std::pair<const char*, double> oranlar[] = {{"3/10", 14}, {"10/10", 0}, {"11/10", 20}, {"", 20}};
    for (const auto& [oran, kdv] : oranlar) {
        dm->varsayilantevkifat = QString::fromLatin1(oran);
        f->mt->setValue(0, QStringLiteral("Miktar"), 1.0);
        f->mt->setValue(0, QStringLiteral("BirimFiyat"), 100.0);
        EXPECT_DOUBLE_EQ(d(0, "KdvTutar"), kdv) << oran;
        f->mt->setValue(0, QStringLiteral("BirimFiyat"), 0.0);
    }
    f->chbTevkifat->setChecked(false);

    // 3 x 0,37 at 10 %: the rate's recalculation keeps 0,999, the all-lines discount 1,00
    f->mt->setValue(0, QStringLiteral("Miktar"), 3.0);
    f->mt->setValue(0, QStringLiteral("ListeFiyat"), 0.37);
    f->mt->setValue(0, QStringLiteral("IskontoOran"), 10.0);
    EXPECT_NEAR(d(0, "Tutar"), 0.999, 1e-12);
    f->iskontoUygula(0, 10, 0, 50, 50);   // a second rate of 0 ignores the third and fourth
    EXPECT_DOUBLE_EQ(d(0, "Tutar"), 1.0);
    EXPECT_NEAR(d(0, "BirimFiyat"), 0.333, 1e-12);
    // a list price below 0: unit price 0, the whole list price as discount, rate 100
    f->mt->setValue(0, QStringLiteral("ListeFiyat"), -5.0);
    f->iskontoUygula(0, 10, 0, 0, 0);
    EXPECT_DOUBLE_EQ(d(0, "BirimFiyat"), 0);
    EXPECT_DOUBLE_EQ(d(0, "IskontoTutar"), -5);
    EXPECT_DOUBLE_EQ(d(0, "IskontoOran"), 100);
    // a list price of 0 takes the unit price first; chained rates
    f->AutoEdit = true;
    f->mt->setValue(0, QStringLiteral("ListeFiyat"), 0.0);
    f->mt->setValue(0, QStringLiteral("BirimFiyat"), 200.0);
    f->AutoEdit = false;
    f->iskontoUygula(0, 10, 10, 0, 0);
    EXPECT_DOUBLE_EQ(d(0, "ListeFiyat"), 200);
    EXPECT_DOUBLE_EQ(d(0, "BirimFiyat"), 162);

    // "Ürün Ekle" needs an account; the picker's lines come through the form
    DialogScript ds;
    f->cxButton1Click();
    EXPECT_EQ(ds.lastShown(), QStringLiteral("CariNo Seçiniz!"));
    EXPECT_EQ(f->focusWidget(), f->EdtCariNo);
    ASSERT_TRUE(f->dbgTV->postRow());   // the first line is done: the picker's line comes after it
    StokSatirAlicisi& alici = *f;
    alici.autoEdit() = true;
    ASSERT_TRUE(alici.satirBaslat());
    alici.alanYaz(QStringLiteral("HesapNo"), QStringLiteral("153.01"));
    alici.alanYaz(QStringLiteral("HesapUnvan"), QStringLiteral("TİCARİ MALLAR"));
    alici.alanYaz(QStringLiteral("Miktar"), 5.0);
    alici.autoEdit() = false;
    EXPECT_TRUE(alici.satirKaydet());
    EXPECT_EQ(f->mt->rowCount(), 2);
    EXPECT_EQ(f->mt->value(1, QStringLiteral("SiraNo")).toInt(), 2);
    EXPECT_EQ(d(1, "Miktar"), 5);
}

TEST_F(SerbestFaturaTest, LookupsTakeTheKindsRoutingAccountAndOldPricesTheNewestTen)
{
    dm->Satis = QStringLiteral("600,601");
    auto f = form();
    f->BtnEkleClick();
    f->BtnModelKod = QStringLiteral("M1");
    SahteArama arama;
    arama.secim = QStringList{QStringLiteral("600.01")};
    f->dbgTVHesapNoPropertiesButtonClick();
    ASSERT_EQ(arama.sorgular.size(), 1);
    EXPECT_TRUE(arama.sorgular[0].contains(QStringLiteral("'600%'"))) << arama.sorgular[0].toStdString();
    EXPECT_TRUE(arama.sorgular[0].contains(QStringLiteral("'601%'")));
    EXPECT_EQ(f->mt->value(0, QStringLiteral("HesapUnvan")).toString(), QStringLiteral("YURT İÇİ SATIŞ"));
    EXPECT_TRUE(f->mt->value(0, QStringLiteral("StokKod")).toString().isEmpty());   // the pick empties the code
    // a kind without a routing account opens nothing
    auto u = form("Uretim");
    u->BtnEkleClick();
    u->dbgTVHesapNoPropertiesButtonClick();
    EXPECT_EQ(arama.sorgular.size(), 1);

    // twelve earlier prices of the line: the newest ten, oldest first; other accounts, currencies
    // and deleted invoices do not count
    for (int i = 1; i <= 12; ++i)
        fatura(400 + i, "M001", QDate(2024, 1, i));
    fatura(420, "M002", QDate(2024, 2, 1));
    fatura(421, "M001", QDate(2024, 2, 2), "SF", true);
    exec(QStringLiteral("update om_hr_detfatura set birimfiyat = sistemno - 400, bcode = 0.5"));
    const auto fiyatlar = SerbestFaturaService(*dm).eskiFiyatlar(QStringLiteral("M001"), QStringLiteral("600.01"),
                                                                 QStringLiteral("USD"));
    ASSERT_EQ(fiyatlar.size(), 10);
    EXPECT_EQ(fiyatlar.first().tarih, QDate(2024, 1, 3));
    EXPECT_EQ(fiyatlar.last().tarih, QDate(2024, 1, 12));
    EXPECT_DOUBLE_EQ(fiyatlar.last().fiyat, 12.5);
    EXPECT_TRUE(SerbestFaturaService(*dm).eskiFiyatlar(QStringLiteral("M001"), QStringLiteral("600.01"),
                                                       QStringLiteral("TL")).isEmpty());
}

TEST_F(SerbestFaturaTest, ModelAndProductLookupsFollowTheKindFlagsAndGiveTheCardsAccount)
{
    exec(QStringLiteral("insert into sss_kr_cins (cinskod, unvan, flg_alinabilir, flg_satilabilir, flg_uretilebilir) "
                        "values ('TRIKO', 'Triko', 0, 1, 0)"));
    exec(QStringLiteral("insert into sss_kr_cins (cinskod, unvan, flg_alinabilir, flg_satilabilir, flg_uretilebilir) "
                        "values ('IPLIK', 'İplik', 1, 0, 0)"));
    exec(QStringLiteral("update or insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values ('600.02', 'PERAKENDE', 1, 1) "
                                "matching (hesapno)"));
    dm->FillCinsList();
    SahteArama arama;
    auto f = form();
    f->BtnEkleClick();
    arama.secim = QStringList{QStringLiteral("M1")};
    f->dbgTVModelKodPropertiesButtonClick();
    ASSERT_EQ(arama.sorgular.size(), 1);
    EXPECT_TRUE(arama.sorgular[0].contains(QStringLiteral("(CINSKOD = 'TRIKO')")));
    EXPECT_FALSE(arama.sorgular[0].contains(QStringLiteral("IPLIK")));
    // the model's first stock card gives the sales account; the line takes the model code
    EXPECT_EQ(f->mt->value(0, QStringLiteral("HesapNo")).toString(), QStringLiteral("600.02"));
    EXPECT_EQ(f->mt->value(0, QStringLiteral("ModelKod")).toString(), QStringLiteral("M1"));
    EXPECT_EQ(f->mt->value(0, QStringLiteral("StokKod")).toString(), QStringLiteral("M1"));

    // a purchase lists the purchasable kinds' models and takes the purchase account
    auto g = form("MalGiris");
    g->BtnEkleClick();
    arama.secim = QStringList{QStringLiteral("M2"), QStringLiteral("153.01"), QStringLiteral("600.01")};
    g->dbgTVStokKodPropertiesButtonClick();
    ASSERT_EQ(arama.sorgular.size(), 2);
    EXPECT_TRUE(arama.sorgular[1].contains(QStringLiteral("sss_kr_modelKart")));
    EXPECT_TRUE(arama.sorgular[1].contains(QStringLiteral("(CINSKOD = 'IPLIK')")));
    EXPECT_EQ(g->mt->value(0, QStringLiteral("HesapNo")).toString(), QStringLiteral("153.01"));
    EXPECT_EQ(g->mt->value(0, QStringLiteral("StokKod")).toString(), QStringLiteral("M2"));
}

TEST_F(SerbestFaturaTest, ReadingShowsTheStoredInvoiceInBrowseModeWithinTheCardRights)
{
    fatura(5, "M001", QDate(2024, 5, 10));
    fatura(8, "S001", QDate(2024, 5, 10));    // a supplier the user may not see
    fatura(6, "M002", QDate(2024, 5, 10), "SF", true);
    auto f = form();
    f->KayitOku(5);
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(f->EdtFaturaNo->text(), QStringLiteral("A-5"));
    EXPECT_EQ(f->EdtCariUnvan->text(), QStringLiteral("MODA BUTİK"));
    EXPECT_EQ(f->DSaat->text(), QStringLiteral("14:05:00"));
    EXPECT_EQ(f->chb_ParaBirimi->currentText(), QStringLiteral("USD"));
    EXPECT_EQ(f->IslemKurEur, 33);   // the stored rates
    EXPECT_EQ(f->ed_musteri->text(), QStringLiteral("MODA BUTİK ŞUBE"));
    EXPECT_EQ(f->IstisnaKod, QStringLiteral("301"));
    EXPECT_EQ(f->IstisnaUnvan, QStringLiteral(" 11/1-a Mal İhracatı"));
    EXPECT_TRUE(f->chbIhracat->isChecked());
    EXPECT_TRUE(f->dbgTV->columnByField(QStringLiteral("GtipNo"))->isVisible());
    ASSERT_EQ(f->mt->rowCount(), 1);
    EXPECT_EQ(f->mt->value(0, QStringLiteral("KdvOran")).toDouble(), 18);   // as stored
    EXPECT_EQ(f->mt->value(0, QStringLiteral("TopTutar")).toDouble(), 23.6);
    EXPECT_EQ(f->mt->value(0, QStringLiteral("HesapUnvan")).toString(), QStringLiteral("YURT İÇİ SATIŞ"));
    EXPECT_EQ(f->SonSiraNo, 4);
    EXPECT_EQ(f->mtOrigin->value(0, QStringLiteral("TabloAdi")).toString(), QStringLiteral("NAKIL"));
    // the export box only shows or hides in browse mode: the stored VAT stays
    f->chbIhracat->click();
    EXPECT_EQ(f->mt->value(0, QStringLiteral("KdvOran")).toDouble(), 18);
    EXPECT_FALSE(f->dbgTV->columnByField(QStringLiteral("GtipNo"))->isVisible());
    // an origin of transfers needs the priced transfer's right
    DialogScript ds;
    f->dbg_originTVCellDblClick(0);
    EXPECT_EQ(ds.shown(), QStringList{QStringLiteral("Nakil(Fiyatlı) Ekranına Yetkiniz Bulunmamaktadır.")});

    // another's invoice is a number that does not exist; a deleted one empties the form
    f->KayitOku(8);
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Ekle);
    f->KayitOku(6);
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Bos);
    EXPECT_TRUE(f->EdtFaturaNo->text().isEmpty());
    // by invoice number, of the form's kind only
    f->BtnEkleClick();
    f->KayitOkuFatura(QStringLiteral("A-8"));
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Ekle);
    f->KayitOkuFatura(QStringLiteral("A-5"));
    EXPECT_EQ(f->EdtSistemNo->text(), QStringLiteral("5"));
    // a currency outside the list selects nothing
    fatura(9, "M001", QDate(2024, 5, 11));
    f->KayitOku(9);
    EXPECT_EQ(f->chb_ParaBirimi->currentIndex(), -1);
}

TEST_F(SerbestFaturaTest, NavigationWalksByDateThenNumberAndStaysAtTheEnds)
{
    auto f = form();
    f->navigasyon(Yon::Ilk);
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Bos);   // nothing of the kind
    fatura(5, "M001", QDate(2024, 5, 10));
    fatura(7, "M002", QDate(2024, 5, 9));
    fatura(3, "M001", QDate(2024, 5, 10));
    fatura(4, "S001", QDate(2024, 5, 9));          // not the user's
    fatura(2, "M001", QDate(2024, 5, 1), "AF");    // another kind
    const auto no = [&] { return f->EdtSistemNo->text(); };
    f->navigasyon(Yon::Ilk);
    EXPECT_EQ(no(), QStringLiteral("7"));
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Gozat);
    f->navigasyon(Yon::Sonraki);
    EXPECT_EQ(no(), QStringLiteral("3"));
    f->navigasyon(Yon::Sonraki);
    EXPECT_EQ(no(), QStringLiteral("5"));
    f->navigasyon(Yon::Sonraki);
    EXPECT_EQ(no(), QStringLiteral("5"));
    f->navigasyon(Yon::Onceki);
    EXPECT_EQ(no(), QStringLiteral("3"));
    f->navigasyon(Yon::Son);
    EXPECT_EQ(no(), QStringLiteral("5"));
    // a number that is not in the list: no move
    f->BtnEkleClick();
    f->AutoEdit = true;
    f->EdtSistemNo->setText(QStringLiteral("4"));
    f->AutoEdit = false;
    f->navigasyon(Yon::Sonraki);
    EXPECT_EQ(no(), QStringLiteral("4"));
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Ekle);
}

TEST_F(SerbestFaturaTest, LeavingTheDateTakesItsRatesAndADeclinedOneStaysZero)
{
    const QDate gun3(2024, 6, 3);
    kur(gun3, "USD", 32);
    kur(gun3, "EUR", 35);
    yetki(173100);
    auto f = form();
    f->BtnEkleClick();
    f->EdtTarih->setText(QStringLiteral("03.06.2024"));
    DialogScript ds;
    ds.answer(DlgButton::No);
    f->EdtTarihExit();
    EXPECT_TRUE(ds.shown().value(0).contains(QStringLiteral("GBP"))) << ds.shown().join(u'|').toStdString();
    EXPECT_EQ(f->IslemKurUsd, 32);
    EXPECT_EQ(f->IslemKurGbp, 0);
    // browse mode takes no rate
    fatura(5, "M001", QDate(2024, 5, 10));
    f->KayitOku(5);
    f->EdtTarih->setText(QStringLiteral("10.05.2024"));
    f->EdtTarihExit();
    EXPECT_EQ(f->IslemKurUsd, 30);
}

} // namespace

TEST_F(SerbestFaturaTest, DiscountAndOldPriceDialogsFillTheLine)
{
    // the dialogs opened by the form are driven here, never shown
    std::function<void(TFIskontoYap&)> iskontoda;
    std::function<void(TFMessageBox&)> kutuda;
    nitelik::modalGoster = [&](QDialog* d) {
        if (auto* i = qobject_cast<TFIskontoYap*>(d); i && iskontoda)
            iskontoda(*i);
        else if (auto* k = qobject_cast<TFMessageBox*>(d); k && kutuda)
            kutuda(*k);
        return 0;
    };
    const auto geri = qScopeGuard([] { nitelik::modalGoster = [](QDialog* d) { return d->exec(); }; });
    const auto oranlar = [&](QStringList r) {
        iskontoda = [r](TFIskontoYap& d) {
            QLineEdit* e[] = {d.EdtIskonto1, d.EdtIskonto2, d.EdtIskonto3, d.EdtIskonto4};
            for (int i = 0; i < r.size(); ++i)
                e[i]->setText(r.at(i));
            d.BtnTamamClick();
        };
    };
    DialogScript ds;
    auto f = form();
    f->BtnEkleClick();
    const auto d = [&](int r, const char* a) { return f->mt->value(r, QLatin1String(a)).toDouble(); };
    f->mt->setValue(0, QStringLiteral("HesapNo"), QStringLiteral("600.01"));
    f->mt->setValue(0, QStringLiteral("ListeFiyat"), 200.0);
    ASSERT_TRUE(f->dbgTV->postRow());
    f->dbgTV->setCurrentRow(0);
    // "Bu Satır" with 20 then 10 through the real dialog
    oranlar({QStringLiteral("20"), QStringLiteral("10")});
    f->Burn1Click();
    EXPECT_DOUBLE_EQ(d(0, "BirimFiyat"), 144);
    EXPECT_DOUBLE_EQ(d(0, "IskontoTutar"), 56);
    EXPECT_DOUBLE_EQ(d(0, "IskontoOran"), 28);
    // "Tüm Satır" with 10; a line with both prices 0 stays as it is
    f->mt->appendRow(QVariantMap{{QStringLiteral("HesapNo"), QStringLiteral("600.01")},
                                 {QStringLiteral("Miktar"), 1.0}});
    oranlar({QStringLiteral("10")});
    f->mSatr1Click();
    EXPECT_DOUBLE_EQ(d(0, "BirimFiyat"), 180);
    EXPECT_DOUBLE_EQ(d(1, "BirimFiyat"), 0);
    EXPECT_DOUBLE_EQ(d(1, "IskontoOran"), 0);
    // leaving the dialog changes nothing
    iskontoda = [](TFIskontoYap& i) { i.BtnCikisClick(); };
    f->Burn1Click();
    EXPECT_DOUBLE_EQ(d(0, "BirimFiyat"), 180);

    // "Eski Fiyatlar": thirteen earlier prices, the dialog lists the newest ten oldest first and
    // the double-clicked one becomes the second price
    for (int i = 1; i <= 13; ++i)
        fatura(400 + i, "M001", QDate(2024, 1, i));
    exec(QStringLiteral("update om_hr_detfatura set birimfiyat = sistemno - 400, bcode = 0, parabirimi = 'TL'"));
    f->AutoEdit = true;
    f->EdtCariNo->setText(QStringLiteral("M001"));
    f->AutoEdit = false;
    QList<double> listelenen;
    kutuda = [&](TFMessageBox& k) {
        for (int r = 0; r < k.mt->rowCount(); ++r)
            listelenen << k.mt->value(r, QStringLiteral("BirimFiyat")).toDouble();
        k.dbgTVCellDblClick(k.mt->rowCount() - 1);
    };
    f->dbgTV->setCurrentRow(0);
    f->EskiFiyatlat1Click();
    EXPECT_EQ(listelenen, (QList<double>{4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_DOUBLE_EQ(d(0, "BCode"), 13);
    EXPECT_DOUBLE_EQ(d(0, "BirimFiyat"), 180);   // the unit price stays
    // closed without a pick: nothing changes
    kutuda = [](TFMessageBox& k) { k.reject(); };
    f->mt->setValue(0, QStringLiteral("BCode"), 2.0);
    f->EskiFiyatlat1Click();
    EXPECT_DOUBLE_EQ(d(0, "BCode"), 2);
}

TEST_F(SerbestFaturaTest, ApprovedRequestsOpenTheButtonAndItsClick)
{
    // the user may open the form but neither change nor delete
    DialogScript sessiz;
    fatura(5, "M001", QDate(2024, 5, 10), "SI");
    // written by hand: an invoice made from movements is never changed
    exec(QStringLiteral("update om_hr_basfatura set originidler = '', origintablo = '' where sistemno = 5"));
    auto f = form("SevkIade");
    yetki(f->Tag);
    f->KayitOku(5);
    ASSERT_EQ(f->glbDurum, TFBaseHareket::Gozat);
    EXPECT_FALSE(f->BtnDegistir->isEnabled());
    EXPECT_FALSE(f->BtnSil->isEnabled());
    {
        DialogScript ds;   // the click is checked again
        f->BtnDegistir->setEnabled(true);
        f->BtnDegistir->click();
        EXPECT_EQ(ds.lastShown(), QStringLiteral("Yetkiniz Yoktur!"));
        EXPECT_EQ(f->glbDurum, TFBaseHareket::Gozat);
    }

    // an approved change request: the change button and its click, and the save's own check
    exec(QStringLiteral("insert into istek (id, kullaniciadi, tabloadi, hareketno, islem, onay) "
                        "values (1, 'ayse', 'Satış İade Faturası', 5, 1, 1)"));
    f->KayitOku(5);
    EXPECT_TRUE(f->BtnDegistir->isEnabled());
    EXPECT_FALSE(f->BtnSil->isEnabled());
    {
        DialogScript ds;
        f->BtnDegistir->click();
        EXPECT_EQ(f->glbDurum, TFBaseHareket::Degistir);
        EXPECT_FALSE(ds.shown().contains(QStringLiteral("Yetkiniz Yoktur!")));
        f->BtnVazgecClick();
    }

    // a newer approved delete request: the delete button asks its question
    exec(QStringLiteral("insert into istek (id, kullaniciadi, tabloadi, hareketno, islem, onay) "
                        "values (2, 'ayse', 'Satış İade Faturası', 5, 2, 1)"));
    f->KayitOku(5);
    EXPECT_FALSE(f->BtnDegistir->isEnabled());
    EXPECT_TRUE(f->BtnSil->isEnabled());
    {
        DialogScript ds;
        ds.answer(DlgButton::No);
        f->BtnSil->click();
        EXPECT_EQ(ds.shown(), QStringList{QStringLiteral("Kayıtı Silmek İstediğinize Emin misiniz?")});
    }
    // the request belongs to that invoice: another one opens nothing
    fatura(6, "M001", QDate(2024, 5, 11), "SI");
    f->KayitOku(6);
    EXPECT_FALSE(f->BtnSil->isEnabled());
    {
        DialogScript ds;
        f->BtnSil->setEnabled(true);
        f->BtnSil->click();
        EXPECT_EQ(ds.shown(), QStringList{QStringLiteral("Yetkiniz Yoktur!")});
    }
}
