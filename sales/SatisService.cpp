/*
 * Reads despatches with their lines, steps through their numbers, sums what was paid or returned
 * against them, finds the invoices made from them and deletes them. Display queries run on
 * DbBaglanti; a delete claims and reads through DbWrite inside writeTransaction. It claims the
 * header first, then removes the extra ledger rows, gives quantities back to the orders, has the
 * order states checked and writes the audit entry. Amounts in different currencies meet through
 * IslemKurlari, where 0 means no rate.
 */
#include "core/BelgeGezinti.h"
#include "core/Dm.h"
#include "core/KolonHaritasi.h"
#include "core/MuhasebeKaydi.h"
#include "platform/Format.h"
#include "sales/SatisBaslikKolonlari.h"
#include "sales/SatisBelgesi.h"
#include "sales/SatisPara.h"
#include "core/SiparisTakip.h"

#include <tuple>

namespace talvo {

namespace {

// kelime searches this table by tur, while tahsilatlar walks it from top to bottom, so the order
// of entries is the order in which collections come out.
struct TahsilatSorgusu {
    TahsilatTuru tur;
    // Must return document number, currency, date and summed amount in this order, because
    // tahsilatlar reads the columns by position. The grouping folds the detail lines of a
    // collection into one amount.
    const char* sql;
    const char* kelime;
};

// The five kinds in the order of the payment label; a collection belongs to a despatch when
// its header has ht 1 and shn = the number (card collections carry no deletion mark).
const TahsilatSorgusu kTahsilatSorgulari[] = {
    {TahsilatTuru::Nakit,
     " Select bs.hareketno,bs.parabirimi,bs.tarih,sum(ds.tutar) as tutar From OM_HR_BASKASAtahsil bs,"
     "OM_HR_detKASAtahsil ds  Where bs.hareketno=ds.hareketno and bs.silindi=0 and bs.ht=1 and bs.shn=:shn  "
     "Group By bs.hareketno,bs.parabirimi,bs.tarih ",
     "NAKİT"},
    {TahsilatTuru::KrediKarti,
     " Select bs.islemno,bs.parabirimi,bs.tarih,sum(ds.tutar) as tutar From OM_HR_BASKkodeme bs,OM_HR_detKkodeme "
     "ds  Where bs.islemno=ds.islemno and bs.ht=1 and bs.shn=:shn  Group By bs.islemno,bs.parabirimi,bs.tarih ",
     "KREDİ KARTI"},
    {TahsilatTuru::Cek,
     " Select bs.bordrono,bs.parabirimi,bs.tarih,sum(ds.tutar) as tutar From OM_HR_BASCEK bs,OM_HR_detCEKGIRIS ds  "
     "Where bs.bordrono=ds.bordrono and bs.silindi=0 and bs.ht=1 and bs.shn=:shn  Group By "
     "bs.bordrono,bs.parabirimi,bs.tarih ",
     "ÇEK"},
    {TahsilatTuru::Senet,
     " Select bs.bordrono,bs.parabirimi,bs.tarih,sum(ds.tutar) as tutar From OM_HR_BASsenet bs,OM_HR_detsenetGIRIS "
     "ds  Where bs.bordrono=ds.bordrono and bs.ht=1 and bs.shn=:shn and bs.silindi=0  Group By "
     "bs.bordrono,bs.parabirimi,bs.tarih ",
     "SENET"},
    {TahsilatTuru::Havale,
     " Select bs.hareketno,bs.parabirimi,bs.tarih,sum(ds.tutar) as tutar From OM_HR_BASHAVALEtahsil bs,"
     "OM_HR_dethavaletahsil ds  Where bs.hareketno=ds.hareketno and bs.ht=1 and bs.shn=:shn and bs.silindi=0  "
     "Group By bs.hareketno,bs.parabirimi,bs.tarih ",
     "EFT"},
};

const char* kelime(TahsilatTuru t)
{
    for (const TahsilatSorgusu& s : kTahsilatSorgulari)
        if (s.tur == t)
            return s.kelime;
    return "";
}

// A live sales invoice from despatches naming the number as one element of originidler.
const char* const kCanliFatura =
    "exists (select 1 from om_hr_basfatura f where f.silindi=0 and f.tip='SF' and f.origintablo='SEVK' and "
    "(',' || f.originidler) like '%,' || cast(h.hareketno as varchar(20)) || ',%')";

using B = SatisBelgesi;

// The despatch header as the form shows it, the columns it shares with the marketplace sale
// aside (the number is the one asked for; "silindi" any value but 0).
constexpr Kolon<B> kBaslikKolonlari[] = {
    {"irsaliyeno", &B::irsaliyeNo},
    {"eklenecekkdv", &B::ekKdv},
    {"eklenecekkdvhareket", &B::ekKdvHareket},
    {"indirileniskonto", &B::indirilenIskonto},
    {"indirileniskontohareket", &B::ekIskontoHareket},
    {"iadehareketno", &B::iadeHareketNo},
    {"takim", &B::takim},
    {"durum", &B::durum},
    {"odemedurum", &B::odemeDurum},
    {"sipvade", &B::sipVade},
    {"kayit_form", &B::kayitForm},
    {"fb_carino", &B::fbCariNo},
};

} // namespace

double Tahsilatlar::odenen(const IslemKurlari& k, const QString& d) const
{
    double t = 0;
    for (const TahsilatSatiri& s : satirlar)
        t += satispara::cevirVeyaSifir(k, s.tutar, s.paraBirimi, d);
    return t;
}

// Puts the kind word once, behind the last amount of a run: cash rows of 100 TL and 50 USD, then
// 200 TL by card, give both cash amounts, NAKİT, the card amount, KREDİ KARTI. This relies on rows
// of one kind standing together, as tahsilatlar delivers them. In the yonetim form a cash row
// drops the heading.
QString Tahsilatlar::etiket(bool yonetim) const
{
    QString e = yonetim ? QStringLiteral("ÖDEME BİLGİSİ") : QStringLiteral("ÖDEME BİLGİSİ : ");
    bool nakitVar = false;
    for (const TahsilatSatiri& s : satirlar)
        nakitVar = nakitVar || s.tur == TahsilatTuru::Nakit;
    if (yonetim && nakitVar)
        e.clear();
    for (int i = 0; i < satirlar.size(); ++i) {
        const TahsilatSatiri& s = satirlar.at(i);
        e += fmt::formatFloat(QStringLiteral("###,##0.00"), s.tutar) + QLatin1Char(' ') + s.paraBirimi +
             QLatin1Char(' ');
        // The end test stands first so that at(i + 1) is not reached on the last row.
        if (i + 1 == satirlar.size() || satirlar.at(i + 1).tur != s.tur)
            e += (yonetim ? QString() : QStringLiteral(" ")) + QString::fromUtf8(kelime(s.tur)) + QLatin1Char(' ');
    }
    return e;
}

// base and odenen must both be in currency d. The remainder is subtracted in d and then converted:
// 1000 with 400 paid converts 600, and an overpayment gives a negative kalan.
SatisToplamlari satisToplamlari(const IslemKurlari& k, const QString& d, double base, double odenen)
{
    SatisToplamlari t;
    const QStringList& pb = paraBirimleri();
    // Index i means the same currency in tutar, kalan and paraBirimleri(), which must hold at
    // least four entries.
    for (int i = 0; i < 4; ++i) {
        t.tutar[i] = satispara::cevir(k, base, d, pb.at(i));
        t.kalan[i] = satispara::cevir(k, base - odenen, d, pb.at(i));
    }
    return t;
}

QString SatisService::depoKosulu(const QString& kolon) const
{
    return m_dm.GetDepoKartFiltre(kolon);
}

QString SatisService::magazaKosulu() const
{
    return TDm::MagazaKodLike(m_dm.KayitMagaza(m_dm.glbKullaniciAdi));
}

// Returns an empty optional when no header is found under the depot condition; the lines are then
// not queried. The left join keeps lines whose stock card does not exist.
std::optional<SatisBelgesi> SatisService::oku(qint64 hareketNo)
{
    std::optional<SatisBelgesi> bas = satisBasligiOku<SatisBelgesi>(
        m_dm.DbBaglanti, QStringLiteral("sss_hr_bassevk"), depoKosulu(QStringLiteral("depokod")), hareketNo,
        kBaslikKolonlari);
    if (!bas)
        return bas;
    SatisBelgesi& b = *bas;

    // the names come with the lines: one read instead of one per stock code
    SqlQuery d = m_dm.DbBaglanti.query(QStringLiteral(
        "select d.*, s.unvan as stokunvan from sss_hr_detsevk d left join sss_kr_stokkart s on s.stokkod=d.stokkod "
        "where d.hareketno=:hareketno order by d.sirano"));
    d.bind(QStringLiteral("hareketno"), hareketNo).exec();
    // columns by position: a lookup by name builds the whole record on every call
    QHash<QString, int> kolon;
    const QStringList adlar = d.columnNames();
    // Keys are lowered here, so the names given to v, ds, dn and df must be lower case.
    for (int i = 0; i < adlar.size(); ++i)
        kolon.insert(adlar.at(i).toLower(), i);
    const auto v = [&](const char* k) { return d.value(kolon.value(QLatin1String(k), -1)); };
    while (d.next()) {
        SatisSatiri l;
        const auto ds = [&](const char* k) { return v(k).toString().trimmed(); };
        const auto dn = [&](const char* k) { return v(k).toLongLong(); };
        const auto df = [&](const char* k) { return v(k).toDouble(); };
        l.siraNo = int(dn("sirano"));
        l.depoKod = ds("depokod");
        l.modelKod = ds("modelkod");
        l.barkodNo = ds("barkodno");
        l.stokKod = ds("stokkod");
        l.unvan = ds("stokunvan");
        l.partiNo = ds("partino");
        l.paraBirimi = ds("parabirimi");
        l.siparisNo = dn("siparisno");
        l.miktar = df("miktar");
        l.listeFiyat = df("listefiyat");
        l.iskonto = df("iskonto");
        l.iskTutar = df("iskontotutar");
        l.birimFiyat = df("birimfiyat");
        l.bcode = df("bcode");
        l.tutar = df("tutar");
        l.kdvOran = df("kdvoran");
        l.kdvTutar = df("kdvtutar");
        l.topTutar = df("toptutar");
        l.tkm = dn("tkm") == 1;
        l.tkmNo = int(dn("tkmno"));
        l.tkmKod = ds("tkmkod");
        l.tkmAd = ds("tkmad");
        l.sipSNo = int(dn("sipsno"));
        l.tekHNo = dn("tekhno");
        l.tekSNo = int(dn("teksno"));
        b.satirlar << l;
    }
    return bas;
}

QList<qint64> SatisService::numaralar()
{
    // Both conditions go in through a single arg call, which replaces in one pass; chained calls
    // would also search the first condition for place markers.
    return belgeNumaralari(m_dm.DbBaglanti,
                           QStringLiteral("select hareketno from sss_hr_bassevk where %1 and silindi=0 and %2 "
                                          "order by hareketno")
                               .arg(depoKosulu(QStringLiteral("depokod")), magazaKosulu()));
}

// Turns an Abort from KurBul into a rate of 0, so the caller carries on; other exceptions pass
// through.
double SatisService::gunKuru(TDm& dm, const QDate& tarih, const QString& pb)
{
    try {
        return dm.KurBul(tarih, pb);
    } catch (const Abort&) {
        return 0;
    }
}

IslemKurlari SatisService::gunKurlari(TDm& dm, const QDate& tarih)
{
    return {gunKuru(dm, tarih, QStringLiteral("USD")), gunKuru(dm, tarih, QStringLiteral("EUR")),
            gunKuru(dm, tarih, QStringLiteral("GBP"))};
}

// Keeps the stored rates and looks up the day's rate for those that are 0. Stored 30, 0 and 40
// cause one lookup, for EUR; if it aborts, the 0 stays.
IslemKurlari SatisService::kayitliKurlar(TDm& dm, const IslemKurlari& k, const QDate& tarih)
{
    return {k.usd != 0 ? k.usd : gunKuru(dm, tarih, QStringLiteral("USD")),
            k.eur != 0 ? k.eur : gunKuru(dm, tarih, QStringLiteral("EUR")),
            k.gbp != 0 ? k.gbp : gunKuru(dm, tarih, QStringLiteral("GBP"))};
}

std::optional<qint64> SatisService::gezin(int yon, qint64 gosterilen)
{
    return belgeGezinti(numaralar(), yon, gosterilen);
}

// Builds the query text without running it. The join leaves out despatches whose carino has no
// match in v_carihesaplar, and the amount is null for a despatch without lines.
QString SatisService::numaraSecimSql() const
{
    return QStringLiteral(
               "select bs.HareketNo,bs.Tarih,bs.carino,v.unvan,bs.parabirimi, (select sum(ds.toptutar) from "
               "sss_hr_detsevk ds where ds.hareketno=bs.hareketno) as tutar, v.adres,v.semt,v.iL,bs.Aciklama From "
               "sss_hr_bassevk bs,v_carihesaplar v where bs.carino=v.kartno and silindi=0 and %1 and %2 order by "
               "bs.hareketno")
        .arg(depoKosulu(QStringLiteral("bs.depokod")), TDm::MagazaKodLike2(m_dm.KayitMagaza(m_dm.glbKullaniciAdi)));
}

QString SatisService::sonrakiNo()
{
    return m_dm.HareketNoOku(QStringLiteral("SevkHareketNo"));
}

// Appends the rows query by query, which keeps one kind together as etiket needs. The first row of
// a query also sets that kind's number field; further rows go into satirlar alone, and a kind
// without rows leaves its field untouched.
Tahsilatlar SatisService::tahsilatlar(qint64 hareketNo)
{
    Tahsilatlar t;
    for (const TahsilatSorgusu& s : kTahsilatSorgulari) {
        SqlQuery q = m_dm.DbBaglanti.query(QString::fromUtf8(s.sql));
        q.bind(QStringLiteral("shn"), hareketNo).exec();
        bool ilk = true;
        while (q.next()) {
            TahsilatSatiri r;
            r.tur = s.tur;
            r.no = q.value(0).toString().trimmed();
            r.paraBirimi = q.value(1).toString().trimmed();
            r.tarih = q.value(2).toDate();
            r.tutar = q.value(3).toDouble();
            if (ilk) {
                switch (s.tur) {
                case TahsilatTuru::Nakit: t.nakitHareketNo = r.no.toLongLong(); break;
                case TahsilatTuru::KrediKarti: t.kkIslemNo = r.no; break;
                case TahsilatTuru::Cek: t.cekBordroNo = r.no.toLongLong(); break;
                case TahsilatTuru::Senet: t.senetBordroNo = r.no.toLongLong(); break;
                case TahsilatTuru::Havale: t.havaleHareketNo = r.no.toLongLong(); break;
                }
                ilk = false;
            }
            t.satirlar << r;
        }
    }
    return t;
}

// Sums per currency in SQL and converts those sums to pb: a return of 100 TL and 10 USD asked for
// in TL gives 100 plus the converted 10 USD. A deleted return gives 0, as the header condition
// leaves no rows.
double SatisService::iadeTutari(qint64 iadeNo, const QString& pb, const IslemKurlari& k, bool dortPara)
{
    // among TL, USD and EUR only (all four when asked); the same currency needs no rate
    const auto tlUsdEur = [dortPara](const QString& p) {
        return p == QLatin1String("TL") || p == QLatin1String("USD") || p == QLatin1String("EUR") ||
               (dortPara && p == QLatin1String("GBP"));
    };
    double t = 0;
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        " Select d.ParaBirimi,sum(d.toptutar) as tutar From sss_hr_detsevkiade d join sss_hr_bassevkiade h on "
        "h.hareketno=d.hareketno Where d.HareketNo=:HareketNo and coalesce(h.silindi,0)=0 Group By d.ParaBirimi "));
    q.bind(QStringLiteral("HareketNo"), iadeNo).exec();
    while (q.next()) {
        const QString p = q.value(0).toString().trimmed();
        const double tutar = q.value(1).toDouble();
        // Equal currencies are tested first, so a GBP return asked for in GBP counts even when
        // dortPara is false.
        if (p == pb)
            t += tutar;
        else if (tlUsdEur(p) && tlUsdEur(pb))
            t += satispara::cevirVeyaSifir(k, tutar, p, pb);
    }
    return t;
}

// Gives eight texts in a fixed order, which callers must know as the values carry no names, or an
// empty list when the account is not found.
QStringList SatisService::faturaBilgileri(const QString& cariNo)
{
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(" select * from v_carihesaplar where kartno=:kartno "));
    q.bind(QStringLiteral("kartno"), cariNo).exec();
    QStringList r;
    if (q.next())
        for (const char* k : {"yetkili", "vergino", "vergidaire", "telno", "semt", "il", "ulke", "adres"})
            r << q.str(QLatin1String(k)).trimmed();
    return r;
}

// Answers with the invoice number, or 0 for none. A link in the header wins; otherwise the highest
// matching invoice is taken. For 12 the pattern is %,12,% and the column gets a comma in front, so
// 12 matches at the start of the list and 112 does not. The last number must be stored with its
// comma.
qint64 SatisService::faturaKayitliMi(qint64 hareketNo)
{
    const qint64 link =
        m_dm.DbBaglanti
            .scalar(QStringLiteral("select link_faturasistemno from sss_hr_bassevk where hareketno=:h"), {{QStringLiteral("h"), hareketNo}})
            .toLongLong();
    if (link > 0)
        return link;
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("select max(sistemno) from om_hr_basfatura where origintablo='SEVK' and tip='SF' and "
                               "silindi=0 and (',' || originidler) like :desen"),
                {{QStringLiteral("desen"), QStringLiteral("%,%1,%").arg(hareketNo)}})
        .toLongLong();
}

// Compares the whole originidler text, "12," for despatch 12, so a record listing several
// despatches is not found. With no match max is null, which becomes an empty string, not 0.
QString SatisService::irsaliyeKayitliMi(qint64 hareketNo)
{
    const QVariant v = m_dm.DbBaglanti.scalar(
        QStringLiteral(" select max(sistemno) from om_hr_basfatura  where silindi=0 and tip='IRS' and "
                       "origintablo='IRSALIYE' and originidler=:o"),
        {{QStringLiteral("o"), QStringLiteral("%1,").arg(hareketNo)}});
    return v.isNull() ? QString() : QString::number(v.toLongLong());
}

// An empty result means the action may go on; otherwise the text names the writing form and the
// refused action. sil repeats this rule in SQL, so change the two together.
QString SatisService::yazanBaskaMesaji(int kayitForm, const QString& islem)
{
    // 0: written before the mark existed; the despatch keeps it
    if (kayitForm == 0 || kayitForm == kSatisFormNo)
        return QString();
    return QStringLiteral("Bu irsaliye başka bir ekrandan (%1) kaydedilmiş; buradan %2.").arg(kayitForm).arg(islem);
}

// With gun 3 a document of 1 March passes on 4 March and not on 3 March. A gun of 0 or less
// switches the test off, and an invalid date gives false.
bool SatisService::entegreGecti(const QDate& tarih, int gun, const QDate& bugun)
{
    return gun > 0 && tarih.isValid() && tarih.daysTo(bugun) >= gun;
}

// Names the header row and its undeleted state for belgeyiSahiplen. The alias h is binding,
// because the conditions built in sil refer to it.
SaklananBelge SatisService::saklanan(qint64 hareketNo)
{
    return {QStringLiteral("sss_hr_bassevk h"), QStringLiteral("h.hareketno=:h"), {{QStringLiteral("h"), hareketNo}},
            QStringLiteral("h.silindi=0")};
}

// Marks the header as deleted and keeps its row. The obstacles found leave as SatisRed from inside
// the transaction. The result tells whether ledger rows of the two extra movements are still live
// afterwards.
SilmeSonucu SatisService::sil(qint64 hareketNo, qint64 degisiklikNo)
{
    SilmeSonucu sonuc;
    qint64 ekKdv = 0, ekIsk = 0;
    m_dm.writeTransaction([&] {
        const QDate bugun = TDm::GetSqlDate();
        const QTime simdi = TDm::GetSqlTime();
        // the header claims the delete only while nothing has changed it meanwhile
        BelgeTalebi t;
        // Holds the same obstacles that kilitler names below, as one condition for the claim. An
        // obstacle added here needs its message there too.
        t.kosul = QStringLiteral("coalesce(h.link_faturasistemno,0)<=0 and coalesce(h.kayit_form,0) in (0, %1) and "
                                 "not (%2) and not (%3)")
                      .arg(kSatisFormNo)
                      .arg(QString::fromLatin1(kCanliFatura), canliTahsilatKosulu());
        t.set = QStringLiteral("silindi=1, deluser=:u, deldate=:d, deltime=:t");
        t.degerler = {{QStringLiteral("u"), m_dm.glbKullaniciAdi}, {QStringLiteral("d"), bugun},
                      {QStringLiteral("t"), simdi}};
        // Finds the reason for a refusal. Columns are invoice link, form number, live invoice and
        // live collection; the first obstacle met is thrown, invoice before collection before
        // other form. A missing header gives no reason here.
        t.kilitler = [&] {
            SqlQuery q = m_dm.DbWrite.query(
                QStringLiteral("select coalesce(h.link_faturasistemno,0), coalesce(h.kayit_form,0), "
                               "case when %1 then 1 else 0 end, case when %2 then 1 else 0 end from sss_hr_bassevk h "
                               "where h.hareketno=:h")
                    .arg(QString::fromLatin1(kCanliFatura), canliTahsilatKosulu()));
            q.bind(QStringLiteral("h"), hareketNo).exec();
            if (!q.next())
                return;
            if (q.value(0).toLongLong() > 0 || q.value(2).toInt() == 1)
                throw SatisRed(kSatisFaturaliSilme);
            if (q.value(3).toInt() == 1)
                throw SatisRed(kSatisTahsilatliSilme);
            const QString baska = yazanBaskaMesaji(q.value(1).toInt(), QStringLiteral("silinemez"));
            if (!baska.isEmpty())
                throw SatisRed(baska);
        };
        t.red = [](const QString& m) { throw SatisRed(m); };
        // Stands before the steps below so that a refusal, which throws, leaves ledger rows and
        // order quantities untouched.
        belgeyiSahiplen(m_dm.DbWrite, saklanan(hareketNo), degisiklikNo, t);
        // Can follow the claim because the header is marked, not removed, so its movement numbers
        // are still readable.
        std::tie(ekKdv, ekIsk) = ekHareketleriSil(hareketNo);

        // the stored lines give their quantities back (the screen may show edited ones)
        QList<SiparisBaglantisi> baglar;
        // Fills baglar besides returning the totals, so it has to run before SatisDurumKontrol,
        // which takes that list.
        const auto [miktar, tutar] = siparisleriGeriVer(hareketNo, baglar);
        SiparisTakip(m_dm).SatisDurumKontrol(baglar);
        whoIs(QStringLiteral("Sil"), hareketNo, miktar, tutar);
    });
    // Runs after the transaction, on DbBaglanti. A number of 0 means no such movement and needs no
    // query; otherwise isValid tells whether a live row came back.
    const auto kaldi = [&](qint64 hno) {
        return hno > 0 && m_dm.DbBaglanti
                              .scalar(QStringLiteral(" select first 1 1 from om_hr_carihareket where silindi=0 and "
                                                     "HareketNo=:hareketno"),
                                      {{QStringLiteral("hareketno"), hno}})
                              .isValid();
    };
    sonuc.ekKdvKaldi = kaldi(ekKdv);
    sonuc.ekIskontoKaldi = kaldi(ekIsk);
    return sonuc;
}

// Returns both movement numbers even when they are 0, but hands only those above 0 to
// defterSatirlariniSil. The header row must exist.
std::pair<qint64, qint64> SatisService::ekHareketleriSil(qint64 hareketNo)
{
    SqlQuery q = m_dm.DbWrite.query(QStringLiteral(
        "select coalesce(eklenecekkdvhareket,0), coalesce(indirileniskontohareket,0) from sss_hr_bassevk where "
        "hareketno=:h"));
    q.bind(QStringLiteral("h"), hareketNo).exec();
    q.next();
    const qint64 ekKdv = q.value(0).toLongLong(), ekIsk = q.value(1).toLongLong();
    QList<qint64> numaralar;
    if (ekKdv > 0)
        numaralar << ekKdv;
    if (ekIsk > 0)
        numaralar << ekIsk;
    defterSatirlariniSil(m_dm, numaralar);
    return {ekKdv, ekIsk};
}

// The totals cover the stored lines with or without an order, while only lines with an order
// number give quantity back: a line of 5 on an order and one of 3 without make miktar 8 and return
// 5. baglar is appended to, not cleared.
std::pair<double, double> SatisService::siparisleriGeriVer(qint64 hareketNo, QList<SiparisBaglantisi>& baglar)
{
    double miktar = 0, tutar = 0;
    SiparisTakip takip(m_dm);
    // Collected first and applied after the inner block, so the reading query is gone before
    // geriVer runs.
    QList<std::tuple<qint64, int, double>> geri;
    {
        SqlQuery d = m_dm.DbWrite.query(QStringLiteral(
            "select miktar, toptutar, coalesce(siparisno,0), coalesce(sipsno,0), stokkod from sss_hr_detsevk where "
            "hareketno=:h order by sirano"));
        d.bind(QStringLiteral("h"), hareketNo).exec();
        while (d.next()) {
            miktar += d.value(0).toDouble();
            tutar += d.value(1).toDouble();
            const qint64 sip = d.value(2).toLongLong();
            if (sip > 0) {
                baglar.append({sip, d.value(3).toInt(), d.value(4).toString().trimmed()});
                geri.append({sip, d.value(3).toInt(), d.value(0).toDouble()});
            }
        }
    }
    for (const auto& [sip, sno, m] : geri)
        takip.geriVer(sip, sno, m);
    return {miktar, tutar};
}

// Fits just those queries that have the despatch header under the alias h, since the text refers
// to h.hareketno.
QString SatisService::canliFaturaKosulu()
{
    return QString::fromLatin1(kCanliFatura);
}

void SatisService::whoIs(const QString& tur, qint64 hareketNo, double miktar, double tutar)
{
    SiparisTakip(m_dm).whoIs(tur, hareketNo, miktar, tutar);
}

// Gives one stretch of text per audit row, closed with a carriage return alone, and an empty
// string when there are no rows.
QString SatisService::whoIsMetni(qint64 hareketNo)
{
    QString m;
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(" Select * From whois Where HareketNo=:HNo "));
    q.bind(QStringLiteral("HNo"), hareketNo).exec();
    while (q.next())
        m += q.str(QStringLiteral("tur")).trimmed() + QStringLiteral(" - ") +
             fmt::dateToStr(q.value(QStringLiteral("tarih")).toDate()) + QStringLiteral(" - ") +
             fmt::timeToStr(q.value(QStringLiteral("saat")).toTime()) + QStringLiteral(" - ") +
             q.str(QStringLiteral("kullanici")).trimmed() + QStringLiteral(" - ") +
             fmt::floatToStr(q.value(QStringLiteral("miktar")).toDouble()) + QStringLiteral(" Adet - ") +
             fmt::floatToStr(q.value(QStringLiteral("tutar")).toDouble()) + QStringLiteral(" Tutar ") + QLatin1Char('\r');
    return m;
}

} // namespace talvo
