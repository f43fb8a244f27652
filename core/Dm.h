#pragma once
// The data module: the read and write connections of the open company-and-period
// database, the session state loaded at company opening and the services every screen
// calls.
#include "core/CompanionHandles.h"
#include "core/DsTransport.h"
#include "platform/Database.h"

#include <QDate>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTime>
#include <QWidget>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace talvo {

class TDm {
public:
    TDm();
    ~TDm();
    TDm(const TDm&) = delete;
    TDm& operator=(const TDm&) = delete;

    // ---- connections -------------------------------------------------------------
    DbConnection DbBaglanti;   // read connection
    DbConnection DbWrite;      // write connection; its transaction is TrsWrite

    QString DbYolu;            // database path (server + ":" + path after an opening with a server)
    QString DbServerYolu;      // server name ("host" or "host/port"), empty for a local database
    QString DbAjandaYol;
    QString ExeYolu;           // program folder, ending with a separator
    QString VeriYolu;          // writable data folder, ending with a separator: exports, PDFs, mail attachments

    // Opens both connections on the given parameters.
    void openConnections(const ConnectionParams& params);
    // The parameters of the open period (DbYolu/DbServerYolu and the installation's account).
    ConnectionParams connectionParams() const;

    // Runs `work` inside one write transaction on DbWrite: commit on success, rollback on
    // any error. Saves wait only for what they share: the rows of the counters they draw
    // (HareketNoAl, HareketNoGuncelle), which a save takes at its first draw, all in key order
    // (those its kind drew before), and the rows they write. Every wait is bounded
    // (TransactionOptions::lockTimeoutSec);
    // a save that loses a row conflict runs again with randomised backoff for up to a few
    // seconds, then fails with kKayitBekliyor. Other errors (a lost server too) reach the
    // caller after the rollback.
    void writeTransaction(const std::function<void()>& work);
    // One transaction on another database of the session (the agenda), with the same
    // commit, rollback and conflict retry as writeTransaction.
    void retriedTransaction(DbConnection& conn, const std::function<void()>& work);
    // Saves run again after a conflict since this module was made.
    qint64 writeRetries() const { return m_writeRetries; }
    // Counter draws that waited for another workstation's save and then went on.
    qint64 counterWaits() const { return m_counterWaits; }
    // What a save that could not get its rows within the bound says.
    static inline const QString kKayitBekliyor =
        QStringLiteral("Kayıt şu an yapılamıyor: başka bir kayıt bekleniyor. Tekrar deneyin.");

    // ---- company opening -----------------------------------------------------------
    // Opens the period in DbYolu/DbServerYolu and loads the session state. An empty DbYolu
    // does nothing. First the period is brought up to date (schema scripts, clear secrets
    // hashed). Failure: a connection that will not open shows "RO açılırken problem", an
    // update that fails shows why; both stop silently (Abort); a preference that does not convert stops with an error
    // naming its key. Either way the session is left unusable (Acik() is false).
    void Acilis();
    bool Acik() const { return m_acik; }
    // Closes and reopens both connections before document work; a failure shows its
    // message and stops the caller silently (a failed read connection leaves the write one
    // alone). The texts are the program's own.
    void ReConn_to_DB();
    void ReConn_to_DB(const QString& roHatasi, const QString& yazmaHatasi);
    // Asks the server to end the write connection's own attachment (outside any transaction).
    void pDeadLock();
    void GunlukKurlar();
    void Yol();
    static QString GetPcName();

    // ---- session values (company opening) -----------------------------------------
    QString glbKullaniciAdi;
    QString glbUlkeKodu, glbFirmaKodu, glbBarkodTipi, DefaultKur, varsayilantevkifat;
    QString VarsayilanUyariYuzdesi, VarsayilanKritikYuzde, glbKurYolu, glbEFaturaGoruntuleme, glbKurSirket;
    QString glbKurSaat, glbKareKodDeger, glbKareKodSecenek;
    double DefaultKdvOran = 0, DefaultAlisKdvOran = 0;
    int FinansKurTipi = 0, EskiTariheKayit = 0, SiraliModelKod = 0, FaturaCinsi = 0, KumasMaliyet = 0;
    int FLGCEKSADECEMUSTERIDENALINSIN = 0, FLGCEKSADECESATICIYAVERILSIN = 0, FLGSENETSADECEMUSTERIDENALINSIN = 0, FLGSENETSADECESATICIYAVERILSIN = 0, FLGFTRSADECEMUSTERIYEVERILSIN = 0;
    int FLGFTRSADECESATICIDANALINSIN = 0, FaturaTarih = 0, DepoMevcut = 0, SatisBirimFiyat = 0, EskiYeniBakiye = 0;
    int OnMhsEtkilenmesin = 0, NakilOnay = 0, EanSonBarkod = 0, SatisListeFiyat = 0, CariEkstreDevir = 0;
    int FisCariHesap = 0, SatisSeri = 0, FinansDrm = 0, MtSec = 0, ModelAsorti = 0;
    QString SKMKKodStil;
    int FLGALISSIPARIS = 0, FLGOZELICMAL = 0, FLGSATISSIPARIS = 0, FLGSTOKEKSIGENEL = 0, FLGPARTIEKSIGENEL = 0;
    int FLGBARKODEKSIGENEL = 0, FLGSTOKEKSIDEPO = 0, FLGPARTIEKSIDEPO = 0, FLGBARKODEKSIDEPO = 0, MetaKartKurTipi = 0;
    int MetaHareketRaporKurTipi = 0, FlgEntegreGun = 0, FLGURETIMSARF = 0;
    // default sales term: days and method position (DEFAULTSATISVADESI, see core/SatisVadesi.h)
    int DEFAULTSATISVADESI = 0, DEFAULTSATISUSULU = 1;
    // set by the preferences screen's save only; the opening does not read them
    QString HesapMask;   // edit mask of ledger account numbers
    int AsortiBarkodTakibi = 0, ModelResimTakibi = 0, YariMamulTakibi = 0;
    // company identity (table firma)
    QString glbFirmaadi, glbFirmaunvan, glbFirmaunvan2, glbFirmadonem, glbFirmaadres1;
    QString glbFirmaadres2, glbFirmasemt, glbFirmail, glbFirmaulke, glbFirmatelno;
    QString glbFirmafaxno, glbFirmaemail, glbFirmaweb, glbFirmavergino, glbFirmavergidairesi;
    QString glbFirmaefaturaid, glbFirmaefaturaresim, glbFirmaefaturaimg;
    double BasariliKarli = 0, BasariliHizli = 0, BasariliSatis = 0, StandartKarli = 0, BasarisizKarli = 0,
           BasarisizSatis = 0;
    double KurAlisUsd = 0, KurSatisUsd = 0, KurAlisEur = 0, KurSatisEur = 0, KurAlisGbp = 0, KurSatisGbp = 0;
    // ledger root accounts (om_pr_rooter)
    QString Alis, AlisIade, AlisIskonto, AlisKdv, Banka, CekDuzPortfoy;
    QString CekCiro, CekKarsiliksiz, CekKaynak, CekTeminat, Demirbaslar, GenelKaynak;
    QString Kasa, KKPortfoy, Ortaklar, PersonelOdeme, Satis, satisIade;
    QString SatisIskonto, SatisKdv, SenetDuzPortfoy, SenetKarsiliksiz, SenetKaynak, SenetTeminat;
    QString krediler, transferler;
    double SabitKurUsd = 0, SabitKurEur = 0, SabitKurGbp = 0;
    QString PCOndalikSimgesi, PCBasamakAyraci;

    // lists created empty by every opening
    QStringList SLDepoList_KartNo, SLDepoList_Unvan, SLCariList_KartNo, SLCariList_Unvan;
    QStringList SLCariList_VergiNo, SLCariList_SadakatKartNo, SLCariList_DefaultPB, SLCariList_OnMhsHesapNo;
    QStringList SLCariList_CariLimit, SLCariList_KarsiliksizLimit, SLCariList_CekLimit, SLCariList_SiparisLimit;
    QStringList SLCariList_ToplamLimit, SLCinsList_Kod, SLCinsList_Unvan, SLCinsList_FlgAlinabilir;
    QStringList SLCinsList_FlgSatilabilir, SLCinsList_FlgUretilebilir, SLStokKodList_KartNo, SLStokKodList_Unvan;
    QStringList SLStokKodList_SeriAdet, SLStokKodList_Resim, SLModelList_KartNo, SLModelList_Unvan;
    QStringList SLModelList_Resim, SLBankaList_BankaNo, SLBankalist_Unvan, SLfasoncuList_FasoncuNo;
    QStringList SLFasonculist_Unvan, SLIstasyonList_Unvan, SLIstasyonList_KartNo, SLSiparisList_Unvan;
    QStringList SLSiparisList_KartNo, SLUEList_KartNo, SLUEList_Unvan, SLNumuneList_KartNo;
    QStringList SLNumuneList_Unvan, SLNumuneList_Resim, SLUrunList_Model, SLUrunList_BF;
    QStringList SLUrunList_BCode, SLHesapno_HesapNo, SLHesapno_Unvan, SLTumHesap_HesapNo;
    QStringList SLTumHesap_Unvan, SLYetki_FormKod, SLYetki_Yetki, SLYetki_Ekleme;
    QStringList SLYetki_Silme, SLYetki_Duzeltme, SLDepoKartYetki, SLKasaKartYetki;
    QStringList SLBankaKartYetki, SLCekKartYetki, SLMusteriKartYetki, SLSaticiKartYetki;
    QStringList SLKebirKartYetki, SLFiyatListesiYetki, SLPosCihaziYetki, SLKurList_TarihPB;
    QStringList SLKurList_Deger, SLModelMaliyetList_kod, SLModelMaliyetList_Deger, SLBCariNo;
    QStringList SLParaBirimleri, glbSLSabitKur;

    // set by the login
    QString MagazaKod;
    int DepoRoot = 0, KasaRoot = 0, BankaRoot = 0, CekRoot = 0, MusteriRoot = 0, SaticiRoot = 0, KebirRoot = 0,
        FiyatListesiRoot = 0, PosCihaziRoot = 0, mesajroot = 0;
    double KullaniciIskonto = 0;
    QString cbTema, AnaMenuVersion, glbEkranAyarlari;
    int glbMonitorGiris = -1, glbMonitorForm = -1, glbMonitorHareket = -1, glbMonitorRapor = -1,
        glbMonitorEkran2 = -1;
    bool AraOk = false;
    // results of the discount dialog and the old-prices popup
    double Iskonto1 = 0, Iskonto2 = 0, Iskonto3 = 0, Iskonto4 = 0, TFGBF = 0;
    int AcikForm = 0;
    // form number chosen in the form search, empty when nothing was chosen
    QString pArama;
    // language chosen at login ("TR", "ENG", "FRA"): the target of every caption translation
    QString cbDil = QStringLiteral("TR");
    // file name of the open period database, shown in the forms' status bars
    QString veritabani;

    // ---- shared inserts ------------------------------------------------------------
    // Every field is bound on every use: nothing carries over from the previous row.
    struct CariHareketRow {
        qint64 HareketNo = 0;
        QString CariNo;
        QDate Tarih;
        QTime Saat;
        QString Tip, Drm, Aciklama, Urun;
        double BirimFiyat = 0, Miktar = 0;
        QDate Vade;
        QString Karsiliksiz = QStringLiteral("0");
        QString ParaBirimi, DParaBirimi;
        double Kur = 0;
        QString OriginTablo, OriginID;
        double Borc = 0, Alacak = 0;
        double DBORC_YTL = 0, DBORC_EUR = 0, DBORC_USD = 0, DBORC_GBP = 0;
        double DALACAK_YTL = 0, DALACAK_EUR = 0, DALACAK_USD = 0, DALACAK_GBP = 0;
        QDate SysTarih;
        QTime SysSaat;
        QString SysKullanici;
        int flgKurFarki = 0;
        double KurN[9] = {};   // Kur1..Kur9
    };
    struct DetCariHareketRow {
        QString CariNo;
        QString Karsiliksiz = QStringLiteral("0");
        QString ParaBirimi;
        qint64 BorcHareketNo = 0, AlacakHareketNo = 0;
        double Tutar = 0;
    };
    struct BasFisRow {
        qint64 HareketNo = 0;
        QDate Tarih;
        QTime Saat;
        QString Drm, OriginTablo, OriginTip, OriginID;
        QString TTM;   // voucher kind, e.g. "MAHSUP"
        qint64 GunlukFisNo = 0;
        QDate SysTarih;
        QTime SysSaat;
        QString SysKullanici;
        double KurUsd = 0, KurEUR = 0, KurGBP = 0;
        double KurN[9] = {};   // Kur1..Kur9, written only by the "with rates" statement
    };
    struct DetFisRow {
        qint64 HareketNo = 0;
        int SiraNo = 0;
        QString HesapNo;
        double BorcTutar = 0, AlacakTutar = 0;
        QString Aciklama;
        double miktar = 0, birimFiyat = 0;
        double BorcTutarYTL = 0, AlacakTutarYTL = 0, BorcTutarUSD = 0, AlacakTutarUSD = 0, BorcTutarEUR = 0,
               AlacakTutarEUR = 0, BorcTutarGBP = 0, AlacakTutarGBP = 0;
        QString ParaBirimi;
        int FlgKurFarki = 0;
        QString DParaBirimi;
        double Masraf = 0;
    };
    void qInsCariHareketTarvenli(const CariHareketRow& r);
    void qInsDetCariHareket(const DetCariHareketRow& r);
    void qinsBasFisTarvenli(const BasFisRow& r);
    void qInsBasFis(const BasFisRow& r);
    void qInsDetFis(const DetFisRow& r);

    // ---- named counters ----------------------------------------------------------
    // The next number of a counter as a proposal for display (nothing is reserved).
    QString HareketNoOku(const QString& pTabloadi);
    // Stores a used number inside the caller's write transaction; never moves a counter back.
    void HareketNoGuncelle(const QString& pTabloAdi, qint64 pDeger);
    // Draws the next number atomically inside the caller's write transaction (the row is
    // created when missing). Two workstations never get the same number; a save holds the
    // counter's row until it ends, so numbers stay gap-free.
    qint64 HareketNoAl(const QString& pTabloAdi);

    // ---- value helpers -----------------------------------------------------------
    static QString SifirliYasla(const QString& pString, int pLength, QChar pYonelim);
    static QString Yasla(const QString& pString, int pLength, QChar pYonelim);
    static QString Karakter(const QString& pString, int adet);
    // Five decimals, half to even: the precision the vouchers keep their columns in (the
    // earlier name Round2 said two and misled its readers).
    static double Round5(double pDeger);
    // Money to the kuruş: two decimals, half away from zero on the decimal value (10.555
    // gives 10.56 although its binary value lies just below).
    static double round2(double pDeger);
    static QString Replace(const QString& Dest, const QString& SubStr, const QString& Str);
    static QString noktasil(const QString& ifade);
    static double UnFormat(const QString& pFormatli);
    static double StrtoFloat3(const QString& pBasamakAyraci, const QString& pOndalikSimgesi,
                              const QString& pDeger);
    static int MetinAyikla(const QString& pMetin);
    static int CountStr(const QString& ASearchFor, const QString& ASearchIn);
    static QDate BirAyArtir(const QDate& pTarih);
    static QString AyIsim(int pAy);
    static QString getayUnvan(int pAy);
    static void TarihFormati();
    int GetKKTaksitSayisi(const QString& pKKislemNo);

    static QDate GetSqlDate();
    static QTime GetSqlTime();

    // ---- form and card rights ------------------------------------------------------
    // The configured administrator name, matched exactly; never anyone when the program's
    // policy gives no name rights of its own (the store terminal).
    bool IsAdmin(const QString& kullanici) const;
    bool YoneticiAyricaligi = true;
    bool YetkisiVarmi(const QString& KullaniciAdi, int Tag);
    void FillYetki();
    bool GetYetkiList(int pFormKod) const;
    bool GetYetkiEklemeList(int pFormKod) const;
    bool GetYetkiSilmeList(int pFormKod) const;
    bool GetYetkiDuzeltmeList(int pFormKod) const;
    void FillKartYetkiList(const QString& pKullaniciAdi);
    QString GetDepoKartFiltre(const QString& pKartName) const;
    QString GetKasaKartFiltre(const QString& pKartName) const;
    QString GetBankaKartFiltre(const QString& pKartName) const;
    QString GetCekKartFiltre(const QString& pKartName) const;
    QString GetMahsupKartFiltre(const QString& pKartName) const;
    QString GetFiyatListesiKartFiltre(const QString& pKartName) const;
    QString GetPosCihaziKartFiltre(const QString& pKartName) const;
    QString GetCariKartFiltre(const QString& pKartName) const;
    QString KartYetkim(const QString& pKullanici, const QString& pTip);
    // The card-terminal condition of KartYetkim names the ledger account (hesapno); the
    // store terminal names the card (kartno).
    bool PosCihaziKartNoIle = false;
    int KartYetkiVarMi(const QString& pKullanici, const QString& pTip, const QString& pKartNo);
    void KartYetkilendirme(const QString& pTip, const QString& pKartNo);
    void setKartVisibleAndValue(QLineEdit* edit, const QString& pTIP, QWidget* lbl_kartname, QWidget* lbl_kartinfo);
    QString DepoYetkim, CariYetkim, FiyatListesiYetkim;
    // The islem (1 change, 2 delete) of the user's approved request for the document, else 0;
    // the latest request of the kind word (any letter case) and number decides. A number
    // that is not whole throws ConvertError.
    int IstekKontrol(const QString& pKullanici, const QString& pTablo, const QString& pHareket);

    // The module's further services, declared by area.
#include "core/DmGrid.inc"
#include "core/DmLookups.inc"
#include "core/DmRates.inc"
#include "core/DmLedger.inc"
#include "core/DmMail.inc"
#include "core/DmStock.inc"
#include "core/DmStores.inc"
#include "core/DmOutside.inc"
#include "core/DmKisayol.inc"
#include "core/DmResim.inc"

private:
    void createLists();
    // The counter's row held by the running save from now on (waiting for another save that
    // holds it); remembered for the next save of this kind, which takes it at its first draw.
    void sayacSirasi(const QString& pTabloAdi);
    // Runs a statement on a counter's row, again after another save that held it ended.
    template <typename F>
    auto sayacBekle(F&& f) -> decltype(f());
    bool m_acik = false;
    qint64 m_writeRetries = 0, m_counterWaits = 0;
    struct Kayit;   // the save running on DbWrite
    Kayit* m_kayit = nullptr;
    struct SharedInsert;
    std::unique_ptr<SharedInsert> m_insCariHareket, m_insDetCariHareket, m_insBasFisKur, m_insBasFis, m_insDetFis;
    std::unique_ptr<SharedInsert> m_hareketNoAl;   // the counter draw, prepared once per save
    std::unique_ptr<SharedInsert> m_sayacKilidi;   // the counter's row taken without a draw
};

// The one instance of the running program (set by the start-up; tests make their own).
extern TDm* Dm;

} // namespace talvo
