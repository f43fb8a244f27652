#pragma once
// The credit-card collection ("KK CEKIM"): an account pays through a POS device, the amount
// split into instalments held on the device's card-receivables portfolio account until the
// bank collects them. The service reads, saves and deletes a collection without widgets;
// one save (header, instalments, voucher, ledger and matching row, every counter) is one
// write transaction.
#include "core/IleriBildirimler.h"
#include "finance/KasaBelgesi.h"
#include "finance/TaksitSihirbazi.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace talvo {

inline constexpr int kKkCekimFormNo = 172510;
// the card suffix after the number: ` no"lu KK `
inline const QString kKkEki = QStringLiteral(" no\"lu KK ");

struct KkCekimBelgesi {
    qint64 islemNo = 0;
    QString id;   // braced GUID
    QString cariNo, posNo, portfoyNo, tahsilHesapNo, aciklama;
    QDate tarih;
    QString tarihMetni;   // as typed, for the conversion message
    QString paraBirimi, cariPb, drm;
    int karsiliksiz = 0;   // 0 "Cari", 1 "Karsiliksiz", 2 "Teminat"
    int ht = 0;            // 0 "SERBEST", 1 "SATIŞA DAİR"
    QString satisNo;       // `shn` while ht is 1
    double kurUsd = 0, kurEur = 0, kurGbp = 0;
    QList<Taksit> taksitler;
    // as stored
    QString linkOnMhsFisNo = QStringLiteral("0"), linkCariHareketNo = QStringLiteral("0");
    QStringList taksitLinkleri;   // each instalment's collection state, "0" while open
    qint64 degisiklikNo = 0;      // the change number as loaded (core/DegisiklikDenetimi.h)
};

class KkCekimService {
public:
    explicit KkCekimService(TDm& dm) : m_dm(dm) {}

    // The collection, when it exists and its POS device is one the user may see.
    std::optional<KkCekimBelgesi> oku(qint64 islemNo);
    // The checks of a save in order; throws KasaRed (nothing drawn, nothing written).
    void kontrol(KkCekimBelgesi& b);
    // Checks, then writes a new collection in one transaction; returns its number.
    qint64 kaydet(KkCekimBelgesi& b);
    // Claims the collection with its loaded change number, removes it, its instalments and
    // voucher and marks its ledger row deleted, in one transaction; refused while an
    // instalment is collected. True when the ledger row is still live afterwards.
    bool sil(qint64 islemNo, qint64 degisiklikNo);

    // Navigation: the collections of the user's POS devices by date, then number; only
    // those of one sale when `satisNo` is given.
    QList<qint64> numaralar(const QString& satisNo = QString());
    // `vadegun` of the device; 0 without one.
    int KKVade(const QString& posNo);
    bool posYetkili(const QString& posNo);
    bool cariYetkili(const QString& cariNo);

    QString numaraAramaSql() const;
    QString cariAramaSql() const;
    QString posAramaSql() const;
    QString portfoyAramaSql() const;
    QString tahsilAramaSql() const;

    static double toplam(const QList<Taksit>& t);
    // The date part of the mean of the due dates; invalid without instalments.
    static QDate ortalamaVade(const QList<Taksit>& t);

private:
    QString cariYetkisi() const;
    TDm& m_dm;
};

} // namespace talvo
