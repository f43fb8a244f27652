#pragma once
// "Stok Kart Seçim" from the stock cards: the active cards of a warehouse's kinds, of one
// kind or of the kinds that fit the caller (for the general invoice: the ledger accounts of
// its kind); a double click shows the model's picture and the card's balance per warehouse.
#include "core/IleriBildirimler.h"
#include "shell/BaseRaporDialog.h"
#include "stock/movements/StokSatirAktarimi.h"

#include <memory>

namespace talvo {

class TFrmStokKartSecim_FromKart : public TFBaseRaporDialog, public StokSecimOrtak {
    Q_OBJECT
    Q_PROPERTY(QString gDepoKod MEMBER gDepoKod)
    Q_PROPERTY(QString gHT MEMBER gHT)
    Q_PROPERTY(QString iade MEMBER iade)
    Q_PROPERTY(QString gCinsKod MEMBER gCinsKod)
public:
    explicit TFrmStokKartSecim_FromKart(QWidget* parent = nullptr);
    ~TFrmStokKartSecim_FromKart() override;

    QString gDepoKod, gHT, iade, gCinsKod;

    QListWidget* ListBox1 = nullptr;

    // The store terminal's picker: its caller codes and receivers, its own layout section,
    // "Tamam", no picture and no balance on a double click.
    void terminalProfili();

    // Loads the list by the first rule that fits.
    void Yukle();
    void BtnYazdirClick();
    void BtnCikisClick();
    void EdDegerPropertiesChange();
    void dbgTVCellDblClick();
    void DepoMevcut(const QString& stokKod);

protected:
    void FormShow() override;
    void FormClose() override;
};

} // namespace talvo
