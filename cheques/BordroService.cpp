/*
 * Loads, lists and writes the database rows of one kind of bordro: a header row, its position rows
 * for the cheques or notes, and exit rows. The kind row and the tool row supply table and column
 * names for the SQL text. Reads use DbBaglanti unless a connection is passed in; writes go through
 * DbWrite and open no transaction here, so the caller must hold one around steps that belong
 * together. A position row is current while sondurum is 1: a bordro that takes a cheque retires
 * the source row, and undoing that bordro makes the source row current again.
 */
#include "cheques/BordroService.h"

#include "cheques/BordroKayit.h"
#include "core/Dm.h"
#include "platform/Database.h"

#include <QUuid>

namespace talvo {

namespace {

// Turns a card right into an SQL condition on `kolon`. The case without a right still gives a true
// condition, so callers can append the result after "and" without testing for empty text.
QString yetki(const TDm& dm, KartYetkisi y, const QString& kolon)
{
    switch (y) {
    case KartYetkisi::Cek:
        return dm.GetCekKartFiltre(kolon);
    case KartYetkisi::Banka:
        return dm.GetBankaKartFiltre(kolon);
    case KartYetkisi::Kasa:
        return dm.GetKasaKartFiltre(kolon);
    case KartYetkisi::Cari:
        // the session's condition names the column "kartno"; another column gets its own
        return dm.CariYetkim.trimmed().isEmpty() || kolon != QLatin1String("kartno") ? dm.GetCariKartFiltre(kolon)
                                                                                     : dm.CariYetkim;
    case KartYetkisi::Yok:
        break;
    }
    return QStringLiteral(" (1=1) ");
}

// A null column reads as empty text, and blanks around a code are dropped so that it compares
// equal to the same code without them.
QString metin(const QVariant& v)
{
    return v.toString().trimmed();
}

bool isDigits(const QString& t)
{
    for (QChar c : t)
        if (!c.isDigit())
            return false;
    // Empty text passes the loop without meeting a non-digit, so it has to be refused here.
    return !t.isEmpty();
}

} // namespace

// Turns a comma list of setting names and fixed account prefixes into a comma list of prefixes.
// With dm.Banka set to "102", "Banka, 120" becomes "102,120". The result can be empty, and
// hesapGecerli tests for that before building a condition from it.
QString kokListesi(const TDm& dm, const char* kokler)
{
    QStringList out;
    for (const QString& ad : QString::fromUtf8(kokler).split(u',', Qt::SkipEmptyParts)) {
        const QString a = ad.trimmed();
        // Names are compared exactly, including case. A name outside this chain that is not all
        // digits yields empty text and drops out below without an error.
        const QString v = a == QLatin1String("CekDuzPortfoy") ? dm.CekDuzPortfoy
                          : a == QLatin1String("CekKaynak")   ? dm.CekKaynak
                          : a == QLatin1String("CekTeminat")  ? dm.CekTeminat
                          : a == QLatin1String("CekCiro")     ? dm.CekCiro
                          : a == QLatin1String("SenetDuzPortfoy") ? dm.SenetDuzPortfoy
                          : a == QLatin1String("SenetKaynak") ? dm.SenetKaynak
                          : a == QLatin1String("SenetTeminat") ? dm.SenetTeminat
                          : a == QLatin1String("Banka")       ? dm.Banka
                          : a == QLatin1String("Kasa")        ? dm.Kasa
                          : isDigits(a)                       ? a   // a fixed prefix of the chart
                                                              : QString();
        // A setting left blank adds nothing; otherwise the joined list would hold an empty item
        // between two commas.
        if (!v.trimmed().isEmpty())
            out << v.trimmed();
    }
    return out.join(u',');
}

// QUuid writes its hex digits in lower case; upper-casing gives the new ids one spelling, which
// matters wherever they are compared as text.
QString BordroService::yeniGuid()
{
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

// The rights condition for lists and loads, on the header column the kind names. `alias` must be
// the alias the header table has in the caller's query.
QString BordroService::yetkiKosulu(const QString& alias) const
{
    const QString kolon = QString::fromLatin1(m_tur.listeKolon);
    // A kind that names no list column is not restricted by card rights.
    if (kolon.isEmpty())
        return QStringLiteral(" (1=1) ");
    // The alias makes the column "b.kartno" rather than "kartno", so yetki builds a condition for
    // it and does not use the session's ready one, which names the bare column.
    return yetki(m_dm, m_tur.listeYetki, alias + QLatin1Char('.') + kolon);
}

// Tests the right by looking for a row that has this code and also meets the user's condition. An
// unknown code therefore gives false just like a forbidden one, except for a field without a
// right, where no query runs and the answer is true.
bool BordroService::yetkiIcinde(const BaslikAlani& a, const QString& kod) const
{
    switch (a.yetki) {
    case KartYetkisi::Yok:
        return true;
    case KartYetkisi::Cari: {
        // Here the column is the bare "kartno", so the session's ready condition fits; a blank one
        // is replaced by a built one, because empty text after "and" would break the SQL.
        const QString y = m_dm.CariYetkim.trimmed().isEmpty() ? m_dm.GetCariKartFiltre(QStringLiteral("kartno"))
                                                             : m_dm.CariYetkim;
        return m_dm.DbBaglanti
            .scalar(QStringLiteral("select first 1 1 from v_carihesaplar where kartno = :kod and %1").arg(y),
                    {{QStringLiteral("kod"), kod}})
            .isValid();
    }
    case KartYetkisi::Cek:
    case KartYetkisi::Banka:
    case KartYetkisi::Kasa: {
        const QString k = QStringLiteral("hesapno");
        // The case labels admit three rights, so the last branch can only be Kasa.
        const QString y = a.yetki == KartYetkisi::Cek     ? m_dm.GetCekKartFiltre(k)
                          : a.yetki == KartYetkisi::Banka ? m_dm.GetBankaKartFiltre(k)
                                                          : m_dm.GetKasaKartFiltre(k);
        return m_dm.DbBaglanti
            .scalar(QStringLiteral("select first 1 1 from om_kr_hesapplani where hesapno = :kod and %1").arg(y),
                    {{QStringLiteral("kod"), kod}})
            .isValid();
    }
    }
    // Reached only by a value outside the listed rights; it is refused.
    return false;
}

// Whether the code exists at all, whatever the user's rights. Card accounts are looked up in the
// card view, the codes of the other fields in the chart of accounts.
bool BordroService::varMi(const BaslikAlani& a, const QString& kod) const
{
    if (a.yetki == KartYetkisi::Cari)
        return m_dm.DbBaglanti
            .scalar(QStringLiteral("select first 1 1 from v_carihesaplar where kartno = :kod"), {{QStringLiteral("kod"), kod}})
            .isValid();
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("select first 1 1 from om_kr_hesapplani where hesapno = :kod"), {{QStringLiteral("kod"), kod}})
        .isValid();
}

// Accepts a code in one of three ways: under the field's fixed roots, as an existing code within
// the user's rights, or as a posting account of the chart where the field allows one. The order
// matters, since the first way gives a final answer.
bool BordroService::hesapGecerli(const BaslikAlani& a, const QString& kod) const
{
    const bool kart = BordroKayit::cariHesap(kod);
    // A card field with roots takes a code that does not start with M or S only from those roots,
    // under the cheque rights; a failure here does not go on to the tests below. `kokler` is
    // dereferenced, so for a card field it must point to text, empty when there are no roots.
    if (a.yetki == KartYetkisi::Cari && *a.kokler && !kart) {
        const QString kokler = kokListesi(m_dm, a.kokler);
        // With none of the roots configured there is no account to allow, so the code is refused
        // instead of being searched without a root condition.
        if (kokler.isEmpty())
            return false;
        // One arg call fills both places in a single pass, so percent signs inside the first
        // condition are not taken for place markers.
        return m_dm.DbBaglanti
            .scalar(QStringLiteral("select first 1 1 from om_kr_hesapplani where hesapno = :kod and %1 and %2")
                        .arg(TDm::GetLikeHazirlama(QStringLiteral("hesapno"), kokler),
                             m_dm.GetCekKartFiltre(QStringLiteral("hesapno"))),
                    {{QStringLiteral("kod"), kod}})
            .isValid();
    }
    // varMi matters for a field without a right: yetkiIcinde answers true there without looking,
    // and an unknown code would pass.
    if (varMi(a, kod) && yetkiIcinde(a, kod))
        return true;
    // a posting account of the chart: the chart rights decide, as in the vouchers
    return a.yetki == KartYetkisi::Cari && a.hesapPlani && !kart &&
           m_dm.DbBaglanti
               .scalar(QStringLiteral("select first 1 1 from om_kr_hesapplani where hesapno = :kod and flgalt = 1 and "
                                      "aktif = 1 and %1")
                           .arg(m_dm.GetMahsupKartFiltre(QStringLiteral("hesapno"))),
                       {{QStringLiteral("kod"), kod}})
               .isValid();
}

// A card account shows its card title; when that is empty the name falls back to the chart of
// accounts, which also serves the other codes.
QString hesapAdi(TDm& dm, const QString& kod)
{
    if (BordroKayit::cariHesap(kod)) {
        const QString u = dm.GetCariUnvanList(kod);
        if (!u.isEmpty())
            return u;
    }
    return dm.GetHesapPlani(kod);
}

// The select for position rows that are current and whose bordro is not deleted. `kosul` can use
// the aliases d (position) and b (header), but only the position columns are returned. It goes in
// as SQL text, so values in it should be placeholders that the caller binds.
QString BordroService::guncelKonumSql(const BordroAraci& arac, const QString& kosul)
{
    QString sql = QStringLiteral("select d.* from %1 d join %2 b on b.bordrono = d.bordrono "
                                 "where d.sondurum = 1 and b.silindi = 0")
                      .arg(QLatin1String(arac.detTablo), QLatin1String(arac.basTablo));
    // The parentheses keep an "or" inside the caller's condition from letting retired rows or
    // deleted bordros through.
    if (!kosul.trimmed().isEmpty())
        sql += QStringLiteral(" and (") + kosul + QLatin1Char(')');
    return sql;
}

namespace {

// Builds the line for a cheque that a new bordro can take over. Order number, links and last place
// are not copied, as they describe the row's life in its present bordro.
BordroSatiri alinacak(const SqlQuery& d, const BordroAraci& arac)
{
    BordroSatiri s;
    s.belgeNo = d.value(QStringLiteral("belgeno")).toString().trimmed();
    s.cekNo = d.value(QLatin1String(arac.noKolon)).toString().trimmed();
    // The query on notes has no such columns to read; the fields keep their defaults.
    if (arac.bankali) {
        s.bk = d.value(QStringLiteral("bk")).toString().trimmed();
        s.sk = d.value(QStringLiteral("sk")).toString().trimmed();
        s.hesapNo = d.str(QStringLiteral("cekhesapno"));
        s.karneNo = d.value(QStringLiteral("karneno")).toString().trimmed();
    }
    s.vade = d.value(QStringLiteral("vade")).toDate();
    s.tutar = d.value(QStringLiteral("tutar")).toDouble();
    s.kesideci = d.str(QStringLiteral("kesideci"));
    s.cariPb = d.value(QStringLiteral("cari_pb")).toString().trimmed();
    s.cariKur = d.value(QStringLiteral("cari_kur")).toDouble();
    // The bordro now holding the cheque becomes the new line's source. Together with the serial it
    // names the position row that kaynagiEmekliEt has to find.
    s.oBordroNo = d.value(QStringLiteral("bordrono")).toLongLong();
    return s;
}

} // namespace

// Lists the current cheques at one account with one status and currency, leaving out the serials
// in `haric`. Each serial appears once, taken from the highest bordro number that holds it.
QList<BordroSatiri> BordroService::guncelCekler(const CekFiltre& f)
{
    QString kosul = QStringLiteral("d.sonyerhesapno = :hesap and b.drm = :drm and b.parabirimi = :pb");
    if (f.sadeceSeri)
        kosul += QStringLiteral(" and d.belgeno starting with :seri");
    // The sort puts rows of one serial next to each other, highest bordro first. The duplicate
    // test below looks only at the last line kept, so it depends on this order.
    SqlQuery q = m_dm.DbBaglanti.query(guncelKonumSql(m_arac, kosul) +
                                       QStringLiteral(" order by d.belgeno, d.bordrono desc"));
    q.bind(QStringLiteral("hesap"), f.hesap).bind(QStringLiteral("drm"), f.drm).bind(QStringLiteral("pb"), f.paraBirimi);
    // The placeholder is in the SQL only under the same flag, so it is bound under that flag too.
    if (f.sadeceSeri)
        q.bind(QStringLiteral("seri"), QStringLiteral("K"));
    q.exec();
    QList<BordroSatiri> out;
    while (q.next()) {
        BordroSatiri s = alinacak(q, m_arac);
        // If serial K5 is current in bordros 12 and 9, the row of 12 comes first and is kept, and
        // the row of 9 is skipped.
        if (f.haric.contains(s.belgeNo) || (!out.isEmpty() && out.last().belgeNo == s.belgeNo))
            continue;
        out << s;
    }
    return out;
}

// The same choice for a single serial: same account, status and currency, and the highest bordro
// number wins. An excluded serial gives the same empty result as one that is not there.
std::optional<BordroSatiri> BordroService::guncelCek(const QString& belgeNo, const CekFiltre& f)
{
    if (f.haric.contains(belgeNo.trimmed()))
        return std::nullopt;
    SqlQuery q = m_dm.DbBaglanti.query(
        guncelKonumSql(m_arac, QStringLiteral("d.belgeno = :belge and d.sonyerhesapno = :hesap and b.drm = :drm and "
                                              "b.parabirimi = :pb")) +
        QStringLiteral(" order by d.bordrono desc"));
    q.bind(QStringLiteral("belge"), belgeNo.trimmed())
        .bind(QStringLiteral("hesap"), f.hesap)
        .bind(QStringLiteral("drm"), f.drm)
        .bind(QStringLiteral("pb"), f.paraBirimi)
        .exec();
    if (!q.next())
        return std::nullopt;
    return alinacak(q, m_arac);
}

// Reads on the session's connection; the other overload lets the caller name the connection, and
// so the transaction, whose view of the rows it needs.
std::optional<Bordro> BordroService::oku(qint64 bordroNo)
{
    return oku(bordroNo, m_dm.DbBaglanti);
}

// Loads the header and all lines. The result is empty when the number belongs to another kind, is
// deleted or lies outside the user's rights; silinmis can tell the deleted case apart.
std::optional<Bordro> BordroService::oku(qint64 bordroNo, DbConnection& db)
{
    SqlQuery q = db.query(QStringLiteral("select * from %1 b where b.bordrono = :no and b.%2 = :tip "
                                                      "and b.silindi = 0 and %3")
                                           .arg(bas(), QLatin1String(m_arac.tipKolon), yetkiKosulu()));
    q.bind(QStringLiteral("no"), bordroNo).bind(QStringLiteral("tip"), m_tur.tip).exec();
    if (!q.next())
        return std::nullopt;
    Bordro b;
    b.bordroNo = bordroNo;
    b.tip = m_tur.tip;
    b.id = metin(q.value(QStringLiteral("id")));
    b.geldigi = metin(q.value(QStringLiteral("geldigikartno")));
    b.gittigi = metin(q.value(QStringLiteral("gittigikartno")));
    b.cariNo = metin(q.value(QStringLiteral("carino")));
    b.tarih = q.value(QStringLiteral("tarih")).toDate();
    b.dtarih = q.value(QStringLiteral("dtarih")).toDate();
    b.dsaat = q.value(QStringLiteral("dsaat")).toTime();
    b.paraBirimi = metin(q.value(QStringLiteral("parabirimi")));
    b.karsiliksiz = metin(q.value(QStringLiteral("karsiliksiz")));
    b.ht = q.value(QStringLiteral("ht")).toInt();
    b.shn = q.value(QStringLiteral("shn")).toLongLong();
    b.devir = q.value(QStringLiteral("flg_devir")).toInt() == 1;
    b.aciklama = q.str(QStringLiteral("aciklama"));
    b.drm = metin(q.value(QStringLiteral("drm")));
    b.linkOnMhsFisNo = metin(q.value(QStringLiteral("link_onmhsfisno")));
    b.kur1 = q.value(QStringLiteral("kur1")).toDouble();
    b.kur2 = q.value(QStringLiteral("kur2")).toDouble();
    b.kur3 = q.value(QStringLiteral("kur3")).toDouble();
    // The change number as it was at loading; a later change or delete has to present it, which is
    // how a stale copy is noticed.
    b.degisiklikNo = q.value(QStringLiteral("degisiklikno")).toLongLong();

    // There is no test on sondurum, so lines whose cheque has since moved on are loaded as well,
    // with their state in sonDurum.
    SqlQuery d = db.query(QStringLiteral("select * from %1 where bordrono = :no order by sirano").arg(det()));
    d.bind(QStringLiteral("no"), bordroNo).exec();
    while (d.next()) {
        BordroSatiri s;
        s.siraNo = d.value(QStringLiteral("sirano")).toInt();
        s.belgeNo = metin(d.value(QStringLiteral("belgeno")));
        s.cekNo = metin(d.value(QLatin1String(m_arac.noKolon)));
        if (m_arac.bankali) {
            s.bk = metin(d.value(QStringLiteral("bk")));
            s.sk = metin(d.value(QStringLiteral("sk")));
            s.hesapNo = d.str(QStringLiteral("cekhesapno"));
            s.karneNo = metin(d.value(QStringLiteral("karneno")));
        }
        s.vade = d.value(QStringLiteral("vade")).toDate();
        s.tutar = d.value(QStringLiteral("tutar")).toDouble();
        s.kesideci = d.str(QStringLiteral("kesideci"));
        s.cariPb = metin(d.value(QStringLiteral("cari_pb")));
        s.cariKur = d.value(QStringLiteral("cari_kur")).toDouble();
        // only cheques settle exchange differences
        if (m_arac.bankali) {
            s.kurFarkiBitti = d.value(QStringLiteral("flgkurfarkibitti")).toInt();
            // Index 0 to 8 maps to the columns cari_kur1 to cari_kur9; konumEkle uses the same
            // shift when it writes them back.
            for (int i = 0; i < 9; ++i)
                s.cariKurlari[i] = d.value(QStringLiteral("cari_kur%1").arg(i + 1)).toDouble();
        }
        s.link = metin(d.value(QStringLiteral("link_carihareketno")));
        // "0" stands for no ledger link, the same value konumEkle stores for an empty one, so a
        // load followed by a rewrite leaves it unchanged.
        if (s.link.isEmpty())
            s.link = QStringLiteral("0");
        s.sonLink = metin(d.value(QStringLiteral("sonlink_carihareketno")));
        s.sonDurum = d.value(QStringLiteral("sondurum")).toInt();
        s.oBordroNo = d.value(QStringLiteral("obordrono")).toLongLong();
        s.sonYerNo = metin(d.value(QStringLiteral("sonyerno")));
        s.sonYerHesapNo = metin(d.value(QStringLiteral("sonyerhesapno")));
        s.ilkYerHesapNo = metin(d.value(QStringLiteral("ilkyerhesapno")));
        b.satirlar << s;
    }
    return b;
}

// True only for a header of this kind that carries the deletion mark. A number that was never used
// gives false, and card rights are not looked at.
bool BordroService::silinmis(qint64 bordroNo)
{
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("select first 1 1 from %1 where bordrono = :no and %2 = :tip and silindi = 1")
                    .arg(bas(), QLatin1String(m_arac.tipKolon)),
                {{QStringLiteral("no"), bordroNo}, {QStringLiteral("tip"), m_tur.tip}})
        .isValid();
}

// The numbers of the live bordros the user may see, in rising order. A negative `shn` means no
// filter on it, while 0 is a filter value like the rest.
QList<qint64> BordroService::numaralar(qint64 shn)
{
    QString sql = QStringLiteral("select b.bordrono from %1 b where b.%2 = :tip and b.silindi = 0 and %3")
                      .arg(bas(), QLatin1String(m_arac.tipKolon), yetkiKosulu());
    if (shn >= 0)
        sql += QStringLiteral(" and b.shn = :shn");
    sql += QStringLiteral(" order by b.bordrono");
    SqlQuery q = m_dm.DbBaglanti.query(sql);
    q.bind(QStringLiteral("tip"), m_tur.tip);
    if (shn >= 0)
        q.bind(QStringLiteral("shn"), shn);
    q.exec();
    QList<qint64> out;
    while (q.next())
        out << q.value(0).toLongLong();
    return out;
}

QString BordroService::aramaSql() const
{
    // the kind value is a number of the table, never typed
    return QStringLiteral("select b.bordrono as BordroNo, b.tarih as Tarih, b.geldigikartno as GeldigiKartNo, "
                          "b.gittigikartno as GittigiKartNo, b.aciklama as Aciklama from %1 b "
                          "where b.%2 = %3 and b.silindi = 0 and %4 order by b.bordrono")
        .arg(bas(), QLatin1String(m_arac.tipKolon), QString::number(m_tur.tip), yetkiKosulu());
}

// The values that the insert and the update have in common; what only one of them needs is added
// there. The day, time and user go to the creation columns in basEkle and to the update columns in
// basGuncelle.
QVariantMap BordroService::basDegerleri(const Bordro& b) const
{
    return {{QStringLiteral("bordrono"), b.bordroNo},
            {QStringLiteral("geldigi"), b.geldigi},
            {QStringLiteral("gittigi"), b.gittigi},
            {QStringLiteral("carino"), b.cariNo},
            {QStringLiteral("tarih"), b.tarih},
            {QStringLiteral("pb"), b.paraBirimi},
            {QStringLiteral("karsiliksiz"), b.karsiliksiz},
            {QStringLiteral("ht"), b.ht},
            {QStringLiteral("shn"), b.shn},
            {QStringLiteral("devir"), b.devir ? 1 : 0},
            {QStringLiteral("aciklama"), b.aciklama},
            {QStringLiteral("drm"), b.drm},
            {QStringLiteral("link"), b.linkOnMhsFisNo},
            {QStringLiteral("kur1"), b.kur1},
            {QStringLiteral("kur2"), b.kur2},
            {QStringLiteral("kur3"), b.kur3},
            {QStringLiteral("gun"), TDm::GetSqlDate()},
            {QStringLiteral("an"), TDm::GetSqlTime()},
            {QStringLiteral("kullanici"), m_dm.glbKullaniciAdi}};
}

// Inserts the header as live. Number and id must already be set in `b`, since nothing is drawn
// here.
void BordroService::basEkle(const Bordro& b)
{
    QVariantMap v = basDegerleri(b);
    v.insert(QStringLiteral("id"), b.id);
    v.insert(QStringLiteral("tip"), m_tur.tip);
    v.insert(QStringLiteral("dtarih"), b.dtarih);
    v.insert(QStringLiteral("dsaat"), b.dsaat);
    m_dm.DbWrite.exec(QStringLiteral("insert into %1 (id, bordrono, %2, geldigikartno, gittigikartno, carino, tarih, "
                                     "dtarih, dsaat, parabirimi, karsiliksiz, ht, shn, flg_devir, aciklama, drm, "
                                     "link_onmhsfisno, kur1, kur2, kur3, silindi, systarih, syssaat, syskullanici) "
                                     "values (:id, :bordrono, :tip, :geldigi, :gittigi, :carino, :tarih, :dtarih, "
                                     ":dsaat, :pb, :karsiliksiz, :ht, :shn, :devir, :aciklama, :drm, :link, :kur1, "
                                     ":kur2, :kur3, 0, :gun, :an, :kullanici)")
                          .arg(bas(), QLatin1String(m_arac.tipKolon)),
                      v);
}

void BordroService::basGuncelle(const Bordro& b, bool tarihSaat)
{
    // the bordro's own date and time (unless the kind rewrites them) and its creation stamp stay
    QVariantMap v = basDegerleri(b);
    // The fragment ends in a comma because it stands before the first fixed column; left empty,
    // the statement is still valid.
    QString ek;
    if (tarihSaat) {
        ek = QStringLiteral("dtarih = :dtarih, dsaat = :dsaat, ");
        v.insert(QStringLiteral("dtarih"), b.dtarih);
        v.insert(QStringLiteral("dsaat"), b.dsaat);
    }
    const int n = m_dm.DbWrite.exec(
        QStringLiteral("update %1 set %2geldigikartno = :geldigi, gittigikartno = :gittigi, carino = :carino, "
                       "tarih = :tarih, parabirimi = :pb, karsiliksiz = :karsiliksiz, ht = :ht, shn = :shn, "
                       "flg_devir = :devir, aciklama = :aciklama, drm = :drm, link_onmhsfisno = :link, kur1 = :kur1, "
                       "kur2 = :kur2, kur3 = :kur3, sysupdtarih = :gun, sysupdsaat = :an, sysupdkullanici = :kullanici "
                       "where bordrono = :bordrono and silindi = 0")
            .arg(bas(), ek),
        v);
    // No row is hit when the bordro was deleted in the meantime. Throwing lets the caller abandon
    // the transaction before lines are written under a deleted header.
    if (n != 1)
        throw Error(QStringLiteral("%1 numaralı bordro silinmiş ya da bulunamadı.").arg(b.bordroNo));
}

// Writes a line as the current position of its cheque: sondurum is 1 and sonbordrono is the
// bordro's own number, until another bordro retires the row.
void BordroService::konumEkle(const Bordro& b, const BordroSatiri& s)
{
    // notes carry neither bank, branch, account nor cheque book
    const QString banka = m_arac.bankali ? QStringLiteral("bk, sk, cekhesapno, karneno, ") : QString();
    // Must list the placeholders in the same order as the columns in `banka`, since the two are
    // put into separate parts of one insert.
    const QString bankaDeger = m_arac.bankali ? QStringLiteral(":bk, :sk, :hesapno, :karneno, ") : QString();
    QVariantMap v{{QStringLiteral("id"), b.id},
                  {QStringLiteral("bordrono"), b.bordroNo},
                  {QStringLiteral("sirano"), s.siraNo},
                  {QStringLiteral("belgeno"), s.belgeNo},
                  {QStringLiteral("cekno"), s.cekNo},
                  {QStringLiteral("vade"), s.vade},
                  {QStringLiteral("tutar"), s.tutar},
                  {QStringLiteral("kesideci"), s.kesideci},
                  {QStringLiteral("pb"), s.cariPb},
                  {QStringLiteral("kur"), s.cariKur},
                  {QStringLiteral("yer"), s.sonYerNo},
                  {QStringLiteral("yerhesap"), s.sonYerHesapNo},
                  {QStringLiteral("link"), s.link.isEmpty() ? QStringLiteral("0") : s.link},
                  {QStringLiteral("ilkyer"), s.ilkYerHesapNo},
                  {QStringLiteral("obordrono"), s.oBordroNo}};
    // These values are added only when the statement holds their placeholders.
    if (m_arac.bankali) {
        v.insert(QStringLiteral("bk"), s.bk);
        v.insert(QStringLiteral("sk"), s.sk);
        v.insert(QStringLiteral("hesapno"), s.hesapNo);
        v.insert(QStringLiteral("karneno"), s.karneNo);
    }
    // a cheque keeps its settled exchange difference and account rates through a rewrite
    QString kurFarki, kurFarkiDeger;
    if (m_arac.bankali) {
        kurFarki = QStringLiteral(", flgkurfarkibitti");
        kurFarkiDeger = QStringLiteral(", :kfb");
        v.insert(QStringLiteral("kfb"), s.kurFarkiBitti);
        // Column list, value list and bound values grow together, so cari_kur1 pairs with :ck1 and
        // so on up to 9.
        for (int i = 0; i < 9; ++i) {
            kurFarki += QStringLiteral(", cari_kur%1").arg(i + 1);
            kurFarkiDeger += QStringLiteral(", :ck%1").arg(i + 1);
            v.insert(QStringLiteral("ck%1").arg(i + 1), s.cariKurlari[i]);
        }
    }
    m_dm.DbWrite.exec(
        QStringLiteral("insert into %1 (id, bordrono, sirano, belgeno, %2, %3vade, tutar, kesideci, cari_pb, cari_kur, "
                       "sonyerno, sonyerhesapno, sonbordrono, link_carihareketno, ilkyerhesapno, obordrono, sondurum%5) "
                       "values (:id, :bordrono, :sirano, :belgeno, :cekno, %4:vade, :tutar, :kesideci, :pb, :kur, :yer, "
                       ":yerhesap, :bordrono, :link, :ilkyer, :obordrono, 1%6)")
            .arg(det(), QLatin1String(m_arac.noKolon), banka, bankaDeger, kurFarki, kurFarkiDeger),
        v);
}

// Records that the cheque left with this bordro. Currency and rate are passed in, so they can
// differ from the line's own cariPb and cariKur.
void BordroService::cikisEkle(const Bordro& b, const BordroSatiri& s, const QString& pb, double kur)
{
    m_dm.DbWrite.exec(QStringLiteral("insert into %1 (id, bordrono, belgeno, cari_pb, cari_kur) values (:id, :bordrono, "
                                     ":belgeno, :pb, :kur)")
                          .arg(QLatin1String(m_arac.cikisTablo)),
                      {{QStringLiteral("id"), b.id},
                       {QStringLiteral("bordrono"), b.bordroNo},
                       {QStringLiteral("belgeno"), s.belgeNo},
                       {QStringLiteral("pb"), pb},
                       {QStringLiteral("kur"), kur}});
}

// Marks the source row of a taken cheque as moved on: it gets the new place and account, and the
// number of the taking bordro. That number also goes into the kind's own column, by which
// kaynagiGeriAl later recognises the row.
void BordroService::kaynagiEmekliEt(qint64 kaynakBordro, const QString& belgeNo, const QString& kaynakHesap,
                                    const QString& drm, const QString& pb, const Bordro& b, const QString& sonLink)
{
    const QString kolon = QString::fromLatin1(m_tur.kaynakKolon);
    // Without such a column the taking could not be undone, so a kind that names none is stopped
    // before anything is written.
    if (kolon.isEmpty())
        throw Error(QStringLiteral("Bu belge çek taşımaz."));
    QString set = QStringLiteral("sondurum = 0, sonyerno = :yer, sonyerhesapno = :hesap, sonbordrono = :bordro, %1 = :bordro")
                      .arg(kolon);
    QVariantMap v{{QStringLiteral("yer"), QString::fromLatin1(m_tur.yeniYer)},
                  {QStringLiteral("hesap"), b.gittigi},
                  {QStringLiteral("bordro"), b.bordroNo},
                  {QStringLiteral("kaynak"), kaynakBordro},
                  {QStringLiteral("belge"), belgeNo},
                  {QStringLiteral("kaynakhesap"), kaynakHesap},
                  {QStringLiteral("drm"), drm},
                  {QStringLiteral("pb"), pb}};
    // Kinds that write to the ledger also leave the link of the new movement on the source row,
    // with "0" for none.
    if (m_tur.defter) {
        set += QStringLiteral(", sonlink_carihareketno = :link");
        v.insert(QStringLiteral("link"), sonLink.isEmpty() ? QStringLiteral("0") : sonLink);
    }
    // The update itself repeats every condition under which the cheque was offered. If another
    // bordro has taken it since the list was read, sondurum is already 0 and no row matches, so
    // one cheque is not given out twice.
    const int n = m_dm.DbWrite.exec(
        QStringLiteral("update %1 d set %2 where d.bordrono = :kaynak and d.belgeno = :belge and d.sondurum = 1 "
                       "and d.sonyerhesapno = :kaynakhesap and exists (select 1 from %3 h where h.bordrono = d.bordrono "
                       "and h.silindi = 0 and h.drm = :drm and h.parabirimi = :pb)")
            .arg(det(), set, bas()),
        v);
    // Two or more hits are refused as well: the serial must name exactly one current row in the
    // source bordro.
    if (n != 1)
        throw Error(QStringLiteral("%1 numaralı çek artık bu yerde değil; başka bir işlem onu almış olabilir.").arg(belgeNo));
}

// Undoes kaynagiEmekliEt. The caller must supply the former place and account, because retiring
// the row overwrote them.
void BordroService::kaynagiGeriAl(qint64 kaynakBordro, const QString& belgeNo, const QString& yer, const QString& hesap,
                                  qint64 bordroNo)
{
    const QString kolon = QString::fromLatin1(m_tur.kaynakKolon);
    // A kind without the column retires no source rows, so there is nothing to give back and this
    // is no error.
    if (kolon.isEmpty())
        return;
    // sonbordrono goes back to the row's own bordro, the state in which konumEkle created it, and
    // the kind's column is cleared so that a second call finds no match.
    QString set = QStringLiteral("sondurum = 1, sonyerno = :yer, sonyerhesapno = :hesap, sonbordrono = bordrono, %1 = 0")
                      .arg(kolon);
    if (m_tur.defter)
        set += QStringLiteral(", sonlink_carihareketno = '0'");
    // only the row this bordro retired comes back, once
    const int n = m_dm.DbWrite.exec(
        QStringLiteral("update %1 set %2 where bordrono = :kaynak and belgeno = :belge and sondurum = 0 and %3 = :bordro")
            .arg(det(), set, kolon),
        {{QStringLiteral("yer"), yer},
         {QStringLiteral("hesap"), hesap},
         {QStringLiteral("kaynak"), kaynakBordro},
         {QStringLiteral("belge"), belgeNo},
         {QStringLiteral("bordro"), bordroNo}});
    // No match means the row is current again or was retired by another bordro; going on would
    // leave the cheque without a correct current position.
    if (n != 1)
        throw Error(
            QStringLiteral("%1 numaralı çek kaynağına geri verilemedi; başka bir işlem onu değiştirmiş olabilir.")
                .arg(belgeNo));
}

// Removes the position rows for good and does not restore their sources. The rows hold obordrono,
// the number kaynagiGeriAl needs, so that has to be read before they go. No row count is checked,
// so a bordro without lines passes.
void BordroService::konumlariSil(qint64 bordroNo)
{
    m_dm.DbWrite.exec(QStringLiteral("delete from %1 where bordrono = :no").arg(det()), {{QStringLiteral("no"), bordroNo}});
}

void BordroService::cikislariSil(qint64 bordroNo)
{
    m_dm.DbWrite.exec(QStringLiteral("delete from %1 where bordrono = :no").arg(QLatin1String(m_arac.cikisTablo)),
                      {{QStringLiteral("no"), bordroNo}});
}

// Marks the header as deleted, with user, day and time, and keeps the row, which is what silinmis
// looks for. Position and exit rows are left to the other methods.
void BordroService::basSil(qint64 bordroNo)
{
    const int n = m_dm.DbWrite.exec(
        QStringLiteral("update %1 set silindi = 1, deluser = :kullanici, deldate = :gun, deltime = :an "
                       "where bordrono = :no and silindi = 0")
            .arg(bas()),
        {{QStringLiteral("kullanici"), m_dm.glbKullaniciAdi},
         {QStringLiteral("gun"), TDm::GetSqlDate()},
         {QStringLiteral("an"), TDm::GetSqlTime()},
         {QStringLiteral("no"), bordroNo}});
    // A second delete of the same bordro matches no live row and ends here, so the first
    // deletion's stamp is not overwritten.
    if (n != 1)
        throw Error(kBelgeSilindi);
}

// Describes where the header is stored: table, condition and the values for its placeholders,
// whose names must match the map keys. The condition does not test silindi, so it finds a deleted
// bordro too.
SaklananBelge BordroService::saklanan(qint64 bordroNo) const
{
    return {bas(), QStringLiteral("bordrono = :bordrono and %1 = :tip").arg(QLatin1String(m_arac.tipKolon)),
            {{QStringLiteral("bordrono"), bordroNo}, {QStringLiteral("tip"), m_tur.tip}}};
}

} // namespace talvo
