/*
 * Reads and replaces the per-size values of a sewing instruction, in one table for pieces and
 * another for measurements. The adet flag of the key picks the table, the value column and the key
 * columns, so both forms share the same code. Reading lists the sizes first and lays the stored
 * values over them; saving deletes the rows of the key and inserts those of the grid.
 */
#include "products/BedenGirisService.h"

#include "core/Dm.h"
#include "platform/Errors.h"
#include "platform/MemTable.h"
#include "products/DikimTalimatiArayuzu.h"

namespace talvo {

namespace {

// Names the value field of the grid's table, which alanlar creates and both oku and kaydet
// address, so the three have to agree.
QString deger(bool adet)
{
    return adet ? QStringLiteral("Adet") : QStringLiteral("Miktar");
}

// The key of the rows a form replaces, as bound conditions.
QString anahtarKosulu(const BedenGirisAnahtari& a, QVariantMap& p)
{
    // dikimid appears in the condition but is not put into p here; the caller has to add it.
    p.insert(QStringLiteral("cinskod"), a.cinsKod);
    p.insert(QStringLiteral("modelkod"), a.modelKod);
    if (a.adet) {
        p.insert(QStringLiteral("varyant"), a.varyant);
        p.insert(QStringLiteral("renk"), a.renk);
        return QStringLiteral("dikimid = :dikimid and cinskod = :cinskod and modelkod = :modelkod and varyant = :varyant "
                              "and renk = :renk");
    }
    p.insert(QStringLiteral("olcu"), a.olcu);
    return QStringLiteral("dikimid = :dikimid and cinskod = :cinskod and modelkod = :modelkod and olcu = :olcu");
}

QString tablo(bool adet)
{
    return adet ? QStringLiteral("sss_kr_dikimbedenadet") : QStringLiteral("sss_kr_dikimbeden");
}


} // namespace

void BedenGirisService::alanlar(bool adet, MemTable& mt)
{
    // Runs once when the form is built and again on each read, so the old layout goes first and
    // fields are not added twice.
    mt.clearAll();
    mt.addField(QStringLiteral("No"), QMetaType(QMetaType::Int));
    mt.addField(QStringLiteral("Beden"));
    mt.addField(deger(adet), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
}

void BedenGirisService::oku(const DikimTalimatiArayuzu& talimat, const BedenGirisAnahtari& a, MemTable& mt)
{
    alanlar(a.adet, mt);
    // With an assortment the sizes come from its mould, with the pieces stored there as starting
    // values; otherwise they come from the size list of cinskod and start at 0.
    SqlQuery q = talimat.vAsorti()
                     ? m_dm.DbBaglanti.query(QStringLiteral(
                           "select sira, beden, adet from sss_kr_asortibarkodveri where kalipkod = :k order by sira"))
                     : m_dm.DbBaglanti.query(QStringLiteral(
                           "select sirano, unvan, 0 from sss_pr_bedenolculeri where cinskod = :k order by sirano"));
    // Both queries name their parameter k, so one bind serves either source.
    q.bind(QStringLiteral("k"), talimat.vAsorti() ? talimat.AsorKal() : a.cinsKod).exec();
    mt.beginUpdate();
    while (q.next())
        mt.appendRow(QVariantList{q.value(0).toInt(), q.value(1).toString(), q.value(2).toDouble()});
    // stored values go to the row of the same size; sizes no longer listed are not shown
    bool tam = false;
    // An instruction without a number has nothing stored, so the conversion fails and the starting
    // values stay as they are.
    const qint64 no = talimat.hareketNo().trimmed().toLongLong(&tam);
    if (tam) {
        QVariantMap p{{QStringLiteral("dikimid"), no}};
        const QString kosul = anahtarKosulu(a, p);
        SqlQuery s = m_dm.DbBaglanti.query(QStringLiteral("select beden, %1 from %2 where %3 order by sirano")
                                              .arg(a.adet ? QStringLiteral("adet") : QStringLiteral("miktar"),
                                                   tablo(a.adet), kosul));
        s.bindAll(p).exec();
        while (s.next()) {
            // With S, M and L listed and only M stored as 12, the M row shows 12 while S and L
            // keep their starting values.
            const int r = mt.locate(QStringLiteral("Beden"), s.value(0).toString());
            if (r >= 0)
                mt.setValue(r, deger(a.adet), s.value(1).toDouble());
        }
    }
    mt.endUpdate();
    mt.sort(QStringLiteral("No"));
}

void BedenGirisService::kaydet(const DikimTalimatiArayuzu& talimat, const BedenGirisAnahtari& a, const MemTable& mt)
{
    // Obtained before the transaction opens, so if this throws no row has been deleted.
    const qint64 no = dikimNo(talimat);
    QVariantMap p{{QStringLiteral("dikimid"), no}};
    const QString kosul = anahtarKosulu(a, p);
    const QString ins = a.adet
        ? QStringLiteral("insert into sss_kr_dikimbedenadet (dikimid, cinskod, modelkod, varyant, renk, sirano, beden, adet) "
                         "values (:dikimid, :cinskod, :modelkod, :varyant, :renk, :sirano, :beden, :deger)")
        : QStringLiteral("insert into sss_kr_dikimbeden (dikimid, cinskod, modelkod, olcu, sirano, beden, miktar) "
                         "values (:dikimid, :cinskod, :modelkod, :olcu, :sirano, :beden, :deger)");
    m_dm.writeTransaction([&] {
        // Deleting and inserting belong in one transaction, since a failure in between would
        // otherwise lose the old rows. Sizes missing from the grid are not written back: stored S,
        // M and L with only S and M in the grid leaves two rows.
        m_dm.DbWrite.exec(QStringLiteral("delete from %1 where %2").arg(tablo(a.adet), kosul), p);
        for (int r = 0; r < mt.rowCount(); ++r) {
            // Each row starts from a copy of the key's parameters, so p stays as the delete used
            // it and the insert finds its key columns filled.
            QVariantMap v = p;
            v.insert(QStringLiteral("sirano"), mt.value(r, QStringLiteral("No")));
            v.insert(QStringLiteral("beden"), mt.value(r, QStringLiteral("Beden")).toString());
            v.insert(QStringLiteral("deger"), mt.value(r, deger(a.adet)).toDouble());
            m_dm.DbWrite.exec(ins, v);
        }
    });
}

} // namespace talvo
