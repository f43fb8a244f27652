#pragma once
// Support tickets (table ticket, one row per message or picture): the user's tickets with
// their state counters, one ticket's conversation and the send of its new rows.
#include "core/IleriBildirimler.h"

#include <QString>
#include <utility>
#include <vector>

namespace talvo {

class TicketService {
public:
    struct Kart {
        int ticketno = 0;
        QString baslik, konu;
        bool cevap = false;
        int durum = 0;
    };
    struct Sayaclar {
        int bekleyen = 0, islemde = 0, tamamlandi = 0;
    };
    struct Satir {
        int sirano = 0;
        QString tarih, giden, gelen, resim;
    };

    explicit TicketService(TDm& dm) : m_dm(dm) {}

    // The user's tickets by number; `durum` -1 for every state, `arama` a part of the subject.
    std::vector<Kart> liste(const QString& kullanici, int durum, const QString& arama);
    // Distinct (ticket, state) pairs of all the user's tickets per state.
    Sayaclar sayaclar(const QString& kullanici);
    // One ticket's rows by position, then time.
    std::vector<Satir> konusma(int ticketno);
    // Stores the rows in one transaction; a new ticket (0) draws its number inside it.
    // Returns the number. Nothing is stored or drawn without rows.
    int gonder(int ticketno, const QString& kullanici, const QString& baslik, const QString& konu,
               const QString& tarih, const std::vector<Satir>& satirlar);

    // "#<number> <kind>#" into number and kind.
    static std::pair<QString, QString> Ayristir(const QString& baslik);

private:
    TDm& m_dm;
};

} // namespace talvo
