#pragma once
// A field name written as a C string (the forms' and services' tables of names) as a QString.
// The files that name many fields give it a short name of their own.
#include <QString>

namespace talvo {

inline QString alanAdi(const char* ad)
{
    return QLatin1String(ad);
}

} // namespace talvo
