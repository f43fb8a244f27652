/*
 * Guards a stored document by an update that matches only while its change number is still the
 * loaded one. The number of rows updated decides the outcome: a match gives the next number, a
 * miss leads to further reads that find out why and choose the refusal. The claim and those reads
 * build their conditions in the same place, so both look at the same header.
 */
#include "core/DegisiklikDenetimi.h"

#include "platform/Database.h"

#include <QRegularExpression>

namespace talvo {

namespace {

// Each part is bracketed so that an `or` inside one cannot loosen the others.
QString kosullar(const SaklananBelge& b, const QString& ek)
{
    QString k = QStringLiteral("(%1)").arg(b.anahtar);
    if (!b.canli.isEmpty())
        k += QStringLiteral(" and (%1)").arg(b.canli);
    if (!ek.isEmpty())
        k += QStringLiteral(" and (%1)").arg(ek);
    return k;
}

// The values a statement names: the claim's values serve its follow-up reads too.
QVariantMap adlanan(const QString& sql, const QVariantMap& v)
{
    // The lock query has no :yuklu_degisiklikno, for example, so it is not handed that value. The
    // \b stops a key `no` from matching `:no2`.
    QVariantMap out;
    for (auto it = v.cbegin(); it != v.cend(); ++it)
        if (QRegularExpression(QStringLiteral(":%1\\b").arg(QRegularExpression::escape(it.key())),
                               QRegularExpression::CaseInsensitiveOption)
                .match(sql)
                .hasMatch())
            out.insert(it.key(), it.value());
    return out;
}

} // namespace

qint64 degisiklikNo(DbConnection& db, const SaklananBelge& b)
{
    const QVariant v = db.scalar(
        QStringLiteral("select degisiklikno from %1 where %2").arg(b.tablo, kosullar(b, QString())), b.degerler);
    return v.isValid() ? v.toLongLong() : -1;
}

qint64 belgeyiSahiplen(DbConnection& db, const SaklananBelge& b, qint64 yuklu, const BelgeTalebi& t)
{
    QVariantMap v = b.degerler;
    for (auto it = t.degerler.cbegin(); it != t.degerler.cend(); ++it)
        v.insert(it.key(), it.value());
    v.insert(QStringLiteral("yuklu_degisiklikno"), yuklu);
    const QString set = t.set.isEmpty() ? QString() : QStringLiteral(", ") + t.set;
    const int n = db.exec(QStringLiteral("update %1 set degisiklikno = degisiklikno + 1%2 where %3")
                              .arg(b.tablo, set,
                                   kosullar(b, t.kosul.isEmpty()
                                                   ? QStringLiteral("degisiklikno = :yuklu_degisiklikno")
                                                   : QStringLiteral("degisiklikno = :yuklu_degisiklikno and (%1)")
                                                         .arg(t.kosul))),
                          v);
    // The condition fixed the old number, so the new one needs no read: loaded 7, stored 7,
    // returns 8. A second copy still holding 7 then matches nothing.
    if (n == 1 || (n > 1 && !b.tekSatir))
        return yuklu + 1;
    const auto red = [&](const QString& m) {
        if (t.red)
            t.red(m);
        throw Error(m);
    };
    if (n > 1)   // a key that names more than one header is a fault of the caller
        throw Error(QStringLiteral("%1: belge anahtarı birden çok satır buldu.").arg(b.tablo));
    if (degisiklikNo(db, b) < 0)
        red(kBelgeSilindi);
    // The document is live, so either its own lock or a newer number stopped the claim. The lock
    // is tested first, and its message wins when both hold.
    if (t.kilitler)
        t.kilitler();
    else if (!t.kilitMesaji.isEmpty() && !t.kosul.isEmpty()) {
        // A `kosul` that comes out null counts as failed, as it does in the update.
        const QString sql = QStringLiteral("select case when %1 then 0 else 1 end from %2 where %3")
                                .arg(t.kosul, b.tablo, kosullar(b, QString()));
        if (db.scalar(sql, adlanan(sql, v)).toInt() == 1)
            red(t.kilitMesaji);
    }
    red(kBelgeDegistirildi);
    throw Error(kBelgeDegistirildi);   // `red` must throw
}

} // namespace talvo
