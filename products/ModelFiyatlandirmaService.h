#pragma once
// Bulk model pricing without widgets: the fifteen card prices of all model or stock cards of
// one kind, written back for the ticked rows in one transaction, and the per-user column
// visibility of the grids (table grid_visible).
#include "core/IleriBildirimler.h"
#include "products/FiyatListesiService.h"

#include <QMap>
#include <QStringList>

namespace talvo {

class ModelFiyatlandirmaService {
public:
    explicit ModelFiyatlandirmaService(TDm& dm) : m_dm(dm) {}

    // The price fields in grid order: AlisFiyat1, SatisFiyat1, TaksitFiyat1, ... 5.
    static QStringList fiyatAlanlari();
    static void alanlar(MemTable& mt);
    // Rows of the kind's model cards (`model`) or stock cards, unticked, in database order.
    void yukle(MemTable& mt, const QString& cinsKod, bool model, const FiyatIlerleme& ilerleme = {});
    // The stock card other than `stokKod` that already has `barkod`; empty when none.
    QString barkodSahibi(const QString& barkod, const QString& stokKod);
    // Writes the ticked rows in one transaction; returns how many. No ticked row opens no
    // transaction. A cancel through `ilerleme` rolls everything back (Abort).
    int aktar(const MemTable& mt, const QString& cinsKod, bool model, const FiyatIlerleme& ilerleme = {});

    // The user's visibility per column of a form; a first opening writes one visible row
    // per column in one transaction.
    QMap<QString, bool> gorunurluk(const QString& formAdi, const QStringList& sutunlar);
    void gorunurlukYaz(const QString& formAdi, const QString& sutun, bool gorunur);

private:
    TDm& m_dm;
};

} // namespace talvo
