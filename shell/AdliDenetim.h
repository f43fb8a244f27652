#pragma once
// Controls made under their form names: the screens, their saved settings and the tests find
// them by these names.
#include <QLatin1String>
#include <QLayout>

#include <utility>

namespace talvo {

template <class W>
W* adli(W* w, const char* ad)
{
    w->setObjectName(QLatin1String(ad));
    return w;
}

// A new W(args...) named `ad`, placed in `into`.
template <class W, class... A>
W* adliEkle(QLayout* into, const char* ad, A&&... args)
{
    W* w = adli(new W(std::forward<A>(args)...), ad);
    into->addWidget(w);
    return w;
}

} // namespace talvo
