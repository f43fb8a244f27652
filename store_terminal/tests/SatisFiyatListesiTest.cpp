// The "FytList" pass of both sales screens on a company: the account's rates, the rows read
// per stock code, the caps of each screen, and the passes that change nothing.
#include "platform/MemTable.h"
#include "products/FiyatListesiSecim.h"
#include "store_terminal/SatisFisi.h"
#include "store_terminal/SatisFiyatListesi.h"
#include "store_terminal/SatisSatirGirisi.h"
#include "store_terminal/tests/TerminalFixture.h"

using namespace kaspo;
using namespace kaspo::testing;

namespace {

QString L(const char* a)
{
    return QString::fromUtf8(a);
}

class SatisFiyatListesiTest : public TerminalTest {
protected:
    void SetUp() override
    {
        TerminalTest::SetUp();
        satisSatirAlanlari(mt);
        ac();
        dm->DefaultKdvOran = 20;
        dm->glbKullaniciAdi = L("ayse");
        dm->KullaniciIskonto = 0;
        liste(1, "TL");
        liste(2, "GBP");
        liste(3, "EUR");
        kurulum->calistir(L("insert into om_kr_mskart (kebir, kartno, unvan, iskontooran, iskontooran2) "
                            "values ('120', 'C1', 'Cari', 10, 5)"));
        baslik.Tarih = QDate::currentDate();
        baslik.IslemKurUsd = 30;
        baslik.IslemKurEur = 35.5;
    }
    void liste(int no, const char* pb)
    {
        kurulum->calistir(L("insert into sss_pr_basfiyatliste (listeno, aciklama, parabirimi) values (:n, 'L', :pb)"),
                          {{L("n"), no}, {L("pb"), L(pb)}});
    }
    void fiyat(int liste, const char* kod, double tl1, double tl2, double eur, double kdv, double isk)
    {
        kurulum->calistir(L("insert into sss_pr_detfiyatliste (listeno, kod, tl1, tl2, eur, kdvoran, iskontooran) "
                            "values (:l, :k, :t1, :t2, :e, :kdv, :isk)"),
                          {{L("l"), liste}, {L("k"), L(kod)}, {L("t1"), tl1}, {L("t2"), tl2}, {L("e"), eur},
                           {L("kdv"), kdv}, {L("isk"), isk}});
    }
    void satir(int sira, const char* stok, double miktar)
    {
        mt.appendRow(QVariantMap{{L("SiraNo"), sira}, {L("StokKod"), L(stok)}, {L("Miktar"), miktar},
                                 {L("BCode"), 1.0}, {L("ListeFiyat"), 1.0}, {L("KdvOran"), 8.0}});
    }
    std::unique_ptr<SatisSatirGirisi> giris(SatisEkrani ekran)
    {
        auto g = std::make_unique<SatisSatirGirisi>(*dm, mt, ekran);
        g->CariNo = L("MC1");
        g->ParaBirimi = L("TL");
        g->Duzenleniyor = true;
        return g;
    }
    double d(int r, const char* alan) const { return mt.value(r, QLatin1String(alan)).toDouble(); }

    talvo::MemTable mt;
    SatisBasligi baslik;
};

} // namespace

// TFSatis: the account's rates preset; a product's own limit caps its own line only, the
// next line starts again from the picker's rates; the VAT flag of the last line stays.
TEST_F(SatisFiyatListesiTest, NewerScreenCapsEachProductOnItsOwnLine)
{
    fiyat(1, "K1", 100, 0, 0, 0, -1);
    fiyat(1, "K2", 100, 0, 0, 0, 0);
    fiyat(1, "K3", 100, 0, 0, 10, 8);
    fiyat(1, "K4", 100, 0, 0, 0, 0);
    for (const char* k : {"K1", "K2", "K3", "K4"})
        satir(mt.rowCount() + 1, k, 2);
    auto g = giris(SatisEkrani::Satis);
    EXPECT_EQ(cariIskontolari(*dm, L("MC1")), (IskontoOranlari{10, 5, 0, 0}));
    EXPECT_EQ(cariIskontolari(*dm, L("MXX")), (IskontoOranlari{0, 0, 0, 0}));

    QString secilen = L("eski");
    FiyatListesiGecisi gecis(*dm, *g, baslik);
    ASSERT_TRUE(gecis.uygula({1, L("TL"), cariIskontolari(*dm, L("MC1"))}, secilen));
    EXPECT_EQ(secilen, L("1"));
    const double bcode[] = {100, 85.5, 92, 85.5};
    const double kdv[] = {20, 20, 10, 20};
    for (int r = 0; r < 4; ++r) {
        EXPECT_DOUBLE_EQ(d(r, "ListeFiyat"), 100) << r;
        EXPECT_NEAR(d(r, "BCode"), bcode[r], 1e-9) << r;
        EXPECT_NEAR(d(r, "Iskonto"), 100 - bcode[r], 1e-9) << r;
        EXPECT_DOUBLE_EQ(d(r, "KdvOran"), kdv[r]) << r;
        EXPECT_NEAR(d(r, "TopTutar"), 2 * bcode[r] * (1 + kdv[r] / 100), 1e-9) << r;
    }
    EXPECT_TRUE(g->TamKdv);
    EXPECT_FALSE(g->AutoEdit);
    EXPECT_TRUE(dialogs->shown().isEmpty());
    const SatisToplami t = satisToplami(mt);
    EXPECT_NEAR(t.GenelTutar, 2 * (100 + 85.5 + 92 + 85.5), 1e-9);
}

// The authority: TFSatis drops the further rates, TFS keeps them; the message once per pass,
// whatever the number of lines; TFS's lines end sorted by their numbers.
TEST_F(SatisFiyatListesiTest, AuthorityCapOfBothScreens)
{
    fiyat(1, "K1", 100, 0, 0, 0, 0);
    fiyat(1, "K2", 200, 0, 0, 0, 0);
    struct Durum {
        SatisEkrani ekran;
        double k1;
    };
    for (const Durum& c : {Durum{SatisEkrani::Satis, 90}, Durum{SatisEkrani::S, 85.5}}) {
        mt.clear();
        satir(2, "K2", 1);
        satir(1, "K1", 1);
        dialogs->clearShown();
        dm->KullaniciIskonto = 10;
        auto g = giris(c.ekran);
        QString secilen;
        FiyatListesiGecisi gecis(*dm, *g, baslik);
        ASSERT_TRUE(gecis.uygula({1, L("TL"), {15, 5, 0, 0}}, secilen));
        EXPECT_EQ(dialogs->shown(), QStringList{L("Yetkinizden Fazla İskonto Yaptınız!")});
        const int k1 = mt.locate(L("StokKod"), L("K1"));
        EXPECT_NEAR(d(k1, "BCode"), c.k1, 1e-9);
        if (c.ekran == SatisEkrani::S) {
            EXPECT_EQ(k1, 0);   // sorted by SiraNo
        }
    }
}

// A list without a choice, of an unknown currency, or needing a rate that is declined
// changes no line; a stock code missing from the list gets zeros and the default VAT; a
// missing rate that is there on the day becomes the slip's.
TEST_F(SatisFiyatListesiTest, PassesThatChangeNothingAndMissingRates)
{
    fiyat(3, "K1", 0, 0, 10, 0, 0);
    satir(1, "K1", 1);
    satir(2, "K9", 1);
    auto g = giris(SatisEkrani::Satis);
    FiyatListesiGecisi gecis(*dm, *g, baslik);
    QString secilen = L("7");
    EXPECT_FALSE(gecis.uygula({0, QString(), {10, 0, 0, 0}}, secilen));
    EXPECT_TRUE(secilen.isEmpty());
    EXPECT_FALSE(gecis.uygula({2, L("GBP"), {10, 0, 0, 0}}, secilen));
    EXPECT_TRUE(dialogs->lastShown().contains(L("GBP")));
    EXPECT_DOUBLE_EQ(d(0, "BCode"), 1);

    // no rate on the slip nor on its day: the missing-rate question, declined
    kurulum->calistir(L("insert into yetkiler (kullaniciadi, formno, yetki) values ('ayse', 173100, '1')"));
    baslik.IslemKurEur = 0;
    baslik.Tarih = QDate(2001, 2, 3);
    dialogs->answer(talvo::DlgButton::No);
    EXPECT_FALSE(gecis.uygula({3, L("EUR"), {10, 0, 0, 0}}, secilen));
    EXPECT_TRUE(dialogs->lastShown().contains(L("Kuru Tanımlı Değil")));
    EXPECT_DOUBLE_EQ(d(0, "BCode"), 1);
    EXPECT_DOUBLE_EQ(baslik.IslemKurEur, 0);
    EXPECT_TRUE(secilen.isEmpty());

    // today's rate is defined: the slip takes it
    baslik.Tarih = QDate::currentDate();
    ASSERT_TRUE(gecis.uygula({3, L("EUR"), {10, 0, 0, 0}}, secilen));
    EXPECT_DOUBLE_EQ(baslik.IslemKurEur, 48.4);
    EXPECT_NEAR(d(0, "ListeFiyat"), 484, 1e-9);
    EXPECT_NEAR(d(0, "BCode"), 435.6, 1e-9);
    EXPECT_DOUBLE_EQ(d(0, "BirimFiyat"), 0);
    EXPECT_DOUBLE_EQ(d(1, "ListeFiyat"), 0);
    EXPECT_DOUBLE_EQ(d(1, "BCode"), 0);
    EXPECT_DOUBLE_EQ(d(1, "KdvOran"), 20);
    EXPECT_DOUBLE_EQ(d(1, "TopTutar"), 0);
}

// Outside the modes 1 and 3 the button does nothing, not even the picker.
TEST_F(SatisFiyatListesiTest, NothingWhileBrowsing)
{
    satir(1, "K1", 1);
    auto g = giris(SatisEkrani::S);
    g->Duzenleniyor = false;
    QString secilen = L("4");
    FiyatListesiGecisi gecis(*dm, *g, baslik);
    EXPECT_FALSE(gecis.FytList(secilen));
    EXPECT_EQ(secilen, L("4"));
}

// The picker of the pass: the account's rates preset, only the user's "FIYATLISTESI" lists,
// the date filter remembered for the next opening; changed rates come back.
TEST_F(SatisFiyatListesiTest, PickerPresetsTheAccountRatesAndRemembersTheDateFilter)
{
    kurulum->calistir(L("insert into kartyetkileri (kullaniciadi, tip, kartno, yetki) values ('ayse', 'FIYATLISTESI', '3', 1)"));
    struct Acilis {
        bool tarihAcik, tikla, sec;
        int listeNo;
    };
    // the lists have no validity window, so the date filter leaves none
    const Acilis acilislar[] = {{false, false, true, 3}, {false, true, false, 0}, {true, false, false, 0}};
    for (const Acilis& a : acilislar) {
        acilinca([a](QWidget* w) {
            auto* f = qobject_cast<talvo::TFrmFiyatListesiSecim*>(w);
            ASSERT_NE(f, nullptr);
            EXPECT_DOUBLE_EQ(f->ed_IskontoOran->value(), 10);
            EXPECT_DOUBLE_EQ(f->ed_IskontoOran2->value(), 5);
            EXPECT_EQ(f->chb_TarihFiltre->isChecked(), a.tarihAcik);
            if (a.tikla)
                f->chb_TarihFiltre->setChecked(true);
            EXPECT_EQ(f->BasFiyatListe->rowCount(), f->chb_TarihFiltre->isChecked() ? 0 : 1);
            f->ed_IskontoOran->setValue(7);
            if (a.sec)
                f->BtnYazdirClick();
            else
                f->reject();
        });
        const FiyatListesiSecimi s = fiyatListesiSor(*dm, L("MC1"));
        EXPECT_EQ(s.ListeNo, a.listeNo);
        if (a.sec) {
            EXPECT_EQ(s.ParaBirimi, L("EUR"));
            EXPECT_EQ(s.Oranlar, (IskontoOranlari{7, 5, 0, 0}));
        }
    }
}

// A priced purchase's pass: the document's currency chooses the column whatever the list's
// own, the default VAT rate, no authority cap; the lines end sorted by their numbers.
TEST_F(SatisFiyatListesiTest, PurchasePassByTheDocumentCurrency)
{
    fiyat(3, "K1", 200, 0, 9, 18, 5);
    dm->DefaultKdvOran = 10;
    dm->KullaniciIskonto = 5;
    struct Durum {
        const char* pb;
        double bcode, kdv;
        bool tamKdv;
    };
    for (const Durum& c : {Durum{"TL", 121.5, 24.3, true}, Durum{"EUR", 9 * 0.75 * 0.9 * 0.9, 0, false}}) {
        mt.clear();
        satir(2, "K9", 1);
        satir(1, "K1", 2);
        bool autoEdit = false, tamKdv = !c.tamKdv;
        ASSERT_TRUE(alisFiyatListesi(*dm, mt, {3, L("EUR"), {25, 10, 10, 0}}, L(c.pb), autoEdit, tamKdv));
        EXPECT_EQ(mt.value(0, L("StokKod")).toString(), L("K1"));
        EXPECT_NEAR(d(0, "BCode"), c.bcode, 1e-9) << c.pb;
        EXPECT_NEAR(d(0, "Tutar"), 2 * c.bcode, 1e-9) << c.pb;
        EXPECT_NEAR(d(0, "KdvTutar"), c.kdv, 1e-9) << c.pb;
        EXPECT_DOUBLE_EQ(d(0, "KdvOran"), 10) << c.pb;
        EXPECT_DOUBLE_EQ(d(1, "BCode"), 0) << c.pb;
        EXPECT_EQ(tamKdv, c.tamKdv) << c.pb;   // as the last line priced left it
        EXPECT_FALSE(autoEdit);
    }
    EXPECT_TRUE(dialogs->shown().isEmpty());
    bool a = false, t = false;
    EXPECT_FALSE(alisFiyatListesi(*dm, mt, {0, QString(), {}}, L("TL"), a, t));
}
