#pragma once
// One transaction that reads the database as it stood when it began, so that the statements
// of one report agree with each other: a document saved meanwhile shows with all its rows or
// not at all. It reads only, never waits, and is rolled back when it ends. On a connection
// already inside a transaction it adds nothing (the caller's transaction stands).
#include "platform/Database.h"

namespace talvo {

class SnapshotRead {
public:
    explicit SnapshotRead(DbConnection& c);
    ~SnapshotRead();
    SnapshotRead(const SnapshotRead&) = delete;
    SnapshotRead& operator=(const SnapshotRead&) = delete;

private:
    DbConnection& m_c;
    bool m_active = false;
};

} // namespace talvo
