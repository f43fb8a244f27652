/*
 * Reads the kinds and replaces those of a warehouse. Reads go through DbBaglanti, the rewrite
 * through DbWrite in one transaction.
 */
#include "stock/DepoCinsService.h"

#include "core/Dm.h"

namespace talvo {

QList<Cins> DepoCinsService::tumCinsler()
{
    QList<Cins> out;
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("select cinskod, unvan from sss_kr_cins"));
    q.exec();
    while (q.next())
        out.append({q.value(0).toString(), q.value(1).toString()});
    return out;
}

QStringList DepoCinsService::depoCinsleri(const QString& depokod)
{
    QStringList out;
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("select cinskod from sss_pr_depocinsleri where depokod = :depokod"));
    q.bind(QStringLiteral("depokod"), depokod).exec();
    while (q.next())
        out << q.value(0).toString();
    return out;
}

void DepoCinsService::kaydet(const QString& depokod, const QStringList& cinsKodlari)
{
    m_dm.writeTransaction([&] {
        // The old rows go first, so the list passed in is the complete new state, not an addition:
        // with A and B stored, saving A and C deletes two rows and inserts two. An empty list
        // leaves just the delete.
        m_dm.DbWrite.exec(QStringLiteral("delete from sss_pr_depocinsleri where depokod = :depokod"),
                          {{QStringLiteral("depokod"), depokod}});
        for (const QString& kod : cinsKodlari)
            m_dm.DbWrite.exec(QStringLiteral("insert into sss_pr_depocinsleri (depokod, cinskod) values (:depokod, :cinskod)"),
                              {{QStringLiteral("depokod"), depokod}, {QStringLiteral("cinskod"), kod}});
    });
}

} // namespace talvo
