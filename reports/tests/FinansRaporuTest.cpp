// The framework the finance reports share: the condition builder, the workbook layout, the
// report mail to a loopback server, and the grid screens' dates, output currency and hidden
// columns.
#include "core/RaporKosulu.h"
#include "platform/CheckCombo.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/IniFile.h"
#include "platform/Settings.h"
#include "platform/SheetReader.h"
#include "platform/report/Report.h"
#include "platform/testing/SmtpFake.h"
#include "platform/testing/Workbooks.h"
#include "reports/FinansRaporTaban.h"
#include "reports/tests/RaporFixture.h"
#include "shell/RaporAyarlari.h"
#include "shell/RaporMaili.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

using namespace talvo;
using namespace talvo::testing;

namespace {

// Tries the shared pieces one at a time, before a concrete report is involved. Conditions are
// compared as SQL text together with their bound parameters, the workbook is read back from disk,
// and the mail is parsed from what the local server received. A small grid screen is then driven
// through show, clicks and close. Tests that need the database or the temporary folder derive from
// the fixture and share its dm and klasor. Scripted dialog answers have to be queued before the
// call that asks for them.
TEST(RaporKosuluTest, EachFilterAddsItsConditionOrNothing)
{
    // drm13 leaves "Hepsi" unticked, so its ticked codes 1 and 3 must become conditions. drmHepsi
    // ticks "Hepsi" beside 1, and then the 1 must not narrow anything.
    const QList<TDm::CheckItem> drm13{{QStringLiteral("Hepsi"), false}, {QStringLiteral("1"), true},
                                      {QStringLiteral("2"), false}, {QStringLiteral("3"), true}};
    const QList<TDm::CheckItem> drmHepsi{{QStringLiteral("Hepsi"), true}, {QStringLiteral("1"), true}};
    const struct {
        const char* ad;
        std::function<void(RaporKosulu&)> ekle;
        const char* beklenen;   // the conditions after the base
        // Zero where the values are written into the text as quoted literals; otherwise the number
        // of :rk names in the expected text.
        int parametre;
    } durumlar[] = {
        {"range", [](RaporKosulu& k) { k.secim(QStringLiteral("bf.kasano"), QStringLiteral("M001 arasında M099")); },
         " and (bf.kasano between 'M001' and 'M099')", 0},
        {"membership, quote doubled", [](RaporKosulu& k) { k.secim(QStringLiteral("carino"), QStringLiteral("A'B,C")); },
         " and (carino in ('A''B','C'))", 0},
        {"empty pick", [](RaporKosulu& k) { k.secim(QStringLiteral("carino"), QStringLiteral("  ")); }, "", 0},
        {"both of two ways", [](RaporKosulu& k) { k.ikiYonlu(true, true, QStringLiteral("a = 1"), QStringLiteral("a = 2")); }, "", 0},
        {"neither", [](RaporKosulu& k) { k.ikiYonlu(false, false, QStringLiteral("a = 1"), QStringLiteral("a = 2")); }, "", 0},
        {"the second only", [](RaporKosulu& k) { k.ikiYonlu(false, true, QStringLiteral("a = 1"), QStringLiteral("a = 2")); },
         " and (a = 2)", 0},
        {"states", [&](RaporKosulu& k) { k.durum(QStringLiteral("bf.drm"), drm13); }, " and ( bf.drm='1' or bf.drm='3')", 0},
        {"all states", [&](RaporKosulu& k) { k.durum(QStringLiteral("bf.drm"), drmHepsi); }, "", 0},
        {"\"Hepsi\" never counts", [](RaporKosulu& k) { k.paraBirimleri(QStringLiteral("pb"), {QStringLiteral("Hepsi")}); }, "", 0},
        {"currencies", [](RaporKosulu& k) {
             // "Hepsi" is skipped without using up a number, so TL takes rk0 and GBP rk1.
             k.paraBirimleri(QStringLiteral("pb"), {QStringLiteral("Hepsi"), QStringLiteral("TL"), QStringLiteral("GBP")});
         },
         " and (pb = :rk0 or pb = :rk1)", 2},
        {"dates", [](RaporKosulu& k) { k.tarihAraligi(QStringLiteral("bf.tarih"), QDate(2025, 1, 1), QDate(2025, 1, 31)); },
         " and bf.tarih between :rk0 and :rk1", 2},
        {"amounts, in order", [](RaporKosulu& k) { k.tutarAraligi(QStringLiteral("tutar"), 500, 100); },
         " and tutar between :rk0 and :rk1", 2},
    };
    for (const auto& d : durumlar) {
        // A fresh builder per case, so parameter names start again at rk0 and no condition carries
        // over.
        RaporKosulu k(QStringLiteral("bf.silindi = 0"));
        d.ekle(k);
        // The comparison is exact, down to the leading " and " that lets conditions be chained one
        // after another.
        EXPECT_EQ(k.kosullar(), QLatin1String(d.beklenen)) << d.ad;
        EXPECT_EQ(k.params().size(), d.parametre) << d.ad;
        // where() brings its own leading space and keyword, so a query can append it directly to
        // the table name.
        EXPECT_TRUE(k.where().startsWith(QStringLiteral(" where bf.silindi = 0"))) << d.ad;
    }
    RaporKosulu k;
    k.tutarAraligi(QStringLiteral("tutar"), 500, 100);
    // The bounds were passed as 500 and 100, and the smaller one must land in rk0. SQL's between
    // matches nothing when its lower bound is the larger. The table above compares the text alone
    // and would not notice a swap.
    EXPECT_EQ(k.params().value(QStringLiteral("rk0")).toDouble(), 100);
    // names come only from the screens' tables
    EXPECT_THROW(RaporKosulu().secim(QStringLiteral("carino; delete from x"), QStringLiteral("A")), Error);
    // The text has the right shape, but February has no 31st; it must be refused, not rolled over
    // into March.
    EXPECT_THROW(RaporKosulu::tarih(QStringLiteral("31.02.2025")), Error);
    // The dot groups thousands and the comma marks decimals, as the next check shows. A dot
    // followed by a single digit is therefore refused and not read as 12.5 or 125.
    EXPECT_THROW(RaporKosulu::tutar(QStringLiteral("12.5")), Error);
    EXPECT_DOUBLE_EQ(RaporKosulu::tutar(QStringLiteral("1.234,5")), 1234.5);
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class FinansRaporuTest : public RaporFixture {};

TEST(FinansRaporDialogTest, HepsiTicksEveryItemAndUntickingItChangesNothing)
{
    // The using-declaration makes hepsiKurali callable from the test. It is called without an
    // object, so no dialog has to be built.
    struct Dialog : TFFinansRaporDialog {
        using TFFinansRaporDialog::hepsiKurali;
    };
    CheckCombo c;
    for (const char* s : {"Hepsi", "TL", "USD", "EUR"})
        c.addEntry(QLatin1String(s), QLatin1String(s));
    // Attaches the rule to the combo; the ticks that follow go through setChecked and must trigger
    // it.
    Dialog::hepsiKurali(&c);
    c.setChecked(QStringLiteral("USD"), true);
    EXPECT_EQ(c.codes(), QStringLiteral("USD")) << "another item ticks only itself";
    c.setChecked(QStringLiteral("Hepsi"), true);
    // codes() joins the ticked codes with semicolons in entry order, and "Hepsi" itself is among
    // them.
    EXPECT_EQ(c.codes(), QStringLiteral("Hepsi;TL;USD;EUR"));
    c.setChecked(QStringLiteral("Hepsi"), false);
    // Unticking "Hepsi" removes just that entry. The currencies it ticked stay, USD and the two
    // others alike.
    EXPECT_EQ(c.codes(), QStringLiteral("TL;USD;EUR"));
}

TEST_F(FinansRaporuTest, MaskedEditsAreStoredButNotRestoredWhereTheScreenSaysSo)
{
    // the cheque and note status and history dialogs: their masked dates start as designed
    QWidget form;
    auto* tarih = new QLineEdit(&form);
    // The object name doubles as the key in the settings file, as the read of EdtTarih1 below
    // shows.
    tarih->setObjectName(QStringLiteral("EdtTarih1"));
    tarih->setInputMask(QStringLiteral("99.99.9999;_"));
    auto* no = new QLineEdit(&form);
    no->setObjectName(QStringLiteral("EdtCekNo"));
    tarih->setText(QStringLiteral("01.05.2025"));
    no->setText(QStringLiteral("A'B"));
    RaporHafizasi h;
    // Affects reading back alone: the date is still written to the file, which the next check
    // confirms.
    h.maskeliGeriYukle = false;
    raporAyarlariniYaz(&form, QStringLiteral("CekDurum"), h);
    EXPECT_EQ(IniFile(raporIniPath()).readString(QStringLiteral("CekDurum"), QStringLiteral("EdtTarih1")),
              QStringLiteral("01.05.2025"));
    // Both fields get new contents after saving, so a restored value can be told from one left
    // untouched.
    tarih->setText(QStringLiteral("18.12.2026"));
    no->clear();
    raporAyarlariniOku(&form, QStringLiteral("CekDurum"), h);
    EXPECT_EQ(tarih->text(), QStringLiteral("18.12.2026"));
    EXPECT_EQ(no->text(), QStringLiteral("A'B"));
    // Same file, default options: now the masked date does come back, which proves the earlier
    // result was due to the flag and not to a lost value.
    raporAyarlariniOku(&form, QStringLiteral("CekDurum"), RaporHafizasi{});
    EXPECT_EQ(tarih->text(), QStringLiteral("01.05.2025")) << "the other screens restore them";
}

TEST_F(FinansRaporuTest, AWorkbookHasTheMergedTitleTypedCellsAndOneTotalPerCurrency)
{
    // SQL doubles the quote inside a literal, so the stored code is A'B.
    exec("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values ('A''B', 'TIRNAKLI', 1, 1)");
    RaporKosulu k(QStringLiteral("aktif = 1"));
    // The comma splits the text into the codes A'B and C. No C was added here, so the count of 1
    // must come from the quoted code.
    k.secim(QStringLiteral("hesapno"), QStringLiteral("A'B,C"));
    EXPECT_EQ(dm->DbBaglanti.scalar(QStringLiteral("select count(*) from om_kr_hesapplani") + k.where()).toInt(), 1)
        << "the quoted literal finds the code with its quote";

    RaporKitabi kitap;
    kitap.baslik = QStringLiteral("KASA RAPOR");
    kitap.sutunlar = {{QStringLiteral("Tarih"), RaporKitabi::Tur::Tarih},
                      {QStringLiteral("Açıklama")},
                      {QStringLiteral("PB")},
                      {QStringLiteral("Tutar"), RaporKitabi::Tur::Sayi}};
    // The last row has a null amount. It has to stay empty in the sheet, since a 0 would read as a
    // real figure.
    kitap.satirlar = {{QDate(2025, 5, 2), QStringLiteral("tahsilat"), QStringLiteral("TL"), 100.5},
                      {QDate(2025, 5, 3), QStringLiteral("döviz"), QStringLiteral("USD"), 40.0},
                      {QDate(2025, 5, 4), QStringLiteral("kuru yok"), QStringLiteral("TL"), QVariant()}};
    kitap.toplamlar = true;
    // Counted from zero, so 2 is the PB column; its values decide how the totals are split.
    kitap.paraBirimiSutunu = 2;
    // The path asked for ends in .xls but the file written is .xlsx, so callers must go on with
    // the returned path.
    const QString yol = raporKitabiYaz(kitap, klasor.path() + QStringLiteral("/KasaRapor.xls"));
    EXPECT_TRUE(yol.endsWith(QStringLiteral("KasaRapor.xlsx")));
    const auto s = SheetReader::open(yol);
    // Title in row 0, headings in row 2, data in rows 3 to 5, then one total for TL and one for
    // USD in rows 6 and 7.
    ASSERT_EQ(s->rowCount(), 8);
    EXPECT_EQ(s->cell(0, 3), QStringLiteral("KASA RAPOR"));
    // Looks into the sheet's XML because the merge itself is under test. Four columns give the
    // range A to D.
    EXPECT_TRUE(xlsxPart(yol, "xl/worksheets/sheet1.xml").contains(QStringLiteral("<mergeCell ref=\"A1:D1\"/>")));
    EXPECT_EQ(s->cell(2, 1), QStringLiteral("Açıklama"));
    // The kind is checked apart from the text: a date stored as a string would show the same
    // characters but not sort or calculate as a date.
    EXPECT_EQ(s->kind(3, 0), SheetReader::Kind::Date);
    EXPECT_EQ(s->cell(3, 0), QStringLiteral("02.05.2025"));
    EXPECT_EQ(s->kind(3, 3), SheetReader::Kind::Number);
    EXPECT_DOUBLE_EQ(s->number(3, 3), 100.5);
    EXPECT_EQ(s->kind(5, 3), SheetReader::Kind::Empty) << "an amount without a rate is an empty cell";
    // totals never add currencies
    EXPECT_EQ(s->cell(6, 2), QStringLiteral("TL"));
    // TL has two rows, 100.5 and the empty amount, so the empty one adds nothing to the sum.
    EXPECT_DOUBLE_EQ(s->number(6, 3), 100.5);
    EXPECT_EQ(s->cell(7, 2), QStringLiteral("USD"));
    EXPECT_DOUBLE_EQ(s->number(7, 3), 40);
}

TEST_F(FinansRaporuTest, TheReportMailGoesOutFromAPrivateFolderThatIsGoneAfterwards)
{
    FakeSmtp smtp;
    ASSERT_GT(smtp.port(), 0);
    const QString ini = klasor.path() + QStringLiteral("/Kurulum.ini");
    // The key is the server name that glbEmailSunucu holds further down. Pointing it at the local
    // port sends the mail to the fake server.
    IniFile(ini).writeString(QStringLiteral("Mail"), QStringLiteral("gmail"), QStringLiteral("smtp://127.0.0.1:%1").arg(smtp.port()));
    InstallSettings::setFileForTests(ini);
    dm->glbEmail = QStringLiteral("finans@firma.com.tr");
    // Stored encrypted, the form in which the mail code is handed the password.
    dm->glbEmailSifre = SecretBox::encrypt(QStringLiteral("parola"));
    dm->glbEmailSunucu = QStringLiteral("gmail");
    report::Report r;
    // One line of text on an A4 page is enough to export a real PDF, whose header is checked
    // later.
    r.loadFromText(QStringLiteral("<report><page size=\"A4\"><band type=\"reportTitle\" height=\"10\">"
                                  "<text left=\"0\" top=\"0\" width=\"100\" height=\"8\">CARİ MİZAN</text></band></page></report>"));
    RaporMaili m;
    m.ad = QStringLiteral("CariMizan");
    // The mail code picks the path and this callback writes the PDF there, returning the path of
    // the file to attach.
    const auto yaz = [&](const QString& yol) {
        r.exportPdf(yol);
        return yol;
    };
    DialogScript script;
    script.answer(DlgButton::No);                       // the question declined
    EXPECT_FALSE(raporMailiGonder(*dm, m, yaz));
    script.answer(DlgButton::Yes);
    script.answerText(std::nullopt);                    // Cancel in the address box
    EXPECT_FALSE(raporMailiGonder(*dm, m, yaz));
    script.answer(DlgButton::Yes);
    script.answerText(QStringLiteral("  "));            // an empty address
    EXPECT_FALSE(raporMailiGonder(*dm, m, yaz));
    // Checked once after the three refusals, so none of them may have sent a mail before returning
    // false.
    EXPECT_TRUE(smtp.mails().isEmpty());

    script.answer(DlgButton::Yes);
    script.answerText(QStringLiteral("muhasebe@ornek.com"));
    EXPECT_TRUE(raporMailiGonder(*dm, m, yaz));
    // Undone before the ASSERT below: a failing ASSERT leaves the test at once, and later tests
    // would then keep this mail server.
    InstallSettings::setFileForTests({});
    ASSERT_EQ(smtp.mails().size(), 1);
    const MimeIleti ileti = mimeCoz(smtp.mails().first().data);
    // The attachment is named after m.ad with .pdf added, whatever folder it was written in.
    EXPECT_EQ(ileti.attachments.keys(), QStringList{QStringLiteral("CariMizan.pdf")});
    EXPECT_TRUE(ileti.attachments.value(QStringLiteral("CariMizan.pdf")).startsWith("%PDF"));
    EXPECT_EQ(ileti.subject, QStringLiteral("# CariMizan:0 #"));
    EXPECT_EQ(script.lastShown(), QStringLiteral("Mail Gönderildi!"));
    // Looks for leftover work folders as well as a stray PDF beside them.
    EXPECT_EQ(QDir(klasor.path()).entryList({QStringLiteral("raporMail-*"), QStringLiteral("CariMizan*")},
                                            QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList()) << "nothing of the mail stays behind";
}

// A grid screen of the family with two columns and a kept output currency.
class DenemeEkrani : public TFFinansIzgaraEkrani {
public:
    DenemeEkrani() : TFFinansIzgaraEkrani(QStringLiteral("Deneme"), nullptr)
    {
        // grid_visible rows refer to the screen by this name, while "Deneme" passed to the base is
        // the section of the forms ini.
        setObjectName(QStringLiteral("FDeneme"));
        // The order matters because the choice is saved as an index: here 2 stands for EUR.
        dokumPbEkle({QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP")});
        mt.addField(QStringLiteral("Kod"));
        mt.addField(QStringLiteral("Tutar"), QMetaType(QMetaType::Double));
        // The column name differs from the field name it shows. Hidden columns are looked up by
        // the column name.
        dbgTV->addColumn(QStringLiteral("dbgTVKod"), QStringLiteral("Kod"));
        dbgTV->addColumn(QStringLiteral("dbgTVTutar"), QStringLiteral("Tutar"));
    }
    // Runs before the base class is torn down, so the grid no longer refers to the table when that
    // goes.
    ~DenemeEkrani() override { dbgTV->setTable(nullptr); }
    int gosterildi = 0;
    QSet<QString> gizli;

protected:
    void FormShow() override
    {
        TFFinansIzgaraEkrani::FormShow();
        gizli = gizliSutunlariUygula();
        // Goes through the button's handler, so opening the screen and pressing the button take
        // the same path.
        BtnGosterClick();   // the first run at opening
    }
    void goster() override
    {
        // Counted before the dates are read, so a run stopped by a bad date counts too.
        ++gosterildi;
        aralik();   // a typed date that is no date stops here
        // Comes after aralik(), so a bad date leaves the rows of the previous run standing.
        mt.clear();
        mt.appendRow({QStringLiteral("A"), 5.0});
    }
};

TEST_F(FinansRaporuTest, GridScreensOpenOnTodayKeepTheirCurrencyAndHideTheUsersColumns)
{
    const QDate bugun = TDm::GetSqlDate();
    const struct {
        int gun;
        bool dahil;
        // When today counts, seven days start six days back; when it does not, seven back. One day
        // with today included is today itself.
        QDate ilk;
    } gunler[] = {{7, true, bugun.addDays(-6)}, {7, false, bugun.addDays(-7)}, {1, true, bugun}};
    for (const auto& g : gunler)
        EXPECT_EQ(sonGunler(bugun, g.gun, g.dahil).ilk, g.ilk) << g.gun << g.dahil;
    EXPECT_EQ(sonAy(QDate(2025, 2, 17)).ilk, QDate(2025, 2, 1));

    exec("insert into grid_visible (form_adi, sutun_adi, visible, kullanici) values ('FDeneme', 'dbgTVTutar', 0, 'Talvo')");
    // Another user's row for the other column; it must have no effect on this user, so dbgTVKod
    // stays visible.
    exec("insert into grid_visible (form_adi, sutun_adi, visible, kullanici) values ('FDeneme', 'dbgTVKod', 0, 'BASKA')");
    {
        // The inner scope ends this screen before a second one opens, which then has to take its
        // currency from the file.
        DenemeEkrani e;
        e.show();
        EXPECT_EQ(e.gosterildi, 1);
        EXPECT_TRUE(e.cb_tarih->isChecked());
        EXPECT_EQ(e.EdtTarih1->text(), fmt::dateToStr(bugun));
        EXPECT_FALSE(e.ed_gun->isEnabled());
        EXPECT_EQ(e.gizli, QSet<QString>{QStringLiteral("dbgTVTutar")});
        EXPECT_FALSE(e.dbgTV->columnByName(QStringLiteral("dbgTVTutar"))->isVisible());
        EXPECT_TRUE(e.dbgTV->columnByName(QStringLiteral("dbgTVKod"))->isVisible());
        // Setting the number alone moves nothing; the click on rb_gun that follows is what applies
        // it.
        e.ed_gun->setValue(10);
        e.rb_gun->click();
        EXPECT_EQ(e.EdtTarih1->text(), fmt::dateToStr(bugun.addDays(-10))) << "the grid screens go N days back";
        e.ed_gun->setValue(3);
        EXPECT_EQ(e.EdtTarih1->text(), fmt::dateToStr(bugun.addDays(-10))) << "only a click on \"SON\" moves the dates";
        e.rb_ay->click();
        EXPECT_EQ(e.EdtTarih1->text(), QStringLiteral("01.%1").arg(bugun.toString(QStringLiteral("MM.yyyy"))));
        EXPECT_FALSE(e.EdtTarih1->isEnabled());
        e.cb_DokumPB->setCurrentIndex(2);
        e.close();
    }
    // Saved as the position in the list, not as the currency code.
    EXPECT_EQ(IniFile(formsIniPath()).readString(QStringLiteral("Deneme"), QStringLiteral("DPB")), QStringLiteral("2"));
    DialogScript script;
    DenemeEkrani e;
    e.show();
    EXPECT_EQ(e.cb_DokumPB->currentText(), QStringLiteral("EUR"));
    e.EdtTarih2->setText(QStringLiteral("32.01.2025"));
    // The date typed above has no such day, so the run must end in a message and not in an
    // unhandled error.
    e.BtnGoster->click();
    EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("Geçersiz tarih"))) << script.lastShown().toStdString();
}

} // namespace
