#pragma once
// "Firma Bilgileri": the open company's identity; saving refreshes the session values and
// the main window's caption.
#include "core/IleriBildirimler.h"

#include <QDialog>
#include <QMap>
#include <functional>

namespace talvo {

class TFrmFirmaBilgileri : public QDialog {
    Q_OBJECT
public:
    explicit TFrmFirmaBilgileri(QWidget* parent = nullptr);

    QString oDil = QStringLiteral("TR");
    QLineEdit* EdtfirmaKodu;
    // the boxes of the 18 columns, by column name (firmaadi ... firmaefaturaimg)
    QMap<QString, QLineEdit*> kutular;
    QLineEdit *EdtResim, *EdtImg;
    QToolButton *BtnResim, *BtnImg;
    QPushButton *cxButton1, *cxButton2;
    // The file-open dialog; tests put their own answer here.
    std::function<QString(QWidget*)> opd;

    void DilCevir();
    void cxButton1Click();
    void cxButton2Click();
    void EdtResimPropertiesButtonClick();
    void EdtImgPropertiesButtonClick();

protected:
    void showEvent(QShowEvent* e) override;
    void FormShow();
};

} // namespace talvo
