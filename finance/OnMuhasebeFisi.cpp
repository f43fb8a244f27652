#include "finance/OnMuhasebeFisi.h"

#include "core/Dm.h"

namespace talvo {

void onMuhasebeFisiBasligi(TDm& dm, const FisBasligi& f)
{
    const QTime simdi = TDm::GetSqlTime();
    TDm::BasFisRow h;
    h.HareketNo = f.no;
    h.Tarih = f.tarih;
    h.Saat = simdi;
    h.Drm = f.drm;
    h.OriginTablo = f.originTablo;
    h.OriginTip = f.originTip;
    h.OriginID = f.originId;
    h.TTM = f.ttm;
    h.GunlukFisNo = f.drm == QLatin1String("2") ? 0 : dm.GetMaxGunlukFisNo(f.ttm, f.tarih) + 1;
    h.SysTarih = TDm::GetSqlDate();
    h.SysSaat = simdi;
    h.SysKullanici = dm.glbKullaniciAdi;
    h.KurUsd = h.KurN[0] = f.kurlar.usd;
    h.KurEUR = h.KurN[1] = f.kurlar.eur;
    h.KurGBP = h.KurN[2] = f.kurlar.gbp;
    dm.qinsBasFisTarvenli(h);
}

void onMuhasebeFisiSil(TDm& dm, qint64 no)
{
    if (no <= 0)
        return;
    const QVariantMap b{{QStringLiteral("HareketNo"), no}};
    dm.DbWrite.exec(QStringLiteral("Delete From om_hr_basfis Where HareketNo=:HareketNo"), b);
    dm.DbWrite.exec(QStringLiteral("Delete From om_hr_detfis Where HareketNo=:HareketNo"), b);
}

} // namespace talvo
