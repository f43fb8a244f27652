/*
 * Keeps purchase-order lines in step with the receipts that refer to them. kontrol refuses lines
 * that do not fit their order, geriAl takes the stored receipt's quantities back off the order,
 * satirYazildi books the new ones and takip then sets the order lines' status from the result. The
 * steps share m_onceki: kontrol empties it and geriAl fills it, so kontrol has to come first and
 * takip last. The bookings go through DbWrite, while the checks read through DbBaglanti.
 */
#include "stock/movements/MalGirisSiparis.h"

#include "core/Dm.h"
#include "core/SqlText.h"
#include "platform/Database.h"
#include "stock/movements/SiparisBagi.h"

namespace talvo {

namespace {

QString uyumsuzStok(qint64 no, const QString& stokKod)
{
    return QStringLiteral("Sipariş ile uyumsuz stok kodu tespit edildi. Sipariş No:%1  - Stok Kodu:%2").arg(no).arg(stokKod);
}

} // namespace

// Tests in two steps so that the message can name the cause: first that the order has a line with
// this stock code, then that its header belongs to the account and is valid on the day. Both date
// bounds are inclusive, so an order ending today still passes.
QString MalGirisSiparisKancasi::siparisHatasi(TDm& dm, const QString& hesapNo, qint64 no, const QString& stokKod,
                                              const QDate& bugun)
{
    const bool satirVar = dm.DbBaglanti
                              .scalar(QStringLiteral("Select First 1 1 From sss_hr_detsatinalmasiparis "
                                                     "Where hareketno=:hareketno and stokkod=:stokkod"),
                                      {{QStringLiteral("hareketno"), no}, {QStringLiteral("stokkod"), stokKod}})
                              .isValid();
    if (!satirVar)
        return uyumsuzStok(no, stokKod);
    const bool basVar =
        dm.DbBaglanti
            .scalar(QStringLiteral("Select First 1 1 From sss_hr_bassatinalmasiparis Where hareketno=:hareketno "
                                   "and carino=:carino and bastarih<=:bugun and bittarih>=:bugun"),
                    {{QStringLiteral("hareketno"), no}, {QStringLiteral("carino"), hesapNo},
                     {QStringLiteral("bugun"), bugun}})
            .isValid();
    if (!basVar)
        return QStringLiteral("Cari veya tarih ile uyumsuz sipariş no  tespit edildi. Sipariş No:%1").arg(no);
    return QString();
}

void MalGirisSiparisKancasi::kontrol(TDm& dm, const StokBelgesi& b)
{
    // A new receipt has nothing to take back; without this, takip would also touch order lines
    // left over from an earlier save.
    m_onceki.clear();
    // the order's validity is checked against today, not the receipt's date
    const QDate bugun = QDate::currentDate();
    for (const StokSatiri& s : b.satirlar) {
        // A line without an order number is not linked and needs no check.
        if (siparisNo(s) == 0)
            continue;
        const QString hata = siparisHatasi(dm, b.hesapNo, siparisNo(s), s.stokKod, bugun);
        if (!hata.isEmpty())
            throw StokRed(hata, QStringLiteral("dbgTV"));
    }
}

// Adds a signed quantity to the order line's received total, counting a null total as 0, and
// returns the number of rows changed so that the caller can tell whether the line was found. The
// stock code joins the condition unless it is null; an empty but non-null code is still compared.
int MalGirisSiparisKancasi::miktarEkle(TDm& dm, qint64 no, int sno, double miktar, const QString& stokKod)
{
    // booked on the linked line only: the order's other lines of the same stock are its own
    return dm.DbWrite.exec(
        QStringLiteral("Update sss_hr_detsatinalmasiparis Set bmiktar=coalesce(bmiktar, 0)+:miktar "
                       "Where hareketno=:hareketno and sirano=:sirano%1")
            .arg(stokKod.isNull() ? QString() : QStringLiteral(" and stokkod=:stokkod")),
        stokKod.isNull() ? QVariantMap{{QStringLiteral("miktar"), miktar},
                                       {QStringLiteral("hareketno"), no},
                                       {QStringLiteral("sirano"), sno}}
                         : QVariantMap{{QStringLiteral("miktar"), miktar},
                                       {QStringLiteral("hareketno"), no},
                                       {QStringLiteral("sirano"), sno},
                                       {QStringLiteral("stokkod"), stokKod}});
}

void MalGirisSiparisKancasi::satirYazildi(TDm& dm, const StokBelgesi&, const StokSatiri& s)
{
    // the linked line must still be there with the line's stock code, else nothing is booked
    if (siparisNo(s) > 0 && miktarEkle(dm, siparisNo(s), sipSNo(s), s.miktar, s.stokKod) != 1)
        throw StokRed(uyumsuzStok(siparisNo(s), s.stokKod), QStringLiteral("dbgTV"));
}

// Undoes the bookings of the receipt as stored, so it must run while the old detail rows are still
// there. If a line of 5 is changed to 8, this books -5 and satirYazildi then +8, a net 3 more on
// the order line. The row count is not checked, so an order line that is gone does not stop the
// change.
void MalGirisSiparisKancasi::geriAl(TDm& dm, qint64 hareketNo)
{
    m_onceki.clear();
    SqlQuery q = dm.DbWrite.query(QStringLiteral("Select siparisno, sipsno, miktar From sss_hr_detmalgiris "
                                                 "Where hareketno=:hareketno and siparisno>0"));
    q.bind(QStringLiteral("hareketno"), hareketNo).exec();
    // The rows are read out in full first, so the updates do not run in the middle of the fetch on
    // the same connection.
    QList<std::tuple<qint64, int, double>> satirlar;
    while (q.next())
        satirlar.append({q.value(0).toLongLong(), q.value(1).toInt(), q.value(2).toDouble()});
    for (const auto& [no, sno, miktar] : satirlar) {
        miktarEkle(dm, no, sno, -miktar, QString());
        // Two receipt lines may point to one order line; it is remembered once, though both
        // quantities are taken back.
        if (!m_onceki.contains(qMakePair(no, sno)))
            m_onceki.append(qMakePair(no, sno));
    }
}

// Sets the status from the totals, so the bookings must be finished. The old links count as well
// as the new ones: a line moved from one order to another may reopen the first and close the
// second. On a delete just the old links matter. With 10 ordered, 10 or more received gives status
// 2, while 7 gives 0.
void MalGirisSiparisKancasi::takip(TDm& dm, const StokBelgesi& b, bool silme)
{
    QList<QPair<qint64, int>> satirlar = m_onceki;
    if (!silme)
        for (const StokSatiri& s : b.satirlar)
            if (siparisNo(s) > 0 && !satirlar.contains(qMakePair(siparisNo(s), sipSNo(s))))
                satirlar.append(qMakePair(siparisNo(s), sipSNo(s)));
    for (const auto& [no, sno] : satirlar)
        dm.DbWrite.exec(QStringLiteral("Update sss_hr_detsatinalmasiparis Set sipdurum=iif(coalesce(miktar, 0)-"
                                       "coalesce(bmiktar, 0)<=0, 2, 0) Where hareketno=:hareketno and sirano=:sirano"),
                        {{QStringLiteral("hareketno"), no}, {QStringLiteral("sirano"), sno}});
}

// Builds the query in three layers because an alias cannot be reused in the Select that defines
// it: z gathers Gelen and Donen, y derives Giden, and the outer one derives Kalan. With 12
// ordered, 10 received and 3 returned, Giden is 7 and Kalan 5. While Giden is null, Kalan is null
// too. Receipts and returns whose header is marked silindi are left out, and so are lines that
// takip has set to status 2.
QString MalGirisSiparisKancasi::siparisSatirlariSql(const QString& hesapNo, const QDate& bugun,
                                                    const QString& paraBirimi)
{
    // Giden: received against the order and stock code less what went back; empty while
    // neither happened
    const QString z = QStringLiteral(
        "Select d.hareketno as HareketNo, d.barkodno as BarkodNo, d.miktar as Miktar, b.tarih as Tarih, "
        "d.stokkod as StokKod, s.unvan as StokUnvan, d.sirano as SiraNo, d.modelkod, d.parabirimi, d.tekhno, "
        "d.teksno, "
        "(Select sum(g.miktar) From sss_hr_detmalgiris g Join sss_hr_basmalgiris gb On gb.hareketno=g.hareketno "
        "Where g.siparisno=d.hareketno and g.stokkod=d.stokkod and gb.silindi=0) as Gelen, "
        "(Select sum(i.miktar) From sss_hr_detalisiade i Join sss_hr_basalisiade ib On ib.hareketno=i.hareketno "
        "Where i.siparisno=d.hareketno and i.stokkod=d.stokkod and ib.silindi=0) as Donen "
        "From sss_hr_detsatinalmasiparis d "
        "Join sss_hr_bassatinalmasiparis b On b.hareketno=d.hareketno "
        "Left Join sss_kr_stokkart s On s.stokkod=d.stokkod "
        "Where coalesce(d.sipdurum, 0)=0 and b.carino=%1 and b.bastarih<=%2 and b.bittarih>=%2 and "
        "d.parabirimi=%3");
    const QString y = QStringLiteral(
        "Select z.*, iif(z.Gelen is null and z.Donen is null, null, coalesce(z.Gelen, 0)-coalesce(z.Donen, 0)) "
        "as Giden From (%1) z");
    // The thirteen columns here match the thirteen widths of kGenislikler, so a change to one
    // needs a change to the other. The innermost text is filled first and inserted whole into the
    // next, so a percent sign inside a quoted value is not taken for a placeholder.
    return QStringLiteral("Select y.HareketNo, y.BarkodNo, y.Miktar, y.Tarih, y.StokKod, y.StokUnvan, "
                          "y.Miktar-y.Giden as Kalan, y.Giden, y.SiraNo, y.modelkod, y.parabirimi, y.tekhno, "
                          "y.teksno From (%1) y Order By y.HareketNo, y.SiraNo")
        .arg(y.arg(z.arg(sqlQuote(hesapNo), sqlQuote(bugun.toString(QStringLiteral("yyyy-MM-dd"))),
                         sqlQuote(paraBirimi))));
}

} // namespace talvo
