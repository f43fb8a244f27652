/*
 * Drives the currency conversion form by its widgets and handlers, or saves through the service,
 * and then reads the stored rows back with SQL. The counters start at 11 and 300, so the first
 * saved document is number 12 and its voucher 301. Several tests fill the form with doldur, press
 * a button and compare the fields, the form's mode and the tables. Where nothing may be written,
 * durum is taken before and after and the two texts must match. DialogScript records the messages
 * a form shows and supplies the queued answers to its questions.
 */
#include "core/Dm.h"
#include "core/DegisiklikDenetimi.h"
#include "core/tests/DegisiklikNo.h"
#include "finance/DovizCevirim.h"
#include "finance/DovizCevirimForm.h"
#include "finance/tests/DovizCevirimFixture.h"
#include "finance/IslemKuruTanimla.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"
#include "shell/Screens.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace talvo;
using namespace talvo::testing;

namespace {

class DovizCevirimTest : public talvo::testing::DovizCevirimFixture {
protected:
    void SetUp() override
    {
        // The base SetUp comes first because it creates dm and opens the company database that the
        // counter and rate statements write to.
        DovizCevirimFixture::SetUp();
        // A counter holds the last number drawn, not the next one; the numbers the tests expect
        // are these starting values plus one for each new document.
        sayac("DovizCevirimHareketNo", 11);
        sayac("OnMhsFis", 300);
        // The same three rates that doldur and the fixture's kaydet use, so documents saved either
        // way agree with the day's table.
        kurlar(TDm::GetSqlDate(), 33.3, 36.1, 41.2);
    }
    void sayac(const char* ad, qint64 v)
    {
        // Keyed on tabloadi, so setting a counter that already has a row overwrites it instead of
        // adding a second one.
        exec("update or insert into referanslar (tabloadi, referans, aciklama) values (:t, :r, '') matching (tabloadi)",
             {{"t", ad}, {"r", v}});
    }
    qint64 sayacDegeri(const char* ad)
    {
        return scalar("select referans from referanslar where tabloadi=:t", {{"t", ad}}).toLongLong();
    }
    // A rate of 0 or below writes no row, which is how a test gets a day without that currency:
    // 30, 0, 40 stores USD and GBP. It does not remove a row that is already there. Buying and
    // selling rate get the same value, so these tests cannot tell which of the two the form reads.
    void kurlar(const QDate& gun, double usd, double eur, double gbp)
    {
        for (const auto& [pb, kur] : {std::pair{"USD", usd}, {"EUR", eur}, {"GBP", gbp}})
            if (kur > 0)
                exec("update or insert into kurlar (tarih, parabirimi, aliskur, satiskur) values (:t, :p, :k, :k) "
                     "matching (tarih, parabirimi)",
                     {{"t", gun}, {"p", pb}, {"k", kur}});
    }
    // Gives the first row as a map from column name to value, and an empty map when no row
    // matches; the tests read isEmpty as the row being gone. Names are lower-cased because
    // Firebird returns unquoted names in capitals, and a key in another case would silently read
    // as an invalid value that converts to 0 or an empty text.
    QVariantMap satirOku(const char* sql, const QVariantMap& b)
    {
        SqlQuery q = dm->DbBaglanti.query(QString::fromUtf8(sql));
        q.bindAll(b).exec();
        QVariantMap m;
        if (q.next())
            for (const QString& c : q.columnNames())
                m.insert(c.toLower(), q.value(c));
        return m;
    }
    QVariantMap belgeSatiri(qint64 no) { return satirOku("select * from om_hr_dovizcevirim where hareketno=:h", {{"h", no}}); }
    QVariantMap fisBasligi(qint64 no) { return satirOku("select * from om_hr_basfis where hareketno=:h", {{"h", no}}); }
    // Row 1 of a conversion voucher is the debit of the target account, row 2 the credit of the
    // source account.
    QVariantMap fisSatiri(qint64 no, int sira)
    {
        return satirOku("select * from om_hr_detfis where hareketno=:h and sirano=:s", {{"h", no}, {"s", sira}});
    }
    // counts of documents and voucher rows, and the two counters
    QString durum()
    {
        // Right after SetUp this reads "0 belge, 0 fiş, 0 satır, no 11, fiş 300". The counters are
        // part of it so that a number used up by a failed save shows as well; changed values
        // inside existing rows do not.
        return QStringLiteral("%1 belge, %2 fiş, %3 satır, no %4, fiş %5")
            .arg(scalar("select count(*) from om_hr_dovizcevirim").toInt())
            .arg(scalar("select count(*) from om_hr_basfis").toInt())
            .arg(scalar("select count(*) from om_hr_detfis").toInt())
            .arg(sayacDegeri("DovizCevirimHareketNo"))
            .arg(sayacDegeri("OnMhsFis"));
    }
    // The form in add mode with EUR 500 from the EUR bank into the USD cash desk.
    void doldur(TFDovizCevirim& f, const QString& drm = QStringLiteral("3"))
    {
        // Switches to add mode first, so it also works on a form that has just saved or is still
        // adding, and a test can call it repeatedly.
        f.BtnEkleClick();
        // adding keeps the form's rates: set them as the day's
        f.IslemKurUsd = 33.3;
        f.IslemKurEur = 36.1;
        f.IslemKurGbp = 41.2;
        // Assigning the three members does not touch the rates grid; this call carries them into
        // it.
        f.KurlariDoldur();
        f.EdtKaynakPortfoy->setText(kEurBanka);
        // setText does not emit editingFinished, so the handler for leaving the field is called by
        // hand.
        f.EdtKaynakPortfoyExit();
        f.EdtHedefPortfoy->setText(kUsdKasa);
        f.EdtHedefPortfoyExit();
        f.EdtAciklama->setText(QStringLiteral("Euro bozdurma"));
        // Drm "3" makes the saved voucher take a daily number, "2" leaves that number 0; the save
        // test covers both.
        f.cb_Drm->setCurrentText(drm);
        f.EdtKaynakTutar->setText(QStringLiteral("500"));
        f.CbKaynakPB->setCurrentText(QStringLiteral("EUR"));
        f.CbHedefPB->setCurrentText(QStringLiteral("USD"));
        // Recomputes once the amount, both currencies and the rates are in: 500 * 36.1 / 33.3
        // gives 542,04 in the target field.
        f.mtAfterPost();
    }
    // Saves straight through the service, from the TL cash desk to the USD one whatever the
    // currencies are. The base call is qualified because this method hides the base one of the
    // same name.
    qint64 kaydet(const QString& kaynakPb, double tutar, const QString& hedefPb, double hedef, const QDate& gun)
    {
        return DovizCevirimFixture::kaydet(kTlKasa, kaynakPb, tutar, kUsdKasa, hedefPb, hedef, gun);
    }
};

} // namespace

// Runs one form through several rate and currency combinations. Parity is the source rate over the
// target rate, with TL as 1; the label is the target amount, already rounded to cents, times the
// target rate.
TEST_F(DovizCevirimTest, TheParityTargetAndTlLabelFollowTheRatesGrid)
{
    struct Case {
        const char* kaynakPb;
        const char* tutar;
        const char* hedefPb;
        double usd, eur;
        const char* parite;
        const char* hedef;
        const char* yasal;
    };
    // EUR to USD: 36.1 / 33.3 = 1.084084, shown with five decimals; 500 times that is 542.04, and
    // 542.04 * 33.3 = 18049.93 rather than the 18050 of 500 * 36.1. USD to EUR: 32.5 / 35 =
    // 0.92857, and 928.57 * 35 = 32499.95. With USD at 0 the parity, target and label come out as
    // 0; the label's format drops the zero before the comma.
    const Case cases[] = {
        {"EUR", "500", "USD", 33.3, 36.1, "1,08408", "542,04", "18.049,93 TL"},
        {"TL", "1.000", "TL", 33.3, 36.1, "1", "1.000,00", "1.000,00 TL"},
        {"USD", "1.000", "EUR", 32.5, 35, "0,92857", "928,57", "32.499,95 TL"},
        {"TL", "1.000", "USD", 0, 35, "0", "0,00", ",00 TL"},   // no target rate: nothing is divided by it
    };
    TFDovizCevirim f;
    f.show();
    for (const Case& c : cases) {
        f.BtnEkleClick();
        // The rates go in after the add and before KurlariDoldur, so that grid and computation see
        // this case's values and not the previous ones.
        f.IslemKurUsd = c.usd;
        f.IslemKurEur = c.eur;
        f.KurlariDoldur();
        f.EdtKaynakTutar->setText(QString::fromLatin1(c.tutar));
        f.CbKaynakPB->setCurrentText(QLatin1String(c.kaynakPb));
        f.CbHedefPB->setCurrentText(QLatin1String(c.hedefPb));
        f.mtAfterPost();
        EXPECT_EQ(f.lb_parite->text(), QLatin1String(c.parite)) << c.kaynakPb << c.hedefPb;
        EXPECT_EQ(f.EdtHedefTutar->text(), QLatin1String(c.hedef)) << c.kaynakPb << c.hedefPb;
        EXPECT_EQ(f.lb_YasalTutar->text(), QString::fromUtf8(c.yasal)) << c.kaynakPb << c.hedefPb;
    }
    // the grid: TL 1, EUR, USD, GBP in this order
    QStringList satirlar;
    // Reads Kur through the column's displayText to check the format the user sees; a zero appears
    // there as ",0000".
    for (int r = 0; r < f.mt->rowCount(); ++r)
        satirlar << f.mt->value(r, QStringLiteral("ParaBirimi")).toString() + QLatin1Char('=')
                        + f.dbgKurlar->columnByField(QStringLiteral("Kur"))->displayText(f.mt->value(r, QStringLiteral("Kur")));
    // The rates left by the last case: USD 0 and EUR 35. The loop does not set GBP, so its 41,2
    // stems from the rate SetUp stored for today.
    EXPECT_EQ(satirlar.join(u' '), QStringLiteral("TL=1,0000 EUR=35,0000 USD=,0000 GBP=41,2000"));
    EXPECT_FALSE(f.CbKaynakPB->isEditable()) << "only the four codes can be chosen";
    EXPECT_EQ(f.CbKaynakPB->count(), 4);
}

TEST_F(DovizCevirimTest, ASaveWritesTheDocumentAndABalancedVoucher)
{
    const QDate bugun = TDm::GetSqlDate();
    // the day's highest "MAHSUP" daily number is 4; another kind's higher number does not count
    exec("insert into om_hr_basfis (hareketno, tarih, ttm, gunlukfisno, drm) values (50, :t, 'MAHSUP', 4, '1')", {{"t", bugun}});
    exec("insert into om_hr_basfis (hareketno, tarih, ttm, gunlukfisno, drm) values (51, :t, 'TAHSIL', 9, '1')", {{"t", bugun}});
    DialogScript script;
    TFDovizCevirim f;
    f.show();
    doldur(f);
    // The number is shown on adding as the counter plus one, but the counter itself moves at the
    // save: the next test finds it unchanged after adding and a refused save.
    EXPECT_EQ(f.EdtHareketNo->text(), "12");
    f.BtnKaydetClick();
    ASSERT_TRUE(script.shown().isEmpty()) << script.lastShown().toStdString();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(f.EdtHareketNo->text(), "12");

    const QVariantMap d = belgeSatiri(12);
    ASSERT_FALSE(d.isEmpty());
    // The link is held as text. It names the voucher, and the voucher's originid names the
    // document in turn, so each can be found from the other.
    EXPECT_EQ(d.value("link_onmhsfisno").toString(), "301");
    // The source account is credited and the target account debited.
    EXPECT_EQ(d.value("alacakhesapno").toString(), kEurBanka);
    EXPECT_EQ(d.value("borchesapno").toString(), kUsdKasa);
    EXPECT_EQ(d.value("alacakparabirimi").toString(), "EUR");
    EXPECT_EQ(d.value("borcparabirimi").toString(), "USD");
    EXPECT_DOUBLE_EQ(d.value("tutar").toDouble(), 500);
    EXPECT_NEAR(d.value("hedeftutar").toDouble(), 542.04, 1e-9);
    EXPECT_EQ(d.value("drm").toString(), "3");
    EXPECT_EQ(d.value("syskullanici").toString(), "Talvo");
    EXPECT_TRUE(d.value("id").toString().startsWith(u'{'));
    // kur1 to kur3 hold USD, EUR and GBP in that order. The six after them must read as 0, which a
    // null column would do as well.
    const double kurlar[] = {33.3, 36.1, 41.2, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 9; ++i)
        EXPECT_DOUBLE_EQ(d.value(QStringLiteral("kur%1").arg(i + 1)).toDouble(), kurlar[i]) << i + 1;

    const QVariantMap h = fisBasligi(301);
    // 4 + 1; with the TAHSIL row counted it would be 10.
    EXPECT_EQ(h.value("gunlukfisno").toLongLong(), 5);
    EXPECT_EQ(h.value("ttm").toString(), "MAHSUP");
    EXPECT_EQ(h.value("origintablo").toString(), "DOVIZCEVIRIM");
    EXPECT_EQ(h.value("origintip").toString(), "DOVIZCEVIRIM");
    EXPECT_EQ(h.value("originid").toString(), "12");
    EXPECT_EQ(h.value("drm").toString(), "3");
    EXPECT_DOUBLE_EQ(h.value("kureur").toDouble(), 36.1);
    EXPECT_DOUBLE_EQ(h.value("kur3").toDouble(), 41.2);
    EXPECT_DOUBLE_EQ(h.value("kur4").toDouble(), 0);

    const QVariantMap b = fisSatiri(301, 1), a = fisSatiri(301, 2);
    EXPECT_EQ(b.value("hesapno").toString(), kUsdKasa);
    // The debit text puts the account's title, here without its last word HESABI, before the
    // description; the credit text is the description alone.
    EXPECT_EQ(b.value("aciklama").toString(), QStringLiteral("DÖVİZ KASASI USD Euro bozdurma"));
    EXPECT_EQ(b.value("parabirimi").toString(), "USD");
    EXPECT_EQ(b.value("dparabirimi").toString(), "USD");
    EXPECT_NEAR(b.value("borctutar").toDouble(), 542.04, 1e-9);
    EXPECT_NEAR(b.value("borctutarusd").toDouble(), 542.04, 1e-9);
    // The debit's TL amount equals the source side, 500 * 36.1 = 18050, and not 542.04 * 33.3 =
    // 18049.93. Both rows therefore carry the same TL amount; valuing each side at its own rate
    // would leave the voucher 7 cents apart.
    EXPECT_NEAR(b.value("borctutartl").toDouble(), 18050, 1e-9);
    EXPECT_NEAR(b.value("borctutareur").toDouble(), 500, 1e-9);
    EXPECT_DOUBLE_EQ(b.value("alacaktutar").toDouble(), 0);
    EXPECT_EQ(a.value("hesapno").toString(), kEurBanka);
    EXPECT_EQ(a.value("aciklama").toString(), "Euro bozdurma");
    EXPECT_EQ(a.value("parabirimi").toString(), "EUR");
    EXPECT_DOUBLE_EQ(a.value("alacaktutar").toDouble(), 500);
    EXPECT_DOUBLE_EQ(a.value("alacaktutareur").toDouble(), 500);
    EXPECT_NEAR(a.value("alacaktutartl").toDouble(), 18050, 1e-9);
    // Here USD is a converted value, 18050 / 33.3, kept unrounded, while the debit row has the
    // rounded 542.04 that the document states.
    EXPECT_NEAR(a.value("alacaktutarusd").toDouble(), 542.042042042042, 1e-9);
    EXPECT_DOUBLE_EQ(a.value("borctutar").toDouble(), 0);
    // the voucher balances in TL
    EXPECT_DOUBLE_EQ(scalar("select sum(borctutartl) - sum(alacaktutartl) from om_hr_detfis where hareketno=301").toDouble(), 0);

    // Drm "2": no daily number
    doldur(f, QStringLiteral("2"));
    f.BtnKaydetClick();
    // Both counters move on as usual, to document 13 and voucher 302, although no daily number is
    // given.
    EXPECT_EQ(fisBasligi(302).value("gunlukfisno").toLongLong(), 0);
    EXPECT_EQ(f.EdtHareketNo->text(), "13");
}

// Each case spoils a filled form, saves, and expects exactly one message, the focus on the field
// to correct, add mode kept and no row or number used.
TEST_F(DovizCevirimTest, SaveChecksComeInOrderAndWriteNothing)
{
    TFDovizCevirim f;
    f.show();
    // Taken before the first doldur, so it also proves that adding alone draws no number.
    const QString once = durum();
    struct Case {
        std::function<void()> boz;
        const char* mesaj;
        QWidget* odak;
    };
    // The first two cases break several things at once to pin the order: the first lacks both
    // accounts and the EUR rate, yet the source account is what gets reported. GBP at 0 stops a
    // EUR to USD conversion too, so even a rate the conversion does not use is required. That
    // check reads the IslemKur members, since the grid is not refilled here. In the TL case 499 is
    // entered last and stands against a source of 500.
    const Case cases[] = {
        {[&] { f.EdtKaynakPortfoy->clear(); f.EdtHedefPortfoy->clear(); f.IslemKurEur = 0; },
         "KaynakPortfoyNo Giriniz!", f.EdtKaynakPortfoy},
        {[&] { f.EdtHedefPortfoy->clear(); f.IslemKurEur = 0; }, "HedefPortfoyNo Giriniz!", f.EdtHedefPortfoy},
        {[&] { f.IslemKurGbp = 0; }, "Seçilen tarihteki kur tanımlı değil!", f.Tarih},
        {[&] {
             f.CbKaynakPB->setCurrentText(QStringLiteral("TL"));
             f.CbHedefPB->setCurrentText(QStringLiteral("TL"));
             f.EdtHedefTutar->setText(QStringLiteral("499"));
         },
         "TL'den TL'ye çevirimde kaynak ve hedef tutarı aynı olmalıdır!", f.EdtHedefTutar},
    };
    for (const Case& c : cases) {
        doldur(f);
        c.boz();
        // A new script for each case, so that shown holds this case's message alone.
        DialogScript script;
        f.BtnKaydetClick();
        EXPECT_EQ(script.shown(), QStringList{QString::fromUtf8(c.mesaj)});
        // focusWidget gives the child that setFocus was last called on, which works even when the
        // test window is not the active one.
        EXPECT_EQ(f.focusWidget(), c.odak) << c.mesaj;
        EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
        EXPECT_EQ(durum(), once) << c.mesaj;
    }
    // the same amount on both TL sides is a conversion like any other
    doldur(f);
    f.CbKaynakPB->setCurrentText(QStringLiteral("TL"));
    f.CbHedefPB->setCurrentText(QStringLiteral("TL"));
    // Recomputing gives parity 1 and a target equal to the 500 of the source, which satisfies the
    // check that 499 failed.
    f.mtAfterPost();
    DialogScript script;
    f.BtnKaydetClick();
    EXPECT_TRUE(script.shown().isEmpty()) << script.lastShown().toStdString();
    // Number 12 is still free: none of the refused saves used it up.
    EXPECT_DOUBLE_EQ(belgeSatiri(12).value("hedeftutar").toDouble(), 500);
}

TEST_F(DovizCevirimTest, AFailingWriteSaysWhyAndKeepsModeAndFields)
{
    // The trigger below raises this exception on each insert into the document table, so the save
    // passes the form's checks and fails in the database itself.
    exec("create exception e_deneme 'belge yazılamadı'");
    exec("create trigger t_deneme for om_hr_dovizcevirim before insert as begin exception e_deneme; end");
    const QString once = durum();
    TFDovizCevirim f;
    f.show();
    doldur(f);
    DialogScript script;
    f.BtnKaydetClick();
    // Compared by its start and by the exception's text, not as a whole, because the database puts
    // wording of its own around that text.
    EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("Kayıt Tamamlanamadı!\nEDatabaseError ... ")))
        << script.lastShown().toStdString();
    EXPECT_TRUE(script.lastShown().contains(QStringLiteral("belge yazılamadı")));
    // The form stays in add mode with its fields, so the user can save again without typing the
    // document anew.
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(f.EdtKaynakPortfoy->text(), kEurBanka);
    EXPECT_EQ(f.EdtHedefTutar->text(), "542,04");
    EXPECT_EQ(durum(), once) << "counters and voucher taken back";
}

TEST_F(DovizCevirimTest, TheDateLockDecidesAChangeWhichReplacesTheVoucherAndKeepsTheDocument)
{
    // The lock is set before the two saves and the service still takes both; the refusal comes
    // from the form's change button. The document 10 days ahead reaches the limit of 10, the one 9
    // days back stays inside it.
    dm->FlgEntegreGun = 10;
    const QDate bugun = TDm::GetSqlDate();
    const qint64 ileri = kaydet(QStringLiteral("TL"), 1000, QStringLiteral("USD"), 30, bugun.addDays(10));
    const qint64 geri = kaydet(QStringLiteral("TL"), 1000, QStringLiteral("USD"), 30, bugun.addDays(-9));
    ASSERT_EQ(ileri, 12);
    ASSERT_EQ(geri, 13);
    const QVariantMap once = belgeSatiri(geri);
    const qint64 eskiFis = once.value("link_onmhsfisno").toLongLong();

    TFDovizCevirim f;
    f.show();
    f.dxBarLargeButton1->click();   // first: 12
    ASSERT_EQ(f.EdtHareketNo->text(), "12");
    {
        // The block ends this script before the next one is created, so each sees its own
        // messages.
        DialogScript script;
        f.BtnDegistir->click();
        EXPECT_EQ(script.shown(), QStringList{QStringLiteral("Entegre Tarihi Geçmiş Kayıtlarda Değişiklik Yapılamaz!")});
        EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    }
    f.dxBarLargeButton3->click();   // next: 13
    ASSERT_EQ(f.EdtHareketNo->text(), "13");
    DialogScript script;
    f.BtnDegistir->click();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    // In change mode neither the number nor the account can be typed; an account can still be
    // replaced through its lookup, as the lookup test shows.
    EXPECT_TRUE(f.EdtHareketNo->isReadOnly());
    EXPECT_TRUE(f.EdtKaynakPortfoy->isReadOnly());
    f.EdtHedefTutar->setText(QStringLiteral("540"));   // typed by hand, kept as typed
    f.EdtAciklama->setText(QStringLiteral("düzeltildi"));
    f.BtnKaydetClick();
    ASSERT_TRUE(script.shown().isEmpty()) << script.lastShown().toStdString();

    const QVariantMap sonra = belgeSatiri(geri);
    // The id, systarih and syssaat must come through the change untouched, while the voucher is
    // written anew under a higher number and the old header and rows are deleted.
    EXPECT_EQ(sonra.value("id"), once.value("id"));
    EXPECT_EQ(sonra.value("systarih"), once.value("systarih"));
    EXPECT_EQ(sonra.value("syssaat"), once.value("syssaat"));
    EXPECT_DOUBLE_EQ(sonra.value("hedeftutar").toDouble(), 540);
    const qint64 yeniFis = sonra.value("link_onmhsfisno").toLongLong();
    EXPECT_GT(yeniFis, eskiFis);
    EXPECT_TRUE(fisBasligi(eskiFis).isEmpty());
    EXPECT_TRUE(fisSatiri(eskiFis, 1).isEmpty());
    EXPECT_EQ(fisBasligi(yeniFis).value("originid").toString(), "13");
    // The debit follows the typed 540, not a value recomputed from 1000 TL at 33.3, which would be
    // about 30.03.
    EXPECT_NEAR(fisSatiri(yeniFis, 1).value("borctutar").toDouble(), 540, 1e-9);
    EXPECT_EQ(scalar("select count(*) from om_hr_dovizcevirim").toInt(), 2);
    EXPECT_EQ(sayacDegeri("DovizCevirimHareketNo"), 13) << "a change draws no document number";
    // shown as stored
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(f.EdtHareketNo->text(), "13");
    EXPECT_EQ(f.EdtHedefTutar->text(), "540,00");
}

TEST_F(DovizCevirimTest, AChangeOrDeleteOfADocumentChangedElsewhereWritesNothing)
{
    const qint64 no = kaydet(QStringLiteral("TL"), 1000, QStringLiteral("USD"), 30, TDm::GetSqlDate());
    TFDovizCevirim f;
    f.show();
    // Loading fixes the change number the form works with; the update below then raises the stored
    // one past it.
    f.dxBarLargeButton2->click();
    ASSERT_EQ(f.EdtHareketNo->text(), QString::number(no));
    f.BtnDegistir->click();
    // another workstation saved a change in the meantime: the document names another voucher
    exec("update om_hr_dovizcevirim set link_onmhsfisno='999', degisiklikno=degisiklikno+1 where hareketno=:h",
         {{"h", no}});
    // durum counts rows and reads counters, so neither outside update alters it and this one value
    // serves both halves of the test.
    const QString once = durum();
    DialogScript script;
    f.BtnKaydetClick();
    EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("Kayıt Tamamlanamadı!\n"))) << script.lastShown().toStdString();
    EXPECT_TRUE(script.lastShown().endsWith(kBelgeDegistirildi)) << script.lastShown().toStdString();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    EXPECT_EQ(durum(), once);
    // the delete of the same stale document
    f.BtnVazgecClick();
    // Loads the document again, so that the form holds the current change number and the delete
    // below is stale because of the second update alone.
    f.dxBarLargeButton2->click();
    exec("update om_hr_dovizcevirim set link_onmhsfisno='998', degisiklikno=degisiklikno+1 where hareketno=:h",
         {{"h", no}});
    // The delete asks for confirmation first; without the Yes it would end there and not reach the
    // check for a changed document.
    script.answer(DlgButton::Yes);
    f.BtnSil->click();
    EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("Kayıt Tamamlanamadı!\n")));
    EXPECT_TRUE(script.lastShown().endsWith(kBelgeDegistirildi)) << script.lastShown().toStdString();
    EXPECT_EQ(durum(), once);
}

TEST_F(DovizCevirimTest, DeleteAsksAndRemovesTheDocumentWithItsVoucher)
{
    const qint64 no = kaydet(QStringLiteral("TL"), 1000, QStringLiteral("USD"), 30, TDm::GetSqlDate());
    const qint64 fis = belgeSatiri(no).value("link_onmhsfisno").toLongLong();
    TFDovizCevirim f;
    f.show();
    f.dxBarLargeButton1->click();
    const QString once = durum();
    DialogScript script;
    // The answer is queued before the click, since the question is shown while the click is still
    // running.
    script.answer(DlgButton::No);
    f.BtnSil->click();
    EXPECT_EQ(script.shown(), QStringList{QStringLiteral("Kayıtı Silmek İstediğinize Emin misiniz?")});
    EXPECT_EQ(durum(), once);
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    script.answer(DlgButton::Yes);
    f.BtnSil->click();
    EXPECT_TRUE(belgeSatiri(no).isEmpty());
    EXPECT_TRUE(fisBasligi(fis).isEmpty());
    EXPECT_TRUE(fisSatiri(fis, 2).isEmpty());
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Bos);
    EXPECT_TRUE(f.EdtHareketNo->text().isEmpty());
    EXPECT_EQ(sayacDegeri("DovizCevirimHareketNo"), 12) << "no counter moves back";

    // a document without a voucher (an empty link) is deleted as well
    exec("insert into om_hr_dovizcevirim (hareketno, tarih, link_onmhsfisno) values (40, current_date, '')");
    // sil takes the change number the caller last read, the guard that stops the stale delete in
    // the test above; here it is read just before the call, so the two agree.
    DovizCevirimService(*dm).sil(40, talvo::testing::degisiklikNo(dm->DbBaglanti, "om_hr_dovizcevirim", 40));
    EXPECT_TRUE(belgeSatiri(40).isEmpty());
}

TEST_F(DovizCevirimTest, NavigationStepsThroughTheNumbersAndStopsAtTheEnds)
{
    TFDovizCevirim f;
    f.show();
    f.BtnEkleClick();
    f.dxBarLargeButton1->click();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Bos) << "an empty table empties the form";
    // Writes documents 12, 13 and 14 with source amounts 100, 200 and 300.
    for (int i = 0; i < 3; ++i)
        kaydet(QStringLiteral("TL"), 100 * (i + 1), QStringLiteral("USD"), 3 * (i + 1), TDm::GetSqlDate());
    struct Step {
        QToolButton* button;
        const char* no;
    };
    // Buttons 1 to 4 are first, last, next and previous. Previous at 12 and next at 14 stay where
    // they are and keep the document shown.
    const Step steps[] = {{f.dxBarLargeButton1, "12"}, {f.dxBarLargeButton4, "12"}, {f.dxBarLargeButton3, "13"},
                          {f.dxBarLargeButton2, "14"}, {f.dxBarLargeButton3, "14"}, {f.dxBarLargeButton4, "13"}};
    for (const Step& s : steps) {
        s.button->click();
        EXPECT_EQ(f.EdtHareketNo->text(), QLatin1String(s.no)) << s.button->objectName().toStdString();
        EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    }
    // Document 13 is the second one saved: 100 * (1 + 1).
    EXPECT_EQ(f.EdtKaynakTutar->text(), "200,00");
    // adding: the new number is not in the table, so next does nothing
    f.BtnEkleClick();
    f.dxBarLargeButton3->click();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(f.EdtHareketNo->text(), "15");
    // a number typed in add mode loads; one that is not whole says so and loads nothing
    f.EdtHareketNo->setText(QStringLiteral("13"));
    f.EdtHareketNoExit();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    f.BtnEkleClick();
    DialogScript script;
    // A decimal comma makes this a readable number, so it is refused for not being whole.
    f.EdtHareketNo->setText(QStringLiteral("1,5"));
    f.EdtHareketNoExit();
    EXPECT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.lastShown().contains(QStringLiteral("tam sayı")));
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
}

TEST_F(DovizCevirimTest, ADateWithoutTheEuroRateAsksAndANoLeavesItZero)
{
    const QDate gun = TDm::GetSqlDate().addDays(-20);
    kurlar(gun, 30, 0, 40);   // no EUR that day
    bool ekranAcildi = false;
    // Stands in for the rates screen; the flag proves that a No leaves it closed. The hook is
    // static and refers to a local variable, so it is cleared at the end of the test.
    TDm::onKurlarEkrani = [&] { ekranAcildi = true; };
    TFDovizCevirim f;
    f.show();
    // Fills in 36.1 for EUR first, so the 0 found later is a value the date change wrote and not
    // one that had simply not been set.
    doldur(f);
    DialogScript script;
    script.answer(DlgButton::No);
    f.Tarih->setText(gun.toString(QStringLiteral("dd.MM.yyyy")));
    f.TarihExit();
    EXPECT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.lastShown().contains(QStringLiteral("EUR Kuru Tanımlı Değil"))) << script.lastShown().toStdString();
    EXPECT_FALSE(ekranAcildi);
    EXPECT_DOUBLE_EQ(f.IslemKurEur, 0);
    EXPECT_DOUBLE_EQ(f.IslemKurUsd, 30);
    EXPECT_DOUBLE_EQ(f.IslemKurGbp, 40);
    // the grid and the target follow at once
    EXPECT_DOUBLE_EQ(f.mt->value(f.mt->locate(QStringLiteral("ParaBirimi"), QStringLiteral("EUR")), QStringLiteral("Kur")).toDouble(), 0);
    // A source rate of 0 gives 0 / 30, so the target drops to 0 from the 542,04 computed before.
    EXPECT_EQ(f.EdtHedefTutar->text(), "0,00");
    // Drops the recorded question, so that the list compared below holds the save's own message
    // alone.
    script.clearShown();
    const QString once = durum();
    f.BtnKaydetClick();
    EXPECT_EQ(script.shown(), QStringList{QStringLiteral("Seçilen tarihteki kur tanımlı değil!")});
    EXPECT_EQ(durum(), once);
    TDm::onKurlarEkrani = nullptr;
}

TEST_F(DovizCevirimTest, TheRateDialogWritesTheFormsRatesAndRecomputes)
{
    TFDovizCevirim f;
    f.show();
    doldur(f);
    // The click below does not return until the dialog is closed, so the dialog is operated from a
    // timer that fires inside its event loop. The timer has to be set before the click, or the
    // test would hang there.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<TFIslemKuruTanimla*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Tip, "DovizCevirim");
        EXPECT_EQ(d->EdtDolar->text(), "33,3");
        // With USD equal to EUR at 36,1 the parity becomes 1 and the target equals the source of
        // 500.
        d->EdtDolar->setText(QStringLiteral("36,1"));
        d->BtnTamam->click();
    });
    f.BtnIslemKuru->click();
    EXPECT_DOUBLE_EQ(f.IslemKurUsd, 36.1);
    EXPECT_EQ(f.lb_parite->text(), "1");
    EXPECT_EQ(f.EdtHedefTutar->text(), "500,00");
}

namespace {

// The lookup dialog as the data module sees it: records what it was asked, picks a row.
class SecenPencere : public TDm::ArabulPencere {
public:
    explicit SecenPencere(QString secilen) : secilen(std::move(secilen))
    {
        grid = new GridView(&form, QStringLiteral("dbg"));
        grid->addColumn(QStringLiteral("c1"), QStringLiteral("hesapno"));
    }
    GridView* aramaIzgarasi() override { return grid; }
    QWidget* pencere() override { return &form; }
    void AramaHazirla(int, const QString&, bool) override {}
    // Reports a confirmed choice with secilen as its single value, whatever was asked, and keeps
    // the query text so a test can check its filters or that no lookup took place.
    TDm::ArabulSonuc Goster(const QString& s, const QStringList&, const QString&, const QString&) override
    {
        sorgular << s;
        TDm::ArabulSonuc r;
        r.AraOk = true;
        r.degerler = QStringList{secilen};
        return r;
    }
    QWidget form;
    GridView* grid;
    // Changed by the test between lookups: an account number for the account fields, a document
    // number for the number field.
    QString secilen;
    QStringList sorgular;
};

} // namespace

TEST_F(DovizCevirimTest, LookupsFillTheAccountsAndLoadANumberOnlyWhereTheModeAllows)
{
    const qint64 no = kaydet(QStringLiteral("TL"), 1000, QStringLiteral("USD"), 30, TDm::GetSqlDate());
    SecenPencere hesap(kEurBanka);
    // One window serves the account and the number lookups. The hook is static and hands out a
    // pointer to a local object, so it is reset at the end of the test.
    TDm::onArabulPenceresi = [&](int) -> TDm::ArabulPencere* { return &hesap; };
    TFDovizCevirim f;
    f.show();
    f.EdtKaynakPortfoyButtonClick();
    EXPECT_TRUE(hesap.sorgular.isEmpty()) << "nothing is looked up in the empty form";
    f.BtnEkleClick();
    f.EdtKaynakPortfoyButtonClick();
    // ASSERT and not EXPECT, because first() below must not be called on an empty list.
    ASSERT_EQ(hesap.sorgular.size(), 1);
    for (const char* parca : {"flgalt=1", "aktif=1", "not like '120%'", "not like '320%'"})
        EXPECT_TRUE(hesap.sorgular.first().contains(QLatin1String(parca))) << parca;
    EXPECT_EQ(f.EdtKaynakPortfoy->text(), kEurBanka);
    // The lookup returned the number alone; the title is the one stored for it in the account
    // plan.
    EXPECT_EQ(f.EdtKaynakPortfoyUnvan->text(), QStringLiteral("GARANTİ EURO HESABI"));

    // change mode: the account changes only through its lookup, the number not at all
    f.dxBarLargeButton1->click();
    f.BtnDegistir->click();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    f.EdtHedefPortfoyButtonClick();
    EXPECT_EQ(f.EdtHedefPortfoy->text(), kEurBanka);
    hesap.sorgular.clear();
    // 999 matches no document, so a number lookup that did run would show in the recorded queries
    // and could not pass for the loaded number.
    hesap.secilen = QStringLiteral("999");
    f.EdtHareketNoButtonClick();
    EXPECT_TRUE(hesap.sorgular.isEmpty());
    EXPECT_EQ(f.EdtHareketNo->text(), QString::number(no));

    // add mode: the number lookup loads the chosen document
    f.BtnVazgecClick();
    f.BtnEkleClick();
    hesap.secilen = QString::number(no);
    f.EdtHareketNoButtonClick();
    // value(0) yields an empty text when no query was recorded, so a missing lookup fails the
    // check instead of crashing.
    EXPECT_TRUE(hesap.sorgular.value(0).contains(QStringLiteral("From om_hr_dovizcevirim")));
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(f.EdtKaynakTutar->text(), "1.000,00");
    TDm::onArabulPenceresi = nullptr;
    // Removes the grid settings file so that nothing kept there carries over to another run.
    QFile::remove(dm->GridIniYolu());
}

TEST_F(DovizCevirimTest, BothScreensAreRegisteredAndASaveRemembersTheAccounts)
{
    registerDovizCevirimScreens();
    std::unique_ptr<QWidget> belge(Screens::create(QStringLiteral("TFDovizCevirim")));
    auto* f = qobject_cast<TFDovizCevirim*>(belge.get());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Tag, 172900);
    EXPECT_EQ(f->windowTitle(), "DOVIZ CEVIRIM");
    std::unique_ptr<QWidget> liste(Screens::create(QStringLiteral("TFOzelDovizCevirim")));
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->windowTitle(), QStringLiteral("Özel Döviz Çevirim"));

    // Clears values remembered by an earlier run, which could otherwise satisfy the checks below
    // without this save writing anything.
    QFile::remove(formsIniPath());
    f->show();
    doldur(*f, QStringLiteral("2"));
    f->BtnKaydetClick();
    // Opened after the save, so that it reads what the save wrote.
    const IniFile ini(formsIniPath());
    EXPECT_EQ(ini.readString(QStringLiteral("DovizCevirim"), QStringLiteral("KaynakPortfoyNo")), kEurBanka);
    EXPECT_EQ(ini.readString(QStringLiteral("DovizCevirim"), QStringLiteral("HedefPortfoyNo")), kUsdKasa);
    EXPECT_EQ(ini.readString(QStringLiteral("DovizCevirim"), QStringLiteral("Drm")), "2");
    EXPECT_EQ(Screens::instance(QStringLiteral("TFDovizCevirim")), f) << "the rate dialog finds the open form";
    QFile::remove(formsIniPath());
}
