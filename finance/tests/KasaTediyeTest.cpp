// The cash payment's reading side on the money-document form: presets, the management view,
// rights over numbers, navigation and lookups, change requests, the date's rates and the
// header currency.
#include "finance/KasaBelgesiForm.h"
#include "finance/tests/HavaleBelgesiFixture.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QToolButton>

using namespace talvo;
using namespace talvo::testing;

namespace {

// The lookup dialog: keeps what it was asked and runs the query for its rows.
struct SahteArama : TDm::ArabulPencere {
    QWidget w;
    // Both strings hold what the latest Goster() call received and are overwritten by the next
    // one. A test has to read them before it opens another lookup.
    QString sql, genislik;
    QStringList secilen;   // empty: cancelled
    GridView* aramaIzgarasi() override { return nullptr; }
    QWidget* pencere() override { return &w; }
    void AramaHazirla(int, const QString&, bool) override {}
    TDm::ArabulSonuc Goster(const QString& s, const QStringList&, const QString& g, const QString&) override
    {
        // The query is only stored here, not run. Tests run it afterwards through kodlar() or a
        // SqlQuery of their own, so they check the rows the form's SQL would offer rather than its
        // text.
        sql = s;
        genislik = g;
        // The first member is true exactly when secilen has an entry, so an empty list acts as a
        // cancelled dialog. The picks are not checked against the query, which lets a test hand
        // back a code the lookup would never have offered.
        return {!secilen.isEmpty(), 0, secilen};
    }
};

class KasaTediyeTest : public HavaleFixture {
protected:
    void SetUp() override
    {
        HavaleFixture::SetUp();
        // The same arama answers for whichever number the hook is called with. The lambda captures
        // this fixture, so the hook must not outlive it.
        TDm::onArabulPenceresi = [this](int) -> TDm::ArabulPencere* { return &arama; };
    }
    void TearDown() override
    {
        // Drops the lambda that points at this fixture before the fixture goes away.
        TDm::onArabulPenceresi = nullptr;
        // The form stores its Secenek choice in this file when it closes; removing the file keeps
        // one test's choice out of the next.
        QFile::remove(formsIniPath());
        QFile::remove(dm->GridIniYolu());
        HavaleFixture::TearDown();
    }
    // The first column of the rows a query offers, sorted.
    QStringList kodlar(const QString& sql) { return talvo::testing::firstColumnSorted(dm->DbBaglanti, sql); }
    // Reads a cell as text, so an account that was refused and cleared compares equal to an empty
    // QString.
    static QString satir(TFrmKasaBelgesi& f, int row, const char* alan)
    {
        return f.mt->value(row, QLatin1String(alan)).toString();
    }
    void istek(qint64 no, int islem)
    {
        // The id is built from both arguments so that requests do not collide: payment 21 with
        // islem 1 gives 211, payment 22 with islem 2 gives 222. This holds while islem stays a
        // single digit. The onay column is fixed at 1, the approved state.
        exec("insert into istek (id, kullaniciadi, tarih, saat, tabloadi, hareketno, islem, onay) "
             "values (:id, 'AYSE', current_date, '10:00', 'Kasa Tediye', :no, :islem, 1)",
             {{"id", no * 10 + islem}, {"no", no}, {"islem", islem}});
    }
    SahteArama arama;
};

TEST_F(KasaTediyeTest, PresetsStartAPaymentForAnAccountOrShowOneInTheManagementView)
{
    // The card is in TL while the preset below asks for USD, so the line's CariPB shows which of
    // the two won.
    kart("120", "000050", "120.01.031", "TL");
    DialogScript script;
    {
        TFrmKasaBelgesi f(kasaTediye());
        KasaOnAyar a;
        a.DefaultCariNo = QStringLiteral("M000050");
        a.DefaultPB = QStringLiteral("USD");
        // Presets go in before show(), so the form already has them when it first appears. Every
        // preset form in this test follows that order.
        f.onAyarla(a);
        f.show();
        EXPECT_EQ(Screens::instance(QStringLiteral("TFrmKasaTediye")), &f);
        EXPECT_EQ(f.windowTitle(), "KASA (TEDIYE)");
        EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
        EXPECT_EQ(f.CbParaBirimi->currentText(), "USD");
        ASSERT_EQ(f.mt->rowCount(), 1);
        EXPECT_EQ(satir(f, 0, "HesapNo"), "M000050");
        EXPECT_EQ(satir(f, 0, "HesapUnvan"), "Kart 000050");
        EXPECT_EQ(satir(f, 0, "CariPB"), "USD") << "the preset, not the card's TL";
        EXPECT_DOUBLE_EQ(f.IslemKurUsd, 30);
        EXPECT_DOUBLE_EQ(f.IslemKurEur, 36);
        EXPECT_DOUBLE_EQ(f.IslemKurGbp, 40);
        EXPECT_EQ(f.CbSecenek->currentText(), "Standart");
        // The label is looked up by its exact text, two leading spaces included. The flag makes
        // the test fail if no such label exists, since the loop alone would then pass without
        // checking anything.
        bool tarihEtiketi = false;
        for (const QLabel* l : f.findChildren<QLabel*>())
            if (l->text() == QLatin1String("  Tarih")) {
                tarihEtiketi = true;
                EXPECT_FALSE(l->font().bold());
            }
        EXPECT_TRUE(tarihEtiketi);
        // Index 1 is the entry "Küçük". Closing the form writes it to the ini file as "1", and the
        // next form built below starts with that entry selected.
        f.CbSecenek->setCurrentIndex(1);
        f.close();
        EXPECT_EQ(Screens::instance(QStringLiteral("TFrmKasaTediye")), nullptr);
    }
    EXPECT_EQ(IniFile(formsIniPath()).readString(QStringLiteral("KasaTediye"), QStringLiteral("Secenek")), "1");

    // a deleted payment with a transfer
    baslikYaz(kasaTediye(), 15, kKasa4, TDm::GetSqlDate(), 1);
    satirYaz(kasaTediye(), 15, 1, QStringLiteral("760.01.002"), 25);
    // The transfer fields get non-zero values on purpose: the zeros expected below then prove that
    // the management view leaves the transfer out, not that the row had none.
    exec("update om_hr_baskasatediye set transfer=1, carino='M031', transferfisno=7, transfercarino=9 where hareketno=15");
    {
        TFrmKasaBelgesi f(kasaTediye());
        KasaOnAyar a;
        a.DefaultHareketNo = QStringLiteral("15");
        // This flag is what lets the deleted payment 15 open. The last form in this test asks for
        // the same number without it and ends up in Bos with no rows.
        a.YonetimGoster = true;
        f.onAyarla(a);
        f.show();
        EXPECT_EQ(f.CbSecenek->currentText(), "Küçük");
        EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
        EXPECT_EQ(f.EdtKasaIslemNo->text(), "15");
        EXPECT_EQ(f.mt->rowCount(), 1);
        EXPECT_FALSE(f.BtnDegistir->isEnabled());
        EXPECT_FALSE(f.BtnSil->isEnabled());
        EXPECT_FALSE(f.chbTransfer->isChecked());
        // isHidden() reports the widget's own hidden state, whereas isVisible() would also depend
        // on its parents being shown.
        EXPECT_TRUE(f.EdtcariNo->isHidden());
        EXPECT_EQ(f.TransferFis, 0);
        EXPECT_EQ(f.TransferCari, 0);
    }
    TFrmKasaBelgesi f(kasaTediye());
    KasaOnAyar a;
    a.DefaultHareketNo = QStringLiteral("15");
    f.onAyarla(a);
    f.show();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Bos);
    EXPECT_EQ(f.mt->rowCount(), 0);
}

TEST_F(KasaTediyeTest, DeskRightsHoldForNumbersNavigationAndTheNumberLookup)
{
    const QDate bugun = TDm::GetSqlDate();
    baslikYaz(kasaTediye(), 11, kKasa4, bugun);
    satirYaz(kasaTediye(), 11, 1, QStringLiteral("M031"), 100);
    satirYaz(kasaTediye(), 11, 2, QStringLiteral("760.01.002"), 40);
    // A second M031 line on the same payment, so the number lookup has something to add up: 100 +
    // 5 = 105.
    satirYaz(kasaTediye(), 11, 3, QStringLiteral("M031"), 5);
    baslikYaz(kasaTediye(), 12, kKasa6, bugun);
    satirYaz(kasaTediye(), 12, 1, QStringLiteral("M031"), 7);
    baslikYaz(kasaTediye(), 13, kKasa4, bugun);
    satirYaz(kasaTediye(), 13, 1, QStringLiteral("S010"), 9);
    baslikYaz(kasaTediye(), 14, kKasa4, bugun, 1);
    satirYaz(kasaTediye(), 14, 1, QStringLiteral("S010"), 3);
    // After this call the user sees desk 4 but not desk 6. With payment 12 on desk 6 and 14
    // deleted, only 11 and 13 remain reachable.
    kisitliKullanici();

    DialogScript script;
    TFrmKasaBelgesi f(kasaTediye());
    f.show();
    // navigation: only desk 4's live payments; at either end the same one again
    struct {
        // As the rows show, 0 goes to the first payment, 1 to the previous, 2 to the next and 3 to
        // the last. Going back from 13 lands on 11, passing over 12.
        int yon;
        const char* once;
        const char* sonra;
    } gez[] = {{0, "", "11"}, {3, "11", "13"}, {2, "13", "13"}, {1, "13", "11"}, {1, "11", "11"}, {2, "11", "13"}};
    for (const auto& g : gez) {
        // The first row has no starting number because the form has just been opened. Each later
        // row starts where the one before it ended, so a broken step stops the test here instead
        // of failing the rest misleadingly.
        if (*g.once) {
            ASSERT_EQ(f.EdtKasaIslemNo->text(), QLatin1String(g.once));
        }
        f.Gez(g.yon);
        EXPECT_EQ(f.EdtKasaIslemNo->text(), QLatin1String(g.sonra)) << g.yon;
        EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    }
    // a number not in the list: "Sonraki" and "Önceki" do nothing
    f.EdtKasaIslemNo->setText(QStringLiteral("12"));
    // Payment 12 does exist, but on desk 6, so it is not in this user's list and there is no
    // position to step from.
    f.Gez(2);
    f.Gez(1);
    EXPECT_EQ(f.EdtKasaIslemNo->text(), "12");

    // typed by hand: another desk's payment is a number not in use
    f.BtnEkleClick();
    // Focus is put on the number field first, so finding it on EdtKasaNo afterwards shows that
    // EdtNoExit() moved it.
    f.EdtKasaIslemNo->setFocus();
    f.EdtKasaIslemNo->setText(QStringLiteral("12"));
    f.EdtNoExit();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    // The typed 12 is replaced by 11. The state is still Ekle, so this is the new entry's number
    // and not stored payment 11 being opened.
    EXPECT_EQ(f.EdtKasaIslemNo->text(), "11");
    EXPECT_EQ(f.focusWidget(), f.EdtKasaNo);
    f.EdtKasaIslemNo->setText(QStringLiteral("1x"));
    script.clearShown();
    f.EdtNoExit();
    EXPECT_EQ(script.lastShown(), "'1x' geçerli bir belge numarası değil.");
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);

    // the number lookup: a row per payment and line-account name with that account's sum
    f.EdtKasaIslemNo->clear();
    // The pick must be in place before the click, because the fake answers within the same call.
    arama.secilen = {QStringLiteral("13")};
    f.EdtNoButtonClick();
    EXPECT_EQ(arama.genislik, "20,50,20");
    EXPECT_EQ(f.EdtKasaIslemNo->text(), "13");
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    SqlQuery q = dm->DbBaglanti.query(arama.sql);
    q.exec();
    QStringList rows;
    while (q.next())
        rows << QStringLiteral("%1|%2|%3|%4")
                    .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                         QString::number(q.value(5).toDouble()));
    // The test makes no claim about the query's own row order, so the rows are sorted before
    // comparing.
    rows.sort();
    // Payment 11 yields two rows, one for each account name, with the M031 lines summed to 105.
    // Payment 12 is missing for its desk and 14 because it is deleted.
    EXPECT_EQ(rows, (QStringList{"11|100.01.00004|Kart 031|105", "11|100.01.00004|PAZARLAMA GİDERİ|40",
                                 "13|100.01.00004|Kart 010|9"}));

    // the desk lookup keeps to the desk rights; an empty mask opens it unfiltered
    f.BtnEkleClick();
    f.EdtKasaNo->setText(QStringLiteral("   .  .     "));
    // Desk 6 is not among the rows the query offers, but the fake returns it anyway. That
    // exercises the form's own check on the chosen desk, separately from the filter in the SQL.
    arama.secilen = {kKasa6};
    script.clearShown();
    f.EdtKasaNoButtonClick();
    EXPECT_EQ(kodlar(arama.sql), QStringList{kKasa4});
    EXPECT_EQ(arama.genislik, "60,120");
    EXPECT_EQ(script.lastShown(), "(100.01.00006) Kasa İle Yapılan İşlemi Görme Yetkiniz Yoktur!");
    EXPECT_EQ(f.focusWidget(), f.EdtKasaNo);
}

TEST_F(KasaTediyeTest, LineAndTransferLookupsKeepToTheCardRights)
{
    // service cards carry chart accounts outside the user's ledger rights
    exec("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values ('770.01.005', 'NAKLİYE GİDERİ', 1, 1)");
    exec("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values ('770.01.006', 'ESKİ HİZMET', 1, 1)");
    exec("insert into om_kr_hizmetkart (kartno, unvan, aktif) values ('770.01.005', 'NAKLİYE', 1)");
    // This service card is inactive although its ledger account is active, so 770.01.006 must be
    // neither offered nor accepted.
    exec("insert into om_kr_hizmetkart (kartno, unvan, aktif) values ('770.01.006', 'ESKİ HİZMET', 0)");
    kart("120", "040", "120.01.031", "TL");
    kisitliKullanici();
    // ledger rights: one expense account; customer rights: one customer and the suppliers
    dm->KebirRoot = dm->MusteriRoot = 0;
    exec("insert into kartyetkileri (tip, kartno, kullaniciadi, yetki) values ('KEBIR', '760.01.002', 'AYSE', 1)");
    exec("insert into kartyetkileri (tip, kartno, kullaniciadi, yetki) values ('MUSTERI', 'M031', 'AYSE', 1)");
    // The list is filled after the rights rows are inserted, and CariYetkim is built after that,
    // so the filter reflects the new rights.
    dm->FillKartYetkiList(QStringLiteral("AYSE"));
    dm->CariYetkim = dm->GetCariKartFiltre(QStringLiteral("kartno"));

    DialogScript script;
    TFrmKasaBelgesi f(kasaTediye());
    f.show();
    f.BtnEkleClick();
    arama.secilen = {QStringLiteral("770.01.005")};
    f.dbgTVHesapNoPropertiesButtonClick();
    EXPECT_EQ(arama.genislik, "120,200");
    const QStringList hesaplar = kodlar(arama.sql);
    EXPECT_TRUE(hesaplar.contains(QStringLiteral("760.01.002")));
    EXPECT_TRUE(hesaplar.contains(QStringLiteral("770.01.005")));
    // M031 is absent from this account lookup, yet the table further down shows that typing it on
    // a line is accepted.
    for (const char* yok : {"600.01.001", "770.01.006", "120.01.031", "320.01.010", "M031"})
        EXPECT_FALSE(hesaplar.contains(QLatin1String(yok))) << yok;
    ASSERT_EQ(f.mt->rowCount(), 1);
    EXPECT_EQ(satir(f, 0, "HesapNo"), "770.01.005");
    EXPECT_EQ(satir(f, 0, "HesapUnvan"), "NAKLİYE GİDERİ");
    EXPECT_EQ(f.dbgTV->currentColumn()->fieldName(), "Tutar");

    // typed by hand: outside the rights is refused with a message, inside is taken
    struct {
        const char* kod;
        bool alinir;
    } yazilan[] = {{"600.01.001", false}, {"770.01.006", false}, {"M040", false}, {"X99", false},
                   {"760.01.002", true}, {"770.01.005", true}, {"M031", true}};
    for (const auto& y : yazilan) {
        script.clearShown();
        f.mt->setValue(0, QStringLiteral("HesapNo"), QLatin1String(y.kod));
        // All codes go into the same cell of row 0. A refused one must leave it empty, not restore
        // the code that was there before.
        EXPECT_EQ(satir(f, 0, "HesapNo"), y.alinir ? QLatin1String(y.kod) : QString()) << y.kod;
        EXPECT_EQ(script.lastShown(), y.alinir ? QString() : QStringLiteral("Girilen Kod Geçerli Değil!")) << y.kod;
    }
    // a line left without an account is not posted
    f.mt->setValue(0, QStringLiteral("HesapUnvan"), QString());
    script.clearShown();
    // Row 0 had just accepted M031, the last code in the table. Blanking HesapUnvan is enough for
    // the post to be refused.
    f.dbgTV->postRow();
    EXPECT_EQ(script.lastShown(), "Stok Kod Girişi Zorunludur!");

    // the transfer lookup: active cards within the account rights, customers only when asked
    f.chbTransfer->setChecked(true);
    // An empty list means cancel, but the fake still records the query, which the checks below
    // run.
    arama.secilen.clear();
    f.EdtcariNo->setText(QStringLiteral("S0"));
    f.EdtcariNoButtonClick();
    EXPECT_EQ(f.EdtcariNo->text(), "S0") << "a cancelled lookup takes nothing";
    EXPECT_EQ(f.focusWidget(), f.EdtcariNo);
    EXPECT_EQ(arama.genislik, "60,120,120,120,120,120,50");
    const QStringList cariler = kodlar(arama.sql);
    // The typed "S0" does not narrow the recorded query, since M031 is offered as well.
    EXPECT_TRUE(cariler.contains(QStringLiteral("M031")));
    EXPECT_TRUE(cariler.contains(QStringLiteral("S010")));
    EXPECT_FALSE(cariler.contains(QStringLiteral("M040")));
    // The flag takes effect at the next click on the same open form: S010 drops out and only the
    // permitted customer is left.
    dm->FLGFTRSADECEMUSTERIYEVERILSIN = 1;
    f.EdtcariNoButtonClick();
    EXPECT_EQ(kodlar(arama.sql), QStringList{"M031"});
}

TEST_F(KasaTediyeTest, AnApprovedRequestOpensChangeOrDeleteOnlyOnTheFormsOwnPayment)
{
    const QDate bugun = TDm::GetSqlDate();
    struct {
        qint64 no;
        int islem;   // 0: no request
        // A payment written with 267000 here keeps both buttons off even with an approved request;
        // those with 0 follow the request.
        int kayitForm;
        bool degistir, sil;
    } cases[] = {{21, 1, 0, true, false}, {22, 2, 0, false, true}, {23, 0, 0, false, false},
                 {24, 1, 267000, false, false}, {25, 2, 267000, false, false}};
    for (const auto& c : cases) {
        baslikYaz(kasaTediye(), c.no, kKasa4, bugun, 0, -1, c.kayitForm);
        satirYaz(kasaTediye(), c.no, 1, QStringLiteral("760.01.002"), 10);
    }
    kisitliKullanici();
    for (const auto& c : cases)
        if (c.islem)
            istek(c.no, c.islem);
    DialogScript script;
    TFrmKasaBelgesi f(kasaTediye());
    f.show();
    for (const auto& c : cases) {
        // One form reads all the payments in turn, so the buttons must also switch back off: 22
        // has to undo the change right that 21 opened.
        ASSERT_TRUE(f.KayitOku(c.no)) << c.no;
        EXPECT_EQ(f.BtnDegistir->isEnabled(), c.degistir) << c.no;
        EXPECT_EQ(f.BtnSil->isEnabled(), c.sil) << c.no;
    }
    // the management view never opens them
    ASSERT_TRUE(f.KayitOkuYonetim(21));
    // The loop saw this button enabled for payment 21, so it is the management view that closes
    // it.
    EXPECT_FALSE(f.BtnDegistir->isEnabled());
}

TEST_F(KasaTediyeTest, TheDateAsksForAMissingRateAndTheCurrencyRestampsEveryLine)
{
    const QDate gun(2026, 11, 2);
    // The rates are USD, EUR and GBP in that order. The 0 for EUR is what the form treats as not
    // defined.
    kurlar(gun, 29, 0, 41);
    exec("insert into kullanici (kullaniciadi) values ('AYSE')");
    exec("insert into yetkiler (kullaniciadi, formno, yetki) values ('AYSE', 173100, '1')");
    exec("insert into yetkiler (kullaniciadi, formno, yetki, ekleme) values ('AYSE', 172120, '1', '1')");
    dm->glbKullaniciAdi = QStringLiteral("AYSE");
    dm->KasaRoot = dm->KebirRoot = dm->MusteriRoot = dm->SaticiRoot = 1;
    DialogScript script;
    TFrmKasaBelgesi f(kasaTediye());
    f.show();
    f.BtnEkleClick();
    // The answer is queued before TarihExit() because the question comes up inside that call.
    // pending() at 0 afterwards shows that the answer was used.
    script.answer(DlgButton::No);
    f.Tarih->setText(QStringLiteral("02.11.2026"));
    f.TarihExit();
    EXPECT_EQ(script.lastShown(), "02.11.2026 Tarihli EUR Kuru Tanımlı Değil. Tanımlamak İstermisiniz?");
    EXPECT_EQ(script.pending(), 0);
    EXPECT_DOUBLE_EQ(f.IslemKurUsd, 29);
    EXPECT_DOUBLE_EQ(f.IslemKurEur, 0);
    EXPECT_DOUBLE_EQ(f.IslemKurGbp, 41);

    f.EdtKasaNo->setText(kKasa4);
    f.cb_Drm->setCurrentText(QStringLiteral("1"));
    f.mt->setValue(0, QStringLiteral("HesapNo"), QStringLiteral("760.01.002"));
    f.mt->setValue(0, QStringLiteral("Tutar"), 10.0);
    f.dbgTV->postRow();
    // insertRow() returns the new row's index, which is used to fill it. Two posted lines are
    // needed to show that the currency change reaches every line and not only the current one.
    const int ikinci = f.dbgTV->insertRow();
    f.mt->setValue(ikinci, QStringLiteral("HesapNo"), QStringLiteral("S010"));
    f.mt->setValue(ikinci, QStringLiteral("Tutar"), 5.0);
    f.dbgTV->postRow();
    ASSERT_EQ(f.mt->rowCount(), 2);
    f.CbParaBirimi->setCurrentText(QStringLiteral("EUR"));
    // Setting the combo's text in code opens no popup, so the handler for its closing is called
    // directly.
    f.ParaBirimiKapandi();
    EXPECT_EQ(satir(f, 0, "CariPB"), "EUR");
    EXPECT_EQ(satir(f, 1, "CariPB"), "EUR");

    // the missing rate stops the save before anything is drawn
    f.BtnKaydetClick();
    EXPECT_EQ(script.lastShown(), "Seçilen tarihteki kur tanımlı değil!");
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    // The counter still stands at 10, so the refused save used up no payment number; the count
    // below shows no header row was written either.
    EXPECT_EQ(sayacDegeri("KasaIslemNo"), 10);
    EXPECT_EQ(say(QStringLiteral("select count(*) from om_hr_baskasatediye")), 0);

    // the type shows the sale number only for "SATIŞA DAİR"
    for (int i : {1, 2, 0}) {
        // Index 1 comes first so that the two others have to hide a field that was already
        // showing.
        f.CbTip->setCurrentIndex(i);
        EXPECT_EQ(f.EdtSatis->isHidden(), i != 1) << i;
    }
}

} // namespace
