#pragma once
// Everything of one kind that is not its code, title, attributes or stations: flags,
// barcode settings, default ledger accounts, the cost template (sss_kr_cinsmaliyet) and
// the quality criteria (sss_kr_cinskalite). One save writes all of it in one transaction.
#include "core/IleriBildirimler.h"

#include <QString>
#include <QStringList>
#include <array>

namespace talvo {

class CinsNitelikleriService {
public:
    explicit CinsNitelikleriService(TDm& dm) : m_dm(dm) {}

    // The four account roles in the order of `Ozellikler::hesap`.
    enum Hesap { Satis, SatisIskonto, Alis, AlisIskonto };

    struct Ozellikler {
        std::array<QString, 4> hesap;   // as typed; a blank mask is stored empty
        bool model = false, parti = false, uretilebilir = false, satilabilir = false, alinabilir = false;
        bool yikamaTalimati = false, kullanimKilavuzu = false;
        int barkodTakibi = 0;           // 0..3
        // as typed: whole numbers, checked by the save
        QString unvanUzunluk, barkodAyrac, sonBarkod;
    };

    // Reads the kind's row (empty values when the kind is not stored), its cost rows into
    // `maliyet` (UnsurAdi, UnsurCins, UnsurTip, Default_miktar, Default_Bf, Default_PB) and its
    // quality rows into `kalite` (UnsurAdi, Varsayilan, Birim, Zorunlu, Minimum, Maximum), both
    // ordered by element name.
    Ozellikler oku(const QString& cinskod, MemTable& maliyet, MemTable& kalite);

    // What the grids' rows may hold; the first fault as a message, empty when none.
    QString kontrol(const Ozellikler& o, const MemTable& maliyet, const MemTable& kalite);
    // Writes the kind's row and replaces both templates. sonbarkod is written only when
    // `sonBarkodDegisti`, and never below the stored value (other workstations advance it).
    // A text that is no whole number throws ConvertError before anything is written.
    void kaydet(const QString& cinskod, const Ozellikler& o, bool sonBarkodDegisti, const MemTable& maliyet,
                const MemTable& kalite);

    // The account lookup's query for a role: posting, active chart accounts under the
    // routing's root accounts for that role.
    QString hesapSorgusu(Hesap rol) const;

    // "H", "Y", "A", "G" from a typed type or its first letter; empty stays empty; anything
    // else gives "?".
    static QString unsurTipKodu(const QString& yazilan);
    static const QStringList& unsurTipleri();   // "HamMadde" ...
    static const QStringList& birimler();       // "Kg", "Metre", "Adet", "Mm", "Cm"
    static const QStringList& paraBirimleri();  // "TL", "USD", "EUR"
    // An account number as the masked edit holds it, without the separators and blanks
    // after the last digit; a blank mask gives an empty text.
    static QString hesapMetni(const QString& maskeli);
    // The edit mask of the account edits and its blank text.
    static QString hesapMaskesi() { return QStringLiteral("###.##.#####"); }

private:
    QString kokler(Hesap rol) const;
    TDm& m_dm;
};

} // namespace talvo
