#include "finance/KurlarService.h"

#include "core/Dm.h"
#include "core/RateFeed.h"
#include "platform/MemTable.h"

namespace talvo {

void KurlarService::load(MemTable& mt)
{
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select tarih, parabirimi, aliskur, satiskur, ealiskur, esatiskur from kurlar order by tarih, parabirimi"));
    q.exec();
    mt.loadFrom(q);
}

void KurlarService::saveRow(const QDate& tarih, const QString& parabirimi, double aliskur, double satiskur,
                            double ealiskur, double esatiskur)
{
    const QString pb = parabirimi.trimmed().toUpper();
    if (!tarih.isValid())
        throw Error(QStringLiteral("Kur satırında tarih yok."));
    if (!RateFeed::paraBirimleri().contains(pb))
        throw Error(QStringLiteral("Geçersiz para birimi: %1").arg(parabirimi));
    if (!(aliskur > 0) || !(satiskur > 0))
        throw Error(QStringLiteral("%1 kuru sıfırdan büyük olmalıdır.").arg(pb));
    auto optional = [](double v) { return v > 0 ? QVariant(v) : QVariant(QMetaType(QMetaType::Double)); };
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(QStringLiteral("update or insert into kurlar (tarih, parabirimi, aliskur, satiskur, "
                                         "ealiskur, esatiskur) values (:tarih, :pb, :alis, :satis, :ealis, :esatis) "
                                         "matching (tarih, parabirimi)"),
                          {{QStringLiteral("tarih"), tarih},
                           {QStringLiteral("pb"), pb},
                           {QStringLiteral("alis"), aliskur},
                           {QStringLiteral("satis"), satiskur},
                           {QStringLiteral("ealis"), optional(ealiskur)},
                           {QStringLiteral("esatis"), optional(esatiskur)}});
    });
    m_dm.KurListTemizle();
}

} // namespace talvo
