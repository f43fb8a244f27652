#pragma once
// The marketplace document's tests: the company opened as the program opens it, with the
// selling rates the document reads when it has none of its own.
#include "core/tests/DmFixture.h"
#include "shell/BaseForm.h"

#include <QFile>

namespace talvo::pazaryeritest {

class PazarYeriOrtami : public talvo::testing::DmTest {
protected:
    void SetUp() override
    {
        DmTest::SetUp();
        dm.glbKullaniciAdi = QStringLiteral("Talvo");
        dm.KurSatisUsd = 30;
        dm.KurSatisEur = 35;
        dm.KurSatisGbp = 41;
        Dm = &dm;
    }
    void TearDown() override
    {
        // the grid layouts the form kept
        QFile::remove(formsIniPath());
        QFile::remove(dm.GridIniYolu());
        Dm = nullptr;
    }
    int exec(const char* sql, const QVariantMap& b = {}) { return dm.DbWrite.exec(QString::fromUtf8(sql), b); }
    // The first column of every row, as text, in the query's order.
    QStringList tablo(const char* sql)
    {
        QStringList l;
        SqlQuery q = dm.DbBaglanti.query(QString::fromUtf8(sql));
        q.exec();
        while (q.next())
            l << q.value(0).toString();
        return l;
    }
};

} // namespace talvo::pazaryeritest
