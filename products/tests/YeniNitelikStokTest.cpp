// The attribute-stock wizard: the ticked combinations become stock cards in list order with
// their codes, names and barcodes; the counter, the model and the copy onto every card of the
// model are one save that a failure or a cancel leaves without a trace; refusals come before
// anything is written; deleting a listed code takes its copies with it.
#include "products/BarkodNumaralama.h"
#include "products/ModelScreens.h"
#include "products/YeniNitelikStok.h"
#include "products/tests/NitelikFixture.h"
#include "shell/Screens.h"

#include <QSet>
#include <thread>

using namespace talvo;
using namespace talvo::testing;

namespace {

// Fixture with one kind, TSHIRT, whose attributes are RENK, BEDEN and KOL in that order, and one
// model, K100, which starts without stock cards. A card code is the model code followed by one
// value of each attribute, such as K100-A-S-1. Tests either drive the form through sihirbaz() or
// call YeniNitelikStokService directly.
class YeniNitelikStokTest : public NitelikTest {
protected:
    void SetUp() override
    {
        NitelikTest::SetUp();
        // A failed ASSERT in the base set-up returns from that function alone, so without this
        // test the inserts below would run on a half-made fixture.
        if (HasFatalFailure())
            return;
        cins(QStringLiteral("TSHIRT"), QStringLiteral("T-Shirt"));
        // An update, so the kind's row from the line above must exist. With barkodayrac 12 and
        // sonbarkod 7 the first CODE128 barcode is 900712000009. The four default accounts serve
        // any test whose model brings none.
        exec(QStringLiteral("update sss_kr_cins set barkodayrac = 12, sonbarkod = 7, defaultsatishesapno = '600.01.00001', "
                            "defaultsatisiskontohesapno = '610.01.00001', defaultalishesapno = '153.01.00001', "
                            "defaultalisiskontohesapno = '153.02.00001' where cinskod = 'TSHIRT'"));
        nitelik(QStringLiteral("TSHIRT"), QStringLiteral("RENK"), 1);
        nitelik(QStringLiteral("TSHIRT"), QStringLiteral("BEDEN"), 2);
        nitelik(QStringLiteral("TSHIRT"), QStringLiteral("KOL"), 3);
        // The values go in unsorted on purpose: a wizard list that reads A, B, C has been sorted
        // and does not merely repeat the insertion order.
        for (const char* v : {"B", "A", "C"})
            deger(QStringLiteral("RENK"), QString::fromLatin1(v));
        for (const char* v : {"S", "M"})
            deger(QStringLiteral("BEDEN"), QString::fromLatin1(v));
        for (const char* v : {"2", "1"})
            deger(QStringLiteral("KOL"), QString::fromLatin1(v));
        insert(QStringLiteral("sss_kr_modelkart"), {{QStringLiteral("modelkod"), QStringLiteral("K100")},
                                                    {QStringLiteral("cinskod"), QStringLiteral("TSHIRT")},
                                                    {QStringLiteral("unvan"), QStringLiteral("POLO")}});
        ayarlar(QStringLiteral("CODE128"), QStringLiteral("007"));
    }
    using NitelikTest::deger;
    // Adds one attribute value. It shares its name with the base's SQL reader, which the using
    // declaration above keeps from being hidden. One string, or a string with a bind map, selects
    // the reader; two strings select this insert.
    void deger(const QString& nitelikKod, const QString& v, const QString& cinsKod = QStringLiteral("TSHIRT"))
    {
        insert(QStringLiteral("sss_kr_cinsnitelikveri"), {{QStringLiteral("cinskod"), cinsKod},
                                                          {QStringLiteral("nitelikkod"), nitelikKod},
                                                          {QStringLiteral("verikod"), v},
                                                          {QStringLiteral("unvan"), v}});
    }
    void ayarlar(const QString& tip, const QString& firma, qint64 eanSayac = 0)
    {
        // The company code and the EAN-13 counter exist twice, in dm and in sispar2, and both are
        // set here so that a test starts with the two in agreement. The updates change rows that
        // are already there; they would silently do nothing for a missing one.
        dm.glbBarkodTipi = tip;
        dm.glbUlkeKodu = QStringLiteral("869");
        dm.glbFirmaKodu = firma;
        dm.EanSonBarkod = static_cast<int>(eanSayac);
        for (const auto& [n, v] : {std::pair{"COMPANY_CODE", firma}, {"EANSONBARKOD", QString::number(eanSayac)}})
            exec(QStringLiteral("update sispar2 set veri = :v where nitelik = :n"),
                 {{QStringLiteral("n"), QString::fromLatin1(n)}, {QStringLiteral("v"), v}});
    }
    QString sispar(const char* n)
    {
        return deger(QStringLiteral("select veri from sispar2 where nitelik = :n"), {{QStringLiteral("n"), QString::fromLatin1(n)}})
            .toString();
    }
    qint64 sonBarkod() { return deger(QStringLiteral("select sonbarkod from sss_kr_cins where cinskod = 'TSHIRT'")).toLongLong(); }
    // One text per row, its columns joined by "/" (numbers as numbers, null empty).
    QStringList sutun(const QString& sql, const QVariantMap& binds = {})
    {
        QStringList s;
        SqlQuery q = dm.DbBaglanti.query(sql);
        q.bindAll(binds).exec();
        while (q.next()) {
            QStringList d;
            for (int i = 0; i < q.columnNames().size(); ++i) {
                const QVariant v = q.value(i);
                // QString::number keeps six significant digits and drops trailing zeros, so 20.0
                // reads 20 and 98.8 stays 98.8. Expected texts must be written in that form.
                d << (v.typeId() == QMetaType::Double ? QString::number(v.toDouble()) : v.toString());
            }
            s << d.join(u'/');
        }
        return s;
    }
    // Ordering by barcode puts the cards in the order in which they were numbered, so comparing
    // this list also checks the order of creation.
    QStringList kartlar() { return sutun(QStringLiteral("select stokkod, barkod from sss_kr_stokkart where modelkod = 'K100' order by barkod")); }

    NitelikStokGirdisi girdi()
    {
        // Accounts, prices, cost lines and stations stay empty; a test adds the ones it is about.
        // The date and time are fixed, so no result depends on the clock.
        NitelikStokGirdisi g;
        g.cinsKod = QStringLiteral("TSHIRT");
        g.modelKod = QStringLiteral("K100");
        g.modelUnvan = QStringLiteral("POLO");
        g.tarih = QDate(2026, 12, 1);
        g.saat = QTime(10, 30);
        g.seriAdet = QStringLiteral("1");
        g.olcuBirimi = QStringLiteral("Adet");
        return g;
    }
    std::unique_ptr<TFrmYeniRenkStok> sihirbaz(const NitelikStokGirdisi& g)
    {
        // Girdi has to be set before show(), because by the time show() returns the fields and
        // lists have been filled from it.
        auto f = std::make_unique<TFrmYeniRenkStok>();
        f->Girdi = g;
        f->show();
        return f;
    }
    static void isaretle(QListWidget* l, const QStringList& metinler)
    {
        // Sets the state of each item, so ticks that are not in the given texts are cleared. A
        // text that is not in the list is ignored without an error.
        for (int i = 0; i < l->count(); ++i)
            l->item(i)->setCheckState(metinler.contains(l->item(i)->text()) ? Qt::Checked : Qt::Unchecked);
    }
    static QStringList metinler(const QListWidget* l)
    {
        QStringList s;
        for (int i = 0; i < l->count(); ++i)
            s << l->item(i)->text();
        return s;
    }
    // A, B / S / 1, 2 ticked on a shown wizard
    void dortKart(TFrmYeniRenkStok& f)
    {
        // 2 x 1 x 2 values give four codes in this order: K100-A-S-1, K100-A-S-2, K100-B-S-1,
        // K100-B-S-2. Other tests rely on the third one being K100-B-S-1.
        isaretle(f.ClbNtlk[0], {"A", "B"});
        isaretle(f.ClbNtlk[1], {"S"});
        isaretle(f.ClbNtlk[2], {"1", "2"});
    }
};

TEST_F(YeniNitelikStokTest, ShowsTheKindsAttributesValuesCodesAccountsAndPrices)
{
    // Two cards of the same model but of different kinds, so that a list or lookup which went by
    // the model alone would show both.
    stokKart(QStringLiteral("K100-C-M-1"), QStringLiteral("TSHIRT"), {{QStringLiteral("modelkod"), QStringLiteral("K100")}});
    stokKart(QStringLiteral("K100-X"), QStringLiteral("DIGER"), {{QStringLiteral("modelkod"), QStringLiteral("K100")}});
    NitelikStokGirdisi g = girdi();
    // Just the sales account is given. The purchase account checked further down must therefore
    // come from the kind.
    g.hesap[NitelikStokGirdisi::Satis] = QStringLiteral("600.05.00002");
    g.satisFiyat[0] = 749.9;
    auto f = sihirbaz(g);
    EXPECT_EQ(f->windowTitle(), u8("Yeni Nitelik Stok Tanımlama"));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(f->LbNtlk[i]->isVisible()) << i;
    EXPECT_FALSE(f->LbNtlk[3]->isVisible());
    EXPECT_EQ(f->LbNtlk[0]->text(), QStringLiteral("RENK"));
    EXPECT_EQ(f->LbNtlk[2]->text(), QStringLiteral("KOL"));
    EXPECT_EQ(metinler(f->ClbNtlk[0]), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(metinler(f->ClbNtlk[1]), (QStringList{"M", "S"}));
    EXPECT_EQ(f->ClbNtlk[0]->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(metinler(f->LbStoklar), (QStringList{"K100-C-M-1"})) << "only this kind's codes";
    EXPECT_EQ(f->EdtSatisHesapNo->text(), QStringLiteral("600.05.00002")) << "the model's own account";
    EXPECT_EQ(f->EdtAlisHesapNo->text(), QStringLiteral("153.01.00001")) << "else the kind's default";
    EXPECT_EQ(f->EdtSatisFiyat[0]->text(), QStringLiteral("749,9"));
    EXPECT_EQ(f->StoktaVar(QStringLiteral("K100-C-M-1")), QStringLiteral("Var"));
    // K100-X does exist as a stock card, but under DIGER; the lookup is limited to the wizard's
    // kind.
    EXPECT_EQ(f->StoktaVar(QStringLiteral("K100-X")), QStringLiteral("Yok"));

    // more than five attributes: none is shown
    for (int i = 4; i <= 6; ++i)
        nitelik(QStringLiteral("TSHIRT"), QStringLiteral("N%1").arg(i), i);
    // N4 to N6 bring the kind to six attributes, one more than the form has lists for. The wizard
    // then leaves all five lists empty instead of showing the first five, as codes built from part
    // of the attributes would be incomplete.
    auto f2 = sihirbaz(g);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(f2->LbNtlk[i]->isVisible()) << i;
        EXPECT_EQ(f2->ClbNtlk[i]->count(), 0) << i;
    }
}

TEST_F(YeniNitelikStokTest, Code128RunMakesTheCombinationsInListOrderAndWritesBackModelAndCounter)
{
    auto f = sihirbaz(girdi());
    dortKart(*f);
    // Typed over the kind's default 610.01.00001, so this value on the card and on the model shows
    // that the run reads the form's fields and not the input it was opened with.
    f->EdtSatisIskontoHesapNo->setText(QStringLiteral("611.01.00003"));
    // Each field gets its own number, which would expose a swapped column: index 2 of the sales
    // prices is 202,5 and must arrive in satisfiyat3, index 4 of the instalment prices is 304 and
    // must arrive in taksitfiyat5.
    for (int i = 0; i < 5; ++i) {
        f->EdtAlisFiyat[i]->setText(QString::number(100 + i));
        f->EdtSatisFiyat[i]->setText(QString::number(200 + i) + QStringLiteral(",5"));
        f->EdtTaksitFiyat[i]->setText(QString::number(300 + i));
    }
    // the read connection does not see the run's cards before the commit
    int gorulen = -1;
    // Keeps the first reading only. The start value of -1 also shows a callback that was never
    // called, because the check after the run asks for exactly 0.
    f->onAdim = [&](int) {
        if (gorulen < 0)
            gorulen = say(QStringLiteral("select count(*) from sss_kr_stokkart where modelkod = 'K100'"));
    };
    // Cleared first, so that the true checked below can only have been set by this run.
    dm.AraOk = false;
    f->cxButton1->click();
    EXPECT_EQ(gorulen, 0);
    EXPECT_TRUE(script.shown().isEmpty()) << qPrintable(script.shown().join(u'|'));
    EXPECT_FALSE(f->isVisible()) << "a run closes the form";
    EXPECT_TRUE(dm.AraOk);
    // A barcode is 9, the company code 007, barkodayrac 12 and a six-digit number. The counter
    // stood at 7, the run skips 8, and the four cards take 9 to 12.
    EXPECT_EQ(kartlar(), (QStringList{"K100-A-S-1/900712000009", "K100-A-S-2/900712000010", "K100-B-S-1/900712000011",
                                      "K100-B-S-2/900712000012"}));
    EXPECT_EQ(sonBarkod(), 12);
    // Unused attributes 4 and 5 must be empty strings: a null would turn into the word null here,
    // while the expected text has nothing between the two slashes. The kind and the discount
    // account are joined in SQL, hence one more slash than there are column borders.
    EXPECT_EQ(sutun(QStringLiteral("select unvan, nitelikveri1 || nitelikveri2 || nitelikveri3, "
                                   "coalesce(nitelikveri4, 'null') || coalesce(nitelikveri5, 'null'), cinskod || "
                                   "'/' || satisiskontohesapno, alishesapno, satisfiyat3, "
                                   "syskullanici from sss_kr_stokkart where stokkod = 'K100-B-S-2'")),
              (QStringList{"POLO-B-S-2/BS2//TSHIRT/611.01.00003/153.01.00001/202.5/ayse"}));
    EXPECT_EQ(sutun(QStringLiteral("select satishesapno, satisiskontohesapno, alishesapno, "
                                   "alisiskontohesapno, alisfiyat1, alisfiyat5, satisfiyat1, "
                                   "taksitfiyat5 from sss_kr_modelkart where modelkod = 'K100'")),
              (QStringList{"600.01.00001/611.01.00003/153.01.00001/153.02.00001/100/104/200.5/304"}));
}

TEST_F(YeniNitelikStokTest, Ean13DrawsTheCompanyCounterAndRefusesWhatWouldPass9999)
{
    ayarlar(QStringLiteral("EAN13"), QStringLiteral("00042"), 20);
    YeniNitelikStokService s(dm);
    s.olustur(girdi(), {{"A"}, {"S"}, {"1", "2"}});
    // 869, company 00042, number 0022 and the check digit. For 869000420022 the odd places add up
    // to 23 and the even ones to 10; 23 + 3 x 10 = 53, so the digit is 7. From 20 the run skips 21
    // and uses 22 and 23.
    EXPECT_EQ(kartlar(), (QStringList{"K100-A-S-1/8690004200227", "K100-A-S-2/8690004200234"}));
    EXPECT_EQ(sispar("EANSONBARKOD"), QStringLiteral("23"));
    EXPECT_EQ(dm.EanSonBarkod, 23);
    EXPECT_EQ(sonBarkod(), 7) << "the kind's counter is not the EAN-13 one";

    // the roll-over raises the company code; the first card takes 2
    ayarlar(QStringLiteral("EAN13"), QStringLiteral("00042"), 9989);
    // The company code rises from 42 to 43 and the numbering starts over, again skipping the first
    // number. The barcode pads the code to 00043, whereas the setting is stored as plain 43.
    s.olustur(girdi(), {{"C"}, {"M"}, {"1"}});
    EXPECT_EQ(sutun(QStringLiteral("select barkod from sss_kr_stokkart where stokkod = 'K100-C-M-1'")),
              (QStringList{"8690004300026"}));
    EXPECT_EQ(sispar("COMPANY_CODE"), QStringLiteral("43"));
    EXPECT_EQ(dm.glbFirmaKodu, QStringLiteral("43"));
    EXPECT_EQ(sispar("EANSONBARKOD"), QStringLiteral("2"));

    // twenty new combinations of a model without cards
    for (const char* v : {"3", "4", "5"})
        deger(QStringLiteral("KOL"), QString::fromLatin1(v));
    insert(QStringLiteral("sss_kr_modelkart"), {{QStringLiteral("modelkod"), QStringLiteral("K200")},
                                                {QStringLiteral("cinskod"), QStringLiteral("TSHIRT")}});
    NitelikStokGirdisi k200 = girdi();
    // Cards that already exist are skipped and use no number, so the cases need a model without
    // any: 2 x 2 x 5 values are then 20 numbers.
    k200.modelKod = QStringLiteral("K200");
    struct Vaka {
        const char* ad;
        QString firma;
        qint64 sayac;
        const char* mesaj;
    };
    // 9985 + 1 + 20 gives the 10006 of the first message: a start at 9985 does not roll over,
    // although the run does not fit. In the second case the start at 9995 does roll over, and
    // 99999 + 1 has six digits. In the third the code is too long before any counting.
    const Vaka vakalar[] = {
        {"past 9999", QStringLiteral("00042"), 9985, "Stok Barkod Numaraları Tükendi! (10006 > 9999)"},
        {"company code no longer fits", QStringLiteral("99999"), 9995, "Firma Kodu 100000 Barkoda Sığmıyor!"},
        {"company code longer than its part", QStringLiteral("123456"), 5, "Firma Kodu 5 Haneden Uzun Olamaz!"},
    };
    for (const Vaka& v : vakalar) {
        ayarlar(QStringLiteral("EAN13"), v.firma, v.sayac);
        // Taken anew for each case, so a card left by one case is not held against the next.
        const QStringList once = kartlar();
        try {
            s.olustur(k200, {{"A", "B"}, {"M", "S"}, {"1", "2", "3", "4", "5"}});
            ADD_FAILURE() << v.ad << ": not refused";
        } catch (const BarkodHatasi& e) {
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(v.mesaj))) << v.ad << ": " << qPrintable(e.message());
        }
        EXPECT_EQ(kartlar(), once) << v.ad;
        EXPECT_EQ(sispar("EANSONBARKOD"), QString::number(v.sayac)) << v.ad;
        EXPECT_EQ(sispar("COMPANY_CODE"), v.firma) << v.ad;
        EXPECT_EQ(dm.EanSonBarkod, v.sayac) << v.ad;
    }
}

TEST_F(YeniNitelikStokTest, AFailedOrCancelledRunLeavesNothing)
{
    // the database refuses the third card
    exec(QStringLiteral("create exception e_test_kart 'third card refused'"));
    // K100-B-S-1 is the third code of dortKart, so two cards have already been inserted when the
    // database refuses, and a rollback has something to undo.
    exec(QStringLiteral("create trigger t_test_kart for sss_kr_stokkart before insert as begin "
                        "if (new.stokkod = 'K100-B-S-1') then exception e_test_kart; end"));
    stokKart(QStringLiteral("K100-C-M-1"), QStringLiteral("TSHIRT"), {{QStringLiteral("modelkod"), QStringLiteral("K100")}});
    ayarlar(QStringLiteral("EAN13"), QStringLiteral("00042"), 9989);   // a run would raise the company code
    // Checks that a stopped run left both copies of the counter and company code, the model's
    // accounts, the cost lines and the price lines as they were. The one card counted is
    // K100-C-M-1, inserted above. AraOk must be false, which tells the caller that nothing was
    // created.
    const auto hicbirSey = [&](const char* ad) {
        EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_stokkart where modelkod = 'K100'")), 1) << ad;
        EXPECT_EQ(sispar("EANSONBARKOD"), QStringLiteral("9989")) << ad;
        EXPECT_EQ(sispar("COMPANY_CODE"), QStringLiteral("00042")) << ad;
        EXPECT_EQ(dm.EanSonBarkod, 9989) << ad;
        EXPECT_EQ(dm.glbFirmaKodu, QStringLiteral("00042")) << ad;
        EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_modelkart where modelkod = 'K100' and satishesapno is not null")),
                  0)
            << ad;
        EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_stokmaliyet")), 0) << ad;
        EXPECT_EQ(say(QStringLiteral("select count(*) from sss_pr_detfiyatliste")), 0) << ad;
        EXPECT_FALSE(dm.AraOk) << ad;
    };
    // A price list and a general cost line give the copy step something to write. Without them the
    // zero counts for price and cost lines would hold even if nothing had been rolled back.
    insert(QStringLiteral("sss_pr_basfiyatliste"), {{QStringLiteral("listeno"), 1}, {QStringLiteral("aciklama"), QStringLiteral("Perakende")}});
    NitelikStokGirdisi g = girdi();
    g.genelGider.append({QStringLiteral("Enerji"), QString(), 1, 2, QStringLiteral("TL"), false});

    auto f = sihirbaz(g);
    dortKart(*f);
    // Set to true beforehand, so that a run which fails without touching the flag is caught.
    dm.AraOk = true;
    f->cxButton1->click();
    EXPECT_TRUE(script.lastShown().startsWith(u8("Kayıt Tamamlanamadı!\nEDatabaseError ... "))) << qPrintable(script.lastShown());
    EXPECT_FALSE(f->isVisible());
    hicbirSey("database error");

    auto f2 = sihirbaz(g);
    dortKart(*f2);
    // Clicks cancel from inside the running loop. The trigger is still in place, so getting the
    // cancel message and not the database error shows that the run stopped before it reached the
    // third card.
    f2->onAdim = [&](int n) {
        EXPECT_TRUE(f2->BtnIptal->isEnabled());
        if (n == 2)
            f2->BtnIptal->click();
    };
    dm.AraOk = true;
    f2->cxButton1->click();
    EXPECT_EQ(script.lastShown(), u8("İşlem İptal Edildi, Stok Kartları Oluşturulmadı."));
    EXPECT_TRUE(f2->isVisible()) << "a cancelled run may be run again";
    // Unlike a database error, a cancel leaves the form open, so the test has to close it through
    // its second button.
    f2->cxButton2->click();
    hicbirSey("cancel");

    // closing the window during a run cancels it
    auto f4 = sihirbaz(g);
    dortKart(*f4);
    f4->onAdim = [&](int n) {
        if (n == 1)
            f4->close();
    };
    f4->cxButton1->click();
    EXPECT_EQ(script.lastShown(), u8("İşlem İptal Edildi, Stok Kartları Oluşturulmadı."));
    hicbirSey("closed during the run");

    // a country code that is no number makes no EAN-13 check digit
    dm.glbUlkeKodu = QStringLiteral("86A");
    auto f3 = sihirbaz(g);
    dortKart(*f3);
    f3->cxButton1->click();
    EXPECT_TRUE(script.lastShown().startsWith(u8("Kayıt Tamamlanamadı!\nEConvertError ... "))) << qPrintable(script.lastShown());
    EXPECT_FALSE(f3->isVisible());
    hicbirSey("country code");
}

TEST_F(YeniNitelikStokTest, EmptyAccountsStopTheRunInTheirOrder)
{
    // With no defaults on the kind and none on the model, the four account fields of the form
    // start empty.
    exec(QStringLiteral("update sss_kr_cins set defaultsatishesapno = null, defaultsatisiskontohesapno = null, "
                        "defaultalishesapno = null, defaultalisiskontohesapno = null where cinskod = 'TSHIRT'"));
    auto f = sihirbaz(girdi());
    dortKart(*f);
    const std::pair<QLineEdit*, const char*> sira[] = {{f->EdtAlisHesapNo, "AlisHesapNo Seçiniz!"},
                                                       {f->EdtAlisIskontoHesapNo, "AlisIskontoHesapNo Seçiniz!"},
                                                       {f->EdtSatisHesapNo, "SatisHesapNo Seçiniz!"},
                                                       {f->EdtSatisIskontoHesapNo, "SatisIskontoHesapNo Seçiniz!"}};
    // Each round clicks, expects the message for the first field still empty, then fills that
    // field so that the next click gets one field further. The order is purchase, purchase
    // discount, sales, sales discount. The fifth click, after the loop, finds nothing missing.
    for (const auto& [e, mesaj] : sira) {
        f->cxButton1->click();
        EXPECT_EQ(script.lastShown(), u8(mesaj));
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_stokkart")), 0) << mesaj;
        e->setText(QStringLiteral("153"));   // a partly typed account passes and is stored as typed
    }
    f->cxButton1->click();
    EXPECT_FALSE(f->isVisible());
    // The separators of the account field are kept, so the typed 153 is stored as "153..". The
    // distinct query also shows that the four cards carry the same account.
    EXPECT_EQ(sutun(QStringLiteral("select distinct alishesapno from sss_kr_stokkart")), (QStringList{"153.."}));
}

TEST_F(YeniNitelikStokTest, RefusesCodesOfAnotherKindOrModelAndUnknownBarcodeTypesBeforeWriting)
{
    YeniNitelikStokService s(dm);
    // The run below would build this same code for TSHIRT, but it is already taken by a card of
    // kind DIGER.
    stokKart(QStringLiteral("K100-B-S-1"), QStringLiteral("DIGER"), {{QStringLiteral("modelkod"), QStringLiteral("K100")}});
    // The inner try checks the message and throws again, because EXPECT_THROW itself can only test
    // the type.
    EXPECT_THROW(
        try { s.olustur(girdi(), {{"A", "B"}, {"S"}, {"1"}}); } catch (const NitelikStokRet& e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("K100-B-S-1 Stok Kodu"))) << qPrintable(e.message());
            throw;
        },
        NitelikStokRet);
    // The barcode type is compared with its case, so the lower-case name counts as unknown. The
    // call after the next setting fails for another reason: 0071 has four digits, and the company
    // part of a CODE128 barcode has three.
    ayarlar(QStringLiteral("code128"), QStringLiteral("007"));
    EXPECT_THROW(s.olustur(girdi(), {{"A"}, {"S"}, {"1"}}), BarkodHatasi);
    ayarlar(QStringLiteral("CODE128"), QStringLiteral("0071"));
    EXPECT_THROW(s.olustur(girdi(), {{"A"}, {"S"}, {"1"}}), BarkodHatasi);
    // K100-A-S-1 was free and came before the clashing code in the first call, yet it was not
    // written either: the whole list is checked first.
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_stokkart where cinskod = 'TSHIRT'")), 0);
    EXPECT_EQ(sonBarkod(), 7);

    // existing codes of the model are skipped and use no number; nothing new: only the copy
    ayarlar(QStringLiteral("CODE128"), QStringLiteral("007"));
    s.olustur(girdi(), {{"A"}, {"S"}, {"1"}});
    // One card costs two numbers: 7 + 1 skipped + 1 used = 9.
    EXPECT_EQ(sonBarkod(), 9);
    // The same combination once more. As no card is new, the counter is left alone and not even
    // the skipped number is taken.
    const YeniNitelikStokService::Sonuc r = s.olustur(girdi(), {{"A"}, {"S"}, {"1"}});
    EXPECT_TRUE(r.yeniStoklar.isEmpty());
    EXPECT_EQ(r.kopyalanan, 2) << "both cards of the model code, of every kind";
    EXPECT_EQ(sonBarkod(), 9);
}

TEST_F(YeniNitelikStokTest, CopyFillsMissingPriceLinesFromTheModelsMaximaAndReplacesCostsAndStations)
{
    // Three price lists, but only list 3 will have lines for the model's cards. This separates
    // lists that the copy must fill from lists that it must leave alone.
    for (int liste : {1, 2, 3})
        insert(QStringLiteral("sss_pr_basfiyatliste"), {{QStringLiteral("listeno"), liste}, {QStringLiteral("aciklama"), QStringLiteral("L")}});
    for (const char* k : {"K100-A-S-1", "K100-B-S-1"})
        stokKart(QString::fromLatin1(k), QStringLiteral("TSHIRT"), {{QStringLiteral("modelkod"), QStringLiteral("K100")}});
    const auto satir = [&](const char* kod, double tl1, double eur) {
        insert(QStringLiteral("sss_pr_detfiyatliste"), {{QStringLiteral("listeno"), 3}, {QStringLiteral("kod"), QString::fromLatin1(kod)},
                                                        {QStringLiteral("tl1"), tl1}, {QStringLiteral("eur"), eur}});
    };
    // The highest tl1 and the highest eur are on different cards, which shows that the maximum is
    // taken for each column and not from one best line.
    satir("K100-A-S-1", 20, 4);
    satir("K100-B-S-1", 25, 2);
    // a card's own stations go
    insert(QStringLiteral("sss_kr_stokistasyon"), {{QStringLiteral("stokkod"), QStringLiteral("K100-A-S-1")},
                                                   {QStringLiteral("sirano"), 1}, {QStringLiteral("istasyonkod"), QStringLiteral("ESKI")}});
    NitelikStokGirdisi g = girdi();
    // The first line has no unsur and the second has its last field set to true; both details must
    // survive the copy, the flag as oncelik 1.
    g.hamMadde = {{QString(), QStringLiteral("KMS1"), 1.2, 80, QStringLiteral("TL"), false},
                  {QStringLiteral("Kumaş"), QStringLiteral("KMS2"), 1.5, 3, QStringLiteral("USD"), true}};
    g.ambalaj = {{QString(), QStringLiteral("PST"), 1, 0.3, QStringLiteral("TL"), false}};
    g.genelGider = {{QStringLiteral("Enerji"), QString(), 1, 2, QStringLiteral("TL"), false}};
    g.malTopTutar = {98.8, 4.5, 0};

    YeniNitelikStokService(dm).olustur(g, {{"C"}, {"S"}, {"1"}});
    // The new card gets 25 from K100-B-S-1 and 4 from K100-A-S-1. Lists 1 and 2 have no line for
    // this model and get none, and the two older cards keep their own prices.
    EXPECT_EQ(sutun(QStringLiteral("select listeno, kod, tl1, tl2, usd, eur "
                                   "from sss_pr_detfiyatliste order by kod, listeno")),
              (QStringList{"3/K100-A-S-1/20/0/0/4", "3/K100-B-S-1/25/0/0/2", "3/K100-C-S-1/25/0/0/4"}));
    for (const char* k : {"K100-A-S-1", "K100-B-S-1", "K100-C-S-1"}) {
        const QVariantMap b{{QStringLiteral("s"), QString::fromLatin1(k)}};
        // The input costs replace the lines of the older cards too, not just those of the new one.
        // The packaging line PST, which has no unsur, is not among the rows, although the raw
        // material line KMS1 without one is.
        EXPECT_EQ(sutun(QStringLiteral("select coalesce(unsur, ''), kod, oncelik from sss_kr_stokmaliyet "
                                       "where stokkod = :s order by kod"),
                        b),
                  (QStringList{"Enerji//0", "/KMS1/0", "Kumaş/KMS2/1"}))
            << k;
        // The input has no stations at this point, so replacing means deleting: ESKI disappears
        // from K100-A-S-1.
        EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_stokistasyon where stokkod = :s"), b), 0) << k;
        EXPECT_EQ(sutun(QStringLiteral("select mal_toptutar_0, mal_toptutar_1 from sss_kr_stokkart where stokkod = :s"), b),
                  (QStringList{"98.8/4.5"}))
            << k;
    }

    // a model without lines: a zero line in every list, in list order
    exec(QStringLiteral("delete from sss_pr_detfiyatliste"));
    g.istasyonlar = {{1, QStringLiteral("DIKIM"), QStringLiteral("TL"), 12.5, QStringLiteral("F01")}};
    // An empty value list creates no card, so this call does nothing but copy onto the three that
    // exist. With 3 lists and 3 cards that makes the 9 price lines counted below, and the single
    // station appears once on each card.
    YeniNitelikStokService(dm).olustur(g, {});
    EXPECT_EQ(sutun(QStringLiteral("select listeno, tl1, eur from sss_pr_detfiyatliste "
                                   "where kod = 'K100-C-S-1' order by listeno")),
              (QStringList{"1/0/0", "2/0/0", "3/0/0"}));
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_pr_detfiyatliste")), 9);
    EXPECT_EQ(sutun(QStringLiteral("select stokkod, sirano, istasyonkod, tutar, vfason "
                                   "from sss_kr_stokistasyon order by stokkod")),
              (QStringList{"K100-A-S-1/1/DIKIM/12.5/F01", "K100-B-S-1/1/DIKIM/12.5/F01", "K100-C-S-1/1/DIKIM/12.5/F01"}));
}

TEST_F(YeniNitelikStokTest, SnapshotOfTheStoredModelCarriesItsAccountsAndCostLines)
{
    // Gives the model its sales and purchase accounts but no discount accounts, so the snapshot is
    // expected to mix the model's own values with the kind's defaults.
    exec(QStringLiteral("update sss_kr_modelkart set satishesapno = '600.09.00009', alishesapno = '153.09.00009', "
                        "mal_toptutar_0 = 55, mmohammadde = 'Pamuk' where modelkod = 'K100'"));
    insert(QStringLiteral("sss_kr_cinsmaliyet"), {{QStringLiteral("cinskod"), QStringLiteral("TSHIRT")}, {QStringLiteral("unsur"), QStringLiteral("Kumaş")},
                                                  {QStringLiteral("unsurtip"), QStringLiteral("H")}});
    insert(QStringLiteral("sss_kr_modelmaliyet"), {{QStringLiteral("modelkod"), QStringLiteral("K100")}, {QStringLiteral("unsur"), QStringLiteral("Kumaş")},
                                                   {QStringLiteral("kod"), QStringLiteral("KMS7")}, {QStringLiteral("miktar"), 1.4},
                                                   {QStringLiteral("bf"), 90}, {QStringLiteral("pb"), QStringLiteral("TL")},
                                                   {QStringLiteral("oncelik"), 1}});
    // Builds the input from the database, with no model card open. A model code that does not
    // exist is refused with an exception, as the check with YOK shows, and does not yield an empty
    // input.
    const NitelikStokGirdisi g = NitelikStokGirdisi::kayittan(dm, QStringLiteral("K100"));
    auto f = sihirbaz(g);
    EXPECT_EQ(f->EdtSatisHesapNo->text(), QStringLiteral("600.09.00009"));
    EXPECT_EQ(f->EdtSatisIskontoHesapNo->text(), QStringLiteral("610.01.00001"));
    isaretle(f->ClbNtlk[0], {"A"});
    isaretle(f->ClbNtlk[1], {"M"});
    isaretle(f->ClbNtlk[2], {"2"});
    f->cxButton1->click();
    EXPECT_EQ(sutun(QStringLiteral("select satishesapno, alishesapno, mal_toptutar_0, mmohammadde "
                                   "from sss_kr_stokkart where stokkod = 'K100-A-M-2'")),
              (QStringList{"600.09.00009/153.09.00009/55/Pamuk"}));
    EXPECT_EQ(sutun(QStringLiteral("select unsur, kod, miktar, oncelik from sss_kr_stokmaliyet "
                                   "where stokkod = 'K100-A-M-2'")),
              (QStringList{u8("Kumaş/KMS7/1.4/1")}));
    EXPECT_THROW(NitelikStokGirdisi::kayittan(dm, QStringLiteral("YOK")), NitelikStokRet);

    // the bulk barcode screen's opening through the registry, its accounts standing for the model's
    registerModelScreens();
    // Called with the dialog that the action opens, and does the user's part: shows it, ticks one
    // value in each list and starts the run. It is set before runAction, since the work has to
    // happen while the action is in progress.
    acilinca = [&](QDialog* d) {
        auto* w = qobject_cast<TFrmYeniRenkStok*>(d);
        ASSERT_NE(w, nullptr);
        w->show();
        EXPECT_EQ(w->EdtAlisIskontoHesapNo->text(), QStringLiteral("153.05.00005"));
        EXPECT_EQ(w->EdtSatisHesapNo->text(), QStringLiteral("600.09.00009"));
        isaretle(w->ClbNtlk[0], {"B"});
        isaretle(w->ClbNtlk[1], {"M"});
        isaretle(w->ClbNtlk[2], {"2"});
        w->cxButton1->click();
    };
    // A given account wins over the model's, but an account of blanks and separators counts as not
    // given, so 600.09.00009 stays. The first run has by now written 153.02.00001 to the model as
    // purchase discount account, and 153.05.00005 still takes its place.
    EXPECT_TRUE(Screens::runAction(QStringLiteral("YeniNitelikStok"),
                                   {{QStringLiteral("ModelKod"), QStringLiteral("K100")},
                                    {QStringLiteral("DefaultAlisIskontoHesapNo"), QStringLiteral("153.05.00005")},
                                    {QStringLiteral("DefaultSatisHesapNo"), QStringLiteral("   .  .     ")}}));
    EXPECT_EQ(acilan.size(), 1);
    EXPECT_TRUE(dm.AraOk);
    EXPECT_EQ(sutun(QStringLiteral("select alisiskontohesapno, satishesapno from sss_kr_stokkart where stokkod = 'K100-B-M-2'")),
              (QStringList{"153.05.00005/600.09.00009"}));
}

TEST_F(YeniNitelikStokTest, TwoWorkstationsOnOneKindNeverShareABarcode)
{
    insert(QStringLiteral("sss_kr_modelkart"), {{QStringLiteral("modelkod"), QStringLiteral("K200")},
                                                {QStringLiteral("cinskod"), QStringLiteral("TSHIRT")},
                                                {QStringLiteral("unvan"), QStringLiteral("BASIC")}});
    std::string hata[2];
    // Each thread opens a session with connections of its own, as two workstations would, and
    // works on its own model. The counter row of the shared kind is where they meet.
    const auto isci = [&](int i) {
        try {
            TDm oturum;
            oturum.openConnections(company.params());
            oturum.glbBarkodTipi = QStringLiteral("CODE128");
            oturum.glbFirmaKodu = QStringLiteral("007");
            NitelikStokGirdisi g = girdi();
            g.modelKod = i == 0 ? QStringLiteral("K100") : QStringLiteral("K200");
            YeniNitelikStokService s(oturum);
            // one value at a time: many short runs that overlap
            for (const char* renk : {"A", "B", "C"})
                for (const char* beden : {"M", "S"})
                    s.olustur(g, {{QString::fromLatin1(renk)}, {QString::fromLatin1(beden)}, {"1", "2"}});
        } catch (const Error& e) {
            // An exception that leaves a thread function ends the whole program, so the text is
            // kept and checked after the join. Each thread writes its own slot, so no lock is
            // needed.
            hata[i] = e.message().toStdString();
        }
    };
    std::thread t1(isci, 0), t2(isci, 1);
    t1.join();
    t2.join();
    ASSERT_EQ(hata[0], "");
    ASSERT_EQ(hata[1], "");
    // Two threads with 3 x 2 runs of two cards make 24. The next line counts distinct barcodes and
    // must give the same number.
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_stokkart where cinskod = 'TSHIRT'")), 24);
    EXPECT_EQ(say(QStringLiteral("select count(distinct barkod) from sss_kr_stokkart where cinskod = 'TSHIRT'")), 24);
    // Twelve runs take three numbers each, two used and one skipped: 7 + 36 = 43. A lower value
    // would mean that one run had overwritten the counter of another.
    EXPECT_EQ(sonBarkod(), 7 + 12 * 3) << "every run skips one number";
}

TEST_F(YeniNitelikStokTest, DeletingAListedCodeTakesItsCopiesUnlessItHasMovements)
{
    // Gives each code one row in each of four tables: card, cost, station and price line. The sum
    // in kalan() is therefore 4 for an untouched code and 0 for one deleted completely.
    for (const char* k : {"K100-A-S-1", "K100-B-S-1"}) {
        const QString kod = QString::fromLatin1(k);
        stokKart(kod, QStringLiteral("TSHIRT"), {{QStringLiteral("modelkod"), QStringLiteral("K100")}});
        insert(QStringLiteral("sss_kr_stokmaliyet"), {{QStringLiteral("stokkod"), kod}, {QStringLiteral("unsur"), QStringLiteral("Kumaş")}});
        insert(QStringLiteral("sss_kr_stokistasyon"), {{QStringLiteral("stokkod"), kod}, {QStringLiteral("sirano"), 1},
                                                       {QStringLiteral("istasyonkod"), QStringLiteral("DIKIM")}});
        insert(QStringLiteral("sss_pr_detfiyatliste"), {{QStringLiteral("listeno"), 1}, {QStringLiteral("kod"), kod}});
    }
    // A goods receipt for the second code; this is the movement that must block its deletion.
    malGiris(1, QStringLiteral("D1"), {{QStringLiteral("K100-B-S-1"), 3}});
    auto f = sihirbaz(girdi());
    ASSERT_EQ(metinler(f->LbStoklar), (QStringList{"K100-A-S-1", "K100-B-S-1"}));
    const auto kalan = [&](const char* kod) {
        const QVariantMap b{{QStringLiteral("s"), QString::fromLatin1(kod)}};
        return say(QStringLiteral("select count(*) from sss_kr_stokkart where stokkod = :s"), b) +
               say(QStringLiteral("select count(*) from sss_kr_stokmaliyet where stokkod = :s"), b) +
               say(QStringLiteral("select count(*) from sss_kr_stokistasyon where stokkod = :s"), b) +
               say(QStringLiteral("select count(*) from sss_pr_detfiyatliste where kod = :s"), b);
    };
    f->LbStoklar->setCurrentRow(0);
    // The double-click acts on the current row and asks first. With No the four rows stay, and the
    // list still has the code for the second attempt.
    script.answer(DlgButton::No);
    f->LbStoklarDblClick();
    EXPECT_EQ(kalan("K100-A-S-1"), 4);
    script.answer(DlgButton::Yes);
    f->LbStoklarDblClick();
    EXPECT_EQ(script.lastShown(), u8("Stok Kodu Silmek İstediğinize Emin Misiniz?"));
    EXPECT_EQ(kalan("K100-A-S-1"), 0);
    EXPECT_EQ(metinler(f->LbStoklar), (QStringList{"K100-B-S-1"}));

    // The deleted code has left the list, so row 0 is now K100-B-S-1. No answer is queued for it.
    f->LbStoklar->setCurrentRow(0);
    // The refusal shows its message and then leaves by throwing Abort, so a caller must expect an
    // exception here and not a return value.
    EXPECT_THROW(f->LbStoklarDblClick(), Abort);
    EXPECT_EQ(script.lastShown(), u8("StokKod ile İşlemler Var!Silemezsiniz!"));
    EXPECT_EQ(kalan("K100-B-S-1"), 4);
    // Both queued answers were used, so the question was really asked each time for the first
    // code.
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(YeniNitelikStokTest, CombinationsWalkTheListsWithTheFirstVaryingSlowest)
{
    const auto kodlar = [](const QList<QStringList>& l) {
        QStringList s;
        for (const auto& k : YeniNitelikStokService::kombinasyonlar(QStringLiteral("M"), QStringLiteral("U"), l))
            s << k.stokKod;
        return s;
    };
    // 2 x 2 values give four codes: A is kept while M and S pass, then B follows. The order
    // matters because barcodes are handed out along this list.
    EXPECT_EQ(kodlar({{"A", "B"}, {"M", "S"}}), (QStringList{"M-A-M", "M-A-S", "M-B-M", "M-B-S"}));
    EXPECT_EQ(kodlar({{"A"}, {}, {"1"}}), QStringList{}) << "a list without a ticked value gives no combination";
    // A plain product over no lists would give one combination, the bare model code M; the
    // expected result is none, so no card can be made without attribute values.
    EXPECT_EQ(kodlar({}), QStringList{}) << "a kind without attributes creates nothing";
    // Five lists are as many as the form shows. The two values of the last list give two codes
    // that differ in their last part alone.
    EXPECT_EQ(kodlar({{"1"}, {"2"}, {"3"}, {"4"}, {"5", "6"}}), (QStringList{"M-1-2-3-4-5", "M-1-2-3-4-6"}));
}

} // namespace
