#pragma once
// The "FytList" pass of both sales screens without widgets: the account's four discount
// rates for the picker, each line's row of the chosen list read bound, every line priced
// (SatisFiyatlama) under the fill guard and the slip's VAT flag set from the last one. The
// screen opens the picker (fiyatListesiSor) and hands its answer in.
#include "core/IleriBildirimler.h"
#include "store_terminal/SatisFiyatlama.h"

#include <QString>
#include <QWidget>
#include <optional>

namespace talvo {
}

namespace kaspo {

class TDm;
class SatisSatirGirisi;
struct SatisBasligi;

// The account's four sales discount rates (om_kr_mskart, customers, the account number
// without its one-letter prefix); zeros without a card.
IskontoOranlari cariIskontolari(TDm& dm, const QString& cariNo);

// The price-list row of a stock code in a list; zeros when the list has none. TFS's row has
// no product limit of its own.
ListeSatiri fiyatListesiSatiri(TDm& dm, SatisEkrani ekran, int listeNo, const QString& stokKod);

// What the picker answered: ListeNo 0 when nothing was chosen.
struct FiyatListesiSecimi {
    int ListeNo = 0;
    QString ParaBirimi;
    IskontoOranlari Oranlar{0, 0, 0, 0};
};

// The picker of the pass: the account's rates preset (none without an account), the lists of
// the user's "FIYATLISTESI" cards, the date filter remembered per user.
FiyatListesiSecimi fiyatListesiSor(TDm& dm, const std::optional<QString>& cariNo, QWidget* parent = nullptr);

class FiyatListesiGecisi {
public:
    FiyatListesiGecisi(TDm& dm, SatisSatirGirisi& giris, SatisBasligi& baslik);

    // The pass with the picker's answer. `secilenListeNo` is emptied, and becomes the list's
    // number when the lines were priced. Nothing changes when nothing was chosen, for a list
    // of a currency other than TL, USD or EUR (a short message), or when a rate the
    // conversion needs is missing and not defined at the question (a defined one becomes
    // the slip's). False then. A failing row query changes nothing either (it is thrown).
    bool uygula(const FiyatListesiSecimi& secim, QString& secilenListeNo);

    // "FytList": only while the slip is being added or changed; posts a line under edit,
    // asks the picker and runs the pass.
    bool FytList(QString& secilenListeNo, QWidget* parent = nullptr);

private:
    bool kurHazir(const GerekenKurlar& g);

    TDm& m_dm;
    SatisSatirGirisi& m_giris;
    SatisBasligi& m_baslik;
};

// The priced purchase's pass (the purchase and its return), the picker's answer in: the
// document's currency alone chooses the list's column, the VAT rate is the default one and
// no cap applies; the lines end sorted by SiraNo. False without a choice or without lines.
// The return's pass: the list's column of the return's currency (tl1 + tl2, usd or eur)
// unconverted, the default VAT rate, no cap; a TL line whose discounts take it below the
// list's invoice part is refused with "Yapılan İskonto Fatura BirimFiyatından Fazla Devam
// Edilemez!", zeroed, and ends the pass; the lines end sorted by SiraNo. False without a
// choice or without lines.
bool iadeFiyatListesi(TDm& dm, talvo::MemTable& mt, const FiyatListesiSecimi& secim, const QString& paraBirimi,
                      bool& autoEdit, bool& tamKdv);

bool alisFiyatListesi(TDm& dm, talvo::MemTable& mt, const FiyatListesiSecimi& secim, const QString& paraBirimi,
                      bool& autoEdit, bool& tamKdv);

} // namespace kaspo
