/*
 * Replaces stored lists by deleting and inserting, and prepares the tick list that
 * `TFPazarYerleri` shows. The tick list is built from all marketplaces first and then marked with
 * the model's own.
 */
#include "marketplace/PazarYeriTanimService.h"

#include "core/Dm.h"
#include "platform/MemTable.h"
#include "products/ModelKartService.h"

namespace talvo {

void PazarYeriTanimService::tanimlariKaydet(const QStringList& adlar)
{
    // Delete and inserts share one transaction, so a failed insert brings the old list back.
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(QStringLiteral("delete from sss_kr_py"));
        SqlQuery ins = m_dm.DbWrite.query(QStringLiteral("insert into sss_kr_py (unvan) values (:u)"));
        for (const QString& a : adlar)
            ins.bind(QStringLiteral("u"), a).exec();
    });
}

void PazarYeriTanimService::modelListesi(const QString& modelKod, MemTable& mt)
{
    // Fields are added only to a bare table. A table that already has them needs `Onay` first and
    // `PazarYeri` second, because rows are appended and ticked by position.
    if (mt.fieldCount() == 0) {
        mt.addField(QStringLiteral("Onay"), QMetaType(QMetaType::Bool));
        mt.addField(QStringLiteral("PazarYeri"));
    }
    ModelKartService s(m_dm);
    mt.clear();
    mt.beginUpdate();
    for (const QString& p : s.pazarYerleri())
        mt.appendRow({false, p});
    for (const QString& p : s.modelPazarYerleri(modelKod)) {
        const int r = mt.locate(QStringLiteral("PazarYeri"), p);
        if (r >= 0)
            mt.setValue(r, 0, true);
    }
    mt.endUpdate();
}

void PazarYeriTanimService::modelKaydet(const QString& modelKod, const MemTable& mt)
{
    QStringList secilen;
    for (int r = 0; r < mt.rowCount(); ++r)
        if (mt.value(r, QStringLiteral("Onay")).toBool())
            secilen << mt.value(r, QStringLiteral("PazarYeri")).toString();
    m_dm.writeTransaction([&] { ModelKartService(m_dm).pazarYerleriYaz(modelKod, secilen); });
}

} // namespace talvo
