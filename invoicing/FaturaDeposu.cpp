/*
 * Maps invoices between their structs and the two invoice tables, and prepares them for the
 * postings. Column tables pair each database column with a struct member, so writing and reading
 * share one list. Writes need an open transaction on DbWrite, while oku uses DbBaglanti. A new
 * invoice takes baslikEkle and then satirlariYaz with the same sistemno and id; a changed one
 * takes baslikGuncelle first. The free functions build the accounting view, advance number
 * counters and turn stored number lists into SQL conditions.
 */
#include "invoicing/FaturaDeposu.h"

#include "core/Dm.h"
#include "core/FaturaMuhasebesi.h"
#include "core/KolonHaritasi.h"
#include "core/Sorgu.h"
#include "core/SqlText.h"
#include "platform/Errors.h"
#include "platform/SqlStatement.h"

#include <QUuid>

namespace talvo {

namespace {

using B = FaturaBaslik;
using S = FaturaSatiri;

// The header's columns, shared by the insert, the update and the read.
constexpr Kolon<B> kBaslikKolonlari[] = {
    {"faturano", &B::faturano},
    {"tip", &B::tip},
    {"originidler", &B::originIdler},
    {"tarih", &B::tarih},
    {"dtarih", &B::dtarih},
    {"dsaat", &B::dsaat},
    {"carino", &B::carino},
    {"aciklama", &B::aciklama, KolonBicimi::Ham},
    {"link_onmhsfisno", &B::linkOnMhsFisNo},
    {"link_carihareketnolar", &B::linkCariHareketNolar},
    {"systarih", &B::sysTarih},
    {"syssaat", &B::sysSaat},
    {"syskullanici", &B::sysKullanici},
    {"nakit_kasano", &B::nakitKasaNo},
    {"nakit_parabirimi", &B::nakitParaBirimi},
    {"nakit_tutar", &B::nakitTutar},
    {"nakit_tutar2", &B::nakitTutar2},
    {"kk_islemno", &B::kkIslemNo},
    {"kk_portfoyno", &B::kkPortfoyNo},
    {"kk_tahsilhesapno", &B::kkTahsilHesapNo},
    {"kk_parabirimi", &B::kkParaBirimi},
    {"pos_no", &B::posNo},
    {"flgonmhsetkilemesin", &B::onMhsEtkilemesin, KolonBicimi::MetinBayrak},
    {"fb_carino", &B::fbCariNo},
    {"fb_musteri", &B::fbMusteri},
    {"fb_yetkili", &B::fbYetkili},
    {"fb_vergino", &B::fbVergiNo},
    {"fb_vergidairesi", &B::fbVergiDairesi},
    {"fb_tel", &B::fbTel},
    {"fb_email", &B::fbEmail},
    {"fb_semt", &B::fbSemt},
    {"fb_il", &B::fbIl},
    {"fb_ulke", &B::fbUlke},
    {"fb_adres", &B::fbAdres},
    {"parabirimi", &B::paraBirimi},
    {"silindi", &B::silindi},
    {"tevkifat", &B::tevkifat},
    {"ihracat", &B::ihracat},
    {"ihristisnakod", &B::ihrIstisnaKod},
    {"ihristisnaunvan", &B::ihrIstisnaUnvan, KolonBicimi::Ham},
    {"irskendiarac", &B::irsKendiArac},
    {"irstasiyiciad", &B::tasiyiciAd},
    {"irstasiyicisoyad", &B::tasiyiciSoyad},
    {"irstasiyicivkn", &B::tasiyiciVkn},
    {"irstasiyiciplaka", &B::tasiyiciPlaka},
    {"internetsatis", &B::internetSatis},
    {"ettn", &B::ettn},
};

// Read with the header, never written by a save (the insert writes id and origintablo itself).
constexpr Kolon<B> kOkunanBaslikKolonlari[] = {
    {"id", &B::id},
    {"origintablo", &B::originTablo},
    {"degisiklikno", &B::degisiklikNo},
    {"senaryo", &B::senaryo},
    {"sendlink", &B::sendLink},
    {"fttaslak", &B::ftTaslak},
};

// An entry added here is both inserted and read back. sistemno and faturaid are absent because
// they belong to the header and are added by satirDegerleri.
constexpr Kolon<S> kSatirKolonlari[] = {
    {"sirano", &S::siraNo},
    {"musteritemsilci", &S::musteriTemsilci},
    {"modelkod", &S::modelKod},
    {"stokkod", &S::stokKod},
    {"hesapno", &S::hesapNo},
    {"aciklama", &S::aciklama, KolonBicimi::Ham},
    {"miktar", &S::miktar},
    {"listefiyat", &S::listeFiyat},
    {"birimfiyat", &S::birimFiyat},
    {"bcode", &S::bcode},
    {"tutar", &S::tutar},
    {"tcode", &S::tcode},
    {"kdvoran", &S::kdvOran},
    {"kdvtutar", &S::kdvTutar},
    {"toptutar", &S::topTutar},
    {"parabirimi", &S::paraBirimi},
    {"iskontooran", &S::iskontoOran},
    {"iskontotutar", &S::iskontoTutar},
    {"iskontohesapno", &S::iskontoHesapNo},
    {"ihrteslimsarti", &S::teslimSarti},
    {"ihrgtipno", &S::gtipNo},
    {"ihresyagonderimsekli", &S::esyaGonderimSekli},
    {"ihrulke", &S::ulke},
    {"ihril", &S::il},
    {"ihrilce", &S::ilce},
    {"birim", &S::birim},
    {"vade", &S::vade},
};

// Leaves out sistemno, id and origintablo, so an update built from this map cannot change them.
// The rates are handled by hand because they sit in an array: kur[0] goes to column kur1, kur[8]
// to kur9.
QVariantMap baslikDegerleri(const FaturaBaslik& b)
{
    QVariantMap v;
    kolonDegerleri<B>(b, kBaslikKolonlari, v);
    for (int i = 0; i < 9; ++i)
        v.insert(QStringLiteral("kur%1").arg(i + 1), b.kur[i]);
    return v;
}

QVariantMap satirDegerleri(qint64 sistemno, const QString& id, const FaturaSatiri& s)
{
    QVariantMap v{{QStringLiteral("sistemno"), sistemno}, {QStringLiteral("faturaid"), id}};
    kolonDegerleri<S>(s, kSatirKolonlari, v);
    return v;
}

} // namespace

// Header and lines are separate statements, so without a transaction a failure between them would
// leave half an invoice stored.
void FaturaDeposu::yazmaIcinde() const
{
    if (!m_dm.DbWrite.inTransaction())
        throw Error(QStringLiteral("Fatura yalnızca bir kayıt işleminin içinde yazılır."));
}

void FaturaDeposu::baslikEkle(const FaturaBaslik& b)
{
    yazmaIcinde();
    QVariantMap v = baslikDegerleri(b);
    v.insert(QStringLiteral("sistemno"), b.sistemno);
    v.insert(QStringLiteral("id"), b.id);
    v.insert(QStringLiteral("origintablo"), b.originTablo);
    // Without an order number the column is left out of the insert altogether, instead of being
    // written as an empty text.
    if (!b.trendyolSiparisNo.isEmpty())
        v.insert(QStringLiteral("trendyolentegresiparisno"), b.trendyolSiparisNo);
    if (!b.ticimaxSiparisNo.isEmpty())
        v.insert(QStringLiteral("ticimaxentegresiparisno"), b.ticimaxSiparisNo);
    m_dm.DbWrite.exec(insertStatement(QStringLiteral("om_hr_basfatura"), v), v);
}

bool FaturaDeposu::baslikGuncelle(const FaturaBaslik& b)
{
    yazmaIcinde();
    QVariantMap v = baslikDegerleri(b);
    // The assignments are built before sistemno joins the map, so the key is bound for the where
    // clause but is not itself assigned.
    const QString atamalar = assignments(v);
    v.insert(QStringLiteral("sistemno"), b.sistemno);
    // silindi is also among the assigned columns: a header saved with it set marks the row
    // deleted, and later updates no longer match it.
    return m_dm.DbWrite.exec(QStringLiteral("update om_hr_basfatura set ") + atamalar +
                                 QStringLiteral(" where sistemno = :sistemno and silindi = 0"),
                             v) > 0;
}

// Replaces the whole set of lines, so the caller must pass all of them; an empty list leaves the
// invoice without lines.
void FaturaDeposu::satirlariYaz(qint64 sistemno, const QString& id, const QList<FaturaSatiri>& satirlar)
{
    yazmaIcinde();
    m_dm.DbWrite.exec(QStringLiteral("delete from om_hr_detfatura where sistemno = :s"), {{QStringLiteral("s"), sistemno}});
    // one statement prepared in this transaction for all lines
    SqlQuery q = m_dm.DbWrite.query(
        insertStatement(QStringLiteral("om_hr_detfatura"), satirDegerleri(sistemno, id, FaturaSatiri())));
    // The counter also advances over lines that bring their own number: siraNo 0, 5, 0 is stored
    // as 1, 5, 3.
    int sira = 0;
    for (const FaturaSatiri& s : satirlar) {
        ++sira;
        QVariantMap v = satirDegerleri(sistemno, id, s);
        v.insert(QStringLiteral("sirano"), s.siraNo > 0 ? s.siraNo : sira);
        q.bindAll(v);
        q.exec();
    }
}

MhsFatura muhasebeFaturasi(TDm& dm, const FaturaBaslik& b, const QList<FaturaSatiri>& satirlar)
{
    MhsFatura f;
    f.sistemNo = b.sistemno;
    f.tip = b.tip.trimmed();
    f.faturaNo = b.faturano;
    f.tarih = b.tarih;
    f.aciklama = b.aciklama;
    f.cariNo = b.carino.trimmed();
    for (int i = 0; i < 9; ++i)
        f.kur[i] = b.kur[i];
    f.etkilemesin = b.onMhsEtkilemesin;
    f.nakitKasaNo = b.nakitKasaNo;
    f.nakitParaBirimi = b.nakitParaBirimi;
    f.nakitTutar = b.nakitTutar;
    f.nakitTutar2 = b.nakitTutar2;
    f.kkIslemNo = b.kkIslemNo.trimmed();
    f.kkPortfoyNo = b.kkPortfoyNo;
    f.kkParaBirimi = b.kkParaBirimi;
    // Read on the write connection, so card rows the same transaction has just written are
    // counted. The default kkIslemNo "0" is not empty and is looked up too; a sum over no rows is
    // null and becomes 0.
    if (f.cariNo == QLatin1String("KAPALI") && !f.kkIslemNo.isEmpty())
        f.kkTutar = dm.DbWrite
                        .scalar(QStringLiteral("select sum(tutar) from om_hr_detkkodeme where islemno = :i"),
                                {{QStringLiteral("i"), f.kkIslemNo}})
                        .toDouble();
    for (const FaturaSatiri& s : satirlar)
        f.satirlar << muhasebeSatiri(s);
    return f;
}

// Amounts are copied as they stand, not recalculated, so rounding cannot make a posting differ
// from the stored line.
MhsFaturaSatiri muhasebeSatiri(const FaturaSatiri& s)
{
    MhsFaturaSatiri l;
    l.hesapNo = s.hesapNo;
    l.paraBirimi = s.paraBirimi;
    l.iskontoHesapNo = s.iskontoHesapNo;
    l.miktar = s.miktar;
    l.birimFiyat = s.birimFiyat;
    l.tutar = s.tutar;
    l.kdvOran = s.kdvOran;
    l.kdvTutar = s.kdvTutar;
    l.iskontoTutar = s.iskontoTutar;
    l.bcode = s.bcode;
    l.tcode = s.tcode;
    return l;
}

void faturaSayaciniIlerlet(TDm& dm, const QString& sayac, const QString& faturaNo)
{
    try {
        dm.HareketNoGuncelle(sayac, TDm::MetinAyikla(faturaNo));
    } catch (const ConvertError&) {
        // The same exception type covers both failures, so the invoice number itself decides: with
        // at least one digit the error is swallowed and the save goes on, with none it is passed
        // on.
        bool rakam = false;
        for (QChar ch : faturaNo)
            rakam = rakam || ch.isDigit();
        if (!rakam)
            throw;
    }
}

// Uses the read connection, so it should not be relied on to see what a still open write
// transaction has stored. The two marketplace order numbers are in neither column table and stay
// empty in the result.
std::optional<Fatura> FaturaDeposu::oku(qint64 sistemno)
{
    SqlQuery h = sorgula(m_dm.DbBaglanti, QStringLiteral("select * from om_hr_basfatura where sistemno = :s"),
                         {{QStringLiteral("s"), sistemno}});
    if (!h.next())
        return std::nullopt;
    Fatura f;
    FaturaBaslik& b = f.baslik;
    b.sistemno = sistemno;
    kolonlariOku<B>(h, b, kBaslikKolonlari);
    kolonlariOku<B>(h, b, kOkunanBaslikKolonlari);
    for (int i = 0; i < 9; ++i)
        b.kur[i] = h.value(QStringLiteral("kur%1").arg(i + 1)).toDouble();

    // The id settles the order of lines that share a sirano.
    f.satirlar = kayitlariOku<S>(
        sorgula(m_dm.DbBaglanti, QStringLiteral("select * from om_hr_detfatura where sistemno = :s order by sirano, id"),
                {{QStringLiteral("s"), sistemno}}),
        kSatirKolonlari);
    return f;
}

// onEk keeps bind names apart when two such conditions go into one statement.
ListeKosulu sayiListesiKosulu(const QString& kolon, const QString& liste, const QString& onEk)
{
    ListeKosulu k;
    QStringList yerler;
    for (const QString& parca : liste.split(QLatin1Char(','))) {
        const QString p = parca.trimmed();
        if (p.isEmpty())
            continue;
        bool ok = false;
        const qint64 n = p.toLongLong(&ok);
        if (!ok)
            throw Error(QStringLiteral("Hareket numarası geçersiz: ") + p);
        // Names are numbered by accepted parts, not by position: "12,,15," binds l0 = 12 and l1 =
        // 15 without a gap.
        const QString ad = onEk + QString::number(yerler.size());
        yerler << QLatin1Char(':') + ad;
        k.binds.insert(ad, n);
    }
    // A column name cannot be a bound value, so it goes through sqlIdentifier into the text.
    if (!yerler.isEmpty())
        k.sql = sqlIdentifier(kolon) + QStringLiteral(" in (") + yerler.join(QStringLiteral(", ")) + QLatin1Char(')');
    return k;
}

// Unlike sayiListesiKosulu it neither trims nor skips parts: "5," on c also tests c = '' for the
// piece after the comma. split returns at least one part even for an empty text, so there is a
// trailing "or " to cut off.
QString GetHareketHazirlama(const QString& pTabloAdi, const QString& pDeger)
{
    const QString kolon = sqlIdentifier(pTabloAdi);
    const QStringList parcalar = pDeger.split(QLatin1Char(','));
    QString metin;
    for (qsizetype i = 0; i < parcalar.size(); ++i)
        metin += (i + 1 < parcalar.size() ? QStringLiteral("( ") : QStringLiteral("(")) + kolon + QStringLiteral(" = ") +
                 sqlQuote(parcalar[i]) + QStringLiteral(") or ");
    metin.chop(3);   // the last "or ", its blank before stays
    return QStringLiteral("( ") + metin + QStringLiteral(" )");
}

// QUuid writes its hex digits in lower case, hence toUpper; 32 digits, 4 hyphens and 2 braces make
// the 38 characters.
QString yeniFaturaGuid()
{
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

} // namespace talvo
