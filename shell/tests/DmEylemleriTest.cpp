// The data-module commands of the menus: the retail-customer export writes its workbook
// and hands it to the desktop's program.
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/testing/EnvVar.h"
#include "platform/testing/TestDb.h"
#include "shell/DmEylemleri.h"
#include "shell/Onizleme.h"
#include "shell/Screens.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvo;

TEST(DmEylemleri, CustomerExportOpensTheWorkbook)
{
    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.DbYolu = company.path();
    dm.Acilis();
    ASSERT_TRUE(dm.Acik());
    // The command works on the global Dm, which here points at a local object and is therefore
    // cleared before the test ends.
    Dm = &dm;
    QTemporaryDir klasor;
    talvo::testing::EnvVar veri("TALVO_DATA_DIR", klasor.path().toUtf8().constData());
    dm.DbWrite.exec(QStringLiteral("insert into om_kr_musteri (kartno, unvan) values ('000001', 'Deniz Ak')"));

    QStringList acilan;
    // dosyaAcici() gives access to a shared hook. The replacement captures the local acilan by
    // reference, so the old hook has to be back before this test returns.
    const auto eski = TFOnizleme::dosyaAcici();
    TFOnizleme::dosyaAcici() = [&](const QString& yol) { acilan << yol; };
    registerDmActions();
    DialogScript script;
    EXPECT_TRUE(Screens::runAction(QStringLiteral("TDm.PerakendeMusterilerExcel")));
    TFOnizleme::dosyaAcici() = eski;
    Dm = nullptr;

    ASSERT_EQ(acilan.size(), 1);
    EXPECT_EQ(QFileInfo(acilan.first()).fileName(), QStringLiteral("CariKartListe.xlsx"));
    EXPECT_TRUE(QFileInfo::exists(acilan.first()));
    // No answers were scripted, and the export has to get through without showing a message.
    EXPECT_TRUE(script.shown().isEmpty());
}
