#pragma once
// A company database copied from the template, its data module open as the program's, and
// helpers to drive modal dialogs and read the tables back.
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/testing/TestDb.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace talvo::testing {

// A company of its own, opened as the program's data module while it lives.
struct BaskaSirket {
    TempCompanyDb db;
    TDm dm;
    TDm* onceki = Dm;
    BaskaSirket()
    {
        dm.DbYolu = db.path();
        dm.Acilis();
        Dm = &dm;
    }
    ~BaskaSirket() { Dm = onceki; }
};

class AdminTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dm = std::make_unique<TDm>();
        dm->DbYolu = company.path();
        dm->Acilis();
        dm->glbKullaniciAdi = QStringLiteral("Talvo");
        Dm = dm.get();
    }
    void TearDown() override { Dm = nullptr; }

    int exec(const QString& sql, const QVariantMap& binds = {}) { return dm->DbWrite.exec(sql, binds); }
    QVariant scalar(const QString& sql, const QVariantMap& binds = {})
    {
        // a fresh transaction sees what other connections committed
        return dm->DbWrite.scalar(sql, binds);
    }
    QString veri(const QString& tablo, const QString& anahtar)
    {
        return scalar(QStringLiteral("select veri from %1 where nitelik = :n").arg(tablo), {{QStringLiteral("n"), anahtar}})
            .toString();
    }

    // Shows the screen as a menu would; true when it stays open.
    static bool ac(QDialog& f)
    {
        f.show();
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        return f.isVisible();
    }
    // Runs `f` on the modal dialog that the next call opens.
    static void modalda(std::function<void(QWidget*)> f)
    {
        QTimer::singleShot(0, qApp, [f] {
            QWidget* w = QApplication::activeModalWidget();
            ASSERT_NE(w, nullptr);
            f(w);
        });
    }

    TempCompanyDb company;
    std::unique_ptr<TDm> dm;
};

} // namespace talvo::testing
