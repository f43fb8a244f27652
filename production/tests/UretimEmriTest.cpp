/*
 * Drives the production order form through its button handlers, then checks both the form and the
 * rows it leaves in the database. The usual path is BtnEkleClick, lines posted into the grid, then
 * BtnKaydetClick: a successful save moves glbDurum to Gozat, while a refused one keeps the state
 * and the posted lines. A DialogScript created ahead of the form collects its messages, and a
 * question needs its answer queued before the click. Rows a form action reads have to be seeded
 * before that action runs.
 */
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "production/KesimTakipFormuSecim.h"
#include "production/UretimEmri.h"
#include "production/UretimMevcutAksesuar.h"
#include "production/tests/UretimTestOrtami.h"
#include "shell/Screens.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>

using namespace talvo;
using talvo::uretimtest::UretimOrtami;

namespace {

class UretimEmriTest : public UretimOrtami {
protected:
    // A new order of kind TRIKO with its first line pending.
    void yeni(TFrmUretimEmri& f)
    {
        f.show();
        f.BtnEkleClick();
        // A fatal assertion leaves just this helper, so the calling test goes on after a failure
        // here.
        ASSERT_EQ(f.glbDurum, TFBaseHareket::Ekle);
        f.CbCins->setCurrentIndex(f.CbCins->findText(QStringLiteral("TRIKO")));
    }
    // Types a line into the pending row, or into a new one.
    bool satir(TFrmUretimEmri& f, const char* stok, double miktar)
    {
        // BtnEkleClick leaves the grid on a pending row, which is filled in place; once that is
        // posted, the next call opens a row of its own.
        const int row = f.dbgTV->isNewRow() ? f.dbgTV->currentRow() : f.dbgTV->insertRow();
        f.mt->setValue(row, QStringLiteral("StokKod"), QLatin1String(stok));
        f.mt->setValue(row, QStringLiteral("ModelKod"), QStringLiteral("M"));
        f.mt->setValue(row, QStringLiteral("Miktar"), miktar);
        return f.dbgTV->postRow();
    }
    // Insists on a silent success. Messages add up until clearShown, so a test that provoked one
    // earlier has to clear it first. The number is read after the save because it can differ from
    // the one proposed.
    qint64 kaydet(TFrmUretimEmri& f, DialogScript& d)
    {
        f.BtnKaydetClick();
        EXPECT_TRUE(d.shown().isEmpty()) << d.shown().join(u'|').toStdString();
        EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
        return f.Edthareketno->text().toLongLong();
    }
    int detay(qint64 no) { return scalar("select count(*) from tek_hr_deturetimemri where uretimemrino=:n", {{"n", no}}).toInt(); }
};

TEST_F(UretimEmriTest, NumaraReferansTakipNoVeTekKimlik)
{
    sayac("UretimEmriNo", 304);
    DialogScript d;
    TFrmUretimEmri f;
    yeni(f);
    EXPECT_EQ(f.Edthareketno->text(), QStringLiteral("305"));
    EXPECT_EQ(f.DPlanlananTarih->text(), TDm::GetSqlDate().addDays(2).toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_TRUE(f.DSaat->text().endsWith(QStringLiteral(":00")));
    for (const char* s : {"M-KIR-S", "M-KIR-M", "M-LAC-S", "M-EKR-S"})
        ASSERT_TRUE(satir(f, s, 10));
    EXPECT_EQ(f.mt->value(3, QStringLiteral("SiraNo")).toInt(), 4);
    EXPECT_EQ(kaydet(f, d), 305);
    EXPECT_EQ(scalar("select kaynakhareketno from tek_hr_deturetimemri where uretimemrino=305 and sirano=4").toString(),
              QStringLiteral("U-00000305-0004"));
    EXPECT_EQ(scalar("select takipno from tek_hr_deturetimemri where uretimemrino=305 and sirano=4").toString(),
              QStringLiteral("K-0305004"));
    // One identifier joins the header and its four lines. Length 38 is a GUID as text: 32 hex
    // digits, 4 hyphens and 2 braces.
    const QString id = scalar("select id from tek_hr_basuretimemri where uretimemrino=305").toString();
    EXPECT_EQ(id.size(), 38);
    EXPECT_TRUE(id.startsWith(u'{') && id.endsWith(u'}'));
    EXPECT_EQ(scalar("select count(*) from tek_hr_deturetimemri where uretimemrino=305 and id=:i", {{"i", id}}).toInt(), 4);
    EXPECT_EQ(scalar("select stokcinsi from tek_hr_basuretimemri where uretimemrino=305").toString(), QStringLiteral("TRIKO"));

    // the proposal is not reserved: an order saved elsewhere meanwhile takes it
    f.BtnEkleClick();
    EXPECT_EQ(f.Edthareketno->text(), QStringLiteral("306"));
    // Moves the counter to the very number the form is showing. The save has to read it again and
    // take 306 + 1 = 307; keeping the proposal would give two orders one number.
    sayac("UretimEmriNo", 306);
    ASSERT_TRUE(satir(f, "M-KIR-S", 5));
    EXPECT_EQ(kaydet(f, d), 307);
    EXPECT_EQ(scalar("select referans from referanslar where tabloadi='UretimEmriNo'").toInt(), 307);
}

// Each case gets a new script and form, so neither messages nor rows carry over. A refusal must
// leave the entry open with its lines, and the queries after the loop check that none of the
// attempts wrote an order.
TEST_F(UretimEmriTest, KayittanOnceReddedilenler)
{
    struct Durum {
        const char* cins;
        QList<QPair<const char*, double>> satirlar;
        const char* mesaj;
    };
    const QList<Durum> durumlar{
        {"", {{"M-KIR-S", 1}}, "CinsKod Bos Olamaz!"},
        {"TRIKO", {}, "Urun Eklemeden Devam Edilemez!"},
        {"TRIKO", {{"M-KIR-S", 3}, {"M-KIR-M", 0}}, "Miktar Boş Olamaz"},
        {"TRIKO", {{"M-KIR-S", -5}}, "Miktar Alanı 0 dan Küçük Olamaz!"},
    };
    for (const Durum& c : durumlar) {
        DialogScript d;
        TFrmUretimEmri f;
        yeni(f);
        f.CbCins->setCurrentIndex(f.CbCins->findText(QLatin1String(c.cins)));
        // Zero and negative quantities must get through the posting of the line, since it is the
        // save that refuses them.
        for (const auto& [s, m] : c.satirlar)
            ASSERT_TRUE(satir(f, s, m));
        f.BtnKaydetClick();
        EXPECT_EQ(d.lastShown(), QString::fromUtf8(c.mesaj));
        EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
        EXPECT_EQ(f.mt->rowCount(), c.satirlar.size());
    }
    EXPECT_EQ(scalar("select count(*) from tek_hr_basuretimemri").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from tek_hr_deturetimemri").toInt(), 0);
    // Passes when the counter row is missing as well as when it holds 0; a value above 0 would
    // mean that a refused save had used up a number.
    EXPECT_FALSE(scalar("select referans from referanslar where tabloadi='UretimEmriNo'").isValid()
                 && scalar("select referans from referanslar where tabloadi='UretimEmriNo'").toInt() > 0);

    // an unknown stock code is not posted; a quote is plain text
    DialogScript d;
    TFrmUretimEmri f;
    yeni(f);
    EXPECT_FALSE(satir(f, "X'; %", 1));
    EXPECT_EQ(d.lastShown(), QStringLiteral("StokKod Girişi Zorunludur!"));
    // The quote must reach the search as part of the value: pasted into the statement it would end
    // the text early and give a database error instead of the not-found message.
    f.EdtcariNo->setText(QStringLiteral("M9'9"));
    EXPECT_FALSE(f.EdtcariNoExit());
    EXPECT_EQ(d.lastShown(), QStringLiteral("CariNo Bulunamadı!"));
    EXPECT_TRUE(f.EdtcariNo->text().isEmpty());
}

// The form works on a copy of the lines read earlier, while other workstations raise bmiktar
// directly in the database. Writing the copy back would undo their work, so a change has to leave
// the stored quantity as it stands.
TEST_F(UretimEmriTest, DegisiklikBaskaYerdeBaslananMiktariKorur)
{
    DialogScript d;
    TFrmUretimEmri f;
    yeni(f);
    ASSERT_TRUE(satir(f, "M-KIR-S", 10));
    ASSERT_TRUE(satir(f, "M-KIR-M", 20));
    const qint64 no = kaydet(f, d);

    // "Değiştir" then "Vazgeç" writes nothing
    const QString once = scalar("select aciklama || syssaat from tek_hr_basuretimemri where uretimemrino=:n", {{"n", no}}).toString();
    f.BtnDegistirClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    f.EdtAciklama->setText(QStringLiteral("vazgeçilecek"));
    f.BtnVazgecClick();
    EXPECT_EQ(scalar("select aciklama || syssaat from tek_hr_basuretimemri where uretimemrino=:n", {{"n", no}}).toString(), once);

    f.KayitOku(no);
    // a station movement on another workstation takes 15 of line 2 meanwhile
    {
        // A connection with its own transaction plays the other workstation; it has to commit
        // before the form's connection can see the 15.
        DbConnection baska(QStringLiteral("baska"));
        baska.open(company.params());
        baska.startTransaction();
        baska.exec(QStringLiteral("update tek_hr_deturetimemri set bmiktar=bmiktar+15 where uretimemrino=:n and sirano=2"),
                   {{QStringLiteral("n"), no}});
        baska.commit();
    }
    f.BtnDegistirClick();
    f.EdtAciklama->setText(QStringLiteral("açıklama değişti"));
    EXPECT_EQ(kaydet(f, d), no);
    EXPECT_DOUBLE_EQ(scalar("select bmiktar from tek_hr_deturetimemri where uretimemrino=:n and sirano=2", {{"n", no}}).toDouble(), 15);
    EXPECT_DOUBLE_EQ(
        scalar("select tamamlananmiktar from tek_hr_deturetimemri where uretimemrino=:n and sirano=2", {{"n", no}}).toDouble(), 15);
    EXPECT_DOUBLE_EQ(f.mt->value(1, QStringLiteral("BMiktar")).toDouble(), 15);

    // the started line cannot go
    f.BtnDegistirClick();
    f.dbgTV->setCurrentRow(1);
    ASSERT_TRUE(f.dbgTV->deleteCurrentRow());
    f.BtnKaydetClick();
    EXPECT_EQ(d.lastShown(), UretimHatti::kTutulan.arg(UretimHatti::referans(u'U', no, 2)));
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    EXPECT_EQ(detay(no), 2);
}

TEST_F(UretimEmriTest, SiparisModeliAlinirVeIsaretlenir)
{
    siparis(40, {{"M", "M-KIR-S", 10, 0}, {"M", "M-KIR-M", 12, 0}, {"N", "N-KIR-S", 4, 0}, {"M", "M-LAC-S", 6, 3}});
    DialogScript d;
    TFrmUretimEmri f;
    yeni(f);
    ASSERT_EQ(f.mtSiparis->rowCount(), 2);
    const int mSatiri = f.mtSiparis->locate(QStringLiteral("ModelKod"), QStringLiteral("M"));
    f.dbgSiparisDblClick(mSatiri);
    ASSERT_EQ(f.mt->rowCount(), 3);
    QList<int> sipsno;
    for (int r = 0; r < 3; ++r)
        sipsno << f.mt->value(r, QStringLiteral("SipSNo")).toInt();
    EXPECT_EQ(sipsno, (QList<int>{1, 2, 4}));
    EXPECT_EQ(f.EdtPoNo->text(), QStringLiteral("PO-77"));
    EXPECT_EQ(f.EdtcariNo->text(), QStringLiteral("M0007"));
    EXPECT_EQ(f.EdtcariUnvan->text(), QStringLiteral("Moda Butik"));
    EXPECT_EQ(f.mt->value(0, QStringLiteral("UrunId")).toString(), QStringLiteral("U1"));

    // an error at the marking leaves every status and no order row
    exec("create exception ex_test 'zorlanan hata'");
    // The trigger raises as soon as a sales-order line gets status 1, so the save ends in a
    // genuine database error. Header, lines and marks have to vanish together, while the form
    // keeps its 3 lines and can repeat the same save once the trigger is gone.
    exec("create trigger tr_test for sss_hr_detsatissiparis after update as begin if (new.sipdurum = 1) then "
         "exception ex_test; end");
    f.BtnKaydetClick();
    EXPECT_TRUE(d.lastShown().startsWith(QStringLiteral("Kayıt Tamamlanamadı!\n"))) << d.lastShown().toStdString();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(f.mt->rowCount(), 3);
    EXPECT_EQ(scalar("select count(*) from tek_hr_basuretimemri").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from tek_hr_deturetimemri").toInt(), 0);
    EXPECT_EQ(sipDurum(40, 1), 0);
    exec("drop trigger tr_test");
    d.clearShown();

    const qint64 no = kaydet(f, d);
    EXPECT_EQ(sipDurum(40, 1), 1);
    EXPECT_EQ(sipDurum(40, 2), 1);
    EXPECT_EQ(sipDurum(40, 3), 0);
    EXPECT_EQ(sipDurum(40, 4), 3);
    EXPECT_EQ(scalar("select pono from tek_hr_basuretimemri where uretimemrino=:n", {{"n", no}}).toString(),
              QStringLiteral("PO-77"));
    // the marked model leaves the list at the next add
    f.BtnEkleClick();
    EXPECT_EQ(f.mtSiparis->locate(QStringLiteral("ModelKod"), QStringLiteral("M")), -1);
}

// Takes a delete through two refusals to a success. Started lines are checked after the question,
// sales-order lines that have moved on before it. The delete itself keeps the rows: it marks the
// header, logs the number and sets the sales-order lines back to 0.
TEST_F(UretimEmriTest, SilmeIsaretleriGeriAlirVeKaydeder)
{
    siparis(41, {{"M", "M-KIR-S", 10, 0}, {"M", "M-KIR-M", 12, 0}});
    DialogScript d;
    TFrmUretimEmri f;
    yeni(f);
    f.dbgSiparisDblClick(0);
    const qint64 no = kaydet(f, d);
    ASSERT_EQ(sipDurum(41, 1), 1);

    // a line started elsewhere after loading refuses the delete inside its transaction
    exec("update tek_hr_deturetimemri set bmiktar=1 where uretimemrino=:n and sirano=1", {{"n", no}});
    d.answer(DlgButton::Yes);
    f.BtnSilClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Üretim Başlamış Ürünler Var Silemezsiniz!"));
    EXPECT_EQ(scalar("select silindi from tek_hr_basuretimemri where uretimemrino=:n", {{"n", no}}).toInt(), 0);
    exec("update tek_hr_deturetimemri set bmiktar=0 where uretimemrino=:n", {{"n", no}});

    // a sales-order line moved on refuses it before the question
    exec("update sss_hr_detsatissiparis set sipdurum=2 where hareketno=41 and sirano=2");
    f.KayitOku(no);
    d.clearShown();
    f.BtnSilClick();
    // The whole list is compared because a question would show up in it as a second entry.
    EXPECT_EQ(d.shown(), QStringList{QStringLiteral("M-KIR-M Kodlu Ürün Siparişi Hareket Görmüş! Silinemez!")});
    exec("update sss_hr_detsatissiparis set sipdurum=1 where hareketno=41 and sirano=2");

    // an order whose account is gone still opens and deletes
    exec("delete from om_kr_mskart where kartno='0007'");
    f.KayitOku(no);
    EXPECT_EQ(f.EdtcariNo->text(), QStringLiteral("M0007"));
    d.clearShown();
    d.answer(DlgButton::Yes);
    f.BtnSilClick();
    EXPECT_EQ(d.shown(), QStringList{QStringLiteral("Kayıtı Silmek İstediğinize Emin misiniz?")});
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Bos);
    EXPECT_EQ(scalar("select silindi from tek_hr_basuretimemri where uretimemrino=:n", {{"n", no}}).toInt(), 1);
    EXPECT_EQ(scalar("select deluser from tek_hr_basuretimemri where uretimemrino=:n", {{"n", no}}).toString(),
              QStringLiteral("Talvo"));
    EXPECT_TRUE(scalar("select deldate from tek_hr_basuretimemri where uretimemrino=:n", {{"n", no}}).toDate().isValid());
    EXPECT_TRUE(scalar("select deltime from tek_hr_basuretimemri where uretimemrino=:n", {{"n", no}}).isValid());
    EXPECT_EQ(detay(no), 2);
    EXPECT_EQ(scalar("select count(*) from silinenkayitlar where tablo='TEK_HR_BASURETIMEMRI' and hareketno=:n",
                     {{"n", no}})
                  .toInt(),
              1);
    EXPECT_EQ(sipDurum(41, 1), 0);
    EXPECT_EQ(sipDurum(41, 2), 0);
    // a deleted order is never shown again
    f.BtnEkleClick();
    // BtnEkleClick has taken the form out of Bos, so finding Bos again is the work of KayitOku and
    // not a leftover of the delete.
    f.KayitOku(no);
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Bos);
}

// A stand-in for the cutting-document picker: chooses `secim`.
class SahteKesimSecim : public TFKesimTakipFormuSecim {
public:
    using TFKesimTakipFormuSecim::TFKesimTakipFormuSecim;
    // Runs the real loading, notes how many documents a user would have been offered and accepts
    // at once without opening a window; hno carries the choice back to the form.
    int exec() override
    {
        Yukle();
        listelenen = mt->rowCount();
        hno = secim;
        return Accepted;
    }
    static inline QString secim;
    // Starts at -1 to keep a picker that never ran apart from one that ran with an empty list.
    static inline int listelenen = -1;
};

// Picking a cutting document fills lines from its colours but does not reserve it; it closes when
// an order is saved. Two forms can therefore hold document 9 at once: the first save wins, and the
// second has to notice the closed document by itself.
TEST_F(UretimEmriTest, KesimFormuSatirlariVeKapanmasi)
{
    exec("insert into tek_hr_baskesim (hareketno, tarih, modelkod, kumaskod, garni, durum) values (9, current_date, 'M', 'KMS', 0, 0)");
    exec("insert into tek_hr_detkesim (hareketno, sirano, renk, toplamadet) values (9, 1, 'KIRMIZI', 30)");
    exec("insert into tek_hr_detkesim (hareketno, sirano, renk, toplamadet) values (9, 2, 'LACIVERT', 18)");
    Screens::add<SahteKesimSecim>(QStringLiteral("TFKesimTakipFormuSecim"));
    // Removes the registration even when a failed ASSERT leaves the test early; otherwise later
    // tests would be handed this picker.
    const auto geri = qScopeGuard([] { Screens::remove(QStringLiteral("TFKesimTakipFormuSecim")); });
    SahteKesimSecim::secim = QStringLiteral("9");

    DialogScript d;
    TFrmUretimEmri f;
    yeni(f);
    f.KesimFormundan1Click();
    EXPECT_EQ(SahteKesimSecim::listelenen, 1);
    ASSERT_EQ(f.mt->rowCount(), 2);
    EXPECT_EQ(f.mt->value(0, QStringLiteral("StokKod")).toString(), QStringLiteral("M-KIR-S"));   // the last card of the colour
    EXPECT_EQ(f.mt->value(1, QStringLiteral("StokKod")).toString(), QStringLiteral("M-LAC-S"));
    EXPECT_DOUBLE_EQ(f.mt->value(0, QStringLiteral("Miktar")).toDouble(), 30);
    EXPECT_DOUBLE_EQ(f.mt->value(1, QStringLiteral("Miktar")).toDouble(), 18);
    EXPECT_EQ(f.mt->value(1, QStringLiteral("KesimNo")).toInt(), 9);
    EXPECT_DOUBLE_EQ(f.mt->value(1, QStringLiteral("BMiktar")).toDouble(), 0);

    // a second order picked the same document before the first was saved
    TFrmUretimEmri ikinci;
    yeni(ikinci);
    ikinci.KesimFormundan1Click();
    ASSERT_EQ(ikinci.mt->rowCount(), 2);

    const qint64 no = kaydet(f, d);
    EXPECT_EQ(scalar("select durum from tek_hr_baskesim where hareketno=9").toInt(), 1);
    EXPECT_EQ(scalar("select kesimno from tek_hr_deturetimemri where uretimemrino=:n and sirano=2", {{"n", no}}).toInt(), 9);
    f.BtnEkleClick();
    f.KesimFormundan1Click();
    EXPECT_EQ(SahteKesimSecim::listelenen, 0);

    ikinci.BtnKaydetClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("9 Numaralı Kesim Formu Kapanmış! Başka Bir Üretim Emrine Aktarılmış."));
    EXPECT_EQ(ikinci.glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(scalar("select count(*) from tek_hr_basuretimemri").toInt(), 1);

    // a colour without a stock card stops the filling there; the lines before it stay
    exec("insert into tek_hr_baskesim (hareketno, tarih, modelkod, garni, durum) values (10, current_date, 'M', 0, 0)");
    exec("insert into tek_hr_detkesim (hareketno, sirano, renk, toplamadet) values (10, 1, 'EKRU', 5)");
    // The filling ends at this colour: EKRU before it stays in row 0, and SIYAH after it is not
    // reached.
    exec("insert into tek_hr_detkesim (hareketno, sirano, renk, toplamadet) values (10, 2, 'MOR', 7)");
    exec("insert into tek_hr_detkesim (hareketno, sirano, renk, toplamadet) values (10, 3, 'SIYAH', 9)");
    SahteKesimSecim::secim = QStringLiteral("10");
    TFrmUretimEmri ucuncu;
    yeni(ucuncu);
    d.clearShown();
    ucuncu.KesimFormundan1Click();
    EXPECT_EQ(d.lastShown(), QStringLiteral("StokKod Girişi Zorunludur!"));
    EXPECT_EQ(ucuncu.mt->value(0, QStringLiteral("StokKod")).toString(), QStringLiteral("M-EKR-S"));
}

// ModelBaslat starts an order by itself, which is why yeni is not called. The accessory list then
// multiplies the order quantity by the need per piece, 250 × 0.5 = 125, and sets the stock of 40
// beside it.
TEST_F(UretimEmriTest, ModelKartiBaslangiciVeAksesuarlar)
{
    DialogScript d;
    TFrmUretimEmri f;
    f.show();
    f.ModelBaslat(QStringLiteral("TRIKO"), QStringLiteral("M"));
    ASSERT_EQ(f.mt->rowCount(), 6);
    for (int r = 0; r < 6; ++r)
        EXPECT_DOUBLE_EQ(f.mt->value(r, QStringLiteral("Miktar")).toDouble(), 1);
    EXPECT_EQ(f.CbCins->currentText(), QStringLiteral("TRIKO"));
    EXPECT_TRUE(d.shown().isEmpty());
    // 250 pieces of M whose cost line needs 0,5 of accessory AKS1
    for (int r = 0; r < 6; ++r)
        f.mt->setValue(r, QStringLiteral("Miktar"), r == 0 ? 200.0 : 10.0);
    // The six lines now add up to 200 + 5 × 10 = 250, the figure handed to the accessory list
    // below.
    const qint64 no = kaydet(f, d);
    exec("insert into sss_kr_modelmaliyet (modelkod, kod, unvan, miktar) values ('M', 'AKS1', 'Düğme', 0.5)");
    exec("insert into sss_kr_modelmaliyet (modelkod, kod, unvan, miktar) values ('M', '', 'İşçilik', 3)");
    exec("insert into sss_kr_depo (depokod, unvan, flgaktif) values ('D1', 'Depo', 1)");
    exec("insert into sss_hr_basmalgiris (hareketno, carino, depokod, tarih, silindi) values (1, 'S0001', 'D1', current_date, 0)");
    exec("insert into sss_hr_detmalgiris (hareketno, sirano, stokkod, modelkod, miktar) values (1, 1, 'AKS1-01', 'AKS1', 40)");
    TFUretimMevcutAksesuar a;
    a.ModelKod = QStringLiteral("M");
    a.Miktar = 250;
    a.Yukle();
    ASSERT_EQ(a.mt->rowCount(), 1);
    EXPECT_EQ(a.dbgTV->columnByField(QStringLiteral("OMiktar"))->caption(), QStringLiteral("ÖMiktar"));
    EXPECT_EQ(a.dbgTV->columnByField(QStringLiteral("OMiktar"))->displayText(a.mt->value(0, QStringLiteral("OMiktar"))),
              QStringLiteral("125,00"));
    EXPECT_DOUBLE_EQ(a.mt->value(0, QStringLiteral("MMiktar")).toDouble(), dm->StokAdet(QStringLiteral("AKS1"), 0));
    EXPECT_DOUBLE_EQ(a.mt->value(0, QStringLiteral("MMiktar")).toDouble(), 40);
    Q_UNUSED(no);
}

// Quantities 1, 2 and 3 make the three orders recognisable by their line. Gezin(0) goes to the
// first order, Gezin(2) to the next and Gezin(3) to the last.
TEST_F(UretimEmriTest, GezinmeVeNumaraAlani)
{
    DialogScript d;
    TFrmUretimEmri f;
    QList<qint64> nolar;
    for (int i = 0; i < 3; ++i) {
        yeni(f);
        ASSERT_TRUE(satir(f, "M-KIR-S", i + 1));
        nolar << kaydet(f, d);
    }
    f.Gezin(0);
    EXPECT_EQ(f.Edthareketno->text().toLongLong(), nolar[0]);
    f.Gezin(2);
    EXPECT_EQ(f.Edthareketno->text().toLongLong(), nolar[1]);
    f.Gezin(3);
    f.Gezin(2);   // at the end it shows the same order again
    EXPECT_EQ(f.Edthareketno->text().toLongLong(), nolar[2]);
    // a number that is not whole loads nothing
    f.BtnEkleClick();
    f.Edthareketno->setText(QStringLiteral("12a"));
    // The text is refused as a whole: order 12 must not be loaded from its front part.
    f.EdthareketnoExit();
    EXPECT_EQ(d.lastShown(), QStringLiteral("'12a' geçerli bir sayı değil!"));
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    f.Edthareketno->setText(QString::number(nolar[1]));
    f.EdthareketnoExit();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_DOUBLE_EQ(f.mt->value(0, QStringLiteral("Miktar")).toDouble(), 2);
}

} // namespace
