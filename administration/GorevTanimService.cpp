/*
 * Reads and rewrites the task template table and supplies the choices for two of its columns.
 * Reads use the DbBaglanti connection; the rewrite goes through DbWrite inside a transaction of
 * the data module.
 */
#include "administration/GorevTanimService.h"

#include "core/Dm.h"

namespace talvo {

namespace {
QStringList bosVeSutun(TDm& dm, const QString& sql)
{
    // The empty first entry lets a template have no station or user.
    QStringList out{QString()};
    SqlQuery q(dm.DbBaglanti, sql);
    q.exec();
    while (q.next())
        out << q.value(0).toString();
    return out;
}
} // namespace

QStringList GorevTanimService::istasyonlar()
{
    return bosVeSutun(m_dm, QStringLiteral("select distinct istasyon from tek_pr_istasyon "
                                           "where coalesce(istasyon, '') <> '' order by istasyon"));
}

QStringList GorevTanimService::kullanicilar()
{
    return bosVeSutun(m_dm, QStringLiteral("select kullaniciadi from kullanici order by kullaniciadi"));
}

std::vector<GorevTanimService::Satir> GorevTanimService::oku()
{
    std::vector<Satir> out;
    SqlQuery q(m_dm.DbBaglanti, QStringLiteral("select unsur, istasyon, kullanici, otomatik from gorevtanim"));
    q.exec();
    // Only 1 counts as ticked; NULL converts to 0 and reads as false.
    while (q.next())
        out.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toInt() == 1});
    return out;
}

void GorevTanimService::yaz(const std::vector<Satir>& satirlar)
{
    // Delete and inserts share one transaction, so a failed insert leaves the old templates in
    // place.
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(QStringLiteral("delete from gorevtanim"));
        for (const Satir& s : satirlar) {
            // Blanks alone count as no name, but a kept name is stored untrimmed.
            if (s.unsur.trimmed().isEmpty())
                continue;
            m_dm.DbWrite.exec(QStringLiteral("insert into gorevtanim (unsur, istasyon, kullanici, otomatik) "
                                             "values (:u, :i, :k, :o)"),
                              {{QStringLiteral("u"), s.unsur},
                               {QStringLiteral("i"), s.istasyon},
                               {QStringLiteral("k"), s.kullanici},
                               {QStringLiteral("o"), s.otomatik ? 1 : 0}});
        }
    });
}

} // namespace talvo
