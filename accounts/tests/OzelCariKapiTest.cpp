// The account hub's doors: recording stand-ins are registered for the target screens and
// read the presets, the Tag and whether the hub reloaded.
#include "accounts/OzelCariEkrani.h"
#include "accounts/tests/CariKartFixture.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "shell/MenuService.h"
#include "shell/Screens.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>

using namespace talvo;
using namespace talvo::testing;

namespace {

// SetUp registers these names and TearDown removes them. TFCekKesim is not among them, and the
// first test needs that for its message about a screen that is not available.
const QStringList kHedefler{QStringLiteral("TFrmSerbestFatura"), QStringLiteral("TFrmSatinAlma"),
                            QStringLiteral("TFrmCekCiro"), QStringLiteral("TFrmSSSFatura"),
                            QStringLiteral("TFrmKasaTahsil")};

// SetUp replaces the modal display by a recorder, so a door runs to its end without waiting for a
// user. Each opening adds one entry to acilan and one movement to account M004, and the row count
// then tells whether the hub has reloaded.
class OzelCariKapiTest : public CariKartTest {
protected:
    void SetUp() override
    {
        CariKartTest::SetUp();
        // A fatal assertion in the base only returns from the base's SetUp. Without this check the
        // inserts below would run on a fixture that is only half set up.
        if (HasFatalFailure())
            return;
        for (const QString& s : kHedefler)
            Screens::add(s, [](QWidget* parent) -> QWidget* {
                auto* d = new QDialog(parent);
                auto* tip = new QComboBox(d);
                tip->setObjectName(QStringLiteral("CbTip"));
                tip->addItems({QStringLiteral("A"), QStringLiteral("B")});
                // Starts on the second entry, so a door that resets the type to the first one
                // would be seen as 0.
                tip->setCurrentIndex(1);
                return d;
            });
        // Rights for three forms only. Those a test needs refused, such as 162600, are left out,
        // and 172212 is added by the test that uses it.
        for (int f : {161200, 241000, 172221})
            exec(QStringLiteral("insert into yetkiler (kullaniciadi, formno, yetki, ekleme, silme, duzeltme)"
                                " values ('ayse', :f, '1', '1', '1', '1')"),
                 {{QStringLiteral("f"), f}});
        kart("120", QStringLiteral("004"), QStringLiteral("BUTIK"));
        // The hook is static and the lambda holds this fixture, so TearDown has to clear it before
        // the fixture goes away.
        TFOzelCariEkrani::modalGoster = [this](QDialog& d) {
            Acilan a;
            a.sinif = d.metaObject()->className();
            // The registered dialogs are plain QDialogs that declare none of the presets, so Qt
            // keeps whatever the hub sets on them as dynamic properties, which can be listed here.
            for (const QByteArray& ad : d.dynamicPropertyNames())
                a.ayar.insert(QString::fromLatin1(ad), d.property(ad.constData()));
            a.tag = d.property("Tag").toInt();
            // Session state rather than a property of the dialog, so it is copied at the moment
            // the screen opens.
            a.hareketTip = menuSession().glbFaturaHareketTip;
            if (auto* tip = d.findChild<QComboBox*>(QStringLiteral("CbTip")))
                a.tipSirasi = tip->currentIndex();
            acilan << a;
            // a row posted meanwhile shows only when the hub reloads
            hareket(QStringLiteral("M004"), QStringLiteral("KASATAHSIL"), QStringLiteral("9"));
        };
    }
    // The hook and the registered names are static and would reach into the next test if they
    // stayed. The base is torn down last.
    void TearDown() override
    {
        TFOzelCariEkrani::modalGoster = nullptr;
        for (const QString& s : kHedefler)
            Screens::remove(s);
        CariKartTest::TearDown();
    }
    // A debit of 10 TL dated today. Only the account, the kind and the id of the source document
    // vary; ++no keeps the movement numbers apart.
    void hareket(const QString& cari, const QString& origin, const QString& originId)
    {
        exec(QStringLiteral("insert into om_hr_carihareket (hareketno, carino, tarih, drm, aciklama, origintablo, originid, "
                            "karsiliksiz, parabirimi, borc, alacak, dborc_tl, dalacak_tl, silindi) values (:n, :c, "
                            "current_date, '1', 'HAREKET', :o, :oi, '0', 'TL', 10, 0, 10, 0, 0)"),
             {{QStringLiteral("n"), ++no}, {QStringLiteral("c"), cari}, {QStringLiteral("o"), origin},
              {QStringLiteral("oi"), originId}});
    }
    // Calls the exit handler directly, so the account loads without a real change of focus.
    std::unique_ptr<TFOzelCariEkrani> hub()
    {
        auto f = std::make_unique<TFOzelCariEkrani>();
        f->show();
        f->EdtCariNo->setText(QStringLiteral("M004"));
        f->EdtCariNoExit();
        return f;
    }
    struct Acilan {
        QString sinif;
        QVariantMap ayar;
        int tag = 0;
        QString hareketTip;
        // Stays -1 for a screen without CbTip, which differs from both real positions.
        int tipSirasi = -1;
    };
    QList<Acilan> acilan;
    int no = 0;
};

// Two movements differ only in the letter case of their kind, "Sevk" and "SEVK". The first opens a
// screen, the second must do nothing.
TEST_F(OzelCariKapiTest, AStatementRowOpensItsDocumentByItsExactKindAndTheHubReloads)
{
    DialogScript script;
    hareket(QStringLiteral("M004"), QStringLiteral("Sevk"), QStringLiteral("5120"));
    hareket(QStringLiteral("M004"), QStringLiteral("SEVK"), QStringLiteral("5121"));
    auto f = hub();
    ASSERT_EQ(f->AnaSorgu()->rowCount(), 2);
    // Rows are looked up by their kind, so the test does not depend on the order of the statement.
    const int sevk = f->AnaSorgu()->locate(QStringLiteral("OriginTablo"), QStringLiteral("Sevk"));
    f->dbgDBTVCellDblClick(sevk);
    ASSERT_EQ(acilan.size(), 1);
    EXPECT_EQ(acilan[0].ayar.value(QStringLiteral("DefaultSistemNo")).toString(), QStringLiteral("5120"));
    EXPECT_EQ(acilan[0].tag, 161200);
    EXPECT_EQ(acilan[0].ayar.value(QStringLiteral("Fatura_Tip")).toString(), QStringLiteral("Sevk"));
    // The kind also sets the movement type in the session, here SF, besides the presets on the
    // dialog.
    EXPECT_EQ(acilan[0].hareketTip, QStringLiteral("SF"));
    EXPECT_TRUE(acilan[0].ayar.value(QStringLiteral("oc")).toBool());
    // Two rows before, plus the one the recorder posted while the screen was open.
    EXPECT_EQ(f->AnaSorgu()->rowCount(), 3) << "reloaded";

    f->dbgDBTVCellDblClick(f->AnaSorgu()->locate(QStringLiteral("OriginTablo"), QStringLiteral("SEVK")));
    EXPECT_EQ(acilan.size(), 1) << "the kind is compared exactly";
    EXPECT_TRUE(script.shown().isEmpty());

    // a target not built: the registry's message, the hub carries on and reloads
    hareket(QStringLiteral("M004"), QStringLiteral("CEKKESIM"), QStringLiteral("7"));
    // With the right granted, the only thing left to stop the opening is the unregistered screen.
    exec(QStringLiteral("insert into yetkiler (kullaniciadi, formno, yetki, ekleme, silme, duzeltme)"
                        " values ('ayse', 172212, '1', '1', '1', '1')"));
    f->BtnRefreshClick();
    // Counted after a refresh, so it includes the new CEKKESIM row. The recorder does not run for
    // a screen that cannot open, so the reload finds the same number.
    const int n = f->AnaSorgu()->rowCount();
    f->dbgDBTVCellDblClick(f->AnaSorgu()->locate(QStringLiteral("OriginTablo"), QStringLiteral("CEKKESIM")));
    EXPECT_EQ(script.lastShown(), Screens::notAvailableText(QStringLiteral("TFCekKesim")));
    EXPECT_EQ(f->AnaSorgu()->rowCount(), n);
}

// The invoice lists two movements, "88,90", and the door must take the first one, 88.
TEST_F(OzelCariKapiTest, HareketOpensTheInvoicesFirstMovementWithoutReload)
{
    DialogScript script;
    exec(QStringLiteral("insert into om_hr_basfatura (sistemno, tip, originidler) values (77, 'AF', '88,90')"));
    hareket(QStringLiteral("M004"), QStringLiteral("MalGiris"), QStringLiteral("77"));
    auto f = hub();
    // Sat1Click takes no row, so the current one has to be set beforehand.
    f->dbgDBTV->setCurrentRow(0);
    f->Sat1Click();
    ASSERT_EQ(acilan.size(), 1);
    EXPECT_EQ(acilan[0].ayar.value(QStringLiteral("DefaultHareketNo")).toString(), QStringLiteral("88"));
    EXPECT_EQ(acilan[0].tag, 241000);
    // The recorder did post a second row; the statement still shows one because this door does not
    // reload.
    EXPECT_EQ(f->AnaSorgu()->rowCount(), 1) << "no reload";
}

TEST_F(OzelCariKapiTest, ListsAndNewItemsFollowTheirRightsAndPresets)
{
    DialogScript script;
    auto f = hub();
    // "NF" of the unbilled list without right 162600
    f->qFatura()->clearAll();
    // The list is rebuilt by hand with the two fields this test gives the door, so no unbilled
    // document has to be stored.
    f->qFatura()->addField(QStringLiteral("Tip"));
    f->qFatura()->addField(QStringLiteral("HareketNo"));
    f->qFatura()->appendRow(QVariantList{QStringLiteral("NF"), 12});
    f->dbgFaturaTVCellDblClick(0);
    EXPECT_EQ(script.lastShown(), QStringLiteral("Yetkiniz Yoktur!"));
    EXPECT_TRUE(acilan.isEmpty());

    f->CbDokumPB->setCurrentText(QStringLiteral("USD"));
    auto* ciro = f->pmYeni->findChild<QAction*>(QStringLiteral("CekCiro1"));
    ASSERT_NE(ciro, nullptr);
    ciro->trigger();
    ASSERT_EQ(acilan.size(), 1);
    EXPECT_EQ(acilan[0].ayar.value(QStringLiteral("DefaultCariNo")).toString(), QStringLiteral("M004"));
    EXPECT_EQ(acilan[0].ayar.value(QStringLiteral("DefaultPB")).toString(), QStringLiteral("USD"));
    // Still the position set when the dialog was built. The account and the display currency are
    // passed on, the type is left alone.
    EXPECT_EQ(acilan[0].tipSirasi, 1) << "no type reset";

    // a cash receipt without its right says so and opens nothing
    f->pmYeni->findChild<QAction*>(QStringLiteral("NakitTahsil1"))->trigger();
    // TFrmKasaTahsil is registered, so the refusal comes from the missing right and not from a
    // missing screen.
    EXPECT_EQ(script.lastShown(), QStringLiteral("Kasa Tahsil Ekranına Yetkiniz Bulunmamaktadır."));
    EXPECT_EQ(acilan.size(), 1);

    f->EdtCariNo->clear();
    ciro->trigger();
    // The same action opened a screen a moment ago; with the account number cleared it adds no
    // entry.
    EXPECT_EQ(acilan.size(), 1) << "nothing without an account";
}

} // namespace

namespace {

TEST_F(OzelCariKapiTest, TheStatementsOpenOnlyWithTheirOwnRights)
{
    for (const char* s : {"TFCariEkstre", "TFCariHareketDetay"})
        Screens::add(QLatin1String(s), [](QWidget* parent) -> QWidget* { return new QDialog(parent); });
    // Runs on every way out, a failed ASSERT included. It is declared before the hub, so the names
    // are removed after the hub is destroyed.
    const auto sil = qScopeGuard([] {
        for (const char* s : {"TFCariEkstre", "TFCariHareketDetay"})
            Screens::remove(QLatin1String(s));
    });
    DialogScript script;
    auto f = hub();
    auto* menu = f->findChild<QMenu*>(QStringLiteral("pmYazdir"));
    ASSERT_NE(menu, nullptr);
    // Two statement layouts share right 182200, while the detailed statement has its own, 182300.
    struct Durum {
        const char* oge;
        int formNo;
    } durumlar[] = {{"Ekstre1Bicim1", 182200}, {"Ekstre2Bicim1", 182200}, {"EkstreDetay1", 182300}};
    for (const Durum& d : durumlar) {
        // Both records are cleared for each menu item, so the checks speak of this item alone.
        acilan.clear();
        script.clearShown();
        menu->findChild<QAction*>(QLatin1String(d.oge))->trigger();
        EXPECT_EQ(acilan.size(), 1) << d.oge;
        EXPECT_TRUE(script.shown().isEmpty()) << d.oge;
    }
    // The hub stays open while the rights are deleted, and the same actions are refused
    // afterwards: the right is looked up when an item is triggered, not when the hub opens.
    exec(QStringLiteral("delete from yetkiler where kullaniciadi = 'ayse' and formno in (182200, 182300)"));
    for (const Durum& d : durumlar) {
        acilan.clear();
        script.clearShown();
        menu->findChild<QAction*>(QLatin1String(d.oge))->trigger();
        EXPECT_TRUE(acilan.isEmpty()) << d.oge;
        // Exactly one message for each refused item, not merely a last one that matches.
        EXPECT_EQ(script.shown(), QStringList{QStringLiteral("Yetkiniz Yoktur!")}) << d.oge;
    }
}

} // namespace
