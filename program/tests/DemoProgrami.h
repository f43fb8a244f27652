#pragma once
// The demo company as the program opens it: the installation's folder with the companies
// database, the demo rows in this year's period, the administrator logged in and every
// folder's screens registered.
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Settings.h"
#include "program/ProgramScreens.h"
#include "schema/SchemaUpdater.h"
#include "shell/LoginService.h"
#include "shell/ProgramStart.h"
#include "shell/tests/LoginTestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace talvo::testing {

class DemoProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ayar.isValid());
        InstallSettings::setFileForTests(ayar.filePath(QStringLiteral("Kurulum.ini")));
        demo = std::make_unique<DemoKlasoru>();
        demo->donem([](DbConnection& c) { SchemaUpdater::update(c, SchemaKind::Company); });
        demo->donem([](DbConnection& c) { SchemaUpdater::update(c, SchemaKind::Demo); });
        // the monthly control ran this month: the main windows ask nothing when they activate
        demo->calistir(QStringLiteral("insert into kontroller (nitelik, tarih) values ('AYLIKKONTROL', current_date)"));
        dm.DbYolu = demo->donemDosyasi();
        dm.Acilis();
        ASSERT_TRUE(dm.Acik());
        dm.glbKullaniciAdi = InstallSettings::instance().administrator();
        Dm = &dm;
        login = std::make_unique<LoginService>(dm);
        login->locate();
        login->connectCompanies(QString());
        LoginService::setCurrent(login.get());
        registerProgramScreens();
        registerStartScreens();
    }
    void TearDown() override
    {
        LoginService::setCurrent(nullptr);
        login.reset();
        Dm = nullptr;
        InstallSettings::setFileForTests({});
    }
    QVariant deger(const QString& sql, const QVariantMap& b = {}) { return dm.DbBaglanti.scalar(sql, b); }

    QTemporaryDir ayar;
    std::unique_ptr<DemoKlasoru> demo;
    TDm dm;
    std::unique_ptr<LoginService> login;
    DialogScript script;
};

} // namespace talvo::testing
