#pragma once
// "Günlük Bakım": sixteen panels of orders, cut pieces, receipts and sales for yesterday,
// today, this week and last week; a click on a panel lists its models and stock codes.
#include "core/IleriBildirimler.h"
#include "production/GunlukBakimService.h"
#include "shell/BaseForm.h"

#include <QHash>
#include <memory>

namespace talvo {

class TFGunlukBakim : public TFBaseForm {
    Q_OBJECT
public:
    static inline const QString kSinif = QStringLiteral("TFGunlukBakim");
    explicit TFGunlukBakim(QWidget* parent = nullptr);
    ~TFGunlukBakim() override;

    QPushButton *BtnGoster = nullptr, *BtnCikis = nullptr;
    GridView* dbgTV = nullptr;
    MemTable* mt = nullptr;
    QMenu* pmResim = nullptr;

    QPlainTextEdit* panel(GunlukBakimService::Donem d, GunlukBakimService::Olcu o) const;
    void BtnGosterClick();
    // The click handler of all sixteen panels.
    void mmClick(GunlukBakimService::Donem d, GunlukBakimService::Olcu o);
    void UrunResmiClick();

protected:
    void FormShow() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QHash<QObject*, QPair<GunlukBakimService::Donem, GunlukBakimService::Olcu>> m_paneller;
};

} // namespace talvo
