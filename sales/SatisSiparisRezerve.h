#pragma once
// "Satış Sipariş Rezerve": the open sales order's material needs, reserved for production or
// ordered from a supplier. The order is read through SiparisRezerveKaynagi, never a global.
#include "core/IleriBildirimler.h"
#include "sales/SatisSiparisRezerveService.h"
#include "shell/BaseForm.h"

#include <functional>
#include <memory>

namespace talvo {

// What the reservation reads from the open order.
class SiparisRezerveKaynagi {
public:
    virtual ~SiparisRezerveKaynagi() = default;
    virtual QList<RezerveSiparisSatiri> rezerveSatirlari() const = 0;
    // USD, EUR and GBP rates of the order.
    virtual std::array<double, 3> islemKurlari() const = 0;
};

class TFSatisSiparisRezerve : public TFBaseForm {
    Q_OBJECT
public:
    TFSatisSiparisRezerve(const SiparisRezerveKaynagi& siparis, QWidget* parent = nullptr);
    ~TFSatisSiparisRezerve() override;

    qint64 SatisSiparisNo = 0;

    MemTable* mt = nullptr;
    GridView* dbgTV = nullptr;
    QPushButton *BtnRezervEt = nullptr, *BtnSiparisOlustur = nullptr, *BtnYazdir = nullptr;

    void Yenile();
    void BtnRezervEtClick();
    void BtnSiparisOlusturClick();
    void BtnYazdirClick();

    // The rows as the grid holds them.
    QList<RezerveSatiri> satirlar() const;

protected:
    void FormShow() override;

private:
    void tutarHesapla(int row);
    // Runs an action; a refusal or an error is shown and gives false.
    bool calistir(const std::function<void()>& is);

    const SiparisRezerveKaynagi& m_siparis;
    bool m_sessiz = false;
};

} // namespace talvo
