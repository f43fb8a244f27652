#include "pos/PosScreens.h"

#include "pos/HizliSatis.h"
#include "shell/Screens.h"

namespace talvo {

void registerPosScreens()
{
    Screens::add<TFHizliSatis>(QStringLiteral("TFHizliSatis"));
}

} // namespace talvo
