/*
 * Carries out the keys that the application-wide filter passes on; a false answer leaves the key
 * to the focused widget, as happens to F10 without a data module.
 */
#include "shell/AnaMenuTuslari.h"

#include "core/Dm.h"
#include "shell/Arama.h"
#include "shell/DesktopPrograms.h"

#include <QWidget>

namespace talvo {

bool anaMenuTusu(QWidget* window, int key)
{
    switch (key) {
    case Qt::Key_F1:
        DesktopPrograms::openHelp();
        return true;
    case Qt::Key_F9:
        openFormSearch();
        return true;
    case Qt::Key_F10:
        // not over a document being edited
        if (!Dm || Dm->AcikForm != 0)
            return false;
        window->showMinimized();
        return true;
    default:
        return false;
    }
}

} // namespace talvo
