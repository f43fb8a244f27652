#include "sales/SatisFoy.h"

#include "core/Dm.h"
#include "core/DsFisServisi.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/MemTable.h"
#include "sales/Satis.h"
#include "sales/SatisPara.h"
#include "shell/LoginService.h"

#include <QComboBox>
#include <QLineEdit>

namespace talvo {

namespace {

QString tutarMetni(double v)
{
    return fmt::formatFloat(QStringLiteral("###,###.00"), satispara::yuvarla2(v));
}

} // namespace

QString SatisFoyService::odemeCumlesi(qint64 hareketNo, bool havaleDahil)
{
    const Tahsilatlar t = SatisService(m_dm).tahsilatlar(hareketNo);
    const std::pair<TahsilatTuru, const char*> turler[] = {{TahsilatTuru::Nakit, " NAKİT "},
                                                           {TahsilatTuru::KrediKarti, " KREDİ KARTI "},
                                                           {TahsilatTuru::Cek, " ÇEK "},
                                                           {TahsilatTuru::Havale, " HAVALE/EFT "}};
    QStringList parcalar;
    bool var = false;
    for (const auto& [tur, baslik] : turler) {
        if (tur == TahsilatTuru::Havale && !havaleDahil)
            continue;
        QString metin;
        for (const TahsilatSatiri& s : t.satirlar)
            if (s.tur == tur)
                metin += fmt::formatFloat(QStringLiteral("###,##0.00"), satispara::yuvarla2(s.tutar)) +
                         QLatin1Char(' ') + s.paraBirimi + QLatin1Char(' ');
        if (!metin.isEmpty()) {
            metin += QString::fromUtf8(baslik);
            var = true;
        }
        parcalar << metin;
    }
    if (!var)
        return {};
    return QStringLiteral("BU SATIŞA DAİR ") + parcalar.join(QLatin1Char(' ')) + QStringLiteral(" TAHSİLATI YAPILMIŞTIR.");
}

bool SatisFoyService::kapaliHesap(const QString& cariNo, const QString& unvan, bool magazaDahil)
{
    for (const char* k : {"KAPALI", "KAPI", "PERAKENDE"})
        if (cariNo.contains(QLatin1String(k)) || unvan.contains(QLatin1String(k)))
            return true;
    return magazaDahil && unvan.contains(QLatin1String("MAGAZA"));
}

FoyDegerleri SatisFoyService::degerler(const FoyGirdisi& g)
{
    FoyDegerleri d;
    if (SatisService::iadeVar(g.iadeNo))
        d.iade = SatisService(m_dm).iadeTutari(fmt::strToInt64(g.iadeNo.trimmed()), g.paraBirimi, g.kur, true);
    d.net = g.toplamTop + g.ekKdv - d.iade - g.iskonto;
    d.bakiye = m_dm.GetCariBakiye(g.cariNo, g.tarih, QStringLiteral("0"), g.paraBirimi, QStringLiteral("F"));
    d.tutar = tutarMetni(g.stokDuzeni ? g.toplamTutar : g.toplamTutar - g.iskonto);
    d.iadeTutar = tutarMetni(d.iade);
    d.kdvTutar = tutarMetni(g.toplamKdv + g.ekKdv);
    d.topTutar = tutarMetni(d.net);
    double eski = d.bakiye, yeni = d.bakiye + d.net;
    if (g.faturali) {
        eski = d.bakiye - d.net;
        yeni = d.bakiye;
    } else if (g.stokDuzeni) {
        eski = d.bakiye - g.ekKdv + d.iade + g.iskonto;
        yeni = d.bakiye + g.toplamTop;
    }
    d.eskiBakiye = tutarMetni(eski);
    d.yeniBakiye = tutarMetni(yeni);
    // a rate of 0 never divides: that currency's total stays empty
    const auto para = [&](const char* pb) {
        const auto v = satispara::cevir(g.kur, d.net, g.paraBirimi, QLatin1String(pb));
        return v ? tutarMetni(*v) : QString();
    };
    d.tl = para("TL");
    d.usd = para("USD");
    d.eur = para("EUR");
    if (kapaliHesap(g.cariNo, g.cariUnvan, !g.stokDuzeni))
        d.bakiyeler = false;
    else if (g.eskiYeniBakiye == 1 || g.eskiYeniBakiye == 0)
        d.bakiyeler = g.eskiYeniBakiye == 1;
    d.odeme = odemeCumlesi(g.hareketNo, !g.stokDuzeni);
    return d;
}

FoyGirdisi TFrmSatis::foyGirdisi(bool stokDuzeni)
{
    FoyGirdisi g;
    g.hareketNo = hareketNo();
    g.cariNo = EdtcariNo->text().trimmed();
    g.cariUnvan = EdtcariUnvan->text();
    g.paraBirimi = paraBirimi();
    g.iadeNo = EdtIade->text();
    g.iskonto = tutarAlani(EdtIskonto);
    g.ekKdv = tutarAlani(Ed_EklenecekKdv);
    g.toplamTutar = mtSatis->sum(QStringLiteral("Tutar"));
    g.toplamKdv = mtSatis->sum(QStringLiteral("KdvTutar"));
    g.toplamTop = mtSatis->sum(QStringLiteral("TopTutar"));
    g.kur = kurlar();
    g.tarih = fmt::strToDate(DTarih->text().trimmed());
    FaturaKayitliMi();
    g.faturali = Link_FaturaSistemNo > 0;
    g.eskiYeniBakiye = Dm->EskiYeniBakiye;
    g.stokDuzeni = stokDuzeni;
    return g;
}

void TFrmSatis::BtnYazdirClick()
{
    const FoyGirdisi g = foyGirdisi(false);
    const DsAyarlari ayar{glbOturum.glbDsSunucu, glbOturum.glbDsAktif};
    if (ayar.kullanilir()) {
        // the server prints; nothing opens here, also when it cannot be reached
        SatisFoyService sv(*Dm);
        DsFisBelgesi b;
        b.Tip = QStringLiteral("Satis");
        b.HareketNo = Edthareketno->text();
        b.Tarih = DTarih->text();
        b.CariNo = g.cariNo;
        b.Pb = g.paraBirimi;
        b.Aciklama = EdtAciklama->text();
        b.Tutar = g.toplamTutar;
        b.IadeTutar = sv.degerler(g).iade;
        b.Iskonto = g.iskonto;
        b.KdvTutar = g.ekKdv;
        b.TopTutar = g.toplamTop - g.iskonto + g.ekKdv;
        b.FaturaKayit = g.faturali;
        DsFisServisi(Dm->SQLConnection1(), ayar).SetPrint(b, Dm->EskiYeniBakiye);
        return;
    }
    henuzYok(QStringLiteral("Föy"));
}

} // namespace talvo
