/*
 * Builds a throwaway installation in temporary folders and puts a login form on top of it.
 * DemoKlasoru makes the databases and writes their folder to the DbPath value; LoginFixture
 * creates it before the data module, and ac() later makes the form on that module. Tests then act
 * on the form through the fixture's helpers and look at the period database through donem(). The
 * form, the data module and the global Dm pointer depend on each other, so they are made and
 * dropped in a fixed order.
 */
#pragma once
// A database folder as a fresh installation has it (FIRMALAR.FDB listing DEMO for this year,
// the period database and the template beside it), found through the maker's registry key;
// the rate feed points at a closed loopback port, so no test reaches the network.
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Settings.h"
#include "platform/testing/TestDb.h"
#include "schema/SchemaUpdater.h"
#include "shell/Giris.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace talvo::testing {

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

// A loopback port nobody listens on.
inline int closedPort()
{
    // Port 0 lets the system pick a free port. The number is read before close(), because a server
    // that no longer listens reports 0.
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    const int port = s.serverPort();
    s.close();
    return port;
}

class DemoKlasoru {
public:
    DemoKlasoru()
    {
        // setPath() affects only QSettings objects created afterwards, so it comes before the
        // first use of settings here.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_conf.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_conf.path());
        // The path ends in a slash, so file names are appended to it by plain concatenation here
        // and in donemDosyasi().
        folder = QDir(m_root.path()).filePath(QStringLiteral("db")) + QLatin1Char('/');
        QDir().mkpath(folder);
        yil = QString::number(QDate::currentDate().year());
        ConnectionParams firmalar = localParams(folder + QStringLiteral("FIRMALAR.FDB"));
        CreateOptions opts;
        opts.forcedWrites = false;
        createDatabase(firmalar, opts);
        {
            DbConnection c(QStringLiteral("kurulum"));
            c.open(firmalar);
            // The file was created a moment ago; its tables have to exist before the insert below.
            SchemaUpdater::update(c, SchemaKind::Companies);
            c.exec(QStringLiteral("insert into firmalar (firma, donem, veritabani) values ('DEMO', :d, :v)"),
                   {{QStringLiteral("d"), yil}, {QStringLiteral("v"), QStringLiteral("DEMO_%1.FDB").arg(yil)}});
        }
        for (const QString& f : {QStringLiteral("DEMO_%1.FDB").arg(yil), QStringLiteral("TALVO0.FDB")}) {
            if (!QFile::copy(templatePath(), folder + f))
                throw Error(QStringLiteral("template copy failed: ") + f);
            // QFile::copy() carries the source's permissions over; a read-only template would give
            // copies that the update below could not write to.
            QFile::setPermissions(folder + f, QFile::ReadOwner | QFile::WriteOwner);
        }
        donem([&](DbConnection& c) {
            c.exec(QStringLiteral("update sispar2 set veri=:v where nitelik='KURYOLU'"),
                   {{QStringLiteral("v"), QStringLiteral("http://127.0.0.1:%1/").arg(closedPort())}});
        });
        MakerRegistry::setValue(QStringLiteral("DbPath"), folder);
        // remembered choices of earlier tests
        const QDir data(Paths::dataFolder());
        for (const QString& f : data.entryList({QStringLiteral("Forms*.ini"), QStringLiteral("Giris*.key")}))
            QFile::remove(data.filePath(f));
    }
    // Members are destroyed after this body, so DbPath is emptied before m_root deletes the folder
    // it points to.
    ~DemoKlasoru() { MakerRegistry::setValue(QStringLiteral("DbPath"), QString()); }

    QString donemDosyasi() const { return folder + QStringLiteral("DEMO_%1.FDB").arg(yil); }

    // Work on the period database through a connection of its own.
    template <class F>
    void donem(F&& f) const
    {
        // The connection lives for one call, so f must not keep a reference to it.
        DbConnection c(QStringLiteral("donem"));
        c.open(localParams(donemDosyasi()));
        f(c);
    }
    QVariant deger(const QString& sql, const QVariantMap& b = {}) const
    {
        QVariant v;
        donem([&](DbConnection& c) { v = c.scalar(sql, b); });
        return v;
    }
    void calistir(const QString& sql, const QVariantMap& b = {}) const
    {
        donem([&](DbConnection& c) { c.exec(sql, b); });
    }

    QString folder;
    QString yil;

private:
    QTemporaryDir m_conf;
    QTemporaryDir m_root;
};

// A login form on the demo folder whose main window is a plain widget the test can see.
class LoginFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder and its DbPath value are in place before the data module is constructed.
        demo = std::make_unique<DemoKlasoru>();
        dm = std::make_unique<TDm>();
        Dm = dm.get();
    }
    void TearDown() override
    {
        // The form was built on a reference to *dm, so it goes before the data module.
        giris.reset();
        dm.reset();
        Dm = nullptr;
    }

    TFGiris& ac(const QString& workstation = QStringLiteral("10.0.0.1"))
    {
        giris = std::make_unique<TFGiris>(*dm);
        // The lambda keeps its own copy of the text, since the reference parameter ends with ac().
        giris->servis().workstation = [workstation] { return workstation; };
        // The class name is recorded before sahteMenu is looked at, so a test can see which menu
        // was asked for even when none is made.
        giris->anaMenuYarat = [this](const QString& sinif) -> QWidget* {
            menuSinifi = sinif;
            if (!sahteMenu)
                return nullptr;
            auto* w = new QWidget;
            w->setObjectName(QStringLiteral("SahteMenu"));
            return w;
        };
        // Shown last: showing can already preselect and open a period, so both hooks have to be
        // set by then.
        giris->show();
        return *giris;
    }
    // The program started again on this workstation: a new data module, no form yet.
    void yenidenBaslat()
    {
        // demo is left alone, so the databases and whatever the earlier run remembered are still
        // there for the new data module.
        giris.reset();
        dm = std::make_unique<TDm>();
        Dm = dm.get();
    }
    static void sec(QComboBox* cb, const QString& text)
    {
        const int i = cb->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        cb->setCurrentIndex(i);
        // setCurrentIndex() does not emit activated(), which Qt keeps for a user's choice, so it
        // is emitted by hand.
        emit cb->activated(i);
    }
    void donemSec()
    {
        sec(giris->cbFirma, QStringLiteral("DEMO"));
        sec(giris->cbDonem, demo->yil);
    }
    void yaz(const QString& user, const QString& parola)
    {
        giris->EdtKullanici->setText(user);
        // setText() does not emit editingFinished(), so leaving the field is imitated here.
        emit giris->EdtKullanici->editingFinished();
        // One character goes into each of the nine boxes. Past the end mid() gives an empty
        // string: "abc4" fills four boxes and clears the other five.
        for (int i = 0; i < 9; ++i)
            giris->EdtSifre[size_t(i)]->setText(parola.mid(i, 1));
    }
    void girisYap(const QString& user, const QString& parola)
    {
        yaz(user, parola);
        giris->ImgGiris->click();
    }
    static QString admin() { return InstallSettings::instance().administrator(); }
    static QString demoParola() { return InstallSettings::instance().demoPassword(); }

    std::unique_ptr<DemoKlasoru> demo;
    std::unique_ptr<TDm> dm;
    std::unique_ptr<TFGiris> giris;
    bool sahteMenu = true;
    QString menuSinifi;
};

} // namespace talvo::testing
