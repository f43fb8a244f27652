/*
 * Finds the models that have movements of the chosen basis and works out a row of quantities for
 * each. calistir turns the filter into one grouped query, then calls MiktarBul per model and
 * replaces the basis figure with the filtered sum. The filter thus decides which models appear and
 * what the basis column shows, while the other figures stay all-time. kitapYaz later writes the
 * filled table to a workbook and relies on the field names that alanlar defines.
 */
#include "stock/UrunTakipService.h"

#include "core/Dm.h"
#include "core/RaporKosulu.h"
#include "core/SqlText.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "platform/report/XlsxKitap.h"
#include "shell/RaporKitabi.h"
#include "stock/OzelKodlar.h"

#include <utility>

namespace talvo {

namespace {

// These names define the fields in alanlar and are read back in kitapYaz, where their order sets
// the columns. They have to match the keys of the appended row and the order of the headings.
const char* const kMiktarAlanlari[] = {"UEMiktar", "ISTMiktar", "UMGMiktar", "SVMiktar", "KalanMiktar", "AUretim"};

double toplam(DbConnection& db, const QString& sql, const QString& model)
{
    return db.scalar(sql, {{QStringLiteral("model"), model}}).toDouble();
}

} // namespace

void UrunTakipService::alanlar(MemTable& mt)
{
    mt.clearAll();
    mt.addField(QStringLiteral("ModelKod"));
    mt.addField(QStringLiteral("Unvan"));
    for (const char* a : kMiktarAlanlari)
        mt.addField(QLatin1String(a), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
    mt.addField(QStringLiteral("Rpt"), QMetaType(QMetaType::Int));
}

// Runs six sums and one count, each bound to the model alone. For AUretim a NULL bmiktar or
// firemiktar counts as 0: a line of 40 with bmiktar 30 and firemiktar NULL adds 10.
UrunTakipService::Miktarlar UrunTakipService::MiktarBul(const QString& modelKod)
{
    using M = Miktarlar;
    // each figure is one sum over the model's movements
    static const std::pair<double M::*, const char*> kToplamlar[] = {
        {&M::UEMiktar,
         "Select sum(d.miktar) From tek_hr_deturetimemri d Join tek_hr_basuretimemri b "
         "On b.uretimemrino = d.uretimemrino Where d.modelkod = :model and coalesce(b.silindi, 0) = 0"},
        // the model's first station is the one with the lowest line of its route
        {&M::ISTMiktar,
         "Select sum(d.miktar) From tek_hr_detistasyonhareket d Join tek_hr_basistasyonhareket h "
         "On h.hareketno = d.hareketno Where d.modelkod = :model and coalesce(h.silindi, 0) = 0 "
         "and h.istasyonno = (Select First 1 r.istasyonkod From sss_kr_modelistasyon r "
         "Where r.modelkod = d.modelkod Order By r.sirano)"},
        {&M::UMGMiktar,
         "Select sum(d.miktar) From sss_hr_deturetimdenmalgiris d Join sss_hr_basuretimdenmalgiris b "
         "On b.hareketno = d.hareketno Where d.modelkod = :model and coalesce(b.silindi, 0) = 0"},
        {&M::SVMiktar,
         "Select sum(e.cikanmiktar - e.girenmiktar) From sss_v_stokhareket e "
         "Where e.modelkod = :model and e.tabloadi in ('SV', 'SI')"},
        {&M::KLMiktar, "Select sum(e.girenmiktar - e.cikanmiktar) From sss_v_stokhareket e Where e.modelkod = :model"},
        {&M::AUretim,
         "Select sum(d.miktar - (coalesce(d.bmiktar, 0) + coalesce(d.firemiktar, 0))) "
         "From tek_hr_detistasyonhareket d Join tek_hr_basistasyonhareket h On h.hareketno = d.hareketno "
         "Where d.modelkod = :model and coalesce(h.silindi, 0) = 0"}};
    DbConnection& db = m_dm.DbBaglanti;
    Miktarlar m;
    // Each entry pairs a member of Miktarlar with its query, so a further sum needs only a new
    // entry; without one the member stays 0.
    for (const auto& [alan, sql] : kToplamlar)
        m.*alan = toplam(db, QString::fromLatin1(sql), modelKod);
    // Distinct order numbers are counted, so an order with three lines of this model adds 1 and
    // not 3.
    m.Rpt = int(toplam(db,
                       QStringLiteral("Select count(Distinct d.uretimemrino) From tek_hr_deturetimemri d Join tek_hr_basuretimemri b "
                                      "On b.uretimemrino = d.uretimemrino Where d.modelkod = :model and coalesce(b.silindi, 0) = 0"),
                       modelKod));
    return m;
}

bool UrunTakipService::calistir(const Filtre& f, MemTable& mt, const Adim& adim)
{
    alanlar(mt);
    // Production orders are read from another view than the other two bases, which is why several
    // conditions below depend on this flag.
    const bool uretim = f.secenek == Secenek::UretimEmri;
    QString kosul;
    QVariantMap b;
    if (f.tarih) {
        // Each condition begins with " and" because the three base queries already end in a Where
        // condition. Both end dates are included.
        kosul += QStringLiteral(" and e.tarih between :tarih1 and :tarih2");
        b.insert(QStringLiteral("tarih1"), f.tarih1);
        b.insert(QStringLiteral("tarih2"), f.tarih2);
    }
    const auto filtre = [&](const QString& kolon, const QString& deger) {
        // A value of blanks adds no condition, so it does not narrow the result to empty columns.
        if (!deger.trimmed().isEmpty())
            kosul += QStringLiteral(" and ") + TDm::GetFilter(kolon, deger.trimmed());
    };
    filtre(QStringLiteral("e.modelkod"), f.modelKod);
    filtre(QStringLiteral("e.stokkod"), f.stokKod);
    // the production movements carry no batch, warehouse or account
    if (!uretim)
        filtre(QStringLiteral("e.partino"), f.partiNo);
    filtre(QStringLiteral("e.barkodno"), f.barkodNo);
    if (!uretim)
        filtre(QStringLiteral("e.depokod"), f.depoKod);
    // The account condition and the choice of sss_v_stokekstre below hang on the same trimmed
    // cariNo; the condition must not be added while the other view is in use.
    if (f.secenek == Secenek::Satis)
        filtre(QStringLiteral("e.carino"), f.cariNo);
    RaporKosulu liste;
    // a stock movement's kind is its card's
    liste.listede(uretim ? QStringLiteral("e.cinskod") : QStringLiteral("s.cinskod"), f.cinsler);
    // The special codes are columns of the stock card, which each of the three queries joins as s.
    ozelKodKosulu(liste, QStringLiteral("s."), f.okler);
    kosul += liste.kosullar();
    // The list conditions carry their own bound values; text and values have to be taken over
    // together, or the query would name parameters that have no value.
    b.insert(liste.params());
    QString sql;
    // Each case returns the model and one sum in the same two columns, so the reading loop is
    // shared. Sales are out minus in: 10 out and 2 back in give 8.
    switch (f.secenek) {
    case Secenek::UretimEmri:
        sql = QStringLiteral("Select s.modelkod, sum(e.girenmiktar) From tek_v_uretimekstre e Join sss_kr_stokkart s "
                             "On s.stokkod = e.stokkod Where e.tabloadi = 'UE'");
        break;
    case Secenek::MalGiris:
        sql = QStringLiteral("Select s.modelkod, sum(e.girenmiktar) From sss_v_stokhareket e Join sss_kr_stokkart s "
                             "On s.stokkod = e.stokkod Where e.tabloadi = 'UMG'");
        break;
    case Secenek::Satis:
        // the account only when it is asked for: only the full movement view has it with the batch
        sql = QStringLiteral("Select s.modelkod, sum(e.cikanmiktar - e.girenmiktar) From %1 e "
                             "Join sss_kr_stokkart s On s.stokkod = e.stokkod Where e.tabloadi in ('SV', 'SI')")
                  .arg(f.cariNo.trimmed().isEmpty() ? QStringLiteral("sss_v_stokhareket") : QStringLiteral("sss_v_stokekstre"));
        break;
    }
    SqlQuery q = m_dm.DbBaglanti.query(sql + kosul + QStringLiteral(" Group By s.modelkod Order By s.modelkod"));
    q.bindAll(b).exec();
    // The rows are read to the end first, because the progress call needs the total number of
    // models.
    QList<QPair<QString, double>> modeller;
    while (q.next())
        modeller.append({q.value(0).toString(), q.value(1).toDouble()});
    mt.beginUpdate();
    for (int i = 0; i < modeller.size(); ++i) {
        // Asked before each model, from (0, n) to (n - 1, n); without a callback the run cannot be
        // cancelled. On cancel the rows already added are removed, and endUpdate still has to
        // match beginUpdate.
        if (adim && !adim(i, int(modeller.size()))) {
            mt.clear();
            mt.endUpdate();
            return false;
        }
        const QString& model = modeller[i].first;
        // This costs seven queries per model, so 100 models mean 700; the filter is what keeps a
        // run short.
        Miktarlar m = MiktarBul(model);
        // the basis column comes from the filtered movements
        switch (f.secenek) {
        // With a date range of one month UEMiktar covers that month only, next to all-time figures
        // in the other columns, so the columns of a row need not add up.
        case Secenek::UretimEmri:
            m.UEMiktar = modeller[i].second;
            break;
        case Secenek::MalGiris:
            m.UMGMiktar = modeller[i].second;
            break;
        case Secenek::Satis:
            m.SVMiktar = modeller[i].second;
            break;
        }
        mt.appendRow(QVariantMap{{QStringLiteral("ModelKod"), model},
                                 {QStringLiteral("Unvan"), m_dm.GetModelKodUnvanList(model)},
                                 {QStringLiteral("UEMiktar"), m.UEMiktar},
                                 {QStringLiteral("ISTMiktar"), m.ISTMiktar},
                                 {QStringLiteral("UMGMiktar"), m.UMGMiktar},
                                 {QStringLiteral("SVMiktar"), m.SVMiktar},
                                 {QStringLiteral("KalanMiktar"), m.KLMiktar},
                                 {QStringLiteral("AUretim"), m.AUretim},
                                 {QStringLiteral("Rpt"), m.Rpt}});
    }
    mt.endUpdate();
    mt.sort(QStringLiteral("ModelKod"));
    return true;
}

QString UrunTakipService::kitapYaz(const MemTable& mt, const QString& yol)
{
    report::XlsxKitap k;
    kitapCercevesi(k, QStringLiteral("URUN TAKIP"), 3, 9, 8, 10);
    k.yaziBoyu(0, 0, 0, 8, 10);
    k.kalin(2, 0, 2, 8);
    const char* const basliklar[] = {"ModelKod", "Unvan",       "UEMiktar",     "ISTMiktar", "UMGMiktar",
                                     "SVMiktar", "KalanMiktar", "Aktif Üretim", "Rpt"};
    // The nine headings fill columns 0 to 8 and are in the order in which the loop below writes
    // its cells.
    for (int c = 0; c < 9; ++c)
        k.metin(2, c, QString::fromUtf8(basliklar[c]));
    for (int r = 0; r < mt.rowCount(); ++r) {
        // The headings are in row 2, so table row 0 goes to sheet row 3.
        const int s = r + 3;
        k.yaziBoyu(s, 0, s, 8, 8);
        k.metin(s, 0, mt.value(r, QStringLiteral("ModelKod")).toString());
        k.metin(s, 1, mt.value(r, QStringLiteral("Unvan")).toString());
        // Columns 0 and 1 hold code and name, so quantity 0 goes to column 2 and quantity 5 to
        // column 7, leaving column 8 for Rpt.
        for (int c = 0; c < 6; ++c)
            k.sayi(s, c + 2, mt.value(r, QLatin1String(kMiktarAlanlari[c])).toDouble(), QStringLiteral("#,##0.00"));
        k.sayi(s, 8, mt.value(r, QStringLiteral("Rpt")).toInt(), QStringLiteral("#,##0"));
    }
    // The saved name comes from report::xlsxPath, so callers should use the returned path and not
    // the one they passed.
    return k.kaydet(report::xlsxPath(yol));
}

} // namespace talvo
