#pragma once
// "KK TAHSIL": the open card instalments of a period, ticked and posted to the bank in one
// voucher ("KK COZUM" undoes it); and "KK COZUM" itself, which lists the posted instalments
// and takes ticked ones back.
#include "core/IleriBildirimler.h"
#include "finance/IslemKurHedefi.h"
#include "finance/KkTahsil.h"
#include "shell/BaseForm.h"

#include <memory>

namespace talvo {

class TFrmKkTahsil : public TFBaseForm, public IslemKurHedefi {
    Q_OBJECT
public:
    explicit TFrmKkTahsil(QWidget* parent = nullptr);
    ~TFrmKkTahsil() override;

    QRadioButton *RTarih = nullptr, *RSonGun = nullptr, *RSonAy = nullptr;
    QSpinBox* RGun = nullptr;
    QLineEdit *DTarih1 = nullptr, *DTarih2 = nullptr, *EdtTarih = nullptr, *EdtSaat = nullptr;
    QCheckBox* chb_drm3 = nullptr;
    QPushButton *BtnYenile = nullptr, *cxButton1 = nullptr, *BtnIslemKur = nullptr, *BtnYazdir = nullptr,
                *BtnCikis = nullptr;
    GridView* dbgTV = nullptr;
    MemTable* mt = nullptr;
    QList<KkTaksitSatiri> satirlar;   // as listed

    void RTarihClick();
    void RGunExit();
    bool tarihDenetle(QLineEdit* e);
    void BtnYenileClick();
    void cxButton1Click();   // "Kaydet"
    void BtnIslemKurClick();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    std::unique_ptr<MemTable> m_mt;
};

class TFrmKkCozumle : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFrmKkCozumle(QWidget* parent = nullptr);
    ~TFrmKkCozumle() override;

    QPushButton *btn1 = nullptr, *btn2 = nullptr, *BtnYenile = nullptr;   // "Çöz", "Çıkış", "Yenile"
    GridView* dbgTV = nullptr;
    MemTable* mt = nullptr;
    QList<KkTaksitSatiri> satirlar;

    void BtnYenileClick();
    void btn1Click();

protected:
    void FormShow() override;

private:
    std::unique_ptr<MemTable> m_mt;
};

void registerKkTahsilScreens();

} // namespace talvo
