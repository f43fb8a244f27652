#pragma once
// Consistent backups through Firebird's services API (the gbak format), never a copy of an
// open database file. The backup streams to the caller, so it works the same on the
// embedded engine and on a server whose disk we cannot reach.
#include "platform/Database.h"

#include <functional>

namespace talvo {

// `sink` gets the backup in pieces and returns false to cancel.
using BackupSink = std::function<bool(const char* data, qsizetype size)>;

// Backs up the database of `params`. Returns false when the sink cancelled (the service is
// then detached and nothing more is sent). Throws DbError when the backup fails.
bool streamBackup(const ConnectionParams& params, const BackupSink& sink);

// Restores a backup file into a new database at `target` (which must not exist).
void restoreBackup(const QString& backupFile, const ConnectionParams& target);

} // namespace talvo
