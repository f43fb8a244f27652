#pragma once
// The personal day agenda of both main menus, without widgets: the agenda database
// Shaduler.fdb of the agenda folder (shared by every user of the folder, each row carries its
// user), the day of one user, and the save and delete of an appointment together with its
// lane (one lane per location, user and day).
#include "core/IleriBildirimler.h"
#include "platform/Database.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

namespace talvo {

struct Randevu {
    int uniqueId = 0;   // 0: not saved yet
    QString subject;
    bool allDay = false;
    QDateTime start, end;
    int label = 0;       // index of the label colour
    QString location;
    QString description;
    QDateTime reminderDate;   // invalid: no reminder
    int resourceId = 0;       // the lane, set by the save

    // Minutes between the reminder and the start (stored as ReminderStart).
    int reminderStart() const;
    // The day the appointment belongs to: the date of its start.
    QDate gun() const { return start.date(); }
};

struct AjandaSeridi {
    int uniqueId = 0;
    QString resourceName;
};

struct AjandaGunu {
    QList<AjandaSeridi> seritler;
    QList<Randevu> randevular;   // by start
};

class AjandaService {
public:
    static QString dosyaAdi() { return QStringLiteral("Shaduler.fdb"); }
    // The agenda database of a folder: "host:folder" (a host name of two or more characters)
    // opens on that server, anything else on the embedded engine.
    static ConnectionParams baglanti(const QString& klasor);

    explicit AjandaService(TDm& dm);
    ~AjandaService();
    AjandaService(const AjandaService&) = delete;
    AjandaService& operator=(const AjandaService&) = delete;

    // Opens the agenda of the folder: a missing file is created, its tables brought up to
    // date. Throws Error (an empty folder too); the agenda then stays closed.
    void ac(const QString& klasor);
    bool acik() const;
    DbConnection& db() { return *m_db; }

    // The user's appointments and lanes of one day.
    AjandaGunu gunuOku(const QString& kullanici, const QDate& gun);
    // One appointment; uniqueId 0 when there is none.
    Randevu oku(int uniqueId);

    // Saves the appointment (new or changed) for the user, puts it on the lane of its
    // location that day (a new lane numbered from the company's "ResourceId" counter when
    // there is none) and removes the lane it leaves when nothing else uses it; all in one
    // transaction of the agenda. Returns its id. Throws Error; nothing is written then.
    int kaydet(const Randevu& r, const QString& kullanici);
    // Deletes the appointment and its lane when no other appointment uses it.
    void sil(int uniqueId);

    // Tests: runs inside the save after the appointment's own row was written.
    std::function<void()> yazimSonrasi;

private:
    int seritBul(const QString& kullanici, const QDate& gun, const QString& yer);
    int yeniSeritNo();
    void bosSeridiSil(int seritNo);
    void inTransaction(const std::function<void()>& work);

    TDm& m_dm;
    std::unique_ptr<DbConnection> m_db;
};

} // namespace talvo
