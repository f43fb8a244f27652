// SatisService: what the header fields of the despatch look up and check, and the account
// change of a stored despatch.
#include "core/Dm.h"
#include "core/SqlText.h"
#include "sales/SatisBelgesi.h"

namespace talvo {

namespace {

// Meant for the constants in this file, for example M% becomes a quoted SQL literal. Account,
// warehouse and cash codes passed in by callers are bound as parameters instead.
QString q(const char* s)
{
    return sqlQuote(QString::fromLatin1(s));
}

} // namespace

QString SatisService::cariFiltresi() const
{
    // The condition already prepared in Dm wins; only a blank one is built on the spot, without
    // being stored. Callers append the result after "and", so it must be a complete condition on a
    // column called kartno.
    return m_dm.CariYetkim.trimmed().isEmpty() ? m_dm.GetCariKartFiltre(QStringLiteral("kartno")) : m_dm.CariYetkim;
}

QString SatisService::cariAramaSql() const
{
    const bool musteri = m_dm.FLGFTRSADECEMUSTERIYEVERILSIN == 1;
    // each account's balance in its own default currency, only a debit of 1 or more; the
    // balances are kept per account beside the ledger, so no opening groups the ledger
    const auto bakiye = [](const char* kolon) {
        // A balance of 0.40 or -250 is listed as 0, while 1 stays 1. The coalesce covers accounts
        // without a balance row, which the left join keeps in the list.
        return QStringLiteral("iif(coalesce(b.bakiye_%1,0) >= 1, b.bakiye_%1, 0)").arg(QLatin1String(kolon));
    };
    const QString vergi = musteri ? QStringLiteral("v.vergino, ") : QString();
    // A blank default currency counts as TL, and the balance column follows the same choice. The
    // rights condition names a bare kartno and is rewritten to fit the alias v. The first arg call
    // fills %1 to %8, leaving %9 and %10 to the second; each call inserts its texts in one pass,
    // so a percent sign inside a condition is not taken for a placeholder.
    return QStringLiteral(
               "select v.KartNo, v.Unvan, %1v.Yetkili, v.Adres, v.il, v.semt, v.mstip, "
               "case when v.defaultpb = %2 or v.defaultpb = %3 then %2 when v.defaultpb = %4 then %4 else %5 end as "
               "defaultpb, "
               "case when v.defaultpb = %2 or v.defaultpb = %3 then %6 when v.defaultpb = %4 then %7 "
               "when v.defaultpb = %5 then %8 else 0 end as bakiye "
               "from v_carihesaplar v left join om_hr_caribakiye b on b.carino = v.kartno "
               "where v.aktif = 1 and %9%10")
        .arg(vergi, q("TL"), q(" "), q("USD"), q("EUR"), bakiye("tl"), bakiye("usd"), bakiye("eur"))
        .arg(QString(cariFiltresi()).replace(QStringLiteral("kartno"), QStringLiteral("v.kartno"), Qt::CaseInsensitive),
             musteri ? QStringLiteral(" and v.kartno like ") + q("M%") : QString());
}

QString SatisService::kisaCariSql() const
{
    // Both variants return the same seven columns in the same order, so callers can use one width
    // list for either. Only the account prefix differs.
    if (m_dm.FLGFTRSADECEMUSTERIYEVERILSIN == 1)
        return QStringLiteral("select KartNo,Unvan,Yetkili,Adres,iL,Semt,mstip From v_carihesaplar Where (KartNo like (%1)) "
                              "and Aktif = 1 and %2")
            .arg(q("M%"), cariFiltresi());
    return QStringLiteral("select KartNo,Unvan,Yetkili,Adres,iL,Semt,mstip From v_carihesaplar Where Aktif = 1 and %1")
        .arg(cariFiltresi());
}

QString SatisService::depoSql() const
{
    return QStringLiteral("Select DepoKod,Unvan From sss_kr_Depo Where flgAktif = 1 and %1").arg(depoKosulu(QStringLiteral("depokod")));
}

QString SatisService::temsilciSql()
{
    return QStringLiteral("select unvan from om_kr_musteritemsilci order by unvan");
}

QString SatisService::kasaSql() const
{
    // kasaUnvani repeats these conditions; they must stay alike, or a code the list offers could
    // be refused when typed.
    return QStringLiteral("select hesapno,Unvan From om_kr_hesapplani where hesapno like (%1) and flgalt=1 and %2 and aktif=1")
        .arg(q("100%"), m_dm.GetKasaKartFiltre(QStringLiteral("hesapno")));
}

QString SatisService::cariUnvani(const QString& cariNo)
{
    // Unlike the search lists, this asks neither for an active account nor for the M prefix, so a
    // despatch can still show the title of an account the lists leave out. No matching row gives
    // an empty text.
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("select first 1 unvan from v_carihesaplar where kartno=:k and %1").arg(cariFiltresi()),
                {{QStringLiteral("k"), cariNo}})
        .toString()
        .trimmed();
}

bool SatisService::depoGecerli(const QString& depoKod)
{
    // Selecting a constant makes the answer depend on a row being found, not on a column that
    // might be null.
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("select first 1 1 from sss_kr_depo where depokod=:d and %1").arg(depoKosulu(QStringLiteral("depokod"))),
                {{QStringLiteral("d"), depoKod}})
        .isValid();
}

QString SatisService::kasaUnvani(const QString& hesapNo)
{
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("select first 1 unvan from om_kr_hesapplani where hesapno=:h and hesapno like (%1) and "
                               "flgalt=1 and aktif=1 and %2")
                    .arg(q("100%"), m_dm.GetKasaKartFiltre(QStringLiteral("hesapno"))),
                {{QStringLiteral("h"), hesapNo}})
        .toString()
        .trimmed();
}

void SatisService::cariDegistir(qint64 hareketNo, qint64 degisiklikNo, const QString& cariNo)
{
    // The header and its stock movements carry the account separately, so both are changed in one
    // transaction.
    m_dm.writeTransaction([&] {
        // only while nothing has changed the despatch since it was shown
        BelgeTalebi t;
        // The despatch must have no invoice link (null, 0 and negative all count as none), must
        // come from this form or carry no form number, and must have no live invoice.
        t.kosul =
            QStringLiteral("coalesce(h.link_faturasistemno,0)<=0 and coalesce(h.kayit_form,0) in (0, %1) and not (%2)")
                .arg(kSatisFormNo)
                .arg(canliFaturaKosulu());
        t.set = QStringLiteral("carino=:cari");
        t.degerler = {{QStringLiteral("cari"), cariNo}};
        t.kilitMesaji = QStringLiteral("Faturalanmış ya da başka bir ekranın irsaliyesinde cari değiştirilemez.");
        // Throwing leaves the block at once, so after a refusal the movement update below is not
        // reached.
        t.red = [](const QString& m) { throw SatisRed(m); };
        belgeyiSahiplen(m_dm.DbWrite, saklanan(hareketNo), degisiklikNo, t);
        // The tabloadi condition is needed because hareketno alone would also match movements that
        // another kind of document stored under the same number.
        m_dm.DbWrite.exec(QStringLiteral(" update sss_v_stokekstre set carino=:cari where hareketno=:hareketno and "
                                         "tabloadi=%1")
                              .arg(q("SV")),
                          {{QStringLiteral("cari"), cariNo}, {QStringLiteral("hareketno"), hareketNo}});
    });
}

} // namespace talvo
