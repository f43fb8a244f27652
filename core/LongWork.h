#pragma once
// Work that lets events run while it goes on (a rate import repaints its splash between days)
// or that writes (a save): timer-driven work waits until it is over instead of starting a
// second import or opening a dialog over it.
#include <QObject>
#include <functional>

namespace talvo {

class LongWork {
public:
    LongWork();
    ~LongWork();
    LongWork(const LongWork&) = delete;
    LongWork& operator=(const LongWork&) = delete;

    static bool running();
    // Calls `f` from the event loop once no long work runs (on the next turn when none runs
    // now). A request of the same context and key replaces the one waiting; a context that
    // is gone by then is skipped.
    static void afterwards(QObject* context, const QString& key, std::function<void()> f);
};

} // namespace talvo
