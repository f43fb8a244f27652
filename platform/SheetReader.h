#pragma once
// Reading spreadsheets for imports: the first worksheet of an .xlsx workbook (libzip +
// pugixml) or of an old .xls workbook (FreeXL), as texts, read in one pass and then
// walked row by row. Only the cells that hold something are kept, and a workbook is read
// in bounded memory: an .xlsx member is inflated and parsed a few megabytes at a time,
// never past the size it declares nor past the limits, so a hostile or huge file is
// refused with a message instead of exhausting memory.
#include <QString>
#include <QStringList>
#include <memory>

namespace talvo {

class SheetReader {
public:
    virtual ~SheetReader() = default;

    // What a workbook may hold; the defaults lie well above real files, the installation
    // may change them ([Excel] in Kurulum.ini).
    struct Limits {
        qint64 rows = 1048576;             // last row a sheet may use (Excel's last)
        int columns = 1000;                // columns in use (any of A..XFD)
        qint64 memberBytes = 1LL << 30;    // an .xlsx member inflated
        int ratio = 250;                   // inflated : compressed, for members above 16 MB
        static Limits fromSettings();
    };

    // Opens the file by its contents (a zip is .xlsx, an OLE container .xls) and reads its
    // first worksheet. Throws Error with a clear text when the file is missing, the sheet
    // cannot be read or the file passes the limits ("Dosya çok büyük veya bozuk: <file>").
    static std::unique_ptr<SheetReader> open(const QString& path);
    static std::unique_ptr<SheetReader> open(const QString& path, const Limits& limits);

    // Rows from row 1 to the last used row, columns from A to the last used column.
    virtual int rowCount() const = 0;
    virtual int columnCount() const = 0;
    // The text of a cell (0-based); "" for an empty cell or one outside the sheet. Whole
    // numbers read without a fraction, others in the session's number format, dates as
    // "dd.mm.yyyy".
    virtual QString cell(int row, int column) const = 0;

    // What a cell holds: imports that must tell a number cell from a text that only looks
    // like one ask this. A date cell's text is "dd.mm.yyyy".
    enum class Kind { Empty, Text, Number, Date };
    virtual Kind kind(int row, int column) const = 0;
    // The value of a Number or Date cell (a date as its serial day number); 0 otherwise.
    virtual double number(int row, int column) const = 0;
};

} // namespace talvo
