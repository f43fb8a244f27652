#pragma once
// "Monitör Ayarları": on which monitor each kind of window opens for the user.
#include "core/IleriBildirimler.h"
#include "shell/BaseForm.h"

#include <functional>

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
