#pragma once
// The purchase return "Alış İadesi (Fiyatsız)": the stock document skeleton on its member row.
// It keeps the waybill number typed or previewed (a whole number) and has no undo step.
#include "stock/movements/StokBelgesiForm.h"

namespace talvo {

class AlisIadesiKancasi : public StokBelgeKancasi {
public:
    QString irsaliyeNo(const StokBelgesi& b, qint64 hareketNo) override;
    QString satirsizMesaj() const override;
};

const StokBelgeTuru& alisIadesiTuru();

class TFrmAlisIadesi : public TFrmStokBelgesi {
    Q_OBJECT
public:
    explicit TFrmAlisIadesi(QWidget* parent = nullptr);
    void BtnEkleClick() override;

protected:
    StokBelgeKancasi* kanca() override { return &m_kanca; }

private:
    AlisIadesiKancasi m_kanca;
};

} // namespace talvo
