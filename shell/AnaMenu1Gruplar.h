#pragma once
// The ten module groups of the second main-menu layout: the word of their keys in
// <user>Panels.ini, their check box and box captions and numbers, their close picture and
// the shortcut labels of their sections.
#include <span>

namespace talvo {

struct KisayolEtiketi {
    const char* caption;
    int tag;              // the number of the menu entry the label runs
    const char* name;     // object name
};

struct GrupBolumu {
    const char* caption;
    int tag;
    std::span<const KisayolEtiketi> labels;
};

struct ModulGrubu {
    const char* word;        // "Uretim": cbGirisUretim, gbGirisUretim, [Uretim], [GirisGrupUretim]
    const char* caption;     // check box and box
    int tag;
    const char* closeImage;  // "img10"
    std::span<const GrupBolumu> sections;
};

// In the order in which the groups are handled one after another.
std::span<const ModulGrubu> modulGruplari();

} // namespace talvo
