// The priced purchase and its return: the save (the price split, the columns of each currency
// at the day's buying rates, the document's rates kept by a change, the checks in order, the
// balance limit and the rate question), the line prices on the form and the slip.
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "products/EskiFiyatMessageBox.h"
#include "products/FiyatListesiSecim.h"
#include "store_terminal/Belgeler.h"
#include "store_terminal/TFG.h"
#include "store_terminal/tests/BelgeTesti.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace kaspo;
using namespace kaspo::testing;

namespace {

QString L(const char* s)
{
    return QString::fromUtf8(s);
}

class TerminalSatinAlmaTest : public BelgeTest {
protected:
    void SetUp() override
    {
        BelgeTest::SetUp();
        alis = std::make_unique<TerminalBelgesi>(*dm, *terminalBelgeTuru(L("kaspo::TFSatinAlma")));
        iade = std::make_unique<TerminalBelgesi>(*dm, *terminalBelgeTuru(L("kaspo::TFSatinAlmaIade")));
        for (const char* form : {"241000", "242000"})
            kurulum->calistir(L("insert into yetkiler (kullaniciadi, formno, yetki, ekleme, duzeltme) values ('ayse', %1, '1', '1', '1')")
                                  .arg(QLatin1String(form)));
        dm->KurAlisUsd = 32;
        dm->KurAlisEur = 35;
        dm->KurSatisUsd = 33;
        dm->KurSatisEur = 36;
        dm->DefaultKdvOran = 10;
    }
    void TearDown() override
    {
        alis.reset();
        iade.reset();
        BelgeTest::TearDown();
    }
    // a line as the form hands it over: the whole net price in BCode
    static talvo::StokSatiri fiyatli(int sira, const char* beden, double miktar, double bcode, double liste = 0,
                                     double birim = 0, double kdv = 10)
    {
        talvo::StokSatiri s = satir(sira, "RED", beden, miktar);
        s.ek.insert(L("ListeFiyat"), liste);
        s.ek.insert(L("BCode"), bcode);
        s.ek.insert(L("BirimFiyat"), birim);
        s.ek.insert(L("KdvOran"), kdv);
        return s;
    }
    static talvo::StokBelgesi belgesi(QList<talvo::StokSatiri> satirlar, const QString& pb = L("EUR"),
                                      const QString& cari = L("S0001"), const QString& depo = L("W1"))
    {
        talvo::StokBelgesi b;
        b.hesapNo = cari;
        b.depoKod = depo;
        b.paraBirimi = pb;
        b.kur1 = 33.0;
        b.kur2 = 36.0;
        b.satirlar = std::move(satirlar);
        return b;
    }
    // the stored columns of a document's first line (or header), as numbers
    QList<double> sutunlar(qint64 no, const QStringList& kolonlar, const char* tablo = "sss_hr_detmalgiris")
    {
        QList<double> r;
        for (const QString& k : kolonlar)
            r << kurulum->deger(L("select %1 from %2 where hareketno=:n").arg(k, QLatin1String(tablo)), {{L("n"), no}}).toDouble();
        return r;
    }
    static void yakin(const QList<double>& gercek, const QList<double>& beklenen, const char* ne)
    {
        ASSERT_EQ(gercek.size(), beklenen.size()) << ne;
        for (int i = 0; i < gercek.size(); ++i)
            EXPECT_NEAR(gercek.at(i), beklenen.at(i), 1e-9) << ne << " #" << i;
    }

    std::unique_ptr<TerminalBelgesi> alis, iade;
};

} // namespace

// EUR, buying rates USD 32 and EUR 35, one line 2 × 14: the amount in each currency at the
// buying rates, the selling rates as the document's, kept by a change that recomputes the
// columns at the day's rates; the same amount in TL; the waybill number is the number.
TEST_F(TerminalSatinAlmaTest, TheSaveStoresEachCurrencyAtTheBuyingRatesAndKeepsTheDocumentsRates)
{
    talvo::StokBelgesi b = belgesi({fiyatli(1, "S", 2, 14)});
    const qint64 no = kaydet(*alis, b);
    const QStringList kolonlar{L("listefiyat"), L("bcode"), L("tutar"), L("tl_tutar"), L("usd_tutar"), L("eur_tutar"),
                               L("tl_listefiyat"), L("siparisno")};
    yakin(sutunlar(no, kolonlar), {14, 14, 28, 980, 30.625, 28, 0, 0}, "EUR");
    const QStringList baslik{L("kur1"), L("kur2"), L("irsaliyeno"), L("kayit_form"), L("link_faturasistemno")};
    yakin(sutunlar(no, baslik, "sss_hr_basmalgiris"), {33, 36, double(no), 1241000, 0}, "header");

    // a change on a later rate: the document's rates stay, the columns follow the day's buying rates
    std::optional<talvo::StokBelgesi> y = alis->oku(no);
    ASSERT_TRUE(y);
    dm->KurAlisEur = 40;
    dm->KurSatisEur = 41;
    y->kur1 = 33.0;
    y->kur2 = 36.0;
    y->satirlar[0].ek.insert(L("BCode"), 14.0);
    y->satirlar[0].ek.insert(L("KdvOran"), 10.0);
    kaydet(*alis, *y, false);
    yakin(sutunlar(no, {L("kur1"), L("kur2")}, "sss_hr_basmalgiris"), {33, 36}, "kept");
    yakin(sutunlar(no, {L("tl_tutar")}), {1120}, "recomputed");

    // the same amount in TL (the return); the VAT-bearing part stored apart from the rest
    talvo::StokBelgesi t = belgesi({fiyatli(1, "M", 2, 14, 20, 4)}, L("TL"));
    const qint64 tl = kaydet(*iade, t);
    yakin(sutunlar(tl, {L("tl_tutar"), L("usd_tutar"), L("eur_tutar"), L("listefiyat"), L("birimfiyat"), L("bcode"), L("kdvtutar"),
                        L("toptutar")},
                   "sss_hr_detalisiade"),
          {28, 0.875, 0.7, 20, 4, 10, 0.8, 28.8}, "TL (EUR at today's 40)");
}

// The checks in order, nothing written by any of them; the limit compares the balance and the
// total with the limit; a missing buying rate asks, and "No" writes nothing.
TEST_F(TerminalSatinAlmaTest, TheChecksTheBalanceLimitAndTheRateQuestion)
{
    struct Durum {
        const char* ne;
        talvo::StokBelgesi b;
        const char* mesaj;
    };
    const Durum durumlar[] = {
        {"no account", belgesi({fiyatli(1, "S", 1, 5)}, L("TL"), QString()), "Cari Seçmeden İşleme Devam Edemezsiniz"},
        {"no warehouse", belgesi({fiyatli(1, "S", 1, 5)}, L("TL"), L("S0001"), QString()), "DepoKod Seçmeden İşleme Devam Edemezsiniz"},
        {"no lines", belgesi({}, L("TL")), "Ürün Eklemeden İşleme Devam Edemezsiniz"},
        {"price before quantity", belgesi({fiyatli(1, "S", 1, 5), fiyatli(2, "M", 0, 0)}, L("TL")), "BirimFiyat Boş Olamaz!"},
        {"quantity", belgesi({fiyatli(1, "S", 0, 5)}, L("TL")), "Miktar Boş Olamaz!"},
        {"an unknown currency", belgesi({fiyatli(1, "S", 1, 5)}, L("GBP")), "Para Birimi TL, USD ya da EUR Olmalı!"},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(red(*alis, d.b).toStdString(), d.mesaj) << d.ne;

    // limit 500, balance 430 in the document's currency (the account's own)
    kurulum->calistir(L("update om_kr_mskart set bakiyelimiti=500, defaultpb='EUR' where kebir='320' and kartno='0001'"));
    dm->FillCariList();
    kurulum->calistir(L("insert into om_hr_carihareket (hareketno, carino, tarih, silindi, drm, karsiliksiz, dborc_eur, dalacak_eur) "
                        "values (1, 'S0001', current_date, 0, '1', '0', 480, 50)"));
    EXPECT_EQ(red(*alis, belgesi({fiyatli(1, "S", 1, 70.5, 0, 0, 0)})), L("Cari Bakiye Limit Aşımı!Kayıt Yapılamaz!"));
    EXPECT_EQ(say(L("select count(*) from sss_hr_basmalgiris")), L("0"));
    EXPECT_EQ(red(*alis, belgesi({fiyatli(1, "S", 1, 70, 0, 0, 0)})), QString());
    // a TL document is weighed in the limit's currency at the day's buying rate (35): its TL
    // balance 0 and 17 500 TL meet the 500 EUR, 17 535 TL do not
    EXPECT_EQ(red(*alis, belgesi({fiyatli(1, "S", 1, 17535, 0, 0, 0)}, L("TL"))), L("Cari Bakiye Limit Aşımı!Kayıt Yapılamaz!"));
    EXPECT_EQ(red(*alis, belgesi({fiyatli(1, "S", 1, 17500, 0, 0, 0)}, L("TL"))), QString());

    // no EUR buying rate today: the question, "No" writes nothing and leaves the counter
    kurulum->calistir(L("update om_kr_mskart set bakiyelimiti=0 where kebir='320' and kartno='0001'"));
    dm->FillCariList();
    const QString sayac = alis->sonrakiNo();
    const QString satirlar = say(L("select count(*) from sss_hr_detmalgiris"));
    dm->KurAlisEur = 0;
    kurulum->calistir(L("delete from kurlar"));
    dialogs->answer(talvo::DlgButton::No);
    EXPECT_TRUE(red(*alis, belgesi({fiyatli(1, "S", 1, 5)})).contains(L("Kuru Tanımlı Değil")));
    EXPECT_EQ(alis->sonrakiNo(), sayac);
    EXPECT_EQ(say(L("select count(*) from sss_hr_detmalgiris")), satirlar);
}

// On the form: a scanned line gets the card's purchase price of the currency's column and its
// amounts; an edited net price works out the discount and the amounts, a quantity the
// amounts, and the footer follows; an unsafe column setting proposes 0; old prices pick into
// the net price; after deleting the last line the totals read 0.
TEST_F(TerminalSatinAlmaTest, TheLinesPricesFollowEveryChange)
{
    kurulum->calistir(L("update sss_kr_stokkart set alisfiyat3=12.5, alisfiyat2=9 where stokkod='KZK-RED-S'"));
    dm->SatisFiyat = 0;
    dm->SatinAlmaFiyatListeEUR = L("3");
    TFSatinAlma f;
    f.show();
    f.BtnEkleClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    EXPECT_TRUE(f.EdtCariNo->text().isEmpty());
    f.EdtDepoKod->setText(L("W1"));
    f.CbParaBirimi->setCurrentText(L("EUR"));
    f.EdtCariNo->setText(L("S0001"));
    ASSERT_TRUE(f.EdtCariNoExit());
    f.EdtBarkodNo->setText(kartBarkodu("RED", "S"));
    f.EdtMiktar->setText(L("2"));
    f.EdtMiktarKeyDown(Qt::Key_Down, Qt::NoModifier);
    ASSERT_EQ(f.mtSatis->rowCount(), 1);
    const auto d = [&](const char* alan) { return f.mtSatis->value(0, L(alan)).toDouble(); };
    EXPECT_DOUBLE_EQ(d("BCode"), 12.5);
    EXPECT_DOUBLE_EQ(d("ListeFiyat"), 12.5);
    EXPECT_DOUBLE_EQ(d("KdvOran"), 10);
    EXPECT_DOUBLE_EQ(d("Tutar"), 25) << "a scanned line's amount is quantity × price";
    EXPECT_EQ(f.mtSatis->value(0, L("ParaBirimi")).toString(), L("EUR"));

    f.mtSatis->setValue(0, L("ListeFiyat"), 25.0);
    f.mtSatis->setValue(0, L("Miktar"), 4.0);
    f.mtSatis->setValue(0, L("BCode"), 20.0);
    EXPECT_DOUBLE_EQ(d("IskTutar"), 5);
    EXPECT_DOUBLE_EQ(d("Iskonto"), 20);
    EXPECT_DOUBLE_EQ(d("Tutar"), 80);
    EXPECT_DOUBLE_EQ(d("TopTutar"), 80);
    f.mtSatis->setValue(0, L("Miktar"), 5.0);
    EXPECT_DOUBLE_EQ(d("Tutar"), 100);
    EXPECT_EQ(f.dbgTVSatis->footerText(f.dbgTVSatis->columnByField(L("Tutar"))), L("100,00"));

    // an unsafe setting runs nothing and proposes 0
    dm->SatinAlmaFiyatListeEUR = L("3; drop table x");
    EXPECT_DOUBLE_EQ(alis->stokKodFiyat(L("KZK-RED-S"), L("EUR")), 0);
    dm->SatinAlmaFiyatListeEUR = L("3");
    EXPECT_DOUBLE_EQ(alis->stokKodFiyat(L("KZK-RED-S"), L("EUR")), 12.5);
    dm->SatinAlmaFiyatListe = L("2");
    EXPECT_DOUBLE_EQ(alis->stokKodFiyat(L("KZK-RED-S"), L("TL")), 9);
    dm->SatisFiyatListe = L("3");
    EXPECT_DOUBLE_EQ(iade->stokKodFiyat(L("KZK-RED-S"), L("TL")), 12.5) << "the return reads the sales setting's column";

    // old prices: 6,50 + 1,50 picked as the net price, the line worked out again
    kurulum->calistir(L("insert into sss_hr_basmalgiris (id, hareketno, tarih, carino, parabirimi, depokod, silindi) "
                        "values ('{E}', 900, current_date - 3, 'S0001', 'EUR', 'W1', 0)"));
    kurulum->calistir(L("insert into sss_hr_detmalgiris (id, hareketno, sirano, stokkod, miktar, birimfiyat, bcode) "
                        "values ('{E}', 900, 1, 'KZK-RED-S', 2, 6.5, 1.5)"));
    f.dbgTVSatis->setCurrentRow(0);
    double gosterilen = 0;
    acilinca([&](QWidget* w) {
        auto* kutu = qobject_cast<talvo::TFMessageBox*>(w);
        ASSERT_NE(kutu, nullptr);
        gosterilen = kutu->mt->value(0, L("BirimFiyat")).toDouble();
        kutu->dbgTVCellDblClick(0);
    });
    f.BtnEskiFiyatClick();
    EXPECT_DOUBLE_EQ(gosterilen, 8);
    EXPECT_DOUBLE_EQ(d("BCode"), 8);
    EXPECT_DOUBLE_EQ(d("Tutar"), 40);

    // saved and loaded: the same prices, the split joined again
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << dialogs->shown().join(QLatin1Char('|')).toStdString();
    const qint64 no = f.EdtHareketNo->text().toLongLong();
    EXPECT_EQ(f.lbTutar->text(), L("40,00"));
    f.KayitOku(no);
    ASSERT_EQ(f.mtSatis->rowCount(), 1);
    EXPECT_DOUBLE_EQ(d("BCode"), 8);
    EXPECT_DOUBLE_EQ(d("ListeFiyat"), 25);
    EXPECT_DOUBLE_EQ(d("Tutar"), 40);

    f.BtnDegistirClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    EXPECT_TRUE(f.EdtHareketNo->isReadOnly() && f.EdtSaat->isReadOnly()) << "number and time stay in a change";
    EXPECT_TRUE(f.CbParaBirimi->isEnabled());
    f.mtSatis->removeRow(0);
    f.MiktarlariGuncelle();
    EXPECT_DOUBLE_EQ(f.GenelTutar, 0) << "no lines, no totals";
    EXPECT_EQ(f.lbTutar->text(), talvo::fmt::formatFloat(L("###,###.00"), 0));
}

// "FytList" on a TL list row (tl1 200, tl2 0) with the boxes 25, 10, 10, 0 prices every line
// and sets the whole-VAT flag; "TFG" then writes the model's net price into its lines by the
// line rule, VAT on the whole price; the totals follow both.
TEST_F(TerminalSatinAlmaTest, ThePriceListAndTheBulkEntryPriceEveryLine)
{
    kurulum->calistir(L("insert into sss_pr_basfiyatliste (listeno, aciklama, parabirimi) values (1, 'Alış', 'TL')"));
    kurulum->calistir(L("insert into sss_pr_detfiyatliste (listeno, kod, tl1, tl2, usd, eur) values (1, 'KZK-RED-S', 200, 0, 30, 40)"));
    TFSatinAlmaIade f;
    f.show();
    f.BtnEkleClick();
    f.EdtDepoKod->setText(L("W1"));
    f.CbParaBirimi->setCurrentText(L("TL"));
    f.EdtCariNo->setText(L("S0001"));
    ASSERT_TRUE(f.EdtCariNoExit());
    f.EdtBarkodNo->setText(kartBarkodu("RED", "S"));
    f.EdtMiktar->setText(L("2"));
    f.EdtMiktarKeyDown(Qt::Key_Down, Qt::NoModifier);
    ASSERT_EQ(f.mtSatis->rowCount(), 1);
    acilinca([&](QWidget* w) {
        auto* s = qobject_cast<talvo::TFrmFiyatListesiSecim*>(w);
        ASSERT_TRUE(s);
        s->ed_IskontoOran->setValue(25);
        s->ed_IskontoOran2->setValue(10);
        s->ed_IskontoOran3->setValue(10);
        s->ed_IskontoOran4->setValue(0);
        s->dbgTV->setCurrentRow(0);
        s->BtnYazdirClick();
    });
    f.cxButton1Click();
    const auto d = [&](const char* alan) { return f.mtSatis->value(0, L(alan)).toDouble(); };
    const std::pair<const char*, double> beklenen[] = {{"BCode", 121.5}, {"IskTutar", 78.5}, {"Iskonto", 39.25},
                                                       {"BirimFiyat", 121.5}, {"Tutar", 243}, {"KdvTutar", 24.3},
                                                       {"TopTutar", 267.3}};
    for (const auto& [alan, deger] : beklenen)
        EXPECT_NEAR(d(alan), deger, 1e-9) << alan;
    EXPECT_TRUE(f.TamKdv);
    EXPECT_EQ(f.lbTopTutar->text(), L("267,30"));

    QString tip;
    acilinca([&](QWidget* w) {
        auto* tfg = qobject_cast<kaspo::TFTFG*>(w);
        ASSERT_TRUE(tfg);
        tip = tfg->Tip;
        tfg->mt->setValue(0, L("BCode"), 100.0);
        tfg->BtnOkClick();
    });
    f.TopluFiyatGirisiClick();
    EXPECT_EQ(tip, L("SatinAlmaIade"));
    for (const auto& [alan, deger] : {std::pair{"BCode", 100.0}, std::pair{"ListeFiyat", 200.0}, std::pair{"Iskonto", 50.0},
                                      std::pair{"BirimFiyat", 100.0}, std::pair{"Tutar", 200.0}, std::pair{"TopTutar", 220.0}})
        EXPECT_NEAR(d(alan), deger, 1e-9) << alan;
    EXPECT_EQ(f.lbTopTutar->text(), L("220,00"));
}

// A main-program purchase and a terminal goods receipt on the same tables load and stay
// read-only; one invoiced elsewhere during a change is refused at "Kaydet" with its link and
// lines kept.
TEST_F(TerminalSatinAlmaTest, OthersDocumentsAndAnInvoicedOneAreNotChanged)
{
    for (const auto& [no, form] : {std::pair{70, 241000}, std::pair{71, 1152300}}) {
        kurulum->calistir(L("insert into sss_hr_basmalgiris (id, hareketno, depokod, carino, parabirimi, tarih, silindi, kayit_form, link_faturasistemno, kur1, kur2) "
                            "values (:id, :n, 'W1', 'S0001', 'TL', current_date, 0, :f, 0, 30, 33)"),
                          {{L("id"), QStringLiteral("{%1}").arg(no)}, {L("n"), no}, {L("f"), form}});
        kurulum->calistir(L("insert into sss_hr_detmalgiris (id, hareketno, sirano, stokkod, miktar, birimfiyat, bcode, listefiyat) "
                            "values (:id, :n, 1, 'KZK-RED-M', 2, 0, 10, 10)"),
                          {{L("id"), QStringLiteral("{%1}").arg(no)}, {L("n"), no}});
    }
    TFSatinAlma f;
    f.show();
    for (const int no : {70, 71}) {
        f.KayitOku(no);
        ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << no;
        ASSERT_EQ(f.mtSatis->rowCount(), 1) << no;
        EXPECT_DOUBLE_EQ(f.mtSatis->value(0, L("BCode")).toDouble(), 10) << no;
        dialogs->clearShown();
        f.BtnDegistirClick();
        EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat) << no;
        EXPECT_EQ(dialogs->shown().size(), 1) << no;
    }

    talvo::StokBelgesi b = belgesi({fiyatli(1, "S", 2, 14)});
    const qint64 no = kaydet(*alis, b);
    f.KayitOku(no);
    f.BtnDegistirClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    kurulum->calistir(L("update sss_hr_basmalgiris set link_faturasistemno=77 where hareketno=:n"), {{L("n"), no}});
    f.mtSatis->setValue(0, L("Miktar"), 9.0);
    dialogs->clearShown();
    f.BtnKaydetClick();
    EXPECT_EQ(dialogs->shown(), QStringList{talvo::kFaturaliMesaj});
    std::optional<talvo::StokBelgesi> y = alis->oku(no);
    ASSERT_TRUE(y);
    y->satirlar[0].ek.insert(L("BCode"), 14.0);
    y->satirlar[0].miktar = 9;
    EXPECT_EQ(red(*alis, *y, false), talvo::kFaturaliMesaj) << "the lock is checked again inside the save";
    yakin(sutunlar(no, {L("link_faturasistemno")}, "sss_hr_basmalgiris"), {77}, "link");
    yakin(sutunlar(no, {L("miktar")}), {2}, "lines");
}

// The slip's values: the total in the three currencies at the document's rates, the balance
// before and after (the return the other way), hidden for a door account; the PDF by its name.
TEST_F(TerminalSatinAlmaTest, TheSlipShowsTheTotalInEachCurrencyAndTheBalance)
{
    talvo::StokBelgesi b = belgesi({fiyatli(1, "S", 3, 30, 0, 0, 0)});
    b.kur1 = 32.0;
    b.kur2 = 36.0;
    const qint64 no = kaydet(*alis, b);
    TerminalBelgesi::AlisFoyu f = alis->alisFoyu(no);
    EXPECT_EQ(f.tl, L("3.240,00"));
    EXPECT_EQ(f.usd, L("101,25"));
    EXPECT_EQ(f.eur, L("90,00"));
    EXPECT_TRUE(f.bakiyeGorunur);

    kurulum->calistir(L("insert into om_hr_carihareket (hareketno, carino, tarih, silindi, drm, karsiliksiz, dborc_eur, dalacak_eur) "
                        "values (1, 'S0001', current_date, 0, '1', '0', 250, 50)"));
    talvo::StokBelgesi r = belgesi({fiyatli(1, "S", 3, 30, 0, 0, 0)});
    const qint64 rn = kaydet(*iade, r);
    f = iade->alisFoyu(rn);
    EXPECT_EQ(std::pair(f.eskiBakiye, f.yeniBakiye), std::pair(L("200,00"), L("290,00")));
    kurulum->calistir(L("update sss_hr_basalisiade set link_faturasistemno=5"));
    f = iade->alisFoyu(rn);
    EXPECT_EQ(std::pair(f.eskiBakiye, f.yeniBakiye), std::pair(L("110,00"), L("200,00")));
    f = alis->alisFoyu(no);
    EXPECT_EQ(std::pair(f.eskiBakiye, f.yeniBakiye), std::pair(L("200,00"), L("110,00")));

    for (const auto& [unvan, gorunur] : {std::pair{"KAPI SATICI", false}, std::pair{"PERAKENDE", false}, std::pair{"Kapı Satıcı", true}}) {
        kurulum->calistir(L("update om_kr_mskart set unvan=:u where kebir='320' and kartno='0001'"), {{L("u"), L(unvan)}});
        dm->FillCariList();
        EXPECT_EQ(alis->alisFoyu(no).bakiyeGorunur, gorunur) << unvan;
    }

    QTemporaryDir klasor;
    dm->DosyaYolu = klasor.path();
    for (const int kalem : {0, 1}) {
        dm->MGFoyKalem = kalem;
        QDir().mkpath(dm->ExeYolu + L("Rapor"));
        QFile::remove(iade->sablonYolu());
        ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + L("/Rapor/") + QFileInfo(iade->sablonYolu()).fileName(),
                                iade->sablonYolu()));
        EXPECT_EQ(QFileInfo(iade->sablonYolu()).fileName(), kalem ? L("satinalmaiadefoy.trp") : L("satinalmaiadefoymodel.trp"));
        const QString dosya = iade->yazdir(rn, L("W1"));
        EXPECT_EQ(QFileInfo(dosya).fileName(), L("SatinAlmaIadeFoy%1.pdf").arg(rn));
        EXPECT_GT(QFileInfo(dosya).size(), 100);
        const QString metin = iade->foy(rn, L("W1"))->pageText(0);
        for (const QString& s : {L("TEKLİF FÖYÜ"), L("110,00"), L("90,00")})
            EXPECT_TRUE(metin.contains(s)) << kalem << " " << s.toStdString();
    }
}
