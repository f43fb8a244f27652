// The maturity report: the cheques not yet due in each report currency, the conditions in
// their order with the whitelist and quoting, the filters kept per user, the rows and their
// printout.
#include "accounts/CariVade.h"
#include "accounts/CariVadeService.h"
#include "accounts/tests/CariKartFixture.h"
#include "platform/CheckCombo.h"
#include "platform/IniFile.h"
#include "shell/Onizleme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace talvo::testing {
namespace {

// Runs the maturity report from cheque and ledger rows through its query to the filtered list and
// the printout. The service is tested directly for the cheque totals and the condition text, the
// form for its filters, sorting and printing. The form stores its filters in a settings file and
// previews through a static hook. Both outlive a form, so SetUp and TearDown reset them around
// each test.
class CariVadeTest : public CariKartTest {
protected:
    void SetUp() override
    {
        CariKartTest::SetUp();
        // Filters saved by an earlier run would be loaded by the next form and change its rows.
        QFile::remove(TFCariVade::ayarDosyasi());
        // The expected amounts below rest on these two rates. No pound rate is set here, which is
        // why the GBP total is expected to be 0.
        dm->KurSatisUsd = 32;
        dm->KurSatisEur = 36;
        dm->SLParaBirimleri = {QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP")};
        kart("120", QStringLiteral("000050"), QStringLiteral("VADE MUSTERI"));
        kart("320", QStringLiteral("000007"), QStringLiteral("TEDARIKCI"));
    }
    void TearDown() override
    {
        QFile::remove(TFCariVade::ayarDosyasi());
        // Puts back the normal preview, a modal dialog, after a test has replaced it.
        TFCariVade::onizleyici() = [](TFOnizleme& o) { o.exec(); };
        CariKartTest::TearDown();
    }
    // A cheque is a header and one line, tied together by bordrono. The due date is given in days
    // from today, so the cases stay before or after it whenever the tests run.
    void cek(qint64 bordro, int tip, const char* pb, double tutar, int gun, int silindi = 0)
    {
        exec(QStringLiteral("insert into om_hr_bascek (bordrono, cektip, geldigikartno, parabirimi, silindi) values "
                            "(:b, :t, 'M000050', :pb, :s)"),
             {{QStringLiteral("b"), bordro}, {QStringLiteral("t"), tip}, {QStringLiteral("pb"), QString::fromLatin1(pb)},
              {QStringLiteral("s"), silindi}});
        exec(QStringLiteral("insert into om_hr_detcekgiris (bordrono, sirano, sonbordrono, vade, tutar) values (:b, 1, :b, :v, :t)"),
             {{QStringLiteral("b"), bordro}, {QStringLiteral("v"), QDate::currentDate().addDays(gun)},
              {QStringLiteral("t"), tutar}});
    }
    // The amounts are lira whatever pb says, with dollars as a 32nd of them and nothing in EUR and
    // GBP. The argument boyut goes into the karsiliksiz column, the dimension by which the rows
    // are grouped along with account and currency.
    void hareket(const char* cari, const char* pb, const char* boyut, double borc, double alacak, const char* drm = "1",
                 int silindi = 0)
    {
        exec(QStringLiteral("insert into om_hr_carihareket (hareketno, carino, parabirimi, karsiliksiz, borc, alacak, "
                            "dborc_tl, dalacak_tl, dborc_usd, dalacak_usd, dborc_eur, dalacak_eur, dborc_gbp, "
                            "dalacak_gbp, drm, silindi) values (:n, :c, :pb, :k, :b, :a, :b, :a, :bu, :au, 0, 0, 0, 0, "
                            ":d, :s)"),
             {{QStringLiteral("n"), ++m_no}, {QStringLiteral("c"), QString::fromLatin1(cari)},
              {QStringLiteral("pb"), QString::fromLatin1(pb)}, {QStringLiteral("k"), QString::fromLatin1(boyut)},
              {QStringLiteral("b"), borc}, {QStringLiteral("a"), alacak}, {QStringLiteral("bu"), borc / 32},
              {QStringLiteral("au"), alacak / 32}, {QStringLiteral("d"), QString::fromLatin1(drm)},
              {QStringLiteral("s"), silindi}});
    }
    // Only the first three count, as the others were due yesterday, are deleted or fall due today.
    // Type 8 is subtracted: 2000 - 400 = 1600 TL, and the 50 USD come on top.
    void chequesOfTheDoneWhen()
    {
        cek(1, 1, "TL", 2000, 7);
        cek(2, 8, "TL", 400, 1);
        cek(3, 9, "USD", 50, 3);
        cek(4, 0, "TL", 700, -1);
        cek(5, 0, "TL", 900, 5, 1);
        cek(6, 0, "TL", 300, 0);   // due today: not counted
    }
    // Keeps the row order, so a comparison checks the sorting as well as the selection.
    QStringList satirlar(const MemTable& mt)
    {
        QStringList l;
        for (int r = 0; r < mt.rowCount(); ++r)
            l << mt.value(r, QStringLiteral("CariNo")).toString() + QLatin1Char('/')
                     + mt.value(r, QStringLiteral("ParaBirimi")).toString() + QLatin1Char('/')
                     + mt.value(r, QStringLiteral("Karsiliksiz")).toString();
        return l;
    }
    // Raised before each insert, so every ledger row of a test has its own number.
    qint64 m_no = 0;
};

TEST_F(CariVadeTest, ChequesNotYetDueInEachReportCurrency)
{
    chequesOfTheDoneWhen();
    CariVadeService s(*dm);
    struct Durum {
        const char* pb;
        // In TL 1600 + 50 * 32 = 3200, in USD 1600 / 32 + 50 = 100. For EUR the dollars go through
        // the cross rate 36 / 32 = 1.125, so both parts give 44.44.
        double beklenen;
    } const durumlar[] = {{"TL", 3200}, {"USD", 100}, {"EUR", 1600.0 / 36 + 50 / (36.0 / 32)}, {"GBP", 0}};
    for (const Durum& d : durumlar)
        EXPECT_NEAR(s.VadeCek(QStringLiteral("M000050"), QString::fromLatin1(d.pb)), d.beklenen, 1e-9) << d.pb;
    EXPECT_NEAR(s.VadeCek(QStringLiteral("M000050"), QStringLiteral("EUR")), 88.8888888, 1e-6);
    // An account without cheques gives 0 and no error.
    EXPECT_EQ(s.VadeCek(QStringLiteral("S000007"), QStringLiteral("TL")), 0);

    // a rate of 0 never divides: the currency that needs it counts nothing
    dm->KurSatisUsd = 0;
    // Without a dollar rate the USD cheque drops out of the lira total and 1600 TL remain. In the
    // dollar total it is the other way round: the lira cheques drop out and the 50 USD stay.
    EXPECT_NEAR(s.VadeCek(QStringLiteral("M000050"), QStringLiteral("TL")), 1600, 1e-9);
    EXPECT_NEAR(s.VadeCek(QStringLiteral("M000050"), QStringLiteral("USD")), 50, 1e-9);
    EXPECT_NEAR(s.VadeCek(QStringLiteral("M000050"), QStringLiteral("EUR")), 1600.0 / 36, 1e-9);
}

TEST_F(CariVadeTest, ConditionsInOrderWithQuotedTextsAndTheCurrencyWhitelist)
{
    CariVadeFiltre f;
    EXPECT_EQ(CariVadeService::kosullar(f), QString());
    f.cariNo = true;
    // The text is split at the comma and each part quoted, with the apostrophe doubled, so M'2
    // stays one value.
    f.cariNoMetni = QStringLiteral("M1,M'2");
    f.drm = true;
    f.drmDurumlari = {{QStringLiteral("Hepsi"), false}, {QStringLiteral("1"), true}, {QStringLiteral("2"), false},
                      {QStringLiteral("3"), true}};
    f.karsiliksiz = true;
    f.cariBoyut = true;
    // "Hepsi" is not a currency and leaves no trace in the condition.
    f.paraBirimleri = {QStringLiteral("Hepsi"), QStringLiteral("TL"), QStringLiteral("EUR")};
    f.ms = true;
    // Customers and suppliers both ticked means no restriction, so the expected text has no part
    // for them.
    f.musteri = f.satici = true;
    EXPECT_EQ(CariVadeService::kosullar(f),
              QStringLiteral(" and  (ch.CariNo in ('M1','M''2')) and ( DRM='1' or DRM='3') and (ch.Karsiliksiz ='0') "
                             "and (ch.ParaBirimi = 'TL' or ch.ParaBirimi = 'EUR')"));
    // The currency becomes part of a column name and cannot be bound or quoted, so it must match
    // the list exactly. Even "tl" in small letters is refused.
    for (const char* kotu : {"TL, x", "tl", "CHF"})
        EXPECT_THROW(CariVadeService::dokumKolonu(QString::fromLatin1(kotu)), Error) << kotu;
    f.dokumPb = QStringLiteral("USD");
    EXPECT_TRUE(CariVadeService::sorgu(f).contains(QStringLiteral("Sum(ch.Dborc_usd-ch.DAlacak_usd)")));
}

TEST_F(CariVadeTest, FiltersAreKeptPerUserAndSelectTheRows)
{
    hareket("M000050", "TL", "0", 1000, 200);
    hareket("M000050", "USD", "0", 320, 0);
    hareket("M000050", "EUR", "1", 50, 0, "3");
    hareket("S000007", "TL", "0", 0, 500, "2");
    hareket("S000007", "TL", "0", 999, 0, "1", 1);   // deleted: never counted
    {
        TFCariVade f;
        f.show();
        f.BtnYazdir->setFocus();
        ASSERT_TRUE(f.satirlariKur());
        // Four groups, ordered by account and then currency. The deleted row of 999 would
        // otherwise turn the supplier's -500 into 499.
        EXPECT_EQ(satirlar(f.mt_AnaSorgu1),
                  (QStringList{QStringLiteral("M000050/EUR/1"), QStringLiteral("M000050/TL/0"),
                               QStringLiteral("M000050/USD/0"), QStringLiteral("S000007/TL/0")}));
        EXPECT_EQ(f.mt_AnaSorgu1.value(3, QStringLiteral("Tutar")).toDouble(), -500);
        EXPECT_EQ(f.mt_AnaSorgu1.value(1, QStringLiteral("clc_CariUnvan")).toString(), QStringLiteral("VADE MUSTERI"));
        // A group of dimension 1 puts its amount into clc_KDTutar and leaves clc_DTutar at 0,
        // which lets the two kinds be totalled apart.
        EXPECT_EQ(f.mt_AnaSorgu1.value(0, QStringLiteral("clc_KDTutar")).toDouble(), 50);
        EXPECT_EQ(f.mt_AnaSorgu1.value(0, QStringLiteral("clc_DTutar")).toDouble(), 0);
        // The group key is account, dimension and currency in a row: M000050, 0, TL.
        EXPECT_EQ(f.mt_AnaSorgu1.value(1, QStringLiteral("clc_Grup")).toString(), QStringLiteral("M0000500TL"));

        // currency filter TL and USD; "Hepsi" ticked with them changes nothing
        f.ccb_FiltreParaBirimi->setChecked(QStringLiteral("TL"), true);
        f.ccb_FiltreParaBirimi->setChecked(QStringLiteral("USD"), true);
        ASSERT_TRUE(f.satirlariKur());
        const QStringList tlUsd{QStringLiteral("M000050/TL/0"), QStringLiteral("M000050/USD/0"),
                                QStringLiteral("S000007/TL/0")};
        EXPECT_EQ(satirlar(f.mt_AnaSorgu1), tlUsd);
        f.ccb_FiltreParaBirimi->setChecked(QStringLiteral("Hepsi"), true);
        ASSERT_TRUE(f.satirlariKur());
        EXPECT_EQ(satirlar(f.mt_AnaSorgu1), tlUsd);

        // "CARİ BOYUT" unticked: every dimension, whatever its list holds
        f.ccb_FiltreParaBirimi->uncheckAll();
        // The tick in the list has no effect until the box beside it is checked, so all four rows
        // remain.
        f.ccb_Karsiliksiz->setChecked(QStringLiteral("1"), true);
        ASSERT_TRUE(f.satirlariKur());
        EXPECT_EQ(f.mt_AnaSorgu1.rowCount(), 4);
        f.chb_Karsiliksiz->setChecked(true);
        ASSERT_TRUE(f.satirlariKur());
        EXPECT_EQ(satirlar(f.mt_AnaSorgu1), QStringList{QStringLiteral("M000050/EUR/1")});
        f.chb_Karsiliksiz->setChecked(false);

        // DRM 1 and 3, sorted by amount
        f.chb_Drm->setChecked(true);
        f.ccb_Drm->setChecked(QStringLiteral("1"), true);
        f.ccb_Drm->setChecked(QStringLiteral("3"), true);
        f.cb_Siralama->setCurrentText(QStringLiteral("Tutar"));
        f.cb_DokumParaBirimi->setCurrentText(QStringLiteral("USD"));
        // States 1 and 3 leave out the supplier's row of state 2, and the EUR filter then leaves a
        // single group.
        f.ccb_FiltreParaBirimi->setChecked(QStringLiteral("EUR"), true);
        ASSERT_TRUE(f.satirlariKur());
        EXPECT_EQ(satirlar(f.mt_AnaSorgu1), QStringList{QStringLiteral("M000050/EUR/1")});
        // The form is closed before the settings file is read below, so the file holds the last
        // state of the filters.
        f.close();
    }
    IniFile ini(TFCariVade::ayarDosyasi());
    // The ticked codes are joined with a comma in front of each, hence the one at the start.
    EXPECT_EQ(ini.readString(QStringLiteral("CariVade"), QStringLiteral("ccb_Drm")), QStringLiteral(",1,3"));
    EXPECT_EQ(ini.readString(QStringLiteral("CariVade"), QStringLiteral("chb_Drm")), QStringLiteral("1"));

    TFCariVade g;
    g.show();
    EXPECT_TRUE(g.chb_Drm->isChecked());
    EXPECT_TRUE(g.ccb_Drm->isEnabled());
    // The account filter was never ticked, so its input stays disabled while the DRM list is
    // enabled again.
    EXPECT_FALSE(g.Ed_CariNo->isEnabled());
    EXPECT_EQ(g.ccb_Drm->checkedCodes(), (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
    // the report currency and the currency ticks come back on the refilled lists
    EXPECT_EQ(g.cb_DokumParaBirimi->currentText(), QStringLiteral("USD"));
    EXPECT_EQ(g.ccb_FiltreParaBirimi->checkedCodes(), QStringList{QStringLiteral("EUR")});
    EXPECT_EQ(g.cb_Siralama->currentText(), QStringLiteral("Tutar"));
}

TEST_F(CariVadeTest, ThePrintoutShowsTheGroupsAndTheChequeTotal)
{
    chequesOfTheDoneWhen();
    hareket("M000050", "TL", "0", 1000, 200);
    // Differs from the row above by dimension, so that the printout has an amount for the second
    // kind of balance too.
    hareket("M000050", "TL", "1", 300, 0);
    QStringList metinler;
    // Stands in for the modal preview, which would wait for a user, and collects the text of all
    // pages.
    TFCariVade::onizleyici() = [&](TFOnizleme& o) {
        o.frxReport1.prepare();
        for (int p = 0; p < o.frxReport1.pageCount(); ++p)
            metinler << o.frxReport1.pageText(p);
    };
    TFCariVade f;
    f.show();
    f.BtnYazdir->click();
    const QString metin = metinler.join(QLatin1Char('\n'));
    EXPECT_TRUE(metin.contains(u8("CARİ VADE RAPORU"))) << metin.toStdString();
    EXPECT_TRUE(metin.contains(u8("Cari Bakiye")));
    EXPECT_TRUE(metin.contains(u8("Karşılıksız Bakiye")));
    // The cheque total of 3200 TL worked out above, in Turkish number format; the 800,00 below is
    // 1000 - 200.
    EXPECT_TRUE(metin.contains(QStringLiteral("3.200,00")));
    EXPECT_TRUE(metin.contains(QStringLiteral("800,00")));

    // "DÜZENLE" opens the same template in the editor
    QString duzenlenen;
    const auto eski = TFOnizleme::duzenleyici();
    TFOnizleme::duzenleyici() = [&](report::Report& r, QWidget*) { duzenlenen = r.fileName(); };
    f.BtnDuzenle->click();
    TFOnizleme::duzenleyici() = eski;
    EXPECT_TRUE(duzenlenen.endsWith(QStringLiteral("Rapor/CariVade.trp"))) << duzenlenen.toStdString();

    // a missing template says so and prints nothing
    QTemporaryDir bos;
    // Pointing the program folder at an empty directory makes the template impossible to find.
    dm->ExeYolu = bos.path() + QLatin1Char('/');
    DialogScript script;
    // Drops the pages of the first printout, so that an empty list proves the second click printed
    // nothing.
    metinler.clear();
    f.BtnYazdir->click();
    EXPECT_TRUE(script.lastShown().startsWith(u8("Rapor şablonu bulunamadı: "))) << script.lastShown().toStdString();
    EXPECT_TRUE(metinler.isEmpty());
}

} // namespace
} // namespace talvo::testing
