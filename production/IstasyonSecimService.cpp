/*
 * Reads the source lines a station document may take and answers the checks made before a line is
 * taken. The list is built in two blocks, production-order lines and station movement lines, whose
 * conditions follow from the kind word or station code in gIstasyonNo and from Durum; a last pass
 * adds the repeat counts. The checks do not depend on each other and can be called in any order.
 * Only the counts of RptSayi are kept in the object, the other methods ask again on every call.
 */
#include "production/IstasyonSecimService.h"

#include "core/Bicimler.h"
#include "core/Dm.h"
#include "core/Sorgu.h"
#include "platform/Database.h"
#include "platform/Format.h"
#include "production/UretimHatti.h"
#include "production/UretimBelgesi.h"

#include <QSet>
#include <algorithm>

namespace talvo {

namespace {

// kartDoldur reads these five columns by offset, so their order is fixed, and both queries in
// liste select them last.
const QString kKartAlanlari = QStringLiteral("s.barkod, s.modelkod, s.unvan, s.nitelikveri1, s.nitelikveri2");

// ilk is the index of the first card column: 7 in the order-line query and 12 in the movement
// query. It has to move with any column added before the card columns there.
void kartDoldur(SecimSatiri& r, const SqlQuery& q, int ilk)
{
    r.barkodNo = q.value(ilk).toString().trimmed();
    r.modelKod = q.value(ilk + 1).toString().trimmed();
    r.unvan = q.value(ilk + 2).toString();
    r.renk = q.value(ilk + 3).toString().trimmed();
    r.beden = q.value(ilk + 4).toString().trimmed();
}

} // namespace

// The whole word is compared untrimmed, so "Fire" followed by a blank counts as a station code.
bool IstasyonSecimService::atikMi(const QString& g)
{
    return g.compare(QLatin1String("Fire"), Qt::CaseInsensitive) == 0
           || g.compare(QLatin1String("FireFiyatli"), Qt::CaseInsensitive) == 0;
}

bool IstasyonSecimService::malGirisMi(const QString& g)
{
    return g.compare(QLatin1String("DMG"), Qt::CaseInsensitive) == 0
           || g.compare(QLatin1String("UMG"), Qt::CaseInsensitive) == 0;
}

QList<SecimSatiri> IstasyonSecimService::liste(const IstasyonSecimi& s)
{
    // Order lines come first, and only for a real station code. Durum plays no part in that block,
    // so a transfer gets order lines as well as movements. With an empty station code only the
    // movement query runs.
    QList<SecimSatiri> out;
    const bool atik = atikMi(s.gIstasyonNo), malGiris = malGirisMi(s.gIstasyonNo);
    if (!s.gIstasyonNo.isEmpty() && !atik && !malGiris) {
        // order lines whose stock starts its route at this station
        SqlQuery q = sorgula(
            m_dm.DbBaglanti,
            QStringLiteral("Select d.uretimemrino, d.sirano, d.stokkod, d.miktar-coalesce(d.bmiktar, 0), d.siparisno, "
                           "d.sipsno, b.pono, %1 From tek_hr_deturetimemri d Join tek_hr_basuretimemri b On "
                           "b.uretimemrino=d.uretimemrino Join sss_kr_stokkart s On s.stokkod=d.stokkod Where "
                           "coalesce(b.silindi, 0)=0 and s.cinskod=:c and d.miktar-coalesce(d.bmiktar, 0)>0 and exists "
                           "(Select 1 From sss_kr_stokistasyon r Where r.stokkod=d.stokkod and r.sirano=1 and "
                           "r.istasyonkod=:i) Order By d.uretimemrino, d.sirano")
                .arg(kKartAlanlari),
            {{QStringLiteral("c"), s.gCins}, {QStringLiteral("i"), s.gIstasyonNo}});
        while (q.next()) {
            SecimSatiri r;
            r.kokuENo = q.value(0).toLongLong();
            r.kokuESiraNo = q.value(1).toInt();
            r.stokKod = q.value(2).toString().trimmed();
            // An order line of 100 with bmiktar 30 is offered with 70; a null bmiktar counts as 0,
            // and lines with nothing left are not selected.
            r.mevcut = q.value(3).toDouble();
            r.siparisNo = q.value(4).toLongLong();
            r.sipSNo = q.value(5).toInt();
            r.poNo = q.value(6).toString().trimmed();
            kartDoldur(r, q, 7);
            // An order line has no station movement behind it, so fixed words stand in for station
            // and subcontractor, and birimFiyat stays 0.
            r.istasyon = QStringLiteral("Uretim Emri");
            r.fasoncu = QStringLiteral("YONETIM");
            r.kaynak = UretimHatti::referans(u'U', r.kokuENo, r.kokuESiraNo);
            out << r;
        }
    }
    // Serves both as the selected quantity and in each condition below, so the amount shown and
    // the amount filtered on agree: 100 less bmiktar 30 less firemiktar 5 gives 65.
    const QString acik = QStringLiteral("d.miktar-coalesce(d.bmiktar, 0)-coalesce(d.firemiktar, 0)");
    QString kosul;
    // Filled beside kosul in each branch, because the placeholders differ from one condition to
    // the next.
    QVariantMap b;
    if (atik) {
        // The test is <>0 and not >0, so lines with a negative open quantity are offered for waste
        // too. The station is not compared.
        kosul = QStringLiteral("h.fasoncukod=:f and s.cinskod=:c and %1<>0").arg(acik);
        b = {{QStringLiteral("f"), s.gFasoncuKod}, {QStringLiteral("c"), s.gCins}};
    } else if (malGiris) {
        // The last station is the highest sirano that has a station code: with steps 1 A, 2 B and
        // 3 blank, movements at B qualify. The stock kinds come from the warehouse here, and gCins
        // is not used.
        kosul = QStringLiteral("%1>0 and h.istasyonno=(Select First 1 r.istasyonkod From sss_kr_stokistasyon r Where "
                               "r.stokkod=d.stokkod and coalesce(r.istasyonkod, '')<>'' Order By r.sirano Desc) and "
                               "s.cinskod in (Select k.cinskod From sss_pr_depocinsleri k Where k.depokod=:d)")
                    .arg(acik);
        b = {{QStringLiteral("d"), s.depokod}};
    } else if (s.Durum.compare(QLatin1String("Nakil"), Qt::CaseInsensitive) == 0) {
        kosul = QStringLiteral("%1>0 and s.cinskod=:c and h.istasyonno=:i").arg(acik);
        b = {{QStringLiteral("c"), s.gCins}, {QStringLiteral("i"), s.gIstasyonNo}};
    } else {
        // the station before this one in the stock's route
        kosul = QStringLiteral("%1>0 and s.cinskod=:c and exists (Select 1 From sss_kr_stokistasyon r1 Join "
                               "sss_kr_stokistasyon r0 On r0.stokkod=r1.stokkod and r0.sirano=r1.sirano-1 Where "
                               "r1.stokkod=d.stokkod and r1.istasyonkod=:i and r0.istasyonkod=h.istasyonno)")
                    .arg(acik);
        // On a route 1 A, 2 B, 3 C, choosing C offers the movements lying at B. The step numbers
        // must follow without a gap, since the join looks for exactly sirano-1. Using exists keeps
        // a movement line single even when the station stands twice in the route.
        b = {{QStringLiteral("c"), s.gCins}, {QStringLiteral("i"), s.gIstasyonNo}};
    }
    SqlQuery q = sorgula(
        m_dm.DbBaglanti,
        QStringLiteral("Select h.hareketno, d.sirano, d.stokkod, %1, h.istasyonno, h.fasoncukod, d.birimfiyat, "
                       "d.kokueno, d.kokuesirano, d.kokuesiparisno, d.kokuepono, d.kokuesipsno, %2 From "
                       "tek_hr_detistasyonhareket d Join tek_hr_basistasyonhareket h On h.hareketno=d.hareketno Join "
                       "sss_kr_stokkart s On s.stokkod=d.stokkod Where coalesce(h.silindi, 0)=0 and %3 Order By "
                       "h.hareketno, d.sirano")
            .arg(acik, kKartAlanlari, kosul),
        b);
    while (q.next()) {
        SecimSatiri r;
        r.kaynak = UretimHatti::referans(u'I', q.value(0).toLongLong(), q.value(1).toInt());
        r.stokKod = q.value(2).toString().trimmed();
        r.mevcut = q.value(3).toDouble();
        r.istasyon = q.value(4).toString().trimmed();
        r.fasoncu = q.value(5).toString().trimmed();
        r.birimFiyat = q.value(6).toDouble();
        r.kokuENo = q.value(7).toLongLong();
        r.kokuESiraNo = q.value(8).toInt();
        r.siparisNo = q.value(9).toLongLong();
        r.poNo = q.value(10).toString().trimmed();
        r.sipSNo = q.value(11).toInt();
        kartDoldur(r, q, 12);
        out << r;
    }
    // the repeat counts from one read of the models' orders, not one query per row
    QSet<QString> modeller;
    for (const SecimSatiri& r : out)
        modeller.insert(r.modelKod);
    QHash<QString, QList<qint64>> emirler;
    if (!modeller.isEmpty()) {
        SqlQuery e = sorgula(m_dm.DbBaglanti, QStringLiteral("Select Distinct modelkod, uretimemrino From "
                                                             "tek_hr_deturetimemri Order By modelkod, uretimemrino"));
        // The query reads the orders of all models, and those not offered are dropped here. Its
        // Order By leaves each list ascending, which the binary search below needs.
        while (e.next()) {
            const QString m = e.value(0).toString().trimmed();
            if (modeller.contains(m))
                emirler[m] << e.value(1).toLongLong();
        }
    }
    for (SecimSatiri& r : out) {
        const QList<qint64>& l = emirler[r.modelKod];
        // The position of the first order not below the row's own is the count of earlier ones:
        // with orders 12, 15 and 20, a row of order 20 gets 2 and a row of order 12 gets 0. A
        // model without orders has an empty list and gets 0.
        r.rpt = int(std::lower_bound(l.cbegin(), l.cend(), r.kokuENo) - l.cbegin());
    }
    return out;
}

QStringList IstasyonSecimService::nitelikler(int nitelikNo)
{
    // Group By makes the values distinct and still lets them be sorted by numara: a value numbered
    // 5 in one kind and 2 in another is placed by 2.
    return uretim::ilkSutun(
        m_dm,
        QStringLiteral("Select v.verikod From sss_kr_cinsnitelikveri v Join sss_kr_cinsnitelik n On "
                       "n.cinskod=v.cinskod and n.nitelikkod=v.nitelikkod Where n.nitelikno=:n Group By v.verikod "
                       "Order By min(v.numara) nulls last, v.verikod"),
        {{QStringLiteral("n"), nitelikNo}});
}

int IstasyonSecimService::RptSayi(const QString& modelKod, qint64 kokuENo)
{
    // one look-up per model and root order
    const QString anahtar = modelKod + QLatin1Char('\n') + QString::number(kokuENo);
    // The line break in the key keeps the parts apart; without it model A1 with order 23 and model
    // A12 with order 3 would both be A123.
    const auto it = m_rpt.constFind(anahtar);
    if (it != m_rpt.cend())
        return *it;
    const int n = m_dm.DbBaglanti
                      .scalar(QStringLiteral("Select count(Distinct uretimemrino) From tek_hr_deturetimemri Where "
                                             "modelkod=:m and uretimemrino<:u"),
                              {{QStringLiteral("m"), modelKod}, {QStringLiteral("u"), kokuENo}})
                      .toInt();
    // The entry lives as long as the service object, so orders added meanwhile do not change a
    // count already read.
    m_rpt.insert(anahtar, n);
    return n;
}

QString IstasyonSecimService::RenkBul(const QString& modelKod, const QString& renk, const QString& beden)
{
    SqlQuery q = sorgula(
        m_dm.DbBaglanti,
        QStringLiteral(
            "Select stokkod From sss_kr_stokkart Where modelkod=:m and nitelikveri1=:r and nitelikveri2=:b Order By stokkod"),
        {{QStringLiteral("m"), modelKod}, {QStringLiteral("r"), renk}, {QStringLiteral("b"), beden}});
    QString stok;
    // Each row overwrites the one before, so of two matching cards S1 and S2 the result is S2.
    while (q.next())
        stok = q.value(0).toString().trimmed();
    return stok;
}

std::optional<IstasyonSecimService::SarfSonucu> IstasyonSecimService::KontrolSarf(const QString& stokKod, double miktar,
                                                                                  const QString& istasyon)
{
    // At 0 the check ends before any query. At 1 a shortage gives a message and the line may pass;
    // with any other value it may not.
    if (m_dm.FLGURETIMSARF == 0)
        return std::nullopt;
    SqlQuery q =
        sorgula(m_dm.DbBaglanti,
                QStringLiteral("Select kstokkod, miktar From tek_hr_istasyonsarf Where istasyonno=:i and ustokkod=:s"),
                {{QStringLiteral("i"), istasyon}, {QStringLiteral("s"), stokKod}});
    // The rows are read to the end first, so this query is no longer being stepped through while
    // StokAdet runs.
    QList<QPair<QString, double>> sarflar;
    while (q.next())
        sarflar << qMakePair(q.value(0).toString().trimmed(), q.value(1).toDouble());
    QString eksik;
    for (const auto& [kStok, birim] : sarflar) {
        // At 0.5 per piece, 200 pieces need 100: a stock of 80 is reported, a stock of exactly 100
        // is enough. When several materials are short, the message names the last one read.
        const double gereken = birim * miktar;
        const double mevcut = m_dm.StokAdet(kStok, 1);
        if (gereken > mevcut)
            eksik =
                QStringLiteral("Kullanılacak Stok : %1 Depo Adedi : %2 Gereken Adet : %3")
                    .arg(kStok, fmt::formatFloat(bicim::kIkiHane, mevcut), fmt::formatFloat(bicim::kIkiHane, gereken));
    }
    if (eksik.isEmpty())
        return std::nullopt;
    return SarfSonucu{stokKod + QLatin1Char(' ') + eksik, m_dm.FLGURETIMSARF == 1};
}

bool IstasyonSecimService::GorevKontrol(qint64 kokuENo, qint64 siparisNo, const QString& modelKod,
                                        const QString& istasyon)
{
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "Select tamamlandi From gorevtanimlama Where tip='ÜretimEmri' and modelkod=:m and istasyonkod=:i and "
        "siparisno=:s and kokueno=:u"));
    q.bind(QStringLiteral("m"), modelKod)
        .bind(QStringLiteral("i"), istasyon)
        .bind(QStringLiteral("s"), siparisNo)
        .bind(QStringLiteral("u"), kokuENo)
        .exec();
    bool var = false;
    int son = 0;
    while (q.next()) {
        var = true;
        son = q.value(0).toInt();
    }
    // No task row at all passes. Otherwise the last row read decides, and only a tamamlandi of 1
    // passes, so a null counts as not done.
    return !var || son == 1;
}

int IstasyonSecimService::FasonOnay(const QString& kaynak, const QString& fasoncu)
{
    // Text that cannot be read as a reference gives 0, the same answer as a movement that is not
    // found.
    const auto h = UretimHatti::coz(kaynak);
    if (!h)
        return 0;
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("Select fasononay From tek_hr_basistasyonhareket Where coalesce(silindi, 0)=0 and "
                               "hareketno=:h and fasoncukod=:f"),
                {{QStringLiteral("h"), h->belgeNo}, {QStringLiteral("f"), fasoncu}})
        .toInt();
}

} // namespace talvo
