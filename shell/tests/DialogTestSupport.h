#pragma once
// What the lookup and list dialog tests share: a company database opened by a data module
// for the user "ayse" with the lookup dialogs registered, a step run on the dialog once it
// is shown modally, and a watchdog that closes a dialog a failing test left open.
#include "core/Dm.h"
#include "platform/testing/TestDb.h"
#include "shell/ArabulDev.h"
#include "shell/ProgramStart.h"

#include <QApplication>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace talvo::testing {

inline QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

template <class T>
T* child(QWidget* w, const char* name)
{
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

class DialogFixture : public ::testing::Test {
protected:
    // Opens the session on `company` once the test's rows are in.
    void openSession()
    {
        dm = std::make_unique<TDm>();
        dm->DbYolu = company.path();
        dm->Acilis();
        ASSERT_TRUE(dm->Acik());
        Dm = dm.get();
        dm->glbKullaniciAdi = QStringLiteral("ayse");
        registerLookupDialogs();
        watchdog.setSingleShot(true);
        watchdog.setInterval(20000);
        QObject::connect(&watchdog, &QTimer::timeout, [] {
            ADD_FAILURE() << "a dialog stayed open";
            if (QWidget* w = QApplication::activeModalWidget())
                w->close();
        });
    }
    void TearDown() override
    {
        watchdog.stop();
        destroySharedForms();
        TDm::onArabulPenceresi = nullptr;
        Dm = nullptr;
    }
    // Runs `step` on the dialog once it is shown modally.
    void whenShown(std::function<void(QWidget*)> step)
    {
        watchdog.start();
        QTimer::singleShot(0, [step = std::move(step)] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w) {
                ADD_FAILURE() << "no dialog";
                return;
            }
            step(w);
        });
    }

    TempCompanyDb company;
    std::unique_ptr<TDm> dm;
    QTimer watchdog;
};

} // namespace talvo::testing
