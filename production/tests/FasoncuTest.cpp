/*
 * Tests the subcontractor card from entry to deletion, with its stations, its picture and its
 * yearly figures. SetUp supplies an account and four stations, and yeniKart fills an unsaved card
 * that the tests then save or use to provoke a refusal. Results are checked on the form state in
 * glbDurum, on the messages caught by DialogScript and in the database. One test passes the saved
 * code to the station picker, whose rows the card's delete has to remove as well.
 */
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "production/Fasoncu.h"
#include "production/FasoncuIstasyonSecim.h"
#include "production/tests/UretimTestOrtami.h"
#include "shell/MenuServicePrefs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace talvo;
using talvo::uretimtest::UretimOrtami;

namespace {

class FasoncuTest : public UretimOrtami {
protected:
    void SetUp() override
    {
        UretimOrtami::SetUp();
        exec("insert into om_kr_mskart (kebir, kartno, unvan, defaultpb) values ('320', '0001', 'Ege Fason', 'TL')");
        // The station number is a filler from 0 to 99 taken from the name's hash; the tests look
        // stations up by name.
        for (const char* i : {"KESIM", "DIKIM", "UTU", "PAKET"})
            exec("insert into tek_pr_istasyon (cinskod, istasyon, istasyonno) values ('TRIKO', :i, :n)",
                 {{"i", i}, {"n", int(qHash(QLatin1String(i)) % 100)}});
        // Refilled after the insert, since a list filled earlier would lack the new account.
        dm->FillCariList();
    }
    // Leaves the card in entry mode and unsaved, so the caller decides what happens next. The
    // property row is written to the grid's current row, which must exist by then.
    void yeniKart(TFrmFasoncu& f, const char* kod)
    {
        f.show();
        f.BtnEkleClick();
        f.EdtPaketciKodu->setText(QLatin1String(kod));
        f.EdtUnvan->setText(QStringLiteral("Yıldız Atölye"));
        f.EdtCariNo->setText(QStringLiteral("S0001"));
        f.chbOnay->setChecked(true);
        f.mt->setValue(f.dbg->currentRow(), QStringLiteral("Veri"), QStringLiteral("Makine"));
        f.mt->setValue(f.dbg->currentRow(), QStringLiteral("Unvan"), QStringLiteral("12 overlok"));
    }
    int satir(const char* sql, const char* kod) { return scalar(sql, {{"k", kod}}).toInt(); }
};

TEST_F(FasoncuTest, KartIstasyonlariVeSilme)
{
    DialogScript d;
    TFrmFasoncu f;
    yeniKart(f, "F7");
    f.BtnKaydetClick();
    ASSERT_TRUE(d.shown().isEmpty()) << d.lastShown().toStdString();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(satir("select onay from sss_kr_paketci where paketcikod=:k", "F7"), 1);
    EXPECT_EQ(satir("select count(*) from sss_kr_paketciozellik where paketcikod=:k", "F7"), 1);
    EXPECT_EQ(scalar("select referans from referanslar where tabloadi='Fasoncu'").toInt(), 1);

    TFrmFasoncuIstasyonSecim s;
    s.paketcikod = QStringLiteral("F7");
    s.show();
    s.CbCins->setCurrentIndex(s.CbCins->findText(QStringLiteral("TRIKO")));
    ASSERT_EQ(s.LbIstasyon->count(), 4);
    for (const char* i : {"DIKIM", "PAKET"}) {
        // Birak moves the item that is current in the source list, so the item is selected first.
        // Two moves leave two stations on each side.
        s.LbIstasyon->setCurrentItem(s.LbIstasyon->findItems(QLatin1String(i), Qt::MatchExactly).first());
        s.Birak(s.LbIstasyon, s.LbfIstasyon);
    }
    // Source and target are the same list: nothing moves and the user is told to drag.
    s.Birak(s.LbfIstasyon, s.LbfIstasyon);
    EXPECT_EQ(d.lastShown(), QStringLiteral("Ekleme/Çkarma İçin Istasyon Adını İlgili Alana Sürükleyiniz!"));
    s.BtnTamamClick();
    EXPECT_EQ(satir("select count(*) from sss_pr_paketcistasyon where paketcikod=:k", "F7"), 2);
    EXPECT_TRUE(dm->FasoncuIstasyonKontrol(QStringLiteral("TRIKO"), QStringLiteral("PAKET"), QStringLiteral("F7")));
    EXPECT_FALSE(dm->FasoncuIstasyonKontrol(QStringLiteral("TRIKO"), QStringLiteral("KESIM"), QStringLiteral("F7")));
    // shown again: the served stations on the right only
    s.CbCinsChange();
    EXPECT_EQ(s.LbIstasyon->count(), 2);
    EXPECT_EQ(s.LbfIstasyon->count(), 2);

    // a second card under the same code is refused
    TFrmFasoncu ikinci;
    yeniKart(ikinci, "F7");
    // The trailing blank does not make a different code: the message names F7 and the card stays
    // in entry mode.
    ikinci.EdtPaketciKodu->setText(QStringLiteral("F7 "));
    ikinci.BtnKaydetClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("F7 Kodlu Fasoncu Zaten Var!"));
    EXPECT_EQ(ikinci.glbDurum, TFBaseHareket::Ekle);

    // a live movement of the card stops the delete; a deleted one does not
    exec("insert into tek_hr_basistasyonhareket (hareketno, fasoncukod, silindi, tarih) values (1, 'F7', 0, current_date)");
    f.BtnSilClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Fasoncu ile Yapılmış İşlemler Var!Silinemez!"));
    exec("update tek_hr_basistasyonhareket set silindi=1");
    d.answer(DlgButton::Yes);
    f.BtnSilClick();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Bos);
    // The delete also clears the property rows and the station rows that the picker wrote.
    for (const char* t : {"select count(*) from sss_kr_paketci where paketcikod=:k",
                          "select count(*) from sss_kr_paketciozellik where paketcikod=:k",
                          "select count(*) from sss_pr_paketcistasyon where paketcikod=:k"})
        EXPECT_EQ(satir(t, "F7"), 0) << t;
}

TEST_F(FasoncuTest, ResimYuklemeYeniAdlaSaklanir)
{
    QTemporaryDir resimler, disari;
    // The width tells the files apart after copying: 30 is the picture already in the folder, 41
    // the one chosen from outside. ASSERT_TRUE needs a function returning void, and a failure
    // leaves only this lambda, not the test.
    const auto resim = [](const QString& yol, int en) {
        QImage i(en, en, QImage::Format_RGB32);
        i.fill(en % 2 ? Qt::red : Qt::blue);
        ASSERT_TRUE(i.save(yol, "JPEG"));
    };
    resim(resimler.filePath(QStringLiteral("atolye.jpg")), 30);   // another card's picture
    resim(disari.filePath(QStringLiteral("atolye.jpg")), 41);
    // The preferences outlive this test, so a copy is put back when the scope ends, including
    // after a failed ASSERT that returns early.
    const auto eski = userPrefs();
    const auto geri = qScopeGuard([&] { userPrefs() = eski; });
    DialogScript d;
    TFrmFasoncu f;
    // Stands in for the file dialog and returns the outside file, whose name is already taken in
    // the picture folder.
    f.dosyaSec = [&] { return disari.filePath(QStringLiteral("atolye.jpg")); };

    // without a picture folder nothing is copied and the user is told
    userPrefs().glbCariResimYolu.clear();
    yeniKart(f, "F9");
    f.ResimYukle();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Resim Klasörü Tanımlı Değil! Kullanıcı Tercihlerinden Resim Yolunu Giriniz."));
    EXPECT_TRUE(f.ResimYolu.isEmpty());

    // the name another file has: stored under a new name, shown at once, saved with the card
    userPrefs().glbCariResimYolu = resimler.path();
    f.ResimYukle();
    ASSERT_EQ(f.ResimYolu, QStringLiteral("atolye_1.jpg"));
    EXPECT_EQ(QImage(resimler.filePath(QStringLiteral("atolye.jpg"))).width(), 30);   // left as it was
    EXPECT_EQ(f.imgresim->pixmap().width(), 41);
    f.BtnKaydetClick();
    // The card stores the bare file name without its folder, so reading it back depends on the
    // folder in the preferences.
    EXPECT_EQ(scalar("select resimyolu from sss_kr_paketci where paketcikod='F9'").toString(),
              QStringLiteral("atolye_1.jpg"));

    // browsing: the menu's upload does nothing
    f.dosyaSec = [&] { return disari.filePath(QStringLiteral("baska.jpg")); };
    f.ResimYukle();
    EXPECT_EQ(f.ResimYolu, QStringLiteral("atolye_1.jpg"));
    // read again, the stored picture shows
    TFrmFasoncu g;
    g.show();
    g.KayitOku(QStringLiteral("F9"));
    EXPECT_EQ(g.imgresim->pixmap().width(), 41);

    // closing the card refreshes the subcontractor list the other screens read
    EXPECT_FALSE(dm->SLfasoncuList_FasoncuNo.contains(QStringLiteral("F9")));
    f.close();
    EXPECT_EQ(dm->GetFasoncuUnvanList(QStringLiteral("F9")), QStringLiteral("Yıldız Atölye"));
}

TEST_F(FasoncuTest, KayitHatalari)
{
    struct Durum {
        const char* kod;
        const char* unvan;
        const char* cari;
        const char* mesaj;
    };
    const Durum durumlar[] = {
        {"F8", "", "", "Unvan Boş olamaz!"},
        {"", "Atölye", "", "FasoncuKod Boş Olamaz!"},
        {"F8", "Atölye", "S0999", "CariNo Bulunamadı!"},
    };
    // Form and script are new for each case, so neither messages nor typed text carry over.
    for (const Durum& c : durumlar) {
        DialogScript d;
        TFrmFasoncu f;
        f.show();
        f.BtnEkleClick();
        f.EdtPaketciKodu->setText(QLatin1String(c.kod));
        // The name can contain Turkish letters, which need decoding from UTF-8; the codes are
        // plain ASCII.
        f.EdtUnvan->setText(QString::fromUtf8(c.unvan));
        f.EdtCariNo->setText(QLatin1String(c.cari));
        f.BtnKaydetClick();
        EXPECT_EQ(d.lastShown(), QString::fromUtf8(c.mesaj));
        EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    }
    EXPECT_EQ(scalar("select count(*) from sss_kr_paketci").toInt(), 0);
}

TEST_F(FasoncuTest, YilinRakamlari)
{
    exec("insert into sss_kr_paketci (paketcikod, unvan) values ('F1', 'Atölye')");
    const QDate bugun = TDm::GetSqlDate();
    // 2 January: the entry and the exit three days later, 5 January, fall in the same year
    // whatever day the test runs.
    const QDate t = QDate(bugun.year(), 1, 1).addDays(1);
    // movements 100 and 101 of F1 (order 87), four lines in all; each line leaves 3 days later
    int sonraki = 500;
    for (int h : {100, 101}) {
        exec("insert into tek_hr_basistasyonhareket (hareketno, fasoncukod, tarih, silindi) values (:h, 'F1', :t, 0)",
             {{"h", h}, {"t", t}});
        for (int s = 1; s <= 2; ++s) {
            // Four lines of 30 pieces and 90 in amount make the 120 pieces and the 360 behind the
            // average price below; the lines alternate between M and N, giving 2 models.
            exec("insert into tek_hr_detistasyonhareket (hareketno, sirano, modelkod, bmiktar, tutar, kokueno) "
                 "values (:h, :s, :m, 30, 90, 87)",
                 {{"h", h}, {"s", s}, {"m", s == 1 ? "M" : "N"}});
            ++sonraki;
            exec("insert into tek_hr_basistasyonhareket (hareketno, fasoncukod, tarih, silindi) values (:h, 'F2', :t, 0)",
                 {{"h", sonraki}, {"t", t.addDays(3)}});
            exec("insert into tek_hr_detistasyonhareket (hareketno, sirano, okaynakhareketno, kokueno) "
                 "values (:h, 1, :o, 87)",
                 {{"h", sonraki}, {"o", QStringLiteral("I-%1-%2").arg(h, 8, 10, QLatin1Char('0')).arg(s, 4, 10, QLatin1Char('0'))}});
        }
    }
    // a later movement numbered 100 of order line "U" is no exit of movement 100
    exec("insert into tek_hr_basistasyonhareket (hareketno, fasoncukod, tarih) values (900, 'F2', :t)", {{"t", t}});
    // Same number, line and order as a real exit of movement 100; only the leading letter of the
    // key differs, and the date is t, three days before the real exits.
    exec("insert into tek_hr_detistasyonhareket (hareketno, sirano, okaynakhareketno, kokueno) values "
         "(900, 1, 'U-00000100-0001', 87)");
    exec("insert into tek_hr_basfirehareket (hareketno, fasoncukod, tarih) values (1, 'F1', :t)", {{"t", t}});
    exec("insert into tek_hr_detfirehareket (hareketno, sirano, miktar) values (1, 1, 2.5)");

    FasoncuService sv(*dm);
    EXPECT_EQ(sv.CikisTarih(100, 87, bugun), t.addDays(3));
    // No exit exists for order 88, so the third argument comes back as the default.
    EXPECT_EQ(sv.CikisTarih(100, 88, bugun), bugun);
    DialogScript d;
    TFrmFasoncu f;
    f.show();
    f.KayitOku(QStringLiteral("F1"));
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(f.EdtCalismaHizi->text(), QStringLiteral("6"));
    EXPECT_EQ(f.EdtModelSayisi->text(), QStringLiteral("2"));
    EXPECT_EQ(f.EdtToplamUrun->text(), QStringLiteral("120"));
    EXPECT_EQ(f.EdtFiyatOrt->text(), QStringLiteral("3,00"));   // 360 over 120
    EXPECT_EQ(f.LbFire->text(), QStringLiteral("2,50"));
    EXPECT_EQ(f.mt->rowCount(), 0);
    // a card without movements empties the figures it showed before
    exec("insert into sss_kr_paketci (paketcikod, unvan) values ('F3', 'Boş')");
    // The same form goes from F1 to F3, so leftover figures would show. An average over 0 pieces
    // has no value and stays empty, while the piece total reads 0.
    f.KayitOku(QStringLiteral("F3"));
    EXPECT_TRUE(f.EdtCalismaHizi->text().isEmpty());
    EXPECT_TRUE(f.EdtFiyatOrt->text().isEmpty());
    EXPECT_EQ(f.EdtToplamUrun->text(), QStringLiteral("0"));
    // navigation: at the end the last card again
    f.Gezin(3);
    EXPECT_EQ(f.EdtPaketciKodu->text(), QStringLiteral("F3"));
    f.Gezin(2);
    EXPECT_EQ(f.EdtPaketciKodu->text(), QStringLiteral("F3"));
    // With only F1 and F3 stored, stepping back from the last card lands on F1.
    f.Gezin(1);
    EXPECT_EQ(f.EdtPaketciKodu->text(), QStringLiteral("F1"));
    EXPECT_EQ(TFrmFasoncu::GetFileNameFromPath(QStringLiteral("C:\\resim\\a.jpg")), QStringLiteral("a.jpg"));
}

} // namespace
