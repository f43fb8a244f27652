#pragma once
// Kinds, their attributes and stations: reading the three lists for the kinds screen, the
// saves of its pages and the guarded deletions. Every check that refuses input returns the
// message to show; the saves run the same checks again and throw it.
#include "core/IleriBildirimler.h"

#include <QString>
#include <QStringList>

namespace talvo {

class CinsService {
public:
    explicit CinsService(TDm& dm) : m_dm(dm) {}

    // The fields of the three page tables (set once; the rows are emptied).
    static void cinsTablosu(MemTable& mtcins);
    static void nitelikTablosu(MemTable& mtNitelik);
    static void istasyonTablosu(MemTable& mtIstasyon);

    // mtcins: CinsKod, Unvan, barkodayrac.
    void cinsleriOku(MemTable& mtcins);
    // mtNitelik: CinsAdi, NitelikNo, NitelikAdi, NitelikUnvan (every kind).
    void nitelikleriOku(MemTable& mtNitelik);
    // mtIstasyon: CinsAdi, IstasyonNo, IstasyonAdi (every kind).
    void istasyonlariOku(MemTable& mtIstasyon);
    // Every kind code in stored order.
    QStringList cinsKodlari();

    // Rows with a code that are not stored yet (codes compared without letter case); two
    // of them with one code are refused.
    QString cinsKontrol(const MemTable& mtcins);
    // Inserts the new kinds, each with its counter row in referanslar (created only when
    // missing, so a counter is never set back). Returns how many kinds were inserted.
    int cinsleriKaydet(const MemTable& mtcins);

    // Attribute numbers 1 to 5, no number and no code twice in a kind, a known kind.
    QString nitelikKontrol(const MemTable& mtNitelik);
    // Replaces every attribute of every kind with the grid's rows that have a code.
    void nitelikleriKaydet(const MemTable& mtNitelik);

    // No station name twice in a kind, a known kind.
    QString istasyonKontrol(const MemTable& mtIstasyon);
    void istasyonlariKaydet(const MemTable& mtIstasyon);

    // The kind has a stock movement.
    bool cinsHareketli(const QString& cinskod);
    // A stock card of the kind holds a value in the attribute's column. Numbers outside
    // 1..5 name no column and hold nothing.
    bool nitelikKullanimda(const QString& cinskod, int nitelikNo);
    void cinsSil(const QString& cinskod);
    void nitelikSil(const QString& cinskod, const QString& nitelikkod);
    void istasyonSil(const QString& cinskod, const QString& istasyon);

    // "nitelikveri1" .. "nitelikveri5"; another number throws.
    static QString nitelikKolonu(int nitelikNo);

private:
    bool cinsKayitli(const QString& kod);
    TDm& m_dm;
};

} // namespace talvo
