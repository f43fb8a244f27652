#pragma once
// Statements run through the Firebird client itself, in a transaction on the attachment of
// a DbConnection. Qt's driver forgets a transaction whose commit failed: it drops the handle
// while the transaction stays open on the server, holding its work and its locks until the
// attachment ends. DDL is refused at commit as a matter of course (a constraint the rows
// break), so schema scripts run here, where a failed commit is rolled back for real.
#include "platform/Database.h"

namespace talvo {

class ScriptTransaction {
public:
    explicit ScriptTransaction(DbConnection& conn);   // starts it; throws DbError
    ~ScriptTransaction();                             // rolls back what was not committed
    ScriptTransaction(const ScriptTransaction&) = delete;
    ScriptTransaction& operator=(const ScriptTransaction&) = delete;

    // One statement without parameters or result rows (DDL, a write, EXECUTE BLOCK).
    void exec(const QString& sql);
    // Throws DbError after rolling back when Firebird refuses the commit.
    void commit();
    void rollback();

private:
    unsigned int m_db = 0;   // the attachment's handle, owned by the driver
    unsigned int m_tr = 0;
};

} // namespace talvo
