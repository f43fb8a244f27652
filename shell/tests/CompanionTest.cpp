/*
 * Checks that ending a task by name through the data module stops just the companions started
 * through its attached list, and that the backup menu entry leads to a registered command. Small
 * shell scripts play the companions, so real processes are started and stopped. The list lives in
 * an inner block, so the test also sees the data module let go of it once it is destroyed.
 */
#include "core/Dm.h"
#include "shell/MenuService.h"
#include "shell/Screens.h"
#include "shell/Yedekleme.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvo;

namespace {

// A stand-in companion program that runs until stopped.
QString makeProgram(const QTemporaryDir& dir, const QString& name)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write("#!/bin/sh\nexec sleep 30\n");
    f.close();
    // Without the owner's execute bit the script could not be started as a program.
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    return path;
}

} // namespace

TEST(KillTask, StopsOnlyTheCompanionThisProgramStartedWhateverTheLetterCase)
{
    QTemporaryDir dir;
    const QString talgad = makeProgram(dir, QStringLiteral("talgad"));
    const QString mesaj = makeProgram(dir, QStringLiteral("Talvo.Mesaj"));
    ASSERT_FALSE(talgad.isEmpty());

    QProcess outside;   // the same program, started by the user
    outside.start(talgad, {});
    ASSERT_TRUE(outside.waitForStarted());

    TDm dm;
    EXPECT_EQ(dm.KillTask(QStringLiteral("talgad.exe")), 0) << "no menu, no companions";
    {
        CompanionPrograms companions;
        companions.attachTo(dm);
        ASSERT_TRUE(companions.start(talgad));
        ASSERT_TRUE(companions.start(mesaj));

        EXPECT_EQ(dm.KillTask(QStringLiteral("yok.exe")), 0);
        EXPECT_EQ(companions.running().size(), 2);
        // The file is named talgad, so the match has to leave out ".exe" and ignore the letter
        // case.
        EXPECT_NE(dm.KillTask(QStringLiteral("TALGAD.EXE")), 0);
        ASSERT_EQ(companions.running().size(), 1);
        EXPECT_EQ(companions.running().at(0)->program(), mesaj);
        EXPECT_EQ(outside.state(), QProcess::Running) << "a process the program did not start keeps running";
        EXPECT_EQ(dm.KillTask(QStringLiteral("talgad.exe")), 0) << "already stopped";
        EXPECT_NE(dm.KillTask(QStringLiteral("talvo.mesaj.exe")), 0);
        EXPECT_TRUE(companions.running().isEmpty());
    }
    EXPECT_EQ(dm.Companions, nullptr) << "the list leaves the data module with the menu";
    outside.kill();
    outside.waitForFinished();
}

TEST(BackupCommand, TheMenuEntryReachesARegisteredCommand)
{
    registerBackupCommand();
    EXPECT_TRUE(Screens::hasAction(QStringLiteral("TDm.VeritabaniYedekle")));
    // without an open company the command does nothing
    TDm* before = Dm;
    // Dm is global: the old value is kept in before and put back, so that later tests find it
    // unchanged.
    Dm = nullptr;
    EXPECT_TRUE(Screens::runAction(QStringLiteral("TDm.VeritabaniYedekle")));
    Dm = before;
}
