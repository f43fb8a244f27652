#pragma once
// TFSenetDurum: the note status report, the current notes grouped on their current account
// with the amounts also in the report currency at today's rates; preview only.
#include "reports/DurumRaporu.h"
#include "reports/SenetDurumService.h"

namespace talvo {

class TFSenetDurum : public TFDurumRaporu {
    Q_OBJECT
public:
    explicit TFSenetDurum(QWidget* parent = nullptr);
    ~TFSenetDurum() override;

    SenetDurumService::Toplam genel;

    SenetDurumFiltresi filtre() const;
    QString yerlesikSablon() const override;

protected:
    bool topla(const std::function<bool(int)>& devam) override;
    QString sablonAdi() const override { return QStringLiteral("SenetDurum"); }
    void raporuHazirla(report::Report& r) override;
};

} // namespace talvo
