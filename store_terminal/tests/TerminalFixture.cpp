/*
 * Builds a throwaway installation for each test and attaches the terminal's data module to it. The
 * constructor redirects the settings, creates and fills FIRMALAR.FDB, stores DbPath and prepares
 * one period; other periods are copied and seeded when donemHazirla is asked for them. Tests read
 * and change a period through donem, which opens a separate connection for each call. SetUp
 * creates the installation before the module and points the globals at it, and TearDown undoes
 * this in reverse.
 */
#include "store_terminal/tests/TerminalFixture.h"

#include "core/GirisBellegi.h"
#include "platform/IniFile.h"
#include "platform/Settings.h"
#include "schema/SchemaUpdater.h"
#include "store_terminal/ProgramStart.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>

namespace kaspo::testing {

using talvo::testing::localParams;
using talvo::testing::templatePath;

QString TerminalKurulumu::yil()
{
    return QString::number(QDate::currentDate().year());
}

QString TerminalKurulumu::gecenYil()
{
    return QString::number(QDate::currentDate().year() - 1);
}

const QList<TestKullanici>& TerminalKurulumu::kullanicilar()
{
    // Built once and kept for the whole run, so references handed out by kullanici stay valid. The
    // third name holds a quote and a slash, which SQL text or file names made from it must cope
    // with.
    static const QList<TestKullanici> list = {
        {QStringLiteral("ayse"), QStringLiteral("Ayse.123"), QStringLiteral("Office2007Green"), 12.5},
        {QStringLiteral("mehmet"), QStringLiteral("Mehmet.45"), QStringLiteral("Black"), QVariant()},
        {QStringLiteral("o'zel/1"), QStringLiteral("Ozel.1"), QString(), 5.0},
    };
    return list;
}

const TestKullanici& TerminalKurulumu::kullanici(const QString& ad)
{
    for (const TestKullanici& k : kullanicilar())
        if (k.ad == ad)
            return k;
    // An unknown name throws, so a typo in a test fails at once.
    throw talvo::Error(QStringLiteral("no test user ") + ad);
}

QString TerminalKurulumu::veritabani(const QString& firma, const QString& donem)
{
    // ORNEK and 2030 give ORNEK_2030.FDB. The firmalar rows and donemYolu both use this, so the
    // listed name and the file on disk agree.
    return firma + QLatin1Char('_') + donem + QStringLiteral(".FDB");
}

TerminalKurulumu::TerminalKurulumu()
{
    // the settings of this machine and of other tests stay out of reach
    for (QSettings::Scope kapsam : {QSettings::SystemScope, QSettings::UserScope}) {
        const QString yol = m_ayarlar.path() + (kapsam == QSettings::SystemScope ? QStringLiteral("/sistem") : QStringLiteral("/kullanici"));
        // setPath acts on the whole process but only on QSettings objects created later, so it
        // must precede the first dbPath call.
        QSettings::setPath(QSettings::NativeFormat, kapsam, yol);
        QSettings::setPath(QSettings::IniFormat, kapsam, yol);
    }
    klasor = m_kok.path() + QStringLiteral("/db/");
    programKlasoru = m_kok.path() + QStringLiteral("/program/");
    QDir().mkpath(klasor);
    QDir().mkpath(programKlasoru + QStringLiteral("db"));

    talvo::CreateOptions opts;
    // Firebird then leaves flushing to the operating system; a crash could only damage a temporary
    // database.
    opts.forcedWrites = false;
    const talvo::ConnectionParams firmalar = localParams(klasor + QStringLiteral("FIRMALAR.FDB"));
    talvo::createDatabase(firmalar, opts);
    {
        talvo::DbConnection c(QStringLiteral("kurulum"));
        c.open(firmalar);
        talvo::SchemaUpdater::update(c, talvo::SchemaKind::Companies);
        // Only the first of these rows gets its file in the constructor; the other two are listed
        // without one until donemHazirla is called for them.
        for (const auto& [firma, donem] : {std::pair{kOrnek, yil()}, std::pair{kOrnek, gecenYil()},
                                           std::pair{kDeneme, yil()}})
            c.exec(QStringLiteral("insert into firmalar (firma, donem, veritabani) values (:f, :d, :v)"),
                   {{QStringLiteral("f"), firma}, {QStringLiteral("d"), donem},
                    {QStringLiteral("v"), veritabani(firma, donem)}});
    }
    dbPath(QSettings::UserScope, klasor);

    // remembered choices, logins and their keys of earlier tests
    const QDir data(talvo::Paths::dataFolder());
    for (const QString& f : data.entryList({QStringLiteral("Forms*.ini"), QStringLiteral("Giris*.key"),
                                            QStringLiteral("Grid*.ini")}))
        QFile::remove(data.filePath(f));
    for (const TestKullanici& k : kullanicilar())
        if (!k.tema.isEmpty())
            talvo::IniFile(talvo::GirisBellegi::userIni(k.ad)).writeString(QStringLiteral("AnaMenu"),
                                                                             QStringLiteral("Tema"), k.tema);
    donemHazirla();
}

TerminalKurulumu::~TerminalKurulumu()
{
    // The body runs before the temporary folders are deleted. Both scopes are cleared because a
    // test may have set the system one through dbPath.
    dbPath(QSettings::UserScope, QString());
    dbPath(QSettings::SystemScope, QString());
}

QString TerminalKurulumu::donemYolu(const QString& firma, const QString& donem) const
{
    return klasor + veritabani(firma, donem);
}

QString TerminalKurulumu::donemHazirla(const QString& firma, const QString& donemAdi)
{
    const QString dosya = donemYolu(firma, donemAdi);
    // An existing file is returned as it is, so changes a test made to the period survive a second
    // call.
    if (QFile::exists(dosya))
        return dosya;
    if (!QFile::copy(templatePath(), dosya))
        throw talvo::Error(QStringLiteral("template copy failed: ") + dosya);
    // QFile::copy also copies permissions; a read-only template would otherwise give a database
    // the updates below can't write.
    QFile::setPermissions(dosya, QFile::ReadOwner | QFile::WriteOwner);
    donem(dosya, [&](talvo::DbConnection& c) {
        c.exec(QStringLiteral("update firma set firmaadi = :ad, firmadonem = :donem"),
               {{QStringLiteral("ad"), firma + QStringLiteral(" TEKSTIL")}, {QStringLiteral("donem"), donemAdi}});
        // Matching on kullaniciadi updates a user the template already has instead of adding a
        // second row. A missing discount is bound as a null of type double.
        for (const TestKullanici& k : kullanicilar())
            c.exec(QStringLiteral("update or insert into kullanici (kullaniciadi, parola, iskontooran) "
                                  "values (:ad, :parola, :iskonto) matching (kullaniciadi)"),
                   {{QStringLiteral("ad"), k.ad},
                    {QStringLiteral("parola"), talvo::PasswordHash::hash(k.parola)},
                    {QStringLiteral("iskonto"), k.iskonto.isNull() ? QVariant(QMetaType(QMetaType::Double)) : k.iskonto}});
        const QDate bugun = QDate::currentDate();
        for (const auto& [pb, alis, satis] : {std::tuple{"USD", 42.1, 42.2}, std::tuple{"EUR", 48.3, 48.4}})
            c.exec(QStringLiteral("insert into kurlar (tarih, parabirimi, aliskur, satiskur) values (:t, :pb, :a, :s)"),
                   {{QStringLiteral("t"), bugun}, {QStringLiteral("pb"), QString::fromLatin1(pb)},
                    {QStringLiteral("a"), alis}, {QStringLiteral("s"), satis}});
    });
    return dosya;
}

void TerminalKurulumu::donem(const QString& dosya, const std::function<void(talvo::DbConnection&)>& f) const
{
    talvo::DbConnection c(QStringLiteral("donem"));
    // An empty dosya means ORNEK in the current year. Nothing is copied here, so another period
    // needs donemHazirla first.
    c.open(localParams(dosya.isEmpty() ? donemYolu(kOrnek, yil()) : dosya));
    f(c);
}

void TerminalKurulumu::calistir(const QString& sql, const QVariantMap& b, const QString& dosya) const
{
    donem(dosya, [&](talvo::DbConnection& c) { c.exec(sql, b); });
}

QVariant TerminalKurulumu::deger(const QString& sql, const QVariantMap& b, const QString& dosya) const
{
    QVariant v;
    donem(dosya, [&](talvo::DbConnection& c) { v = c.scalar(sql, b); });
    return v;
}

void TerminalKurulumu::dbPath(QSettings::Scope kapsam, const QString& yol) const
{
    // Resolves under the private folder that the constructor set for this scope.
    QSettings s(QSettings::NativeFormat, kapsam, QStringLiteral("Orn"), QStringLiteral("Talvo.v2"));
    if (yol.isEmpty())
        s.remove(QStringLiteral("DbPath"));
    else
        s.setValue(QStringLiteral("DbPath"), yol);
    s.sync();
}

void TerminalKurulumu::dbIni(const QString& files, const QString& yol, const QString& sunucu) const
{
    talvo::IniFile ini(programKlasoru + QStringLiteral("db/db.ini"));
    ini.writeString(QStringLiteral("Firma"), QStringLiteral("Files"), files);
    ini.writeString(QStringLiteral("Firma"), QStringLiteral("Yol"), yol);
    ini.writeString(QStringLiteral("Firma"), QStringLiteral("Sunucu"), sunucu);
}

void TerminalTest::SetUp()
{
    kurulum = std::make_unique<TerminalKurulumu>();
    dm = std::make_unique<TDm>();
    // Both globals borrow from dm, which keeps ownership; they must be cleared before it is
    // destroyed.
    Dm = dm.get();
    talvo::Dm = &dm->core();
    dm->ExeYolu = kurulum->programKlasoru;
    paylasilanlariKur();
    dialogs = std::make_unique<talvo::DialogScript>();
}

// Call this before the code that opens the window: the zero timer fires once that window's own
// event loop runs. Anything `adim` captures by reference must live until then.
void TerminalTest::acilinca(std::function<void(QWidget*)> adim)
{
    bekci.setSingleShot(true);
    bekci.setInterval(20000);
    // Drops the handler of an earlier call, so a second use in one test doesn't report the same
    // timeout twice.
    QObject::disconnect(&bekci, nullptr, nullptr, nullptr);
    QObject::connect(&bekci, &QTimer::timeout, [] {
        ADD_FAILURE() << "a window stayed open";
        if (QWidget* w = QApplication::activeModalWidget())
            w->close();
    });
    // Restarts a running watchdog, giving each call a fresh 20 seconds; it is not stopped when the
    // step ends, only in TearDown.
    bekci.start();
    QTimer::singleShot(0, [adim = std::move(adim)] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) {
            ADD_FAILURE() << "no modal window";
            return;
        }
        adim(w);
    });
}

void TerminalTest::TearDown()
{
    bekci.stop();
    // Runs while dm and both globals are still valid.
    paylasilanlariBirak();
    dialogs.reset();
    talvo::Dm = nullptr;
    Dm = nullptr;
    dm.reset();
    // Goes last, since its destructor deletes the folders the module worked in.
    kurulum.reset();
}

void TerminalTest::ac(const QString& firma, const QString& donem)
{
    dm->Ac(kurulum->donemHazirla(firma, donem), QString());
    // A failed ASSERT leaves only ac(), so the calling test carries on unless it checks for the
    // failure itself.
    ASSERT_TRUE(dm->Acik());
}

} // namespace kaspo::testing
