/*
 * Puts a marketplace invoice and its despatch together, either by writing a new despatch from the
 * invoice's lines or by taking an existing one and overwriting its amounts. The first route
 * inserts the lines, then the header that carries their totals, then the link on the invoice; the
 * second claims the header and only then touches the lines. Both send each line's amounts through
 * `dortKolonBagla` with the document's rates to fill the TL, USD, EUR and GBP columns. All
 * statements run on `DbWrite` and no transaction is opened here, so the caller must hold one for
 * the steps to stand or fall together.
 */
#include "marketplace/PazarYeriSevk.h"

#include "core/Dm.h"
#include "marketplace/PazarYeriFaturaService.h"
#include "platform/SqlStatement.h"
#include "sales/SatisPara.h"
#include "sales/SevkSatiri.h"
#include "shell/MenuServicePrefs.h"

#include <QHash>
#include <QLocale>

namespace talvo {

// The return value doubles as the link: for despatch 4711 the invoice's `originidler` becomes
// "4711,", with the trailing comma, while the despatch header holds the invoice's `sistemno`. With
// a non-zero `sistemno` such a despatch can no longer be claimed by `fiyatla`, which accepts only
// an unlinked one.
qint64 PazarYeriSevk::yanina(const FaturaBaslik& f, const QList<FaturaSatiri>& satirlar, const PyAyar& a,
                             const IslemKurlari& kur)
{
    // Holds pointers into `satirlar`, so that list must stay unchanged until the loop below is
    // done.
    QList<const FaturaSatiri*> yazilacak;
    for (const FaturaSatiri& s : satirlar)
        if (!s.stokKod.trimmed().isEmpty())
            yazilacak << &s;
    // Leaves before a number is drawn, so an invoice without stock codes uses up no despatch
    // number.
    if (yazilacak.isEmpty())
        return 0;
    const qint64 no = m_dm.HareketNoAl(QStringLiteral("SevkHareketNo"));
    PazarYeriFaturaService py(m_dm);
    // The values are positional against `kSevkSatirKolonlari`, so a change of that column list
    // needs the same change here. `:bf` and `:model` each stand in two places but are bound once
    // by name.
    SqlQuery q = m_dm.DbWrite.query(
        QStringLiteral("insert into sss_hr_detsevk (%1) values (:id, :h, :sira, :depo, :mt, :model, :barkod, 0, :stok, "
                       "'', :miktar, :bf, 0, 0, :bf, 0, :pb, :tutar, :kdvoran, :kdv, :top, %2, 0, 0, :model, :tkmad)")
            .arg(satispara::kSevkSatirKolonlari, satispara::kDortKolonParametreleri));
    // Header totals, gathered while the lines are written: lines of 2 pieces for 100 and 1 piece
    // for 50 give 3 and 150. The money total adds `tutar`, not `topTutar`.
    double miktar = 0, tutar = 0;
    for (const FaturaSatiri* s : yazilacak) {
        const QString model = py.ModelKontrol(s->stokKod);
        // Warehouse, currency and VAT rate come from the settings in `a` and are the same on each
        // line; quantity, price and the amounts come from the invoice line. `fiyatla` differs
        // here: it takes currency and rate from the line.
        QVariantMap v{{QStringLiteral("id"), f.id},
                      {QStringLiteral("h"), no},
                      {QStringLiteral("sira"), s->siraNo},
                      {QStringLiteral("depo"), a.depo},
                      {QStringLiteral("mt"), a.tip},
                      {QStringLiteral("model"), model},
                      {QStringLiteral("barkod"), py.BarkodKontrol(s->stokKod)},
                      {QStringLiteral("stok"), s->stokKod},
                      {QStringLiteral("miktar"), s->miktar},
                      {QStringLiteral("bf"), s->birimFiyat},
                      {QStringLiteral("pb"), a.pb},
                      {QStringLiteral("tutar"), s->tutar},
                      {QStringLiteral("kdvoran"), a.kdv},
                      {QStringLiteral("kdv"), s->kdvTutar},
                      {QStringLiteral("top"), s->topTutar},
                      {QStringLiteral("tkmad"), m_dm.GetModelKodUnvanList(model)}};
        // The five amounts go in a fixed order: list price, unit price, amount, VAT, total. The
        // unit price is passed twice because the line carries no discount. This has to run before
        // `bindAll`, since it adds the currency values to `v`.
        satispara::dortKolonBagla(v, kur, {s->birimFiyat, s->birimFiyat, s->tutar, s->kdvTutar, s->topTutar}, a.pb);
        q.bindAll(v).exec();
        miktar += s->miktar;
        tutar += s->tutar;
    }
    const QString alici = f.fbMusteri;
    // Built after the loop because `ilkmik` and `ilktut` need the finished totals. The keys are
    // the column names of `sss_hr_bassevk`, as the insert is generated from this map.
    const QVariantMap h{{QStringLiteral("id"), f.id},
                        {QStringLiteral("magaza_kod"), a.magaza},
                        {QStringLiteral("hareketno"), no},
                        {QStringLiteral("carino"), a.varsayilanMusteri},
                        {QStringLiteral("depokod"), a.depo},
                        {QStringLiteral("musteritemsilci"), a.tip},
                        {QStringLiteral("aciklama"), f.faturano + QLatin1Char(' ') + a.tip},
                        {QStringLiteral("parabirimi"), a.pb},
                        {QStringLiteral("tarih"), TDm::GetSqlDate()},
                        {QStringLiteral("saat"), TDm::GetSqlTime()},
                        {QStringLiteral("irsaliyeno"), 0},
                        {QStringLiteral("syskullanici"), m_dm.glbKullaniciAdi},
                        {QStringLiteral("systarih"), TDm::GetSqlDate()},
                        {QStringLiteral("syssaat"), TDm::GetSqlTime()},
                        {QStringLiteral("link_faturasistemno"), f.sistemno},
                        {QStringLiteral("eklenecekkdv"), 0},
                        {QStringLiteral("eklenecekkdvhareket"), 0},
                        {QStringLiteral("indirileniskonto"), 0},
                        {QStringLiteral("indirileniskontohareket"), 0},
                        {QStringLiteral("kur1"), kur.usd},
                        {QStringLiteral("kur2"), kur.eur},
                        {QStringLiteral("kur3"), kur.gbp},
                        {QStringLiteral("ulke"), userPrefs().varsayilanulke},
                        {QStringLiteral("takim"), 0},
                        {QStringLiteral("durum"), 1},
                        {QStringLiteral("durumtarih"), TDm::GetSqlDate()},
                        {QStringLiteral("durumsaat"), TDm::GetSqlTime()},
                        {QStringLiteral("ilkmik"), miktar},
                        {QStringLiteral("ilktut"), tutar},
                        {QStringLiteral("fb_carino"), QString()},
                        {QStringLiteral("fb_musteri"), alici},
                        {QStringLiteral("fb_yetkili"), alici},
                        {QStringLiteral("fb_vergino"), f.fbVergiNo},
                        {QStringLiteral("fb_vergidairesi"),
                         a.vergiDairesi.isEmpty() ? QStringLiteral("NİHAİ TÜKETİCİ") : a.vergiDairesi},
                        {QStringLiteral("fb_adres"), f.fbAdres},
                        {QStringLiteral("odemedurum"), 0},
                        {QStringLiteral("silindi"), 0},
                        {QStringLiteral("kayit_form"), a.yazanForm}};
    m_dm.DbWrite.exec(insertStatement(QStringLiteral("sss_hr_bassevk"), h), h);
    // the invoice names its despatch in the same transaction
    m_dm.DbWrite.exec(QStringLiteral("update om_hr_basfatura set originidler = :o where sistemno = :s"),
                      {{QStringLiteral("o"), QString::number(no) + QLatin1Char(',')}, {QStringLiteral("s"), f.sistemno}});
    return no;
}

// The claim comes first, so a despatch that is refused has none of its lines changed.
void PazarYeriSevk::fiyatla(qint64 no, const FaturaBaslik& f, const QList<FaturaSatiri>& satirlar,
                            const IslemKurlari& kur)
{
    // Check and claim are one statement: the row is linked only if it is live and has no invoice
    // yet, with a null link counted as none. A second invoice trying the same despatch matches no
    // row and gets 0 back.
    const int n = m_dm.DbWrite.exec(
        QStringLiteral("update sss_hr_bassevk set link_faturasistemno = :s, aciklama = :a, eklenecekkdvhareket = 0, "
                       "indirileniskontohareket = 0 where hareketno = :h and silindi = 0 and "
                       "coalesce(link_faturasistemno, 0) = 0"),
        {{QStringLiteral("s"), f.sistemno}, {QStringLiteral("a"), f.aciklama}, {QStringLiteral("h"), no}});
    if (n != 1)
        throw PyRed(QStringLiteral("%1 numaralı irsaliye bulunamadı, silinmiş ya da başka bir faturaya bağlanmış.").arg(no));
    // the despatch's lines of each stock code in line order
    QHash<QString, QList<int>> siralar;
    {
        // The inner block ends this query before the update is prepared. Codes are trimmed here
        // and on the invoice side, so padding does not stop a pair from matching.
        SqlQuery q = m_dm.DbWrite.query(
            QStringLiteral("select sirano, stokkod from sss_hr_detsevk where hareketno = :h order by sirano"));
        q.bind(QStringLiteral("h"), no).exec();
        while (q.next())
            siralar[q.value(1).toString().trimmed()] << q.value(0).toInt();
    }
    // Prepared once and run for each paired line; `hareketno` with `sirano` picks the line.
    // Suffixes 0 to 4 follow the order of the amounts handed to `dortKolonBagla`: list price, unit
    // price, amount, VAT, total.
    SqlQuery u = m_dm.DbWrite.query(QStringLiteral(
        "update sss_hr_detsevk set miktar = :miktar, listefiyat = :bf, birimfiyat = :bf, iskonto = 0, "
        "iskontotutar = 0, bcode = 0, parabirimi = :pb, tutar = :tutar, kdvoran = :kdvoran, kdvtutar = :kdv, "
        "toptutar = :top, tl_listefiyat = :tl0, usd_listefiyat = :usd0, eur_listefiyat = :eur0, gbp_listefiyat = "
        ":gbp0, tl_birimfiyat = :tl1, usd_birimfiyat = :usd1, eur_birimfiyat = :eur1, gbp_birimfiyat = :gbp1, "
        "tl_tutar = :tl2, usd_tutar = :usd2, eur_tutar = :eur2, gbp_tutar = :gbp2, tl_kdvtutar = :tl3, usd_kdvtutar = "
        ":usd3, eur_kdvtutar = :eur3, gbp_kdvtutar = :gbp3, tl_toptutar = :tl4, usd_toptutar = :usd4, eur_toptutar = "
        ":eur4, gbp_toptutar = :gbp4 where hareketno = :h and sirano = :sira"));
    QHash<QString, int> kullanilan;
    for (const FaturaSatiri& s : satirlar) {
        const QString kod = s.stokKod.trimmed();
        if (kod.isEmpty())
            continue;
        // A code seen for the first time starts at 0, so `i` is the index into that code's
        // despatch lines. A code the despatch lacks gives an empty list and is passed over by the
        // size check.
        const int i = kullanilan[kod]++;
        const QList<int> l = siralar.value(kod);
        if (i >= l.size())
            continue;   // an invoice line the despatch does not hold changes nothing
        QVariantMap v{{QStringLiteral("miktar"), s.miktar},  {QStringLiteral("bf"), s.birimFiyat},
                      {QStringLiteral("pb"), s.paraBirimi},  {QStringLiteral("tutar"), s.tutar},
                      {QStringLiteral("kdvoran"), s.kdvOran}, {QStringLiteral("kdv"), s.kdvTutar},
                      {QStringLiteral("top"), s.topTutar},   {QStringLiteral("h"), no},
                      {QStringLiteral("sira"), l.at(i)}};
        satispara::dortKolonBagla(v, kur, {s.birimFiyat, s.birimFiyat, s.tutar, s.kdvTutar, s.topTutar}, s.paraBirimi);
        u.bindAll(v).exec();
    }
}

} // namespace talvo
