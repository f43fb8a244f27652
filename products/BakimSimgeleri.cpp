/*
 * Draws textile-care symbols as vector shapes from one-character codes. A switch composes each
 * symbol from small shape helpers on a 100 by 100 square, and bakimSimgesiCiz fits that square
 * into the target rectangle and paints it in the colour of the painter's current pen.
 * bakimSimgeleriCiz repeats this along a string; the label and the grid delegate both paint
 * through it after setting the pen. The category table, not the switch, decides which codes count
 * as known, so a new symbol needs an entry in both.
 */
#include "products/BakimSimgeleri.h"

#include <QApplication>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace talvo {

namespace {

// The last string of each entry holds the codes one after another, a character each. They are read
// as Latin-1 by bakimSimgesiVar, so a code outside that range would not be found.
constexpr BakimKategorisi kKategoriler[6] = {
    {"dbgTVYikama", "Yıkama Talimatı", "lb_Yikama", "uabcdefts"},
    {"dbgTVAgartma", "Agartma Semb", "lb_Agartma", "zwy"},
    {"dbgTVKurutma", "Kurutma Semb", "lb_Kurutma", ",'()*16+789:"},
    {"dbgTVwring", "Wring Semb", "lb_wring", ">"},
    {"dbgTVUtu", "Utu Semb.", "lb_utu", "&!\"#%$"},
    {"dbgTVKuruTemizleme", "Kuru Temizleme", "lb_kurutemizleme", "@BA]^_`\\"},
};

// The drawing of one symbol on a 100 × 100 square: lines to stroke, dots to fill, a letter.
struct Cizim {
    QPainterPath cizgi;
    QPainterPath dolgu;
    QString harf;
};

void noktalar(Cizim& c, int adet, qreal y, qreal aralik = 14)
{
    // Centres the row on x = 50: three dots at spacing 14 start at 50 - 2 * 14 / 2 = 36 and fall
    // on 36, 50 and 64. The radius of 4.5 leaves a gap of 5 between them.
    const qreal bas = 50 - (adet - 1) * aralik / 2;
    for (int i = 0; i < adet; ++i)
        c.dolgu.addEllipse(QPointF(bas + i * aralik, y), 4.5, 4.5);
}

// Straight strokes, each one on its own.
void cizgiler(Cizim& c, std::initializer_list<QLineF> parcalar)
{
    for (const QLineF& l : parcalar) {
        c.cizgi.moveTo(l.p1());
        c.cizgi.lineTo(l.p2());
    }
}

void carpi(Cizim& c)
{
    // Runs from 12 to 88 both ways, the extent of kare, so the cross meets the corners of that
    // square.
    cizgiler(c, {{12, 12, 88, 88}, {88, 12, 12, 88}});
}

// The wash tub: a bowl with a wavy rim.
void legen(Cizim& c)
{
    c.cizgi.moveTo(8, 30);
    c.cizgi.lineTo(20, 82);
    c.cizgi.lineTo(80, 82);
    c.cizgi.lineTo(92, 30);
    // Starts a new subpath at the left corner for the rim. The three curves join at x = 40 and x =
    // 70 and end at 92, where the bowl's outline ended.
    c.cizgi.moveTo(8, 30);
    c.cizgi.cubicTo(20, 20, 30, 40, 40, 30);
    c.cizgi.cubicTo(50, 20, 60, 40, 70, 30);
    c.cizgi.cubicTo(80, 20, 88, 36, 92, 30);
}

void ucgen(Cizim& c)
{
    c.cizgi.moveTo(50, 12);
    c.cizgi.lineTo(92, 86);
    c.cizgi.lineTo(8, 86);
    c.cizgi.closeSubpath();
}

void kare(Cizim& c)
{
    c.cizgi.addRect(12, 12, 76, 76);
}

void utu(Cizim& c)
{
    c.cizgi.moveTo(10, 80);
    c.cizgi.lineTo(90, 80);
    c.cizgi.lineTo(84, 40);
    c.cizgi.lineTo(40, 40);
    c.cizgi.cubicTo(24, 40, 12, 60, 10, 80);
    // The body has returned to its starting point at (10, 80); the handle is a separate open
    // stroke that begins on the top edge.
    c.cizgi.moveTo(52, 40);
    c.cizgi.lineTo(52, 28);
    c.cizgi.lineTo(86, 28);
}

void daire(Cizim& c, qreal r = 38)
{
    // The default radius of 38 spans 12 to 88, as wide as the square. The drying symbols pass 28,
    // which spans 22 to 78 and leaves 10 units to each side of the square.
    c.cizgi.addEllipse(QPointF(50, 50), r, r);
}

// Shade: the upper-left corner of the square marked with two slanted lines.
void golge(Cizim& c)
{
    cizgiler(c, {{12, 32, 32, 12}, {12, 44, 44, 12}});
}

Cizim cizim(QChar s)
{
    Cizim c;
    switch (s.unicode()) {
    // washing: the tub with its temperature dots or bars
    case 'u': legen(c); noktalar(c, 1, 60); break;
    case 'a': legen(c); noktalar(c, 2, 60); break;
    case 'b': legen(c); noktalar(c, 3, 60); break;
    // Spacing shrinks as dots are added to keep the row compact: four at 12 run from 32 to 68, and
    // five at 11, used further down, run from 28 to 72.
    case 'c': legen(c); noktalar(c, 4, 60, 12); break;
    case 'd':
        legen(c);
        // An outline of three rounded humps inside the tub, from (38, 70) to (62, 70), left open
        // at the bottom.
        c.cizgi.moveTo(38, 70);
        c.cizgi.lineTo(38, 48);
        c.cizgi.cubicTo(38, 40, 46, 40, 46, 48);
        c.cizgi.lineTo(46, 44);
        c.cizgi.cubicTo(46, 36, 54, 36, 54, 44);
        c.cizgi.lineTo(54, 48);
        c.cizgi.cubicTo(54, 40, 62, 40, 62, 48);
        c.cizgi.lineTo(62, 70);
        break;
    case 'e': legen(c); carpi(c); break;
    case 'f': legen(c); noktalar(c, 5, 60, 11); break;
    case 't': legen(c); noktalar(c, 1, 60); cizgiler(c, {{18, 92, 82, 92}}); break;
    case 's':
        legen(c);
        noktalar(c, 1, 60);
        // With the pen 6 units wide these bars cover 87 to 93 and 94 to 100, which keeps them
        // apart and just inside the square.
        cizgiler(c, {{18, 90, 82, 90}, {18, 97, 82, 97}});
        break;
    // bleaching: the triangle
    case 'z': ucgen(c); carpi(c); break;
    case 'w': ucgen(c); break;
    case 'y':
        ucgen(c);
        cizgiler(c, {{40, 80, 58, 40}, {54, 80, 70, 46}});
        break;
    // drying: the square; tumble drying with the circle inside
    case ',': kare(c); daire(c, 28); break;
    case '\'': kare(c); daire(c, 28); noktalar(c, 1, 50); break;
    case '(': kare(c); daire(c, 28); noktalar(c, 2, 50); break;
    case '+': kare(c); daire(c, 28); noktalar(c, 3, 50, 12); break;
    case ')': kare(c); daire(c, 28); carpi(c); break;
    case '*': kare(c); c.cizgi.moveTo(12, 24); c.cizgi.cubicTo(30, 50, 70, 50, 88, 24); break;
    case '1': kare(c); cizgiler(c, {{36, 24, 36, 76}, {50, 24, 50, 76}, {64, 24, 64, 76}}); break;
    case '6': kare(c); cizgiler(c, {{24, 50, 76, 50}}); break;
    case '7': kare(c); golge(c); c.cizgi.moveTo(30, 60); c.cizgi.cubicTo(45, 75, 65, 75, 80, 60); break;
    case '8': kare(c); golge(c); cizgiler(c, {{50, 30, 50, 76}, {64, 30, 64, 76}}); break;
    case '9': kare(c); golge(c); cizgiler(c, {{30, 56, 76, 56}}); break;
    case ':': kare(c); carpi(c); break;
    // wringing: the twisted cloth, crossed
    case '>':
        c.cizgi.moveTo(10, 40);
        c.cizgi.cubicTo(30, 20, 40, 60, 50, 40);
        c.cizgi.cubicTo(60, 20, 70, 60, 90, 40);
        c.cizgi.moveTo(10, 60);
        c.cizgi.cubicTo(30, 40, 40, 80, 50, 60);
        c.cizgi.cubicTo(60, 40, 70, 80, 90, 60);
        carpi(c);
        break;
    // ironing: the iron with its heat dots
    case '&': utu(c); break;
    case '!': utu(c); noktalar(c, 1, 62); break;
    case '"': utu(c); noktalar(c, 2, 62); break;
    case '#': utu(c); noktalar(c, 3, 62, 13); break;
    case '%': utu(c); carpi(c); break;
    case '$':
        utu(c);
        // Two small crosses side by side below the sole, which lies at y = 80.
        cizgiler(c, {{30, 86, 46, 98}, {46, 86, 30, 98}, {54, 86, 70, 98}, {70, 86, 54, 98}});
        break;
    // dry cleaning: the circle, with the solvent letter
    case '@': daire(c); break;
    case 'B': daire(c); c.harf = QStringLiteral("P"); cizgiler(c, {{20, 96, 80, 96}}); break;
    case 'A': daire(c); c.harf = QStringLiteral("A"); break;
    case ']': daire(c); c.harf = QStringLiteral("P"); break;
    case '^': daire(c); c.harf = QStringLiteral("F"); break;
    case '_': daire(c); c.harf = QStringLiteral("F"); cizgiler(c, {{20, 96, 80, 96}}); break;
    case '`': daire(c); c.harf = QStringLiteral("W"); break;
    case '\\': daire(c); carpi(c); break;
    // An unknown code gets a letter but no lines; bakimSimgesiCiz recognises that by the empty
    // cizgi and picks the larger font.
    default: c.harf = QString(s); break;
    }
    return c;
}

} // namespace

const BakimKategorisi (&bakimKategorileri())[6]
{
    // Returning a reference to the array keeps its length of 6 in the type, so callers can loop
    // over it directly, and the table lives as long as the program.
    return kKategoriler;
}

QString bakimSimgesiAciklama(QChar simge)
{
    // An empty result does not mean an unknown code: 'w' and '@' are palette symbols without a
    // text. Use bakimSimgesiVar to test for that.
    switch (simge.unicode()) {
    case 'u': return QStringLiteral("Makine Yıkama, Soğuk");
    case 'a': return QStringLiteral("Makine Yıkama, Ilık");
    case 'b':
    case 'c': return QStringLiteral("Makine Yıkama, Sıcak");
    case 'd': return QStringLiteral("Elde Yıkama");
    case 'e': return QStringLiteral("Yıkanmaz");
    case 'z': return QStringLiteral("Ağartma Yapılmaz");
    case ',': return QStringLiteral("Kurutma Makinesi, Normal");
    case '\'': return QStringLiteral("Kurutma Makinesi, Normal,Düşük Isı");
    case '(': return QStringLiteral("Kurutma Makinesi, Normal,Orta Isı");
    case ')': return QStringLiteral("Makinede Kurutulmaz");
    case '*': return QStringLiteral("Telde Kurutma");
    case '1': return QStringLiteral("Sıkmadan Kurutma");
    case '6': return QStringLiteral("Sererek Kurutma");
    default: return {};
    }
}

bool bakimSimgesiVar(QChar simge)
{
    for (const BakimKategorisi& k : kKategoriler)
        if (QLatin1String(k.simgeler).contains(simge))
            return true;
    return false;
}

void bakimSimgesiCiz(QPainter& p, const QRectF& alan, QChar simge)
{
    if (simge.isSpace() || simge.isNull())
        return;
    const Cizim c = cizim(simge);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The shorter side sets the size and the square is centred: an area of 40 by 27 gives a side
    // of 27, moved 6.5 to the right and scaled by 0.27.
    const qreal kenar = std::min(alan.width(), alan.height());
    p.translate(alan.center().x() - kenar / 2, alan.center().y() - kenar / 2);
    p.scale(kenar / 100.0, kenar / 100.0);
    // Taken from the caller's pen before it is replaced, since lines, dots and letter all share
    // this colour.
    const QColor renk = p.pen().color();
    // The width is in units of the 100 square and scales with it: a symbol of 27 pixels gets lines
    // about 1.6 pixels thick.
    p.setPen(QPen(renk, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Without this a brush set by the caller would fill the tub, square or circle.
    p.setBrush(Qt::NoBrush);
    p.drawPath(c.cizgi);
    p.fillPath(c.dolgu, renk);
    if (!c.harf.isEmpty()) {
        QFont f = p.font();
        // The font size is scaled too: 80 lets a lone letter fill the square, while 44 fits it
        // inside the circle.
        f.setPixelSize(c.cizgi.isEmpty() ? 80 : 44);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRectF(0, 0, 100, 100), Qt::AlignCenter, c.harf);
    }
    p.restore();
}

void bakimSimgeleriCiz(QPainter& p, const QRectF& alan, const QString& metin, int boyut)
{
    qreal x = alan.left();
    for (const QChar s : metin) {
        // A blank takes no room, so the symbols after it close up.
        if (s.isSpace())
            continue;
        bakimSimgesiCiz(p, QRectF(x, alan.top() + (alan.height() - boyut) / 2, boyut, boyut), s);
        // Two pixels separate neighbours: at 27 pixels they start at 0, 29 and 58 from the left
        // edge.
        x += boyut + 2;
    }
}

BakimSimgeEtiketi::BakimSimgeEtiketi(QWidget* parent, int boyut) : QLabel(parent), m_boyut(boyut)
{
    setMinimumHeight(boyut + 4);
}

QSize BakimSimgeEtiketi::sizeHint() const
{
    // At least one symbol's width is reserved, so an empty label does not collapse. Three codes at
    // 27 pixels ask for 3 * 29 + 4 = 91. Blanks in the text are counted here although drawing
    // skips them.
    const int n = std::max<qsizetype>(1, text().size());
    return {int(n * (m_boyut + 2) + 4), m_boyut + 4};
}

void BakimSimgeEtiketi::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    bakimSimgeleriCiz(p, QRectF(rect()).adjusted(2, 0, -2, 0), text(), m_boyut);
}

void BakimSimgeDelegate::paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const
{
    // The style draws the cell from a copy whose text has been cleared, which gives background and
    // selection without the raw codes; the symbols are then painted on top. The text must be saved
    // before it is cleared.
    QStyleOptionViewItem sade = o;
    initStyleOption(&sade, i);
    const QString metin = sade.text;
    sade.text.clear();
    const QWidget* w = o.widget;
    (w ? w->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &sade, p, w);
    p->save();
    // The pen is what carries the colour to the symbols, so a selected row needs the highlighted
    // text colour here to stay readable.
    p->setPen(o.palette.color(o.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    bakimSimgeleriCiz(*p, QRectF(o.rect).adjusted(3, 0, -3, 0), metin, m_boyut);
    p->restore();
}

QSize BakimSimgeDelegate::sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const
{
    const QSize s = QStyledItemDelegate::sizeHint(o, i);
    // Only guarantees room for one symbol with a margin of 3 pixels on both sides; beyond that,
    // the base class's hint for the cell decides.
    return {std::max(s.width(), m_boyut + 6), std::max(s.height(), m_boyut + 4)};
}

} // namespace talvo
