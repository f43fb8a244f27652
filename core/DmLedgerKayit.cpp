// The posting path: checks a document's ledger rows and vouchers together, then writes them.
#include "core/MuhasebeKaydi.h"

#include "core/CariKartlari.h"

#include "platform/Format.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <array>
#include <cmath>
#include <optional>

namespace talvo {

namespace {

// The order is a contract: these values index kSutunAdi, every Sutunlar and the rate table in
// calistir(). TL must stay first because sutunOf() searches from USD on, and GBP last because the
// checks leave it out by ending their loops one column early.
enum { TL, USD, EUR, GBP, SutunSayisi };
const char* const kSutunAdi[SutunSayisi] = {"TL", "USD", "EUR", "GBP"};
using Sutunlar = std::array<double, SutunSayisi>;

QString tutarYazi(double x)
{
    return fmt::formatFloat(QStringLiteral("###,##0.00"), x);
}

// The column of a currency code; -1 for a code the books do not know.
int sutunOf(const QString& pb)
{
    // Blanks and letter case do not count, so " usd " gives column 1. An empty code and the older
    // YTL both mean TL, which is why a row without a currency passes paraBirimi().
    const QString p = pb.trimmed().toUpper();
    if (p.isEmpty() || p == QLatin1String("TL") || p == QLatin1String("YTL"))
        return TL;
    for (int c = USD; c < SutunSayisi; ++c)
        if (p == QLatin1String(kSutunAdi[c]))
            return c;
    return -1;
}

// Debit minus credit per column, so a debit surplus is positive: 100 debit and 30 credit in TL
// give 70. defterFisUyumu() nets the voucher lines with the same sign, otherwise the two could not
// be compared.
Sutunlar defterNet(const TDm::CariHareketRow& r)
{
    return {r.DBORC_YTL - r.DALACAK_YTL, r.DBORC_USD - r.DALACAK_USD, r.DBORC_EUR - r.DALACAK_EUR,
            r.DBORC_GBP - r.DALACAK_GBP};
}

Sutunlar fisBorc(const TDm::DetFisRow& r)
{
    return {r.BorcTutarYTL, r.BorcTutarUSD, r.BorcTutarEUR, r.BorcTutarGBP};
}

Sutunlar fisAlacak(const TDm::DetFisRow& r)
{
    return {r.AlacakTutarYTL, r.AlacakTutarUSD, r.AlacakTutarEUR, r.AlacakTutarGBP};
}

// Has to run before the sums are compared: a NaN makes every > test false, so a row carrying one
// would slip through defterFisUyumu() as if it agreed.
bool sonlu(const TDm::CariHareketRow& r)
{
    for (double x : {r.Borc, r.Alacak, r.DBORC_YTL, r.DBORC_USD, r.DBORC_EUR, r.DBORC_GBP, r.DALACAK_YTL,
                     r.DALACAK_USD, r.DALACAK_EUR, r.DALACAK_GBP, r.Kur})
        if (!std::isfinite(x))
            return false;
    return true;
}

// Covers only the amounts of the line. The rates of a voucher stand in its header and are tested
// in calistir().
bool sonlu(const TDm::DetFisRow& r)
{
    for (double x : {r.BorcTutar, r.AlacakTutar, r.BorcTutarYTL, r.AlacakTutarYTL, r.BorcTutarUSD, r.AlacakTutarUSD,
                     r.BorcTutarEUR, r.AlacakTutarEUR, r.BorcTutarGBP, r.AlacakTutarGBP})
        if (!std::isfinite(x))
            return false;
    return true;
}

// Decides where a number is looked up: a capital M or S means a card, anything else the chart of
// accounts. The test is case-sensitive and expects no leading blank, so callers trim first where
// blanks may occur.
bool kartNo(const QString& no)
{
    return no.startsWith(u'M') || no.startsWith(u'S');
}

// Chunks of fifty, the most a statement binds here.
QList<QStringList> elliserParcala(const QSet<QString>& s)
{
    // 120 numbers come out as chunks of 50, 50 and 20. An empty set gives an empty list, so the
    // callers' loops then send no statement at all. The order within a QSet is arbitrary, which
    // does no harm because the results are stored by key.
    QList<QStringList> parcalar;
    QStringList p;
    for (const QString& x : s) {
        p << x;
        if (p.size() == 50) {
            parcalar << p;
            p.clear();
        }
    }
    // The last, partly filled chunk; without this step up to 49 numbers would never be looked up.
    if (!p.isEmpty())
        parcalar << p;
    return parcalar;
}

// What the checks read of the accounts a posting names, in as few statements as it takes.
struct Hesaplar {
    // Holds just the accounts the query returned, so a missing key is how hesaplar() recognises an
    // unknown account.
    QHash<QString, int> plan;        // chart account -> flgalt
    QHash<QString, QString> kartlar; // card number with its letter -> its pre-accounting account

    void oku(DbConnection& db, const QSet<QString>& planNolari, const QSet<QString>& kartNolari)
    {
        for (const QStringList& p : elliserParcala(planNolari)) {
            // Builds one named placeholder per number, :h0, :h1 and so on, and binds the values
            // under the same names. The account numbers themselves never enter the SQL text.
            QStringList yer;
            QVariantMap b;
            for (int i = 0; i < p.size(); ++i) {
                yer << QStringLiteral(":h%1").arg(i);
                b.insert(QStringLiteral("h%1").arg(i), p.at(i));
            }
            SqlQuery q = db.query(QStringLiteral("select hesapno, flgalt from om_kr_hesapplani where hesapno in (%1)")
                                      .arg(yer.join(u',')));
            q.bindAll(b).exec();
            while (q.next())
                plan.insert(q.value(0).toString(), q.value(1).toInt());
        }
        const QHash<QString, CariKartBilgisi> k = cariKartBilgileri(db, kartNolari);
        for (auto it = k.cbegin(); it != k.cend(); ++it)
            kartlar.insert(it.key(), it.value().onMhsHesapNo);
    }
};

// Reads the accounts and refuses an empty, unknown or group account.
Hesaplar hesaplar(DbConnection& db, const QSet<QString>& planNolari, const QSet<QString>& kartNolari)
{
    Hesaplar h;
    h.oku(db, planNolari, kartNolari);
    // A card only has to exist here. Whether a voucher line uses the account stored on the card is
    // settled later, in defterFisUyumu().
    for (const QString& kart : kartNolari)
        if (!h.kartlar.contains(kart))
            throw MuhasebeHatasi(QStringLiteral("Hesap bulunamadı: ") + kart);
    for (const QString& hesap : planNolari) {
        const auto it = h.plan.constFind(hesap);
        if (it == h.plan.constEnd())
            throw MuhasebeHatasi(QStringLiteral("Hesap bulunamadı: ") + hesap);
        // Only flgalt 1 may take postings; any other value is treated as a group account and
        // refused.
        if (it.value() != 1)
            throw MuhasebeHatasi(QStringLiteral("Hesap bir alt hesap değil, kayıt alamaz: ") + hesap);
    }
    return h;
}

// Runs all checks on one posting and writes nothing. It holds references only, so it must not
// outlive the call that creates it, and the first broken rule ends the run with an exception.
struct Kontrolcu {
    TDm& dm;
    const MuhasebeKaydi& k;

    [[noreturn]] void red(const QString& ne) const
    {
        // Puts the document's name in front when there is one, so that the user can tell which
        // document was refused.
        throw MuhasebeHatasi(k.belge.isEmpty() ? ne : k.belge + QStringLiteral(": ") + ne);
    }

    void paraBirimi(const QString& pb) const
    {
        if (sutunOf(pb) < 0)
            red(QStringLiteral("\"%1\" para birimi tanımlı değil.").arg(pb));
    }

    void calistir()
    {
        // Inside a save the accounts are read over the writing connection, because a card or
        // account inserted earlier in the same transaction is not yet committed and another
        // connection may not see it.
        DbConnection& db = dm.DbWrite.inTransaction() ? dm.DbWrite : dm.DbBaglanti;
        QSet<QString> planNolari, kartNolari;
        QSet<qint64> numaralar;
        // This loop and the next do the tests that need no database and collect the account
        // numbers on the way, so the accounts can be read together afterwards.
        for (const DefterSatiri& d : k.defter) {
            const TDm::CariHareketRow& r = d.satir;
            if (TDm::BosHesapNo(r.CariNo) || !kartNo(r.CariNo))
                throw MuhasebeHatasi(QStringLiteral("Hesap bulunamadı: ") + r.CariNo);
            kartNolari.insert(r.CariNo);
            paraBirimi(r.ParaBirimi);
            // Written as !(Kur > 0) rather than Kur <= 0 so that a NaN rate is refused too. TL
            // rows need no rate.
            if (sutunOf(r.ParaBirimi) != TL && !(r.Kur > 0))
                red(QStringLiteral("%1 kuru tanımlı değil; %2 cari hareketi yazılamaz.").arg(r.ParaBirimi.trimmed(), r.CariNo));
            if (!sonlu(r))
                red(QStringLiteral("%1 cari hareketinin tutarı hesaplanamadı (kur 0 ya da boş).").arg(r.CariNo));
            // Zero means muhasebeYaz() will draw the number later, so several rows may carry it.
            // Rows already written are not inserted again and therefore cannot collide.
            if (r.HareketNo != 0 && !d.yazili) {
                if (numaralar.contains(r.HareketNo))
                    red(QStringLiteral("%1 numaralı cari hareket iki kez yazılacaktı.").arg(r.HareketNo));
                numaralar.insert(r.HareketNo);
            }
        }
        for (const MuhasebeFisi& f : k.fisler) {
            // Indexed by column. The 1 for TL only fills its place, so that kurlar[c] lines up
            // with sutunOf(); the rates come from the voucher header, not from the line.
            const double kurlar[SutunSayisi] = {1, f.baslik.KurUsd, f.baslik.KurEUR, f.baslik.KurGBP};
            for (const MuhasebeFisSatiri& s : f.satirlar) {
                const QString hesap = s.satir.HesapNo.trimmed();
                if (TDm::BosHesapNo(hesap))
                    throw MuhasebeHatasi(QStringLiteral("Hesap bulunamadı: ") + s.satir.HesapNo.trimmed());
                (kartNo(hesap) ? kartNolari : planNolari).insert(hesap);
                // A line can be booked on a chart account and still stand for a card. That card is
                // read as well, because defterFisUyumu() needs its pre-accounting account.
                if (!s.cariNo.isEmpty())
                    kartNolari.insert(s.cariNo);
                paraBirimi(s.satir.ParaBirimi);
                const int c = sutunOf(s.satir.ParaBirimi);
                if (c != TL && !(kurlar[c] > 0))
                    red(QStringLiteral("%1 kuru tanımlı değil; ön muhasebe fişi yazılamaz.").arg(kSutunAdi[c]));
                if (!sonlu(s.satir))
                    red(QStringLiteral("%1 hesabının fiş tutarı hesaplanamadı (kur 0 ya da boş).").arg(hesap));
            }
        }

        // Must come before the comparisons: after it every card named in the posting is known to
        // be in h, so the lookup in defterFisUyumu() cannot miss.
        const Hesaplar h = hesaplar(db, planNolari, kartNolari);

        // Each voucher has to balance alone; two vouchers that are off by opposite amounts do not
        // make up for each other.
        for (const MuhasebeFisi& f : k.fisler)
            denge(f);
        defterFisUyumu(h);
    }

    void denge(const MuhasebeFisi& f) const
    {
        // Sums are compared after rounding the difference to whole cents, which absorbs
        // floating-point residue. 100.004 against 100.00 is 0.4 cents and passes; 100.01 against
        // 100.00 is one cent and is refused.
        Sutunlar borc{}, alacak{};
        for (const MuhasebeFisSatiri& s : f.satirlar) {
            const Sutunlar b = fisBorc(s.satir), a = fisAlacak(s.satir);
            for (int c = 0; c < SutunSayisi; ++c) {
                borc[c] += b[c];
                alacak[c] += a[c];
            }
        }
        // The last column that must balance: TL alone when the voucher asks for that, GBP when it
        // fills that column, otherwise EUR.
        const int son = f.yalnizTlDengesi ? TL : f.gbpSutunu ? GBP : EUR;
        for (int c = 0; c <= son; ++c)
            if (std::llround((borc[c] - alacak[c]) * 100.0) != 0)
                red(QStringLiteral("ön muhasebe fişi dengede değil (%1 borç %2, alacak %3).")
                        .arg(QLatin1String(kSutunAdi[c]), tutarYazi(borc[c]), tutarYazi(alacak[c])));
    }

    // Per card: the ledger rows against the voucher lines that carry its side, in every
    // column the vouchers fill.
    void defterFisUyumu(const Hesaplar& h) const
    {
        // Both totals of one card. satir counts the ledger rows and widens the tolerance; gbp
        // stays true only while every voucher line of the card belongs to a voucher with a GBP
        // column.
        struct Taraf {
            Sutunlar defter{}, fis{};
            int satir = 0;
            bool gbp = true;
        };
        // Either side can create the entry, so a card found on one side only is compared with
        // zeros and refused if its amounts exceed the tolerance. A QMap keeps the cards sorted, so
        // the same data reports the same card first.
        QMap<QString, Taraf> kartlar;
        for (const DefterSatiri& d : k.defter) {
            // A row with fisDisi filled has no voucher line to be matched with; counting it would
            // show up as a difference.
            if (!d.fisDisi.isEmpty())
                continue;
            Taraf& t = kartlar[d.satir.CariNo];
            const Sutunlar n = defterNet(d.satir);
            for (int c = 0; c < SutunSayisi; ++c)
                t.defter[c] += n[c];
            ++t.satir;
        }
        for (const MuhasebeFisi& f : k.fisler)
            for (const MuhasebeFisSatiri& s : f.satirlar) {
                if (s.cariNo.isEmpty())
                    continue;
                const QString hesap = h.kartlar.value(s.cariNo);
                // Compared before the amounts are added, since equal totals would not reveal that
                // a card's side was booked to the wrong account.
                if (s.satir.HesapNo.trimmed() != hesap.trimmed())
                    red(QStringLiteral("%1 carisinin fiş satırı %2 hesabına yazılıyor, kartındaki ön muhasebe hesabı %3.")
                            .arg(s.cariNo, s.satir.HesapNo.trimmed(), hesap.trimmed()));
                Taraf& t = kartlar[s.cariNo];
                const Sutunlar b = fisBorc(s.satir), a = fisAlacak(s.satir);
                for (int c = 0; c < SutunSayisi; ++c)
                    t.fis[c] += b[c] - a[c];
                t.gbp = t.gbp && f.gbpSutunu;
            }
        for (auto it = kartlar.cbegin(); it != kartlar.cend(); ++it) {
            // Rounding may cost half a cent per ledger row, so the tolerance grows with the row
            // count; the extra 0.0001 is for floating-point error. Three rows allow 0.0151: a gap
            // of 0.01 passes, 0.02 does not. A card with voucher lines only is left with 0.0001.
            const Taraf& t = it.value();
            // each ledger row is kept to the cent in every column
            const double pay = 0.005 * t.satir + 0.0001;
            // GBP is skipped as soon as one of the card's vouchers does not fill it, because the
            // voucher total in that column would then be incomplete.
            for (int c = 0; c < (t.gbp ? SutunSayisi : GBP); ++c)
                if (std::fabs(t.defter[c] - t.fis[c]) > pay)
                    red(QStringLiteral("%1 carisinin cari hareketleri ile ön muhasebe fişi %2 tutarında tutmuyor "
                                       "(cari %3, fiş %4).")
                            .arg(it.key(), QLatin1String(kSutunAdi[c]), tutarYazi(t.defter[c]), tutarYazi(t.fis[c])));
        }
    }
};

} // namespace

// Looks up cards by their number with the letter in front and returns them under the same kind of
// key. Cards that are not found are simply absent; it is hesaplar() that turns this into an error.
QHash<QString, CariKartBilgisi> cariKartBilgileri(DbConnection& db, const QSet<QString>& kartNolari)
{
    QHash<QString, CariKartBilgisi> kartlar;
    for (const QStringList& p : elliserParcala(kartNolari)) {
        // each card by its whole key, so every branch takes the primary key
        QStringList yer;
        QVariantMap b;
        for (int i = 0; i < p.size(); ++i) {
            yer << QStringLiteral("(kebir = :b%1 and kartno = :k%1)").arg(i);
            // The letter is translated into the kebir half of the key and cut off the number: M45
            // becomes kebir 120, kartno 45, and S45 becomes 320, 45. Anything not starting with M
            // is searched under 320, so callers should pass card numbers only.
            b.insert(QStringLiteral("b%1").arg(i), p.at(i).startsWith(u'M') ? QStringLiteral("120") : QStringLiteral("320"));
            b.insert(QStringLiteral("k%1").arg(i), p.at(i).mid(1));
        }
        SqlQuery q = db.query(QStringLiteral("select kebir, kartno, unvan, onmhshesapno from om_kr_mskart where %1")
                                  .arg(yer.join(QStringLiteral(" or "))));
        q.bindAll(b).exec();
        while (q.next()) {
            const QString kebir = q.value(0).toString().trimmed();
            // The way back: kebir 120 gives M and 320 gives S, so the result is keyed as the
            // caller asked. Rows under another kebir get no letter and are dropped.
            const QString harf = kebir == QLatin1String("120")   ? QStringLiteral("M")
                                 : kebir == QLatin1String("320") ? QStringLiteral("S")
                                                                 : QString();
            if (!harf.isEmpty())
                kartlar.insert(harf + q.value(1).toString(), {q.value(2).toString(), q.value(3).toString()});
        }
    }
    return kartlar;
}

using Fis = TDm::DetFisRow;
using Defter = TDm::CariHareketRow;
// The order inside these four tables matters: first the amount without a currency suffix, then the
// columns in the order of the enum above. All four must agree, so that code working through a
// table can swap debit for credit or voucher for ledger.
const TarafSutunlari<Fis> fisBorcu{{&Fis::BorcTutar, &Fis::BorcTutarYTL, &Fis::BorcTutarUSD, &Fis::BorcTutarEUR, &Fis::BorcTutarGBP}};
const TarafSutunlari<Fis> fisAlacagi{{&Fis::AlacakTutar, &Fis::AlacakTutarYTL, &Fis::AlacakTutarUSD, &Fis::AlacakTutarEUR, &Fis::AlacakTutarGBP}};
const TarafSutunlari<Defter> defterBorcu{{&Defter::Borc, &Defter::DBORC_YTL, &Defter::DBORC_USD, &Defter::DBORC_EUR, &Defter::DBORC_GBP}};
const TarafSutunlari<Defter> defterAlacagi{{&Defter::Alacak, &Defter::DALACAK_YTL, &Defter::DALACAK_USD, &Defter::DALACAK_EUR, &Defter::DALACAK_GBP}};

// Applies the posting's account rules to a bare list of numbers, for callers that have no posting
// yet. It returns quietly when all are usable and throws at the first that is not.
void hesaplariDenetle(TDm& dm, const QStringList& liste)
{
    QSet<QString> planNolari, kartNolari;
    for (const QString& x : liste) {
        const QString hesap = x.trimmed();
        if (TDm::BosHesapNo(hesap))
            throw MuhasebeHatasi(QStringLiteral("Hesap bulunamadı: ") + hesap);
        (kartNo(hesap) ? kartNolari : planNolari).insert(hesap);
    }
    hesaplar(dm.DbWrite.inTransaction() ? dm.DbWrite : dm.DbBaglanti, planNolari, kartNolari);
}

// Can be called without an open transaction to test a posting ahead of saving. muhasebeYaz() runs
// it again, so calling it first is optional.
void muhasebeKontrol(TDm& dm, const MuhasebeKaydi& k)
{
    Kontrolcu{dm, k}.calistir();
}

// Takes the posting by non-const reference because the numbers drawn here are put back into it:
// row numbers, voucher numbers, daily numbers and line numbers can be read from k afterwards.
void muhasebeYaz(TDm& dm, MuhasebeKaydi& k)
{
    // Ledger rows and vouchers must be kept or dropped together, which only an enclosing
    // transaction can ensure; the caller opens and ends it.
    if (!dm.DbWrite.inTransaction())
        throw Error(QStringLiteral("Cari hareketler ve ön muhasebe fişleri yalnızca bir kaydın içinde yazılır."));
    // Checked before the first number is drawn or row inserted, so a refused posting leaves
    // nothing behind from this function.
    muhasebeKontrol(dm, k);
    for (DefterSatiri& d : k.defter) {
        // Such rows count in the checks, where the vouchers have to agree with them, but neither
        // they nor a matching row are inserted here.
        if (d.yazili)
            continue;
        TDm::CariHareketRow& r = d.satir;
        // Drawn before the insert and kept in the row, because the matching row below refers to
        // it. A number set by the caller is kept.
        if (r.HareketNo == 0)
            r.HareketNo = dm.HareketNoAl(QStringLiteral("CariHareket"));
        dm.qInsCariHareketTarvenli(r);
        if (!d.eslesme)
            continue;
        TDm::DetCariHareketRow e;
        e.CariNo = r.CariNo;
        e.Karsiliksiz = r.Karsiliksiz;
        e.ParaBirimi = r.ParaBirimi;
        // Picks the side of the matching row. Any debit amount means debit, a credit alone means
        // credit, and when both are zero sifirdaBorc decides.
        const bool borcta = r.Borc != 0 || (r.Alacak == 0 && d.sifirdaBorc);
        (borcta ? e.BorcHareketNo : e.AlacakHareketNo) = r.HareketNo;
        // Without an explicit matching amount the two sides are added; with one side empty this is
        // just the other, so debit 250 and credit 0 give 250.
        e.Tutar = d.eslesmeTutariVar ? d.eslesmeTutari : r.Borc + r.Alacak;
        dm.qInsDetCariHareket(e);
    }
    for (MuhasebeFisi& f : k.fisler) {
        // Two marks ask for a number to be drawn: HareketNo 0 and a negative GunlukFisNo. Other
        // values are taken as the caller set them; the daily number becomes the highest one for
        // the header's TTM and Tarih plus one.
        TDm::BasFisRow& b = f.baslik;
        if (b.HareketNo == 0)
            b.HareketNo = dm.HareketNoAl(QStringLiteral("OnMhsFis"));
        // read after the voucher counter was drawn: its row stays locked until the save ends
        if (b.GunlukFisNo < 0)
            b.GunlukFisNo = dm.GetMaxGunlukFisNo(b.TTM, b.Tarih) + 1;
        if (f.kurlu)
            dm.qinsBasFisTarvenli(b);
        else
            dm.qInsBasFis(b);
        // Counts every line, including those that bring their own number, so lines with SiraNo 0,
        // 7, 0 are stored as 1, 7, 3.
        int sira = 0;
        for (MuhasebeFisSatiri& s : f.satirlar) {
            ++sira;
            s.satir.HareketNo = b.HareketNo;
            if (s.satir.SiraNo == 0)
                s.satir.SiraNo = sira;
            dm.qInsDetFis(s.satir);
        }
    }
}

// Ledger rows are only marked as deleted, with user and time, while their matching rows are really
// removed if eslesmeler is set. Returns how many ledger rows were newly marked; rows marked
// earlier fail the silindi=0 condition and are not counted.
int defterSatirlariniSil(TDm& dm, const QList<qint64>& numaralar, const QString& cariNo, bool eslesmeler,
                         const QDateTime& an)
{
    if (!dm.DbWrite.inTransaction())
        throw Error(QStringLiteral("Cari hareketler yalnızca bir kaydın içinde silinir."));
    if (numaralar.isEmpty())
        return 0;
    // Settled once before the loop, so all rows of one call carry the same deletion time.
    const QDateTime zaman = an.isValid() ? an : QDateTime(TDm::GetSqlDate(), TDm::GetSqlTime());
    // Added to both statements, so a given card limits the marking and the removal of matching
    // rows alike. Its bind must be set under the same condition, as done in the loop.
    const QString kart = cariNo.isEmpty() ? QString() : QStringLiteral(" and carino=:carino");
    SqlQuery isaretle = dm.DbWrite.query(QStringLiteral("Update om_hr_carihareket Set silindi=1, deluser=:deluser, "
                                                        "deldate=:deldate, deltime=:deltime Where hareketno=:hareketno "
                                                        "and silindi=0") +
                                         kart);
    // Stays empty when matching rows are to be kept, and the loop tests it instead of the flag.
    std::optional<SqlQuery> eslesme;
    if (eslesmeler)
        eslesme.emplace(dm.DbWrite.query(QStringLiteral("Delete From om_hr_detcarihareket Where (borchareketno=:hareketno "
                                                        "or alacakhareketno=:hareketno)") +
                                         kart));
    int n = 0;
    for (const qint64 no : numaralar) {
        // The statement is reused for each number, so the previous values are cleared and all of
        // them bound anew.
        isaretle.clearBinds();
        isaretle.bind(QStringLiteral("deluser"), dm.glbKullaniciAdi)
            .bind(QStringLiteral("deldate"), zaman.date())
            .bind(QStringLiteral("deltime"), zaman)
            .bind(QStringLiteral("hareketno"), no);
        if (!cariNo.isEmpty())
            isaretle.bind(QStringLiteral("carino"), cariNo);
        isaretle.exec();
        n += isaretle.rowsAffected();
        if (!eslesme)
            continue;
        eslesme->clearBinds();
        eslesme->bind(QStringLiteral("hareketno"), no);
        if (!cariNo.isEmpty())
            eslesme->bind(QStringLiteral("carino"), cariNo);
        eslesme->exec();
    }
    return n;
}

// Corrects the amounts and rates of one existing ledger row, then brings its matching row into
// line. It inserts nothing: if the ledger row or the matching row does not exist, the updates
// simply hit no row.
void devirDuzelt(TDm& dm, const DevirDuzeltmesi& d)
{
    // Same order as the enum, which dBorc and dAlacak must follow too. Each name ends both a
    // column and its bind: for c = 1 the text is dborc_usd = :dbusd, dalacak_usd = :dausd.
    static const char* const kPb[] = {"tl", "usd", "eur", "gbp"};
    QVariantMap p{{QStringLiteral("cari"), d.cariNo}, {QStringLiteral("no"), d.hareketNo},
                  {QStringLiteral("borc"), d.borc},   {QStringLiteral("alacak"), d.alacak},
                  {QStringLiteral("u"), d.kurUsd},    {QStringLiteral("e"), d.kurEur},
                  {QStringLiteral("g"), d.kurGbp}};
    QStringList set;
    for (int c = 0; c < 4; ++c) {
        const QString son = QLatin1String(kPb[c]);
        set << QStringLiteral("dborc_%1 = :db%1").arg(son) << QStringLiteral("dalacak_%1 = :da%1").arg(son);
        p.insert(QStringLiteral("db") + son, d.dBorc[c]);
        p.insert(QStringLiteral("da") + son, d.dAlacak[c]);
    }
    dm.DbWrite.exec(QStringLiteral("update om_hr_carihareket set borc = :borc, alacak = :alacak, kur1 = :u, kur2 = :e, "
                                   "kur3 = :g, ") +
                        set.join(QStringLiteral(", ")) + QStringLiteral(" where carino = :cari and hareketno = :no"),
                    p);
    // the side that carries the whole amount keeps one matching row, without a counterpart
    const char* taraf = nullptr;
    const char* karsi = nullptr;
    double tutar = 0;
    // Exactly one positive side is needed to choose the column. With both sides filled, or both
    // zero, taraf stays null and the matching rows are left as they are.
    if (d.borc > 0 && d.alacak == 0) {
        taraf = "borchareketno";
        karsi = "alacakhareketno";
        tutar = d.borc;
    } else if (d.borc == 0 && d.alacak > 0) {
        taraf = "alacakhareketno";
        karsi = "borchareketno";
        tutar = d.alacak;
    }
    if (!taraf)
        return;
    const QVariantMap k{{QStringLiteral("cari"), d.cariNo}, {QStringLiteral("no"), d.hareketNo}};
    // Keeps the row with the lowest id: of ids 5, 8 and 9, the last two go. Column names cannot be
    // bound, so they are put into the text, and they come only from the literals above.
    dm.DbWrite.exec(QStringLiteral("delete from om_hr_detcarihareket where carino = :cari and %1 = :no and id > "
                                   "(select min(id) from om_hr_detcarihareket where carino = :cari and %1 = :no)")
                        .arg(QLatin1String(taraf)),
                    k);
    QVariantMap u = k;
    u.insert(QStringLiteral("tutar"), tutar);
    // Needs no id, since the delete has left at most one row for this card, number and side.
    // Setting the other side's number to 0 undoes its link to a counterpart.
    dm.DbWrite.exec(QStringLiteral("update om_hr_detcarihareket set tutar = :tutar, %2 = 0 where carino = :cari and %1 = "
                                   ":no")
                        .arg(QLatin1String(taraf), QLatin1String(karsi)),
                    u);
}

// The caller's function receives the present text and returns the wanted one. It is called once
// per row found, so a ledger row and the lines of a voucher can each end up with different texts.
void aciklamalariYaz(TDm& dm, const QString& cariNo, const QList<qint64>& hareketler, const QList<qint64>& fisler,
                     const std::function<QString(const QString&)>& yeni)
{
    // each row keeps its own text but for what `yeni` changes
    const auto yaz = [&](const QString& tablo, const QString& kosul, const QVariantMap& b) {
        SqlQuery q = dm.DbWrite.query(QStringLiteral("select id, aciklama from %1 where %2").arg(tablo, kosul));
        q.bindAll(b).exec();
        // All rows are read into a list first, so that no update runs on the table while the
        // select over it is still being stepped through.
        QList<std::pair<qint64, QString>> satirlar;
        while (q.next())
            satirlar.append({q.value(0).toLongLong(), q.str(QStringLiteral("aciklama"))});
        for (const auto& [id, aciklama] : satirlar) {
            const QString metin = yeni(aciklama);
            // Rows whose text comes back unchanged cause no write.
            if (metin != aciklama)
                dm.DbWrite.exec(QStringLiteral("update %1 set aciklama = :a where id = :i").arg(tablo),
                                {{QStringLiteral("a"), metin}, {QStringLiteral("i"), id}});
        }
    };
    // Ledger rows are picked by card and number together. Vouchers below go by number alone, so
    // every line of the voucher is offered to yeni, whatever account it is on.
    for (const qint64 h : hareketler)
        yaz(QStringLiteral("om_hr_carihareket"), QStringLiteral("carino = :c and hareketno = :h"),
            {{QStringLiteral("c"), cariNo}, {QStringLiteral("h"), h}});
    for (const qint64 f : fisler)
        yaz(QStringLiteral("om_hr_detfis"), QStringLiteral("hareketno = :h"), {{QStringLiteral("h"), f}});
}

} // namespace talvo
