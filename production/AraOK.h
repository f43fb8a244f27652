#pragma once
// The order dialog: supplier account, validity dates, description and special conditions of a
// purchase order about to be made. It answers its caller through SiparisDialogAlicisi when it
// closes: the values when "ONAYLA" confirmed them, otherwise only that nothing was confirmed.
#include "production/GorevListesiService.h"
#include "shell/BaseForm.h"

class QDateEdit;
class QLineEdit;
class QPushButton;

namespace talvo {

class SiparisDialogAlicisi {
public:
    virtual ~SiparisDialogAlicisi() = default;
    virtual void siparisDialogKapandi(bool onay, const SiparisBilgisi& bilgi) = 0;
};

class TFAraOK : public TFBaseForm {
    Q_OBJECT
    Q_PROPERTY(QString Tip MEMBER Tip)
public:
    explicit TFAraOK(SiparisDialogAlicisi* alici, QWidget* parent = nullptr);

    QString Tip;
    bool AraOk = false;

    QLineEdit *EdtCariNo = nullptr, *EdtCariUnvan = nullptr, *EdtAciklama = nullptr, *EdtOzelSartlar = nullptr;
    QDateEdit *EdtBasTarih = nullptr, *EdtBitTarih = nullptr;
    QPushButton *BtnOnayla = nullptr, *BtnCikis = nullptr;

    // The account within the user's accounts beginning with "S"; "CariNo Bulunamadı!" otherwise.
    bool EdtCariNoExit();
    void EdtCariNoPropertiesButtonClick();
    void BtnOnaylaClick();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    SiparisDialogAlicisi* m_alici;
};

} // namespace talvo
