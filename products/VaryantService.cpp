/*
 * Loads and stores the variants of one sewing instruction and the values under each variant, keyed
 * by instruction number, kind and model. Queries run on DbBaglanti; deletes and inserts run on
 * DbWrite inside writeTransaction. Grid contents travel as a MemTable: alanlar lays out its two
 * fields, degerler and renkler fill it, and satirlar turns it back into position and text pairs
 * for saving. The saving methods convert and check their input before they open the transaction,
 * so a refused row leaves the tables untouched.
 */
#include "products/VaryantService.h"

#include "core/Dm.h"
#include "platform/Errors.h"
#include "platform/MemTable.h"
#include "products/DikimTalimatiArayuzu.h"

#include <QSet>

namespace talvo {

namespace {


// The names in this map are the placeholders of kKosul and of the insert statements. Callers copy
// the map and add varyant, sirano or deger, so a renamed entry has to change in the SQL as well.
QVariantMap anahtar(qint64 no, const VaryantAnahtari& a)
{
    return {{QStringLiteral("dikimid"), no}, {QStringLiteral("cinskod"), a.cinsKod}, {QStringLiteral("modelkod"), a.modelKod}};
}

const QString kKosul = QStringLiteral("dikimid = :dikimid and cinskod = :cinskod and modelkod = :modelkod");

// The value rows of a table: position and text; a position that is no whole number refused.
QList<std::pair<int, QString>> satirlar(const MemTable& mt, const QString& degerAlani, const QString& varyant)
{
    QList<std::pair<int, QString>> l;
    for (int r = 0; r < mt.rowCount(); ++r) {
        bool tam = false;
        // The position is parsed from text, so an empty cell or "1.5" is refused instead of
        // becoming 0. The message counts rows from 1: a bad cell at r = 1 is reported as row 2.
        const int no = mt.value(r, QStringLiteral("No")).toString().trimmed().toInt(&tam);
        if (!tam)
            throw Error(QStringLiteral("%1 varyantının %2. satırının No alanına bir tam sayı giriniz.").arg(varyant).arg(r + 1));
        l.append({no, mt.value(r, degerAlani).toString()});
    }
    return l;
}

// Replaces the values of one variant (`p`: the instruction's key and `varyant`), inside the
// caller's transaction.
void degerleriYaz(TDm& dm, const QVariantMap& p, const QList<std::pair<int, QString>>& degerler)
{
    // Deleting first lets values that were removed from the grid disappear. An empty list
    // therefore leaves the variant without values.
    dm.DbWrite.exec(QStringLiteral("delete from sss_kr_dikimvaryantdeger where %1 and varyant = :varyant").arg(kKosul), p);
    for (const auto& [sira, deger] : degerler) {
        QVariantMap v = p;
        v.insert(QStringLiteral("sirano"), sira);
        v.insert(QStringLiteral("deger"), deger);
        dm.DbWrite.exec(QStringLiteral("insert into sss_kr_dikimvaryantdeger (dikimid, cinskod, modelkod, varyant, sirano, "
                                       "varyantdeger) values (:dikimid, :cinskod, :modelkod, :varyant, :sirano, :deger)"),
                        v);
    }
}

} // namespace

void VaryantService::alanlar(MemTable& mt, const QString& degerAlani)
{
    mt.clearAll();
    mt.addField(QStringLiteral("No"), QMetaType(QMetaType::Int));
    mt.addField(degerAlani);
}

QList<std::pair<int, QString>> VaryantService::varyantlar(const DikimTalimatiArayuzu& t, const VaryantAnahtari& a)
{
    QList<std::pair<int, QString>> l;
    bool tam = false;
    // An instruction whose number does not parse, for example one still empty, has no variants to
    // read: the result is an empty list, not an error.
    const qint64 no = t.hareketNo().trimmed().toLongLong(&tam);
    if (!tam)
        return l;
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select sirano, varyant from sss_kr_dikimvaryant where %1 order by sirano").arg(kKosul));
    q.bindAll(anahtar(no, a)).exec();
    // Rows outside positions 1 to 8 are skipped; a null position reads as 0 and is skipped too.
    while (q.next())
        if (q.value(0).toInt() >= 1 && q.value(0).toInt() <= 8)
            l.append({q.value(0).toInt(), q.value(1).toString()});
    return l;
}

void VaryantService::degerler(const DikimTalimatiArayuzu& t, const VaryantAnahtari& a, const QString& varyant,
                              MemTable& mt, const QString& degerAlani)
{
    // The fields are set up before the number is checked, so the caller gets a usable empty table
    // even when the method returns early.
    alanlar(mt, degerAlani);
    bool tam = false;
    const qint64 no = t.hareketNo().trimmed().toLongLong(&tam);
    if (!tam)
        return;
    QVariantMap p = anahtar(no, a);
    p.insert(QStringLiteral("varyant"), varyant);
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select sirano, varyantdeger from sss_kr_dikimvaryantdeger where %1 and varyant = :varyant "
                       "order by sirano")
            .arg(kKosul));
    q.bindAll(p).exec();
    mt.beginUpdate();
    while (q.next())
        mt.appendRow(QVariantList{q.value(0).toInt(), q.value(1).toString()});
    mt.endUpdate();
}

void VaryantService::renkler(const QString& modelKod, MemTable& mt, const QString& degerAlani)
{
    alanlar(mt, degerAlani);
    // The query has no order by, so the numbers follow whatever order the colours arrive in.
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select distinct nitelikveri1 from sss_kr_stokkart where modelkod = :m"));
    q.bind(QStringLiteral("m"), modelKod).exec();
    int no = 0;
    mt.beginUpdate();
    while (q.next())
        mt.appendRow(QVariantList{++no, q.value(0).toString()});
    mt.endUpdate();
}

void VaryantService::yukle(const DikimTalimatiArayuzu& t, const VaryantAnahtari& a, const QList<Slot>& slotlar)
{
    const qint64 no = dikimNo(t);
    struct Yazilacak {
        int sira;
        QString ad;
        QList<std::pair<int, QString>> degerler;
    };
    QList<Yazilacak> liste;
    QSet<QString> adlar;
    for (int i = 0; i < slotlar.size(); ++i) {
        const QString ad = slotlar[i].ad.trimmed();
        // A slot without a name, table or rows is passed over, but the others keep their own
        // numbers: with slots 1 and 3 filled, the stored positions are 1 and 3, not 1 and 2.
        if (ad.isEmpty() || !slotlar[i].degerler || slotlar[i].degerler->rowCount() == 0)
            continue;
        if (adlar.contains(ad))
            throw Error(QStringLiteral("\"%1\" varyantı birden çok kez girilmiş; her varyant adı bir kez kullanılabilir.").arg(ad));
        adlar.insert(ad);
        // satirlar may throw here, which is still before the delete below.
        liste.append({i + 1, ad, satirlar(*slotlar[i].degerler, QStringLiteral("Deger"), ad)});
    }
    const QVariantMap k = anahtar(no, a);
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(QStringLiteral("delete from sss_kr_dikimvaryant where %1").arg(kKosul), k);
        for (const Yazilacak& y : liste) {
            QVariantMap p = k;
            p.insert(QStringLiteral("sirano"), y.sira);
            p.insert(QStringLiteral("varyant"), y.ad);
            m_dm.DbWrite.exec(QStringLiteral("insert into sss_kr_dikimvaryant (dikimid, cinskod, modelkod, sirano, varyant, "
                                             "deger) values (:dikimid, :cinskod, :modelkod, :sirano, :varyant, 1)"),
                              p);
            // degerleriYaz expects the key and varyant alone; it uses the name sirano for the
            // position of each value, not of the variant.
            p.remove(QStringLiteral("sirano"));
            degerleriYaz(m_dm, p, y.degerler);
        }
    });
}

void VaryantService::degerleriKaydet(const DikimTalimatiArayuzu& t, const VaryantAnahtari& a, const QString& varyant,
                                     const MemTable& mt, const QString& degerAlani)
{
    QVariantMap p = anahtar(dikimNo(t), a);
    p.insert(QStringLiteral("varyant"), varyant);
    const auto degerler = satirlar(mt, degerAlani, varyant);
    m_dm.writeTransaction([&] { degerleriYaz(m_dm, p, degerler); });
}

void VaryantService::sifirla(const DikimTalimatiArayuzu& t, const VaryantAnahtari& a, const QString& varyant)
{
    // Only the piece counts go; the variant and its values stay as they are.
    QVariantMap p = anahtar(dikimNo(t), a);
    p.insert(QStringLiteral("varyant"), varyant);
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(QStringLiteral("delete from sss_kr_dikimbedenadet where %1 and varyant = :varyant").arg(kKosul), p);
    });
}

} // namespace talvo
