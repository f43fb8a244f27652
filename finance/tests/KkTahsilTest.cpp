// Card instalments at the bank: posting ticked open instalments into one voucher with
// their links, marking them without a voucher, and undoing exactly those lines again.
#include "core/tests/HesapPlaniOrtami.h"
#include "finance/KkTahsil.h"
#include "finance/KkTahsilForm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include "finance/tests/HavaleBelgesiFixture.h"
#include "platform/Format.h"

using namespace talvo;
using namespace talvo::testing;

namespace {

// Gives each test two card devices, three collections with one open instalment apiece, a voucher
// counter and a set of rates. The expected figures below follow from these values, so a changed
// amount, date or rate here shifts lines and totals in several tests.
class KkTahsilTest : public HavaleFixture {
protected:
    void SetUp() override
    {
        HavaleFixture::SetUp();
        // The next voucher number is therefore 121; a counter still at 120 shows that no number
        // was drawn.
        sayac("OnMhsFis", 120);
        // A device ties a portfolio account to the bank account that collects for it; posting
        // debits the bank and credits the portfolio.
        exec("insert into om_kr_kkcihaztanim (kartno, unvan, portfoyno, tahsilhesapno) values ('11', 'POS 11', "
             "'108.02.005', :b)",
             {{"b", kBanka3}});
        exec("insert into om_kr_kkcihaztanim (kartno, unvan, portfoyno, tahsilhesapno) values ('12', 'POS 12', "
             "'108.02.006', :b)",
             {{"b", kBanka5}});
        talvo::testing::hesaplariAc(dm->DbWrite);
        // collections 44 (EUR, 3rd of 3 open), 31 (TL, 2nd of 2), 7 (USD, 1st of 1)
        cekim("44", "EUR", "11", QDate(2025, 1, 3), {{1, 10}, {2, 10}, {3, 80}});
        cekim("31", "TL", "11", QDate(2025, 1, 4), {{1, 100}, {2, 500}});
        cekim("7", "USD", "12", QDate(2025, 1, 5), {{1, 250}});
        // Closes 44/1, 44/2 and 31/1, which leaves 44/3, 31/2 and 7/1 open.
        exec("update om_hr_detkkodeme set link_onmhsfisno='-1' where (islemno='44' and taksitno in (1, 2)) or "
             "(islemno='31' and taksitno=1)");
        // TL per USD, EUR and GBP, in that order.
        k = {32.5, 35, 40};
    }
    // The header copies both accounts from the device's row, so the device must exist before the
    // call. With an unknown one the insert-select adds no header and only the instalments are
    // written.
    void cekim(const char* no, const char* pb, const char* pos, const QDate& tarih, QList<std::pair<int, double>> taksitler)
    {
        exec("insert into om_hr_baskkodeme (islemno, carino, kkportfoyno, tahsilhesapno, tarih, parabirimi, pos_no) "
             "select :n, 'M031', portfoyno, tahsilhesapno, :t, :pb, kartno from om_kr_kkcihaztanim where kartno=:pos",
             {{"n", no}, {"t", tarih}, {"pb", pb}, {"pos", pos}});
        for (const auto& [taksit, tutar] : taksitler)
            exec("insert into om_hr_detkkodeme (islemno, taksitno, vade, tutar) values (:n, :k, :v, :t)",
                 {{"n", no}, {"k", taksit}, {"v", tarih.addDays(28)}, {"t", tutar}});
    }
    // The period is matched against the collection's date, not the due date: 31/2 was collected on
    // 4 January and falls due on 1 February, yet January's list holds it.
    QList<KkTaksitSatiri> acik() { return KkTahsilService(*dm).acikTaksitler(QDate(2025, 1, 1), QDate(2025, 1, 31)); }
    QString link(const char* no, int taksit)
    {
        return scalar(QStringLiteral("select link_onmhsfisno from om_hr_detkkodeme where islemno=:n and taksitno=:t"),
                      {{"n", QLatin1String(no)}, {"t", taksit}})
            .toString();
    }
    // Snapshot taken around calls that must fail: number of headers and lines, the links in a
    // fixed order, and the counter. Equal snapshots mean the failed call left none of these
    // changed.
    QStringList durum()
    {
        QStringList out;
        for (const char* sql : {"select count(*) from om_hr_basfis", "select count(*) from om_hr_detfis",
                                "select list(islemno || '/' || taksitno || '=' || link_onmhsfisno, ' ') from "
                                "(select * from om_hr_detkkodeme order by islemno, taksitno)",
                                "select referans from referanslar where tabloadi='OnMhsFis'"})
            out << scalar(QString::fromLatin1(sql)).toString();
        return out;
    }
    IslemKurlari k;
};

TEST_F(KkTahsilTest, TickedInstalmentsPostOneVoucherByCurrencyAndAreLinkedToTheirDebitLines)
{
    const QList<KkTaksitSatiri> liste = acik();
    ASSERT_EQ(liste.size(), 3);
    // Instalment number over the collection's instalment count, closed ones included.
    EXPECT_EQ(liste.at(0).taksitMetni(), "3/3");
    const qint64 fis = KkTahsilService(*dm).kaydet(liste, QDate(2025, 1, 20), k, false);
    EXPECT_EQ(fis, 121);
    EXPECT_EQ(sayacDegeri("OnMhsFis"), 121);
    // Each instalment takes a debit line and then a credit line, so the debits stand at 1, 3 and
    // 5, and the link names the debit.
    EXPECT_EQ(link("44", 3), "121-1");
    EXPECT_EQ(link("31", 2), "121-3");
    EXPECT_EQ(link("7", 1), "121-5");
    EXPECT_EQ(scalar(QStringLiteral("select origintablo || '/' || origintip || '/' || ttm || '/' || drm || '/' || originid "
                                    "from om_hr_basfis where hareketno=121"))
                  .toString(),
              "KK2/KKTAHSILAT(TOPTAN)/MAHSUP/1/44,31,7");
    SqlQuery q = dm->DbBaglanti.query(QStringLiteral(
        "select sirano, hesapno, parabirimi, borctutar, borctutartl, borctutareur, borctutargbp, alacaktutartl "
        "from om_hr_detfis where hareketno=121 order by sirano"));
    q.exec();
    QStringList hesaplar;
    while (q.next()) {
        hesaplar << q.value(1).toString() + QLatin1Char(' ') + q.value(2).toString();
        if (q.value(0).toInt() == 5) {
            EXPECT_DOUBLE_EQ(q.value(3).toDouble(), 250);
            EXPECT_DOUBLE_EQ(q.value(4).toDouble(), 8125);
            EXPECT_NEAR(q.value(5).toDouble(), 8125.0 / 35, 1e-9);
            EXPECT_DOUBLE_EQ(q.value(6).toDouble(), 203.125);
        }
        if (q.value(0).toInt() == 2) {
            EXPECT_DOUBLE_EQ(q.value(7).toDouble(), 2800);
        }
    }
    EXPECT_EQ(hesaplar, (QStringList{"102.01.00003 EUR", "108.02.005 EUR", "102.01.00003 TL", "108.02.005 TL",
                                     "102.01.00005 USD", "108.02.006 USD"}));
    // A posted instalment no longer carries "0" and so drops out of the open list.
    EXPECT_TRUE(acik().isEmpty());

    // nothing ticked: nothing written, no number drawn
    EXPECT_EQ(KkTahsilService(*dm).kaydet({}, QDate(2025, 1, 20), k, false), 0);
    EXPECT_EQ(sayacDegeri("OnMhsFis"), 121);
}

TEST_F(KkTahsilTest, MarkingWritesNoVoucherAndATakenInstalmentStopsEverything)
{
    // Read once and kept, so the list goes stale as soon as 31/2 is marked below.
    QList<KkTaksitSatiri> liste = acik();
    // The last argument chooses marking instead of posting.
    KkTahsilService(*dm).kaydet({liste.at(1)}, QDate(2025, 1, 20), k, true);
    EXPECT_EQ(link("31", 2), "-1");
    EXPECT_EQ(sayacDegeri("OnMhsFis"), 120);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from om_hr_basfis")).toInt(), 0);

    // the other workstation's list still holds 31/2: its posting writes nothing
    const QStringList once = durum();
    // 44/3 and 7/1 are still open, yet they are not posted either: one taken instalment refuses
    // the whole list.
    EXPECT_THROW(KkTahsilService(*dm).kaydet(liste, QDate(2025, 1, 20), k, false), Error);
    EXPECT_EQ(durum(), once);
    EXPECT_THROW(KkTahsilService(*dm).kaydet(liste, QDate(2025, 1, 20), {32.5, 0, 40}, false), Error);
    EXPECT_EQ(durum(), once);
}

TEST_F(KkTahsilTest, ThePeriodAndTheDeviceRightsLimitTheList)
{
    // Both ends of the period count: 31 of the 4th and 7 of the 5th are in, 44 of the 3rd is out.
    EXPECT_EQ(KkTahsilService(*dm).acikTaksitler(QDate(2025, 1, 4), QDate(2025, 1, 5)).size(), 2);
    exec("insert into kullanici (kullaniciadi) values ('AYSE')");
    exec("insert into kartyetkileri (tip, kartno, kullaniciadi, yetki) values ('POSCIHAZI', '11', 'AYSE', 1)");
    dm->glbKullaniciAdi = QStringLiteral("AYSE");
    // With the device root off, the user's device rows decide. The customer root stays on because
    // M031 has no rights row for AYSE.
    dm->PosCihaziRoot = 0;
    dm->MusteriRoot = 1;
    dm->FillKartYetkiList(QStringLiteral("AYSE"));
    QStringList nolar;
    for (const KkTaksitSatiri& s : acik())
        nolar << s.islemNo;
    // Collection 7 was taken on device 12, for which AYSE has no right.
    EXPECT_EQ(nolar, (QStringList{"44", "31"}));
    nolar.clear();
    for (const KkTaksitSatiri& s : KkTahsilService(*dm).bagliTaksitler())
        nolar << s.islemNo + QLatin1Char('/') + QString::number(s.taksitNo);
    // Frees the comparison from the order in which the service returns the rows.
    nolar.sort();
    EXPECT_EQ(nolar, (QStringList{"31/1", "44/1", "44/2"}));
}

TEST_F(KkTahsilTest, TheUndoDeletesExactlyTheInstalmentsLinesAndFollowsOnlyWholesaleLinks)
{
    KkTahsilService servis(*dm);
    servis.kaydet(acik(), QDate(2025, 1, 20), k, false);
    // Fetches the row anew on each call, so coz gets the current link and not one read before an
    // earlier undo. A fatal assertion cannot be used in a lambda that returns a value, hence
    // ADD_FAILURE and an empty row.
    const auto bul = [&](const char* no, int taksit) {
        for (const KkTaksitSatiri& s : servis.bagliTaksitler())
            if (s.islemNo == QLatin1String(no) && s.taksitNo == taksit)
                return s;
        ADD_FAILURE() << no << "/" << taksit;
        return KkTaksitSatiri();
    };
    // a database error at the header's deletion leaves every line and link
    exec("create exception e_deneme 'header kept'");
    // Undoing all three instalments empties the voucher, so the header is to be deleted too and
    // the trigger fires. The links and lines must then come out as they were.
    exec("create trigger t_deneme for om_hr_basfis before delete as begin exception e_deneme; end");
    const QStringList once = durum();
    EXPECT_THROW(servis.coz({bul("44", 3), bul("31", 2), bul("7", 1)}), Error);
    EXPECT_EQ(durum(), once);
    exec("drop trigger t_deneme");

    // coz returns the instalments it left alone; an empty list means all were undone.
    EXPECT_TRUE(servis.coz({bul("31", 2)}).isEmpty());
    EXPECT_EQ(link("31", 2), "0");
    // Debit 3 and credit 4 go together, and the remaining lines keep their numbers. Renumbering
    // them would break the links "121-1" and "121-5".
    EXPECT_EQ(scalar(QStringLiteral("select list(sirano, ',') from (select sirano from om_hr_detfis where hareketno=121 "
                                    "order by sirano)"))
                  .toString(),
              "1,2,5,6");
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from om_hr_basfis where hareketno=121")).toInt(), 1);
    EXPECT_TRUE(servis.coz({bul("44", 3), bul("7", 1)}).isEmpty());
    // The header stays while it has lines and goes with the last of them.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from om_hr_basfis where hareketno=121")).toInt(), 0);
    EXPECT_EQ(acik().size(), 3);

    // "-1" goes back to "0" with nothing deleted; a link into another kind of voucher stays
    exec("insert into om_hr_basfis (hareketno, origintablo) values (300, 'KASA')");
    // These accounts look like a card posting's debit and credit, so it is the header's origin
    // that tells the undo to leave voucher 300 alone.
    exec("insert into om_hr_detfis (hareketno, sirano, hesapno) values (300, 1, :b)", {{"b", kBanka3}});
    exec("insert into om_hr_detfis (hareketno, sirano, hesapno) values (300, 2, '108.02.005')");
    exec("update om_hr_detkkodeme set link_onmhsfisno='300-1' where islemno='44' and taksitno=2");
    const QStringList birakilan = servis.coz({bul("44", 1), bul("44", 2)});
    EXPECT_EQ(birakilan, QStringList{"44 - 2/3"});
    EXPECT_EQ(link("44", 1), "0");
    EXPECT_EQ(link("44", 2), "300-1");
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from om_hr_detfis where hareketno=300")).toInt(), 2);
}

TEST_F(KkTahsilTest, RetailInstalmentsAreResetInTheirOwnTableAndDeletedInvoicesAreNotListed)
{
    // A retail collection has no row in om_hr_baskkodeme: its header data sits in the sale's kk_
    // columns and its instalments in a table of their own.
    exec("insert into sss_hr_basperakende (hareketno, tarih, kk_islemno, kk_parabirimi, kk_portfoyno, "
         "kk_tahsilhesapno, silindi) values (1, '2025-01-02', 'P9', 'TL', '108.02.005', :b, 0)",
         {{"b", kBanka3}});
    exec("insert into om_hr_detkkodemeperakende (islemno, taksitno, vade, tutar, link_onmhsfisno) values "
         "('P9', 1, '2025-02-02', 75, '-1')");
    // F5 has a linked instalment, but its invoice is flagged as deleted, which must keep it off
    // the list.
    exec("insert into om_hr_basfatura (sistemno, tarih, carino, kk_islemno, kk_parabirimi, silindi) values "
         "(5, '2025-01-02', 'M031', 'F5', 'TL', 1)");
    exec("insert into om_hr_detkkodeme (islemno, taksitno, vade, tutar, link_onmhsfisno) values ('F5', 1, "
         "'2025-02-02', 40, '-1')");
    KkTahsilService servis(*dm);
    KkTaksitSatiri perakende;
    QStringList kaynaklar;
    for (const KkTaksitSatiri& s : servis.bagliTaksitler()) {
        kaynaklar << s.islemNo;
        // kPerakende in the customer field marks a retail row.
        if (s.cariNo == kPerakende)
            perakende = s;
    }
    EXPECT_FALSE(kaynaklar.contains(QStringLiteral("F5")));
    ASSERT_EQ(perakende.islemNo, "P9");
    EXPECT_EQ(perakende.taksitMetni(), "1/1");
    EXPECT_TRUE(servis.coz({perakende}).isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("select link_onmhsfisno from om_hr_detkkodemeperakende where islemno='P9'")).toString(),
              "0");
}

TEST_F(KkTahsilTest, TheScreensListTickPostAndUndo)
{
    // The screens work from the current date, so the January 2025 collections are moved to two
    // days ago.
    exec("update om_hr_baskkodeme set tarih=:t", {{"t", TDm::GetSqlDate().addDays(-2)}});
    DialogScript script;
    TFrmKkTahsil f;
    f.show();
    EXPECT_TRUE(f.RSonGun->isChecked());
    EXPECT_EQ(f.DTarih1->text(), f.DTarih2->text());
    // Three days with today counted, so the period starts two days back.
    f.RGun->setValue(3);
    f.RGunExit();
    EXPECT_EQ(f.DTarih1->text(), fmt::dateToStr(TDm::GetSqlDate().addDays(-2)));
    f.RSonAy->setChecked(true);
    f.RTarihClick();
    EXPECT_TRUE(f.DTarih1->text().startsWith(QStringLiteral("01.")));
    f.RTarih->setChecked(true);
    f.RTarihClick();
    f.DTarih1->setText(QStringLiteral("31.02.2025"));
    EXPECT_FALSE(f.tarihDenetle(f.DTarih1));
    EXPECT_EQ(script.lastShown(), "Geçerli Bir Tarih Girin !");
    f.DTarih1->setText(fmt::dateToStr(TDm::GetSqlDate().addDays(-5)));
    f.DTarih2->setText(fmt::dateToStr(TDm::GetSqlDate()));
    f.BtnYenileClick();
    ASSERT_EQ(f.mt->rowCount(), 3);
    // The footer keeps one sum per currency instead of adding unlike amounts.
    EXPECT_EQ(f.dbgTV->footerText(f.dbgTV->columnByName(QStringLiteral("dbgTVTutar"))),
              "80,00 EUR  500,00 TL  250,00 USD");
    // nothing ticked: nothing written
    f.cxButton1Click();
    EXPECT_EQ(sayacDegeri("OnMhsFis"), 120);
    for (int r = 0; r < 3; ++r)
        f.mt->setValue(r, QStringLiteral("Onay"), true);
    f.IslemKurUsd = 32.5;
    f.IslemKurEur = 35;
    f.IslemKurGbp = 40;
    f.cxButton1Click();
    EXPECT_EQ(sayacDegeri("OnMhsFis"), 121);
    EXPECT_EQ(f.mt->rowCount(), 0);

    TFrmKkCozumle c;
    c.show();
    int satir = -1;
    // Found by its link, so the row's position in the list does not matter.
    for (int r = 0; r < c.mt->rowCount(); ++r)
        if (c.mt->value(r, QStringLiteral("Link_OnMhsFisNo")).toString() == QLatin1String("121-3"))
            satir = r;
    ASSERT_GE(satir, 0);
    c.mt->setValue(satir, QStringLiteral("Onay"), true);
    c.btn1Click();
    EXPECT_EQ(link("31", 2), "0");
    // Six posted lines less the debit and credit of 31/2.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from om_hr_detfis where hareketno=121")).toInt(), 4);
    QFile::remove(dm->GridIniYolu());
}

} // namespace

