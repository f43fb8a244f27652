// The card screens that number their own cards: "Ekle" proposes the next free number in add
// mode, also when the table holds numbers the counter has not reached (cards typed in by
// hand, numbers of another width), and again right after a save on the same screen.
#include "accounts/YeniCari.h"
#include "products/KrediKartiCihazTanim.h"
#include "products/tests/ModelKartFixture.h"
#include "shell/MenuService.h"
#include "stock/MagazaKart.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QSpinBox>

using namespace talvo;
using namespace talvo::testing;

namespace {

// Runs the card screens through one table-driven test of the number that "Ekle" proposes. The
// fixture writes the master records the cards refer to, and each Ekran row describes one screen
// through callbacks. The loop inserts a card by hand, opens the screen, adds and saves a card,
// then adds again without saving. The database is shared by all rows of the table, so what an
// earlier screen saved is still there for the next.
class KartNumaralariTest : public ModelKartTest {
protected:
    void SetUp() override
    {
        ModelKartTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be asked
        // for here before the database is used.
        if (HasFatalFailure())
            return;
        for (const char* k : {"120", "320"})
            exec(QStringLiteral("insert into om_pr_mstip (kebir, mstip, unvan, aktif) values (:k, 'TOP', 'TOPTAN', 1)"),
                 {{QStringLiteral("k"), QString::fromLatin1(k)}});
        exec(QStringLiteral("insert into om_kr_bankalar (bankano, unvan) values ('3', 'GARANTI')"));
        exec(QStringLiteral("insert into om_kr_subeler (bankano, subeno, unvan) values ('3', '12', 'MERTER')"));
        for (const char* h : {"108.01.00001", "102.01.00001"})
            exec(QStringLiteral("insert into om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif) values (:h, 'H', 3, 1, 1)"),
                 {{QStringLiteral("h"), QString::fromLatin1(h)}});
        // Must be set before the model card row runs, which expects G2 after G1.
        dm.SiraliModelKod = 1;
    }
    void TearDown() override
    {
        // cariKart leaves its ledger code in this global session, so it is emptied for the next
        // test.
        menuSession() = {};
        ModelKartTest::TearDown();
    }
};

// One self-numbering screen: what is on file before, how the screen is opened and filled,
// and the numbers "Ekle" must propose before and after one save.
struct Ekran {
    const char* ad;
    const char* onceden;                                    // rows typed in by hand
    std::function<std::unique_ptr<TFBaseHareket>()> ac;
    // Gives the field that holds the proposed number. It is read again after the save, so it must
    // belong to the same open screen.
    std::function<QLineEdit*(TFBaseHareket*)> anahtar;
    std::function<void(TFBaseHareket*, DialogScript&)> doldur;   // the fields a save needs
    const char* ilk;
    const char* sonraki;
    // May stay empty; the loop tests it before calling.
    std::function<void(TFBaseHareket*)> ekledikten = {};        // a choice the proposal follows
};

// An unchecked cast: the caller must name the class that the same table row's ac created.
template <class F>
F* as(TFBaseHareket* f)
{
    return static_cast<F*>(f);
}

// The ledger code goes into the session before the form is constructed and the Tag is set before
// it is shown, so both are in place when the form appears. Any code other than 120 gets the
// supplier's Tag.
std::unique_ptr<TFBaseHareket> cariKart(const char* kebir)
{
    menuSession().glbKebir = QString::fromLatin1(kebir);
    auto f = std::make_unique<TFrmYeniCari>();
    f->Tag = QLatin1String(kebir) == QLatin1String("120") ? 181100 : 181200;
    f->show();
    return f;
}

// The answers are queued before the save is clicked and are used in this order. The card number is
// left alone, so the proposal is what gets saved.
void cariDoldur(TFBaseHareket* b, DialogScript& script)
{
    auto* f = as<TFrmYeniCari>(b);
    f->EdtUnvan->setPlainText(QStringLiteral("YENI CARI"));
    f->CbKartTipi->setCurrentText(QStringLiteral("TOP"));
    script.answer(DlgButton::Yes);   // open the sub-account
    script.answer(DlgButton::Yes);   // the default currency
}

} // namespace

TEST_F(KartNumaralariTest, EkleProposesTheNextFreeNumberInAddModeBeforeAndAfterASave)
{
    // The expected numbers follow from the row typed in by hand. '0900' under 120 gives 000901,
    // six digits wide although the stored number has four, and after that save 000902. '17' under
    // 320 gives 000018 even though 120 already holds 900 and 901, so each ledger code is numbered
    // on its own.
    const Ekran ekranlar[] = {
        {"customer card",
         "insert into om_kr_mskart (kebir, kartno, unvan, mstip) values ('120', '0900', 'PERAKENDE', 'TOP')",
         [] { return cariKart("120"); }, [](TFBaseHareket* f) { return as<TFrmYeniCari>(f)->EdtKartNo; }, cariDoldur,
         "000901", "000902"},
        {"supplier card",
         "insert into om_kr_mskart (kebir, kartno, unvan, mstip) values ('320', '17', 'ESKI', 'TOP')",
         [] { return cariKart("320"); }, [](TFBaseHareket* f) { return as<TFrmYeniCari>(f)->EdtKartNo; }, cariDoldur,
         "000018", "000019"},
        {"store card", "insert into sss_kr_magaza (magazakod, unvan) values ('001', 'ELLE')",
         [] {
             auto f = std::make_unique<TFMagazaKart>();
             f->show();
             return std::unique_ptr<TFBaseHareket>(std::move(f));
         },
         [](TFBaseHareket* f) { return as<TFMagazaKart>(f)->EdtMagazaKod; },
         [](TFBaseHareket* f, DialogScript&) { as<TFMagazaKart>(f)->EdtUnvan->setText(QStringLiteral("Merter")); }, "002",
         "003"},
        {"card payment device", "insert into om_kr_kkcihaztanim (kartno, unvan) values ('001', 'ELLE')",
         [] {
             auto f = std::make_unique<TFrmKrediKartiCihazTanim>();
             f->show();
             return std::unique_ptr<TFBaseHareket>(std::move(f));
         },
         [](TFBaseHareket* f) { return as<TFrmKrediKartiCihazTanim>(f)->EdtKartNo; },
         [](TFBaseHareket* b, DialogScript&) {
             auto* f = as<TFrmKrediKartiCihazTanim>(b);
             f->EdtUnvan->setText(QStringLiteral("POS"));
             f->EdtBankaKodu->setText(QStringLiteral("3"));
             f->EdtSubeKodu->setText(QStringLiteral("12"));
             f->EdtPortfoyHesapNo->setText(QStringLiteral("108.01.00001"));
             f->EdtTahsilHesapNo->setText(QStringLiteral("102.01.00001"));
         },
         "002", "003"},
        {"model card (sequential codes)", "insert into sss_kr_modelkart (modelkod, cinskod) values ('G1', 'GOMLEK')",
         [] {
             auto f = std::make_unique<TFModelKart>();
             f->show();
             return std::unique_ptr<TFBaseHareket>(std::move(f));
         },
         [](TFBaseHareket* f) { return as<TFModelKart>(f)->edtModelKod; },
         [](TFBaseHareket* b, DialogScript& script) {
             as<TFModelKart>(b)->EdtModelUnvan->setText(QStringLiteral("Oxford"));
             script.answer(DlgButton::No);   // no stock cards now
         },
         "G2", "G3",
         [](TFBaseHareket* b) {
             // Choosing an index from code opens and closes no popup, so the close-up handler is
             // called by hand. The proposal is read only after it: with G1 on file under GOMLEK,
             // G2 is expected.
             auto* f = as<TFModelKart>(b);
             f->cbCinsKod->setCurrentIndex(f->cbCinsKod->findText(QStringLiteral("GOMLEK")));
             f->cbCinsKodPropertiesCloseUp();
         }},
    };
    for (const Ekran& e : ekranlar) {
        SCOPED_TRACE(e.ad);
        // The hand-typed card must be on file before the screen is opened and asked for a number.
        exec(QString::fromUtf8(e.onceden));
        // Declared before the form, so it is destroyed after it and still stands while the form
        // goes away.
        DialogScript script;
        auto f = e.ac();
        const auto ekle = [&] {
            f->BtnEkle->click();
            if (e.ekledikten)
                e.ekledikten(f.get());
        };
        ekle();
        EXPECT_EQ(f->glbDurum, TFBaseHareket::Ekle);
        EXPECT_EQ(e.anahtar(f.get())->text(), QString::fromLatin1(e.ilk));
        e.doldur(f.get(), script);
        // A click on a disabled button does nothing, so the save is enabled first.
        f->BtnKaydet->setEnabled(true);
        f->BtnKaydet->click();
        // Back in browse mode means the save went through. If not, the messages shown are printed
        // and the whole test ends, leaving the remaining screens unchecked.
        ASSERT_EQ(f->glbDurum, TFBaseHareket::Gozat) << qPrintable(script.shown().join(u'|'));
        EXPECT_EQ(e.anahtar(f.get())->text(), QString::fromLatin1(e.ilk)) << "the card saved under the proposal";

        // a second new card from the same screen
        ekle();
        EXPECT_EQ(f->glbDurum, TFBaseHareket::Ekle);
        EXPECT_EQ(e.anahtar(f.get())->text(), QString::fromLatin1(e.sonraki));
    }
}
