/*
 * Loads documents made of one header row and its line rows, and checks the locks on writing them,
 * for whichever pair of tables the service was built with. The service holds the table names and
 * the counter, while the free functions in talvo::uretim turn rows into structs and structs into
 * bind values. Loading takes the header first and then the lines by sirano, handing each row to a
 * callback for further columns. Documents are loaded over DbBaglanti; the reads that belong to a
 * write go over DbWrite.
 */
#include "production/UretimSatiri.h"

#include "core/Dm.h"
#include "core/KolonHaritasi.h"
#include "core/Sorgu.h"
#include "platform/Database.h"
#include "production/UretimBelgesi.h"

namespace talvo {

// The two table names are kept as bare pointers, not copied, so they must outlive the service, as
// string literals do.
UretimHareketServisi::UretimHareketServisi(TDm& dm, int yazanForm, bool fiyatli, const char* basTablo,
                                           const char* detTablo, const QString& sayac)
    : m_dm(dm), m_yazan(yazanForm), m_fiyatli(fiyatli), m_basTablo(basTablo), m_detTablo(detTablo), m_sayac(sayac)
{
}

bool UretimHareketServisi::belgeyiOku(qint64 no, UretimBasligi& h, const std::function<void(const SqlQuery&)>& baslik,
                                      const std::function<void(const SqlQuery&)>& satir)
{
    // the tables are the member's fixed ones, never typed
    SqlQuery q =
        sorgula(m_dm.DbBaglanti, QStringLiteral("Select * From %1 Where hareketno=:no").arg(QLatin1String(m_basTablo)),
                {{QStringLiteral("no"), no}});
    if (!q.next())
        return false;
    // The shared columns go in before the callback runs, so `baslik` can already rely on them in
    // `h`.
    uretim::basligiOku(q, no, h);
    baslik(q);
    SqlQuery d =
        sorgula(m_dm.DbBaglanti,
                QStringLiteral("Select * From %1 Where hareketno=:no Order By sirano").arg(QLatin1String(m_detTablo)),
                {{QStringLiteral("no"), no}});
    // A header without lines still counts as a found document: `satir` is never called and the
    // result is true.
    while (d.next())
        satir(d);
    return true;
}

QVariantMap UretimHareketServisi::yeniBaslik(const QVariantMap& bas, const UretimBasligi& h) const
{
    QVariantMap v = bas;
    // insert replaces an existing key, so an id, no or yazan already in `bas` gives way to the
    // document's.
    v.insert(QStringLiteral("id"), h.id);
    v.insert(QStringLiteral("no"), h.no);
    v.insert(QStringLiteral("yazan"), m_yazan);
    return v;
}

QList<UretimHatti::Alinan> UretimHareketServisi::kayitliAlinanlar(qint64 no)
{
    // Read on the write connection, so it sees what the open transaction has already changed; call
    // it before the lines are replaced to get the old amounts. Two lines from one source stay two
    // entries.
    SqlQuery q = sorgula(m_dm.DbWrite,
                         QStringLiteral("Select okaynakhareketno, miktar From %1 Where hareketno=:no Order By sirano")
                             .arg(QLatin1String(m_detTablo)),
                         {{QStringLiteral("no"), no}});
    QList<UretimHatti::Alinan> out;
    while (q.next())
        out.append({q.value(0).toString(), q.value(1).toDouble()});
    return out;
}

QString UretimHareketServisi::yazanBaskaMesaji(int kayitForm, const QString& islem) const
{
    // 0: written before documents carried the mark; any screen of the kind keeps it
    if (kayitForm == 0 || kayitForm == m_yazan)
        return QString();
    // For a service writing as 7, the marks 0 and 7 have returned empty above and a mark of 9 gets
    // here.
    return baskaEkranMesaji(kayitForm, islem);
}

QList<qint64> UretimHareketServisi::numaralar()
{
    return uretim::canliNumaralar(m_dm, QLatin1String(m_basTablo), QStringLiteral("hareketno"));
}

std::optional<qint64> UretimHareketServisi::gezin(int yon, qint64 gosterilen)
{
    // The numbers are read afresh at each step, so documents added or deleted meanwhile count.
    return belgeGezinti(numaralar(), yon, gosterilen);
}

QString UretimHareketServisi::sonrakiNo()
{
    return m_dm.HareketNoOku(m_sayac);
}

qint64 UretimHareketServisi::faturaNo(qint64 no)
{
    // the table is one of the two fixed header tables, never typed
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("Select link_faturasistemno From %1 Where hareketno=:no").arg(QLatin1String(m_basTablo)),
                {{QStringLiteral("no"), no}})
        .toLongLong();
}

void UretimHareketServisi::yazmaKilitleri(qint64 no, const QString& islem)
{
    SqlQuery q = sorgula(
        m_dm.DbWrite,
        QStringLiteral("Select coalesce(link_faturasistemno, 0), coalesce(kayit_form, 0) From %1 Where hareketno=:no")
            .arg(QLatin1String(m_basTablo)),
        {{QStringLiteral("no"), no}});
    // No header means no refusal here; a missing document is the caller's to handle.
    if (!q.next())
        return;
    if (q.value(0).toLongLong() != 0)
        throw UretimRed(kFaturali);
    const QString baska = yazanBaskaMesaji(q.value(1).toInt(), islem);
    if (!baska.isEmpty())
        throw UretimRed(baska);
}

} // namespace talvo

namespace talvo::uretim {

namespace {

using S = UretimSatiri;
// The line columns both kinds save and read back by the same rows; the line's own source
// reference and its price are each kind's.
constexpr Kolon<S> kSatirKolonlari[] = {
    {"sirano", &S::siraNo},
    {"partino", &S::partiNo},
    {"modelkod", &S::modelKod},
    {"stokkod", &S::stokKod},
    {"miktar", &S::miktar},
    {"parabirimi", &S::pb},
    {"okaynakhareketno", &S::oKaynak},
    {"kokueno", &S::uId},
    {"kokuesirano", &S::uSiraNo},
    {"kokuesiparisno", &S::siparisNo},
    {"kokuepono", &S::poNo},
    {"kokuesipsno", &S::sipSNo},
};

} // namespace

void basligiOku(const SqlQuery& q, qint64 no, UretimBasligi& b)
{
    b.no = no;
    b.id = q.str(QStringLiteral("id")).trimmed();
    b.cinsKod = q.str(QStringLiteral("stokcinsi")).trimmed();
    b.aciklama = q.str(QStringLiteral("aciklama"));
    b.fasoncu = q.str(QStringLiteral("fasoncukod")).trimmed();
    b.cariNo = q.str(QStringLiteral("carino")).trimmed();
    b.tarih = q.value(QStringLiteral("tarih")).toDate();
    b.saat = q.value(QStringLiteral("saat")).toTime();
    b.silindi = q.value(QStringLiteral("silindi")).toInt() != 0;
    b.link = q.value(QStringLiteral("link_faturasistemno")).toLongLong();
    b.kayitForm = q.value(QStringLiteral("kayit_form")).toInt();
    b.degisiklikNo = q.value(QStringLiteral("degisiklikno")).toLongLong();
}

void satiriOku(TDm& dm, const SqlQuery& d, UretimSatiri& s)
{
    kolonlariOku<S>(d, s, kSatirKolonlari);
    // The title is looked up by the stock code, so this must follow the column read above.
    s.stokUnvan = dm.GetStokKodUnvanList(s.stokKod);
    s.kaynak = d.str(QStringLiteral("kaynakhareketno")).trimmed();
    s.birimFiyat = d.value(QStringLiteral("birimfiyat")).toDouble();
}

SqlQuery& satiriBagla(SqlQuery& ins, const UretimBasligi& h, const UretimSatiri& s, QChar tur)
{
    // The line's own reference is built from `tur`, the document number and siraNo, not taken from
    // s.kaynak, so both numbers must be final before binding.
    QVariantMap v{{QStringLiteral("id"), h.id},
                  {QStringLiteral("no"), h.no},
                  {QStringLiteral("kaynakhareketno"), UretimHatti::referans(tur, h.no, s.siraNo)}};
    kolonDegerleri<S>(s, kSatirKolonlari, v);
    return ins.bindAll(v);
}

} // namespace talvo::uretim
