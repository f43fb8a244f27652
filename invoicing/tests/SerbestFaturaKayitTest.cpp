// The general invoice's save and delete: checks, the add and change numbering with postings,
// lines and voucher in one transaction, the stale-header refusal, the waybill and the delete.
#include "invoicing/tests/SSSFaturaFixture.h"
#include "core/DegisiklikDenetimi.h"

#include "invoicing/SerbestFatura.h"
#include "invoicing/SerbestFaturaKayit.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/testing/GridKeys.h"
#include "shell/tests/KlavyeArama.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>

using namespace talvo;
using talvo::testing::GridKeys;
using talvo::testing::KlavyeArama;
using talvo::testing::showActive;
using talvo::testing::tabUntil;
using talvo::testing::typeText;

namespace {

// Drives the general invoice form against the test database and reads the tables and counters back
// after each save, change or delete. The fixture sets the counters to known values, so the first
// saved invoice is 301 and its postings are 201 and 202; the tests rely on those literal numbers.
// Most tests start from the one-line invoice that yeni() enters and then press the form's buttons
// through their click methods. One test calls the save class's own check without a form, and the
// last one works through key presses. A DialogScript stands in for the user at message boxes and
// records what was shown.
class SerbestFaturaKayitTest : public talvo::testing::SSSFaturaFixture {
protected:
    void SetUp() override
    {
        SSSFaturaFixture::SetUp();
        dm->MusteriRoot = 1;
        dm->DefaultKdvOran = 20;
        exec(QStringLiteral("update or insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values ('600.01', 'SATIŞ', 1, 1) "
                            "matching (hesapno)"));
        // The counters hold the last number used: 300 here makes the next invoice 301, and 200
        // makes the next posting 201.
        sayacYaz("FaturaSistemNo", 300);
        sayacYaz("CariHareket", 200);
        sayacYaz("SatisFaturasi", 41);
        // The rates are stored under the database's date, the same date the tests later compare
        // due dates with; a missing one would stop the save at the rate check.
        for (const auto& [pb, k] : {std::pair{"USD", 40.0}, {"EUR", 45.0}, {"GBP", 50.0}})
            kur(TDm::GetSqlDate(), pb, k);
        exec(QStringLiteral("insert into yetkiler (kullaniciadi, formno, yetki, ekleme, silme, duzeltme) values "
                            "('ayse', 161200, '1', '1', '1', '1')"));
        // Must follow the insert above, so that the rights row is already stored when the rights
        // are filled.
        dm->FillYetki();
    }
    // A new invoice of M001 with one line: 4 x 12,50 at 20 % and a second price of 1.
    std::unique_ptr<TFrmSerbestFatura> yeni(bool irs = false)
    {
        auto f = std::make_unique<TFrmSerbestFatura>();
        f->Fatura_Tip = QStringLiteral("Sevk");
        f->irs = irs;
        // The Tag matches formno 161200 of the rights row written in SetUp.
        f->Tag = 161200;
        f->show();
        f->BtnEkleClick();
        f->EdtCariNo->setText(QStringLiteral("M001"));
        f->EdtAciklama->setText(QStringLiteral("Mayıs"));
        f->mt->setValue(0, QStringLiteral("HesapNo"), QStringLiteral("600.01"));
        f->mt->setValue(0, QStringLiteral("Miktar"), 4.0);
        f->mt->setValue(0, QStringLiteral("BirimFiyat"), 12.5);
        // The second price gives the invoice a second posting: 4 x 1 = 4, beside 4 x 12,50 = 50
        // plus 20 % VAT = 60.
        f->mt->setValue(0, QStringLiteral("BCode"), 1.0);
        return f;
    }
    // A null value converts to 0 here, so 0 can mean either a stored zero or null.
    int say(const QString& sql, const QVariantMap& b = {}) { return deger(sql, b).toInt(); }
};

TEST_F(SerbestFaturaKayitTest, ChecksStopInTheirOrderAndWriteNothing)
{
    // Each row spoils a valid invoice in one way and names the expected message and the widget
    // that should get the focus; a null odak leaves the focus unchecked. The account row also
    // clears a rate, which proves that the account is checked before the rates.
    const struct {
        const char* ad;
        std::function<void(TFrmSerbestFatura&)> boz;
        const char* mesaj;
        const char* odak;
    } durumlar[] = {
        {"account", [](TFrmSerbestFatura& f) { f.EdtCariNo->clear(); f.IslemKurGbp = 0; }, "Cari Seçiniz!", "EdtCariNo"},
        {"rate", [](TFrmSerbestFatura& f) { f.IslemKurGbp = 0; }, "Seçilen tarihteki kur tanımlı değil!", "EdtTarih"},
        {"prices", [](TFrmSerbestFatura& f) {
             // Both prices have to go to 0. With the second price still at 1 the line counts as
             // priced, as the next case shows by getting a different message.
             f.mt->setValue(0, QStringLiteral("BirimFiyat"), 0.0);
             f.mt->setValue(0, QStringLiteral("BCode"), 0.0);
         }, "BirimFiyat Boş Olamaz!", nullptr},
        {"no official amount", [](TFrmSerbestFatura& f) {
             // The second price stays at 1, so the line passes the price check and is stopped only
             // because the ticked box requires an official amount.
             f.chb_drm3->setChecked(true);
             f.mt->setValue(0, QStringLiteral("BirimFiyat"), 0.0);
         }, "Resmi Değer Girilmedi!", nullptr},
        // returns have documents of their own: a line of -1 would post against the invoice
        {"negative line", [](TFrmSerbestFatura& f) { f.mt->setValue(0, QStringLiteral("Miktar"), -1.0); },
         "1. satır (600.01): miktar ve tutarlar eksi olamaz; iadeler iade faturası ile yapılır.", "dbgTV"},
    };
    for (const auto& d : durumlar) {
        auto f = yeni();
        d.boz(*f);
        // Created after the invoice is spoiled, so the list holds only what the save itself shows.
        DialogScript ds;
        f->BtnKaydetClick();
        // Comparing the whole list also proves that the first failing check ends the save: a
        // second message would make the lists differ.
        EXPECT_EQ(ds.shown(), QStringList{QString::fromUtf8(d.mesaj)}) << d.ad;
        if (d.odak) {
            EXPECT_EQ(f->focusWidget() ? f->focusWidget()->objectName() : QString(), QString::fromLatin1(d.odak)) << d.ad;
        }
        // The form stays in add mode, so the user can correct the entry and save again.
        EXPECT_EQ(f->glbDurum, TFBaseHareket::Ekle) << d.ad;
    }
    EXPECT_EQ(say(QStringLiteral("select count(*) from om_hr_basfatura")), 0);
    // A refused save must not use up a system number either.
    EXPECT_EQ(sayac("FaturaSistemNo"), 300);
}

// Returns have documents of their own; an invoice of movements changed here keeps its lines.
TEST_F(SerbestFaturaKayitTest, ALineBelowZeroIsRefusedUnlessAnInvoiceOfMovementsIsChanged)
{
    // The input is built by hand, so the check is tested without the form's own line arithmetic.
    SerbestFaturaGirdi g;
    g.tur = faturaTuruBul(QStringLiteral("Sevk"));
    g.baslik.carino = QStringLiteral("M001");
    // Each rate is filled, because a rate of 0 would be refused before the lines are looked at.
    for (double& k : g.baslik.kur)
        k = 40;
    for (const double miktar : {2.0, -1.0}) {
        FaturaSatiri s;
        s.siraNo = g.satirlar.size() + 1;
        s.hesapNo = QStringLiteral("600.01");
        s.miktar = miktar;
        s.birimFiyat = 100;
        s.tutar = miktar * 100;
        // A fifth is 20 % VAT: 200 gives 40, and -100 gives -20.
        s.kdvTutar = s.tutar / 5;
        g.satirlar << s;
    }
    const SerbestFaturaKayit kayit(*dm);
    const QString red = QStringLiteral("2. satır (600.01): miktar ve tutarlar eksi olamaz; iadeler iade faturası ile yapılır.");
    // When nothing is refused, value_or supplies an empty message, so the comparison fails cleanly
    // instead of reading an empty optional.
    EXPECT_EQ(kayit.kontrol(g).value_or(SerbestFaturaRed{}).mesaj, red) << "a new invoice";
    g.degistir = true;
    EXPECT_EQ(kayit.kontrol(g).value_or(SerbestFaturaRed{}).mesaj, red) << "a general invoice changed";
    // Changing alone did not lift the refusal above; it takes the change together with a list of
    // origin movements.
    g.baslik.originIdler = QStringLiteral("12,");
    EXPECT_FALSE(kayit.kontrol(g).has_value()) << "an invoice of movements changed";
}

TEST_F(SerbestFaturaKayitTest, AddPostsWritesAndNumbersThenAChangeTakesBackAndPostsAnew)
{
    auto f = yeni();
    f->EdtFaturaNo->setText(QStringLiteral("FT-42"));
    DialogScript ds;
    f->BtnKaydetClick();
    ASSERT_TRUE(ds.shown().isEmpty()) << ds.shown().join(u'|').toStdString();
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(f->EdtSistemNo->text(), QStringLiteral("301"));
    EXPECT_EQ(sayac("FaturaSistemNo"), 301);
    // One save takes two posting numbers, 201 for the second price and 202 for the official
    // amount.
    EXPECT_EQ(sayac("CariHareket"), 202);
    EXPECT_EQ(sayac("SatisFaturasi"), 42);
    const QVariantMap s{{QStringLiteral("s"), 301}};
    // The header keeps its postings as a comma-ended list of numbers; a later change or delete has
    // to find exactly these rows.
    EXPECT_EQ(deger(QStringLiteral("select tip || '/' || origintablo || '/' || link_carihareketnolar from om_hr_basfatura "
                                   "where sistemno = :s"), s)
                  .toString(),
              QStringLiteral("SF/SEVK/201,202,"));
    EXPECT_NE(deger(QStringLiteral("select link_onmhsfisno from om_hr_basfatura where sistemno = :s"), s).toString(),
              QStringLiteral("0"));
    const QDate bugun = TDm::GetSqlDate();
    // Ordering by number puts posting 201, the second price, before 202.
    SqlQuery q = dm->DbBaglanti.query(QStringLiteral(
        "select hareketno, drm, borc, aciklama, vade, origintablo from om_hr_carihareket order by hareketno"));
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toLongLong(), 201);
    EXPECT_EQ(q.str(QStringLiteral("drm")).trimmed(), QStringLiteral("2"));
    // 4 pieces at the second price of 1, with no VAT added.
    EXPECT_DOUBLE_EQ(q.value(QStringLiteral("borc")).toDouble(), 4);
    EXPECT_EQ(q.str(QStringLiteral("aciklama")), QStringLiteral("FT-42 no\"lu Sevk T2 Mayıs"));
    EXPECT_EQ(q.value(QStringLiteral("vade")).toDate(), bugun.addDays(1));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toLongLong(), 202);
    // 4 x 12,50 = 50, plus 10 VAT.
    EXPECT_DOUBLE_EQ(q.value(QStringLiteral("borc")).toDouble(), 60);
    EXPECT_EQ(q.str(QStringLiteral("aciklama")), QStringLiteral("FT-42 no\"lu Sevk T1 Mayıs"));
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("select tutar from om_hr_detcarihareket where borchareketno = 202")).toDouble(), 60);
    // Kept so that the line can be checked against it after the change: the header must not get a
    // new id.
    const QString id = deger(QStringLiteral("select id from om_hr_basfatura where sistemno = :s"), s).toString();

    // change: the old postings are marked deleted and new ones come one number further on
    f->BtnDegistirClick();
    ASSERT_EQ(f->glbDurum, TFBaseHareket::Degistir);
    f->mt->setValue(0, QStringLiteral("BirimFiyat"), 15.0);
    f->BtnKaydetClick();
    ASSERT_TRUE(ds.shown().isEmpty()) << ds.shown().join(u'|').toStdString();
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Gozat);
    // Old ledger rows stay in the table with silindi = 1, whereas their detail rows, checked next,
    // are really removed.
    EXPECT_EQ(say(QStringLiteral("select count(*) from om_hr_carihareket where silindi = 1 and hareketno in (201, 202)")), 2);
    EXPECT_EQ(say(QStringLiteral("select count(*) from om_hr_detcarihareket where borchareketno in (201, 202)")), 0);
    // The counter stood at 202; the change leaves out 203 and posts as 204 and 205.
    EXPECT_EQ(deger(QStringLiteral("select link_carihareketnolar from om_hr_basfatura where sistemno = :s"), s).toString(),
              QStringLiteral("204,205,"));
    // The new price gives 4 x 15 = 60, plus 12 VAT.
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("select borc from om_hr_carihareket where hareketno = 205")).toDouble(), 72);
    EXPECT_EQ(sayac("CariHareket"), 205);
    // A change keeps the invoice's system number, so this counter does not move.
    EXPECT_EQ(sayac("FaturaSistemNo"), 301);
    EXPECT_EQ(say(QStringLiteral("select count(*) from om_hr_detfatura where sistemno = :s and faturaid = :i"),
                  {{QStringLiteral("s"), 301}, {QStringLiteral("i"), id}}),
              1);
    // The line stores the net amount of 60, while the ledger carries 72 with VAT.
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("select tutar from om_hr_detfatura where sistemno = :s"), s).toDouble(), 60);
    EXPECT_EQ(say(QStringLiteral("select count(*) from om_hr_basfatura")), 1);
}

TEST_F(SerbestFaturaKayitTest, AChangeOfAnInvoiceChangedElsewhereWritesNothing)
{
    auto f = yeni();
    f->EdtFaturaNo->setText(QStringLiteral("FT-43"));
    DialogScript ds;
    f->BtnKaydetClick();
    ASSERT_TRUE(ds.shown().isEmpty());
    // another workstation's change of the same invoice: it names other ledger rows now
    exec(QStringLiteral("update om_hr_basfatura set link_carihareketnolar = '900,', degisiklikno = degisiklikno + 1 "
                        "where sistemno = 301"));
    f->BtnDegistirClick();
    f->mt->setValue(0, QStringLiteral("BirimFiyat"), 15.0);
    f->BtnKaydetClick();
    // Exactly one message over both clicks: the change opens without complaint and the refusal
    // comes with the save.
    ASSERT_EQ(ds.shown().size(), 1);
    EXPECT_TRUE(ds.lastShown().startsWith(QStringLiteral("Kayıt Tamamlanamadı!\n"))) << ds.lastShown().toStdString();
    EXPECT_TRUE(ds.lastShown().endsWith(kBelgeDegistirildi)) << ds.lastShown().toStdString();
    // The form stays in change mode after the refusal and does not go back to browsing.
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Degistir);
    // Neither the marking of old postings nor the drawing of new numbers may survive the refused
    // save.
    EXPECT_EQ(say(QStringLiteral("select count(*) from om_hr_carihareket where silindi = 1")), 0);
    EXPECT_EQ(sayac("CariHareket"), 202);
}

TEST_F(SerbestFaturaKayitTest, WaybillStoresNoPostingVoucherOrNumber)
{
    auto f = yeni(true);
    f->EdtFaturaNo->setText(QStringLiteral("IR-77"));
    DialogScript ds;
    f->BtnKaydetClick();
    ASSERT_TRUE(ds.shown().isEmpty()) << ds.shown().join(u'|').toStdString();
    // A waybill has its own kind and origin names, and a voucher link of 0 means that none was
    // made.
    EXPECT_EQ(deger(QStringLiteral("select tip || '/' || origintablo || '/' || link_onmhsfisno from om_hr_basfatura"))
                  .toString(),
              QStringLiteral("IRS/IRSALIYE/0"));
    EXPECT_EQ(say(QStringLiteral("select count(*) from om_hr_carihareket")), 0);
    EXPECT_EQ(say(QStringLiteral("select count(*) from om_hr_basfis")), 0);
    // The sales invoice counter stays where SetUp left it, since a waybill takes no number from
    // it.
    EXPECT_EQ(sayac("SatisFaturasi"), 41);
}

TEST_F(SerbestFaturaKayitTest, DeleteAsksFirstThenMarksFreesAndTakesBack)
{
    auto f = yeni();
    f->EdtFaturaNo->setText(QStringLiteral("FT-44"));
    DialogScript ds;
    f->BtnKaydetClick();
    ASSERT_TRUE(ds.shown().isEmpty());
    // a despatch the invoice covers, with its added-VAT posting
    bas("sss_hr_bassevk", 60, "M001", gun, {{QStringLiteral("link_faturasistemno"), 301}, {QStringLiteral("eklenecekkdvhareket"), 150}});
    // Posting 150 is not in the invoice's own list of postings; only the despatch points to it, so
    // the delete has to reach it through the despatch.
    exec(QStringLiteral("insert into om_hr_carihareket (hareketno, carino, tarih, tip, drm, borc, silindi) values "
                        "(150, 'M001', :t, '3', '2', 5, 0)"),
         {{QStringLiteral("t"), gun}});
    // A goods receipt can point to the invoice as well, and its link must be freed too.
    bas("sss_hr_basmalgiris", 61, "S001", gun, {{QStringLiteral("link_faturasistemno"), 301}});
    // The answer is queued before the click, because the question comes up while the click is
    // still running.
    ds.answer(DlgButton::No);
    f->BtnSilClick();
    EXPECT_EQ(ds.shown(), QStringList{QStringLiteral("Kayıtı Silmek İstediğinize Emin misiniz?")});
    EXPECT_EQ(say(QStringLiteral("select silindi from om_hr_basfatura")), 0);

    // Empties the record, so that the count below covers only the second attempt.
    ds.clearShown();
    ds.answer(DlgButton::Yes);
    f->BtnSilClick();
    EXPECT_EQ(ds.shown().size(), 1) << ds.shown().join(u'|').toStdString();
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Bos);
    EXPECT_EQ(deger(QStringLiteral("select silindi || '/' || deluser from om_hr_basfatura")).toString(),
              QStringLiteral("1/ayse"));
    // Covers the invoice's two postings and the despatch's 150 alike.
    EXPECT_EQ(say(QStringLiteral("select count(*) from om_hr_carihareket where silindi = 0")), 0);
    // Both fields go back to 0, so the despatch no longer refers to the deleted invoice or to its
    // taken-back VAT posting.
    EXPECT_EQ(deger(QStringLiteral("select link_faturasistemno || ':' || eklenecekkdvhareket from sss_hr_bassevk")).toString(),
              QStringLiteral("0:0"));
    EXPECT_EQ(say(QStringLiteral("select link_faturasistemno from sss_hr_basmalgiris")), 0);
    // The header is only marked as deleted, but its voucher rows are gone from the table.
    EXPECT_EQ(say(QStringLiteral("select count(*) from om_hr_basfis where originid = '301'")), 0);
}

} // namespace

// A general invoice entered from the keyboard only: the account typed, "Ön Muhasebe Hesaplarını
// Etkilemesin" ticked with Space, a line's account taken with F4 in the real lookup dialog, its
// unit from the pick list, quantity and price typed, saved with F5.
TEST_F(SerbestFaturaKayitTest, ALineWhoseAccountIsTakenWithF4IsSavedWithKeysOnly)
{
    dm->Satis = QStringLiteral("600");   // the sales lines' accounts
    KlavyeArama ara;
    DialogScript ds;
    TFrmSerbestFatura f;
    f.Fatura_Tip = QStringLiteral("Sevk");
    f.Tag = 161200;
    // Key presses go to QApplication::focusWidget(), which is null unless a window of the
    // application is active.
    ASSERT_TRUE(showActive(f));
    f.dbgTV->view()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    ASSERT_TRUE(tabUntil(f.EdtCariNo, true) || tabUntil(f.EdtCariNo));
    typeText(QApplication::focusWidget(), QStringLiteral("M001"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(f.EdtCariUnvan->text(), QStringLiteral("MODA BUTİK"));
    ASSERT_TRUE(tabUntil(f.chb_drm3));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(f.chb_drm3->isChecked());
    ASSERT_TRUE(tabUntil(f.dbgTV->view()));

    GridKeys keys(f.dbgTV);
    // Insert is pressed only when the grid has no current line, otherwise a second, empty line
    // would be added.
    if (f.dbgTV->currentRow() < 0)
        keys.press(Qt::Key_Insert);
    ASSERT_TRUE(keys.tabTo(QStringLiteral("HesapNo")));
    keys.type(QStringLiteral("600"));
    // Prepared before F4, because the key press does not return until the lookup has been
    // answered.
    ara.sec();
    keys.press(Qt::Key_F4);
    // Nothing left waiting proves that the dialog really opened and took the prepared pick.
    EXPECT_EQ(ara.bekleyen, 0);
    EXPECT_EQ(ara.filtre, QStringLiteral("600"));
    const int row = f.dbgTV->currentRow();
    ASSERT_GE(row, 0);
    EXPECT_EQ(f.mt->value(row, QStringLiteral("HesapNo")).toString(), QStringLiteral("600.01"));
    ASSERT_TRUE(keys.tabTo(QStringLiteral("Miktar")));
    keys.enter(QStringLiteral("4"));
    ASSERT_TRUE(keys.tabTo(QStringLiteral("Birim")));
    EXPECT_EQ(keys.pick(3), QStringLiteral("Koli")) << "an empty cell's list starts at its first item";
    keys.press(Qt::Key_Return);
    EXPECT_EQ(f.mt->value(row, QStringLiteral("Birim")).toString(), QStringLiteral("Koli"));
    ASSERT_TRUE(keys.tabTo(QStringLiteral("BirimFiyat")));
    // Typed with a decimal comma, as a user would enter it; the stored amount of 50 below proves
    // it was read as 12.5.
    keys.enter(QStringLiteral("12,5"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    EXPECT_TRUE(ds.shown().isEmpty()) << ds.shown().join(u'|').toStdString();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(f.EdtSistemNo->text(), QStringLiteral("301"));
    const QVariantMap s{{QStringLiteral("s"), 301}};
    EXPECT_EQ(deger(QStringLiteral("select carino || '|' || flgonmhsetkilemesin from om_hr_basfatura where sistemno = :s"), s)
                  .toString(),
              QStringLiteral("M001|1"));
    // The casts drop the decimals, so 4 x 12,5 compares as plain "50" whatever the column's scale.
    EXPECT_EQ(deger(QStringLiteral("select hesapno || '|' || birim || '|' || cast(miktar as integer) || '|' || "
                                   "cast(tutar as integer) from om_hr_detfatura where sistemno = :s"),
                    s)
                  .toString(),
              QStringLiteral("600.01|Koli|4|50"));
}
