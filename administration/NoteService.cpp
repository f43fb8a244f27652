/*
 * Reads and writes the rows of the table note. Reads go through DbBaglanti, while the writes use
 * DbWrite inside writeTransaction. The flag aktif is 1 or 0 in the table and a bool in Not, so
 * each method converts it where it needs it.
 */
#include "administration/NoteService.h"

#include "core/Dm.h"

namespace talvo {

// Builds the statement and its bound values side by side, so :tarih is bound only when the
// condition on it was added. With `bugun` true and `pasif` false it asks for aktif = 1 and today's
// date; with both reversed, for aktif = 0 on every date.
std::vector<NoteService::Not> NoteService::liste(const QString& kullanici, bool bugun, bool pasif)
{
    QString sql = QStringLiteral("select id, tarih, baslik, metin, aktif from note where kullaniciadi = :k "
                                 "and aktif = :aktif");
    QVariantMap b{{QStringLiteral("k"), kullanici}, {QStringLiteral("aktif"), pasif ? 0 : 1}};
    if (bugun) {
        sql += QStringLiteral(" and tarih = :tarih");
        b.insert(QStringLiteral("tarih"), TDm::GetSqlDate());
    }
    sql += QStringLiteral(" order by tarih, id");
    std::vector<Not> out;
    SqlQuery q(m_dm.DbBaglanti, sql);
    q.bindAll(b).exec();
    while (q.next())
        out.push_back({q.value(0).toInt(), q.value(1).toDate(), q.value(2).toString(), q.value(3).toString(),
                       q.value(4).toInt() == 1});
    return out;
}

NoteService::Not NoteService::oku(int id)
{
    SqlQuery q(m_dm.DbBaglanti, QStringLiteral("select id, tarih, baslik, metin, aktif from note where id = :id"));
    q.bindAll({{QStringLiteral("id"), id}}).exec();
    if (!q.next())
        return {};
    return {q.value(0).toInt(), q.value(1).toDate(), q.value(2).toString(), q.value(3).toString(),
            q.value(4).toInt() == 1};
}

// Id 0 inserts, any other id updates. The user name is bound only for the insert, because the
// update has no :k, so an edited note keeps its owner.
int NoteService::kaydet(const QString& kullanici, const Not& n)
{
    const QDate tarih = n.tarih.isValid() ? n.tarih : TDm::GetSqlDate();
    QVariantMap b{{QStringLiteral("tarih"), tarih},
                  {QStringLiteral("baslik"), n.baslik},
                  {QStringLiteral("metin"), n.metin},
                  {QStringLiteral("aktif"), n.aktif ? 1 : 0}};
    int id = n.id;
    m_dm.writeTransaction([&] {
        if (n.id == 0) {
            b.insert(QStringLiteral("k"), kullanici);
            // The insert hands back the generated id in the same statement, so no second query is
            // needed to learn it.
            id = m_dm.DbWrite
                     .scalar(QStringLiteral("insert into note (kullaniciadi, tarih, baslik, metin, aktif) "
                                            "values (:k, :tarih, :baslik, :metin, :aktif) returning id"),
                             b)
                     .toInt();
        } else {
            b.insert(QStringLiteral("id"), n.id);
            m_dm.DbWrite.exec(QStringLiteral("update note set tarih = :tarih, baslik = :baslik, metin = :metin, "
                                             "aktif = :aktif where id = :id"),
                              b);
        }
    });
    return id;
}

void NoteService::sil(int id)
{
    m_dm.writeTransaction(
        [&] { m_dm.DbWrite.exec(QStringLiteral("delete from note where id = :id"), {{QStringLiteral("id"), id}}); });
}

} // namespace talvo
