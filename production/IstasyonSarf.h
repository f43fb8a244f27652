#pragma once
// "İstasyon Sarf": the materials each stock card of a model consumes per station and piece,
// opened by the model card's "Sarf Malzemeleri". Reading and writing are IstasyonSarfService's.
#include "core/IleriBildirimler.h"
#include "shell/RaporDialog.h"

#include <memory>

namespace talvo {

class TFIstasyonSarf : public TFBaseRaporDialog {
    Q_OBJECT
    Q_PROPERTY(QString ModelKod MEMBER ModelKod)
    Q_PROPERTY(QString StokCinsi MEMBER StokCinsi)
    Q_PROPERTY(QStringList Kumas MEMBER Kumas)
public:
    explicit TFIstasyonSarf(QWidget* parent = nullptr);
    ~TFIstasyonSarf() override;

    QString ModelKod, StokCinsi;
    QStringList Kumas;   // the cost sheet's material models; empty: every model

    QPushButton *BtnTemizle = nullptr, *BtnStokKodAra = nullptr, *BtnSarfStokKodAra = nullptr;
    GridView* dbg = nullptr;
    MemTable* mt = nullptr;

    void BtnYazdirClick();   // "TAMAM"
    void BtnTemizleClick();
    void StokKodPropertiesButtonClick();
    void SarfStokKodPropertiesButtonClick();

protected:
    void FormShow() override;

private:
    // Name and model of the row's material card; false (after saying so) for a code of no card.
    bool sarfStokKodDogrula(int row);
    int satirEkle(const struct IstasyonSarfSatiri& s);
    bool m_dolduruluyor = false;
};

} // namespace talvo
