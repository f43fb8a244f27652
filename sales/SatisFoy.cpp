/*
 * Builds the printed sales slip, from the figures on the form to a filled report. The form
 * collects its fields and line sums into a FoyGirdisi, degerler turns that into finished texts,
 * and hazirla puts the texts and the data rows into the template picked by sablonSec or
 * kullaniciSablonu. Amounts are computed once and passed on as text, so the template does no
 * arithmetic on them. The print button sends the document to the print server when one is in use;
 * otherwise, and for the stock and mail commands, foyOnizle opens the local preview.
 */
#include "sales/SatisFoy.h"

#include "core/Dm.h"
#include "core/DsFisServisi.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/MemTable.h"
#include "sales/Satis.h"
#include "platform/report/Report.h"
#include "sales/SatisPara.h"
#include "core/SatisFoyVerisi.h"
#include "shell/FormAraclari.h"
#include "shell/LoginService.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Onizleme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

namespace talvo {

QString foyTutarMetni(double v)
{
    return fmt::formatFloat(QStringLiteral("###,###.00"), satispara::yuvarla2(v));
}

// Sums nothing up: each payment is listed with its own currency, followed by the name of its type,
// so 100 TL and 50 USD in cash both stand before one "NAKİT". Payments of a type missing from
// turler are left out.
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
        // Empty texts are added too, so a type without payments leaves an extra blank in the
        // joined sentence.
        parcalar << metin;
    }
    if (!var)
        return {};
    return QStringLiteral("BU SATIŞA DAİR ") + parcalar.join(QLatin1Char(' ')) + QStringLiteral(" TAHSİLATI YAPILMIŞTIR.");
}

bool SatisFoyService::kapaliHesap(const QString& cariNo, const QString& unvan, bool magazaDahil)
{
    return foyKapaliHesap(cariNo, unvan, magazaDahil);
}

FoyDegerleri SatisFoyService::degerler(const FoyGirdisi& g)
{
    FoyDegerleri d;
    if (SatisService::iadeVar(g.iadeNo))
        d.iade = SatisService(m_dm).iadeTutari(fmt::strToInt64(g.iadeNo.trimmed()), g.paraBirimi, g.kur, true);
    // For example, lines of 1180 with 20 added KDV, a return of 100 and a discount of 50 give 1180
    // + 20 - 100 - 50 = 1050.
    d.net = g.toplamTop + g.ekKdv - d.iade - g.iskonto;
    d.bakiye = m_dm.GetCariBakiye(g.cariNo, g.tarih, QStringLiteral("0"), g.paraBirimi, QStringLiteral("F"));
    // The stock layout prints the line sum before the discount, the others after it: 1000 with a
    // discount of 50 prints as 1000 or 950.
    d.tutar = foyTutarMetni(g.stokDuzeni ? g.toplamTutar : g.toplamTutar - g.iskonto);
    d.iadeTutar = foyTutarMetni(d.iade);
    d.kdvTutar = foyTutarMetni(g.toplamKdv + g.ekKdv);
    d.topTutar = foyTutarMetni(d.net);
    // Without an invoice the account does not hold this sale yet: a balance of 500 and a net of
    // 1050 print as 500 and 1550. With one it is already included, so the old balance is found by
    // subtracting the net.
    double eski = d.bakiye, yeni = d.bakiye + d.net;
    if (g.faturali) {
        eski = d.bakiye - d.net;
        yeni = d.bakiye;
    } else if (g.stokDuzeni) {
        // The stock layout moves the extras into the old balance: with the figures above, 500 - 20
        // + 100 + 50 = 630 and 500 + 1180 = 1680. The two still differ by the net, 1050.
        eski = d.bakiye - g.ekKdv + d.iade + g.iskonto;
        yeni = d.bakiye + g.toplamTop;
    }
    d.eskiBakiye = foyTutarMetni(eski);
    d.yeniBakiye = foyTutarMetni(yeni);
    // a rate of 0 never divides: that currency's total stays empty
    const auto para = [&](const char* pb) {
        const auto v = satispara::cevir(g.kur, d.net, g.paraBirimi, QLatin1String(pb));
        return v ? foyTutarMetni(*v) : QString();
    };
    d.tl = para("TL");
    d.usd = para("USD");
    d.eur = para("EUR");
    // A closed account hides the balances whatever the setting says. A setting other than 0 or 1
    // leaves d.bakiyeler at its default.
    if (kapaliHesap(g.cariNo, g.cariUnvan, !g.stokDuzeni))
        d.bakiyeler = false;
    else if (g.eskiYeniBakiye == 1 || g.eskiYeniBakiye == 0)
        d.bakiyeler = g.eskiYeniBakiye == 1;
    d.odeme = odemeCumlesi(g.hareketNo, !g.stokDuzeni);
    return d;
}

// Every object that hazirla writes to must be listed here, because the template is checked against
// this list before anything is filled. A name added there belongs here too.
const QStringList& SatisFoyService::nesneler()
{
    static const QStringList l{QStringLiteral("cariunvan"),    QStringLiteral("tutar"),        QStringLiteral("iadetutar"),
                               QStringLiteral("kdvtutar"),     QStringLiteral("toptutar"),     QStringLiteral("LsnNo"),
                               QStringLiteral("EdEskiBakiye"), QStringLiteral("EdYeniBakiye"), QStringLiteral("LbEskiBakiye"),
                               QStringLiteral("LbYeniBakiye"), QStringLiteral("EdTL"),         QStringLiteral("EdUSD"),
                               QStringLiteral("EdEUR"),        QStringLiteral("LbOdeme")};
    return l;
}

FoySablonu SatisFoyService::kullaniciSablonu(bool stok) const
{
    const UserPrefs& p = userPrefs();
    const QString kendi = (stok ? p.glbSatisFoyStok : p.glbSatisFoyModel).trimmed();
    // The user's own template wins, and a path of blanks counts as none. Whether the file exists
    // is checked later, in foySablonuHazirla.
    const QString dosya = kendi.isEmpty()
                              ? report::templateFile(stok ? QStringLiteral("satisfoystok") : QStringLiteral("satisfoymodel"),
                                                     m_dm.ExeYolu)
                              : kendi;
    return {dosya, stok ? FoyKirilim::Stok : FoyKirilim::Model};
}

// The order of the tests decides. The name slip beats everything, then the set slip; after that a
// saved preference of 0 gives the model slip even when the box stands at 1 or 2. Box 0 with a
// saved 2 matches nothing and returns no template.
std::optional<FoySablonu> SatisFoyService::sablonSec(int kutu, int svFoyKalem, bool takim) const
{
    const auto sabit = [&](const char* ad, FoyKirilim k) {
        return FoySablonu{report::templateFile(QLatin1String(ad), m_dm.ExeYolu), k};
    };
    if (kutu == 3)
        return sabit("satisfoyunvan", FoyKirilim::Model);
    if (takim && (svFoyKalem == 0 || kutu == 1 || kutu == 2))
        return sabit("satisfoytakim", FoyKirilim::Model);
    if (svFoyKalem == 0)
        return kullaniciSablonu(false);
    if (kutu == 1)
        return kullaniciSablonu(true);
    if (kutu == 2)
        return sabit("satisfoyrenk", FoyKirilim::Renk);
    return std::nullopt;
}

void SatisFoyService::satisVerisi(qint64 hareketNo, FoyKirilim k, MemTable& out)
{
    satisFoyVerisi(m_dm, hareketNo, k, out);
}

void foySablonuHazirla(report::Report& r, TDm& dm, const QString& dosya, const QStringList& nesneler,
                       const std::function<void(MemTable&)>& satisVerisi)
{
    const QString ad = QDir::toNativeSeparators(dosya);
    if (dosya.trimmed().isEmpty() || !QFileInfo(dosya).isFile())
        throw Error(QStringLiteral("Föy şablonu bulunamadı: %1").arg(ad));
    r.load(dosya);
    // A missing object stops the job here, before any rows are read, so a faulty template never
    // prints with a gap.
    for (const QString& n : nesneler)
        if (!r.hasObject(n))
            throw Error(QStringLiteral("Föy şablonunda \"%1\" nesnesi yok: %2").arg(n, ad));
    MemTable satis, firma;
    satisVerisi(satis);
    foyFirmaVerisi(dm, firma);
    r.setDataset(QStringLiteral("satis"), satis);
    r.setDataset(QStringLiteral("firma"), firma);
}

void SatisFoyService::hazirla(report::Report& r, const FoySablonu& s, const FoyGirdisi& g, const FoyDegerleri& d,
                              const QString& listeNo)
{
    foySablonuHazirla(r, m_dm, s.dosya, nesneler(), [&](MemTable& satis) { satisVerisi(g.hareketNo, s.kirilim, satis); });
    const std::pair<const char*, QString> metinler[] = {{"cariunvan", g.cariUnvan}, {"tutar", d.tutar},
                                                        {"iadetutar", d.iadeTutar}, {"kdvtutar", d.kdvTutar},
                                                        {"toptutar", d.topTutar},   {"LsnNo", listeNo}};
    for (const auto& [n, t] : metinler)
        r.setText(QLatin1String(n), t);
    // a hidden object prints nothing; shown ones keep the template's captions
    if (d.bakiyeler == std::optional<bool>(false)) {
        // Reached only when bakiyeler is set to false; an unset value does not equal false and
        // shows the balances.
        for (const char* n : {"LbEskiBakiye", "LbYeniBakiye", "EdEskiBakiye", "EdYeniBakiye"})
            r.setText(QLatin1String(n), QString());
    } else {
        r.setText(QStringLiteral("EdEskiBakiye"), d.eskiBakiye);
        r.setText(QStringLiteral("EdYeniBakiye"), d.yeniBakiye);
    }
    // another currency leaves the three as the template has them; a rate of 0 leaves one empty
    if (satispara::kur(IslemKurlari{1, 1, 1}, g.paraBirimi)) {
        // The condition uses rates of 1 on purpose: it asks only whether the currency is known,
        // whatever the real rates in g.kur are.
        r.setText(QStringLiteral("EdTL"), d.tl);
        r.setText(QStringLiteral("EdUSD"), d.usd);
        r.setText(QStringLiteral("EdEUR"), d.eur);
    }
    r.setText(QStringLiteral("LbOdeme"), d.odeme);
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
    // Must run before the next line, which reads Link_FaturaSistemNo; the returned value itself is
    // not used.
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
        // The return is not subtracted here but travels in its own field: 1180 - 50 + 20 gives
        // 1150, where the local slip shows a net of 1050.
        b.TopTutar = g.toplamTop - g.iskonto + g.ekKdv;
        b.FaturaKayit = g.faturali;
        DsFisServisi(Dm->SQLConnection1(), ayar).SetPrint(b, Dm->EskiYeniBakiye);
        return;
    }
    foyOnizle(false);
}

void TFrmSatis::FyStok1Click()
{
    foyOnizle(true);
}

void TFrmSatis::chbMailClick()
{
    // the same local slip, never the server; the preview's mail action sends its PDF
    if (TFBaseHareket::glbDurum != Gozat)
        return;
    foyOnizle(false);
}

void TFrmSatis::CbFoyKalemleriCloseUp()
{
    userPrefs().SVFoyKalem = CbFoyKalemleri->currentIndex();
}

void TFrmSatis::foyOnizle(bool stokDuzeni)
{
    SatisFoyService sv(*Dm);
    // The stock slip ignores the box and the set tick and always has a template, so the message
    // below can only come up for the other layouts.
    const std::optional<FoySablonu> s =
        stokDuzeni ? sv.kullaniciSablonu(true)
                   : sv.sablonSec(CbFoyKalemleri->currentIndex(), userPrefs().SVFoyKalem, cbTakim->isChecked());
    if (!s) {
        Dialogs::showMessage(QStringLiteral("Yazdırma tercihi için föy şablonu yok; lütfen Yazdırma Tercihi seçiniz."));
        return;
    }
    const FoyGirdisi g = foyGirdisi(stokDuzeni);
    TFOnizleme o(this);
    // If loading or preparing fails, the preview is not opened.
    if (!mesajliYap([&] {
            sv.hazirla(o.frxReport1, *s, g, sv.degerler(g), SecilenListeNo);
            o.frxReport1.prepare();
        }))
        return;
    o.Tip = QStringLiteral("Satis");
    o.CariUnvan = g.cariUnvan;
    // the mail's subject carries the despatch number
    o.HareketNo = int(g.hareketNo);
    // The preview object lives on the stack, so the viewer has to be finished with it when this
    // call returns.
    TFOnizleme::gosterici()(o);
}

} // namespace talvo
