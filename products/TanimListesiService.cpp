/*
 * Reads a title list into a memory table and replaces the stored list with the table's rows. Both
 * directions take the table name from `tablo`, because a name cannot be bound as a parameter.
 */
#include "products/TanimListesiService.h"

#include "core/Dm.h"
#include "platform/MemTable.h"
#include "products/NitelikOrtak.h"

namespace talvo {

using namespace nitelik;

namespace {
// an empty title is an entry of its own: an empty text, never NULL
const QString kBosUnvan = QStringLiteral("");
} // namespace

QString TanimListesiService::tablo(Liste liste)
{
    switch (liste) {
    case Liste::Sezon:
        return QStringLiteral("sss_pr_sezon");
    case Liste::Kategori:
        return QStringLiteral("sss_pr_kategori");
    case Liste::Tema:
        return QStringLiteral("sss_pr_tema");
    }
    // Reached by a value outside the three cases; throwing keeps an unknown name from getting into
    // a statement.
    throw Error(QStringLiteral("Bilinmeyen tanım listesi"));
}

void TanimListesiService::oku(MemTable& mt)
{
    alanlariKur(mt, {{QStringLiteral("Unvan"), QMetaType::QString}});
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("select unvan from %1").arg(tablo(m_liste)));
    q.exec();
    satirlariEkle(mt, q);
}

bool TanimListesiService::kaydet(const MemTable& mt)
{
    if (mt.rowCount() == 0)
        return false;
    const QString t = tablo(m_liste);
    // Delete and inserts share one transaction, so a failed insert does not leave a half-written
    // list. Rows go in as they stand: "A", "", "A" gives three inserts, duplicates included.
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(QStringLiteral("delete from %1").arg(t));
        for (int r = 0; r < mt.rowCount(); ++r) {
            const QVariant v = mt.value(r, QStringLiteral("Unvan"));
            m_dm.DbWrite.exec(QStringLiteral("insert into %1 (unvan) values (:unvan)").arg(t),
                              {{QStringLiteral("unvan"), v.toString().isEmpty() ? kBosUnvan : v.toString()}});
        }
    });
    return true;
}

} // namespace talvo
