/*
 * Loads the kurlar table for editing, writes single rows back and finds the currency a day still
 * lacks. Loaded rows carry their stored day and currency beside the editable ones, and saveRow
 * compares the two pairs to tell a new row from a changed or moved one. Input is checked before
 * the write transaction opens, and the cached rate list is cleared once the transaction has
 * succeeded.
 */
#include "finance/KurlarService.h"

#include "core/Dm.h"
#include "core/RateFeed.h"
#include "platform/Format.h"
#include "platform/MemTable.h"

namespace talvo {

// Day and currency are selected twice: one pair is for editing, the other keeps the key as stored,
// so the old row can still be found after the user changes the first pair.
void KurlarService::load(MemTable& mt)
{
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select tarih, parabirimi, aliskur, satiskur, ealiskur, esatiskur, tarih as kayitli_tarih, "
                       "parabirimi as kayitli_pb from kurlar order by tarih, parabirimi"));
    q.exec();
    mt.loadFrom(q);
}

namespace {

bool isMissing(const QVariant& v)
{
    return !v.isValid() || v.isNull();
}

// A buying or selling rate: there and above 0.
double requiredRate(const QVariant& v, const QString& pb, const QString& name)
{
    if (isMissing(v))
        throw Error(QStringLiteral("%1 %2 kuru girilmedi.").arg(pb, name));
    const double rate = v.toDouble();
    // Written as a negated test so that NaN is refused too. Text that is not a number converts to
    // 0 and is refused as well.
    if (!(rate > 0))
        throw Error(QStringLiteral("%1 kuru sıfırdan büyük olmalıdır.").arg(pb));
    return rate;
}

// An effective rate may stay empty; 0 means empty too.
QVariant optionalRate(const QVariant& v, const QString& pb)
{
    const double rate = isMissing(v) ? 0 : v.toDouble();
    if (rate < 0)
        throw Error(QStringLiteral("%1 kuru sıfırdan büyük olmalıdır.").arg(pb));
    // The empty value is a null of type double, so the column is written as NULL and not as 0.
    return rate > 0 ? QVariant(rate) : QVariant(QMetaType(QMetaType::Double));
}

} // namespace

void KurlarService::saveRow(const QDate& tarih, const QString& parabirimi, const QVariant& aliskur,
                            const QVariant& satiskur, const QVariant& ealiskur, const QVariant& esatiskur,
                            const QDate& kayitliTarih, const QString& kayitliPb)
{
    const QString pb = parabirimi.trimmed().toUpper();
    if (!tarih.isValid())
        throw Error(QStringLiteral("Kur satırında tarih yok."));
    if (!RateFeed::paraBirimleri().contains(pb))
        throw Error(QStringLiteral("Geçersiz para birimi: %1").arg(parabirimi));
    // Building the map runs the rate checks, so a bad rate throws before any transaction is
    // opened.
    const QVariantMap values{
        {QStringLiteral("tarih"), tarih},
        {QStringLiteral("pb"), pb},
        {QStringLiteral("alis"), requiredRate(aliskur, pb, QStringLiteral("alış"))},
        {QStringLiteral("satis"), requiredRate(satiskur, pb, QStringLiteral("satış"))},
        {QStringLiteral("ealis"), optionalRate(ealiskur, pb)},
        {QStringLiteral("esatis"), optionalRate(esatiskur, pb)},
    };
    const bool stored = kayitliTarih.isValid() && !kayitliPb.isEmpty();
    // An unchanged key skips the duplicate check, which would otherwise find the row itself.
    // Changing a stored USD row to EUR makes this false, so an existing EUR row of that day stops
    // the save.
    const bool sameKey = stored && kayitliTarih == tarih && kayitliPb == pb;
    m_dm.writeTransaction([&] {
        // another row of the day and currency is never overwritten
        if (!sameKey && m_dm.DbWrite.scalar(QStringLiteral("select 1 from kurlar where tarih = :tarih and "
                                                           "parabirimi = :pb"),
                                            {{QStringLiteral("tarih"), tarih}, {QStringLiteral("pb"), pb}})
                            .isValid())
            throw Error(QStringLiteral("%1 tarihli %2 kuru zaten kayıtlı.").arg(fmt::dateToStr(tarih), pb));
        if (stored) {
            // The old key needs parameter names of its own, because the update sets the new key
            // and searches by the old one in a single statement.
            QVariantMap moved = values;
            moved.insert(QStringLiteral("ktarih"), kayitliTarih);
            moved.insert(QStringLiteral("kpb"), kayitliPb);
            // the row itself moves to its new day and currency
            if (m_dm.DbWrite.exec(QStringLiteral("update kurlar set tarih = :tarih, parabirimi = :pb, aliskur = :alis, "
                                                 "satiskur = :satis, ealiskur = :ealis, esatiskur = :esatis "
                                                 "where tarih = :ktarih and parabirimi = :kpb"),
                                  moved) > 0)
                return;
        }
        // Reached by a row never stored before, and by a stored one whose old key no longer
        // matched anything in the update.
        m_dm.DbWrite.exec(QStringLiteral("insert into kurlar (tarih, parabirimi, aliskur, satiskur, ealiskur, "
                                         "esatiskur) values (:tarih, :pb, :alis, :satis, :ealis, :esatis)"),
                          values);
    });
    // The return above leaves just the lambda, so a moved row gets here as well. A save that
    // throws leaves the list as it was.
    m_dm.KurListTemizle();
}

// If the list ran USD, EUR, GBP and the day had just USD, the answer would be EUR. Stored codes
// are trimmed and upper-cased before the comparison.
QString KurlarService::firstCurrencyWithoutRate(const QDate& tarih)
{
    const QStringList all = RateFeed::paraBirimleri();
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("select parabirimi from kurlar where tarih = :tarih"));
    q.bind(QStringLiteral("tarih"), tarih).exec();
    QStringList have;
    while (q.next())
        have << q.value(0).toString().trimmed().toUpper();
    for (const QString& pb : all)
        if (!have.contains(pb))
            return pb;
    return {};
}

} // namespace talvo
