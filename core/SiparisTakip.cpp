/*
 * Ties despatch lines to sales order lines through SQL: it checks that an order fits the stock
 * code and account, moves the delivered quantity bmiktar, and derives the line state sipdurum from
 * what is still open. SatisDurumKontrol reads bmiktar back, so it belongs after the
 * SiparisGuncelle and geriVer calls of the same transaction. The writes go through DbWrite and
 * need its transaction open, while kontrol reads through DbBaglanti. The two free functions at the
 * end use none of the class's state.
 */
#include "core/SiparisTakip.h"

#include "core/Dm.h"
#include "platform/Format.h"

namespace talvo {

QString SiparisTakip::kontrol(qint64 siparisNo, const QString& stokKod, const QString& cariNo)
{
    return kontrol(siparisNo, stokKod, cariNo, QDate());
}

// Two lookups in turn, order line then order header; the first without a row decides the message,
// so a wrong stock code hides a wrong account. terminal has an effect only when gun is invalid,
// and its wording differs just in spacing.
QString SiparisTakip::kontrol(qint64 siparisNo, const QString& stokKod, const QString& cariNo, const QDate& gun,
                              bool terminal)
{
    if (!m_dm.DbBaglanti
             .scalar(QStringLiteral("Select first 1 HareketNo From SSS_HR_DetSatisSiparis Where HareketNo=:HareketNo "
                                    "and StokKod=:StokKod "),
                     {{QStringLiteral("HareketNo"), siparisNo}, {QStringLiteral("StokKod"), stokKod}})
             .isValid())
        return uyumsuzStokMesaji(siparisNo, stokKod);
    // without a day the order's window is not checked
    QVariantMap v{{QStringLiteral("HareketNo"), siparisNo}, {QStringLiteral("CariNo"), cariNo}};
    // Bound only when the SQL below contains :gun, so values and placeholders stay in step.
    if (gun.isValid())
        v.insert(QStringLiteral("gun"), gun);
    // Both ends are included: with bastarih 1 March and bittarih 31 March, gun may be either of
    // those days. A null in either column makes the condition unknown, so the order is refused.
    if (!m_dm.DbBaglanti
             .scalar(QStringLiteral("Select first 1 HareketNo From SSS_HR_BasSatisSiparis Where HareketNo=:HareketNo "
                                    "and CariNo=:CariNo %1")
                         .arg(gun.isValid() ? QStringLiteral("and bastarih<=:gun and bittarih>=:gun") : QString()),
                     v)
             .isValid())
        return gun.isValid()
                   ? QStringLiteral("Cari veya tarih ile uyumsuz sipariş no  tespit edildi. Sipariş No:%1").arg(siparisNo)
                   : (terminal ? QStringLiteral("Cari ile uyumsuz sipariş no  tespit edildi. Sipariş No:%1")
                               : QStringLiteral("Cari ile uyumsuz sipariş no tespit edildi. Sipariş No:%1"))
                         .arg(siparisNo);
    return QString();
}

QString SiparisTakip::uyumsuzStokMesaji(qint64 siparisNo, const QString& stokKod)
{
    // The number goes in first and the free text last, so a stock code containing something like
    // %2 is not taken for a placeholder.
    return QStringLiteral("Sipariş ile uyumsuz stok kodu tespit edildi. Sipariş No:%1  - Stok Kodu:%2")
        .arg(siparisNo)
        .arg(stokKod);
}

void SiparisTakip::geriVer(qint64 siparisNo, int sipSNo, double miktar)
{
    // An update that matches no line still succeeds, with 0 rows; without this test the quantity
    // would vanish unnoticed. No stock code is passed, so a line whose code has changed still
    // takes its quantity back.
    if (SiparisGuncelle(siparisNo, sipSNo, QStringLiteral("Cikart"), miktar) != 1)
        throw SatisRed(
            QStringLiteral("%1 numaralı siparişin %2. satırı bulunamadı; irsaliyenin miktarı geri verilemedi.")
                .arg(siparisNo)
                .arg(sipSNo));
}

QString SiparisTakip::gidenIfadesi(bool bosKalir)
{
    // sum over no rows gives null and not 0, which is how the last iif tells "no documents" from a
    // total of 0.
    const QString sevk = QStringLiteral(
        "(select sum(ds.miktar) from sss_hr_detsevk ds join sss_hr_bassevk bs on bs.hareketno=ds.hareketno "
        "where bs.silindi=0 and ds.siparisno=b.hareketno and ds.stokkod=d.stokkod)");
    const QString iade = QStringLiteral(
        "(select sum(di.miktar) from sss_hr_detsevkiade di join sss_hr_bassevkiade bi on bi.hareketno=di.hareketno "
        "where bi.silindi=0 and di.siparisno=b.hareketno and di.stokkod=d.stokkod)");
    // 10 despatched and 3 returned give 7; a return without a despatch gives -3.
    const QString fark = QStringLiteral("(coalesce(%1,0) - coalesce(%2,0))").arg(sevk, iade);
    if (!bosKalir)
        return fark;
    return QStringLiteral("iif(%1 is null and %2 is null, null, %3)").arg(sevk, iade, fark);
}

void SiparisTakip::yazmaAcik() const
{
    // Outside a transaction a save that fails later could not take the moved quantity back.
    if (!m_dm.DbWrite.inTransaction())
        throw Error(QStringLiteral("Sipariş miktarı yalnızca bir kayıt işleminin içinde değiştirilir."));
}

// Nothing limits the result: with 10 ordered and bmiktar at 8, "Ekle" 5 leaves 13, which
// SatisDurumKontrol then reports. A null bmiktar counts as 0.
int SiparisTakip::SiparisGuncelle(qint64 siparisNo, int sipSNo, const QString& durum, double miktar,
                                  const QString& stokKod)
{
    QString isaret;
    // The sign is pasted into the SQL, so it comes from these two words and never from durum
    // itself. Any other word returns before the transaction is even checked.
    if (durum == QLatin1String("Ekle"))
        isaret = QStringLiteral("+");
    else if (durum == QLatin1String("Cikart"))
        isaret = QStringLiteral("-");
    else
        return 0;
    yazmaAcik();
    // one prepared statement per kind for the whole save
    if (m_islem != m_dm.DbWrite.activeTransaction()) {
        // All four slots are emptied together, since each may hold a statement of the previous
        // transaction.
        for (auto& satir : m_guncelle)
            for (auto& q : satir)
                q.reset();
        m_islem = m_dm.DbWrite.activeTransaction();
    }
    // "Cikart" without a stock code uses [1][0]. The test is isNull, not isEmpty: an empty but
    // non-null code still filters. The SQL and the bind below must use the same test.
    std::optional<SqlQuery>& q = m_guncelle[isaret == QLatin1String("+") ? 0 : 1][stokKod.isNull() ? 0 : 1];
    if (!q)
        // in place: two despatches delivering one order line both count
        q.emplace(m_dm.DbWrite.query(QStringLiteral(" update sss_hr_detsatissiparis set bmiktar=coalesce(bmiktar,0)%1:p1 "
                                                    "where hareketno=:hno and sirano=:sno %2")
                                         .arg(isaret, stokKod.isNull() ? QString() : QStringLiteral("and stokkod=:kod "))));
    q->bind(QStringLiteral("p1"), miktar).bind(QStringLiteral("hno"), siparisNo).bind(QStringLiteral("sno"), sipSNo);
    if (!stokKod.isNull())
        q->bind(QStringLiteral("kod"), stokKod);
    return q->exec().rowsAffected();
}

QStringList SiparisTakip::SatisDurumKontrol(const QList<SiparisBaglantisi>& satirlar)
{
    QList<qint64> siparisler;
    // Order number 0 marks a line without an order. When no line has one, the method returns
    // before it asks for a transaction.
    for (const SiparisBaglantisi& s : satirlar)
        if (s.siparisNo != 0 && !siparisler.contains(s.siparisNo))
            siparisler << s.siparisNo;
    QStringList asilan;
    if (siparisler.isEmpty())
        return asilan;
    yazmaAcik();
    SqlQuery durumQ = m_dm.DbWrite.query(QStringLiteral(" update sss_hr_detsatissiparis set sipdurum=:durum where "
                                                        "hareketno=:hno and sirano=:sno "));
    const auto durumYaz = [&](int durum, qint64 hno, int sno) {
        durumQ.bind(QStringLiteral("durum"), durum).bind(QStringLiteral("hno"), hno).bind(QStringLiteral("sno"), sno).exec();
    };
    for (qint64 n : siparisler) {
        struct Satir {
            int sno;
            QString stok;
            double kalan;
        };
        // The lines are copied out first, so the select is finished before the same table is
        // updated.
        QList<Satir> satirlarSip;
        {
            SqlQuery q = m_dm.DbWrite.query(QStringLiteral(
                " select hareketno,sirano,stokkod,sum(bmiktar) as bmiktar,sum(miktar-coalesce(bmiktar,0)) as miktar "
                "from sss_hr_detsatissiparis  where hareketno=:hno group by hareketno,sirano,stokkod order by 1,2 "));
            q.bind(QStringLiteral("hno"), n).exec();
            // Column 4 is the open quantity, though its alias is miktar: 10 ordered with 4
            // delivered gives 6.
            while (q.next())
                satirlarSip.append({q.value(1).toInt(), q.value(2).toString(), q.value(4).toDouble()});
        }
        for (const Satir& s : satirlarSip) {
            // With 10 ordered, 10 or 12 delivered gives 3 and 4 delivered gives 2. A named line
            // can thus go back from 3 to 2 after a deletion, while a line nobody names is only
            // ever set to 3.
            const int durum = s.kalan <= 0 ? 3 : 2;
            bool adi = false;
            for (const SiparisBaglantisi& b : satirlar)
                adi = adi || (b.siparisNo == n && (b.sipSNo == s.sno || b.stokKod == s.stok));
            // each line by its own open quantity: a line of the same stock code never takes
            // over another's state
            if (adi)
                durumYaz(durum, n, s.sno);
            else if (s.kalan <= 0)
                durumYaz(3, n, s.sno);
            // Strictly below 0: a line filled exactly is closed without being reported. A stock
            // code appears once for each such line, so it can repeat.
            if (s.kalan < 0)
                asilan << s.stok;
        }
    }
    return asilan;
}

int SiparisTakip::ilkSatir(qint64 siparisNo, const QString& stokKod)
{
    // Inside a transaction the write connection is used, so lines changed there are seen. min over
    // no rows is null, which toInt makes 0.
    DbConnection& db = m_dm.DbWrite.inTransaction() ? m_dm.DbWrite : m_dm.DbBaglanti;
    return db.scalar(QStringLiteral("select min(sirano) from sss_hr_detsatissiparis where hareketno=:h and stokkod=:k"),
                     {{QStringLiteral("h"), siparisNo}, {QStringLiteral("k"), stokKod}})
        .toInt();
}

void SiparisTakip::whoIs(const QString& tur, qint64 hareketNo, double miktar, double tutar)
{
    // The row shares the save's transaction, so a rolled-back save leaves no access record.
    if (!m_dm.DbWrite.inTransaction())
        throw Error(QStringLiteral("Erişim kaydı yalnızca bir kayıt işleminin içinde yazılır."));
    m_dm.DbWrite.exec(QStringLiteral(" insert into whois(tur,hareketno,tarih,saat,kullanici,miktar,tutar) "
                                     "values(:tur,:hareketno,:tarih,:saat,:kullanici,:miktar,:tutar) "),
                      {{QStringLiteral("tur"), tur},
                       {QStringLiteral("hareketno"), hareketNo},
                       {QStringLiteral("tarih"), TDm::GetSqlDate()},
                       {QStringLiteral("saat"), TDm::GetSqlTime()},
                       {QStringLiteral("kullanici"), m_dm.glbKullaniciAdi},
                       {QStringLiteral("miktar"), miktar},
                       {QStringLiteral("tutar"), tutar}});
}

QString canliTahsilatKosulu()
{
    // The terms are joined by "or" without outer brackets, so a caller combining this with "and"
    // must add them. The om_hr_baskkodeme term has no silindi test.
    return QStringLiteral(
        "exists (select 1 from om_hr_baskasatahsil t where t.silindi=0 and t.ht=1 and t.shn=h.hareketno) or "
        "exists (select 1 from om_hr_baskkodeme t where t.ht=1 and t.shn=h.hareketno) or "
        "exists (select 1 from om_hr_bascek t where t.silindi=0 and t.ht=1 and t.shn=h.hareketno) or "
        "exists (select 1 from om_hr_bassenet t where t.silindi=0 and t.ht=1 and t.shn=h.hareketno) or "
        "exists (select 1 from om_hr_bashavaletahsil t where t.silindi=0 and t.ht=1 and t.shn=h.hareketno)");
}

double oncekiKayitFarki(const QStringList& osiraNo, const QStringList& ostokKod, const QStringList& omiktar,
                        const QString& siraNo, const QString& stokKod, double miktar)
{
    // The three lists run in parallel by index, and line numbers are compared as text. A shorter
    // list is treated like a new line.
    const qsizetype i = osiraNo.indexOf(siraNo);
    if (i < 0 || i >= ostokKod.size() || i >= omiktar.size() || ostokKod.at(i) != stokKod)
        return 0;
    // Loaded with 10 and now 14 gives 4; now 6 gives -4.
    return miktar - fmt::readStoredNumber(omiktar.at(i));
}

} // namespace talvo
