/*
 * Reads the buyers' side of one model from the stock movement view, as one row per customer or as
 * net quantities by country, province or representative. Both readings take their depot and kind
 * condition from ModelAnalizService::kosul and count returns against despatches. The table's
 * fields have to be set up first with the matching musteriAlanlari or dagilimAlanlari, since the
 * readers only fill rows.
 */
#include "reports/sales/ModelSatisService.h"

#include "core/Dm.h"
#include "platform/Database.h"
#include "platform/MemTable.h"
#include "platform/MemTableFields.h"

#include <QHash>

namespace talvo {

namespace {

const QMetaType kMetin(QMetaType::QString), kSayi(QMetaType::Double);
const QString kSevkVeIade = QStringLiteral(" d.tabloadi in ('SV', 'SI')");

double sayi(const QVariant& v)
{
    // An SQL sum over nothing but nulls is itself null; it enters the arithmetic as 0.
    return v.isNull() ? 0 : v.toDouble();
}

} // namespace

void ModelSatisService::musteriAlanlari(MemTable& mt)
{
    mt.clearAll();
    constexpr auto S = QMetaType::QString, D = QMetaType::Double;
    const char* const bicim = "###,##0.00";
    // musteriler appends its values by position, so a field added or moved here needs the same
    // change in its appendRow list.
    addFields(mt, {{"CariNo", S}, {"CariUnvan", S}, {"SatisMiktar", D, bicim}, {"IadeMiktar", D, bicim},
                   {"Bf", D, bicim}, {"Tutar", D, bicim}, {"Rpt", QMetaType::Int}});
}

void ModelSatisService::musteriler(const ModelAnalizFiltresi& f, MemTable& mt)
{
    const ModelAnalizService::Kosul k = ModelAnalizService(m_dm).kosul(f);
    // Sorting on the second column puts the smallest net quantity first; customers who returned
    // more than they took lead the list.
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select d.carino, sum(d.cikanmiktar - d.girenmiktar) as miktar, sum(d.cikanmiktar) as satismiktar, "
                       "sum(d.girenmiktar) as iademiktar, sum(d.cikantutarytl - d.girentutarytl) as tutar "
                       "from sss_v_stokekstre d where") +
        kSevkVeIade + k.sql + QStringLiteral(" group by d.carino order by 2"));
    q.bindAll(k.params).exec();
    // every customer's distinct despatch days of the model, whatever the depot and kind, by
    // one grouped statement
    SqlQuery g = m_dm.DbBaglanti.query(QStringLiteral(
        "select d.carino, count(distinct d.tarih) from sss_v_stokekstre d where d.tabloadi = 'SV' "
        "and d.modelkod = :modelkod group by d.carino"));
    g.bind(QStringLiteral("modelkod"), f.modelKod).exec();
    // Looked up by customer code while the main rows are read, which spares one count query per
    // customer.
    QHash<QString, int> gunler;
    while (g.next())
        gunler.insert(g.str(QStringLiteral("carino")), g.value(1).toInt());
    mt.beginUpdate();
    mt.clear();
    while (q.next()) {
        const QString cari = q.str(QStringLiteral("carino"));
        const double miktar = sayi(q.value(1)), satis = sayi(q.value(2)), iade = sayi(q.value(3)),
                     tutar = sayi(q.value(4));
        // The divisor equals miktar, so the test on miktar also rules out division by zero: 12
        // sent, 2 returned and 500 net give 500 / 10 = 50, while 3 sent and 3 returned give 0. A
        // customer with returns but no despatch is missing from gunler and gets a repeat count of
        // 0.
        mt.appendRow(QVariantList{cari, cari.isEmpty() ? QString() : m_dm.GetCariUnvanList(cari), satis, iade,
                                  miktar > 0 ? tutar / (satis - iade) : 0.0, tutar, gunler.value(cari)});
    }
    mt.endUpdate();
}

void ModelSatisService::dagilimAlanlari(MemTable& mt, Dagilim d)
{
    mt.clearAll();
    // The first field's name depends on the breakdown, so the table must be set up with the same
    // Dagilim that is later passed to dagilim.
    mt.addField(d == Dagilim::Ulke ? QStringLiteral("Ulke") : d == Dagilim::Il ? QStringLiteral("IL") : QStringLiteral("Mt"),
                kMetin);
    mt.addField(QStringLiteral("Miktar"), kSayi, QStringLiteral("###,###.00"));
}

void ModelSatisService::dagilim(const ModelAnalizFiltresi& f, Dagilim d, MemTable& mt)
{
    const ModelAnalizService::Kosul k = ModelAnalizService(m_dm).kosul(f);
    // A column name cannot be a bound parameter, so it is put into the text; it comes from these
    // three literals and not from input.
    const QString kolon = d == Dagilim::Ulke ? QStringLiteral("d.ulke")
                          : d == Dagilim::Il ? QStringLiteral("d.il")
                                             : QStringLiteral("d.musteritemsilci");
    // Each arg call works on its own literal before the pieces are joined, so a percent sign
    // inside k.sql is not taken for a placeholder.
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("select %1, sum(d.cikanmiktar - d.girenmiktar) as miktar "
                                                      "from sss_v_stokekstre d where")
                                           .arg(kolon) +
                                       kSevkVeIade + k.sql + QStringLiteral(" group by %1 order by 2").arg(kolon));
    // The statement has been neither bound nor run at this point; k goes along because its params
    // belong to the condition in the text.
    ModelAnalizService::kodMiktarlari(q, k, mt);
}

} // namespace talvo
