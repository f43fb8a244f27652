#pragma once
// The model sales analysis: the model analysis's left panel and verdict, the stock and the
// movement history, and who bought the model: its customers and its net sales by country,
// province and customer representative. A customer opens the customer sales analysis.
#include "reports/sales/ModelAnalizTaban.h"

#include <memory>

namespace talvo {

inline const QString kModelAnalizEkraniSatis = QStringLiteral("TFModelAnalizEkraniSatis");
// The registered command that opens the screen for a model: argument "ModelKod".
inline const QString kModelSatisAnaliziAc = QStringLiteral("ModelSatisAnaliziAc");
// The right 192000 ("Yetkiniz Yoktur!"); an open screen only raised; else a new one for the model.
void modelSatisAnaliziAc(const QString& modelKod, QWidget* acan = nullptr);

class TFModelAnalizEkraniSatis : public TFModelAnalizTaban {
    Q_OBJECT
public:
    explicit TFModelAnalizEkraniSatis(QWidget* parent = nullptr);
    ~TFModelAnalizEkraniSatis() override;

    GridView *dbgCariTV = nullptr, *dbgTVUlke = nullptr, *dbgTVIL = nullptr, *dbgTVMT = nullptr;

    // Opens the customer sales analysis for the focused customer; an empty account does nothing.
    void dbgCariTVCellDblClick();

protected:
    void kendiAdimlari(ModelAnalizService& s, const ModelAnalizFiltresi& f, BugununKurlari& kurlar,
                       KurEksigi& eksik) override;

private:
    std::unique_ptr<MemTable> mtCari, mtUlke, mtIl, mtMt;
};

} // namespace talvo
