/*
 * Works out the side figures and lists of one account, each with its own query on the shared TDm
 * connection. Amounts reach the display currency in two ways. Movement rows already hold converted
 * columns, picked through OzelCariService::pbSonek, which throws for an unknown currency. Cheque
 * and order totals come grouped by currency and pass through cevir and bugunKur, which can end in
 * Abort. Filter dates are parsed here but not checked, so they must have passed tarihHatasi first.
 */
#include "accounts/OzelCariPanelService.h"

#include "core/Dm.h"
#include "core/SqlText.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/MemTable.h"

#include <cmath>

namespace talvo {

namespace {

using S = OzelCariService;

// The field order must match the select lists of both list queries, because listeDoldur copies
// values by position.
void listeAlanlari(MemTable& t)
{
    t.clearAll();
    t.addField(QStringLiteral("Tip"));
    t.addField(QStringLiteral("Tarih"), QMetaType(QMetaType::QDate));
    t.addField(QStringLiteral("HareketNo"), QMetaType(QMetaType::LongLong));
    t.addField(QStringLiteral("ParaBirimi"));
    t.addField(QStringLiteral("Tutar"), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
}

// Expects SQL that takes the account as :carino and returns type, date, number, currency and
// amount in that order. The query runs before the table is rebuilt, so an exception from it leaves
// the old rows in place.
void listeDoldur(TDm& dm, const QString& sql, const QString& cariNo, MemTable& out)
{
    SqlQuery q = dm.DbBaglanti.query(sql);
    q.bind(QStringLiteral("carino"), cariNo).exec();
    listeAlanlari(out);
    out.beginUpdate();
    while (q.next())
        out.appendRow(QVariantList{q.value(0).toString().trimmed(), q.value(1).toDate(), q.value(2).toLongLong(),
                                   q.value(3).toString().trimmed(), q.value(4).toDouble()});
    out.endUpdate();
}

} // namespace

// Uses the session's rate when it is positive and goes to GetKurList otherwise. A returned rate is
// above 0, which lets cevir divide by it unchecked.
double OzelCariPanelService::bugunKur(const QString& pb)
{
    const QString p = S::gecerliPB(pb);
    if (p == QLatin1String("TL"))
        return 1;
    const double oturum = p == QLatin1String("USD") ? m_dm.KurSatisUsd
                        : p == QLatin1String("EUR") ? m_dm.KurSatisEur
                        : p == QLatin1String("GBP") ? m_dm.KurSatisGbp
                                                     : 0;
    if (oturum > 0)
        return oturum;
    const double r = m_dm.GetKurList(fmt::dateToStr(TDm::GetSqlDate()) + QLatin1Char('@') + p);
    // The negated comparison refuses NaN as well as 0 and negative rates.
    if (!(r > 0))
        throw Abort();
    return r;
}

// With USD at 40 and EUR at 50, 100 USD in EUR is 100 x 40 / 50 = 80. A blank source currency
// counts as TL, a blank display currency does not. The summing methods leave a nullopt row out of
// their totals.
std::optional<double> OzelCariPanelService::cevir(double a, const QString& pb, const QString& dokumPB)
{
    const QString kaynak = S::gecerliPB(pb.trimmed().isEmpty() ? QStringLiteral("TL") : pb);
    const QString hedef = S::gecerliPB(dokumPB);
    if (kaynak.isEmpty() || hedef.isEmpty())
        return std::nullopt;
    // Returning before any rate lookup means equal currencies and zero amounts can't raise the
    // missing-rate question.
    if (kaynak == hedef || a == 0)
        return a;
    // Through TL: a x rate(source) / rate(target); TL's rate is 1.
    return a * bugunKur(kaynak) / bugunKur(hedef);
}

// Sums columns that are already converted, so no rate is needed. The condition karsiliksiz = '1'
// is fixed and cariBoyut has no influence, hence pbKosulu alone instead of the full hareketKosulu.
double OzelCariPanelService::karBakiye(const Filtre& f)
{
    const QString sn = S::pbSonek(f.dokumPB);
    QString sql = QStringLiteral("select coalesce(sum(coalesce(dborc_%1, 0) - coalesce(dalacak_%1, 0)), 0) "
                                 "from om_hr_carihareket where silindi = 0 and carino = :carino and karsiliksiz = '1'")
                      .arg(sn)
                + S::pbKosulu(f)
                + (f.drm == QLatin1String("R") ? QStringLiteral(" and drm = '1'") : QStringLiteral(" and drm in ('1', '2')"));
    QVariantMap b{{QStringLiteral("carino"), f.cariNo}};
    if (f.tarihli) {
        // the range plus everything before it
        sql += QStringLiteral(" and tarih <= :t2");
        b.insert(QStringLiteral("t2"), S::tarihOku(f.tarih2));
    }
    return m_dm.DbBaglanti.scalar(sql, b).toDouble();
}

// Sums per currency in SQL, then converts each sum. Types 0, 1 and 9 add, 3 and 8 subtract, others
// count 0. A cheque maturing on bugun itself is not included.
double OzelCariPanelService::vadeCek(const Filtre& f, const QDate& bugun)
{
    // The brackets around the two account columns are needed: and binds tighter than or, so
    // without them the silindi and vade tests would each cover one column only.
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select b.parabirimi, "
        "sum(case when b.cektip in (0, 1, 9) then coalesce(d.tutar, 0) when b.cektip in (3, 8) then -coalesce(d.tutar, 0) "
        "else 0 end) "
        "from om_hr_detcekgiris d join om_hr_bascek b on b.bordrono = d.bordrono or b.bordrono = d.sonbordrono "
        "where b.silindi = 0 and (b.geldigikartno = :carino or b.gittigikartno = :carino) and d.vade > :bugun "
        "group by b.parabirimi"));
    q.bind(QStringLiteral("carino"), f.cariNo).bind(QStringLiteral("bugun"), bugun).exec();
    struct Satir { QString pb; double tutar; };
    // The result is read to its end first, so no rate lookup happens while the query is still
    // being read.
    std::vector<Satir> satirlar;
    while (q.next())
        satirlar.push_back({q.value(0).toString(), q.value(1).toDouble()});
    double toplam = 0;
    for (const Satir& s : satirlar)
        if (const auto v = cevir(s.tutar, s.pb, f.dokumPB))
            toplam += *v;
    return toplam;
}

// The two totals are not added: sales 500 and purchases 200 give 200, sales 500 and purchases 0
// give 500. When neither is positive the result is 0.
double OzelCariPanelService::acikSiparis(const Filtre& f)
{
    const auto toplam = [&](const char* bas, const char* det) {
        SqlQuery q = m_dm.DbBaglanti.query(
            QStringLiteral("select b.parabirimi, sum(coalesce(d.tutar, 0)) from %1 b join %2 d on d.hareketno = b.hareketno "
                           "where b.carino = :carino and b.sip_durum = 0 group by b.parabirimi")
                .arg(QLatin1String(bas), QLatin1String(det)));
        q.bind(QStringLiteral("carino"), f.cariNo).exec();
        std::vector<std::pair<QString, double>> satirlar;
        while (q.next())
            satirlar.emplace_back(q.value(0).toString(), q.value(1).toDouble());
        double t = 0;
        for (const auto& [pb, tutar] : satirlar)
            if (const auto v = cevir(tutar, pb, f.dokumPB))
                t += *v;
        return t;
    };
    double tutar = 0;
    const double satis = toplam("sss_hr_bassatissiparis", "sss_hr_detsatissiparis");
    if (satis > 0)
        tutar = satis;
    // Has to follow the sales step, as the later assignment gives purchases precedence.
    const double alis = toplam("sss_hr_bassatinalmasiparis", "sss_hr_detsatinalmasiparis");
    if (alis > 0)
        tutar = alis;
    return tutar;
}

// Joins one select per document kind with union all. A document is unbilled while
// link_faturasistemno is null or 0, and the inner join leaves out a document without detail lines.
void OzelCariPanelService::faturaListesi(const QString& cariNo, MemTable& out)
{
    struct Tur { const char* tip; const char* bas; const char* det; const char* pb; const char* tutar; const char* ek; };
    // A null pb means the currency is read from the header row. NF and NFI share their tables, so
    // their iade conditions must exclude each other or documents would appear twice.
    static const Tur turler[] = {
        {"SV", "sss_hr_bassevk", "sss_hr_detsevk", nullptr, "toptutar", ""},
        {"SI", "sss_hr_bassevkiade", "sss_hr_detsevkiade", nullptr, "toptutar", ""},
        {"MG", "sss_hr_basmalgiris", "sss_hr_detmalgiris", nullptr, "toptutar", ""},
        {"AI", "sss_hr_basalisiade", "sss_hr_detalisiade", nullptr, "toptutar", ""},
        {"IST", "tek_hr_basistasyonhareket", "tek_hr_detistasyonhareket", "TL", "tutar", ""},
        {"UMG", "sss_hr_basuretimdenmalgiris", "sss_hr_deturetimdenmalgiris", "TL", "tutar", ""},
        {"DMG", "tek_hr_basdefolugiris", "tek_hr_detdefolugiris", "TL", "tutar", ""},
        {"NF", "sss_hr_basnakilfiyatli", "sss_hr_detnakilfiyatli", nullptr, "tutar", " and b.iade = 0"},
        {"NFI", "sss_hr_basnakilfiyatli", "sss_hr_detnakilfiyatli", nullptr, "tutar", " and b.iade = 1"},
    };
    QStringList parcalar;
    for (const Tur& t : turler) {
        const QString pb = t.pb ? QStringLiteral("cast('%1' as varchar(10))").arg(QLatin1String(t.pb))
                                : QStringLiteral("cast(b.parabirimi as varchar(10))");
        // The casts keep the column types equal across the union. b.parabirimi is grouped only
        // where it is selected; a constant currency needs no grouping.
        parcalar << QStringLiteral("select cast('%1' as varchar(10)), b.tarih, cast(b.hareketno as bigint), %2, "
                                   "cast(sum(coalesce(d.%3, 0)) as double precision) from %4 b join %5 d on d.hareketno = b.hareketno "
                                   "where b.silindi = 0 and b.carino = :carino and coalesce(b.link_faturasistemno, 0) = 0%6 "
                                   "group by b.tarih, b.hareketno%7")
                        .arg(QLatin1String(t.tip), pb, QLatin1String(t.tutar), QLatin1String(t.bas), QLatin1String(t.det),
                             QLatin1String(t.ek), t.pb ? QString() : QStringLiteral(", b.parabirimi"));
    }
    listeDoldur(m_dm, parcalar.join(QStringLiteral(" union all ")), cariNo, out);
}

void OzelCariPanelService::siparisListesi(const QString& cariNo, MemTable& out)
{
    const QString parca = QStringLiteral(
        "select cast('%1' as varchar(10)), b.tarih, cast(b.hareketno as bigint), cast(b.parabirimi as varchar(10)), "
        "cast(sum(coalesce(d.%2, 0)) as double precision) from %3 b join %4 d on d.hareketno = b.hareketno "
        "where b.sip_durum = 0 and b.carino = :carino group by b.tarih, b.hareketno, b.parabirimi");
    listeDoldur(m_dm,
                parca.arg(QStringLiteral("SS"), QStringLiteral("toptutar"), QStringLiteral("sss_hr_bassatissiparis"),
                          QStringLiteral("sss_hr_detsatissiparis"))
                    + QStringLiteral(" union all ")
                    + parca.arg(QStringLiteral("SAS"), QStringLiteral("tutar"), QStringLiteral("sss_hr_bassatinalmasiparis"),
                                QStringLiteral("sss_hr_detsatinalmasiparis")),
                cariNo, out);
}

// Weights each maturity by its amount, in days from the first of the earliest month. For 100 due
// on 10 January and 300 on 20 January, (100 x 9 + 300 x 19) / 400 = 16.5, rounded up to 17, gives
// 18 January.
std::optional<QDate> OzelCariPanelService::ortalamaVade(const std::vector<VadeSatir>& satirlar)
{
    if (satirlar.size() < 2)
        return std::nullopt;
    QDate ilk = satirlar.front().vade;
    for (const VadeSatir& s : satirlar)
        ilk = qMin(ilk, s.vade);
    const QDate baz(ilk.year(), ilk.month(), 1);
    double w = 0, a = 0;
    for (const VadeSatir& s : satirlar) {
        w += s.tutar * double(baz.daysTo(s.vade));
        a += s.tutar;
    }
    // Amounts of opposite sign may cancel out, and the sum is the divisor below.
    if (std::abs(a) < 1e-9)
        return std::nullopt;
    // Rounded up; the small shave keeps a whole quotient from moving up by a float error.
    const double n = std::ceil(w / a - 1e-9);
    return baz.addDays(qint64(n));
}

// Averages each side separately under the statement's conditions; if either side has no average,
// farkGun stays empty.
OzelCariPanelService::OrtVadeSonuc OzelCariPanelService::ortVade(const Filtre& f)
{
    const QString sn = S::pbSonek(f.dokumPB);
    QString kosul = S::hareketKosulu(f);
    QVariantMap b{{QStringLiteral("carino"), f.cariNo}};
    if (f.tarihli) {
        kosul += QStringLiteral(" and tarih between :t1 and :t2");
        b.insert(QStringLiteral("t1"), S::tarihOku(f.tarih1));
        b.insert(QStringLiteral("t2"), S::tarihOku(f.tarih2));
    }
    // yan is the own-currency column that decides the side, kolon the converted one that supplies
    // the weight.
    const auto taraf = [&](const char* yan, const char* kolon) {
        SqlQuery q = m_dm.DbBaglanti.query(
            QStringLiteral("select vade, coalesce(%1_%2, 0) from om_hr_carihareket where silindi = 0 and carino = :carino "
                           "and %3 > 0 and vade is not null%4 order by vade")
                .arg(QLatin1String(kolon), sn, QLatin1String(yan), kosul));
        q.bindAll(b).exec();
        std::vector<VadeSatir> satirlar;
        while (q.next())
            satirlar.push_back({q.value(0).toDate(), q.value(1).toDouble()});
        return ortalamaVade(satirlar);
    };
    OrtVadeSonuc s;
    s.borc = taraf("borc", "dborc");
    s.alacak = taraf("alacak", "dalacak");
    if (s.borc && s.alacak)
        s.farkGun = int(std::abs(s.borc->daysTo(*s.alacak)));
    return s;
}

// Covers the account's whole history without the state, dimension or currency filters. Sonuc is
// the month's own debit minus credit, not a running balance, and a month without movements gets no
// line.
void OzelCariPanelService::aylikBakiye(const QString& cariNo, const QString& pb, MemTable& out)
{
    const QString sn = S::pbSonek(pb);
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select extract(year from tarih) as yil, extract(month from tarih) as ay, "
                       "sum(coalesce(dborc_%1, 0)), sum(coalesce(dalacak_%1, 0)), "
                       "sum(coalesce(dborc_%1, 0) - coalesce(dalacak_%1, 0)) "
                       "from om_hr_carihareket where silindi = 0 and carino = :carino "
                       "group by 1, 2 order by 1, 2")
            .arg(sn));
    q.bind(QStringLiteral("carino"), cariNo).exec();
    out.clearAll();
    const QString para = QStringLiteral("###,##0.00");
    out.addField(QStringLiteral("Yil"), QMetaType(QMetaType::Int));
    out.addField(QStringLiteral("Ay"), QMetaType(QMetaType::Int));
    out.addField(QStringLiteral("clc_AyUnvan"));
    out.addField(QStringLiteral("Borc"), QMetaType(QMetaType::Double), para);
    out.addField(QStringLiteral("Alacak"), QMetaType(QMetaType::Double), para);
    out.addField(QStringLiteral("Sonuc"), QMetaType(QMetaType::Double), para);
    out.beginUpdate();
    while (q.next()) {
        const int yil = q.value(0).toInt(), ay = q.value(1).toInt();
        out.appendRow(QVariantList{yil, ay, fmt::turkishMonthName(ay) + QLatin1Char(' ') + QString::number(yil),
                                   q.value(2).toDouble(), q.value(3).toDouble(), q.value(4).toDouble()});
    }
    out.endUpdate();
}

} // namespace talvo
