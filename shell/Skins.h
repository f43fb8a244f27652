#pragma once
// The skin names users choose from (kept in their preferences as they are), mapped onto a
// few looks of our own; a name without a look of its own gets the default look.
#include "core/IleriBildirimler.h"

#include <QString>
#include <QStringList>

namespace talvo {

// The 42 entries of the skin box: an empty one (no skin) first.
const QStringList& skinNames();
// The style sheet of a skin, empty for the default look.
QString skinStyleSheet(const QString& skin);
// Applies a skin to a window and everything in it.
void applySkin(QWidget* w, const QString& skin);

} // namespace talvo
