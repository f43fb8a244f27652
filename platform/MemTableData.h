#pragma once
// A memory table's fields and rows handed over as data: the fields as a table of rows (name,
// kind, display pattern) rather than one addField call a field, and a whole new set of rows.
#include <QList>
#include <QMetaType>
#include <QVariantList>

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

// Replaces the rows (values in field order) in one update: one reset for the views.
void replaceRows(MemTable& t, const QList<QVariantList>& rows);

} // namespace talvo
