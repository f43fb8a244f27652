/*
 * Drives the bulk pricing screen and its service: rows are loaded for a kind, prices are typed
 * into the memory table, rows are ticked, and the transfer writes them to the cards. Screen tests
 * run their steps inside the form's modal loop through ac, while the cancel test calls the service
 * alone. Prices are written as a run of consecutive numbers, so a value that lands in the wrong
 * column is noticed. Results are read back from the model and stock card tables, where untouched
 * cards are expected to hold fifteen zeros.
 */
#include "core/Dm.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "products/ModelFiyatlandirma.h"
#include "products/tests/FiyatListesiFixture.h"

#include <QTimer>

using namespace talvo;
using namespace talvo::testing;

namespace {

class ModelFiyatlandirmaTest : public FiyatListesiTest {
protected:
    // Opens the screen; `is` runs once it is up.
    void ac(TFModelFiyatlandirma& f, const std::function<void()>& is)
    {
        // exec blocks, so the steps are queued first and start once its event loop runs. An ASSERT
        // inside `is` returns only from that lambda; close still follows and ends exec, so a
        // failed check does not hang the test.
        QTimer::singleShot(0, &f, [&] {
            is();
            f.close();
        });
        f.exec();
    }
    static void fiyatlar(MemTable& mt, int r, double taban)
    {
        int i = 0;
        // Column number i in the service's own order gets taban + i: with taban 10 the first price
        // is 10, the second 11, the last of fifteen 24.
        for (const QString& a : ModelFiyatlandirmaService::fiyatAlanlari())
            mt.setValue(r, a, taban + i++);
    }
    QList<double> kartFiyatlari(const QString& tablo, const QString& kodAlan, const QString& kod)
    {
        QList<double> r;
        // One select per price column, in the same order fiyatlar used, so the list compares
        // position by position with beklenen. A null price reads as 0.0, which is why an unpriced
        // card equals fifteen zeros.
        for (const QString& a : ModelFiyatlandirmaService::fiyatAlanlari())
            r << deger(QStringLiteral("select %1 from %2 where %3 = :k").arg(a.toLower(), tablo, kodAlan),
                       {{QStringLiteral("k"), kod}})
                     .toDouble();
        return r;
    }
    static QList<double> beklenen(double taban)
    {
        QList<double> r;
        // The count is fixed here and not taken from fiyatAlanlari, so adding or removing a price
        // field makes these comparisons fail until the number is adjusted.
        for (int i = 0; i < 15; ++i)
            r << taban + i;
        return r;
    }
};

TEST_F(ModelFiyatlandirmaTest, ModelModeWritesTickedModelAndAllItsStockCards)
{
    TFModelFiyatlandirma f;
    ac(f, [&] {
        EXPECT_EQ(f.cbCinsKod->currentText(), QStringLiteral("GOMLEK"));
        f.BtnYukleClick();
        ASSERT_EQ(f.mt->rowCount(), 2);
        // Rows are found by code, so the test does not rely on load order. M1 is also the
        // beginning of M10, so a transfer that matched codes by prefix would show up as prices on
        // M10 or M10-S.
        const int m1 = f.mt->locate(QStringLiteral("ModelKod"), QStringLiteral("M1"));
        const int m10 = f.mt->locate(QStringLiteral("ModelKod"), QStringLiteral("M10"));
        EXPECT_EQ(f.mt->value(m1, QStringLiteral("ModelUnvan")).toString(), QStringLiteral("M1 Gömlek"));
        EXPECT_EQ(f.mt->value(m1, QStringLiteral("OK1")).toString(), QStringLiteral("YAZ"));
        EXPECT_FALSE(f.mt->value(m1, QStringLiteral("Onay")).toBool());
        fiyatlar(*f.mt, m1, 10);
        f.mt->setValue(m1, QStringLiteral("Onay"), true);
        // M10 gets 50 to 64 but no tick, so its cards must still read zero: the tick decides what
        // is written, not the edit.
        fiyatlar(*f.mt, m10, 50);   // edited, not ticked
        f.BtnAktarClick();
    });
    EXPECT_EQ(kartFiyatlari("sss_kr_modelkart", "modelkod", "M1"), beklenen(10));
    for (const char* s : {"M1-S", "M1-M"})
        EXPECT_EQ(kartFiyatlari("sss_kr_stokkart", "stokkod", s), beklenen(10)) << s;
    EXPECT_EQ(kartFiyatlari("sss_kr_modelkart", "modelkod", "M10"), QList<double>(15, 0.0));
    EXPECT_EQ(kartFiyatlari("sss_kr_stokkart", "stokkod", "M10-S"), QList<double>(15, 0.0));
}

TEST_F(ModelFiyatlandirmaTest, StockModeWritesBarcodeAndRefusesOneAnotherCardHas)
{
    exec(QStringLiteral("update sss_kr_stokkart set barkod = '8690000000011' where stokkod = 'M10-S'"));
    TFModelFiyatlandirma f;
    DialogScript ds;
    ac(f, [&] {
        // The box has to be cleared before loading, since it decides whether a row stands for a
        // model or for a single stock card. Four rows come back here against two in model mode.
        f.chbKod->setChecked(false);
        f.BtnYukleClick();
        ASSERT_EQ(f.mt->rowCount(), 4);
        const int r = f.mt->locate(QStringLiteral("ModelKod"), QStringLiteral("M1-M"));
        EXPECT_EQ(f.mt->value(r, QStringLiteral("ModelUnvan")).toString(), QStringLiteral("M1-M"));
        f.mt->setValue(r, QStringLiteral("Onay"), true);
        fiyatlar(*f.mt, r, 3);
        f.mt->setValue(r, QStringLiteral("BarkodNo"), QStringLiteral("8690000000011"));
        f.BtnAktarClick();
        // The refusal names the card that holds the barcode, and the prices of the refused row are
        // held back with it. The row keeps its tick and prices, so changing the barcode alone is
        // enough for the second transfer.
        EXPECT_EQ(ds.shown(), QStringList{QStringLiteral("8690000000011 Barkodu M10-S Stok Kartında Kullanılıyor!")});
        EXPECT_EQ(kartFiyatlari("sss_kr_stokkart", "stokkod", "M1-M"), QList<double>(15, 0.0));
        f.mt->setValue(r, QStringLiteral("BarkodNo"), QStringLiteral("8690000000028"));
        f.BtnAktarClick();
    });
    EXPECT_EQ(kartFiyatlari("sss_kr_stokkart", "stokkod", "M1-M"), beklenen(3));
    EXPECT_EQ(deger(QStringLiteral("select barkod from sss_kr_stokkart where stokkod = 'M1-M'")).toString(),
              QStringLiteral("8690000000028"));
    // In stock mode neither the sibling card nor the model itself takes the prices.
    EXPECT_EQ(kartFiyatlari("sss_kr_stokkart", "stokkod", "M1-S"), QList<double>(15, 0.0));
    EXPECT_EQ(kartFiyatlari("sss_kr_modelkart", "modelkod", "M1"), QList<double>(15, 0.0));
}

TEST_F(ModelFiyatlandirmaTest, BadInputAndFailingWrite)
{
    TFModelFiyatlandirma f;
    DialogScript ds;
    ac(f, [&] {
        f.BtnYukleClick();
        // no ticked row: no transaction
        const qint64 once = dm.writeRetries();
        EXPECT_EQ(ModelFiyatlandirmaService(dm).aktar(*f.mt, QStringLiteral("GOMLEK"), true), 0);
        EXPECT_EQ(dm.writeRetries(), once);
        // a failing write: the error, nothing written, the edits stay
        exec(QStringLiteral("create exception e_mf_boz 'zorla bozuldu'"));
        // Only stock card updates are broken, yet the model card must also stay at zero. That
        // holds only if both are written in one transaction.
        exec(QStringLiteral("create trigger t_mf_boz for sss_kr_stokkart before update as begin exception e_mf_boz; end"));
        f.mt->setValue(0, QStringLiteral("Onay"), true);
        fiyatlar(*f.mt, 0, 7);
        f.BtnAktarClick();
        ASSERT_EQ(ds.shown().size(), 1);
        EXPECT_TRUE(ds.lastShown().startsWith(QStringLiteral("Kayıt Tamamlanamadı!\n")));
        EXPECT_EQ(f.mt->value(0, QStringLiteral("AlisFiyat1")).toDouble(), 7.0);
        EXPECT_EQ(kartFiyatlari("sss_kr_modelkart", "modelkod", f.mt->value(0, QStringLiteral("ModelKod")).toString()),
                  QList<double>(15, 0.0));
        // no kind
        ds.clearShown();
        f.cbCinsKod->clear();
        f.BtnAktarClick();
        EXPECT_EQ(ds.shown(), QStringList{QStringLiteral("Cins Seçiniz!")});
    });
}

TEST_F(ModelFiyatlandirmaTest, CancelledAktarRollsBack)
{
    MemTable mt;
    ModelFiyatlandirmaService s(dm);
    // The table needs its fields before yukle can fill them; on the screen the form has done this
    // already.
    ModelFiyatlandirmaService::alanlar(mt);
    s.yukle(mt, QStringLiteral("GOMLEK"), true);
    for (int r = 0; r < mt.rowCount(); ++r) {
        mt.setValue(r, QStringLiteral("Onay"), true);
        fiyatlar(mt, r, 20);
    }
    // The callback answers true while nothing is done and false once yapilan reaches 1. The abort
    // thus comes after the first model was counted, and that model must be rolled back as well.
    EXPECT_THROW(s.aktar(mt, QStringLiteral("GOMLEK"), true, [](int yapilan, int) { return yapilan < 1; }), Abort);
    for (const char* m : {"M1", "M10"})
        EXPECT_EQ(kartFiyatlari("sss_kr_modelkart", "modelkod", m), QList<double>(15, 0.0)) << m;
}

TEST_F(ModelFiyatlandirmaTest, ColumnChooserKeepsVisibilityPerUser)
{
    const auto kac = [&](int visible) {
        return say(QStringLiteral("select count(*) from grid_visible where form_adi = 'FModelFiyatlandirma' "
                                   "and kullanici = 'Talvo' and visible = :v"),
                    {{QStringLiteral("v"), visible}});
    };
    {
        TFModelFiyatlandirma f;
        // Merely opening the screen leaves one visible row per column for the user, 22 in all.
        // Hiding one moves it to the other state, giving 21 and 1, and showing it again returns to
        // 22.
        ac(f, [&] {
            EXPECT_EQ(kac(1), 22);
            EXPECT_EQ(f.cbGorunen->count(), 22);
            EXPECT_EQ(f.cbGorunen->currentText(), QStringLiteral("dbgTVOnay"));
            f.cbGorunen->setCurrentText(QStringLiteral("dbgTVAlisFiyat2"));
            // The button acts on the column currently chosen in cbGorunen, so the choice has to be
            // set first.
            f.cxButton1Click();
            EXPECT_FALSE(f.dbgTV->columnByName(QStringLiteral("dbgTVAlisFiyat2"))->isVisible());
            EXPECT_EQ(f.cbGorunmeyen->currentText(), QStringLiteral("dbgTVAlisFiyat2"));
        });
    }
    EXPECT_EQ(kac(0), 1);
    EXPECT_EQ(kac(1), 21);
    // The first form is already destroyed by its block, so the hidden column can only be known
    // from the stored rows.
    TFModelFiyatlandirma f;
    ac(f, [&] {
        EXPECT_FALSE(f.dbgTV->columnByName(QStringLiteral("dbgTVAlisFiyat2"))->isVisible());
        EXPECT_EQ(f.cbGorunmeyen->count(), 1);
        f.cxButton2Click();
        EXPECT_TRUE(f.dbgTV->columnByName(QStringLiteral("dbgTVAlisFiyat2"))->isVisible());
    });
    EXPECT_EQ(kac(1), 22);
}

} // namespace
