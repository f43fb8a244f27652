#pragma once
// The consumption slip's own steps beside the stock-document engine: the centre, the model
// cost of each line, the slip built from a station movement, the station link and the
// production reservations its lines close. The slip records which reservation lines it
// closed (`sarfno`), so that deleting it reopens exactly those.
#include "stock/movements/StokBelgesi.h"

#include <QHash>

namespace talvo {

const StokBelgeTuru& sarfTuru();

class SarfKancasi : public StokBelgeKancasi {
public:
    // The station movement whose link the next save writes (0: none).
    qint64 istasyonNo = 0;

    void kontrol(TDm& dm, const StokBelgesi& b) override;
    void satirYazildi(TDm& dm, const StokBelgesi& b, const StokSatiri& s) override;
    void takip(TDm& dm, const StokBelgesi& b, bool silme) override;
    QStringList ekBaslikKolonlari() const override;
    bool irsaliyeVar() const override { return false; }
    QString silmeKaydiTablosu() const override { return QStringLiteral("SSS_HR_BASSARF"); }
};

class SarfService {
public:
    explicit SarfService(TDm& dm);

    static inline const QString kMerkezKolonu = QStringLiteral("sarfmerkezikod");
    static inline const QString kUnvanKolonu = QStringLiteral("sarfmerkeziunvan");
    // A line's sales order behind its root production order: known only for lines built from
    // a station movement, never stored.
    static inline const QString kUretimSip = QStringLiteral("uretimsipno");
    static inline const QString kMerkezBos = QStringLiteral("SarfMerkezi Seçiniz!");

    StokBelgesiService& belgeler() { return m_belgeler; }
    std::optional<StokBelgesi> oku(qint64 hareketNo) { return m_belgeler.oku(hareketNo); }

    // The centre first, then the engine's checks; one write transaction. With istasyonNo the
    // station movement's `bassarf` gets the slip's number in the same transaction.
    qint64 kaydet(StokBelgesi& b, bool yeni, qint64 istasyonNo = 0);
    // Soft delete: logged, the station movements released and the closed reservations reopened.
    void sil(qint64 hareketNo, qint64 degisiklikNo);

    // The lines of a new slip for a station movement: per movement line and consumption row
    // of its station, quantity = line quantity x consumption per unit, numbered from 1.
    // A deleted or unknown movement gives none.
    QList<StokSatiri> istasyondan(qint64 istasyonNo, qint64 kokueNo);
    // `bassarf` of a station movement: the slip built for it, 0 when none.
    qint64 istasyonSarfi(qint64 istasyonNo);
    // The lookup of the line's produced model: models of producible kinds.
    static QString sModelAramaSql();

private:
    TDm& m_dm;
    SarfKancasi m_kanca;
    StokBelgesiService m_belgeler;
};

} // namespace talvo
