#pragma once
// The product picture viewer: the picture of one model in a small window.
#include "shell/BaseForm.h"

#include <QLabel>

namespace talvo {

class TFUrunResmi : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFUrunResmi(QWidget* parent = nullptr);

    QString ModelKod;
    QLabel* resim = nullptr;

    // Opens the viewer modally for the model; nothing for an empty code.
    static void goster(const QString& modelKod, QWidget* parent = nullptr);

protected:
    void FormShow() override;
};

} // namespace talvo
