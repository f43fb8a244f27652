// The profitability trial balance: the per-unit rules and the markup, the cost sources of a
// run, the group totals whatever the statement's order, the kind filter, what stops a run
// (no statement, a typed currency, a date, a failure), the printed bands, the pie, the
// workbook read back, and the filters kept and the one-depot user.
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/IniFile.h"
#include "platform/SheetReader.h"
#include "reports/sales/KarlilikMizan.h"
#include "reports/sales/tests/KarlilikFixture.h"
#include "shell/BaseForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include <ostream>

using namespace talvo;
using namespace talvo::testing;

// Failures show texts as texts.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

class KarlilikMizanTest : public KarlilikFixture {
protected:
    void SetUp() override
    {
        KarlilikFixture::SetUp();
        if (HasFatalFailure())
            return;
        for (const char* c : {"TRIKO", "DENIM"})
            exec("insert into sss_kr_cins (cinskod, unvan) values (:c, :c)", {{"c", c}});
        dm->FillCinsList();
        dm->SLParaBirimleri = {QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP")};
        // the account view numbers a customer card "M" + its number
        for (const auto& [no, unvan] : {std::pair{"C1", "BİRİNCİ MAĞAZACILIK A.Ş."}, {"C2", "İKİNCİ"}})
            exec("insert into om_kr_mskart (kebir, kartno, unvan) values ('120', :n, :u)",
                 {{"n", no}, {"u", QString::fromUtf8(unvan)}});
        QFile::remove(raporIniPath());
        QDir().mkpath(klasor.filePath(QStringLiteral("Rapor")));
        QFile::copy(QStringLiteral(TALVO_REPORTS_SALES_DIR "/Rapor/KarlilikMizan.trp"),
                    klasor.filePath(QStringLiteral("Rapor/KarlilikMizan.trp")));
        eskiAcici = TFOnizleme::dosyaAcici();
        TFOnizleme::dosyaAcici() = [this](const QString& yol) { acilan << yol; };
    }
    void TearDown() override
    {
        TFOnizleme::dosyaAcici() = eskiAcici;
        QFile::remove(raporIniPath());
        KarlilikFixture::TearDown();
    }
    // A despatch line to an account; the card's kind set once.
    void satis(qint64 no, const char* cari, const char* kod, double miktar, double fiyat, const QDate& t = {})
    {
        sevk(no, "MG2", t.isValid() ? t : bugun, kod, miktar, fiyat);
        exec("update sss_hr_bassevk set carino = 'M' || :c where hareketno = :n", {{"c", cari}, {"n", no}});
    }
    void cins(const char* stokKod, const char* c)
    {
        exec("update sss_kr_stokkart set cinskod = :c where stokkod = :s", {{"c", c}, {"s", stokKod}});
    }
    // Model M (pre-cost 10) in two kinds: M-1 "TRIKO", M-2 "DENIM".
    void ikiCins()
    {
        model("M", 10);
        stok("M-1", "M");
        stok("M-2", "M");
        cins("M-1", "TRIKO");
        cins("M-2", "DENIM");
    }
    KarlilikMizanSecimi secim(const char* g1, const char* g2 = "Hiçbirşey", int maliyet = 1) const
    {
        KarlilikMizanSecimi s;
        s.grup1 = QString::fromUtf8(g1);
        s.grup2 = QString::fromUtf8(g2);
        s.grup3 = kKarlilikHicbirsey;
        s.maliyet = maliyet;
        return s;
    }
    // The run's rows in the one table of the test.
    MemTable& calistir(const KarlilikMizanSecimi& s, KarlilikCikti c = KarlilikCikti::Yazdir)
    {
        sonuc = KarlilikMizanService(*dm).calistir(s, c, sonucTablosu);
        return sonucTablosu;
    }
    std::unique_ptr<TFKarlilikMizan> ac()
    {
        auto f = std::make_unique<TFKarlilikMizan>();
        f->show();
        return f;
    }
    static void sec(QComboBox* c, const char* metin) { c->setCurrentIndex(c->findText(QString::fromUtf8(metin))); }

    KarlilikMizanSonucu sonuc;
    MemTable sonucTablosu;
    QStringList acilan;
    TFOnizleme::DosyaAcici eskiAcici;
};

const QStringList kBirimAlanlari{"DetNo",  "DetMiktar", "MDetTutar", "DetTutar", "KDetTutar",
                                 "MDetBF", "DetBF",     "KDetBF",    "KDetOran"};

TEST_F(KarlilikMizanTest, ModelRowsCarryTheirCostSalesProfitPerUnitValuesAndTheMarkupOnCost)
{
    model("M", 100);
    stok("M-1", "M");
    model("BEDAVA", 0);      // no pre-cost: the whole sale is profit, the rate 0
    stok("B-1", "BEDAVA");
    model("SIFIR", 70);      // nothing sold: every per-unit value and the rate 0
    stok("S-1", "SIFIR");
    satis(1, "C1", "M-1", 1, 100);
    satis(2, "C2", "M-1", 3, 500.0 / 3);
    satis(3, "C1", "B-1", 2, 30);
    satis(4, "C1", "S-1", 0, 30);
    const MemTable& mt = calistir(secim("Model Kod"));
    ASSERT_EQ(sonuc.durum, KarlilikMizanSonucu::Durum::Tamam);
    ASSERT_EQ(mt.rowCount(), 3);
    const char* beklenen[] = {"BEDAVA 2.00 0.00 60.00 60.00 0.00 30.00 30.00 0.00",
                              "M 4.00 400.00 600.00 200.00 100.00 150.00 50.00 50.00",
                              "SIFIR 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00"};
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(satir(mt, r, kBirimAlanlari).toStdString(), beklenen[r]);
    // one level: the group is the row
    EXPECT_EQ(satir(mt, 1, {"GrupMiktar1", "MGrupTutar1", "GrupTutar1", "KGrupTutar1", "KGrupOran1"}).toStdString(),
              "4.00 400.00 600.00 200.00 50.00");
    EXPECT_EQ(sonuc.eksik, 0);
    EXPECT_FALSE(sonuc.grupHeader2);

    // a pre-cost in USD without today's rate (declined): the cost stays empty, counted, out
    // of the group totals; the sale (at its own day's rate) is listed
    exec("delete from kurlar where parabirimi = 'USD'");
    exec("insert into kurlar (tarih, parabirimi, satiskur) values (:t, 'USD', 40)", {{"t", gun}});
    exec("update sss_hr_bassevk set tarih = :t", {{"t", gun}});
    DialogScript script;
    script.answer(DlgButton::No);
    KarlilikMizanSecimi usd = secim("Model Kod");
    usd.dokumPB = QStringLiteral("USD");
    calistir(usd);
    ASSERT_EQ(sonucTablosu.rowCount(), 3);
    EXPECT_EQ(satir(sonucTablosu, 1, {"DetNo", "DetTutar", "MDetTutar", "KDetTutar", "MDetBF", "KDetOran", "MGrupTutar1"})
                  .toStdString(),
              "M 15.00 - - - - 0.00");
    EXPECT_EQ(sonuc.eksik, 2);   // M and SIFIR; a pre-cost of 0 needs no rate
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(KarlilikMizanTest, EachCostSourceValuesTheRowsItemWhateverTheDateFilter)
{
    maliyetKaynaklari();   // the receipts average 16 over all dates; one of them is outside the period
    satis(4, "C1", "M-1", 2, 50);
    const struct {
        const char* grup;
        int maliyet;
        const char* depo;
        double birim;
    } durumlar[] = {
        {"Model Kod", 0, "", 16},      {"Stok Kod", 0, "", 16},      {"Cari No", 0, "", 16},
        {"Model Kod", 2, "", 10},      {"Stok Kod", 2, "", 10},      {"Model Kod", 3, "D1", 25},
        {"Model Kod", 3, "", 0},       {"Model Kod", 3, "D1,D2", 0}, {"Stok Kod", 1, "", 100},
        {"Cins", 1, "", 100},
    };
    for (const auto& d : durumlar) {
        KarlilikMizanSecimi s = secim(d.grup, "Hiçbirşey", d.maliyet);
        s.tarih = true;
        s.tarih1 = fmt::dateToStr(bugun);
        s.tarih2 = fmt::dateToStr(bugun);
        s.depoMetni = QLatin1String(d.depo);
        const MemTable& mt = calistir(s);
        ASSERT_EQ(mt.rowCount(), 1) << d.grup << d.maliyet;
        EXPECT_NEAR(mt.value(0, QStringLiteral("MDetBF")).toDouble(), d.birim, 1e-9) << d.grup << d.maliyet << d.depo;
        EXPECT_NEAR(mt.value(0, QStringLiteral("MDetTutar")).toDouble(), 2 * d.birim, 1e-9) << d.grup << d.maliyet;
    }
}

TEST_F(KarlilikMizanTest, GroupTotalsCoverEveryRowOfTheirGroupWhateverTheStatementsOrder)
{
    ikiCins();
    satis(1, "C1", "M-1", 1, 20);
    satis(2, "C2", "M-1", 2, 20);
    satis(3, "C1", "M-2", 4, 20);
    satis(4, "C2", "M-2", 8, 20);
    // grouping 4: one header per account, one line per kind under it
    MemTable& mt = calistir(secim("Cari No", "Cins"));
    ASSERT_TRUE(sonuc.grupHeader2);
    ASSERT_EQ(mt.rowCount(), 4);
    const QStringList alanlar{"GrupNo1", "GrupUnvan1", "GrupNo2", "GrupMiktar1", "GrupMiktar2", "MGrupTutar1",
                              "GrupTutar2"};
    EXPECT_EQ(satir(mt, 0, alanlar), QString::fromUtf8("MC1 BİRİNCİ MAĞAZACILIK A.Ş. DENIM 5.00 4.00 50.00 80.00"));
    EXPECT_EQ(satir(mt, 1, alanlar), QString::fromUtf8("MC1 BİRİNCİ MAĞAZACILIK A.Ş. TRIKO 5.00 1.00 50.00 20.00"));
    EXPECT_EQ(satir(mt, 3, alanlar), QStringLiteral("MC2 İKİNCİ TRIKO 10.00 2.00 100.00 40.00"));
    // grouping 2 reads ordered by account: each kind still totals all its rows
    calistir(secim("Cins", "Cari No"));
    ASSERT_EQ(mt.rowCount(), 4);
    EXPECT_EQ(satir(mt, 0, {"GrupNo1", "GrupNo2", "GrupMiktar1", "GrupTutar1", "GrupUnvan2"}),
              QStringLiteral("DENIM MC1 12.00 240.00 BİRİNCİ MAĞAZACILIK A.Ş."));
    EXPECT_EQ(satir(mt, 3, {"GrupNo1", "GrupNo2", "GrupMiktar1", "GrupTutar1"}), QStringLiteral("TRIKO MC2 3.00 60.00"));
    // ordered by the sales total, the kinds' rows stay together
    KarlilikMizanSecimi s = secim("Cins", "Cari No");
    s.siralama = 3;
    calistir(s);
    EXPECT_EQ(satir(mt, 0, {"GrupNo1"}) + satir(mt, 1, {"GrupNo1"}) + satir(mt, 2, {"GrupNo1"}),
              QStringLiteral("TRIKOTRIKODENIM"));

    // the kind filter with the model and the stock-code groupings keeps the ticked kinds
    for (const char* g : {"Model Kod", "Stok Kod"}) {
        KarlilikMizanSecimi k = secim(g);
        k.cins = QStringList{QStringLiteral("TRIKO")};
        calistir(k);
        ASSERT_EQ(mt.rowCount(), 1) << g;
        EXPECT_EQ(mt.value(0, QStringLiteral("DetMiktar")).toDouble(), 3) << g;
    }
}

TEST_F(KarlilikMizanTest, WhatStopsARunLeavesNothingOutput)
{
    model("M", 10);
    stok("M-1", "M");
    satis(1, "C1", "M-1", 1, 20);
    // no statement for the boxes
    calistir(secim("Cins"), KarlilikCikti::Grafik);
    EXPECT_EQ(sonuc.durum, KarlilikMizanSonucu::Durum::SorguYok);
    calistir(secim("Cari No", "Cari No"));
    EXPECT_EQ(sonuc.durum, KarlilikMizanSonucu::Durum::SorguYok);
    // a typed currency, a date that is none: refused before any statement
    KarlilikMizanSecimi s = secim("Model Kod");
    s.dokumPB = QStringLiteral("XYZ");
    EXPECT_THROW(calistir(s), Error);
    s = secim("Model Kod");
    s.tarih = true;
    s.tarih1 = QStringLiteral("31.02.2026");
    s.tarih2 = fmt::dateToStr(bugun);
    EXPECT_THROW(calistir(s), Error);
    // quotes and "%" in picks are plain values
    s = secim("Model Kod");
    s.cariNo = QStringLiteral("MC1' or '1'='1,%");
    EXPECT_EQ(calistir(s).rowCount(), 0);

    // on the screen: the message, and a failure while a row cost is read stops the run
    DialogScript script;
    auto f = ac();
    sec(f->cb_Grup1, "Cins");
    f->cxButton1->click();
    EXPECT_EQ(script.lastShown(), QStringLiteral("Bu gruplama seçenekleri ile rapor oluşturulamaz"));
    sec(f->cb_Grup1, "Model Kod");
    sec(f->cb_Grup2, "Hiçbirşey");
    sec(f->cb_Maliyet, "Gerçekleşen Üretim Maliyetinden");
    f->BtnYazdir->click();
    ASSERT_EQ(onizleme, 1) << script.lastShown().toStdString();
    EXPECT_EQ(f->mt_AnaSorgu.rowCount(), 1);
    exec("drop table tek_hr_basuretimemrikapatma");
    script.clearShown();
    f->BtnYazdir->click();
    EXPECT_EQ(onizleme, 1);
    EXPECT_EQ(f->mt_AnaSorgu.rowCount(), 0);
    ASSERT_FALSE(script.lastShown().isEmpty());
    EXPECT_TRUE(script.lastShown().contains(QStringLiteral("TEK_HR_BASURETIMEMRIKAPATMA"), Qt::CaseInsensitive))
        << script.lastShown().toStdString();
    f->close();
}

TEST_F(KarlilikMizanTest, TheReportShowsOneHeaderPerAccountAndOneLinePerKindUnderIt)
{
    ikiCins();
    for (const auto& [no, cari, kod] : {std::tuple{1, "C1", "M-1"}, {2, "C1", "M-2"}, {3, "C2", "M-1"}, {4, "C2", "M-2"}})
        satis(no, cari, kod, no, 20);
    DialogScript script;
    auto f = ac();
    sec(f->cb_Grup1, "Cari No");
    sec(f->cb_Grup2, "Cins");
    sec(f->cb_Grup3, "Hiçbirşey");
    f->chb_CariNo->setChecked(true);
    f->Ed_CariNo->setText(QStringLiteral("MC1,MC2"));
    f->BtnYazdir->click();
    ASSERT_EQ(onizleme, 1) << script.lastShown().toStdString();
    EXPECT_EQ(sayfa.count(QString::fromUtf8("BİRİNCİ MAĞAZACILIK A.Ş.")), 1);
    EXPECT_EQ(sayfa.count(QStringLiteral("İKİNCİ")), 1);
    // a kind's line shows its code as number and as title, one line per account
    EXPECT_EQ(sayfa.count(QStringLiteral("TRIKO")), 4);
    EXPECT_EQ(sayfa.count(QStringLiteral("DENIM")), 4);
    EXPECT_TRUE(sayfa.contains(QStringLiteral("Cari No :MC1,MC2")));
    EXPECT_TRUE(sayfa.contains(QStringLiteral("KARLILIK MİZANI")));
    EXPECT_TRUE(sayfa.contains(QStringLiteral("TOPLAM :")));
    // the detail band is hidden: the stock codes never print
    EXPECT_FALSE(sayfa.contains(QStringLiteral("M-1")));
    f->close();
}

TEST_F(KarlilikMizanTest, ThePieHasOneSliceOfTheAbsoluteSalesPerAccountLabelledByTenCharactersOfItsTitle)
{
    model("M", 10);
    stok("M-1", "M");
    satis(1, "C1", "M-1", 2, 30);
    satis(2, "C2", "M-1", 1, -40);
    KarlilikMizanSecimi s = secim("Cari No");
    s.cariNo = QStringLiteral("MC1,MC2");
    const MemTable& mt = calistir(s, KarlilikCikti::Grafik);
    ASSERT_EQ(sonuc.durum, KarlilikMizanSonucu::Durum::Tamam);
    const PastaGrafigi p = KarlilikMizanService::pasta(mt, s.grup1, sonuc.STFiltre);
    ASSERT_EQ(p.dilimler.size(), 2);
    // from the last row to the first
    EXPECT_EQ(p.dilimler[0].etiket, QStringLiteral("İKİNCİ"));
    EXPECT_DOUBLE_EQ(p.dilimler[0].deger, 40);
    EXPECT_EQ(p.dilimler[1].etiket, QString::fromUtf8("BİRİNCİ MA"));
    EXPECT_DOUBLE_EQ(p.dilimler[1].deger, 60);
    EXPECT_EQ(p.dilimler[0].renk, QColor(Qt::red));
    EXPECT_EQ(p.dilimler[1].renk, QColor(Qt::yellow));
    EXPECT_EQ(p.baslik, (QStringList{QStringLiteral("Karlılık Mizanı"), QStringLiteral("Cari No :MC1,MC2")}));
    // by model the slices carry the model code
    EXPECT_EQ(KarlilikMizanService::pasta(calistir(secim("Model Kod"), KarlilikCikti::Grafik), QStringLiteral("Model Kod"),
                                         {})
                  .dilimler.value(0)
                  .etiket,
              QStringLiteral("M"));
}

TEST_F(KarlilikMizanTest, TheWorkbookHasOneRowPerFirstLevelGroupAndATotalsRow)
{
    ikiCins();
    satis(1, "C1", "M-1", 1, 20);
    satis(2, "C1", "M-2", 3, 20);
    satis(3, "C2", "M-1", 4, 15);
    DialogScript script;
    auto f = ac();
    sec(f->cb_Grup1, "Cari No");
    sec(f->cb_Grup2, "Cins");
    sec(f->cb_Grup3, "Hiçbirşey");
    sec(f->cb_Maliyet, "Ön Maliyetinden");
    f->BtnExcel->click();
    ASSERT_EQ(acilan.size(), 1) << script.lastShown().toStdString();
    EXPECT_TRUE(acilan[0].endsWith(QStringLiteral("KarlilikMizan.xlsx")));
    auto k = SheetReader::open(acilan[0]);
    EXPECT_EQ(k->cell(0, 3), QStringLiteral("KARLILIK MIZAN"));
    const QStringList basliklar{"GrupNo1",    "GrupUnvan1", "GrupMiktar1", "MGrupBf1", "MGrupTutar1",
                                "GrupBf1",    "GrupTutar1", "KGrupOran1",  "KGrupBf1", "KGrupTutar1"};
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(k->cell(2, c), basliklar[c]);
    const auto sayi = [&](int r, int c) { return k->number(r, c); };
    EXPECT_EQ(k->cell(3, 0), QStringLiteral("MC1"));
    EXPECT_EQ(k->cell(4, 0), QStringLiteral("MC2"));
    EXPECT_DOUBLE_EQ(sayi(3, 2), 4);
    EXPECT_DOUBLE_EQ(sayi(3, 6), 80);
    EXPECT_DOUBLE_EQ(sayi(3, 7), 100);   // sold at 20 what costs 10
    // totals: C, E, G, J summed, D, F, I per unit, H empty
    EXPECT_DOUBLE_EQ(sayi(5, 2), 8);
    EXPECT_DOUBLE_EQ(sayi(5, 4), 80);
    EXPECT_DOUBLE_EQ(sayi(5, 6), 140);
    EXPECT_DOUBLE_EQ(sayi(5, 9), 60);
    EXPECT_DOUBLE_EQ(sayi(5, 3), 10);
    EXPECT_DOUBLE_EQ(sayi(5, 5), 17.5);
    EXPECT_DOUBLE_EQ(sayi(5, 8), 7.5);
    EXPECT_EQ(k->cell(5, 7), QString());
    EXPECT_EQ(k->cell(6, 0), QString());

    // a run without rows: the headings and a totals row of zeros
    f->chb_CariNo->setChecked(true);
    f->Ed_CariNo->setText(QStringLiteral("YOK"));
    f->BtnExcel->click();
    ASSERT_EQ(acilan.size(), 2);
    k = SheetReader::open(acilan[1]);
    EXPECT_EQ(k->cell(2, 9), QStringLiteral("KGrupTutar1"));
    for (int c : {2, 3, 4, 5, 6, 8, 9}) {
        EXPECT_EQ(k->kind(3, c), SheetReader::Kind::Number) << c;
        EXPECT_EQ(k->number(3, c), 0) << c;
    }
    f->close();
}

TEST_F(KarlilikMizanTest, TheFiltersComeBackAtTheNextOpeningAndAOneDepotUserRunsOnHisDepot)
{
    for (const auto& [okno, deger] : {std::pair{2, "A"}, {2, "B"}, {1, "X"}})
        exec("insert into sss_pr_ozelkod (cinskod, okno, deger) values ('TRIKO', :o, :d)", {{"o", okno}, {"d", deger}});
    for (const char* t : {"SPOR", "KLASIK", "GECE"})
        exec("insert into sss_pr_tema (unvan) values (:t)", {{"t", t}});
    exec("insert into sss_pr_kategori (unvan) values ('ERKEK')");
    {
        auto f = ac();
        ASSERT_EQ(f->CbOk[1]->entryCount(), 2);
        f->chbOk[1]->setChecked(true);
        f->CbOk[1]->setChecked(QStringLiteral("B"), true);
        f->ChbTema->setChecked(true);
        f->CbTema->setChecked(QStringLiteral("SPOR"), true);
        f->CbTema->setChecked(QStringLiteral("GECE"), true);
        f->Chbkategori->setChecked(true);
        f->CbKategori->setChecked(QStringLiteral("ERKEK"), true);
        sec(f->cb_Grup1, "Cari No");
        sec(f->cb_Grup2, "Model Kod");
        f->close();
    }
    auto f = ac();
    EXPECT_TRUE(f->chbOk[1]->isChecked());
    EXPECT_EQ(f->CbOk[1]->checkedCodes(), QStringList{QStringLiteral("B")});
    EXPECT_EQ(f->CbTema->checkedCodes().size(), 2);
    EXPECT_TRUE(f->CbTema->isChecked(QStringLiteral("GECE")));
    EXPECT_EQ(f->CbKategori->checkedCodes(), QStringList{QStringLiteral("ERKEK")});
    EXPECT_EQ(f->cb_Grup1->currentText(), QStringLiteral("Cari No"));
    EXPECT_EQ(f->cb_Grup2->currentText(), QStringLiteral("Model Kod"));
    EXPECT_TRUE(f->CbTema->isEnabled());
    EXPECT_FALSE(f->Ed_ModelKod->isEnabled());
    f->close();
    f.reset();

    // a user allowed MG2 alone
    model("M", 10);
    stok("M-1", "M");
    satis(1, "C1", "M-1", 1, 20);
    sevk(2, "MG5", bugun, "M-1", 5, 20);
    kullanici("AYSE");
    depoHakki("AYSE", "MG2", 1);
    dm->glbKullaniciAdi = QStringLiteral("AYSE");
    dm->DepoRoot = 0;
    dm->FillKartYetkiList(dm->glbKullaniciAdi);
    f = ac();
    EXPECT_TRUE(f->Ed_DepoKod->isHidden());
    EXPECT_EQ(f->Ed_DepoKod->text(), QStringLiteral("MG2"));
    sec(f->cb_Grup1, "Model Kod");
    sec(f->cb_Grup2, "Hiçbirşey");
    DialogScript script;
    f->BtnYazdir->click();
    ASSERT_EQ(onizleme, 1) << script.lastShown().toStdString();
    EXPECT_EQ(f->mt_AnaSorgu.value(0, QStringLiteral("DetMiktar")).toDouble(), 1);
    EXPECT_TRUE(f->STFiltre.contains(QStringLiteral("Depo Kodu :MG2")));
    f->close();
}

} // namespace
