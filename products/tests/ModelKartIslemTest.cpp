// The model card's further actions: the wizard and its questions, the sewing tables, the
// counts, the account lookup, the definition openers, navigation and the attachments.
#include "core/ResimServisi.h"
#include "platform/Errors.h"
#include "platform/MemTable.h"
#include "platform/Settings.h"
#include "platform/GridView.h"
#include "products/MaliyetSayfasi.h"
#include "products/ModelKartIslemService.h"
#include "products/ModelKartIslemler.h"
#include "products/ModelKartKopya.h"
#include "products/ModelKartYazdir.h"
#include "platform/report/Report.h"
#include "platform/testing/HttpFake.h"
#include "shell/Onizleme.h"
#include "products/tests/ModelKartFixture.h"
#include "shell/DmEylemleri.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Screens.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDialog>
#include <QImage>
#include <QFile>
#include <QTemporaryDir>

namespace talvo::testing {

namespace {

// Adds the clean-up of process-wide hooks and a shortcut for a loaded card. The form's further
// actions live in a ModelKartIslemler object that belongs to the form, and islem fetches it.
class ModelKartIslemTest : public ModelKartTest {
protected:
    // These settings outlive a single test, and the file hooks are lambdas that capture locals of
    // the test body by reference. Left in place, they would be called in a later test with
    // dangling references.
    void TearDown() override
    {
        for (const char* s : {"TFrmYeniRenkStok", "TFKategoriTanim"})
            Screens::remove(QString::fromLatin1(s));
        ModelKartIslemler::dosyaSec = nullptr;
        dmDosyaAcici() = nullptr;
        userPrefs().glbResimYolu.clear();
        ModelKartTest::TearDown();
    }
    // A shown card of model kod.
    std::unique_ptr<TFModelKart> gozat(const QString& kod)
    {
        auto f = ac();
        // EXPECT and not ASSERT, because a function that returns a value cannot use the fatal
        // form. A failed load is reported and the test runs on with the form as it is.
        EXPECT_TRUE(f->KayitOku(kod));
        return f;
    }
    static ModelKartIslemler* islem(const std::unique_ptr<TFModelKart>& f) { return ModelKartIslemler::of(f.get()); }
};

} // namespace

TEST(ModelKartGetLike, ExactTermsWithQuotedValues)
{
    // A comma separates terms, and two or more get one more pair of brackets around the or. The
    // pattern has no % sign, so like matches the whole value. An empty input still gives one term,
    // kod like (''), and so does not widen to all rows. A quote inside a value is doubled: O'NEIL
    // becomes 'O''NEIL'.
    const struct {
        const char *kolon, *deger, *beklenen;
    } durumlar[] = {
        {"kod", "A,B", "( ( kod like ('A')) or (kod like ('B'))  )"},
        {"kod", "A", "( (kod like ('A'))  )"},
        {"kod", "", "( (kod like (''))  )"},
        {"stokkod", "O'NEIL", "( (stokkod like ('O''NEIL'))  )"},
    };
    // The column name goes into the SQL as text and cannot be quoted like a value, so a name with
    // brackets or blanks is refused by an exception.
    EXPECT_THROW(ModelKartIslemService::GetLikeHazirlama(QStringLiteral("kod) or (1=1"), QStringLiteral("A")), Error);
    for (const auto& d : durumlar)
        EXPECT_EQ(ModelKartIslemService::GetLikeHazirlama(QString::fromLatin1(d.kolon), QString::fromLatin1(d.deger)),
                  QString::fromLatin1(d.beklenen))
            << d.deger;
}

TEST_F(ModelKartIslemTest, WizardAsksForOrdersOnlyAfterCardsWereMadeAndByRights)
{
    exec(QStringLiteral("update sss_kr_cins set flg_uretilebilir = '1' where cinskod = 'GOMLEK'"));
    cins(QStringLiteral("TSHIRT"), QStringLiteral("T-Shirt"));
    exec(QStringLiteral("update sss_kr_cins set flg_uretilebilir = '0' where cinskod = 'TSHIRT'"));
    dm.FillCinsList();
    model(QStringLiteral("GM1"), QStringLiteral("GOMLEK"), {{QStringLiteral("unvan"), u8("Oxford")}});
    model(QStringLiteral("TS1"), QStringLiteral("TSHIRT"));
    const QString uretim = u8("Üretim Emri Tanımlamak İster Misiniz?"),
                  satis = u8("Satış Sipariş Tanımlamak İster Misiniz?"),
                  yetkisiz = u8("Üretim Emri Ekranına Yetkiniz Bulunmamaktadır.");
    // The first row shows that the production question comes even without the right, which is
    // checked only after Yes. The second shows that sales works the other way: without its right
    // the question is not asked. TS1 is of a kind marked as not producible, so production is
    // skipped although the right is there. The last row made no cards and gets no question,
    // whatever the rights.
    const struct {
        const char* model;
        bool kartYapar, uretimYetki, satisYetki;
        QList<DlgButton> cevaplar;
        QStringList beklenen;
    } durumlar[] = {
        {"GM1", true, false, true, {DlgButton::Yes, DlgButton::No}, {uretim, yetkisiz, satis}},
        {"GM1", true, true, false, {DlgButton::No}, {uretim}},
        {"TS1", true, true, true, {DlgButton::No}, {satis}},
        {"TS1", true, false, false, {}, {}},
        {"GM1", false, true, true, {}, {}},
    };
    QVariantMap presets;
    bool kartYapar = false;
    // A bare dialog stands in for the card-making screen; the wizard hands over its presets as
    // dynamic properties, which a plain QDialog can carry.
    Screens::add(QStringLiteral("TFrmYeniRenkStok"), [](QWidget* p) -> QWidget* { return new QDialog(p); });
    // Runs when the dialog opens. It records the presets and, if the case asks for it, plays the
    // user who makes one stock card: AraOk is set and a card such as GM1-01 is inserted.
    acilinca = [&](QDialog* d) {
        presets.clear();
        for (const QByteArray& ad : d->dynamicPropertyNames())
            presets.insert(QString::fromLatin1(ad), d->property(ad.constData()));
        if (kartYapar) {
            dm.AraOk = true;
            stokKart(presets.value(QStringLiteral("ModelKod")).toString() + QStringLiteral("-01"),
                     presets.value(QStringLiteral("Cb_Cins")).toString(),
                     {{QStringLiteral("modelkod"), presets.value(QStringLiteral("ModelKod"))}});
        }
    };
    // The administrator passes every right, so the cases below need an ordinary user whose rights
    // come from yetkiler.
    dm.glbKullaniciAdi = QStringLiteral("ayse");
    for (const auto& d : durumlar) {
        // Rights and stock cards are cleared each round; otherwise the rights of one case would
        // leak into the next and GM1-01 would be inserted a second time.
        exec(QStringLiteral("delete from yetkiler"));
        exec(QStringLiteral("delete from sss_kr_stokkart"));
        if (d.uretimYetki)
            yetki(132200);
        if (d.satisYetki)
            yetki(230610);
        kartYapar = d.kartYapar;
        auto f = gozat(QString::fromLatin1(d.model));
        f->EdtModelUnvan->setText(QStringLiteral("degisik"));   // the reload shows the stored name again
        script.clearShown();
        // Answers must be queued before the wizard starts, as its questions are asked inside the
        // click.
        for (DlgButton b : d.cevaplar)
            script.answer(b);
        f->lb_wizardClick();
        SCOPED_TRACE(d.model);
        EXPECT_EQ(presets.value(QStringLiteral("ModelKod")).toString(), QString::fromLatin1(d.model));
        QStringList gorulen = script.shown();
        // the production-order screen is a later one: the registry says so plainly
        gorulen.removeIf([](const QString& s) { return s.startsWith(u8("Bu ekran henüz")); });
        EXPECT_EQ(gorulen, d.beklenen);
        // Nothing left in the queue means that each scripted answer met a question, so a missing
        // question cannot go unnoticed.
        EXPECT_EQ(script.pending(), 0);
        // AraOk is shared state on dm. If the wizard left it set, a later screen that makes no
        // card could be taken for one that did.
        EXPECT_FALSE(dm.AraOk);
        EXPECT_EQ(f->glbDurum, int(TFBaseHareket::Gozat));
        EXPECT_NE(f->EdtModelUnvan->text(), QStringLiteral("degisik"));
    }
    // presets still holds the last round, which was GM1. ModelUnvan is the unsaved text from the
    // screen, since the presets were handed over before the card was reloaded.
    EXPECT_EQ(presets.value(QStringLiteral("Cb_Cins")).toString(), QStringLiteral("GOMLEK"));
    EXPECT_EQ(presets.value(QStringLiteral("ModelUnvan")).toString(), QStringLiteral("degisik")) << "what the card shows";
}

TEST_F(ModelKartIslemTest, GetirCountsSalesNetOfReturnsAndLiveDocumentsOnly)
{
    model(QStringLiteral("GM1"), QStringLiteral("GOMLEK"));
    const auto satir = [](double m) {
        return Satir{{QStringLiteral("modelkod"), QStringLiteral("GM1")}, {QStringLiteral("stokkod"), QStringLiteral("GM1-01")},
                     {QStringLiteral("miktar"), m}};
    };
    // Sold 10 and returned 3 gives the 7 expected below.
    belge(QStringLiteral("sss_hr_bassevk"), QStringLiteral("sss_hr_detsevk"), 1, {}, {satir(10)});
    belge(QStringLiteral("sss_hr_bassevkiade"), QStringLiteral("sss_hr_detsevkiade"), 2, {}, {satir(3)});
    insert(QStringLiteral("tek_hr_basuretimemri"), {{QStringLiteral("uretimemrino"), 1}, {QStringLiteral("silindi"), 0}});
    insert(QStringLiteral("tek_hr_basuretimemri"), {{QStringLiteral("uretimemrino"), 2}, {QStringLiteral("silindi"), 1}});
    // Order 1 carries 50 and the deleted order 2 carries 100. A count that ignored silindi would
    // show 150.
    for (int no : {1, 2})
        insert(QStringLiteral("tek_hr_deturetimemri"), {{QStringLiteral("uretimemrino"), no},
                                                        {QStringLiteral("modelkod"), QStringLiteral("GM1")},
                                                        {QStringLiteral("bmiktar"), 50 * no}});
    exec(QStringLiteral("insert into tek_hr_basistasyonhareket (hareketno, silindi, istasyonno) values (7, 0, 'KESIM')"));
    exec(QStringLiteral("insert into tek_hr_detistasyonhareket (hareketno, sirano, modelkod, bmiktar) "
                        "values (7, 1, 'GM1', 40)"));

    auto f = gozat(QStringLiteral("GM1"));
    // The cut quantity depends on a KESIM row in the card's station table. With the table empty
    // the movement of 40 is in the database but the field shows 0; once the row is added the same
    // click shows 40.
    f->maliyet->mtIstasyon->clear();
    islem(f)->BtnGetirClick();
    EXPECT_EQ(f->EdtSVMiktar->text(), QStringLiteral("7"));
    EXPECT_EQ(f->EdtUeMiktar->text(), QStringLiteral("50"));
    EXPECT_EQ(f->EdtKesimMiktar->text(), QStringLiteral("0")) << "no station row: nothing cut";
    EXPECT_EQ(f->EdtUMGMiktar->text(), QStringLiteral("0"));

    const int r = f->maliyet->istasyonEkle(QStringLiteral("KESIM"));
    ASSERT_EQ(r, 0);
    islem(f)->BtnGetirClick();
    EXPECT_EQ(f->EdtKesimMiktar->text(), QStringLiteral("40"));
}

// The user's day: a goods receipt of 11, a sale of 6, both on the tab; a receipt from
// production and a purchase return count with the receipts, a deleted receipt does not.
TEST_F(ModelKartIslemTest, GetirCountsEveryReceiptBesideTheSales)
{
    model(QStringLiteral("GM1"), QStringLiteral("GOMLEK"));
    const auto satir = [](double m) {
        return Satir{{QStringLiteral("modelkod"), QStringLiteral("GM1")}, {QStringLiteral("stokkod"), QStringLiteral("GM1-01")},
                     {QStringLiteral("miktar"), m}};
    };
    belge(QStringLiteral("sss_hr_basmalgiris"), QStringLiteral("sss_hr_detmalgiris"), 1,
          {{QStringLiteral("depokod"), QStringLiteral("D1")}}, {satir(11)});
    belge(QStringLiteral("sss_hr_bassevk"), QStringLiteral("sss_hr_detsevk"), 1, {}, {satir(6)});
    auto f = gozat(QStringLiteral("GM1"));
    islem(f)->BtnGetirClick();
    EXPECT_EQ(f->EdtUMGMiktar->text(), QStringLiteral("11"));
    EXPECT_EQ(f->EdtSVMiktar->text(), QStringLiteral("6"));

    // The second count is 11 + 20 - 1 = 30. The purchase return is subtracted, and the deleted
    // receipt of 50 must not appear, as it would make 80.
    belge(QStringLiteral("sss_hr_basuretimdenmalgiris"), QStringLiteral("sss_hr_deturetimdenmalgiris"), 2,
          {{QStringLiteral("silindi"), 0}}, {satir(20)});
    belge(QStringLiteral("sss_hr_basalisiade"), QStringLiteral("sss_hr_detalisiade"), 3, {}, {satir(1)});
    belge(QStringLiteral("sss_hr_basmalgiris"), QStringLiteral("sss_hr_detmalgiris"), 4,
          {{QStringLiteral("depokod"), QStringLiteral("D1")}, {QStringLiteral("silindi"), 1}}, {satir(50)});
    islem(f)->BtnGetirClick();
    EXPECT_EQ(f->EdtUMGMiktar->text(), QStringLiteral("30"));
}

TEST_F(ModelKartIslemTest, GuncelleTiesTheSixTablesOrRollsAllBack)
{
    model(QStringLiteral("GM1"), QStringLiteral("GOMLEK"));
    const QStringList& tablolar = ModelKartIslemService::dikimTablolari();
    // Each table starts with 9, a number that no step below expects, so a table the update skipped
    // is seen at once.
    for (const QString& t : tablolar)
        exec(QStringLiteral("insert into %1 (modelkod, dikimid) values ('GM1', 9)").arg(t));
    const auto toplam = [&](const QString& t) {
        return deger(QStringLiteral("select sum(dikimid) from %1 where modelkod = 'GM1'").arg(t)).toInt();
    };
    auto f = gozat(QStringLiteral("GM1"));
    // tek_kr_dikim is still empty here, so the number to tie is 0 and replaces the 9 in all six.
    islem(f)->GNCELLE1Click();
    for (const QString& t : tablolar)
        EXPECT_EQ(toplam(t), 0) << qPrintable(t) << ": no sewing instruction gives 0";

    // the fifth table refuses the new number: all six keep the old one
    insert(QStringLiteral("tek_kr_dikim"), {{QStringLiteral("hareketno"), 500}, {QStringLiteral("modelkod"), QStringLiteral("GM1")}});
    insert(QStringLiteral("tek_kr_dikim"), {{QStringLiteral("hareketno"), 300}, {QStringLiteral("modelkod"), QStringLiteral("GM1")}});
    // The limit lets the present 0 through and refuses 500. Since it sits on the fifth table, the
    // earlier tables staying at 0 as well shows that their updates are undone together with the
    // failing one.
    exec(QStringLiteral("alter table %1 add constraint ck_test_dikimid check (dikimid < 400)").arg(tablolar[4]));
    islem(f)->GNCELLE1Click();
    EXPECT_TRUE(script.lastShown().startsWith(u8("İşlem başarısız.\n"))) << qPrintable(script.lastShown());
    for (const QString& t : tablolar)
        EXPECT_EQ(toplam(t), 0) << qPrintable(t);
    exec(QStringLiteral("alter table %1 drop constraint ck_test_dikimid").arg(tablolar[4]));
    islem(f)->GNCELLE1Click();
    for (const QString& t : tablolar)
        EXPECT_EQ(toplam(t), 500) << qPrintable(t) << ": the greatest instruction";

    // With the instructions deleted, a run would write 0 again. The value staying at 500 proves
    // that the click did nothing in change mode.
    f->DurumDegistir(QStringLiteral("Degistir"));
    exec(QStringLiteral("delete from tek_kr_dikim"));
    islem(f)->GNCELLE1Click();
    EXPECT_EQ(toplam(tablolar[0]), 500) << "only while browsing";
}

TEST_F(ModelKartIslemTest, DefinitionOpenersWorkOnlyWhileAddingOrChanging)
{
    model(QStringLiteral("GM1"), QStringLiteral("GOMLEK"));
    Screens::add(QStringLiteral("TFKategoriTanim"), [](QWidget* p) -> QWidget* { return new QDialog(p); });
    acilinca = [&](QDialog*) {
        insert(QStringLiteral("sss_pr_kategori"), {{QStringLiteral("unvan"), QStringLiteral("Yeni Sezon Ürünü")}});
    };
    auto f = gozat(QStringLiteral("GM1"));
    f->BtnKategori->click();
    EXPECT_EQ(script.lastShown(), u8("Sadece Ekle veya Değiştir Modunda Çalışır!"));
    // The message alone would not prove that the screen stayed shut, so the list of opened dialogs
    // is checked too.
    EXPECT_TRUE(acilan.isEmpty());
    // This opener follows the opposite rule from the category button: it works while browsing and
    // is refused in change mode, as checked further down.
    f->BtnYeniPazaryeri->click();
    EXPECT_TRUE(script.lastShown().startsWith(u8("Bu ekran henüz"))) << "browsing opens it";

    // production tracking needs its right
    dm.glbKullaniciAdi = QStringLiteral("ayse");
    // The same click is tried without and with the right, so only the row added by yetki can
    // explain the different message.
    f->BtnTakip->click();
    EXPECT_EQ(script.lastShown(), u8("Yetkiniz Yoktur!"));
    yetki(136200);
    f->BtnTakip->click();
    EXPECT_TRUE(script.lastShown().startsWith(u8("Bu ekran henüz"))) << qPrintable(script.lastShown());

    f->DurumDegistir(QStringLiteral("Degistir"));
    script.clearShown();
    f->BtnYeniPazaryeri->click();
    EXPECT_EQ(script.lastShown(), u8("Sadece Gözat Modunda Çalışır!"));
    f->BtnKategori->click();
    EXPECT_EQ(acilan.size(), 1);
    // The new category was inserted while the dialog was open, so it can be in the combo only if
    // the list was read again after the dialog closed.
    EXPECT_GE(f->CbKategori->findText(QStringLiteral("Yeni Sezon Ürünü")), 0) << "the choices are read again";
}

TEST_F(ModelKartIslemTest, AccountLookupFromTheBareMaskOffersAllAndChoosingNoneLeavesItEmpty)
{
    namespace t = talvo;
    // Replaces the lookup window and records what it is given. Goster always returns an account
    // number and lets secer decide AraOk, so the first call proves that a returned value is
    // ignored when nothing was chosen.
    struct Pencere : t::TDm::ArabulPencere {
        Pencere() { grid = new GridView(&form, QStringLiteral("dbg")); grid->addColumn(QStringLiteral("c1"), QStringLiteral("hesapno")); }
        GridView* aramaIzgarasi() override { return grid; }
        QWidget* pencere() override { return &form; }
        void AramaHazirla(int, const QString& f, bool) override { filtre = f; }
        t::TDm::ArabulSonuc Goster(const QString& s, const QStringList&, const QString&, const QString&) override
        {
            sql = s;
            t::TDm::ArabulSonuc r;
            r.AraOk = secer;
            r.degerler = QStringList{QStringLiteral("600.01.00001")};
            return r;
        }
        QWidget form;
        GridView* grid;
        // The dash is a marker: if AramaHazirla were never called, filtre would keep it and the
        // check for an empty filter would fail.
        QString filtre = QStringLiteral("-"), sql;
        bool secer = false;
    } pencere;
    TDm::onArabulPenceresi = [&](int) -> TDm::ArabulPencere* { return &pencere; };
    // The hook returns the address of a local. As the guard is declared after pencere it runs
    // before pencere is destroyed, so the hook never outlives the window. It also removes the grid
    // settings file, so that later tests do not start from it.
    const auto son = qScopeGuard([&] {
        TDm::onArabulPenceresi = nullptr;
        QFile::remove(dm.GridIniYolu());
    });
    // Two account groups are allowed, separated by a comma, and each must become its own prefix
    // pattern in the SQL; the test looks for the second, '601%'.
    dm.Satis = QStringLiteral("600,601");
    auto f = yeniKart();
    islem(f)->hesapAra(f->EdtSatisHesapNo);
    EXPECT_TRUE(pencere.filtre.isEmpty()) << qPrintable(pencere.filtre);
    EXPECT_TRUE(pencere.sql.contains(QStringLiteral("flgalt = 1 and aktif = 1"))) << qPrintable(pencere.sql);
    EXPECT_TRUE(pencere.sql.contains(QStringLiteral("hesapno like ('601%')"))) << qPrintable(pencere.sql);
    // After a cancelled lookup the edit still holds its bare mask, which counts as no account. The
    // card data must then give an empty string and not the mask characters, or the mask would be
    // stored as an account number.
    EXPECT_TRUE(TDm::BosHesapNo(f->EdtSatisHesapNo->text()));
    EXPECT_TRUE(f->kartVerisi().hesap[2].isEmpty());

    pencere.secer = true;
    islem(f)->hesapAra(f->EdtSatisHesapNo);
    EXPECT_EQ(f->EdtSatisHesapNo->text(), QStringLiteral("600.01.00001"));
    EXPECT_EQ(f->kartVerisi().hesap[2], QStringLiteral("600.01.00001"));
}

TEST_F(ModelKartIslemTest, NavigationWalksTheKindByCodeOrAllByDesignDate)
{
    // Code order and date order are made to differ: by code GM1 comes before GM2, by design date
    // the order is KM1, GM2, GM1. A walk that used the wrong key would stop at a different card.
    model(QStringLiteral("GM2"), QStringLiteral("GOMLEK"), {{QStringLiteral("tasarimtarihi"), QDate(2026, 2, 1)}});
    model(QStringLiteral("GM1"), QStringLiteral("GOMLEK"), {{QStringLiteral("tasarimtarihi"), QDate(2026, 3, 1)}});
    model(QStringLiteral("KM1"), QStringLiteral("KUMAS"), {{QStringLiteral("tasarimtarihi"), QDate(2025, 12, 1)}});
    auto f = gozat(QStringLiteral("GM1"));
    f->dxBarLargeButton3->click();   // Sonraki
    EXPECT_EQ(f->edtModelKod->text(), QStringLiteral("GM2"));
    f->dxBarLargeButton3->click();
    EXPECT_EQ(f->edtModelKod->text(), QStringLiteral("GM2")) << "the last one loads again";
    EXPECT_EQ(f->glbDurum, int(TFBaseHareket::Gozat));
    f->dxBarLargeButton1->click();   // İlk
    EXPECT_EQ(f->edtModelKod->text(), QStringLiteral("GM1"));
    // GM1 is the first of its kind, so going back loads it again; KM1 is of another kind and is
    // not reached.
    f->dxBarLargeButton4->click();   // Önceki
    EXPECT_EQ(f->edtModelKod->text(), QStringLiteral("GM1"));
    f->dxBarLargeButton2->click();   // Son
    EXPECT_EQ(f->edtModelKod->text(), QStringLiteral("GM2"));

    // The combo is editable, so both its text and its index are cleared; either one left over
    // could still name a kind.
    f->cbCinsKod->setEditText(QString());
    f->cbCinsKod->setCurrentIndex(-1);
    f->dxBarLargeButton1->click();
    EXPECT_EQ(f->edtModelKod->text(), QStringLiteral("KM1")) << "no kind: the earliest design date";

    // The previous step loaded KM1, so the card's kind is now KUMAS. Deleting that kind's models
    // leaves the next step nothing to load, although GOMLEK still has two.
    exec(QStringLiteral("delete from sss_kr_modelkart where cinskod = 'KUMAS'"));
    f->dxBarLargeButton2->click();
    EXPECT_EQ(f->glbDurum, int(TFBaseHareket::Bos)) << "a kind without models empties the card";
    EXPECT_TRUE(f->edtModelKod->text().isEmpty());
}

TEST_F(ModelKartIslemTest, CuttingPlanGoesToTheModelAndEveryStockCardOrOpensTheAttachedFile)
{
    // klasor plays the shared picture folder and disari the user's own disk, so the file found in
    // klasor can only have been copied there.
    QTemporaryDir klasor, disari;
    userPrefs().glbResimYolu = klasor.path();
    model(QStringLiteral("GM1"), QStringLiteral("GOMLEK"));
    for (int i = 1; i <= 5; ++i)
        stokKart(QStringLiteral("GM1-0%1").arg(i), QStringLiteral("GOMLEK"), {{QStringLiteral("modelkod"), QStringLiteral("GM1")}});
    // A card of another model. The count of 5 below would become 6 if the update were not limited
    // to GM1.
    stokKart(QStringLiteral("XX-01"), QStringLiteral("GOMLEK"), {{QStringLiteral("modelkod"), QStringLiteral("XX")}});
    const QString kaynak = disari.filePath(QStringLiteral("pastal.pdf"));
    {
        QFile d(kaynak);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write("pastal");
    }
    // The file picker and the opener are replaced, so no system dialog appears and no outside
    // program is started; acilanlar keeps the paths that would have been opened.
    ModelKartIslemler::dosyaSec = [&] { return kaynak; };
    QStringList acilanlar;
    dmDosyaAcici() = [&](const QString& yol) { acilanlar << yol; };

    auto f = gozat(QStringLiteral("GM1"));
    // Without an attached plan Yes means upload. The file name goes to the model, to its five
    // stock cards and to the form's own epastal1, on which the next click depends.
    script.answer(DlgButton::Yes);
    f->BtnPastal1->click();
    EXPECT_EQ(script.shown().value(0), u8("Tanımlanmış Pastal Yok Yüklemek İster Misiniz?"));
    EXPECT_TRUE(QFile::exists(klasor.filePath(QStringLiteral("pastal.pdf"))));
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_stokkart where epastal1 = 'pastal.pdf'")), 5);
    EXPECT_EQ(deger(QStringLiteral("select epastal1 from sss_kr_modelkart where modelkod = 'GM1'")).toString(),
              QStringLiteral("pastal.pdf"));
    EXPECT_EQ(f->epastal1, QStringLiteral("pastal.pdf"));

    // With a plan attached the question changes: No now opens the stored file and Yes would
    // replace it.
    script.answer(DlgButton::No);
    f->BtnPastal1->click();
    EXPECT_EQ(script.lastShown(), u8("Tanımlanmış Pastalı Değiştirmek İster Misiniz?"));
    EXPECT_EQ(acilanlar, QStringList{klasor.filePath(QStringLiteral("pastal.pdf"))});

    QFile::remove(klasor.filePath(QStringLiteral("pastal.pdf")));
    script.answer(DlgButton::No);
    f->BtnPastal1->click();
    EXPECT_EQ(acilanlar.size(), 1) << "a missing file opens nothing";

    // a different file under a taken name keeps the other one and takes a new name
    {
        QFile d(klasor.filePath(QStringLiteral("pastal.pdf")));
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write("baska");
    }
    script.answer(DlgButton::Yes);
    f->BtnPastal1->click();
    EXPECT_NE(f->epastal1, QStringLiteral("pastal.pdf"));
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_stokkart where epastal1 = :a"), {{QStringLiteral("a"), f->epastal1}}), 5);

    f->DurumDegistir(QStringLiteral("Degistir"));
    script.clearShown();
    f->BtnDikim->click();
    EXPECT_TRUE(script.shown().isEmpty()) << "only while browsing";
}

TEST_F(ModelKartIslemTest, CopyFromAModelFillsTheNewCardAndTotalsAtTodaysBuyingRates)
{
    exec(QStringLiteral("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values "
                        "('600.01.00001', 'Yurt İçi Satışlar', 1, 1)"));
    model(QStringLiteral("X1"), QStringLiteral("GOMLEK"),
          {{QStringLiteral("unvan"), u8("Keten Gömlek")}, {QStringLiteral("satisfiyat1"), 450.0},
           {QStringLiteral("pb2"), QStringLiteral("USD")}, {QStringLiteral("satishesapno"), QStringLiteral("600.01.00001")},
           {QStringLiteral("mal_toptutar_0"), 99.0}});
    // The model's stored cost lines: Kumaş is 2 x 10 in USD and Düğme 8 x 0.5 in TL. Two
    // currencies are needed to see that the totals are kept apart.
    const auto hat = [&](const char* unsur, double miktar, double bf, const char* pb) {
        insert(QStringLiteral("sss_kr_modelmaliyet"),
               {{QStringLiteral("modelkod"), QStringLiteral("X1")}, {QStringLiteral("unsur"), u8(unsur)},
                {QStringLiteral("kod"), QStringLiteral("KM1")}, {QStringLiteral("miktar"), miktar},
                {QStringLiteral("bf"), bf}, {QStringLiteral("pb"), QString::fromLatin1(pb)}});
    };
    hat("Kumaş", 2, 10, "USD");
    hat("Düğme", 8, 0.5, "TL");
    insert(QStringLiteral("sss_kr_modelistasyon"), {{QStringLiteral("modelkod"), QStringLiteral("X1")}, {QStringLiteral("sirano"), 1},
                                                     {QStringLiteral("istasyonkod"), QStringLiteral("DIKIM")},
                                                     {QStringLiteral("pb"), QStringLiteral("TL")}, {QStringLiteral("tutar"), 12.0}});

    // browsing: nothing at all
    auto g = gozat(QStringLiteral("X1"));
    // Earlier messages are cleared, so an empty list really means that the copy asked nothing
    // while browsing.
    script.clearShown();
    ModelKartKopya::of(g.get())->ModelKartndan1Click();
    EXPECT_TRUE(script.shown().isEmpty());

    auto f = yeniKart(QStringLiteral("GM500"));
    // The rates are set after yeniKart because opening a card loads its own and would overwrite
    // them.
    dm.KurAlisUsd = 30;   // today's rates (the card reads its own when it opens)
    dm.KurAlisEur = 33;
    // The text is queued before the call, as the model code is asked for during the copy.
    script.answerText(QStringLiteral("X1"));
    ModelKartKopya::of(f.get())->ModelKartndan1Click();
    EXPECT_EQ(script.shown().value(0), QStringLiteral("ModelKod : "));
    EXPECT_EQ(f->EdtModelUnvan->text(), u8("Keten Gömlek"));
    EXPECT_EQ(f->edtModelKod->text(), QStringLiteral("GM500")) << "the card keeps its own code";
    EXPECT_EQ(f->EdtSatisFiyat[0]->text(), QStringLiteral("450"));
    EXPECT_EQ(f->pb[1]->currentText(), QStringLiteral("USD"));
    EXPECT_EQ(f->LbSatisHesapUnvan->text(), u8("Yurt İçi Satışlar"));
    MemTable* hm = f->maliyet->mtHamMadde;
    const int kumas = satir(hm, u8("Kumaş"));
    ASSERT_GE(kumas, 0);
    EXPECT_EQ(hm->value(kumas, QStringLiteral("PB")).toString(), QStringLiteral("USD"));
    EXPECT_DOUBLE_EQ(hm->value(kumas, QStringLiteral("BF")).toDouble(), 10);
    EXPECT_EQ(f->maliyet->mtIstasyon->value(0, QStringLiteral("Istasyon")).toString(), QStringLiteral("DIKIM"));
    // The totals table has one row per currency: row 0 is TL, row 1 USD. The USD row holds 2 x 10
    // = 20 and converts to 20 x 30 = 600. The template's default amounts, such as 1 x 0.2 for
    // Etiket, do not add to the TL row.
    MemTable* top = f->maliyet->mtToplam;
    EXPECT_DOUBLE_EQ(top->value(0, QStringLiteral("Tutar")).toDouble(), 16);   // 8 x 0.5 + 12
    EXPECT_DOUBLE_EQ(top->value(1, QStringLiteral("Tutar")).toDouble(), 20);
    EXPECT_DOUBLE_EQ(top->value(1, QStringLiteral("DTutar")).toDouble(), 600) << "today's buying rate";
    // 99 is the total stored with X1 and deliberately disagrees with its lines, so the test can
    // tell a copied value from a recalculated one.
    EXPECT_DOUBLE_EQ(f->maliyet->mal_toptutar[0], 99) << "the stored totals stay until the next edit";

    // a card without its own code: the fields only
    auto h = yeniKart(QString());
    // The station table is emptied first, so that a row count of 0 afterwards can only mean that
    // no station was copied. The cost line likewise does not take the USD of X1.
    h->maliyet->mtIstasyon->clear();
    script.answerText(QStringLiteral("X1"));
    ModelKartKopya::of(h.get())->ModelKartndan1Click();
    EXPECT_EQ(h->EdtModelUnvan->text(), u8("Keten Gömlek"));
    EXPECT_EQ(h->maliyet->mtIstasyon->rowCount(), 0);
    EXPECT_TRUE(h->maliyet->mtHamMadde->value(satir(h->maliyet->mtHamMadde, u8("Kumaş")), QStringLiteral("PB")).toString() != QStringLiteral("USD"));

    // an unknown model and an empty answer copy no fields
    for (const QString& cevap : {QStringLiteral("YOK"), QString()}) {
        auto y = yeniKart(QStringLiteral("GM501"));
        script.answerText(cevap);
        ModelKartKopya::of(y.get())->ModelKartndan1Click();
        EXPECT_EQ(y->EdtModelUnvan->text(), u8("Oxford Gömlek")) << qPrintable(cevap);
    }
}

TEST_F(ModelKartIslemTest, CopyFromASampleNeedsItsCodeAndKeepsStationsAndPriorities)
{
    // The sample has a second picture, a stored total and one line without a currency. The sample
    // tables are separate from the model's, so these columns have to be mapped on their own.
    exec(QStringLiteral("insert into sss_kr_numunekart (modelkod, unvan, resim2, mal_toptutar_1) "
                        "values ('N1', 'Numune Bluz', 'n2.jpg', 7)"));
    exec(QStringLiteral("insert into sss_kr_numunemaliyet (modelkod, unsur, kod, miktar, bf, pb, unvan) "
                        "values ('N1', 'Kumaş', 'KM9', 3, 4, '', 'Poplin')"));
    exec(QStringLiteral("insert into sss_kr_numuneistasyon (modelkod, sirano, istasyonkod, pb, tutar) "
                        "values ('N1', 1, 'UTU', 'EUR', 2)"));
    auto f = yeniKart();
    dm.KurAlisEur = 35;
    // EdtNumune is still empty, and unlike the model copy this action takes the code from the card
    // and does not ask for it.
    ModelKartKopya::of(f.get())->NumuneKartndan1->trigger();
    EXPECT_EQ(f->EdtModelUnvan->text(), u8("Oxford Gömlek")) << "no sample code: nothing";
    f->EdtNumune->setText(QStringLiteral("N1"));
    MemTable* hm = f->maliyet->mtHamMadde;
    const int kumas = satir(hm, u8("Kumaş"));
    // The sample line has no station, so this value exists only on the card and would be lost if
    // the copy replaced the whole row instead of filling its fields.
    hm->setValue(kumas, QStringLiteral("Istasyon"), QStringLiteral("KESIM"));
    ModelKartKopya::of(f.get())->NumuneKartndan1Click();
    EXPECT_EQ(f->EdtModelUnvan->text(), QStringLiteral("Numune Bluz"));
    EXPECT_EQ(f->eresim3, QString());
    EXPECT_EQ(f->eresim2, QStringLiteral("n2.jpg"));
    EXPECT_EQ(hm->value(kumas, QStringLiteral("Kod")).toString(), QStringLiteral("KM9"));
    // The sample's currency is empty, and the line must still end with a usable one.
    EXPECT_EQ(hm->value(kumas, QStringLiteral("PB")).toString(), QStringLiteral("TL"));
    EXPECT_EQ(hm->value(kumas, QStringLiteral("Unvan")).toString(), QStringLiteral("Poplin"));
    EXPECT_EQ(hm->value(kumas, QStringLiteral("Istasyon")).toString(), QStringLiteral("KESIM")) << "the line's station stays";
    // Astar has no line in the sample, so its row remains from the template without a code.
    EXPECT_EQ(hm->value(satir(hm, QStringLiteral("Astar")), QStringLiteral("Kod")).toString(), QString());
    EXPECT_EQ(f->maliyet->mtIstasyon->value(0, QStringLiteral("Istasyon")).toString(), QStringLiteral("UTU"));
    // Row 2 of the totals is EUR: the UTU station's 2 at the rate of 35 set above gives 70.
    EXPECT_DOUBLE_EQ(f->maliyet->mtToplam->value(2, QStringLiteral("DTutar")).toDouble(), 70);
    EXPECT_DOUBLE_EQ(f->maliyet->mal_toptutar[1], 7);
}

namespace {

// Makes a real, decodable JPEG in memory. Only its size matters: the tests recognise a picture by
// its width and height.
QByteArray jpegVerisi(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPG");
    return b;
}

// Finds an item on the first page by name, or gives nullptr when there is none. The pointer refers
// into the report's own list, so it must not be kept beyond the report or across a new prepare.
const report::PageItem* nesne(const report::Report& r, const QString& ad)
{
    for (const report::PageItem& it : r.page(0).items)
        if (it.name == ad)
            return &it;
    return nullptr;
}

} // namespace

TEST_F(ModelKartIslemTest, PrintHandsTheStoredLinesStationsTotalsAndKioskPicturesToTheTemplate)
{
    dm.ExeYolu = QCoreApplication::applicationDirPath();   // Rapor/ModelKart.trp of the build
    FakeHttp http([](const FakeHttp::Request& r) {
        // The digit sits two places after the last slash, behind the k. So k3 is served as a 30 x
        // 30 picture, and the size later tells which file ended up in which slot.
        const int n = r.path.mid(r.path.lastIndexOf('/') + 2, 1).toInt();   // "/r/k3.jpg" -> 3
        return FakeHttp::Response{200, jpegVerisi(10 * n, 10 * n)};
    });
    userPrefs().glbResimYolu = QStringLiteral("http://127.0.0.1:%1/r").arg(http.port());
    model(QStringLiteral("GM1"), QStringLiteral("GOMLEK"), {{QStringLiteral("unvan"), QStringLiteral("Poplin Gömlek")}});
    const auto hat = [&](const char* unsur, double miktar, double bf) {
        insert(QStringLiteral("sss_kr_modelmaliyet"),
               {{QStringLiteral("modelkod"), QStringLiteral("GM1")}, {QStringLiteral("unsur"), u8(unsur)},
                {QStringLiteral("kod"), QStringLiteral("K")}, {QStringLiteral("miktar"), miktar},
                {QStringLiteral("bf"), bf}, {QStringLiteral("pb"), QStringLiteral("TL")}});
    };
    hat("Kumaş", 2, 1000.5);
    hat("Düğme", 8, 0.5);
    insert(QStringLiteral("sss_kr_modelistasyon"), {{QStringLiteral("modelkod"), QStringLiteral("GM1")}, {QStringLiteral("sirano"), 1},
                                                     {QStringLiteral("istasyonkod"), QStringLiteral("DIKIM")},
                                                     {QStringLiteral("pb"), QStringLiteral("TL")}, {QStringLiteral("tutar"), 12.0}});
    // By id the order is k1, k2, k3, k4, k5, although k5 is inserted first. The template has four
    // picture slots, so k5 must get none; an order by insertion would put it in the first.
    const char* adlar[] = {"k5.jpg", "k1.jpg", "k2.png", "k3.JPG", "k4.jpg"};
    const int idler[] = {9, 1, 2, 3, 4};
    for (int i = 0; i < 5; ++i)
        insert(QStringLiteral("sss_kr_modelkioks"), {{QStringLiteral("modelkod"), QStringLiteral("GM1")},
                                                     {QStringLiteral("id"), idler[i]},
                                                     {QStringLiteral("resimadi"), QString::fromLatin1(adlar[i])}});
    QString metin;
    std::unique_ptr<report::Report> kopya;
    int acildi = 0;
    // Runs while the preview is open, which is the only time its report can be read. Page text and
    // picture sizes are gathered in metin for the checks that follow; a slot that is not found is
    // written as -1x-1.
    acilinca = [&](QDialog* d) {
        auto* o = qobject_cast<TFOnizleme*>(d);
        ASSERT_NE(o, nullptr);
        ++acildi;
        EXPECT_EQ(o->Tip, QStringLiteral("ModelKart"));
        o->frxReport1.prepare();
        metin = o->frxReport1.pageText(0);
        for (const char* ad : {"resim", "resim2", "resim3", "resim4"}) {
            const report::PageItem* it = nesne(o->frxReport1, QString::fromLatin1(ad));
            metin += QStringLiteral("\n%1=%2x%3").arg(QString::fromLatin1(ad)).arg(it ? it->image.width() : -1).arg(it ? it->image.height() : -1);
        }
    };
    auto f = gozat(QStringLiteral("GM1"));
    // An empty station row exists on the screen only. The report must leave it out, and a printed
    // line number 2 would give it away.
    f->maliyet->istasyonEkle();   // a row without a station
    http.requests();
    // Requests made while the card was loading are counted first, so the difference covers only
    // those made by printing.
    const int onceki = int(http.requests().size());
    ModelKartYazdir::of(f.get())->ModelKartYazdr1Click();
    ASSERT_EQ(acildi, 1);
    const QStringList satirlar = metin.split(u'\n');
    // Compares whole lines. A plain search would find ,00 in nearly every amount and 4,00 inside
    // 14,00.
    const auto var = [&](const QString& x) { return satirlar.contains(x); };
    // Kumaş is 2 x 1.000,50 = 2.001,00 and Düğme 8 x 0,50 = 4,00. Together they make the 2.005,00
    // below, and the station's 12,00 brings the grand total to 2.017,00.
    EXPECT_TRUE(var(QStringLiteral("2.001,00"))) << qPrintable(metin);   // ttHamMadde
    EXPECT_TRUE(var(QStringLiteral("4,00"))) << "ttYardimci";
    EXPECT_TRUE(var(QStringLiteral(",00"))) << "ttMamul";
    EXPECT_TRUE(var(QStringLiteral("12,00"))) << "ttIstasyon and the station's amount";
    EXPECT_TRUE(var(QStringLiteral("2.005,00"))) << "lbAltBaslik";
    EXPECT_TRUE(var(QStringLiteral("2.017,00"))) << "ttGenelTutar";
    EXPECT_TRUE(var(QStringLiteral("DIKIM"))) << "one station listed";
    EXPECT_FALSE(var(QStringLiteral("2"))) << "the stationless row is not listed";
    EXPECT_TRUE(metin.contains(QStringLiteral("resim=10x10"))) << qPrintable(metin);
    EXPECT_TRUE(metin.contains(QStringLiteral("resim3=30x30")));
    EXPECT_TRUE(metin.contains(QStringLiteral("resim4=40x40")));
    EXPECT_FALSE(metin.contains(QStringLiteral("resim2=20x20"))) << "a .png keeps the template's picture";
    // Three requests for k1, k3 and k4: the .png is not even asked for, nor is k5. The capital
    // .JPG counts as a JPEG, so the ending is compared without regard to case.
    EXPECT_EQ(int(http.requests().size()) - onceki, 3);

    f->DurumDegistir(QStringLiteral("Degistir"));
    ModelKartYazdir::of(f.get())->ModelKartYazdr1Click();
    EXPECT_EQ(acildi, 1) << "only while browsing";

    // a missing template: the report layer names the file
    dm.ExeYolu = QStringLiteral("/yok");
    f->DurumDegistir(QStringLiteral("Gozat"));
    ModelKartYazdir::of(f.get())->ModelKartYazdr1->trigger();
    EXPECT_TRUE(script.lastShown().contains(QStringLiteral("ModelKart.trp"))) << qPrintable(script.lastShown());
}

TEST_F(ModelKartIslemTest, SewingInstructionGetsTheCardsPresetsAndTheDesignButtonOpensTheTemplate)
{
    model(QStringLiteral("GM1"), QStringLiteral("GOMLEK"),
          {{QStringLiteral("dikimtalimati"), 1}, {QStringLiteral("yikamatalimati"), QStringLiteral("YT1")}});
    // The two fabric quantities, 1.5 and 0.25, should reach the screen summed up as TGr = 1.75.
    insert(QStringLiteral("sss_kr_modelmaliyet"), {{QStringLiteral("modelkod"), QStringLiteral("GM1")}, {QStringLiteral("unsur"), u8("Kumaş")},
                                                    {QStringLiteral("miktar"), 1.5}, {QStringLiteral("bf"), 1.0}});
    insert(QStringLiteral("sss_kr_modelmaliyet"), {{QStringLiteral("modelkod"), QStringLiteral("GM1")}, {QStringLiteral("unsur"), QStringLiteral("Astar")},
                                                    {QStringLiteral("miktar"), 0.25}, {QStringLiteral("bf"), 1.0}});
    insert(QStringLiteral("tek_kr_dikim"), {{QStringLiteral("hareketno"), 42}, {QStringLiteral("modelkod"), QStringLiteral("GM1")}});
    Screens::add(QStringLiteral("TFDikimTalimati"), [](QWidget* p) -> QWidget* { return new QDialog(p); });
    // TearDown does not remove this screen, so the test does it itself, also when an ASSERT leaves
    // early.
    const auto kaldir = qScopeGuard([] { Screens::remove(QStringLiteral("TFDikimTalimati")); });
    QVariantMap ayar;
    acilinca = [&](QDialog* d) {
        for (const QByteArray& ad : d->dynamicPropertyNames())
            ayar.insert(QString::fromLatin1(ad), d->property(ad.constData()));
    };
    auto f = gozat(QStringLiteral("GM1"));
    f->BtnDikimTalimati->click();
    EXPECT_EQ(ayar.value(QStringLiteral("DefaultHareketNo")).toString(), QStringLiteral("42"));
    EXPECT_EQ(ayar.value(QStringLiteral("YikTal")).toString(), QStringLiteral("YT1"));
    EXPECT_DOUBLE_EQ(ayar.value(QStringLiteral("TGr")).toDouble(), 1.75);
    EXPECT_EQ(ayar.value(QStringLiteral("Tag")).toInt(), 151400);
    EXPECT_EQ(ayar.value(QStringLiteral("SLIstasyon")).toStringList().size(),
              ayar.value(QStringLiteral("SLVFason")).toStringList().size());
    // The stored card has the box ticked. Clearing it only on screen shows that the opener goes by
    // the form's state, and the reload afterwards brings the stored tick back.
    f->chbDikim->setChecked(false);
    // Without emptying the map the number 42 from the first opening would still be there and hide
    // a missing preset.
    ayar.clear();
    ModelKartIslemler::of(f.get())->DikimTalimat1->trigger();
    EXPECT_FALSE(ayar.contains(QStringLiteral("DefaultHareketNo"))) << "unticked: an empty instruction";
    EXPECT_TRUE(f->chbDikim->isChecked()) << "the card is read again afterwards";

    QString duzenlenen;
    // duzenleyici gives a reference to a shared hook. The old one is kept and put back on exit, so
    // later tests do not call a lambda whose captured string is gone.
    const auto eski = TFOnizleme::duzenleyici();
    TFOnizleme::duzenleyici() = [&](report::Report& r, QWidget*) { duzenlenen = r.fileName(); };
    const auto geri = qScopeGuard([&] { TFOnizleme::duzenleyici() = eski; });
    dm.ExeYolu = QCoreApplication::applicationDirPath();
    f->btn1->click();
    EXPECT_TRUE(duzenlenen.endsWith(QStringLiteral("Rapor/ModelKart.trp"))) << qPrintable(duzenlenen);
}

} // namespace talvo::testing

namespace talvo::testing {

TEST_F(ModelKartIslemTest, ConsumptionAndGrammageGetTheModelAndTheGrammageComesBack)
{
    model(QStringLiteral("GM1"), QStringLiteral("GOMLEK"));
    insert(QStringLiteral("sss_kr_modelmaliyet"), {{QStringLiteral("modelkod"), QStringLiteral("GM1")}, {QStringLiteral("unsur"), u8("Kumaş")},
                                                    {QStringLiteral("kod"), QStringLiteral("KMS_1")}, {QStringLiteral("miktar"), 1.5}});
    // Both screens are replaced by bare dialogs, and the guard below takes them out again because
    // TearDown does not know these names.
    for (const char* s : {"TFIstasyonSarf", "TFGramajHesap"})
        Screens::add(QString::fromLatin1(s), [](QWidget* p) -> QWidget* { return new QDialog(p); });
    const auto kaldir = qScopeGuard([] {
        for (const char* s : {"TFIstasyonSarf", "TFGramajHesap"})
            Screens::remove(QString::fromLatin1(s));
    });
    QVariantMap ayar;
    acilinca = [&](QDialog* d) {
        // Emptied at each opening, so the ModelKod checked after the second click comes from the
        // grammage dialog and not from the consumption one.
        ayar.clear();
        for (const QByteArray& ad : d->dynamicPropertyNames())
            ayar.insert(QString::fromLatin1(ad), d->property(ad.constData()));
        // Plays the result of the grammage screen: the caller reads the property Gramaj back from
        // the dialog once it has closed.
        d->setProperty("Gramaj", 60.0);
    };
    auto f = gozat(QStringLiteral("GM1"));
    f->BtnSarf->click();
    EXPECT_EQ(ayar.value(QStringLiteral("ModelKod")).toString(), QStringLiteral("GM1"));
    EXPECT_EQ(ayar.value(QStringLiteral("StokCinsi")).toString(), QStringLiteral("GOMLEK"));
    EXPECT_EQ(ayar.value(QStringLiteral("Kumas")).toStringList(), QStringList{QStringLiteral("KMS_1")});

    // The result is written into a cost line, so the card is put into change mode before the
    // grammage button is pressed.
    f->BtnDegistirClick();
    MemTable* hm = f->maliyet->mtHamMadde;
    const int row = hm->locate(QStringLiteral("Unsur"), u8("Kumaş"));
    ASSERT_GE(row, 0);
    // The button works on the grid's current row, so this choice decides which unsur is handed
    // over and which line gets the result.
    f->dbgHamMaddeDBTV->setCurrentRow(row);
    f->findChild<QToolButton*>(QStringLiteral("BtnGramaj"))->click();
    EXPECT_EQ(ayar.value(QStringLiteral("Unsur")).toString(), u8("Kumaş"));
    EXPECT_EQ(ayar.value(QStringLiteral("ModelKod")).toString(), QStringLiteral("GM1"));
    // The stored 1.5 has been replaced by the 60 set on the dialog, which closes the round trip
    // from card to screen and back.
    EXPECT_DOUBLE_EQ(hm->value(row, QStringLiteral("Miktar")).toDouble(), 60);
}

} // namespace talvo::testing
