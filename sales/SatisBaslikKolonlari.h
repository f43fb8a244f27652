#pragma once
// The header columns a sales despatch (sss_hr_bassevk) and a marketplace sale
// (sss_hr_baspazaryeri) store alike, for either record: the marketplace sale's header is the
// despatch's without the despatch's own columns.
#include "core/KolonHaritasi.h"
#include "platform/Database.h"

#include <optional>
#include <span>

namespace talvo {

template <class B>
inline constexpr Kolon<B> kSatisBaslikKolonlari[] = {
    {"id", &B::id},
    {"magaza_kod", &B::magazaKod},
    {"carino", &B::cariNo},
    {"depokod", &B::depoKod},
    {"musteritemsilci", &B::musteriTemsilci},
    {"aciklama", &B::aciklama, KolonBicimi::Ham},
    {"parabirimi", &B::paraBirimi},
    {"tarih", &B::tarih},
    {"saat", &B::saat},
    {"link_faturasistemno", &B::linkFatura},
    {"kur1", &B::kur1},
    {"kur2", &B::kur2},
    {"kur3", &B::kur3},
    {"ulke", &B::ulke},
    {"degisiklikno", &B::degisiklikNo},
    {"fb_musteri", &B::fbMusteri},
    {"fb_yetkili", &B::fbYetkili},
    {"fb_vergino", &B::fbVergiNo},
    {"fb_vergidairesi", &B::fbVergiDairesi},
    {"fb_tel", &B::fbTel},
    {"fb_semt", &B::fbSemt},
    {"fb_il", &B::fbIl},
    {"fb_ulke", &B::fbUlke},
    {"fb_adres", &B::fbAdres, KolonBicimi::Ham},
    {"syskullanici", &B::sysKullanici},
};

// The header of document `hareketNo` in `tablo` (either table) under the warehouse condition
// `depoKosulu` on its depokod: the columns above, the document's own `kendi` and the deleted
// mark; nullopt when there is none.
template <class B>
std::optional<B> satisBasligiOku(DbConnection& db, const QString& tablo, const QString& depoKosulu, qint64 hareketNo,
                                 std::span<const Kolon<B>> kendi = {})
{
    SqlQuery q = db.query(QStringLiteral("select * from %1 where hareketno=:hareketno and %2").arg(tablo, depoKosulu));
    q.bind(QStringLiteral("hareketno"), hareketNo).exec();
    if (!q.next())
        return std::nullopt;
    B b;
    b.hareketNo = hareketNo;
    kolonlariOku<B>(q, b, kSatisBaslikKolonlari<B>);
    kolonlariOku<B>(q, b, kendi);
    b.silindi = q.value(QStringLiteral("silindi")).toLongLong() != 0;
    return b;
}

} // namespace talvo
