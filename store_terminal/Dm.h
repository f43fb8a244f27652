#pragma once
// The store terminal's data module: a second instance of the shared data core (connections,
// save turns, counters, lookups, caches, rates) with the terminal's own start-up and state.
// Where the core has the value, the terminal's name is a reference to it, so the shared
// services see what the terminal loaded; the terminal's services (counters, lookups, rights
// with the terminal's policy, layouts, stock and store checks) go here as thin adapters
// over the core, never as copies.
#include "core/Dm.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <functional>
#include <optional>

namespace kaspo {

// What the connection form hands over: the period database (empty when the chosen period
// names no usable file) and the database server (empty: this machine).
struct BaglantiSecimi {
    QString DbYolu;
    QString Sunucu;
};

class TDm {
    // first: the references below point into it
    talvo::TDm m_kor;

public:
    TDm();
    ~TDm();
    TDm(const TDm&) = delete;
    TDm& operator=(const TDm&) = delete;

    // The shared data core of this module; the start-up makes it the program's talvo::Dm.
    talvo::TDm& core() { return m_kor; }

    // ---- creation ----------------------------------------------------------------------
    // The start-up: the program folder, then Baslat().
    bool DataModuleCreate();
    // The connection form and the opening of the chosen period. A period that does not open
    // shows "RO açılırken problem" and the connection form comes again; false when the user
    // left the form through Çıkış (the program ends, nothing is open).
    bool Baslat();
    // The connection form; the start-up's default shows TFBaglanti on ExeYolu. nullopt: Çıkış.
    std::function<std::optional<BaglantiSecimi>()> baglantiFormu;
    // Opens both connections on the period (over TCP/IP when `sunucu` is given; DbYolu then
    // becomes "<sunucu>:<path>"), reads the preferences, the company row and today's rates,
    // and empties the caches. Throws: a DbError of kind ConnectFailed when a connection does
    // not open, any other error of a read; the module is closed again then.
    void Ac(const QString& dbYolu, const QString& sunucu);
    bool Acik() const { return m_acik; }

    // ---- small operations -----------------------------------------------------------------
    void Yol();           // ExeYolu: the program folder, ending in a separator
    void GunlukKurlar();  // today's rates of USD and EUR (0 without a row)
    static QDate GetSqlDate() { return talvo::TDm::GetSqlDate(); }
    static QTime GetSqlTime() { return talvo::TDm::GetSqlTime(); }
    // The operating-system account's name, whole: it names the login memory's file.
    static QString GetPcName() { return talvo::TDm::GetPcName(); }

    // ---- connections --------------------------------------------------------------------
    talvo::DbConnection& DbBaglanti = m_kor.DbBaglanti;   // every read
    talvo::DbConnection& DbWrite = m_kor.DbWrite;         // every save, through writeTransaction
    void writeTransaction(const std::function<void()>& work) { m_kor.writeTransaction(work); }
    // The application server (port 55630, "datasnap/"), closed; the terminal settings open it
    // on their host before a slip is printed through it.
    talvo::DsTransport& SQLConnection1() { return m_kor.SQLConnection1(); }

    QString& ExeYolu = m_kor.ExeYolu;
    QString Sunucu;                      // database server, empty for this machine
    QString& DbYolu = m_kor.DbYolu;      // the period; "<Sunucu>:<path>" over TCP/IP

    // ---- system preferences (sispar2, sss_pr_tercihler), read once at start ---------------
    QString& glbFirmaKodu = m_kor.glbFirmaKodu;   // COMPANY_CODE
    QString& glbBarkodTipi = m_kor.glbBarkodTipi;
    QString varsayilanmusteri;
    int varsayilanpb = 0;
    double SeriAdet = 0;
    QString varsayilanulke;
    int& DepoMevcutBilgisi = m_kor.DepoMevcut;
    int& SatisBirimFiyat = m_kor.SatisBirimFiyat;
    int& EskiYeniBakiye = m_kor.EskiYeniBakiye;
    int& NakilOnay = m_kor.NakilOnay;
    double& DefaultKdvOran = m_kor.DefaultKdvOran;
    int& SatisListeFiyat = m_kor.SatisListeFiyat;
    int& SatisSeri = m_kor.SatisSeri;
    int& MtSec = m_kor.MtSec;
    int& FLGSTOKEKSIGENEL = m_kor.FLGSTOKEKSIGENEL;
    int& FLGPARTIEKSIGENEL = m_kor.FLGPARTIEKSIGENEL;
    int& FLGBARKODEKSIGENEL = m_kor.FLGBARKODEKSIGENEL;
    int& FLGSTOKEKSIDEPO = m_kor.FLGSTOKEKSIDEPO;
    int& FLGPARTIEKSIDEPO = m_kor.FLGPARTIEKSIDEPO;
    int& FLGBARKODEKSIDEPO = m_kor.FLGBARKODEKSIDEPO;
    int& FlgEntegreGun = m_kor.FlgEntegreGun;

    // ---- company (the last firma row of COMPANY_CODE) ------------------------------------------
    QString& glbFirmaAdi = m_kor.glbFirmaadi;
    QString& glbFirmaDonem = m_kor.glbFirmadonem;

    // ---- user (login), theme and opening date (login, main menu) ---------------------------
    QString& glbKullaniciAdi = m_kor.glbKullaniciAdi;
    double& KullaniciIskonto = m_kor.KullaniciIskonto;
    QString& cbTema = m_kor.cbTema;
    QString AcilisTarih;

    // ---- personal preferences ([KisiselTercihler], read by the main menu) -------------------
    QString glbResimYolu;
    int SatisFiyat = 0;
    QString SatisFiyatListe, SatisFiyatListeUSD, SatisFiyatListeEUR;
    QString SatinAlmaFiyatListe, SatinAlmaFiyatListeUSD, SatinAlmaFiyatListeEUR;
    int MGFoyKalem = 0, SVFoyKalem = 0, NGCFoyKalem = 0;

    // ---- terminal settings ([Sistem], main menu and printer settings) -----------------------
    QString DefaultPrinter, DosyaYolu, YazdirmaAdedi, glbDataSnap, glbDataSnapSunucu, glbYeniSatis;

    // ---- today's rates ----------------------------------------------------------------------
    double& KurAlisUsd = m_kor.KurAlisUsd;
    double& KurSatisUsd = m_kor.KurSatisUsd;
    double& KurAlisEur = m_kor.KurAlisEur;
    double& KurSatisEur = m_kor.KurSatisEur;

    // ---- lookup results (the shared lookup dialog answers into the core) ---------------------
    QString& gvListeleReturn1 = m_kor.gvListeleReturn1;
    QString& gvListeleReturn2 = m_kor.gvListeleReturn2;
    QString& gvListeleReturn3 = m_kor.gvListeleReturn3;
    QString& gvListeleReturn4 = m_kor.gvListeleReturn4;
    QString& gvListeleReturn5 = m_kor.gvListeleReturn5;
    QString& gvListeleReturn6 = m_kor.gvListeleReturn6;
    QString& gvListeleReturn7 = m_kor.gvListeleReturn7;
    QString& gvListeleReturn8 = m_kor.gvListeleReturn8;
    bool& AraOk = m_kor.AraOk;
    int& gitemindex = m_kor.gitemindex;

    // The caches are the core's lists (depots, accounts with default currency and limit,
    // kinds with their three flags, stock codes with pieces per series, models,
    // subcontractors, the user's form rights): empty after Ac(), filled by the main menu.

private:
    bool m_acik = false;
};

// The one instance of the running terminal (set by the start-up; tests make their own).
extern TDm* Dm;

} // namespace kaspo
