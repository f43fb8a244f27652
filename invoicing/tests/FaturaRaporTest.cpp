// The print of the invoice from movements: grouping of the lines, the header record by
// currency, VAT by rate, the footer page and the refusal of a line without an account.
#include "invoicing/tests/SSSFaturaFixture.h"

#include "invoicing/FaturaRapor.h"
#include "platform/Dialogs.h"
#include "platform/report/Report.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Onizleme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using namespace talvo;

namespace {

// The folder comes from a macro set at build time, so the templates are found whatever directory
// the test runs in.
QString sablon(const char* ad)
{
    return QStringLiteral(TALVO_INVOICING_DIR "/Rapor/") + QString::fromLatin1(ad) + QStringLiteral(".trp");
}

// Replaces the preview window with a hook that keeps what a test checks: the text of the last
// page, the header record with its field names, and the number of line rows.
class FaturaRaporTest : public talvo::testing::SSSFaturaFixture {
protected:
    void SetUp() override
    {
        SSSFaturaFixture::SetUp();
        onceki = userPrefs();
        // Runs in place of the dialog. The report has to be prepared first, because the page count
        // and the page text come from the prepared pages; the last page is read since the footer
        // is printed there.
        TFFaturaRapor::onizleyici() = [this](TFOnizleme& o) {
            ++gosterilen;
            o.frxReport1.prepare();
            sayfa = o.frxReport1.pageText(o.frxReport1.pageCount() - 1);
            // A dataset may be missing from a template. The fields then keep their former values,
            // while a dataset without rows empties the header record.
            if (const MemTable* b = o.frxReport1.dataset(QStringLiteral("frxDBDataset2")))
                baslik = b->rowCount() ? b->rowValues(0) : QVariantList();
            if (const MemTable* b = o.frxReport1.dataset(QStringLiteral("frxDBDataset2")))
                baslikAlanlari = b->fieldNames();
            if (const MemTable* l = o.frxReport1.dataset(QStringLiteral("frxDBDataset1")))
                satirlar = l->rowCount();
        };
    }
    void TearDown() override
    {
        // The hook captures this fixture, so it must be replaced before the fixture is gone; from
        // here on a preview opens its window again.
        TFFaturaRapor::onizleyici() = [](TFOnizleme& o) { o.exec(); };
        userPrefs() = onceki;
        SSSFaturaFixture::TearDown();
    }
    QVariant baslikDegeri(const char* alan) const
    {
        // An unknown field name gives index -1 and so an invalid QVariant, which reads as 0 or as
        // empty text.
        return baslik.value(baslikAlanlari.indexOf(QString::fromLatin1(alan)));
    }

    UserPrefs onceki;
    int gosterilen = 0;
    int satirlar = 0;
    QString sayfa;
    QVariantList baslik;
    QStringList baslikAlanlari;
};

// Lines are put in account order first, then neighbours with the same account and price are added
// up. Prices 10, 12, 10 on one account therefore stay three lines, while 2 and 3 pieces at 10
// become 5 pieces for 50. A run whose quantity adds up to 0, such as 2 and -2, leaves no line.
TEST_F(FaturaRaporTest, LinesOfOneAccountPriceAndCodeAreMergedInTheirSortedRuns)
{
    const struct {
        const char* ad;
        QList<std::tuple<const char*, double, double>> satirlar;   // account, quantity, price
        QList<std::pair<double, double>> beklenen;                 // quantity, amount
    } durumlar[] = {
        {"two runs", {{"600.01", 2, 10}, {"600.01", 3, 10}, {"600.01", 1, 12}}, {{5, 50}, {1, 12}}},
        {"alternating prices", {{"600.01", 1, 10}, {"600.01", 1, 12}, {"600.01", 1, 10}}, {{1, 10}, {1, 12}, {1, 10}}},
        {"zero run dropped", {{"600.01", 2, 10}, {"600.01", -2, 10}, {"600.02", 1, 5}}, {{1, 5}}},
        {"sorted by account", {{"600.02", 1, 5}, {"600.01", 1, 7}}, {{1, 7}, {1, 5}}},
    };
    for (const auto& d : durumlar) {
        // A new report object for each case, so that lines added for one case do not count in the
        // next.
        TFFaturaRapor r(*dm);
        for (const auto& [h, m, f] : d.satirlar)
            r.satirEkle(QString::fromLatin1(h), QString(), m, f);
        report::Report rapor;
        rapor.load(sablon("StokFaturaMatris"));
        r.hazirla(rapor);
        ASSERT_EQ(r.mtFatura.rowCount(), d.beklenen.size()) << d.ad;
        for (int i = 0; i < d.beklenen.size(); ++i) {
            EXPECT_EQ(r.mtFatura.value(i, QStringLiteral("Miktar")).toDouble(), d.beklenen[i].first) << d.ad;
            EXPECT_EQ(r.mtFatura.value(i, QStringLiteral("Tutar")).toDouble(), d.beklenen[i].second) << d.ad;
        }
        EXPECT_EQ(r.SatirSayisi, d.beklenen.size());
        EXPECT_EQ(r.SLDeger[2].value(0), QStringLiteral("Ad."));
    }
    // lines per page: 25 lines at 10 a page end on page 3; a preference that is no whole number: one page
    TFFaturaRapor r(*dm);
    // The line count is set directly, as the page number depends on it and on the preference
    // alone. 25 lines at 10 round up to 3 pages, and 25 at 25 fill exactly one.
    r.SatirSayisi = 25;
    const std::pair<const char*, int> sayfalar[] = {{"10", 3}, {"", 1}, {"0", 1}, {"x", 1}, {"25", 1}};
    for (const auto& [tercih, son] : sayfalar) {
        r.FaturaKalemAdet = QString::fromLatin1(tercih);
        EXPECT_EQ(r.sonSayfa(), son) << tercih;
    }
}

TEST_F(FaturaRaporTest, FormPrintsInTheInvoiceCurrencyWithVatByRateAndTheBalance)
{
    bas("sss_hr_bassevk", 51, "M001", gun);
    // 2 x 10 = 20 with 18 % VAT of 3,60; the next line is 1 x 20 with 10 % VAT of 2.
    satir("sss_hr_detsevk", 51, "M1-K-S", "M1", 2, 10, 18, 3.6);
    satir("sss_hr_detsevk", 51, "M2-S", "M2", 1, 20, 10, 2);
    exec(QStringLiteral("update om_kr_mskart set adres = 'Bağdat Cd. 5', semt = 'Kadıköy', il = 'İstanbul', "
                        "teslimatadres = 'Depo 3', teslimatsemt = 'Tuzla', teslimatil = 'İstanbul' where kartno = '001' "
                        "and kebir = '120'"));
    userPrefs().glbStokFaturaYolu = sablon("StokFaturaLazer");
    dm->FaturaCinsi = 1;
    auto f = ac("Sevk", "chbStokGruplu");
    // Names the stock card column that supplies the account of each line; the last step of this
    // test empties that column for one card.
    f->TipHesapNo = QStringLiteral("SatisHesapNo");
    f->EdtCariNo->setChecked(QStringLiteral("M001"), true);
    f->hareketSec(51, true);
    f->chb_ParaBirimi->setCurrentText(QStringLiteral("USD"));
    f->BtnYazdirClick();
    ASSERT_EQ(gosterilen, 1);
    EXPECT_EQ(satirlar, 2);
    EXPECT_EQ(baslikDegeri("lb_pb").toString(), QStringLiteral("USD"));
    EXPECT_EQ(baslikDegeri("lbaciklama").toString(),
              QStringLiteral("İş bu fatura VUK Md.215/2a çerçevesinde USD cinsinden düzenlenmiştir. "));
    EXPECT_EQ(baslikDegeri("lbaciklama2").toString(), QStringLiteral("Referans Kur : USD/TRY 31,0000"));
    EXPECT_EQ(baslikDegeri("lb_il").toString(), QStringLiteral("Kadıköy/İstanbul"));
    EXPECT_EQ(baslikDegeri("lb_teslimatil").toString(), QStringLiteral("Tuzla/İstanbul"));
    // 40 TL of goods with 5,60 TL VAT at 31 TL per USD; the 10 % VAT only in the total and its own field
    EXPECT_DOUBLE_EQ(baslikDegeri("lb_kdvtutar18").toDouble(), 0.12);
    // (40 + 5,60) / 31 = 1,471, rounded to 1,47.
    EXPECT_DOUBLE_EQ(baslikDegeri("lb_toptutar").toDouble(), 1.47);
    // 2 / 31 = 0,0645, rounded to 0,06; a rate without a field of its own is written out as text
    // here.
    EXPECT_TRUE(baslikDegeri("lb_kdvdiger").toString().startsWith(QStringLiteral("KDV %10 : 0,06")));
    EXPECT_TRUE(baslikDegeri("lb_yaziyla").toString().contains(QStringLiteral("USD")));
    EXPECT_DOUBLE_EQ(baslikDegeri("EdYeniBakiye").toDouble(), 0);
    // The old balance is the new one less this invoice: 0 - 1,47.
    EXPECT_DOUBLE_EQ(baslikDegeri("EdEskiBakiye").toDouble(), -1.47);
    EXPECT_TRUE(sayfa.contains(QStringLiteral("Genel Toplam")));   // the footer on the last page

    // a line whose card has no account in the column: no preview
    exec(QStringLiteral("update sss_kr_stokkart set satishesapno = '' where stokkod = 'M2-S'"));
    DialogScript ds;
    EXPECT_THROW(f->BtnYazdirClick(), Abort);   // the silent stop after the message
    EXPECT_EQ(ds.shown(), QStringList{QStringLiteral("HesapNo Olmayan Kalemler Var!")});
    // Still the one preview from the first print, so the stop came before the hook was called.
    EXPECT_EQ(gosterilen, 1);
}

// An empty grid is no error: the preview still opens, with no line rows, and the totals print as
// zero in TL.
TEST_F(FaturaRaporTest, MatrixLayoutFillsItsMemosAndAnEmptyGridPrintsNothingButZeros)
{
    userPrefs().glbStokFaturaYolu = sablon("StokFaturaMatris");
    dm->FaturaCinsi = 0;
    auto f = ac("Sevk", "chbStokGruplu");
    f->BtnYazdirClick();
    ASSERT_EQ(gosterilen, 1);
    EXPECT_EQ(satirlar, 0);
    EXPECT_TRUE(sayfa.contains(QStringLiteral("0,00"))) << sayfa.toStdString();
    EXPECT_TRUE(sayfa.contains(QStringLiteral("TL"))) << sayfa.toStdString();
    EXPECT_FALSE(sayfa.contains(QStringLiteral("Liste Toplamı")));   // only a detailed print shows it
}

} // namespace
