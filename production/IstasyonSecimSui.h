#pragma once
// "İstasyon Seçim": the open source lines a station, waste or receipt document may take; the
// user types the quantities (or copies the open ones), may move a line to another colour and
// size, and "TAMAM" hands the lines over to the caller through the receiver of its Tip.
#include "core/IleriBildirimler.h"
#include "production/IstasyonSecimService.h"
#include "shell/RaporDialog.h"

#include <memory>

namespace talvo {

class TFIstasyonSecimSui : public TFBaseRaporDialog {
    Q_OBJECT
    Q_PROPERTY(QString gCins MEMBER gCins)
    Q_PROPERTY(QString gIstasyonNo MEMBER gIstasyonNo)
    Q_PROPERTY(QString gFasoncuKod MEMBER gFasoncuKod)
    Q_PROPERTY(QString depokod MEMBER depokod)
    Q_PROPERTY(QString Tip MEMBER Tip)
    Q_PROPERTY(QString Durum MEMBER Durum)
public:
    explicit TFIstasyonSecimSui(QWidget* parent = nullptr);
    ~TFIstasyonSecimSui() override;

    QString gCins, gIstasyonNo, gFasoncuKod, depokod, Tip, Durum;
    QComboBox* cbTip = nullptr;
    QLineEdit* EdDeger = nullptr;
    QAction* MevcutMiktarlarMiktaraAktar1 = nullptr;
    GridView* dbgTV = nullptr;
    MemTable* mt = nullptr;

    // Builds the list (the show step does).
    void Yukle();
    void EdDegerPropertiesChange();
    void MevcutMiktarlarMiktaraAktar1Click();
    // "TAMAM": false when it stopped (the dialog stays open).
    bool BtnYazdirClick();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    std::unique_ptr<IstasyonSecimService> m_servis;
};

} // namespace talvo
