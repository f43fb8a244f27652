#pragma once
// The monthly control: for one kind of finance document and a date range, every document (or
// qualifying line) with its ledger link and voucher link, each checked against the live ledger
// rows and the voucher headers. The flags are read off the grid; nothing is filtered on them.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"

#include <QDate>
#include <QSet>
#include <QStringList>
#include <functional>

namespace talvo {

struct AylikKontrolSecimi {
    QString hareket;   // "Fatura", "Mahsup", "Kasa", "Banka", "Kredi Kartı", "Çek", "Senet"
    QString tip;
    QDate bas, bit;
    bool silinenler = false;
};

class AylikKontrolService {
public:
    explicit AylikKontrolService(TDm& dm) : m_dm(dm) {}

    static QStringList hareketler();                    // blank first
    static QStringList tipler(const QString& hareket);  // blank first
    // The fields of mt_Kritik for a kind, in order; empty for the blank kind.
    static QStringList alanlar(const QString& hareket);

    // Rebuilds `mt` (fields and rows) for the choice. `devam` gets the rows done so far and
    // answers false to cancel: then false and `mt` as it was.
    bool listele(const AylikKontrolSecimi& s, MemTable& mt, const std::function<bool(int, int)>& devam = {});

    // The numbers of a link: invoices keep a list ("12,15,"); anything that is not a whole
    // number is no number.
    static QList<qint64> numaralar(const QString& link);
    // True when every number of the link finds a live ledger row (a link without one: false).
    bool CariKaydi(const QString& link);
    // True when every number of the link finds a voucher header, deleted or not.
    bool FisKaydi(const QString& link);

    // "KONTROL ONAYLA": dates the "AYLIKKONTROL" row `bugun`, creating it when missing.
    void onayla(const QDate& bugun);

    // "EXCEL": the rows as the grid shows them, to AylikKontrol.xlsx in the folder; the path.
    static QString excelYaz(const MemTable& mt, const QList<int>& satirlar, const QString& klasor);

private:
    // Which of the numbers exist in the table (one read per few hundred numbers).
    QSet<qint64> mevcut(const QString& tablo, bool canli, const QSet<qint64>& numaralar);

    TDm& m_dm;
};

} // namespace talvo
