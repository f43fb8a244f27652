#pragma once
// The lookup button of a code field: a magnifier at the edit's right end. F4, Alt+Down and a
// double-click in the edit trigger it too while the edit can be typed into; a read-only edit
// leaves those keys to the form (F4 changes the document there).
#include <QString>

class QAbstractButton;
class QAction;
class QLineEdit;

namespace talvo {

// The button's triggered() opens the field's lookup.
QAction* addLookupButton(QLineEdit* edit, const QString& name = {});
// A lookup behind a button beside the edit: the button shows the icon, the keys click it.
void lookupByButton(QLineEdit* edit, QAbstractButton* button);

} // namespace talvo
