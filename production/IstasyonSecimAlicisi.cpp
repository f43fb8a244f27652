/*
 * Keeps one process-wide table from the trimmed, upper-cased caller code to a function that finds
 * the receiver at call time; registering a code again replaces its function.
 */
#include "production/IstasyonSecimAlicisi.h"

#include <QHash>

namespace talvo {

namespace {
QHash<QString, IstasyonSecimAlicisiBul>& alicilar()
{
    static QHash<QString, IstasyonSecimAlicisiBul> h;
    return h;
}
} // namespace

void istasyonSecimAlicisiEkle(const QString& tip, IstasyonSecimAlicisiBul bul)
{
    alicilar().insert(tip.trimmed().toUpper(), std::move(bul));
}

IstasyonSecimAlicisi* istasyonSecimAlicisi(const QString& tip)
{
    const auto it = alicilar().constFind(tip.trimmed().toUpper());
    return it == alicilar().cend() || !*it ? nullptr : (*it)();
}

} // namespace talvo
