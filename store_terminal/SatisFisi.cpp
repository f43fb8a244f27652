/*
 * Keeps the header of the sales or return slip in Baslik and reads what the screens need around
 * it: new slips, stored slips, neighbours to move to, order lines and lookup statements. The slip
 * kind's row of SatisKayitTuru supplies table names, counter, writer mark and messages, so the
 * same queries serve sales and returns. yeniFis and KayitOku build a header in a local copy and
 * assign Baslik once their checks have passed. degistirilemez then judges that header, so it needs
 * a slip loaded first. The user's warehouse rights are added to the queries that list or load
 * slips.
 */
#include "store_terminal/SatisFisi.h"

#include "core/AlanAdi.h"
#include "core/KolonHaritasi.h"
#include "core/SiparisTakip.h"
#include "core/SqlText.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/MemTable.h"
#include "stock/movements/StokBelgesi.h"
#include "store_terminal/Dm.h"
#include "store_terminal/SatisSatirGirisi.h"

#include <algorithm>

namespace kaspo {

namespace {

// The order counts: yeniFis uses m_dm.varsayilanpb as an index, so 0 is TL, 1 USD and 2 EUR. The
// first entry is the fallback for an index out of range.
const QStringList kParaBirimleri{QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR")};

constexpr auto S = talvo::alanAdi;

// The stored slip's header as the screens load it; the sales screens' extra VAT, discount and
// country besides.
using B = SatisBasligi;
using talvo::KolonBicimi;
constexpr talvo::Kolon<B> kBaslikKolonlari[] = {
    {"hareketno", &B::HareketNo},
    {"carino", &B::CariNo},
    {"depokod", &B::DepoKod},
    {"musteritemsilci", &B::MusteriTemsilci, KolonBicimi::Ham},
    {"aciklama", &B::Aciklama, KolonBicimi::Ham},
    {"parabirimi", &B::ParaBirimi},
    {"tarih", &B::Tarih},
    {"saat", &B::Saat},
    {"link_faturasistemno", &B::LinkFaturaSistemNo},
    {"id", &B::GuidStr, KolonBicimi::Ham},
    {"kur1", &B::IslemKurUsd},
    {"kur2", &B::IslemKurEur},
    {"kayit_form", &B::KayitForm},
    {"degisiklikno", &B::DegisiklikNo},
};
// Read only when the kind's satisBasligi is set. For other slips these fields keep the defaults of
// SatisBasligi.
constexpr talvo::Kolon<B> kSatisBaslikKolonlari[] = {
    {"ulke", &B::Ulke, KolonBicimi::Ham},
    {"eklenecekkdv", &B::EklenecekKdv},
    {"eklenecekkdvhareket", &B::EkKdvHareket},
    {"indirileniskonto", &B::IndirilenIskonto},
    {"indirileniskontohareket", &B::EkIskontoHareket},
};

} // namespace

// The values are positional and must follow the field order of SatisKayitTuru. Two swapped flags
// would still compile, so check the declaration before adding or moving one.
const SatisKayitTuru kSatisKaydi{"sss_hr_bassevk", "sss_hr_detsevk", "SevkHareketNo", kSatisYazarIsareti, kSatisFormNo,
                                 true, true, true, true, true, true, false, false,
                                 "Faturalanmış Hareketler Değiştirilemez!",
                                 "Bu fiş satış ekranında yazılmadı; değiştirilemez.", "Kayıt Tamamlanamadı!"};
// The return's own spelling of the failure is kept.
const SatisKayitTuru kSatisIadeKaydi{"sss_hr_bassevkiade", "sss_hr_detsevkiade", "MalGirisHareketNo",
                                     kSatisIadeYazarIsareti, kSatisIadeFormNo, false, false, false, false, false, false,
                                     true, true, "Faturalanmış Hareketlerde İşlem Yapılamaz!",
                                     "Bu iade satış iade ekranında yazılmadı; değiştirilemez.", "Kayıt Tamalanamadı!"};

// Both sales screens share one row and so one writer mark. A slip written on either passes the
// writer check of the other, while returns have their own tables and mark.
const SatisKayitTuru& satisKayitTuru(SatisEkrani ekran)
{
    return ekran == SatisEkrani::Iade ? kSatisIadeKaydi : kSatisKaydi;
}

SatisFisi::SatisFisi(TDm& dm, SatisEkrani ekran) : m_dm(dm), m_ekran(ekran), m_tur(satisKayitTuru(ekran))
{
}

// Gives a bare SQL condition without a leading "and"; callers join it to their Where clause
// themselves.
QString SatisFisi::depoKosulu()
{
    return m_dm.KartYetkim(m_dm.glbKullaniciAdi, QStringLiteral("DEPO"));
}

// Compares the server's day with AcilisTarih as text, so both must be in the format of
// fmt::dateToStr. On another day no new slip opens, because yeniFis takes its exchange rates from
// the values held in m_dm.
bool SatisFisi::gunAyni()
{
    if (talvo::fmt::dateToStr(TDm::GetSqlDate()) == m_dm.AcilisTarih)
        return true;
    talvo::Dialogs::showMessage(QStringLiteral("Kur düzeltmeleri için sistemi yeniden başlatınız!"));
    return false;
}

// "(1=1)" means the user has no account restriction, and the data module's lookup is enough.
// Otherwise the rights condition goes into the query, so an account outside the rights gives the
// same empty name as a missing one.
QString SatisFisi::cariUnvani(const QString& cariNo)
{
    const QString no = cariNo.trimmed();
    if (no.isEmpty())
        return {};
    const QString kosul = m_dm.KartYetkim(m_dm.glbKullaniciAdi, QStringLiteral("MUSTERI"));
    if (kosul == QLatin1String("(1=1)"))
        return m_dm.GetCariUnvanList(no);
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("Select unvan From v_carihesaplar Where kartno = :k and ") + kosul,
                {{QStringLiteral("k"), no}})
        .toString();
}

bool SatisFisi::depoGecerli(const QString& depoKod)
{
    // A blank or unknown code is turned down before the query. "Kayıt Yok" is the lookup's text
    // for an unknown warehouse, not a name. The count then tells whether the user's rights cover
    // it.
    const QString kod = depoKod.trimmed();
    if (kod.isEmpty() || m_dm.GetDepoUnvanList(kod) == QLatin1String("Kayıt Yok"))
        return false;
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("Select Count(*) From sss_kr_depo Where depokod = :d and ") + depoKosulu(),
                {{QStringLiteral("d"), kod}})
        .toInt() > 0;
}

// Answers only with a currency the screens offer: " usd " becomes "USD", while "GBP" gives an
// empty string and the caller keeps its own choice.
QString SatisFisi::cariParaBirimi(const QString& cariNo)
{
    const QString pb = m_dm.GetCariDefaultPBList(cariNo.trimmed()).trimmed().toUpper();
    return kParaBirimleri.contains(pb) ? pb : QString();
}

// Returns false before Baslik is assigned when the day has changed or the default account has no
// name. No default account is allowed; the header then starts without one.
bool SatisFisi::yeniFis(const QString& iniDepoKod, const QString& iniParaBirimi)
{
    if (!gunAyni())
        return false;
    SatisBasligi b;
    b.CariNo = m_dm.varsayilanmusteri.trimmed();
    if (!b.CariNo.isEmpty()) {
        b.CariUnvan = cariUnvani(b.CariNo);
        // before anything is emptied: the slip on screen stays as it was
        if (b.CariUnvan.isEmpty()) {
            talvo::Dialogs::showMessage(QStringLiteral("CariNo Bulunamadı!"));
            return false;
        }
    }
    // The counter is read only after both refusals are past.
    b.HareketNo = m_dm.HareketNoOku(QLatin1String(m_tur.sayac)).toLongLong();
    b.Tarih = TDm::GetSqlDate();
    b.Saat = TDm::GetSqlTime();
    b.IslemKurUsd = m_dm.KurSatisUsd;
    b.IslemKurEur = m_dm.KurSatisEur;
    b.DepoKod = iniDepoKod.trimmed();
    // Later sources win: the default index, then the account's currency, then on screen S the ini
    // value. With index 1, an account in EUR and "TL" in the ini, S opens in TL and the others in
    // EUR.
    b.ParaBirimi = kParaBirimleri.value(m_dm.varsayilanpb, kParaBirimleri.first());
    if (!b.CariNo.isEmpty()) {
        const QString pb = cariParaBirimi(b.CariNo);
        if (!pb.isEmpty())
            b.ParaBirimi = pb;
    }
    if (m_ekran == SatisEkrani::S) {
        const QString pb = iniParaBirimi.trimmed().toUpper();
        if (kParaBirimleri.contains(pb))
            b.ParaBirimi = pb;
    }
    b.Ulke = m_dm.varsayilanulke;
    // a new slip refers to no ledger rows of an earlier one
    b.EkKdvHareket = 0;
    b.EkIskontoHareket = 0;
    b.KayitForm = m_tur.yazarIsareti;
    Baslik = b;
    return true;
}

// Offers only stock kinds flagged "1". The code and flag lists run in parallel, and a missing flag
// reads as empty, so that kind is left out. With no sellable kind, "1=0" keeps the statement valid
// and returns no rows. barkodOnce changes the column order, not the rows.
QString SatisFisi::satilabilirStokSql(bool barkodOnce) const
{
    QStringList kosullar;
    for (int i = 0; i < m_dm.SLCinsList_Kod.size(); ++i)
        if (m_dm.SLCinsList_FlgSatilabilir.value(i).trimmed() == QLatin1String("1"))
            kosullar << QStringLiteral("CINSKOD=") + talvo::sqlQuote(m_dm.SLCinsList_Kod.at(i));
    return (barkodOnce ? QStringLiteral("Select Barkod,StokKod,Unvan from SSS_KR_STOKKART Where 1=1 and (")
                       : QStringLiteral("Select StokKod,Unvan,Barkod from SSS_KR_STOKKART Where 1=1 and ("))
           + (kosullar.isEmpty() ? QStringLiteral("1=0") : kosullar.join(QStringLiteral(" or "))) + QLatin1Char(')');
}

// A null bmiktar counts as 0: a miktar of 10 leaves 10, and with a bmiktar of 4 it leaves 6. These
// are summed per order, date, model and colour. The inner join drops lines whose stock card is
// missing.
QString SatisFisi::siparisAramaSql(const QString& cariNo, const QString& paraBirimi)
{
    return QStringLiteral("Select bs.HareketNo, bs.Tarih, ds.ModelKod, sk.nitelikveri1 as renk, "
                          "sum(ds.miktar - coalesce(ds.bmiktar, 0)) as kalan From SSS_HR_DetSatisSiparis ds "
                          "join SSS_HR_BasSatisSiparis bs on bs.HareketNo = ds.HareketNo "
                          "join sss_kr_stokkart sk on sk.stokkod = ds.stokkod "
                          "Where ds.sipdurum = 2 and bs.CariNo = %1 and ds.parabirimi = %2 "
                          "Group By bs.HareketNo, bs.Tarih, ds.ModelKod, sk.nitelikveri1")
        .arg(talvo::sqlQuote(cariNo.trimmed()), talvo::sqlQuote(paraBirimi.trimmed()));
}

// Lists lines of the account's orders whose period includes today, both end days counted. The left
// join keeps a line without a stock card. The arg call fills its places in one pass, so repeated
// %1 and %3 are both served and a "%" inside a value is not replaced again.
QString SatisFisi::siparisSatiriAramaSql(const QString& cariNo, const QDate& bugun)
{
    const QString giden = talvo::SiparisTakip::gidenIfadesi(false);
    return QStringLiteral("Select b.HareketNo, d.BarkodNo, d.Miktar, %1 as Giden, d.Miktar - %1 as Kalan, d.ListeFiyat, "
                          "d.Bcode, d.BirimFiyat, b.Tarih, d.StokKod, sk.Unvan as StokUnvan, d.SiraNo "
                          "From SSS_HR_DetSatisSiparis d join SSS_HR_BasSatisSiparis b on b.HareketNo = d.HareketNo "
                          "left join sss_kr_stokkart sk on sk.stokkod = d.stokkod "
                          "Where b.SIP_DURUM = 0 and b.CariNo = %2 and b.BasTarih <= %3 and b.BitTarih >= %3 "
                          "Order By b.HareketNo, d.SiraNo")
        .arg(giden, talvo::sqlQuote(cariNo.trimmed()), talvo::sqlQuote(bugun.toString(Qt::ISODate)));
}

QList<SatisFisi::SiparisSatiri> SatisFisi::siparisSatirlari(qint64 siparisNo)
{
    talvo::SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "Select sirano, barkodno, listefiyat, birimfiyat, bcode From sss_hr_detsatissiparis Where hareketno = :h "
        "Order By sirano"));
    q.bind(QStringLiteral("h"), siparisNo).exec();
    QList<SiparisSatiri> l;
    while (q.next()) {
        SiparisSatiri s;
        s.SiraNo = q.value(0).toInt();
        s.BarkodNo = q.value(1).toString().trimmed();
        s.ListeFiyat = q.value(2).toDouble();
        s.BirimFiyat = q.value(3).toDouble();
        // The screen's BCode is the full price: a stored 20 with a BirimFiyat of 80 becomes 100.
        // KayitOku does the same for slip lines.
        s.BCode = q.value(4).toDouble() + s.BirimFiyat;
        l << s;
    }
    return l;
}

// Reads the link from the database on each call. A missing row and a null link both give 0, which
// callers take as not invoiced.
qint64 SatisFisi::FaturaKayitliMi(qint64 hareketNo)
{
    talvo::SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("Select link_faturasistemno From %1 Where hareketno = :h").arg(QLatin1String(m_tur.basTablo)));
    q.bind(QStringLiteral("h"), hareketNo).exec();
    qint64 link = 0;
    while (q.next())
        link = q.value(0).toLongLong();
    return link;
}

// Returns the first reason against a change, or an empty string when there is none. The invoice
// link in Baslik is refreshed on the way, since it may have been set after the load.
QString SatisFisi::degistirilemez()
{
    Baslik.LinkFaturaSistemNo = FaturaKayitliMi(Baslik.HareketNo);
    if (Baslik.LinkFaturaSistemNo > 0)
        return QString::fromUtf8(m_tur.faturali);
    if (talvo::StokBelgesiService::entegreGecti(Baslik.Tarih, m_dm.FlgEntegreGun, TDm::GetSqlDate()))
        return talvo::kEntegreMesaj;
    if (Baslik.KayitForm != m_tur.yazarIsareti)
        return QString::fromUtf8(m_tur.baskaEkran);
    return {};
}

// Undeleted slips within the user's warehouse and store conditions. The ascending order is what
// lets gidilecek take the ends and neighbours by position.
QList<qint64> SatisFisi::numaralar()
{
    const QString magaza = TDm::MagazaKodLike(m_dm.KayitMagaza(m_dm.glbKullaniciAdi));
    talvo::SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("Select hareketno From %1 Where silindi = 0 and ").arg(QLatin1String(m_tur.basTablo))
                                              + depoKosulu() + QStringLiteral(" and ") + magaza
                                              + QStringLiteral(" Order By hareketno"));
    q.exec();
    QList<qint64> l;
    while (q.next())
        l << q.value(0).toLongLong();
    return l;
}

std::optional<qint64> SatisFisi::gidilecek(Yon yon, const QString& gosterilen)
{
    const bool goreli = yon == Yon::Onceki || yon == Yon::Sonraki;
    // A relative move needs a starting number, so a blank one is answered without a query.
    if (goreli && gosterilen.trimmed().isEmpty())
        return std::nullopt;
    const QList<qint64> l = numaralar();
    if (l.isEmpty())
        return std::nullopt;
    if (yon == Yon::Ilk)
        return l.first();
    if (yon == Yon::Son)
        return l.last();
    bool ok = false;
    const qint64 no = gosterilen.trimmed().toLongLong(&ok);
    // The shown number must be in the list. With 3, 7 and 9, Sonraki from 7 gives 9 and from 9
    // gives 9 again; from 5 there is no answer.
    const qsizetype i = ok ? l.indexOf(no) : -1;
    if (i < 0)
        return std::nullopt;
    // at an end the same slip loads again
    return l.at(std::clamp<qsizetype>(yon == Yon::Sonraki ? i + 1 : i - 1, 0, l.size() - 1));
}

// Replaces satirlar, sonSiraNo and Baslik only when it returns Tamam. Silinmis and CariYok leave
// them untouched, and Yok changes just the header's number. A slip outside the user's warehouse
// rights also counts as Yok, since the condition is part of the query.
SatisFisi::Okunan SatisFisi::KayitOku(qint64 hareketNo, talvo::MemTable& satirlar, int& sonSiraNo)
{
    talvo::SqlQuery h = m_dm.DbBaglanti.query(
        QStringLiteral("Select * From %1 Where hareketno = :h and ").arg(QLatin1String(m_tur.basTablo)) + depoKosulu());
    h.bind(QStringLiteral("h"), hareketNo).exec();
    if (!h.next()) {
        Baslik.HareketNo = m_dm.HareketNoOku(QLatin1String(m_tur.sayac)).toLongLong();
        return Okunan::Yok;
    }
    if (h.value(S("silindi")).toInt() != 0)
        return Okunan::Silinmis;
    SatisBasligi b;
    talvo::kolonlariOku<B>(h, b, kBaslikKolonlari);
    if (m_tur.satisBasligi)
        talvo::kolonlariOku<B>(h, b, kSatisBaslikKolonlari);
    b.CariUnvan = cariUnvani(b.CariNo);
    if (!b.CariNo.isEmpty() && b.CariUnvan.isEmpty()) {
        talvo::Dialogs::showMessage(QStringLiteral("CariNo Bulunamadı!"));
        return Okunan::CariYok;
    }

    // the lines into a staging copy: the screen's table changes only when all are read
    talvo::MemTable kopya;
    // The staging table needs its fields before the first row is written, as the values are set by
    // field name.
    satisSatirAlanlari(kopya);
    talvo::SqlQuery d = m_dm.DbBaglanti.query(
        QStringLiteral("Select * From %1 Where hareketno = :h Order By sirano").arg(QLatin1String(m_tur.detTablo)));
    d.bind(QStringLiteral("h"), hareketNo).exec();
    int son = 0;
    while (d.next()) {
        const int r = kopya.appendRow(QVariantList{});
        const QString stok = d.str(S("stokkod")).trimmed();
        // A line has its own warehouse only for kinds with satirDeposu. For other kinds, or when
        // it is blank, the header's warehouse is used below.
        const QString depo = m_tur.satirDeposu ? d.str(S("depokod")).trimmed() : QString();
        kopya.setValue(r, S("SiraNo"), d.value(S("sirano")).toInt());
        kopya.setValue(r, S("BarkodNo"), d.str(S("barkodno")).trimmed());
        kopya.setValue(r, S("StokKod"), stok);
        kopya.setValue(r, S("Unvan"), m_dm.GetStokKodUnvanList(stok));
        kopya.setValue(r, S("ModelKod"), d.str(S("modelkod")).trimmed());
        kopya.setValue(r, S("ParaBirimi"), d.str(S("parabirimi")).trimmed());
        kopya.setValue(r, S("DepoKod"), depo.isEmpty() ? b.DepoKod : depo);
        kopya.setValue(r, S("SiparisNo"), d.value(S("siparisno")).toInt());
        if (m_ekran == SatisEkrani::Satis) {
            kopya.setValue(r, S("SipSNo"), d.value(S("sipsno")).toInt());
            kopya.setValue(r, S("TekHNo"), d.value(S("tekhno")).toInt());
            kopya.setValue(r, S("TekSNo"), d.value(S("teksno")).toInt());
        }
        SatirTutari s;
        s.Miktar = d.value(S("miktar")).toDouble();
        s.ListeFiyat = d.value(S("listefiyat")).toDouble();
        s.Iskonto = d.value(S("iskonto")).toDouble();
        s.IskTutar = d.value(S("iskontotutar")).toDouble();
        s.BirimFiyat = d.value(S("birimfiyat")).toDouble();
        // the slip stores the price as the VAT-bearing part and the rest
        s.BCode = d.value(S("bcode")).toDouble() + s.BirimFiyat;
        s.Tutar = d.value(S("tutar")).toDouble();
        s.KdvOran = d.value(S("kdvoran")).toDouble();
        s.KdvTutar = d.value(S("kdvtutar")).toDouble();
        s.TopTutar = d.value(S("toptutar")).toDouble();
        satirYaz(kopya, r, s);
        son = d.value(S("sirano")).toInt();
    }
    satirlar.clear();
    const QStringList alanlar = kopya.fieldNames();
    for (int r = 0; r < kopya.rowCount(); ++r) {
        const int y = satirlar.appendRow(QVariantList{});
        for (int f = 0; f < alanlar.size(); ++f) {
            // Copied by name, so the screen's table may order its fields differently. A field it
            // doesn't have is skipped.
            const int hedef = satirlar.fieldIndex(alanlar.at(f));
            if (hedef >= 0)
                satirlar.setValue(y, hedef, kopya.value(r, f));
        }
    }
    sonSiraNo = son;
    Baslik = b;
    return Okunan::Tamam;
}

} // namespace kaspo
