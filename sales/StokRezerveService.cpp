/*
 * Loads, lists, checks, saves and marks deleted the reservations kept as one header row in
 * sss_hr_basstokrezerve and lines in sss_hr_detstokrezerve, joined by hareketno. Reads use
 * DbBaglanti, with headers narrowed by depoKosulu(); writes use DbWrite inside writeTransaction.
 * kaydet() runs kontrol() first, then either draws a new number or claims the stored header
 * through sahiplen(), which sil() shares. The caller keeps the degisiklikNo it got from oku() and
 * hands it back on a change or delete, as the claim is made against it. Refusals leave as StokRed.
 */
#include "sales/StokRezerveService.h"

#include "core/DegisiklikDenetimi.h"
#include "core/Dm.h"
#include "stock/movements/StokBelgesi.h"

#include <QUuid>

namespace talvo {

// Spliced after "and" in the header and warehouse queries, so it must be a complete condition, and
// each table it is used on needs a column named depokod.
QString StokRezerveService::depoKosulu() const
{
    return m_dm.GetDepoKartFiltre(QStringLiteral("depokod"));
}

// Only depokod is tested against the user's warehouses, not rezervdepokod. A number that doesn't
// exist and one in another user's warehouse both come back as nullopt, so the caller can't tell
// them apart.
std::optional<StokRezerveBelgesi> StokRezerveService::oku(qint64 hareketNo)
{
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("Select id, hareketno, depokod, rezervdepokod, aciklama, tarih, saat, siparisno, silindi, "
                       "degisiklikno From "
                       "sss_hr_basstokrezerve Where hareketno=:h and %1")
            .arg(depoKosulu()));
    q.bind(QStringLiteral("h"), hareketNo).exec();
    if (!q.next())
        return std::nullopt;
    // The values are read by position, so the column order of the Select and these indexes must
    // change together.
    StokRezerveBelgesi b;
    b.id = q.value(0).toString();
    b.hareketNo = q.value(1).toLongLong();
    b.depoKod = q.value(2).toString().trimmed();
    b.rezervDepoKod = q.value(3).toString().trimmed();
    b.aciklama = q.value(4).toString();
    b.tarih = q.value(5).toDate();
    b.saat = q.value(6).toTime();
    b.siparisNo = q.value(7).toLongLong();
    b.silindi = q.value(8).toInt() != 0;
    b.degisiklikNo = q.value(9).toLongLong();
    // Needs no warehouse condition of its own, because the header read above has already passed
    // it.
    SqlQuery s = m_dm.DbBaglanti.query(QStringLiteral(
        "Select sirano, modelkod, stokkod, miktar, barkodno From sss_hr_detstokrezerve Where hareketno=:h Order By sirano"));
    s.bind(QStringLiteral("h"), hareketNo).exec();
    while (s.next()) {
        StokRezerveSatiri l;
        l.siraNo = s.value(0).toInt();
        l.modelKod = s.value(1).toString().trimmed();
        l.stokKod = s.value(2).toString().trimmed();
        // The name isn't stored with the line; it is looked up by the trimmed code on each load
        // and so follows the stock card.
        l.stokUnvan = m_dm.GetStokKodUnvanList(l.stokKod);
        l.miktar = s.value(3).toDouble();
        l.barkodNo = s.value(4).toString().trimmed();
        b.satirlar << l;
    }
    return b;
}

QList<qint64> StokRezerveService::numaralar()
{
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("Select hareketno From sss_hr_basstokrezerve Where silindi=0 and %1 Order By hareketno")
            .arg(depoKosulu()));
    q.exec();
    QList<qint64> r;
    while (q.next())
        r << q.value(0).toLongLong();
    return r;
}

QString StokRezerveService::aramaSql() const
{
    // The column aliases are the names the result carries to whoever runs this text; the filter
    // and order match numaralar().
    return QStringLiteral("Select hareketno as HareketNo, depokod as DepoKod, rezervdepokod as RezervDepoKod, aciklama as "
                          "Aciklama, tarih as Tarih From sss_hr_basstokrezerve Where silindi=0 and %1 Order By hareketno")
        .arg(depoKosulu());
}

// Only a preview: kaydet() draws the number that counts from the same counter with HareketNoAl, so
// the saved number can differ from the one shown.
QString StokRezerveService::sonrakiNo()
{
    return m_dm.HareketNoOku(QStringLiteral("NakilHareketNo"));
}

bool StokRezerveService::depoGecerli(const QString& depoKod)
{
    // Selecting the constant 1 makes the answer depend on whether a row exists, not on what it
    // holds.
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("Select First 1 1 From sss_kr_depo Where depokod=:d and %1").arg(depoKosulu()),
                {{QStringLiteral("d"), depoKod}})
        .isValid();
}

QList<StokRezerveSatiri> StokRezerveService::siparisSatirlari(qint64 siparisNo)
{
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "Select barkodno, stokkod, modelkod, miktar From sss_hr_detsatissiparis Where hareketno=:h Order By sirano"));
    q.bind(QStringLiteral("h"), siparisNo).exec();
    QList<StokRezerveSatiri> r;
    while (q.next()) {
        StokRezerveSatiri l;
        // Numbered by position before the append, so order lines with sirano 2, 5 and 9 become 1,
        // 2 and 3. An order without lines gives an empty list.
        l.siraNo = int(r.size()) + 1;
        l.barkodNo = q.value(0).toString().trimmed();
        l.stokKod = q.value(1).toString().trimmed();
        l.stokUnvan = m_dm.GetStokKodUnvanList(l.stokKod);
        l.modelKod = q.value(2).toString().trimmed();
        l.miktar = q.value(3).toDouble();
        r << l;
    }
    return r;
}

// Stops at the first failure, so the order decides which message the user sees. The cheap tests on
// the document itself come before those that query the database.
void StokRezerveService::kontrol(const StokRezerveBelgesi& b)
{
    if (b.depoKod.trimmed().isEmpty())
        throw StokRed(QStringLiteral("DepoKod Seçiniz!"), QStringLiteral("EdtDepoKod"));
    if (b.rezervDepoKod.trimmed().isEmpty())
        throw StokRed(QStringLiteral("RezervDepoKod Seçiniz!"), QStringLiteral("EdtRezervDepoKod"));
    if (b.satirlar.isEmpty())
        throw StokRed(QStringLiteral("Ürün Eklemeden İşleme Devam Edemezsiniz!"), QStringLiteral("dbgTV"));
    // Compared after trimming, so "D1" and "D1 " count as the same warehouse.
    if (b.depoKod.trimmed() == b.rezervDepoKod.trimmed())
        throw StokRed(QStringLiteral("Aynı Depoya Rezerve Yapamazsınız!"), QStringLiteral("EdtDepoKod"));
    // a warehouse typed past the lookups must still be one of the user's
    if (!depoGecerli(b.depoKod.trimmed()))
        throw StokRed(QStringLiteral("Girilen Kod Geçerli Değil!"), QStringLiteral("EdtDepoKod"));
    if (!depoGecerli(b.rezervDepoKod.trimmed()))
        throw StokRed(QStringLiteral("Girilen Kod Geçerli Değil!"), QStringLiteral("EdtRezervDepoKod"));
    // The quantity test below is written as a negated "greater than", which turns away NaN along
    // with zero and negatives.
    for (const StokRezerveSatiri& l : b.satirlar) {
        // A code counts as known only when its name lookup gives text, so an unknown code is
        // refused just like a blank one.
        if (l.stokKod.trimmed().isEmpty() || m_dm.GetStokKodUnvanList(l.stokKod.trimmed()).isEmpty())
            throw StokRed(QStringLiteral("StokKod Girişi Zorunludur!"), QStringLiteral("dbgTV"));
        // a reservation of nothing, or of less than nothing, holds no stock
        if (!(l.miktar > 0))
            throw StokRed(kMiktarMesaji, QStringLiteral("dbgTV"));
    }
}

// With yeni false, hareketNo, id and degisiklikNo must be those that oku() returned. On success b
// takes over the id, number and change number; when anything throws, b is as it was.
qint64 StokRezerveService::kaydet(StokRezerveBelgesi& b, bool yeni)
{
    kontrol(b);
    StokRezerveBelgesi y;
    m_dm.writeTransaction([&] {
        // Work is done on a copy taken inside the body, so each run of it starts from the caller's
        // values.
        y = b;
        const QDate bugun = TDm::GetSqlDate();
        const QTime simdi = TDm::GetSqlTime();
        if (yeni) {
            y.id = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
            y.hareketNo = m_dm.HareketNoAl(QStringLiteral("NakilHareketNo"));
        } else {
            // The claim comes before the old lines are deleted: if it is refused, the exception
            // ends the body with the stored lines untouched.
            sahiplen(y.hareketNo, b.degisiklikNo, {});
            // Kept one past the loaded number, so a reservation loaded with 4 goes back to the
            // caller with 5 for its next change.
            ++y.degisiklikNo;
            m_dm.DbWrite.exec(QStringLiteral("Delete From sss_hr_detstokrezerve Where hareketno=:h"),
                              {{QStringLiteral("h"), y.hareketNo}});
        }
        // The lines carry the header's id and number, so both must be settled by now. A change
        // writes the whole set again instead of comparing old lines with new.
        for (const StokRezerveSatiri& l : y.satirlar)
            m_dm.DbWrite.exec(QStringLiteral("Insert Into sss_hr_detstokrezerve (id, hareketno, sirano, modelkod, stokkod, "
                                             "miktar, barkodno) Values (:id, :h, :s, :m, :k, :mi, :b)"),
                              {{QStringLiteral("id"), y.id}, {QStringLiteral("h"), y.hareketNo},
                               {QStringLiteral("s"), l.siraNo}, {QStringLiteral("m"), l.modelKod},
                               {QStringLiteral("k"), l.stokKod}, {QStringLiteral("mi"), l.miktar},
                               {QStringLiteral("b"), l.barkodNo}});
        // One set of values serves both statements below; user, date and time land in the sys
        // columns of a new row and in the sysupd columns of a changed one. The time is cut to the
        // minute: 14:25:41 is stored as 14:25:00.
        const QVariantMap v{{QStringLiteral("id"), y.id},
                            {QStringLiteral("h"), y.hareketNo},
                            {QStringLiteral("d"), y.depoKod.trimmed()},
                            {QStringLiteral("r"), y.rezervDepoKod.trimmed()},
                            {QStringLiteral("a"), y.aciklama},
                            {QStringLiteral("t"), y.tarih},
                            {QStringLiteral("sa"), QTime(y.saat.hour(), y.saat.minute())},
                            {QStringLiteral("u"), m_dm.glbKullaniciAdi},
                            {QStringLiteral("bt"), bugun},
                            {QStringLiteral("bs"), simdi},
                            {QStringLiteral("sip"), y.siparisNo}};
        if (yeni)
            m_dm.DbWrite.exec(
                QStringLiteral("Insert Into sss_hr_basstokrezerve (id, hareketno, depokod, rezervdepokod, aciklama, tarih, "
                               "saat, syskullanici, systarih, syssaat, silindi, siparisno) Values (:id, :h, :d, :r, :a, :t, "
                               ":sa, :u, :bt, :bs, 0, :sip)"),
                v);
        else
            m_dm.DbWrite.exec(QStringLiteral("Update sss_hr_basstokrezerve Set depokod=:d, rezervdepokod=:r, "
                                             "aciklama=:a, tarih=:t, saat=:sa, sysupdkullanici=:u, sysupdtarih=:bt, "
                                             "sysupdsaat=:bs, siparisno=:sip, id=:id Where hareketno=:h"),
                              v);
    });
    // Reached only when writeTransaction returned without throwing, so the caller never holds a
    // number from a failed save.
    b.id = y.id;
    b.hareketNo = y.hareketNo;
    b.degisiklikNo = y.degisiklikNo;
    return y.hareketNo;
}

// Must run inside the caller's writeTransaction, so that the claim and the writes that depend on
// it stand or fall together.
void StokRezerveService::sahiplen(qint64 hareketNo, qint64 degisiklikNo, const QVariantMap& silme)
{
    BelgeTalebi t;
    // An empty map means a plain claim for a change. Otherwise its keys must be u, t and s, the
    // placeholders of the set text.
    if (!silme.isEmpty()) {
        t.set = QStringLiteral("silindi=1, deluser=:u, deldate=:t, deltime=:s");
        t.degerler = silme;
    }
    // Turns a refusal into an exception, which carries it out through the transaction body; no
    // control is named for the focus.
    t.red = [](const QString& m) { throw StokRed(m); };
    const SaklananBelge rezerv{QStringLiteral("sss_hr_basstokrezerve"), QStringLiteral("hareketno=:h"),
                               {{QStringLiteral("h"), hareketNo}}};
    belgeyiSahiplen(m_dm.DbWrite, rezerv, degisiklikNo, t);
}

// Afterwards oku() still finds the reservation, with silindi set, while numaralar() and aramaSql()
// leave it out.
void StokRezerveService::sil(qint64 hareketNo, qint64 degisiklikNo)
{
    m_dm.writeTransaction([&] {
        // a reservation deleted by another user meanwhile says so: nothing is deleted twice
        sahiplen(hareketNo, degisiklikNo,
                 {{QStringLiteral("u"), m_dm.glbKullaniciAdi}, {QStringLiteral("t"), TDm::GetSqlDate()},
                  {QStringLiteral("s"), TDm::GetSqlTime()}});
    });
}

} // namespace talvo
