#pragma once
// The store card: a three-digit code from the counter, name, active flag, creation date and
// time, and the store's warehouses and cash, bank, credit-card and cheque/note accounts as
// five tick lists; the button of the store's user list.
#include "core/IleriBildirimler.h"
#include "stock/DamgaliKart.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <functional>

namespace talvo {

class TFMagazaKart : public TFDamgaliKart {
    Q_OBJECT
public:
    explicit TFMagazaKart(QWidget* parent = nullptr);

    QLineEdit* EdtMagazaKod = nullptr;
    CheckCombo *chbDepoKod = nullptr, *chbKasa = nullptr, *chbBanka = nullptr, *chbKrediKarti = nullptr,
               *chbCek = nullptr;
    QPushButton* BtnMagazaKullanicilari = nullptr;
    bool AutoEdit = false;   // set while a card is read

    // What the card opens; tests replace it.
    std::function<void(const QString& magazakod)> kullaniciListesiAc;

    bool KayitOku(const QString& magazakod) override;
    void BtnEkleClick() override;
    void BtnKaydetClick() override;
    void BtnSilClick() override;
    void BtnMagazaKullanicilariClick();

protected:
    QStringList anahtarListesi() override;
    QString aramaSql() const override;
    QString gosterilenAnahtar() const override;
    void anahtarCikisAdimi() override;
    void gecisSonrasi(Durum d) override;
    void FormShow() override;

private:
    QList<CheckCombo*> listeler() const;
    void listeleriDoldur();
};

} // namespace talvo
