/*
 * Adds the finance screens to the screen registry and hands the rates screen a callback that
 * drives the loading splash.
 */
#include "finance/FinanceScreens.h"

#include "finance/DovizCevirimForm.h"
#include "finance/IslemKuruTanimla.h"
#include "finance/KasaBelgesiForm.h"
#include "finance/KkCekimForm.h"
#include "finance/KkTahsilForm.h"
#include "finance/Kurlar.h"
#include "shell/Screens.h"
#include "shell/Yukleniyor.h"

namespace talvo {

void registerFinanceScreens()
{
    registerKasaScreens();
    registerDovizCevirimScreens();
    registerKkCekimScreens();
    registerKkTahsilScreens();
    registerKurlarScreen();
    Screens::add<TFIslemKuruTanimla>(QStringLiteral("TFIslemKuruTanimla"));
    TFrmKurlar::splash = [](const QString& text, int position, bool visible) {
        TFYukleniyor* s = FYukleniyor();
        if (!s)
            return;
        // Hiding wins over any position; position 0 starts the splash with its text, while other
        // positions only move it and ignore the text.
        if (!visible)
            s->hide();
        else if (position == 0)
            s->basla(text);
        else
            s->ilerle(position);
    };
}

} // namespace talvo
