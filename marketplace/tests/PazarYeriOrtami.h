#pragma once
// A company opened for the marketplace document's tests, with the selling rates the document
// reads when it has none of its own.
#include "core/Dm.h"
#include "platform/testing/TestDb.h"
#include "shell/BaseForm.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

namespace talvo::pazaryeritest {

class PazarYeriOrtami : public ::testing::Test {
protected:
    void SetUp() override
    {
        dm = std::make_unique<TDm>();
        dm->DbYolu = company.path();
        dm->Acilis();
        dm->glbKullaniciAdi = QStringLiteral("Talvo");
        dm->KurSatisUsd = 30;
        dm->KurSatisEur = 35;
        dm->KurSatisGbp = 41;
        Dm = dm.get();
    }
    void TearDown() override
    {
        // the grid layouts the form kept
        QFile::remove(formsIniPath());
        QFile::remove(dm->GridIniYolu());
        Dm = nullptr;
    }
    int exec(const char* sql, const QVariantMap& b = {}) { return dm->DbWrite.exec(QString::fromUtf8(sql), b); }

    talvo::testing::TempCompanyDb company;
    std::unique_ptr<TDm> dm;
};

} // namespace talvo::pazaryeritest
