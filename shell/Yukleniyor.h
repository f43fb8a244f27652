#pragma once
// The loading splash shared by long-running imports (created once at start-up).
#include "core/IleriBildirimler.h"

#include <QDialog>

namespace talvo {

class TFYukleniyor : public QDialog {
    Q_OBJECT
public:
    explicit TFYukleniyor(QWidget* parent = nullptr);

    QLabel* cbYukleniyor = nullptr;
    QProgressBar* pbYukleniyor = nullptr;

    // Sets the text and the bar (maximum, position) and shows the splash at once.
    void basla(const QString& metin, int maksimum = 100);
    void ilerle(int konum);

protected:
    void showEvent(QShowEvent* e) override;
    void FormShow();
};

// The shared splash when the start-up made it; otherwise nullptr.
TFYukleniyor* FYukleniyor();

} // namespace talvo
