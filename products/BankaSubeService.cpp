/*
 * Stores banks in om_kr_bankalar and their branches in om_kr_subeler, tied together by bankano.
 * Reading fills the caller's table and returns the bank's name. Saving checks the fields and
 * gathers the branches first, then writes the bank and replaces its branches in one transaction. A
 * refused value is reported by throwing TanimRet with the message and the name of the control it
 * concerns.
 */
#include "products/BankaSubeService.h"

#include "core/Dm.h"
#include "platform/MemTable.h"
#include "products/TanimKartOrtak.h"

#include <QSet>

namespace talvo {

namespace {

QString metin(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

} // namespace

QStringList BankaSubeService::anahtarlar()
{
    return anahtarListesiOku(m_dm.DbBaglanti, QStringLiteral("select bankano from om_kr_bankalar order by bankano"));
}

std::optional<QString> BankaSubeService::oku(const QString& bankano, MemTable& mt)
{
    const QVariant unvan = m_dm.DbBaglanti.scalar(QStringLiteral("select unvan from om_kr_bankalar where bankano = :b"),
                                                  {{QStringLiteral("b"), bankano}});
    // An invalid value is taken as no such bank, and the table has not been touched yet. A bank
    // with a null name still counts as found and returns an empty name.
    if (!unvan.isValid())
        return std::nullopt;
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select subeno, unvan from om_kr_subeler where bankano = :b order by subeno"));
    q.bind(QStringLiteral("b"), bankano).exec();
    mt.beginUpdate();
    mt.clear();
    // Values are appended by position, so the table's fields must be SubeKodu and then Unvan.
    while (q.next())
        mt.appendRow(QVariantList{metin(q.value(0)), metin(q.value(1))});
    mt.endUpdate();
    return metin(unvan);
}

void BankaSubeService::kaydet(const QString& bankano, const QString& unvan, const MemTable& mt, bool yeni)
{
    if (bankano.isEmpty())
        throw TanimRet(QStringLiteral("Banka Kodu Alanı Boş Olamaz!"), QStringLiteral("EdtBankaKodu"));
    if (unvan.trimmed().isEmpty())
        throw TanimRet(QStringLiteral("Banka Unvan Alanı Boş Olamaz!"), QStringLiteral("EdtBankaUnvan"));
    // Asked only for a new bank, because an existing one is bound to find its own code.
    if (yeni && m_dm.DbBaglanti.scalar(QStringLiteral("select 1 from om_kr_bankalar where bankano = :b"),
                                       {{QStringLiteral("b"), bankano}})
                    .isValid())
        throw TanimRet(QStringLiteral("Bu Banka Kodu Zaten Kayıtlı!"), QStringLiteral("EdtBankaKodu"));
    const int kod = mt.fieldIndex(QStringLiteral("SubeKodu"));
    const int ad = mt.fieldIndex(QStringLiteral("Unvan"));
    QList<QPair<QString, QString>> subeler;
    QSet<QString> gorulen;
    for (int r = 0; r < mt.rowCount(); ++r) {
        const QString s = metin(mt.value(r, kod));
        // Codes are compared exactly as typed. Empty ones take part too, so two rows without a
        // code count as a repeat.
        if (gorulen.contains(s))
            throw TanimRet(QStringLiteral("Şube Kodu %1 Birden Fazla Satırda Var!").arg(s), QStringLiteral("dbgTV"));
        gorulen.insert(s);
        subeler.append({s, metin(mt.value(r, ad))});
    }
    m_dm.writeTransaction([&] {
        const QVariantMap b{{QStringLiteral("b"), bankano}, {QStringLiteral("u"), unvan}};
        if (yeni)
            m_dm.DbWrite.exec(QStringLiteral("insert into om_kr_bankalar (bankano, unvan) values (:b, :u)"), b);
        else
            m_dm.DbWrite.exec(QStringLiteral("update om_kr_bankalar set unvan = :u where bankano = :b"), b);
        // Runs for a new bank as well, so branches still stored under that code do not mix with
        // the new ones.
        m_dm.DbWrite.exec(QStringLiteral("delete from om_kr_subeler where bankano = :b"), {{QStringLiteral("b"), bankano}});
        SqlQuery ins = m_dm.DbWrite.query(
            QStringLiteral("insert into om_kr_subeler (bankano, subeno, unvan) values (:b, :s, :u)"));
        for (const auto& [s, u] : subeler) {
            // One query serves all rows; the values of the previous row are cleared before the
            // next are bound.
            ins.clearBinds();
            ins.bind(QStringLiteral("b"), bankano).bind(QStringLiteral("s"), s).bind(QStringLiteral("u"), u).exec();
        }
    });
}

void BankaSubeService::sil(const QString& bankano)
{
    const QVariantMap b{{QStringLiteral("b"), bankano}};
    m_dm.writeTransaction([&] {
        // Branches go before their bank, so none is left without one in between.
        m_dm.DbWrite.exec(QStringLiteral("delete from om_kr_subeler where bankano = :b"), b);
        m_dm.DbWrite.exec(QStringLiteral("delete from om_kr_bankalar where bankano = :b"), b);
    });
}

} // namespace talvo
