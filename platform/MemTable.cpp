/*
 * Stores a table as one flat vector of cells, row after row, with an optional list of the rows a
 * filter lets through. Changes to the contents keep three things in step: the cells, m_rows and,
 * when a filter is set, the ascending list m_visible. Single-row edits adjust that list in place,
 * while loading, copying, sorting and refiltering rebuild it. Listeners hear of a change through
 * signals; inside a batch these are held back and noted in m_pendingReset, and the outermost
 * endUpdate() sends one reset.
 */
#include "platform/MemTable.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/SqlStatement.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QDateTime>
#include <QScopeGuard>
#include <QSqlField>
#include <QSqlRecord>

#include <algorithm>
#include <numeric>
#include <optional>

namespace talvo {

namespace {

bool isNumeric(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Long: case QMetaType::ULong: case QMetaType::Char: case QMetaType::SChar:
    case QMetaType::UChar: case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

// Bool counts as an integer here, so true compares as 1.
bool isInteger(const QVariant& v)
{
    return isNumeric(v) && v.typeId() != QMetaType::Double && v.typeId() != QMetaType::Float;
}

bool isText(const QVariant& v)
{
    return v.typeId() == QMetaType::QString;
}

bool isNull(const QVariant& v)
{
    return !v.isValid() || v.isNull();
}

// One collator for the program's sorting: Turkish alphabetical order (ç after c, ı before i).
const QCollator& collator()
{
    static const QCollator c(QLocale(QLocale::Turkish, QLocale::Turkey));
    return c;
}

template <typename T>
int threeWay(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// A plain date counts as the start of its day, which lets dates and timestamps be compared with
// each other.
QDateTime asDateTime(const QVariant& v)
{
    return v.typeId() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
}

bool isDateLike(const QVariant& v)
{
    return v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime;
}

// Equality for locate(): two NULLs match each other, and a NULL matches nothing else.
bool sameValue(const QVariant& a, const QVariant& b, Qt::CaseSensitivity cs)
{
    if (isNull(a) || isNull(b))
        return isNull(a) && isNull(b);
    // Text on either side makes both compare as text: the number 5 matches "5" but not "05".
    if (isText(a) || isText(b)) {
        if (a.typeId() == b.typeId() || !(isNumeric(a) && isNumeric(b)))
            return a.toString().compare(b.toString(), cs) == 0;
    }
    if (isDateLike(a) && isDateLike(b))
        return asDateTime(a) == asDateTime(b);
    return a == b;
}

} // namespace

MemTable::MemTable(QObject* parent) : QObject(parent) {}

MemTable::~MemTable() = default;

// ---- fields ------------------------------------------------------------------------

int MemTable::fieldIndex(const QString& name) const
{
    // A handful of fields: a scan without allocating beats a hash of folded names.
    for (int i = 0; i < fieldCount(); ++i)
        if (m_fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// For callers that cannot go on without the field: throws where fieldIndex() returns -1.
int MemTable::requireField(const QString& name) const
{
    const int i = fieldIndex(name);
    if (i < 0)
        throw Error(QStringLiteral("Alan bulunamadı: %1").arg(name));
    return i;
}

QStringList MemTable::fieldNames() const
{
    QStringList names;
    names.reserve(fieldCount());
    for (const Field& f : m_fields)
        names << f.name;
    return names;
}

int MemTable::addField(const QString& name, QMetaType type, const QString& displayFormat)
{
    if (name.isEmpty() || fieldIndex(name) >= 0)
        throw Error(QStringLiteral("Alan adı boş ya da tekrarlı: %1").arg(name));
    const int oldCount = fieldCount();
    m_fields.push_back({name, type, displayFormat});
    // The row width grows, so every cell gets a new place. With two old fields, row 1 field 0
    // moves from index 2 to index 3. The new column's cells stay default QVariants, which read as
    // NULL.
    if (m_rows > 0) {
        std::vector<QVariant> cells(qsizetype(m_rows) * (oldCount + 1));
        for (int r = 0; r < m_rows; ++r)
            for (int f = 0; f < oldCount; ++f)
                cells[qsizetype(r) * (oldCount + 1) + f] = std::move(m_cells[qsizetype(r) * oldCount + f]);
        m_cells = std::move(cells);
    }
    changed();
    return oldCount;
}

void MemTable::setDisplayFormat(const QString& field, const QString& pattern)
{
    m_fields[requireField(field)].displayFormat = pattern;
    changed();
}

// ---- rows --------------------------------------------------------------------------

void MemTable::checkRow(int row) const
{
    if (row < 0 || row >= m_rows)
        throw Error(QStringLiteral("Satır yok: %1 (%2 satır)").arg(row).arg(m_rows));
}

// Expects the row's cells to exist already and no more values than fields; insertRow() ensures
// both. Cells beyond the given values stay as they are.
void MemTable::fillRow(qsizetype at, const QVariantList& values)
{
    for (qsizetype f = 0; f < values.size(); ++f)
        m_cells[at + f] = values[f];
}

int MemTable::appendRow(const QVariantList& values)
{
    insertRow(m_rows, values);
    return m_rows - 1;
}

int MemTable::appendRow(const QVariantMap& values)
{
    // Starts with one NULL per field, so fields absent from the map stay NULL. An unknown name
    // throws before the table is touched.
    QVariantList list(fieldCount());
    for (auto it = values.begin(); it != values.end(); ++it)
        list[requireField(it.key())] = it.value();
    return appendRow(list);
}

// Both checks come before the first change, so a rejected row leaves the table as it was.
void MemTable::insertRow(int row, const QVariantList& values)
{
    if (row < 0 || row > m_rows)
        throw Error(QStringLiteral("Satır eklenemez: %1").arg(row));
    if (values.size() > fieldCount())
        throw Error(QStringLiteral("Satırda alandan çok değer var: %1 > %2").arg(values.size()).arg(fieldCount()));
    // With 3 fields, row 2 starts at cell 6. For row == m_rows this is the end of the block, which
    // makes the insert an append.
    const qsizetype at = cell(row, 0);
    m_cells.insert(m_cells.begin() + at, m_fields.size(), QVariant());
    fillRow(at, values);
    ++m_rows;
    if (m_filter) {
        // Rows from the insert position on move down by one. With visible rows 1 and 3, inserting
        // at 2 turns the 3 into 4, and if the filter accepts the new row the list becomes 1, 2, 4.
        // m_rows is raised before the filter runs, so the filter can read the new row through the
        // checked accessors.
        auto pos = std::lower_bound(m_visible.begin(), m_visible.end(), row);
        for (auto it = pos; it != m_visible.end(); ++it)
            ++*it;
        if (m_filter(*this, row))
            m_visible.insert(pos, row);
    }
    if (signalsOn())
        emit rowsInserted(row, row);
    else
        m_pendingReset = true;
}

void MemTable::removeRow(int row)
{
    removeRows(row, 1);
}

void MemTable::removeRows(int first, int count)
{
    if (count <= 0)
        return;
    // Checking both ends covers the whole range, and it happens before any signal or change.
    checkRow(first);
    checkRow(first + count - 1);
    const int last = first + count - 1;
    // Sent while the rows still exist, so a listener can still read them.
    if (signalsOn())
        emit rowsAboutToBeRemoved(first, last);
    m_cells.erase(m_cells.begin() + cell(first, 0), m_cells.begin() + cell(last + 1, 0));
    m_rows -= count;
    if (m_filter) {
        // Hidden rows in the range are not in the list, so the bounds are searched. With visible
        // rows 1, 3, 4, 7 and rows 3 to 4 removed, the 7 first becomes 5, then 3 and 4 are erased,
        // leaving 1, 5.
        auto from = std::lower_bound(m_visible.begin(), m_visible.end(), first);
        auto to = std::upper_bound(from, m_visible.end(), last);
        for (auto it = to; it != m_visible.end(); ++it)
            *it -= count;
        m_visible.erase(from, to);
    }
    if (signalsOn())
        emit rowsRemoved(first, last);
    else
        m_pendingReset = true;
}

QVariant MemTable::value(int row, const QString& field) const
{
    checkRow(row);
    return m_cells[cell(row, requireField(field))];
}

void MemTable::setValue(int row, int field, const QVariant& v)
{
    checkRow(row);
    if (field < 0 || field >= fieldCount())
        throw Error(QStringLiteral("Alan yok: %1").arg(field));
    m_cells[cell(row, field)] = v;
    if (signalsOn())
        emit valueChanged(row, field);
    else
        m_pendingReset = true;
}

void MemTable::setValue(int row, const QString& field, const QVariant& v)
{
    setValue(row, requireField(field), v);
}

QVariantList MemTable::rowValues(int row) const
{
    checkRow(row);
    const auto begin = m_cells.begin() + cell(row, 0);
    return QVariantList(begin, begin + fieldCount());
}

// Keeps the fields and the filter, so rows added afterwards are still filtered.
void MemTable::clear()
{
    m_cells.clear();
    m_rows = 0;
    m_visible.clear();
    changed();
}

void MemTable::clearAll()
{
    m_fields.clear();
    m_cells.clear();
    m_rows = 0;
    m_visible.clear();
    changed();
}

void MemTable::loadFrom(SqlQuery& query)
{
    // Read everything first: a fetch that fails leaves the table as it was, not half loaded
    // with a filter index that points past its rows.
    std::vector<Field> fields;
    std::vector<QVariant> cells;
    int rows = 0;
    const QSqlRecord rec = query.raw().record();
    const int n = rec.count();
    // The display formats start out empty, so formats set before a load are gone after it.
    for (int i = 0; i < n; ++i)
        fields.push_back({rec.fieldName(i), rec.field(i).metaType(), {}});
    // Cells go into the one flat block: no allocation per row beyond the values themselves.
    while (query.next()) {
        // A procedure call (or DML with RETURNING) has one output row, which the driver hands
        // out again on every fetch of a forward-only query: asked at the second row only, so
        // short results cost no extra round trip.
        if (rows == 1 && statementKind(query) == SqlStatementKind::ExecProcedure)
            break;
        for (int i = 0; i < n; ++i)
            cells.push_back(query.value(i));
        ++rows;
    }
    m_fields = std::move(fields);
    m_cells = std::move(cells);
    m_rows = rows;
    // The filter stays set and is run again over the new rows, as the old indexes no longer apply.
    rebuildVisible();
    changed();
}

void MemTable::copyFrom(const MemTable& other)
{
    // Copying a table onto itself changes nothing, so no reset is sent either.
    if (&other == this)
        return;
    m_fields = other.m_fields;
    m_cells = other.m_cells;
    m_rows = other.m_rows;
    rebuildVisible();
    changed();
}

// ---- searching and totals ----------------------------------------------------------

int MemTable::locate(const QString& field, const QVariant& v, Qt::CaseSensitivity cs) const
{
    const int f = requireField(field);
    const int n = visibleCount();
    for (int i = 0; i < n; ++i) {
        const int row = visibleRow(i);
        if (sameValue(m_cells[cell(row, f)], v, cs))
            return row;
    }
    return -1;
}

double MemTable::sum(const QString& field) const
{
    const int f = requireField(field);
    double total = 0;
    const int n = visibleCount();
    for (int i = 0; i < n; ++i) {
        const QVariant& v = m_cells[cell(visibleRow(i), f)];
        if (!isNull(v))
            total += v.toDouble();
    }
    return total;
}

// ---- order -------------------------------------------------------------------------

int MemTable::compareValues(const QVariant& a, const QVariant& b)
{
    const bool na = isNull(a), nb = isNull(b);
    if (na || nb)
        return na == nb ? 0 : (na ? -1 : 1);
    if (isNumeric(a) && isNumeric(b)) {
        // Integers are compared as such because a double cannot tell large neighbours apart:
        // 9007199254740992 and 9007199254740993 would come out equal.
        if (isInteger(a) && isInteger(b))
            return threeWay(a.toLongLong(), b.toLongLong());
        return threeWay(a.toDouble(), b.toDouble());
    }
    if (isDateLike(a) && isDateLike(b))
        return threeWay(asDateTime(a), asDateTime(b));
    if (a.typeId() == QMetaType::QTime && b.typeId() == QMetaType::QTime)
        return threeWay(a.toTime(), b.toTime());
    return collator().compare(a.toString(), b.toString());
}

// Sorts a list of row indexes first and moves the cells once at the end. An unknown key field
// throws before anything has moved.
std::vector<int> MemTable::sort(const QList<SortKey>& keys)
{
    struct Key {
        int field;
        bool descending;
        std::vector<std::optional<QCollatorSortKey>> text;   // precomputed for text values
    };
    std::vector<Key> ks;
    for (const SortKey& k : keys) {
        Key key{requireField(k.field), k.order == Qt::DescendingOrder, {}};
        // One slot per row; it stays empty for NULLs and non-text values, and a pair with an empty
        // slot goes through compareValues() instead.
        key.text.resize(m_rows);
        for (int r = 0; r < m_rows; ++r) {
            const QVariant& v = m_cells[cell(r, key.field)];
            if (isText(v) && !v.isNull())
                key.text[r].emplace(collator().sortKey(v.toString()));
        }
        ks.push_back(std::move(key));
    }
    std::vector<int> order(m_rows);
    std::iota(order.begin(), order.end(), 0);
    // Nothing to reorder, so the identity order is returned without a reset.
    if (ks.empty() || m_rows < 2)
        return order;

    std::stable_sort(order.begin(), order.end(), [&](int ra, int rb) {
        for (const Key& k : ks) {
            int c;
            if (k.text[ra] && k.text[rb])
                c = k.text[ra]->compare(*k.text[rb]);
            else
                c = compareValues(m_cells[cell(ra, k.field)], m_cells[cell(rb, k.field)]);
            // The first key that differs decides. Descending reverses the test, which also puts
            // NULLs last.
            if (c != 0)
                return k.descending ? c > 0 : c < 0;
        }
        // Rows equal in every key keep their previous order, thanks to the stable sort.
        return false;
    });

    std::vector<QVariant> cells(m_cells.size());
    const int nf = fieldCount();
    // order[r] is the old index of new row r: 30, 10, 20 sorted ascending gives the order 1, 2, 0.
    // Each old row appears once in it, so no cell is moved from twice.
    for (int r = 0; r < m_rows; ++r)
        for (int f = 0; f < nf; ++f)
            cells[cell(r, f)] = std::move(m_cells[cell(order[r], f)]);
    m_cells = std::move(cells);
    rebuildVisible();
    changed();
    return order;
}

// ---- filter ------------------------------------------------------------------------

void MemTable::setFilter(Filter f)
{
    m_filter = std::move(f);
    rebuildVisible();
    changed();
}

void MemTable::applyFilter()
{
    rebuildVisible();
    changed();
}

// Walks the rows upwards, which keeps m_visible ascending as the binary searches need. Without a
// filter the list stays empty and rows map to themselves.
void MemTable::rebuildVisible()
{
    m_visible.clear();
    if (!m_filter)
        return;
    for (int r = 0; r < m_rows; ++r)
        if (m_filter(*this, r))
            m_visible.push_back(r);
}

bool MemTable::isVisible(int row) const
{
    return visiblePosition(row) >= 0;
}

int MemTable::visiblePosition(int row) const
{
    if (row < 0 || row >= m_rows)
        return -1;
    if (!m_filter)
        return row;
    // The search finds the first visible row not below `row`, so a match must be confirmed. With
    // visible rows 1, 4, 6, row 4 is at position 1, while row 5 lands on the 6 and gives -1.
    auto it = std::lower_bound(m_visible.begin(), m_visible.end(), row);
    return it != m_visible.end() && *it == row ? static_cast<int>(it - m_visible.begin()) : -1;
}

// ---- batching ----------------------------------------------------------------------

void MemTable::beginUpdate()
{
    ++m_updateDepth;
}

void MemTable::endUpdate()
{
    // A call without a matching beginUpdate() is ignored, so the depth cannot go below zero.
    if (m_updateDepth == 0)
        return;
    if (--m_updateDepth == 0 && m_pendingReset) {
        // Cleared before the signal, so a batch started by a listener begins with a clean flag.
        m_pendingReset = false;
        emit tableReset();
    }
}

void MemTable::appendRows(const QList<QVariantList>& rows)
{
    beginUpdate();
    // The guard ends the batch when appendRow() throws too; without it the depth would stay raised
    // and later signals would be held back.
    const auto ende = qScopeGuard([this] { endUpdate(); });
    for (const QVariantList& r : rows)
        appendRow(r);
}

void MemTable::replaceRows(const QList<QVariantList>& rows)
{
    // the clear inside the batch, so the views see one reset and never the empty table
    beginUpdate();
    const auto ende = qScopeGuard([this] { endUpdate(); });
    clear();
    // appendRows() opens a nested batch. Its end lowers the depth from 2 to 1, and the reset waits
    // for the outer guard.
    appendRows(rows);
}

void MemTable::changed()
{
    if (signalsOn())
        emit tableReset();
    else
        m_pendingReset = true;
}

} // namespace talvo
