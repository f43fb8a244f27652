/*
 * Collects the notes at their current position and works out group and report totals.
 * durumKosullari turns the filters into bound conditions, sql puts them into the query, and topla
 * reads the result, adding each row to the DurumGrubu of its account and to one for the whole
 * report. A second pass over the table then writes the group figures onto the rows, since they are
 * known only after the last row has been read.
 */
#include "reports/SenetDurumService.h"

#include "cheques/BordroService.h"
#include "core/RaporKosulu.h"
#include "platform/Database.h"
#include "platform/Format.h"
#include "platform/MemTable.h"
#include "platform/MemTableFields.h"
#include "promissory_notes/SenetTurleri.h"
#include "reports/CekSenetPortfoyService.h"
#include "reports/CekSenetTarihceService.h"
#include "reports/FinansRaporu.h"
#include "reports/OzelIcmalService.h"

#include <QHash>
#include <QMap>

namespace talvo {

namespace {

QString paraYazisi(double v)
{
    return fmt::formatFloat(QStringLiteral("###,##0.00"), v);
}

} // namespace

// Keeps two sets of weights side by side, because whether the group ends up with one currency or
// several isn't known until its last row. A row without a converted amount still counts in adet
// and in its currency's total, but stays out of dTutar and the converted weights.
void DurumGrubu::ekle(const QString& pb, double t, bool dVar, double d, const QDate& vade)
{
    ++adet;
    tutar[pb] += t;
    m_tutarAgirlik += t;
    m_tutarVade += t * double(vade.toJulianDay());
    if (dVar) {
        dTutar += d;
        m_agirlik += d;
        m_vadeAgirlik += d * double(vade.toJulianDay());
    }
}

QDate DurumGrubu::ortVade() const
{
    // With one currency, 100 due on 1 March and 300 due on 5 March give (100 x 1 + 300 x 5) / 400
    // = 4 March. With several currencies the plain amounts can't be compared, so the converted
    // ones weigh instead.
    const bool tek = tutar.size() <= 1;
    const double w = tek ? m_tutarAgirlik : m_agirlik;
    // Avoids dividing by zero, for example in an empty group or one with several currencies where
    // no amount could be converted.
    if (qFuzzyIsNull(w))
        return {};
    // The cast drops the fraction, so an average that falls between two days becomes the earlier
    // one.
    return QDate::fromJulianDay(qint64((tek ? m_tutarVade : m_vadeAgirlik) / w));
}

QString DurumGrubu::dTutarMetni() const
{
    return paraYazisi(dTutar);
}

QString paraBirimiToplami(const QMap<QString, double>& toplamlar)
{
    QStringList l;
    // The map runs in key order, so the currencies appear alphabetically, EUR before TL. The code
    // is added only when there is more than one to tell apart.
    for (auto i = toplamlar.cbegin(); i != toplamlar.cend(); ++i)
        l << paraYazisi(i.value()) + (toplamlar.size() > 1 ? u' ' + i.key() : QString());
    return l.join(QStringLiteral("  "));
}

void SenetDurumService::alanlar(MemTable& mt)
{
    // Called from the dialog's constructor and again by topla, so a table that has its fields
    // already must not get them twice.
    if (mt.fieldCount() > 0)
        return;
    constexpr auto S = QMetaType::QString, D = QMetaType::Double, T = QMetaType::QDate, I = QMetaType::Int;
    const char *const gun = "dd.mm.yyyy", *const para = "###,##0.00";
    addFields(mt, {{"BordroNo", QMetaType::LongLong}, {"Tarih", T, gun}, {"BelgeNo", S}, {"GeldigiKartNo", S},
                   {"GeldigiKartUnvan", S}, {"SonYerHesapNo", S}, {"SonYerHesapUnvan", S}, {"SenetNo", S},
                   {"Kesideci", S}, {"Vade", T, gun}, {"Tutar", D, para}, {"DTutar", D, para}, {"ParaBirimi", S},
                   {"DParaBirimi", S},
                   // the group's figures on each of its rows
                   {"GrupAdet", I}, {"GrupOrtVade", T, gun}, {"GrupTutar", S}, {"GrupDTutar", S}});
}

// Each optional filter is added only when its flag is set; a value without its flag has no effect.
void durumKosullari(const TDm& dm, const SenetDurumFiltresi& f, RaporKosulu& k, QVariantMap& params)
{
    if (f.islemVar)
        k.tarihAraligi(QStringLiteral("bc.tarih"), f.islem1, f.islem2);
    if (f.vadeVar)
        k.tarihAraligi(QStringLiteral("k.vade"), f.vade1, f.vade2);
    if (f.drmVar)
        k.durum(QStringLiteral("bc.drm"), f.drm);
    QVariantMap yerler;
    if (f.sonDurumVar) {
        QStringList terimler;
        // "HEPSI" stands for no restriction and adds no term. Two other entries give (k.sonyerno =
        // :sdyer0 or k.sonyerno = :sdyer1), and a list holding just "HEPSI" gives no condition.
        // The number comes from the values kept so far, so skipped entries leave no gap.
        for (const QString& y : f.sonDurum)
            if (y != QLatin1String("HEPSI")) {
                const QString ad = QStringLiteral("sdyer%1").arg(yerler.size());
                terimler << QStringLiteral("k.sonyerno = :") + ad;
                yerler.insert(ad, y);
            }
        if (!terimler.isEmpty())
            k.ekle(QLatin1Char('(') + terimler.join(QStringLiteral(" or ")) + QLatin1Char(')'));
    }
    if (f.sonHesapVar)
        k.secimBagli(QStringLiteral("k.sonyerhesapno"), f.sonHesap);
    if (f.bankaVar)
        k.secimBagli(QStringLiteral("k.bk"), f.banka);
    if (f.subeVar)
        k.secimBagli(QStringLiteral("k.sk"), f.sube);
    if (f.tutarVar)
        k.tutarAraligi(QStringLiteral("k.tutar"), f.tutar1, f.tutar2);
    // Has no flag of its own: the currency list is passed on whatever the other filters say.
    k.paraBirimleri(QStringLiteral("bc.parabirimi"), f.filtrePB);
    if (f.geldigiVar)
        k.secimBagli(QStringLiteral("bc.geldigikartno"), f.geldigi);
    k.ekle(cariKartYetkisi(dm, QStringLiteral("bc.geldigikartno")));
    // Replaces whatever the caller had in params, so it has to follow the last condition added to
    // k, and the sdyer values have to be inserted after it or they would be lost.
    params = k.params();
    params.insert(yerler);
}

QString SenetDurumService::sql(const SenetDurumFiltresi& f, QVariantMap& params) const
{
    RaporKosulu k(QString(), QStringLiteral("sd"));
    durumKosullari(m_dm, f, k, params);
    const BordroAraci& a = senetAraci();
    // topla reads these columns by position, 0 for tarih up to 9 for parabirimi, so a change to
    // the select list has to be made there too. A note without a sonbordrono falls back to its own
    // bordrono for the header. The conditions follow the 0 directly and must bring their own
    // leading separator. One arg call fills all three markers, so percent signs inside the
    // inserted texts are not replaced again.
    return QStringLiteral("select bc.tarih, bc.bordrono, k.belgeno, bc.geldigikartno, k.sonyerhesapno, k.senetno, k.kesideci, "
                          "k.vade, k.tutar, bc.parabirimi from (%1) k join %2 bc on bc.bordrono = coalesce(k.sonbordrono, "
                          "k.bordrono) where bc.silindi = 0%3 order by k.sonyerhesapno, bc.tarih, bc.bordrono")
        .arg(BordroService::guncelKonumSql(a), QLatin1String(a.basTablo), k.kosullar());
}

bool SenetDurumService::topla(const SenetDurumFiltresi& f, MemTable& mt, KurEksigi& eksik,
                              const std::function<double(const QString&)>& kur, Toplam& genel,
                              const std::function<bool(int)>& devam) const
{
    alanlar(mt);
    QVariantMap p;
    const QString s = sql(f, p);
    BugununKurlari kurlar(m_dm, kur);
    BelgeUnvanlari unvan(m_dm);
    QMap<QString, DurumGrubu> gruplar;
    DurumGrubu hepsi;
    // Runs once for each row read and captures by reference, so the groups, the overall total and
    // the table grow together during the reading.
    const bool tamam = sorguyuOku(m_dm.DbBaglanti, s, p, mt, devam, [&](const SqlQuery& q) {
        const QString pb = q.value(9).toString().trimmed();
        const double tutar = q.value(8).toDouble();
        const QDate vade = q.value(7).toDate();
        const QString geldigi = q.value(3).toString().trimmed(), sonYer = q.value(4).toString().trimmed();
        const std::optional<double> d = kurlar.cevir(tutar, pb, f.dokumPB);
        const bool dVar = d.has_value();
        // Rounded before it is summed, so the totals agree with the printed rows: two amounts of
        // 10.006 show as 10.01 each and total 20.02, where the unrounded sum would print 20.01.
        const double dr = dVar ? std::round(d.value() * 100) / 100 : 0;
        if (!dVar)
            eksik.ekle();
        gruplar[sonYer].ekle(pb, tutar, dVar, dr, vade);
        hepsi.ekle(pb, tutar, dVar, dr, vade);
        mt.appendRow(QVariantMap{{QStringLiteral("BordroNo"), q.value(1).toLongLong()},
                                 {QStringLiteral("Tarih"), q.value(0).toDate()},
                                 {QStringLiteral("BelgeNo"), q.value(2).toString().trimmed()},
                                 {QStringLiteral("GeldigiKartNo"), geldigi},
                                 {QStringLiteral("GeldigiKartUnvan"), unvan.hesap(geldigi)},
                                 {QStringLiteral("SonYerHesapNo"), sonYer},
                                 {QStringLiteral("SonYerHesapUnvan"), unvan.hesap(sonYer)},
                                 {QStringLiteral("SenetNo"), q.value(5).toString().trimmed()},
                                 {QStringLiteral("Kesideci"), q.value(6).toString().trimmed()},
                                 {QStringLiteral("Vade"), vade},
                                 {QStringLiteral("Tutar"), tutar},
                                 {QStringLiteral("DTutar"), dVar ? QVariant(dr) : QVariant()},
                                 {QStringLiteral("ParaBirimi"), pb},
                                 {QStringLiteral("DParaBirimi"), f.dokumPB}});
    });
    // A stopped reading leaves the rows without group figures and genel unchanged.
    if (!tamam)
        return false;
    mt.beginUpdate();
    for (int r = 0; r < mt.rowCount(); ++r) {
        // The key matches because the row was stored with the same trimmed account number that
        // chose its group.
        const DurumGrubu& g = gruplar[mt.value(r, QStringLiteral("SonYerHesapNo")).toString()];
        mt.setValue(r, QStringLiteral("GrupAdet"), g.adet);
        // A group without an average date gets a null cell instead of an invalid date.
        mt.setValue(r, QStringLiteral("GrupOrtVade"), g.ortVade().isValid() ? QVariant(g.ortVade()) : QVariant());
        mt.setValue(r, QStringLiteral("GrupTutar"), g.tutarMetni());
        mt.setValue(r, QStringLiteral("GrupDTutar"), g.dTutarMetni());
    }
    mt.endUpdate();
    genel.tutar = hepsi.tutarMetni();
    genel.dTutar = hepsi.dTutarMetni();
    genel.ortVade = hepsi.ortVade();
    genel.adet = hepsi.adet;
    return true;
}

} // namespace talvo
