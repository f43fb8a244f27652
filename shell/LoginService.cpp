/*
 * Takes a login from finding the companies database to a running user session. The usual path is
 * locate, connectCompanies, openPeriod, the user and password checks, claimActive and loadSession,
 * with logout giving the claim back. Two connections of its own serve the companies database,
 * while the period's data goes through the connections of m_dm. Results are left in m_dm, in
 * glbOturum and in members such as sunucu and m_openFirma, which later calls compare against. The
 * remembered login choices live in ini files and need no database.
 */
#include "shell/LoginService.h"

#include "core/Dm.h"
#include "core/GirisBellegi.h"
#include "platform/IniFile.h"
#include "platform/Settings.h"
#include "shell/MenuCatalogue.h"

#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkInterface>

namespace talvo {

// Mail, SMS, web and e-document settings of the running session, filled by loadSession.
OturumAyarlari glbOturum;

namespace {

// The static sits inside a function so that it is ready whenever it is first asked for, even
// during the start-up of other globals.
LoginService*& currentSlot()
{
    static LoginService* s = nullptr;
    return s;
}

const QString kSifreGiris = QStringLiteral("ŞifreGiriş");
// The remembered password is kept one character per box, under the keys Parola1 to Parola9.
constexpr int kKutu = 9;

ConnectionParams paramsFor(const QString& database, const QString& server)
{
    ConnectionParams p;
    p.database = database;
    p.server = server;
    p.user = InstallSettings::instance().dbUser();
    p.password = InstallSettings::instance().dbPassword();
    return p;
}

// On Windows "C:\data" becomes "C:/data/". An empty folder stays empty, because callers test for
// that to see whether a place was configured.
QString withSlash(QString folder)
{
    folder = QDir::fromNativeSeparators(folder);
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// A stored service password: decrypted, or as it stands when it is not encrypted. A value
// this installation cannot decrypt is left empty rather than stopping the login.
QString acik(const QString& stored)
{
    try {
        return SecretBox::decrypt(stored);
    } catch (const Error&) {
        return {};
    }
}

// The workstation file is used unless it exists and cannot be read or written.
bool usable(const QString& file)
{
    const QFileInfo fi(file);
    return !fi.exists() || (fi.isReadable() && fi.isWritable());
}

} // namespace

// workstation is a callable that is asked again on each use, so an address that changes while the
// program runs is picked up.
LoginService::LoginService(TDm& dm)
    : DbBaglanti(QStringLiteral("FirmalarRO")),
      DbWrite(QStringLiteral("FirmalarW")),
      exeFolder(Paths::exeFolder()),
      workstation(&LoginService::firstNonLoopbackAddress),
      m_dm(dm)
{
}

LoginService::~LoginService()
{
    // Another service may have been made current in the meantime; its entry must survive this
    // one's end.
    if (currentSlot() == this)
        currentSlot() = nullptr;
}

LoginService* LoginService::current()
{
    return currentSlot();
}

void LoginService::setCurrent(LoginService* s)
{
    currentSlot() = s;
}

LoginService& LoginService::withCompanies(LoginService* given)
{
    // A given service is used even when it is closed: there is no falling back to the current one,
    // the call throws instead.
    LoginService* s = given ? given : current();
    if (!s || !s->companiesOpen())
        throw Error(QStringLiteral("Firmalar veritabanına bağlı değil."));
    return *s;
}

// The first IPv4 address that is not loopback wins at once, even if IPv6 ones came before it. The
// first IPv6 address that is not link-local is kept in case no IPv4 turns up, and loopback is the
// last resort. The result identifies this workstation in aktifkullanici.
QString LoginService::firstNonLoopbackAddress()
{
    QString v6;
    for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
        if (a.isLoopback() || a.isNull())
            continue;
        if (a.protocol() == QAbstractSocket::IPv4Protocol)
            return a.toString();
        if (v6.isEmpty() && !a.isLinkLocal())
            v6 = a.toString();
    }
    return v6.isEmpty() ? QStringLiteral("127.0.0.1") : v6;
}

// ---- places and the companies database ----------------------------------------------

void LoginService::locate()
{
    // A folder from MakerRegistry outranks db.ini, which is then not read at all. Files and
    // FilesAjandaL are cleared first so that a repeated call keeps nothing from an earlier source.
    glbDbPath = withSlash(MakerRegistry::value(QStringLiteral("DbPath")));
    Files.clear();
    FilesAjandaL.clear();
    if (!glbDbPath.isEmpty()) {
        DbYolu = glbDbPath + QStringLiteral("FIRMALAR.FDB");
        return;
    }
    const IniFile ini(exeFolder + QStringLiteral("db/db.ini"));
    Files = withSlash(ini.readString(QStringLiteral("Firma"), QStringLiteral("Files")));
    // Kept without the closing slash; openPeriod adds it when it uses the folder.
    FilesAjandaL = QDir::fromNativeSeparators(ini.readString(QStringLiteral("Firma"), QStringLiteral("FilesAjandaL")));
    DbYolu = GirisBellegi::firmalarVeritabani(ini.readString(QStringLiteral("Firma"), QStringLiteral("Yol")));
    if (DbYolu.isEmpty())
        DbYolu = exeFolder + QStringLiteral("db/FIRMALAR.FDB");
}

void LoginService::connectCompanies(const QString& server)
{
    // whatever was open belonged to the connection before this one
    DbBaglanti.close();
    // From here until both connections are open, sunucu and the open period are empty, so after a
    // failure connectedTo and isOpen answer false.
    DbWrite.close();
    sunucu.clear();
    m_openFirma.clear();
    m_openDonem.clear();
    const QString name = server.trimmed();
    const ConnectionParams p = paramsFor(DbYolu, name);
    try {
        DbBaglanti.open(p);
        DbWrite.open(p);
    } catch (...) {
        // Both connections open or neither does: if DbWrite fails, an open DbBaglanti would make
        // companiesOpen report true.
        DbBaglanti.close();
        DbWrite.close();
        throw;
    }
    sunucu = name;
}

bool LoginService::connectedTo(const QString& server) const
{
    // An empty name stands for a connection without a server, and it matches only when the current
    // one was also made without a server.
    return companiesOpen() && sunucu == server.trimmed();
}

bool LoginService::companiesOpen() const
{
    return DbBaglanti.isOpen();
}

QStringList LoginService::firmalar()
{
    QStringList out;
    // The table holds a row for each period of a company, so the plain column would repeat names.
    SqlQuery q = DbBaglanti.query(QStringLiteral("Select distinct(firma) from firmalar"));
    q.exec();
    while (q.next())
        out << q.value(0).toString();
    return out;
}

QStringList LoginService::donemler(const QString& firma)
{
    QStringList out;
    // A name that is too long gives an empty list, the same as an unknown one. Other database
    // errors go on to the caller.
    try {
        SqlQuery q = DbBaglanti.query(QStringLiteral("select donem from firmalar where firma=:firma"));
        q.bind(QStringLiteral("firma"), firma).exec();
        while (q.next())
            out << q.value(0).toString();
    } catch (const DbError& e) {
        // a company name longer than the column is no company
        if (e.kind() != DbErrorKind::TooLong)
            throw;
    }
    return out;
}

// Looks at the places in the order locate fills them: the MakerRegistry folder, then Files from
// db.ini, then the db folder beside the program. Each of them ends in a slash, so a file name can
// be appended directly.
QString LoginService::periodFolder() const
{
    if (!glbDbPath.isEmpty())
        return glbDbPath;
    if (!Files.isEmpty())
        return Files;
    return exeFolder + QStringLiteral("db/");
}

// ---- the period ---------------------------------------------------------------------

void LoginService::openPeriod(const QString& firma, const QString& donem)
{
    // Forgotten before anything can throw, so a failed change of period leaves isOpen false rather
    // than naming the earlier one.
    m_openFirma.clear();
    m_openDonem.clear();
    m_dm.DbAjandaYol.clear();
    m_dm.DbServerYolu.clear();
    veritabani = TDm::kodDegeri(DbBaglanti,
                                QStringLiteral("select veritabani from firmalar where firma=:firma and donem=:donem"),
                                {{QStringLiteral("firma"), firma}, {QStringLiteral("donem"), donem}})
                     .toString();
    // the stored name stays inside the period folder
    const QString dosya = veritabani.isEmpty() ? QString() : Paths::safeFileName(veritabani);
    // With the folder "C:/data/" and no FilesAjandaL, the agenda path becomes "C:/data/" on a
    // local connection and "SRV:C:/data/" when sunucu is SRV. DbYolu holds the folder and file
    // without the server, which goes separately into DbServerYolu.
    const QString folder = periodFolder();
    m_dm.DbYolu = dosya.isEmpty() ? QString() : folder + dosya;
    if (!sunucu.isEmpty()) {
        m_dm.DbServerYolu = sunucu;
        BackupYol = QStringLiteral("//") + sunucu + QLatin1Char('/') + folder + dosya;
    } else {
        BackupYol = m_dm.DbYolu;
    }
    // without a folder of its own the agenda lives beside the period, on the same server
    if (!FilesAjandaL.isEmpty())
        m_dm.DbAjandaYol = withSlash(FilesAjandaL);
    else
        m_dm.DbAjandaYol = sunucu.isEmpty() ? folder : sunucu + QLatin1Char(':') + folder;
    m_dm.veritabani = veritabani;
    // Reached both when the company and period have no row and when the row's veritabani is empty,
    // because both give an empty file name.
    if (m_dm.DbYolu.isEmpty())
        throw Error(QStringLiteral("%1 %2 dönemi firmalar listesinde yok.").arg(firma, donem));
    m_dm.Acilis();
    m_dm.CeviriYukle();
    // a program whose menu differs from the database's catalogue brings it along; the
    // catalogue is made when the database is built or updated, so a failure here (a
    // database not updated yet, another workstation doing the same) is left alone
    try {
        fillMenuCatalogue(m_dm.DbWrite);
    } catch (const Error&) {
    }
    // Recorded last, so isOpen can be true only after Acilis and CeviriYukle have come through
    // without an exception.
    m_openFirma = firma;
    m_openDonem = donem;
}

bool LoginService::isOpen(const QString& firma, const QString& donem) const
{
    // The check for an empty m_openFirma matters after a failed open: two empty names would
    // otherwise match the cleared members.
    return m_dm.Acik() && !m_openFirma.isEmpty() && m_openFirma == firma && m_openDonem == donem;
}

// ---- the user -------------------------------------------------------------------------

bool LoginService::userExists(const QString& user)
{
    return TDm::kodDegeri(m_dm.DbBaglanti, QStringLiteral("select 1 from kullanici where kullaniciadi=:kullaniciadi"),
                          {{QStringLiteral("kullaniciadi"), user}})
        .isValid();
}

bool LoginService::checkPassword(const QString& user, const QString& password)
{
    return kimlikDogru(m_dm.DbBaglanti, user, password);
}

// Replaces a password stored in clear by its hash. Call it only after checkPassword has accepted
// the same user and password, because nothing here compares the given password with the stored
// one.
void LoginService::upgradePassword(const QString& user, const QString& password)
{
    const QVariant stored =
        m_dm.DbBaglanti.scalar(QStringLiteral("select parola from kullanici where kullaniciadi=:kullaniciadi"),
                               {{QStringLiteral("kullaniciadi"), user}});
    // No row, a null password or one that is already a hash leaves the table untouched, so the
    // call can be repeated at each login.
    if (!stored.isValid() || stored.isNull() || PasswordHash::isHash(stored.toString()))
        return;
    // Computed before the transaction begins, which keeps the row locked for less time.
    const QString hash = PasswordHash::hash(password);
    // only the clear value that was checked is replaced
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(QStringLiteral("update kullanici set parola=:yeni where kullaniciadi=:kullaniciadi "
                                         "and parola=:eski"),
                          {{QStringLiteral("yeni"), hash},
                           {QStringLiteral("kullaniciadi"), user},
                           {QStringLiteral("eski"), stored.toString()}});
    });
}

namespace {

// The mark is live: set from another workstation by a session whose attachment still exists.
// A mark without an attachment (written by an older program) counts as live, and so does one
// whose attachment this one cannot see: the engine lists an ordinary user only its own.
const QString kCanliBaskasi = QStringLiteral(
    "coalesce(aktif, 0) = 1 and pcname is not null and pcname <> :pcname and (baglanti is null or exists "
    "(select 1 from mon$attachments m where m.mon$attachment_id = aktifkullanici.baglanti) or "
    "(current_user <> 'SYSDBA' and current_role <> 'RDB$ADMIN' and "
    "baglanti_kullanici is distinct from current_user))");

} // namespace

// Only asks, and changes nothing in the table. The answer can be out of date a moment later, so
// claimActive tests the same condition again inside its update. A mark from this workstation does
// not count, which lets a user log in again after a crash.
bool LoginService::activeElsewhere(const QString& user)
{
    LocalIp = workstation();
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("select 1 from aktifkullanici where kullaniciadi=:kullaniciadi and ") + kCanliBaskasi,
                {{QStringLiteral("kullaniciadi"), user}, {QStringLiteral("pcname"), LocalIp}})
        .isValid();
}

// Marks the user as active on this workstation and returns false when a live session elsewhere
// holds the mark. The mark carries the id of the m_oturum attachment: if the program dies, the
// attachment disappears and the mark stops being live by itself.
bool LoginService::claimActive(const QString& user)
{
    LocalIp = workstation();
    // the attachment the mark names: opened now, closed at logout or with this service
    if (!m_oturum) {
        m_oturum = std::make_unique<DbConnection>(QStringLiteral("Oturum"));
        // it only lives: never a change of its own that another attachment could wait for
        m_oturum->setTransactionOptions(TransactionOptions{.readOnly = true, .lockTimeoutSec = 0});
    }
    // After a change to another database the old attachment would mean nothing there, so the
    // connection is opened again when the connect strings differ.
    if (!m_oturum->isOpen() || m_oturum->params().connectString() != m_dm.DbWrite.params().connectString())
        m_oturum->open(m_dm.DbWrite.params());
    // rdb$database has exactly one row, so a single next() is enough. The values must come from
    // m_oturum itself, since current_connection names the attachment that runs the query.
    SqlQuery kim = m_oturum->query(QStringLiteral("select current_connection, current_user from rdb$database"));
    kim.exec();
    kim.next();
    const qint64 baglanti = kim.value(0).toLongLong();
    const QString baglantiKullanici = kim.value(1).toString();
    bool granted = false;
    m_dm.writeTransaction([&] {
        // Reset at the top because the block can run more than once: the conflict raised further
        // down asks for another attempt.
        granted = false;
        const QVariantMap b{{QStringLiteral("kullaniciadi"), user},
                            {QStringLiteral("pcname"), LocalIp},
                            {QStringLiteral("baglanti"), baglanti},
                            {QStringLiteral("baglanti_kullanici"), baglantiKullanici}};
        // taken unless a live session of another workstation holds it
        const int n = m_dm.DbWrite.exec(QStringLiteral("update aktifkullanici set aktif=1, pcname=:pcname, "
                                                       "baglanti=:baglanti, baglanti_kullanici=:baglanti_kullanici "
                                                       "where kullaniciadi=:kullaniciadi and not (") +
                                            kCanliBaskasi + QLatin1Char(')'),
                                        b);
        if (n > 0) {
            granted = true;
            return;
        }
        // Zero updated rows can mean two things: the row is held elsewhere, or the user has no row
        // yet. Only the second case goes on to the insert.
        if (m_dm.DbWrite
                .scalar(QStringLiteral("select 1 from aktifkullanici where kullaniciadi=:kullaniciadi"),
                        {{QStringLiteral("kullaniciadi"), user}})
                .isValid())
            return;   // active from another workstation
        try {
            m_dm.DbWrite.exec(QStringLiteral("insert into aktifkullanici (kullaniciadi, pcname, aktif, baglanti, "
                                             "baglanti_kullanici) values (:kullaniciadi, :pcname, 1, :baglanti, "
                                             ":baglanti_kullanici)"),
                              b);
        } catch (const DbError& e) {
            // another workstation inserted it meanwhile: decide again on its row
            if (e.kind() == DbErrorKind::DuplicateKey)
                throw DbError(e.message(), -913, DbErrorKind::UpdateConflict);
            throw;
        }
        granted = true;
    });
    // Set after the transaction has ended, so a failed write leaves no claim to release. The
    // address is stored apart from LocalIp, which other methods overwrite, because logout has to
    // match the pcname that was written.
    if (granted) {
        m_claimedUser = user;
        m_claimedPc = LocalIp;
    } else {
        // An attachment without a mark that names it serves no purpose.
        m_oturum->close();
    }
    return granted;
}

void LoginService::logout()
{
    // Does nothing without a claim or with the database closed, and also stays out of a
    // transaction that is still running on DbWrite. In those cases the claim is kept, so a later
    // call can still release it.
    if (m_claimedUser.isEmpty() || !m_dm.DbWrite.isOpen() || m_dm.DbWrite.inTransaction())
        return;
    m_dm.writeTransaction([&] {
        // The pcname condition protects a mark that another workstation has taken over since: then
        // no row matches and its session stays active.
        m_dm.DbWrite.exec(QStringLiteral("update aktifkullanici set aktif=0 where kullaniciadi=:kullaniciadi "
                                         "and pcname=:pcname"),
                          {{QStringLiteral("kullaniciadi"), m_claimedUser}, {QStringLiteral("pcname"), m_claimedPc}});
    });
    // Reached only when the update went through; after an exception the claim is still known. The
    // attachment closes last, once the mark no longer needs it.
    m_claimedUser.clear();
    m_claimedPc.clear();
    if (m_oturum)
        m_oturum->close();
}

// Fills the session in three steps that treat missing data differently: without a kullanici row
// the fields of m_dm stay as they are, without a kullanicibilgileri row the mail and e-document
// values become empty, and a missing ayarlar key keeps its value.
void LoginService::loadSession(const QString& user)
{
    TDm& dm = m_dm;
    // the user's row: store code, root flags, discount
    {
        SqlQuery q = dm.DbBaglanti.query(QStringLiteral("select * from kullanici where kullaniciadi=:kullaniciadi"));
        q.bind(QStringLiteral("kullaniciadi"), user).exec();
        while (q.next()) {
            dm.MagazaKod = q.str(QStringLiteral("kod"));
            // Pairs each column with the field it fills, so a further flag needs just one more
            // entry. A null column reads as 0.
            const std::pair<const char*, int*> roots[] = {
                {"deporoot", &dm.DepoRoot},         {"kasaroot", &dm.KasaRoot},
                {"bankaroot", &dm.BankaRoot},       {"cekroot", &dm.CekRoot},
                {"musteriroot", &dm.MusteriRoot},   {"saticiroot", &dm.SaticiRoot},
                {"kebirroot", &dm.KebirRoot},       {"fiyatlistesiroot", &dm.FiyatListesiRoot},
                {"poscihaziroot", &dm.PosCihaziRoot}, {"mesajroot", &dm.mesajroot}};
            for (const auto& [column, field] : roots)
                *field = q.value(QString::fromLatin1(column)).toInt();
            dm.KullaniciIskonto = q.value(QStringLiteral("iskontooran")).toDouble();
        }
    }
    // mail and e-document settings; a user without a row gets empty values
    {
        OturumAyarlari& o = glbOturum;
        // Cleared before the query so that the mail and e-document accounts of a user who logged
        // in earlier do not carry over to this one.
        dm.glbEmail.clear();
        dm.glbEmailSifre.clear();
        dm.glbEmailSunucu.clear();
        for (QString* s : {&o.glbFtUsername, &o.glbFtPassword, &o.glbFtpkAdres, &o.glbFtFaturaSeri, &o.glbFtFaturaTip,
                           &o.glbFtArsivSeri, &o.glbFtIrsaliyeSeri, &o.glbFtIhracatSeri, &o.glbFtNot})
            s->clear();
        SqlQuery q = dm.DbBaglanti.query(QStringLiteral("Select * from kullanicibilgileri where kullaniciadi=:kullanici"));
        q.bind(QStringLiteral("kullanici"), user).exec();
        while (q.next()) {
            dm.glbEmail = q.str(QStringLiteral("email"));
            // the mail sender decrypts it when it sends
            dm.glbEmailSifre = q.str(QStringLiteral("emailsifre"));
            dm.glbEmailSunucu = q.str(QStringLiteral("emailsunucu"));
            o.glbFtUsername = q.str(QStringLiteral("ftusername"));
            o.glbFtPassword = acik(q.str(QStringLiteral("ftpassword")));
            o.glbFtpkAdres = q.str(QStringLiteral("ftpkadres"));
            o.glbFtFaturaSeri = q.str(QStringLiteral("ftfaturaseri"));
            o.glbFtFaturaTip = q.str(QStringLiteral("ftfaturatip"));
            o.glbFtArsivSeri = q.str(QStringLiteral("ftarsivseri"));
            o.glbFtIrsaliyeSeri = q.str(QStringLiteral("ftirsaliyeseri"));
            o.glbFtIhracatSeri = q.str(QStringLiteral("ftihracatseri"));
            o.glbFtNot = q.str(QStringLiteral("ftnot"));
        }
    }
    // service settings; keys without a row keep their value
    {
        OturumAyarlari& o = glbOturum;
        // The keys here and the list in the query below have to agree: a key added to only one of
        // them is never loaded. ds.aktif is missing here because it is a number and has its own
        // branch.
        const std::pair<const char*, QString*> keys[] = {
            {"sms.kno", &o.glbSmsKno},           {"sms.kadi", &o.glbSmsKadi},       {"sms.ksifre", &o.glbSmsKsifre},
            {"sms.baslik", &o.glbSmsBaslik},     {"sms.iptallink", &o.glbSmsIptalLink},
            {"web.host", &o.glbWebHost},         {"web.username", &o.glbWebUsername},
            {"web.password", &o.glbWebPassword}, {"web.vtname", &o.glbWebVtName},
            {"web.vtpassword", &o.glbWebVtPassword}, {"ds.sunucu", &o.glbDsSunucu}};
        SqlQuery q = dm.DbBaglanti.query(QStringLiteral(
            "select ayar, deger from ayarlar where ayar in ('sms.kno','sms.kadi','sms.ksifre','sms.baslik',"
            "'sms.iptallink','web.host','web.username','web.password','web.vtname','web.vtpassword','ds.sunucu',"
            "'ds.aktif')"));
        q.exec();
        while (q.next()) {
            const QString ayar = q.value(0).toString();
            const QString deger = q.value(1).toString();
            if (ayar == QLatin1String("ds.aktif")) {
                // Text that is not a whole number counts as 0: " 1 " gives 1, while "evet" or an
                // empty value gives 0.
                bool ok = false;
                const int v = deger.trimmed().toInt(&ok);
                o.glbDsAktif = ok ? v : 0;
                continue;
            }
            for (const auto& [key, field] : keys) {
                if (ayar != QLatin1String(key))
                    continue;
                // These three may be stored encrypted and pass through acik, which yields an empty
                // string if decryption fails. The other values are taken as they stand.
                const bool secret = ayar == QLatin1String("sms.ksifre") || ayar == QLatin1String("web.password")
                                    || ayar == QLatin1String("web.vtpassword");
                *field = secret ? acik(deger) : deger;
            }
        }
    }
    LocalIp = workstation();
}

// ---- today's rates ----------------------------------------------------------------------

RateFeed::Result LoginService::ensureTodaysRates(const std::function<void(int)>& progress)
{
    // Downloads rates only when Kurlar has no row for today, then loads the day's rates in either
    // case. With rows present, the returned result is a default one with today as its sontarih.
    RateFeed::Result result;
    const QDate today = TDm::GetSqlDate();
    result.sontarih = today;
    try {
        const QVariant n = m_dm.DbBaglanti.scalar(QStringLiteral("Select count(*) as var From Kurlar Where tarih = :tarih"),
                                                  {{QStringLiteral("tarih"), today}});
        if (n.toLongLong() == 0) {
            // True just for the length of the feed's run. The catch below resets it as well, since
            // an error would skip the line after run().
            m_dm.AraOk = true;
            RateFeed feed(m_dm);
            feed.today = today;
            feed.connectTimeoutMs = rateConnectTimeoutMs;
            feed.transferTimeoutMs = rateTransferTimeoutMs;
            feed.maxDays = 31;
            feed.onProgress = progress;
            result = feed.run();
            m_dm.AraOk = false;
        }
        // Comes after the download so that freshly stored rates are included.
        m_dm.GunlukKurlar();
    } catch (const Error& e) {
        // rates never stop a login
        m_dm.AraOk = false;
        // Any Error caught here is reported as a database stop, with its text in detail, and the
        // caller gets a normal return.
        result.stop = RateFeed::Stop::Database;
        result.detail = e.message();
    }
    return result;
}

// ---- remembered choices -----------------------------------------------------------------

QString LoginService::formsIni()
{
    return GirisBellegi::formsIni();
}

QString LoginService::workstationIni()
{
    return GirisBellegi::workstationIni();
}

QString LoginService::userIni(const QString& user)
{
    return GirisBellegi::userIni(user);
}

QString LoginService::rememberKeyFile()
{
    return GirisBellegi::rememberKeyFile();
}

HatirlananGiris LoginService::readRemembered()
{
    HatirlananGiris h;
    const QString own = workstationIni();
    // A workstation file that does not exist yet still counts as usable, so formsIni is consulted
    // only when the file is there but cannot be read and written.
    const bool fromOwn = usable(own);
    const IniFile ini(fromOwn ? own : formsIni());
    h.kullanici = ini.readString(kSifreGiris, QStringLiteral("Kullanici"));
    h.dil = ini.readString(kSifreGiris, QStringLiteral("Dil"));
    // From the shared file only the user name and language are taken; hatirla stays at its default
    // and parola stays empty.
    if (!fromOwn)
        return h;
    h.hatirla = ini.readString(kSifreGiris, QStringLiteral("Hatirla")) == QLatin1String("1");
    if (!h.hatirla)
        return h;
    const QString key = rememberKeyFile();
    // Each pass appends an entry, even an empty one, so position i - 1 belongs to box i. If
    // Parola3 cannot be decrypted, entry 2 is empty and the others keep their places.
    for (int i = 1; i <= kKutu; ++i) {
        QString v = ini.readString(kSifreGiris, QStringLiteral("Parola%1").arg(i));
        try {
            v = SecretBox::decrypt(v, key);
        } catch (const Error&) {
            v.clear();   // another user's key or a damaged value: the box stays empty
        }
        // A box holds one character, so anything longer in the file is cut.
        h.parola << v.left(1);
    }
    return h;
}

// Writes all keys each time. With hatirla off, the nine password keys are overwritten with empty
// values, so an earlier remembered password does not stay in the file.
void LoginService::writeRemembered(const HatirlananGiris& h)
{
    const auto write = [&](const QString& file) {
        IniFile ini(file);
        ini.writeString(kSifreGiris, QStringLiteral("Kullanici"), h.kullanici);
        ini.writeString(kSifreGiris, QStringLiteral("Dil"), h.dil);
        ini.writeString(kSifreGiris, QStringLiteral("Hatirla"), h.hatirla ? QStringLiteral("1") : QStringLiteral("0"));
        const QString key = rememberKeyFile();
        for (int i = 1; i <= kKutu; ++i) {
            // value() returns an empty string past the end, so a password of four characters
            // empties Parola5 to Parola9.
            const QString c = h.hatirla ? h.parola.value(i - 1) : QString();
            ini.writeString(kSifreGiris, QStringLiteral("Parola%1").arg(i), c.isEmpty() ? QString()
                                                                                        : SecretBox::encrypt(c, key));
        }
    };
    // An Error while writing the workstation file leads to a full second write into formsIni. If
    // that fails too, the error reaches the caller.
    try {
        write(workstationIni());
    } catch (const Error&) {
        write(formsIni());
    }
}

} // namespace talvo
