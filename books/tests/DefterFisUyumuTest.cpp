// The books agree with themselves. For every document kind that posts, a realistic document
// (several currencies, VAT, a discount, rates that make rounding matter) is saved through its
// own service; then, per account card and currency column, the sum of the document's live
// ledger rows equals the account side of its vouchers to the kuruş, and every voucher balances.
// The same after a change and after a delete (both sides gone or marked). Named exceptions:
// the despatch's extra VAT and document discount post to the ledger only, as entered; a
// currency conversion's voucher balances in TL only (its other columns carry the conversion's
// own rate); the store till and the currency conversion post no ledger row at all.
#include "cheques/BordroKayit.h"
#include "cheques/BordroService.h"
#include "cheques/BordroTurleri.h"
#include "cheques/KurFarkiService.h"
#include "books/tests/BelgeOrtami.h"
#include "core/tests/DegisiklikNo.h"
#include "finance/DovizCevirim.h"
#include "finance/KasaBelgesi.h"
#include "finance/KkCekim.h"
#include "finance/KkTahsil.h"
#include "invoicing/FaturaDeposu.h"
#include "invoicing/FaturaTurleri.h"
#include "invoicing/SSSFaturaKayit.h"
#include "invoicing/SerbestFaturaKayit.h"
#include "invoicing/SerbestFisService.h"
#include "marketplace/PazarYeriAktarimService.h"
#include "marketplace/PazarYeriFaturaService.h"
#include "pos/HizliSatisBelge.h"
#include "pos/HizliSatisFisi.h"
#include "pos/HizliSatisKayit.h"
#include "pos/HizliSatisTuru.h"
#include "promissory_notes/SenetTurleri.h"
#include "sales/PerakendeDegisimKayit.h"
#include "sales/SatisKayit.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"
#include "platform/testing/Workbooks.h"

#include <QMap>
#include <QTemporaryDir>
#include <span>
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

using namespace talvo;
using namespace talvo::belgetest;

namespace {

// Where a document's rows are: the origins of its ledger rows and of its vouchers.
struct Iz {
    // Pairs of origintablo and originid. The id is text because the exchange-difference invoice
    // puts a word in front of its number. The change and delete steps read the document number
    // from fis.first(), so the document's main voucher has to come first there.
    QList<std::pair<QString, QString>> defter, fis;
    // Matched by hareketno in uyumlu only. silinmis does not skip these rows: after a delete they
    // have to be gone like the others.
    QList<qint64> istisna;   // ledger rows that post without a voucher line, by the document's rules
    bool yalnizTl = false;   // the voucher balances in TL only
    bool defterli = true;    // the document posts to the account ledger
};

// The number is turned into text because originid is compared as text in the queries below.
std::pair<QString, QString> koken(const char* tablo, qint64 no)
{
    return {QLatin1String(tablo), QString::number(no)};
}

// Adds the checks and the invoice steps to the company. The checks take an Iz and read the rows
// back from the database, so they judge what was written and not what a service reported.
class DefterFisUyumuTest : public belgetest::BelgeOrtami {
protected:
    // ---- the checks ---------------------------------------------------------------------------
    struct Sutunlar {
        // Net amounts, debit less credit, one per currency column. They start at 0, which lets a
        // map entry created on first access be added to right away.
        double c[4] = {};
    };
    // The index order is shared by Sutunlar::c and by the column order of both select lists below.
    // A reordering in one place has to be made in all of them.
    static constexpr const char* kSutun[4] = {"TL", "USD", "EUR", "GBP"};

    // The chart account that stands for a card in the vouchers. It is trimmed because it is used
    // as a map key against trimmed voucher accounts. An unknown card gives an empty code, which
    // finds no voucher lines and so shows up as a difference.
    QString onMuhasebeHesabi(const QString& cari)
    {
        return deger(QStringLiteral("select onmhshesapno from v_carihesaplar where kartno = :k"), {{"k", cari}})
            .toString()
            .trimmed();
    }

    // The query has no condition on a deleted mark, unlike the one for ledger rows. A deleted
    // document's vouchers must therefore be gone from the table, while its ledger rows may remain
    // if they are marked.
    QList<qint64> fisleri(const Iz& iz)
    {
        QList<qint64> out;
        for (const auto& [tablo, id] : iz.fis) {
            SqlQuery q = dm->DbBaglanti.query(
                QStringLiteral("select hareketno from om_hr_basfis where origintablo = :t and originid = :i"));
            q.bind(QStringLiteral("t"), tablo).bind(QStringLiteral("i"), id).exec();
            while (q.next())
                out << q.value(0).toLongLong();
        }
        return out;
    }

    // The live ledger rows of the document: card, number and its four currency columns.
    QList<std::tuple<QString, qint64, Sutunlar>> defterSatirlari(const Iz& iz)
    {
        // One entry per row and not per card, because uyumlu needs the row number to skip
        // exceptions and the row count to set its tolerance.
        QList<std::tuple<QString, qint64, Sutunlar>> out;
        for (const auto& [tablo, id] : iz.defter) {
            SqlQuery q = dm->DbBaglanti.query(QStringLiteral(
                "select carino, hareketno, dborc_tl - dalacak_tl, dborc_usd - dalacak_usd, dborc_eur - dalacak_eur, "
                "dborc_gbp - dalacak_gbp from om_hr_carihareket where silindi = 0 and origintablo = :t and originid = :i"));
            q.bind(QStringLiteral("t"), tablo).bind(QStringLiteral("i"), id).exec();
            while (q.next()) {
                Sutunlar s;
                // The amounts start at result column 2, after the card and the row number.
                for (int c = 0; c < 4; ++c)
                    s.c[c] = q.value(2 + c).toDouble();
                out.append({q.value(0).toString().trimmed(), q.value(1).toLongLong(), s});
            }
        }
        return out;
    }

    // Every voucher balances; the account side of the vouchers equals the ledger rows per card.
    void uyumlu(const Iz& iz, const std::string& adim)
    {
        // Puts the step, such as "saved" or "changed", into the message of every failure below,
        // next to the kind's name from the calling loop.
        SCOPED_TRACE(adim);
        const QList<qint64> fisNolari = fisleri(iz);
        EXPECT_FALSE(fisNolari.isEmpty()) << "no voucher";
        QMap<QString, Sutunlar> hesapFis;   // voucher account -> net per column
        // Starts true and is lowered by the first voucher without a GBP amount. The GBP column is
        // compared with the ledger only if none of the document's vouchers lacks it.
        bool gbpVar = true;
        for (const qint64 f : fisNolari) {
            // Without coalesce a null on one side would make the whole difference null and lose
            // the other side. The last column adds the two GBP amounts instead of netting them: it
            // answers whether a line carries GBP at all, which a net of 0 could not.
            SqlQuery q = dm->DbBaglanti.query(QStringLiteral(
                "select hesapno, coalesce(borctutartl, 0) - coalesce(alacaktutartl, 0), coalesce(borctutarusd, 0) - "
                "coalesce(alacaktutarusd, 0), coalesce(borctutareur, 0) - coalesce(alacaktutareur, 0), "
                "coalesce(borctutargbp, 0) - coalesce(alacaktutargbp, 0), coalesce(borctutargbp, 0) + "
                "coalesce(alacaktutargbp, 0) from om_hr_detfis where hareketno = :h"));
            q.bind(QStringLiteral("h"), f).exec();
            Sutunlar toplam;
            bool gbp = false;
            while (q.next()) {
                // Amounts add up over all vouchers of the document. A closed sale needs this: its
                // invoice and its cash receipt both post to the customer's account, and the ledger
                // rows of both are summed in the same way.
                Sutunlar& h = hesapFis[q.value(0).toString().trimmed()];
                for (int c = 0; c < 4; ++c) {
                    h.c[c] += q.value(1 + c).toDouble();
                    toplam.c[c] += q.value(1 + c).toDouble();
                }
                gbp = gbp || q.value(5).toDouble() != 0;
            }
            gbpVar = gbpVar && gbp;
            // TL alone for a document that balances only there, otherwise three columns, and GBP
            // as the fourth if this voucher uses it. The limit of half a kuruş lets floating-point
            // noise pass but catches a difference of 0.01.
            for (int c = 0; c < (iz.yalnizTl ? 1 : gbp ? 4 : 3); ++c)
                EXPECT_LT(std::fabs(toplam.c[c]), 0.005) << "voucher " << f << " does not balance in " << kSutun[c];
        }

        // Per card, the net of its ledger rows and how many rows went into it.
        QMap<QString, std::pair<Sutunlar, int>> kartlar;
        for (const auto& [cari, no, s] : defterSatirlari(iz)) {
            if (iz.istisna.contains(no))
                continue;
            auto& k = kartlar[cari];
            for (int c = 0; c < 4; ++c)
                k.first.c[c] += s.c[c];
            ++k.second;
        }
        EXPECT_EQ(!kartlar.isEmpty(), iz.defterli) << "ledger rows";
        // Goes from the ledger to the vouchers, so sales, VAT or cash accounts are not compared
        // here; the balance check above covers them. A card is held against the whole of its
        // account, so two cards of one document must not share an account.
        for (auto it = kartlar.cbegin(); it != kartlar.cend(); ++it) {
            const QString hesap = onMuhasebeHesabi(it.key());
            const Sutunlar fis = hesapFis.value(hesap);
            // Each ledger row may be off by half a kuruş from its own rounding, plus a little for
            // floating-point noise. One row gives 0.0051, three rows 0.0151. The tolerance grows
            // with the rows because their rounding differences can add up in one direction.
            const double pay = 0.005 * it.value().second + 0.0001;
            for (int c = 0; c < (gbpVar ? 4 : 3); ++c)
                EXPECT_LE(std::fabs(it.value().first.c[c] - fis.c[c]), pay)
                    << it.key().toStdString() << " " << kSutun[c] << ": ledger " << it.value().first.c[c]
                    << ", voucher " << fis.c[c];
        }
    }

    // The counterpart of uyumlu for a deleted document: neither a live ledger row nor a voucher
    // may be left under any origin in `iz`.
    void silinmis(const Iz& iz, const std::string& adim)
    {
        SCOPED_TRACE(adim);
        EXPECT_TRUE(defterSatirlari(iz).isEmpty()) << "live ledger rows left";
        EXPECT_TRUE(fisleri(iz).isEmpty()) << "vouchers left";
    }

    // ---- invoices: change and delete as the general invoice form does -----------------------------
    YukluFatura yuklu(const FaturaBaslik& b) { return YukluFatura::of(b); }
    // Finds the kind whose word is stored in an invoice's tip column; the stored value is trimmed
    // before the comparison. The result points into the table of kinds, so the caller does not own
    // it, and is null for a word that no kind has.
    const FaturaTuru* turOf(const QString& tip)
    {
        for (const FaturaTuru& t : faturaTurleri())
            if (QLatin1String(t.tip) == tip.trimmed())
                return &t;
        return nullptr;
    }
    // One more of the first line, at its price.
    void faturaDegistir(qint64 sistemNo)
    {
        // Works from the stored invoice, as a form does that opens it first. ASSERT_TRUE only
        // leaves this method and not the test, and it needs a method that returns void.
        std::optional<Fatura> f = FaturaDeposu(*dm).oku(sistemNo);
        ASSERT_TRUE(f);
        SerbestFaturaGirdi g;
        g.tur = turOf(f->baslik.tip);
        g.degistir = true;
        g.baslik = f->baslik;
        // A stored rate of 0 is replaced by the fixture's rate, since a line whose currency has a
        // rate of 0 is refused on saving. Written as !(x > 0), the condition also catches a value
        // that is not a number.
        for (int i = 0; i < 3; ++i)
            if (!(g.baslik.kur[i] > 0))
                g.baslik.kur[i] = (i == 0 ? kUsd : i == 1 ? kEur : kGbp);
        g.satirlar = f->satirlar;
        FaturaSatiri& s = g.satirlar[0];
        // The amounts follow from the quantity in this order, as the total needs the rounded VAT.
        // A line of 3 at 41.333 with bcode 1.25 and 20% VAT becomes 4: tutar 165.332, tcode 5, VAT
        // 33.0664 rounded to 33.07, total 203.402.
        s.miktar += 1;
        s.tutar = s.miktar * s.birimFiyat;
        s.tcode = s.miktar * s.bcode;
        s.kdvTutar = TDm::round2(s.tutar * s.kdvOran / 100);
        s.topTutar = s.tutar + s.tcode + s.kdvTutar;
        // Taken from the invoice as loaded and not from g.baslik, whose rates may have been filled
        // in above. It tells the service which stored state the change starts from.
        g.yuklu = yuklu(f->baslik);
        SerbestFaturaKayit(*dm).kaydet(g);
    }
    void faturaSil(qint64 sistemNo)
    {
        // Loaded again at this point because a change may have rewritten the header since the
        // save, and the delete is handed the header as it now stands.
        std::optional<Fatura> f = FaturaDeposu(*dm).oku(sistemNo);
        ASSERT_TRUE(f);
        SerbestFaturaKayit(*dm).sil(yuklu(f->baslik));
    }
    // For services that return no invoice number. It gives the right one only if called directly
    // after the save, before another invoice is written. An empty table gives 0.
    qint64 sonFatura() { return deger(QStringLiteral("select max(sistemno) from om_hr_basfatura")).toLongLong(); }
    // The vouchers of an invoice carry the origin FATURA whatever its kind, while its ledger rows
    // carry a word that depends on the kind and so comes from the caller.
    Iz faturaIzi(qint64 sistemNo, const QString& defterKokeni)
    {
        Iz iz;
        iz.defter << std::pair{defterKokeni, QString::number(sistemNo)};
        iz.fis << koken("FATURA", sistemNo);
        return iz;
    }

};

// A document kind: how it is saved, changed and deleted, and where its rows are.
struct Tur {
    // More than a label: the loop at the end looks for names that start with "closed sale" and
    // leaves the check after the delete to their own delete step.
    const char* ad;
    std::function<Iz()> kaydet;
    // Returns a new Iz because a change can move the rows to another origin.
    std::function<Iz(const Iz&)> degistir;   // none: the kind is not changed
    std::function<void(const Iz&)> sil;      // none: the kind is not deleted
};

// Builds a line with its amounts worked out. 3 at 41.333 with bcode 1.25, 20% VAT and a discount
// of 4.5 gives list price 45.833, tutar 123.999, tcode 3.75, VAT 24.7998 rounded to 24.80 and
// total 152.549. The VAT is taken on tutar alone, without tcode. siraNo is left to the caller.
FaturaSatiri faturaSatiri(const QString& hesap, const char* pb, double miktar, double fiyat, double bcode, double kdvOran,
                          double iskonto = 0)
{
    FaturaSatiri s;
    s.hesapNo = hesap;
    s.stokKod = QStringLiteral("S1");
    s.paraBirimi = QLatin1String(pb);
    s.miktar = miktar;
    s.listeFiyat = fiyat + iskonto;
    s.iskontoTutar = iskonto;
    // The discount account is set only together with a discount; otherwise it stays empty.
    s.iskontoHesapNo = iskonto > 0 ? kIskonto : QString();
    s.birimFiyat = fiyat;
    s.bcode = bcode;
    s.tutar = miktar * fiyat;
    s.tcode = miktar * bcode;
    s.kdvOran = kdvOran;
    s.kdvTutar = TDm::round2(s.tutar * kdvOran / 100);
    s.topTutar = s.tutar + s.tcode + s.kdvTutar;
    return s;
}

// A new instrument on a bordro line, in the account's currency `pb` at its own rate.
BordroSatiri yeniCek(int sira, int no, const QDate& vade, double tutar, const char* pb, double kur)
{
    // The number also forms the instrument's account text, so 701 gives TR701. The amount is in
    // the currency of the bordro, while `pb` and `kur` belong to the account the bordro posts to.
    BordroSatiri l;
    l.siraNo = sira;
    l.cekNo = QString::number(no);
    l.bk = QStringLiteral("B01");
    l.sk = QStringLiteral("S1");
    l.hesapNo = QStringLiteral("TR%1").arg(no);
    l.vade = vade;
    l.tutar = tutar;
    l.cariPb = QLatin1String(pb);
    l.cariKur = kur;
    l.kesideci = QStringLiteral("AYŞE KAYA");
    return l;
}

// The same arithmetic as faturaSatiri, for the invoice made from movements and without a discount.
// A negative quantity turns every amount negative: -1 at 99.99 with bcode 1.5 and 20% VAT gives
// tutar -99.99, tcode -1.5, VAT -20.00 and total -121.49.
SSSKayitSatiri sssSatiri(const QString& hesap, const char* pb, double miktar, double fiyat, double bcode, double kdvOran)
{
    SSSKayitSatiri s;
    s.stokKod = QStringLiteral("S2");
    s.hesapNo = hesap;
    s.pb = QLatin1String(pb);
    s.miktar = miktar;
    s.birimFiyat = fiyat;
    s.bcode = bcode;
    s.tutar = miktar * fiyat;
    s.tcode = miktar * bcode;
    s.kdvOran = kdvOran;
    s.kdvTutar = TDm::round2(s.tutar * kdvOran / 100);
    s.topTutar = s.tutar + s.tcode + s.kdvTutar;
    return s;
}

// First builds a list of kinds, each a set of functions, and runs nothing until the loop at the
// end. All kinds then run in list order on one database, and some rely on what an earlier one
// left: the endorsement moves the cheques of the receipt, and the returns need the endorsement to
// have been deleted. Keep that order when adding or moving an entry.
TEST_F(DefterFisUyumuTest, EveryDocumentKindPostsTheSameToTheLedgerAndToTheBooks)
{
    // Captured by reference and raised at each save, so the invoices get FT-1001, FT-1002 and so
    // on. It must live until the loop at the end has run the functions.
    qint64 faturaNo = 1000;
    // the invoice's lines on its kind's account; none given: two lines in TL and USD
    using SssSatirlari = std::function<QList<SSSKayitSatiri>(const QString& hesap)>;
    const auto sss = [&](const char* tur, const char* cari, SssSatirlari satirlar = {}) {
        // Returns the save function instead of saving. The arguments are kept by value, since the
        // function runs long after this call has returned; the two char pointers are string
        // literals and stay valid.
        return [this, tur, cari, satirlar, &faturaNo]() {
            SSSFaturaGirdi g;
            g.tur = faturaTuruBul(QLatin1String(tur));
            g.cariNo = QLatin1String(cari);
            g.faturaNo = QStringLiteral("FT-%1").arg(++faturaNo);
            g.aciklama = QStringLiteral("Haziran");
            g.originIdler = QStringLiteral("%1,").arg(faturaNo);   // the movements it invoices
            // The invoice is in EUR while its default lines are in TL and USD, so none of those
            // amounts reaches the invoice currency without a conversion.
            g.paraBirimi = QStringLiteral("EUR");
            g.tarih = bugun;
            g.vade = bugun.addDays(30);
            g.saat = QTime(10, 0);
            g.kurUsd = kUsd;
            g.kurEur = kEur;
            g.kurGbp = kGbp;
            // sales and their returns post to the sales account, the rest to the purchase account
            const bool satisTarafi = QLatin1String(tur) == QLatin1String("Sevk") || QLatin1String(tur) == QLatin1String("SevkIade");
            const QString hesap = satisTarafi ? kSatis : kAlis;
            // An empty function counts as false and selects the two default lines. The lines are
            // made here because the account depends on the kind.
            g.satirlar = satirlar ? satirlar(hesap)
                                  : QList<SSSKayitSatiri>{sssSatiri(hesap, "TL", 3, 123.457, 2.5, 20),
                                                          sssSatiri(hesap, "USD", 7, 9.99, 0, 10)};
            const SSSFaturaSonuc s = SSSFaturaKayit(*dm).kaydet(g);
            return faturaIzi(s.sistemNo, g.tur->faturaTipi());
        };
    };
    // a changed invoice posts again under its kind word, as the general invoice form posts it
    const auto faturaDegisimi = [this](const Iz& iz) {
        // The main voucher's id is the invoice number, also for a closed sale, whose invoice
        // voucher is listed before its cash receipt.
        const qint64 sistemNo = iz.fis.first().second.toLongLong();
        faturaDegistir(sistemNo);
        // Copied and not built anew, so that a closed sale keeps its cash receipt's origins and
        // its exempted rows. Only the first ledger origin, that of the invoice, is replaced below.
        Iz yeni = iz;
        const QString tip = deger(QStringLiteral("select tip from om_hr_basfatura where sistemno = :s"), {{"s", sistemNo}})
                                .toString();
        yeni.defter.first().first = turOf(tip)->faturaTipi();
        return yeni;
    };
    const auto faturaSilimi = [this](const Iz& iz) { faturaSil(iz.fis.first().second.toLongLong()); };

    // a general invoice of the given kind
    const auto serbest = [this](const char* tur, const char* cari, const char* no, const QList<FaturaSatiri>& satirlar) {
        // The lines are copied into the function, so the temporary list passed in the table of
        // kinds may go before the function runs.
        return [=, this] {
            SerbestFaturaGirdi g;
            g.tur = faturaTuruBul(QLatin1String(tur));
            g.baslik.carino = QLatin1String(cari);
            g.baslik.faturano = QLatin1String(no);
            g.baslik.aciklama = QStringLiteral("Haziran");
            g.baslik.tarih = bugun;
            g.baslik.dsaat = QTime(9, 15);
            g.baslik.kur[0] = kUsd;
            g.baslik.kur[1] = kEur;
            g.baslik.kur[2] = kGbp;
            g.satirlar = satirlar;
            const SerbestFaturaSonuc s = SerbestFaturaKayit(*dm).kaydet(g);
            return faturaIzi(s.sistemno, g.tur->faturaTipi());
        };
    };
    // a closed sale of the given lines (stock, quantity, price, official price, VAT rate)
    using SatisSatirlari = QList<std::tuple<const char*, double, double, double, double>>;
    const auto kapaliSatis = [this](const SatisSatirlari& satirlar) {
        // One save writes the despatch, its invoice and the cash receipt. The returned function
        // therefore has to gather origins from two documents into one Iz.
        return [this, satirlar] {
            SatisKaydi k;
            k.b.cariNo = QStringLiteral("M0001");
            k.b.depoKod = QStringLiteral("D01");
            k.b.paraBirimi = QStringLiteral("TL");
            k.b.tarih = bugun;
            k.b.saat = QTime(14, 30);
            k.b.kur1 = kUsd;
            k.b.kur2 = kEur;
            k.b.kur3 = kGbp;
            // Two amounts on the document itself and not on a line. Each becomes a ledger row of
            // its own, and those rows are looked up below as exceptions.
            k.b.ekKdv = 5;
            k.b.indirilenIskonto = 10;
            k.b.magazaKod = QStringLiteral("001");
            k.b.aciklama = QStringLiteral("Haziran");
            for (const auto& [stok, miktar, bcode, bf, oran] : satirlar) {
                SatisSatiri s;
                s.siraNo = k.b.satirlar.size() + 1;
                s.stokKod = QLatin1String(stok);
                s.modelKod = QStringLiteral("KZK");
                s.miktar = miktar;
                s.birimFiyat = bf;
                // The price is split into the official price and a remainder. For S1 at 51.37 with
                // official price 40.11 the remainder is 11.26; with official price 60 it is -8.63.
                // tutar uses the full price, 3 x 51.37 = 154.11, but VAT is taken on the official
                // part only, 3 x 40.11 x 20% = 24.066.
                s.bcode = bcode - bf;
                s.tutar = miktar * bcode;
                s.kdvOran = oran;
                s.kdvTutar = miktar * bf * oran / 100;
                s.topTutar = s.tutar + s.kdvTutar;
                k.b.satirlar << s;
            }
            // Closing the sale is what adds the invoice and the cash receipt. The cash is taken in
            // USD though the sale is in TL, so the receipt goes through a conversion too.
            k.kapat = true;
            k.kasaNo = kKasa;
            k.kasaPb = QStringLiteral("USD");
            k.cariUnvan = QStringLiteral("MODA BUTİK");
            const SatisKayitSonucu s = SatisKayitService(*dm).kaydet(k);
            // The invoice's origins go in first and the cash receipt's last. faturaDegisimi relies
            // on the first entry and kapaliSatisSilimi on the last.
            Iz iz = faturaIzi(s.sistemNo, QStringLiteral("Sevk"));
            iz.defter << koken("KASATAHSIL", s.kasaIslemNo);
            iz.fis << koken("KASA", s.kasaIslemNo);
            // The save result does not give the numbers of these two rows here, so they are read
            // from the despatch header.
            SqlQuery q = dm->DbBaglanti.query(QStringLiteral(
                "select eklenecekkdvhareket, indirileniskontohareket from sss_hr_bassevk where hareketno = :h"));
            q.bind(QStringLiteral("h"), s.hareketNo).exec();
            EXPECT_TRUE(q.next());
            // named exception: the extra VAT and discount post to the account only, as entered
            iz.istisna << q.value(0).toLongLong() << q.value(1).toLongLong();
            return iz;
        };
    };
    // the invoice goes; the cash receipt that collected it stays, in agreement by itself
    const auto kapaliSatisSilimi = [this](const Iz& iz) {
        // The joint Iz can no longer be checked as one, since half of the document stays. It is
        // split: the first entries give the invoice, which must be gone, and the last ones the
        // receipt, which must still agree.
        faturaSil(iz.fis.first().second.toLongLong());
        Iz fatura = faturaIzi(iz.fis.first().second.toLongLong(), QStringLiteral("Sevk"));
        silinmis(fatura, "the closed sale's invoice deleted");
        Iz tahsil;
        tahsil.defter << iz.defter.last();
        tahsil.fis << iz.fis.last();
        uyumlu(tahsil, "its cash receipt after the invoice went");
    };

    const QList<Tur> turler{
        {"closed sale (despatch, invoice, cash receipt)",
         kapaliSatis({{"S1", 3.0, 51.37, 40.11, 20.0}, {"S2", 2.0, 25.5, 25.5, 10.0}}), faturaDegisimi, kapaliSatisSilimi},
        // the official price above the price: the remainder is below 0 and posts on the credit side
        {"closed sale whose official price is above its price",
         kapaliSatis({{"S1", 3.0, 51.37, 60.0, 20.0}, {"S2", 2.0, 25.5, 25.5, 10.0}}), faturaDegisimi, kapaliSatisSilimi},
        {"general invoice",
         serbest("Sevk", "M0002", "GF-7",
                 {faturaSatiri(kSatis, "USD", 3, 41.333, 1.25, 20, 4.5), faturaSatiri(kSatis, "TL", 2, 127.77, 0, 10),
                  faturaSatiri(kSatis, "EUR", 1, 19.99, 0, 20)}),
         faturaDegisimi, faturaSilimi},
        {"general purchase invoice",
         serbest("MalGiris", "S0002", "AF-31",
                 {faturaSatiri(kAlis, "EUR", 4, 12.345, 0.75, 20, 1.1), faturaSatiri(kAlis, "GBP", 2, 8.88, 0, 10)}),
         faturaDegisimi, faturaSilimi},
        {"invoice from despatches", sss("Sevk", "M0001"), faturaDegisimi, faturaSilimi},
        // the movements' invoice counts its lines below 0, and so does the general invoice form
        // that changes it
        {"invoice from despatches with a line below 0",
         sss("Sevk", "M0002",
             [](const QString& h) {
                 // The middle line has quantity -1 and sits between two positive ones, so negative
                 // amounts have to be netted within the same voucher. The change raises the first
                 // line only and leaves this one as it is.
                 return QList<SSSKayitSatiri>{sssSatiri(h, "TL", 3, 123.457, 2.5, 20), sssSatiri(h, "TL", -1, 99.99, 1.5, 20),
                                              sssSatiri(h, "USD", 7, 9.99, 0, 10)};
             }),
         faturaDegisimi, faturaSilimi},
        {"invoice from despatches whose totals are below 0",
         sss("Sevk", "M0001",
             [](const QString& h) {
                 // The TL line comes to 41.11 and the USD line to -34.47 USD, about -1107.29 TL,
                 // so the invoice as a whole is about -1066 TL. One more of the first line does
                 // not bring it above 0, so the change is tested on a negative total as well.
                 return QList<SSSKayitSatiri>{sssSatiri(h, "TL", 1, 33.33, 1.11, 20), sssSatiri(h, "USD", -3, 9.99, 0.5, 10)};
             }),
         faturaDegisimi, faturaSilimi},
        {"sales return invoice", sss("SevkIade", "M0002"), faturaDegisimi, faturaSilimi},
        {"purchase invoice", sss("MalGiris", "S0001"), faturaDegisimi, faturaSilimi},
        {"purchase return invoice", sss("AlisIade", "S0002"), faturaDegisimi, faturaSilimi},
        {"transfer invoice", sss("Nakil", "M0002"), faturaDegisimi, faturaSilimi},
        {"transfer return invoice", sss("NakilIade", "M0001"), faturaDegisimi, faturaSilimi},
        {"production receipt invoice", sss("Uretim", "S0001"), faturaDegisimi, faturaSilimi},
        {"station work invoice", sss("Istasyon", "S0002"), faturaDegisimi, faturaSilimi},
        {"waste invoice", sss("Fire", "S0001"), faturaDegisimi, faturaSilimi},
        {"marketplace invoice",
         [this] {
             PyAyar a;
             a.tip = QStringLiteral("Trendyol");
             a.satisHesap = kSatis;
             a.pb = QStringLiteral("TL");
             a.kdv = 20;
             a.varsayilanMusteri = QStringLiteral("M0001");
             a.usd = kUsd;
             a.eur = kEur;
             a.gbp = kGbp;
             PyBelge b;
             b.pySipNo = QStringLiteral("7001");
             b.adiSoyadi = QStringLiteral("Ayşe Kaya");
             b.kur1 = kUsd;
             b.kur2 = kEur;
             b.kur3 = kGbp;
             // The totals include 20% VAT, so they are divided by 1.2. 1079.99 splits into 899.99
             // and 180.00. 54.99 splits into 45.825 and 9.165, both on the half kuruş, where
             // rounding the parts separately may not give the total back.
             for (const auto& [stok, adet, toplam] : {std::tuple{"S1", 3.0, 1079.99}, {"S2", 1.0, 54.99}}) {
                 PySatir s;
                 s.stok = QLatin1String(stok);
                 s.miktar = adet;
                 s.toplam = toplam;
                 s.tutar = PazarYeriFaturaService::yuvarla(toplam / 1.2, 2);
                 s.kdv = PazarYeriFaturaService::yuvarla(toplam - toplam / 1.2, 2);
                 s.bf = toplam / 1.2 / adet;
                 s.pb = QStringLiteral("TL");
                 s.oran = 20;
                 s.satirNo = b.satirlar.size() + 1;
                 b.satirlar << s;
             }
             // Returns a status and no number, which is why sonFatura looks the invoice up right
             // after it.
             EXPECT_EQ(PazarYeriFaturaService(*dm).FaturaKaydet(b, a), PazarYeriFaturaService::Sonuc::Yazildi);
             return faturaIzi(sonFatura(), QStringLiteral("PazarYeriCikis"));
         },
         faturaDegisimi, faturaSilimi},
        {"supplier e-invoice from the marketplace screen",
         [this] {
             PyAyar a;
             a.tip = PazarYeriAktarimService::kEFatura;
             a.usd = kUsd;
             a.eur = kEur;
             a.gbp = kGbp;
             MemTable mt;
             // Creates the table's fields for this document type and so has to come before the
             // first appendRow.
             PazarYeriAktarimService::alanlar(a.tip, mt);
             for (const auto& [miktar, bf, oran] : {std::tuple{3.0, 17.77, 20}, {5.0, 3.33, 10}}) {
                 // Left unrounded on purpose of the check: 3 x 17.77 at 20% gives VAT 10.662 and 5
                 // x 3.33 at 10% gives 1.665, so the rounding falls to the service. Both rows
                 // carry the same invoice number and must become one invoice.
                 const double tutar = miktar * bf, kdv = tutar * oran / 100;
                 mt.appendRow({{"FaturaNo", QStringLiteral("EF-2024-17")}, {"Tarih", bugun.toString(QStringLiteral("dd.MM.yyyy"))},
                               {"Pb", QStringLiteral("USD")}, {"Miktar", miktar}, {"Bf", bf}, {"Tutar", tutar}, {"Oran", oran},
                               {"Kdv", kdv}, {"Toplam", tutar + kdv}, {"DovizKuru", kUsd}, {"CariNo", QStringLiteral("S0002")},
                               {"Aciklama", QStringLiteral("EF-2024-17")}, {"HesapNo", kAlis},
                               {"DetAciklama", QStringLiteral("iplik")}});
             }
             // belgeler groups the rows into documents and yaz saves them. yaz reports a document
             // it stopped at in `duran`, which is printed if the count is wrong.
             const PazarYeriFaturaService::Ozet o =
                 PazarYeriFaturaService(*dm).yaz(PazarYeriFaturaService::belgeler(mt, a), a);
             EXPECT_EQ(o.yazilan, 1) << o.duran.toStdString();
             return faturaIzi(sonFatura(), QStringLiteral("MalGiris"));
         },
         faturaDegisimi, faturaSilimi},
        {"journal voucher",
         [this] {
             MahsupFisi f;
             f.tarih = bugun;
             f.saat = QTime(11, 0);
             f.paraBirimi = QStringLiteral("TL");
             f.drm = QStringLiteral("1");
             f.aciklama = QStringLiteral("Mahsup");
             f.kurUsd = kUsd;
             f.kurEur = kEur;
             f.kurGbp = kGbp;
             const auto satir = [](int sira, const QString& hesap, double borc, double alacak, const char* pb) {
                 MahsupSatiri s;
                 s.siraNo = sira;
                 s.hesapNo = hesap;
                 s.borc = borc;
                 s.alacak = alacak;
                 s.cariPb = QLatin1String(pb);
                 s.aciklama = QStringLiteral("satır %1").arg(sira);
                 return s;
             };
             // Debits 1000 + 233.33 and credits 777.77 + 455.56 are both 1233.33. The lines differ
             // in account currency, and the last one is on an expense account, not a card, so it
             // appears in the voucher but not in the comparison per card.
             f.satirlar = {satir(1, QStringLiteral("M0002"), 1000, 0, "USD"), satir(2, QStringLiteral("M0001"), 233.33, 0, "TL"),
                           satir(3, QStringLiteral("S0002"), 0, 777.77, "EUR"), satir(4, kGider, 0, 455.56, "TL")};
             // The second argument is true for a new document and false for a change of a stored
             // one, here and in the other services called this way.
             const qint64 no = SerbestFisService(*dm, serbestFisTuru()).kaydet(f, true);
             Iz iz;
             iz.defter << koken("SERBEST", no);
             iz.fis << koken("SERBEST", no);
             return iz;
         },
         [this](const Iz& iz) {
             SerbestFisService sv(*dm, serbestFisTuru());
             MahsupFisi f = *sv.oku(iz.fis.first().second.toLongLong());
             // Raised by the same 11.11 on a debit and on a credit line, so the voucher balances
             // again, at 1244.44.
             f.satirlar[0].borc += 11.11;
             f.satirlar[3].alacak += 11.11;
             sv.kaydet(f, false);
             return iz;
         },
         [this](const Iz& iz) {
             const qint64 no = iz.fis.first().second.toLongLong();
             // Read just before the delete, because the change above has saved the voucher again
             // since it was created.
             const qint64 d = talvo::testing::degisiklikNo(dm->DbBaglanti, "om_hr_basmahsup", no);
             SerbestFisService(*dm, serbestFisTuru()).sil(no, d);
         }},
        {"journal voucher with quantities",
         [this] {
             MahsupFisi f;
             f.tarih = bugun;
             f.saat = QTime(11, 30);
             f.paraBirimi = QStringLiteral("USD");
             f.drm = QStringLiteral("1");
             f.kurUsd = kUsd;
             f.kurEur = kEur;
             f.kurGbp = kGbp;
             MahsupSatiri a;
             a.siraNo = 1;
             a.hesapNo = QStringLiteral("S0001");
             a.modelKod = QStringLiteral("KZK");
             a.miktar = 3;
             // 3 x 33.33 is the 99.99 entered as the debit; the credit line carries the same
             // amount without a quantity. The voucher is in USD and this line's account in TL, so
             // the ledger side needs a conversion.
             a.birimFiyat = 33.33;
             a.borc = 99.99;
             a.cariPb = QStringLiteral("TL");
             MahsupSatiri b;
             b.siraNo = 2;
             b.hesapNo = kGider;
             b.alacak = 99.99;
             b.cariPb = QStringLiteral("USD");
             f.satirlar = {a, b};
             const qint64 no = SerbestFisService(*dm, serbestFisMiktarliTuru()).kaydet(f, true);
             Iz iz;
             // The origin word comes from the kind's own definition and serves both the ledger
             // rows and the voucher.
             iz.defter << std::pair{QLatin1String(serbestFisMiktarliTuru().origin), QString::number(no)};
             iz.fis << iz.defter.first();
             return iz;
         },
         nullptr,
         [this](const Iz& iz) {
             const qint64 no = iz.fis.first().second.toLongLong();
             const qint64 d = talvo::testing::degisiklikNo(dm->DbBaglanti, "om_hr_basmahsup", no);
             SerbestFisService(*dm, serbestFisMiktarliTuru()).sil(no, d);
         }},
    };

    // money documents: a cash receipt and payment, a bank receipt and a bank payment with its transfer
    struct Para {
        const char* ad;
        const KasaTuru& tur;
        const char* pb;
        // The desk or bank account the document is kept on. In the table below the bank payment in
        // USD uses the USD bank.
        QString kasa;
        bool transfer;
    };
    const Para paralar[] = {{"cash receipt", kasaTahsil(), "USD", kKasa, false},
                            {"cash payment", kasaTediye(), "EUR", kKasa, false},
                            {"bank receipt", havaleTahsil(), "TL", kBanka, false},
                            {"bank payment with its transfer", havaleTediye(), "USD", kBankaUsd, true}};
    // A modifiable copy, because the kinds below are appended in loops.
    QList<Tur> hepsi = turler;
    for (const Para& p : paralar) {
        hepsi << Tur{p.ad,
                     [this, p] {
                         KasaBelgesi b = kasaBelgesi(p.kasa, p.pb);
                         // Accounts in TL, USD and EUR and one expense account, whatever the
                         // currency of the document, so each of the four kinds converts at least
                         // one line. The expense line stands last because the change removes the
                         // last line.
                         b.satirlar = {kasaSatiri(1, QStringLiteral("M0001"), 150.55, "TL"),
                                       kasaSatiri(2, QStringLiteral("M0002"), 99.99, "USD"),
                                       kasaSatiri(3, QStringLiteral("S0002"), 12.34, "EUR"),
                                       kasaSatiri(4, kGider, 7.77, "TL")};
                         if (p.transfer) {
                             b.transfer = true;
                             b.cariNo = QStringLiteral("S0001");
                         }
                         const qint64 no = KasaBelgesiService(*dm, p.tur).kaydet(b, true);
                         Iz iz;
                         // Ledger rows and vouchers may carry different origin words for the same
                         // document. The cash receipt of the closed sale above shows it:
                         // KASATAHSIL in the ledger and KASA on the voucher.
                         iz.defter << std::pair{QLatin1String(p.tur.cariOriginTablo), QString::number(no)};
                         iz.fis << std::pair{QLatin1String(p.tur.fisOriginTablo), QString::number(no)};
                         // The transfer writes a voucher of its own under the same number. It is
                         // listed second, so fis.first() remains the payment.
                         if (p.transfer)
                             iz.fis << koken("TRANSFER", no);
                         return iz;
                     },
                     [this, p](const Iz& iz) {
                         KasaBelgesiService sv(*dm, p.tur);
                         KasaBelgesi b = *sv.oku(iz.fis.first().second.toLongLong());
                         // The text forms of date and time are rebuilt from the loaded values in
                         // the formats kasaBelgesi uses, because the save takes them along with
                         // the date and time.
                         b.tarihMetni = b.tarih.toString(QStringLiteral("dd.MM.yyyy"));
                         b.saatMetni = b.saat.toString(QStringLiteral("HH:mm"));
                         // Two changes in one save: an amount raised by one kuruş, from 99.99 to
                         // 100.00, and a line removed. The sum of the old rows would still be
                         // close, so rows left over from the first save show mainly through the
                         // removed line.
                         b.satirlar[1].tutar += 0.01;
                         b.satirlar.removeLast();
                         sv.kaydet(b, false);
                         return iz;
                     },
                     [this, p](const Iz& iz) {
                         KasaBelgesiService sv(*dm, p.tur);
                         // Loaded again so that the delete gets the change number the document has
                         // after its last save.
                         const KasaBelgesi b = *sv.oku(iz.fis.first().second.toLongLong());
                         sv.sil(b.hareketNo, b.degisiklikNo);
                     }};
    }

    hepsi << Tur{"card collection",
                 [this] {
                     KkCekimBelgesi b = kkCekim("M0002", "TL", "USD");
                     b.aciklama = QStringLiteral("Kart");
                     // 333.34, 333.35 and 333.36, together 1000.05 TL, due in one, two and three
                     // months. The account is in USD, so unequal instalments are converted and
                     // must still add up.
                     for (int i = 1; i <= 3; ++i)
                         b.taksitler.append({i, bugun.addMonths(i), 333.33 + i / 100.0});
                     const qint64 no = KkCekimService(*dm).kaydet(b);
                     Iz iz;
                     iz.defter << koken("KREDIKARTI", no);
                     iz.fis << koken("KREDIKARTI", no);
                     return iz;
                 },
                 nullptr, [this](const Iz& iz) { KkCekimService(*dm).sil(iz.fis.first().second.toLongLong(), 0); }};

    hepsi << Tur{"card instalments taken into the bank",
                 [this] {
                     // The collection is only the groundwork and is not checked here; the document
                     // under test is the bank voucher that sv.kaydet writes for its instalments.
                     KkCekimBelgesi b = kkCekim("M0001", "EUR", "TL");
                     b.taksitler.append({1, bugun, 12.34});
                     b.taksitler.append({2, bugun.addMonths(1), 56.78});
                     KkCekimService(*dm).kaydet(b);
                     KkTahsilService sv(*dm);
                     // A window of a year to either side takes in both instalments, the one due
                     // today and the one due next month.
                     const QList<KkTaksitSatiri> acik = sv.acikTaksitler(bugun.addYears(-1), bugun.addYears(1));
                     EXPECT_FALSE(acik.isEmpty());
                     const qint64 fis = sv.kaydet(acik, bugun, kurlar(), false);
                     Iz iz;
                     // Only the taking into the bank is traced here, and it posts no row to an
                     // account card.
                     iz.defterli = false;
                     // The service returns the voucher's number and not its origin, so the origin
                     // is read back for the later checks, which search by origin.
                     SqlQuery q = dm->DbBaglanti.query(
                         QStringLiteral("select origintablo, originid from om_hr_basfis where hareketno = :h"));
                     q.bind(QStringLiteral("h"), fis).exec();
                     if (q.next())
                         iz.fis << std::pair{q.value(0).toString(), q.value(1).toString()};
                     return iz;
                 },
                 nullptr,
                 // undone: the instalments' lines leave the bank voucher
                 [this](const Iz&) {
                     // Undoes whatever instalments are tied to a bank voucher, without using the
                     // Iz. An empty result means that none was left undone.
                     KkTahsilService sv(*dm);
                     EXPECT_TRUE(sv.coz(sv.bagliTaksitler()).isEmpty());
                 }};

    hepsi << Tur{"currency conversion",
                 [this] {
                     DovizCevirimBelgesi b = dovizCevirimi();
                     const qint64 no = DovizCevirimService(*dm).kaydet(b, true);
                     Iz iz;
                     iz.defterli = false;
                     iz.yalnizTl = true;   // named exception: the conversion's own rate in the other columns
                     iz.fis << koken("DOVIZCEVIRIM", no);
                     return iz;
                 },
                 [this](const Iz& iz) {
                     DovizCevirimService sv(*dm);
                     DovizCevirimBelgesi b = *sv.oku(iz.fis.first().second.toLongLong());
                     // Only the USD side changes, so the conversion's rate goes from 32.1854 to
                     // 32.1440 while both TL sides stay at 1,000. The voucher has to go on
                     // balancing in TL.
                     b.hedefTutar = 31.11;
                     sv.kaydet(b, false);
                     return iz;
                 },
                 [this](const Iz& iz) {
                     DovizCevirimService sv(*dm);
                     const DovizCevirimBelgesi b = *sv.oku(iz.fis.first().second.toLongLong());
                     sv.sil(b.hareketNo, b.degisiklikNo);
                 }};

    // cheque and note bordros: a receipt from a customer in USD whose cheques carry their own
    // rate of the customer's currency, and the endorsement of those cheques to a supplier
    const auto bordroIzi = [](const BordroTuru& t, qint64 no) {
        // The ledger origin is taken from the bordro kind and the voucher origin from the
        // instrument's description in araciOf, so cheques and notes share this code.
        Iz iz;
        iz.defter << std::pair{QLatin1String(t.originTip), QString::number(no)};
        iz.fis << std::pair{QLatin1String(araciOf(t).originTablo), QString::number(no)};
        return iz;
    };
    // a bordro deleted as a fresh load of it would delete it
    const auto bordroSil = [this](const BordroTuru& t, const Iz& iz) {
        const qint64 no = iz.fis.first().second.toLongLong();
        // The key column is named here because bordro headers are found by bordrono; the calls for
        // journal vouchers do without it.
        BordroKayit(*dm, t).sil(no, talvo::testing::degisiklikNo(dm->DbBaglanti, araciOf(t).basTablo, no, "bordrono"));
    };
    // Runs once for cheques and once for notes, and adds the same five kinds for each from its own
    // list and portfolio account.
    for (const bool cek : {true, false}) {
        const std::span<const BordroTuru> liste = cek ? cekTurleri() : senetTurleri();
        const QString portfoy = cek ? kCekPortfoy : kSenetPortfoy;
        // Kinds are found by number, and the same numbers serve both lists: 0 receipt, 1
        // endorsement, 3 return to the customer, 8 return from the account, 9 own instrument
        // issued. A missing number would give a null pointer here.
        const BordroTuru& alim = *turBul(liste, 0);
        const BordroTuru& ciro = *turBul(liste, 1);
        hepsi << Tur{cek ? "cheque receipt" : "note receipt",
                     [=, this] {
                         // This kind has no delete step because the entries after it move these
                         // two instruments on. Amounts are 123.45 and 246.90 USD, at rates 32.1357
                         // and 32.1480, so neither equals the header's rate.
                         Bordro b = bordroBasligi(alim, "M0002", portfoy, "USD");
                         for (int i = 1; i <= 2; ++i)   // each at its own rate
                             b.satirlar << yeniCek(i, 700 + i, bugun.addDays(30 * i), 123.45 * i, "USD", kUsd + 0.0123 * i);
                         return bordroIzi(alim, BordroKayit(*dm, alim).kaydet(b, true));
                     },
                     [=, this](const Iz& iz) {
                         BordroService sv(*dm, alim);
                         Bordro b = *sv.oku(iz.fis.first().second.toLongLong());
                         // The first instrument goes from 123.45 to 123.50; the second is saved
                         // again unchanged.
                         b.satirlar[0].tutar += 0.05;
                         BordroKayit(*dm, alim).kaydet(b, false);
                         return iz;
                     },
                     nullptr};
        hepsi << Tur{cek ? "cheque endorsement" : "note endorsement",
                     [=, this] {
                         Bordro b = bordroBasligi(ciro, "", QStringLiteral("S0002"), "USD");
                         // Set separately because bordroBasligi takes the source as plain
                         // characters and the portfolio account is a QString.
                         b.geldigi = portfoy;
                         BordroService sv(*dm, ciro);
                         CekFiltre f{portfoy, QStringLiteral("1"), QStringLiteral("USD"), false, {}};
                         // The line is copied from the instrument's current state, which keeps its
                         // identity. Only the position, the account's currency and its rate are
                         // replaced, as they belong to the supplier, here EUR at 35.40.
                         for (const BordroSatiri& kaynak : sv.guncelCekler(f)) {
                             BordroSatiri l = kaynak;
                             l.siraNo = b.satirlar.size() + 1;
                             l.cariPb = QStringLiteral("EUR");
                             l.cariKur = kEur - 0.0321;
                             b.satirlar << l;
                         }
                         // Guards against a bordro without lines, and shows at once if the receipt
                         // entry before this one did not leave its two instruments in the
                         // portfolio.
                         EXPECT_EQ(b.satirlar.size(), 2);
                         return bordroIzi(ciro, BordroKayit(*dm, ciro).kaydet(b, true));
                     },
                     nullptr,
                     [=, this](const Iz& iz) { bordroSil(ciro, iz); }};
        // the current instruments at `kaynak` moved by a bordro of kind `t`, each at its own rate
        // of the account's currency
        const auto tasi = [=, this](const BordroTuru& t, const QString& geldigi, const QString& gittigi,
                                    const QString& kaynak, const char* cariPb, double cariKur) {
            // `geldigi` goes into the header and `kaynak` into the filter that finds the
            // instruments. The calls below pass the same account for both.
            Bordro b = bordroBasligi(t, "", gittigi, "USD");
            b.geldigi = geldigi;
            CekFiltre f{kaynak, QStringLiteral("1"), QStringLiteral("USD"), false, {}};
            for (const BordroSatiri& k : BordroService(*dm, t).guncelCekler(f)) {
                BordroSatiri l = k;
                l.siraNo = b.satirlar.size() + 1;
                l.cariPb = QLatin1String(cariPb);
                // Uses the position set two lines above, so the order counts. From kUsd the two
                // lines get 32.1311 and 32.1388.
                l.cariKur = cariKur + 0.0077 * l.siraNo;
                b.satirlar << l;
            }
            // Each caller relies on both instruments being at `kaynak`, so a step that left one
            // elsewhere fails here and not as a puzzling difference later.
            EXPECT_EQ(b.satirlar.size(), 2);
            return bordroIzi(t, BordroKayit(*dm, t).kaydet(b, true));
        };
        // The functions below capture these references with [=], which copies the kind itself, so
        // each function in the list holds its own copy.
        const BordroTuru& iade = *turBul(liste, 3);
        const BordroTuru& cariIade = *turBul(liste, 8);
        const BordroTuru& kesim = *turBul(liste, 9);
        hepsi << Tur{cek ? "cheque return to the customer" : "note return to the customer",
                     [=] { return tasi(iade, portfoy, QStringLiteral("M0002"), portfoy, "USD", kUsd); },
                     // one instrument stays in the portfolio
                     [=, this](const Iz& iz) {
                         // The instrument taken off the bordro has to be free again. Both have to
                         // be back in the portfolio once the bordro is deleted, since the next
                         // kind moves two from there.
                         Bordro b = *BordroService(*dm, iade).oku(iz.fis.first().second.toLongLong());
                         b.satirlar.removeLast();
                         BordroKayit(*dm, iade).kaydet(b, false);
                         return iz;
                     },
                     [=, this](const Iz& iz) { bordroSil(iade, iz); }};
        hepsi << Tur{cek ? "cheque return from the account" : "note return from the account",
                     [=] {
                         // endorsed to the supplier first, then taken back from it
                         tasi(ciro, portfoy, QStringLiteral("S0002"), portfoy, "EUR", kEur);
                         // Only this second bordro is returned and checked; the endorsement before
                         // it is groundwork. Deleting it leaves the instruments with the supplier,
                         // which is fine because no later entry looks for them in the portfolio.
                         return tasi(cariIade, QStringLiteral("S0002"), portfoy, QStringLiteral("S0002"), "EUR", kEur);
                     },
                     nullptr,
                     [=, this](const Iz& iz) { bordroSil(cariIade, iz); }};
        hepsi << Tur{cek ? "own cheque issued" : "own note issued",
                     [=, this] {
                         Bordro b = bordroBasligi(kesim, "", QStringLiteral("S0001"), "USD");
                         // An own instrument does not come out of the portfolio, so the source is
                         // the account for issued cheques or notes.
                         b.geldigi = cek ? kCekVerilen : kSenetVerilen;
                         for (int i = 1; i <= 2; ++i)
                             b.satirlar << yeniCek(i, 900 + i, bugun.addDays(45 * i), 77.77 * i, "EUR", kEur + 0.0111 * i);
                         return bordroIzi(kesim, BordroKayit(*dm, kesim).kaydet(b, true));
                     },
                     [=, this](const Iz& iz) {
                         Bordro b = *BordroService(*dm, kesim).oku(iz.fis.first().second.toLongLong());
                         // The second instrument goes from 155.54 to 155.57; here the change falls
                         // on the last line instead of the first.
                         b.satirlar[1].tutar += 0.03;
                         BordroKayit(*dm, kesim).kaydet(b, false);
                         return iz;
                     },
                     [=, this](const Iz& iz) { bordroSil(kesim, iz); }};
    }

    // the exchange-difference invoice of a TL cheque from a USD account, due today, whose rate
    // has moved since the receipt
    hepsi << Tur{"exchange-difference invoice",
                 [=, this] {
                     // The receipt sets the past rates: 30.6913 for the first cheque and 29.2592
                     // for the second, against 32.1234 today. 12345.67 TL was worth 402.25 USD at
                     // its receipt rate and is worth 384.32 USD at today's, and such a gap is what
                     // the invoice is for.
                     const BordroTuru& alim = *turBul(cekTurleri(), 0);
                     Bordro b = bordroBasligi(alim, "M0002", kCekPortfoy, "TL");
                     for (int i = 1; i <= 2; ++i)
                         b.satirlar << yeniCek(i, 800 + i, bugun, 12345.67 * i, "USD", kUsd - 1.4321 * i);
                     BordroKayit(*dm, alim).kaydet(b, true);
                     KurFarkiSecim s;
                     s.cariNo = QStringLiteral("M0002");
                     s.hesapNo = kSatis;
                     s.kurlar = kurlar();
                     MemTable mt;
                     // Creates the fields of the list, so it has to run before doldur fills the
                     // rows.
                     KurFarkiService::listeAlanlari(mt);
                     KurFarkiService sv(*dm);
                     sv.doldur(mt, s, bugun);
                     // Exactly the two cheques above are expected, and none of the earlier USD
                     // instruments of the same customer.
                     EXPECT_EQ(mt.rowCount(), 2);
                     // Ticks every listed row, so the invoice covers both cheques.
                     for (int r = 0; r < mt.rowCount(); ++r)
                         mt.setValue(r, QStringLiteral("Onay"), true);
                     const qint64 no = sv.faturaKaydet(mt, s, bugun, QTime(17, 0));
                     const QString tip =
                         deger(QStringLiteral("select tip from om_hr_basfatura where sistemno = :s"), {{"s", no}})
                             .toString()
                             .trimmed();
                     Iz iz;
                     // Differs from the other invoices: the ledger origin is FATURA and the id is
                     // the invoice's tip followed by its number. The plain number is kept in
                     // iz.fis, and the delete step reads it there.
                     iz.defter << std::pair{QStringLiteral("FATURA"), tip + QString::number(no)};
                     iz.fis << koken("FATURA", no);
                     return iz;
                 },
                 nullptr,
                 [this](const Iz& iz) { faturaSil(iz.fis.first().second.toLongLong()); }};

    // the store till: the goods voucher and the payment voucher against the customer's account
    const auto tilFisi = [this](HizliSatisFisi& fis, bool pesin) {
        // The class name is needed because the lambda has the same name and would hide the method.
        // The receipt comes to 2 x 119.99 + 49.95 = 289.93.
        BelgeOrtami::tilFisi(fis, pesin, {{"S1", 2.0, 119.99}, {"S2", 1.0, 49.95}});
    };
    hepsi << Tur{"fast sale",
                 [=, this] {
                     HizliSatisFisi fis;
                     tilFisi(fis, true);
                     const qint64 no = HizliSatisKayitService(*dm, satisTuru()).kaydet(fis, false);
                     Iz iz;
                     // The till posts to chart accounts only, so no ledger row is expected, and
                     // both of its vouchers are searched under the one origin below.
                     iz.defterli = false;
                     iz.fis << koken("PERAKENDE", no);
                     return iz;
                 },
                 nullptr, nullptr};
    hepsi << Tur{"retail exchange",
                 [=, this] {
                     HizliSatisFisi fis;
                     tilFisi(fis, true);
                     // One S2 in exchange, at the price it has in the receipt. With a quantity of
                     // 1 the unit and total amounts are the same 49.95.
                     DegisimSatiri d;
                     d.siraNo = 1;
                     d.stokKod = QStringLiteral("S2");
                     d.modelKod = QStringLiteral("KZK");
                     d.miktar = 1;
                     d.bcode = d.bcode2 = d.tutar = d.tutar2 = 49.95;
                     fis.degisimYaz({d});
                     // The exchange line came after tilFisi had computed the total and copied it
                     // into KasaTutar, so both steps are repeated.
                     fis.TutarHesapla();
                     fis.KasaTutar = fis.SatisTutar;
                     const qint64 no = PerakendeDegisimKayitService(*dm).kaydet(fis, false);
                     Iz iz;
                     iz.defterli = false;
                     iz.fis << koken("PERAKENDE", no);
                     return iz;
                 },
                 nullptr, nullptr};

    // Save, check, change, check, delete, check for one kind after the other. Kinds without a
    // delete step leave their rows behind, and the count after the loop covers those too.
    for (const Tur& t : hepsi) {
        SCOPED_TRACE(t.ad);
        // Declared outside the try blocks because the change and the delete go on with what the
        // save returned.
        Iz iz;
        try {
            iz = t.kaydet();
        } catch (const Error& e) {
            ADD_FAILURE() << "the save failed: " << e.message().toStdString();
            // Without a save there is nothing to trace, so the rest of this kind is skipped, but
            // the other kinds still run.
            continue;
        }
        uyumlu(iz, "saved");
        if (t.degistir) {
            try {
                // If the change throws, the assignment does not happen and iz keeps the origins of
                // the save, so the delete below is still tried on them.
                iz = t.degistir(iz);
                uyumlu(iz, "changed");
            } catch (const Error& e) {
                ADD_FAILURE() << "the change failed: " << e.message().toStdString();
            }
        }
        if (t.sil) {
            try {
                t.sil(iz);
                if (QLatin1String(t.ad).startsWith(QLatin1String("closed sale")))
                    continue;   // its delete checks what stays
                silinmis(iz, "deleted");
            } catch (const Error& e) {
                ADD_FAILURE() << "the delete failed: " << e.message().toStdString();
            }
        }
    }
    // no save took a ledger number another row has
    EXPECT_EQ(deger(QStringLiteral("select count(*) from (select hareketno from om_hr_carihareket where hareketno <> 0 "
                                   "group by hareketno having count(*) > 1)"))
                  .toInt(),
              0);
}

// Bad input: each refusal gives its message and writes nothing.
TEST_F(DefterFisUyumuTest, BadInputIsRefusedWithItsMessageAndWritesNothing)
{
    // A fingerprint of the books in one string: the row counts of eight tables and the sum of the
    // number counters, joined by slashes. Comparing two of them shows at a glance which part
    // moved.
    const auto durum = [this] {
        QStringList l;
        for (const char* t : {"om_hr_basfatura", "om_hr_detfatura", "om_hr_carihareket", "om_hr_detcarihareket",
                              "om_hr_basfis", "om_hr_detfis", "om_hr_basmahsup", "om_hr_detmahsup"})
            l << deger(QStringLiteral("select count(*) from %1").arg(QLatin1String(t))).toString();
        // The counters are included so that a refused document may not use up a number either.
        l << deger(QStringLiteral("select coalesce(sum(referans), 0) from referanslar")).toString();
        return l.join(u'/');
    };
    const auto mahsup = [this](const QString& hesap) {
        // the form clears an unknown code but keeps the amount
        MahsupFisi f = mahsupFisi(hesap);
        SerbestFisService(*dm, serbestFisTuru()).kaydet(f, true);
    };
    // Starts from an invoice whose only fault is its second line of -1, and `boz` alters it before
    // the save. The case for the negative line passes a function that does nothing.
    const auto fatura = [this](const std::function<void(SerbestFaturaGirdi&)>& boz) {
        SerbestFaturaGirdi g;
        g.tur = faturaTuruBul(QStringLiteral("Sevk"));
        g.baslik.carino = QStringLiteral("M0001");
        g.baslik.faturano = QStringLiteral("GF-9");
        g.baslik.tarih = bugun;
        g.baslik.kur[0] = kUsd;
        g.baslik.kur[1] = kEur;
        g.baslik.kur[2] = kGbp;
        g.satirlar = {faturaSatiri(kSatis, "TL", 2, 100, 0, 20), faturaSatiri(kSatis, "TL", -1, 100, 0, 20)};
        // Numbered by hand because faturaSatiri leaves siraNo unset and the expected message names
        // the line by its number.
        g.satirlar[0].siraNo = 1;
        g.satirlar[1].siraNo = 2;
        boz(g);
        SerbestFaturaKayit(*dm).kaydet(g);
    };
    const auto pazarYeri = [this] {
        PyAyar a;
        a.tip = QStringLiteral("Fatura");
        a.usd = kUsd;
        a.eur = kEur;
        a.gbp = kGbp;
        MemTable mt;
        PazarYeriAktarimService::alanlar(a.tip, mt);
        // Two rows of order 44 in different currencies. They form one document, which cannot be in
        // both, so nothing of it may be saved.
        for (const auto& [pb, bf] : {std::pair{"USD", 10.0}, {"TL", 320.0}})
            mt.appendRow({{"SiparisNo", 44}, {"CariNo", QStringLiteral("M0001")}, {"StokKod", QStringLiteral("S1")},
                          {"HesapNo", kSatis}, {"Pb", QLatin1String(pb)}, {"Miktar", 1.0}, {"Bf", bf}, {"Tutar", bf},
                          {"Oran", 0}, {"Kdv", 0.0}, {"Toplam", bf}});
        const PazarYeriFaturaService::Ozet o =
            PazarYeriFaturaService(*dm).yaz(PazarYeriFaturaService::belgeler(mt, a), a);
        EXPECT_EQ(o.yazilan, 0);
        // yaz reports a refusal in its result and does not throw. Throwing the text here gives
        // this case the same form as the others, so one loop can check them all.
        throw Error(o.duran);
    };
    // The folder and the workbook in it are removed when the test ends; the lambda below holds it
    // by reference.
    QTemporaryDir klasor;
    const auto sayfa = [&] {
        const QString yol = klasor.filePath(QStringLiteral("faturalar.xlsx"));
        // Seventeen cells, of which those not set stay empty. Index 8 is the ninth column, I,
        // which is the column the expected message names.
        QVariantList satir(17);
        satir[0] = 45.0;
        satir[1] = QStringLiteral("M0001");
        satir[8] = QStringLiteral("600.01.001.0001.0002.0003.0004");   // 30 characters in a 12-character column
        satir[10] = QStringLiteral("TL");
        satir[11] = 1.0;
        satir[12] = 10.0;
        // The heading takes sheet row 1 and the data row 2, which matches the 2 passed to oku and
        // the row in the expected message.
        talvo::testing::writeXlsxCells(yol, {{QStringLiteral("Başlık")}, satir});
        MemTable mt;
        PazarYeriAktarimService(*dm).oku(yol, 2, {PazarYeriAktarimService::kFatura, 20, {}}, mt);
    };

    // One entry per refusal: its name, the action that must throw, and the full text of the
    // message. The texts are compared whole, so a changed wording fails the test.
    const struct {
        const char* ad;
        std::function<void()> yap;
        QString mesaj;
    } durumlar[] = {
        {"journal line on no account", [&] { mahsup(QString()); }, QStringLiteral("Hesap bulunamadı: ")},
        {"journal line on an account the chart does not hold", [&] { mahsup(QStringLiteral("999.99.999")); },
         QStringLiteral("Hesap bulunamadı: 999.99.999")},
        {"general invoice line of -1", [&] { fatura([](SerbestFaturaGirdi&) {}); },
         QStringLiteral("2. satır (S1): miktar ve tutarlar eksi olamaz; iadeler iade faturası ile yapılır.")},
        {"a rate of 0 for a line's currency",
         [&] {
             fatura([](SerbestFaturaGirdi& g) {
                 // The line of -1 is removed first; otherwise the invoice could be refused for
                 // that line instead of for the missing rate. kur[2] is the GBP rate, which the
                 // new line needs.
                 g.satirlar.removeLast();
                 g.satirlar << faturaSatiri(kSatis, "GBP", 1, 10, 0, 20);
                 g.baslik.kur[2] = 0;
             });
         },
         QStringLiteral("Seçilen tarihteki kur tanımlı değil!")},
        {"a marketplace document with rows in USD and TL", pazarYeri,
         QStringLiteral("44 numaralı belgede durdu: 44 numaralı belgenin satırları farklı para birimlerinde (1. satır "
                        "USD, 2. satır TL); belge kaydedilmedi.")},
        {"a 30-character account in a 12-character sheet column", sayfa,
         QStringLiteral("Excel satır 2, sütun I: HesapNo alanı en çok 12 karakter alır; \"600.01.001.0001.0002.0003.0004\" "
                        "30 karakter.")},
    };
    // Taken once, before the first case, and compared after each one. Rows written by one case
    // would therefore fail the later ones as well, so the first failure is the one to look at.
    const QString once = durum();
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        try {
            d.yap();
            // Reached only if the action did not throw.
            ADD_FAILURE() << "accepted";
        } catch (const Error& e) {
            EXPECT_EQ(e.message(), d.mesaj);
        }
        // Stands after the catch, so the books are compared whether the input was refused or
        // accepted.
        EXPECT_EQ(durum(), once);
    }
}

} // namespace
