#pragma once
// A memory table's fields handed over as data: a table of rows (name, kind, display pattern)
// rather than one addField call a field.
#include <QMetaType>

#include <initializer_list>

namespace talvo {

class MemTable;

struct FieldRow {
    const char* name;
    QMetaType::Type type = QMetaType::QString;
    const char* displayFormat = nullptr;   // none: nullptr
};

// Adds the fields in the table's order, as MemTable::addField does each.
void addFields(MemTable& t, std::initializer_list<FieldRow> rows);

} // namespace talvo
