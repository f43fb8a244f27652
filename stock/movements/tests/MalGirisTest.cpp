/*
 * Tests the goods receipt form from entering lines to the stored rows, the printed sheet and work
 * by keyboard alone. A test usually opens a new receipt with yeni, writes barcodes into the grid's
 * table and calls the form's handlers, then compares the grid, the messages in DialogScript and
 * the database. The form's state moves from add or change to browse on a successful save, stays
 * where it is on a refused one, and is empty after cancelling a change or deleting. The barcode
 * gun is tested on a transfer form, which shares the same document form class.
 */
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "shell/Screens.h"
#include "stock/movements/BarkodTabancasi.h"
#include "stock/movements/MalGiris.h"
#include "stock/movements/StokBelgeSablonu.h"
#include "stock/movements/tests/StokTestOrtami.h"
#include "platform/testing/GridKeys.h"
#include "shell/tests/KlavyeArama.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>

using namespace talvo;
using talvo::testing::GridKeys;
using talvo::testing::KlavyeArama;
using talvo::testing::showActive;
using talvo::testing::tabUntil;
using talvo::testing::typeText;
using talvo::stoktest::StokOrtami;

namespace {

class MalGirisTest : public StokOrtami {
protected:
    // A new receipt from S0001 into D1 with its first line pending.
    void yeni(TFrmStokBelgesi& f)
    {
        f.show();
        f.BtnEkleClick();
        // An ASSERT in a helper ends only the helper, so a failure here is followed by further
        // failures in the calling test.
        ASSERT_EQ(f.glbDurum, TFBaseHareket::Ekle);
        f.EdtCariNo->setText(QStringLiteral("S0001"));
        ASSERT_TRUE(f.EdtCariNoExit());
        f.EdtDepoNo->setText(QStringLiteral("D1"));
    }
    // Types a barcode into the current line, or into a new one.
    int barkod(TFrmStokBelgesi& f, const QString& b, bool yeniSatir)
    {
        // Without a new row the current one is used, which right after adding is the pending empty
        // line. The row number is returned because later steps write to the same line.
        const int row = yeniSatir ? f.dbgTV->insertRow() : f.dbgTV->currentRow();
        f.mt->setValue(row, QStringLiteral("BarkodNo"), b);
        return row;
    }
    QVariant hucre(TFrmStokBelgesi& f, int row, const char* alan) { return f.mt->value(row, QLatin1String(alan)); }
};

TEST_F(MalGirisTest, UcSatirBarkodlaGirilirVeKaydedilir)
{
    // A movement with batch P1, whose number goes into the line barcode used for the third line.
    const int fis = hareket("D1", "X", "P1", 10);
    DialogScript d;
    TFrmMalGiris f;
    yeni(f);
    EXPECT_EQ(f.EdtcariUnvan->text(), QStringLiteral("Ege Örme"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Alış (Fiyatsız)"));

    // Writing the barcode into the table is enough to fill the line: code, title, model, a
    // quantity of 1 and the currency.
    const int r1 = barkod(f, QStringLiteral("8690000000011"), false);
    EXPECT_EQ(hucre(f, r1, "SiraNo").toInt(), 1);
    EXPECT_EQ(hucre(f, r1, "StokKod").toString(), QStringLiteral("X"));
    EXPECT_EQ(hucre(f, r1, "Unvan").toString(), QStringLiteral("Kazak Lacivert M"));
    EXPECT_EQ(hucre(f, r1, "ModelKod").toString(), QStringLiteral("KZK"));
    EXPECT_DOUBLE_EQ(hucre(f, r1, "Miktar").toDouble(), 1);
    EXPECT_EQ(hucre(f, r1, "ParaBirimi").toString(), QStringLiteral("TL"));
    EXPECT_EQ(hucre(f, r1, "PartiNo").toString(), QString());
    EXPECT_EQ(hucre(f, r1, "SiparisNo").toInt(), 0);

    const int r2 = barkod(f, QStringLiteral("8690000000028"), true);
    EXPECT_EQ(hucre(f, r2, "SiraNo").toInt(), 2);
    // a line barcode of receipt 901, line 1: stock code and model, not its batch
    const QString satirBarkodu =
        QStringLiteral("3") + QStringLiteral("%1").arg(fis, 7, 10, QLatin1Char(u'0')) + QStringLiteral("0001");
    const int r3 = barkod(f, satirBarkodu, true);
    EXPECT_EQ(hucre(f, r3, "StokKod").toString(), QStringLiteral("X"));
    EXPECT_EQ(hucre(f, r3, "ModelKod").toString(), QStringLiteral("KZK"));
    EXPECT_EQ(hucre(f, r3, "PartiNo").toString(), QString());
    f.mt->setValue(r3, QStringLiteral("Miktar"), 2.5);
    // 1 + 1 + 2.5 = 4.5, so the footer follows a change of quantity before the document is saved.
    EXPECT_EQ(f.dbgTV->footerText(f.dbgTV->columnByField(QStringLiteral("Miktar"))), QStringLiteral("4,50"));

    f.BtnKaydetClick();
    EXPECT_TRUE(d.shown().isEmpty()) << d.shown().join(u'|').toStdString();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    const qint64 no = f.Edthareketno->text().toLongLong();
    EXPECT_EQ(no, 1);
    EXPECT_EQ(scalar("select count(*) from sss_hr_detmalgiris where hareketno=:n", {{"n", no}}).toInt(), 3);
    EXPECT_EQ(scalar("select depokod from sss_hr_basmalgiris where hareketno=:n", {{"n", no}}).toString(),
              QStringLiteral("D1"));
    // The line keeps the barcode as it was scanned; it is not replaced by the barcode of the stock
    // card it led to.
    EXPECT_EQ(scalar("select barkodno from sss_hr_detmalgiris where hareketno=:n and sirano=3", {{"n", no}}).toString(),
              satirBarkodu);
    // The saved lines stay in the grid, and the last line number matches them.
    EXPECT_EQ(f.mt->rowCount(), 3);
    EXPECT_EQ(f.SonSiraNo, 3);
    EXPECT_EQ(f.EdtIrsaliyeNo->text(), QStringLiteral("1"));
}

TEST_F(MalGirisTest, SatirHatalari)
{
    DialogScript d;
    TFrmMalGiris f;
    yeni(f);
    // Quotes, a semicolon and a percent sign must be taken as plain text: the code is not found,
    // and the cell is emptied.
    const int r = barkod(f, QStringLiteral("'; drop table x; %"), false);
    EXPECT_EQ(d.lastShown(), QStringLiteral("Girilen Kod Geçerli Değil!"));
    EXPECT_EQ(hucre(f, r, "BarkodNo").toString(), QString());
    EXPECT_EQ(hucre(f, r, "StokKod").toString(), QString());
    // a line without a stock card is not posted, nor one of a negative quantity
    f.mt->setValue(r, QStringLiteral("Miktar"), 3.0);
    // A quantity alone does not make a line; without a stock code the row cannot be posted.
    EXPECT_FALSE(f.dbgTV->postRow());
    EXPECT_EQ(d.lastShown(), QStringLiteral("StokKod Girişi Zorunludur!"));
    // The refused row is still the current one, so the barcode goes into the same line r.
    barkod(f, QStringLiteral("8690000000011"), false);
    f.mt->setValue(r, QStringLiteral("Miktar"), -1.0);
    EXPECT_FALSE(f.dbgTV->postRow());
    EXPECT_EQ(d.lastShown(), QStringLiteral("Miktar Alanı 0 dan Küçük Olamaz!"));
    // Zero is accepted; the limit is at values below 0.
    f.mt->setValue(r, QStringLiteral("Miktar"), 0.0);
    EXPECT_TRUE(f.dbgTV->postRow());
    // the model fills the line from its first stock card
    const int m = f.dbgTV->insertRow();
    f.mt->setValue(m, QStringLiteral("ModelKod"), QStringLiteral("KZK"));
    EXPECT_FALSE(hucre(f, m, "StokKod").toString().isEmpty());
    EXPECT_DOUBLE_EQ(hucre(f, m, "Miktar").toDouble(), 1);
    // an unknown account is emptied and refused
    f.EdtCariNo->setText(QStringLiteral("S9999"));
    EXPECT_FALSE(f.EdtCariNoExit());
    EXPECT_EQ(d.lastShown(), QStringLiteral("CariNo Bulunamadı!"));
    // The two fields act differently on an unknown code: the account is emptied, while the
    // warehouse below keeps the typed "D9".
    EXPECT_TRUE(f.EdtCariNo->text().isEmpty());
    f.EdtDepoNo->setText(QStringLiteral("D9"));
    EXPECT_FALSE(f.EdtDepoNoExit());
    EXPECT_EQ(d.lastShown(), QStringLiteral("Girilen Kod Geçerli Değil!"));
    EXPECT_EQ(f.EdtDepoNo->text(), QStringLiteral("D9"));
}

// Lets the third line fail in the database after two have gone in, to show that the save is a
// single transaction and the form keeps the user's work.
TEST_F(MalGirisTest, UcuncuSatirdaHataKayitTamamlanamadiVeSatirlarKalir)
{
    // The save would take number 21, which is the one looked for in the tables below.
    sayac("MalGirisHareketNo", 20);
    exec("create exception e_deneme 'zorlanan hata'");
    exec("create trigger trg_deneme for sss_hr_detmalgiris before insert as begin "
         "if (new.sirano = 3) then exception e_deneme; end");
    DialogScript d;
    TFrmMalGiris f;
    yeni(f);
    barkod(f, QStringLiteral("8690000000011"), false);
    barkod(f, QStringLiteral("8690000000028"), true);
    barkod(f, QStringLiteral("8690000000011"), true);
    f.BtnKaydetClick();
    ASSERT_FALSE(d.shown().isEmpty());
    EXPECT_TRUE(d.lastShown().startsWith(QStringLiteral("Kayıt Tamamlanamadı!\n"))) << d.lastShown().toStdString();
    EXPECT_TRUE(d.lastShown().contains(QStringLiteral("zorlanan hata")));
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    // The form stays in add mode with all lines, so the user can save again without typing them
    // anew.
    EXPECT_EQ(f.mt->rowCount(), 3);
    EXPECT_EQ(scalar("select count(*) from sss_hr_basmalgiris where hareketno=21").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from sss_hr_detmalgiris where hareketno=21").toInt(), 0);
    // The counter is rolled back with the rows, so the failed save leaves no gap in the numbers.
    EXPECT_EQ(sayacDegeri("MalGirisHareketNo"), 20);
}

// Takes one saved receipt through the reasons for which a change or delete is refused, and deletes
// it at the end once none of them applies.
TEST_F(MalGirisTest, FaturalanmisVeBaskaEkraninBelgesiDegistirilmez)
{
    DialogScript d;
    TFrmMalGiris f;
    yeni(f);
    barkod(f, QStringLiteral("8690000000011"), false);
    f.BtnKaydetClick();
    const qint64 no = f.Edthareketno->text().toLongLong();
    f.BtnDegistirClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    // invoiced on another connection while the user edits
    exec("update sss_hr_basmalgiris set link_faturasistemno=55 where hareketno=:n", {{"n", no}});
    f.BtnKaydetClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Faturalanmış Hareketlerde İşlem Yapılamaz!"));
    // The refused save must not write the old, empty link over the 55.
    EXPECT_EQ(scalar("select link_faturasistemno from sss_hr_basmalgiris where hareketno=:n", {{"n", no}}).toInt(), 55);

    // a receipt of the priced purchase screen opens read-only here
    exec("update sss_hr_basmalgiris set link_faturasistemno=0, kayit_form=154100 where hareketno=:n", {{"n", no}});
    f.BtnVazgecClick();
    // Navigation reads the receipt again; before this the form did not know the changed form
    // number.
    f.Gezin(0);
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    d.clearShown();
    f.BtnDegistirClick();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_TRUE(d.lastShown().contains(QStringLiteral("değiştirilemez")));
    f.BtnSilClick();
    EXPECT_TRUE(d.lastShown().contains(QStringLiteral("silinemez")));
    EXPECT_EQ(scalar("select silindi from sss_hr_basmalgiris where hareketno=:n", {{"n", no}}).toInt(), 0);

    // FLGENTEGREGUN: a document three days old cannot be changed
    exec("update sss_hr_basmalgiris set kayit_form=152300, tarih=:t where hareketno=:n",
         {{"n", no}, {"t", TDm::GetSqlDate().addDays(-3)}});
    // With a limit of 3 a document exactly three days old is already refused, so the limit day
    // itself counts as past.
    dm->FlgEntegreGun = 3;
    // Reads the receipt again, since its date and form number were changed by SQL.
    f.KayitOku(no);
    f.BtnDegistirClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Entegre Tarihi Geçmiş Kayıtlarda Değişiklik Yapılamaz!"));
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);

    // delete after the question
    dm->FlgEntegreGun = 0;
    // The answer has to be queued before the click, because the question comes up inside the
    // handler.
    d.answer(DlgButton::Yes);
    f.BtnSilClick();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Bos);
    // Deleting only marks the row with silindi = 1; the receipt stays in the table.
    EXPECT_EQ(scalar("select silindi from sss_hr_basmalgiris where hareketno=:n", {{"n", no}}).toInt(), 1);
}

TEST_F(MalGirisTest, TekDepoYetkisindeDepoAlaniYokVeBaskaDeponunBelgesiYuklenmez)
{
    exec("insert into sss_hr_basmalgiris (id, hareketno, carino, depokod, tarih, silindi, kayit_form) "
         "values ('{A}', 5, 'S0001', 'D2', current_date, 0, 152300)");
    // Matches the receipt inserted by hand, so the next new number is 6 and does not clash with 5.
    sayac("MalGirisHareketNo", 5);
    // Set before the form is made. With a single allowed warehouse the field is hidden and filled
    // by the form.
    depoYetkisi({QStringLiteral("D1")});
    DialogScript d;
    TFrmMalGiris f;
    f.show();
    EXPECT_TRUE(f.EdtDepoNo->isHidden());
    EXPECT_TRUE(f.lblDepoKod->isHidden());
    f.BtnEkleClick();
    EXPECT_EQ(f.EdtDepoNo->text(), QStringLiteral("D1"));
    f.Edthareketno->setText(QStringLiteral("5"));
    // Typing the number of an existing receipt would normally load it. This one belongs to D2, so
    // the form stays in add mode and puts its own number 6 back.
    f.EdthareketnoExit();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(f.Edthareketno->text(), QStringLiteral("6"));
    f.EdtCariNo->setText(QStringLiteral("S0001"));
    barkod(f, QStringLiteral("8690000000011"), false);
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    EXPECT_EQ(scalar("select depokod from sss_hr_basmalgiris where hareketno=6").toString(), QStringLiteral("D1"));
    // navigation never reaches the other warehouse's document
    f.Gezin(0);
    // Only receipt 6 is in D1, so navigation has to end there although 5 exists.
    EXPECT_EQ(f.Edthareketno->text(), QStringLiteral("6"));
}

TEST_F(MalGirisTest, BarkodTabancasi)
{
    struct Durum {
        const char* barkod;
        bool tamam;
    };
    // Whether a code is complete depends on its length and its beginning: 12 digits are enough for
    // the one starting with 4 but not for the one starting with 8, which is complete at 13. The
    // code of 14 digits is accepted as well.
    for (const Durum& t : {Durum{"86940000000", false}, Durum{"869400000001", false}, Durum{"8694000000012", true},
                           Durum{"40000012000", false}, Durum{"400000120003", true}, Durum{"12345678901234", true}})
        EXPECT_EQ(TBarkodTabancasi::tamamMi(QLatin1String(t.barkod)), t.tamam) << t.barkod;

    DialogScript d;
    // The general document form, opened with the type of the transfer screen, brings the gun panel
    // with it and hides the account field.
    TFrmStokBelgesi f(*stokBelgeTuruSinif(QStringLiteral("TFrmNakil")));
    f.show();
    ASSERT_NE(f.tabanca, nullptr);
    ASSERT_TRUE(f.EdtCariNo->isHidden());
    f.BtnEkleClick();
    f.EdtDepoNo->setText(QStringLiteral("D1"));
    TBarkodTabancasi& g = *f.tabanca;
    g.EdtBarkodNo->setText(QStringLiteral("869000000001"));
    // Twelve digits starting with 8 are still incomplete, so nothing happens yet. The full 13
    // digits below put a quantity of 1 into the next box.
    EXPECT_TRUE(g.EdtMiktar->text().isEmpty());
    g.EdtBarkodNo->setText(QStringLiteral("8690000000011"));
    EXPECT_EQ(g.EdtMiktar->text(), QStringLiteral("1"));
    // The new line takes the number after the highest one used, so 4 leads to 5 even though the
    // grid is empty.
    f.SonSiraNo = 4;
    // The quantity is typed with a decimal comma and has to arrive in the line as 2.5.
    g.EdtMiktar->setText(QStringLiteral("2,5"));
    g.EdtMiktarEnter();
    EXPECT_TRUE(d.shown().isEmpty()) << d.shown().join(u'|').toStdString();
    ASSERT_EQ(f.mt->rowCount(), 1);
    EXPECT_EQ(f.mt->value(0, QStringLiteral("SiraNo")).toInt(), 5);
    EXPECT_DOUBLE_EQ(f.mt->value(0, QStringLiteral("Miktar")).toDouble(), 2.5);
    EXPECT_EQ(f.mt->value(0, QStringLiteral("StokKod")).toString(), QStringLiteral("X"));
    // Emptied after a line is taken, ready for the next scan.
    EXPECT_TRUE(g.EdtBarkodNo->text().isEmpty());

    // Long enough to count as complete, but no stock card has it. Both boxes are emptied and the
    // grid keeps its single line.
    g.EdtBarkodNo->setText(QStringLiteral("8699999999999"));
    g.EdtMiktarEnter();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Girilen değer geçerli değil."));
    EXPECT_TRUE(g.EdtBarkodNo->text().isEmpty());
    EXPECT_TRUE(g.EdtMiktar->text().isEmpty());
    EXPECT_EQ(f.mt->rowCount(), 1);
}

TEST_F(MalGirisTest, FoyBelgeyiVeToplamiBasar)
{
    DialogScript d;
    TFrmMalGiris f;
    yeni(f);
    barkod(f, QStringLiteral("8690000000011"), false);
    f.mt->setValue(f.dbgTV->currentRow(), QStringLiteral("Miktar"), 3.0);
    barkod(f, QStringLiteral("8690000000028"), true);
    f.BtnKaydetClick();
    report::Report r;
    r.loadFromText(stokBelgeSablonu(malGirisTuru()));
    r.setConnection(&dm->DbBaglanti);
    // The sheet reads the saved receipt from the database by its number, so the receipt must be
    // saved before printing.
    r.setParam(QStringLiteral("MalGiris"), QStringLiteral("hareketno"), f.Edthareketno->text().toLongLong());
    r.prepare();
    const QString t = r.pageText(0);
    EXPECT_TRUE(t.contains(QStringLiteral("Mal Giriş Föyü"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Kazak Ekru M")));
    EXPECT_TRUE(t.contains(QStringLiteral("Ege Örme")));
    // The quantities 3 and 1 add up to the printed total of 4,00.
    EXPECT_TRUE(t.contains(QStringLiteral("4,00")));
}

} // namespace

namespace {

// A change keeps the receipt's id and number while its lines are written anew, and a cancelled
// change leaves the stored rows alone.
TEST_F(MalGirisTest, DegistirKaydetAyniIdIleSatirlariYeniler)
{
    DialogScript d;
    TFrmMalGiris f;
    yeni(f);
    barkod(f, QStringLiteral("8690000000011"), false);
    barkod(f, QStringLiteral("8690000000028"), true);
    f.BtnKaydetClick();
    const qint64 no = f.Edthareketno->text().toLongLong();
    // Remembered before the change, to show afterwards that header and lines still belong together
    // by the same id.
    const QString id = scalar("select id from sss_hr_basmalgiris where hareketno=:n", {{"n", no}}).toString();
    f.BtnDegistirClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    EXPECT_FALSE(f.EdtAciklama->isReadOnly());
    // In change mode the number is locked, since the stored receipt is found by it; the other
    // fields can be edited.
    EXPECT_TRUE(f.Edthareketno->isReadOnly());
    EXPECT_EQ(f.EdtCariNo->text(), QStringLiteral("S0001"));   // the change keeps what was loaded
    f.mt->setValue(1, QStringLiteral("Miktar"), 6.0);
    f.EdtAciklama->setText(QStringLiteral("düzeltildi"));
    // a new line continues after the highest number
    const int r = barkod(f, QStringLiteral("8690000000011"), true);
    EXPECT_EQ(f.mt->value(r, QStringLiteral("SiraNo")).toInt(), 3);
    f.BtnKaydetClick();
    EXPECT_TRUE(d.shown().isEmpty()) << d.shown().join(u'|').toStdString();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    // Two old lines and one new one, all under the old id. Lines left over from the first save
    // would push the count above 3.
    EXPECT_EQ(scalar("select count(*) from sss_hr_detmalgiris where hareketno=:n and id=:id", {{"n", no}, {"id", id}})
                  .toInt(),
              3);
    EXPECT_DOUBLE_EQ(scalar("select miktar from sss_hr_detmalgiris where hareketno=:n and sirano=2", {{"n", no}}).toDouble(),
                     6);
    EXPECT_EQ(scalar("select aciklama from sss_hr_basmalgiris where hareketno=:n", {{"n", no}}).toString(),
              QStringLiteral("düzeltildi"));
    // "Değiştir" then "Vazgeç" writes nothing
    f.BtnDegistirClick();
    f.mt->setValue(0, QStringLiteral("Miktar"), 99.0);
    f.BtnVazgecClick();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Bos);
    // The 99 was only in the grid's table; the database still has the 1 from the first save.
    EXPECT_DOUBLE_EQ(scalar("select miktar from sss_hr_detmalgiris where hareketno=:n and sirano=1", {{"n", no}}).toDouble(),
                     1);
}

} // namespace

namespace {

TEST_F(MalGirisTest, TarihinKurlariEksikKurBosKalirUrunEkleCariIster)
{
    // A fixed day, so the only exchange rate that exists for it is the one inserted next.
    const QDate gun(2026, 11, 3);
    exec("insert into kurlar (tarih, parabirimi, aliskur, satiskur) values (:t, 'USD', 34.1, 34.3)", {{"t", gun}});
    DialogScript d;
    TFrmMalGiris f;
    f.show();
    f.BtnEkleClick();
    f.DTarih->setText(gun.toString(QStringLiteral("dd.MM.yyyy")));
    f.DTarihExit();
    // The selling rate 34.3 is taken, not the buying rate 34.1.
    EXPECT_DOUBLE_EQ(f.IslemKurUsd.toDouble(), 34.3);
    // A currency without a rate stays null and not 0, so an absent rate can be told from a real
    // value.
    EXPECT_TRUE(f.IslemKurEur.isNull());
    EXPECT_TRUE(f.IslemKurGbp.isNull());
    EXPECT_TRUE(d.shown().isEmpty());   // no question about the missing rates

    f.StokKartndan1Click();
    EXPECT_EQ(d.lastShown(), QStringLiteral("CariNo Seçiniz!"));
    f.EdtCariNo->setText(QStringLiteral("S0001"));
    // With the account filled and the warehouse emptied, the message moves on to the warehouse.
    f.EdtDepoNo->clear();
    f.DepoMevcudundan1Click();
    EXPECT_EQ(d.lastShown(), QStringLiteral("DepoKod Seçiniz!"));

    f.EdtDepoNo->setText(QStringLiteral("D1"));
    barkod(f, QStringLiteral("8690000000011"), false);
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    const qint64 no = f.Edthareketno->text().toLongLong();
    EXPECT_DOUBLE_EQ(scalar("select kur1 from sss_hr_basmalgiris where hareketno=:n", {{"n", no}}).toDouble(), 34.3);
    EXPECT_TRUE(scalar("select kur2 from sss_hr_basmalgiris where hareketno=:n", {{"n", no}}).isNull());
    EXPECT_EQ(scalar("select tarih from sss_hr_basmalgiris where hareketno=:n", {{"n", no}}).toDate(), gun);
}

} // namespace

// A goods receipt entered from the keyboard only: account and warehouse typed, a line taken with
// F4 in the real lookup dialog, its currency from the list (Alt+Down), saved with F5. (The stock
// documents have no yes/no column.)
TEST_F(MalGirisTest, AReceiptLineTakenWithF4AndAPickedCurrencyIsSavedWithKeysOnly)
{
    // Works the real lookup dialog; a choice has to be ordered from it before the dialog opens.
    KlavyeArama ara;
    DialogScript ds;
    TFrmMalGiris f;
    ASSERT_TRUE(showActive(f));
    // Gives the form a focused widget to receive the first key. All later keys go to whatever has
    // the focus at that moment, as they would for a user.
    f.dbgTV->view()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    ASSERT_TRUE(tabUntil(f.EdtCariNo));
    typeText(QApplication::focusWidget(), QStringLiteral("S0001"));
    // Leaving the field by Tab runs the account check, which fills in the title.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(f.EdtcariUnvan->text(), QStringLiteral("Ege Örme"));
    ASSERT_TRUE(tabUntil(f.EdtDepoNo));
    typeText(QApplication::focusWidget(), QStringLiteral("D1"));
    ASSERT_TRUE(tabUntil(f.dbgTV->view()));

    GridKeys keys(f.dbgTV);
    // The pending line may or may not be current when the grid gets the focus; Insert is pressed
    // only if there is none.
    if (f.dbgTV->currentRow() < 0)
        keys.press(Qt::Key_Insert);
    ASSERT_TRUE(keys.tabTo(QStringLiteral("StokKod")));
    keys.type(QStringLiteral("Y"));
    // Ordered before F4, because the dialog opens while that key press is being handled.
    // Afterwards bekleyen is 0, which shows that the choice was used.
    ara.sec();
    keys.press(Qt::Key_F4);
    EXPECT_EQ(ara.bekleyen, 0);
    // The text typed into the cell is passed to the lookup as its filter.
    EXPECT_EQ(ara.filtre, QStringLiteral("Y"));
    const int row = f.dbgTV->currentRow();
    ASSERT_GE(row, 0);
    EXPECT_EQ(f.mt->value(row, QStringLiteral("StokKod")).toString(), QStringLiteral("Y"));
    EXPECT_EQ(f.mt->value(row, QStringLiteral("Unvan")).toString(), QStringLiteral("Kazak Ekru M"));

    ASSERT_TRUE(keys.tabTo(QStringLiteral("ParaBirimi")));
    keys.press(Qt::Key_Down, Qt::AltModifier);
    auto* pb = qobject_cast<QLineEdit*>(f.dbgTV->activeEditor());
    ASSERT_NE(pb, nullptr);
    // The list belongs to a completer attached to the cell editor and is found by its object name,
    // so renaming that object breaks the test.
    QAbstractItemView* liste = pb->findChild<QCompleter*>(QStringLiteral("pickListPopup"))->popup();
    ASSERT_TRUE(liste->isVisible());
    // The keys for choosing go to the list itself. The Return sent through the grid afterwards
    // finishes the cell, and only then is the table compared.
    QTest::keyClick(liste, Qt::Key_Down);
    QTest::keyClick(liste, Qt::Key_Return);
    keys.press(Qt::Key_Return);
    EXPECT_EQ(f.mt->value(row, QStringLiteral("ParaBirimi")).toString(), QStringLiteral("USD"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    EXPECT_TRUE(ds.shown().isEmpty()) << ds.shown().join(u'|').toStdString();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    const qint64 no = f.Edthareketno->text().toLongLong();
    // Joined into one text, so account and warehouse are compared in a single query.
    EXPECT_EQ(scalar("select carino || '|' || depokod from sss_hr_basmalgiris where hareketno=:n", {{"n", no}}).toString(),
              QStringLiteral("S0001|D1"));
    // Only the code Y was typed, yet the stored line has the barcode of the card and a quantity of
    // 1, both filled in by the lookup. The cast drops the decimals, so the text comparison does
    // not depend on the column's scale.
    EXPECT_EQ(scalar("select stokkod || '|' || barkodno || '|' || parabirimi || '|' || cast(miktar as integer) from "
                     "sss_hr_detmalgiris where hareketno=:n",
                     {{"n", no}})
                  .toString(),
              QStringLiteral("Y|8690000000028|USD|1"));
}
