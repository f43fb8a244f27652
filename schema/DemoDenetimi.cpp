/*
 * Looks through a demo company's database for gaps and returns them all as text lines, without
 * stopping at the first. Accounts named singly by settings and cards come from a table of queries
 * and are each looked up in the chart. Account roots are then tested as prefixes, and last come
 * kinds without attributes and attributes without values. The database is only read, so the check
 * can be repeated at will.
 */
#include "schema/DemoDenetimi.h"

namespace talvo {

namespace {

// Single accounts the demo's settings and cards name, each a posting account of the chart.
struct HesapAlani {
    const char* yer;
    // Read as Latin-1, while yer is read as UTF-8: Turkish letters may stand in yer but not here.
    const char* sql;   // one column of account numbers
};

// The unions drop duplicates, so a missing account named by many stock cards gives one finding for
// that entry. An account missing under two entries is reported under both.
const HesapAlani kHesaplar[] = {
    {"cins varsayılan hesabı",
     "select defaultsatishesapno from sss_kr_cins union select defaultsatisiskontohesapno from sss_kr_cins union "
     "select defaultalishesapno from sss_kr_cins union select defaultalisiskontohesapno from sss_kr_cins"},
    {"model kartı hesabı",
     "select satishesapno from sss_kr_modelkart union select satisiskontohesapno from sss_kr_modelkart union "
     "select alishesapno from sss_kr_modelkart union select alisiskontohesapno from sss_kr_modelkart"},
    {"stok kartı hesabı",
     "select satishesapno from sss_kr_stokkart union select satisiskontohesapno from sss_kr_stokkart union "
     "select alishesapno from sss_kr_stokkart union select alisiskontohesapno from sss_kr_stokkart"},
    {"cari kart ön muhasebe hesabı", "select onmhshesapno from om_kr_mskart"},
    {"perakende müşteri hesabı", "select onmhshesapno from om_kr_musteri"},
    {"personel hesabı", "select onmhshesapno from om_kr_personel"},
    {"kredi kartı cihazı hesabı",
     "select portfoyno from om_kr_kkcihaztanim union select tahsilhesapno from om_kr_kkcihaztanim"},
    {"KDV hesabı", "select veri from om_pr_kdvrooter"},
    {"havale transfer hesabı", "select veri from om_pr_rooter where nitelik = 'TRANSFER'"},
};

// A text of the account mask with nothing typed ("   .  .     ") names no account.
bool bos(const QString& hesap)
{
    // "   .  .     " is left empty and counts as blank, while "120.01" leaves "12001" and does
    // not. A null column arrives as an empty string and is blank as well.
    QString s = hesap;
    s.remove(u'.').remove(u' ');
    return s.isEmpty();
}

QStringList sutun(DbConnection& db, const QString& sql)
{
    QStringList out;
    SqlQuery q = db.query(sql);
    q.exec();
    while (q.next())
        out << q.value(0).toString().trimmed();
    return out;
}

} // namespace

QStringList demoEksikleri(DbConnection& db)
{
    QStringList eksik;
    const auto kayitli = [&](const QString& sql, const QString& deger) {
        // The queries select a constant, so a valid result means that a row was found; no row
        // leaves the value invalid.
        return db.scalar(sql, {{QStringLiteral("h"), deger}}).isValid();
    };
    for (const HesapAlani& a : kHesaplar)
        for (const QString& h : sutun(db, QString::fromLatin1(a.sql))) {
            if (bos(h))
                continue;
            // Being in the chart is not enough: an account that is inactive or has another flgalt
            // is reported just like one that does not exist.
            if (!kayitli(QStringLiteral("select 1 from om_kr_hesapplani where hesapno = :h and aktif = 1 and flgalt = 1"), h))
                eksik << QString::fromUtf8(a.yer) + QStringLiteral(": ") + h;
        }
    // the roots the account lookups offer from: each must offer an account to post to
    SqlQuery q = db.query(QStringLiteral("select nitelik, veri from om_pr_rooter where nitelik <> 'TRANSFER' order by nitelik"));
    q.exec();
    while (q.next()) {
        const QString kok = q.value(0).toString().trimmed();
        // One row can hold several roots: "100,102" is checked as 100 and as 102, each with its
        // own finding.
        for (const QString& onek : q.value(1).toString().split(u',', Qt::SkipEmptyParts)) {
            if (bos(onek))
                continue;
            // The match is on leading characters, so root 120 is satisfied by 120.01 but also by
            // 1201. The root is trimmed first, because a space left after a comma would become
            // part of the prefix.
            if (!kayitli(QStringLiteral("select first 1 1 from om_kr_hesapplani where hesapno starting with :h "
                                        "and aktif = 1 and flgalt = 1"),
                         onek.trimmed()))
                eksik << QStringLiteral("%1 kök hesabı: %2 altında hesap yok").arg(kok, onek.trimmed());
        }
    }
    // kinds the attribute-stock wizard would show with empty lists
    for (const QString& c : sutun(db, QStringLiteral(
             "select c.cinskod from sss_kr_cins c where not exists (select 1 from sss_kr_cinsnitelik n "
             "where n.cinskod = c.cinskod) order by c.cinskod")))
        eksik << QStringLiteral("%1 cinsi: nitelik yok").arg(c);
    // Starts from the attributes a kind has, so a kind with none appears only in the list before
    // this one and is not reported twice.
    for (const QString& n : sutun(db, QStringLiteral(
             "select n.cinskod || ' / ' || n.nitelikkod from sss_kr_cinsnitelik n where not exists (select 1 "
             "from sss_kr_cinsnitelikveri v where v.cinskod = n.cinskod and v.nitelikkod = n.nitelikkod) "
             "order by n.cinskod, n.nitelikno")))
        eksik << QStringLiteral("%1: nitelik değeri yok").arg(n);
    return eksik;
}

} // namespace talvo
