#pragma once
// The forms that live for the whole run of a program (splash, lookup and list dialogs…),
// made at start-up in the program's order after its login form and data module and reached
// by class name. Each program hands in its own list; the main program's is the default.
#include <QString>
#include <QStringList>
#include <QWidget>

namespace talvo {

QStringList sharedFormClasses();
// The store terminal names the few it makes.
void setSharedFormClasses(const QStringList& classes);
QWidget* sharedForm(const QString& className);
// A class of the list that the screen registry does not know is skipped.
void createSharedForms();
void destroySharedForms();

} // namespace talvo
