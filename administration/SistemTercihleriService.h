#pragma once
// The system preferences: the 39 keys of sispar2 this screen edits, the routing tables and
// the save of all of them in one transaction.
#include "administration/TercihOrtak.h"

#include <QList>
#include <QPair>

namespace talvo {

class SistemTercihleriService {
public:
    explicit SistemTercihleriService(TDm& dm) : m_dm(dm) {}

    static const std::vector<TercihAnahtari>& anahtarTablosu();
    // The message of a key missing from sispar2 (the screen does not open).
    static QString eksikAnahtarMesaji(const QString& anahtar);

    // One transaction: the keys in their saving order, then the routing rows the user changed.
    void kaydet(const QList<QPair<const TercihAnahtari*, QString>>& degerler, const MemTable& rooter,
                const MemTable& kdvRooter);

private:
    TDm& m_dm;
};

} // namespace talvo
