/*
 * Drives the users screen through its own buttons and fields on a test database, then compares
 * what the form holds in memory with what reached kullanici and yetkiler. Several tests start from
 * one user saved by ahmetEkle, whose rights are full except for a single Ekleme, so any later
 * change shows up against a known pattern. The form's mode, glbDurum, decides what is possible:
 * edits need the add or change mode, and nothing is stored until BtnKaydet is clicked. The last
 * test leaves the form and database aside and checks how the grid model behaves once its table has
 * been deleted.
 */
#include "administration/CheckTable.h"
#include "administration/Kullanicilar.h"
#include "administration/KullanicilarService.h"
#include "administration/tests/AdminFixture.h"
#include "platform/Dialogs.h"
#include "platform/MemTable.h"
#include "platform/Settings.h"
#include "shell/BaseHareket.h"
#include "shell/LoginService.h"

#include <QHeaderView>

using namespace talvo;
using talvo::testing::AdminTest;

namespace {

// The helpers read from two sides: satir finds a screen in the form's in-memory tables, hak reads
// the stored row. Comparing the two lets a test tell an edit from a save.
class KullanicilarTest : public AdminTest {
protected:
    // The tab index and row of a form number.
    static std::pair<int, int> satir(TFrmKullanicilar& f, int formNo)
    {
        // The seven tabs each have their own table, so a form number has to be looked up in each
        // in turn. The first table that has it wins.
        for (int i = 0; i < 7; ++i) {
            const int r = f.tablo(i)->locate(QStringLiteral("FormNo"), formNo);
            if (r >= 0)
                return {i, r};
        }
        // This pair is no usable index, so ahmetEkle asserts the tab before it passes it to
        // model().
        return {-1, -1};
    }
    // "yetki ekleme silme duzeltme" of a stored row, "" when there is none.
    QString hak(const QString& k, int formNo)
    {
        // The digits follow the column order, so "1011" means yetki, silme and duzeltme granted
        // and ekleme refused.
        SqlQuery q = dm->DbBaglanti.query(QStringLiteral(
            "select yetki || ekleme || silme || duzeltme from yetkiler where kullaniciadi = :k and formno = :f"));
        // The query runs against the database each time, so it shows nothing of unsaved ticks on
        // the form.
        q.bind(QStringLiteral("k"), k).bind(QStringLiteral("f"), formNo).exec();
        return q.next() ? q.value(0).toString() : QString();
    }
    // A new user typed in and saved with every right but "Ekleme" of one KARTLAR row.
    void ahmetEkle(TFrmKullanicilar& f, int kartFormNo)
    {
        // The steps follow the order a person would use: add mode first, then the name, then the
        // rights, then the save. The form ends up in browse mode, so a test that goes on editing
        // has to click BtnDegistir first.
        f.show();
        f.BtnEkle->click();
        f.EdtKullanici->setText(QStringLiteral("AHMET"));
        // setText moves no focus, so the handler for leaving the field is called by hand.
        f.EdtKullaniciExit();
        f.EdtParola->setText(QStringLiteral("1234"));
        // This click grants every right. The single toggle has to come after it, or the click
        // would set Ekleme again.
        f.cxButton1->click();
        const auto [tab, row] = satir(f, kartFormNo);
        // A fatal assertion returns only from this helper, which is why it returns void. The
        // calling test still runs on, without the save having happened.
        ASSERT_EQ(tab, 1) << "a KART screen sits on the KARTLAR tab";
        ASSERT_TRUE(f.model(tab)->toggle(row, QStringLiteral("Ekleme"), false));
        f.BtnKaydet->click();
    }
    // The expected count comes from the view itself, so the tests need no fixed number of screens.
    int formlar() { return sayi(QStringLiteral("select count(*) from v_formlar")); }
};

} // namespace

TEST_F(KullanicilarTest, NewUserWithEveryRightButOneGetsAHashTheLoginAcceptsAndOneRowPerScreen)
{
    // Declared before the form, so it is destroyed after it and outlives anything the form shows.
    DialogScript script;
    TFrmKullanicilar f;
    ahmetEkle(f, 602200);
    EXPECT_TRUE(script.shown().isEmpty()) << script.shown().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);

    // The password is read directly from the table to show that it is not stored as typed. The
    // login service then proves that the stored value still matches what was typed.
    const QString parola = dm->DbBaglanti.scalar(QStringLiteral("select parola from kullanici where kullaniciadi='AHMET'"))
                               .toString();
    EXPECT_NE(parola, QStringLiteral("1234"));
    LoginService login(*dm);
    EXPECT_TRUE(login.checkPassword(QStringLiteral("AHMET"), QStringLiteral("1234")));
    // The wrong password begins with the right one, so a comparison that looked only at the first
    // four characters would be caught.
    EXPECT_FALSE(login.checkPassword(QStringLiteral("AHMET"), QStringLiteral("12345")));

    EXPECT_EQ(sayi(QStringLiteral("select count(*) from yetkiler where kullaniciadi='AHMET'")), formlar());
    // Read as yetki 1, ekleme 0, silme 1, duzeltme 1: just the right that ahmetEkle unticked is
    // missing.
    EXPECT_EQ(hak(QStringLiteral("AHMET"), 602200), QStringLiteral("1011"));

    // what the readers make of the rows
    TFBaseHareket base;
    SqlQuery q = dm->DbBaglanti.query(QStringLiteral("select formno from v_formlar"));
    q.exec();
    // Counts the screens walked, so that a loop that ended early cannot pass for a full one.
    int sayilan = 0;
    while (q.next()) {
        const int no = q.value(0).toInt();
        ASSERT_TRUE(dm->YetkisiVarmi(QStringLiteral("AHMET"), no)) << no;
        // The add right must be refused for 602200 and granted for each other screen, so the
        // expected value is the comparison itself.
        EXPECT_EQ(base.EkleYetki(QStringLiteral("AHMET"), no), no != 602200) << no;
        ++sayilan;
    }
    EXPECT_EQ(sayilan, formlar());
}

TEST_F(KullanicilarTest, TumSilmeChangesOnlyTheActiveTabsRowsThatMayBeOpened)
{
    DialogScript script;
    TFrmKullanicilar f;
    ahmetEkle(f, 602200);
    const int kartOpen = sayi(QStringLiteral("select count(*) from v_formlar where tip = 'KART'"));
    // One KART row is closed below, so a second one is needed for the bulk change to have
    // something to act on.
    ASSERT_GE(kartOpen, 2);

    f.BtnDegistir->click();
    // one KARTLAR row may not be opened: it keeps its delete right
    const auto [tab, kapali] = satir(f, 101100);
    ASSERT_EQ(tab, 1);
    // Written straight into the table and not through toggle(), so Izleme does not clear the row's
    // other rights. That leaves a closed row whose Silme is still ticked, the case this test
    // needs.
    f.tablo(1)->setValue(kapali, QStringLiteral("Izleme"), false);
    // The bulk box works on the active tab, so KARTLAR has to be in front before it is clicked.
    f.cxPageControl2->setCurrentIndex(1);
    // setChecked does not emit clicked, so this only sets the starting state. The click that
    // follows flips the box to unticked and is the one that acts as the user.
    f.chbTumSil->setChecked(true);
    f.chbTumSil->click();   // unticks
    ASSERT_FALSE(f.chbTumSil->isChecked());
    f.BtnKaydet->click();
    EXPECT_TRUE(script.shown().isEmpty()) << script.shown().join(QLatin1Char('|')).toStdString();

    // With 10 KART screens, 9 would lose silme: each one but the row closed above.
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from yetkiler y join v_formlar f on f.formno = y.formno "
                                  "where y.kullaniciadi='AHMET' and f.tip = 'KART' and y.silme = '0'")),
              kartOpen - 1);
    // Only the first digit fell, by the direct write above. Silme is still 1 because the bulk
    // change skips rows that may not be opened.
    EXPECT_EQ(hak(QStringLiteral("AHMET"), 101100), QStringLiteral("0111"));
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from yetkiler y join v_formlar f on f.formno = y.formno "
                                  "where y.kullaniciadi='AHMET' and f.tip <> 'KART' and y.silme = '0'")),
              0) << "other tabs untouched";
}

TEST_F(KullanicilarTest, IzlemeCascadesWhenTickedByHandButNotWhileLoading)
{
    // "1010" is a mix the cascade cannot produce, since it sets Ekleme, Silme and Duzeltme to one
    // common value. Finding it unchanged after loading proves that the cascade did not run.
    kullaniciEkle(QStringLiteral("MEHMET"), {{202200, QStringLiteral("1010")}});
    TFrmKullanicilar f;
    f.show();
    // Loading leaves the form in browse mode, where toggle() changes nothing and returns false.
    // BtnDegistir has to be clicked before the same call succeeds.
    f.KayitOku(QStringLiteral("MEHMET"));
    const auto [tab, row] = satir(f, 202200);
    MemTable* t = f.tablo(tab);
    EXPECT_TRUE(t->value(row, QStringLiteral("Izleme")).toBool());
    EXPECT_FALSE(t->value(row, QStringLiteral("Ekleme")).toBool()) << "loading keeps the stored rights";
    EXPECT_TRUE(t->value(row, QStringLiteral("Silme")).toBool());
    EXPECT_FALSE(f.model(tab)->toggle(row, QStringLiteral("Izleme"), false)) << "browsing: read-only";
    f.BtnDegistir->click();
    // Taking Izleme away takes the other three with it, so 1010 becomes 0000.
    ASSERT_TRUE(f.model(tab)->toggle(row, QStringLiteral("Izleme"), false));
    for (const char* c : {"Ekleme", "Silme", "Duzeltme"})
        EXPECT_FALSE(t->value(row, QLatin1String(c)).toBool()) << c;
    // Giving Izleme back grants all three, so the row becomes 1111 and not the 1010 it was loaded
    // with.
    ASSERT_TRUE(f.model(tab)->toggle(row, QStringLiteral("Izleme"), true));
    for (const char* c : {"Ekleme", "Silme", "Duzeltme"})
        EXPECT_TRUE(t->value(row, QLatin1String(c)).toBool()) << c;
}

TEST_F(KullanicilarTest, YetkiAktarChangesOnlyTheSourcesRowsAndWritesNothingBeforeKaydet)
{
    DialogScript script;
    // The source has rows for two screens only, and their "1100" differs from the "1111" AHMET has
    // there. A transferred row can therefore be told from an untouched one by its Silme and
    // Duzeltme.
    kullaniciEkle(QStringLiteral("KAYNAK"), {{172110, QStringLiteral("1100")}, {172120, QStringLiteral("1100")}});
    TFrmKullanicilar f;
    ahmetEkle(f, 602200);
    // These columns are filled behind the form's back, after the row exists and before the edit
    // starts, so that the save has something it could overwrite.
    yaz(QStringLiteral("update kullanici set kod = 'M01', gcevap = 'cevap' where kullaniciadi = 'AHMET'"));
    // list() joins the rows with commas. Only the number of parts is compared later, because two
    // of the rows are meant to change.
    const QString once = dm->DbBaglanti.scalar(QStringLiteral("select list(formno || yetki || ekleme || silme || duzeltme) "
                                                               "from yetkiler where kullaniciadi='AHMET'")).toString();
    f.BtnDegistir->click();
    f.yetkiAktar(QStringLiteral("KAYNAK"));
    // The stored row is still the old one, because the transfer touches the form's tables alone.
    EXPECT_EQ(hak(QStringLiteral("AHMET"), 172110), QStringLiteral("1111")) << "nothing written before Kaydet";

    // on screen only the two rows changed
    int degisen = 0;
    for (int i = 0; i < 7; ++i) {
        MemTable* t = f.tablo(i);
        for (int r = 0; r < t->rowCount(); ++r) {
            const int no = t->value(r, QStringLiteral("FormNo")).toInt();
            const bool tam = t->value(r, QStringLiteral("Izleme")).toBool() && t->value(r, QStringLiteral("Ekleme")).toBool()
                && t->value(r, QStringLiteral("Silme")).toBool() && t->value(r, QStringLiteral("Duzeltme")).toBool();
            // 602200 is left out because its Ekleme was already off before the transfer.
            const bool bekleneTam = no == 602200 ? false : true;
            if (no == 172110 || no == 172120) {
                // Counts the source's rows that were met. Without the check for 2 afterwards, a
                // missing row would go unnoticed.
                ++degisen;
                EXPECT_FALSE(t->value(r, QStringLiteral("Silme")).toBool());
                EXPECT_TRUE(t->value(r, QStringLiteral("Ekleme")).toBool());
            } else if (bekleneTam) {
                EXPECT_TRUE(tam) << no;
            }
        }
    }
    EXPECT_EQ(degisen, 2);
    f.BtnKaydet->click();
    EXPECT_TRUE(script.shown().isEmpty()) << script.shown().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(hak(QStringLiteral("AHMET"), 172110), QStringLiteral("1100"));
    EXPECT_EQ(hak(QStringLiteral("AHMET"), 172120), QStringLiteral("1100"));
    EXPECT_EQ(hak(QStringLiteral("AHMET"), 602200), QStringLiteral("1011"));
    const QString sonra = dm->DbBaglanti.scalar(QStringLiteral("select list(formno || yetki || ekleme || silme || duzeltme) "
                                                                "from yetkiler where kullaniciadi='AHMET'")).toString();
    // The same number of rows before and after means that the save neither dropped the screens
    // unknown to the source nor doubled any.
    EXPECT_EQ(sonra.split(QLatin1Char(',')).size(), once.split(QLatin1Char(',')).size());
    // the edit keeps what this screen does not own, and the password when none is typed
    EXPECT_EQ(dm->DbBaglanti.scalar(QStringLiteral("select kod || '/' || gcevap from kullanici where kullaniciadi='AHMET'"))
                  .toString(),
              QStringLiteral("M01/cevap"));
    EXPECT_TRUE(LoginService(*dm).checkPassword(QStringLiteral("AHMET"), QStringLiteral("1234")));
}

TEST_F(KullanicilarTest, DeleteRemovesUserRightsAndCardRightsInOneTransaction)
{
    DialogScript script;
    TFrmKullanicilar f;
    ahmetEkle(f, 602200);
    // The two extra rows separate what belongs to the delete from what does not: the card right
    // goes with the user, the information row stays.
    yaz(QStringLiteral("insert into kartyetkileri (tip, kartno, kullaniciadi, yetki) values ('DEPO', 'D1', 'AHMET', 1)"));
    yaz(QStringLiteral("insert into kullanicibilgileri (kullaniciadi, email) values ('AHMET', 'a@b.c')"));
    // Gives the remaining rows as user/rights/card rights/information. The second part is only 1
    // or 0 for "some or none", since the number of rights rows depends on the number of screens.
    const auto kalan = [&] {
        return QStringLiteral("%1/%2/%3/%4")
            .arg(sayi(QStringLiteral("select count(*) from kullanici where kullaniciadi='AHMET'")))
            .arg(sayi(QStringLiteral("select count(*) from yetkiler where kullaniciadi='AHMET'")) > 0)
            .arg(sayi(QStringLiteral("select count(*) from kartyetkileri where kullaniciadi='AHMET'")))
            .arg(sayi(QStringLiteral("select count(*) from kullanicibilgileri where kullaniciadi='AHMET'")));
    };

    // the third statement fails: nothing goes
    dm->DbWrite.exec(QStringLiteral("create exception e_test 'silinemez'"));
    dm->DbWrite.exec(QStringLiteral(
        "create trigger kartyetkileri_test for kartyetkileri before delete as begin exception e_test; end"));
    dm->ReConn_to_DB();
    // The answer must be queued before the click, because the question is asked while the click is
    // still running.
    script.answer(DlgButton::Yes);
    f.BtnSil->click();
    // The first text is the question, the second the failure report.
    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_EQ(script.shown().at(0), QStringLiteral("Kayıtı Silmek İstediğinize Emin Misiniz?"));
    EXPECT_TRUE(script.shown().at(1).startsWith(QStringLiteral("Kayıt Tamamlanamadı!\n")));
    EXPECT_TRUE(script.shown().at(1).contains(QStringLiteral(" ... ")));
    // All four parts are still there, so whatever was deleted before the failing statement was
    // rolled back with it.
    EXPECT_EQ(kalan(), QStringLiteral("1/1/1/1"));
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);

    dm->DbWrite.exec(QStringLiteral("drop trigger kartyetkileri_test"));
    dm->ReConn_to_DB();
    // Drops the two earlier texts, so that a size of 1 below means the question alone and no
    // failure.
    script.clearShown();
    script.answer(DlgButton::Yes);
    f.BtnSil->click();
    EXPECT_EQ(script.shown().size(), 1);
    EXPECT_EQ(kalan(), QStringLiteral("0/0/0/1")) << "the user information row stays";
    // A successful delete empties the form, whereas the failed one left the record open in Gozat.
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Bos);
}

TEST_F(KullanicilarTest, SaveChecksStopBeforeAnythingIsWritten)
{
    // One refused save: three typed values, then the message and focus expected. A null odak means
    // that the focus and the direct service call are not checked for that case.
    struct Durum {
        const char* ad;
        const char* parola;
        const char* iskonto;
        const char* mesaj;   // whole text, or the failure's first line
        const char* odak;
    };
    // The lengths 3 and 10 lie just outside the accepted range of 4 to 9. The last case has a
    // valid name and password, so that only the discount, written with a point, can stop it.
    const Durum durumlar[] = {
        {"", "1234", "0", "Kullanıcı Adı Boş Olamaz!", "EdtKullanici"},
        {"YENI", "", "0", "Parola Boş Olamaz!", "EdtParola"},
        {"YENI", "123", "0", "Parola min:4 - mak:9 karakter olmalıdır!", "EdtParola"},
        {"YENI", "1234567890", "0", "Parola min:4 - mak:9 karakter olmalıdır!", "EdtParola"},
        {"YENI", "1234", "12.5", "Kayıt Tamalanamadı!\nEConvertError", nullptr},
    };
    for (const Durum& d : durumlar) {
        // Each case gets its own script and form, so no text, mode or focus is carried over from
        // the case before.
        DialogScript script;
        TFrmKullanicilar f;
        f.show();
        f.BtnEkle->click();
        f.EdtKullanici->setText(QString::fromUtf8(d.ad));
        f.EdtKullaniciExit();
        f.EdtParola->setText(QString::fromUtf8(d.parola));
        f.EdtIskonto->setText(QString::fromUtf8(d.iskonto));
        f.BtnKaydet->click();
        ASSERT_EQ(script.shown().size(), 1) << d.mesaj;
        // Only the start is compared, because the text of a failure may go on after its first
        // line.
        EXPECT_TRUE(script.shown().first().startsWith(QString::fromUtf8(d.mesaj))) << script.shown().first().toStdString();
        EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle) << "mode and entries kept";
        EXPECT_EQ(f.EdtParola->text(), QString::fromUtf8(d.parola));
        if (d.odak) {
            // Without a focused widget the name is empty, so the comparison fails instead of
            // following a null pointer.
            EXPECT_EQ(f.focusWidget() ? f.focusWidget()->objectName() : QString(), QLatin1String(d.odak));
            // the service refuses the same on its own, for a caller without the form
            KullaniciKaydi k;
            k.kullaniciadi = QString::fromUtf8(d.ad);
            k.parola = QString::fromUtf8(d.parola);
            MemTable bos;
            YetkiTablolari tablolar;
            // Each slot points at the same empty table. That is enough here, because the refusal
            // comes from the name or the password.
            tablolar.fill(&bos);
            try {
                KullanicilarService(*dm).kaydet(k, true, tablolar);
                // Reached only if kaydet throws nothing, which would mean that it accepted the bad
                // record.
                ADD_FAILURE() << "saved";
            } catch (const Error& e) {
                EXPECT_EQ(e.message(), QString::fromUtf8(d.mesaj));
            }
        }
        EXPECT_EQ(sayi(QStringLiteral("select count(*) from kullanici where kullaniciadi='YENI'")), 0);
        EXPECT_EQ(sayi(QStringLiteral("select count(*) from yetkiler where kullaniciadi='YENI'")), 0);
    }

    // 4 and 9 characters and a discount with a decimal comma are accepted
    for (const char* p : {"1234", "123456789"}) {
        DialogScript script;
        TFrmKullanicilar f;
        f.show();
        f.BtnEkle->click();
        // The name comes from the password length, giving U4 and U9, so the second round does not
        // collide with the first on the key.
        const QString ad = QStringLiteral("U") + QString::number(qstrlen(p));
        f.EdtKullanici->setText(ad);
        f.EdtKullaniciExit();
        f.EdtParola->setText(QLatin1String(p));
        f.EdtIskonto->setText(QStringLiteral("12,5"));
        f.BtnKaydet->click();
        EXPECT_TRUE(script.shown().isEmpty()) << script.shown().join(QLatin1Char('|')).toStdString();
        // The typed "12,5" has to arrive as the number 12.5, so the comma is read as the decimal
        // sign.
        EXPECT_DOUBLE_EQ(dm->DbBaglanti.scalar(QStringLiteral("select iskontooran from kullanici where kullaniciadi=:k"),
                                               {{QStringLiteral("k"), ad}}).toDouble(),
                         12.5);
        f.KayitOku(ad);
        EXPECT_EQ(f.EdtIskonto->text(), QStringLiteral("12,5")) << "shown as typed";
    }
}

TEST_F(KullanicilarTest, ExistingNameAfterEkleOpensThatUserAndTwoAddsOfOneNameFailOnTheKey)
{
    kullaniciEkle(QStringLiteral("AYSE"));
    DialogScript script;
    TFrmKullanicilar f;
    f.show();
    f.BtnEkle->click();
    f.EdtKullanici->setText(QStringLiteral("AYSE"));
    f.EdtKullaniciExit();
    // Leaving the field with a name that already exists turns the add into browsing that user.
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(f.edtAciklama->toPlainText(), QStringLiteral("AYSE"));

    // a second administrator adds the same new name meanwhile
    TFrmKullanicilar g;
    g.show();
    g.BtnEkle->click();
    g.EdtKullanici->setText(QStringLiteral("YENI"));
    g.EdtKullaniciExit();
    g.EdtParola->setText(QStringLiteral("abcd"));
    // Inserted only after the form has checked the name. At that moment YENI was still free, so
    // the form stayed in add mode and the clash comes up at the save.
    kullaniciEkle(QStringLiteral("YENI"));
    g.BtnKaydet->click();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.shown().first().startsWith(QStringLiteral("Kayıt Tamalanamadı!\n")));
    // The mode stays at add, so the entries can be corrected and saved again.
    EXPECT_EQ(g.glbDurum, TFBaseHareket::Ekle);
    // The other YENI was created without rights, so any row here would come from the failed save.
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from yetkiler where kullaniciadi='YENI'")), 0);
}

TEST_F(KullanicilarTest, RecordButtonsWalkTheUsersByName)
{
    // Removes the users that are already there, so that A, B and C are the whole list.
    yaz(QStringLiteral("delete from kullanici"));
    TFrmKullanicilar f;
    f.show();
    f.dxBarLargeButton1->click();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Bos) << "no users: empty";
    // Created in the order B, A, C, so a walk in the order A, B, C can only come from sorting by
    // name.
    kullaniciEkle(QStringLiteral("B"));
    kullaniciEkle(QStringLiteral("A"));
    kullaniciEkle(QStringLiteral("C"));
    f.dxBarLargeButton3->click();
    EXPECT_EQ(f.EdtKullanici->text(), QString()) << "Sonraki does nothing without a loaded name";
    f.dxBarLargeButton1->click();
    EXPECT_EQ(f.EdtKullanici->text(), QStringLiteral("A"));
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    // This button goes back one user and, at the first, leaves the record as it is.
    f.dxBarLargeButton4->click();
    EXPECT_EQ(f.EdtKullanici->text(), QStringLiteral("A")) << "stays on the first";
    f.dxBarLargeButton3->click();
    EXPECT_EQ(f.EdtKullanici->text(), QStringLiteral("B"));
    // This button jumps to the last user. The step forward that follows finds nobody after C and
    // changes nothing.
    f.dxBarLargeButton2->click();
    EXPECT_EQ(f.EdtKullanici->text(), QStringLiteral("C"));
    f.dxBarLargeButton3->click();
    EXPECT_EQ(f.EdtKullanici->text(), QStringLiteral("C"));
}

namespace {

// The users screen frees its rights tables before its grids: a grid hidden afterwards must
// find no rows rather than read the freed table.
TEST(CheckTableModelTest, AFreedTableLeavesTheGridEmpty)
{
    // Held by a plain pointer because the test deletes it itself while the model and the view are
    // still alive.
    auto* tablo = new MemTable;
    tablo->addField(QStringLiteral("Ad"));
    tablo->addField(QStringLiteral("Izleme"), QMetaType(QMetaType::Bool));
    for (int i = 0; i < 3; ++i)
        tablo->appendRow({QStringLiteral("F%1").arg(i), true});
    QWidget ekran;
    CheckTableModel model(tablo, {{QStringLiteral("Ad"), QStringLiteral("Ad")}, {QStringLiteral("Izleme"), QStringLiteral("İzleme"), true}});
    QTableView* v = checkTableView(&ekran, QStringLiteral("dbg"), &model);
    ekran.show();
    // Three rows first, so that the zero after the delete is a real change.
    ASSERT_EQ(v->model()->rowCount(), 3);
    delete tablo;
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.table(), nullptr);
    // Row 0 was valid a moment ago. The call must report false without reaching into the deleted
    // table.
    EXPECT_FALSE(model.toggle(0, QStringLiteral("Izleme"), false));
    // Hiding comes after the delete on purpose, as that is the order described above.
    ekran.hide();
    EXPECT_EQ(v->verticalHeader()->count(), 0);
}

} // namespace
