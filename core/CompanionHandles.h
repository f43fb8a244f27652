#pragma once
// The companion programs a main menu started, by handle. The data module stops them
// through this list only, never through the system's process table.
#include "core/IleriBildirimler.h"

#include <QList>

namespace talvo {

class CompanionHandles {
public:
    virtual ~CompanionHandles() = default;
    virtual QList<QProcess*> running() const = 0;
};

} // namespace talvo
