/*
 * Counts the long work now open and holds back requests until the last of it ends. While the count
 * is above 0, afterwards queues a request; otherwise it posts it at once. The destructor that
 * brings the count to 0 turns the queue into zero-delay timers.
 */
#include "core/LongWork.h"

#include <QList>
#include <QPointer>
#include <QTimer>

namespace talvo {
namespace {

struct Waiting {
    QPointer<QObject> context;
    QString key;
    std::function<void()> f;
};

int g_depth = 0;

QList<Waiting>& waiting()
{
    static QList<Waiting> list;
    return list;
}

void post(const Waiting& w)
{
    if (!w.context)
        return;
    QTimer::singleShot(0, w.context.data(), [w] {
        // something long may have started meanwhile: wait again
        if (LongWork::running())
            LongWork::afterwards(w.context.data(), w.key, w.f);
        else
            w.f();
    });
}

} // namespace

LongWork::LongWork()
{
    ++g_depth;
}

LongWork::~LongWork()
{
    if (--g_depth > 0)
        return;
    // The list is emptied before posting, so a request that is put off again joins a fresh list.
    const QList<Waiting> due = std::exchange(waiting(), {});
    for (const Waiting& w : due)
        post(w);
}

bool LongWork::running()
{
    return g_depth > 0;
}

void LongWork::afterwards(QObject* context, const QString& key, std::function<void()> f)
{
    Waiting w{context, key, std::move(f)};
    if (!running()) {
        post(w);
        return;
    }
    QList<Waiting>& list = waiting();
    for (Waiting& old : list) {
        if (old.context == context && old.key == key) {
            old = std::move(w);
            return;
        }
    }
    list.append(std::move(w));
}

} // namespace talvo
