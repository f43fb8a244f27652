#pragma once
// TFIstatistikler: a one-screen dashboard of the sales of a short period ending today, in six
// panels of two rows; a double click on a model opens the model analysis on it.
#include "core/IleriBildirimler.h"
#include "core/KurEksigi.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"

namespace talvo {

class TFIstatistikler : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFIstatistikler(QWidget* parent = nullptr);
    ~TFIstatistikler() override;

    QComboBox* cbSecenek = nullptr;
    QWidget* pnlSecenek = nullptr;   // the selector bar
    QWidget* pnlGovde = nullptr;     // the panels' area under it
    // the panels, left to right: the upper row, then the lower one
    QWidget *pnlSepet = nullptr, *pnlSatis = nullptr, *pnlSatilmayan = nullptr, *pnlFinans = nullptr,
            *pnlHizliSatilan = nullptr, *pnlYavasSatilan = nullptr;
    GridView *dbgTVSepet = nullptr, *dbgTVSatis = nullptr, *dbgTVSatilmayan = nullptr, *dbgTVFinans = nullptr,
             *dbgTVHizliSatilan = nullptr, *dbgTVYavasSatilan = nullptr;
    QLabel* lbKurEksik = nullptr;
    MemTable mt, qSatilan, qSatilmayan, qFinans, qHizliSatilan, qYavasSatilan;
    KurEksigi kurEksigi;

    // Runs the statistics for the selected period.
    void cbSecenekPropertiesCloseUp();
    // The model of the grid's current row into the model analysis; nothing on an empty row.
    void modelAnaliziAc(GridView* grid);

protected:
    void FormShow() override;
    bool eventFilter(QObject* o, QEvent* e) override;

public:
    // The six panels' places in an area of that size: the side panels of a row a third of
    // the width (rounded up) less 5, the middle one the rest; the upper row half the height
    // (rounded up).
    static QList<QRect> panelYerleri(const QSize& alan);

private:
    void yerlestir();
    QList<std::pair<GridView*, QString>> izgaralar() const;
};

} // namespace talvo
