#pragma once
// The two bases of the report screens and the chart windows they open.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "shell/BaseRaporDialog.h"

#include <QChartView>
#include <QLineSeries>
#include <QPieSeries>

class QToolBar;

namespace talvo {

// The ribbon-style ledger reports: a toolbar of large buttons and the content in Grup.
class TFrmMizanRapor : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFrmMizanRapor(QWidget* parent = nullptr);

    QTabWidget* dxRibbon1 = nullptr;
    QToolBar* dxBarManager1Bar1 = nullptr;   // "Menu"
    QToolButton* BtnYazdir = nullptr;
    QToolButton* BtnDuzenle = nullptr;
    QToolButton* BtnGrafik = nullptr;
    QToolButton* BtnExcel = nullptr;
    QToolButton* BtnCikis = nullptr;
    QToolButton* BtnNew = nullptr;           // "New Button", not on the toolbar
    QGroupBox* Grup = nullptr;

protected:
    void FormShow() override;
    void FormClose() override;
};

// Pie chart: one series; slices under 1 % are gathered into "Diğer" when the window opens.
class TFPasta : public TFBaseRaporDialog {
    Q_OBJECT
public:
    explicit TFPasta(QWidget* parent = nullptr);
    QChartView* cht1 = nullptr;
    QPieSeries* Series1 = nullptr;
    // Gathers the small slices and writes the slice labels (label, value, percentage).
    void dilimleriDuzenle();

protected:
    void FormShow() override;
};

// Line chart: three line series; bottom-axis labels may run over several lines ("\n").
class TFCizgi : public TFBaseRaporDialog {
    Q_OBJECT
public:
    explicit TFCizgi(QWidget* parent = nullptr);
    QChartView* cht1 = nullptr;
    QLineSeries* Series1 = nullptr;
    QLineSeries* Series2 = nullptr;
    QLineSeries* Series3 = nullptr;
    // Category labels of the bottom axis; point i of a series sits at x = i.
    void setKategoriler(const QStringList& labels);
};

// Stock per province and per region on the movement view; myFilter is the caller's chain
// of " and ..." conditions on alias D.
class TFHarita : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFHarita(QWidget* parent = nullptr);
    QString myFilter;
    MemTable mt;   // mtBolge, mtMiktar
    GridView* dbgBolge = nullptr;
    // The province label of a plate number (1..81 without 78), nullptr for others.
    QLabel* ilEtiketi(int plaka) const;

protected:
    void FormShow() override;

private:
    void fill();
    QList<QLabel*> m_iller;
};

// Makes the screens above known to the screen registry (the preview as "TFOnizleme").
void registerReportForms();

} // namespace talvo
