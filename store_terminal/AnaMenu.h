#pragma once
// The terminal's main menu "kaspo.v2": made hidden at start-up, shown modally by the login
// for the rest of the run; closing it ends the program. The screen buttons with their form
// numbers, the BİLGİ and YAZICI buttons, the personal preferences, the caches and the
// rights go here with the terminal's screens.
#include "store_terminal/BaseForm.h"

class QPushButton;

namespace kaspo {

class TFrmAnaMenu : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFrmAnaMenu(QWidget* parent = nullptr);

    QPushButton* cxButton4 = nullptr;   // "ÇIKIŞ"

    void cxButton4Click();

protected:
    void FormShow() override;
};

} // namespace kaspo
