#pragma once
// What the general invoice form reads, without widgets: a stored invoice by system number or
// by invoice number, and the walk through the stored invoices of a kind code, ordered by date,
// then system number. Every reading admits only invoices of accounts the user may see: any
// other counts as a number that does not exist.
#include "core/IleriBildirimler.h"
#include "invoicing/FaturaDeposu.h"

#include <QString>
#include <optional>

namespace talvo {

enum class Yon { Ilk, Son, Sonraki, Onceki };

class SerbestFaturaService {
public:
    explicit SerbestFaturaService(TDm& dm) : m_dm(dm) {}

    // The invoice, deleted ones too (the form shows those as empty); nothing when there is
    // no such number or its account is not the user's to see.
    std::optional<Fatura> oku(qint64 sistemno);
    // The first live invoice of the kind code with that number.
    std::optional<qint64> faturaNoIle(const QString& tip, const QString& faturano);
    // The system number the navigation goes to; nothing when the kind has no invoice the user
    // may see. Sonraki/Onceki from `simdiki`: nothing when it is not in the list; at the ends
    // the walk stays where it is.
    std::optional<qint64> git(const QString& tip, Yon yon, qint64 simdiki = 0);

    // The account's earlier prices of a line account and currency: the newest ten, oldest first.
    struct EskiFiyat {
        QDate tarih;
        double fiyat = 0;   // birimfiyat + bcode
        QString pb;
        double miktar = 0;
    };
    QList<EskiFiyat> eskiFiyatlar(const QString& cariNo, const QString& hesapNo, const QString& pb);

private:
    QString hakKosulu(const char* kolon) const;
    TDm& m_dm;
};

} // namespace talvo
