// Account balances from the account ledger, open orders and the status filter of reports.
#include "core/Dm.h"
#include "core/SqlText.h"

#include "platform/Errors.h"

namespace talvo {

namespace {

// The ledger keeps every amount again per display currency; only these column pairs exist.
QString dokumKolonu(const QString& pDokumParaBirimi)
{
    // The result becomes part of the column names in cariToplam, so nothing outside this list may
    // pass. " usd " gives "USD"; a blank code or "YTL" throws.
    const QString pb = pDokumParaBirimi.trimmed().toUpper();
    for (const char* bilinen : {"TL", "USD", "EUR", "GBP"})
        if (pb == QLatin1String(bilinen))
            return pb;
    throw Error(QStringLiteral("Bakiye için geçersiz para birimi: \"%1\"").arg(pDokumParaBirimi));
}

struct BorcAlacak {
    double borc = 0, alacak = 0;
};

// Sums debit and credit of one account over the rows dated up to and including pTarih, skipping
// those marked silindi. The two balance methods differ in the cheque restriction and in the sign
// they give the result.
BorcAlacak cariToplam(TDm& dm, const QString& pCariNo, const QDate& pTarih, const QString& pKarsiliksiz,
                      const QString& pDokumParaBirimi, const QString& pRF, bool sadeceVadesiGelmemisCekler)
{
    const QString pb = dokumKolonu(pDokumParaBirimi);
    QString sql = QStringLiteral("Select Sum(DBORC_%1) as Borc, Sum(DALACAK_%1) as Alacak From om_hr_carihareket ")
                      .arg(pb);
    // Rows with drm 1 count in both cases; "F" adds those with drm 2, any other value those with
    // drm 3.
    sql += pRF == QLatin1String("F") ? QStringLiteral(" Where (drm='1' or drm='2')") : QStringLiteral(" Where (drm='1' or drm='3')");
    sql += QStringLiteral(" and (CariNo=:CariNo) and (Karsiliksiz=:Karsiliksiz) and silindi=0 and Tarih<=:Tarih ");
    QVariantMap binds{{QStringLiteral("CariNo"), pCariNo},
                      {QStringLiteral("Karsiliksiz"), pKarsiliksiz},
                      {QStringLiteral("Tarih"), pTarih}};
    // Vade is compared with today, not with pTarih, so a past pTarih still leaves out cheques that
    // have fallen due since.
    if (sadeceVadesiGelmemisCekler) {
        sql += QStringLiteral(" and OriginTablo=:OriginTablo and Vade>:Bugun ");
        binds.insert(QStringLiteral("OriginTablo"), QStringLiteral("CEKALIM"));
        binds.insert(QStringLiteral("Bugun"), TDm::GetSqlDate());
    }
    SqlQuery q = dm.DbBaglanti.query(sql);
    q.bindAll(binds).exec();
    BorcAlacak t;
    // A Sum over no rows still returns one row, of nulls, which read as 0; an account without
    // movements therefore has balance 0.
    if (q.next()) {
        t.borc = q.value(0).toDouble();
        t.alacak = q.value(1).toDouble();
    }
    return t;
}

} // namespace

// Positive means a debit balance: 500 debit and 200 credit give 300.
double TDm::GetCariBakiye(const QString& pCariNo, const QDate& pTarih, const QString& pKarsiliksiz,
                          const QString& pDokumParaBirimi, const QString& pRF)
{
    const BorcAlacak t = cariToplam(*this, pCariNo, pTarih, pKarsiliksiz, pDokumParaBirimi, pRF, false);
    return t.borc - t.alacak;
}

// The sign is the reverse of GetCariBakiye: cheques credited for 1000 give +1000.
double TDm::GetCariCekBakiye(const QString& pCariNo, const QDate& pTarih, const QString& pKarsiliksiz,
                             const QString& pDokumParaBirimi, const QString& pRF)
{
    const BorcAlacak t = cariToplam(*this, pCariNo, pTarih, pKarsiliksiz, pDokumParaBirimi, pRF, true);
    return t.alacak - t.borc;
}

// Each currency total is converted through TL at the selling rate of pTarih. With USD at 30 and
// EUR at 33, orders of 100 USD become 100 * 30 / 33 = 90.91 EUR.
double TDm::GetCariSiparisBakiye(const QString& pCariNo, const QDate& pTarih, const QString& /*pKarsiliksiz*/,
                                 const QString& pDokumParaBirimi, const QString& /*pRF*/)
{
    const QMap<QString, double> pbler = GetCariSiparisBakiyeleri(pCariNo, pTarih);
    const QString hedef = pDokumParaBirimi.trimmed().isEmpty() ? QStringLiteral("TL") : pDokumParaBirimi.trimmed();
    const auto kur = [&](const QString& pb) {
        if (pb == QLatin1String("TL") || pb == QLatin1String("YTL"))
            return 1.0;
        const double k = DbBaglanti
                             .scalar(QStringLiteral("Select satiskur From kurlar Where tarih=:tarih and parabirimi=:pb"),
                                     {{QStringLiteral("tarih"), pTarih}, {QStringLiteral("pb"), pb}})
                             .toDouble();
        // A missing rate reads as 0 and stops the calculation, since it would otherwise drop an
        // amount or end up as a divisor.
        if (!(k > 0))
            throw Error(QStringLiteral("%1 tarihli %2 kuru tanımlı değil.").arg(pTarih.toString(QStringLiteral("dd.MM.yyyy")), pb));
        return k;
    };
    double toplam = 0;
    // An amount already in the target currency is added as it is, so it needs no rate for that
    // day.
    for (auto it = pbler.cbegin(); it != pbler.cend(); ++it)
        toplam += it.key() == hedef ? it.value() : it.value() * kur(it.key()) / kur(hedef);
    return toplam;
}

// Adds up open sales and purchase orders dated after pTarih, per currency; a blank or null
// currency counts as TL.
QMap<QString, double> TDm::GetCariSiparisBakiyeleri(const QString& pCariNo, const QDate& pTarih)
{
    SqlQuery q = DbBaglanti.query(QStringLiteral(
        " Select coalesce(nullif(trim(dss.parabirimi), ''), 'TL') as pb, sum(tutar) as tutar "
        " from sss_hr_bassatissiparis bss, sss_hr_detsatissiparis dss "
        " where bss.hareketno=dss.hareketno and bss.carino=:carino and bss.sip_durum=0 and bss.tarih>:tarih "
        " group by 1 "
        " union all "
        " Select coalesce(nullif(trim(dss.parabirimi), ''), 'TL') as pb, sum(tutar) as tutar "
        " from sss_hr_bassatinalmasiparis bss, sss_hr_detsatinalmasiparis dss "
        " where bss.hareketno=dss.hareketno and bss.carino=:carino and bss.sip_durum=0 and bss.tarih>:tarih "
        " group by 1 "));
    q.bind(QStringLiteral("carino"), pCariNo).bind(QStringLiteral("tarih"), pTarih).exec();
    QMap<QString, double> toplam;
    while (q.next()) {
        const double t = q.value(1).toDouble();
        // The union can return the same currency twice, once per order kind, hence the adding. A
        // group total of 0 or less is dropped before that: 500 and -200 give 500, not 300.
        if (t > 0)
            toplam[q.value(0).toString().trimmed()] += t;
    }
    return toplam;
}

// The first item stands for no restriction: when it is checked, or the list is empty, the filter
// is empty. The remaining items carry the DRM values.
QString TDm::GetDrmFilter(const QList<CheckItem>& pccb_DRM)
{
    if (pccb_DRM.isEmpty() || pccb_DRM.front().Checked)
        return QString();
    QString kosul;
    for (qsizetype i = 1; i < pccb_DRM.size(); ++i)
        if (pccb_DRM.at(i).Checked)
            kosul += QStringLiteral(" or DRM=") + sqlQuote(pccb_DRM.at(i).Description);
    // With nothing checked the report is not restricted either, rather than coming out empty.
    if (kosul.isEmpty())
        return QString();
    // Each condition starts with " or ", so mid(3) drops the first " or" and keeps its blank: " or
    // DRM=x or DRM=y" becomes " and ( DRM=x or DRM=y)".
    return QStringLiteral(" and (") + kosul.mid(3) + QLatin1Char(')');
}

} // namespace talvo
