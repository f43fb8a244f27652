#pragma once
// The account maturity report: each account's balance per currency and dimension, in one
// report currency, with the account's cheques not yet due.
#include "core/Dm.h"
#include "core/IleriBildirimler.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

namespace talvo {

struct CariVadeFiltre {
    bool cariNo = false;
    QString cariNoMetni;
    bool kartTip = false;
    QString kartTipMetni;
    bool drm = false;
    QList<TDm::CheckItem> drmDurumlari;   // "Hepsi", "1", "2", "3"
    bool karsiliksiz = false;
    bool cariBoyut = false, karsiliksizBoyut = false;
    QStringList paraBirimleri;             // the ticked currency-filter entries ("Hepsi" adds nothing)
    bool ms = false;
    bool musteri = false, satici = false;
    QString dokumPb = QStringLiteral("TL");
    QString siralama = QStringLiteral("CariNo");
};

class CariVadeService {
public:
    explicit CariVadeService(TDm& dm) : m_dm(dm) {}

    static const QStringList& siralamalar();   // "CariNo", "Unvan", ...
    // The ledger column suffix of a report currency; anything but TL, USD, EUR, GBP throws.
    static QString dokumKolonu(const QString& pb);
    // The conditions after the base condition, in the report's order.
    static QString kosullar(const CariVadeFiltre& f);
    // The grouped balance query.
    static QString sorgu(const CariVadeFiltre& f);

    // Cheque sums per currency (receipts, endorsements and own cheques add; returns subtract).
    using Toplamlar = QMap<QString, double>;
    // Sums converted into the report currency with the daily selling rates; a currency that
    // would need a rate of 0 counts nothing, GBP never counts.
    static double cevir(const Toplamlar& t, const QString& dokumPb, double usd, double eur);
    // The account's cheques not yet due, in the report currency.
    double VadeCek(const QString& cariNo, const QString& dokumPb);

    // mt_AnaSorgu1: one row per account, currency and dimension with the calculated fields,
    // ordered by the sort choice. `adim` false cancels (Abort).
    static void alanlar(MemTable& mt);
    void satirlar(const CariVadeFiltre& f, MemTable& mt, const std::function<bool(int, int)>& adim = {});

private:
    // Every account's cheques not yet due in one read.
    QHash<QString, Toplamlar> tumCekler();
    TDm& m_dm;
};

} // namespace talvo
