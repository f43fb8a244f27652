#pragma once
// Whether a database server went away under one of our connections, told to the windows so
// their status bars can say so while the connection is being opened again. Connections
// report from any thread; the bars hear it on their own.
#include <QObject>
#include <QSet>
#include <QString>
#include <mutex>

class QStatusBar;

namespace talvo {

class ConnectionStatus : public QObject {
    Q_OBJECT
public:
    static ConnectionStatus& instance();
    // "Sunucu bağlantısı koptu, yeniden bağlanılıyor..."
    static QString lostText();

    // A connection (by its own unique name) lost its server or has it back.
    void report(const QString& connection, bool lost);
    bool anyLost() const;

    // Shows the text on `bar` whenever a connection is lost and clears it when all are back.
    static void attach(QStatusBar* bar);

signals:
    // lostText() while some connection is away, empty when every one is back
    void changed(const QString& text);

private:
    ConnectionStatus() = default;
    mutable std::mutex m_mutex;
    QSet<QString> m_lost;
};

} // namespace talvo
