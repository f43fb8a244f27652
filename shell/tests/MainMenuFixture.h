#pragma once
// What the main menu's shortcut, warning, side-icon and chart tests share: the dialog
// tests' session for the user "ayse", rights granted by number and stand-in screens that
// record how they were opened.
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/testing/TestDb.h"
#include "shell/ArabulDev.h"   // before the dialog support, which registers the lookups
#include "shell/tests/DialogTestSupport.h"
#include "shell/BaseForm.h"
#include "shell/MenuService.h"
#include "shell/Screens.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

namespace talvo::testing {

struct OpenedScreen {
    QString cls;
    int tag = 0;
    QString caption;
    QVariantMap props;
    QString faturaHareketTip;
};

// The static local in an inline function gives one list to every source file that includes this
// header. SetUp empties it, because it outlives each test.
inline std::vector<OpenedScreen>& openedScreens()
{
    static std::vector<OpenedScreen> v;
    return v;
}

inline OpenedScreen recordOpened(const QString& cls, QWidget* w)
{
    OpenedScreen o{cls, tagOf(w), w->windowTitle(), {}, menuSession().glbFaturaHareketTip};
    // Lists properties added by name at run time, not the ones built into the Qt classes. Tag is
    // skipped because the record has its own field for the number.
    for (const QByteArray& n : w->dynamicPropertyNames())
        if (n != "Tag")
            o.props.insert(QString::fromLatin1(n), w->property(n.constData()));
    return o;
}

// A modal stand-in: records and returns at once.
class StandInDialog : public QDialog {
public:
    explicit StandInDialog(QString cls) : m_cls(std::move(cls)) {}
    int exec() override
    {
        // Recording here, not in the constructor, catches the caption and properties set between
        // creation and opening.
        openedScreens().push_back(recordOpened(m_cls, this));
        return QDialog::Rejected;
    }

private:
    QString m_cls;
};

// A stand-in that stays open, so a second opening only focuses it.
class StandInWindow : public QWidget {
public:
    explicit StandInWindow(QString cls) : m_cls(std::move(cls)) {}

protected:
    void showEvent(QShowEvent*) override
    {
        // Qt sends a show event again whenever a hidden window is shown, and the flag keeps that
        // to one record per window.
        if (!m_recorded)
            openedScreens().push_back(recordOpened(m_cls, this));
        m_recorded = true;
    }

private:
    QString m_cls;
    bool m_recorded = false;
};

// A report screen with the filter controls the hidden runs set; its print button records
// the filters it was clicked with.
class StandInReport : public QDialog {
public:
    explicit StandInReport(QString cls) : m_cls(std::move(cls))
    {
        auto* lay = new QVBoxLayout(this);
        for (const char* n : {"cb_vade", "cb_BelgeNo", "cb_CekNo", "cb_CekHesapNo", "cb_Kesideci", "cb_Tarih",
                              "cb_AlindigiCari", "cb_SenetNo"}) {
            auto* c = new QCheckBox(this);
            c->setObjectName(QLatin1String(n));
            // Starts checked, so a false in the record means something cleared the box.
            c->setChecked(true);
            lay->addWidget(c);
        }
        for (const char* n : {"EdtVadeTarih1", "EdtVadeTarih2", "EdtBelgeNo"}) {
            auto* e = new QLineEdit(this);
            e->setObjectName(QLatin1String(n));
            lay->addWidget(e);
        }
        for (const char* n : {"cbGruplama", "cb_Baraj", "cb_HedefDepo", "cb_KaynakDepo"}) {
            auto* c = new QComboBox(this);
            c->setObjectName(QLatin1String(n));
            // An editable box can take text outside its list through setCurrentText; a fixed one
            // would ignore it.
            c->setEditable(true);
            c->addItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
            lay->addWidget(c);
        }
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("BtnYazdir"));
        lay->addWidget(b);
        QObject::connect(b, &QPushButton::clicked, this, [this] {
            OpenedScreen o = recordOpened(m_cls, this);
            for (QCheckBox* c : findChildren<QCheckBox*>())
                o.props.insert(c->objectName(), c->isChecked());
            // The search is recursive and also finds the editors inside the editable combo boxes,
            // so nameless ones are left out.
            for (QLineEdit* e : findChildren<QLineEdit*>())
                if (!e->objectName().isEmpty())
                    o.props.insert(e->objectName(), e->text());
            for (QComboBox* c : findChildren<QComboBox*>())
                o.props.insert(c->objectName(), c->currentText());
            openedScreens().push_back(o);
        });
    }

private:
    QString m_cls;
};

class MainMenuFixture : public DialogFixture {
protected:
    void SetUp() override
    {
        openSession();
        dm->cbDil = QStringLiteral("TR");
        dm->ExeYolu = QStringLiteral(TALVO_SOURCE_DIR "/");
        openedScreens().clear();
        menuSession() = {};
    }
    void TearDown() override
    {
        for (const QString& cls : std::as_const(m_standIns)) {
            delete Screens::instance(cls);
            Screens::setInstance(cls, nullptr);
            Screens::remove(cls);
        }
        DialogFixture::TearDown();
    }
    void write(const QString& sql, const QVariantMap& binds = {})
    {
        dm->writeTransaction([&] { dm->DbWrite.exec(sql, binds); });
    }
    void grant(int formNo, const QString& user = QStringLiteral("ayse"))
    {
        // Matching on user and form number means a repeated grant updates the row instead of
        // adding another.
        write(QStringLiteral("UPDATE OR INSERT INTO yetkiler (kullaniciadi, formno, yetki) VALUES (:u, :f, '1') "
                             "MATCHING (kullaniciadi, formno)"),
              {{QStringLiteral("u"), user}, {QStringLiteral("f"), formNo}});
        dm->FillYetki();
    }
    void standInDialog(const QString& cls)
    {
        m_standIns << cls;
        Screens::add(cls, [cls](QWidget*) { return new StandInDialog(cls); });
    }
    void standInWindow(const QString& cls)
    {
        m_standIns << cls;
        Screens::add(cls, [cls](QWidget*) { return new StandInWindow(cls); });
    }
    void standInReport(const QString& cls)
    {
        m_standIns << cls;
        Screens::add(cls, [cls](QWidget*) { return new StandInReport(cls); });
    }

    QStringList m_standIns;
};

} // namespace talvo::testing
