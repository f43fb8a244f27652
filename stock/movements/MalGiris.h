#pragma once
// The goods receipt "Alış (Fiyatsız)": the stock document skeleton on its member row, with
// its purchase-order link (MalGirisSiparisKancasi) and the "Sip.No" order-line lookup.
#include "stock/movements/MalGirisSiparis.h"
#include "stock/movements/StokBelgesiForm.h"

namespace talvo {

class TFrmMalGiris : public TFrmStokBelgesi {
    Q_OBJECT
public:
    explicit TFrmMalGiris(QWidget* parent = nullptr);

    QToolButton* dbgTVSiparisNoButton = nullptr;
    // The order-line lookup for the current line.
    void dbgTVSiparisNoPropertiesButtonClick();

protected:
    StokBelgeKancasi* kanca() override { return &m_siparis; }

private:
    MalGirisSiparisKancasi m_siparis;
};

} // namespace talvo
