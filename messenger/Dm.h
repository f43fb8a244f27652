#pragma once
// The messenger's data module: a second instance of the shared data core for its two
// connections, save turns and counters, with the messenger's own start-up: the user and
// the period database the main program handed over.
#include "core/Dm.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <functional>

namespace mesaj {

class TDm {
    // first: the references below point into it
    talvo::TDm m_kor;

public:
    TDm();
    TDm(const TDm&) = delete;
    TDm& operator=(const TDm&) = delete;

    talvo::TDm& core() { return m_kor; }

    // The start-up: the program folder, the hand-over, then Acilis(). False when there is no
    // usable connection: "RO açılırken problem" was shown once and the program ends.
    bool DataModuleCreate();
    // Opens both connections on DbYolu (embedded for a local path, the server for
    // "host:path"); throws Abort after "RO açılırken problem" when it cannot.
    void Acilis();
    bool Acik() const { return m_acik; }
    // Opens both connections again before a write; "RO Açılırken Problem" or "Writable
    // Açılırken Problem", then Abort, when one does not open.
    void ReConn_to_DB() { m_kor.ReConn_to_DB(); }
    void writeTransaction(const std::function<void()>& work) { m_kor.writeTransaction(work); }
    // The next message number inside the caller's write transaction (the row made when missing).
    qint64 HareketNoAl(const QString& pTabloAdi) { return m_kor.HareketNoAl(pTabloAdi); }

    // the workstation's own date and time, not the server's
    static QDate GetSqlDate() { return talvo::TDm::GetSqlDate(); }
    static QTime GetSqlTime() { return talvo::TDm::GetSqlTime(); }

    talvo::DbConnection& DbBaglanti = m_kor.DbBaglanti;   // every read
    talvo::DbConnection& DbWrite = m_kor.DbWrite;         // every write

    QString& ExeYolu = m_kor.ExeYolu;
    QString& DbYolu = m_kor.DbYolu;
    QString Firma, Donem;   // read, not used further
    QString& glbKullaniciAdi = m_kor.glbKullaniciAdi;
    QString& cbTema = m_kor.cbTema;
    int mesajroot = 0;

private:
    bool m_acik = false;
};

// The program's one data module while it runs.
extern TDm* Dm;

} // namespace mesaj
