/*
 * Converts single texts and holds no state. The two name helpers work as a pair: YetkiliSoyad
 * counts on pAd being what YetkiliAd returned for the same text.
 */
#include "invoicing/FaturaMetinleri.h"

namespace talvo {

QString SayiHarf(int pSayi)
{
    if (pSayi < 0 || pSayi > 9)
        return QString();
    return QString(QChar(u'A' + pSayi));
}

QString YetkiliAd(const QString& pYetkili)
{
    const qsizetype bosluk = pYetkili.indexOf(QLatin1Char(' '));
    return bosluk < 0 ? pYetkili : pYetkili.left(bosluk);
}

QString YetkiliSoyad(const QString& pYetkili, const QString& pAd)
{
    // "Ali Veli" with "Ali" gives 4, so the rest is "Veli"; "Ali" alone has size 3 and gives an
    // empty text.
    const qsizetype bas = pAd.size() + 1;   // the characters after the name and its blank
    return bas >= pYetkili.size() ? QString() : pYetkili.mid(bas);
}

QString BirimKod(const QString& pBirim)
{
    // the e-invoice's own unit codes; "B32" would be a wrong unit
    if (pBirim == QLatin1String("Kg"))
        return QStringLiteral("KGM");
    if (pBirim == QLatin1String("Metre"))
        return QStringLiteral("MTR");
    if (pBirim == QLatin1String("Koli"))
        return QStringLiteral("PK");
    return QStringLiteral("C62");
}

QString TutarDonustur(const QString& pTutar)
{
    QString r;
    r.reserve(pTutar.size());
    // One pass decides per character, so a "." made from "," is not dropped with the thousands
    // points.
    for (QChar c : pTutar) {
        if (c == u'.')
            continue;
        r += c == u',' ? QChar(u'.') : c;
    }
    return r;
}

} // namespace talvo
