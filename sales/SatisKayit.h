#pragma once
// Saving a sales despatch and closing the sale, without widgets. The form hands over what it
// shows; the service checks it with reads only (every question is asked there), then writes
// in one transaction the despatch, and with "Kapat" the invoice, its ledger rows, its
// vouchers and the closing cash receipt. A failure anywhere rolls back all of it, counters
// included; a row conflict runs the whole save again.
#include "core/IleriBildirimler.h"
#include "sales/SatisBelgesi.h"

#include <QStringList>
#include <optional>

namespace talvo {

// The field a refusal puts the focus on.
enum class SatisOdak { Yok, DepoNo, CariNo, ParaBirimi, Tarih, Mt, Satir, KasaNo, KasaPb };

struct SatisKaydi {
    bool ekle = true;            // add mode; otherwise the change of b.hareketNo
    SatisBelgesi b;              // lines: birimFiyat + bcode is the line's price (BCode)
    bool kapat = false;          // "Kapat": invoice and collect in the same save
    QString kasaNo, kasaPb;      // cash account and "Cari PB" of the closing receipt
    QString cariUnvan;
    // the lines as the despatch was loaded (edit mode): line number, stock code, quantity
    QStringList oSiraNo, oStokKod, oMiktar;
};

struct SatisRet {
    QString mesaj;
    SatisOdak odak = SatisOdak::Yok;
    int satir = -1;   // the line made current (line checks)
};

// The header checks of a priced sales document, in the form's order: warehouse, account,
// currency, lines, the three rates, the representative under MTSEC 1.
std::optional<SatisRet> baslikDenetimi(const TDm& dm, const QString& depoKod, const QString& cariNo,
                                       const QString& paraBirimi, bool satirVar, double kur1, double kur2, double kur3,
                                       const QString& musteriTemsilci);

struct SatisKayitSonucu {
    qint64 hareketNo = 0;
    qint64 sistemNo = 0;      // the invoice ("Kapat" only)
    qint64 kasaIslemNo = 0;   // the closing receipt
    double miktar = 0, tutar = 0;
};

// The closed sale's amounts in the document currency (the invoiced part of a line is its
// quantity × BirimFiyat rounded to cents when that price is above 0).
struct SatisKapanisi {
    double faturali = 0;   // I: invoiced part with its VAT
    double kalan = 0;      // R: what the prices carry above it
    double satir(const SatisSatiri& s) const;
};
SatisKapanisi satisKapanisi(const QList<SatisSatiri>& satirlar);

class SatisKayitService {
public:
    explicit SatisKayitService(TDm& dm) : m_dm(dm) {}

    // Phase 1, reads only: the first refusal in the order of the form's checks; nullopt
    // when the save may go on.
    std::optional<SatisRet> denetle(const SatisKaydi& k);
    // The negative-stock checks of the lines (their questions included), before the write
    // transaction: add mode once per key of the active setting with the key's summed
    // quantity, edit mode each loaded line's change. A refusal or No throws Abort.
    void stokKontrol(const SatisKaydi& k);
    // Phase 2: everything in one write transaction (retried as a whole on a row conflict).
    // SatisRed when an edited despatch was invoiced, deleted or taken over meanwhile.
    SatisKayitSonucu kaydet(const SatisKaydi& k);

    static inline const QString kFaturali = QStringLiteral("Faturalanmış Hareketlerde İşlem Yapılamaz!");

private:
    void satirlariYaz(const SatisKaydi& k, qint64 no, const QString& id, double& miktar, double& tutar);
    void baslikEkle(const SatisKaydi& k, qint64 no, const QString& id, double miktar, double tutar);
    void baslikGuncelle(const SatisKaydi& k);
    void degisiklikHazirla(const SatisKaydi& k, QList<struct SiparisBaglantisi>& baglar);
    qint64 faturaYaz(const SatisKaydi& k, qint64 no, double& tahsil, bool& faturali);
    qint64 tahsilYaz(const SatisKaydi& k, qint64 no, double tahsil, bool faturali);
    TDm& m_dm;
};

} // namespace talvo
