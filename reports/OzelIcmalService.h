#pragma once
// The financial summary without widgets: its 21 rows as one table of data (what each counts,
// how it is placed, what a double click opens), the refresh that computes them and "TOPLAM"
// from one read transaction, and the lists behind the rows (account balances by kind, stock by
// category and model, card receivables by month). Ledger, cheque, note and voucher amounts are
// converted inside the database with GetDokumKur; the cash and stock rules use today's selling
// rates. Rows without a rate add nothing and are counted.
#include "core/IleriBildirimler.h"
#include "reports/CekSenetEkraniArayuz.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace talvo {

// What a summary row opens on a double click.
enum class IcmalAcilis { Yok, Cari, Cek, Senet, Mizan, Stok, KrediKarti };

struct IcmalSatiri {
    enum class Kaynak { Cari, Cek, Senet, Fis, Kasa, Stok };
    const char* baslik;
    Kaynak kaynak;
    // Cari: the account number's prefix, closed accounts left out, karsiliksiz code
    const char* hesap = nullptr;
    bool kapaliHaric = false;
    const char* karsiliksiz = "0";
    // Cek, Senet: the kind, the current place, own documents only, the portfolio roots
    BelgeTipi tip = BelgeTipi::Hepsi;
    const char* yer = nullptr;
    bool kendi = false;
    bool duzPortfoy = false;
    // Fis, Kasa: the om_pr_rooter role whose root the lines start with
    const char* rol = nullptr;
    bool ters = false;            // A > 0 to ALACAK
    bool toplamaGirmez = false;   // left out of "TOPLAM"
    IcmalAcilis acilis = IcmalAcilis::Yok;
    // the cheque and note screens' presets: the ticked karsiliksiz item and status
    const char* acilisKarsiliksiz = nullptr;
    const char* acilisDurum = nullptr;
};
const QList<IcmalSatiri>& icmalSatirlari();

// A shown row: its place in icmalSatirlari (-1 for "TOPLAM"), caption and one amount.
struct IcmalKalemi {
    int satir = -1;
    QString baslik;
    double borc = 0, alacak = 0;
};
struct IcmalSonucu {
    QList<IcmalKalemi> kalemler;   // "TOPLAM" last
    int kurEksik = 0;              // rows and balances left out for want of a rate
    bool stokHesaplanmadi = false; // the stock-cost setting has no rule
};

// Today's selling rates of the cash and stock rules: the data module's; one that is 0 is
// asked once (`sor`, declined: 0) and then left missing.
class BugununKurlari {
public:
    BugununKurlari(const TDm& dm, std::function<double(const QString&)> sor);
    std::optional<double> kur(const QString& pb);
    // A rate that is 0 and was not asked yet.
    bool eksikVar() const;
    // B in currency c as PB: unchanged in PB itself; nothing when c is not one of the four
    // codes or a rate it needs is missing.
    std::optional<double> cevir(double b, const QString& c, const QString& pb);

private:
    QMap<QString, double> m_kur;
    QMap<QString, bool> m_soruldu;
    std::function<double(const QString&)> m_sor;
};

// The text a stock value gets under a cost setting without a rule.
QString stokAyariMetni(int ayar);

struct IcmalCariSatiri {
    QString hesap;   // the account kind (mstip)
    double borc = 0, alacak = 0;
};
struct IcmalStokSatiri {
    QString hesap;   // category or model
    double miktar = 0;
    std::optional<double> ortBF, tutar;   // empty: no rate, or no quantity for OrtBF
};
struct IcmalKKSatiri {
    QString yil, ay;
    double tutar = 0;
};
template <class T>
struct IcmalListesi {
    QList<T> satirlar;
    int kurEksik = 0;
};

class OzelIcmalService {
public:
    explicit OzelIcmalService(TDm& dm) : m_dm(dm) {}

    // The summary at date d in output currency pb, from one read transaction. `devam` is
    // called after each row with (done, 21) and stops the refresh with Abort when false.
    IcmalSonucu hesapla(const QDate& d, const QString& pb, BugununKurlari& kurlar,
                        const std::function<bool(int, int)>& devam = {}) const;

    // The root account of a role read from om_pr_rooter now (the drill-down reads it at the
    // click); empty when the role has none.
    QString kok(const char* rol) const;
    // The trial balance's account range of a root: "<v> arasında <v>9".
    static QString kokAraligi(const QString& v) { return v + QStringLiteral(" arasında ") + v + u'9'; }

    // Balances by account kind, zero ones included, sorted by kind.
    IcmalListesi<IcmalCariSatiri> cari(const QString& karsiliksiz, const QString& hesap, bool kapaliHaric,
                                       const QDate& tarih, const QString& pb) const;
    // Stock by category (cinskod empty) or by model within one category (rows of quantity 0
    // left out); nullopt when the cost setting has no rule.
    std::optional<IcmalListesi<IcmalStokSatiri>> stok(const std::optional<QString>& cinskod, const QDate& tarih, const QString& pb,
                                                      BugununKurlari& kurlar) const;
    // The card-portfolio root's voucher lines by year and month, the date as reference date.
    IcmalListesi<IcmalKKSatiri> krediKarti(const QDate& tarih, const QString& pb) const;

private:
    struct Tutar {
        double a = 0;
        int eksik = 0;
    };
    Tutar cariTutari(const IcmalSatiri& s, const QDate& d, const QString& pb) const;
    Tutar belgeTutari(const IcmalSatiri& s, const QDate& d, const QString& pb) const;
    Tutar fisTutari(const QString& kok, const QDate& d, const QString& pb) const;
    QList<std::pair<QString, double>> kasaBakiyeleri(const QString& kok, const QDate& d, const QString& pb) const;
    Tutar kasaTutari(const QString& kok, const QDate& d, const QString& pb, BugununKurlari& kurlar) const;
    std::array<double, 4> stokParcalari(const QDate& d) const;
    // Asks the rates the cash and stock rules will need that are 0, each once.
    void kurlariSor(const QDate& d, const QString& pb, BugununKurlari& kurlar) const;
    std::optional<Tutar> stokTutari(const QDate& d, const QString& pb, BugununKurlari& kurlar) const;

    TDm& m_dm;
};

} // namespace talvo
