#pragma once
// Stock movements by hand: the union of the line tables of every kind that moves stock, as
// the benches write it to compare the movement views with.
#include <QString>
#include <QStringList>

namespace talvo::bench {

// The kinds as the hand-written union sees them: line table, header table, warehouse, sign,
// extra condition, the line currency and unit price where the kind has them, and the
// document's rates.
struct Kol {
    const char *tur, *line, *head, *depo;
    int isaret;
    const char *kosul, *pb, *fiyat;
    bool kurlu;
};
inline const Kol kKollar[] = {
    {"UMG", "sss_hr_deturetimdenmalgiris", "sss_hr_basuretimdenmalgiris", "h.depokod", 1, nullptr, nullptr, "l.birimfiyat", true},
    {"MG", "sss_hr_detmalgiris", "sss_hr_basmalgiris", "h.depokod", 1, nullptr, "l.parabirimi", "l.birimfiyat + l.bcode", true},
    {"AI", "sss_hr_detalisiade", "sss_hr_basalisiade", "h.depokod", -1, nullptr, "l.parabirimi", "l.birimfiyat + l.bcode", true},
    {"SV", "sss_hr_detsevk", "sss_hr_bassevk", "COALESCE(NULLIF(l.depokod, ''), h.depokod)", -1, nullptr, "l.parabirimi",
     "l.birimfiyat + l.bcode", true},
    {"SI", "sss_hr_detsevkiade", "sss_hr_bassevkiade", "h.depokod", 1, nullptr, "l.parabirimi", "l.birimfiyat + l.bcode", true},
    {"SR", "sss_hr_detsarf", "sss_hr_bassarf", "h.depokod", -1, nullptr, nullptr, "l.birimfiyat", false},
    {"NG", "sss_hr_detnakil", "sss_hr_basnakil", "h.gittigidepokod", 1, nullptr, nullptr, "l.birimfiyat", false},
    {"NC", "sss_hr_detnakil", "sss_hr_basnakil", "h.geldigidepokod", -1, nullptr, nullptr, "l.birimfiyat", false},
    {"NFG", "sss_hr_detnakilfiyatli", "sss_hr_basnakilfiyatli", "h.gittigidepokod", 1, nullptr, "l.parabirimi",
     "l.birimfiyat", true},
    {"NFC", "sss_hr_detnakilfiyatli", "sss_hr_basnakilfiyatli", "h.geldigidepokod", -1, nullptr, "l.parabirimi",
     "l.birimfiyat", true},
    {"SFG", "sss_hr_detsayimfark", "sss_hr_bassayimfark", "h.depokod", 1, "h.gc = 'G'", nullptr, "l.birimfiyat", false},
    {"SFC", "sss_hr_detsayimfark", "sss_hr_bassayimfark", "h.depokod", -1, "h.gc = 'C'", nullptr, "l.birimfiyat", false},
    {"PR", "sss_hr_detperakende", "sss_hr_basperakende", "h.depokod", -1, nullptr, "l.parabirimi",
     "IIF(h.odemeturu = 1, l.bcode2, l.bcode)", true},
    {"PD", "sss_hr_detperakendedegisim", "sss_hr_basperakendedegisim", "h.depokod", -1, nullptr, "l.parabirimi",
     "IIF(h.odemeturu = 1, l.bcode2, l.bcode)", true},
    {"PI", "sss_hr_detperakendeiade", "sss_hr_basperakendeiade", "h.depokod", 1, nullptr, "l.parabirimi",
     "IIF(h.odemeturu = 1, l.bcode2, l.bcode)", true},
    {"DMG", "tek_hr_detdefolugiris", "tek_hr_basdefolugiris", "h.depokod", 1, nullptr, nullptr, "l.birimfiyat", false},
};

// The union by hand of `select` (over l, h and the kind's warehouse as `depo`, the signed
// quantity as `m`) with `where` added to every branch.
inline QString elle(const QString& select, const QString& where = {})
{
    QStringList kollar;
    for (const Kol& k : kKollar) {
        QString s = QString(select)
                        .replace(QLatin1String("$depo"), QLatin1String(k.depo))
                        .replace(QLatin1String("$tur"), QLatin1String(k.tur))
                        .replace(QLatin1String("$m"), k.isaret > 0 ? QStringLiteral("l.miktar") : QStringLiteral("-l.miktar"));
        QString w = k.kosul ? QLatin1String(k.kosul) : QStringLiteral("h.silindi IS DISTINCT FROM 1");
        if (!where.isEmpty())
            w += QStringLiteral(" AND ") + QString(where).replace(QLatin1String("$depo"), QLatin1String(k.depo));
        kollar << QStringLiteral("SELECT %1 FROM %2 l JOIN %3 h ON h.hareketno = l.hareketno WHERE %4")
                      .arg(s, QLatin1String(k.line), QLatin1String(k.head), w);
    }
    return kollar.join(QStringLiteral(" UNION ALL "));
}

} // namespace talvo::bench
