/*
 * Stores the card types in om_pr_mstip, where class and code together identify a row. The class is
 * fixed when the service is constructed and goes into each statement, so equal codes in two
 * classes stay apart. Reads use DbBaglanti; saves and deletes use DbWrite in a transaction.
 */
#include "products/KartTipiService.h"

#include "core/Dm.h"
#include "core/SqlText.h"
#include "products/TanimKartOrtak.h"

namespace talvo {

QStringList KartTipiService::anahtarlar()
{
    return anahtarListesiOku(m_dm.DbBaglanti,
                             QStringLiteral("select mstip from om_pr_mstip where kebir = :kebir order by mstip"),
                             {{QStringLiteral("kebir"), m_kebir}});
}

// No row gives an empty optional, which kaydet reads as "code is free". Only a stored 1 counts as
// active.
std::optional<KartTipiKaydi> KartTipiService::oku(const QString& mstip)
{
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select mstip, unvan, aktif from om_pr_mstip where kebir = :kebir and mstip = :mstip"));
    q.bind(QStringLiteral("kebir"), m_kebir).bind(QStringLiteral("mstip"), mstip).exec();
    if (!q.next())
        return std::nullopt;
    return KartTipiKaydi{q.value(0).toString(), q.value(1).toString(), q.value(2).toInt() == 1};
}

// The result is bare SQL text with no place for bound values, so the class is written in as a
// quoted literal.
QString KartTipiService::aramaSql() const
{
    return QStringLiteral("select mstip, Unvan from om_pr_mstip where kebir = ") + sqlQuote(m_kebir);
}

// The name must hold more than blanks, but the code is not checked for emptiness. The duplicate
// test applies to new records only.
void KartTipiService::kaydet(const KartTipiKaydi& k, bool yeni)
{
    if (k.unvan.trimmed().isEmpty())
        throw TanimRet(QStringLiteral("Ünvan Alanı boş Olamaz!"), QStringLiteral("EdtUnvan"));
    if (yeni && oku(k.mstip))
        throw TanimRet(QStringLiteral("Bu Kart Tipi Zaten Kayıtlı!"), QStringLiteral("EdtKartNo"));
    // Class and code serve as the key in the update, so saving changes name and flag but cannot
    // rename a code.
    const QVariantMap b{{QStringLiteral("kebir"), m_kebir},
                        {QStringLiteral("mstip"), k.mstip},
                        {QStringLiteral("unvan"), k.unvan},
                        {QStringLiteral("aktif"), k.aktif ? 1 : 0}};
    m_dm.writeTransaction([&] {
        if (yeni)
            m_dm.DbWrite.exec(QStringLiteral("insert into om_pr_mstip (kebir, mstip, unvan, aktif)"
                                             " values (:kebir, :mstip, :unvan, :aktif)"),
                              b);
        else
            m_dm.DbWrite.exec(QStringLiteral("update om_pr_mstip set unvan = :unvan, aktif = :aktif"
                                             " where kebir = :kebir and mstip = :mstip"),
                              b);
    });
}

// The name is part of the condition: if the stored name no longer equals the one passed in, the
// statement matches nothing and the row stays.
void KartTipiService::sil(const QString& mstip, const QString& unvan)
{
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(
            QStringLiteral("delete from om_pr_mstip where kebir = :kebir and mstip = :mstip and unvan = :unvan"),
            {{QStringLiteral("kebir"), m_kebir}, {QStringLiteral("mstip"), mstip}, {QStringLiteral("unvan"), unvan}});
    });
}

} // namespace talvo
