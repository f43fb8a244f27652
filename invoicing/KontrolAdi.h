#pragma once
// A control with its name: tests find it and the layouts are kept under it.
#include <QString>

namespace talvo {

template <typename T>
T* adli(T* w, const char* ad)
{
    w->setObjectName(QString::fromLatin1(ad));
    return w;
}

} // namespace talvo
