#pragma once
// The data module: the read and write connections of the open company-and-period
// database, the session state loaded at company opening and the services every screen
// calls.
#include "platform/Database.h"

#include <QDate>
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
    QString DbServerYolu;      // server name, empty for a local database
    QString DbAjandaYol;
    QString ExeYolu;           // program folder, ending with a separator

    // Opens both connections on the given parameters (used by the company opening).
    void openConnections(const ConnectionParams& params);

    // Runs `work` inside one write transaction on DbWrite: commit on success, rollback on
    // any error. A row conflict with another workstation retries the whole work (at most
    // 5 times); other errors reach the caller after the rollback.
    void writeTransaction(const std::function<void()>& work);

    // ---- named counters ----------------------------------------------------------
    // The next number of a counter as a proposal for display (nothing is reserved).
    QString HareketNoOku(const QString& pTabloadi);
    // Stores a used number inside the caller's write transaction; never moves a counter back.
    void HareketNoGuncelle(const QString& pTabloAdi, qint64 pDeger);
    // Draws the next number atomically inside the caller's write transaction (the row is
    // created when missing). Two workstations never get the same number.
    qint64 HareketNoAl(const QString& pTabloAdi);

    // ---- value helpers -----------------------------------------------------------
    static QString SifirliYasla(const QString& pString, int pLength, QChar pYonelim);
    static QString Yasla(const QString& pString, int pLength, QChar pYonelim);
    static QString Karakter(const QString& pString, int adet);
    static double Round2(double pDeger);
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
};

// The one instance of the running program (set by the start-up; tests make their own).
extern TDm* Dm;

} // namespace talvo
