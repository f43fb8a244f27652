#pragma once
// Reading and writing consumption centres (`sss_kr_sarfmerkezi`). The code is the key the
// slips store: trimmed, required and unique, checked inside the save's transaction.
#include "core/IleriBildirimler.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>

namespace talvo {

struct SarfMerkezi {
    QString kod, unvan;
    QDate tarih;
    QTime saat;
    bool aktif = true;
};

class SarfMerkeziService {
public:
    explicit SarfMerkeziService(TDm& dm) : m_dm(dm) {}

    static inline const QString kUnvanBos = QStringLiteral("Ünvan Alanı Boş Olamaz!");
    static inline const QString kKodBos = QStringLiteral("Sarf Merkezi Kodu Boş Olamaz!");
    static inline const QString kKodVar = QStringLiteral("Bu Sarf Merkezi Kodu Zaten Kayıtlı!");

    // The codes in their text order (navigation).
    QStringList kodlar();
    std::optional<SarfMerkezi> oku(const QString& kod);
    // One write transaction; a refusal (TanimRet) writes nothing.
    void kaydet(const SarfMerkezi& m, bool yeni);
    void sil(const QString& kod);

private:
    TDm& m_dm;
};

} // namespace talvo
