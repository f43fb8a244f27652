/*
 * Builds the SQL of the invoice list from the filters and reads its rows into a MemTable by one of
 * two paths. kosul() and liste() assemble conditions, parameters and the shared row source;
 * akabilir() then decides how listele() reads. listeleBirden() runs the grouped statement, applies
 * the balance limit, adds the account names and sorts in memory. FaturaListeAkisi instead walks
 * single lines in the order of one column, gathers the invoices of each value, merges them and
 * hands them out in batches. Both paths of listele() fill a separate table first and swap it in
 * through yerineKoy(), so a run that throws or is stopped leaves the caller's rows alone.
 */
#include "invoicing/FaturaListeService.h"

#include "core/Dm.h"
#include "invoicing/FormOrtak.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/MemTable.h"
#include "platform/SqlStatement.h"

#include <QSet>
#include <algorithm>
#include <array>
#include <deque>
#include <optional>

namespace talvo {

namespace {

// A line in the print currency has the factor 1 without the procedure; the others ask it as
// a value, which the engine runs only for them (joined, it ran for every line).
const QString kFaktor = QStringLiteral(
    "coalesce(iif(df.parabirimi = :dokumpb, 1e0, null), (select first 1 g.kur from getdokumkur(:kurtipi, "
    "df.parabirimi, :dokumpb, bf.tarih, bf.kur1, bf.kur2, bf.kur3, bf.kur4, bf.kur5, bf.kur6, bf.kur7, bf.kur8, "
    "bf.kur9, :bugun) g))");

// Parameters go into one map by name, where an equal name would overwrite the earlier value;
// pieces joined here need names of their own, hence the different prefixes "cari" and "stok" in
// kosul().
void ekle(SqlKosul& s, const SqlKosul& k)
{
    // Nothing is put between the two texts, so each piece has to bring its own leading " and ".
    s.sql += k.sql;
    for (auto it = k.params.cbegin(); it != k.params.cend(); ++it)
        s.params.insert(it.key(), it.value());
}

// The amount column of a line and its own condition by DRM.
QString tutarKolonu(const FaturaListeFiltre& f)
{
    return f.drm == QLatin1String("R") ? QStringLiteral("df.tutar") : QStringLiteral("df.tutar + df.tcode");
}

// Both variants start with " and" because liste() puts them straight after "bf.silindi = 0".
QString drmKosulu(const FaturaListeFiltre& f)
{
    return f.drm == QLatin1String("R") ? QStringLiteral(" and df.tutar > 0")
                                        : QStringLiteral(" and bf.flgonmhsetkilemesin = '0'");
}

struct Cari {
    QString unvan, vergiNo, vergiDairesi;
};

// Names and tax data of the listed accounts: by their keys when they are few, else the cards
// read once (the list's rows are not read a second time for them). With `hepsi` every card
// read goes into the table, not only the ones asked for.
void carileriOku(TDm& dm, const QSet<QString>& kartlar, QHash<QString, Cari>& cariler, bool hepsi = false)
{
    // Runs one select and files its cards under the trimmed number. The callers trim their keys as
    // well, so padded numbers still meet.
    const auto oku = [&](const QString& kosul, const QVariantMap& b) {
        SqlQuery c =
            dm.DbBaglanti.query(QStringLiteral("select kartno, unvan, vergino, vergidaire from v_carihesaplar where ") + kosul);
        c.bindAll(b).exec();
        while (c.next()) {
            const QString no = c.value(0).toString().trimmed();
            if (hepsi || kartlar.contains(no))
                cariler.insert(no, {c.value(1).toString(), c.value(2).toString(), c.value(3).toString()});
        }
    };
    // Up to 200 keys are asked for in groups of 50, at most four statements; from 201 on a single
    // read of all cards replaces them.
    if (kartlar.size() > 200) {
        oku(QStringLiteral("1 = 1"), {});
        return;
    }
    QStringList yer;
    QVariantMap b;
    for (const QString& no : kartlar) {
        // The size is taken before the insert below, so placeholder and key get the same number:
        // :k0 with k0, up to :k49 with k49.
        yer << QStringLiteral(":k%1").arg(b.size());
        b.insert(QStringLiteral("k%1").arg(b.size()), no);
        // A full group is sent and both collections start again at k0. With 120 keys this happens
        // twice, and the last 20 go out after the loop.
        if (b.size() == 50) {
            oku(QStringLiteral("kartno in (%1)").arg(yer.join(u',')), b);
            yer.clear();
            b.clear();
        }
    }
    // Nothing remains for an empty set or an exact multiple of 50, and "in ()" would not be valid
    // SQL.
    if (!b.isEmpty())
        oku(QStringLiteral("kartno in (%1)").arg(yer.join(u',')), b);
}

// The finished run's rows in place of the table's, in one update.
void yerineKoy(MemTable& mt, const MemTable& yeni)
{
    // Rows are copied by position, so both tables must have their fields in the order of
    // alanlar().
    mt.beginUpdate();
    mt.clear();
    for (int i = 0; i < yeni.rowCount(); ++i)
        mt.appendRow(yeni.rowValues(i));
    mt.endUpdate();
}

// Firebird's order of the grouped statement's values: NULL first, dates by date, text of no
// character set by its bytes with the shorter padded by spaces.
int vtSirasi(const QVariant& a, const QVariant& b)
{
    // Either form of emptiness counts as NULL; two NULLs are equal, which lets invoices with the
    // same missing value merge.
    const bool na = !a.isValid() || a.isNull(), nb = !b.isValid() || b.isNull();
    if (na || nb)
        return na == nb ? 0 : (na ? -1 : 1);
    if (a.typeId() == QMetaType::QDate || b.typeId() == QMetaType::QDate) {
        const QDate x = a.toDate(), y = b.toDate();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    // The text comparison goes byte by byte over the longer length: "A" equals "A  ", and "10"
    // comes before "9".
    const QByteArray x = a.toString().toUtf8(), y = b.toString().toUtf8();
    const qsizetype n = std::max(x.size(), y.size());
    for (qsizetype i = 0; i < n; ++i) {
        // The bytes are compared unsigned, otherwise the UTF-8 bytes of letters such as "Ş" could
        // count as negative and sort before ASCII.
        const uchar cx = i < x.size() ? uchar(x[i]) : uchar(' '), cy = i < y.size() ? uchar(y[i]) : uchar(' ');
        if (cx != cy)
            return cx < cy ? -1 : 1;
    }
    return 0;
}

} // namespace

const QList<std::pair<QString, QString>>& FaturaListeService::turler()
{
    static const QList<std::pair<QString, QString>> l{
        {QStringLiteral("Satış"), QStringLiteral("SF")},     {QStringLiteral("Satış İade"), QStringLiteral("SI")},
        {QStringLiteral("Alış"), QStringLiteral("AF")},      {QStringLiteral("Alış İade"), QStringLiteral("AI")},
        {QStringLiteral("İstasyon"), QStringLiteral("FSN")}, {QStringLiteral("Üretim"), QStringLiteral("USN")},
        {QStringLiteral("Fire"), QStringLiteral("FRN")}};
    return l;
}

const QStringList& FaturaListeService::dokumParaBirimleri()
{
    static const QStringList l{QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP")};
    return l;
}

const QStringList& FaturaListeService::gruplamalar()
{
    static const QStringList l{QStringLiteral("Hiçbirşey"), QStringLiteral("Tarih"), QStringLiteral("CariNo")};
    return l;
}

// The limit changes the template only when grouping by account; with another grouping a run with a
// limit still uses "FaturaListe".
QString FaturaListeService::sablon(const FaturaListeFiltre& f)
{
    if (f.gruplama != 2)
        return QStringLiteral("FaturaListe");
    return f.bakiyeVar ? QStringLiteral("FaturaListeCariBakiye") : QStringLiteral("FaturaListeCari");
}

void FaturaListeService::alanlar(MemTable& mt)
{
    // A table that already has fields is left as it is, so the same table can be passed in for run
    // after run.
    if (mt.fieldCount() > 0)
        return;
    const QString para = QStringLiteral("###,##0.00");
    // The field order is a contract: listeleBirden() and FaturaListeAkisi::oku() append their
    // values by position, so a field added or moved here must be changed in both.
    mt.addField(QStringLiteral("Tip"));
    mt.addField(QStringLiteral("Tarih"), QMetaType(QMetaType::QDate), QStringLiteral("dd.mm.yyyy"));
    mt.addField(QStringLiteral("FaturaNo"));
    mt.addField(QStringLiteral("CariNo"));
    mt.addField(QStringLiteral("CariUnvan"));
    mt.addField(QStringLiteral("Tutar"), QMetaType(QMetaType::Double), para);
    mt.addField(QStringLiteral("Kdv"), QMetaType(QMetaType::Double), para);
    mt.addField(QStringLiteral("TopTutar"), QMetaType(QMetaType::Double), para);
    mt.addField(QStringLiteral("Aciklama"));
    mt.addField(QStringLiteral("VergiNo"));
    mt.addField(QStringLiteral("VergiDairesi"));
    mt.addField(QStringLiteral("Adet"), QMetaType(QMetaType::Int));
    mt.addField(QStringLiteral("RecId"), QMetaType(QMetaType::Int));
}

// The result is a chain of " and ..." pieces to be put after an existing where condition; it
// cannot stand alone.
SqlKosul FaturaListeService::kosul(const FaturaListeFiltre& f) const
{
    SqlKosul s;
    if (f.tarihVar) {
        // Both ends of "between" belong to the range, so the same day in both fields selects that
        // day.
        s.sql += QStringLiteral(" and bf.tarih between :tarih1 and :tarih2");
        s.params.insert(QStringLiteral("tarih1"), filtreTarihi(f.tarih1));
        s.params.insert(QStringLiteral("tarih2"), filtreTarihi(f.tarih2));
    }
    if (f.cariVar)
        ekle(s, CariEkstreFiltreService::listeKosulu(QStringLiteral("bf.carino"), f.cariNo, QStringLiteral("cari")));
    if (f.modelVar) {
        // the whole text is one prefix
        s.sql += QStringLiteral(" and df.stokkod like :model");
        s.params.insert(QStringLiteral("model"), f.modelKod + QLatin1Char('%'));
    }
    if (f.stokVar)
        ekle(s, CariEkstreFiltreService::listeKosulu(QStringLiteral("df.stokkod"), f.stokKod, QStringLiteral("stok")));
    if (f.tipVar) {
        // only the list's own codes; nothing ticked lists nothing
        QStringList yer;
        // Walking turler() instead of f.tipler drops unknown codes and fixes the numbering: with
        // AF and SF ticked, tip0 is SF and tip1 is AF.
        for (const auto& [ad, kod] : turler())
            if (f.tipler.contains(kod)) {
                const QString p = QStringLiteral("tip%1").arg(yer.size());
                yer << QLatin1Char(':') + p;
                s.params.insert(p, kod);
            }
        // An empty "in ()" would be a syntax error, so a type filter without a usable code becomes
        // a condition that is never true.
        s.sql += yer.isEmpty() ? QStringLiteral(" and 1 = 0")
                               : QStringLiteral(" and bf.tip in (%1)").arg(yer.join(QStringLiteral(", ")));
    }
    // Added whatever the flags say, so a run without any filter is still held to the user's
    // account rights.
    s.sql += QStringLiteral(" and ") + m_dm.GetCariKartFiltre(QStringLiteral("bf.carino"));
    return s;
}

// Prepares the text and parameters of a run without executing anything. kaynak is kept apart
// because kurEksik() and FaturaListeAkisi build their own statements on it with the same
// parameters.
FaturaListeService::Liste FaturaListeService::liste(const FaturaListeFiltre& f) const
{
    const bool limit = f.bakiyeVar;
    const SqlKosul k = kosul(f);
    Liste l;
    QVariantMap& p = l.params;
    p = k.params;
    p.insert(QStringLiteral("kurtipi"), m_dm.FinansKurTipi);
    p.insert(QStringLiteral("dokumpb"), f.dokumPB);
    p.insert(QStringLiteral("bugun"), TDm::GetSqlDate().toString(QStringLiteral("dd.MM.yyyy")));
    // The text ends inside the where clause, so users of kaynak can go on with " and ..." or "
    // order by ...".
    l.kaynak = QStringLiteral(" from om_hr_basfatura bf join om_hr_detfatura df on df.sistemno = bf.sistemno where "
                              "bf.silindi = 0") +
               drmKosulu(f) + k.sql;
    const QString& kaynak = l.kaynak;

    // The same list serves as group by and order by. A limit outranks the chosen grouping, since
    // it needs one row for each account and fb_musteri.
    QString grup;
    if (limit)
        grup = QStringLiteral("carino, fb_musteri");
    else if (f.gruplama == 1)
        grup = QStringLiteral("tarih, tip, faturano, carino, fb_musteri, aciklama");
    else if (f.gruplama == 2)
        grup = QStringLiteral("carino, tip, tarih, faturano, fb_musteri, aciklama");
    else
        grup = QStringLiteral("tip, tarih, faturano, carino, fb_musteri, aciklama");
    // With a limit the invoice's own columns are typed NULLs, which keeps the positions equal in
    // both forms: 0 to 5 the header values, 6 to 8 the sums, 9 the count, 10 the lines without a
    // factor.
    const QString basliklar = limit ? QStringLiteral("cast(null as varchar(5)), cast(null as date), cast(null as varchar(30)), "
                                                     "carino, cast(null as varchar(300)), fb_musteri")
                                    : QStringLiteral("tip, tarih, faturano, carino, aciklama, fb_musteri");
    const QString adet = limit ? QStringLiteral("count(distinct t.sistemno)") : QStringLiteral("1");
    // each line converted and rounded by itself before the sums; lines without a factor are
    // counted so that the run stops instead of listing a made-up amount. The lines are summed
    // per invoice first: sorting every line by the wide header columns was most of the cost.
    l.sql = QStringLiteral("select ") + basliklar +
            QStringLiteral(", sum(t.s1), sum(t.s2), sum(t.s3), ") + adet +
            QStringLiteral(", sum(t.e) from (select sistemno, sum(round(a * f, 2)) as s1, sum(round(k * f, 2)) as s2, "
                           "sum(round(a * f + k * f, 2)) as s3, sum(iif(f is null, 1, 0)) as e from (select bf.sistemno, ") +
            tutarKolonu(f) + QStringLiteral(" as a, df.kdvtutar as k, ") + kFaktor + QStringLiteral(" as f") + kaynak +
            QStringLiteral(") group by sistemno) t join om_hr_basfatura b on b.sistemno = t.sistemno group by ") + grup +
            QStringLiteral(" order by ") + grup;
    return l;
}

// The comparison is exact and case-sensitive: "USD" passes, "usd" throws.
void FaturaListeService::denetle(const FaturaListeFiltre& f) const
{
    if (!dokumParaBirimleri().contains(f.dokumPB))
        throw Error(QStringLiteral("Döküm para birimi TL, USD, EUR veya GBP olmalıdır: \"%1\"").arg(f.dokumPB));
}

// Called once a missing factor has been met. It searches the same source for one such line, so
// that the message can name its currency and date, and always ends in a throw.
void FaturaListeService::kurEksik(const FaturaListeFiltre& f, const Liste& l) const
{
    SqlQuery eksik = m_dm.DbBaglanti.query(QStringLiteral("select first 1 df.parabirimi, bf.tarih") + l.kaynak +
                                           QStringLiteral(" and ") + kFaktor + QStringLiteral(" is null"));
    eksik.bindAll(l.params).exec();
    eksik.next();
    throw Error(QStringLiteral("%1 için %2 tarihli kur bulunamadı; tutarlar %3 olarak gösterilemiyor.")
                    .arg(eksik.value(0).toString().trimmed(),
                         eksik.value(1).toDate().toString(QStringLiteral("dd.MM.yyyy")), f.dokumPB));
}

// A true answer promises that vtSirasi() and the database agree on the order of the column that is
// walked. The check ignores the filters: one odd value in the whole invoice table sends every run
// of that grouping to listeleBirden().
bool FaturaListeService::akabilir(const FaturaListeFiltre& f) const
{
    if (f.bakiyeVar || f.gruplama < 0 || f.gruplama > 2)
        return false;
    // Dates sort alike on both sides, so this grouping needs no look at the data.
    if (f.gruplama == 1)
        return true;
    // the same expressions as the indexes of odd values, so that they answer at once
    const QString tuhaf = f.gruplama == 0
                              ? QStringLiteral("iif(bf.faturano similar to '[-./0-9A-Z]+', 0, 1) = 1")
                              : QStringLiteral("iif(bf.carino similar to '[-./0-9A-Z]+', 0, 1) = 1");
    // No row means no odd value, and scalar() then gives an invalid QVariant. A NULL or empty
    // value counts as odd as well: NULL makes iif take its else branch, and the "+" asks for at
    // least one character.
    return !m_dm.DbBaglanti.scalar(QStringLiteral("select first 1 1 from om_hr_basfatura bf where ") + tuhaf).isValid();
}

bool FaturaListeService::listele(const FaturaListeFiltre& f, MemTable& mt, const std::function<bool(int, int)>& adim) const
{
    denetle(f);
    if (!akabilir(f))
        return listeleBirden(f, mt, adim);
    // Filled in place of mt, because oku() appends batch by batch and may throw or be stopped
    // after some rows are in.
    MemTable yeni;
    alanlar(yeni);
    FaturaListeAkisi akis(m_dm, f);
    if (!akis.oku(yeni, -1, adim))
        return false;
    alanlar(mt);
    yerineKoy(mt, yeni);
    return true;
}

// Holds the whole result before building any row, so a missing rate is found first and the
// accounts can be read together.
bool FaturaListeService::listeleBirden(const FaturaListeFiltre& f, MemTable& mt, const std::function<bool(int, int)>& adim) const
{
    denetle(f);
    // Set only with bakiyeVar, so further down it also serves as the switch between account rows
    // and invoice rows.
    std::optional<double> limit;
    if (f.bakiyeVar) {
        double v = 0;
        if (!fmt::tryStrToFloat(f.bakiye.trimmed(), &v))
            throw Error(QStringLiteral("Bakiye limiti geçerli bir sayı değil: \"%1\"").arg(f.bakiye.trimmed()));
        limit = v;
    }
    const SqlKosul k = kosul(f);
    const Liste l = liste(f);
    const QVariantMap& p = l.params;
    SqlQuery q = m_dm.DbBaglanti.query(l.sql);
    q.bindAll(p).exec();
    QList<QVariantList> satirlar;
    bool kurEksik = false;
    while (q.next()) {
        // Column 10 counts the lines without a factor. A single one makes the group's sums
        // incomplete, so the reading stops and kurEksik() throws below.
        if (q.value(10).toInt() > 0) {
            kurEksik = true;
            break;
        }
        satirlar.append({q.value(0), q.value(1), q.value(2), q.value(3), q.value(4), q.value(5), q.value(6),
                         q.value(7), q.value(8), q.value(9)});
    }
    if (kurEksik)
        this->kurEksik(f, l);

    // names and tax data of the listed accounts
    QSet<QString> kartlar;
    for (const QVariantList& s : satirlar)
        kartlar.insert(s[3].toString().trimmed());
    QHash<QString, Cari> cariler;
    carileriOku(m_dm, kartlar, cariler);
    MemTable yeni;
    alanlar(yeni);
    const QDate bugun = TDm::GetSqlDate();
    const int toplam = int(satirlar.size());
    for (int i = 0; i < toplam; ++i) {
        if (adim && !adim(i, toplam))
            return false;
        const QVariantList& s = satirlar[i];
        // The limit is held against the Tutar sum, without the Kdv amount. An equal amount stays:
        // with a limit of 1000, 1000.00 is listed and 999.99 is not.
        const double tutar = s[6].toDouble();
        if (limit && tutar < *limit)
            continue;
        const QString cari = s[3].toString().trimmed();
        const Cari kart = cariler.value(cari);
        QString faturaNo = s[2].toString();
        // In the FaturaNo field a limit run shows an invoice count. It costs one query for each
        // account, so it comes after the limit check and is spared for the accounts dropped there.
        if (limit)
            faturaNo = f.drm == QLatin1String("R") ? FaturaAdet(cari, k) : QStringLiteral("0");
        // When CountStr gives 1 here, the name comes from the invoice's own fb_musteri; otherwise
        // from the account card, which is blank if no card was found.
        const QString unvan =
            TDm::CountStr(QStringLiteral("KAPALI"), cari) == 1 ? s[5].toString() : kart.unvan;
        yeni.appendRow(QVariantList{limit ? QVariant() : s[0], limit ? QVariant(bugun) : QVariant(s[1].toDate()),
                                    faturaNo, cari, unvan, tutar, s[7].toDouble(), s[8].toDouble(),
                                    limit ? QVariant() : s[4], kart.vergiNo, kart.vergiDairesi, s[9].toInt(),
                                    QVariant()});
    }
    // The last chance to stop; mt has not been touched yet.
    if (adim && !adim(toplam, toplam))
        return false;
    // Indexed by gruplama; the clamp covers values outside 0 to 2, which akabilir() sends down
    // this path.
    static const char* const kSirala[] = {"FaturaNo", "Tarih", "CariNo"};
    yeni.sort(QString::fromLatin1(kSirala[std::clamp(f.gruplama, 0, 2)]));
    // Numbered only after the limit and the sort, so RecId runs from 1 without gaps in the final
    // order.
    for (int i = 0; i < yeni.rowCount(); ++i)
        yeni.setValue(i, QStringLiteral("RecId"), i + 1);
    alanlar(mt);
    yerineKoy(mt, yeni);
    return true;
}

QString FaturaListeService::cariAramaSql() const
{
    return QStringLiteral("select Distinct(kartno) as CariNo,Unvan From v_carihesaplar where ") +
           m_dm.GetCariKartFiltre(QStringLiteral("kartno"));
}

// pFilter has to use the aliases bf and df, as kosul() writes them. The join yields a row for each
// line, so the count is distinct: an invoice with three matching lines counts once.
QString FaturaListeService::FaturaAdet(const QString& pCariNo, const SqlKosul& pFilter) const
{
    // A copy, so the account's parameter does not end up in the caller's filter, which is used
    // again for the next account.
    QVariantMap p = pFilter.params;
    p.insert(QStringLiteral("adetcari"), pCariNo);
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("select count(distinct bf.sistemno) from om_hr_basfatura bf join om_hr_detfatura df on "
                               "df.sistemno = bf.sistemno where bf.carino = :adetcari and bf.silindi = 0 and df.tutar > 0") +
                    pFilter.sql,
                p)
        .toString();
}
// ---- the list as it comes --------------------------------------------------------------

struct FaturaListeAkisi::Ic {
    // tip, tarih, faturano, carino, aciklama, fb_musteri: the statement's columns 1 to 6
    static constexpr int kDeger = 6;
    // One invoice while its lines are added up, later one finished row of the list. eksik counts
    // the lines that had no factor.
    struct Fatura {
        qint64 sistemno = 0;
        std::array<QVariant, kDeger> v;
        double s1 = 0, s2 = 0, s3 = 0;
        int eksik = 0;
    };

    // Members are initialised in the order of their declaration, and liste is built by servis, so
    // servis must stay declared before it. An invalid date already throws here.
    Ic(TDm& d, const FaturaListeFiltre& filtre) : dm(d), f(filtre), servis(d), liste(servis.liste(filtre)) {}

    TDm& dm;
    FaturaListeFiltre f;
    FaturaListeService servis;
    FaturaListeService::Liste liste;
    // Optional because the statement is only put together in the constructor's body, after the
    // members exist.
    std::optional<SqlQuery> q;
    // An index into Fatura::v; in the statement the same value stands one column further on, after
    // sistemno.
    int sira = 2;                 // the column of the order
    std::array<int, 5> digerleri{};   // the grouping's other columns, in its order
    std::vector<Fatura> komsular;  // the invoices of the value being read, by first line
    // From sistemno to the position in komsular. Positions stay right when the vector grows, where
    // pointers would not; both are emptied together.
    QHash<qint64, int> yeri;
    bool sonSatirVar = false, sonda = false;
    // komsulariBitir() adds at the back and oku() takes from the front. Rows not yet asked for
    // wait here between calls.
    std::deque<Fatura> hazir;      // merged rows in their final order
    QHash<QString, Cari> cariler;
    bool hepsiOkundu = false;
    bool kurYok = false;   // once missing, every later read fails alike
    int verilen = 0;

    // The statement orders by one header column only, so lines of different invoices with the same
    // value may come mixed; the lookup by sistemno brings them together.
    void satiriEkle()
    {
        const qint64 no = q->value(0).toLongLong();
        auto it = yeri.constFind(no);
        if (it == yeri.cend()) {
            Fatura yeni;
            yeni.sistemno = no;
            for (int i = 0; i < kDeger; ++i)
                yeni.v[i] = q->value(1 + i);
            it = yeri.insert(no, int(komsular.size()));
            komsular.push_back(std::move(yeni));
        }
        Fatura& fa = komsular[*it];
        // the sums skip a line without a factor; it is counted instead
        if (q->value(10).toInt() > 0) {
            ++fa.eksik;
            return;
        }
        // The total is rounded by itself, so it can differ from the two parts: 1.004 and 1.004
        // give 1.00 and 1.00, but 2.01 together.
        fa.s1 += q->value(7).toDouble();
        fa.s2 += q->value(8).toDouble();
        fa.s3 += q->value(9).toDouble();
    }

    // The invoices of one value of the order: sorted by the grouping's other columns, equal
    // ones merged into one row.
    void komsulariBitir()
    {
        if (komsular.empty())
            return;
        // Checked before anything moves to hazir, so no row of this value is handed out with
        // incomplete sums. The flag is set first because kurEksik() does not return.
        for (const Fatura& fa : komsular)
            if (fa.eksik > 0) {
                kurYok = true;
                servis.kurEksik(f, liste);
            }
        // The column of the order is left out, as all invoices in komsular share its value.
        const auto kiyas = [this](const Fatura& a, const Fatura& b) {
            for (int c : digerleri)
                if (const int r = vtSirasi(a.v[c], b.v[c]))
                    return r;
            return 0;
        };
        // Stable, so that invoices equal in every column keep the order in which they were read.
        std::stable_sort(komsular.begin(), komsular.end(),
                         [&](const Fatura& a, const Fatura& b) { return kiyas(a, b) < 0; });
        for (std::size_t i = 0; i < komsular.size(); ++i) {
            // For i = 0 the back of hazir may belong to the previous value, and kiyas would not
            // notice since it skips the column of the order; only i > 0 may merge. The comparison
            // uses hazir.back() because komsular[i - 1] may already have been moved away.
            if (i > 0 && kiyas(hazir.back(), komsular[i]) == 0) {
                hazir.back().s1 += komsular[i].s1;
                hazir.back().s2 += komsular[i].s2;
                hazir.back().s3 += komsular[i].s3;
            } else {
                hazir.push_back(std::move(komsular[i]));
            }
        }
        komsular.clear();
        yeri.clear();
    }

    // Reads on until `n` rows are ready or the list has ended.
    void doldur(std::size_t n)
    {
        // May leave more than n rows ready, since the invoices of a value arrive together.
        // Conversely, a value's rows are held back until the next value or the end shows that it
        // is complete.
        while (!sonda && hazir.size() < n) {
            if (!q->next()) {
                sonda = true;
                // No further value will come to close the last group, so it is closed here.
                komsulariBitir();
                break;
            }
            // The group must be closed before the current line is added, or that line would be
            // sorted and merged among the previous value's invoices.
            if (!komsular.empty() && vtSirasi(q->value(1 + sira), komsular.front().v[sira]) != 0)
                komsulariBitir();
            satiriEkle();
        }
    }

    // Looks up only the accounts of the next n rows that are not known yet, so the first page does
    // not wait for the names of later ones.
    void adlariOku(std::size_t n)
    {
        if (hepsiOkundu)
            return;
        QSet<QString> yeni;
        for (std::size_t i = 0; i < n && i < hazir.size(); ++i) {
            const QString no = hazir[i].v[3].toString().trimmed();
            if (!cariler.contains(no))
                yeni.insert(no);
        }
        if (yeni.isEmpty())
            return;
        // The same threshold as in carileriOku(): above it that function reads all cards, and the
        // flag makes it keep them all, so no later batch needs a query. Change both numbers
        // together.
        hepsiOkundu = yeni.size() > 200;
        carileriOku(dm, yeni, cariler, hepsiOkundu);
        // asked for and not found: not asked again
        for (const QString& no : std::as_const(yeni))
            if (!cariler.contains(no))
                cariler.insert(no, {});
    }
};

FaturaListeAkisi::FaturaListeAkisi(TDm& dm, const FaturaListeFiltre& f) : d(std::make_unique<Ic>(dm, f))
{
    d->servis.denetle(f);
    // The three tables are indexed by gruplama and belong together: kSira gives the position in
    // Fatura::v of the column that kKolon names.
    static constexpr int kSira[] = {2, 1, 3};
    // The remaining columns in the order liste() groups them. For grouping 0 these are tip, tarih,
    // carino, fb_musteri, aciklama, hence 0, 1, 3, 5, 4.
    static constexpr std::array<int, 5> kDigerleri[] = {{0, 1, 3, 5, 4}, {0, 2, 3, 5, 4}, {0, 1, 2, 5, 4}};
    static const char* const kKolon[] = {"faturano", "tarih", "carino"};
    const int g = std::clamp(f.gruplama, 0, 2);
    d->sira = kSira[g];
    d->digerleri = kDigerleri[g];
    // the inner ordered statement walks the order's index and reads each factor once; the
    // outer one rounds the line as the grouped statement does
    const QString sql =
        QStringLiteral("select t.sistemno, t.tip, t.tarih, t.faturano, t.carino, t.aciklama, t.fb_musteri, "
                       "round(t.a * t.f, 2), round(t.k * t.f, 2), round(t.a * t.f + t.k * t.f, 2), "
                       "iif(t.f is null, 1, 0) from (select bf.sistemno, bf.tip, bf.tarih, bf.faturano, bf.carino, "
                       "bf.aciklama, bf.fb_musteri, ") +
        tutarKolonu(f) + QStringLiteral(" as a, df.kdvtutar as k, ") + kFaktor + QStringLiteral(" as f") +
        d->liste.kaynak + QStringLiteral(" order by bf.") + QLatin1String(kKolon[g]) + QStringLiteral(") t");
    d->q.emplace(dm.DbBaglanti.query(sql));
    d->q->bindAll(d->liste.params).exec();
}

FaturaListeAkisi::~FaturaListeAkisi() = default;

// Both parts are needed: the statement may have ended while rows still wait in hazir. Before the
// first oku() the answer is false even for an empty list.
bool FaturaListeAkisi::bitti() const
{
    return d->sonda && d->hazir.empty();
}

int FaturaListeAkisi::verilen() const
{
    return d->verilen;
}

QString FaturaListeAkisi::plan() const
{
    return statementPlan(*d->q);
}

bool FaturaListeAkisi::oku(MemTable& mt, int n, const std::function<bool(int, int)>& adim)
{
    constexpr std::size_t kParca = 500;   // rows made ready between two steps
    // The broken group is still in komsular, so reading on is refused and the same error is raised
    // again.
    if (d->kurYok)
        d->servis.kurEksik(d->f, d->liste);
    const bool hepsi = n < 0;
    int kalan = n;
    while (hepsi || kalan > 0) {
        // Asked before each batch. After a stop the rows already appended stay in mt, and a later
        // call goes on from the same place.
        if (adim && !adim(d->verilen, 0))
            return false;
        // With n = 1200 the batches are 500, 500 and 200.
        const std::size_t istenen = hepsi ? kParca : std::min<std::size_t>(kParca, std::size_t(kalan));
        d->doldur(istenen);
        const std::size_t k = std::min(istenen, d->hazir.size());
        if (k == 0)
            break;
        d->adlariOku(k);
        mt.beginUpdate();
        for (std::size_t i = 0; i < k; ++i) {
            // A reference into the queue, valid only until the pop_front() below, so the row has
            // to be appended first.
            const Ic::Fatura& fa = d->hazir.front();
            const QString cari = fa.v[3].toString().trimmed();
            const Cari kart = d->cariler.value(cari);
            const QString unvan = TDm::CountStr(QStringLiteral("KAPALI"), cari) == 1 ? fa.v[5].toString() : kart.unvan;
            // Values in the field order of alanlar(). Adet is 1 as in the grouped statement
            // without a limit, and RecId goes on counting across calls.
            mt.appendRow(QVariantList{fa.v[0], QVariant(fa.v[1].toDate()), fa.v[2].toString(), cari, unvan, fa.s1,
                                      fa.s2, fa.s3, fa.v[4], kart.vergiNo, kart.vergiDairesi, 1, ++d->verilen});
            d->hazir.pop_front();
        }
        mt.endUpdate();
        if (!hepsi)
            kalan -= int(k);
    }
    // Only at the end is the total known, so it is reported as both numbers. A refusal still
    // returns false although all rows are in mt; listele() then discards its table.
    if (adim && bitti() && !adim(d->verilen, d->verilen))
        return false;
    return true;
}

} // namespace talvo
