#pragma once
// Assortment barcode templates (a pack of sizes with pieces per size) and their lines.
// The list is saved by change: a row someone else added meanwhile is never dropped.
#include "core/IleriBildirimler.h"

#include <QString>
#include <QStringList>

namespace talvo {

class AsortiKalipService {
public:
    explicit AsortiKalipService(TDm& dm) : m_dm(dm) {}

    // KalipKod, Unvan and the stored values EskiKod, EskiUnvan (empty for a new row).
    static void listeAlanlari(MemTable& mt);
    void listeOku(MemTable& mt);
    // Inserts the new rows and updates the changed ones in one transaction; returns how many
    // were written. Throws BarkodHatasi on an empty, too long or repeated code.
    int listeKaydet(const MemTable& mt);
    // The template and its lines, in one transaction.
    void kalipSil(const QString& kalipKod);

    // KalipKod, Sira, Beden, Adet.
    static void satirAlanlari(MemTable& mt);
    void satirlariOku(const QString& kalipKod, MemTable& mt);
    // Replaces the template's lines with the grid's (empty rows skipped; an empty position
    // takes the row's place); no line at all keeps the stored ones. Throws BarkodHatasi or ConvertError on bad input.
    // True when lines were written.
    bool satirlariKaydet(const QString& kalipKod, const MemTable& mt);

    // Pieces in one pack of the template.
    int adetToplami(const QString& kalipKod);
    QStringList kalipKodlari();

private:
    TDm& m_dm;
};

} // namespace talvo
