#pragma once
// Reading and writing the account card types of one ledger class ("120" customers,
// "320" suppliers); every statement is limited to that class.
#include "core/IleriBildirimler.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace talvo {

struct KartTipiKaydi {
    QString mstip;   // may be empty
    QString unvan;
    bool aktif = true;
};

class KartTipiService {
public:
    KartTipiService(TDm& dm, QString kebir) : m_dm(dm), m_kebir(std::move(kebir)) {}

    QStringList anahtarlar();
    std::optional<KartTipiKaydi> oku(const QString& mstip);
    // The lookup's SQL (codes and names of the class).
    QString aramaSql() const;
    // Insert (yeni) or update of name and flag, one write transaction; a code the class
    // already holds is refused before it.
    void kaydet(const KartTipiKaydi& k, bool yeni);
    // Deletes the type by class, code and name.
    void sil(const QString& mstip, const QString& unvan);

private:
    TDm& m_dm;
    QString m_kebir;
};

} // namespace talvo
