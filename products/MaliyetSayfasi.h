#pragma once
// The model card's cost sheet in memory: the four cost groups, the stations, the totals in
// TL/USD/EUR and the TL values of the sheet as loaded. Amounts keep full precision; the
// grids' formats govern display only.
#include "core/IleriBildirimler.h"

#include <QObject>
#include <QString>
#include <array>
#include <functional>

namespace talvo {

class SqlQuery;

class MaliyetSayfasi : public QObject {
    Q_OBJECT
public:
    explicit MaliyetSayfasi(QObject* parent = nullptr);

    // Cost groups: raw materials "H", auxiliaries "Y", packaging "A", overheads "G".
    MemTable *mtHamMadde, *mtYardimci, *mtAmbalaj, *mtGenelGider;
    MemTable* mtIstasyon;   // SiraNo, Istasyon, PB, Tutar, VFason
    MemTable* mtToplam;     // three rows TL, USD, EUR: PB, Tutar, DTutar
    // The lines as loaded (only those with a quantity, stations with an amount).
    MemTable *mtHM, *mtYR, *mtAA, *mtGG, *mtIS;

    // The group of an element type letter; nullptr for another letter.
    MemTable* grup(const QString& tip) const;
    static QString grupTipi(int i) { return QString(QChar(u"HYAG"[i])); }
    MemTable* grupAt(int i) const;   // 0..3 in the order H, Y, A, G

    // The card's conversion rates (TL per unit); 0 while not known.
    double KurSatisUsd = 0, KurSatisEur = 0;
    // Totals by currency: TL, USD, EUR (the totals grid's Tutar).
    std::array<double, 3> mal_toptutar{};
    double hafizaHamMaddeTL = 0, hafizaMamulTL = 0, hafizaYardimciTL = 0, hafizaAmbalajTL = 0,
           hafizaGenelGiderTL = 0, hafizaIstasyonTL = 0, hafizatutar = 0;

    // Empties the lines and stations (fields stay), the totals rows stay.
    void temizle();
    // A new station row: SiraNo = rows + 1 (past the greatest when that place is taken), PB "TL".
    int istasyonEkle(const QString& istasyon = {});
    int yeniSiraNo() const;
    // Stored stations (sirano, istasyonkod, pb, tutar, vfason) on the prepared rows in
    // turn, further ones appended; places kept apart.
    void istasyonlariDoldur(SqlQuery& q);
    // The four groups as a card stores them: the kind's elements of each type with the
    // card's lines in `tablo` (whose modelkod is `kod`). Raw materials and overheads fill
    // their element's row; the other groups' stored lines go on the prepared rows in turn,
    // further ones appended. The query reads unsur, kod, miktar, bf, pb, unvan, modelkod and
    // then `ekKolonlar`; `ekle` writes what the card adds to a placed line (title, station).
    using SatirEki = std::function<void(const QString& tip, MemTable* t, int r, const SqlQuery& q)>;
    void gruplariOku(DbConnection& db, const QString& tablo, const QString& ekKolonlar, const QString& kod,
                     const QString& cinsKod, const SatirEki& ekle);
    // Rows whose place an earlier row already holds move past the greatest place: the
    // stock cards store their stations by place.
    void siraNolariAyir();
    // Line amounts = BF x Miktar, a station row without station set to 0 and no
    // subcontractor, then the totals rebuilt from the sums per currency.
    void Hesapla();
    // After the totals grid was edited: DTutar and mal_toptutar from each row's Tutar.
    void ToplamDuzenle();
    // The totals rows from mal_toptutar (the load).
    void ToplamDoldur();
    // TL value of the model's cost (the totals' DTutar sum); NaN-free: a missing rate
    // leaves its row's value out.
    double toplamTL() const;
    // Keeps the loaded copies and the TL values of the loaded cost (the load's last step).
    void hafizaAl();

    // The first station that two rows carry (empty and blank ones do not count); "" when none.
    QString mukerrerIstasyon() const;

    // A unit price converted between TL, USD and EUR with TL-per-unit rates; any other
    // pair is left as it is. The rates a pair needs must be positive.
    static double pbDonustur(double bf, const QString& eski, const QString& yeni, double usd, double eur);
    // The rate (TL per unit) a conversion from eski to yeni needs that is missing: "USD",
    // "EUR" or "" when nothing is missing.
    static QString eksikKur(const QString& eski, const QString& yeni, double usd, double eur);
    // Unit price in pb from a model's totals in TL, USD, EUR at buying rates; false when
    // the currency is not one of the three or a needed rate is not positive.
    static bool modeldenBF(const std::array<double, 3>& toplam, const QString& pb, double alisUsd, double alisEur,
                           double* bf);

private:
    static MemTable* satirTablosu(QObject* parent, bool unvan, bool istasyon, bool oncelik);
};

} // namespace talvo
