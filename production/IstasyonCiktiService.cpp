/*
 * Fills the printed slips of station and waste documents and builds their barcode and washing
 * label records. A slip starts in foyHazirla, which loads the template, binds the joined header
 * and line rows and writes the currency totals; the caller then sets the remaining fields by name.
 * Both label methods clear and define their output table, then let gez choose the rows, report
 * progress and stop on cancel, while their lambda appends one record per label. The service keeps
 * no state between calls beyond the data module reference, whose connection every query here uses.
 */
#include "production/IstasyonCiktiService.h"

#include "core/Bicimler.h"
#include "core/Dm.h"
#include "core/ResimServisi.h"
#include "core/Sorgu.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "stock/movements/MalGirisEtiket.h"

#include <QFile>
#include <QMap>
#include <QScopeGuard>
#include <functional>

namespace talvo {

namespace {

// Shared parameter name; it has to match the ":no" placeholder in the queries that bind it.
const QString kNo = QStringLiteral("no");

// The file is checked before loading so that the error names the resolved path, and `r` is left
// untouched when the template is missing.
QString sablonYukle(report::Report& r, const QString& sablon, const QString& programKlasoru)
{
    const QString dosya = report::templateFile(sablon, programKlasoru);
    if (!QFile::exists(dosya))
        throw Error(QStringLiteral("Rapor şablonu bulunamadı: %1").arg(dosya));
    r.load(dosya);
    return dosya;
}

// Trimmed card texts; all four stay empty when the stock code has no card.
struct KartBilgisi {
    QString barkod, nitelik1, nitelik2, unvan;
};

// The last row of the stock card, as the label rules read it.
KartBilgisi kartBilgisi(TDm& dm, const QString& stokKod)
{
    SqlQuery q = sorgula(
        dm.DbBaglanti,
        QStringLiteral("Select barkod, nitelikveri1, nitelikveri2, unvan From sss_kr_stokkart Where stokkod=:s"),
        {{QStringLiteral("s"), stokKod}});
    KartBilgisi k;
    // Each row overwrites the one before. With no row the default strings are returned, so a label
    // is still made, only with an empty barcode.
    while (q.next())
        k = {q.str(QStringLiteral("barkod")).trimmed(), q.str(QStringLiteral("nitelikveri1")).trimmed(),
             q.str(QStringLiteral("nitelikveri2")).trimmed(), q.str(QStringLiteral("unvan")).trimmed()};
    return k;
}

// Calls `satir` with every row of `satirlar` the run covers (all, or the one asked for),
// reporting progress, while `kayitlar` holds its updates. False when cancelled.
bool gez(const MemTable& satirlar, int satir, MemTable& kayitlar, const etiket::Ilerleme& ilerleme,
         const std::function<void(int)>& isle)
{
    QList<int> rows;
    // A row number at or past the end selects nothing: the run then reports (0, 0) once and,
    // unless that call cancels, counts as completed.
    if (satir >= 0) {
        if (satir < satirlar.rowCount())
            rows << satir;
    } else {
        for (int i = 0; i < satirlar.rowCount(); ++i)
            rows << i;
    }
    const int toplam = int(rows.size());
    kayitlar.beginUpdate();
    // The guard closes the update on every way out, including a cancel and an exception thrown by
    // `isle`; without it the table would stay in its update state.
    const auto bitir = qScopeGuard([&kayitlar] { kayitlar.endUpdate(); });
    for (int i = 0; i < toplam; ++i) {
        // Progress is asked before each row with the number already done. For three rows the calls
        // are (0,3), (1,3), (2,3) and finally (3,3). A cancel keeps the records appended so far,
        // so callers must look at the result before using the table.
        if (ilerleme && !ilerleme(i, toplam))
            return false;
        isle(rows.at(i));
    }
    // The closing call can still cancel, and without a callback the run always ends as true.
    return !ilerleme || ilerleme(toplam, toplam);
}

QString metin(const MemTable& t, int r, const char* alan)
{
    return t.value(r, QLatin1String(alan)).toString().trimmed();
}

} // namespace

// `tablo` completes both table names, so "firehareket" reads tek_hr_basfirehareket and
// tek_hr_detfirehareket. The optional columns carry their own trailing comma, which keeps the
// select list valid when they are left out. Lines are inner joined, so a document without lines
// gives no rows at all, header included; the left joins keep a line whose stock card, contractor
// or account is missing.
void IstasyonCiktiService::belgeVerisi(const QString& tablo, bool istasyonlu, qint64 no, MemTable& out)
{
    // `tablo` is one of the two fixed document names, never typed
    SqlQuery q = sorgula(
        m_dm.DbBaglanti,
        QStringLiteral("Select b.hareketno, b.tarih, b.stokcinsi, %2b.fasoncukod, p.unvan as fasoncuunvan, b.carino, "
                       "c.unvan as cariunvan, b.aciklama, d.sirano, %3d.modelkod, d.stokkod, s.unvan as stokunvan, "
                       "d.miktar, d.parabirimi, d.birimfiyat, d.miktar*coalesce(d.birimfiyat, 0) as tutar, "
                       "d.okaynakhareketno From tek_hr_bas%1 b Join tek_hr_det%1 d On d.hareketno=b.hareketno "
                       "Left Join sss_kr_stokkart s On s.stokkod=d.stokkod Left Join sss_kr_paketci p On "
                       "p.paketcikod=b.fasoncukod Left Join v_carihesaplar c On c.kartno=b.carino Where "
                       "b.hareketno=:no Order By d.sirano")
            .arg(tablo, istasyonlu ? QStringLiteral("b.istasyonno, ") : QString(),
                 istasyonlu ? QStringLiteral("d.partino, ") : QString()),
        {{kNo, no}});
    out.loadFrom(q);
}

void IstasyonCiktiService::istasyonVerisi(qint64 no, MemTable& out)
{
    belgeVerisi(QStringLiteral("istasyonhareket"), true, no, out);
}

void IstasyonCiktiService::fireVerisi(qint64 no, MemTable& out)
{
    belgeVerisi(QStringLiteral("firehareket"), false, no, out);
}

// Runs in two passes: first the codes and card pictures of up to five models, then one picture for
// each, from the folder or from the web. A model without a usable picture stays in the list with a
// null image, so the positions of the others do not shift.
QList<IstasyonCiktiService::ModelResmi> IstasyonCiktiService::modelResimleri(qint64 no, const QString& resimYolu)
{
    QList<ModelResmi> modeller;
    // Runs parallel to `modeller`: the same index is the same model, so both must be appended
    // together.
    QStringList resimler;
    {
        // models by code, so a slip prints the same every time
        SqlQuery q =
            sorgula(m_dm.DbBaglanti,
                    QStringLiteral("Select m.modelkod, max(m.resim) From sss_kr_modelkart m Where m.modelkod In "
                                   "(Select d.modelkod From tek_hr_detistasyonhareket d Where d.hareketno=:no) "
                                   "Group By m.modelkod Order By m.modelkod"),
                    {{kNo, no}});
        // The sixth model, if there is one, is fetched but dropped by the size test; istasyonFoyu
        // numbers its fields from this list and so never goes beyond Mod5 and Res5.
        while (q.next() && modeller.size() < 5) {
            modeller.append({q.value(0).toString().trimmed(), {}});
            resimler << q.value(1).toString().trimmed();
        }
    }
    const bool web = ResimServisi::webAdresiMi(resimYolu);
    for (int i = 0; i < modeller.size(); ++i) {
        if (!web) {
            // With a folder the picture name comes from the model card; only web addresses use the
            // sss_kr_modelkioks list below.
            modeller[i].resim = ResimServisi::klasordenGoster(resimYolu, resimler.at(i), m_dm.ExeYolu);
            continue;
        }
        // the n-th model shows the n-th picture of its list; a fewer list keeps the template's
        SqlQuery k = sorgula(m_dm.DbBaglanti,
                             QStringLiteral("Select resimadi From sss_kr_modelkioks Where modelkod=:m Order By id"),
                             {{QStringLiteral("m"), modeller.at(i).modelKod}});
        QString ad;
        // Steps to row i of this model's own list. The third model (i = 2) reads three rows and
        // takes the last; if its list has only two, `ad` stays empty and the image stays null.
        for (int n = 0; n <= i && k.next(); ++n)
            if (n == i)
                ad = k.value(0).toString().trimmed();
        if (ad.isEmpty())
            continue;
        try {
            modeller[i].resim = ResimServisi::webdenOku(resimYolu, ad);
        } catch (const Error&) {
            // an unreachable host leaves the template's picture, as any other failed fetch
        }
    }
    return modeller;
}

// The inner join drops lines without a stock card, and the query drops null colours, so the text
// may be empty.
QString IstasyonCiktiService::renkler(qint64 no)
{
    SqlQuery q = sorgula(
        m_dm.DbBaglanti,
        QStringLiteral(
            "Select Distinct s.nitelikveri1 From tek_hr_detistasyonhareket d Join sss_kr_stokkart s On s.stokkod=d.stokkod "
            "Where d.hareketno=:no And s.nitelikveri1 Is Not Null Order By 1"),
        {{kNo, no}});
    QStringList r;
    while (q.next())
        r << q.value(0).toString().trimmed();
    return r.join(QLatin1Char('\n'));
}

// An unknown or empty kind that matches no row gives an empty text, not an error.
QString IstasyonCiktiService::bedenler(const QString& cinsKod)
{
    SqlQuery q = sorgula(m_dm.DbBaglanti,
                         QStringLiteral("Select unvan From sss_pr_bedenolculeri Where cinskod=:c Order By sirano"),
                         {{QStringLiteral("c"), cinsKod}});
    QStringList r;
    while (q.next())
        r << q.value(0).toString().trimmed();
    return r.join(QLatin1Char('\n'));
}

// Sums in a map keyed by the trimmed currency text, which also gives the sorted output. Rows of 10
// TL, 5 USD and 2.5 with a blank currency give a TL line of 12.5 followed by a USD line of 5. Keys
// are compared exactly, so differently written codes get lines of their own.
QString IstasyonCiktiService::paraToplamlari(const MemTable& t, const QString& tutarAlani, const QString& pbAlani)
{
    // amounts of different currencies are never added together
    QMap<QString, double> toplam;
    for (int r = 0; r < t.rowCount(); ++r) {
        QString pb = t.value(r, pbAlani).toString().trimmed();
        if (pb.isEmpty())
            pb = QStringLiteral("TL");
        // A currency met for the first time starts at 0 through the map's operator[].
        toplam[pb] += t.value(r, tutarAlani).toDouble();
    }
    QStringList satirlar;
    for (auto it = toplam.cbegin(); it != toplam.cend(); ++it)
        satirlar << fmt::formatFloat(bicim::kIkiHane, it.value()) + QLatin1Char(' ') + it.key();
    return satirlar.join(QLatin1Char('\n'));
}

void IstasyonCiktiService::istasyonFoyu(report::Report& r, const QString& sablon, qint64 no, const QString& cinsKod,
                                        const QString& resimYolu)
{
    MemTable ist;
    istasyonVerisi(no, ist);
    // Has to precede the setText and setPicture calls below, because it loads the template whose
    // fields they fill.
    foyHazirla(r, sablon, ist);
    const QList<ModelResmi> modeller = modelResimleri(no, resimYolu);
    for (int i = 0; i < modeller.size(); ++i) {
        r.setText(QStringLiteral("Mod%1").arg(i + 1), modeller.at(i).modelKod);
        // setPicture is skipped for a null image so that the picture already in the template
        // remains.
        if (!modeller.at(i).resim.isNull())
            r.setPicture(QStringLiteral("Res%1").arg(i + 1), modeller.at(i).resim);
    }
    r.setText(QStringLiteral("EdtRenk"), renkler(no));
    r.setText(QStringLiteral("EdtBeden"), bedenler(cinsKod));
}

// Unlike the lines, which are read by document number, the account code and name are printed
// exactly as the caller passes them.
void IstasyonCiktiService::fireFoyu(report::Report& r, const QString& sablon, qint64 no, const QString& cariNo,
                                    const QString& cariUnvan)
{
    MemTable ist;
    fireVerisi(no, ist);
    foyHazirla(r, sablon, ist);
    r.setText(QStringLiteral("MmCari"), cariNo);
    r.setText(QStringLiteral("MmCariunvan"), cariUnvan);
}

// Loading comes first, then the data. "IstQ" and "EdtToplamlar" are names the templates rely on,
// so renaming one here means changing the templates as well.
void IstasyonCiktiService::foyHazirla(report::Report& r, const QString& sablon, const MemTable& ist)
{
    sablonYukle(r, sablon, m_dm.ExeYolu);
    r.setDataset(QStringLiteral("IstQ"), ist);
    r.setText(QStringLiteral("EdtToplamlar"), paraToplamlari(ist, QStringLiteral("tutar"), QStringLiteral("parabirimi")));
}

// Blank gives 0, "3" gives 3 and "-2" gives -2, which lowers the label count; "1.5", letters and
// numbers outside the int range give nullopt, so callers can tell bad input from zero.
std::optional<int> IstasyonCiktiService::ekAdet(const QString& metin)
{
    const QString t = metin.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const int n = t.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return n;
}

bool IstasyonCiktiService::barkodKayitlari(const MemTable& satirlar, int satir, int ek, MemTable& kayitlar,
                                           const etiket::Ilerleme& ilerleme)
{
    kayitlar.clear();
    etiket::etiketAlanlari(kayitlar);
    // Only a run over all lines fills the Ok, theme, season, category and price fields; a
    // single-line run never inserts them.
    const bool tumAlanlar = satir < 0;
    return gez(satirlar, satir, kayitlar, ilerleme, [&](int r) {
        const double miktar = satirlar.value(r, QStringLiteral("Miktar")).toDouble();
        // a negative line takes from the extra count, as the rounded quantity plus the extra
        const int n = (miktar < 0 ? -malgiris::etiketAdedi(-miktar) : malgiris::etiketAdedi(miktar)) + ek;
        // With an extra of 5, a quantity of -3 leaves 2 labels; with an extra of 0 it leaves -3
        // and the line is skipped before any card query.
        if (n <= 0)
            return;
        const QString stokKod = metin(satirlar, r, "StokKod");
        const KartBilgisi k = kartBilgisi(m_dm, stokKod);
        QString unvan = metin(satirlar, r, "StokUnvan");
        // The name on the line wins; the card's name only fills a gap.
        if (unvan.isEmpty())
            unvan = k.unvan;
        QVariantMap v{{QStringLiteral("ModelKod"), metin(satirlar, r, "ModelKod")},
                      {QStringLiteral("StokKod"), stokKod},
                      {QStringLiteral("Unvan"), unvan},
                      {QStringLiteral("BarkodNo"), k.barkod},
                      {QStringLiteral("Miktar"), miktar},
                      {QStringLiteral("NitelikVeri1"), k.nitelik1},
                      {QStringLiteral("NitelikVeri2"), k.nitelik2}};
        // `v` is complete before the loop below, so the lookups run once per line and not once per
        // label. Each copy carries the line's full quantity in Miktar, not 1.
        if (tumAlanlar) {
            QString o[5], tema, sezon, kategori;
            m_dm.FillStokOK(stokKod, o[0], o[1], o[2], o[3], o[4]);
            m_dm.FillStokTema(stokKod, tema, sezon, kategori);
            for (int j = 0; j < 5; ++j)
                v.insert(QStringLiteral("Ok%1").arg(j + 1), o[j]);
            v.insert(QStringLiteral("Tema"), tema);
            v.insert(QStringLiteral("Sezon"), sezon);
            v.insert(QStringLiteral("Kategori"), kategori);
            for (const char* f : {"FiyatTL", "FiyatUSD", "FiyatEUR"})
                v.insert(QLatin1String(f), 0.0);
        }
        for (int j = 0; j < n; ++j)
            kayitlar.appendRow(v);
    });
}

// Takes no extra count, and a line whose label count is zero or less is skipped. Model data is
// looked up once per model, stock attributes and barcode once per line.
bool IstasyonCiktiService::yikamaKayitlari(const MemTable& satirlar, int satir, const QString& fasoncu,
                                           MemTable& kayitlar, const etiket::Ilerleme& ilerleme)
{
    kayitlar.clear();
    etiket::yikamaAlanlari(kayitlar);
    EtiketService etiketler(m_dm);
    struct ModelBilgisi {
        QString unvan, simge, hamMadde, hamMaddeEng;
    };
    // Lives for this run only; lines of the same model reuse the entry instead of repeating the
    // card, symbol and name lookups.
    QHash<QString, ModelBilgisi> modeller;
    const auto model = [&](const QString& kod) {
        if (auto it = modeller.constFind(kod); it != modeller.cend())
            return *it;
        ModelBilgisi b;
        SqlQuery q =
            sorgula(m_dm.DbBaglanti,
                    QStringLiteral(
                        "Select yikamatalimati, mmohammadde, mmohammaddeeng From sss_kr_modelkart Where modelkod=:m"),
                    {{QStringLiteral("m"), kod}});
        QString sablon;
        while (q.next()) {
            sablon = q.str(QStringLiteral("yikamatalimati")).trimmed();
            b.hamMadde = q.value(1).toString();
            b.hamMaddeEng = q.value(2).toString();
        }
        // The symbols are asked for only when the card names a washing template; otherwise the
        // Image field is empty.
        b.simge = sablon.isEmpty() ? QString() : etiketler.FillYikamatal(sablon);
        b.unvan = m_dm.ModelUnvan(kod);
        // Stored even when no card was found, so an unknown model code is also queried just once.
        modeller.insert(kod, b);
        return b;
    };
    return gez(satirlar, satir, kayitlar, ilerleme, [&](int r) {
        const int n = malgiris::etiketAdedi(satirlar.value(r, QStringLiteral("Miktar")).toDouble());
        if (n <= 0)
            return;
        const QString stokKod = metin(satirlar, r, "StokKod"), modelKod = metin(satirlar, r, "ModelKod");
        const ModelBilgisi m = model(modelKod);
        QString renk, beden, n3, n4, n5;
        // The call fills five attributes; only the first two, colour and size, go on the label.
        m_dm.FillStokNitelik(stokKod, renk, beden, n3, n4, n5);
        const QVariantMap v{{QStringLiteral("FasoncuKod"), fasoncu},
                            {QStringLiteral("BarkodNo"), kartBilgisi(m_dm, stokKod).barkod},
                            {QStringLiteral("ModelKod"), modelKod},
                            {QStringLiteral("ModelUnvan"), m.unvan},
                            {QStringLiteral("StokKod"), stokKod},
                            {QStringLiteral("Renk"), renk},
                            {QStringLiteral("Beden"), beden},
                            {QStringLiteral("HamMadde"), m.hamMadde},
                            {QStringLiteral("HamMaddeEng"), m.hamMaddeEng},
                            {QStringLiteral("Image"), m.simge}};
        for (int j = 0; j < n; ++j)
            kayitlar.appendRow(v);
    });
}

} // namespace talvo
