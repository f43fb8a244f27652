// The model card's further actions' reads and writes (see the header).
#include "products/ModelKartIslemService.h"

#include "core/Dm.h"
#include "core/SqlText.h"
#include "platform/Errors.h"

namespace talvo {

QString ModelKartIslemService::GetLikeHazirlama(const QString& pTabloAdi, const QString& pDeger)
{
    const QStringList degerler = pDeger.split(u',');
    QString s;
    for (int i = 0; i < degerler.size(); ++i) {
        const bool son = i == degerler.size() - 1;
        s += (son ? QStringLiteral("(") : QStringLiteral("( ")) + pTabloAdi + QStringLiteral(" like (")
             + sqlQuote(degerler[i]) + QStringLiteral(")) or ");
    }
    s.chop(3);
    return QStringLiteral("( ") + s + QStringLiteral(" )");
}

qint64 ModelKartIslemService::sonDikimNo(const QString& modelKod)
{
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("select max(hareketno) from tek_kr_dikim where modelkod = :model"),
                {{QStringLiteral("model"), modelKod}})
        .toLongLong();
}

const QStringList& ModelKartIslemService::dikimTablolari()
{
    static const QStringList t{QStringLiteral("sss_kr_dikimasorti"),    QStringLiteral("sss_kr_dikimbeden"),
                               QStringLiteral("sss_kr_dikimbedenadet"), QStringLiteral("sss_kr_dikimolcu"),
                               QStringLiteral("sss_kr_dikimvaryant"),   QStringLiteral("sss_kr_dikimvaryantdeger")};
    return t;
}

void ModelKartIslemService::dikimBagla(const QString& modelKod, qint64 dikimId)
{
    for (const QString& tablo : dikimTablolari())
        m_dm.DbWrite.exec(QStringLiteral("update %1 set dikimid = :id where modelkod = :model").arg(tablo),
                          {{QStringLiteral("id"), dikimId}, {QStringLiteral("model"), modelKod}});
}

void ModelKartIslemService::ekYaz(const QString& modelKod, const QString& sutun, const QString& ad)
{
    static const QStringList izinli{QStringLiteral("epastal1"), QStringLiteral("epastal2"), QStringLiteral("edikim")};
    if (!izinli.contains(sutun))
        throw Error(QStringLiteral("Bilinmeyen ek: ") + sutun);
    const QVariantMap b{{QStringLiteral("ad"), ad}, {QStringLiteral("model"), modelKod}};
    for (const char* tablo : {"sss_kr_modelkart", "sss_kr_stokkart"})
        m_dm.DbWrite.exec(QStringLiteral("update %1 set %2 = :ad where modelkod = :model").arg(QString::fromLatin1(tablo), sutun), b);
}

ModelSayilari ModelKartIslemService::sayilar(const QString& modelKod, const QString& kesimIstasyon)
{
    const QVariantMap m{{QStringLiteral("model"), modelKod}};
    const auto toplam = [&](const QString& sql, const QVariantMap& b) {
        return m_dm.DbBaglanti.scalar(sql, b).toDouble();
    };
    ModelSayilari s;
    s.uretim = toplam(QStringLiteral("select sum(d.bmiktar) from tek_hr_deturetimemri d join tek_hr_basuretimemri b "
                                     "on b.uretimemrino = d.uretimemrino where d.modelkod = :model and b.silindi = 0"),
                      m);
    QVariantMap k = m;
    k.insert(QStringLiteral("ist"), kesimIstasyon);
    s.kesim = kesimIstasyon.isEmpty()
                  ? 0
                  : toplam(QStringLiteral("select sum(d.bmiktar) from tek_hr_detistasyonhareket d "
                                          "join tek_hr_basistasyonhareket b on b.hareketno = d.hareketno "
                                          "where d.modelkod = :model and b.silindi = 0 and b.istasyonno = :ist"),
                           k);
    s.giris = toplam(QStringLiteral("select sum(d.miktar) from sss_hr_deturetimdenmalgiris d "
                                    "join sss_hr_basuretimdenmalgiris b on b.hareketno = d.hareketno "
                                    "where d.modelkod = :model and b.silindi = 0"),
                     m);
    s.satis = toplam(QStringLiteral("select sum(cikanmiktar - girenmiktar) from sss_v_stokekstre "
                                    "where modelkod = :model and tabloadi in ('SV', 'SI')"),
                     m);
    return s;
}

QString ModelKartIslemService::hesapAramaSql(const QString& kokHesaplar)
{
    return QStringLiteral("select hesapno, unvan from om_kr_hesapplani where flgalt = 1 and aktif = 1 and %1")
        .arg(TDm::GetLikeHazirlama(QStringLiteral("hesapno"), kokHesaplar));
}

QStringList ModelKartIslemService::modelKodlari(const QString& cinsKod, bool tariheGore)
{
    QStringList l;
    SqlQuery q = m_dm.DbBaglanti.query(
        tariheGore && cinsKod.isEmpty()
            ? QStringLiteral("select modelkod from sss_kr_modelkart order by tasarimtarihi")
            : QStringLiteral("select modelkod from sss_kr_modelkart where coalesce(cinskod, '') = :cins order by modelkod"));
    if (!(tariheGore && cinsKod.isEmpty()))
        q.bind(QStringLiteral("cins"), cinsKod);
    q.exec();
    while (q.next())
        l << q.value(0).toString();
    return l;
}

} // namespace talvo
