#include "stock/movements/SiparisMalzemelerService.h"

#include "core/Dm.h"

namespace talvo {

double SiparisMalzemelerService::hmdMevcut(const QString& modelKod)
{
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("Select sum(girenmiktar-cikanmiktar) as miktar From sss_v_stokekstre where modelkod=:modelkod"),
                {{QStringLiteral("modelkod"), modelKod}})
        .toDouble();
}

double SiparisMalzemelerService::stokMevcut(const QString& stokKod)
{
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("Select sum(girenmiktar-cikanmiktar) as miktar From sss_v_stokekstre where stokkod=:stokkod"),
                {{QStringLiteral("stokkod"), stokKod}})
        .toDouble();
}

double SiparisMalzemelerService::hmdBf(const QString& modelKod)
{
    // deleted receipts count for nothing
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("Select sum(d.miktar) as miktar, sum(d.tl_tutar) as tutar From sss_hr_detmalgiris d "
                       "join sss_hr_basmalgiris b on b.hareketno=d.hareketno "
                       "where d.modelkod=:modelkod and coalesce(b.silindi, 0)=0"));
    q.bind(QStringLiteral("modelkod"), modelKod).exec();
    if (!q.next())
        return 0;
    const double miktar = q.value(0).toDouble();
    return miktar > 0 ? q.value(1).toDouble() / miktar : 0;
}

QList<SiparisMalzemesi> SiparisMalzemelerService::hesapla(qint64 siparisNo, const QString& modelKod, int flgOzelIcMal)
{
    struct Siparis {
        QString stok;
        double miktar;
    };
    QList<Siparis> siparisler;
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select distinct stokkod, miktar from sss_hr_detsatissiparis "
                       "where hareketno=:hareketno and modelkod=:modelkod"));
    q.bind(QStringLiteral("hareketno"), siparisNo).bind(QStringLiteral("modelkod"), modelKod).exec();
    while (q.next())
        siparisler << Siparis{q.str(QStringLiteral("stokkod")).trimmed(), q.value(1).toDouble()};
    const double n = double(siparisler.size());

    QList<SiparisMalzemesi> out;
    QHash<QString, double> malzemeMevcut, malzemeBf;
    SqlQuery maliyet = m_dm.DbBaglanti.query(
        QStringLiteral("select kod, miktar, bf from sss_kr_stokmaliyet where stokkod=:stokkod"));
    for (const Siparis& s : siparisler) {
        const double mevcut = stokMevcut(s.stok);
        maliyet.clearBinds();
        maliyet.bind(QStringLiteral("stokkod"), s.stok).exec();
        while (maliyet.next()) {
            const QString kod = maliyet.str(QStringLiteral("kod")).trimmed();
            if (kod.isEmpty())
                continue;
            if (!malzemeMevcut.contains(kod))
                malzemeMevcut.insert(kod, hmdMevcut(kod));
            SiparisMalzemesi m;
            m.modelKod = s.stok;
            m.mevcut = mevcut;
            m.hamMadde = kod;
            m.hMevcut = malzemeMevcut.value(kod) / n;
            m.ihtiyac = s.miktar * maliyet.value(1).toDouble();
            if (flgOzelIcMal == 0) {
                if (!malzemeBf.contains(kod))
                    malzemeBf.insert(kod, hmdBf(kod));
                m.bf = malzemeBf.value(kod);
            } else if (flgOzelIcMal == 1) {
                m.bf = maliyet.value(2).toDouble();
            }
            out << m;
        }
    }
    return out;
}

void SiparisMalzemelerService::kaydet(qint64 siparisNo, const QList<SiparisMalzemesi>& satirlar)
{
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(QStringLiteral("delete from sss_pr_satissiparismalz where siparisno=:siparisno"),
                          {{QStringLiteral("siparisno"), siparisNo}});
        SqlQuery ins = m_dm.DbWrite.query(
            QStringLiteral("insert into sss_pr_satissiparismalz (siparisno, modelkod, mevcut, hammadde, hmevcut, ihtiyac,"
                           " birimfiyat) values (:siparisno, :modelkod, :mevcut, :hammadde, :hmevcut, :ihtiyac,"
                           " :birimfiyat)"));
        for (const SiparisMalzemesi& m : satirlar) {
            ins.clearBinds();
            ins.bind(QStringLiteral("siparisno"), siparisNo)
                .bind(QStringLiteral("modelkod"), m.modelKod)
                .bind(QStringLiteral("mevcut"), m.mevcut)
                .bind(QStringLiteral("hammadde"), m.hamMadde)
                .bind(QStringLiteral("hmevcut"), m.hMevcut)
                .bind(QStringLiteral("ihtiyac"), m.ihtiyac)
                .bind(QStringLiteral("birimfiyat"), m.bf)
                .exec();
        }
    });
}

} // namespace talvo
