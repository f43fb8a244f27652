/*
 * Creates assortment barcodes for a model, one for each of its colours that has none yet under the
 * given template. Colours come from the stock cards, and the missing ones are found, numbered and
 * inserted within one write transaction. Running it again with the same arguments therefore adds
 * nothing new.
 */
#include "products/AsortiBarkodService.h"

#include "core/Dm.h"
#include "products/BarkodNumaralama.h"

#include <QStringList>

namespace talvo {

AsortiBarkodService::Sonuc AsortiBarkodService::olustur(const QString& cinsKod, const QString& modelKod,
                                                        const QString& kalipKod)
{
    BarkodNumaralama numara(m_dm);
    numara.tipKontrol();
    Sonuc sonuc;
    m_dm.writeTransaction([&] {
        // Reset inside the body so that the counts start from zero whenever the body runs.
        sonuc = {};
        const QVariantMap p{{QStringLiteral("c"), cinsKod}, {QStringLiteral("m"), modelKod}, {QStringLiteral("k"), kalipKod}};
        // colours and the rows already made are read inside the save, so a repeat or
        // another workstation's run is seen
        SqlQuery q = m_dm.DbWrite.query(
            QStringLiteral("select distinct coalesce(s.nitelikveri1, '') from sss_kr_stokkart s "
                           "where s.cinskod = :c and s.modelkod = :m and not exists (select 1 from sss_kr_stokasorti a "
                           "where a.modelkod = s.modelkod and a.renk = coalesce(s.nitelikveri1, '') and a.asortikod = :k) "
                           "order by 1"));
        q.bindAll(p).exec();
        QStringList renkler;
        while (q.next())
            renkler << q.value(0).toString();
        // Counts all colours of the model, made or not, and does so before the early return. With
        // 4 colours of which 1 is done, renk is 4 and yapilan 3; on a repeat they are 4 and 0,
        // while 0 and 0 means no cards matched.
        sonuc.renk = m_dm.DbWrite
                         .scalar(QStringLiteral("select count(distinct coalesce(nitelikveri1, '')) from sss_kr_stokkart "
                                                "where cinskod = :c and modelkod = :m"),
                                 {{QStringLiteral("c"), cinsKod}, {QStringLiteral("m"), modelKod}})
                         .toInt();
        if (renkler.isEmpty())
            return;
        const QStringList barkodlar = numara.yeniBarkodlar(barkod::Tur::Asorti, cinsKod, static_cast<int>(renkler.size()));
        // Colours and barcodes are paired by position, so the list must hold as many barcodes as
        // were requested.
        for (int i = 0; i < renkler.size(); ++i)
            m_dm.DbWrite.exec(QStringLiteral("insert into sss_kr_stokasorti (modelkod, renk, asortibarkod, asortikod) "
                                             "values (:m, :r, :b, :k)"),
                              {{QStringLiteral("m"), modelKod},
                               {QStringLiteral("r"), renkler[i]},
                               {QStringLiteral("b"), barkodlar[i]},
                               {QStringLiteral("k"), kalipKod}});
        sonuc.yapilan = static_cast<int>(renkler.size());
    });
    return sonuc;
}

} // namespace talvo
