#pragma once
// The store terminal's data module: a second instance of the shared data core (connections,
// save turns, counters, lookups, caches, rates) with the terminal's own start-up and state.
// Where the core has the value, the terminal's name is a reference to it, so the shared
// services see what the terminal loaded; the terminal's services (counters, lookups, rights
// with the terminal's policy, layouts, stock and store checks) go here as thin adapters
// over the core, never as copies.
#include "core/Dm.h"
#include "core/StokCikisi.h"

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

    // ---- named counters -----------------------------------------------------------------
    // The next number as a preview (stored + 1, "1" without a row); reserves nothing.
    QString HareketNoOku(const QString& pTabloadi) { return m_kor.HareketNoOku(pTabloadi); }
    // The number of a save, drawn atomically inside its write transaction (a missing row is
    // created there); outside one a programming error.
    qint64 HareketNoAl(const QString& pTabloAdi);
    // Stores a used number inside the save's transaction; never moves the counter back.
    void HareketNoGuncelle(const QString& pTabloAdi, qint64 pDeger);

    // ---- lookups and grid layouts (the terminal's store: layouts in GridTerminal<user>.ini,
    // search columns of all users in Grid.ini, a damaged one read as the first) -------------
    void Oku_gitemindex(const QString& pEditName) { m_kor.Oku_gitemindex(pEditName); }
    void ArabulDev(const QString& pSql, const QString& pResultField, const QString& pColumnsWith,
                   const QString& pFilter)
    {
        m_kor.ArabulDev(pSql, pResultField, pColumnsWith, pFilter);
    }
    void Yaz_gitemindex(const QString& pEditName) { m_kor.Yaz_gitemindex(pEditName); }
    // pIniPath is not used: every layout is in GridIniYolu().
    void LoadGrid(const QString& pIniPath, const QString& pControlName, QWidget* pForm, talvo::GridView* pGrid)
    {
        m_kor.LoadGrid(pIniPath, pControlName, pForm, pGrid);
    }
    void SaveGrid(const QString& pIniPath, const QString& pFormAdi, talvo::GridView* pGrid)
    {
        m_kor.SaveGrid(pIniPath, pFormAdi, pGrid);
    }
    QString GridIniYolu() const { return m_kor.GridIniYolu(); }
    QString AramaIniYolu() const { return m_kor.AramaIniYolu(); }

    // ---- caches: the core's lists, empty after Ac(), filled by the main menu ----------------
    // The seven loaders in the menu's order: depots, subcontractors, stock codes, models,
    // accounts, kinds, the user's form rights.
    void OnbellekleriDoldur();
    void FillDepoList() { m_kor.FillDepoList(); }
    void FillFasoncuList() { m_kor.FillFasoncuList(); }
    void FillStokKodList() { m_kor.FillStokKodList(); }
    void FillModelKodList() { m_kor.FillModelKodList(); }
    void FillCariList() { m_kor.FillCariList(); }
    void FillCinsList() { m_kor.FillCinsList(); }
    // A miss asks the database and is not cached: "Kayıt Yok" for a warehouse, empty names,
    // 0 limits; pieces per series "1" when the card has none.
    QString GetDepoUnvanList(const QString& pKartNo) { return m_kor.GetDepoUnvanList(pKartNo); }
    QString GetFasoncuUnvanList(const QString& pKartNo) { return m_kor.GetFasoncuUnvanList(pKartNo); }
    QString GetCariUnvanList(const QString& pKartNo) { return m_kor.GetCariUnvanList(pKartNo); }
    QString GetCariDefaultPBList(const QString& pKartNo) { return m_kor.GetCariDefaultPBList(pKartNo); }
    double GetCariBakiyeLimitList(const QString& pKartNo) { return m_kor.GetCariBakiyeLimitList(pKartNo); }
    QString GetModelKodUnvanList(const QString& pKartNo) { return m_kor.GetModelKodUnvanList(pKartNo); }
    QString GetStokKodUnvanList(const QString& pKartNo) { return m_kor.GetStokKodUnvanList(pKartNo); }
    QString GetStokKodSeriAdetList(const QString& pKartNo);
    QStringList& SLDepoList_KartNo = m_kor.SLDepoList_KartNo;
    QStringList& SLDepoList_Unvan = m_kor.SLDepoList_Unvan;
    QStringList& SLfasoncuList_FasoncuNo = m_kor.SLfasoncuList_FasoncuNo;
    QStringList& SLFasonculist_Unvan = m_kor.SLFasonculist_Unvan;
    QStringList& SLCariList_KartNo = m_kor.SLCariList_KartNo;
    QStringList& SLCariList_Unvan = m_kor.SLCariList_Unvan;
    QStringList& SLCariList_DefaultPB = m_kor.SLCariList_DefaultPB;
    QStringList& SLCariList_CariLimit = m_kor.SLCariList_CariLimit;
    QStringList& SLModelList_KartNo = m_kor.SLModelList_KartNo;
    QStringList& SLModelList_Unvan = m_kor.SLModelList_Unvan;
    QStringList& SLStokKodList_KartNo = m_kor.SLStokKodList_KartNo;
    QStringList& SLStokKodList_Unvan = m_kor.SLStokKodList_Unvan;
    QStringList& SLStokKodList_SeriAdet = m_kor.SLStokKodList_SeriAdet;
    QStringList& SLCinsList_Kod = m_kor.SLCinsList_Kod;
    QStringList& SLCinsList_Unvan = m_kor.SLCinsList_Unvan;
    QStringList& SLCinsList_FlgAlinabilir = m_kor.SLCinsList_FlgAlinabilir;
    QStringList& SLCinsList_FlgSatilabilir = m_kor.SLCinsList_FlgSatilabilir;
    QStringList& SLCinsList_FlgUretilebilir = m_kor.SLCinsList_FlgUretilebilir;
    QStringList& SLYetki_FormKod = m_kor.SLYetki_FormKod;
    QStringList& SLYetki_Yetki = m_kor.SLYetki_Yetki;

    // ---- rights: no user name is special, a right is granted only by "1" --------------------
    void FillYetki() { m_kor.FillYetki(); }
    bool GetYetkiList(int pFormKod) const { return m_kor.GetYetkiList(pFormKod); }
    // The user's cards of a kind (DEPO, KASA, BANKA, CEK, KEBIR, MUSTERI, SATICI,
    // FIYATLISTESI, POSCIHAZI) as a condition: "(1=1)" for the root flag or no card rows,
    // else "( depokod ='01' or depokod ='02')"; another kind is an error.
    // pKolon: the column the condition names instead of the kind's own (a table alias).
    QString KartYetkim(const QString& pKullanici, const QString& pTip, const QString& pKolon = {});

    // ---- reconnection ----------------------------------------------------------------------
    // Both connections closed and opened again before a save's transaction starts (a
    // programming error while one is open: it would commit it). "RO açılırken problem" or
    // "Writable açılırken problem", then a silent stop; a failed read connection leaves the
    // write connection alone.
    void ReConn_to_DB();

    // ---- rates, balances ---------------------------------------------------------------------
    // "TL" and "YTL" 1 without a query; a day without the rate asks the missing-rate question.
    double KurBul(const QDate& pTarih, const QString& pPB) { return m_kor.KurBul(pTarih, pPB); }
    // Debit − credit of the live rows up to the date in the currency's columns ("F": drm 1 or
    // 2, else 1 or 3); a failing query is an error.
    double GetCariBakiye(const QString& pCariNo, const QDate& pTarih, const QString& pKarsiliksiz,
                         const QString& pDokumParaBirimi, const QString& pRF)
    {
        return m_kor.GetCariBakiye(pCariNo, pTarih, pKarsiliksiz, pDokumParaBirimi, pRF);
    }

    // ---- stock and store checks ----------------------------------------------------------------
    void KontrolStokEksi(const QString& StokKod, const QString& PartiNo, const QString& BarkodNo,
                         const QString& DepoKod, double Miktar)
    {
        m_kor.KontrolStokEksi(StokKod, PartiNo, BarkodNo, DepoKod, Miktar);
    }
    // The check of a whole issuing document before its save's transaction: its lines summed
    // per key of the deciding level, a changed document's stored lines available again;
    // KontrolStokEksi's message or question, Abort on a refusal or No.
    void BelgeStokKontrol(const QList<talvo::StokCikisi>& satirlar, const QList<talvo::StokCikisi>& kayitli = {});
    // The stored lines of a document whose header has the warehouse column named and whose
    // lines have stokkod, partino, barkodno, miktar and (with pSatirDeposu) depokod, for
    // BelgeStokKontrol.
    QList<talvo::StokCikisi> KayitliCikislar(const QString& pBaslikTablo, const QString& pDetayTablo,
                                             qint64 pHareketNo, const QString& pDepoKolonu = QStringLiteral("depokod"),
                                             bool pSatirDeposu = true);
    // "001" without a store, the one store, or the store lookup for two or more ("" left).
    QString Magaza(const QString& pKullanici) { return m_kor.Magaza(pKullanici); }
    // "1=1" without a store, else the codes joined by ",".
    QString KayitMagaza(const QString& pKullanici) { return m_kor.KayitMagaza(pKullanici); }
    static QString MagazaKodLike(const QString& pMagazaKod) { return talvo::TDm::MagazaKodLike(pMagazaKod); }
    bool FasoncuIstasyonKontrol(const QString& pCinsKod, const QString& pIstasyon, const QString& pFasoncu)
    {
        return m_kor.FasoncuIstasyonKontrol(pCinsKod, pIstasyon, pFasoncu);
    }

    // ---- text and number helpers -----------------------------------------------------------------
    static QString SifirliYasla(const QString& pString, int pLength, QChar pYonelim)
    {
        return talvo::TDm::SifirliYasla(pString, pLength, pYonelim);
    }
    static QString Karakter(const QString& pString, int adet) { return talvo::TDm::Karakter(pString, adet); }
    // Five decimals, ties to even (the name says two; the price handlers rely on five).
    static double Round2(double pDeger) { return talvo::TDm::Round5(pDeger); }

private:
    bool m_acik = false;
};

// The one instance of the running terminal (set by the start-up; tests make their own).
extern TDm* Dm;

} // namespace kaspo
