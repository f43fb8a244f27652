/*
 * Builds the voucher of a money document in memory and deletes a stored one. The caller takes the
 * header from one function, appends lines made by another and passes the result on for posting;
 * the removal is the only step here that writes to the database.
 */
#include "finance/OnMuhasebeFisi.h"

#include "core/Dm.h"

namespace talvo {

MuhasebeFisi onMuhasebeFisi(TDm& dm, const FisBasligi& f)
{
    // Read once, so that Saat and SysSaat of one voucher agree.
    const QTime simdi = TDm::GetSqlTime();
    MuhasebeFisi fis;
    TDm::BasFisRow& h = fis.baslik;
    h.HareketNo = f.no;
    h.Tarih = f.tarih;
    h.Saat = simdi;
    h.Drm = f.drm;
    h.OriginTablo = f.originTablo;
    h.OriginTip = f.originTip;
    h.OriginID = f.originId;
    h.TTM = f.ttm;
    // the day's highest + 1 when written, so two vouchers of one save number one after the other
    h.GunlukFisNo = f.drm == QLatin1String("2") ? 0 : -1;
    h.SysTarih = TDm::GetSqlDate();
    h.SysSaat = simdi;
    h.SysKullanici = dm.glbKullaniciAdi;
    h.KurUsd = h.KurN[0] = f.kurlar.usd;
    h.KurEUR = h.KurN[1] = f.kurlar.eur;
    h.KurGBP = h.KurN[2] = f.kurlar.gbp;
    return fis;
}

TDm::DetFisRow onMuhasebeSatiri(int sira, const QString& hesap, const QString& aciklama, const QString& pb, bool borc,
                                const DortParaTutari& t)
{
    TDm::DetFisRow r;
    r.SiraNo = sira;
    r.HesapNo = hesap;
    r.Aciklama = aciklama;
    r.ParaBirimi = r.DParaBirimi = pb;
    (borc ? fisBorcu : fisAlacagi)(r, t.tutar, t.tl, t.usd, t.eur, t.gbp);
    return r;
}

void onMuhasebeFisiSil(TDm& dm, qint64 no)
{
    if (no <= 0)
        return;
    const QVariantMap b{{QStringLiteral("HareketNo"), no}};
    // The header goes first, then its lines. Only the caller's transaction keeps a failure in
    // between from leaving lines without a header.
    dm.DbWrite.exec(QStringLiteral("Delete From om_hr_basfis Where HareketNo=:HareketNo"), b);
    dm.DbWrite.exec(QStringLiteral("Delete From om_hr_detfis Where HareketNo=:HareketNo"), b);
}

} // namespace talvo
