/*
 * Ties each production receipt line to the line it was taken from and to the sales-order lines
 * behind it. On a save, satirYazildi writes the line's own key and adds its quantity to the
 * source; geriAl takes stored quantities off again through the same kaynakGuncelle with the
 * opposite sign. takip then moves the sales-order status through siparisDurumu, using the
 * document's lines for a save and the stored lines for a delete. All reads and writes here go
 * through DbWrite, and a refusal is thrown after earlier updates may have run, so the caller's
 * transaction has to roll them back.
 */
#include "stock/movements/UretimBaglantisi.h"

#include "core/Dm.h"
#include "core/SqlText.h"

namespace talvo {

namespace UretimBaglantisi {

// The widths are minimums, not limits: kaynakGuncelle cuts keys at fixed positions, so a key is
// only readable there while no fits in 8 digits and sira in 4.
QString satirAnahtari(QChar harf, qint64 no, int sira)
{
    return QString(harf) + QLatin1Char('-') + QStringLiteral("%1").arg(no, 8, 10, QLatin1Char('0')) +
           QLatin1Char('-') + QStringLiteral("%1").arg(sira, 4, 10, QLatin1Char('0'));
}

// The count of changed detail rows decides the outcome: anything but exactly one row raises
// StokRed, after the updates have already been sent. A key that is too short or not numeric
// returns before any SQL, which is how lines without a source pass through.
void kaynakGuncelle(TDm& dm, const QString& anahtar, double miktar, int isaret)
{
    // read by position: the kind, the document (3..10) and the line (12..15)
    if (anahtar.size() < 15)
        return;
    bool ok1 = false, ok2 = false;
    // For "M-00004071-0003" this reads "00004071" as 4071, and the next read takes "0003" as 3.
    // Base 10 is the default, so the leading zeros do no harm.
    const qint64 no = anahtar.mid(2, 8).toLongLong(&ok1);
    const int sira = anahtar.mid(11, 4).toInt(&ok2);
    if (!ok1 || !ok2)
        return;
    // The sign is folded into the difference: a quantity of 5 with isaret -1 adds -5.
    const QVariantMap v{{QStringLiteral("fark"), isaret * miktar}, {QStringLiteral("no"), no}, {QStringLiteral("sira"), sira}};
    int n = 0;
    if (anahtar.startsWith(QLatin1Char('U'))) {
        n = dm.DbWrite.exec(QStringLiteral("Update tek_hr_deturetimemri Set bmiktar = coalesce(bmiktar, 0) + :fark "
                                           "Where uretimemrino = :no and sirano = :sira"),
                            v);
        // the no-op update holds the order's row lock until the receipt commits
        dm.DbWrite.exec(QStringLiteral("Update tek_hr_basuretimemri Set aciklama = aciklama Where uretimemrino = :no"),
                        {{QStringLiteral("no"), no}});
    } else {
        n = dm.DbWrite.exec(QStringLiteral("Update tek_hr_detistasyonhareket Set bmiktar = coalesce(bmiktar, 0) + :fark "
                                           "Where hareketno = :no and sirano = :sira"),
                            v);
        dm.DbWrite.exec(QStringLiteral("Update tek_hr_basistasyonhareket Set aciklama = aciklama Where hareketno = :no"),
                        {{QStringLiteral("no"), no}});
    }
    // a quantity is never taken from, or given back to, a line that is not there
    if (n != 1)
        throw StokRed(QStringLiteral("Kaynak satırı bulunamadı: %1").arg(anahtar), QStringLiteral("dbgTV"));
}

// Sets the status in one of two ways: by named line only, or by walking every line of each order
// concerned and matching it by number first and stock code second. Updates that match no row pass
// silently.
void siparisDurumu(TDm& dm, const QList<SiparisSatiri>& satirlar, int durum, bool stokKoduIle)
{
    // A null status counts as 0 and may still change; 3 and above stays. The text starts with a
    // space because it is appended to a finished Where clause.
    const QString kosul = QStringLiteral(" and coalesce(sipdurum, 0) <= 2");
    if (!stokKoduIle) {
        for (const SiparisSatiri& s : satirlar)
            if (s.siparisNo > 0)
                dm.DbWrite.exec(QStringLiteral("Update sss_hr_detsatissiparis Set sipdurum = :durum "
                                               "Where hareketno = :no and sirano = :sira") + kosul,
                                {{QStringLiteral("durum"), durum},
                                 {QStringLiteral("no"), s.siparisNo},
                                 {QStringLiteral("sira"), s.sipSNo}});
        return;
    }
    // Each order is collected once, so several receipt lines of the same order do not walk it
    // again.
    QList<qint64> siparisler;
    for (const SiparisSatiri& s : satirlar)
        if (s.siparisNo > 0 && !siparisler.contains(s.siparisNo))
            siparisler << s.siparisNo;
    for (const qint64 n : siparisler) {
        // The order's lines are read to the end before the first update is sent on the same
        // connection.
        QList<QPair<int, QString>> siparisSatirlari;
        SqlQuery q = dm.DbWrite.query(
            QStringLiteral("Select sirano, stokkod From sss_hr_detsatissiparis Where hareketno = :no Order By sirano"));
        q.bind(QStringLiteral("no"), n).exec();
        while (q.next())
            siparisSatirlari.append({q.value(0).toInt(), q.value(1).toString()});
        for (const auto& [sira, stok] : siparisSatirlari) {
            bool adiyla = false, stoklu = false;
            for (const SiparisSatiri& s : satirlar) {
                if (s.siparisNo != n)
                    continue;
                adiyla = adiyla || s.sipSNo == sira;
                // Without the empty check, an order line with no stock code would match a receipt
                // line with none.
                stoklu = stoklu || (!stok.isEmpty() && s.stokKod == stok);
            }
            if (adiyla)
                dm.DbWrite.exec(QStringLiteral("Update sss_hr_detsatissiparis Set sipdurum = :durum "
                                               "Where hareketno = :no and sirano = :sira") + kosul,
                                {{QStringLiteral("durum"), durum}, {QStringLiteral("no"), n}, {QStringLiteral("sira"), sira}});
            else if (stoklu)
                dm.DbWrite.exec(QStringLiteral("Update sss_hr_detsatissiparis Set sipdurum = :durum "
                                               "Where hareketno = :no and stokkod = :stok") + kosul,
                                {{QStringLiteral("durum"), durum}, {QStringLiteral("no"), n}, {QStringLiteral("stok"), stok}});
        }
    }
}

} // namespace UretimBaglantisi

namespace {

// A line without order fields converts to order number 0, which siparisDurumu skips.
UretimBaglantisi::SiparisSatiri siparisSatiri(const StokSatiri& s)
{
    return {s.stokKod, s.ek.value(QStringLiteral("kokuesiparisno")).toLongLong(),
            s.ek.value(QStringLiteral("kokuesipsno")).toInt()};
}

} // namespace

// Zero and negative quantities are both refused, so the sign passed to kaynakGuncelle alone
// decides the direction.
void UretimGirisKancasi::kontrol(TDm&, const StokBelgesi& b)
{
    for (const StokSatiri& s : b.satirlar)
        if (s.miktar <= 0)
            throw StokRed(QStringLiteral("Miktar Girilmeyen Satırlar Var!"), QStringLiteral("dbgTV"));
}

void UretimGirisKancasi::satirYazildi(TDm& dm, const StokBelgesi& b, const StokSatiri& s)
{
    // the line's own key needs the number drawn in this transaction
    dm.DbWrite.exec(QStringLiteral("Update %1 Set kaynakhareketno = :anahtar Where hareketno = :no and sirano = :sira")
                        .arg(sqlIdentifier(QString::fromLatin1(tur->detTablo))),
                    {{QStringLiteral("anahtar"), UretimBaglantisi::satirAnahtari(m_harf, b.hareketNo, s.siraNo)},
                     {QStringLiteral("no"), b.hareketNo},
                     {QStringLiteral("sira"), s.siraNo}});
    // This is the key of the source, okaynakhareketno, not the line's own kaynakhareketno written
    // just above.
    UretimBaglantisi::kaynakGuncelle(dm, s.ek.value(QStringLiteral("okaynakhareketno")).toString().trimmed(), s.miktar, +1);
}

void UretimGirisKancasi::geriAl(TDm& dm, qint64 hareketNo)
{
    // the stored quantities come off their sources before the lines go or the header is marked
    SqlQuery q = dm.DbWrite.query(
        QStringLiteral("Select okaynakhareketno, miktar From %1 Where hareketno = :no Order By sirano")
            .arg(sqlIdentifier(QString::fromLatin1(tur->detTablo))));
    q.bind(QStringLiteral("no"), hareketNo).exec();
    // The pairs are gathered first so that the source updates start after the select has been read
    // through.
    QList<QPair<QString, double>> kaynaklar;
    while (q.next())
        kaynaklar.append({q.value(0).toString().trimmed(), q.value(1).toDouble()});
    for (const auto& [anahtar, miktar] : kaynaklar)
        UretimBaglantisi::kaynakGuncelle(dm, anahtar, miktar, -1);
}

// Reads the stored lines rather than the ones on screen; tur must be set, as it supplies the table
// name.
QList<UretimBaglantisi::SiparisSatiri> UretimGirisKancasi::kayitliSatirlar(TDm& dm, qint64 hareketNo) const
{
    SqlQuery q = dm.DbWrite.query(
        QStringLiteral("Select stokkod, kokuesiparisno, kokuesipsno From %1 Where hareketno = :no Order By sirano")
            .arg(sqlIdentifier(QString::fromLatin1(tur->detTablo))));
    q.bind(QStringLiteral("no"), hareketNo).exec();
    QList<UretimBaglantisi::SiparisSatiri> out;
    while (q.next())
        out.append({q.value(0).toString(), q.value(1).toLongLong(), q.value(2).toInt()});
    return out;
}

// For a delete the stored lines must still be in the table when this runs, since they are the only
// link to the orders.
void UretimGirisKancasi::takip(TDm& dm, const StokBelgesi& b, bool silme)
{
    if (!silme) {
        QList<UretimBaglantisi::SiparisSatiri> satirlar;
        for (const StokSatiri& s : b.satirlar)
            satirlar << siparisSatiri(s);
        UretimBaglantisi::siparisDurumu(dm, satirlar, 2, m_stokKoduIle);
        return;
    }
    const QList<UretimBaglantisi::SiparisSatiri> satirlar = kayitliSatirlar(dm, b.hareketNo);
    // All lines are checked before any status is set back.
    if (m_silmeKorumasi) {
        for (const UretimBaglantisi::SiparisSatiri& s : satirlar) {
            if (s.siparisNo <= 0)
                continue;
            QVariant durum = dm.DbWrite.scalar(
                QStringLiteral("Select sipdurum From sss_hr_detsatissiparis Where hareketno = :no and sirano = :sira"),
                {{QStringLiteral("no"), s.siparisNo}, {QStringLiteral("sira"), s.sipSNo}});
            // When the line number gives no status, the stock code is tried; the loop runs to the
            // end, so the line with the highest sirano decides.
            if (!durum.isValid()) {
                SqlQuery q = dm.DbWrite.query(QStringLiteral(
                    "Select sipdurum From sss_hr_detsatissiparis Where hareketno = :no and stokkod = :stok Order By sirano"));
                q.bind(QStringLiteral("no"), s.siparisNo).bind(QStringLiteral("stok"), s.stokKod).exec();
                while (q.next())
                    durum = q.value(0);
            }
            // The limit matches the one in siparisDurumu: 3 and above refuses the delete, 2 and
            // below lets it go on.
            if (durum.isValid() && durum.toInt() > 2)
                throw SiparisHareketRed(s.stokKod);
        }
    }
    UretimBaglantisi::siparisDurumu(dm, satirlar, 1, m_stokKoduIle);
}

} // namespace talvo
