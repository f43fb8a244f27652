#pragma once
// The model card's barcode button with its menu (labels, assortment barcodes, serial
// barcodes) and the assortment template field: one object the card makes, so the card
// itself holds only the line that makes it.
#include "core/IleriBildirimler.h"

#include <QObject>
#include <QString>

namespace talvo {

class TFModelKart;

class ModelKartBarkod : public QObject {
    Q_OBJECT
public:
    explicit ModelKartBarkod(TFModelKart* kart);
    // The actions object of a card, nullptr when it has none.
    static ModelKartBarkod* of(const TFModelKart* kart);

    QMenu* pmBarkod = nullptr;
    QAction *StokBarkodYazdr1 = nullptr, *AsortiBarkodOlustur1 = nullptr, *AsortiBarkodYazdr1 = nullptr,
            *SeriBarkodOlutur1 = nullptr, *SeriBarkodYazdir1 = nullptr;

    void BtnBarkodClick();
    void StokBarkodYazdr1Click() { etiketYazdir(QStringLiteral("Stok")); }
    void AsortiBarkodOlustur1Click();
    void AsortiBarkodYazdr1Click() { etiketYazdir(QStringLiteral("Asorti")); }
    void SeriBarkodOlutur1Click();
    void SeriBarkodYazdir1Click() { etiketYazdir(QStringLiteral("Seri")); }
    void EdtAsortiPropertiesCloseUp();
    void BtnAsortiClick();

private:
    void etiketYazdir(const QString& tip);
    QStringList isaretliKaliplar() const;
    TFModelKart* m_kart;
    bool m_dolduruluyor = false;
};

} // namespace talvo
