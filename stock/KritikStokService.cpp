/*
 * Reads and stores the minimum stock level of a card in a warehouse, and builds the report that
 * sets stock against those levels. For editing, alanlar shapes a table, yukle fills it and kaydet
 * writes it back; the warehouse codes double as column names, so the last two must get the same
 * list. For the report, rapor shapes its own table, runs one joined query and passes the rows
 * through listelenir. Reads go through DbBaglanti, level changes through DbWrite. Both filling
 * loops can be stopped by the optional callback, which leaves the table without rows.
 */
#include "stock/KritikStokService.h"

#include "core/Dm.h"
#include "core/RaporKosulu.h"
#include "core/SqlText.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/MemTable.h"
#include "stock/OzelKodlar.h"

namespace talvo {

namespace {

const QString kCins = QStringLiteral("CinsKod"), kStok = QStringLiteral("StokKod"),
              kUnvan = QStringLiteral("StokUnvan");

} // namespace

QStringList KritikStokService::aktifDepolar()
{
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("Select depokod From sss_kr_depo Where flgaktif = 1"));
    q.exec();
    QStringList out;
    // The codes are trimmed because they become column names and are compared with the trimmed
    // codes in the key built by yukle.
    while (q.next())
        out << q.value(0).toString().trimmed();
    return out;
}

void KritikStokService::alanlar(MemTable& mt, const QStringList& depolar)
{
    mt.clearAll();
    mt.addField(kCins);
    mt.addField(kStok);
    mt.addField(kUnvan);
    for (const QString& d : depolar)
        mt.addField(d, QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
}

// Reads levels and cards in two queries and joins them in memory, so that a card without a stored
// level still gets its row. The cards are collected into a list first, which gives the callback
// its total before the first row is added.
bool KritikStokService::yukle(const QString& cins, const QList<QStringList>& okler, MemTable& mt,
                              const QStringList& depolar, const Adim& adim)
{
    alanlar(mt, depolar);
    // The condition text and its parameters are built once with the prefix "s." and used in both
    // queries, so both must keep s as the alias of the card table. The kind is added to the same
    // parameter map.
    RaporKosulu ok;
    ozelKodKosulu(ok, QStringLiteral("s."), okler);
    const QString kosul = ok.kosullar();
    QVariantMap b = ok.params();
    b.insert(QStringLiteral("cins"), cins);
    // the stored levels of the kind's cards in one read, whatever kind they were stored under
    QHash<QString, double> duzey;
    SqlQuery k = m_dm.DbBaglanti.query(
        QStringLiteral("Select k.stokkod, k.depokod, k.miktar From sss_pr_kritik k Join sss_kr_stokkart s "
                       "On s.stokkod = k.stokkod Where s.cinskod = :cins") + kosul);
    k.bindAll(b).exec();
    // The key is card code, a null character, then warehouse code. Without the separator, card
    // "A1" in warehouse "2" and card "A" in warehouse "12" would share the key "A12". If a pair
    // occurs twice, the row read last wins.
    while (k.next())
        duzey.insert(k.value(0).toString() + QChar(0) + k.value(1).toString().trimmed(), k.value(2).toDouble());
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("Select s.stokkod, s.unvan From sss_kr_stokkart s Where s.cinskod = :cins") +
                                       kosul + QStringLiteral(" Order By s.stokkod"));
    q.bindAll(b).exec();
    QList<QPair<QString, QString>> kartlar;
    while (q.next())
        kartlar.append({q.value(0).toString(), q.value(1).toString()});
    mt.beginUpdate();
    for (int i = 0; i < kartlar.size(); ++i) {
        // The callback gets the zero-based index before the row is added, so with 10 cards it sees
        // 0 to 9. An empty callback counts as no cancelling. The early exit has to call endUpdate
        // itself to match beginUpdate.
        if (adim && !adim(i, int(kartlar.size()))) {
            mt.clear();
            mt.endUpdate();
            return false;
        }
        // A card with no level in a warehouse shows 0 there. This fits kaydet, which stores no row
        // for 0, so loading and saving an untouched cell of that kind adds nothing.
        QVariantMap v{{kCins, cins}, {kStok, kartlar[i].first}, {kUnvan, kartlar[i].second}};
        for (const QString& d : depolar)
            v.insert(d, duzey.value(kartlar[i].first + QChar(0) + d, 0.0));
        mt.appendRow(v);
    }
    mt.endUpdate();
    return true;
}

// Replaces cell by cell: delete the pair of card and warehouse, then insert if there is a level.
// The delete does not look at cinskod, so a level stored under another kind is replaced by one
// under the given kind instead of staying beside it.
void KritikStokService::kaydet(const QString& cins, const MemTable& mt, const QStringList& depolar)
{
    // A table that was never shaped by alanlar has no card column; without this check its rows
    // would give no usable card code.
    if (mt.fieldIndex(kStok) < 0)
        return;
    m_dm.writeTransaction([&] {
        SqlQuery sil = m_dm.DbWrite.query(
            QStringLiteral("Delete From sss_pr_kritik Where stokkod = :stokkod and depokod = :depokod"));
        SqlQuery ekle = m_dm.DbWrite.query(QStringLiteral(
            "Insert Into sss_pr_kritik (cinskod, stokkod, depokod, miktar) Values (:cinskod, :stokkod, :depokod, :miktar)"));
        for (int r = 0; r < mt.rowCount(); ++r) {
            const QString stok = mt.value(r, kStok).toString();
            for (const QString& d : depolar) {
                // A warehouse without a column in the table is skipped before the delete.
                // Otherwise its missing cell would read as 0 and its stored level would be lost.
                if (mt.fieldIndex(d) < 0)
                    continue;
                // Both statements are created once and reused for all cells, so the previous
                // cell's values are cleared before new ones are bound.
                sil.clearBinds();
                sil.bind(QStringLiteral("stokkod"), stok).bind(QStringLiteral("depokod"), d).exec();
                const double m = mt.value(r, d).toDouble();
                // A cell of 12.5 is deleted and inserted again as 12.5; a cell of 0, an empty one
                // or a negative one ends after the delete. A stored level is therefore above 0
                // when it comes from here.
                if (m > 0) {
                    ekle.clearBinds();
                    ekle.bind(QStringLiteral("cinskod"), cins)
                        .bind(QStringLiteral("stokkod"), stok)
                        .bind(QStringLiteral("depokod"), d)
                        .bind(QStringLiteral("miktar"), m)
                        .exec();
                }
            }
        }
    });
}

void KritikStokService::raporAlanlari(MemTable& mt)
{
    mt.clearAll();
    for (const char* a : {"ModelKod", "ModelUnvan", "StokKod", "StokUnvan"})
        mt.addField(QLatin1String(a));
    for (const char* a : {"Miktar", "Mevcut1_Stok", "Kritik1_Stok", "Fark1_Stok", "Mevcut2_Stok", "Kritik2_Stok",
                          "Fark2_Stok", "TFark_Stok"})
        mt.addField(QLatin1String(a), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
    // This field is text, unlike the quantities around it, because rapor writes a percent sign and
    // a formatted number into it, or an empty string when there is no percentage.
    mt.addField(QStringLiteral("StokSeviyesi"));
    for (const char* a : {"Mevcut1_Model", "Mevcut2_Model", "Kritik1_Model", "Kritik2_Model", "Fark1_Model",
                          "Fark2_Model", "TFark_Model", "Mevcut1_Barkod", "Mevcut2_Barkod"})
        mt.addField(QLatin1String(a), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
}

bool KritikStokService::listelenir(int baraj, double a, double b, double c, double d, double kritik, double uyari)
{
    const double fark1 = a - b, fark2 = c - d;
    // A shortage in the target is charged to the source, but a surplus in the target is not
    // credited. With a = 4, b = 10, c = 20, d = 5 the differences are -6 and 15, so the total is
    // 9; with c = 8 it is -6 + 3 = -3 and option 3 lists the row. With a = 15 the total is simply
    // the source's difference.
    const double tfark = fark1 < 0 ? fark1 + fark2 : fark2;
    switch (baraj) {
    case 0:
        return true;
    case 1:
        return fark1 < 0;
    case 2:
        return fark2 < 0;
    case 3:
        return tfark < 0;
    case 4:
        return fark1 < 0 || fark2 < 0;
    case 5:
    case 6: {
        // no stock in the target: below every percentage
        if (a <= 0)
            return baraj == 6;
        // The part of the target stock that lies above its level, in percent: a = 50 and b = 40
        // give 20. With kritik 10 and uyari 25 that row falls under option 5; b = 46 gives 8 and
        // falls under option 6. A value equal to kritik belongs to option 6, so the two options do
        // not overlap. A level above the stock gives a negative value.
        const double p = (a - b) / a * 100;
        return baraj == 5 ? kritik < p && p <= uyari : p <= kritik;
    }
    default:
        return false;
    }
}

// The target's summed movements are inner-joined to its level rows and the cards, so a card needs
// both a movement passing the filters and a level in the target to appear. The source is
// left-joined and cannot remove a row.
bool KritikStokService::rapor(const RaporFiltre& f, MemTable& mt, const Adim& adim)
{
    // Checked before the table is reshaped, so a refused call leaves the caller's table as it was.
    if (f.hedef.trimmed().isEmpty() && f.kaynak.trimmed().isEmpty())
        throw Error(QStringLiteral("Hedef veya Kaynak Depo Girmek Zorunludur!"));
    raporAlanlari(mt);
    // conditions on the target's movements go into its sum; those on the level and the card outside
    QString hareketKosulu, kosul;
    if (!f.stokKod.isEmpty())
        hareketKosulu += QStringLiteral(" and ") + TDm::GetFilter(QStringLiteral("e.stokkod"), f.stokKod);
    if (!f.modelKod.isEmpty())
        hareketKosulu += QStringLiteral(" and ") + TDm::GetFilter(QStringLiteral("e.modelkod"), f.modelKod);
    // The flag and a non-empty list are both required; an empty list would produce "in ()", which
    // is not valid SQL.
    if (f.cinsFiltresi && !f.cinsler.isEmpty()) {
        QStringList q;
        for (const QString& c : f.cinsler)
            q << sqlQuote(c);
        kosul += QStringLiteral(" and s.cinskod in (%1)").arg(q.join(u','));
    }
    if (!f.barkodNo.isEmpty())
        hareketKosulu += QStringLiteral(" and coalesce(e.barkodno, '') <> '' and ") +
                         TDm::GetFilter(QStringLiteral("e.barkodno"), f.barkodNo);
    if (!f.partiNo.isEmpty())
        hareketKosulu += QStringLiteral(" and ") + TDm::GetFilter(QStringLiteral("e.partino"), f.partiNo);
    if (!f.depoKod.isEmpty())
        kosul += QStringLiteral(" and ") + TDm::GetFilter(QStringLiteral("k.depokod"), f.depoKod);
    // both warehouses' stock summed once per card before the levels join them; the source is
    // read only through its own level row, unfiltered
    const QString kaynak = f.kaynak.trimmed();
    const QString kaynakSql =
        kaynak.isEmpty()
            ? QStringLiteral("cast(null as double precision), cast(null as double precision) ")
            : QStringLiteral("k2.miktar, iif(k2.stokkod is null, null, e2.mevcut) ");
    const QString kaynakJoin =
        kaynak.isEmpty()
            ? QString()
            : QStringLiteral(" Left Join sss_pr_kritik k2 On k2.stokkod = k.stokkod and k2.depokod = :kaynak "
                             "Left Join (Select e.stokkod, sum(e.miktar) as mevcut From "
                             "sss_v_stokbakiye e Where e.depokod = :kaynak2 Group By e.stokkod) e2 On e2.stokkod = k.stokkod");
    // the movements' model only where it is asked for, their batch and barcode where those
    // are; otherwise the narrowest view, a signed quantity per warehouse and code
    const bool yalinBakiye = f.modelKod.isEmpty() && f.barkodNo.isEmpty() && f.partiNo.isEmpty();
    // The model filter decides first: model and barcode together use sss_v_stokhareket, a barcode
    // or batch alone uses sss_v_stokmiktar. A new filter on movements must also be added to
    // yalinBakiye, or the query may name a column the narrow view lacks.
    const QString hareketler = !f.modelKod.isEmpty() ? QStringLiteral("sss_v_stokhareket")
                               : yalinBakiye         ? QStringLiteral("sss_v_stokbakiye")
                                                     : QStringLiteral("sss_v_stokmiktar");
    const QString miktar = yalinBakiye ? QStringLiteral("e.miktar") : QStringLiteral("e.girenmiktar - e.cikanmiktar");
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("Select k.stokkod, s.modelkod, k.miktar, e.mevcut, ") + kaynakSql +
        QStringLiteral("From (Select e.stokkod, sum(") + miktar + QStringLiteral(") as mevcut From ") + hareketler +
        QStringLiteral(" e Where e.depokod = :hedef") +
        hareketKosulu +
        QStringLiteral(" Group By e.stokkod) e Join sss_pr_kritik k On k.stokkod = e.stokkod and k.depokod = :hedef2 "
                       "Join sss_kr_stokkart s On s.stokkod = k.stokkod") +
        kaynakJoin + QStringLiteral(" Where 1 = 1") + kosul + QStringLiteral(" Order By s.modelkod"));
    // These two names occur in the SQL only when the source join was added, so they are bound
    // under the same condition.
    if (!kaynak.isEmpty())
        q.bind(QStringLiteral("kaynak"), kaynak).bind(QStringLiteral("kaynak2"), kaynak);
    q.bind(QStringLiteral("hedef"), f.hedef.trimmed()).bind(QStringLiteral("hedef2"), f.hedef.trimmed()).exec();
    struct Satir {
        QString stok, model;
        double a, b, c, d;
    };
    QList<Satir> satirlar;
    // The query returns level before stock while Satir holds stock before level, hence the order
    // 3, 2, 5, 4. A change to the select list must be carried over here.
    while (q.next())
        satirlar.append({q.value(0).toString(), q.value(1).toString(), q.value(3).toDouble(), q.value(2).toDouble(),
                         q.value(5).toDouble(), q.value(4).toDouble()});
    const double kritik = fmt::readStoredNumber(m_dm.VarsayilanKritikYuzde);
    const double uyari = fmt::readStoredNumber(m_dm.VarsayilanUyariYuzdesi);
    mt.beginUpdate();
    for (int i = 0; i < satirlar.size(); ++i) {
        // The index counts the rows examined, not those listed, so progress also moves while rows
        // are being filtered out.
        if (adim && !adim(i, int(satirlar.size()))) {
            mt.clear();
            mt.endUpdate();
            return false;
        }
        const Satir& s = satirlar[i];
        // Rows are filtered before the map is built, which spares the name lookups for those not
        // listed.
        if (!listelenir(f.baraj, s.a, s.b, s.c, s.d, kritik, uyari))
            continue;
        const double fark1 = s.a - s.b, fark2 = s.c - s.d;
        QVariantMap v{{QStringLiteral("ModelKod"), s.model},
                      {QStringLiteral("ModelUnvan"), m_dm.GetModelKodUnvanList(s.model)},
                      {QStringLiteral("StokKod"), s.stok},
                      {QStringLiteral("StokUnvan"), m_dm.GetStokKodUnvanList(s.stok)},
                      {QStringLiteral("Miktar"), s.a},
                      {QStringLiteral("Mevcut1_Stok"), s.a},
                      {QStringLiteral("Kritik1_Stok"), s.b},
                      {QStringLiteral("Fark1_Stok"), fark1},
                      {QStringLiteral("Mevcut2_Stok"), s.c},
                      {QStringLiteral("Kritik2_Stok"), s.d},
                      {QStringLiteral("Fark2_Stok"), fark2},
                      {QStringLiteral("TFark_Stok"), fark1 < 0 ? fark1 + fark2 : fark2},
                      // no percentage of an empty target (it would divide by 0)
                      {QStringLiteral("StokSeviyesi"),
                       s.a > 0 ? QLatin1Char('%') + fmt::formatFloat(QStringLiteral("###,##0.00"), (s.a - s.b) / s.a * 100)
                               : QString()}};
        for (const char* z : {"Mevcut1_Model", "Mevcut2_Model", "Kritik1_Model", "Kritik2_Model", "Fark1_Model",
                              "Fark2_Model", "TFark_Model"})
            v.insert(QLatin1String(z), 0.0);
        mt.appendRow(v);
    }
    mt.endUpdate();
    // The query delivers the rows by model code; this sort sets the final order by card code.
    mt.sort(QStringLiteral("StokKod"));
    return true;
}

} // namespace talvo
