/*
 * Checks the price list report and the price matrix, from the service's rows to the Excel file,
 * the preview and the screens. The fixture's prices are chosen so that the highest value, zero
 * rows and lists hidden from a user each change the result visibly. Service tests set up a filter,
 * call rapor or matris and compare rows, while screen tests replace hooks for opening files,
 * showing dialogs and editing templates so that nothing waits for a user. Where a dialog runs its
 * own event loop, the checks are queued with a timer before exec() and close the dialog
 * themselves.
 */
#include "core/Dm.h"
#include "platform/CheckCombo.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "platform/SheetReader.h"
#include "products/FiyatListe.h"
#include "products/FiyatListeFiltre.h"
#include "products/FiyatListeOzelEkran.h"
#include "products/tests/FiyatListesiFixture.h"
#include "products/ProductsScreens.h"
#include "shell/Onizleme.h"
#include "shell/Screens.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>

using namespace talvo;
using namespace talvo::testing;

namespace {

class FiyatListeTest : public FiyatListesiTest {
protected:
    void SetUp() override
    {
        FiyatListesiTest::SetUp();
        if (HasFatalFailure())
            return;
        liste(1);
        liste(2);
        liste(3);
        // In lists 1 and 2 the highest M1-S prices are spread over both: TL1 and USD are higher in
        // list 2, TL2 and EUR in list 1. List 3 tops them all with 99, so it shows at once whether
        // a hidden list was counted.
        fiyat(1, "M1-S", 10, 20, 1, 2);
        fiyat(2, "M1-S", 15, 5, 3, 0);
        fiyat(3, "M1-S", 99, 99, 99, 99);
        // An entry that exists but is zero in all four prices: the card is reported until zero
        // rows are left out. K1 is the same case for a card of another kind.
        fiyat(1, "M1-M", 0, 0, 0, 0);
        fiyat(2, "M10-S", 7, 0, 0, 0);
        fiyat(1, "K1", 0, 0, 0, 0);
    }
    void fiyat(int liste, const char* kod, double tl1, double tl2, double usd, double eur)
    {
        insert(QStringLiteral("sss_pr_detfiyatliste"),
               {{"listeno", liste}, {"kod", kod}, {"tl1", tl1}, {"tl2", tl2}, {"usd", usd}, {"eur", eur}});
    }
    // Keeps the row order, so a comparison checks the sorting as well as the content; M1-S before
    // M10-S is part of the expectation.
    QStringList kodlar(const MemTable& mt, const QString& alan = QStringLiteral("Grup"))
    {
        QStringList r;
        for (int i = 0; i < mt.rowCount(); ++i)
            r << mt.value(i, alan).toString();
        return r;
    }
    // A null cell reads as 0.0 here, so a check for an empty cell has to use isNull on the value
    // itself.
    double v(const MemTable& mt, int r, const char* f) { return mt.value(r, QString::fromLatin1(f)).toDouble(); }
};

TEST_F(FiyatListeTest, ReportShowsHighestPriceOverTheListsTheUserMaySee)
{
    FiyatListeService s(dm);
    MemTable mt;
    FiyatListeService::raporAlanlari(mt);
    FiyatListeFiltre f;
    s.rapor(mt, f, false, QDate(2026, 5, 1));
    ASSERT_EQ(kodlar(mt), (QStringList{"K1", "M1-M", "M1-S", "M10-S"}));
    EXPECT_EQ(v(mt, 2, "TL1"), 99.0);
    EXPECT_EQ(mt.value(2, QStringLiteral("DetKod")).toString(), QStringLiteral("M1-S"));
    // a user who may see lists 1 and 2 only
    sinirliKullanici(QStringLiteral("ayse"), {1, 2});
    s.rapor(mt, f, false, QDate(2026, 5, 1));
    EXPECT_EQ(v(mt, 2, "TL1"), 15.0);
    EXPECT_EQ(v(mt, 2, "TL2"), 20.0);
    EXPECT_EQ(v(mt, 2, "USd"), 3.0);
    EXPECT_EQ(v(mt, 2, "EUR"), 2.0);
    // "Sıfırları Yazdırma" drops the all-zero rows and numbers the rest again
    s.rapor(mt, f, true, QDate(2026, 5, 1));
    EXPECT_EQ(kodlar(mt), (QStringList{"M1-S", "M10-S"}));
    EXPECT_EQ(kodlar(mt, QStringLiteral("SiraNo")), (QStringList{"1", "2"}));
    // per model, with a list filter
    f.modelBazli = true;
    f.listeNo = QStringLiteral("2");
    s.rapor(mt, f, false, QDate(2026, 5, 1));
    EXPECT_EQ(kodlar(mt), (QStringList{"M1", "M10"}));
    EXPECT_EQ(mt.value(0, QStringLiteral("DetKod")).toString(), QStringLiteral("M1 Gömlek"));
    EXPECT_EQ(v(mt, 0, "TL1"), 15.0);
}

TEST_F(FiyatListeTest, FilterValuesAreQuotedNeverPasted)
{
    FiyatListeService s(dm);
    MemTable mt;
    FiyatListeService::raporAlanlari(mt);
    struct Case {
        FiyatListeFiltre f;
        QStringList beklenen;
    };
    // A case without beklenen expects no rows. It must run without an SQL error and match nothing,
    // as with the names that contain a quote.
    std::vector<Case> cases(8);
    cases[6].f.listeNo = QStringLiteral("A'B");
    // "arasında" between two values makes a range. List numbers have to be compared as numbers: as
    // text, "2" sorts after "10" and the range would be empty. Lists 2 to 10 hold M1-S and M10-S,
    // while K1 and M1-M are priced in list 1 only.
    cases[7].f.listeNo = QStringLiteral("2 arasında 10");
    cases[7].beklenen = QStringList{"M1-S", "M10-S"};
    cases[0].f.modelKod = QStringLiteral("A'B");
    // The comma separates two codes. The second is looked up as it stands, quotes included, and
    // matches no card, so M1-S alone is left.
    cases[1].f.stokKod = QStringLiteral("M1-S,x' or '1'='1");
    cases[1].beklenen = QStringList{"M1-S"};
    // A percent sign is an ordinary character here; as a wildcard it would have brought M1-S and
    // M1-M.
    cases[2].f.stokKod = QStringLiteral("M1%");
    cases[3].f.cinsler = QStringList{QStringLiteral("KUMAS"), QStringLiteral("a'b")};
    cases[3].beklenen = QStringList{"K1"};
    cases[4].f.ozelKod[0] = QStringList{QStringLiteral("O'K")};
    cases[5].f.stokKod = QStringLiteral("M1-M arasında M1-S");
    cases[5].beklenen = QStringList{"M1-M", "M1-S"};
    for (const Case& c : cases) {
        s.rapor(mt, c.f, false, QDate(2026, 5, 1));
        EXPECT_EQ(kodlar(mt), c.beklenen);
    }
    // the same through the matrix
    MemTable m;
    s.matris(m, cases[1].f, QStringLiteral("TL"));
    EXPECT_EQ(kodlar(m, QStringLiteral("Kod")), QStringList{"M1-S"});
}

TEST_F(FiyatListeTest, CostWithForeignPartNeedsTodaysRate)
{
    // Cost is kept in two parts: 10 in lira and 2 in foreign currency. Only the second part needs
    // a rate. M10-S has neither and is there to show a cost of 0.
    exec(QStringLiteral("update sss_kr_stokkart set mal_toptutar_0 = 10, mal_toptutar_1 = 2 where stokkod = 'M1-S'"));
    FiyatListeService s(dm);
    MemTable mt;
    FiyatListeService::raporAlanlari(mt);
    FiyatListeFiltre f;
    f.stokKod = QStringLiteral("M1-S,M10-S");
    {
        // no rate for the day: the question comes; "No" stops the report
        DialogScript ds;
        ds.answer(DlgButton::No);
        // Answering No ends the report by exception, so the caller gets no rows with a wrong cost.
        // One question is expected for the whole run.
        EXPECT_THROW(s.rapor(mt, f, false, QDate(2026, 5, 1)), Abort);
        EXPECT_EQ(ds.shown().size(), 1);
    }
    insert(QStringLiteral("kurlar"), {{"tarih", QDate(2026, 5, 1)}, {"parabirimi", "USD"}, {"aliskur", 30.0},
                                      {"satiskur", 32.5}});
    s.rapor(mt, f, false, QDate(2026, 5, 1));
    ASSERT_EQ(mt.rowCount(), 2);
    // The selling rate is used: 10 + 2 * 32.5 = 75. The buying rate of 30 would give 70, so the
    // two cannot be confused.
    EXPECT_DOUBLE_EQ(v(mt, 0, "Maliyet"), 10 + 2 * 32.5);
    EXPECT_DOUBLE_EQ(v(mt, 1, "Maliyet"), 0);
}

TEST_F(FiyatListeTest, ExcelWritesTitleAndRowsAsNumbers)
{
    TFFiyatListe f;
    f.filtre->chbStokKod->setChecked(true);
    f.filtre->EdtStokKod->setText(QStringLiteral("M1-S,M10-S"));
    QString acilan;
    const auto eski = TFOnizleme::dosyaAcici();
    // The hook replaces the program that would open the finished file and keeps its path. It
    // refers to a local string, so the old hook is put back right after the click.
    TFOnizleme::dosyaAcici() = [&](const QString& p) { acilan = p; };
    f.BtnExcelClick();
    TFOnizleme::dosyaAcici() = eski;
    EXPECT_EQ(acilan, TFFiyatListe::excelYolu());
    EXPECT_TRUE(acilan.endsWith(QStringLiteral("FiyatListesi.xlsx")));
    const auto sayfa = SheetReader::open(acilan);
    // Rows and columns count from 0: the title is in the fourth column of the first row and the
    // data starts at row 2, so two cards make four rows. A zero price is written as 0 and not left
    // blank.
    EXPECT_EQ(sayfa->cell(0, 3), QStringLiteral("FIYAT LISTESI"));
    EXPECT_EQ(sayfa->cell(1, 0), QString());
    EXPECT_EQ(sayfa->cell(2, 0), QStringLiteral("M1-S"));
    EXPECT_EQ(sayfa->cell(2, 3), QStringLiteral("99"));
    EXPECT_EQ(sayfa->cell(3, 0), QStringLiteral("M10-S"));
    EXPECT_EQ(sayfa->cell(3, 4), QStringLiteral("0"));
    EXPECT_EQ(sayfa->rowCount(), 4);
    QFile::remove(acilan);
}

TEST_F(FiyatListeTest, PreviewUsesTemplateOrOwnLayout)
{
    TFFiyatListe f;
    f.cb_sifir->setChecked(true);
    QStringList sayfalar;
    // Takes the place of running the dialog. The preview is prepared here and its first page kept
    // as text; returning 0 ends it as if it had been closed.
    nitelik::modalGoster = [&](QDialog* d) {
        if (auto* o = qobject_cast<TFOnizleme*>(d)) {
            o->frxReport1.prepare();
            sayfalar << o->frxReport1.pageText(0);
        }
        return 0;
    };
    f.BtnYazdirClick();
    ASSERT_EQ(sayfalar.size(), 1);
    EXPECT_TRUE(sayfalar.at(0).contains(QStringLiteral("FİYAT LİSTESİ")));
    EXPECT_TRUE(sayfalar.at(0).contains(QStringLiteral("M10-S")));
    // M1-M has only zero prices, so its absence shows that the tick on cb_sifir reached the
    // printed report.
    EXPECT_FALSE(sayfalar.at(0).contains(QStringLiteral("M1-M")));
    // without a template file the form's own layout prints the same rows
    report::Report r;
    r.loadFromText(TFFiyatListe::kendiYerlesimi());
    // Uses the rows the print click above left in f.mt, so it has to come after it. The layout
    // finds its data by the name "dbds", which must be set before prepare().
    r.setDataset(QStringLiteral("dbds"), f.mt);
    r.prepare();
    EXPECT_TRUE(r.pageText(0).contains(QStringLiteral("M10-S")));
}

TEST_F(FiyatListeTest, MatrixHasAColumnPerVisibleListAndOnlyActiveCards)
{
    exec(QStringLiteral("update sss_kr_stokkart set aktif = 0 where stokkod = 'M1-M'"));
    // Forty lists give 42 fields: code, name and one per list. With numbers of one and two digits,
    // finding "40" last shows that the columns are in numeric order.
    for (int l = 4; l <= 40; ++l)
        liste(l);
    fiyat(40, "M1-M", 5, 0, 0, 0);   // only an inactive card: an empty column
    fiyat(39, "M10-M", 4, 4, 8, 0);
    FiyatListeService s(dm);
    MemTable m;
    FiyatListeFiltre f;
    s.matris(m, f, QStringLiteral("TL"));
    ASSERT_EQ(m.fieldCount(), 42);
    EXPECT_EQ(m.field(41).name, QStringLiteral("40"));
    EXPECT_EQ(kodlar(m, QStringLiteral("Kod")), (QStringList{"K1", "M1-S", "M10-M", "M10-S"}));
    EXPECT_EQ(m.value(1, QStringLiteral("Unvan")).toString(), QStringLiteral("M1-S"));
    // A TL cell adds both lira prices: 10 + 20 = 30 in list 1 and 99 + 99 = 198 in list 3. For USD
    // the single dollar price is shown.
    EXPECT_EQ(v(m, 1, "1"), 30.0);
    EXPECT_EQ(v(m, 1, "3"), 198.0);
    EXPECT_EQ(v(m, 2, "39"), 8.0);
    // The column of list 40 exists because the user may see the list, but it stays null in each
    // row since its one price belongs to a card that is not active.
    for (int r = 0; r < m.rowCount(); ++r)
        EXPECT_TRUE(m.value(r, QStringLiteral("40")).isNull());
    s.matris(m, f, QStringLiteral("USD"));
    EXPECT_EQ(v(m, 2, "39"), 8.0);
    EXPECT_EQ(v(m, 1, "2"), 3.0);
    // per model and for a user who sees two lists
    sinirliKullanici(QStringLiteral("ayse"), {2, 39});
    f.modelBazli = true;
    s.matris(m, f, QStringLiteral("TL"));
    ASSERT_EQ(m.fieldCount(), 4);
    EXPECT_EQ(kodlar(m, QStringLiteral("Kod")), (QStringList{"M1", "M10"}));
    EXPECT_EQ(m.value(1, QStringLiteral("Unvan")).toString(), QStringLiteral("M10 Gömlek"));
    EXPECT_EQ(v(m, 0, "2"), 20.0);

    // the screen builds one grid column per field
    TFFiyatListeOzelEkran e;
    // exec() does not return until the dialog closes, so the checks are queued first and run
    // inside its event loop. Without close() at the end the test would hang.
    QTimer::singleShot(0, &e, [&] {
        EXPECT_EQ(e.dbgTV->columnCount(), 4);
        e.filtre->chbModelBazli->setChecked(false);
        e.BtnGosterClick();
        // Still four columns: they depend on the lists, not on the grouping. By card the rows are
        // M1-S, M10-M and M10-S, hence 3.
        EXPECT_EQ(e.dbgTV->columnCount(), 4);
        EXPECT_EQ(e.mt_Kritik.rowCount(), 3);
        e.close();
    });
    e.exec();
}

TEST_F(FiyatListeTest, FilterMemoryInRaporIni)
{
    // Removed first so that filters remembered from an earlier run cannot make the test pass, and
    // again at the end to leave none behind.
    QFile::remove(FiyatListeFiltrePaneli::raporIniYolu());
    {
        TFFiyatListe f;
        QTimer::singleShot(0, &f, [&] {
            f.filtre->chbStokKod->setChecked(true);
            f.filtre->EdtStokKod->setText(QStringLiteral("M1-S"));
            f.filtre->chbCins->setChecked(true);
            f.filtre->cbCins->setChecked(QStringLiteral("KUMAS"), true);
            f.close();
        });
        f.exec();
    }
    TFFiyatListe f;
    QTimer::singleShot(0, &f, [&] {
        EXPECT_TRUE(f.filtre->chbStokKod->isChecked());
        EXPECT_EQ(f.filtre->EdtStokKod->text(), QStringLiteral("M1-S"));
        EXPECT_TRUE(f.filtre->cbCins->isChecked(QStringLiteral("KUMAS")));
        EXPECT_FALSE(f.filtre->chbModelBazli->isChecked());
        f.close();
    });
    f.exec();
    QFile::remove(FiyatListeFiltrePaneli::raporIniYolu());
}

} // namespace

namespace {

TEST_F(FiyatListeTest, DuzenleOpensTheEditorOnTheTemplateAndScreensAreRegistered)
{
    // a program folder of the test's own: a missing template is written there for the editor
    QTemporaryDir program;
    ASSERT_TRUE(program.isValid());
    const QString exe = Dm->ExeYolu;
    Dm->ExeYolu = program.path() + u'/';
    const auto eski = TFOnizleme::duzenleyici();
    // Puts both globals back however the test ends. It is declared after the temporary folder and
    // so runs before that folder is deleted, which keeps ExeYolu from pointing at a removed path.
    const auto geriAl = qScopeGuard([&] {
        Dm->ExeYolu = exe;
        TFOnizleme::duzenleyici() = eski;
    });
    TFFiyatListe f;
    QString acilan;
    TFOnizleme::duzenleyici() = [&](report::Report& r, QWidget*) { acilan = r.fileName(); };
    f.BtnDuzenleClick();
    EXPECT_EQ(acilan, program.filePath(QStringLiteral("Rapor/FiyatListe.trp")));
    // The program folder started empty, so the file was written by the click; the path handed to
    // the editor is the new template.
    EXPECT_TRUE(QFile::exists(acilan));

    // Screens are found by class name as text, so a renamed or forgotten registration would show
    // only at run time.
    registerProductsScreens();
    for (const char* ad : {"TFFiyatListe", "TFFiyatListeOzelEkran", "TFModelFiyatlandirma"})
        EXPECT_TRUE(Screens::has(QString::fromLatin1(ad))) << ad;
}

} // namespace
