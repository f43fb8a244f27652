#pragma once
// The seventeen document kinds of change requests, shared by the request screens and the
// document forms that honour an approval: the kind word stored in istek.tabloadi, the
// documents a user may ask about (live ones on cards the user holds), their number column,
// the lookup's columns and the form that honours the approval.
#include "core/IleriBildirimler.h"

#include <QString>
#include <span>

namespace talvo {

struct IstekTuru {
    enum class Hak { Yok, Depo, Cari, Kasa, Banka, CekGiden, CekGelen };
    enum class Liste { Stok, Fatura, Kasa, Cek, KrediKarti, Havale };
    const char* kelime;     // kind word, as stored and listed
    const char* tablo;      // document header table
    const char* numara;     // the document's number column
    const char* kosul;      // fixed condition of the kind ("" for none), columns of b.
    Hak hak;                // card right that limits the documents offered
    bool canli;             // only documents with silindi = 0
    Liste liste;            // which lookup columns
    const char* form;       // the document form that honours an approval
};

// In the order of the list "Tablo" (without its empty first item).
std::span<const IstekTuru> istekTurleri();
// The kind of a word, letter case disregarded the Turkish way; nullptr when none.
const IstekTuru* istekTuru(const QString& kelime);

// The lookup of a kind for the session's user: the SQL, the returned column and the widths.
// `numaraKosulu` true adds "and <number> = :numara" so a typed number can be checked.
struct IstekSecimi {
    QString sql;
    QString sonuc;
    QString genislikler;
};
IstekSecimi istekSecimi(TDm& dm, const IstekTuru& tur, bool numaraKosulu = false);

} // namespace talvo
