/*
 * Checks an unpriced despatch and keeps the linked sales-order lines in step with what it
 * delivers. kontrol refuses bad input; geriAl gives back the stored quantities and remembers their
 * order lines in m_onceki, satirYazildi books the new quantities, and takip refreshes the states
 * of old and new lines together. geriAl therefore has to run before takip, and the same hook
 * object must serve both calls.
 */
#include "sales/SevkKayit.h"

#include "core/Dm.h"
#include "core/StokCikisi.h"
#include "core/SqlText.h"
#include "platform/Database.h"
#include "stock/movements/SiparisBagi.h"

#include <QHash>
#include <QSet>

namespace talvo {

const StokBelgeTuru& sevkTuru()
{
    return *stokBelgeTuruSinif(QStringLiteral("TFrmsevk"));
}

QString SevkKancasi::miktarMesaji(double miktar) const
{
    return miktar > 0 ? QString() : QStringLiteral("Miktar Boş Olamaz!");
}

QString SevkKancasi::irsaliyeNo(const StokBelgesi& b, qint64 hareketNo)
{
    const QString no = b.irsaliyeNo.trimmed();
    if (no.isEmpty())
        return QString::number(hareketNo);
    bool ok = false;
    // Text such as A-12 is refused, while a valid number is returned as typed, so 00045 keeps its
    // zeros.
    no.toLongLong(&ok);
    if (!ok)
        throw StokRed(QStringLiteral("'%1' geçerli bir irsaliye numarası değil.").arg(no), QStringLiteral("EdtIrsaliyeNo"));
    return no;
}

void SevkKancasi::kontrol(TDm& dm, const StokBelgesi& b)
{
    m_onceki.clear();
    // the store is chosen before the save; a despatch without one is never written
    if (b.ekBaslik.value(QStringLiteral("magaza_kod")).toString().trimmed().isEmpty())
        throw StokRed(QStringLiteral("Mağaza Seçiniz!"));
    // the order's window is checked against today, not the despatch's date; each order and
    // stock code once
    const QDate bugun = TDm::GetSqlDate();
    // Two lines of order 7 with the same stock code lead to one check; lines without an order are
    // passed over.
    QSet<QPair<qint64, QString>> bakilan;
    for (const StokSatiri& s : b.satirlar) {
        if (siparisNo(s) == 0 || bakilan.contains({siparisNo(s), s.stokKod}))
            continue;
        bakilan.insert({siparisNo(s), s.stokKod});
        const QString hata = takipci(dm).kontrol(siparisNo(s), s.stokKod, b.hesapNo, bugun);
        if (!hata.isEmpty())
            throw StokRed(hata, QStringLiteral("dbgTV"));
    }
    stokKontrol(dm, b);
}

SiparisTakip& SevkKancasi::takipci(TDm& dm)
{
    // The tracker is tied to one TDm, so it is rebuilt when another one comes in and reused
    // otherwise.
    if (!m_takip || &m_takip->dm() != &dm)
        m_takip.emplace(dm);
    return *m_takip;
}

void SevkKancasi::stokKontrol(TDm& dm, const StokBelgesi& b)
{
    // Stored lines by line number, read for a document that already has an id; a new one leaves
    // the map empty, and its lines count in full.
    QHash<int, std::pair<QString, double>> yuklenen;
    if (!b.id.isEmpty()) {
        SqlQuery q = dm.DbBaglanti.query(
            QStringLiteral("Select sirano, stokkod, miktar From sss_hr_detsevk Where hareketno=:h"));
        q.bind(QStringLiteral("h"), b.hareketNo).exec();
        while (q.next())
            yuklenen.insert(q.value(0).toInt(), {q.value(1).toString().trimmed(), q.value(2).toDouble()});
    }
    QList<StokCikisi> cikislar;
    for (const StokSatiri& s : b.satirlar) {
        double miktar = s.miktar;
        const auto it = yuklenen.constFind(s.siraNo);
        // With 10 stored, a line raised to 12 is checked for 2, one lowered to 7 for -3, and one
        // left at 10 is dropped as 0.
        if (it != yuklenen.cend() && it->first == s.stokKod)
            miktar -= it->second;
        if (miktar != 0)
            cikislar.append({s.stokKod, s.partiNo, s.barkodNo, miktar, b.depoKod});
    }
    stokCikisKontrol(dm, cikislar);
}

void SevkKancasi::satirYazildi(TDm& dm, const StokBelgesi&, const StokSatiri& s)
{
    // booked on the linked line only, and only while it still carries the line's stock code
    if (siparisNo(s) > 0 &&
        takipci(dm).SiparisGuncelle(siparisNo(s), sipSNo(s), QStringLiteral("Ekle"), s.miktar, s.stokKod) != 1)
        throw StokRed(SiparisTakip::uyumsuzStokMesaji(siparisNo(s), s.stokKod), QStringLiteral("dbgTV"));
}

void SevkKancasi::geriAl(TDm& dm, qint64 hareketNo)
{
    m_onceki.clear();
    QList<std::pair<SiparisBaglantisi, double>> satirlar;
    {
        // The rows are collected in a scope of their own, so the query has ended before the first
        // order line is updated.
        SqlQuery q = dm.DbWrite.query(QStringLiteral(
            "Select siparisno, sipsno, stokkod, miktar From sss_hr_detsevk Where hareketno=:h and siparisno>0 "
            "Order By sirano"));
        q.bind(QStringLiteral("h"), hareketNo).exec();
        while (q.next())
            satirlar.append({{q.value(0).toLongLong(), q.value(1).toInt(), q.value(2).toString().trimmed()},
                             q.value(3).toDouble()});
    }
    for (const auto& [bag, miktar] : satirlar) {
        takipci(dm).geriVer(bag.siparisNo, bag.sipSNo, miktar);
        m_onceki.append(bag);
    }
}

void SevkKancasi::takip(TDm& dm, const StokBelgesi& b, bool silme)
{
    // every order line named before and after the save gets its state in this transaction
    QList<SiparisBaglantisi> baglar = m_onceki;
    // A line moved from order 5 to order 7 puts both in the list, so both get their state worked
    // out again; a delete adds no current lines.
    if (!silme)
        for (const StokSatiri& s : b.satirlar)
            if (siparisNo(s) > 0)
                baglar.append({siparisNo(s), sipSNo(s), s.stokKod});
    // Cleared once copied, so that a later save on the same hook does not carry these lines over.
    m_onceki.clear();
    takipci(dm).SatisDurumKontrol(baglar);
}

QString SevkKancasi::siparisSatirlariSql(const QString& cariNo, const QDate& bugun, const QString& paraBirimi)
{
    const QString giden = SiparisTakip::gidenIfadesi(true);
    // One arg call fills the places in a single pass, so a percent sign inside an account number
    // is not taken for a place.
    return QStringLiteral(
               "Select b.hareketno as HareketNo, d.barkodno as BarkodNo, d.miktar as Miktar, b.tarih as Tarih, "
               "d.stokkod as StokKod, s.unvan as StokUnvan, d.miktar-%1 as Kalan, %1 as Giden, d.sirano as SiraNo, "
               "d.modelkod as ModelKod, d.parabirimi as ParaBirimi, d.tekhno as TekHNo, d.teksno as TekSNo "
               "From sss_hr_detsatissiparis d Join sss_hr_bassatissiparis b On b.hareketno=d.hareketno "
               "Left Join sss_kr_stokkart s On s.stokkod=d.stokkod "
               "Where d.sipdurum=2 and b.carino=%2 and b.bastarih<=%3 and b.bittarih>=%3 and d.parabirimi=%4 "
               "Order By b.hareketno, d.sirano")
        .arg(giden, sqlQuote(cariNo), sqlQuote(bugun.toString(QStringLiteral("yyyy-MM-dd"))), sqlQuote(paraBirimi));
}

} // namespace talvo
