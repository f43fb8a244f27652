/*
 * Checks how tasks of a production order are assigned to stations and users. The first test works
 * on TFGorevTanimla directly: default rows, checks before saving, stored values and merging on
 * reopening. The second starts from the production order form, whose button opens the assignment
 * form only if all lines share one model and one sales order. There the static hook gosterici()
 * takes the place of showing the form and records what was passed to it; TearDown puts the former
 * hook back.
 */
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "production/GorevTanimla.h"
#include "production/UretimEmri.h"
#include "production/tests/UretimTestOrtami.h"

#include <QToolButton>

using namespace talvo;
using talvo::uretimtest::UretimOrtami;

namespace {

class GorevTanimlaTest : public UretimOrtami {
protected:
    void SetUp() override
    {
        UretimOrtami::SetUp();
        // The station order given by sirano is also the order of the pick list, which starts with
        // an empty entry.
        for (const auto& [s, i] : {std::pair{1, "KESIM"}, std::pair{2, "DIKIM"}, std::pair{3, "PAKET"}})
            exec("insert into sss_kr_modelistasyon (modelkod, sirano, istasyonkod) values ('M', :s, :i)", {{"s", s}, {"i", i}});
        for (const char* k : {"ayse", "mehmet"})
            exec("insert into kullanici (kullaniciadi) values (:k)", {{"k", k}});
        // Templates: with otomatik 1 the element appears in a new assignment by itself, with 0 it
        // waits until someone chooses it.
        exec("insert into gorevtanim (unsur, istasyon, kullanici, otomatik) values ('Etiket Onayı', 'PAKET', 'ayse', 1)");
        exec("insert into gorevtanim (unsur, istasyon, kullanici, otomatik) values ('Numune', 'DIKIM', 'mehmet', 0)");
        eski = TFGorevTanimla::gosterici();
    }
    void TearDown() override
    {
        TFGorevTanimla::gosterici() = eski;
        UretimOrtami::TearDown();
    }
    // The key fields must be set before show(), because showing the form already loads the rows
    // that belong to them.
    void hazirla(TFGorevTanimla& f)
    {
        f.Tip = QStringLiteral("ÜretimEmri");
        f.ModelKod = QStringLiteral("M");
        f.SiparisNo = 40;
        f.KokuENo = 9;
        f.Miktar = 120;
        f.show();
    }
    int satir(TFGorevTanimla& f, const char* unsur) { return f.mt->locate(QStringLiteral("Unsur"), QString::fromUtf8(unsur)); }
    // Writes station and user as the grid would; an empty string leaves the cell blank. The
    // element must be in the grid, since the row found is used unchecked.
    void ata(TFGorevTanimla& f, const char* unsur, const char* istasyon, const char* kullanici)
    {
        const int r = satir(f, unsur);
        f.mt->setValue(r, QStringLiteral("Istasyon"), QLatin1String(istasyon));
        f.mt->setValue(r, QStringLiteral("Kullanici"), QLatin1String(kullanici));
    }
    std::function<void(TFGorevTanimla&)> eski;
};

TEST_F(GorevTanimlaTest, IlkAtamaKontrollerVeKayit)
{
    DialogScript d;
    TFGorevTanimla f;
    hazirla(f);
    // Three fixed elements plus the automatic template "Etiket Onayı", which comes last and brings
    // its station PAKET along.
    ASSERT_EQ(f.mt->rowCount(), 4);
    EXPECT_EQ(f.mt->value(0, QStringLiteral("Unsur")).toString(), QStringLiteral("Ham Madde"));
    EXPECT_EQ(f.mt->value(2, QStringLiteral("Unsur")).toString(), QStringLiteral("Ambalaj Malzemeleri"));
    EXPECT_EQ(f.mt->value(3, QStringLiteral("Istasyon")).toString(), QStringLiteral("PAKET"));
    EXPECT_TRUE(f.mt->value(0, QStringLiteral("Yetki")).toBool());
    EXPECT_EQ(f.mt->value(3, QStringLiteral("SiraNo")).toInt(), 4);
    EXPECT_EQ(f.dbg->columnByName(QStringLiteral("dbgIstasyon"))->pickList(),
              (QStringList{QString(), QStringLiteral("KESIM"), QStringLiteral("DIKIM"), QStringLiteral("PAKET")}));

    // The station is checked before the user: with nothing filled in the first message is about
    // the station, and once KESIM is set the user is asked for. Neither attempt may leave rows
    // behind.
    f.BtnKaydetClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("İstasyon Boş Olamaz"));
    ata(f, "Ham Madde", "KESIM", "");
    f.BtnKaydetClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Kullanıcı Boş Olamaz"));
    EXPECT_EQ(scalar("select count(*) from gorevtanimlama").toInt(), 0);

    ata(f, "Ham Madde", "KESIM", "ayse");
    ata(f, "Yardımcı Malzemeler", "DIKIM", "mehmet");
    // unticked: saved with empty station and user
    f.mt->setValue(satir(f, "Ambalaj Malzemeleri"), QStringLiteral("Yetki"), false);
    // a chosen element takes its template; one without otomatik stays unassigned
    const int yeni = f.dbg->insertRow();
    EXPECT_EQ(f.mt->value(yeni, QStringLiteral("SiraNo")).toInt(), 5);
    f.mt->setValue(yeni, QStringLiteral("Unsur"), QStringLiteral("Numune"));
    EXPECT_EQ(f.mt->value(yeni, QStringLiteral("Istasyon")).toString(), QStringLiteral("DIKIM"));
    EXPECT_FALSE(f.mt->value(yeni, QStringLiteral("Yetki")).toBool());
    f.BtnKaydetClick();
    ASSERT_EQ(d.lastShown(), QStringLiteral("Kayıt Tamamlandı!"));
    // All five rows are stored, the unticked ones included, and each carries the order's key
    // fields.
    EXPECT_EQ(scalar("select count(*) from gorevtanimlama where tip='ÜretimEmri' and kokueno=9 and siparisno=40 and "
                     "modelkod='M' and miktar=120 and syskullanici='Talvo'")
                  .toInt(),
              5);
    // coalesce lets NULL and an empty string pass alike; what counts is that station and user are
    // blank beside yetki 0.
    EXPECT_EQ(scalar("select yetki || '/' || coalesce(istasyonkod, '') || '/' || coalesce(kullanici, '') from "
                     "gorevtanimlama where unsur='Ambalaj Malzemeleri'")
                  .toString(),
              QStringLiteral("0//"));
    EXPECT_EQ(scalar("select sirano from gorevtanimlama where unsur='Numune'").toInt(), 5);

    // completed meanwhile on another workstation: still done after the next save
    exec("update gorevtanimlama set tamamlandi=1 where unsur='Ham Madde'");
    f.BtnKaydetClick();
    EXPECT_EQ(scalar("select tamamlandi from gorevtanimlama where unsur='Ham Madde'").toInt(), 1);
    EXPECT_TRUE(f.mt->value(satir(f, "Ham Madde"), QStringLiteral("Tamamlandi")).toBool());

    // opened again: stored rows merged by element, the template without otomatik comes back
    TFGorevTanimla g;
    hazirla(g);
    // Simply adding the 5 stored rows to the 4 defaults would give 9. Merging by element leaves 5,
    // and the stored user wins over the blank default.
    EXPECT_EQ(g.mt->rowCount(), 5);
    EXPECT_EQ(g.mt->value(satir(g, "Ham Madde"), QStringLiteral("Kullanici")).toString(), QStringLiteral("ayse"));
    EXPECT_GE(satir(g, "Numune"), 0);
}

TEST_F(GorevTanimlaTest, SiparisFormuTekModelVeTekSiparisIster)
{
    exec("insert into tek_hr_basuretimemri (id, uretimemrino, stokcinsi, tarih, silindi) values ('G', 9, 'TRIKO', current_date, 0)");
    // Adds a line to production order 9. The source number ends in "000" plus s, so s has to stay
    // a single digit to keep four places.
    const auto satirEkle = [&](int s, const char* model, const char* stok, int sip) {
        exec("insert into tek_hr_deturetimemri (id, uretimemrino, sirano, modelkod, stokkod, miktar, bmiktar, siparisno, "
             "kaynakhareketno) values ('G', 9, :s, :m, :k, 30, 0, :sip, :ref)",
             {{"s", s}, {"m", model}, {"k", stok}, {"sip", sip}, {"ref", QStringLiteral("U-00000009-000%1").arg(s)}});
    };
    satirEkle(1, "M", "M-KIR-S", 40);
    satirEkle(2, "M", "M-KIR-M", 40);
    DialogScript d;
    QString model;
    qint64 siparis = 0, kokueno = 0;
    double miktar = 0;
    int acilan = 0;
    // Holds references to locals of this test, so it may be called only while the test body runs.
    TFGorevTanimla::gosterici() = [&](TFGorevTanimla& g) {
        ++acilan;
        model = g.ModelKod;
        siparis = g.SiparisNo;
        kokueno = g.KokuENo;
        miktar = g.Miktar;
    };
    {
        TFrmUretimEmri f;
        f.show();
        f.KayitOku(9);
        ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat);
        f.BtnGorevTanimlaClick();
        EXPECT_EQ(acilan, 1);
        EXPECT_EQ(model, QStringLiteral("M"));
        EXPECT_EQ(siparis, 40);
        EXPECT_EQ(kokueno, 9);
        // The quantities of both lines are added up: 30 + 30.
        EXPECT_EQ(miktar, 60);
    }
    // One case: the model and sales order of a third line, and the message expected for it.
    struct Durum {
        const char* model;
        int siparis;
        const char* mesaj;
    };
    for (const Durum du : {Durum{"N", 40, "Görev Tanımlama İçin Tek Model Girilmesi Zorunludur!!!"},
                           Durum{"M", 41, "Görev Tanımlama İçin Tek Sipariş No Girilmesi Zorunludur!!!"}}) {
        // Takes out the third line of the previous case, so that each pass breaks one rule alone:
        // first a second model under order 40, then model M under a second order.
        exec("delete from tek_hr_deturetimemri where sirano=3");
        satirEkle(3, du.model, du.model[0] == 'N' ? "N-KIR-S" : "M-LAC-S", du.siparis);
        TFrmUretimEmri f;
        f.show();
        f.KayitOku(9);
        f.BtnGorevTanimlaClick();
        EXPECT_EQ(d.lastShown(), QString::fromUtf8(du.mesaj));
        // Still 1 from the successful click above, so the assignment form was not opened.
        EXPECT_EQ(acilan, 1);
    }
}

} // namespace
