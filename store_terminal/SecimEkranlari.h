#pragma once
// The main program's stock pickers and picture viewer with the terminal's profile, under the
// terminal's class names ("kaspo::TFrmStokKartSecim" ...), so a terminal screen never opens
// the main program's profile; the picture folder is the terminal's own preference.
#include <QString>

class QWidget;

namespace kaspo {

inline const QString kStokKartSecim = QStringLiteral("kaspo::TFrmStokKartSecim");
inline const QString kStokKartSecimFromKart = QStringLiteral("kaspo::TFrmStokKartSecim_FromKart");
inline const QString kUrunResmi = QStringLiteral("kaspo::TFUrunResmi");

void secimEkranlariniKaydet();

// The viewer on a model's picture, modal; nothing for an empty code.
void urunResmiGoster(const QString& modelKod, QWidget* parent = nullptr);

} // namespace kaspo
