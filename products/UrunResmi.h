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
    // A picture file shown instead of the model's own (set by callers that checked it).
    QString Dosya;
    QLabel* resim = nullptr;

    // Opens the viewer modally for the model; nothing for an empty code.
    static void goster(const QString& modelKod, QWidget* parent = nullptr);
    // Opens the viewer modally on a picture file, titled with the model code.
    static void dosyaGoster(const QString& dosya, const QString& modelKod, QWidget* parent = nullptr);
    // Shows the window only when there is a picture (or the placeholder) to show.
    int exec() override;
    // The store terminal's viewer: the card's own file in the local folder only (no web
    // pictures); without a folder nothing opens, a picture that cannot be read shows the
    // placeholder, and without that the viewer stays empty.
    void terminalProfili() { m_yerel = true; }

protected:
    void FormShow() override;

private:
    bool resimHazirla();
    bool m_hazir = false;
    bool m_yerel = false;
};

} // namespace talvo
