/*
 * Builds the SQL for the find list, loads and steps through document numbers, and deletes a stored
 * sale with what hangs on it. The table names come from the till's type record, so one set of code
 * serves sales, returns and the store exchange. The navigation methods work as a pair: the
 * ascending list that numaralar reads is what git steps through. The delete runs in a single write
 * transaction that first claims the header, then follows the numbers stored in it to the linked
 * records.
 */
#include "pos/HizliSatisBelge.h"

#include "core/BelgeGezinti.h"
#include "core/DegisiklikDenetimi.h"
#include "core/Dm.h"
#include "pos/HizliSatisDegisimKayit.h"
#include "pos/HizliSatisKayit.h"
#include "finance/OnMuhasebeFisi.h"
#include "platform/Errors.h"
#include "pos/HizliSatisFisi.h"

namespace talvo {

QString HizliSatisBelgeService::bulSql() const
{
    // The inner join drops a header without lines, and the grouping folds the lines into one row
    // with both price totals, whichever plan was chosen. A null odemeturu falls to the else branch
    // and reads as cash. The two plan names differ in length, so trim removes any padding of the
    // shorter one.
    return QStringLiteral(
               "select h.hareketno as HareketNo, h.tarih as Tarih, h.fb_musteri as musteri, sum(l.tutar) as pesin, "
               "sum(l.tutar2) as taksit, trim(case when h.odemeturu = 1 then 'Taksitli Ödeme' else 'Peşin Ödeme' "
               "end) as OdemeTuru from %2 h join %3 l on l.hareketno = h.hareketno "
               "where coalesce(h.silindi, 0) = 0 and %1 "
               "group by h.hareketno, h.tarih, h.fb_musteri, h.odemeturu order by h.hareketno")
        .arg(m_dm.GetDepoKartFiltre(QStringLiteral("h.depokod")), QLatin1String(m_tur.basTablo),
             QLatin1String(m_tur.detTablo));
}

QList<qint64> HizliSatisBelgeService::numaralar()
{
    QList<qint64> out;
    // A null silindi or satishareketno counts as 0. On the return till a document that names a
    // sale in satishareketno is therefore left out.
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select hareketno from %2 where coalesce(silindi, 0) = 0 and %1 %3 order by hareketno")
            .arg(m_dm.GetDepoKartFiltre(QStringLiteral("depokod")), QLatin1String(m_tur.basTablo),
                 m_tur.iade ? QStringLiteral("and coalesce(satishareketno, 0) = 0") : QString()));
    q.exec();
    while (q.next())
        out << q.value(0).toLongLong();
    return out;
}

qint64 HizliSatisBelgeService::git(const QList<qint64>& liste, qint64 gosterilen, const QString& yon)
{
    // With 5, 8, 12 and 8 shown, "Sonraki" becomes step 2 and yields 12. An empty list returns 0
    // before any step is tried, which keeps it distinct from the -1 for a number not found.
    if (liste.isEmpty())
        return 0;
    // any other word steps back
    const int adim = yon == QStringLiteral("İlk")         ? 0
                     : yon == QLatin1String("Son")     ? 3
                     : yon == QLatin1String("Sonraki") ? 2
                                                       : 1;
    return belgeGezinti(liste, adim, gosterilen).value_or(-1);
}

void HizliSatisBelgeService::sil(const HizliSatisFisi& fis)
{
    const qint64 no = fis.HareketNo.toLongLong();
    m_dm.writeTransaction([&] {
        // Taken once, so the sale and its exchange's return carry the same user, date and time.
        const QVariantMap damga{{QStringLiteral("u"), m_dm.glbKullaniciAdi},
                                {QStringLiteral("d"), TDm::GetSqlDate()},
                                {QStringLiteral("t"), TDm::GetSqlTime()}};
        QVariantMap b = damga;
        b.insert(QStringLiteral("h"), no);
        // the exchange logs both its headers and the cash receipt it removes
        const auto logla = [&](const char* tablo, qint64 h) {
            if (m_tur.perakendeDegisim)
                m_dm.SilinenKayitlar(QString::fromLatin1(tablo).toUpper(), m_dm.glbKullaniciAdi, h, TDm::GetSqlDate(),
                                     TDm::GetSqlTime());
        };
        // only while it is as loaded: not changed or deleted meanwhile
        BelgeTalebi t;
        t.set = QStringLiteral("silindi = 1, deluser = :u, deldate = :d, deltime = :t");
        t.degerler = damga;
        // The claim comes before the other writes, so a stale document stops here with its linked
        // records untouched.
        belgeyiSahiplen(m_dm.DbWrite, HizliSatisKayitService::saklanan(m_tur, no), fis.DegisiklikNo, t);
        logla(m_tur.basTablo, no);
        logla("sss_hr_basperakendeiade", no);
        // what the stored sale wrote, read after the claim
        SqlQuery q = m_dm.DbWrite.query(
            QStringLiteral("select %1, kk_islemno, kk_islemno2, kk_islemno3, onmhskasano, onmhsfisno from %2 "
                           "where hareketno = :h")
                .arg(m_tur.iade ? QStringLiteral("0")
                     // the store exchange's return carries its number and the exchange's mark
                     : m_tur.perakendeDegisim
                         ? QStringLiteral("coalesce((select first 1 i.hareketno from sss_hr_basperakendeiade i where "
                                          "i.hareketno = :h and i.kayit_form = %1), 0)")
                               .arg(kPerakendeDegisimFormu)
                         : QStringLiteral("degisimhareketno"),
                     QLatin1String(m_tur.basTablo)));
        // Column order matters below: 0 is the linked return, 1 to 3 the card transaction numbers,
        // 4 the cash receipt, 5 the voucher list. A return till selects a constant 0 first, so no
        // further return is marked.
        q.bind(QStringLiteral("h"), no).exec();
        q.next();
        const qint64 degisim = q.value(0).toLongLong();
        const QString kasa = q.value(4).toString().trimmed();
        const QString fisler = q.value(5).toString();
        if (degisim > 0) {
            b.insert(QStringLiteral("h"), degisim);
            m_dm.DbWrite.exec(QStringLiteral("update sss_hr_basperakendeiade set silindi = 1, deluser = :u, deldate = :d, "
                                             "deltime = :t where hareketno = :h"),
                              b);
        }
        // Blank and "-" entries are skipped, otherwise the delete would match rows holding that
        // same value.
        for (int c = 1; c <= 3; ++c) {
            const QString i = q.value(c).toString().trimmed();
            if (!i.isEmpty() && i != QLatin1String("-"))
                m_dm.DbWrite.exec(QStringLiteral("delete from om_hr_detkkodemeperakende where islemno = :i"),
                                  {{QStringLiteral("i"), i}});
        }
        // The cash receipt's header and lines are physically removed, unlike the sale, whose row
        // stays with silindi = 1.
        if (!kasa.isEmpty()) {
            logla(m_tur.kasaBas, kasa.toLongLong());
            const QVariantMap k{{QStringLiteral("h"), kasa.toLongLong()}};
            m_dm.DbWrite.exec(QStringLiteral("delete from %1 where hareketno = :h").arg(QLatin1String(m_tur.kasaBas)), k);
            m_dm.DbWrite.exec(QStringLiteral("delete from %1 where hareketno = :h").arg(QLatin1String(m_tur.kasaDet)), k);
        }
        // The field holds comma-separated numbers: "12, 15" deletes vouchers 12 and 15. Empty
        // parts are dropped because they would convert to number 0.
        for (const QString& f : fisler.split(QLatin1Char(','), Qt::SkipEmptyParts))
            onMuhasebeFisiSil(m_dm, f.trimmed().toLongLong());
    });
}

} // namespace talvo
