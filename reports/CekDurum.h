#pragma once
// TFCekDurum: the cheque status report, the cheques by where they are now in one of nine
// groupings with the group figures, in the print preview or ("EXCEL", or the print button
// with Tag 1 as the warnings panel runs it unshown) the workbook CekDurum.xlsx.
#include "reports/CekDurumService.h"
#include "reports/DurumRaporu.h"

namespace talvo {

class TFCekDurum : public TFDurumRaporu {
    Q_OBJECT
public:
    explicit TFCekDurum(QWidget* parent = nullptr);
    ~TFCekDurum() override;

    QPushButton* BtnExcel = nullptr;   // "EXCEL", Tag 1
    QComboBox* cbGruplama = nullptr;
    CekDurumService::Toplam genel;

    // The filters as they stand; typed dates, amounts and refused accounts throw GirdiHatasi.
    CekDurumFiltresi filtre() const;
    void EdtAlindigiCariPropertiesButtonClick();
    void EdtSonDurumPropertiesButtonClick();
    void EdtBankaPropertiesButtonClick();
    void EdtSubePropertiesButtonClick();
    QString yerlesikSablon() const override;

protected:
    bool topla(const std::function<bool(int)>& devam) override;
    QString sablonAdi() const override { return QStringLiteral("CekDurum"); }
    std::optional<RaporKitabi> kitap() const override { return CekDurumService::kitap(mt); }
    void raporuHazirla(report::Report& r) override;
};

} // namespace talvo
