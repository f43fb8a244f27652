#pragma once
// The tasks of one production order: the fixed elements and the automatic templates, the
// stored set merged by element, and the whole set replaced by a save.
#include "core/IleriBildirimler.h"
#include "production/UretimHatti.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace talvo {

struct GorevAnahtari {
    QString tip, modelKod;
    qint64 siparisNo = 0, kokuENo = 0;
    double miktar = 0;
};

struct GorevSatiri {
    int siraNo = 0;
    QString unsur, istasyon, kullanici, sysKullanici;
    QDateTime planlananTarih;
    QDate sysTarih;
    bool yetki = false, tamamlandi = false;
};

struct GorevSablonu {
    QString unsur, istasyon, kullanici;
    bool otomatik = false;
};

class GorevTanimlaService {
public:
    explicit GorevTanimlaService(TDm& dm) : m_dm(dm) {}

    static const QStringList& sabitUnsurlar();   // "Ham Madde", "Yardımcı Malzemeler", "Ambalaj Malzemeleri"

    QStringList istasyonlar(const QString& modelKod);   // the model's stations
    QStringList kullanicilar();
    QStringList sablonUnsurlari();                       // distinct template elements
    QList<GorevSablonu> otomatikSablonlar();
    std::optional<GorevSablonu> sablon(const QString& unsur);
    QList<GorevSatiri> kayitlilar(const GorevAnahtari& a);

    // A ticked row without element, station or user is refused (UretimRed) before anything is
    // written; then one transaction replaces the order's set. A task stored as done stays done.
    void kaydet(const GorevAnahtari& a, const QList<GorevSatiri>& satirlar);

private:
    TDm& m_dm;
};

} // namespace talvo
