#pragma once
// The defective goods receipt "DEFOLU GIRIS": goods that come out of production as defective,
// taken only from the station selection dialog, into a warehouse; the subcontractor's
// account is always the one of the last step.
#include "core/IleriBildirimler.h"
#include "stock/movements/UretimGirisi.h"

namespace talvo {

const StokBelgeTuru& defoluGirisTuru();
// The production link's hooks of this member (its save, change and delete steps).
UretimGirisKancasi defoluGirisKancasi();

class TFrmDefoluGiris : public TFrmUretimGirisi {
    Q_OBJECT
public:
    explicit TFrmDefoluGiris(QWidget* parent = nullptr);

    QLineEdit* EdtDepoUnvan = nullptr;

    void BtnUrunEkleClick();
    void depoUnvaniGoster();

protected:
    bool kayitHazirla(StokBelgesi& b) override;
    void yuklendi(const StokBelgesi& b) override;
    // no single-warehouse rule: the field is always shown
    void tekDepo() override {}
};

} // namespace talvo
