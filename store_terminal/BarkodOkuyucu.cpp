/*
 * Turns a scanned code into stock cards and piece counts. The serial and assortment readings first
 * look up card barcodes in their own tables and then pass each through kartBarkodu(), so a card is
 * recognised by the same rule everywhere. Nothing is written; a code that leads to no card gives
 * nullopt or an empty list.
 */
#include "store_terminal/BarkodOkuyucu.h"

#include "core/BarkodOkuma.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "store_terminal/Dm.h"

namespace kaspo {

// An empty stock code from the reader means no card. The stock and model codes come back trimmed,
// the barcode exactly as it was passed in.
std::optional<BarkodKarti> kartBarkodu(TDm& dm, const QString& barkod)
{
    const talvo::TTalvoBarcode b = talvo::barkoduOku(&dm.core(), barkod, talvo::TTalvoBarcode::Kip::Terminal);
    if (b.stokkod.trimmed().isEmpty())
        return std::nullopt;
    return BarkodKarti{b.stokkod.trimmed(), b.modelkod.trimmed(), barkod};
}

std::optional<SeriBarkodu> seriBarkodu(TDm& dm, const QString& kod)
{
    talvo::SqlQuery q = dm.DbBaglanti.query(QStringLiteral(
        "Select k.barkod, s.seri From sss_kr_seribarkod s Join sss_kr_stokkart k On k.stokkod = s.stokkod "
        "Where s.barkod = :b"));
    q.bind(QStringLiteral("b"), kod).exec();
    if (!q.next())
        return std::nullopt;
    const QString kartBarkod = q.value(0).toString().trimmed();
    const QString seri = q.value(1).toString().trimmed();
    const std::optional<BarkodKarti> kart = kartBarkodu(dm, kartBarkod);
    if (!kart)
        return std::nullopt;
    // The row's seri is the template's kalipkod. Template rows of 1, 2, 2 and 1 pieces give 6;
    // Coalesce makes the sum 0 instead of null when there are none.
    const int adet = dm.DbBaglanti
                         .scalar(QStringLiteral("Select Coalesce(Sum(adet), 0) From sss_kr_asortibarkodveri Where kalipkod = :k"),
                                 {{QStringLiteral("k"), seri}})
                         .toInt();
    return SeriBarkodu{*kart, adet};
}

QList<AsortiBedeni> asortiBedenleri(TDm& dm, const QString& kod)
{
    struct Satir {
        QString barkod, beden, asortiKod;
    };
    // The rows are gathered first, so that q is gone before the loop runs further queries on the
    // same connection.
    QList<Satir> satirlar;
    {
        // nitelikveri1 is matched with the assortment's colour, and nitelikveri2 is used below as
        // the size.
        talvo::SqlQuery q = dm.DbBaglanti.query(QStringLiteral(
            "Select k.barkod, k.nitelikveri2, a.asortikod From sss_kr_stokkart k Join sss_kr_stokasorti a "
            "On a.modelkod = k.modelkod And k.nitelikveri1 = a.renk Where a.asortibarkod = :b Order By k.stokkod"));
        q.bind(QStringLiteral("b"), kod).exec();
        while (q.next())
            satirlar.append({q.value(0).toString().trimmed(), q.value(1).toString().trimmed(), q.value(2).toString().trimmed()});
    }
    QList<AsortiBedeni> out;
    talvo::SqlQuery adet = dm.DbBaglanti.query(
        QStringLiteral("Select adet From sss_kr_asortibarkodveri Where kalipkod = :k And beden = :b"));
    for (const Satir& s : satirlar) {
        const std::optional<BarkodKarti> kart = kartBarkodu(dm, s.barkod);
        if (!kart)
            continue;
        // One query object serves all rows, so the previous card's values are dropped before the
        // new ones are bound.
        adet.clearBinds();
        adet.bind(QStringLiteral("k"), s.asortiKod).bind(QStringLiteral("b"), s.beden).exec();
        // Starts without a count, so a size missing from the template stays distinct from one
        // stored with 0 pieces.
        AsortiBedeni b{*kart, std::nullopt};
        if (adet.next())
            b.adet = adet.value(0).toInt();
        out << b;
    }
    return out;
}

} // namespace kaspo
