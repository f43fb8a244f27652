/*
 * Registers two till screen classes, each under its own class name as key.
 */
#include "pos/PosScreens.h"

#include "pos/HizliSatis.h"
#include "shell/Screens.h"

namespace talvo {

void registerPosScreens()
{
    Screens::add<TFHizliSatis>(QStringLiteral("TFHizliSatis"));
    Screens::add<TFHizliSatisIade>(QStringLiteral("TFHizliSatisIade"));
}

} // namespace talvo
