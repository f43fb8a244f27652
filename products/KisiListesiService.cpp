/*
 * Loads a list of people into a memory table and writes it back whole. The list chosen decides the
 * table name and whether there is a code column, and both directions take these from tablo and
 * kodlu. The grid field Kod corresponds to the database column id.
 */
#include "products/KisiListesiService.h"

#include "core/Dm.h"
#include "platform/MemTable.h"
#include "products/NitelikOrtak.h"

namespace talvo {

namespace {

// Table names come from this list only.
QString tablo(KisiListesi liste)
{
    // The last list leaves the switch and takes the return below it, so the function has a result
    // on each path.
    switch (liste) {
    case KisiListesi::Plasiyer:
        return QStringLiteral("om_kr_plasiyer");
    case KisiListesi::Kasiyer:
        return QStringLiteral("om_kr_kasiyer");
    case KisiListesi::MusteriTemsilci:
        break;
    }
    return QStringLiteral("om_kr_musteritemsilci");
}

QString hucre(const MemTable& mt, int row, const QString& field)
{
    // "as text": a cleared cell is stored empty, not NULL
    const QString s = mt.value(row, field).toString();
    // A null QString compares equal to an empty one; isNull is what tells them apart.
    return s.isNull() ? QStringLiteral("") : s;
}

} // namespace

void KisiListesiService::alanlar(KisiListesi liste, MemTable& mt)
{
    const QString kod = QStringLiteral("Kod"), unvan = QStringLiteral("Unvan");
    if (kodlu(liste))
        nitelik::alanlariKur(mt, {{kod, QMetaType::QString}, {unvan, QMetaType::QString}});
    else
        nitelik::alanlariKur(mt, {{unvan, QMetaType::QString}});
}

// The fields are set up before the rows are added, and the select names its columns in the same
// order as those fields.
void KisiListesiService::oku(KisiListesi liste, MemTable& mt)
{
    alanlar(liste, mt);
    const QString sql = kodlu(liste)
                            ? QStringLiteral("select id, unvan from %1 order by id").arg(tablo(liste))
                            : QStringLiteral("select unvan from %1 order by unvan").arg(tablo(liste));
    SqlQuery q = m_dm.DbBaglanti.query(sql);
    q.exec();
    nitelik::satirlariEkle(mt, q);
}

// Nothing is compared with the stored rows: an empty `mt` empties the table, and rows stored since
// `mt` was loaded are replaced too. Delete and inserts share one transaction so that the list is
// never left half written.
void KisiListesiService::kaydet(KisiListesi liste, const MemTable& mt)
{
    const QString t = tablo(liste);
    const bool kodVar = kodlu(liste);
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(QStringLiteral("delete from %1").arg(t));
        const QString ins = kodVar ? QStringLiteral("insert into %1 (id, unvan) values (:id, :unvan)").arg(t)
                                   : QStringLiteral("insert into %1 (unvan) values (:unvan)").arg(t);
        for (int r = 0; r < mt.rowCount(); ++r) {
            QVariantMap p{{QStringLiteral("unvan"), hucre(mt, r, QStringLiteral("Unvan"))}};
            if (kodVar)
                p.insert(QStringLiteral("id"), hucre(mt, r, QStringLiteral("Kod")));
            m_dm.DbWrite.exec(ins, p);
        }
    });
}

} // namespace talvo
