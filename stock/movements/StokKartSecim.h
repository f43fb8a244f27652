#pragma once
// "Stok Kart Seçim" from warehouse stock: what one warehouse holds above zero per stock code
// and batch (of the kinds the warehouse `pDepokod` may hold); the typed quantities go into
// the caller's lines through the receiver of `gHT` on "TAMAM".
#include "core/IleriBildirimler.h"
#include "shell/BaseForm.h"
#include "stock/movements/StokSatirAktarimi.h"

#include <memory>

namespace talvo {

class TFrmStokKartSecim : public TFBaseForm, public StokSecimOrtak {
    Q_OBJECT
    Q_PROPERTY(QString gDepoKod MEMBER gDepoKod)
    Q_PROPERTY(QString pDepokod MEMBER pDepokod)
    Q_PROPERTY(QString gHT MEMBER gHT)
public:
    explicit TFrmStokKartSecim(QWidget* parent = nullptr);
    ~TFrmStokKartSecim() override;

    QString gDepoKod, pDepokod, gHT;

    QPushButton *BtnYazdir = nullptr, *BtnCikis = nullptr, *Btn_Yeni = nullptr;
    QMenu* pmYeni = nullptr;
    QAction* MODELKARTI1 = nullptr;

    // The store terminal's picker: its caller codes and receivers, the search by barcode,
    // code or name with the filter row, its own layout section, no model card, no picture.
    void terminalProfili();

    void Refresh();
    QString StokBarkod(const QString& pStokKod);
    // The transfer; closes unless the caller refused a line.
    void BtnYazdirClick();
    void BtnCikisClick();
    void MODELKARTI1Click();
    void EdDegerPropertiesChange();

protected:
    void FormShow() override;
    void FormClose() override;
};

// The model card from a stock-selection dialog, behind its right; then the list reloads.
void modelKartAc(QWidget* parent);

} // namespace talvo
