// The credit-card collection: the instalment wizard and plan, the save with its voucher,
// ledger and matching row, the delete, and the POS-device rights on loads and lookups.
#include "finance/KkCekimForm.h"
#include "finance/TaksitSihirbazi.h"
#include "finance/tests/HavaleBelgesiFixture.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "schema/SchemaUpdater.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

using namespace talvo;
using namespace talvo::testing;

namespace {

// Fixture for the collection tests. SetUp adds the accounts, devices and counters that the
// expected numbers depend on; belge() gives a valid document for a test to save or spoil,
// sihirbaz() scripts the wizard, and durum() photographs the tables so that a refusal can be shown
// to change nothing.
class KkCekimTest : public HavaleFixture {
protected:
    void SetUp() override
    {
        HavaleFixture::SetUp();
        // 108.02.005 is the portfolio account of both devices. 136.01.002 serves later as a
        // collection's counter-account taken straight from the chart of accounts, without a
        // customer or supplier card.
        for (const auto& [no, unvan, alt] : {std::tuple{"108.02.005", "KREDİ KARTI ALACAKLARI", 1},
                                             {"136.01.002", "DİĞER ÇEŞİTLİ ALACAKLAR", 1}})
            exec("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values (:h, :u, :a, 1)",
                 {{"h", no}, {"u", QString::fromUtf8(unvan)}, {"a", alt}});
        // The 45 days matter: the wizard test expects a first due date 45 days from today for this
        // device.
        exec("insert into om_kr_kkcihaztanim (kartno, unvan, portfoyno, tahsilhesapno, vadegun) values "
             "('11', 'GARANTİ POS', '108.02.005', :b, 45)",
             {{"b", kBanka3}});
        // A second device with the same portfolio account but another collection account, so that
        // the rights test has a document the restricted user must not reach.
        exec("insert into om_kr_kkcihaztanim (kartno, unvan, portfoyno, tahsilhesapno, vadegun) values "
             "('12', 'İŞ BANKASI POS', '108.02.005', :b, 30)",
             {{"b", kBanka5}});
        kart("120", "033", "120.01.031", "");   // no account currency
        // Counters hold the last number given out, so the first save gets document 41 and voucher
        // 201. The ledger row gets 902, not 901, because a save with a ledger row moves
        // CariHareket by two. Changing these starts breaks the literal numbers in the tests below.
        sayac("KKIslemNo", 40);
        sayac("OnMhsFis", 200);
        sayac("CariHareket", 900);
    }
    void TearDown() override
    {
        // The hook is static and would outlive the test, and the lambda in it may hold a pointer
        // to a string local to that test. Clear it before anything else.
        TFrmTaksitSihirbazi::modalGoster = nullptr;
        // The path comes from dm, so the grid settings file is removed before the base class tears
        // down; otherwise one test's grid layout could reach the next.
        QFile::remove(dm->GridIniYolu());
        HavaleFixture::TearDown();
    }
    // A document that passes the save's checks when the account does: two instalments of 150, 300
    // in total. All three rates are filled in even for a TL collection, since a zero rate is
    // refused whatever the currency.
    static KkCekimBelgesi belge(const char* cari, const char* pb = "TL")
    {
        KkCekimBelgesi b;
        b.cariNo = QLatin1String(cari);
        b.posNo = QStringLiteral("11");
        b.portfoyNo = QStringLiteral("108.02.005");
        b.tahsilHesapNo = kBanka3;
        b.aciklama = QStringLiteral("kart ile tahsilat");
        b.tarih = QDate(2024, 3, 5);
        b.paraBirimi = QLatin1String(pb);
        b.cariPb = QStringLiteral("TL");
        b.drm = QStringLiteral("1");
        b.kurUsd = 30;
        b.kurEur = 36;
        b.kurGbp = 40;
        b.taksitler = {{1, QDate(2024, 4, 10), 150}, {2, QDate(2024, 6, 10), 150}};
        return b;
    }
    // Takes the document by value, so a temporary from belge() can be passed directly. Returns the
    // new document number.
    qint64 kaydet(KkCekimBelgesi b) { return KkCekimService(*dm).kaydet(b); }
    // Returns the first row with lower-cased column names as keys, or an empty map when there is
    // no row. A missing key reads as 0 or an empty text, so an expected 0 proves something only
    // beside a check that needs the row to exist.
    QVariantMap satirOku(const QString& sql, const QVariantMap& b = {})
    {
        SqlQuery q = dm->DbBaglanti.query(sql);
        q.bindAll(b).exec();
        QVariantMap m;
        if (q.next())
            for (const QString& c : q.columnNames())
                m.insert(c.toLower(), q.value(c));
        return m;
    }
    // Snapshot for before-and-after comparison: six row counts, then the three counters as one
    // text. Ledger rows count only while silindi is 0, so a soft delete shows up too. The inner
    // ordering keeps the counter text stable. Edits inside an existing row do not show.
    QStringList durum()
    {
        QStringList out;
        for (const char* sql :
             {"select count(*) from om_hr_basfis", "select count(*) from om_hr_detfis",
              "select count(*) from om_hr_carihareket where silindi=0", "select count(*) from om_hr_detcarihareket",
              "select count(*) from om_hr_baskkodeme", "select count(*) from om_hr_detkkodeme",
              "select list(tabloadi || '=' || referans, ' ') from (select tabloadi, referans from referanslar "
              "where tabloadi in ('CariHareket', 'OnMhsFis', 'KKIslemNo') order by tabloadi)"})
            out << scalar(QString::fromLatin1(sql)).toString();
        return out;
    }
    // The wizard answered with these texts; nullptr: closed with "ÇIKIŞ".
    void sihirbaz(const char* tutar, const char* adet, const char* vade, QString* onerilen = nullptr)
    {
        // Everything is captured by value, including the pointer, so the string behind onerilen
        // must live until the wizard has run. The script stays in place for later openings until
        // it is replaced or TearDown clears it.
        TFrmTaksitSihirbazi::modalGoster = [=](TFrmTaksitSihirbazi& s) {
            // The suggestion has to be read before the fields are overwritten below.
            if (onerilen)
                *onerilen = s.DVade->text() + QLatin1Char('|') + s.EdtTaksitAdet->text();
            if (!tutar) {
                s.cxButton2Click();
                return int(QDialog::Rejected);
            }
            s.EdtTutar->setText(QLatin1String(tutar));
            s.EdtTaksitAdet->setText(QLatin1String(adet));
            s.DVade->setText(QLatin1String(vade));
            s.cxButton1Click();
            // Passes on the dialog's own verdict instead of a fixed Accepted, so input that the
            // wizard rejects is not reported as confirmed.
            return s.result();
        };
    }
    // Renders the grid rows as "1 30.11.2024 225.00", the same form the plan test uses, so
    // expectations can be compared as plain text.
    static QStringList taksitler(TFrmKkCekim& f)
    {
        QStringList out;
        for (int r = 0; r < f.mt->rowCount(); ++r)
            out << QStringLiteral("%1 %2 %3")
                       .arg(f.mt->value(r, QStringLiteral("TaksitNo")).toString(),
                            f.mt->value(r, QStringLiteral("Vade")).toDate().toString(QStringLiteral("dd.MM.yyyy")),
                            QString::number(f.mt->value(r, QStringLiteral("Tutar")).toDouble(), 'f', 2));
        return out;
    }
};

// The first instalment keeps the given date and the later ones fall on the 28th of the following
// months, a day that exists in February too. For 100 in three parts, 33.33 twice leaves 33.34 for
// the last, so the sum stays exact.
TEST_F(KkCekimTest, TheStandardPlanRoundsToCentsAndPutsTheRemainderLast)
{
    struct {
        double toplam;
        int adet;
        QDate ilk;
        QStringList beklenen;
    } cases[] = {
        {900, 4, QDate(2024, 11, 30), {"1 30.11.2024 225.00", "2 28.12.2024 225.00", "3 28.01.2025 225.00", "4 28.02.2025 225.00"}},
        {100, 3, QDate(2024, 1, 31), {"1 31.01.2024 33.33", "2 28.02.2024 33.33", "3 28.03.2024 33.34"}},
        {50, 2, QDate(2024, 12, 15), {"1 15.12.2024 25.00", "2 28.01.2025 25.00"}},
        {10, 0, QDate(2024, 1, 1), {}},
    };
    for (const auto& c : cases) {
        QStringList got;
        double sum = 0;
        for (const Taksit& t : taksitPlani(c.ilk, c.adet, c.toplam)) {
            got << QStringLiteral("%1 %2 %3").arg(t.taksitNo).arg(t.vade.toString(QStringLiteral("dd.MM.yyyy")))
                       .arg(t.tutar, 0, 'f', 2);
            sum += t.tutar;
        }
        EXPECT_EQ(got, c.beklenen) << c.toplam;
        // With a count of 0 the plan is empty and its sum is 0 although the total is 10, so the
        // sum is compared only when there are instalments.
        if (c.adet > 0) {
            EXPECT_NEAR(sum, c.toplam, 1e-9);
        }
    }
}

// Runs the wizard three times on one form to show that a confirmed plan replaces the earlier rows
// and a cancelled one does not touch them, then tries a bad amount on a wizard of its own.
TEST_F(KkCekimTest, TheWizardFillsTheGridOnlyWhenConfirmed)
{
    DialogScript script;
    TFrmKkCekim f;
    f.show();
    f.BtnEkleClick();
    f.EdtPosNo->setText(QStringLiteral("11"));
    // Leaving the field is what looks the device up and fills in the portfolio and collection
    // accounts; setting the text alone does not stand for that step.
    f.EdtPosNoExit();
    EXPECT_EQ(f.EdtPortfoyNo->text(), "108.02.005");
    EXPECT_EQ(f.EdtPortfoyUnvan->text(), "KREDİ KARTI ALACAKLARI");
    EXPECT_EQ(f.EdtTahsilHesapNo->text(), kBanka3);
    QString onerilen;
    sihirbaz("900", "4", "30.11.2024", &onerilen);
    f.BtnTaksitSihirbaziClick();
    // The expected date starts from GetSqlDate(), the same source for today that the data module
    // offers, plus the device's 45 days; the suggested count is 1.
    EXPECT_EQ(onerilen, TDm::GetSqlDate().addDays(45).toString(QStringLiteral("dd.MM.yyyy")) + "|1");
    EXPECT_EQ(taksitler(f), (QStringList{"1 30.11.2024 225.00", "2 28.12.2024 225.00", "3 28.01.2025 225.00",
                                        "4 28.02.2025 225.00"}));
    // The footer is text formatted for the screen, with a decimal comma, unlike the dotted form
    // that taksitler() builds.
    EXPECT_EQ(f.KKTaksit->footerText(f.KKTaksit->columnByName(QStringLiteral("KKTaksitTutar"))), "900,00");
    // The count is typed with a decimal comma. Two instalments of 50 must replace the four rows of
    // 225 from the first run.
    sihirbaz("100", "2,5", "01.03.2024");
    f.BtnTaksitSihirbaziClick();
    EXPECT_EQ(taksitler(f), (QStringList{"1 01.03.2024 50.00", "2 28.04.2024 50.00"})) << "2,5 rounds to 2";
    sihirbaz(nullptr, nullptr, nullptr);
    f.BtnTaksitSihirbaziClick();
    EXPECT_EQ(f.mt->rowCount(), 2) << "ÇIKIŞ leaves the grid";
    // a total that does not convert keeps the dialog open
    TFrmTaksitSihirbazi s;
    s.EdtTutar->setText(QStringLiteral("abc"));
    s.EdtTaksitAdet->setText(QStringLiteral("1"));
    s.DVade->setText(QStringLiteral("01.03.2024"));
    s.cxButton1Click();
    // A dialog that was never closed still has the Rejected result, so this check alone would pass
    // if nothing happened; the message checked next shows that the input was really examined.
    EXPECT_NE(s.result(), int(QDialog::Accepted));
    EXPECT_FALSE(script.lastShown().isEmpty());
}

// Follows one save through its tables: header 41 with two instalments, voucher 201, ledger row 902
// and its matching row, with the links between them.
TEST_F(KkCekimTest, ASupplierCollectionPostsItsVoucherLedgerRowAndCounters)
{
    KkCekimBelgesi b = belge("S010");
    const qint64 no = KkCekimService(*dm).kaydet(b);
    EXPECT_EQ(no, 41);
    const QVariantMap h = satirOku(QStringLiteral("select * from om_hr_baskkodeme where islemno='41'"));
    EXPECT_EQ(h.value("aciklama").toString(), "41 no\"lu KK ");
    EXPECT_EQ(h.value("link_onmhsfisno").toString(), "201");
    EXPECT_EQ(h.value("link_carihareketno").toString(), "902");
    EXPECT_EQ(h.value("ht").toInt(), 0);
    // The sale number is stored as -1 when the document has none; a document with satisNo "314"
    // stores 314.
    EXPECT_EQ(h.value("shn").toInt(), -1);
    EXPECT_EQ(h.value("pos_no").toString(), "11");
    // Each instalment points to the header through belge_id and starts with link_onmhsfisno 0. A
    // different link marks it as collected, and the delete then refuses the document.
    EXPECT_EQ(scalar(QStringLiteral("select list(taksitno || ':' || link_onmhsfisno || ':' || belge_id, ',') from "
                                    "(select * from om_hr_detkkodeme where islemno='41' order by taksitno)"))
                  .toString(),
              QStringLiteral("1:0:%1,2:0:%1").arg(h.value("id").toString()));
    const QVariantMap f = satirOku(QStringLiteral("select * from om_hr_basfis where hareketno=201"));
    EXPECT_EQ(f.value("origintablo").toString(), "KREDIKARTI");
    EXPECT_EQ(f.value("origintip").toString(), "KKCEKIM");
    EXPECT_EQ(f.value("ttm").toString(), "TAHSIL");
    // Two voucher lines per instalment: a debit on the portfolio account, then a credit on the
    // supplier's pre-accounting account. The amounts are compared as the text the database makes
    // of them, which explains the long runs of zeros.
    EXPECT_EQ(scalar(QStringLiteral("select list(sirano || ' ' || hesapno || ' ' || borctutar || '/' || alacaktutar, ',') "
                                    "from (select * from om_hr_detfis where hareketno=201 order by sirano)"))
                  .toString(),
              "1 108.02.005 150.0000000000000/0.000000000000000,2 320.01.010 0.000000000000000/150.0000000000000,"
              "3 108.02.005 150.0000000000000/0.000000000000000,4 320.01.010 0.000000000000000/150.0000000000000");
    EXPECT_EQ(scalar(QStringLiteral("select aciklama from om_hr_detfis where hareketno=201 and sirano=1")).toString(),
              "SATICI 10 kart ile tahsilat");
    const QVariantMap c = satirOku(QStringLiteral("select * from om_hr_carihareket where hareketno=902"));
    EXPECT_DOUBLE_EQ(c.value("alacak").toDouble(), 300);
    EXPECT_DOUBLE_EQ(c.value("kur").toDouble(), 1);
    EXPECT_EQ(c.value("aciklama").toString(), "41 no\"lu KK 2 taksit. ");
    // One ledger row stands for both instalments, so it carries their average due date. 10 April
    // and 10 June are 61 days apart; half of that is 30.5, and the half day is dropped, giving 10
    // May.
    EXPECT_EQ(c.value("vade").toDate(), QDate(2024, 5, 10));
    EXPECT_EQ(c.value("origintablo").toString(), "KREDIKARTI");
    EXPECT_DOUBLE_EQ(satirOku(QStringLiteral("select * from om_hr_detcarihareket where alacakhareketno=902"))
                         .value("tutar")
                         .toDouble(),
                     300);
    EXPECT_EQ(sayacDegeri("KKIslemNo"), 41);
    EXPECT_EQ(sayacDegeri("OnMhsFis"), 201);
    EXPECT_EQ(sayacDegeri("CariHareket"), 902);
}

// Amounts go through TL when the collection and the account differ in currency: 650 EUR at 35 is
// 22750 TL, and at 32.5 that is 700 USD. The ledger row is kept in the account's currency with its
// rate, while the voucher line stays in EUR.
TEST_F(KkCekimTest, CurrenciesLedgerAccountsAndSales)
{
    // a EUR collection on an account kept in USD
    KkCekimBelgesi e = belge("M032", "EUR");
    e.cariPb = QStringLiteral("USD");
    e.kurUsd = 32.5;
    e.kurEur = 35;
    e.taksitler = {{1, QDate(2024, 4, 10), 650}};
    KkCekimService(*dm).kaydet(e);
    const QVariantMap c = satirOku(QStringLiteral("select * from om_hr_carihareket where hareketno=902"));
    EXPECT_NEAR(c.value("alacak").toDouble(), 700, 1e-9);
    EXPECT_DOUBLE_EQ(c.value("kur").toDouble(), 32.5);
    EXPECT_NEAR(c.value("dalacak_tl").toDouble(), 22750, 1e-9);
    EXPECT_NEAR(c.value("dalacak_eur").toDouble(), 650, 1e-9);
    const QVariantMap v = satirOku(QStringLiteral("select * from om_hr_detfis where hareketno=201 and sirano=1"));
    EXPECT_EQ(v.value("parabirimi").toString(), "EUR");
    EXPECT_DOUBLE_EQ(v.value("borctutar").toDouble(), 650);
    EXPECT_NEAR(v.value("borctutartl").toDouble(), 650 * 35, 1e-9);

    // a ledger account: no ledger row, the counter moves by one; a sale's collection
    KkCekimBelgesi l = belge("136.01.002");
    // With ht at 1, cariNo is an account from the chart, and the voucher's credit line uses it as
    // it stands.
    l.ht = 1;
    l.satisNo = QStringLiteral("314");
    const qint64 no = KkCekimService(*dm).kaydet(l);
    const QVariantMap h = satirOku(QStringLiteral("select * from om_hr_baskkodeme where islemno=:n"), {{"n", QString::number(no)}});
    EXPECT_EQ(h.value("link_carihareketno").toString(), "0");
    EXPECT_EQ(h.value("ht").toInt(), 1);
    EXPECT_EQ(h.value("shn").toInt(), 314);
    EXPECT_EQ(sayacDegeri("CariHareket"), 903);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from om_hr_carihareket where originid=:n"), {{"n", QString::number(no)}}).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("select hesapno from om_hr_detfis where hareketno=202 and sirano=2")).toString(),
              "136.01.002");
    // A collection for another sale, so that the search for sale 314 has something to leave out.
    // Without a sale number, numaralar() returns all three documents saved here.
    KkCekimBelgesi l2 = belge("136.01.002");
    l2.ht = 1;
    l2.satisNo = QStringLiteral("315");
    KkCekimService(*dm).kaydet(l2);
    EXPECT_EQ(KkCekimService(*dm).numaralar(QStringLiteral("314")), QList<qint64>{no});
    EXPECT_EQ(KkCekimService(*dm).numaralar().size(), 3);
}

TEST_F(KkCekimTest, RefusalsAndAFailedWriteLeaveNothing)
{
    // The first four cases break the next checked field as well, which fixes the order of the
    // checks: with both account and device empty, the message must name the account.
    struct {
        const char* ne;
        std::function<void(KkCekimBelgesi&)> boz;
        const char* mesaj;
    } cases[] = {
        {"account", [](KkCekimBelgesi& b) { b.cariNo.clear(); b.posNo.clear(); }, "CariNo Boş Olamaz!"},
        {"device", [](KkCekimBelgesi& b) { b.posNo.clear(); b.paraBirimi.clear(); }, "PosNo Boş Olamaz!"},
        {"currency", [](KkCekimBelgesi& b) { b.paraBirimi.clear(); b.drm.clear(); }, "ParaBirimi Boş Olamaz!"},
        {"status", [](KkCekimBelgesi& b) { b.drm.clear(); b.kurGbp = 0; }, "Drm Boş Olamaz!"},
        {"rate", [](KkCekimBelgesi& b) { b.kurGbp = 0; }, "Seçilen tarihteki kur tanımlı değil!"},
        {"no instalments", [](KkCekimBelgesi& b) { b.taksitler.clear(); }, "Taksit yok; taksitsiz çekim kaydedilmez."},
        {"total 0", [](KkCekimBelgesi& b) { b.taksitler[1].tutar = -150; },
         "Taksitlerin toplamı 0; tutarı olmayan çekim kaydedilmez."},
        {"account currency", [](KkCekimBelgesi& b) { b.cariNo = QStringLiteral("M033"); b.cariPb.clear(); },
         "(M033) carisinin para birimi TL, USD, EUR ya da GBP olmalı."},
        {"pre-accounting account", [](KkCekimBelgesi& b) { b.cariNo = QStringLiteral("S077"); },
         "(S077) carisinin ön muhasebe hesabı tanımlı değil."},
    };
    // Taken once before the loop, since no refusal may leave a row or use up a number.
    const QStringList once = durum();
    for (const auto& c : cases) {
        // Each case starts from a fresh valid document, so the faults do not add up.
        KkCekimBelgesi b = belge("S010");
        c.boz(b);
        try {
            KkCekimService(*dm).kaydet(b);
            ADD_FAILURE() << c.ne;
        } catch (const KasaRed& r) {
            EXPECT_EQ(r.message(), QString::fromUtf8(c.mesaj)) << c.ne;
        }
        EXPECT_EQ(durum(), once) << c.ne;
    }

    // the header insert is the last write: its failure takes everything back
    exec("create exception e_deneme 'header refused'");
    // The trigger makes the database itself refuse the header, after the voucher, ledger and
    // instalment writes have been made in the same save.
    exec("create trigger t_deneme for om_hr_baskkodeme before insert as begin exception e_deneme; end");
    DialogScript script;
    TFrmKkCekim f;
    f.show();
    f.BtnEkleClick();
    f.EdtCariNo->setText(QStringLiteral("S010"));
    f.EdtCariNoExit();
    f.EdtPosNo->setText(QStringLiteral("11"));
    f.EdtPosNoExit();
    sihirbaz("300", "2", "10.04.2024");
    f.BtnTaksitSihirbaziClick();
    f.BtnKaydetClick();
    // Only the start of the message is fixed; the text after the line break depends on the error.
    EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("Kayıt Tamamlanamadı!\n"))) << script.lastShown().toStdString();
    EXPECT_EQ(durum(), once);
    // After a failed save the form stays in entry mode with its instalments, so the user can try
    // again without retyping.
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(f.mt->rowCount(), 2);
    exec("drop trigger t_deneme");
    script.clearShown();
    f.BtnKaydetClick();
    EXPECT_TRUE(script.shown().isEmpty()) << script.shown().join(u'|').toStdString();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    // The retry gets 41, the number the failed attempt had drawn, because the counters were rolled
    // back with the rows.
    EXPECT_EQ(f.Edthareketno->text(), "41");
    EXPECT_FALSE(f.BtnTaksitSihirbazi->isEnabled());
    EXPECT_FALSE(f.BtnIslemKur->isEnabled());
}

// The first document can be deleted; the second has an instalment linked to a voucher line and
// must stay whole.
TEST_F(KkCekimTest, TheDeleteTakesEverythingBackButNotACollectedInstalment)
{
    const qint64 no = kaydet(belge("S010"));
    const qint64 ikinci = kaydet(belge("S010"));
    exec("update om_hr_detkkodeme set link_onmhsfisno='205-3' where islemno=:n and taksitno=2", {{"n", QString::number(ikinci)}});
    DialogScript script;
    TFrmKkCekim f;
    f.show();
    ASSERT_TRUE(f.KayitOku(no));
    const QStringList once = durum();
    // Answering No to the question must leave the data as it was.
    script.answer(DlgButton::No);
    f.BtnSilClick();
    EXPECT_EQ(durum(), once);
    script.answer(DlgButton::Yes);
    f.BtnSilClick();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Bos);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from om_hr_baskkodeme where islemno=:n"), {{"n", QString::number(no)}}).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from om_hr_detkkodeme where islemno=:n"), {{"n", QString::number(no)}}).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from om_hr_basfis where hareketno=201")).toInt(), 0);
    // The ledger row is not removed but marked with silindi and the deleting user, whereas the
    // header, instalments, voucher and matching row really go.
    const QVariantMap c = satirOku(QStringLiteral("select * from om_hr_carihareket where hareketno=902"));
    EXPECT_EQ(c.value("silindi").toInt(), 1);
    EXPECT_EQ(c.value("deluser").toString(), "Talvo");
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from om_hr_detcarihareket where alacakhareketno=902")).toInt(), 0);

    ASSERT_TRUE(f.KayitOku(ikinci));
    const QStringList arada = durum();
    script.clearShown();
    // Yes is scripted so that the refusal cannot be mistaken for a declined question.
    script.answer(DlgButton::Yes);
    f.BtnSilClick();
    EXPECT_TRUE(script.lastShown().contains(QStringLiteral("KK COZUM"))) << script.lastShown().toStdString();
    EXPECT_EQ(durum(), arada);
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
}

// An approved request for this document enables the delete button for a user. The account screen,
// opened by double-clicking the account field, still asks for its own right.
TEST_F(KkCekimTest, AnApprovedDeleteRequestOpensSilAndTheHubNeedsItsRight)
{
    const qint64 no = kaydet(belge("S010"));
    exec("insert into kullanici (kullaniciadi) values ('AYSE')");
    exec("insert into istek (id, kullaniciadi, tarih, saat, tabloadi, hareketno, islem, onay) values "
         "(1, 'AYSE', current_date, '10:00', 'Kredi Kartı Çekim', :n, 2, 1)",
         {{"n", no}});
    dm->glbKullaniciAdi = QStringLiteral("AYSE");
    dm->PosCihaziRoot = 1;
    DialogScript script;
    TFrmKkCekim f;
    f.show();
    ASSERT_TRUE(f.KayitOku(no));
    EXPECT_TRUE(f.BtnSil->isEnabled());
    f.EdtCariNoDblClick();
    EXPECT_EQ(script.lastShown(), "Özel Cari Ekranına Yetkiniz Bulunmamaktadır.");
    // the button it opened deletes: the answer stands in for the right at the click too
    ASSERT_GT(scalar(QStringLiteral("select count(*) from om_hr_detkkodeme where islemno=:n"), {{"n", QString::number(no)}})
                  .toInt(),
              0);
    script.clearShown();
    script.answer(DlgButton::Yes);
    // Uses click() instead of calling the handler: Qt ignores a click on a disabled button, so
    // this also covers the enabled state and the signal connection.
    f.BtnSil->click();
    EXPECT_EQ(script.shown().value(0), QStringLiteral("Kayıtı Silmek İstediğinize Emin misiniz?"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from om_hr_detkkodeme where islemno=:n"), {{"n", QString::number(no)}})
                  .toInt(),
              0);
}

// One document on each device, and a user with a right to device 11 only. The document on device
// 12 must not come up by typing its number, by moving through the records or in the lookups.
TEST_F(KkCekimTest, PosDeviceRightsHoldForNumbersNavigationAndLookups)
{
    const qint64 on1 = kaydet(belge("S010"));
    KkCekimBelgesi b12 = belge("S010");
    b12.posNo = QStringLiteral("12");
    b12.tahsilHesapNo = kBanka5;
    const qint64 on2 = KkCekimService(*dm).kaydet(b12);
    exec("insert into kullanici (kullaniciadi) values ('AYSE')");
    exec("insert into kartyetkileri (tip, kartno, kullaniciadi, yetki) values ('POSCIHAZI', '11', 'AYSE', 1)");
    dm->glbKullaniciAdi = QStringLiteral("AYSE");
    dm->PosCihaziRoot = 0;
    // The rights are read into a list here, so the call has to follow the insert into
    // kartyetkileri.
    dm->FillKartYetkiList(QStringLiteral("AYSE"));
    DialogScript script;
    TFrmKkCekim f;
    f.show();
    f.BtnEkleClick();
    // Typing the number of the hidden document, 42, must not load it: the form stays in entry
    // mode, goes back to the next free number, 43, and puts the cursor on the account.
    f.Edthareketno->setText(QString::number(on2));
    f.EdthareketnoExit();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(f.Edthareketno->text(), QString::number(on2 + 1));
    EXPECT_EQ(f.focusWidget(), f.EdtCariNo);
    // With one document in reach, all four directions have to land on it.
    for (int yon : {0, 1, 2, 3}) {
        f.Gez(yon);
        EXPECT_EQ(f.Edthareketno->text(), QString::number(on1)) << yon;
    }
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_FALSE(f.BtnTaksitSihirbazi->isEnabled());
    EXPECT_FALSE(f.BtnIslemKur->isEnabled());
    // isVisibleTo() asks whether the button would be shown with the form, so the answer does not
    // depend on the form's window being on screen.
    EXPECT_FALSE(f.BtnDegistir->isVisibleTo(&f));
    SqlQuery q = dm->DbBaglanti.query(KkCekimService(*dm).numaraAramaSql());
    q.exec();
    QStringList nolar;
    while (q.next())
        nolar << q.value(0).toString();
    EXPECT_EQ(nolar, QStringList{QString::number(on1)});
    SqlQuery p = dm->DbBaglanti.query(KkCekimService(*dm).posAramaSql());
    p.exec();
    QStringList cihazlar;
    while (p.next())
        cihazlar << p.value(0).toString();
    EXPECT_EQ(cihazlar, QStringList{"11"});
}

} // namespace

namespace {

// Works on its own temporary company filled with the demo data, without the fixture, and checks
// that the demo collection agrees with the figures and links that a save produces.
TEST(KkCekimDemoTest, TheDemoCollectionIsConsistentWithTheSave)
{
    TempCompanyDb company;
    TDm dm;
    dm.DbYolu = company.path();
    dm.Acilis();
    dm.glbKullaniciAdi = QStringLiteral("Talvo");
    Dm = &dm;
    // Declared after dm, so it runs first on the way out, also when an ASSERT returns early; the
    // global pointer is then cleared before the object it points to is destroyed.
    const auto temizle = qScopeGuard([] { Dm = nullptr; });
    SchemaUpdater::update(dm.DbWrite, SchemaKind::Demo);
    const QList<qint64> nolar = KkCekimService(dm).numaralar();
    ASSERT_EQ(nolar.size(), 1);
    const std::optional<KkCekimBelgesi> b = KkCekimService(dm).oku(nolar.first());
    ASSERT_TRUE(b);
    EXPECT_EQ(b->taksitler.size(), 3);
    EXPECT_EQ(b->taksitLinkleri, (QStringList{"0", "0", "0"}));
    // Debits less credits in TL must come to zero, which means the voucher balances.
    EXPECT_NEAR(dm.DbBaglanti
                    .scalar(QStringLiteral("select sum(borctutartl - alacaktutartl) from om_hr_detfis where hareketno=:h"),
                            {{QStringLiteral("h"), b->linkOnMhsFisNo.toLongLong()}})
                    .toDouble(),
                0, 1e-6);
    // Compares the ledger credit with the instalment total without any conversion, which fits a
    // collection made in the account's own currency.
    EXPECT_NEAR(dm.DbBaglanti
                    .scalar(QStringLiteral("select alacak from om_hr_carihareket where hareketno=:h and silindi=0"),
                            {{QStringLiteral("h"), b->linkCariHareketNo.toLongLong()}})
                    .toDouble(),
                KkCekimService::toplam(b->taksitler), 1e-6);
    // A counter below the highest number in use would make a later save hand out a number that is
    // already taken; being ahead does no harm. islemno is cast because as text "9" would sort
    // above "10".
    for (const auto& [sayac, sql] : {std::pair{"KKIslemNo", "select max(cast(islemno as bigint)) from om_hr_baskkodeme"},
                                     {"CariHareket", "select max(hareketno) from om_hr_carihareket"},
                                     {"OnMhsFis", "select max(hareketno) from om_hr_basfis"}})
        EXPECT_GE(dm.DbBaglanti
                      .scalar(QStringLiteral("select referans from referanslar where tabloadi=:t"),
                              {{QStringLiteral("t"), QString::fromLatin1(sayac)}})
                      .toLongLong(),
                  dm.DbBaglanti.scalar(QString::fromLatin1(sql)).toLongLong())
            << sayac;
}

} // namespace
