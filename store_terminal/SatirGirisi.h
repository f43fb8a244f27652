#pragma once
// How lines get into a terminal stock document's line table `mtSatis` without widgets: the
// scan row (barcode and quantity), the barcode rules of a code put into a line's BarkodNo
// (assortment "6…", serial "5…", a card's own barcode, a card's assortment barcode), the
// two expansions and the total. The screen hands in the pending line (being inserted or
// edited) and moves the focus where these say; members switch what differs.
#include "core/IleriBildirimler.h"
#include "store_terminal/BarkodOkuyucu.h"

#include <QString>
#include <functional>

namespace talvo {
}

namespace kaspo {

class TDm;

inline const QString kKodGecersiz = QStringLiteral("Girilen Kod Geçerli Değil!");

class SatirGirisi {
public:
    SatirGirisi(TDm& dm, talvo::MemTable& mt, bool& autoEdit, int& sonSiraNo);

    // The fields of `mtSatis` (BarkodNo, Miktar, StokKod, Unvan, SiraNo, ModelKod, DepoKod).
    static void alanlariKur(talvo::MemTable& mt);

    // The header's warehouse, which the grid's lines take.
    std::function<QString()> depoKod;
    // A card barcode typed into the grid gets the card's series quantity (else 1).
    bool kartBarkoduSeriAdet = false;
    // A card assortment code typed into the grid fills that line with its first card and
    // appends the others (else the line goes and every card is appended).
    bool asortiSatiriDoldurur = false;
    // A card assortment code scanned with a quantity gives each card the model pattern's
    // pieces for the card's size × the quantity (else the card's series quantity × it).
    bool asortiKalibi = false;
    // The line whose `Unvan` cell gets the focus after a fill (-1: none).
    std::function<void(int row)> unvanaGit;
    // Asked before a line of a card is filled from the grid's barcode rules or the assortment
    // and serial readings (unset: nothing is asked); false cancels the line and what would
    // follow it with "Barkod İptal Edildi!", the lines filled before it staying.
    std::function<bool(const QString& stokKod)> stokOnayi;

    // How a line was filled: a card's own barcode, an assortment or serial reading, a card
    // assortment code typed into the grid.
    enum class Dolum { Kart, Asorti, KartAsorti };
    // Called on each line a card filled (a priced member prices it); unset: nothing.
    std::function<void(int row, Dolum dolum)> satirDoldu;

    // The scan row's barcode is complete (12 characters not beginning "869" or "868", or more).
    static bool barkodTamam(const QString& text);

    // The Down arrow in the quantity field. `bekleyen`: the line being inserted or edited
    // (-1 none), `bekleyenYeni` when it is a new one. Messages are shown here; true when
    // lines were added (the scan fields are emptied then).
    bool tara(const QString& barkod, const QString& miktarMetni, int bekleyen, bool bekleyenYeni);

    // The rules for the code just put into row's BarkodNo by the user; false when it was
    // refused ("Girilen Kod Geçerli Değil!", the cell emptied). The row may be gone afterwards.
    bool barkodKurali(int row);
    void AsortiBarkodOkuma(const QString& kod, int bekleyen);
    void SeriBarkodOkuma(const QString& kod, int bekleyen);

    // The before-post rule: the line's stock code names a card, else the message; raises
    // SonSiraNo.
    bool satirOnayla(int row);
    // A line appended by the insert rule (numbered SonSiraNo + 1 unless AutoEdit is set).
    int satirEkle();
    // The sum of Miktar.
    double MiktarlariGuncelle() const;

private:
    using Kart = BarkodKarti;
    // the model pattern's pieces for the card's size (0 without a pattern row)
    double kalipAdedi(const Kart& k);
    // stokOnayi's answer; a refusal is shown here
    bool onaylandi(const QString& stokKod);
    // The card a code names as its own barcode (one card only).
    bool kartOku(const QString& kod, Kart& k);
    QList<Kart> asortiKartlari(const QString& kod);
    // A filled line: appended, numbered, posted.
    int dolu(const Kart& k, double miktar, const QString& depo, Dolum dolum);
    void doldu(int row, Dolum dolum);
    void sil(int row);
    double seriAdet(const QString& stokKod);

    TDm& m_dm;
    talvo::MemTable& m_mt;
    bool& m_auto;
    int& m_son;
};

} // namespace kaspo
