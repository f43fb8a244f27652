#pragma once
// What the two workbook readers share: the sheet's cells as they store them, and the
// refusals of a file past the limits.
#include "platform/SheetReader.h"

#include <QByteArray>
#include <algorithm>
#include <bitset>
#include <cstdint>
#include <vector>

namespace talvo {

[[noreturn]] void tooBig(const QString& path);   // "Dosya çok büyük veya bozuk: <file>"

// Only the cells that hold something, 16 bytes each, their texts in one UTF-8 pool; looked
// up through an index of the rows. Cells may come in any order; the last one put at a place
// holds it.
class SheetCells : public SheetReader {
public:
    SheetCells(const QString& path, const Limits& limits) : m_path(path), m_limits(limits)
    {
        m_limits.rows = std::min<qint64>(m_limits.rows, kLastRow + 1);
    }

    int rowCount() const override { return int(m_rowStart.empty() ? 0 : m_rowStart.size() - 1); }
    int columnCount() const override { return m_columns; }
    QString cell(int row, int column) const override;
    Kind kind(int row, int column) const override;
    double number(int row, int column) const override;

    // A text kept in the pool; the readers put it at one place or more (shared strings).
    struct Text {
        std::uint32_t offset = 0, length = 0;
    };
    Text keep(const char* utf8, std::size_t length);
    Text keep(const QString& text);

    // Places are 0-based; a row or column past the limits refuses the file. An empty text
    // puts nothing.
    void putText(qint64 row, qint64 column, Text text);
    void putNumber(qint64 row, qint64 column, double value) { put(row, column, Kind::Number, value); }
    void putDate(qint64 row, qint64 column, double serial) { put(row, column, Kind::Date, serial); }
    // Room for the cells a sheet of that many bytes can hold (a cell takes 15 bytes at
    // least): taken from the system as it is filled, never copied while it grows.
    void reserveFor(std::uint64_t bytes) { m_cells.reserve(std::size_t(bytes / 16)); }
    // Puts the cells in order and indexes the rows; after it the sheet is only read.
    void finish();

    static constexpr int kLastColumn = 16383;    // XFD
    static constexpr int kLastRow = 1048575;

private:
    struct Cell {
        std::int32_t row;
        std::uint16_t column;
        std::uint8_t kind;
        std::uint64_t payload;   // a double, or a text's offset and length
    };
    static_assert(sizeof(Cell) == 16);

    void put(qint64 row, qint64 column, Kind kind, double value);
    void place(qint64 row, qint64 column, Kind kind, std::uint64_t payload);
    const Cell* find(int row, int column) const;

    QString m_path;
    Limits m_limits;
    std::vector<Cell> m_cells;
    QByteArray m_pool;
    std::vector<std::uint32_t> m_rowStart;   // the first cell of each row, and the end
    std::bitset<kLastColumn + 1> m_used;
    int m_usedCount = 0;
    int m_columns = 0;
    qint64 m_lastKey = -1;
    bool m_inOrder = true;
};

// The first worksheet of an .xlsx workbook into `cells` (finished).
void readXlsx(const QString& path, SheetCells& cells, const SheetReader::Limits& limits);

} // namespace talvo
