/*
 * Builds the closing list, works out what an order and model really cost, and stores or removes a
 * closing. liste prices each order with the model card's totals through ModelMaliyetList, while
 * Getir returns either the stored closing or a fresh calculation from station movements and cost
 * sheet groups. The caller can correct prices in that result before handing it to kapat, which
 * needs the change number Getir read. kapat and sil work inside one write transaction each and end
 * by recomputing the order's amount. Card totals and rates for the list are cached in the service,
 * so they live as long as it does.
 */
#include "production/UretimKapatmaService.h"

#include "core/DegisiklikDenetimi.h"
#include "core/Dm.h"
#include "core/Sorgu.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/MemTable.h"
#include "production/UretimHatti.h"

#include <QHash>
#include <cmath>

namespace talvo {

namespace {

// A currency the user did not give a rate for: the computation stops, naming it.
struct KurYok {
    // Both fields end up in the message that Getir leaves in eksikKur.
    QString pb;
    QDate tarih;
};

// An empty currency counts as TL, so rows saved without one need no rate.
bool tl(const QString& pb)
{
    return pb.isEmpty() || pb.compare(QLatin1String("TL"), Qt::CaseInsensitive) == 0;
}

} // namespace

// Example: an amount of 1000 over 95 finished pieces is 10.526, rounded to 10.53; with 100 pieces
// at the first station the loss is 5 * 10.53 = 52.65. The result is negative when more pieces were
// finished than started.
double KapatmaMaliyeti::zararTutar() const
{
    return UretimKapatmaService::yuvarla(ortBf()) * zararAdet();
}

// Keeps tutar equal to the sum of the rows without adding them all up again; ortBf and zararTutar
// follow because they are computed from it on demand. A row index out of range changes nothing.
void KapatmaMaliyeti::birimFiyatDegisti(int satir, double birimFiyat)
{
    if (satir < 0 || satir >= satirlar.size())
        return;
    KapatmaSatiri& s = satirlar[satir];
    // The old amount has to leave the total before it is overwritten. With a total of 500 and a
    // row of 10 pieces at 20, a new price of 25 gives 500 - 200 + 250 = 550.
    tutar -= s.tutar;
    s.birimFiyat = birimFiyat;
    s.tutar = s.bmiktar * birimFiyat;
    tutar += s.tutar;
}

// With the default rounding mode 0.125 becomes 12.5, then 12, so 0.12, while 0.375 becomes 37.5,
// then 38, so 0.38.
double UretimKapatmaService::yuvarla(double v)
{
    // std::nearbyint rounds a half to the even neighbour
    return std::nearbyint(v * 100) / 100;
}

// liste appends its values by position in this same order, so a field added or moved here has to
// be added or moved there too.
QStringList UretimKapatmaService::listeAlanlari()
{
    return {QStringLiteral("KokuENo"), QStringLiteral("Tarih"),  QStringLiteral("ModelKod"),
            QStringLiteral("Unvan"),   QStringLiteral("Miktar"), QStringLiteral("BMiktar"),
            QStringLiteral("TahminiTutar"), QStringLiteral("Tutar"), QStringLiteral("Secenek")};
}

// Gives the TL value of one unit of the currency on the date. TL itself is answered with 1 and
// never looked up.
double UretimKapatmaService::kur(const QString& pb, const QDate& tarih)
{
    if (tl(pb))
        return 1;
    try {
        return m_dm.KurBul(tarih, pb);   // asks for a missing rate
    } catch (const Abort&) {
        // The cancelled question becomes a type that carries the currency and date:
        // ModelMaliyetList turns it into an empty estimate, Getir into a message.
        throw KurYok{pb, tarih};
    }
}

// The first card total is taken as TL, the next three are converted with the currency at the same
// index in SLParaBirimleri. Totals of 100 and 10 with a rate of 30 for the second give 100 + 10 *
// 30 = 400.
std::optional<double> UretimKapatmaService::ModelMaliyetList(const QString& modelKod, const QDate& tarih)
{
    // cards and rates once per service: a list asks for many orders of few models and days
    auto kart = m_kartlar.constFind(modelKod);
    if (kart == m_kartlar.cend()) {
        SqlQuery q = sorgula(m_dm.DbBaglanti,
                             QStringLiteral("Select mal_toptutar_0, mal_toptutar_1, mal_toptutar_2, "
                                            "mal_toptutar_3 From sss_kr_modelkart Where modelkod=:m"),
                             {{QStringLiteral("m"), modelKod}});
        // Stays empty when the model has no card, and that is cached as well, so a missing card is
        // queried once.
        std::optional<std::array<double, 4>> t;
        if (q.next())
            t = std::array<double, 4>{q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble(),
                                      q.value(3).toDouble()};
        kart = m_kartlar.insert(modelKod, t);
    }
    // A model without a card is estimated at zero, which differs from the empty result for a
    // missing rate.
    if (!*kart)
        return 0.0;
    double toplam = (**kart)[0];
    // The size check covers a currency list shorter than the four card totals.
    for (int i = 1; i <= 3 && i < m_dm.SLParaBirimleri.size(); ++i) {
        const double t = (**kart)[i];
        // A zero total needs no rate, so the user is not asked for a currency the model doesn't
        // use.
        if (t == 0)
            continue;
        const QString anahtar = m_dm.SLParaBirimleri.at(i) + QLatin1Char('@') + tarih.toString(Qt::ISODate);
        auto k = m_kurlar.constFind(anahtar);
        if (k == m_kurlar.cend()) {
            std::optional<double> r;
            try {
                r = kur(m_dm.SLParaBirimleri.at(i), tarih);
            } catch (const KurYok&) {
            }
            // A declined rate is stored as empty too; otherwise the list would ask again for each
            // order of the same day and currency.
            k = m_kurlar.insert(anahtar, r);
        }
        if (!*k)
            return std::nullopt;
        toplam += t * **k;
    }
    return toplam;
}

void UretimKapatmaService::liste(KapatmaSecenegi secenek, MemTable& mt)
{
    // A null kapatma counts as open.
    const QString kosul = secenek == KapatmaSecenegi::Kapanmayan  ? QStringLiteral(" Where coalesce(d.kapatma, 0)=0")
                          : secenek == KapatmaSecenegi::Kapatilan ? QStringLiteral(" Where d.kapatma=1")
                                                                  : QString();
    // With one state filtered the flag is a constant and needs no grouping. For all orders it is
    // the seventh column and is grouped on, so a model with both open and closed lines in one
    // order gives two rows.
    const QString kapatma = secenek == KapatmaSecenegi::Tumu        ? QStringLiteral("coalesce(d.kapatma, 0)")
                            : secenek == KapatmaSecenegi::Kapatilan ? QStringLiteral("1")
                                                                    : QStringLiteral("0");
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("Select b.uretimemrino, b.tarih, d.modelkod, sum(d.miktar), sum(d.bmiktar), b.kapatmatutar, %1 "
                       "From tek_hr_deturetimemri d Join tek_hr_basuretimemri b On b.uretimemrino=d.uretimemrino%2 "
                       "Group By b.uretimemrino, b.tarih, d.modelkod, b.kapatmatutar%3 Order By 1, 3")
            .arg(kapatma, kosul, secenek == KapatmaSecenegi::Tumu ? QStringLiteral(", 7") : QString()));
    q.exec();
    // The result is read out completely first, because the loop below runs further queries on the
    // same connection and may stop to ask for a rate.
    QList<QVariantList> satirlar;
    while (q.next())
        satirlar << QVariantList{q.value(0), q.value(1), q.value(2), q.value(3), q.value(4), q.value(5), q.value(6)};
    QHash<QString, QString> unvanlar;   // one look-up per model
    mt.beginUpdate();
    mt.clear();
    for (const QVariantList& r : std::as_const(satirlar)) {
        const QString model = r[2].toString().trimmed();
        auto unvan = unvanlar.constFind(model);
        if (unvan == unvanlar.cend())
            unvan = unvanlar.insert(model, m_dm.GetModelKodUnvanList(model));
        const QDate tarih = r[1].toDate();
        // The estimate uses the rate of the order's date, whereas Getir calculates with today's
        // rates.
        const std::optional<double> birim = ModelMaliyetList(model, tarih);
        const double bmiktar = r[4].toDouble();
        // A missing rate leaves the estimate null rather than zero, so the row doesn't pass for an
        // order without cost.
        mt.appendRow(QVariantList{r[0].toLongLong(), r[1], model, *unvan, r[3].toDouble(),
                                  bmiktar, birim ? QVariant(bmiktar * *birim) : QVariant(), r[5].toDouble(),
                                  r[6].toInt()});
    }
    mt.endUpdate();
}

// A result with kayitli set comes from the stored rows and needs no rates; otherwise station rows
// come first and cost sheet rows follow, since those need the finished quantity and cinsKod found
// in the station loop.
KapatmaMaliyeti UretimKapatmaService::Getir(qint64 kokuENo, const QString& modelKod, const QString& dpb,
                                            double onMalTutar)
{
    KapatmaMaliyeti m;
    m.onMalTutar = onMalTutar;
    const QVariantMap b{{QStringLiteral("k"), kokuENo}, {QStringLiteral("m"), modelKod}};
    const QString unvan = m_dm.GetModelKodUnvanList(modelKod);
    // a stored closing is shown as stored
    {
        SqlQuery q = sorgula(
            m_dm.DbBaglanti,
            QStringLiteral(
                "Select c.istasyon, c.fasoncu, c.pb, c.dpb, c.miktar, c.bmiktar, c.bf, c.tutar, c.mstip, c.ilkadet, "
                "c.kapatmaonmaltutar, k.cinskod, c.degisiklikno From tek_hr_basuretimemrikapatma c Join sss_kr_modelkart k On "
                "k.modelkod=c.modelkod Where c.kokueno=:k and c.modelkod=:m Order By c.sirano"),
            b);
        while (q.next()) {
            KapatmaSatiri s{q.value(0).toString().trimmed(), q.value(1).toString().trimmed(), modelKod, unvan,
                            q.value(2).toString().trimmed(), q.value(3).toString().trimmed(),
                            q.value(8).toString().trimmed(), q.value(4).toDouble(), q.value(5).toDouble(),
                            q.value(6).toDouble(), q.value(7).toDouble()};
            m.tutar += s.tutar;
            m.satirlar << s;
            m.cinsKod = q.value(11).toString().trimmed();
            // kapat writes the first-station quantity, the unit estimate and the change number
            // identically into each row of a closing, so it doesn't matter which row they are
            // taken from.
            m.bmiktar = s.bmiktar;
            m.ilkAdet = q.value(9).toDouble();
            // The column holds the estimate per finished piece, so it is multiplied back to an
            // amount: 12.5 stored with 40 pieces gives 500, and onOrtBf divides it to 12.5 again.
            m.onMalTutar = q.value(10).toDouble() * m.bmiktar;
            m.degisiklikNo = q.value(12).toLongLong();
        }
    }
    m.kayitli = !m.satirlar.isEmpty();
    m.baslanan = m_dm.DbBaglanti
                     .scalar(QStringLiteral("Select coalesce(sum(bmiktar), 0) From tek_hr_deturetimemri Where "
                                            "uretimemrino=:k and modelkod=:m"),
                             b)
                     .toDouble();
    try {
        const QDate bugun = QDate::currentDate();
        if (!m.kayitli) {
            SqlQuery q = sorgula(
                m_dm.DbBaglanti,
                QStringLiteral(
                    "Select h.istasyonno, h.fasoncukod, d.parabirimi, d.birimfiyat, sum(d.miktar), sum(d.bmiktar), "
                    "max(k.cinskod) From tek_hr_detistasyonhareket d Join tek_hr_basistasyonhareket h On "
                    "h.hareketno=d.hareketno Join sss_kr_modelkart k On k.modelkod=d.modelkod Where d.kokueno=:k and "
                    "d.modelkod=:m and coalesce(h.silindi, 0)=0 Group By h.istasyonno, h.fasoncukod, d.parabirimi, "
                    "d.birimfiyat Order By 1"),
                b);
            QList<QVariantList> gruplar;
            while (q.next())
                gruplar << QVariantList{q.value(0).toString().trimmed(), q.value(1).toString().trimmed(),
                                        q.value(2).toString().trimmed(), q.value(3).toDouble(), q.value(4).toDouble(),
                                        q.value(5).toDouble(), q.value(6).toString().trimmed()};
            // Amounts are first brought to TL and then divided by this rate, which is 1 when the
            // display currency is TL.
            const double kDpb = kur(dpb, bugun);
            QString ilk, son;
            for (const QVariantList& g : std::as_const(gruplar)) {
                KapatmaSatiri s;
                s.msTip = QStringLiteral("İstasyon");
                s.istasyon = g[0].toString();
                s.fasoncu = g[1].toString();
                s.modelKod = modelKod;
                s.unvan = unvan;
                s.paraBirimi = g[2].toString().isEmpty() ? QStringLiteral("TL") : g[2].toString();
                s.dpb = dpb;
                s.miktar = g[4].toDouble();
                s.bmiktar = g[5].toDouble();
                static const QStringList bilinen{QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"),
                                                 QStringLiteral("GBP")};
                // A row in a currency outside this list keeps a price and amount of zero, but its
                // pieces still count below.
                if (bilinen.contains(s.paraBirimi.toUpper())) {
                    // The price is rounded before it is multiplied, so the amount matches the
                    // price shown. 10 USD at 30 shown in EUR at 33 is 9.0909, thus 9.09, and 50
                    // pieces make 454.50.
                    s.birimFiyat = yuvarla(g[3].toDouble() * kur(s.paraBirimi, bugun) / kDpb);
                    s.tutar = s.bmiktar * s.birimFiyat;
                }
                m.tutar += s.tutar;
                m.satirlar << s;
                // the first station's groups together give the pieces that started, the last's the finished ones
                if (ilk.isEmpty())
                    ilk = s.istasyon;
                // The query sorts by station, so groups of one station are adjacent. Groups of 60
                // and 40 at the first station and 95 at the last give ilkAdet 100 and bmiktar 95.
                if (s.istasyon == ilk)
                    m.ilkAdet += s.miktar;
                if (s.istasyon != son) {
                    son = s.istasyon;
                    // Restarting at each new station leaves just the last station's sum after the
                    // loop.
                    m.bmiktar = 0;
                }
                m.bmiktar += s.bmiktar;
                m.cinsKod = g[6].toString();
            }
            // the cost sheet's groups of the kind's elements
            const QList<QPair<const char*, const char*>> tipler{
                {"H", "Ham Madde"}, {"Y", "Yardımcı Malzeme"}, {"A", "Ambalaj"}, {"G", "Genel Gider"}};
            for (const auto& [tip, etiket] : tipler) {
                // Without station movements there is no cinsKod and no finished quantity, so no
                // cost sheet rows are made either.
                if (m.cinsKod.isEmpty())
                    break;
                SqlQuery c = m_dm.DbBaglanti.query(QStringLiteral(
                    "Select mm.miktar, mm.pb, mm.bf From sss_kr_modelmaliyet mm Where mm.modelkod=:m and mm.miktar>0 "
                    "and mm.unsur in (Select cm.unsur From sss_kr_cinsmaliyet cm Where cm.cinskod=:c and "
                    "cm.unsurtip=:t)"));
                c.bindAll({{QStringLiteral("m"), modelKod}, {QStringLiteral("c"), m.cinsKod},
                           {QStringLiteral("t"), QLatin1String(tip)}})
                    .exec();
                double miktar = 0, mTl = 0, mUsd = 0, mEur = 0;
                while (c.next()) {
                    const double mk = c.value(0).toDouble(), bf = c.value(2).toDouble();
                    const QString pb = c.value(1).toString().trimmed().toUpper();
                    miktar += mk;
                    if (tl(pb))
                        mTl += mk * bf;
                    else if (pb == QLatin1String("USD"))
                        mUsd += mk * bf;
                    else if (pb == QLatin1String("EUR"))
                        mEur += mk * bf;
                }
                // A group with no amount in TL, USD or EUR gets no row.
                if (mTl == 0 && mUsd == 0 && mEur == 0)
                    continue;
                KapatmaSatiri s;
                s.msTip = QStringLiteral("Maliyet");
                s.istasyon = QString::fromUtf8(etiket);
                s.modelKod = modelKod;
                s.unvan = unvan;
                s.paraBirimi = QStringLiteral("TL");
                s.dpb = dpb;
                s.miktar = miktar;
                // miktar is the group's quantity from the cost sheet, while bmiktar is the number
                // of finished pieces the unit cost is multiplied by.
                s.bmiktar = m.bmiktar;
                // The rate is fetched only when the group has an amount in that currency, so an
                // unneeded missing rate can't stop the calculation.
                const double usd = mUsd != 0 ? mUsd * kur(QStringLiteral("USD"), bugun) : 0;
                const double eur = mEur != 0 ? mEur * kur(QStringLiteral("EUR"), bugun) : 0;
                const double birim = (mTl + usd + eur) / kDpb;
                // Unlike a station row, the amount comes from the unrounded unit cost. 10 TL and 2
                // USD at 30 make 70 TL; in EUR at 33 that is 2.1212, so 100 pieces cost 212.12
                // while the price shows 2.12.
                s.tutar = s.bmiktar * birim;
                if (s.bmiktar > 0)
                    s.birimFiyat = yuvarla(s.tutar / s.bmiktar);
                m.tutar += s.tutar;
                m.satirlar << s;
            }
        }
        // waste of live documents: the quantity and the amount over every price
        SqlQuery f = sorgula(
            m_dm.DbBaglanti,
            QStringLiteral(
                "Select count(*), sum(d.miktar), sum(d.miktar*coalesce(d.birimfiyat, 0)) From tek_hr_detfirehareket d Join "
                "tek_hr_basfirehareket h On h.hareketno=d.hareketno Where d.kokueno=:k and d.modelkod=:m and "
                "coalesce(h.silindi, 0)=0"),
            b);
        // An aggregate without grouping returns a row even when nothing matches, so the count
        // tells no waste documents from waste of zero; fire then stays empty.
        if (f.next() && f.value(0).toInt() > 0)
            m.fire = qMakePair(f.value(1).toDouble(), f.value(2).toDouble());
    } catch (const KurYok& k) {
        // Rows gathered before the missing rate are dropped, so no partial cost is shown, and
        // kapat does nothing with a result that has no rows.
        KapatmaMaliyeti bos;
        bos.eksikKur = QStringLiteral("%1 tarihli %2 kuru tanımlı olmadığından maliyet hesaplanamadı.")
                           .arg(fmt::dateToStr(k.tarih), k.pb);
        return bos;
    }
    return m;
}

// onOrtBfGosterilen is the estimate per piece, not the total, as Getir multiplies it by the
// finished pieces when reading it back. A result without rows closes nothing.
void UretimKapatmaService::kapat(qint64 kokuENo, const QString& modelKod, const KapatmaMaliyeti& m,
                                 double onOrtBfGosterilen)
{
    if (m.satirlar.isEmpty())
        return;
    const QString dpb = m.satirlar.first().dpb;
    const QVariantMap b{{QStringLiteral("k"), kokuENo}, {QStringLiteral("m"), modelKod}};
    m_dm.writeTransaction([&] {
        DbConnection& db = m_dm.DbWrite;
        // the closing as shown: the stored one claimed, or still none stored (a closing made
        // meanwhile by another workstation locks the same order lines and is seen on the retry)
        if (m.degisiklikNo >= 0)
            sahiplen(kokuENo, modelKod, m.degisiklikNo);
        else if (db.scalar(QStringLiteral("Select first 1 1 From tek_hr_basuretimemrikapatma Where kokueno=:k and "
                                          "modelkod=:m"),
                           b)
                     .isValid())
            throw UretimRed(kBelgeDegistirildi);
        // the order's amount adds its models' closings up: they must be in one currency
        SqlQuery baska = db.query(QStringLiteral(
            "Select first 1 dpb From tek_hr_basuretimemrikapatma Where kokueno=:k and modelkod<>:m and "
            "coalesce(dpb, '')<>:dpb"));
        baska.bindAll(b).bind(QStringLiteral("dpb"), dpb).exec();
        if (baska.next())
            throw UretimRed(kParaBirimi.arg(baska.value(0).toString().trimmed(), dpb));
        db.exec(QStringLiteral("Update tek_hr_deturetimemri Set kapatma=1 Where uretimemrino=:k and modelkod=:m"), b);
        // The old rows go before the new ones are inserted, and only after the claim above has
        // confirmed they are still the ones shown.
        db.exec(QStringLiteral("Delete From tek_hr_basuretimemrikapatma Where kokueno=:k and modelkod=:m"), b);
        // Declared inside the transaction body so that numbering starts at 1 again if the body is
        // retried.
        int sira = 0;
        for (const KapatmaSatiri& s : m.satirlar)
            db.exec(QStringLiteral("Insert Into tek_hr_basuretimemrikapatma (kokueno, modelkod, sirano, istasyon, "
                                   "fasoncu, mstip, pb, dpb, miktar, bmiktar, bf, tutar, ilkadet, kapatmaonmaltutar, "
                                   "degisiklikno) Values (:k, :m, :s, :i, :f, :ms, :pb, :dpb, :mi, :bm, :bf, :tu, :ia, "
                                   ":om, :dn)"),
                    {{QStringLiteral("k"), kokuENo},
                     {QStringLiteral("m"), modelKod},
                     {QStringLiteral("s"), ++sira},
                     {QStringLiteral("i"), s.istasyon},
                     {QStringLiteral("f"), s.fasoncu},
                     {QStringLiteral("ms"), s.msTip},
                     {QStringLiteral("pb"), s.paraBirimi},
                     {QStringLiteral("dpb"), s.dpb},
                     {QStringLiteral("mi"), s.miktar},
                     {QStringLiteral("bm"), s.bmiktar},
                     {QStringLiteral("bf"), s.birimFiyat},
                     {QStringLiteral("tu"), s.tutar},
                     {QStringLiteral("ia"), m.ilkAdet},
                     {QStringLiteral("om"), onOrtBfGosterilen},
                     {QStringLiteral("dn"), m.degisiklikNo + 1}});
        // Has to come after the inserts, as it sums the stored rows.
        siparisTutari(kokuENo);
    });
}

// Works on the write connection, so it belongs inside the caller's transaction, ahead of the
// changes it protects. A refusal leaves as UretimRed.
void UretimKapatmaService::sahiplen(qint64 kokuENo, const QString& modelKod, qint64 degisiklikNo)
{
    SaklananBelge kapanis{QStringLiteral("tek_hr_basuretimemrikapatma"), QStringLiteral("kokueno=:k and modelkod=:m"),
                          {{QStringLiteral("k"), kokuENo}, {QStringLiteral("m"), modelKod}}, QString()};
    // A closing has one row per station group or cost group, all under the same change number, so
    // more than one row may match.
    kapanis.tekSatir = false;
    BelgeTalebi t;
    t.red = [](const QString& m) { throw UretimRed(m); };
    belgeyiSahiplen(m_dm.DbWrite, kapanis, degisiklikNo, t);
}

// The claim comes first, so a closing changed since it was shown is refused before lines are
// reopened or rows deleted.
void UretimKapatmaService::sil(qint64 kokuENo, const QString& modelKod, qint64 degisiklikNo)
{
    m_dm.writeTransaction([&] {
        DbConnection& db = m_dm.DbWrite;
        const QVariantMap b{{QStringLiteral("k"), kokuENo}, {QStringLiteral("m"), modelKod}};
        sahiplen(kokuENo, modelKod, degisiklikNo);
        db.exec(QStringLiteral("Update tek_hr_deturetimemri Set kapatma=0 Where uretimemrino=:k and modelkod=:m"), b);
        db.exec(QStringLiteral("Delete From tek_hr_basuretimemrikapatma Where kokueno=:k and modelkod=:m"), b);
        siparisTutari(kokuENo);
    });
}

// The amount is recomputed from the stored rows instead of adjusted by a difference, so repeated
// closings can't make it drift. It runs on the write connection to see the caller's uncommitted
// changes, and gives 0 once the last closing is gone. The sum makes sense because kapat keeps an
// order's closings in one currency.
void UretimKapatmaService::siparisTutari(qint64 kokuENo)
{
    m_dm.DbWrite.exec(QStringLiteral("Update tek_hr_basuretimemri Set kapatmatutar=(Select coalesce(sum(tutar), 0) "
                                     "From tek_hr_basuretimemrikapatma Where kokueno=:k) Where uretimemrino=:k"),
                      {{QStringLiteral("k"), kokuENo}});
}

} // namespace talvo
