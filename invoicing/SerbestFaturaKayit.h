#pragma once
// The save and the delete of the general invoice, without widgets. A save adds or changes an
// invoice (or waybill) in one write transaction: a change first takes back its old postings
// (the header read again with a lock, and refused when someone changed it meanwhile), then
// the postings, the lines, the header, the counters and the voucher. The delete marks the
// header, frees the movements it covered and takes back its postings and vouchers.
#include "core/IleriBildirimler.h"
#include "invoicing/FaturaDeposu.h"
#include "invoicing/FaturaTurleri.h"
#include "platform/Errors.h"

#include <QString>
#include <optional>

namespace talvo {

struct MhsFatura;

// What the form loaded. A change or a delete claims the stored invoice with its change
// number; what they take back is then read from the stored header.
struct YukluFatura {
    qint64 sistemno = 0;
    QString carino, tip, originTablo, id, linkCariHareketNolar, linkOnMhsFisNo;
    qint64 degisiklikNo = 0;

    static YukluFatura of(const FaturaBaslik& b)
    {
        return {b.sistemno, b.carino.trimmed(), b.tip.trimmed(), b.originTablo.trimmed(), b.id.trimmed(),
                b.linkCariHareketNolar.trimmed(), b.linkOnMhsFisNo.trimmed(), b.degisiklikNo};
    }
};

struct SerbestFaturaGirdi {
    const FaturaTuru* tur = nullptr;
    bool irs = false;
    bool degistir = false;
    FaturaBaslik baslik;            // header as the form shows it (sistemno and id ignored when adding)
    QList<FaturaSatiri> satirlar;   // in grid order, amounts in their line currency
    YukluFatura yuklu;              // change mode: what was read
};

struct SerbestFaturaSonuc {
    qint64 sistemno = 0;
    QString cariListesi;
    bool silmeUyarisi = false;      // old postings still live after the commit (a warning only)
};

struct SerbestFaturaRed {
    QString mesaj;
    QString odak;
};

// A stop inside the transaction that has its own message before the failure text.
class CariKayitHatasi : public Error {
public:
    explicit CariKayitHatasi(QString m) : Error(std::move(m), QStringLiteral("ECariKayitHatasi")) {}
};

class SerbestFaturaKayit {
public:
    explicit SerbestFaturaKayit(TDm& dm) : m_dm(dm) {}

    // The checks before anything is written, in their order.
    std::optional<SerbestFaturaRed> kontrol(const SerbestFaturaGirdi& g) const;
    SerbestFaturaSonuc kaydet(const SerbestFaturaGirdi& g);
    // Marks the invoice deleted and takes back what it wrote; returns the warnings of the
    // checks after the commit (" - EkKdv", " - EkIskonto"), empty when all is well.
    QString sil(const YukluFatura& y);

    // The posting totals in the first line's currency, from the lines as they are written:
    // what the invoice's vouchers post to its account.
    struct Toplamlar {
        QString pb = QStringLiteral("TL");
        double resmi = 0, ikinci = 0;
    };
    static Toplamlar toplamlar(const SerbestFaturaGirdi& g);
    // The lines as they are written: amounts to the kuruş.
    static QList<FaturaSatiri> yazilacakSatirlar(const SerbestFaturaGirdi& g);
    // The invoice as its postings see it. A line's discount is per unit and already out of
    // its price: with a discount account it is posted there (the goods at the list amount),
    // without one it stays in the price.
    static MhsFatura muhasebeGorunumu(TDm& dm, const FaturaBaslik& b, const QList<FaturaSatiri>& satirlar);

private:
    // The claim of a change or a delete with the loaded change number (with `silme` the
    // header is marked deleted); returns the stored header's kind, origin, id, account and
    // ledger links as the claim found them.
    YukluFatura sahiplen(const YukluFatura& y, bool silme);
    void geriAl(const QString& liste, const QString& cari);
    TDm& m_dm;
};

} // namespace talvo
