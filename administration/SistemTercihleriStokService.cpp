/*
 * Keeps the six negative-stock warning levels in order and saves the stock preferences.
 * uyariKurallari works on a copy of the levels: a Kurallar object passes the change on from list
 * to list and gathers the messages on the way. The key table ties a stored key to its control, its
 * loading and saving positions and its session value. kaydet writes routing rows and keys in one
 * transaction, with the caller's check between them, so a check that throws undoes the routing
 * rows as well.
 */
#include "administration/SistemTercihleriStokService.h"

#include "core/Dm.h"

namespace talvo {

namespace {

const QString kStokParti = QStringLiteral("Stok No uyarı düzeyi Parti No uyarı düzeyinden düşük olamaz.");
const QString kPartiBarkod = QStringLiteral("Parti No uyarı düzeyi Barkod No uyarı düzeyinden düşük olamaz.");
const QString kGenelDepo = QStringLiteral("Genel uyarı düzeyi Depo uyarı düzeyinden düşük olamaz.");

// One run of the rules: the levels as they stand, the messages so far and the nesting depth. The
// methods call one another, so a single change can travel through several lists before the first
// calistir returns.
struct Kurallar {
    UyariKuralSonucu s;
    int derinlik = 0;

    // A list set to a new level runs its own rules, as a change by the user would.
    void ayarla(UyariListesi l, int duzey)
    {
        if (s.duzey[l] == duzey)
            return;
        // Stored before the rules run, because calistir compares the values in s.duzey; stored
        // afterwards, the same comparison would fail again and recurse.
        s.duzey[l] = duzey;
        calistir(l);
    }
    // Below `ust` with a message: takes its level.
    void enAz(UyariListesi l, UyariListesi ust, const QString& mesaj)
    {
        if (s.duzey[l] < s.duzey[ust]) {
            s.mesajlar << mesaj;
            ayarla(l, s.duzey[ust]);
        }
    }
    // Raised silently to the level of `alt`.
    void yukselt(UyariListesi l, UyariListesi alt)
    {
        if (s.duzey[l] < s.duzey[alt])
            ayarla(l, s.duzey[alt]);
    }
    void calistir(UyariListesi l)
    {
        // A nested call follows a raised level, so six lists with levels 0 to 2 allow at most 12
        // raises, far below 64.
        if (++derinlik > 64)   // levels only rise: this is never reached
            return;
        switch (l) {
        case StokGenel:
            // With StokGenel set to 0, PartiGenel at 1 and StokDepo at 2, this check raises
            // StokGenel to 1 with kStokParti; the nested run then raises it to 2 with kGenelDepo,
            // and the second check finds nothing left to do.
            enAz(StokGenel, PartiGenel, kStokParti);
            enAz(StokGenel, StokDepo, kGenelDepo);
            break;
        case StokDepo:
            enAz(StokDepo, PartiDepo, kStokParti);
            yukselt(StokGenel, StokDepo);
            break;
        case PartiGenel:
            enAz(PartiGenel, BarkodGenel, kPartiBarkod);
            enAz(PartiGenel, PartiDepo, kGenelDepo);
            yukselt(StokGenel, PartiGenel);
            break;
        case PartiDepo:
            enAz(PartiDepo, BarkodDepo, kPartiBarkod);
            yukselt(StokDepo, PartiDepo);
            yukselt(PartiGenel, PartiDepo);
            break;
        case BarkodGenel:
            enAz(BarkodGenel, BarkodDepo, kGenelDepo);
            yukselt(PartiGenel, BarkodGenel);
            break;
        case BarkodDepo:
            // The lowest list of both orders, so it has no lower bound and gives no message
            // itself. From all 0, setting it to 2 lifts PartiDepo, through that StokDepo,
            // StokGenel and PartiGenel, and last BarkodGenel.
            yukselt(PartiDepo, BarkodDepo);
            yukselt(BarkodGenel, BarkodDepo);
            break;
        }
        --derinlik;
    }
};

} // namespace

UyariKuralSonucu uyariKurallari(UyariDuzeyleri duzey, UyariListesi degisen)
{
    Kurallar k;
    k.s.duzey = duzey;
    k.calistir(degisen);
    return k.s;
}

// A function static, so pointers taken into it by yuklemeSirasi and kayitSirasi stay valid. The
// two orders differ: SSSFaturaBFSabitle loads sixth but is saved third. An empty last field names
// no session member; for the Vade form oturumaYaz sets two members by itself.
const std::vector<TercihAnahtari>& SistemTercihleriStokService::anahtarTablosu()
{
    using B = TercihBicimi;
    // key, control, form, loading position, saving position, session value
    static const std::vector<TercihAnahtari> t{
        {"FLGALISSIPARIS", "cb_FLGALISSIPARIS", B::Pozisyon, 1, 1, &TDm::FLGALISSIPARIS},
        {"FLGSATISSIPARIS", "cb_FLGSATISSIPARIS", B::Pozisyon, 2, 2, &TDm::FLGSATISSIPARIS},
        {"FLGOZELICMAL", "cb_FLGOZELICMAL", B::Pozisyon, 3, 5, &TDm::FLGOZELICMAL},
        {"MetaKartKurTipi", "rg_MetaKartKurTipi", B::Pozisyon, 4, 6, &TDm::MetaKartKurTipi},
        {"MetaHareketRaporKurTipi", "rg_MetaHareketRaporKurTipi", B::Pozisyon, 5, 7, &TDm::MetaHareketRaporKurTipi},
        {"SSSFaturaBFSabitle", "chb_SSSFaturaBFSabitle", B::Bayrak, 6, 3, {}},
        {"SKMKKodStil", "cb_SKMKKodStil", B::Metin, 7, 14, &TDm::SKMKKodStil},
        {"DEFAULTSATISVADESI", "cb_DefaultSatisUsulu", B::Vade, 8, 4, {}},
        {"FLGSTOKEKSIGENEL", "cb_FLGSTOKEKSIGENEL", B::Pozisyon, 9, 8, &TDm::FLGSTOKEKSIGENEL},
        {"FLGPARTIEKSIGENEL", "cb_FLGPARTIEKSIGENEL", B::Pozisyon, 10, 10, &TDm::FLGPARTIEKSIGENEL},
        {"FLGBARKODEKSIGENEL", "cb_FLGBARKODEKSIGENEL", B::Pozisyon, 11, 12, &TDm::FLGBARKODEKSIGENEL},
        {"FLGSTOKEKSIDEPO", "cb_FLGSTOKEKSIDEPO", B::Pozisyon, 12, 9, &TDm::FLGSTOKEKSIDEPO},
        {"FLGPARTIEKSIDEPO", "cb_FLGPARTIEKSIDEPO", B::Pozisyon, 13, 11, &TDm::FLGPARTIEKSIDEPO},
        {"FLGBARKODEKSIDEPO", "cb_FLGBARKODEKSIDEPO", B::Pozisyon, 14, 13, &TDm::FLGBARKODEKSIDEPO},
        {"FLGENTEGREGUN", "ed_EntegreGunSayisi", B::Metin, 15, 15, &TDm::FlgEntegreGun},
        {"FLGURETIMSARF", "cb_flguretimsarf", B::Pozisyon, 16, 16, &TDm::FLGURETIMSARF},
    };
    return t;
}

QString SistemTercihleriStokService::eksikAnahtarMesaji(const QString& anahtar)
{
    if (anahtar == QLatin1String("FLGOZELICMAL"))
        return QStringLiteral("Tercih parametrelerinde hata. FLGOZELICMAL .Program başlatılmayacak. FLGOZELICMAL");
    return QStringLiteral("SSS Tercih parametrelerinde hata. Program başlatılmayacak. ") + anahtar;
}

bool SistemTercihleriStokService::eksikseAcilmaz(const QString& anahtar)
{
    return anahtar == QLatin1String("FLGOZELICMAL") || anahtar == QLatin1String("SSSFaturaBFSabitle");
}

void SistemTercihleriStokService::kaydet(const MemTable& rooter,
                                         const QList<QPair<const TercihAnahtari*, QString>>& degerler,
                                         const std::function<void()>& dogrula)
{
    TercihService s(m_dm);
    m_dm.writeTransaction([&] {
        s.yonlendirmeYaz(QStringLiteral("sss_pr_rooter"), rooter);
        if (dogrula)
            dogrula();
        // Written in the order given, with no sorting here, so the caller has to build the list in
        // saving order.
        for (const auto& [a, deger] : degerler)
            s.anahtarYaz(QStringLiteral("sss_pr_tercihler"), QString::fromLatin1(a->anahtar), deger);
    });
}

} // namespace talvo
