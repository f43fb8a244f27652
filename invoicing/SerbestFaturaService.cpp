/*
 * Reads invoices for the form: one by its key or number, a customer's earlier prices, and the
 * steps to the first, last, next and previous invoice of a kind. The lookups of invoices and the
 * steps carry the account filter from hakKosulu, so an invoice the user may not see counts as not
 * found. The steps order by date and then sistemno, and each runs as a fresh query from the
 * current invoice's place.
 */
#include "invoicing/SerbestFaturaService.h"

#include "core/Dm.h"

namespace talvo {

namespace {

// the kind leads the order so that the walk reads its index in order instead of sorting
const QString kArtan = QStringLiteral(" order by tip, tarih, sistemno");
// Reverses every column of kArtan. A previous step takes the first row in this order, which is the
// nearest one before the current invoice.
const QString kAzalan = QStringLiteral(" order by tip desc, tarih desc, sistemno desc");

} // namespace

// The result is a complete term in parentheses even without a filter, so callers can put it
// straight after an and.
QString SerbestFaturaService::hakKosulu(const char* kolon) const
{
    const QString k = m_dm.GetCariKartFiltre(QString::fromLatin1(kolon)).trimmed();
    // tested row by row: an account index taken for it would cost the walk its ordered index
    return k.isEmpty() ? QStringLiteral("(1=1)")
                       : QStringLiteral("(case when ") + k + QStringLiteral(" then 1 else 0 end = 1)");
}

std::optional<Fatura> SerbestFaturaService::oku(qint64 sistemno)
{
    // The right is checked on the header alone, before the whole invoice is loaded.
    const QVariant gorulur = m_dm.DbBaglanti.scalar(
        QStringLiteral("select 1 from om_hr_basfatura where sistemno = :s and ") + hakKosulu("carino"),
        {{QStringLiteral("s"), sistemno}});
    if (!gorulur.isValid())
        return std::nullopt;
    return FaturaDeposu(m_dm).oku(sistemno);
}

QList<SerbestFaturaService::EskiFiyat> SerbestFaturaService::eskiFiyatlar(const QString& cariNo, const QString& hesapNo,
                                                                      const QString& pb)
{
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select first 10 tarih, birimfiyat, bcode, parabirimi, miktar from (select distinct b.tarih, d.birimfiyat, "
        "d.bcode, d.parabirimi, d.miktar from om_hr_detfatura d join om_hr_basfatura b on b.sistemno = d.sistemno "
        "where b.silindi = 0 and b.carino = :c and d.hesapno = :h and d.parabirimi = :p) order by tarih desc"));
    q.bindAll({{QStringLiteral("c"), cariNo}, {QStringLiteral("h"), hesapNo}, {QStringLiteral("p"), pb}}).exec();
    QList<EskiFiyat> r;
    // The price offered is the sum of birimfiyat and bcode. The query returns the newest ten
    // first, and prepending turns them round, so the list runs from oldest to newest.
    while (q.next())
        r.prepend({q.value(0).toDate(), q.value(1).toDouble() + q.value(2).toDouble(), q.value(3).toString().trimmed(),
                   q.value(4).toDouble()});
    return r;
}

std::optional<qint64> SerbestFaturaService::faturaNoIle(const QString& tip, const QString& faturano)
{
    const QVariant v = m_dm.DbBaglanti.scalar(
        QStringLiteral("select first 1 sistemno from om_hr_basfatura where silindi = 0 and tip = :t and faturano = :f "
                       "and ") +
            hakKosulu("carino"),
        {{QStringLiteral("t"), tip}, {QStringLiteral("f"), faturano}});
    if (!v.isValid())
        return std::nullopt;
    return v.toLongLong();
}

// Equal dates are told apart by sistemno. With invoices 5 and 7 on one day and 6 on the next, the
// step after 7 is 6 and the step before it is 5. Comparing sistemno alone would get both the order
// and the neighbours wrong.
std::optional<qint64> SerbestFaturaService::git(const QString& tip, Yon yon, qint64 simdiki)
{
    const QString temel = QStringLiteral("from om_hr_basfatura where tip = :t and silindi = 0 and ") + hakKosulu("carino");
    QVariantMap b{{QStringLiteral("t"), tip}};
    // Takes b by reference, and both calls come before s and d are added to it, so the bindings
    // match a query that names only :t.
    const auto ilkSon = [&](bool ilk) -> std::optional<qint64> {
        const QVariant v = m_dm.DbBaglanti.scalar(QStringLiteral("select first 1 sistemno ") + temel +
                                                      (ilk ? kArtan : kAzalan),
                                                  b);
        if (!v.isValid())
            return std::nullopt;
        return v.toLongLong();
    };
    if (yon == Yon::Ilk)
        return ilkSon(true);
    if (yon == Yon::Son)
        return ilkSon(false);
    // the current invoice's place in the order; not in the list: no move
    b.insert(QStringLiteral("s"), simdiki);
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("select tarih ") + temel + QStringLiteral(" and sistemno = :s"));
    q.bindAll(b).exec();
    if (!q.next())
        return std::nullopt;
    const QVariant tarih = q.value(0);
    b.insert(QStringLiteral("d"), tarih);
    const bool ileri = yon == Yon::Sonraki;
    // dates may be empty (the exchange-difference writer): they come first, as the order puts them
    const QString sonra = tarih.isNull()
                              ? QStringLiteral("((tarih is null and sistemno > :s) or tarih is not null)")
                              : QStringLiteral("(tarih > :d or (tarih = :d and sistemno > :s))");
    const QString once = tarih.isNull() ? QStringLiteral("(tarih is null and sistemno < :s)")
                                        : QStringLiteral("(tarih is null or tarih < :d or (tarih = :d and sistemno < :s))");
    // The conditions for an empty date don't name :d, so its value is taken out again to keep
    // bindings and query in step.
    if (tarih.isNull())
        b.remove(QStringLiteral("d"));
    const QVariant v = m_dm.DbBaglanti.scalar(
        QStringLiteral("select first 1 sistemno ") + temel + QStringLiteral(" and ") + (ileri ? sonra : once) +
            (ileri ? kArtan : kAzalan),
        b);
    // at the ends the walk stays on the current invoice
    return v.isValid() ? v.toLongLong() : simdiki;
}

} // namespace talvo
