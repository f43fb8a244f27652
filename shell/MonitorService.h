#pragma once
// The user's monitor per window kind (table monitor, one row per user) and the switch in
// his Forms<user>.ini that makes the login read it.
#include "core/IleriBildirimler.h"

#include <QString>
#include <array>
#include <optional>

namespace talvo {

// giris, form, hareket, rapor, ekran2
using MonitorChoice = std::array<int, 5>;

class MonitorService {
public:
    explicit MonitorService(TDm& dm) : m_dm(dm) {}

    // The stored row; every kind 0 without one.
    MonitorChoice read(const QString& user);
    // Replaces the user's row in one write transaction, then sets [AnaMenu] EkranAyarlari
    // "1". A failure leaves the old row and the switch as they were.
    void save(const QString& user, const MonitorChoice& choice);

private:
    TDm& m_dm;
};

} // namespace talvo
