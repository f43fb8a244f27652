/*
 * Turns a prepared stock trial balance run into the records of mt_AnaSorgu. The date span is cut
 * into periods; for each one the grouping statement is built and read, its rows are added to two
 * total stores that live for the whole run, and records are built from rows and stores together. A
 * period's rows are walked twice, because its totals must be complete before its first record is
 * written. Records wait in a vector and reach the table at the end, so a cancelled run leaves the
 * table empty. Titles and pictures are cached per run, since the same codes return in many rows.
 */
#include "reports/stock/StokMizanSonuc.h"

#include "core/Dm.h"
#include "core/ResimServisi.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/MemTable.h"
#include "platform/Settings.h"
#include "shell/MenuServicePrefs.h"

#include <QHash>
#include <cmath>
#include <vector>

namespace talvo {

namespace {

// mt_AnaSorgu's fields in their order; the enum gives each its column.
enum Alan : int {
    // The values index both kAlanlar and a record's QVariantList, so this order and the table's
    // must change together. AlanSayisi stays last: it is the number of fields and tells olustur
    // whether a table already has them.
    PeriyotTarih, PeriyotString, PeriyotSiraNo, GrupNo1, GrupNo2, DetNo, Olcu_Birimi, GrupUnvan1, GrupUnvan2, DetUnvan,
    GrupResim1, GrupResim2, DetResim, DetGirenMiktar, DetCikanMiktar, DetSonucMiktar, DetGirenTutar, DetCikanTutar,
    DetSonucTutar, GrupGirenMiktar1, GrupCikanMiktar1, GrupSonucMiktar1, GrupGirenTutar1, GrupCikanTutar1,
    GrupSonucTutar1, GrupGirenMiktar2, GrupCikanMiktar2, GrupSonucMiktar2, GrupGirenTutar2, GrupCikanTutar2,
    GrupSonucTutar2, DetGirenBF, DetCikanBF, DetSonucBF, GrupGirenBF1, GrupCikanBF1, GrupSonucBF1, GrupGirenBF2,
    GrupCikanBF2, GrupSonucBF2, DetOran, KGrupOran1, KGrupOran2, ModelSayisi, CariSayisi, GrupModelSayisi1,
    GrupCariSayisi1, GrupModelSayisi2, GrupCariSayisi2, AlanSayisi
};

// The name and type a field of mt_AnaSorgu is created with; its column is its position in
// kAlanlar.
struct AlanTanimi {
    const char* ad;
    QMetaType::Type tur;
};
// Entry n describes enumerator n. One entry too many does not compile, but one too few does and
// leaves a null name at the end. The group counts are Double while the row counts are Int, since
// the group counts come from the stores, which hold doubles.
constexpr AlanTanimi kAlanlar[AlanSayisi] = {
    {"PeriyotTarih", QMetaType::QDateTime}, {"PeriyotString", QMetaType::QString}, {"PeriyotSiraNo", QMetaType::Int},
    {"GrupNo1", QMetaType::QString},        {"GrupNo2", QMetaType::QString},       {"DetNo", QMetaType::QString},
    {"Olcu_Birimi", QMetaType::QString},    {"GrupUnvan1", QMetaType::QString},    {"GrupUnvan2", QMetaType::QString},
    {"DetUnvan", QMetaType::QString},       {"GrupResim1", QMetaType::QString},    {"GrupResim2", QMetaType::QString},
    {"DetResim", QMetaType::QString},       {"DetGirenMiktar", QMetaType::Double}, {"DetCikanMiktar", QMetaType::Double},
    {"DetSonucMiktar", QMetaType::Double},  {"DetGirenTutar", QMetaType::Double},  {"DetCikanTutar", QMetaType::Double},
    {"DetSonucTutar", QMetaType::Double},   {"GrupGirenMiktar1", QMetaType::Double}, {"GrupCikanMiktar1", QMetaType::Double},
    {"GrupSonucMiktar1", QMetaType::Double}, {"GrupGirenTutar1", QMetaType::Double}, {"GrupCikanTutar1", QMetaType::Double},
    {"GrupSonucTutar1", QMetaType::Double}, {"GrupGirenMiktar2", QMetaType::Double}, {"GrupCikanMiktar2", QMetaType::Double},
    {"GrupSonucMiktar2", QMetaType::Double}, {"GrupGirenTutar2", QMetaType::Double}, {"GrupCikanTutar2", QMetaType::Double},
    {"GrupSonucTutar2", QMetaType::Double}, {"DetGirenBF", QMetaType::Double},     {"DetCikanBF", QMetaType::Double},
    {"DetSonucBF", QMetaType::Double},      {"GrupGirenBF1", QMetaType::Double},   {"GrupCikanBF1", QMetaType::Double},
    {"GrupSonucBF1", QMetaType::Double},    {"GrupGirenBF2", QMetaType::Double},   {"GrupCikanBF2", QMetaType::Double},
    {"GrupSonucBF2", QMetaType::Double},    {"DetOran", QMetaType::Double},        {"KGrupOran1", QMetaType::Double},
    {"KGrupOran2", QMetaType::Double},      {"ModelSayisi", QMetaType::Int},       {"CariSayisi", QMetaType::Int},
    {"GrupModelSayisi1", QMetaType::Double}, {"GrupCariSayisi1", QMetaType::Double}, {"GrupModelSayisi2", QMetaType::Double},
    {"GrupCariSayisi2", QMetaType::Double},
};

using Satir = MizanSatiri;

// The seven sums of a totals store entry: entry, exit and net quantity, entry and exit
// amount, model and account count.
using Toplam = std::array<double, 7>;
// The stores compare their keys exactly: codes differing in letter case are different codes.
using ToplamDeposu = QHash<QString, Toplam>;
// Joins two level codes into one store key. Without it the pairs "A", "BC" and "AB", "C" would
// both give "ABC" and share their totals.
const QString kAyrac = QStringLiteral("%@|\\");

// CHAR columns come padded; a code is the same code without its trailing blanks.
QString kod(const QVariant& v)
{
    QString s = v.toString();
    qsizetype n = s.size();
    // Blanks go from the end only, leading ones stay part of the code: "M01  " becomes "M01", and
    // an all-blank value becomes an empty string.
    while (n > 0 && s.at(n - 1) == u' ')
        --n;
    s.truncate(n);
    return s;
}

// A zero divisor gives 0, so a group without quantity shows an average price of 0 rather than
// infinity or NaN.
double bolum(double pay, double payda)
{
    return payda == 0 ? 0 : pay / payda;
}

// Totals are compared at two decimals: a net that rounds to 0,00 is 0.
bool sifir(double v)
{
    return std::abs(v) < 0.005;
}

double deger(const QVariantList& k, Alan a)
{
    return k.at(a).toDouble();
}

// The level fields from the stores: the group sums of level 1 and 2, their averages and ratios.
void seviyeleriYaz(QVariantList& k, const ToplamDeposu& t1, const ToplamDeposu& t2, double toplamCikan, bool sayilar)
{
    // One level's store, its key there and the columns its figures go to, so that one loop serves
    // both levels.
    struct Seviye {
        const ToplamDeposu& depo;
        QString anahtar;
        Alan giren, cikan, sonuc, girenT, cikanT, sonucT, girenBF, cikanBF, sonucBF, oran, model, cari;
    };
    const QString g1 = k.at(GrupNo1).toString(), g2 = k.at(GrupNo2).toString();
    // The initialisers follow the member order of Seviye; two columns swapped here would still
    // compile and put figures in the wrong fields. Level 2 is keyed by both codes, as olustur
    // fills it, so the same second code under two first codes keeps separate sums.
    const Seviye seviyeler[] = {
        {t1, g1, GrupGirenMiktar1, GrupCikanMiktar1, GrupSonucMiktar1, GrupGirenTutar1, GrupCikanTutar1, GrupSonucTutar1,
         GrupGirenBF1, GrupCikanBF1, GrupSonucBF1, KGrupOran1, GrupModelSayisi1, GrupCariSayisi1},
        {t2, g1 + kAyrac + g2, GrupGirenMiktar2, GrupCikanMiktar2, GrupSonucMiktar2, GrupGirenTutar2, GrupCikanTutar2,
         GrupSonucTutar2, GrupGirenBF2, GrupCikanBF2, GrupSonucBF2, KGrupOran2, GrupModelSayisi2, GrupCariSayisi2},
    };
    for (const Seviye& s : seviyeler) {
        // An unknown key gives seven zeros. The stores run on from period to period, so the sums
        // read here cover all periods read so far, not just the current one.
        const Toplam t = s.depo.value(s.anahtar, Toplam{});
        k[s.giren] = t[0];
        k[s.cikan] = t[1];
        k[s.sonuc] = t[2];
        k[s.girenT] = t[3];
        k[s.cikanT] = t[4];
        // The stores hold no net amount, it is entry less exit. 500 in and 320 out give 180, and
        // with a net quantity of 9 the average price below is 20.
        k[s.sonucT] = t[3] - t[4];
        // The second pass of a period report passes false: the counts then stay as they stood when
        // the record was built, while sums, prices and ratio are rewritten.
        if (sayilar) {
            k[s.model] = t[5];
            k[s.cari] = t[6];
        }
        k[s.girenBF] = bolum(t[3], t[0]);
        k[s.cikanBF] = bolum(t[4], t[1]);
        k[s.sonucBF] = bolum(t[3] - t[4], t[2]);
        k[s.oran] = StokMizanSonucService::cikisOrani(t[0], t[1], toplamCikan);
    }
}

// The title of a level's key by the level's choice; titles of a run are looked up once.
class Basliklar {
public:
    explicit Basliklar(TDm& dm) : m_dm(dm) {}
    QString operator()(const std::optional<MizanSeviye>& s, const QString& anahtar)
    {
        if (!s)
            return {};
        // Sorts out the levels that need no lookup: three show their key as the title, those under
        // default have no title, and the other five go on to the cache.
        switch (*s) {
        case MizanSeviye::CariTipi:
        case MizanSeviye::Ulke:
        case MizanSeviye::IL: return anahtar;
        case MizanSeviye::Depo:
        case MizanSeviye::CariNo:
        case MizanSeviye::ModelKod:
        case MizanSeviye::StokKod:
        case MizanSeviye::Magaza: break;
        default: return {};
        }
        // The level is part of the key because a warehouse and an account may share the same code.
        const auto k = std::pair{int(*s), anahtar};
        if (const auto it = m_bilinen.constFind(k); it != m_bilinen.cend())
            return *it;
        QString b;
        // Just the five levels let through above get here, so the default branch stands for
        // Magaza.
        switch (*s) {
        case MizanSeviye::Depo: b = m_dm.GetDepoUnvanList(anahtar); break;
        case MizanSeviye::CariNo: b = m_dm.GetCariUnvanList(anahtar); break;
        case MizanSeviye::ModelKod: b = m_dm.GetModelKodUnvanList(anahtar); break;
        case MizanSeviye::StokKod: b = m_dm.GetStokKodUnvanList(anahtar); break;
        default: b = m_dm.GetMagazaUnvanList(anahtar); break;
        }
        m_bilinen.insert(k, b);
        return b;
    }

private:
    TDm& m_dm;
    QHash<std::pair<int, QString>, QString> m_bilinen;
};

// The picture of a model or stock code in the picture folder; the placeholder when it has
// none, its name is not a plain file name, or looking it up fails.
class Resimler {
public:
    explicit Resimler(TDm& dm) : m_dm(dm), m_bos(ResimServisi::bosResim(dm.ExeYolu)) {}
    QString operator()(const std::optional<MizanSeviye>& s, const QString& anahtar, bool resimli)
    {
        // Other levels, and levels whose picture option is off, give an empty path and not the
        // placeholder.
        if (!s || (*s != MizanSeviye::ModelKod && *s != MizanSeviye::StokKod) || !resimli)
            return {};
        const auto k = std::pair{int(*s), anahtar};
        if (const auto it = m_bilinen.constFind(k); it != m_bilinen.cend())
            return *it;
        QString yol = m_bos;
        try {
            const QString ad = (*s == MizanSeviye::ModelKod ? m_dm.GetModelResimList(anahtar)
                                                            : m_dm.GetStokKodResimList(anahtar))
                                   .trimmed();
            // The name comes from the database and is joined to the picture folder, so it must
            // equal its own safeFileName form; a name that function would change keeps the
            // placeholder.
            if (!ad.isEmpty() && Paths::safeFileName(ad) == ad) {
                const QString tam = ResimServisi::yol(userPrefs().glbResimYolu, ad);
                if (!tam.isEmpty())
                    yol = tam;
            }
        } catch (const Error&) {
            // A failed lookup must not end the report. The placeholder is cached like a found
            // path, so the lookup is not repeated for the next row with this code.
            yol = m_bos;
        }
        m_bilinen.insert(k, yol);
        return yol;
    }

private:
    TDm& m_dm;
    QString m_bos;
    QHash<std::pair<int, QString>, QString> m_bilinen;
};

// Runs one grouping statement and returns its rows in the statement's order. kursuz is added to,
// not set, so the caller can carry it through all periods.
std::vector<Satir> oku(TDm& dm, const QString& sql, int& kursuz)
{
    SqlQuery q = dm.DbBaglanti.query(sql);
    q.exec();
    std::vector<Satir> l;
    const QStringList adlar = q.columnNames();
    // Columns are found by name without regard to case, since the statements spell them
    // differently ("olcu_birimi", "Olcu_Birimi"). A missing column raises an Error before the
    // first row is read.
    const auto sutun = [&adlar](const char* ad) {
        for (int i = 0; i < adlar.size(); ++i)
            if (adlar.at(i).compare(QLatin1String(ad), Qt::CaseInsensitive) == 0)
                return i;
        throw Error(QStringLiteral("Gruplama sorgusunda %1 sütunu yok.").arg(QLatin1String(ad)));
    };
    const int c1 = sutun("GrupNo1"), c2 = sutun("GrupNo2"), cd = sutun("DetNo"), cb = sutun("Olcu_Birimi"),
              cg = sutun("GirenMiktar"), cc = sutun("CikanMiktar"), cs = sutun("SonucMiktar"), cgt = sutun("GirenTutar"),
              cct = sutun("CikanTutar"), cm = sutun("modelsayisi"), ca = sutun("carisayisi"), ck = sutun("KursuzSayisi");
    while (q.next()) {
        // The values follow the member order of MizanSatiri. The codes pass through kod so that
        // padded and unpadded forms meet under one store key.
        l.push_back({kod(q.value(c1)), kod(q.value(c2)), kod(q.value(cd)), kod(q.value(cb)), q.value(cg).toDouble(),
                     q.value(cc).toDouble(), q.value(cs).toDouble(), q.value(cgt).toDouble(), q.value(cct).toDouble(),
                     q.value(cm).toInt(), q.value(ca).toInt()});
        kursuz += q.value(ck).toInt();
    }
    return l;
}

void ekle(ToplamDeposu& depo, const QString& anahtar, const Satir& r)
{
    // A new key starts with seven zeros. The order of the values below fixes what t[0] to t[6]
    // mean in seviyeleriYaz; the group counts are sums of the rows' distinct counts.
    Toplam& t = depo[anahtar];
    const double degerler[] = {r.giren, r.cikan, r.sonuc, r.girenTutar, r.cikanTutar, double(r.model), double(r.cari)};
    for (int i = 0; i < 7; ++i)
        t[i] += degerler[i];
}

} // namespace

QString MizanDonemi::PeriyotString() const
{
    return TDm::SifirliYasla(QString::number(no), 2, u'R') + QStringLiteral(" - ") + fmt::dateToStr(ilk) +
           QStringLiteral(" - ") + fmt::dateToStr(etiketSonu);
}

// Ends at kosulSonu, which for the last period may lie after the day the label shows.
QString MizanDonemi::PeriyotFilter() const
{
    return mizanPeriyotFiltresi(ilk, kosulSonu);
}

QList<MizanDonemi> mizanDonemleri(const QDate& ilk, const QDate& son, int gun)
{
    QList<MizanDonemi> l;
    // A length of 0 or less would never move the loop forward. It gives an empty list, as do an
    // invalid date and a first day after the last one.
    if (gun <= 0 || !ilk.isValid() || !son.isValid())
        return l;
    QDate s = ilk;
    for (int n = 1; s <= son; ++n) {
        MizanDonemi d;
        d.no = n;
        d.ilk = s;
        // the next period's first day: a day count on, or the first of the next month
        const QDate sonraki = gun == 30 ? QDate(s.year(), s.month(), 1).addMonths(1) : s.addDays(gun);
        d.kosulSonu = sonraki.addDays(-1);
        // When sonraki equals son, one more period starting on that day follows, so this one still
        // keeps its full label.
        d.etiketSonu = sonraki <= son ? d.kosulSonu : son;
        l << d;
        s = sonraki;
    }
    return l;
}

// Fields are added in the order of kAlanlar because records are later appended by position.
void StokMizanSonucService::alanlariKur(MemTable& mt)
{
    mt.clearAll();
    for (const AlanTanimi& a : kAlanlar)
        mt.addField(QLatin1String(a.ad), QMetaType(a.tur), a.tur == QMetaType::Double ? QStringLiteral("###,##0.00") : QString());
}

// An exit of 0 gives 0. With an entry the result is exit over entry: 200 in and 50 out give 25.
// Without one the exit is set against the total exit: 30 of 120 also gives 25, and a total of 0
// gives 0.
double StokMizanSonucService::cikisOrani(double giren, double cikan, double toplamCikan)
{
    if (cikan == 0)
        return 0;
    if (giren != 0)
        return cikan == giren ? 100 : cikan / giren * 100;
    return toplamCikan != 0 ? cikan / toplamCikan * 100 : 0;
}

void StokMizanSonucService::siralama(MemTable& mt, const QString& cbSiralama1)
{
    // Screen texts on the left, sort fields on the right. The comparison is exact, so a renamed
    // item of the box needs the same change here, or the sort is silently skipped.
    static const QList<std::pair<const char*, const char*>> alanlar{
        {"Kod/No", "GrupNo1"},           {"Ünvan", "GrupUnvan1"},          {"Giren Miktar", "GrupGirenMiktar1"},
        {"Çıkan Miktar", "GrupCikanMiktar1"}, {"Miktar", "GrupSonucMiktar1"}, {"Giren Tutar", "GrupGirenTutar1"},
        {"Çıkan Tutar", "GrupCikanTutar1"}, {"Tutar", "GrupSonucTutar1"}};
    for (const auto& [metin, alan] : alanlar)
        if (cbSiralama1 == QString::fromUtf8(metin)) {
            QList<MemTable::SortKey> anahtarlar{{QLatin1String(alan)}};
            // groups with equal sums stay apart; within a group the periods keep their order
            if (qstrcmp(alan, "GrupNo1") != 0)
                anahtarlar << MemTable::SortKey{QStringLiteral("GrupNo1")};
            mt.sort(anahtarlar);
            return;
        }
}

// Checks the levels, reads and totals each period, builds its records, rewrites the group figures
// over the whole span for a period report, then fills, sorts and sums the table. An early return
// or an Error from a read comes before the first record is appended.
StokMizanSonucu StokMizanSonucService::olustur(const StokMizanCalistirma& c, const StokMizanSecenekleri& s, MemTable& mt,
                                               const std::function<bool(int, int)>& devam)
{
    StokMizanSonucu sonuc;
    if (mt.fieldCount() != AlanSayisi)
        alanlariKur(mt);
    mt.clear();
    // Chart and XML output take a row's net figures without their sign; the group sums stay
    // signed.
    const bool grafik = c.tag == 2, mutlak = c.tag == 2 || c.tag == 4;
    const auto sorgu = [&](const MizanDonemi& d) {
        const MizanSorguGirdisi g = c.donem(d.PeriyotString(), d.PeriyotFilter());
        return grafik ? mizanGrafikSorgusu(g) : mizanSorgusu(g);
    };
    // The list can be empty. The check below then uses a substitute period, so that unusable
    // levels are reported all the same.
    const QList<MizanDonemi> donemler = mizanDonemleri(c.ilkGun, c.sonGun, c.periyotGun);
    // the levels decide whether there is a statement at all, the period never
    const std::optional<MizanSorgusu> ilk = sorgu(donemler.value(0, MizanDonemi{1, c.ilkGun, c.ilkGun, c.ilkGun}));
    if (!ilk) {
        sonuc.durum = StokMizanSonucu::Durum::SorguYok;
        return sonuc;
    }
    sonuc.bantlar = *ilk;
    // The bands hold for the whole run; the text is dropped because it belongs to one period.
    sonuc.bantlar.sql.clear();
    const std::optional<MizanSeviye> seviyeler[] = {mizanSeviyesi(c.grup1), mizanSeviyesi(c.grup2), mizanSeviyesi(c.grup3)};
    Basliklar baslik(m_dm);
    Resimler resim(m_dm);
    // Both stores and tumCikan cover the whole run and are not reset in the loop.
    ToplamDeposu t1, t2;
    double tumCikan = 0;
    std::vector<QVariantList> kayitlar;
    for (int i = 0; i < donemler.size(); ++i) {
        if (devam && !devam(i, int(donemler.size()))) {
            sonuc.durum = StokMizanSonucu::Durum::Iptal;
            return sonuc;
        }
        // The result of sorgu is used unchecked below: the levels passed the test above and do not
        // change between periods.
        const MizanDonemi& d = donemler.at(i);
        // one read serves the period total, the totals pass and the records
        const QString sql = sorgu(d)->sql;
        const std::vector<Satir> satirlar = m_okuyucu ? m_okuyucu(sql, sonuc.kursuz) : oku(m_dm, sql, sonuc.kursuz);
        double toplamCikan = 0;
        // First walk: the stores must hold the whole period before a record is built, or the first
        // rows of a group would show partial sums.
        for (const Satir& r : satirlar) {
            toplamCikan += r.cikan;
            ekle(t1, r.g1, r);
            ekle(t2, r.g1 + kAyrac + r.g2, r);
        }
        sonuc.ToplamCikanMiktar = toplamCikan;
        tumCikan += toplamCikan;
        const QVariant tarih = QDateTime(d.ilk, QTime(0, 0));
        for (const Satir& r : satirlar) {
            QVariantList k(AlanSayisi);
            k[PeriyotTarih] = tarih;
            k[PeriyotString] = d.PeriyotString();
            k[PeriyotSiraNo] = d.no;
            k[GrupNo1] = r.g1;
            k[GrupNo2] = r.g2;
            k[DetNo] = r.det;
            k[Olcu_Birimi] = r.birim;
            k[ModelSayisi] = r.model;
            k[CariSayisi] = r.cari;
            k[GrupUnvan1] = baslik(seviyeler[0], r.g1);
            k[GrupUnvan2] = baslik(seviyeler[1], r.g2);
            k[DetUnvan] = baslik(seviyeler[2], r.det);
            k[GrupResim1] = resim(seviyeler[0], r.g1, s.resimli[0]);
            k[GrupResim2] = resim(seviyeler[1], r.g2, s.resimli[1]);
            k[DetResim] = resim(seviyeler[2], r.det, s.resimli[2]);
            // With mutlak both parts lose their sign, and so does the average price: a net of 5
            // pieces and -20 gives 4 instead of -4.
            const double sonucMiktar = mutlak ? std::abs(r.sonuc) : r.sonuc;
            const double sonucTutar = mutlak ? std::abs(r.girenTutar - r.cikanTutar) : r.girenTutar - r.cikanTutar;
            k[DetGirenMiktar] = r.giren;
            k[DetCikanMiktar] = r.cikan;
            k[DetSonucMiktar] = sonucMiktar;
            k[DetGirenTutar] = r.girenTutar;
            k[DetCikanTutar] = r.cikanTutar;
            k[DetSonucTutar] = sonucTutar;
            k[DetGirenBF] = bolum(r.girenTutar, r.giren);
            k[DetCikanBF] = bolum(r.cikanTutar, r.cikan);
            k[DetSonucBF] = bolum(sonucTutar, sonucMiktar);
            k[DetOran] = cikisOrani(r.giren, r.cikan, toplamCikan);
            // For a period report these group figures are provisional, as they cover the periods
            // up to this one and are rewritten after the loop.
            seviyeleriYaz(k, t1, t2, toplamCikan, true);
            const auto &z = s.sifirlariYazdirma;
            // z[2] tests the row itself, z[1] and z[0] its groups, whose test waits for the final
            // totals in a period report. A dropped row takes nothing out of the stores, so the
            // group sums still include it.
            const bool at = (z[2] && sifir(sonucMiktar)) ||
                            (!s.periyot && ((z[1] && sifir(deger(k, GrupSonucMiktar2))) || (z[0] && sifir(deger(k, GrupSonucMiktar1)))));
            if (!at)
                kayitlar.push_back(std::move(k));
        }
    }
    // Last chance to cancel; from here on the table is filled without asking again.
    if (devam && !devam(int(donemler.size()), int(donemler.size()))) {
        sonuc.durum = StokMizanSonucu::Durum::Iptal;
        return sonuc;
    }
    if (s.periyot) {
        // every record carries its groups' totals over all periods; the groups are
        // suppressed on those
        std::vector<QVariantList> kalan;
        kalan.reserve(kayitlar.size());
        for (QVariantList& k : kayitlar) {
            seviyeleriYaz(k, t1, t2, tumCikan, false);
            const auto& z = s.sifirlariYazdirma;
            // 10 in during the first period and 10 out during the second leave a group at 10 after
            // the first and at 0 over both. Tested here, its records go from both periods; tested
            // in the loop, the first would have stayed.
            if (!((z[1] && sifir(deger(k, GrupSonucMiktar2))) || (z[0] && sifir(deger(k, GrupSonucMiktar1)))))
                kalan.push_back(std::move(k));
        }
        kayitlar.swap(kalan);
    }
    mt.beginUpdate();
    for (const QVariantList& k : kayitlar)
        mt.appendRow(k);
    siralama(mt, s.siralama);
    mt.endUpdate();
    // Taken from the finished table, so suppressed records are not in these sums.
    if (s.fiyatli) {
        sonuc.SumDetGirenMiktar = mt.sum(QStringLiteral("DetGirenMiktar"));
        sonuc.SumDetGirenTutar = mt.sum(QStringLiteral("DetGirenTutar"));
        sonuc.SumDetCikanMiktar = mt.sum(QStringLiteral("DetCikanMiktar"));
        sonuc.SumDetCikanTutar = mt.sum(QStringLiteral("DetCikanTutar"));
    }
    return sonuc;
}

} // namespace talvo
