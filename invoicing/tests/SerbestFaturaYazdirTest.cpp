// The general invoice's prints: the user's template in both printer kinds, the free format and
// the voucher, filled from a stored invoice.
#include "invoicing/tests/SSSFaturaFixture.h"

#include "invoicing/FaturaDeposu.h"
#include "invoicing/FormOrtak.h"
#include "invoicing/SerbestFatura.h"
#include "invoicing/SerbestFaturaYazdir.h"
#include "platform/Dialogs.h"
#include "platform/report/Report.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Onizleme.h"

#include <QAction>
#include <QLineEdit>
#include <QScopeGuard>

using namespace talvo;

namespace {

// The line amounts follow from quantity, net unit price and VAT rate, so a case states only
// inputs. kalem(4, 25, 20, 10) gives tutar 80, kdvTutar 8, topTutar 88 and an iskontoTutar of 5,
// which is per unit and not for the whole line.
FaturaBaskiSatiri kalem(double miktar, double liste, double fiyat, double kdvOran, const char* pb = "TL")
{
    FaturaBaskiSatiri s;
    s.miktar = miktar;
    s.listeFiyat = liste;
    s.birimFiyat = fiyat;
    s.tutar = miktar * fiyat;
    s.kdvOran = kdvOran;
    s.kdvTutar = s.tutar * kdvOran / 100;
    s.topTutar = s.tutar + s.kdvTutar;
    // A list price of 0 means the line has none. Without this test, kalem(2, 0, 50, 18) would
    // carry a discount of -50.
    s.iskontoTutar = liste > 0 ? liste - fiyat : 0;
    s.paraBirimi = QString::fromLatin1(pb);
    return s;
}

// SetUp lays down the accounts, the party card's addresses and empty print preferences; fatura()
// then stores an invoice and returns the matching print input. Both sides come from the same
// lines, because the prints take some values from the input and others from the database.
class SerbestFaturaYazdirTest : public talvo::testing::SSSFaturaFixture {
protected:
    void SetUp() override
    {
        SSSFaturaFixture::SetUp();
        // QStringLiteral accepts only a literal, so TALVO_INVOICING_DIR has to be a string macro
        // set by the build; the separator is added here.
        dm->ExeYolu = QStringLiteral(TALVO_INVOICING_DIR) + QLatin1Char('/');
        for (const char* h : {"600.01", "600.02"})
            exec(QStringLiteral("update or insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values (:h, :u, 1, 1) "
                                "matching (hesapno)"),
                 {{QStringLiteral("h"), QString::fromLatin1(h)}, {QStringLiteral("u"), QStringLiteral("SATIŞ ") + QString::fromLatin1(h)}});
        // This is an update, so it relies on the base fixture having created card 120/001; without
        // that row it would change nothing. The main and delivery addresses differ so that a test
        // can tell which one was printed.
        exec(QStringLiteral("update om_kr_mskart set adres = 'Merkez Cd. 1', semt = 'Kadıköy', il = 'İstanbul', "
                            "teslimatadres = 'Depo Sk. 5', teslimatsemt = 'Tuzla', teslimatil = 'İstanbul' "
                            "where kebir = '120' and kartno = '001'"));
        // userPrefs() outlives a single test, so a line count or template path left by another
        // test would change the page count or the template used here.
        userPrefs().FaturaKalemAdet.clear();
        userPrefs().glbFaturaYolu.clear();
    }
    void TearDown() override
    {
        userPrefs().FaturaKalemAdet.clear();
        SSSFaturaFixture::TearDown();
    }

    // Stores the lines under `no` (the print's queries read them) and gives the form's values.
    FaturaBaskiGirdisi fatura(qint64 no, const QList<FaturaBaskiSatiri>& satirlar, const char* cari = "M001")
    {
        FaturaBaslik b;
        b.sistemno = no;
        // The header gets a fresh id, and the same id is passed with the lines below, tying both
        // to one invoice.
        b.id = yeniFaturaGuid();
        b.tip = QStringLiteral("SF");
        b.tarih = b.dtarih = gun;
        b.carino = QString::fromLatin1(cari);
        QList<FaturaSatiri> ss;
        int sira = 0;
        for (const FaturaBaskiSatiri& s : satirlar) {
            FaturaSatiri f;
            f.siraNo = ++sira;
            // Odd lines post to 600.01 and even ones to 600.02, so an invoice of two or more lines
            // covers both accounts. Tests that look for "SATIŞ 600.01" rely on the first line
            // being odd.
            f.hesapNo = sira % 2 ? QStringLiteral("600.01") : QStringLiteral("600.02");
            f.aciklama = QStringLiteral("Kalem %1").arg(sira);
            f.miktar = s.miktar;
            f.listeFiyat = s.listeFiyat;
            f.birimFiyat = s.birimFiyat;
            f.tutar = s.tutar;
            f.kdvOran = s.kdvOran;
            f.kdvTutar = s.kdvTutar;
            f.topTutar = s.topTutar;
            // The stored line holds the discount for the full quantity while the print input holds
            // it per unit: 5 × 4 = 20 for the discounted line of the laser test.
            f.iskontoTutar = s.iskontoTutar * s.miktar;
            f.paraBirimi = s.paraBirimi;
            ss << f;
        }
        FaturaDeposu depo(*dm);
        // Header and lines are written in one transaction, so a failure cannot leave a header
        // without its lines.
        dm->writeTransaction([&] {
            depo.baslikEkle(b);
            depo.satirlariYaz(no, b.id, ss);
        });
        FaturaBaskiGirdisi g;
        g.sistemNo = no;
        g.tip = QStringLiteral("SF");
        g.cariNo = b.carino;
        g.cariUnvan = QStringLiteral("MODA BUTİK");
        g.tarih = gun.toString(QStringLiteral("dd.MM.yyyy"));
        g.saat = QStringLiteral("10:30:00");
        // The defaults are a TL print with no exchange rates set. Tests change the returned input
        // afterwards, which leaves the stored invoice as it was.
        g.baskiPb = QStringLiteral("TL");
        g.satirlar = satirlar;
        return g;
    }
    // Puts the same debit in the four currency columns, three days before the invoice day, so the
    // balance is the same figure whichever currency is read.
    void bakiye(double tl)
    {
        exec(QStringLiteral("insert into om_hr_carihareket (hareketno, carino, silindi, drm, karsiliksiz, tarih, dborc_tl, "
                            "dborc_usd, dborc_eur, dborc_gbp) values (90, 'M001', 0, '1', '0', :t, :b, :b, :b, :b)"),
             {{QStringLiteral("t"), gun.addDays(-3)}, {QStringLiteral("b"), tl}});
    }
    // Reads the single header row that the last fatura() call on this object filled, so it has to
    // be called after the print and not before.
    QVariant baslik(SerbestFaturaYazdir& y, const char* alan) { return y.mtBaslik.value(0, QString::fromLatin1(alan)); }
};

TEST_F(SerbestFaturaYazdirTest, LaserPrintOfAForeignInvoiceWithVatByRateAndListPrices)
{
    // Set before the template is requested and filled; the matrix test does the same with 0.
    dm->FaturaCinsi = 1;
    // a line at 10 % with a discount from 25 to 20, one at 18 % and one at 20 %
    FaturaBaskiGirdisi g = fatura(5, {kalem(4, 25, 20, 10, "EUR"), kalem(2, 0, 50, 18, "EUR"), kalem(1, 0, 10, 20, "EUR")});
    g.baskiPb = QStringLiteral("EUR");
    g.kurEur = 35.125;
    SerbestFaturaYazdir y(*dm);
    report::Report r;
    r.load(y.faturaSablonu());
    y.fatura(r, g);

    EXPECT_EQ(baslik(y, "lb_pb").toString(), QStringLiteral("EUR"));
    EXPECT_EQ(baslik(y, "lbaciklama").toString(),
              QStringLiteral("İş bu fatura VUK Md.215/2a çerçevesinde EUR cinsinden düzenlenmiştir. "));
    EXPECT_EQ(baslik(y, "lbaciklama2").toString(), QStringLiteral("Referans Kur : EUR/TRY 35,1250"));
    // Σ(Tutar + KdvTutar) = 88 + 118 + 12
    EXPECT_DOUBLE_EQ(baslik(y, "lb_toptutar").toDouble(), 218);
    // The words must come from the EUR variant; the CHF case below expects the TL one for the same
    // 218.
    EXPECT_EQ(baslik(y, "lb_yaziyla").toString(), TDm::rakyazfEUR(QStringLiteral(","), 218, 0));
    EXPECT_DOUBLE_EQ(baslik(y, "lb_kdvtutar10").toDouble(), 8);
    EXPECT_DOUBLE_EQ(baslik(y, "lb_kdvtutar18").toDouble(), 18);
    EXPECT_DOUBLE_EQ(baslik(y, "lb_kdvtutar20").toDouble(), 2);
    // The three rates on this invoice have fields of their own, so nothing is left for the general
    // VAT field.
    EXPECT_DOUBLE_EQ(baslik(y, "lb_kdvtutar").toDouble(), 0);
    EXPECT_EQ(r.variable(QStringLiteral("KdvTutar10")).toDouble(), 8);
    // list prices with the discount as a total
    EXPECT_DOUBLE_EQ(baslik(y, "lb_tutar").toDouble(), 100 + 100 + 10);
    // Lines without a list price count at their unit price: 4×25 + 2×50 + 1×10 = 210. Taking off
    // the discount of 4×5 = 20 leaves 190, which equals the net amounts 80 + 100 + 10.
    EXPECT_DOUBLE_EQ(baslik(y, "lb_iskonto").toDouble(), 20);
    EXPECT_DOUBLE_EQ(baslik(y, "lb_nettutar").toDouble(), 190);
    const MemTable* satirlar = r.dataset(QStringLiteral("fatura"));
    // A missing dataset is a null pointer, so the test has to stop here before the reads below.
    ASSERT_TRUE(satirlar);
    ASSERT_EQ(satirlar->rowCount(), 3);
    EXPECT_DOUBLE_EQ(satirlar->value(0, QStringLiteral("birimfiyat")).toDouble(), 25);
    EXPECT_DOUBLE_EQ(satirlar->value(0, QStringLiteral("tutar")).toDouble(), 100);
    // the buyer and the delivery address come from the card by the "M" letter
    EXPECT_EQ(baslik(y, "lb_adres").toString(), QStringLiteral("Merkez Cd. 1"));
    EXPECT_EQ(baslik(y, "lb_teslimatil").toString(), QStringLiteral("Tuzla/İstanbul"));
    // the grouped lines at the unit price fill the lists three times over
    EXPECT_EQ(y.SatirSayisi, 3);
    EXPECT_EQ(y.SLDeger[12].first(), QStringLiteral("20,00"));
    EXPECT_EQ(y.SLDeger[8].first(), QStringLiteral("SATIŞ 600.01"));
    // The template has queries of its own, so the connection must be in place before prepare()
    // builds the pages.
    r.setConnection(&dm->DbBaglanti);
    r.prepare();
    EXPECT_TRUE(r.pageText(0).contains(QStringLiteral("Referans Kur : EUR/TRY 35,1250")));

    // a currency typed by hand prints as TL without the notes
    g.baskiPb = QStringLiteral("CHF");
    // The report is new but y is reused, so the empty note expected below also shows that the EUR
    // texts of the first print do not linger.
    report::Report r2;
    r2.load(y.faturaSablonu());
    y.fatura(r2, g);
    EXPECT_EQ(baslik(y, "lb_pb").toString(), QStringLiteral("TL"));
    EXPECT_EQ(baslik(y, "lbaciklama").toString(), QString());
    // Only the currency label falls back to TL; the amount stays 218 and is not converted.
    EXPECT_EQ(baslik(y, "lb_yaziyla").toString(), TDm::rakyazf(QStringLiteral(","), 218, 0));
}

TEST_F(SerbestFaturaYazdirTest, MatrixPrintByCurrencyAndTheCustomerTab)
{
    dm->FaturaCinsi = 0;
    // An empty pbMemo or not2 means that check is skipped for the case, not that the text must be
    // absent. ikinciPb tells whether the "Genel Toplam" block is expected.
    const struct {
        const char *pb, *pbMemo, *not2;
        bool ikinciPb;
    } durumlar[] = {
        {"TL", "", "", true},
        {"GBP", "GBP", "Referans Kur : GBP/TRY 41,5000", true},
        {"CHF", "TL", "", false},
    };
    qint64 no = 10;
    for (const auto& d : durumlar) {
        FaturaBaskiGirdisi g = fatura(++no, {kalem(2, 0, 50, 20)});
        g.baskiPb = QString::fromLatin1(d.pb);
        // The pound rate is given in each case, but a rate note is looked for only when the print
        // currency is GBP.
        g.kurGbp = 41.5;
        // A buyer typed on the invoice replaces the card's name and address, and the card's
        // delivery address must then stay off the page.
        g.musteri = QStringLiteral("ALICI LTD");
        g.adres = QStringLiteral("Fatura Sk. 2");
        SerbestFaturaYazdir y(*dm);
        report::Report r;
        r.load(y.faturaSablonu());
        y.fatura(r, g);
        r.setConnection(&dm->DbBaglanti);
        r.prepare();
        // Splitting the page text makes contains() compare whole lines, so "TL" or "120,00" cannot
        // match inside a longer text.
        const QStringList metin = r.pageText(0).split(u'\n');
        EXPECT_TRUE(metin.contains(QStringLiteral("ALICI LTD"))) << d.pb;
        EXPECT_TRUE(metin.contains(QStringLiteral("Fatura Sk. 2"))) << d.pb;
        EXPECT_FALSE(metin.contains(QStringLiteral("Depo Sk. 5"))) << d.pb << ": no delivery address with a typed buyer";
        EXPECT_EQ(metin.contains(QStringLiteral("Genel Toplam")), d.ikinciPb) << d.pb;
        if (*d.pbMemo) {
            EXPECT_GE(metin.count(QString::fromLatin1(d.pbMemo)), 3) << d.pb;
        }
        if (*d.not2) {
            EXPECT_TRUE(metin.contains(QString::fromUtf8(d.not2))) << d.pb;
        }
        if (d.ikinciPb) {
            // 2 × 50 = 100 plus 20 % VAT gives 120.
            EXPECT_TRUE(metin.contains(QStringLiteral("120,00"))) << d.pb;
        }
        // TL and CHF prints both spell the total in TL words; the GBP case is let through here
        // because its words are not the TL ones.
        EXPECT_TRUE(metin.contains(TDm::rakyazf(QStringLiteral(","), 120, 0)) || QLatin1String(d.pb) == "GBP") << d.pb;
    }
}

// The party card the prints and the e-invoice read: by the account's kind letter; another
// letter or a number without a card reads nothing.
TEST_F(SerbestFaturaYazdirTest, AccountCardByItsKindLetter)
{
    // "M001" resolves to card 120/001, whose addresses SetUp wrote.
    const auto kart = cariKarti(dm->DbBaglanti, QStringLiteral("M001"), QStringLiteral("adres, teslimatsemt"));
    ASSERT_TRUE(kart);
    EXPECT_EQ(kart->str(QStringLiteral("adres")).trimmed(), QStringLiteral("Merkez Cd. 1"));
    EXPECT_EQ(kart->str(QStringLiteral("teslimatsemt")).trimmed(), QStringLiteral("Tuzla"));
    EXPECT_FALSE(cariKarti(dm->DbBaglanti, QStringLiteral("X001"), QStringLiteral("adres")));
    EXPECT_FALSE(cariKarti(dm->DbBaglanti, QStringLiteral("M999999"), QStringLiteral("adres")));
}

TEST_F(SerbestFaturaYazdirTest, FooterOnTheLastPageOnly)
{
    // page of the lines-per-page preference; anything but a positive whole number is one page
    const struct {
        // The page count rounds up: 17 lines at 8 give 3 pages, while 16 at 8 give exactly 2 with
        // no empty third. "2.5" is refused rather than rounded, or 16 lines would give 7 pages.
        int satir;
        const char* adet;
        int sayfa;
    } durumlar[] = {{16, "8", 2}, {25, "10", 3}, {17, "8", 3}, {16, "", 1}, {16, "0", 1}, {16, "x", 1}, {16, "2.5", 1}};
    for (const auto& d : durumlar)
        EXPECT_EQ(SerbestFaturaYazdir::sonSayfa(d.satir, QString::fromLatin1(d.adet)), d.sayfa) << d.satir << d.adet;

    // 16 grouped lines at 8 per page: the page footer prints on page 2 only
    dm->FaturaCinsi = 1;
    // Must be set before y.fatura(), which works out SonSayfa from it.
    userPrefs().FaturaKalemAdet = QStringLiteral("8");
    QList<FaturaBaskiSatiri> satirlar;
    // The price rises with each line, so no two lines share both account and price and the grouped
    // count can stay at 16.
    for (int i = 0; i < 16; ++i)
        satirlar << kalem(1, 0, 10 + i, 20);
    FaturaBaskiGirdisi g = fatura(30, satirlar);
    SerbestFaturaYazdir y(*dm);
    report::Report r;
    // The sheet is sized to agree with the preference: 60 less two margins of 5 leaves 50, and the
    // footer's 10 leaves room for 8 rows of 5. The footer's visible expression compares the page
    // being built with the SonSayfa variable.
    r.loadFromText(QStringLiteral(
        "<report><page width=\"100\" height=\"60\" margins=\"5\">"
        "<band type=\"masterData\" dataset=\"fatura\" height=\"5\"><text left=\"0\" width=\"50\">[fatura.aciklama]</text></band>"
        "<band type=\"pageFooter\" name=\"PageFooter1\" height=\"10\" visible=\"Page = SonSayfa\">"
        "<text left=\"0\" width=\"50\">DİP [DbBaslik.lb_toptutar]</text></band></page></report>"));
    y.fatura(r, g);
    EXPECT_EQ(y.SatirSayisi, 16);
    EXPECT_EQ(r.variable(QStringLiteral("SonSayfa")).toInt(), 2);
    // This template has no query of its own, so no connection is set.
    r.prepare();
    ASSERT_EQ(r.pageCount(), 2);
    EXPECT_FALSE(r.pageText(0).contains(QStringLiteral("DİP")));
    EXPECT_TRUE(r.pageText(1).contains(QStringLiteral("DİP")));
}

TEST_F(SerbestFaturaYazdirTest, FreeFormatCurrenciesAndBalances)
{
    FaturaBaskiGirdisi g = fatura(40, {kalem(1, 0, 100, 0, "GBP")});
    g.tarih = QStringLiteral("01.01.2020");   // a day without rates: the pound goes by the invoice's own
    DialogScript ds;                          // so no rate question comes
    // 100 GBP at 40 is 4.000 TL; divided by 32 that is 125 USD, and divided by 35 it is 114,29
    // EUR.
    g.kurUsd = 32;
    g.kurEur = 35;
    g.kurGbp = 40;
    SerbestFaturaYazdir y(*dm);
    report::Report r;
    r.load(y.serbestSablonu());
    y.serbest(r, g);
    r.setConnection(&dm->DbBaglanti);
    r.prepare();
    QStringList metin = r.pageText(0).split(u'\n');
    for (const char* m : {"4.000,00", "125,00", "114,29"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(m))) << m;
    EXPECT_TRUE(metin.contains(QStringLiteral("SATIŞ 600.01 Kalem 1")));   // the template's own query

    // an "FRN" invoice of 100 on a balance of 500 was preceded by 400
    bakiye(500);
    // The balance of 500 already includes the invoice, so the old balance undoes it: 500 - 100 =
    // 400 for "FRN", 500 + 100 = 600 for "AF". A null eski means the balance block must not print,
    // as for the retail party name or the exchange-difference note.
    const struct {
        const char *tip, *unvan, *aciklama, *eski;
    } durumlar[] = {
        {"FRN", "MODA BUTİK", "", "400,00"},
        {"AF", "MODA BUTİK", "", "600,00"},
        {"FRN", "PERAKENDE SATIŞ", "", nullptr},
        {"FRN", "MODA BUTİK", "KUR FARKI FATURASI ", nullptr},
    };
    qint64 no = 40;
    for (const auto& d : durumlar) {
        // The increment comes first, so numbering starts at 41 and does not meet invoice 40 stored
        // above.
        FaturaBaskiGirdisi h = fatura(++no, {kalem(1, 0, 100, 0)});
        // Only the print input gets the new type; the stored header stays "SF".
        h.tip = QString::fromLatin1(d.tip);
        h.cariUnvan = QString::fromUtf8(d.unvan);
        h.aciklama = QString::fromUtf8(d.aciklama);
        report::Report r2;
        r2.load(y.serbestSablonu());
        y.serbest(r2, h);
        r2.setConnection(&dm->DbBaglanti);
        r2.prepare();
        metin = r2.pageText(0).split(u'\n');
        EXPECT_EQ(metin.contains(QStringLiteral("Eski Bakiye")), d.eski != nullptr) << d.tip << d.unvan;
        if (d.eski) {
            EXPECT_TRUE(metin.contains(QString::fromLatin1(d.eski))) << d.tip;
            EXPECT_TRUE(metin.contains(QStringLiteral("500,00"))) << d.tip;
        }
    }
}

TEST_F(SerbestFaturaYazdirTest, FreeFormatStopsOnAMissingDayRate)
{
    FaturaBaskiGirdisi g = fatura(50, {kalem(1, 0, 100, 0)});
    // Unlike the free-format test above, the input carries no rates of its own, so the missing day
    // rate cannot be bypassed.
    g.tarih = QStringLiteral("01.01.2020");   // no rates that day
    SerbestFaturaYazdir y(*dm);
    report::Report r;
    r.load(y.serbestSablonu());
    // The answers must be queued before serbest() runs, since the question comes up inside that
    // call.
    DialogScript ds;
    ds.answer(DlgButton::No);   // the rate question: not defined now
    ds.answer(DlgButton::No);
    // Declining ends the print with an Error instead of going on with an amount at no rate.
    EXPECT_THROW(y.serbest(r, g), Error);
}

TEST_F(SerbestFaturaYazdirTest, VoucherPrintInWordsWithItsTlTotal)
{
    // 50 USD at 32 is 1.600 TL, the same figure as the credit line of the voucher inserted below,
    // so both sets of words can be checked against one record.
    FaturaBaskiGirdisi g = fatura(60, {kalem(1, 0, 50, 0, "USD")});
    g.baskiPb = QStringLiteral("USD");
    g.kurUsd = 32;
    // The voucher number is text here and must match the numeric hareketno 777 of the rows
    // inserted next.
    g.mahsupFisNo = QStringLiteral("777");
    exec(QStringLiteral("insert into om_hr_basfis (hareketno, tarih, drm) values (777, :t, '1')"), {{QStringLiteral("t"), gun}});
    exec(QStringLiteral("insert into om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama) "
                        "values (777, 1, '600.01', 0, 1600, 'Satış')"));
    SerbestFaturaYazdir y(*dm);
    report::Report r;
    r.load(y.mahsupSablonu());
    y.mahsup(r, g);
    r.setConnection(&dm->DbBaglanti);
    r.prepare();
    const QStringList metin = r.pageText(0).split(u'\n');
    EXPECT_TRUE(metin.contains(TDm::rakyazf(QStringLiteral(","), 1600, 0)));
    EXPECT_TRUE(metin.contains(TDm::rakyazfUSD(QStringLiteral(","), 50, 0)));
    EXPECT_TRUE(metin.contains(QStringLiteral("1.600,00")));

    // Loads a new report for each input, so text from an earlier print cannot satisfy or spoil a
    // later check.
    const auto metni = [&](const FaturaBaskiGirdisi& x) {
        report::Report b;
        b.load(y.mahsupSablonu());
        y.mahsup(b, x);
        b.setConnection(&dm->DbBaglanti);
        b.prepare();
        return b.pageText(0).split(u'\n');
    };
    // a TL print hides the TL words
    g.baskiPb = QStringLiteral("TL");
    EXPECT_FALSE(metni(g).contains(TDm::rakyazf(QStringLiteral(","), 1600, 0)));

    // a TL and a USD line: the words of one TL total at the invoice's rate, never of 150
    FaturaBaskiGirdisi k = fatura(61, {kalem(1, 0, 100, 0), kalem(1, 0, 50, 0, "USD")});
    k.baskiPb = QStringLiteral("TL");
    k.kurUsd = 32;
    k.mahsupFisNo = QStringLiteral("777");
    const QStringList karisik = metni(k);
    // 100 TL + 50 USD × 32 = 1.700 TL. Adding the raw amounts would give 150, a sum over two
    // currencies.
    EXPECT_TRUE(karisik.contains(yaziylaPb(QStringLiteral("TL"), 1700))) << karisik.join(u'|').toStdString();
    EXPECT_FALSE(karisik.contains(yaziylaPb(QStringLiteral("TL"), 150)));
}

TEST_F(SerbestFaturaYazdirTest, FormPrintsThroughThePreviewAndSaysWhenTheTemplateIsMissing)
{
    dm->MusteriRoot = 1;
    dm->SaticiRoot = 0;
    exec(QStringLiteral("insert into yetkiler (kullaniciadi, formno, yetki, ekleme, silme, duzeltme) values "
                        "('ayse', 161200, '1', '1', '1', '1')"));
    // Rights are read after the row is inserted; its form number 161200 is the same as the Tag
    // given to the form below.
    dm->FillYetki();
    // The returned input is not needed: the form loads invoice 70 from the database through
    // KayitOku.
    fatura(70, {kalem(3, 0, 10, 20)});
    TFrmSerbestFatura f;
    f.Fatura_Tip = QStringLiteral("Sevk");
    f.Tag = 161200;
    f.show();
    f.KayitOku(70);
    // The prints below need the record loaded and in browse state, so the test stops here
    // otherwise.
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat);

    QStringList gosterilen;
    // The preview handler is shared by reference, so the old one is copied first. The replacement
    // prepares the report and notes its type and page count in place of the normal preview.
    auto& g = TFOnizleme::gosterici();
    const auto eski = g;
    g = [&](TFOnizleme& o) {
        o.frxReport1.prepare();
        gosterilen << o.Tip + QLatin1Char(':') + QString::number(o.frxReport1.pageCount());
    };
    // Puts the old handler back even if an assertion leaves the test early. It is declared after
    // gosterilen and so runs first, before the list that the replacement refers to is destroyed.
    const auto geri = qScopeGuard([&] { g = eski; });
    DialogScript ds;
    // Actions are found by object name; findChild returns null for a renamed one, and trigger()
    // would then be called on a null pointer.
    f.findChild<QAction*>(QStringLiteral("MatbuTasarm1"))->trigger();
    f.findChild<QAction*>(QStringLiteral("SerbestTasarm1"))->trigger();
    EXPECT_EQ(gosterilen, (QStringList{QStringLiteral("Fatura:1"), QStringLiteral("FaturaSerbest:1")}));
    EXPECT_TRUE(ds.shown().isEmpty()) << ds.shown().join(u'|').toStdString();

    userPrefs().glbFaturaYolu = QStringLiteral("/yok/Fatura.trp");
    // TearDown does not reset this path, so the guard does.
    const auto temiz = qScopeGuard([] { userPrefs().glbFaturaYolu.clear(); });
    f.BtnYazdirClick();
    // The count stays at 2: with the template missing, the preview is not reached and only the
    // message appears.
    EXPECT_EQ(gosterilen.size(), 2);
    EXPECT_EQ(ds.lastShown(), QStringLiteral("Rapor şablonu bulunamadı: /yok/Fatura.trp"));
}

} // namespace
