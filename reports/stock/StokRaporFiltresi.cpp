/*
 * Writes and reads one screen's filter section in the report ini file, running both directions
 * inside guarded with a message that tells which of them failed.
 */
#include "reports/stock/StokRaporFiltresi.h"

#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "shell/BaseForm.h"
#include "shell/RaporAyarlari.h"

namespace talvo {

namespace {
const QString kKaydedilemedi = QStringLiteral("Rapor filtreleri kaydedilemedi.");
const QString kOkunamadi = QStringLiteral("Rapor filtreleri okunamadı.");
} // namespace

void stokRaporFiltreleriniYaz(const QWidget* form, const QString& bolum, const QStringList& haric,
                              const QList<QPair<QString, QString>>& ekler)
{
    guarded(
        [&] {
            // The controls are written first and the extra keys follow into the same section; if
            // this call throws, the extra keys are not written.
            raporAyarlariniYaz(form, bolum, haric);
            if (!ekler.isEmpty())
                IniFile(raporIniPath()).writeStrings(bolum, ekler);
        },
        kKaydedilemedi);
}

void stokRaporFiltreleriniOku(QWidget* form, const QString& bolum, const QStringList& haric)
{
    guarded([&] { raporAyarlariniOku(form, bolum, haric); }, kOkunamadi);
}

} // namespace talvo
