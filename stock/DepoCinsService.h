#pragma once
// The kinds of goods a warehouse holds (sss_pr_depocinsleri): shown by name, stored by kind
// code, which is what the stock pickers compare with the stock card's kind.
#include "core/IleriBildirimler.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace talvo {

struct Cins {
    QString kod, unvan;
};

class DepoCinsService {
public:
    explicit DepoCinsService(TDm& dm) : m_dm(dm) {}

    // Every kind of sss_kr_cins, in the order read.
    QList<Cins> tumCinsler();
    // The warehouse's kind codes, in the order stored.
    QStringList depoCinsleri(const QString& depokod);
    // Rewrites the warehouse's kinds in one write transaction, in list order.
    void kaydet(const QString& depokod, const QStringList& cinsKodlari);

private:
    TDm& m_dm;
};

} // namespace talvo
