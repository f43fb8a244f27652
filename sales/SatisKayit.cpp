/*
 * Checks a sales despatch and writes it, on request together with its invoice and cash receipt.
 * denetle returns the first broken rule, stokKontrol looks at the stock, and kaydet then writes
 * inside one transaction. Callers run the checks first, because kaydet repeats few of them. The
 * lines are written before the header, which stores their totals on insert. A new sale that is
 * closed also gets an invoice, and the receipt then collects the amount the invoice step hands
 * back, so both must stay in step.
 */
#include "sales/SatisKayit.h"

#include "core/DegisiklikDenetimi.h"
#include "core/Dm.h"
#include "core/FaturaMuhasebesi.h"
#include "core/StokCikisi.h"
#include "invoicing/FaturaDeposu.h"
#include "platform/SqlStatement.h"
#include "sales/SatisPara.h"
#include "sales/SevkSatiri.h"
#include "core/SiparisTakip.h"

#include <QHash>
#include <QMap>

namespace talvo {

namespace {

const QString kNolu = QStringLiteral(" no\"lu ");

// Full net unit price: the invoiced part plus the remainder, so 60 and 40 give 100.
double fiyat(const SatisSatiri& s)
{
    return s.birimFiyat + s.bcode;
}

// Account numbers starting with a capital M or S have a row in the account ledger and a separate
// counter account in the voucher. Other numbers are themselves used as the voucher account in
// tahsilYaz.
bool defterHesabi(const QString& cariNo)
{
    return cariNo.startsWith(u'M') || cariNo.startsWith(u'S');
}

double kurOf(const IslemKurlari& k, const QString& pb)
{
    return cevrim::kur(k, pb);
}

IslemKurlari kurlar(const SatisBelgesi& b)
{
    // The order matters: the receipt voucher shows that the three rates stand for USD, EUR and
    // GBP.
    return {b.kur1, b.kur2, b.kur3};
}

// Collects the order links whose states have to be worked out again after the save. Lines without
// an order are left out, and an order line used twice appears twice.
QList<SiparisBaglantisi> baglantilar(const QList<SatisSatiri>& satirlar)
{
    QList<SiparisBaglantisi> l;
    for (const SatisSatiri& s : satirlar)
        if (s.siparisNo > 0)
            l.append({s.siparisNo, s.sipSNo, s.stokKod});
    return l;
}

} // namespace

// Invoiced amount of a line without VAT, rounded per line: 3 pieces at 12.333 give 36.999 and so
// 37.00. A line with no invoiced price counts as 0.
double SatisKapanisi::satir(const SatisSatiri& s) const
{
    return s.birimFiyat > 0 ? satispara::yuvarla2(s.miktar * s.birimFiyat) : 0;
}

// Splits the sale into the invoiced part and the rest, with all line VAT on the invoiced side. Two
// pieces at 60 + 40 with 12 VAT make a total of 212: 120 + 12 = 132 is invoiced and 80 remains.
SatisKapanisi satisKapanisi(const QList<SatisSatiri>& satirlar)
{
    SatisKapanisi k;
    double toplam = 0;
    for (const SatisSatiri& s : satirlar) {
        k.faturali += k.satir(s) + s.kdvTutar;
        toplam += s.topTutar;
    }
    k.kalan = toplam - k.faturali;
    return k;
}

// ---- phase 1 ------------------------------------------------------------------------------

std::optional<SatisRet> baslikDenetimi(const TDm& dm, const QString& depoKod, const QString& cariNo,
                                       const QString& paraBirimi, bool satirVar, double kur1, double kur2, double kur3,
                                       const QString& musteriTemsilci)
{
    // The checks run in a fixed order and the first failure is returned, so the user sees one
    // message and one field at a time.
    if (depoKod.trimmed().isEmpty())
        return SatisRet{QStringLiteral("DepoKod Seçiniz!"), SatisOdak::DepoNo};
    if (cariNo.trimmed().isEmpty())
        return SatisRet{QStringLiteral("CariNo Seçiniz!"), SatisOdak::CariNo};
    if (paraBirimi.trimmed().isEmpty())
        return SatisRet{QStringLiteral("ParaBirimi Seçiniz!"), SatisOdak::ParaBirimi};
    if (!satirVar)
        return SatisRet{QStringLiteral("Ürün Eklemeden İşleme Devam Edemezsiniz")};
    // Written as a negated comparison so that a rate that is not a number is refused along with 0
    // and negative rates.
    if (!(kur1 > 0) || !(kur2 > 0) || !(kur3 > 0))
        return SatisRet{QStringLiteral("Seçilen tarihteki kur tanımlı değil!"), SatisOdak::Tarih};
    // A representative is compulsory only when the MtSec setting is 1.
    if (dm.MtSec == 1 && musteriTemsilci.trimmed().isEmpty())
        return SatisRet{QStringLiteral("Satış Temsilcisi Seçilmedi!"), SatisOdak::Mt};
    return std::nullopt;
}

// Returns the reason for a refusal and the field or line it belongs to, or nothing when the sale
// may be saved. The header is checked first, then the lines, the balance limit and, for a new
// closed sale, what the invoice and receipt will need.
std::optional<SatisRet> SatisKayitService::denetle(const SatisKaydi& k)
{
    const SatisBelgesi& b = k.b;
    SatisService sv(m_dm);
    if (!k.ekle && sv.faturaKayitliMi(b.hareketNo) > 0)
        return SatisRet{kFaturali};
    if (auto r = baslikDenetimi(m_dm, b.depoKod, b.cariNo, b.paraBirimi, !b.satirlar.isEmpty(), b.kur1, b.kur2, b.kur3,
                                b.musteriTemsilci))
        return r;
    // a number typed by hand passes the card rights like a chosen one
    if (!sv.depoGecerli(b.depoKod))
        return SatisRet{QStringLiteral("Girilen Kod Geçerli Değil!"), SatisOdak::DepoNo};
    if (sv.cariUnvani(b.cariNo).isEmpty())
        return SatisRet{QStringLiteral("CariNo Bulunamadı!"), SatisOdak::CariNo};
    if (!cevrim::bilinenParaBirimi(b.paraBirimi))
        return SatisRet{QStringLiteral("ParaBirimi Seçiniz!"), SatisOdak::ParaBirimi};

    SiparisTakip takip(m_dm);
    double brut = 0;
    for (int i = 0; i < b.satirlar.size(); ++i) {
        const SatisSatiri& s = b.satirlar[i];
        // Quantity 0 is accepted; only a negative one is refused. The line index goes back with
        // the refusal so that the caller can point at the line.
        if (s.miktar < 0)
            return SatisRet{QStringLiteral("Miktar Alanı 0 dan Küçük Olamaz!"), SatisOdak::Satir, i};
        // The setting asks for a net price, not for an invoiced one: a line with birimFiyat 0 and
        // bcode 40 passes.
        if (m_dm.SatisBirimFiyat == 1 && !(fiyat(s) > 0))
            return SatisRet{QStringLiteral("BirimFiyat Boş Olamaz!"), SatisOdak::Satir, i};
        if (s.siparisNo != 0) {
            // An empty text from the order check means the order line fits this stock code and
            // account.
            const QString red = takip.kontrol(s.siparisNo, s.stokKod, b.cariNo);
            if (!red.isEmpty())
                return SatisRet{red, SatisOdak::Satir, i};
        }
        brut += s.topTutar;
    }

    // the limit is kept in the account's own currency; the amount goes there at the
    // transaction's rates
    const double limit = m_dm.GetCariBakiyeLimitList(b.cariNo);
    // A limit of 0 means that the account has none, and the balance is not read.
    if (limit != 0) {
        QString pb = m_dm.GetCariDefaultPBList(b.cariNo).trimmed();
        // An account without a usable currency is measured in TL.
        if (pb.isEmpty() || !cevrim::bilinenParaBirimi(pb))
            pb = QStringLiteral("TL");
        const double bakiye = m_dm.GetCariBakiye(b.cariNo, b.tarih, QStringLiteral("0"), pb, QStringLiteral("F"));
        // The goods total gets the header's extra VAT added and its discount taken off before the
        // conversion: 1000 + 50 - 30 makes 1020 in the document currency.
        const double tutar = cevrim::cevir(kurlar(b), b.ekKdv + brut - b.indirilenIskonto, b.paraBirimi, pb);
        // Only going over the limit is refused. With a limit of 1000, a new balance of exactly
        // 1000 passes.
        if (limit < satispara::yuvarla2(bakiye + tutar))
            return SatisRet{QStringLiteral("Cari Bakiye Limit Aşımı!Kayıt Yapılamaz!")};
    }

    // The rest concerns the invoice and the receipt, which are made only for a new sale that is
    // being closed.
    if (!k.ekle || !k.kapat)
        return std::nullopt;
    // Two dots in the cash box field count as nothing chosen.
    if (TDm::BosHesapNo(k.kasaNo.trimmed()) || k.kasaNo.trimmed() == QLatin1String(".."))
        return SatisRet{QStringLiteral("KasaNo Giriniz!"), SatisOdak::KasaNo};
    if (sv.kasaUnvani(k.kasaNo.trimmed()).isEmpty())
        return SatisRet{QStringLiteral("Girilen Kod Geçerli Değil!"), SatisOdak::KasaNo};
    if (k.kasaPb.trimmed().isEmpty() || !cevrim::bilinenParaBirimi(k.kasaPb))
        return SatisRet{QStringLiteral("ParaBirimi Giriniz!"), SatisOdak::KasaPb};
    const SatisKapanisi kap = satisKapanisi(b.satirlar);
    // With both parts at 0 there would be nothing to invoice and nothing to collect.
    if (kap.faturali == 0 && kap.kalan == 0)
        return SatisRet{QStringLiteral("Fiyat Girilmedi!")};
    // Each stock code needs a sales account for its invoice line. faturaYaz tests this again, but
    // finding it here lets the user be taken to the line before anything is written.
    for (int i = 0; i < b.satirlar.size(); ++i) {
        const QString hesap = m_dm.StokSatisHesapNo(b.satirlar[i].stokKod).trimmed();
        if (hesap.isEmpty())
            return SatisRet{QStringLiteral("HesapNo Olmayan Kalemler Var!"), SatisOdak::Satir, i};
        if (TDm::BosHesapNo(hesap))
            return SatisRet{QStringLiteral("HesapNo Seçili Olmayan Modeller Mevcut!Kayıt Yapılamaz!Model/Stok : ") +
                                b.satirlar[i].stokKod,
                            SatisOdak::Satir, i};
    }
    if (TDm::BosHesapNo(m_dm.GetCariOnMhsHesapNo(b.cariNo).trimmed()))
        return SatisRet{QStringLiteral("Cari Kartın Ön Muhasebe Hesap No'su Tanımlı Değil!Kayıt Yapılamaz!"),
                        SatisOdak::CariNo};
    return std::nullopt;
}

// Runs ahead of the transaction because it may put questions to the user; an exception from it
// ends the save.
void SatisKayitService::stokKontrol(const SatisKaydi& k)
{
    const SatisBelgesi& b = k.b;
    if (!k.ekle) {
        // A saved sale has already taken its quantities out of stock, so only the difference to
        // the loaded line is looked at. A line loaded with 5 and now at 7 concerns 2 more pieces.
        for (const SatisSatiri& s : b.satirlar) {
            const double fark = oncekiKayitFarki(k.oSiraNo, k.oStokKod, k.oMiktar, QString::number(s.siraNo), s.stokKod,
                                                 s.miktar);
            if (fark != 0)
                m_dm.KontrolStokEksi(s.stokKod, s.partiNo, s.barkodNo, b.depoKod, fark);
        }
        return;
    }
    // one check per key with what the whole despatch takes out of it
    QList<StokCikisi> cikislar;
    // Lines that share stock code, lot and barcode must be judged together: 3 and 4 pieces can
    // each be available when 7 are not.
    for (const SatisSatiri& s : b.satirlar)
        cikislar.append({s.stokKod, s.partiNo, s.barkodNo, s.miktar, b.depoKod});
    stokCikisKontrol(m_dm, cikislar);
}

// ---- phase 2 ------------------------------------------------------------------------------

SatisKayitSonucu SatisKayitService::kaydet(const SatisKaydi& k)
{
    SatisKayitSonucu sonuc;
    // All writes of the save belong in this block, so that header, lines, orders, invoice and
    // receipt stand or fall together.
    m_dm.writeTransaction([&] {
        sonuc = {};   // a retried save starts over
        SatisService sv(m_dm);
        SiparisTakip takip(m_dm);
        // Built inside the block because degisiklikHazirla extends the list; a repeated run has to
        // begin with a fresh one.
        QList<SiparisBaglantisi> baglar = baglantilar(k.b.satirlar);
        if (k.ekle) {
            const qint64 no = m_dm.HareketNoAl(QStringLiteral("SevkHareketNo"));
            const QString id = yeniFaturaGuid();
            // The lines come first because this call adds up the quantity and the amount that the
            // new header stores.
            satirlariYaz(k, no, id, sonuc.miktar, sonuc.tutar);
            baslikEkle(k, no, id, sonuc.miktar, sonuc.tutar);
            sv.whoIs(QStringLiteral("Ekle"), no, sonuc.miktar, sonuc.tutar);
            // The order states are worked out after the lines have added their quantities to the
            // orders; earlier they would reflect the old quantities.
            takip.SatisDurumKontrol(baglar);
            sonuc.hareketNo = no;
            if (k.kapat) {
                double tahsil = 0;
                bool faturali = false;
                // Besides the invoice number this call returns, through its last two arguments,
                // the amount to collect and whether an invoiced part exists. The receipt needs
                // both.
                sonuc.sistemNo = faturaYaz(k, no, tahsil, faturali);
                sonuc.kasaIslemNo = tahsilYaz(k, no, tahsil, faturali);
            }
            return;
        }
        const qint64 no = k.b.hareketNo;
        // Must come before the new lines are written: it claims the header, takes the old
        // quantities off the orders and deletes the old lines.
        degisiklikHazirla(k, baglar);
        satirlariYaz(k, no, k.b.id, sonuc.miktar, sonuc.tutar);
        baslikGuncelle(k);
        sv.whoIs(QStringLiteral("Değiştir"), no, sonuc.miktar, sonuc.tutar);
        takip.SatisDurumKontrol(baglar);
        sonuc.hareketNo = no;
    });
    return sonuc;
}

// Inserts the lines and adds to miktar and tutar without resetting them, so the caller has to pass
// both as 0; kaydet does this by clearing its result at the start of each run.
void SatisKayitService::satirlariYaz(const SatisKaydi& k, qint64 no, const QString& id, double& miktar, double& tutar)
{
    const SatisBelgesi& b = k.b;
    const IslemKurlari kur = kurlar(b);
    SiparisTakip takip(m_dm);
    // One prepared statement serves all lines and is bound again for each. The shared column list
    // and the four-currency parameters come from satispara, so their order has to match the
    // parameters written here.
    SqlQuery q = m_dm.DbWrite.query(
        QStringLiteral("insert into sss_hr_detsevk (%1, tekhno, teksno, sipsno) values (:id, :h, :sira, :depo, :mt, "
                       ":model, :barkod, :sip, :stok, :parti, :miktar, :lf, :isk, :iskt, :bf, :bcode, :pb, :tutar, "
                       ":kdvoran, :kdv, :top, %2, :tkm, :tkmno, :tkmkod, :tkmad, :tekhno, :teksno, :sipsno)")
            .arg(satispara::kSevkSatirKolonlari, satispara::kDortKolonParametreleri));
    QHash<QString, QString> modelAdlari;   // one look-up per model
    const auto modelAdi = [&](const QString& model) {
        auto it = modelAdlari.find(model);
        if (it == modelAdlari.end())
            it = modelAdlari.insert(model, m_dm.GetModelKodUnvanList(model));
        return it.value();
    };
    for (const SatisSatiri& s : b.satirlar) {
        // This local value is the full net price, while the bcode column further down receives
        // only the remainder held in s.bcode.
        const double bcode = fiyat(s);
        // Gaps are filled while binding: a line without a warehouse takes the header's, and one
        // without a list price takes its net price. Negative discounts are stored as 0. A set line
        // is filed under its set number, such as Takım3, and other lines under their model code
        // and title.
        QVariantMap v{{QStringLiteral("id"), id},
                      {QStringLiteral("h"), no},
                      {QStringLiteral("sira"), s.siraNo},
                      {QStringLiteral("depo"), s.depoKod.trimmed().isEmpty() ? b.depoKod : s.depoKod},
                      {QStringLiteral("mt"), b.musteriTemsilci},
                      {QStringLiteral("model"), s.modelKod},
                      {QStringLiteral("barkod"), s.barkodNo},
                      {QStringLiteral("sip"), s.siparisNo},
                      {QStringLiteral("stok"), s.stokKod},
                      {QStringLiteral("parti"), s.partiNo},
                      {QStringLiteral("miktar"), s.miktar},
                      {QStringLiteral("lf"), s.listeFiyat > 0 ? s.listeFiyat : bcode},
                      {QStringLiteral("isk"), s.iskonto > 0 ? s.iskonto : 0.0},
                      {QStringLiteral("iskt"), s.iskTutar > 0 ? s.iskTutar : 0.0},
                      {QStringLiteral("bf"), s.birimFiyat},
                      {QStringLiteral("bcode"), s.bcode},
                      {QStringLiteral("pb"), b.paraBirimi},
                      {QStringLiteral("tutar"), satispara::yuvarla2(s.tutar)},
                      {QStringLiteral("kdvoran"), s.kdvOran},
                      {QStringLiteral("kdv"), satispara::yuvarla2(s.kdvTutar)},
                      {QStringLiteral("top"), satispara::yuvarla2(s.topTutar)},
                      {QStringLiteral("tkm"), s.tkm ? 1 : 0},
                      {QStringLiteral("tkmno"), s.tkmNo},
                      {QStringLiteral("tkmkod"), s.tkm ? QStringLiteral("Takım") + QString::number(s.tkmNo) : s.modelKod},
                      {QStringLiteral("tkmad"), s.tkm ? QStringLiteral("Takım") + QString::number(s.tkmNo)
                                                      : modelAdi(s.modelKod)},
                      {QStringLiteral("tekhno"), s.tekHNo},
                      {QStringLiteral("teksno"), s.tekSNo},
                      {QStringLiteral("sipsno"), s.sipSNo}};
        // Adds the values in the four currencies. The amounts go in unrounded, so that rounding to
        // the document currency does not carry over into the other columns.
        satispara::dortKolonBagla(v, kur, {s.listeFiyat, bcode, s.tutar, s.kdvTutar, s.topTutar}, b.paraBirimi);
        q.bindAll(v).exec();
        // Raises the delivered quantity on the order line. A later edit takes it back through
        // siparisleriGeriVer before the new quantity is added.
        if (s.siparisNo > 0)
            takip.SiparisGuncelle(s.siparisNo, s.sipSNo, QStringLiteral("Ekle"), s.miktar);
        miktar += s.miktar;
        tutar += s.topTutar;
    }
}

namespace {

// The header columns both the insert and the update write.
QVariantMap baslikDegerleri(const SatisBelgesi& b, qint64 no)
{
    // The keys serve both as column names and as parameter names, since the insert and the update
    // are built from them. The numbers of the extra VAT and discount postings start at 0, and
    // faturaYaz fills them in when the sale is closed. The despatch note number is the movement
    // number itself.
    return {{QStringLiteral("magaza_kod"), b.magazaKod},
            {QStringLiteral("hareketno"), no},
            {QStringLiteral("carino"), b.cariNo},
            {QStringLiteral("depokod"), b.depoKod},
            {QStringLiteral("musteritemsilci"), b.musteriTemsilci},
            {QStringLiteral("aciklama"), b.aciklama},
            {QStringLiteral("parabirimi"), b.paraBirimi},
            {QStringLiteral("tarih"), b.tarih},
            {QStringLiteral("saat"), b.saat},
            {QStringLiteral("irsaliyeno"), no},
            {QStringLiteral("eklenecekkdv"), b.ekKdv},
            {QStringLiteral("eklenecekkdvhareket"), 0},
            {QStringLiteral("indirileniskonto"), b.indirilenIskonto},
            {QStringLiteral("indirileniskontohareket"), 0},
            {QStringLiteral("kur1"), b.kur1},
            {QStringLiteral("kur2"), b.kur2},
            {QStringLiteral("kur3"), b.kur3},
            {QStringLiteral("iadehareketno"), b.iadeHareketNo},
            {QStringLiteral("ulke"), b.ulke},
            {QStringLiteral("takim"), b.takim},
            {QStringLiteral("durum"), b.durum},
            {QStringLiteral("durumtarih"), TDm::GetSqlDate()},
            {QStringLiteral("durumsaat"), TDm::GetSqlTime()},
            {QStringLiteral("fb_carino"), b.fbCariNo},
            {QStringLiteral("fb_musteri"), b.fbMusteri},
            {QStringLiteral("fb_yetkili"), b.fbYetkili},
            {QStringLiteral("fb_vergino"), b.fbVergiNo},
            {QStringLiteral("fb_vergidairesi"), b.fbVergiDairesi},
            {QStringLiteral("fb_tel"), b.fbTel},
            {QStringLiteral("fb_semt"), b.fbSemt},
            {QStringLiteral("fb_il"), b.fbIl},
            {QStringLiteral("fb_ulke"), b.fbUlke},
            {QStringLiteral("fb_adres"), b.fbAdres},
            {QStringLiteral("odemedurum"), b.odemeDurum},
            {QStringLiteral("sipvade"), b.sipVade}};
}

} // namespace

// Adds the columns that belong to creation alone. ilkmik and ilktut keep the first saved quantity
// and amount, because the update does not write them.
void SatisKayitService::baslikEkle(const SatisKaydi& k, qint64 no, const QString& id, double miktar, double tutar)
{
    QVariantMap v = baslikDegerleri(k.b, no);
    v.insert(QStringLiteral("id"), id);
    v.insert(QStringLiteral("syskullanici"), m_dm.glbKullaniciAdi);
    v.insert(QStringLiteral("systarih"), TDm::GetSqlDate());
    v.insert(QStringLiteral("syssaat"), TDm::GetSqlTime());
    // 0 stands for not invoiced; faturaYaz puts the invoice number here within the same
    // transaction.
    v.insert(QStringLiteral("link_faturasistemno"), 0);
    v.insert(QStringLiteral("ilkmik"), miktar);
    v.insert(QStringLiteral("ilktut"), tutar);
    v.insert(QStringLiteral("silindi"), 0);
    v.insert(QStringLiteral("kayit_form"), kSatisFormNo);
    m_dm.DbWrite.exec(insertStatement(QStringLiteral("sss_hr_bassevk"), v), v);
}

// Prepares a saved sale for being written anew. The order of steps matters: claim the header, give
// the quantities back to the orders, remove the extra postings, and delete the lines last.
void SatisKayitService::degisiklikHazirla(const SatisKaydi& k, QList<SiparisBaglantisi>& baglar)
{
    const qint64 no = k.b.hareketNo;
    // claim the header first: only while it is as loaded, still live, not invoiced and ours
    BelgeTalebi t;
    // Accepts a header written by this form or one with no form number; a despatch owned by
    // another form is not claimed.
    t.kosul = QStringLiteral("coalesce(h.link_faturasistemno,0)<=0 and coalesce(h.kayit_form,0) in (0, %1) and not (%2)")
                  .arg(kSatisFormNo)
                  .arg(SatisService::canliFaturaKosulu());
    // Writing the current user's name is the update that makes the claim.
    t.set = QStringLiteral("sysupdkullanici=:u");
    t.degerler = {{QStringLiteral("u"), m_dm.glbKullaniciAdi}};
    // Reads the header again to name the exact reason of a refusal: another form wrote it, or it
    // already has an invoice. When the row is missing this part gives no reason.
    t.kilitler = [&] {
        SqlQuery q = m_dm.DbWrite.query(
            QStringLiteral("select coalesce(kayit_form,0), case when coalesce(h.link_faturasistemno,0)>0 or %1 then 1 "
                           "else 0 end from sss_hr_bassevk h where h.hareketno=:h")
                .arg(SatisService::canliFaturaKosulu()));
        q.bind(QStringLiteral("h"), no).exec();
        if (!q.next())
            return;
        const QString baska = SatisService::yazanBaskaMesaji(q.value(0).toInt(), QStringLiteral("değiştirilemez"));
        if (!baska.isEmpty())
            throw SatisRed(baska);
        if (q.value(1).toInt() == 1)
            throw SatisRed(kFaturali);
    };
    t.red = [](const QString& m) { throw SatisRed(m); };
    // Stands ahead of the changes below, so a refused claim leaves the orders and the lines as
    // they were.
    belgeyiSahiplen(m_dm.DbWrite, SatisService::saklanan(no), k.b.degisiklikNo, t);

    // the stored quantities go back off their orders; the stored lines' orders get their
    // states too, also when a line was removed
    SatisService sv(m_dm);
    // Also extends baglar with the orders of the stored lines. An order whose line the user
    // removed is no longer in the new list, yet its state has to be worked out again.
    sv.siparisleriGeriVer(no, baglar);

    // the extra VAT and discount postings of an earlier closing go; the header's numbers
    // become 0 with the header update
    sv.ekHareketleriSil(no);
    // The lines may go only now, because giving back the order quantities depends on what they
    // hold.
    m_dm.DbWrite.exec(QStringLiteral("delete from sss_hr_detsevk where hareketno=:h"), {{QStringLiteral("h"), no}});
}

// Writes the shared header columns and the change stamp. Creation data, the id and the first
// totals are not in the map and so keep their values.
void SatisKayitService::baslikGuncelle(const SatisKaydi& k)
{
    QVariantMap v = baslikDegerleri(k.b, k.b.hareketNo);
    v.insert(QStringLiteral("sysupdkullanici"), m_dm.glbKullaniciAdi);
    v.insert(QStringLiteral("sysupdtarih"), TDm::GetSqlDate());
    v.insert(QStringLiteral("sysupdsaat"), TDm::GetSqlTime());
    QStringList set;
    // Each column becomes a pair such as aciklama=:aciklama. The movement number is left out of
    // the list because it is the key, but it stays in the map for the where clause.
    for (const QString& c : v.keys())
        if (c != QLatin1String("hareketno"))
            set << c + QStringLiteral("=:") + c;
    m_dm.DbWrite.exec(QStringLiteral("update sss_hr_bassevk set %1 where hareketno=:hareketno")
                          .arg(set.join(QStringLiteral(", "))),
                      v);
}

// ---- the invoice of a closed sale -----------------------------------------------------------

qint64 SatisKayitService::faturaYaz(const SatisKaydi& k, qint64 no, double& tahsil, bool& faturali)
{
    // Makes the invoice of a closed sale in the cash box currency, with its ledger rows and
    // vouchers, and links it to the despatch. Through tahsil and faturali it tells tahsilYaz what
    // to collect and how to mark it.
    const SatisBelgesi& b = k.b;
    const IslemKurlari kur = kurlar(b);
    const IslemKurlariUcu ucu{b.kur1, b.kur2, b.kur3};
    // Both codes are trimmed and put in capitals before they are compared, so usd and USD need no
    // conversion. The factor f is the document rate over the cash box rate: with USD at 32 and EUR
    // at 40, a USD sale paid in EUR has f = 0.8, and 100 USD become 80 EUR.
    const QString cpb = k.kasaPb.trimmed().toUpper();
    const QString dpb = b.paraBirimi.trimmed().toUpper();
    // document currency into the account's, unrounded
    const double f = cpb == dpb ? 1.0 : kurOf(kur, dpb) / kurOf(kur, cpb);
    const SatisKapanisi kap = satisKapanisi(b.satirlar);

    // the stored value + 1 is never used: the invoice takes the one after it
    m_dm.HareketNoAl(QStringLiteral("FaturaSistemNo"));
    const qint64 sistemNo = m_dm.HareketNoAl(QStringLiteral("FaturaSistemNo"));
    m_dm.HareketNoAl(QStringLiteral("CariHareket"));
    const QString noMetni = QString::number(no);

    const QString guid = yeniFaturaGuid();
    QList<FaturaSatiri> satirlar;
    QHash<QString, QString> hesaplar;   // one look-up per stock code
    for (const SatisSatiri& s : b.satirlar) {
        auto it = hesaplar.find(s.stokKod);
        if (it == hesaplar.end())
            it = hesaplar.insert(s.stokKod, m_dm.StokSatisHesapNo(s.stokKod).trimmed());
        const QString hesap = it.value();
        // Thrown instead of returned, because the despatch is already written at this point and
        // the exception has to undo it together with the invoice.
        if (TDm::BosHesapNo(hesap))
            throw Error(QStringLiteral("HesapNo Seçili Olmayan Modeller Mevcut!Kayıt Yapılamaz!Model/Stok : ") + s.stokKod);
        // The invoiced part of the line, calculated as in satisKapanisi. The rest of the line
        // amount goes to tcode: with 120 invoiced out of 200, tutar gets 120 and tcode 80, each
        // times f.
        const double a = kap.satir(s);
        FaturaSatiri l;
        l.siraNo = s.siraNo;
        l.musteriTemsilci = b.musteriTemsilci;
        l.stokKod = s.stokKod;
        l.hesapNo = hesap;
        l.miktar = s.miktar;
        l.birimFiyat = s.birimFiyat * f;
        l.bcode = s.bcode * f;
        l.tutar = a * f;
        l.tcode = (s.tutar - a) * f;
        l.kdvOran = s.kdvOran;
        l.kdvTutar = s.kdvTutar * f;
        l.topTutar = s.topTutar * f;
        l.paraBirimi = cpb;
        satirlar << l;
    }

    FaturaBaslik h;
    h.sistemno = sistemNo;
    h.id = guid;
    h.faturano = noMetni;
    h.tip = QStringLiteral("SF");
    h.tarih = h.dtarih = b.tarih;
    h.dsaat = b.saat;
    h.carino = b.cariNo;
    h.aciklama = b.aciklama;
    h.originTablo = QStringLiteral("SEVK");
    // The list of source documents ends each number with a comma, so despatch 57 is written as 57,
    // with the comma kept.
    h.originIdler = noMetni + QLatin1Char(',');
    h.sysTarih = TDm::GetSqlDate();
    h.sysSaat = TDm::GetSqlTime();
    h.sysKullanici = m_dm.glbKullaniciAdi;
    h.kur[0] = b.kur1;
    h.kur[1] = b.kur2;
    h.kur[2] = b.kur3;
    h.paraBirimi = cpb;

    // the ledger rows carry what the invoice's vouchers post to the account: the remainder
    // above the invoiced prices and the invoiced part with its VAT, from the same lines
    const MhsFatura mf = muhasebeFaturasi(m_dm, h, satirlar);
    const FaturaCariTutari t = faturaCariTutari(mf, cpb);
    // what rounds to a kuruş is posted, below 0 as well (on the other side), as the vouchers post it
    const double kalan = TDm::round2(t.ikinci) != 0 ? t.ikinci : 0.0;
    // Amounts that round to 0 are set to exactly 0, which the tests below rely on to leave out
    // empty ledger rows.
    const double faturaTutari = TDm::round2(t.resmi) != 0 ? t.resmi : 0.0;

    // Holds what the ledger rows of this sale have in common; each row starts as a copy and adds
    // its own number, amount and text.
    CariKayit ortak;
    ortak.cariNo = b.cariNo;
    ortak.kur = ucu;
    ortak.tarih = b.tarih;
    ortak.saat = b.saat;
    ortak.originTablo = QStringLiteral("Sevk");
    ortak.sistemNo = sistemNo;

    // Collects the ledger rows in memory; they are handed over at the end by faturaMuhasebesiYaz,
    // together with the vouchers.
    MuhasebeKaydi posting;
    QString linkler;
    // Adds one debit row for a part of the sale and notes its number. The remainder falls due
    // after 1 day and the invoiced part after 30, counted from the document date.
    const auto satisSatiri = [&](double tutar, const char* drm, const char* tn, int gun) {
        CariKayit c = ortak;
        c.hareketNo = m_dm.HareketNoAl(QStringLiteral("CariHareket"));
        c.borc = true;
        c.tutar = c.eslesmeTutari = tutar;
        c.pb = cpb;
        c.drm = QLatin1String(drm);
        c.aciklama = noMetni + QStringLiteral(" no\"lu Sevk ") + QLatin1String(tn) + QLatin1Char(' ') + b.aciklama +
                     QLatin1Char(' ') + b.magazaKod;
        c.vade = b.tarih.addDays(gun);
        posting.defter << faturaDefterSatiri(m_dm, c);
        linkler += QString::number(c.hareketNo) + QLatin1Char(',');
    };
    if (kalan != 0)
        satisSatiri(kalan, "2", "T2", 1);
    if (faturaTutari != 0)
        satisSatiri(faturaTutari, "1", "T1", 30);
    // The numbers form a list such as 101,102, and must be in the header before depo writes it.
    h.linkCariHareketNolar = linkler;

    // extra VAT and discount stay in the document currency and have no voucher line
    qint64 ekKdv = 0, ekIsk = 0;
    // Adds a row for an extra amount and returns its number for the despatch header. fisDisi
    // carries the reason why the row has no voucher line.
    const auto ekSatir = [&](double tutar, bool borc, const QString& metin, const QString& neden) {
        CariKayit c = ortak;
        c.hareketNo = m_dm.HareketNoAl(QStringLiteral("CariHareket"));
        c.borc = borc;
        c.tutar = c.eslesmeTutari = tutar;
        c.pb = dpb;
        c.drm = QStringLiteral("2");
        c.aciklama = noMetni + kNolu + metin;
        c.vade = b.tarih;
        c.fisDisi = neden;
        posting.defter << faturaDefterSatiri(m_dm, c);
        return c.hareketNo;
    };
    // The extra VAT is a debit and the discount a credit. An amount of 0 or less makes no row and
    // leaves its number at 0.
    if (b.ekKdv > 0)
        ekKdv = ekSatir(b.ekKdv, true, QStringLiteral(" Kdv Eklentisi "), QStringLiteral("sevk KDV eklentisi"));
    if (b.indirilenIskonto > 0)
        ekIsk = ekSatir(b.indirilenIskonto, false, QStringLiteral(" Satis İskontosu "),
                        QStringLiteral("sevk satış iskontosu"));

    FaturaDeposu depo(m_dm);
    depo.satirlariYaz(sistemNo, guid, satirlar);
    depo.baslikEkle(h);
    m_dm.HareketNoGuncelle(QStringLiteral("SatisFaturasi"), no);
    // From this update on the despatch counts as invoiced, and denetle and the header claim refuse
    // to change it. The two posting numbers are kept so that they can be found and removed again.
    m_dm.DbWrite.exec(QStringLiteral(" Update sss_hr_bassevk set link_faturasistemno = :sistemno,eklenecekkdvhareket=:kdv,"
                                     "indirileniskontohareket=:isk Where hareketno=:no"),
                      {{QStringLiteral("sistemno"), sistemNo},
                       {QStringLiteral("kdv"), ekKdv},
                       {QStringLiteral("isk"), ekIsk},
                       {QStringLiteral("no"), no}});
    faturaMuhasebesiYaz(m_dm, posting, mf);

    // what the invoicing posted is what the receipt collects, so the sale leaves 0 behind
    tahsil = (kalan + faturaTutari) +
             ((b.ekKdv > 0 ? b.ekKdv : 0.0) - (b.indirilenIskonto > 0 ? b.indirilenIskonto : 0.0)) * f;
    // Example for the amount to collect, with f = 1: a remainder of 80, an invoiced part of 132,
    // extra VAT of 10 and a discount of 5 give 80 + 132 + 10 - 5 = 217. The flag depends on the
    // invoiced part alone.
    faturali = faturaTutari != 0;
    return sistemNo;
}

// ---- the closing cash receipt ---------------------------------------------------------------

qint64 SatisKayitService::tahsilYaz(const SatisKaydi& k, qint64 no, double tahsil, bool faturali)
{
    // Records the payment that closes the sale: a receipt line and header, a voucher of two lines
    // and, for a ledger account, a credit row against the debits of faturaYaz.
    const SatisBelgesi& b = k.b;
    const IslemKurlari kur = kurlar(b);
    const QString pb = k.kasaPb.trimmed().toUpper();
    const QString kasaNo = k.kasaNo.trimmed();
    const qint64 islemNo = m_dm.HareketNoAl(QStringLiteral("KasaIslemNo"));
    const qint64 fisNo = m_dm.HareketNoAl(QStringLiteral("OnMhsFis"));
    const QString guid = yeniFaturaGuid();
    const QString metin = QString::number(islemNo) + QStringLiteral(" no\"lu Kasa Tahsil ");
    const QDate bugun = TDm::GetSqlDate();
    const QTime simdi = TDm::GetSqlTime();

    MuhasebeKaydi posting;
    posting.belge = metin.trimmed();
    // fis and f refer into the list of vouchers, so another voucher added while they are in use
    // could leave them invalid.
    MuhasebeFisi& fis = posting.fisler.emplace_back();
    TDm::BasFisRow& f = fis.baslik;
    f.HareketNo = fisNo;
    f.Tarih = b.tarih;
    // The voucher carries the document date but the present time, while the receipt header further
    // down takes date and time from the document.
    f.Saat = simdi;
    f.KurUsd = f.KurN[0] = b.kur1;
    f.KurEUR = f.KurN[1] = b.kur2;
    f.KurGBP = f.KurN[2] = b.kur3;
    f.OriginTablo = QStringLiteral("KASA");
    f.OriginTip = QStringLiteral("KASATAHSIL");
    f.OriginID = QString::number(islemNo);
    f.Drm = QStringLiteral("1");
    f.TTM = QStringLiteral("TAHSIL");
    f.GunlukFisNo = -1;
    f.SysTarih = bugun;
    f.SysSaat = simdi;
    f.SysKullanici = m_dm.glbKullaniciAdi;

    const bool defter = defterHesabi(b.cariNo);
    // a ledger account's number leaves one unused before and after it
    m_dm.HareketNoAl(QStringLiteral("CariHareket"));
    if (defter)
        m_dm.HareketNoAl(QStringLiteral("CariHareket"));
    // This is the number the ledger row really uses, and the receipt line below refers to it. The
    // order of these draws decides which number that is.
    const qint64 cariNo = m_dm.HareketNoAl(QStringLiteral("CariHareket"));

    // The receipt line points to the ledger row by number. An account without a ledger row gets 0
    // here.
    m_dm.DbWrite.exec(QStringLiteral(
                          " insert into om_hr_detkasatahsil  (id,HareketNo,SiraNo,HesapNo,Tutar,  DetAciklama,Karsiliksiz,"
                          "link_carihareketno,cari_pb)  values  (:id,:HareketNo,:SiraNo,:HesapNo,:Tutar,  :DetAciklama,"
                          ":Karsiliksiz,:link_carihareketno,:cari_pb) "),
                      {{QStringLiteral("id"), guid},
                       {QStringLiteral("HareketNo"), islemNo},
                       {QStringLiteral("SiraNo"), 1},
                       {QStringLiteral("HesapNo"), b.cariNo},
                       {QStringLiteral("Tutar"), tahsil},
                       {QStringLiteral("DetAciklama"), metin},
                       {QStringLiteral("Karsiliksiz"), QStringLiteral("0")},
                       {QStringLiteral("link_carihareketno"), defter ? QString::number(cariNo) : QStringLiteral("0")},
                       {QStringLiteral("cari_pb"), pb}});

    // The amount is split into the four currencies once and both voucher lines take the same
    // figures, so debit and credit agree in each currency without rounding differences.
    const DortParaTutari d = satispara::dortParaBol(kur, tahsil, pb);
    // A ledger account is posted through the accounting number on its card, which denetle has
    // required to be filled; other accounts are posted directly.
    const QString karsi = defter ? m_dm.GetCariOnMhsHesapNo(b.cariNo) : b.cariNo;
    // The first line debits the cash box and the second credits the counter account with the same
    // amount.
    for (int sira = 1; sira <= 2; ++sira) {
        TDm::DetFisRow r;
        r.SiraNo = sira;
        r.HesapNo = sira == 1 ? kasaNo : karsi;
        if (sira == 1)
            fisBorcu(r, tahsil, d.tl, d.usd, d.eur, d.gbp);
        else
            fisAlacagi(r, tahsil, d.tl, d.usd, d.eur, d.gbp);
        r.ParaBirimi = r.DParaBirimi = pb;
        r.Aciklama = k.cariUnvan + QLatin1Char(' ') + b.aciklama;
        // The customer account is attached only to the credit line, and only when it has a ledger
        // row; the cash line is passed without one.
        fis.ekle(r, sira == 2 && defter ? b.cariNo : QString());
    }

    if (defter) {
        TDm::CariHareketRow c;
        c.HareketNo = cariNo;
        c.CariNo = b.cariNo;
        c.Tarih = b.tarih;
        c.Saat = simdi;
        c.Tip = QStringLiteral("1");
        // Takes the same mark as the debit row it belongs to: 1 when an invoiced part was posted,
        // 2 when there was only a remainder.
        c.Drm = faturali ? QStringLiteral("1") : QStringLiteral("2");
        c.Aciklama = metin;
        c.Vade = b.tarih;
        c.ParaBirimi = c.DParaBirimi = pb;
        c.Kur = kurOf(kur, pb);
        c.KurN[0] = b.kur1;
        c.KurN[1] = b.kur2;
        c.KurN[2] = b.kur3;
        c.OriginTablo = QStringLiteral("KASATAHSIL");
        c.OriginID = QString::number(islemNo);
        // The credit equals the sum of the debits in the cash box currency, less the discount row,
        // which is how the closed sale comes to 0.
        defterAlacagi(c, tahsil, d.tl, d.usd, d.eur, d.gbp);
        c.SysTarih = bugun;
        c.SysSaat = simdi;
        c.SysKullanici = m_dm.glbKullaniciAdi;
        posting.ekle(c);
    }
    muhasebeYaz(m_dm, posting);
    if (defter)
        m_dm.HareketNoAl(QStringLiteral("CariHareket"));

    // The receipt header ties the pieces together: shn holds the despatch number, link_onmhsfisno
    // the voucher, and the id is the one already given to the receipt line.
    m_dm.DbWrite.exec(
        QStringLiteral(" insert into om_hr_baskasatahsil  (id,hareketno,kasano,tarih,saat,parabirimi,aciklama,"
                       "link_onmhsfisno,  shn,systarih,syssaat,syskullanici,ht,drm,kur1,kur2,kur3,silindi,kayit_form)  "
                       "values  (:id,:hareketno,:kasano,:tarih,:saat,:parabirimi,:aciklama,:link_onmhsfisno,  :shn,"
                       ":systarih,:syssaat,:syskullanici,:ht,:drm,:kur1,:kur2,:kur3,0,:kf) "),
        {{QStringLiteral("id"), guid},
         {QStringLiteral("hareketno"), islemNo},
         {QStringLiteral("kasano"), kasaNo},
         {QStringLiteral("tarih"), b.tarih},
         {QStringLiteral("saat"), b.saat},
         {QStringLiteral("parabirimi"), pb},
         {QStringLiteral("aciklama"), metin},
         {QStringLiteral("link_onmhsfisno"), QString::number(fisNo)},
         {QStringLiteral("shn"), no},
         {QStringLiteral("systarih"), bugun},
         {QStringLiteral("syssaat"), simdi},
         {QStringLiteral("syskullanici"), m_dm.glbKullaniciAdi},
         {QStringLiteral("ht"), 1},
         {QStringLiteral("drm"), QStringLiteral("1")},
         {QStringLiteral("kur1"), b.kur1},
         {QStringLiteral("kur2"), b.kur2},
         {QStringLiteral("kur3"), b.kur3},
         {QStringLiteral("kf"), kSatisFormNo}});
    return islemNo;
}

} // namespace talvo
