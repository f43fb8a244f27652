#pragma once
// The main program's stock pickers and picture viewer with the terminal's profile, under the
// terminal's class names ("kaspo::TFrmStokKartSecim" ...), so a terminal screen never opens
// the main program's profile; the picture folder is the terminal's own preference.
#include "core/IleriBildirimler.h"

#include <QString>
#include <optional>

namespace kaspo {

inline const QString kStokKartSecim = QStringLiteral("kaspo::TFrmStokKartSecim");
inline const QString kStokKartSecimFromKart = QStringLiteral("kaspo::TFrmStokKartSecim_FromKart");
inline const QString kUrunResmi = QStringLiteral("kaspo::TFUrunResmi");

void secimEkranlariniKaydet();

// What a document screen opens a picker with: its caller code and warehouse, the account of
// a priced caller (nullopt: the caller has none), which picker, and whether the caller is a
// transfer (the warehouse-stock picker's warehouse message ends in "!" there).
struct StokSecimi {
    QString gHT, depoKod;
    std::optional<QString> cariNo;
    bool depoMevcudu = false;
    bool nakil = false;
};
// The checks (a warehouse, a priced caller's account), then the picker owned by the screen,
// freed also after an error. False when a check stopped it.
bool stokSecimiAc(QWidget* sahip, const StokSecimi& secim);

// The viewer on a model's picture, modal; nothing for an empty code.
void urunResmiGoster(const QString& modelKod, QWidget* parent = nullptr);

} // namespace kaspo
