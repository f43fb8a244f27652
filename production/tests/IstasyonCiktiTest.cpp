/*
 * Checks what the station screens print: barcode and washing labels, the station slip, the priced
 * scrap slip and the pictures of the models. SetUp builds a program folder with templates and
 * pictures, points the shared preferences at it and stores movement 700, which most tests use.
 * Instead of opening a preview, the two static hooks record the page text, the report kind or the
 * number of label records. Some tests ask IstasyonCiktiService directly, others press the form's
 * buttons. TearDown returns hooks and preferences to their former values.
 */
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "production/IstasyonCiktiService.h"
#include "production/IstasyonFire.h"
#include "production/IstasyonHareketForm.h"
#include "production/tests/UretimTestOrtami.h"
#include "platform/testing/HttpFake.h"
#include "products/EtiketOnizleme.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Onizleme.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QBuffer>
#include <QScopeGuard>

using namespace talvo;
using talvo::uretimtest::UretimOrtami;

namespace {

// The size is how the tests tell pictures apart. ASSERT_TRUE needs a function returning void and
// leaves only this helper on failure; the calling SetUp goes on.
void resim(const QString& yol, int en, int boy)
{
    QImage i(en, boy, QImage::Format_RGB32);
    i.fill(Qt::red);
    ASSERT_TRUE(i.save(yol, "JPEG"));
}

class IstasyonCiktiTest : public UretimOrtami {
protected:
    void SetUp() override
    {
        UretimOrtami::SetUp();
        // the program folder with our templates and the placeholder picture
        program = company.folder() + QStringLiteral("/program/");
        QDir().mkpath(program + QStringLiteral("Rapor"));
        QDir().mkpath(program + QStringLiteral("resimler"));
        QDir().mkpath(program + QStringLiteral("Barkod"));
        QDir().mkpath(program + QStringLiteral("resim"));
        // Copies are used so that a test can delete a template, as the slip test does, without
        // touching the source tree.
        for (const char* s : {"IstasyonFoy", "IstasyonFoyFiyatli", "FireFoy", "FireFoyFiyatli"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(TALVO_PRODUCTION_DIR "/Rapor/%1.trp").arg(QLatin1String(s)),
                                    program + QStringLiteral("Rapor/%1.trp").arg(QLatin1String(s))));
        // The label template goes to Barkod and not to Rapor, because glbBarkodYolu below points
        // there.
        ASSERT_TRUE(QFile::copy(QStringLiteral(TALVO_PRODUCTION_DIR "/Rapor/IstasyonEtiket.trp"),
                                program + QStringLiteral("Barkod/IstasyonEtiket.trp")));
        QDir().mkpath(program + QStringLiteral("Yikama"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(TALVO_PRODUCTION_DIR "/../products/Rapor/YikamaEtiket.trp"),
                                program + QStringLiteral("Yikama/YikamaEtiket.trp")));
        resim(program + QStringLiteral("resimler/bos.jpg"), 10, 10);
        resim(program + QStringLiteral("resim/m.jpg"), 20, 30);
        dm->ExeYolu = program;
        // Copied before the paths are changed: userPrefs() gives access to shared settings that
        // outlive the test.
        eskiPrefs = userPrefs();
        userPrefs().glbBarkodYolu = program + QStringLiteral("Barkod/");
        userPrefs().glbYikamaYolu = program + QStringLiteral("Yikama/");
        userPrefs().glbResimYolu = program + QStringLiteral("resim");
        eskiGosterici = TFOnizleme::gosterici();
        eskiEtiket = etiket::onizleyici();
        // Keeps the text of the first page and the report kind. Both hooks capture this, so they
        // must be replaced before the fixture is destroyed.
        TFOnizleme::gosterici() = [this](TFOnizleme& o) {
            gosterilen = o.frxReport1.pageText(0);
            tip = o.Tip;
        };
        // The dataset has one record per label, so its row count is the number of labels that
        // would be printed.
        etiket::onizleyici() = [this](TFOnizleme& o) { etiketSayisi = o.frxReport1.dataset(QStringLiteral("frxDBDataset1"))->rowCount(); };

        exec("update sss_kr_modelkart set resim='m.jpg', yikamatalimati='Y1', mmohammadde='%100 Pamuk' where modelkod='M'");
        exec("insert into urt_kr_kalipyikamatal (kalipkod, simge) values ('Y1', 'ab cd efgh')");
        // Inserted in reverse, so the expected "S" before "M" can come only from sirano, not from
        // insertion or alphabetical order.
        exec("insert into sss_pr_bedenolculeri (sirano, cinskod, unvan) values (2, 'TRIKO', 'M')");
        exec("insert into sss_pr_bedenolculeri (sirano, cinskod, unvan) values (1, 'TRIKO', 'S')");
        exec("update sss_kr_stokkart set barkod='8690000000011', nitelikveri2='S' where stokkod='M-KIR-S'");
        exec("insert into tek_hr_basistasyonhareket (hareketno, silindi, aciklama, kayit_form, stokcinsi, istasyonno, "
             "fasoncukod, tarih) values (700, 0, 'dikim', 132300, 'TRIKO', 'DIKIM', 'F1', current_date)");
        // 4, 1.5 and 0 cover a whole, a rounded and an empty quantity in the label counts.
        satir(700, 1, "M", "M-KIR-S", 4, "TL", 0);
        satir(700, 2, "N", "N-KIR-S", 1.5, "TL", 0);
        satir(700, 3, "M", "M-EKR-S", 0, "TL", 0);
    }
    void TearDown() override
    {
        TFOnizleme::gosterici() = eskiGosterici;
        etiket::onizleyici() = eskiEtiket;
        userPrefs() = eskiPrefs;
        UretimOrtami::TearDown();
    }
    // Adds a line without a header. Movement 701 in the slip test has no header at all, which is
    // enough for collecting its models.
    void satir(qint64 no, int sira, const char* model, const char* stok, double miktar, const char* pb, double bf)
    {
        exec("insert into tek_hr_detistasyonhareket (hareketno, sirano, modelkod, stokkod, miktar, bmiktar, firemiktar, "
             "parabirimi, birimfiyat) values (:n, :s, :m, :k, :q, 0, 0, :p, :b)",
             {{"n", no}, {"s", sira}, {"m", model}, {"k", stok}, {"q", miktar}, {"p", pb}, {"b", bf}});
    }
    // Builds the table of lines that the label methods read, without a form. The fields come
    // first, then a row of model M per pair; StokUnvan stays empty.
    static void satirlar(MemTable& t, const QList<QPair<const char*, double>>& s)
    {
        t.addField(QStringLiteral("ModelKod"));
        t.addField(QStringLiteral("StokKod"));
        t.addField(QStringLiteral("StokUnvan"));
        t.addField(QStringLiteral("Miktar"), QMetaType(QMetaType::Double));
        for (const auto& [stok, miktar] : s)
            t.appendRow({{QStringLiteral("ModelKod"), QStringLiteral("M")},
                         {QStringLiteral("StokKod"), QLatin1String(stok)},
                         {QStringLiteral("Miktar"), miktar}});
    }

    QString program, gosterilen, tip;
    // -1 means the label preview was never opened, which a count of 0 could not show.
    int etiketSayisi = -1;
    UserPrefs eskiPrefs;
    TFOnizleme::Gosterici eskiGosterici;
    etiket::Onizleyici eskiEtiket;
};

TEST_F(IstasyonCiktiTest, BarkodEtiketSayisiYuvarlanmisMiktarArtiEk)
{
    IstasyonCiktiService s(*dm);
    struct Durum {
        double miktar;
        // Halves round to the even number: 2.5 gives 2 and 3.5 gives 4. The extra count is added
        // after rounding, so 0.4 + 2 gives 2 and not 3, and a negative sum such as -2 + 1 gives no
        // labels.
        int ek, beklenen;
    } const durumlar[] = {{2.5, 0, 2}, {3.5, 0, 4}, {2.5, 1, 3}, {3.5, 1, 5}, {0, 0, 0}, {0.4, 2, 2}, {-2, 1, 0}};
    for (const Durum& d : durumlar) {
        MemTable k, t;
        satirlar(t, {{"M-KIR-S", d.miktar}});
        // -1 stands for every line; an index from 0 picks that line alone, as row 1 does further
        // down.
        ASSERT_TRUE(s.barkodKayitlari(t, -1, d.ek, k));
        EXPECT_EQ(k.rowCount(), d.beklenen) << d.miktar << " + " << d.ek;
    }
    // every line: the card's barcode, attributes and the full record; the current line only the short one
    MemTable k, t;
    satirlar(t, {{"M-KIR-S", 1}, {"M-EKR-S", 1}});
    ASSERT_TRUE(s.barkodKayitlari(t, -1, 0, k));
    ASSERT_EQ(k.rowCount(), 2);
    EXPECT_EQ(k.value(0, QStringLiteral("BarkodNo")).toString(), QStringLiteral("8690000000011"));
    EXPECT_EQ(k.value(0, QStringLiteral("NitelikVeri1")).toString(), QStringLiteral("KIRMIZI"));
    EXPECT_EQ(k.value(0, QStringLiteral("Unvan")).toString(), QStringLiteral("Kart M-KIR-S"));
    // The full record has a price of 0 where none is stored, while the short record for a single
    // line leaves the field NULL.
    EXPECT_DOUBLE_EQ(k.value(0, QStringLiteral("FiyatTL")).toDouble(), 0);
    ASSERT_TRUE(s.barkodKayitlari(t, 1, 0, k));
    ASSERT_EQ(k.rowCount(), 1);
    EXPECT_EQ(k.value(0, QStringLiteral("StokKod")).toString(), QStringLiteral("M-EKR-S"));
    EXPECT_TRUE(k.value(0, QStringLiteral("FiyatTL")).isNull());
    // a cancelled run says so
    EXPECT_FALSE(s.barkodKayitlari(t, -1, 0, k, [](int, int) { return false; }));
}

TEST_F(IstasyonCiktiTest, FormdanBarkodVeYikamaEtiketleri)
{
    DialogScript d;
    TFrmIstasyon f;
    // Set before show(), so the form opens on movement 700 by itself and is in browse state
    // afterwards.
    f.DefaultHareketNo = QStringLiteral("700");
    f.show();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    ASSERT_EQ(f.mt->rowCount(), 3);
    // lines of 4, 1,5 and 0 with one more each: 5 + 3 + 1
    d.answer(DlgButton::Yes);
    d.answerText(QStringLiteral("1"));
    f.BarkodMenuClick(QStringLiteral("IstasyonEtiket.trp"));
    // 1,5 rounds to 2 before the extra one is added: (4 + 1) + (2 + 1) + (0 + 1) = 9.
    EXPECT_EQ(etiketSayisi, 9);
    EXPECT_EQ(d.shown().first(), QStringLiteral("Artı Adet Yazdırmak İster Misiniz?"));
    // an extra count that is not whole says so and prints nothing
    etiketSayisi = -1;
    d.clearShown();
    d.answer(DlgButton::Yes);
    d.answerText(QStringLiteral("x"));
    f.BarkodMenuClick(QStringLiteral("IstasyonEtiket.trp"));
    EXPECT_EQ(etiketSayisi, -1);
    EXPECT_EQ(d.lastShown(), QStringLiteral("Artı Adet Tam Sayı Olmalıdır!"));
    // the current line with "no"
    d.answer(DlgButton::No);
    // The grid's menu works on the current row: the first line has 4 pieces, and "no" adds none.
    f.dbgTV->setCurrentRow(0);
    f.GridBarkodMenuClick(QStringLiteral("IstasyonEtiket.trp"));
    EXPECT_EQ(etiketSayisi, 4);
    // a missing template is reported, not skipped
    d.clearShown();
    d.answer(DlgButton::No);
    f.BarkodMenuClick(QStringLiteral("Yok.trp"));
    ASSERT_FALSE(d.shown().isEmpty());
    EXPECT_TRUE(d.lastShown().startsWith(QStringLiteral("Etiket yazdırılamadı: Yok.trp"))) << qPrintable(d.lastShown());
    // washing labels: one per piece, no extra question
    d.clearShown();
    f.YikamaMenuClick(QStringLiteral("YikamaEtiket.trp"));
    // 4 + 2 + 0, with 1,5 rounded as for the barcodes.
    EXPECT_EQ(etiketSayisi, 6);
    EXPECT_TRUE(d.shown().isEmpty()) << qPrintable(d.shown().join(QLatin1Char('|')));
}

TEST_F(IstasyonCiktiTest, YikamaKayitlariSimgeVeModelBilgisi)
{
    MemTable k, t;
    // Six pieces make six records. The last one is checked, so a copy that filled just the first
    // would be noticed.
    satirlar(t, {{"M-KIR-S", 6}});
    ASSERT_TRUE(IstasyonCiktiService(*dm).yikamaKayitlari(t, -1, QStringLiteral("F1"), k));
    ASSERT_EQ(k.rowCount(), 6);
    // Stored as "ab cd efgh": the spaces are gone and the third group does not appear.
    EXPECT_EQ(k.value(5, QStringLiteral("Image")).toString(), QStringLiteral("abcd"));
    EXPECT_EQ(k.value(5, QStringLiteral("FasoncuKod")).toString(), QStringLiteral("F1"));
    EXPECT_EQ(k.value(5, QStringLiteral("ModelUnvan")).toString(), QStringLiteral("Kazak M"));
    EXPECT_EQ(k.value(5, QStringLiteral("HamMadde")).toString(), QStringLiteral("%100 Pamuk"));
    EXPECT_EQ(k.value(5, QStringLiteral("Renk")).toString(), QStringLiteral("KIRMIZI"));
    EXPECT_EQ(k.value(5, QStringLiteral("Beden")).toString(), QStringLiteral("S"));
    EXPECT_EQ(k.value(5, QStringLiteral("BarkodNo")).toString(), QStringLiteral("8690000000011"));
}

TEST_F(IstasyonCiktiTest, FoyModelResimleriRenkVeBedenler)
{
    IstasyonCiktiService s(*dm);
    // M has a picture of 20 × 30 on its card. N has none and gets the 10 × 10 placeholder from the
    // program folder.
    const auto modeller = s.modelResimleri(700, userPrefs().glbResimYolu);
    ASSERT_EQ(modeller.size(), 2);
    EXPECT_EQ(modeller[0].modelKod, QStringLiteral("M"));
    EXPECT_EQ(modeller[0].resim.size(), QSize(20, 30));   // its own picture
    EXPECT_EQ(modeller[1].modelKod, QStringLiteral("N"));
    EXPECT_EQ(modeller[1].resim.size(), QSize(10, 10));   // the placeholder
    // Each colour once and in alphabetical order, although the red lines come first in the
    // movement.
    EXPECT_EQ(s.renkler(700), QStringLiteral("EKRU\nKIRMIZI"));
    EXPECT_EQ(s.bedenler(QStringLiteral("TRIKO")), QStringLiteral("S\nM"));
    // no more than five models
    for (int i = 1; i <= 7; ++i) {
        // Kept in a variable because constData() below points into it and is valid only while it
        // lives.
        const QByteArray m = QByteArray("Z") + QByteArray::number(i);
        exec("insert into sss_kr_modelkart (modelkod, unvan, cinskod) values (:m, 'z', 'TRIKO')", {{"m", m}});
        satir(701, i, m.constData(), "M-KIR-S", 1, "TL", 0);
    }
    EXPECT_EQ(s.modelResimleri(701, userPrefs().glbResimYolu).size(), 5);

    // the slip of the form: the lines, "Istasyon" as the preview's kind
    DialogScript d;
    TFrmIstasyon f;
    f.DefaultHareketNo = QStringLiteral("700");
    f.show();
    f.BtnYazdirClick();
    EXPECT_EQ(tip, QStringLiteral("Istasyon"));
    EXPECT_TRUE(gosterilen.contains(QStringLiteral("ISTAYON FOY"))) << qPrintable(gosterilen);
    EXPECT_TRUE(gosterilen.contains(QStringLiteral("N-KIR-S")));
    EXPECT_TRUE(gosterilen.contains(QStringLiteral("KIRMIZI")));
    // a missing template is told through the failure text
    QFile::remove(program + QStringLiteral("Rapor/IstasyonFoy.trp"));
    // Emptied first, so that text left over from the successful slip cannot be taken for a new
    // preview.
    gosterilen.clear();
    // Goes through the button itself instead of the handler. In the same thread the call returns
    // when the click is done, so the message can be read right after it.
    QMetaObject::invokeMethod(f.BtnYazdir, "click");
    EXPECT_TRUE(gosterilen.isEmpty());
    EXPECT_TRUE(d.lastShown().startsWith(QStringLiteral("Föy yazdırılamadı.\n"))) << qPrintable(d.lastShown());
    EXPECT_TRUE(d.lastShown().contains(QStringLiteral("IstasyonFoy.trp")));
}

TEST_F(IstasyonCiktiTest, FiyatliFireFoyuParaBirimiBasinaToplar)
{
    exec("insert into om_kr_mskart (kebir, kartno, unvan, defaultpb) values ('320', '0001', 'Ege Fason', 'TL')");
    exec("insert into tek_hr_basfirehareket (hareketno, silindi, aciklama, kayit_form, stokcinsi, fasoncukod, carino, "
         "tarih) values (58, 0, 'fire', 132100, 'TRIKO', 'F1', 'S0001', current_date)");
    // 10 × 5 = 50 TL here and 4 × 2 = 8 USD in the next line; the totals keep the currencies
    // apart, one per text line.
    exec("insert into tek_hr_detfirehareket (hareketno, sirano, stokkod, miktar, parabirimi, birimfiyat) "
         "values (58, 1, 'M-KIR-S', 10, 'TL', 5)");
    exec("insert into tek_hr_detfirehareket (hareketno, sirano, stokkod, miktar, parabirimi, birimfiyat) "
         "values (58, 2, 'M-EKR-S', 4, 'USD', 2)");
    MemTable t;
    IstasyonCiktiService(*dm).fireVerisi(58, t);
    EXPECT_EQ(IstasyonCiktiService::paraToplamlari(t, QStringLiteral("tutar"), QStringLiteral("parabirimi")),
              QStringLiteral("50,00 TL\n8,00 USD"));
    DialogScript d;
    // Run after the account was inserted, since the slip is expected to show the account's name,
    // "Ege Fason".
    dm->FillCariList();
    TFrmIstasyonFireFiyatli f;
    f.DefaultHareketNo = QStringLiteral("58");
    f.show();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    f.BtnYazdirClick();
    EXPECT_EQ(tip, QStringLiteral("FireFiyatli"));
    EXPECT_TRUE(gosterilen.contains(QStringLiteral("FIRE FOY FIYATLI"))) << qPrintable(gosterilen);
    EXPECT_TRUE(gosterilen.contains(QStringLiteral("Ege Fason")));
    EXPECT_TRUE(gosterilen.contains(QStringLiteral("50,00 TL")));
    EXPECT_TRUE(gosterilen.contains(QStringLiteral("8,00 USD")));
    // 50 + 8 would be a total across currencies. The decimals keep the movement number 58 from
    // matching.
    EXPECT_FALSE(gosterilen.contains(QStringLiteral("58,00")));
}

TEST_F(IstasyonCiktiTest, OtomatikSarfHakIster)
{
    DialogScript d;
    TFrmIstasyon f;
    f.DefaultHareketNo = QStringLiteral("700");
    f.show();
    ASSERT_TRUE(f.BtnDegistir->isEnabled());
    // The user changes after the form has opened, so editing is still enabled while the right to
    // the consumption screen is missing for this user.
    dm->glbKullaniciAdi = QStringLiteral("ayse");
    f.BtnOtoSarfClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Sarf Ekranına Yetkiniz Bulunmamaktadır."));
}

TEST_F(IstasyonCiktiTest, WebResimleriSiradakiResmiAlir)
{
    // the n-th model shows the n-th picture of its list; a name that is no JPEG or a missing
    // file keeps the template's picture
    const auto jpeg = [](int en) {
        QImage i(en, 10, QImage::Format_RGB32);
        i.fill(Qt::blue);
        QByteArray b;
        QBuffer buf(&b);
        buf.open(QIODevice::WriteOnly);
        i.save(&buf, "JPEG");
        return b;
    };
    // Serves two pictures and answers 404 for the rest, m2.jpg and n1.jpg included.
    talvo::testing::FakeHttp http([&](const talvo::testing::FakeHttp::Request& r) -> talvo::testing::FakeHttp::Response {
        if (r.path.endsWith("m1.jpg"))
            return {200, jpeg(11)};
        // The stored name "n2 b.jpg" has a space, which must be encoded as %20 in the request.
        if (r.path.endsWith("n2%20b.jpg"))
            return {200, jpeg(22)};
        return {404, {}};
    });
    exec("insert into sss_kr_modelkioks (modelkod, id, resimadi) values ('M', 1, 'm1.jpg')");
    exec("insert into sss_kr_modelkioks (modelkod, id, resimadi) values ('M', 2, 'm2.jpg')");
    exec("insert into sss_kr_modelkioks (modelkod, id, resimadi) values ('N', 1, 'n1.jpg')");
    exec("insert into sss_kr_modelkioks (modelkod, id, resimadi) values ('N', 2, 'n2 b.jpg')");
    const QString web = QStringLiteral("http://127.0.0.1:%1/resimler").arg(http.port());
    // The same argument takes a folder or a web address. M is the first model and gets its first
    // picture, 11 wide; N is the second and gets its second, 22 wide.
    auto modeller = IstasyonCiktiService(*dm).modelResimleri(700, web);
    ASSERT_EQ(modeller.size(), 2);
    EXPECT_EQ(modeller[0].resim.width(), 11);
    EXPECT_EQ(modeller[1].resim.width(), 22);
    exec("update sss_kr_modelkioks set resimadi='n2.png' where modelkod='N' and id=2");
    // The position counts among the remaining rows and not by id: with id 1 gone, m2.jpg becomes
    // M's first picture.
    exec("delete from sss_kr_modelkioks where modelkod='M' and id=1");
    modeller = IstasyonCiktiService(*dm).modelResimleri(700, web);
    EXPECT_TRUE(modeller[0].resim.isNull());   // M's first picture is now one the server lacks
    EXPECT_TRUE(modeller[1].resim.isNull());   // not a JPEG name: nothing fetched
}

} // namespace
