/*
 * Builds ORDER BY terms that rank attribute values by their stored number, nulls last, with a code
 * breaking ties.
 */
#include "core/NitelikSirasi.h"

#include "core/SqlText.h"

#include <QStringList>

namespace talvo {

QString degerSirasi(const QString& v)
{
    const QString a = sqlIdentifier(v);
    return a + QStringLiteral(".numara nulls last, ") + a + QStringLiteral(".verikod");
}

QString stokSirasi(const QString& s)
{
    const QString a = sqlIdentifier(s);
    QStringList terimler{a + QStringLiteral(".modelkod")};
    // The count finds the attribute's place: if a kind's nitelikno values are 10, 20 and 40, the
    // one with 40 counts 3 rows and so pairs with nitelikveri3. Where a kind has no such attribute
    // the look-up gives null.
    for (int i = 1; i <= 5; ++i)
        // nitelikveri<i> holds the value of the kind's i-th attribute in the order of nitelikno
        terimler << QStringLiteral("(select min(v.numara) from sss_kr_cinsnitelikveri v join sss_kr_cinsnitelik n "
                                   "on n.cinskod = v.cinskod and n.nitelikkod = v.nitelikkod "
                                   "where v.cinskod = %1.cinskod and v.verikod = %1.nitelikveri%2 and "
                                   "(select count(*) from sss_kr_cinsnitelik n2 where n2.cinskod = n.cinskod "
                                   "and n2.nitelikno <= n.nitelikno) = %2) nulls last")
                        .arg(a)
                        .arg(i);
    terimler << a + QStringLiteral(".stokkod");
    return terimler.join(QStringLiteral(", "));
}

} // namespace talvo
