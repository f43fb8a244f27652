// The demo company as a new user meets it: nothing its settings name is missing from its chart,
// the attribute-stock wizard lists every kind's values in their defined order, and the prices
// a wizard run gives a new card reach the purchase, the sale and the till, where the store's
// walk-in customer can be sold to, with the preferences a new user has never set.
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/testing/EnvVar.h"
#include "platform/testing/TestDb.h"
#include "pos/HizliSatis.h"
#include "pos/HizliSatisArayuz.h"
#include "pos/HizliSatisDialoglari.h"
#include "pos/HizliSatisService.h"
#include "products/NitelikOrtak.h"
#include "products/YeniNitelikStok.h"
#include "purchasing/SatinAlmaService.h"
#include "sales/SatisSatirService.h"
#include "schema/DemoDenetimi.h"
#include "schema/SchemaUpdater.h"
#include "shell/MenuServicePrefs.h"

#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvo;
using talvo::testing::EnvVar;
using talvo::testing::TempCompanyDb;

namespace {

// Opens a temporary company filled with the demo rows. It replaces process-wide state for the
// length of a test (Dm, userPrefs() and the two modalGoster hooks), and TearDown puts that state
// back.
class DemoSirketTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dm.DbYolu = company.path();
        dm.Acilis();
        ASSERT_TRUE(dm.Acik());
        dm.glbKullaniciAdi = QStringLiteral("Talvo");
        // QTemporaryDir::path() has no trailing slash, so one is added.
        dm.ExeYolu = veri.path() + QLatin1Char('/');
        Dm = &dm;
        // The demo rows are written through dm.DbWrite, so the database has to be open by now.
        SchemaUpdater::update(dm.DbWrite, SchemaKind::Demo);
        // userPrefs() returns a reference to shared state, so the old values are copied before
        // they are overwritten.
        eski = userPrefs();
        userPrefs() = UserPrefs();   // a new user: nothing set
        // A real exec() would wait for a user. Windows of the products folder come back as
        // rejected at once, while those of the till are handed to cevap, or rejected when the test
        // has set none.
        nitelik::modalGoster = [](QDialog*) { return 0; };
        pos::modalGoster = [this](QDialog* d) { return cevap ? cevap(d) : int(QDialog::Rejected); };
    }
    void TearDown() override
    {
        // The till's hook captured this fixture and must not outlive it, so both hooks go back to
        // plain exec().
        nitelik::modalGoster = [](QDialog* d) { return d->exec(); };
        pos::modalGoster = [](QDialog* d) { return d->exec(); };
        userPrefs() = eski;
        Dm = nullptr;
    }
    // Returns the first column of every row, in the order the query gives.
    QStringList sutun(const QString& sql, const QVariantMap& b = {})
    {
        QStringList out;
        SqlQuery q = dm.DbBaglanti.query(sql);
        q.bindAll(b).exec();
        while (q.next())
            out << q.value(0).toString();
        return out;
    }
    static QStringList metinler(const QListWidget* l)
    {
        QStringList out;
        for (int i = 0; i < l->count(); ++i)
            out << l->item(i)->text();
        return out;
    }

    TempCompanyDb company;
    TDm dm;
    QTemporaryDir veri;
    // Built from veri.path(), so veri has to stay declared above it: members are initialised in
    // declaration order.
    EnvVar veriKlasoru{"TALVO_DATA_DIR", veri.path().toUtf8().constData()};
    UserPrefs eski;
    std::function<int(QDialog*)> cevap;
};

} // namespace

TEST_F(DemoSirketTest, NothingNamedIsMissingAndTheWizardListsEveryKindInItsOrder)
{
    EXPECT_EQ(demoEksikleri(dm.DbWrite), QStringList()) << "the demo build checks the same";

    const QStringList cinsler = sutun(QStringLiteral("select cinskod from sss_kr_cins order by cinskod"));
    // Keeps the loop below from passing over an empty or nearly empty list.
    ASSERT_GE(cinsler.size(), 6);
    for (const QString& cins : cinsler) {
        SCOPED_TRACE(cins.toStdString());
        TFrmYeniRenkStok f;
        // The kind is set before show(), since the lists are checked right after it.
        f.Girdi.cinsKod = cins;
        f.show();
        // The position in nitelikno order is the index i of both the label LbNtlk[i] and the value
        // list ClbNtlk[i].
        const QStringList nitelikler = sutun(
            QStringLiteral("select nitelikkod from sss_kr_cinsnitelik where cinskod = :c order by nitelikno"),
            {{QStringLiteral("c"), cins}});
        ASSERT_FALSE(nitelikler.isEmpty());
        for (int i = 0; i < nitelikler.size(); ++i) {
            EXPECT_EQ(f.LbNtlk[i]->text(), nitelikler[i]);
            // Values follow numara, and verikod decides between equal numbers.
            const QStringList sirali = sutun(QStringLiteral("select verikod from sss_kr_cinsnitelikveri where cinskod = :c "
                                                            "and nitelikkod = :n order by numara, verikod"),
                                             {{QStringLiteral("c"), cins}, {QStringLiteral("n"), nitelikler[i]}});
            EXPECT_FALSE(sirali.isEmpty()) << qPrintable(nitelikler[i]);
            EXPECT_EQ(metinler(f.ClbNtlk[i]), sirali) << qPrintable(nitelikler[i]);
        }
        // A check with literal values, independent of the query above: alphabetical order would
        // give L, M, S, XL, XXL.
        if (cins == QLatin1String("GOMLEK")) {
            EXPECT_EQ(metinler(f.ClbNtlk[1]), (QStringList{"S", "M", "L", "XL", "XXL"})) << "sizes, not the alphabet";
        }
    }
}

TEST_F(DemoSirketTest, AWizardCardsPricesReachThePurchaseTheSaleAndTheTillOfAWalkInCustomer)
{
    DialogScript script;
    // Starts from what is stored for GM002 and sets only the first purchase and sale price, 100
    // and 250. These two numbers are followed through the rest of the test.
    NitelikStokGirdisi g = NitelikStokGirdisi::kayittan(dm, QStringLiteral("GM002"));
    g.alisFiyat[0] = 100;
    g.satisFiyat[0] = 250;
    {
        TFrmYeniRenkStok f;
        f.Girdi = g;
        f.show();
        // The first value of each of the three lists is ticked, and together they form the tail of
        // the new card's code, GM002-BEYAZ-S-KLASIK.
        for (int i = 0; i < 3; ++i)
            f.ClbNtlk[i]->item(0)->setCheckState(Qt::Checked);   // BEYAZ, S, KLASIK
        f.cxButton1Click();
        ASSERT_TRUE(f.tamamlandi()) << qPrintable(script.shown().join(u'|'));
    }
    const QString stok = QStringLiteral("GM002-BEYAZ-S-KLASIK");
    // The barcode is read back from the stored card because the till is given the barcode, not the
    // stock code.
    const QString barkod =
        dm.DbBaglanti.scalar(QStringLiteral("select barkod from sss_kr_stokkart where stokkod = :s"), {{QStringLiteral("s"), stok}})
            .toString();
    ASSERT_FALSE(barkod.isEmpty());

    // the documents' price sources as a new user has them: nothing chosen
    const UserPrefs& p = userPrefs();
    EXPECT_DOUBLE_EQ(SatisSatirService(dm).stokKodFiyat(stok, QStringLiteral("TL"),
                                                        {p.SatisFiyat, p.SatisFiyatListe, p.SatisFiyatListeUSD,
                                                         p.SatisFiyatListeEUR}),
                     250);
    // The answer is 0, not the 250 TL converted to dollars.
    EXPECT_DOUBLE_EQ(SatisSatirService(dm).stokKodFiyat(stok, QStringLiteral("USD"), {}), 0) << "no USD column on the card";
    EXPECT_DOUBLE_EQ(SatinAlmaService(dm, satinAlmaBelgesi()).StokKodFiyat(stok, QStringLiteral("TL")), 100);

    // the till: a new receipt is the walk-in customer's, the scanned card costs 250, and it saves
    // the store's warehouse; no desk of the user's own: the store names its desk
    dm.SLDepoKartYetki = {QStringLiteral("MAGAZA1")};
    dm.SLKasaKartYetki.clear();
    // The till gets a rate of 40 for today in each currency. "matching" updates a rate the demo
    // rows may already hold instead of adding a second one.
    for (const char* pb : {"USD", "EUR", "GBP"})
        dm.DbWrite.exec(QStringLiteral("update or insert into kurlar (tarih, parabirimi, aliskur, satiskur) "
                                       "values (current_date, :p, 40, 40) matching (tarih, parabirimi)"),
                        {{QStringLiteral("p"), QLatin1String(pb)}});
    TFHizliSatis till;
    till.show();
    till.BtnEkle->click();
    EXPECT_EQ(till.LblMusteriKodu->text(), QStringLiteral("M0900"));
    till.EdtBarkodNo->setText(barkod);
    till.BtnGiris->click();
    ASSERT_EQ(till.satis.mtSatis.rowCount(), 1);
    EXPECT_DOUBLE_EQ(till.satis.mtSatis.value(0, QStringLiteral("BCode")).toDouble(), 250);
    // Answers the windows the cash payment opens: the payment kind takes its first row, and the
    // amount is 250, the price of the one card, so the receipt is paid in full.
    cevap = [](QDialog* d) {
        if (auto* o = qobject_cast<TFHizliSatisOdemeTuru*>(d)) {
            o->LstOdemeTuru->setCurrentRow(0);
            o->BtnTamam->click();
            return int(QDialog::Accepted);
        }
        auto* t = qobject_cast<TFHizliSatisTutar*>(d);
        t->EdtTutar->setText(QStringLiteral("250"));
        t->BtnGiris->click();
        return t->result();
    };
    // The list is confirmed first, then the cash payment is entered, and only then is the receipt
    // saved.
    till.BtnListeyiOnayla->click();
    till.BtnNakit->click();
    // Drops earlier messages so that a failure below prints only what the save said.
    script.clearShown();
    till.BtnKaydet->click();
    // The form is expected to be back in Gozat after a save that worked.
    EXPECT_EQ(till.glbDurum, TFBaseHareket::Gozat) << qPrintable(script.shown().join(u'|'));
    EXPECT_EQ(dm.DbBaglanti.scalar(QStringLiteral("select count(*) from sss_hr_detperakende where stokkod = :s"),
                                   {{QStringLiteral("s"), stok}})
                  .toInt(),
              1);
    // The newest receipt carries a cash desk although the user's own desk list was cleared above,
    // so the number came from the store.
    EXPECT_EQ(dm.DbBaglanti.scalar(QStringLiteral("select first 1 nakit_kasano from sss_hr_basperakende order by hareketno desc"))
                  .toString(),
              QStringLiteral("100.01.00002"));
}
