#pragma once
// Internal to the data module: a statement that is prepared again whenever the write
// connection was reopened or a new transaction started (the driver ties a prepared
// statement to its transaction).
#include "core/Dm.h"

#include <optional>

namespace talvo {

struct TDm::SharedInsert {
    SharedInsert(QString table, QStringList columns, QStringList params);
    // Any other statement of a save, as written.
    explicit SharedInsert(QString text) : sql(std::move(text)) {}

    // The statement ready for the active transaction of `conn`, every parameter NULL.
    // Outside a transaction it throws: these rows belong to a save.
    SqlQuery& get(DbConnection& conn);

    QString sql;
    QStringList params;

private:
    std::optional<SqlQuery> m_query;
    int m_generation = -1;
    quint64 m_transaction = 0;
};

} // namespace talvo
