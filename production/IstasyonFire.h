#pragma once
// The station waste forms "FIRE" and "FIRE FIYATLI": one implementation, the differences of
// the priced form (account, prices, invoice state) in a row of their own. Loading, saving and
// deleting are FireHareketService's.
#include "core/IleriBildirimler.h"
#include "production/FireHareketService.h"
#include "production/UretimHareketFormu.h"

#include <memory>

namespace talvo {

// What the priced form does differently (the station dialog's Tip is also its gIstasyonNo).
struct FireTuru : UretimHareketTuru {
    bool silmeMesaji;      // "Silme İşlemi Başarıyla Tamamlandı!"
};
const FireTuru& fireTuru();
const FireTuru& fireFiyatliTuru();

class TFrmIstasyonFireTaban : public TFUretimHareketFormu {
    Q_OBJECT
    Q_PROPERTY(QString UOzelHn MEMBER UOzelHn)
    Q_PROPERTY(QString UOzelTip MEMBER UOzelTip)
    Q_PROPERTY(QString UOzelCins MEMBER UOzelCins)
public:
    TFrmIstasyonFireTaban(const FireTuru& tur, QWidget* parent = nullptr);

    const FireTuru& tur() const { return m_tur; }

    QString UOzelHn, UOzelTip, UOzelCins;

    void BtnEkleClick() override;
    void BtnSilClick() override;
    void BtnKaydetClick() override;
    void KayitOku(qint64 no) override;
    void EdtFasoncuExit();
    bool EdtCariExit();
    void BtnUrunEkleClick();
    // The slip of the document ("Yazdır") and its template in the editor ("Rpr Dzn").
    void BtnYazdirClick();
    void btn1Click();
    // The overview's preset: the open lines of station movement UOzelHn.
    void UOzelYukle();
    FireHareketi belge() const;

protected:
    void FormShow() override;

    std::unique_ptr<UretimHareketServisi> hareketServisi() const override;

private:
    QString foySablonu() const;
    FireHareketService servis() const;
    const FireTuru& m_tur;
};

class TFrmIstasyonFire : public TFrmIstasyonFireTaban {
    Q_OBJECT
public:
    explicit TFrmIstasyonFire(QWidget* parent = nullptr) : TFrmIstasyonFireTaban(fireTuru(), parent) {}
};

class TFrmIstasyonFireFiyatli : public TFrmIstasyonFireTaban {
    Q_OBJECT
public:
    explicit TFrmIstasyonFireFiyatli(QWidget* parent = nullptr) : TFrmIstasyonFireTaban(fireFiyatliTuru(), parent) {}
};

} // namespace talvo
