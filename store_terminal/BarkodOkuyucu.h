#pragma once
// The terminal's code readings shared by every line entry: a card's own barcode (exactly one
// card), a serial code "5…" with the pieces of its series template, and an assortment code
// "6…" with the template's pieces per size. What a screen makes of them (lines, prompts,
// quantities) stays with the screen's line entry.
#include <QList>
#include <QString>
#include <optional>

namespace kaspo {

class TDm;

struct BarkodKarti {
    QString stokKod, modelKod, barkod;
};

// The card whose own barcode is `barkod`; nullopt when none or several carry it.
std::optional<BarkodKarti> kartBarkodu(TDm& dm, const QString& barkod);

// A serial code: the card of its row (read through the card's own barcode) and the pieces
// of its series template (0 for a template without rows); nullopt when no row or card.
struct SeriBarkodu {
    BarkodKarti kart;
    int adet = 0;
};
std::optional<SeriBarkodu> seriBarkodu(TDm& dm, const QString& kod);

// An assortment code: every card of its model and colour, by stock code, with the template's
// pieces of the card's size (nullopt when the template has no row for it). Cards whose own
// barcode names no single card are left out.
struct AsortiBedeni {
    BarkodKarti kart;
    std::optional<int> adet;
};
QList<AsortiBedeni> asortiBedenleri(TDm& dm, const QString& kod);

} // namespace kaspo
