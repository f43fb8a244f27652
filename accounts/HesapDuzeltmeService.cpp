/*
 * Lists the models of one kind and sets four posting accounts on chosen models and their stock
 * cards. aktar runs denetle itself, so a caller that has not checked first is still refused before
 * anything is written.
 */
#include "accounts/HesapDuzeltmeService.h"

#include "core/Dm.h"
#include "platform/Errors.h"
#include "platform/MemTable.h"
#include "products/CinsNitelikleriService.h"

namespace talvo {

void HesapDuzeltmeService::modelleriYukle(const QString& cinsKod, MemTable& mt)
{
    if (mt.fieldCount() == 0) {
        mt.addField(QStringLiteral("Onay"), QMetaType(QMetaType::Bool));
        mt.addField(QStringLiteral("ModelKod"));
        mt.addField(QStringLiteral("ModelUnvan"));
    }
    // Old rows go before the query, so a kind without models leaves an empty list.
    mt.clear();
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("Select ModelKod From sss_kr_modelkart where cinskod=:cinskod order by modelkod"));
    q.bind(QStringLiteral("cinskod"), cinsKod).exec();
    while (q.next()) {
        const QString kod = q.value(0).toString();
        mt.appendRow(QVariantList{false, kod, m_dm.ModelUnvan(kod)});
    }
}

void HesapDuzeltmeService::denetle(const QString& cinsKod, const Hesaplar& h)
{
    if (cinsKod.trimmed().isEmpty())
        throw Error(QStringLiteral("Cins Seçiniz!"));
    for (const QString& hesap : h.hesap) {
        // The field text is turned into a plain account number first; the check and the update use
        // the same conversion, so what is checked is what is stored.
        const QString no = CinsNitelikleriService::hesapMetni(hesap);
        if (no.isEmpty() || !m_dm.VarmiAltHesap(no))
            throw Error(QStringLiteral("Seçilmeyen Hesaplar Var!"));
    }
}

int HesapDuzeltmeService::aktar(const QString& cinsKod, const QStringList& modeller, const Hesaplar& h,
                                const std::function<bool(int, int)>& adim)
{
    denetle(cinsKod, h);
    if (modeller.isEmpty())
        return 0;
    // The account order is fixed by index: 0 sales, 1 sales discount, 2 purchase, 3 purchase
    // discount. Only modelkod changes from round to round, and insert replaces its earlier value.
    QVariantMap b{{QStringLiteral("cinskod"), cinsKod},
                  {QStringLiteral("s"), CinsNitelikleriService::hesapMetni(h.hesap[0])},
                  {QStringLiteral("si"), CinsNitelikleriService::hesapMetni(h.hesap[1])},
                  {QStringLiteral("a"), CinsNitelikleriService::hesapMetni(h.hesap[2])},
                  {QStringLiteral("ai"), CinsNitelikleriService::hesapMetni(h.hesap[3])}};
    static const QString set = QStringLiteral(
        " set satishesapno=:s, satisiskontohesapno=:si, alishesapno=:a, alisiskontohesapno=:ai "
        "where cinskod=:cinskod and modelkod=:modelkod");
    m_dm.writeTransaction([&] {
        for (int i = 0; i < modeller.size(); ++i) {
            // Asked before each model with a count from 0: three models give (0,3), (1,3), (2,3).
            // The throw leaves the transaction, so models already done are undone too.
            if (adim && !adim(i, static_cast<int>(modeller.size())))
                throw Abort();
            b.insert(QStringLiteral("modelkod"), modeller.at(i));
            m_dm.DbWrite.exec(QStringLiteral("update sss_kr_modelkart") + set, b);
            m_dm.DbWrite.exec(QStringLiteral("update sss_kr_stokkart") + set, b);
        }
    });
    return static_cast<int>(modeller.size());
}

} // namespace talvo
