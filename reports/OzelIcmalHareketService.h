#pragma once
// The movement summary without widgets: every kind of trade and money movement of a date range
// as one table of sections, each totalled by one query in one output currency, or with "HEPSI"
// per its movements' own currency in TL; and the invoices behind a sales or purchase line per
// account. Amounts are converted inside the database with GetDokumKur and rounded per row;
// rows without a factor add nothing and are counted.
#include "core/IleriBildirimler.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

namespace talvo {

// The four grids of the summary.
enum class HareketIzgarasi { Satis, Alis, Gelir, Gider };

struct HareketBolumu {
    enum class Sekil { Fatura, Perakende, Fis, EvrakGiris, EvrakHareket };
    // which retail family a retail section reads
    enum class Perakende { Yok, Satis, Iade };
    // the voucher sections' origin conditions
    enum class Koken { Yok, NakilVeCevirimHaric, NakilHaricCevirim };

    const char* baslik;             // one-sided sections and the debit side
    HareketIzgarasi izgara;
    Sekil sekil;
    const char* baslik2 = nullptr;  // the credit side of a voucher section
    HareketIzgarasi izgara2 = HareketIzgarasi::Gider;
    const char* faturaTipi = nullptr;
    bool muhasebeyeEtkisiz = false;   // only headers with flgonmhsetkilemesin 0
    Perakende perakende = Perakende::Yok;
    const char* rol = nullptr;        // the om_pr_rooter role of a voucher section's root
    Koken koken = Koken::Yok;
    bool cek = true;                  // cheques or notes
    int evrakTipi = 0;                // cektip / senettip
    bool hareketKuru = false;         // the movement reports' rate type, else the finance one

    bool ikiYonlu() const { return baslik2 != nullptr; }
    bool faturaBolumu() const { return sekil == Sekil::Fatura; }
};
// The 28 sections in the order they run and fill their grids.
const QList<HareketBolumu>& hareketBolumleri();

// The output-currency choice that splits by currency.
inline const QString kHepsi = QStringLiteral("HEPSI");

// A shown line: its section (index in hareketBolumleri), side and currency ("HEPSI" only).
struct HareketSatiri {
    int bolum = -1;
    bool alacak = false;
    QString pb;
    QString baslik;
    HareketIzgarasi izgara = HareketIzgarasi::Satis;
    double tutar = 0;
};
struct HareketSonucu {
    QList<HareketSatiri> satirlar;
    int kurEksik = 0;
};

struct HareketDetaySatiri {
    QString carino, unvan, pb;
    double tutar = 0;   // in whole units, as shown
};
struct HareketDetayi {
    bool fatura = false;   // false: the line is not an invoice section's; no columns
    QList<HareketDetaySatiri> satirlar;
    int kurEksik = 0;
};

class OzelIcmalHareketService {
public:
    explicit OzelIcmalHareketService(TDm& dm) : m_dm(dm) {}

    // All sections of [t1, t2] in output currency pb or "HEPSI", from one read transaction.
    // `devam` is called after each section with (done, 28) and stops the run with Abort when
    // false.
    HareketSonucu hesapla(const QDate& t1, const QDate& t2, const QString& pb,
                          const std::function<bool(int, int)>& devam = {}) const;

    // The invoices behind line `s` of a run in output currency pb (the run's own), per account,
    // sorted by name. Not an invoice section: empty, fatura false.
    HareketDetayi detay(const HareketSatiri& s, const QString& pb, const QDate& t1, const QDate& t2) const;

    // "###,###" padded on the left to 14 characters; a longer text stays whole.
    static QString tutarMetni(double v);

private:
    struct Toplam {
        QString pb;
        double borc = 0, alacak = 0;
        int eksik = 0;
    };
    QList<Toplam> bolumToplami(const HareketBolumu& b, const QDate& t1, const QDate& t2, const QString& pb) const;

    TDm& m_dm;
};

} // namespace talvo
