#pragma once
// The despatch without prices "Satış (Fiyatsız)": the stock document skeleton on its member
// row, with its sales-order link (SevkKancasi) and the "Sip.No" order-line lookup. The
// header carries the user's store, asked before the save's transaction.
#include "sales/SevkKayit.h"
#include "stock/movements/StokBelgesiForm.h"

namespace talvo {

class TFrmsevk : public TFrmStokBelgesi {
    Q_OBJECT
public:
    explicit TFrmsevk(QWidget* parent = nullptr);


    void BtnEkleClick() override;
    void BtnDegistirClick() override;
    // The open order lines of the account for the current line.
    void dbgTVSiparisNoPropertiesButtonClick(const QString& filtre = {});

protected:
    StokBelgeKancasi* kanca() override { return &m_kanca; }
    bool kayitHazirla(StokBelgesi& b) override;
    QString cariAramaKosulu() const override;
    int urunEkleSecimi() const override;
    bool secimDepoOnce() const override { return true; }
    bool sablonDosyasiGerekli() const override { return true; }
    void yazdirmaHatasi(const Error& e) override;

private:
    SevkKancasi m_kanca;
};

} // namespace talvo
