/*
 * Checks the information sheet built for one production order: its texts, taken straight from
 * UretimBilgiFormuService, and the way from the order form to the preview, the label wizard and
 * the video player. The fixture writes order 5 for model P, and tests add further rows before they
 * call the service. hazirla returns texts keyed by field name, in which a column of the sheet is
 * one string with a line break between its rows. Previews, output windows and the player start are
 * caught through replaceable static functions, which the fixture saves and puts back because they
 * outlive a single test.
 */
#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "platform/Settings.h"
#include "production/UretimBilgiFormuService.h"
#include "production/UretimEmri.h"
#include "production/tests/UretimTestOrtami.h"
#include "shell/Onizleme.h"
#include "shell/Screens.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>

using namespace talvo;
using talvo::uretimtest::UretimOrtami;

namespace {

// The expected figures rest on these rows: 60 pieces in five order lines, 1.2 of fabric KMS a
// piece at 3 EUR, a selling rate of 35, and two stations at 0.75 and 1.25. Changing one of them
// moves totals in several expectations.
class UretimBilgiFormuTest : public UretimOrtami {
protected:
    void SetUp() override
    {
        UretimOrtami::SetUp();
        // sizes S, M, L and colours; product ids per line
        int n = 0;
        // numara gives the sizes their order, 1 to 3; sorted by name they would come out as L, M,
        // S.
        for (const char* b : {"S", "M", "L"})
            exec("insert into sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, numara) values ('TRIKO', 'BEDEN', :b, :n)",
                 {{"b", b}, {"n", ++n}});
        // A stock card ties a stock code to its colour and size, which the order lines themselves
        // do not carry.
        const auto kart2 = [&](const char* s, const char* renk, const char* beden) {
            exec("insert into sss_kr_stokkart (stokkod, modelkod, unvan, cinskod, aktif, nitelikveri1, nitelikveri2) values "
                 "(:s, 'P', :s, 'TRIKO', 1, :r, :b)",
                 {{"s", s}, {"r", renk}, {"b", beden}});
        };
        exec("insert into sss_kr_modelkart (modelkod, unvan, cinskod, ok1, tema, asortikalipno) values ('P', 'Polo', 'TRIKO', 'TLV', 'Yaz', 'A1')");
        // The code is built as a temporary whose bytes live until the end of the full expression,
        // so the pointer stays valid for the whole call of kart2.
        for (const char* r : {"KIRMIZI", "MAVI"})
            for (const char* b : {"S", "M", "L"})
                kart2(QStringLiteral("P-%1-%2").arg(QLatin1String(r), QLatin1String(b)).toLatin1().constData(), r, b);
        exec("insert into sss_kr_modelkart (modelkod, unvan, cinskod, ok1) values ('KMS', 'Süprem', 'TRIKO', 'EGE')");
        // The fabric is itself a model card: the cost line names KMS as its material, and that
        // card supplies the title Süprem and the code EGE printed with the price.
        exec("insert into sss_kr_modelmaliyet (modelkod, kod, unsur, miktar, bf, pb, oncelik) values ('P', 'KMS', 'Kumaş', 1.2, 3, 'EUR', 1)");
        exec("insert into sss_kr_modelistasyon (modelkod, sirano, istasyonkod, tutar) values ('P', 1, 'DIKIM', 0.75)");
        exec("insert into sss_kr_modelistasyon (modelkod, sirano, istasyonkod, tutar) values ('P', 2, 'UTU', 1.25)");
        exec("insert into tek_hr_basuretimemri (id, uretimemrino, stokcinsi, tarih, carino, pono, silindi) values "
             "('B', 5, 'TRIKO', current_date, 'M0007', 'PO-9', 0)");
        int s = 0;
        // Each line gets the next sirano and a matching reference, so the first is
        // U-00000005-0001. The product id is given per line, so one colour can be split between
        // two ids.
        const auto satir = [&](const char* renk, const char* beden, double q, const char* id) {
            exec("insert into tek_hr_deturetimemri (id, uretimemrino, sirano, modelkod, stokkod, miktar, bmiktar, siparisno, "
                 "kaynakhareketno, urunid) values ('B', 5, :s, 'P', :k, :q, 0, 0, :ref, :u)",
                 {{"s", ++s},
                  {"k", QStringLiteral("P-%1-%2").arg(QLatin1String(renk), QLatin1String(beden))},
                  {"q", q},
                  {"ref", QStringLiteral("U-00000005-%1").arg(s, 4, 10, QChar(u'0'))},
                  {"u", id}});
        };
        satir("KIRMIZI", "S", 10, "P1");
        satir("KIRMIZI", "L", 5, "P1");
        satir("MAVI", "S", 10, "P1");
        satir("MAVI", "M", 15, "P1");
        // P2 instead of P1 splits the blue pieces: this line must become a row of its own on the
        // sheet.
        satir("MAVI", "L", 20, "P2");
        // Buying and selling rates differ on purpose: 3 EUR gives 105 at the selling rate and 102
        // at the buying rate, so the price shows which one was used.
        exec("update or insert into kurlar (tarih, parabirimi, aliskur, satiskur) values (current_date, 'EUR', 34, 35) "
             "matching (tarih, parabirimi)");
        // The report template is copied below the temporary folder that becomes the program
        // folder, keeping the test away from an installed one.
        QDir(klasor.path()).mkpath(QStringLiteral("Rapor"));
        QFile::copy(QStringLiteral(TALVO_PRODUCTION_DIR "/Rapor/UretimBilgiFormu.trp"),
                    klasor.filePath(QStringLiteral("Rapor/UretimBilgiFormu.trp")));
        dm->ExeYolu = klasor.path() + u'/';
        eskiGosterici = TFOnizleme::gosterici();
        // Takes the place of the preview window and only notes what it was handed. It captures
        // this fixture, so it must not stay installed after TearDown.
        TFOnizleme::gosterici() = [this](TFOnizleme& o) {
            tip = o.Tip;
            cari = o.CariUnvan;
            ++onizleme;
        };
        eskiCikti = TFrmUretimEmri::ciktiGosterici();
        eskiVideo = TFrmUretimEmri::videoBaslatici();
    }
    void TearDown() override
    {
        TFOnizleme::gosterici() = eskiGosterici;
        TFrmUretimEmri::ciktiGosterici() = eskiCikti;
        TFrmUretimEmri::videoBaslatici() = eskiVideo;
        // The video test points the settings at an ini file in its own temporary folder, which is
        // gone by now; later tests must not inherit that path.
        InstallSettings::setFileForTests(QString());
        UretimOrtami::TearDown();
    }
    QTemporaryDir klasor;
    TFOnizleme::Gosterici eskiGosterici;
    std::function<void(QDialog*)> eskiCikti;
    std::function<bool(const QString&, const QString&)> eskiVideo;
    // What the last preview was given, and how many there were.
    QString tip, cari;
    int onizleme = 0;
};

// Which cost lines reach which list, and in what order. Types H, Y and A are listed, G is not, and
// within the raw materials priority decides.
TEST_F(UretimBilgiFormuTest, MaliyetListeleriTurVeOncelikSirasinda)
{
    // the kind's elements; the model's cost lines give quantity, price and priority
    struct Unsur {
        const char* unsur;
        const char* tip;
        const char* kod;
        double miktar, bf;
        int oncelik;
    };
    // Ribana has priority 2 against the fabric's 1 and so comes first. Etiket has the highest
    // priority of all but quantity 0, which keeps it out.
    const Unsur unsurlar[] = {
        {"Ribana", "H", "RIB", 0.3, 4, 2},   {"Düğme", "Y", "DGM", 6, 0.5, 0}, {"Koli", "A", "KOL", 1, 2, 0},
        {"Etiket", "Y", "ETK", 0, 1, 3},      // no quantity: not listed
        {"Astar", "G", "AST", 2, 1, 0},       // overheads are no material list
    };
    exec("insert into sss_kr_cinsmaliyet (cinskod, unsur, unsurtip) values ('TRIKO', 'Kumaş', 'H')");
    for (const Unsur& u : unsurlar) {
        exec("insert into sss_kr_cinsmaliyet (cinskod, unsur, unsurtip) values ('TRIKO', :u, :t)",
             {{"u", u.unsur}, {"t", u.tip}});
        // In "%100 %1" Qt reads the first marker as %10 followed by a 0. One arg call fills just
        // the lowest marker, %1, so RIB gives "%100 RIB" with the percentage intact.
        exec("insert into sss_kr_modelkart (modelkod, unvan, cinskod, mmohammadde) values (:k, :n, 'TRIKO', :h)",
             {{"k", u.kod}, {"n", QStringLiteral("Kart %1").arg(QLatin1String(u.kod))}, {"h", QStringLiteral("%100 %1").arg(QLatin1String(u.kod))}});
        exec("insert into sss_kr_modelmaliyet (modelkod, kod, unsur, miktar, bf, pb, oncelik) values ('P', :k, :u, :m, :b, 'TL', :o)",
             {{"k", u.kod}, {"u", u.unsur}, {"m", u.miktar}, {"b", u.bf}, {"o", u.oncelik}});
    }
    exec("update sss_kr_modelkart set mmohammadde='%100 Pamuk' where modelkod='KMS'");
    // another kind's element of the same name is not this model's list
    exec("insert into sss_kr_cins (cinskod, unvan) values ('DIGER', 'Diğer')");
    // Koli is packaging for TRIKO but raw material here, so a lookup by name alone would also put
    // it into EdtKumas.
    exec("insert into sss_kr_cinsmaliyet (cinskod, unsur, unsurtip) values ('DIGER', 'Koli', 'H')");

    const UretimBilgiFormu f = UretimBilgiFormuService(*dm).hazirla(5, 9);
    const auto m = [&](const char* ad) { return f.metinler.value(QLatin1String(ad)); };
    // raw materials, higher priority first
    EXPECT_EQ(m("EdtKumas"), QStringLiteral("Ribana\nKumaş"));
    EXPECT_EQ(m("EdtYikamaKumas"), m("EdtKumas"));
    EXPECT_EQ(m("EdtKumasUnvan"), QStringLiteral("Kart RIB\nSüprem"));
    // Quantities follow the order of the names above, with two decimals and a decimal comma.
    EXPECT_EQ(m("EdtKumasMkt"), QStringLiteral("0,30\n1,20"));
    // The composition comes from each material's own card, not from the cost line.
    EXPECT_EQ(m("EdtYikamaUnvan"), QStringLiteral("%100 RIB\n%100 Pamuk"));
    // auxiliary, then packaging: quantity and amount (price × quantity)
    EXPECT_EQ(m("EdtAks"), QStringLiteral("Kart DGM\nKart KOL"));
    // Button and box both have priority 0, so it is the type that puts the auxiliary material
    // before the packaging.
    EXPECT_EQ(m("EdtAksMkt"), QStringLiteral("6,00\n1,00"));
    // 0.5 × 6 is 3,00 and 2 × 1 is 2,00.
    EXPECT_EQ(m("EdtAksFyt"), QStringLiteral("3,00\n2,00"));
}

// Follows the order's lines into the size matrix, then the fabric, price and sewing figures, and
// last the limits on size columns and the missing rate.
TEST_F(UretimBilgiFormuTest, MatrisBedenlerKumasVeDikim)
{
    const UretimBilgiFormu f = UretimBilgiFormuService(*dm).hazirla(5, 9);
    const auto m = [&](const char* ad) { return f.metinler.value(QLatin1String(ad)); };
    EXPECT_EQ(m("Beden1") + m("Beden2") + m("Beden3"), QStringLiteral("SML"));
    // value() gives an empty string for a missing key too, so this does not tell an empty heading
    // from an absent one.
    EXPECT_TRUE(m("Beden4").isEmpty());
    // A row is a colour together with a product id: red P1, blue P1 and blue P2.
    EXPECT_EQ(m("EdtRenk"), QStringLiteral("KIRMIZI\nMAVI\nMAVI"));
    EXPECT_EQ(m("EdtUrunId"), QStringLiteral("P1\nP1\nP2"));
    // The third row has no S and the text ends after the second. In the next two columns a gap
    // before a later figure is kept as an empty line, so the rows stay level.
    EXPECT_EQ(m("EdtBeden1"), QStringLiteral("10\n10"));
    EXPECT_EQ(m("EdtBeden2"), QStringLiteral("\n15"));
    EXPECT_EQ(m("EdtBeden3"), QStringLiteral("5\n\n20"));
    EXPECT_EQ(m("EdtToplam"), QStringLiteral("15\n25\n20"));
    // Each row's total times 1.2: 15 gives 18, 25 gives 30 and 20 gives 24, together 72.
    EXPECT_EQ(m("EdtMetraj"), QStringLiteral("18,00\n30,00\n24,00"));
    EXPECT_EQ(m("EdtGenelToplam"), QStringLiteral("60"));
    EXPECT_EQ(m("EdtGenelMetraj"), QStringLiteral("72,00"));
    EXPECT_EQ(m("EdtBirimMetraj"), QStringLiteral("1,20"));
    EXPECT_EQ(m("EdtTedarik"), QStringLiteral("EGE(105,00)"));
    // The two stations add up to 2,00 a piece; the 60 pieces of the order then make 120,00.
    EXPECT_EQ(m("EdtDikim"), QStringLiteral("2,00\n60,00\n120,00"));
    EXPECT_EQ(m("EdtOk1"), QStringLiteral("TLV"));
    EXPECT_EQ(f.cariUnvan, QStringLiteral("Moda Butik"));

    // ten sizes: nine columns printed, eight mailed
    const char* ekler[] = {"XS", "XL", "2XL", "3XL", "4XL", "5XL", "6XL"};
    int n = 3;
    int s = 5;
    for (const char* b : ekler) {
        exec("insert into sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, numara) values ('TRIKO', 'BEDEN', :b, :n)",
             {{"b", b}, {"n", ++n}});
        exec("insert into sss_kr_stokkart (stokkod, modelkod, unvan, cinskod, aktif, nitelikveri1, nitelikveri2) values "
             "(:s, 'P', :s, 'TRIKO', 1, 'SARI', :b)",
             {{"s", QStringLiteral("P-SARI-%1").arg(QLatin1String(b))}, {"b", b}});
        exec("insert into tek_hr_deturetimemri (id, uretimemrino, sirano, modelkod, stokkod, miktar, bmiktar, siparisno, "
             "kaynakhareketno, urunid) values ('B', 5, :s, 'P', :k, 1, 0, 0, :ref, 'P3')",
             {{"s", ++s}, {"k", QStringLiteral("P-SARI-%1").arg(QLatin1String(b))}, {"ref", QStringLiteral("U-00000005-%1").arg(s, 4, 10, QChar(u'0'))}});
    }
    const UretimBilgiFormu dokuz = UretimBilgiFormuService(*dm).hazirla(5, 9);
    const UretimBilgiFormu sekiz = UretimBilgiFormuService(*dm).hazirla(5, 8);
    // Counted by numara, the ninth size is 5XL and the eighth 4XL; 6XL is the tenth and gets no
    // column.
    EXPECT_EQ(dokuz.metinler.value(QStringLiteral("Beden9")), QStringLiteral("5XL"));
    EXPECT_FALSE(sekiz.metinler.contains(QStringLiteral("Beden9")));
    EXPECT_EQ(sekiz.metinler.value(QStringLiteral("Beden8")), QStringLiteral("4XL"));
    // 60 and seven new pieces: the 6XL piece counts in the total although its size has no column.
    EXPECT_EQ(dokuz.metinler.value(QStringLiteral("EdtGenelToplam")), QStringLiteral("67"));

    // GBP at 40: the day's rate; without one the rate question stops the sheet
    exec("update sss_kr_modelmaliyet set bf=2, pb='GBP' where modelkod='P'");
    DialogScript d;
    // The answer has to be waiting before the call, since the question comes up inside hazirla.
    d.answer(DlgButton::No);
    EXPECT_THROW(UretimBilgiFormuService(*dm).hazirla(5, 9), Abort);
    EXPECT_TRUE(d.lastShown().contains(QStringLiteral("GBP"))) << d.lastShown().toStdString();
    exec("update or insert into kurlar (tarih, parabirimi, aliskur, satiskur) values (current_date, 'GBP', 39, 40) "
         "matching (tarih, parabirimi)");
    // The new rate went straight into the table, past the rates dm holds, so those are dropped
    // before the next sheet. 2 GBP at 40 then gives 80,00.
    dm->KurListTemizle();
    EXPECT_EQ(UretimBilgiFormuService(*dm).hazirla(5, 9).metinler.value(QStringLiteral("EdtTedarik")),
              QStringLiteral("EGE(80,00)"));
}

// Drives the form by its buttons and menu actions and looks at what it hands on, without a real
// preview, wizard or player.
TEST_F(UretimBilgiFormuTest, FormdanOnizlemeBarkodVeVideo)
{
    DialogScript d;
    TFrmUretimEmri f;
    f.show();
    f.KayitOku(5);
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    f.BtnYazdirClick();
    EXPECT_EQ(onizleme, 1) << d.lastShown().toStdString();
    EXPECT_EQ(tip, QStringLiteral("UretimBilgiFormu"));
    EXPECT_EQ(cari, QStringLiteral("Moda Butik"));

    // the label wizard gets the model's data; only the stock labels carry the order
    QVariantMap ayar;
    // A plain dialog is enough under the wizard's name, because the form passes its data as
    // dynamic properties.
    Screens::add(QStringLiteral("TFRBarkodYazdirFromModelKart"), [](QWidget* p) -> QWidget* { return new QDialog(p); });
    // Unregisters the screen even when an ASSERT leaves the test early.
    const auto kaldir = qScopeGuard([] { Screens::remove(QStringLiteral("TFRBarkodYazdirFromModelKart")); });
    TFrmUretimEmri::ciktiGosterici() = [&](QDialog* w) {
        // Emptied on each call; otherwise kokueno from the stock labels would still be there when
        // the assortment labels are checked.
        ayar.clear();
        for (const QByteArray& ad : w->dynamicPropertyNames())
            ayar.insert(QString::fromLatin1(ad), w->property(ad.constData()));
    };
    f.StokBarkodYazdir1->trigger();
    EXPECT_EQ(ayar.value(QStringLiteral("tip")).toString(), QStringLiteral("Stok"));
    EXPECT_EQ(ayar.value(QStringLiteral("kokueno")).toInt(), 5);
    EXPECT_EQ(ayar.value(QStringLiteral("asortikalip")).toString(), QStringLiteral("A1"));
    EXPECT_EQ(ayar.value(QStringLiteral("modelkod")).toString(), QStringLiteral("P"));
    f.AsortiBarkodYazdir1->trigger();
    EXPECT_EQ(ayar.value(QStringLiteral("tip")).toString(), QStringLiteral("Asorti"));
    EXPECT_FALSE(ayar.contains(QStringLiteral("kokueno")));

    // the guided video: config.ini in the data folder, the player started once
    QTemporaryDir kurulum;
    const QString ini = kurulum.filePath(QStringLiteral("Kurulum.ini"));
    // The file has no entries yet, so the first click can just report that no player is defined.
    InstallSettings::setFileForTests(ini);
    f.BtnYardimClick();
    EXPECT_TRUE(d.lastShown().startsWith(QStringLiteral("Eğitim Videosu Oynatıcısı Tanımlı Değil!")));
    // An empty file will do as the player, as the start itself is replaced below.
    QFile oynatici(kurulum.filePath(QStringLiteral("tlvexp")));
    ASSERT_TRUE(oynatici.open(QIODevice::WriteOnly));
    oynatici.close();
    IniFile(ini).writeString(QStringLiteral("Programlar"), QStringLiteral("tlvexp"), oynatici.fileName());
    IniFile(ini).writeString(QStringLiteral("Programlar"), QStringLiteral("VideoSunucu"), QStringLiteral("http://127.0.0.1:8080"));
    // The entries were written behind the settings, which have to read the file again.
    InstallSettings::reload();
    int basladi = 0;
    QString klasorVideo;
    TFrmUretimEmri::videoBaslatici() = [&](const QString& program, const QString& k) {
        ++basladi;
        klasorVideo = k;
        return program == oynatici.fileName();
    };
    f.BtnYardimClick();
    EXPECT_EQ(basladi, 1);
    // The address in config.ini is the VideoSunucu entry followed by the path of this form's
    // video.
    EXPECT_EQ(IniFile(QDir(klasorVideo).filePath(QStringLiteral("config.ini"))).readString(QStringLiteral("Video"), QStringLiteral("Yol")),
              QStringLiteral("http://127.0.0.1:8080/videolar/uretim/uretimemri.wmv"));
    // The form chose this folder, so it is not cleared with the test's temporary one.
    QFile::remove(QDir(klasorVideo).filePath(QStringLiteral("config.ini")));
}

} // namespace
