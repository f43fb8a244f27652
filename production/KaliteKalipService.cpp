/*
 * Reads and rewrites the quality templates of a kind, holding nothing between calls but the
 * reference to m_dm. The kind's own elements come from sss_kr_cinskalite, while a template is the
 * set of sss_kr_cinskalitekalip rows sharing one cinskod and kalipkod. satirlar reads these rows
 * through DbBaglanti, and kaydet replaces them through DbWrite inside a transaction. The order of
 * a template is its sirano, written by kaydet and followed by satirlar, so a saved list comes back
 * in the order it was given.
 */
#include "production/KaliteKalipService.h"

#include "core/Dm.h"
#include "core/Sorgu.h"
#include "platform/Database.h"
#include "production/UretimBelgesi.h"

namespace talvo {

QStringList KaliteKalipService::cinsler()
{
    return uretim::ilkSutun(m_dm, QStringLiteral("Select cinskod From sss_kr_cins"));
}

// Distinct is needed because a template has one row per element: a code with three elements would
// otherwise be listed three times.
QStringList KaliteKalipService::kaliplar(const QString& cins)
{
    return uretim::ilkSutun(m_dm,
                            QStringLiteral("Select Distinct kalipkod From sss_kr_cinskalitekalip Where cinskod=:c "
                                           "Order By kalipkod"),
                            {{QStringLiteral("c"), cins}}, false);
}

QStringList KaliteKalipService::unsurlar(const QString& cins)
{
    return uretim::ilkSutun(m_dm, QStringLiteral("Select unsur From sss_kr_cinskalite Where cinskod=:c"),
                            {{QStringLiteral("c"), cins}}, false);
}

QList<KaliteKalipSatiri> KaliteKalipService::satirlar(const QString& cins, const QString& kalip)
{
    QList<KaliteKalipSatiri> out;
    // The positions read below follow the select list, so a column put in its middle shifts the
    // value(n) calls after it.
    SqlQuery q =
        sorgula(m_dm.DbBaglanti,
                QStringLiteral(
                    "Select unsur, default_deger, birim, zorunlu, default_min, default_max From sss_kr_cinskalitekalip "
                    "Where cinskod=:c and kalipkod=:k Order By sirano"),
                {{QStringLiteral("c"), cins}, {QStringLiteral("k"), kalip}});
    while (q.next()) {
        KaliteKalipSatiri s;
        s.unsur = q.value(0).toString();
        s.varsayilan = q.value(1).toInt();
        s.birim = q.value(2).toString();
        s.zorunlu = q.value(3).toInt() != 0;
        s.minimum = q.value(4).toInt();
        s.maksimum = q.value(5).toInt();
        out << s;
    }
    return out;
}

KaliteKalipSatiri KaliteKalipService::varsayilan(const QString& cins, const QString& unsur)
{
    KaliteKalipSatiri s;
    s.unsur = unsur;
    // FillKaliteNitelik fills an int for the mandatory flag while the row keeps a bool, hence the
    // local variable and the conversion after the call.
    int zorunlu = 0;
    m_dm.FillKaliteNitelik(cins, unsur, s.varsayilan, s.birim, zorunlu, s.minimum, s.maksimum);
    s.zorunlu = zorunlu != 0;
    return s;
}

bool KaliteKalipService::kaydet(const QString& cins, const QString& kalip, const QList<KaliteKalipSatiri>& satirlar)
{
    if (cins.trimmed().isEmpty() || kalip.trimmed().isEmpty())
        return false;
    m_dm.writeTransaction([&] {
        // Deleting first lets a shorter list replace a longer one: going from three rows to two
        // leaves no old third row, and repeating a save adds no duplicates.
        m_dm.DbWrite.exec(QStringLiteral("Delete From sss_kr_cinskalitekalip Where cinskod=:c and kalipkod=:k"),
                          {{QStringLiteral("c"), cins}, {QStringLiteral("k"), kalip}});
        SqlQuery ins = m_dm.DbWrite.query(
            QStringLiteral("Insert Into sss_kr_cinskalitekalip (cinskod, kalipkod, sirano, unsur, default_deger, birim, "
                           "zorunlu, default_min, default_max) Values (:c, :k, :s, :u, :d, :b, :z, :mn, :mx)"));
        int sira = 0;
        for (const KaliteKalipSatiri& s : satirlar) {
            ins.clearBinds();
            ins.bindAll({{QStringLiteral("c"), cins},
                         {QStringLiteral("k"), kalip},
                         {QStringLiteral("s"), ++sira},
                         {QStringLiteral("u"), s.unsur},
                         {QStringLiteral("d"), s.varsayilan},
                         {QStringLiteral("b"), s.birim},
                         {QStringLiteral("z"), s.zorunlu ? 1 : 0},
                         {QStringLiteral("mn"), s.minimum},
                         {QStringLiteral("mx"), s.maksimum}})
                .exec();
        }
    });
    return true;
}

} // namespace talvo
