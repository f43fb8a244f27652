#pragma once
// TFCekKarneleri: the company's cheque books as cards, with the bank, branch and linked-account
// lookups; the issue document draws its cheque numbers from them.
#include "core/IleriBildirimler.h"
#include "products/TanimKart.h"

#include <functional>

namespace talvo {

class TFCekKarneleri : public TFTanimKart {
    Q_OBJECT
public:
    explicit TFCekKarneleri(QWidget* parent = nullptr);

    QLineEdit* EdtKartNo = nullptr;   // "Karne No"
    QLineEdit* EdtUnvan = nullptr;
    QLineEdit *EdtBanka = nullptr, *EdtBankaUnvan = nullptr;
    QLineEdit *EdtSube = nullptr, *EdtSubeUnvan = nullptr;
    QLineEdit* EdtHesapNo = nullptr;
    QLineEdit* EdtKesideci = nullptr;
    QLineEdit *EdtBagliHesap = nullptr, *EdtBagliHesapUnvan = nullptr;
    QLineEdit* EdtIlkCekNo = nullptr;
    QSpinBox* EdtSon = nullptr;       // "Çek Defter Adedi"
    QLineEdit* EdtAktifCekNo = nullptr;
    QCheckBox* CbAktif = nullptr;     // "AKTİF"

    bool KayitOku(const QString& karneNo) override;
    void BtnEkleClick() override;
    void BtnDegistirClick() override;
    void BtnKaydetClick() override;
    void BtnSilClick() override;
    void EdtBankaPropertiesButtonClick();
    void EdtSubePropertiesButtonClick();
    void EdtBagliHesapPropertiesButtonClick();
    void EdtBankaExit();
    void EdtSubeExit();
    void EdtBagliHesapExit();
    void EdtIlkCekNoExit();

protected:
    QStringList anahtarListesi() override;
    QString aramaSql() const override;

private:
    QWidget* kodSatiri(QLineEdit* kod, QLineEdit* ad, const std::function<void()>& ara);
    bool duzenleniyor() const { return glbDurum == Ekle || glbDurum == Degistir; }
    QString m_yuklenenAktif;   // the last issued number as loaded
};

} // namespace talvo
