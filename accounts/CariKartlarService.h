#pragma once
// The account card list: the cards of v_carihesaplar chosen by number, card type, province,
// customer representative, country and movement dates, each with its last movement date;
// its workbook and labels, and the quick view's write-back of the contact columns.
#include "accounts/CariEkstreFiltre.h"
#include "accounts/CariYeriFiltresi.h"
#include "core/IleriBildirimler.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace talvo {

struct CariKartlarFiltre : CariYeriFiltresi {
    // Each filter works only while ticked; its text is "A,B" or "A arasında B" (the list
    // dialog's syntax), the check lists give their ticked items joined by ",".
    bool cariNoVar = false;
    QString cariNo;
    bool kartTipVar = false;
    QString kartTip;
    bool tarihVar = false;
    QString tarih1, tarih2;   // "dd.mm.yyyy" as typed
    QString siralama = QStringLiteral("CARINO");
};

// The quick view's ten contact fields, in the order of the card's columns.
const QStringList& cariIletisimAlanlari();

class CariKartlarService {
public:
    explicit CariKartlarService(TDm& dm) : m_dm(dm) {}

    using Ilerleme = std::function<bool(int konum, int toplam)>;   // false: cancelled

    static const QStringList& siralamalar();   // "CARINO", "UNVAN", "KARTTIP", "IL"
    // A message when the date filter is ticked with an empty or invalid date; empty otherwise.
    static QString hata(const CariKartlarFiltre& f);
    // The conditions on alias vc (v_carihesaplar), the card rights included, and the order.
    SqlKosul kosul(const CariKartlarFiltre& f) const;
    static QString siralama(const CariKartlarFiltre& f);

    // The check lists of the screen.
    QStringList kartTipleri() const;   // om_pr_mstip by kebir, mstip (a code may come twice)
    QStringList iller() const;
    QStringList ulkeler() const;

    // The selection (fields KartNo ... SonIslemTarihi).
    static void alanlar(MemTable& mt);
    void secim(const CariKartlarFiltre& f, MemTable& mt) const;
    // The labels' rows (dataset "cari"): the card fields with an empty cep.
    void etiketler(const CariKartlarFiltre& f, MemTable& mt) const;
    // CariKartListe.xlsx from the selection; false when cancelled (nothing written).
    static bool excelYaz(const MemTable& secim, const QString& yol, const Ilerleme& ilerleme = {});

    // The quick view: its table's twelve fields and its rows copied from the selection.
    static void onizlemeAlanlari(MemTable& mt);
    static void onizlemeDoldur(const MemTable& secim, MemTable& mt);
    // Writes back the contact cells that differ from `ilk` (per KartNo, the ten contact
    // values as read), in one transaction; only the changed columns of a changed row. A card
    // outside the user's rights refuses the whole write. Returns the cards written; `ilk`
    // takes the written values.
    int geriYaz(const MemTable& mt, QHash<QString, QStringList>& ilk);
    static QHash<QString, QStringList> ilkDegerler(const MemTable& mt);

private:
    TDm& m_dm;
};

} // namespace talvo
