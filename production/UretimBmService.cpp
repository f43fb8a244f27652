/*
 * Recalculates bmiktar on production order lines and on station movement lines from the live
 * movements that name them as their source. The two public updates choose the table, the kind
 * letter and the source query, and calistir does the work in one write transaction. Movements
 * point to their source by a text reference, which referans rebuilds in SQL, so both must agree
 * character for character.
 */
#include "production/UretimBmService.h"

#include "core/Dm.h"
#include "platform/Database.h"
#include "platform/Errors.h"

namespace talvo {

namespace {

// The reference of a line as the documents store it: "<kind>-<number:8>-<line:4>".
QString referans(const QChar tur, const QString& no, const QString& sira)
{
    return QStringLiteral("'%1-' || LPAD(CAST(%2 AS VARCHAR(18)), 8, '0') || '-' || LPAD(CAST(%3 AS VARCHAR(9)), 4, '0')")
        .arg(tur, no, sira);
}

// Live station lines taking from a reference, then the receipts' lines.
const char* kIstasyondan =
    "Select x.okaynakhareketno, x.miktar From tek_hr_detistasyonhareket x Join tek_hr_basistasyonhareket h On "
    "h.hareketno=x.hareketno Where coalesce(h.silindi, 0)=0";
const char* kUretimden =
    "Select x.okaynakhareketno, x.miktar From sss_hr_deturetimdenmalgiris x Join sss_hr_basuretimdenmalgiris h On "
    "h.hareketno=x.hareketno Where coalesce(h.silindi, 0)=0";
const char* kDefolu =
    "Select x.okaynakhareketno, x.miktar From tek_hr_detdefolugiris x Join tek_hr_basdefolugiris h On "
    "h.hareketno=x.hareketno Where coalesce(h.silindi, 0)=0";

} // namespace

QString UretimBmService::satirMetni(const QString& r)
{
    // Cuts by position, relying on the one-letter kind and the padded widths: characters 2 to 9
    // are the number, 11 to 14 the line.
    return QStringLiteral("HareketNo :") + r.mid(2, 8) + QStringLiteral(" , SiraNo :") + r.mid(11, 4);
}

QStringList UretimBmService::calistir(const QString& tablo, const QChar tur, const QString& noKolonu,
                                      const QString& kaynak, const Ilerleme& ilerleme)
{
    // `tablo` and `noKolonu` are the two fixed line tables' own, never typed
    const QString ref = referans(tur, QStringLiteral("d.") + noKolonu, QStringLiteral("d.sirano"));
    const QString referanslar =
        QStringLiteral("Select Distinct t.okaynakhareketno From (%1) t Join %2 d On %3=t.okaynakhareketno Order By 1")
            .arg(kaynak, tablo, ref);
    // The sum replaces the old value, so running it again gives the same result: movements of 10
    // and 15 give 25. Exists limits the update to lines that a live movement names.
    const QString guncelle =
        QStringLiteral("Update %2 d Set bmiktar=(Select coalesce(sum(t.miktar), 0) From (%1) t Where "
                       "t.okaynakhareketno=%3) Where Exists (Select 1 From (%1) t Where t.okaynakhareketno=%3)")
            .arg(kaynak, tablo, ref);
    QStringList satirlar;
    m_dm.writeTransaction([&] {
        satirlar.clear();
        DbConnection& db = m_dm.DbWrite;
        SqlQuery q = db.query(referanslar);
        q.exec();
        QStringList refler;
        while (q.next())
            refler << q.value(0).toString().trimmed();
        // One statement updates all lines; the loop after it only reports progress, yet a cancel
        // there still undoes the whole update.
        db.exec(guncelle);
        for (int i = 0; i < refler.size(); ++i) {
            satirlar << satirMetni(refler.at(i));
            if (ilerleme && !ilerleme(i + 1, int(refler.size())))
                throw Abort();   // rolled back
        }
    });
    return satirlar;
}

QStringList UretimBmService::ueGuncelle(const Ilerleme& ilerleme)
{
    return calistir(QStringLiteral("tek_hr_deturetimemri"), u'U', QStringLiteral("uretimemrino"),
                    QString::fromLatin1(kIstasyondan), ilerleme);
}

QStringList UretimBmService::umgGuncelle(const Ilerleme& ilerleme)
{
    // Union All keeps equal rows. A plain Union would merge two movements of the same amount from
    // one reference and count them once.
    const QString kaynak = QStringLiteral("%1 Union All %2 Union All %3")
                               .arg(QLatin1String(kIstasyondan), QLatin1String(kUretimden), QLatin1String(kDefolu));
    return calistir(QStringLiteral("tek_hr_detistasyonhareket"), u'I', QStringLiteral("hareketno"), kaynak, ilerleme);
}

} // namespace talvo
