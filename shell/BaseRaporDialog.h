#pragma once
// The base of the report, selection and settings dialogs, apart from the charts so that the
// store terminal's pickers may be made on it.
#include "core/IleriBildirimler.h"
#include "shell/BaseForm.h"

namespace talvo {

// Report, selection and settings dialogs: buttons on top, content in cxGroupBox2, a status
// bar with company, user and database. The window place is kept per user.
class TFBaseRaporDialog : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFBaseRaporDialog(QWidget* parent = nullptr);

    QGroupBox* cxGroupBox3 = nullptr;   // the top box of the buttons
    QPushButton* BtnYazdir = nullptr;
    QPushButton* BtnDuzenle = nullptr;
    QPushButton* BtnCikis = nullptr;
    QGroupBox* cxGroupBox2 = nullptr;   // the descendant's content
    QStatusBar* dxStatusBar1 = nullptr;
    QLabel* dxStatusBar1Panel1 = nullptr;
    QLabel* dxStatusBar1Panel2 = nullptr;
    QLabel* dxStatusBar1Panel3 = nullptr;

protected:
    void FormShow() override;
    void FormClose() override;
};

} // namespace talvo
