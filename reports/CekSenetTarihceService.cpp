/*
 * Turns a cheque or note history filter into one SQL query and its result rows into a display
 * table. sql() gathers the conditions and bound values, and topla() runs that text, adds the
 * account, bank and kind titles and appends the rows. cariDenetle() is a separate check of typed
 * accounts that topla() does not make, so the caller runs it first. m_cek picks the tables, the
 * number column and the field names throughout, so a table laid out by alanlar() must be filled
 * for the same kind.
 */
#include "reports/CekSenetTarihceService.h"

#include "cheques/BordroService.h"
#include "core/Dm.h"
#include "core/RaporKosulu.h"
#include "platform/Database.h"
#include "platform/MemTable.h"
#include "promissory_notes/SenetTurleri.h"
#include "reports/CekSenetPortfoyService.h"
#include "reports/FinansRaporTaban.h"

#include <QHash>

namespace talvo {

namespace {

// The columns a moving document marks in the row it retires.
const char* const kHareketKolonlari[] = {"cirobordrono",         "iadebordrono",      "nakilbordrono",
                                         "kasabordrono",         "bankayavermebordrono", "bankaiadebordrono",
                                         "bankatahsilbordrono",  "bankaodemebordrono", "cariiadebordrono"};

} // namespace

QString cariKartYetkisi(const TDm& dm, const QString& kolon)
{
    // An account starting with M, S or P has to pass the rights filter, while one such as "100.01"
    // passes on the first test alone. The outer brackets keep the "or" from mixing with the "and"
    // conditions it is joined to.
    return QStringLiteral("(substring(%1 from 1 for 1) not in ('M', 'S', 'P') or %2)").arg(kolon, dm.GetCariKartFiltre(kolon));
}

QString tarihceTipUnvani(bool cek, int tip)
{
    // The position in the list is the stored kind number, so the order must not change: 0 is Alım
    // and 9 is Kesim, which exists for cheques only.
    static const char* const adlar[] = {"Alım Bordrosu",          "Ciro Bordrosu",           "Nakil Bordrosu",
                                        "Portföyden İade Bordrosu", "Kasa Tahsil Bordrosu",   "Bankaya Verme Bordrosu",
                                        "Banka Tahsil Bordrosu",  "Bankadan İade Bordrosu",  "Cariden İade Bordrosu",
                                        "Kesim Bordrosu"};
    // The kind comes straight from the database, so this bound, which also catches negative
    // numbers, keeps the read inside the array.
    if (tip < 0 || tip > (cek ? 9 : 8))
        return {};
    return (cek ? QStringLiteral("Çek ") : QStringLiteral("Senet ")) + QString::fromUtf8(adlar[tip]);
}

void CekSenetTarihceService::alanlar(MemTable& mt, bool cek)
{
    // A table that already has fields keeps them, whichever kind they were made for, so a second
    // call does no harm but does not switch kinds either.
    if (mt.fieldCount() > 0)
        return;
    const QMetaType metin(QMetaType::QString);
    mt.addField(QStringLiteral("BordroNo"), QMetaType(QMetaType::LongLong));
    mt.addField(QStringLiteral("Tarih"), QMetaType(QMetaType::QDate), QStringLiteral("dd.mm.yyyy"));
    mt.addField(cek ? QStringLiteral("CekTip") : QStringLiteral("SenetTip"), QMetaType(QMetaType::Int));
    mt.addField(cek ? QStringLiteral("CekTipUnvan") : QStringLiteral("SenetTipUnvan"), metin);
    mt.addField(QStringLiteral("BelgeNo"), metin);
    mt.addField(cek ? QStringLiteral("CekNo") : QStringLiteral("SenetNo"), metin);
    for (const char* ad : {"GeldigiKartNo", "GeldigiKartUnvan", "GittigiKartNo", "GittigiKartUnvan"})
        mt.addField(QLatin1String(ad), metin);
    // topla() fills these four under the same condition, so both places must change together.
    if (cek)
        for (const char* ad : {"BK", "BankaUnvan", "SK", "SubeUnvan"})
            mt.addField(QLatin1String(ad), metin);
    mt.addField(QStringLiteral("Kesideci"), metin);
    mt.addField(QStringLiteral("Vade"), QMetaType(QMetaType::QDate), QStringLiteral("dd.mm.yyyy"));
    mt.addField(QStringLiteral("Tutar"), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
    mt.addField(QStringLiteral("ParaBirimi"), metin);
}

QString CekSenetTarihceService::cariListesi() const
{
    return QStringLiteral("select kartno, unvan from v_tumhesaplar where %1").arg(m_dm.GetCariKartFiltre(QStringLiteral("kartno")));
}

void CekSenetTarihceService::cariDenetle(const QString& metin) const
{
    QStringList kodlar;
    // The range form is looked for first. The separator is 10 characters long with its two spaces:
    // in "M01 arasında M09" it starts at 3, so the second account is read from 13. Only the two
    // ends of a range are checked here.
    const qsizetype at = metin.indexOf(QStringLiteral(" arasında "));
    if (at >= 0)
        kodlar << metin.left(at) << metin.mid(at + 10);
    else
        kodlar = metin.split(QLatin1Char(','));
    for (QString kod : kodlar) {
        kod = kod.trimmed();
        // Blank pieces and chart accounts are skipped, since only M, S and P numbers come under
        // the card rights.
        if (kod.isEmpty() || !QStringLiteral("MSP").contains(kod.front()))
            continue;
        // The picker's list ends in its where clause, so one more condition can be appended. A
        // card that does not exist is refused with the same message as a forbidden one.
        const QVariant v = m_dm.DbBaglanti.scalar(cariListesi() + QStringLiteral(" and kartno = :k"), {{QStringLiteral("k"), kod}});
        if (!v.isValid())
            throw GirdiHatasi(QStringLiteral("%1 Numaralı Hesaba Yetkiniz Yoktur!").arg(kod));
    }
}

QString CekSenetTarihceService::sql(const TarihceFiltresi& f, QVariantMap& params) const
{
    const BordroAraci& a = m_cek ? cekAraci() : senetAraci();
    RaporKosulu k(QString(), QStringLiteral("tc"));
    if (f.tarihVar)
        k.tarihAraligi(QStringLiteral("b.tarih"), f.ilk, f.son);
    if (f.belgeVar)
        k.secimBagli(QStringLiteral("d.belgeno"), f.belge);
    if (f.noVar)
        k.secimBagli(QStringLiteral("d.") + QLatin1String(a.noKolon), f.no);
    // The account number and source account filters are ignored for notes even when their flags
    // are set.
    if (m_cek && f.hesapVar)
        k.secimBagli(QStringLiteral("d.cekhesapno"), f.hesap);
    if (f.kesideciVar)
        k.secimBagli(QStringLiteral("d.kesideci"), f.kesideci);
    if (m_cek && f.cariVar)
        k.secimBagli(QStringLiteral("b.geldigikartno"), f.cari);
    // the source accounts the user may not see, whatever was typed
    k.ekle(cariKartYetkisi(m_dm, QStringLiteral("b.geldigikartno")));
    // A position row is joined to the document that created it and to those that marked it later.
    // A cheque received by document 5 and endorsed by 8, with cirobordrono = 8, gives two lines.
    QStringList bag{QStringLiteral("b.bordrono = d.bordrono")};
    for (const char* c : kHareketKolonlari)
        bag << QStringLiteral("b.bordrono = d.") + QLatin1String(c);
    params = k.params();
    // Notes have no bank columns, so typed nulls hold places 7 and 8 and topla() can read both
    // kinds by the same indexes.
    const QString banka = a.bankali ? QStringLiteral("d.bk, d.sk") : QStringLiteral("cast(null as varchar(12)), cast(null as varchar(12))");
    // topla() reads these columns by position, and "order by" counts them from one, so a column
    // added in the middle shifts both. One arg() call fills all markers in a single pass, so a
    // percent sign inside a piece is not taken for a marker.
    return QStringLiteral("select distinct b.bordrono, b.tarih, b.%1, d.belgeno, d.%2, b.geldigikartno, b.gittigikartno, %3, "
                          "d.kesideci, d.vade, d.tutar, b.parabirimi from %4 b join %5 d on (%6) where b.silindi = 0%7 "
                          "order by 4, 1, 2")
        .arg(QLatin1String(a.tipKolon), QLatin1String(a.noKolon), banka, QLatin1String(a.basTablo), QLatin1String(a.detTablo),
             bag.join(QStringLiteral(" or ")), k.kosullar());
}

bool CekSenetTarihceService::topla(const TarihceFiltresi& f, MemTable& mt, const std::function<bool(int)>& devam) const
{
    alanlar(mt, m_cek);
    QVariantMap p;
    const QString s = sql(f, p);
    BelgeUnvanlari unvan(m_dm);
    return sorguyuOku(m_dm.DbBaglanti, s, p, mt, devam, [&](const SqlQuery& q) {
        const int tip = q.value(2).toInt();
        const QString geldigi = q.value(5).toString().trimmed(), gittigi = q.value(6).toString().trimmed();
        QVariantMap r{{QStringLiteral("BordroNo"), q.value(0).toLongLong()},
                      {QStringLiteral("Tarih"), q.value(1).toDate()},
                      {m_cek ? QStringLiteral("CekTip") : QStringLiteral("SenetTip"), tip},
                      {m_cek ? QStringLiteral("CekTipUnvan") : QStringLiteral("SenetTipUnvan"), tarihceTipUnvani(m_cek, tip)},
                      {QStringLiteral("BelgeNo"), q.value(3).toString().trimmed()},
                      {m_cek ? QStringLiteral("CekNo") : QStringLiteral("SenetNo"), q.value(4).toString().trimmed()},
                      {QStringLiteral("GeldigiKartNo"), geldigi},
                      {QStringLiteral("GeldigiKartUnvan"), unvan.hesap(geldigi)},
                      {QStringLiteral("GittigiKartNo"), gittigi},
                      {QStringLiteral("GittigiKartUnvan"), unvan.hesap(gittigi)},
                      {QStringLiteral("Kesideci"), q.value(9).toString().trimmed()},
                      {QStringLiteral("Vade"), q.value(10).toDate()},
                      {QStringLiteral("Tutar"), q.value(11).toDouble()},
                      {QStringLiteral("ParaBirimi"), q.value(12).toString().trimmed()}};
        if (m_cek)
            unvan.bankaSube(r, q.value(7).toString().trimmed(), q.value(8).toString().trimmed());
        mt.appendRow(r);
    });
}

} // namespace talvo
