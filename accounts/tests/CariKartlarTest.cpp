/*
 * Runs the customer and supplier card list against a seeded database, partly through the service
 * and partly through the form's buttons. The service tests fill a filter, select into a memory
 * table and compare the card numbers. The form tests point the global Dm at the fixture's data
 * module before building the form, replace a static hook with a lambda that looks at the result,
 * click a button, and afterwards restore the hook and set Dm to null.
 */
#include "accounts/CariKartlar.h"
#include "accounts/CariKartlarOnizleme.h"
#include "accounts/CariKartlarService.h"
#include "core/tests/DmFixture.h"
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "platform/SheetReader.h"
#include "shell/Onizleme.h"

#include <QCheckBox>
#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace talvo;
using namespace talvo::testing;

namespace {

// Cards are stored as a ledger class (kebir) and a bare number, while the list shows a prefixed
// number: 120 with 001 comes out as M001, 320 with 001 as S001. Inserts use the stored form,
// filters and expectations the prefixed one.
class CariKartlarTest : public DmTest {
protected:
    void SetUp() override
    {
        DmTest::SetUp();
        // A fatal assertion in the base only returns from the base's SetUp; without this check the
        // inserts below would run on a fixture that failed to start.
        if (HasFatalFailure())
            return;
        dm.CariYetkim.clear();
        // Odd cards go to İzmir and even ones to Ankara, so a filter on Ankara must give M002,
        // M004 and M006.
        for (int i = 1; i <= 6; ++i)
            kart(QStringLiteral("120"), QStringLiteral("00%1").arg(i), QStringLiteral("MÜŞTERİ %1").arg(i),
                 i % 2 ? QStringLiteral("İzmir") : QStringLiteral("Ankara"));
        kart(QStringLiteral("320"), QStringLiteral("001"), QStringLiteral("TEDARİKÇİ"), QStringLiteral("İzmir"));
    }
    void kart(const QString& kebir, const QString& no, const QString& unvan, const QString& il)
    {
        exec(QStringLiteral("insert into om_kr_mskart (kebir, kartno, unvan, il, mstip, telno, yetkili, ulke) "
                            "values (:kb, :no, :u, :il, 'TOP', '0232 111', 'ALİ', 'Türkiye')"),
             {{QStringLiteral("kb"), kebir}, {QStringLiteral("no"), no}, {QStringLiteral("u"), unvan},
              {QStringLiteral("il"), il}});
    }
    // The counter is raised before use, so the movements of one test are numbered 1, 2, 3 and
    // never share a hareketno.
    void hareket(const QString& cari, const QDate& tarih, int silindi = 0)
    {
        exec(QStringLiteral("insert into om_hr_carihareket (hareketno, carino, tarih, drm, silindi) "
                            "values (:h, :c, :t, '1', :s)"),
             {{QStringLiteral("h"), ++no}, {QStringLiteral("c"), cari}, {QStringLiteral("t"), tarih},
              {QStringLiteral("s"), silindi}});
    }
    // Keeps the row order, so comparing with an expected list checks the sorting as well.
    static QStringList kartlar(const MemTable& mt)
    {
        QStringList l;
        for (int r = 0; r < mt.rowCount(); ++r)
            l << mt.value(r, QStringLiteral("KartNo")).toString();
        return l;
    }
    QStringList sec(const CariKartlarFiltre& f)
    {
        MemTable mt;
        CariKartlarService(dm).secim(f, mt);
        return kartlar(mt);
    }
    int no = 0;
};

// A comma separates single values, and "arasında" makes a range that includes both ends, so M002
// to M004 gives three cards. A quote or a percent sign is an ordinary character of the value: it
// matches no card and does not widen the selection.
TEST_F(CariKartlarTest, TheCardNumberFilterTakesTheListDialogsSyntaxAsTyped)
{
    struct Durum {
        const char* metin;
        QStringList beklenen;
    };
    const Durum durumlar[] = {
        {"M001,M005", {QStringLiteral("M001"), QStringLiteral("M005")}},
        {"M002 arasında M004", {QStringLiteral("M002"), QStringLiteral("M003"), QStringLiteral("M004")}},
        {"M001, M005", {QStringLiteral("M001")}},   // the space stays part of the value
        {"", {}},                                    // ticked and empty: nothing
        {"M001' or '1'='1", {}},
        {"M%", {}},
    };
    for (const Durum& d : durumlar) {
        CariKartlarFiltre f;
        f.cariNoVar = true;
        f.cariNo = QString::fromUtf8(d.metin);
        EXPECT_EQ(sec(f), d.beklenen) << d.metin;
    }
    CariKartlarFiltre f;
    EXPECT_EQ(sec(f).size(), 7) << "no filter: every card, suppliers too";
    f.ilVar = true;
    f.il = QStringLiteral("Ankara");
    f.siralama = QStringLiteral("UNVAN");
    EXPECT_EQ(sec(f), (QStringList{QStringLiteral("M002"), QStringLiteral("M004"), QStringLiteral("M006")}));
}

TEST_F(CariKartlarTest, TheLastMovementDateAndTheDateFilterIgnoreDeletedRows)
{
    const QDate d1(2026, 3, 10), d2(2026, 4, 20);
    hareket(QStringLiteral("M001"), d1);
    hareket(QStringLiteral("M001"), d2, 1);   // the latest row, deleted
    hareket(QStringLiteral("M002"), d2, 1);   // only a deleted movement
    hareket(QStringLiteral("M003"), d2);
    CariKartlarFiltre f;
    f.cariNoVar = true;
    f.cariNo = QStringLiteral("M001,M002,M003");
    MemTable mt;
    CariKartlarService(dm).secim(f, mt);
    ASSERT_EQ(kartlar(mt), (QStringList{QStringLiteral("M001"), QStringLiteral("M002"), QStringLiteral("M003")}));
    EXPECT_EQ(mt.value(0, QStringLiteral("SonIslemTarihi")).toDate(), d1);
    // Without a live movement the column falls back to 1 January of the current year, so the
    // expected date is worked out from today's date.
    EXPECT_EQ(mt.value(1, QStringLiteral("SonIslemTarihi")).toDate(), QDate(QDate::currentDate().year(), 1, 1));
    EXPECT_EQ(mt.value(2, QStringLiteral("SonIslemTarihi")).toDate(), d2);

    f.tarihVar = true;
    f.tarih1 = QStringLiteral("01.04.2026");
    f.tarih2 = QStringLiteral("30.04.2026");
    // Only M003 has a live movement in April: M001's is of 10 March and M002's is deleted. The
    // card number filter stays on, so both conditions must hold.
    EXPECT_EQ(sec(f), QStringList{QStringLiteral("M003")});
    // the labels select the same cards as the list
    MemTable etiket;
    CariKartlarService(dm).etiketler(f, etiket);
    EXPECT_EQ(kartlar(etiket), QStringList{QStringLiteral("M003")});

    // April has 30 days; the date must be refused, not carried over to 1 May.
    f.tarih2 = QStringLiteral("31.04.2026");
    EXPECT_FALSE(CariKartlarService::hata(f).isEmpty());
    // Separators without digits, an unfilled date, are refused as well while the date filter is
    // ticked.
    f.tarih2 = QStringLiteral("  .  .    ");
    EXPECT_FALSE(CariKartlarService::hata(f).isEmpty());
}

TEST_F(CariKartlarTest, TheUsersRightsLimitTheListAndTheLabels)
{
    // The rights are an SQL condition that names the card by its prefixed number. It narrows the
    // user's own filter: M002 and M004 are asked for, and only M002 comes through, in the list and
    // in the labels.
    dm.CariYetkim = QStringLiteral("(kartno = 'M002')");
    CariKartlarFiltre f;
    f.cariNoVar = true;
    f.cariNo = QStringLiteral("M002,M004");
    EXPECT_EQ(sec(f), QStringList{QStringLiteral("M002")});
    MemTable etiket;
    CariKartlarService(dm).etiketler(f, etiket);
    EXPECT_EQ(kartlar(etiket), QStringList{QStringLiteral("M002")});
}

// The dialog still holds M004's old telephone, 0232 111, when the save runs. Writing whole rows
// would put it back over 0312 999, so only edited cells may reach the database.
TEST_F(CariKartlarTest, TheQuickViewWritesBackOnlyTheCellsTheUserChanged)
{
    Dm = &dm;
    DialogScript script;
    TFCariKartlar f;
    f.cbCariNo->setChecked(true);
    f.EdtCariNo->setText(QStringLiteral("M002,M004"));
    bool gosterildi = false;
    // The hook is static and outlives this test, while the lambda refers to local variables; the
    // old hook has to be back before they go out of scope.
    const auto onceki = TFCariKartlar::hizliGosterici();
    TFCariKartlar::hizliGosterici() = [&](QDialog& d) {
        gosterildi = true;
        auto& q = dynamic_cast<TFCariKartlarOnizleme&>(d);
        q.show();
        // A failure here leaves only the lambda; the test body goes on and still restores the
        // hook.
        ASSERT_EQ(q.mt_Kritik.rowCount(), 2);
        EXPECT_TRUE(q.dbgTV->columnByName(QStringLiteral("dbgTVColumn1"))->isReadOnly());
        EXPECT_FALSE(q.dbgTV->columnByName(QStringLiteral("dbgTVColumn8"))->isReadOnly());
        EXPECT_FALSE(q.dbgTV->columnByName(QStringLiteral("dbgTVColumn13"))->isVisible());
        q.mt_Kritik.setValue(0, QStringLiteral("Yetkili"), QStringLiteral("AYŞE"));
        // another workstation changes M004's telephone meanwhile
        exec(QStringLiteral("update om_kr_mskart set telno = '0312 999' where kebir = '120' and kartno = '004'"));
        q.BtnDuzenle->click();
        EXPECT_TRUE(script.lastShown().isEmpty()) << script.lastShown().toStdString();
        q.close();
    };
    f.BtnOnIzleme->click();
    TFCariKartlar::hizliGosterici() = onceki;
    EXPECT_TRUE(gosterildi);
    EXPECT_EQ(deger(QStringLiteral("select yetkili from om_kr_mskart where kebir = '120' and kartno = '002'")).toString(),
              QStringLiteral("AYŞE"));
    EXPECT_EQ(deger(QStringLiteral("select telno from om_kr_mskart where kebir = '120' and kartno = '004'")).toString(),
              QStringLiteral("0312 999"));
    EXPECT_EQ(deger(QStringLiteral("select yetkili from om_kr_mskart where kebir = '320' and kartno = '002'")).toString(),
              QString()) << "no supplier card was touched";
    Dm = nullptr;
}

// geriYaz compares the table with the starting values and returns the number of cards written. The
// prefix picks the ledger class, so M001 and S001 reach different cards although both are stored
// as 001. P001 is not written, hence 2 for three edited rows.
TEST_F(CariKartlarTest, TheWriteBackGoesByLedgerClassAndRefusesACardOutsideTheRights)
{
    MemTable secim;
    CariKartlarService s(dm);
    s.secim({}, secim);
    MemTable mt;
    CariKartlarService::onizlemeDoldur(secim, mt);
    mt.appendRow(QVariantList{QStringLiteral("P001"), QStringLiteral("PERAKENDE")});
    // Taken after P001 is appended and before the edits, so the three Cep cells are the only
    // differences. It is not const because geriYaz brings it up to date.
    auto ilk = CariKartlarService::ilkDegerler(mt);
    const int m1 = mt.locate(QStringLiteral("KartNo"), QStringLiteral("M001"));
    const int s1 = mt.locate(QStringLiteral("KartNo"), QStringLiteral("S001"));
    const int p1 = mt.locate(QStringLiteral("KartNo"), QStringLiteral("P001"));
    mt.setValue(m1, QStringLiteral("Cep"), QStringLiteral("0532 1"));
    mt.setValue(s1, QStringLiteral("Cep"), QStringLiteral("0532 2"));
    mt.setValue(p1, QStringLiteral("Cep"), QStringLiteral("0532 3"));
    EXPECT_EQ(s.geriYaz(mt, ilk), 2);
    EXPECT_EQ(deger(QStringLiteral("select cep || '/' || cepno from om_kr_mskart where kebir = '120' and kartno = '001'"))
                  .toString(),
              QStringLiteral("0532 1/0532 1"));
    EXPECT_EQ(deger(QStringLiteral("select cep from om_kr_mskart where kebir = '320' and kartno = '001'")).toString(),
              QStringLiteral("0532 2"));
    EXPECT_EQ(s.geriYaz(mt, ilk), 0) << "written rows count as read";

    dm.CariYetkim = QStringLiteral("(kartno = 'M002')");
    mt.setValue(mt.locate(QStringLiteral("KartNo"), QStringLiteral("M002")), QStringLiteral("Semt"), QStringLiteral("A"));
    mt.setValue(mt.locate(QStringLiteral("KartNo"), QStringLiteral("M003")), QStringLiteral("Semt"), QStringLiteral("B"));
    // M002 is within the rights, but M003 in the same call makes the whole write fail, M002's
    // change included.
    EXPECT_THROW(s.geriYaz(mt, ilk), Error);
    EXPECT_EQ(deger(QStringLiteral("select count(*) from om_kr_mskart where semt in ('A', 'B')")).toInt(), 0)
        << "nothing written";
}

// Sheet rows and columns count from 0: the title is in row 0, the headings in row 2, the cards
// start at row 3.
TEST_F(CariKartlarTest, TheWorkbookHoldsTheHeadingsAndTheLastMovementAsADate)
{
    Dm = &dm;
    DialogScript script;
    QTemporaryDir veri;
    dm.VeriYolu = veri.path() + u'/';
    hareket(QStringLiteral("M001"), QDate(2026, 3, 10));
    TFCariKartlar f;
    QString acilan;
    const auto onceki = TFOnizleme::dosyaAcici();
    TFOnizleme::dosyaAcici() = [&](const QString& yol) { acilan = yol; };
    f.BtnExcel->click();
    TFOnizleme::dosyaAcici() = onceki;
    ASSERT_EQ(acilan, veri.path() + QStringLiteral("/CariKartListe.xlsx"));
    const auto sayfa = SheetReader::open(acilan);
    EXPECT_EQ(sayfa->cell(0, 3), QStringLiteral("CARİ LİSTESİ"));
    EXPECT_EQ(sayfa->cell(2, 0), QStringLiteral("KARTNO"));
    EXPECT_EQ(sayfa->cell(2, 17), QStringLiteral("SONISLEMTARIHI"));
    EXPECT_EQ(sayfa->cell(3, 0), QStringLiteral("M001"));
    // a date cell of the sheet, read back as its day
    EXPECT_EQ(sayfa->kind(3, 17), SheetReader::Kind::Date);
    EXPECT_EQ(sayfa->cell(3, 17), QStringLiteral("10.03.2026"));
    EXPECT_EQ(sayfa->cell(4, 17), QDate(QDate::currentDate().year(), 1, 1).toString(QStringLiteral("dd.MM.yyyy")));

    // "TARİH" ticked with an empty date: a message, nothing written
    QFile::remove(acilan);
    // The first workbook has just been removed, so a file found below could only come from this
    // second click.
    f.chbTarih->setChecked(true);
    f.BtnExcel->click();
    EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("Geçersiz tarih")));
    EXPECT_FALSE(QFile::exists(acilan));
    Dm = nullptr;
}

TEST_F(CariKartlarTest, ThePrintedListAndTheLabelsUseTheBuiltInLayouts)
{
    Dm = &dm;
    DialogScript script;
    QTemporaryDir program;
    dm.ExeYolu = program.path() + u'/';
    TFCariKartlar f;
    // Ticking the box enables the combo beside it; with no type chosen there, the filter matches
    // no card rather than all of them.
    f.cbKartTip->setChecked(true);
    EXPECT_TRUE(f.chbKartTip->isEnabled());
    f.cbIL->setChecked(true);
    f.chbIL->setChecked(QStringLiteral("Ankara"), true);
    QStringList metinler;
    int sayfalar = 0;
    const auto onceki = TFCariKartlar::onizleyici();
    // Runs once for each preview opened. The texts are collected, but sayfalar is overwritten, so
    // at the end it holds the page count of the labels.
    TFCariKartlar::onizleyici() = [&](TFOnizleme& o) {
        o.frxReport1.prepare();
        sayfalar = o.frxReport1.pageCount();
        metinler << o.frxReport1.pageText(0);
    };
    f.BtnYazdir->click();   // no card type ticked: nothing matches
    EXPECT_FALSE(metinler.value(0).contains(QStringLiteral("M002")));
    f.cbKartTip->setChecked(false);
    f.BtnYazdir->click();
    f.BtnEtiket->click();
    TFCariKartlar::onizleyici() = onceki;
    ASSERT_EQ(metinler.size(), 3);
    EXPECT_TRUE(metinler[1].contains(QStringLiteral("CARİ KARTLAR")));
    EXPECT_TRUE(metinler[1].contains(QStringLiteral("M004")));
    EXPECT_FALSE(metinler[1].contains(QStringLiteral("M001")));
    EXPECT_TRUE(metinler[2].contains(QStringLiteral("SAYIN")));
    // The three Ankara cards: M002, M004 and M006.
    EXPECT_EQ(sayfalar, 3) << "one label per card";
    Dm = nullptr;
}

} // namespace
