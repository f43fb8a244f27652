#pragma once
// The door of a screen opened from another one (a list's double click, a report's drill-down,
// a document's button): the user's right on the target's form number, asked anew at the click.
#include <QString>

namespace talvo {

// True when the session's user may open form `formNo`; otherwise shows `red` ("Yetkiniz
// Yoktur!" when empty) and answers false.
bool kapiAcilir(int formNo, const QString& red = {});

} // namespace talvo
