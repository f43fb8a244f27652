#pragma once
// The receipt from production "Üretimden Mal Giriş ": finished goods from the station
// movements and production orders into a warehouse, with the subcontractor of the last step,
// its account, the model cost of each line, labels and the invoice of the receipt.
#include "core/IleriBildirimler.h"
#include "stock/movements/UretimGirisi.h"

#include <memory>

namespace talvo {

namespace report {
class Report;
}

const StokBelgeTuru& uretimdenMalGirisTuru();
// The production link's hooks of this member (its save, change and delete steps).
UretimGirisKancasi uretimdenMalGirisKancasi();

class TFrmUretimdenMalGiris : public TFrmUretimGirisi {
    Q_OBJECT
    Q_PROPERTY(qlonglong DefaultHareketNo MEMBER DefaultHareketNo)
public:
    explicit TFrmUretimdenMalGiris(QWidget* parent = nullptr);
    ~TFrmUretimdenMalGiris() override;

    qlonglong DefaultHareketNo = 0;   // the account hub and the general invoice show one
    QCheckBox* chbModel = nullptr;
    QAction* retimModlnden1 = nullptr;
    QMenu* pmYazdir = nullptr;
    QAction *Fy1 = nullptr, *Barkod1 = nullptr;
    std::unique_ptr<MemTable> mtBarkod;
    std::unique_ptr<report::Report> frxReport2;

    // The number lookup: a receipt once per sales order and model of its lines; with "Model"
    // ticked the account's title too (receipts without an account then drop out).
    static QString numaraAramaSql(bool model, const QString& kosul);

    void BtnEkleClick() override;
    void EdthareketnoPropertiesButtonClick() override;
    void BtnUrunEkleClick();
    void EdtCariNoPropertiesButtonClick() override;
    void EdtcariNoDblClick();
    void Fy1Click();
    void Barkod1Click();

protected:
    void FormShow() override;
    void FormClose() override;
    int urunEkleSecimi() const override;
    bool kayitHazirla(StokBelgesi& b) override;
    void kaydedildi(const StokBelgesi& b) override;
    QString barkodHataMesaji() const override { return QStringLiteral("Girilen değer geçerli değil!"); }
    bool eventFilter(QObject* o, QEvent* e) override;
};

} // namespace talvo
