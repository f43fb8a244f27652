#include "marketplace/PazarYeriBelgesi.h"

#include "core/DegisiklikDenetimi.h"
#include "core/Dm.h"
#include "sales/SatisPara.h"

namespace talvo {

QString PazarYeriBelgesiService::depoKosulu(const QString& kolon) const
{
    return m_dm.GetDepoKartFiltre(kolon);
}

QString PazarYeriBelgesiService::magazaKosulu() const
{
    return TDm::MagazaKodLike2(m_dm.KayitMagaza(m_dm.glbKullaniciAdi));
}

std::optional<PazarYeriBelgesi> PazarYeriBelgesiService::oku(qint64 hareketNo)
{
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select * from sss_hr_baspazaryeri where hareketno=:hareketno and %1")
            .arg(depoKosulu(QStringLiteral("depokod"))));
    q.bind(QStringLiteral("hareketno"), hareketNo).exec();
    if (!q.next())
        return std::nullopt;
    PazarYeriBelgesi b;
    const auto s = [&](const char* k) { return q.str(QLatin1String(k)).trimmed(); };
    const auto f = [&](const char* k) { return q.value(QLatin1String(k)).toDouble(); };
    b.hareketNo = hareketNo;
    b.id = s("id");
    b.cariNo = s("carino");
    b.depoKod = s("depokod");
    b.magazaKod = s("magaza_kod");
    b.musteriTemsilci = s("musteritemsilci");
    b.aciklama = q.str(QStringLiteral("aciklama"));
    b.paraBirimi = s("parabirimi");
    b.tarih = q.value(QStringLiteral("tarih")).toDate();
    b.saat = q.value(QStringLiteral("saat")).toTime();
    b.kur1 = f("kur1");
    b.kur2 = f("kur2");
    b.kur3 = f("kur3");
    b.ulke = s("ulke");
    b.linkFatura = q.value(QStringLiteral("link_faturasistemno")).toLongLong();
    b.sysKullanici = s("syskullanici");
    b.fbMusteri = s("fb_musteri");
    b.fbYetkili = s("fb_yetkili");
    b.fbVergiNo = s("fb_vergino");
    b.fbVergiDairesi = s("fb_vergidairesi");
    b.fbTel = s("fb_tel");
    b.fbSemt = s("fb_semt");
    b.fbIl = s("fb_il");
    b.fbUlke = s("fb_ulke");
    b.fbAdres = q.str(QStringLiteral("fb_adres"));
    b.silindi = q.value(QStringLiteral("silindi")).toInt() != 0;
    b.degisiklikNo = q.value(QStringLiteral("degisiklikno")).toLongLong();

    SqlQuery d = m_dm.DbBaglanti.query(QStringLiteral(
        "select sirano, modelkod, barkodno, stokkod, miktar, listefiyat, iskonto, iskontotutar, birimfiyat, bcode, "
        "parabirimi, tutar, kdvoran, kdvtutar, toptutar from sss_hr_detpazaryeri where hareketno=:hareketno"));
    d.bind(QStringLiteral("hareketno"), hareketNo).exec();
    while (d.next()) {
        PazarYeriSatiri l;
        l.siraNo = d.value(0).toInt();
        l.modelKod = d.value(1).toString().trimmed();
        l.barkodNo = d.value(2).toString().trimmed();
        l.stokKod = d.value(3).toString().trimmed();
        l.miktar = d.value(4).toDouble();
        l.listeFiyat = d.value(5).toDouble();
        l.iskonto = d.value(6).toDouble();
        l.iskTutar = d.value(7).toDouble();
        l.birimFiyat = d.value(8).toDouble();
        l.bcode = d.value(9).toDouble();
        l.paraBirimi = d.value(10).toString().trimmed();
        l.tutar = d.value(11).toDouble();
        l.kdvOran = d.value(12).toDouble();
        l.kdvTutar = d.value(13).toDouble();
        l.topTutar = d.value(14).toDouble();
        b.satirlar << l;
    }
    return b;
}

QList<qint64> PazarYeriBelgesiService::numaralar()
{
    QList<qint64> out;
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select bs.hareketno from sss_hr_baspazaryeri bs where %1 and bs.silindi=0 and %2 "
                       "order by bs.hareketno")
            .arg(depoKosulu(QStringLiteral("bs.depokod")), magazaKosulu()));
    q.exec();
    while (q.next())
        out << q.value(0).toLongLong();
    return out;
}

QString PazarYeriBelgesiService::numaraAramaSql() const
{
    return QStringLiteral("select bs.HareketNo, bs.Tarih, bs.carino, v.unvan, v.adres, v.semt, v.iL, bs.Aciklama "
                          "from sss_hr_baspazaryeri bs join v_carihesaplar v on bs.carino=v.kartno "
                          "where bs.silindi=0 and %1 and %2 order by bs.hareketno")
        .arg(depoKosulu(QStringLiteral("bs.depokod")), magazaKosulu());
}

QString PazarYeriBelgesiService::sonrakiNo()
{
    return m_dm.HareketNoOku(QStringLiteral("SevkHareketNo"));
}

Tahsilatlar PazarYeriBelgesiService::tahsilatlar(qint64 hareketNo)
{
    return SatisService(m_dm).tahsilatlar(hareketNo);
}

qint64 PazarYeriBelgesiService::faturaKayitliMi(qint64 hareketNo)
{
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("select coalesce(link_faturasistemno, 0) from sss_hr_baspazaryeri where hareketno=:h"),
                {{QStringLiteral("h"), hareketNo}})
        .toLongLong();
}

PazarYeriTutarlari PazarYeriBelgesiService::tutarlar(const IslemKurlari& k, const QString& pb, double toplam,
                                                     double odenen)
{
    PazarYeriTutarlari t;
    const char* const paneller[] = {"TL", "USD", "EUR"};
    for (int i = 0; i < 3; ++i) {
        t.tutar[i] = satispara::cevir(k, toplam, pb, QLatin1String(paneller[i]));
        t.kalan[i] = satispara::cevir(k, toplam - odenen, pb, QLatin1String(paneller[i]));
    }
    return t;
}

void PazarYeriBelgesiService::sil(qint64 hareketNo, qint64 degisiklikNo, PazarYeriNeden neden)
{
    m_dm.writeTransaction([&] {
        // the header claims the delete only while nothing has changed it since the load
        BelgeTalebi t;
        t.kosul = QStringLiteral("coalesce(h.link_faturasistemno, 0)=0 and not (%1)").arg(canliTahsilatKosulu());
        t.set = QStringLiteral("silindi=1, deluser=:u, deldate=:d, deltime=:t, pazaryeridurum=:neden");
        t.degerler = {{QStringLiteral("u"), m_dm.glbKullaniciAdi},
                      {QStringLiteral("d"), TDm::GetSqlDate()},
                      {QStringLiteral("t"), TDm::GetSqlTime()},
                      {QStringLiteral("neden"), int(neden)}};
        t.kilitler = [&] {
            SqlQuery q = m_dm.DbWrite.query(
                QStringLiteral("select coalesce(h.link_faturasistemno, 0), case when %1 then 1 else 0 end "
                               "from sss_hr_baspazaryeri h where h.hareketno=:h")
                    .arg(canliTahsilatKosulu()));
            q.bind(QStringLiteral("h"), hareketNo).exec();
            if (!q.next())
                return;
            if (q.value(0).toLongLong() != 0)
                throw PazarYeriRed(kSatisFaturaliSilme);
            if (q.value(1).toInt() == 1)
                throw PazarYeriRed(kSatisTahsilatliSilme);
        };
        t.red = [](const QString& m) { throw PazarYeriRed(m); };
        belgeyiSahiplen(m_dm.DbWrite,
                        {QStringLiteral("sss_hr_baspazaryeri h"), QStringLiteral("h.hareketno=:h"),
                         {{QStringLiteral("h"), hareketNo}}, QStringLiteral("h.silindi=0")},
                        degisiklikNo, t);
    });
}

} // namespace talvo
