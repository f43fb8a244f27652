/*
 * Reads the two colour lists from the database into memory tables. Each public method builds its
 * statement, binds the codes and hands the query to one shared reader together with the field
 * list. That list both defines the table and tells how each value is converted, so it must follow
 * the order of the selected columns.
 */
#include "reports/stock/OzelStokRenkService.h"

#include "core/Bicimler.h"
#include "core/Dm.h"
#include "platform/MemTable.h"
#include "reports/stock/StokHareketKaynagi.h"

namespace talvo {

namespace {


// Reads the whole result first: only a read that succeeded replaces the rows.
void oku(SqlQuery& q, MemTable& mt, const QList<std::pair<QString, QMetaType>>& alanlar)
{
    // Fields are added only to a table that has none, so a table can be refilled but must not pass
    // from one list to the other.
    if (mt.fieldCount() == 0)
        for (const auto& [ad, tur] : alanlar)
            mt.addField(ad, tur, tur.id() == QMetaType::Double ? bicim::kIkiHane : QString());
    q.exec();
    QList<QVariantList> satirlar;
    while (q.next()) {
        QVariantList r;
        for (int i = 0; i < alanlar.size(); ++i) {
            // Values are taken by position. A NULL number becomes 0 and a NULL text an empty
            // string; text loses its padding blanks.
            const QVariant v = q.value(i);
            if (alanlar.at(i).second.id() == QMetaType::Double)
                r << v.toDouble();
            else if (alanlar.at(i).second.id() == QMetaType::QDate)
                r << v.toDate();
            else
                r << v.toString().trimmed();
        }
        satirlar << r;
    }
    mt.replaceRows(satirlar);
}

} // namespace

void OzelStokRenkService::istasyon(const QString& modelKod, const QString& istasyonKod, const QString& fasoncuKod,
                                   MemTable& mt)
{
    // A line of 100 with BMiktar 5 and FireMiktar 3 counts as 92. Lines of the same date and stock
    // code are summed, and movements with silindi set are left out.
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        " Select b.tarih,d.stokkod,Sum(D.Miktar-(D.BMiktar+D.FireMiktar)) as Miktar "
        " From TEK_HR_DETistasyonhareket D,TEK_HR_basistasyonhareket B,SSS_KR_StokKart SK "
        " Where b.hareketno=d.hareketno and D.StokKod=SK.StokKod and SK.ModelKod=:model and b.istasyonno=:istasyon"
        " and b.silindi=0 and b.fasoncukod=:fasoncu Group By b.tarih,d.stokkod  order by 1 "));
    q.bind(QStringLiteral("model"), modelKod)
        .bind(QStringLiteral("istasyon"), istasyonKod)
        .bind(QStringLiteral("fasoncu"), fasoncuKod);
    oku(q, mt,
        {{QStringLiteral("Tarih"), QMetaType(QMetaType::QDate)},
         {QStringLiteral("StokKod"), QMetaType(QMetaType::QString)},
         {QStringLiteral("Miktar"), QMetaType(QMetaType::Double)}});
}

void OzelStokRenkService::hamMadde(const QString& modelKod, MemTable& mt)
{
    // Only lines with more in than out remain: 10 in and 4 out gives 6, while 4 and 4 drops out.
    // The warehouse filter goes in as text between brackets, so it must be a complete condition.
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(" Select depokod,stokkod,(girenmiktar-cikanmiktar) as miktar  From ") +
                                       stokHareketMiktarKaynagi() +
                                       QStringLiteral("  Where modelkod=:modelkod and (girenmiktar-cikanmiktar > 0) and (") +
                                       m_dm.GetDepoKartFiltre(QStringLiteral("depokod")) + QStringLiteral(") "));
    q.bind(QStringLiteral("modelkod"), modelKod);
    oku(q, mt,
        {{QStringLiteral("DepoKod"), QMetaType(QMetaType::QString)},
         {QStringLiteral("StokKod"), QMetaType(QMetaType::QString)},
         {QStringLiteral("Miktar"), QMetaType(QMetaType::Double)}});
}

} // namespace talvo
