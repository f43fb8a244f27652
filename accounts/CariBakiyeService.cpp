/*
 * Builds one SQL statement from the chosen conditions, reads the balances into a local list and
 * only then replaces the caller's table and adds up the totals. There are two forms of the
 * statement: one select per currency joined with union all, or a single one that converts each
 * movement into the display currency. Both share the same from and where text, and so does the
 * query that looks up a missing rate.
 */
#include "accounts/CariBakiyeService.h"

#include "core/Dm.h"
#include "platform/Errors.h"
#include "platform/MemTable.h"

namespace talvo {

namespace {

const QStringList kParaBirimleri{QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"),
                                 QStringLiteral("GBP")};

// Gives the conversion factor of one movement, from its own currency, date and stored rates. It
// refers to the alias ch and to three named parameters, so it fits only into statements that have
// both; a null result means no rate was found.
const QString kFaktor = QStringLiteral(
    "(select kur from getdokumkur(:kurtipi, ch.dparabirimi, :dokumpb, ch.tarih, ch.kur1, ch.kur2, ch.kur3, "
    "ch.kur4, ch.kur5, ch.kur6, ch.kur7, ch.kur8, ch.kur9, :bugun))");

} // namespace

const QStringList& CariBakiyeService::dokumParaBirimleri()
{
    static const QStringList l = QStringList{QStringLiteral("Hepsi")} + kParaBirimleri;
    return l;
}

// Does nothing when the table already has fields, so the form's constructor and yenile can both
// call it. The field order must match the values that yenile appends by position.
void CariBakiyeService::alanlar(MemTable& mt)
{
    if (mt.fieldCount() == 0) {
        mt.addField(QStringLiteral("CariNo"));
        mt.addField(QStringLiteral("CariUnvan"));
        mt.addField(QStringLiteral("Bakiye"), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
        mt.addField(QStringLiteral("iL"));
        mt.addField(QStringLiteral("Tel"));
        mt.addField(QStringLiteral("ParaBirimi"));
        mt.addField(QStringLiteral("MsTip"));
    }
}

CariBakiyeToplam CariBakiyeService::yenile(const CariBakiyeKosul& k, MemTable& mt)
{
    QVariantMap p;
    QStringList w{QStringLiteral("ch.silindi = 0"), QStringLiteral("ch.carino = vc.kartno"),
                  QStringLiteral("ch.carino not containing 'KAPALI'"),
                  QStringLiteral("ch.karsiliksiz = :karsiliksiz")};
    p.insert(QStringLiteral("karsiliksiz"), k.karsiliksiz);
    QStringList pb;
    // Each currency gets its own parameter: TL and USD give "(ch.parabirimi = :pb0 or
    // ch.parabirimi = :pb1)". The brackets keep the "or" from loosening the other conditions.
    for (int i = 0; i < k.paraBirimleri.size(); ++i) {
        pb << QStringLiteral("ch.parabirimi = :pb%1").arg(i);
        p.insert(QStringLiteral("pb%1").arg(i), k.paraBirimleri[i]);
    }
    if (!pb.isEmpty())
        w << u'(' + pb.join(QStringLiteral(" or ")) + u')';
    w << (k.faturali ? QStringLiteral("ch.drm in ('1', '2')") : QStringLiteral("ch.drm in ('1', '3')"));
    if (!k.kartTipi.isEmpty()) {
        w << QStringLiteral("vc.mstip like :msTip");
        p.insert(QStringLiteral("msTip"), k.kartTipi);
    }
    if (!k.secenek.isEmpty()) {
        w << QStringLiteral("ch.carino starting with :secenek");
        p.insert(QStringLiteral("secenek"), k.secenek);
    }
    if (k.tarih) {
        w << QStringLiteral("ch.tarih <= :tarih");
        p.insert(QStringLiteral("tarih"), *k.tarih);
    }
    // The permission text is SQL that goes into the statement as it stands, so it has to use the
    // aliases ch and vc. The brackets keep an "or" inside it from bypassing the conditions before
    // it.
    if (!m_dm.CariYetkim.trimmed().isEmpty())
        w << u'(' + m_dm.CariYetkim + u')';
    const QString kaynak = QStringLiteral(" from om_hr_carihareket ch, v_carihesaplar vc where ") +
                           w.join(QStringLiteral(" and "));

    QString sql;
    const bool hepsi = !kParaBirimleri.contains(k.dokumPB);
    if (hepsi) {
        QStringList parcalar;
        // Each currency has its own pair of amount columns, for example dborc_usd and dalacak_usd,
        // so each needs its own select. The combined rows are sorted by account and then by
        // currency.
        for (const QString& c : kParaBirimleri) {
            const QString s = c.toLower();
            parcalar << QStringLiteral("select ch.carino, vc.unvan, sum(coalesce(ch.dborc_%1, 0) - coalesce(ch.dalacak_%1, 0)), "
                                       "vc.il, vc.telno, ch.parabirimi, vc.mstip")
                                .arg(s) +
                            kaynak + QStringLiteral(" and ch.parabirimi = '%1' group by ch.carino, vc.unvan, vc.il, "
                                                    "vc.telno, ch.parabirimi, vc.mstip")
                                         .arg(c);
        }
        sql = parcalar.join(QStringLiteral(" union all ")) + QStringLiteral(" order by 1, 6");
    } else {
        // These three parameters are added only here because the unconverted statement has no such
        // placeholders.
        p.insert(QStringLiteral("kurtipi"), m_dm.FinansKurTipi);
        p.insert(QStringLiteral("dokumpb"), k.dokumPB);
        p.insert(QStringLiteral("bugun"), TDm::GetSqlDate());
        // one pass converts and counts the movements without a rate; the list stops on any,
        // it is never converted with a made-up factor
        sql = QStringLiteral("select carino, unvan, sum(tutar * f), il, telno, cast(:dokumpb as varchar(5)), mstip, "
                             "sum(iif(f is null, 1, 0)) from (select ch.carino, vc.unvan, vc.il, vc.telno, vc.mstip, "
                             "coalesce(ch.borc, 0) - coalesce(ch.alacak, 0) as tutar, ") +
              kFaktor + QStringLiteral(" as f") + kaynak +
              QStringLiteral(") group by carino, unvan, il, telno, mstip order by 1");
    }
    SqlQuery q = m_dm.DbBaglanti.query(sql);
    q.bindAll(p).exec();
    QList<QVariantList> satirlar;
    bool kurEksik = false;
    while (q.next()) {
        // Column 7, the count of movements without a rate, exists only in the converted statement,
        // so hepsi must be tested first.
        if (!hepsi && q.value(7).toInt() > 0) {
            kurEksik = true;
            break;
        }
        const double bakiye = q.value(2).toDouble();
        // The band applies to the finished sum of a row. With 0 and 100 a balance of 40 is
        // skipped, while 0, 100 and -5 stay; a skipped row is missing from the totals too.
        if (k.haricBant && bakiye > k.haricBant->first && bakiye < k.haricBant->second)
            continue;
        // The code is trimmed because the totals below compare it exactly; a padded "TL " would be
        // counted nowhere.
        satirlar.append({q.value(0), q.value(1), bakiye, q.value(3), q.value(4), q.value(5).toString().trimmed(),
                         q.value(6)});
    }
    if (kurEksik) {
        // Runs with the same conditions and parameters as the list, so it finds one of the
        // movements that stopped it. One is enough, as the message names a single currency and
        // date.
        SqlQuery eksik = m_dm.DbBaglanti.query(QStringLiteral("select first 1 ch.dparabirimi, ch.tarih") + kaynak +
                                               QStringLiteral(" and ") + kFaktor + QStringLiteral(" is null"));
        eksik.bindAll(p).exec();
        eksik.next();
        throw Error(QStringLiteral("%1 için %2 tarihli kur bulunamadı; bakiyeler %3 olarak gösterilemiyor.")
                        .arg(eksik.value(0).toString(), eksik.value(1).toDate().toString(QStringLiteral("dd.MM.yyyy")),
                             k.dokumPB));
    }
    alanlar(mt);
    CariBakiyeToplam t;
    mt.beginUpdate();
    mt.clear();
    for (const QVariantList& s : satirlar) {
        mt.appendRow(s);
        const QString c = s[5].toString();
        const double b = s[2].toDouble();
        if (c == QLatin1String("TL"))
            t.tl += b;
        else if (c == QLatin1String("USD"))
            t.usd += b;
        else if (c == QLatin1String("EUR"))
            t.eur += b;
        else if (c == QLatin1String("GBP"))
            t.gbp += b;
    }
    mt.endUpdate();
    return t;
}

} // namespace talvo
