#pragma once
// The reads of the retail exchange: the proposed number, the stored exchanges the user may
// step through, one exchange with both sides and its card instalments, the customer card,
// the devices, the prices of a line and the printed slip. No widgets.
#include "core/IleriBildirimler.h"
#include "pos/HizliSatisFisi.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <array>
#include <optional>

namespace talvo {

struct PerakendeFisBaskisi;

// One stored card payment slot of an exchange.
struct DegisimKartOdemesi {
    QString islemNo, paraBirimi, posNo;
    double tutar = 0;
};

// The retail customer card's fields the exchange shows (empty when there is no card).
struct DegisimMusterisi {
    QString unvan, yetkili, telefon, tcNo, vergiNo, vergiDairesi, semt, il, ulke, adres, ilce, cep, mail;
    QString onMhsHesapNo;   // the card's own pre-accounting account
};

// The header of a stored exchange.
struct PerakendeDegisimKaydi {
    qint64 hareketNo = 0;
    QString id, depoKod, aciklama, paraBirimi, plasiyer, kasiyer;
    QDate tarih;
    QTime saat;
    QString musteriKartNo;
    DegisimMusterisi musteri;   // as stored on the header
    QString kasaNo, kasaParaBirimi;
    double kasaTutar = 0;
    std::array<DegisimKartOdemesi, 3> kart;
    qint64 linkFaturaSistemNo = 0;
    std::array<double, 3> kur{};   // USD, EUR, GBP
    QString onMhsHesapNo, onMhsFisNo, onMhsKasaNo;
    int odemeTuru = 0;
    qint64 degisiklikNo = 0;   // the change number as loaded (core/DegisiklikDenetimi.h)
    QList<KartTaksiti> taksitler;
};

// A line's prices from the stock card or the price lists.
struct DegisimFiyati {
    double liste = 0, pesin = 0, taksit = 0;
};

// One bank-logo picture of the payment box: the device and its bank.
struct DegisimCihazi {
    QString bankaNo, kartNo;
};

class PerakendeDegisimService {
public:
    explicit PerakendeDegisimService(TDm& dm) : m_dm(dm) {}

    enum class Okuma { Yok, Silindi, Okundu };

    // The next number of "PerakendeHareketNo" as a proposal (nothing is reserved).
    QString yeniNo();
    // Live exchanges of the user's warehouses, ascending.
    QList<qint64> numaralar();
    // The number lookup's list.
    static QString bulSql();
    // Header, given lines into mtSatis, taken-back lines into mtDegisim and the instalments
    // of the stored card numbers. An exchange of a warehouse outside the user's rights reads
    // as missing.
    Okuma oku(qint64 no, PerakendeDegisimKaydi& k, MemTable& mtSatis, MemTable& mtDegisim);
    std::optional<DegisimMusterisi> musteri(const QString& kartNo);

    // The two payment labels of a loaded exchange.
    static QString nakitMetni(double nakit);
    static QString kartMetni(double toplam, const std::array<QString, 3>& portfoyUnvanlari);
    static const QString kNakitYok, kKartYok;
    // lb_TL, lb_USD, lb_EUR for the given cash total in the document currency; nullopt for a
    // currency without these labels. A zero rate gives nullopt too.
    static std::optional<std::array<double, 3>> ucParaBirimi(double toplam, const QString& pb,
                                                             const std::array<double, 3>& kur);

    // The user's card devices with their banks, at most six.
    QList<DegisimCihazi> cihazlar(const QString& kullanici);

    // Cash and instalment prices by the till's rule, and the list price: the stock card's
    // cash column, or its instalment column with `taksitli`; price lists leave it 0.
    DegisimFiyati fiyatlar(const QString& stokKod, bool taksitli);
    // The price-list row of a stock code: tl1, tl2, usd, eur; nullopt without a row.
    std::optional<std::array<double, 4>> fiyatListesiSatiri(int listeNo, const QString& stokKod);

    // The slip of the given lines: each line in TL with the exchange's rates (a missing rate
    // gets the rate question; declined, Abort with a message), its own VAT rate.
    void fatura(const MemTable& mtSatis, const QString& belgePb, const QDate& tarih, std::array<double, 3> kur,
                PerakendeFisBaskisi& baski);

private:
    TDm& m_dm;
};

} // namespace talvo
