/*
 * Reads a user's tasks, works out stock and need for a task's materials, and writes completions,
 * reservations and purchase orders. Lists are read through DbBaglanti, while changes go through
 * DbWrite inside writeTransaction. rezervEt and siparisVer share one plan: take off what the sales
 * order already has, draw a document number at the first line that remains, insert the lines and
 * write the header last. Both return that number, or 0 when no line was left.
 */
#include "production/GorevListesiService.h"

#include "core/Dm.h"
#include "platform/Database.h"

#include <QUuid>

namespace talvo {

// The filter on user and yetki applies in each state; durum only adds a condition on tamamlandi.
// There is no Order By, so callers cannot count on a row order.
QList<ListeGorevi> GorevListesiService::gorevler(const QString& kullanici, GorevDurumu durum)
{
    QString sql = QStringLiteral("Select tip, kokueno, siparisno, modelkod, unsur, planlanantarih, syskullanici, systarih, "
                                 "miktar From gorevtanimlama Where kullanici=:k and yetki=1");
    // coalesce makes a task whose tamamlandi is NULL count as open. Pasif wants exactly 1, and Tum
    // adds no condition at all.
    if (durum == GorevDurumu::Aktif)
        sql += QStringLiteral(" and coalesce(tamamlandi, 0)=0");
    else if (durum == GorevDurumu::Pasif)
        sql += QStringLiteral(" and tamamlandi=1");
    SqlQuery q = m_dm.DbBaglanti.query(sql);
    q.bind(QStringLiteral("k"), kullanici).exec();
    QList<ListeGorevi> out;
    while (q.next()) {
        ListeGorevi g;
        // Columns are read by position, so the Select list and these indexes must change together.
        // A NULL number comes out as 0.
        g.tip = q.value(0).toString().trimmed();
        g.kokuENo = q.value(1).toLongLong();
        g.siparisNo = q.value(2).toLongLong();
        g.modelKod = q.value(3).toString().trimmed();
        g.unsur = q.value(4).toString().trimmed();
        g.planlananTarih = q.value(5).toDateTime();
        g.sysKullanici = q.value(6).toString().trimmed();
        g.sysTarih = q.value(7).toDate();
        g.miktar = q.value(8).toDouble();
        out << g;
    }
    return out;
}

// Marks the given tasks done in a single transaction. An empty list returns early, so no
// transaction is opened for nothing.
void GorevListesiService::tamamla(const QList<ListeGorevi>& gorevler)
{
    if (gorevler.isEmpty())
        return;
    m_dm.writeTransaction([&] {
        // The five columns together identify the task; the user is not among them, so the same
        // task given to several users is closed for all of them.
        SqlQuery u = m_dm.DbWrite.query(
            QStringLiteral("Update gorevtanimlama Set tamamlandi=1 Where tip=:tip and modelkod=:model and unsur=:unsur "
                           "and siparisno=:sip and kokueno=:kokueno"));
        for (const ListeGorevi& g : gorevler) {
            // One statement serves the whole list, so the previous task's values are cleared
            // before the next are bound.
            u.clearBinds();
            u.bindAll({{QStringLiteral("tip"), g.tip},
                       {QStringLiteral("model"), g.modelKod},
                       {QStringLiteral("unsur"), g.unsur},
                       {QStringLiteral("sip"), g.siparisNo},
                       {QStringLiteral("kokueno"), g.kokuENo}})
                .exec();
        }
    });
}

// Works in two passes: the consumption rows are read to the end, then stock, reserved and ordered
// amounts are fetched for each material. deger is left at 0, since the user supplies it later.
QList<GorevMalzemesi> GorevListesiService::malzemeler(const ListeGorevi& g)
{
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "Select i.ustokkod, i.istasyonno, i.kstokkod, i.miktar From tek_hr_istasyonsarf i Where i.modelkod=:m and "
        "i.kstokkod in (Select s.stokkod From sss_kr_stokkart s Join sss_kr_modelmaliyet mm On mm.kod=s.modelkod "
        "Join sss_kr_modelkart mk On mk.modelkod=mm.modelkod Join sss_kr_cinsmaliyet c On c.cinskod=mk.cinskod and "
        "c.unsur=mm.unsur Where mm.modelkod=:m and c.unsurtip=:tip)"));
    // Only the first letter of unsur is bound, to be compared with unsurtip; the inner query
    // thereby limits the materials to cost elements of that type.
    q.bind(QStringLiteral("m"), g.modelKod).bind(QStringLiteral("tip"), g.unsur.left(1)).exec();
    QList<GorevMalzemesi> out;
    while (q.next()) {
        GorevMalzemesi s;
        s.uStokKod = q.value(0).toString().trimmed();
        s.istasyon = q.value(1).toString().trimmed();
        s.kStokKod = q.value(2).toString().trimmed();
        s.miktar = q.value(3).toDouble();
        out << s;
    }
    for (GorevMalzemesi& s : out) {
        // Reserved and ordered amounts are asked for this task's sales order, not for the material
        // as a whole.
        const double r = m_dm.StokRezerv(s.kStokKod, int(g.siparisNo));
        const double sp = m_dm.StokSiparis(s.kStokKod, int(g.siparisNo));
        // Example: with 80 in stock and 30 reserved for the order, mevcut is 50.
        s.mevcut = m_dm.StokAdet(s.kStokKod, 1) - r;
        // miktar is the use per unit, scaled by the task's quantity. With 2 per unit, 50 units, 30
        // reserved and 20 on order, gereken is 100 - 30 - 20 = 50. It turns negative when cover
        // exceeds the need.
        s.gereken = s.miktar * g.miktar - r - sp;
        // The marks show existing cover, and the form puts them in the tick columns, so a material
        // already reserved or ordered starts out ticked.
        s.rezerve = r > 0;
        s.siparis = sp > 0;
    }
    return out;
}

// Uses only the material code, typed amount and reservation flag of each row. The lines and their
// header are written in one transaction, so neither stands without the other.
qint64 GorevListesiService::rezervEt(const ListeGorevi& g, const QList<GorevMalzemesi>& satirlar)
{
    qint64 no = 0;
    m_dm.writeTransaction([&] {
        // Cleared inside the body too, so if the body were run again, no number from an earlier
        // run could be returned.
        no = 0;
        // One identifier is shared by the header and all lines of this document, besides the
        // common hareketno.
        const QString guid = QUuid::createUuid().toString().toUpper();
        // what this task's sales order already holds of a material is taken off first
        SqlQuery tutulan = m_dm.DbWrite.query(QStringLiteral(
            "Select sum(d.miktar) From sss_hr_detstokrezerveuretim d Join sss_hr_basstokrezerveuretim b On "
            "b.hareketno=d.hareketno Where d.aktif=0 and coalesce(b.silindi, 0)=0 and b.siparisno=:sip and d.stokkod=:s"));
        // Lines are inserted with aktif 0 and their header with silindi 0, which is what the
        // lookup above counts. A second click with the same amounts therefore finds them already
        // held and writes nothing.
        SqlQuery ins = m_dm.DbWrite.query(QStringLiteral(
            "Insert Into sss_hr_detstokrezerveuretim (id, hareketno, sirano, modelkod, stokkod, miktar, barkodno, aktif) "
            "Values (:id, :no, :sira, :model, :stok, :miktar, :barkod, 0)"));
        int sira = 0;
        qint64 hareketNo = 0;
        for (const GorevMalzemesi& s : satirlar) {
            if (!s.rezerve)
                continue;
            tutulan.clearBinds();
            tutulan.bind(QStringLiteral("sip"), g.siparisNo).bind(QStringLiteral("s"), s.kStokKod).exec();
            // A sum over no rows gives a single NULL, which reads as 0.
            const double var = tutulan.next() ? tutulan.value(0).toDouble() : 0;
            // Only the part not yet held is reserved: typing 100 with 30 held writes 70, and with
            // 120 held the result is -20 and the line is skipped. With nothing held, the typed
            // amount passes unchanged.
            const double miktar = var > 0 ? s.deger - var : s.deger;
            if (var > 0 && miktar <= 0)
                continue;
            // The number is drawn at the first line that remains, so a run with nothing to write
            // does not use one up.
            if (hareketNo == 0)
                hareketNo = m_dm.HareketNoAl(kRezervSayac);
            ins.clearBinds();
            // sira is raised only for lines actually written, so numbering runs 1, 2, 3 without
            // gaps for skipped rows.
            ins.bindAll({{QStringLiteral("id"), guid},
                         {QStringLiteral("no"), hareketNo},
                         {QStringLiteral("sira"), ++sira},
                         {QStringLiteral("model"), m_dm.GetStokModelList(s.kStokKod)},
                         {QStringLiteral("stok"), s.kStokKod},
                         {QStringLiteral("miktar"), miktar},
                         {QStringLiteral("barkod"), m_dm.GetStokBarkodList(s.kStokKod)}})
                .exec();
        }
        // No number drawn means no line inserted, so no header is written either and the caller
        // gets 0.
        if (hareketNo == 0)
            return;
        // Read once and bound to both the document and the system columns, so the two pairs agree.
        const QDate gun = TDm::GetSqlDate();
        const QTime saat = TDm::GetSqlTime();
        m_dm.DbWrite.exec(QStringLiteral("Insert Into sss_hr_basstokrezerveuretim (id, hareketno, depokod, rezervdepokod, "
                                         "aciklama, tarih, saat, syskullanici, systarih, syssaat, silindi, siparisno) "
                                         "Values (:id, :no, '', '', '', :gun, :saat, :user, :gun, :saat, 0, :sip)"),
                          {{QStringLiteral("id"), guid},
                           {QStringLiteral("no"), hareketNo},
                           {QStringLiteral("gun"), gun},
                           {QStringLiteral("saat"), saat},
                           {QStringLiteral("user"), m_dm.glbKullaniciAdi},
                           {QStringLiteral("sip"), g.siparisNo}});
        // Handed out only after the header insert has succeeded.
        no = hareketNo;
    });
    return no;
}

// Follows the steps of rezervEt with purchase orders, and adds the dialog's details, the exchange
// rates and a status change on the sales order.
qint64 GorevListesiService::siparisVer(const ListeGorevi& g, const QList<GorevMalzemesi>& satirlar,
                                       const SiparisBilgisi& b)
{
    qint64 no = 0;
    m_dm.writeTransaction([&] {
        no = 0;
        const QString guid = QUuid::createUuid().toString().toUpper();
        // Only purchase orders with sip_durum 0 count as already ordered. The header below is
        // written with that value, so this order is counted the next time; one with another status
        // no longer reduces the amount.
        SqlQuery verilen = m_dm.DbWrite.query(QStringLiteral(
            "Select sum(d.miktar) From sss_hr_detsatinalmasiparis d Join sss_hr_bassatinalmasiparis b On "
            "b.hareketno=d.hareketno Where b.sip_durum=0 and b.satissiparisno=:sip and d.stokkod=:s"));
        // Only the quantity is known at this point: unit price, VAT rate and totals are stored as
        // 0, with TL as the line currency.
        SqlQuery ins = m_dm.DbWrite.query(QStringLiteral(
            "Insert Into sss_hr_detsatinalmasiparis (id, hareketno, sirano, modelkod, barkodno, stokkod, miktar, bmiktar, "
            "birimfiyat, bcode, kdvoran, parabirimi, tutar, kdvtutar, toptutar) Values (:id, :no, :sira, :model, :barkod, "
            ":stok, :miktar, 0, 0, 0, 0, 'TL', 0, 0, 0)"));
        int sira = 0;
        qint64 hareketNo = 0;
        for (const GorevMalzemesi& s : satirlar) {
            if (!s.siparis)
                continue;
            verilen.clearBinds();
            verilen.bind(QStringLiteral("sip"), g.siparisNo).bind(QStringLiteral("s"), s.kStokKod).exec();
            const double var = verilen.next() ? verilen.value(0).toDouble() : 0;
            // Example: typing 50 with 20 already ordered writes 30; with 50 already ordered
            // nothing remains and the line is skipped.
            const double miktar = var > 0 ? s.deger - var : s.deger;
            if (var > 0 && miktar <= 0)
                continue;
            if (hareketNo == 0)
                hareketNo = m_dm.HareketNoAl(kSiparisSayac);
            ins.clearBinds();
            ins.bindAll({{QStringLiteral("id"), guid},
                         {QStringLiteral("no"), hareketNo},
                         {QStringLiteral("sira"), ++sira},
                         {QStringLiteral("model"), m_dm.GetStokModelList(s.kStokKod)},
                         {QStringLiteral("barkod"), m_dm.GetStokBarkodList(s.kStokKod)},
                         {QStringLiteral("stok"), s.kStokKod},
                         {QStringLiteral("miktar"), miktar}})
                .exec();
        }
        if (hareketNo == 0)
            return;
        const QDate gun = TDm::GetSqlDate();
        const QTime saat = TDm::GetSqlTime();
        // a currency without a rate today stays empty, never 0
        const auto kur = [](double k) { return k > 0 ? QVariant(k) : QVariant(QMetaType(QMetaType::Double)); };
        // The header comes after the lines because the number exists only once a line has needed
        // it. satissiparisno ties it to the sales order, and the lookup above searches by that
        // column.
        m_dm.DbWrite.exec(
            QStringLiteral("Insert Into sss_hr_bassatinalmasiparis (id, hareketno, parabirimi, carino, aciklama, ozelsartlar, "
                           "tarih, saat, bastarih, bittarih, sip_durum, syskullanici, systarih, syssaat, kur1, kur2, sshno, "
                           "satissiparisno) Values (:id, :no, '', :cari, :aciklama, :ozel, :gun, :saat, :bas, :bit, 0, "
                           ":user, :gun, :saat, :kur1, :kur2, 0, :sip)"),
            {{QStringLiteral("id"), guid},
             {QStringLiteral("no"), hareketNo},
             {QStringLiteral("cari"), b.cariNo},
             {QStringLiteral("aciklama"), b.aciklama},
             {QStringLiteral("ozel"), b.ozelSartlar},
             {QStringLiteral("gun"), gun},
             {QStringLiteral("saat"), saat},
             {QStringLiteral("bas"), b.basTarih},
             {QStringLiteral("bit"), b.bitTarih},
             {QStringLiteral("user"), m_dm.glbKullaniciAdi},
             {QStringLiteral("kur1"), kur(m_dm.KurAlisUsd)},
             {QStringLiteral("kur2"), kur(m_dm.KurAlisEur)},
             {QStringLiteral("sip"), g.siparisNo}});
        // Reached only when an order was written, and part of the same transaction, so the sales
        // order does not change status without its purchase order.
        m_dm.DbWrite.exec(QStringLiteral("Update sss_hr_bassatissiparis Set sip_durum=2 Where hareketno=:sip"),
                          {{QStringLiteral("sip"), g.siparisNo}});
        no = hareketNo;
    });
    return no;
}

} // namespace talvo
