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
    return QStringLiteral("HareketNo :") + r.mid(2, 8) + QStringLiteral(" , SiraNo :") + r.mid(11, 4);
}

QStringList UretimBmService::calistir(const QString& referanslar, const QString& guncelle, const Ilerleme& ilerleme)
{
    QStringList satirlar;
    m_dm.writeTransaction([&] {
        satirlar.clear();
        DbConnection& db = m_dm.DbWrite;
        SqlQuery q = db.query(referanslar);
        q.exec();
        QStringList refler;
        while (q.next())
            refler << q.value(0).toString().trimmed();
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
    const QString ref = referans(u'U', QStringLiteral("d.uretimemrino"), QStringLiteral("d.sirano"));
    const QString kaynak = QString::fromLatin1(kIstasyondan);
    return calistir(
        QStringLiteral("Select Distinct t.okaynakhareketno From (%1) t Join tek_hr_deturetimemri d On %2=t.okaynakhareketno "
                       "Order By 1")
            .arg(kaynak, ref),
        QStringLiteral("Update tek_hr_deturetimemri d Set bmiktar=(Select coalesce(sum(t.miktar), 0) From (%1) t Where "
                       "t.okaynakhareketno=%2) Where Exists (Select 1 From (%1) t Where t.okaynakhareketno=%2)")
            .arg(kaynak, ref),
        ilerleme);
}

QStringList UretimBmService::umgGuncelle(const Ilerleme& ilerleme)
{
    const QString ref = referans(u'I', QStringLiteral("d.hareketno"), QStringLiteral("d.sirano"));
    const QString kaynak = QStringLiteral("%1 Union All %2 Union All %3")
                               .arg(QLatin1String(kIstasyondan), QLatin1String(kUretimden), QLatin1String(kDefolu));
    return calistir(
        QStringLiteral("Select Distinct t.okaynakhareketno From (%1) t Join tek_hr_detistasyonhareket d On "
                       "%2=t.okaynakhareketno Order By 1")
            .arg(kaynak, ref),
        QStringLiteral("Update tek_hr_detistasyonhareket d Set bmiktar=(Select coalesce(sum(t.miktar), 0) From (%1) t "
                       "Where t.okaynakhareketno=%2) Where Exists (Select 1 From (%1) t Where t.okaynakhareketno=%2)")
            .arg(kaynak, ref),
        ilerleme);
}

} // namespace talvo
