/*
 * Fills a caller's MemTable with two kinds of cutting list, straight from the database and without
 * changing any of it. Both methods follow one path: a query on DbBaglanti, then a table whose
 * fields are set up anew on every call, then one appended row per record, all between beginUpdate
 * and endUpdate. Rows are handed over as plain value lists without field names, so a change to a
 * Select list has to be carried through to the value indexes and the field setup. The only state
 * used is the data module reference, so calls don't depend on each other.
 */
#include "production/KesimListeService.h"

#include "core/Dm.h"
#include "platform/Database.h"
#include "platform/MemTable.h"
#include "production/KesimService.h"

#include <QDateTime>

namespace talvo {

namespace {

// Accepts either a full timestamp or a bare time, because only the time of day is wanted. A null
// or invalid value becomes an empty string instead of midnight, so 2024-05-03 08:15:00 gives
// "08:15:00" and null gives "".
QString saatMetni(const QVariant& v)
{
    if (v.isNull())
        return QString();
    const QTime t = v.typeId() == QMetaType::QDateTime ? v.toDateTime().time() : v.toTime();
    return t.isValid() ? t.toString(QStringLiteral("HH:mm:ss")) : QString();
}

} // namespace

void KesimListeService::liste(bool pasif, bool garni, MemTable& out)
{
    // The inner join repeats the header values on each line and leaves out documents that have no
    // lines. A null durum or garni counts as 0, so such records land in the lists for false.
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "Select b.hareketno, d.sirano, b.pastalboyu, b.pastalboyuob, b.pastgramaji, b.kumaseni, b.kumaseniob, "
        "b.malgramaji, b.tahminibiye, d.kat, d.isadedi, d.toplamadet, d.tekgramaj, d.toplamgramaj, d.biyelik, "
        "d.toplamkesilenkumas, b.garnihareketno, b.tarih, b.saat, b.modelkod, b.kumaskod, b.bassaat, b.bitsaat, "
        "b.toplamsure, b.pastsorumlusu, b.pastyardimcisi, b.aciklama, d.kumasci, d.renk "
        "From tek_hr_baskesim b Join tek_hr_detkesim d On d.hareketno=b.hareketno "
        "Where coalesce(b.durum, 0)=:durum and coalesce(b.garni, 0)=:garni"));
    // The comparison is exact: a document with a durum other than 0 or 1 shows up in neither list.
    q.bind(QStringLiteral("durum"), pasif ? 1 : 0).bind(QStringLiteral("garni"), garni ? 1 : 0).exec();
    out.beginUpdate();
    out.clearAll();
    const QString iki = QStringLiteral("###,##0.00");
    out.addField(QStringLiteral("HareketNo"), QMetaType(QMetaType::LongLong));
    out.addField(QStringLiteral("SiraNo"), QMetaType(QMetaType::Int));
    out.addField(QStringLiteral("PastalBoyu"), QMetaType(QMetaType::Double), iki);
    out.addField(QStringLiteral("PastalBoyuOb"), QMetaType(QMetaType::Int));
    out.addField(QStringLiteral("PastGramaji"), QMetaType(QMetaType::Double), iki);
    out.addField(QStringLiteral("KumasEni"), QMetaType(QMetaType::Double), iki);
    out.addField(QStringLiteral("KumasEniOb"), QMetaType(QMetaType::Int));
    for (const char* f : {"MalGramaji", "TahminiBiye", "Kat", "IsAdedi", "ToplamAdet", "TekGramaj", "ToplamGramaj",
                          "Biyelik", "ToplamKesilenKumas"})
        out.addField(QLatin1String(f), QMetaType(QMetaType::Double), iki);
    out.addField(QStringLiteral("GarniHareketNo"), QMetaType(QMetaType::LongLong));
    out.addField(QStringLiteral("Tarih"), QMetaType(QMetaType::QDate), QStringLiteral("dd.mm.yyyy"));
    for (const char* f : {"Saat", "BasSaat", "BitSaat"})
        out.addField(QLatin1String(f), QMetaType(QMetaType::QTime));
    for (const char* f : {"ModelKod", "KumasKod", "ToplamSure", "PastSorumlusu", "PastYardimcisi", "Aciklama", "Kumasci",
                          "Renk", "PBOB", "KEOB", "Saat1", "BasSaat1", "BitSaat1"})
        out.addField(QLatin1String(f));
    while (q.next()) {
        QVariantList r;
        for (int c = 0; c < 29; ++c)
            r << q.value(c);
        // The computed texts come after the 29 queried columns, matching the last five fields.
        // Indexes 3 and 6 are the unit codes and 18, 21 and 22 the times in the Select list; a
        // code of 1 in column 3 gives "mt" in PBOB.
        r << KesimService::olcuBirimi(q.value(3).toInt()) << KesimService::olcuBirimi(q.value(6).toInt())
          << saatMetni(q.value(18)) << saatMetni(q.value(21)) << saatMetni(q.value(22));
        out.appendRow(r);
    }
    out.endUpdate();
}

void KesimListeService::otoSarf(bool olan, MemTable& out)
{
    // Both queries return seven columns of the same kind by position, so one loop below serves
    // them. With olan true, the IstasyonNo and FasoncuKod fields therefore carry sarfmerkezikod
    // and depokod; with olan false, SModelKod carries partino. Grouping by the first six columns
    // sums miktar per combination: two lines of 5 and 7 that agree in all six become one row of
    // 12. A null, blank or '0' bassarf counts as having no slip.
    const QString sql =
        olan ? QStringLiteral("Select b.hareketno, b.tarih, b.sarfmerkezikod, b.depokod, d.modelkod, d.smodelkod, "
                              "sum(d.miktar) From sss_hr_bassarf b Join sss_hr_detsarf d On d.hareketno=b.hareketno "
                              "Where coalesce(b.silindi, 0)=0 and coalesce(d.smodelkod, '')<>'' "
                              "Group By 1, 2, 3, 4, 5, 6 Order By 1, 2, 3, 4, 5")
             : QStringLiteral("Select b.hareketno, b.tarih, b.istasyonno, b.fasoncukod, d.modelkod, d.partino, "
                              "sum(d.miktar) From tek_hr_basistasyonhareket b Join tek_hr_detistasyonhareket d On "
                              "d.hareketno=b.hareketno Where coalesce(b.silindi, 0)=0 and b.istasyonno in ('KESİM', "
                              "'KESIM') and (b.bassarf is null or trim(b.bassarf) in ('', '0')) "
                              "Group By 1, 2, 3, 4, 5, 6 Order By 1, 2, 3, 4, 5");
    SqlQuery q = m_dm.DbBaglanti.query(sql);
    q.exec();
    out.beginUpdate();
    out.clearAll();
    out.addField(QStringLiteral("HareketNo"), QMetaType(QMetaType::LongLong));
    out.addField(QStringLiteral("Tarih"), QMetaType(QMetaType::QDateTime), QStringLiteral("dd.mm.yyyy"));
    for (const char* f : {"IstasyonNo", "FasoncuKod", "ModelKod", "SModelKod", "ModelUnvan", "SModelUnvan"})
        out.addField(QLatin1String(f));
    out.addField(QStringLiteral("Miktar"), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
    out.addField(QStringLiteral("Tip"), QMetaType(QMetaType::Int));
    while (q.next()) {
        // Trimming comes first so that a code of blanks counts as empty and skips the title lookup
        // below. Each row can cost two lookups, one per code.
        const QString model = q.value(4).toString().trimmed(), smodel = q.value(5).toString().trimmed();
        out.appendRow(QVariantList{q.value(0), q.value(1), q.value(2).toString().trimmed(),
                                   q.value(3).toString().trimmed(), model, smodel,
                                   model.isEmpty() ? QString() : m_dm.GetModelKodUnvanList(model),
                                   smodel.isEmpty() ? QString() : m_dm.GetModelKodUnvanList(smodel), q.value(6),
                                   olan ? 2 : 1});
    }
    out.endUpdate();
}

} // namespace talvo
