/*
 * Turns the outcome of a save into what the user sees: a refusal from the checks also moves the
 * focus, one thrown during the write gives only a message and false.
 */
#include "sales/SatisKayitAkisi.h"

#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "sales/SatisBelgesi.h"

#include <QWidget>

namespace talvo {

void satisReddiGoster(const SatisRet& red, GridView& grid, const SatisOdakAlanlari& alanlar)
{
    Dialogs::showMessage(red.mesaj);
    // A line refusal falls back to the grid, but a Satir entry in alanlar overrides it.
    QWidget* odak = red.odak == SatisOdak::Satir ? &grid : nullptr;
    for (const auto& [o, w] : alanlar)
        if (o == red.odak)
            odak = w;
    if (red.satir >= 0)
        grid.setCurrentRow(red.satir);
    if (odak)
        odak->setFocus();
}

bool satisYaz(const std::function<void()>& yaz, MemTable& mt, const QString& hata)
{
    try {
        yaz();
        return true;
    } catch (const SatisRed& r) {
        Dialogs::showMessage(r.message());
    } catch (const Abort&) {
        // Abort goes on to the caller with no message and no re-sort.
        throw;
    } catch (const Error& e) {
        mt.sort(QStringLiteral("SiraNo"));
        Dialogs::showError(hata, e);
    }
    return false;
}

} // namespace talvo
