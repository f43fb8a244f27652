#pragma once
// The consumption centre card "SARF MERKEZI KART": code (typed in add mode only), name,
// active flag and creation date and time. No print and no attachments.
#include "stock/DamgaliKart.h"

namespace talvo {

class TFrmSarfMerkeziTanimlama : public TFDamgaliKart {
    Q_OBJECT
public:
    explicit TFrmSarfMerkeziTanimlama(QWidget* parent = nullptr);

    QLineEdit* EdtNmKodu = nullptr;

    // Shows the centre of that code; never changes the mode. False when there is none.
    bool KayitOku(const QString& kod) override;
    void BtnEkleClick() override;
    void BtnKaydetClick() override;
    void BtnDegistirClick() override;
    void BtnSilClick() override;

protected:
    QStringList anahtarListesi() override;
    QString aramaSql() const override;
    void anahtarCikisAdimi() override;
    void keyPressEvent(QKeyEvent* e) override;
};

} // namespace talvo
