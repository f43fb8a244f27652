#pragma once
// What the login does without its window: finding and opening the companies database,
// opening a period, checking a user, loading the user's settings, today's rates, the
// active-user guard and the remembered login of a workstation.
#include "core/IleriBildirimler.h"
#include "core/RateFeed.h"
#include "platform/Database.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace talvo {

// Settings of the logged-in user besides those the data module keeps (glbEmail*). Service
// passwords are held decrypted, in memory only.
struct OturumAyarlari {
    QString glbFtUsername, glbFtPassword, glbFtpkAdres, glbFtFaturaSeri, glbFtFaturaTip, glbFtArsivSeri,
        glbFtIrsaliyeSeri, glbFtIhracatSeri, glbFtNot;
    QString glbSmsKno, glbSmsKadi, glbSmsKsifre, glbSmsBaslik, glbSmsIptalLink;
    QString glbWebHost, glbWebUsername, glbWebPassword, glbWebVtName, glbWebVtPassword;
    QString glbDsSunucu;
    int glbDsAktif = 0;
};
extern OturumAyarlari glbOturum;

// The remembered choices of a workstation user ([ŞifreGiriş] of Forms<Windows user>.ini).
struct HatirlananGiris {
    QString kullanici;
    QString dil;
    bool hatirla = false;
    QStringList parola;   // nine one-character texts, in clear (decrypted)
};

class LoginService {
public:
    explicit LoginService(TDm& dm);
    ~LoginService();
    LoginService(const LoginService&) = delete;
    LoginService& operator=(const LoginService&) = delete;

    // The login window's service while it lives (the company and period forms work
    // through its connections); nullptr otherwise.
    static LoginService* current();
    static void setCurrent(LoginService* s);
    // `given`, else the current service, with its companies database open; throws otherwise.
    static LoginService& withCompanies(LoginService* given);

    TDm& dm() { return m_dm; }

    // Connections of the companies database FIRMALAR.FDB.
    DbConnection DbBaglanti;
    DbConnection DbWrite;

    QString exeFolder;      // program folder, ends with "/"
    QString glbDbPath;      // folder from the maker's registry key DbPath
    QString Files;          // db/db.ini [Firma] Files: folder of the period databases
    QString FilesAjandaL;   // db/db.ini [Firma] FilesAjandaL: agenda folder
    QString DbYolu;         // path of FIRMALAR.FDB
    QString sunucu;         // server of the open companies connection; empty: local files
    QString veritabani;     // file name of the open period database
    QString BackupYol;      // the period database as the backup reaches it
    QString LocalIp;        // this workstation's identity in aktifkullanici

    // This workstation's identity; tests put two "workstations" in one process.
    std::function<QString()> workstation;
    // The first address of this machine that is not a loopback one (a Linux host name often
    // resolves to 127.0.1.1 on every machine); "127.0.0.1" when there is none.
    static QString firstNonLoopbackAddress();

    // ---- places and the companies database ------------------------------------------
    // The registry folder, else db/db.ini ([Firma] Yol: FIRMALAR.FDB itself or its folder),
    // else the folder "db" beside the program.
    void locate();
    // Opens both companies connections on `server` (empty: local). Throws DbError; a
    // failure leaves nothing connected, also not what an earlier call opened.
    void connectCompanies(const QString& server);
    bool companiesOpen() const;
    // Connected, and to this server (the text of the server box).
    bool connectedTo(const QString& server) const;
    QStringList firmalar();
    QStringList donemler(const QString& firma);
    // Folder of the period databases: registry folder, else Files, else "db" beside the program.
    QString periodFolder() const;

    // ---- the period --------------------------------------------------------------------
    // Points the data module at the period and runs its opening (TDm::Acilis). Throws what
    // the opening throws; the session is then unusable (TDm::Acik() false).
    void openPeriod(const QString& firma, const QString& donem);
    // Whether exactly this company period is open and usable.
    bool isOpen(const QString& firma, const QString& donem) const;

    // ---- the user ----------------------------------------------------------------------
    bool userExists(const QString& user);
    // The typed password against kullanici.parola (a hash, or an old value in clear text).
    bool checkPassword(const QString& user, const QString& password);
    // After a successful login: a password still kept in clear text is replaced by its hash.
    void upgradePassword(const QString& user, const QString& password);
    // Active on another workstation now (a read; the claim below decides). A mark counts as
    // long as the attachment that set it lives: a program killed on another workstation
    // leaves a mark whose attachment the engine no longer lists.
    bool activeElsewhere(const QString& user);
    // Marks the user active from this workstation in one transaction, with the attachment of
    // this session's own connection, held open until logout; false when the row is active
    // from another workstation whose session still lives (nothing changes then).
    bool claimActive(const QString& user);
    // The user's row, mail and e-document settings (kullanicibilgileri) and the service
    // settings (ayarlar) into the session.
    void loadSession(const QString& user);
    // Marks the user of this run inactive, only the row this workstation claimed.
    void logout();
    bool loggedIn() const { return !m_claimedUser.isEmpty(); }

    // ---- today's rates ----------------------------------------------------------------
    // When kurlar has no row for today the import runs (short time-outs, at most 31 days
    // back); it never stops the login. Today's rates are then loaded into the session.
    RateFeed::Result ensureTodaysRates(const std::function<void(int)>& progress = {});
    int rateConnectTimeoutMs = 3000;
    int rateTransferTimeoutMs = 5000;

    // ---- remembered choices -------------------------------------------------------------
    // "Forms.ini" in the data folder (last server, company, period).
    static QString formsIni();
    // "Forms<Windows user>.ini" in the data folder.
    static QString workstationIni();
    // "Forms<user>.ini" of a program user, in the data folder.
    static QString userIni(const QString& user);
    // The per-user key file that protects the remembered password.
    static QString rememberKeyFile();
    static HatirlananGiris readRemembered();
    // Writes [ŞifreGiriş]; the password only when `h.hatirla`, each character encrypted.
    // Falls back to Forms.ini when the workstation file cannot be written.
    static void writeRemembered(const HatirlananGiris& h);

private:
    TDm& m_dm;
    QString m_openFirma, m_openDonem;
    QString m_claimedUser, m_claimedPc;
    // The session's attachment named by the mark: one that lives exactly as long as the login
    // (the data module's connections are opened again before document work).
    std::unique_ptr<DbConnection> m_oturum;
};

} // namespace talvo
