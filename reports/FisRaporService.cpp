/*
 * Builds two reports from voucher lines, an account statement with running balances and a trial
 * balance, together with their spreadsheet books. The filter is turned into SQL conditions:
 * satirKosulu for the period, devirKosulu for what lies before it and hesapKosulu for the accounts
 * to list. ekstre and mizan run their queries inside one OkumaIslemi and fill a memory table,
 * which ekstreKitabi and mizanKitabi read without going back to the database. The books depend on
 * helper columns written by the runs, such as GrupPB and EnUst, so the matching run has to come
 * first.
 */
#include "reports/FisRaporService.h"

#include "core/Bicimler.h"
#include "platform/MemTable.h"
#include "platform/MemTableFields.h"
#include "platform/Database.h"

#include <QHash>
#include <QMap>
#include <QScopeGuard>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <vector>

namespace talvo {

namespace {

const QString kHepsi = QStringLiteral("Hepsi");
// The condition builders name the aliases bf and df, so these cannot change here alone. The
// leading blank lets the text follow a select list directly.
const QString kJoin = QStringLiteral(" from om_hr_basfis bf join om_hr_detfis df on df.hareketno = bf.hareketno");

// Amounts are compared with 0 as they print: at two decimals.
bool sifir(double v)
{
    // Rounds to whole hundredths, which also absorbs the tiny remainders of floating-point sums:
    // 0.004 counts as zero, 0.006 does not.
    return std::llround(v * 100.0) == 0;
}

// The run reads everything in one transaction of the read connection and leaves nothing open.
class OkumaIslemi {
public:
    // Ownership is settled before anything is started. When the connection already has a
    // transaction open, this object neither starts nor ends one and leaves it to its owner.
    explicit OkumaIslemi(DbConnection& c) : m_c(c), m_kendi(!c.inTransaction())
    {
        if (m_kendi)
            m_c.startTransaction();
    }
    ~OkumaIslemi()
    {
        // The runs only read, so a rollback loses nothing. Being in the destructor, it also
        // happens on a cancel or an exception.
        if (m_kendi)
            m_c.rollback();
    }
    // A copy would end the same transaction a second time.
    OkumaIslemi(const OkumaIslemi&) = delete;
    OkumaIslemi& operator=(const OkumaIslemi&) = delete;

private:
    DbConnection& m_c;
    bool m_kendi;
};

SqlQuery sorgu(DbConnection& c, const QString& sql, const QVariantMap& p)
{
    SqlQuery q = c.query(sql);
    for (auto it = p.cbegin(); it != p.cend(); ++it)
        q.bind(it.key(), it.value());
    q.exec();
    return q;
}

double sayi(const QVariant& v)
{
    // Null counts as 0, so a missing amount does not disturb the sums and balances.
    return v.isNull() ? 0.0 : v.toDouble();
}

struct Toplam {
    double borc = 0, alacak = 0;
};

} // namespace

void FisRaporService::ekstreAlanlari(MemTable& mt)
{
    mt.clearAll();
    constexpr auto S = QMetaType::QString, D = QMetaType::Double;
    const char* const para = "###,##0.00";
    addFields(mt, {{"SiraNo", QMetaType::Int}, {"Tarih", QMetaType::QDate, "dd.mm.yyyy"}, {"Drm", S}, {"HesapNo", S},
                   {"HesapUnvan", S}, {"Aciklama", S}, {"BorcTutar", D, para}, {"AlacakTutar", D, para},
                   {"DBorcTutar", D, para}, {"DAlacakTutar", D, para}, {"ParaBirimi", S}, {"Bakiye", D, para},
                   {"DBakiye", D, para}, {"DParaBirimi", S}, {"clc_bakiye", D, para}, {"HareketNo", S}, {"B1", D, para},
                   {"A1", D, para}, {"DB1", D, para}, {"DA1", D, para},
                   {"GrupPB", S},   // the group's line currency, opening rows too
                   {"Grup", S}});   // account and currency: the template's group
}

void FisRaporService::mizanAlanlari(MemTable& mt)
{
    mt.clearAll();
    constexpr auto S = QMetaType::QString, D = QMetaType::Double;
    const char* const para = "###,##0.00";
    addFields(mt, {{"HesapNo", S}, {"HesapUnvan", S}, {"BorcTutar", D, para}, {"AlacakTutar", D, para},
                   {"ParaBirimi", S}, {"Bakiye", D, para}, {"DDevir", D, para}, {"DBorcTutar", D, para},
                   {"DAlacakTutar", D, para}, {"DParaBirimi", S}, {"DBakiye", D, para}, {"DBorcBakiye", D, para},
                   {"DAlacakBakiye", D, para}, {"SonBorcBakiye", D, para}, {"SonAlacakBakiye", D, para},
                   {"SonDBorcBakiye", D, para}, {"SonDAlacakBakiye", D, para},
                   {"Hesap", S},   // the chart account alone
                   {"EnUst", QMetaType::Int}});   // 1: no listed account above it
}

QString FisRaporService::kolonEki(const QString& dokumPB)
{
    // The result is appended to column names: USD turns df.borctutar into df.borctutarusd. Other
    // text, such as "Hepsi", gives an empty suffix, which the runs read as no output currency and
    // answer by keeping each line currency apart. The fixed list also means that no free text gets
    // into the statement this way.
    if (dokumPB == QLatin1String("TL") || dokumPB == QLatin1String("USD") || dokumPB == QLatin1String("EUR")
        || dokumPB == QLatin1String("GBP"))
        return dokumPB.toLower();
    return {};
}

void FisRaporService::hesapKosulu(RaporKosulu& k, bool hesapVar, const QString& hesap, bool duzeyVar,
                                  const QList<int>& duzeyler)
{
    if (hesapVar)
        k.secimBagli(QStringLiteral("hesapno"), hesap);
    // An empty level list adds no condition, since "in ()" is not valid SQL. Levels 1 and 3 give
    // duzey in (1,3).
    if (duzeyVar && !duzeyler.isEmpty()) {
        QStringList d;
        for (int i : duzeyler)
            d << QString::number(i);
        k.ekle(QStringLiteral("duzey in (") + d.join(u',') + u')');
    }
}

// Gives the account number length that marks a row as top level in mizan. The smallest level
// chosen decides: {2, 3} gives 6. An empty list or another level gives 0, and then no row is
// marked.
int FisRaporService::ustDuzeyUzunlugu(const QList<int>& duzeyler)
{
    if (duzeyler.isEmpty())
        return 0;
    switch (*std::min_element(duzeyler.cbegin(), duzeyler.cend())) {
    case 1:
        return 3;
    case 2:
        return 6;
    case 3:
        return 12;
    default:
        return 0;
    }
}

RaporKosulu FisRaporService::satirKosulu(const FisRaporFiltresi& f) const
{
    RaporKosulu k(QString(), QStringLiteral("sk"));
    if (f.hesapVar)
        k.secimBagli(QStringLiteral("df.hesapno"), f.hesap);
    if (f.tarihli)
        k.tarihAraligi(QStringLiteral("bf.tarih"), f.ilk, f.son);
    if (f.drmVar)
        k.durum(QStringLiteral("bf.drm"), f.drm);
    k.paraBirimleri(QStringLiteral("df.parabirimi"), f.filtrePB);
    // A line with flgkurfarki set passes only if its dparabirimi is the output currency; lines
    // where the flag is 0 or null pass whatever their currency.
    k.ekle(QStringLiteral("(df.dparabirimi = %1 or coalesce(df.flgkurfarki, 0) = 0)"), f.dokumPB);
    k.ekle(m_dm.GetMahsupKartFiltre(QStringLiteral("df.hesapno")));
    return k;
}

RaporKosulu FisRaporService::devirKosulu(const FisRaporFiltresi& f, bool mizan) const
{
    RaporKosulu k(QString(), QStringLiteral("dk"));
    // Strictly earlier than the start, so lines dated f.ilk itself are not part of the opening.
    // The callers test f.tarihli first, as the start date is needed here.
    k.ekle(QStringLiteral("bf.tarih < %1"), f.ilk);
    if (f.drmVar)
        k.durum(QStringLiteral("bf.drm"), f.drm);
    // The statement looks its openings up by the account and currency of lines that already passed
    // the currency filter, so surplus openings do no harm there. The trial balance adds the
    // openings up and creates rows from their currencies, so it has to filter them.
    if (mizan)
        k.paraBirimleri(QStringLiteral("df.parabirimi"), f.filtrePB);
    k.ekle(m_dm.GetMahsupKartFiltre(QStringLiteral("df.hesapno")));
    return k;
}

// ---- statement ---------------------------------------------------------------------------

bool FisRaporService::ekstre(const FisRaporFiltresi& f, MemTable& mt, const std::function<bool(int)>& devam)
{
    // The presence of GrupPB shows that the table already has this layout; its fields are then
    // kept and only the rows are emptied.
    if (mt.fieldIndex(QStringLiteral("GrupPB")) < 0)
        ekstreAlanlari(mt);
    mt.clear();
    // Declared before the queries, so they are destroyed first and the transaction ends last.
    OkumaIslemi islem(m_dm.DbBaglanti);
    const QString ek = kolonEki(f.dokumPB);
    // the output columns: the converted ones of the chosen currency, else the line amounts
    const QString db = QStringLiteral("df.borctutar") + ek, da = QStringLiteral("df.alacaktutar") + ek;

    // opening balances of every account and currency before the start, read once
    QHash<QString, std::pair<Toplam, Toplam>> devirler;   // "hesap\x1fpb" -> line, output
    const bool devirli = f.tarihli && f.devir;
    if (devirli) {
        const RaporKosulu d = devirKosulu(f, false);
        SqlQuery q = sorgu(m_dm.DbBaglanti,
                           QStringLiteral("select df.hesapno, df.parabirimi, sum(df.borctutar), sum(df.alacaktutar), "
                                          "sum(%1), sum(%2)")
                                   .arg(db, da)
                               + kJoin + d.where() + QStringLiteral(" group by df.hesapno, df.parabirimi"),
                           d.params());
        // The separator keeps account and currency apart inside the key; the group lookup below
        // has to build the key in the same way. The first pair holds debit and credit of the line
        // currency, the second those of the output columns.
        while (q.next())
            devirler.insert(q.value(0).toString() + u'\x1f' + q.value(1).toString(),
                            {{sayi(q.value(2)), sayi(q.value(3))}, {sayi(q.value(4)), sayi(q.value(5))}});
    }

    const RaporKosulu k = satirKosulu(f);
    // Account and currency must lead the sort, because a new group is noticed only by comparing a
    // row with the one before it. Date, time and number then fix the sequence in which the running
    // balance grows.
    SqlQuery q = sorgu(m_dm.DbBaglanti,
                       QStringLiteral("select bf.tarih, bf.drm, bf.originid, df.hesapno, df.aciklama, df.borctutar, "
                                      "df.alacaktutar, %1, %2, df.parabirimi")
                               .arg(db, da)
                           + kJoin + k.where()
                           + QStringLiteral(" order by df.hesapno, df.parabirimi, bf.tarih, bf.saat, bf.originid"),
                       k.params());
    QString hesap, pb, grup, anahtar;
    // Makes the first record open a group even if its account and currency are empty and so equal
    // to the initial values.
    bool ilk = true;
    double bakiye = 0, dBakiye = 0;
    int sira = 0;
    mt.beginUpdate();
    // Closes the update on the normal end, on a cancel and on an exception alike.
    const auto bitir = qScopeGuard([&mt] { mt.endUpdate(); });
    while (q.next()) {
        const QString h = q.value(3).toString();
        const QString p = q.value(9).toString();
        // a group is an account and currency: two accounts of one title keep their own balances
        if (ilk || h != hesap || p != pb) {
            ilk = false;
            hesap = h;
            pb = p;
            grup = m_dm.GetHesapPlani(h) + QStringLiteral(" (") + p + u')';
            anahtar = h + u'\x1f' + p;
            bakiye = dBakiye = 0;
            if (devirli) {
                // An account without earlier lines is not in the hash; value() then gives zeros
                // and the group still starts with an opening row. Openings appear only for groups
                // that have a line in the period.
                const auto d = devirler.value(h + u'\x1f' + p);
                bakiye = d.first.borc - d.first.alacak;
                dBakiye = ek.isEmpty() ? bakiye : d.second.borc - d.second.alacak;
                QVariantMap r;
                r.insert(QStringLiteral("SiraNo"), ++sira);
                r.insert(QStringLiteral("HesapNo"), h);
                r.insert(QStringLiteral("HesapUnvan"), grup);
                r.insert(QStringLiteral("Aciklama"), QStringLiteral("DEVİR"));
                // The opening is shown on one side only: a balance of 150 is debit 150 and credit
                // 0, a balance of -150 is debit 0 and credit 150.
                r.insert(QStringLiteral("BorcTutar"), bakiye > 0 ? bakiye : 0.0);
                r.insert(QStringLiteral("AlacakTutar"), bakiye > 0 ? 0.0 : std::abs(bakiye));
                r.insert(QStringLiteral("DBorcTutar"), dBakiye > 0 ? dBakiye : 0.0);
                r.insert(QStringLiteral("DAlacakTutar"), dBakiye > 0 ? 0.0 : std::abs(dBakiye));
                r.insert(QStringLiteral("Bakiye"), bakiye);
                r.insert(QStringLiteral("DBakiye"), dBakiye);
                // These columns repeat the line amounts but stay 0 on opening rows, so a sum over
                // them gives the movement of the period without the opening.
                for (const char* ad : {"B1", "A1", "DB1", "DA1"})
                    r.insert(QLatin1String(ad), 0.0);
                r.insert(QStringLiteral("GrupPB"), p);
                r.insert(QStringLiteral("Grup"), anahtar);
                mt.appendRow(r);
            }
        }
        const double b = sayi(q.value(5)), a = sayi(q.value(6)), dbt = sayi(q.value(7)), dat = sayi(q.value(8));
        // An opening of 150 followed by a debit of 40 and a credit of 100 shows 190 and then 90.
        // The output balance runs beside it and is never derived from it.
        bakiye += b - a;
        dBakiye += dbt - dat;
        QVariantMap r;
        r.insert(QStringLiteral("SiraNo"), ++sira);
        r.insert(QStringLiteral("Tarih"), q.value(0).toDate());
        r.insert(QStringLiteral("Drm"), q.value(1).toString());
        r.insert(QStringLiteral("HareketNo"), q.value(2).toString());
        r.insert(QStringLiteral("HesapNo"), h);
        r.insert(QStringLiteral("HesapUnvan"), grup);
        r.insert(QStringLiteral("Aciklama"), q.value(4).toString());
        r.insert(QStringLiteral("BorcTutar"), b);
        r.insert(QStringLiteral("AlacakTutar"), a);
        r.insert(QStringLiteral("DBorcTutar"), dbt);
        r.insert(QStringLiteral("DAlacakTutar"), dat);
        r.insert(QStringLiteral("ParaBirimi"), p);
        r.insert(QStringLiteral("Bakiye"), bakiye);
        r.insert(QStringLiteral("DBakiye"), dBakiye);
        r.insert(QStringLiteral("DParaBirimi"), ek.isEmpty() ? p : f.dokumPB);
        r.insert(QStringLiteral("B1"), b);
        r.insert(QStringLiteral("A1"), a);
        r.insert(QStringLiteral("DB1"), dbt);
        r.insert(QStringLiteral("DA1"), dat);
        r.insert(QStringLiteral("GrupPB"), p);
        r.insert(QStringLiteral("Grup"), anahtar);
        mt.appendRow(r);
        // sira also counts the opening rows, so the number passed to devam is that of table rows
        // and not of records read.
        if (devam && sira % 200 == 0 && !devam(sira)) {
            mt.clear();
            return false;
        }
    }
    return true;
}

RaporKitabi FisRaporService::ekstreKitabi(const MemTable& mt)
{
    using T = RaporKitabi::Tur;
    RaporKitabi k;
    k.baslik = QStringLiteral("FIS EKSTRE");
    // The values of satirlar and hazirToplamlar and the widths follow this column order by
    // position, so a column has to be added or moved in all of them.
    k.sutunlar = {{QStringLiteral("TARIH"), T::Tarih},       {QStringLiteral("HAREKETNO"), T::Metin},
                  {QStringLiteral("ACIKLAMA"), T::Metin},    {QStringLiteral("BORCTUTAR"), T::Sayi},
                  {QStringLiteral("ALACAKTUTAR"), T::Sayi},  {QStringLiteral("BAKIYE"), T::Sayi},
                  {QStringLiteral("DPARABIRIMI"), T::Metin}, {QStringLiteral("DBORCTUTAR"), T::Sayi},
                  {QStringLiteral("DALACAKTUTAR"), T::Sayi}, {QStringLiteral("DBAKIYE"), T::Sayi}};
    k.genislikler = {15, 15, 40, 15, 15, 15, 15, 15, 15, 25};
    QMap<QString, std::array<double, 4>> toplam;   // line currency -> D, E, H, I
    for (int r = 0; r < mt.rowCount(); ++r) {
        const auto v = [&](const char* ad) { return mt.value(r, QLatin1String(ad)); };
        // Both signs are needed: an ordinary line whose description happens to be DEVİR has a date
        // and keeps it.
        const bool devir = v("Aciklama").toString() == QLatin1String("DEVİR") && v("Tarih").isNull();
        // an opening row carries the zero date of the sheet
        k.satirlar << QVariantList{devir ? QDate(1899, 12, 30) : v("Tarih").toDate(), v("HareketNo"), v("Aciklama"),
                                   v("BorcTutar"), v("AlacakTutar"), v("Bakiye"), v("DParaBirimi"), v("DBorcTutar"),
                                   v("DAlacakTutar"), v("DBakiye")};
        // Keyed by GrupPB because opening rows have no ParaBirimi. Their amounts are part of these
        // totals. A currency met for the first time starts at zeros.
        auto& t = toplam[v("GrupPB").toString()];
        t[0] += sayi(v("BorcTutar"));
        t[1] += sayi(v("AlacakTutar"));
        t[2] += sayi(v("DBorcTutar"));
        t[3] += sayi(v("DAlacakTutar"));
    }
    // One total row per line currency, in key order. The balance columns and the currency column
    // stay blank, as adding up running balances would mean nothing.
    for (auto it = toplam.cbegin(); it != toplam.cend(); ++it)
        k.hazirToplamlar << QVariantList{QVariant(), QVariant(), QStringLiteral("TOPLAMLAR ") + it.key(), it.value()[0],
                                         it.value()[1], QVariant(), QVariant(), it.value()[2], it.value()[3], QVariant()};
    return k;
}

// ---- trial balance -----------------------------------------------------------------------

void OnekToplamlari::sirala()
{
    // topla relies on this order for its binary search, so this has to run after the last ekle and
    // before the first topla.
    std::sort(m_satirlar.begin(), m_satirlar.end(), [](const Satir& x, const Satir& y) { return x.hesap < y.hesap; });
}

QMap<QString, OnekToplamlari::Toplam> OnekToplamlari::topla(const QString& onek) const
{
    QMap<QString, Toplam> m;
    // In sorted order, accounts sharing a prefix stand next to each other, so the walk starts at
    // the first one not below it and stops at the first mismatch. With 100, 100.01, 100.02 and 120
    // stored, the prefix 100 adds up the first three.
    auto it = std::lower_bound(m_satirlar.begin(), m_satirlar.end(), onek,
                               [](const Satir& x, const QString& o) { return x.hesap < o; });
    for (; it != m_satirlar.end() && it->hesap.startsWith(onek); ++it) {
        Toplam& t = m[it->pb];
        t.borc += it->t.borc;
        t.alacak += it->t.alacak;
    }
    return m;
}

// Each chart account gets the sum of the lines whose account number begins with its own, so one
// line counts in its account and in every listed account above it. The result is false only when
// devam stops the run, and mt is then empty.
bool FisRaporService::mizan(const FisRaporFiltresi& f, MemTable& mt, const std::function<bool(int)>& devam)
{
    if (mt.fieldIndex(QStringLiteral("EnUst")) < 0)
        mizanAlanlari(mt);
    mt.clear();
    OkumaIslemi islem(m_dm.DbBaglanti);
    const QString ek = kolonEki(f.dokumPB);
    // the output columns: the converted ones of the chosen currency, else the line amounts
    const QString db = QStringLiteral("df.borctutar") + ek, da = QStringLiteral("df.alacaktutar") + ek;

    // the accounts listed
    RaporKosulu hk(QString(), QStringLiteral("hk"));
    hesapKosulu(hk, f.hesapVar, f.hesap, f.duzeyVar, f.duzeyler);
    QStringList hesaplar;
    {
        SqlQuery q = sorgu(m_dm.DbBaglanti,
                           QStringLiteral("select hesapno from om_kr_hesapplani") + hk.where()
                               + QStringLiteral(" order by hesapno, duzey desc"),
                           hk.params());
        while (q.next())
            hesaplar << q.value(0).toString();
    }

    // one grouped read of the period and one of the openings; the prefixes are summed here
    OnekToplamlari donem, devir;
    {
        const RaporKosulu k = satirKosulu(f);
        // with an output currency all line currencies add up in its converted columns
        const QString grup = ek.isEmpty() ? QStringLiteral("df.hesapno, df.parabirimi") : QStringLiteral("df.hesapno");
        SqlQuery q = sorgu(m_dm.DbBaglanti,
                           QStringLiteral("select %1, sum(%2), sum(%3)").arg(grup, db, da) + kJoin + k.where()
                               + QStringLiteral(" group by ") + grup,
                           k.params());
        // Position of the first sum: 2 when the currency is selected as well, 1 when only the
        // account is.
        const int s = ek.isEmpty() ? 2 : 1;
        while (q.next())
            donem.ekle(q.value(0).toString(), ek.isEmpty() ? q.value(1).toString() : f.dokumPB, sayi(q.value(s)),
                       sayi(q.value(s + 1)));
        donem.sirala();
    }
    if (f.tarihli) {
        RaporKosulu d = devirKosulu(f, true);
        if (!ek.isEmpty())
            d.ekle(QStringLiteral("df.parabirimi = %1"), f.dokumPB);
        SqlQuery q = sorgu(m_dm.DbBaglanti,
                           QStringLiteral("select df.hesapno, df.parabirimi, sum(%1), sum(%2)").arg(db, da) + kJoin
                               + d.where() + QStringLiteral(" group by df.hesapno, df.parabirimi"),
                           d.params());
        while (q.next())
            devir.ekle(q.value(0).toString(), q.value(1).toString(), sayi(q.value(2)), sayi(q.value(3)));
        devir.sirala();
    }

    const int ustUzunluk = ustDuzeyUzunlugu(f.duzeyler);
    // With a start date the opening is shown in DDevir in any case. Only with devirBakiyede does
    // it also enter the closing balance and justify a row of its own.
    const bool devirEtkiler = f.tarihli && f.devirBakiyede;
    mt.beginUpdate();
    const auto bitir = qScopeGuard([&mt] { mt.endUpdate(); });
    int say = 0;
    for (const QString& p : hesaplar) {
        const QMap<QString, OnekToplamlari::Toplam> d = donem.topla(p);
        const QMap<QString, OnekToplamlari::Toplam> o = f.tarihli ? devir.topla(p) : QMap<QString, OnekToplamlari::Toplam>{};
        QStringList pbler = d.keys();
        if (!ek.isEmpty()) {
            pbler = {f.dokumPB};   // one row in the output currency, whatever matched
        } else if (devirEtkiler) {
            // A currency found only in the opening still needs a row when the opening counts. Such
            // currencies are appended at the end, hence the sort afterwards.
            for (auto it = o.cbegin(); it != o.cend(); ++it)
                if (!pbler.contains(it.key()))
                    pbler << it.key();
            std::sort(pbler.begin(), pbler.end());
        }
        const QString unvan = m_dm.GetTumHesapPlani(p);
        for (const QString& pb : pbler) {
            const OnekToplamlari::Toplam t = d.value(pb);
            // Without a start date the cell stays null, which tells "no opening asked for" from an
            // opening of 0.
            const QVariant ddevir = f.tarihli ? QVariant(o.value(pb).borc - o.value(pb).alacak) : QVariant();
            const double acilis = sayi(ddevir);
            const bool bos = sifir(t.borc) && sifir(t.alacak);
            // an opening balance alone stands when it counts in the closing balance
            if (bos && !(devirEtkiler && !sifir(acilis)))
                continue;
            // Debit 200, credit 50 and opening 30 give 180 when the opening counts, otherwise 150.
            const double bakiye = t.borc - t.alacak + (devirEtkiler ? acilis : 0.0);
            // An account with debit 100 and credit 100 passes the test for movement above and is
            // left out only here, on request.
            if (f.sifirDokulmesin && sifir(bakiye))
                continue;
            // The zero test keeps a rounding remainder such as -0.001 out of both balance columns.
            const double borcBakiye = !sifir(bakiye) && bakiye > 0 ? bakiye : 0.0;
            const double alacakBakiye = !sifir(bakiye) && bakiye < 0 ? -bakiye : 0.0;
            QVariantMap r;
            r.insert(QStringLiteral("HesapNo"), p + QStringLiteral(" (") + pb + u')');
            r.insert(QStringLiteral("HesapUnvan"), unvan);
            r.insert(QStringLiteral("DDevir"), ddevir);
            r.insert(QStringLiteral("DBorcTutar"), t.borc);
            r.insert(QStringLiteral("DAlacakTutar"), t.alacak);
            r.insert(QStringLiteral("DParaBirimi"), pb);
            r.insert(QStringLiteral("DBakiye"), bakiye);
            r.insert(QStringLiteral("DBorcBakiye"), borcBakiye);
            r.insert(QStringLiteral("DAlacakBakiye"), alacakBakiye);
            // Only accounts of the top length carry amounts in the Son columns. With length 3,
            // account 100 has them and 100.01 has 0, so adding up a column does not count the
            // sub-account twice.
            const bool ust = ustUzunluk > 0 && p.size() == ustUzunluk;
            r.insert(QStringLiteral("SonBorcBakiye"), ust ? t.borc : 0.0);
            r.insert(QStringLiteral("SonAlacakBakiye"), ust ? t.alacak : 0.0);
            r.insert(QStringLiteral("SonDBorcBakiye"), ust ? borcBakiye : 0.0);
            r.insert(QStringLiteral("SonDAlacakBakiye"), ust ? alacakBakiye : 0.0);
            r.insert(QStringLiteral("Hesap"), p);
            mt.appendRow(r);
        }
        // Counts accounts, not rows: one account may give several rows or none.
        if (devam && ++say % 100 == 0 && !devam(say)) {
            mt.clear();
            return false;
        }
    }

    // top-most: no proper prefix of the account listed in the same currency
    QSet<QString> listelenen;
    // The set has to be complete before any row is judged, hence two passes. The key includes the
    // currency, so a parent listed only in USD does not cover a TL row.
    for (int r = 0; r < mt.rowCount(); ++r)
        listelenen.insert(mt.value(r, QStringLiteral("Hesap")).toString() + u'\x1f'
                          + mt.value(r, QStringLiteral("DParaBirimi")).toString());
    for (int r = 0; r < mt.rowCount(); ++r) {
        const QString h = mt.value(r, QStringLiteral("Hesap")).toString();
        const QString pb = mt.value(r, QStringLiteral("DParaBirimi")).toString();
        bool enUst = true;
        // Tries every shorter beginning of the number. With 100, 100.01 and 120 listed in TL,
        // 100.01 meets 100 and gets 0, while the other two get 1.
        for (qsizetype n = 1; enUst && n < h.size(); ++n)
            enUst = !listelenen.contains(h.left(n) + u'\x1f' + pb);
        mt.setValue(r, QStringLiteral("EnUst"), enUst ? 1 : 0);
    }
    // Only these three fields are accepted for sorting; an empty or other name falls back to
    // HesapNo.
    const QString alan = QStringList{QStringLiteral("HesapNo"), QStringLiteral("HesapUnvan"), QStringLiteral("DParaBirimi")}
                                 .contains(f.siralama)
                             ? f.siralama
                             : QStringLiteral("HesapNo");
    mt.sort(alan);
    return true;
}

void FisRaporService::mizanToplamlari(const MemTable& mt, MemTable& toplam)
{
    // This order sets the index in the sums and, after the three text fields, columns 3 to 7 of
    // the total table, which mizanKitabi reads by number.
    static const char* const kTutarlar[] = {"DDevir", "DBorcTutar", "DAlacakTutar", "DBorcBakiye", "DAlacakBakiye"};
    toplam.clearAll();
    toplam.addField(QStringLiteral("HesapNo"));
    toplam.addField(QStringLiteral("HesapUnvan"));
    toplam.addField(QStringLiteral("DParaBirimi"));
    for (const char* ad : kTutarlar)
        toplam.addField(QLatin1String(ad), QMetaType(QMetaType::Double), bicim::kIkiHane);
    QMap<QString, std::array<double, 5>> m;
    for (int r = 0; r < mt.rowCount(); ++r) {
        // A parent row already contains its sub-accounts: with 500 on 100 and the same 500 on
        // 100.01 the total is 500, not 1000.
        if (mt.value(r, QStringLiteral("EnUst")).toInt() != 1)
            continue;
        auto& t = m[mt.value(r, QStringLiteral("DParaBirimi")).toString()];
        for (int i = 0; i < 5; ++i)
            t[i] += sayi(mt.value(r, QLatin1String(kTutarlar[i])));
    }
    // Gives one total row for each currency, in key order; an empty trial balance gives none.
    for (auto it = m.cbegin(); it != m.cend(); ++it)
        toplam.appendRow(QVariantList{QStringLiteral("TOPLAMLAR"), QString(), it.key(), it.value()[0], it.value()[1],
                                      it.value()[2], it.value()[3], it.value()[4]});
}

RaporKitabi FisRaporService::mizanKitabi(const MemTable& mt)
{
    using T = RaporKitabi::Tur;
    RaporKitabi k;
    k.baslik = QStringLiteral("FIS MIZAN");
    k.sutunlar = {{QStringLiteral("HESAPNO"), T::Metin},      {QStringLiteral("HESAPUNVAN"), T::Metin},
                  {QStringLiteral("DPARABIRIMI"), T::Metin},  {QStringLiteral("DEVIRBAKIYE"), T::Sayi},
                  {QStringLiteral("DBORCTUTAR"), T::Sayi},    {QStringLiteral("DALACAKTUTAR"), T::Sayi},
                  {QStringLiteral("DBORCBAKIYE"), T::Sayi},   {QStringLiteral("DALACAKBAKIYE"), T::Sayi}};
    k.genislikler = {15, 15, 40, 15, 15, 15, 15, 15};
    for (int r = 0; r < mt.rowCount(); ++r) {
        const auto v = [&](const char* ad) { return mt.value(r, QLatin1String(ad)); };
        k.satirlar << QVariantList{v("HesapNo"),    v("HesapUnvan"),   v("DParaBirimi"), v("DDevir"),
                                   v("DBorcTutar"), v("DAlacakTutar"), v("DBorcBakiye"), v("DAlacakBakiye")};
    }
    MemTable toplam;
    // Uses the same totals function as other callers can, so the rule about top-most rows stays in
    // one place.
    mizanToplamlari(mt, toplam);
    for (int r = 0; r < toplam.rowCount(); ++r) {
        // Column 2 of the totals is the currency. It joins the label in the third column, under
        // DPARABIRIMI, and the first two stay blank.
        QVariantList satir{QVariant(), QVariant(), QStringLiteral("TOPLAMLAR ") + toplam.value(r, 2).toString()};
        // The five sums have the same positions here as in sutunlar, so they are copied across
        // unchanged.
        for (int c = 3; c <= 7; ++c)
            satir << toplam.value(r, c);
        k.hazirToplamlar << satir;
    }
    return k;
}

} // namespace talvo
