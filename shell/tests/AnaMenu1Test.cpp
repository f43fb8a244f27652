#include "core/Dm.h"
#include "platform/GridView.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "shell/AjandaGorunumu.h"
#include "shell/AjandaService.h"
#include "shell/AnaMenu1.h"
#include "shell/DesktopPrograms.h"
#include "shell/MenuEntries1.h"
#include "shell/MenuLauncher.h"
#include "shell/MenuServicePrefs.h"
#include "shell/MiniMenu.h"
#include "shell/TiklanirResim.h"
#include "shell/tests/MainMenuFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>

using namespace talvo;
using namespace talvo::testing;

namespace {

// Extends the shared fixture with a fixed company and period, a clean layout file and a
// program-start hook that merely reports success.
class AnaMenu1Test : public MainMenuFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the lines below already use dm and its user name.
        MainMenuFixture::SetUp();
        dm->glbFirmaadi = QStringLiteral("DEMO");
        dm->glbFirmadonem = QStringLiteral("2025");
        // A layout left over from another test would tick groups and move boxes, and the new-user
        // test depends on there being no such file.
        QFile::remove(panelsIniPath(dm->glbKullaniciAdi));
        QFile::remove(formsIniPath());
        // no companion program is really started
        DesktopPrograms::startDetached = [](const QString&, const QStringList&) { return true; };
        dm->FillYetki();
    }
    void TearDown() override
    {
        // The path follows the user name dm holds at this moment, so a test that signs in as
        // somebody else gets that user's file removed here. It has to run before the base
        // tear-down, while dm is still in use.
        QFile::remove(panelsIniPath(dm->glbKullaniciAdi));
        // The hook is shared by the whole test program, so it must not stay set for tests of other
        // fixtures.
        DesktopPrograms::startDetached = nullptr;
        MainMenuFixture::TearDown();
    }
    // Opens the window as if today were 14 March 2025. The date function has to be set before
    // FormShow, so that nothing done while showing sees the real date. Rights granted after this
    // call reach the labels through another GorunurlukDolas.
    std::unique_ptr<TFrmAnaMenu1> shown()
    {
        auto w = std::make_unique<TFrmAnaMenu1>();
        w->bugun = [] { return QDate(2025, 3, 14); };
        w->FormShow();
        return w;
    }
    // Finds a row by its menu path and caption and runs it as the menu would. Both texts must
    // match the table exactly, down to the trailing blank in "3 - Raporlar ". A failed ASSERT_GE
    // leaves this helper alone; the calling test carries on.
    void runRow(TFrmAnaMenu1& w, const char* path, const char* caption)
    {
        const int i = findMenuEntry1(QString::fromUtf8(path), QString::fromUtf8(caption));
        ASSERT_GE(i, 0) << caption;
        w.runEntry(i);
    }
    // Builds a new IniFile at each call, so a check sees the file as it is then and not as it was
    // when the window opened.
    IniFile panels() { return IniFile(panelsIniPath(dm->glbKullaniciAdi)); }
    // Delivers one left-button event synchronously. The global position is worked out from where
    // the widget stands at the time of sending, which matters once a drag has moved it. The
    // buttons argument is the state after the event, hence NoButton for a release.
    static void send(QWidget* to, QEvent::Type type, QPoint local, Qt::MouseButtons buttons)
    {
        QMouseEvent e(type, QPointF(local), QPointF(to->mapToGlobal(local)), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(to, &e);
    }
};

TEST_F(AnaMenu1Test, ANewUserSeesNoGroupAndShutdownWritesTheWholeLayout)
{
    // the login asks the registry for the second layout by name
    std::unique_ptr<QWidget> made(Screens::create(QStringLiteral("TFrmAnaMenu1"), nullptr));
    EXPECT_NE(qobject_cast<TFrmAnaMenu1*>(made.get()), nullptr);
    made.reset();

    DialogScript script;
    auto w = shown();
    // isHidden() asks whether the box itself was hidden, so the check does not depend on the
    // window or a parent being on the screen.
    for (int g = 0; g < TFrmAnaMenu1::kGrupSayisi; ++g) {
        EXPECT_FALSE(w->grupKutucugu(g)->isChecked());
        EXPECT_TRUE(w->grupKutusu(g)->isHidden());
    }
    EXPECT_TRUE(w->schListe->isHidden());
    EXPECT_EQ(w->statusPanel(1)->text(), QStringLiteral("ayse"));

    // No keeps the window and writes nothing
    script.answer(DlgButton::No);
    EXPECT_FALSE(w->FormClose());
    EXPECT_FALSE(QFile::exists(panelsIniPath(QStringLiteral("ayse"))));

    script.answer(DlgButton::Yes);
    EXPECT_TRUE(w->FormClose());
    const IniFile ini = panels();
    // Each group has two sections: its word holds the Giris tick, and "GirisGrup" plus the word
    // holds the position. Positions are written for unticked groups as well, so all ten pairs must
    // exist although none was ever shown.
    for (const char* word : {"Uretim", "Meta", "SatinAlma", "Satis", "Perakende", "Finans", "Cek", "Fatura", "Cari", "Yonetim"}) {
        EXPECT_EQ(ini.readString(QLatin1String(word), QStringLiteral("Giris")), QStringLiteral("0")) << word;
        EXPECT_TRUE(ini.valueExists(QStringLiteral("GirisGrup") + QLatin1String(word), QStringLiteral("Left"))) << word;
        EXPECT_TRUE(ini.valueExists(QStringLiteral("GirisGrup") + QLatin1String(word), QStringLiteral("Top"))) << word;
    }
    EXPECT_EQ(ini.readString(QStringLiteral("Menu"), QStringLiteral("Ajanda")), QStringLiteral("0"));
}

TEST_F(AnaMenu1Test, AGarbledLayoutFileGivesTheDefaultsAndATickedGroupShowsWithoutItsOwnRight)
{
    {
        QFile f(panelsIniPath(QStringLiteral("ayse")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Cari]\nGiris=1\n[GirisGrupCari]\nLeft=abc\n\x01\x02garbage");
    }
    grant(181000);   // the cards section of CARİ, not the group's own 180000
    grant(181100);
    DialogScript script;
    auto w = shown();
    // Groups are addressed by index in the order of the word list in the first test, counted from
    // 0: Meta is 1, Cari is 8 and Yonetim is 9.
    QGroupBox* cari = w->grupKutusu(8);
    EXPECT_TRUE(w->grupKutucugu(8)->isChecked());
    EXPECT_FALSE(cari->isHidden());
    EXPECT_FALSE(cari->findChild<QGroupBox*>(QStringLiteral("gbGirisCariBolum181000"))->isHidden());
    EXPECT_TRUE(cari->findChild<QGroupBox*>(QStringLiteral("gbGirisCariBolum182000"))->isHidden());
    // the right shows the label with its blanks; no right greys it; Tag 1 keeps its caption
    auto* musteri = w->findChild<QLabel*>(QStringLiteral("lbGirisCariMusteri"));
    auto* satici = w->findChild<QLabel*>(QStringLiteral("lbGirisCariSatici"));
    EXPECT_TRUE(musteri->isEnabled());
    EXPECT_EQ(musteri->text(), QStringLiteral("   Müşteri"));
    EXPECT_FALSE(satici->isEnabled());
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("BtnAjandaLbl"))->text(), QStringLiteral("Ajanda"));
    // the picture beside a label: the shortcut icon, never clickable; a close picture stays active
    auto* resim = w->findChild<QLabel*>(QStringLiteral("lbGirisCariMusteriResim"));
    EXPECT_FALSE(resim->isEnabled());
    EXPECT_EQ(resim->pixmap().size(), QSize(36, 20));
    EXPECT_EQ(resim->size(), QSize(36, 20));
    EXPECT_TRUE(w->kapatmaResmi(8)->isEnabled());
    // The unreadable Left value and the stray bytes must pass without a message; Giris=1 above
    // them is still honoured.
    EXPECT_TRUE(script.shown().isEmpty());

    // a greyed label does nothing; an allowed one opens its entry's screen with its number
    standInDialog(QStringLiteral("TFrmYeniCari"));
    // The handler is called directly, so it is the handler that has to refuse a disabled label; no
    // mouse filtering by Qt helps here.
    w->etiketClick(satici);
    EXPECT_TRUE(openedScreens().empty());
    w->etiketClick(musteri);
    ASSERT_EQ(openedScreens().size(), 1u);
    // Tag and caption come from the menu entry behind the label, so the caption is not the label's
    // own "Müşteri".
    EXPECT_EQ(openedScreens()[0].tag, 181100);
    EXPECT_EQ(openedScreens()[0].caption, QStringLiteral("CARIKART (MUSTERI)"));
}

TEST_F(AnaMenu1Test, CaptionsAreTranslatedBeforeTheLabelsGetTheirBlanks)
{
    // The Turkish text in the tr column is what gets matched; kelime is deliberately unrelated. A
    // label padded first would be looked up as "   Müşteri" and find nothing.
    write(QStringLiteral("insert into sys_kr_language (kelime, tr, eng) values ('x', 'Müşteri', 'Customer')"));
    write(QStringLiteral("insert into sys_kr_language (kelime, tr, eng) values ('y', '10 - Cari', '10 - Accounts')"));
    grant(180000);
    grant(181100);
    dm->cbDil = QStringLiteral("ENG");
    DialogScript script;
    auto w = shown();
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lbGirisCariMusteri"))->text(), QStringLiteral("   Customer"));
    QAction* cari = nullptr;
    // The menu is searched by number because its caption has already been translated when the
    // window is shown.
    for (QAction* a : w->mm1->actions())
        if (tagOf(a) == 180000)
            cari = a;
    ASSERT_NE(cari, nullptr);
    EXPECT_TRUE(cari->isVisible());
    EXPECT_EQ(cari->text(), QStringLiteral("10 - Accounts"));
    // an item is shown by the right on its own number only
    EXPECT_TRUE(w->entryAction(findMenuEntry1(QStringLiteral("10 - Cari › 1 - Kartlar"), QStringLiteral("1 - Müşteri")))->isVisible());
    // Entries are still looked up by their Turkish path and caption although the window now runs
    // in English: the table keeps the source text.
    EXPECT_FALSE(w->entryAction(findMenuEntry1(QStringLiteral("10 - Cari › 1 - Kartlar"), QStringLiteral("2 - Satıcı")))->isVisible());
    // a second pass translates the bare caption again, not the padded one
    w->GorunurlukDolas();
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lbGirisCariMusteri"))->text(), QStringLiteral("   Customer"));
}

TEST_F(AnaMenu1Test, EveryNumberOfTheSecondLayoutIsInTheRightsList)
{
    // a number missing there would lose its rights rows at the user's next save
    QSet<int> formlar;
    // The allowed numbers are read from the view once and kept in a set, so the loops below need
    // no query per entry.
    SqlQuery q = dm->DbBaglanti.query(QStringLiteral("select formno from v_formlar"));
    q.exec();
    while (q.next())
        formlar.insert(q.value(0).toInt());
    // An entry may carry one number as its item and be checked against another, so both are looked
    // up. Zero means that the entry has no such number and is skipped.
    for (const MenuEntry& e : menuEntries1())
        for (int n : {e.item, e.check})
            EXPECT_TRUE(n == 0 || formlar.contains(n)) << n << " " << e.caption;
    for (const MenuGroup& g : menuGroups1())
        EXPECT_TRUE(formlar.contains(g.item)) << g.item;
}

TEST_F(AnaMenu1Test, DraggingABoxRewritesOnlyThatGroupsKeys)
{
    {
        // Both groups start ticked with known positions. The braces end the IniFile's life before
        // the window reads the file.
        IniFile ini = panels();
        ini.writeString(QStringLiteral("Meta"), QStringLiteral("Giris"), QStringLiteral("1"));
        ini.writeInteger(QStringLiteral("GirisGrupMeta"), QStringLiteral("Left"), 500);
        ini.writeInteger(QStringLiteral("GirisGrupMeta"), QStringLiteral("Top"), 40);
        ini.writeString(QStringLiteral("Uretim"), QStringLiteral("Giris"), QStringLiteral("1"));
        ini.writeInteger(QStringLiteral("GirisGrupUretim"), QStringLiteral("Left"), 11);
        ini.writeInteger(QStringLiteral("GirisGrupUretim"), QStringLiteral("Top"), 22);
    }
    DialogScript script;
    auto w = shown();
    QGroupBox* meta = w->grupKutusu(1);
    EXPECT_EQ(meta->pos(), QPoint(500, 40));
    // another user's hand changes Uretim in the file meanwhile: the drag must leave it
    {
        IniFile ini = panels();
        ini.writeInteger(QStringLiteral("GirisGrupUretim"), QStringLiteral("Left"), 77);
    }
    // The grip lies 5 pixels in from the left and bottom edges of the box. Moving by (30, 20)
    // takes it from (500, 40) to (530, 60).
    const QPoint grip(5, meta->height() - 5);
    send(meta, QEvent::MouseButtonPress, grip, Qt::LeftButton);
    send(meta, QEvent::MouseMove, grip + QPoint(30, 20), Qt::LeftButton);
    send(meta, QEvent::MouseButtonRelease, grip + QPoint(30, 20), Qt::NoButton);
    // If the move event has already shifted the box, the release, sent with the same local point,
    // lies a further (30, 20) away on the screen. The box must still end at (530, 60), so the
    // release may not add a second shift.
    EXPECT_EQ(meta->pos(), QPoint(530, 60));
    const IniFile ini = panels();
    EXPECT_EQ(ini.readInteger(QStringLiteral("GirisGrupMeta"), QStringLiteral("Left")), 530);
    EXPECT_EQ(ini.readInteger(QStringLiteral("GirisGrupMeta"), QStringLiteral("Top")), 60);
    EXPECT_EQ(ini.readString(QStringLiteral("Meta"), QStringLiteral("Giris")), QStringLiteral("1"));
    // The window read 11 when it opened. Saving the whole layout after a drag would put 11 back
    // over the 77 written since.
    EXPECT_EQ(ini.readInteger(QStringLiteral("GirisGrupUretim"), QStringLiteral("Left")), 77);
    EXPECT_FALSE(ini.valueExists(QStringLiteral("GirisGrupCari"), QStringLiteral("Left")));

    // the close picture unticks and hides the group and writes its Giris 0
    w->imgClick(1);
    EXPECT_TRUE(meta->isHidden());
    EXPECT_EQ(panels().readString(QStringLiteral("Meta"), QStringLiteral("Giris")), QStringLiteral("0"));
    // ticking a group for the first time shows it at its designed place
    const QPoint designed = w->grupKutusu(9)->pos();
    // setChecked emits the box's signal just as a user's click would, so showing the group and
    // writing its Giris both happen here. The file holds no position for this group, which leaves
    // the designed one.
    w->grupKutucugu(9)->setChecked(true);
    EXPECT_FALSE(w->grupKutusu(9)->isHidden());
    EXPECT_EQ(w->grupKutusu(9)->pos(), designed);
    EXPECT_EQ(panels().readString(QStringLiteral("Yonetim"), QStringLiteral("Giris")), QStringLiteral("1"));
}

TEST_F(AnaMenu1Test, CommandsCheckTheirOwnNumbersAndOpenFreshScreens)
{
    DialogScript script;
    auto w = shown();
    standInDialog(QStringLiteral("TFMagazaKart"));
    standInDialog(QStringLiteral("TFFasonOnay"));
    standInDialog(QStringLiteral("TFrmSSSFatura"));
    standInDialog(QStringLiteral("TFFirmaDonem"));

    runRow(*w, "2 - Meta › 1 - Kartlar", "2 - Mağaza Kart");
    EXPECT_EQ(script.lastShown(), QStringLiteral("Yetkiniz Yoktur!"));
    grant(151800);
    runRow(*w, "2 - Meta › 1 - Kartlar", "2 - Mağaza Kart");
    ASSERT_EQ(openedScreens().size(), 1u);
    EXPECT_EQ(openedScreens()[0].tag, 151800);

    grant(136800);   // the item's number is not the one checked
    // The earlier refusal is dropped so that the comparison below proves exactly one new message.
    script.clearShown();
    runRow(*w, "1- Üretim › 4 - Özel Ekranlar", "7 - Fason Onay");
    EXPECT_EQ(script.shown(), QStringList{QStringLiteral("Yetkiniz Yoktur!")});
    grant(136700);
    runRow(*w, "1- Üretim › 4 - Özel Ekranlar", "7 - Fason Onay");
    ASSERT_EQ(openedScreens().size(), 2u);
    EXPECT_EQ(openedScreens()[1].tag, 136700);

    grant(162200);
    runRow(*w, "7 - Fatura › 2 - Stok", "3 - Satış");
    ASSERT_EQ(openedScreens().size(), 3u);
    // This refers to an element inside the list of opened screens. It is read before the next
    // entry runs, because a growing list may move its elements.
    const OpenedScreen& f = openedScreens()[2];
    EXPECT_EQ(f.tag, 162200);
    EXPECT_EQ(f.props.value(QStringLiteral("Fatura_Tip")).toString(), QStringLiteral("Sevk"));
    EXPECT_EQ(f.props.value(QStringLiteral("TipHesapNo")).toString(), QStringLiteral("SatisHesapNo"));
    EXPECT_EQ(f.faturaHareketTip, QStringLiteral("SF"));
    EXPECT_EQ(f.caption, QStringLiteral("STOK FATURA (SEVK)"));

    grant(204100);
    // Running the same entry twice must open two screens, not bring the first one back: three
    // opened so far plus two makes five.
    runRow(*w, "13 - Sistem › Firma / Dönem", "1 - Firma / Dönem Açma");
    runRow(*w, "13 - Sistem › Firma / Dönem", "1 - Firma / Dönem Açma");
    ASSERT_EQ(openedScreens().size(), 5u);
    EXPECT_EQ(openedScreens()[4].cls, QStringLiteral("TFFirmaDonem"));

    // a row without a right of its own asks the item's number; rows that run nothing are silent
    script.clearShown();
    runRow(*w, "1- Üretim › 3 - Raporlar ", "4 - Gerçekleşen Üretim");
    EXPECT_EQ(script.shown(), QStringList{QStringLiteral("Yetkiniz Yoktur!")});
    script.clearShown();
    runRow(*w, "6 - Perakende", "1 - Satış");
    runRow(*w, "9 - Muhasebe", "1 - Yevmiyelendir");
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_EQ(openedScreens().size(), 5u);
    // a screen that is not built yet says so
    grant(230100);
    runRow(*w, "5 - Satış", "1 - Satış");
    EXPECT_FALSE(script.lastShown().isEmpty());
    EXPECT_EQ(openedScreens().size(), 5u);

    // the retail labels: "Değişim" asks 261000 itself, "Satış" and "İade" do nothing
    standInDialog(QStringLiteral("TFPerakendeDegisim"));
    script.clearShown();
    // Called without the right, and past the greyed label, to show that the handler does its own
    // check.
    w->lbGirisPerakendeDegisimClick();
    EXPECT_EQ(script.shown(), QStringList{QStringLiteral("Yetkiniz Yoktur!")});
    grant(261000);
    // The grant alone leaves the label greyed; this pass applies the new right to it before the
    // click.
    w->GorunurlukDolas();
    auto* satis = qobject_cast<TiklanirResim*>(w->findChild<QLabel*>(QStringLiteral("lbGirisPerakendeSatis")));
    ASSERT_NE(satis, nullptr);
    emit satis->clicked();
    EXPECT_EQ(openedScreens().size(), 5u);
    emit qobject_cast<TiklanirResim*>(w->findChild<QLabel*>(QStringLiteral("lbGirisPerakendeDegisim")))->clicked();
    ASSERT_EQ(openedScreens().size(), 6u);
    EXPECT_EQ(openedScreens()[5].tag, 261000);
}

TEST_F(AnaMenu1Test, TheFormSearchAndTheMiniMenuRunTheSecondLayoutsOwnEntry)
{
    DialogScript script;
    auto w = shown();
    // The version decides which layout's table the form search uses. It is emptied again at the
    // end of the test so that the default menu's table applies.
    dm->AnaMenuVersion = QStringLiteral("v2");
    standInDialog(QStringLiteral("TFUretimKapatma"));
    grant(136700);
    // the second layout checks 136700 here, where the default menu's entry checks 136600
    EXPECT_TRUE(runMenuFormNo(136700));
    ASSERT_EQ(openedScreens().size(), 1u);
    EXPECT_EQ(openedScreens()[0].cls, QStringLiteral("TFUretimKapatma"));
    EXPECT_TRUE(script.shown().isEmpty());
    // A number that belongs to no entry is reported as not found through the return value.
    EXPECT_FALSE(runMenuFormNo(999999));
    dm->AnaMenuVersion.clear();
}

TEST_F(AnaMenu1Test, WarningsRowsFollowRightsAndDoubleClicksOpenTheirScreens)
{
    write(QStringLiteral("INSERT INTO sss_hr_basmalgiris (hareketno, tarih, carino, silindi, link_faturasistemno) "
                         "VALUES (1, '2025-03-10', 'S001', 0, 0)"));
    for (int i = 0; i < 3; ++i)
        write(QStringLiteral("INSERT INTO ajanda (syskullanici, tarih, konu) VALUES ('ayse', '2025-03-14', :k)"),
              {{QStringLiteral("k"), QStringLiteral("Not %1").arg(i)}});
    // This note for tomorrow and the next one for another user are there to be left out: the
    // message must count the three notes of ayse for 14 March, not five.
    write(QStringLiteral("INSERT INTO ajanda (syskullanici, tarih, konu) VALUES ('ayse', '2025-03-15', 'yarın')"));
    write(QStringLiteral("INSERT INTO ajanda (syskullanici, tarih, konu) VALUES ('mehmet', '2025-03-14', 'başkası')"));

    QList<UyariGridSatiri> rows;
    uyariSatirlariEkle(*dm, QStringLiteral("ayse"), QDate(2025, 3, 14), rows);
    EXPECT_TRUE(rows.isEmpty());   // no rights, no rows
    grant(45);
    grant(50);
    uyariSatirlariEkle(*dm, QStringLiteral("ayse"), QDate(2025, 3, 14), rows);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], (UyariGridSatiri{QStringLiteral("Alis"), QStringLiteral("Faturası Kesilmemiş Alış Hareketleri Var!"), {}}));
    EXPECT_EQ(rows[1], (UyariGridSatiri{QStringLiteral("Ajanda"), QStringLiteral("Ajandanızda Bugün 3 Adet Notunuz Var!"), {}}));
    rows.clear();
    // Without a user name there are no rows, even though both rights are held by now.
    uyariSatirlariEkle(*dm, QString(), QDate(2025, 3, 14), rows);
    EXPECT_TRUE(rows.isEmpty());

    DialogScript script;
    auto w = shown();
    // The timer's handler is called directly, so the test need not wait for a tick.
    w->tmpopupTimer();
    ASSERT_EQ(w->mtUyari->rowCount(), 2);
    EXPECT_EQ(w->mtUyari->value(0, QStringLiteral("Tip")).toString(), QStringLiteral("Alis"));

    // "Ajanda" does nothing; an invoice kind without its right shows its own refusal
    w->dbgTVUyariCellDblClick(1);
    EXPECT_TRUE(script.shown().isEmpty());
    // The grid holds two rows at this point, so the added one has index 2. Its Tip alone decides
    // which refusal is shown.
    w->mtUyari->appendRow(QVariantList{QStringLiteral("Fire"), QStringLiteral("x"), QString()});
    w->dbgTVUyariCellDblClick(2);
    EXPECT_EQ(script.shown(), QStringList{QStringLiteral("Fatura Fire Ekranına Yetkiniz Bulunmamaktadır.")});
    standInDialog(QStringLiteral("TFrmSSSFatura"));
    grant(162100);
    w->dbgTVUyariCellDblClick(0);
    ASSERT_EQ(openedScreens().size(), 1u);
    EXPECT_EQ(openedScreens()[0].tag, 162100);
    EXPECT_EQ(openedScreens()[0].caption, QStringLiteral("STOK FATURA (MALGIRIS)"));
    EXPECT_EQ(openedScreens()[0].faturaHareketTip, QStringLiteral("AF"));

    // a failing step shows its error and keeps the rows built before it
    write(QStringLiteral("DROP TABLE ajanda"));
    script.clearShown();
    w->tmpopupTimer();
    // The purchase row is built before the agenda row, so it survives the failing query. The grid
    // is rebuilt on each tick, which also removes the row appended by hand: three rows become one.
    ASSERT_EQ(w->mtUyari->rowCount(), 1);
    EXPECT_EQ(w->mtUyari->value(0, QStringLiteral("Tip")).toString(), QStringLiteral("Alis"));
    EXPECT_EQ(script.shown().size(), 1);
}

TEST_F(AnaMenu1Test, TheCriticalStockRowNamesEveryShortWarehouseAndOpensTheFirst)
{
    // The user watches three warehouses. Without levels in sss_pr_kritik none of them can be
    // short, so the first call adds nothing.
    write(QStringLiteral("INSERT INTO sss_pr_depokritik (kullaniciadi, depokod) VALUES ('ayse', 'D1')"));
    write(QStringLiteral("INSERT INTO sss_pr_depokritik (kullaniciadi, depokod) VALUES ('ayse', 'D2')"));
    write(QStringLiteral("INSERT INTO sss_pr_depokritik (kullaniciadi, depokod) VALUES ('ayse', 'D3')"));
    grant(48);
    QList<UyariGridSatiri> rows;
    uyariSatirlariEkle(*dm, QStringLiteral("ayse"), QDate(2025, 3, 14), rows);
    EXPECT_TRUE(rows.isEmpty());   // no critical levels
    // D1 and D2 below their level, D3 (the last examined) above it: the row is still there
    int no = 0;
    // Every warehouse gets a level of 10 for S1 and one purchase movement, header and detail
    // sharing the same hareketno. Stocks of 2 and 3 fall below the level, 50 does not. D3 comes
    // last on purpose: a result taken from the last warehouse examined would lose the row.
    for (const auto& [depo, miktar] : {std::pair{"D1", 2}, std::pair{"D2", 3}, std::pair{"D3", 50}}) {
        ++no;
        write(QStringLiteral("insert into sss_pr_kritik (stokkod, depokod, miktar) values ('S1', '%1', 10)").arg(QLatin1String(depo)));
        write(QStringLiteral("insert into sss_hr_basmalgiris (hareketno, depokod, tarih, carino, silindi, link_faturasistemno) "
                             "values (%1, '%2', '2025-03-01', 'S001', 0, 1)").arg(no).arg(QLatin1String(depo)));
        write(QStringLiteral("insert into sss_hr_detmalgiris (hareketno, sirano, stokkod, miktar) values (%1, 1, 'S1', %2)")
                  .arg(no)
                  .arg(miktar));
    }
    uyariSatirlariEkle(*dm, QStringLiteral("ayse"), QDate(2025, 3, 14), rows);
    ASSERT_EQ(rows.size(), 1);
    // Each short warehouse is followed by a comma, the last one too, which gives "D1,D2, ". The
    // third field keeps just the first name, for the report to open with.
    EXPECT_EQ(rows[0], (UyariGridSatiri{QStringLiteral("KritikStok"),
                                        QStringLiteral("D1,D2, Depolarında Kritik Seviyeye Düşen Stoklar Mevcut!"),
                                        QStringLiteral("D1")}));
    standInReport(QStringLiteral("TFKritikStokRaporlari"));
    DialogScript script;
    auto w = shown();
    w->tmpopupTimer();
    ASSERT_EQ(w->mtUyari->rowCount(), 1);
    w->dbgTVUyariCellDblClick(0);
    ASSERT_EQ(openedScreens().size(), 1u);
    // The double click passes the row's third field on as the target warehouse.
    EXPECT_EQ(openedScreens()[0].props.value(QStringLiteral("cb_HedefDepo")).toString(), QStringLiteral("D1"));
    EXPECT_EQ(openedScreens()[0].props.value(QStringLiteral("cb_Baraj")).toString(), QStringLiteral("1"));
}

TEST_F(AnaMenu1Test, TheRateGridKeepsTwoRowsAndAZeroDivisorGivesNoParity)
{
    // Parity is taken from the selling rates: 36 / 40 = 0.9 for USD and 40 / 36 = 1.1111 for EUR.
    // The buying rates would give 35.5 / 39.5, about 0.899, so mixing them up fails the check.
    dm->KurAlisUsd = 35.5;
    dm->KurSatisUsd = 36;
    dm->KurAlisEur = 39.5;
    dm->KurSatisEur = 40;
    auto rows = kurIzgaraSatirlari(*dm);
    EXPECT_EQ(rows[0].pb, QStringLiteral("USD"));
    EXPECT_DOUBLE_EQ(rows[0].parite, 0.9);
    EXPECT_NEAR(rows[1].parite, 1.1111, 1e-4);
    // For USD the euro rate is the divisor, so the division must be avoided and 0 given instead.
    // For EUR it is the dividend, and 0 / 36 is 0 anyway.
    dm->KurSatisEur = 0;
    rows = kurIzgaraSatirlari(*dm);
    EXPECT_EQ(rows[0].parite, 0.0);
    EXPECT_EQ(rows[1].parite, 0.0);

    // the window still opens; "1 - Kurlar" on a day without rates keeps them and rebuilds the grid
    DialogScript script;
    auto w = shown();
    ASSERT_EQ(w->mt->rowCount(), 2);
    EXPECT_EQ(w->mt->value(0, QStringLiteral("Parite")).toDouble(), 0.0);
    // The grid still shows the parity 0 it was built with. Only a rebuild after the rates screen
    // closes can turn it into 0.9.
    dm->KurSatisEur = 40;
    standInDialog(QStringLiteral("TFrmKurlar"));
    grant(173100);
    w->dbgTVCellDblClick();
    ASSERT_EQ(openedScreens().size(), 1u);
    EXPECT_EQ(dm->KurSatisUsd, 36.0);
    ASSERT_EQ(w->mt->rowCount(), 2);
    EXPECT_DOUBLE_EQ(w->mt->value(0, QStringLiteral("Parite")).toDouble(), 0.9);
    EXPECT_EQ(w->mt->value(1, QStringLiteral("PB")).toString(), QStringLiteral("EUR"));

    // a tick while a save's transaction is open waits for the next one
    dm->KurSatisUsd = 30;
    // The rate in dm is now 30 while the grid still shows 36. Both must stay so after the tick: a
    // reload would change the first, a rebuild of the grid the second.
    dm->DbWrite.startTransaction();
    w->tmrKurTimer();
    dm->DbWrite.rollback();
    EXPECT_EQ(dm->KurSatisUsd, 30.0);
    EXPECT_DOUBLE_EQ(w->mt->value(0, QStringLiteral("SatisKur")).toDouble(), 36.0);

    // The interval is in milliseconds: 4 times 3,600,000 is 14,400,000, that is four hours.
    // Another source or a text that is not a number gives 0.
    EXPECT_EQ(rateTimerInterval(QStringLiteral("FOREX"), QStringLiteral("4")), 14400000);
    EXPECT_EQ(rateTimerInterval(QStringLiteral("TCMB"), QStringLiteral("4")), 0);
    EXPECT_EQ(rateTimerInterval(QStringLiteral("FOREX"), QStringLiteral("dört")), 0);
}

TEST_F(AnaMenu1Test, ThePersonalMenuAddsOnlyAChoiceAndRemovesFromBothPlaces)
{
    write(QStringLiteral("DELETE FROM kisisel_menu"));
    // Taken before anything is picked, so that the chosen entry is sure to come from the full
    // list.
    const QList<MiniMenuTreeRow> catalogue = miniMenuRows(*dm, QStringLiteral("Talvo"));
    DialogScript script;
    // The user must change before the window opens, because the window loads the personal menu of
    // whoever is signed in at that time.
    dm->glbKullaniciAdi = QStringLiteral("Talvo");   // the administrator may pick any entry
    auto w = shown();
    ASSERT_EQ(w->DbTrKisisel->topLevelItemCount(), 0);
    MiniMenuTreeRow leaf;
    // an entry, not a group: no row hangs under it
    for (const MiniMenuTreeRow& r : catalogue)
        if (r.formNo > 0 && std::none_of(catalogue.begin(), catalogue.end(),
                                         [&](const MiniMenuTreeRow& c) { return c.parentId == r.menuId; })) {
            // The first row with a form number and without children will do; a group would not
            // stand for a single screen.
            leaf = r;
            break;
        }
    ASSERT_GT(leaf.menuId, 0);

    // closed without a choice
    whenShown([](QWidget* d) { d->close(); });
    // The action on the picker is registered before this call, because the picker has opened and
    // closed again by the time the call returns.
    w->KisiselEkle();
    EXPECT_EQ(w->DbTrKisisel->topLevelItemCount(), 0);
    EXPECT_TRUE(kisiselMenu(*dm, QStringLiteral("Talvo")).isEmpty());

    // The lambda runs inside KisiselEkle, while leaf is still alive, so capturing by reference is
    // fine. Its ASSERT_NE ends the lambda alone, not the test.
    whenShown([&](QWidget* d) {
        auto* picker = qobject_cast<TFMiniMenu*>(d);
        ASSERT_NE(picker, nullptr);
        picker->DbTrMenuDblClick(picker->nodeOf(leaf.menuId));
    });
    w->KisiselEkle();
    ASSERT_EQ(w->DbTrKisisel->topLevelItemCount(), 1);
    EXPECT_EQ(w->DbTrKisisel->topLevelItem(0)->text(0), leaf.text);
    ASSERT_EQ(kisiselMenu(*dm, QStringLiteral("Talvo")).size(), 1);
    // An entry already in the personal menu is no longer offered, which keeps it from being picked
    // twice.
    for (const MiniMenuTreeRow& r : miniMenuRows(*dm, QStringLiteral("Talvo")))
        EXPECT_NE(r.menuId, leaf.menuId);

    // Removal works on the current item, so one has to be selected first. The entry must then be
    // gone from the tree and from the stored menu alike.
    w->DbTrKisisel->setCurrentItem(w->DbTrKisisel->topLevelItem(0));
    w->KisiselCikart();
    EXPECT_EQ(w->DbTrKisisel->topLevelItemCount(), 0);
    EXPECT_TRUE(kisiselMenu(*dm, QStringLiteral("Talvo")).isEmpty());
    EXPECT_TRUE(script.shown().isEmpty());
}

TEST_F(AnaMenu1Test, TheAgendaOpensOnlyWithItsRightAndTheButtonTogglesIt)
{
    // Declared before the windows so that it is destroyed after them: the folder goes away once
    // the agenda no longer uses it. path() has no trailing separator, hence the added slash.
    QTemporaryDir folder;
    dm->DbAjandaYol = folder.path() + QLatin1Char('/');
    DialogScript script;
    {
        auto w = shown();
        EXPECT_EQ(w->ajandaService(), nullptr);   // no right: the agenda's file is never opened
        EXPECT_TRUE(w->schListe->isHidden());
        w->BtnAjandaClick();
        EXPECT_FALSE(w->schListe->isHidden());
        EXPECT_TRUE(w->ajanda()->gun().randevular.isEmpty());
    }
    // Whether the agenda service exists is settled while the window is being shown, so the new
    // right is tried on a second window after the first has been destroyed.
    grant(206000);
    auto w = shown();
    ASSERT_NE(w->ajandaService(), nullptr);
    EXPECT_EQ(w->schListe, static_cast<QWidget*>(w->ajanda()));
    EXPECT_TRUE(w->schListe->isHidden());
    w->BtnAjandaClick();
    EXPECT_FALSE(w->schListe->isHidden());
    // The agenda takes half the screen, rounded up, less the width of gbAjanda: on a screen 1921
    // wide the half is (1921 + 1) / 2 = 961.
    EXPECT_EQ(w->schListe->width(), (w->screen()->geometry().width() + 1) / 2 - w->gbAjanda->width());
    // shutdown keeps the shown agenda and its width for the next start
    script.answer(DlgButton::Yes);
    ASSERT_TRUE(w->FormClose());
    EXPECT_EQ(panels().readString(QStringLiteral("Menu"), QStringLiteral("Ajanda")), QStringLiteral("1"));
    EXPECT_EQ(panels().readInteger(QStringLiteral("Menu"), QStringLiteral("AjandaSchWidth")), w->schListe->width());
    EXPECT_TRUE(script.shown() == QStringList{QStringLiteral("Kapatmak Istiyor Musunuz?")}) << script.lastShown().toStdString();
}

TEST_F(AnaMenu1Test, AWholeNumberThatDoesNotReadEndsThePreferenceReading)
{
    {
        // The values sit around a bad one: ResimYolu is read before PerakendeFiyat and SatisFiyat
        // after it, so the test can tell where the reading ended.
        IniFile ini(formsIniPath());
        ini.writeString(QStringLiteral("KisiselTercihler"), QStringLiteral("ResimYolu"), QStringLiteral("C:/resim"));
        ini.writeString(QStringLiteral("KisiselTercihler"), QStringLiteral("PerakendeFiyat"), QStringLiteral("x"));
        ini.writeString(QStringLiteral("KisiselTercihler"), QStringLiteral("SatisFiyat"), QStringLiteral("3"));
    }
    // The 7 differs from the 3 in the file, which shows whether the key was read or the old value
    // kept.
    userPrefs().SatisFiyat = 7;
    const IniFile ini(formsIniPath());
    readUserPrefs(ini, userPrefs(), *dm, true);
    EXPECT_EQ(userPrefs().glbResimYolu, QStringLiteral("C:/resim"));
    EXPECT_EQ(userPrefs().SatisFiyat, 7);   // after the bad key: kept
    // Without the last argument a bad number does not stop the reading, so SatisFiyat now gets the
    // 3 from the file.
    readUserPrefs(ini, userPrefs(), *dm);
    EXPECT_EQ(userPrefs().SatisFiyat, 3);   // the default menu reads on
    // TearDown removes the layout file but not this one, so the test clears it itself.
    QFile::remove(formsIniPath());
}

} // namespace
