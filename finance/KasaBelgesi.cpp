/*
 * Checks, saves, reads and deletes cash and bank documents together with their vouchers and
 * customer ledger rows. The differences between document kinds, such as counters, messages and the
 * side of the cash account, come from m_tur. Saving runs kontrol, which normalises the document
 * and fills m_onMhs, and then yaz inside a write transaction; for an existing document yaz first
 * takes back the old postings through eskiyiGeriAl. Deleting marks the header and removes the
 * postings but keeps the lines. Both paths claim the document through sahiplen before they touch
 * anything.
 */
#include "finance/KasaBelgesi.h"

#include "core/DegisiklikDenetimi.h"
#include "core/CariHareketBasi.h"
#include "core/CariKartlari.h"
#include "core/Dm.h"
#include "core/MuhasebeKaydi.h"
#include "core/SqlText.h"
#include "finance/OnMuhasebeFisi.h"
#include "platform/Database.h"

#include <QHash>
#include <QUuid>
#include <algorithm>
#include <cmath>

namespace talvo {

namespace {

// Amounts are decided at two decimals.
bool sifir(double x)
{
    // Rounds to whole hundredths before comparing: 0.004 becomes 0 and counts as zero, 0.006
    // becomes 1 and does not.
    return std::llround(x * 100.0) == 0;
}

// Reserves `adet` (at least 1) numbers of a counter at once and returns the last; the row is created
// when missing. The first number is drawn like any other (the save holds the counter's row
// from then on, taken in the order of all its counters), the rest follow it.
qint64 numaraAyir(TDm& dm, const QString& tablo, int adet)
{
    const qint64 ilk = dm.HareketNoAl(tablo);
    if (adet <= 1)
        return ilk;
    // Moves the counter past the rest of the block in one statement. If the first draw gives 11
    // and adet is 3, this adds 2 and returns 13, so 11 to 13 belong to the caller.
    SqlQuery up = dm.DbWrite.query(QStringLiteral("Update Referanslar Set Referans = Referans + :Ek Where "
                                                  "TabloAdi=:TabloAdi Returning Referans"));
    up.bindAll({{QStringLiteral("TabloAdi"), tablo}, {QStringLiteral("Ek"), adet - 1}}).exec();
    if (!up.next())
        throw Error(QStringLiteral("%1 sayacı bulunamadı.").arg(tablo));
    return up.value(0).toLongLong();
}

// The amount a of currency x and its value in TL, USD, EUR and GBP: the five columns of one side.
DortParaTutari tutarlar(const KasaBelgesi& b, double a, const QString& x)
{
    // The first column keeps the amount as it is; the other four are converted, so a missing rate
    // in any of them throws even when the document does not use that currency.
    const auto c = [&](const char* y) { return KasaBelgesiService::cevir(b, a, x, QLatin1String(y)); };
    return {a, c("TL"), c("USD"), c("EUR"), c("GBP")};
}

} // namespace

double KasaBelgesiService::kur(const KasaBelgesi& b, const QString& pb)
{
    return cevrim::kur(kurlar(b), pb);
}

double KasaBelgesiService::cevir(const KasaBelgesi& b, double a, const QString& x, const QString& y)
{
    // Refuses a missing, zero, negative or NaN rate of the target currency before the conversion,
    // so no amount is worked out with it.
    if (!(kur(b, y) > 0))
        throw KasaRed(QStringLiteral("Seçilen tarihteki kur tanımlı değil!"), QStringLiteral("Tarih"));
    return cevrim::cevir(kurlar(b), a, x, y);
}

// The stored code of a line type is its position in satirTurleri, written as text: the first type
// gives "0", the second "1". An unknown type gives an empty text, which kontrol treats as a
// refusal. The list has to keep the same order as turAdlari in oku, or saved lines would read back
// under another name.
QString KasaBelgesiService::turKodu(const QString& karsiliksiz) const
{
    for (int i = 0; i < m_tur.satirTurleri.size(); ++i)
        if (m_tur.satirTurleri.at(i).compare(karsiliksiz.trimmed(), Qt::CaseInsensitive) == 0)
            return QString::number(i);
    return QString();
}

// An empty result means that this service's own form wrote the document. Otherwise the text names
// the writer and the refused action, and sahiplen throws it.
QString KasaBelgesiService::yazanBaskaMesaji(const KasaBelgesi& b, const QString& islem) const
{
    if (b.kayitForm == m_yazan)
        return QString();
    const QString kim = b.kayitForm == kHizliSatisFormNo ? QStringLiteral("hızlı satış")
                        : b.kayitForm == kKapatmaFormNo ? QStringLiteral("sevk kapatma")
                                                        : QStringLiteral("başka bir ekran");
    return QStringLiteral("Bu belgeyi %1 yazdı; buradan %2.").arg(kim, islem);
}

std::optional<KasaBelgesi> KasaBelgesiService::oku(qint64 hareketNo)
{
    // The card filter is part of the query, so a document on a desk outside the user's rights
    // gives the same empty result as a number that does not exist. Deleted documents are still
    // returned, with silindi set.
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("Select * From %1 Where hareketno=:hareketno and %2")
                                           .arg(bas(), kartFiltresi(kasaKolonu())));
    q.bind(QStringLiteral("hareketno"), hareketNo).exec();
    if (!q.next())
        return std::nullopt;
    KasaBelgesi b;
    b.hareketNo = hareketNo;
    b.id = q.str(QStringLiteral("id"));
    b.kasaNo = q.str(kasaKolonu());
    b.tarih = q.value(QStringLiteral("tarih")).toDate();
    b.saat = q.value(QStringLiteral("saat")).toTime();
    b.paraBirimi = q.str(QStringLiteral("parabirimi")).trimmed();
    b.aciklama = q.str(QStringLiteral("aciklama"));
    b.linkOnMhsFisNo = q.str(QStringLiteral("link_onmhsfisno")).trimmed();
    b.ht = q.value(QStringLiteral("ht")).toInt();
    // yaz stores -1 for a document that is not tied to a sale, so a negative number is shown as
    // empty text.
    const qint64 shn = q.value(QStringLiteral("shn")).toLongLong();
    b.satisNo = shn >= 0 ? QString::number(shn) : QString();
    b.drm = q.str(QStringLiteral("drm")).trimmed();
    b.kurUsd = q.value(QStringLiteral("kur1")).toDouble();
    b.kurEur = q.value(QStringLiteral("kur2")).toDouble();
    b.kurGbp = q.value(QStringLiteral("kur3")).toDouble();
    b.transfer = q.value(QStringLiteral("transfer")).toInt() == 1;
    b.cariNo = q.str(QStringLiteral("carino")).trimmed();
    b.transferFis = q.value(QStringLiteral("transferfisno")).toLongLong();
    b.transferCari = q.value(QStringLiteral("transfercarino")).toLongLong();
    b.kayitForm = q.value(QStringLiteral("kayit_form")).toInt();
    b.silindi = q.value(QStringLiteral("silindi")).toInt() != 0;
    b.degisiklikNo = q.value(QStringLiteral("degisiklikno")).toLongLong();

    SqlQuery d = m_dm.DbBaglanti.query(
        QStringLiteral("Select sirano, hesapno, tutar, detaciklama, karsiliksiz, link_carihareketno, cari_pb From %1 "
                       "Where hareketno=:hareketno Order By sirano, pk")
            .arg(det()));
    d.bind(QStringLiteral("hareketno"), hareketNo).exec();
    static const QStringList turAdlari{QStringLiteral("Cari"), QStringLiteral("Karsiliksiz"),
                                       QStringLiteral("Teminat")};
    while (d.next()) {
        KasaSatiri s;
        s.siraNo = d.value(0).toInt();
        s.hesapNo = d.value(1).toString();
        s.hesapUnvan = m_dm.GetTumHesapPlani(s.hesapNo);
        s.tutar = d.value(2).toDouble();
        s.aciklama = d.value(3).toString();
        bool ok = false;
        // A type that is no number, or is outside the three names, gives an empty name; kontrol
        // replaces that with the first allowed type on the next save.
        const int tur = d.value(4).toString().trimmed().toInt(&ok);
        s.karsiliksiz = ok ? turAdlari.value(tur) : QString();
        s.link = d.value(5).toString().trimmed();
        // "0" is the text yaz stores for a line without a ledger row, so an empty column is
        // brought to the same form.
        if (s.link.isEmpty())
            s.link = QStringLiteral("0");
        s.cariPb = d.value(6).toString().trimmed();
        b.satirlar << s;
    }
    return b;
}

// Stops at the first failure with a KasaRed that carries the field to point at, so the order of
// the tests decides which message the user sees. It also changes the document: codes are trimmed,
// currencies upper-cased, missing line types and currencies filled in, and titles read again.
// kaydet relies on these changes and on m_onMhs, so yaz must not run without it.
void KasaBelgesiService::kontrol(KasaBelgesi& b)
{
    const auto red = [](const QString& m, const char* alan) { throw KasaRed(m, QString::fromLatin1(alan)); };
    b.kasaNo = b.kasaNo.trimmed();
    if (TDm::BosHesapNo(b.kasaNo))
        red(QString::fromUtf8(m_tur.kasaEksikMesaji), m_tur.kasaAlani);
    // an empty date is refused here; a partly typed one fails at conversion below
    const auto rakamli = [](const QString& t) { return std::any_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); }); };
    if (!b.tarih.isValid() && !rakamli(b.tarihMetni))
        red(QStringLiteral("Tarih Giriniz!"), "Tarih");
    b.paraBirimi = b.paraBirimi.trimmed().toUpper();
    if (b.paraBirimi.isEmpty())
        red(QStringLiteral("ParaBirimi Giriniz!"), m_tur.pbAlani);
    if (!m_tur.paraBirimleri.contains(b.paraBirimi))
        red(QStringLiteral("\"%1\" para birimi bu belgede kullanılamaz.").arg(b.paraBirimi), m_tur.pbAlani);
    b.drm = b.drm.trimmed();
    if (b.drm.isEmpty())
        red(QStringLiteral("Drm Giriniz!"), "cb_Drm");
    if (b.drm != QLatin1String("1") && b.drm != QLatin1String("2") && b.drm != QLatin1String("3"))
        red(QStringLiteral("Drm 1, 2 veya 3 olmalı."), "cb_Drm");
    // All three rates are needed whatever the document's currency, because every posting carries
    // its amount in TL, USD, EUR and GBP.
    if (!(b.kurUsd > 0) || !(b.kurEur > 0) || !(b.kurGbp > 0))
        red(QStringLiteral("Seçilen tarihteki kur tanımlı değil!"), "Tarih");
    b.cariNo = b.cariNo.trimmed();
    if (b.transfer && b.cariNo.isEmpty())
        red(QStringLiteral("Transfer İşlemlerinde Cari Zorunludur!"), "EdtcariNo");
    if (b.satirlar.isEmpty())
        red(QStringLiteral("Belgede satır yok; boş belge kaydedilmez."), "dbgTV");
    double toplam = 0;
    for (const KasaSatiri& s : b.satirlar)
        toplam += s.tutar;
    // Only the total is tested. Lines of 100 and -100 are refused together, while a zero line
    // beside one of 50 passes here.
    if (sifir(toplam))
        red(QStringLiteral("Belgenin toplamı 0; tutarı olmayan belge kaydedilmez."), "dbgTV");

    if (!kasaYetkili(b.kasaNo))
        red(kasaYetkiMesaji(b.kasaNo), m_tur.kasaAlani);
    // cash desks and banks are active posting accounts under 100 and 102
    if (!b.kasaNo.startsWith(QLatin1String(m_tur.kasaKoku)) || !m_dm.VarmiAltHesap(b.kasaNo))
        red(QStringLiteral("(%1) bir %2 hesabı değil.").arg(b.kasaNo, QString::fromUtf8(m_tur.kasaAdi).toLower()),
            m_tur.kasaAlani);
    // ht is a position in the list of document types, so it has to lie from 0 to one below the
    // list's size.
    if (b.ht < 0 || b.ht >= m_tur.turler.size())
        red(QStringLiteral("Tip Giriniz!"), "CbTip");

    // the lines' cards read together, title and pre-accounting account, for the lines, the
    // posting check and the save
    QSet<QString> kartNolari;
    // The code is trimmed before it is classified, and the set makes sure that a card used on
    // several lines is requested once.
    for (KasaSatiri& s : b.satirlar) {
        s.hesapNo = s.hesapNo.trimmed();
        if (cariSatiri(s.hesapNo))
            kartNolari.insert(s.hesapNo);
    }
    const QHash<QString, CariKartBilgisi> kartlar = cariKartBilgileri(m_dm.DbBaglanti, kartNolari);
    // Emptied first so that no account from an earlier document survives; kaydet takes the
    // accounts from here after the checks.
    m_onMhs.clear();
    for (auto it = kartlar.cbegin(); it != kartlar.cend(); ++it)
        m_onMhs.insert(it.key(), it.value().onMhsHesapNo);
    const auto onMhsHesabi = [&](const QString& cari) { return m_onMhs.value(cari); };
    for (KasaSatiri& s : b.satirlar) {
        const QString sira = QStringLiteral("%1. satır: ").arg(s.siraNo);
        if (s.hesapNo.isEmpty())
            red(sira + QString::fromUtf8(m_tur.satirMesaji), "dbgTV");
        // Customer and supplier titles come from the batch read above, other codes from the chart.
        // A card that was not found yields an empty title and is refused by the next test.
        s.hesapUnvan = cariSatiri(s.hesapNo) ? kartlar.value(s.hesapNo).unvan : m_dm.GetTumHesapPlani(s.hesapNo);
        if (s.hesapUnvan.isEmpty())
            red(sira + QStringLiteral("Girilen Kod Geçerli Değil! (%1)").arg(s.hesapNo), "dbgTV");
        if (s.karsiliksiz.trimmed().isEmpty())
            s.karsiliksiz = m_tur.satirTurleri.first();
        if (turKodu(s.karsiliksiz).isEmpty())
            red(sira + QStringLiteral("\"%1\" bu belgede satır türü olamaz.").arg(s.karsiliksiz), "dbgTV");
        s.cariPb = s.cariPb.trimmed().toUpper();
        // A line without its own currency is kept in the document's currency, so its ledger row
        // needs no conversion.
        if (s.cariPb.isEmpty())
            s.cariPb = b.paraBirimi;
        if (!paraBirimleri().contains(s.cariPb))
            red(sira + QStringLiteral("\"%1\" para birimi tanımlı değil.").arg(s.cariPb), "dbgTV");
        // The title found above has already shown that the code exists; passing true spares
        // hesapYetkili a second lookup.
        if (!hesapYetkili(s.hesapNo, true))
            red(sira + QStringLiteral("(%1) hesabını kullanma yetkiniz yok.").arg(s.hesapNo), "dbgTV");
        // The voucher posts to the card's pre-accounting account, so a card without one could not
        // be balanced against the cash side.
        if (cariSatiri(s.hesapNo) && TDm::BosHesapNo(onMhsHesabi(s.hesapNo)))
            red(sira + QStringLiteral("(%1) carisinin ön muhasebe hesabı tanımlı değil.").arg(s.hesapNo), "dbgTV");
    }

    // A transfer needs two more accounts than the lines do: the common transfer account and the
    // one behind cariNo. Both are tested here because yaz posts a separate voucher to them.
    if (b.transfer) {
        if (TDm::BosHesapNo(m_dm.transferler))
            red(QStringLiteral("Transfer hesabı (TRANSFER) tanımlı değil; transfer kaydedilemez."), "EdtcariNo");
        if (!cariSatiri(b.cariNo) && m_dm.GetTumHesapPlani(b.cariNo).isEmpty())
            red(QStringLiteral("Girilen Kod Geçerli Değil! (%1)").arg(b.cariNo), "EdtcariNo");
        if (!hesapYetkili(b.cariNo))
            red(QStringLiteral("(%1) hesabını kullanma yetkiniz yok.").arg(b.cariNo), "EdtcariNo");
        if (cariSatiri(b.cariNo) && TDm::BosHesapNo(m_dm.GetCariOnMhsHesapNo(b.cariNo)))
            red(QStringLiteral("(%1) carisinin ön muhasebe hesabı tanımlı değil.").arg(b.cariNo), "EdtcariNo");
    }

    // every account the document posts to exists as a posting account before anything is written
    QStringList hesaplar{b.kasaNo};
    // A card stands for its pre-accounting account here, as it does in the voucher; any other code
    // is posted to directly.
    for (const KasaSatiri& s : b.satirlar)
        hesaplar << (cariSatiri(s.hesapNo) ? onMhsHesabi(s.hesapNo) : s.hesapNo);
    try {
        hesaplariDenetle(m_dm, hesaplar);
    } catch (const MuhasebeHatasi& e) {
        red(e.message(), "dbgTV");
    }
    // Checked apart from the other accounts so that the message can name the transfer account and
    // point at the field that asked for it.
    if (b.transfer) {
        try {
            hesaplariDenetle(m_dm, {m_dm.transferler});
        } catch (const MuhasebeHatasi& e) {
            red(QStringLiteral("Transfer hesabı (TRANSFER): ") + e.message(), "EdtcariNo");
        }
    }

    // Texts that do not convert fail like a save would, but before anything is drawn.
    if (!b.tarih.isValid())
        throw KasaRed::donusum(QStringLiteral("'%1' geçerli bir tarih değil.").arg(b.tarihMetni.trimmed()),
                               QStringLiteral("Tarih"));
    // The time is optional: text without a digit passes, while digits that form no valid time are
    // refused.
    if (!b.saat.isValid() && rakamli(b.saatMetni))
        throw KasaRed::donusum(QStringLiteral("'%1' geçerli bir saat değil.").arg(b.saatMetni.trimmed()),
                               QStringLiteral("DSaat"));
    // Type 1 is the one tied to a sale. yaz converts the same text without a test of its own, so
    // an empty or non-numeric sale number has to stop here.
    if (b.ht == 1) {
        bool ok = false;
        b.satisNo.trimmed().toLongLong(&ok);
        if (!ok)
            throw KasaRed::donusum(QStringLiteral("Satışa dair belgede satış numarası bir tam sayı olmalı."),
                                   QStringLiteral("EdtSatis"));
    }
}

// Only the "BANKA" right type uses the bank filter; any other type falls to the cash filter.
QString KasaBelgesiService::kartFiltresi(const QString& kolon) const
{
    return QLatin1String(m_tur.yetkiTipi) == QLatin1String("BANKA") ? m_dm.GetBankaKartFiltre(kolon)
                                                                    : m_dm.GetKasaKartFiltre(kolon);
}

bool KasaBelgesiService::kasaYetkili(const QString& kasa)
{
    return m_dm.KartYetkiVarMi(m_dm.glbKullaniciAdi, QString::fromLatin1(m_tur.yetkiTipi), kasa.trimmed()) == 1;
}

QString KasaBelgesiService::kasaYetkiMesaji(const QString& kasa) const
{
    return QStringLiteral("(") + kasa.trimmed() + QStringLiteral(") ") + QString::fromUtf8(m_tur.kasaAdi)
           + QStringLiteral(" İle Yapılan İşlemi Görme Yetkiniz Yoktur!");
}

// A condition already set for the session wins. The built one refers to the column kartno, so a
// query that embeds this text has to offer a column of that name.
QString KasaBelgesiService::cariYetkisi() const
{
    return m_dm.CariYetkim.trimmed().isEmpty() ? m_dm.GetCariKartFiltre(QStringLiteral("kartno")) : m_dm.CariYetkim;
}

// Answers from the condition alone when it can and asks the database otherwise. A blank code is
// never allowed.
bool KasaBelgesiService::hesapYetkili(const QString& hesap, bool varOlduguBilinir)
{
    const QString h = hesap.trimmed();
    if (h.isEmpty())
        return false;
    const QVariantMap b{{QStringLiteral("kartno"), h}};
    // customers and suppliers by the account rights, ledger accounts by the chart rights;
    // an active service card needs none (as in the lookup). A condition that admits every
    // card asks nothing more than whether the code exists.
    const auto herKart = [](const QString& kosul) { return kosul.trimmed() == QLatin1String("(1=1)"); };
    const QString kosul = cariSatiri(h) ? cariYetkisi() : m_dm.GetMahsupKartFiltre(QStringLiteral("kartno"));
    // If the condition admits every card, existence is all that is left to ask. A code without a
    // title does not end here but goes on to the queries below.
    if (herKart(kosul) && (varOlduguBilinir || !m_dm.GetTumHesapPlani(h).isEmpty()))
        return true;
    if (cariSatiri(h))
        return m_dm.DbBaglanti
            .scalar(QStringLiteral("Select First 1 1 From v_carihesaplar Where kartno=:kartno and %1").arg(kosul), b)
            .isValid();
    if (m_dm.DbBaglanti.scalar(QStringLiteral("Select First 1 1 From v_tumhesaplar Where kartno=:kartno and %1").arg(kosul), b)
            .isValid())
        return true;
    // Last resort for codes that are neither a card nor found in the accounts view under the
    // user's rights: an active service card is accepted without a rights condition.
    return m_dm.DbBaglanti.scalar(QStringLiteral("Select First 1 1 From v_hizmetkartlar Where kartno=:kartno and aktif=1"), b)
        .isValid();
}

QList<qint64> KasaBelgesiService::numaralar(const QString& satisNo)
{
    QString sql = QStringLiteral("Select hareketno From %1 Where silindi=0 and %2").arg(bas(), kartFiltresi(kasaKolonu()));
    QVariantMap b;
    bool ok = false;
    const qint64 shn = satisNo.trimmed().toLongLong(&ok);
    // The sale filter applies just to kinds that can be tied to a sale; for others the text is
    // ignored. "abc" searches for -2 and not for -1, because -1 would find the documents saved
    // without a sale.
    if (m_tur.satisaDair && !satisNo.trimmed().isEmpty()) {
        // a sale number that is no number matches no document
        sql += QStringLiteral(" and shn=:shn");
        b.insert(QStringLiteral("shn"), ok ? shn : qint64(-2));
    }
    SqlQuery q = m_dm.DbBaglanti.query(sql + QStringLiteral(" Order By hareketno"));
    q.bindAll(b).exec();
    QList<qint64> out;
    while (q.next())
        out << q.value(0).toLongLong();
    return out;
}

QString KasaBelgesiService::numaraAramaSql() const
{
    // A card code is split into its key: "M0012" looks up kebir 120 and kartno 0012, "S0012" kebir
    // 320. Codes that match no card take their title from the chart. The grouping gives one row
    // per document and title, so a document with lines on two differently titled accounts appears
    // twice, each row with its own sum.
    if (m_tur.noAramaGruplu)
        // the names come from the cards' own keys: the accounts view has no index on its codes
        return QStringLiteral(
                   "Select x.hareketno, x.%1, Coalesce(m.unvan, h.unvan) as unvan, x.tarih, x.parabirimi, "
                   "sum(x.tutar) as tutar From (Select bs.hareketno, bs.%1, bs.tarih, bs.parabirimi, d.hesapno, "
                   "d.tutar From %2 bs Join %3 d On d.hareketno=bs.hareketno Where bs.silindi=0 and %4) x "
                   "Left Join om_kr_mskart m On m.kebir=(Case Substring(x.hesapno From 1 For 1) When 'M' Then '120' "
                   "When 'S' Then '320' End) and m.kartno=Substring(x.hesapno From 2) "
                   "Left Join om_kr_hesapplani h On h.hesapno=x.hesapno "
                   "Group By x.hareketno, x.%1, Coalesce(m.unvan, h.unvan), x.tarih, x.parabirimi")
            .arg(kasaKolonu(), bas(), det(), kartFiltresi(QStringLiteral("bs.") + kasaKolonu()));
    return QStringLiteral("Select hareketno, %1, tarih From %2 Where silindi=0 and %3")
        .arg(kasaKolonu(), bas(), kartFiltresi(kasaKolonu()));
}

// Both values are put in by one arg call, so a percent sign inside the search pattern is not taken
// for a place marker.
QString KasaBelgesiService::kasaAramaSql() const
{
    // every lookup of desks and banks keeps to the user's card rights
    return QStringLiteral("Select hesapno, Unvan From om_kr_hesapplani Where hesapno like %1 and flgalt=1 and aktif=1 "
                          "and %2")
        .arg(sqlQuote(QString::fromLatin1(m_tur.kasaAramaDeseni)), kartFiltresi(QStringLiteral("hesapno")));
}

QString KasaBelgesiService::cariAramaSql() const
{
    QString sql = QStringLiteral("Select KartNo, Unvan, Yetkili, Adres, iL, Semt, mstip From v_carihesaplar "
                                 "Where Aktif=1 and %1")
                      .arg(cariYetkisi());
    // With this setting at 1 the search offers customers alone, whose codes begin with M. It
    // narrows the lookup; kontrol does not repeat the test.
    if (m_dm.FLGFTRSADECEMUSTERIYEVERILSIN == 1)
        sql += QStringLiteral(" and KartNo like 'M%'");
    return sql;
}

// Leaves out the codes under 120 and 320. The user's chart rights limit the first half only;
// service cards just have to be active, which is the same rule hesapYetkili applies.
QString KasaBelgesiService::hesapAramaSql() const
{
    return QStringLiteral("Select KartNo, Unvan From v_tumhesaplar Where kartno not like '120%' and kartno not like "
                          "'320%' and %1 Union All Select kartno, unvan From v_hizmetkartlar Where aktif=1 and kartno "
                          "not like '120%' and kartno not like '320%'")
        .arg(m_dm.GetMahsupKartFiltre(QStringLiteral("kartno")));
}

// Checks, prepares and saves the document and returns its number. The caller's document receives
// the new numbers and links only after the transaction has succeeded.
qint64 KasaBelgesiService::kaydet(KasaBelgesi& b, bool yeni)
{
    kontrol(b);
    // Everything the transaction needs is read before it: it then depends on nothing but
    // the database, so a retry after a conflict writes the same document once.
    QStringList onMhs;
    // One account per line, in the order of the lines; yaz picks them by index, so the two lists
    // must not be sorted or filtered apart.
    for (const KasaSatiri& s : b.satirlar)
        onMhs << (cariSatiri(s.hesapNo) ? m_onMhs.value(s.hesapNo) : s.hesapNo);
    // The account credited by a transfer: the card's pre-accounting account, the code itself for a
    // ledger account, or empty when there is no transfer.
    const QString transferHesap =
        !b.transfer ? QString() : cariSatiri(b.cariNo) ? m_dm.GetCariOnMhsHesapNo(b.cariNo) : b.cariNo;
    // Created outside the transaction so that a repeated attempt writes the same id; an id that is
    // already set is kept.
    if (yeni && b.id.isEmpty())
        b.id = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
    KasaBelgesi yazilan = b;
    m_dm.writeTransaction([&] {
        // Each attempt starts from a fresh copy because yaz changes its argument. With change
        // number 4 the first attempt raises it to 5; a retry on that same copy would make its
        // claim with 5 although the rolled back row still holds 4.
        yazilan = b;
        yaz(yazilan, yeni, onMhs, transferHesap);
    });
    b = yazilan;
    return b.hareketNo;
}

// Claims the document's header for this save or delete, on the condition that this service's form
// wrote it. A null writer counts as 0. The islem text is the refused action and completes the
// message.
void KasaBelgesiService::sahiplen(qint64 hareketNo, qint64 degisiklikNo, const QString& islem, const QVariantMap& silme)
{
    BelgeTalebi t;
    t.kosul = QStringLiteral("coalesce(kayit_form, 0) = :yazan");
    t.degerler = {{QStringLiteral("yazan"), m_yazan}};
    // A delete sends its marks along with the claim, so the header needs no update of its own; a
    // change passes no marks.
    if (!silme.isEmpty()) {
        t.set = QStringLiteral("silindi=1, deluser=:deluser, deldate=:deldate, deltime=:deltime");
        t.degerler.insert(silme);
    }
    t.kilitler = [&] {
        KasaBelgesi eski;
        // Reads the writer through the write connection, so the decision rests on what the running
        // transaction sees and not on the document the user loaded.
        eski.kayitForm = m_dm.DbWrite
                             .scalar(QStringLiteral("Select kayit_form From %1 Where hareketno=:hareketno").arg(bas()),
                                     {{QStringLiteral("hareketno"), hareketNo}})
                             .toInt();
        const QString baska = yazanBaskaMesaji(eski, islem);
        if (!baska.isEmpty())
            throw Error(baska);
    };
    belgeyiSahiplen(m_dm.DbWrite,
                    {bas(), QStringLiteral("hareketno=:hareketno"), {{QStringLiteral("hareketno"), hareketNo}}},
                    degisiklikNo, t);
}

// Removes everything the stored document posted, its vouchers, ledger rows and lines, and leaves
// the header for yaz to update. The links are read from the database because the document in
// memory may be different from what was stored.
void KasaBelgesiService::eskiyiGeriAl(const KasaBelgesi& b)
{
    sahiplen(b.hareketNo, b.degisiklikNo, QStringLiteral("değiştirilemez"));
    // what the stored document posted, read after the claim
    SqlQuery q = m_dm.DbWrite.query(
        QStringLiteral("Select link_onmhsfisno, transferfisno, transfercarino From %1 Where hareketno=:hareketno")
            .arg(bas()));
    q.bind(QStringLiteral("hareketno"), b.hareketNo).exec();
    q.next();
    onMuhasebeFisiSil(m_dm, q.value(0).toString().trimmed().toLongLong());
    onMuhasebeFisiSil(m_dm, q.value(1).toLongLong());

    QStringList numaralar;
    SqlQuery d = m_dm.DbWrite.query(
        QStringLiteral("Select link_carihareketno From %1 Where hareketno=:hareketno").arg(det()));
    d.bind(QStringLiteral("hareketno"), b.hareketNo).exec();
    while (d.next()) {
        const QString l = d.value(0).toString().trimmed();
        // Lines on ledger accounts carry "0" and have no ledger row to delete.
        if (!l.isEmpty() && l != QLatin1String("0"))
            numaralar << l;
    }
    // yaz stores this number for every transfer, also when the other side is a ledger account, so
    // it may belong to no row.
    if (q.value(2).toLongLong() > 0)
        numaralar << QString::number(q.value(2).toLongLong());
    m_dm.DelCariHareket(numaralar.join(u','));
    // yaz inserts all lines again, so lines the user removed disappear and the rest are not
    // doubled.
    m_dm.DbWrite.exec(QStringLiteral("Delete From %1 Where hareketno=:hareketno").arg(det()),
                      {{QStringLiteral("hareketno"), b.hareketNo}});
}

// Writes the whole document inside the caller's transaction: number, old postings taken back,
// voucher, lines, header and, if asked for, the transfer. Vouchers and ledger rows are only
// collected in posting along the way and handed to muhasebeYaz at the end. An exception at any
// step leaves the transaction unfinished, so no step may catch and carry on.
void KasaBelgesiService::yaz(KasaBelgesi& b, bool yeni, const QStringList& onMhs, const QString& transferHesap)
{
    const QString D = b.paraBirimi;
    // The document's number as text, used as the origin of its postings. Only a new document draws
    // one; a changed document keeps its own.
    const QString N = [&] {
        if (yeni)
            b.hareketNo = m_dm.HareketNoAl(QString::fromLatin1(m_tur.sayac));
        return QString::number(b.hareketNo);
    }();
    if (!yeni) {
        eskiyiGeriAl(b);
        // Raised after the claim, which has to be made with the number the document was read with.
        ++b.degisiklikNo;
    }

    // Read once so that the header and all ledger rows carry the same stamp.
    const QDate bugun = TDm::GetSqlDate();
    const QTime simdi = TDm::GetSqlTime();
    const QString ttm = QString::fromLatin1(m_tur.ttm);

    MuhasebeKaydi posting;
    posting.belge = QStringLiteral("%1 numaralı belge").arg(N);
    // The returned reference points into the list and can dangle once another voucher is added.
    // All lines of the first voucher are therefore added before the transfer voucher is begun.
    const auto fisBasligi = [&](qint64 no, const QString& originTablo, const QString& originTip) -> MuhasebeFisi& {
        posting.fisler << onMuhasebeFisi(m_dm, {no, b.tarih, b.drm, originTablo, originTip, N, ttm, kurlar(b)});
        return posting.fisler.last();
    };
    // one voucher line with the amount a of currency D on one side, in every column
    const auto fisSatiri = [&](MuhasebeFisi& fis, int sira, const QString& hesap, bool borc, double a,
                               const QString& aciklama, const QString& cariNo) {
        fis.ekle(onMuhasebeSatiri(sira, hesap, aciklama, D, borc, tutarlar(b, a, D)), cariNo);
    };
    const CariHareketBasi defterBasi{QStringLiteral("1"), b.tarih, b.saat, b.drm,
                                     QString::fromLatin1(m_tur.cariOriginTablo), N, {b.kurUsd, b.kurEur, b.kurGbp},
                                     bugun, simdi};
    // a ledger row of amount `tutar` in currency C on the account side, and its matching row
    const auto cariHareket = [&](qint64 no, const QString& cariNo, const QString& C, double tutar, bool borc,
                                 const QString& tur, const QString& aciklama) {
        TDm::CariHareketRow h = defterBasi.satir(m_dm, no, cariNo, C, kur(b, C), b.tarih, aciklama);
        h.Karsiliksiz = tur;
        // tutar is already in the ledger currency C, so the columns are worked out from C and not
        // from the document's currency.
        const DortParaTutari t = tutarlar(b, tutar, C);
        (borc ? defterBorcu : defterAlacagi)(h, t.tutar, t.tl, t.usd, t.eur, t.gbp);
        DefterSatiri& d = posting.ekle(h);
        // A zero amount looks the same on both sides, so the row is told separately which side it
        // belongs to.
        d.sifirdaBorc = borc;
        d.eslesmeTutariKoy(tutar);
    };

    // the voucher
    const qint64 V = m_dm.HareketNoAl(QStringLiteral("OnMhsFis"));
    MuhasebeFisi& fis = fisBasligi(V, QString::fromLatin1(m_tur.fisOriginTablo), QString::fromLatin1(m_tur.originTip));

    int cariSatirSayisi = 0;
    for (const KasaSatiri& s : b.satirlar)
        cariSatirSayisi += cariSatiri(s.hesapNo) ? 1 : 0;
    // ledger rows at the stored value + c, + c + 2, ... (c: 3 for cash, 2 for bank
    // documents); the counter ends one above the last, or at c - 1 above without rows
    const int adet = m_tur.cariNoBasi - 1 + 2 * cariSatirSayisi;
    // B starts one below the first ledger number. For cash, with two card lines and a counter at
    // 100, adet is 2 + 4 = 6 and the counter goes to 106; B becomes 106 - 6 + 3 - 1 = 102. The
    // loop then gives the rows 103 and 105 and ends at 106. For a bank document adet is 5, and the
    // rows are 102 and 104.
    qint64 B = numaraAyir(m_dm, QStringLiteral("CariHareket"), adet) - adet + m_tur.cariNoBasi - 1;

    // The account side is always opposite to the cash side, which keeps each pair of voucher lines
    // in balance.
    const bool hesapBorcta = !m_tur.kasaBorcta;
    SqlQuery ins = m_dm.DbWrite.query(
        QStringLiteral("Insert Into %1 (id, hareketno, sirano, hesapno, tutar, detaciklama, karsiliksiz, "
                       "link_carihareketno, cari_pb) Values (:id, :hareketno, :sirano, :hesapno, :tutar, "
                       ":detaciklama, :karsiliksiz, :link, :cari_pb)")
            .arg(det()));
    int S = 0;
    for (qsizetype i = 0; i < b.satirlar.size(); ++i) {
        KasaSatiri& s = b.satirlar[i];
        const bool cari = cariSatiri(s.hesapNo);
        // Raised here and again after the ledger row, so card lines take every second number.
        // Lines without a ledger row use none, as the count above assumes.
        if (cari)
            ++B;
        const QString tur = turKodu(s.karsiliksiz);
        s.link = cari ? QString::number(B) : QStringLiteral("0");
        // The statement is reused for all lines; the previous line's values are cleared first.
        ins.clearBinds();
        ins.bind(QStringLiteral("id"), b.id)
            .bind(QStringLiteral("hareketno"), b.hareketNo)
            .bind(QStringLiteral("sirano"), s.siraNo)
            .bind(QStringLiteral("hesapno"), s.hesapNo)
            .bind(QStringLiteral("tutar"), s.tutar)
            .bind(QStringLiteral("detaciklama"), s.aciklama)
            .bind(QStringLiteral("karsiliksiz"), tur)
            .bind(QStringLiteral("link"), s.link)
            .bind(QStringLiteral("cari_pb"), s.cariPb)
            .exec();
        const QString fisAciklama = s.hesapUnvan + QLatin1Char(' ') + s.aciklama;
        // Each document line becomes two voucher lines, the cash account first and then the
        // account of the line. S counts on across the document, so the second line gets numbers 3
        // and 4.
        fisSatiri(fis, ++S, b.kasaNo, m_tur.kasaBorcta, s.tutar, fisAciklama, QString());
        fisSatiri(fis, ++S, onMhs.value(i), hesapBorcta, s.tutar, fisAciklama, cari ? s.hesapNo : QString());
        if (cari) {
            // The ledger row is kept in the card's currency: a line of 4000 TL for a USD card at a
            // rate of 40 becomes 100 USD. The voucher lines above stay in the document's currency.
            cariHareket(B, s.hesapNo, s.cariPb, cevir(b, s.tutar, D, s.cariPb), hesapBorcta, tur, s.aciklama);
            ++B;
        }
    }

    // the header
    const QVariantMap ortak{
        {QStringLiteral("kasa"), b.kasaNo},
        {QStringLiteral("tarih"), b.tarih},
        {QStringLiteral("saat"), b.saat},
        {QStringLiteral("parabirimi"), D},
        {QStringLiteral("aciklama"), b.aciklama},
        {QStringLiteral("link_onmhsfisno"), QString::number(V)},
        {QStringLiteral("shn"), b.ht == 1 ? b.satisNo.trimmed().toLongLong() : qint64(-1)},
        {QStringLiteral("ht"), b.ht},
        {QStringLiteral("drm"), b.drm},
        {QStringLiteral("kur1"), b.kurUsd},
        {QStringLiteral("kur2"), b.kurEur},
        {QStringLiteral("kur3"), b.kurGbp},
        {QStringLiteral("transfer"), b.transfer ? 1 : 0},
        {QStringLiteral("carino"), b.cariNo},
        {QStringLiteral("hareketno"), b.hareketNo},
        {QStringLiteral("kullanici"), m_dm.glbKullaniciAdi},
        {QStringLiteral("gun"), bugun},
        {QStringLiteral("an"), simdi},
    };
    // Both statements share the common values. The insert adds the id and the writing form; the
    // update leaves those and the creation stamp alone. Both set the transfer numbers to 0, so a
    // document whose transfer was switched off keeps no link to the voucher that was taken back.
    if (yeni) {
        QVariantMap v = ortak;
        v.insert(QStringLiteral("id"), b.id);
        v.insert(QStringLiteral("kayit_form"), m_yazan);
        m_dm.DbWrite.exec(
            QStringLiteral("Insert Into %1 (id, hareketno, %2, tarih, saat, parabirimi, aciklama, link_onmhsfisno, "
                           "shn, ht, drm, kur1, kur2, kur3, transfer, carino, transferfisno, transfercarino, systarih, "
                           "syssaat, syskullanici, silindi, kayit_form) Values (:id, :hareketno, :kasa, :tarih, :saat, "
                           ":parabirimi, :aciklama, :link_onmhsfisno, :shn, :ht, :drm, :kur1, :kur2, :kur3, :transfer, "
                           ":carino, 0, 0, :gun, :an, :kullanici, 0, :kayit_form)")
                .arg(bas(), kasaKolonu()),
            v);
    } else {
        const int n = m_dm.DbWrite.exec(
            QStringLiteral("Update %1 Set %2=:kasa, tarih=:tarih, saat=:saat, parabirimi=:parabirimi, "
                           "aciklama=:aciklama, link_onmhsfisno=:link_onmhsfisno, sysupdtarih=:gun, sysupdsaat=:an, "
                           "sysupdkullanici=:kullanici, ht=:ht, shn=:shn, drm=:drm, kur1=:kur1, kur2=:kur2, "
                           "kur3=:kur3, transfer=:transfer, carino=:carino, transferfisno=0, transfercarino=0 "
                           "Where hareketno=:hareketno and silindi=0")
                .arg(bas(), kasaKolonu()),
            ortak);
        // The throw ends the transaction, so the lines inserted above do not stay behind without a
        // live header.
        if (n != 1)
            throw Error(QStringLiteral("%1 numaralı belge silinmiş ya da bulunamadı.").arg(b.hareketNo));
    }

    if (b.transfer) {
        // The transfer moves the document's total as one amount, whatever the number of lines.
        double T = 0;
        for (const KasaSatiri& s : b.satirlar)
            T += s.tutar;
        const qint64 V2 = m_dm.HareketNoAl(QStringLiteral("OnMhsFis"));
        // one ledger number is skipped, also when no ledger row is written
        const qint64 L = numaraAyir(m_dm, QStringLiteral("CariHareket"), 2);
        MuhasebeFisi& transfer = fisBasligi(V2, QStringLiteral("TRANSFER"), QString::fromLatin1(m_tur.transferOriginTip));
        const QString aciklama = N + QString::fromUtf8(m_tur.transferMetni);
        // The transfer account is debited and the chosen account credited whichever side the cash
        // account took in the first voucher.
        fisSatiri(transfer, 1, m_dm.transferler, true, T, aciklama, QString());
        fisSatiri(transfer, 2, transferHesap, false, T, aciklama, cariSatiri(b.cariNo) ? b.cariNo : QString());
        // The ledger row uses the document's currency, not a line's cariPb, and the code "0",
        // which turKodu gives to the first line type.
        if (cariSatiri(b.cariNo))
            cariHareket(L, b.cariNo, D, T, false, QStringLiteral("0"), aciklama);
        // The header was written with zeros in these columns; eskiyiGeriAl and sil later find the
        // transfer's postings through them.
        m_dm.DbWrite.exec(
            QStringLiteral("Update %1 Set transferfisno=:fis, transfercarino=:cari Where hareketno=:hareketno").arg(bas()),
            {{QStringLiteral("fis"), V2}, {QStringLiteral("cari"), L}, {QStringLiteral("hareketno"), b.hareketNo}});
        b.transferFis = V2;
        b.transferCari = L;
    }
    // Comes last, when both vouchers and all ledger rows have been collected.
    muhasebeYaz(m_dm, posting);
    b.linkOnMhsFisNo = QString::number(V);
    b.kayitForm = yeni ? m_yazan : b.kayitForm;
}

// Marks the document as deleted and removes its postings, then returns the numbers of the lines
// whose ledger row is still live. An empty list means that none was left. The detail lines stay in
// their table, unlike in eskiyiGeriAl, so a deleted document can still be read with its lines.
QList<int> KasaBelgesiService::sil(qint64 hareketNo, qint64 degisiklikNo)
{
    QList<QPair<int, QString>> baglar;
    m_dm.writeTransaction([&] {
        // The block can run again after a conflict; without this the links of the failed attempt
        // would be listed twice.
        baglar.clear();
        sahiplen(hareketNo, degisiklikNo, QStringLiteral("silinemez"),
                 {{QStringLiteral("deluser"), m_dm.glbKullaniciAdi},
                  {QStringLiteral("deldate"), TDm::GetSqlDate()},
                  {QStringLiteral("deltime"), TDm::GetSqlTime()}});
        SqlQuery q = m_dm.DbWrite.query(
            QStringLiteral("Select link_onmhsfisno, transferfisno, transfercarino From %1 Where hareketno=:hareketno")
                .arg(bas()));
        q.bind(QStringLiteral("hareketno"), hareketNo).exec();
        q.next();
        onMuhasebeFisiSil(m_dm, q.value(0).toString().trimmed().toLongLong());
        onMuhasebeFisiSil(m_dm, q.value(1).toLongLong());
        QStringList numaralar;
        SqlQuery d = m_dm.DbWrite.query(
            QStringLiteral("Select sirano, link_carihareketno From %1 Where hareketno=:hareketno Order By sirano")
                .arg(det()));
        d.bind(QStringLiteral("hareketno"), hareketNo).exec();
        while (d.next()) {
            const QString l = d.value(1).toString().trimmed();
            if (!l.isEmpty() && l != QLatin1String("0")) {
                numaralar << l;
                // Pairs the line number with its ledger number for the check after the
                // transaction. The transfer's ledger row is deleted below but gets no pair, so the
                // result never reports it.
                baglar.append({d.value(0).toInt(), l});
            }
        }
        if (q.value(2).toLongLong() > 0)
            numaralar << QString::number(q.value(2).toLongLong());
        m_dm.DelCariHareket(numaralar.join(u','));
    });
    // Runs only after the transaction has returned and asks the reading connection, so it reports
    // what is stored and not what the delete was meant to do.
    QList<int> kalan;
    for (const auto& [sira, no] : baglar) {
        const QVariant v = m_dm.DbBaglanti.scalar(
            QStringLiteral("Select First 1 1 From om_hr_carihareket Where hareketno=:hareketno and silindi=0"),
            {{QStringLiteral("hareketno"), no.toLongLong()}});
        if (v.isValid())
            kalan << sira;
    }
    return kalan;
}

} // namespace talvo
