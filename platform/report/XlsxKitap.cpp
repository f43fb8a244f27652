/*
 * Collects a one-sheet workbook in memory and writes it with libxlsxwriter. The setters only fill
 * maps and lists: cells by row and column, merged ranges, widths, heights and pictures. kaydet
 * then replays them into a new workbook, and being const it leaves the layout as it was. Touching
 * a cell creates it, and a style may be set before its value, except that sayi and tarih set the
 * number format too and so replace one given earlier.
 */
#include "platform/report/XlsxKitap.h"

#include "platform/report/Expression.h"
#include "platform/report/Report.h"

#include <QBuffer>

#include <algorithm>
#include <cmath>

#include <xlsxwriter.h>

namespace talvo::report {

void XlsxKitap::metin(int satir, int sutun, const QString& s)
{
    // Replaces only the value; bold, size, alignment and number format already given to the cell
    // remain.
    hucre(satir, sutun).deger = s;
}

void XlsxKitap::sayi(int satir, int sutun, double v, const QString& bicim)
{
    Hucre& h = hucre(satir, sutun);
    // Stored as a double on purpose: kaydet picks the kind of cell from the stored type, and
    // another numeric type would be written as text.
    h.deger = v;
    h.bicim = bicim.isEmpty() ? QStringLiteral("#,##0.00") : bicim;
}

void XlsxKitap::tarih(int satir, int sutun, const QDate& d, const QString& bicim)
{
    Hucre& h = hucre(satir, sutun);
    h.deger = d;
    h.bicim = bicim;
}

// Both ends are included: rows 2 to 4 and columns 0 to 1 touch six cells. Cells that do not exist
// yet are created, and a range whose end lies before its start does nothing.
void XlsxKitap::araliga(int s1, int c1, int s2, int c2, const std::function<void(Hucre&)>& f)
{
    for (int s = s1; s <= s2; ++s)
        for (int c = c1; c <= c2; ++c)
            f(hucre(s, c));
}

void XlsxKitap::birlestir(int satir1, int sutun1, int satir2, int sutun2)
{
    // Only noted here; the value and style are taken from the first cell at writing time, so they
    // may be set after this call.
    m_birlesik.append({satir1, sutun1, satir2, sutun2});
}

void XlsxKitap::kalin(int satir1, int sutun1, int satir2, int sutun2)
{
    araliga(satir1, sutun1, satir2, sutun2, [](Hucre& h) { h.kalin = true; });
}

void XlsxKitap::yaziBoyu(int satir1, int sutun1, int satir2, int sutun2, double boy)
{
    araliga(satir1, sutun1, satir2, sutun2, [boy](Hucre& h) { h.boy = boy; });
}

void XlsxKitap::ortala(int satir, int sutun)
{
    hucre(satir, sutun).orta = true;
}

void XlsxKitap::sagaYasla(int satir, int sutun)
{
    hucre(satir, sutun).sag = true;
}

void XlsxKitap::sayiBicimi(int satir1, int sutun1, int satir2, int sutun2, const QString& bicim)
{
    araliga(satir1, sutun1, satir2, sutun2, [&bicim](Hucre& h) { h.bicim = bicim; });
}

// The picture is not checked here; kaydet passes over a null one.
void XlsxKitap::resim(int satir, int sutun, const QImage& img, double sol, double ust, double yukseklik)
{
    m_resimler.append({satir, sutun, img, sol, ust, yukseklik});
}

const XlsxKitap::Hucre* XlsxKitap::hucreBilgisi(int satir, int sutun) const
{
    // constFind, unlike hucre, does not create the cell, so asking about it leaves the layout
    // unchanged. The pointer leads into the map and should not be kept while more cells are laid
    // out.
    const auto it = m_hucreler.constFind({satir, sutun});
    return it == m_hucreler.cend() ? nullptr : &it.value();
}

void XlsxKitap::sutunGenisligi(int sutun, double genislik)
{
    m_genislik.insert(sutun, genislik);
}

void XlsxKitap::satirYuksekligi(int satir, double yukseklik)
{
    m_yukseklik.insert(satir, yukseklik);
}

// Lays out widths and heights, merges, cells and pictures in that order and then closes the
// workbook. The path returned is the one made by xlsxPath and can differ from yol.
QString XlsxKitap::kaydet(const QString& yol) const
{
    const QString dosya = xlsxPath(yol);
    const QByteArray ad = dosya.toUtf8();
    lxw_workbook* wb = workbook_new(ad.constData());
    if (!wb)
        throw ReportError(QStringLiteral("Excel dosyası oluşturulamadı: %1").arg(dosya));
    // Excel allows at most 31 characters in a sheet name.
    const QByteArray sayfa = m_sayfa.left(31).toUtf8();
    lxw_worksheet* ws = workbook_add_worksheet(wb, sayfa.constData());
    QHash<QString, lxw_format*> bicimler;
    // Gives cells of the same style one shared format, so the workbook does not get a format for
    // each cell. A cell without any style gets nullptr, the library's default. The formats belong
    // to the workbook and are freed with it.
    const auto bicim = [&](const Hucre& h) -> lxw_format* {
        if (h.bicim.isEmpty() && !h.kalin && h.boy <= 0 && !h.orta && !h.sag)
            return nullptr;
        // Every style field of Hucre must be in the key, or cells that differ only in that field
        // would share a format. Bold "#,##0.00" at 12 points gives "#,##0.00|1|12|0|0".
        const QString anahtar =
            QStringLiteral("%1|%2|%3|%4|%5").arg(h.bicim).arg(h.kalin).arg(h.boy).arg(h.orta).arg(h.sag);
        if (lxw_format* f = bicimler.value(anahtar))
            return f;
        lxw_format* f = workbook_add_format(wb);
        if (!h.bicim.isEmpty()) {
            const QByteArray nf = h.bicim.toUtf8();
            format_set_num_format(f, nf.constData());
        }
        if (h.kalin)
            format_set_bold(f);
        if (h.boy > 0)
            format_set_font_size(f, h.boy);
        // Centre wins when a cell was given both alignments.
        if (h.orta)
            format_set_align(f, LXW_ALIGN_CENTER);
        else if (h.sag)
            format_set_align(f, LXW_ALIGN_RIGHT);
        bicimler.insert(anahtar, f);
        return f;
    };
    // Widths are in Excel's character units, heights in points; each entry covers a single column
    // or row.
    for (auto it = m_genislik.cbegin(); it != m_genislik.cend(); ++it)
        worksheet_set_column(ws, lxw_col_t(it.key()), lxw_col_t(it.key()), it.value(), nullptr);
    for (auto it = m_yukseklik.cbegin(); it != m_yukseklik.cend(); ++it)
        worksheet_set_row(ws, lxw_row_t(it.key()), it.value(), nullptr);
    const auto yaz = [&](int s, int c, const Hucre& h) {
        lxw_format* f = bicim(h);
        const int tip = h.deger.typeId();
        if (!h.deger.isValid()) {
            // A cell with style but no value is written as a blank that carries the format; with
            // neither there is nothing to write.
            if (f)
                worksheet_write_blank(ws, lxw_row_t(s), lxw_col_t(c), f);
        } else if (tip == QMetaType::Double) {
            worksheet_write_number(ws, lxw_row_t(s), lxw_col_t(c), h.deger.toDouble(), f);
        } else if (tip == QMetaType::QDate) {
            const QDate d = h.deger.toDate();
            // An invalid date leaves the cell out altogether. A valid one is stored by Excel as a
            // number, and only the format makes it look like a date.
            if (d.isValid()) {
                lxw_datetime dt{d.year(), d.month(), d.day(), 0, 0, 0};
                worksheet_write_datetime(ws, lxw_row_t(s), lxw_col_t(c), &dt, f);
            }
        } else {
            const QByteArray u = h.deger.toString().toUtf8();
            worksheet_write_string(ws, lxw_row_t(s), lxw_col_t(c), u.constData(), f);
        }
    };
    // worksheet_merge_range fills the rest of its range with blanks, so the merges come before the
    // cells; the other way round, the blanks would replace values kept inside a range.
    for (const auto& b : m_birlesik) {
        const Hucre ilk = m_hucreler.value({b[0], b[1]});
        const QByteArray u = ilk.deger.typeId() == QMetaType::Double ? QByteArray() : ilk.deger.toString().toUtf8();
        worksheet_merge_range(ws, lxw_row_t(b[0]), lxw_col_t(b[1]), lxw_row_t(b[2]), lxw_col_t(b[3]), u.constData(),
                              bicim(ilk));
    }
    for (auto it = m_hucreler.cbegin(); it != m_hucreler.cend(); ++it) {
        // a merge's first cell is written by the merge; a value inside it stays in its cell
        bool ilkHucre = false, birlesikIci = false;
        for (const auto& b : m_birlesik) {
            ilkHucre = ilkHucre || (it.key().first == b[0] && it.key().second == b[1]);
            birlesikIci = birlesikIci || (it.key().first >= b[0] && it.key().first <= b[2] && it.key().second >= b[1]
                                          && it.key().second <= b[3]);
        }
        if (ilkHucre || (birlesikIci && !it.value().deger.isValid()))
            continue;
        yaz(it.key().first, it.key().second, it.value());
    }
    // pictures at 96 dots per inch, so the scale gives the height in points exactly
    QList<QByteArray> resimler;
    // The list stands outside the loop, so the encoded bytes stay in memory until the workbook has
    // been closed.
    for (const Resim& r : m_resimler) {
        if (r.img.isNull() || r.img.height() <= 0)
            continue;
        const double px = 96.0 / 72.0;
        QImage img = r.img;
        // Height wanted in pixels, at least 1: 72 points give 96. An image 1000 pixels high is
        // over 2 x 96 and is reduced to 192, and the scale below becomes 96 / 192 = 0.5.
        const int hedef = std::max(1, int(std::lround(r.yukseklik * px)));
        if (img.height() > 2 * hedef)   // a photo's full size is not needed in a cell
            img = img.scaledToHeight(2 * hedef, Qt::SmoothTransformation);
        // 3780 dots per metre is 96 per inch. The library uses a picture's own resolution when
        // sizing it, so another value would upset the scale.
        img.setDotsPerMeterX(3780);
        img.setDotsPerMeterY(3780);
        QByteArray veri;
        QBuffer b(&veri);
        b.open(QIODevice::WriteOnly);
        const bool opak = !img.hasAlphaChannel();
        // JPEG has no transparency, so an image with an alpha channel goes out as PNG; 90 is the
        // JPEG quality and -1 the default.
        img.save(&b, opak ? "JPG" : "PNG", opak ? 90 : -1);
        resimler.append(veri);
        lxw_image_options o{};
        o.x_offset = int32_t(std::lround(r.sol * px));
        o.y_offset = int32_t(std::lround(r.ust * px));
        // One factor for both directions keeps the proportions. It uses the height after any
        // reduction above.
        o.x_scale = o.y_scale = double(hedef) / img.height();
        worksheet_insert_image_buffer_opt(ws, lxw_row_t(r.satir), lxw_col_t(r.sutun),
                                          reinterpret_cast<const unsigned char*>(resimler.last().constData()),
                                          size_t(resimler.last().size()), &o);
    }
    // The file is put together and written only here, so a full disk or a locked file shows up in
    // this result. The call also frees the workbook, and wb and ws must not be used after it.
    const lxw_error rc = workbook_close(wb);
    if (rc != LXW_NO_ERROR)
        throw ReportError(QStringLiteral("Excel dosyası yazılamadı: %1 (%2)").arg(dosya, QString::fromUtf8(lxw_strerror(rc))));
    return dosya;
}

} // namespace talvo::report
