#pragma once
// The terminal's station movement without widgets: loading, the moves, the lookups' statements
// and the save. A new movement draws its number inside the save and books every line on the
// line it took over; a change claims the live, uninvoiced header this screen wrote, reads the
// stored lines inside the same transaction, takes them off their sources, replaces them
// (keeping what later documents took of each, by line number) and books the new quantities,
// so a failed or repeated save counts every quantity once.
#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <optional>

namespace kaspo {

class TDm;

struct IstasyonBelgeSatiri {
    int siraNo = 0;
    QString stokKod, unvan, modelKod, kaynakHareketNo, oKaynakHareketNo, partiNo, pb;
    double miktar = 0, bMiktar = 0, fireMiktar = 0;
    qint64 uId = 0;
    int uSiraNo = 0;
};

struct IstasyonBelgesiVerisi {
    qint64 hareketNo = 0;
    QString id, cinsKod, aciklama, istasyonNo, fasoncuKod, cariNo, basSarf;
    QDate tarih, planlananTarih;
    QTime saat;
    qint64 linkFatura = 0;
    int kayitForm = 0;
    bool silindi = false;
    qint64 degisiklikNo = 0;
    QList<IstasyonBelgeSatiri> satirlar;
};

class IstasyonBelgesi {
public:
    explicit IstasyonBelgesi(TDm& dm) : m_dm(dm) {}

    static constexpr int kFormNo = 132300;
    static constexpr int kYazan = kFormNo + 1000000;
    static inline const QString kSayac = QStringLiteral("IstasyonHareketNo");
    static inline const QString kFaturali = QStringLiteral("Faturalanmış Hareketlerde İşlem Yapılamaz!");
    static inline const QString kFaturaliDegismez = QStringLiteral("Faturalanmış Hareketler Değiştirilemez!");

    // Header and lines (by line number); nullopt without a header.
    std::optional<IstasyonBelgesiVerisi> oku(qint64 no);
    // Live movements ascending; 0 first, 1 previous, 2 next, 3 last (nullopt: nothing to move to).
    QList<qint64> numaralar();
    std::optional<qint64> gezin(int yon, const QString& gosterilen);
    QString sonrakiNo();
    qint64 faturaNo(qint64 no);
    QStringList cinsler();
    QStringList istasyonlar(const QString& cinsKod);
    // The lookups' statements.
    QString numaraAramaSql() const;
    QString fasoncuAramaSql(const QString& cinsKod, const QString& istasyon) const;
    QString cariAramaSql() const;
    // The subcontractor's account (`carino` of its card), empty without one.
    QString fasoncuCarisi(const QString& fasoncu);

    // Why "Değiştir" may not change the loaded movement (empty: it may).
    QString degistirmeRed(const IstasyonBelgesiVerisi& yuklu);
    // The refusal when the main program wrote the movement; empty when this screen may change it.
    static QString yazanBaskaMesaji(int kayitForm);

    // The checks in order (StokRed with the control to focus).
    void kontrol(IstasyonBelgesiVerisi& h);
    // Checks, then one write transaction; returns the number. `h` holds what was written.
    qint64 kaydet(IstasyonBelgesiVerisi& h, bool yeni);

private:
    void satirlariYaz(const IstasyonBelgesiVerisi& h);

    TDm& m_dm;
};

} // namespace kaspo
