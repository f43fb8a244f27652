// The warehouse card: save with its property rows and card right, the code that exists
// already, the movement guard and the delete that takes along what belongs to the
// warehouse, the figures, navigation and the picture.
#include "core/ResimServisi.h"
#include "platform/GridView.h"
#include "shell/MenuServicePrefs.h"
#include "stock/DepoKart.h"
#include "stock/DepoKartService.h"
#include "stock/tests/StockFixture.h"

#include <QTemporaryDir>

using namespace talvo;
using namespace talvo::testing;

namespace {

// Opens real cards on the test database and records which secondary dialogs they ask for, so a
// test can check that a dialog was requested without having to close it.
class DepoKartTest : public StockTest {
protected:
    // A card opened on the test's data module; the kinds dialog only noted.
    std::unique_ptr<TFrmDepoKart> kart()
    {
        auto f = std::make_unique<TFrmDepoKart>();
        // Both hooks are replaced before the card is shown. They capture the fixture, so a card
        // must not outlive its test; as a local unique_ptr it does not.
        f->cinsSecimiAc = [this](const QString& kod) { cinsAcilan << kod; };
        f->kullaniciListesiAc = [this](const QString& kod, const QString& tip) { listeAcilan << kod + '/' + tip; };
        f->show();
        return f;
    }
    // setText does not emit editingFinished, so the lookup that runs on leaving the code field is
    // not triggered here. The tests that save a code which already exists, or is created
    // meanwhile, depend on that.
    void yeni(TFrmDepoKart& f, const char* kod, const char* unvan)
    {
        f.BtnEkle->click();
        f.EdtDepoNo->setText(u8(kod));
        f.EdtUnvan->setText(u8(unvan));
    }
    QStringList cinsAcilan, listeAcilan;
};

} // namespace

TEST_F(DepoKartTest, ANewCardIsSavedWithItsPropertiesInGridOrderAndTheUsersCardRight)
{
    DialogScript script;
    auto f = kart();
    yeni(*f, "D1", "Merkez Depo");
    EXPECT_TRUE(f->CbAktif->isChecked());
    EXPECT_EQ(f->mt.rowCount(), 1) << "one empty property row is opened";
    f->EdtCalisan->setText(QStringLiteral("12"));
    f->EdtSemtiL->setText(u8("Merter / İstanbul"));
    f->mt.setValue(0, QStringLiteral("Veri"), QStringLiteral("Raf"));
    f->mt.setValue(0, QStringLiteral("Unvan"), QStringLiteral("40"));
    // A second filled row follows the one opened by BtnEkle, and the empty third one must not be
    // stored. The result is two rows, in the order of the grid.
    f->mt.appendRow(QVariantList{QStringLiteral("Alan"), QStringLiteral("500 m2")});
    f->mt.appendRow(QVariantList{});   // opened and left untouched
    f->BtnKaydet->click();
    EXPECT_TRUE(script.shown().isEmpty()) << qPrintable(script.lastShown());
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(cinsAcilan, QStringList{QStringLiteral("D1")}) << "the kinds dialog follows the save";

    SqlQuery q = dm->DbBaglanti.query(QStringLiteral(
        "select unvan, flgaktif, calisansayisi, semtil, syskullanici, tarih, extract(second from saat)"
        " from sss_kr_depo where depokod = 'D1'"));
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("Merkez Depo"));
    EXPECT_EQ(q.value(1).toInt(), 1);
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("12"));
    EXPECT_EQ(q.value(3).toString(), u8("Merter / İstanbul"));
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("ayse"));
    EXPECT_EQ(q.value(5).toDate(), QDate::currentDate());
    EXPECT_EQ(q.value(6).toInt(), 0) << "the time is kept to the minute";
    SqlQuery o = dm->DbBaglanti.query(
        QStringLiteral("select veri, unvan from sss_kr_depoozellik where depokod = 'D1' order by sirano"));
    o.exec();
    QStringList rows;
    while (o.next())
        rows << o.value(0).toString() + '=' + o.value(1).toString();
    // The rows are read by sirano, so this checks the stored sequence as well as the contents. The
    // untouched third row would appear as a lone equals sign.
    EXPECT_EQ(rows, (QStringList{QStringLiteral("Raf=40"), QStringLiteral("Alan=500 m2")}));
    // Saving also gives the saving user the right to the new card. Without it, a user limited to
    // certain warehouses could not open the card just created.
    EXPECT_EQ(satir("kartyetkileri", QStringLiteral("tip='DEPO' and kartno='D1' and kullaniciadi='ayse' and yetki=1")), 1);

    // a change keeps the code and the creation date and reopens the kinds dialog
    f->BtnDegistir->click();
    // The property rows, the kinds and the card rights are all stored under this code, so it
    // cannot be edited once the card exists.
    EXPECT_TRUE(f->EdtDepoNo->isReadOnly());
    f->EdtUnvan->setText(QStringLiteral("Ana Depo"));
    f->CbAktif->setChecked(false);
    f->BtnKaydet->click();
    EXPECT_EQ(deger(QStringLiteral("select unvan from sss_kr_depo where depokod = 'D1'")).toString(), QStringLiteral("Ana Depo"));
    EXPECT_EQ(sayi(QStringLiteral("select flgaktif from sss_kr_depo where depokod = 'D1'")), 0);
    EXPECT_EQ(deger(QStringLiteral("select sysupdkullanici from sss_kr_depo where depokod = 'D1'")).toString(), QStringLiteral("ayse"));
    EXPECT_EQ(cinsAcilan.size(), 2);
    // Still two after the second save, so the property rows are replaced or kept and not added
    // again. The count covers the whole table.
    EXPECT_EQ(satir("sss_kr_depoozellik"), 2);
}

TEST_F(DepoKartTest, EmptyCodeOrNameIsRefusedAndNothingIsWritten)
{
    DialogScript script;
    auto f = kart();
    struct Case {
        const char *kod, *unvan, *mesaj;
    };
    // A code of blanks only is treated like an empty one. The third case has a valid code, so the
    // refusal there comes from the name alone.
    const Case cases[] = {{"", "Depo", "Depo No Alanı Boş Olamaz"},
                          {"   ", "Depo", "Depo No Alanı Boş Olamaz"},
                          {"D1", "", "Ünvan Alanı Boş Olamaz"}};
    for (const Case& c : cases) {
        yeni(*f, c.kod, c.unvan);
        f->BtnKaydet->click();
        EXPECT_EQ(script.lastShown(), u8(c.mesaj)) << c.kod << '/' << c.unvan;
        EXPECT_EQ(f->glbDurum, TFBaseHareket::Ekle);
        // The refused card is still in add mode. It is cancelled so that the next case starts from
        // a fresh new card.
        f->BtnVazgec->click();
    }
    EXPECT_EQ(satir("sss_kr_depo"), 0);
    EXPECT_TRUE(cinsAcilan.isEmpty());
}

TEST_F(DepoKartTest, ACodeAnotherConnectionCreatedMeanwhileIsRefusedAndNothingIsWritten)
{
    DialogScript script;
    auto f = kart();
    yeni(*f, "D7", "Yeni Depo");
    f->mt.setValue(0, QStringLiteral("Veri"), QStringLiteral("Raf"));
    // another workstation saves D7 while the cursor is still in the code field
    DbConnection baska(QStringLiteral("baska"));
    // A connection of its own to the same company database, so the row arrives from outside the
    // card's connection, as from a second workstation.
    baska.open(company.params());
    baska.exec(QStringLiteral("insert into sss_kr_depo (depokod, unvan) values ('D7', 'Baskasi')"));
    f->BtnKaydet->click();
    EXPECT_EQ(script.lastShown(), u8("D7 Kodlu Depo Zaten Kayıtlı! Kayıt Yapılmadı."));
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Ekle);
    // The other user's name is still there: the save must not turn into an update of the existing
    // row. The property and right counts below show that nothing of the card was left behind
    // either.
    EXPECT_EQ(deger(QStringLiteral("select unvan from sss_kr_depo where depokod = 'D7'")).toString(), QStringLiteral("Baskasi"));
    EXPECT_EQ(satir("sss_kr_depoozellik"), 0);
    EXPECT_EQ(satir("kartyetkileri"), 0);
    EXPECT_TRUE(cinsAcilan.isEmpty());
}

TEST_F(DepoKartTest, LeavingTheCodeFieldOnAnExistingCodeShowsThatCard)
{
    depo("D1");
    auto f = kart();
    f->BtnEkle->click();
    yaz(f->EdtDepoNo, QStringLiteral("D1"));
    // Enter leaves the field, which starts the lookup. The new card is given up and the stored one
    // is shown in browse mode, so there is nothing to save.
    enter(f->EdtDepoNo);
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(f->EdtUnvan->text(), QStringLiteral("D1 DEPO"));
    EXPECT_FALSE(f->BtnKaydet->isEnabled());
}

TEST_F(DepoKartTest, AWarehouseWithAnyMovementIsNotDeleted)
{
    // Each case writes one kind of movement for D1; the name only labels a failing check.
    struct Case {
        const char* ad;
        std::function<void()> hareket;
    };
    const Case cases[] = {
        {"receipt", [this] { giris(1, "D1", "M1", 1); }},
        {"consumption", [this] { sarf(1, "D1", 1); }},
        {"transfer in", [this] {
             // D1 appears only as the receiving warehouse, with D2 as the sender. A guard that
             // looked at the sending column alone would let this delete pass.
             exec(QStringLiteral("insert into sss_hr_basnakil (hareketno, geldigidepokod, gittigidepokod, silindi)"
                                 " values (1, 'D2', 'D1', 0)"));
             exec(QStringLiteral("insert into sss_hr_detnakil (hareketno, sirano, stokkod, miktar) values (1, 1, 'S', 1)"));
         }},
    };
    for (const Case& c : cases) {
        // All cases run in one database, so the movements of the case before are removed first.
        // Otherwise a refusal could come from a leftover receipt and not from the movement under
        // test.
        exec(QStringLiteral("delete from sss_hr_detmalgiris"));
        exec(QStringLiteral("delete from sss_hr_basmalgiris"));
        exec(QStringLiteral("delete from sss_hr_detsarf"));
        exec(QStringLiteral("delete from sss_hr_bassarf"));
        exec(QStringLiteral("delete from sss_hr_detnakil"));
        exec(QStringLiteral("delete from sss_hr_basnakil"));
        exec(QStringLiteral("delete from sss_kr_depo"));
        depo("D1");
        c.hareket();
        DialogScript script;   // no question is asked
        auto f = kart();
        ASSERT_TRUE(f->KayitOku(QStringLiteral("D1")));
        f->BtnSil->click();
        // The list must hold this one message, so the movement check comes before the question
        // whether to delete.
        EXPECT_EQ(script.shown(), QStringList{DepoKartService::hareketVarMesaji()}) << c.ad;
        EXPECT_EQ(satir("sss_kr_depo"), 1) << c.ad;
        EXPECT_EQ(f->glbDurum, TFBaseHareket::Gozat);
    }
}

TEST_F(DepoKartTest, ADeleteTakesAlongWhatBelongsToTheWarehouseAndANewCardUnderItsCodeInheritsNothing)
{
    depo("D1");
    depo("D2");
    kullanici("veli", "Veli");
    // One row for each table that refers to a warehouse, with %1 as the place for its code. They
    // are filled in for D1 and for D2, and D2 shows that the delete is limited to one warehouse.
    const char* const tablolar[] = {
        "insert into sss_kr_depoozellik (depokod, sirano, veri, unvan) values ('%1', 1, 'Raf', '4')",
        "insert into sss_pr_depocinsleri (depokod, cinskod) values ('%1', 'K1')",
        "insert into sss_pr_depokritik (depokod, kullaniciadi) values ('%1', 'veli')",
        "insert into sss_pr_deponakil (depokod, kullaniciadi) values ('%1', 'veli')",
        "insert into kartyetkileri (tip, kartno, kullaniciadi, yetki) values ('DEPO', '%1', 'veli', 1)",
        "insert into sss_pr_kritik (cinskod, stokkod, depokod, miktar) values ('K1', 'S1', '%1', 5)",
        "insert into sss_pr_uyaridepolari (depokod) values ('%1')",
    };
    for (const char* d : {"D1", "D2"})
        for (const char* sql : tablolar)
            exec(QString::fromLatin1(sql).arg(QLatin1String(d)));
    DialogScript script;
    script.answer(DlgButton::Yes);
    auto f = kart();
    ASSERT_TRUE(f->KayitOku(QStringLiteral("D1")));
    f->BtnSil->click();
    EXPECT_EQ(script.shown(), QStringList{u8("Kayıtı Silmek İstediğinize Emin misiniz?")});
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Bos);
    for (const char* t : {"sss_kr_depo", "sss_kr_depoozellik", "sss_pr_depocinsleri", "sss_pr_depokritik",
                          "sss_pr_deponakil", "kartyetkileri", "sss_pr_kritik", "sss_pr_uyaridepolari"}) {
        // The rights table keeps the warehouse code in kartno, the other tables in depokod; strcmp
        // returns 0 for equal names.
        EXPECT_EQ(satir(t, QStringLiteral("%1 = 'D1'").arg(QLatin1String(strcmp(t, "kartyetkileri") == 0 ? "kartno" : "depokod"))), 0) << t;
        // Exactly one row of D2 remains in each table. A delete without the right condition would
        // leave 0 here while the check above still passed.
        EXPECT_EQ(satir(t, QStringLiteral("%1 = 'D2'").arg(QLatin1String(strcmp(t, "kartyetkileri") == 0 ? "kartno" : "depokod"))), 1) << t;
    }

    // D1 again: no properties, no approvers, only the new saver's right
    yeni(*f, "D1", "Yeni D1");
    f->BtnKaydet->click();
    // yeni leaves the opened property row empty, so nothing is stored for it and the saved card
    // shows no rows. Any row here would come from the deleted D1.
    EXPECT_EQ(f->mt.rowCount(), 0);
    EXPECT_EQ(satir("sss_pr_deponakil", QStringLiteral("depokod = 'D1'")), 0);
    // One right in all, and the next check shows it belongs to ayse. The right veli had on the old
    // D1 has therefore not come back.
    EXPECT_EQ(satir("kartyetkileri", QStringLiteral("kartno = 'D1'")), 1);
    EXPECT_EQ(satir("kartyetkileri", QStringLiteral("kartno = 'D1' and kullaniciadi = 'ayse'")), 1);
}

TEST_F(DepoKartTest, TheFiguresShowLiveConsumptionStockBalanceModelsAndPiecesReceived)
{
    depo("D1");
    giris(1, "D1", "M1", 10);
    giris(2, "D1", "M2", 6);
    giris(3, "D1", "M3", 4);
    giris(4, "D9", "M4", 100);   // another warehouse
    sarf(1, "D1", 1.5);
    sarf(2, "D1", 2);
    // The last argument marks the slip as deleted. Counted in, it would raise the consumption from
    // 3.5 to 7.5.
    sarf(3, "D1", 4, 1);         // deleted slip
    exec(QStringLiteral("insert into sss_hr_basalisiade (hareketno, depokod, tarih, silindi) values (1, 'D1', current_date, 0)"));
    exec(QStringLiteral("insert into sss_hr_detalisiade (hareketno, sirano, modelkod, stokkod, miktar)"
                        " values (1, 1, 'M2', 'M2-01', 4.5)"));
    auto f = kart();
    ASSERT_TRUE(f->KayitOku(QStringLiteral("D1")));
    // The first figure is the consumption, 1.5 + 2 = 3.5. The second is the stock balance: 10 + 6
    // + 4 = 20 received, less 3.5 consumed and 4.5 returned, leaves 12. The 100 received in D9
    // stays out.
    EXPECT_EQ(f->lblSarfDepo->text(), QStringLiteral("3,50 / 12,00"));
    EXPECT_EQ(f->lblModelSayisi->text(), QStringLiteral("3"));
    // The pieces received are shown in full: the return and the consumption lower the balance but
    // not this figure.
    EXPECT_EQ(f->lblToplamUrun->text(), QStringLiteral("20"));

    depo("D5");
    ASSERT_TRUE(f->KayitOku(QStringLiteral("D5")));
    EXPECT_EQ(f->lblSarfDepo->text(), QStringLiteral("0,00 / 0,00")) << "a sum over no rows shows as 0";
    EXPECT_EQ(f->lblModelSayisi->text(), QStringLiteral("0"));
}

TEST_F(DepoKartTest, NavigationFollowsTheCodesAndStaysOnTheEnds)
{
    // Created out of order, so the steps below can only succeed when the cards are ordered by code
    // and not by creation.
    for (const char* d : {"B", "C", "A"})
        depo(d);
    auto f = kart();
    struct Step {
        QToolButton* dugme;
        const char* kod;
    };
    // Button 1 goes to the first card, 4 to the previous, 3 to the next and 2 to the last. The
    // second step asks for one before A and the fifth for one after C; both stay where they are.
    const Step steps[] = {{f->dxBarLargeButton1, "A"}, {f->dxBarLargeButton4, "A"}, {f->dxBarLargeButton3, "B"},
                          {f->dxBarLargeButton2, "C"}, {f->dxBarLargeButton3, "C"}, {f->dxBarLargeButton4, "B"}};
    for (const Step& s : steps) {
        s.dugme->click();
        EXPECT_EQ(f->EdtDepoNo->text(), QString::fromLatin1(s.kod));
        EXPECT_EQ(f->glbDurum, TFBaseHareket::Gozat);
    }
}

TEST_F(DepoKartTest, WarehousesOutsideTheUsersRightsAreNotLoadedAndASavedOneIs)
{
    depo("D1");
    depo("D2");
    // With DepoRoot at 0 the list of permitted cards counts, and it holds D1 only.
    dm->DepoRoot = 0;
    dm->SLDepoKartYetki = QStringList{QStringLiteral("D1")};
    DialogScript script;
    auto f = kart();
    // D2 is the last code in the table, but the button stops at D1, the last one this user may
    // see.
    f->dxBarLargeButton2->click();
    EXPECT_EQ(f->EdtDepoNo->text(), QStringLiteral("D1"));
    EXPECT_FALSE(f->KayitOku(QStringLiteral("D2")));
    yeni(*f, "D3", "Yeni");
    f->BtnKaydet->click();
    // D3 was not in the list set above, so the save must have extended the user's rights without a
    // new login.
    EXPECT_EQ(f->EdtDepoNo->text(), QStringLiteral("D3")) << "the right given by the save holds at once";
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Gozat);
}

TEST_F(DepoKartTest, TheLinkedAccountIsTakenOnlyWithinTheUsersAccountRights)
{
    // The account is stored as group 320 and number 0001, and it is entered on the card as S0001.
    exec(QStringLiteral("insert into om_kr_mskart (kebir, kartno, unvan) values ('320', '0001', 'Ege Örme')"));
    exec(QStringLiteral("insert into om_kr_mskart (kebir, kartno, unvan) values ('320', '0002', 'Baska')"));
    dm->SLSaticiKartYetki = QStringList{QStringLiteral("S0001")};
    DialogScript script;
    auto f = kart();
    yeni(*f, "D1", "Depo");
    f->EdtCariNo->setText(QStringLiteral("S0001"));
    // Called directly because setText does not leave the field. It fetches the account's name for
    // display.
    f->EdtCariNoExit();
    EXPECT_EQ(f->EdtCariUnvan->text(), u8("Ege Örme"));
    EXPECT_TRUE(DepoKartService(*dm).cariAramaSql().contains(QStringLiteral("S0001")));
    f->EdtCariNo->setText(QStringLiteral("S0002"));
    // EdtCariNoExit is not called for S0002, so the refusal comes from the save itself. A number
    // that never passed the field's own check is still stopped.
    f->BtnKaydet->click();
    EXPECT_EQ(script.lastShown(), u8("S0002 Cari Hesabına Yetkiniz Bulunmamaktadır."));
    EXPECT_EQ(satir("sss_kr_depo"), 0);
    f->EdtCariNo->setText(QStringLiteral("S0001"));
    f->BtnKaydet->click();
    EXPECT_EQ(deger(QStringLiteral("select carino from sss_kr_depo where depokod = 'D1'")).toString(), QStringLiteral("S0001"));
    EXPECT_EQ(f->EdtCariUnvan->text(), u8("Ege Örme"));
}

TEST_F(DepoKartTest, TheUserListButtonsOpenTheirListInBrowseModeOnly)
{
    depo("D1");
    auto f = kart();
    f->BtnEkle->click();
    // The card is new and not yet stored, so there is no warehouse the list could belong to, and
    // the button must do nothing.
    f->BtnNakilKullanicilar->click();
    EXPECT_TRUE(listeAcilan.isEmpty());
    ASSERT_TRUE(f->KayitOku(QStringLiteral("D1")));
    f->BtnKritikKullanicilar->click();
    f->BtnNakilKullanicilar->click();
    EXPECT_EQ(listeAcilan, (QStringList{QStringLiteral("D1/Kritik"), QStringLiteral("D1/Nakil")}));
}

TEST_F(DepoKartTest, APictureIsCopiedByItsFileNameWithoutReplacingOneThereAndTheEmptyPictureStandsIn)
{
    // Three folders: klasor is where card pictures are kept, program holds the empty picture, and
    // disari is where the user picks files from.
    QTemporaryDir klasor, program, disari;
    QDir(program.path()).mkpath(QStringLiteral("resimler"));
    // The pictures differ in width, so the width of what is shown identifies it: 5 is the empty
    // picture, 10 the picked one and 7 the file already in the folder.
    QImage bos(5, 5, QImage::Format_RGB32);
    bos.fill(Qt::white);
    ASSERT_TRUE(bos.save(program.filePath(QStringLiteral("resimler/bos.jpg"))));
    QImage kirmizi(10, 10, QImage::Format_RGB32);
    kirmizi.fill(Qt::red);
    ASSERT_TRUE(kirmizi.save(disari.filePath(QStringLiteral("raf.png"))));
    QImage eski(7, 7, QImage::Format_RGB32);
    eski.fill(Qt::blue);
    ASSERT_TRUE(eski.save(klasor.filePath(QStringLiteral("eski.png"))));
    // The same file name as the blue picture in the target folder, but with the red, 10 wide
    // contents. This sets up the name clash.
    ASSERT_TRUE(kirmizi.save(disari.filePath(QStringLiteral("eski.png"))));
    userPrefs().glbCariResimYolu = klasor.path();
    dm->ExeYolu = program.path() + '/';

    DialogScript script;
    auto f = kart();
    yeni(*f, "D1", "Depo");
    f->ResimYukle(disari.filePath(QStringLiteral("raf.png")));
    EXPECT_EQ(f->ResimYolu, QStringLiteral("raf.png"));
    EXPECT_TRUE(QFile::exists(klasor.filePath(QStringLiteral("raf.png"))));
    EXPECT_EQ(f->imgresim->pixmap().width(), 10);
    // a file of that name already there stays and is shown
    f->ResimYukle(disari.filePath(QStringLiteral("eski.png")));
    EXPECT_EQ(f->ResimYolu, QStringLiteral("eski.png"));
    // Still 7 wide, so the copy did not replace the file that was there. The card shows that file
    // too, not the one that was picked.
    EXPECT_EQ(QImage(klasor.filePath(QStringLiteral("eski.png"))).width(), 7);
    EXPECT_EQ(f->imgresim->pixmap().width(), 7);
    f->BtnKaydet->click();
    EXPECT_EQ(deger(QStringLiteral("select resimyolu from sss_kr_depo where depokod = 'D1'")).toString(), QStringLiteral("eski.png"));

    // a stored name with folders keeps only its file name; a missing file shows the empty picture
    exec(QStringLiteral("update sss_kr_depo set resimyolu = '../../etc/yok.jpg' where depokod = 'D1'"));
    ASSERT_TRUE(f->KayitOku(QStringLiteral("D1")));
    // Only yok.jpg is left of the stored path. It is not in the picture folder, so the empty
    // picture, 5 wide, appears.
    EXPECT_EQ(f->imgresim->pixmap().width(), 5);
    // Backslashes separate folders here whatever system the program runs on, since stored paths
    // may come from Windows.
    EXPECT_EQ(ResimServisi::dosyaAdi(QStringLiteral("C:\\Resim\\a\\raf.jpg")), QStringLiteral("raf.jpg"));
    EXPECT_EQ(ResimServisi::dosyaAdi(QStringLiteral("/home/u/raf.jpg")), QStringLiteral("raf.jpg"));
    // The preferences are shared by the whole program, and the temporary folder disappears with
    // this test. The path is cleared so that later tests do not point to it.
    userPrefs().glbCariResimYolu.clear();
}

TEST_F(DepoKartTest, ClosingTheCardRefreshesTheWarehouseCache)
{
    auto f = kart();
    // Added after the card was opened, so a list read at opening cannot contain D8. Finding it
    // below means the list was read again on closing.
    depo("D8");
    f->close();
    EXPECT_TRUE(dm->SLDepoList_KartNo.contains(QStringLiteral("D8")));
}
