// The outputs of the stock trial balance as the screen's buttons give them: the report from
// its template with the priced averages and the mail to a loopback server, the workbook by
// its levels cell by cell, the XML file's bytes, the charts' series and titles, the map's
// condition, and the editor on the template a run would load.
#include "core/ResimServisi.h"
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "platform/RadioGroup.h"
#include "platform/Settings.h"
#include "platform/SheetReader.h"
#include "platform/report/tests/ReportTestSupport.h"
#include "platform/testing/SmtpFake.h"
#include "reports/stock/StokMizan.h"
#include "reports/stock/StokMizanCikti.h"
#include "reports/stock/tests/StokMizanOrtami.h"
#include "shell/BaseForm.h"
#include "shell/Onizleme.h"
#include "shell/RaporDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QPieSeries>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

using namespace talvo;
using talvo::testing::FakeSmtp;

namespace {

// Turns a UTF-8 literal into a QString. The Turkish letters need it, since QLatin1String would
// read each of their bytes as a character of its own.
QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

// The combo entry for a grouping level that is not used. The workbook options take the same text
// to switch a level off.
const QString kHic = QStringLiteral("Hiçbirşey");

// Runs `adim` on the first modal window of type T to show up, then closes it.
template <typename T>
void gosterilince(const std::function<void(T&)>& adim, bool* goruldu)
{
    // The timer has to be running before the click that opens the window: the click blocks in the
    // modal window's own event loop, and the timer still fires there. It has no parent, so both
    // ways out delete it.
    auto* t = new QTimer;
    t->setInterval(5);
    // Held by pointer because the lambda is not mutable and could not change a counter captured by
    // value.
    auto sayac = std::make_shared<int>(0);
    QObject::connect(t, &QTimer::timeout, [t, adim, goruldu, sayac] {
        // A modal window of another type casts to null as well, so it counts as a miss and is left
        // open.
        auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!w) {
            // 4000 misses at 5 ms each give the window about 20 seconds to come up. After that the
            // test fails and `*goruldu` stays as the caller set it.
            if (++*sayac > 4000) {
                ADD_FAILURE() << "no window";
                t->deleteLater();
                t->stop();
            }
            return;
        }
        // Stopped before the step runs. A step that spins the event loop would otherwise let the
        // next tick enter this handler again on the same window.
        t->stop();
        t->deleteLater();
        *goruldu = true;
        // The window is still open here, so its widgets can be read. Closing it afterwards lets
        // the blocked click in the test return.
        adim(*w);
        w->close();
    });
    t->start();
}

// Fixture for the tests that go through the form. It moves the program's paths into a temporary
// folder and puts recorders in place of the preview window and the file opener, so a click on an
// output button leaves its result in the members below.
class StokMizanCiktiTest : public talvo::testing::StokMizanOrtami {
protected:
    void SetUp() override
    {
        StokMizanOrtami::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // asked for here before going on with a half-made environment.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(klasor.isValid());
        QDir(klasor.path()).mkpath(QStringLiteral("Rapor"));
        // The tests work on copies of the templates, so one of them can delete a template without
        // touching the source tree.
        for (const char* s : {"StokMizanFiyatli", "StokMizanFiyatsiz", "StokMizanResimli"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(TALVO_REPORTS_STOCK_DIR "/Rapor/%1.trp").arg(QLatin1String(s)),
                                    klasor.filePath(QStringLiteral("Rapor/%1.trp").arg(QLatin1String(s)))));
        // Templates are read from this folder, and the workbook and the XML file are looked for in
        // it after a click.
        dm.ExeYolu = klasor.path() + u'/';
        dm.VeriYolu = klasor.path() + u'/';
        // Removed before and after each test, so that nothing one test's form left in it reaches
        // the next.
        QFile::remove(raporIniPath());
        // The hooks are global to the process. The old ones are kept so that TearDown can put them
        // back.
        eskiGosterici = TFOnizleme::gosterici();
        // Stands in for showing the preview: counts it and collects the text of all its pages.
        // `sayfa` is cleared first, so it holds the latest preview alone.
        TFOnizleme::gosterici() = [this](TFOnizleme& o) {
            ++onizleme;
            sayfa.clear();
            for (int i = 0; i < o.frxReport1.pageCount(); ++i)
                sayfa += o.frxReport1.pageText(i);
        };
        eskiAcici = TFOnizleme::dosyaAcici();
        // Notes the path instead of starting a program for the file.
        TFOnizleme::dosyaAcici() = [this](const QString& yol) { acilan << yol; };
    }
    void TearDown() override
    {
        // Both lambdas hold `this`, so they must be gone before the fixture is destroyed.
        TFOnizleme::gosterici() = eskiGosterici;
        TFOnizleme::dosyaAcici() = eskiAcici;
        QFile::remove(raporIniPath());
        StokMizanOrtami::TearDown();
    }
    // Opens the form in the priced (1) or the plain (0) mode with up to three grouping levels. The
    // mode is set before show(), the levels after it. The caller owns the form.
    std::unique_ptr<TFStokMizanYeni> ac(int fiyatli, const char* g1, const char* g2 = "Hiçbirşey",
                                        const char* g3 = "Hiçbirşey")
    {
        auto f = std::make_unique<TFStokMizanYeni>();
        f->setProperty("glbFiyatli", QString::number(fiyatli));
        f->show();
        f->cbGrup1->setCurrentText(u8(g1));
        f->cbGrup2->setCurrentText(u8(g2));
        f->cbGrup3->setCurrentText(u8(g3));
        return f;
    }
    // The mail account on the fake server.
    void mailHesabi(const FakeSmtp& smtp)
    {
        // The provider name is the link between the two halves: the ini file gives "gmail" the
        // loopback address and the fake server's port, and the account below names the same
        // provider. A different name there would miss this entry.
        const QString ini = klasor.filePath(QStringLiteral("Kurulum.ini"));
        IniFile(ini).writeString(QStringLiteral("Mail"), QStringLiteral("gmail"),
                                 QStringLiteral("smtp://127.0.0.1:%1").arg(smtp.port()));
        // This setting outlives the fixture while the file lies in its temporary folder, so the
        // test that calls this must reset it with an empty path.
        InstallSettings::setFileForTests(ini);
        dm.glbEmail = QStringLiteral("depo@firma.com.tr");
        dm.glbEmailSifre = SecretBox::encrypt(QStringLiteral("parola"));
        dm.glbEmailSunucu = QStringLiteral("gmail");
    }

    // Deleted with all its contents when the fixture is destroyed.
    QTemporaryDir klasor;
    TFOnizleme::Gosterici eskiGosterici;
    TFOnizleme::DosyaAcici eskiAcici;
    // Previews so far. A test compares it with an earlier value to see that a click put nothing
    // out.
    int onizleme = 0;
    QString sayfa;
    // Paths handed to the file opener, added up over the whole test.
    QStringList acilan;
};

// A result table written by hand: one record per (g1, g2, det) with its detail and the given
// group sums (entry, exit) of both levels.
struct Kayit {
    // Plain pointers, not copies: the strings must live until doldur has read them.
    const char *g1, *g2, *det;
    double giren, cikan, grupGiren1, grupCikan1, grupGiren2, grupCikan2;
};
void doldur(MemTable& mt, const QList<Kayit>& kayitlar)
{
    // The fields have to exist before the first value is set by name.
    StokMizanSonucService::alanlariKur(mt);
    for (const Kayit& k : kayitlar) {
        const int r = mt.appendRow();
        const auto yaz = [&](const char* alan, const QVariant& v) { mt.setValue(r, QLatin1String(alan), v); };
        yaz("GrupNo1", QLatin1String(k.g1));
        yaz("GrupNo2", QLatin1String(k.g2));
        yaz("DetNo", QLatin1String(k.det));
        // The level-1 title is the one title written, which is why level-2 rows are expected with
        // an empty column B.
        yaz("GrupUnvan1", QStringLiteral("Ünvan ") + QLatin1String(k.g1));
        yaz("DetGirenMiktar", k.giren);
        yaz("DetCikanMiktar", k.cikan);
        // Derived, so it can be negative: 1 in and 4 out give -3, which the chart test relies on.
        yaz("DetSonucMiktar", k.giren - k.cikan);
        yaz("GrupGirenMiktar1", k.grupGiren1);
        yaz("GrupCikanMiktar1", k.grupCikan1);
        yaz("GrupGirenMiktar2", k.grupGiren2);
        yaz("GrupCikanMiktar2", k.grupCikan2);
        // Twice the entering quantity, so that an amount can't be mistaken for a quantity: A's 10
        // pieces give the 20 expected in column I. The other amounts are left unset and come out
        // as 0.
        yaz("GrupGirenTutar1", k.grupGiren1 * 2);
        // The periods go round by row number: rows 0, 1 and 2 fall on the first of January,
        // February and March 2026, and row 3 on January again.
        yaz("PeriyotTarih", QDateTime(QDate(2026, 1 + r % 3, 1), QTime(0, 0)));
        yaz("PeriyotString", QStringLiteral("0%1").arg(1 + r % 3));
    }
}

// "A1"-style texts of a workbook's laid-out cells, for one row (0-based), from A to L.
QStringList satirMetni(const report::XlsxKitap& k, int satir)
{
    QStringList l;
    for (int c = 0; c < 12; ++c) {
        const auto* h = k.hucreBilgisi(satir, c);
        // A cell that was not laid out and a cell without a value both read as an empty text.
        l << (h && h->deger.isValid() ? h->deger.toString() : QString());
    }
    // Cutting the empty end makes a blank row an empty list. Gaps between filled cells stay, so
    // the positions still match the columns.
    while (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

} // namespace

// Warehouse W1, model M1, stocks S1 (in 10, out 4) and S2 (in 5).
TEST_F(StokMizanCiktiTest, TheThreeLevelWorkbookCellByCell)
{
    DialogScript script;
    // 15 pieces come in and 4 go out, so the warehouse and the total must both show 15, 4 and 11,
    // and S1 alone 10 - 4 = 6.
    giris(1, "W1", QDate(2026, 3, 1), {{"S1", 10}, {"S2", 5}});
    sevk(2, "W1", QDate(2026, 3, 5), "M0001", {{"S1", 4}});
    auto f = ac(0, "Depo", "Model Kod", "Stok Kod");
    f->BtnExcel->click();
    EXPECT_TRUE(script.shown().isEmpty()) << script.shown().join(u'|').toStdString();
    const QString yol = klasor.filePath(kMizanKitabi);
    // Compared with a list of one, so opening the file twice would fail too.
    ASSERT_EQ(acilan, QStringList{yol});
    const auto s = SheetReader::open(yol);
    const auto hucre = [&s](int r, int c) { return s->cell(r, c); };
    // Rows count from 0 here: the title is in row 0, the headings in row 2 and the data starts in
    // row 3.
    EXPECT_EQ(hucre(0, 0), u8("STOK MİZAN"));
    EXPECT_EQ(hucre(2, 2), QStringLiteral("Giren Miktar"));
    EXPECT_EQ(hucre(2, 3), u8("Çıkan Miktar"));
    EXPECT_EQ(hucre(2, 11), QStringLiteral("Cari Sayisi"));
    EXPECT_EQ(hucre(3, 0), QStringLiteral("W1"));
    EXPECT_EQ(hucre(3, 1), QStringLiteral("Depo W1"));
    EXPECT_DOUBLE_EQ(s->number(3, 2), 15);
    EXPECT_DOUBLE_EQ(s->number(3, 3), 4);
    EXPECT_DOUBLE_EQ(s->number(3, 4), 11);
    // Each level below the first is set in by three more spaces.
    EXPECT_EQ(hucre(4, 0), QStringLiteral("   M1"));
    EXPECT_EQ(hucre(5, 0), QStringLiteral("      S1"));
    EXPECT_EQ(hucre(6, 0), QStringLiteral("      S2"));
    EXPECT_DOUBLE_EQ(s->number(5, 4), 6);
    EXPECT_EQ(s->kind(5, 5), SheetReader::Kind::Empty) << "the barcode of the level-1 code: a warehouse has none";
    // With four data rows n is 7: that row stays blank and the total stands in row 8.
    for (int c = 0; c < 12; ++c)
        EXPECT_EQ(s->kind(7, c), SheetReader::Kind::Empty) << "row 8, column " << c;
    EXPECT_EQ(hucre(8, 1), QStringLiteral("Toplam"));
    EXPECT_DOUBLE_EQ(s->number(8, 2), 15);
    EXPECT_DOUBLE_EQ(s->number(8, 3), 4);
    EXPECT_DOUBLE_EQ(s->number(8, 4), 11);
    for (int r = 3; r <= 8; ++r)
        for (int c = 6; c <= 9; ++c)
            EXPECT_EQ(s->kind(r, c), SheetReader::Kind::Empty) << "plain mode: G to J stay empty, row " << r;

    // the same layout as laid out: fonts, widths, merge, formats
    const report::XlsxKitap k = stokMizanKitabi(f->mt_AnaSorgu, {u8("Model Kod"), u8("Stok Kod"), false, false},
                                                [](const QString&) { return QString(); }, {});
    EXPECT_DOUBLE_EQ(k.satirYuksekligiOf(0), 30);
    EXPECT_DOUBLE_EQ(k.sutunGenisligiOf(0), 15);
    EXPECT_DOUBLE_EQ(k.sutunGenisligiOf(1), 40);
    EXPECT_DOUBLE_EQ(k.sutunGenisligiOf(8), 15);
    EXPECT_DOUBLE_EQ(k.sutunGenisligiOf(9), 25);
    EXPECT_DOUBLE_EQ(k.sutunGenisligiOf(11), 25);
    // First row, first column, last row, last column: the title spans A1 to L1.
    ASSERT_EQ(k.birlesikler().size(), 1);
    EXPECT_EQ(k.birlesikler().first(), (std::array<int, 4>{0, 0, 0, 11}));
    EXPECT_TRUE(k.hucreBilgisi(0, 0)->kalin);
    EXPECT_DOUBLE_EQ(k.hucreBilgisi(0, 0)->boy, 20);
    EXPECT_TRUE(k.hucreBilgisi(2, 2)->kalin);
    for (int c = 0; c < 12; ++c) {
        EXPECT_TRUE(k.hucreBilgisi(3, c)->kalin) << c;
        EXPECT_DOUBLE_EQ(k.hucreBilgisi(3, c)->boy, 12) << c;
        EXPECT_TRUE(k.hucreBilgisi(4, c)->kalin) << c;
    }
    // The third level is the detail, set in normal weight under its two bold group rows.
    EXPECT_FALSE(k.hucreBilgisi(5, 0)->kalin);
    EXPECT_EQ(k.hucreBilgisi(3, 2)->bicim, QStringLiteral("#,##0.00"));
    EXPECT_EQ(k.hucreBilgisi(7, 6)->bicim, QStringLiteral("#,##0.00")) << "row n is in the formatted ranges";
    // F holds the barcode, which must not get a number format. The test accepts both a missing
    // cell and one with another format.
    EXPECT_FALSE(k.hucreBilgisi(3, 5) && k.hucreBilgisi(3, 5)->bicim == QStringLiteral("#,##0.00"));
    EXPECT_TRUE(k.hucreBilgisi(8, 1)->sag);
    EXPECT_FALSE(k.hucreBilgisi(8, 1)->kalin);
    // Leaves out A and B, and also F, which has no total.
    for (int c : {2, 3, 4, 6, 7, 8, 9, 10, 11})
        EXPECT_TRUE(k.hucreBilgisi(8, c)->kalin) << c;
    EXPECT_EQ(k.hucreBilgisi(8, 2)->bicim, QStringLiteral("General"));
    f->close();
}

TEST(StokMizanKitabiTest, OneAndTwoLevelsPicturesAndAChoiceWithoutRows)
{
    MemTable mt;
    // two periods of A (two second-level codes in the first), one of B
    doldur(mt, {{"A", "X", "X", 1, 0, 10, 2, 6, 1}, {"A", "X", "X", 2, 1, 99, 99, 99, 99}, {"A", "Y", "Y", 3, 0, 99, 99, 4, 0},
                {"B", "Z", "Z", 5, 5, 7, 3, 7, 3}});
    // Puts the code it was asked for into its answer, so the expected rows show which code was
    // looked up. Level-2 rows carry BRK-A or BRK-B, the code of their level-1 group.
    const auto barkod = [](const QString& kod) { return QStringLiteral("BRK-") + kod; };
    struct Durum {
        const char* ad;
        // In order: the second level, the third level, priced, with pictures. The first level is
        // not among the options.
        MizanKitabiSecenekleri s;
        QList<QStringList> satirlar;   // rows 4 on, A to L as laid out
        double toplamGiren;
    } const durumlar[] = {
        {"one level: the first record's values",
         {kHic, kHic, false, false},
         {{"A", u8("Ünvan A"), "10", "2", "8", "BRK-A", "", "", "", "", "0", "0"}, {"B", u8("Ünvan B"), "7", "3", "4", "BRK-B", "", "", "", "", "0", "0"}},
         17},
        {"two levels: a record repeating both codes leaves an empty row",
         {u8("Depo"), kHic, true, false},
         {{"A", u8("Ünvan A"), "10", "2", "8", "BRK-A", "0", "0", "20", "0", "0", "0"},
          {"   X", "", "6", "1", "5", "BRK-A"},
          {},
          {"   Y", "", "4", "0", "4", "BRK-A"},
          {"B", u8("Ünvan B"), "7", "3", "4", "BRK-B", "0", "0", "14", "0", "0", "0"},
          {"   Z", "", "7", "3", "4", "BRK-B"}},
         17},
        {"no second level with a third: no rows", {kHic, u8("Stok Kod"), false, false}, {}, 0},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const report::XlsxKitap k = stokMizanKitabi(mt, d.s, barkod, {});
        // The row index just after the data. With no rows it is 3, and the total moves up to row
        // 4.
        const int n = 3 + int(d.satirlar.size());
        for (int i = 0; i < d.satirlar.size(); ++i) {
            QStringList beklenen = d.satirlar.at(i);
            QStringList gercek = satirMetni(k, 3 + i);
            // the plain level-2 rows carry no G to J
            while (!beklenen.isEmpty() && beklenen.last().isEmpty())
                beklenen.removeLast();
            if (d.s.fiyatli && beklenen.size() == 6)
                gercek = gercek.mid(0, 6);
            EXPECT_EQ(gercek.mid(0, beklenen.size()), beklenen) << "row " << 4 + i;
        }
        EXPECT_TRUE(satirMetni(k, n).isEmpty()) << "row n stays empty";
        EXPECT_EQ(satirMetni(k, n + 1).value(1), QStringLiteral("Toplam"));
        // 17 is A's 10 and B's 7. The 99 in A's second record must not show up, because a group's
        // sums are taken from its first record.
        EXPECT_DOUBLE_EQ(k.hucreBilgisi(n + 1, 2)->deger.toDouble(), d.toplamGiren);
    }
    // the two-level total counts level-1 rows only: A's first record (10) and B's (7)
    const report::XlsxKitap iki = stokMizanKitabi(mt, {u8("Depo"), kHic, false, false}, barkod, {});
    // Six data rows, the blank one included, fill rows 3 to 8. Row 9 is empty and the total is in
    // row 10.
    EXPECT_DOUBLE_EQ(iki.hucreBilgisi(10, 2)->deger.toDouble(), 17);

    // one level with pictures: rows 100 high, the picture at K 2 points inside, 96 high
    QImage img(40, 20, QImage::Format_RGB32);
    img.fill(Qt::blue);
    QStringList istenen;
    // The loader notes each file it is asked for and returns the same image, so no picture file is
    // needed.
    const report::XlsxKitap r = stokMizanKitabi(mt, {kHic, kHic, false, true}, barkod, [&](const QString& dosya) {
        istenen << dosya;
        return img;
    });
    EXPECT_DOUBLE_EQ(r.satirYuksekligiOf(3), 100);
    EXPECT_DOUBLE_EQ(r.satirYuksekligiOf(4), 100);
    ASSERT_EQ(r.resimler().size(), 2);
    const auto& p = r.resimler().first();
    EXPECT_EQ(p.satir, 3);
    EXPECT_EQ(p.sutun, 10);
    EXPECT_DOUBLE_EQ(p.sol, 2);
    EXPECT_DOUBLE_EQ(p.ust, 2);
    // The row height of 100 less 2 points above and 2 below.
    EXPECT_DOUBLE_EQ(p.yukseklik, 96);
    // One request for each group row. A's repeated records ask for none.
    EXPECT_EQ(istenen.size(), 2);
}

// 40 entering pieces for 300 in the priced mode; the report, then its mail.
TEST_F(StokMizanCiktiTest, ThePricedReportItsAveragesAndItsMail)
{
    // 30 at 7 and 10 at 9 make 210 + 90 = 300, and 300 / 40 is the 7,50 looked for in the report.
    giris(1, "W1", QDate(2026, 3, 1), {{"S1", 30, 7}, {"S3", 10, 9}});
    sevk(2, "W1", QDate(2026, 3, 5), "M0001", {{"S1", 5}});
    auto f = ac(1, "Depo");
    f->chbTarih->setChecked(true);
    f->EdtTarih1->setText(QStringLiteral("01.03.2026"));
    f->EdtTarih2->setText(QStringLiteral("31.03.2026"));
    DialogScript script;
    f->BtnYazdir->click();
    EXPECT_TRUE(script.shown().isEmpty()) << script.shown().join(u'|').toStdString();
    ASSERT_EQ(onizleme, 1);
    EXPECT_TRUE(f->frxReport1.fileName().endsWith(QStringLiteral("Rapor/StokMizanFiyatli.trp")));
    EXPECT_TRUE(sayfa.contains(u8("FİYATLI STOK MİZANI")));
    EXPECT_TRUE(sayfa.contains(QStringLiteral("01.03.2026 - 31.03.2026"))) << "the filter memo";
    EXPECT_TRUE(sayfa.contains(QStringLiteral("7,50"))) << sayfa.toStdString();
    EXPECT_TRUE(sayfa.contains(QStringLiteral("Depo W1")));
    EXPECT_DOUBLE_EQ(f->SumDetGirenMiktar, 40);
    EXPECT_DOUBLE_EQ(f->SumDetGirenTutar, 300);
    EXPECT_DOUBLE_EQ(f->SumDetCikanMiktar, 5);
    // nothing entered: 0,00, not a division
    f->chbHareketTipi->setChecked(true);
    // With SV movements alone nothing enters, so the average would have to divide by 0.
    f->cbHareketTip->setChecked(QStringLiteral("SV"), true);
    f->BtnYazdir->click();
    ASSERT_EQ(onizleme, 2);
    EXPECT_DOUBLE_EQ(f->SumDetGirenMiktar, 0);
    report::Report r;
    // Runs the form's loaded template once more through raporuHazirla, the step that gives it the
    // form's values, to read the page text outside the preview.
    r.loadFromText(f->frxReport1.templateText());
    f->raporuHazirla(r);
    r.prepare();
    const QString metin = r.pageText(0);
    EXPECT_TRUE(metin.contains(QStringLiteral("Ortalama Giren BF :\n0,00"))) << metin.toStdString();
    // Back to all movements, because the mailed PDF is expected to show 7,50 again.
    f->chbHareketTipi->setChecked(false);

    FakeSmtp smtp;
    ASSERT_GT(smtp.port(), 0);
    mailHesabi(smtp);
    f->chbMail->setChecked(true);
    struct Durum {
        const char* ad;
        const char* tur;
        // Answers in the order the dialogs ask: first the confirmation, then the address. An
        // optional without a value is a cancelled input box, which differs from an empty text that
        // was accepted.
        QList<std::variant<DlgButton, std::optional<QString>>> cevaplar;
        const char* ek;       // the attachment sent, or nullptr
        const char* sonMesaj;
    } const durumlar[] = {
        {"declined", "Pdf", {DlgButton::No}, nullptr, "Mail Gönderim İşlemine Başlamak İstiyor Musunuz?"},
        {"cancelled address", "Pdf", {DlgButton::Yes, std::optional<QString>()}, nullptr, "Mail Giriniz"},
        {"pdf", "Pdf", {DlgButton::Yes, std::optional<QString>(QStringLiteral("alici@ornek.com"))}, "StokMizan.pdf", "Mail Gönderildi!"},
        {"workbook", "Excel", {DlgButton::Yes, std::optional<QString>(QStringLiteral("alici@ornek.com"))}, "StokMizan.xlsx", "Mail Gönderildi!"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // A script for each case, so that first() is this case's question and lastShown() its
        // outcome.
        DialogScript s;
        for (const auto& c : d.cevaplar) {
            if (std::holds_alternative<DlgButton>(c))
                s.answer(std::get<DlgButton>(c));
            else
                s.answerText(std::get<std::optional<QString>>(c));
        }
        f->cbMail->setCurrentText(QLatin1String(d.tur));
        // The fake server keeps its mails from case to case, so a case is judged by the growth in
        // their number.
        const int once = int(smtp.mails().size());
        f->BtnYazdir->click();
        EXPECT_EQ(s.lastShown(), u8(d.sonMesaj));
        EXPECT_EQ(s.shown().first(), u8("Mail Gönderim İşlemine Başlamak İstiyor Musunuz?"));
        if (!d.ek) {
            EXPECT_EQ(int(smtp.mails().size()), once) << "nothing sent";
            continue;
        }
        ASSERT_EQ(int(smtp.mails().size()), once + 1);
        const auto ileti = talvo::testing::mimeCoz(smtp.mails().last().data);
        EXPECT_EQ(ileti.attachments.keys(), QStringList{QLatin1String(d.ek)});
        EXPECT_EQ(ileti.subject, QStringLiteral("# StokMizan:0 #"));
        const QByteArray ek = ileti.attachments.value(QLatin1String(d.ek));
        if (QByteArray(d.tur) == "Pdf") {
            // pdfText takes a path, so the attachment is written to a file first.
            QFile pdf(klasor.filePath(QStringLiteral("gelen.pdf")));
            ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
            pdf.write(ek);
            pdf.close();
            const QString yazi = report::testing::pdfText(pdf.fileName());
            EXPECT_TRUE(yazi.contains(u8("FİYATLI STOK MİZANI"))) << yazi.toStdString();
            EXPECT_TRUE(yazi.contains(QStringLiteral("7,50"))) << "the previewed text";
        } else {
            // An xlsx file is a ZIP archive and starts with these two bytes.
            EXPECT_TRUE(ek.startsWith("PK"));
        }
    }
    // an empty address goes on and its refusal is shown; so is a server's
    {
        DialogScript s;
        s.answer(DlgButton::Yes);
        // Accepted but empty: unlike the cancelled box above, this goes on to the sending and
        // fails there.
        s.answerText(QStringLiteral(""));
        f->BtnYazdir->click();
        EXPECT_TRUE(s.lastShown().startsWith(u8("Mail Gönderme Başarısız!"))) << s.lastShown().toStdString();
    }
    // From here on the server itself turns the mail down, so the same message must also come up
    // for a valid address.
    smtp.setReject(FakeSmtp::Reject::Data);
    {
        DialogScript s;
        s.answer(DlgButton::Yes);
        s.answerText(QStringLiteral("alici@ornek.com"));
        f->BtnYazdir->click();
        EXPECT_TRUE(s.lastShown().startsWith(u8("Mail Gönderme Başarısız!"))) << s.lastShown().toStdString();
    }
    // Drops the override before the folder holding the ini file is deleted.
    InstallSettings::setFileForTests({});
    // The working folders of the mails must be gone after the failed sends as well as after the
    // good ones.
    EXPECT_TRUE(QDir(klasor.path()).entryList({QStringLiteral("raporMail-*")}, QDir::Dirs).isEmpty());
    f->close();
}

TEST_F(StokMizanCiktiTest, TemplatesBandsTheCountLineAndTheEditor)
{
    giris(1, "W1", QDate(2026, 3, 1), {{"S1", 2, 10, "USD"}}, 30, 33);
    giris(2, "W1", QDate(2026, 3, 2), {{"S3", 1, 10, "USD"}}, 0, 33);   // no USD rate on the document
    auto f = ac(1, "Stok Kod");
    // Both entries are in USD, so the sums in EUR need a conversion. The second document has 0 as
    // its USD rate, which makes it the one row left out of the sum, though it is still printed.
    f->cb_DokumPB->setCurrentText(QStringLiteral("EUR"));
    DialogScript script;
    f->BtnYazdir->click();
    EXPECT_EQ(f->lbKurEksik->text(), u8("Kuru olmayan 1 satır toplama katılmadı."));
    EXPECT_TRUE(sayfa.contains(u8("Kuru olmayan 1 satır toplama katılmadı.")));
    EXPECT_TRUE(sayfa.contains(QStringLiteral("S1")));
    EXPECT_TRUE(sayfa.contains(QStringLiteral("S3"))) << "the rest is output";
    // one level: only its header band prints
    EXPECT_TRUE(f->bantlar.GrupHeader1);
    EXPECT_FALSE(f->bantlar.MasterData1);

    // the editor opens the template a print would load
    QStringList duzenlenen;
    // The fixture does not look after this hook, so the test saves it and puts it back itself.
    const auto eskiDuzenleyici = TFOnizleme::duzenleyici();
    // Holds the local list by reference, so it must be replaced before the test ends.
    TFOnizleme::duzenleyici() = [&](report::Report& r, QWidget*) {
        duzenlenen << QFileInfo(r.fileName()).fileName();
        EXPECT_TRUE(r.dataset(QStringLiteral("frxDBDataset1"))) << "the last run's rows";
    };
    f->BtnDuzenle->click();
    // Asking for pictures changes the template, so the second click must open another file than
    // the first.
    f->chbResimli1->setChecked(true);
    f->BtnDuzenle->click();
    TFOnizleme::duzenleyici() = eskiDuzenleyici;
    EXPECT_EQ(duzenlenen, (QStringList{QStringLiteral("StokMizanFiyatli.trp"), QStringLiteral("StokMizanResimli.trp")}));
    f->close();

    // the plain mode's template; a missing one says so and puts nothing out
    QFile::remove(raporIniPath());
    // A second form in the plain mode. The ini file was removed just before, so no choice stored
    // by the first form can reach it.
    auto p = ac(0, "Depo");
    p->BtnYazdir->click();
    EXPECT_TRUE(p->frxReport1.fileName().endsWith(QStringLiteral("StokMizanFiyatsiz.trp")));
    // The plain template must show no amounts at all.
    EXPECT_FALSE(sayfa.contains(QStringLiteral("Tutar")));
    QFile::remove(klasor.filePath(QStringLiteral("Rapor/StokMizanFiyatsiz.trp")));
    const int once = onizleme;
    DialogScript eksik;
    // The workbook button needs the template too: each of the two clicks gives one message, which
    // makes the two counted below.
    p->BtnExcel->click();
    p->BtnYazdir->click();
    EXPECT_EQ(onizleme, once);
    // Holds for the whole test, since printing goes to the preview and not to the file opener.
    EXPECT_TRUE(acilan.isEmpty());
    ASSERT_EQ(eksik.shown().size(), 2);
    EXPECT_TRUE(eksik.shown().first().startsWith(u8("Rapor şablonu bulunamadı:")));
    p->close();
}

TEST_F(StokMizanCiktiTest, TheXmlFileInWindows1254)
{
    // Gives S1 the values its XML element must carry. The size written there as Beden comes from
    // nitelikveri2.
    exec(QStringLiteral("update sss_kr_stokkart set barkod = '8690000000017', nitelikveri2 = 'XL' where stokkod = 'S1'"));
    exec(QStringLiteral("update sss_kr_stokkart set unvan = 'Şık Gömlek' where stokkod = 'S1'"));
    // 1250 pieces, so that the thousands point in 1.250 can be seen.
    giris(1, "W1", QDate(2026, 3, 1), {{"S1", 1250}, {"S3", 2}});
    auto f = ac(0, "Stok Kod");
    DialogScript script;
    f->BtnXml->click();
    EXPECT_EQ(script.shown(), QStringList{u8("Xml Başarı ile Kaydedildi !")});
    QFile x(klasor.filePath(kMizanXml));
    ASSERT_TRUE(x.open(QIODevice::ReadOnly));
    const QByteArray b = x.readAll();
    x.close();
    EXPECT_TRUE(b.startsWith("<?xml version=\"1.0\" encoding=\"windows-1254\"?>\n<ModelStok>\n"));
    // Compared as bytes: windows-1254 writes each Turkish letter as a single byte, where UTF-8
    // would need two. The attribute in the pattern limits the count to opening tags, one for each
    // stock.
    EXPECT_EQ(b.count(QByteArray("<\xDC\x72\xFC\x6E StokKod=")), 2) << b.toStdString();
    EXPECT_TRUE(b.contains(QByteArray("  <\xDC\x72\xFC\x6E StokKod=\"S1\">\n"
                                      "    <Unvan>\xDE\xFDk G\xF6mlek</Unvan>\n"
                                      "    <Tema>SPOR</Tema>\n"
                                      "    <Sezon>2026 YAZ</Sezon>\n"
                                      "    <Kategori>ERKEK</Kategori>\n"
                                      "    <Renk>KIRMIZI</Renk>\n"
                                      "    <Beden>XL</Beden>\n"
                                      "    <Ok1>BASIC</Ok1>\n"
                                      "    <Ok2>POPLIN</Ok2>\n"
                                      "    <Ok3>A</Ok3>\n"
                                      "    <Ok4>B</Ok4>\n"
                                      "    <Ok5>C</Ok5>\n"
                                      "    <StokAdet>1.250</StokAdet>\n"
                                      "    <Barkod>8690000000017</Barkod>\n"
                                      "  </\xDC\x72\xFC\x6E>\n")))
        << b.toStdString();
    // no rows: the root alone; a file that cannot be written: the error, no success message
    f->chbTarih->setChecked(true);
    // A month without movements, so the run gives no rows.
    f->EdtTarih1->setText(QStringLiteral("01.01.2020"));
    f->EdtTarih2->setText(QStringLiteral("31.01.2020"));
    // Clears the success message of the first run, so that later checks see new messages alone.
    script.clearShown();
    f->BtnXml->click();
    ASSERT_TRUE(x.open(QIODevice::ReadOnly));
    EXPECT_EQ(x.readAll(), QByteArray("<?xml version=\"1.0\" encoding=\"windows-1254\"?>\n<ModelStok />\n"));
    x.close();
    QFile::remove(x.fileName());
    // A folder under the file's own name makes the write fail whatever rights the test runs with.
    ASSERT_TRUE(QDir().mkpath(x.fileName()));
    script.clearShown();
    f->BtnXml->click();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.shown().first().contains(QStringLiteral("XML dosyası yazılamadı"))) << script.shown().first().toStdString();
    f->close();
}

TEST(StokMizanGrafikTest, LineAndPieSeriesColoursAndTitles)
{
    MemTable mt;
    // In minus out, by period: A has 4 in January and 2 in March, B has -3 in February and -2 in
    // January.
    doldur(mt, {{"A", "A", "A", 5, 1, 0, 0, 0, 0}, {"B", "B", "B", 1, 4, 0, 0, 0, 0}, {"A", "A", "A", 2, 0, 0, 0, 0, 0},
                {"B", "B", "B", 0, 2, 0, 0, 0, 0}});
    const QStringList filtre{QStringLiteral("Model Kodu :A,B"), QStringLiteral("Depo Kodu :W1")};
    // The second argument picks the series: here 2 gives both groups and the total, and further
    // down 0 gives one series, 1 the groups and -1 none.
    const std::optional<CizgiGrafigi> c = stokMizanCizgisi(mt, 2, false, filtre);
    ASSERT_TRUE(c);
    ASSERT_EQ(c->seriler.size(), 3);
    EXPECT_EQ(c->seriler.at(0).baslik, QStringLiteral("A"));
    EXPECT_EQ(c->seriler.at(0).renk, QColor(Qt::red));
    EXPECT_EQ(c->seriler.at(1).renk, QColor(Qt::blue));
    EXPECT_EQ(c->seriler.at(0).kalinlik, 3);
    EXPECT_EQ(c->seriler.at(0).degerBicimi, QStringLiteral("###,###"));
    EXPECT_EQ(c->seriler.at(1).noktalar.size(), 2);
    // |1 - 4| = 3 belongs to February. It comes before B's January point because points follow the
    // order of the records.
    EXPECT_DOUBLE_EQ(c->seriler.at(1).noktalar.first().y, 3) << "absolute values";
    const CizgiSerisi& t = c->seriler.last();
    EXPECT_EQ(t.baslik, QStringLiteral("Toplam"));
    EXPECT_EQ(t.kalinlik, 5);
    EXPECT_EQ(t.renk, QColor(Qt::black));
    EXPECT_EQ(t.degerBicimi, QStringLiteral("###,##0.00"));
    EXPECT_EQ(c->baslik, (QStringList{u8("Stok Mizanı"), QStringLiteral("Model Kodu :A,B - Depo Kodu :W1")}));
    // per period day: the signed sums, shown absolute, labelled by the date
    QStringList noktalar;
    for (const CizgiNoktasi& n : t.noktalar)
        noktalar << n.etiket + u' ' + QString::number(n.y);
    // January is 4 - 2 = 2, February |-3| = 3 and March 2. Summing absolute values would give 6
    // for January.
    EXPECT_EQ(noktalar, (QStringList{QStringLiteral("01.01.2026 2"), QStringLiteral("01.02.2026 3"), QStringLiteral("01.03.2026 2")}));
    EXPECT_EQ(stokMizanCizgisi(mt, 0, false, filtre)->seriler.size(), 1);
    // Standing alone, the series takes the first colour of the row, not the black of the total.
    EXPECT_EQ(stokMizanCizgisi(mt, 0, false, filtre)->seriler.first().renk, QColor(Qt::red));
    EXPECT_EQ(stokMizanCizgisi(mt, 1, false, filtre)->seriler.size(), 2);
    EXPECT_TRUE(stokMizanCizgisi(mt, -1, false, filtre)->seriler.isEmpty());
    // more than 100 series: no chart
    MemTable cok;
    QList<Kayit> yuz;
    // Owns the names that the records point to, so it must live until doldur is done.
    std::vector<QByteArray> adlar;
    for (int i = 0; i < 100; ++i)
        adlar.push_back(QByteArray::number(1000 + i));
    for (const QByteArray& a : adlar)
        yuz << Kayit{a.constData(), a.constData(), a.constData(), 1, 0, 0, 0, 0, 0};
    doldur(cok, yuz);
    // Exactly 100 series are still drawn. The total in the next check makes it 101.
    EXPECT_TRUE(stokMizanCizgisi(cok, 1, false, filtre));
    EXPECT_FALSE(stokMizanCizgisi(cok, 2, false, filtre)) << "100 groups and the total";

    // the pie: last record first, labels cut to 10, the sum in the third title line
    MemTable p;
    doldur(p, {{"ABCDEFGHIJKL", "x", "x", 1250, 0, 0, 0, 0, 0}, {"M2", "x", "x", 0, 3, 0, 0, 0, 0}});
    const PastaGrafigi pasta = stokMizanPastasi(p, QStringLiteral("Model Kod"), false, filtre);
    ASSERT_EQ(pasta.dilimler.size(), 2);
    EXPECT_EQ(pasta.dilimler.at(0).etiket, QStringLiteral("M2"));
    // M2 has -3, shown as 3 because a slice can't be negative. The sum in the title keeps the
    // sign: 1250 - 3 = 1.247.
    EXPECT_DOUBLE_EQ(pasta.dilimler.at(0).deger, 3);
    EXPECT_EQ(pasta.dilimler.at(0).renk, QColor(Qt::red));
    EXPECT_EQ(pasta.dilimler.at(1).etiket, QStringLiteral("ABCDEFGHIJ"));
    EXPECT_EQ(pasta.dilimler.at(1).renk, QColor(Qt::yellow));
    EXPECT_EQ(pasta.baslik.value(2), QStringLiteral("Toplam : 1.247"));
    // By warehouse the label comes from the title instead of the code, cut to the same length:
    // "Ünvan " takes six characters and leaves four.
    EXPECT_EQ(stokMizanPastasi(p, QStringLiteral("Depo"), false, filtre).dilimler.at(1).etiket, u8("Ünvan ABCD"));
}

TEST_F(StokMizanCiktiTest, TheChartWindowsAndTheMap)
{
    // 5 + 2 in and 1 out leave the 6 of the pie's title. The two stocks belong to different
    // models, hence two slices.
    giris(1, "W1", QDate(2026, 1, 10), {{"S1", 5}, {"S3", 2}});
    sevk(2, "W1", QDate(2026, 2, 10), "M0001", {{"S1", 1}});
    auto f = ac(0, "Model Kod");
    f->chbTarih->setChecked(true);
    f->EdtTarih1->setText(QStringLiteral("01.01.2026"));
    f->EdtTarih2->setText(QStringLiteral("28.02.2026"));
    DialogScript script;
    bool goruldu = false;
    gosterilince<TFPasta>(
        [](TFPasta& p) {
            // A failed ASSERT leaves this lambda alone. The window is still closed and the test
            // goes on.
            ASSERT_EQ(p.Series1->count(), 2);
            EXPECT_TRUE(p.cht1->chart()->title().endsWith(QStringLiteral("Toplam : 6")));
        },
        &goruldu);
    f->cxButton1->click();
    EXPECT_TRUE(goruldu);

    // With periods on, the same button opens the line chart instead of the pie.
    f->chbPeriyot->setChecked(true);
    f->ed_periyot->setValue(30);
    // Index 2 asks for the groups and the total: two models and one total make three series.
    f->rg_gs->setItemIndex(2);
    // Reset before each window. A flag left over from the last one would hide that the next never
    // opened.
    goruldu = false;
    gosterilince<TFCizgi>(
        [](TFCizgi& c) {
            const QList<QAbstractSeries*> seriler = c.cht1->chart()->series();
            ASSERT_EQ(seriler.size(), 3);
            EXPECT_EQ(seriler.last()->name(), QStringLiteral("Toplam"));
            EXPECT_EQ(static_cast<QLineSeries*>(seriler.last())->pen().width(), 5);
            EXPECT_EQ(static_cast<QLineSeries*>(seriler.first())->count(), 2) << "M1 in both months";
        },
        &goruldu);
    f->cxButton1->click();
    EXPECT_TRUE(goruldu);

    goruldu = false;
    QString kosul;
    // The condition is copied out while the window is open, because it can't be relied on after
    // the click has returned.
    gosterilince<TFHarita>([&kosul](TFHarita& h) { kosul = h.myFilter; }, &goruldu);
    f->cxButton2->click();
    EXPECT_TRUE(goruldu);
    // The form's date range must reach the map as an SQL condition.
    EXPECT_TRUE(kosul.contains(QStringLiteral(" and (D.Tarih Between '01.01.2026' And '28.02.2026')"))) << kosul.toStdString();
    EXPECT_TRUE(script.shown().isEmpty()) << script.shown().join(u'|').toStdString();
    f->close();
}

// A folder in the workbook's place: the error, nothing opened.
TEST_F(StokMizanCiktiTest, AWorkbookThatCannotBeReplacedSaysSo)
{
    giris(1, "W1", QDate(2026, 3, 1), {{"S1", 1}});
    // A folder can't be replaced by a file, so saving fails here without another program holding
    // the workbook.
    ASSERT_TRUE(QDir().mkpath(klasor.filePath(kMizanKitabi)));
    auto f = ac(0, "Depo");
    DialogScript script;
    f->BtnExcel->click();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.shown().first().contains(QStringLiteral("Excel dosyası zaten açık"))) << script.shown().first().toStdString();
    EXPECT_TRUE(acilan.isEmpty());
    f->close();
}
