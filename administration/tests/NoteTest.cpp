// Personal notes and the task templates on a company of their own.
#include "AdminFixture.h"

#include "administration/GorevTanim.h"
#include "administration/Note.h"
#include "platform/GridView.h"
#include "shell/Ajanda.h"
#include "shell/AjandaGorunumu.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace talvo::testing {
namespace {

// Notes are inserted straight into the table, so that past dates, passive notes and other users'
// notes can be set up without the editor.
class NoteTest : public AdminTest {
protected:
    // The underscore is needed because "not" is an operator keyword in C++.
    void not_(const QString& k, const QDate& d, const QString& baslik, int aktif)
    {
        yaz(QStringLiteral("insert into note (kullaniciadi, tarih, baslik, metin, aktif) values (:k, :d, :b, '', :a)"),
            {{QStringLiteral("k"), k}, {QStringLiteral("d"), d}, {QStringLiteral("b"), baslik},
             {QStringLiteral("a"), aktif}});
    }
    // Keeps the order of the list, so comparing the result checks the sorting as well as the
    // filter.
    static QStringList basliklar(const TFNote& f)
    {
        QStringList out;
        for (int i = 0; i < f.mt.rowCount(); ++i)
            out << f.mt.value(i, QStringLiteral("Baslik")).toString();
        return out;
    }
    // Set when the fixture object is built, before SetUp runs, and constant for the whole test, so
    // each date is worked out from the same day.
    const QDate bugun = TDm::GetSqlDate();
};

TEST_F(NoteTest, ListsTheUsersNotesByTheTicks)
{
    // The other three notes each differ from this one in a single point: the date, the active flag
    // or the owner. A wrong filter therefore shows by the title it lets through.
    not_(QStringLiteral("Talvo"), bugun, QStringLiteral("bugün"), 1);
    not_(QStringLiteral("Talvo"), bugun.addDays(-3), QStringLiteral("eski"), 1);
    not_(QStringLiteral("Talvo"), bugun, QStringLiteral("pasif"), 0);
    not_(QStringLiteral("Baska"), bugun, QStringLiteral("başkası"), 1);
    TFNote f;
    ASSERT_TRUE(ac(f));
    EXPECT_TRUE(f.chkBugun->isChecked());
    EXPECT_EQ(basliklar(f), QStringList{QStringLiteral("bugün")});

    f.chkTum->click();   // unticks "Bugunkü Notlar"
    EXPECT_FALSE(f.chkBugun->isChecked());
    // The note from three days ago comes first, so the list runs from old to new.
    EXPECT_EQ(basliklar(f), (QStringList{QStringLiteral("eski"), QStringLiteral("bugün")}));
    f.chkTum->click();
    EXPECT_EQ(basliklar(f), (QStringList{QStringLiteral("eski"), QStringLiteral("bugün")})) << "neither ticked";

    f.chkBugun->click();
    f.chkPasif->click();
    // The passive tick replaces the active notes and does not add to them, otherwise "bugün" would
    // be listed too.
    EXPECT_EQ(basliklar(f), QStringList{QStringLiteral("pasif")});
    f.close();
}

TEST_F(NoteTest, NewEditAndDelete)
{
    DialogScript script;
    TFNote f;
    ASSERT_TRUE(ac(f));
    // a new note without "AKTIF" is passive
    modalda([](QWidget* w) {
        auto* e = qobject_cast<TFNoteEkleDuzenle*>(w);
        ASSERT_NE(e, nullptr);
        EXPECT_FALSE(e->chkAktif->isChecked());
        e->EdtBaslik->setText(QStringLiteral("yeni"));
        e->BtnTamam->click();
    });
    // The editor's callback is registered beforehand, because this call opens it modally and does
    // not return until it is closed.
    f.Ekle2Click();
    // The list shows active notes, so the new passive one is missing until chkPasif is ticked.
    EXPECT_TRUE(basliklar(f).isEmpty());
    f.chkPasif->click();
    ASSERT_EQ(basliklar(f), QStringList{QStringLiteral("yeni")});
    EXPECT_EQ(scalar(QStringLiteral("select kullaniciadi from note")).toString(), QStringLiteral("Talvo"));

    // dated yesterday: the warning, then stored; made active
    f.dbgTV->setCurrentRow(0);
    modalda([&](QWidget* w) {
        auto* e = qobject_cast<TFNoteEkleDuzenle*>(w);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->EdtBaslik->text(), QStringLiteral("yeni"));
        e->EdtTarih->setDate(bugun.addDays(-1));
        e->chkAktif->setChecked(true);
        e->BtnTamam->click();
    });
    f.Dzenle1Click();
    // The text reads like a refusal but only warns: the next check finds yesterday's date stored.
    EXPECT_EQ(script.shown(), QStringList{QStringLiteral("Eski Tarihe Kayıt Girilemez!")});
    EXPECT_EQ(scalar(QStringLiteral("select tarih from note")).toDate(), bugun.addDays(-1));
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from note where aktif = 1")), 1);

    // The note is now active and dated yesterday, so both ticks have to go before it can be
    // listed.
    f.chkBugun->click();   // off: every date
    f.chkPasif->click();   // off: active ones
    ASSERT_EQ(basliklar(f), QStringList{QStringLiteral("yeni")});
    f.dbgTV->setCurrentRow(0);
    f.Sil1Click();
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from note")), 0);
    EXPECT_TRUE(basliklar(f).isEmpty());
    // The one text is still the earlier warning about the date.
    EXPECT_EQ(script.shown().size(), 1) << "no question before the delete";
    f.dbgTVCellDblClick(0);   // an empty grid opens no menu
    EXPECT_FALSE(f.pmSatir->isVisible());
    f.close();
}

TEST_F(NoteTest, FailedSaveKeepsTheEditorOpen)
{
    DialogScript script;
    exec(QStringLiteral("create exception e_not 'olmaz'"));
    // Makes each insert into note fail, so the save gets as far as the database and is refused
    // there.
    exec(QStringLiteral("create trigger t_not for note before insert as begin exception e_not; end"));
    dm->ReConn_to_DB();
    TFNoteEkleDuzenle e;
    ASSERT_TRUE(ac(e));
    e.EdtBaslik->setText(QStringLiteral("x"));
    e.BtnTamam->click();
    // The editor stays open with its text, so nothing typed is lost and the save can be tried
    // again.
    EXPECT_TRUE(e.isVisible());
    EXPECT_EQ(e.EdtBaslik->text(), QStringLiteral("x"));
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("İşlem başarısız.\n"))) << script.lastShown().toStdString();
    EXPECT_TRUE(script.lastShown().contains(QStringLiteral(" ... ")));
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from note")), 0);
    e.close();
}

TEST_F(NoteTest, AgendaNoteItemsDoNothing)
{
    TFAjanda f;
    QStringList metinler;
    for (QAction* a : f.notMenusu) {
        metinler << a->text();
        a->trigger();
    }
    EXPECT_EQ(metinler, (QStringList{QStringLiteral("Not Ekle"), QStringLiteral("Not Düzenle"), QStringLiteral("Not Sil")}));
    ASSERT_FALSE(f.cal1->takvimler().isEmpty());
    // The lists hold pointers, so equality means that the calendar uses the very same actions and
    // not copies with equal texts.
    EXPECT_EQ(f.cal1->takvimler().first()->actions(), f.notMenusu);
}

class GorevTanimTest : public AdminTest {
protected:
    // Gives each template as unsur/istasyon/kullanici/otomatik, separated by spaces. Empty fields
    // leave their slashes, so "Dikim///0" has neither station nor user.
    QString kayitlar()
    {
        QStringList out;
        dm->writeTransaction([&] {
            SqlQuery q(dm->DbWrite, QStringLiteral("select unsur, istasyon, kullanici, otomatik from gorevtanim"));
            q.exec();
            while (q.next())
                out << QStringLiteral("%1/%2/%3/%4").arg(q.value(0).toString(), q.value(1).toString(),
                                                         q.value(2).toString(), q.value(3).toString());
        });
        return out.join(QLatin1Char(' '));
    }
};

TEST_F(GorevTanimTest, SaveReplacesTheTemplates)
{
    // IST1 appears under two kinds and IST2 is inserted first. The pick list must still show each
    // station once, sorted, after an empty entry for "none".
    for (const char* r : {"('A', 'IST2')", "('A', 'IST1')", "('B', 'IST1')"})
        yaz(QStringLiteral("insert into tek_pr_istasyon (cinskod, istasyon) values %1").arg(QLatin1String(r)));
    yaz(QStringLiteral("insert into gorevtanim (unsur, istasyon, kullanici, otomatik) values ('Eski', '', '', 1)"));
    TFGorevTanim f;
    ASSERT_TRUE(ac(f));
    EXPECT_EQ(f.dbg->columnByName(QStringLiteral("dbgIstasyon"))->pickList(),
              (QStringList{QString(), QStringLiteral("IST1"), QStringLiteral("IST2")}));
    EXPECT_EQ(f.dbg->columnByName(QStringLiteral("dbgKullanici"))->pickList().value(0), QString());
    ASSERT_EQ(f.mt.rowCount(), 1);
    // Column 3 is the automatic flag, which is stored as 1 and comes back as a boolean.
    EXPECT_TRUE(f.mt.value(0, 3).toBool());

    f.mt.clear();
    f.mt.appendRow(QVariantList{QStringLiteral("Kesim"), QStringLiteral("IST1"), QStringLiteral("ali"), true});
    // This row has no unsur, so the save leaves it out although its other fields are filled.
    f.mt.appendRow(QVariantList{QString(), QStringLiteral("IST2"), QStringLiteral("veli"), false});
    f.mt.appendRow(QVariantList{QStringLiteral("Dikim"), QString(), QString(), false});
    f.BtnKaydet->click();
    // Two of the three rows are stored and "Eski" is gone, because the save replaces the whole
    // table.
    EXPECT_EQ(kayitlar(), QStringLiteral("Kesim/IST1/ali/1 Dikim///0"));
    EXPECT_TRUE(f.isVisible()) << "the form stays open";

    // the second insert fails: the stored templates stay as they were
    DialogScript script;
    exec(QStringLiteral("create exception e_gorev 'olmaz'"));
    // Only 'B' fails, so 'A' has already been inserted when the error comes. Both the removal of
    // the old rows and the new 'A' have to be undone.
    exec(QStringLiteral("create trigger t_gorev for gorevtanim before insert as begin "
                        "if (new.unsur = 'B') then exception e_gorev; end"));
    dm->ReConn_to_DB();
    f.mt.clear();
    f.mt.appendRow(QVariantList{QStringLiteral("A"), QString(), QString(), false});
    f.mt.appendRow(QVariantList{QStringLiteral("B"), QString(), QString(), false});
    f.BtnKaydet->click();
    EXPECT_EQ(script.shown().size(), 1);
    EXPECT_EQ(kayitlar(), QStringLiteral("Kesim/IST1/ali/1 Dikim///0"));

    f.mt.clear();
    f.BtnKaydet->click();
    EXPECT_EQ(kayitlar(), QString()) << "an empty list removes every template";
    f.close();
}

} // namespace
} // namespace talvo::testing
