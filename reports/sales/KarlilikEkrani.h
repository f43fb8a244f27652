#pragma once
// The controls the two profitability screens share: the output currency "DPB" and the cost
// basis, kept as item indexes under "DPB" and "Secenek" in Forms<user>.ini.
#include "core/IleriBildirimler.h"

#include <QString>

namespace talvo {

struct DonemGrubu;

struct KarlilikSecenekleri {
    QComboBox* dokumPB = nullptr;   // cb_DokumPB: "TL", "USD", "EUR"
    QComboBox* secenek = nullptr;   // chb_Secenek: the three cost bases
};
// Both lists with the label "DPB", added to `lay`.
KarlilikSecenekleri karlilikSecenekleri(QWidget* parent, QBoxLayout* lay);
// Reading stops at the first missing or non-numeric value: the rest keep their defaults.
void karlilikSecenekleriOku(const QString& bolum, QComboBox* dokumPB, QComboBox* secenek);
void karlilikSecenekleriYaz(const QString& bolum, const QComboBox* dokumPB, const QComboBox* secenek);

// The show of a profitability screen after its base's: the grid layout, the options, the
// column chooser and today to today; the close's: the layout and the options kept.
void karlilikAcilisi(QWidget* ekran, const QString& sinif, const QString& bolum, GridView* grid, QComboBox* gorunen,
                     QComboBox* gorunmeyen, const DonemGrubu& donem, QComboBox* dokumPB, QComboBox* secenek);
void karlilikKapanisi(const QString& bolum, GridView* grid, const QComboBox* dokumPB, const QComboBox* secenek);

} // namespace talvo
