/*
 * Builds the statement rows: topla checks the filters, reads the carry-over sums, runs one ledger
 * query and walks its result once, keeping running balances per account. That walk depends on the
 * query sorting by account first, since a change of carino is what resets the balances and brings
 * in the carry-over row. Rows go into mt by position, so the field order in alanlar and the two
 * appendRow lists have to change together. A refusal from the progress callback empties mt again.
 */
#include "accounts/CariEkstreService.h"

#include "accounts/OzelCariService.h"
#include "platform/Database.h"
#include "platform/MemTable.h"
#include "platform/MemTableFields.h"

#include <QHash>
#include <QStringList>

namespace talvo {

void CariEkstreService::alanlar(MemTable& mt)
{
    // Fields are defined once; a table used for a second run keeps the ones it has.
    if (mt.fieldCount() > 0)
        return;
    constexpr auto S = QMetaType::QString, D = QMetaType::Double, I = QMetaType::Int, T = QMetaType::QDate;
    const char* const para = "###,##0.00";
    addFields(mt, {{"RecNo", I}, {"CariNo", S}, {"CariBoyut", S}, {"CariUnvan", S}, {"Tarih", T}, {"Aciklama", S},
                   {"Drm", S}, {"Karsiliksiz", S}, {"Borc", D, para}, {"Alacak", D, para}, {"Bakiye", D, para},
                   {"ParaBirimi", S}, {"DBorc", D, para}, {"DAlacak", D, para}, {"DBakiye", D, para},
                   {"DParaBirimi", S}, {"SiraNo", I}, {"OriginTablo", S}, {"OriginId", S}, {"MutabakatTarih", T}});
}

bool CariEkstreService::topla(const CariEkstreFiltre& f, const QString& bicim, MemTable& mt,
                              const std::function<bool(int)>& devam)
{
    CariEkstreFiltreService::denetle(f);
    const QString sn = CariEkstreFiltreService::sonek(f);
    const QString pb = OzelCariService::gecerliPB(f.dokumPB);
    const bool devirli = f.devirli();
    const bool ikinci = bicim == QLatin1String("2");

    // carry-over sums of every account in one read: an account without earlier rows has none
    const auto devirler = m_filtre.devirler(m_dm.DbBaglanti, f);

    const SqlKosul k = m_filtre.kosul(f, true);
    // the second layout: one row per document with its amounts summed
    const QString tutar = ikinci ? QStringLiteral("cast(sum(coalesce(%1, 0)) as double precision)")
                                 : QStringLiteral("cast(coalesce(%1, 0) as double precision)");
    QStringList tutarlar;
    for (const QString& alan : {QStringLiteral("borc"), QStringLiteral("alacak"), QStringLiteral("dborc_") + sn,
                                QStringLiteral("dalacak_") + sn})
        tutarlar << tutar.arg(alan);
    // The loop reads these columns by number: 0 carino, 1 the description, 2 tarih, 3 karsiliksiz,
    // 4 drm, 5 to 8 the amounts, 9 parabirimi, 10 and 11 the source. In the second layout the
    // description is put together, so originid 15 with origintablo X reads "15 nolu X", and drm is
    // the constant 2 because it is not a grouping column.
    QString sql = QStringLiteral("select carino, %1, tarih, karsiliksiz, %2, %3, parabirimi, origintablo, originid "
                                 "from om_hr_carihareket where silindi = 0%4")
                      .arg(ikinci ? QStringLiteral("cast(originid as varchar(50)) || ' nolu ' || "
                                                   "cast(origintablo as varchar(50))")
                                  : QStringLiteral("cast(aciklama as varchar(500))"),
                           ikinci ? QStringLiteral("cast('2' as varchar(1))") : QStringLiteral("drm"),
                           tutarlar.join(QStringLiteral(", ")), k.sql);
    // Each variant must keep carino in front. In the second layout a document whose rows differ in
    // date, currency or karsiliksiz gives one row per combination, as those are grouping columns
    // too.
    if (!ikinci)
        sql += devirli ? QStringLiteral(" order by carino, tarih, hareketno")
                       : QStringLiteral(" order by carino, tarih, saat, hareketno, origintablo, originid");
    else
        sql += QStringLiteral(" group by carino, karsiliksiz, parabirimi, tarih, origintablo, originid") +
               (devirli ? QStringLiteral(" order by carino, tarih, origintablo, originid")
                        : QStringLiteral(" order by carino, karsiliksiz, parabirimi, tarih, origintablo, originid"));
    SqlQuery q = m_dm.DbBaglanti.query(sql);
    q.bindAll(k.params).exec();

    // mt is touched only after the query has been executed, so an error from exec leaves the
    // earlier rows in place.
    alanlar(mt);
    mt.beginUpdate();
    mt.clear();
    const auto boyut = [](const QString& k) { return k == QLatin1String("0") ? QStringLiteral("Cari") : QStringLiteral("Karşılıksız"); };
    // With carry-over on, ledger rows get 2, because the carry-over row is written with 1.
    const int siraNo = devirli ? 2 : 1;
    QString onceki, unvan;
    QDate mutabakat;
    double bakiye = 0, dbakiye = 0;
    int recNo = 0;
    bool kesildi = false;
    while (q.next()) {
        const QString cari = q.value(0).toString();
        // onceki starts out empty, so the recNo test is what lets the first row open an account
        // even if its carino is empty. The title and the mutabakat date are fetched here, once per
        // account, and reused for its rows.
        if (recNo == 0 || cari != onceki) {
            onceki = cari;
            bakiye = dbakiye = 0;
            unvan = m_dm.GetCariUnvanList(cari);
            mutabakat = m_dm.Mutabakat(cari);
            const auto d = devirler.constFind(cari);
            if (d != devirler.cend()) {
                // carried over in the display currency, so no currencies are added together
                bakiye = OzelCariService::yuvarla2(d->dborc - d->dalacak);
                dbakiye = bakiye;
                mt.appendRow(QVariantList{++recNo, cari, QStringLiteral("Cari"), unvan, f.ilkTarih(),
                                          f.tarih1.trimmed() + QStringLiteral(" den öncesi"), QStringLiteral("2"),
                                          QStringLiteral("0"), d->dborc, d->dalacak, bakiye, pb, d->dborc, d->dalacak,
                                          dbakiye, pb, 1, QStringLiteral(" "), QStringLiteral(" "), mutabakat});
            }
        }
        const double borc = q.value(5).toDouble(), alacak = q.value(6).toDouble();
        const double dborc = q.value(7).toDouble(), dalacak = q.value(8).toDouble();
        // With dborc 500 and dalacak 200 carried over, bakiye starts at 300, and a row with borc
        // 100 takes it to 400.
        bakiye = OzelCariService::yuvarla2(bakiye + borc - alacak);
        dbakiye = OzelCariService::yuvarla2(dbakiye + dborc - dalacak);
        const QString kars = q.value(3).toString().trimmed();
        mt.appendRow(QVariantList{++recNo, cari, boyut(kars), unvan, q.value(2).toDate(), q.value(1).toString(),
                                  q.value(4).toString().trimmed(), kars, borc, alacak, bakiye, q.value(9).toString().trimmed(), dborc, dalacak,
                                  dbakiye, pb, siraNo, q.value(10).toString().trimmed(), q.value(11).toString().trimmed(), mutabakat});
        // Asked when a ledger row lands on a multiple of 200; recNo counts carry-over rows as
        // well. Without a callback the run can't be cancelled.
        if (devam && recNo % 200 == 0 && !devam(recNo)) {
            kesildi = true;
            break;
        }
    }
    if (kesildi)
        mt.clear();
    mt.endUpdate();
    return !kesildi;
}

} // namespace talvo
