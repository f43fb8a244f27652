/*
 * Loads and replaces one of the kind lists, each held in its own table. The list value picks the
 * table name and, through numarali, whether a number column takes part in the grid fields, the
 * select, the row check and the insert. Reading rebuilds the fields of the grid table before
 * filling it. Saving first turns the rows into parameter maps and opens the transaction once all
 * of them have passed.
 */
#include "products/CinsListesiService.h"

#include "core/Dm.h"
#include "platform/Errors.h"
#include "platform/MemTable.h"
#include "platform/SqlStatement.h"
#include "products/NitelikOrtak.h"

namespace talvo {

namespace {

// Table names come from this list only.
QString tablo(CinsListesi l)
{
    // OlcuBirimi leaves the switch and takes the return below, which also gives the function a
    // result on every path.
    switch (l) {
    case CinsListesi::Beden:
        return QStringLiteral("sss_pr_bedenolculeri");
    case CinsListesi::Varyant:
        return QStringLiteral("sss_pr_varyantlar");
    case CinsListesi::OlcuBirimi:
        break;
    }
    return QStringLiteral("sss_pr_olcubirimleri");
}

} // namespace

void CinsListesiService::alanlar(CinsListesi l, MemTable& mt)
{
    nitelik::AlanListesi a;
    if (numarali(l))
        a.append({QStringLiteral("SiraNo"), QMetaType::Int});
    a.append({QStringLiteral("CinsKod"), QMetaType::QString});
    a.append({QStringLiteral("Unvan"), QMetaType::QString});
    nitelik::alanlariKur(mt, a);
}

void CinsListesiService::oku(CinsListesi l, MemTable& mt)
{
    alanlar(l, mt);
    SqlQuery q = m_dm.DbBaglanti.query(
        (numarali(l) ? QStringLiteral("select sirano, cinskod, unvan from %1 order by unvan")
                     : QStringLiteral("select cinskod, unvan from %1 order by unvan"))
            .arg(tablo(l)));
    q.exec();
    nitelik::satirlariEkle(mt, q);
    if (numarali(l))
        mt.sort(QStringLiteral("SiraNo"));
}

QStringList CinsListesiService::cinsler()
{
    QStringList l = firstColumn(m_dm.DbBaglanti, QStringLiteral("select cinskod from sss_kr_cins"));
    for (QString& s : l)
        s = s.trimmed();
    return l;
}

void CinsListesiService::kaydet(CinsListesi l, const MemTable& mt)
{
    const bool no = numarali(l);
    QList<QVariantMap> satirlar;
    for (int r = 0; r < mt.rowCount(); ++r) {
        QVariantMap p{{QStringLiteral("cinskod"), nitelik::metin(mt, r, QStringLiteral("CinsKod"))},
                      {QStringLiteral("unvan"), mt.value(r, QStringLiteral("Unvan")).toString()}};
        if (no) {
            bool tam = false;
            const QVariant v = mt.value(r, QStringLiteral("SiraNo"));
            // A cell holding 3 gives 3; an empty cell or a text such as 3a leaves tam false, and
            // the whole save is refused.
            const int sira = v.toString().trimmed().toInt(&tam);
            if (!tam)
                throw Error(QStringLiteral("%1. satırın No alanına bir tam sayı giriniz (%2 %3).")
                                .arg(r + 1)
                                .arg(p.value(QStringLiteral("cinskod")).toString(), p.value(QStringLiteral("unvan")).toString()));
            p.insert(QStringLiteral("sirano"), sira);
        }
        satirlar << p;
    }
    const QString t = tablo(l);
    const QString ins = no ? QStringLiteral("insert into %1 (sirano, cinskod, unvan) values (:sirano, :cinskod, :unvan)").arg(t)
                           : QStringLiteral("insert into %1 (cinskod, unvan) values (:cinskod, :unvan)").arg(t);
    m_dm.writeTransaction([&] {
        // The delete has no condition, so mt has to hold the rows of every kind; a table without
        // rows leaves the stored list empty.
        m_dm.DbWrite.exec(QStringLiteral("delete from %1").arg(t));
        for (const QVariantMap& p : satirlar)
            m_dm.DbWrite.exec(ins, p);
    });
}

} // namespace talvo
