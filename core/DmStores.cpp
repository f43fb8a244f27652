// Deletion log, account reconciliation date and the stores a user works for.
#include "core/Dm.h"
#include "core/SqlText.h"
#include "platform/Errors.h"

namespace talvo {

namespace {

// Builds the bracketed store condition from a comma list: "001,002," on magazakod gives "(
// magazakod='001' or magazakod='002')". The codes pass through sqlQuote because the result is used
// as SQL text.
QString magazaKosulu(const QString& kolon, const QString& pMagazaKod)
{
    // KayitMagaza returns 1=1 for a user without store rows; it passes unchanged and restricts
    // nothing.
    if (pMagazaKod == QStringLiteral("1=1"))
        return pMagazaKod;
    QStringList parcalar = pMagazaKod.split(QLatin1Char(','));
    // a final comma adds no empty code; an empty code between two commas stays
    if (parcalar.size() > 1 && parcalar.last().isEmpty())
        parcalar.removeLast();
    QString kosul;
    for (const QString& kod : parcalar)
        kosul += QStringLiteral(" or ") + kolon + QLatin1Char('=') + sqlQuote(kod);
    // Each part starts with " or "; mid(3) cuts the first " or" and leaves one space after the
    // bracket.
    return QLatin1Char('(') + kosul.mid(3) + QLatin1Char(')');
}

QStringList kullaniciMagazalari(DbConnection& db, const QString& kullanici)
{
    SqlQuery q = db.query(QStringLiteral("select magazakod from sss_pr_magazakritik where kullaniciadi = :kullanici"));
    q.bind(QStringLiteral("kullanici"), kullanici).exec();
    QStringList kodlar;
    while (q.next())
        kodlar << q.value(0).toString();
    return kodlar;
}

} // namespace

// The log row goes through DbWrite inside the delete's transaction, so both are committed or
// rolled back together. Returns the number the row was given.
qint64 TDm::SilinenKayitlar(const QString& pTablo, const QString& pKullanici, qint64 pHareketNo,
                            const QDate& pTarih, const QTime& pSaat)
{
    if (!DbWrite.inTransaction())
        throw Error(QStringLiteral("Silme kaydı yalnızca silme işleminin içinde yazılır."));
    const qint64 no = HareketNoAl(QStringLiteral("ZHareketNo"));
    DbWrite.exec(QStringLiteral("insert into silinenkayitlar (zhareketno, tablo, kullaniciadi, hareketno, tarih, saat)"
                                " values (:zhareketno, :tablo, :kullaniciadi, :hareketno, :tarih, :saat)"),
                 {{QStringLiteral("zhareketno"), no},
                  {QStringLiteral("tablo"), pTablo},
                  {QStringLiteral("kullaniciadi"), pKullanici},
                  {QStringLiteral("hareketno"), pHareketNo},
                  {QStringLiteral("tarih"), pTarih},
                  {QStringLiteral("saat"), pSaat}});
    return no;
}

// The first letter picks kebir and the rest is the card number: "M0042" looks up kebir 120 and
// kartno 0042. Another first letter, or an empty code, gives an invalid date without a query.
QDate TDm::Mutabakat(const QString& pCari)
{
    QString kebir;
    if (pCari.startsWith(u'M'))
        kebir = QStringLiteral("120");
    else if (pCari.startsWith(u'S'))
        kebir = QStringLiteral("320");
    else
        return {};
    return DbBaglanti
        .scalar(QStringLiteral("select mutabakattarihi from om_kr_mskart where kebir = :kebir and kartno = :kartno"),
                {{QStringLiteral("kebir"), kebir}, {QStringLiteral("kartno"), pCari.mid(1)}})
        .toDate();
}

// pDepo is compared with kullaniciadi, so it must carry the user name. No row gives 001, one row
// gives its code, and only several open the lookup.
QString TDm::Magaza(const QString& pDepo)
{
    const QStringList kodlar = kullaniciMagazalari(DbBaglanti, pDepo);
    if (kodlar.isEmpty())
        return QStringLiteral("001");
    if (kodlar.size() == 1)
        return kodlar.first();
    // the lookup takes SQL text: the user name enters as a quoted literal
    const QString sql = QStringLiteral("select mk.magazakod as Magazakod, m.unvan as Unvan from sss_pr_magazakritik mk"
                                       " left join sss_kr_magaza m on m.magazakod = mk.magazakod"
                                       " where mk.kullaniciadi = ") +
                        sqlQuote(pDepo);
    Oku_gitemindex(QStringLiteral("Dm"));
    ArabulDev(sql, QStringLiteral("Magazakod"), QStringLiteral("50,50"), QString());
    Yaz_gitemindex(QStringLiteral("Dm"));
    // The choice is read from the members AraOk and gvListeleReturn1 after ArabulDev; without
    // AraOk the result is empty.
    return AraOk ? gvListeleReturn1 : QString();
}

// The result fits the MagazaKodLike methods: codes joined by commas, or 1=1 when the user has no
// rows.
QString TDm::KayitMagaza(const QString& pDepo)
{
    const QStringList kodlar = kullaniciMagazalari(DbBaglanti, pDepo);
    return kodlar.isEmpty() ? QStringLiteral("1=1") : kodlar.join(QLatin1Char(','));
}

QString TDm::MagazaKodLike(const QString& pMagazaKod)
{
    return magazaKosulu(QStringLiteral("magaza_kod"), pMagazaKod);
}

// The caller's query must use the alias bs for the table that holds magaza_kod.
QString TDm::MagazaKodLike2(const QString& pMagazaKod)
{
    return magazaKosulu(QStringLiteral("bs.magaza_kod"), pMagazaKod);
}

QString TDm::MagazaKodLike3(const QString& pMagazaKod)
{
    return magazaKosulu(QStringLiteral("magazakod"), pMagazaKod);
}

} // namespace talvo
