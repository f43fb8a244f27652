#pragma once
// The model analysis screen: the shared left panel and verdict, and on the right one model's
// movement kinds, stock, production and cost sheet; clicks on its grids fill the detail grids
// and open the colour windows.
#include "core/IleriBildirimler.h"
#include "reports/sales/ModelAnalizTaban.h"

#include <QDate>
#include <QString>

#include <memory>

namespace talvo {

// The class name the registry and the menus know the screen by.
inline const QString kModelAnalizEkrani = QStringLiteral("TFModelAnalizEkrani");
// The registered command that opens the screen for a model: argument "ModelKod".
inline const QString kModelAnaliziAc = QStringLiteral("ModelAnaliziAc");
// Checks the right 192000 ("Yetkiniz Yoktur!"), raises an open screen, else opens a new one
// (not modal) with the model preset; an empty code presets none.
void modelAnaliziAc(const QString& modelKod, QWidget* acan = nullptr);

class TFModelAnalizEkrani : public TFModelAnalizTaban {
    Q_OBJECT
public:
    explicit TFModelAnalizEkrani(QWidget* parent = nullptr);
    ~TFModelAnalizEkrani() override;

    // ---- controls (their objectNames are these names) ----
    QTabWidget *pgc1 = nullptr, *ts_HammaddeDurum = nullptr;
    GridView* dbgTV = nullptr;
    GridView *dbgTVStokDurumDetail = nullptr, *dbgTVHareketlerDetail = nullptr, *dbgTVHareketlerSub = nullptr;
    GridView *dbgTVIstasyon = nullptr, *dbgHamMaddeDBTV = nullptr, *dbgYardimciDBTV = nullptr,
             *dbgAmbalajDBTV = nullptr, *dbgGenelGiderDBTV = nullptr, *dbgIstTV = nullptr;

    QDate HareketlerTarih;
    QString HareketlerTabloAdi;

    // ---- handlers ----
    void dbgTVCellClick();
    void dbgTVStokDurumCellClick();
    void dbgTVHareketlerCellClick();
    void dbgTVHareketlerDetailCellClick();
    void dbgTVIstasyonCellDblClick();
    void dbgHamMaddeDBTVCellDblClick();

protected:
    void kendiAdimlari(ModelAnalizService& s, const ModelAnalizFiltresi& f, BugununKurlari& kurlar,
                       KurEksigi& eksik) override;

private:
    std::unique_ptr<MemTable> mtHtTip, mtIstasyonUretim, mtHamMadde, mtYardimci, mtAmbalaj, mtGenelGider,
        mtIstasyon, mtDepoDetay, mtCariDetay, mtAltDetay;
};

} // namespace talvo
