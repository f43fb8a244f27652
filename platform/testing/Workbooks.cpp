/*
 * Writes spreadsheet files for tests in several ways: through libxlsxwriter, as hand-built BIFF8
 * bytes in an OLE container, and as zip archives of hand-written XML. The .xls path first builds
 * the workbook stream in memory, then wraps it in a header, one allocation sector and one
 * directory sector. The hand-made .xlsx variants share one set of XML members, which go either
 * through libzip or into an archive laid out byte by byte, where sizes can be misstated. A file
 * that cannot be written throws Error, while reading a member back gives an empty text when there
 * is nothing to read.
 */
#include "platform/testing/Workbooks.h"

#include "platform/Errors.h"

#include <QDate>
#include <QFile>
#include <QtEndian>
#include <xlsxwriter.h>
#include <zip.h>
#include <zlib.h>

namespace talvo::testing {

// Empty texts leave their cell out of the sheet altogether, so a row may be shorter in the file
// than in the list.
void writeXlsx(const QString& path, const QList<QStringList>& rows)
{
    const QByteArray file = QFile::encodeName(path);
    lxw_workbook* wb = workbook_new(file.constData());
    if (!wb)
        throw Error(QStringLiteral("xlsx not created: ") + path);
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            if (!rows[r][c].isEmpty())
                worksheet_write_string(ws, lxw_row_t(r), lxw_col_t(c), rows[r][c].toUtf8().constData(), nullptr);
    // The file is written only here, and the call frees the workbook even when it fails, so
    // nothing is left to release before the throw.
    if (workbook_close(wb) != LXW_NO_ERROR)
        throw Error(QStringLiteral("xlsx not written: ") + path);
}

void writeXlsxCells(const QString& path, const QList<QVariantList>& rows)
{
    const QByteArray file = QFile::encodeName(path);
    lxw_workbook* wb = workbook_new(file.constData());
    if (!wb)
        throw Error(QStringLiteral("xlsx not created: ") + path);
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    // An .xlsx date is stored as a plain serial number; this format is what makes a reader show
    // it, and recognise it, as a date. The workbook owns the format and frees it.
    lxw_format* date = workbook_add_format(wb);
    format_set_num_format(date, "dd/mm/yyyy");
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c) {
            const QVariant& v = rows[r][c];
            if (!v.isValid())
                continue;
            if (v.typeId() == QMetaType::QString) {
                worksheet_write_string(ws, lxw_row_t(r), lxw_col_t(c), v.toString().toUtf8().constData(), nullptr);
            } else if (v.typeId() == QMetaType::QDate) {
                const QDate d = v.toDate();
                lxw_datetime dt{d.year(), d.month(), d.day(), 0, 0, 0};
                worksheet_write_datetime(ws, lxw_row_t(r), lxw_col_t(c), &dt, date);
            } else {
                worksheet_write_number(ws, lxw_row_t(r), lxw_col_t(c), v.toDouble(), nullptr);
            }
        }
    if (workbook_close(wb) != LXW_NO_ERROR)
        throw Error(QStringLiteral("xlsx not written: ") + path);
}

namespace {

void u16(QByteArray& b, quint16 v)
{
    char x[2];
    qToLittleEndian(v, x);
    b.append(x, 2);
}
void u32(QByteArray& b, quint32 v)
{
    char x[4];
    qToLittleEndian(v, x);
    b.append(x, 4);
}
// A BIFF record is its type, the length of its body and the body. The length has 16 bits and
// nothing is split into continuation records, so a body must stay small enough for one record.
void record(QByteArray& b, quint16 type, const QByteArray& body)
{
    u16(b, type);
    u16(b, quint16(body.size()));
    b.append(body);
}
// The body of the record that opens each substream; `kind` is 0x0005 for the workbook globals and
// 0x0010 for the sheet.
QByteArray bof(quint16 kind)
{
    QByteArray r;
    u16(r, 0x0600);
    u16(r, kind);
    u16(r, 0x0DBB);
    u16(r, 0x07CC);
    u32(r, 0);
    u32(r, 0x06);
    return r;
}
// BIFF8 unicode string: length, flags 1 (UTF-16), characters.
QByteArray unicode(const QString& s, bool shortLength)
{
    QByteArray r;
    if (shortLength)
        r.append(char(s.size()));
    else
        u16(r, quint16(s.size()));
    r.append(char(1));
    // The length above counts UTF-16 units, as this loop does, so a character outside the basic
    // plane takes two of both.
    for (QChar c : s)
        u16(r, c.unicode());
    return r;
}

bool isText(const QVariant& v)
{
    return v.typeId() == QMetaType::QString;
}

// Builds the globals substream followed by the sheet substream. Texts are gathered first, because
// the shared string table in the globals has to be complete before any cell can refer to it by
// index.
QByteArray workbookStream(const QList<QVariantList>& rows)
{
    QStringList strings;
    int columns = 0;
    int total = 0;
    for (const QVariantList& r : rows) {
        columns = std::max(columns, int(r.size()));
        for (const QVariant& v : r)
            if (isText(v) && !v.toString().isEmpty()) {
                // Each text cell counts towards the total, but a repeated text is stored once:
                // cells A, B, A give a total of 3, two strings, and the indexes 0, 1, 0.
                ++total;
                if (!strings.contains(v.toString()))
                    strings << v.toString();
            }
    }

    QByteArray globals;
    record(globals, 0x0809, bof(0x0005));
    record(globals, 0x0042, QByteArray("\xB0\x04", 2));   // code page: UTF-16
    // an ignored record keeps the stream out of the container's small-stream area
    record(globals, 0x00EF, QByteArray(4200, '\0'));
    // Remembers where the sheet's record starts, since the position it must hold is known only
    // when the globals are finished.
    const int boundSheetAt = globals.size();
    QByteArray sheetName = QByteArray(4, '\0');
    sheetName.append(char(0)).append(char(0));
    sheetName.append(unicode(QStringLiteral("Sayfa1"), true));
    record(globals, 0x0085, sheetName);
    QByteArray sst;
    u32(sst, quint32(total));
    u32(sst, quint32(strings.size()));
    for (const QString& s : strings)
        sst.append(unicode(s, false));
    record(globals, 0x00FC, sst);
    record(globals, 0x000A, {});

    QByteArray sheet;
    record(sheet, 0x0809, bof(0x0010));
    // The used range, with ends one past the last row and column: 2 rows of at most 3 cells give
    // rows 0 to 2 and columns 0 to 3.
    QByteArray dim;
    u32(dim, 0);
    u32(dim, quint32(rows.size()));
    u16(dim, 0);
    u16(dim, quint16(columns));
    u16(dim, 0);
    record(sheet, 0x0200, dim);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c) {
            const QVariant& v = rows[r][c];
            if (!v.isValid() || (isText(v) && v.toString().isEmpty()))
                continue;
            QByteArray cell;
            u16(cell, quint16(r));
            u16(cell, quint16(c));
            u16(cell, 15);
            if (isText(v)) {
                u32(cell, quint32(strings.indexOf(v.toString())));
                record(sheet, 0x00FD, cell);
            } else {
                // NUMBER: the value as a little-endian IEEE double
                char x[8];
                qToLittleEndian(v.toDouble(), x);
                cell.append(x, 8);
                record(sheet, 0x0203, cell);
            }
        }
    record(sheet, 0x000A, {});

    // the sheet's place in the stream
    qToLittleEndian(quint32(globals.size()), globals.data() + boundSheetAt + 4);
    return globals + sheet;
}

} // namespace

void writeXls(const QString& path, const QList<QStringList>& rows)
{
    QList<QVariantList> cells;
    for (const QStringList& r : rows) {
        QVariantList row;
        for (const QString& t : r)
            row << QVariant(t);
        cells << row;
    }
    writeXlsCells(path, cells);
}

// Lays the file out in 512-byte sectors after the header: sector 0 is the FAT, sector 1 the
// directory, and the workbook stream starts at sector 2.
void writeXlsCells(const QString& path, const QList<QVariantList>& rows)
{
    constexpr quint32 kEnd = 0xFFFFFFFE, kFree = 0xFFFFFFFF, kFatSector = 0xFFFFFFFD, kNone = 0xFFFFFFFF;
    const QByteArray stream = workbookStream(rows);
    const int streamSectors = int((stream.size() + 511) / 512);

    QByteArray header;
    header.append("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    header.append(QByteArray(16, '\0'));
    u16(header, 0x003E);
    u16(header, 0x0003);
    u16(header, 0xFFFE);
    u16(header, 9);
    u16(header, 6);
    header.append(QByteArray(6, '\0'));
    u32(header, 0);      // directory sectors (v3)
    u32(header, 1);      // FAT sectors
    u32(header, 1);      // first directory sector
    u32(header, 0);
    u32(header, 4096);   // small-stream cut-off
    u32(header, kEnd);   // no mini FAT
    u32(header, 0);
    u32(header, kEnd);   // no DIFAT sectors
    u32(header, 0);
    u32(header, 0);      // the FAT is sector 0
    // One used and 108 free FAT slots bring the header to exactly 512 bytes (76 + 109 * 4), where
    // sector 0 begins.
    for (int i = 1; i < 109; ++i)
        u32(header, kFree);

    QByteArray fat;
    u32(fat, kFatSector);
    u32(fat, kEnd);   // directory
    // Stream sector i is file sector i + 2, so its entry names i + 3 and the last one ends the
    // chain: three sectors give 3, 4, end. The single FAT sector has 128 entries, two of them
    // taken, which limits the stream to 126 sectors or 64,512 bytes.
    for (int i = 0; i < streamSectors; ++i)
        u32(fat, i + 1 < streamSectors ? quint32(i + 3) : kEnd);
    while (fat.size() < 512)
        u32(fat, kFree);

    // Each directory entry is 128 bytes, so the four below fill one sector. The name is padded to
    // 64 bytes and its length counts the closing zero: "Workbook" gives (8 + 1) * 2 = 18.
    const auto entry = [](const QString& name, quint8 type, quint32 child, quint32 start, quint32 size) {
        QByteArray e;
        for (QChar c : name)
            u16(e, c.unicode());
        e.append(QByteArray(64 - e.size(), '\0'));
        u16(e, quint16(name.isEmpty() ? 0 : (name.size() + 1) * 2));
        e.append(char(type));
        e.append(char(1));   // black
        u32(e, kNone);
        u32(e, kNone);
        u32(e, child);
        e.append(QByteArray(16 + 4 + 16, '\0'));
        u32(e, start);
        u32(e, size);
        u32(e, 0);
        return e;
    };
    // The root's child is entry 1, the workbook stream; without that link a reader would not find
    // it.
    QByteArray dir = entry(QStringLiteral("Root Entry"), 5, 1, kEnd, 0);
    dir += entry(QStringLiteral("Workbook"), 2, kNone, 2, quint32(stream.size()));
    dir += entry(QString(), 0, kNone, 0, 0);
    dir += entry(QString(), 0, kNone, 0, 0);

    QByteArray body = stream;
    body.append(QByteArray(streamSectors * 512 - stream.size(), '\0'));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(header + fat + dir + body) < 0)
        throw Error(QStringLiteral("xls not written: ") + path);
}

void writeZip(const QString& path, const QList<std::pair<QByteArray, QByteArray>>& members)
{
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!z)
        throw Error(QStringLiteral("zip not created: ") + path);
    for (const auto& [name, data] : members) {
        // libzip reads the buffers when the archive is closed
        zip_source_t* src = zip_source_buffer(z, data.constData(), zip_uint64_t(data.size()), 0);
        // ZIP_FL_OVERWRITE lets a repeated name replace the earlier member. libzip takes over the
        // source only when the add succeeds, so a failed one is freed here.
        if (!src || zip_file_add(z, name.constData(), src, ZIP_FL_OVERWRITE) < 0) {
            zip_source_free(src);
            zip_discard(z);
            throw Error(QStringLiteral("zip member not added: ") + QString::fromUtf8(name));
        }
    }
    // A failed close leaves the archive open, so it still has to be discarded.
    if (zip_close(z) != 0) {
        zip_discard(z);
        throw Error(QStringLiteral("zip not written: ") + path);
    }
}

namespace {

const char* const kSheetNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

// The parts of a one-sheet workbook. `rows` goes in as it stands, so it may be malformed on
// purpose, while the shared strings are escaped and keep their outer blanks. A cell refers to a
// shared string by its place in the list.
QList<std::pair<QByteArray, QByteArray>> sheetMembers(const QByteArray& rows, const QStringList& shared)
{
    const QByteArray ns(kSheetNs);
    QByteArray sst = "<sst xmlns=\"" + ns + "\">";
    for (const QString& s : shared)
        sst += "<si><t xml:space=\"preserve\">" + s.toHtmlEscaped().toUtf8() + "</t></si>";
    sst += "</sst>";
    return {
        {"xl/workbook.xml",
         "<workbook xmlns=\"" + ns +
             "\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
             "<sheets><sheet name=\"Sayfa1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>"},
        {"xl/styles.xml", "<styleSheet xmlns=\"" + ns +
                              "\"><cellXfs count=\"2\"><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/></cellXfs></styleSheet>"},
        {"xl/sharedStrings.xml", sst},
        {"xl/worksheets/sheet1.xml", "<worksheet xmlns=\"" + ns + "\"><sheetData>" + rows + "</sheetData></worksheet>"},
    };
}

// Appends the low `bytes` bytes of a value, lowest first: 0x04034b50 in 4 bytes becomes 50 4b 03
// 04.
void le(QByteArray& b, quint64 v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
}

} // namespace

void writeSheetXml(const QString& path, const QByteArray& rows, const QStringList& shared)
{
    writeZip(path, sheetMembers(rows, shared));
}

void writeZipBomb(const QString& path, const QByteArray& member, qint64 size, const QByteArray& fill, qint64 declared)
{
    // One megabyte of the fill deflated with a full flush ends on a byte and refers to nothing
    // before it, so copies of it in a row inflate to that megabyte again and again.
    constexpr qint64 kPiece = 1 << 20;
    // The fill must not be empty, or this loop would not end. It is cut at the piece's end, so a
    // 3-byte fill breaks off after its first byte there and starts afresh in the next piece.
    QByteArray piece;
    while (piece.size() < kPiece)
        piece += fill;
    piece.truncate(kPiece);
    const auto deflated = [](const QByteArray& in, int flush) {
        z_stream zs{};
        // Negative window bits give raw deflate data without a zlib header, which is what a zip
        // member holds.
        deflateInit2(&zs, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
        QByteArray out(int(deflateBound(&zs, uLong(in.size())) + 64), '\0');
        zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
        zs.avail_in = uInt(in.size());
        zs.next_out = reinterpret_cast<Bytef*>(out.data());
        zs.avail_out = uInt(out.size());
        deflate(&zs, flush);
        out.truncate(int(zs.total_out));
        deflateEnd(&zs);
        return out;
    };
    const QByteArray block = deflated(piece, Z_FULL_FLUSH);
    const QByteArray last = deflated({}, Z_FINISH);
    // Only whole pieces are written: a size of 2,500,000 gives 2 pieces, or 2,097,152 bytes.
    const qint64 pieces = size / kPiece;
    const uLong pieceCrc = crc32(0, reinterpret_cast<const Bytef*>(piece.constData()), uInt(kPiece));
    uLong crc = 0;
    QByteArray data;
    data.reserve(int(block.size() * pieces + last.size()));
    for (qint64 i = 0; i < pieces; ++i) {
        data += block;
        // Joins the checksums by length alone, so the repeated data is never run through crc32
        // again. The closing block adds no bytes and leaves the result as it is.
        crc = crc32_combine(crc, pieceCrc, kPiece);
    }
    data += last;
    const qint64 real = pieces * kPiece;

    struct Member {
        QByteArray name, data;
        quint16 method;
        quint32 crc, size;
    };
    QList<Member> all;
    // The other members are stored uncompressed (method 0). The one being replaced is skipped and
    // comes last, deflated (method 8).
    for (auto& [name, text] : sheetMembers({}, {})) {
        if (name == member)
            continue;
        all.append({name, text, 0, quint32(crc32(0, reinterpret_cast<const Bytef*>(text.constData()), uInt(text.size()))),
                    quint32(text.size())});
    }
    all.append({member, data, 8, quint32(crc), quint32(declared > 0 ? declared : real)});
    QByteArray out, dir;
    for (const Member& m : all) {
        // Taken before the local header is appended, because the central directory must point at
        // that header.
        const qint64 at = out.size();
        // The local header and the central directory entry share most of their fields in the same
        // order, so one pass writes both and they cannot disagree.
        for (QByteArray* b : {&out, &dir}) {
            const bool central = b == &dir;
            le(*b, central ? 0x02014b50 : 0x04034b50, 4);
            if (central)
                le(*b, 20, 2);   // made by
            le(*b, 20, 2);       // needed
            le(*b, 0, 2);        // flags
            le(*b, m.method, 2);
            le(*b, 0, 4);        // time and date
            le(*b, m.crc, 4);
            le(*b, quint64(m.data.size()), 4);
            le(*b, m.size, 4);
            le(*b, quint64(m.name.size()), 2);
            le(*b, 0, 2);        // extra
            if (central) {
                le(*b, 0, 2 + 2 + 2 + 4);   // comment, disk, internal and external attributes
                le(*b, quint64(at), 4);
            }
            b->append(m.name);
        }
        out += m.data;
    }
    // The closing record needs the directory's offset, which has to be read before the directory
    // is appended.
    const qint64 dirAt = out.size();
    out += dir;
    le(out, 0x06054b50, 4);
    le(out, 0, 4);
    le(out, quint64(all.size()), 2);
    le(out, quint64(all.size()), 2);
    le(out, quint64(dir.size()), 4);
    le(out, quint64(dirAt), 4);
    le(out, 0, 2);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(out) != out.size())
        throw Error(QStringLiteral("zip not written: ") + path);
}

QString xlsxPart(const QString& path, const char* member)
{
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &err);
    if (!z)
        return {};
    QByteArray data;
    if (zip_file_t* f = zip_fopen(z, member, 0)) {
        char buf[4096];
        zip_int64_t n;
        // Stops at the end of the member or at a read error; what was read until then is returned.
        while ((n = zip_fread(f, buf, sizeof buf)) > 0)
            data.append(buf, qsizetype(n));
        zip_fclose(f);
    }
    zip_close(z);
    return QString::fromUtf8(data);
}

} // namespace talvo::testing
