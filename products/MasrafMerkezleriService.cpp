/*
 * Stores a cost centre in two tables, one for the centre and one for its links to chart accounts.
 * A save checks the name first and refuses it by throwing TanimRet with the name of the field
 * concerned. It then replaces the whole link list inside one write transaction instead of
 * comparing it with the old one.
 */
#include "products/MasrafMerkezleriService.h"

#include "core/Dm.h"
#include "core/Sorgu.h"
#include "platform/MemTable.h"
#include "products/TanimKartOrtak.h"

namespace talvo {

QStringList MasrafMerkezleriService::anahtarlar()
{
    return anahtarListesiOku(m_dm.DbBaglanti, QStringLiteral("select unvan from sss_kr_masrafmerkezi order by unvan"));
}

bool MasrafMerkezleriService::varmi(const QString& unvan)
{
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("select 1 from sss_kr_masrafmerkezi where unvan = :unvan"),
                {{QStringLiteral("unvan"), unvan}})
        .isValid();
}

bool MasrafMerkezleriService::oku(const QString& unvan, MemTable& mt)
{
    // Asked separately because a centre without links also gives no rows, so the row count could
    // not tell it from a missing centre.
    if (!varmi(unvan))
        return false;
    // The aktif test belongs to the join: a link to an inactive or missing account still comes
    // back, with an empty name. In the where clause it would drop such links from the grid, and
    // the next save would delete them.
    mt.replaceRows(satirlariOku<QVariantList>(
        m_dm.DbBaglanti,
        QStringLiteral("select d.hesapno, h.unvan from sss_kr_masrafmerkezidetay d"
                       " left join om_kr_hesapplani h on h.hesapno = d.hesapno and h.aktif = 1"
                       " where d.unvan = :unvan order by d.hesapno"),
        {{QStringLiteral("unvan"), unvan}},
        [](const SqlQuery& q) {
            return QVariantList{q.value(0).toString(), q.value(1).isNull() ? QString() : q.value(1).toString()};
        }));
    return true;
}

void MasrafMerkezleriService::kaydet(const QString& unvan, const MemTable& mt, bool yeni)
{
    if (unvan.trimmed().isEmpty())
        throw TanimRet(QStringLiteral("Ad Alanı Boş Olamaz"), QStringLiteral("EdtUnvan"));
    if (yeni && varmi(unvan))
        throw TanimRet(QStringLiteral("Bu Masraf Merkezi Zaten Kayıtlı!"), QStringLiteral("EdtUnvan"));
    // every row, also those a filter hides; an untouched new row has no number
    QStringList hesaplar;
    const int alan = mt.fieldIndex(QStringLiteral("HesapNo"));
    for (int r = 0; r < mt.rowCount(); ++r) {
        const QString no = mt.value(r, alan).toString().trimmed();
        // Rows holding "120", " 120 ", "" and "320" give the list 120, 320.
        if (!no.isEmpty() && !hesaplar.contains(no))
            hesaplar << no;
    }
    m_dm.writeTransaction([&] {
        if (yeni)
            m_dm.DbWrite.exec(QStringLiteral("insert into sss_kr_masrafmerkezi (unvan, systarih, syssaat, syskullanici)"
                                             " values (:unvan, :tarih, :saat, :kullanici)"),
                              {{QStringLiteral("unvan"), unvan},
                               {QStringLiteral("tarih"), TDm::GetSqlDate()},
                               {QStringLiteral("saat"), TDm::GetSqlTime()},
                               {QStringLiteral("kullanici"), m_dm.glbKullaniciAdi}});
        // Clearing the links first removes accounts taken out of the grid and keeps the inserts
        // below from doubling those that stayed.
        m_dm.DbWrite.exec(QStringLiteral("delete from sss_kr_masrafmerkezidetay where unvan = :unvan"),
                          {{QStringLiteral("unvan"), unvan}});
        // Both statements are built once and use the same parameter names, so one loop can bind
        // them alike for each account.
        SqlQuery link = m_dm.DbWrite.query(
            QStringLiteral("insert into sss_kr_masrafmerkezidetay (unvan, hesapno) values (:unvan, :hesapno)"));
        SqlQuery mark =
            m_dm.DbWrite.query(QStringLiteral("update om_kr_hesapplani set masraf = :unvan where hesapno = :hesapno"));
        for (const QString& no : hesaplar) {
            for (SqlQuery* q : {&link, &mark}) {
                q->clearBinds();
                q->bind(QStringLiteral("unvan"), unvan).bind(QStringLiteral("hesapno"), no).exec();
            }
        }
    });
}

void MasrafMerkezleriService::sil(const QString& unvan)
{
    const QVariantMap b{{QStringLiteral("unvan"), unvan}};
    m_dm.writeTransaction([&] {
        // Links go before the centre they refer to, and the shared transaction keeps either from
        // being deleted alone.
        m_dm.DbWrite.exec(QStringLiteral("delete from sss_kr_masrafmerkezidetay where unvan = :unvan"), b);
        m_dm.DbWrite.exec(QStringLiteral("delete from sss_kr_masrafmerkezi where unvan = :unvan"), b);
    });
}

} // namespace talvo
