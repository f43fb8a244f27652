#pragma once
// The rows of a report's filter panel on a grid layout: a check box in column 0 that switches
// the row on, then its inputs (edits, a picker edit with its button, a code edit with its lookup,
// a check list) in the value columns from column 1. The controls are made under their form names;
// the screen keeps the pointers and moves to the next row itself.
#include "core/IleriBildirimler.h"

#include <QList>
#include <QString>

#include <functional>

namespace talvo {

class FiltreIzgarasi {
public:
    // The controls are children of `panel` and go into `izgara` (a new grid on the panel when
    // none is given); a row's value spans `genislik` columns.
    FiltreIzgarasi(QWidget* panel, QGridLayout* izgara, int genislik = 2);
    explicit FiltreIzgarasi(QWidget* panel, int genislik = 2);

    QWidget* const panel;
    QGridLayout* const izgara;
    int satir = 0;               // the row being built
    QList<QCheckBox*> kutular;   // every box made, in order
    QAction* sonArama = nullptr; // the lookup button of the last arama()

    QCheckBox* kutu(const QString& ad, const QString& baslik);
    QLineEdit* edit(const QString& ad, int sutun = 1, int genislik = 1);
    // An edit in column 1 with the multi-pick list over `sql` behind its button in column 2.
    QLineEdit* secici(const QString& ad, const QString& sql, const QString& alan, const QString& genislik);
    // A code edit over the value columns whose lookup button (named `dugmeAdi` when given) runs
    // `ara` with the edit; the button keeps `ara` itself, so it outlives this builder.
    QLineEdit* arama(const QString& ad, const std::function<void(QLineEdit*)>& ara, const QString& dugmeAdi = {});
    CheckCombo* liste(const QString& ad, QChar ayrac = u';');   // over the value columns
    // The "Tarih" row: the box and the two masked date edits, "dd.mm.yyyy"; ends the row.
    void tarihSatiri(QCheckBox*& k, QLineEdit*& ilk, QLineEdit*& son, const QString& baslik = QStringLiteral("Tarih"));
    // Ticking or clearing any box made so far runs `tiklama` in `ekran`.
    void kutulariBagla(QObject* ekran, const std::function<void()>& tiklama);

private:
    int m_genislik;
};

} // namespace talvo
