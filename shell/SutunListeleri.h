#pragma once
// The two lists of a column chooser, the visible and the hidden columns, as a fill or a move
// leaves them.
#include <QComboBox>

namespace talvo {

// Both lists on their first entry; an empty one on none.
inline void ilkSutunlariSec(QComboBox* gorunen, QComboBox* gorunmeyen)
{
    for (QComboBox* c : {gorunen, gorunmeyen})
        c->setCurrentIndex(c->count() > 0 ? 0 : -1);
}

} // namespace talvo
