/*
 * Builds the maturity report: one row per account, currency and dimension, with balances and the
 * account's cheques not yet due. satirlar() runs the ledger query made by sorgu() and kosullar(),
 * reads the cheques and titles once each, joins them in memory by account number, sorts and then
 * fills the table. Amounts of cheques are converted by cevir() with the selling rates held in the
 * data module, whereas ledger balances come from columns already kept in the report currency.
 * VadeCek() gives the cheque figure for a single account.
 */
#include "accounts/CariVadeService.h"

#include "core/SqlText.h"
#include "platform/Errors.h"
#include "platform/MemTable.h"

#include <algorithm>

namespace talvo {

namespace {

// Header types: receipts (0), endorsements (1), own cheques (9) add; returns (3, 8) subtract.
double isaret(int cekTip)
{
    switch (cekTip) {
    case 0:
    case 1:
    case 9:
        return 1;
    case 3:
    case 8:
        return -1;
    default:
        return 0;
    }
}

// The "or" sits in one join, so a cheque counts once per header even if both of its columns name
// that header. A cheque due today is left out. The %1 takes an extra condition for one account, or
// nothing for the whole set.
const QString kCekSql = QStringLiteral(
    "select bc.geldigikartno, bc.gittigikartno, bc.cektip, bc.parabirimi, sum(dc.tutar) from om_hr_bascek bc "
    "join om_hr_detcekgiris dc on (bc.bordrono = dc.bordrono or bc.bordrono = dc.sonbordrono) "
    "where bc.silindi = 0 and dc.vade > :bugun %1 group by 1, 2, 3, 4");

} // namespace

// The positions matter: satirlar() switches on them and the dialog saves the chosen index, so new
// entries belong at the end.
const QStringList& CariVadeService::siralamalar()
{
    static const QStringList l{QStringLiteral("CariNo"), QStringLiteral("Unvan"), QStringLiteral("Karşılıksız"),
                               QStringLiteral("Tutar"), QStringLiteral("Vade"), QStringLiteral("ParaBirimi")};
    return l;
}

// Returns the column suffix, "USD" giving usd for Dborc_usd. As the result is placed directly in
// SQL text, a code outside the list has to throw.
QString CariVadeService::dokumKolonu(const QString& pb)
{
    static const QStringList izinli{QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"),
                                    QStringLiteral("GBP")};
    if (!izinli.contains(pb))
        throw Error(QStringLiteral("Döküm para birimi geçersiz: %1").arg(pb));
    return pb.toLower();
}

// Each part starts with its own "and", because the text is appended to an existing where clause;
// with no filter set the result is empty.
QString CariVadeService::kosullar(const CariVadeFiltre& f)
{
    QString k;
    if (f.cariNo)
        k += QStringLiteral(" and ") + TDm::GetFilter(QStringLiteral("ch.CariNo"), f.cariNoMetni);
    if (f.kartTip)
        k += QStringLiteral(" and (") + TDm::GetFilter(QStringLiteral("ck.MsTip"), f.kartTipMetni) + QStringLiteral(") ");
    if (f.drm)
        k += TDm::GetDrmFilter(f.drmDurumlari);
    // Ticking both dimensions or neither restricts nothing, so a condition is added just when the
    // two differ. The customer and supplier pair below works the same way.
    if (f.karsiliksiz && f.cariBoyut != f.karsiliksizBoyut)
        k += QStringLiteral(" and (ch.Karsiliksiz =") + sqlQuote(f.cariBoyut ? QStringLiteral("0") : QStringLiteral("1"))
             + QStringLiteral(")");
    // "Hepsi" is not a currency and gives no condition; ticked alone it leaves the list empty and
    // the currencies unrestricted.
    QStringList pb;
    for (const QString& p : f.paraBirimleri)
        if (p != QLatin1String("Hepsi"))
            pb << QStringLiteral("ch.ParaBirimi = ") + sqlQuote(p);
    if (!pb.isEmpty())
        k += QStringLiteral(" and (") + pb.join(QStringLiteral(" or ")) + QStringLiteral(")");
    if (f.ms && f.musteri != f.satici)
        k += QStringLiteral(" and (ch.CariNo like ") + sqlQuote(f.musteri ? QStringLiteral("M%") : QStringLiteral("S%"))
             + QStringLiteral(")");
    return k;
}

QString CariVadeService::sorgu(const CariVadeFiltre& f)
{
    // The suffix is filled in before the conditions are appended, so a percent sign in a filter
    // text is not taken for a placeholder. Tutar is in the row's own currency, DTUTAR in the
    // report currency.
    const QString d = dokumKolonu(f.dokumPb);
    return QStringLiteral("select ch.CariNo, ch.ParaBirimi, ch.Karsiliksiz, Sum(ch.borc-ch.alacak) as Tutar, "
                          "Sum(ch.Dborc_%1-ch.DAlacak_%1) as DTUTAR from om_hr_carihareket ch "
                          "join v_carihesaplar ck on ch.CariNo = ck.KartNo where ch.silindi = 0")
               .arg(d)
           + kosullar(f)
           + QStringLiteral(" group by ch.CariNo, ch.ParaBirimi, ch.Karsiliksiz order by ch.CariNo, ch.ParaBirimi, "
                            "ch.Karsiliksiz");
}

// Example with 1000 TL, 10 USD and 4 EUR at rates 20 and 25: in TL 1000 + 200 + 100 = 1300, in USD
// 50 + 10 + 5 = 65, in EUR 40 + 8 + 4 = 52.
double CariVadeService::cevir(const Toplamlar& t, const QString& dokumPb, double usd, double eur)
{
    const double tl = t.value(QStringLiteral("TL")), u = t.value(QStringLiteral("USD")),
                 e = t.value(QStringLiteral("EUR"));
    // a rate of 0 never divides: the currency that would need it counts nothing
    const auto bol = [](double a, double b) { return b != 0 ? a / b : 0.0; };
    if (dokumPb == QLatin1String("TL"))
        return tl + u * usd + e * eur;
    if (dokumPb == QLatin1String("USD"))
        return bol(tl, usd) + u + (usd != 0 ? e * (eur / usd) : 0.0);
    if (dokumPb == QLatin1String("EUR"))
        return bol(tl, eur) + e + (usd != 0 && eur != 0 ? u / (eur / usd) : 0.0);
    return 0;
}

double CariVadeService::VadeCek(const QString& cariNo, const QString& dokumPb)
{
    SqlQuery q = m_dm.DbBaglanti.query(
        kCekSql.arg(QStringLiteral("and (bc.geldigikartno = :cari or bc.gittigikartno = :cari)")));
    q.bind(QStringLiteral("bugun"), TDm::GetSqlDate()).bind(QStringLiteral("cari"), cariNo).exec();
    // Adds up per currency first and converts once at the end; returns reduce the sum through
    // their sign.
    Toplamlar t;
    while (q.next())
        t[q.value(3).toString().trimmed()] += isaret(q.value(2).toInt()) * q.value(4).toDouble();
    return cevir(t, dokumPb, m_dm.KurSatisUsd, m_dm.KurSatisEur);
}

// The same figures as VadeCek(), but for all accounts in one query, keyed by trimmed account
// number and then currency. A header of type 1 over 100 TL from M1 to S2 adds 100 to both
// accounts.
QHash<QString, CariVadeService::Toplamlar> CariVadeService::tumCekler()
{
    QHash<QString, Toplamlar> h;
    SqlQuery q = m_dm.DbBaglanti.query(kCekSql.arg(QString()));
    q.bind(QStringLiteral("bugun"), TDm::GetSqlDate()).exec();
    while (q.next()) {
        const QString gelen = q.value(0).toString().trimmed(), giden = q.value(1).toString().trimmed();
        const double tutar = isaret(q.value(2).toInt()) * q.value(4).toDouble();
        const QString pb = q.value(3).toString().trimmed();
        // a header counts once for an account, whichever side it stands on
        if (!gelen.isEmpty())
            h[gelen][pb] += tutar;
        if (!giden.isEmpty() && giden != gelen)
            h[giden][pb] += tutar;
    }
    return h;
}

// Leaves a table that already has fields untouched, so the dialog can call it at construction and
// satirlar() again on each run.
void CariVadeService::alanlar(MemTable& mt)
{
    if (mt.fieldCount() > 0)
        return;
    const QMetaType metin(QMetaType::QString), sayi(QMetaType::Double);
    mt.addField(QStringLiteral("RecId"), QMetaType(QMetaType::Int));
    mt.addField(QStringLiteral("CariNo"), metin);
    mt.addField(QStringLiteral("clc_CariUnvan"), metin);
    mt.addField(QStringLiteral("ParaBirimi"), metin);
    mt.addField(QStringLiteral("Karsiliksiz"), metin);
    for (const char* a : {"Tutar", "DTutar", "clc_DTutar", "clc_KDTutar"})
        mt.addField(QString::fromLatin1(a), sayi);
    mt.addField(QStringLiteral("clc_Grup"), metin);
    mt.addField(QStringLiteral("clc_Tutar"), sayi);
    mt.addField(QStringLiteral("VadeCek"), sayi);
    for (const char* a : {"Tutar", "DTutar", "clc_DTutar", "clc_KDTutar", "clc_Tutar", "VadeCek"})
        mt.setDisplayFormat(QString::fromLatin1(a), QStringLiteral("###,##0.00"));
}

void CariVadeService::satirlar(const CariVadeFiltre& f, MemTable& mt, const std::function<bool(int, int)>& adim)
{
    struct Satir {
        QString cariNo, unvan, pb, karsiliksiz;
        double tutar = 0, dtutar = 0, vadeCek = 0;
    };
    QList<Satir> liste;
    {
        SqlQuery q = m_dm.DbBaglanti.query(sorgu(f));
        q.exec();
        while (q.next())
            liste.append({q.value(0).toString().trimmed(), {}, q.value(1).toString().trimmed(),
                          q.value(2).toString().trimmed(), q.value(3).toDouble(), q.value(4).toDouble(), 0});
    }
    // Keys are trimmed here, in the titles and in the rows alike; otherwise padded numbers would
    // miss each other.
    const QHash<QString, Toplamlar> cekler = tumCekler();
    // titles by one read: a lookup per row would cost a query or a scan of the cache each
    QHash<QString, QString> unvanlar;
    {
        SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("select kartno, unvan from v_carihesaplar"));
        q.exec();
        while (q.next())
            unvanlar.insert(q.value(0).toString().trimmed(), q.value(1).toString());
    }
    for (int i = 0; i < liste.size(); ++i) {
        // Reports at each 200th row, so 450 rows report at 0, 200 and 400. The table has not been
        // touched yet, so a cancel leaves it as it was.
        if (adim && i % 200 == 0 && !adim(i, static_cast<int>(liste.size())))
            throw Abort();
        Satir& s = liste[i];
        s.unvan = unvanlar.value(s.cariNo);
        const auto c = cekler.constFind(s.cariNo);
        // The cheque total belongs to the account, not the row: an account with a TL and a USD row
        // shows it on both, so adding up the column would count it twice.
        s.vadeCek = c == cekler.cend() ? 0.0 : cevir(*c, f.dokumPb, m_dm.KurSatisUsd, m_dm.KurSatisEur);
    }
    // An unknown sort text gives -1 and is treated as position 0, which keeps the query's order by
    // account, currency and dimension. The stable sort keeps that order among equal keys.
    const int sira = std::max<qsizetype>(0, siralamalar().indexOf(f.siralama));
    if (sira > 0)
        std::stable_sort(liste.begin(), liste.end(), [sira](const Satir& a, const Satir& b) {
            switch (sira) {
            case 1:
                return a.unvan.localeAwareCompare(b.unvan) < 0;
            case 2:
                return a.karsiliksiz < b.karsiliksiz;
            case 3:
                return a.tutar < b.tutar;
            case 4:
                return a.vadeCek < b.vadeCek;
            default:
                return a.pb < b.pb;
            }
        });
    alanlar(mt);
    mt.clear();
    int recId = 0;
    // Values follow the field order of alanlar(). A DTutar of 500 with Karsiliksiz "1" puts 0 in
    // clc_DTutar and 500 in clc_KDTutar; with "0" it is the other way round.
    for (const Satir& s : liste)
        mt.appendRow(QVariantList{++recId, s.cariNo, s.unvan, s.pb, s.karsiliksiz, s.tutar, s.dtutar,
                                  s.karsiliksiz == QLatin1String("0") ? s.dtutar : 0.0,
                                  s.karsiliksiz == QLatin1String("1") ? s.dtutar : 0.0,
                                  s.cariNo + s.karsiliksiz + s.pb, 0.0, s.vadeCek});
    // Reports completion; the answer is ignored because the table is already filled.
    if (adim)
        adim(static_cast<int>(liste.size()), static_cast<int>(liste.size()));
}

} // namespace talvo
