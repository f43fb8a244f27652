/*
 * Drives the dialog that edits a product kind's properties and its cost and quality templates, and
 * checks what a save leaves in the database. The tests share one path: the fixture seeds two kinds
 * and two accounts, ac() opens the dialog on GOMLEK, the test fills widgets and tables, clicks
 * BtnTamam, then reads back through kolon() or a direct query. A save that goes through closes the
 * dialog silently, while a refused one leaves it open with one message and the stored data
 * unchanged. The account lookup is checked separately, first through its SQL and then through a
 * window class that answers for the user.
 */
#include "core/Dm.h"
#include "platform/MemTable.h"
#include "products/CinsNitelikleri.h"
#include "products/CinsNitelikleriService.h"
#include "platform/GridView.h"
#include "products/tests/NitelikFixture.h"

#include <QFile>

using namespace talvo;
using namespace talvo::testing;

namespace {

class CinsNitelikleriTest : public NitelikTest {
protected:
    void SetUp() override
    {
        NitelikTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so it has to be
        // asked for here before more rows are inserted.
        if (HasFatalFailure())
            return;
        cins(QStringLiteral("GOMLEK"), QStringLiteral("Gömlek"));
        cins(QStringLiteral("KUMAS"), QStringLiteral("Kumaş"));
        exec(QStringLiteral("update sss_kr_cins set sonbarkod = 60, barkodayrac = 3 where cinskod = 'GOMLEK'"));
        // The two accounts differ in flgalt: 600.01.00001 has 1 and is accepted for sales, while
        // 600.01 has 0 and is refused although it is active and lies under the same root 600.
        exec(QStringLiteral("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values "
                            "('600.01.00001', 'Yurt İçi Satışlar', 1, 1)"));
        exec(QStringLiteral("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values "
                            "('600.01', 'Satışlar', 0, 1)"));
        dm.Satis = QStringLiteral("600");
        // dm keeps the kinds in memory lists, so they are filled after both kinds exist; the first
        // test finds GOMLEK in them by position.
        dm.FillCinsList();
    }
    // Each call builds a new dialog, so what a second one shows was read from the database and is
    // not left over in a widget. The kind is set before show(), so the dialog knows which record
    // it is for when it appears.
    std::unique_ptr<TFCinsNitelikleri> ac()
    {
        auto f = std::make_unique<TFCinsNitelikleri>();
        f->CinsKod = QStringLiteral("GOMLEK");
        f->CinsUnvan = QStringLiteral("Gömlek");
        f->show();
        return f;
    }
    // The column name goes into the SQL text because an identifier cannot be a bound value;
    // callers pass literal names.
    QVariant kolon(const char* c)
    {
        return deger(QStringLiteral("select %1 from sss_kr_cins where cinskod = 'GOMLEK'").arg(QString::fromLatin1(c)));
    }
};

} // namespace

TEST_F(CinsNitelikleriTest, PropertiesAndTemplatesAreStoredAndReadBack)
{
    auto f = ac();
    EXPECT_EQ(f->ed_SonBarkod->text(), QStringLiteral("60"));
    EXPECT_EQ(f->hesapEdit[0]->displayText(), QStringLiteral("   .  .     ")) << "an empty account shows the blank mask";
    f->hesapEdit[0]->setText(QStringLiteral("600.01.00001"));
    EXPECT_EQ(f->hesapUnvan[0]->text(), u8("Yurt İçi Satışlar"));
    f->chb_Satilabilir->setChecked(true);
    f->chb_uretilebilir->setChecked(true);
    // The list position itself is what gets stored: index 2 is expected as flg_barkod 2 and comes
    // back as index 2.
    f->cb_BarkodTakibi->setCurrentIndex(2);
    f->ed_SKFMKUzunluk->setText(QStringLiteral("12"));
    // Four cost rows go in and three are stored, because the third has no name. The types are
    // given both as full words and as a single letter, and the currency in lower case, to show
    // that the save brings them to one form.
    f->mtMaliyet->appendRow(QVariantList{QStringLiteral("Kumaş"), QStringLiteral("KUMAS"), QStringLiteral("HamMadde"), 1.5, 120.0, QStringLiteral("usd")});
    f->mtMaliyet->appendRow(QVariantList{QStringLiteral("Genel"), QStringLiteral("DIGER"), QStringLiteral("GenelGider"), 0.0, 10.0, QStringLiteral("TL")});
    f->mtMaliyet->appendRow(QVariantList{QString(), QStringLiteral("DIGER"), QStringLiteral("G"), 0.0, 0.0, QString()});
    const int tipli = f->mtMaliyet->appendRow(QVariantList{QStringLiteral("Astar"), QStringLiteral("DIGER"), QString(), 1.0, 2.0, QStringLiteral("TL")});
    // Setting the cell after the row exists follows the path of a user's edit: the full word turns
    // into its letter at once, before any save.
    f->mtMaliyet->setValue(tipli, QStringLiteral("UnsurTip"), QStringLiteral("YardımcıMalzemeler"));
    EXPECT_EQ(f->mtMaliyet->value(tipli, QStringLiteral("UnsurTip")).toString(), QStringLiteral("Y")) << "shown as stored";
    // The unit is typed as "cm" and stored as "Cm". With required = 1, minimum 3 and maximum 5,
    // the joined columns read "Cm135" below.
    f->mtKalite->appendRow(QVariantList{QStringLiteral("Dikiş Sıklığı"), 4, QStringLiteral("cm"), true, 3, 5});
    f->mtKalite->appendRow(QVariantList{QString(), 1, QStringLiteral("Kg"), false, 0, 0});
    f->BtnTamam->click();
    EXPECT_TRUE(script.shown().isEmpty()) << qPrintable(script.lastShown());
    EXPECT_FALSE(f->isVisible());

    EXPECT_EQ(kolon("defaultsatishesapno").toString(), QStringLiteral("600.01.00001"));
    EXPECT_EQ(kolon("defaultalishesapno").toString(), QString()) << "a blank mask is stored empty";
    EXPECT_EQ(kolon("flg_satilabilir").toString(), QStringLiteral("1"));
    EXPECT_EQ(kolon("flg_alinabilir").toString(), QStringLiteral("0"));
    EXPECT_EQ(kolon("flg_barkod").toInt(), 2);
    EXPECT_EQ(kolon("skfmk_unvanuzunluk").toInt(), 12);
    // The last barcode was shown but not edited, so the seeded 60 must survive the save.
    EXPECT_EQ(kolon("sonbarkod").toInt(), 60);
    EXPECT_EQ(dm.SLCinsList_FlgSatilabilir.value(dm.SLCinsList_Kod.indexOf(QStringLiteral("GOMLEK"))),
              QStringLiteral("1"))
        << "the kind cache is refreshed";
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_cinsmaliyet")), 3) << "a row without a name is dropped";
    // Type and currency are joined to check both at once: GenelGider became "G", and "G" with "TL"
    // gives "GTL".
    EXPECT_EQ(deger(QStringLiteral("select unsurtip || default_pb from sss_kr_cinsmaliyet where unsur = 'Genel'")).toString(),
              QStringLiteral("GTL"));
    EXPECT_EQ(deger(QStringLiteral("select default_pb from sss_kr_cinsmaliyet where mcinskod = 'KUMAS'")).toString(),
              QStringLiteral("USD"));
    EXPECT_EQ(deger(QStringLiteral("select birim || zorunlu || default_min || default_max from sss_kr_cinskalite")).toString(),
              QStringLiteral("Cm135"));

    auto g = ac();
    // The stored rows come back sorted by name as Astar, Genel, Kumaş, so index 1 is Genel
    // although it was not the second row by name when entered.
    ASSERT_EQ(g->mtMaliyet->rowCount(), 3);
    EXPECT_EQ(g->mtMaliyet->value(1, QStringLiteral("UnsurAdi")).toString(), QStringLiteral("Genel")) << "by name";
    EXPECT_EQ(g->mtMaliyet->value(1, QStringLiteral("UnsurTip")).toString(), QStringLiteral("G"));
    EXPECT_TRUE(g->chb_Satilabilir->isChecked());
    EXPECT_FALSE(g->chb_alinabilir->isChecked());
    EXPECT_EQ(g->cb_BarkodTakibi->currentIndex(), 2);
    EXPECT_TRUE(g->mtKalite->value(0, QStringLiteral("Zorunlu")).toBool());
}

TEST_F(CinsNitelikleriTest, AnUntouchedLastBarcodeKeepsWhatAnotherWorkstationDrew)
{
    // The dialog has to be open before the other connection writes: it holds 60 on screen while
    // the database moves on to 64, and a plain write of the screen value would put 60 back and
    // hand out numbers twice.
    auto f = ac();
    // another workstation hands out barcodes meanwhile
    TDm other;
    other.DbYolu = company.path();
    other.Acilis();
    other.DbWrite.exec(QStringLiteral("update sss_kr_cins set sonbarkod = 64 where cinskod = 'GOMLEK'"));
    f->BtnTamam->click();
    EXPECT_EQ(kolon("sonbarkod").toInt(), 64);

    // typed, it is written, but never below what is stored
    auto g = ac();
    // Stored is 64, so a typed 50 changes nothing, while the typed 80 further down is higher and
    // is written.
    g->ed_SonBarkod->setText(QStringLiteral("50"));
    g->BtnTamam->click();
    EXPECT_EQ(kolon("sonbarkod").toInt(), 64);
    auto h = ac();
    h->ed_SonBarkod->setText(QStringLiteral("80"));
    h->BtnTamam->click();
    EXPECT_EQ(kolon("sonbarkod").toInt(), 80);
}

TEST_F(CinsNitelikleriTest, ALetterInANumberFailsTheWholeSave)
{
    // One stored cost row serves as a witness: the dialog's table is emptied before each failing
    // save, so the row would be gone if the templates were written ahead of the bad number.
    exec(QStringLiteral("insert into sss_kr_cinsmaliyet (cinskod, unsur, unsurtip) values ('GOMLEK', 'Astar', 'Y')"));
    for (const char* edit : {"ed_SonBarkod", "ed_BarkodAyrac", "ed_SKFMKUzunluk"}) {
        auto f = ac();
        f->chb_Satilabilir->setChecked(true);
        f->mtMaliyet->clear();
        f->findChild<QLineEdit*>(QString::fromLatin1(edit))->setText(QStringLiteral("6a"));
        // Cleared just before the click, so that the count of one message belongs to this save
        // alone.
        script.clearShown();
        f->BtnTamam->click();
        ASSERT_EQ(script.shown().size(), 1) << edit;
        EXPECT_TRUE(script.lastShown().startsWith(u8("İşlem başarısız.\nEConvertError ... "))) << qPrintable(script.lastShown());
        EXPECT_TRUE(f->isVisible());
        // The flag was ticked on screen but must still be 0 in the database, which shows that
        // valid fields are not saved when one number cannot be read.
        EXPECT_EQ(kolon("flg_satilabilir").toString(), QStringLiteral("0")) << edit;
        EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_cinsmaliyet")), 1) << edit;
    }
    auto f = ac();
    f->ed_BarkodAyrac->clear();
    f->BtnTamam->click();
    EXPECT_TRUE(script.lastShown().startsWith(u8("İşlem başarısız."))) << "an empty number is no number";
}

TEST_F(CinsNitelikleriTest, BadTemplateRowsAndAccountsAreRefusedWithAMessage)
{
    // One refused input: hazirla puts a single fault into an open dialog, and mesaj is the
    // complete text expected for it, so a second message or a different wording fails the case.
    struct Durum {
        std::function<void(TFCinsNitelikleri&)> hazirla;
        const char* mesaj;
    };
    // The first account lies under the right root but has flgalt 0. The second has flgalt 1 but
    // lies under 600, while purchases accept 150 and 153. The quality rows "Boy" and "BOY" count
    // as the same name, and the message quotes the later spelling.
    const Durum durumlar[] = {
        {[](TFCinsNitelikleri& f) { f.hesapEdit[0]->setText(QStringLiteral("600.01")); },
         "Satış Hesap No: 600.01 bu alana uygun, aktif bir alt hesap değil!"},
        {[](TFCinsNitelikleri& f) { f.hesapEdit[2]->setText(QStringLiteral("600.01.00001")); },
         "Alış Hesap No: 600.01.00001 bu alana uygun, aktif bir alt hesap değil!"},
        {[](TFCinsNitelikleri& f) {
             f.mtMaliyet->appendRow(QVariantList{QStringLiteral("Astar"), QStringLiteral("DIGER"), QStringLiteral("Gider"), 0.0, 0.0, QString()});
         },
         "\"Astar\" unsurunun tipi HamMadde, YardımcıMalzemeler, AmbalajMalzemeleri, GenelGider olmalıdır!"},
        {[](TFCinsNitelikleri& f) {
             f.mtMaliyet->appendRow(QVariantList{QStringLiteral("Astar"), QStringLiteral("YOK"), QStringLiteral("H"), 0.0, 0.0, QString()});
         },
         "\"Astar\" unsurunun cinsi \"YOK\" tanımlı değil!"},
        {[](TFCinsNitelikleri& f) {
             f.mtKalite->appendRow(QVariantList{QStringLiteral("Boy"), 0, QStringLiteral("Kg"), false, 0, 0});
             f.mtKalite->appendRow(QVariantList{QStringLiteral("BOY"), 0, QStringLiteral("Kg"), false, 0, 0});
         },
         "Kalite kontrolde \"BOY\" unsuru birden fazla!"},
    };
    // Set before the dialogs are opened, so that the purchase field has roots to check against;
    // SetUp gives roots for sales only.
    dm.Alis = QStringLiteral("150,153");
    for (const Durum& d : durumlar) {
        auto f = ac();
        // A valid change is made next to each fault, so the check for 0 at the end of the loop can
        // tell a refused save from a partial one.
        f->chb_Satilabilir->setChecked(true);
        d.hazirla(*f);
        script.clearShown();
        f->BtnTamam->click();
        EXPECT_EQ(script.shown(), QStringList{u8(d.mesaj)});
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(kolon("flg_satilabilir").toString(), QStringLiteral("0"));
    }
}

TEST_F(CinsNitelikleriTest, AccountLookupOffersPostingAccountsUnderTheRoleRoots)
{
    // Two roots in one comma-separated setting; the query must hold a prefix condition of its own
    // for 610 instead of matching the whole text.
    dm.SatisIskonto = QStringLiteral("610,611");
    const QString sql = CinsNitelikleriService(dm).hesapSorgusu(CinsNitelikleriService::SatisIskonto);
    EXPECT_TRUE(sql.contains(QStringLiteral("hesapno like ('610%')"))) << qPrintable(sql);
    EXPECT_TRUE(sql.contains(QStringLiteral("flgalt = 1 and aktif = 1")));
    // Full type names map to their letter and a single letter is accepted in lower case. Text that
    // merely begins like a known type, such as "Hammadde X", gives "?" and is not cut down to "H".
    EXPECT_EQ(CinsNitelikleriService::unsurTipKodu(QStringLiteral("GenelGider")), QStringLiteral("G"));
    EXPECT_EQ(CinsNitelikleriService::unsurTipKodu(u8("YardımcıMalzemeler")), QStringLiteral("Y"));
    EXPECT_EQ(CinsNitelikleriService::unsurTipKodu(QStringLiteral("a")), QStringLiteral("A"));
    EXPECT_EQ(CinsNitelikleriService::unsurTipKodu(QStringLiteral("Hammadde X")), QStringLiteral("?"));
}

namespace {

// The lookup dialog as the data module sees it: records what it was asked, picks a row.
class SecenPencere : public TDm::ArabulPencere {
public:
    SecenPencere() { grid = new GridView(&form, QStringLiteral("dbg")); grid->addColumn(QStringLiteral("c1"), QStringLiteral("hesapno")); }
    GridView* aramaIzgarasi() override { return grid; }
    QWidget* pencere() override { return &form; }
    void AramaHazirla(int, const QString& f, bool) override { filtre = f; }
    // Answers as if the user had picked a row at once: AraOk is set and the account code is the
    // first value. The SQL is kept so the test can see which accounts would have been offered.
    TDm::ArabulSonuc Goster(const QString& s, const QStringList&, const QString&, const QString&) override
    {
        sql = s;
        TDm::ArabulSonuc r;
        r.AraOk = true;
        r.degerler = QStringList{QStringLiteral("600.01.00001")};
        return r;
    }
    QWidget form;
    GridView* grid;
    // Starts as "-" so that an empty filter can be told from one that was never passed: the test
    // expects empty, which holds only after AramaHazirla has run.
    QString filtre = QStringLiteral("-"), sql;
};

} // namespace

TEST_F(CinsNitelikleriTest, TheAccountLookupFillsTheEditWithTheChosenAccount)
{
    SecenPencere pencere;
    // The hook is static and the lambda refers to a local window, so it must be set back to null
    // before this test ends; otherwise a later lookup would call into a destroyed object.
    TDm::onArabulPenceresi = [&](int) -> TDm::ArabulPencere* { return &pencere; };
    auto f = ac();
    f->HesapAra(CinsNitelikleriService::Satis);
    TDm::onArabulPenceresi = nullptr;
    // Removes the grid settings file, so that a lookup here leaves nothing on disk for later
    // tests.
    QFile::remove(dm.GridIniYolu());
    EXPECT_TRUE(pencere.filtre.isEmpty()) << "a blank mask filters nothing: " << qPrintable(pencere.filtre);
    EXPECT_TRUE(pencere.sql.contains(QStringLiteral("hesapno like ('600%')"))) << qPrintable(pencere.sql);
    // The chosen code reaches the edit, and the account's name follows it into the label, just as
    // when the code is typed.
    EXPECT_EQ(f->hesapEdit[0]->text(), QStringLiteral("600.01.00001"));
    EXPECT_EQ(f->hesapUnvan[0]->text(), u8("Yurt İçi Satışlar"));
}
