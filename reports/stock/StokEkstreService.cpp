/*
 * Builds the SQL, the field lists, the built-in page layouts and the result rows of two stock
 * movement statements. Both run the same way: a selection becomes a query with bound dates, its
 * rows are read into memory, and a second pass adds names and running totals while filling the
 * caller's table. The priced statement also converts each line through dokumDegeri(), fed by a
 * rate source that the stock preference selects. Query columns are read by position, so the select
 * lists and the reading loops must change together. The progress callback can stop either pass,
 * and a stopped run leaves the table empty.
 */
#include "reports/stock/StokEkstreService.h"

#include "core/Bicimler.h"
#include "core/Dm.h"
#include "core/SqlText.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/MemTable.h"
#include "platform/report/ListeSablonu.h"
#include "reports/FinansRaporu.h"
#include "reports/stock/StokHareketKaynagi.h"

#include <QSet>
#include <vector>

namespace talvo {

namespace {

constexpr int kAdim = 1000;   // rows between two progress steps

// Returns a bare condition on the column for a filter text. It brings no leading "and", so the
// callers put that in front, and brackets around it where they want them.
QString kod(const char* kolon, const QString& metin)
{
    return TDm::GetFilter(QLatin1String(kolon), metin);
}

// " and <kolon> in ('a','b') " for a list with something ticked; nothing otherwise.
QString icinde(const char* kolon, const std::optional<StokMizanListesi>& l)
{
    // An empty list has to stop here, because "in ( )" is not valid SQL.
    if (!l || l->kodlar.isEmpty())
        return {};
    return QStringLiteral(" and ") + QLatin1String(kolon) + QStringLiteral(" in (") + sqlListesi(l->kodlar) +
           QStringLiteral(" ) ");
}

// " and (<term> or <term>)" of "<onek><quoted code>".
QString veya(const QString& onek, const QStringList& kodlar)
{
    // The list must not be empty, or the result would be " and ()", which the database rejects;
    // the callers check this first. The brackets hold the "or" terms together, since "and" binds
    // tighter. Codes A and B with the prefix " D.TabloAdi = " give " and ( D.TabloAdi = 'A' or
    // D.TabloAdi = 'B')".
    QStringList t;
    for (const QString& k : kodlar)
        t << onek + sqlQuote(k);
    return QStringLiteral(" and (") + t.join(QStringLiteral(" or ")) + QLatin1Char(')');
}

// Conditions on the stock card rather than the movement. They rely on the query joining the card
// under the alias sk, which both statements do.
QString ozellikler(const StokEkstreSecimi& s)
{
    // The position in this array is the index into s.ok, so the order of the names decides which
    // column a list restricts.
    static const char* okKolonlari[] = {"sk.OK1", "sk.OK2", "sk.OK3", "sk.OK4", "sk.OK5"};
    QString k;
    for (int i = 0; i < 5; ++i)
        k += icinde(okKolonlari[i], s.ok[i]);
    k += icinde("sk.tema", s.tema);
    k += icinde("sk.sezon", s.sezon);
    k += icinde("sk.kategori", s.kategori);
    return k;
}

// Fills the values of the :Tarih1 and :Tarih2 placeholders. It belongs with the date condition:
// the callers add both under the same test, so the statement and its parameters stay in step.
// tarihHatasi() is the check that the two texts read as dates.
void tarihBagla(const StokEkstreSecimi& s, QVariantMap& p)
{
    p.insert(QStringLiteral("Tarih1"), fmt::strToDate(s.tarih1));
    p.insert(QStringLiteral("Tarih2"), fmt::strToDate(s.tarih2));
}

// A name per code, each code asked of the data module's caches once per run.
class Adlar {
public:
    explicit Adlar(std::function<QString(const QString&)> f) : m_f(std::move(f)) {}
    QString operator()(const QString& kod)
    {
        // A code is looked up by its presence in the hash, so an empty name is remembered too and
        // its code is not asked again.
        auto it = m_adlar.constFind(kod);
        if (it == m_adlar.constEnd())
            it = m_adlar.insert(kod, m_f(kod));
        return *it;
    }

private:
    std::function<QString(const QString&)> m_f;
    QHash<QString, QString> m_adlar;
};

// A missing value becomes a null variant that still has the type double, so a line without a rate
// shows an empty cell and not an amount of 0.
QVariant bosVeya(const std::optional<double>& d)
{
    return d ? QVariant(*d) : QVariant(QMetaType(QMetaType::Double));
}

// Rebuilds the table's structure for a run. The order of the list is the order in which
// appendRow() later passes its values, and double fields get the two-decimal display format.
void alanlariKur(MemTable& mt, const QList<std::pair<const char*, QMetaType::Type>>& alanlar)
{
    mt.clearAll();
    for (const auto& [ad, tur] : alanlar)
        mt.addField(QLatin1String(ad), QMetaType(tur),
                    tur == QMetaType::Double ? bicim::kIkiHane : QString());
}

// The Tarih field is a date with time; a plain date from the database is placed at midnight, while
// a value that already has a time keeps it.
QDateTime tarihSaat(const QVariant& v)
{
    if (v.metaType().id() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    return v.toDateTime();
}

// A landscape A4 page: the title, `ust` beside it, the column heads on every page, `govde`.
QString sayfa(const QString& baslik, const QString& ust, const QString& basliklar, const QString& govde)
{
    // The title width of 277 is the 297 mm of a landscape A4 sheet less two margins of 10. All
    // four pieces go into one arg() call, which substitutes in a single pass, so a percent sign
    // inside one of them is not taken for a marker.
    return QStringLiteral("<report>\n  <page size=\"A4\" orientation=\"landscape\" margins=\"10\" font=\"Arial\" "
                          "font-size=\"7\">\n"
                          "    <band type=\"reportTitle\" height=\"16\" stretch=\"true\"><text name=\"Baslik\" left=\"0\" "
                          "top=\"0\" width=\"277\" height=\"8\" size=\"12\" bold=\"true\" align=\"center\">%1</text>%2"
                          "</band>\n"
                          "    <band type=\"pageHeader\" height=\"6\" reprint=\"true\">%3</band>\n%4  </page>\n</report>\n")
        .arg(baslik, ust, basliklar, govde);
}

} // namespace

// Works out the amount first and derives the price and rate from it, so the three agree. Example:
// 10 pieces at 2 in a currency with rate 30, printed in one with rate 40: the amount 20 becomes
// 600 in the home currency, then 600 / 40 = 15, giving a unit price of 1.5 and a rate of 0.75.
DokumDegeri dokumDegeri(const TDm& dm, const QString& pb, double birimFiyat, double miktar, const QString& dokumPB,
                        const EkstreKuru& kur)
{
    DokumDegeri d;
    const double tutar = TDm::Round5(miktar * birimFiyat);
    // Tested after rounding, so an amount that rounds to 0 also ends here. Past this point neither
    // miktar nor tutar is 0, which the divisions below depend on.
    if (tutar == 0) {
        // nothing to convert: no rate is needed
        d.tutar = 0;
        d.birimFiyat = 0;
        return d;
    }
    // With equal currencies no rate is looked up. The price is taken back from the rounded amount
    // and can therefore differ slightly from birimFiyat.
    if (pb == dokumPB) {
        d.tutar = tutar;
        d.birimFiyat = tutar / miktar;
        d.kur = 1;
        return d;
    }
    const int konumPB = dm.GetParaBirimiSiraNoList(pb);
    const int konumDokum = dm.GetParaBirimiSiraNoList(dokumPB);
    // Rate of one currency against the home currency, which counts as 1 without calling kur; that
    // is why kur never sees position 0. A rate of 0 or below is treated as missing, so rate
    // sources may return 0 for "none".
    const auto oran = [&](const QString& p, int konum) -> std::optional<double> {
        if (konum == 0)
            return 1.0;
        const std::optional<double> r = kur(p, konum);
        if (!r || !(*r > 0))
            return std::nullopt;
        return r;
    };
    const std::optional<double> r = oran(pb, konumPB);
    const std::optional<double> rDokum = oran(dokumPB, konumDokum);
    // One missing rate is enough to leave all three values empty; the caller reads the empty
    // amount as a line without a rate.
    if (!r || !rDokum)
        return d;
    // The step into the home currency is rounded with Round5, the division into the print currency
    // is not. When a side is the home currency its step is skipped altogether.
    const double tl = konumPB == 0 ? tutar : TDm::Round5(*r * tutar);
    const double cevrilen = konumDokum == 0 ? tl : tl / *rDokum;
    d.tutar = cevrilen;
    d.birimFiyat = cevrilen / miktar;
    // The effective rate between the two currencies, taken from the amounts and so including their
    // rounding.
    d.kur = cevrilen / tutar;
    return d;
}

// Both totals are net of outgoing lines. With 10 in for 100 and 4 out for 60 the result is 40 / 6,
// shown as 6.67 in two decimals.
QString FiyatliEkstreSonucu::dipBF() const
{
    return fmt::formatFloat(bicim::kIkiHane, toplamMiktar != 0 ? toplamTutar / toplamMiktar : 0.0);
}

QString StokEkstreService::tarihHatasi(const StokEkstreSecimi& s)
{
    // The date texts are not looked at while the filter is off, so leftover text in the boxes does
    // not block a run.
    if (!s.tarih)
        return {};
    StokMizanSecimi m;   // the trial balance's date check, the same boxes
    m.tarih = true;
    m.tarih1 = s.tarih1;
    m.tarih2 = s.tarih2;
    return StokMizanService::hata(m);
}

// ---- the plain statement ----------------------------------------------------------------

QStringList StokEkstreService::alanlar()
{
    // Same names in the same order as the fields hazirla() creates and the values it appends; a
    // new column has to be added in all three places.
    return {QStringLiteral("RecNo"),      QStringLiteral("Tarih"),       QStringLiteral("TabloAdi"),
            QStringLiteral("HareketNo"),  QStringLiteral("ModelKod"),    QStringLiteral("StokKod"),
            QStringLiteral("DepoKod"),    QStringLiteral("CariNo"),      QStringLiteral("GirenMiktar"),
            QStringLiteral("CikanMiktar"), QStringLiteral("PartiNo"),    QStringLiteral("BarkodNo"),
            QStringLiteral("ModelUnvan"), QStringLiteral("StokUnvan"),   QStringLiteral("DepoUnvan"),
            QStringLiteral("CariUnvan"),  QStringLiteral("SonucMiktar"), QStringLiteral("KumMiktar")};
}

// The group's code comes first so that its lines stand together, then date and time. The running
// quantity of hazirla() is added up in this order, so changing it changes the KumMiktar of the
// single lines. The remaining columns settle the order of movements that share a date and time.
QString StokEkstreService::siralama(EkstreGrubu g)
{
    switch (g) {
    case EkstreGrubu::ModelKod:
        return QStringLiteral(" Order By s.ModelKod,s.Tarih,s.Saat,s.HareketNo,s.TabloAdi,s.StokKod,s.PartiNo,s.BarkodNo ");
    case EkstreGrubu::StokKod:
        return QStringLiteral(" Order By s.StokKod,s.Tarih,s.Saat,s.HareketNo,s.TabloAdi,s.ModelKod,s.PartiNo,s.BarkodNo ");
    case EkstreGrubu::Grupsuz: break;
    }
    return QStringLiteral(" Order By s.Tarih,s.Saat,s.HareketNo,s.TabloAdi,s.ModelKod,s.StokKod,s.PartiNo,s.BarkodNo ");
}

QString StokEkstreService::sablonAdi(EkstreGrubu g)
{
    switch (g) {
    case EkstreGrubu::ModelKod: return QStringLiteral("StokEkstreModelKod");
    case EkstreGrubu::StokKod: return QStringLiteral("StokEkstreStokKod");
    case EkstreGrubu::Grupsuz: break;
    }
    return QStringLiteral("StokEkstre");
}

QString StokEkstreService::yerlesikSablon()
{
    // The widths add up to the page's 277. The total of SonucMiktar is placed by hand at 228, the
    // sum of the eight widths before "Küm Miktar", so it stands under that column and must move
    // when a width changes.
    static const report::ListeKolonu kolonlar[] = {
        {"Tarih", "Tarih", 20, false},             {"T.Adı", "TabloAdi", 12, false},
        {"H.No", "HareketNo", 16, false},          {"StokKod", "StokKod", 40, false},
        {"Stok Unvan", "StokUnvan", 60, false},    {"Barkod No", "BarkodNo", 32, false},
        {"Giren Miktar", "GirenMiktar", 24, true}, {"Çıkan Miktar", "CikanMiktar", 24, true},
        {"Küm Miktar", "KumMiktar", 24, true},     {"Cari", "CariNo", 25, false}};
    const report::ListeSablonu l = report::listeSablonu(kolonlar);
    return sayfa(QStringLiteral("STOK EKSTRESİ"),
                 QStringLiteral("<text left=\"227\" top=\"8\" width=\"50\" height=\"4\" align=\"right\">Sayfa [Page] / "
                                "[TotalPages]</text>"),
                 l.basliklar,
                 QStringLiteral("    <band type=\"masterData\" dataset=\"frxDBDataset1\" height=\"4.5\">%1</band>\n"
                                "    <band type=\"reportSummary\" height=\"6\"><text left=\"0\" top=\"0\" width=\"100\" "
                                "height=\"5\" bold=\"true\">Genel Toplam</text>%2<text name=\"TopSonucMiktar\" left=\"228\" "
                                "top=\"0\" width=\"24\" height=\"5\" align=\"right\" bold=\"true\" format=\"###,##0.00\">"
                                "[SUM(frxDBDataset1.SonucMiktar)]</text></band>\n")
                     .arg(l.satir, l.toplamlar(QStringLiteral("Top"), {QStringLiteral("GirenMiktar"), QStringLiteral("CikanMiktar")})));
}

// Collects the conditions in k and appends them to a fixed join with the stock card. The join is
// an inner one, so a movement whose stock code has no card is not listed.
EkstreSorgusu StokEkstreService::sorgu(const StokEkstreSecimi& s, EkstreGrubu g, const TDm& dm)
{
    EkstreSorgusu q;
    QString k;
    if (s.tarih) {
        k += QStringLiteral(" And (s.tarih between :Tarih1 and :Tarih2)");
        tarihBagla(s, q.params);
    }
    if (s.hareketTipi)
        k += QStringLiteral(" And ") + kod("s.TabloAdi", s.hareketTipi->kodlar.join(u','));
    const auto ekle = [&k](const char* bas, const std::optional<QString>& f, const char* kolon) {
        if (f)
            k += QLatin1String(bas) + kod(kolon, *f);
    };
    ekle(" And", s.modelKod, "s.ModelKod");
    ekle(" And", s.stokKod, "s.StokKod");
    ekle(" And", s.partiNo, "s.PartiNo");
    ekle(" And", s.barkodNo, "s.BarkodNo");
    ekle(" And", s.depoKod, "s.DepoKod");
    ekle(" and", s.cariNo, "s.CariNo");
    if (s.cins && !s.cins->kodlar.isEmpty())
        k += veya(QStringLiteral(" S.CinsKod = "), s.cins->kodlar);
    k += ozellikler(s);
    // The data module's warehouse condition is added in every run, on top of a ticked warehouse
    // filter and not in place of it.
    k += QStringLiteral(" and (") + dm.GetDepoKartFiltre(QStringLiteral("s.DepoKod")) + QStringLiteral(") ");
    // hazirla() reads these eleven columns by position, 0 to 10. The time of day is used only for
    // sorting and is not among them. Lines whose two quantities add up to 0 are dropped here.
    q.sql = QStringLiteral(" Select S.Tarih,S.TabloAdi,S.HareketNo,S.ModelKod,S.StokKod,S.DepoKod,S.CariNo, "
                           "S.GirenMiktar as GirenMiktar,S.CikanMiktar as CikanMiktar,S.PartiNo,S.BarkodNo  From ") +
            stokHareketKaynagi() +
            QStringLiteral(" S,sss_kr_stokkart sk  Where s.stokkod=sk.stokkod and (S.GirenMiktar+S.CikanMiktar<>0) ") + k +
            siralama(g);
    return q;
}

// Reads the whole result first and fills the table afterwards, so the second pass knows the line
// count and can report its progress against it.
bool StokEkstreService::hazirla(const StokEkstreSecimi& s, EkstreGrubu g, MemTable& mt, const Ilerleme& ilerleme)
{
    using T = QMetaType::Type;
    alanlariKur(mt, {{"RecNo", T::Int},          {"Tarih", T::QDateTime},      {"TabloAdi", T::QString},
                     {"HareketNo", T::LongLong}, {"ModelKod", T::QString},     {"StokKod", T::QString},
                     {"DepoKod", T::QString},    {"CariNo", T::QString},       {"GirenMiktar", T::Double},
                     {"CikanMiktar", T::Double}, {"PartiNo", T::QString},      {"BarkodNo", T::QString},
                     {"ModelUnvan", T::QString}, {"StokUnvan", T::QString},    {"DepoUnvan", T::QString},
                     {"CariUnvan", T::QString},  {"SonucMiktar", T::Double},   {"KumMiktar", T::Double}});
    const EkstreSorgusu q = sorgu(s, g, m_dm);
    SqlQuery r = m_dm.DbBaglanti.query(q.sql);
    r.bindAll(q.params).exec();
    std::vector<QVariantList> satirlar;
    while (r.next()) {
        QVariantList v;
        v.reserve(11);
        for (int i = 0; i < 11; ++i)
            v << r.value(i);
        satirlar.push_back(std::move(v));
        // While reading, the total is unknown and passed as 0. No row has been appended yet, so a
        // cancel needs no cleanup here.
        if (ilerleme && satirlar.size() % kAdim == 0 && !ilerleme(int(satirlar.size()), 0))
            return false;
    }
    Adlar model([this](const QString& k) { return m_dm.GetModelKodUnvanList(k); });
    Adlar stok([this](const QString& k) { return m_dm.GetStokKodUnvanList(k); });
    Adlar depo([this](const QString& k) { return m_dm.GetDepoUnvanList(k); });
    Adlar cari([this](const QString& k) { return m_dm.GetCariUnvanList(k); });
    const int n = int(satirlar.size());
    double kum = 0;   // runs over the whole result, across groups
    for (int i = 0; i < n; ++i) {
        if (ilerleme && i % kAdim == 0 && !ilerleme(i, n)) {
            mt.clear();
            return false;
        }
        const QVariantList& v = satirlar[size_t(i)];
        const double giren = v[7].toDouble(), cikan = v[8].toDouble();
        // Incoming counts up and outgoing down: 10 in, 3 out and 5 in give running quantities of
        // 10, 7 and 12.
        const double sonuc = giren - cikan;
        kum += sonuc;
        const QString modelKod = v[3].toString(), stokKod = v[4].toString(), depoKod = v[5].toString(),
                      cariNo = v[6].toString();
        mt.appendRow(QVariantList{i + 1, tarihSaat(v[0]), v[1].toString(), v[2].toLongLong(), modelKod, stokKod,
                                  depoKod, cariNo, giren, cikan, v[9].toString(), v[10].toString(), model(modelKod),
                                  stok(stokKod), depo(depoKod), cari(cariNo), sonuc, kum});
    }
    // The closing step can still be answered with a cancel, and then the finished rows are dropped
    // as well. It is also the only step of this pass when the result is empty.
    if (ilerleme && !ilerleme(n, n)) {
        mt.clear();
        return false;
    }
    return true;
}

// ---- the priced statement ---------------------------------------------------------------

QStringList StokEkstreService::fiyatliAlanlar()
{
    // Must match the fields and the appended values of fiyatliHazirla() in name and order.
    return {QStringLiteral("SiraNo"),     QStringLiteral("Tarih"),      QStringLiteral("TabloAdi"),
            QStringLiteral("HareketNo"),  QStringLiteral("ModelKod"),   QStringLiteral("ModelUnvan"),
            QStringLiteral("StokKod"),    QStringLiteral("StokUnvan"),  QStringLiteral("PartiNo"),
            QStringLiteral("BarkodNo"),   QStringLiteral("GirenMiktar"), QStringLiteral("CikanMiktar"),
            QStringLiteral("SonucMiktar"), QStringLiteral("ParaBirimi"), QStringLiteral("CariNo"),
            QStringLiteral("CariUnvan"),  QStringLiteral("Kur"),        QStringLiteral("BirimFiyat"),
            QStringLiteral("GirenTutar"), QStringLiteral("CikanTutar"), QStringLiteral("SonucTutar"),
            QStringLiteral("KumMiktar"),  QStringLiteral("KumTutar")};
}

// One line for each of these filters that is set, with the value placed directly after its
// caption: a model code A1 gives "Model Kodu :A1". The date range has no caption. The card
// attributes, the "Drm" choice and the currency filter are not part of the summary.
QStringList StokEkstreService::filtreSatirlari(const StokEkstreSecimi& s)
{
    QStringList l;
    const auto satir = [&l](const char* baslik, const std::optional<QString>& f) {
        if (f)
            l << QString::fromUtf8(baslik) + *f;
    };
    satir("Model Kodu :", s.modelKod);
    satir("Stok Kodu :", s.stokKod);
    satir("Parti No :", s.partiNo);
    satir("Barkod No :", s.barkodNo);
    if (s.tarih)
        l << s.tarih1 + QStringLiteral(" - ") + s.tarih2;
    satir("Depo Kodu :", s.depoKod);
    satir("Cari No :", s.cariNo);
    if (s.cins)
        l << QStringLiteral("Cins :") + s.cins->kodlar.join(u',');
    if (s.hareketTipi)
        l << QStringLiteral("Hareket Cinsi :") + s.hareketTipi->kodlar.join(u',');
    return l;
}

QString StokEkstreService::fiyatliYerlesikSablon()
{
    // "HNO" heads the movement kind and its number
    static const report::ListeKolonu kolonlar[] = {
        {"TARİH", "Tarih", 20, false},          {"HNO", "TabloAdi", 10, false},
        {"", "HareketNo", 16, false},           {"STOKKOD", "StokKod", 40, false},
        {"STOKUNVAN", "StokUnvan", 65, false},  {"MİKTAR", "SonucMiktar", 25, true},
        {"BİRİMFİYAT", "BirimFiyat", 25, true}, {"TUTAR", "SonucTutar", 26, true},
        {"KÜMMİKTAR", "KumMiktar", 25, true},   {"KÜMTUTAR", "KumTutar", 25, true}};
    // The widths add up to 277 here too. DipBF is placed at 176, the sum of the widths before
    // "BİRİMFİYAT", so the average price stands under that column. It and FiltreMemo are empty
    // texts with names, through which a value can be set.
    const report::ListeSablonu l = report::listeSablonu(kolonlar);
    return sayfa(QStringLiteral("STOK EKSTRE FİYATLI"),
                 QStringLiteral("<text name=\"FiltreMemo\" left=\"0\" top=\"8\" width=\"200\" height=\"4\" "
                                "stretch=\"true\"></text><text name=\"Zaman\" left=\"217\" top=\"8\" width=\"60\" "
                                "height=\"4\" align=\"right\" format=\"dd.mm.yyyy\">[Date]</text>"),
                 l.basliklar,
                 QStringLiteral("    <band type=\"masterData\" dataset=\"frxDBDataset1\" height=\"4.5\">%1</band>\n"
                                "    <band type=\"reportSummary\" height=\"11\"><text left=\"0\" top=\"0\" width=\"100\" "
                                "height=\"5\" bold=\"true\">TOPLAM :</text>%2<text name=\"DipBF\" left=\"176\" top=\"0\" "
                                "width=\"25\" height=\"5\" align=\"right\" bold=\"true\"></text>"
                                "<text name=\"KurEksikSatiri\" left=\"0\" top=\"5\" width=\"200\" height=\"5\">[KurEksik]"
                                "</text></band>\n")
                     .arg(l.satir, l.toplamlar(QStringLiteral("Top"), {QStringLiteral("SonucMiktar"), QStringLiteral("SonucTutar")})))
        .replace(QStringLiteral("<report>"), QStringLiteral("<report><variable name=\"KurEksik\"></variable>"));
}

// Builds the priced query from a movement source D joined with the stock card SK. Unlike the plain
// statement it applies no grouping and selects the line's own rates, price and currency for the
// conversion that follows.
EkstreSorgusu StokEkstreService::fiyatliSorgu(const StokEkstreSecimi& s, const TDm& dm)
{
    EkstreSorgusu q;
    // Ending of the amount column names for the print currency; the columns for "TL" end in YTL.
    const QString ek = s.dokumPB == QLatin1String("TL") ? QStringLiteral("YTL") : s.dokumPB;
    QString k;
    if (s.stokKod)
        k += QStringLiteral(" and ") + kod("D.StokKod", *s.stokKod);
    if (s.modelKod)
        k += QStringLiteral(" and ") + kod("D.ModelKod", *s.modelKod);
    if (s.cins && !s.cins->kodlar.isEmpty())
        k += veya(QStringLiteral(" D.CinsKod = "), s.cins->kodlar);
    if (s.hareketTipi && !s.hareketTipi->kodlar.isEmpty())
        k += veya(QStringLiteral(" D.TabloAdi = "), s.hareketTipi->kodlar);
    // "Hepsi" is no currency and must not reach the condition. Alone it leaves the list empty and
    // so restricts nothing; ticked next to a real currency, that currency still restricts.
    QStringList pb = s.filtrePB;
    pb.removeAll(QStringLiteral("Hepsi"));
    if (!pb.isEmpty())
        k += veya(QStringLiteral(" D.ParaBirimi="), pb);
    k += ozellikler(s);
    // Lines without a barcode are shut out explicitly as soon as a barcode filter is set, whatever
    // its text would match.
    if (s.barkodNo)
        k += QStringLiteral(" and (D.BarkodNo<>'') and ") + kod("D.BarkodNo", *s.barkodNo);
    if (s.partiNo)
        k += QStringLiteral(" and ") + kod("D.PartiNo", *s.partiNo);
    if (s.depoKod)
        k += QStringLiteral(" and (") + kod("D.DepoKod", *s.depoKod) + QLatin1Char(')');
    k += QStringLiteral(" and (") + dm.GetDepoKartFiltre(QStringLiteral("D.DepoKod")) + QStringLiteral(") ");
    if (s.cariNo)
        k += QStringLiteral(" and ") + kod("D.CariNo", *s.cariNo);
    if (s.tarih) {
        k += QStringLiteral(" and (D.Tarih Between :Tarih1 And :Tarih2)");
        tarihBagla(s, q.params);
    }
    // only the first price part when "Drm" is restricted to 1, 3 or both
    static const QStringList ilkParca{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("1;3")};
    // Compared with the whole joined text: "1;3" qualifies, while "1;2" does not and takes the
    // price as the sum of both parts.
    const bool ilk = s.drm && ilkParca.contains(s.drmKodlari);
    const QString giren = (ilk ? QStringLiteral("D.GirenT1") : QStringLiteral("D.GirenTUTAR")) + ek;
    const QString cikan = (ilk ? QStringLiteral("D.CikanT1") : QStringLiteral("D.CikanTUTAR")) + ek;
    const QString fiyat = ilk ? QStringLiteral("D.BirimFiyat") : QStringLiteral("(D.BirimFiyat + D.BirimFiyat2)");
    // fiyatliHazirla() reads the columns by position, so a new one belongs at the end of the list.
    // Within a day the larger incoming quantities come first, which puts receipts ahead of issues
    // in the running totals.
    q.sql = QStringLiteral(" Select  D.Kur1,D.Kur2,D.Kur3,D.Kur4,D.Kur5,D.Kur6,D.Kur7,D.Kur8,D.Kur9,D.ModelKod,D.StokKod,"
                           "SK.Unvan,D.GirenMiktar as  GirenMiktar ,  D.CikanMiktar as CikanMiktar , D.Tarih,D.HareketNo,"
                           "D.TabloAdi,D.PartiNo,D.BarkodNo,D.ParaBirimi,D.Kur,") +
            fiyat + QStringLiteral(" as BF,") + giren + QStringLiteral(" as GirenTutar,") + cikan +
            QStringLiteral(" as CikanTutar, D.CariNo   From ") + stokHareketKaynagi() +
            QStringLiteral(" D, SSS_KR_STOKKART SK   Where (D.StokKod=SK.StokKod) ") + k +
            QStringLiteral(" Order By D.Tarih,D.GirenMiktar Desc,D.CikanMiktar Desc,D.HareketNo,D.ModelKod,D.StokKod,"
                           "D.PartiNo,D.BarkodNo");
    return q;
}

// Picks which of two rate type settings applies. Its result is one of the types 0 to 4 handled in
// fiyatliHazirla() once kurKuraliHatasi() has passed.
int StokEkstreService::kurTipi() const
{
    return m_dm.FLGOZELICMAL == 1 ? m_dm.MetaKartKurTipi : m_dm.MetaHareketRaporKurTipi;
}

// Checks the preference first and then the rate type it leads to. The choice between the two
// settings repeats the one in kurTipi(), because this method is static; both must be changed
// together.
QString StokEkstreService::kurKuraliHatasi(const TDm& dm)
{
    if (dm.FLGOZELICMAL != 0 && dm.FLGOZELICMAL != 1)
        return QStringLiteral("Stok ayarlarındaki maliyet seçeneği (%1) bir kur dönüşümü belirtmiyor; rapor hazırlanmadı.")
            .arg(dm.FLGOZELICMAL);
    const int tip = dm.FLGOZELICMAL == 1 ? dm.MetaKartKurTipi : dm.MetaHareketRaporKurTipi;
    if (tip < 0 || tip > 4)
        return QStringLiteral("Stok ayarlarındaki kur tipi (%1) tanımlı değil; rapor hazırlanmadı.").arg(tip);
    return {};
}

std::optional<double> StokEkstreService::gunlukKur(const QDate& gun, const QString& pb)
{
    const QString anahtar = pb + QLatin1Char('@') + gun.toString(QStringLiteral("yyyyMMdd"));
    auto it = m_gunluk.constFind(anahtar);
    // A day without a rate is stored as well, so many lines of the same day and currency cost one
    // lookup, found or not.
    if (it == m_gunluk.constEnd())
        it = m_gunluk.insert(anahtar, kayitliKur(m_dm, gun, pb));   // past days are never asked
    if (!(*it > 0))
        return std::nullopt;
    return *it;
}

// Three steps in a fixed order: read the lines, obtain today's rates if the rule needs them, then
// convert and append. After a cancel the totals cover only the lines converted so far, so iptal
// has to be read before them.
FiyatliEkstreSonucu StokEkstreService::fiyatliHazirla(const StokEkstreSecimi& s, MemTable& mt, const Ilerleme& ilerleme)
{
    using T = QMetaType::Type;
    alanlariKur(mt, {{"SiraNo", T::Int},         {"Tarih", T::QDateTime},     {"TabloAdi", T::QString},
                     {"HareketNo", T::LongLong}, {"ModelKod", T::QString},    {"ModelUnvan", T::QString},
                     {"StokKod", T::QString},    {"StokUnvan", T::QString},   {"PartiNo", T::QString},
                     {"BarkodNo", T::QString},   {"GirenMiktar", T::Double},  {"CikanMiktar", T::Double},
                     {"SonucMiktar", T::Double}, {"ParaBirimi", T::QString},  {"CariNo", T::QString},
                     {"CariUnvan", T::QString},  {"Kur", T::Double},          {"BirimFiyat", T::Double},
                     {"GirenTutar", T::Double},  {"CikanTutar", T::Double},   {"SonucTutar", T::Double},
                     {"KumMiktar", T::Double},   {"KumTutar", T::Double}});
    FiyatliEkstreSonucu sonuc;
    const int tip = kurTipi();
    // The day rates are kept for one run only, so a rate recorded between two runs is picked up by
    // the next.
    m_gunluk.clear();

    // the columns: Kur1..Kur9 0..8, ModelKod 9, StokKod 10, Unvan 11, GirenMiktar 12, CikanMiktar 13,
    // Tarih 14, HareketNo 15, TabloAdi 16, PartiNo 17, BarkodNo 18, ParaBirimi 19, BF 21, CariNo 24
    struct Satir {
        std::array<double, 9> kur{};
        QString model, stok, unvan, tablo, parti, barkod, pb, cari;
        double giren = 0, cikan = 0, bf = 0;
        QDate tarih;
        qint64 hareket = 0;
    };
    const EkstreSorgusu q = fiyatliSorgu(s, m_dm);
    SqlQuery r = m_dm.DbBaglanti.query(q.sql);
    r.bindAll(q.params).exec();
    std::vector<Satir> satirlar;
    while (r.next()) {
        Satir x;
        x.giren = r.value(12).toDouble();
        x.cikan = r.value(13).toDouble();
        if (x.giren == 0 && x.cikan == 0)
            continue;   // neither listed nor counted
        for (int i = 0; i < 9; ++i)
            x.kur[size_t(i)] = r.value(i).toDouble();
        x.model = r.value(9).toString();
        x.stok = r.value(10).toString();
        x.unvan = r.value(11).toString();
        x.tarih = r.value(14).toDate();
        x.hareket = r.value(15).toLongLong();
        x.tablo = r.value(16).toString();
        x.parti = r.value(17).toString();
        x.barkod = r.value(18).toString();
        // The currency is compared as exact text with the print currency and used as a lookup key,
        // so padding around it would make equal currencies look different.
        x.pb = r.value(19).toString().trimmed();
        x.bf = r.value(21).toDouble();
        x.cari = r.value(24).toString();
        satirlar.push_back(std::move(x));
        if (ilerleme && satirlar.size() % kAdim == 0 && !ilerleme(int(satirlar.size()), 0)) {
            sonuc.iptal = true;
            return sonuc;
        }
    }

    // today's rates: asked once per currency, before any line is converted
    QHash<QString, double> bugun;
    if (tip == 2) {
        QSet<QString> gerekli;
        // The same two exits as in dokumDegeri(): a line already in the print currency or without
        // an amount needs no rate, so none is requested on its account. Other lines need both
        // currencies, because the conversion goes through the home currency.
        for (const Satir& x : satirlar)
            if (x.pb != s.dokumPB && x.bf * (x.giren + x.cikan) != 0)
                gerekli << x.pb << s.dokumPB;
        // The home currency, at position 0, can be in the set but has no rate to ask for.
        for (const QString& pb : std::as_const(gerekli))
            if (m_dm.GetParaBirimiSiraNoList(pb) != 0)
                bugun.insert(pb, bugununKuru(m_dm, pb));
    }

    Adlar model([this](const QString& k) { return m_dm.GetModelKodUnvanList(k); });
    Adlar cari([this](const QString& k) { return m_dm.GetCariUnvanList(k); });
    const int n = int(satirlar.size());
    double kumMiktar = 0, kumTutar = 0;
    for (int i = 0; i < n; ++i) {
        if (ilerleme && i % kAdim == 0 && !ilerleme(i, n)) {
            mt.clear();
            sonuc.iptal = true;
            return sonuc;
        }
        const Satir& x = satirlar[size_t(i)];
        // Rate source for the current line, chosen by the rate type. It may hand back 0, as type 2
        // does for a currency that was not collected; dokumDegeri() treats that as missing.
        const EkstreKuru kur = [&](const QString& pb, int konum) -> std::optional<double> {
            switch (tip) {
            case 0: {
                // the line's own rate at its position; one of 0 takes the day's selling rate
                const double r = konum <= 9 ? x.kur[size_t(konum - 1)] : 0;
                if (r > 0)
                    return r;
                return gunlukKur(x.tarih, pb);
            }
            case 1:
            case 4: return gunlukKur(x.tarih, pb);
            case 2: return bugun.value(pb, 0);
            case 3:
                try {
                    // The fixed rates are stored as text by currency position; one that does not
                    // read as a number counts as a missing rate and does not stop the report.
                    return fmt::readStoredNumber(m_dm.glbSLSabitKur.value(konum));
                } catch (const ConvertError&) {
                    return std::nullopt;
                }
            default: return std::nullopt;
            }
        };
        // The two quantities are added because the amount is worked out without a sign; the
        // direction is applied below.
        const DokumDegeri d = dokumDegeri(m_dm, x.pb, x.bf, x.giren + x.cikan, s.dokumPB, kur);
        const double sonucMiktar = x.giren - x.cikan;
        kumMiktar += sonucMiktar;
        std::optional<double> giren, cikan, sonucTutar;
        // The amount goes to the incoming or the outgoing side, and an outgoing one counts
        // negative: 15 on an outgoing line gives CikanTutar 15, SonucTutar -15, and lowers the
        // running amount by 15.
        if (d.tutar) {
            (x.giren != 0 ? giren : cikan) = *d.tutar;
            sonucTutar = giren.value_or(0) - cikan.value_or(0);
            kumTutar += *sonucTutar;
            sonuc.toplamTutar += *sonucTutar;
        } else {
            // Without a rate the line is still listed and its quantity still counts. Its amount
            // cells stay empty and the running amount repeats the previous line's value.
            sonuc.kursuz.ekle();
        }
        sonuc.toplamMiktar += sonucMiktar;
        mt.appendRow(QVariantList{i + 1, QDateTime(x.tarih, QTime(0, 0)), x.tablo, x.hareket, x.model, model(x.model),
                                  x.stok, x.unvan, x.parti, x.barkod, x.giren, x.cikan, sonucMiktar, x.pb, x.cari,
                                  cari(x.cari), bosVeya(d.kur), bosVeya(d.birimFiyat), bosVeya(giren), bosVeya(cikan),
                                  bosVeya(sonucTutar), kumMiktar, kumTutar});
    }
    // As in hazirla(), a cancel at the closing step discards the rows that were already complete.
    if (ilerleme && !ilerleme(n, n)) {
        mt.clear();
        sonuc.iptal = true;
    }
    return sonuc;
}

} // namespace talvo
