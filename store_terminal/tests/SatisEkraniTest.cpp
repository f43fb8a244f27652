// The two sales screens offscreen: opening from the registry, a new slip with its presets,
// scans into lines with the totals following the lines, the change mode's refusals and
// locks, moves and typed numbers within the user's warehouses and stores, and a load
// stopped by an account without a card.
#include "platform/Database.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"
#include "stock/movements/StokSatirAlicisi.h"
#include "store_terminal/Ekranlar.h"
#include "store_terminal/SatisEkranlari.h"
#include "store_terminal/tests/BelgeVerisi.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QToolButton>

using namespace kaspo;
using namespace kaspo::testing;

namespace {

class SatisEkraniTest : public TerminalTest {
protected:
    void SetUp() override
    {
        TerminalTest::SetUp();
        belgeVerisiEkle(*kurulum);
        kurulum->calistir(QStringLiteral(
            "insert into yetkiler (kullaniciadi, formno, yetki, ekleme, duzeltme) values ('ayse', 230100, '1', '1', '1')"));
        for (const char* depo : {"W1", "W2"})
            kurulum->calistir(QStringLiteral("insert into kartyetkileri (tip, kartno, kullaniciadi, yetki) values ('DEPO', :d, 'ayse', 1)"),
                              {{QStringLiteral("d"), QLatin1String(depo)}});
        kurulum->calistir(QStringLiteral("insert into sss_kr_stokkart (stokkod, modelkod, unvan, barkod, seriadet, aktif) values "
                                         "('K13', 'KZK', 'On üç', '2000000000139', 1, 1)"));
        kurulum->calistir(QStringLiteral("update sss_kr_stokkart set satisfiyat1 = 10"));
        ac();
        dm->glbKullaniciAdi = QStringLiteral("ayse");
        dm->AcilisTarih = talvo::fmt::dateToStr(TDm::GetSqlDate());
        dm->SatisFiyat = 0;
        dm->SatisFiyatListe = dm->SatisFiyatListeUSD = dm->SatisFiyatListeEUR = QStringLiteral("1");
        dm->glbBarkodTipi = QStringLiteral("CODE128");
        dm->SeriAdet = 1;
        dm->DepoMevcutBilgisi = 0;
        talvo::IniFile(talvo::formsIniPath()).writeString(QStringLiteral("Satis"), QStringLiteral("DepoKod"), QStringLiteral("W1"));
    }
    // A slip as another program or this screen wrote it.
    void fis(qint64 no, const char* depo, int gun = 0, int kayitForm = kSatisYazarIsareti, const char* cari = "M0001",
             const char* magaza = "MG1")
    {
        kurulum->calistir(
            QStringLiteral("insert into sss_hr_bassevk (hareketno, depokod, carino, tarih, saat, parabirimi, kayit_form, "
                           "silindi, link_faturasistemno, id, kur1, kur2, eklenecekkdv, eklenecekkdvhareket, magaza_kod) values "
                           "(:n, :d, :c, dateadd(:g day to current_date), '10:20:30', 'TL', :k, 0, 0, '{ID-1}', 30, 33, 0, 31, :m)"),
            {{QStringLiteral("n"), no}, {QStringLiteral("d"), QLatin1String(depo)}, {QStringLiteral("c"), QLatin1String(cari)},
             {QStringLiteral("g"), gun}, {QStringLiteral("k"), kayitForm}, {QStringLiteral("m"), QLatin1String(magaza)}});
        kurulum->calistir(QStringLiteral("insert into sss_hr_detsevk (hareketno, sirano, stokkod, barkodno, depokod, miktar, "
                                         "bcode, birimfiyat, tutar, toptutar, parabirimi) values (:n, 1, 'KZK-RED-S', :b, :d, 2, "
                                         "10, 0, 20, 20, 'TL')"),
                          {{QStringLiteral("n"), no}, {QStringLiteral("b"), kartBarkodu("RED", "S")},
                           {QStringLiteral("d"), QLatin1String(depo)}});
    }
    static double sayi(const QLabel* l) { return talvo::fmt::parseTypedAmount(l->text()); }
    // The four labels are the column sums with the slip's discount and added VAT.
    static void toplamlarTutar(TFSatisFormu& f, double iskonto, double ekKdv, const char* adim)
    {
        const auto t = [&](const char* alan) { return f.mtSatis->sum(QLatin1String(alan)); };
        EXPECT_DOUBLE_EQ(sayi(f.lbMiktar), t("Miktar")) << adim;
        EXPECT_NEAR(sayi(f.lbTutar), t("Tutar") - iskonto, 0.005) << adim;
        EXPECT_NEAR(sayi(f.lbKdvTutar), t("KdvTutar") + ekKdv, 0.005) << adim;
        EXPECT_NEAR(sayi(f.lbTopTutar), t("TopTutar") + ekKdv - iskonto, 0.005) << adim;
    }
    static void tara(TFSatisFormu& f, const QString& kod)
    {
        f.EdtBarkodNo->setText(kod);
        f.EdtBarkodNoKeyPress();
    }
};

std::unique_ptr<TFSatisFormu> ekran(SatisEkrani e)
{
    if (e == SatisEkrani::Satis)
        return std::make_unique<TFSatis>();
    return std::make_unique<TFS>();
}

} // namespace

// Both screens open from the registry with the sales form number, ask nothing, show every
// control under its name for their layout and close at once.
TEST_F(SatisEkraniTest, TheScreensOpenFromTheRegistryAndClose)
{
    ekranlariKaydet();
    struct Durum {
        const char* sinif;
        const char* ad;
        QStringList var, yok;
    } const durumlar[] = {
        {"kaspo::TFSatis", "FSatis",
         {"PageControl1", "TabSheet1", "TabSheet2", "TabSheet3", "EdtSipNo", "chbDepo", "cbDigerBarkod", "LblDepo", "cxButton1",
          "TopluFiyatGirisi", "BtnUrunEkle", "cbUlke", "Ed_EklenecekKdv", "EdtIskonto", "lbTopTutar"},
         {"BtnBirlestir", "pmUrunEkle", "EdtMiktar"}},
        {"kaspo::TFS", "FS",
         {"BtnBirlestir", "BtnEskiFiyat", "pmUrunEkle", "pmResim", "StokKartndan1", "EdtMiktar", "cxButton1", "BtnUrunEkle",
          "cbUlke", "lbTopTutar"},
         {"PageControl1", "EdtSipNo", "chbDepo", "cbDigerBarkod", "LblDepo"}},
    };
    for (const Durum& d : durumlar) {
        QString ad;
        int tag = 0;
        bool buyuk = false;
        QStringList eksik, fazla;
        acilinca([&](QWidget* w) {
            ad = w->objectName();
            tag = talvo::tagOf(w);
            buyuk = w->windowState().testFlag(Qt::WindowMaximized);
            for (const QString& c : d.var)
                if (!w->findChild<QObject*>(c))
                    eksik << c;
            for (const QString& c : d.yok)
                if (w->findChild<QObject*>(c))
                    fazla << c;
            w->close();
        });
        ekranAc(QLatin1String(d.sinif), kSatisFormNo);
        EXPECT_EQ(ad, QLatin1String(d.ad));
        EXPECT_EQ(tag, kSatisFormNo);
        EXPECT_TRUE(buyuk) << d.sinif;
        EXPECT_TRUE(eksik.isEmpty()) << d.sinif << ": " << eksik.join(u',').toStdString();
        EXPECT_TRUE(fazla.isEmpty()) << d.sinif << ": " << fazla.join(u',').toStdString();
        EXPECT_TRUE(dialogs->shown().isEmpty()) << d.sinif << dialogs->shown().join(u'|').toStdString();
    }
}

// "Ekle": the counter's preview, the settings' warehouse, the default account's currency,
// "Seri" by SatisSeri; scans make lines (two scans two lines), TFS reads a CODE128 code from
// 12 characters only; the four labels stay the column sums through a quantity edit, a slip
// discount and added VAT, a deleted line and a currency change that relabels without repricing.
TEST_F(SatisEkraniTest, ANewSlipScansAndItsTotalsFollowTheLines)
{
    dm->varsayilanmusteri = QStringLiteral("M0001");
    dm->varsayilanpb = 1;
    dm->SatisSeri = 1;
    for (SatisEkrani e : {SatisEkrani::Satis, SatisEkrani::S}) {
        SCOPED_TRACE(e == SatisEkrani::Satis ? "TFSatis" : "TFS");
        std::unique_ptr<TFSatisFormu> f = ekran(e);
        f->show();
        EXPECT_EQ(f->glbDurum, TFBaseHareket::Bos);
        f->BtnEkleClick();
        ASSERT_EQ(f->glbDurum, TFBaseHareket::Ekle);
        EXPECT_EQ(f->EdtHareketNo->text(), QStringLiteral("1"));
        EXPECT_EQ(f->EdtDepoKod->text(), QStringLiteral("W1"));
        EXPECT_EQ(f->EdtCariUnvan->text(), QStringLiteral("Moda Ltd"));
        EXPECT_EQ(f->CbParaBirimi->currentText(), QStringLiteral("EUR")) << "the account's default after varsayilanpb";
        EXPECT_TRUE(f->ChbSeriAdet->isChecked());
        EXPECT_EQ(f->mtSatis->rowCount(), 0);
        if (f->TabSheet3) {
            EXPECT_EQ(f->PageControl1->tabText(2), QStringLiteral("HNO : 1"));
        }

        f->ChbSeriAdet->setChecked(false);
        tara(*f, kartBarkodu("RED", "S").left(11));
        EXPECT_EQ(f->mtSatis->rowCount(), 0);
        EXPECT_EQ(f->EdtBarkodNo->text(), kartBarkodu("RED", "S").left(11)) << "a short code stays in the box";
        tara(*f, kartBarkodu("RED", "S"));
        tara(*f, kartBarkodu("RED", "S"));
        ASSERT_EQ(f->mtSatis->rowCount(), 2) << dialogs->shown().join(u'|').toStdString();
        EXPECT_TRUE(f->EdtBarkodNo->text().isEmpty());
        EXPECT_EQ(f->mtSatis->value(1, QStringLiteral("ParaBirimi")).toString(), QStringLiteral("EUR"));
        EXPECT_DOUBLE_EQ(f->mtSatis->value(0, QStringLiteral("BCode")).toDouble(), 10);
        toplamlarTutar(*f, 0, 0, "after the scans");

        f->mtSatis->setValue(0, QStringLiteral("Miktar"), 4.0);
        EXPECT_DOUBLE_EQ(f->mtSatis->value(0, QStringLiteral("Tutar")).toDouble(), 40);
        toplamlarTutar(*f, 0, 0, "after a quantity edit");
        f->EdtIskonto->setText(QStringLiteral("5"));
        f->Ed_EklenecekKdv->setText(QStringLiteral("2"));
        toplamlarTutar(*f, 5, 2, "after the discount and added VAT");
        f->mtSatis->removeRow(1);
        toplamlarTutar(*f, 5, 2, "after a deleted line");
        EXPECT_DOUBLE_EQ(sayi(f->lbTopTutar), 37);

        // a line as the pickers, TFUrunEkle and TFSModel hand theirs in
        talvo::StokSatirAlicisi& alici = f->giris();
        ASSERT_TRUE(alici.satirBaslat());
        {
            const QScopedValueRollback sessiz(alici.autoEdit(), true);
            alici.alanYaz(QStringLiteral("StokKod"), QStringLiteral("KZK-RED-M"));
            alici.alanYaz(QStringLiteral("Miktar"), 3.0);
            alici.alanYaz(QStringLiteral("BCode"), 7.0);
            alici.alanYaz(QStringLiteral("Tutar"), 21.0);
            alici.alanYaz(QStringLiteral("TopTutar"), 21.0);
        }
        ASSERT_TRUE(alici.satirKaydet());
        toplamlarTutar(*f, 5, 2, "after a receiver's line");
        EXPECT_DOUBLE_EQ(sayi(f->lbTopTutar), 58);

        f->CbParaBirimi->setCurrentIndex(0);
        f->CbParaBirimiPropertiesCloseUp();
        EXPECT_EQ(f->mtSatis->value(0, QStringLiteral("ParaBirimi")).toString(), QStringLiteral("TL"));
        EXPECT_DOUBLE_EQ(f->mtSatis->value(0, QStringLiteral("BCode")).toDouble(), 10) << "relabelled, not repriced";
        EXPECT_FALSE(f->giris().TamKdv);
    }
    // TFS with EAN13: a 12-character code is not read
    dm->glbBarkodTipi = QStringLiteral("EAN13");
    TFS s;
    s.show();
    s.BtnEkleClick();
    tara(s, kartBarkodu("RED", "S"));
    EXPECT_EQ(s.mtSatis->rowCount(), 0);
    s.ChbSeriAdet->setChecked(false);
    tara(s, QStringLiteral("2000000000139"));
    EXPECT_EQ(s.mtSatis->rowCount(), 1);
}

// Change mode: 5 days ahead is past the integration days, 4 days back may change with number
// and time locked and nothing written; another program's despatch loads and is refused. Moves
// and typed numbers never reach a warehouse outside the user's rows or another store.
TEST_F(SatisEkraniTest, ChangeModeMovesAndTheUsersWarehouses)
{
    fis(1, "W1", 5);
    fis(2, "W1", -4);
    fis(3, "W2", 0, 0);
    fis(4, "W3");               // a warehouse ayse has no row for
    fis(5, "W1", 0, kSatisYazarIsareti, "M0001", "MG2");   // another store
    dm->FlgEntegreGun = 5;
    for (SatisEkrani e : {SatisEkrani::Satis, SatisEkrani::S}) {
        SCOPED_TRACE(e == SatisEkrani::Satis ? "TFSatis" : "TFS");
        std::unique_ptr<TFSatisFormu> f = ekran(e);
        f->show();
        f->Gezin(Yon::Son);
        ASSERT_EQ(f->glbDurum, TFBaseHareket::Gozat);
        EXPECT_EQ(f->EdtHareketNo->text(), QStringLiteral("3"));
        EXPECT_EQ(f->mtSatis->rowCount(), 1);
        EXPECT_EQ(f->EkKdvHareket, 31);
        f->Gezin(Yon::Sonraki);
        EXPECT_EQ(f->EdtHareketNo->text(), QStringLiteral("3")) << "the last reloads";
        dialogs->clearShown();
        f->BtnDegistirClick();
        EXPECT_EQ(f->glbDurum, TFBaseHareket::Gozat);
        EXPECT_EQ(dialogs->shown().size(), 1) << "another program's slip is refused";

        f->Gezin(Yon::Ilk);
        EXPECT_EQ(f->EdtHareketNo->text(), QStringLiteral("1"));
        dialogs->clearShown();
        f->BtnDegistirClick();
        EXPECT_EQ(dialogs->shown(), QStringList{QStringLiteral("Entegre Tarihi Geçmiş Kayıtlarda Değişiklik Yapılamaz!")});
        EXPECT_EQ(f->glbDurum, TFBaseHareket::Gozat);

        f->Gezin(Yon::Sonraki);
        EXPECT_EQ(f->EdtHareketNo->text(), QStringLiteral("2"));
        f->BtnDegistirClick();
        ASSERT_EQ(f->glbDurum, TFBaseHareket::Degistir);
        EXPECT_TRUE(f->EdtHareketNo->isReadOnly());
        EXPECT_TRUE(f->EdtSaat->isReadOnly());
        EXPECT_FALSE(f->EdtTarih->isReadOnly());
        EXPECT_TRUE(f->BtnKaydet->isEnabled());
        EXPECT_FALSE(dm->DbWrite.inTransaction()) << "changing writes nothing";

        // a new slip after a load carries no ledger references of it
        f->BtnEkleClick();
        EXPECT_EQ(f->EkKdvHareket, 0);
        EXPECT_EQ(f->EkIskontoHareket, 0);
        EXPECT_EQ(f->EdtHareketNo->text(), QStringLiteral("1")) << "the counter's preview";
        f->KayitOku(4);
        EXPECT_EQ(f->glbDurum, TFBaseHareket::Ekle) << "outside the user's warehouses: not found, the mode kept";
        EXPECT_EQ(f->mtSatis->rowCount(), 0);
        if (e == SatisEkrani::S) {
            f->EdtHareketNo->setText(QStringLiteral("4"));
            f->EdtHareketNoExit();
            EXPECT_EQ(f->glbDurum, TFBaseHareket::Ekle);
            EXPECT_EQ(f->EdtHareketNo->text(), QStringLiteral("1"));
            f->EdtHareketNo->setText(QStringLiteral("2"));
            f->EdtHareketNoExit();
            EXPECT_EQ(f->glbDurum, TFBaseHareket::Gozat) << "a typed number loads";
        }
    }
}

// A slip whose account lost its card: "CariNo Bulunamadı!", an empty screen, and the next
// slip takes scans again. After midnight neither "Ekle" nor a move changes anything.
TEST_F(SatisEkraniTest, AStoppedLoadAndTheMidnightCheck)
{
    fis(7, "W1", 0, kSatisYazarIsareti, "M0099");
    TFSatis f;
    f.show();
    f.BtnEkleClick();
    f.KayitOku(7);
    EXPECT_EQ(dialogs->shown(), QStringList{QStringLiteral("CariNo Bulunamadı!")});
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Bos);
    EXPECT_FALSE(f.giris().AutoEdit);
    EXPECT_TRUE(f.dbgTVSatis->isEnabled());
    f.BtnEkleClick();
    tara(f, kartBarkodu("RED", "M"));
    EXPECT_EQ(f.mtSatis->rowCount(), 1);

    dm->AcilisTarih = talvo::fmt::dateToStr(TDm::GetSqlDate().addDays(-1));
    dialogs->clearShown();
    f.BtnEkleClick();
    f.Gezin(Yon::Ilk);
    EXPECT_EQ(dialogs->shown(), (QStringList{2, QStringLiteral("Kur düzeltmeleri için sistemi yeniden başlatınız!")}));
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(f.mtSatis->rowCount(), 1);
}

// TFS's grid: a new line is numbered after the last and takes the slip's currency and
// warehouse; a code typed into its barcode cell is read like a scan and the reader's line
// takes its place; a line whose stock code names no card goes when posted.
TEST_F(SatisEkraniTest, TheOlderScreensGridLines)
{
    TFS f;
    f.show();
    f.BtnEkleClick();
    f.ChbSeriAdet->setChecked(false);
    f.CbParaBirimi->setCurrentIndex(2);
    tara(f, kartBarkodu("RED", "S"));
    ASSERT_EQ(f.mtSatis->rowCount(), 1);
    const int yeni = f.dbgTVSatis->insertRow();
    ASSERT_GE(yeni, 0);
    EXPECT_EQ(f.mtSatis->value(yeni, QStringLiteral("SiraNo")).toInt(), 2);
    EXPECT_EQ(f.mtSatis->value(yeni, QStringLiteral("ParaBirimi")).toString(), QStringLiteral("EUR"));
    EXPECT_EQ(f.mtSatis->value(yeni, QStringLiteral("DepoKod")).toString(), QStringLiteral("W1"));
    f.mtSatis->setValue(yeni, QStringLiteral("BarkodNo"), kartBarkodu("BLUE", "M"));
    QApplication::processEvents();
    ASSERT_EQ(f.mtSatis->rowCount(), 2);
    EXPECT_EQ(f.mtSatis->value(1, QStringLiteral("StokKod")).toString(), kartKodu("BLUE", "M"));
    toplamlarTutar(f, 0, 0, "after a code typed into the grid");

    const int bos = f.dbgTVSatis->insertRow();
    ASSERT_GE(bos, 0);
    f.mtSatis->setValue(bos, QStringLiteral("Miktar"), 2.0);
    f.mtSatis->setValue(bos, QStringLiteral("StokKod"), QStringLiteral("YOK-KART"));
    f.dbgTVSatis->postRow();
    QApplication::processEvents();
    EXPECT_EQ(f.mtSatis->rowCount(), 2) << "a line without a card is dropped";
    toplamlarTutar(f, 0, 0, "after the dropped line");
}
