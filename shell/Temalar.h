#pragma once
// "TEMALAR": the user's skin, menu panel style and main-menu layout. A skin or panel change
// is applied to the open main window and stored at once; the layout is stored at close and
// takes effect at the next login.
#include "core/IleriBildirimler.h"

#include <QDialog>

namespace talvo {

class TFTemalar : public QDialog {
    Q_OBJECT
public:
    explicit TFTemalar(QWidget* parent = nullptr);

    QString oDil = QStringLiteral("TR");
    QComboBox *cbTema = nullptr, *cbPanel = nullptr, *EdtVersiyon = nullptr, *cbAnaSayfa = nullptr;
    QPushButton *BtnTamam = nullptr, *BtnCikis = nullptr;

    void FormShow();
    void cbTemaPropertiesCloseUp();
    void cbPanelPropertiesCloseUp();
    void DilCevir();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    bool m_shown = false;
    bool m_closed = false;
};

} // namespace talvo
