// The messenger on a company database of its own: admission, the list and its alert, the
// conversation's seen marks, sends (also from several processes at once) and the start-up.
#include "core/Dm.h"
#include "messenger/AnaMenu.h"
#include "messenger/Dm.h"
#include "messenger/MesajForm.h"
#include "messenger/MesajService.h"
#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "platform/MesajDevri.h"
#include "platform/Settings.h"
#include "platform/testing/TestDb.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace talvo;
using namespace talvo::testing;

namespace {

// Bits that have to be set and bits that have to be clear on the hand-over file; kOthers covers
// the group as well as everyone else.
constexpr auto kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;
constexpr auto kOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                         | QFile::WriteOther | QFile::ExeOther;

// Gives each test its own company database with four users and a messenger data module whose
// current user is D. The global pointers of both namespaces point at that module while the test
// runs; a test that puts another module there has to set them back.
class MesajTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        company = std::make_unique<TempCompanyDb>();
        dm = std::make_unique<mesaj::TDm>();
        talvo::Dm = &dm->core();
        mesaj::Dm = dm.get();
        dm->core().Yol();
        dm->DbYolu = company->path();
        dm->Acilis();
        ASSERT_TRUE(dm->Acik());
        // Only D has the messenger right; update or insert replaces a row of the same kullaniciadi
        // instead of failing on it. Names pass through fromUtf8 because of letters such as ü.
        for (const auto& [ad, unvan, root] : {std::tuple{"D", "Deniz Ak", 1}, std::tuple{"E", "Ece Tan", 0},
                                               std::tuple{"F", "Fatih Er", 0}, std::tuple{"G", "Gül Sezer", 0}})
            dm->DbWrite.exec(QStringLiteral("update or insert into kullanici (kullaniciadi, unvan, mesajroot) "
                                            "values (:a, :u, :r) matching (kullaniciadi)"),
                             {{QStringLiteral("a"), QString::fromUtf8(ad)},
                              {QStringLiteral("u"), QString::fromUtf8(unvan)},
                              {QStringLiteral("r"), root}});
        dm->glbKullaniciAdi = QStringLiteral("D");
    }
    void TearDown() override
    {
        // The pointers are cleared before the module goes, so nothing can reach it through them
        // during its destruction; company outlives dm, whose connections are on its database.
        talvo::Dm = nullptr;
        mesaj::Dm = nullptr;
        dm.reset();
    }

    // Inserts a message straight into the table, past gonder, so the MesajId counter does not
    // move. The time is 09:00 plus id seconds, which puts id 4 at 09:00:04 and keeps the
    // conversation order equal to the id order.
    void mesajEkle(int id, const QString& from, const QString& to, int goruldu, int gizle = 0,
                   const QString& metin = QStringLiteral("selam"))
    {
        dm->DbWrite.exec(QStringLiteral("insert into mesaj (id, tarih, saat, gonderen, gonderilen, mesaj, goruldu, "
                                        "sayi, gizle) values (:id, :t, :s, :g, :a, :m, :o, 1, :h)"),
                         {{QStringLiteral("id"), id}, {QStringLiteral("t"), QDate(2025, 3, 1)},
                          {QStringLiteral("s"), QTime(9, 0).addSecs(id)}, {QStringLiteral("g"), from},
                          {QStringLiteral("a"), to}, {QStringLiteral("m"), metin}, {QStringLiteral("o"), goruldu},
                          {QStringLiteral("h"), gizle}});
    }
    // The condition is pasted into the SQL as it stands, so callers pass complete literals; 1=1
    // counts the whole table.
    int sayi(const QString& where)
    {
        return dm->DbBaglanti.scalar(QStringLiteral("select count(*) from mesaj where ") + where).toInt();
    }
    // Gives 0 while the counter has no row, so tests can compare with once + 1 even before the
    // first send.
    qint64 sayac()
    {
        return dm->DbBaglanti.scalar(QStringLiteral("select referans from referanslar where tabloadi='MesajId'"))
            .toLongLong();
    }
    QString hucre(QTableWidget* g, int row, int col) { return g->item(row, col) ? g->item(row, col)->text() : QString(); }
    int satir(QTableWidget* g, const QString& ad)
    {
        for (int r = 0; r < g->rowCount(); ++r)
            if (hucre(g, r, 1) == ad)
                return r;
        return -1;
    }

    std::unique_ptr<TempCompanyDb> company;
    std::unique_ptr<mesaj::TDm> dm;
};

// E has four unread messages to D and F two seen ones, so the list has to show 4 of 4 for E, 0 of
// 2 for F and 0 of 0 for G. The unread ones raise a single alert, and the refresh timer rests
// until it is closed.
TEST_F(MesajTest, TheListCountsUnreadPerSenderAndTheAlertHoldsTheTimer)
{
    for (int i = 1; i <= 4; ++i)
        mesajEkle(i, QStringLiteral("E"), QStringLiteral("D"), 1, i == 4 ? 1 : 0);   // a hidden one counts too
    mesajEkle(5, QStringLiteral("F"), QStringLiteral("D"), 0);
    mesajEkle(6, QStringLiteral("F"), QStringLiteral("D"), 0);
    mesajEkle(7, QStringLiteral("D"), QStringLiteral("E"), 1);   // D's own: not in D's counts

    DialogScript script;
    mesaj::TFAnaMenu w(*dm);
    ASSERT_TRUE(w.FormShow());
    QTableWidget* g = w.grid();
    EXPECT_EQ(w.gbAnaMenu->title(), QStringLiteral("PANELLER (4 Yeni Mesaj)"));
    EXPECT_EQ(satir(g, QStringLiteral("D")), -1) << "the current user is not listed";
    const int e = satir(g, QStringLiteral("E")), f = satir(g, QStringLiteral("F")), s = satir(g, QStringLiteral("G"));
    ASSERT_GE(e, 0);
    ASSERT_GE(f, 0);
    ASSERT_GE(s, 0);
    EXPECT_LT(e, f) << "sorted by name";
    EXPECT_EQ(hucre(g, e, 2), QStringLiteral("4"));
    EXPECT_EQ(hucre(g, e, 3), QStringLiteral("4"));
    EXPECT_EQ(hucre(g, f, 2), QStringLiteral("0"));
    EXPECT_EQ(hucre(g, f, 3), QStringLiteral("2"));
    EXPECT_EQ(hucre(g, s, 2), QStringLiteral("0"));
    EXPECT_EQ(hucre(g, s, 3), QStringLiteral("0"));
    EXPECT_EQ(hucre(g, e, 4), QStringLiteral("Ece Tan"));
    EXPECT_TRUE(g->isColumnHidden(4));
    EXPECT_EQ(g->item(e, 1)->background().color(), QColor(Qt::yellow));
    EXPECT_NE(g->item(f, 1)->background().color(), QColor(Qt::yellow));
    EXPECT_EQ(w.simge(), QStringLiteral("Images/YeniMesaj.ico"));

    ASSERT_NE(w.uyari(), nullptr);
    EXPECT_EQ(w.uyari()->windowTitle(), QStringLiteral("Yeni Mesaj"));
    EXPECT_EQ(w.uyari()->lbYeniMesaj->toPlainText(), QStringLiteral("4 Yeni Mesajınız Var!"));
    EXPECT_TRUE(w.uyari()->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(w.uyari()->isModal());
    EXPECT_EQ(w.uyari()->size(), QSize(323, 73));
    EXPECT_FALSE(w.tmr1->isActive()) << "no tick while the alert is shown";
    // a refresh meanwhile raises no second alert
    mesaj::TFYeniMesajUyari* ilk = w.uyari();
    w.Mesajlasma();
    EXPECT_EQ(w.uyari(), ilk);
    ilk->close();
    // No event loop runs here, so the deferred deletion of the closed alert has to be delivered by
    // hand before uyari() can turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.uyari(), nullptr);
    EXPECT_TRUE(w.tmr1->isActive());
    EXPECT_EQ(w.tmr1->interval(), 60000);

    // nothing unread: 0, the plain icon, no alert
    dm->DbWrite.exec(QStringLiteral("update mesaj set goruldu=0"));
    w.Mesajlasma();
    EXPECT_EQ(w.gbAnaMenu->title(), QStringLiteral("PANELLER (0 Yeni Mesaj)"));
    EXPECT_EQ(w.simge(), QStringLiteral("Images/Mesaj.ico"));
    EXPECT_EQ(w.uyari(), nullptr);
    EXPECT_NE(g->item(satir(g, QStringLiteral("E")), 1)->background().color(), QColor(Qt::yellow));
    EXPECT_TRUE(script.shown().isEmpty()) << script.shown().join(u'|').toStdString();
}

TEST_F(MesajTest, AdmissionTakesTheAdministratorOrTheMessengerRight)
{
    // The last case expects a refusal for the lower-case name, so it needs a configured name with
    // at least one capital letter; otherwise it would equal the administrator's.
    const QString yonetici = InstallSettings::instance().administrator();
    struct Durum {
        QString kullanici;
        bool girer;
    } durumlar[] = {
        {QStringLiteral("D"), true},                  // mesajroot 1
        {QStringLiteral("E"), false},                 // mesajroot 0
        {QStringLiteral("YOK"), false},               // no kullanici row
        {yonetici, true},                             // the configured name, without a row
        {yonetici.toUpper() + QStringLiteral("X"), false},
        {yonetici.toLower(), false},                  // matched exactly
    };
    for (const Durum& d : durumlar) {
        dm->glbKullaniciAdi = d.kullanici;
        mesaj::TFAnaMenu w(*dm);
        EXPECT_EQ(w.FormShow(), d.girer) << d.kullanici.toStdString();
        EXPECT_EQ(w.tmr1->isActive(), d.girer);
    }
}

// Of five messages the conversation of D and E shows ids 1, 2 and 4: 3 is hidden and 5 comes from
// F. Opening it sets goruldu to 0 on 1 and 4 only; 2 is D's own.
TEST_F(MesajTest, OpeningAConversationMarksOnlyThePartnersMessagesSeen)
{
    mesajEkle(1, QStringLiteral("E"), QStringLiteral("D"), 1, 0, QStringLiteral("ilk"));
    mesajEkle(2, QStringLiteral("D"), QStringLiteral("E"), 1, 0, QStringLiteral("cevap"));
    mesajEkle(3, QStringLiteral("E"), QStringLiteral("D"), 1, 1, QStringLiteral("gizli"));
    mesajEkle(4, QStringLiteral("E"), QStringLiteral("D"), 1, 0, QString(300, u'x'));
    mesajEkle(5, QStringLiteral("F"), QStringLiteral("D"), 1, 0, QStringLiteral("başka"));

    DialogScript script;
    mesaj::TFAnaMenu w(*dm);
    ASSERT_TRUE(w.FormShow());
    // FormShow raised the alert for the unread ids 1, 3, 4 and 5; the modal window is removed
    // before the double click.
    delete w.uyari();
    w.dbgTVMesajCellDblClick(satir(w.grid(), QStringLiteral("E")));
    mesaj::TFMesajForm* f = w.konusma();
    ASSERT_NE(f, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(f->windowTitle(), QStringLiteral(" Mesaj Formu (E)"));
    EXPECT_EQ(f->lbKullanici->text(), QStringLiteral("E - Ece Tan"));
    ASSERT_EQ(f->dbgTV->rowCount(), 3) << "the hidden message and F's are not shown";
    EXPECT_EQ(f->dbgTV->item(0, 2)->text(), QStringLiteral("ilk"));
    EXPECT_EQ(f->dbgTV->item(1, 2)->text(), QStringLiteral("cevap"));
    EXPECT_EQ(f->dbgTV->item(0, 2)->foreground().color(), QColor(Qt::blue));
    EXPECT_EQ(f->dbgTV->item(1, 2)->foreground().color(), QColor(Qt::darkGreen));
    EXPECT_EQ(f->dbgTV->item(2, 2)->text(), QString(255, u'x')) << "cut in the grid";
    EXPECT_EQ(f->dbgTV->item(2, 2)->toolTip(), QString(255, u'x')) << "and in its hint";
    EXPECT_EQ(f->mt().value(0, QStringLiteral("Isaret")).toInt(), 1) << "the marks as loaded";

    EXPECT_EQ(sayi(QStringLiteral("gonderen='E' and goruldu=0")), 2) << "E's shown messages to D seen";
    EXPECT_EQ(sayi(QStringLiteral("id=3 and goruldu=1")), 1) << "a hidden one was not loaded";
    EXPECT_EQ(sayi(QStringLiteral("id=2 and goruldu=1")), 1) << "D's own keeps its mark";
    EXPECT_EQ(sayi(QStringLiteral("id=5 and goruldu=1")), 1);

    // closing refreshes the list
    f->reject();
    // The form is deleted through a posted event after the close, which has to be delivered before
    // konusma() can be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.konusma(), nullptr);
    // The list counts hidden messages too, and id 3 was not loaded and so not marked.
    EXPECT_EQ(hucre(w.grid(), satir(w.grid(), QStringLiteral("E")), 2), QStringLiteral("1")) << "the hidden one";
    delete w.uyari();
    EXPECT_TRUE(script.shown().isEmpty()) << script.shown().join(u'|').toStdString();
}

TEST_F(MesajTest, AnEmptyConversationWritesNothing)
{
    // gorulduIsaretle returns on an empty list before it reaches ReConn_to_DB, so the generation
    // taken here must still stand after Yenile.
    const int yeniden = dm->DbWrite.generation();
    mesaj::TFMesajForm f(*dm);
    f.Gonderen = QStringLiteral("G");
    f.Gonderilen = QStringLiteral("D");
    f.Yenile();
    EXPECT_EQ(f.dbgTV->rowCount(), 0);
    EXPECT_EQ(dm->DbWrite.generation(), yeniden) << "no reconnection, no write";
}

// Follows three sends through one form, by button, by Enter and by button again, checking rows,
// counter and memo along the way. Gonderen is the partner E, so the stored sender has to be D.
TEST_F(MesajTest, SendsStoreTheTextAsTypedAndEnterSendsOnce)
{
    DialogScript script;
    mesaj::TFMesajForm f(*dm);
    f.Gonderen = QStringLiteral("E");
    f.Gonderilen = QStringLiteral("D");
    f.Unvan = QStringLiteral("Ece Tan");
    const qint64 once = sayac();

    // nothing typed: nothing sent
    f.BtnGonderClick();
    EXPECT_EQ(sayi(QStringLiteral("1=1")), 0);

    // Quotes, a percent sign and a line break could damage a text pasted into SQL; as a bound
    // value it has to come back unchanged.
    const QString metin = QStringLiteral("O'Neil'e yarın\n%100 \"tamam\"");
    f.EdtMetin->setPlainText(metin);
    f.BtnGonder->click();
    EXPECT_EQ(f.EdtMetin->toPlainText(), metin) << "the button keeps the text";
    talvo::SqlQuery q = dm->DbBaglanti.query(QStringLiteral(
        "select id, gonderen, gonderilen, mesaj, goruldu, sayi, gizle, tarih from mesaj"));
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toLongLong(), once + 1);
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("D"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("E"));
    EXPECT_EQ(q.value(3).toString(), metin);
    EXPECT_EQ(q.value(4).toInt(), 1);
    EXPECT_EQ(q.value(5).toInt(), 1);
    EXPECT_EQ(q.value(6).toInt(), 0);
    EXPECT_EQ(q.value(7).toDate(), QDate::currentDate());
    EXPECT_FALSE(q.next());
    EXPECT_EQ(sayac(), once + 1);
    ASSERT_EQ(f.dbgTV->rowCount(), 1);
    EXPECT_EQ(f.dbgTV->item(0, 2)->text(), metin) << "shown as typed";

    // Enter sends once and empties the memo; the next message has no leading empty line
    f.EdtMetin->clear();
    QTest::keyClicks(f.EdtMetin, QStringLiteral("ikinci"));
    QTest::keyClick(f.EdtMetin, Qt::Key_Return);
    EXPECT_EQ(sayi(QStringLiteral("mesaj='ikinci'")), 1);
    EXPECT_TRUE(f.EdtMetin->toPlainText().trimmed().isEmpty());
    // After the send the unconsumed Enter has left one line break, hence two blocks with the
    // cursor in the second, block number 1.
    EXPECT_EQ(f.EdtMetin->textCursor().blockNumber(), f.EdtMetin->document()->blockCount() - 1);
    // The memo now holds a line break followed by the word; the send has to drop the break, or the
    // count below finds no such text.
    f.EdtMetin->insertPlainText(QStringLiteral("üçüncü"));
    f.BtnGonder->click();
    EXPECT_EQ(sayi(QStringLiteral("mesaj='üçüncü'")), 1);
    EXPECT_EQ(sayi(QStringLiteral("1=1")), 3);
    EXPECT_EQ(sayac(), once + 3);
    EXPECT_TRUE(script.shown().isEmpty()) << script.shown().join(u'|').toStdString();

    // a click into the memo empties it
    QTest::mouseClick(f.EdtMetin->viewport(), Qt::LeftButton);
    EXPECT_TRUE(f.EdtMetin->toPlainText().isEmpty());
}

// The row added first takes the id once + 1 that the send will draw, so the send's insert fails.
// The counter step belongs to the same transaction and has to be undone too, which leaves one row,
// the counter at once and no transaction open.
TEST_F(MesajTest, AFailedInsertStoresNeitherRowNorCounterStep)
{
    const qint64 once = sayac();
    mesajEkle(static_cast<int>(once + 1), QStringLiteral("G"), QStringLiteral("F"), 1);   // takes the next id
    DialogScript script;
    mesaj::TFMesajForm f(*dm);
    f.Gonderen = QStringLiteral("E");
    f.Gonderilen = QStringLiteral("D");
    f.EdtMetin->setPlainText(QStringLiteral("kaybolmasın"));
    f.BtnGonder->click();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(sayi(QStringLiteral("1=1")), 1);
    EXPECT_EQ(sayac(), once);
    EXPECT_FALSE(dm->DbWrite.inTransaction());
}

// Two processes of 50 sends each run against each other and have to end with 100 rows, 100
// distinct ids and a counter 100 higher. As the highest id is once + 100, no number was skipped
// either: from a counter of 0 the ids would be 1 to 100.
TEST_F(MesajTest, TwoMessengersSendingAtOnceDrawDistinctNumbers)
{
    // the main program's data module open on the same database meanwhile
    talvo::TDm ana;
    ana.openConnections(localParams(company->path()));
    const qint64 once = sayac();
    // This process's connections are closed while the workers send; Acilis opens them again before
    // the results are read.
    dm->DbBaglanti.close();
    dm->DbWrite.close();
    QList<QProcess*> islemler;
    for (const auto& [from, to] : {std::pair{"D", "E"}, std::pair{"E", "D"}}) {
        auto* p = new QProcess;
        // Both workers are started before either is waited for, or their sends would not overlap.
        p->start(QStringLiteral(MESAJ_WORKER),
                 {company->path(), QString::fromLatin1(from), QString::fromLatin1(to), QStringLiteral("50")});
        islemler << p;
    }
    for (QProcess* p : islemler) {
        ASSERT_TRUE(p->waitForFinished(90000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        EXPECT_EQ(p->readAllStandardOutput().trimmed(), QByteArray("gonderildi 50"));
        delete p;
    }
    dm->Acilis();
    EXPECT_EQ(sayi(QStringLiteral("1=1")), 100);
    EXPECT_EQ(dm->DbBaglanti.scalar(QStringLiteral("select count(distinct id) from mesaj")).toInt(), 100);
    EXPECT_EQ(sayac(), once + 100);
    EXPECT_EQ(dm->DbBaglanti.scalar(QStringLiteral("select max(id) from mesaj")).toLongLong(), once + 100);
}

// Checks the hand-over file's place and permissions first, then has a second data module start
// from it as the program would.
TEST_F(MesajTest, TheHandOverIsTheUsersOwnAndTheMessengerStartsAsItsUser)
{
    writeMessengerHandOver(QStringLiteral("D"), company->path(), QStringLiteral("DEMO"), QStringLiteral("2025"));
    const QString path = messengerIniPath();
    EXPECT_EQ(path, Paths::userFolder() + QStringLiteral("db/db.ini"));
    EXPECT_FALSE(path.startsWith(Paths::exeFolder()));
    // The mask leaves out the owner's execute bit and Qt's separate bits for the current user; of
    // the rest just owner read and write may be set.
    EXPECT_EQ(QFile::permissions(path) & (kOwnerOnly | kOthers), kOwnerOnly);
    // For the folder only group and others are tested, as the owner needs the execute bit to enter
    // it.
    EXPECT_EQ(QFile::permissions(QFileInfo(path).absolutePath()) & kOthers, QFile::Permissions());

    mesaj::TDm ikinci;
    talvo::Dm = &ikinci.core();
    ASSERT_TRUE(ikinci.DataModuleCreate());
    EXPECT_EQ(ikinci.glbKullaniciAdi, QStringLiteral("D"));
    EXPECT_EQ(ikinci.DbYolu, company->path());
    EXPECT_EQ(ikinci.Firma, QStringLiteral("DEMO"));
    EXPECT_EQ(ikinci.Donem, QStringLiteral("2025"));
    talvo::Dm = &dm->core();
}

// Three causes, an empty path, a file without the [Mesaj] section and a path to a missing
// database, have to end alike: one message, false from DataModuleCreate and no open connection.
TEST_F(MesajTest, WithoutAUsableConnectionTheMessageComesOnceAndTheEnd)
{
    struct Durum {
        const char* ad;
        std::function<void()> hazirla;
    } durumlar[] = {
        {"empty DbYolu", [&] { writeMessengerHandOver(QStringLiteral("D"), QString(), QString(), QString()); }},
        {"no [Mesaj]", [&] {
             QFile::remove(messengerIniPath());
             QFile f(messengerIniPath());
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("[Baska]\nA=1\n");
         }},
        {"no such file", [&] {
             writeMessengerHandOver(QStringLiteral("D"), company->folder() + QStringLiteral("/YOK.FDB"), QString(),
                                    QString());
         }},
    };
    for (const Durum& d : durumlar) {
        d.hazirla();
        DialogScript script;
        mesaj::TDm ikinci;
        talvo::Dm = &ikinci.core();
        EXPECT_FALSE(ikinci.DataModuleCreate()) << d.ad;
        // Compared letter by letter; the reconnection message further down differs from this one
        // only in its capitals.
        EXPECT_EQ(script.shown(), QStringList{QStringLiteral("RO açılırken problem")}) << d.ad;
        EXPECT_FALSE(ikinci.Acik());
    }
    talvo::Dm = &dm->core();
}

// E's mesajroot is 0, so runMesaj never enters the event loop and returns 0. Were the window
// shown, the process would wait for a user and run into the 30 second limit.
TEST_F(MesajTest, TheProgramEndsWithoutAWindowForAUserWithoutTheRight)
{
    writeMessengerHandOver(QStringLiteral("E"), company->path(), QStringLiteral("DEMO"), QStringLiteral("2025"));
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(MESAJ_PROGRAM), {});
    ASSERT_TRUE(p.waitForFinished(30000)) << "it ends by itself";
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
}

// Feeds the [FAnaMenu] section with four contents in turn: a complete place, a bad Width, a
// maximised window and no readable keys. Each window lives in its own block, so it is gone before
// the next file is written.
TEST_F(MesajTest, TheWindowPlaceComesBackByItsRules)
{
    const QString ini = mesaj::formsMesajIniPath();
    EXPECT_TRUE(ini.startsWith(Paths::dataFolder()));
    const auto yaz = [&](const QByteArray& icerik) {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[FAnaMenu]\r\n" + icerik);
    };
    {
        yaz("Max=0\r\nLeft=40\r\nTop=50\r\nWidth=300\r\nHeight=480\r\n");
        mesaj::TFAnaMenu w(*dm);
        ASSERT_TRUE(w.FormShow());
        EXPECT_EQ(w.geometry().topLeft(), QPoint(40, 50));
        EXPECT_EQ(w.size(), QSize(300, 480));
        EXPECT_FALSE(w.isMaximized());
        // Closing writes the moved place back, so Left has to turn from 40 to 70 in the file.
        w.move(70, 80);
        w.close();
    }
    EXPECT_EQ(IniFile(ini).readString(QStringLiteral("FAnaMenu"), QStringLiteral("Left")), QStringLiteral("70"));
    {
        // Left and Top come before the bad Width and are applied; Height=480 comes after it and is
        // not, so the size stays 254 x 433.
        yaz("Max=0\r\nLeft=40\r\nTop=50\r\nWidth=abc\r\nHeight=480\r\n");
        mesaj::TFAnaMenu w(*dm);
        ASSERT_TRUE(w.FormShow());
        EXPECT_EQ(w.geometry().topLeft(), QPoint(40, 50));
        EXPECT_EQ(w.size(), QSize(254, 433)) << "the designed size from the first bad key on";
    }
    {
        yaz("Max=1\r\nLeft=10\r\nTop=20\r\nWidth=300\r\nHeight=400\r\n");
        mesaj::TFAnaMenu w(*dm);
        ASSERT_TRUE(w.FormShow());
        EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
        w.close();
    }
    // maximised: only Max is written, the last normal place stays
    EXPECT_EQ(IniFile(ini).readString(QStringLiteral("FAnaMenu"), QStringLiteral("Max")), QStringLiteral("1"));
    EXPECT_EQ(IniFile(ini).readString(QStringLiteral("FAnaMenu"), QStringLiteral("Width")), QStringLiteral("300"));
    {
        yaz("garbage");
        mesaj::TFAnaMenu w(*dm);
        EXPECT_TRUE(w.FormShow()) << "a damaged file keeps the designed place";
        EXPECT_EQ(w.size(), QSize(254, 433));
    }
}

// gonder renews the connections before it opens its transaction, so when the database file is gone
// the send stops before drawing a number.
TEST_F(MesajTest, AReconnectionFailureShowsItsMessageAndWritesNothing)
{
    DialogScript script;
    mesaj::TFMesajForm f(*dm);
    f.Gonderen = QStringLiteral("E");
    f.Gonderilen = QStringLiteral("D");
    f.EdtMetin->setPlainText(QStringLiteral("gitmesin"));
    const qint64 once = sayac();
    // the period goes away between two sends: the next opening fails
    const QString yer = company->path() + QStringLiteral(".yok");
    ASSERT_TRUE(QFile::rename(company->path(), yer));
    f.BtnGonder->click();
    ASSERT_TRUE(QFile::rename(yer, company->path()));
    EXPECT_EQ(script.shown(), QStringList{QStringLiteral("RO Açılırken Problem")});
    dm->Acilis();
    EXPECT_EQ(sayi(QStringLiteral("1=1")), 0);
    EXPECT_EQ(sayac(), once);
}

} // namespace
