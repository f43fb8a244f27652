/*
 * Loads the first sheet of an .xls workbook into a compact table of cells and answers questions
 * about single cells from it. SheetReader::open picks a reader by the file's first bytes and
 * passes it an empty SheetCells. A reader stores texts with keep(), adds cells with the put
 * methods, which all end in place(), and calls finish() once after the last cell. Lookups go
 * through find() and rely on the order and the row index that finish() builds. Limits are enforced
 * while cells come in, so an oversized sheet stops the import early.
 */
#include "platform/SheetReader.h"

#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/Settings.h"
#include "platform/SheetReader_p.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <freexl.h>
#include <limits>

namespace talvo {

namespace {

// Whole numbers are shown without decimals or exponent. Below 1e15 a double holds every whole
// number exactly and fits qint64, so the cast loses nothing; larger values, fractions and
// non-finite ones go to floatToStr.
QString numberText(double v)
{
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15)
        return QString::number(static_cast<qint64>(v));
    return fmt::floatToStr(v);
}

// Serial day numbers of both workbook formats count from 30.12.1899.
QString dateText(double serial)
{
    if (!std::isfinite(serial) || std::fabs(serial) > 3e6)
        return numberText(serial);
    // floor() drops the time of day: 45292.75 gives 01.01.2024. The bound above keeps the cast and
    // the calendar within range, and a serial beyond it is shown as a plain number.
    return QDate(1899, 12, 30).addDays(qint64(std::floor(serial))).toString(QStringLiteral("dd.MM.yyyy"));
}

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString count(qint64 n)
{
    return fmt::formatFloat(QStringLiteral("###,##0"), double(n));
}

} // namespace

void tooBig(const QString& path)
{
    throw Error(QStringLiteral("Dosya çok büyük veya bozuk: ") + shown(path));
}

SheetReader::Limits SheetReader::Limits::fromSettings()
{
    // Each default is passed in as the fallback and the result is then capped, so a setting can
    // lower the row limit but not raise it. The size is configured in megabytes, hence the shifts
    // by 20; 4095 MB is the last whole step below 4 GB.
    const InstallSettings& s = InstallSettings::instance();
    Limits l;
    // no sheet has more rows than the default
    l.rows = std::min(s.excelLimit(QStringLiteral("AzamiSatir"), l.rows), l.rows);
    l.columns = int(std::min<qint64>(s.excelLimit(QStringLiteral("AzamiSutun"), l.columns), SheetCells::kLastColumn + 1));
    // texts are kept at 32-bit offsets: a part past 4 GB could not be read anyway
    l.memberBytes = std::min<qint64>(s.excelLimit(QStringLiteral("AzamiBoyutMB"), l.memberBytes >> 20), 4095) << 20;
    l.ratio = int(std::min<qint64>(s.excelLimit(QStringLiteral("AzamiOran"), l.ratio), 100000));
    return l;
}

// ---- the cells ------------------------------------------------------------------------

SheetCells::Text SheetCells::keep(const char* utf8, std::size_t length)
{
    if (length == 0)
        return {};
    // offsets are 32 bits: a pool that large is no sheet an import reads
    if (std::uint64_t(m_pool.size()) + length > std::numeric_limits<std::uint32_t>::max())
        tooBig(m_path);
    // Offsets are stored instead of pointers because append() may move the pool. With 10 bytes in
    // the pool, "abc" becomes {10, 3}.
    const Text t{std::uint32_t(m_pool.size()), std::uint32_t(length)};
    m_pool.append(utf8, qsizetype(length));
    return t;
}

SheetCells::Text SheetCells::keep(const QString& text)
{
    const QByteArray u = text.toUtf8();
    return keep(u.constData(), std::size_t(u.size()));
}

void SheetCells::putText(qint64 row, qint64 column, Text text)
{
    // An empty text makes no cell, so it does not count towards the used columns either.
    if (text.length == 0)
        return;
    place(row, column, Kind::Text, (std::uint64_t(text.offset) << 32) | text.length);
}

void SheetCells::put(qint64 row, qint64 column, Kind kind, double value)
{
    // The bits of the double are stored unchanged in the same 64-bit field that holds offset and
    // length for a text. The cell's kind tells which reading applies.
    place(row, column, kind, std::bit_cast<std::uint64_t>(value));
}

void SheetCells::place(qint64 row, qint64 column, Kind kind, std::uint64_t payload)
{
    if (row < 0 || column < 0)
        return;
    if (column > kLastColumn)
        tooBig(m_path);
    if (row >= m_limits.rows)
        throw Error(QStringLiteral("Çalışma sayfası çok büyük: en çok %1 satır okunabilir: %2")
                        .arg(count(m_limits.rows), shown(m_path)));
    // The limit applies to distinct columns that hold something, not to the rightmost position:
    // cells in columns 0 and 500 count as two.
    if (!m_used.test(std::size_t(column))) {
        if (++m_usedCount > m_limits.columns)
            throw Error(QStringLiteral("Çalışma sayfası çok geniş: en çok %1 sütun dolu olabilir: %2")
                            .arg(count(m_limits.columns), shown(m_path)));
        m_used.set(std::size_t(column));
    }
    // Row and column form one sortable number; row 2, column 3 gives 2 * 65536 + 3 = 131075. A key
    // equal to the previous one also clears m_inOrder, so that finish() removes the duplicate.
    const qint64 key = (row << 16) | column;
    if (key <= m_lastKey)
        m_inOrder = false;
    m_lastKey = key;
    m_cells.push_back(Cell{std::int32_t(row), std::uint16_t(column), std::uint8_t(kind), payload});
    m_columns = std::max(m_columns, int(column) + 1);
}

// Has to run before any lookup. Cells that came in strictly rising order skip the sort.
void SheetCells::finish()
{
    const auto key = [](const Cell& c) { return (qint64(c.row) << 16) | c.column; };
    if (!m_inOrder) {
        // The stable sort keeps cells of the same position in the order they were added, so the
        // loop below lets the last one win. w never passes the cell being read, which makes
        // compacting in place possible.
        std::stable_sort(m_cells.begin(), m_cells.end(), [&](const Cell& a, const Cell& b) { return key(a) < key(b); });
        std::size_t w = 0;
        for (const Cell& c : m_cells) {
            if (w > 0 && key(m_cells[w - 1]) == key(c))
                m_cells[w - 1] = c;
            else
                m_cells[w++] = c;
        }
        m_cells.resize(w);
    }
    m_rowStart.clear();
    if (m_cells.empty())
        return;
    const int rows = m_cells.back().row + 1;
    // Entry r is the index of the first cell at or after row r, and one extra entry closes the
    // last row. Cells in rows 0, 0 and 2 give 0, 2, 2, 3: row 1 is empty because its start equals
    // its end.
    m_rowStart.assign(std::size_t(rows) + 1, 0);
    std::size_t i = 0;
    for (int r = 0; r <= rows; ++r) {
        while (i < m_cells.size() && m_cells[i].row < r)
            ++i;
        m_rowStart[std::size_t(r)] = std::uint32_t(i);
    }
}

const SheetCells::Cell* SheetCells::find(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column > kLastColumn)
        return nullptr;
    const auto first = m_cells.begin() + m_rowStart[std::size_t(row)];
    const auto last = m_cells.begin() + m_rowStart[std::size_t(row) + 1];
    // Binary search by column within the row's own slice. The pointer returned leads into m_cells
    // and is good until that changes.
    const auto it = std::lower_bound(first, last, column, [](const Cell& c, int col) { return c.column < col; });
    return it != last && it->column == column ? &*it : nullptr;
}

QString SheetCells::cell(int row, int column) const
{
    const Cell* c = find(row, column);
    if (!c)
        return {};
    switch (Kind(c->kind)) {
    case Kind::Text:
        return QString::fromUtf8(m_pool.constData() + (c->payload >> 32), qsizetype(c->payload & 0xFFFFFFFFu));
    case Kind::Number:
        return numberText(std::bit_cast<double>(c->payload));
    case Kind::Date:
        return dateText(std::bit_cast<double>(c->payload));
    case Kind::Empty:
        break;
    }
    return {};
}

SheetReader::Kind SheetCells::kind(int row, int column) const
{
    const Cell* c = find(row, column);
    return c ? Kind(c->kind) : Kind::Empty;
}

double SheetCells::number(int row, int column) const
{
    const Cell* c = find(row, column);
    // Dates give their serial number; a text gives 0, even one that looks like a number, because
    // its payload is an offset and a length.
    return c && Kind(c->kind) != Kind::Text ? std::bit_cast<double>(c->payload) : 0.0;
}

// ---- .xls -------------------------------------------------------------------------------

namespace {

// FreeXL keeps the sheet's used range as a grid of its own (at most 65,536 x 256 cells in
// this format); the cells are copied out of it and the grid closed.
void readXls(const QString& path, SheetCells& cells)
{
    const void* h = nullptr;
    if (freexl_open(QFile::encodeName(path).constData(), &h) != FREEXL_OK || !h) {
        if (h)
            freexl_close(h);
        throw Error(QStringLiteral("Çalışma kitabı açılamadı: ") + shown(path));
    }
    try {
        unsigned int rows = 0;
        unsigned short cols = 0;
        if (freexl_select_active_worksheet(h, 0) != FREEXL_OK || freexl_worksheet_dimensions(h, &rows, &cols) != FREEXL_OK)
            throw Error(QStringLiteral("Çalışma kitabının ilk sayfası okunamadı."));
        // Going row by row and left to right delivers the cells in the order finish() wants.
        for (unsigned int r = 0; r < rows; ++r) {
            for (unsigned short c = 0; c < cols; ++c) {
                FreeXL_CellValue v;
                if (freexl_get_cell_value(h, r, c, &v) != FREEXL_OK)
                    throw Error(QStringLiteral("Çalışma kitabının ilk sayfası okunamadı (satır %1).").arg(r + 1));
                const char* text = v.value.text_value;
                switch (v.type) {
                case FREEXL_CELL_INT:
                    cells.putNumber(r, c, double(v.value.int_value));
                    break;
                case FREEXL_CELL_DOUBLE:
                    cells.putNumber(r, c, v.value.double_value);
                    break;
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME: {
                    // FreeXL gives dates as "yyyy-mm-dd[ hh:mm:ss]"
                    const QDate d = text ? QDate::fromString(QString::fromLatin1(text, 10), Qt::ISODate) : QDate();
                    // The day count from 30.12.1899 is the serial that dateText() turns back into
                    // a date, so 2024-01-01 is stored as 45292 and a time of day is lost. Text
                    // that is no valid date is kept as text.
                    if (d.isValid())
                        cells.putDate(r, c, double(QDate(1899, 12, 30).daysTo(d)));
                    else if (text)
                        cells.putText(r, c, cells.keep(text, std::strlen(text)));
                    break;
                }
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                case FREEXL_CELL_TIME:
                    if (text)
                        cells.putText(r, c, cells.keep(text, std::strlen(text)));
                    break;
                default:
                    break;
                }
            }
        }
    } catch (...) {
        // The handle has no owner that would free it, and keep(), the put methods and the checks
        // above can all throw.
        freexl_close(h);
        throw;
    }
    // Closing is possible before finish() because keep() has copied the texts out of FreeXL's
    // memory.
    freexl_close(h);
    cells.finish();
}

} // namespace

std::unique_ptr<SheetReader> SheetReader::open(const QString& path)
{
    return open(path, Limits::fromSettings());
}

std::unique_ptr<SheetReader> SheetReader::open(const QString& path, const Limits& limits)
{
    QFile f(path);
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Dosya bulunamadı: ") + shown(path));
    // The content decides, not the extension: "PK" starts a ZIP archive, as .xlsx files are, and
    // D0 CF 11 E0 starts the compound file of the older .xls format. A file shorter than that
    // matches neither and is refused.
    const QByteArray magic = f.read(8);
    f.close();
    auto cells = std::make_unique<SheetCells>(path, limits);
    if (magic.startsWith("PK"))
        readXlsx(path, *cells, limits);
    else if (magic.startsWith("\xD0\xCF\x11\xE0"))
        readXls(path, *cells);
    else
        throw Error(QStringLiteral("Excel çalışma kitabı değil: ") + shown(path));
    return cells;
}

} // namespace talvo
