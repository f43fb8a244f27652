#pragma once
// The account card types of the ledger class the opener chose (customers or suppliers).
#include "products/TanimKart.h"

#include <QCheckBox>

namespace talvo {

class KartTipiService;

class TFrmKartTipi : public TFTanimKart {
    Q_OBJECT
public:
    explicit TFrmKartTipi(QWidget* parent = nullptr);

    QLineEdit* EdtKartNo = nullptr;   // the type code ("MsTip")
    QLineEdit* EdtUnvan = nullptr;
    QCheckBox* CbAktif = nullptr;

    bool KayitOku(const QString& mstip) override;
    void BtnEkleClick() override;
    void BtnDegistirClick() override;
    void BtnKaydetClick() override;
    void BtnSilClick() override;

    // The account card's door to this screen: right 183400, the class the card set.
    static void CariKarttanAc(QWidget* parent);

protected:
    QStringList anahtarListesi() override;
    QString aramaSql() const override;
    // An existing code is shown but the screen stays in add mode.
    void anahtarCikisAdimi() override;

private:
    KartTipiService servis() const;
};

} // namespace talvo
