#pragma once
// Card instalments at the bank: the wholesale collection posts ticked open instalments into
// one voucher (collection account debit, portfolio credit, two lines each) and links each
// instalment to its debit line; the undo deletes exactly those lines again. The link is set
// and reset by conditional updates inside one transaction, so an instalment taken or
// changed on another workstation meanwhile stops the whole operation.
#include "core/IleriBildirimler.h"
#include "finance/ParaCevrim.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace talvo {

inline constexpr int kKkTahsilFormNo = 172520;
inline constexpr int kKkCozumleFormNo = 172530;
inline const QString kPerakende = QStringLiteral("PERAKENDE");

struct KkTaksitSatiri {
    QString islemNo;
    int taksitNo = 0, taksitSayisi = 0;
    QDate tarih, vade;
    QString cariNo, tahsilHesapNo, portfoyNo, paraBirimi;
    double tutar = 0;
    QString link = QStringLiteral("0");   // as listed
    QString taksitMetni() const { return QStringLiteral("%1/%2").arg(taksitNo).arg(taksitSayisi); }
};

class KkTahsilService {
public:
    explicit KkTahsilService(TDm& dm) : m_dm(dm) {}

    // Open instalments (link "0") of the collections dated d1..d2 of the user's POS devices,
    // by due date.
    QList<KkTaksitSatiri> acikTaksitler(const QDate& d1, const QDate& d2);
    // Posts the ticked instalments in one voucher dated `tarih` and links them; or, with
    // `isaretle`, only marks them "-1". Nothing ticked: nothing written, 0. Returns the
    // voucher number. An instalment no longer open throws and nothing is written.
    qint64 kaydet(QList<KkTaksitSatiri> secilen, const QDate& tarih, const IslemKurlari& k, bool isaretle);

    // Posted instalments (link not "0") of collections, live invoices and live retail sales,
    // within the POS-device and account rights, by due date.
    QList<KkTaksitSatiri> bagliTaksitler();
    // Undoes the ticked instalments in one transaction; returns the instalments whose link
    // names no wholesale collection and were left as they are.
    QStringList coz(const QList<KkTaksitSatiri>& secilen);

private:
    TDm& m_dm;
};

} // namespace talvo
