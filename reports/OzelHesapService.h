#pragma once
// The cash and bank position screens without widgets: the member table (cash or bank), the
// account's voucher lines per currency with the opening balance before the range, today's
// figures, the navigation list, the converted cash totals and the cash summary. Every query
// runs under the user's cash or bank card rights on the account, so an account outside them
// reads as empty.
#include "core/IleriBildirimler.h"
#include "reports/FinansRaporu.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

namespace talvo {

struct OzelHesapTuru {
    const char* sinif;           // "TFOzelKasaEkrani"
    const char* formAdi;         // "FOzelKasaEkrani"
    const char* baslik;          // "OZEL KASA EKRANI"
    int formNo;
    const char* bolum;           // Forms<user>.ini section
    const char* anahtar;         // its key of the last account: "KasaNo"
    const char* alan;            // the account field: "EdtKasaNo"
    const char* unvanAlani;      // "EdtKasaUnvan"
    const char* etiket;          // "KASA NO"
    const char* bosMesaj;        // empty account on refresh
    bool banka;
    RaporHedefi hedefler[3];     // drill-down by OriginTip
    const char* hedefTipleri[3];
    FisRaporuAyari yazdir;       // "YAZDIR": the voucher statement or trial balance
};
const OzelHesapTuru& ozelKasaEkrani();
const OzelHesapTuru& ozelBankaEkrani();

struct HesapHareketi {
    QDate tarih;
    qint64 hareketNo = 0;
    QString originTip, originId, aciklama, hesapNo;
    double borc = 0, alacak = 0;
};
struct HesapDurumu {
    double borc0 = 0, alacak0 = 0;   // before the range
    QList<HesapHareketi> hareketler;
    double acilis() const { return borc0 - alacak0; }
    double kapanis() const;
};

struct KasaOzetSatiri {
    QString hesapNo, pb;
    double borc = 0, alacak = 0;   // the counter lines' sides reversed: what came into the desk
};

// The four converted totals of the cash screen. A label that needs a rate it does not have
// stays empty (nullopt) and is counted; a balance of 0 needs no rate.
struct KasaToplamlari {
    std::optional<double> tl, usd, eur, gbp;
    int eksik = 0;
};
KasaToplamlari kasaToplamlari(double T, double U, double E, double G, double u, double e, double g);
// The rates the totals need (USD, EUR, GBP), for asking them once before the figures.
QStringList gerekenKurlar(double T, double U, double E, double G);

class OzelHesapService {
public:
    OzelHesapService(TDm& dm, const OzelHesapTuru& tur) : m_dm(dm), m_tur(tur) {}

    // The user's card-rights condition on a column.
    QString yetki(const QString& kolon) const;
    // The posting accounts under the root (TDm::Kasa or TDm::Banka) within the rights.
    QString secimListesi() const;
    QStringList hesaplar() const;
    // yon 0 first, 1 previous, 2 next, 3 last; nothing when the shown account is not listed
    // (next and previous) or the list is empty. At either end the same account again.
    static std::optional<QString> gez(const QStringList& hesaplar, int yon, const QString& gosterilen);

    // States 1 and 2, the four exact currency codes, both days included.
    QMap<QString, HesapDurumu> oku(const QString& hesap, const QDate& ilk, const QDate& son) const;
    // Today's net per currency ("YTL" counts as "TL").
    QMap<QString, double> bugun(const QString& hesap) const;
    // The "KASA" vouchers of the range with a line on the desk, every state: their other lines
    // per account and currency.
    QList<KasaOzetSatiri> ozet(const QString& kasa, const QDate& ilk, const QDate& son) const;

    // Fills a movement list: the opening row (Id 1) then the lines with the running balance.
    static void alanlar(MemTable& mt);
    void doldur(MemTable& mt, const HesapDurumu& d, const QDate& ilk) const;

private:
    TDm& m_dm;
    const OzelHesapTuru& m_tur;
};

} // namespace talvo
