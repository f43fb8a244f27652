#pragma once
// Exceptions of the whole program. Every error that reaches the user carries a stable
// class name, shown as "<operation text>\n<class> ... <message>".
#include <QString>
#include <exception>

namespace talvo {

class Error : public std::exception {
public:
    explicit Error(QString message, QString className = QStringLiteral("Exception"))
        : m_message(std::move(message)), m_className(std::move(className)), m_utf8(m_message.toUtf8()) {}
    const char* what() const noexcept override { return m_utf8.constData(); }
    const QString& message() const { return m_message; }
    const QString& className() const { return m_className; }

private:
    QString m_message;
    QString m_className;
    QByteArray m_utf8;
};

// A text that does not convert to a number or a date.
class ConvertError : public Error {
public:
    explicit ConvertError(QString message) : Error(std::move(message), QStringLiteral("EConvertError")) {}

    // The one wording of each refusal users see: "'iki' geçerli bir sayı değil."
    static ConvertError notNumber(const QString& text) { return refused(text, "sayı"); }
    static ConvertError notInteger(const QString& text) { return refused(text, "tam sayı"); }
    static ConvertError notDate(const QString& text) { return refused(text, "tarih"); }
    static ConvertError notTime(const QString& text) { return refused(text, "saat"); }
    static ConvertError notDateTime(const QString& text) { return refused(text, "tarih ve saat"); }

private:
    static ConvertError refused(const QString& text, const char* what)
    {
        return ConvertError(QStringLiteral("'%1' geçerli bir %2 değil.").arg(text, QString::fromUtf8(what)));
    }
};

// The silent stop: the user declined or a rule refused; the guard swallows it.
class Abort : public Error {
public:
    Abort() : Error(QStringLiteral("Operation aborted"), QStringLiteral("EAbort")) {}
};

// "<operation text>\n<error class> ... <message>"
inline QString failureText(const QString& operation, const Error& e)
{
    return operation + QLatin1Char('\n') + e.className() + QStringLiteral(" ... ") + e.message();
}

} // namespace talvo
