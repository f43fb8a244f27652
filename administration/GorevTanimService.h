#pragma once
// The task templates (table gorevtanim) with the choices of their station and user columns.
#include "core/IleriBildirimler.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace talvo {

class GorevTanimService {
public:
    struct Satir {
        QString unsur, istasyon, kullanici;
        bool otomatik = false;
    };

    explicit GorevTanimService(TDm& dm) : m_dm(dm) {}

    // An empty entry, then the distinct stations ascending / every user.
    QStringList istasyonlar();
    QStringList kullanicilar();
    std::vector<Satir> oku();
    // Replaces every template in one transaction; rows without a task name are dropped.
    void yaz(const std::vector<Satir>& satirlar);

private:
    TDm& m_dm;
};

} // namespace talvo
