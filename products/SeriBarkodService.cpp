/*
 * Lists stock codes, series and existing serial barcodes, and creates the missing ones for chosen
 * pairs. olustur looks up the existing pairs, works out the missing ones, draws their numbers and
 * inserts them, all in one transaction, so numbers and rows stand or fall together. The optional
 * callback runs inside that transaction and can end it.
 */
#include "products/SeriBarkodService.h"

#include "core/Dm.h"
#include "platform/SqlStatement.h"
#include "products/AsortiKalipService.h"
#include "products/BarkodNumaralama.h"

#include <QSet>
#include <utility>

namespace talvo {

QStringList SeriBarkodService::stokKodlari(const QString& cinsKod, const QString& modelKod)
{
    return firstColumn(m_dm.DbBaglanti,
                       QStringLiteral("select stokkod from sss_kr_stokkart where cinskod = :c and modelkod = :m "
                                      "order by stokkod"),
                       {{QStringLiteral("c"), cinsKod}, {QStringLiteral("m"), modelKod}});
}

QStringList SeriBarkodService::seriler()
{
    return AsortiKalipService(m_dm).kalipKodlari();
}

QStringList SeriBarkodService::tanimlilar(const QString& cinsKod, const QString& modelKod)
{
    return firstColumn(m_dm.DbBaglanti,
                       QStringLiteral("select stokkod || '-' || seri from sss_kr_seribarkod where cinskod = :c and "
                                      "modelkod = :m order by stokkod, seri"),
                       {{QStringLiteral("c"), cinsKod}, {QStringLiteral("m"), modelKod}});
}

// Looks at the pair alone, without kind or model.
bool SeriBarkodService::StoktaVar(const QString& pStok, const QString& pSeri)
{
    return m_dm.DbBaglanti
               .scalar(QStringLiteral("select count(*) from sss_kr_seribarkod where stokkod = :s and seri = :r"),
                       {{QStringLiteral("s"), pStok}, {QStringLiteral("r"), pSeri}})
               .toInt()
           > 0;
}

// Both lists should hold distinct entries: pairs are compared with the stored rows, not with one
// another.
int SeriBarkodService::olustur(const QString& cinsKod, const QString& modelKod, const QStringList& stoklar,
                               const QStringList& seriler, const Ilerleme& ilerleme)
{
    BarkodNumaralama numara(m_dm);
    numara.tipKontrol();
    int yapilan = 0;
    m_dm.writeTransaction([&] {
        // Reset inside the body, so the count stays right should the body run more than once.
        yapilan = 0;
        // the pairs are looked up inside the save: another workstation's rows count too
        QSet<QString> var;
        // Kind and model are taken from the stock card through the join, not from the barcode
        // row's own columns.
        SqlQuery q = m_dm.DbWrite.query(QStringLiteral(
            "select s.stokkod || '|' || s.seri from sss_kr_seribarkod s join sss_kr_stokkart k on k.stokkod = s.stokkod "
            "where k.cinskod = :c and k.modelkod = :m"));
        q.bindAll({{QStringLiteral("c"), cinsKod}, {QStringLiteral("m"), modelKod}}).exec();
        while (q.next())
            var.insert(q.value(0).toString());
        QList<std::pair<QString, QString>> eksik;
        // The key must be built as in the select above, with '|' between the parts. With stocks A,
        // B, series 1, 2 and "A|2" stored, eksik becomes A-1, B-1, B-2 and three numbers are
        // drawn.
        for (const QString& stok : stoklar)
            for (const QString& seri : seriler)
                if (!var.contains(stok + u'|' + seri))
                    eksik.append({stok, seri});
        if (eksik.isEmpty())
            return;
        const int n = static_cast<int>(eksik.size());
        // All numbers are drawn in one call; barkodlar[i] belongs to eksik[i].
        const QStringList barkodlar = numara.yeniBarkodlar(barkod::Tur::Seri, cinsKod, n);
        SqlQuery ekle = m_dm.DbWrite.query(QStringLiteral(
            "insert into sss_kr_seribarkod (cinskod, modelkod, stokkod, seri, barkod) values (:c, :m, :s, :r, :b)"));
        for (int i = 0; i < n; ++i) {
            ekle.bindAll({{QStringLiteral("c"), cinsKod},
                          {QStringLiteral("m"), modelKod},
                          {QStringLiteral("s"), eksik[i].first},
                          {QStringLiteral("r"), eksik[i].second},
                          {QStringLiteral("b"), barkodlar[i]}})
                .exec();
            // The callback is asked after the last row too, so a false at n of n still undoes the
            // whole run.
            if (ilerleme && !ilerleme(i + 1, n))
                throw Abort();
        }
        yapilan = n;
    });
    return yapilan;
}

} // namespace talvo
