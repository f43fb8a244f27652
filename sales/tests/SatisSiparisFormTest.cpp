#include "core/Dm.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "purchasing/SatinAlmaFoy.h"
#include "purchasing/tests/SiparisOrnekleri.h"
#include "sales/SatisSiparis.h"
#include "shell/Onizleme.h"
#include "shell/MenuServicePrefs.h"
#include "stock/movements/tests/StokTestOrtami.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QLineEdit>

using namespace talvo;
using talvo::stoktest::StokOrtami;

namespace {

class SatisSiparisFormTest : public StokOrtami {
protected:
    void SetUp() override
    {
        StokOrtami::SetUp();
        sayac("SatisSiparisNo", 120);
        siparistest::bugununKurlari(*dm);
        userPrefs().varsayilanpb = 1;
    }
    void TearDown() override
    {
        userPrefs().varsayilanpb = 0;
        StokOrtami::TearDown();
    }
};

TEST_F(SatisSiparisFormTest, TheOrderSavesItsSalesColumnsAndOpensTheMaterialNeedsInBrowseMode)
{
    DialogScript d;
    TFSatisSiparis f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("SATIS SIPARIS"));
    EXPECT_EQ(f.Tag, 230610);
    f.show();
    f.BtnEkleClick();
    EXPECT_EQ(f.Edthareketno->text(), QStringLiteral("121"));
    EXPECT_EQ(f.EdtBitTarih->text(), QDate::currentDate().addDays(30).toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(sayacDegeri("SatisSiparisNo"), 120);
    EXPECT_EQ(f.mtSatis->value(0, QStringLiteral("Durum")).toString(), QStringLiteral("Hazırlanıyor"));
    EXPECT_EQ(f.mtSatis->value(0, QStringLiteral("PB")).toString(), QStringLiteral("USD"));
    EXPECT_EQ(TFSatinAlmaSiparis::satisDurumRengi(0), QColor(0xc0, 0xc0, 0xc0));
    f.EdtcariNo->setText(QStringLiteral("M0007"));
    ASSERT_TRUE(f.EdtcariNoExit());
    ASSERT_TRUE(f.EdtPoNo && f.EdtVade);
    f.EdtPoNo->setText(QStringLiteral("PO-2025-77"));
    f.EdtVade->setText(QStringLiteral("45"));
    f.mtSatis->setValue(0, QStringLiteral("BarkodNo"), QStringLiteral("8690000000011"));
    EXPECT_EQ(f.mtSatis->value(0, QStringLiteral("StokKod")).toString(), QStringLiteral("X"));
    f.mtSatis->setValue(0, QStringLiteral("Miktar"), 4.0);
    f.mtSatis->setValue(0, QStringLiteral("BirimFiyat"), 7.5);
    f.mtSatis->setValue(0, QStringLiteral("KdvOran"), 8);
    f.mtSatis->setValue(0, QStringLiteral("UrunId"), QStringLiteral("U-1"));
    EXPECT_DOUBLE_EQ(f.mtSatis->value(0, QStringLiteral("TopTutar")).toDouble(), 32.4);
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    EXPECT_EQ(f.Edthareketno->text(), QStringLiteral("121"));
    EXPECT_EQ(scalar("select pono from sss_hr_bassatissiparis where hareketno=121").toString(), QStringLiteral("PO-2025-77"));
    EXPECT_EQ(scalar("select vade from sss_hr_bassatissiparis where hareketno=121").toInt(), 45);
    EXPECT_EQ(scalar("select teklifno from sss_hr_bassatissiparis where hareketno=121").toString(), QStringLiteral("0"));
    EXPECT_EQ(scalar("select urunid from sss_hr_detsatissiparis where hareketno=121").toString(), QStringLiteral("U-1"));
    EXPECT_DOUBLE_EQ(scalar("select toptutar from sss_hr_detsatissiparis where hareketno=121").toDouble(), 32.4);
    EXPECT_EQ(f.mtSatis->value(0, QStringLiteral("UrunId")).toString(), QStringLiteral("U-1"));
    EXPECT_EQ(f.EdtVade->text(), QStringLiteral("45"));

    qint64 acilanNo = 0;
    QString acilanModel;
    f.malzemeleriAc = [&](qint64 no, const QString& model) {
        acilanNo = no;
        acilanModel = model;
    };
    f.dbgTV->setCurrentRow(0);
    f.Malzemeler1->trigger();
    EXPECT_EQ(acilanNo, 121);
    EXPECT_EQ(acilanModel, QStringLiteral("KZK"));
    // "Satın Alma Sipariş" on an open order, then the order is read again
    qint64 satinAlma = 0;
    f.satinAlmaAc = [&](qint64 no) {
        satinAlma = no;
        exec("update sss_hr_bassatissiparis set sip_durum=2 where hareketno=:n", {{"n", no}});
    };
    f.BtnSatinAlmaSiparisClick();
    EXPECT_EQ(satinAlma, 121);
    EXPECT_EQ(f.cbSipDurum->currentIndex(), 2);
    satinAlma = 0;
    f.BtnSatinAlmaSiparisClick();
    EXPECT_EQ(satinAlma, 0) << "nothing in state 2";

    // not while the order is being changed
    acilanNo = 0;
    f.BtnDegistirClick();
    f.Malzemeler1->trigger();
    EXPECT_EQ(acilanNo, 0);
}

TEST_F(SatisSiparisFormTest, TheOfferHasNoWindowAndTheSalesOfferStates)
{
    DialogScript d;
    TFSatisSiparisTeklif f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Satış Sipariş Teklif"));
    EXPECT_EQ(f.Tag, 230650);
    f.show();
    f.BtnEkleClick();
    EXPECT_EQ(f.Edthareketno->text(), QStringLiteral("1"));
    EXPECT_EQ(f.mtSatis->value(0, QStringLiteral("Durum")).toString(), QStringLiteral("Onay Bekliyor"));
    EXPECT_FALSE(f.EdtPoNo);
    EXPECT_TRUE(f.EdtBasTarih->isHidden());
}

TEST_F(SatisSiparisFormTest, TheOrderPrintsOnItsOwnSlip)
{
    QTemporaryDir klasor;
    QDir(klasor.path()).mkpath(QStringLiteral("Rapor"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TALVO_SALES_DIR "/Rapor/SatisSiparisFoy.trp"),
                            klasor.filePath(QStringLiteral("Rapor/SatisSiparisFoy.trp"))));
    dm->ExeYolu = klasor.path() + u'/';
    DialogScript d;
    TFSatisSiparis f;
    f.show();
    f.BtnEkleClick();
    f.EdtcariNo->setText(QStringLiteral("M0007"));
    f.EdtcariNoExit();
    f.EdtYetkili->setText(QStringLiteral("Selin Aydın"));
    f.mtSatis->setValue(0, QStringLiteral("BarkodNo"), QStringLiteral("8690000000011"));
    f.mtSatis->setValue(0, QStringLiteral("BirimFiyat"), 10.0);
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.lastShown().toStdString();
    QString sayfa, tip;
    const auto eski = SatinAlmaFoy::onizleyici();
    SatinAlmaFoy::onizleyici() = [&](TFOnizleme& o) {
        sayfa = o.frxReport1.pageText(0);
        tip = o.Tip;
    };
    f.BtnYazdirClick();
    SatinAlmaFoy::onizleyici() = eski;
    EXPECT_EQ(tip, QStringLiteral("SatisSiparis"));
    for (const char* s : {"SATIŞ SİPARİŞ FÖYÜ", "Selin Aydın", "Kazak Lacivert M", "Moda Butik"})
        EXPECT_TRUE(sayfa.contains(QString::fromUtf8(s))) << s << "\n" << sayfa.toStdString();
}

} // namespace
