/*
 * Lists the finance documents of one kind and period and marks, for each, whether the ledger and
 * voucher numbers it carries still exist as rows. listele drives the work: kaynak turns the choice
 * into the parts of one select, the rows are read into memory, numaralar parses their links, and
 * mevcut says which numbers each target table holds. The result is built in a separate table and
 * copied to the caller's at the end, so a cancelled run changes nothing. kaynak and alanlar must
 * name the same key columns in the same order, because values are read by position.
 */
#include "reports/AylikKontrolService.h"

#include "core/Dm.h"
#include "shell/RaporKitabi.h"

#include <QDir>
#include <QHash>

#include <algorithm>

namespace talvo {

namespace {

// Texts with Turkish letters have to come through here: QLatin1String would take each UTF-8 byte
// as a character, and "Çek" would then never compare equal.
QString s(const char* t)
{
    return QString::fromUtf8(t);
}

// One kind's source: the key, the account and the ledger link of a row, and where they come
// from. `satirli`: a header with lines, one row per line whose ledger link is not '0'.
struct Kaynak {
    // kaynak fills these by position and all five are QString, so a changed order would still
    // compile and put the parts in the wrong places of the select. `anahtar` may hold several
    // columns, as it does for invoices.
    QString anahtar, hesap, cariLink, from, kosul;
    bool satirli = false;
    // False for "Kredi Kartı" alone: its select then has no condition on silindi, and the
    // `silinenler` choice has no effect on it.
    bool silindiKosulu = true;
};

// The parts are fixed SQL text; the user's choice only picks between them or is bound as a value.
// For the kinds with two directions, anything but "TEDIYE" or "KESIM", a blank tip included, takes
// the other branch.
Kaynak kaynak(const AylikKontrolSecimi& secim)
{
    const bool tediye = secim.tip == QLatin1String("TEDIYE");
    const bool kesim = secim.tip == QLatin1String("KESIM");
    // The mahsup call gives "om_hr_basmahsup bs join om_hr_detmahsup ds on ds.hareketno =
    // bs.hareketno"; the other parts rely on the aliases bs and ds.
    const auto basDet = [](const char* bas, const char* det, const char* on) {
        return QStringLiteral("%1 bs join %2 ds on ds.%3 = bs.%3").arg(QLatin1String(bas), QLatin1String(det), QLatin1String(on));
    };
    // The one kind with the :tip placeholder. The coalesce makes a blank tip match invoices whose
    // type is null as well as empty.
    if (secim.hareket == QLatin1String("Fatura"))
        return {QStringLiteral("bs.sistemno, bs.faturano, bs.origintablo, bs.originidler"), QStringLiteral("bs.carino"),
                QStringLiteral("bs.link_carihareketnolar"), QStringLiteral("om_hr_basfatura bs"),
                QStringLiteral(" and coalesce(bs.tip,'') = :tip"), false, true};
    if (secim.hareket == QLatin1String("Mahsup"))
        return {QStringLiteral("bs.hareketno"), QStringLiteral("ds.hesapno"), QStringLiteral("ds.link_carihareketno"),
                basDet("om_hr_basmahsup", "om_hr_detmahsup", "hareketno"), {}, true, true};
    if (secim.hareket == QLatin1String("Kasa"))
        return {QStringLiteral("bs.hareketno"), QStringLiteral("ds.hesapno"), QStringLiteral("ds.link_carihareketno"),
                tediye ? basDet("om_hr_baskasatediye", "om_hr_detkasatediye", "hareketno")
                       : basDet("om_hr_baskasatahsil", "om_hr_detkasatahsil", "hareketno"),
                {}, true, true};
    if (secim.hareket == QLatin1String("Banka"))
        return {QStringLiteral("bs.hareketno"), QStringLiteral("ds.hesapno"), QStringLiteral("ds.link_carihareketno"),
                tediye ? basDet("om_hr_bashavaletediye", "om_hr_dethavaletediye", "hareketno")
                       : basDet("om_hr_bashavaletahsil", "om_hr_dethavaletahsil", "hareketno"),
                {}, true, true};
    if (secim.hareket == s("Kredi Kartı"))
        return {QStringLiteral("bs.islemno"), QStringLiteral("bs.carino"), QStringLiteral("bs.link_carihareketno"),
                QStringLiteral("om_hr_baskkodeme bs"), {}, false, false};
    // The account stands on the header but the ledger link on the lines, so a bordro with three
    // qualifying lines gives three rows with the same BordroNo and CariNo.
    if (secim.hareket == s("Çek"))
        return {QStringLiteral("bs.bordrono"), kesim ? QStringLiteral("bs.gittigikartno") : QStringLiteral("bs.geldigikartno"),
                QStringLiteral("ds.link_carihareketno"), basDet("om_hr_bascek", "om_hr_detcekgiris", "bordrono"),
                kesim ? QStringLiteral(" and bs.cektip = 9") : QStringLiteral(" and bs.cektip = 0"), true, true};
    if (secim.hareket == QLatin1String("Senet"))
        return {QStringLiteral("bs.bordrono"), kesim ? QStringLiteral("bs.gittigikartno") : QStringLiteral("bs.geldigikartno"),
                QStringLiteral("ds.link_carihareketno"), basDet("om_hr_bassenet", "om_hr_detsenetgiris", "bordrono"),
                kesim ? QStringLiteral(" and bs.senettip = 9") : QStringLiteral(" and bs.senettip = 0"), true, true};
    // listele does not get here, since alanlar is empty for the same unknown or blank kinds and it
    // returns before asking for a source.
    return {};
}

// These close the field list of every kind, and listele appends its values in this order. Their
// count also gives the number of key columns: 10 fields for "Fatura" less these 6 leaves 4.
const QStringList kOrtakAlanlar = {QStringLiteral("CariNo"), QStringLiteral("CariUnvan"), QStringLiteral("CariKaydi"),
                                   QStringLiteral("CariHNo"), QStringLiteral("FisKaydi"), QStringLiteral("FisHNo")};

// The type also decides how excelYaz writes a column. The links CariHNo and FisHNo stay text
// because one link can hold several numbers.
QMetaType alanTuru(const QString& alan)
{
    if (alan == QLatin1String("SistemNo") || alan == QLatin1String("HareketNo") || alan == QLatin1String("BordroNo"))
        return QMetaType(QMetaType::LongLong);
    if (alan == QLatin1String("CariKaydi") || alan == QLatin1String("FisKaydi"))
        return QMetaType(QMetaType::Bool);
    return QMetaType(QMetaType::QString);
}

} // namespace

// tipler, alanlar and kaynak compare these texts literally, so a changed or added kind has to be
// carried through all three.
QStringList AylikKontrolService::hareketler()
{
    return {QString(), s("Fatura"), s("Mahsup"), s("Kasa"), s("Banka"), s("Kredi Kartı"), s("Çek"), s("Senet")};
}

// An unknown or blank kind gets the blank entry alone. "MAHSUP" and "KK" change nothing in the
// select, as kaynak does not look at the tip for those kinds.
QStringList AylikKontrolService::tipler(const QString& hareket)
{
    QStringList t{QString()};
    if (hareket == QLatin1String("Fatura"))
        t << s("AF") << s("AI") << s("SF") << s("SI") << s("NAKIL") << s("NAKILIADE") << s("FSN") << s("USN") << s("FRN");
    else if (hareket == QLatin1String("Mahsup"))
        t << s("MAHSUP");
    else if (hareket == QLatin1String("Kasa") || hareket == QLatin1String("Banka"))
        t << s("TAHSIL") << s("TEDIYE");
    else if (hareket == s("Kredi Kartı"))
        t << s("KK");
    else if (hareket == s("Çek") || hareket == QLatin1String("Senet"))
        t << s("ALIM") << s("KESIM");
    return t;
}

// The leading names pair one to one with the columns in `anahtar` of kaynak.
QStringList AylikKontrolService::alanlar(const QString& hareket)
{
    QStringList a;
    if (hareket == QLatin1String("Fatura"))
        a << s("SistemNo") << s("FaturaNo") << s("OriginTablo") << s("OriginIdler");
    else if (hareket == QLatin1String("Mahsup") || hareket == QLatin1String("Kasa") || hareket == QLatin1String("Banka"))
        a << s("HareketNo");
    else if (hareket == s("Kredi Kartı"))
        a << s("IslemNo");
    else if (hareket == s("Çek") || hareket == QLatin1String("Senet"))
        a << s("BordroNo");
    else
        return {};
    return a + kOrtakAlanlar;
}

QList<qint64> AylikKontrolService::numaralar(const QString& link)
{
    // "12,15," gives 12 and 15, the trailing comma being skipped. "12,x" gives nothing at all
    // rather than 12, so a partly readable link cannot pass as found. Repeated numbers stay in the
    // list; callers put them into sets.
    QList<qint64> l;
    for (const QString& parca : link.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 n = parca.trimmed().toLongLong(&ok);
        if (!ok)
            return {};   // a link that is not a list of numbers finds nothing
        l << n;
    }
    return l;
}

// `tablo` goes into the SQL text itself, so it must be a fixed name from the code. An empty set of
// numbers runs no query and gives an empty set.
QSet<qint64> AylikKontrolService::mevcut(const QString& tablo, bool canli, const QSet<qint64>& numaralar)
{
    QSet<qint64> var;
    QList<qint64> hepsi(numaralar.begin(), numaralar.end());
    // A QSet has no order, and the search for runs below compares neighbours.
    std::sort(hepsi.begin(), hepsi.end());
    const QString canliKosulu = canli ? QStringLiteral(" and silindi = 0") : QString();
    const auto oku = [&](SqlQuery& q) {
        q.exec();
        while (q.next()) {
            const qint64 n = q.value(0).toLongLong();
            // A range read also returns rows that lie in the gaps between the wanted numbers;
            // without this test they would count as asked for.
            if (numaralar.contains(n))
                var.insert(n);
        }
    };
    // dense runs of numbers (a month's documents) in one range read each, the rest by lists
    QList<qint64> tekler;
    for (int i = 0; i < hepsi.size();) {
        int j = i;
        // Gaps of up to 8 stay within a run, so a range of 64 numbers spans at most 505 values.
        while (j + 1 < hepsi.size() && hepsi[j + 1] - hepsi[j] <= 8)
            ++j;
        // 100 to 163 is 64 numbers and becomes one "between"; 100 to 162 is 63 and goes to the
        // lists.
        if (j - i + 1 >= 64) {
            SqlQuery q = m_dm.DbBaglanti.query(
                QStringLiteral("select hareketno from %1 where hareketno between :a and :b%2").arg(tablo, canliKosulu));
            q.bind(QStringLiteral("a"), hepsi[i]).bind(QStringLiteral("b"), hepsi[j]);
            oku(q);
        } else {
            for (int k = i; k <= j; ++k)
                tekler << hepsi[k];
        }
        i = j + 1;
    }
    constexpr int kParca = 500;   // well inside the engine's limit on IN lists
    // 1200 leftover numbers make three reads, of 500, 500 and 200.
    for (int i = 0; i < tekler.size(); i += kParca) {
        QStringList liste;
        for (int j = i; j < qMin(i + kParca, int(tekler.size())); ++j)
            liste << QString::number(tekler[j]);   // whole numbers parsed here, never typed text
        SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("select hareketno from %1 where hareketno in (%2)%3")
                                               .arg(tablo, liste.join(QLatin1Char(',')), canliKosulu));
        oku(q);
    }
    return var;
}

bool AylikKontrolService::CariKaydi(const QString& link)
{
    const QList<qint64> n = numaralar(link);
    const QSet<qint64> istenen(n.begin(), n.end());
    // mevcut returns only numbers it was asked for, so equal sizes mean none is missing. Counting
    // distinct numbers lets "12,12" pass with a single row.
    return !n.isEmpty() && mevcut(QStringLiteral("om_hr_carihareket"), true, istenen).size() == istenen.size();
}

bool AylikKontrolService::FisKaydi(const QString& link)
{
    const QList<qint64> n = numaralar(link);
    const QSet<qint64> istenen(n.begin(), n.end());
    return !n.isEmpty() && mevcut(QStringLiteral("om_hr_basfis"), false, istenen).size() == istenen.size();
}

// Reads all rows first, then checks all links together, then builds the table. Cancelling is
// possible only in that last loop, and false is returned for nothing else.
bool AylikKontrolService::listele(const AylikKontrolSecimi& secim, MemTable& mt, const std::function<bool(int, int)>& devam)
{
    const QStringList alan = alanlar(secim.hareket);
    MemTable yeni;
    for (const QString& a : alan)
        yeni.addField(a, alanTuru(a));
    // A blank kind is a success: the caller's table loses its fields and rows.
    if (alan.isEmpty()) {
        mt.copyFrom(yeni);
        return true;
    }
    const Kaynak k = kaynak(secim);
    // The result columns are the keys, then account, ledger link and voucher link: for "Fatura" 0
    // to 3, then 4, 5 and 6. Both end dates are included.
    QString sql = QStringLiteral("select %1, %2, %3, bs.link_onmhsfisno from %4 where bs.tarih between :t1 and :t2")
                      .arg(k.anahtar, k.hesap, k.cariLink, k.from);
    if (k.silindiKosulu)
        sql += QStringLiteral(" and bs.silindi = :silindi");
    // In SQL a null link fails this comparison too, so such lines drop out. Invoices and card
    // payments skip the condition and are listed even without a link.
    if (k.satirli)
        sql += QStringLiteral(" and %1 <> '0'").arg(k.cariLink);
    sql += k.kosul;
    const int anahtarSayisi = alan.size() - kOrtakAlanlar.size();

    struct Okunan {
        QVariantList anahtar;
        QString cariNo, cariLink, fisLink;
    };
    QList<Okunan> okunan;
    {
        SqlQuery q = m_dm.DbBaglanti.query(sql);
        q.bind(QStringLiteral("t1"), secim.bas).bind(QStringLiteral("t2"), secim.bit);
        if (k.silindiKosulu)
            q.bind(QStringLiteral("silindi"), secim.silinenler ? 1 : 0);
        if (sql.contains(QLatin1String(":tip")))
            q.bind(QStringLiteral("tip"), secim.tip);
        q.exec();
        while (q.next()) {
            Okunan o;
            for (int i = 0; i < anahtarSayisi; ++i)
                o.anahtar << q.value(i);
            o.cariNo = q.value(anahtarSayisi).toString().trimmed();
            o.cariLink = q.value(anahtarSayisi + 1).toString();
            o.fisLink = q.value(anahtarSayisi + 2).toString();
            okunan << o;
        }
    }
    // both checks for all rows in a few reads instead of two counts per row
    QSet<qint64> cariNolar, fisNolar;
    // Sets, so that a voucher shared by many rows is asked for once.
    for (const Okunan& o : okunan) {
        for (qint64 n : numaralar(o.cariLink))
            cariNolar.insert(n);
        for (qint64 n : numaralar(o.fisLink))
            fisNolar.insert(n);
    }
    const QSet<qint64> canliCari = mevcut(QStringLiteral("om_hr_carihareket"), true, cariNolar);
    const QSet<qint64> fisler = mevcut(QStringLiteral("om_hr_basfis"), false, fisNolar);
    // The rule of CariKaydi and FisKaydi, applied to numbers already read; the three must stay in
    // step. "12,15," with only 12 present gives false.
    const auto hepsiVar = [](const QList<qint64>& n, const QSet<qint64>& var) {
        // Without this the loop would pass an empty link as found.
        if (n.isEmpty())
            return false;
        for (qint64 x : n)
            if (!var.contains(x))
                return false;
        return true;
    };
    // one name lookup per account: the cache keeps no answer for an account it does not know
    QHash<QString, QString> unvanlar;
    const auto unvan = [&](const QString& cariNo) {
        if (cariNo.isEmpty())
            return QString();
        auto it = unvanlar.find(cariNo);
        if (it == unvanlar.end())
            it = unvanlar.insert(cariNo, m_dm.GetCariUnvanList(cariNo));
        return *it;
    };
    const int toplam = okunan.size();
    for (int i = 0; i < toplam; ++i) {
        const Okunan& o = okunan[i];
        QVariantList satir = o.anahtar;
        satir << o.cariNo << unvan(o.cariNo)
              << hepsiVar(numaralar(o.cariLink), canliCari) << o.cariLink << hepsiVar(numaralar(o.fisLink), fisler)
              << o.fisLink;
        yeni.appendRow(satir);
        // For 450 rows the calls report 1, 201, 401 and 450. A false answer leaves before the
        // copy, even on the last row; with no rows there is no call.
        if (devam && (i % 200 == 0 || i + 1 == toplam) && !devam(i + 1, toplam))
            return false;
    }
    // Every kind reaching this point has at least seven fields, so both positions exist. The
    // second key is FaturaNo for invoices and CariNo for the others.
    yeni.sort({MemTable::SortKey{alan.at(0)}, MemTable::SortKey{alan.at(1)}});
    mt.copyFrom(yeni);
    return true;
}

void AylikKontrolService::onayla(const QDate& bugun)
{
    const QVariantMap b{{QStringLiteral("nitelik"), QStringLiteral("AYLIKKONTROL")}, {QStringLiteral("tarih"), bugun}};
    // The insert runs only when the update touched no row, which keeps repeated approvals on one
    // row. Both statements share the bound values and the transaction.
    m_dm.writeTransaction([&] {
        if (m_dm.DbWrite.exec(QStringLiteral("update kontroller set tarih = :tarih where nitelik = :nitelik"), b) == 0)
            m_dm.DbWrite.exec(QStringLiteral("insert into kontroller (nitelik, tarih) values (:nitelik, :tarih)"), b);
    });
}

// `satirlar` holds row indexes of `mt` and sets both which rows are written and their order.
QString AylikKontrolService::excelYaz(const MemTable& mt, const QList<int>& satirlar, const QString& klasor)
{
    RaporKitabi k;
    k.baslik = s("Aylık Kontrol");
    for (int f = 0; f < mt.fieldCount(); ++f) {
        // Whole numbers get the format "0" so that they show without decimals. Flags count as text
        // here because they are written below as "Evet" or "Hayır".
        const QMetaType t = mt.field(f).type;
        k.sutunlar << RaporKitabi::Sutun{mt.field(f).name,
                                         t.id() == QMetaType::LongLong ? RaporKitabi::Tur::Sayi : RaporKitabi::Tur::Metin,
                                         t.id() == QMetaType::LongLong ? QStringLiteral("0") : QString()};
    }
    for (int r : satirlar) {
        // One value per field, in the order of the columns set up above.
        QVariantList v;
        for (int f = 0; f < mt.fieldCount(); ++f) {
            const QVariant x = mt.value(r, f);
            if (mt.field(f).type.id() == QMetaType::Bool)
                v << (x.toBool() ? s("Evet") : s("Hayır"));
            else if (mt.field(f).type.id() == QMetaType::LongLong)
                v << x.toDouble();
            else
                v << x.toString();
        }
        k.satirlar << v;
    }
    return raporKitabiYaz(k, QDir(klasor).filePath(QStringLiteral("AylikKontrol.xlsx")));
}

} // namespace talvo
