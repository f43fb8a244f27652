#pragma once
// The filter grid of the account card lists: a box in the first column and its field beside
// it over a fixed number of columns; every box runs the screen's one enable handler.
#include "core/IleriBildirimler.h"

#include <functional>

class QString;

namespace talvo {

class CariFiltreIzgarasi {
public:
    // genislik: the columns a field spans; tiklama: the enable handler, run in `ekran`.
    CariFiltreIzgarasi(QWidget* panel, int genislik, QObject* ekran, std::function<void()> tiklama);

    QGridLayout* const g;
    int satir = 0;

    // The box of a row (the row goes on with its field).
    QCheckBox* kutu(const char* ad, const QString& baslik);
    // A code edit with its lookup button, `ara` on the button; ends the row.
    QLineEdit* arama(const char* ad, std::function<void()> ara);
    // A check list; ends the row.
    CheckCombo* liste(const char* ad);

private:
    QWidget* m_panel;
    int m_genislik;
    QObject* m_ekran;
    std::function<void()> m_tiklama;
};

} // namespace talvo
