// The user activity log: what the two log views give, the filters, the sheet and the
// drill-down into a logged document.
#include "reports/KullaniciIslemleri.h"
#include "reports/KullaniciIslemleriService.h"
#include "reports/tests/RaporFixture.h"

#include "finance/FinanceScreens.h"
#include "finance/KasaBelgesiForm.h"
#include "platform/CheckCombo.h"
#include "platform/SheetReader.h"
#include "shell/Screens.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace talvo::testing {
namespace {

// Seeds three operations of different kinds and turns the service's table into plain structs, so
// that a test can compare the whole log, order included, in one expectation.
class KullaniciIslemleriTest : public RaporFixture {
protected:
    // A cash receipt deleted by AYSE, a despatch changed by MEHMET later the same day, and a
    // priced transfer whose deletion only the deletion log knows.
    void kayitlar()
    {
        // The deletion is recorded on the document itself by deluser, deldate and deltime. The log
        // must show this operation date, 20 May, and not the document date of 2 May.
        exec("insert into om_hr_baskasatahsil (hareketno, kasano, tarih, parabirimi, aciklama, carino, silindi, deluser, "
             "deldate, deltime) values (7, :k, '2025-05-02', 'TL', 'tahsilat', '120.01.00001', 1, 'AYSE', '2025-05-20', "
             "'09:15:00')",
             {{"k", kKasa1}});
        // Two lines of 300 and 200 for one document: the log has to give a single row with 500,
        // not one row per line.
        exec("insert into om_hr_detkasatahsil (pk, hareketno, sirano, hesapno, tutar) values (71, 7, 1, '120.01.00001', 300)");
        exec("insert into om_hr_detkasatahsil (pk, hareketno, sirano, hesapno, tutar) values (72, 7, 2, '120.01.00001', 200)");
        // Not deleted but with an update user and time, so it is logged as a change. 11:40 puts it
        // after the 09:15 deletion of the same day.
        exec("insert into sss_hr_bassevk (hareketno, tarih, carino, depokod, parabirimi, aciklama, silindi, sysupdkullanici, "
             "sysupdtarih, sysupdsaat) values (12, '2025-05-01', '120.01.00001', 'D1', 'TL', 'sevk', 0, 'MEHMET', "
             "'2025-05-20', '11:40:00')");
        exec("insert into sss_hr_detsevk (hareketno, sirano, miktar, tutar) values (12, 1, 4, 400)");
        // The document says it is deleted but not by whom or when. That comes from the
        // silinenkayitlar row below, which names the same table and number 3.
        exec("insert into sss_hr_basnakilfiyatli (hareketno, tarih, geldigidepokod, silindi) values (3, '2025-05-01', 'D1', 1)");
        exec("insert into silinenkayitlar (zhareketno, tablo, kullaniciadi, hareketno, tarih, saat) values "
             "(1, 'SSS_HR_BASNAKILFIYATLI', 'ALI', 3, '2025-05-21', '08:00:00')");
    }
    // Equality compares all fields, the amounts exactly; that holds here because the seeded
    // amounts are whole numbers.
    struct Satir {
        QString tablo, kullanici, tip;
        qint64 no;
        double miktar, tutar;
        bool operator==(const Satir&) const = default;
    };
    QList<Satir> satirlar(const MemTable& mt)
    {
        QList<Satir> l;
        for (int r = 0; r < mt.rowCount(); ++r) {
            const auto v = [&](const char* a) { return mt.value(r, QLatin1String(a)); };
            // Id is a running number from 1 in the order of the rows. Checking it here covers each
            // filtered list too, where the numbering must start again without gaps.
            EXPECT_EQ(v("Id").toInt(), r + 1);
            l << Satir{v("TabloAdi").toString(), v("ZKullanici").toString(), v("ZTip").toString(), v("HareketNo").toLongLong(),
                       v("Miktar").toDouble(), v("Tutar").toDouble()};
        }
        return l;
    }
};

TEST_F(KullaniciIslemleriTest, BothViewsListInDateTimeAndOperationOrderAndTheFiltersNarrow)
{
    kayitlar();
    // Quantity is 0 for the cash receipt, whose lines have none, and both figures are 0 for the
    // transfer, which is seeded without lines.
    const Satir silme{QStringLiteral("KASATAHSIL"), QStringLiteral("AYSE"), QStringLiteral("Silme"), 7, 0, 500};
    const Satir degistirme{QStringLiteral("SEVK"), QStringLiteral("MEHMET"), QStringLiteral("Degistirme"), 12, 4, 400};
    const Satir nakil{QStringLiteral("NAKIL FIYATLI"), QStringLiteral("ALI"), QStringLiteral("Silme"), 3, 0, 0};
    MemTable mt;
    KullaniciIslemleriService s(*dm);
    // One table serves all runs, so topla() must replace its contents; rows left from an earlier
    // run would show up in the shorter lists.
    const auto calistir = [&](const KullaniciIslemleriFiltre& f) {
        EXPECT_TRUE(s.topla(f, mt));
        return satirlar(mt);
    };
    // Expected order: 20 May 09:15, 20 May 11:40, then 21 May 08:00.
    EXPECT_EQ(calistir({}), (QList<Satir>{silme, degistirme, nakil})) << "no filter: every row of both views";
    EXPECT_EQ(mt.value(0, QStringLiteral("CariUnvan")).toString(), QStringLiteral("MODA BUTİK"));

    KullaniciIslemleriFiltre f;
    // A filter takes a switch and a value. Setting f back to {} between cases keeps one filter
    // from narrowing the next.
    f.islemVar = true;
    f.islem = QStringLiteral("Silme");
    EXPECT_EQ(calistir(f), (QList<Satir>{silme, nakil}));
    f = {};
    f.kullaniciVar = true;
    f.kullanici = QStringLiteral("MEHMET,O'BRIEN");   // a quote reaches SQL only as a value
    EXPECT_EQ(calistir(f), (QList<Satir>{degistirme}));
    f = {};
    f.tabloVar = true;
    EXPECT_EQ(calistir(f).size(), 3) << "the box without a table adds nothing";
    // Tables are chosen by the name the log shows, such as NAKIL FIYATLI, not by the database
    // table name.
    f.tablolar = {QStringLiteral("KASATAHSIL"), QStringLiteral("NAKIL FIYATLI")};
    EXPECT_EQ(calistir(f), (QList<Satir>{silme, nakil}));
    f = {};
    f.tarihVar = true;
    // The same day at both ends selects that whole day. The filter looks at the operation date:
    // the transfer itself is dated 1 May, but it was deleted on the 21st.
    f.ilk = f.son = QDate(2025, 5, 21);
    EXPECT_EQ(calistir(f), (QList<Satir>{nakil}));
    // The list offered for choosing has the two tables with deletions; SEVK is not in it although
    // the log holds a SEVK row.
    EXPECT_EQ(s.tablolar(), (QStringList{QStringLiteral("KASATAHSIL"), QStringLiteral("NAKIL FIYATLI")}));
}

TEST_F(KullaniciIslemleriTest, TheSheetHasTheHeadersInRowThreeAndNoTotals)
{
    kayitlar();
    QString yol;
    const auto eski = TFOnizleme::dosyaAcici();
    // The opener is shared by the whole program. Replacing it catches the path instead of opening
    // the sheet, and it must be put back afterwards because the lambda refers to a local variable.
    TFOnizleme::dosyaAcici() = [&](const QString& p) { yol = p; };
    {
        TFKullaniciIslemleri f;
        f.show();
        f.BtnExcel->click();
    }
    TFOnizleme::dosyaAcici() = eski;
    // Stops the test when no sheet was produced, since the reader below needs the file.
    ASSERT_TRUE(yol.endsWith(QStringLiteral("KullaniciIslemleri.xlsx"))) << yol.toStdString();
    const auto s = SheetReader::open(yol);
    const QStringList basliklar{u"TABLO ADI"_qs, u"İŞLEMİ YAPAN"_qs, u"İŞLEM TARİHİ"_qs, u"İŞLEM SAATİ"_qs, u"HAREKET NO"_qs,
                                u"TARİH"_qs,     u"CARİ NO"_qs,      u"CARİ UNVAN"_qs,   u"DEPOKOD"_qs,     u"MIKTAR"_qs,
                                u"TUTAR"_qs,     u"PARABIRIMI"_qs};
    // Rows and columns count from 0, so row 2 here is the sheet's third row.
    for (int c = 0; c < basliklar.size(); ++c)
        EXPECT_EQ(s->cell(2, c), basliklar[c]) << c;
    // Three rows down to the headers plus three log rows make 6; a totals line would make it 7.
    EXPECT_EQ(s->rowCount(), 6) << "three rows, no totals";
    EXPECT_EQ(s->cell(0, 3), u"KULLANICI İŞLEMLERİ"_qs);
    EXPECT_EQ(s->cell(3, 0), QStringLiteral("KASATAHSIL"));
    // The operation date must be a real date cell, not text that looks like one.
    EXPECT_EQ(s->kind(3, 2), SheetReader::Kind::Date);
    EXPECT_EQ(s->cell(3, 10), QStringLiteral("500"));
}

TEST_F(KullaniciIslemleriTest, TheDrillDownOpensTheLoggedDocumentReadOnlyOnlyForItsTables)
{
    struct Case {
        const char* tablo;
        const char* sinif;
        int formNo;
        bool oc;
    };
    // The names are passed as the log spells them; " NAKIL " keeps its spaces and must still find
    // its form.
    for (const Case& c : {Case{"MALGIRIS", "TFrmSatinAlma", 241000, true}, Case{"NAKIL FIYATLI", "TFNakilFiyatli", 152920, false},
                          Case{" NAKIL ", "TFrmNakil", 152500, false}, Case{"KASATEDIYE", "TFrmKasaTediye", 172120, true}}) {
        // The result is optional and is read right after, so a missing target has to end the test
        // here.
        const auto h = KullaniciIslemleriService::foyHedefi(QString::fromUtf8(c.tablo));
        ASSERT_TRUE(h) << c.tablo;
        EXPECT_EQ(QLatin1String(h->sinif), QLatin1String(c.sinif));
        EXPECT_EQ(h->formNo, c.formNo);
        EXPECT_EQ(h->oc, c.oc);
        EXPECT_TRUE(h->yonetimGoster);
    }
    // A table without a document form gives no target, and a text that merely begins with a number
    // gives no document number.
    EXPECT_FALSE(KullaniciIslemleriService::foyHedefi(QStringLiteral("CEKGIRIS")));
    EXPECT_FALSE(KullaniciIslemleriService::hareketNo(QStringLiteral("7 or 1=1")));

    kayitlar();
    // The finance screens have to be registered before the drill-down can open one of them.
    registerFinanceScreens();
    bool saltOkunur = false;
    QString no;
    TFKullaniciIslemleri f;
    f.show();
    // Clicks the button and returns the texts shown, prompts included. Without an answer it serves
    // the cases that must stop at a message before the number is asked.
    const auto foy = [&](std::optional<QString> cevap) {
        DialogScript script;
        if (cevap)
            script.answerText(*cevap);
        f.BtnFoyGoster->click();
        return script.shown();
    };
    EXPECT_EQ(foy(std::nullopt), QStringList{QStringLiteral("Tablo Seçiniz")});
    // The table box is ticked but no table is chosen, which gives a different message: exactly one
    // table is needed.
    f.chbOk1->setChecked(true);
    EXPECT_EQ(foy(std::nullopt), QStringList{QStringLiteral("Bir Adet Tablo Seçiniz")});
    f.cbCins->setChecked(QStringLiteral("KASATAHSIL"), true);
    // The document opens modally inside the click, so the code that inspects and closes it must be
    // queued first. If another window or none is active, no stays empty and the checks below fail.
    QTimer::singleShot(0, [&] {
        auto* k = qobject_cast<TFrmKasaBelgesi*>(QApplication::activeModalWidget());
        if (!k)
            return;
        no = k->EdtKasaIslemNo->text();
        // Read-only means here that both the change and the delete button are disabled.
        saltOkunur = !k->BtnDegistir->isEnabled() && !k->BtnSil->isEnabled();
        // Closing the form lets the click return; without it the test would hang.
        k->close();
    });
    // Just the number prompt appears, so the document opened without a message.
    EXPECT_EQ(foy(QStringLiteral("7")), QStringList{QStringLiteral("Hareket No : ")});
    EXPECT_EQ(no, QStringLiteral("7"));
    EXPECT_TRUE(saltOkunur);
    EXPECT_EQ(foy(QStringLiteral("yedi")), QStringList{QStringLiteral("Hareket No : ")}) << "no number: nothing opens";
    EXPECT_EQ(foy(QString()), QStringList{QStringLiteral("Hareket No : ")});

    kisitliKullanici();
    // The number is still asked first and the refusal follows. Nothing is queued to close a form,
    // because none may open for this user.
    EXPECT_EQ(foy(QStringLiteral("7")),
              (QStringList{QStringLiteral("Hareket No : "), QStringLiteral("Kasa Tahsil Ekranına Yetkiniz Bulunmamaktadır.")}));
}

} // namespace
} // namespace talvo::testing
