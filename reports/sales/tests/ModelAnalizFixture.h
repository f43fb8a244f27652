/*
 * Builds a small company in the test database and opens the model analysis screen on it. SetUp()
 * points the global Dm at the fixture's own data module, writes cards, rights and two documents,
 * and loads the cached lists; ac() then shows the screen for a model. The document helpers all go
 * through satirli(), which writes one header with one line. Tests share the scripted dialogs, the
 * temporary folder and the extra header columns. Rows that feed a cached list must be written
 * before that list is filled.
 */
#pragma once
// A company with model M1 (one purchase receipt of 100 at 10 TL, one despatch of 40 at 13 TL to
// M0001 "Moda Butik"), two kinds, two depots and the rights 240317 and 192000 for the user; the
// helpers add documents, cards and rights. Shared by the sales analysis tests.
#include "core/tests/StockFixture.h"
#include "platform/Dialogs.h"
#include "reports/sales/ModelAnalizEkrani.h"
#include "shell/Onizleme.h"

#include <QLabel>
#include <QTemporaryDir>

#include <memory>

namespace talvo {

using testing::Satir;

// While alive, the files the screens would open with the desktop's program are only noted.
struct AcilanDosyalar {
    // The old opener is saved in the initialiser list, before the body replaces it.
    AcilanDosyalar() : eski(TFOnizleme::dosyaAcici())
    {
        // The lambda holds this object's address, which is why copying is deleted below: a copy
        // would restore the opener while notes still went to the other object.
        TFOnizleme::dosyaAcici() = [this](const QString& yol) { yollar << yol; };
    }
    ~AcilanDosyalar() { TFOnizleme::dosyaAcici() = eski; }
    AcilanDosyalar(const AcilanDosyalar&) = delete;
    AcilanDosyalar& operator=(const AcilanDosyalar&) = delete;
    TFOnizleme::DosyaAcici eski;
    QStringList yollar;
};

class ModelAnalizEkraniTest : public testing::StockTest {
protected:
    void SetUp() override
    {
        StockTest::SetUp();
        // A failed ASSERT in the base SetUp() only returns from that function, so without this
        // check the rest would run on a half-built database.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(klasor.isValid());
        qputenv("TALVO_DATA_DIR", klasor.path().toUtf8());
        dm.ExeYolu = klasor.path() + u'/';
        dm.VeriYolu = klasor.path() + u'/';
        // The screens are built without a data module argument, so they need this global.
        // TearDown() clears it because dm goes away with the fixture.
        Dm = &dm;
        // All depots are visible by default; a test of depot rights sets this to 0 and fills
        // DepoYetkim.
        dm.DepoRoot = 1;
        // With 0 the unit cost comes from the priced receipts; the card cost test sets it to 1.
        dm.FLGOZELICMAL = 0;
        // The same limits as in the pure verdict tests. M1's margin of 30 lies between 20 and 50,
        // so its verdict is the standard one.
        dm.BasariliKarli = 50;
        dm.BasariliHizli = 10;
        dm.BasariliSatis = 5;
        dm.StandartKarli = 20;
        dm.BasarisizKarli = 5;
        dm.BasarisizSatis = 60;
        hak(240317);
        hak(192000);
        ekle("sss_kr_cins", {{"cinskod", "TRIKO"}, {"unvan", "Triko"}});
        ekle("sss_kr_cins", {{"cinskod", "DENIM"}, {"unvan", "Denim"}});
        ekle("sss_kr_modelkart", {{"modelkod", "M1"}, {"unvan", "Model bir"}, {"cinskod", "TRIKO"}});
        ekle("sss_kr_stokkart", {{"stokkod", "M1-S"}, {"modelkod", "M1"}, {"cinskod", "TRIKO"}, {"unvan", "M1 small"},
                                 {"aktif", 1}});
        for (const char* d : {"W1", "W2"})
            ekle("sss_kr_depo", {{"depokod", d}, {"unvan", d}, {"flgaktif", 1}});
        ekle("om_kr_mskart", {{"kebir", "120"}, {"kartno", "0001"}, {"unvan", "Moda Butik"}});
        // Reads the kinds and rights written above into dm. A test that changes them later has to
        // fill the list again to see the change.
        dm.FillCinsList();
        dm.FillYetki();
        giris(1, "W1", QDate(2024, 3, 1), 100, 10);
        sevk(2, "W1", QDate(2024, 3, 21), "M0001", 40, 13);
    }
    void TearDown() override
    {
        qunsetenv("TALVO_DATA_DIR");
        Dm = nullptr;
    }
    void ekle(const char* tablo, std::initializer_list<std::pair<const char*, QVariant>> kolonlar)
    {
        Satir r;
        for (const auto& [k, v] : kolonlar)
            r.insert(QLatin1String(k), v);
        insert(QLatin1String(tablo), r);
    }
    void hak(int form, const char* kullanici = "ayse")
    {
        // Update or insert, so granting the same right twice leaves one row instead of failing.
        exec(QStringLiteral("update or insert into yetkiler (kullaniciadi, formno, yetki) values (:k, :f, '1') "
                            "matching (kullaniciadi, formno)"),
             {{QStringLiteral("k"), QLatin1String(kullanici)}, {QStringLiteral("f"), form}});
    }
    void satirli(const char* bas, const char* det, qint64 no, const char* depo, const QDate& tarih, const char* cari,
                 double miktar, double fiyat, const char* pb = "TL", const char* stok = "M1-S")
    {
        Satir baslik{{QStringLiteral("depokod"), depo}, {QStringLiteral("tarih"), tarih},
                     {QStringLiteral("carino"), cari}, {QStringLiteral("silindi"), 0}};
        // ekBaslik is not cleared afterwards, so its columns go into each later document until the
        // test changes it.
        baslik.insert(ekBaslik);
        belge(QLatin1String(bas), QLatin1String(det), no, baslik,
              {{{QStringLiteral("stokkod"), stok}, {QStringLiteral("miktar"), miktar},
                {QStringLiteral("birimfiyat"), fiyat}, {QStringLiteral("parabirimi"), pb}}});
    }
    void giris(qint64 no, const char* depo, const QDate& t, double m, double f, const char* cari = "S0009")
    {
        satirli("sss_hr_basmalgiris", "sss_hr_detmalgiris", no, depo, t, cari, m, f);
    }
    void sevk(qint64 no, const char* depo, const QDate& t, const char* cari, double m, double f, const char* pb = "TL")
    {
        satirli("sss_hr_bassevk", "sss_hr_detsevk", no, depo, t, cari, m, f, pb);
    }
    void iade(qint64 no, const char* depo, const QDate& t, const char* cari, double m, double f)
    {
        satirli("sss_hr_bassevkiade", "sss_hr_detsevkiade", no, depo, t, cari, m, f);
    }
    // Each order asks for 10 pieces with none finished, so two orders show 20 at the station.
    void uretimEmri(qint64 no)
    {
        ekle("tek_hr_basuretimemri", {{"uretimemrino", no}, {"silindi", 0}});
        ekle("tek_hr_deturetimemri", {{"uretimemrino", no}, {"sirano", 1}, {"modelkod", "M1"}, {"stokkod", "M1-S"},
                                      {"miktar", 10}, {"bmiktar", 0}});
    }

    std::unique_ptr<TFModelAnalizEkrani> ac(const QString& model = QStringLiteral("M1"))
    {
        auto f = std::make_unique<TFModelAnalizEkrani>();
        // The model has to be set before show(), which loads the figures for it.
        f->glbModelKod = model;
        f->show();
        return f;
    }
    // Trimmed because the screen pads some figures with leading spaces.
    static QString yazi(const QLabel* l) { return l->text().trimmed(); }

    QTemporaryDir klasor;
    DialogScript script;
    Satir ekBaslik;   // more header columns of the documents added next
};

} // namespace talvo
