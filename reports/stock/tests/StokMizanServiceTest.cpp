// The set-up of a stock trial balance run: the condition text in its order with every value
// quoted, the warehouse rights in every run, the memo lines, the quantity range, the amount
// columns by "Drm", the period span, and the typed values that stop a run before any query.
#include "reports/stock/StokMizanService.h"
#include "reports/stock/tests/StokMizanOrtami.h"

using namespace talvo;

namespace {

// Reads the literal as UTF-8, which keeps Turkish letters such as "İ" and "ş" whole. The
// parentheses matter: without them u8 is the language's own literal prefix and no QString is made.
QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

class StokMizanServiceTest : public talvo::testing::StokMizanOrtami {
protected:
    // The neutral selection that the tests start from: one grouping level by "Depo", the other two
    // set to "Hiçbirşey", and no filter set here. A test then changes just the fields it is about.
    StokMizanSecimi bos() const
    {
        StokMizanSecimi s;
        s.grup1 = QStringLiteral("Depo");
        s.grup2 = s.grup3 = QStringLiteral("Hiçbirşey");
        return s;
    }
};

} // namespace

// Compares the whole text, spaces and letter case included, so a change in the spacing or order of
// the conditions fails here even if the SQL means the same.
TEST_F(StokMizanServiceTest, EachFilterAddsItsConditionWithItsValuesQuoted)
{
    // SetUp leaves DepoRoot at 1, and for that value the rights condition is this one that is true
    // for each row.
    const QString haklar = QStringLiteral(" and ( (1=1) ) ");
    struct Durum {
        const char* ad;
        std::function<void(StokMizanSecimi&)> ayarla;
        const char* kosul;   // before the rights condition
        const char* sonra;   // after it
    };
    // Has a display text but no ticked values. The condition is built from the values, so this
    // list must add nothing. The table's lambda captures it by reference, so it has to be declared
    // before the table and outlive it.
    const StokMizanListesi bosListe{{}, QStringLiteral("Seçiniz")};
    // Typed codes are split at commas and quotes inside them are doubled: "A'B,%" gives 'A''B' and
    // '%', with the percent sign kept as a plain character. "M1 arasında M9" becomes a between
    // with both ends quoted.
    const Durum durumlar[] = {
        {"nothing ticked", [](StokMizanSecimi&) {}, "", ""},
        {"model range", [](StokMizanSecimi& s) { s.modelKod = u8("M1 arasında M9"); },
         " and  (D.ModelKod between 'M1' and 'M9')", ""},
        {"stock codes with a quote and a percent", [](StokMizanSecimi& s) { s.stokKod = u8("A'B,%"); },
         " and  (D.StokKod in ('A''B','%'))", ""},
        {"kinds", [](StokMizanSecimi& s) { s.cins = StokMizanListesi{{u8("TRIKO"), u8("DEN'M")}, u8("x")}; },
         " and ( SK.CinsKod = 'TRIKO' or SK.CinsKod = 'DEN''M')", ""},
        {"kinds with nothing ticked", [&](StokMizanSecimi& s) { s.cins = bosListe; }, "", ""},
        {"special codes and the lists", [](StokMizanSecimi& s) {
             // The array counts from 0 and the columns from 1, so ok[0] filters OK1 and ok[4]
             // filters OK5.
             s.ok[0] = StokMizanListesi{{u8("BASIC"), u8("SLIM")}, QString()};
             s.ok[4] = StokMizanListesi{{u8("Z")}, QString()};
             s.tema = StokMizanListesi{{u8("SPOR")}, QString()};
             s.kategori = StokMizanListesi{{u8("ERKEK")}, QString()};
             // A list with only a display text, set among filled ones, leaves no trace in the
             // expected condition.
             s.sezon = StokMizanListesi{{}, u8("Seçiniz")};
         },
         " and Sk.OK1 in ('BASIC','SLIM' )  and sk.OK5 in ('Z' )  and sk.tema in ('SPOR' )  and sk.kategori in ('ERKEK' ) ",
         ""},
        {"movement kinds", [](StokMizanSecimi& s) { s.hareketTipi = StokMizanListesi{{u8("MG"), u8("SV")}, QString()}; },
         " and ( d.TabloAdi = 'MG' or d.TabloAdi = 'SV')", ""},
        {"currencies outside the priced mode", [](StokMizanSecimi& s) { s.filtrePB = {u8("EUR")}; }, "", ""},
        {"Hepsi alone", [](StokMizanSecimi& s) {
             s.fiyatli = true;
             s.filtrePB = {u8("Hepsi")};
         },
         "", ""},
        {"Hepsi and EUR", [](StokMizanSecimi& s) {
             // "Hepsi" adds no condition of its own, but it does not cancel the currency next to
             // it: only EUR is left in the condition.
             s.fiyatli = true;
             s.filtrePB = {u8("Hepsi"), u8("EUR")};
         },
         " and ( d.ParaBirimi='EUR')", ""},
        {"dates", [](StokMizanSecimi& s) {
             s.tarih = true;
             s.tarih1 = u8("01.02.2026");
             s.tarih2 = u8("28.02.2026");
         },
         " and (D.Tarih Between '01.02.2026' And '28.02.2026')", ""},
        {"warehouse", [](StokMizanSecimi& s) { s.depoKod = u8("W1,W2"); }, " and  (d.DepoKod in ('W1','W2'))", ""},
        {"the account's filters after the rights",
         [](StokMizanSecimi& s) {
             s.cariNo = u8("M0001");
             s.partiNo = u8("P1");
             s.ulke = u8("Türkiye");
             s.mt = u8("Deniz Aksoy");
             s.il = u8("İzmir");
             s.bolge = u8("Ege");
         },
         "",
         " and  (d.CariNo in ('M0001')) and  (d.PartiNo in ('P1')) and  (d.Ulke in ('Türkiye')) and "
         " (d.MusteriTemsilci in ('Deniz Aksoy')) and  (d.il in ('İzmir')) and  (d.Bolge in ('Ege'))"},
        {"card type under another first level", [](StokMizanSecimi& s) { s.kartTipi = u8("T1"); }, "", ""},
        {"card type under Cari Tipi", [](StokMizanSecimi& s) {
             // The card type counts only when the first level is "Cari Tipi"; the case before this
             // one sets the same T1 under "Depo" and expects no condition.
             s.kartTipi = u8("T1");
             s.grup1 = u8("Cari Tipi");
         },
         "", " and ( (cari.MsTip in ('T1')))"},
    };
    for (const Durum& d : durumlar) {
        StokMizanSecimi s = bos();
        d.ayarla(s);
        // The rights condition is placed between the two expected parts for each case, so no
        // filter can push it out unnoticed. The case name is printed because the line number is
        // the same for the whole table.
        EXPECT_EQ(StokMizanService::kosul(s, dm), u8(d.kosul) + haklar + u8(d.sonra)) << d.ad;
    }
}

TEST_F(StokMizanServiceTest, TheWarehouseRightsAreInEveryRun)
{
    StokMizanSecimi s = bos();
    EXPECT_EQ(StokMizanService::kosul(s, dm), QStringLiteral(" and ( (1=1) ) "));
    // With DepoRoot at 0 the condition lists the warehouses in SLDepoKartYetki instead of the one
    // that is true for each row.
    dm.DepoRoot = 0;
    dm.SLDepoKartYetki = {QStringLiteral("W1"), QStringLiteral("W2")};
    const QString w1w2 = QStringLiteral(" and (( D.DepoKod='W1' or D.DepoKod='W2')) ");
    EXPECT_TRUE(StokMizanService::kosul(s, dm).endsWith(w1w2)) << StokMizanService::kosul(s, dm).toStdString();
    // a typed warehouse outside the rights finds nothing: both conditions hold
    s.depoKod = QStringLiteral("W1 arasında W3");
    EXPECT_EQ(StokMizanService::kosul(s, dm), QStringLiteral(" and  (d.DepoKod between 'W1' and 'W3')") + w1w2);
    // Runs the condition against real rows. The typed range covers W1 to W3 and the rights cover
    // W1 and W2, so of the two receipts only the one in W1 meets both; the five pieces in W3 must
    // not appear.
    giris(1, "W1", QDate(2026, 3, 1), {{"S1", 1}});
    giris(2, "W3", QDate(2026, 3, 1), {{"S1", 5}});
    MizanSorguGirdisi g;
    g.grup1 = QStringLiteral("Depo");
    g.grup2 = g.grup3 = QStringLiteral("Hiçbirşey");
    g.myFilter = StokMizanService::kosul(s, dm);
    SqlQuery q(dm.DbBaglanti, mizanSorgusu(g)->sql);
    q.exec();
    QStringList depolar;
    while (q.next())
        depolar << q.str(QStringLiteral("GrupNo1"));
    EXPECT_EQ(depolar, QStringList{QStringLiteral("W1")});
}

TEST_F(StokMizanServiceTest, MemoLinesInTheirOrderAndOnlyForTheirFilters)
{
    StokMizanSecimi s = bos();
    s.tarih = true;
    s.tarih1 = u8("01.01.2026");
    s.tarih2 = u8("31.01.2026");
    s.modelKod = u8("M1");
    s.stokKod = u8("S1");
    s.cariNo = u8("M0001");
    s.depoKod = u8("W1");
    // The memo prints the display text, so a list with nothing ticked still gets its line here,
    // although it adds nothing to the condition.
    s.cins = StokMizanListesi{{}, u8("Seçiniz")};
    s.hareketTipi = StokMizanListesi{{u8("MG")}, u8("Alış")};
    s.ulke = u8("TR");
    s.mt = u8("Deniz");
    s.il = u8("İzmir");
    s.bolge = u8("Ege");
    s.ok[1] = StokMizanListesi{{u8("POPLIN")}, u8("POPLIN")};
    s.partiNo = s.kartTipi = u8("x");   // no memo lines of their own
    s.tema = StokMizanListesi{{u8("SPOR")}, u8("SPOR")};
    s.miktar = true;
    s.nitelik = true;
    // The order is that of the memo, not of the assignments above: the dates were set first but
    // come third. The special code appears as bare text without a label, the theme's "SPOR" does
    // not appear, and the list ends with one empty line.
    EXPECT_EQ(StokMizanService::filtreSatirlari(s),
              (QStringList{u8("Model Kodu :M1"), u8("Stok Kodu :S1"), u8("01.01.2026 - 31.01.2026"), u8("Cari No :M0001"),
                           u8("Depo Kodu :W1"), u8("Cins :Seçiniz"), u8("Hareket Tipi :Alış"), u8("Ulke :TR"),
                           u8("MT :Deniz"), u8("IL :İzmir"), u8("Bolge :Ege"), u8("POPLIN"), QString()}));
}

TEST_F(StokMizanServiceTest, AmountColumnsQuantityRangeAndPeriodSpan)
{
    // In these cases the T1 columns are chosen only when the box is ticked and the codes are 1, 3
    // or both. A 2 among them, "Hepsi", an empty text or an unticked box gives the full amount.
    struct Drm {
        bool ticked;
        const char* kodlar;
        MizanTutar tutar;
    } const drmler[] = {
        {true, "1", MizanTutar::T1},       {true, "3", MizanTutar::T1},       {true, "1;3", MizanTutar::T1},
        {true, "2", MizanTutar::Tutar},    {true, "1;2", MizanTutar::Tutar},  {true, "Hepsi", MizanTutar::Tutar},
        {true, "", MizanTutar::Tutar},     {false, "3", MizanTutar::Tutar},
    };
    for (const Drm& d : drmler) {
        StokMizanSecimi s = bos();
        s.drm = d.ticked;
        s.drmKodlari = u8(d.kodlar);
        const StokMizanCalistirma c = StokMizanService::hazirla(s, dm);
        EXPECT_EQ(c.tutar, d.tutar) << d.ticked << d.kodlar;
    }
    // The lambda is called on the spot to build the selection, so the code "3" is followed through
    // to the column names and the unit price expression.
    StokMizanCalistirma c = StokMizanService::hazirla([&] {
        StokMizanSecimi s = bos();
        s.drm = true;
        s.drmKodlari = u8("3");
        return s;
    }(), dm);
    EXPECT_EQ((QStringList{c.fieldGirenTutar(), c.fieldCikanTutar(), c.FieldBF()}),
              (QStringList{u8("GirenT1"), u8("CikanT1"), u8(" (BirimFiyat) ")}));
    c = StokMizanService::hazirla(bos(), dm);
    EXPECT_EQ((QStringList{c.fieldGirenTutar(), c.fieldCikanTutar(), c.FieldBF(), c.DokumParaBirimi()}),
              (QStringList{u8("GirenTUTAR"), u8("CikanTUTAR"), u8(" (BirimFiyat+BirimFiyat2) "), u8("YTL")}));
    // no date box, not periodic: the whole span in one length
    EXPECT_EQ(c.periyotGun, 30000);
    EXPECT_EQ(c.ilkGun, QDate(2000, 1, 1));
    EXPECT_EQ(c.sonGun, QDate(2099, 1, 1));
    EXPECT_TRUE(c.Aralik.isEmpty());

    StokMizanSecimi s = bos();
    s.periyot = true;
    s.periyotGun = 7;
    s.tarih2 = u8("31.03.2026");   // the last day, also with the date box off
    s.miktar = true;
    // Numbers are typed the Turkish way and written the SQL way: the comma in "-2,5" is the
    // decimal sign and gives -2.5, while the dot in "1.000" groups thousands and gives 1000. Both
    // bounds belong to the range.
    s.miktar1 = u8("-2,5");
    s.miktar2 = u8("1.000");
    s.dokumPB = u8("GBP");
    c = StokMizanService::hazirla(s, dm);
    EXPECT_EQ(c.periyotGun, 7);
    EXPECT_EQ(c.ilkGun, QDate(2000, 1, 1));
    EXPECT_EQ(c.sonGun, QDate(2026, 3, 31));
    EXPECT_EQ(c.DokumParaBirimi(), u8("GBP"));
    EXPECT_EQ(c.Aralik, u8("Having (Sum(D.GirenMiktar-D.CikanMiktar) >= -2.5 and Sum(D.GirenMiktar-D.CikanMiktar) <= 1000)"));
}

TEST_F(StokMizanServiceTest, TypedValuesThatDoNotReadStopTheRun)
{
    // mesaj is the full text expected from hata, with the rejected value quoted as it was typed;
    // an empty mesaj means the selection passes.
    struct Durum {
        const char* ad;
        std::function<void(StokMizanSecimi&)> ayarla;
        const char* mesaj;
    } const durumlar[] = {
        {"a dot that groups no thousands", [](StokMizanSecimi& s) {
             s.miktar = true;
             // A dot is read only as a thousands separator, and "12.5" has one digit after it
             // instead of three. It is refused rather than taken as 125 or 12.5.
             s.miktar1 = u8("12.5");
             s.miktar2 = u8("20");
         },
         "Miktar Aralığı geçerli bir sayı değil: \"12.5\""},
        {"letters", [](StokMizanSecimi& s) {
             s.miktar = true;
             s.miktar1 = u8("1");
             s.miktar2 = u8("abc");
         },
         "Miktar Aralığı geçerli bir sayı değil: \"abc\""},
        {"an empty bound", [](StokMizanSecimi& s) {
             s.miktar = true;
             // miktar2 is left unset: a ticked range needs both bounds, and an empty one is not
             // taken as open.
             s.miktar1 = u8("1");
         },
         "Miktar Aralığı geçerli bir sayı değil: \"\""},
        {"an incomplete date", [](StokMizanSecimi& s) {
             s.tarih = true;
             s.tarih1 = u8("01.1_.2026");
             s.tarih2 = u8("31.12.2026");
         },
         "Geçerli bir tarih giriniz (gg.aa.yyyy): \"01.1_.2026\""},
        {"no such day", [](StokMizanSecimi& s) {
             s.tarih = true;
             s.tarih1 = u8("01.01.2026");
             // The pattern fits, but February 2026 has 28 days, so the date has to be checked
             // against the calendar too.
             s.tarih2 = u8("31.02.2026");
         },
         "Geçerli bir tarih giriniz (gg.aa.yyyy): \"31.02.2026\""},
        {"the last day of a periodic run", [](StokMizanSecimi& s) {
             // A periodic run needs its last day even with the date box off. tarih1 is unset here
             // and is not reported.
             s.periyot = true;
             s.periyotGun = 30;
             s.tarih2 = u8("__.__.____");
         },
         "Geçerli bir tarih giriniz (gg.aa.yyyy): \"__.__.____\""},
        {"an unticked box's values are not read", [](StokMizanSecimi& s) {
             s.miktar1 = u8("abc");
             s.tarih1 = u8("x");
         },
         ""},
    };
    for (const Durum& d : durumlar) {
        StokMizanSecimi s = bos();
        d.ayarla(s);
        EXPECT_EQ(StokMizanService::hata(s), u8(d.mesaj)) << d.ad;
    }
}
