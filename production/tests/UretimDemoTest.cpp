// The production screens on the demo company as a newcomer works them: an order saved from
// "Ekle" to "Kaydet", a station movement and a waste entry made from the keyboard, the
// tracking of the demo orders and the closing figures of the autumn sweater's order.
#include "core/Dm.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "platform/testing/GridKeys.h"
#include "platform/testing/TestDb.h"
#include "production/IstasyonFire.h"
#include "production/IstasyonHareketForm.h"
#include "production/IstasyonSecimSui.h"
#include "production/ProductionScreens.h"
#include "production/UretimBelgesi.h"
#include "production/UretimEmri.h"
#include "production/UretimKapatmaService.h"
#include "production/UretimTakip.h"
#include "schema/SchemaUpdater.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace talvo;

namespace {

class UretimDemoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dm.DbYolu = company.path();
        dm.Acilis();
        SchemaUpdater::update(dm.DbWrite, SchemaKind::Demo);
        dm.Acilis();
        ASSERT_TRUE(dm.Acik());
        dm.glbKullaniciAdi = QStringLiteral("Talvo");
        Dm = &dm;
        dm.FillCinsList();
        dm.FillStokKodList();
        dm.FillFasoncuList();
        registerProductionScreens();
    }
    void TearDown() override { Dm = nullptr; }

    QVariant deger(const char* sql) { return dm.DbBaglanti.scalar(QString::fromUtf8(sql)); }
    void exec(const char* sql) { dm.DbWrite.exec(QString::fromUtf8(sql)); }

    // The station picker's first offered line takes `miktar`, typed into its grid; "TAMAM"
    // from the keyboard. Runs once the picker is the modal window.
    static void secimde(double miktar, QStringList* gorulen)
    {
        QTimer::singleShot(0, [miktar, gorulen] {
            auto* d = qobject_cast<TFIstasyonSecimSui*>(QApplication::activeModalWidget());
            if (!d) {
                *gorulen << QStringLiteral("no picker");
                return;
            }
            *gorulen << QString::number(d->mt->rowCount());
            d->dbgTV->setFocus();
            d->dbgTV->setCurrentCell(0, d->dbgTV->columnByField(QStringLiteral("Miktar")));
            talvo::testing::GridKeys(d->dbgTV).enter(QString::number(miktar));
            auto* tamam = d->findChild<QPushButton*>(QStringLiteral("BtnYazdir"));
            tamam->setFocus();
            QTest::keyClick(tamam, Qt::Key_Space);
        });
    }
    static void sec(QComboBox* c, const char* metin)
    {
        c->setFocus();
        QTest::keyClicks(c, QString::fromLatin1(metin));
    }
    static void yaz(QLineEdit* e, const char* metin)
    {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, QString::fromLatin1(metin));
        QTest::keyClick(e, Qt::Key_Return);
    }

    talvo::testing::TempCompanyDb company;
    TDm dm;
};

TEST_F(UretimDemoTest, AnOrderFromEkleToKaydetTakesAFreeNumberAndKeepsWhatWasTyped)
{
    DialogScript d;
    TFrmUretimEmri f;
    f.show();
    // the seed's counter stands past its orders 1, 2 and 9001
    ASSERT_TRUE(f.pressFunctionKey(Qt::Key_F2));
    EXPECT_EQ(f.Edthareketno->text(), QStringLiteral("9002"));
    f.pressFunctionKey(Qt::Key_F7);

    // a counter left behind, as an import leaves it: the proposal 2 is taken
    exec("update referanslar set referans=1 where tabloadi='UretimEmriNo'");
    ASSERT_TRUE(f.pressFunctionKey(Qt::Key_F2));
    EXPECT_EQ(f.Edthareketno->text(), QStringLiteral("2"));
    sec(f.CbCins, "GOMLEK");
    ASSERT_EQ(f.CbCins->currentText(), QStringLiteral("GOMLEK"));
    yaz(f.EdtAciklama, "Yeni gomlek emri");
    for (const auto& [stok, miktar] : {std::pair{"GM001-BEYAZ-S", 10.0}, std::pair{"GM001-BEYAZ-M", 14.0}}) {
        const int row = f.dbgTV->isNewRow() ? f.dbgTV->currentRow() : f.dbgTV->insertRow();
        f.mt->setValue(row, QStringLiteral("StokKod"), QLatin1String(stok));
        f.mt->setValue(row, QStringLiteral("ModelKod"), QStringLiteral("GM001"));
        f.mt->setValue(row, QStringLiteral("Miktar"), miktar);
        ASSERT_TRUE(f.dbgTV->postRow());
    }
    // a number typed by hand that no order has keeps the header and the lines
    yaz(f.Edthareketno, "5000");
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(f.mt->rowCount(), 2);
    EXPECT_EQ(f.EdtAciklama->text(), QStringLiteral("Yeni gomlek emri"));

    ASSERT_TRUE(f.pressFunctionKey(Qt::Key_F5));
    EXPECT_TRUE(d.shown().isEmpty()) << d.shown().join(u'|').toStdString();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    // the first free number after the taken ones
    EXPECT_EQ(f.Edthareketno->text(), QStringLiteral("3"));
    EXPECT_EQ(deger("select count(*) from tek_hr_deturetimemri where uretimemrino=3").toInt(), 2);
    EXPECT_EQ(deger("select aciklama from tek_hr_basuretimemri where uretimemrino=3").toString(),
              QStringLiteral("Yeni gomlek emri"));
    EXPECT_EQ(deger("select referans from referanslar where tabloadi='UretimEmriNo'").toInt(), 3);
    EXPECT_EQ(deger("select count(*) from tek_hr_basuretimemri where uretimemrino=5000").toInt(), 0);
}

// A number lost to another record at the database is said in Turkish; nothing of the form goes.
TEST(UretimBelgesiTest, ADuplicateNumberIsSaidInTurkishNotInTheDatabasesWords)
{
    DialogScript d;
    QWidget form;
    MemTable satirlar;
    satirlar.addField(QStringLiteral("SiraNo"), QMetaType(QMetaType::Int));
    satirlar.appendRow(QVariantList{2});
    satirlar.appendRow(QVariantList{1});
    const bool tamam = uretim::calistir(&form, &satirlar, [] {
        throw DbError(QStringLiteral("violation of PRIMARY or UNIQUE KEY constraint \"UQ_DETURETIMEMRI_SIRA\" on table "
                                     "\"TEK_HR_DETURETIMEMRI\""),
                      -803, DbErrorKind::DuplicateKey);
    });
    EXPECT_FALSE(tamam);
    EXPECT_EQ(d.shown(), QStringList{uretim::kNumaraAlinmis});
    EXPECT_FALSE(d.lastShown().contains(QLatin1String("UQ_")));
    EXPECT_EQ(satirlar.rowCount(), 2);
}

TEST_F(UretimDemoTest, AStationMovementAndAWasteEntryAreMadeFromTheKeyboard)
{
    DialogScript d;
    QStringList secim;
    {
        TFrmIstasyon f;
        f.show();
        ASSERT_TRUE(f.pressFunctionKey(Qt::Key_F2));
        EXPECT_EQ(f.Edthareketno->text(), QStringLiteral("9002"));
        // the kinds as stored, then the shirts' stations
        EXPECT_GE(f.CbCins->findText(QStringLiteral("GOMLEK")), 1);
        sec(f.CbCins, "GOMLEK");
        EXPECT_GE(f.EdtIstasyon->findText(QStringLiteral("KESIM")), 1);
        sec(f.EdtIstasyon, "KESIM");
        ASSERT_EQ(f.EdtIstasyon->currentText(), QStringLiteral("KESIM"));
        yaz(f.EdtFasoncu, "F01");
        EXPECT_EQ(f.EdtFasoncuUnvan->text(), QStringLiteral("Yıldız Konfeksiyon Atölyesi"));
        // the navy shirts of order 1 wait for Ayşe's raw material task at the cutting station
        secimde(5, &secim);
        f.BtnUrunEkle->setFocus();
        QTest::keyClick(f.BtnUrunEkle, Qt::Key_Space);
        ASSERT_EQ(secim, QStringList{QStringLiteral("2")}) << "the picker offers the open order lines";
        EXPECT_EQ(d.shown(), QStringList{QStringLiteral("Bu Ürünün Bitmeyen Görevi Var!!! ModelKod : GM001")});
        EXPECT_TRUE(f.mt->value(0, QStringLiteral("StokKod")).toString().isEmpty());
        // once it is done, the line comes
        exec("update gorevtanimlama set tamamlandi=1 where kokueno=1 and modelkod='GM001' and istasyonkod='KESIM'");
        d.clearShown();
        secim.clear();
        secimde(5, &secim);
        QTest::keyClick(f.BtnUrunEkle, Qt::Key_Space);
        ASSERT_EQ(secim.size(), 1);
        EXPECT_TRUE(d.shown().isEmpty()) << d.shown().join(u'|').toStdString();
        ASSERT_EQ(f.mt->value(0, QStringLiteral("StokKod")).toString(), QStringLiteral("GM001-LACIVERT-L"));
        ASSERT_TRUE(f.pressFunctionKey(Qt::Key_F5));
        EXPECT_EQ(d.shown(), QStringList{QStringLiteral("Kayıt İşlemi Başarıyla Tamamlandı!")});
        EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    }
    EXPECT_EQ(deger("select istasyonno || '/' || fasoncukod from tek_hr_basistasyonhareket where hareketno=9002").toString(),
              QStringLiteral("KESIM/F01"));
    EXPECT_DOUBLE_EQ(deger("select sum(miktar) from tek_hr_detistasyonhareket where hareketno=9002").toDouble(), 5);

    // waste of the packer's open sweaters
    {
        TFrmIstasyonFire f;
        f.show();
        ASSERT_TRUE(f.pressFunctionKey(Qt::Key_F2));
        sec(f.CbCins, "TRIKO");
        ASSERT_EQ(f.CbCins->currentText(), QStringLiteral("TRIKO"));
        yaz(f.EdtFasoncu, "F02");
        EXPECT_EQ(f.EdtFasoncuUnvan->text(), QStringLiteral("Ütü Pres Fason"));
        secim.clear();
        secimde(2, &secim);
        f.BtnUrunEkle->setFocus();
        QTest::keyClick(f.BtnUrunEkle, Qt::Key_Space);
        ASSERT_EQ(secim, QStringList{QStringLiteral("1")});
        ASSERT_EQ(f.mt->value(0, QStringLiteral("StokKod")).toString(), QStringLiteral("KZK-2026-EKR-M"));
        d.clearShown();
        ASSERT_TRUE(f.pressFunctionKey(Qt::Key_F5));
        EXPECT_TRUE(d.shown().isEmpty()) << d.shown().join(u'|').toStdString();
        EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    }
    EXPECT_DOUBLE_EQ(deger("select firemiktar from tek_hr_detistasyonhareket where hareketno=9001 and sirano=1").toDouble(),
                     2);
    EXPECT_EQ(deger("select count(*) from tek_hr_basfirehareket where hareketno=2").toInt(), 1);
}

TEST_F(UretimDemoTest, TrackingFillsBothGridsForTheAutumnSweater)
{
    DialogScript d;
    TFUretimTakip t;
    t.show();
    yaz(t.EdtStokKod, "KZK-2026");
    ASSERT_EQ(t.mt->rowCount(), 1);
    EXPECT_EQ(t.mt->value(0, QStringLiteral("HareketNo")).toLongLong(), 9001);
    EXPECT_DOUBLE_EQ(t.mt->value(0, QStringLiteral("Miktar")).toDouble(), 50);
    EXPECT_DOUBLE_EQ(t.mt->value(0, QStringLiteral("BMiktar")).toDouble(), 42);
    t.dbgTV->setCurrentCell(0, 0);
    t.dbgTVCellDblClick();
    // the packing station's movement, then the two receipt lines from production
    ASSERT_EQ(t.mt1->rowCount(), 3);
    EXPECT_EQ(t.mt1->value(0, QStringLiteral("TabloAdi")).toString(), QStringLiteral("IST"));
    EXPECT_DOUBLE_EQ(t.mt1->value(0, QStringLiteral("BMiktar")).toDouble(), 32);
    EXPECT_EQ(t.dbg1TV->footerText(t.dbg1TV->columnByField(QStringLiteral("BMiktar"))), QStringLiteral("30,00"));
    EXPECT_TRUE(d.shown().isEmpty()) << d.shown().join(u'|').toStdString();
}

// The closing list's "BMiktar" is what the order lines started (42: all through the packing
// station); the approval's is what the last station passed on (32); the estimate is the model
// card's 240 TL a piece.
TEST_F(UretimDemoTest, ClosingTheAutumnSweatersOrderShowsItsCostAndItsPieces)
{
    DialogScript d;   // the rates of the demo's orders are there: nothing is asked
    UretimKapatmaService sv(dm);
    MemTable liste;
    for (const QString& f : UretimKapatmaService::listeAlanlari())
        liste.addField(f, f == QLatin1String("Tarih") ? QMetaType(QMetaType::QDate)
                          : f == QLatin1String("ModelKod") || f == QLatin1String("Unvan")
                              ? QMetaType(QMetaType::QString)
                              : QMetaType(QMetaType::Double));
    sv.liste(KapatmaSecenegi::Kapanmayan, liste);
    int satir = -1;
    for (int r = 0; r < liste.rowCount(); ++r)
        if (liste.value(r, QStringLiteral("KokuENo")).toLongLong() == 9001)
            satir = r;
    ASSERT_GE(satir, 0);
    EXPECT_DOUBLE_EQ(liste.value(satir, QStringLiteral("Miktar")).toDouble(), 50);
    EXPECT_DOUBLE_EQ(liste.value(satir, QStringLiteral("BMiktar")).toDouble(), 42);
    const double tahmini = liste.value(satir, QStringLiteral("TahminiTutar")).toDouble();
    EXPECT_DOUBLE_EQ(tahmini, 42 * 240);

    const KapatmaMaliyeti m = sv.Getir(9001, QStringLiteral("KZK-2026"), QStringLiteral("TL"), tahmini);
    ASSERT_TRUE(m.eksikKur.isEmpty()) << m.eksikKur.toStdString();
    // the station at its price, then yarn, label, bag and labour of the cost sheet
    ASSERT_EQ(m.satirlar.size(), 5);
    EXPECT_EQ(m.satirlar[0].istasyon, QStringLiteral("PAKET"));
    EXPECT_DOUBLE_EQ(m.satirlar[0].tutar, 32 * 6);
    EXPECT_DOUBLE_EQ(m.ilkAdet, 42);
    EXPECT_DOUBLE_EQ(m.bmiktar, 32);
    EXPECT_NEAR(m.tutar, 32 * 6 + 32 * (0.45 * 380 + 2.5 + 1.5 + 40), 1e-9);
    EXPECT_NEAR(m.ortBf(), 221, 1e-9);
    EXPECT_NEAR(m.onOrtBf(), 240, 1e-9);
    // the ten still at the packing station
    EXPECT_DOUBLE_EQ(m.zararAdet(), 10);
    EXPECT_NEAR(m.zararTutar(), 2210, 1e-9);
    EXPECT_TRUE(d.shown().isEmpty()) << d.shown().join(u'|').toStdString();
}

} // namespace
