/*
 * Loads, checks, saves, deletes and copies journal vouchers and builds the SQL for their lists and
 * lookups. A save runs from kaydet, which validates and settles the accounts outside the
 * transaction, to yaz, which claims a stored voucher, takes back its old postings and writes
 * lines, ledger voucher, card movements and header in one transaction. A delete uses the same
 * claim and the same taking back. The two voucher kinds share all of it and differ through m_tur.
 * Reading goes over DbBaglanti, while everything inside a transaction goes over DbWrite.
 */
#include "invoicing/SerbestFisService.h"

#include "core/BelgeGezinti.h"
#include "core/DegisiklikDenetimi.h"
#include "core/Dm.h"
#include "core/KolonHaritasi.h"
#include "core/MuhasebeKaydi.h"
#include "core/Sorgu.h"
#include "invoicing/FormOrtak.h"
#include "platform/Format.h"
#include "platform/MemTable.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QUuid>

#include <cfenv>
#include <cmath>

namespace talvo {

namespace {

// Both the ledger header and the search for the day's highest voucher number use this value; they
// must agree, or the numbering would follow another series.
const QString kTTM = QStringLiteral("MAHSUP");
const QString kKurHatasi = QStringLiteral("Seçilen tarihteki kur tanımlı değil!");

// Currency codes are compared in this form, so " usd" and "USD" count as the same currency.
QString harfsiz(const QString& s)
{
    return s.trimmed().toUpper();
}

using F = MahsupFisi;
using S = MahsupSatiri;

// The voucher's header and lines as they are read back (texts as stored).
constexpr Kolon<F> kFisKolonlari[] = {
    {"id", &F::id, KolonBicimi::Ham},
    {"hareketno", &F::hareketNo},
    {"tarih", &F::tarih},
    {"saat", &F::saat},
    {"parabirimi", &F::paraBirimi, KolonBicimi::Ham},
    {"drm", &F::drm, KolonBicimi::Ham},
    {"aciklama", &F::aciklama, KolonBicimi::Ham},
    {"link_onmhsfisno", &F::linkOnMhsFisNo, KolonBicimi::Ham},
    {"kur1", &F::kurUsd},
    {"kur2", &F::kurEur},
    {"kur3", &F::kurGbp},
    {"kayit_form", &F::kayitForm},
    {"degisiklikno", &F::degisiklikNo},
};

// Serves both directions: oku reads the lines through it and yaz takes the insert's values from
// it. A name here must therefore match the column in oku's Select and the placeholder in yaz's
// Insert.
constexpr Kolon<S> kSatirKolonlari[] = {
    {"sirano", &S::siraNo},
    {"hesapno", &S::hesapNo, KolonBicimi::Ham},
    {"modelkod", &S::modelKod, KolonBicimi::Ham},
    {"miktar", &S::miktar},
    {"birimfiyat", &S::birimFiyat},
    {"borctutar", &S::borc},
    {"alacaktutar", &S::alacak},
    {"aciklama", &S::aciklama, KolonBicimi::Ham},
    {"karsiliksiz", &S::karsiliksiz, KolonBicimi::Ham},
    {"cari_pb", &S::cariPb, KolonBicimi::Ham},
    {"link_carihareketno", &S::link, KolonBicimi::Ham},
    {"plangorevid", &S::planGorevId},
};

// a due instalment as the voucher takes it over
constexpr Kolon<PlanTaksit> kTaksitKolonlari[] = {
    {"id", &PlanTaksit::id},
    {"onmhshesapno", &PlanTaksit::hesapNo, KolonBicimi::Ham},
    {"tip", &PlanTaksit::tip, KolonBicimi::Ham},
    {"parabirimi", &PlanTaksit::paraBirimi, KolonBicimi::Ham},
    {"tutar", &PlanTaksit::tutar},
};

} // namespace

const MahsupTuru& serbestFisTuru()
{
    // The first value is the form number that each save stores in kayit_form. Changing it would
    // make vouchers already stored count as written by another screen.
    static const MahsupTuru t{172800,       "TFrmSerbestFis", "SERBEST FIS", "SERBEST", false, "SerbestFis",
                              "SerbestFis", "Mahsup",         "SERBEST",     "Serbest", true};
    return t;
}

const MahsupTuru& serbestFisMiktarliTuru()
{
    // The values are positional, so a field added to MahsupTuru in the middle would shift both
    // kinds. The true here switches on the quantity rules tested as m_tur.miktarli.
    static const MahsupTuru t{172802,
                              "TFrmSerbestFisMiktarli",
                              "SERBEST FIS MIKTARLI",
                              "SERBESTM",
                              true,
                              "SerbestFisMiktarli",
                              "SerbestFisMiktar",
                              "MahsupMiktarli",
                              "SERBEST(MIKTARLI)",
                              "Serbest(Miktarli)",
                              false};
    return t;
}

// Finds the kind behind a stored kayit_form. The pointer refers to a static object and stays
// valid; an unknown number, 0 included, gives null, which the caller must handle.
const MahsupTuru* mahsupTuruFormNo(int formNo)
{
    for (const MahsupTuru* t : {&serbestFisTuru(), &serbestFisMiktarliTuru()})
        if (t->formNo == formNo)
            return t;
    return nullptr;
}

// Rounds to two decimals with ties going to the even cent: 0.125 becomes 12.5 cents and then 0.12,
// while 0.375 becomes 37.5 cents and then 0.38.
double SerbestFisService::kurus(double x)
{
    // The rounding mode belongs to the whole thread, so the caller's mode is remembered here and
    // put back after the one rounding.
    const int eski = std::fegetround();
    std::fesetround(FE_TONEAREST);   // ties to even
    const long double r = std::nearbyintl(static_cast<long double>(x) * 100.0L) * 0.01L;
    std::fesetround(eski);
    return static_cast<double>(r);
}

// Gives the TL value of one unit of the currency, from the voucher's own rates. 0 means an unknown
// code; kontrol relies on that to refuse the currency before yaz divides by it.
double SerbestFisService::kur(const MahsupFisi& f, const QString& pb)
{
    const QString p = harfsiz(pb);
    if (p == QLatin1String("TL") || p == QLatin1String("YTL"))
        return 1;
    if (p == QLatin1String("USD"))
        return f.kurUsd;
    if (p == QLatin1String("EUR"))
        return f.kurEur;
    if (p == QLatin1String("GBP"))
        return f.kurGbp;
    return 0;
}

// Converts an amount from the voucher's currency to currency x by way of the TL rates, without
// rounding. With USD 30 and EUR 33, 300 TL give 300 / 30 = 10 USD, and 100 USD give 100 / (33 /
// 30) = 90.909... EUR. The rates must be above zero, which kontrol has ensured before a save gets
// here.
double SerbestFisService::onMuhasebeCevir(const MahsupFisi& f, double a, const QString& x)
{
    const QString d = harfsiz(f.paraBirimi), hedef = harfsiz(x);
    // The same currency returns the amount untouched, so no division can disturb its last digits.
    if (d == hedef)
        return a;
    const double ru = f.kurUsd, re = f.kurEur, rg = f.kurGbp;
    // the quotients as the voucher's conversion table writes them
    if (d == QLatin1String("TL"))
        return hedef == QLatin1String("TL") ? a : a / kur(f, hedef);
    if (hedef == QLatin1String("TL"))
        return a * kur(f, d);
    if (d == QLatin1String("USD"))
        return hedef == QLatin1String("EUR") ? a / (re / ru) : a / (rg / ru);
    if (d == QLatin1String("EUR"))
        return hedef == QLatin1String("USD") ? re / ru * a : a / (rg / re);
    // GBP
    return hedef == QLatin1String("USD") ? rg / ru * a : rg / re * a;
}

// The way back from karsiliksizMetni: oku turns the stored code into the text, yaz turns the text
// into the code again, so "2" is shown as "Teminat" and stored as "2".
QString SerbestFisService::karsiliksizKodu(const QString& metin)
{
    if (metin == QLatin1String("Karsiliksiz"))
        return QStringLiteral("1");
    if (metin == QLatin1String("Teminat"))
        return QStringLiteral("2");
    return QStringLiteral("0");   // "Cari", and a loaded line without a known code
}

// An unknown code gives an empty text, which karsiliksizKodu turns into "0" at the next save.
QString SerbestFisService::karsiliksizMetni(const QString& kod)
{
    const QString k = kod.trimmed();
    if (k == QLatin1String("0"))
        return QStringLiteral("Cari");
    if (k == QLatin1String("1"))
        return QStringLiteral("Karsiliksiz");
    if (k == QLatin1String("2"))
        return QStringLiteral("Teminat");
    return QString();
}

// Only the card movement of a voucher with quantities gets this longer text; the voucher line and
// the ledger line keep the description as entered.
QString SerbestFisService::miktarliAciklama(const MahsupSatiri& s)
{
    return s.aciklama + QStringLiteral(" (Ad. ") + fmt::floatToStr(s.miktar) + QStringLiteral(" - Fyt. ") +
           fmt::floatToStr(s.birimFiyat) + QStringLiteral(" ) ");
}

// The result is put into the SQL text itself as a condition on the given column, not bound as a
// value. Callers pass fixed column names, with the alias their query uses.
QString SerbestFisService::yetkiKosulu(const QString& kolon) const
{
    return m_dm.GetMahsupKartFiltre(kolon);
}

// Returns nothing when no header has the number. A voucher marked as deleted is still returned,
// with silindi set, so the caller has to look at that flag.
std::optional<MahsupFisi> SerbestFisService::oku(qint64 hareketNo)
{
    const QVariantMap no{{QStringLiteral("no"), hareketNo}};
    SqlQuery h = sorgula(m_dm.DbBaglanti,
                         QStringLiteral("Select id, hareketno, tarih, saat, parabirimi, drm, aciklama, link_onmhsfisno, "
                                        "kur1, kur2, kur3, silindi, kayit_form, degisiklikno From om_hr_basmahsup Where "
                                        "hareketno=:no"),
                         no);
    if (!h.next())
        return std::nullopt;
    MahsupFisi f;
    kolonlariOku<F>(h, f, kFisKolonlari);
    // silindi is not in the column map and is read by hand; a null counts as not deleted.
    f.silindi = h.value(QStringLiteral("silindi")).toInt() != 0;

    const QString satirSql = QStringLiteral(
        "Select sirano, hesapno, modelkod, miktar, birimfiyat, borctutar, alacaktutar, aciklama, karsiliksiz, cari_pb, "
        "link_carihareketno, plangorevid From om_hr_detmahsup Where hareketno=:no Order By satirid");
    f.satirlar = kayitlariOku<S>(sorgula(m_dm.DbBaglanti, satirSql, no), kSatirKolonlari);
    for (MahsupSatiri& s : f.satirlar) {
        // The title is not stored with the line but looked up on each load, so it follows the
        // account's present name.
        s.hesapUnvan = m_dm.GetTumHesapPlani(s.hesapNo);
        s.karsiliksiz = karsiliksizMetni(s.karsiliksiz);
        // "0" is the mark for a line without a card movement, the same that yaz writes and
        // eskiyiGeriAl skips.
        if (s.link.isEmpty())
            s.link = QStringLiteral("0");
    }
    return f;
}

// A voucher is listed when at least one of its lines has an account the user's filter lets
// through. The join yields a row for each such line, hence the Distinct. Vouchers marked as
// deleted or without lines do not appear.
QList<qint64> SerbestFisService::liste()
{
    return belgeNumaralari(
        m_dm.DbBaglanti,
        QStringLiteral("Select Distinct b.hareketno From om_hr_basmahsup b Join om_hr_detmahsup d On "
                       "d.hareketno=b.hareketno Where b.silindi=0 and %1 Order By 1")
            .arg(yetkiKosulu(QStringLiteral("d.hesapno"))));
}

// Asks liste's question for a single number without fetching the whole list. The conditions of
// both must stay the same, or a voucher could be opened that the navigation does not know, or the
// reverse.
bool SerbestFisService::listede(qint64 hareketNo)
{
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("Select First 1 b.hareketno From om_hr_basmahsup b Join om_hr_detmahsup d On "
                               "d.hareketno=b.hareketno Where b.hareketno=:no and b.silindi=0 and %1")
                    .arg(yetkiKosulu(QStringLiteral("d.hesapno"))),
                {{QStringLiteral("no"), hareketNo}})
        .isValid();
}

// Uses the visibility rule of liste, written as Exists so that a voucher with several matching
// lines gives one row without Distinct. Only the kind without quantities adds the debit total as a
// third column.
QString SerbestFisService::numaraAramaSql() const
{
    const QString gorunur =
        QStringLiteral("Exists (Select 1 From om_hr_detmahsup d Where d.hareketno=b.hareketno and %1)")
            .arg(yetkiKosulu(QStringLiteral("d.hesapno")));
    if (m_tur.miktarli)
        return QStringLiteral("Select b.hareketno, b.tarih From om_hr_basmahsup b Where b.silindi=0 and %1 "
                              "Order By b.hareketno")
            .arg(gorunur);
    return QStringLiteral("Select b.hareketno, b.tarih, (Select Sum(t.borctutar) From om_hr_detmahsup t Where "
                          "t.hareketno=b.hareketno) as borc From om_hr_basmahsup b Where b.silindi=0 and %1 "
                          "Order By b.hareketno")
        .arg(gorunur);
}

// Choice 0 leaves out the accounts starting with 120 and 320, choice 1 offers all that the filter
// allows, and any other setting gives an empty string instead of a query. The kind with quantities
// ignores the setting and takes choice 0.
QString SerbestFisService::hesapAramaSql() const
{
    const QString filtre = yetkiKosulu(QStringLiteral("kartno"));
    const int secim = m_tur.miktarli ? 0 : m_dm.FisCariHesap;
    if (secim == 0)
        return QStringLiteral("Select kartno as KartNo, unvan as Unvan From v_tumhesaplar Where kartno not like "
                              "'120%' and kartno not like '320%' and %1 Order By kartno")
            .arg(filtre);
    if (secim == 1)
        return QStringLiteral("Select kartno as KartNo, unvan as Unvan From v_tumhesaplar Where %1 Order By kartno")
            .arg(filtre);
    return QString();
}

QString SerbestFisService::modelAramaSql() const
{
    return QStringLiteral("Select modelkod, Unvan From sss_kr_modelkart Where aktif=1 Order By modelkod");
}

// An empty result has three causes: a blank number, an account that does not exist, or one the
// user's filter hides. The caller cannot tell them apart.
QString SerbestFisService::hesapUnvani(const QString& hesapNo)
{
    if (hesapNo.trimmed().isEmpty())
        return QString();
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("Select unvan From v_tumhesaplar Where kartno=:kartno and %1")
                    .arg(yetkiKosulu(QStringLiteral("kartno"))),
                {{QStringLiteral("kartno"), hesapNo}})
        .toString();
}

// An empty result means this screen may change the voucher. That holds for its own form number and
// for 0, a voucher with no writer recorded. A voucher stored with 172802 and opened in the 172800
// screen gets the message with the other kind's title.
QString SerbestFisService::yazanBaskaMesaji(const MahsupFisi& f) const
{
    if (f.kayitForm == 0 || f.kayitForm == m_tur.formNo)
        return QString();
    const MahsupTuru* baska = mahsupTuruFormNo(f.kayitForm);
    return QStringLiteral("Bu fiş \"%1\" ekranında kaydedilmiştir; yalnız orada değiştirilip silinebilir.")
        .arg(QString::fromUtf8(baska ? baska->baslik : "başka bir"));
}

// Stops at the first failing rule and throws it with the name of the field concerned. The order
// matters: the rates are known to be positive before a currency's rate is tested for 0, so a 0
// there can only mean an unknown code.
void SerbestFisService::kontrol(const MahsupFisi& f)
{
    if (!f.tarih.isValid())
        throw MahsupRed(QStringLiteral("Tarih Giriniz!"), QStringLiteral("Tarih"));
    if (f.paraBirimi.trimmed().isEmpty())
        throw MahsupRed(QStringLiteral("ParaBirimi Giriniz!"), QStringLiteral("CbPb"));
    if (f.drm.trimmed().isEmpty())
        throw MahsupRed(QStringLiteral("Drm Giriniz!"), QStringLiteral("cb_Drm"));
    // Written as a negated "greater than" so that a rate that is not a number is refused as well
    // as zero and negative ones.
    if (!(f.kurUsd > 0) || !(f.kurEur > 0) || !(f.kurGbp > 0))
        throw MahsupRed(kKurHatasi, QStringLiteral("Tarih"));
    if (kur(f, f.paraBirimi) == 0)
        throw MahsupRed(QStringLiteral("\"%1\" para birimi tanımlı değil.").arg(f.paraBirimi), QStringLiteral("CbPb"));
    double fark = 0;
    // The kind with quantities sums differences rounded to the cent, the other sums them as
    // entered.
    for (const MahsupSatiri& s : f.satirlar)
        fark += m_tur.miktarli ? kurus(s.borc - s.alacak) : s.borc - s.alacak;
    // The tolerance absorbs binary fractions: debits of 0.1 and 0.2 against a credit of 0.3 leave
    // about 0.00000000000000006 and pass, while a missing cent is refused.
    if (fark < -0.000001 || fark > 0.000001)
        throw MahsupDengesiz();
    // a header alone would be a voucher no list shows
    if (f.satirlar.isEmpty())
        throw MahsupRed(QStringLiteral("Fişte satır yok, kaydedilecek bir şey yok."), QStringLiteral("dbgTV"));
    for (const MahsupSatiri& s : f.satirlar) {
        // Only card lines are posted in a currency of their own; yaz divides by that currency's
        // rate, so it must not be 0. On other lines cariPb is not checked.
        if (!kartSatiri(s.hesapNo))
            continue;
        if (kur(f, s.cariPb) == 0)
            throw MahsupRed(QStringLiteral("%1 nolu satırın para birimi (%2) tanımlı değil.")
                                .arg(s.siraNo)
                                .arg(s.cariPb),
                            QStringLiteral("dbgTV"));
    }
}

// Saves a new or changed voucher and returns its number. Rejections come before the transaction is
// opened, so nothing has been written when they reach the user. After a failure f still lacks a
// new number, but the rounding of a voucher with quantities has already been applied to it.
qint64 SerbestFisService::kaydet(MahsupFisi& f, bool yeni)
{
    // Rounding comes before kontrol so that the balance is tested on the very amounts that will be
    // stored.
    if (m_tur.miktarli) {
        for (MahsupSatiri& s : f.satirlar) {
            s.borc = kurus(s.borc);
            s.alacak = kurus(s.alacak);
        }
    }
    kontrol(f);
    // card accounts settled before the transaction: no posting to an empty account
    QStringList onMhs;
    QHash<QString, QString> kartHesaplari;   // a card met again is not asked again
    for (const MahsupSatiri& s : f.satirlar) {
        // Each line adds exactly one entry to onMhs, in line order, because yaz finds a line's
        // ledger account by its index. Skipping an entry would post the later lines to the wrong
        // accounts.
        if (!kartSatiri(s.hesapNo)) {
            onMhs << s.hesapNo;
            continue;
        }
        auto it = kartHesaplari.constFind(s.hesapNo);
        if (it == kartHesaplari.constEnd())
            it = kartHesaplari.insert(s.hesapNo, m_dm.GetCariOnMhsHesapNo(s.hesapNo));
        const QString h = it.value();
        if (TDm::BosHesapNo(h))
            throw MahsupRed(QStringLiteral("%1 (%2) kartının ön muhasebe hesabı tanımlı değil.")
                                .arg(s.hesapNo, m_dm.GetTumHesapPlani(s.hesapNo)),
                            QStringLiteral("dbgTV"));
        onMhs << h;
    }
    // every account of the voucher exists before anything is written
    try {
        // A failure here is turned into the voucher's own rejection, pointing at the grid, so it
        // reaches the caller in the same form as those from kontrol.
        hesaplariDenetle(m_dm, onMhs);
    } catch (const MuhasebeHatasi& e) {
        throw MahsupRed(e.message(), QStringLiteral("dbgTV"));
    }
    MahsupFisi sonuc;
    // The body may run more than once. yaz changes its voucher, for example the change number from
    // 7 to 8, and a second run starting from 8 would claim a state the database does not hold.
    m_dm.writeTransaction([&] {
        sonuc = f;   // a retried save starts again from what was entered
        yaz(sonuc, yeni, onMhs);
    });
    // The number, links and change number reach the caller only after the transaction has
    // succeeded.
    f = sonuc;
    return f.hareketNo;
}

// Takes back what the stored voucher posted: the ledger voucher, the card movements and the hold
// on planned instalments. It finds them through the links in the stored header and lines, so it
// must run before yaz deletes the lines and overwrites the header.
void SerbestFisService::eskiyiGeriAl(qint64 hareketNo)
{
    // what the stored voucher posted, read in the transaction
    const QString link =
        m_dm.DbWrite
            .scalar(QStringLiteral("Select link_onmhsfisno From om_hr_basmahsup Where hareketno=:no"),
                    {{QStringLiteral("no"), hareketNo}})
            .toString()
            .trimmed();
    bool ok = false;
    const qint64 fisNo = link.toLongLong(&ok);
    // A blank, zero or non-numeric link means there is no ledger voucher to remove.
    if (ok && fisNo > 0) {
        const QVariantMap b{{QStringLiteral("no"), fisNo}};
        m_dm.DbWrite.exec(QStringLiteral("Delete From om_hr_detfis Where hareketno=:no"), b);
        m_dm.DbWrite.exec(QStringLiteral("Delete From om_hr_basfis Where hareketno=:no"), b);
    }
    QStringList eskiler;
    SqlQuery q = m_dm.DbWrite.query(
        QStringLiteral("Select link_carihareketno From om_hr_detmahsup Where hareketno=:no"));
    q.bind(QStringLiteral("no"), hareketNo).exec();
    // Gathers the movement numbers of the card lines; links "501", "0" and "502" become "501,502".
    // Without a card line the list stays empty and DelCariHareket is not called.
    while (q.next()) {
        const QString n = q.str(QStringLiteral("link_carihareketno")).trimmed();
        if (!n.isEmpty() && n != QLatin1String("0"))
            eskiler << n;
    }
    if (!eskiler.isEmpty())
        m_dm.DelCariHareket(eskiler.join(u','));
    // Back at 0 the instalments are open again. A changed voucher needs this too, since yaz takes
    // over only instalments at 0, including those it held before.
    m_dm.DbWrite.exec(QStringLiteral("Update om_hr_detplangorev Set mahsup_hareketno=0 Where mahsup_hareketno=:no"),
                      {{QStringLiteral("no"), hareketNo}});
}

// Writes the whole voucher inside the caller's transaction. onMhsHesaplari must hold one ledger
// account for each line, in the same order. A change does not compare old and new lines: it
// removes the old ones with their postings and writes all of them afresh.
void SerbestFisService::yaz(MahsupFisi& f, bool yeni, const QStringList& onMhsHesaplari)
{
    TDm& dm = m_dm;
    const QDate bugun = TDm::GetSqlDate();
    const QTime simdi = TDm::GetSqlTime();
    const QString origin = QString::fromLatin1(m_tur.origin);
    if (yeni) {
        f.id = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
        f.hareketNo = dm.HareketNoAl(QStringLiteral("BasMahsup"));
    } else {
        // only the kind that wrote it changes it, and only while it is as loaded
        sahiplen(f.hareketNo, f.degisiklikNo, false);
        ++f.degisiklikNo;
        eskiyiGeriAl(f.hareketNo);
        // Follows eskiyiGeriAl, which reads the movement numbers from these lines.
        dm.DbWrite.exec(QStringLiteral("Delete From om_hr_detmahsup Where hareketno=:no"),
                        {{QStringLiteral("no"), f.hareketNo}});
    }
    const QString no = QString::number(f.hareketNo);

    MuhasebeKaydi posting;
    posting.belge = QStringLiteral("%1 nolu fiş").arg(f.hareketNo);
    MuhasebeFisi& fis = posting.fisler.emplace_back();
    TDm::BasFisRow& b = fis.baslik;
    // A changed voucher also draws a new ledger number; its former ledger voucher has just been
    // deleted.
    b.HareketNo = dm.HareketNoAl(QStringLiteral("OnMhsFis"));
    b.Tarih = f.tarih;
    // The ledger header gets the time of saving, while the card movements further down carry the
    // time entered on the voucher.
    b.Saat = simdi;
    b.KurUsd = f.kurUsd;
    b.KurEUR = f.kurEur;
    b.KurGBP = f.kurGbp;
    b.KurN[0] = f.kurUsd;
    b.KurN[1] = f.kurEur;
    b.KurN[2] = f.kurGbp;
    b.OriginTablo = origin;
    b.OriginTip = origin;
    b.OriginID = no;
    b.Drm = f.drm;
    // The daily number below continues this series: if the day's highest is 14, the voucher gets
    // 15. With Drm 2 it gets 0 and takes no place in the series.
    b.TTM = kTTM;
    // read in the transaction, after the counter row was locked by the draw
    b.GunlukFisNo = f.drm.trimmed() == QLatin1String("2") ? 0 : dm.GetMaxGunlukFisNo(kTTM, f.tarih) + 1;
    b.SysTarih = bugun;
    b.SysSaat = simdi;
    b.SysKullanici = dm.glbKullaniciAdi;
    f.linkOnMhsFisNo = QString::number(b.HareketNo);

    // The count goes up before each card line, so with 500 drawn the first card line gets 501 and
    // the second 502, and the counter is set to 502 at the end.
    qint64 n = dm.HareketNoAl(QStringLiteral("CariHareket"));
    SqlQuery det = dm.DbWrite.query(QStringLiteral(
        "Insert Into om_hr_detmahsup (id, hareketno, sirano, hesapno, modelkod, miktar, birimfiyat, borctutar, "
        "alacaktutar, aciklama, karsiliksiz, cari_pb, link_carihareketno, plangorevid) Values (:id, :hareketno, "
        ":sirano, :hesapno, :modelkod, :miktar, :birimfiyat, :borctutar, :alacaktutar, :aciklama, :karsiliksiz, "
        ":cari_pb, :link_carihareketno, :plangorevid)"));
    // The condition on 0 lets an instalment be taken only while it is open; a second voucher
    // claiming it changes no row and is stopped by the count check in the loop.
    SqlQuery plan = dm.DbWrite.query(QStringLiteral(
        "Update om_hr_detplangorev Set mahsup_hareketno=:no Where id=:id and mahsup_hareketno=0"));
    const char* const paralar[] = {"TL", "USD", "EUR", "GBP"};
    int k = 0;
    for (int i = 0; i < f.satirlar.size(); ++i) {
        MahsupSatiri& s = f.satirlar[i];
        const bool kart = kartSatiri(s.hesapNo);
        const QString kod = karsiliksizKodu(s.karsiliksiz);
        if (kart)
            ++n;
        // This link is the only trace from the line to its card movement; eskiyiGeriAl and the
        // check in sil both depend on it.
        s.link = kart ? QString::number(n) : QStringLiteral("0");
        // the line as stored: the kind's code, and quantities only on a voucher that has them
        MahsupSatiri yazilan = s;
        yazilan.karsiliksiz = kod;
        // Clears the copy, not s, so that the voucher handed back keeps what was entered.
        if (!m_tur.miktarli) {
            yazilan.modelKod.clear();
            yazilan.miktar = yazilan.birimFiyat = 0;
        }
        QVariantMap degerler{{QStringLiteral("id"), f.id}, {QStringLiteral("hareketno"), f.hareketNo}};
        // Adds the line's columns to the id and number set above; together they fill the Insert's
        // placeholders.
        kolonDegerleri<S>(yazilan, kSatirKolonlari, degerler);
        det.clearBinds();
        det.bindAll(degerler).exec();
        if (s.planGorevId > 0) {
            plan.clearBinds();
            plan.bind(QStringLiteral("no"), f.hareketNo).bind(QStringLiteral("id"), s.planGorevId).exec();
            // Throwing here abandons the save as a whole, because the voucher must not post a
            // payment that another voucher already carries.
            if (plan.rowsAffected() != 1)
                throw Error(QStringLiteral("%1 nolu satırın planlı ödemesi başka bir fişe işlenmiş.").arg(s.siraNo));
        }

        TDm::DetFisRow d;
        // Ledger lines are numbered 1, 2, 3 in list order, whatever siraNo the voucher line has.
        d.SiraNo = ++k;
        d.HesapNo = onMhsHesaplari.value(i);
        d.BorcTutar = s.borc;
        d.AlacakTutar = s.alacak;
        d.Aciklama = s.aciklama;
        d.ParaBirimi = f.paraBirimi;
        d.DParaBirimi = f.paraBirimi;
        // These pointers run parallel to paralar: TL fills the YTL column, then USD, EUR and GBP.
        // Reordering one of the lists alone would put amounts under the wrong currency.
        double* borclar[] = {&d.BorcTutarYTL, &d.BorcTutarUSD, &d.BorcTutarEUR, &d.BorcTutarGBP};
        double* alacaklar[] = {&d.AlacakTutarYTL, &d.AlacakTutarUSD, &d.AlacakTutarEUR, &d.AlacakTutarGBP};
        // A debit of 100 USD with rates 30, 33 and 37.5 gives 3000 TL, 100 USD, 90.909... EUR and
        // 80 GBP. The results stay unrounded here, unlike those of the card movement.
        for (int p = 0; p < 4; ++p) {
            const QString x = QLatin1String(paralar[p]);
            *borclar[p] = s.borc != 0 ? onMuhasebeCevir(f, s.borc, x) : 0;
            *alacaklar[p] = s.alacak != 0 ? onMuhasebeCevir(f, s.alacak, x) : 0;
        }
        // The ledger line is booked on the general account; the card's own number goes along so
        // that the line can still be traced to the card.
        fis.ekle(d, kart ? s.hesapNo : QString());

        if (!kart)
            continue;
        // The two rates carry the amount from the voucher's currency to the card's: 100 EUR at 33
        // on a USD card at 30 become 100 * 33 / 30 = 110 USD. kontrol has refused a card currency
        // whose rate is 0.
        const double rD = kur(f, f.paraBirimi), rC = kur(f, s.cariPb);
        TDm::CariHareketRow h;
        h.HareketNo = n;
        h.CariNo = s.hesapNo;
        h.Tarih = f.tarih;
        h.Saat = f.saat;
        h.Tip = QStringLiteral("1");
        h.Drm = f.drm;
        h.Aciklama = m_tur.miktarli ? miktarliAciklama(s) : s.aciklama;
        h.Vade = f.tarih;
        h.Karsiliksiz = kod;
        h.ParaBirimi = s.cariPb;
        h.DParaBirimi = s.cariPb;
        h.Kur = rC;
        h.KurN[0] = f.kurUsd;
        h.KurN[1] = f.kurEur;
        h.KurN[2] = f.kurGbp;
        h.OriginTablo = origin;
        h.OriginID = no;
        h.Borc = kurus(s.borc * rD / rC);
        h.Alacak = kurus(s.alacak * rD / rC);
        double* dborc[] = {&h.DBORC_YTL, &h.DBORC_USD, &h.DBORC_EUR, &h.DBORC_GBP};
        double* dalacak[] = {&h.DALACAK_YTL, &h.DALACAK_USD, &h.DALACAK_EUR, &h.DALACAK_GBP};
        // every column to the cent from the voucher's own amount, so the account statement in
        // any currency shows what the voucher posts
        for (int p = 0; p < 4; ++p) {
            const QString x = QLatin1String(paralar[p]);
            // The column of the card's own currency repeats the movement's amount instead of
            // converting again, so the two cannot differ by a cent.
            const bool ayni = harfsiz(s.cariPb) == x;
            *dborc[p] = ayni ? h.Borc : s.borc != 0 ? kurus(onMuhasebeCevir(f, s.borc, x)) : 0;
            *dalacak[p] = ayni ? h.Alacak : s.alacak != 0 ? kurus(onMuhasebeCevir(f, s.alacak, x)) : 0;
        }
        h.SysTarih = bugun;
        h.SysSaat = simdi;
        h.SysKullanici = dm.glbKullaniciAdi;
        // the matching row carries the ledger row's own rounded amount, in its currency
        posting.ekle(h).sifirdaBorc = false;
    }
    // Comes after the loop because it needs the ledger voucher with all its lines and all card
    // movements together.
    muhasebeYaz(dm, posting);

    const QVariantMap bas{{QStringLiteral("id"), f.id},
                          {QStringLiteral("hareketno"), f.hareketNo},
                          {QStringLiteral("tarih"), f.tarih},
                          {QStringLiteral("saat"), f.saat},
                          {QStringLiteral("parabirimi"), f.paraBirimi},
                          {QStringLiteral("drm"), f.drm},
                          {QStringLiteral("aciklama"), f.aciklama},
                          {QStringLiteral("kullanici"), dm.glbKullaniciAdi},
                          {QStringLiteral("bugun"), bugun},
                          {QStringLiteral("simdi"), simdi},
                          {QStringLiteral("link"), f.linkOnMhsFisNo},
                          {QStringLiteral("kur1"), f.kurUsd},
                          {QStringLiteral("kur2"), f.kurEur},
                          {QStringLiteral("kur3"), f.kurGbp},
                          {QStringLiteral("form"), m_tur.formNo}};
    if (yeni) {
        dm.DbWrite.exec(
            QStringLiteral("Insert Into om_hr_basmahsup (id, hareketno, tarih, parabirimi, saat, drm, aciklama, "
                           "syskullanici, systarih, syssaat, link_onmhsfisno, silindi, kur1, kur2, kur3, kayit_form) "
                           "Values (:id, :hareketno, :tarih, :parabirimi, :saat, :drm, :aciklama, :kullanici, :bugun, "
                           ":simdi, :link, 0, :kur1, :kur2, :kur3, :form)"),
            bas);
    } else {
        QVariantMap g = bas;
        // The id is given once, at the insert; the Update has no placeholder for it.
        g.remove(QStringLiteral("id"));
        // Every save stores the new ledger link and this kind's form number and sets silindi back
        // to 0.
        dm.DbWrite.exec(QStringLiteral("Update om_hr_basmahsup Set aciklama=:aciklama, tarih=:tarih, saat=:saat, "
                                       "parabirimi=:parabirimi, drm=:drm, sysupdkullanici=:kullanici, "
                                       "sysupdtarih=:bugun, sysupdsaat=:simdi, link_onmhsfisno=:link, silindi=0, "
                                       "kur1=:kur1, kur2=:kur2, kur3=:kur3, kayit_form=:form Where hareketno=:hareketno"),
                        g);
    }
    // the counter ends at the last ledger number used
    dm.HareketNoGuncelle(QStringLiteral("CariHareket"), n);
    // Brings the voucher in memory in line with the stored row, so that yazanBaskaMesaji accepts
    // it for a further save from this kind.
    f.kayitForm = m_tur.formNo;
    f.silindi = false;
}

// Claims the stored voucher for a change or a delete, given the change number it was loaded with.
// Must run inside a write transaction, before anything of the voucher is touched. The writer check
// is handed to the claim and repeated after it.
void SerbestFisService::sahiplen(qint64 hareketNo, qint64 degisiklikNo, bool silme)
{
    const auto yazanKontrol = [&] {
        // An otherwise empty voucher carries the stored form number, so the rule and the message
        // of yazanBaskaMesaji are reused. The number is read from the database, not taken from the
        // screen.
        MahsupFisi y;
        y.kayitForm = m_dm.DbWrite
                          .scalar(QStringLiteral("Select kayit_form From om_hr_basmahsup Where hareketno=:no"),
                                  {{QStringLiteral("no"), hareketNo}})
                          .toInt();
        const QString baska = yazanBaskaMesaji(y);
        if (!baska.isEmpty())
            throw Error(baska);
    };
    BelgeTalebi t;
    if (silme) {
        // The date is read once, so deldate and the date within deltime agree even around
        // midnight.
        const QDate bugun = TDm::GetSqlDate();
        t.set = QStringLiteral("silindi=1, deluser=:u, deldate=:d, deltime=:t");
        t.degerler = {{QStringLiteral("u"), m_dm.glbKullaniciAdi},
                      {QStringLiteral("d"), bugun},
                      {QStringLiteral("t"), QDateTime(bugun, TDm::GetSqlTime())}};
    }
    t.kilitler = yazanKontrol;
    const SaklananBelge fis{QStringLiteral("om_hr_basmahsup"), QStringLiteral("hareketno=:no"),
                            {{QStringLiteral("no"), hareketNo}}};
    belgeyiSahiplen(m_dm.DbWrite, fis, degisiklikNo, t);
    // the writer mark never changes: a claimed voucher of another kind is left as it was
    yazanKontrol();
}

// The claim itself marks the header as deleted, then the postings are taken back. The voucher's
// lines stay in the table, and the check that follows needs them to find the movements. The link
// is stored as text, hence the Cast in its join.
void SerbestFisService::sil(qint64 hareketNo, qint64 degisiklikNo)
{
    m_dm.writeTransaction([&] {
        sahiplen(hareketNo, degisiklikNo, true);
        eskiyiGeriAl(hareketNo);
        // every ledger row of the voucher must be marked now
        const QVariant canli = m_dm.DbWrite.scalar(
            QStringLiteral("Select First 1 c.hareketno From om_hr_carihareket c Join om_hr_detmahsup d On "
                           "d.link_carihareketno = Cast(c.hareketno As VarChar(50)) Where d.hareketno=:no and "
                           "Coalesce(c.silindi, 0)=0"),
            {{QStringLiteral("no"), hareketNo}});
        // A movement still live means the card's balance would keep an amount without a voucher,
        // so the error abandons the whole delete.
        if (canli.isValid())
            throw Error(QStringLiteral(
                "Cari kayıt silme işleminde bir sorun oluştu.Lütfen sistem yöneticinize başvurunuz!"));
    });
}

// Returns the lines for a new voucher. The date, currency and drm are set only when the source
// exists and has lines; otherwise the result is empty and the caller's values stay as they were.
QList<MahsupSatiri> SerbestFisService::kopyaSatirlari(qint64 hareketNo, QDate& tarih, QString& paraBirimi,
                                                      QString& drm)
{
    QList<MahsupSatiri> out;
    const std::optional<MahsupFisi> f = oku(hareketNo);
    if (!f || f->satirlar.isEmpty())
        return out;
    tarih = f->tarih;
    paraBirimi = f->paraBirimi;
    drm = f->drm;
    for (MahsupSatiri s : f->satirlar) {
        // a copy is a free voucher: no quantities, no instalment, and a guarantee becomes "Cari"
        if (s.karsiliksiz != QLatin1String("Karsiliksiz"))
            s.karsiliksiz = QStringLiteral("Cari");
        s.modelKod.clear();
        s.miktar = s.birimFiyat = 0;
        // Without this the copy would claim an instalment that the source voucher already holds,
        // and its save would be refused.
        s.planGorevId = 0;
        out << s;
    }
    return out;
}

// Takes the instalments due exactly on the given day, not earlier ones left open, and only those
// no voucher holds. Saving a line with the instalment's id removes it from this result; deleting
// the voucher brings it back.
QList<PlanTaksit> SerbestFisService::vadesiGelenler(const QDate& gun)
{
    const QString sql = QStringLiteral(
        "Select d.id, p.onmhshesapno, b.tip, b.parabirimi, d.tutar From om_hr_detplangorev d Join om_hr_basplangorev b "
        "On b.hareketno=d.hareketno Join om_kr_personel p On p.id=b.personelid Where d.vade=:gun and "
        "d.mahsup_hareketno=0");
    return kayitlariOku<PlanTaksit>(sorgula(m_dm.DbBaglanti, sql, {{QStringLiteral("gun"), gun}}), kTaksitKolonlari);
}

// Fills one row for each line, with the header's values repeated. The left join keeps a line whose
// account is missing from the view, with an empty title. A voucher without lines gives no rows,
// and karsiliksiz comes as the stored code, not as text.
void SerbestFisService::yazdirmaVerisi(qint64 hareketNo, MemTable& out)
{
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "Select b.hareketno, b.tarih, b.saat, b.parabirimi, b.drm, b.aciklama, b.kur1, b.kur2, b.kur3, d.sirano, "
        "d.hesapno, v.unvan as hesapunvan, d.aciklama as detaciklama, d.modelkod, d.miktar, d.birimfiyat, "
        "d.borctutar, d.alacaktutar, d.karsiliksiz, d.cari_pb From om_hr_basmahsup b Join om_hr_detmahsup d On "
        "d.hareketno=b.hareketno Left Join v_tumhesaplar v On v.kartno=d.hesapno Where b.hareketno=:no "
        "Order By d.sirano, d.satirid"));
    q.bind(QStringLiteral("no"), hareketNo).exec();
    out.loadFrom(q);
}

// For the other kind the code is trimmed and put in capitals first, as in the rate lookup.
QString SerbestFisService::yaziyla(const QString& paraBirimi, double tutar) const
{
    // a voucher with quantities is always in TL
    return paraYaziyla(m_tur.miktarli ? QStringLiteral("TL") : harfsiz(paraBirimi), tutar);
}

} // namespace talvo
