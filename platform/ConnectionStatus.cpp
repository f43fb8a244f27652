/*
 * Keeps one program-wide set of the connections that are lost and turns it into status bar text.
 * report() updates the set, and attach() ties a bar to the signal that follows.
 */
#include "platform/ConnectionStatus.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStatusBar>

namespace talvo {

ConnectionStatus& ConnectionStatus::instance()
{
    static ConnectionStatus* status = [] {
        auto* s = new ConnectionStatus;   // lives as long as the program
        // made by whichever connection reports first, maybe on a worker thread that ends
        if (QCoreApplication* app = QCoreApplication::instance())
            s->moveToThread(app->thread());
        return s;
    }();
    return *status;
}

QString ConnectionStatus::lostText()
{
    return QStringLiteral("Sunucu bağlantısı koptu, yeniden bağlanılıyor...");
}

void ConnectionStatus::report(const QString& connection, bool lost)
{
    bool changedNow = false;
    bool nowLost = false;
    {
        std::lock_guard lock(m_mutex);
        // Only a change between empty and not empty is told: with A lost, losing B emits nothing,
        // and the text goes once both are back.
        const bool before = !m_lost.isEmpty();
        if (lost)
            m_lost.insert(connection);
        else
            m_lost.remove(connection);
        nowLost = !m_lost.isEmpty();
        changedNow = before != nowLost;
    }
    // Emitted after the lock is released, since a directly called slot may use anyLost(), which
    // takes the same mutex.
    if (changedNow)
        emit changed(nowLost ? lostText() : QString());
}

bool ConnectionStatus::anyLost() const
{
    std::lock_guard lock(m_mutex);
    return !m_lost.isEmpty();
}

void ConnectionStatus::attach(QStatusBar* bar)
{
    const auto show = [bar = QPointer<QStatusBar>(bar)](const QString& text) {
        if (!bar)
            return;
        if (text.isEmpty()) {
            // A message that something else has shown since then is left alone.
            if (bar->currentMessage() == lostText())
                bar->clearMessage();
            return;
        }
        bar->showMessage(text);
        // the reconnection that follows blocks this thread: paint the text first
        if (bar->isVisible())
            bar->repaint();
    };
    QObject::connect(&instance(), &ConnectionStatus::changed, bar, show);
    // Covers a connection lost before this bar was attached.
    if (instance().anyLost())
        show(lostText());
}

} // namespace talvo
