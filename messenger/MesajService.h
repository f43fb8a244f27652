#pragma once
// What the messenger reads and writes, without its windows: admission, the list of the
// other users with their counts, a conversation, the seen marks and a send.
#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

namespace mesaj {

class TDm;

// One other user of the list: the messages he sent to the current user (hidden ones
// included) and how many of them are unread.
struct KullaniciOzeti {
    QString Gonderen, Unvan;
    int YeniMesaj = 0, ToplamMesaj = 0;
};

// One message of a conversation; BS 1 = received from the partner, 2 = sent to him.
struct KonusmaSatiri {
    qint64 Id = 0;
    QDate Tarih;
    QTime Saat;
    QString Mesaj;
    int Isaret = 0;   // goruldu as loaded: 1 not yet seen by its recipient
    int BS = 0;
};

class MesajService {
public:
    explicit MesajService(TDm& dm) : m_dm(dm) {}

    // 1 for the configured administrator (matched exactly), else the user's mesajroot (0
    // without a kullanici row).
    int mesajroot(const QString& kullanici);
    // Every kullanici row but the current user, ordered by name, with the sums of the
    // messages each sent to him: one grouped query, 0 and 0 for one who sent nothing.
    QList<KullaniciOzeti> ozetler(const QString& kullanici);
    // The partner's messages to the user and the user's to the partner, not hidden, by date
    // and time.
    QList<KonusmaSatiri> konusma(const QString& partner, const QString& kullanici);
    // The loaded messages not sent by the user marked seen, in one write transaction; the
    // connections are opened again first. Nothing is written for no rows.
    void gorulduIsaretle(const QList<KonusmaSatiri>& satirlar, const QString& kullanici);
    // Draws the next "MesajId" and stores the message in one write transaction (goruldu 1,
    // sayi 1, gizle 0, the workstation's date and time); returns its id.
    qint64 gonder(const QString& gonderen, const QString& gonderilen, const QString& metin);

private:
    TDm& m_dm;
};

} // namespace mesaj
