#pragma once
// The marketplace sales documents: rows another program writes into sss_hr_baspazaryeri and
// sss_hr_detpazaryeri. This side reads them within the user's warehouses and stores, finds the
// receipts made for the sale, works out the amounts still due and cancels a sale with a
// reason (the only write: the header's deletion columns).
#include "core/IleriBildirimler.h"
#include "finance/ParaCevrim.h"
#include "platform/Errors.h"
#include "sales/SatisBelgesi.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <optional>

namespace talvo {

struct PazarYeriSatiri {
    int siraNo = 0;
    QString modelKod, barkodNo, stokKod, paraBirimi;
    double miktar = 0, listeFiyat = 0, iskonto = 0, iskTutar = 0, birimFiyat = 0, bcode = 0, tutar = 0, kdvOran = 0,
           kdvTutar = 0, topTutar = 0;
};

struct PazarYeriBelgesi {
    qint64 hareketNo = 0;
    QString id, cariNo, depoKod, magazaKod, musteriTemsilci, aciklama, paraBirimi, ulke, sysKullanici;
    QDate tarih;
    QTime saat;
    double kur1 = 0, kur2 = 0, kur3 = 0;   // 0: the day's rate applies
    qint64 linkFatura = 0;
    QString fbMusteri, fbYetkili, fbVergiNo, fbVergiDairesi, fbTel, fbSemt, fbIl, fbUlke, fbAdres;
    bool silindi = false;
    qint64 degisiklikNo = 0;   // the change number as loaded (core/DegisiklikDenetimi.h)
    QList<PazarYeriSatiri> satirlar;
};

// "TUTARLAR" and "KALAN ÖDEME" in TL, USD, EUR; a panel whose rate is missing has no value.
struct PazarYeriTutarlari {
    std::optional<double> tutar[3], kalan[3];
};

// A delete refused (the exact message); nothing was written.
class PazarYeriRed : public Error {
public:
    explicit PazarYeriRed(QString message) : Error(std::move(message), QStringLiteral("EPazarYeriRed")) {}
};

// The reason of a cancellation kept in `pazaryeridurum`.
enum class PazarYeriNeden { Diger = 1, Iade = 2, Iptal = 3 };

class PazarYeriBelgesiService {
public:
    explicit PazarYeriBelgesiService(TDm& dm) : m_dm(dm) {}

    // The document when its warehouse is one of the user's (deleted ones too, marked).
    std::optional<PazarYeriBelgesi> oku(qint64 hareketNo);
    // Live documents within the user's warehouses and stores, by number.
    QList<qint64> numaralar();
    // The number lookup's SQL (the dialog runs it as given).
    QString numaraAramaSql() const;
    // The number the counter would give next (nothing reserved).
    QString sonrakiNo();
    // The receipts made for the sale (ht 1, shn = the number), as the despatch finds them.
    Tahsilatlar tahsilatlar(qint64 hareketNo);
    // The header's invoice link, 0 when none (or no such document).
    qint64 faturaKayitliMi(qint64 hareketNo);
    // T = the lines' gross total in the document currency, P = paid in it; converted with the
    // document's rates (TL counting 1), never by a rate of 0.
    static PazarYeriTutarlari tutarlar(const IslemKurlari& k, const QString& pb, double toplam, double odenen);
    // One write transaction: the header marked deleted with the reason, only while it is as
    // loaded, live, not invoiced and without receipts (checked again inside the transaction).
    void sil(qint64 hareketNo, qint64 degisiklikNo, PazarYeriNeden neden);

private:
    QString depoKosulu(const QString& kolon) const;
    QString magazaKosulu() const;

    TDm& m_dm;
};

} // namespace talvo
