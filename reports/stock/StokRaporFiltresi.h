#pragma once
// The report filter file of the stock report screens: each screen keeps its filters in its
// own section of Rapor<user>.ini through the report screens' shared filter memory, saved at
// every close and read back at show once the screen has filled its lists. A file that cannot
// be read or written says so and never keeps a screen from opening or closing.
#include "core/IleriBildirimler.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace talvo {

// Sections of the five stock report screens.
namespace stokrapor {
inline const QString kStokMizan = QStringLiteral("Stok Mizan");
inline const QString kStokEkstre = QStringLiteral("Stok Ekstre");
inline const QString kStokEkstreFiyatli = QStringLiteral("Stok Ekstre Fiyatlı");
inline const QString kEnvanter = QStringLiteral("Envanter");
inline const QString kModelStokListe = QStringLiteral("ModelStokListe");
} // namespace stokrapor

// `haric`: controls a screen does not keep (the trial balance its chart choice);
// `ekler`: keys a screen writes beside its controls.
void stokRaporFiltreleriniYaz(const QWidget* form, const QString& bolum, const QStringList& haric = {},
                              const QList<QPair<QString, QString>>& ekler = {});
void stokRaporFiltreleriniOku(QWidget* form, const QString& bolum, const QStringList& haric = {});

} // namespace talvo
