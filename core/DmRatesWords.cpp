// Amounts in Turkish words for printed documents.
#include "core/Dm.h"

#include "platform/Format.h"

namespace talvo {

namespace {

// Spells an amount in Turkish words for one of four currencies. Each public method hands its
// currency's suffixes to inWords, which splits the number's text at the decimal sign, pads the
// whole part to 18 digits and reads it as six groups of three through the word tables. The tables
// are indexed by digit, and their entry 0 is empty so that a zero adds no word. pOndalikSimgesi
// must be the sign fmt::floatToStr writes, or the real one is met as a non-digit and throws.
const QString kBirler[10] = {QString(),          QStringLiteral("BİR"),   QStringLiteral("İKİ"),
                             QStringLiteral("ÜÇ"), QStringLiteral("DÖRT"),  QStringLiteral("BEŞ"),
                             QStringLiteral("ALTI"), QStringLiteral("YEDİ"), QStringLiteral("SEKİZ"),
                             QStringLiteral("DOKUZ")};
const QString kOnlar[10] = {QString(),            QStringLiteral("ON"),     QStringLiteral("YİRMİ"),
                            QStringLiteral("OTUZ"), QStringLiteral("KIRK"),   QStringLiteral("ELLİ"),
                            QStringLiteral("ALTMIŞ"), QStringLiteral("YETMİŞ"), QStringLiteral("SEKSEN"),
                            QStringLiteral("DOKSAN")};
// Runs from the highest group to the lowest, in step with the loop over g; the last three digits
// carry no group name.
const QString kGruplar[6] = {QStringLiteral("KATRİLYON"), QStringLiteral("TRİLYON"), QStringLiteral("MİLYAR"),
                             QStringLiteral("MİLYON"),    QStringLiteral("BİN"),     QString()};

// whole0 follows the whole part when a fraction comes after it, whole1 when the whole part stands
// alone.
struct CurrencyWords {
    const char16_t* whole0;
    const char16_t* whole1;
    const char16_t* fraction;
};

// Exponents, minus signs and foreign separators are not digits: the amount cannot be written.
int digit(const QString& text, qsizetype i)
{
    const QChar c = text.at(i);
    if (c < u'0' || c > u'9')
        throw ConvertError::notInteger(text);
    return c.unicode() - u'0';
}

QString inWords(const QString& pOndalikSimgesi, double tutar, int tur, const CurrencyWords& words)
{
    if (tur < 0 || tur > 2)
        throw Error(QStringLiteral("Geçersiz yazı biçimi: %1").arg(tur));
    QString text = fmt::floatToStr(tutar);
    if (pOndalikSimgesi.isEmpty())
        throw ConvertError::notInteger(text);
    // Gives a round amount a fraction, so the split below always finds a sign.
    if (!text.contains(pOndalikSimgesi))
        text += pOndalikSimgesi + QStringLiteral("00");
    const qsizetype sep = text.indexOf(pOndalikSimgesi);
    QString whole = text.left(sep);
    // Two digits are cut off, not rounded: "12,349" gives "34".
    QString fraction = text.mid(sep + pOndalikSimgesi.size(), 2);

    const qsizetype pad = 18 - whole.trimmed().size();
    if (pad > 0)
        whole = QString(pad, u'0') + whole;
    whole = whole.left(18);
    if (whole.size() < 18)
        throw ConvertError::notInteger(text);
    // Zeros go on the right, so "5" means 50 hundredths.
    fraction = fraction.leftJustified(2, u'0');

    QString wholeWords;
    for (int g = 0; g < 6; ++g) {
        const int h = digit(whole, g * 3), t = digit(whole, g * 3 + 1), u = digit(whole, g * 3 + 2);
        QString group;
        // One hundred is "YÜZ" without "BİR" before it; 200 is "İKİYÜZ".
        if (h == 1)
            group = QStringLiteral("YÜZ");
        else if (h > 1)
            group = kBirler[h] + QStringLiteral("YÜZ");
        group += kOnlar[t] + kBirler[u];
        // A group of zeros stays unnamed: 1000005 becomes "BİRMİLYONBEŞ", with no "BİN".
        if (!group.isEmpty())
            group += kGruplar[g];
        // one thousand is "BİN", never "BİRBİN"
        if (g == 4 && group == QStringLiteral("BİRBİN"))
            group = QStringLiteral("BİN");
        wholeWords += group;
    }
    const QString fractionWords = kOnlar[digit(fraction, 0)] + kBirler[digit(fraction, 1)];

    const QString w0 = QString::fromUtf16(words.whole0), w1 = QString::fromUtf16(words.whole1),
                  wf = QString::fromUtf16(words.fraction);
    // 0 writes both parts, 1 the whole part and 2 the fraction; other values were refused at the
    // top.
    switch (tur) {
    case 1: return wholeWords + w1;
    case 2: return fractionWords + wf;
    default: return wholeWords + w0 + fractionWords + wf;
    }
}

} // namespace

QString TDm::rakyazf(const QString& pOndalikSimgesi, double tutar, int tur)
{
    return inWords(pOndalikSimgesi, tutar, tur, {u". TL , ", u". TL ", u". KR "});
}

QString TDm::rakyazfUSD(const QString& pOndalikSimgesi, double tutar, int tur)
{
    return inWords(pOndalikSimgesi, tutar, tur, {u". USD , ", u". USD ", u". CENT "});
}

QString TDm::rakyazfEUR(const QString& pOndalikSimgesi, double tutar, int tur)
{
    return inWords(pOndalikSimgesi, tutar, tur, {u". EUR , ", u". EUR ", u". CENT "});
}

QString TDm::rakyazfGBP(const QString& pOndalikSimgesi, double tutar, int tur)
{
    return inWords(pOndalikSimgesi, tutar, tur, {u". GBP , ", u". GBP ", u". CENT "});
}

} // namespace talvo
