/*
 * Drives the purchase return and shipment return forms through their own button handlers and reads
 * the result back from the database by SQL. The helpers open a new document and fill its lines,
 * after which a test saves, changes or cancels and compares the tables, the number counter and the
 * messages collected by DialogScript. An empty message list is therefore an assertion too.
 * Document numbers come from a counter the tests set beforehand, so the expected numbers follow
 * from that setting. Further tests reach the same forms through the screen registry and print
 * their documents to PDF.
 */
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "platform/report/tests/ReportTestSupport.h"
#include "stock/movements/StokBelgeSablonu.h"
#include "stock/movements/AlisIadesi.h"
#include "stock/movements/SevkIadesi.h"
#include "stock/movements/StokHareketScreens.h"
#include "stock/movements/StokSatirAlicisi.h"
#include "stock/movements/tests/StokTestOrtami.h"
#include "shell/Screens.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <QLineEdit>

using namespace talvo;
using talvo::stoktest::StokOrtami;

namespace {

class IadeTest : public StokOrtami {
protected:
    // Puts the form into add mode with account and warehouse filled. The account's exit handler is
    // called directly and has to accept the value, while the warehouse is only set as text, so an
    // empty one gets as far as saving. A failed ASSERT in here leaves only this helper, and the
    // calling test runs on.
    void yeni(TFrmStokBelgesi& f, const char* cari, const char* depo = "D1")
    {
        f.show();
        f.BtnEkleClick();
        ASSERT_EQ(f.glbDurum, TFBaseHareket::Ekle);
        f.EdtCariNo->setText(QLatin1String(cari));
        ASSERT_TRUE(f.EdtCariNoExit());
        f.EdtDepoNo->setText(QLatin1String(depo));
    }
    // Returns the row it filled, so a caller can go on writing to that line.
    int satir(TFrmStokBelgesi& f, const char* barkod, double miktar = 1)
    {
        int row = f.dbgTV->currentRow();
        // Adding leaves an empty pending line, which is used up first; a new row is inserted only
        // when there is no current row or it already has a stock code. The test for a negative row
        // has to come first, as the second half reads that row.
        if (row < 0 || !f.mt->value(row, QStringLiteral("StokKod")).toString().isEmpty())
            row = f.dbgTV->insertRow();
        f.mt->setValue(row, QStringLiteral("BarkodNo"), QLatin1String(barkod));
        // Written after the barcode, so the quantity asked for by the test stands over anything
        // the barcode lookup fills into the line.
        f.mt->setValue(row, QStringLiteral("Miktar"), miktar);
        return row;
    }
    // The table name goes into the SQL text because an identifier cannot be bound as a parameter,
    // so pass literal names only.
    int sayim(const char* tablo)
    {
        return scalar(QStringLiteral("select count(*) from %1").arg(QLatin1String(tablo)).toUtf8().constData())
            .toInt();
    }
};

TEST_F(IadeTest, AlisIadesiOnizlenenIrsaliyeNoKalirReddedilenlerYazilmaz)
{
    // The form shows the counter plus one, so 499 makes the next document 500.
    sayac("SevkHareketNo", 499);
    DialogScript d;
    TFrmAlisIadesi f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Alış İadesi (Fiyatsız)"));

    // refusals: nothing written, the counter untouched
    struct Red {
        const char* depo;
        double miktar;
        // Saves with the pending line removed, so the document has no lines at all.
        bool satirsiz;
        // Null keeps the delivery note number the form proposed.
        const char* irsaliye;
        QString mesaj;
    };
    // Each row breaks one rule and leaves the rest valid, so the expected message can come from
    // that rule alone. "12a" is not a number, and its message is the general failure text followed
    // by a detail, which is why the loop compares only the beginning.
    const QList<Red> redler{
        {"", 1, false, nullptr, QStringLiteral("DepoKod Seçiniz!")},
        {"D1", -2, false, nullptr, QStringLiteral("Miktar Alanı 0 dan Küçük Olamaz!")},
        {"D1", 1, true, nullptr, QStringLiteral("Ürün Eklemeden İşleme Devam Edemezsiniz")},
        {"D1", 1, false, "12a", QStringLiteral("Kayıt Tamamlanamadı!\n")},
    };
    for (const Red& r : redler) {
        SCOPED_TRACE(r.mesaj.toStdString());
        yeni(f, "S0001", r.depo);
        if (r.satirsiz)
            f.mt->removeRows(0, f.mt->rowCount());   // the pending empty line taken away
        else
            satir(f, "8690000000011", r.miktar);
        if (r.irsaliye)
            f.EdtIrsaliyeNo->setText(QLatin1String(r.irsaliye));
        d.clearShown();
        f.BtnKaydetClick();
        EXPECT_TRUE(d.lastShown().startsWith(r.mesaj)) << d.lastShown().toStdString();
        EXPECT_EQ(sayim("sss_hr_basalisiade"), 0);
        EXPECT_EQ(sayim("sss_hr_detalisiade"), 0);
        // A refused save must not use up a number: the counter stays at 499 in each round, so the
        // next round is offered 500 again.
        EXPECT_EQ(sayacDegeri("SevkHareketNo"), 499);
        // The refused form is still in add mode; cancelling lets the next round start a new
        // document on the same form.
        f.BtnVazgecClick();
    }

    yeni(f, "S0001");
    EXPECT_EQ(f.Edthareketno->text(), QStringLiteral("500"));
    EXPECT_EQ(f.EdtIrsaliyeNo->text(), QStringLiteral("500"));
    EXPECT_FALSE(f.EdtIrsaliyeNo->isReadOnly());
    satir(f, "8690000000011", 2);
    // The number on screen is only a preview. It showed 500, the counter then moves to 500, and
    // saving takes 501 for the document. The delivery note number keeps the previewed 500, so the
    // two differ in the stored row.
    sayac("SevkHareketNo", 500);   // another workstation saved one meanwhile
    d.clearShown();
    f.BtnKaydetClick();
    EXPECT_TRUE(d.shown().isEmpty()) << d.shown().join(u'|').toStdString();
    EXPECT_EQ(f.Edthareketno->text(), QStringLiteral("501"));
    EXPECT_EQ(scalar("select irsaliyeno from sss_hr_basalisiade where hareketno=501").toInt(), 500);
    EXPECT_EQ(scalar("select kayit_form from sss_hr_basalisiade where hareketno=501").toInt(), 152800);
    EXPECT_DOUBLE_EQ(scalar("select miktar from sss_hr_detalisiade where hareketno=501").toDouble(), 2);
}

// Follows one shipment return through the store question, saving, a refused change and browse
// mode, then a second return by a user without stores.
TEST_F(IadeTest, SevkIadesiMagazayiKayittanOnceSorar)
{
    // With stores assigned to the user, saving has to ask which one is meant.
    exec("insert into sss_pr_magazakritik (kullaniciadi, magazakod) values ('Talvo', '002')");
    exec("insert into sss_pr_magazakritik (kullaniciadi, magazakod) values ('Talvo', '005')");
    stoktest::SahteArabul pencere;
    // how many returns were stored when the store was asked
    QList<int> kayitliyken;
    // Runs at the moment of the question and notes the row count, which proves the order: the
    // store is asked before anything is written.
    pencere.sorulunca = [&] { kayitliyken << sayim("sss_hr_bassevkiade"); };
    sayac("MalGirisHareketNo", 70);
    DialogScript d;
    TFrmSevkIadesi f;
    EXPECT_EQ(f.chb_ParaBirimi->count(), 3);

    // the selection dialogs want the warehouse first, then the account
    f.show();
    f.BtnEkleClick();
    // Warehouse and account are both empty here, yet only the warehouse is asked for; the
    // account's turn comes once the warehouse is filled.
    f.StokKartndan1Click();
    EXPECT_EQ(d.lastShown(), QStringLiteral("DepoKod Seçiniz!"));
    f.EdtDepoNo->setText(QStringLiteral("D1"));
    f.StokKartndan1Click();
    EXPECT_EQ(d.lastShown(), QStringLiteral("CariNo Seçiniz!"));
    f.BtnVazgecClick();
    d.clearShown();

    // leaving the store lookup writes nothing and says nothing
    yeni(f, "M0007");
    satir(f, "8690000000011", 1);
    // No answer has been set in pencere yet, which counts as leaving the lookup. The form stays in
    // add mode, so the same document can be saved again below.
    f.BtnKaydetClick();
    EXPECT_TRUE(d.shown().isEmpty()) << d.shown().join(u'|').toStdString();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(sayim("sss_hr_bassevkiade"), 0);
    EXPECT_EQ(sayacDegeri("MalGirisHareketNo"), 70);

    pencere.degerler = {QStringLiteral("005")};
    f.BtnKaydetClick();
    EXPECT_TRUE(d.shown().isEmpty()) << d.shown().join(u'|').toStdString();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    // One entry for each of the two saves, the abandoned one and the answered one, both with no
    // return stored yet.
    EXPECT_EQ(kayitliyken, (QList<int>{0, 0}));
    EXPECT_EQ(scalar("select magaza_kod from sss_hr_bassevkiade where hareketno=71").toString(), QStringLiteral("005"));
    EXPECT_EQ(scalar("select irsaliyeno from sss_hr_bassevkiade where hareketno=71").toInt(), 71);
    // no rates written: the columns keep their defaults
    EXPECT_EQ(scalar("select kur1 from sss_hr_bassevkiade where hareketno=71").toDouble(), 0);
    EXPECT_FALSE(scalar("select kur1 from sss_hr_bassevkiade where hareketno=71").isNull());

    // invoiced by another user while being changed: refused, the link kept
    f.BtnDegistirClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    // Written behind the form's back after it loaded the return. The form still holds the state
    // without an invoice, so the save has to look at the stored row.
    exec("update sss_hr_bassevkiade set link_faturasistemno=77 where hareketno=71");
    f.BtnKaydetClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Faturalanmış Hareketlerde İşlem Yapılamaz!"));
    EXPECT_EQ(scalar("select link_faturasistemno from sss_hr_bassevkiade where hareketno=71").toInt(), 77);
    // browse mode on an invoiced return: change and delete do nothing, silently
    f.BtnVazgecClick();
    // Cancelling leaves browse mode, so the return is loaded again by navigation, this time with
    // its invoice link.
    f.Gezin(3);
    d.clearShown();
    f.BtnDegistirClick();
    f.BtnSilClick();
    EXPECT_TRUE(d.shown().isEmpty());
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);

    // a user without stores saves "001" without a lookup
    exec("delete from sss_pr_magazakritik");
    // The list still holds the earlier questions; emptied here, it shows whether this save asks at
    // all.
    pencere.sorgular.clear();
    yeni(f, "M0007");
    satir(f, "8690000000011", 1);
    f.BtnKaydetClick();
    EXPECT_TRUE(pencere.sorgular.isEmpty());
    EXPECT_EQ(scalar("select magaza_kod from sss_hr_bassevkiade where hareketno=72").toString(), QStringLiteral("001"));
}

TEST_F(IadeTest, IadelerEkranVeAliciOlarakKayitli)
{
    registerStokHareketScreens();
    // Pairs each form class name with the short code under which the stock-selection dialogs find
    // it.
    for (const auto& [sinif, kod] : {std::pair{"TFrmAlisIadesi", "AI"}, std::pair{"TFrmSevkIadesi", "SI"}}) {
        SCOPED_TRACE(sinif);
        std::unique_ptr<QWidget> w(Screens::create(QLatin1String(sinif), nullptr));
        ASSERT_TRUE(w);
        // Creating the screen is not enough: the code yields no receiver until an instance is set.
        EXPECT_EQ(stokSatirAlicisi(QLatin1String(kod)), nullptr);
        // the stock-selection dialogs of its code write into the open screen
        Screens::setInstance(QLatin1String(sinif), w.get());
        StokSatirAlicisi* alici = stokSatirAlicisi(QLatin1String(kod));
        // The widget and the receiver interface are separate types of one object, so a
        // dynamic_cast is needed to get comparable pointers.
        EXPECT_EQ(alici, dynamic_cast<StokSatirAlicisi*>(w.get()));
        // the codes' field names reach the line's title and currency
        auto* f = dynamic_cast<TFrmStokBelgesi*>(w.get());
        f->BtnEkleClick();
        // Starts the line that the following field writes go to, which is row 0 of the new
        // document.
        ASSERT_TRUE(alici->satirBaslat());
        alici->alanYaz(QStringLiteral("StokUnvan"), QStringLiteral("Kazak"));
        alici->alanYaz(QStringLiteral("PB"), QStringLiteral("USD"));
        EXPECT_EQ(f->mt->value(0, QStringLiteral("Unvan")).toString(), QStringLiteral("Kazak"));
        EXPECT_EQ(f->mt->value(0, QStringLiteral("ParaBirimi")).toString(), QStringLiteral("USD"));
    }
}

TEST_F(IadeTest, IadeFoyleriPdfeBasilir)
{
    exec("insert into sss_pr_magazakritik (kullaniciadi, magazakod) values ('Talvo', '002')");
    DialogScript d;
    TFrmAlisIadesi alis;
    TFrmSevkIadesi sevk;
    // Plain pointers to the two forms above, which outlive the loop.
    const QList<std::tuple<TFrmStokBelgesi*, const char*, const char*>> belgeler{
        {&alis, "S0001", "Alış İadesi Föy"}, {&sevk, "M0007", "Sevk İade Föyü"}};
    QTemporaryDir klasor;
    for (const auto& [f, cari, baslik] : belgeler) {
        SCOPED_TRACE(baslik);
        yeni(*f, cari);
        satir(*f, "8690000000011", 2.5);
        satir(*f, "8690000000028", 1);
        f->BtnKaydetClick();
        ASSERT_EQ(f->glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
        report::Report r;
        r.loadFromText(stokBelgeSablonu(f->tur()));
        r.setConnection(&dm->DbBaglanti);
        // The type's bolum names the report section that takes the parameter, and it names the PDF
        // as well, so the two documents go to different files.
        r.setParam(QString::fromLatin1(f->tur().bolum), QStringLiteral("hareketno"),
                   f->Edthareketno->text().toLongLong());
        const QString pdf = klasor.filePath(QString::fromLatin1(f->tur().bolum) + QStringLiteral(".pdf"));
        r.exportPdf(pdf);
        const QString t = report::testing::pdfText(pdf);
        // The lines hold 2.5 and 1, so the sheet must show "2,50" for the line and "3,50" for the
        // total, with a decimal comma.
        for (const QString& parca : {QString::fromUtf8(baslik), QStringLiteral("TOPLAM"), QStringLiteral("2,50"),
                                     QStringLiteral("3,50"), QStringLiteral("Kazak Ekru M"), QStringLiteral("D1"),
                                     f->Edthareketno->text()})
            EXPECT_TRUE(t.contains(parca)) << parca.toStdString() << "\n" << t.toStdString();
    }
}

} // namespace
