/*
 * Collects the tracking lines of production orders and writes them as a workbook. hazirla selects
 * the orders, then asks IstasyonDurumlari for the stations reached, UMGDurumlari for the receipts
 * and GerMaliyet for the cost of each. The caller's table is changed only after the last order, so
 * a cancelled or failed calculation leaves it as it was. The field names of alanlar() tie the row
 * maps, the order choices and the workbook columns together. excelYaz needs no database and works
 * from the filled table alone.
 */
#include "production/IstasyonTakipService.h"

#include "core/Dm.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/MemTable.h"
#include "platform/report/XlsxKitap.h"

namespace talvo {

namespace {

// Number of station groups in a line. The loops follow it, but siralamalar() and the kToplanan
// list in excelYaz name their stations by hand and have to be changed along with it.
constexpr int kPozisyon = 6;
// Day zero of OLE date numbers. PlanTar returns it so that a missing plan is still a valid QDate.
const QDate kBosPlan(1899, 12, 30);

// kalip must contain %1: ad("Ist%1Miktar", 3) gives "Ist3Miktar".
QString ad(const char* kalip, int n)
{
    return QString::fromLatin1(kalip).arg(n);
}

} // namespace

QStringList IstasyonTakipService::alanlar()
{
    QStringList a{QStringLiteral("ModelKod"), QStringLiteral("ModelUnvan"), QStringLiteral("UENo"),
                  QStringLiteral("UEMiktar"), QStringLiteral("UETarih"),    QStringLiteral("UEGun")};
    for (int n = 1; n <= kPozisyon; ++n) {
        a << ad("Ist%1Unvan", n) << ad("Ist%1Miktar", n) << ad("Ist%1Tarih", n);
        // the sixth station keeps its days before its planned date
        if (n < kPozisyon)
            a << ad("Ist%1Plan", n) << ad("Ist%1Gun", n);
        else
            a << ad("Ist%1Gun", n) << ad("Ist%1Plan", n);
        a << ad("Fsn%1Unvan", n);
    }
    a << QStringLiteral("UmgMiktar") << QStringLiteral("UmgTarih") << QStringLiteral("UmgGun") << QStringLiteral("GerMalTutar");
    return a;
}

// The same 46 names as alanlar(), 6 + 6 × 6 + 4, but here the sixth station also has its plan
// before its days. Columns must therefore be looked up by name, not by their position in the other
// list.
QStringList IstasyonTakipService::excelSutunlari()
{
    QStringList a{QStringLiteral("ModelKod"), QStringLiteral("ModelUnvan"), QStringLiteral("UENo"),
                  QStringLiteral("UEMiktar"), QStringLiteral("UETarih"),    QStringLiteral("UEGun")};
    for (int n = 1; n <= kPozisyon; ++n)
        a << ad("Ist%1Unvan", n) << ad("Ist%1Miktar", n) << ad("Ist%1Tarih", n) << ad("Ist%1Plan", n)
          << ad("Ist%1Gun", n) << ad("Fsn%1Unvan", n);
    a << QStringLiteral("UmgMiktar") << QStringLiteral("UmgTarih") << QStringLiteral("UmgGun") << QStringLiteral("GerMalTutar");
    return a;
}

// The choices are themselves field names of alanlar(), because hazirla passes the chosen text
// straight to the sort.
QStringList IstasyonTakipService::siralamalar()
{
    return {QStringLiteral("ModelKod"),  QStringLiteral("UETarih"),   QStringLiteral("Ist1Unvan"),
            QStringLiteral("Ist2Unvan"), QStringLiteral("Ist3Unvan"), QStringLiteral("Ist4Unvan"),
            QStringLiteral("Ist5Unvan"), QStringLiteral("Fsn2Unvan")};
}

// Rows arrive ordered by route number, station, subcontractor and date, so the movements of one
// station lie next to each other and fold into one Pozisyon. Two rows of 40 and 60 at the same
// station give one position with miktar 100, its other values coming from the row of 40 if that
// one is first. The ordering of the query is what makes this work.
QList<IstasyonTakipService::Pozisyon> IstasyonTakipService::IstasyonDurumlari(const QString& pModelKod, qint64 pKokuENo,
                                                                               const QDate& pUeTarih,
                                                                               const UretimRaporKosulu& pFilter)
{
    // The helpers below receive b to add the values for the placeholders in the text they return.
    // The text goes in through %1, and bindAll needs the completed map.
    QVariantMap b{{QStringLiteral("ue"), pKokuENo}, {QStringLiteral("m"), pModelKod}};
    QString k;
    // The filters act on the movements as well, not just on the choice of orders: a station that
    // does not match gets no position, and an order left without positions gets no line in
    // hazirla.
    if (pFilter.fasoncu)
        k += uretim::kodKosulu(QStringLiteral("v.fasoncukod"), *pFilter.fasoncu, b);
    if (pFilter.istasyonlar)
        k += uretim::istasyonKosulu(QStringLiteral("v"), *pFilter.istasyonlar, b);
    // UE rows are the orders themselves and UMG rows the receipts, which hazirla and UMGDurumlari
    // read separately; counting them here would mix them into the station quantities. The join
    // drops movements at stations missing from the model's route.
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("Select i.sirano, v.istasyonkod, v.fasoncukod, v.tarih, v.hareketno, sum(v.girenmiktar) "
                       "From tek_v_uretimekstre v Join sss_kr_modelistasyon i On i.modelkod=v.modelkod And "
                       "i.istasyonkod=v.istasyonkod Where v.tabloadi Not In ('UE', 'UMG') And v.kokueno=:ue And "
                       "v.modelkod=:m%1 Group By i.sirano, v.istasyonkod, v.fasoncukod, v.tarih, v.hareketno "
                       "Order By i.sirano, v.istasyonkod, v.fasoncukod, v.tarih, v.hareketno")
            .arg(k));
    q.bindAll(b).exec();
    QList<Pozisyon> p;
    QString onceki;
    bool ilk = true;
    while (q.next()) {
        const QString ist = q.value(1).toString().trimmed();
        // ilk is needed for an empty station code: it would equal the still empty onceki, and
        // p.last() would be called on an empty list.
        if (ilk || ist != onceki) {
            Pozisyon y;
            y.istasyon = ist;
            y.fasoncu = q.value(2).toString().trimmed();
            y.tarih = q.value(3).toDate();
            y.plan = PlanTar(q.value(4).toLongLong());
            // Days from the order date to the movement: ordered on 1 March and moved on 8 March
            // gives 7. A movement before the order date gives a negative number.
            y.gun = int(pUeTarih.daysTo(y.tarih));
            p << y;
        }
        // Also runs for the row that opened the position, whose miktar starts at 0, so each row is
        // counted once.
        p.last().miktar += q.value(5).toDouble();
        onceki = ist;
        ilk = false;
    }
    return p;
}

// The rows come one per date in ascending order: miktar adds up while tarih is overwritten, which
// leaves the last date. For an order of the 1st, receipts of 30 on the 5th and 20 on the 9th give
// 50, the 9th and 8 days. Without receipts the result is empty, so the caller can tell that from a
// receipt of 0.
std::optional<IstasyonTakipService::Giris> IstasyonTakipService::UMGDurumlari(const QString& pModelKod, qint64 pKokuENo,
                                                                              const QDate& pUeTarih)
{
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "Select v.tarih, sum(v.girenmiktar) From tek_v_uretimekstre v Where v.tabloadi='UMG' And v.kokueno=:ue And "
        "v.modelkod=:m Group By v.tarih Order By v.tarih"));
    q.bindAll({{QStringLiteral("ue"), pKokuENo}, {QStringLiteral("m"), pModelKod}}).exec();
    std::optional<Giris> g;
    while (q.next()) {
        if (!g)
            g = Giris{};
        g->miktar += q.value(1).toDouble();
        g->tarih = q.value(0).toDate();
    }
    if (g)
        g->gun = int(pUeTarih.daysTo(g->tarih));
    return g;
}

// No row and a NULL date both leave d invalid and so give kBosPlan. With several rows the last one
// read decides.
QDate IstasyonTakipService::PlanTar(qint64 pHar)
{
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("Select planlanantarih From tek_hr_basistasyonhareket Where hareketno=:h"));
    q.bind(QStringLiteral("h"), pHar).exec();
    QDate d;
    while (q.next())
        d = q.value(0).toDate();
    return d.isValid() ? d : kBosPlan;
}

// TL value of one unit of pb. A blank currency counts as TL, and TL answers 1 without touching the
// database.
double IstasyonTakipService::kur(const QString& pb)
{
    const QString p = pb.trimmed().isEmpty() ? QStringLiteral("TL") : pb.trimmed();
    if (p == QLatin1String("TL"))
        return 1;
    // GerMaliyet asks for a rate at each material and overhead row, so a rate once found is kept
    // as long as the service object lives.
    if (auto it = m_kurlar.constFind(p); it != m_kurlar.cend())
        return *it;
    // the movement date is today, as the reference date (no later rate exists)
    QVariantMap b{{QStringLiteral("tip"), m_dm.FinansKurTipi}, {QStringLiteral("pb"), p},
                  {QStringLiteral("t"), m_bugun},              {QStringLiteral("k1"), m_dm.KurSatisUsd},
                  {QStringLiteral("k2"), m_dm.KurSatisEur},    {QStringLiteral("b"), m_bugun}};
    const QVariant v = m_dm.DbBaglanti.scalar(
        QStringLiteral("Select kur From getdokumkur(:tip, :pb, 'TL', :t, :k1, :k2, 0, 0, 0, 0, 0, 0, 0, :b)"), b);
    // Written as !(x > 0) so that NaN fails as well as 0 and negative rates. The throw comes
    // before the insert, which keeps an unusable rate out of m_kurlar; a rate of 0 would silently
    // drop costs from the total.
    if (v.isNull() || !(v.toDouble() > 0))
        throw Error(QStringLiteral("%1 için %2 tarihli kur bulunamadı; gerçekleşen maliyet hesaplanamıyor.")
                        .arg(p, fmt::dateToStr(m_bugun)));
    m_kurlar.insert(p, v.toDouble());
    return v.toDouble();
}

// Adds three parts, of which only the overheads scale with pMiktar. For 100 pieces: 20 units of
// material at 3 in a currency with rate 2 add 120, station work of 500 TL adds 500, and an
// overhead of 1.5 TL per piece adds 150, together 770.
double IstasyonTakipService::GerMaliyet(const QString& pModelKod, double pMiktar, qint64 pKokuENo)
{
    // Leaves before any query, so an order with nothing received cannot fail on a missing rate.
    if (!(pMiktar > 0))
        return 0;
    const QVariantMap b{{QStringLiteral("m"), pModelKod}, {QStringLiteral("ue"), pKokuENo}};
    double toplam = 0;
    // material consumed for the order, at the cost sheet's price of each material
    SqlQuery s = m_dm.DbBaglanti.query(QStringLiteral(
        "Select c.bf, c.pb, sum(d.miktar) From sss_hr_bassarf h Join sss_hr_detsarf d On d.hareketno=h.hareketno "
        "Join sss_kr_modelmaliyet c On c.modelkod=d.smodelkod And c.kod=d.modelkod Where coalesce(h.silindi, 0)=0 "
        "And d.smodelkod=:m And d.kokueno=:ue Group By d.smodelkod, d.modelkod, c.bf, c.pb"));
    s.bindAll(b).exec();
    while (s.next())
        toplam += s.value(2).toDouble() * s.value(0).toDouble() * kur(s.value(1).toString());
    // the order's station work of every date, in TL; a line without its day's rate has no TL value
    SqlQuery i = m_dm.DbBaglanti.query(QStringLiteral(
        "Select v.tarih, v.parabirimi, v.cikantutarytl, coalesce(v.cikanmiktar*v.birimfiyat, 0) From tek_v_uretimekstre v "
        "Where v.modelkod=:m And v.kokueno=:ue And v.tabloadi Not In ('UE', 'UMG', 'FR')"));
    i.bindAll(b).exec();
    while (i.next()) {
        // A line without a TL amount is skipped when its quantity times price is 0. With a real
        // amount the run stops instead, since leaving the line out would make the cost too low.
        if (i.value(2).isNull()) {
            if (i.value(3).toDouble() != 0)
                throw Error(QStringLiteral("%1 için %2 tarihli kur bulunamadı; gerçekleşen maliyet hesaplanamıyor.")
                                .arg(i.value(1).toString().trimmed(), fmt::dateToStr(i.value(0).toDate())));
            continue;
        }
        toplam += i.value(2).toDouble();
    }
    // overheads of the cost sheet: per piece received
    SqlQuery g = m_dm.DbBaglanti.query(QStringLiteral(
        "Select bf, pb From sss_kr_modelmaliyet Where modelkod=:m And coalesce(kod, '')='' And miktar>0"));
    g.bind(QStringLiteral("m"), pModelKod).exec();
    while (g.next())
        toplam += pMiktar * g.value(0).toDouble() * kur(g.value(1).toString());
    return toplam;
}

bool IstasyonTakipService::hazirla(const UretimRaporKosulu& f, const QString& siralama, MemTable& mt,
                                   const Ilerleme& ilerleme)
{
    QVariantMap b;
    const QString k = uretim::gorunumKosullari(f, QStringLiteral("v.cinskod"), b);
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("Select v.modelkod, v.hareketno, v.tarih, sum(v.girenmiktar) From tek_v_uretimekstre v Join "
                       "sss_kr_modelkart k On k.modelkod=v.modelkod Where v.tabloadi='UE'%1 "
                       "Group By v.modelkod, v.hareketno, v.tarih")
            .arg(k));
    q.bindAll(b).exec();
    struct Emir {
        QString model;
        qint64 no;
        QDate tarih;
        double miktar;
    };
    // The orders are read to the end first: the progress needs their number, and the detail
    // queries then run after this one has been walked through.
    QList<Emir> emirler;
    while (q.next())
        emirler.append({q.value(0).toString().trimmed(), q.value(1).toLongLong(), q.value(2).toDate(), q.value(3).toDouble()});

    QList<QVariantMap> satirlar;
    for (int e = 0; e < emirler.size(); ++e) {
        // ilerleme may be empty. For three orders it gets 0, 1 and 2 of 3 here, and 3 of 3 after
        // the loop.
        if (ilerleme && !ilerleme(e, int(emirler.size())))
            return false;
        const Emir& o = emirler.at(e);
        const QList<Pozisyon> p = IstasyonDurumlari(o.model, o.no, o.tarih, f);
        if (p.isEmpty())
            continue;
        QVariantMap r{{QStringLiteral("ModelKod"), o.model},
                      {QStringLiteral("ModelUnvan"), m_dm.GetModelKodUnvanList(o.model)},
                      {QStringLiteral("UENo"), o.no},
                      {QStringLiteral("UEMiktar"), o.miktar},
                      {QStringLiteral("UETarih"), o.tarih},
                      {QStringLiteral("UEGun"), int(o.tarih.daysTo(m_bugun))}};
        // Always writes six groups so that the report and the workbook find a value in each field.
        // n counts the positions found, not the steps of the route: a station passed over leaves
        // no gap, with two positions the groups 3 to 6 take the filler, and a seventh position is
        // not shown.
        for (int n = 1; n <= kPozisyon; ++n) {
            // a station not reached: empty codes, 0 and today's date
            const Pozisyon y = n <= p.size() ? p.at(n - 1) : Pozisyon{{}, {}, 0, m_bugun, m_bugun, 0};
            r.insert(ad("Ist%1Unvan", n), y.istasyon);
            r.insert(ad("Ist%1Miktar", n), y.miktar);
            r.insert(ad("Ist%1Tarih", n), y.tarih);
            r.insert(ad("Ist%1Plan", n), y.plan);
            r.insert(ad("Ist%1Gun", n), y.gun);
            r.insert(ad("Fsn%1Unvan", n), y.fasoncu);
        }
        const std::optional<Giris> g = UMGDurumlari(o.model, o.no, o.tarih);
        r.insert(QStringLiteral("UmgMiktar"), g ? g->miktar : 0.0);
        r.insert(QStringLiteral("UmgTarih"), g ? g->tarih : m_bugun);
        r.insert(QStringLiteral("UmgGun"), g ? g->gun : 0);
        r.insert(QStringLiteral("GerMalTutar"), g ? GerMaliyet(o.model, g->miktar, o.no) : 0.0);
        satirlar << r;
    }
    // Last point at which a cancel is possible; mt has not been touched yet.
    if (ilerleme && !ilerleme(int(emirler.size()), int(emirler.size())))
        return false;
    mt.beginUpdate();
    mt.clear();
    for (const QVariantMap& r : std::as_const(satirlar))
        mt.appendRow(r);
    // A text that is not among the choices, an empty one included, sorts by ModelKod, so the sort
    // is given a field that exists.
    const QString alan = siralamalar().contains(siralama) ? siralama : QStringLiteral("ModelKod");
    mt.sort(alan);
    mt.endUpdate();
    return true;
}

// Counted from 0, row 0 holds the title, row 2 the field names, and the lines start at row 3 with
// the totals directly below. An empty table still gets its totals row, at row 3 and filled with
// zeros.
QString IstasyonTakipService::excelYaz(const MemTable& mt, const QString& yol)
{
    using report::XlsxKitap;
    XlsxKitap x(QStringLiteral("ISTASYON TAKIP"));
    const QStringList sutunlar = excelSutunlari();
    const int son = int(sutunlar.size()) - 1;
    static const QString kBicim = QStringLiteral("#,##0.00");
    static const QStringList kToplanan{QStringLiteral("UEMiktar"),   QStringLiteral("Ist1Miktar"), QStringLiteral("Ist2Miktar"),
                                       QStringLiteral("Ist3Miktar"), QStringLiteral("Ist4Miktar"), QStringLiteral("Ist5Miktar"),
                                       QStringLiteral("Ist6Miktar"), QStringLiteral("UmgMiktar"),  QStringLiteral("GerMalTutar")};
    x.metin(0, 3, QStringLiteral("ISTASYON TAKIP"));
    x.ortala(0, 3);
    x.birlestir(0, 0, 0, son);
    x.kalin(0, 0, 0, son);
    x.yaziBoyu(0, 0, 0, son, 10);
    x.satirYuksekligi(0, 10);
    x.ortala(1, 1);
    for (int c = 0; c <= son; ++c) {
        x.sutunGenisligi(c, 10);
        x.metin(2, c, sutunlar.at(c));
    }
    x.kalin(2, 0, 2, son);
    QHash<QString, double> toplam;
    int satir = 3;
    // satir moves along with r and so ends on the free row below the last line, where the totals
    // go.
    for (int r = 0; r < mt.rowCount(); ++r, ++satir) {
        for (int c = 0; c <= son; ++c) {
            const QString& alan = sutunlar.at(c);
            const QVariant v = mt.value(r, alan);
            // Tested before the type, so a quantity or cost gets two decimals and enters its total
            // whatever type it was stored as. Other numbers, such as UENo and the days, are
            // written whole and not summed.
            if (kToplanan.contains(alan)) {
                x.sayi(satir, c, v.toDouble(), kBicim);
                toplam[alan] += v.toDouble();
            } else if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime) {
                x.tarih(satir, c, v.toDate());
            } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Double) {
                x.sayi(satir, c, v.toDouble(), QStringLiteral("0"));
            } else {
                x.metin(satir, c, v.toString());
            }
        }
        x.yaziBoyu(satir, 0, satir, son, 8);
    }
    for (int c = 0; c <= son; ++c)
        if (kToplanan.contains(sutunlar.at(c)))
            x.sayi(satir, c, toplam.value(sutunlar.at(c)), kBicim);
    x.kalin(satir, 0, satir, son);
    x.yaziBoyu(satir, 0, satir, son, 10);
    return x.kaydet(yol);
}

} // namespace talvo
