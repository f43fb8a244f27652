/*
 * Tests the agenda service on a database file of its own in a temporary folder, beside the company
 * database of the fixture. Appointments and lanes live in the agenda file, but lane numbers come
 * from the ResourceId counter of the company database, so the tests look at both. A lane belongs
 * to one place, user and day, and lasts as long as an appointment uses it. The yazimSonrasi hook
 * lets a test fail or interleave a save that has already written its appointment.
 */
#include "core/tests/DmFixture.h"
#include "shell/AjandaService.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvo;

namespace {

const QDate kGun(2026, 3, 10);

class AjandaServiceTest : public talvo::testing::DmTest {
protected:
    void SetUp() override
    {
        DmTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(folder.isValid());
        ajanda.ac(folder.path());
    }

    // Only builds the record, one hour long, so that a test can spoil or change it before saving.
    Randevu randevu(const QString& konu, const QString& yer, const QDate& gun = kGun, int saat = 9)
    {
        Randevu r;
        r.subject = konu;
        r.location = yer;
        r.start = QDateTime(gun, QTime(saat, 0));
        r.end = r.start.addSecs(3600);
        return r;
    }
    int kaydet(const QString& konu, const QString& yer, const QDate& gun = kGun, const QString& user = QStringLiteral("ayse"))
    {
        return ajanda.kaydet(randevu(konu, yer, gun), user);
    }
    // lane of each appointment, and the lanes of a day by name
    int seritOf(int id) { return ajanda.oku(id).resourceId; }
    // Gives each lane as number and name in the service's order, such as "42:Ofis", so one
    // comparison covers all three.
    QStringList seritler(const QDate& gun = kGun, const QString& user = QStringLiteral("ayse"))
    {
        QStringList out;
        for (const AjandaSeridi& s : ajanda.gunuOku(user, gun).seritler)
            out << QStringLiteral("%1:%2").arg(s.uniqueId).arg(s.resourceName);
        return out;
    }
    // Counts the lanes of all users and days, which also finds a leftover lane that no day would
    // show.
    int seritSayisi() { return ajanda.db().scalar(QStringLiteral("select count(*) from resources")).toInt(); }
    // Sets the last number given out: after sayac(41) the next new lane is 42.
    void sayac(int n)
    {
        exec(QStringLiteral("update referanslar set referans=:n where tabloadi='ResourceId'"), {{QStringLiteral("n"), n}});
    }

    // The folder is declared first so that it is removed only after the service using its file is
    // gone.
    QTemporaryDir folder;
    AjandaService ajanda{dm};
};

TEST_F(AjandaServiceTest, MissingFileIsCreatedAndUnreachableFolderRefused)
{
    EXPECT_TRUE(QFileInfo::exists(QDir(folder.path()).filePath(QStringLiteral("Shaduler.fdb"))));
    // opening again (another workstation) finds the tables made
    AjandaService ikinci(dm);
    ikinci.ac(folder.path());
    EXPECT_TRUE(ikinci.acik());

    AjandaService yok(dm);
    // The path leads through a folder that does not exist, so the database cannot be created
    // there.
    EXPECT_THROW(yok.ac(folder.path() + QStringLiteral("/yok/olmayan")), Error);
    EXPECT_FALSE(yok.acik());
    EXPECT_THROW(yok.ac(QString()), Error);
    // A service that never opened reads as an empty day and does not throw.
    EXPECT_TRUE(yok.gunuOku(QStringLiteral("ayse"), kGun).randevular.isEmpty());
}

TEST_F(AjandaServiceTest, FolderNamesServerOrLocalFile)
{
    // The text before a colon names the server, except for a single drive letter, so "C:/Ajanda/"
    // stays local. A port stays with the server part, and the closing slash is optional.
    struct Case {
        const char* klasor;
        const char* server;
        const char* database;
    } cases[] = {
        {"/veri/ajanda/", "", "/veri/ajanda/Shaduler.fdb"},
        {"/veri/ajanda", "", "/veri/ajanda/Shaduler.fdb"},
        {"C:/Ajanda/", "", "C:/Ajanda/Shaduler.fdb"},
        {"sunucu:/veri/ajanda/", "sunucu", "/veri/ajanda/Shaduler.fdb"},
        {"10.0.0.5/3051:/veri/", "10.0.0.5/3051", "/veri/Shaduler.fdb"},
    };
    for (const Case& c : cases) {
        const ConnectionParams p = AjandaService::baglanti(QString::fromUtf8(c.klasor));
        EXPECT_EQ(p.server, QString::fromUtf8(c.server)) << c.klasor;
        EXPECT_EQ(p.database, QString::fromUtf8(c.database)) << c.klasor;
    }
}

TEST_F(AjandaServiceTest, LanesPerLocationUserAndDayFromTheCompanyCounter)
{
    // From 41 the first save takes lane 42. The second has the same place, user and day and joins
    // it, another place takes 43, and the same place on the next day takes 44.
    sayac(41);
    const int a = kaydet(QStringLiteral("Toplantı"), QStringLiteral("Ofis"));
    const int b = kaydet(QStringLiteral("Telefon"), QStringLiteral("Ofis"));
    const int c = kaydet(QStringLiteral("Sayım"), QStringLiteral("Depo"));
    const int d = kaydet(QStringLiteral("Toplantı"), QStringLiteral("Ofis"), kGun.addDays(1));
    EXPECT_EQ(seritOf(a), 42);
    EXPECT_EQ(seritOf(b), 42);
    EXPECT_EQ(seritOf(c), 43);
    EXPECT_EQ(seritOf(d), 44);
    EXPECT_EQ(seritler(), (QStringList{QStringLiteral("42:Ofis"), QStringLiteral("43:Depo")}));
    EXPECT_EQ(seritler(kGun.addDays(1)), QStringList{QStringLiteral("44:Ofis")});
    // Four saves used three numbers, so the counter stands at 44: joining a lane takes none.
    EXPECT_EQ(deger(QStringLiteral("select referans from referanslar where tabloadi='ResourceId'")).toInt(), 44);

    // appointments without a location share one lane; another user has lanes of his own
    const int e = kaydet(QStringLiteral("Not"), QString());
    // A place of blanks only counts as no place, so this one joins the lane of the appointment
    // before it.
    const int f = kaydet(QStringLiteral("Not 2"), QStringLiteral("  "));
    EXPECT_EQ(seritOf(e), seritOf(f));
    EXPECT_EQ(seritOf(e), 45);
    // Place and day are those of lane 42, so only the user calls for the new number.
    const int g = kaydet(QStringLiteral("Toplantı"), QStringLiteral("Ofis"), kGun, QStringLiteral("mehmet"));
    EXPECT_EQ(seritOf(g), 46);
    EXPECT_EQ(seritler(kGun, QStringLiteral("mehmet")), QStringList{QStringLiteral("46:Ofis")});
}

TEST_F(AjandaServiceTest, ChangingLocationMovesTheLaneOnlyWhenNothingElseUsesIt)
{
    sayac(0);
    const int a = kaydet(QStringLiteral("Toplantı"), QStringLiteral("Ofis"));
    Randevu r = ajanda.oku(a);
    r.location = QStringLiteral("Depo");
    ajanda.kaydet(r, QStringLiteral("ayse"));
    // The move empties lane 1, which disappears, and "Depo" takes the next number; 1 is not used
    // again.
    EXPECT_EQ(seritler(), QStringList{QStringLiteral("2:Depo")});
    EXPECT_EQ(seritOf(a), 2);

    // one of two at "Ofis" moved: the other keeps the lane
    const int b = kaydet(QStringLiteral("B"), QStringLiteral("Ofis"));
    const int c = kaydet(QStringLiteral("C"), QStringLiteral("Ofis"));
    r = ajanda.oku(b);
    r.location = QStringLiteral("Depo");
    ajanda.kaydet(r, QStringLiteral("ayse"));
    // "Ofis" had no lane left and got 3 for the two new appointments. The moved one joins the
    // existing lane 2 and the other stays in 3.
    EXPECT_EQ(seritler(), (QStringList{QStringLiteral("2:Depo"), QStringLiteral("3:Ofis")}));
    EXPECT_EQ(seritOf(b), 2);
    EXPECT_EQ(seritOf(c), 3);
    EXPECT_EQ(seritSayisi(), 2);
}

TEST_F(AjandaServiceTest, EditingTheFirstOfADayWritesThatAppointmentOnly)
{
    const int a = kaydet(QStringLiteral("A"), QStringLiteral("Ofis"));
    const int b = kaydet(QStringLiteral("B"), QStringLiteral("Ofis"));
    const int c = kaydet(QStringLiteral("C"), QStringLiteral("Depo"));
    // Noted before the edit, so the later check shows that this appointment kept its lane.
    const int seritC = seritOf(c);
    Randevu r = ajanda.oku(a);
    // Day, place and user all change in one save, so the appointment must end up in a lane of
    // mehmet on 12 March, while the two left behind keep ayse and 10 March.
    r.start = r.start.addDays(2);
    r.end = r.end.addDays(2);
    r.location = QStringLiteral("Saha");
    ajanda.kaydet(r, QStringLiteral("mehmet"));

    // Reads owner, day and lane straight from the table, because oku's record does not show under
    // whom and for which day the row is filed.
    const auto row = [&](int id) {
        SqlQuery q = ajanda.db().query(QStringLiteral("select sysuser, sysdate, resourceid from appointments where uniqueid=:id"));
        q.bind(QStringLiteral("id"), id).exec();
        q.next();
        return QStringLiteral("%1 %2 %3").arg(q.str(QStringLiteral("sysuser")), q.value(1).toDate().toString(Qt::ISODate)).arg(q.value(2).toInt());
    };
    const int seritA = seritOf(a);
    EXPECT_EQ(row(a), QStringLiteral("mehmet 2026-03-12 %1").arg(seritA));
    EXPECT_EQ(row(b), QStringLiteral("ayse 2026-03-10 %1").arg(seritOf(b)));
    EXPECT_EQ(row(c), QStringLiteral("ayse 2026-03-10 %1").arg(seritC));
    EXPECT_NE(seritA, seritOf(b));
    EXPECT_EQ(seritler(kGun.addDays(2), QStringLiteral("mehmet")), QStringList{QStringLiteral("%1:Saha").arg(seritA)});
}

TEST_F(AjandaServiceTest, DeletingTheLastAppointmentOfALaneRemovesIt)
{
    const int a = kaydet(QStringLiteral("A"), QStringLiteral("Ofis"));
    const int b = kaydet(QStringLiteral("B"), QStringLiteral("Ofis"));
    const int serit = seritOf(a);
    ajanda.sil(a);
    // The second appointment still uses the lane, so it stays with its number; only the next
    // delete empties it.
    EXPECT_EQ(seritler(), QStringList{QStringLiteral("%1:Ofis").arg(serit)});
    EXPECT_EQ(ajanda.oku(a).uniqueId, 0);
    ajanda.sil(b);
    EXPECT_TRUE(seritler().isEmpty());
    EXPECT_EQ(seritSayisi(), 0);
}

TEST_F(AjandaServiceTest, DayHoldsOneUserAndOneDay)
{
    // All three share the place, so only the day or the user can keep the other two out of the
    // result.
    kaydet(QStringLiteral("Bugün"), QStringLiteral("Ofis"));
    kaydet(QStringLiteral("Yarın"), QStringLiteral("Ofis"), kGun.addDays(1));
    kaydet(QStringLiteral("Mehmet'in"), QStringLiteral("Ofis"), kGun, QStringLiteral("mehmet"));
    const AjandaGunu g = ajanda.gunuOku(QStringLiteral("ayse"), kGun);
    ASSERT_EQ(g.randevular.size(), 1);
    EXPECT_EQ(g.randevular[0].subject, QStringLiteral("Bugün"));
    ASSERT_EQ(g.seritler.size(), 1);
    EXPECT_EQ(g.seritler[0].uniqueId, g.randevular[0].resourceId);
}

TEST_F(AjandaServiceTest, FieldsAndReminderSurviveReopening)
{
    Randevu r = randevu(QStringLiteral("Kumaş tedarikçisi"), QStringLiteral("Ofis"));
    r.allDay = false;
    r.label = 3;
    r.description = QStringLiteral("Numune ve fiyat görüşmesi\nikinci satır");
    r.reminderDate = r.start.addSecs(-15 * 60);
    const int id = ajanda.kaydet(r, QStringLiteral("ayse"));
    // Gives four columns values that a newly saved appointment would not have by chance, so a
    // later save that rewrites the whole row would be noticed.
    ajanda.db().exec(QStringLiteral("update appointments set RecurrenceInfo='x', Options=7, Type=1, Status=2 where uniqueid=:id"),
                     {{QStringLiteral("id"), id}});

    // A second service reads the file afresh, so the values must have been stored and not just
    // kept in memory.
    AjandaService yeniden(dm);
    yeniden.ac(folder.path());
    Randevu o = yeniden.oku(id);
    EXPECT_EQ(o.subject, r.subject);
    EXPECT_EQ(o.start, r.start);
    EXPECT_EQ(o.end, r.end);
    EXPECT_EQ(o.label, 3);
    EXPECT_EQ(o.description, r.description);
    EXPECT_EQ(o.reminderDate, r.reminderDate);
    // The reminder is also stored as minutes before the start, here 15 for a date 15 minutes
    // earlier.
    EXPECT_EQ(yeniden.db().scalar(QStringLiteral("select ReminderStart from appointments")).toInt(), 15);

    // stored-only columns are kept by an edit; the reminder can be taken off
    o.reminderDate = QDateTime();
    o.allDay = true;
    yeniden.kaydet(o, QStringLiteral("ayse"));
    SqlQuery q = yeniden.db().query(QStringLiteral("select RecurrenceInfo, Options, Type, Status, ReminderDate, AllDay from appointments"));
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("x"));
    EXPECT_EQ(q.value(1).toInt(), 7);
    EXPECT_EQ(q.value(2).toInt(), 1);
    EXPECT_EQ(q.value(3).toInt(), 2);
    // An invalid date is stored as null, which takes the reminder off.
    EXPECT_TRUE(q.value(4).isNull());
    EXPECT_EQ(q.value(5).toInt(), 1);
}

TEST_F(AjandaServiceTest, FailureAfterTheAppointmentWriteLeavesEverythingAsItWas)
{
    const int a = kaydet(QStringLiteral("A"), QStringLiteral("Ofis"));
    const int serit = seritOf(a);
    // The hook throws once the appointment row is written, so an edit and a new save both break
    // off halfway. The old texts, the single lane and the count of one can only hold if everything
    // written is undone.
    ajanda.yazimSonrasi = [] { throw Error(QStringLiteral("disk dolu")); };
    Randevu r = ajanda.oku(a);
    r.location = QStringLiteral("Depo");
    r.subject = QStringLiteral("değişti");
    EXPECT_THROW(ajanda.kaydet(r, QStringLiteral("ayse")), Error);
    EXPECT_THROW(kaydet(QStringLiteral("Yeni"), QStringLiteral("Saha")), Error);
    ajanda.yazimSonrasi = nullptr;
    const Randevu o = ajanda.oku(a);
    EXPECT_EQ(o.subject, QStringLiteral("A"));
    EXPECT_EQ(o.location, QStringLiteral("Ofis"));
    EXPECT_EQ(seritler(), QStringList{QStringLiteral("%1:Ofis").arg(serit)});
    EXPECT_EQ(ajanda.db().scalar(QStringLiteral("select count(*) from appointments")).toInt(), 1);
}

TEST_F(AjandaServiceTest, AConflictRetriesTheWholeSaveWithoutDoublingIt)
{
    const int a = kaydet(QStringLiteral("A"), QStringLiteral("Ofis"));
    // The loop covers a new appointment and an existing one. The first attempt ends in an update
    // conflict and the second goes through, hence two calls of the hook. For the new one, a retry
    // that kept the first insert would leave a second row.
    for (const bool yeni : {true, false}) {
        int denemeler = 0;
        ajanda.yazimSonrasi = [&] {
            if (++denemeler == 1)
                throw DbError(QStringLiteral("update conflicts with concurrent update"), -913, DbErrorKind::UpdateConflict);
        };
        Randevu r = yeni ? randevu(QStringLiteral("B"), QStringLiteral("Depo")) : ajanda.oku(a);
        r.location = QStringLiteral("Depo");
        const int id = ajanda.kaydet(r, QStringLiteral("ayse"));
        EXPECT_EQ(denemeler, 2);
        EXPECT_EQ(ajanda.oku(id).location, QStringLiteral("Depo"));
    }
    ajanda.yazimSonrasi = nullptr;
    // The first appointment plus the new one, stored once, make two. Both end at "Depo", so the
    // "Ofis" lane is gone and one lane is left.
    EXPECT_EQ(ajanda.db().scalar(QStringLiteral("select count(*) from appointments")).toInt(), 2);
    EXPECT_EQ(seritSayisi(), 1);
    EXPECT_EQ(seritler().size(), 1);
}

TEST_F(AjandaServiceTest, TwoWorkstationsGetDifferentLaneIds)
{
    // the second workstation saves while the first one's save is open
    TDm dm2;
    // Opens the same company database a second time, so both services draw their numbers from one
    // counter.
    dm2.DbYolu = company.path();
    dm2.Acilis();
    AjandaService ikinci(dm2);
    ikinci.ac(folder.path());
    int b = 0;
    // The second save runs inside the hook of the first, which makes the two overlap without any
    // threads.
    ajanda.yazimSonrasi = [&] { b = ikinci.kaydet(randevu(QStringLiteral("B"), QStringLiteral("Ofis")), QStringLiteral("mehmet")); };
    const int a = kaydet(QStringLiteral("A"), QStringLiteral("Ofis"));
    ajanda.yazimSonrasi = nullptr;
    EXPECT_GT(seritOf(a), 0);
    EXPECT_GT(seritOf(b), 0);
    // Both lanes lie in one agenda file, so an equal number would put the appointments of two
    // users into the same lane.
    EXPECT_NE(seritOf(a), seritOf(b));
}

TEST_F(AjandaServiceTest, BadTimesAreRefusedBeforeWriting)
{
    Randevu r = randevu(QStringLiteral("A"), QStringLiteral("Ofis"));
    // The end lies one minute before the start.
    r.end = r.start.addSecs(-60);
    EXPECT_THROW(ajanda.kaydet(r, QStringLiteral("ayse")), Error);
    // Without a valid start there is nothing to compare the end with, so this too must be refused.
    r.start = QDateTime();
    EXPECT_THROW(ajanda.kaydet(r, QStringLiteral("ayse")), Error);
    // Neither refused save may leave a row behind.
    EXPECT_EQ(ajanda.db().scalar(QStringLiteral("select count(*) from appointments")).toInt(), 0);
}

} // namespace
