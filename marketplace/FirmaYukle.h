#pragma once
// "Firma Yükle": adds a source company database (name, server, path) to `firmalar`, as typed.
// Tells its opener through TDm::AraOk that a row was stored.
#include "core/IleriBildirimler.h"
#include "shell/BaseForm.h"

namespace talvo {

class TFFirmaYukle : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFFirmaYukle(QWidget* parent = nullptr);

    QLineEdit *EdtIsim = nullptr, *EdtIp = nullptr, *EdtYol = nullptr;
    QPushButton* cxButton1 = nullptr;   // "Kaydet"

    void cxButton1Click();
};

} // namespace talvo
