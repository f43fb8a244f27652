// The shortcut panels of the main menu, the menu group of a screen, the title renaming,
// the shortcut editor and the planned-task reminder.
#include "shell/AnaMenu.h"
#include "shell/KisayolService.h"
#include "shell/Kisayollar.h"
#include "shell/MenuCatalogue.h"
#include "shell/MenuEntries.h"
#include "shell/tests/MainMenuFixture.h"
#include "platform/Settings.h"

#include <QCoreApplication>

#include <QLabel>
#include <QTableWidget>
#include <QTest>

using namespace talvo;
using namespace talvo::testing;

namespace {

// Adds shortcuts for the session's user "ayse" straight to the table and reads back what the menu
// drew or the editor saved.
class KisayolTest : public MainMenuFixture {
protected:
    void shortcut(const QString& formno, const QString& panel, int menuid, const QString& ikon, int aktif = 1,
                  const QString& baslik = QStringLiteral("K"))
    {
        // The title group is derived from the panel through KisayolService, so the two columns of
        // a row agree: Panel1 belongs to group 0, Panel3 to group 1 and Panel6 to group 2.
        write(QStringLiteral("insert into kisayollar (kullaniciadi, formno, baslik, panel, aktif, ikon, baslikid, menuid) "
                             "values ('ayse', :f, :b, :p, :a, :i, :bi, :m)"),
              {{QStringLiteral("f"), formno}, {QStringLiteral("b"), baslik}, {QStringLiteral("p"), panel},
               {QStringLiteral("a"), aktif}, {QStringLiteral("i"), ikon},
               {QStringLiteral("bi"), KisayolService::baslikIdOf(panel)}, {QStringLiteral("m"), menuid}});
    }
    // Collects the icons of one panel from top to bottom. Other labels are left out by their
    // object name, layout items without a widget fail the cast, and a panel that never got a
    // layout counts as empty.
    static QList<QLabel*> iconsOf(QWidget* column)
    {
        QList<QLabel*> out;
        if (!column->layout())
            return out;
        for (int i = 0; i < column->layout()->count(); ++i)
            if (auto* l = qobject_cast<QLabel*>(column->layout()->itemAt(i)->widget()))
                if (l->objectName().startsWith(QLatin1String("imgKisayol")))
                    out << l;
        return out;
    }
    // Reads exactly four columns per row, so a query passed here has to select four.
    QList<QVariantList> rows(const QString& sql)
    {
        QList<QVariantList> out;
        SqlQuery q = dm->DbBaglanti.query(sql);
        q.exec();
        while (q.next()) {
            QVariantList r;
            for (int i = 0; i < 4; ++i)
                r << q.value(i);
            out << r;
        }
        return out;
    }
};

} // namespace

TEST_F(KisayolTest, PanelsShowTheDefaultTitlesAndTheActiveShortcutsInCatalogueOrder)
{
    grant(171100);
    standInDialog(QStringLiteral("TFrmHesapPlani"));
    // Of the six rows four may be drawn: two in Panel1, one in Panel2 and one in Panel5. The row
    // in Panel7 names a panel the menu does not have, and the one in Panel4 is not active. In
    // Panel1 the row with the higher menuid is written first, so that the order on screen cannot
    // come from the order of writing.
    shortcut(QStringLiteral("171100"), QStringLiteral("Panel1"), 7, QStringLiteral("finans.png"));
    shortcut(QStringLiteral("171100"), QStringLiteral("Panel1"), 3, QStringLiteral(" "), 1, QStringLiteral("Boş"));
    shortcut(QStringLiteral("171100"), QStringLiteral("Panel2"), 0, QStringLiteral("yok.png"));
    shortcut(QStringLiteral("171100"), QStringLiteral("Panel7"), 0, QStringLiteral("finans.png"));
    shortcut(QStringLiteral("171100"), QStringLiteral("Panel4"), 0, QStringLiteral("finans.png"), 0);
    shortcut(QStringLiteral("999999"), QStringLiteral("Panel5"), 0, QStringLiteral("finans.png"));
    TFrmAnaMenu w;
    w.Kisayollar();

    QStringList titles;
    // No names are stored for the user, so the three titles show their default texts.
    for (int i = 0; i < 3; ++i)
        titles << w.findChild<QLabel*>(QStringLiteral("lblBaslik%1").arg(i))->text();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Stok"), QStringLiteral("Finans"), QStringLiteral("Rapor")}));
    EXPECT_EQ(tagOf(w.findChild<QLabel*>(QStringLiteral("lblBaslik0"))), 0);
    EXPECT_EQ(tagOf(w.findChild<QLabel*>(QStringLiteral("lblBaslik2"))), 2) << "groups 0 and 2 in use, the last kept";
    EXPECT_EQ(tagOf(w.findChild<QLabel*>(QStringLiteral("lblBaslikAra1"))), kTagNeverTranslate);

    const QList<QLabel*> first = iconsOf(w.pnlPanels[0]);
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(first[0]->toolTip(), QStringLiteral("Boş")) << "catalogue order 3 above 7";
    EXPECT_TRUE(first[0]->pixmap().isNull()) << "a single blank: no picture";
    EXPECT_FALSE(first[1]->pixmap().isNull());
    const QList<QLabel*> second = iconsOf(w.pnlPanels[1]);
    ASSERT_EQ(second.size(), 1);
    EXPECT_TRUE(second[0]->pixmap().isNull()) << "a missing file: an empty icon";
    EXPECT_TRUE(iconsOf(w.pnlPanels[3]).isEmpty()) << "not active";
    int shown = 0;
    for (QWidget* p : w.pnlPanels)
        shown += int(iconsOf(p).size());
    EXPECT_EQ(shown, 4) << "Panel7 is skipped";

    // 171100 is carried by two entries: one click opens the chart of accounts once
    DialogScript script;
    // This is the shortcut in Panel2, whose picture file does not exist; its click has to work all
    // the same.
    QTest::mouseClick(second[0], Qt::LeftButton);
    ASSERT_EQ(openedScreens().size(), size_t(1));
    EXPECT_EQ(openedScreens()[0].tag, 171100);
    QTest::mouseClick(first[0], Qt::LeftButton);
    EXPECT_EQ(openedScreens().size(), size_t(2)) << "an empty icon still opens its screen";
    // a number no entry has does nothing
    QTest::mouseClick(iconsOf(w.pnlPanels[4]).value(0), Qt::LeftButton);
    EXPECT_EQ(openedScreens().size(), size_t(2));
    EXPECT_TRUE(script.shown().isEmpty()) << script.lastShown().toStdString();
}

TEST_F(KisayolTest, AShortcutRunsItsCatalogueEntryWithThatEntrysRightAtTheClick)
{
    standInDialog(QStringLiteral("TFrmHesapPlani"));
    // the second entry of 171100 ("11 - Muhasebe › 1 - Hesap Planı") by its catalogue row
    const int second = findMenuEntry(QStringLiteral("11 - Muhasebe"), QStringLiteral("1 - Hesap Planı"));
    // Looks for the catalogue row that leads to this entry. The value stays 0 when there is none,
    // which the assertion below catches before the shortcut is written.
    int row = 0;
    for (const MenuRow& r : menuCatalogue())
        if (r.entry == second)
            row = r.menuid;
    ASSERT_GT(row, 0);
    // The number 171100 alone would not tell its two entries apart, so the stored menuid has to
    // decide which of them runs.
    shortcut(QStringLiteral("171100"), QStringLiteral("Panel3"), row, QString());
    TFrmAnaMenu w;
    w.Kisayollar();
    QLabel* icon = iconsOf(w.pnlPanels[2]).value(0);
    ASSERT_NE(icon, nullptr);
    DialogScript script;
    // The right has not been granted yet, but the icon is there: drawing it does not ask for the
    // right.
    QTest::mouseClick(icon, Qt::LeftButton);
    EXPECT_EQ(script.lastShown(), QStringLiteral("Yetkiniz Yoktur!")) << "asked at the click, not when drawn";
    EXPECT_TRUE(openedScreens().empty());
    grant(171100);
    // The same icon is clicked again without redrawing the panels, so the right granted in between
    // has to be read at the click.
    QTest::mouseClick(icon, Qt::LeftButton);
    EXPECT_EQ(openedScreens().size(), size_t(1));
}

TEST_F(KisayolTest, TheMenuGroupOfAScreenFollowsItsChainOfParents)
{
    // Here imageindex is the depth in the tree and parentid leads one level up. 991100 at depth 2
    // climbs through 991000 at depth 1 to 990000 at depth 0, and that number is the group. A chain
    // that skips a level or leads to a missing parent gives 0.
    write(QStringLiteral("insert into menu (menuid, parentid, formno, imageindex, text) values (9001, 1, 990000, 0, 'G')"));
    write(QStringLiteral("insert into menu (menuid, parentid, formno, imageindex, text) values (9002, 9001, 991000, 1, 'A')"));
    write(QStringLiteral("insert into menu (menuid, parentid, formno, imageindex, text) values (9003, 9002, 991100, 2, 'B')"));
    write(QStringLiteral("insert into menu (menuid, parentid, formno, imageindex, text) values (9004, 9002, 991200, 3, 'C')"));
    write(QStringLiteral("insert into menu (menuid, parentid, formno, imageindex, text) values (9005, 7777, 991300, 1, 'D')"));
    struct Case {
        int formno, group;
    };
    // 990000 is at depth 0 itself and so is its own group. 123456 has no row in the menu at all
    // and gives 0 like the broken chains.
    for (const Case& c : {Case{990000, 990000}, Case{991000, 990000}, Case{991100, 990000},
                          Case{991200, 0} /* depth 3 under depth 1 */, Case{991300, 0} /* no parent */,
                          Case{123456, 0}, Case{171100, 250000} /* the last of two rows */}) {
        EXPECT_EQ(dm->KisayolMenuId(c.formno), c.group) << c.formno;
    }

    TFrmAnaMenu w;
    w.DilCevir();
    EXPECT_FALSE(w.KisayolClick1(171100)) << "the accounting group is hidden without its right";
    grant(250000);
    // The first DilCevir() ran without the right for the group, so it is called again after the
    // grant before the group is asked for.
    w.DilCevir();
    EXPECT_TRUE(w.KisayolClick1(171100));
    // A number without a menu group has nothing to open, so the answer is false whatever the
    // rights are.
    EXPECT_FALSE(w.KisayolClick1(123456));
}

TEST_F(KisayolTest, RenamingATitleAsksFirstAndAnEmptyAnswerRemovesTheStoredName)
{
    write(QStringLiteral("insert into panelisimleri (kullaniciadi, id, isim) values ('ayse', 1, 'Paralar')"));
    // Another user has a name under the same id, which shows at the end whether the removal was
    // limited to the current user.
    write(QStringLiteral("insert into panelisimleri (kullaniciadi, id, isim) values ('mehmet', 1, 'Onun')"));
    shortcut(QStringLiteral("171100"), QStringLiteral("Panel1"), 0, QString());
    shortcut(QStringLiteral("171100"), QStringLiteral("Panel3"), 0, QString());
    TFrmAnaMenu w;
    w.Kisayollar();
    auto* title = w.findChild<QLabel*>(QStringLiteral("lblBaslik1"));
    EXPECT_EQ(title->text(), QStringLiteral("Paralar"));
    // The tag holds the title group. It is 1 here because the shortcut in Panel3 puts that group
    // to use.
    EXPECT_EQ(tagOf(title), 1);
    // Reads the table anew at each call, so the checks below see what was really stored and not
    // the text on the label. Without a row the result is an empty text.
    const auto stored = [&] {
        return dm->DbBaglanti.scalar(QStringLiteral("select list(isim) from panelisimleri where kullaniciadi = 'ayse'"))
            .toString();
    };
    {
        DialogScript script;
        script.answerText(QStringLiteral("Ödemeler"));
        QTest::mouseClick(title, Qt::LeftButton);
        EXPECT_EQ(script.shown(), QStringList{QStringLiteral("Yeni İsim")});
    }
    EXPECT_EQ(title->text(), QStringLiteral("Ödemeler"));
    EXPECT_EQ(stored(), QStringLiteral("Ödemeler"));

    // a name the column cannot hold: the question came first, the old name stays
    {
        DialogScript script;
        script.answerText(QString(60, u'x'));
        QTest::mouseClick(title, Qt::LeftButton);
        // Two texts in this order: the prompt first, then the failure message. A length check made
        // before asking would show them differently.
        ASSERT_EQ(script.shown().size(), 2);
        EXPECT_EQ(script.shown()[0], QStringLiteral("Yeni İsim"));
        EXPECT_TRUE(script.shown()[1].startsWith(QStringLiteral("İşlem başarısız.\n"))) << script.shown()[1].toStdString();
    }
    EXPECT_EQ(stored(), QStringLiteral("Ödemeler"));
    // The refused write has to be rolled back; a transaction left open would still be there when
    // the next rename writes.
    EXPECT_FALSE(dm->DbWrite.inTransaction());

    {
        DialogScript script;
        script.answerText(std::nullopt);   // cancelled: an empty answer
        QTest::mouseClick(title, Qt::LeftButton);
    }
    EXPECT_EQ(title->text(), QStringLiteral("Ödemeler")) << "the title keeps its text on screen";
    EXPECT_TRUE(stored().isEmpty());
    // The user's own name is gone, while the row with the same id of the other user has to be
    // untouched.
    EXPECT_EQ(dm->DbBaglanti.scalar(QStringLiteral("select isim from panelisimleri where kullaniciadi = 'mehmet'")).toString(),
              QStringLiteral("Onun"));
}

TEST_F(KisayolTest, TheEditorListsTheUsersCatalogueAndSavesEveryRow)
{
    // These three rights decide the editor's rows: three numbers, three rows. 230100 is not
    // granted, so its stored shortcut does not appear.
    for (int n : {151400, 154100, 171100})
        grant(n);
    // a stored shortcut outside the user's catalogue is dropped from the editor
    shortcut(QStringLiteral("230100"), QStringLiteral("Panel2"), 0, QStringLiteral("satis.png"));
    shortcut(QStringLiteral("171100"), QStringLiteral("Panel2"), 0, QStringLiteral("finans.png"), 1, QStringLiteral("Hesaplar"));
    // With WA_DeleteOnClose the editor frees itself when it closes, so it has to be created with
    // new. The pointers f and g are not used after the last save for the same reason.
    auto* f = new TFKisayollar;
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->show();
    QTableWidget* g = f->dbgTV;
    ASSERT_EQ(g->rowCount(), 3);
    QStringList texts;
    for (int i = 0; i < 3; ++i)
        texts << g->item(i, TFKisayollar::Text)->text();
    // The default comparison of QString goes by character codes and not by the rules of a
    // language, so the editor's order is checked against that.
    QStringList sorted = texts;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(texts, sorted) << "by name";
    // Rows are sorted by text, so a row is looked up by its number instead of a fixed position; -1
    // means it is not listed.
    const auto rowOf = [&](const char* formno) {
        for (int i = 0; i < g->rowCount(); ++i)
            if (g->item(i, TFKisayollar::FormNo)->text() == QLatin1String(formno))
                return i;
        return -1;
    };
    const int hesap = rowOf("171100"), model = rowOf("151400"), ekstre = rowOf("154100");
    ASSERT_GE(hesap, 0);
    EXPECT_EQ(g->item(hesap, TFKisayollar::Aktif)->checkState(), Qt::Checked);
    EXPECT_EQ(g->item(hesap, TFKisayollar::Baslik)->text(), QStringLiteral("Hesaplar"));

    g->item(hesap, TFKisayollar::Panel)->setText(QStringLiteral("Panel3"));
    g->item(model, TFKisayollar::Aktif)->setCheckState(Qt::Checked);
    g->item(model, TFKisayollar::Panel)->setText(QStringLiteral("Panel6"));
    QString pickerFolder;
    // Replaces the file picker. It records the folder the editor proposes and returns a full path
    // with backslashes, from which just "stok.png" may reach the cell.
    f->chooseFile = [&](const QString& folder) {
        pickerFolder = folder;
        return QStringLiteral("C:\\Talvo\\Images\\icons\\stok.png");
    };
    // The button handler has no row argument; the current cell tells it which row gets the icon.
    g->setCurrentCell(model, TFKisayollar::Ikon);
    f->dbgTVIkonPropertiesButtonClick();
    EXPECT_EQ(g->item(model, TFKisayollar::Ikon)->text(), QStringLiteral("stok.png")) << "the name without its folder";
    EXPECT_TRUE(pickerFolder.endsWith(QLatin1String("Images/icons")));
    // a failing save keeps the previous rows and the editor
    write(QStringLiteral("alter table kisayollar add constraint ck_deneme check (baslik is distinct from 'BOZUK')"));
    g->item(ekstre, TFKisayollar::Baslik)->setText(QStringLiteral("BOZUK"));
    {
        DialogScript script;
        f->BtnKaydet->click();
        EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("Kayıt Tamamlanamadı!\n"))) << script.lastShown().toStdString();
    }
    EXPECT_TRUE(f->isVisible());
    // Two is the number of rows written at the start. Had the save kept part of its work, the old
    // rows would be gone or some of the new ones would be there.
    EXPECT_EQ(dm->DbBaglanti.scalar(QStringLiteral("select count(*) from kisayollar where kullaniciadi = 'ayse'")).toInt(), 2);

    // Clearing the caption satisfies the constraint, so the same editor can save now without being
    // opened again.
    g->item(ekstre, TFKisayollar::Baslik)->setText(QString());
    {
        DialogScript script;
        f->BtnKaydet->click();
        EXPECT_TRUE(script.shown().isEmpty()) << script.lastShown().toStdString();
    }
    const auto saved = rows(QStringLiteral(
        "select formno, aktif, baslikid, ikon from kisayollar where kullaniciadi = 'ayse' order by formno"));
    // The save replaces the user's rows as a whole: the three listed numbers are stored, active or
    // not, and the old row of 230100 is gone.
    ASSERT_EQ(saved.size(), 3) << "every catalogue row of the user";
    // Panel6 was chosen, which gives title group 2, and the icon is stored without its folder.
    EXPECT_EQ(saved[0], (QVariantList{QStringLiteral("151400"), 1, 2, QStringLiteral("stok.png")}));
    // This row was never given a panel or switched on: it is saved as inactive, in group 0 and
    // without an icon.
    EXPECT_EQ(saved[1], (QVariantList{QStringLiteral("154100"), 0, 0, QString()}));
    // Moved from Panel2 to Panel3, so the group is now 1; the icon it had before is kept.
    EXPECT_EQ(saved[2], (QVariantList{QStringLiteral("171100"), 1, 1, QStringLiteral("finans.png")}));
    EXPECT_EQ(dm->DbBaglanti.scalar(QStringLiteral("select menuid from kisayollar where formno = '151400'")).toInt(),
              dm->DbBaglanti.scalar(QStringLiteral("select menuid from kisayolmenu where formno = 151400")).toInt());
    // Needed beside the comparison above: a missing menuid would read as 0 on both sides and still
    // compare equal.
    EXPECT_GT(dm->DbBaglanti.scalar(QStringLiteral("select menuid from kisayollar where formno = '151400'")).toInt(), 0);
}

TEST_F(KisayolTest, TheCatalogueHoldsEveryNumberTheMenuRunsUnderItsFirstEntry)
{
    const QList<ShortcutCatalogueRow> all = shortcutCatalogue();
    EXPECT_EQ(dm->DbBaglanti.scalar(QStringLiteral("select count(*) from kisayolmenu")).toInt(), all.size());
    // The table already matches the menu at this point. Emptying it checks that the fill looks at
    // what the table holds and does not stop because the menu has not changed.
    write(QStringLiteral("delete from kisayolmenu"));
    fillMenuCatalogue(dm->DbWrite);
    EXPECT_EQ(dm->DbBaglanti.scalar(QStringLiteral("select count(*) from kisayolmenu")).toInt(), all.size())
        << "an emptied catalogue is filled again with an unchanged menu";
    // A number can stand at several places in the menu. The catalogue has one row for it, and the
    // menuid of that row has to lead back to the first of those places.
    for (const ShortcutCatalogueRow& r : all) {
        EXPECT_EQ(menuEntryOfRow(r.menuid), firstMenuEntryOf(r.formno)) << r.formno;
    }
    EXPECT_EQ(dm->DbBaglanti.scalar(QStringLiteral("select text from kisayolmenu where formno = 230280")).toString(),
              QStringLiteral("Satış Raporları (Grafik / Ay) › TL"));
}

TEST_F(KisayolTest, APlannedTaskDueTodayIsFoundAndOneDueYesterdayIsNot)
{
    // Yesterday's task is written first and checked alone; today's is added after that, so the
    // change from false to true can come from the second row alone. The dates are taken from
    // TDm::GetSqlDate(), which keeps the test independent of the day it runs on.
    write(QStringLiteral("insert into om_hr_detplangorev (hareketno, taksitno, vade, tutar) values (1, 1, :v, 10)"),
          {{QStringLiteral("v"), TDm::GetSqlDate().addDays(-1)}});
    EXPECT_FALSE(dm->PlanGorev(1));
    write(QStringLiteral("insert into om_hr_detplangorev (hareketno, taksitno, vade, tutar) values (1, 2, :v, 10)"),
          {{QStringLiteral("v"), TDm::GetSqlDate()}});
    EXPECT_TRUE(dm->PlanGorev(1));
}

TEST_F(KisayolTest, TheAdministratorSeesTheWholeCatalogue)
{
    // No rights are granted in this test, so the full list can come from the user name alone.
    dm->glbKullaniciAdi = InstallSettings::instance().administrator();
    TFKisayollar f;
    f.show();
    EXPECT_EQ(f.dbgTV->rowCount(), dm->DbBaglanti.scalar(QStringLiteral("select count(*) from kisayolmenu")).toInt());
    // The name differs by a trailing blank, and in case where it has capitals. A user under this
    // name has no rights of its own and so gets an empty list, not the administrator's.
    dm->glbKullaniciAdi = InstallSettings::instance().administrator().toLower() + QStringLiteral(" ");
    TFKisayollar other;
    other.show();
    EXPECT_EQ(other.dbgTV->rowCount(), 0) << "matched exactly";
}

TEST_F(KisayolTest, ShowingTheMenuBuildsWarningsAndShortcutsAndOpensTheVoucherOfATaskDueToday)
{
    // Rights and rows have to be in place before show(), because showing the menu is what builds
    // the warnings and the shortcuts and looks for tasks due today.
    grant(44);
    grant(172800);
    standInDialog(QStringLiteral("TFrmSerbestFis"));
    write(QStringLiteral("insert into sss_hr_bassevk (hareketno, carino, silindi, link_faturasistemno) values (1, 'M001', 0, 0)"));
    write(QStringLiteral("insert into om_hr_detplangorev (hareketno, taksitno, vade, tutar) values (1, 1, :v, 10)"),
          {{QStringLiteral("v"), TDm::GetSqlDate()}});
    shortcut(QStringLiteral("171100"), QStringLiteral("Panel2"), 0, QStringLiteral("finans.png"));
    TFrmAnaMenu w;
    DialogScript script;
    w.show();
    // Lets work queued while showing the menu run before the results are checked.
    QCoreApplication::processEvents();
    EXPECT_NE(w.findChild<QLabel*>(QStringLiteral("pnlUyariSatis")), nullptr);
    EXPECT_EQ(iconsOf(w.pnlPanels[1]).size(), 1);
    // One screen, and its tag is that of the voucher: the shortcut for 171100 was drawn but must
    // not have been opened.
    ASSERT_EQ(openedScreens().size(), size_t(1));
    EXPECT_EQ(openedScreens()[0].tag, 172800);
    EXPECT_TRUE(script.shown().isEmpty()) << script.lastShown().toStdString();
}
