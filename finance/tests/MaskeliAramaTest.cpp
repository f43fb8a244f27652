// Lookups opened from empty document fields on the demo company, through the real lookup
// dialog: a masked field's literals and blanks are no filter, so every row is listed.
#include "core/tests/DmFixture.h"
#include "finance/DovizCevirimForm.h"
#include "finance/KasaBelgesi.h"
#include "finance/KasaBelgesiForm.h"
#include "finance/KkCekimForm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "schema/SchemaUpdater.h"
#include "shell/ArabulDev.h"
#include "shell/ArabulDevIzgara.h"
#include "shell/FormAraclari.h"
#include "shell/ProgramStart.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace talvo;

// GoogleTest finds this overload by argument-dependent lookup, so it has to sit in the global
// namespace beside QString. With it a failed comparison prints readable text in quotes.
static void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

class MaskeliAramaTest : public talvo::testing::DmTest {
protected:
    void SetUp() override
    {
        DmTest::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so the check here keeps the
        // schema update from running on a fixture that did not come up.
        if (HasFatalFailure())
            return;
        SchemaUpdater::update(dm.DbWrite, SchemaKind::Demo);
        dm.glbKullaniciAdi = QStringLiteral("Talvo");
        dm.FillKartYetkiList(dm.glbKullaniciAdi);
        Dm = &dm;
        registerLookupDialogs();
    }
    void TearDown() override
    {
        // Shared forms go first, while Dm still points at this fixture's dm, so whatever runs
        // during their destruction can still reach it.
        destroySharedForms();
        Dm = nullptr;
    }
    QStringList kodlar(const QString& sql) { return talvo::testing::firstColumnSorted(dm.DbBaglanti, sql); }
};

// What the lookup showed when it opened: its filter text and the codes it listed.
struct Acilan {
    bool acildi = false;
    QString filtre;
    QStringList kodlar;
};

// Triggers the field's lookup action and returns what the dialog showed. The dialog is modal and
// blocks the trigger, so the reading is done by a zero timer started beforehand, which fires
// inside the dialog's own event loop.
Acilan aramayiAc(QLineEdit* alan, const QString& kodAlani)
{
    Acilan a;
    QTimer bak;
    bak.setSingleShot(true);
    QObject::connect(&bak, &QTimer::timeout, [&] {
        auto* d = qobject_cast<TFArabulDevUnit*>(QApplication::activeModalWidget());
        // Nothing is recorded when another window, or none, is active. acildi then stays false,
        // and the callers assert on it before they compare rows.
        if (!d)
            return;
        a.acildi = true;
        a.filtre = d->izgara->EdFiltre->text();
        const int f = d->izgara->mt->fieldIndex(kodAlani);
        // Walks the rows the grid displays, not all rows of the table behind it, so a filter that
        // hides rows shows up as missing codes.
        for (int row : d->izgara->dbg->displayedRows())
            a.kodlar << d->izgara->mt->value(row, f).toString().trimmed();
        a.kodlar.sort();
        // Escape closes the dialog, which lets the blocked trigger below return.
        QTest::keyClick(d, Qt::Key_Escape);
    });
    bak.start(0);
    // The lookup button is a child action named after its field, for example EdtKasaNoButton for
    // EdtKasaNo.
    QAction* dugme = alan->findChild<QAction*>(alan->objectName() + QStringLiteral("Button"));
    EXPECT_NE(dugme, nullptr) << alan->objectName().toStdString();
    if (dugme)
        dugme->trigger();
    bak.stop();
    return a;
}

TEST_F(MaskeliAramaTest, ALookupFromAnEmptyFieldListsEveryRow)
{
    struct Case {
        const char* name;
        // A factory rather than a ready form, so that each form is built inside the loop, after
        // SetUp has set Dm, and is destroyed before the next case.
        std::function<std::unique_ptr<TFBaseHareket>()> form;
        const char* alan;
        const char* kodAlani;
        const char* beklenen;   // the rows the lookup must list
    } cases[] = {
        {"cash receipt: cash desk", [] { return std::make_unique<TFrmKasaBelgesi>(kasaTahsil()); }, "EdtKasaNo",
         "hesapno", "select hesapno from om_kr_hesapplani where hesapno like '100%' and flgalt=1 and aktif=1"},
        {"bank receipt: bank", [] { return std::make_unique<TFrmKasaBelgesi>(havaleTahsil()); }, "EdtBankaNo",
         "hesapno", "select hesapno from om_kr_hesapplani where hesapno like '102%' and flgalt=1 and aktif=1"},
        {"card collection: card terminal", [] { return std::make_unique<TFrmKkCekim>(); }, "EdtPosNo", "kartno",
         "select kartno from om_kr_kkcihaztanim"},
        {"currency conversion: account", [] { return std::make_unique<TFDovizCevirim>(); }, "EdtKaynakPortfoy",
         "hesapno",
         "select hesapno from om_kr_hesapplani where flgalt=1 and aktif=1 and hesapno not like '120%' and "
         "hesapno not like '320%'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogScript script;
        std::unique_ptr<TFBaseHareket> f = c.form();
        f->show();
        f->BtnEkleClick();
        auto* alan = f->findChild<QLineEdit*>(QLatin1String(c.alan));
        ASSERT_NE(alan, nullptr);
        alan->clear();   // a masked field keeps its literals: ".." for an account number
        // Checks the starting condition: the field's text may still hold mask literals, yet its
        // search text has to be empty.
        ASSERT_TRUE(aramaMetni(alan).isEmpty()) << alan->text().toStdString();

        const QStringList beklenen = kodlar(QString::fromLatin1(c.beklenen));
        // Two empty lists would compare equal, so the query must return something before the
        // comparison means anything.
        ASSERT_FALSE(beklenen.isEmpty()) << "the demo company has rows for it";
        const Acilan a = aramayiAc(alan, QString::fromLatin1(c.kodAlani));
        ASSERT_TRUE(a.acildi);
        EXPECT_EQ(a.filtre, QString());
        // Both lists are sorted, so the grid's own row order does not matter, while a missing,
        // extra or repeated code does.
        EXPECT_EQ(a.kodlar, beklenen);
    }
}

TEST_F(MaskeliAramaTest, WhatWasTypedIntoAMaskedFieldFiltersWithoutItsBlanks)
{
    DialogScript script;
    TFrmKasaBelgesi f(kasaTahsil());
    f.show();
    f.BtnEkleClick();
    f.EdtKasaNo->clear();
    // Insertion begins at the cursor, so it is put on the first mask position. The digits 10001
    // then fill 100 and 01 around the literal dot, and the search text ends there, without the
    // second dot or the blanks behind it.
    f.EdtKasaNo->setCursorPosition(0);
    f.EdtKasaNo->insert(QStringLiteral("10001"));
    EXPECT_EQ(aramaMetni(f.EdtKasaNo), QStringLiteral("100.01"));
    const Acilan a = aramayiAc(f.EdtKasaNo, QStringLiteral("hesapno"));
    ASSERT_TRUE(a.acildi);
    EXPECT_EQ(a.filtre, QStringLiteral("100.01"));
    EXPECT_EQ(a.kodlar, kodlar(QStringLiteral("select hesapno from om_kr_hesapplani where hesapno like '100.01%' and "
                                              "flgalt=1 and aktif=1")));
}

} // namespace
