/*
 * Turns a marketplace document into a printable sales slip. The template is checked first, then
 * the lines are read into a table and handed to the preview's report, and after that come the
 * texts, the balances and the sentence on receipts. Visibility is decided last, so balances and
 * receipts are filled even when their fields end up hidden. Showing the preview is a separate,
 * replaceable step: nothing here opens a window while the slip is being filled.
 */
#include "marketplace/PazarYeriFoy.h"

#include "core/Dm.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "sales/SatisPara.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Onizleme.h"

#include <QFileInfo>
#include <cmath>

namespace talvo {

namespace {

QString tutarMetni(double v)
{
    return fmt::formatFloat(QStringLiteral("###,###.00"), satispara::yuvarla2(v));
}

} // namespace

// Receipts are listed one by one, not summed: cash of 100 TL and 50 USD gives both amounts, each
// with its currency, followed by a single NAKİT.
QString pazarYeriOdemeCumlesi(const Tahsilatlar& t)
{
    struct Tur {
        TahsilatTuru tur;
        const char* kelime;
    };
    // The order here is the order on the slip, and a receipt of a type not in this table is left
    // out.
    const Tur turler[] = {{TahsilatTuru::Nakit, " NAKİT "},
                          {TahsilatTuru::KrediKarti, " KREDİ KARTI "},
                          {TahsilatTuru::Cek, " ÇEK "},
                          {TahsilatTuru::Havale, " HAVALE/EFT "}};
    QStringList metinler;
    // The list below gets an entry for each type, even an empty one, so its length cannot tell
    // whether anything was collected; this flag does.
    bool var = false;
    for (const Tur& k : turler) {
        QString m;
        for (const TahsilatSatiri& s : t.satirlar)
            if (s.tur == k.tur)
                m += fmt::formatFloat(QStringLiteral("###,##0.00"), satispara::yuvarla2(s.tutar)) + QLatin1Char(' ')
                     + s.paraBirimi + QLatin1Char(' ');
        if (!m.isEmpty()) {
            m += QString::fromUtf8(k.kelime);
            var = true;
        }
        metinler << m;
    }
    if (!var)
        return QString();
    return QStringLiteral("BU SATIŞA DAİR ") + metinler.join(u' ') + QStringLiteral(" TAHSİLATI YAPILMIŞTIR.");
}

std::function<void(TFOnizleme&)>& pazarYeriFoyGosterici()
{
    // One function for the whole process, returned by reference: assigning to it changes how later
    // slips are shown.
    static std::function<void(TFOnizleme&)> f = [](TFOnizleme& o) { o.exec(); };
    return f;
}

void pazarYeriFoyHazirla(TDm& dm, const PazarYeriFoyVerisi& v, TFOnizleme& o)
{
    const UserPrefs& p = userPrefs();
    const QString dosya = p.SVFoyKalem == 0 ? p.glbSatisFoyModel : p.glbSatisFoyStok;
    // Both checks come before the query and before the preview is touched, so a refused slip
    // leaves the preview as it was.
    if (dosya.trimmed().isEmpty())
        throw Error(QStringLiteral("Satış föyü şablonu tanımlı değil."));
    if (!QFileInfo::exists(dosya))
        throw Error(QStringLiteral("Satış föyü şablonu bulunamadı: %1").arg(dosya));

    // the slip's rows come from the program: no connection reaches the template
    MemTable satis;
    // The left join keeps a line whose stock card is missing, with an empty title. The printed
    // unit price is the sum of two columns.
    SqlQuery q = dm.DbBaglanti.query(QStringLiteral(
        "select d.sirano, d.modelkod, d.barkodno, d.stokkod, s.unvan, d.miktar, d.listefiyat, d.iskonto, "
        "d.iskontotutar, d.birimfiyat + d.bcode as bf, d.parabirimi, d.tutar, d.kdvoran, d.kdvtutar, d.toptutar "
        "from sss_hr_detpazaryeri d left join sss_kr_stokkart s on s.stokkod=d.stokkod where d.hareketno=:n "
        "order by d.sirano"));
    q.bind(QStringLiteral("n"), v.hareketNo).exec();
    satis.loadFrom(q);

    report::Report& r = o.frxReport1;
    o.Tip = QStringLiteral("PazarYeri");
    o.HareketNo = int(v.hareketNo);
    o.CariUnvan = v.cariUnvan;
    r.load(dosya);
    r.setDataset(QStringLiteral("satis"), satis);
    r.setText(QStringLiteral("cariunvan"), v.cariUnvan);
    r.setText(QStringLiteral("tutar"), tutarMetni(v.tutar));
    r.setText(QStringLiteral("iadetutar"), tutarMetni(0));
    r.setText(QStringLiteral("kdvtutar"), tutarMetni(v.kdvTutar));
    r.setText(QStringLiteral("toptutar"), tutarMetni(v.topTutar));
    r.setText(QStringLiteral("LsnNo"), QString());

    // With a balance of 500 and a total of 120, an invoiced sale prints 380 before and 500 after;
    // one not yet invoiced prints 500 and 620.
    const double T = v.topTutar;
    const double B = dm.GetCariBakiye(v.cariNo, v.tarih, QStringLiteral("0"), v.paraBirimi, QStringLiteral("F"));
    // an invoiced sale is in the ledger already
    r.setText(QStringLiteral("EdEskiBakiye"), tutarMetni(v.faturali ? B - T : B));
    r.setText(QStringLiteral("EdYeniBakiye"), tutarMetni(v.faturali ? B : B + T));
    const char* const paneller[][2] = {{"EdTL", "TL"}, {"EdUSD", "USD"}, {"EdEUR", "EUR"}};
    for (const auto& pn : paneller) {
        // a missing rate leaves its total empty, never a made-up one
        const std::optional<double> c = satispara::cevir(v.kurlar, T, v.paraBirimi, QLatin1String(pn[1]));
        r.setText(QLatin1String(pn[0]), c ? tutarMetni(*c) : QString());
    }

    // Three states: left empty, the template's own visibility stands.
    std::optional<bool> bakiyeler;
    bool kapali = false;
    // A case-sensitive search inside both the account number and the title; a hit hides the
    // balances whatever the setting below says.
    for (const QString& s : {v.cariNo, v.cariUnvan})
        for (const char* k : {"KAPALI", "KAPI", "PERAKENDE"})
            kapali = kapali || s.contains(QLatin1String(k));
    if (kapali)
        bakiyeler = false;
    else if (dm.EskiYeniBakiye == 1 || dm.EskiYeniBakiye == 0)
        bakiyeler = dm.EskiYeniBakiye == 1;
    if (bakiyeler)
        for (const char* ad : {"LbEskiBakiye", "LbYeniBakiye", "EdEskiBakiye", "EdYeniBakiye"})
            r.setVisible(QLatin1String(ad), *bakiyeler);

    const QString cumle = pazarYeriOdemeCumlesi(v.tahsilatlar);
    r.setVisible(QStringLiteral("LbOdeme"), !cumle.isEmpty());
    r.setText(QStringLiteral("LbOdeme"), cumle);
}

} // namespace talvo
