#pragma once
// The despatch return "Satış İadesi (Fiyatsız)": the stock document skeleton on its member
// row. The header carries the user's store, asked before the save's transaction; customers
// only when so set; currencies TL, USD and EUR.
#include "stock/movements/StokBelgesiForm.h"

namespace talvo {

class SevkIadesiKancasi : public StokBelgeKancasi {
public:
    QStringList ekBaslikKolonlari() const override { return {QStringLiteral("magaza_kod")}; }
    QString satirsizMesaj() const override;
    bool kurlarYazilir() const override { return false; }
    void kontrol(TDm& dm, const StokBelgesi& b) override;
};

const StokBelgeTuru& sevkIadesiTuru();

class TFrmSevkIadesi : public TFrmStokBelgesi {
    Q_OBJECT
public:
    explicit TFrmSevkIadesi(QWidget* parent = nullptr);
    void BtnEkleClick() override;
    // the return has no single-warehouse rule
    void tekDepo() override {}

protected:
    StokBelgeKancasi* kanca() override { return &m_kanca; }
    bool kayitHazirla(StokBelgesi& b) override;
    QString cariAramaKosulu() const override;
    bool secimDepoOnce() const override { return true; }

private:
    SevkIadesiKancasi m_kanca;
};

} // namespace talvo
