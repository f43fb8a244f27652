/*
 * Prices and stores the lines of a purchase document or its return; the SatinAlmaTuru row given to
 * the constructor decides which. Prices come from the stock card or a price list by the user's
 * settings, and card prices are cached until kartFiyatlariniUnut. Saving runs kontrol, then
 * kayitDegerleri on a copy, then the engine in m_belgeler with the hook matching the row. On that
 * path bcode changes meaning: entered, it is the net price; stored, it is the net price less
 * birimfiyat, and oku adds the two again.
 */
#include "purchasing/SatinAlmaService.h"

#include "core/Dm.h"
#include "platform/Database.h"
#include "shell/MenuServicePrefs.h"
#include "stock/movements/StokBelgesiForm.h"

#include <algorithm>

namespace talvo {

namespace {

// The amounts kept once per currency, under keys such as usd_tutar. This list and kCevrimler must
// stay above the document rows below: their static initialisation calls satirKolonlari, which
// reads both, and objects of one source file are initialised in order of definition.
const QStringList kFiyatlar{QStringLiteral("listefiyat"), QStringLiteral("birimfiyat"), QStringLiteral("tutar"),
                            QStringLiteral("kdvtutar"), QStringLiteral("toptutar")};
const QStringList kCevrimler{QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP")};

// Eleven fixed columns, four more for the purchase document and 4 currencies times 5 amounts: 35
// columns there, 31 for the return.
QVariantMap satirKolonlari(bool iade)
{
    QVariantMap m{{QStringLiteral("siparisno"), 0},        {QStringLiteral("parabirimi"), QStringLiteral("TL")},
                  {QStringLiteral("listefiyat"), 0.0},
                  {QStringLiteral("iskonto"), 0.0},        {QStringLiteral("iskontotutar"), 0.0},
                  {QStringLiteral("birimfiyat"), 0.0},     {QStringLiteral("bcode"), 0.0},
                  {QStringLiteral("tutar"), 0.0},          {QStringLiteral("kdvoran"), 8.0},
                  {QStringLiteral("kdvtutar"), 0.0},       {QStringLiteral("toptutar"), 0.0}};
    // the return's lines carry no note and no order or production link
    if (!iade) {
        m.insert(QStringLiteral("aciklama"), QStringLiteral(""));
        for (const char* k : {"tekhno", "teksno", "sipsno"})
            m.insert(QLatin1String(k), 0);
    }
    for (const QString& pb : kCevrimler)
        for (const QString& f : kFiyatlar)
            m.insert(pb.toLower() + u'_' + f, 0.0);
    return m;
}

const StokBelgeTuru kSatinAlma{241000, "TFrmSatinAlma", "SATIN ALMA", "sss_hr_basmalgiris", "sss_hr_detmalgiris",
                               "MalGirisHareketNo", "SATIN_ALMA", "Rapor\\satinalmafoy.Fr3", "Satın Alma Föyü",
                               "SatinAlma", "SATINALMA", "carino", "depokod", true, true, false, satirKolonlari(false)};
const StokBelgeTuru kSatinAlmaIade{242000, "TFrmSatinAlmaIade", "SATIN ALMA IADE", "sss_hr_basalisiade",
                                   "sss_hr_detalisiade", "SevkHareketNo", "SATIN_ALMA_IADE",
                                   "Rapor\\satinalmaiadefoy.Fr3", "Satın Alma İade Föyü", "SatinAlmaIade",
                                   "SATINALMAIADE", "carino", "depokod", true, true, false, satirKolonlari(true)};

// belge, iade, INI, Foy, request word, Fatura_Tip, movement kind, TFG, sales lines, input box, button,
// slip templates, delete error
const SatinAlmaTuru kBelge{kSatinAlma, false, "SatinAlma", "SatinAlma", "Alış", "MalGiris", "AF", "SatinAlma",
                           "sss_hr_detsevk", "Satis", "Satış Aktar", "satinalmafoy", "satinalmafoymodel",
                           "Kayıt Tamamlanamadı!"};
const SatinAlmaTuru kIade{kSatinAlmaIade, true, "SatinAlmaIadesi", "SatinAlmaIade", "Alış İade", "AlisIade", "AI",
                          "SatinAlmaIade", "sss_hr_detsevkiade", "Satis İade : ", "Satış İade Aktar",
                          "satinalmaiadefoy", "satinalmaiadefoymodel", "Kayıt Tamalanamadı!"};

double sayi(const StokSatiri& s, const char* k)
{
    return s.ek.value(QLatin1String(k)).toDouble();
}

} // namespace

const StokBelgeTuru& satinAlmaTuru()
{
    return kSatinAlma;
}

const SatinAlmaTuru& satinAlmaBelgesi()
{
    return kBelge;
}

const SatinAlmaTuru& satinAlmaIadesi()
{
    return kIade;
}

QString SatinAlmaKancasi::satirsizMesaj() const
{
    return QStringLiteral("Ürün Eklemeden İşleme Devam Edemezsiniz");
}

// A condition on the writer's mark: for the purchase row it reads kayit_form=241000, so a document
// written by another screen does not match.
QString SatinAlmaKancasi::yazmaKosulu() const
{
    return QStringLiteral("kayit_form=%1").arg(m_formNo);
}

QString SatinAlmaKancasi::kilitMesaji() const
{
    return QStringLiteral("Bu belge başka bir ekrandan kaydedilmiş; burada değiştirilemez ve silinemez.");
}

QString SatinAlmaIadeKancasi::satirsizMesaj() const
{
    return QStringLiteral("Ürün Eklemeden İşleme Devam Edemezsiniz");
}

QString SatinAlmaIadeKancasi::yazmaKosulu() const
{
    return QStringLiteral("kayit_form=%1").arg(m_formNo);
}

QString SatinAlmaIadeKancasi::kilitMesaji() const
{
    return QStringLiteral("Bu belge başka bir ekrandan kaydedilmiş; burada değiştirilemez ve silinemez.");
}

// Both hooks are built whatever the row says, and the engine gets the address of the matching one.
// They are declared before m_belgeler, so they exist when it is constructed and outlive it. The
// row is kept by reference and must outlive the service.
SatinAlmaService::SatinAlmaService(TDm& dm, const SatinAlmaTuru& tur)
    : m_dm(dm), m_tur(tur), m_kanca(tur.belge.formNo), m_iadeKancasi(tur.belge.formNo),
      m_belgeler(dm, tur.belge, tur.iade ? static_cast<StokBelgeKancasi*>(&m_iadeKancasi) : &m_kanca)
{
}

StokBelgeKancasi& SatinAlmaService::kanca()
{
    return m_tur.iade ? static_cast<StokBelgeKancasi&>(m_iadeKancasi) : m_kanca;
}

// Looks the supplier up by the account number without its first character, so S120 is searched as
// 120. An empty number skips the query, and a missing card or a null column leaves the rate at 0.
satinalma::Oranlar SatinAlmaService::tedarikciOranlari(const QString& cariNo)
{
    satinalma::Oranlar r{0, 0, 0, 0};
    const QString no = cariNo.trimmed();
    if (no.isEmpty())
        return r;
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("Select iskontooran, iskontooran2, iskontooran3, iskontooran4 From om_kr_mskart "
                       "Where kebir='320' and kartno=:kartno"));
    q.bind(QStringLiteral("kartno"), no.mid(1)).exec();
    if (q.next())
        for (int i = 0; i < 4; ++i)
            r[std::size_t(i)] = q.value(i).toDouble();
    return r;
}

// Takes the column number from the setting of the currency, then reads alisfiyat with that number
// from the card. A currency without a setting, or a column number of 0, ends in 0 before the
// database is asked.
double SatinAlmaService::kartFiyati(const QString& stokKod, const QString& paraBirimi)
{
    const UserPrefs& p = userPrefs();
    const QString pb = paraBirimi.trimmed();
    int n = 0;
    if (pb == QLatin1String("TL"))
        n = kartFiyatSutunu(p.SatinAlmaFiyatListe);
    else if (pb == QLatin1String("USD"))
        n = kartFiyatSutunu(p.SatinAlmaFiyatListeUSD, false);
    else if (pb == QLatin1String("EUR"))
        n = kartFiyatSutunu(p.SatinAlmaFiyatListeEUR, false);
    if (n == 0)
        return 0;
    // Keyed by column rather than currency, so two currencies set to the same column share an
    // entry, such as 2|A10.
    const QString anahtar = QString::number(n) + QLatin1Char('|') + stokKod.trimmed();
    if (const auto it = m_kartFiyatlari.constFind(anahtar); it != m_kartFiyatlari.cend())
        return *it;
    const double f = m_dm.DbBaglanti
                         .scalar(QStringLiteral("Select alisfiyat%1 From sss_kr_stokkart Where stokkod=:stokkod").arg(n),
                                 {{QStringLiteral("stokkod"), stokKod.trimmed()}})
                         .toDouble();
    // A missing card or a price below 0 is cached as 0 too, so the next scan of that code does not
    // query again.
    return m_kartFiyatlari.insert(anahtar, f > 0 ? f : 0).value();
}

satinalma::ListeFiyati SatinAlmaService::listeFiyati(int listeNo, const QString& stokKod)
{
    satinalma::ListeFiyati f;
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "Select d.tl1, d.tl2, d.usd, d.eur From sss_pr_detfiyatliste d Join sss_pr_basfiyatliste b "
        "On b.listeno=d.listeno Where b.listeno=:listeno and d.kod=:stokkod"));
    q.bind(QStringLiteral("listeno"), listeNo).bind(QStringLiteral("stokkod"), stokKod.trimmed()).exec();
    if (q.next()) {
        f.tl1 = q.value(0).toDouble();
        f.tl2 = q.value(1).toDouble();
        f.usd = q.value(2).toDouble();
        f.eur = q.value(3).toDouble();
    }
    return f;
}

// SatinAlmaFiyat chooses the source: 0 the stock card, 1 a price list, anything else no price.
// SatinAlmaFiyatListe serves both: kartFiyati takes a card column from it, the price-list branch a
// list number, and a text that is no whole number gives 0 there.
double SatinAlmaService::StokKodFiyat(const QString& stokKod, const QString& paraBirimi)
{
    const UserPrefs& p = userPrefs();
    if (m_tur.iade)
        return p.SatinAlmaFiyat == 0 ? kartFiyati(stokKod, QStringLiteral("TL")) : 0;
    if (p.SatinAlmaFiyat == 0)
        return kartFiyati(stokKod, paraBirimi);
    if (p.SatinAlmaFiyat != 1)
        return 0;
    bool ok = false;
    const int liste = p.SatinAlmaFiyatListe.trimmed().toInt(&ok);
    if (!ok)
        return 0;
    const satinalma::ListeFiyati f = listeFiyati(liste, stokKod);
    const QString pb = paraBirimi.trimmed();
    // A TL price is the sum of the list's two TL parts: tl1 60 and tl2 40 give 100.
    if (pb == QLatin1String("TL"))
        return f.tl1 + f.tl2;
    if (pb == QLatin1String("USD"))
        return f.usd;
    if (pb == QLatin1String("EUR"))
        return f.eur;
    return 0;
}

double SatinAlmaService::gunKuru(const QDate& tarih, const QString& pb)
{
    try {
        return m_dm.KurBul(tarih, pb);
    } catch (const Abort&) {
        // declined: the save stops on the missing rate
        return 0;
    }
}

// Throws on the first failing test, so the order below is the order in which the user meets the
// messages; the second argument names the field concerned. The document is not changed.
void SatinAlmaService::kontrol(const StokBelgesi& b)
{
    if (b.depoKod.trimmed().isEmpty())
        throw StokRed(QStringLiteral("DepoKod Seçiniz!"), QStringLiteral("EdtDepoNo"));
    // the return tests the number itself: an unknown one is cleared when the field is left
    if (b.hesapNo.trimmed().isEmpty() || (!m_tur.iade && !m_belgeler.cariUnvani(b.hesapNo).isValid()))
        throw StokRed(QStringLiteral("CariNo Seçiniz!"), QStringLiteral("EdtCariNo"));
    if (b.paraBirimi.trimmed().isEmpty())
        throw StokRed(QStringLiteral("ParaBirimi Seçiniz!"), QStringLiteral("chb_ParaBirimi"));
    if (b.satirlar.isEmpty())
        throw StokRed(kanca().satirsizMesaj(), QStringLiteral("dbgTV"));
    // The three rates are needed even in a TL document, because kayitDegerleri converts its
    // amounts into USD, EUR and GBP. The negated comparison catches 0, negative and unset values
    // alike.
    for (const QVariant& k : {b.kur1, b.kur2, b.kur3})
        if (!(k.toDouble() > 0))
            throw StokRed(kKurYok, QStringLiteral("DTarih"));
    for (const StokSatiri& s : b.satirlar) {
        // bcode is still the net price here, since kontrol runs before kayitDegerleri.
        if (!m_tur.iade && !(sayi(s, "bcode") > 0))
            throw StokRed(QStringLiteral("BirimFiyat Boş Olamaz!"), QStringLiteral("dbgTV"));
        // A quantity of 0 passes; a negative one is refused, in the return too.
        if (s.miktar < 0)
            throw StokRed(QStringLiteral("Miktar Alanı 0 dan Küçük Olamaz!"), QStringLiteral("dbgTV"));
    }
}

// Rewrites the lines in place and must run once per entered document: a second run would take
// bcode, by then a difference, for the net price. kaydet therefore passes a copy.
void SatinAlmaService::kayitDegerleri(StokBelgesi& b)
{
    using satinalma::r2;
    const satinalma::Kurlar k{b.kur1.toDouble(), b.kur2.toDouble(), b.kur3.toDouble()};
    const QString c = b.paraBirimi.trimmed();
    const bool cevrilir = kCevrimler.contains(c);
    for (StokSatiri& s : b.satirlar) {
        const double liste = sayi(s, "listefiyat"), net = sayi(s, "bcode"), kdvMatrahi = sayi(s, "birimfiyat");
        // birimfiyat stands here for the net price, so the converted unit prices hold the full net
        // price while the plain birimfiyat column keeps the VAT base. With USD at 30, a net of 10
        // gives tl_birimfiyat 300 and usd_birimfiyat 10.
        const QHash<QString, double> tutarlar{{QStringLiteral("listefiyat"), liste},
                                              {QStringLiteral("birimfiyat"), net},
                                              {QStringLiteral("tutar"), sayi(s, "tutar")},
                                              {QStringLiteral("kdvtutar"), sayi(s, "kdvtutar")},
                                              {QStringLiteral("toptutar"), sayi(s, "toptutar")}};
        for (const QString& pb : kCevrimler)
            for (const QString& f : kFiyatlar)
                s.ek.insert(pb.toLower() + u'_' + f,
                            cevrilir ? satinalma::cevir(tutarlar.value(f), c, pb, k).value_or(0) : 0.0);
        s.ek.insert(QStringLiteral("listefiyat"), liste > 0 ? liste : net);
        s.ek.insert(QStringLiteral("iskonto"), std::max(0.0, sayi(s, "iskonto")));
        s.ek.insert(QStringLiteral("iskontotutar"), std::max(0.0, sayi(s, "iskontotutar")));
        // Net 100 with a birimfiyat of 60 is stored as bcode 40; oku adds 40 and 60 back to 100.
        s.ek.insert(QStringLiteral("bcode"), net - kdvMatrahi);
        s.ek.insert(QStringLiteral("parabirimi"), c);
        for (const char* f : {"tutar", "kdvtutar", "toptutar"})
            s.ek.insert(QLatin1String(f), r2(sayi(s, f)));
    }
}

// The caller's document keeps its entered values, so it can be saved again after a failed write.
// Number, id and waybill number are copied back once the engine has returned; an exception before
// that leaves b untouched.
qint64 SatinAlmaService::kaydet(StokBelgesi& b, bool yeni)
{
    kontrol(b);
    StokBelgesi yazilan = b;
    kayitDegerleri(yazilan);
    if (m_tur.iade)
        for (StokSatiri& s : yazilan.satirlar)
            s.ek.insert(QStringLiteral("siparisno"), 0);
    const qint64 no = m_belgeler.kaydet(yazilan, yeni);
    b.hareketNo = no;
    b.id = yazilan.id;
    b.irsaliyeNo = yazilan.irsaliyeNo;
    return no;
}

// Reverses what kayitDegerleri did to bcode, so the result can go back to kaydet. A number the
// engine finds nothing for gives an empty result.
std::optional<StokBelgesi> SatinAlmaService::oku(qint64 hareketNo)
{
    std::optional<StokBelgesi> b = m_belgeler.oku(hareketNo);
    if (!b)
        return b;
    for (StokSatiri& s : b->satirlar)
        s.ek.insert(QStringLiteral("bcode"), sayi(s, "bcode") + sayi(s, "birimfiyat"));
    // Fills a missing rate in the loaded object without writing to the tables; an invalid date
    // leaves the value as it was.
    const auto kur = [&](QVariant& k, const char* pb) {
        if (!(k.toDouble() > 0) && b->tarih.isValid()) {
            const QVariant gun = TFrmStokBelgesi::gunKuru(m_dm, b->tarih, QLatin1String(pb));
            k = gun.isNull() ? QVariant(0.0) : gun;
        }
    };
    kur(b->kur1, "USD");
    kur(b->kur2, "EUR");
    kur(b->kur3, "GBP");
    return b;
}

// The descending order with First 10 picks the newest receipts, and prepend turns them round.
// Group By merges lines equal in date, price parts, currency and quantity, so two identical lines
// of one day appear once.
QList<SatinAlmaService::EskiFiyat> SatinAlmaService::eskiFiyatlar(const QString& stokKod, const QString& cariNo,
                                                                  const QString& paraBirimi)
{
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        // the return offers the account's receipts too
        "Select First 10 b.tarih, d.birimfiyat, d.bcode, b.parabirimi, d.miktar From sss_hr_basmalgiris b "
        "Join sss_hr_detmalgiris d On d.hareketno=b.hareketno Where d.stokkod=:stokkod and b.silindi=0 and "
        "b.carino=:carino and b.parabirimi=:parabirimi Group By b.tarih, d.birimfiyat, d.bcode, b.parabirimi, "
        "d.miktar Order By b.tarih Desc"));
    q.bind(QStringLiteral("stokkod"), stokKod.trimmed())
        .bind(QStringLiteral("carino"), cariNo.trimmed())
        .bind(QStringLiteral("parabirimi"), paraBirimi.trimmed())
        .exec();
    QList<EskiFiyat> out;
    while (q.next())
        out.prepend({q.value(0).toDate(), q.value(1).toDouble() + q.value(2).toDouble(), q.value(3).toString(),
                     q.value(4).toDouble()});
    return out;
}

// Gives nullopt when the order has no such line. The positions read below follow the Select list:
// 2 is birimfiyat, 5 is teksno.
std::optional<SatinAlmaService::SiparisKalemi> SatinAlmaService::siparisSatiri(qint64 siparisNo, int siraNo)
{
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("Select barkodno, partino, birimfiyat, kdvoran, tekhno, teksno From sss_hr_detsatinalmasiparis "
                       "Where hareketno=:hareketno and sirano=:sirano"));
    q.bind(QStringLiteral("hareketno"), siparisNo).bind(QStringLiteral("sirano"), siraNo).exec();
    if (!q.next())
        return std::nullopt;
    return SiparisKalemi{q.str(QStringLiteral("barkodno")).trimmed(), q.str(QStringLiteral("partino")).trimmed(),
                         q.value(2).toDouble(), q.value(3).toDouble(), q.value(4).toLongLong(), q.value(5).toInt()};
}

} // namespace talvo
