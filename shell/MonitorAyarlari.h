#pragma once
// "Monitör Ayarları": on which monitor each kind of window opens for the user.
#include "shell/BaseForm.h"

#include <functional>

class QComboBox;
class QPushButton;

namespace talvo {

class TFMonitorAyarlari : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFMonitorAyarlari(QWidget* parent = nullptr);

    QComboBox *cbAnaMenu = nullptr, *cbBaseForm = nullptr, *cbBaseHareket = nullptr, *cbBaseRapor = nullptr,
              *cbEkran2 = nullptr;
    QPushButton* BtnKaydet = nullptr;

    void BtnKaydetClick();

    // Monitors of the workstation; tests set another count.
    static inline std::function<int()> monitorCount;

protected:
    void FormShow() override;

private:
    QComboBox* boxes(int i) const;
};

} // namespace talvo
