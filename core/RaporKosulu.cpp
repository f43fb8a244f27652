/*
 * Collects a report's filters as SQL text and bound values side by side. The filter methods append
 * conditions led by "and" to m_kosul; parametre stores a value in m_params and hands back its
 * placeholder. where joins the base and the conditions, while the order text is kept apart. The
 * statement must be run with the params of the same object, or its placeholders have no values.
 */
#include "core/RaporKosulu.h"

#include "core/SqlText.h"
#include "platform/Errors.h"
#include "platform/Format.h"

namespace talvo {

RaporKosulu::RaporKosulu(QString taban, QString onek) : m_taban(std::move(taban)), m_onek(std::move(onek)) {}

QString RaporKosulu::parametre(const QVariant& v)
{
    // The number is the count of values held, which only grows, so names never repeat: rk0, rk1,
    // rk2. The map holds the name without the colon.
    const QString ad = m_onek + QString::number(m_params.size());
    m_params.insert(ad, v);
    return QLatin1Char(':') + ad;
}

RaporKosulu& RaporKosulu::secim(const QString& kolon, const QString& metin)
{
    if (!metin.trimmed().isEmpty())
        m_kosul += QStringLiteral(" and") + TDm::GetFilter(kolon, metin.trimmed());
    return *this;
}

RaporKosulu& RaporKosulu::secimBagli(const QString& kolon, const QString& metin)
{
    static const QString kArasinda = QStringLiteral("arasında");
    const QString f = metin.trimmed();
    if (f.isEmpty())
        return *this;
    const QString k = sqlIdentifier(kolon);
    // In "A1 arasında B7" the word starts at 3: left(2) gives A1 and mid(3 + 8 + 1) gives B7. A
    // text that begins with the word needs the max below, since left(-1) would return the whole
    // text.
    const qsizetype at = f.indexOf(kArasinda);
    if (at >= 0) {
        // "<first> arasında <second>": the blank on either side belongs to the word
        const QString a = parametre(f.left(std::max<qsizetype>(0, at - 1)));
        const QString b = parametre(f.mid(at + kArasinda.size() + 1));
        m_kosul += QStringLiteral(" and (%1 between %2 and %3)").arg(k, a, b);
        return *this;
    }
    // Empty parts are dropped only before the first code: ",A,,B" binds A, an empty text and B. A
    // lone comma leaves no part, and the fallback below then binds one empty text, since "in ()"
    // is not valid SQL.
    QStringList adlar;
    for (const QString& parca : f.split(QLatin1Char(','))) {
        if (adlar.isEmpty() && parca.isEmpty())
            continue;
        adlar << parametre(parca);
    }
    if (adlar.isEmpty())
        adlar << parametre(QString());
    m_kosul += QStringLiteral(" and (%1 in (%2))").arg(k, adlar.join(QLatin1Char(',')));
    return *this;
}

RaporKosulu& RaporKosulu::listede(const QString& kolon, const QStringList& degerler)
{
    if (degerler.isEmpty())
        return *this;
    const QString k = sqlIdentifier(kolon);
    QStringList adlar;
    for (const QString& d : degerler)
        adlar << parametre(d);
    m_kosul += QStringLiteral(" and (%1 in (%2))").arg(k, adlar.join(QLatin1Char(',')));
    return *this;
}

RaporKosulu& RaporKosulu::baslayan(const QString& kolon, const QString& onek)
{
    m_kosul += QStringLiteral(" and %1 starting with %2").arg(sqlIdentifier(kolon), parametre(onek));
    return *this;
}

RaporKosulu& RaporKosulu::tarihAraligi(const QString& kolon, const QDate& ilk, const QDate& son)
{
    const QString k = sqlIdentifier(kolon);
    const QString a = parametre(ilk);   // in this order: the names follow the values
    const QString b = parametre(son);
    m_kosul += QStringLiteral(" and %1 between %2 and %3").arg(k, a, b);
    return *this;
}

RaporKosulu& RaporKosulu::durum(const QString& kolon, const QList<TDm::CheckItem>& ogeler)
{
    // only the list's own codes: an unexpected entry never reaches the text
    QList<TDm::CheckItem> temiz{ogeler.value(0)};
    // The first item is kept whatever its text, and an empty list gives one default item, so
    // GetDrmFilter is handed at least one entry.
    for (qsizetype i = 1; i < ogeler.size(); ++i) {
        const QString& d = ogeler.at(i).Description;
        if (d == QLatin1String("1") || d == QLatin1String("2") || d == QLatin1String("3"))
            temiz << ogeler.at(i);
    }
    QString s = TDm::GetDrmFilter(temiz);
    // GetDrmFilter names the column DRM; the screen's own column takes its place
    s.replace(QStringLiteral(" DRM="), QLatin1Char(' ') + sqlIdentifier(kolon) + QLatin1Char('='));
    s.replace(QStringLiteral("(DRM="), QLatin1Char('(') + sqlIdentifier(kolon) + QLatin1Char('='));
    m_kosul += s;
    return *this;
}

RaporKosulu& RaporKosulu::paraBirimleri(const QString& kolon, const QStringList& isaretli)
{
    const QString k = sqlIdentifier(kolon);
    QStringList terimler;
    for (const QString& pb : isaretli)
        if (pb != QLatin1String("Hepsi"))
            terimler << QStringLiteral("%1 = %2").arg(k, parametre(pb));
    if (!terimler.isEmpty())
        m_kosul += QStringLiteral(" and (") + terimler.join(QStringLiteral(" or ")) + QLatin1Char(')');
    return *this;
}

RaporKosulu& RaporKosulu::ikiYonlu(bool birinci, bool ikinci, const QString& birinciKosul, const QString& ikinciKosul)
{
    if (birinci != ikinci)
        m_kosul += QStringLiteral(" and (") + (birinci ? birinciKosul : ikinciKosul) + QLatin1Char(')');
    return *this;
}

RaporKosulu& RaporKosulu::tutarAraligi(const QString& kolon, double alt, double ust)
{
    const QString k = sqlIdentifier(kolon);
    // Limits given the wrong way round still work: 500 and 100 bind 100 first, then 500. Unsorted,
    // "between" would match nothing.
    const QString a = parametre(std::min(alt, ust));
    const QString b = parametre(std::max(alt, ust));
    m_kosul += QStringLiteral(" and %1 between %2 and %3").arg(k, a, b);
    return *this;
}

RaporKosulu& RaporKosulu::ekle(const QString& kosul)
{
    // The text goes in without brackets, so a condition with "or" must bring its own: "and" binds
    // tighter and would split it.
    if (!kosul.trimmed().isEmpty())
        m_kosul += QStringLiteral(" and ") + kosul.trimmed();
    return *this;
}

RaporKosulu& RaporKosulu::ekle(const QString& kalip, const QVariant& deger)
{
    // arg replaces every "%1", so a pattern that names it twice uses one parameter for both.
    m_kosul += QStringLiteral(" and ") + kalip.arg(parametre(deger));
    return *this;
}

RaporKosulu& RaporKosulu::sira(const QString& orderBy)
{
    m_sira = orderBy;
    return *this;
}

QString RaporKosulu::where() const
{
    // The conditions start with "and", so something must stand before them: a blank base becomes
    // 1=1, true for every row.
    const QString taban = m_taban.trimmed().isEmpty() ? QStringLiteral("1=1") : m_taban.trimmed();
    return QStringLiteral(" where ") + taban + m_kosul;
}

QDate RaporKosulu::tarih(const QString& metin)
{
    try {
        const QDate d = fmt::strToDate(metin.trimmed());
        if (d.isValid())
            return d;
    } catch (const ConvertError&) {
    }
    throw Error(QStringLiteral("Geçersiz tarih: \"%1\". Tarihi gg.aa.yyyy biçiminde giriniz.").arg(metin.trimmed()));
}

double RaporKosulu::tutar(const QString& metin)
{
    try {
        return fmt::parseAmount(metin);
    } catch (const ConvertError&) {
        throw Error(QStringLiteral("Geçersiz tutar: \"%1\". Tutarı 1.234,56 biçiminde giriniz.").arg(metin.trimmed()));
    }
}

} // namespace talvo
