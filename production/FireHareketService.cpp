/*
 * Keeps waste documents whose lines take quantity out of station movement lines. istasyonSatirlari
 * proposes lines from what is left at a station, kontrol tests them, and kaydet and sil write the
 * document and adjust the station lines through UretimHatti in one transaction. Changing or
 * deleting a stored document first claims its header under the conditions built by talep. The
 * m_fiyatli flag separates the priced form from the unpriced one and decides which fields are
 * required and whether prices and the account are written.
 */
#include "production/FireHareketService.h"

#include "core/Dm.h"
#include "core/Sorgu.h"
#include "platform/Database.h"
#include "production/UretimBelgesi.h"

#include <QUuid>

namespace talvo {

// The table names given to the base class are also spelled out in the SQL below, so the two must
// change together.
FireHareketService::FireHareketService(TDm& dm, int yazanForm, bool fiyatli)
    : UretimHareketServisi(dm, yazanForm, fiyatli, "tek_hr_basfirehareket", "tek_hr_detfirehareket", kSayac)
{
}

std::optional<FireHareketi> FireHareketService::oku(qint64 no)
{
    return belgeOku<FireHareketi>(no);
}

QString FireHareketService::baskaEkranMesaji(int kayitForm, const QString& islem) const
{
    // For 132400 and "silinemez" the text reads "Bu belge Fire ekranından kaydedilmiş; buradan
    // silinemez." A form number not listed here is shown as digits.
    const QString ekran = kayitForm == 132100   ? QStringLiteral("Fire Fiyatlı")
                          : kayitForm == 132400 ? QStringLiteral("Fire")
                                                : QString::number(kayitForm);
    return QStringLiteral("Bu belge %1 ekranından kaydedilmiş; buradan %2.").arg(ekran, islem);
}

QList<FireSatiri> FireHareketService::istasyonSatirlari(qint64 hareketNo)
{
    QList<FireSatiri> out;
    // What is left is the line's quantity less what was finished and what was already wasted: 100
    // - 60 - 5 = 35. A null in either deduction counts as 0; a null quantity makes the result
    // null, which reads as 0 and drops the line.
    SqlQuery q = sorgula(
        m_dm.DbBaglanti,
        QStringLiteral(
            "Select modelkod, stokkod, miktar-coalesce(bmiktar, 0)-coalesce(firemiktar, 0), kokueno, kokuesirano, "
            "kaynakhareketno From tek_hr_detistasyonhareket Where hareketno=:no Order By sirano"),
        {{QStringLiteral("no"), hareketNo}});
    while (q.next()) {
        // a line with nothing left at the station is no waste line
        if (!(q.value(2).toDouble() > 0))
            continue;
        FireSatiri s;
        s.siraNo = int(out.size()) + 1;
        s.modelKod = q.value(0).toString().trimmed();
        s.stokKod = q.value(1).toString().trimmed();
        s.stokUnvan = m_dm.GetStokKodUnvanList(s.stokKod);
        s.miktar = q.value(2).toDouble();
        s.uId = q.value(3).toLongLong();
        s.uSiraNo = q.value(4).toInt();
        // This key ties the waste to its station line; kontrol refuses a line whose key does not
        // resolve to one.
        s.oKaynak = q.value(5).toString().trimmed();
        s.pb = QStringLiteral("TL");
        out << s;
    }
    return out;
}

void FireHareketService::kontrol(FireHareketi& h)
{
    // Only the unpriced form demands a subcontractor and a kind; the priced form may leave both
    // empty.
    if (!m_fiyatli) {
        if (h.fasoncu.trimmed().isEmpty())
            throw UretimRed(QStringLiteral("Fasoncu Alanı Boş Olamaz"), QStringLiteral("EdtFasoncu"));
        if (h.cinsKod.trimmed().isEmpty())
            throw UretimRed(QStringLiteral("Cins Alanı Boş Olamaz"), QStringLiteral("CbCins"));
    }
    // Taken by reference because the stock code and source key are trimmed in place, and
    // satirlariYaz later stores these same lines.
    for (FireSatiri& s : h.satirlar) {
        s.stokKod = s.stokKod.trimmed();
        // A code for which no title is found is treated like a missing one.
        if (s.stokKod.isEmpty() || m_dm.GetStokKodUnvanList(s.stokKod).isEmpty())
            throw UretimRed(QStringLiteral("StokKod Girişi Zorunludur!"), QStringLiteral("dbgTV"));
        UretimHatti::miktarKontrol(s.miktar);
        s.oKaynak = s.oKaynak.trimmed();
        // The key must parse and be of type I. Without a station line behind it, there would be
        // nothing for the waste to be taken from.
        const auto r = UretimHatti::coz(s.oKaynak);
        if (!r || r->tur != u'I')
            throw UretimRed(QStringLiteral("%1 Numaralı Satırın İstasyon Hareketi Yok! Satırları Ürün Ekle ile Alınız.")
                                .arg(s.siraNo),
                            QStringLiteral("dbgTV"));
    }
}

// Needs h.no to be final, because the rows carry it; kaydet therefore assigns the number before
// calling this.
void FireHareketService::satirlariYaz(const FireHareketi& h)
{
    SqlQuery ins = m_dm.DbWrite.query(QStringLiteral(
        "Insert Into tek_hr_detfirehareket (id, hareketno, sirano, modelkod, stokkod, partino, miktar, parabirimi, "
        "kaynakhareketno, kokueno, kokuesirano, okaynakhareketno, kokuesiparisno, kokuepono, kokuesipsno, birimfiyat, "
        "tutar) Values (:id, :no, :sirano, :modelkod, :stokkod, :partino, :miktar, :parabirimi, :kaynakhareketno, :kokueno, "
        ":kokuesirano, :okaynakhareketno, :kokuesiparisno, :kokuepono, :kokuesipsno, :bf, :tutar)"));
    for (const FireSatiri& s : h.satirlar) {
        ins.clearBinds();
        // satiriBagla binds the other columns, and only price and amount are added here. The
        // unpriced form stores 0 for both, even if the line in memory holds a price.
        uretim::satiriBagla(ins, h, s, u'F')
            .bind(QStringLiteral("bf"), m_fiyatli ? s.birimFiyat : 0.0)
            .bind(QStringLiteral("tutar"), m_fiyatli ? s.tutar() : 0.0)
            .exec();
    }
}

// Describes when a stored document may be touched: it has no invoice link, and its form number is
// this form's own or 0. Null counts as 0 in both tests, so a document without a recorded form is
// open to either form. The lambda copies no and islem because it outlives this call, but it also
// holds this, so the result must not outlive the service.
BelgeTalebi FireHareketService::talep(qint64 no, const QString& islem)
{
    BelgeTalebi t;
    t.kosul = QStringLiteral("coalesce(link_faturasistemno, 0)=0 and coalesce(kayit_form, 0) in (0, %1)").arg(m_yazan);
    t.kilitler = [this, no, islem] { yazmaKilitleri(no, islem); };
    return t;
}

qint64 FireHareketService::kaydet(FireHareketi& h, bool yeni)
{
    kontrol(h);
    if (yeni)
        h.id = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
    FireHareketi yazilan;
    m_dm.writeTransaction([&] {
        // Number and change counter are altered on this copy only. If the transaction throws, the
        // caller's h still has its old ones and can be saved again.
        yazilan = h;
        const QVariantMap bas{{QStringLiteral("cins"), yazilan.cinsKod},
                              {QStringLiteral("aciklama"), yazilan.aciklama},
                              {QStringLiteral("gun"), TDm::GetSqlDate()},
                              {QStringLiteral("an"), TDm::GetSqlTime()},
                              {QStringLiteral("saat"), yazilan.saat},
                              {QStringLiteral("kullanici"), m_dm.glbKullaniciAdi},
                              {QStringLiteral("tarih"), yazilan.tarih},
                              {QStringLiteral("fasoncu"), yazilan.fasoncu},
                              {QStringLiteral("cari"), yazilan.cariNo}};
        const QString cari = m_fiyatli ? QStringLiteral(", carino=:cari") : QString();
        UretimHatti hat(m_dm);
        if (yeni) {
            // the station lines first: waste beyond what is left stops the save before anything is written
            hat.degistir({}, uretim::alinanlar(yazilan.satirlar), true);
            // Both tables are named so that the number is free among the headers and among the
            // lines.
            yazilan.no =
                hat.bosNumaraAl(kSayac, {{"tek_hr_basfirehareket", "hareketno"}, {"tek_hr_detfirehareket", "hareketno"}});
            satirlariYaz(yazilan);
            QVariantMap v = yeniBaslik(bas, yazilan);
            // The unpriced text has a literal empty account and no :cari, so that entry is taken
            // out of the map to keep names and placeholders in step.
            m_dm.DbWrite.exec(
                QStringLiteral("Insert Into tek_hr_basfirehareket (id, hareketno, stokcinsi, aciklama, systarih, "
                               "syssaat, syskullanici, tarih, saat, fasoncukod, carino, link_faturasistemno, silindi, "
                               "kayit_form) Values (:id, :no, :cins, :aciklama, :gun, :an, :kullanici, :tarih, :saat, "
                               ":fasoncu, %1, 0, 0, :yazan)")
                    .arg(m_fiyatli ? QStringLiteral(":cari") : QStringLiteral("''")),
                m_fiyatli ? v : [&] { v.remove(QStringLiteral("cari")); return v; }());
            return;
        }
        // the header first: as loaded, live, uninvoiced and written by this kind of form,
        // locked to the end
        BelgeTalebi t = talep(yazilan.no, QStringLiteral("değiştirilemez"));
        // The unpriced form leaves carino out of the update, so an account already stored in the
        // header stays as it is. The matching value is dropped from the binds below for the same
        // reason.
        t.set = QStringLiteral("stokcinsi=:cins, aciklama=:aciklama, systarih=:gun, syssaat=:an, saat=:saat, "
                               "syskullanici=:kullanici, tarih=:tarih, fasoncukod=:fasoncu%1")
                    .arg(cari);
        t.degerler = bas;
        if (!m_fiyatli)
            t.degerler.remove(QStringLiteral("cari"));
        // Passes the change number the caller loaded, not a fresh one, so that a change made
        // meanwhile can be noticed. The copy then counts one up, ready for the next save of the
        // same h.
        hat.sahiplen(QStringLiteral("tek_hr_basfirehareket"), QStringLiteral("hareketno"), yazilan.no, h.degisiklikNo, t);
        ++yazilan.degisiklikNo;
        // each station line gives back or takes only the difference
        hat.degistir(kayitliAlinanlar(yazilan.no), uretim::alinanlar(yazilan.satirlar), true);
        // Must follow the adjustment above, which needs the stored lines as its old state. Going
        // from 10 to 12 takes 2 more from the station line; with the rows already gone it would
        // take 12.
        m_dm.DbWrite.exec(QStringLiteral("Delete From tek_hr_detfirehareket Where hareketno=:no"),
                          {{QStringLiteral("no"), yazilan.no}});
        satirlariYaz(yazilan);
    });
    // Reached only when the transaction did not throw, so the caller never sees a number that was
    // not stored.
    h = yazilan;
    return h.no;
}

void FireHareketService::sil(qint64 no, qint64 degisiklikNo)
{
    m_dm.writeTransaction([&] {
        UretimHatti hat(m_dm);
        // The header comes first: a document that is invoiced or belongs to the other form is
        // refused before any quantity goes back.
        hat.yumusakSil(QStringLiteral("tek_hr_basfirehareket"), QStringLiteral("hareketno"), no, degisiklikNo, kLogTablo,
                       talep(no, QStringLiteral("silinemez")));
        // The empty new state returns the whole recorded waste: a line that took 10 gives 10 back
        // to its station line.
        hat.degistir(kayitliAlinanlar(no), {}, true);
    });
}

} // namespace talvo
