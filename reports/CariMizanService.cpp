/*
 * Builds two account reports as in-memory tables and turns each into workbook rows. The trial
 * balance makes one grouped read of the ledger, then one of invoices and one of payments, and
 * joins them in memory by trimmed account number; the collections and payments view reads three
 * sources in turn and works the previous balance back from the closing one. Both fill a fresh
 * table and copy it into the caller's last, so a failed run leaves the old rows standing. Columns
 * go by position, so field, select and append order must change together.
 */
#include "reports/CariMizanService.h"

#include "core/RaporKosulu.h"
#include "core/SqlText.h"
#include "platform/Database.h"
#include "platform/MemTable.h"
#include "reports/FinansRaporu.h"

#include <QHash>
#include <QSet>
#include <cmath>

namespace talvo {

namespace {

// The two kitap methods spell this same format out again, so a change here has to be repeated
// there to keep grid and workbook alike.
const char* const kBicim = "###,##0.00";
// Up to this many accounts the invoices and payments are read for the listed accounts only;
// beyond it one read of all is cheaper than a long list.
constexpr int kListeSiniri = 100;

// Zero to the cent: 0.004 rounds to 0 cents and counts as zero, 0.006 rounds to 1 and does not.
bool sifir(double v)
{
    return std::llround(v * 100.0) == 0;
}

double sayi(const QVariant& v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

// The amount of one side a row counts with, by the output currency.
QString tutarKolonu(const QString& dokumPB, const char* taraf)
{
    if (dokumPB == QLatin1String("Hepsi"))
        return QStringLiteral("ch.%1").arg(QLatin1String(taraf));
    if (dokumPB == QLatin1String("Default")) {
        // For a debit this yields branches such as when 'USD' then ch.dborc_usd. An account
        // currency outside the four matches no branch and gives NULL, which is why sorgu shuts
        // such accounts out.
        QString s = QStringLiteral("case vc.defaultpb");
        for (const QString& pb : kDortParaBirimi)
            s += QStringLiteral(" when '%1' then ch.d%2_%3").arg(pb, QLatin1String(taraf), pb.toLower());
        return s + QStringLiteral(" end");
    }
    // dokumPB becomes part of a column name here, which a bound parameter cannot do; sorgu has
    // checked it against kDortParaBirimi before calling.
    return QStringLiteral("ch.d%1_%2").arg(QLatin1String(taraf), dokumPB.toLower());
}

// The sums of one side's due dates: rows, earliest due date, Σ amount, Σ amount × days.
QString vadeToplamlari(const QString& tutar, const char* taraf, const char* ad)
{
    const QString kosul = QStringLiteral("ch.%1 > 0 and ch.vade is not null").arg(QLatin1String(taraf));
    // The days are counted from 2000-01-01, the day vadeBazi returns; the two must stay the same
    // or the average shifts by the difference. topla reads the four columns by position, in this
    // order.
    return QStringLiteral(", count(case when %1 then 1 end) as %2_adet, min(case when %1 then ch.vade end) as %2_ilk, "
                          "sum(case when %1 then %3 end) as %2_top, "
                          "sum(case when %1 then %3 * datediff(day from date '2000-01-01' to ch.vade) end) as %2_gun")
        .arg(kosul, QLatin1String(ad), tutar);
}

// The invoice flag: states exactly "1" and "2", "1" or "2" leave out the invoices kept out of
// pre-accounting, whether the status box is ticked or not.
bool faturaBayragi(const QList<TDm::CheckItem>& drm)
{
    QStringList isaretli;
    for (const TDm::CheckItem& i : drm)
        if (i.Checked)
            isaretli << i.Description;
    // Sorted because the list is compared as a whole, so ticks found as 2, 1 still match. A
    // further tick, such as 1, 2 and 3 together, equals none of the three lists and gives false.
    isaretli.sort();
    return isaretli == QStringList{QStringLiteral("1"), QStringLiteral("2")} || isaretli == QStringList{QStringLiteral("1")}
           || isaretli == QStringList{QStringLiteral("2")};
}

// The accounts of the rows as a list, when short enough to be worth it: quoted literals of
// the numbers the ledger read gave (a bound list would pass the parameter block's size when
// the nine payment sources repeat it).
QString hesapListesi(const QString& kolon, const QStringList& hesaplar)
{
    // No text means no restriction: with 101 accounts the read covers them all, and entries for
    // unlisted accounts are simply not looked up. An empty list would do the same, so topla skips
    // its reads when there are no accounts.
    if (hesaplar.isEmpty() || hesaplar.size() > kListeSiniri)
        return {};
    QStringList l;
    for (const QString& h : hesaplar)
        l << sqlQuote(h);
    return QStringLiteral(" and %1 in (%2)").arg(kolon, l.join(QLatin1Char(',')));
}

// One entry of kOdemeler, pasted into the SQL as text: bas is read as bs, det as ds, and both
// carry the join column under the same name. A source without a condition of its own has 1 = 1 in
// kosul.
struct OdemeKaynagi {
    const char* bas;
    const char* det;
    const char* bag;       // the join column
    const char* hesap;     // the account column
    const char* kosul;     // fixed conditions
};

// The nine sources of a payment.
const OdemeKaynagi kOdemeler[] = {
    {"om_hr_baskasatahsil", "om_hr_detkasatahsil", "hareketno", "ds.hesapno", "bs.silindi = 0"},
    {"om_hr_baskasatediye", "om_hr_detkasatediye", "hareketno", "ds.hesapno", "bs.silindi = 0"},
    {"om_hr_bascek", "om_hr_detcekgiris", "bordrono", "bs.geldigikartno",
     "bs.cektip = 0 and coalesce(bs.flg_devir, '0') <> '1' and bs.silindi = 0"},
    {"om_hr_bascek", "om_hr_detcekgiris", "bordrono", "bs.gittigikartno",
     "bs.cektip in (1, 9) and coalesce(bs.flg_devir, '0') <> '1' and bs.silindi = 0"},
    {"om_hr_bassenet", "om_hr_detsenetgiris", "bordrono", "bs.geldigikartno",
     "bs.senettip = 0 and coalesce(bs.flg_devir, '0') <> '1' and bs.silindi = 0"},
    {"om_hr_bassenet", "om_hr_detsenetgiris", "bordrono", "bs.gittigikartno",
     "bs.senettip in (1, 9) and coalesce(bs.flg_devir, '0') <> '1' and bs.silindi = 0"},
    {"om_hr_bashavaletahsil", "om_hr_dethavaletahsil", "hareketno", "ds.hesapno", "bs.silindi = 0"},
    {"om_hr_bashavaletediye", "om_hr_dethavaletediye", "hareketno", "ds.hesapno", "bs.silindi = 0"},
    {"om_hr_baskkodeme", "om_hr_detkkodeme", "islemno", "bs.carino", "1 = 1"},
};

struct SonFatura {
    QDate tarih;
    QString tip;
    double tutar = 0;
};

// The amounts stay apart by currency until the row is known, since one account can have rows in
// several currencies and each converts them into its own.
struct SonOdeme {
    QDate tarih;
    QMap<QString, double> tutarlar;   // that day's payments per currency
};

} // namespace

// Defines the fields once; a table that already has some is left alone, so it can be called again.
// topla appends the first nine by position and reaches the other eight as offsets from
// SonFaturaTarih, so a field inserted in between moves them.
void CariMizanService::alanlar(MemTable& mt)
{
    if (mt.fieldCount() > 0)
        return;
    const QMetaType metin(QMetaType::QString), ondalik(QMetaType::Double), tarih(QMetaType::QDate);
    for (const char* ad : {"CariNo", "CariUnvan", "TelNo", "CepNo", "iL", "ParaBirimi"})
        mt.addField(QLatin1String(ad), metin);
    for (const char* ad : {"DBorc", "DAlacak", "DBakiye"})
        mt.addField(QLatin1String(ad), ondalik, QLatin1String(kBicim));
    mt.addField(QStringLiteral("SonFaturaTarih"), tarih, QStringLiteral("dd.mm.yyyy"));
    mt.addField(QStringLiteral("sonfaturatutar"), ondalik, QLatin1String(kBicim));
    mt.addField(QStringLiteral("SonOdemeTarih"), tarih, QStringLiteral("dd.mm.yyyy"));
    mt.addField(QStringLiteral("sonodemetutar"), ondalik, QLatin1String(kBicim));
    mt.addField(QStringLiteral("tarihgunfark"), QMetaType(QMetaType::Int));
    mt.addField(QStringLiteral("ortvadeborc"), tarih, QStringLiteral("dd.mm.yyyy"));
    mt.addField(QStringLiteral("ortvadealacak"), tarih, QStringLiteral("dd.mm.yyyy"));
    mt.addField(QStringLiteral("ortfarkgun"), metin);
}

// Gathers the conditions in k and returns the statement, with the values to bind added to params.
// Nine leading columns are followed by two groups of four due-date sums, debit before credit; the
// order clause and topla count on these positions.
QString CariMizanService::sorgu(const CariMizanFiltresi& f, const QString& kartyetkim, QVariantMap& params) const
{
    const QString& d = f.dokumPB;
    const bool hepsi = d == QLatin1String("Hepsi"), varsayilan = d == QLatin1String("Default");
    if (!hepsi && !varsayilan && !kDortParaBirimi.contains(d))
        throw Error(QStringLiteral("Geçersiz döküm para birimi: %1").arg(d));

    RaporKosulu k(QStringLiteral("ch.silindi = 0"), QStringLiteral("cm"));
    if (f.cariVar)
        k.secim(QStringLiteral("ch.carino"), f.cari);
    if (f.tarihVar)
        k.tarihAraligi(QStringLiteral("ch.tarih"), f.ilk, f.son);
    if (f.drmVar)
        k.durum(QStringLiteral("ch.drm"), f.drm);
    if (f.boyutVar)
        k.ikiYonlu(f.boyutCari, f.boyutKarsiliksiz, QStringLiteral("ch.karsiliksiz = '0'"), QStringLiteral("ch.karsiliksiz = '1'"));
    k.paraBirimleri(QStringLiteral("ch.parabirimi"), f.filtrePB);
    if (!hepsi && !varsayilan)
        // an exchange-difference row counts only in the listing of its own currency
        k.ekle(QStringLiteral("(ch.dparabirimi = %1 or ch.flgkurfarki = 0)"), d);
    if (f.msVar)
        k.ikiYonlu(f.musteri, f.satici, QStringLiteral("ch.carino starting with 'M'"), QStringLiteral("ch.carino starting with 'S'"));
    if (f.ilVar)
        k.secim(QStringLiteral("vc.il"), f.il);
    if (f.mtVar)
        k.secim(QStringLiteral("vc.musteritemsilcisi"), f.mt);
    if (f.ulkeVar)
        k.secim(QStringLiteral("vc.ulke"), f.ulke);
    if (f.kartTipiVar)
        k.secim(QStringLiteral("vc.mstip"), f.kartTipi);
    if (!kartyetkim.isEmpty())
        k.ekle(kartyetkim);
    // Without this, an account with another default currency would be listed with both sides 0,
    // since its case yields NULL and coalesce turns that into 0.
    if (varsayilan)
        k.ekle(QStringLiteral("vc.defaultpb in ('TL', 'USD', 'EUR', 'GBP')"));

    const QString borc = tutarKolonu(d, "borc"), alacak = tutarKolonu(d, "alacak");
    const QString pb = hepsi ? QStringLiteral("ch.parabirimi") : varsayilan ? QStringLiteral("vc.defaultpb") : QStringLiteral(":cmpb");
    if (!hepsi && !varsayilan)
        params.insert(QStringLiteral("cmpb"), d);
    const QString b = QStringLiteral("coalesce(sum(%1), 0)").arg(borc), a = QStringLiteral("coalesce(sum(%1), 0)").arg(alacak);
    // With a single output currency the currency column is a bound constant, cast because a bare
    // parameter in a select list has no type; being constant, it is left out of the group by
    // below.
    QString sql = QStringLiteral("select ch.carino, vc.unvan, vc.telno, vc.cepno, vc.il, %1 as parabirimi, %2 as dborc, "
                                 "%3 as dalacak, %2 - %3 as dbakiye")
                      .arg(hepsi || varsayilan ? pb : QStringLiteral("cast(:cmpb as varchar(5))"), b, a);
    sql += vadeToplamlari(borc, "borc", "vb") + vadeToplamlari(alacak, "alacak", "va");
    sql += QStringLiteral(" from om_hr_carihareket ch join v_carihesaplar vc on vc.kartno = ch.carino ") + k.where();
    sql += QStringLiteral(" group by ch.carino, vc.unvan, vc.telno, vc.cepno, vc.il");
    if (hepsi || varsayilan)
        sql += QStringLiteral(", ") + pb;
    // With limits -1 and 1 a balance of 1.00 is dropped and one of 1.01 is listed.
    if (f.bakiyeVar) {
        // the band and its limits stay out; a balance is compared to the cent
        sql += QStringLiteral(" having round(%1 - %2, 2) < :cmb1 or round(%1 - %2, 2) > :cmb2").arg(b, a);
        params.insert(QStringLiteral("cmb1"), f.bakiye1);
        params.insert(QStringLiteral("cmb2"), f.bakiye2);
    }
    // The values are column positions of the select, counted from 1: 7 is dborc, 9 is dbakiye. An
    // unknown name falls back to the account number.
    static const QHash<QString, QString> siralar{
        {QStringLiteral("KodNo"), QStringLiteral("1")},      {QStringLiteral("Unvan"), QStringLiteral("2, 1")},
        {QStringLiteral("DBorc"), QStringLiteral("7 desc, 1")}, {QStringLiteral("DAlacak"), QStringLiteral("8 desc, 1")},
        {QStringLiteral("DBakiye"), QStringLiteral("9, 1")},  {QStringLiteral("IL"), QStringLiteral("5, 1")},
        {QStringLiteral("ParaBirimi"), QStringLiteral("6, 9, 1")}};
    sql += QStringLiteral(" order by ") + siralar.value(f.siralama, QStringLiteral("1"));
    // An account can have a row per currency here; the currency as last key gives them a fixed
    // order.
    if (hepsi)
        sql += QStringLiteral(", 6");
    for (auto i = k.params().cbegin(); i != k.params().cend(); ++i)
        params.insert(i.key(), i.value());
    return sql;
}

// Two debits due 10 and 20 March 2024, of 100 and 300: day 0 is 1 March, the offsets are 9 and 19,
// and the weighted mean is (900 + 5700) / 400 = 16.5. That rounds to the even 16 and gives 17
// March.
std::optional<QDate> CariMizanService::ortalamaVade(int adet, const QDate& ilkVade, double toplam, double gunToplami)
{
    // The last test also keeps the division below from a zero total, as when the output-currency
    // amounts are all 0.
    if (adet < 2 || !ilkVade.isValid() || std::abs(toplam) < 1e-9)
        return std::nullopt;
    const QDate gun0(ilkVade.year(), ilkVade.month(), 1);
    const double ortalama = gunToplami / toplam - double(vadeBazi().daysTo(gun0));
    // halves to the even day, as the program always rounded
    return gun0.addDays(qint64(std::nearbyint(ortalama)));
}

// Reads ledger, invoices and payments in that order, because the later two are limited to the
// accounts the first one found, then goes through the rows once to add the figures. devam is asked
// between the steps and after each 500 rows.
bool CariMizanService::topla(const CariMizanFiltresi& f, const QString& kartyetkim, MemTable& mt, KurEksigi& eksik,
                             const std::function<bool(int)>& devam) const
{
    const auto surdur = [&devam](int n) { return !devam || devam(n); };
    MemTable yeni;
    alanlar(yeni);
    alanlar(mt);

    QVariantMap p;
    const QString sql = sorgu(f, kartyetkim, p);
    // One side's due-date sums, kept beside the table: entry r belongs to row r, so yeni must not
    // be sorted or thinned out before the last loop.
    struct Vade {
        int adet;
        QDate ilk;
        double top, gun;
    };
    QList<std::pair<Vade, Vade>> vadeler;
    {
        SqlQuery q = m_dm.DbBaglanti.query(sql);
        q.bindAll(p).exec();
        while (q.next()) {
            // Nine values fill the first nine fields; the last loop sets the others. The trimmed
            // account number is the key by which invoices and payments are found.
            yeni.appendRow(QVariantList{q.value(0).toString().trimmed(), q.value(1), q.value(2), q.value(3), q.value(4),
                                        q.value(5).toString().trimmed(), sayi(q.value(6)), sayi(q.value(7)),
                                        sayi(q.value(8))});
            vadeler.append({Vade{q.value(9).toInt(), q.value(10).toDate(), sayi(q.value(11)), sayi(q.value(12))},
                            Vade{q.value(13).toInt(), q.value(14).toDate(), sayi(q.value(15)), sayi(q.value(16))}});
            if (yeni.rowCount() % 500 == 0 && !surdur(yeni.rowCount()))
                return false;
        }
    }
    QStringList hesaplar;
    {
        QSet<QString> gorulen;
        for (int r = 0; r < yeni.rowCount(); ++r) {
            const QString c = yeni.value(r, 0).toString();
            if (!gorulen.contains(c)) {
                gorulen.insert(c);
                hesaplar << c;
            }
        }
    }
    if (!surdur(yeni.rowCount()))
        return false;

    // the last invoice of each account: its latest date, within it the greatest kind
    QHash<QString, SonFatura> faturalar;
    if (!hesaplar.isEmpty()) {
        // Neither this read nor the next uses the report's date range, so the last invoice may lie
        // after f.son.
        RaporKosulu c(QStringLiteral("bf.silindi = 0"), QStringLiteral("cf"));
        c.paraBirimleri(QStringLiteral("bf.parabirimi"), f.filtrePB);
        if (faturaBayragi(f.drm))
            c.ekle(QStringLiteral("bf.flgonmhsetkilemesin = '0'"));
        QVariantMap fp = c.params();
        const QString liste = hesapListesi(QStringLiteral("bf.carino"), hesaplar);
        SqlQuery q = m_dm.DbBaglanti.query(
            QStringLiteral("select bf.carino, bf.tarih, bf.tip, sum(df.toptutar) from om_hr_basfatura bf join om_hr_detfatura df "
                           "on df.sistemno = bf.sistemno ")
            + c.where() + liste + QStringLiteral(" group by bf.carino, bf.tarih, bf.tip"));
        q.bindAll(fp).exec();
        while (q.next()) {
            const QString cari = q.value(0).toString().trimmed();
            const QDate t = q.value(1).toDate();
            const QString tip = q.value(2).toString().trimmed();
            auto i = faturalar.find(cari);
            // Kinds of the same day are not added together: with AI and SI on one date, SI is the
            // greater text and its sum alone stays.
            if (i == faturalar.end() || t > i->tarih || (t == i->tarih && tip > i->tip))
                faturalar.insert(cari, SonFatura{t, tip, sayi(q.value(3))});
        }
    }
    if (!surdur(yeni.rowCount()))
        return false;

    // the last payment of each account over the nine sources: that day's amounts per currency
    QHash<QString, SonOdeme> odemeler;
    if (!hesaplar.isEmpty()) {
        QStringList parcalar;
        QVariantMap op;
        int n = 0;
        for (const OdemeKaynagi& s : kOdemeler) {
            // A prefix per source, co0 to co8, keeps the parameter names apart when the nine parts
            // are bound as one statement.
            const QString onek = QStringLiteral("co%1").arg(n++);
            RaporKosulu c(QLatin1String(s.kosul), onek);
            c.paraBirimleri(QStringLiteral("bs.parabirimi"), f.filtrePB);
            if (f.drmVar)
                c.durum(QStringLiteral("bs.drm"), f.drm);
            for (auto i = c.params().cbegin(); i != c.params().cend(); ++i)
                op.insert(i.key(), i.value());
            parcalar << QStringLiteral("select %1, bs.tarih, bs.parabirimi, sum(ds.tutar) from %2 bs join %3 ds on ds.%4 = bs.%4 ")
                                .arg(QLatin1String(s.hesap), QLatin1String(s.bas), QLatin1String(s.det), QLatin1String(s.bag))
                            + c.where() + hesapListesi(QLatin1String(s.hesap), hesaplar)
                            + QStringLiteral(" group by 1, 2, 3");
        }
        // union all keeps equal rows from two sources, which is needed because the loop below adds
        // them up.
        SqlQuery q = m_dm.DbBaglanti.query(parcalar.join(QStringLiteral(" union all ")));
        q.bindAll(op).exec();
        while (q.next()) {
            const QString cari = q.value(0).toString().trimmed();
            const QDate t = q.value(1).toDate();
            if (cari.isEmpty() || !t.isValid())
                continue;
            SonOdeme& o = odemeler[cari];
            // A later day throws away what was gathered so far, an earlier one is passed over.
            // From 5 May 100 TL, 7 May 50 TL, 6 May 30 TL and 7 May 20 USD, 7 May remains with 50
            // TL and 20 USD.
            if (t > o.tarih || !o.tarih.isValid()) {
                o.tarih = t;
                o.tutarlar.clear();
            }
            if (t == o.tarih)
                o.tutarlar[q.value(2).toString().trimmed()] += sayi(q.value(3));
        }
    }
    if (!surdur(yeni.rowCount()))
        return false;

    // Rates by day and currency, missing ones included, so a pair is looked up once per run
    // however many rows need it.
    QHash<QString, double> kurlar;
    const auto kur = [&](const QDate& gun, const QString& pb) {
        const QString anahtar = gun.toString(Qt::ISODate) + pb;
        auto i = kurlar.constFind(anahtar);
        if (i != kurlar.cend())
            return *i;
        const double r = kayitliKur(m_dm, gun, pb);
        kurlar.insert(anahtar, r);
        return r;
    };
    const QDate bugun = TDm::GetSqlDate();
    const int iFT = yeni.fieldIndex(QStringLiteral("SonFaturaTarih"));
    for (int r = 0; r < yeni.rowCount(); ++r) {
        const QString cari = yeni.value(r, 0).toString();
        const QString a = yeni.value(r, 5).toString();
        if (auto i = faturalar.constFind(cari); i != faturalar.cend()) {
            const bool iade = i->tip == QLatin1String("AI") || i->tip == QLatin1String("SI");
            yeni.setValue(r, iFT, i->tarih);
            yeni.setValue(r, iFT + 1, iade ? -i->tutar : i->tutar);
        }
        int gunFark = 0;
        if (auto i = odemeler.constFind(cari); i != odemeler.cend()) {
            yeni.setValue(r, iFT + 2, i->tarih);
            double toplam = 0;
            // A row currency outside the four is not converted to, so its cell stays empty even
            // when there are payments in that same currency.
            bool tam = kDortParaBirimi.contains(a);
            for (auto t = i->tutarlar.cbegin(); tam && t != i->tutarlar.cend(); ++t) {
                if (t.key() == a) {
                    toplam += t.value();
                    continue;
                }
                const double rp = kDortParaBirimi.contains(t.key()) ? kur(i->tarih, t.key()) : 0;
                const double ra = kur(i->tarih, a);
                // A rate of 0 or less means there is none. With 35 for EUR and 28 for USD on that
                // day, a payment of 100 EUR counts as 100 × 35 / 28 = 125 in a USD row.
                if (rp <= 0 || ra <= 0)
                    tam = false;
                else
                    toplam += t.value() * rp / ra;
            }
            // One missing rate drops the whole amount, as a partial sum would look like a complete
            // one. The row counts once in eksik, and its payment date is shown all the same.
            if (tam)
                yeni.setValue(r, iFT + 3, toplam);
            else
                eksik.ekle();
            // Days run to today, not to the end of the report's range, and stay 0 for a balance
            // that is zero to the cent or an account without a payment.
            if (!sifir(yeni.value(r, 8).toDouble()))
                gunFark = int(i->tarih.daysTo(bugun));
        }
        yeni.setValue(r, iFT + 4, gunFark);
        const auto& [vb, va] = vadeler[r];
        const std::optional<QDate> ob = ortalamaVade(vb.adet, vb.ilk, vb.top, vb.gun);
        const std::optional<QDate> oa = ortalamaVade(va.adet, va.ilk, va.top, va.gun);
        if (ob)
            yeni.setValue(r, iFT + 5, *ob);
        if (oa)
            yeni.setValue(r, iFT + 6, *oa);
        if (ob && oa)
            yeni.setValue(r, iFT + 7, QString::number(std::abs(ob->daysTo(*oa))));
        if (r % 500 == 499 && !surdur(r + 1))
            return false;
    }
    mt.copyFrom(yeni);
    return true;
}

// Empty cells count as 0. The map is ordered by currency code, which sets the order of the totals
// rows in kitap.
QMap<QString, QMap<QString, double>> CariMizanService::toplamlar(const MemTable& mt)
{
    QMap<QString, QMap<QString, double>> t;
    for (int r = 0; r < mt.rowCount(); ++r) {
        QMap<QString, double>& s = t[mt.value(r, QStringLiteral("ParaBirimi")).toString()];
        for (const char* ad : {"DBorc", "DAlacak", "DBakiye", "sonfaturatutar", "sonodemetutar"}) {
            const QVariant v = mt.value(r, QLatin1String(ad));
            s[QLatin1String(ad)] += v.isNull() ? 0.0 : v.toDouble();
        }
    }
    return t;
}

RaporKitabi CariMizanService::kitap(const MemTable& mt)
{
    using T = RaporKitabi::Tur;
    RaporKitabi k;
    k.baslik = QStringLiteral("CARİ MİZAN");
    k.sayiBicimi = QStringLiteral("###,##0.00");
    for (const char* b : {"KARTNO", "UNVAN"})
        k.sutunlar << RaporKitabi::Sutun{QString::fromUtf8(b)};
    for (const char* b : {"DBORC", "DALACAK", "DBAKİYE"})
        k.sutunlar << RaporKitabi::Sutun{QString::fromUtf8(b), T::Sayi};
    for (const char* b : {"TELNO", "CEPNO", "İL"})
        k.sutunlar << RaporKitabi::Sutun{QString::fromUtf8(b)};
    for (int r = 0; r < mt.rowCount(); ++r) {
        QVariantList s;
        for (const char* ad : {"CariNo", "CariUnvan", "DBorc", "DAlacak", "DBakiye", "TelNo", "CepNo", "iL"})
            s << mt.value(r, QLatin1String(ad));
        k.satirlar << s;
    }
    // totals never add currencies: one row per currency, the currency named when several
    const auto t = toplamlar(mt);
    for (auto i = t.cbegin(); i != t.cend(); ++i) {
        // The balance is taken as debit minus credit of the totals, not from the summed DBakiye.
        // An empty table yields no totals row.
        const double b = i->value(QStringLiteral("DBorc")), a = i->value(QStringLiteral("DAlacak"));
        k.hazirToplamlar << QVariantList{QStringLiteral("TOPLAM"), t.size() > 1 ? i.key() : QString(), b, a, b - a,
                                         QString(), QString(), QString()};
    }
    return k;
}

// ---- the collections and payments view ------------------------------------------------

namespace {

struct OzelKaynak {
    const char* tip;
    const char* bas;
    const char* det;
    const char* bag;
    const char* hesap;   // the account column joined to vc.kartno
    const char* kosul;
};

// Both lists must keep the same length: topla picks one with a conditional inside a range-for, and
// arrays of different sizes would turn into plain pointers, which cannot be iterated.
const OzelKaynak kTahsiller[] = {
    {"KASA", "om_hr_baskasatahsil", "om_hr_detkasatahsil", "hareketno", "ds.hesapno", "bs.silindi = 0"},
    {"HAVALE", "om_hr_bashavaletahsil", "om_hr_dethavaletahsil", "hareketno", "ds.hesapno", "bs.silindi = 0"},
    {"CEK", "om_hr_bascek", "om_hr_detcekgiris", "bordrono", "bs.geldigikartno", "bs.cektip = 0 and bs.silindi = 0"},
};
const OzelKaynak kTediyeler[] = {
    {"KASA", "om_hr_baskasatediye", "om_hr_detkasatediye", "hareketno", "ds.hesapno", "bs.silindi = 0"},
    {"HAVALE", "om_hr_bashavaletediye", "om_hr_dethavaletediye", "hareketno", "ds.hesapno", "bs.silindi = 0"},
    {"CEK", "om_hr_bascek", "om_hr_detcekgiris", "bordrono", "bs.gittigikartno", "bs.cektip in (9, 1) and bs.silindi = 0"},
};

// One unit of a currency in TL by the document's rates; NULL when it has none.
QString belgeKuru(const QString& pb)
{
    // A rate of 0 becomes NULL through nullif, and a currency outside the four falls through the
    // case to NULL, so dividing by it gives NULL instead of an error.
    return QStringLiteral("case %1 when 'TL' then 1e0 when 'USD' then nullif(bs.kur1, 0) when 'EUR' then nullif(bs.kur2, 0) "
                          "when 'GBP' then nullif(bs.kur3, 0) end")
        .arg(pb);
}

} // namespace

void CariMizanOzelService::alanlar(MemTable& mt)
{
    if (mt.fieldCount() > 0)
        return;
    const QMetaType metin(QMetaType::QString), ondalik(QMetaType::Double);
    mt.addField(QStringLiteral("Id"), QMetaType(QMetaType::Int));
    mt.addField(QStringLiteral("Tip"), metin);
    mt.addField(QStringLiteral("Tarih"), QMetaType(QMetaType::QDate), QStringLiteral("dd.mm.yyyy"));
    for (const char* ad : {"CariNo", "Unvan", "PB", "CariPB"})
        mt.addField(QLatin1String(ad), metin);
    for (const char* ad : {"OncekiBakiye", "Odeme", "KalanBakiye"})
        mt.addField(QLatin1String(ad), ondalik, QLatin1String(kBicim));
}

// Runs cash, transfer and cheque one after another and numbers the rows across them; within a
// source they go by date and account. A row whose account currency is one of the four also costs a
// balance lookup.
void CariMizanOzelService::topla(bool tahsil, const QDate& ilk, const QDate& son, MemTable& mt, KurEksigi& eksik) const
{
    alanlar(mt);
    MemTable yeni;
    alanlar(yeni);
    int id = 0;
    const QString cariPb = QStringLiteral("coalesce(nullif(trim(ds.cari_pb), ''), bs.parabirimi)");
    // the document's amount in the account currency, line by line at the document's rates
    const QString cevrilen = QStringLiteral("case when %1 = bs.parabirimi then ds.tutar else ds.tutar * %2 / %3 end")
                                 .arg(cariPb, belgeKuru(QStringLiteral("bs.parabirimi")), belgeKuru(cariPb));
    for (const OzelKaynak& s : tahsil ? kTahsiller : kTediyeler) {
        // sum passes over NULL lines, so the amount alone would hide an unconverted one; the last
        // column counts them. Both ends of the date range are included.
        SqlQuery q = m_dm.DbBaglanti.query(
            QStringLiteral("select bs.tarih, vc.kartno, vc.unvan, bs.parabirimi, %1, sum(ds.tutar), sum(%2), "
                           "count(case when (%2) is null then 1 end) from %3 bs join %4 ds on ds.%5 = bs.%5 "
                           "join v_carihesaplar vc on vc.kartno = %6 where %7 and bs.tarih between :trh1 and :trh2 "
                           "and (vc.kartno starting with 'M' or vc.kartno starting with 'S') "
                           "group by bs.tarih, vc.kartno, vc.unvan, bs.parabirimi, %1 order by bs.tarih, vc.kartno")
                .arg(cariPb, cevrilen, QLatin1String(s.bas), QLatin1String(s.det), QLatin1String(s.bag),
                     QLatin1String(s.hesap), QLatin1String(s.kosul)));
        q.bind(QStringLiteral("trh1"), ilk).bind(QStringLiteral("trh2"), son).exec();
        while (q.next()) {
            const QDate tarih = q.value(0).toDate();
            const QString cari = q.value(1).toString().trimmed();
            const QString pb = q.value(3).toString().trimmed(), hesapPb = q.value(4).toString().trimmed();
            const double odeme = sayi(q.value(5));
            // an account currency the ledger keeps no columns for has no balance: empty, not 0
            QVariant kalan, onceki;
            if (kDortParaBirimi.contains(hesapPb))
                kalan = m_dm.GetCariBakiye(cari, tarih, QStringLiteral("0"), hesapPb, QStringLiteral("F"));
            // Goes back from the day's closing balance: 400 after collecting 100 was 500 before,
            // 400 after paying 100 was 300. With an unconverted line the previous balance stays
            // empty, while the closing one is still shown. Two rows of one account and currency on
            // the same day start from the same closing balance.
            if (q.value(7).toInt() > 0)
                eksik.ekle();
            else if (kalan.isValid())
                onceki = tahsil ? kalan.toDouble() + sayi(q.value(6)) : kalan.toDouble() - sayi(q.value(6));
            yeni.appendRow(QVariantList{++id, QLatin1String(s.tip), tarih, cari, q.value(2).toString(), pb, hesapPb, onceki,
                                        odeme, kalan});
        }
    }
    yeni.sort(QStringLiteral("Id"));
    mt.copyFrom(yeni);
}

// Id, Tip and CariNo are left out; the seven headings match the seven fields below by position.
RaporKitabi CariMizanOzelService::kitap(const MemTable& mt)
{
    using T = RaporKitabi::Tur;
    RaporKitabi k;
    k.baslik = QStringLiteral("CARİ MİZAN ÖZEL");
    k.sayiBicimi = QStringLiteral("###,##0.00");
    k.sutunlar = {RaporKitabi::Sutun{QStringLiteral("TARİH"), T::Tarih}, RaporKitabi::Sutun{QStringLiteral("UNVAN")},
                  RaporKitabi::Sutun{QStringLiteral("PB")},              RaporKitabi::Sutun{QStringLiteral("CARI PB")},
                  RaporKitabi::Sutun{QStringLiteral("ONCEKI BAKIYE"), T::Sayi}, RaporKitabi::Sutun{QStringLiteral("TUTAR"), T::Sayi},
                  RaporKitabi::Sutun{QStringLiteral("KALAN BAKIYE"), T::Sayi}};
    for (int r = 0; r < mt.rowCount(); ++r) {
        QVariantList s;
        for (const char* ad : {"Tarih", "Unvan", "PB", "CariPB", "OncekiBakiye", "Odeme", "KalanBakiye"})
            s << mt.value(r, QLatin1String(ad));
        k.satirlar << s;
    }
    return k;
}

} // namespace talvo
