#include "products/ModelScreens.h"

#include "products/ModelKart.h"
#include "shell/Screens.h"

namespace talvo {

void registerModelScreens()
{
    Screens::add<TFModelKart>(QStringLiteral("TFModelKart"));
}

} // namespace talvo
