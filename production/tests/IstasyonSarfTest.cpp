/*
 * Drives the station consumption form against a test database: it proposes materials, refuses a
 * bad code, saves, reloads and clears. The fixture stores a product P in two colours and three
 * material models with their stock cards, and the single test opens the form three times. The
 * forms pass data to each other through the table tek_hr_istasyonsarf, so each stage relies on
 * what the one before left there and the steps can't be reordered.
 */
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "production/IstasyonSarf.h"
#include "production/tests/UretimTestOrtami.h"

#include <QPushButton>

using namespace talvo;
using talvo::uretimtest::UretimOrtami;

namespace {

class IstasyonSarfTest : public UretimOrtami {
protected:
    void SetUp() override
    {
        UretimOrtami::SetUp();
        exec("insert into sss_kr_cins (cinskod, unvan, flg_alinabilir) values ('KUMAS', 'Kumaş', 1)");
        exec("insert into sss_kr_modelkart (modelkod, unvan, cinskod) values ('P', 'Polo', 'TRIKO')");
        exec("insert into sss_kr_modelkart (modelkod, unvan, cinskod) values ('KMS_1', 'Süprem', 'KUMAS')");
        exec("insert into sss_kr_modelkart (modelkod, unvan, cinskod) values ('KMSX1', 'Ribana', 'KUMAS')");
        exec("insert into sss_kr_modelkart (modelkod, unvan, cinskod) values ('DGM', 'Düğme', 'KUMAS')");
        // Each card gets the kind TRIKO, even the cards whose model is of kind KUMAS. The colour
        // goes through fromUtf8 because it holds Turkish letters, which QLatin1String would
        // garble; the codes are plain ASCII.
        const auto stok = [&](const char* s, const char* m, const char* renk) {
            exec("insert into sss_kr_stokkart (stokkod, modelkod, unvan, cinskod, aktif, nitelikveri1) values (:s, :m, :u, "
                 "'TRIKO', 1, :r)",
                 {{"s", s}, {"m", m}, {"u", QStringLiteral("Kart %1").arg(QLatin1String(s))}, {"r", QString::fromUtf8(renk)}});
        };
        stok("P-YES", "P", "YEŞİL");
        stok("P-GRI", "P", "GRİ");
        stok("KMS_1-GRI", "KMS_1", "GRİ");
        stok("KMS_1-YES", "KMS_1", "YEŞİL");
        stok("KMSX1-YES", "KMSX1", "YEŞİL");
        // With an empty colour this card matches neither colour of P, yet the test expects it as
        // the proposal for both.
        stok("DGM-STD", "DGM", "");
        exec("insert into sss_kr_modelmaliyet (modelkod, kod, unsur, miktar, istasyon) values ('P', 'KMS_1', 'Kumaş', 0.8, 'DIKIM')");
        exec("insert into sss_kr_modelmaliyet (modelkod, kod, unsur, miktar, istasyon) values ('P', 'DGM', 'Düğme', 6, 'PAKET')");
        // The insert order matters: the test expects the pick list in this order, which is not
        // alphabetical.
        for (const char* i : {"KESIM", "DIKIM", "PAKET"})
            exec("insert into tek_pr_istasyon (cinskod, istasyon, istasyonno) values ('TRIKO', :i, 1)", {{"i", i}});
    }
    // The fields must be set before show(), since the rows are read right after it. With an empty
    // list the form brings back stored rows, or uses the model cards if nothing is stored.
    void hazirla(TFIstasyonSarf& f, const QStringList& kumas)
    {
        f.ModelKod = QStringLiteral("P");
        f.StokCinsi = QStringLiteral("TRIKO");
        f.Kumas = kumas;
        f.show();
    }
    // The text "(yok)" tells a missing row apart from a row whose proposal is empty.
    QString sarf(TFIstasyonSarf& f, const char* stok, const char* model)
    {
        for (int r = 0; r < f.mt->rowCount(); ++r)
            if (f.mt->value(r, QStringLiteral("StokKod")).toString() == QLatin1String(stok)
                && f.mt->value(r, QStringLiteral("SarfModelKod")).toString() == QLatin1String(model))
                return f.mt->value(r, QStringLiteral("SarfStokKod")).toString();
        return QStringLiteral("(yok)");
    }
};

TEST_F(IstasyonSarfTest, OneriRengeGoreVeKaydet)
{
    DialogScript d;
    TFIstasyonSarf f;
    hazirla(f, {QStringLiteral("KMS_1"), QStringLiteral("DGM")});
    EXPECT_EQ(f.windowTitle(), QStringLiteral("P - Polo"));
    EXPECT_EQ(f.dbg->columnByName(QStringLiteral("dbgIstasyon"))->pickList(),
              (QStringList{QString(), QStringLiteral("KESIM"), QStringLiteral("DIKIM"), QStringLiteral("PAKET")}));
    // "KMS_1" is matched as it is: "KMSX1" stays out
    ASSERT_EQ(f.mt->rowCount(), 4);
    // Four rows are P's two cards times the two materials asked for. A material card of the same
    // colour is proposed for each product card.
    EXPECT_EQ(sarf(f, "P-YES", "KMS_1"), QStringLiteral("KMS_1-YES"));
    EXPECT_EQ(sarf(f, "P-GRI", "KMS_1"), QStringLiteral("KMS_1-GRI"));
    EXPECT_EQ(sarf(f, "P-YES", "DGM"), QStringLiteral("DGM-STD"));
    EXPECT_EQ(sarf(f, "P-GRI", "DGM"), QStringLiteral("DGM-STD"));
    EXPECT_EQ(sarf(f, "P-YES", "KMSX1"), QStringLiteral("(yok)"));
    const int r = f.mt->locate(QStringLiteral("SarfStokKod"), QStringLiteral("KMS_1-YES"));
    EXPECT_EQ(f.mt->value(r, QStringLiteral("Istasyon")).toString(), QStringLiteral("DIKIM"));
    EXPECT_EQ(f.dbg->columnByName(QStringLiteral("dbgMiktar"))->displayText(f.mt->value(r, QStringLiteral("Miktar"))),
              QStringLiteral("0,80000"));

    // a code of no stock card is refused
    f.mt->setValue(r, QStringLiteral("SarfStokKod"), QStringLiteral("YOK'%"));
    // The quote would end an SQL string and the percent sign is a LIKE wildcard, so the lookup has
    // to take the code as plain data to refuse it.
    EXPECT_EQ(d.lastShown(), QStringLiteral("Girilen Kod Geçerli Değil"));
    // Saving at this point stores none of the four rows, though three of them were left untouched.
    f.BtnYazdirClick();
    EXPECT_EQ(scalar("select count(*) from tek_hr_istasyonsarf").toInt(), 0);
    f.mt->setValue(r, QStringLiteral("SarfStokKod"), QStringLiteral("KMS_1-YES"));
    // An emptied quantity does not hold up the save: the row is among the four stored and reads
    // back as 0.
    f.mt->setValue(r, QStringLiteral("Miktar"), QVariant());
    f.BtnYazdirClick();
    EXPECT_EQ(scalar("select count(*) from tek_hr_istasyonsarf where modelkod='P'").toInt(), 4);
    EXPECT_EQ(scalar("select miktar from tek_hr_istasyonsarf where kstokkod='KMS_1-YES'").toDouble(), 0);
    // In this table istasyonno holds the station's text code, not the number 1 that
    // tek_pr_istasyon has in its column of that name.
    EXPECT_EQ(scalar("select kmodelkod || '/' || istasyonno from tek_hr_istasyonsarf where kstokkod='KMS_1-GRI'").toString(),
              QStringLiteral("KMS_1/DIKIM"));

    // stored rows come back with the material's current name; TEMİZLE removes them at once
    exec("update sss_kr_stokkart set unvan='Süprem Gri' where stokkod='KMS_1-GRI'");
    TFIstasyonSarf g;
    hazirla(g, {});
    ASSERT_EQ(g.mt->rowCount(), 4);
    EXPECT_EQ(g.mt->value(g.mt->locate(QStringLiteral("SarfStokKod"), QStringLiteral("KMS_1-GRI")), QStringLiteral("StokUnvan"))
                  .toString(),
              QStringLiteral("Süprem Gri"));
    g.BtnTemizleClick();
    EXPECT_EQ(g.mt->rowCount(), 0);
    EXPECT_EQ(scalar("select count(*) from tek_hr_istasyonsarf").toInt(), 0);

    // without material models every model card is one
    TFIstasyonSarf h;
    // This relies on the clearing above, as stored rows would come back otherwise. The factor 2
    // stands for P's two stock cards.
    hazirla(h, {});
    EXPECT_EQ(h.mt->rowCount(), 2 * scalar("select count(*) from sss_kr_modelkart").toInt());
}

} // namespace
