// The account card's reports and links: the monthly chart, the "RAPORLAR" items through the
// registry with their rights and presets, the card sheet, the definitions menu.
#include "accounts/CariGrafikService.h"
#include "accounts/tests/CariKartFixture.h"
#include "shell/Onizleme.h"
#include "shell/RaporDialog.h"
#include "shell/Screens.h"

#include <QCategoryAxis>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>

using namespace talvo;
using namespace talvo::testing;

namespace {

// Opens the account card on test data, calls the click handlers of its menu items and looks at the
// dialog each one brings up. The modalda hook receives that dialog in place of a user, so the
// tests copy what they need out of it before the handler returns. Screens that belong elsewhere
// are replaced by empty dialogs put into the registry under the same class name. These entries are
// noted as they are added and taken out again in TearDown.
class CariRaporTest : public CariKartTest {
protected:
    // One despatch is a header with account, date and deleted mark plus a single line with the
    // amounts. The dollar amount is the lira amount divided by 40, so 250 TL is stored as 6.25
    // USD.
    void sevk(qint64 no, const char* carino, const QDate& tarih, double tutar, double miktar, int silindi = 0)
    {
        exec(QStringLiteral("insert into sss_hr_bassevk (hareketno, carino, tarih, silindi) values (:n, :c, :t, :s)"),
             {{QStringLiteral("n"), no}, {QStringLiteral("c"), QString::fromLatin1(carino)}, {QStringLiteral("t"), tarih},
              {QStringLiteral("s"), silindi}});
        exec(QStringLiteral("insert into sss_hr_detsevk (hareketno, sirano, miktar, tl_tutar, usd_tutar) "
                            "values (:n, 1, :m, :t, :u)"),
             {{QStringLiteral("n"), no}, {QStringLiteral("m"), miktar}, {QStringLiteral("t"), tutar},
              {QStringLiteral("u"), tutar / 40}});
    }
    // A stand-in for another folder's screen: records its presets and form number.
    void yerine(const QString& sinif)
    {
        // The class name is captured by value because the registry calls this function later, when
        // the argument of yerine may be gone. It also becomes the object name, by which the tests
        // tell the dialogs apart.
        Screens::add(sinif, [sinif](QWidget* parent) -> QWidget* {
            auto* d = new QDialog(parent);
            d->setObjectName(sinif);
            return d;
        });
        eklenen << sinif;
    }
    void TearDown() override
    {
        // The registry is shared by all tests of the program, so an entry left behind would make a
        // screen look available to the next one.
        for (const QString& s : eklenen)
            Screens::remove(s);
        CariKartTest::TearDown();
    }
    QStringList eklenen;
};

} // namespace

// Two despatches count. The others are deleted, belong to another customer or lie in 2099, each
// with an amount that would show in the title.
TEST_F(CariRaporTest, TheMonthlyChartDrawsTheCustomersDespatchesByMonth)
{
    kart("120", QStringLiteral("000001"), QStringLiteral("BUTIK"));
    sevk(1, "M000001", QDate(2025, 1, 10), 250, 5);
    sevk(2, "M000001", QDate(2025, 4, 3), 40, 2);
    sevk(3, "M000001", QDate(2025, 4, 4), 999, 9, 1);
    sevk(4, "M000002", QDate(2025, 4, 4), 77, 1);
    sevk(5, "M000001", QDate(2099, 1, 1), 55, 1);

    auto f = form("120");
    ASSERT_TRUE(f->KayitOku(QStringLiteral("000001")));
    QString baslik, seri1, seri2;
    QList<QPointF> noktalar;
    QStringList etiketler;
    // The chart is read while its dialog is open, and only copies go into the locals. A failed
    // ASSERT in here leaves the lambda and not the test.
    modalda = [&](QDialog& d) {
        auto* c = qobject_cast<TFCizgi*>(&d);
        ASSERT_TRUE(c);
        baslik = c->cht1->chart()->title();
        seri1 = c->Series1->name();
        seri2 = c->Series2->name();
        noktalar = c->Series1->points();
        auto* eksen = qobject_cast<QCategoryAxis*>(c->cht1->chart()->axes(Qt::Horizontal).value(0));
        ASSERT_TRUE(eksen);
        // Each category label ends at a month number, so the label belonging to a point is the one
        // whose end value equals its x. April, at x = 4, finds NİSAN although February and March
        // have no points.
        for (const QPointF& p : noktalar)
            for (const QString& l : eksen->categoriesLabels())
                if (eksen->endValue(l) == p.x())
                    etiketler << l;
    };
    f->SatRaporlarAylk1Click();
    EXPECT_EQ(baslik, u8("Satış Raporları(Aylık) - TL"));
    // The titles carry the totals: 250 + 40 for the amount and 5 + 2 for the quantity.
    EXPECT_EQ(seri1, QStringLiteral("Tutar(290,00)"));
    EXPECT_EQ(seri2, QStringLiteral("Miktar(7)"));
    EXPECT_EQ(noktalar, (QList<QPointF>{{1, 250}, {4, 40}}));
    EXPECT_EQ(etiketler, (QStringList{QStringLiteral("OCAK"), u8("NİSAN")}));

    // months of different years fall on one x; a negative month is drawn at its size
    sevk(6, "M000001", QDate(2024, 1, 5), -100, 1);
    // Index 1 selects USD. January 2024 comes first with -100 / 40, drawn as 2.5, followed by
    // January 2025 and April 2025. The title keeps the sign: -2.5 + 6.25 + 1 = 4.75.
    const AylikGrafik g = CariGrafikService(*dm).aylik(QStringLiteral("120"), QStringLiteral("M000001"), 1, QDate(2026, 1, 1));
    EXPECT_EQ(g.pb, QStringLiteral("USD"));
    ASSERT_EQ(g.tutar.size(), 3);
    EXPECT_EQ(g.tutar[0].ay, 1);
    EXPECT_EQ(g.tutar[0].deger, 2.5);
    EXPECT_EQ(g.tutar[1].ay, 1);
    EXPECT_EQ(g.tutarBasligi(), QStringLiteral("Tutar(4,75)"));
    EXPECT_THROW(CariGrafikService(*dm).aylik(QStringLiteral("120"), QStringLiteral("M000001"), -1, QDate(2026, 1, 1)), Error);
}

TEST_F(CariRaporTest, ReportItemsOpenLaterScreensWithTheirPresetsOrSaySo)
{
    DialogScript script;
    kart("320", QStringLiteral("000004"), QStringLiteral("KUMAS"));
    auto f = form("320");
    ASSERT_TRUE(f->KayitOku(QStringLiteral("000004")));

    // not built yet: said plainly, under the item's caption
    f->zelCariEkran1Click();
    EXPECT_EQ(script.lastShown(), Screens::notAvailableText(u8("Özel Cari Ekranı")));

    QMap<QString, QVariantMap> gorulen;
    // Presets arrive as dynamic properties on the dialog. Those that were not set are skipped, so
    // a missing preset later reads as an empty value and fails the comparison.
    modalda = [&](QDialog& d) {
        QVariantMap v;
        for (const char* p : {"DefaultCariNo", "pCariNo", "pPB", "oc", "Ekstre", "glbModelKod", "Tag"})
            if (d.property(p).isValid())
                v.insert(QString::fromLatin1(p), d.property(p));
        v.insert(QStringLiteral("caption"), d.windowTitle());
        gorulen.insert(d.objectName(), v);
    };
    // Registered only now, because the check above needs the registry without them.
    for (const char* s : {"TFOzelCariEkrani", "TFCariOzet", "TFCariEkstre", "TFCariHareketDetay", "TFCariAnalizEkraniSatis"})
        yerine(QString::fromLatin1(s));
    f->zelCariEkran1Click();
    f->zet1Click();
    f->Ekstre1Click();
    f->EkstreDetay1Click();
    f->CariAnalizEkran1Click();
    EXPECT_EQ(gorulen[QStringLiteral("TFOzelCariEkrani")][QStringLiteral("DefaultCariNo")], QStringLiteral("S000004"));
    EXPECT_EQ(gorulen[QStringLiteral("TFOzelCariEkrani")][QStringLiteral("Tag")].toInt(), 184200);
    EXPECT_EQ(gorulen[QStringLiteral("TFCariOzet")][QStringLiteral("pCariNo")], QStringLiteral("S000004"));
    EXPECT_EQ(gorulen[QStringLiteral("TFCariOzet")][QStringLiteral("pPB")], QStringLiteral("TL"));
    EXPECT_EQ(gorulen[QStringLiteral("TFCariEkstre")][QStringLiteral("Ekstre")], QStringLiteral("Cari"));
    EXPECT_TRUE(gorulen[QStringLiteral("TFCariHareketDetay")][QStringLiteral("oc")].toBool());
    EXPECT_EQ(gorulen[QStringLiteral("TFCariAnalizEkraniSatis")][QStringLiteral("glbModelKod")], QStringLiteral("S000004"));
    EXPECT_EQ(gorulen[QStringLiteral("TFCariAnalizEkraniSatis")][QStringLiteral("caption")], u8("CARİ ANALİZ EKRANI SATIS"));

    // the rights of the items: a refusal text, or nothing at all
    gorulen.clear();
    // The rights are taken away while the card is already open, so the handlers have to look them
    // up at the click.
    exec(QStringLiteral("delete from yetkiler where formno in (184100, 182200, 182300, 192000)"));
    f->zelCariEkran1Click();
    EXPECT_EQ(script.lastShown(), u8("Özel Cari Ekranına Yetkiniz Bulunmamaktadır."));
    f->CariAnalizEkran1Click();
    EXPECT_EQ(script.lastShown(), u8("Yetkiniz Yoktur!"));
    // Clears the two refusals above, so that the empty list below speaks for the four silent items
    // alone.
    script.clearShown();
    f->Ekstre1Click();
    f->EkstreDetay1Click();
    f->SatRaporlarAylk1Click();
    f->zet1Click();
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_EQ(gorulen.keys(), QStringList{QStringLiteral("TFCariOzet")}) << "the summary needs no right";

    // outside browse mode the items do nothing
    f->BtnVazgec->click();
    f->zet1Click();
    EXPECT_EQ(gorulen.size(), 1);
}

TEST_F(CariRaporTest, TheCardSheetPrintsTheCardOnScreen)
{
    kart("120", QStringLiteral("000002"), QStringLiteral("MODA BUTİK"));
    // Written before the card is loaded, with Turkish letters that must come through to the
    // printed text.
    exec(QStringLiteral("update om_kr_mskart set adres='Atatürk Cad. 5', il='Ankara', aciklama='Peşin çalışır'"));
    auto f = form("120");
    ASSERT_TRUE(f->KayitOku(QStringLiteral("000002")));
    QString metin;
    // The hook connects and prepares the report itself and reads the text of its first page, so no
    // preview has to be shown.
    modalda = [&](QDialog& d) {
        auto* o = qobject_cast<TFOnizleme*>(&d);
        ASSERT_TRUE(o);
        o->frxReport1.setConnection(&dm->DbBaglanti);
        o->frxReport1.prepare();
        metin = o->frxReport1.pageText(0);
    };
    f->BtnYazdirClick();
    EXPECT_TRUE(metin.contains(u8("MODA BUTİK"))) << qPrintable(metin);
    EXPECT_TRUE(metin.contains(u8("Atatürk Cad. 5")));
    EXPECT_TRUE(metin.contains(u8("Peşin çalışır")));
}

TEST_F(CariRaporTest, CityAndCountryDefinitionsRefillTheLists)
{
    DialogScript script;
    auto f = form("120");
    // No city screen is registered here, so the handler can only give its message.
    f->L1Click();
    EXPECT_EQ(script.lastShown(), Screens::notAvailableText(QStringLiteral("iL Ekle")));
    yerine(QStringLiteral("TFUlkeTanim"));
    // Plays the user who adds a country while the definitions screen is open. The lists must be
    // read again after it closes, or the new name would be missing.
    modalda = [&](QDialog&) { exec(QStringLiteral("insert into sss_kr_ulketanim (adi) values ('Almanya')")); };
    f->lkeEkle1Click();
    // findText gives -1 for a missing name; asking for at least 1 also means another entry stands
    // before it.
    EXPECT_GE(f->CbFaturaUlke->findText(QStringLiteral("Almanya")), 1);
    EXPECT_GE(f->CbTeslimatUlke->findText(QStringLiteral("Almanya")), 1);
}

TEST_F(CariRaporTest, DesignStartsFromTheProgramsSheetAndInvoiceDataFillsDelivery)
{
    QTemporaryDir program;
    // An empty program folder, so the template found there afterwards was put there by the design
    // command. The slash at the end is needed because file names are appended directly.
    dm->ExeYolu = program.path() + u'/';
    QStringList duzenlenen;
    const auto onceki = TFOnizleme::duzenleyici();
    // The editor hook is static and outlives the test, so the previous one is kept and put back
    // right after the click. The replacement notes the file name instead of opening an editor.
    TFOnizleme::duzenleyici() = [&](report::Report& r, QWidget*) { duzenlenen << r.fileName(); };
    auto f = form("120");
    f->Dzenle1Click();
    TFOnizleme::duzenleyici() = onceki;
    ASSERT_EQ(duzenlenen.size(), 1);
    EXPECT_TRUE(duzenlenen[0].endsWith(QStringLiteral("Rapor/CariKart.trp"))) << qPrintable(duzenlenen[0]);
    EXPECT_TRUE(QFile::exists(program.filePath(QStringLiteral("Rapor/CariKart.trp"))));

    exec(QStringLiteral("insert into sss_kr_ulketanim (adi) values (:a)"), {{QStringLiteral("a"), u8("Türkiye")}});
    DialogScript script;
    f->lkeEkle1Click();   // refills the countries (the definitions screen is not built here)
    f->BtnEkle->click();
    f->EdtFaturaAdres->setPlainText(QStringLiteral("Bağdat Cad. 10"));
    // Typed text that matches no entry in the city list; the delivery side must not take it over.
    f->CbFaturaIl->setEditText(QStringLiteral("Kuzguncuk"));
    f->CbFaturaUlke->setCurrentIndex(f->CbFaturaUlke->findText(u8("Türkiye")));
    f->cxCheckBox1->click();
    EXPECT_EQ(f->EdtTeslimatAdres->toPlainText(), QStringLiteral("Bağdat Cad. 10"));
    EXPECT_EQ(f->CbTeslimatUlke->currentText(), u8("Türkiye"));
    EXPECT_TRUE(f->CbTeslimatIl->currentText().isEmpty()) << "a city that is not in the list is not chosen";
}
