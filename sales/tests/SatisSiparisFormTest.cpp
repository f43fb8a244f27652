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
#include "platform/report/Report.h"
#include "platform/testing/Workbooks.h"
#include "shell/DesktopPrograms.h"
#include "shell/Screens.h"
#include "stock/movements/tests/StokTestOrtami.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>

using namespace talvo;
using talvo::stoktest::StokOrtami;

namespace {

// Puts a known sales state on top of the stock environment: the order counter stands at 120, so
// the first order saved in a test becomes 121, and today's exchange rates exist before a form asks
// for them.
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
        // The preference outlives the fixture, so without this reset later tests in the same
        // process would start with 1.
        userPrefs().varsayilanpb = 0;
        StokOrtami::TearDown();
    }
};

// Walks one order through add, save, browse and edit. The later steps work on order 121 as the
// earlier ones left it, so the blocks can't be reordered.
TEST_F(SatisSiparisFormTest, TheOrderSavesItsSalesColumnsAndOpensTheMaterialNeedsInBrowseMode)
{
    // Collects the texts of the message boxes, which the save check below prints when it fails. It
    // is declared before the form so that it is destroyed after it.
    DialogScript d;
    TFSatisSiparis f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("SATIS SIPARIS"));
    EXPECT_EQ(f.Tag, 230610);
    f.show();
    f.BtnEkleClick();
    EXPECT_EQ(f.Edthareketno->text(), QStringLiteral("121"));
    EXPECT_EQ(f.EdtBitTarih->text(), QDate::currentDate().addDays(30).toString(QStringLiteral("dd.MM.yyyy")));
    // The form already shows 121 while the stored counter is still 120: add only previews the next
    // number, so an abandoned entry uses none up.
    EXPECT_EQ(sayacDegeri("SatisSiparisNo"), 120);
    EXPECT_EQ(f.mtSatis->value(0, QStringLiteral("Durum")).toString(), QStringLiteral("Hazırlanıyor"));
    EXPECT_EQ(f.mtSatis->value(0, QStringLiteral("PB")).toString(), QStringLiteral("USD"));
    EXPECT_EQ(TFSatinAlmaSiparis::satisDurumRengi(0), QColor(0xc0, 0xc0, 0xc0));
    f.EdtcariNo->setText(QStringLiteral("M0007"));
    // Setting the text from code moves no focus, so the exit handler is called by hand. It has to
    // accept the account before the rest of the entry makes sense.
    ASSERT_TRUE(f.EdtcariNoExit());
    // Both fields are pointers that a form may leave null, as the offer does with EdtPoNo, so they
    // are checked before they are used.
    ASSERT_TRUE(f.EdtPoNo && f.EdtVade);
    f.EdtPoNo->setText(QStringLiteral("PO-2025-77"));
    f.EdtVade->setText(QStringLiteral("45"));
    // Writing the barcode is enough to identify the card: the line's change handling fills in
    // StokKod, here X.
    f.mtSatis->setValue(0, QStringLiteral("BarkodNo"), QStringLiteral("8690000000011"));
    EXPECT_EQ(f.mtSatis->value(0, QStringLiteral("StokKod")).toString(), QStringLiteral("X"));
    f.mtSatis->setValue(0, QStringLiteral("Miktar"), 4.0);
    f.mtSatis->setValue(0, QStringLiteral("BirimFiyat"), 7.5);
    f.mtSatis->setValue(0, QStringLiteral("KdvOran"), 8);
    f.mtSatis->setValue(0, QStringLiteral("UrunId"), QStringLiteral("U-1"));
    // 4 x 7.5 = 30, plus 8 % VAT of 2.4, gives 32.4. The total is worked out by the line itself as
    // the cells are set; the test never writes it.
    EXPECT_DOUBLE_EQ(f.mtSatis->value(0, QStringLiteral("TopTutar")).toDouble(), 32.4);
    f.BtnKaydetClick();
    // A refused save leaves the form out of browse mode. The check is fatal because the queries
    // below need a stored order.
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    EXPECT_EQ(f.Edthareketno->text(), QStringLiteral("121"));
    EXPECT_EQ(scalar("select pono from sss_hr_bassatissiparis where hareketno=121").toString(), QStringLiteral("PO-2025-77"));
    EXPECT_EQ(scalar("select vade from sss_hr_bassatissiparis where hareketno=121").toInt(), 45);
    // The order was entered directly and not made from an offer, and the column then holds 0.
    EXPECT_EQ(scalar("select teklifno from sss_hr_bassatissiparis where hareketno=121").toString(), QStringLiteral("0"));
    EXPECT_EQ(scalar("select urunid from sss_hr_detsatissiparis where hareketno=121").toString(), QStringLiteral("U-1"));
    EXPECT_DOUBLE_EQ(scalar("select toptutar from sss_hr_detsatissiparis where hareketno=121").toDouble(), 32.4);
    EXPECT_EQ(f.mtSatis->value(0, QStringLiteral("UrunId")).toString(), QStringLiteral("U-1"));
    EXPECT_EQ(f.EdtVade->text(), QStringLiteral("45"));

    qint64 acilanNo = 0;
    QString acilanModel;
    // Takes the place of opening the materials window, and keeps the order number and model the
    // form hands over.
    f.malzemeleriAc = [&](qint64 no, const QString& model) {
        acilanNo = no;
        acilanModel = model;
    };
    // The menu action works on the grid's current row, which supplies the model KZK, so a row is
    // selected before the trigger.
    f.dbgTV->setCurrentRow(0);
    f.Malzemeler1->trigger();
    EXPECT_EQ(acilanNo, 121);
    EXPECT_EQ(acilanModel, QStringLiteral("KZK"));
    // "Satın Alma Sipariş" on an open order, then the order is read again
    qint64 satinAlma = 0;
    // Plays the part of the purchasing step by setting the stored state to 2 behind the form's
    // back.
    f.satinAlmaAc = [&](qint64 no) {
        satinAlma = no;
        exec("update sss_hr_bassatissiparis set sip_durum=2 where hareketno=:n", {{"n", no}});
    };
    f.BtnSatinAlmaSiparisClick();
    EXPECT_EQ(satinAlma, 121);
    // The callback changed only the database, so index 2 can appear here only if the form read the
    // order again after the callback returned.
    EXPECT_EQ(f.cbSipDurum->currentIndex(), 2);
    // Cleared so that a second call would show; with the order in state 2 the button must not
    // reach the callback.
    satinAlma = 0;
    f.BtnSatinAlmaSiparisClick();
    EXPECT_EQ(satinAlma, 0) << "nothing in state 2";

    // not while the order is being changed
    acilanNo = 0;
    // Change mode keeps the same order and row on screen, so the mode alone decides that the
    // materials stay closed.
    f.BtnDegistirClick();
    f.Malzemeler1->trigger();
    EXPECT_EQ(acilanNo, 0);
}

// The offer shares the order's grid but is numbered on its own: it starts at 1 although the order
// counter stands at 120. Its new lines also begin in another state than those of an order.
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
    // The two missing fields differ in kind: EdtPoNo is a null pointer, while EdtBasTarih exists
    // and is merely hidden. Code shared by both forms has to test the first before using it.
    EXPECT_FALSE(f.EdtPoNo);
    EXPECT_TRUE(f.EdtBasTarih->isHidden());
}

TEST_F(SatisSiparisFormTest, TheOrderPrintsOnItsOwnSlip)
{
    QTemporaryDir klasor;
    // QFile::copy creates no folders, so Rapor must exist before the template is copied into it.
    QDir(klasor.path()).mkpath(QStringLiteral("Rapor"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TALVO_SALES_DIR "/Rapor/SatisSiparisFoy.trp"),
                            klasor.filePath(QStringLiteral("Rapor/SatisSiparisFoy.trp"))));
    // Makes the temporary folder the program folder, so the slip is printed from the copied
    // template. The path is given with its trailing slash.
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
    // onizleyici() returns a reference to the hook, so assigning to it replaces the preview
    // window. The lambda reads the report while the preview object is alive and copies out the
    // text of the first page.
    SatinAlmaFoy::onizleyici() = [&](TFOnizleme& o) {
        sayfa = o.frxReport1.pageText(0);
        tip = o.Tip;
    };
    f.BtnYazdirClick();
    // The lambda refers to locals of this test, so the old hook is put back before they go out of
    // scope.
    SatinAlmaFoy::onizleyici() = eski;
    EXPECT_EQ(tip, QStringLiteral("SatisSiparis"));
    // The strings cover both sources of the slip: text typed into the form, and names it looked up
    // from the account number and the barcode. They go through fromUtf8 because they contain
    // Turkish letters.
    for (const char* s : {"SATIŞ SİPARİŞ FÖYÜ", "Selin Aydın", "Kazak Lacivert M", "Moda Butik"})
        EXPECT_TRUE(sayfa.contains(QString::fromUtf8(s))) << s << "\n" << sayfa.toStdString();
}

} // namespace

namespace {

using talvo::stoktest::SahteArabul;

// A one-colour picture file.
void resimYaz(const QString& yol, QColor renk)
{
    QImage r(8, 8, QImage::Format_RGB32);
    r.fill(renk);
    // A fatal assertion leaves only this helper, so the caller still runs on after a failed save.
    // It can be used here because the function returns void.
    ASSERT_TRUE(r.save(yol, "JPG"));
}

// The colour in the middle of the slip's picture object; invalid when it holds none.
QColor foyResmi(const report::Report& r)
{
    // An object of the right name with a null image is passed over like any other, so an empty
    // picture frame and a missing one both end in the invalid colour.
    for (const report::PageItem& i : r.page(0).items)
        if (i.name == QLatin1String("EdtResim") && !i.image.isNull())
            return i.image.pixelColor(i.image.width() / 2, i.image.height() / 2);
    return {};
}

// JPEG is lossy, so a colour read back from a picture may be slightly off. Each channel may differ
// by up to 39: red stored as 254, 0, 0 still matches, while red and green differ by 255 in two
// channels.
bool yakin(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 && qAbs(a.blue() - b.blue()) < 40;
}

TEST_F(SatisSiparisFormTest, TheModelCardOpensANewOrderWithALinePerStockCardOfItsModel)
{
    DialogScript d;
    // This card has the model KZK but another kind, IPLIK. It must not become a line, so three
    // lines are expected below and not four.
    kart("V", "KZK", "Kazak Başka Cins", "8690000000059", "IPLIK", 1);
    // the model card as the order sees it: its kind and model fields
    QWidget modelKarti;
    auto* cins = new QComboBox(&modelKarti);
    // The object names are what ties these stand-alone fields to the order form, which receives
    // only their parent widget.
    cins->setObjectName(QStringLiteral("cbCinsKod"));
    cins->addItem(QStringLiteral("TRIKO"));
    auto* model = new QLineEdit(QStringLiteral("KZK"), &modelKarti);
    model->setObjectName(QStringLiteral("edtModelKod"));
    auto* f = new TFSatisSiparis(&modelKarti);
    // Has to be set before show(), since the form is expected to be in add mode with its lines
    // filled as soon as show() returns.
    f->setProperty("Model", true);
    f->show();
    ASSERT_EQ(f->glbDurum, TFBaseHareket::Ekle);
    // Fatal because the loop reads rows 0 to 2.
    ASSERT_EQ(f->mtSatis->rowCount(), 3) << d.shown().join(u'|').toStdString();
    const QStringList beklenen{QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")};
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(f->mtSatis->value(r, QStringLiteral("StokKod")).toString(), beklenen[r]);
        // Line numbers start at 1 while rows start at 0, so row 2 carries SiraNo 3.
        EXPECT_EQ(f->mtSatis->value(r, QStringLiteral("SiraNo")).toInt(), r + 1);
        EXPECT_DOUBLE_EQ(f->mtSatis->value(r, QStringLiteral("Miktar")).toDouble(), 1.0);
        EXPECT_DOUBLE_EQ(f->mtSatis->value(r, QStringLiteral("BMiktar")).toDouble(), 0.0);
        EXPECT_EQ(f->mtSatis->value(r, QStringLiteral("Durum")).toString(), QStringLiteral("Hazırlanıyor"));
    }
    f->EdtcariNo->setText(QStringLiteral("M0007"));
    f->EdtcariNoExit();
    f->BtnKaydetClick();
    ASSERT_EQ(f->glbDurum, TFBaseHareket::Gozat) << d.lastShown().toStdString();
    EXPECT_EQ(scalar("select count(*) from sss_hr_detsatissiparis where hareketno=121").toInt(), 3);
    // Deleting the form also takes it out of its parent's child list, so modelKarti does not
    // delete it a second time when it goes out of scope.
    delete f;
}

TEST_F(SatisSiparisFormTest, ADoubleClickOnTheAccountOpensTheHubOnlyInBrowseMode)
{
    DialogScript d;
    QVariantMap acilan;
    Screens::addAction(QStringLiteral("OzelCariEkraniAc"), [&](const QVariantMap& a) { acilan = a; });
    // The registered action holds a reference to acilan, so it has to be removed on every way out,
    // including a fatal assertion. The guard is declared after acilan and therefore runs first.
    const auto kaldir = qScopeGuard([] { Screens::removeAction(QStringLiteral("OzelCariEkraniAc")); });
    TFSatisSiparis f;
    f.show();
    f.BtnEkleClick();
    f.EdtcariNo->setText(QStringLiteral("M0007"));
    f.EdtcariNoExit();
    f.mtSatis->setValue(0, QStringLiteral("BarkodNo"), QStringLiteral("8690000000011"));
    // The account is already filled in at this point, so only the add mode can be the reason that
    // nothing opens.
    QTest::mouseDClick(f.EdtcariNo, Qt::LeftButton);
    EXPECT_TRUE(acilan.isEmpty()) << "not while the order is entered";
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.lastShown().toStdString();
    QTest::mouseDClick(f.EdtcariNo, Qt::LeftButton);
    EXPECT_EQ(acilan.value(QStringLiteral("CariNo")).toString(), QStringLiteral("M0007"));
    EXPECT_EQ(acilan.value(QStringLiteral("Tag")).toInt(), 184100);
}

TEST_F(SatisSiparisFormTest, TheGridLookupsOfferOnlySellableKindsAndFillTheLineByBarcode)
{
    DialogScript d;
    // Answers in place of the search window: the SQL it is asked to show collects in sorgular, and
    // degerler is what the user would have picked.
    SahteArabul a;
    TFSatisSiparis f;
    f.show();
    // One lookup column, the value picked in it, and the pieces of SQL its query must contain.
    struct Durum {
        const char* sutun;
        QString secilen;
        QStringList icerir;
    };
    const QList<Durum> durumlar{
        {"ModelKod", QStringLiteral("KZK"), {QStringLiteral("sss_kr_modelkart"), QStringLiteral("aktif=1")}},
        {"StokKod", QStringLiteral("8690000000028"),
         {QStringLiteral("sss_kr_stokkart"), QStringLiteral("aktif=1"), QStringLiteral("modelkod='KZK'")}},
        {"BarkodNo", QStringLiteral("8690000000028"), {QStringLiteral("sss_kr_stokkart")}},
    };
    // the cell's lookup, as F4 opens it
    const auto hucreAc = [&f](const char* sutun) {
        // openCellLookup() takes no argument and works on the current cell, so the cell is
        // selected first.
        f.dbgTV->setCurrentCell(0, f.dbgTV->columnByField(QLatin1String(sutun)));
        return f.dbgTV->openCellLookup();
    };
    for (const Durum& c : durumlar) {
        a.sorgular.clear();
        EXPECT_FALSE(hucreAc(c.sutun));
        EXPECT_TRUE(a.sorgular.isEmpty()) << "no lookup outside add and edit mode";
        f.BtnEkleClick();
        // The line starts as card X. That gives it the model KZK, which the stock code lookup
        // filters by, and makes the later change to Y visible.
        f.mtSatis->setValue(0, QStringLiteral("BarkodNo"), QStringLiteral("8690000000011"));
        a.degerler = {c.secilen};
        EXPECT_TRUE(hucreAc(c.sutun));
        ASSERT_EQ(a.sorgular.size(), 1);
        const QString sql = a.sorgular[0];
        // TRIKO is the sellable kind in the test data and IPLIK is not, so the yarn kind must not
        // appear anywhere in the query.
        EXPECT_TRUE(sql.contains(QStringLiteral("((CINSKOD = 'TRIKO'))"))) << sql.toStdString();
        EXPECT_FALSE(sql.contains(QStringLiteral("IPLIK"))) << sql.toStdString();
        for (const QString& parca : c.icerir)
            EXPECT_TRUE(sql.contains(parca)) << sql.toStdString();
        // the model's first card, or the chosen barcode, fills the line
        const QString stok = c.secilen == QLatin1String("KZK") ? QStringLiteral("X") : QStringLiteral("Y");
        EXPECT_EQ(f.mtSatis->value(0, QStringLiteral("StokKod")).toString(), stok);
        EXPECT_DOUBLE_EQ(f.mtSatis->value(0, QStringLiteral("Miktar")).toDouble(), 1.0);
        // Cancelling leaves add mode, which the next round needs for its check that no lookup
        // opens.
        f.BtnVazgecClick();
    }
    // no sellable kind: the lookups list nothing
    exec("update sss_kr_cins set flg_satilabilir=0");
    // The kinds are kept in memory by dm, so the direct update above has no effect on the lookups
    // until the list is loaded again.
    dm->FillCinsList();
    f.BtnEkleClick();
    a.sorgular.clear();
    hucreAc("BarkodNo");
    ASSERT_EQ(a.sorgular.size(), 1);
    // A condition that is false for every row keeps the SQL valid and the list empty. Dropping the
    // filter instead would list all kinds.
    EXPECT_TRUE(a.sorgular[0].contains(QStringLiteral("(1=0)")));
}

TEST_F(SatisSiparisFormTest, TheSlipShowsTheFirstLinesModelPictureElseThePlaceholderAndMailsFromThePreview)
{
    QTemporaryDir klasor;
    const QDir k(klasor.path());
    // The program folder and the picture folder are kept apart, so the test can tell a model
    // picture (resim) from the placeholder (program/resimler).
    k.mkpath(QStringLiteral("program/Rapor"));
    k.mkpath(QStringLiteral("program/resimler"));
    k.mkpath(QStringLiteral("resim"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TALVO_SALES_DIR "/Rapor/SatisSiparisFoy.trp"),
                            k.filePath(QStringLiteral("program/Rapor/SatisSiparisFoy.trp"))));
    resimYaz(k.filePath(QStringLiteral("resim/kzk.jpg")), Qt::red);
    resimYaz(k.filePath(QStringLiteral("x.jpg")), Qt::blue);   // outside the picture folder
    dm->ExeYolu = k.filePath(QStringLiteral("program")) + u'/';
    userPrefs().glbResimYolu = k.filePath(QStringLiteral("resim"));
    // A guard and not a plain line at the end, because a fatal assertion returns early and the
    // preference would stay set.
    const auto geri = qScopeGuard([] { userPrefs().glbResimYolu.clear(); });

    DialogScript d;
    TFSatisSiparis f;
    f.show();
    f.BtnEkleClick();
    f.EdtcariNo->setText(QStringLiteral("M0007"));
    f.EdtcariNoExit();
    f.mtSatis->setValue(0, QStringLiteral("BarkodNo"), QStringLiteral("8690000000011"));
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.lastShown().toStdString();

    QColor renk;
    QString tip, unvan;
    bool mailVar = false;
    const auto eski = SatinAlmaFoy::onizleyici();
    const auto geriOnizleyici = qScopeGuard([eski] { SatinAlmaFoy::onizleyici() = eski; });
    SatinAlmaFoy::onizleyici() = [&](TFOnizleme& o) {
        renk = foyResmi(o.frxReport1);
        tip = o.Tip;
        unvan = o.CariUnvan;
        mailVar = o.ActMail != nullptr;
    };
    struct Durum {
        const char* resim;   // the model card's picture name
        bool bosVar;         // resimler/bos.jpg beside the program
        QColor beklenen;     // invalid: no picture
    };
    // Red is the model's own picture and green the placeholder. The second name leads out of the
    // picture folder to the blue file, which exists, yet the placeholder is expected. In the last
    // case neither the picture nor the placeholder exists, so the slip has no image.
    for (const Durum& c : {Durum{"kzk.jpg", true, QColor(Qt::red)}, Durum{"..\\x.jpg", true, QColor(Qt::green)},
                           Durum{"", true, QColor(Qt::green)}, Durum{"yok.jpg", false, QColor()}}) {
        // Only the model card changes between the prints; the order stays as saved. The picture
        // name therefore has to be read at print time.
        exec("update sss_kr_modelkart set resim=:r where modelkod='KZK'", {{"r", QString::fromLatin1(c.resim)}});
        const QString bos = k.filePath(QStringLiteral("program/resimler/bos.jpg"));
        // Clears the placeholder of the previous round, which would otherwise still be there for
        // the case that expects none.
        QFile::remove(bos);
        if (c.bosVar)
            resimYaz(bos, Qt::green);
        // Reset so that a preview that never opens can't pass with the colour of the round before.
        renk = QColor();
        f.BtnYazdirClick();
        EXPECT_EQ(renk.isValid(), c.beklenen.isValid()) << c.resim;
        if (c.beklenen.isValid()) {
            EXPECT_TRUE(yakin(renk, c.beklenen)) << c.resim << " " << renk.name().toStdString();
        }
    }
    // "Mail Gönder": the same slip in the preview, whose mail action sends it
    tip.clear();
    f.BtnMailGonder->click();
    EXPECT_EQ(tip, QStringLiteral("SatisSiparis"));
    EXPECT_EQ(unvan, QStringLiteral("Moda Butik"));
    EXPECT_TRUE(mailVar);
    tip.clear();
    // In change mode the button is still clicked, and the cleared tip shows that no preview came
    // up.
    f.BtnDegistirClick();
    f.BtnMailGonder->click();
    EXPECT_TRUE(tip.isEmpty()) << "no mail while the order is changed";
}

TEST_F(SatisSiparisFormTest, TheOfferImportTakesRowsTwoToNAndStopsAtANonNumber)
{
    QTemporaryDir klasor;
    dm->ExeYolu = klasor.path() + u'/';
    QList<QStringList> satirlar{{"Model", "Barkod", "Stok", "PB", "Miktar", "Fiyat", "Tutar"}};
    // The header is row 1 of the sheet, so i is the sheet row and also its quantity. Prices and
    // totals use a decimal comma: row 3 has 3, "2,5" and "7,50".
    for (int i = 2; i <= 9; ++i)
        satirlar << QStringList{QStringLiteral("KZK"), QString(), i % 2 ? QStringLiteral("Y") : QStringLiteral("X"),
                                QStringLiteral("USD"), QString::number(i), QStringLiteral("2,5"),
                                QString::number(i * 2.5, 'f', 2).replace(u'.', u',')};
    QString acilan;
    const auto eskiAc = DesktopPrograms::openFile;
    const auto geri = qScopeGuard([eskiAc] { DesktopPrograms::openFile = eskiAc; });
    // Keeps the test from starting a desktop program and records the file that would have been
    // opened.
    DesktopPrograms::openFile = [&](const QString& dosya) {
        acilan = dosya;
        return true;
    };
    struct Durum {
        QString sayi;         // the answer to the row count
        QString hucre;        // row 4's quantity
        QList<double> miktarlar;
        bool hata;
    };
    // The answer 4 is the last sheet row to take, not a number of rows: rows 2, 3 and 4 come in
    // and 5 to 9 are left. With "abc" in row 4 the rows before it stay in the order.
    const QList<Durum> durumlar{{QStringLiteral("4"), QStringLiteral("4"), {2, 3, 4}, false},
                                {QStringLiteral("4"), QStringLiteral("abc"), {2, 3}, true}};
    for (const Durum& c : durumlar) {
        // Sheet row 4 is index 3 in the list, and index 4 is the Miktar column.
        satirlar[3][4] = c.hucre;
        talvo::testing::writeXlsx(klasor.filePath(QStringLiteral("SiparisExcel.xlsx")), satirlar);
        DialogScript d;
        // The answer must be queued before the click, because the question is asked while the
        // click is being handled.
        d.answerText(c.sayi);
        TFSatisSiparisTeklif f;
        f.show();
        f.BtnEkleClick();
        f.BtnExcel->click();
        QList<double> miktarlar;
        for (int r = 0; r < f.mtSatis->rowCount(); ++r) {
            const double m = f.mtSatis->value(r, QStringLiteral("Miktar")).toDouble();
            // Lines without a quantity are ignored, so an empty entry line does not count as an
            // imported one.
            if (m > 0)
                miktarlar << m;
            if (m > 0) {
                EXPECT_EQ(f.mtSatis->value(r, QStringLiteral("KdvOran")).toInt(), 0);
                EXPECT_EQ(f.mtSatis->value(r, QStringLiteral("Durum")).toString(), QStringLiteral("Onay Bekliyor"));
                EXPECT_DOUBLE_EQ(f.mtSatis->value(r, QStringLiteral("Tutar")).toDouble(), m * 2.5);
            }
        }
        EXPECT_EQ(miktarlar, c.miktarlar) << c.hucre.toStdString();
        // A stopped import shows one message more than a complete one.
        EXPECT_EQ(d.shown().size(), c.hata ? 2 : 1) << d.shown().join(u'|').toStdString();
        EXPECT_FALSE(f.AutoEdit);
        // The file is opened only after a complete import; after the non-number nothing is opened.
        EXPECT_EQ(acilan.isEmpty(), c.hata);
        acilan.clear();
    }
}

} // namespace

namespace {

TEST_F(SatisSiparisFormTest, AnOrderOutsideTheAccountRightsIsReachedByNoLookupNumberOrOpener)
{
    exec("insert into om_kr_mskart (kebir, kartno, unvan, defaultpb) values ('120', '0008', 'Gizli Butik', 'TL')");
    // Account 0008 under 120 is known to the program as M0008, but only once the cached account
    // list has been loaded again.
    dm->FillCariList();
    SiparisService sv(*dm, satisSiparisTuru());
    // Saves through the service and not the form. Just the first of the two lines gets a product
    // id, so the lookup has to cope with an empty one too.
    const auto kaydet = [&](const char* cari, const char* urunId) {
        SiparisKalemi l = siparistest::satir(1, 2, 10);
        l.urunId = QLatin1String(urunId);
        Siparis s = siparistest::siparis({l, siparistest::satir(2, 1, 5)}, cari);
        return sv.kaydet(s, true);
    };
    // Both orders are stored before the rights are narrowed below, so the hidden one really exists
    // in the table.
    const qint64 gorulen = kaydet("M0007", "U-7"), gizli = kaydet("M0008", "U-8");
    dm->glbKullaniciAdi = QStringLiteral("ayse");
    dm->MusteriRoot = 0;
    dm->SaticiRoot = 0;
    // From here on the user's customer list contains M0007 alone.
    dm->SLMusteriKartYetki = {QStringLiteral("M0007")};
    DialogScript d;
    talvo::stoktest::SahteArabul pencere;
    TFSatisSiparis f;
    f.show();
    f.BtnEkleClick();
    f.EdthareketnoPropertiesButtonClick();
    ASSERT_EQ(pencere.sorgular.size(), 1);
    // The recorded SQL is run against the test database, so the check is on the rows a user would
    // see and not on the wording of the query.
    SqlQuery q = dm->DbBaglanti.query(pencere.sorgular.first());
    q.exec();
    QStringList listelenen;
    while (q.next())
        listelenen << q.value(1).toString() + u'/' + q.value(2).toString() + u'/' + q.value(4).toString();
    // One row per order line: the line without a product id starts with a bare slash, the other
    // with U-7. Nothing of the second order may appear.
    EXPECT_EQ(listelenen, (QStringList{QStringLiteral("/Moda Butik/%1").arg(gorulen), QStringLiteral("U-7/Moda Butik/%1").arg(gorulen)}))
        << listelenen.join(u'|').toStdString();
    // typed, stepped to or preset by an opener, the hidden one is a missing number
    EXPECT_FALSE(f.KayitOku(gizli));
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    // Whatever the direction, stepping must end on the visible order, although the hidden one is
    // stored beside it.
    for (int yon : {0, 1, 2, 3}) {
        f.Gezin(yon);
        EXPECT_EQ(f.Edthareketno->text().toLongLong(), gorulen) << yon;
    }
    TFSatisSiparis acilan;
    // The preset number is a property that has to be there before show(), like the one an opener
    // would leave.
    acilan.setProperty("DefaultHareketNo", QString::number(gizli));
    acilan.show();
    EXPECT_NE(acilan.glbDurum, TFBaseHareket::Gozat);
    EXPECT_NE(acilan.EdtcariNo->text(), QStringLiteral("M0008"));
}

} // namespace

namespace {

TEST_F(SatisSiparisFormTest, TheLineVatTakesTheRateAsAWholeNumberHalfToEven)
{
    DialogScript d;
    TFSatisSiparis f;
    f.show();
    f.BtnEkleClick();
    f.mtSatis->setValue(0, QStringLiteral("BarkodNo"), QStringLiteral("8690000000011"));
    f.mtSatis->setValue(0, QStringLiteral("Miktar"), 4.0);
    f.mtSatis->setValue(0, QStringLiteral("BirimFiyat"), 7.5);
    // The amount stays at 30 while the rate is rounded first, with halves going to the even
    // number: 8.5 becomes 8 and gives 2.4, 9.5 becomes 10 and gives 3.0. Rounding halves up would
    // turn 8.5 into 9 and give 2.7.
    for (auto [oran, kdv] : {std::pair{8.0, 2.4}, std::pair{8.5, 2.4}, std::pair{9.5, 3.0}, std::pair{18.0, 5.4}}) {
        f.mtSatis->setValue(0, QStringLiteral("KdvOran"), oran);
        EXPECT_DOUBLE_EQ(f.mtSatis->value(0, QStringLiteral("Tutar")).toDouble(), 30.0);
        EXPECT_DOUBLE_EQ(f.mtSatis->value(0, QStringLiteral("KdvTutar")).toDouble(), kdv) << oran;
        EXPECT_DOUBLE_EQ(f.mtSatis->value(0, QStringLiteral("TopTutar")).toDouble(), 30.0 + kdv) << oran;
    }
}

} // namespace
