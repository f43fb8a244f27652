/*
 * Drives the purchase order form and the offer form against a test database and checks both the
 * widgets and the rows they store. Each test creates its DialogScript before the form, calls the
 * form's own click handlers, and then reads mtSatis, the edits or the tables. Windows that would
 * wait for a user, such as the offer picker and the print preview, are answered through assignable
 * functions, and a test that swaps one puts the old one back itself. Direct SQL stands in for
 * changes made elsewhere, so a form has to reload with KayitOku before it shows them.
 */
#include "core/Dm.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "products/NitelikOrtak.h"
#include "purchasing/SatinAlmaFoy.h"
#include "purchasing/SatinAlmaSiparisTeklif.h"
#include "purchasing/tests/SiparisOrnekleri.h"
#include "shell/Onizleme.h"
#include "platform/testing/Workbooks.h"
#include "shell/DesktopPrograms.h"
#include "shell/MenuServicePrefs.h"
#include "stock/movements/tests/StokTestOrtami.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace talvo;
using talvo::stoktest::StokOrtami;

namespace {

// Prepares what the form tests share: the order counter at 300, so the first new order is 301,
// today's exchange rates, and currency choice 2 as the default, which gives a new line EUR.
class SatinAlmaSiparisFormTest : public StokOrtami {
protected:
    void SetUp() override
    {
        StokOrtami::SetUp();
        sayac("SatinAlmaSiparisNo", 300);
        siparistest::bugununKurlari(*dm);
        userPrefs().varsayilanpb = 2;
    }
    void TearDown() override
    {
        // The preferences are reached through a global accessor and outlive the fixture, so the
        // default is put back before the base class tears down; otherwise it would reach later
        // tests in the same process.
        userPrefs().varsayilanpb = 0;
        StokOrtami::TearDown();
    }
    double hucre(TFSatinAlmaSiparis& f, int row, const char* alan)
    {
        return f.mtSatis->value(row, QLatin1String(alan)).toDouble();
    }
};

TEST_F(SatinAlmaSiparisFormTest, NewOrderLinesChangeWithTheLinkedSalesOrderAndTheOfferTakeOver)
{
    // Sales order 77 starts in state 0; the last part of the test watches this value to see when
    // the linked purchase order writes to it.
    exec("insert into sss_hr_bassatissiparis (hareketno, carino, tarih, sip_durum) values (77, 'M0007', current_date, 0)");
    DialogScript d;
    TFSatinAlmaSiparis f;
    f.show();
    f.BtnEkleClick();
    // The number is shown as soon as adding starts, one above the counter's 300.
    EXPECT_EQ(f.Edthareketno->text(), QStringLiteral("301"));
    EXPECT_EQ(f.EdtTarih->text(), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(f.EdtBitTarih->text(), QDate::currentDate().addDays(30).toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(f.cbSipDurum->currentText(), QStringLiteral("Açık"));
    EXPECT_DOUBLE_EQ(f.IslemKurEur, 35);
    EXPECT_EQ(f.mtSatis->value(0, QStringLiteral("SiraNo")).toInt(), 1) << f.mtSatis->rowCount() << QVariant(f.mtSatis->rowValues(0)).toStringList().join(u',').toStdString();
    EXPECT_EQ(f.mtSatis->value(0, QStringLiteral("Durum")).toString(), QStringLiteral("Tedarik Sürecinde"));
    EXPECT_EQ(f.mtSatis->value(0, QStringLiteral("PB")).toString(), QStringLiteral("EUR"));
    f.EdtcariNo->setText(QStringLiteral("S0001"));
    ASSERT_TRUE(f.EdtcariNoExit());
    f.mtSatis->setValue(0, QStringLiteral("BarkodNo"), QStringLiteral("8690000000011"));
    // Choosing the product by barcode leaves the VAT rate at 0 here, which is why the test enters
    // 18 itself.
    EXPECT_EQ(f.mtSatis->value(0, QStringLiteral("KdvOran")).toInt(), 0);
    f.mtSatis->setValue(0, QStringLiteral("Miktar"), 4.0);
    f.mtSatis->setValue(0, QStringLiteral("BirimFiyat"), 7.5);
    f.mtSatis->setValue(0, QStringLiteral("KdvOran"), 18);
    // Each setValue recalculates the row without the form being saved: 4 x 7.5 = 30, 18 percent of
    // that is 5.4, and together they make 35.4.
    EXPECT_DOUBLE_EQ(hucre(f, 0, "Tutar"), 30);
    EXPECT_DOUBLE_EQ(hucre(f, 0, "KdvTutar"), 5.4);
    EXPECT_DOUBLE_EQ(hucre(f, 0, "TopTutar"), 35.4);

    // an accepted offer line taken over
    exec("insert into sss_hr_bassatinalmateklif (hareketno, carino, tarih, yetkili, telefon, eposta, aciklama, "
         "ozelsartlar) values (11, 'S0001', current_date, 'Ayşe Kaya', '0212 555', 'ayse@ege.com.tr', 'Teklif 11', "
         "'Peşin')");
    // The offer line is in state 2, the one the picker lists; 20 pieces at 3 USD must arrive as an
    // amount of 60.
    exec("insert into sss_hr_detsatinalmateklif (hareketno, sirano, stokkod, barkodno, modelkod, miktar, birimfiyat, "
         "parabirimi, kdvoran, sipdurum) values (11, 1, 'Y', '8690000000028', 'KZK', 20, 3, 'USD', 8, 2)");
    // The old handler is kept for two uses: the lambda passes other dialogs on to it, and it is
    // put back right after the click. That happens before the next ASSERT, which would leave the
    // test early and keep a lambda with dangling references installed.
    const auto eski = nitelik::modalGoster;
    nitelik::modalGoster = [&](QDialog* w) {
        auto* s = qobject_cast<TFSatinAlmaTeklifSecim*>(w);
        if (!s)
            return eski(w);
        EXPECT_EQ(s->mt->rowCount(), 1);
        s->dbgTV->setCurrentRow(0);
        s->BtnTamamClick();
        return int(QDialog::Accepted);
    };
    // The hand-entered line is posted before the offer is fetched, so it stays as row 0 and the
    // offer line follows as row 1.
    f.dbgTV->postRow();
    f.TeklifModulunden1Click();
    nitelik::modalGoster = eski;
    ASSERT_EQ(f.mtSatis->rowCount(), 2) << d.lastShown().toStdString();
    EXPECT_EQ(f.mtSatis->value(1, QStringLiteral("TekHNo")).toInt(), 11);
    EXPECT_EQ(f.mtSatis->value(1, QStringLiteral("PB")).toString(), QStringLiteral("USD"));
    EXPECT_DOUBLE_EQ(hucre(f, 1, "Tutar"), 60);
    // Taking over a line also fills the order's header with the contact and the special terms of
    // the offer.
    EXPECT_EQ(f.EdtYetkili->text(), QStringLiteral("Ayşe Kaya"));
    EXPECT_EQ(f.EdtOzelSartlar->toPlainText(), QStringLiteral("Peşin"));

    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.lastShown().toStdString();
    // Saving the order, not picking the line, is the point after which the offer line is checked
    // to have moved from state 2 to 3.
    EXPECT_EQ(scalar("select sipdurum from sss_hr_detsatinalmateklif where hareketno=11").toInt(), 3);
    const qint64 no = f.Edthareketno->text().toLongLong();

    // linked to sales order 77: change and cancel write nothing; change and save set it
    exec("update sss_hr_bassatinalmasiparis set satissiparisno=77 where hareketno=:n", {{"n", no}});
    f.KayitOku(no);
    f.BtnDegistirClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    // Change mode must not hold a write transaction open, since a user may leave the form standing
    // for a long time and would block other writers.
    EXPECT_FALSE(dm->DbWrite.inTransaction());
    f.BtnVazgecClick();
    // Entering change mode and cancelling leaves the sales order at 0; the next round saves
    // instead and expects 1.
    EXPECT_EQ(scalar("select sip_durum from sss_hr_bassatissiparis where hareketno=77").toInt(), 0);
    f.KayitOku(no);
    f.BtnDegistirClick();
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.lastShown().toStdString();
    EXPECT_EQ(scalar("select sip_durum from sss_hr_bassatissiparis where hareketno=77").toInt(), 1);

    // a received line is neither removed nor the order deleted
    exec("update sss_hr_detsatinalmasiparis set bmiktar=1 where hareketno=:n and sirano=1", {{"n", no}});
    // The received quantity was written behind the form, so the order is read again before the
    // delete and change buttons are tried.
    f.KayitOku(no);
    f.BtnSilClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("İşlem Görmüş Ürünler Var!"));
    f.BtnDegistirClick();
    f.dbgTV->setCurrentRow(0);
    // Yes is queued in advance, so a confirmation question cannot be what keeps the row; the
    // refusal has to come from the received quantity.
    d.answer(DlgButton::Yes);
    f.dbgTV->deleteCurrentRow();
    EXPECT_EQ(f.mtSatis->rowCount(), 2);
    EXPECT_EQ(d.lastShown(), QStringLiteral("İşlem Görmüş Ürünler Silinemez!"));
}

TEST_F(SatinAlmaSiparisFormTest, OfferLinesFromTheWorkbookKeepTheSheetsAmount)
{
    QTemporaryDir klasor;
    // The import looks for SiparisExcel.xls under ExeYolu, which is used as a plain prefix and
    // therefore needs the trailing slash.
    dm->ExeYolu = klasor.path() + u'/';
    QList<QStringList> satirlar{{"Model", "Barkod", "Stok", "PB", "Miktar", "Fiyat", "Tutar"}};
    // Seven data rows with quantities 1 to 7 at price 2. The first row's amount is 5 instead of 1
    // x 2 = 2, so a recalculated amount would show; the others agree, for example 4 x 2 = 8.
    for (int i = 0; i < 7; ++i)
        satirlar << QStringList{"KZK", "8690000000011", i % 2 ? "Y" : "X", "USD", QString::number(i + 1), "2",
                                QString::number(i == 0 ? 5 : 2 * (i + 1))};
    talvo::testing::writeXls(klasor.filePath(QStringLiteral("SiparisExcel.xls")), satirlar);
    DialogScript d;
    TFSatinAlmaSiparisTeklif f;
    f.show();
    f.ExcelImport();   // not adding: nothing asked
    f.BtnEkleClick();
    // The answer 6 yields five lines, which fits a last sheet row with the header counted as row
    // 1: rows 2 to 6 hold the data.
    d.answerText(QStringLiteral("6"));
    f.ExcelImport();
    ASSERT_EQ(f.mtSatis->rowCount(), 5) << d.lastShown().toStdString();
    EXPECT_DOUBLE_EQ(hucre(f, 0, "Tutar"), 5) << "as it stands in the sheet";
    EXPECT_DOUBLE_EQ(hucre(f, 0, "Miktar"), 1);
    EXPECT_EQ(f.mtSatis->value(0, QStringLiteral("KdvOran")).toInt(), 0);
    EXPECT_EQ(f.mtSatis->value(4, QStringLiteral("Durum")).toString(), QStringLiteral("Onay Bekliyor"));
    EXPECT_EQ(f.mtSatis->value(4, QStringLiteral("SiraNo")).toInt(), 5);
    // AutoEdit has to be false again after the import, both on this successful run and on the one
    // that stops early below.
    EXPECT_FALSE(f.AutoEdit);

    // a stock code without a card stops the import with the rows taken before
    satirlar[3][2] = QStringLiteral("YOK");
    // Index 0 is the header, so index 3 is the third data row; the grid must end with three lines
    // instead of seven.
    talvo::testing::writeXls(klasor.filePath(QStringLiteral("SiparisExcel.xls")), satirlar);
    f.BtnEkleClick();
    d.answerText(std::nullopt);   // cancelled: 10 rows
    f.ExcelImport();
    EXPECT_EQ(d.lastShown(), QStringLiteral("StokKod Girişi Zorunludur!"));
    EXPECT_EQ(f.mtSatis->rowCount(), 3);
    EXPECT_FALSE(f.AutoEdit);
}

TEST_F(SatinAlmaSiparisFormTest, AModelPictureWithAPathInItsNameIsNotUsed)
{
    QTemporaryDir klasor;
    QDir(klasor.path()).mkpath(QStringLiteral("resimler"));
    userPrefs().glbResimYolu = klasor.filePath(QStringLiteral("resimler"));
    // The picture really exists one folder above the picture folder, where "..\x.jpg" would lead.
    // An empty result therefore means that the name was turned down, not that the file was
    // missing.
    QImage(4, 4, QImage::Format_RGB32).save(klasor.filePath(QStringLiteral("x.jpg")));
    exec("update sss_kr_modelkart set resim='..\\x.jpg' where modelkod='KZK'");
    QStringList acilan;
    const auto eski = DesktopPrograms::openFile;
    // The replacement records each file name and reports success, so no viewer starts and an empty
    // list proves that nothing was opened.
    DesktopPrograms::openFile = [&](const QString& f) {
        acilan << f;
        return true;
    };
    DialogScript d;
    TFSatinAlmaSiparis f;
    f.show();
    f.BtnEkleClick();
    f.mtSatis->setValue(0, QStringLiteral("BarkodNo"), QStringLiteral("8690000000011"));
    // The double click on the grid would load the model's picture into ModelResmi, and the one on
    // the image would open it; both have to stay without effect.
    f.dbgTVDblClick();
    EXPECT_TRUE(f.ModelResmi.isEmpty());
    f.ImgResimDblClick();
    EXPECT_TRUE(acilan.isEmpty());
    DesktopPrograms::openFile = eski;
    userPrefs().glbResimYolu.clear();
}

TEST_F(SatinAlmaSiparisFormTest, TheOrderPrintsWithItsContactMemos)
{
    QTemporaryDir klasor;
    QDir(klasor.path()).mkpath(QStringLiteral("Rapor"));
    // The report template is copied into a temporary Rapor folder and ExeYolu is pointed there, so
    // printing finds it without an installed program.
    ASSERT_TRUE(QFile::copy(QStringLiteral(TALVO_PURCHASING_DIR "/Rapor/SatinAlmaSiparisFoy.trp"),
                            klasor.filePath(QStringLiteral("Rapor/SatinAlmaSiparisFoy.trp"))));
    dm->ExeYolu = klasor.path() + u'/';
    DialogScript d;
    TFSatinAlmaSiparis f;
    f.show();
    f.BtnEkleClick();
    f.EdtcariNo->setText(QStringLiteral("S0001"));
    f.EdtcariNoExit();
    f.EdtYetkili->setText(QStringLiteral("Ayşe Kaya"));
    f.EdtTelefon->setText(QStringLiteral("0212 555 11 22"));
    f.EdtEPosta->setText(QStringLiteral("ayse@ege.com.tr"));
    f.mtSatis->setValue(0, QStringLiteral("BarkodNo"), QStringLiteral("8690000000011"));
    f.mtSatis->setValue(0, QStringLiteral("BirimFiyat"), 10.0);
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.lastShown().toStdString();
    QString sayfa, tip;
    const auto eski = SatinAlmaFoy::onizleyici();
    // The preview hook receives the finished report, so the text of the first page can be read
    // without showing a window.
    SatinAlmaFoy::onizleyici() = [&](TFOnizleme& o) {
        sayfa = o.frxReport1.pageText(0);
        tip = o.Tip;
    };
    f.BtnYazdirClick();
    SatinAlmaFoy::onizleyici() = eski;
    EXPECT_EQ(tip, QStringLiteral("SatinAlmaSiparis"));
    // The first three texts were typed into the header. The last two were not: they belong to the
    // product behind the barcode and to account S0001, so printing has to look them up.
    for (const char* s : {"Ayşe Kaya", "0212 555 11 22", "ayse@ege.com.tr", "Kazak Lacivert M", "Ege Örme"})
        EXPECT_TRUE(sayfa.contains(QString::fromUtf8(s))) << s << "\n" << sayfa.toStdString();
}

TEST_F(SatinAlmaSiparisFormTest, AnOrderOfAnAccountOutsideTheRightsIsNotReached)
{
    SatinAlmaSiparisService sv(*dm, satinAlmaSiparisTuru());
    // Stores a minimal valid order for the account. The end date lies after the start and the
    // three rates are non-zero, because saving checks both.
    const auto kaydet = [&](const char* cari) {
        Siparis s;
        s.cariNo = QLatin1String(cari);
        s.tarih = s.basTarih = QDate::currentDate();
        s.bitTarih = s.tarih.addDays(5);
        s.kur1 = s.kur2 = s.kur3 = 30;
        SiparisKalemi l;
        l.siraNo = 1;
        l.stokKod = QStringLiteral("X");
        s.satirlar << l;
        return sv.kaydet(s, true);
    };
    // Both orders are stored before the rights are narrowed. Declarators are evaluated from left
    // to right, so the visible order gets the lower number.
    const qint64 gorulen = kaydet("S0001"), gizli = kaydet("M0007");
    depoYetkisi({QStringLiteral("D1")});
    dm->MusteriRoot = 0;
    dm->SLMusteriKartYetki.clear();
    DialogScript d;
    talvo::stoktest::SahteArabul pencere;
    TFSatinAlmaSiparis f;
    f.show();
    f.BtnEkleClick();
    f.EdthareketnoPropertiesButtonClick();
    ASSERT_EQ(pencere.sorgular.size(), 1);
    // The fake lookup window only records its SQL; running that query here shows which orders the
    // user would be offered.
    SqlQuery q = dm->DbBaglanti.query(pencere.sorgular.first());
    q.exec();
    QList<qint64> listelenen;
    while (q.next())
        listelenen << q.value(0).toLongLong();
    EXPECT_EQ(listelenen, QList<qint64>{gorulen});
    // typed: the hidden one is a missing number
    EXPECT_FALSE(f.KayitOku(gizli));
    // A failed read leaves the form as it was, still adding a new order.
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    f.Gezin(3);
    // Moving through the records has to respect the rights as well and end on the visible order,
    // though the other one has the higher number.
    EXPECT_EQ(f.Edthareketno->text().toLongLong(), gorulen);
}

} // namespace
