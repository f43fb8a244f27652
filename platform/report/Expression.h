#pragma once
// Expressions of report templates: what stands between "[" and "]" in a text object and in
// band conditions. Fields are written dataset.Field (or dataset."Field name"), variables and
// the built-ins Page, TotalPages, Line, Date, Time by name; operators + - * / = <> < > <= >=
// and or not; functions SUM AVG MIN MAX COUNT (over the rows in the band's scope), IIF,
// ROUND, UPPER, LOWER, TRIM, FORMATFLOAT, FORMATDATETIME. Names are case-insensitive.
#include "platform/Errors.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>
#include <memory>

namespace talvo::report {

// Faults of a template or of its data, and failed outputs.
class ReportError : public Error {
public:
    explicit ReportError(QString message) : Error(std::move(message), QStringLiteral("EReportError")) {}
};

struct Expr;
using ExprPtr = std::shared_ptr<const Expr>;

struct Expr {
    enum class Kind { Literal, Field, Name, Unary, Binary, Call };
    Kind kind = Kind::Literal;
    QVariant literal;
    QString dataset;   // Field
    QString name;      // Field: field name; Name: identifier; Call: upper-case function; ops
    QList<ExprPtr> args;
    int height = 1;    // levels below and with this node: bounds the recursion of evaluating and freeing
};

// Parses one expression; throws ReportError with the text and the place of the fault.
ExprPtr parseExpression(const QString& text);

// Datasets that an expression reads fields of (lower case).
QSet<QString> datasetsOf(const Expr& e);
bool usesName(const Expr& e, const QString& lowerName);

class EvalContext {
public:
    virtual ~EvalContext() = default;
    virtual QVariant field(const QString& dataset, const QString& field) = 0;
    // Variables and built-ins; throws ReportError for an unknown name.
    virtual QVariant name(const QString& name) = 0;
    // SUM/AVG/MIN/MAX/COUNT over the scope of the band being filled.
    virtual QVariant aggregate(const QString& function, const Expr* arg) = 0;
};

QVariant evaluate(const Expr& e, EvalContext& ctx);
bool isTrue(const QVariant& v);
bool isNumber(const QVariant& v);

// A text object's content: literal runs and bracketed expressions. "[[" stands for "[".
struct TextTemplate {
    struct Segment {
        QString literal;
        ExprPtr expr;   // null for a literal run
    };
    QList<Segment> segments;
    bool isSingleExpression() const { return segments.size() == 1 && segments.first().expr; }
    bool isLiteral() const;
    bool uses(const QString& lowerName) const;
};
TextTemplate parseTextTemplate(const QString& text);

// A value as a report shows it. format: a FormatFloat / FormatDateTime pattern, or a C-style
// "%2.2f" (fixed), "%2.2n" (grouped), "%d", "%s", "%g"; empty: numbers as FloatToStr, dates in
// the session's short format.
QString displayText(const QVariant& v, const QString& format);
// The FormatFloat pattern for a C-style number format; the pattern itself otherwise.
QString numberPattern(const QString& format);

} // namespace talvo::report
