// The first worksheet of an .xlsx workbook, read in bounded memory: each member is inflated
// a megabyte at a time (never past the size it declares, nor past the limits), its elements
// of interest are cut out between their tags and parsed by pugixml a piece at a time, and
// only the cells that hold something are kept.
#include "platform/Errors.h"
#include "platform/SheetReader_p.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <charconv>
#include <cstring>
#include <functional>
#include <limits>
#include <pugixml.hpp>
#include <string>
#include <zip.h>

namespace talvo {

namespace {

constexpr std::size_t kBlock = 1 << 20;            // inflated at a time
constexpr std::size_t kLongestItem = 64u << 20;    // one row or string with all its tags
constexpr qint64 kRatioFrom = 16 << 20;            // smaller members may pack as they like

[[noreturn]] void damaged(const QString& member)
{
    throw Error(QStringLiteral("Çalışma kitabının %1 parçası bozuk.").arg(member));
}

// One member of the workbook, inflated in pieces.
class Member {
public:
    Member(zip_t* zip, const QString& name, const QString& path, const SheetReader::Limits& limits)
        : m_name(name), m_path(path)
    {
        const QByteArray n = name.toUtf8();
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat(zip, n.constData(), 0, &st) != 0)
            return;
        if (!(st.valid & ZIP_STAT_SIZE) || st.size > zip_uint64_t(limits.memberBytes))
            tooBig(path);
        if ((st.valid & ZIP_STAT_COMP_SIZE) && qint64(st.size) > kRatioFrom &&
            st.size / std::max<zip_uint64_t>(st.comp_size, 1) >= zip_uint64_t(limits.ratio))
            tooBig(path);
        m_declared = st.size;
        m_file = zip_fopen(zip, n.constData(), 0);
        if (!m_file)
            throw Error(QStringLiteral("Çalışma kitabından %1 okunamadı.").arg(name));
    }
    ~Member()
    {
        if (m_file)
            zip_fclose(m_file);
    }
    Member(const Member&) = delete;
    Member& operator=(const Member&) = delete;

    bool exists() const { return m_file != nullptr; }
    zip_uint64_t declared() const { return m_declared; }
    const QString& name() const { return m_name; }
    const QString& path() const { return m_path; }

    // Appends up to a block; false at the end.
    bool readInto(std::string& to)
    {
        const std::size_t at = to.size();
        to.resize(at + kBlock);
        const zip_int64_t got = zip_fread(m_file, to.data() + at, kBlock);
        if (got < 0)
            throw Error(QStringLiteral("Çalışma kitabından %1 okunamadı.").arg(m_name));
        to.resize(at + std::size_t(got));
        // a member that inflates past what it declares is a bomb, not a workbook
        m_read += zip_uint64_t(got);
        if (m_read > m_declared)
            tooBig(m_path);
        return got > 0;
    }

private:
    QString m_name;
    QString m_path;
    zip_file_t* m_file = nullptr;
    zip_uint64_t m_declared = 0;
    zip_uint64_t m_read = 0;
};

// Local names: the prefixes workbooks use differ.
const char* local(const char* name)
{
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}
const char* local(const pugi::xml_node& n)
{
    return local(n.name());
}
pugi::xml_node child(const pugi::xml_node& n, const char* name)
{
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && std::strcmp(local(c), name) == 0)
            return c;
    return {};
}

// The elements `item` that stand directly in an element `container` (local names), handed
// over as pugixml nodes: the scanner below follows the tags only as far as it must to cut
// them out, a megabyte or so of them is parsed at once, and everything else is skipped
// unkept, so a member's size never decides the memory.
class Items {
public:
    using Handler = std::function<void(const pugi::xml_node&)>;

    void on(const char* container, const char* item, Handler handler)
    {
        m_kinds.push_back({container, item, std::move(handler)});
    }

    void read(Member& in)
    {
        m_in = &in;
        for (;;) {
            const std::size_t lt = m_buf.find('<', m_pos);
            if (lt == std::string::npos) {
                m_pos = m_buf.size();
                if (!more())
                    break;
                continue;
            }
            if (!token(lt)) {
                m_pos = lt;
                if (!more())
                    damaged(in.name());
            }
        }
        if (m_item >= 0 || !m_root || !m_open.empty())
            damaged(in.name());
        flush();
    }

private:
    struct Kind {
        std::string container, item;
        Handler handler;
    };

    // Takes the markup that starts at lt; false when it is not all in the buffer yet.
    bool token(std::size_t lt)
    {
        const std::size_t size = m_buf.size();
        if (lt + 1 >= size)
            return false;
        const char c = m_buf[lt + 1];
        if (c == '?')
            return skipTo(lt + 2, "?>");
        if (c == '!') {
            if (size < lt + 4)
                return false;
            if (m_buf.compare(lt, 4, "<!--") == 0)
                return skipTo(lt + 4, "-->");
            if (size < lt + 9)
                return false;
            if (m_buf.compare(lt, 9, "<![CDATA[") == 0)
                return skipTo(lt + 9, "]]>");
            // a document type could declare entities; workbooks never have one
            damaged(m_in->name());
        }
        if (c == '/') {
            const std::size_t gt = m_buf.find('>', lt + 2);
            if (gt == std::string::npos)
                return false;
            m_pos = gt + 1;
            endTag(lt + 2, gt);
            return true;
        }
        // inside an item only its own end tag matters ('<' never stands in an attribute value)
        if (m_item >= 0) {
            m_pos = lt + 1;
            return true;
        }
        // a start tag: its end is the first '>' outside quoted attribute values
        std::size_t j = lt + 1;
        std::size_t nameEnd = 0;
        while (j < size) {
            const char ch = m_buf[j];
            if (ch == '>')
                break;
            if (!nameEnd && (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '/'))
                nameEnd = j;
            if (ch == '"' || ch == '\'') {
                const std::size_t q = m_buf.find(ch, j + 1);
                if (q == std::string::npos)
                    return false;
                j = q;
            }
            ++j;
        }
        if (j >= size)
            return false;
        if (!nameEnd)
            nameEnd = j;
        if (nameEnd == lt + 1)
            damaged(m_in->name());
        m_pos = j + 1;
        startTag(lt, std::string_view(m_buf).substr(lt + 1, nameEnd - lt - 1), m_buf[j - 1] == '/');
        return true;
    }

    bool skipTo(std::size_t from, const char* end)
    {
        const std::size_t at = m_buf.find(end, from);
        if (at == std::string::npos)
            return false;
        m_pos = at + std::strlen(end);
        return true;
    }

    void startTag(std::size_t lt, std::string_view name, bool empty)
    {
        const std::size_t colon = name.rfind(':');
        const std::string_view localName = colon == std::string_view::npos ? name : name.substr(colon + 1);
        if (m_open.empty()) {
            if (m_root)
                damaged(m_in->name());
            m_root = true;
        }
        const std::string_view parent = m_open.empty() ? std::string_view() : std::string_view(m_open.back());
        for (std::size_t k = 0; k < m_kinds.size(); ++k) {
            if (m_kinds[k].item != localName || m_kinds[k].container != parent)
                continue;
            if (m_chunk >= 0 && m_chunk != int(k))
                flush();
            m_item = int(k);
            m_itemStart = lt;
            if (empty)
                itemDone();
            return;
        }
        flush();
        if (!empty) {
            if (m_open.size() >= 256)
                damaged(m_in->name());
            m_open.emplace_back(localName);
        }
    }

    void endTag(std::size_t from, std::size_t gt)
    {
        std::string_view name = std::string_view(m_buf).substr(from, gt - from);
        while (!name.empty() && (name.back() == ' ' || name.back() == '\t' || name.back() == '\r' || name.back() == '\n'))
            name.remove_suffix(1);
        const std::size_t colon = name.rfind(':');
        if (colon != std::string_view::npos)
            name = name.substr(colon + 1);
        if (m_item >= 0) {
            // items never hold an element of their own name; one that does fails in pugixml
            if (m_kinds[std::size_t(m_item)].item == name)
                itemDone();
            return;
        }
        flush();
        if (m_open.empty() || m_open.back() != name)
            damaged(m_in->name());
        m_open.pop_back();
    }

    void itemDone()
    {
        if (m_chunk < 0) {
            m_chunk = m_item;
            m_chunkStart = m_itemStart;
        }
        m_chunkEnd = m_pos;
        m_item = -1;
    }

    // The items cut out so far, parsed in place and handed over.
    void flush()
    {
        if (m_chunk < 0)
            return;
        const Kind& kind = m_kinds[std::size_t(m_chunk)];
        m_chunk = -1;
        pugi::xml_document doc;
        const unsigned options = pugi::parse_default | pugi::parse_fragment | pugi::parse_ws_pcdata_single;
        if (!doc.load_buffer_inplace(m_buf.data() + m_chunkStart, m_chunkEnd - m_chunkStart, options, pugi::encoding_utf8))
            damaged(m_in->name());
        for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling())
            if (n.type() == pugi::node_element && kind.item == local(n))
                kind.handler(n);
    }

    // Drops what is done with and inflates the next block; false at the member's end.
    bool more()
    {
        flush();
        std::size_t keep = m_pos;
        if (m_item >= 0)
            keep = std::min(keep, m_itemStart);
        m_buf.erase(0, keep);
        m_pos -= keep;
        m_itemStart -= m_item >= 0 ? keep : 0;
        if (m_buf.size() > kLongestItem)
            tooBig(m_in->path());
        return m_in->readInto(m_buf);
    }

    std::vector<Kind> m_kinds;
    Member* m_in = nullptr;
    std::string m_buf;
    std::size_t m_pos = 0;
    std::vector<std::string> m_open;   // open elements outside the items
    bool m_root = false;
    int m_item = -1;                   // the kind of the item being cut out
    std::size_t m_itemStart = 0;
    int m_chunk = -1;                  // the kind of the items cut out and not yet parsed
    std::size_t m_chunkStart = 0, m_chunkEnd = 0;
};

// The "t" runs of a string, without phonetic hints, as UTF-8.
void allText(const pugi::xml_node& n, std::string& out)
{
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element)
            continue;
        const char* name = local(c);
        if (std::strcmp(name, "rPh") == 0)
            continue;
        if (std::strcmp(name, "t") == 0)
            out += c.text().get();
        else
            allText(c, out);
    }
}

std::string_view trimmed(const char* s)
{
    std::string_view v(s);
    while (!v.empty() && (v.front() == ' ' || v.front() == '\t' || v.front() == '\r' || v.front() == '\n'))
        v.remove_prefix(1);
    while (!v.empty() && (v.back() == ' ' || v.back() == '\t' || v.back() == '\r' || v.back() == '\n'))
        v.remove_suffix(1);
    return v;
}

template <typename T>
bool parse(std::string_view v, T* out)
{
    if (v.empty())
        return false;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), *out);
    return ec == std::errc() && end == v.data() + v.size();
}

// "BC12" -> column 54, row 11 (0-based); false when it is no reference. Places far
// outside any sheet stay far outside (the cells refuse them) instead of overflowing.
bool reference(const char* r, qint64* row, qint64* col)
{
    qint64 c = 0, n = 0;
    const char* p = r;
    for (; *p >= 'A' && *p <= 'Z'; ++p)
        c = std::min<qint64>(c * 26 + (*p - 'A' + 1), 1LL << 40);
    for (; *p >= '0' && *p <= '9'; ++p)
        n = std::min<qint64>(n * 10 + (*p - '0'), 1LL << 40);
    if (c == 0 || n == 0 || *p)
        return false;
    *row = n - 1;
    *col = c - 1;
    return true;
}

// A format shows a date when it has day or year parts outside quoted texts, escapes and
// [colour] sections; the built-in ones by their number.
bool isDateFormat(int id, const QString& code)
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

class XlsxReader {
public:
    XlsxReader(const QString& path, SheetCells& cells, const SheetReader::Limits& limits)
        : m_path(path), m_cells(cells), m_limits(limits)
    {
    }

    void read()
    {
        int err = 0;
        m_zip = zip_open(QFile::encodeName(m_path).constData(), ZIP_RDONLY, &err);
        if (!m_zip)
            throw Error(QStringLiteral("Çalışma kitabı açılamadı: ") + QDir::toNativeSeparators(m_path));
        try {
            sharedStrings();
            dateStyles();
            sheet(firstSheetPath());
        } catch (...) {
            zip_discard(m_zip);
            throw;
        }
        zip_discard(m_zip);
        m_cells.finish();
    }

private:
    // Reads a member's items; false when an optional member is missing or empty.
    bool each(const QString& name, bool required, const std::function<void(Items&, zip_uint64_t size)>& setUp)
    {
        Member in(m_zip, name, m_path, m_limits);
        if (!in.exists() || (!required && in.declared() == 0)) {
            if (required)
                throw Error(QStringLiteral("Çalışma kitabında %1 yok.").arg(name));
            return false;
        }
        Items items;
        setUp(items, in.declared());
        items.read(in);
        return true;
    }

    void sharedStrings()
    {
        std::string text;
        each(QStringLiteral("xl/sharedStrings.xml"), false, [&](Items& items, zip_uint64_t) {
            items.on("sst", "si", [&](const pugi::xml_node& si) {
                text.clear();
                allText(si, text);
                m_shared.push_back(m_cells.keep(text.data(), text.size()));
            });
        });
        m_true = m_cells.keep("1", 1);
        m_false = m_cells.keep("0", 1);
    }

    void dateStyles()
    {
        QHash<int, QString> codes;
        std::vector<int> formats;
        each(QStringLiteral("xl/styles.xml"), false, [&](Items& items, zip_uint64_t) {
            items.on("numFmts", "numFmt", [&](const pugi::xml_node& f) {
                codes.insert(f.attribute("numFmtId").as_int(-1), QString::fromUtf8(f.attribute("formatCode").value()));
            });
            items.on("cellXfs", "xf", [&](const pugi::xml_node& xf) { formats.push_back(xf.attribute("numFmtId").as_int(0)); });
        });
        m_dateStyle.reserve(formats.size());
        for (int id : formats)
            m_dateStyle.push_back(isDateFormat(id, codes.value(id)));
    }

    QString firstSheetPath()
    {
        QString rid;
        bool first = true;
        each(QStringLiteral("xl/workbook.xml"), true, [&](Items& items, zip_uint64_t) {
            items.on("sheets", "sheet", [&](const pugi::xml_node& s) {
                if (!first)
                    return;
                first = false;
                for (pugi::xml_attribute a : s.attributes())
                    if (std::strcmp(a.name(), "r:id") == 0 || QByteArray(a.name()).endsWith(":id"))
                        rid = QString::fromUtf8(a.value());
            });
        });
        if (first)
            throw Error(QStringLiteral("Çalışma kitabında sayfa yok."));
        QString target;
        if (!rid.isEmpty())
            each(QStringLiteral("xl/_rels/workbook.xml.rels"), false, [&](Items& items, zip_uint64_t) {
                items.on("Relationships", "Relationship", [&](const pugi::xml_node& r) {
                    if (target.isEmpty() && QString::fromUtf8(r.attribute("Id").value()) == rid)
                        target = QString::fromUtf8(r.attribute("Target").value());
                });
            });
        if (target.isEmpty())
            return QStringLiteral("xl/worksheets/sheet1.xml");
        if (target.startsWith(QLatin1Char('/')))
            return target.mid(1);
        return QDir::cleanPath(QStringLiteral("xl/") + target);
    }

    void sheet(const QString& name)
    {
        qint64 rowIndex = -1;
        each(name, true, [&](Items& items, zip_uint64_t size) {
            m_cells.reserveFor(size);
            items.on("sheetData", "row", [&](const pugi::xml_node& r) { row(r, &rowIndex); });
        });
    }

    void row(const pugi::xml_node& r, qint64* rowIndex)
    {
        // a row number too long for 64 bits is still past any sheet, not row 1
        qint64 given = 0;
        const std::string_view v = trimmed(r.attribute("r").value());
        if (!v.empty() && v.find_first_not_of("0123456789") == std::string_view::npos)
            given = parse(v, &given) ? given : std::numeric_limits<qint64>::max();
        *rowIndex = given > 0 ? given - 1 : *rowIndex + 1;
        qint64 colIndex = -1;
        for (pugi::xml_node c = r.first_child(); c; c = c.next_sibling()) {
            if (c.type() != pugi::node_element || std::strcmp(local(c), "c") != 0)
                continue;
            qint64 rowAt = *rowIndex, col = colIndex + 1;
            if (const char* ref = c.attribute("r").value(); *ref)
                reference(ref, &rowAt, &col);
            colIndex = col;
            const char* type = c.attribute("t").value();
            const char* v = child(c, "v").text().get();
            if (std::strcmp(type, "s") == 0) {
                qint64 i = -1;
                if (parse(trimmed(v), &i) && i >= 0 && std::size_t(i) < m_shared.size())
                    m_cells.putText(rowAt, col, m_shared[std::size_t(i)]);
            } else if (std::strcmp(type, "inlineStr") == 0) {
                m_text.clear();
                allText(child(c, "is"), m_text);
                m_cells.putText(rowAt, col, m_cells.keep(m_text.data(), m_text.size()));
            } else if (std::strcmp(type, "b") == 0) {
                m_cells.putText(rowAt, col, std::strcmp(v, "1") == 0 ? m_true : m_false);
            } else if (std::strcmp(type, "str") == 0 || std::strcmp(type, "e") == 0) {
                m_cells.putText(rowAt, col, m_cells.keep(v, std::strlen(v)));
            } else {
                double d = 0;
                if (parse(trimmed(v), &d)) {
                    const int style = c.attribute("s").as_int(0);
                    if (style >= 0 && std::size_t(style) < m_dateStyle.size() && m_dateStyle[std::size_t(style)])
                        m_cells.putDate(rowAt, col, d);
                    else
                        m_cells.putNumber(rowAt, col, d);
                } else {
                    m_cells.putText(rowAt, col, m_cells.keep(v, std::strlen(v)));
                }
            }
        }
    }

    QString m_path;
    SheetCells& m_cells;
    SheetReader::Limits m_limits;
    zip_t* m_zip = nullptr;
    std::vector<SheetCells::Text> m_shared;
    SheetCells::Text m_true, m_false;
    std::vector<bool> m_dateStyle;
    std::string m_text;
};

} // namespace

void readXlsx(const QString& path, SheetCells& cells, const SheetReader::Limits& limits)
{
    XlsxReader(path, cells, limits).read();
}

} // namespace talvo
