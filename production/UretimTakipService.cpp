/*
 * Reads the production orders that match a model code, a stock code or an order number, and then
 * the goods movements of one of them. ust() runs first and gives the upper rows; a chosen row goes
 * back into alt(), which matches the station movements and receipts from production through their
 * kokueno. Both methods group and sum in SQL, then turn the result into structs and add the
 * display names from m_dm. Nothing is kept between calls, so the caller has to pass the same mode
 * and code to both.
 */
#include "production/UretimTakipService.h"

#include "core/Dm.h"
#include "platform/Database.h"
#include "platform/Errors.h"

namespace talvo {

// The mode picks one of three fixed conditions, and arg() puts that text into the statement. The
// code typed by the user travels separately as the bound value k. A null silindi counts as not
// deleted.
QList<TakipUst> UretimTakipService::ust(TakipModu mod, const QString& kod)
{
    QList<TakipUst> out;
    QVariant deger = kod.trimmed();
    if (mod == TakipModu::UretimEmri) {
        // The order number is compared as an integer, so "12a" or an empty text ends in
        // ConvertError before any query runs.
        bool ok = false;
        deger = kod.trimmed().toLongLong(&ok);
        if (!ok)
            throw ConvertError(QStringLiteral("'%1' geçerli bir sayı değil!").arg(kod.trimmed()));
    }
    const bool stok = mod == TakipModu::Stok;
    const QString kosul = mod == TakipModu::Model  ? QStringLiteral("d.modelkod=:k")
                          : stok                  ? QStringLiteral("d.stokkod=:k")
                                                  : QStringLiteral("b.uretimemrino=:k");
    SqlQuery q = m_dm.DbBaglanti.query(
        stok ? QStringLiteral("Select b.uretimemrino, b.tarih, d.sirano, d.stokkod, sum(d.miktar), sum(d.bmiktar), "
                              "d.siparisno From tek_hr_basuretimemri b Join tek_hr_deturetimemri d On "
                              "d.uretimemrino=b.uretimemrino Where coalesce(b.silindi, 0)=0 and %1 Group By "
                              "b.uretimemrino, b.tarih, d.sirano, d.stokkod, d.siparisno Order By b.uretimemrino, b.tarih")
                   .arg(kosul)
             : QStringLiteral("Select b.uretimemrino, b.tarih, 0, d.modelkod, sum(d.miktar), sum(d.bmiktar), "
                              "d.siparisno From tek_hr_basuretimemri b Join tek_hr_deturetimemri d On "
                              "d.uretimemrino=b.uretimemrino Where coalesce(b.silindi, 0)=0 and %1 Group By "
                              "b.uretimemrino, b.tarih, d.modelkod, d.siparisno Order By b.uretimemrino, b.tarih")
                   .arg(kosul));
    q.bind(QStringLiteral("k"), deger).exec();
    while (q.next()) {
        TakipUst u;
        u.hareketNo = q.value(0).toLongLong();
        u.tarih = q.value(1).toDate();
        // In the stock mode this is the real order line, which alt() later matches with
        // kokuesirano. The other modes select a constant 0 and number the rows here: 1, 2, 3.
        u.siraNo = stok ? q.value(2).toInt() : int(out.size()) + 1;
        u.kod = q.value(3).toString().trimmed();
        u.miktar = q.value(4).toDouble();
        u.bMiktar = q.value(5).toDouble();
        u.siparisNo = q.value(6).toLongLong();
        out << u;
    }
    // The names are looked up after the result has been read to its end, so no lookup falls
    // between two fetches.
    for (TakipUst& u : out)
        u.unvan = stok ? m_dm.GetStokKodUnvanList(u.kod) : m_dm.GetModelKodUnvanList(u.kod);
    return out;
}

// In the order mode satir is not used and the number comes from kod, so the list covers the whole
// order whichever upper row was chosen.
QList<TakipAlt> UretimTakipService::alt(TakipModu mod, const TakipUst& satir, const QString& kod)
{
    QList<TakipAlt> out;
    const bool stok = mod == TakipModu::Stok;
    const QString kodKolonu = stok ? QStringLiteral("d.stokkod") : QStringLiteral("d.modelkod");
    QString kosul;
    QVariantMap b;
    if (mod == TakipModu::Model) {
        kosul = QStringLiteral("d.kokueno=:u and d.modelkod=:k");
        b = {{QStringLiteral("u"), satir.hareketNo}, {QStringLiteral("k"), satir.kod}};
    } else if (stok) {
        // One order can hold the same stock code on several lines, hence the extra match on the
        // line number.
        kosul = QStringLiteral("d.kokueno=:u and d.kokuesirano=:s and d.stokkod=:k");
        b = {{QStringLiteral("u"), satir.hareketNo}, {QStringLiteral("s"), satir.siraNo}, {QStringLiteral("k"), satir.kod}};
    } else {
        // every line of the order, in both parts
        kosul = QStringLiteral("d.kokueno=:u");
        b = {{QStringLiteral("u"), kod.trimmed().toLongLong()}};
    }
    // Both halves call their line table d, so one code column and one condition fit both. Sorting
    // by ta puts IST before UMG, then goes by date and number, the order the running total below
    // relies on. Unit price is part of the grouping, so one movement with two prices gives two
    // rows.
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("Select * From (Select h.hareketno, h.tarih, 'IST' as ta, h.istasyonno as istasyon, h.fasoncukod "
                       "as fasoncu, %1 as kod, sum(d.miktar) as miktar, sum(d.bmiktar) as bmiktar, d.birimfiyat as bf, "
                       "d.parabirimi as pb From tek_hr_basistasyonhareket h Join tek_hr_detistasyonhareket d On "
                       "d.hareketno=h.hareketno Where coalesce(h.silindi, 0)=0 and %2 Group By h.hareketno, h.tarih, "
                       "h.istasyonno, h.fasoncukod, %1, d.birimfiyat, d.parabirimi "
                       "Union All Select h.hareketno, h.tarih, 'UMG', 'URETIM', 'URETIM', %1, sum(d.miktar), cast(0 as double precision), "
                       "d.birimfiyat, 'TL' From sss_hr_basuretimdenmalgiris h Join sss_hr_deturetimdenmalgiris d On "
                       "d.hareketno=h.hareketno Where coalesce(h.silindi, 0)=0 and %2 Group By h.hareketno, h.tarih, %1, "
                       "d.birimfiyat) x Order By x.ta, x.tarih, x.hareketno")
            .arg(kodKolonu, kosul));
    q.bindAll(b).exec();
    double biten = 0;
    while (q.next()) {
        TakipAlt a;
        a.hareketNo = q.value(0).toLongLong();
        a.tarih = q.value(1).toDate();
        a.tabloAdi = q.value(2).toString().trimmed();
        a.istasyon = q.value(3).toString().trimmed();
        a.fasoncu = q.value(4).toString().trimmed();
        a.kod = q.value(5).toString().trimmed();
        a.miktar = q.value(6).toDouble();
        a.bMiktar = q.value(7).toDouble();
        a.bf = q.value(8).toDouble();
        a.pb = q.value(9).toString().trimmed();
        if (a.pb.isEmpty())
            a.pb = QStringLiteral("TL");
        a.siraNo = stok ? 0 : int(out.size()) + 1;
        // Receipts of 30 and 20 get the finished quantities 30 and 50, while rows of other
        // stations keep 0. In the order mode the total runs on across the models of the order.
        if (a.istasyon == QLatin1String("URETIM")) {
            biten += a.miktar;
            a.bitenMiktar = biten;
        }
        out << a;
    }
    for (TakipAlt& a : out)
        a.unvan = stok ? m_dm.GetStokKodUnvanList(a.kod) : m_dm.GetModelKodUnvanList(a.kod);
    return out;
}


} // namespace talvo
