#pragma once
// The city and country lists the account card chooses from: one grid, "KAYDET" writes it
// back and the screen stays open, "ÇIKIŞ" closes.
#include "core/IleriBildirimler.h"
#include "products/YerTanimService.h"
#include "shell/BaseForm.h"

#include <QPushButton>

namespace talvo {

class TFYerTanim : public TFBaseForm {
    Q_OBJECT
public:
    TFYerTanim(YerListesi liste, QWidget* parent);

    void BtnKaydetClick();

    GridView* Grid = nullptr;
    QPushButton *BtnKaydet = nullptr, *cxButton5 = nullptr;
    MemTable* mt = nullptr;

protected:
    void FormShow() override;

private:
    YerListesi m_liste;
    QList<int> m_yuklenen;   // identities of the stored rows the grid came from
};

class TFILTanimlama : public TFYerTanim {
    Q_OBJECT
public:
    explicit TFILTanimlama(QWidget* parent = nullptr);
};

class TFUlkeTanim : public TFYerTanim {
    Q_OBJECT
public:
    explicit TFUlkeTanim(QWidget* parent = nullptr);
};

} // namespace talvo
