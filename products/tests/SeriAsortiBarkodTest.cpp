// Serial barcodes and the model card's barcode actions: only missing pairs are numbered,
// consecutively; nothing to make leaves the counter; a cancelled run writes nothing; the
// assortment action numbers each colour once per template.
#include "products/ModelKartBarkod.h"
#include "products/SeriBarkodOlustur.h"
#include "products/tests/BarkodFixture.h"
#include "shell/Screens.h"

#include <QAction>
#include <QMenu>

using namespace talvo;
using namespace talvo::testing;

namespace {

// Sets up one model, GM100, with four stock cards in three colours and three templates: K0 without
// pieces, K1 with two sizes and K2 with one. BEYAZ has two cards on purpose of the counts below:
// serial barcodes go by card and template, assortment barcodes by colour and template, so the two
// ways of counting give different totals.
class SeriAsortiBarkodTest : public BarkodTest {
protected:
    void SetUp() override
    {
        BarkodTest::SetUp();
        if (HasFatalFailure())
            return;
        kalip(QStringLiteral("K0"));
        kalip(QStringLiteral("K1"), {{QStringLiteral("S"), 2}, {QStringLiteral("M"), 4}});
        kalip(QStringLiteral("K2"), {{QStringLiteral("L"), 5}});
        // The stored series 3 differs from K1's quantities 2 and 4 and from their total 6, so a
        // test can tell a series kept from the card from one taken from the template.
        model(QStringLiteral("GM100"), QStringLiteral("GOMLEK"),
              {{QStringLiteral("asortikalipno"), QStringLiteral("K1")}, {QStringLiteral("seriadet"), QStringLiteral("3")}});
        // The first element names std::pair so that the type of the list can be deduced; the other
        // braced pairs then convert to it.
        for (const auto& [stok, renk] : {std::pair{"GM100-BEYAZ-M", "BEYAZ"}, {"GM100-BEYAZ-S", "BEYAZ"},
                                         {"GM100-LAC-S", "LACIVERT"}, {"GM100-MAVI-S", "MAVI"}})
            stokKart(QString::fromLatin1(stok), QStringLiteral("GOMLEK"),
                     {{QStringLiteral("modelkod"), QStringLiteral("GM100")}, {QStringLiteral("nitelikveri1"), QString::fromLatin1(renk)}});
    }
    // Writes the row directly and leaves the counter alone. The codes passed in, X1 and X2, do not
    // begin with 5, which lets a query separate them from the generated ones.
    void seri(const char* stok, const char* kalipKod, const char* barkod)
    {
        insert(QStringLiteral("sss_kr_seribarkod"),
               {{QStringLiteral("cinskod"), QStringLiteral("GOMLEK")}, {QStringLiteral("modelkod"), QStringLiteral("GM100")},
                {QStringLiteral("stokkod"), QString::fromLatin1(stok)}, {QStringLiteral("seri"), QString::fromLatin1(kalipKod)},
                {QStringLiteral("barkod"), QString::fromLatin1(barkod)}});
    }
    std::unique_ptr<TFSeriBarkodOlustur> seriEkrani()
    {
        auto f = std::make_unique<TFSeriBarkodOlustur>();
        // The kind and model are set before show(), and the tests read the filled lists straight
        // after it.
        f->CinsKod = QStringLiteral("GOMLEK");
        f->ModelKod = QStringLiteral("GM100");
        f->show();
        return f;
    }
    // Items not named are unticked, so a call replaces the whole selection instead of adding to
    // it.
    static void isaretle(QListWidget* l, const QStringList& metinler)
    {
        for (int i = 0; i < l->count(); ++i)
            l->item(i)->setCheckState(metinler.contains(l->item(i)->text()) ? Qt::Checked : Qt::Unchecked);
    }
    static QStringList metinler(const QListWidget* l)
    {
        QStringList s;
        for (int i = 0; i < l->count(); ++i)
            s << l->item(i)->text();
        return s;
    }
    int seriSayisi() { return say(QStringLiteral("select count(*) from sss_kr_seribarkod")); }
    std::unique_ptr<TFModelKart> modelAc()
    {
        auto f = ac();
        // EXPECT and not ASSERT, because a gtest ASSERT returns without a value and cannot be used
        // in a function that returns one.
        EXPECT_TRUE(f->KayitOku(QStringLiteral("GM100")));
        return f;
    }
    // Matches on the code in Qt::UserRole, as the visible text has the form "K5 : K5". Items
    // change one at a time in list order, so going from K2 to K0 ticks K0 while K2 is still
    // ticked; going from K1 to K2 unticks first.
    static void kalipIsaretle(TFModelKart& f, const QStringList& kodlar)
    {
        for (int i = 0; i < f.EdtAsorti->count(); ++i)
            f.EdtAsorti->item(i)->setCheckState(kodlar.contains(f.EdtAsorti->item(i)->data(Qt::UserRole).toString())
                                                    ? Qt::Checked
                                                    : Qt::Unchecked);
    }
};

} // namespace

TEST_F(SeriAsortiBarkodTest, SerialRunNumbersOnlyMissingPairsAndNothingToMakeLeavesTheCounter)
{
    seri("GM100-BEYAZ-M", "K1", "X1");
    seri("GM100-LAC-S", "K2", "X2");
    auto f = seriEkrani();
    EXPECT_EQ(metinler(f->LstStokKod),
              (QStringList{"GM100-BEYAZ-M", "GM100-BEYAZ-S", "GM100-LAC-S", "GM100-MAVI-S"}));
    EXPECT_EQ(metinler(f->LstSeri), (QStringList{"K0", "K1", "K2"}));
    EXPECT_EQ(metinler(f->LstTanimli), (QStringList{"GM100-BEYAZ-M-K1", "GM100-LAC-S-K2"}));
    EXPECT_TRUE(f->StoktaVar(QStringLiteral("GM100-LAC-S"), QStringLiteral("K2")));

    // Three cards and two templates make six pairs. Two already have a barcode, so four are made,
    // numbered 21 to 24 by card and then by template, and the counter goes from 20 to 25, one past
    // the last number used.
    isaretle(f->LstStokKod, {"GM100-BEYAZ-M", "GM100-BEYAZ-S", "GM100-LAC-S"});
    isaretle(f->LstSeri, {"K1", "K2"});
    f->BtnOlustur->click();
    EXPECT_EQ(script.lastShown(), u8("Seri Barkod Oluşturuldu!"));
    EXPECT_EQ(sutun(QStringLiteral("select stokkod || '/' || seri || '/' || barkod from sss_kr_seribarkod "
                                   "where barkod starting with '5' order by barkod")),
              (QStringList{"GM100-BEYAZ-M/K2/501502000021", "GM100-BEYAZ-S/K1/501502000022",
                           "GM100-BEYAZ-S/K2/501502000023", "GM100-LAC-S/K1/501502000024"}));
    EXPECT_EQ(sayac("sonseribarkod"), 25);
    // The list of defined pairs is refreshed by the run itself: the 2 seeded ones plus 4 new ones.
    EXPECT_EQ(f->LstTanimli->count(), 6);
    EXPECT_EQ(f->LstStokKod->item(0)->checkState(), Qt::Checked) << "the ticks stay";

    // The ticks are unchanged, so the same six pairs are asked for again and all of them exist by
    // now.
    f->BtnOlustur->click();
    EXPECT_EQ(script.lastShown(), u8("Oluşturulacak Yeni Seri Barkod Bulunamadı!"));
    EXPECT_EQ(seriSayisi(), 6);
    EXPECT_EQ(sayac("sonseribarkod"), 25);
}

TEST_F(SeriAsortiBarkodTest, CancelledOrFailedSerialRunWritesNothing)
{
    auto f = seriEkrani();
    isaretle(f->LstStokKod, metinler(f->LstStokKod));
    isaretle(f->LstSeri, {"K0"});
    // Presses cancel from inside the run, at the second report out of four possible pairs. What
    // was written up to then has to be undone together with the counter, which is why both the row
    // count and the counter are checked afterwards.
    f->onSatirYazildi = [&](int n) {
        EXPECT_TRUE(f->BtnIptal->isEnabled());
        if (n == 2)
            f->BtnIptal->click();
    };
    f->BtnOlustur->click();
    EXPECT_EQ(script.lastShown(), u8("İşlem İptal Edildi, Seri Barkod Oluşturulmadı."));
    EXPECT_EQ(seriSayisi(), 0);
    EXPECT_EQ(sayac("sonseribarkod"), 20);
    // The buttons must swap back after a cancelled run, or the runs that follow in this test could
    // not be started.
    EXPECT_TRUE(f->BtnOlustur->isEnabled());
    EXPECT_FALSE(f->BtnIptal->isEnabled());

    // a company code that is no number cannot make an EAN-13 check digit
    f->onSatirYazildi = {};
    ayarlar(QStringLiteral("EAN13"), QStringLiteral("869"), QStringLiteral("12A45"));
    f->BtnOlustur->click();
    EXPECT_TRUE(script.lastShown().startsWith(u8("Kayıt Tamamlanamadı!\nEConvertError ... "))) << qPrintable(script.lastShown());
    // The company code is numeric again, so this failure comes from the type alone: EAN-13 with a
    // hyphen is not the known type EAN13.
    ayarlar(QStringLiteral("EAN-13"), QStringLiteral("869"), QStringLiteral("12345"));
    f->BtnOlustur->click();
    EXPECT_TRUE(script.lastShown().startsWith(u8("Barkod Tipi Tanımsız (EAN-13)!"))) << qPrintable(script.lastShown());
    EXPECT_EQ(seriSayisi(), 0);
    EXPECT_EQ(sayac("sonseribarkod"), 20);
}

TEST_F(SeriAsortiBarkodTest, AssortmentActionNumbersEachColourOncePerTemplate)
{
    auto f = modelAc();
    ModelKartBarkod* a = ModelKartBarkod::of(f.get());
    // Stops the test here if the form has no such object, since the lines below dereference the
    // pointer.
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(f->EdtSeri->text(), QStringLiteral("3")) << "loading the ticked template keeps the stored series";
    EXPECT_EQ(a->pmBarkod->actions().size(), 5);

    // K1 is ticked from the model's stored template. Four cards share three colours, so three
    // numbers are drawn, 31 to 33, and BEYAZ gets a single row.
    a->AsortiBarkodOlustur1->trigger();
    EXPECT_EQ(script.lastShown(), u8("Barkod Oluşturuldu!"));
    const QString sql = QStringLiteral("select renk || '/' || asortikod || '/' || asortibarkod from sss_kr_stokasorti "
                                       "where modelkod = 'GM100' order by asortibarkod");
    const QStringList beklenen{"BEYAZ/K1/601502000031", "LACIVERT/K1/601502000032", "MAVI/K1/601502000033"};
    EXPECT_EQ(sutun(sql), beklenen);
    EXPECT_EQ(sayac("sonasortibarkod"), 34);

    a->AsortiBarkodOlustur1->trigger();
    EXPECT_EQ(script.lastShown(), u8("Modelin Tüm Renklerinin Bu Asortide Barkodu Var!"));
    EXPECT_EQ(sutun(sql), beklenen);
    EXPECT_EQ(sayac("sonasortibarkod"), 34);

    // a new colour later gets only its own row
    stokKart(QStringLiteral("GM100-SIYAH-S"), QStringLiteral("GOMLEK"),
             {{QStringLiteral("modelkod"), QStringLiteral("GM100")}, {QStringLiteral("nitelikveri1"), QStringLiteral("SIYAH")}});
    // The counter stood at 34 and a run starts from the counter plus one, so SIYAH gets 35 and no
    // row carries 34. Code that relies on gapless numbers between runs would break on this.
    a->AsortiBarkodOlustur1->trigger();
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_stokasorti where renk = 'SIYAH' and asortibarkod = '601502000035'")), 1);

    struct Vaka {
        const char* ad;
        QStringList kaliplar;
        const char* mesaj;
    };
    // The action needs exactly one ticked template; zero and two are refused with different
    // messages, and the row count after the loop shows that neither case wrote anything.
    const Vaka vakalar[] = {{"none ticked", {}, "Seçili Asorti Bulunamadı!"},
                            {"two ticked", {"K1", "K2"}, "Aynı Anda Birden Fazla Asorti Seçilemez!"}};
    for (const Vaka& v : vakalar) {
        kalipIsaretle(*f, v.kaliplar);
        a->AsortiBarkodOlustur1->trigger();
        EXPECT_EQ(script.lastShown(), u8(v.mesaj)) << v.ad;
    }
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_stokasorti")), 4);

    // outside browsing the items do nothing
    script.clearShown();
    // K2 is the sole ticked template and has no barcodes yet, so in browse mode there would be
    // work to do. The silence below is therefore due to edit mode and not to the selection.
    kalipIsaretle(*f, {"K2"});
    f->BtnDegistirClick();
    a->AsortiBarkodOlustur1->trigger();
    a->SeriBarkodOlutur1->trigger();
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_TRUE(acilan.isEmpty());
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_stokasorti")), 4);
}

TEST_F(SeriAsortiBarkodTest, ModelWithoutStockCardsMakesNothingAndSaysNothing)
{
    model(QStringLiteral("GM200"), QStringLiteral("GOMLEK"), {{QStringLiteral("asortikalipno"), QStringLiteral("K1")}});
    auto f = ac();
    ASSERT_TRUE(f->KayitOku(QStringLiteral("GM200")));
    // No cards means no colours to number. This case ends without a message, unlike the one where
    // each colour already has its barcode, and the counter keeps its starting value 30.
    ModelKartBarkod::of(f.get())->AsortiBarkodOlustur1->trigger();
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_EQ(sayac("sonasortibarkod"), 30);
}

TEST_F(SeriAsortiBarkodTest, TickingATemplateSetsTheSeriesAndTheButtonsOpenTheirScreens)
{
    auto f = modelAc();
    ModelKartBarkod* a = ModelKartBarkod::of(f.get());
    QStringList gorulen;
    acilinca = [&](QDialog* d) {
        gorulen << d->objectName();
        // The last entry turns the maximized flag into "1" or "0", so one list comparison covers
        // the identity, the inputs and the window state of the dialog.
        if (auto* s = qobject_cast<TFSeriBarkodOlustur*>(d))
            gorulen << s->CinsKod << s->ModelKod << QString::number(bool(s->windowState() & Qt::WindowMaximized));
    };
    a->SeriBarkodOlutur1->trigger();
    EXPECT_EQ(gorulen, (QStringList{"FSeriBarkodOlustur", "GOMLEK", "GM100", "1"}));

    f->BtnDegistirClick();
    kalipIsaretle(*f, {});
    // With everything unticked first, K2 is the single change, and its one size of 5 pieces
    // becomes the series.
    kalipIsaretle(*f, {"K2"});
    EXPECT_EQ(f->EdtSeri->text(), QStringLiteral("5"));
    kalipIsaretle(*f, {"K0"});
    EXPECT_EQ(f->EdtSeri->text(), QStringLiteral("5")) << "a template of no pieces leaves the series";
    // A second tick brings the message but is not taken back, so code reading the list must be
    // ready to find more than one ticked item.
    kalipIsaretle(*f, {"K0", "K1"});
    EXPECT_EQ(script.lastShown(), u8("Aynı Anda Birden Fazla Asorti Seçilemez!"));
    EXPECT_EQ(f->EdtAsorti->item(0)->checkState(), Qt::Checked) << "the ticks stay as the user left them";

    gorulen.clear();
    acilinca = [&](QDialog* d) {
        gorulen << d->objectName();
        // Plays the user who defines a template while the dialog is open. The form rereads its
        // list after the dialog closes: K5 is the fourth item, and the ticks on K0 and K1 are gone
        // because the items come back unticked.
        kalip(QStringLiteral("K5"));
    };
    f->BtnAsorti->click();
    EXPECT_EQ(gorulen, QStringList{"FAsortiBarkodKaliplari"});
    EXPECT_EQ(f->EdtAsorti->count(), 4);
    EXPECT_EQ(f->EdtAsorti->item(3)->text(), QStringLiteral("K5 : K5"));
    for (int i = 0; i < f->EdtAsorti->count(); ++i)
        EXPECT_EQ(f->EdtAsorti->item(i)->checkState(), Qt::Unchecked);
}

TEST_F(SeriAsortiBarkodTest, LabelItemsHandTheCardToTheLabelScreenInBrowseModeOnly)
{
    auto f = modelAc();
    f->CbTema->setCurrentText(QStringLiteral("KLASIK"));
    f->EdtNumune->setText(QStringLiteral("NM-7"));
    ModelKartBarkod* a = ModelKartBarkod::of(f.get());
    const QString sinif = QStringLiteral("TFRBarkodYazdirFromModelKart");
    // Nothing is registered under the class name yet, so the registry's text is shown instead of a
    // screen.
    a->StokBarkodYazdr1->trigger();
    EXPECT_EQ(script.lastShown(), Screens::notAvailableText(QStringLiteral("Barkod Yazdır")));

    // A plain QDialog will do as the screen: the card's values are handed over as Qt properties
    // set by name, so the caller needs no knowledge of the dialog's type.
    Screens::add(sinif, [](QWidget* p) -> QWidget* { return new QDialog(p); });
    QStringList gorulen;
    acilinca = [&](QDialog* d) {
        for (const char* ad : {"cinskod", "modelkod", "tip", "asortikalip", "Tema", "NumuneKod"})
            gorulen << d->property(ad).toString();
    };
    a->AsortiBarkodYazdr1->trigger();
    a->SeriBarkodYazdir1->trigger();
    // From here the form is in edit mode, and the third trigger must add nothing: the expected
    // list holds two groups of six values, one for each print action used while browsing.
    f->BtnDegistirClick();
    a->StokBarkodYazdr1->trigger();
    // The registry is reached through static calls and outlives the form. Left in place, the entry
    // would make the first check of this test fail on a repeated run in the same process.
    Screens::remove(sinif);
    EXPECT_EQ(gorulen, (QStringList{"GOMLEK", "GM100", "Asorti", "K1", "KLASIK", "NM-7",
                                    "GOMLEK", "GM100", "Seri", "K1", "KLASIK", "NM-7"}));
}
