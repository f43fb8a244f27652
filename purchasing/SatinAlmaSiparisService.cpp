/*
 * Loads, checks, saves and deletes purchase orders and purchase offers, with one class serving
 * both: the SiparisTuru row it holds picks the tables, the counter and the branches. Reads go
 * through DbBaglanti; the save and the delete run on DbWrite inside writeTransaction. A save first
 * passes kontrol, then claims or inserts the header, brings the stored lines in step with the
 * given ones and sets the state of the offer lines involved. Refusals are thrown as StokRed, so a
 * check that fails inside a transaction ends it early. Offer lines link back to orders through
 * tekhno and teksno, and both save and delete keep that link up to date.
 */
#include "purchasing/SatinAlmaSiparisService.h"

#include "core/BelgeGezinti.h"
#include "core/DegisiklikDenetimi.h"
#include "core/Dm.h"
#include "core/KolonHaritasi.h"
#include "core/SqlText.h"
#include "platform/Database.h"

#include <QUuid>

namespace talvo {

namespace {

// formNo, class, caption, header, lines, counter, picker, template, grid section, line states
const SiparisTuru kSiparis{false,
                           245100,
                           "TFSatinAlmaSiparis",
                           "SATINALMA SIPARIS",
                           "sss_hr_bassatinalmasiparis",
                           "sss_hr_detsatinalmasiparis",
                           "SatinAlmaSiparisNo",
                           "SAS",
                           "SatinAlmaSiparisFoy",
                           "SatinAlmaSiparis",
                           {QStringLiteral("Tedarik Sürecinde"), QStringLiteral("Reddedildi"),
                            QStringLiteral("Tamamlandı"), QStringLiteral("Pasif Edildi")},
                           "sss_hr_detsatinalmateklif",
                           "sss_hr_bassatinalmateklif",
                           false};
// The two empty table names mean that an offer takes over nothing: teklifSatiri returns early on
// them, and teklifDurumu, which would build an Update without a table, is called only where teklif
// is false. The position in the state list is the stored sipdurum, so the 2 and 3 that
// teklifDurumu receives are "Kabul Edildi" and "Pasif Edildi"; reordering the list would change
// their meaning.
const SiparisTuru kTeklif{true,
                          245300,
                          "TFSatinAlmaSiparisTeklif",
                          "SATINALMA SIPARIS TEKLIF",
                          "sss_hr_bassatinalmateklif",
                          "sss_hr_detsatinalmateklif",
                          "SatinAlmaSiparisTeklifNo",
                          "SAT",
                          "SatinAlmaSiparisTeklif",
                          "SatinAlmaTeklif",
                          {QStringLiteral("Onay Bekliyor"), QStringLiteral("Reddedildi"), QStringLiteral("Kabul Edildi"),
                           QStringLiteral("Pasif Edildi")},
                          "",
                          "",
                          false};

// Thrown by a change that drops a protected line; sil refuses the whole document with a text of
// its own.
const QString kIslemGormus = QStringLiteral("İşlem Görmüş Ürünler Silinemez!");

} // namespace

// The service stores this reference and not a copy, so the row has to outlive it; a constant at
// namespace level does.
const SiparisTuru& satinAlmaSiparisTuru()
{
    return kSiparis;
}

const SiparisTuru& satinAlmaTeklifTuru()
{
    return kTeklif;
}

// The result must be a complete SQL condition, because oku places it after "and" and numaralar
// directly after "Where". Both use it, so browsing lists only numbers that oku may also open.
QString SatinAlmaSiparisService::cariFiltresi(const QString& kolon) const
{
    return m_dm.GetCariKartFiltre(kolon);
}

namespace {

// The header columns of every order kind; oku reads the kind's own after them.
constexpr Kolon<Siparis> kBaslikKolonlari[] = {
    {"id", &Siparis::id},
    {"degisiklikno", &Siparis::degisiklikNo},
    {"carino", &Siparis::cariNo},
    {"aciklama", &Siparis::aciklama, KolonBicimi::Ham},
    {"ozelsartlar", &Siparis::ozelSartlar, KolonBicimi::Ham},
    {"yetkili", &Siparis::yetkili, KolonBicimi::Ham},
    {"telefon", &Siparis::telefon, KolonBicimi::Ham},
    {"eposta", &Siparis::eposta, KolonBicimi::Ham},
    {"tarih", &Siparis::tarih},
    {"saat", &Siparis::saat},
    {"sip_durum", &Siparis::sipDurum},
    {"kur1", &Siparis::kur1},
    {"kur2", &Siparis::kur2},
    {"kur3", &Siparis::kur3},
};

} // namespace

// An unknown number and a document of an account outside the filter both give nullopt, so the
// caller cannot tell them apart. The header is read first, then the lines; a header without lines
// still comes back, with satirlar empty.
std::optional<Siparis> SatinAlmaSiparisService::oku(qint64 hareketNo)
{
    // Both texts go in with a single arg call, which fills the markers in one pass; a percent sign
    // inside the filter is therefore not taken for a marker. The document number is bound, not
    // pasted in.
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("Select * From %1 Where hareketno=:hareketno and %2")
                                           .arg(QLatin1String(m_tur.basTablo), cariFiltresi(QStringLiteral("carino"))));
    q.bind(QStringLiteral("hareketno"), hareketNo).exec();
    if (!q.next())
        return std::nullopt;
    Siparis s;
    s.hareketNo = hareketNo;
    kolonlariOku<Siparis>(q, s, kBaslikKolonlari);
    // Offers have no date range: these two stay invalid for them, and kontrol asks for them only
    // on orders.
    if (!m_tur.teklif) {
        s.basTarih = q.value(QStringLiteral("bastarih")).toDate();
        s.bitTarih = q.value(QStringLiteral("bittarih")).toDate();
    }
    // Sales and purchase orders carry different header columns, so each branch reads only those of
    // its own kind. The fields of the other kind keep their defaults.
    if (!m_tur.teklif && m_tur.satis) {
        s.teklifNo = q.str(QStringLiteral("teklifno")).trimmed();
        s.poNo = q.str(QStringLiteral("pono")).trimmed();
        s.vade = q.value(QStringLiteral("vade")).toInt();
    } else if (!m_tur.teklif) {
        s.sshNo = q.value(QStringLiteral("sshno")).toLongLong();
        s.satisSiparisNo = q.value(QStringLiteral("satissiparisno")).toLongLong();
    }
    // The order by sirano gives the lines a stable sequence; that number is also the key by which
    // kaydet matches them to the stored rows later.
    SqlQuery d = m_dm.DbBaglanti.query(
        QStringLiteral("Select * From %1 Where hareketno=:hareketno Order By sirano").arg(QLatin1String(m_tur.detTablo)));
    d.bind(QStringLiteral("hareketno"), hareketNo).exec();
    while (d.next()) {
        SiparisKalemi l;
        l.siraNo = d.value(QStringLiteral("sirano")).toInt();
        l.modelKod = d.str(QStringLiteral("modelkod")).trimmed();
        l.barkodNo = d.str(QStringLiteral("barkodno")).trimmed();
        l.stokKod = d.str(QStringLiteral("stokkod")).trimmed();
        // The name is not part of the line row: it is looked up by the stock code for every line,
        // after the code has been trimmed.
        l.stokUnvan = m_dm.GetStokKodUnvanList(l.stokKod);
        l.pb = d.str(QStringLiteral("parabirimi")).trimmed();
        l.miktar = d.value(QStringLiteral("miktar")).toDouble();
        l.birimFiyat = d.value(QStringLiteral("birimfiyat")).toDouble();
        l.tutar = d.value(QStringLiteral("tutar")).toDouble();
        l.kdvOran = d.value(QStringLiteral("kdvoran")).toInt();
        // durumDegisti stays false here, so a document that is loaded and saved again does not
        // write this state back.
        l.durum = d.value(QStringLiteral("sipdurum")).toInt();
        // An offer line has no received quantity and no source offer; bmiktar, tekHNo and tekSNo
        // stay 0, which the later "greater than 0" tests read as none.
        if (!m_tur.teklif) {
            l.bmiktar = d.value(QStringLiteral("bmiktar")).toDouble();
            l.tekHNo = d.value(QStringLiteral("tekhno")).toLongLong();
            l.tekSNo = d.value(QStringLiteral("teksno")).toInt();
            if (m_tur.satis) {
                l.urunId = d.str(QStringLiteral("urunid"));
            } else {
                l.sModelKod = d.str(QStringLiteral("smodelkod")).trimmed();
                l.partiNo = d.str(QStringLiteral("partino")).trimmed();
            }
        }
        s.satirlar << l;
    }
    return s;
}

// Ascending numbers within the user's accounts, read from the database on each call.
QList<qint64> SatinAlmaSiparisService::numaralar()
{
    return belgeNumaralari(m_dm.DbBaglanti,
                           QStringLiteral("Select hareketno From %1 Where %2 Order By hareketno")
                               .arg(QLatin1String(m_tur.basTablo), cariFiltresi(QStringLiteral("carino"))));
}

// The list is fetched anew for each step, so documents added or deleted since the last step are
// taken into account.
std::optional<qint64> SatinAlmaSiparisService::gezin(int yon, qint64 gosterilen)
{
    return belgeGezinti(numaralar(), yon, gosterilen);
}

// For display only: a new document gets its number from HareketNoAl inside the save, which
// overwrites whatever hareketNo the caller had set.
QString SatinAlmaSiparisService::sonrakiNo()
{
    return m_dm.HareketNoOku(QLatin1String(m_tur.sayac));
}

// Adds the amounts of this document to the account's balances per currency, converts each sum into
// the account's currency and compares the total with the limit. It is static and takes its data as
// arguments, so it needs no service object. The amounts must already be net or gross as wanted;
// kontrol decides that.
void SatinAlmaSiparisService::limitKontrol(TDm& dm, const QString& cariNo, const QDate& tarih,
                                           const QMap<QString, double>& tutarlar, const satinalma::Kurlar& kurlar)
{
    const double limit = dm.GetCariSiparisLimitList(cariNo);
    // A limit of 0 means no limit: neither balances nor rates are looked at.
    if (limit == 0)
        return;
    // Accounts without a default currency are measured in TL.
    QString hedef = dm.GetCariDefaultPBList(cariNo).trimmed();
    if (hedef.isEmpty())
        hedef = QStringLiteral("TL");
    QMap<QString, double> hepsi = dm.GetCariSiparisBakiyeleri(cariNo, tarih);
    // Blank currencies count as TL and names are trimmed, so that this document's amounts land on
    // the same key as the stored balances and are not treated as a separate currency.
    for (auto it = tutarlar.cbegin(); it != tutarlar.cend(); ++it)
        hepsi[it.key().trimmed().isEmpty() ? QStringLiteral("TL") : it.key().trimmed()] += it.value();
    double toplam = 0;
    for (auto it = hepsi.cbegin(); it != hepsi.cend(); ++it) {
        // converted unrounded: a limit met exactly passes
        const double kc = kurlar.kur(it.key()), kx = kurlar.kur(hedef);
        // An amount already in the target currency needs no rate. Others go through the ratio of
        // the two rates: 100 units at rate 40, measured in a currency at rate 50, add 100 * 40 /
        // 50 = 80. If either rate is missing the check refuses, since leaving the amount out would
        // make the total too low.
        if (it.key() == hedef)
            toplam += it.value();
        else if (kc > 0 && kx > 0)
            toplam += it.value() * kc / kx;
        else
            throw StokRed(QStringLiteral("Seçilen tarihteki kur tanımlı değil!"), QStringLiteral("EdtTarih"));
    }
    // The small allowance absorbs floating-point noise from the conversions: with a limit of 1000,
    // a total of 1000.0000000001 passes and 1000.01 is refused.
    if (limit < toplam - 1e-9)
        throw StokRed(kLimitAsimi, QString());
}

// The first failed check throws, so the sequence decides which message the user sees. It only
// reads, and kaydet calls it before opening the transaction. The limit comes last because it
// relies on the date, the rates and the lines checked before it.
void SatinAlmaSiparisService::kontrol(const Siparis& s)
{
    if (s.cariNo.trimmed().isEmpty())
        throw StokRed(QStringLiteral("CariNo Boş Olamaz!"), QStringLiteral("EdtcariNo"));
    if (!s.tarih.isValid())
        throw StokRed(QStringLiteral("Tarih Boş Olamaz!"), QStringLiteral("EdtTarih"));
    // Both dates must be valid before the range test further down compares them.
    if (!m_tur.teklif) {
        if (!s.basTarih.isValid())
            throw StokRed(QStringLiteral("Başlangıç Tarihi Boş Olamaz!"), QStringLiteral("EdtBasTarih"));
        if (!s.bitTarih.isValid())
            throw StokRed(QStringLiteral("Bitiş Tarihi Boş Olamaz!"), QStringLiteral("EdtBitTarih"));
    }
    if (s.satirlar.isEmpty())
        throw StokRed(QStringLiteral("Ürün Eklemeden İşleme Devam Edemezsiniz"), QStringLiteral("dbgTV"));
    // The end has to lie after the start; a range that begins and ends on the same day is refused
    // as well.
    if (!m_tur.teklif && s.bitTarih <= s.basTarih)
        throw StokRed(QStringLiteral("Bitiş Tarihi Başlangıç Tarihinden Küçük/Eşit Olamaz!"),
                      QStringLiteral("EdtBitTarih"));
    // Written as "not greater than 0" so that NaN is refused along with zero and negative rates.
    // All three are required, even when the lines use a single currency.
    if (!(s.kur1 > 0) || !(s.kur2 > 0) || !(s.kur3 > 0))
        throw StokRed(QStringLiteral("Seçilen tarihteki kur tanımlı değil!"), QStringLiteral("EdtTarih"));
    // A code whose stock name comes back empty is treated like a missing code, so a mistyped code
    // cannot be saved.
    for (const SiparisKalemi& l : s.satirlar)
        if (l.stokKod.trimmed().isEmpty() || m_dm.GetStokKodUnvanList(l.stokKod.trimmed()).isEmpty())
            throw StokRed(QStringLiteral("StokKod Girişi Zorunludur!"), QStringLiteral("dbgTV"));
    // Offers are not measured against the limit.
    if (!m_tur.teklif) {
        QMap<QString, double> tutarlar;
        // Amounts are summed per currency, since they can only be compared after conversion. A
        // line of 250 with 20 percent VAT counts as 300 on a sales order and as 250 on a purchase
        // order.
        for (const SiparisKalemi& l : s.satirlar)
            tutarlar[l.pb] += m_tur.satis ? l.tutar + satirKdv(l) : l.tutar;
        limitKontrol(m_dm, s.cariNo, s.tarih, tutarlar, {s.kur1, s.kur2, s.kur3});
    }
}

// Shared by the line writers and the limit check, so the stored VAT and the one counted against
// the limit agree. 250 at rate 20 gives 50.
double SatinAlmaSiparisService::satirKdv(const SiparisKalemi& l)
{
    return l.tutar * l.kdvOran / 100.0;
}

// Inserts one line, for a new document as well as for lines added in a change. The document's
// hareketNo and id must be set before the call, because both are written into the row.
void SatinAlmaSiparisService::satirYaz(const Siparis& s, const SiparisKalemi& l)
{
    const double kdv = satirKdv(l);
    // The map keys serve as column names and as parameter names, so a new column needs one entry
    // here and no change to the SQL text.
    QVariantMap v{{QStringLiteral("hareketno"), s.hareketNo}, {QStringLiteral("sirano"), l.siraNo},
                  {QStringLiteral("modelkod"), l.modelKod},   {QStringLiteral("barkodno"), l.barkodNo},
                  {QStringLiteral("stokkod"), l.stokKod},     {QStringLiteral("miktar"), l.miktar},
                  {QStringLiteral("birimfiyat"), l.birimFiyat}, {QStringLiteral("parabirimi"), l.pb},
                  {QStringLiteral("tutar"), l.tutar},         {QStringLiteral("sipdurum"), l.durum},
                  {QStringLiteral("kdvoran"), l.kdvOran},     {QStringLiteral("kdvtutar"), kdv},
                  {QStringLiteral("toptutar"), l.tutar + kdv}};
    if (m_tur.teklif || m_tur.satis)
        v.insert(QStringLiteral("guid"), s.id);
    if (!m_tur.teklif) {
        // A new line starts with nothing received; the value in the passed line is ignored. From
        // then on this code does not write the column again, as satirGuncelle leaves it out.
        v.insert(QStringLiteral("bmiktar"), 0.0);
        v.insert(QStringLiteral("tekhno"), l.tekHNo);
        v.insert(QStringLiteral("teksno"), l.tekSNo);
        satirEkKolonlari(v, l);
    }
    // Names and placeholders come from the same key list and therefore line up. The template
    // supplies the first colon and the join the others: keys a and b give "(a, b) Values (:a,
    // :b)".
    const QStringList k = v.keys();
    m_dm.DbWrite.exec(QStringLiteral("Insert Into %1 (%2) Values (:%3)")
                          .arg(QLatin1String(m_tur.detTablo), k.join(QStringLiteral(", ")), k.join(QStringLiteral(", :"))),
                      v);
}

void SatinAlmaSiparisService::satirGuncelle(const Siparis& s, const SiparisKalemi& l)
{
    // in place: bmiktar, bcode, aktif and what the form does not carry stay as stored
    const double kdv = satirKdv(l);
    QVariantMap v{{QStringLiteral("modelkod"), l.modelKod},   {QStringLiteral("barkodno"), l.barkodNo},
                  {QStringLiteral("stokkod"), l.stokKod},     {QStringLiteral("miktar"), l.miktar},
                  {QStringLiteral("birimfiyat"), l.birimFiyat}, {QStringLiteral("parabirimi"), l.pb},
                  {QStringLiteral("tutar"), l.tutar},         {QStringLiteral("kdvoran"), l.kdvOran},
                  {QStringLiteral("kdvtutar"), kdv},          {QStringLiteral("toptutar"), l.tutar + kdv}};
    // Without a choice by the user the state is left out of the Update, so a state set by someone
    // else after loading is not overwritten by the older one held here.
    if (l.durumDegisti)
        v.insert(QStringLiteral("sipdurum"), l.durum);
    if (!m_tur.teklif) {
        v.insert(QStringLiteral("tekhno"), l.tekHNo);
        v.insert(QStringLiteral("teksno"), l.tekSNo);
        satirEkKolonlari(v, l);
    }
    // The Set list is built before the two key values join the map. They are then bound for the
    // Where clause without being assigned themselves.
    QStringList set;
    for (const QString& k : v.keys())
        set << k + QStringLiteral("=:") + k;
    v.insert(QStringLiteral("hareketno"), s.hareketNo);
    v.insert(QStringLiteral("sirano"), l.siraNo);
    m_dm.DbWrite.exec(QStringLiteral("Update %1 Set %2 Where hareketno=:hareketno and sirano=:sirano")
                          .arg(QLatin1String(m_tur.detTablo), set.join(QStringLiteral(", "))),
                      v);
}

// The columns in which purchase and sales orders differ, used by both insert and update so that
// the two write the same set. Callers skip it for offers.
void SatinAlmaSiparisService::satirEkKolonlari(QVariantMap& v, const SiparisKalemi& l) const
{
    if (m_tur.satis) {
        v.insert(QStringLiteral("urunid"), l.urunId);
    } else {
        v.insert(QStringLiteral("smodelkod"), l.sModelKod);
        v.insert(QStringLiteral("partino"), l.partiNo);
    }
}

// Writes the state whatever it was before; the callers decide which lines are due. It must not be
// called for an offer, whose table name is empty.
void SatinAlmaSiparisService::teklifDurumu(qint64 hno, int sno, int durum)
{
    m_dm.DbWrite.exec(QStringLiteral("Update %1 Set sipdurum=:d Where hareketno=:h and sirano=:s")
                          .arg(QLatin1String(m_tur.teklifSatirTablosu)),
                      {{QStringLiteral("d"), durum}, {QStringLiteral("h"), hno}, {QStringLiteral("s"), sno}});
}

// Everything is done on a copy, and s receives the result only after the transaction has returned.
// If anything throws, the caller's object keeps its old number, id and change number, and can be
// corrected and saved again.
qint64 SatinAlmaSiparisService::kaydet(Siparis& s, bool yeni)
{
    kontrol(s);
    Siparis yazilan;
    const QString bas = QLatin1String(m_tur.basTablo), det = QLatin1String(m_tur.detTablo);
    m_dm.writeTransaction([&] {
        // Copied inside the block, so that each run of it begins with the caller's data and not
        // with a number or id from an earlier run.
        yazilan = s;
        // Taken once, so that the date and time stamped on the document belong to the same save.
        const QDate bugun = TDm::GetSqlDate();
        const QTime simdi = TDm::GetSqlTime();
        // Only columns written by insert and update alike go in here. The Set list of a change is
        // built from these keys, so id, hareketno and sip_durum are added in the insert branch
        // alone and a change leaves them as stored.
        QVariantMap h{{QStringLiteral("carino"), yazilan.cariNo},      {QStringLiteral("aciklama"), yazilan.aciklama},
                      {QStringLiteral("ozelsartlar"), yazilan.ozelSartlar}, {QStringLiteral("tarih"), yazilan.tarih},
                      {QStringLiteral("saat"), yazilan.saat},          {QStringLiteral("kur1"), yazilan.kur1},
                      {QStringLiteral("kur2"), yazilan.kur2},          {QStringLiteral("kur3"), yazilan.kur3},
                      {QStringLiteral("yetkili"), yazilan.yetkili},    {QStringLiteral("telefon"), yazilan.telefon},
                      {QStringLiteral("eposta"), yazilan.eposta}};
        if (!m_tur.teklif) {
            h.insert(QStringLiteral("bastarih"), yazilan.basTarih);
            h.insert(QStringLiteral("bittarih"), yazilan.bitTarih);
        }
        if (!m_tur.teklif && m_tur.satis) {
            const QString teklifNo = yazilan.teklifNo.trimmed();
            // "0" stands for no offer taken over, as an empty text is never written.
            h.insert(QStringLiteral("teklifno"), teklifNo.isEmpty() ? QStringLiteral("0") : teklifNo);
            h.insert(QStringLiteral("pono"), yazilan.poNo);
            h.insert(QStringLiteral("vade"), yazilan.vade);
            h.insert(QStringLiteral("satinalmasiparis"), 0);
        } else if (!m_tur.teklif) {
            h.insert(QStringLiteral("sshno"), yazilan.sshNo);
        }
        // offer lines taken over before the change, to give back those no longer ordered
        QList<QPair<qint64, int>> oncekiTeklifler;
        if (yeni) {
            // Id and number are set before the lines, since satirYaz copies both into the rows.
            yazilan.id = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
            yazilan.hareketNo = m_dm.HareketNoAl(QLatin1String(m_tur.sayac));
            for (const SiparisKalemi& l : yazilan.satirlar)
                satirYaz(yazilan, l);
            h.insert(QStringLiteral("id"), yazilan.id);
            h.insert(QStringLiteral("hareketno"), yazilan.hareketNo);
            h.insert(QStringLiteral("sip_durum"), 0);
            h.insert(QStringLiteral("syskullanici"), m_dm.glbKullaniciAdi);
            h.insert(QStringLiteral("systarih"), bugun);
            h.insert(QStringLiteral("syssaat"), simdi);
            const QStringList k = h.keys();
            m_dm.DbWrite.exec(QStringLiteral("Insert Into %1 (%2) Values (:%3)")
                                  .arg(bas, k.join(QStringLiteral(", ")), k.join(QStringLiteral(", :"))),
                              h);
        } else {
            QStringList set;
            for (const QString& k : h.keys())
                set << k + QStringLiteral("=:") + k;
            // These three are added by hand after the loop; were they in the map before it, each
            // would appear twice in the Set list.
            set << QStringLiteral("sysupdkullanici=:sysupdkullanici") << QStringLiteral("sysupdtarih=:sysupdtarih")
                << QStringLiteral("sysupdsaat=:sysupdsaat");
            h.insert(QStringLiteral("sysupdkullanici"), m_dm.glbKullaniciAdi);
            h.insert(QStringLiteral("sysupdtarih"), bugun);
            h.insert(QStringLiteral("sysupdsaat"), simdi);
            // The claim comes before the lines are read or changed, so a refused change number
            // stops the save before any line is touched. It uses the number from s, the one the
            // document was loaded with, and writes the header columns in the same step.
            sahiplen(yazilan.hareketNo, s.degisiklikNo, set.join(QStringLiteral(", ")), h);
            // Reached only when the claim did not throw. The raised number goes back to the caller
            // with the copy, ready for the next save of the same object.
            ++yazilan.degisiklikNo;
            // the stored lines decide what may go: what others received or approved stays
            SqlQuery q = m_dm.DbWrite.query(
                QStringLiteral("Select sirano, %1, sipdurum%2 From %3 Where hareketno=:hareketno")
                    .arg(m_tur.teklif ? QStringLiteral("0") : QStringLiteral("coalesce(bmiktar, 0)"),
                         m_tur.teklif ? QString() : QStringLiteral(", tekhno, teksno"), det));
            q.bind(QStringLiteral("hareketno"), yazilan.hareketNo).exec();
            QSet<int> kalan;
            for (const SiparisKalemi& l : yazilan.satirlar)
                kalan.insert(l.siraNo);
            QSet<int> kayitli;
            // Deletions are collected first and carried out after the loop, so that a protected
            // line found late in the result stops the save before any line is gone.
            QList<int> silinecek;
            while (q.next()) {
                const int sira = q.value(0).toInt();
                kayitli.insert(sira);
                // Noted before the test for kept lines, because a kept line may point to a
                // different offer line now and the earlier one has to be released too. Columns 3
                // and 4 exist in the result only for orders.
                if (!m_tur.teklif && q.value(3).toLongLong() > 0)
                    oncekiTeklifler.append({q.value(3).toLongLong(), q.value(4).toInt()});
                if (kalan.contains(sira))
                    continue;
                // An order line is protected once its stored bmiktar is above 0, an offer line
                // once its state is anything but 0. Only lines dropped from the document come this
                // far; kept ones pass whatever their state.
                if ((!m_tur.teklif && q.value(1).toDouble() > 0) || (m_tur.teklif && q.value(2).toInt() != 0))
                    throw StokRed(kIslemGormus, QStringLiteral("dbgTV"));
                silinecek << sira;
            }
            for (int sira : silinecek)
                m_dm.DbWrite.exec(QStringLiteral("Delete From %1 Where hareketno=:hareketno and sirano=:sirano").arg(det),
                                  {{QStringLiteral("hareketno"), yazilan.hareketNo}, {QStringLiteral("sirano"), sira}});
            for (const SiparisKalemi& l : yazilan.satirlar) {
                // Stored lines are updated and not replaced, so the columns that satirGuncelle
                // leaves out survive the change.
                if (kayitli.contains(l.siraNo))
                    satirGuncelle(yazilan, l);
                else
                    satirYaz(yazilan, l);
            }
            // the linked sales order goes into production with the saved change
            if (!m_tur.teklif && yazilan.satisSiparisNo > 0)
                m_dm.DbWrite.exec(QStringLiteral("Update sss_hr_bassatissiparis Set sip_durum=1 Where hareketno=:h"),
                                  {{QStringLiteral("h"), yazilan.satisSiparisNo}});
        }
        // Runs for new and changed orders alike; for a new one the earlier list is empty and there
        // is nothing to release. If the stored lines pointed to 50/1 and 50/2 and the document now
        // holds 50/2 and 51/1, then 50/1 goes to state 2, and 50/2 and 51/1 go to state 3.
        if (!m_tur.teklif) {
            // offer lines this order took over are passive; those it no longer holds accepted again
            QList<QPair<qint64, int>> simdiki;
            // A tekHNo of 0 marks a line entered without an offer, which has nothing to update.
            for (const SiparisKalemi& l : yazilan.satirlar)
                if (l.tekHNo > 0)
                    simdiki.append({l.tekHNo, l.tekSNo});
            for (const auto& [hno, sno] : oncekiTeklifler)
                if (!simdiki.contains(qMakePair(hno, sno)))
                    teklifDurumu(hno, sno, 2);
            for (const auto& [hno, sno] : simdiki)
                teklifDurumu(hno, sno, 3);
        }
    });
    s = yazilan;
    return s.hareketNo;
}

// Claims the header row for kaydet and sil through belgeyiSahiplen. kaydet passes its header
// columns to be written along with the claim; sil leaves both arguments empty.
void SatinAlmaSiparisService::sahiplen(qint64 hareketNo, qint64 degisiklikNo, const QString& set,
                                       const QVariantMap& degerler)
{
    BelgeTalebi t;
    t.set = set;
    t.degerler = degerler;
    // Turns a refusal into the same exception as the other checks, which also leaves the
    // surrounding transaction.
    t.red = [](const QString& m) { throw StokRed(m); };
    belgeyiSahiplen(m_dm.DbWrite,
                    {QLatin1String(m_tur.basTablo), QStringLiteral("hareketno=:hareketno"),
                     {{QStringLiteral("hareketno"), hareketNo}}, QString()},
                    degisiklikNo, t);
}

// All or nothing: a single protected line keeps the whole document. The checks are made on the
// rows as stored, not on what the form shows.
void SatinAlmaSiparisService::sil(qint64 hareketNo, qint64 degisiklikNo)
{
    const QString bas = QLatin1String(m_tur.basTablo), det = QLatin1String(m_tur.detTablo);
    m_dm.writeTransaction([&] {
        // Claimed first, so a document changed since it was loaded is refused before its lines are
        // looked at.
        sahiplen(hareketNo, degisiklikNo);
        SqlQuery q = m_dm.DbWrite.query(
            QStringLiteral("Select %1, sipdurum%2 From %3 Where hareketno=:hareketno")
                .arg(m_tur.teklif ? QStringLiteral("0") : QStringLiteral("coalesce(bmiktar, 0)"),
                     m_tur.teklif ? QString() : QStringLiteral(", tekhno, teksno"), det));
        q.bind(QStringLiteral("hareketno"), hareketNo).exec();
        // The links are gathered before the delete, because they are stored only in the rows about
        // to disappear.
        QList<QPair<qint64, int>> teklifler;
        while (q.next()) {
            // The same rule as for dropped lines in kaydet, but the columns sit one place further
            // left, as sirano is not selected here.
            if ((!m_tur.teklif && q.value(0).toDouble() > 0) || (m_tur.teklif && q.value(1).toInt() != 0))
                throw StokRed(QStringLiteral("İşlem Görmüş Ürünler Var!"));
            if (!m_tur.teklif && q.value(2).toLongLong() > 0)
                teklifler.append({q.value(2).toLongLong(), q.value(3).toInt()});
        }
        m_dm.DbWrite.exec(QStringLiteral("Delete From %1 Where hareketno=:hareketno").arg(bas),
                          {{QStringLiteral("hareketno"), hareketNo}});
        m_dm.DbWrite.exec(QStringLiteral("Delete From %1 Where hareketno=:hareketno").arg(det),
                          {{QStringLiteral("hareketno"), hareketNo}});
        // Each offer line this order had taken over returns to state 2, the one teklifSecimSql
        // looks for, and can be chosen again.
        for (const auto& [hno, sno] : teklifler)
            teklifDurumu(hno, sno, 2);
    });
}

// Only builds the text; the caller has to bind :carino. Lines already taken over are in state 3
// and so do not appear.
QString SatinAlmaSiparisService::teklifSecimSql(const QString& tip)
{
    // Case and surrounding blanks do not matter, and any type other than "SS" selects the purchase
    // offers.
    const bool satis = tip.trimmed().compare(QLatin1String("SS"), Qt::CaseInsensitive) == 0;
    // The left join keeps offer lines whose stock card is missing; their UNVAN is then null.
    return QStringLiteral("Select d.hareketno as HNO, d.sirano as SNO, b.tarih as \"TARİH\", d.modelkod as MODELKOD, "
                          "s.unvan as UNVAN From %1 d Join %2 b On b.hareketno=d.hareketno Left Join sss_kr_stokkart s "
                          "On s.stokkod=d.stokkod Where d.sipdurum=2 and b.carino=:carino Order By d.hareketno, d.sirano")
        .arg(satis ? QStringLiteral("sss_hr_detsatisteklif") : QStringLiteral("sss_hr_detsatinalmateklif"),
             satis ? QStringLiteral("sss_hr_bassatisteklif") : QStringLiteral("sss_hr_bassatinalmateklif"));
}

// Fills an order line from an offer line, together with the header texts to take over. siraNo and
// durum stay 0, so the caller has to number the line. Nothing is written here: the offer line
// changes state only when the order is saved.
std::optional<SatinAlmaSiparisService::TeklifSatiri> SatinAlmaSiparisService::teklifSatiri(qint64 hno, int sno)
{
    // Tests for an empty table name, which is how the offer kind says that it has no source to
    // take lines from.
    if (!*m_tur.teklifSatirTablosu)
        return std::nullopt;
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("Select d.barkodno, d.stokkod, d.modelkod, d.miktar, d.parabirimi, d.birimfiyat, d.kdvoran, "
                       "b.yetkili, b.telefon, b.eposta, b.aciklama, b.ozelsartlar From %1 d Join %2 b On "
                       "b.hareketno=d.hareketno Where d.hareketno=:h and d.sirano=:s")
            .arg(QLatin1String(m_tur.teklifSatirTablosu), QLatin1String(m_tur.teklifBasTablo)));
    q.bind(QStringLiteral("h"), hno).bind(QStringLiteral("s"), sno).exec();
    if (!q.next())
        return std::nullopt;
    TeklifSatiri t;
    t.satir.barkodNo = q.value(0).toString().trimmed();
    t.satir.stokKod = q.value(1).toString().trimmed();
    t.satir.modelKod = q.value(2).toString().trimmed();
    t.satir.stokUnvan = m_dm.GetStokKodUnvanList(t.satir.stokKod);
    t.satir.miktar = q.value(3).toDouble();
    t.satir.pb = q.value(4).toString().trimmed();
    t.satir.birimFiyat = q.value(5).toDouble();
    t.satir.kdvOran = q.value(6).toInt();
    // Worked out from quantity and price, not read from the offer: 4 at 12.5 gives 50.
    t.satir.tutar = t.satir.miktar * t.satir.birimFiyat;
    // This pair is the link back to the offer; kaydet uses it to make the offer line passive and,
    // later, to release it.
    t.satir.tekHNo = hno;
    t.satir.tekSNo = sno;
    t.yetkili = q.value(7).toString();
    t.telefon = q.value(8).toString();
    t.eposta = q.value(9).toString();
    t.aciklama = q.value(10).toString();
    t.ozelSartlar = q.value(11).toString();
    return t;
}

} // namespace talvo
