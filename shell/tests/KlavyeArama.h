#pragma once
// The shared lookup dialog for real, answered from the keyboard: a document test presses F4 in
// a cell or a field, and the dialog that opens gets Down and Enter like a user's.
#include "core/Dm.h"
#include "shell/ArabulDev.h"
#include "shell/ArabulDevIzgara.h"
#include "shell/PaylasilanFormlar.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace talvo::testing {

class KlavyeArama {
public:
    KlavyeArama() { registerLookupDialogs(); }
    ~KlavyeArama()
    {
        destroySharedForms();
        TDm::onArabulPenceresi = nullptr;
    }
    KlavyeArama(const KlavyeArama&) = delete;
    KlavyeArama& operator=(const KlavyeArama&) = delete;

    // The next lookup: `asagi` times Down on its rows, then Enter. What its filter box started
    // with and how many rows it listed are kept.
    void sec(int asagi = 0)
    {
        ++bekleyen;
        QPointer<QWidget> onceki = QApplication::activeWindow();
        QTimer::singleShot(0, [this, asagi, onceki] {
            --bekleyen;
            QWidget* w = QApplication::activeModalWidget();
            auto* d = qobject_cast<TFArabulDevUnit*>(w);
            if (!d) {
                ADD_FAILURE() << "no lookup dialog open";
                return;
            }
            filtre = d->izgara->EdFiltre->text();
            satir = d->dbg->displayedRows().size();
            // the keys go where a desktop sends them: into the window that just opened
            if (!QApplication::focusWidget() || !d->isAncestorOf(QApplication::focusWidget())) {
                d->activateWindow();
                if (!QTest::qWaitForWindowActive(d))
                    d->dbg->view()->setFocus();
            }
            QWidget* odak = QApplication::focusWidget();
            if (!odak || !d->isAncestorOf(odak)) {
                ADD_FAILURE() << "the lookup has no focus";
                w->close();
                return;
            }
            for (int i = 0; i < asagi; ++i)
                QTest::keyClick(odak, Qt::Key_Down);
            QTest::keyClick(odak, Qt::Key_Return);
            if (QApplication::activeModalWidget() == w) {
                ADD_FAILURE() << "Enter did not pick";
                w->close();
            }
            // the document's window is active again, as a desktop makes it
            if (onceki) {
                onceki->activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(onceki));
            }
        });
    }

    int bekleyen = 0;   // lookups asked for and not opened yet
    QString filtre;
    qsizetype satir = 0;
};

} // namespace talvo::testing
