#pragma once
// Barcodes and QR codes of report templates, drawn from libzint's vector output so they
// stay sharp in print and PDF.
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>

class QPainter;

namespace talvo::report {

enum class BarcodeType { Ean13, Code128, Qr };

// "ean13", "code128", "qr" (case-insensitive); nullopt otherwise.
std::optional<BarcodeType> barcodeTypeFromName(const QString& name);

struct BarcodeVector {
    QSizeF size;          // zint units; bars and texts are placed in this box
    QList<QRectF> bars;
    struct Text {
        QPointF pos;      // baseline point, meaning set by halign
        QString text;
        double fontSize = 0;
        int halign = 0;   // 0 centre, 1 left, 2 right
        int rotation = 0;
    };
    QList<Text> texts;
    QString error;        // why the data could not be encoded; nothing else is set then
    bool ok() const { return error.isEmpty(); }
};

// Encodes `data`. Linear codes get a bar height that makes the symbol fill a box of the
// given height/width ratio (after rotation); QR codes stay square. rotation: 0, 90, 180, 270.
BarcodeVector makeBarcode(BarcodeType type, const QString& data, bool showText, int rotation, double boxAspect);

// Draws the symbol centred in `target` (device units) at one uniform scale. A symbol that
// could not be encoded shows its error text instead, so a wrong code is never silently blank.
void paintBarcode(QPainter& p, const BarcodeVector& b, const QRectF& target);

} // namespace talvo::report
