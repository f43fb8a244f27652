/*
 * Turns the XML text of a report template into a TemplateDef in two passes. readTree first reads
 * the whole document into a tree of Node, with element and attribute names in lower case and the
 * line of each element kept for messages. parseTemplate then walks the root's children: it takes
 * variables and queries itself and hands each page to Builder, which goes down from page to band
 * to object and passes the page font and the band height along as defaults. Builder holds nothing
 * but the origin, and a value it rejects ends in fault, which throws, so a caller gets a complete
 * definition or an exception.
 */
#include "platform/report/ReportTemplate.h"

#include <QXmlStreamReader>
#include <cmath>
#include <memory>

namespace talvo::report {
namespace {

struct Node {
    QString name;
    QMap<QString, QString> attrs;   // lower-case names
    QString text;
    // Kept so that Builder::fault can name the place long after the reader has moved on.
    qint64 line = 0;
    QList<std::shared_ptr<Node>> children;

    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    // Frees the subtree with a list instead of recursion: a deep tree cannot overflow the stack.
    ~Node()
    {
        // Taking the children out first leaves this node empty; from here on the list alone keeps
        // the subtree alive.
        QList<std::shared_ptr<Node>> pending = std::move(children);
        while (!pending.isEmpty()) {
            std::shared_ptr<Node> n = pending.takeLast();
            // Somebody else still holds this node, so its subtree stays whole and is freed with
            // the last holder.
            if (n.use_count() != 1)
                continue;
            for (std::shared_ptr<Node>& c : n->children)
                pending.append(std::move(c));
            // The grandchildren now belong to the list, so when n goes out of scope its own
            // destructor finds nothing to do and the depth of calls stays constant.
            n->children.clear();
        }
    }
};

// report > page > band > text is four levels; far more is no template of ours.
constexpr int kMaxNesting = 64;

// Builds the tree with a stack of the open elements: a start tag is hung under the top of the
// stack and pushed, an end tag pops it. The stack holds plain pointers, which stay valid because
// each node is owned by its parent and the first one by root. Throws ReportError for malformed
// XML, for nesting that is too deep and for a root other than report.
std::shared_ptr<Node> readTree(const QString& xml, const QString& origin)
{
    QXmlStreamReader r(xml);
    std::shared_ptr<Node> root;
    QList<Node*> stack;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            auto n = std::make_shared<Node>();
            n->name = r.name().toString().toLower();
            n->line = r.lineNumber();
            // XML forbids the same attribute twice, but Size and size are different names to it;
            // both become "size" here and the later one wins.
            for (const QXmlStreamAttribute& a : r.attributes())
                n->attrs.insert(a.name().toString().toLower(), a.value().toString());
            // The stack holds the ancestors of n, so 64 levels pass and an element on the 65th is
            // refused.
            if (stack.size() >= kMaxNesting)
                throw ReportError(QStringLiteral("Şablon çok derin iç içe."));
            if (stack.isEmpty())
                root = n;
            else
                stack.last()->children.append(n);
            stack.append(n.get());
        } else if (r.isEndElement()) {
            stack.removeLast();
        } else if (r.isCharacters() && !stack.isEmpty()) {
            // Text can arrive in several pieces, for example around a child element, so it is
            // appended and not assigned. White space between child elements is collected as well.
            stack.last()->text += r.text().toString();
        }
    }
    // Comes before the root check: a broken document may have no root or half a tree, and the
    // reader's own message with its line says more. The reader also reports atEnd after an error,
    // which is what ends the loop.
    if (r.hasError())
        throw ReportError(QStringLiteral("Rapor şablonu okunamadı: %1 (satır %2): %3")
                              .arg(origin)
                              .arg(r.lineNumber())
                              .arg(r.errorString()));
    if (!root || root->name != QLatin1String("report"))
        throw ReportError(QStringLiteral("Rapor şablonu değil (kök öğe <report> olmalı): %1").arg(origin));
    return root;
}

// Converts nodes into the definition structs. The methods are const and share only the origin, so
// the order in which pages are built does not matter.
class Builder {
public:
    explicit Builder(QString origin) : m_origin(std::move(origin)) {}

    // Marked noreturn because methods such as flag and expression end in it without a return
    // value.
    [[noreturn]] void fault(const Node& n, const QString& what) const
    {
        throw ReportError(QStringLiteral("Rapor şablonu hatalı: %1 (satır %2): %3").arg(m_origin).arg(n.line).arg(what));
    }

    // A missing or blank attribute gives def. A decimal comma is accepted as well as a dot: "12,5"
    // becomes 12.5. Thousands separators are not: "1.234,5" turns into "1.234.5" and is rejected.
    double number(const Node& n, const char* key, double def) const
    {
        const QString v = n.attrs.value(QLatin1String(key)).trimmed();
        if (v.isEmpty())
            return def;
        bool ok = false;
        const double d = QString(v).replace(u',', u'.').toDouble(&ok);
        if (!ok || !std::isfinite(d))
            fault(n, QStringLiteral("%1=\"%2\" bir sayı değil").arg(QLatin1String(key), v));
        return d;
    }

    bool flag(const Node& n, const char* key, bool def) const
    {
        const QString v = n.attrs.value(QLatin1String(key)).trimmed().toLower();
        if (v.isEmpty())
            return def;
        if (v == QLatin1String("true") || v == QLatin1String("1") || v == QLatin1String("yes"))
            return true;
        if (v == QLatin1String("false") || v == QLatin1String("0") || v == QLatin1String("no"))
            return false;
        fault(n, QStringLiteral("%1=\"%2\" true ya da false olmalı").arg(QLatin1String(key), v));
    }

    // The default may itself be an invalid QColor, which is how a missing "fill" comes to mean
    // transparent; only a value that was written has to be valid.
    QColor color(const Node& n, const char* key, const QColor& def) const
    {
        const QString v = n.attrs.value(QLatin1String(key)).trimmed();
        if (v.isEmpty())
            return def;
        const QColor c = QColor::fromString(v);
        if (!c.isValid())
            fault(n, QStringLiteral("%1=\"%2\" bir renk değil").arg(QLatin1String(key), v));
        return c;
    }

    // Returns nullptr when the attribute is missing or blank. band relies on this to tell a group
    // header without a condition.
    ExprPtr expression(const Node& n, const char* key) const
    {
        QString v = n.attrs.value(QLatin1String(key)).trimmed();
        if (v.isEmpty())
            return nullptr;
        // a condition may be written bare or in brackets
        if (v.startsWith(u'[') && v.endsWith(u']'))
            v = v.mid(1, v.size() - 2);
        try {
            return parseExpression(v);
        } catch (const ReportError& e) {
            // Thrown again through fault, so the parser's message gains the file and the line of
            // the element.
            fault(n, e.message());
        }
    }

    TextTemplate textTemplate(const Node& n, const QString& text) const
    {
        try {
            return parseTextTemplate(text);
        } catch (const ReportError& e) {
            fault(n, e.message());
        }
    }

    // Only the four quarter turns pass; -90 is refused and has to be written as 270.
    int rotation(const Node& n) const
    {
        const int r = int(number(n, "rotation", 0));
        if (r != 0 && r != 90 && r != 180 && r != 270)
            fault(n, QStringLiteral("rotation 0, 90, 180 ya da 270 olmalı"));
        return r;
    }

    // On a page "size" is the paper; there the font size is "font-size".
    FontSpec font(const Node& n, const FontSpec& base, bool sizeIsFont = true) const
    {
        // Starts from the inherited font, so an object states only what differs: with
        // font-size="9" on the page, a text with only bold="true" is 9 points and bold.
        FontSpec f = base;
        if (n.attrs.contains(QStringLiteral("font")))
            f.family = n.attrs.value(QStringLiteral("font"));
        // On an object "size" wins when both are given. The key chosen is also the one named in
        // the message below.
        const char* sizeKey = sizeIsFont && n.attrs.contains(QStringLiteral("size")) ? "size" : "font-size";
        f.size = number(n, sizeKey, base.size);
        if (f.size <= 0 || f.size > 500)
            fault(n, QStringLiteral("%1 0 ile 500 arasında olmalı").arg(QLatin1String(sizeKey)));
        f.bold = flag(n, "bold", base.bold);
        f.italic = flag(n, "italic", base.italic);
        f.underline = flag(n, "underline", base.underline);
        return f;
    }

    // Reads the attributes shared by the kinds first and those of one kind in the switch. pageFont
    // and bandHeight are the defaults for what the element leaves out.
    ObjectDef object(const Node& n, const FontSpec& pageFont, double bandHeight) const
    {
        ObjectDef o;
        static const QMap<QString, ObjectDef::Kind> kinds{
            {QStringLiteral("text"), ObjectDef::Kind::Text},       {QStringLiteral("line"), ObjectDef::Kind::Line},
            {QStringLiteral("rect"), ObjectDef::Kind::Rect},       {QStringLiteral("picture"), ObjectDef::Kind::Picture},
            {QStringLiteral("barcode"), ObjectDef::Kind::Barcode},
        };
        if (!kinds.contains(n.name))
            fault(n, QStringLiteral("bilinmeyen nesne <%1>").arg(n.name));
        o.kind = kinds.value(n.name);
        o.name = n.attrs.value(QStringLiteral("name"));
        // Without a height the object fills its band, but a line gets 0, which keeps it
        // horizontal; the band's height would make it slant or stand upright.
        o.geom = QRectF(number(n, "left", 0), number(n, "top", 0), number(n, "width", 0),
                        number(n, "height", o.kind == ObjectDef::Kind::Line ? 0 : bandHeight));
        o.font = font(n, pageFont);
        o.color = color(n, "color", Qt::black);
        o.fill = color(n, "fill", QColor());
        // For a text "color" is the colour of the letters, so its frame needs names of its own.
        // For a line or rect the same "color" serves both fields.
        o.lineColor = color(n, o.kind == ObjectDef::Kind::Text ? "frame-color" : "color", Qt::black);
        o.lineWidth = number(n, o.kind == ObjectDef::Kind::Text ? "frame-width" : "line-width", 0.2);
        o.visible = expression(n, "visible");
        o.rotation = rotation(n);
        o.fillBand = flag(n, "fill-band", false);
        const QString frame = n.attrs.value(QStringLiteral("frame")).toLower();
        // The word "all" is compared whole before the letters are looked for, because as letters
        // it would give only the left side. A frame of "tb" sets top and bottom; a rect has its
        // four sides whatever is written.
        const bool all = frame == QLatin1String("all") || o.kind == ObjectDef::Kind::Rect;
        o.frameL = all || frame.contains(u'l');
        o.frameT = all || frame.contains(u't');
        o.frameR = all || frame.contains(u'r');
        o.frameB = all || frame.contains(u'b');
        switch (o.kind) {
        case ObjectDef::Kind::Text: {
            o.rawContent = n.text;
            o.content = textTemplate(n, n.text);
            const QString a = n.attrs.value(QStringLiteral("align"), QStringLiteral("left")).toLower();
            // An unknown alignment is no fault: it falls back to left here, and to centre for
            // valign below.
            o.halign = a == QLatin1String("center") ? Qt::AlignHCenter
                       : a == QLatin1String("right") ? Qt::AlignRight
                       : a == QLatin1String("justify") ? Qt::AlignJustify : Qt::AlignLeft;
            const QString v = n.attrs.value(QStringLiteral("valign"), QStringLiteral("center")).toLower();
            o.valign = v == QLatin1String("top") ? Qt::AlignTop : v == QLatin1String("bottom") ? Qt::AlignBottom : Qt::AlignVCenter;
            o.wrap = flag(n, "wrap", true);
            o.stretch = flag(n, "stretch", false);
            o.hideZeros = flag(n, "hide-zeros", false);
            o.format = n.attrs.value(QStringLiteral("format"));
            break;
        }
        case ObjectDef::Kind::Picture:
            o.source = textTemplate(n, n.attrs.value(QStringLiteral("source")));
            o.keepAspect = flag(n, "keep-aspect", true);
            break;
        case ObjectDef::Kind::Barcode: {
            // Stored as written although barcodeKnown ignores case, so a later comparison with
            // this field must ignore case too.
            o.barcodeType = n.attrs.value(QStringLiteral("type"), QStringLiteral("code128"));
            if (!barcodeKnown(o.barcodeType))
                fault(n, QStringLiteral("bilinmeyen barkod türü \"%1\"").arg(o.barcodeType));
            o.showText = flag(n, "show-text", true);
            // Trimmed, unlike a text's content, so that line breaks and indentation around the
            // value in the XML do not become part of the code.
            o.rawContent = n.text.trimmed();
            o.content = textTemplate(n, o.rawContent);
            break;
        }
        case ObjectDef::Kind::Line:
        case ObjectDef::Kind::Rect:
            break;
        }
        // Holds for the five kinds alike, lines included: a line going the other way is described
        // by moving left or top, not by a negative size.
        if (o.geom.width() < 0 || o.geom.height() < 0)
            fault(n, QStringLiteral("genişlik ve yükseklik eksi olamaz"));
        return o;
    }

    static bool barcodeKnown(const QString& t)
    {
        const QString n = t.toLower();
        return n == QLatin1String("ean13") || n == QLatin1String("code128") || n == QLatin1String("qr");
    }

    // Builds a band and its objects, and checks what its type requires: a dataset for master and
    // detail data, a condition for a group header.
    BandDef band(const Node& n, const FontSpec& pageFont) const
    {
        // The keys are in lower case and so is the attribute before the lookup, so "masterData"
        // and "MASTERDATA" are the same type.
        static const QMap<QString, BandType> types{
            {QStringLiteral("reporttitle"), BandType::ReportTitle},     {QStringLiteral("pageheader"), BandType::PageHeader},
            {QStringLiteral("header"), BandType::Header},               {QStringLiteral("groupheader"), BandType::GroupHeader},
            {QStringLiteral("masterdata"), BandType::MasterData},       {QStringLiteral("detaildata"), BandType::DetailData},
            {QStringLiteral("groupfooter"), BandType::GroupFooter},     {QStringLiteral("footer"), BandType::Footer},
            {QStringLiteral("reportsummary"), BandType::ReportSummary}, {QStringLiteral("pagefooter"), BandType::PageFooter},
        };
        const QString t = n.attrs.value(QStringLiteral("type")).toLower();
        if (!types.contains(t))
            fault(n, QStringLiteral("bilinmeyen bant türü \"%1\"").arg(n.attrs.value(QStringLiteral("type"))));
        BandDef b;
        b.type = types.value(t);
        b.name = n.attrs.value(QStringLiteral("name"));
        b.height = number(n, "height", 0);
        if (b.height < 0)
            fault(n, QStringLiteral("bant yüksekliği eksi olamaz"));
        b.dataset = n.attrs.value(QStringLiteral("dataset")).trimmed();
        // "StokKod, Tarih desc" gives the two entries "StokKod" and "Tarih desc"; the direction
        // stays part of the entry.
        for (const QString& s : n.attrs.value(QStringLiteral("sort")).split(u',', Qt::SkipEmptyParts))
            b.sort << s.trimmed();
        b.condition = expression(n, "condition");
        b.group = n.attrs.value(QStringLiteral("group"));
        b.visible = expression(n, "visible");
        b.newPage = flag(n, "new-page", false);
        b.reprint = flag(n, "reprint", false);
        b.stretch = flag(n, "stretch", false);
        const QString link = n.attrs.value(QStringLiteral("link"));
        if (!link.isEmpty()) {
            const QStringList parts = link.split(u'=');
            // Exactly one "=" is allowed: "a=b" gives two parts, "a" gives one and "a=b=c" gives
            // three.
            if (parts.size() != 2)
                fault(n, QStringLiteral("link \"ana alan=detay alan\" biçiminde olmalı"));
            b.masterField = parts.at(0).trimmed();
            b.detailField = parts.at(1).trimmed();
        }
        if ((b.type == BandType::MasterData || b.type == BandType::DetailData) && b.dataset.isEmpty())
            fault(n, QStringLiteral("veri bandının dataset özelliği yok"));
        if (b.type == BandType::GroupHeader && !b.condition)
            fault(n, QStringLiteral("grup başlığının condition özelliği yok"));
        // Has to follow the reading of the height, which is passed on as the objects' default
        // height.
        for (const auto& c : n.children)
            b.objects.append(object(*c, pageFont, b.height));
        return b;
    }

    // The order of steps matters: the named size, then width and height over it, then the
    // orientation, then margins and columns, which are checked against the final size.
    PageDef page(const Node& n) const
    {
        PageDef p;
        const QString size = n.attrs.value(QStringLiteral("size"), QStringLiteral("A4")).toUpper();
        if (size == QLatin1String("A4"))
            p.size = QSizeF(210, 297);
        else if (size == QLatin1String("A5"))
            p.size = QSizeF(148, 210);
        else if (size == QLatin1String("A3"))
            p.size = QSizeF(297, 420);
        else if (size == QLatin1String("LETTER"))
            p.size = QSizeF(215.9, 279.4);
        else
            fault(n, QStringLiteral("bilinmeyen sayfa boyu \"%1\"").arg(size));
        p.size = QSizeF(number(n, "width", p.size.width()), number(n, "height", p.size.height()));
        if (p.size.width() > kMaxPageMm || p.size.height() > kMaxPageMm)
            fault(n, QStringLiteral("sayfa en çok %1 mm olabilir").arg(kMaxPageMm));
        // Swaps only a page that is higher than wide: A4 becomes 297 x 210, while width="300"
        // height="200" is already landscape and stays.
        if (n.attrs.value(QStringLiteral("orientation")).toLower() == QLatin1String("landscape") && p.size.width() < p.size.height())
            p.size.transpose();
        // "margins" is the default for the four sides and a single side overrides it: margins="5"
        // margin-left="20" gives 20 on the left and 5 elsewhere.
        const double m = number(n, "margins", 10);
        p.marginLeft = number(n, "margin-left", m);
        p.marginTop = number(n, "margin-top", m);
        p.marginRight = number(n, "margin-right", m);
        p.marginBottom = number(n, "margin-bottom", m);
        const double columns = number(n, "columns", 1);
        // Checked while still a double, because converting a number too large for int is
        // undefined. Below, 2.7 becomes 2 and 0 becomes 1, so there is at least one column.
        if (columns > kMaxColumns)
            fault(n, QStringLiteral("en çok %1 sütun olabilir").arg(kMaxColumns));
        p.columns = std::max(1, int(columns));
        p.columnWidth = number(n, "column-width", 0);
        // A margin sum equal to the page fails too: A4 with margins of 105 leaves 210 - 105 - 105
        // = 0.
        if (p.printableWidth() <= 0 || p.size.height() - p.marginTop - p.marginBottom <= 0)
            fault(n, QStringLiteral("kenar boşlukları sayfadan büyük"));
        FontSpec pageFont;
        // The page's font starts from the FontSpec defaults, Arial 9, and then serves as the base
        // for each object on the page.
        pageFont = font(n, pageFont, false);
        for (const auto& c : n.children) {
            if (c->name != QLatin1String("band"))
                fault(*c, QStringLiteral("sayfada yalnız <band> olabilir, <%1> değil").arg(c->name));
            p.bands.append(band(*c, pageFont));
        }
        return p;
    }

private:
    static constexpr int kMaxColumns = 50;
    static constexpr int kMaxPageMm = 5000;
    QString m_origin;
};

// Looks in both templates whatever the kind is: text and barcode fill content, a picture fills
// source, and the one not filled stays as constructed.
bool objectUsesTotalPages(const ObjectDef& o)
{
    static const QString key = QStringLiteral("totalpages");
    return o.content.uses(key) || o.source.uses(key);
}

} // namespace

// The names are indexed by the enum's value, so they must stay in the order of BandType; a value
// added there needs its name at the same position here. In lower case they are the keys used by
// Builder::band.
QString bandTypeName(BandType t)
{
    static const char* names[] = {"reportTitle", "pageHeader", "header",        "groupHeader", "masterData",
                                  "detailData",  "groupFooter", "footer",       "reportSummary", "pageFooter"};
    return QLatin1String(names[int(t)]);
}

// The tree lives only for this call; the definitions hold their own copies of the strings.
TemplateDef parseTemplate(const QString& xml, const QString& origin)
{
    const std::shared_ptr<Node> root = readTree(xml, origin);
    Builder b(origin);
    TemplateDef t;
    for (const auto& c : root->children) {
        if (c->name == QLatin1String("variable")) {
            const QString name = c->attrs.value(QStringLiteral("name")).trimmed();
            if (name.isEmpty())
                b.fault(*c, QStringLiteral("değişkenin adı yok"));
            // A "value" attribute wins over the element's text even when it is empty. When a name
            // occurs twice, the later default replaces the earlier.
            t.variables.insert(name, c->attrs.contains(QStringLiteral("value")) ? c->attrs.value(QStringLiteral("value")) : c->text);
        } else if (c->name == QLatin1String("query")) {
            QueryDef q;
            q.name = c->attrs.value(QStringLiteral("name")).trimmed();
            q.sql = c->text;
            // The SQL may stand directly in the query or in a child <sql>; the child wins, since
            // around it the query's own text is usually just white space.
            for (const auto& s : c->children)
                if (s->name == QLatin1String("sql"))
                    q.sql = s->text;
            q.sql = q.sql.trimmed();
            if (q.name.isEmpty() || q.sql.isEmpty())
                b.fault(*c, QStringLiteral("sorgunun adı ya da SQL metni yok"));
            t.queries.append(q);
        } else if (c->name == QLatin1String("page")) {
            t.pages.append(b.page(*c));
        } else {
            b.fault(*c, QStringLiteral("bilinmeyen öğe <%1>").arg(c->name));
        }
    }
    if (t.pages.isEmpty())
        throw ReportError(QStringLiteral("Rapor şablonunda sayfa yok: %1").arg(origin));
    // Worked out after the pages are complete; one object that uses the total is enough to set it
    // for the whole template.
    for (const PageDef& p : t.pages)
        for (const BandDef& band : p.bands)
            for (const ObjectDef& o : band.objects)
                t.usesTotalPages = t.usesTotalPages || objectUsesTotalPages(o);
    return t;
}

} // namespace talvo::report
