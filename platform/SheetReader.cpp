#include "platform/SheetReader.h"

#include "platform/Errors.h"
#include "platform/Format.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QVector>
#include <cmath>
#include <cstring>
#include <freexl.h>
#include <pugixml.hpp>
#include <zip.h>

namespace talvo {

namespace {

QString numberText(double v)
{
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15)
        return QString::number(static_cast<qint64>(v));
    return fmt::floatToStr(v);
}

// Serial day numbers of both workbook formats count from 30.12.1899.
QString dateText(double serial)
{
    return QDate(1899, 12, 30).addDays(qint64(std::floor(serial))).toString(QStringLiteral("dd.MM.yyyy"));
}

// The cells of a sheet kept as a grid.
class GridSheet : public SheetReader {
public:
    int rowCount() const override { return int(m_rows.size()); }
    int columnCount() const override { return m_columns; }
    QString cell(int row, int column) const override { return at(row, column).text; }
    Kind kind(int row, int column) const override { return at(row, column).kind; }
    double number(int row, int column) const override { return at(row, column).value; }

protected:
    void put(int row, int column, const QString& text) { put(row, column, text, Kind::Text, 0); }
    void putNumber(int row, int column, double v) { put(row, column, numberText(v), Kind::Number, v); }
    void putDate(int row, int column, double serial) { put(row, column, dateText(serial), Kind::Date, serial); }

private:
    struct Cell {
        QString text;
        Kind kind = Kind::Empty;
        double value = 0;
    };
    const Cell& at(int row, int column) const
    {
        static const Cell empty;
        if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_rows[row].size())
            return empty;
        return m_rows[row][column];
    }
    void put(int row, int column, const QString& text, Kind kind, double value)
    {
        if (row < 0 || column < 0 || (kind == Kind::Text && text.isEmpty()))
            return;
        if (row >= m_rows.size())
            m_rows.resize(row + 1);
        QVector<Cell>& r = m_rows[row];
        if (r.size() <= column)
            r.resize(column + 1);
        r[column] = Cell{text, kind, value};
        m_columns = std::max(m_columns, column + 1);
    }

    QVector<QVector<Cell>> m_rows;
    int m_columns = 0;
};

// ---- .xlsx ------------------------------------------------------------------------------

class XlsxSheet : public GridSheet {
public:
    explicit XlsxSheet(const QString& path)
    {
        int err = 0;
        m_zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &err);
        if (!m_zip)
            throw Error(QStringLiteral("Çalışma kitabı açılamadı: ") + QDir::toNativeSeparators(path));
        try {
            read();
        } catch (...) {
            zip_close(m_zip);
            throw;
        }
        zip_close(m_zip);
    }

private:
    QByteArray entry(const QString& name, bool required) const
    {
        zip_stat_t st;
        zip_stat_init(&st);
        const QByteArray n = name.toUtf8();
        if (zip_stat(m_zip, n.constData(), 0, &st) != 0) {
            if (required)
                throw Error(QStringLiteral("Çalışma kitabında %1 yok.").arg(name));
            return {};
        }
        zip_file_t* f = zip_fopen(m_zip, n.constData(), 0);
        if (!f)
            throw Error(QStringLiteral("Çalışma kitabından %1 okunamadı.").arg(name));
        QByteArray data(qsizetype(st.size), Qt::Uninitialized);
        const zip_int64_t got = zip_fread(f, data.data(), st.size);
        zip_fclose(f);
        if (got < 0 || zip_uint64_t(got) != st.size)
            throw Error(QStringLiteral("Çalışma kitabından %1 okunamadı.").arg(name));
        return data;
    }

    static pugi::xml_document parse(const QByteArray& data, const QString& name)
    {
        pugi::xml_document doc;
        if (!doc.load_buffer(data.constData(), size_t(data.size())))
            throw Error(QStringLiteral("Çalışma kitabının %1 parçası bozuk.").arg(name));
        return doc;
    }

    // Local names: the prefixes workbooks use differ.
    static const char* local(const pugi::xml_node& n)
    {
        const char* name = n.name();
        const char* colon = std::strrchr(name, ':');
        return colon ? colon + 1 : name;
    }
    static pugi::xml_node child(const pugi::xml_node& n, const char* name)
    {
        for (pugi::xml_node c : n.children())
            if (std::strcmp(local(c), name) == 0)
                return c;
        return {};
    }
    static QString allText(const pugi::xml_node& n)
    {
        // the "t" runs of a string, without phonetic hints
        QString out;
        for (pugi::xml_node c : n.children()) {
            if (std::strcmp(local(c), "rPh") == 0)
                continue;
            if (std::strcmp(local(c), "t") == 0)
                out += QString::fromUtf8(c.text().get());
            else
                out += allText(c);
        }
        return out;
    }

    QString firstSheetPath() const
    {
        const QString wbName = QStringLiteral("xl/workbook.xml");
        const pugi::xml_document wb = parse(entry(wbName, true), wbName);
        const pugi::xml_node sheets = child(child(wb, "workbook"), "sheets");
        const pugi::xml_node first = child(sheets, "sheet");
        if (!first)
            throw Error(QStringLiteral("Çalışma kitabında sayfa yok."));
        QString rid;
        for (pugi::xml_attribute a : first.attributes())
            if (std::strcmp(a.name(), "r:id") == 0 || QByteArray(a.name()).endsWith(":id"))
                rid = QString::fromUtf8(a.value());
        const QString relsName = QStringLiteral("xl/_rels/workbook.xml.rels");
        const QByteArray relsData = entry(relsName, false);
        if (!rid.isEmpty() && !relsData.isEmpty()) {
            const pugi::xml_document rels = parse(relsData, relsName);
            for (pugi::xml_node r : child(rels, "Relationships").children()) {
                if (QString::fromUtf8(r.attribute("Id").value()) != rid)
                    continue;
                QString target = QString::fromUtf8(r.attribute("Target").value());
                if (target.startsWith(QLatin1Char('/')))
                    return target.mid(1);
                return QDir::cleanPath(QStringLiteral("xl/") + target);
            }
        }
        return QStringLiteral("xl/worksheets/sheet1.xml");
    }

    // "BC12" -> column 54, row 11 (0-based); false when it is no reference.
    static bool reference(const char* r, int* row, int* col)
    {
        int c = 0, n = 0;
        const char* p = r;
        for (; *p >= 'A' && *p <= 'Z'; ++p)
            c = c * 26 + (*p - 'A' + 1);
        for (; *p >= '0' && *p <= '9'; ++p)
            n = n * 10 + (*p - '0');
        if (c == 0 || n == 0 || *p)
            return false;
        *row = n - 1;
        *col = c - 1;
        return true;
    }

    // A format shows a date when it has day or year parts outside quoted texts, escapes and
    // [colour] sections; the built-in ones by their number.
    static bool isDateFormat(int id, const QString& code)
    {
        if ((id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 36) || (id >= 50 && id <= 58))
            return true;
        if (code.isEmpty())
            return false;
        bool quoted = false, bracket = false;
        for (int i = 0; i < code.size(); ++i) {
            const QChar ch = code[i];
            if (ch == QLatin1Char('"'))
                quoted = !quoted;
            else if (quoted)
                continue;
            else if (ch == QLatin1Char('\\'))
                ++i;
            else if (ch == QLatin1Char('['))
                bracket = true;
            else if (ch == QLatin1Char(']'))
                bracket = false;
            else if (!bracket && (ch.toLower() == QLatin1Char('d') || ch.toLower() == QLatin1Char('y')))
                return true;
        }
        return false;
    }

    // Per cell style (the "s" of a cell): whether it shows a date.
    QVector<bool> readDateStyles() const
    {
        QVector<bool> out;
        const QString name = QStringLiteral("xl/styles.xml");
        const QByteArray data = entry(name, false);
        if (data.isEmpty())
            return out;
        const pugi::xml_document doc = parse(data, name);
        const pugi::xml_node root = child(doc, "styleSheet");
        QHash<int, QString> codes;
        for (pugi::xml_node f : child(root, "numFmts").children())
            codes.insert(f.attribute("numFmtId").as_int(-1), QString::fromUtf8(f.attribute("formatCode").value()));
        for (pugi::xml_node xf : child(root, "cellXfs").children()) {
            if (std::strcmp(local(xf), "xf") != 0)
                continue;
            const int id = xf.attribute("numFmtId").as_int(0);
            out.append(isDateFormat(id, codes.value(id)));
        }
        return out;
    }

    void read()
    {
        QStringList shared;
        const QString ssName = QStringLiteral("xl/sharedStrings.xml");
        const QByteArray ssData = entry(ssName, false);
        if (!ssData.isEmpty()) {
            const pugi::xml_document ss = parse(ssData, ssName);
            for (pugi::xml_node si : child(ss, "sst").children())
                if (std::strcmp(local(si), "si") == 0)
                    shared << allText(si);
        }
        const QVector<bool> dateStyles = readDateStyles();
        const QString sheetName = firstSheetPath();
        const pugi::xml_document sheet = parse(entry(sheetName, true), sheetName);
        const pugi::xml_node data = child(child(sheet, "worksheet"), "sheetData");
        int rowIndex = -1;
        for (pugi::xml_node r : data.children()) {
            if (std::strcmp(local(r), "row") != 0)
                continue;
            const int given = r.attribute("r").as_int(0);
            rowIndex = given > 0 ? given - 1 : rowIndex + 1;
            int colIndex = -1;
            for (pugi::xml_node c : r.children()) {
                if (std::strcmp(local(c), "c") != 0)
                    continue;
                int row = rowIndex, col = colIndex + 1;
                if (const char* ref = c.attribute("r").value(); *ref)
                    reference(ref, &row, &col);
                colIndex = col;
                const QString type = QString::fromUtf8(c.attribute("t").value());
                const QString v = QString::fromUtf8(child(c, "v").text().get());
                QString text;
                if (type == QLatin1String("s")) {
                    bool ok = false;
                    const int i = v.toInt(&ok);
                    if (ok && i >= 0 && i < shared.size())
                        text = shared[i];
                } else if (type == QLatin1String("inlineStr")) {
                    text = allText(child(c, "is"));
                } else if (type == QLatin1String("b")) {
                    text = v == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0");
                } else if (type == QLatin1String("str") || type == QLatin1String("e")) {
                    text = v;
                } else {
                    bool ok = false;
                    const double d = v.toDouble(&ok);
                    if (ok) {
                        const int style = c.attribute("s").as_int(0);
                        if (style >= 0 && style < dateStyles.size() && dateStyles[style])
                            putDate(row, col, d);
                        else
                            putNumber(row, col, d);
                        continue;
                    }
                    text = v;
                }
                put(row, col, text);
            }
        }
    }

    zip_t* m_zip = nullptr;
};

// ---- .xls -------------------------------------------------------------------------------

class XlsSheet : public GridSheet {
public:
    explicit XlsSheet(const QString& path)
    {
        const void* h = nullptr;
        if (freexl_open(QFile::encodeName(path).constData(), &h) != FREEXL_OK || !h) {
            if (h)
                freexl_close(h);
            throw Error(QStringLiteral("Çalışma kitabı açılamadı: ") + QDir::toNativeSeparators(path));
        }
        try {
            unsigned int rows = 0;
            unsigned short cols = 0;
            if (freexl_select_active_worksheet(h, 0) != FREEXL_OK ||
                freexl_worksheet_dimensions(h, &rows, &cols) != FREEXL_OK)
                throw Error(QStringLiteral("Çalışma kitabının ilk sayfası okunamadı."));
            for (unsigned int r = 0; r < rows; ++r) {
                for (unsigned short c = 0; c < cols; ++c) {
                    FreeXL_CellValue v;
                    if (freexl_get_cell_value(h, r, c, &v) != FREEXL_OK)
                        throw Error(QStringLiteral("Çalışma kitabının ilk sayfası okunamadı (satır %1).").arg(r + 1));
                    if (v.type == FREEXL_CELL_INT)
                        putNumber(int(r), int(c), double(v.value.int_value));
                    else if (v.type == FREEXL_CELL_DOUBLE)
                        putNumber(int(r), int(c), v.value.double_value);
                    else if (v.type == FREEXL_CELL_DATE || v.type == FREEXL_CELL_DATETIME)
                        putDateText(int(r), int(c), text(v));
                    else
                        put(int(r), int(c), text(v));
                }
            }
        } catch (...) {
            freexl_close(h);
            throw;
        }
        freexl_close(h);
    }

private:
    // FreeXL gives dates as "yyyy-mm-dd[ hh:mm:ss]".
    void putDateText(int row, int column, const QString& iso)
    {
        const QDate d = QDate::fromString(iso.left(10), Qt::ISODate);
        if (!d.isValid()) {
            put(row, column, iso);
            return;
        }
        putDate(row, column, double(QDate(1899, 12, 30).daysTo(d)));
    }
    static QString text(const FreeXL_CellValue& v)
    {
        switch (v.type) {
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME:
            return v.value.text_value ? QString::fromUtf8(v.value.text_value) : QString();
        default:
            return QString();
        }
    }
};

} // namespace

std::unique_ptr<SheetReader> SheetReader::open(const QString& path)
{
    QFile f(path);
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Dosya bulunamadı: ") + QDir::toNativeSeparators(path));
    const QByteArray magic = f.read(8);
    f.close();
    if (magic.startsWith("PK"))
        return std::make_unique<XlsxSheet>(path);
    if (magic.startsWith("\xD0\xCF\x11\xE0"))
        return std::make_unique<XlsSheet>(path);
    throw Error(QStringLiteral("Excel çalışma kitabı değil: ") + QDir::toNativeSeparators(path));
}

} // namespace talvo
