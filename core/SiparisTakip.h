#pragma once
// The sales orders a despatch delivers, for the main program's despatch and the store
// terminal's sales slips alike: the two order checks of the save, the delivered quantity
// moved in place (never read and written back, so deliveries from several workstations add
// up), the order-line states after a save or a deletion and the access log. Every write
// runs on the write connection inside the caller's open transaction.
#include "core/IleriBildirimler.h"
#include "platform/Database.h"
#include "platform/Errors.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace talvo {

// A save or delete refused (the exact message); nothing was written.
class SatisRed : public Error {
public:
    explicit SatisRed(QString message) : Error(std::move(message), QStringLiteral("ESatisRed")) {}
};

// An order link of a despatch line.
struct SiparisBaglantisi {
    qint64 siparisNo = 0;
    int sipSNo = 0;
    QString stokKod;
};

class SiparisTakip {
public:
    explicit SiparisTakip(TDm& dm) : m_dm(dm) {}
    TDm& dm() const { return m_dm; }

    // The order checks of one line (order number n not 0): the refusal text, empty when
    // the order holds the stock code and belongs to the account.
    QString kontrol(qint64 siparisNo, const QString& stokKod, const QString& cariNo);
    // The same with the order's window when `gun` is a day: the order of the account must
    // hold it between its start and end dates. `terminal`: the store terminal's wording of
    // the account refusal.
    QString kontrol(qint64 siparisNo, const QString& stokKod, const QString& cariNo, const QDate& gun,
                    bool terminal = false);
    // "Ekle" adds, "Cikart" takes off the order line's delivered quantity; another word
    // does nothing. With a stock code only a line of that code moves. Returns the rows
    // moved. Throws when no write transaction is open.
    int SiparisGuncelle(qint64 siparisNo, int sipSNo, const QString& durum, double miktar,
                        const QString& stokKod = QString());
    // A stored despatch line's quantity given back to its order line ("Cikart"); a line that
    // is no longer there refuses the save (SatisRed), nothing being given back to nothing.
    void geriVer(qint64 siparisNo, int sipSNo, double miktar);
    // The states of the order lines the despatch lines name (their orders each once, in the
    // order of first occurrence): each line by its own open quantity when a despatch line
    // names it or its stock code, else 3 for a line delivered in full. Reads
    // and writes inside the caller's transaction, so it sees that transaction's quantities.
    // Returns the stock codes of the lines it closed past their ordered quantity, for the
    // message after the commit.
    QStringList SatisDurumKontrol(const QList<SiparisBaglantisi>& satirlar);
    // The first line of the order with the stock code (0: none), for a link without a line.
    int ilkSatir(qint64 siparisNo, const QString& stokKod);
    // One `whois` row (today, now, the user), inside the caller's open transaction.
    void whoIs(const QString& tur, qint64 hareketNo, double miktar, double tutar);

    // The order-line lookup's delivered quantity of line alias `d` of order `b`: despatched
    // less returned, by order and stock code, over live documents. Null when neither exists
    // (bosKalir), else 0.
    static QString gidenIfadesi(bool bosKalir);
    static QString uyumsuzStokMesaji(qint64 siparisNo, const QString& stokKod);

private:
    void yazmaAcik() const;
    TDm& m_dm;
    // the delivered-quantity updates, prepared once per transaction: [sign][with stock code]
    std::optional<SqlQuery> m_guncelle[2][2];
    quint64 m_islem = 0;
};

// The SQL condition "a live collection exists for the sale numbered h.hareketno" over the five
// receipt tables (the caller's header carries the alias h).
QString canliTahsilatKosulu();

// The stock check of a changed quantity in edit mode: the difference against the line as it
// was loaded (same line number and stock code), 0 when the line is new, its stock code
// changed or the quantity did not move.
double oncekiKayitFarki(const QStringList& osiraNo, const QStringList& ostokKod, const QStringList& omiktar,
                        const QString& siraNo, const QString& stokKod, double miktar);

} // namespace talvo
