#pragma once
// Properties of one kind: flags, barcode settings, default ledger accounts, the cost
// template and the quality criteria. "KAYDET" writes everything in one transaction.
#include "core/IleriBildirimler.h"
#include "products/CinsNitelikleriService.h"
#include "shell/BaseForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <array>

namespace talvo {

class TFCinsNitelikleri : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFCinsNitelikleri(QWidget* parent = nullptr);

    // set by the opener
    QString CinsKod, CinsUnvan;

    void BtnTamamClick();
    // The ellipsis of an account edit: the chart's posting accounts under the role's roots.
    void HesapAra(CinsNitelikleriService::Hesap rol);

    QTabWidget* pcNitelik = nullptr;
    QCheckBox *chb_ModelTakibi = nullptr, *chb_PartiTakibi = nullptr, *chb_uretilebilir = nullptr,
              *chb_Satilabilir = nullptr, *chb_alinabilir = nullptr, *chb_YikamaTal = nullptr,
              *chb_KullanimKilavuzu = nullptr;
    QLineEdit *ed_SKFMKUzunluk = nullptr, *ed_SonBarkod = nullptr, *ed_BarkodAyrac = nullptr;
    QComboBox* cb_BarkodTakibi = nullptr;
    // ed_SatisHesapNo, ed_SatisIskontoHesapNo, Ed_AlisHesapNo, ed_AlisIskontoHesapNo
    std::array<QLineEdit*, 4> hesapEdit{};
    std::array<QLabel*, 4> hesapUnvan{};
    GridView *dbgMaliyet = nullptr, *dbgKalite = nullptr;
    MemTable *mtMaliyet = nullptr, *mtKalite = nullptr;
    QPushButton *BtnTamam = nullptr, *BtnCikis = nullptr;

protected:
    void FormShow() override;

private:
    QWidget* ozellikSayfasi();
    QWidget* maliyetSayfasi();
    QWidget* kaliteSayfasi();
    QString m_sonBarkodGosterilen;
};

} // namespace talvo
