#pragma once
// "Seri Barkod Oluştur": serial barcodes for the ticked stock codes of a model in the ticked
// series; a long run shows its progress and may be cancelled, leaving nothing written.
#include "shell/BaseForm.h"

#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <functional>

namespace talvo {

class TFSeriBarkodOlustur : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFSeriBarkodOlustur(QWidget* parent = nullptr);

    QString CinsKod, ModelKod;   // set by the opener

    void BtnOlusturClick();
    bool StoktaVar(const QString& pStok, const QString& pSeri);

    QListWidget *LstStokKod = nullptr, *LstSeri = nullptr, *LstTanimli = nullptr;
    QPushButton *BtnOlustur = nullptr, *BtnKapat = nullptr, *BtnIptal = nullptr;
    QProgressBar* pgBar = nullptr;

    // Called after each row written during a run (tests press cancel from here).
    std::function<void(int yapilan)> onSatirYazildi;

protected:
    void FormShow() override;

private:
    void tanimlilariDoldur();
    bool m_iptal = false;
};

} // namespace talvo
