#pragma once
// TFAylikKontrol: the monthly control. One kind of finance document over a range, each row
// with its ledger and voucher links and whether they still find their rows; "KONTROL ONAYLA"
// records the control as done today.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"

namespace talvo {

class TFAylikKontrol : public TFBaseForm {
    Q_OBJECT
    Q_PROPERTY(QString Tarih1 MEMBER Tarih1)
    Q_PROPERTY(QString Tarih2 MEMBER Tarih2)
public:
    explicit TFAylikKontrol(QWidget* parent = nullptr);
    ~TFAylikKontrol() override;

    QString Tarih1, Tarih2;   // set by the opener, short date texts

    QLineEdit* EdtBasTarih = nullptr;
    QLineEdit* EdtBitTarih = nullptr;
    QComboBox* cbHareket = nullptr;
    QComboBox* cbTip = nullptr;
    QCheckBox* cbSilinenler = nullptr;
    QPushButton* BtnGoster = nullptr;
    QPushButton* BtnOnayla = nullptr;
    QPushButton* BtnYazdir = nullptr;
    QPushButton* BtnExcel = nullptr;
    QPushButton* BtnCikis = nullptr;
    GridView* dbgTV = nullptr;
    MemTable mt_Kritik;

    void cbHareketPropertiesCloseUp();
    void cbTipPropertiesCloseUp();
    void BtnGosterClick();
    void BtnOnaylaClick();
    void BtnYazdirClick();
    void BtnExcelClick();

protected:
    void FormShow() override;
};

} // namespace talvo
