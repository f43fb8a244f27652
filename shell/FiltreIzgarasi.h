#pragma once
// The rows of a report's filter panel on a grid layout: a check box in column 0 that switches
// the row on, then its inputs (edits, a picker edit with its button, a check list) in columns
// 1 and 2. The controls are made under their form names; the screen keeps the pointers and
// moves to the next row itself.
#include "core/IleriBildirimler.h"

#include <QList>
#include <QPair>
#include <QString>

namespace talvo {

class FiltreIzgarasi {
public:
    // The controls are children of `panel` and go into `izgara`.
    FiltreIzgarasi(QWidget* panel, QGridLayout* izgara) : m_panel(panel), m_izgara(izgara) {}

    int satir = 0;               // the row being built
    QList<QCheckBox*> kutular;   // every box made, in order

    QCheckBox* kutu(const QString& ad, const QString& baslik);
    QLineEdit* edit(const QString& ad, int sutun = 1);
    // The from and to dates of a period in columns 1 and 2, masked "99.99.9999".
    QPair<QLineEdit*, QLineEdit*> tarihler(const QString& ilkAd, const QString& sonAd);
    // An edit in column 1 with the multi-pick list over `sql` behind its button in column 2.
    QLineEdit* secici(const QString& ad, const QString& sql, const QString& alan, const QString& genislik);
    CheckCombo* liste(const QString& ad);   // over columns 1 and 2

private:
    QWidget* m_panel;
    QGridLayout* m_izgara;
};

} // namespace talvo
