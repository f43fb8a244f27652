/*
 * Builds and runs the query behind the cheque and note portfolio lists and turns its result into
 * rows of a MemTable. One PortfoyTuru, picked by the caller, decides between cheques and notes
 * throughout: tables, columns and which filters apply. oku defines the fields, has sql assemble
 * the statement with its bound values, then reads the result by column position, so the select
 * list and the indexes in oku must change together. BelgeUnvanlari supplies the titles during that
 * loop and remembers each code it has met.
 */
#include "reports/CekSenetPortfoyService.h"

#include "cheques/BordroService.h"
#include "core/RaporKosulu.h"
#include "platform/Database.h"
#include "platform/MemTable.h"
#include "promissory_notes/SenetTurleri.h"
#include "reports/FinansRaporTaban.h"
#include "reports/FinansRaporu.h"

namespace talvo {

// An empty code is stored with an empty title and never reaches the database. Whatever the lookup
// returns is kept, so a code without a title is not asked for again either. The cache lives as
// long as the object; oku makes a new one per run, so changed titles show on the next run.
QString BelgeUnvanlari::hesap(const QString& kod)
{
    auto it = m_hesap.find(kod);
    if (it == m_hesap.end())
        it = m_hesap.insert(kod, kod.isEmpty() ? QString() : m_dm.GetTumHesapPlani(kod));
    return *it;
}

void BelgeUnvanlari::bankaSube(QVariantMap& satir, const QString& bk, const QString& sk, const char* bankaAlani,
                               const char* subeAlani)
{
    satir.insert(QStringLiteral("BK"), bk);
    satir.insert(QStringLiteral("SK"), sk);
    satir.insert(QLatin1String(bankaAlani), banka(bk));
    satir.insert(QLatin1String(subeAlani), sube(bk, sk));
}

QString BelgeUnvanlari::banka(const QString& bk)
{
    auto it = m_banka.find(bk);
    if (it == m_banka.end())
        it = m_banka.insert(bk, bk.isEmpty() ? QString() : m_dm.GetBankaUnvanList(bk));
    return *it;
}

QString BelgeUnvanlari::sube(const QString& bk, const QString& sk)
{
    // A branch code has meaning only within its bank, so both form the key. The separator keeps
    // pairs apart: bank 1 with branch 23 and bank 12 with branch 3 would otherwise both become
    // 123.
    const QString anahtar = bk + QChar(0x1f) + sk;
    auto it = m_sube.find(anahtar);
    if (it == m_sube.end())
        it = m_sube.insert(anahtar, sk.isEmpty() ? QString() : m_dm.GetSubeUnvan(bk, sk));
    return *it;
}

const PortfoyTuru& ozelCekEkrani()
{
    // Filled by position, and most members are plain strings, so swapping two of them still
    // compiles; keep the order of PortfoyTuru. The object is static because CekSenetPortfoyService
    // holds only a reference to it.
    static const PortfoyTuru t{true, "TFOzelCekEkrani", "FOzelCekEkrani", "OZEL CEK EKRANI", 175100, "OzelCekEkrani",
                               "Hepsi", "chb_KestigimizCekler", "Sadece Kestiğimiz Çekler", "Vadesi Gelmemiş Çekler"};
    return t;
}

const PortfoyTuru& ozelSenetEkrani()
{
    static const PortfoyTuru t{false, "TFOzelSenetEkrani", "FOzelSenetEkrani", "OZEL SENET EKRANI", 175300,
                               "OzelSenetEkrani", "HEPSI", "chb_KestigimizSenetler", "Sadece Kestiğimiz Senetler",
                               "Vadesi Gelmemiş Senetler"};
    return t;
}

const BordroAraci& CekSenetPortfoyService::arac() const
{
    return m_tur.cek ? cekAraci() : senetAraci();
}

QString CekSenetPortfoyService::sql(const PortfoyFiltresi& f, QVariantMap& params) const
{
    const BordroAraci& a = arac();
    RaporKosulu k(QString(), QStringLiteral("pf"));
    QStringList yerler;
    for (const QString& y : f.yerler)
        if (y != QLatin1String("HEPSI"))
            yerler << y;
    // With HEPSI, KASA and BANKA ticked this gives "(k.sonyerno = :pyer0 or k.sonyerno = :pyer1)",
    // bound to KASA and BANKA. The brackets keep the "or" from swallowing the other conditions.
    // HEPSI alone leaves the list empty and adds no condition.
    if (!yerler.isEmpty()) {
        // one bound value per ticked word
        QString kosul = QStringLiteral("(");
        for (int i = 0; i < yerler.size(); ++i) {
            const QString ad = QStringLiteral("pyer%1").arg(i);
            kosul += (i ? QStringLiteral(" or ") : QString()) + QStringLiteral("k.sonyerno = :") + ad;
            params.insert(ad, yerler[i]);
        }
        k.ekle(kosul + u')');
    }
    k.paraBirimleri(QStringLiteral("bc.parabirimi"), f.paraBirimleri);
    // The amount range applies to cheques only; for notes tutarVar has no effect and the typed
    // amounts are not parsed.
    if (m_tur.cek && f.tutarVar)
        k.tutarAraligi(QStringLiteral("k.tutar"), girilenTutar(f.tutar1), girilenTutar(f.tutar2));
    if (f.kendi)
        k.baslayan(QStringLiteral("k.belgeno"), QStringLiteral("K"));
    // Inclusive: a document due exactly on the GetSqlDate day still counts as not yet due.
    if (f.vadesiGelmemis)
        k.ekle(QStringLiteral("k.vade >= %1"), TDm::GetSqlDate());
    k.durum(QStringLiteral("bc.drm"), f.drm);
    // Both boxes ticked or both clear means no condition. With only cari ticked the code is 0,
    // with only karsiliksiz it is 1.
    if (f.cari != f.karsiliksiz)
        k.ekle(QStringLiteral("bc.karsiliksiz = %1"), f.cari ? QStringLiteral("0") : QStringLiteral("1"));
    // the regular portfolio's roots when the list is the portfolio alone
    if (m_tur.cek && yerler == QStringList{QStringLiteral("PORTFOY")} && !m_dm.CekDuzPortfoy.trimmed().isEmpty())
        k.ekle(QStringLiteral("(%1 or %2)")
                   .arg(TDm::GetLikeHazirlama(QStringLiteral("bc.geldigikartno"), m_dm.CekDuzPortfoy),
                        TDm::GetLikeHazirlama(QStringLiteral("bc.gittigikartno"), m_dm.CekDuzPortfoy)));

    const DokumKurSecimi kur =
        dokumKurSecimi(m_dm, QStringLiteral("bc.parabirimi"), QStringLiteral("bc.tarih"), QStringLiteral("bc.kur"), f.dokumPB);
    // The statement mixes position words, filter conditions and the exchange factor, so all three
    // sets of values must end up in the same map.
    params.insert(k.params());
    params.insert(kur.params);
    // Where the document kind has no bank, two typed nulls take the places of bank and branch, so
    // the later columns keep their indexes in oku.
    const QString banka = a.bankali ? QStringLiteral("k.bk, k.sk") : QStringLiteral("cast(null as varchar(12)), cast(null as varchar(12))");
    // All seven parts go in with a single arg() call, so a percent sign inside an inserted
    // condition is not taken for a placeholder. "where 1=1" lets each condition start with "and".
    // The amount is rounded after conversion: 1250.50 at a factor of 0.0312 is 39.0156 and becomes
    // 39.02; a null factor gives a null amount.
    return QStringLiteral("select bc.tarih, bc.bordrono, k.belgeno, k.%1, bc.geldigikartno, k.sonyerhesapno, %2, "
                          "bc.parabirimi, k.vade, k.tutar, round(k.tutar * %3, 2), k.kesideci, extract(month from k.vade) "
                          "from (%4) k join %5 bc on bc.bordrono = k.bordrono where 1=1 %6%7 "
                          "order by k.sonyerhesapno, bc.tarih, bc.bordrono")
        .arg(QLatin1String(a.noKolon), banka, kur.sql, BordroService::guncelKonumSql(a), QLatin1String(a.basTablo),
             belgeTipiKosulu(f.tip, QLatin1String(a.tipKolon)), k.kosullar());
}

// Does nothing once the table has fields, so the first call fixes the cheque or note layout and a
// table cannot be reused for the other kind.
void CekSenetPortfoyService::alanlar(MemTable& mt, bool cek)
{
    if (mt.fieldCount() > 0)
        return;
    const QMetaType metin(QMetaType::QString), sayi(QMetaType::Double), tarih(QMetaType::QDate);
    mt.addField(QStringLiteral("Tarih"), tarih, QStringLiteral("dd.mm.yyyy"));
    mt.addField(QStringLiteral("BordroNo"), QMetaType(QMetaType::LongLong));
    mt.addField(QStringLiteral("BelgeNo"), metin);
    mt.addField(cek ? QStringLiteral("CekNo") : QStringLiteral("SenetNo"), metin);
    for (const char* ad : {"GeldigiKartNo", "GeldigiKartUnvan", "SonYerHesapNo", "SonYerHesapUnvan"})
        mt.addField(QLatin1String(ad), metin);
    if (cek)
        for (const char* ad : {"BK", "BankaUnvan", "SK", "SubeUnvan"})
            mt.addField(QLatin1String(ad), metin);
    mt.addField(QStringLiteral("ParaBirimi"), metin);
    mt.addField(QStringLiteral("Vade"), tarih, QStringLiteral("dd.mm.yyyy"));
    mt.addField(QStringLiteral("Tutar"), sayi, QStringLiteral("###,##0.00"));
    mt.addField(QStringLiteral("DParaBirimi"), metin);
    mt.addField(QStringLiteral("DTutar"), sayi, QStringLiteral("###,##0.00"));
    mt.addField(QStringLiteral("Kesideci"), metin);
    mt.addField(QStringLiteral("Ay"), QMetaType(QMetaType::Int));
    mt.addField(QStringLiteral("AyIsim"), metin);
}

// The statement is built before the table is emptied, so a typed amount that is refused leaves the
// previous rows in place. Rows without a factor are added to the caller's counter, which is not
// reset here.
void CekSenetPortfoyService::oku(MemTable& mt, const PortfoyFiltresi& f, KurEksigi& eksik) const
{
    alanlar(mt, m_tur.cek);
    QVariantMap p;
    const QString s = sql(f, p);
    mt.beginUpdate();
    mt.clear();
    try {
        SqlQuery q = m_dm.DbBaglanti.query(s);
        q.bindAll(p).exec();
        BelgeUnvanlari unvan(m_dm);
        while (q.next()) {
            const QString geldigi = q.value(4).toString().trimmed();
            const QString sonYer = q.value(5).toString().trimmed();
            // A missing due date has no month; 0 stands for that, and the Ay cell below is then
            // left empty instead of showing 0.
            const int ay = q.value(13).isNull() ? 0 : q.value(13).toInt();
            QVariantMap r{{QStringLiteral("Tarih"), q.value(0).toDate()},
                          {QStringLiteral("BordroNo"), q.value(1).toLongLong()},
                          {QStringLiteral("BelgeNo"), q.value(2).toString().trimmed()},
                          {m_tur.cek ? QStringLiteral("CekNo") : QStringLiteral("SenetNo"), q.value(3).toString().trimmed()},
                          {QStringLiteral("GeldigiKartNo"), geldigi},
                          {QStringLiteral("GeldigiKartUnvan"), unvan.hesap(geldigi)},
                          {QStringLiteral("SonYerHesapNo"), sonYer},
                          {QStringLiteral("SonYerHesapUnvan"), unvan.hesap(sonYer)},
                          {QStringLiteral("ParaBirimi"), q.value(8).toString().trimmed()},
                          {QStringLiteral("Vade"), q.value(9).toDate()},
                          {QStringLiteral("Tutar"), q.value(10).toDouble()},
                          {QStringLiteral("DParaBirimi"), f.dokumPB},
                          {QStringLiteral("DTutar"), q.value(11).isNull() ? QVariant() : QVariant(q.value(11).toDouble())},
                          {QStringLiteral("Kesideci"), q.value(12).toString().trimmed()},
                          {QStringLiteral("Ay"), ay ? QVariant(ay) : QVariant()},
                          {QStringLiteral("AyIsim"), TDm::AyIsim(ay)}};
            // Notes have no bank fields in alanlar, so these values are added for cheques only.
            if (m_tur.cek)
                unvan.bankaSube(r, q.value(6).toString().trimmed(), q.value(7).toString().trimmed());
            if (q.value(11).isNull())
                eksik.ekle();
            mt.appendRow(r);
        }
    } catch (...) {
        // A failure halfway must not leave a partial list, so the rows read so far are dropped.
        // endUpdate() has to match beginUpdate() on this path too, before the exception goes on to
        // the caller.
        mt.clear();
        mt.endUpdate();
        throw;
    }
    mt.endUpdate();
}

} // namespace talvo
