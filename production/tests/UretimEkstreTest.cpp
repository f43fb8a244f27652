/*
 * Tests the production statement at two levels: the service that turns filters into rows, and the
 * screen that collects those filters, prints the result and keeps its settings. Apart from the
 * test of stored settings, each test writes document lines to the database, runs hazirla() and
 * compares the filled table with values worked out from those lines. The service tests share the
 * fixture's mt, so a later call has to replace the rows of an earlier one. Static hooks on the
 * form and on TDm stand in for the preview and the rates screen, and they are reset after use
 * because they would outlive the test.
 */
#include "platform/MemTable.h"
#include "production/UretimEkstreService.h"
#include "production/tests/UretimTestOrtami.h"

using namespace talvo;
using talvo::uretimtest::UretimOrtami;

namespace {

class UretimEkstreTest : public UretimOrtami {
protected:
    void SetUp() override
    {
        UretimOrtami::SetUp();
        // mt takes its columns from the service's own field list, so the tests can read by the
        // names hazirla() fills. The QVariant type lets text, dates and numbers go into the same
        // kind of column.
        for (const QString& f : UretimEkstreService::alanlar())
            mt.addField(f, QMetaType(QMetaType::QVariant));
        // DIKIM has number 2 for kind TRIKO; the tests meet this number again as Tip.
        exec("insert into tek_pr_istasyon (cinskod, istasyon, istasyonno) values ('TRIKO', 'DIKIM', 2)");
        exec("insert into sss_kr_modelkart (modelkod, unvan, olcu_birimi) values ('KUMAS1', 'Süprem', 'MT')");
        // One M takes 0.85 of KUMAS1, the figure behind BirimMetraj and ToplamMetraj.
        exec("insert into sss_kr_modelmaliyet (modelkod, kod, unvan, miktar, oncelik) values ('M', 'KUMAS1', 'Süprem', "
             "0.85, 1)");
        // A header without lines. satir() hangs its lines on number 70, so they all share this
        // date and station.
        exec("insert into tek_hr_basistasyonhareket (hareketno, tarih, istasyonno, fasoncukod, silindi) values (70, "
             "'2026-05-02', 'DIKIM', 'F1', 0)");
    }
    // m is the quantity received, b the part passed on, f the waste and bf the unit price in TL.
    void satir(int sira, const char* stok, double m, double b, double f, double bf)
    {
        exec("insert into tek_hr_detistasyonhareket (hareketno, sirano, stokkod, modelkod, miktar, bmiktar, firemiktar, "
             "birimfiyat, parabirimi) values (70, :s, :k, 'M', :m, :b, :f, :bf, 'TL')",
             {{"s", sira}, {"k", stok}, {"m", m}, {"b", b}, {"f", f}, {"bf", bf}});
    }
    // QLatin1String takes f byte by byte, so field names have to be ASCII.
    QVariant v(int row, const char* f) { return mt.value(row, QLatin1String(f)); }
    MemTable mt;
};

TEST_F(UretimEkstreTest, StokGruplamasiKalanOrtalamaVeMetraj)
{
    // Remaining is 24 - 18 - 2 = 4, the amount 18 * 2.5 = 45, the average price 45 / 18 = 2.5 and
    // the fabric 24 * 0.85 = 20.4. The amount follows the quantity passed on, while the fabric
    // follows the quantity received.
    satir(1, "M-KIR-S", 24, 18, 2, 2.5);
    // With 0 passed on, the average price would be 0 / 0. The statement has to show 0 instead,
    // although the line itself is priced at 3.
    satir(2, "M-LAC-S", 10, 0, 0, 3);
    UretimEkstreFiltresi f;
    f.grup = EkstreGrubu::Stok;
    UretimEkstreService(*dm).hazirla(f, mt);
    ASSERT_EQ(mt.rowCount(), 2);
    EXPECT_EQ(v(0, "ModelKod").toString(), QStringLiteral("M-KIR-S"));
    EXPECT_EQ(v(0, "Tip").toInt(), 2);
    EXPECT_DOUBLE_EQ(v(0, "SonucMiktar").toDouble(), 4);
    EXPECT_DOUBLE_EQ(v(0, "Tutar").toDouble(), 45);
    EXPECT_DOUBLE_EQ(v(0, "Bf").toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(v(1, "Bf").toDouble(), 0);   // nothing passed on
    EXPECT_DOUBLE_EQ(v(0, "BirimMetraj").toDouble(), 0.85);
    // 0.85 has no exact binary form, so the product is compared within a tolerance.
    EXPECT_NEAR(v(0, "ToplamMetraj").toDouble(), 20.4, 1e-9);
    EXPECT_EQ(v(0, "BirimUnvan").toString(), QStringLiteral("Süprem MT"));
    EXPECT_EQ(v(0, "ModelUnvan").toString(), QStringLiteral("Kart M-KIR-S"));

    // a receipt from production is of type 20; a movement at a station the kind does not
    // define is left out, and a station defined twice for other kinds adds no row
    exec("insert into sss_hr_basuretimdenmalgiris (hareketno, tarih, silindi) values (80, '2026-05-03', 0)");
    exec("insert into sss_hr_deturetimdenmalgiris (hareketno, sirano, stokkod, modelkod, miktar) values (80, 1, "
         "'M-KIR-S', 'M', 16)");
    // A lookup by station name alone would now find DIKIM twice and either double the movement
    // rows or give them Tip 7. The loop at the end checks that they still have 2.
    exec("insert into tek_pr_istasyon (cinskod, istasyon, istasyonno) values ('DENIM', 'DIKIM', 7)");
    exec("insert into tek_hr_basistasyonhareket (hareketno, tarih, istasyonno, fasoncukod, silindi) values (71, "
         "'2026-05-02', 'UTU', 'F1', 0)");
    exec("insert into tek_hr_detistasyonhareket (hareketno, sirano, stokkod, modelkod, miktar, bmiktar, firemiktar, "
         "birimfiyat, parabirimi) values (71, 1, 'M-KIR-S', 'M', 5, 5, 0, 1, 'TL')");
    // The receipt is dated one day after movement 70, so date order puts it last, at index 2.
    // Grouping by stock code stays on from the first call.
    f.sira = EkstreSirasi::Tarih;
    UretimEkstreService(*dm).hazirla(f, mt);
    ASSERT_EQ(mt.rowCount(), 3);
    EXPECT_EQ(v(2, "TabloAdi").toString(), QStringLiteral("UMG"));
    EXPECT_EQ(v(2, "Tip").toInt(), 20);
    EXPECT_DOUBLE_EQ(v(2, "Miktar").toDouble(), 16);
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(v(r, "IstasyonKod").toString(), QStringLiteral("DIKIM"));
        EXPECT_EQ(v(r, "Tip").toInt(), 2);
    }
}

TEST_F(UretimEkstreTest, RenkVeModelGruplamasiVeFiltreler)
{
    satir(1, "M-KIR-S", 24, 18, 2, 2.5);
    satir(2, "M-KIR-M", 6, 2, 0, 2.5);
    satir(3, "M-LAC-S", 10, 0, 0, 3);
    // The order shares model M and a stock code with the movement lines, so the row counts below
    // show which kinds of row a filter lets through.
    exec("insert into tek_hr_basuretimemri (uretimemrino, tarih, silindi) values (5, '2026-05-01', 0)");
    exec("insert into tek_hr_deturetimemri (uretimemrino, sirano, stokkod, modelkod, miktar, bmiktar) values "
         "(5, 1, 'M-KIR-S', 'M', 30, 24)");
    UretimEkstreService sv(*dm);
    UretimEkstreFiltresi f;
    // M-KIR-S and M-KIR-M have the same colour and fall into one row: 24 + 6 = 30 received and 18
    // + 2 = 20 finished. The station filter keeps out the order, whose station is URETIM EMRI.
    f.grup = EkstreGrubu::Renk;
    f.istasyonlar = QStringList{QStringLiteral("DIKIM")};
    sv.hazirla(f, mt);
    ASSERT_EQ(mt.rowCount(), 2);
    EXPECT_EQ(v(0, "ModelKod").toString(), QStringLiteral("M-KIRMIZI"));
    EXPECT_DOUBLE_EQ(v(0, "Miktar").toDouble(), 30);
    EXPECT_DOUBLE_EQ(v(0, "BitenMiktar").toDouble(), 20);
    EXPECT_EQ(v(1, "ModelKod").toString(), QStringLiteral("M-LACIVERT"));
    // by model: one row per kind of row and station, dated 01.01.2000
    f.grup = EkstreGrubu::Model;
    // An unset list means no station filter, so the order comes back beside the three DIKIM lines,
    // which the model grouping folds into one row.
    f.istasyonlar.reset();
    sv.hazirla(f, mt);
    ASSERT_EQ(mt.rowCount(), 2);
    for (int r = 0; r < 2; ++r)
        EXPECT_EQ(v(r, "Tarih").toDate(), QDate(2000, 1, 1));
    // only "Üretim Emri" in the station list keeps only the order rows
    f.istasyonlar = QStringList{QStringLiteral("URETIM EMRI")};
    sv.hazirla(f, mt);
    ASSERT_EQ(mt.rowCount(), 1);
    EXPECT_EQ(v(0, "TabloAdi").toString(), QStringLiteral("UE"));
    // one stock code only; a quote is plain text
    f = {};
    // The filter has to start empty here: the station list of the last step would hide the DIKIM
    // line of M-LAC-S.
    f.grup = EkstreGrubu::Stok;
    f.stok = QStringLiteral("M-LAC-S");
    sv.hazirla(f, mt);
    ASSERT_EQ(mt.rowCount(), 1);
    // Read as part of the SQL, this text would make the condition true for all rows. Taken as a
    // value, it matches no stock code.
    f.stok = QStringLiteral("M' or '1'='1");
    sv.hazirla(f, mt);
    EXPECT_EQ(mt.rowCount(), 0);
    // waste and defective goods kinds
    f = {};
    f.grup = EkstreGrubu::Stok;
    // No waste or defective goods were entered, so choosing these two kinds has to give an empty
    // statement; neither the movement lines nor the order may slip through.
    f.hareketTipi = QStringList{QStringLiteral("FR"), QStringLiteral("DMG")};
    sv.hazirla(f, mt);
    EXPECT_EQ(mt.rowCount(), 0);
}

} // namespace

#include "production/UretimEkstre.h"
#include "platform/CheckCombo.h"
#include "platform/IniFile.h"
#include "shell/BaseForm.h"
#include "platform/Dialogs.h"
#include "shell/Onizleme.h"

#include <QCheckBox>
#include <QFile>
#include <QComboBox>
#include <QLineEdit>

namespace {

TEST_F(UretimEkstreTest, EkranSecilenStokKodunuYazdirir)
{
    satir(1, "M-KIR-S", 24, 18, 2, 2.5);
    satir(2, "M-LAC-S", 10, 0, 0, 3);
    DialogScript d;
    TFrmUretimEkstre f;
    // Tip is set before show(), which then selects the entry of that name in cbTip.
    f.Tip = QStringLiteral("Stok");
    f.show();
    EXPECT_EQ(f.cbTip->currentText(), QStringLiteral("Stok"));
    EXPECT_EQ(f.CIstasyonKod->entryCode(0), QStringLiteral("UMG"));
    f.ChStokKod->setChecked(true);
    f.EdtStokKod->setText(QStringLiteral("M-KIR-S"));
    // -1 tells a preview that never opened from one that opened without rows.
    int gosterilen = -1;
    // Takes the place of showing the preview and reads the row count of the report's data. The
    // cast is unchecked and relies on the form handing over a TFOnizleme. The hook is static but
    // captures locals by reference, so it has to be reset before they go.
    TFrmUretimEkstre::onizlemeGoster = [&](QDialog& o) {
        gosterilen = static_cast<TFOnizleme&>(o).frxReport1.dataset(QStringLiteral("frxDBDataset1"))->rowCount();
    };
    f.BtnYazdirClick();
    TFrmUretimEkstre::onizlemeGoster = nullptr;
    EXPECT_EQ(gosterilen, 1);
    EXPECT_DOUBLE_EQ(f.mt->value(0, QStringLiteral("SonucMiktar")).toDouble(), 4);
    // an incomplete date: a message and no preview
    f.chtarih->setChecked(true);
    f.DTarih1->setText(QStringLiteral("12.__.2026"));
    EXPECT_FALSE(f.hazirla());
    EXPECT_FALSE(d.lastShown().isEmpty());
}

} // namespace

namespace {

TEST_F(UretimEkstreTest, YabanciTutarGununKuruylaYoksaSorulur)
{
    exec("insert into tek_hr_detistasyonhareket (hareketno, sirano, stokkod, modelkod, miktar, bmiktar, firemiktar, "
         "birimfiyat, parabirimi) values (70, 1, 'M-KIR-S', 'M', 10, 10, 0, 2, 'USD')");
    exec("insert into kullanici (kullaniciadi) values ('AYSE')");
    exec("insert into yetkiler (kullaniciadi, formno, yetki) values ('AYSE', 173100, '1')");
    dm->glbKullaniciAdi = QStringLiteral("AYSE");
    UretimEkstreFiltresi f;
    f.grup = EkstreGrubu::Stok;
    UretimEkstreService sv(*dm);
    {
        // answered No: nothing is printed, the previous statement stays
        mt.appendRow(QVariantList(UretimEkstreService::alanlar().size()));
        DialogScript d;
        d.answer(DlgButton::No);
        EXPECT_FALSE(sv.hazirla(f, mt));
        EXPECT_EQ(d.lastShown(), QStringLiteral("02.05.2026 Tarihli USD Kuru Tanımlı Değil. Tanımlamak İstermisiniz?"));
        EXPECT_EQ(mt.rowCount(), 1);
    }
    {
        // answered Yes: the rates screen defines it and the statement is priced with it
        DialogScript d;
        d.answer(DlgButton::Yes);
        // Runs in place of the rates screen and stores the missing rate as a user would, so that
        // hazirla() finds it when it goes on.
        TDm::onKurlarEkrani = [&] {
            exec("insert into kurlar (tarih, parabirimi, aliskur, satiskur) values ('2026-05-02', 'USD', 33, 33.25)");
        };
        const bool hazir = sv.hazirla(f, mt);
        // Cleared before the assertions, because a failing ASSERT leaves the test at once and the
        // static hook would keep a reference to a finished test.
        TDm::onKurlarEkrani = nullptr;
        ASSERT_TRUE(hazir);
        ASSERT_EQ(mt.rowCount(), 1);
        // 10 passed on * 2 USD * 33.25 = 665, and 665 / 10 = 66.5 for each piece. The selling rate
        // counts; the buying rate of 33 would give 660.
        EXPECT_DOUBLE_EQ(v(0, "Tutar").toDouble(), 665);
        EXPECT_DOUBLE_EQ(v(0, "Bf").toDouble(), 66.5);
    }
}

TEST_F(UretimEkstreTest, FiltrelerKapanistaSaklanirAcilistaDoner)
{
    // a user of its own, so the settings file is this test's
    dm->glbKullaniciAdi = QStringLiteral("EKSTREAYAR");
    // Deleted at the start and at the end, so that settings of an earlier run are not read and
    // none are left behind.
    QFile::remove(raporIniPath());
    exec("insert into sss_pr_ozelkod (cinskod, okno, deger) values ('TRIKO', 1, 'BASIC')");
    exec("insert into sss_pr_ozelkod (cinskod, okno, deger) values ('TRIKO', 1, 'PREMIUM')");
    exec("insert into sss_pr_ozelkod (cinskod, okno, deger) values ('TRIKO', 2, 'YAZ')");
    {
        TFrmUretimEkstre e;
        e.show();
        e.ChHareketTipi->setChecked(true);
        e.CHareketTipi->setChecked(QStringLiteral("FR"), true);
        e.CHareketTipi->setChecked(QStringLiteral("DMG"), true);
        e.cbTip->setCurrentText(QStringLiteral("Renk"));
        e.cbSiralama->setCurrentText(QStringLiteral("Istasyon"));
        // chbOk and CbOk count from 0 while okno counts from 1, so index 0 offers the values
        // stored under okno 1.
        e.chbOk[0]->setChecked(true);
        e.CbOk[0]->setChecked(QStringLiteral("BASIC"), true);
        e.CbOk[0]->setChecked(QStringLiteral("PREMIUM"), true);
        // Closing stores the filters. The end of the block then destroys the form, so the next one
        // can get them only from the file.
        e.close();
    }
    TFrmUretimEkstre e;
    e.Tip = QStringLiteral("Model");   // the menu's preset does not override the kept grouping
    e.show();
    EXPECT_TRUE(e.ChHareketTipi->isChecked());
    EXPECT_TRUE(e.CHareketTipi->isEnabled());
    EXPECT_EQ(e.CHareketTipi->checkedCodes(), (QStringList{QStringLiteral("FR"), QStringLiteral("DMG")}));
    EXPECT_EQ(e.cbTip->currentText(), QStringLiteral("Renk"));
    EXPECT_EQ(e.cbSiralama->currentText(), QStringLiteral("Istasyon"));
    EXPECT_TRUE(e.chbOk[0]->isChecked());
    EXPECT_EQ(e.CbOk[0]->checkedCodes().size(), 2);
    // The check boxes of these two were never ticked, so their editors have to come back disabled.
    EXPECT_FALSE(e.CbOk[1]->isEnabled());
    EXPECT_FALSE(e.EdtStokKod->isEnabled());
    // a stored value that does not convert falls back to the default
    e.close();
    // Written after e.close(), because closing stores the form's own sort order and would
    // overwrite the x.
    IniFile(raporIniPath()).writeString(QStringLiteral("Üretim Ekstre"), QStringLiteral("cbSiralama"), QStringLiteral("x"));
    TFrmUretimEkstre y;
    y.show();
    EXPECT_EQ(y.cbSiralama->currentIndex(), 0);
    y.close();
    // y.close() writes the file once more, so the removal has to come last.
    QFile::remove(raporIniPath());
}

TEST_F(UretimEkstreTest, OzelKodFiltresiVeGosterilmedenKullanim)
{
    satir(1, "M-KIR-S", 24, 18, 2, 2.5);
    satir(2, "M-LAC-S", 10, 0, 0, 3);
    // Only M-LAC-S gets BASIC, so a working filter leaves one of the two lines.
    exec("update sss_kr_stokkart set ok1='BASIC' where stokkod='M-LAC-S'");
    exec("insert into sss_pr_ozelkod (cinskod, okno, deger) values ('TRIKO', 1, 'BASIC')");
    TFrmUretimEkstre e;
    e.show();
    e.cbTip->setCurrentText(QStringLiteral("Stok"));
    e.chbOk[0]->setChecked(true);
    ASSERT_TRUE(e.hazirla());
    EXPECT_EQ(e.mt->rowCount(), 2);   // "Seçiniz": nothing ticked adds nothing
    e.CbOk[0]->setChecked(QStringLiteral("BASIC"), true);
    ASSERT_TRUE(e.hazirla());
    ASSERT_EQ(e.mt->rowCount(), 1);
    EXPECT_EQ(e.mt->value(0, QStringLiteral("ModelKod")).toString(), QStringLiteral("M-LAC-S"));
    // Hidden rather than closed, since closing would store the filters ticked here.
    e.hide();
    // built without being shown: only what the caller set counts
    TFrmUretimEkstre g;
    // If the ticks of the first form reached this one, BASIC and M-KIR-S together would match no
    // row.
    g.ChStokKod->setChecked(true);
    g.EdtStokKod->setText(QStringLiteral("M-KIR-S"));
    g.cbTip->setCurrentText(QStringLiteral("Stok"));
    ASSERT_TRUE(g.hazirla());
    ASSERT_EQ(g.mt->rowCount(), 1);
    EXPECT_EQ(g.mt->value(0, QStringLiteral("ModelKod")).toString(), QStringLiteral("M-KIR-S"));
}

} // namespace
