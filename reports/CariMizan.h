#pragma once
// TFCariMizan: the account trial balance (rows and figures in reports/CariMizanService.h),
// printed upright or landscape, written to CariMizan.xlsx, mailed after either output, and the
// door to the collections and payments view.
#include "reports/CariMizanService.h"
#include "reports/FinansRaporTaban.h"

namespace talvo {

class TFCariMizan : public TFFinansRaporDialog {
    Q_OBJECT
public:
    explicit TFCariMizan(QWidget* parent = nullptr);
    ~TFCariMizan() override;

    QPushButton* BtnExcel = nullptr;   // "EXCEL", Tag 1
    QPushButton* BtnOzel = nullptr;    // "ÖZEL"
    QCheckBox* cb_Tarih = nullptr;
    QLineEdit *EdtTarih1 = nullptr, *EdtTarih2 = nullptr;
    QCheckBox* cb_CariNo = nullptr;
    QLineEdit* EdtCariNo = nullptr;
    QCheckBox* cb_Drm = nullptr;
    CheckCombo* chb_Drm = nullptr;
    QCheckBox* cb_MS = nullptr;
    CheckCombo* chb_Ms = nullptr;
    QCheckBox* cb_CariBoyut = nullptr;
    CheckCombo* chb_CariBoyut = nullptr;
    QCheckBox* cb_KartTipi = nullptr;
    QLineEdit* EdtKartTipi = nullptr;
    QCheckBox* cb_Bakiye = nullptr;
    QLineEdit *edtBakiye1 = nullptr, *EdtBakiye2 = nullptr;
    QCheckBox* cb_il = nullptr;
    QLineEdit* EdtiL = nullptr;
    QCheckBox* cb_mt = nullptr;
    QLineEdit* EdtMT = nullptr;
    QCheckBox* cb_ulke = nullptr;
    QLineEdit* EdtUlke = nullptr;
    CheckCombo* cb_FiltrePB = nullptr;
    QComboBox* cb_DokumPB = nullptr;
    QComboBox* chbSiralama = nullptr;
    QComboBox* cbRaporBicim = nullptr;
    QCheckBox* chbMail = nullptr;
    QComboBox* cbMail = nullptr;

    QString kartyetkim;   // the account-rights condition, fixed at show

    CariMizanFiltresi filtre() const;
    void BtnOzelClick();
    void EdtCariNoPropertiesButtonClick();
    void EdtKartTipiPropertiesButtonClick();
    void EdtiLPropertiesButtonClick();
    void EdtMTPropertiesButtonClick();
    void EdtUlkePropertiesButtonClick();
    QString yerlesikSablon() const override;
    // "FiltrePB : <shown> - DokumPB : <text>"
    QString filtreMetni() const;

protected:
    void FormShow() override;
    bool topla(const std::function<bool(int)>& devam) override;
    QString sablonAdi() const override;
    std::optional<RaporKitabi> kitap() const override;
    void raporuHazirla(report::Report& r) override;
    void onizlemedenSonra(TFOnizleme& o) override;
    void kitaptanSonra(const QString& yol) override;
};

} // namespace talvo
