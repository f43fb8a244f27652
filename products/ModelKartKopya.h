#pragma once
// The model card's "Kopya" menu: a new card filled from another model card or from a sample
// card (names, prices, accounts, pictures, cost lines and stations, nothing written), and the
// sample-card lookup of "Numune". One object the card makes.
#include "core/IleriBildirimler.h"

#include <QObject>

namespace talvo {

class TFModelKart;

class ModelKartKopya : public QObject {
    Q_OBJECT
public:
    explicit ModelKartKopya(TFModelKart* kart);
    static ModelKartKopya* of(const TFModelKart* kart);

    QMenu* PopupMenu1 = nullptr;
    QAction *ModelKartndan1 = nullptr, *NumuneKartndan1 = nullptr;

    void BtnCopyClick();
    void ModelKartndan1Click();
    void NumuneKartndan1Click();
    void EdtNumunePropertiesButtonClick();

private:
    TFModelKart* m_kart;
};

} // namespace talvo
