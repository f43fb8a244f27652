#pragma once
// The logged-in user's personal notes (table note): the list by date and id, the editor's
// load and save, and the delete.
#include "core/IleriBildirimler.h"

#include <QDate>
#include <QString>
#include <vector>

namespace talvo {

class NoteService {
public:
    struct Not {
        int id = 0;
        QDate tarih;
        QString baslik, metin;
        bool aktif = false;
    };

    explicit NoteService(TDm& dm) : m_dm(dm) {}

    // The user's notes, today's only when `bugun`, passive ones when `pasif`, by date and id.
    std::vector<Not> liste(const QString& kullanici, bool bugun, bool pasif);
    // The note with that id; id 0 when there is none.
    Not oku(int id);
    // A new note (id 0) belongs to `kullanici`; an empty date is today. Returns the id.
    int kaydet(const QString& kullanici, const Not& n);
    void sil(int id);

private:
    TDm& m_dm;
};

} // namespace talvo
