#include "store_terminal/UretimSecimi.h"

#include "platform/Database.h"
#include "stock/movements/UretimBaglantisi.h"
#include "store_terminal/Dm.h"

namespace kaspo {

namespace {

// a stored key, else the one the line's number and position give
QString anahtar(const QVariant& kayitli, QChar harf, qint64 no, int sira)
{
    const QString k = kayitli.toString().trimmed();
    return k.isEmpty() ? talvo::UretimBaglantisi::satirAnahtari(harf, no, sira) : k;
}

} // namespace

QList<UretimSecimSatiri> UretimSecimi::liste(const UretimSecimGirdisi& g)
{
    QList<UretimSecimSatiri> out;
    talvo::SqlQuery e = m_dm.DbBaglanti.query(QStringLiteral(
        "Select d.uretimemrino, d.sirano, d.stokkod, coalesce(d.miktar, 0) - coalesce(d.bmiktar, 0), d.kaynakhareketno, "
        "s.unvan, s.modelkod, s.barkod From tek_hr_deturetimemri d "
        "Join tek_hr_basuretimemri b On b.uretimemrino = d.uretimemrino "
        "Join sss_kr_stokkart s On s.stokkod = d.stokkod "
        "Where coalesce(b.silindi, 0) = 0 and s.cinskod = :cins "
        "and coalesce(d.miktar, 0) - coalesce(d.bmiktar, 0) > 0 "
        "and exists (Select 1 From sss_kr_stokistasyon r Where r.stokkod = d.stokkod and r.sirano = 1 "
        "and r.istasyonkod = :istasyon) "
        "Order By d.uretimemrino, d.sirano"));
    e.bind(QStringLiteral("cins"), g.gCins).bind(QStringLiteral("istasyon"), g.gIstasyonNo).exec();
    while (e.next()) {
        UretimSecimSatiri r;
        r.kokuENo = e.value(0).toLongLong();
        r.kokuESiraNo = e.value(1).toInt();
        r.stokKod = e.value(2).toString().trimmed();
        r.mevcutMiktar = e.value(3).toDouble();
        r.kaynakHareketNo = anahtar(e.value(4), u'U', r.kokuENo, r.kokuESiraNo);
        r.unvan = e.value(5).toString();
        r.modelKod = e.value(6).toString().trimmed();
        r.barkodNo = e.value(7).toString().trimmed();
        r.istasyonNo = QStringLiteral("Uretim Emri");
        r.fasoncuKod = QStringLiteral("YONETIM");
        out << r;
    }

    const bool malGiris = g.gIstasyonNo == kMalGiris;
    const QString istasyon =
        malGiris ? QStringLiteral(
                       "h.istasyonno = (Select First 1 r.istasyonkod From sss_kr_stokistasyon r Where r.stokkod = d.stokkod "
                       "and coalesce(r.istasyonkod, '') <> '' Order By r.sirano Desc) "
                       "and s.cinskod in (Select k.cinskod From sss_pr_depocinsleri k Where k.depokod = :depo)")
                 : QStringLiteral(
                       "s.cinskod = :cins and h.istasyonno = (Select First 1 o.istasyonkod From sss_kr_stokistasyon o "
                       "Where o.stokkod = d.stokkod and o.sirano = (Select min(r.sirano) From sss_kr_stokistasyon r "
                       "Where r.stokkod = d.stokkod and r.istasyonkod = :istasyon) - 1)");
    talvo::SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("Select d.hareketno, d.sirano, d.stokkod, "
                       "coalesce(d.miktar, 0) - coalesce(d.bmiktar, 0) - coalesce(d.firemiktar, 0), d.kaynakhareketno, "
                       "h.istasyonno, h.fasoncukod, d.kokueno, d.kokuesirano, s.unvan, s.modelkod, s.barkod "
                       "From tek_hr_detistasyonhareket d Join tek_hr_basistasyonhareket h On h.hareketno = d.hareketno "
                       "Join sss_kr_stokkart s On s.stokkod = d.stokkod "
                       "Where coalesce(h.silindi, 0) = 0 "
                       "and coalesce(d.miktar, 0) - coalesce(d.bmiktar, 0) - coalesce(d.firemiktar, 0) > 0 and %1 "
                       "Order By d.hareketno, d.sirano")
            .arg(istasyon));
    if (malGiris)
        q.bind(QStringLiteral("depo"), g.depokod);
    else
        q.bind(QStringLiteral("cins"), g.gCins).bind(QStringLiteral("istasyon"), g.gIstasyonNo);
    q.exec();
    while (q.next()) {
        UretimSecimSatiri r;
        const qint64 no = q.value(0).toLongLong();
        const int sira = q.value(1).toInt();
        r.stokKod = q.value(2).toString().trimmed();
        r.mevcutMiktar = q.value(3).toDouble();
        r.kaynakHareketNo = anahtar(q.value(4), u'I', no, sira);
        r.istasyonNo = q.value(5).toString().trimmed();
        r.fasoncuKod = q.value(6).toString().trimmed();
        r.kokuENo = q.value(7).toLongLong();
        r.kokuESiraNo = q.value(8).toInt();
        r.unvan = q.value(9).toString();
        r.modelKod = q.value(10).toString().trimmed();
        r.barkodNo = q.value(11).toString().trimmed();
        out << r;
    }
    return out;
}

} // namespace kaspo
