/*
 * Loads the model_performans limits into an in-memory table and writes them back one value at a
 * time. Reads go through DbBaglanti and each write through DbWrite in its own transaction. A row
 * is found again by its BASLIK and NITELIK texts, so the caller must pass both exactly as oku
 * delivered them.
 */
#include "administration/PerformansAyarlariService.h"

#include "core/Dm.h"
#include "platform/MemTable.h"

namespace talvo {

void PerformansAyarlariService::alanlar(MemTable& mt)
{
    mt.addField(QStringLiteral("SIRA"), QMetaType(QMetaType::Int));
    mt.addField(QStringLiteral("BASLIK"));
    mt.addField(QStringLiteral("NITELIK"));
    mt.addField(QStringLiteral("VERI"), QMetaType(QMetaType::Int));
}

void PerformansAyarlariService::oku(MemTable& mt)
{
    // The fields are added on the first read only; a second read would otherwise add them again.
    if (mt.fieldCount() == 0)
        alanlar(mt);
    mt.beginUpdate();
    mt.clear();
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select sira, baslik, nitelik, veri from model_performans order by sira, baslik, nitelik"));
    q.exec();
    while (q.next())
        mt.appendRow(QVariantList{q.value(0), q.value(1).toString(), q.value(2).toString(), q.value(3)});
    mt.endUpdate();
}

void PerformansAyarlariService::yaz(const QString& baslik, const QString& nitelik, const QVariant& veri)
{
    m_dm.writeTransaction([&] {
        // A null veri is bound as a null of type Int, which clears the limit.
        m_dm.DbWrite.exec(
            QStringLiteral("update model_performans set veri = :veri where baslik = :baslik and nitelik = :nitelik"),
            {{QStringLiteral("veri"), veri.isNull() ? QVariant(QMetaType(QMetaType::Int)) : veri},
             {QStringLiteral("baslik"), baslik},
             {QStringLiteral("nitelik"), nitelik}});
    });
}

} // namespace talvo
