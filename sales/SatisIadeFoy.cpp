/*
 * Turns a sales return into a printed slip, either here from a report template or on the
 * application server. For local printing, degerler reads the account balance and formats the
 * texts, and hazirla takes that result, loads the template and writes the texts into its named
 * objects. The slip layout flag stokKodaGore picks the template, the list of required objects and
 * the grouping of the lines, so the same value has to reach all three. sunucudaYazdir skips both
 * steps and passes on raw figures.
 */
#include "sales/SatisIadeFoy.h"

#include "core/Dm.h"
#include "core/DsFisServisi.h"
#include "platform/Format.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "sales/SatisFoy.h"
#include "sales/SatisPara.h"
#include "core/SatisFoyVerisi.h"
#include "shell/LoginService.h"

namespace talvo {

IadeFoyDegerleri SatisIadeFoyService::degerler(const IadeFoyGirdisi& g)
{
    IadeFoyDegerleri d;
    const double s = g.toplamTop;
    // With a balance of 1000 and a return of 200, an invoiced return shows 1200 before and 1000
    // after; one not yet invoiced shows 1000 before and 800 after.
    const double b = m_dm.GetCariBakiye(g.cariNo, g.tarih, QStringLiteral("0"), g.paraBirimi, QStringLiteral("F"));
    d.tutar = foyTutarMetni(g.toplamTutar);
    d.kdvTutar = foyTutarMetni(g.toplamKdv);
    d.topTutar = foyTutarMetni(s);
    // an invoiced return is in the ledger already
    d.eskiBakiye = foyTutarMetni(g.faturali ? b + s : b);
    d.yeniBakiye = foyTutarMetni(g.faturali ? b : b - s);
    // another currency keeps the template's text; a rate of 0 keeps it too, never divides
    if (satispara::kur(IslemKurlari{1, 1, 1}, g.paraBirimi)) {
        // The test above uses rates of 1, so it depends on the currency alone. The real rates
        // enter here, and each target is decided by itself: one that cannot be converted leaves
        // the other two filled.
        const auto para = [&](const char* pb) -> std::optional<QString> {
            const auto v = satispara::cevir(g.kur, s, g.paraBirimi, QLatin1String(pb));
            if (!v)
                return std::nullopt;
            return foyTutarMetni(*v);
        };
        d.tl = para("TL");
        d.usd = para("USD");
        d.eur = para("EUR");
    }
    // The walk-in test comes first and overrides the user's setting. Otherwise 1 shows the
    // balances, 0 hides them, and another value leaves the optional empty.
    if (SatisFoyService::kapaliHesap(g.cariNo, g.cariUnvan, false))
        d.bakiyeler = false;
    else if (g.eskiYeniBakiye == 1 || g.eskiYeniBakiye == 0)
        d.bakiyeler = g.eskiYeniBakiye == 1;
    return d;
}

QString SatisIadeFoyService::sablon(bool stokKodaGore) const
{
    return report::templateFile(stokKodaGore ? QStringLiteral("satisiadefoy") : QStringLiteral("satisiadefoymodel"),
                                m_dm.ExeYolu);
}

QStringList SatisIadeFoyService::nesneler(bool stokKodaGore)
{
    QStringList l{QStringLiteral("EdEskiBakiye"), QStringLiteral("EdYeniBakiye"), QStringLiteral("LbEskiBakiye"),
                  QStringLiteral("LbYeniBakiye"), QStringLiteral("EdTL"),         QStringLiteral("EdUSD"),
                  QStringLiteral("EdEUR")};
    if (!stokKodaGore)
        l << QStringLiteral("cariunvan") << QStringLiteral("tutar") << QStringLiteral("kdvtutar")
          << QStringLiteral("toptutar");
    return l;
}

void SatisIadeFoyService::satisVerisi(qint64 hareketNo, bool stokKodaGore, MemTable& out)
{
    satisIadeFoyVerisi(m_dm, hareketNo, stokKodaGore, out);
}

void SatisIadeFoyService::hazirla(report::Report& r, const IadeFoyGirdisi& g, const IadeFoyDegerleri& d)
{
    // This comes first because it checks the names from nesneler; the texts below can then be set
    // without asking whether the object exists.
    foySablonuHazirla(r, m_dm, sablon(g.stokKodaGore), nesneler(g.stokKodaGore),
                      [&](MemTable& satis) { satisVerisi(g.hareketNo, g.stokKodaGore, satis); });
    r.setVariable(QStringLiteral("pbsimge"), foyParaSimgesi(g.paraBirimi));
    // the stock layout carries the totals too where its template has them
    const std::pair<const char*, const QString*> toplamlar[] = {
        {"cariunvan", &g.cariUnvan}, {"tutar", &d.tutar}, {"kdvtutar", &d.kdvTutar}, {"toptutar", &d.topTutar}};
    for (const auto& [n, t] : toplamlar)
        if (!g.stokKodaGore || r.hasObject(QLatin1String(n)))
            r.setText(QLatin1String(n), *t);
    r.setText(QStringLiteral("EdEskiBakiye"), d.eskiBakiye);
    r.setText(QStringLiteral("EdYeniBakiye"), d.yeniBakiye);
    // This tests whether a choice was made, not its value: a stored false still enters and hides
    // the four objects.
    if (d.bakiyeler)
        for (const char* n : {"LbEskiBakiye", "LbYeniBakiye", "EdEskiBakiye", "EdYeniBakiye"})
            r.setVisible(QLatin1String(n), *d.bakiyeler);
    const std::pair<const char*, const std::optional<QString>*> paralar[] = {
        {"EdTL", &d.tl}, {"EdUSD", &d.usd}, {"EdEUR", &d.eur}};
    for (const auto& [n, v] : paralar)
        if (*v)
            r.setText(QLatin1String(n), **v);
}

bool SatisIadeFoyService::sunucudaYazdir(const IadeFoyGirdisi& g)
{
    const DsAyarlari ayar{glbOturum.glbDsSunucu, glbOturum.glbDsAktif};
    if (!ayar.kullanilir())
        return false;
    DsFisBelgesi b;
    b.Tip = QStringLiteral("SatisIade");
    b.HareketNo = QString::number(g.hareketNo);
    b.Tarih = g.tarihMetni;
    b.CariNo = g.cariNo;
    b.Pb = g.paraBirimi;
    b.Aciklama = g.aciklama;
    b.Tutar = g.toplamTutar;
    b.TopTutar = g.toplamTop;
    b.FaturaKayit = g.faturali;
    DsFisServisi(m_dm.SQLConnection1(), ayar).SetPrint(b, m_dm.EskiYeniBakiye);
    // True means the server path was taken, so the caller must not print locally as well.
    return true;
}

} // namespace talvo
