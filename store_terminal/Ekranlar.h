#pragma once
// The terminal's screens, reached by class name through the shared screen registry. A screen
// is made when opened (no owner but the application), gets its form number in Tag before it
// is shown modally, TFIstasyon maximised, and is freed when it closes, also when it ends by
// an error. Screens that come later are stand-ins that say so; their own registration
// replaces them.
#include "core/IleriBildirimler.h"
#include "store_terminal/BaseForm.h"

#include <QList>

namespace kaspo {

// A stand-in screen: named as the screen it stands for ("kaspo::TFNakil" is "FNakil"), its
// caption and a line saying the screen comes later.
class TFGelecekEkran : public TFBaseForm {
    Q_OBJECT
public:
    TFGelecekEkran(const QString& sinif, const QString& baslik, QWidget* parent = nullptr);
    QLabel* LblBilgi = nullptr;
    QPushButton* BtnCikis = nullptr;
};

// The terminal's screen classes ("kaspo::TFSatis" ...) with their captions.
struct TerminalEkrani {
    const char* sinif;
    const char* baslik;
};
const QList<TerminalEkrani>& terminalEkranlari();

// Registers the settings screen and a stand-in for every terminal screen not registered yet.
void ekranlariKaydet();

// Opens `sinif` modally: Tag = `formNo` when given, maximised when `buyut`; freed afterwards.
// A class that is not registered says so.
void ekranAc(const QString& sinif, int formNo = 0, bool buyut = false);

} // namespace kaspo
