#pragma once
// The currency conversion document: an amount leaves one account of the chart in one
// currency and arrives on another in another currency, with one pre-accounting voucher.
// The service reads, checks, saves and deletes without widgets and fills the conversion
// list; everything one save or delete writes is one write transaction.
#include "core/IleriBildirimler.h"
#include "finance/ParaCevrim.h"
#include "platform/Errors.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <optional>

namespace talvo {

inline constexpr int kDovizCevirimFormNo = 172900;
inline constexpr int kOzelDovizCevirimFormNo = 175800;

struct DovizCevirimBelgesi {
    qint64 hareketNo = 0;
    QString id;
    QString kaynakHesap, hedefHesap;   // alacakhesapno (credited), borchesapno (debited)
    QDate tarih;                       // conversion date: rates and voucher
    QDate dTarih;                      // document date and time
    QTime dSaat;
    double tutar = 0, hedefTutar = 0;
    QString kaynakPb = QStringLiteral("TL"), hedefPb = QStringLiteral("TL");
    QString drm = QStringLiteral("1");
    QString aciklama;
    IslemKurlari kurlar;
    QString linkOnMhsFisNo;            // as loaded
    qint64 degisiklikNo = 0;           // the change number as loaded (core/DegisiklikDenetimi.h)
};

// A save refused before anything is written: the message and the control that gets the focus.
class DovizCevirimRed : public Error {
public:
    DovizCevirimRed(QString message, QString alan)
        : Error(std::move(message), QStringLiteral("EDovizCevirimRed")), m_alan(std::move(alan))
    {
    }
    const QString& alan() const { return m_alan; }

private:
    QString m_alan;
};

// What the form shows for a pair of rates: parity target per source (five decimals), the
// target amount and the TL label.
struct DovizCevirimHesabi {
    double parite = 0;
    double hedefTutar = 0;
    QString yasalTutar;
};

class DovizCevirimService {
public:
    explicit DovizCevirimService(TDm& dm) : m_dm(dm) {}

    // rs, rt: the rates of the source and target currency as the rates grid holds them.
    static DovizCevirimHesabi hesapla(double tutar, const QString& hedefPb, double rs, double rt);

    std::optional<DovizCevirimBelgesi> oku(qint64 hareketNo);
    // Every document number, ascending.
    QList<qint64> numaralar();
    // The checks of a save in order; throws DovizCevirimRed.
    void kontrol(const DovizCevirimBelgesi& b);
    // Checks, then writes in one transaction: a new document draws its number and id; a
    // change claims the loaded one (b.hareketNo, b.degisiklikNo) and replaces the voucher the
    // stored document names. The voucher gets a new number either way. Returns the number.
    qint64 kaydet(DovizCevirimBelgesi& b, bool yeni);
    // Claims the document as loaded, then removes it and the voucher it names.
    void sil(qint64 hareketNo, qint64 degisiklikNo);

    // The list of the conversions dated d1 … d2: the fields of the list screen in order.
    static void listeAlanlari(MemTable& mt);
    void liste(const QDate& d1, const QDate& d2, MemTable& mt);

private:
    void fisYaz(const DovizCevirimBelgesi& b, qint64 fisNo, const QString& hedefAciklama);

    TDm& m_dm;
};

} // namespace talvo
