/*
 * Stores exchange lines as a return: one header row in sss_hr_basperakendeiade and one row per
 * line in sss_hr_detperakendeiade. Both entry points delete the old detail rows, mark the header
 * deleted if no lines remain, and otherwise update or insert the header and write the lines
 * afresh. DegisimKayit reuses the old return's number or draws a new one, while
 * PerakendeDegisimIadesi works under the number and id its caller gives. The statements all go
 * through DbWrite and no transaction is opened here, so the caller must hold one for the steps to
 * succeed or fail together.
 */
#include "pos/HizliSatisDegisimKayit.h"

#include "core/Dm.h"
#include "finance/ParaCevrim.h"
#include "platform/Errors.h"
#include "platform/SqlStatement.h"
#include "pos/HizliSatisFisi.h"

#include <QUuid>

namespace talvo {

namespace {

// Equal to TFHizliSatisDegisim::kFormNo. It is stored in kayit_form and sets these returns apart
// from the ones PerakendeDegisimIadesi marks with 262000.
constexpr int kDegisimFormu = 268000;

// The lines' amounts are in `pb`: TL for a sale's exchange, the document's for a store exchange.
void satirlariYaz(TDm& dm, const HizliSatisFisi& fis, const QString& id, qint64 no, const QString& pb)
{
    // Conversion uses the rates carried by the receipt, the same ones iadeBasligi stores in kur1
    // to kur3, so header and lines agree.
    const IslemKurlari k{fis.IslemKurUsd, fis.IslemKurEur, fis.IslemKurGbp};
    // Chooses which price pair becomes the effective one: bcode and tutar for cash, bcode2 and
    // tutar2 otherwise. With prices 100 and 120 and quantity 2, the total converted is 200 or 240.
    // Both pairs are stored unconverted as well.
    const bool pesin = fis.Pesin == 1;
    // One statement is rebound for each line. The discount columns are constant zeros, so list
    // price and unit price share a parameter, as do amount and total. `:b` and `:t` also fill
    // listefiyat and toptutar, which therefore hold the TL figures.
    SqlQuery q = dm.DbWrite.query(QStringLiteral(
        "insert into sss_hr_detperakendeiade (id, hareketno, sirano, modelkod, barkodno, stokkod, miktar, listefiyat, "
        "iskonto, iskontotutar, bcode, bcode2, parabirimi, tutar, tutar2, toptutar, tl_listefiyat, tl_birimfiyat, "
        "tl_tutar, tl_toptutar, usd_listefiyat, usd_birimfiyat, usd_tutar, usd_toptutar, eur_listefiyat, eur_birimfiyat, "
        "eur_tutar, eur_toptutar, gbp_listefiyat, gbp_birimfiyat, gbp_tutar, gbp_toptutar) values (:id, :h, :s, :mk, "
        ":bk, :sk, :m, :b, 0, 0, :b1, :b2, :pb, :t1, :t2, :t, :b, :b, :t, :t, :ub, :ub, :ut, :ut, :eb, :eb, :et, :et, "
        ":gb, :gb, :gt, :gt)"));
    // Lines are renumbered from 1 in list order; dialog numbers 1, 3 and 7 are stored as 1, 2 and
    // 3.
    int sira = 0;
    for (const DegisimSatiri& d : fis.degisim) {
        HizliSatisFisi::miktarKontrol(d.miktar);
        const DortParaTutari b = cevrim::fisTutarlari(k, pesin ? d.bcode : d.bcode2, pb);
        const DortParaTutari t = cevrim::fisTutarlari(k, pesin ? d.tutar : d.tutar2, pb);
        q.bindAll({{QStringLiteral("id"), id},          {QStringLiteral("h"), no},
                   {QStringLiteral("s"), ++sira},       {QStringLiteral("mk"), d.modelKod},
                   {QStringLiteral("bk"), d.barkodNo},  {QStringLiteral("sk"), d.stokKod},
                   {QStringLiteral("m"), d.miktar},     {QStringLiteral("b"), b.tl},
                   {QStringLiteral("b1"), d.bcode},     {QStringLiteral("b2"), d.bcode2},
                   {QStringLiteral("pb"), d.paraBirimi}, {QStringLiteral("t1"), d.tutar},
                   {QStringLiteral("t2"), d.tutar2},    {QStringLiteral("t"), t.tl},
                   {QStringLiteral("ub"), b.usd},       {QStringLiteral("ut"), t.usd},
                   {QStringLiteral("eb"), b.eur},       {QStringLiteral("et"), t.eur},
                   {QStringLiteral("gb"), b.gbp},       {QStringLiteral("gt"), t.gbp}});
        q.exec();
    }
}

// Collects the columns that new and rewritten headers share. The keys become column names in the
// SQL built from this map, so each must match the table. odemeturu runs opposite to Pesin: 1 is
// stored as 0, anything else as 1. A satisNo of 0 means the return belongs to no sale.
QVariantMap iadeBasligi(const HizliSatisFisi& fis, qint64 satisNo)
{
    return {{QStringLiteral("carino"), fis.CariUnvan},
            {QStringLiteral("fb_musterikartno"), fis.CariNo},
            {QStringLiteral("fb_musteri"), fis.CariUnvan},
            {QStringLiteral("depokod"), fis.DepoKod},
            {QStringLiteral("aciklama"), fis.Aciklama},
            {QStringLiteral("parabirimi"), fis.ParaBirimi},
            {QStringLiteral("tarih"), fis.DTarih},
            {QStringLiteral("saat"), fis.DSaat},
            {QStringLiteral("kur1"), fis.IslemKurUsd},
            {QStringLiteral("kur2"), fis.IslemKurEur},
            {QStringLiteral("kur3"), fis.IslemKurGbp},
            {QStringLiteral("plasiyerid"), fis.Plasiyer},
            {QStringLiteral("kasiyerid"), fis.Kasiyer},
            {QStringLiteral("odemeturu"), fis.Pesin == 1 ? 0 : 1},
            {QStringLiteral("satishareketno"), satisNo}};
}

// The map is taken by value, so the creation stamps added here do not reach the caller's copy. It
// supplies both the column list and the bound values.
void iadeBasligiEkle(TDm& dm, QVariantMap b, qint64 no, const QString& id, int form)
{
    b.insert(QStringLiteral("id"), id);
    b.insert(QStringLiteral("hareketno"), no);
    b.insert(QStringLiteral("syskullanici"), dm.glbKullaniciAdi);
    b.insert(QStringLiteral("systarih"), TDm::GetSqlDate());
    b.insert(QStringLiteral("syssaat"), TDm::GetSqlTime());
    b.insert(QStringLiteral("link_faturasistemno"), 0);
    b.insert(QStringLiteral("silindi"), 0);
    b.insert(QStringLiteral("kayit_form"), form);
    dm.DbWrite.exec(insertStatement(QStringLiteral("sss_hr_basperakendeiade"), b), b);
}

// An existing return's header rewritten, its creation stamps kept.
void iadeBasligiGuncelle(TDm& dm, QVariantMap b, qint64 no)
{
    // The set list must be built before the next four inserts: h, uu, ud and us are parameter
    // names, not columns, and would otherwise end up in the assignments.
    const QString atama = assignments(b);
    b.insert(QStringLiteral("h"), no);
    b.insert(QStringLiteral("uu"), dm.glbKullaniciAdi);
    b.insert(QStringLiteral("ud"), TDm::GetSqlDate());
    b.insert(QStringLiteral("us"), TDm::GetSqlTime());
    // Resetting silindi brings back a return that an earlier save had emptied and marked deleted.
    dm.DbWrite.exec(QStringLiteral("update sss_hr_basperakendeiade set %1, silindi = 0, sysupdkullanici = :uu, "
                                   "sysupdtarih = :ud, sysupdsaat = :us where hareketno = :h")
                        .arg(atama),
                    b);
}

// A return whose exchange was emptied: marked deleted, never left without lines.
void iadeSilindi(TDm& dm, qint64 no)
{
    // Touches only the header; the callers have already removed the detail rows. Because the row
    // stays, a later save under the same number can find and revive it.
    dm.DbWrite.exec(QStringLiteral("update sss_hr_basperakendeiade set silindi = 1, deluser = :u, deldate = :d, "
                                   "deltime = :t where hareketno = :h"),
                    {{QStringLiteral("u"), dm.glbKullaniciAdi},
                     {QStringLiteral("d"), TDm::GetSqlDate()},
                     {QStringLiteral("t"), TDm::GetSqlTime()},
                     {QStringLiteral("h"), no}});
}

} // namespace

// eskiNo only tells whether an earlier save may exist; the delete and the lookup both go by `no`.
// With eskiNo 0 and two lines, a header and two detail rows are inserted and `no` is returned.
qint64 PerakendeDegisimIadesi(TDm& dm, const HizliSatisFisi& fis, qint64 no, qint64 eskiNo, const QString& id)
{
    const QVariantMap h{{QStringLiteral("h"), no}};
    bool vardi = false;
    if (eskiNo > 0) {
        // a change: the lines are rewritten, the header kept under its number and id
        dm.DbWrite.exec(QStringLiteral("delete from sss_hr_detperakendeiade where hareketno = :h"), h);
        // The header can be missing even on a change, since a save without lines writes none; it
        // is then inserted below. The query does not filter on silindi, so a header marked deleted
        // is found too.
        vardi = dm.DbWrite.scalar(QStringLiteral("select 1 from sss_hr_basperakendeiade where hareketno = :h"), h).isValid();
    }
    if (fis.degisim.isEmpty()) {
        // nothing taken back any more: no header is left without lines
        if (vardi)
            iadeSilindi(dm, no);
        return 0;
    }
    QVariantMap b = iadeBasligi(fis, 0);
    if (vardi) {
        iadeBasligiGuncelle(dm, b, no);
    } else {
        // Set only on insert; a rewrite leaves the stored onmhshesapno as it is.
        b.insert(QStringLiteral("onmhshesapno"), fis.OnMhsHesapNo);
        iadeBasligiEkle(dm, b, no, id, kPerakendeDegisimFormu);
    }
    satirlariYaz(dm, fis, id, no, fis.ParaBirimi);
    return no;
}

// With eskiNo 57 and three lines, the old detail rows go, header 57 is updated, three new rows are
// written under 57, and 57 is returned.
qint64 DegisimKayit(TDm& dm, const HizliSatisFisi& fis, qint64 satisNo, qint64 eskiNo, const QString&)
{
    if (eskiNo > 0)
        dm.DbWrite.exec(QStringLiteral("delete from sss_hr_detperakendeiade where hareketno = :h"),
                        {{QStringLiteral("h"), eskiNo}});
    if (fis.degisim.isEmpty()) {
        // an emptied exchange: its return is marked deleted, never left without lines
        if (eskiNo > 0)
            iadeSilindi(dm, eskiNo);
        return 0;
    }
    QVariantMap b = iadeBasligi(fis, satisNo);
    qint64 no = 0;
    QString id;
    if (eskiNo > 0) {
        // The detail rows carry the header's id, so it is read back for reuse. If no header is
        // found, `no` stays 0 and the block below creates a new return.
        const QVariant eskiId = dm.DbWrite.scalar(
            QStringLiteral("select id from sss_hr_basperakendeiade where hareketno = :h"), {{QStringLiteral("h"), eskiNo}});
        if (eskiId.isValid()) {
            no = eskiNo;
            id = eskiId.toString();
            iadeBasligiGuncelle(dm, b, no);
        }
    }
    if (no == 0) {
        // A number is drawn only once there are lines and no header to reuse, so an emptied
        // exchange takes none from the counter.
        no = dm.HareketNoAl(QStringLiteral("PerakendeHareketNo"));
        id = QUuid::createUuid().toString();
        iadeBasligiEkle(dm, b, no, id, kDegisimFormu);
    }
    satirlariYaz(dm, fis, id, no, QStringLiteral("TL"));
    return no;
}

} // namespace talvo
