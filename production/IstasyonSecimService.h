#pragma once
// What the station selection dialog reads without widgets: the open source lines a document
// may take (production-order lines at the first station of a stock's route, station lines of
// the station before, of the same station for a transfer, of the last station for finished
// goods, or of one subcontractor for waste), and the checks a station document makes before
// it takes a line (consumption stock, unfinished tasks, subcontractor approval).
#include "core/IleriBildirimler.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace talvo {

struct IstasyonSecimi {
    QString gCins, gIstasyonNo, gFasoncuKod, depokod, Tip, Durum;
};

struct SecimSatiri {
    QString barkodNo, modelKod, stokKod, unvan, istasyon, fasoncu, kaynak, renk, beden, poNo;
    double mevcut = 0, birimFiyat = 0;
    qint64 kokuENo = 0;
    int kokuESiraNo = 0;
    int rpt = 0;
    qint64 siparisNo = 0;
    int sipSNo = 0;
};

class IstasyonSecimService {
public:
    explicit IstasyonSecimService(TDm& dm) : m_dm(dm) {}

    // The kind words that are no station: "Fire", "FireFiyatli", "DMG", "UMG" (any case).
    static bool atikMi(const QString& gIstasyonNo);
    static bool malGirisMi(const QString& gIstasyonNo);

    QList<SecimSatiri> liste(const IstasyonSecimi& s);
    // Distinct attribute values of number 1 (colours) or 2 (sizes) over all kinds.
    QStringList nitelikler(int nitelikNo);
    // Orders numbered below `kokuENo` with a line of the model (deleted ones too).
    int RptSayi(const QString& modelKod, qint64 kokuENo);
    // The model's stock card in that colour and size (the last one read); empty when none.
    QString RenkBul(const QString& modelKod, const QString& renk, const QString& beden);
    // The consumption check of FLGURETIMSARF: nullopt passes silently; otherwise the message
    // and whether the line may still be taken.
    struct SarfSonucu {
        QString mesaj;
        bool gecer = true;
    };
    std::optional<SarfSonucu> KontrolSarf(const QString& stokKod, double miktar, const QString& istasyon);
    // False when the model's last task at the station for the order is not done.
    bool GorevKontrol(qint64 kokuENo, qint64 siparisNo, const QString& modelKod, const QString& istasyon);
    // `fasononay` of the live source movement of that subcontractor; 0 when none.
    int FasonOnay(const QString& kaynak, const QString& fasoncu);

private:
    TDm& m_dm;
    QHash<QString, int> m_rpt;
};

} // namespace talvo
