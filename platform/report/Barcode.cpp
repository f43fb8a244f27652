/*
 * Turns barcode data into plain rectangles and text positions through libzint, then paints them
 * with QPainter. makeBarcode checks the data, encodes it and copies the result out of zint's
 * symbol, so the returned value needs no zint memory. For linear codes it encodes up to three
 * times, the first two only to measure how the height behaves. paintBarcode takes that value, fits
 * it into a rectangle, and draws the error text when there is no symbol.
 */
#include "platform/report/Barcode.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <zint.h>

#include <memory>

namespace talvo::report {
namespace {

struct SymbolDeleter {
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};
using Symbol = std::unique_ptr<zint_symbol, SymbolDeleter>;

int zintType(BarcodeType t)
{
    switch (t) {
    case BarcodeType::Ean13: return BARCODE_EANX;
    case BarcodeType::Code128: return BARCODE_CODE128;
    case BarcodeType::Qr: return BARCODE_QRCODE;
    }
    return BARCODE_CODE128;
}

// One encoding at a bar height; the symbol keeps its vector until it is deleted.
Symbol encode(BarcodeType type, const QByteArray& utf8, bool showText, float height, int rotation, QString* error)
{
    Symbol s(ZBarcode_Create());
    s->symbology = zintType(type);
    s->input_mode = type == BarcodeType::Ean13 ? DATA_MODE : UNICODE_MODE;
    s->show_hrt = showText ? 1 : 0;
    if (height > 0)
        s->height = height;
    int rc = ZBarcode_Encode(s.get(), reinterpret_cast<const unsigned char*>(utf8.constData()), int(utf8.size()));
    // Codes below ZINT_ERROR are success or warnings, and a warning still yields a usable symbol.
    // The vector can be built only after the encoding succeeded.
    if (rc < ZINT_ERROR)
        rc = ZBarcode_Buffer_Vector(s.get(), rotation);
    if (rc >= ZINT_ERROR || !s->vector) {
        *error = QString::fromUtf8(s->errtxt);
        if (error->isEmpty())
            *error = QStringLiteral("Barkod oluşturulamadı");
        return nullptr;
    }
    return s;
}

} // namespace

std::optional<BarcodeType> barcodeTypeFromName(const QString& name)
{
    // QString::toLower ignores the system locale, so "EAN13" and "CODE128" match on a Turkish
    // machine too.
    const QString n = name.trimmed().toLower();
    if (n == QLatin1String("ean13"))
        return BarcodeType::Ean13;
    if (n == QLatin1String("code128"))
        return BarcodeType::Code128;
    if (n == QLatin1String("qr"))
        return BarcodeType::Qr;
    return std::nullopt;
}

BarcodeVector makeBarcode(BarcodeType type, const QString& data, bool showText, int rotation, double boxAspect)
{
    BarcodeVector out;
    const QByteArray utf8 = data.trimmed().toUtf8();
    if (utf8.isEmpty()) {
        out.error = QStringLiteral("Barkod verisi boş");
        return out;
    }
    if (type == BarcodeType::Ean13) {
        // short inputs would make EAN-8 or add-on symbols
        static const QRegularExpression digits(QStringLiteral("^\\d{12,13}$"));
        if (!digits.match(QString::fromLatin1(utf8)).hasMatch()) {
            out.error = QStringLiteral("EAN-13 barkodu 12 ya da 13 rakam olmalı: %1").arg(data.trimmed());
            return out;
        }
    }
    // Brings the angle into 0..359, negative ones included: -90 becomes 270 and 450 becomes 90.
    rotation = ((rotation % 360) + 360) % 360;
    Symbol s;
    if (type == BarcodeType::Qr || boxAspect <= 0) {
        s = encode(type, utf8, showText, 0, rotation, &out.error);
    } else {
        // The vector's height grows linearly with the bar height: two probes find the bar
        // height that gives the box's shape.
        const bool turned = rotation == 90 || rotation == 270;
        // The probes are measured upright, so a quarter turn swaps the wanted ratio: a box of
        // ratio 2 needs an upright symbol of ratio 0.5.
        const double want = turned ? 1.0 / boxAspect : boxAspect;
        Symbol a = encode(type, utf8, showText, 50, 0, &out.error);
        Symbol b = a ? encode(type, utf8, showText, 100, 0, &out.error) : nullptr;
        if (a && b) {
            const double w = a->vector->width, h1 = a->vector->height, h2 = b->vector->height;
            const double slope = (h2 - h1) / 50.0;
            // With width 200, heights 110 and 210 and a wanted ratio of 0.5, the slope is 2 and
            // the target height 100, so the bar height is 50 + (100 - 110) / 2 = 45. A slope of 0
            // would divide by zero, hence the fallback.
            double height = slope > 0 ? 50 + (want * w - h1) / slope : 50;
            height = std::clamp(height, 5.0, 2000.0);
            s = encode(type, utf8, showText, float(height), rotation, &out.error);
        }
    }
    if (!s)
        return out;
    // The lists belong to the symbol and are freed with it on return, so their content is copied.
    const zint_vector* v = s->vector;
    out.size = QSizeF(v->width, v->height);
    for (const zint_vector_rect* r = v->rectangles; r; r = r->next)
        if (r->colour <= 0 || r->colour == 7)   // foreground or black; white rectangles are gaps
            out.bars << QRectF(r->x, r->y, r->width, r->height);
    for (const zint_vector_string* t = v->strings; t; t = t->next) {
        BarcodeVector::Text tx;
        tx.pos = QPointF(t->x, t->y);
        tx.text = QString::fromUtf8(reinterpret_cast<const char*>(t->text), t->length);
        tx.fontSize = t->fsize;
        tx.halign = t->halign;
        tx.rotation = t->rotation;
        out.texts << tx;
    }
    return out;
}

void paintBarcode(QPainter& p, const BarcodeVector& b, const QRectF& target)
{
    p.save();
    // An empty size is caught here as well, because the scale below divides by both sides.
    if (!b.ok() || b.size.isEmpty()) {
        p.setPen(Qt::red);
        QFont f = p.font();
        f.setPixelSize(std::max(6, int(target.height() / 4)));
        p.setFont(f);
        p.drawText(target, Qt::AlignCenter | Qt::TextWordWrap, b.error);
        p.restore();
        return;
    }
    // The smaller ratio wins so that nothing overflows: a 100 x 50 symbol in a 300 x 100 target
    // gets scale 2 and a margin of 50 left and right.
    const double s = std::min(target.width() / b.size.width(), target.height() / b.size.height());
    const QPointF origin(target.left() + (target.width() - b.size.width() * s) / 2,
                         target.top() + (target.height() - b.size.height() * s) / 2);
    p.translate(origin);
    p.scale(s, s);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (const QRectF& r : b.bars)
        p.drawRect(r);
    p.setPen(Qt::black);
    for (const BarcodeVector::Text& t : b.texts) {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(std::max(1, int(t.fontSize + 0.5)));
        p.setFont(f);
        const double w = QFontMetricsF(f).horizontalAdvance(t.text);
        // The shift is applied after the rotation, so it runs along the text's own baseline.
        const double dx = t.halign == 1 ? 0 : (t.halign == 2 ? -w : -w / 2);
        // Each text moves and turns the painter from the symbol's origin; without its own save and
        // restore the transforms would add up.
        p.save();
        p.translate(t.pos);
        p.rotate(t.rotation);
        p.drawText(QPointF(dx, 0), t.text);
        p.restore();
    }
    p.restore();
}

} // namespace talvo::report
