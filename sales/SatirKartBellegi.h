#pragma once
// The stock cards and model pictures the lines of one despatch or return read, remembered
// while that document is entered or shown: a scan of a card already on the document asks the
// database nothing. The screens forget them on "Ekle", "Değiştir", "Vazgeç" and every load,
// so the next document reads a changed card afresh.
#include "core/IleriBildirimler.h"
#include "sales/SatisSatirService.h"

#include <QHash>
#include <QString>

namespace talvo {

class SatirKartBellegi {
public:
    // The card's title and its price in the user's price column ("SatisFiyat" + SatisFiyatListe).
    const SatisSatirService::KartOzeti& kart(TDm& dm, const QString& stokKod);
    // The model's picture in the user's picture folder, else the program's placeholder; with
    // `varOlmali` a file that is not there gives the placeholder too. A failed look-up is not
    // remembered: the next line asks again.
    QString modelResmi(TDm& dm, const QString& modelKod, bool varOlmali);
    void unut();

private:
    QHash<QString, SatisSatirService::KartOzeti> m_kartlar;
    QHash<QString, QString> m_modelResimleri;
};

} // namespace talvo
