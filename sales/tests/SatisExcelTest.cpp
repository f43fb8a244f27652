// "Excel" of a despatch: the sheet read back cell by cell, before and after invoicing.
#include "platform/SheetReader.h"
#include "sales/SatisExcel.h"
#include "sales/tests/SatisOrtami.h"
#include "shell/Onizleme.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QScopeGuard>

using namespace talvo;
using talvo::satistest::SatisFormOrtami;

namespace {

class SatisExcelTest : public SatisFormOrtami {
protected:
    // Runs "Excel" and reads back the file the desktop would have opened.
    std::unique_ptr<SheetReader> sayfa()
    {
        // dosyaAcici() hands out a reference, so assigning to acici replaces the opener for the
        // whole program. The replacement writes into the local acilan; the guard puts the old
        // opener back on return, or a later call would write to a dead variable.
        QString acilan;
        auto& acici = TFOnizleme::dosyaAcici();
        const auto eski = acici;
        const auto geri = qScopeGuard([&] { acici = eski; });
        acici = [&](const QString& yol) { acilan = yol; };
        form->BtnExcelClick();
        EXPECT_EQ(QFileInfo(acilan).fileName(), QStringLiteral("Satis.xlsx"));
        return SheetReader::open(acilan);
    }
};

} // namespace

// Rows and columns count from 0. The three lines start at row 7, the totals are at 7 + 3 = 10 and
// the summary begins at row 12.
TEST_F(SatisExcelTest, TheDespatchSheetCarriesLinesTotalsReturnAndBalances)
{
    irsaliye(30);
    satir(30, 1, "S1", 2, 200);
    satir(30, 2, "S2", 1, 150);
    satir(30, 3, "S1", 3, 300);
    exec("update sss_hr_bassevk set indirileniskonto=50, eklenecekkdv=10, aciklama='Numune' where hareketno=30");
    exec("insert into sss_hr_bassevkiade (hareketno, silindi) values (5, 0)");
    exec("insert into sss_hr_detsevkiade (hareketno, sirano, parabirimi, toptutar, miktar) values (5, 1, 'USD', 10, 1)");
    // A debit of 1000 TL dated yesterday, with its worth in the other currencies: 1000/32 = 31.25
    // USD, 1000/36 = 27.78 EUR, 1000/40 = 25 GBP.
    exec("insert into om_hr_carihareket (hareketno, carino, tarih, drm, karsiliksiz, parabirimi, dparabirimi, borc, "
         "alacak, dborc_tl, dborc_usd, dborc_eur, dborc_gbp, dalacak_tl, dalacak_usd, dalacak_eur, dalacak_gbp, silindi) "
         "values (1, 'M0007', current_date - 1, '1', '0', 'TL', 'TL', 1000, 0, 1000, 31.25, 27.78, 25, 0, 0, 0, 0, 0)");
    yukle(30);
    form->EdtIade->setText(QStringLiteral("5"));   // 10 USD at the transaction's 32

    auto s = sayfa();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->cell(0, 3), QStringLiteral("TEKLİF FÖYÜ"));
    EXPECT_EQ(s->cell(1, 0) + u'|' + s->cell(1, 1), QStringLiteral("HNo|30"));
    EXPECT_EQ(s->cell(3, 1), QStringLiteral("M0007"));
    EXPECT_EQ(s->cell(4, 1), QStringLiteral("Numune"));
    QStringList basliklar;
    for (int c = 0; c < 9; ++c)
        basliklar << s->cell(6, c);
    EXPECT_EQ(basliklar.join(u','), QStringLiteral("Kod,Unvan,Renk,Barkod,Miktar,Liste Fiyat,İskonto,Birim Fiyat,Tutar"));
    EXPECT_EQ(s->cell(7, 0) + u'|' + s->cell(7, 1), QStringLiteral("S1|Kazak S"));
    // S1 stands at rows 7 and 9: lines of the same stock code are not merged on this sheet.
    EXPECT_EQ(s->cell(9, 0), QStringLiteral("S1"));
    // Pieces 2 + 1 + 3 = 6 and amounts 200 + 150 + 300 = 650, before the discount of 50.
    EXPECT_DOUBLE_EQ(s->number(10, 4), 6);
    EXPECT_DOUBLE_EQ(s->number(10, 8), 650);
    // Tutar 650 − 50; VAT 0 + 10; return 320; total 650 + 10 − 320 − 50; old balance 1000 − 10 + 320 + 50
    const char* const ozet[][2] = {{"Tutar", "600,00"},        {"Kdv Tutar", "10,00"},     {"İade Tutar", "320,00"},
                                   {"Toplam", "290,00"},       {"Eski Bakiye", "1.360,00"}, {"Yeni Bakiye", "1.650,00"}};
    // Row 16 separates the total from the balances. The new balance is the old one plus the total:
    // 1.360 + 290 = 1.650.
    const int satirlar[] = {12, 13, 14, 15, 17, 18};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(s->cell(satirlar[i], 7), QString::fromUtf8(ozet[i][0])) << i;
        EXPECT_EQ(s->cell(satirlar[i], 8), QString::fromUtf8(ozet[i][1])) << i;
    }

    // invoiced: the balance already holds the sale, so the new balance is the balance itself
    fatura(900, "30,");
    // With an invoice naming despatch 30 the figure falls from 1.650,00 to the 1.000,00 of the
    // ledger row.
    auto f = sayfa();
    EXPECT_EQ(f->cell(18, 8), QStringLiteral("1.000,00"));
}

TEST_F(SatisExcelTest, TheSlipSheetGroupsStoredLinesByModelOrByStockCode)
{
    exec("insert into sss_kr_modelkart (modelkod, unvan) values ('KZK', 'Kazak')");
    exec("update or insert into kullanici (kullaniciadi) values ('Talvo') matching (kullaniciadi)");
    irsaliye(30);
    satir(30, 1, "S1", 2, 100);
    satir(30, 2, "S2", 1, 100);
    satir(30, 3, "S1", 1, 100);
    // the fixture's lines carry their amount as the unit price: make them one price of 100
    exec("update sss_hr_detsevk set birimfiyat=100, tutar=miktar*100, toptutar=miktar*100, listefiyat=120 where "
         "hareketno=30");
    yukle(30);

    // The opener is swapped and restored as in the fixture's sayfa(), because acilan is gone once
    // the lambda returns.
    const auto sayfa = [&](int duzen) {
        form->CbFoyKalemleri->setCurrentIndex(duzen);
        QString acilan;
        auto& acici = TFOnizleme::dosyaAcici();
        const auto eski = acici;
        const auto geri = qScopeGuard([&] { acici = eski; });
        acici = [&](const QString& yol) { acilan = yol; };
        form->findChild<QAction*>(QStringLiteral("FyExcel1"))->trigger();
        EXPECT_EQ(QFileInfo(acilan).fileName(), QStringLiteral("SatisFoy.xlsx"));
        return SheetReader::open(acilan);
    };
    struct Durum {
        int duzen;
        const char* baslik;
        QStringList kodlar;
        QList<double> miktarlar;
    };
    // Index 0 groups by model, so 2 + 1 + 1 pieces fall into one KZK row of 4. Index 2 groups by
    // stock code: S1 gets 2 + 1 = 3 and S2 gets 1.
    for (const Durum& d : {Durum{0, "ModelKod", {QStringLiteral("KZK")}, {4}},
                           Durum{2, "StokKod", {QStringLiteral("S1"), QStringLiteral("S2")}, {3, 1}}}) {
        auto s = sayfa(d.duzen);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->cell(0, 3), QStringLiteral("TEKLIF FOYU"));
        EXPECT_EQ(s->cell(5, 0), QLatin1String(d.baslik)) << d.duzen;
        for (int i = 0; i < d.kodlar.size(); ++i) {
            EXPECT_EQ(s->cell(6 + i, 0), d.kodlar[i]) << d.duzen;
            EXPECT_DOUBLE_EQ(s->number(6 + i, 3), d.miktarlar[i]) << d.duzen;
            EXPECT_DOUBLE_EQ(s->number(6 + i, 7), d.miktarlar[i] * 100) << d.duzen;
        }
        // The totals row follows the groups directly: row 7 for the single model, row 8 for the
        // two stock codes.
        const int n = 6 + int(d.kodlar.size());
        EXPECT_DOUBLE_EQ(s->number(n, 3), 4);
        EXPECT_DOUBLE_EQ(s->number(n, 7), 400);
        // The labels stand two rows below the totals and their values one row further down.
        EXPECT_EQ(s->cell(n + 2, 0), QStringLiteral("İskontosuzTutar"));
        EXPECT_DOUBLE_EQ(s->number(n + 3, 0), 480);   // list price × quantity
        EXPECT_DOUBLE_EQ(s->number(n + 3, 7), 400);   // new balance: no ledger rows, the sale itself
    }
}
