/*
 * Checks what saving, changing and deleting a note receipt or issue writes, and what a refused or
 * failed save must leave untouched. The form tests go through baslik() and satirlar_(), save, and
 * compare table rows; yazilanlar() takes a snapshot of row counts and counters to prove that
 * nothing moved. Numbers come from shared counters, so the expected bordro, note, voucher and
 * ledger numbers depend on the start values and on the order of saves. The last tests bypass the
 * forms: two workstations save prepared bordros at the same time, and the database is then
 * searched for shared numbers.
 */
#include "SenetFixture.h"
#include "cheques/tests/IkiIstasyon.h"
#include "platform/Database.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "promissory_notes/SenetAlim.h"
#include "promissory_notes/SenetKesim.h"
#include "promissory_notes/SenetTurleri.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using namespace talvo;
using talvo::testing::SenetFixture;

namespace {

class SenetKayitTest : public SenetFixture {
protected:
    void baslik(TFBordroForm& f, const char* portfoy, const char* cari)
    {
        f.BtnEkleClick();
        f.alan(QStringLiteral("EdtPortfoyNo"))->setText(QLatin1String(portfoy));
        f.alan(QStringLiteral("EdtCariNo"))->setText(QLatin1String(cari));
        // Setting the text does not check the account; leaving the field does. The refusal message
        // and the account title that later tests look for appear at this step.
        f.alanCikis(QStringLiteral("EdtCariNo"));
        f.EdtAciklama->setText(QStringLiteral("Haziran"));
        f.cb_Drm->setCurrentText(QStringLiteral("1"));
    }
    // The first amount goes into the row the new document already has, and a row is inserted for
    // each one after it. BelgeNo is left alone, so the notes keep the numbers the form proposes
    // unless a test types its own.
    void satirlar_(TFBordroForm& f, QList<double> tutarlar)
    {
        for (qsizetype i = 0; i < tutarlar.size(); ++i) {
            if (i > 0) {
                ASSERT_GE(f.dbgTV->insertRow(), 0);
            }
            const int r = f.dbgTV->currentRow();
            f.mt->setValue(r, QStringLiteral("SenetNo"), QString::number(i + 1));
            f.mt->setValue(r, QStringLiteral("Vade"), TDm::GetSqlDate().addDays(45));
            f.mt->setValue(r, QStringLiteral("Kesideci"), QStringLiteral("AHMET YILMAZ"));
            f.mt->setValue(r, QStringLiteral("Tutar"), tutarlar[i]);
        }
    }
    // Snapshot for before and after comparisons: six row counts, then five counters, in a fixed
    // order that one test spells out literally. Header and ledger rows marked as deleted are not
    // counted. Voucher lines are not included, so a test that cares about them must count
    // om_hr_detfis itself.
    QStringList yazilanlar()
    {
        QStringList out;
        for (const char* sql : {"select count(*) from om_hr_bassenet where silindi = 0",
                                "select count(*) from om_hr_detsenetgiris", "select count(*) from om_hr_basfis",
                                "select count(*) from om_hr_carihareket where silindi = 0",
                                "select count(*) from om_hr_detcarihareket", "select count(*) from silinenkayitlar"})
            out << scalar(sql).toString();
        for (const char* s : {"SenetBordroNo", "M_SenetBelgeNo", "K_SenetBelgeNo", "OnMhsFis", "CariHareket"})
            out << QString::number(sayacDegeri(s));
        return out;
    }
};

} // namespace

TEST_F(SenetKayitTest, AnEuroIssueDebitsTheAccountAndCreditsTheOwnNoteAccount)
{
    // Ledger numbers start from 1200 here, so the two notes land on 1202 and 1204 and the counter
    // ends at 1205.
    sayac("CariHareket", 1200);
    DialogScript d;
    TFSenetKesim f;
    f.show();
    baslik(f, "321.01.00001", "S0020");
    f.CbParaBirimi->setCurrentText(QStringLiteral("EUR"));
    f.IslemKurUsd = 30;
    f.IslemKurEur = 33;
    f.IslemKurGbp = 40;
    satirlar_(f, {50, 70});
    // Account currency and rate are held per note, not per document, so both rows need them.
    for (int r = 0; r < 2; ++r) {
        f.mt->setValue(r, QStringLiteral("CariPB"), QStringLiteral("EUR"));
        f.mt->setValue(r, QStringLiteral("CariKur"), 33.0);
    }
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    EXPECT_EQ(satirlar("select belgeno, sonyerno, sonyerhesapno, ilkyerhesapno, link_carihareketno from om_hr_detsenetgiris "
                       "order by sirano"),
              (QStringList{"K18 CARI S0020 321.01.00001 1202", "K19 CARI S0020 321.01.00001 1204"}));
    EXPECT_EQ(satirlar("select sirano, hesapno, borctutar, borctutartl, cast(borctutarusd as numeric(18, 6)), borctutargbp, alacaktutar, aciklama "
                       "from om_hr_detfis where hareketno = 41 and sirano <= 2 order by sirano"),
              (QStringList{QStringLiteral("1 320.01.00020 50 1650 55 41.25 0 DOKUMA SANAYİ Haziran"),
                           QStringLiteral("2 321.01.00001 0 0 0 0 50 Haziran")}));
    EXPECT_EQ(satirlar("select hareketno, borc, kur, parabirimi from om_hr_carihareket order by hareketno"),
              (QStringList{"1202 50 33 EUR", "1204 70 33 EUR"}));
    EXPECT_EQ(satirlar("select borchareketno, tutar, parabirimi from om_hr_detcarihareket order by 1"),
              (QStringList{"1202 50 EUR", "1204 70 EUR"}));
    EXPECT_EQ(sayacDegeri("CariHareket"), 1205);
    EXPECT_EQ(sayacDegeri("K_SenetBelgeNo"), 19);
}

TEST_F(SenetKayitTest, ACarryOverIssuePostsNothingUntilTheBoxIsCleared)
{
    DialogScript d;
    TFSenetKesim f;
    f.show();
    baslik(f, "321.01.00001", "S0020");
    satirlar_(f, {100});
    f.ChkDevirCeki->setChecked(true);
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    EXPECT_EQ(satirlar("select flg_devir, link_onmhsfisno from om_hr_bassenet"), QStringList{"1 0"});
    // A carry-over stores header and note and uses up a bordro number and a note number (301 and
    // K18). The voucher counter stays at 40 and the ledger counter at 900, because nothing is
    // posted.
    EXPECT_EQ(yazilanlar(), (QStringList{"1", "1", "0", "0", "0", "0", "301", "60", "18", "40", "900"}));

    f.BtnDegistirClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    f.ChkDevirCeki->setChecked(false);
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    // Clearing the box makes the change do the posting that the first save left out. It takes the
    // next free numbers, voucher 41 and ledger row 902.
    EXPECT_EQ(satirlar("select flg_devir, link_onmhsfisno from om_hr_bassenet"), QStringList{"0 41"});
    EXPECT_EQ(satirlar("select link_carihareketno from om_hr_detsenetgiris"), QStringList{"902"});
}

TEST_F(SenetKayitTest, ChangingAndDeletingAPostedReceipt)
{
    DialogScript d;
    TFrmSenetAlim f;
    f.show();
    baslik(f, "121.01.00002", "M0007");
    satirlar_(f, {100, 200});
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    // These are the creation values of the header. They are read before the change so that the
    // saved header can be compared with them as a whole.
    const QStringList ilk = satirlar("select id, dtarih, dsaat, systarih from om_hr_bassenet");

    // a change: the header keeps its creation values and takes the date shown in Tarih
    f.BtnDegistirClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    f.Tarih->setText(TDm::GetSqlDate().addDays(-2).toString(QStringLiteral("dd.MM.yyyy")));
    f.mt->setValue(1, QStringLiteral("Tutar"), 250.0);
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    EXPECT_EQ(satirlar("select id, dtarih, dsaat, systarih from om_hr_bassenet"), ilk);
    EXPECT_EQ(scalar("select tarih from om_hr_bassenet").toDate(), TDm::GetSqlDate().addDays(-2));
    // A change does not edit the posting but replaces it. Voucher 41 is gone and 42 stands in its
    // place, while the old ledger rows 902 and 904 stay, marked as deleted. The first save left
    // the counter at 905, so the new rows are 907 and 909.
    EXPECT_EQ(satirlar("select hareketno from om_hr_basfis"), QStringList{"42"});
    EXPECT_EQ(satirlar("select hareketno, silindi from om_hr_carihareket order by 1"),
              (QStringList{"902 1", "904 1", "907 0", "909 0"}));
    // The notes keep their numbers through the change and only their ledger links move to the new
    // rows.
    EXPECT_EQ(satirlar("select belgeno, link_carihareketno, coalesce(ilkyerhesapno, '') from om_hr_detsenetgiris "
                       "order by sirano"),
              (QStringList{"M61 907 ", "M62 909 "}));

    // a delete: one log row, the header and the ledger rows marked, voucher and matching rows gone
    d.answer(DlgButton::Yes);
    f.BtnSilClick();
    EXPECT_EQ(scalar("select silindi from om_hr_bassenet").toInt(), 1);
    EXPECT_EQ(satirlar("select tablo, hareketno from silinenkayitlar"), QStringList{"OM_HR_BASSENET 301"});
    EXPECT_EQ(scalar("select count(*) from om_hr_basfis").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from om_hr_carihareket where silindi = 0").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from om_hr_detcarihareket").toInt(), 0);
    // The note rows survive the delete. Only the header carries the mark, so a query on the notes
    // has to look at silindi in om_hr_bassenet.
    EXPECT_EQ(scalar("select count(*) from om_hr_detsenetgiris").toInt(), 2);
}

// An account of the chart that is no account card receives notes as its Part allows: the
// voucher names it and no ledger row is written. A code the chart and the cards do not know,
// a group account and one outside the user's chart rights are refused where typed and at the save.
TEST_F(SenetKayitTest, AReceiptFromAChartAccountPostsTheVoucherOnlyAndAnUnknownOneIsRefused)
{
    // The two accounts differ in flgalt: 1 is an account that can be posted to, 0 is a group
    // account and must be refused although it exists and is active.
    exec("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values ('136.01.00004', 'PERSONEL AVANSLARI', 1, 1)");
    exec("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values ('136.01', 'DİĞER ALACAKLAR', 0, 1)");
    DialogScript d;
    TFrmSenetAlim f;
    f.show();
    const QStringList once = yazilanlar();
    for (const char* kod : {"136.01.99999", "136.01"}) {
        SCOPED_TRACE(kod);
        baslik(f, "121.01.00002", kod);
        EXPECT_EQ(d.lastShown(), QStringLiteral("Girilen Kod Geçerli Değil!"));
        satirlar_(f, {100});
        // The message from leaving the field is cleared, so the next check proves that the save
        // refuses by itself, with exactly one message.
        d.clearShown();
        f.BtnKaydetClick();
        EXPECT_EQ(d.shown(), QStringList{QStringLiteral("Girilen Kod Geçerli Değil!")});
        EXPECT_EQ(yazilanlar(), once);
    }
    // outside the user's chart rights (the receipt's own add right she has)
    dm->glbKullaniciAdi = QStringLiteral("ayse");
    exec("insert into yetkiler (kullaniciadi, formno, yetki, ekleme) values ('ayse', 172311, '1', '1')");
    dm->CekRoot = 1;
    dm->KebirRoot = 0;
    // The list names a neighbouring account only. 136.01.00004 exists and can be posted to, yet it
    // must be refused just as an unknown code is. Adding it to the list below is what makes it
    // acceptable.
    dm->SLKebirKartYetki = {QStringLiteral("136.01.00003")};
    d.clearShown();
    baslik(f, "121.01.00002", "136.01.00004");
    EXPECT_EQ(d.lastShown(), QStringLiteral("Girilen Kod Geçerli Değil!"));
    dm->SLKebirKartYetki << QStringLiteral("136.01.00004");

    d.clearShown();
    baslik(f, "121.01.00002", "136.01.00004");
    EXPECT_TRUE(d.shown().isEmpty()) << d.shown().join(u'|').toStdString();
    EXPECT_EQ(f.unvanAlani(QStringLiteral("EdtCariNo"))->text(), QStringLiteral("PERSONEL AVANSLARI"));
    satirlar_(f, {100, 200});
    // The currency of a chart account comes out as TL without the test setting it; there is no
    // account card to take one from.
    EXPECT_EQ(f.mt->value(0, QStringLiteral("CariPB")).toString(), QStringLiteral("TL"));
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    // The refused saves above used up no numbers: this first successful one still gets voucher 41
    // and, below, notes M61 and M62.
    EXPECT_EQ(satirlar("select geldigikartno, link_onmhsfisno from om_hr_bassenet"), QStringList{"136.01.00004 41"});
    EXPECT_EQ(satirlar("select belgeno, link_carihareketno from om_hr_detsenetgiris order by sirano"),
              (QStringList{"M61 0", "M62 0"}));
    // Every note has its own pair of lines, portfolio debited and account credited, so two notes
    // give four lines and not one summed pair.
    EXPECT_EQ(satirlar("select sirano, hesapno, borctutar, alacaktutar from om_hr_detfis where hareketno = 41 order by sirano"),
              (QStringList{"1 121.01.00002 100 0", "2 136.01.00004 0 100", "3 121.01.00002 200 0", "4 136.01.00004 0 200"}));
    EXPECT_EQ(scalar("select count(*) from om_hr_carihareket").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from om_hr_detcarihareket").toInt(), 0);
    // read back, the account shows its chart name and the bordro opens for a change
    f.BtnDegistirClick();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    EXPECT_EQ(f.unvanAlani(QStringLiteral("EdtCariNo"))->text(), QStringLiteral("PERSONEL AVANSLARI"));
}

TEST_F(SenetKayitTest, MovedNotesLockTheReceiptButOnlyRetiredOnesTheIssue)
{
    DialogScript d;
    TFrmSenetAlim f;
    f.show();
    baslik(f, "121.01.00002", "M0007");
    satirlar_(f, {100});
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    // A nonzero sonlink_carihareketno is how a note shows that a later document has moved it.
    // Writing it directly stands in for such a document. The form has to read the bordro again to
    // see it.
    exec("update om_hr_detsenetgiris set sonlink_carihareketno = '917'");
    ASSERT_TRUE(f.KayitOku(301));
    f.BtnDegistirClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Hareket Görmüş Senetler Var Değiştirilemez!"));
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    const QStringList once = yazilanlar();
    // the delete asks first; No ends it, Yes meets the refusal alone
    d.clearShown();
    d.answer(DlgButton::No);
    f.BtnSilClick();
    EXPECT_EQ(d.shown(), QStringList{QStringLiteral("Kayıtı Silmek İstediğinize Emin misiniz?")});
    d.clearShown();
    d.answer(DlgButton::Yes);
    f.BtnSilClick();
    EXPECT_EQ(d.shown(), (QStringList{QStringLiteral("Kayıtı Silmek İstediğinize Emin misiniz?"),
                                      QStringLiteral("Hareket Görmüş Senetler Var Silinemez!")}));
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(yazilanlar(), once);

    TFSenetKesim k;
    k.show();
    baslik(k, "321.01.00001", "S0020");
    satirlar_(k, {100});
    k.BtnKaydetClick();
    ASSERT_EQ(k.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    // The receipt's note is in the same table, so the update is limited to 302, the issue's
    // bordro; both kinds draw from one bordro counter. The same mark that locked the receipt
    // leaves the issue open for a change.
    exec("update om_hr_detsenetgiris set sonlink_carihareketno = '918' where bordrono = 302");
    ASSERT_TRUE(k.KayitOku(302));
    k.BtnDegistirClick();
    EXPECT_EQ(k.glbDurum, TFBaseHareket::Degistir);
}

TEST_F(SenetKayitTest, TheIntegrationDayLimitGuardsTheChange)
{
    dm->FlgEntegreGun = 4;
    DialogScript d;
    TFrmSenetAlim f;
    f.show();
    baslik(f, "121.01.00002", "M0007");
    satirlar_(f, {100});
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    // The limit works on the distance from today in either direction. With FlgEntegreGun at 4, a
    // creation date 3 days back or ahead still opens, while 4 days either way is refused.
    for (const auto& [gun, acilir] : {std::pair{3, true}, {-3, true}, {4, false}, {-4, false}}) {
        exec("update om_hr_bassenet set dtarih = :t", {{"t", TDm::GetSqlDate().addDays(-gun)}});
        ASSERT_TRUE(f.KayitOku(301));
        f.BtnDegistirClick();
        EXPECT_EQ(f.glbDurum == TFBaseHareket::Degistir, acilir) << gun;
        if (!acilir) {
            EXPECT_EQ(d.lastShown(), QStringLiteral("Entegre Tarihi Geçmiş Kayıtlarda Değişiklik Yapılamaz!"));
        }
        // The form must be back in browsing before the next round reads the bordro again, whether
        // or not the change had opened.
        f.BtnVazgecClick();
    }
}

TEST_F(SenetKayitTest, TypedNoteNumbersMustBeTheKindsLetterAndDigitsAndFree)
{
    DialogScript d;
    TFSenetKesim f;
    f.show();
    baslik(f, "321.01.00001", "S0020");
    satirlar_(f, {100});
    // K5 lies below the counter's 17. A free typed number is accepted as it stands, and the
    // counter keeps its higher value so that later proposals cannot run into used numbers.
    f.mt->setValue(0, QStringLiteral("BelgeNo"), QStringLiteral("K5"));
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    // a typed number below the counter never lowers it
    EXPECT_EQ(sayacDegeri("K_SenetBelgeNo"), 17);

    const QStringList once = yazilanlar();
    // K5 is now taken, and K5A fails when the part after the letter is turned into a number, which
    // is why the message quotes 5A. Both are found during the save, so the form must stay in Ekle,
    // with no transaction open and no row or counter changed.
    for (const auto& [belge, mesaj] :
         {std::pair{"K5", "1. satır: K5 numaralı senet zaten kayıtlı."},
          {"K5A", "'5A' geçerli bir tam sayı değil."}}) {
        baslik(f, "321.01.00001", "S0020");
        satirlar_(f, {100});
        f.mt->setValue(0, QStringLiteral("BelgeNo"), QLatin1String(belge));
        d.clearShown();
        f.BtnKaydetClick();
        EXPECT_EQ(d.lastShown(), QString::fromUtf8(mesaj)) << belge;
        EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle) << belge;
        EXPECT_FALSE(dm->DbWrite.inTransaction()) << belge;
        EXPECT_EQ(yazilanlar(), once) << belge;
        f.BtnVazgecClick();
    }
}

TEST_F(SenetKayitTest, AnErrorOnTheSecondNoteLeavesNothingAndTheRetryDrawsTheSameNumbers)
{
    // the second note's row fails inside the save
    exec("create trigger tr_senet_hata for om_hr_detsenetgiris before insert as "
         "begin if (new.sirano = 2 and new.tutar = 777) then new.tutar = 1 / 0; end");
    DialogScript d;
    TFrmSenetAlim f;
    f.show();
    baslik(f, "121.01.00002", "M0007");
    satirlar_(f, {100, 777});
    const QStringList once = yazilanlar();
    f.BtnKaydetClick();
    EXPECT_TRUE(d.lastShown().startsWith(QStringLiteral("Kayıt Tamamlanamadı!\n"))) << d.lastShown().toStdString();
    EXPECT_EQ(yazilanlar(), once);
    EXPECT_EQ(scalar("select count(*) from om_hr_detfis").toInt(), 0);
    EXPECT_FALSE(dm->DbWrite.inTransaction());
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    ASSERT_EQ(f.mt->rowCount(), 2);

    // The form still holds both rows, so correcting the amount is enough to save again. The
    // rollback also gave back the counters, hence the retry gets 301, voucher 41, M61 and M62 as
    // if the first attempt had not happened.
    f.mt->setValue(1, QStringLiteral("Tutar"), 200.0);
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    EXPECT_EQ(satirlar("select bordrono, link_onmhsfisno from om_hr_bassenet"), QStringList{"301 41"});
    EXPECT_EQ(satirlar("select belgeno from om_hr_detsenetgiris order by sirano"), (QStringList{"M61", "M62"}));
}

TEST_F(SenetKayitTest, TwoWorkstationsProposingTheSameNumbersSaveInTurn)
{
    DialogScript d;
    TFrmSenetAlim a, b;
    a.show();
    b.show();
    // Both forms are filled before either is saved, so both propose M61 and M62. A proposal does
    // not reserve a number.
    for (TFrmSenetAlim* f : {&a, &b}) {
        baslik(*f, "121.01.00002", "M0007");
        satirlar_(*f, {100, 200});
        EXPECT_EQ(f->mt->value(1, QStringLiteral("BelgeNo")).toString(), QStringLiteral("M62"));
    }
    a.BtnKaydetClick();
    ASSERT_EQ(a.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    b.BtnKaydetClick();
    ASSERT_EQ(b.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    // The second save moves on to 302, M63 and M64 without complaint. A proposed number that has
    // been taken meanwhile is replaced, unlike a typed one, which is refused.
    EXPECT_EQ(satirlar("select bordrono || ' ' || belgeno from om_hr_detsenetgiris order by bordrono, sirano"),
              (QStringList{"301 M61", "301 M62", "302 M63", "302 M64"}));
    EXPECT_EQ(sayacDegeri("M_SenetBelgeNo"), 64);
}

namespace {

// A note receipt from M0007 whose two notes show the proposals M61 and M62 on either workstation.
Bordro senetAlimi(int i, int k)
{
    const BordroTuru& tur = *senetTuru(0);
    Bordro b;
    b.bordroNo = 301;
    b.geldigi = QStringLiteral("M0007");
    b.gittigi = QStringLiteral("121.01.00002");
    b.tarih = b.dtarih = TDm::GetSqlDate();
    b.dsaat = QTime(10, 0);
    b.drm = QStringLiteral("1");
    // The description is built for 301 as well. A save that gives the bordro another number has to
    // rewrite it, which herNumaraBirKez checks.
    b.aciklama = bordroAciklamasi(tur, 301);
    b.kur1 = 32;
    b.kur2 = 36;
    b.kur3 = 41;
    for (int n = 1; n <= 2; ++n) {
        BordroSatiri l;
        l.siraNo = n;
        l.belgeNo = QStringLiteral("M6%1").arg(n);
        l.cekNo = QStringLiteral("%1-%2-%3").arg(i).arg(k).arg(n);
        l.vade = b.tarih.addDays(20);
        l.kesideci = QStringLiteral("AHMET YILMAZ");
        l.tutar = 100 + k;
        l.cariPb = QStringLiteral("TL");
        l.cariKur = 1;
        b.satirlar << l;
    }
    return b;
}

// Every bordro, note, voucher and ledger number drawn once; the counters at the highest used.
void herNumaraBirKez(DbConnection& db, int bordro)
{
    const auto say = [&](const char* sql) { return db.scalar(QString::fromUtf8(sql)).toInt(); };
    EXPECT_EQ(say("select count(distinct bordrono) from om_hr_bassenet where senettip = 0"), bordro);
    EXPECT_EQ(say("select count(distinct belgeno) from om_hr_detsenetgiris"), 2 * bordro);
    EXPECT_EQ(say("select count(distinct link_onmhsfisno) from om_hr_bassenet"), bordro);
    EXPECT_EQ(say("select count(*) - count(distinct hareketno) from om_hr_carihareket"), 0);
    EXPECT_EQ(say("select count(*) from om_hr_bassenet where aciklama <> bordrono || ' no\"lu SAB'"), 0)
        << "each description follows its own number";
    EXPECT_EQ(say("select referans from referanslar where tabloadi = 'SenetBordroNo'"),
              say("select max(bordrono) from om_hr_bassenet"));
    // The letter is cut off and the rest compared as a number; as text, M99 would sort above M100.
    // Equality means that the counter neither lags behind the notes nor has run ahead of them.
    EXPECT_EQ(say("select referans from referanslar where tabloadi = 'M_SenetBelgeNo'"),
              say("select max(cast(substring(belgeno from 2) as integer)) from om_hr_detsenetgiris"));
}

} // namespace

TEST_F(SenetKayitTest, TwoWorkstationsSavingAtOnceNeverShareANumber)
{
    constexpr int kAdet = 15;
    std::string hata[2];
    // Each of the two workstations saves 15 bordros built by senetAlimi and reports into its own
    // string. Both strings must be empty before the count of 30 means anything.
    talvo::testing::ikiIstasyon(company.path(), QString(), *senetTuru(0), kAdet, senetAlimi, hata);
    ASSERT_EQ(hata[0], "");
    ASSERT_EQ(hata[1], "");
    herNumaraBirKez(dm->DbBaglanti, 2 * kAdet);
}

TEST_F(SenetKayitTest, TwoWorkstationsOnTheServerNeverShareANumber)
{
    TALVO_REQUIRE_FIREBIRD_SERVER();
    talvo::testing::FirebirdServer* server = talvo::testing::FirebirdServer::shared();
    ASSERT_NE(server, nullptr) << qPrintable(talvo::testing::FirebirdServer::sharedError());
    talvo::testing::SunucuGirisi giris(*server, company.path(), *dm);
    constexpr int kAdet = 15;
    std::string hata[2];
    talvo::testing::ikiIstasyon(giris.p.database, giris.p.server, *senetTuru(0), kAdet, senetAlimi, hata);
    ASSERT_EQ(hata[0], "");
    ASSERT_EQ(hata[1], "");
    // The workstations wrote through the server, so the check opens its own connection with the
    // same parameters instead of using the one in dm.
    DbConnection db(QStringLiteral("kontrol"));
    db.open(giris.p);
    herNumaraBirKez(db, 2 * kAdet);
}
