/*
 * Loads one of two definition lists into a grid table and writes the edited grid back as updates,
 * deletes and inserts keyed by each row's stored id. A single table description supplies the grid
 * fields, the select and the generated statements, so both lists run through the same code. oku
 * returns the ids it loaded; the caller keeps that list and hands it to kaydet, which compares it
 * with the ids still in the grid to find the removed rows.
 */
#include "products/YerTanimService.h"

#include "core/Dm.h"
#include "platform/MemTable.h"
#include "platform/SqlStatement.h"
#include "products/NitelikOrtak.h"

#include <QSet>

namespace talvo {

namespace {

const QString kKayitId = QStringLiteral("KayitId");

struct Tablo {
    QString ad;
    QStringList sutunlar;   // edited columns, the grid's field names in lower case
};

Tablo tablo(YerListesi liste)
{
    if (liste == YerListesi::Il)
        return {QStringLiteral("sss_kr_iltanim"),
                {QStringLiteral("adi"), QStringLiteral("unvan"), QStringLiteral("bolge"), QStringLiteral("ulke")}};
    return {QStringLiteral("sss_kr_ulketanim"), {QStringLiteral("adi"), QStringLiteral("unvan")}};
}

QString alanAdi(const QString& sutun)
{
    // Only the first letter changes: "bolge" becomes "Bolge". alanlar and kaydet both name fields
    // through this, so what is loaded under a name is found again on saving.
    return sutun.left(1).toUpper() + sutun.mid(1);
}

} // namespace

void YerTanimService::alanlar(YerListesi liste, MemTable& mt)
{
    nitelik::AlanListesi a{{QStringLiteral("Id"), QMetaType::Int}};
    for (const QString& s : tablo(liste).sutunlar)
        a.append({alanAdi(s), QMetaType::QString});
    a.append({kKayitId, QMetaType::Int});
    nitelik::alanlariKur(mt, a);
}

QList<int> YerTanimService::oku(YerListesi liste, MemTable& mt)
{
    alanlar(liste, mt);
    const Tablo t = tablo(liste);
    // The id is selected last, so column c of the result is edited column c and the id sits at
    // index sutunlar.size(): 4 for cities, 2 for countries.
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select %1, id from %2 order by adi").arg(t.sutunlar.join(u','), t.ad));
    q.exec();
    QList<int> yuklenen;
    int no = 0;
    mt.beginUpdate();
    while (q.next()) {
        // Values are positional and must keep the field order set up by alanlar: running number,
        // edited columns, stored id.
        QVariantList satir{++no};
        for (int c = 0; c < t.sutunlar.size(); ++c)
            satir << q.value(c);
        const int id = q.value(t.sutunlar.size()).toInt();
        satir << id;
        yuklenen << id;
        mt.appendRow(satir);
    }
    mt.endUpdate();
    return yuklenen;
}

QStringList YerTanimService::bolgeler()
{
    return firstColumn(m_dm.DbBaglanti, QStringLiteral("select adi from sss_kr_bolgetanim order by adi"));
}

QStringList YerTanimService::ulkeler()
{
    return firstColumn(m_dm.DbBaglanti, QStringLiteral("select adi from sss_kr_ulketanim order by adi"));
}

void YerTanimService::kaydet(YerListesi liste, MemTable& mt, QList<int>& yuklenen)
{
    const Tablo t = tablo(liste);
    QStringList atamalar, parametreler;
    for (const QString& s : t.sutunlar) {
        atamalar << s + QStringLiteral(" = :") + s;
        parametreler << u':' + s;
    }
    const QString guncelle = QStringLiteral("update %1 set %2 where id = :id").arg(t.ad, atamalar.join(u','));
    // The identity column's own counter does not know the ids stored with explicit values (the
    // shipped city list carries plate numbers as ids), so a new row takes the next free one.
    const QString sonId = QStringLiteral("select coalesce(max(id), 0) from %1").arg(t.ad);
    const QString ekle = QStringLiteral("insert into %1 (id, %2) values (:id, %3)")
                             .arg(t.ad, t.sutunlar.join(u','), parametreler.join(u','));
    const QString sil = QStringLiteral("delete from %1 where id = :id").arg(t.ad);

    // Ids still present in the grid. Rows with a NULL KayitId were added by the user and have no
    // stored row to keep.
    QSet<int> kalan;
    for (int r = 0; r < mt.rowCount(); ++r)
        if (!mt.value(r, kKayitId).isNull())
            kalan.insert(mt.value(r, kKayitId).toInt());
    QList<std::pair<int, int>> yeniler;   // grid row, identity drawn
    m_dm.writeTransaction([&] {
        int son = -1;
        for (int id : yuklenen)
            if (!kalan.contains(id))
                m_dm.DbWrite.exec(sil, {{QStringLiteral("id"), id}});
        for (int r = 0; r < mt.rowCount(); ++r) {
            QVariantMap p;
            for (const QString& s : t.sutunlar)
                p.insert(s, mt.value(r, alanAdi(s)));
            const QVariant kayit = mt.value(r, kKayitId);
            if (!kayit.isNull() && yuklenen.contains(kayit.toInt())) {
                p.insert(QStringLiteral("id"), kayit);
                m_dm.DbWrite.exec(guncelle, p);
            } else {
                // Read once, at the first new row, and counted up from there. The deletes have
                // already run, so with ids 1, 2 and 5, removing 5 and adding two rows gives 3 and
                // 4. An empty table starts at 1.
                if (son < 0) {
                    SqlQuery q = m_dm.DbWrite.query(sonId);
                    q.exec();
                    q.next();
                    son = q.value(0).toInt();
                }
                p.insert(QStringLiteral("id"), ++son);
                m_dm.DbWrite.exec(ekle, p);
                yeniler.append({r, son});
            }
        }
    });
    // Reached only when the transaction did not throw; after a failure the new rows still have a
    // NULL KayitId and yuklenen still lists the old ids.
    for (const auto& [r, id] : yeniler)
        mt.setValue(r, kKayitId, id);
    yuklenen.clear();
    for (int r = 0; r < mt.rowCount(); ++r)
        yuklenen << mt.value(r, kKayitId).toInt();
}

} // namespace talvo
