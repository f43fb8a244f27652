/*
 * Lists transfers for approval, flips their approval flag and reads the lines of one transfer.
 * Unpriced and priced transfers live in separate header and line tables, and the number tip (1 or
 * 2) tells them apart on the whole path: liste sets it on each row, kaydet picks the header table
 * by it, satirlar the line table. Both liste and kaydet limit the work to the warehouses that
 * sss_pr_deponakil gives the current user.
 */
#include "stock/movements/NakilOnayService.h"

#include "core/Dm.h"

namespace talvo {

namespace {

// Indexed by tip - 1, so the order must stay: tip 1 gives sss_hr_basnakil, tip 2
// sss_hr_basnakilfiyatli.
const char* const kBas[] = {"sss_hr_basnakil", "sss_hr_basnakilfiyatli"};

// A statement that includes this condition must also bind :kullaniciadi.
QString kullaniciDepolari()
{
    return QStringLiteral("gittigidepokod in (select depokod from sss_pr_deponakil where kullaniciadi=:kullaniciadi)");
}

} // namespace

QList<NakilOnaySatiri> NakilOnayService::liste(bool onaylananlar, const QDate& bas, const QDate& bit)
{
    // the user's warehouses drive the join, so the target index picks the headers
    const QString kosul = QStringLiteral("p.kullaniciadi=:kullaniciadi and b.silindi=0 and b.onay=%1%2")
                              .arg(onaylananlar ? QStringLiteral("1") : QStringLiteral("0"),
                                   onaylananlar ? QStringLiteral(" and b.tarih between :trh1 and :trh2") : QString());
    // Both halves of the union return the same eight columns, so the unpriced half fills in an
    // empty carino and a zero tutar. The same condition replaces both %1 marks. The inner join to
    // the lines drops a transfer without lines, and the grouping leaves one row per header with
    // its summed quantity. The order is by tip, then by hareketno.
    const QString sql =
        QStringLiteral("Select 1 as tip, b.tarih, b.hareketno, b.geldigidepokod, b.gittigidepokod, "
                       "cast('' as varchar(50)) as carino, sum(d.miktar) as miktar, cast(0 as double precision) as tutar "
                       "From sss_pr_deponakil p Join sss_hr_basnakil b on b.gittigidepokod=p.depokod "
                       "Join sss_hr_detnakil d on d.hareketno=b.hareketno Where %1 "
                       "Group By b.tarih, b.hareketno, b.geldigidepokod, b.gittigidepokod "
                       "Union All "
                       "Select 2, b.tarih, b.hareketno, b.geldigidepokod, b.gittigidepokod, b.carino, "
                       "sum(d.miktar), sum(d.tutar) "
                       "From sss_pr_deponakil p Join sss_hr_basnakilfiyatli b on b.gittigidepokod=p.depokod "
                       "Join sss_hr_detnakilfiyatli d on d.hareketno=b.hareketno "
                       "Where %1 Group By b.tarih, b.hareketno, b.geldigidepokod, b.gittigidepokod, b.carino "
                       "Order By 1, 3")
            .arg(kosul);
    SqlQuery q = m_dm.DbBaglanti.query(sql);
    q.bind(QStringLiteral("kullaniciadi"), m_dm.glbKullaniciAdi);
    // The date placeholders are in the SQL just for approved transfers, so they are bound under
    // the same condition.
    if (onaylananlar)
        q.bind(QStringLiteral("trh1"), bas).bind(QStringLiteral("trh2"), bit);
    q.exec();
    QList<NakilOnaySatiri> r;
    while (q.next()) {
        NakilOnaySatiri s;
        s.tip = q.value(0).toInt();
        s.tarih = q.value(1).toDate();
        s.hareketNo = q.value(2).toLongLong();
        s.geldigiDepoKod = q.value(3).toString().trimmed();
        s.gittigiDepoKod = q.value(4).toString().trimmed();
        s.cariNo = q.value(5).toString().trimmed();
        s.miktar = q.value(6).toDouble();
        s.tutar = q.value(7).toDouble();
        r << s;
    }
    return r;
}

int NakilOnayService::kaydet(const QList<NakilOnaySatiri>& isaretli, bool onaylananlar)
{
    if (isaretli.isEmpty())
        return 0;
    int atlanan = 0;
    m_dm.writeTransaction([&] {
        // Reset inside the block, so the count starts afresh should the block run more than once.
        atlanan = 0;
        for (const NakilOnaySatiri& s : isaretli) {
            // Guards the index into kBas: a tip of 3 would read past its two entries.
            if (s.tip != 1 && s.tip != 2)
                throw Error(QStringLiteral("Geçersiz nakil tipi: %1").arg(s.tip));
            // only a row still as it was listed changes
            const int n = m_dm.DbWrite.exec(
                QStringLiteral("Update %1 Set onay=:yeni Where hareketno=:hareketno and silindi=0 and onay=:eski and %2")
                    .arg(QLatin1String(kBas[s.tip - 1]), kullaniciDepolari()),
                {{QStringLiteral("yeni"), onaylananlar ? 0 : 1},
                 {QStringLiteral("eski"), onaylananlar ? 1 : 0},
                 {QStringLiteral("hareketno"), s.hareketNo},
                 {QStringLiteral("kullaniciadi"), m_dm.glbKullaniciAdi}});
            // With three ticked rows of which another user has just approved one, that update
            // matches no row, the other two change and the result is 1.
            if (n != 1)
                ++atlanan;
        }
    });
    return atlanan;
}

QList<NakilOnayDetay> NakilOnayService::satirlar(int tip, qint64 hareketNo)
{
    // The unpriced table gives constant zeros for price and amount, so both queries are read by
    // the same column positions. Any tip other than 2 reads the unpriced lines.
    const QString sql =
        tip == 2 ? QStringLiteral("Select stokkod, miktar, birimfiyat, tutar From sss_hr_detnakilfiyatli "
                                  "Where hareketno=:hareketno Order By sirano")
                 : QStringLiteral("Select stokkod, miktar, 0 as birimfiyat, 0 as tutar From sss_hr_detnakil "
                                  "Where hareketno=:hareketno Order By sirano");
    SqlQuery q = m_dm.DbBaglanti.query(sql);
    q.bind(QStringLiteral("hareketno"), hareketNo).exec();
    QList<NakilOnayDetay> r;
    while (q.next())
        r << NakilOnayDetay{q.value(0).toString().trimmed(), q.value(1).toDouble(), q.value(2).toDouble(),
                            q.value(3).toDouble()};
    return r;
}

} // namespace talvo
