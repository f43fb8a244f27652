#pragma once
// The terminal's test installation (the tests of later terminal screens add to it): a
// database folder whose FIRMALAR.FDB (made by the companies scripts) lists two companies and
// three periods, each period a copy of the test template (made by the company scripts) with
// users holding hashed passwords and themes and today's rates; the folder found through the
// terminal's maker key DbPath in the user scope of a private settings folder; a program
// folder of its own for db/db.ini; the data folder emptied of the files earlier tests left
// (remembered logins, user settings, layouts and search columns).
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/testing/TestDb.h"
#include "store_terminal/Dm.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace kaspo::testing {

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

struct TestKullanici {
    QString ad, parola, tema;
    QVariant iskonto;   // null: no discount limit stored
};

class TerminalKurulumu {
public:
    TerminalKurulumu();
    ~TerminalKurulumu();
    TerminalKurulumu(const TerminalKurulumu&) = delete;
    TerminalKurulumu& operator=(const TerminalKurulumu&) = delete;

    // "ORNEK" with this year and last year, "DENEME" with this year.
    static inline const QString kOrnek = QStringLiteral("ORNEK");
    static inline const QString kDeneme = QStringLiteral("DENEME");
    static QString yil();
    static QString gecenYil();
    // ayse (theme Office2007Green, discount 12.5), mehmet (Black, no discount), o'zel/1
    // (no theme, 5): every period has them.
    static const QList<TestKullanici>& kullanicilar();
    static const TestKullanici& kullanici(const QString& ad);

    QString klasor;          // the database folder, ending in "/"
    QString programKlasoru;  // a program folder: db/db.ini goes to its db/

    // The file name firmalar gives the period, and its path in the folder.
    static QString veritabani(const QString& firma, const QString& donem);
    QString donemYolu(const QString& firma, const QString& donem) const;
    // The period database on disk: copied from the template and seeded when first asked for.
    QString donemHazirla(const QString& firma = kOrnek, const QString& donem = yil());

    // Work on a period through a connection of its own.
    void donem(const QString& dosya, const std::function<void(talvo::DbConnection&)>& f) const;
    void calistir(const QString& sql, const QVariantMap& b = {}, const QString& dosya = {}) const;
    QVariant deger(const QString& sql, const QVariantMap& b = {}, const QString& dosya = {}) const;

    // The terminal's DbPath in one scope (empty removes it); db/db.ini of the program folder.
    void dbPath(QSettings::Scope kapsam, const QString& klasor) const;
    void dbIni(const QString& files, const QString& yol, const QString& sunucu) const;

private:
    QTemporaryDir m_ayarlar;
    QTemporaryDir m_kok;
};

template <class T>
T* cocuk(QWidget* w, const char* ad)
{
    T* c = w ? w->findChild<T*>(QString::fromLatin1(ad)) : nullptr;
    EXPECT_NE(c, nullptr) << ad;
    return c;
}

// A terminal data module with the terminal's hand-ins on the fixture; ac() opens a period.
class TerminalTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    void ac(const QString& firma = TerminalKurulumu::kOrnek, const QString& donem = TerminalKurulumu::yil());
    // Runs `adim` on the modal window once it is shown; a watchdog closes one that a
    // failing test left open.
    void acilinca(std::function<void(QWidget*)> adim);

    std::unique_ptr<TerminalKurulumu> kurulum;
    std::unique_ptr<TDm> dm;
    std::unique_ptr<talvo::DialogScript> dialogs;
    QTimer bekci;
};

} // namespace kaspo::testing
