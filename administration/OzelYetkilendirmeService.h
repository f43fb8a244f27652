#pragma once
// Record rights: the cards of one kind with one user's right on each, and the save that
// replaces the user's rows of that kind in one transaction.
#include "core/IleriBildirimler.h"

#include <QString>
#include <QStringList>

namespace talvo {

class OzelYetkilendirmeService {
public:
    explicit OzelYetkilendirmeService(TDm& dm);

    // The nine kind words in the order of the list "TIP".
    static QStringList tipler();
    // KartNo, Unvan, Yetki.
    static void alanlariKur(MemTable& mt);
    // The kind's cards with the user's right into mt. A kind without cards leaves mt as it
    // was and returns false. An unknown kind throws.
    bool listele(const QString& tip, const QString& kullanici, MemTable& mt);
    // The user's rows of the kind replaced by one row per listed card (yetki 1 or 0).
    void kaydet(const QString& tip, const QString& kullanici, const MemTable& mt);

private:
    TDm& m_dm;
};

} // namespace talvo
