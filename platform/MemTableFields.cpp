/*
 * Makes one addField call for each row, in list order, reading both texts as UTF-8.
 */
#include "platform/MemTableFields.h"

#include "platform/MemTable.h"

namespace talvo {

void addFields(MemTable& t, std::initializer_list<FieldRow> rows)
{
    for (const FieldRow& r : rows)
        t.addField(QString::fromUtf8(r.name), QMetaType(r.type), QString::fromUtf8(r.displayFormat));
}

} // namespace talvo
