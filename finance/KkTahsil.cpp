/*
 * Moves card instalments between open and posted, with link_onmhsfisno as the shared state: "0" is
 * open, "-1" is marked without a voucher, and "voucher-line" points at a debit line. acikTaksitler
 * and bagliTaksitler turn query rows into KkTaksitSatiri through satirOku, and the caller hands
 * the ticked ones back to kaydet or coz. Both writers compare the stored link again before
 * changing it, so an outdated list cannot overwrite newer work. coz depends on the line order and
 * the "KK2" mark that kaydet writes, so the two must change together.
 */
#include "finance/KkTahsil.h"

#include "core/Dm.h"
#include "core/MuhasebeKaydi.h"
#include "finance/OnMuhasebeFisi.h"
#include "platform/Database.h"

#include <algorithm>

namespace talvo {

namespace {

const QString kAcik = QStringLiteral("0");

// Reads columns 0 to 9 by position, so both queries, and each branch of the union, must keep this
// column order. Column 10, the instalment count, is left to the callers. The link is trimmed here
// and later compared as an exact value in coz.
KkTaksitSatiri satirOku(SqlQuery& q)
{
    KkTaksitSatiri s;
    s.paraBirimi = q.value(0).toString().trimmed();
    s.portfoyNo = q.value(1).toString().trimmed();
    s.cariNo = q.value(2).toString().trimmed();
    s.tarih = q.value(3).toDate();
    s.tahsilHesapNo = q.value(4).toString().trimmed();
    s.islemNo = q.value(5).toString().trimmed();
    s.taksitNo = q.value(6).toInt();
    s.vade = q.value(7).toDate();
    s.tutar = q.value(8).toDouble();
    s.link = q.value(9).toString().trimmed();
    return s;
}

} // namespace

QList<KkTaksitSatiri> KkTahsilService::acikTaksitler(const QDate& d1, const QDate& d2)
{
    // The period tests the collection date b.tarih, both ends included, not the due date. Subquery
    // c counts every instalment of a collection, posted ones too, so the second of six still reads
    // "2/6" after the first has been posted. The cast sorts islemno as a number: 9 comes before
    // 10, which as text it would not.
    SqlQuery q = m_dm.DbBaglanti.query(
        // the instalment counts of the period's collections in one grouped pass
        QStringLiteral("Select b.parabirimi, b.kkportfoyno, b.carino, b.tarih, b.tahsilhesapno, d.islemno, d.taksitno, "
                       "d.vade, d.tutar, d.link_onmhsfisno, c.adet From om_hr_baskkodeme b "
                       "Join om_hr_detkkodeme d On d.islemno=b.islemno "
                       "Join (Select x.islemno, count(*) As adet From om_hr_detkkodeme x Join om_hr_baskkodeme y On "
                       "y.islemno=x.islemno Where y.tarih between :d1 and :d2 Group By x.islemno) c On c.islemno=b.islemno "
                       "Where d.link_onmhsfisno || ''='0' and b.tarih between :d1 and :d2 and %1 "
                       "Order By d.vade, Cast(d.islemno As BigInt), d.taksitno")
            .arg(m_dm.GetPosCihaziKartFiltre(QStringLiteral("b.pos_no"))));
    q.bind(QStringLiteral("d1"), d1).bind(QStringLiteral("d2"), d2).exec();
    QList<KkTaksitSatiri> out;
    while (q.next()) {
        KkTaksitSatiri s = satirOku(q);
        s.taksitSayisi = q.value(10).toInt();
        out << s;
    }
    return out;
}

// The list comes by value, so the sort below leaves the caller's order alone.
qint64 KkTahsilService::kaydet(QList<KkTaksitSatiri> secilen, const QDate& tarih, const IslemKurlari& k, bool isaretle)
{
    if (secilen.isEmpty())
        return 0;
    // Written as !(x > 0) so that zero, negative and NaN rates are all refused. Each of the three
    // divides the TL amount further down, so all are needed even when every row is in TL.
    if (!(k.usd > 0) || !(k.eur > 0) || !(k.gbp > 0))
        throw Error(QStringLiteral("Seçilen tarihteki kur tanımlı değil!"));
    // the voucher walks the rows by currency, then rate (the listing's "PB", "Kur" sort)
    std::stable_sort(secilen.begin(), secilen.end(), [&](const KkTaksitSatiri& a, const KkTaksitSatiri& b) {
        // The stable sort keeps the listed order within a currency. The resulting order decides
        // the voucher's line numbers and therefore the links.
        return a.paraBirimi < b.paraBirimi;
    });
    qint64 V = 0;
    m_dm.writeTransaction([&] {
        V = 0;
        const auto bagla = [&](const KkTaksitSatiri& s, const QString& link) {
            // still open: another workstation may have taken it meanwhile
            const int n = m_dm.DbWrite.exec(
                QStringLiteral("Update om_hr_detkkodeme Set link_onmhsfisno=:link Where islemno=:i and taksitno=:t "
                               "and link_onmhsfisno='0'"),
                {{QStringLiteral("link"), link}, {QStringLiteral("i"), s.islemNo}, {QStringLiteral("t"), s.taksitNo}});
            // No row updated means the link is no longer '0'. Throwing here abandons the whole
            // transaction, including links already set for earlier rows of the loop.
            if (n != 1)
                throw Error(QStringLiteral("%1 numaralı çekimin %2 taksiti başka bir kullanıcı tarafından işlendi; "
                                           "liste yenilenip tekrar deneyiniz.")
                                .arg(s.islemNo, s.taksitMetni()));
        };
        if (isaretle) {
            for (const KkTaksitSatiri& s : secilen)
                bagla(s, QStringLiteral("-1"));
            // Leaves only the lambda. V is still 0, so kaydet returns 0 although the marks were
            // written.
            return;
        }
        // Drawn before the loop because the document text and every link contain it.
        V = m_dm.HareketNoAl(QStringLiteral("OnMhsFis"));
        MuhasebeKaydi posting;
        posting.belge = QStringLiteral("%1 numaralı kredi kartı tahsilat fişi").arg(V);
        MuhasebeFisi& fis = posting.fisler.emplace_back();
        QStringList origin;
        int S = 0;
        for (const KkTaksitSatiri& s : secilen) {
            // TL is the pivot for the other currencies. With rates of 40 for USD and 50 for EUR,
            // 100 USD gives 4000 TL, which is then entered as 100 USD and 80 EUR.
            const double tl = s.paraBirimi == QLatin1String("TL") ? s.tutar : s.tutar * cevrim::kur(k, s.paraBirimi);
            for (const bool borc : {true, false}) {
                const QString aciklama = (borc ? QStringLiteral("KKIslemNo : ") : QStringLiteral("KK işlem No : "))
                                         + s.islemNo + QStringLiteral(" - ") + s.taksitMetni();
                fis.ekle(onMuhasebeSatiri(++S, borc ? s.tahsilHesapNo : s.portfoyNo, aciklama, s.paraBirimi, borc,
                                          {s.tutar, tl, tl / k.usd, tl / k.eur, tl / k.gbp}));
            }
            // S already stands on the credit line, so S - 1 is the debit line. In voucher 812 the
            // third instalment is linked as "812-5".
            bagla(s, QStringLiteral("%1-%2").arg(V).arg(S - 1));
            origin << s.islemNo;
        }
        // the day's number is drawn when the voucher is written, as for every money document
        fis.baslik = onMuhasebeFisi(m_dm, {V, tarih, QStringLiteral("1"), QStringLiteral("KK2"),
                                           QStringLiteral("KKTAHSILAT(TOPTAN)"), origin.join(u','),
                                           QStringLiteral("MAHSUP"), k})
                         .baslik;
        muhasebeYaz(m_dm, posting);
    });
    return V;
}

QList<KkTaksitSatiri> KkTahsilService::bagliTaksitler()
{
    const QString pos = m_dm.GetPosCihaziKartFiltre(QStringLiteral("b.pos_no"));
    const QString cari = m_dm.GetCariKartFiltre(QStringLiteral("b.carino"));
    const QString musteri = m_dm.GetCariKartFiltre(QStringLiteral("b.fb_musterikartno"));
    // The branches are collections, invoices and retail sales, each with its own access filter.
    // Retail rows carry the constant 'PERAKENDE' instead of an account number, which is how coz
    // later finds their table. Coalesce treats a null link as '0' and so keeps it out of the list.
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral(
            "Select b.parabirimi, b.kkportfoyno, b.carino, b.tarih, b.tahsilhesapno, d.islemno, d.taksitno, d.vade, "
            "d.tutar, d.link_onmhsfisno, (Select count(*) From om_hr_detkkodeme x Where x.islemno=d.islemno) "
            "From om_hr_detkkodeme d Join om_hr_baskkodeme b On b.islemno=d.islemno "
            "Where Coalesce(d.link_onmhsfisno, '0')<>'0' and %1 "
            "Union All "
            "Select b.kk_parabirimi, b.kk_portfoyno, b.carino, b.tarih, b.kk_tahsilhesapno, d.islemno, d.taksitno, "
            "d.vade, d.tutar, d.link_onmhsfisno, (Select count(*) From om_hr_detkkodeme x Where x.islemno=d.islemno) "
            "From om_hr_detkkodeme d Join om_hr_basfatura b On b.kk_islemno=d.islemno "
            "Where Coalesce(b.silindi, 0)=0 and Coalesce(d.link_onmhsfisno, '0')<>'0' and %2 "
            "Union All "
            "Select b.kk_parabirimi, b.kk_portfoyno, Cast('PERAKENDE' As VarChar(50)), b.tarih, b.kk_tahsilhesapno, "
            "d.islemno, d.taksitno, d.vade, d.tutar, d.link_onmhsfisno, (Select count(*) From "
            "om_hr_detkkodemeperakende x Where x.islemno=d.islemno) "
            "From om_hr_detkkodemeperakende d Join sss_hr_basperakende b On b.kk_islemno=d.islemno "
            "Where Coalesce(b.silindi, 0)=0 and Coalesce(d.link_onmhsfisno, '0')<>'0' and %3")
            .arg(pos, cari, musteri));
    q.exec();
    QList<KkTaksitSatiri> out;
    while (q.next()) {
        KkTaksitSatiri s = satirOku(q);
        s.taksitSayisi = q.value(10).toInt();
        out << s;
    }
    // The union has no order of its own, so the three sources are merged by due date here.
    std::stable_sort(out.begin(), out.end(), [](const KkTaksitSatiri& a, const KkTaksitSatiri& b) { return a.vade < b.vade; });
    return out;
}

QStringList KkTahsilService::coz(const QList<KkTaksitSatiri>& secilen)
{
    QStringList birakilan;
    m_dm.writeTransaction([&] {
        // Cleared inside the body, like V in kaydet, so that a repeated run of the body would
        // start from an empty list.
        birakilan.clear();
        QList<qint64> fisler;
        for (const KkTaksitSatiri& s : secilen) {
            const QString tablo = s.cariNo == kPerakende ? QStringLiteral("om_hr_detkkodemeperakende")
                                                         : QStringLiteral("om_hr_detkkodeme");
            const QString link = s.link.trimmed();
            const qsizetype tire = link.indexOf(u'-');
            bool okFis = false, okSira = false;
            const qint64 fis = tire > 0 ? link.left(tire).toLongLong(&okFis) : 0;
            const int sira = tire > 0 ? link.mid(tire + 1).toInt(&okSira) : 0;
            if (okFis && okSira) {
                // only the two lines a wholesale collection wrote for this instalment
                const QVariant tur = m_dm.DbWrite.scalar(
                    QStringLiteral("Select origintablo From om_hr_basfis Where hareketno=:h"), {{QStringLiteral("h"), fis}});
                const int satir = m_dm.DbWrite
                                      .scalar(QStringLiteral("Select count(*) From om_hr_detfis Where hareketno=:h and "
                                                             "((sirano=:s and hesapno=:t) or (sirano=:s + 1 and hesapno=:p))"),
                                              {{QStringLiteral("h"), fis},
                                               {QStringLiteral("s"), sira},
                                               {QStringLiteral("t"), s.tahsilHesapNo},
                                               {QStringLiteral("p"), s.portfoyNo}})
                                      .toInt();
                if (tur.toString().trimmed() != QLatin1String("KK2") || satir != 2) {
                    birakilan << QStringLiteral("%1 - %2").arg(s.islemNo, s.taksitMetni());
                    // Skips the instalment before anything is written for it, so its link and the
                    // voucher stay as they were.
                    continue;
                }
                m_dm.DbWrite.exec(QStringLiteral("Delete From om_hr_detfis Where hareketno=:h and sirano in (:s, :s + 1)"),
                                  {{QStringLiteral("h"), fis}, {QStringLiteral("s"), sira}});
                // Several ticked instalments can share a voucher, so each number is kept once and
                // the header is checked only after all lines are gone.
                if (!fisler.contains(fis))
                    fisler << fis;
            } else if (!link.isEmpty() && link != QLatin1String("-1")) {
                // Reached by links that are neither a voucher-line pair nor "-1", such as a plain
                // number. A "-1" or empty link passes on to the update, since it has no voucher
                // lines to delete.
                birakilan << QStringLiteral("%1 - %2").arg(s.islemNo, s.taksitMetni());
                continue;
            }
            // as listed: a change on another workstation meanwhile stops everything
            const int n = m_dm.DbWrite.exec(
                QStringLiteral("Update %1 Set link_onmhsfisno='0' Where islemno=:i and taksitno=:t and "
                               "Coalesce(link_onmhsfisno, '')=:link")
                    .arg(tablo),
                {{QStringLiteral("i"), s.islemNo}, {QStringLiteral("t"), s.taksitNo}, {QStringLiteral("link"), s.link}});
            // The throw also takes back the voucher lines deleted for this and earlier
            // instalments, so lines and links cannot drift apart.
            if (n != 1)
                throw Error(QStringLiteral("%1 numaralı ödemenin %2 taksiti başka bir kullanıcı tarafından değiştirildi; "
                                           "liste yenilenip tekrar deneyiniz.")
                                .arg(s.islemNo, s.taksitMetni()));
        }
        // a voucher left without lines loses its header
        for (qint64 fis : fisler)
            if (m_dm.DbWrite.scalar(QStringLiteral("Select count(*) From om_hr_detfis Where hareketno=:h"),
                                    {{QStringLiteral("h"), fis}})
                    .toInt()
                == 0)
                m_dm.DbWrite.exec(QStringLiteral("Delete From om_hr_basfis Where hareketno=:h"), {{QStringLiteral("h"), fis}});
    });
    return birakilan;
}

} // namespace talvo
