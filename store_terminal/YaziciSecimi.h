#pragma once
// The terminal settings "Yazıcı Seçimi", opened by the main menu's YAZICI: the slip printer
// (an installed one or a typed name), the folder and number of PDF slips, printing through
// the application server and its host, and the newer or older sales screen. "OK" writes
// [Sistem] and applies it at once; "ÇIKIŞ" writes nothing.
#include "core/IleriBildirimler.h"
#include "store_terminal/BaseForm.h"
#include "store_terminal/YaziciSecimiService.h"

namespace kaspo {

class TFYaziciSecimi : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFYaziciSecimi(QWidget* parent = nullptr);

    QComboBox* cbYazicilar = nullptr;
    QLineEdit* EdtDosyaYolu = nullptr;
    QLineEdit* EdtYazdirmaAdedi = nullptr;
    QCheckBox* chbDataSnap = nullptr;
    QLineEdit* EdtSunucu = nullptr;
    QCheckBox* chbYeniSatis = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnCikis = nullptr;

    void BtnOkClick();
    void BtnCikisClick();

protected:
    void FormShow() override;

private:
    // The screen's values as the keys store them.
    SistemAyarlari ayarlar() const;
};

} // namespace kaspo
