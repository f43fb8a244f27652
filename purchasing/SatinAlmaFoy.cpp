/*
 * Fills the printed slip of a purchase document. The path is hazirla: it picks the template,
 * checks that the objects it will write to exist, loads the line and company tables, then writes
 * the totals, the balances and the currency amounts. The balance and currency arithmetic is kept
 * in static functions that need neither database nor template. The document's own figures come in
 * through FoyBilgisi, while the lines are read from the database by its number, so the document
 * must be saved before the slip is made.
 */
#include "purchasing/SatinAlmaFoy.h"

#include "core/Dm.h"
#include "platform/Database.h"
#include "platform/Format.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "shell/FirmaBilgileriService.h"
#include "shell/Onizleme.h"

#include <QFile>
#include <QRegularExpression>

namespace talvo {

namespace {

// The objects a template must contain. hazirla writes to them by these names, so a new setText
// target belongs here too; otherwise its absence from a template goes unchecked.
const QStringList kNesneler{QStringLiteral("cariunvan"),    QStringLiteral("tutar"),        QStringLiteral("kdvtutar"),
                            QStringLiteral("toptutar"),     QStringLiteral("EdEskiBakiye"), QStringLiteral("EdYeniBakiye"),
                            QStringLiteral("LbEskiBakiye"), QStringLiteral("LbYeniBakiye"), QStringLiteral("EdTL"),
                            QStringLiteral("EdUSD"),        QStringLiteral("EdEUR")};

QString tutarMetni(double v)
{
    return fmt::formatFloat(QStringLiteral("###,###.00"), v);
}

} // namespace

// Hands out a reference to one object shared by the whole process. Assigning to it changes the
// preview for each later caller until the old function is put back.
std::function<void(TFOnizleme&)>& SatinAlmaFoy::onizleyici()
{
    static std::function<void(TFOnizleme&)> f = [](TFOnizleme& o) { o.exec(); };
    return f;
}

QString SatinAlmaFoy::sablon(bool modelle) const
{
    return QString::fromLatin1(modelle ? m_tur.foyModelSablonu : m_tur.foySablonu);
}

std::pair<double, double> SatinAlmaFoy::bakiyeler(bool iade, bool faturali, double b, double t)
{
    // once invoiced, the ledger holds the document already
    const double etki = iade ? t : -t;
    return faturali ? std::pair{b - etki, b} : std::pair{b, b + etki};
}

// Converts through TL, whose rate is 1. A total of 100 USD with USD at 30 and EUR at 33 gives 3000
// TL, 100 USD and about 90.91 EUR. The results are not rounded here; tutarMetni does that when
// they are printed.
std::array<std::optional<double>, 3> SatinAlmaFoy::dovizler(const QString& pb, double t, double u, double e, double g)
{
    const satinalma::Kurlar k{u, e, g};
    const QString p = pb.trimmed();
    // GBP is accepted as the document's currency though it is not one of the targets.
    if (p != QLatin1String("TL") && p != QLatin1String("USD") && p != QLatin1String("EUR") && p != QLatin1String("GBP"))
        return {};
    std::array<std::optional<double>, 3> r;
    const QString hedefler[] = {QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR")};
    for (int i = 0; i < 3; ++i) {
        const double kc = k.kur(p), kx = k.kur(hedefler[i]);
        // Tested before the rates, so the document's own currency is filled even when its rate is
        // 0.
        if (p == hedefler[i])
            r[std::size_t(i)] = t;
        else if (kc > 0 && kx > 0)
            r[std::size_t(i)] = t * kc / kx;
    }
    return r;
}

// A case-sensitive search for a part of the text, in the account number as well as the name; one
// hit in either is enough.
bool SatinAlmaFoy::bakiyeGizli(const QString& cariNo, const QString& unvan)
{
    for (const char* k : {"KAPALI", "KAPI", "PERAKENDE"})
        if (cariNo.contains(QLatin1String(k)) || unvan.contains(QLatin1String(k)))
            return true;
    return false;
}

// Both layouts deliver the same header columns, netfiyat and bruttutar, but only the line layout
// has sirano, stokkod, stokunvan and barkodno. A template for one layout cannot count on the
// other's columns.
void SatinAlmaFoy::satisVerisi(qint64 hareketNo, bool modelle, MemTable& out)
{
    const QString bas = QString::fromLatin1(m_tur.belge.basTablo), det = QString::fromLatin1(m_tur.belge.detTablo);
    // the account's name once: the accounts view has no index on its computed number, so a
    // join would read it for every line
    const QString baslik = QStringLiteral(
        "b.hareketno, b.tarih, b.carino, cast('' as varchar(200)) as cariunvan, b.parabirimi, b.depokod, b.aciklama, "
        "k.unvan as kullanici");
    // Used by the line layout only. The left joins keep a line whose user, model card or stock
    // card is missing; an inner join would drop it from the slip.
    const QString kaynak = QStringLiteral(
        "From %1 b Join %2 d On d.hareketno=b.hareketno "
        "Left Join kullanici k On k.kullaniciadi=b.syskullanici Left Join sss_kr_modelkart m On m.modelkod=d.modelkod "
        "Left Join sss_kr_stokkart s On s.stokkod=d.stokkod Where b.hareketno=:hareketno")
                               .arg(bas, det);
    // By model, lines merge only when model, order, lot, list price, discount and net price all
    // agree. Quantities 3 and 5 at a list price of 10 become one row with miktar 8 and bruttutar
    // 80; the same model at another discount keeps its own row.
    const QString sql =
        modelle
            // the lines grouped and put in order on their own columns first: the header's texts
            // and the names are joined to the ordered groups, which keep their order, so the
            // sort carries the narrow groups and not every text (half the slip's reading)
            ? QStringLiteral("Select %1, d.modelkod, m.unvan as modelunvan, d.siparisno, d.partino, d.listefiyat, "
                             "d.iskonto, d.netfiyat, d.miktar, d.tutar, d.bruttutar From (Select "
                             "d.hareketno, d.modelkod, d.siparisno, d.partino, d.listefiyat, d.iskonto, "
                             "d.birimfiyat+d.bcode as netfiyat, sum(d.miktar) as miktar, sum(d.tutar) as tutar, "
                             "sum(d.miktar*d.listefiyat) as bruttutar From %3 d Where d.hareketno=:hareketno Group By "
                             "d.hareketno, d.modelkod, d.siparisno, d.partino, d.listefiyat, d.iskonto, "
                             "d.birimfiyat+d.bcode Order By d.modelkod) d Join %2 b On b.hareketno=d.hareketno Left "
                             "Join kullanici k On k.kullaniciadi=b.syskullanici Left Join sss_kr_modelkart m On "
                             "m.modelkod=d.modelkod")
                  .arg(baslik, bas, det)
            : QStringLiteral("Select %1, d.sirano, d.modelkod, m.unvan as modelunvan, d.stokkod, s.unvan as stokunvan, "
                             "d.barkodno, d.partino, d.listefiyat, d.iskonto, d.birimfiyat+d.bcode as netfiyat, "
                             "d.miktar, d.tutar, d.miktar*d.listefiyat as bruttutar %2 Order By d.sirano")
                  .arg(baslik, kaynak);
    SqlQuery q = m_dm.DbBaglanti.query(sql);
    q.bind(QStringLiteral("hareketno"), hareketNo).exec();
    out.loadFrom(q);
    const QString cariUnvan =
        m_dm.DbBaglanti
            .scalar(QStringLiteral("Select c.unvan From v_carihesaplar c Where c.kartno = (Select b.carino From %1 b "
                                   "Where b.hareketno=:hareketno)")
                        .arg(bas),
                    {{QStringLiteral("hareketno"), hareketNo}})
            .toString();
    // Fills the cariunvan column that the query selected as an empty text for this purpose, with
    // the same name on each row.
    const int alan = out.fieldIndex(QStringLiteral("cariunvan"));
    for (int r = 0; alan >= 0 && r < out.rowCount(); ++r)
        out.setValue(r, alan, cariUnvan);
}

void SatinAlmaFoy::firmaVerisi(MemTable& out)
{
    FirmaBilgileriService(m_dm).raporBasligi(out);
}

// The template checks come before the queries, so an unusable template fails without reading the
// document's data.
void SatinAlmaFoy::hazirla(report::Report& r, const FoyBilgisi& f, bool modelle)
{
    const QString dosya = report::templateFile(sablon(modelle), m_dm.ExeYolu);
    if (!QFile::exists(dosya))
        throw Error(QStringLiteral("Rapor şablonu bulunamadı: %1").arg(dosya));
    r.load(dosya);
    const QString metin = r.templateText();
    // the patterns built once: building them took as long as reading the template
    static const QList<QRegularExpression> desenler = [] {
        QList<QRegularExpression> l;
        for (const QString& ad : kNesneler)
            l << QRegularExpression(QStringLiteral("name\\s*=\\s*\"%1\"").arg(QRegularExpression::escape(ad)),
                                    QRegularExpression::CaseInsensitiveOption);
        return l;
    }();
    // The pattern at i belongs to the name at i, and the first missing object is the one reported.
    // The quotes are part of the pattern, so name="kdvtutar" does not pass for tutar; case is
    // ignored.
    for (qsizetype i = 0; i < kNesneler.size(); ++i)
        if (!metin.contains(desenler.at(i)))
            throw Error(QStringLiteral("Rapor şablonunda %1 nesnesi yok: %2").arg(kNesneler.at(i), dosya));
    MemTable satis, firma;
    satisVerisi(f.hareketNo, modelle, satis);
    firmaVerisi(firma);
    r.setDataset(QStringLiteral("satis"), satis);
    r.setDataset(QStringLiteral("firma"), firma);
    r.setText(QStringLiteral("cariunvan"), f.cariUnvan);
    r.setText(QStringLiteral("tutar"), tutarMetni(f.tutar));
    r.setText(QStringLiteral("kdvtutar"), tutarMetni(f.kdvTutar));
    r.setText(QStringLiteral("toptutar"), tutarMetni(f.topTutar));
    // a failing balance query is an error: the slip is not printed with a wrong balance
    const double b = m_dm.GetCariBakiye(f.cariNo, f.tarih, QStringLiteral("0"), f.paraBirimi, QStringLiteral("F"));
    // The total with VAT is what moves the balance, not the net amount.
    const auto [eski, yeni] = bakiyeler(m_tur.iade, f.faturali, b, f.topTutar);
    // Captions and amounts are blanked together, since the template would otherwise print its own
    // text in them.
    if (bakiyeGizli(f.cariNo, f.cariUnvan)) {
        for (const char* ad : {"LbEskiBakiye", "LbYeniBakiye", "EdEskiBakiye", "EdYeniBakiye"})
            r.setText(QLatin1String(ad), QString());
    } else {
        r.setText(QStringLiteral("EdEskiBakiye"), tutarMetni(eski));
        r.setText(QStringLiteral("EdYeniBakiye"), tutarMetni(yeni));
    }
    // The results and the memo names share the order TL, USD, EUR; changing one means changing the
    // other.
    const auto d = dovizler(f.paraBirimi, f.topTutar, f.usd, f.eur, f.gbp);
    const char* memolar[] = {"EdTL", "EdUSD", "EdEUR"};
    for (int i = 0; i < 3; ++i)
        if (d[std::size_t(i)])
            r.setText(QLatin1String(memolar[i]), tutarMetni(*d[std::size_t(i)]));
}

} // namespace talvo
