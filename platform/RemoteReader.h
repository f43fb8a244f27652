#pragma once
// Reading another database on a Firebird server that a user typed in (a source company):
// Firebird's own API, because Qt's driver cannot limit the authentication plugins. Only SRP
// is offered, so the installation's password never crosses the wire in a form a hostile
// server could read or replay (Legacy_Auth sends a crypt() hash). Reads only: one
// read-only snapshot transaction at a time.
#include "platform/Database.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <memory>

namespace talvo {

class RemoteReader {
public:
    RemoteReader();
    ~RemoteReader();
    RemoteReader(const RemoteReader&) = delete;
    RemoteReader& operator=(const RemoteReader&) = delete;

    // The client's plugin list for these attachments.
    static const char* authPlugins();

    // Over TCP/IP only: an empty server or database is refused before anything is sent.
    // Throws DbError(ConnectFailed).
    void open(const ConnectionParams& params);
    void close();   // never throws
    bool isOpen() const;

    // Ends the current snapshot; the next read sees the database as it stands then.
    void refresh();
    // The rows of a select, "?" parameters in order (texts, numbers, dates; a date goes as
    // "yyyy-mm-dd"). Columns by their lower-case names: texts as QString, whole numbers as
    // qlonglong, scaled numbers and floats as double, DATE, TIME and TIMESTAMP as QDate,
    // QTime and QDateTime; NULL as an invalid QVariant. BLOB columns are refused (cast them).
    QList<QVariantMap> select(const QString& sql, const QVariantList& params = {});

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace talvo
