#pragma once
// The screens that open the rate dialog, one row each: the kind (`Tip`) a screen sends, the
// screen class whose rates the dialog writes and that screen's caption. Kinds are matched
// without regard to letter case.
#include <QString>
#include <span>

namespace talvo {

struct IslemKuruCagiran {
    const char* tip;
    const char* ekran;    // screen class; empty for the preferences row
    const char* baslik;   // caption of that screen (UTF-8)
};

std::span<const IslemKuruCagiran> islemKuruCagiranlar();
// The row of a kind; nullptr when no row has it.
const IslemKuruCagiran* islemKuruCagiranBul(const QString& tip);

// The row that writes the session's fixed rates instead of a screen's.
inline constexpr const char* kSistemTercihleriTip = "SistemTercihleri";

} // namespace talvo
