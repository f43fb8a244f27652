#pragma once
// Reading and writing card payment devices. A new device takes its number from the
// counter "KKKartNo" inside the save's own transaction; the number shown before is only
// a proposal.
#include "core/IleriBildirimler.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace talvo {

struct CihazKaydi {
    QString kartno;          // three digits
    QString unvan;
    QString bankano, subeno; // as typed: stored as whole numbers
    QString portfoyno, tahsilhesapno;
    QString vadegun;         // as shown: stored as a whole number
};

class KrediKartiCihazService {
public:
    explicit KrediKartiCihazService(TDm& dm) : m_dm(dm) {}

    static const QString kSayac;   // "KKKartNo"
    // A device number in three digits with zeros on the left; a longer one is never cut.
    static QString UcHane(const QString& no);

    QStringList anahtarlar();
    std::optional<CihazKaydi> oku(const QString& kartno);
    // The number Ekle shows: the counter's next value (nothing is reserved).
    QString oneri();

    // Lookup SQL of the four fields (read connection).
    static QString bankaSql();
    static QString subeSql(const QString& bankano);
    static QString portfoySql();
    QString tahsilSql() const;   // within the user's bank-card rights
    // True when the user's bank-card rights allow the account (the lookup's condition).
    bool tahsilYetkili(const QString& hesapno);

    // Checks in the screen's order, conversions, the collection-account right, then one
    // write transaction: a new device draws its number, is inserted under it; a changed
    // one is updated; the user gets "POSCIHAZI" on it. Returns the stored number.
    QString kaydet(const CihazKaydi& k, bool yeni);
    void sil(const QString& kartno);

private:
    TDm& m_dm;
};

} // namespace talvo
