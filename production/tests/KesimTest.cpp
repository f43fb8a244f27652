/*
 * Checks the cutting documents from the arithmetic of a single line to the lists and prints built
 * on them. The calculation rules are tested on the service without a form. The other tests type
 * documents into the cutting form, save them and compare the screen with the stored rows, or write
 * rows by SQL and see which ones the two list forms pick up. The fixture replaces the preview
 * window with a recorder, so a print leaves its kind, document number and page text in order. That
 * handler is shared by the process and is given back in TearDown.
 */
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "production/Kesim.h"
#include "production/KesimService.h"
#include "production/OtoSarfKesim.h"
#include "production/UretimKesim.h"
#include "production/tests/UretimTestOrtami.h"
#include "shell/Onizleme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace talvo;
using talvo::uretimtest::UretimOrtami;

namespace {

// The line rules on their own: each case sets the operands in turn, as a user would type them.
TEST(KesimHesapTest, SatirVeBaslikHesaplari)
{
    // Four operands come first, then the four results expected from them.
    struct Durum {
        const char* ad;
        double biye, kat, isAdedi, gramaj;
        double adet, biyelik, tek, tkk;
    };
    // In the first case 6 plies of 5 give 30 pieces, the trimming is 30 x 0.25 = 7.5, the weight
    // of one ply's piece is 450 / 5 = 90, and the fabric cut is 30 x 90 + 7.5 = 2707.5. With no
    // plies the piece weight stays 90 while the rest is 0; with no pieces per ply there is no
    // division and all four are 0.
    const Durum durumlar[] = {
        {"biyeli", 0.25, 6, 5, 450, 30, 7.5, 90, 2707.5},
        {"kat sifir", 0.25, 0, 5, 450, 0, 0, 90, 0},
        {"is adedi sifir", 0.25, 6, 0, 450, 0, 0, 0, 0},
        {"biyesiz", 0, 8, 5, 450, 40, 0, 90, 3600},
        {"on ile dort", 0.5, 10, 4, 800, 40, 20, 200, 8020},
    };
    for (const Durum& d : durumlar) {
        KesimSatiri s;
        s.kat = d.kat;
        s.isAdedi = d.isAdedi;
        // The weight is still unset here. The piece weight can therefore come only from the second
        // call, made after the weight is entered, while the quantities must survive that call.
        KesimService::satirHesapla(s, d.biye, true);
        s.toplamGramaj = d.gramaj;
        KesimService::satirHesapla(s, d.biye, false);
        EXPECT_DOUBLE_EQ(s.toplamAdet, d.adet) << d.ad;
        EXPECT_DOUBLE_EQ(s.biyelik, d.biyelik) << d.ad;
        EXPECT_DOUBLE_EQ(s.tekGramaj, d.tek) << d.ad;
        EXPECT_DOUBLE_EQ(s.toplamKesilenKumas, d.tkk) << d.ad;
    }
    // a stale value never survives a zero factor
    KesimSatiri s{1, {}, {}, 6, 5, 30, 90, 450, 7.5, 2707.5};
    s.kat = 0;
    KesimService::satirHesapla(s, 0.25, true);
    EXPECT_EQ(s.toplamAdet, 0);
    EXPECT_EQ(s.biyelik, 0);
    EXPECT_EQ(s.toplamKesilenKumas, 0);

    KesimSatiri a{1, {}, {}, 6, 5, 30, 90, 450, 0, 2700};
    KesimSatiri b{2, {}, {}, 4, 5, 20, 50, 250, 0, 1000};
    // Fabric cut adds up to 2700 + 1000 = 3700 over 30 + 20 = 50 pieces, giving 74 for malGramaji,
    // and 370 for pastGramaji, where the divisor is 10.
    const KesimAgirliklari w = KesimService::agirliklar({a, b});
    EXPECT_DOUBLE_EQ(w.malGramaji, 3700.0 / 50);
    EXPECT_DOUBLE_EQ(w.pastGramaji, 3700.0 / 10);
    // Without lines both divisors are 0, and the weights must come out as 0 instead of the result
    // of a division by zero.
    const KesimAgirliklari bos = KesimService::agirliklar({});
    EXPECT_EQ(bos.malGramaji, 0);
    EXPECT_EQ(bos.pastGramaji, 0);
    // The time between the two is returned as text with two digits for each part, seconds
    // included.
    EXPECT_EQ(KesimService::sure(QTime(9, 0), QTime(10, 30, 15)), QStringLiteral("01:30:15"));
}

// Gives the tests kind TRIKO with its colours, copies of both report templates and a recorder for
// previews. Documents are entered through doldur() and satir(), so they pass the same handlers and
// checks as typed ones.
class KesimTest : public UretimOrtami {
protected:
    void SetUp() override
    {
        UretimOrtami::SetUp();
        exec("insert into sss_kr_cinsnitelik (cinskod, nitelikkod, unvan, nitelikno) values ('TRIKO', 'RENK', 'Renk', 1)");
        exec("insert into sss_kr_cinsnitelik (cinskod, nitelikkod, unvan, nitelikno) values ('TRIKO', 'BEDEN', 'Beden', 2)");
        // These are the two colours that satir() enters in the tests; XL below belongs to the
        // other attribute, BEDEN.
        for (const char* r : {"MAVI", "KIRMIZI"})
            exec("insert into sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod) values ('TRIKO', 'RENK', :r)", {{"r", r}});
        exec("insert into sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod) values ('TRIKO', 'BEDEN', 'XL')");
        QDir(klasor.path()).mkpath(QStringLiteral("Rapor"));
        // Both templates are copied, since one test deletes KesimGarni from the temporary folder
        // to see what printing does without it.
        for (const char* s : {"Kesim", "KesimGarni"})
            QFile::copy(QStringLiteral(TALVO_PRODUCTION_DIR "/Rapor/%1.trp").arg(QLatin1String(s)),
                        klasor.filePath(QStringLiteral("Rapor/%1.trp").arg(QLatin1String(s))));
        dm->ExeYolu = klasor.path() + u'/';
        eskiGosterici = TFOnizleme::gosterici();
        // Keeps one entry per preview, such as Kesim:1, in the order they were opened, so a test
        // can check the sequence as well as the kind. The captured fixture has to outlive the
        // handler.
        TFOnizleme::gosterici() = [this](TFOnizleme& o) {
            onizlemeler << QStringLiteral("%1:%2").arg(o.Tip).arg(o.HareketNo);
            sayfalar << o.frxReport1.pageText(0);
        };
    }
    void TearDown() override
    {
        // Put back while the fixture still exists, as the recorder writes into its lists.
        TFOnizleme::gosterici() = eskiGosterici;
        UretimOrtami::TearDown();
    }
    void satir(TFKesim& f, const char* renk, double kat, double adet, double gramaj)
    {
        // A new document already offers an unposted line, and that one is filled first; a further
        // line is inserted only when there is none. Inserting every time would leave an empty
        // first line behind.
        const int r = f.dbg->currentRow() >= 0 && f.dbg->isNewRow() ? f.dbg->currentRow() : f.dbg->insertRow();
        f.mt->setValue(r, QStringLiteral("Renk"), QLatin1String(renk));
        f.mt->setValue(r, QStringLiteral("Kumasci"), QStringLiteral("M-KIR-S"));
        f.mt->setValue(r, QStringLiteral("Kat"), kat);
        f.mt->setValue(r, QStringLiteral("IsAdedi"), adet);
        f.mt->setValue(r, QStringLiteral("ToplamGramaj"), gramaj);
        // The line has to be posted before the document is saved. A failed ASSERT here ends the
        // helper only, and the calling test runs on.
        ASSERT_TRUE(f.dbg->postRow());
    }
    // Fills the header fields that a save insists on, along with the trimming rate. The tests call
    // it before satir(), so the lines are worked out with 0,25 from the start. The comma is the
    // decimal sign the form expects.
    void doldur(TFKesim& f)
    {
        f.EdtModelKod->setText(QStringLiteral("M"));
        f.EdtKumas->setText(QStringLiteral("N"));
        f.EdtPastalSorumlusu->setText(QStringLiteral("Ali"));
        f.EdtPastalYardimcisi->setText(QStringLiteral("Veli"));
        f.EdtTahminiBiye->setText(QStringLiteral("0,25"));
    }
    // The statement needs a parameter n and one numeric result. A null result reads as 0, so a
    // test for 0 does not tell a missing row from a stored zero.
    double deger(const char* sql, qint64 no) { return scalar(sql, {{"n", no}}).toDouble(); }

    QTemporaryDir klasor;
    TFOnizleme::Gosterici eskiGosterici;
    QStringList onizlemeler, sayfalar;
};

TEST_F(KesimTest, YeniBelgeSonrakiBosNumarayaKaydedilirVeGeriOkunur)
{
    DialogScript d;
    // With the counter at 7 the form proposes 8. This is a proposal only; the final number is
    // settled on saving.
    sayac("KesimHareketNo", 7);
    TFKesim f;
    f.show();
    f.BtnEkleClick();
    EXPECT_EQ(f.Edthareketno->text(), QStringLiteral("8"));
    // The seconds of the proposed time are cut to zero.
    EXPECT_EQ(f.EdtSaat->text().right(3), QStringLiteral(":00"));
    EXPECT_EQ(f.cbDurum->currentText(), QStringLiteral("Açık"));
    EXPECT_EQ(f.cbPastalBoyuOb->currentText(), QStringLiteral("cm"));
    doldur(f);
    satir(f, "MAVI", 6, 5, 450);
    EXPECT_EQ(f.mt->value(0, QStringLiteral("ToplamAdet")).toDouble(), 30);
    EXPECT_EQ(f.mt->value(0, QStringLiteral("Biyelik")).toDouble(), 7.5);
    EXPECT_EQ(f.mt->value(0, QStringLiteral("ToplamKesilenKumas")).toDouble(), 2707.5);
    // This line gives 20 pieces, 5 of trimming and 50 per piece, so its fabric is 20 x 50 + 5 =
    // 1005.
    satir(f, "KIRMIZI", 4, 5, 250);
    EXPECT_EQ(f.mt->value(1, QStringLiteral("SiraNo")).toInt(), 2);
    // weights follow the lines: (2707,5 + 1005) / 50 and / 10
    EXPECT_EQ(f.EdtMalGramaji->text(), fmt::formatFloat(QStringLiteral("###,##0.000"), 3712.5 / 50));
    EXPECT_EQ(f.EdtPastalGramaji->text(), fmt::formatFloat(QStringLiteral("###,##0.000"), 3712.5 / 10));

    // another workstation takes number 8 meanwhile
    sayac("KesimHareketNo", 8);
    f.BtnKaydetClick();
    ASSERT_EQ(d.lastShown(), QStringLiteral("Kayıt Başarıyla Tamamlandı!"));
    // Saving looks at the counter again and moves to 9, since keeping the proposed 8 would collide
    // with the other workstation.
    EXPECT_EQ(f.Edthareketno->text(), QStringLiteral("9"));
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(deger("select count(*) from tek_hr_detkesim where hareketno=:n", 9), 2);
    // The stored weight is compared as a number, apart from the three decimals the field shows.
    EXPECT_DOUBLE_EQ(deger("select malgramaji from tek_hr_baskesim where hareketno=:n", 9), 3712.5 / 50);
    // Joining the three columns also shows that none is null, because a null would make the whole
    // text null. An unticked garni is stored as 0 with 0 as its main document.
    EXPECT_EQ(scalar("select durum || '/' || garni || '/' || garnihareketno from tek_hr_baskesim where hareketno=9").toString(),
              QStringLiteral("0/0/0"));
    EXPECT_EQ(f.mt->rowCount(), 2);
    EXPECT_EQ(f.mt->value(1, QStringLiteral("Renk")).toString(), QStringLiteral("KIRMIZI"));

    // the marker people are proposed for the next document
    f.BtnEkleClick();
    // The names come from the document saved before, while the number moves on to 10.
    EXPECT_EQ(f.EdtPastalSorumlusu->text(), QStringLiteral("Ali"));
    EXPECT_EQ(f.EdtPastalYardimcisi->text(), QStringLiteral("Veli"));
    EXPECT_EQ(f.Edthareketno->text(), QStringLiteral("10"));
}

TEST_F(KesimTest, KayitKontrolleriSiraylaVeHicbirSeyYazilmaz)
{
    // boz spoils one thing in an otherwise complete document, mesaj is the message expected, and
    // odak is the object name of the control that should receive the focus. A null odak skips the
    // focus check.
    struct Durum {
        std::function<void(TFKesim&)> boz;
        const char* mesaj;
        const char* odak;
    };
    const QList<Durum> durumlar{
        {[](TFKesim& f) { f.mt->clear(); }, "Ürün Eklemeden İşleme Devam Edemezsiniz", "dbg"},
        {[](TFKesim& f) { f.EdtModelKod->clear(); }, "ModelKod Alanı Boş Olamaz!", "EdtModelKod"},
        {[](TFKesim& f) { f.EdtKumas->clear(); }, "Kul.Kumas Alanı Boş Olamaz!", "EdtKumas"},
        {[](TFKesim& f) { f.EdtPastalSorumlusu->clear(); }, "PastalSorumlusu Alanı Boş Olamaz!", "EdtPastalSorumlusu"},
        {[](TFKesim& f) { f.EdtPastalYardimcisi->clear(); }, "PastalYardimcisi Alanı Boş Olamaz!", "EdtPastalYardimcisi"},
        {[](TFKesim& f) {
             f.chbGarni->setChecked(true);
             // The text starts with digits but is no whole number. It passes the checks for empty
             // fields and fails at the conversion, so the message is of another form and no
             // control is named.
             f.EdtGarniHareketNo->setText(QStringLiteral("12a"));
         },
         "Kayıt Tamamlanamadı!\nEConvertError ... '12a' geçerli bir tam sayı değil.", nullptr},
    };
    for (const Durum& du : durumlar) {
        DialogScript d;
        TFKesim f;
        f.show();
        f.BtnEkleClick();
        doldur(f);
        satir(f, "MAVI", 2, 3, 30);
        // Runs after the document is complete, so the missing item is the single reason for the
        // refusal.
        du.boz(f);
        f.BtnKaydetClick();
        EXPECT_EQ(d.lastShown(), QString::fromUtf8(du.mesaj));
        // The form stays in entry mode, which lets the user correct the field and save again.
        EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle) << du.mesaj;
        if (du.odak) {
            // QWidget::focusWidget() reports the child that last took the focus within the form,
            // and it does so even when the window itself is not active.
            EXPECT_EQ(f.focusWidget() ? f.focusWidget()->objectName() : QString(), QLatin1String(du.odak)) << du.mesaj;
        }
    }
    EXPECT_EQ(scalar("select count(*) from tek_hr_baskesim").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from tek_hr_detkesim").toInt(), 0);
    // The counter is still 0: a refused save uses up no document number, so the series gets no
    // gaps from it.
    EXPECT_EQ(scalar("select referans from referanslar where tabloadi='KesimHareketNo'").toInt(), 0);

    // a line without colour is not posted; a negative ply count is refused
    DialogScript d;
    TFKesim f;
    f.show();
    f.BtnEkleClick();
    // The new document starts on an unposted line, which is used here directly.
    const int r = f.dbg->currentRow();
    f.mt->setValue(r, QStringLiteral("Kat"), 3.0);
    EXPECT_FALSE(f.dbg->postRow());
    EXPECT_EQ(d.lastShown(), QStringLiteral("Renk Girişi Zorunludur."));
    f.mt->setValue(r, QStringLiteral("Kat"), -1.0);
    EXPECT_EQ(d.lastShown(), QStringLiteral("Kat ve İş Adedi Negatif Olamaz!"));
    // A refused entry ends as 0; the earlier 3 does not come back.
    EXPECT_EQ(f.mt->value(r, QStringLiteral("Kat")).toDouble(), 0);
}

TEST_F(KesimTest, KopyaDegisiklikSilmeVeEntegreKilidi)
{
    DialogScript d;
    TFKesim f;
    f.show();
    f.BtnEkleClick();
    doldur(f);
    // Ten days back, so that an integration period of 5 days locks the document further down.
    f.EdtTarih->setText(QDate::currentDate().addDays(-10).toString(QStringLiteral("dd.MM.yyyy")));
    f.EdtBasSaat->setText(QStringLiteral("08:15:00"));
    f.EdtBitSaat->setText(QStringLiteral("09:45:30"));
    // The times are set in code, so the calculation is started by hand. From 08:15:00 to 09:45:30
    // is 01:30:30.
    f.SureHesapla();
    satir(f, "MAVI", 6, 5, 450);
    satir(f, "KIRMIZI", 2, 5, 100);
    f.BtnKaydetClick();
    ASSERT_EQ(f.Edthareketno->text(), QStringLiteral("1"));
    EXPECT_EQ(scalar("select toplamsure from tek_hr_baskesim where hareketno=1").toString(), QStringLiteral("01:30:30"));

    // Copies the shown document into a new entry. The number is new, but the date stays ten days
    // back and the times and lines come along, which the lock below depends on.
    f.BtnYeniFisClick();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(f.Edthareketno->text(), QStringLiteral("2"));
    EXPECT_EQ(f.EdtTarih->text(), QDate::currentDate().addDays(-10).toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(f.EdtBitSaat->text(), QStringLiteral("09:45:30"));
    EXPECT_EQ(f.EdtModelKod->text(), QStringLiteral("M"));
    ASSERT_EQ(f.mt->rowCount(), 2);
    EXPECT_EQ(f.mt->value(1, QStringLiteral("SiraNo")).toInt(), 2);
    f.BtnKaydetClick();
    EXPECT_EQ(f.Edthareketno->text(), QStringLiteral("2"));
    EXPECT_EQ(deger("select count(*) from tek_hr_detkesim where hareketno=:n", 2), 2);
    EXPECT_EQ(scalar("select bitsaat from tek_hr_baskesim where hareketno=2").toTime(), QTime(9, 45, 30));

    // the integration day locks a change, not a delete
    dm->FlgEntegreGun = 5;
    // The document is older than the 5 days allowed, so the form stays in view mode. With 0, set
    // afterwards, the lock is off.
    f.BtnDegistirClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Entegre Tarihi Geçmiş Kayıtlarda Değişiklik Yapılamaz!"));
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    dm->FlgEntegreGun = 0;
    f.BtnDegistirClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    // Read before the change and compared after it: saving a change has to leave the recorded time
    // of the document alone.
    const QTime saat = scalar("select saat from tek_hr_baskesim where hareketno=2").toTime();
    f.cbDurum->setCurrentIndex(1);
    // 8 plies of 5 make 40, so the stored total shows that the line was worked out again on a
    // change as it is on entry.
    f.mt->setValue(0, QStringLiteral("Kat"), 8.0);
    f.BtnKaydetClick();
    EXPECT_EQ(deger("select toplamadet from tek_hr_detkesim where hareketno=:n and sirano=1", 2), 40);
    EXPECT_EQ(deger("select durum from tek_hr_baskesim where hareketno=:n", 2), 1);
    EXPECT_EQ(scalar("select saat from tek_hr_baskesim where hareketno=2").toTime(), saat);

    dm->FlgEntegreGun = 5;
    // Answers the question that BtnSilClick asks. After No the document stays; after Yes its
    // header and lines go together and the form is left empty, although the lock is active again.
    d.answer(DlgButton::No);
    f.BtnSilClick();
    EXPECT_EQ(deger("select count(*) from tek_hr_baskesim where hareketno=:n", 2), 1);
    d.answer(DlgButton::Yes);
    f.BtnSilClick();
    EXPECT_EQ(deger("select count(*) from tek_hr_baskesim where hareketno=:n", 2), 0);
    EXPECT_EQ(deger("select count(*) from tek_hr_detkesim where hareketno=:n", 2), 0);
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Bos);

    // navigation over what is left
    f.Gezin(3);
    EXPECT_EQ(f.Edthareketno->text(), QStringLiteral("1"));
    f.Gezin(2);
    EXPECT_EQ(f.Edthareketno->text(), QStringLiteral("1"));
}

TEST_F(KesimTest, AnaBelgeGarnileriyleBasilir)
{
    DialogScript d;
    // Enters and saves a document in a form of its own and returns the number it was given. For a
    // garni, ana is the number of the main document as typed into the field, and it is not used
    // otherwise.
    const auto belge = [&](bool garni, const char* ana) {
        TFKesim f;
        f.show();
        f.BtnEkleClick();
        doldur(f);
        satir(f, "MAVI", 6, 5, 450);
        if (garni) {
            f.chbGarni->setChecked(true);
            f.EdtGarniHareketNo->setText(QLatin1String(ana));
        }
        f.BtnKaydetClick();
        return f.Edthareketno->text().toLongLong();
    };
    const qint64 ana = belge(false, nullptr);
    // The text 1 has to be the number of the document saved just before, which is the first of the
    // series.
    const qint64 garni = belge(true, "1");
    ASSERT_EQ(garni, 2);
    TFKesim f;
    f.show();
    f.KayitOku(ana);
    f.BtnYazdirClick();
    // Printing a main document opens its own form first and then the garni linked to it, each
    // under its own number.
    EXPECT_EQ(onizlemeler, (QStringList{QStringLiteral("Kesim:1"), QStringLiteral("KesimGarni:2")}));
    EXPECT_TRUE(sayfalar.first().contains(QStringLiteral("KESİM TAKİP FORMU")));
    // The fabric of the single line, 2707.5, printed with a point for thousands and a comma for
    // decimals.
    EXPECT_TRUE(sayfalar.first().contains(QStringLiteral("2.707,50")));
    EXPECT_TRUE(sayfalar.last().contains(QStringLiteral("KESİM GARNİ FORMU")));

    onizlemeler.clear();
    f.KayitOku(garni);
    f.BtnYazdirClick();
    // Printed from its own screen, a garni uses the ordinary cutting form and does not pull in the
    // main document.
    EXPECT_EQ(onizlemeler, QStringList{QStringLiteral("Kesim:2")});

    onizlemeler.clear();
    QFile::remove(klasor.filePath(QStringLiteral("Rapor/KesimGarni.trp")));
    f.KayitOku(ana);
    f.BtnYazdirClick();
    // The main document is still printed when the garni template is absent; the message then names
    // the template that could not be used.
    EXPECT_EQ(onizlemeler, QStringList{QStringLiteral("Kesim:1")});
    EXPECT_TRUE(d.lastShown().contains(QStringLiteral("KesimGarni"))) << d.lastShown().toStdString();
}

TEST_F(KesimTest, KesimListesiDurumVeGarniyeGore)
{
    // Writes straight to the tables with no checks. The line counts 3, 1, 2 and 1 belong to the
    // four combinations of state and garni, so a row count shows which group is listed.
    const auto ekle = [&](int no, int durum, int garni, int satirlar) {
        exec("insert into tek_hr_baskesim (hareketno, tarih, modelkod, durum, garni, garnihareketno, pastalboyuob) "
             "values (:n, current_date, 'M', :d, :g, 0, 1)",
             {{"n", no}, {"d", durum}, {"g", garni}});
        for (int s = 1; s <= satirlar; ++s)
            exec("insert into tek_hr_detkesim (hareketno, sirano, renk, kat, toplamadet) values (:n, :s, 'MAVI', 2, 10)",
                 {{"n", no}, {"s", s}});
    };
    ekle(1, 0, 0, 3);
    ekle(2, 1, 0, 1);
    ekle(3, 0, 1, 2);
    ekle(4, 1, 1, 1);
    DialogScript d;
    TFUretimKesim f;
    f.show();
    // The list has one row per line, not per document: the three lines of document 1, which is
    // open and no garni.
    EXPECT_EQ(f.mt->rowCount(), 3);
    // Unit 1 was stored for the marker length and shows as mt. The other unit was not written at
    // all and shows as cm.
    EXPECT_EQ(f.mt->value(0, QStringLiteral("PBOB")).toString(), QStringLiteral("mt"));
    EXPECT_EQ(f.mt->value(0, QStringLiteral("KEOB")).toString(), QStringLiteral("cm"));
    // Three lines of 10 pieces each.
    EXPECT_EQ(f.dbgTV->footerText(f.dbgTV->columnByName(QStringLiteral("dbgTVToplamAdet"))), QStringLiteral("30"));
    const int sutun = f.dbgTV->columnCount();
    // The first opening stores one visible row for each column of the grid. The count is taken
    // from the grid, so an added column needs no change here.
    EXPECT_EQ(scalar("select count(*) from grid_visible where form_adi='FUretimKesim' and visible=1").toInt(), sutun);
    struct Durum {
        bool pasif, garni;
        int satir;
    };
    // Ticking a box is enough to rebuild the list. The boxes narrow it together: both ticked
    // leaves the single line of document 4, and the last case returns to the three lines of
    // document 1.
    for (const Durum du : {Durum{true, false, 1}, Durum{false, true, 2}, Durum{true, true, 1}, Durum{false, false, 3}}) {
        f.chbAktifPasif->setChecked(du.pasif);
        f.chbGarni->setChecked(du.garni);
        EXPECT_EQ(f.mt->rowCount(), du.satir) << du.pasif << du.garni;
    }
    // ">>>" hides the chosen column and stores it for the user
    f.cbGorunen->setCurrentIndex(f.cbGorunen->findText(QStringLiteral("dbgTVRenk")));
    ASSERT_GE(f.cbGorunen->currentIndex(), 0);
    f.cxButton1->click();
    EXPECT_FALSE(f.dbgTV->columnByName(QStringLiteral("dbgTVRenk"))->isVisible());
    EXPECT_EQ(scalar("select visible from grid_visible where form_adi='FUretimKesim' and sutun_adi='dbgTVRenk'").toInt(), 0);
    // a second opening seeds nothing more and keeps the column hidden
    TFUretimKesim ikinci;
    ikinci.show();
    // The hidden column keeps its row, so the total is unchanged; seeding it again would have made
    // it visible.
    EXPECT_EQ(scalar("select count(*) from grid_visible where form_adi='FUretimKesim'").toInt(), sutun);
    EXPECT_FALSE(ikinci.dbgTV->columnByName(QStringLiteral("dbgTVRenk"))->isVisible());

    // the double click checks the right of the cutting document
    exec("insert into kullanici (kullaniciadi) values ('ayse')");
    // The new user has a row in kullanici but was given no rights, so opening the document from
    // the list has to be refused.
    dm->glbKullaniciAdi = QStringLiteral("ayse");
    f.dbgTVCellDblClick(0);
    EXPECT_EQ(d.lastShown(), QStringLiteral("Kesim Ekranına Yetkiniz Bulunmamaktadır."));
}

TEST_F(KesimTest, OtoSarfKesimIstasyonuVeFisler)
{
    // Each movement gets two lines, 4 and 6, with fabric N in partino. The station goes through
    // fromUtf8 because of the dotted İ, and sarf is the slip number held in bassarf.
    const auto hareket = [&](int no, const char* istasyon, const char* sarf) {
        exec("insert into tek_hr_basistasyonhareket (hareketno, tarih, istasyonno, fasoncukod, silindi, bassarf) "
             "values (:n, current_date, :i, 'F1', 0, :s)",
             {{"n", no}, {"i", QString::fromUtf8(istasyon)}, {"s", sarf}});
        exec("insert into tek_hr_detistasyonhareket (hareketno, sirano, modelkod, partino, miktar) values (:n, 1, 'M', 'N', 4)",
             {{"n", no}});
        exec("insert into tek_hr_detistasyonhareket (hareketno, sirano, modelkod, partino, miktar) values (:n, 2, 'M', 'N', 6)",
             {{"n", no}});
    };
    // The first two spell the station in capitals, with and without the dot, and both are taken.
    // The mixed-case third is not, nor is the fifth, which is another station. A null bassarf
    // counts as having no slip, just like 0.
    hareket(1, "KESİM", "0");
    hareket(2, "KESIM", nullptr);
    hareket(3, "Kesim", "0");
    hareket(4, "KESIM", "77");
    hareket(5, "DIKIM", "0");
    exec("insert into sss_hr_bassarf (hareketno, tarih, sarfmerkezikod, depokod, silindi) values (77, current_date, 'KESIM', 'D1', 0)");
    exec("insert into sss_hr_detsarf (hareketno, sirano, modelkod, smodelkod, miktar) values (77, 1, 'N', 'M', 2.5)");
    // The second line of the slip names no smodelkod and must stay out of the list, which is why
    // 2.5 is expected below and not 11.5.
    exec("insert into sss_hr_detsarf (hareketno, sirano, modelkod, smodelkod, miktar) values (77, 2, 'N', '', 9)");

    DialogScript d;
    TFOtoSarfKesim f;
    f.show();
    // Neither option is chosen at first, so the form asks for one instead of picking a default.
    f.BtnGetirClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Oto Sarf Olmayanlar veya Oto Sarf Olanlar Seçiniz!"));
    f.rbOlmayan->setChecked(true);
    f.BtnGetirClick();
    ASSERT_EQ(f.mt->rowCount(), 2);
    EXPECT_EQ(f.mt->value(0, QStringLiteral("HareketNo")).toInt(), 1);
    EXPECT_EQ(f.mt->value(1, QStringLiteral("HareketNo")).toInt(), 2);
    // The two lines of a movement are added up to one row. The title is that of N, taken from
    // partino and not from the model being cut.
    EXPECT_EQ(f.mt->value(0, QStringLiteral("Miktar")).toDouble(), 10);
    EXPECT_EQ(f.mt->value(0, QStringLiteral("SModelUnvan")).toString(), QStringLiteral("Hırka N"));
    f.rbOlan->setChecked(true);
    f.BtnGetirClick();
    // This list is built from the slip's lines: one row, with the model and amount of the line
    // that names M.
    ASSERT_EQ(f.mt->rowCount(), 1);
    EXPECT_EQ(f.mt->value(0, QStringLiteral("SModelKod")).toString(), QStringLiteral("M"));
    EXPECT_EQ(f.mt->value(0, QStringLiteral("Miktar")).toDouble(), 2.5);
    EXPECT_EQ(f.mt->value(0, QStringLiteral("Tip")).toInt(), 2);

    // deleting the slip brings the movement back
    exec("update tek_hr_basistasyonhareket set bassarf='0' where hareketno=4");
    f.rbOlmayan->setChecked(true);
    f.BtnGetirClick();
    EXPECT_EQ(f.mt->rowCount(), 3);
}

} // namespace
