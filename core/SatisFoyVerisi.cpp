/*
 * Fills memory tables with the rows of a sale or return sheet and settles small questions about
 * its currency sign and account. Each sheet query has two layers: the inner select joins the lines
 * to their cards and puts an empty text where the layout leaves a column out, and the outer one
 * groups by the descriptive columns. Lines that differ only in a blanked column therefore fall
 * into one row, and the column set stays the same for every layout.
 */
#include "core/SatisFoyVerisi.h"

#include "core/Dm.h"
#include "platform/Database.h"
#include "platform/MemTable.h"

namespace talvo {

void satisFoyVerisi(TDm& dm, qint64 hareketNo, FoyKirilim k, MemTable& out)
{
    // fixed fragments by the layout: the colour and the stock code take part only where the
    // lines are summed by them
    const QString renk = k == FoyKirilim::Model ? QStringLiteral("''") : QStringLiteral("coalesce(sk.nitelikveri1, '')");
    // With all other grouped columns equal, two colours of one model make one row for Model and
    // two for the other layouts; only Stok also splits by stock code.
    const QString stok = k == FoyKirilim::Stok ? QStringLiteral("ds.stokkod") : QStringLiteral("''");
    const QString stokUnvan = k == FoyKirilim::Stok ? QStringLiteral("sk.unvan") : QStringLiteral("''");
    // Prices stay in the grouping, so one model sold at two prices keeps two rows. listeiskonto
    // counts only prices below the list: list 100, price 80 and 5 pieces give 100, while price 110
    // gives 0. takim divides the pieces by the group's largest seriadet, 24 by 12 being 2, and
    // nullif makes it null where that is 0. The left joins keep lines whose card is missing; a
    // header without lines gives no rows.
    const QString sql = QStringLiteral(
        "select hareketno, tarih, aciklama, depokod, carino, musteritemsilci, kullanici, indirileniskonto, modelkod, "
        "modelunvan, renk, stokkod, stokunvan, partino, kdvoran, birimfiyat, listefiyat, iskonto, sum(miktar) as "
        "miktar, sum(tutar) as tutar, sum(maxvalue(listefiyat - birimfiyat, 0) * miktar) as listeiskonto, "
        "sum(miktar) / nullif(max(seriadet), 0) as takim from (select bs.hareketno, bs.tarih, bs.aciklama, bs.depokod, "
        "bs.carino, bs.musteritemsilci, k.unvan as kullanici, bs.indirileniskonto, ds.modelkod, mk.unvan as "
        "modelunvan, %1 as renk, %2 as stokkod, %3 as stokunvan, ds.partino, ds.kdvoran, ds.bcode + ds.birimfiyat as "
        "birimfiyat, ds.listefiyat, ds.iskonto, ds.miktar, ds.tutar, sk.seriadet from sss_hr_bassevk bs join "
        "sss_hr_detsevk ds on ds.hareketno = bs.hareketno left join sss_kr_stokkart sk on sk.stokkod = ds.stokkod "
        "left join sss_kr_modelkart mk on mk.modelkod = ds.modelkod left join kullanici k on k.kullaniciadi = "
        "bs.syskullanici where bs.hareketno = :hareketno) group by hareketno, tarih, aciklama, depokod, carino, "
        "musteritemsilci, kullanici, indirileniskonto, modelkod, modelunvan, renk, stokkod, stokunvan, partino, "
        "kdvoran, birimfiyat, listefiyat, iskonto order by modelkod, renk, stokkod, partino")
                            .arg(renk, stok, stokUnvan);
    SqlQuery q = dm.DbBaglanti.query(sql);
    q.bind(QStringLiteral("hareketno"), hareketNo).exec();
    out.loadFrom(q);
}

void satisIadeFoyVerisi(TDm& dm, qint64 hareketNo, bool stokKodaGore, MemTable& out)
{
    // the stock code and its name take part only in the stock layout (fixed fragments)
    const QString stok = stokKodaGore ? QStringLiteral("ds.stokkod") : QStringLiteral("''");
    const QString stokUnvan = stokKodaGore ? QStringLiteral("sk.unvan") : QStringLiteral("''");
    // The outer bcode is the line's bcode plus birimfiyat. As a grouping key it is constant within
    // a row, so tutar comes from the summed quantity: 3 and 2 pieces at 10 give 50. The coalesce
    // calls let lines with a null partino or siparisno group with those holding '' or 0.
    SqlQuery q = dm.DbBaglanti.query(
        QStringLiteral(
            "select hareketno, tarih, aciklama, depokod, carino, parabirimi, kullanici, modelkod, modelunvan, stokkod, "
            "stokunvan, partino, siparisno, kdvoran, bcode, sum(miktar) as miktar, sum(miktar) * bcode as tutar, "
            "sum(iskontotutar) * sum(miktar) as iskontotutar from (select bs.hareketno, bs.tarih, bs.aciklama, "
            "bs.depokod, bs.carino, bs.parabirimi, k.unvan as kullanici, ds.modelkod, mk.unvan as modelunvan, %1 as "
            "stokkod, %2 as stokunvan, coalesce(ds.partino, '') as partino, coalesce(ds.siparisno, 0) as siparisno, "
            "ds.kdvoran, ds.bcode + ds.birimfiyat as bcode, ds.miktar, ds.iskontotutar from sss_hr_bassevkiade bs join "
            "sss_hr_detsevkiade ds on ds.hareketno = bs.hareketno left join sss_kr_stokkart sk on sk.stokkod = "
            "ds.stokkod left join sss_kr_modelkart mk on mk.modelkod = ds.modelkod left join kullanici k on "
            "k.kullaniciadi = bs.syskullanici where bs.hareketno = :hareketno) group by hareketno, tarih, aciklama, "
            "depokod, carino, parabirimi, kullanici, modelkod, modelunvan, stokkod, stokunvan, partino, siparisno, "
            "kdvoran, bcode order by tarih, hareketno, modelkod, stokkod")
            .arg(stok, stokUnvan));
    q.bind(QStringLiteral("hareketno"), hareketNo).exec();
    out.loadFrom(q);
}

void foyFirmaVerisi(TDm& dm, MemTable& out)
{
    // A null part would make the whole joined address null, so each half is coalesced first; trim
    // removes the blank a missing half leaves. An empty table gives no row.
    SqlQuery q = dm.DbBaglanti.query(QStringLiteral(
        "Select First 1 firmaadi, firmaunvan, trim(coalesce(firmaadres1, '') || ' ' || coalesce(firmaadres2, '')) as "
        "adres, firmatelno, firmafaxno From firma"));
    q.exec();
    out.loadFrom(q);
}

QString foyParaSimgesi(const QString& paraBirimi)
{
    // " eur " matches EUR; an empty code falls through to the lira sign.
    const QString pb = paraBirimi.trimmed().toUpper();
    return pb == QLatin1String("USD")   ? QStringLiteral("$")
           : pb == QLatin1String("EUR") ? QStringLiteral("€")
                                        : QStringLiteral("₺");
}

bool foyKapaliHesap(const QString& cariNo, const QString& unvan, bool magazaDahil)
{
    // The words match anywhere in either text, and case counts: "PERAKENDE SATIS" matches,
    // "Perakende" does not.
    for (const char* k : {"KAPALI", "KAPI", "PERAKENDE"})
        if (cariNo.contains(QLatin1String(k)) || unvan.contains(QLatin1String(k)))
            return true;
    // The shop word is looked for in the name alone, not in the account number.
    return magazaDahil && unvan.contains(QLatin1String("MAGAZA"));
}

} // namespace talvo
