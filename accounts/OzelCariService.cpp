/*
 * Turns the hub's filter into SQL and reads account lists and statements with it. Filter values
 * enter the SQL either bound or after being reduced to a known form, such as a listed currency or
 * a parsed date. The lookup and the statement share one set of movement conditions, so they select
 * by the same rules. The card rights apply to the account queries; ekstre does not test them, so
 * cariDurumu has to be asked before it.
 */
#include "accounts/OzelCariService.h"

#include "core/Dm.h"
#include "core/SqlText.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/MemTable.h"
#include "platform/MemTableFields.h"

#include <QRegularExpression>
#include <cfenv>
#include <cmath>

namespace talvo {

namespace {

// A further currency would also need its own dborc_ and dalacak_ columns and a branch in aramaSql.
const QStringList kPBler{QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP")};

QString kol(const QString& alias, const char* name)
{
    return alias.isEmpty() ? QString::fromLatin1(name) : alias + QLatin1Char('.') + QString::fromLatin1(name);
}

} // namespace

QString OzelCariService::gecerliPB(const QString& pb)
{
    const QString p = pb.trimmed().toUpper();
    return kPBler.contains(p) ? p : QString();
}

// "EUR" gives "eur", hence dborc_eur and dalacak_eur. Column names can't be bound, so the check
// must come before the text is used.
QString OzelCariService::pbSonek(const QString& pb)
{
    const QString p = gecerliPB(pb);
    if (p.isEmpty())
        throw Error(QStringLiteral("Geçersiz para birimi: %1").arg(pb));
    return p.toLower();
}

// The pattern checks the shape and QDate the calendar: "5.3.2024" fails the pattern, "31.02.2024"
// passes it but gives an invalid date.
QDate OzelCariService::tarihOku(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^(\\d{2})\\.(\\d{2})\\.(\\d{4})$"));
    const auto m = re.match(text.trimmed());
    if (!m.hasMatch())
        return {};
    return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
}

QString OzelCariService::tarihHatasi(const Filtre& f)
{
    if (!f.tarihli)
        return {};
    for (const QString& t : {f.tarih1, f.tarih2})
        if (!tarihOku(t).isValid())
            return QStringLiteral("Geçersiz tarih: \"%1\". Tarihi gg.aa.yyyy biçiminde giriniz.").arg(t.trimmed());
    return {};
}

// Returns a bare condition with no leading "and", so callers put it directly after "where" or
// "and".
QString OzelCariService::yetkiKosulu(const QString& kolon) const
{
    // Built from the session's rights lists on every call, so a change of rights counts at once.
    return m_dm.GetCariKartFiltre(sqlIdentifier(kolon));
}

// Looks for the card first without and then with the rights condition; only this pair of answers
// can tell a card that does not exist from one the user may not see.
int OzelCariService::cariDurumu(const QString& cariNo)
{
    const QVariantMap b{{QStringLiteral("k"), cariNo}};
    if (!m_dm.DbBaglanti.scalar(QStringLiteral("select first 1 1 from v_carihesaplar where kartno = :k"), b).isValid())
        return 0;
    const QVariant izin = m_dm.DbBaglanti.scalar(
        QStringLiteral("select first 1 1 from v_carihesaplar where kartno = :k and %1").arg(yetkiKosulu(QStringLiteral("kartno"))), b);
    return izin.isValid() ? 1 : 2;
}

// A value other than "M" or "S" leaves the list unnarrowed.
QStringList OzelCariService::gezinmeListesi(const QString& musteriSatici)
{
    QString sql = QStringLiteral("select kartno from v_carihesaplar where %1").arg(yetkiKosulu(QStringLiteral("kartno")));
    QVariantMap b;
    if (musteriSatici == QLatin1String("M") || musteriSatici == QLatin1String("S")) {
        sql += QStringLiteral(" and kartno starting with :ms");
        b.insert(QStringLiteral("ms"), musteriSatici);
    }
    sql += QStringLiteral(" order by kartno");
    SqlQuery q = m_dm.DbBaglanti.query(sql);
    q.bindAll(b).exec();
    QStringList out;
    while (q.next())
        out << q.value(0).toString();
    return out;
}

// TL and usd give " and (parabirimi = 'TL' or parabirimi = 'USD')". With no valid currency the
// condition is dropped, which means all currencies. The brackets keep the or from weakening the
// conditions around it.
QString OzelCariService::pbKosulu(const Filtre& f, const QString& alias)
{
    QStringList pb;
    for (const QString& p : f.paraBirimleri)
        if (!gecerliPB(p).isEmpty())
            pb << kol(alias, "parabirimi") + QStringLiteral(" = ") + sqlQuote(gecerliPB(p));
    return pb.isEmpty() ? QString() : QStringLiteral(" and (") + pb.join(QStringLiteral(" or ")) + QLatin1Char(')');
}

// A default Filtre gives " and drm in ('1', '2') and karsiliksiz = '0'". The result can only
// follow an existing condition. cariBoyut is clamped, so 7 becomes 2.
QString OzelCariService::hareketKosulu(const Filtre& f, const QString& alias)
{
    QString s = pbKosulu(f, alias);
    s += f.drm == QLatin1String("R") ? QStringLiteral(" and %1 in ('1', '3')").arg(kol(alias, "drm"))
                                     : QStringLiteral(" and %1 in ('1', '2')").arg(kol(alias, "drm"));
    s += QStringLiteral(" and %1 = '%2'").arg(kol(alias, "karsiliksiz")).arg(qBound(0, f.cariBoyut, 2));
    return s;
}

QString OzelCariService::aramaSql(const Filtre& f, const QString& musteriSatici) const
{
    QString kosul = hareketKosulu(f, QStringLiteral("ch"));
    // With a range, bakiye is the change within it, as the lookup has no carry-over.
    if (f.tarihli && tarihHatasi(f).isEmpty())   // the screen refuses bad dates before
        kosul += QStringLiteral(" and ch.tarih between %1 and %2")
                     .arg(sqlQuote(tarihOku(f.tarih1).toString(QStringLiteral("yyyy-MM-dd"))),
                          sqlQuote(tarihOku(f.tarih2).toString(QStringLiteral("yyyy-MM-dd"))));
    QString ms;
    if (musteriSatici == QLatin1String("M") || musteriSatici == QLatin1String("S"))
        ms = QStringLiteral(" and vc.kartno starting with ") + sqlQuote(musteriSatici);
    const auto fark = [](const char* pb) {
        return QStringLiteral("sum(coalesce(ch.dborc_%1, 0) - coalesce(ch.dalacak_%1, 0))").arg(QLatin1String(pb));
    };
    // The movement conditions belong in the join: in the where clause they would drop accounts
    // without matching movements, which now stay with balance 0. Only the balance in the card's
    // own currency is shown, and only from 1 upwards: 250 stays 250, while 0.75 and -40 become 0.
    return QStringLiteral(
               "select vc.kartno as KartNo, vc.unvan as Unvan, vc.yetkili as Yetkili, vc.il, vc.semt, vc.ulke, vc.mstip, "
               "case when vc.defaultpb = 'TL' or vc.defaultpb = ' ' then 'TL' when vc.defaultpb = 'USD' then 'USD' "
               "when vc.defaultpb = 'EUR' then 'EUR' else 'GBP' end as defaultpb, "
               "case when (vc.defaultpb = 'TL' or vc.defaultpb = ' ') and %1 >= 1 then %1 "
               "when vc.defaultpb = 'USD' and %2 >= 1 then %2 when vc.defaultpb = 'EUR' and %3 >= 1 then %3 "
               "when vc.defaultpb = 'GBP' and %4 >= 1 then %4 else 0 end as bakiye "
               "from v_carihesaplar vc left join om_hr_carihareket ch on vc.kartno = ch.carino and ch.silindi = 0%5 "
               "where vc.aktif = 1 and %6%7 "
               "group by vc.kartno, vc.unvan, vc.yetkili, vc.il, vc.semt, vc.ulke, vc.mstip, vc.defaultpb")
        .arg(fark("tl"), fark("usd"), fark("eur"), fark("gbp"), kosul, yetkiKosulu(QStringLiteral("vc.kartno")), ms);
}

void OzelCariService::ekstreAlanlari(MemTable& t)
{
    // Existing fields are kept, so a grid bound to them survives a reload.
    if (t.fieldCount() > 0)
        return;
    constexpr auto S = QMetaType::QString, D = QMetaType::Double, I = QMetaType::Int, T = QMetaType::QDate,
                   Z = QMetaType::QTime;
    const char *const para = "###,##0.00", *const kur = "###,##0.0000";
    addFields(t, {{"Drm", S}, {"Aciklama", S}, {"Kur", D, kur}, {"Vade", T}, {"PB", S}, {"Borc", D, para},
                  {"Alacak", D, para}, {"DBorc", D, para}, {"DAlacak", D, para}, {"Fark", D, para}, {"Bakiye", D, para},
                  {"OriginTablo", S}, {"OriginId", S}, {"Kur1", D, kur}, {"Kur2", D, kur}, {"Kur3", D, kur},
                  {"HareketNo", I}, {"RecId", I}, {"OrjTarih", T}, {"OrjSaat", Z}, {"OrjVade", T}, {"Tarih", T},
                  {"Saat", Z}, {"OriginTip", S}});
}

// Rounds the value times 100: 0.125 becomes 12.5, then 12, giving 0.12, while 0.375 becomes 37.5,
// then 38, giving 0.38.
double OzelCariService::yuvarla2(double v)
{
    // nearbyint obeys the current rounding mode, so the caller's mode is saved here and restored
    // below.
    const int eski = std::fegetround();
    std::fesetround(FE_TONEAREST);
    // Through the shortest decimal text first, so 0,125 (exact) ties and 1,005 (not exact) does not.
    const double r = std::nearbyint(QString::number(v * 100, 'g', 15).toDouble()) / 100;
    std::fesetround(eski);
    // Turns the negative zero left by a value such as -0.001 into plain 0.
    return r == 0 ? 0 : r;
}

// Reads everything in one query and computes the balance in result order. With a range, the
// movements before tarih1 become the first row: 1000 debit and 400 credit there give 600, and a
// credit of 250 then gives 350. Bad currencies or dates throw before the table is touched.
double OzelCariService::ekstre(const Filtre& f, MemTable& out)
{
    const QString sn = pbSonek(f.dokumPB);
    const QString kosul = hareketKosulu(f);
    // Values are read by index below, and the carry-over select must match these columns in
    // number, order and type. %2 becomes column 15, a constant that sorts the carry-over row ahead
    // of the movements.
    const QString hareket = QStringLiteral(
        "select drm, cast(aciklama as varchar(500)), cast(coalesce(kur, 0) as double precision), "
        "cast(parabirimi as varchar(5)), cast(coalesce(borc, 0) as double precision), "
        "cast(coalesce(alacak, 0) as double precision), cast(coalesce(dborc_%1, 0) as double precision), "
        "cast(coalesce(dalacak_%1, 0) as double precision), cast(origintablo as varchar(50)), "
        "cast(originid as varchar(50)), cast(coalesce(kur1, 0) as double precision), "
        "cast(coalesce(kur2, 0) as double precision), cast(coalesce(kur3, 0) as double precision), "
        "cast(hareketno as bigint), %2, tarih, saat, vade "
        "from om_hr_carihareket where silindi = 0 and carino = :carino%3");
    QString sql;
    QVariantMap b{{QStringLiteral("carino"), f.cariNo}};
    if (!f.tarihli) {
        sql = hareket.arg(sn, QStringLiteral("1"), kosul) + QStringLiteral(" order by 15, 16, 17");
    } else {
        const QDate t1 = tarihOku(f.tarih1), t2 = tarihOku(f.tarih2);
        if (!t1.isValid() || !t2.isValid())
            throw Error(tarihHatasi(f));
        // One aggregate: it yields its row even when nothing comes before the range.
        sql = QStringLiteral(
                  "select cast(:devirdrm as varchar(1)), cast(:devir as varchar(500)), cast(0 as double precision), "
                  "cast(:pb as varchar(5)), cast(0 as double precision), cast(0 as double precision), "
                  "cast(coalesce(sum(dborc_%1), 0) as double precision), "
                  "cast(coalesce(sum(dalacak_%1), 0) as double precision), cast(' ' as varchar(50)), "
                  "cast(' ' as varchar(50)), cast(0 as double precision), cast(0 as double precision), "
                  "cast(0 as double precision), cast(0 as bigint), 1, cast(:t1 as date), cast('00:00:00' as time), "
                  "cast(:t1 as date) "
                  "from om_hr_carihareket where silindi = 0 and carino = :carino%2 and tarih < :t1 "
                  "union all ")
                  .arg(sn, kosul)
            + hareket.arg(sn, QStringLiteral("2"), kosul) + QStringLiteral(" and tarih between :t1 and :t2")
            + QStringLiteral(" order by 15, 16, 17");
        // The carry-over row takes a state that fits the chosen view and the display currency as
        // its PB.
        b.insert(QStringLiteral("devirdrm"), f.drm == QLatin1String("R") ? QStringLiteral("1") : QStringLiteral("2"));
        b.insert(QStringLiteral("devir"), QStringLiteral("DEVİR(") + f.tarih1.trimmed() + QStringLiteral(" den öncesi)"));
        b.insert(QStringLiteral("pb"), gecerliPB(f.dokumPB));
        b.insert(QStringLiteral("t1"), t1);
        b.insert(QStringLiteral("t2"), t2);
    }
    SqlQuery q = m_dm.DbBaglanti.query(sql);
    q.bindAll(b).exec();

    ekstreAlanlari(out);
    out.beginUpdate();
    out.clear();
    double bakiye = 0;
    while (q.next()) {
        const double dborc = q.value(6).toDouble(), dalacak = q.value(7).toDouble();
        const double fark = yuvarla2(dborc - dalacak);
        // Rounding at each step stops float remainders from building up; the unrounded pair is
        // added, not Fark.
        bakiye = yuvarla2(bakiye + dborc - dalacak);
        const QDate tarih = q.value(15).toDate(), vade = q.value(17).toDate();
        const QTime saat = q.value(16).toTime();
        // The order follows ekstreAlanlari. RecId receives the sort constant, so with a range 1
        // marks the carry-over row and 2 the movements.
        out.appendRow(QVariantList{q.value(0).toString(), q.value(1).toString(), q.value(2).toDouble(), vade,
                                   q.value(3).toString(), q.value(4).toDouble(), q.value(5).toDouble(), dborc, dalacak,
                                   fark, bakiye, q.value(8).toString(), q.value(9).toString(), q.value(10).toDouble(),
                                   q.value(11).toDouble(), q.value(12).toDouble(), q.value(13).toLongLong(),
                                   q.value(14).toInt(), tarih, saat, vade, tarih, saat, QString()});
    }
    out.endUpdate();
    return bakiye;
}

// Rewrites Bakiye alone, going through visibleRow to follow the shown order. Debit 100 then credit
// 30 gives 100 and 70; the reverse order gives -30 and 70.
void OzelCariService::kumulatifBakiye(MemTable& t)
{
    const int fb = t.fieldIndex(QStringLiteral("DBorc")), fa = t.fieldIndex(QStringLiteral("DAlacak")),
              fk = t.fieldIndex(QStringLiteral("Bakiye"));
    if (fb < 0 || fa < 0 || fk < 0)
        return;
    double bakiye = 0;
    t.beginUpdate();
    for (int i = 0; i < t.visibleCount(); ++i) {
        const int r = t.visibleRow(i);
        bakiye += t.value(r, fb).toDouble() - t.value(r, fa).toDouble();
        t.setValue(r, fk, bakiye);
    }
    t.endUpdate();
}

} // namespace talvo
