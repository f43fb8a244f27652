#pragma once
// TFKullaniciIslemleri: who deleted or changed which document and when, from the two log
// views; printed, written to a sheet, or one logged document opened read-only ("Föy Göster").
#include "reports/FinansRaporTaban.h"

namespace talvo {

class TFKullaniciIslemleri : public TFFinansRaporDialog {
    Q_OBJECT
public:
    explicit TFKullaniciIslemleri(QWidget* parent = nullptr);
    ~TFKullaniciIslemleri() override;

    QCheckBox* chbTarih = nullptr;
    QLineEdit* EdtTarih1 = nullptr;
    QLineEdit* EdtTarih2 = nullptr;
    QCheckBox* chbOk1 = nullptr;   // "Tablo Adı"
    CheckCombo* cbCins = nullptr;
    QCheckBox* chbDepoKod = nullptr;
    QLineEdit* EdtDepoKod = nullptr;
    QCheckBox* chbCariNo = nullptr;
    QLineEdit* EdtCariNo = nullptr;
    QCheckBox* chbMt = nullptr;    // "Kullanici"
    QLineEdit* EdtMt = nullptr;
    QCheckBox* chbIslem = nullptr;
    QComboBox* cbIslem = nullptr;
    QPushButton* BtnExcel = nullptr;
    QPushButton* BtnFoyGoster = nullptr;

    void EdtCariNoPropertiesButtonClick();
    void EdtDepoKodPropertiesButtonClick();
    void EdtMtPropertiesButtonClick();
    void BtnFoyGosterClick();
    QString yerlesikSablon() const override;

protected:
    void FormShow() override;
    bool topla(const std::function<bool(int)>& devam) override;
    QString sablonAdi() const override { return QStringLiteral("KullaniciIslemleri"); }
    std::optional<RaporKitabi> kitap() const override;
};

} // namespace talvo
