// No save overwrites another workstation's change. For every document kind that is changed or
// deleted, two workstations (two data modules, each with its own connections) load the same
// stored document; the first saves a change; the second's save from its older copy is refused
// with the stale-copy message and leaves everything as the first left it (lines, ledger rows,
// vouchers, stock, counters: every table of the company); reloading and saving again works.
// Then a delete by one makes the other's save and delete say the document is gone.
#include "books/tests/BelgeOrtami.h"
#include "cheques/BordroKayit.h"
#include "cheques/BordroService.h"
#include "cheques/BordroTurleri.h"
#include "core/DegisiklikDenetimi.h"
#include "finance/DovizCevirim.h"
#include "finance/KasaBelgesi.h"
#include "finance/KkCekim.h"
#include "invoicing/FaturaDeposu.h"
#include "invoicing/FaturaTurleri.h"
#include "invoicing/SerbestFaturaKayit.h"
#include "invoicing/SerbestFisService.h"
#include "marketplace/PazarYeriBelgesi.h"
#include "pos/HizliSatisBelge.h"
#include "pos/HizliSatisFisi.h"
#include "pos/HizliSatisKayit.h"
#include "pos/HizliSatisOku.h"
#include "pos/HizliSatisTuru.h"
#include "promissory_notes/SenetTurleri.h"
#include "production/FireHareketService.h"
#include "production/IstasyonHareketService.h"
#include "production/UretimEmriService.h"
#include "production/UretimKapatmaService.h"
#include "purchasing/SatinAlmaSiparisService.h"
#include "sales/SatisIadeKayit.h"
#include "sales/SatisIadeService.h"
#include "sales/SatisKayit.h"
#include "sales/SatisSiparisService.h"
#include "sales/StokRezerveService.h"
#include "stock/movements/StokBelgeTurleri.h"
#include "stock/movements/StokBelgesi.h"

#include <QCryptographicHash>
#include <QMap>
#include <functional>

using namespace talvo;
using namespace talvo::belgetest;

namespace {

// What a workstation does with the copy it loaded: the closure saves it (changed) or deletes it.
using Islem = std::function<void()>;
using Yukleyici = std::function<Islem(TDm&, qint64)>;

// One row of the test's table. The split into loading and acting is what makes a stale copy
// possible: `degistir` and `sil` read the document when called, and the closure they return writes
// later, so another workstation's save can be put in between. An empty function means that half of
// the test is skipped for the kind. `ad` holds a pointer and not a copy of the text, so the string
// must outlive the list.
struct Tur {
    const char* ad;
    std::function<qint64()> yeni;   // stores a document on the first workstation; its number
    Yukleyici degistir;             // loads it and returns the save of a change (none: not changed)
    Yukleyici sil;                  // loads it and returns its delete (none: not deleted)
};

// Holds the pair of workstations (`dm` and `b`) and the checks that run a closure and compare the
// database around it. The snapshots go through `dm` whichever workstation acted, so work done by
// `b` shows up in them once it is committed.
class EskiKopyaTest : public BelgeOrtami {
protected:
    // Adds the master rows that the production kinds name further down: TRIKO, model M with its
    // card M-S, and subcontractor F1. The other kinds use codes that are not inserted here, apart
    // from depot D02, which the reservation adds itself.
    void SetUp() override
    {
        BelgeOrtami::SetUp();
        // the production kind, its model and card, a subcontractor
        exec("insert into sss_kr_cins (cinskod, unvan, flg_alinabilir, flg_satilabilir, flg_uretilebilir) "
             "values ('TRIKO', 'Triko', 1, 1, 1)");
        exec("insert into sss_kr_modelkart (modelkod, unvan, cinskod) values ('M', 'Kazak M', 'TRIKO')");
        exec("insert into sss_kr_stokkart (stokkod, modelkod, unvan, cinskod, aktif) values ('M-S', 'M', 'Kazak M S', "
             "'TRIKO', 1)");
        exec("insert into sss_kr_paketci (paketcikod, unvan, onay, aktif) values ('F1', 'Atölye', 0, 1)");
        // The lists are filled after the inserts above, so that what they read can include the new
        // rows. Moving these calls up would leave the data module with lists from before TRIKO and
        // M-S were stored.
        dm->FillCinsList();
        dm->FillStokKodList();
        // Opened after the master rows are in. It stands for a second computer, so it has to be a
        // data module of its own; running both sides on `dm` would not show whether a change made
        // over one connection is noticed over another.
        b = ikinciIstasyon();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no step runs with a
        // second workstation that is not open.
        ASSERT_TRUE(b->Acik());
        b->FillCinsList();
    }

    // Every row of every table of the company, one digest per table.
    QMap<QString, QByteArray> durum()
    {
        // Keyed by table name, so a comparison can say which table changed and not merely that
        // something did.
        QMap<QString, QByteArray> out;
        QStringList tablolar;
        // Firebird's own catalogue gives the list, so a table added to the schema later is covered
        // with no edit here. System tables are left out by the flag, and views by `rdb$view_blr`,
        // since they only repeat rows of other tables. The names are stored padded with blanks,
        // hence the trim.
        SqlQuery t = dm->DbBaglanti.query(QStringLiteral(
            "select trim(rdb$relation_name) from rdb$relations where coalesce(rdb$system_flag, 0) = 0 and "
            "rdb$view_blr is null order by 1"));
        t.exec();
        while (t.next())
            tablolar << t.value(0).toString();
        for (const QString& tablo : tablolar) {
            // The name is quoted because it comes from the catalogue in its stored case; unquoted,
            // Firebird would fold it to upper case and miss a table created with a quoted
            // lower-case name.
            SqlQuery q = dm->DbBaglanti.query(QStringLiteral("select * from \"%1\"").arg(tablo));
            q.exec();
            QStringList satirlar;
            while (q.next()) {
                // Columns are read by index until `value()` gives an invalid variant, so no column
                // count or name is needed and tables of different shapes go through the same loop.
                QStringList s;
                for (int i = 0; q.value(i).isValid(); ++i)
                    s << q.value(i).toString();
                // A control character separates the values so that neighbouring columns cannot run
                // together: the pairs 1, 23 and 12, 3 would both read 123 without it. Rows get a
                // different separator below for the same reason.
                satirlar << s.join(QChar(0x1f));
            }
            // A select without an order by promises no row order. Sorting the row texts makes the
            // digest depend on the contents alone, while duplicate rows stay in the list and still
            // count.
            satirlar.sort();
            // Just the 20-byte SHA-1 is kept for a table, so two snapshots of the whole company
            // can be held and compared cheaply. The price is that a difference names the table and
            // not the row.
            out.insert(tablo, QCryptographicHash::hash(satirlar.join(QChar(0x1e)).toUtf8(), QCryptographicHash::Sha1));
        }
        return out;
    }
    // Walks the tables of `a`, the earlier snapshot. A table missing from `b` yields an empty
    // array, which differs from a 20-byte digest and is therefore reported; a table found only in
    // `b` is not looked at.
    static QStringList farklar(const QMap<QString, QByteArray>& a, const QMap<QString, QByteArray>& b)
    {
        QStringList out;
        for (auto it = a.cbegin(); it != a.cend(); ++it)
            if (b.value(it.key()) != it.value())
                out << it.key();
        return out;
    }
    // The closure is refused with `mesaj`, and no table changes.
    void reddedilir(const Islem& islem, const QString& mesaj, const std::string& adim)
    {
        // The step name is attached to failures raised below, next to the document kind that the
        // main loop traces, so a message tells both which document and which step went wrong.
        SCOPED_TRACE(adim);
        // Taken after the closure was built, so the loading is outside the comparison and what is
        // measured is the effect of the refused save or delete alone.
        const auto once = durum();
        try {
            islem();
            // Not fatal on purpose of the flow: the snapshot comparison below still runs, so an
            // accepted stale save also lists the tables it wrote to.
            ADD_FAILURE() << "accepted";
        } catch (const Error& e) {
            // The exact text matters, because a save can be refused for other reasons, such as a
            // failed validation. Accepting just any Error would let such a refusal pass for the
            // stale-copy check.
            EXPECT_EQ(e.message().toStdString(), mesaj.toStdString());
        }
        // Compared as one string of table names, so a failure prints the names of the changed
        // tables in place of a bare false.
        EXPECT_EQ(farklar(once, durum()).join(u' ').toStdString(), "") << "tables changed";
    }
    // The counterpart of `reddedilir`: the closure has to go through. An Error is recorded as a
    // failure without ending the kind, so the later steps still run and may then report follow-on
    // failures; look at the first one.
    void yapilir(const Islem& islem, const std::string& adim)
    {
        SCOPED_TRACE(adim);
        try {
            islem();
        } catch (const Error& e) {
            ADD_FAILURE() << "refused: " << e.message().toStdString();
        }
    }

    std::unique_ptr<TDm> b;   // the second workstation
};

// A loaded document; one that is not there fails the step (no dereference of nothing).
template <class T>
T var(std::optional<T> o)
{
    // The throw lands in the catch of the main loop, which ends the current kind with a "stopped"
    // failure and goes on with the next one.
    if (!o)
        throw Error(QStringLiteral("belge okunamadı"));
    return *o;
}

// Builds a despatch line whose amounts agree with one another. Quantity 10 at price 50 gives an
// amount of 500, 20 percent tax of 100 and a total of 600. The model is fixed, so the stock code
// passed in should belong to KZK.
SatisSatiri satisSatiri(int sira, const char* stok, double miktar, double fiyat)
{
    SatisSatiri s;
    s.siraNo = sira;
    s.stokKod = QLatin1String(stok);
    s.modelKod = QStringLiteral("KZK");
    s.miktar = miktar;
    s.birimFiyat = fiyat;
    s.tutar = miktar * fiyat;
    s.kdvOran = 20;
    s.kdvTutar = s.tutar * 0.2;
    s.topTutar = s.tutar + s.kdvTutar;
    return s;
}

// A stock-document line carries a quantity and no price here; whatever else the structure holds
// keeps its default.
StokSatiri stokSatiri(int sira, const char* stok, double miktar)
{
    StokSatiri s;
    s.siraNo = sira;
    s.stokKod = QLatin1String(stok);
    s.modelKod = QStringLiteral("KZK");
    s.miktar = miktar;
    return s;
}

TEST_F(EskiKopyaTest, AStaleCopyIsRefusedForEveryDocumentKindAndWritesNothing)
{
    // The list is built completely before anything runs; the lambdas are called in the loop at the
    // end, in list order. That order matters for the production kinds, which use numbers stored by
    // earlier entries. Whatever the lambdas capture by reference must still exist at that point.
    QList<Tur> turler;

    // ---- the despatch and its return -----------------------------------------------------
    turler << Tur{"sales despatch",
                  [this] {
                      SatisKaydi k;
                      k.b.cariNo = QStringLiteral("M0001");
                      k.b.depoKod = QStringLiteral("D01");
                      k.b.paraBirimi = QStringLiteral("TL");
                      k.b.tarih = bugun;
                      k.b.saat = QTime(14, 30);
                      k.b.kur1 = kUsd;
                      k.b.kur2 = kEur;
                      k.b.kur3 = kGbp;
                      k.b.satirlar = {satisSatiri(1, "S1", 10, 50), satisSatiri(2, "S2", 2, 25)};
                      return SatisKayitService(*dm).kaydet(k).hareketNo;
                  },
                  [](TDm& d, qint64 no) -> Islem {
                      SatisKaydi k;
                      // Marks the record as a change to a stored document; the creating lambda
                      // above leaves the field at its default.
                      k.ekle = false;
                      k.b = var(SatisService(d).oku(no));
                      // The loaded copy moves into the closure by value, so saves made meanwhile
                      // cannot reach it. `mutable` is needed because the change is applied to that
                      // captured copy. The closure is meant to run once: a second call would take
                      // off another 1.
                      return [&d, k]() mutable {
                          // The line is rebuilt through the helper so that its amounts follow the
                          // quantity: 10 becomes 9, with amount 450, tax 90 and total 540.
                          // Changing the quantity alone would leave the old 500, 100 and 600 in
                          // place.
                          k.b.satirlar[0] = satisSatiri(1, "S1", k.b.satirlar[0].miktar - 1, 50);
                          SatisKayitService(d).kaydet(k);
                      };
                  },
                  [](TDm& d, qint64 no) -> Islem {
                      const SatisBelgesi y = var(SatisService(d).oku(no));
                      // A delete hands over the number and the change number that were read at
                      // load time, not fresh ones. The change number is what ties the request to
                      // the version this workstation saw.
                      return [&d, y] { SatisService(d).sil(y.hareketNo, y.degisiklikNo); };
                  }};
    turler << Tur{"sales return",
                  [this] {
                      IadeKaydi k;
                      k.cariNo = QStringLiteral("M0001");
                      k.depoKod = QStringLiteral("D01");
                      k.paraBirimi = QStringLiteral("TL");
                      k.tarih = bugun;
                      k.saat = QTime(15, 0);
                      k.kur = {kUsd, kEur, kGbp};
                      IadeSatiri s;
                      s.siraNo = 1;
                      s.stokKod = QStringLiteral("S1");
                      s.miktar = 3;
                      s.birimFiyat = s.bcode = 40;
                      // 3 pieces at 40 give 120; the line has no tax, so amount and total are
                      // equal.
                      s.tutar = s.topTutar = 120;
                      k.satirlar = {s};
                      return SatisIadeKayitService(*dm).kaydet(k);
                  },
                  [](TDm& d, qint64 no) -> Islem {
                      IadeKaydi k = var(SatisIadeService(d).oku(no));
                      return [&d, k]() mutable {
                          k.satirlar[0].miktar += 1;
                          SatisIadeKayitService(d).kaydet(k);
                      };
                  },
                  [](TDm& d, qint64 no) -> Islem {
                      const IadeBelgesi y = var(SatisIadeService(d).oku(no));
                      return [&d, y] { SatisIadeKayitService(d).sil(y.hareketNo, y.degisiklikNo); };
                  }};

    // ---- the stock-document engine: every member whose screen uses the engine as it is ----
    for (const char* sinif : {"TFrmMalGiris", "TFrmAlisIadesi", "TFrmNakil", "TFrmSevkIadesi"}) {
        const StokBelgeTuru* tur = stokBelgeTuruSinif(QLatin1String(sinif));
        // ASSERT returns from the whole test, before the main loop. An unknown class name
        // therefore stops every kind from being tested, instead of crashing on a null pointer in
        // the next statement.
        ASSERT_TRUE(tur) << sinif;
        // The pointer `tur` is captured by value because the loop variable is gone when the
        // closures run; the described type itself has to outlive the loop.
        turler << Tur{tur->baslik,
                      [this, tur] {
                          StokBelgesi s;
                          // Tests the first character of the column name: a type with an empty
                          // `hesapKolonu` has no account, so the document is stored with a blank
                          // one; the others get S0001. The pointer itself must not be null.
                          s.hesapNo = *tur->hesapKolonu ? QStringLiteral("S0001") : QString();
                          s.depoKod = QStringLiteral("D01");
                          s.tarih = bugun;
                          s.saat = QTime(10, 0);
                          s.paraBirimi = QStringLiteral("TL");
                          s.kur1 = kUsd;
                          s.kur2 = kEur;
                          s.kur3 = kGbp;
                          s.satirlar = {stokSatiri(1, "S1", 10), stokSatiri(2, "S2", 4)};
                          return StokBelgesiService(*dm, *tur).kaydet(s, true);
                      },
                      [tur](TDm& d, qint64 no) -> Islem {
                          StokBelgesi s = var(StokBelgesiService(d, *tur).oku(no));
                          return [&d, tur, s]() mutable {
                              s.satirlar[0].miktar -= 1;
                              StokBelgesiService(d, *tur).kaydet(s, false);
                          };
                      },
                      [tur](TDm& d, qint64 no) -> Islem {
                          const StokBelgesi s = var(StokBelgesiService(d, *tur).oku(no));
                          return [&d, tur, s] { StokBelgesiService(d, *tur).sil(s.hareketNo, s.degisiklikNo); };
                      }};
    }

    // ---- purchase and sales orders and offers -------------------------------------------------
    for (const SiparisTuru* tur : {&satinAlmaSiparisTuru(), &satinAlmaTeklifTuru(), &satisSiparisTuru(), &satisTeklifTuru()}) {
        // The four kinds share a service and differ in the `tur` it is given, so the same `tur`
        // must go to the load, the save and the delete of a document.
        turler << Tur{tur->baslik,
                      [this, tur] {
                          Siparis s;
                          // Sales kinds are made out to account M0001 and purchase kinds to S0001,
                          // chosen by the flag on the type and not by its position in the loop.
                          s.cariNo = tur->satis ? QStringLiteral("M0001") : QStringLiteral("S0001");
                          s.tarih = s.basTarih = bugun;
                          s.bitTarih = bugun.addDays(30);
                          s.saat = QTime(9, 0);
                          s.kur1 = kUsd;
                          s.kur2 = kEur;
                          s.kur3 = kGbp;
                          for (int i = 1; i <= 2; ++i) {
                              SiparisKalemi l;
                              l.siraNo = i;
                              l.stokKod = QStringLiteral("S%1").arg(i);
                              l.modelKod = QStringLiteral("KZK");
                              l.pb = QStringLiteral("TL");
                              l.miktar = 10 * i;
                              l.birimFiyat = 5;
                              l.tutar = l.miktar * l.birimFiyat;
                              l.kdvOran = 20;
                              s.satirlar << l;
                          }
                          return SatinAlmaSiparisService(*dm, *tur).kaydet(s, true);
                      },
                      [tur](TDm& d, qint64 no) -> Islem {
                          Siparis s = var(SatinAlmaSiparisService(d, *tur).oku(no));
                          return [&d, tur, s]() mutable {
                              s.satirlar[0].miktar += 1;
                              // Recomputed from the new quantity, as at creation: 11 at 5 gives 55
                              // on the first change and 12 gives 60 on the second.
                              s.satirlar[0].tutar = s.satirlar[0].miktar * s.satirlar[0].birimFiyat;
                              SatinAlmaSiparisService(d, *tur).kaydet(s, false);
                          };
                      },
                      [tur](TDm& d, qint64 no) -> Islem {
                          const Siparis s = var(SatinAlmaSiparisService(d, *tur).oku(no));
                          return [&d, tur, s] { SatinAlmaSiparisService(d, *tur).sil(s.hareketNo, s.degisiklikNo); };
                      }};
    }

    turler << Tur{"stock reservation",
                  [this] {
                      // The second depot is inserted when this kind runs, not in SetUp, so the
                      // kinds before it work without D02. The creating function is called once per
                      // kind, so the row is not inserted twice.
                      exec("insert into sss_kr_depo (depokod, unvan, flgaktif) values ('D02', 'Rezerv', 1)");
                      StokRezerveBelgesi r;
                      r.depoKod = QStringLiteral("D01");
                      r.rezervDepoKod = QStringLiteral("D02");
                      r.tarih = bugun;
                      r.saat = QTime(11, 0);
                      r.satirlar = {{1, QStringLiteral("KZK"), QStringLiteral("S1"), {}, {}, 5}};
                      return StokRezerveService(*dm).kaydet(r, true);
                  },
                  [](TDm& d, qint64 no) -> Islem {
                      StokRezerveBelgesi r = var(StokRezerveService(d).oku(no));
                      return [&d, r]() mutable {
                          r.satirlar[0].miktar += 1;
                          StokRezerveService(d).kaydet(r, false);
                      };
                  },
                  [](TDm& d, qint64 no) -> Islem {
                      const StokRezerveBelgesi r = var(StokRezerveService(d).oku(no));
                      return [&d, r] { StokRezerveService(d).sil(r.hareketNo, r.degisiklikNo); };
                  }};

    // ---- invoices and vouchers -----------------------------------------------------------------
    turler << Tur{"general invoice",
                  [this] {
                      SerbestFaturaGirdi g;
                      g.tur = faturaTuruBul(QStringLiteral("Sevk"));
                      g.baslik.carino = QStringLiteral("M0002");
                      g.baslik.faturano = QStringLiteral("GF-7");
                      g.baslik.tarih = bugun;
                      g.baslik.dsaat = QTime(9, 15);
                      g.baslik.kur[0] = kUsd;
                      g.baslik.kur[1] = kEur;
                      g.baslik.kur[2] = kGbp;
                      FaturaSatiri s;
                      s.siraNo = 1;
                      s.hesapNo = kSatis;
                      s.stokKod = QStringLiteral("S1");
                      s.paraBirimi = QStringLiteral("TL");
                      s.miktar = 2;
                      s.birimFiyat = s.listeFiyat = 100;
                      s.tutar = 200;
                      s.kdvOran = 20;
                      s.kdvTutar = 40;
                      s.topTutar = 240;
                      g.satirlar = {s};
                      return SerbestFaturaKayit(*dm).kaydet(g).sistemno;
                  },
                  [](TDm& d, qint64 no) -> Islem {
                      const Fatura f = var(FaturaDeposu(d).oku(no));
                      SerbestFaturaGirdi g;
                      g.tur = faturaTuruBul(QStringLiteral("Sevk"));
                      g.degistir = true;
                      g.baslik = f.baslik;
                      g.satirlar = f.satirlar;
                      // The input for a save is assembled from the stored invoice, and `yuklu`
                      // records from the loaded header which version that was. It is taken here,
                      // at load time; building it inside the closure from a new read would
                      // describe the current version and hide the conflict.
                      g.yuklu = YukluFatura::of(f.baslik);
                      return [&d, g]() mutable {
                          FaturaSatiri& s = g.satirlar[0];
                          s.miktar += 1;
                          // The dependent amounts follow the quantity: 2 becomes 3, so 300 plus 60
                          // tax gives 360; after the second change it is 4, with 400, 80 and 480.
                          s.tutar = s.miktar * s.birimFiyat;
                          s.kdvTutar = s.tutar * 0.2;
                          s.topTutar = s.tutar + s.kdvTutar;
                          SerbestFaturaKayit(d).kaydet(g);
                      };
                  },
                  [](TDm& d, qint64 no) -> Islem {
                      // The delete needs no lines, just the identity of the loaded version, built
                      // from the header in the same way as for the change.
                      const YukluFatura y = YukluFatura::of(var(FaturaDeposu(d).oku(no)).baslik);
                      return [&d, y] { SerbestFaturaKayit(d).sil(y); };
                  }};
    turler << Tur{"journal voucher",
                  [this] {
                      MahsupFisi f = mahsupFisi(kGider);
                      return SerbestFisService(*dm, serbestFisTuru()).kaydet(f, true);
                  },
                  [](TDm& d, qint64 no) -> Islem {
                      MahsupFisi f = var(SerbestFisService(d, serbestFisTuru()).oku(no));
                      return [&d, f]() mutable {
                          // One debit and one credit go up by the same 10, which leaves the
                          // difference between the two sides as it was. Raising just one of them
                          // would put the voucher out of balance, and the save could then be
                          // refused for a reason this test is not about.
                          f.satirlar[0].borc += 10;
                          f.satirlar[1].alacak += 10;
                          SerbestFisService(d, serbestFisTuru()).kaydet(f, false);
                      };
                  },
                  [](TDm& d, qint64 no) -> Islem {
                      const MahsupFisi f = var(SerbestFisService(d, serbestFisTuru()).oku(no));
                      return [&d, f] { SerbestFisService(d, serbestFisTuru()).sil(f.hareketNo, f.degisiklikNo); };
                  }};
    for (const KasaTuru* tur : {&kasaTahsil(), &havaleTediye()}) {
        turler << Tur{tur->baslik,
                      [this, tur] {
                          // Comparing addresses works because `kasaTahsil()` returns a reference
                          // to the same object on each call. The collection is booked on the cash
                          // account, the transfer payment on the bank account.
                          KasaBelgesi k = kasaBelgesi(tur == &kasaTahsil() ? kKasa : kBanka, "TL");
                          k.satirlar = {kasaSatiri(1, QStringLiteral("M0001"), 150, "TL")};
                          return KasaBelgesiService(*dm, *tur).kaydet(k, true);
                      },
                      [tur](TDm& d, qint64 no) -> Islem {
                          KasaBelgesi k = var(KasaBelgesiService(d, *tur).oku(no));
                          // The document also carries its date and time as text. Both are filled
                          // from the values just loaded, so the save gets the stored date and time
                          // back; the time text holds hours and minutes, without seconds.
                          k.tarihMetni = k.tarih.toString(QStringLiteral("dd.MM.yyyy"));
                          k.saatMetni = k.saat.toString(QStringLiteral("HH:mm"));
                          return [&d, tur, k]() mutable {
                              k.satirlar[0].tutar += 1;
                              KasaBelgesiService(d, *tur).kaydet(k, false);
                          };
                      },
                      [tur](TDm& d, qint64 no) -> Islem {
                          const KasaBelgesi k = var(KasaBelgesiService(d, *tur).oku(no));
                          return [&d, tur, k] { KasaBelgesiService(d, *tur).sil(k.hareketNo, k.degisiklikNo); };
                      }};
    }
    turler << Tur{"card collection",
                  [this] {
                      KkCekimBelgesi k = kkCekim("M0002", "TL", "TL");
                      // A single instalment of 100, due a month from today, is added to the
                      // prepared document.
                      k.taksitler.append({1, bugun.addMonths(1), 100});
                      return KkCekimService(*dm).kaydet(k);
                  },
                  nullptr,
                  [](TDm& d, qint64 no) -> Islem {
                      const KkCekimBelgesi k = var(KkCekimService(d).oku(no));
                      // With no change function for this kind, the main loop goes straight to the
                      // delete part. The stale-copy message is thus not exercised here, only the
                      // one for a document that is gone.
                      return [&d, k] { KkCekimService(d).sil(k.islemNo, k.degisiklikNo); };
                  }};
    turler << Tur{"currency conversion",
                  [this] {
                      DovizCevirimBelgesi c = dovizCevirimi();
                      return DovizCevirimService(*dm).kaydet(c, true);
                  },
                  [](TDm& d, qint64 no) -> Islem {
                      DovizCevirimBelgesi c = var(DovizCevirimService(d).oku(no));
                      return [&d, c]() mutable {
                          c.hedefTutar += 0.5;
                          DovizCevirimService(d).kaydet(c, false);
                      };
                  },
                  [](TDm& d, qint64 no) -> Islem {
                      const DovizCevirimBelgesi c = var(DovizCevirimService(d).oku(no));
                      return [&d, c] { DovizCevirimService(d).sil(c.hareketNo, c.degisiklikNo); };
                  }};

    // ---- cheque and note bordros: a receipt from a customer -----------------------------------
    for (const bool cek : {true, false}) {
        // `alim` is a reference, and the closures capture it by reference, so they refer to the
        // object `turBul` found and not to something local to this pass. That object must still
        // exist when the main loop runs.
        const BordroTuru& alim = *turBul(cek ? cekTurleri() : senetTurleri(), 0);
        turler << Tur{cek ? "cheque receipt" : "note receipt",
                      [this, &alim, cek] {
                          Bordro r = bordroBasligi(alim, "M0002", cek ? kCekPortfoy : kSenetPortfoy, "TL");
                          for (int i = 1; i <= 2; ++i) {
                              BordroSatiri l;
                              l.siraNo = i;
                              // The two papers are numbered 701 and 702, for 100 due in 30 days
                              // and 200 due in 60 days.
                              l.cekNo = QStringLiteral("%1").arg(700 + i);
                              l.bk = QStringLiteral("B01");
                              l.sk = QStringLiteral("S1");
                              l.vade = bugun.addDays(30 * i);
                              l.tutar = 100 * i;
                              l.cariPb = QStringLiteral("TL");
                              l.kesideci = QStringLiteral("AYŞE KAYA");
                              r.satirlar << l;
                          }
                          return BordroKayit(*dm, alim).kaydet(r, true);
                      },
                      [&alim](TDm& d, qint64 no) -> Islem {
                          Bordro r = var(BordroService(d, alim).oku(no));
                          return [&d, &alim, r]() mutable {
                              // The first paper goes from 100 to 105 and, after the reload on the
                              // second workstation, to 110.
                              r.satirlar[0].tutar += 5;
                              BordroKayit(d, alim).kaydet(r, false);
                          };
                      },
                      [&alim](TDm& d, qint64 no) -> Islem {
                          const Bordro r = var(BordroService(d, alim).oku(no));
                          return [&d, &alim, r] { BordroKayit(d, alim).sil(r.bordroNo, r.degisiklikNo); };
                      }};
    }

    // ---- the store till: the fast sale and the retail exchange ---------------------------------
    for (const HizliSatisTuru* tur : {&satisTuru(), &perakendeDegisimTuru()}) {
        turler << Tur{tur == &satisTuru() ? "fast sale" : "retail exchange",
                      [this, tur] {
                          HizliSatisFisi fis;
                          tilFisi(fis, true, {{"S1", 2, 119.99}});
                          // The flag has the opposite sense to that of the other services here:
                          // false stores a new document and true changes a stored one, as the save
                          // in the next lambda shows.
                          return HizliSatisKayitService(*dm, *tur).kaydet(fis, false);
                      },
                      [tur](TDm& d, qint64 no) -> Islem {
                          // `oku` fills an object passed to it instead of returning one. The
                          // shared pointer keeps that object alive for the closure and keeps the
                          // closure copyable, which `std::function` requires; copies of the
                          // closure share the one document.
                          auto fis = std::make_shared<HizliSatisFisi>();
                          HizliSatisOkuService(d, *tur).oku(no, *fis);
                          return [&d, tur, fis] {
                              // By the second round the stored text is already this one, so that
                              // save brings no new text. It must still make the other
                              // workstation's copy stale: a save counts as a change even when it
                              // writes the same values.
                              fis->Aciklama = QStringLiteral("değişti");
                              HizliSatisKayitService(d, *tur).kaydet(*fis, true);
                          };
                      },
                      [tur](TDm& d, qint64 no) -> Islem {
                          auto fis = std::make_shared<HizliSatisFisi>();
                          HizliSatisOkuService(d, *tur).oku(no, *fis);
                          return [&d, tur, fis] { HizliSatisBelgeService(d, *tur).sil(*fis); };
                      }};
    }

    // ---- production: an order, a station movement taking from it, waste of that movement -----
    qint64 emirNo = 0, istasyonNo = 0;
    // Fills the fields that a movement line and a waste line have in common. `kaynak` names the
    // line the quantity is taken from, while `emir` stays the production order in both cases.
    const auto uretimSatiri = [](UretimSatiri& s, const QString& kaynak, qint64 emir, double miktar) {
        s.siraNo = 1;
        s.stokKod = QStringLiteral("M-S");
        s.modelKod = QStringLiteral("M");
        s.miktar = miktar;
        s.pb = QStringLiteral("TL");
        s.oKaynak = kaynak;
        s.uId = emir;
        s.uSiraNo = 1;
    };
    turler << Tur{"production order",
                  [this, &emirNo] {
                      UretimEmri e;
                      e.cinsKod = QStringLiteral("TRIKO");
                      e.tarih = e.planlananTarih = bugun;
                      e.saat = QTime(9, 0);
                      // The order starts at 20 pieces and ends at 22 after two accepted changes,
                      // which leaves room for the movement that takes 10 from it and grows to 12.
                      e.satirlar = {{1, 0, QStringLiteral("M"), QStringLiteral("M-S"), {}, {}, 20}};
                      return emirNo = UretimEmriService(*dm).kaydet(e, true);
                  },
                  [](TDm& d, qint64 no) -> Islem {
                      UretimEmri e = var(UretimEmriService(d).oku(no));
                      return [&d, e]() mutable {
                          e.satirlar[0].miktar += 1;
                          UretimEmriService(d).kaydet(e, false);
                      };
                  },
                  nullptr};
    turler << Tur{"station movement",
                  [this, &emirNo, &istasyonNo, uretimSatiri] {
                      IstasyonHareketi h;
                      h.cinsKod = QStringLiteral("TRIKO");
                      h.istasyon = QStringLiteral("KESIM");
                      h.fasoncu = QStringLiteral("F1");
                      h.pb = QStringLiteral("TL");
                      h.tarih = h.planlananTarih = bugun;
                      h.saat = QTime(10, 0);
                      IstasyonSatiri s;
                      uretimSatiri(s, UretimHatti::referans(u'U', emirNo, 1), emirNo, 10);
                      s.birimFiyat = 2;
                      h.satirlar = {s};
                      return istasyonNo = IstasyonHareketService(*dm, 132500, true).kaydet(h, true);
                  },
                  [](TDm& d, qint64 no) -> Islem {
                      IstasyonHareketi h = var(IstasyonHareketService(d, 132500, true).oku(no));
                      return [&d, h]() mutable {
                          h.satirlar[0].miktar += 1;
                          IstasyonHareketService(d, 132500, true).kaydet(h, false);
                      };
                  },
                  nullptr};
    turler << Tur{"station waste",
                  [this, &emirNo, &istasyonNo, uretimSatiri] {
                      FireHareketi f;
                      f.cinsKod = QStringLiteral("TRIKO");
                      f.fasoncu = QStringLiteral("F1");
                      f.tarih = bugun;
                      FireSatiri s;
                      uretimSatiri(s, UretimHatti::referans(u'I', istasyonNo, 1), emirNo, 2);
                      f.satirlar = {s};
                      return FireHareketService(*dm, 132400, false).kaydet(f, true);
                  },
                  [](TDm& d, qint64 no) -> Islem {
                      FireHareketi f = var(FireHareketService(d, 132400, false).oku(no));
                      return [&d, f]() mutable {
                          f.satirlar[0].miktar += 1;
                          FireHareketService(d, 132400, false).kaydet(f, false);
                      };
                  },
                  [](TDm& d, qint64 no) -> Islem {
                      const FireHareketi f = var(FireHareketService(d, 132400, false).oku(no));
                      return [&d, f] { FireHareketService(d, 132400, false).sil(f.no, f.degisiklikNo); };
                  }};
    turler << Tur{"production closing",
                  [&emirNo] {
                      UretimKapatmaService sv(*Dm);
                      // A closing has no number of its own: it is found by order and model, so the
                      // order's number is returned as the document's number. `Getir` is called
                      // here before a closing exists, and the cost it returns is what `kapat`
                      // stores.
                      sv.kapat(emirNo, QStringLiteral("M"), sv.Getir(emirNo, QStringLiteral("M"), QStringLiteral("TL"), 0), 0);
                      return emirNo;
                  },
                  [](TDm& d, qint64 no) -> Islem {
                      KapatmaMaliyeti m = UretimKapatmaService(d).Getir(no, QStringLiteral("M"), QStringLiteral("TL"), 0);
                      return [&d, no, m]() mutable {
                          // The price goes through the method and is not assigned to the field, so
                          // that the cost object can react to the new price. Neither `kapat` call
                          // has a flag for new or changed; the object from `Getir` is what carries
                          // the loaded version.
                          m.birimFiyatDegisti(0, m.satirlar[0].birimFiyat + 1);
                          UretimKapatmaService(d).kapat(no, QStringLiteral("M"), m, 0);
                      };
                  },
                  [](TDm& d, qint64 no) -> Islem {
                      const KapatmaMaliyeti m =
                          UretimKapatmaService(d).Getir(no, QStringLiteral("M"), QStringLiteral("TL"), 0);
                      return [&d, no, m] { UretimKapatmaService(d).sil(no, QStringLiteral("M"), m.degisiklikNo); };
                  }};
    // the station movement goes after its waste: a line others hold cannot be deleted
    turler << Tur{"station movement (delete)", [&istasyonNo] { return istasyonNo; }, nullptr,
                  [](TDm& d, qint64 no) -> Islem {
                      const IstasyonHareketi h = var(IstasyonHareketService(d, 132500, true).oku(no));
                      return [&d, h] { IstasyonHareketService(d, 132500, true).sil(h.no, h.degisiklikNo); };
                  }};
    // Last of the production chain. By now the entries above have deleted the waste, the closing
    // and the station movement, so nothing made in this test still draws on the order. Put
    // earlier, the delete could be refused because of them.
    turler << Tur{"production order (delete)", [&emirNo] { return emirNo; }, nullptr,
                  [](TDm& d, qint64 no) -> Islem {
                      const UretimEmri e = var(UretimEmriService(d).oku(no));
                      return [&d, e] { UretimEmriService(d).sil(e); };
                  }};

    turler << Tur{"marketplace document",
                  [this] {
                      // The row is written directly with SQL, so the number 9001 is fixed here and
                      // not drawn by a service. There is no change function, and the test covers
                      // the delete alone.
                      exec("insert into sss_hr_baspazaryeri (id, hareketno, carino, depokod, tarih, parabirimi, silindi, "
                           "link_faturasistemno) values ('{PY}', 9001, 'M0001', 'D01', current_date, 'TL', 0, 0)");
                      return qint64(9001);
                  },
                  nullptr,
                  [](TDm& d, qint64 no) -> Islem {
                      const PazarYeriBelgesi p = var(PazarYeriBelgesiService(d).oku(no));
                      return [&d, p] { PazarYeriBelgesiService(d).sil(p.hareketNo, p.degisiklikNo, PazarYeriNeden::Iptal); };
                  }};

    for (const Tur& t : turler) {
        SCOPED_TRACE(t.ad);
        // The catch belongs to a single kind, so a document that cannot be stored or loaded ends
        // its own steps and the remaining kinds are still tested.
        try {
            const qint64 no = t.yeni();
            if (t.degistir) {
                // both load; the first changes; the second's change and delete from its copy are refused
                const Islem aDegistir = t.degistir(*dm, no);
                const Islem bDegistir = t.degistir(*b, no);
                // Loaded together with the change, before the first workstation saves; loaded
                // later, it would hold the current version and its delete would rightly be
                // accepted.
                const Islem bSil = t.sil ? t.sil(*b, no) : Islem();
                yapilir(aDegistir, "the first workstation's change");
                reddedilir(bDegistir, kBelgeDegistirildi, "the second's change from its older copy");
                if (bSil)
                    reddedilir(bSil, kBelgeDegistirildi, "the second's delete from its older copy");
                // reloaded, the second's change goes in, and the first's copy is the old one now
                const Islem aTekrar = t.degistir(*dm, no);
                yapilir(t.degistir(*b, no), "the second's change after reloading");
                // The sales despatch shows how strict this is. Both copies were loaded with 9
                // pieces, the second workstation stored 8, and the first now tries to store 8 as
                // well. It is refused although the line would be the same, because what counts is
                // the version loaded and not the contents.
                reddedilir(aTekrar, kBelgeDegistirildi, "the first's copy from before that");
            }
            if (t.sil) {
                const Islem aSil = t.sil(*dm, no);
                // Both workstations load again, so their copies are current when the delete comes.
                // The refusals that follow are therefore due to the missing document and not to an
                // older change.
                const Islem bSil = t.sil(*b, no);
                const Islem bDegistir = t.degistir ? t.degistir(*b, no) : Islem();
                yapilir(aSil, "the first workstation's delete");
                // A different message from the one above is expected: the user is told that the
                // document is gone, not that it was changed, since reloading would not help here.
                reddedilir(bSil, kBelgeSilindi, "the second's delete of the deleted document");
                if (bDegistir)
                    reddedilir(bDegistir, kBelgeSilindi, "the second's change of the deleted document");
            }
        } catch (const Error& e) {
            ADD_FAILURE() << "stopped: " << e.message().toStdString();
        }
    }
}

} // namespace
