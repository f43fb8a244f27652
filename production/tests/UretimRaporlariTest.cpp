/*
 * Checks the production trial balance and the station tracking report from the SQL conditions up
 * to the printed page. The base fixture copies the report templates into a temporary program
 * folder and replaces the shared hooks of TFOnizleme, so that a print run leaves its page text and
 * file paths in members instead of opening windows. The derived fixtures add movements, orders and
 * routes, and their hazirla helpers clear a MemTable, give it the service's columns and let the
 * service fill it. Tests with a form go through the same services by way of the button handlers.
 * The hooks are static and must be put back after each test.
 */
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "platform/SheetReader.h"
#include "platform/report/Report.h"
#include "production/IstasyonTakip.h"
#include "production/IstasyonTakipService.h"
#include "production/UretimMizan.h"
#include "production/UretimMizanService.h"
#include "production/UretimRaporFiltresi.h"
#include "production/tests/UretimTestOrtami.h"
#include "shell/BaseForm.h"
#include "shell/Onizleme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QToolButton>

using namespace talvo;
using talvo::uretimtest::UretimOrtami;

namespace {

class UretimRaporlariTest : public UretimOrtami {
protected:
    // The templates must be in place before a form prints, and the old hooks must be saved before
    // they are overwritten. ExeYolu and VeriYolu both point to the temporary folder, so output
    // lands there as well.
    void SetUp() override
    {
        UretimOrtami::SetUp();
        program = company.folder() + QStringLiteral("/program/");
        QDir().mkpath(program + QStringLiteral("Rapor"));
        // QFile::copy returns false when the source is missing or the target exists, and the
        // assertion then ends SetUp at once.
        for (const char* s : {"IstasyonTakip", "IstasyonTakipFason", "UretimMizanYeni"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(TALVO_PRODUCTION_DIR "/Rapor/%1.trp").arg(QLatin1String(s)),
                                    program + QStringLiteral("Rapor/%1.trp").arg(QLatin1String(s))));
        dm->ExeYolu = program;
        dm->VeriYolu = program;
        eskiGosterici = TFOnizleme::gosterici();
        eskiAcici = TFOnizleme::dosyaAcici();
        // Runs in place of the preview window during a print click. It keeps the text of the first
        // page and, if aktarim names a format, exports the report and keeps the resulting path. A
        // test therefore has to set aktarim before the click.
        TFOnizleme::gosterici() = [this](TFOnizleme& o) {
            metin = o.frxReport1.pageText(0);
            if (!aktarim.isEmpty())
                aktarilan = o.disaAktar(aktarim);
        };
        // Records the path that would have been handed to an outside program.
        TFOnizleme::dosyaAcici() = [this](const QString& yol) { acilan = yol; };
        int no = 0;
        // The numbers follow the array, KESIM 1, DIKIM 2, ST1 3 and so on, and the filter's
        // station list is expected in this order, not alphabetically.
        for (const char* ist : {"KESIM", "DIKIM", "ST1", "ST2", "ST3", "ST4", "ST5", "ST6", "ST7"})
            exec("insert into tek_pr_istasyon (cinskod, istasyon, istasyonno) values ('TRIKO', :i, :n)",
                 {{"i", ist}, {"n", ++no}});
        // The rate behind the USD material costs in the station tracking test. Dated station lines
        // take theirs from the table kurlar instead.
        dm->KurSatisUsd = 30;
        dm->FinansKurTipi = 0;
    }
    // The replaced hooks capture this fixture. Left in place, they would point to a destroyed
    // object in the next test.
    void TearDown() override
    {
        TFOnizleme::gosterici() = eskiGosterici;
        TFOnizleme::dosyaAcici() = eskiAcici;
        UretimOrtami::TearDown();
    }
    // The header is updated if it exists, so repeated calls with one number add lines to the same
    // order. Each line gets the next sirano, starting at 1, and bmiktar 0.
    void emir(qint64 no, const char* model, const char* stok, double miktar, const QDate& tarih)
    {
        exec("update or insert into tek_hr_basuretimemri (uretimemrino, silindi, tarih, aciklama) values (:n, 0, :t, 'e') "
             "matching (uretimemrino)",
             {{"n", no}, {"t", tarih}});
        exec("insert into tek_hr_deturetimemri (uretimemrino, sirano, stokkod, modelkod, miktar, bmiktar) "
             "values (:n, (select coalesce(max(sirano), 0) + 1 from tek_hr_deturetimemri where uretimemrino=:n), :s, :m, :q, 0)",
             {{"n", no}, {"s", stok}, {"m", model}, {"q", miktar}});
    }
    // A station movement of one line.
    void istasyon(qint64 no, const char* ist, const char* fasoncu, const QDate& tarih, const char* model, const char* stok,
                  double miktar, double biten, double fire, double bf, qint64 kokueno, const char* pb = "TL",
                  const QDate& plan = {})
    {
        // An invalid plan date, which is the default argument, is stored as null. Both inserts are
        // plain, so each call needs a movement number of its own.
        exec("insert into tek_hr_basistasyonhareket (hareketno, silindi, istasyonno, fasoncukod, tarih, planlanantarih, "
             "stokcinsi, kayit_form) values (:n, 0, :i, :f, :t, :p, 'TRIKO', 132300)",
             {{"n", no}, {"i", ist}, {"f", fasoncu}, {"t", tarih}, {"p", plan.isValid() ? QVariant(plan) : QVariant()}});
        exec("insert into tek_hr_detistasyonhareket (hareketno, sirano, modelkod, stokkod, miktar, bmiktar, firemiktar, "
             "birimfiyat, parabirimi, kokueno) values (:n, 1, :m, :s, :q, :b, :fr, :bf, :pb, :u)",
             {{"n", no}, {"m", model}, {"s", stok}, {"q", miktar}, {"b", biten}, {"fr", fire}, {"bf", bf}, {"pb", pb}, {"u", kokueno}});
    }
    // A goods receipt from production with one line. kokueno names the order that the goods belong
    // to, which is how the reports connect the two.
    void giris(qint64 no, const QDate& tarih, const char* model, const char* stok, double miktar, qint64 kokueno)
    {
        exec("insert into sss_hr_basuretimdenmalgiris (hareketno, tarih, silindi) values (:n, :t, 0)", {{"n", no}, {"t", tarih}});
        exec("insert into sss_hr_deturetimdenmalgiris (hareketno, sirano, modelkod, stokkod, miktar, kokueno) "
             "values (:n, 1, :m, :s, :q, :u)",
             {{"n", no}, {"m", model}, {"s", stok}, {"q", miktar}, {"u", kokueno}});
    }
    // sirano follows the order of the list, and this decides which station fills Ist1, Ist2 and so
    // on in the tracking report.
    void rota(const char* model, const QStringList& istasyonlar)
    {
        int sira = 0;
        for (const QString& i : istasyonlar)
            exec("insert into sss_kr_modelistasyon (modelkod, sirano, istasyonkod) values (:m, :s, :i)",
                 {{"m", model}, {"s", ++sira}, {"i", i}});
    }
    // Creates a model card and one stock card named after it, so "M5" also gives "M5-S".
    void model(const char* kod)
    {
        exec("insert into sss_kr_modelkart (modelkod, unvan, cinskod) values (:m, :u, 'TRIKO')",
             {{"m", kod}, {"u", QStringLiteral("Model %1").arg(QLatin1String(kod))}});
        // The temporary byte array lives until the end of the full expression, so the pointer
        // stays valid for the whole call.
        kart(QStringLiteral("%1-S").arg(QLatin1String(kod)).toLatin1().constData(), kod, "KIRMIZI");
    }
    // Adds the columns to the caller's table and returns that same table. A table used again must
    // be emptied with clearAll first, as both hazirla helpers do.
    static MemTable& tablo(MemTable& t, const QStringList& alanlar)
    {
        for (const QString& f : alanlar)
            t.addField(f, QMetaType(QMetaType::QVariant));
        return t;
    }

    // metin, aktarilan and acilan are written by the hooks: the first page's text, the exported
    // file and the file last opened. aktarim is the input, and an empty one means no export.
    QString program, metin, aktarim, aktarilan, acilan;
    TFOnizleme::Gosterici eskiGosterici;
    TFOnizleme::DosyaAcici eskiAcici;
};

// ---- conditions --------------------------------------------------------------------------

TEST_F(UretimRaporlariTest, KodKosullariDegerleriParametreOlarakGecirir)
{
    // A comma makes an "in" list and the word "arasında" a range. Quotes and percent signs stay
    // part of the value, and an empty text still gives a condition with one bound value.
    struct Durum {
        const char* metin;
        const char* sql;
        QStringList degerler;
    } const durumlar[] = {
        {"M,N", " and (v.modelkod in (:fp0,:fp1))", {"M", "N"}},
        {"A arasında C", " and (v.modelkod between :fp0 and :fp1)", {"A", "C"}},
        {"O'Neil,%", " and (v.modelkod in (:fp0,:fp1))", {"O'Neil", "%"}},
        {"", " and (v.modelkod in (:fp0))", {""}},
    };
    for (const Durum& d : durumlar) {
        // A new map for each case makes the parameter names start at fp0 again.
        QVariantMap b;
        EXPECT_EQ(uretim::kodKosulu(QStringLiteral("v.modelkod"), QString::fromUtf8(d.metin), b), QLatin1String(d.sql))
            << d.metin;
        QStringList degerler;
        // Reads by number rather than walking the map, whose string keys would put fp10 before
        // fp2.
        for (int i = 0; i < b.size(); ++i)
            degerler << b.value(QStringLiteral("fp%1").arg(i)).toString();
        EXPECT_EQ(degerler, d.degerler) << d.metin;
    }
    QVariantMap b;
    // An empty station list must match nothing, so the condition is always false. It binds no
    // value, and the next call on the same map still starts at fp0.
    EXPECT_EQ(uretim::istasyonKosulu(QStringLiteral("v"), {}, b), QStringLiteral(" and 1=0"));
    // Goods receipts are no real station: their code becomes a test on tabloadi, joined by "or" to
    // the bound list of station codes.
    EXPECT_EQ(uretim::istasyonKosulu(QStringLiteral("v"), {uretim::kUretimGiris, QStringLiteral("DIKIM")}, b),
              QStringLiteral(" and (v.tabloadi='UMG' or v.istasyonkod in (:fp0))"));
    // the order number goes to the root order, the movement kinds to the view's table code
    UretimRaporKosulu k;
    // The conditions share one map and go on counting in it: the order takes fp0 and the two
    // movement kinds fp1 and fp2.
    k.uretimEmri = QStringLiteral("5");
    k.hareketTipi = QStringList{QStringLiteral("FR"), QStringLiteral("DMG")};
    QVariantMap p;
    EXPECT_EQ(uretim::gorunumKosullari(k, QStringLiteral("k.cinskod"), p),
              QStringLiteral(" and (v.kokueno in (:fp0)) and v.tabloadi in (:fp1,:fp2)"));
    EXPECT_EQ(p.value(QStringLiteral("fp2")).toString(), QStringLiteral("DMG"));
}

// ---- trial balance -----------------------------------------------------------------------

class UretimMizanTest : public UretimRaporlariTest {
protected:
    // Three station movements and one waste movement, all under root order 87. The amounts are
    // finished quantity times unit price, so 20 x 15 gives 300, and the KESIM line with nothing
    // finished is worth 0.
    void SetUp() override
    {
        UretimRaporlariTest::SetUp();
        istasyon(1, "DIKIM", "F1", QDate(2026, 3, 1), "M", "M-KIR-S", 30, 10, 0, 10, 87);   // 100 TL
        istasyon(2, "DIKIM", "F1", QDate(2026, 3, 2), "N", "N-KIR-S", 40, 20, 2, 15, 87);   // 300 TL
        istasyon(3, "KESIM", "F2", QDate(2026, 3, 3), "M", "M-KIR-M", 5, 0, 0, 0, 87);
        exec("insert into tek_hr_basfirehareket (hareketno, silindi, fasoncukod, tarih, stokcinsi) "
             "values (9, 0, 'F1', '2026-03-04', 'TRIKO')");
        exec("insert into tek_hr_detfirehareket (hareketno, sirano, modelkod, stokkod, miktar, okaynakhareketno, kokueno) "
             "values (9, 1, 'N', 'N-KIR-S', 3, 'I-00000002-0001', 87)");
    }
    // grup is the index of the grouping, detay asks for the breakdown by model and fire for the
    // waste movements alone. Clearing first keeps the rows of an earlier run out of the counts.
    void hazirla(int grup, bool detay, bool fire, const UretimRaporKosulu& k = {})
    {
        mt.clearAll();
        tablo(mt, UretimMizanService::alanlar());
        UretimMizanService(*dm).hazirla(k, {grup, detay, fire, 0}, mt);
    }
    MemTable mt;
};

TEST_F(UretimMizanTest, IstasyonaGoreModelKirilimiVeBirimMaliyet)
{
    hazirla(0, true, false);
    ASSERT_EQ(mt.rowCount(), 3);
    // sonuc is miktar - biten - fire, such as 40 - 20 - 2 = 18, and bf is tutar over biten, such
    // as 300 / 20 = 15. With nothing finished bf is 0, not a division by zero.
    struct Satir {
        const char *grup, *detay;
        double miktar, biten, fire, sonuc, bf, tutar;
    } const beklenen[] = {{"DIKIM", "M", 30, 10, 0, 20, 10, 100}, {"DIKIM", "N", 40, 20, 2, 18, 15, 300}, {"KESIM", "M", 5, 0, 0, 5, 0, 0}};
    for (int r = 0; r < 3; ++r) {
        const Satir& s = beklenen[r];
        EXPECT_EQ(mt.value(r, QStringLiteral("Grup1")).toString(), QLatin1String(s.grup)) << r;
        EXPECT_EQ(mt.value(r, QStringLiteral("Detay1")).toString(), QLatin1String(s.detay)) << r;
        EXPECT_DOUBLE_EQ(mt.value(r, QStringLiteral("Miktar")).toDouble(), s.miktar) << r;
        EXPECT_DOUBLE_EQ(mt.value(r, QStringLiteral("BitenMiktar")).toDouble(), s.biten) << r;
        EXPECT_DOUBLE_EQ(mt.value(r, QStringLiteral("FireMiktar")).toDouble(), s.fire) << r;
        EXPECT_DOUBLE_EQ(mt.value(r, QStringLiteral("SonucMiktar")).toDouble(), s.sonuc) << r;
        EXPECT_DOUBLE_EQ(mt.value(r, QStringLiteral("BF")).toDouble(), s.bf) << r;
        EXPECT_DOUBLE_EQ(mt.value(r, QStringLiteral("Tutar")).toDouble(), s.tutar) << r;
    }
    EXPECT_EQ(mt.value(0, QStringLiteral("DetayUnvan")).toString(), QStringLiteral("Kazak M"));
    // the closing line: the total value over the total finished quantity, not the average of the rows
    EXPECT_NEAR(UretimMizanService::kapanisBirimFiyati(mt), 400.0 / 30, 1e-9);
    // the waste rows only
    hazirla(0, false, true);
    ASSERT_EQ(mt.rowCount(), 1);
    EXPECT_EQ(mt.value(0, QStringLiteral("Grup1")).toString(), QStringLiteral("DIKIM"));
    // This is the quantity of waste movement 9. The 2 entered as firemiktar on station movement 2
    // is not part of this view.
    EXPECT_DOUBLE_EQ(mt.value(0, QStringLiteral("FireMiktar")).toDouble(), 3);
    EXPECT_DOUBLE_EQ(mt.value(0, QStringLiteral("Miktar")).toDouble(), 0);
    // "ModelKod" allows no breakdown: one flat line per model with its name
    hazirla(2, true, false);
    ASSERT_EQ(mt.rowCount(), 2);
    EXPECT_EQ(mt.value(1, QStringLiteral("Detay1")).toString(), QStringLiteral("N"));
    EXPECT_EQ(mt.value(1, QStringLiteral("GrupUnvan")).toString(), QStringLiteral("Hırka N"));
    // Model M adds up over both stations: 30 at DIKIM and 5 at KESIM.
    EXPECT_DOUBLE_EQ(mt.value(0, QStringLiteral("Miktar")).toDouble(), 35);
}

TEST_F(UretimMizanTest, GruplamaVeFiltreTablosu)
{
    // Model M gets a theme and special code A, while N gets neither. The stock card of N carries
    // S, so a filter on A gives different results depending on which card it reads.
    exec("update sss_kr_modelkart set tema='YAZ', ok1='A' where modelkod='M'");
    exec("update sss_kr_stokkart set ok1='S' where stokkod='N-KIR-S'");
    struct Durum {
        const char* ad;
        int grup;
        UretimRaporKosulu k;
        QStringList gruplar;
    };
    // Starts from an empty condition and lets the lambda set one field, so that each case differs
    // from the default in a single filter.
    const auto kosul = [](const std::function<void(UretimRaporKosulu&)>& f) {
        UretimRaporKosulu k;
        f(k);
        return k;
    };
    const UretimRaporKosulu fasoncu = kosul([](auto& k) { k.fasoncu = QStringLiteral("F2"); });
    // The range includes both of its ends, so M-KIR-S, which sorts between them, makes three
    // groups.
    const UretimRaporKosulu stok = kosul([](auto& k) { k.stok = QStringLiteral("M-KIR-M arasında N-KIR-S"); });
    const UretimRaporKosulu ozel = kosul([](auto& k) { k.ozelKodlar[0] = QStringList{QStringLiteral("A")}; });
    // Both days are included. Movement 1 falls outside, but M stays in the list through movement
    // 3.
    const UretimRaporKosulu tarih = kosul([](auto& k) { k.tarih = qMakePair(QDate(2026, 3, 2), QDate(2026, 3, 3)); });
    // emplace switches the filter on with an empty list, which matches nothing. The empty theme
    // below, by contrast, filters nothing.
    const UretimRaporKosulu istasyonYok = kosul([](auto& k) { k.istasyonlar.emplace(); });
    const UretimRaporKosulu temaBos = kosul([](auto& k) { k.tema = {}; });
    // Expected groups are in row order. A model without a theme falls into an empty group, which
    // sorts first.
    const Durum durumlar[] = {
        {"fasoncu", 1, {}, {"F1", "F2"}},
        {"fasoncu filtresi", 0, fasoncu, {"KESIM"}},
        {"stok aralığı", 3, stok, {"M-KIR-M", "M-KIR-S", "N-KIR-S"}},
        {"tema", 4, {}, {"", "YAZ"}},
        {"özel kod modelde", 0, ozel, {"DIKIM", "KESIM"}},
        // grouping by stock code filters on the stock card
        {"özel kod stokta", 3, ozel, {}},
        {"tarih", 2, tarih, {"M", "N"}},
        {"istasyon seçilmedi", 0, istasyonYok, {}},
        {"boş tema listesi", 0, temaBos, {"DIKIM", "KESIM"}},
    };
    for (const Durum& d : durumlar) {
        // The breakdown is off, so each group gives one row and the row count is the group count.
        hazirla(d.grup, false, false, d.k);
        QStringList gruplar;
        for (int r = 0; r < mt.rowCount(); ++r)
            gruplar << mt.value(r, QStringLiteral("Grup1")).toString();
        EXPECT_EQ(gruplar, d.gruplar) << d.ad;
    }
    // a USD line of a day without its rate stops the report, naming both
    istasyon(4, "KESIM", "F2", QDate(2026, 3, 7), "M", "M-KIR-M", 2, 2, 0, 4, 87, "USD");
    // ADD_FAILURE doesn't leave the test, so the part with the rate added still runs. Whatever the
    // stopped run left in mt is cleared by the next hazirla.
    try {
        hazirla(0, false, false);
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("USD")) && e.message().contains(QStringLiteral("07.03.2026")))
            << qPrintable(e.message());
    }
    exec("insert into kurlar (tarih, parabirimi, satiskur) values ('2026-03-07', 'USD', 30)");
    hazirla(0, false, false);
    // 2 finished x 4 USD x 30 = 240. The other KESIM movement adds nothing, as its finished
    // quantity is 0.
    EXPECT_DOUBLE_EQ(mt.value(1, QStringLiteral("Tutar")).toDouble(), 240);
    EXPECT_EQ(UretimMizanService::kodBasligi(4), QStringLiteral("TEMA"));
    EXPECT_EQ(UretimMizanService::kodBasligi(8), QStringLiteral("OZEL KOD 2"));
    EXPECT_EQ(UretimMizanService::unvanBasligi(3), QStringLiteral("STOKUNVAN"));
}

TEST_F(UretimMizanTest, UretimGirisleriVeEmirleriIstasyonListesindenSecilir)
{
    model("M5");
    // The receipt below brings in 4 of these 10 pieces. Neither is a station movement, so they can
    // be reached in the station filter just through the two special entries.
    emir(500, "M5", "M5-S", 10, QDate(2026, 3, 1));
    giris(600, QDate(2026, 3, 9), "M5", "M5-S", 4, 500);
    DialogScript d;
    TFrmUretimMizan f;
    f.show();
    CheckCombo* c = f.Filtre->CIstasyonKod;
    // An assertion, because the entries read below would not exist in a shorter list.
    ASSERT_GE(c->entryCount(), 4);
    EXPECT_EQ(c->entryText(0), QStringLiteral("Üretimden Mal Giriş"));
    EXPECT_EQ(c->entryText(1), QStringLiteral("Üretim Emri"));
    EXPECT_EQ(c->entryText(2), QStringLiteral("KESIM"));
    // The codes are taken from the list entries themselves, which checks that the code behind each
    // text is one the service understands.
    hazirla(0, false, false, [&] {
        UretimRaporKosulu k;
        k.istasyonlar = QStringList{c->entryCode(0), c->entryCode(1)};
        return k;
    }());
    // The seeded station movements are filtered out. The order shows its full 10, not reduced by
    // the 4 received.
    ASSERT_EQ(mt.rowCount(), 2);
    EXPECT_EQ(mt.value(0, QStringLiteral("Grup1")).toString(), QStringLiteral("URETIM"));
    EXPECT_DOUBLE_EQ(mt.value(0, QStringLiteral("Miktar")).toDouble(), 4);
    EXPECT_EQ(mt.value(1, QStringLiteral("Grup1")).toString(), QStringLiteral("URETIM EMRI"));
    EXPECT_DOUBLE_EQ(mt.value(1, QStringLiteral("Miktar")).toDouble(), 10);
}

TEST_F(UretimMizanTest, EkrandanYazdirVeHtmlAktarimi)
{
    DialogScript d;
    TFrmUretimMizan f;
    f.show();
    f.chb_Detay->setChecked(true);
    // Has to be set before the click, as the hook reads it while the report is being previewed.
    aktarim = QStringLiteral("html");
    f.BtnYazdirClick();
    EXPECT_TRUE(d.shown().isEmpty()) << qPrintable(d.shown().join(u'|'));
    EXPECT_TRUE(metin.contains(QStringLiteral("ÜRETİM MİZAN"))) << qPrintable(metin);
    EXPECT_TRUE(metin.contains(QStringLiteral("ISTASYON")));
    // The closing unit price on paper: 400 / 30, rounded to two decimals.
    EXPECT_TRUE(metin.contains(QStringLiteral("13,33")));
    // the group bands come with the breakdown only: KESIM's footer repeats its 5 pieces
    EXPECT_EQ(metin.split(u'\n').count(QStringLiteral("5")), 3) << qPrintable(metin);
    // With no format set the hook just captures the text, and this run exports nothing.
    aktarim.clear();
    f.chb_Detay->setChecked(false);
    f.BtnYazdirClick();
    // The count takes lines that are exactly "5", so a 15 or a 5,00 doesn't match. Without the
    // group bands one of the three is gone.
    EXPECT_EQ(metin.split(u'\n').count(QStringLiteral("5")), 2) << qPrintable(metin);
    f.chb_Detay->setChecked(true);
    aktarim = QStringLiteral("html");
    f.BtnYazdirClick();
    ASSERT_FALSE(aktarilan.isEmpty());
    // The exported file is also handed to the opener, under the same path.
    EXPECT_EQ(acilan, aktarilan);
    QFile html(aktarilan);
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(html.readAll()).contains(QStringLiteral("KESIM")));
    // the XML of the same pages
    aktarim = QStringLiteral("xml");
    f.BtnYazdirClick();
    EXPECT_TRUE(aktarilan.endsWith(QStringLiteral(".xml")));
    QFile xml(aktarilan);
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    const QString x = QString::fromUtf8(xml.readAll());
    // Looks for the root tag, a cell tag and a station, so it doesn't depend on the layout of the
    // pages.
    EXPECT_TRUE(x.contains(QStringLiteral("<rapor")) && x.contains(QStringLiteral("<hucre")) && x.contains(QStringLiteral("DIKIM")))
        << qPrintable(x.left(400));
    // an invalid date is shown, the form stays with its filters
    f.Filtre->chtarih->setChecked(true);
    f.Filtre->DTarih1->setText(QStringLiteral("31.02.2026"));
    // Goes through the button itself rather than the handler, so the button's connection is tested
    // too.
    f.BtnYazdir->click();
    EXPECT_FALSE(d.shown().isEmpty());
    EXPECT_TRUE(f.isVisible());
}

TEST_F(UretimMizanTest, FiltrelerKullaniciDosyasindaKalir)
{
    {
        // This form lives in a block of its own: it is closed and destroyed before the ini file is
        // read.
        TFrmUretimMizan f;
        f.show();
        f.Filtre->ChIstasyon->setChecked(true);
        f.Filtre->CIstasyonKod->setChecked(f.Filtre->CIstasyonKod->entryCode(1), true);
        f.Filtre->CIstasyonKod->setChecked(f.Filtre->CIstasyonKod->entryCode(3), true);
        f.cb_Grup1->setCurrentIndex(4);
        f.cbTip->setCurrentIndex(1);
        f.close();
    }
    IniFile ini(raporIniPath());
    // Ticked entries are stored as positions in the list, each with a comma before it. 1 is the
    // production order entry and 3 is DIKIM, after the two special entries and KESIM.
    EXPECT_EQ(ini.readString(QStringLiteral("Uretim Mizan"), QStringLiteral("CIstasyonKod")), QStringLiteral(",1,3"));
    EXPECT_EQ(ini.readString(QStringLiteral("Uretim Mizan"), QStringLiteral("cb_Grup1")), QStringLiteral("4"));
    // an index beyond the list is ignored
    ini.writeString(QStringLiteral("Uretim Mizan"), QStringLiteral("CIstasyonKod"), QStringLiteral(",1,3,99"));
    TFrmUretimMizan f;
    f.show();
    // A second form turns the positions back into codes. 99 has no entry and drops out without
    // disturbing the other two.
    EXPECT_EQ(f.Filtre->CIstasyonKod->checkedCodes(),
              (QStringList{uretim::kUretimEmri, QStringLiteral("DIKIM")}));
    EXPECT_TRUE(f.Filtre->ChIstasyon->isChecked());
    EXPECT_EQ(f.cb_Grup1->currentIndex(), 4);
    EXPECT_EQ(f.cbTip->currentIndex(), 1);
}

// ---- station tracking ----------------------------------------------------------------------

class IstasyonTakipTest : public UretimRaporlariTest {
protected:
    // Three orders cover the cases of the report: M5 has reached two of its three stations, M7 has
    // more stations than the six the report has room for, and M9 has a route but no movement.
    void SetUp() override
    {
        UretimRaporlariTest::SetUp();
        model("M5");
        model("M7");
        model("M9");
        rota("M5", {QStringLiteral("ST1"), QStringLiteral("ST2"), QStringLiteral("ST3")});
        rota("M7", {QStringLiteral("ST1"), QStringLiteral("ST2"), QStringLiteral("ST3"), QStringLiteral("ST4"),
                    QStringLiteral("ST5"), QStringLiteral("ST6"), QStringLiteral("ST7")});
        rota("M9", {QStringLiteral("ST1")});
        exec("insert into sss_kr_paketci (paketcikod, unvan, aktif) values ('F1', 'Bir', 1)");
        exec("insert into sss_kr_paketci (paketcikod, unvan, aktif) values ('F2', 'İki', 1)");
        emir(50, "M5", "M5-S", 12, QDate(2026, 2, 20));
        // Two movements at ST1 have to merge into one column group: 7 + 5 pieces, with the date,
        // plan and subcontractor expected from movement 102.
        istasyon(101, "ST1", "F2", QDate(2026, 3, 1), "M5", "M5-S", 7, 0, 0, 0, 50);
        istasyon(102, "ST1", "F1", QDate(2026, 3, 2), "M5", "M5-S", 5, 0, 0, 0, 50, "TL", QDate(2026, 3, 5));
        istasyon(103, "ST2", "F1", QDate(2026, 3, 4), "M5", "M5-S", 10, 0, 0, 0, 50);
        emir(70, "M7", "M7-S", 3, QDate(2026, 2, 1));
        // Station i gets quantity i on day i + 1 of February, so a value in the wrong column shows
        // at once.
        for (int i = 1; i <= 7; ++i)
            istasyon(200 + i, QStringLiteral("ST%1").arg(i).toLatin1().constData(), "F1", QDate(2026, 2, i + 1), "M7",
                     "M7-S", i, 0, 0, 0, 70);
        emir(90, "M9", "M9-S", 4, QDate(2026, 2, 1));   // no station rows
    }
    MemTable mt;
    // A failed assertion in here leaves the helper but not the calling test, which goes on with
    // whatever mt holds.
    void hazirla(const UretimRaporKosulu& k = {}, const QString& sira = QStringLiteral("ModelKod"))
    {
        mt.clearAll();
        tablo(mt, IstasyonTakipService::alanlar());
        ASSERT_TRUE(IstasyonTakipService(*dm, bugun).hazirla(k, sira, mt));
    }
    // The service gets a fixed day instead of the clock, so the day counts below stay the same
    // whenever the test runs.
    const QDate bugun = QDate(2026, 3, 20);
};

TEST_F(IstasyonTakipTest, EmirlerIlkAltiIstasyonuylaListelenir)
{
    hazirla();
    ASSERT_EQ(mt.rowCount(), 2);   // M9 has no station rows
    EXPECT_EQ(mt.value(0, QStringLiteral("ModelKod")).toString(), QStringLiteral("M5"));
    // From the order date, 20 February, to the fixed today, 20 March: 8 + 20 days.
    EXPECT_EQ(mt.value(0, QStringLiteral("UEGun")).toInt(), 28);
    EXPECT_EQ(mt.value(0, QStringLiteral("Ist1Unvan")).toString(), QStringLiteral("ST1"));
    EXPECT_DOUBLE_EQ(mt.value(0, QStringLiteral("Ist1Miktar")).toDouble(), 12);
    EXPECT_EQ(mt.value(0, QStringLiteral("Ist1Tarih")).toDate(), QDate(2026, 3, 2));
    EXPECT_EQ(mt.value(0, QStringLiteral("Ist1Plan")).toDate(), QDate(2026, 3, 5));
    // Counted from the order date to the station's last date: 20 February to 2 March is 10 days.
    EXPECT_EQ(mt.value(0, QStringLiteral("Ist1Gun")).toInt(), 10);
    // The column holds the code, not the name "Bir" from the subcontractor card.
    EXPECT_EQ(mt.value(0, QStringLiteral("Fsn1Unvan")).toString(), QStringLiteral("F1"));
    // ST2 was reached without a plan date. The null comes out as day zero of the OLE date count,
    // not as an empty cell.
    EXPECT_EQ(mt.value(0, QStringLiteral("Ist2Plan")).toDate(), QDate(1899, 12, 30));
    // a station not reached: empty, 0 and today
    EXPECT_EQ(mt.value(0, QStringLiteral("Ist3Unvan")).toString(), QString());
    EXPECT_DOUBLE_EQ(mt.value(0, QStringLiteral("Ist3Miktar")).toDouble(), 0);
    EXPECT_EQ(mt.value(0, QStringLiteral("Ist3Tarih")).toDate(), bugun);
    EXPECT_DOUBLE_EQ(mt.value(0, QStringLiteral("UmgMiktar")).toDouble(), 0);
    EXPECT_EQ(mt.value(0, QStringLiteral("UmgTarih")).toDate(), bugun);
    // seven stations: the first six
    EXPECT_EQ(mt.value(1, QStringLiteral("Ist6Unvan")).toString(), QStringLiteral("ST6"));
    EXPECT_DOUBLE_EQ(mt.value(1, QStringLiteral("Ist6Miktar")).toDouble(), 6);
    // the subcontractor filter restricts the stations and the order lines alike
    UretimRaporKosulu f2;
    // No station movement was seeded for YONETIM, so neither order keeps a station and both drop
    // out.
    f2.fasoncu = QStringLiteral("YONETIM");
    hazirla(f2);
    EXPECT_EQ(mt.rowCount(), 0);
    // sorted by the first station's date
    hazirla({}, QStringLiteral("UETarih"));
    // M7 was at ST1 on 2 February and M5 not before March. By model code M5 would come first.
    EXPECT_EQ(mt.value(0, QStringLiteral("ModelKod")).toString(), QStringLiteral("M7"));
}

TEST_F(IstasyonTakipTest, GerceklesenMaliyetVeEksikKur)
{
    // Costs per piece in USD: 2 units of K at 2, and a line without a material code at 0.5.
    exec("insert into sss_kr_modelmaliyet (modelkod, kod, miktar, bf, pb) values ('M5', 'K', 2, 2, 'USD')");
    exec("insert into sss_kr_modelmaliyet (modelkod, kod, miktar, bf, pb) values ('M5', '', 1, 0.5, 'USD')");
    exec("insert into sss_hr_bassarf (hareketno, silindi) values (1, 0)");
    exec("insert into sss_hr_detsarf (hareketno, sirano, modelkod, smodelkod, miktar, kokueno) values (1, 1, 'K', 'M5', 20, 50)");
    // This header is marked as deleted. If its 99 units counted, they would add 99 x 2 x 30 =
    // 5940.
    exec("insert into sss_hr_bassarf (hareketno, silindi) values (2, 1)");
    exec("insert into sss_hr_detsarf (hareketno, sirano, modelkod, smodelkod, miktar, kokueno) values (2, 1, 'K', 'M5', 99, 50)");
    giris(600, QDate(2026, 3, 10), "M5", "M5-S", 10, 50);
    // station work of last month worth 150 TL in all (its unit price times the finished quantity)
    exec("update tek_hr_detistasyonhareket set bmiktar=5, birimfiyat=30 where hareketno=102");
    IstasyonTakipService s(*dm, bugun);
    // In TL: 20 units of K x 2 x 30 = 1200, the line without a code 10 x 0.5 x 30 = 150, and
    // station work 5 x 30 = 150. The 20 consumed equal the planned 2 for each of 10 pieces.
    EXPECT_DOUBLE_EQ(s.GerMaliyet(QStringLiteral("M5"), 10, 50), 1500);
    // With no finished pieces the cost is 0, although material and station work are on record.
    EXPECT_DOUBLE_EQ(s.GerMaliyet(QStringLiteral("M5"), 0, 50), 0);
    hazirla();
    EXPECT_DOUBLE_EQ(mt.value(0, QStringLiteral("UmgMiktar")).toDouble(), 10);
    // From the order date, 20 February, to the receipt on 10 March.
    EXPECT_EQ(mt.value(0, QStringLiteral("UmgGun")).toInt(), 18);
    EXPECT_DOUBLE_EQ(mt.value(0, QStringLiteral("GerMalTutar")).toDouble(), 1500);
    // a station line in USD on a day without a rate stops the run, naming both
    istasyon(104, "ST3", "F1", QDate(2026, 3, 6), "M5", "M5-S", 2, 2, 0, 4, 50, "USD");
    // KurSatisUsd is set, yet it doesn't stand in for the missing rate of that day. The error has
    // to carry the currency and the date, so that the user knows which rate to enter.
    try {
        IstasyonTakipService(*dm, bugun).GerMaliyet(QStringLiteral("M5"), 10, 50);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("USD"))) << qPrintable(e.message());
        EXPECT_TRUE(e.message().contains(QStringLiteral("06.03.2026"))) << qPrintable(e.message());
    }
}

TEST_F(IstasyonTakipTest, CalismaKitabiGeriOkunur)
{
    hazirla();
    // excelYaz returns the path of the workbook it wrote, and the test opens that file again
    // instead of looking into mt.
    const QString yol = IstasyonTakipService::excelYaz(mt, program + QStringLiteral("IstasyonTakip.xlsx"));
    const auto s = SheetReader::open(yol);
    EXPECT_EQ(s->cell(0, 3), QStringLiteral("ISTASYON TAKIP"));
    EXPECT_EQ(s->cell(2, 0), QStringLiteral("ModelKod"));
    EXPECT_EQ(s->cell(2, 9), QStringLiteral("Ist1Plan"));     // J
    EXPECT_EQ(s->cell(2, 41), QStringLiteral("Fsn6Unvan"));   // AP
    EXPECT_EQ(s->cell(2, 45), QStringLiteral("GerMalTutar")); // AT
    EXPECT_EQ(s->cell(3, 0), QStringLiteral("M5"));
    // Dates must arrive as real date cells, not as text.
    EXPECT_EQ(s->kind(3, 4), SheetReader::Kind::Date);
    EXPECT_EQ(s->cell(4, 0), QStringLiteral("M7"));
    // The totals follow the two data rows: 12 + 3 = 15. The 4 pieces of M9 are missing because
    // that order isn't listed.
    EXPECT_DOUBLE_EQ(s->number(5, 3), 15);   // Σ UEMiktar in D
    EXPECT_DOUBLE_EQ(s->number(5, 45), 0);   // Σ GerMalTutar in AT
    // an empty result: the headings and zero totals in row 4
    MemTable bos;
    tablo(bos, IstasyonTakipService::alanlar());
    const auto b = SheetReader::open(IstasyonTakipService::excelYaz(bos, program + QStringLiteral("Bos.xlsx")));
    EXPECT_EQ(b->cell(2, 3), QStringLiteral("UEMiktar"));
    // The total is a number even when there is nothing to add up.
    EXPECT_EQ(b->kind(3, 3), SheetReader::Kind::Number);
    EXPECT_DOUBLE_EQ(b->number(3, 3), 0);
}

TEST_F(IstasyonTakipTest, EkranSablonSecerVeExcelAcar)
{
    DialogScript d;
    TFIstasyonTakip f;
    f.show();
    EXPECT_EQ(f.Filtre->CIstasyonKod->entryText(0), QStringLiteral("Üretimden Mal Giriş"));
    // Sorting by a subcontractor column switches to the template laid out by subcontractor.
    f.cbSiralama1->setCurrentText(QStringLiteral("Fsn2Unvan"));
    EXPECT_EQ(f.sablon(), QStringLiteral("IstasyonTakipFason"));
    f.BtnYazdirClick(0);
    EXPECT_TRUE(metin.contains(QStringLiteral("İSTASYON TAKİP (FASONCU)"))) << qPrintable(metin);
    // The argument picks the output: 0 goes to the preview, 2 writes the workbook and opens it.
    f.BtnYazdirClick(2);
    EXPECT_EQ(acilan, program + QStringLiteral("IstasyonTakip.xlsx"));
    EXPECT_TRUE(QFile::exists(acilan));
    // "Düzenle" opens the plain template whatever the order
    report::Report* duzenlenen = nullptr;
    QString dosya;
    // The editor hook is shared like the others, but TearDown doesn't restore it, so the old one
    // is kept here.
    const auto eski = TFOnizleme::duzenleyici();
    TFOnizleme::duzenleyici() = [&](report::Report& r, QWidget*) {
        duzenlenen = &r;
        dosya = r.fileName();
    };
    f.BtnDuzenleClick();
    // Put back before the assertions: a failing ASSERT_NE leaves the test, and the hook would keep
    // references to locals that are gone.
    TFOnizleme::duzenleyici() = eski;
    // The pointer is just compared with null. The file name was copied inside the hook, while the
    // report was sure to exist.
    ASSERT_NE(duzenlenen, nullptr);
    EXPECT_TRUE(dosya.endsWith(QStringLiteral("IstasyonTakip.trp"))) << qPrintable(dosya);
    EXPECT_TRUE(d.shown().isEmpty()) << qPrintable(d.shown().join(u'|'));
}

} // namespace
