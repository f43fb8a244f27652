// The data module's static value helpers: padding, rounding, parsing and month names.
#include "core/Dm.h"

#include "platform/Errors.h"
#include "platform/Format.h"

#include <QLocale>
#include <QTime>
#include <climits>
#include <cmath>

namespace talvo {

QString TDm::SifirliYasla(const QString& pString, int pLength, QChar pYonelim)
{
    if (pLength <= 0)
        return QString();
    const QString cut = pString.left(pLength);
    return pYonelim == u'R' ? cut.rightJustified(pLength, u'0') : cut.leftJustified(pLength, u'0');
}

QString TDm::Yasla(const QString& pString, int pLength, QChar pYonelim)
{
    if (pLength <= 0)
        return QString();
    if (pString.isEmpty())
        return QString(pLength, u' ');
    const QString text = pString.startsWith(u',') ? u'0' + pString : pString;
    const QString cut = text.left(pLength);
    return pYonelim == u'R' ? cut.rightJustified(pLength, u' ') : cut.leftJustified(pLength, u'-');
}

QString TDm::Karakter(const QString& pString, int adet)
{
    return adet <= 0 ? QString() : pString.repeated(adet);
}

double TDm::Round5(double pDeger)
{
    // nearbyint in the default rounding mode: half to even
    return std::nearbyint(pDeger * 100000.0) / 100000.0;
}

double TDm::round2(double pDeger)
{
    // through six decimals first, so a decimal half is a half whatever its binary value
    return std::round(std::round(pDeger * 1e6) / 1e4) / 100.0;
}

QString TDm::Replace(const QString& Dest, const QString& SubStr, const QString& Str)
{
    if (SubStr.isEmpty())
        return Dest;
    if (Str.contains(SubStr))
        return QString(Dest).replace(SubStr, Str);  // repeating would never end
    // Replacing from the start again after each hit: a removal can join text into a new
    // occurrence ("aabb" without "ab" becomes ""). Such an occurrence starts at most
    // SubStr.size() - 1 characters before the last hit.
    QString s = Dest;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = s.indexOf(SubStr, from);
        if (at < 0)
            return s;
        s.replace(at, SubStr.size(), Str);
        from = std::max<qsizetype>(0, at - SubStr.size() + 1);
    }
}

QString TDm::noktasil(const QString& ifade)
{
    QString s = ifade;
    s.remove(u',');
    s.remove(u' ');
    s.remove(u'.');
    return s;
}

double TDm::UnFormat(const QString& pFormatli)
{
    return fmt::parseAmount(pFormatli);
}

double TDm::StrtoFloat3(const QString& pBasamakAyraci, const QString& pOndalikSimgesi, const QString& pDeger)
{
    QString s = pDeger;
    if (!pBasamakAyraci.isEmpty()) {
        const qsizetype at = s.indexOf(pBasamakAyraci);
        if (at >= 0)
            s.replace(at, pBasamakAyraci.size(), pOndalikSimgesi);
    }
    return fmt::strToFloat(s);
}

int TDm::MetinAyikla(const QString& pMetin)
{
    qint64 v = 0;
    bool anyDigit = false;
    for (QChar c : pMetin) {
        if (c < u'0' || c > u'9')
            continue;
        anyDigit = true;
        v = v * 10 + (c.unicode() - u'0');
        if (v > INT_MAX)
            throw ConvertError::notInteger(pMetin);
    }
    if (!anyDigit)
        throw ConvertError::notInteger(pMetin);
    return int(v);
}

int TDm::CountStr(const QString& ASearchFor, const QString& ASearchIn)
{
    if (ASearchFor.isEmpty())
        return 0;
    int n = 0;
    for (qsizetype at = ASearchIn.indexOf(ASearchFor); at >= 0; at = ASearchIn.indexOf(ASearchFor, at + 1))
        ++n;
    return n;
}

QDate TDm::BirAyArtir(const QDate& pTarih)
{
    if (!pTarih.isValid())
        return QDate();
    return QDate(pTarih.year(), pTarih.month(), 28).addMonths(1);
}

QString TDm::AyIsim(int pAy)
{
    // Written out: upper-casing by rule would need the Turkish dotted capital I.
    static const char16_t* const names[] = {u"OCAK",    u"ŞUBAT",   u"MART",   u"NİSAN",
                                            u"MAYIS",   u"HAZİRAN", u"TEMMUZ", u"AĞUSTOS",
                                            u"EYLÜL",   u"EKİM",    u"KASIM",  u"ARALIK"};
    return pAy >= 1 && pAy <= 12 ? QString::fromUtf16(names[pAy - 1]) : QString();
}

QString TDm::getayUnvan(int pAy)
{
    return AyIsim(pAy);
}

void TDm::TarihFormati()
{
    // Our own formats live in fmt; the default locale only keeps Qt's widgets (spin boxes,
    // validators) on the same separators: Turkish groups with "." and uses "," as decimal.
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    if (QLocale() != tr)
        QLocale::setDefault(tr);
}

QDate TDm::GetSqlDate()
{
    return QDate::currentDate();
}

QTime TDm::GetSqlTime()
{
    return QTime::currentTime();
}

} // namespace talvo
