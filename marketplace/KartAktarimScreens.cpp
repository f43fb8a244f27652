/*
 * Enters each screen class in Screens under its class name as text. An opener then needs only that
 * text and not the class's header.
 */
#include "marketplace/KartAktarimScreens.h"

#include "marketplace/ModelStokAktar.h"
#include "marketplace/ModelStokAktarim.h"
#include "marketplace/NebimAktarim.h"
#include "marketplace/PazarYeriTanim.h"
#include "marketplace/PazarYerleri.h"
#include "marketplace/StokResim.h"
#include "shell/Screens.h"

namespace talvo {

void registerKartAktarimScreens()
{
    // The text has to match what openers pass. The compiler does not compare it with the class, so
    // renaming a class means changing both.
    Screens::add<TFModelStokAktar>(QStringLiteral("TFModelStokAktar"));
    Screens::add<TFModelStokAktarim>(QStringLiteral("TFModelStokAktarim"));
    Screens::add<TFNebimAktarimStok>(QStringLiteral("TFNebimAktarimStok"));
    Screens::add<TFNebimAktarimGiris>(QStringLiteral("TFNebimAktarimGiris"));
    // opened from the model card, which hands over ModelKod by name
    Screens::add<TFPazarYeriTanim>(QStringLiteral("TFPazarYeriTanim"));
    Screens::add<TFPazarYerleri>(QStringLiteral("TFPazarYerleri"));
    Screens::add<TFStokResim>(QStringLiteral("TFStokResim"));
}

} // namespace talvo
