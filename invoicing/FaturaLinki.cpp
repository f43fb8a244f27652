/*
 * Composes the text pieces of an invoice link; apart from the system's random source they depend
 * on their arguments alone. The query string is turned into the key of the PDF address, while the
 * random part goes into the code and the code, followed by the token, becomes the file name.
 */
#include "invoicing/FaturaLinki.h"

#include "invoicing/FaturaMetinleri.h"
#include "platform/Errors.h"

#include <QByteArray>
#include <QRandomGenerator>

namespace talvo {

namespace {

// Each digit of n by its letter: 16 -> "BG".
QString harfler(int n)
{
    QString s;
    for (QChar c : QString::number(n))
        s += SayiHarf(c.digitValue());
    return s;
}

} // namespace

QString faturaLinkSorgusu(const QString& vergiNo, const QString& senaryo, const QString& ettn)
{
    const QLatin1String appType(senaryo == QLatin1String("EARSIVFATURA") ? "3" : "2");
    // One call with three arguments replaces all places in a single pass, so a "%" inside a value
    // is not taken for a place marker.
    return QStringLiteral("SenderIdentifier=%1&Entegrator=4&AppType=%2&Uuid=%3&Tur=PDF").arg(vergiNo, appType, ettn);
}

QString faturaLinkAnahtari(const QString& sorgu)
{
    return QString::fromLatin1(sorgu.toUtf8().toBase64());
}

QString faturaLinkRastgele()
{
    quint32 parca[4];
    QRandomGenerator::system()->fillRange(parca);
    const QByteArray b(reinterpret_cast<const char*>(parca), sizeof parca);
    return QString::fromLatin1(b.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString faturaLinkKodu(const QString& firmaEfaturaId, const QString& rastgele)
{
    const QString id = firmaEfaturaId.trimmed();
    // only the ASCII digits: the letters stand for 0 ... 9
    const auto rakam = [](QChar c) { return c >= u'0' && c <= u'9'; };
    if (id.size() < 2 || !rakam(id.at(0)) || !rakam(id.at(1)))
        throw Error(QStringLiteral("Firma e-fatura kodu iki rakamla başlamalıdır: \"%1\"").arg(firmaEfaturaId));
    // "34..." gives 9 + 16 = 25, the letter of 9, the random part and then "BG" for 16.
    const int a = id.at(0).digitValue(), b = id.at(1).digitValue();
    return QString::number(a * a + b * b) + harfler(a * a) + rastgele + harfler(b * b);
}

QString faturaLinkDosyaAdi(const QString& kod, qint64 token)
{
    // A positive qint64 has at most 19 digits, so the padding always reaches 20.
    return kod + QString::number(token).rightJustified(20, u'0');
}

} // namespace talvo
