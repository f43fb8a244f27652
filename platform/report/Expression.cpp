/*
 * Parses report expressions into trees, evaluates them against a context, and formats the values
 * as text. The parser works by recursive descent over one token of lookahead, and its faults are
 * thrown as ReportError with the position and the text. Evaluation walks the finished tree, taking
 * fields, names and aggregates from the EvalContext. Text templates cut a string into literal
 * parts and bracketed expressions, each of which goes through the same parser. displayText is the
 * shared way from a value to text, used by the text functions and by "+" on texts.
 */
#include "platform/report/Expression.h"

#include "platform/Format.h"
#include "platform/MemTable.h"

#include <QLocale>
#include <QtNumeric>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace talvo::report {
namespace {

struct Token {
    enum class Type { End, Number, String, Ident, QuotedIdent, Op };
    Type type = Type::End;
    QString text;
    int pos = 0;
};

// Precedence follows the call chain, loosest first: or, and, not, comparison, + and -, * and /,
// unary minus, primary. Each method starts with m_tok on its first token and leaves it on the
// first token it did not use.
class Parser {
public:
    explicit Parser(const QString& text) : m_text(text) { advance(); }

    ExprPtr parseAll()
    {
        ExprPtr e = parseOr();
        // The grammar stops at the first token it cannot use, so the leftovers of "1 2" have to be
        // refused here.
        if (m_tok.type != Token::Type::End)
            fault(QStringLiteral("beklenmeyen \"%1\"").arg(m_tok.text));
        return e;
    }

private:
    [[noreturn]] void fault(const QString& what) const
    {
        throw ReportError(QStringLiteral("Rapor ifadesi hatalı (%1, konum %2): %3").arg(what).arg(m_tok.pos + 1).arg(m_text));
    }

    void advance()
    {
        const int n = int(m_text.size());
        while (m_pos < n && m_text.at(m_pos).isSpace())
            ++m_pos;
        // Reset before reading: at the end of the text the token stays End, and its position is
        // already set for a fault message.
        m_tok = Token{};
        m_tok.pos = m_pos;
        if (m_pos >= n)
            return;
        const QChar c = m_text.at(m_pos);
        if (c.isDigit()) {
            int j = m_pos;
            while (j < n && m_text.at(j).isDigit())
                ++j;
            // A dot belongs to the number only when a digit follows. "2.5" is one token, while
            // "2." gives the number 2 and a separate dot.
            if (j + 1 < n && m_text.at(j) == u'.' && m_text.at(j + 1).isDigit()) {
                ++j;
                while (j < n && m_text.at(j).isDigit())
                    ++j;
            }
            m_tok.type = Token::Type::Number;
            m_tok.text = m_text.mid(m_pos, j - m_pos);
            m_pos = j;
        } else if (c == u'\'' || c == u'"') {
            QString s;
            int j = m_pos + 1;
            for (;;) {
                if (j >= n)
                    fault(QStringLiteral("kapanmayan tırnak"));
                if (m_text.at(j) == c) {
                    // A doubled quote stands for one quote character: 'a''b' reads as a'b.
                    if (j + 1 < n && m_text.at(j + 1) == c) {
                        s += c;
                        j += 2;
                        continue;
                    }
                    break;
                }
                s += m_text.at(j++);
            }
            m_tok.type = c == u'\'' ? Token::Type::String : Token::Type::QuotedIdent;
            m_tok.text = s;
            m_pos = j + 1;
        } else if (c.isLetter() || c == u'_') {
            int j = m_pos;
            while (j < n && (m_text.at(j).isLetterOrNumber() || m_text.at(j) == u'_'))
                ++j;
            m_tok.type = Token::Type::Ident;
            m_tok.text = m_text.mid(m_pos, j - m_pos);
            m_pos = j;
        } else {
            static const QStringList twoChar{QStringLiteral("<>"), QStringLiteral("<="), QStringLiteral(">=")};
            // The two-character operators are tried first; otherwise "<=" would split into "<" and
            // "=".
            const QString two = m_text.mid(m_pos, 2);
            m_tok.type = Token::Type::Op;
            if (twoChar.contains(two)) {
                m_tok.text = two;
                m_pos += 2;
            } else if (QStringLiteral("+-*/=<>(),.").contains(c)) {
                m_tok.text = c;
                ++m_pos;
            } else {
                m_tok.text = c;
                fault(QStringLiteral("tanınmayan işaret \"%1\"").arg(c));
            }
        }
    }

    bool isOp(const char* op) const { return m_tok.type == Token::Type::Op && m_tok.text == QLatin1String(op); }
    bool isWord(const char* w) const
    {
        return m_tok.type == Token::Type::Ident && m_tok.text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
    }
    void expectOp(const char* op)
    {
        if (!isOp(op))
            fault(QStringLiteral("\"%1\" bekleniyordu").arg(QLatin1String(op)));
        advance();
    }

    ExprPtr binary(const QString& op, ExprPtr a, ExprPtr b)
    {
        auto e = std::make_shared<Expr>();
        e->kind = Expr::Kind::Binary;
        e->name = op;
        e->args = {std::move(a), std::move(b)};
        return measured(std::move(e));
    }

    // A long chain "1+1+1+..." nests without brackets: its height is bounded here.
    ExprPtr measured(std::shared_ptr<Expr> e)
    {
        for (const ExprPtr& a : e->args)
            e->height = std::max(e->height, a->height + 1);
        if (e->height > kMaxHeight)
            fault(QStringLiteral("çok fazla iç içe ifade"));
        return e;
    }
    static constexpr int kMaxHeight = 1000;

    // Every nesting (brackets, calls, "not", unary minus) passes here: a deep text is a fault,
    // not a stack overflow.
    struct Nesting {
        explicit Nesting(Parser& p) : m_p(p)
        {
            // The outermost parseOr takes one level, so 199 nested brackets pass and the 200th is
            // a fault.
            if (++m_p.m_depth > kMaxDepth)
                m_p.fault(QStringLiteral("çok fazla iç içe ifade"));
        }
        ~Nesting() { --m_p.m_depth; }
        Parser& m_p;
    };
    static constexpr int kMaxDepth = 200;

    ExprPtr parseOr()
    {
        const Nesting nest(*this);
        ExprPtr e = parseAnd();
        while (isWord("or")) {
            advance();
            // Folding into the left side makes chains left-associative. parseAdd and parseMul do
            // the same, so 10 - 3 - 2 is (10 - 3) - 2 = 5.
            e = binary(QStringLiteral("or"), e, parseAnd());
        }
        return e;
    }
    ExprPtr parseAnd()
    {
        ExprPtr e = parseNot();
        while (isWord("and")) {
            advance();
            e = binary(QStringLiteral("and"), e, parseNot());
        }
        return e;
    }
    ExprPtr parseNot()
    {
        // "not" binds looser than a comparison: "not a = b" means not (a = b).
        if (isWord("not")) {
            const Nesting nest(*this);
            advance();
            auto e = std::make_shared<Expr>();
            e->kind = Expr::Kind::Unary;
            e->name = QStringLiteral("not");
            e->args = {parseNot()};
            return measured(std::move(e));
        }
        return parseCompare();
    }
    ExprPtr parseCompare()
    {
        ExprPtr e = parseAdd();
        for (const char* op : {"=", "<>", "<=", ">=", "<", ">"}) {
            if (isOp(op)) {
                advance();
                // Returns after one comparison, so comparisons do not chain: in "a = b = c" the
                // second "=" is left over and becomes a fault.
                return binary(QLatin1String(op), e, parseAdd());
            }
        }
        return e;
    }
    ExprPtr parseAdd()
    {
        ExprPtr e = parseMul();
        while (isOp("+") || isOp("-")) {
            const QString op = m_tok.text;
            advance();
            e = binary(op, e, parseMul());
        }
        return e;
    }
    ExprPtr parseMul()
    {
        ExprPtr e = parseUnary();
        while (isOp("*") || isOp("/")) {
            const QString op = m_tok.text;
            advance();
            e = binary(op, e, parseUnary());
        }
        return e;
    }
    ExprPtr parseUnary()
    {
        if (isOp("-")) {
            const Nesting nest(*this);
            advance();
            auto e = std::make_shared<Expr>();
            e->kind = Expr::Kind::Unary;
            e->name = QStringLiteral("-");
            // Recursing into itself allows "--5". Number tokens carry no sign, so negative numbers
            // are built here as well.
            e->args = {parseUnary()};
            return measured(std::move(e));
        }
        return parsePrimary();
    }
    ExprPtr parsePrimary()
    {
        auto e = std::make_shared<Expr>();
        switch (m_tok.type) {
        case Token::Type::Number: {
            bool whole = false;
            const qlonglong n = m_tok.text.contains(u'.') ? 0 : m_tok.text.toLongLong(&whole);
            // Whole numbers stay integers so that sums and products remain exact. Text with a dot
            // skips the integer attempt, as does the result of one that overflows.
            e->literal = whole ? QVariant(n) : QVariant(m_tok.text.toDouble());   // too long: a double
            advance();
            return e;
        }
        case Token::Type::String:
            e->literal = m_tok.text;
            advance();
            return e;
        case Token::Type::Ident: {
            // Copied because advance() overwrites m_tok, and the next token decides whether this
            // is a call, a field or a plain name.
            const QString id = m_tok.text;
            advance();
            if (isOp("(")) {
                advance();
                e->kind = Expr::Kind::Call;
                // call() compares with upper-case names, so functions are case-insensitive. Their
                // names and argument counts are checked only on evaluation, not here.
                e->name = id.toUpper();
                if (!isOp(")")) {
                    e->args << parseOr();
                    while (isOp(",")) {
                        advance();
                        e->args << parseOr();
                    }
                }
                expectOp(")");
                return measured(std::move(e));
            }
            if (isOp(".")) {
                advance();
                // The field may be quoted, which allows blanks as in Satis."Birim Fiyat". The
                // dataset before the dot must be a plain identifier.
                if (m_tok.type != Token::Type::Ident && m_tok.type != Token::Type::QuotedIdent)
                    fault(QStringLiteral("alan adı bekleniyordu"));
                e->kind = Expr::Kind::Field;
                e->dataset = id;
                e->name = m_tok.text;
                advance();
                return e;
            }
            // Tested after "(" and ".", so a dataset called "true" can still be addressed with a
            // dot.
            if (id.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
                || id.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
                e->literal = id.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
                return e;
            }
            e->kind = Expr::Kind::Name;
            e->name = id;
            return e;
        }
        case Token::Type::Op:
            if (isOp("(")) {
                advance();
                ExprPtr inner = parseOr();
                expectOp(")");
                return inner;
            }
            break;
        default:
            break;
        }
        fault(m_tok.type == Token::Type::End ? QStringLiteral("ifade eksik") : QStringLiteral("beklenmeyen \"%1\"").arg(m_tok.text));
    }

    QString m_text;
    int m_pos = 0;
    int m_depth = 0;
    Token m_tok;
};

// Bool is left out on purpose of this list, so isNumber is false for it too and displayText can
// show it as a word.
bool isIntegral(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long: case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

bool isNull(const QVariant& v)
{
    return !v.isValid() || v.isNull();
}

bool isText(const QVariant& v)
{
    return v.metaType().id() == QMetaType::QString;
}

// A text compared with a number counts as that number when it reads as one.
QVariant alignForCompare(const QVariant& v, const QVariant& other)
{
    if (isText(v) && isNumber(other)) {
        bool ok = false;
        const double d = v.toString().trimmed().toDouble(&ok);
        if (ok)
            return d;
    }
    return v;
}

QVariant arithmetic(const QString& op, const QVariant& a, const QVariant& b)
{
    // One text operand is enough to join: '5' + 3 gives "53". A null operand adds nothing to the
    // text.
    if (op == u'+' && (isText(a) || isText(b)))
        return displayText(a, {}) + displayText(b, {});
    // Division is kept out so that 7 / 2 gives 3.5 rather than 3.
    if (isIntegral(a) && isIntegral(b) && op != u'/') {
        const qlonglong x = a.toLongLong(), y = b.toLongLong();
        qlonglong r = 0;
        const bool overflow = op == u'+' ? qAddOverflow(x, y, &r) : (op == u'-' ? qSubOverflow(x, y, &r) : qMulOverflow(x, y, &r));
        if (!overflow)
            return r;   // otherwise the double below
    }
    // Null counts as zero here, and a text that does not read as a number also converts to 0.
    const double x = isNull(a) ? 0.0 : a.toDouble(), y = isNull(b) ? 0.0 : b.toDouble();
    if (op == u'+')
        return x + y;
    if (op == u'-')
        return x - y;
    if (op == u'*')
        return x * y;
    if (y == 0)
        return QVariant();   // nothing divides by zero; the cell stays empty
    return x / y;
}

// Evaluates an argument on demand; one that was not given is an invalid value, which isNull
// accepts.
QVariant arg(const Expr& e, int i, EvalContext& ctx)
{
    return i < e.args.size() ? evaluate(*e.args.at(i), ctx) : QVariant();
}

void needArgs(const Expr& e, int lo, int hi)
{
    if (e.args.size() < lo || e.args.size() > hi)
        throw ReportError(QStringLiteral("%1 işlevine verilen değer sayısı yanlış.").arg(e.name));
}

QVariant call(const Expr& e, EvalContext& ctx)
{
    const QString& f = e.name;
    static const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    if (f == QLatin1String("SUM") || f == QLatin1String("AVG") || f == QLatin1String("MIN") || f == QLatin1String("MAX")) {
        needArgs(e, 1, 1);
        // The argument is handed over unevaluated, as a pointer still owned by the tree; the
        // context decides which rows it runs on. COUNT without an argument passes nullptr.
        return ctx.aggregate(f, e.args.first().get());
    }
    if (f == QLatin1String("COUNT")) {
        needArgs(e, 0, 1);
        return ctx.aggregate(f, e.args.isEmpty() ? nullptr : e.args.first().get());
    }
    if (f == QLatin1String("IIF")) {
        needArgs(e, 3, 3);
        // Only the chosen branch is evaluated, so the other one cannot throw or reach the context.
        return isTrue(arg(e, 0, ctx)) ? arg(e, 1, ctx) : arg(e, 2, ctx);
    }
    if (f == QLatin1String("ROUND")) {
        needArgs(e, 1, 2);
        const QVariant v = arg(e, 0, ctx);
        if (isNull(v))
            return v;
        // Negative digits round to the left of the point: ROUND(1234, -2) scales to 12.34, rounds
        // to 12 and gives 1200. Halves go away from zero, and the clamp keeps the power of ten in
        // a sensible range.
        const int digits = e.args.size() > 1 ? std::clamp(arg(e, 1, ctx).toInt(), -15, 15) : 0;
        const double p = std::pow(10.0, digits);
        return std::round(v.toDouble() * p) / p;
    }
    if (f == QLatin1String("UPPER")) {
        needArgs(e, 1, 1);
        // The Turkish locale maps i to İ and ı to I, which QString's own toUpper would not do.
        return turkish.toUpper(displayText(arg(e, 0, ctx), {}));
    }
    if (f == QLatin1String("LOWER")) {
        needArgs(e, 1, 1);
        return turkish.toLower(displayText(arg(e, 0, ctx), {}));
    }
    if (f == QLatin1String("TRIM")) {
        needArgs(e, 1, 1);
        return displayText(arg(e, 0, ctx), {}).trimmed();
    }
    if (f == QLatin1String("FORMATFLOAT") || f == QLatin1String("FORMATDATETIME")) {
        needArgs(e, 2, 2);
        // The format is the first argument and the value the second, the reverse of displayText's
        // order.
        return displayText(arg(e, 1, ctx), arg(e, 0, ctx).toString());
    }
    throw ReportError(QStringLiteral("Rapor ifadesinde bilinmeyen işlev: %1").arg(f));
}

void collectDatasets(const Expr& e, QSet<QString>& out)
{
    // Lower-cased so that "Satis.x" and "SATIS.y" count as one dataset. Callers must look names up
    // in lower case.
    if (e.kind == Expr::Kind::Field)
        out.insert(e.dataset.toLower());
    for (const ExprPtr& a : e.args)
        collectDatasets(*a, out);
}

} // namespace

ExprPtr parseExpression(const QString& text)
{
    return Parser(text).parseAll();
}

QSet<QString> datasetsOf(const Expr& e)
{
    QSet<QString> out;
    collectDatasets(e, out);
    return out;
}

bool usesName(const Expr& e, const QString& lowerName)
{
    // Looks at plain names only, so a field or function of the same name does not count. lowerName
    // must already be in lower case.
    if (e.kind == Expr::Kind::Name && e.name.toLower() == lowerName)
        return true;
    for (const ExprPtr& a : e.args)
        if (usesName(*a, lowerName))
            return true;
    return false;
}

bool isNumber(const QVariant& v)
{
    const int t = v.metaType().id();
    return isIntegral(v) || t == QMetaType::Double || t == QMetaType::Float;
}

// Null, zero, blank text, "0" and "false" are false. Other texts are true, "0.0" among them, and
// so are values of other types such as dates.
bool isTrue(const QVariant& v)
{
    if (isNull(v))
        return false;
    if (v.metaType().id() == QMetaType::Bool)
        return v.toBool();
    if (isNumber(v))
        return v.toDouble() != 0;
    if (isText(v)) {
        const QString s = v.toString().trimmed();
        return !s.isEmpty() && s != u'0' && s.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
    }
    return true;
}

QVariant evaluate(const Expr& e, EvalContext& ctx)
{
    switch (e.kind) {
    case Expr::Kind::Literal:
        return e.literal;
    case Expr::Kind::Field:
        return ctx.field(e.dataset, e.name);
    case Expr::Kind::Name:
        return ctx.name(e.name);
    case Expr::Kind::Unary: {
        const QVariant v = evaluate(*e.args.first(), ctx);
        // Comes before the null test, because "not" of a null is true while the negative of a null
        // stays null.
        if (e.name == QLatin1String("not"))
            return !isTrue(v);
        if (isNull(v))
            return v;
        // Integers stay integers; anything else goes through double, so the negative of the text
        // '5' is -5 as a double.
        return isIntegral(v) ? QVariant(-v.toLongLong()) : QVariant(-v.toDouble());
    }
    case Expr::Kind::Binary: {
        const QString& op = e.name;
        if (op == QLatin1String("and"))
            return isTrue(evaluate(*e.args[0], ctx)) && isTrue(evaluate(*e.args[1], ctx));
        if (op == QLatin1String("or"))
            return isTrue(evaluate(*e.args[0], ctx)) || isTrue(evaluate(*e.args[1], ctx));
        const QVariant a = evaluate(*e.args[0], ctx), b = evaluate(*e.args[1], ctx);
        if (op.size() == 1 && QStringLiteral("+-*/").contains(op))
            return arithmetic(op, a, b);
        // The comparison operators share one three-way result, read below by its sign, so they
        // cannot disagree about the same pair.
        const int c = MemTable::compareValues(alignForCompare(a, b), alignForCompare(b, a));
        if (op == u'=')
            return c == 0;
        if (op == QLatin1String("<>"))
            return c != 0;
        if (op == u'<')
            return c < 0;
        if (op == u'>')
            return c > 0;
        if (op == QLatin1String("<="))
            return c <= 0;
        return c >= 0;
    }
    case Expr::Kind::Call:
        return call(e, ctx);
    }
    return {};
}

// True for an empty template too, which has no segments at all.
bool TextTemplate::isLiteral() const
{
    for (const Segment& s : segments)
        if (s.expr)
            return false;
    return true;
}

bool TextTemplate::uses(const QString& lowerName) const
{
    for (const Segment& s : segments)
        if (s.expr && usesName(*s.expr, lowerName))
            return true;
    return false;
}

TextTemplate parseTextTemplate(const QString& text)
{
    TextTemplate t;
    QString lit;
    const int n = int(text.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != u'[') {
            lit += c;
            continue;
        }
        // "[[" stands for one "[" in the text. A "]" outside an expression needs no doubling.
        if (i + 1 < n && text.at(i + 1) == u'[') {
            lit += c;
            ++i;
            continue;
        }
        // the closing bracket, skipping quoted parts
        int j = i + 1;
        // Holds the quote character that is open, or null. A "]" inside quotes must not end the
        // expression, as in [IIF(a, ']', '')]. A doubled quote closes and reopens at once, which
        // gives the same result.
        QChar quote;
        for (; j < n; ++j) {
            const QChar d = text.at(j);
            if (!quote.isNull()) {
                if (d == quote)
                    quote = QChar();
            } else if (d == u'\'' || d == u'"') {
                quote = d;
            } else if (d == u']') {
                break;
            }
        }
        if (j >= n)
            throw ReportError(QStringLiteral("Rapor metninde kapanmayan \"[\": %1").arg(text));
        // The pending text goes in before the expression, so segments stand in output order: "No:
        // [x] TL" gives "No: ", x and " TL".
        if (!lit.isEmpty()) {
            t.segments.append({lit, nullptr});
            lit.clear();
        }
        // Empty brackets are a fault, since the parser finds no operand. Positions in its messages
        // count from after the bracket, not from the start of the template.
        t.segments.append({QString(), parseExpression(text.mid(i + 1, j - i - 1))});
        // Leaves i on the closing bracket; the loop's own step moves past it.
        i = j;
    }
    if (!lit.isEmpty())
        t.segments.append({lit, nullptr});
    return t;
}

// Translates a printf-like format into a digit pattern: "%.2f" becomes "0.00", "%n" becomes
// "#,##0.00" and "%d" becomes "0". A width is accepted but dropped, and a format of another shape
// comes back unchanged.
QString numberPattern(const QString& format)
{
    static const QRegularExpression cstyle(QStringLiteral("^%-?\\d*(?:\\.(\\d+))?([dfnm])$"));
    const QRegularExpressionMatch m = cstyle.match(format);
    if (!m.hasMatch())
        return format;
    const QChar kind = m.captured(2).at(0);
    // Without a precision two decimals are used, while an explicit "%.0f" gives none. For "d" a
    // precision is ignored.
    const int decimals = kind == u'd' ? 0 : (m.captured(1).isEmpty() ? 2 : m.captured(1).toInt());
    QString p = (kind == u'n' || kind == u'm') ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (decimals > 0)
        p += u'.' + QString(decimals, u'0');
    return p;
}

QString displayText(const QVariant& v, const QString& format)
{
    if (isNull(v))
        return {};
    const int t = v.metaType().id();
    const bool cstyle = format.startsWith(u'%');
    // Must come before the date branches: with "%s" a date takes QVariant's own text, while with
    // another "%" format it takes the default date form below.
    if (cstyle && (format.endsWith(u's') || format.endsWith(u'g') || format.endsWith(u'e')) && !isNumber(v))
        return v.toString();
    if (isNumber(v)) {
        // These formats ask for the plain value, so numbers skip the pattern and integers keep
        // their digits without passing through double.
        if (format.isEmpty() || (cstyle && (format.endsWith(u'g') || format.endsWith(u'e') || format.endsWith(u's'))))
            return isIntegral(v) ? QString::number(v.toLongLong()) : fmt::floatToStr(v.toDouble());
        return fmt::formatFloat(numberPattern(format), v.toDouble());
    }
    if (t == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (t == QMetaType::QDate)
        return format.isEmpty() || cstyle ? fmt::dateToStr(v.toDate()) : fmt::formatDateTime(format, v.toDate());
    if (t == QMetaType::QTime)
        return format.isEmpty() || cstyle ? fmt::timeToStr(v.toTime()) : fmt::formatDateTime(format, v.toTime());
    if (t == QMetaType::QDateTime) {
        const QDateTime dt = v.toDateTime();
        if (!format.isEmpty() && !cstyle)
            return fmt::formatDateTime(format, dt);
        // A time of exactly midnight is taken as a date without a time. This applies only when no
        // date pattern was given.
        return dt.time() == QTime(0, 0) ? fmt::dateToStr(dt.date()) : fmt::dateTimeToStr(dt);
    }
    // Binary content has no readable form, so it shows as empty instead of reaching toString
    // below.
    if (t == QMetaType::QByteArray)
        return {};
    return v.toString();
}

} // namespace talvo::report
