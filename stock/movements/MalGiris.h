#pragma once
// The goods receipt "Alış (Fiyatsız)": the stock document skeleton on its member row, with
// its purchase-order link (MalGirisSiparisKancasi) and the "Sip.No" order-line lookup.
#include "core/IleriBildirimler.h"
#include "stock/movements/MalGirisSiparis.h"
#include "stock/movements/StokBelgesiForm.h"

#include <memory>

namespace talvo {

namespace report {
class Report;
}

class TFrmMalGiris : public TFrmStokBelgesi {
    Q_OBJECT
public:
    explicit TFrmMalGiris(QWidget* parent = nullptr);
    ~TFrmMalGiris() override;

    QToolButton* BtnBarkodYazdir = nullptr;
    QMenu *pmBarkod = nullptr, *pmYazdir = nullptr;
    QAction *Fy1 = nullptr, *Barkod1 = nullptr;
    std::unique_ptr<MemTable> mtBarkod;        // the label records ("frxDBDataset1")
    std::unique_ptr<report::Report> frxReport2;   // the label report
    // The order-line lookup for the current line.
    void dbgTVSiparisNoPropertiesButtonClick(const QString& filtre = {});
    // Browse mode: the label folder's templates as a menu; a pick prints the lines' labels.
    void BtnBarkodYazdirClick();
    void BarkodMenuClick(const QString& dosya);
    // "Föy": the receipt sheet; "Barkod": labels with prices from a template of the folder.
    void Fy1Click();
    void Barkod1Click();

protected:
    StokBelgeKancasi* kanca() override { return &m_siparis; }

private:
    void etiketYazdir(const QString& dosya, bool fiyatli);
    MalGirisSiparisKancasi m_siparis;
};

} // namespace talvo
