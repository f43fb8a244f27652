#pragma once
// What the per-size and variant forms need of the open sewing instruction: its number (the
// text of its number field), whether it uses an assortment and which, and its KayitVar flag
// (set after a successful save). The instruction implements it; tests use a double.
#include "platform/Errors.h"

#include <QString>

namespace talvo {

class DikimTalimatiArayuzu {
public:
    virtual ~DikimTalimatiArayuzu() = default;
    virtual QString hareketNo() const = 0;
    virtual bool vAsorti() const = 0;
    virtual QString AsorKal() const = 0;
    virtual void setKayitVar(bool var) = 0;
};

// The instruction number written into the tables; a text that is not whole throws ConvertError.
inline qint64 dikimNo(const DikimTalimatiArayuzu& t)
{
    bool tam = false;
    const qint64 no = t.hareketNo().trimmed().toLongLong(&tam);
    if (!tam)
        throw ConvertError::notInteger(t.hareketNo());
    return no;
}

} // namespace talvo
