// Invoices from imported marketplace rows: the documents cut from the rows, the invoice with
// its lines, ledger row and voucher in one transaction, documents already written skipped,
// refusals that stop the walk, the GBP ledger row, the billed despatch repriced and the
// despatch written beside a marketplace invoice.
#include "core/Dm.h"
#include "core/tests/HesapPlaniOrtami.h"
#include "marketplace/PazarYeriAktarimService.h"
#include "marketplace/PazarYeriEntegre.h"
#include "marketplace/PazarYeriFaturaKaydet.h"
#include "marketplace/PazarYeriFaturaService.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"
#include "shell/MenuServicePrefs.h"
#include "stock/movements/tests/StokTestOrtami.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <thread>

#include <gtest/gtest.h>

using namespace talvo;

namespace {

using A = PazarYeriAktarimService;

// Fixture for writing documents from imported rows: a company database, the data module and the
// settings in a that the screen would otherwise collect. A test sets a.tip, fills mt with pyRow,
// faturaRow or its own rows and calls yaz, then reads the tables back. The counters are read
// before and after, since a refused document must not use up a number.
class PazarYeriFaturaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dm = std::make_unique<TDm>();
        dm->DbYolu = company.path();
        dm->Acilis();
        dm->glbKullaniciAdi = QStringLiteral("Talvo");
        // The global that forms and helpers read; it has to point at this test's module before a
        // screen is opened.
        Dm = dm.get();
        // Account 120 with card 000077 is addressed as M000077, the default customer set below.
        exec("insert into om_kr_mskart (kebir, kartno, unvan, onmhshesapno) values ('120', '000077', 'Pazar Yeri "
             "Müşterisi', '120.01.00077')");
        exec("insert into om_kr_mskart (kebir, kartno, unvan, onmhshesapno) values ('120', '0007', 'Moda Butik', "
             "'120.01.00007')");
        // The unit Çift belongs to the model, not to the stock card, and is expected on the
        // invoice lines.
        exec("insert into sss_kr_modelkart (modelkod, unvan, olcu_birimi) values ('KZK', 'Kazak', 'Çift')");
        for (const char* s : {"S1", "S2", "S3"})
            exec("insert into sss_kr_stokkart (stokkod, modelkod, unvan, barkod, satishesapno, aktif) values (:s, "
                 "'KZK', :s, :b, '600.01.00001', 1)",
                 {{"s", s}, {"b", QStringLiteral("869%1").arg(QLatin1String(s))}});
        // An account field left with just its input mask, dots and blanks, has to count as not
        // chosen although the string is not empty.
        exec("insert into sss_kr_stokkart (stokkod, modelkod, unvan, satishesapno, aktif) values ('BOS', 'KZK', 'Boş "
             "hesap', '   .  .     ', 1)");
        exec("insert into sss_kr_depo (depokod, unvan, flgaktif) values ('D1', 'Depo 1', 1)");
        // The lists are filled after the inserts, so that they contain the cards added above.
        dm->FillStokKodList();
        dm->FillCariList();
        a.satisHesap = QStringLiteral("600.01.00009");
        a.pb = QStringLiteral("TL");
        a.kdv = 20;
        a.varsayilanMusteri = QStringLiteral("M000077");
        // Round rates that are easy to trace: 80 GBP x 50 = 4000 TL, which is 125 USD at 32 and
        // 100 EUR at 40.
        a.usd = 32;
        a.eur = 40;
        a.gbp = 50;
        a.depo = QStringLiteral("D1");
        a.magaza = QStringLiteral("001");
        a.yazanForm = 168100;
        // Opens the sales account in the chart of accounts, as the rows' vouchers post to it.
        talvo::testing::hesaplariAc(dm->DbWrite, {a.satisHesap});
    }
    // The global is cleared while dm still exists; the fixture's members are destroyed after
    // TearDown.
    void TearDown() override { Dm = nullptr; }

    // Writes go through DbWrite and the look-ups below through DbBaglanti, so a check reads over a
    // different connection from the one that set the data up.
    int exec(const char* sql, const QVariantMap& b = {}) { return dm->DbWrite.exec(QString::fromUtf8(sql), b); }
    QVariant scalar(const char* sql, const QVariantMap& b = {})
    {
        return dm->DbBaglanti.scalar(QString::fromUtf8(sql), b);
    }
    // Reads the last number given out for a document kind; a kind without a row gives 0.
    qint64 sayac(const char* ad) { return scalar("select referans from referanslar where tabloadi=:t", {{"t", ad}}).toLongLong(); }

    // A marketplace row: order, buyer, product, stock code, quantity, amount, VAT, total.
    void pyRow(qint64 sip, const char* alici, const char* urun, const char* stok, double adet, double tutar, double kdv,
               MemTable* hedef = nullptr)
    {
        // hedef lets the same helper fill a form's own table. The unit price is derived from the
        // amount, so adet must not be 0.
        MemTable& t = hedef ? *hedef : mt;
        // The field list depends on a.tip, so a test has to set the mode before its first row.
        if (t.fieldCount() == 0)
            A::alanlar(a.tip, t);
        t.appendRow({{"SiparisNo", sip},
                      {"Alici", QString::fromUtf8(alici)},
                      {"EPosta", QStringLiteral("alici@example.com")},
                      {"FaturaAdres", QStringLiteral("Kadıköy İstanbul")},
                      {"UrunAdi", QString::fromUtf8(urun)},
                      {"StokKod", QString::fromUtf8(stok)},
                      {"Adet", adet},
                      {"Bf", tutar / adet},
                      {"Tutar", tutar},
                      {"Kdv", kdv},
                      {"Toplam", tutar + kdv}});
    }
    // A "Fatura" row billing despatch `sevk`.
    void faturaRow(qint64 sevk, const char* stok, double miktar, double bf, const char* pb = "TL", int oran = 0)
    {
        // As in pyRow, a.tip decides the fields and must be set first. VAT is 0 in these rows, so
        // the total equals quantity times price.
        if (mt.fieldCount() == 0)
            A::alanlar(a.tip, mt);
        mt.appendRow({{"SiparisNo", sevk}, {"CariNo", QStringLiteral("M0007")}, {"Aciklama", QStringLiteral("Sevk faturası")},
                      {"StokKod", QLatin1String(stok)}, {"HesapNo", QStringLiteral("600.01.00001")},
                      {"DetAciklama", QStringLiteral("açıklama")}, {"Pb", QLatin1String(pb)}, {"Miktar", miktar},
                      {"Bf", bf}, {"Tutar", miktar * bf}, {"Oran", oran}, {"Kdv", 0.0}, {"Toplam", miktar * bf}});
    }
    // Writes an open despatch for customer M0007: not deleted and with invoice link 0. Its lines
    // have a unit price of 1, so the amount equals the quantity until an invoice reprices them.
    void sevk(qint64 no, QList<std::tuple<const char*, double, const char*>> satirlar)
    {
        exec("insert into sss_hr_bassevk (id, hareketno, carino, depokod, tarih, parabirimi, silindi, "
             "link_faturasistemno, kayit_form) values ('{S}', :n, 'M0007', 'D1', current_date, 'TL', 0, 0, 230100)",
             {{"n", no}});
        int i = 0;
        for (const auto& [stok, miktar, parti] : satirlar)
            exec("insert into sss_hr_detsevk (id, hareketno, sirano, stokkod, partino, miktar, birimfiyat, tutar) "
                 "values ('{S}', :n, :i, :s, :p, :m, 1, :m)",
                 {{"n", no}, {"i", ++i}, {"s", stok}, {"p", parti}, {"m", miktar}});
    }
    PazarYeriFaturaService::Ozet yaz()
    {
        // Two steps: belgeler cuts the rows into documents, yaz writes them and returns the counts
        // with the reason it stopped, if any. mt is not emptied, so a second call offers the same
        // documents again.
        PazarYeriFaturaService sv(*dm);
        return sv.yaz(PazarYeriFaturaService::belgeler(mt, a), a);
    }
    // The voucher of an invoice balances in TL.
    void dengede(qint64 sistemno)
    {
        // The invoice names its voucher; 0 here means that none was written, and the ASSERT then
        // leaves this helper before the sums are read.
        const qint64 fis = scalar("select link_onmhsfisno from om_hr_basfatura where sistemno=:s", {{"s", sistemno}}).toLongLong();
        ASSERT_GT(fis, 0);
        SqlQuery q = dm->DbBaglanti.query(
            QStringLiteral("select sum(borctutartl), sum(alacaktutartl) from om_hr_detfis where hareketno=:h"));
        q.bind(QStringLiteral("h"), fis).exec();
        ASSERT_TRUE(q.next());
        // The sums of an empty voucher would be null and read as 0 on both sides, which would pass
        // as balanced; hence the check that there is a debit at all.
        EXPECT_GT(q.value(0).toDouble(), 0);
        // Half a kuruş of tolerance for sums of doubles.
        EXPECT_NEAR(q.value(0).toDouble(), q.value(1).toDouble(), 0.005);
    }

    // Declared before dm, so it is destroyed after it: the module closes its connections while the
    // database still exists.
    talvo::testing::TempCompanyDb company;
    std::unique_ptr<TDm> dm;
    PyAyar a;
    MemTable mt;
};

TEST_F(PazarYeriFaturaTest, TicimaxSiparisiFaturaCariVeFisIleYazilirIkinciKezAtlanir)
{
    a.tip = A::kTicimax;
    a.internetSatis = true;
    // Two rows with one order number become one invoice with two lines: 200 + 40 + 100 + 20 = 360.
    pyRow(5501, "şükrü öz", "Kazak", "S1", 2, 200, 40);
    pyRow(5501, "şükrü öz", "Kazak", "S2", 1, 100, 20);
    // Numbers are compared with these starting values, so the test does not depend on where the
    // counters begin.
    const qint64 faturaOnce = sayac("FaturaSistemNo"), cariOnce = sayac("CariHareket");
    const auto o = yaz();
    EXPECT_EQ(o.yazilan, 1);
    EXPECT_TRUE(o.duran.isEmpty()) << o.duran.toStdString();
    // the counters step by the house's two and three
    const qint64 no = faturaOnce + 2;
    EXPECT_EQ(sayac("FaturaSistemNo"), no);
    EXPECT_EQ(sayac("CariHareket"), cariOnce + 3);
    SqlQuery h = dm->DbBaglanti.query(QStringLiteral(
        "select tip, ticimaxentegresiparisno, internetsatis, fb_musteri, aciklama, carino, fb_vergino, "
        "fb_vergidairesi, link_carihareketnolar, trendyolentegresiparisno from om_hr_basfatura where sistemno=:s"));
    h.bind(QStringLiteral("s"), no).exec();
    ASSERT_TRUE(h.next());
    // trimmed() keeps blanks that pad a fixed-width column from spoiling the comparison.
    EXPECT_EQ(h.value(0).toString().trimmed(), QStringLiteral("SF"));
    EXPECT_EQ(h.value(1).toString().trimmed(), QStringLiteral("5501"));
    EXPECT_EQ(h.value(2).toInt(), 1);
    // The buyer's name is stored in capitals, with the Turkish letters kept.
    EXPECT_EQ(h.value(3).toString(), QStringLiteral("ŞÜKRÜ ÖZ"));
    EXPECT_EQ(h.value(4).toString(), QStringLiteral("5501 Ticimax"));
    EXPECT_EQ(h.value(5).toString().trimmed(), QStringLiteral("M000077"));
    // With no tax number set in a, the invoice gets eleven ones and the tax office text for an end
    // consumer.
    EXPECT_EQ(h.value(6).toString(), QStringLiteral("11111111111"));
    EXPECT_EQ(h.value(7).toString(), QStringLiteral("NİHAİ TÜKETİCİ"));
    // The link column holds a list in which every number is followed by a comma, even a single
    // one.
    EXPECT_EQ(h.value(8).toString(), QStringLiteral("%1,").arg(cariOnce + 3));
    // The order number goes into the column of its own marketplace; the Trendyol column stays
    // null.
    EXPECT_TRUE(h.value(9).isNull());
    SqlQuery d = dm->DbBaglanti.query(QStringLiteral(
        "select tutar, kdvtutar, birim, musteritemsilci, kdvoran from om_hr_detfatura where sistemno=:s order by sirano"));
    d.bind(QStringLiteral("s"), no).exec();
    QStringList satirlar;
    while (d.next())
        satirlar << QStringLiteral("%1/%2 %3 %4 %5")
                        .arg(d.value(0).toDouble())
                        .arg(d.value(1).toDouble())
                        .arg(d.value(2).toString().trimmed(), d.value(3).toString().trimmed())
                        .arg(d.value(4).toDouble());
    // Amount/VAT, unit, sales agent and rate of each line, in line order. The marketplace's name
    // is entered as the agent.
    EXPECT_EQ(satirlar, (QStringList{QStringLiteral("200/40 Çift Ticimax 20"), QStringLiteral("100/20 Çift Ticimax 20")}));
    SqlQuery c = dm->DbBaglanti.query(QStringLiteral(
        "select c.borc, c.origintablo, c.carino, c.vade - c.tarih, d.tutar, d.borchareketno from om_hr_carihareket c "
        "join om_hr_detcarihareket d on d.borchareketno = c.hareketno where c.originid=:s"));
    c.bind(QStringLiteral("s"), QString::number(no)).exec();
    ASSERT_TRUE(c.next());
    // The ledger carries the invoice total with VAT on the debit side, in one row that falls due
    // 30 days after its date.
    EXPECT_DOUBLE_EQ(c.value(0).toDouble(), 360);
    EXPECT_EQ(c.value(1).toString().trimmed(), QStringLiteral("PazarYeriCikis"));
    EXPECT_EQ(c.value(2).toString().trimmed(), QStringLiteral("M000077"));
    EXPECT_EQ(c.value(3).toInt(), 30);
    EXPECT_DOUBLE_EQ(c.value(4).toDouble(), 360);
    // A second ledger row for this invoice would double the customer's debt.
    EXPECT_FALSE(c.next());
    dengede(no);

    // The rows are unchanged, so the order number already on the invoice is what makes the second
    // run skip the document.
    const auto ikinci = yaz();
    EXPECT_EQ(ikinci.yazilan, 0);
    EXPECT_EQ(ikinci.atlanan, 1);
    EXPECT_EQ(scalar("select count(*) from om_hr_basfatura").toInt(), 1);
    // Skipping must not draw a number either.
    EXPECT_EQ(sayac("FaturaSistemNo"), no);
    EXPECT_TRUE(PazarYeriFaturaService::kapanisMesaji(ikinci).contains(QStringLiteral("atlanan: 1")));
}

TEST_F(PazarYeriFaturaTest, EslesmemisSatirYuruyusuDurdururEslestirinceKalanlarYazilir)
{
    a.tip = A::kTrendyol;
    // Added out of order: the walk goes by order number, so 901 is written, 902 stops it for want
    // of a stock code, and 903 is not reached although it was added first.
    pyRow(903, "Ayşe", "Kazak", "S3", 1, 100, 20);
    pyRow(901, "Ali", "Kazak", "S1", 1, 100, 20);
    pyRow(902, "Veli", "Hırka", "", 1, 50, 10);
    auto o = yaz();
    EXPECT_EQ(o.yazilan, 1);
    // The reason names both the order and the product, which is what the user needs to find the
    // row to match.
    EXPECT_TRUE(o.duran.contains(QStringLiteral("902"))) << o.duran.toStdString();
    EXPECT_TRUE(o.duran.contains(QStringLiteral("Hırka"))) << o.duran.toStdString();
    EXPECT_EQ(scalar("select list(trendyolentegresiparisno) from om_hr_basfatura").toString(), QStringLiteral("901"));

    // Index 2 is order 902: cutting the documents sorts them, but leaves the rows of mt in the
    // order they were added.
    mt.setValue(2, QStringLiteral("StokKod"), QStringLiteral("S2"));
    o = yaz();
    // The second run goes over all three again: 901 is skipped, 902 and 903 are written.
    EXPECT_EQ(o.yazilan, 2);
    EXPECT_EQ(o.atlanan, 1);
    EXPECT_EQ(scalar("select count(*) from om_hr_basfatura").toInt(), 3);

    // refusals before any write: a total below 0, a total of 0, an account of the empty mask
    struct Red {
        const char* stok;
        double tutar;
        QString mesaj;
    };
    // The first two fail on the total, the third on its account, which is nothing but the empty
    // input mask of card BOS.
    for (const Red& r : {Red{"S1", -100, QStringLiteral("sıfırın altında")}, Red{"S1", 0, QStringLiteral("Fiyat Girilmedi!")},
                         Red{"BOS", 100, QStringLiteral("HesapNo Seçili Olmayan Modeller Mevcut!Kayıt Yapılamaz!"
                                                        "Model/Stok : BOS")}}) {
        SCOPED_TRACE(r.mesaj.toStdString());
        mt.clear();
        // Order 950 is new, so a count of 0 written comes from the refusal and not from a skip.
        pyRow(950, "Can", "Kazak", r.stok, 1, r.tutar, 0);
        const qint64 once = sayac("FaturaSistemNo");
        o = yaz();
        EXPECT_EQ(o.yazilan, 0);
        EXPECT_TRUE(o.duran.contains(r.mesaj)) << o.duran.toStdString();
        EXPECT_EQ(scalar("select count(*) from om_hr_basfatura").toInt(), 3);
        // A refused document leaves the counter where it was, so no gap appears in the numbers.
        EXPECT_EQ(sayac("FaturaSistemNo"), once);
    }
}

TEST_F(PazarYeriFaturaTest, FaturaModuIrsaliyeyiFiyatlarGbpCariSatiriDortParaIle)
{
    a.tip = A::kFatura;
    // The two S1 lines have equal quantities and differ only in the lot. Two equal rows bill them,
    // so each row has to take its own line and not both the first.
    sevk(88, {{"S1", 5, "L1"}, {"S1", 5, ""}, {"S2", 3, ""}});
    faturaRow(88, "S1", 5, 20);
    faturaRow(88, "S1", 5, 20);
    faturaRow(88, "S2", 3, 10);
    // The despatch itself is in TL, while the row that bills it is in GBP.
    sevk(89, {{"S3", 4, ""}});
    faturaRow(89, "S3", 4, 20, "GBP");
    auto o = yaz();
    ASSERT_EQ(o.yazilan, 2) << o.duran.toStdString();
    // originidler lists the despatches an invoice bills, each with a comma after it, hence the
    // search for 88 with its comma.
    const qint64 f88 = scalar("select sistemno from om_hr_basfatura where originidler='88,'").toLongLong();
    ASSERT_GT(f88, 0);
    // The link also runs the other way; it marks the despatch as billed.
    EXPECT_EQ(scalar("select link_faturasistemno from sss_hr_bassevk where hareketno=88").toLongLong(), f88);
    SqlQuery d = dm->DbBaglanti.query(
        QStringLiteral("select miktar, tutar, partino from sss_hr_detsevk where hareketno=88 order by sirano"));
    d.exec();
    QStringList satirlar;
    while (d.next())
        satirlar << QStringLiteral("%1 %2 %3").arg(d.value(0).toDouble()).arg(d.value(1).toDouble()).arg(d.value(2).toString().trimmed());
    // The lines were entered at a price of 1 and now have the invoice's: 5 x 20 = 100 twice and 3
    // x 10 = 30. The lots stay as they were.
    EXPECT_EQ(satirlar, (QStringList{QStringLiteral("5 100 L1"), QStringLiteral("5 100 "), QStringLiteral("3 30 ")}));
    dengede(f88);

    // GBP: the ledger row's rate is the GBP rate, its four columns by the GBP row
    SqlQuery c = dm->DbBaglanti.query(QStringLiteral(
        "select c.kur, c.dborc_tl, c.dborc_usd, c.dborc_eur, c.dborc_gbp, c.kur3, b.kur3 from om_hr_carihareket c "
        "join om_hr_basfatura b on c.originid = cast(b.sistemno as varchar(20)) where b.originidler='89,'"));
    c.exec();
    ASSERT_TRUE(c.next());
    EXPECT_DOUBLE_EQ(c.value(0).toDouble(), 50);
    // 4 x 20 = 80 GBP at 50 makes 4000 TL; from there 4000 / 32 = 125 USD and 4000 / 40 = 100 EUR,
    // and the GBP column keeps 80.
    EXPECT_DOUBLE_EQ(c.value(1).toDouble(), 4000);
    EXPECT_DOUBLE_EQ(c.value(2).toDouble(), 125);
    EXPECT_DOUBLE_EQ(c.value(3).toDouble(), 100);
    EXPECT_DOUBLE_EQ(c.value(4).toDouble(), 80);
    EXPECT_DOUBLE_EQ(c.value(5).toDouble(), 50);
    // The GBP rate is kept on the invoice as well as on the ledger row.
    EXPECT_DOUBLE_EQ(c.value(6).toDouble(), 50);

    // a second import writes nothing; a deleted or elsewhere invoiced despatch is refused
    o = yaz();
    EXPECT_EQ(o.atlanan, 2);
    // Two states in which a despatch may not be billed: deleted, or linked to an invoice other
    // than the one being written.
    for (const char* kosul : {"silindi=1", "link_faturasistemno=999"}) {
        SCOPED_TRACE(kosul);
        // The despatch is built anew in each round, or the state set in the round before would
        // still be there.
        exec("delete from sss_hr_bassevk where hareketno=90");
        exec("delete from sss_hr_detsevk where hareketno=90");
        sevk(90, {{"S1", 1, ""}});
        // The text is a whole column assignment, which a bound parameter cannot carry, so it is
        // put into the statement.
        dm->DbWrite.exec(QStringLiteral("update sss_hr_bassevk set %1 where hareketno=90").arg(QLatin1String(kosul)));
        mt.clear();
        faturaRow(90, "S1", 1, 10);
        o = yaz();
        EXPECT_EQ(o.yazilan, 0);
        EXPECT_TRUE(o.duran.contains(QStringLiteral("90 numaralı irsaliye"))) << o.duran.toStdString();
        EXPECT_EQ(scalar("select count(*) from om_hr_basfatura").toInt(), 2);
    }
}

TEST_F(PazarYeriFaturaTest, SatisOlarakKaydetYaninaIrsaliyeYazarHatadaHicbirSeyKalmaz)
{
    a.tip = A::kTrendyol;
    // With this setting a marketplace invoice also gets a despatch of its own, written together
    // with it.
    a.satisKaydi = true;
    pyRow(700, "Ali", "Kazak", "S1", 2, 200, 40);
    pyRow(700, "Ali", "Kazak", "S2", 1, 100, 20);
    pyRow(700, "Ali", "Kazak", "S3", 3, 150, 30);
    const qint64 sevkOnce = sayac("SevkHareketNo"), faturaOnce = sayac("FaturaSistemNo");
    // The trigger makes the insert of the despatch header fail, which forces an error in the
    // middle of a document.
    exec("create exception e_py_test 'irsaliye kilitli'");
    exec("create trigger t_py_test for sss_hr_bassevk before insert as begin exception e_py_test; end");
    auto o = yaz();
    EXPECT_EQ(o.yazilan, 0);
    // The database's own text has to reach the summary, so the user learns why the walk stopped.
    EXPECT_TRUE(o.duran.contains(QStringLiteral("irsaliye kilitli"))) << o.duran.toStdString();
    EXPECT_EQ(scalar("select count(*) from om_hr_basfatura").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from sss_hr_detsevk").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from om_hr_carihareket").toInt(), 0);
    // The counters live in a table, so undoing the transaction takes the drawn numbers back along
    // with the rows.
    EXPECT_EQ(sayac("SevkHareketNo"), sevkOnce);
    EXPECT_EQ(sayac("FaturaSistemNo"), faturaOnce);

    // With the trigger gone the same rows go through: the failed attempt left nothing behind that
    // would mark order 700 as written.
    exec("drop trigger t_py_test");
    o = yaz();
    ASSERT_EQ(o.yazilan, 1) << o.duran.toStdString();
    // The despatch counter steps by one, unlike the invoice counter with its two.
    const qint64 sevkNo = sevkOnce + 1;
    SqlQuery h = dm->DbBaglanti.query(QStringLiteral(
        "select s.id, f.id, s.link_faturasistemno, f.sistemno, f.originidler, s.ilkmik, s.ilktut, s.kayit_form, "
        "s.magaza_kod from sss_hr_bassevk s, om_hr_basfatura f where s.hareketno=:n"));
    h.bind(QStringLiteral("n"), sevkNo).exec();
    ASSERT_TRUE(h.next());
    // Invoice and despatch share one id, and the next two checks follow the link from either side.
    EXPECT_EQ(h.value(0).toString(), h.value(1).toString());
    EXPECT_EQ(h.value(2).toLongLong(), h.value(3).toLongLong());
    EXPECT_EQ(h.value(4).toString(), QStringLiteral("%1,").arg(sevkNo));
    // 2 + 1 + 3 = 6 pieces, and 200 + 100 + 150 = 450 without the VAT.
    EXPECT_DOUBLE_EQ(h.value(5).toDouble(), 6);
    EXPECT_DOUBLE_EQ(h.value(6).toDouble(), 450);
    EXPECT_EQ(h.value(7).toInt(), 168100);
    EXPECT_EQ(h.value(8).toString().trimmed(), QStringLiteral("001"));
    // Line number and warehouse of each line, run together; the inner select sorts them first, so
    // the list shows the lines in order.
    EXPECT_EQ(scalar("select list(sirano || depokod) from (select sirano, depokod from sss_hr_detsevk where "
                     "hareketno=:n order by sirano)",
                     {{"n", sevkNo}})
                  .toString(),
              QStringLiteral("1D1,2D1,3D1"));
}

} // namespace

namespace {

TEST_F(PazarYeriFaturaTest, IrsaliyelerIrsaliyeNumarasinaGoreYazilirSifirSatirlarAtlanir)
{
    a.tip = A::kFatura;
    // With no EUR rate for today the waybill's kur2 has to stay null, which the list below prints
    // as a hyphen; the USD rate is set to 32.
    exec("delete from kurlar where tarih = current_date and parabirimi = 'EUR'");
    exec("update or insert into kurlar (tarih, parabirimi, satiskur, aliskur) values (current_date, 'USD', 32, 31) "
         "matching (tarih, parabirimi)");
    // Four rows make two documents: the rows of despatch 12 belong together although they are
    // apart, and a row with number 0 belongs to no despatch and is left out.
    faturaRow(12, "S1", 2, 10);
    faturaRow(0, "S1", 1, 10);
    faturaRow(9, "S2", 1, 10, "USD");
    faturaRow(12, "S3", 1, 10);
    const qint64 once = sayac("FaturaSistemNo");
    PazarYeriFaturaService sv(*dm);
    auto o = sv.irsaliyeYaz(PazarYeriFaturaService::belgeler(mt, a), a);
    EXPECT_EQ(o.yazilan, 2);
    // Counted by row, apart from atlanan, which counts documents written earlier.
    EXPECT_EQ(o.sifirSatir, 1);
    EXPECT_TRUE(PazarYeriFaturaService::kapanisMesaji(o).contains(QStringLiteral("atlanan satır: 1")));
    SqlQuery q = dm->DbBaglanti.query(QStringLiteral(
        "select b.sistemno, b.faturano, b.tip, b.originidler, b.kur1, b.kur2, b.parabirimi, "
        "(select count(*) from om_hr_detfatura d where d.sistemno = b.sistemno), b.tarih from om_hr_basfatura b "
        "order by b.sistemno"));
    q.exec();
    // Each entry holds the number's distance from the counter's start, despatch number, type,
    // source list, two rates, currency and line count. Despatch 9 comes before 12, and the numbers
    // step by two.
    QStringList irsaliyeler;
    while (q.next())
        irsaliyeler << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
                           .arg(q.value(0).toLongLong() - once)
                           .arg(q.value(1).toString().trimmed(), q.value(2).toString().trimmed(),
                                q.value(3).toString().trimmed())
                           .arg(q.value(4).toDouble())
                           .arg(q.value(5).isNull() ? QStringLiteral("-") : q.value(5).toString())
                           .arg(q.value(6).toString().trimmed())
                           .arg(q.value(7).toInt());
    EXPECT_EQ(irsaliyeler, (QStringList{QStringLiteral("2 9 IRS 9, 32 - USD 1"), QStringLiteral("4 12 IRS 12, 32 - TL 2")}));
    // A waybill is not a debt, so the customer's ledger stays empty.
    EXPECT_EQ(scalar("select count(*) from om_hr_carihareket").toInt(), 0);

    // a second press writes nothing
    o = sv.irsaliyeYaz(PazarYeriFaturaService::belgeler(mt, a), a);
    EXPECT_EQ(o.yazilan, 0);
    // Both despatches are recognised from the waybills written before.
    EXPECT_EQ(o.atlanan, 2);

    // the empty mask rolls its waybill back and stops the walk
    mt.clear();
    faturaRow(20, "S1", 1, 10);
    // faturaRow fills in a proper account, so the empty mask is set afterwards.
    mt.setValue(0, QStringLiteral("HesapNo"), QStringLiteral("   .  .     "));
    faturaRow(21, "S1", 1, 10);
    o = sv.irsaliyeYaz(PazarYeriFaturaService::belgeler(mt, a), a);
    // Despatch 21 is in order, but comes after the refused 20 and is therefore not written either.
    EXPECT_EQ(o.yazilan, 0);
    EXPECT_TRUE(o.duran.contains(QStringLiteral("Model/Stok : S1"))) << o.duran.toStdString();
    EXPECT_EQ(scalar("select count(*) from om_hr_basfatura").toInt(), 2);
}

} // namespace

namespace {

TEST_F(PazarYeriFaturaTest, EkranKurSorusunuYazmadanOnceSorarKapanistaOzetVerir)
{
    // Today's USD and EUR rates are present and GBP is taken out below, so exactly one question is
    // left to ask.
    for (const auto& [pb, kur] : {std::pair{"USD", 32.0}, std::pair{"EUR", 40.0}})
        exec("update or insert into kurlar (tarih, parabirimi, satiskur, aliskur) values (current_date, :p, :k, :k) "
             "matching (tarih, parabirimi)",
             {{"p", pb}, {"k", kur}});
    exec("delete from kurlar where tarih = current_date and parabirimi = 'GBP'");
    // The preferences are shared by the whole program; the copy is put back at the end of the
    // test.
    const UserPrefs eski = userPrefs();
    userPrefs().varsayilanmusteri = QStringLiteral("M000077");
    auto f = std::make_unique<TFPazarYeriEntegre>();
    f->Tip = A::kTrendyol;
    f->Tag = 168100;
    f->show();
    // The form's table gets the Trendyol fields here, in place of an import from a workbook.
    PazarYeriAktarimService::alanlar(A::kTrendyol, f->mt_Kritik);
    a.tip = A::kTrendyol;
    pyRow(801, "Ali", "Kazak", "S1", 1, 100, 20, &f->mt_Kritik);
    pyRow(802, "Can", "Kazak", "S2", 1, 100, 20, &f->mt_Kritik);
    f->EdtSatisHesap->setText(QStringLiteral("600.01.00009"));
    f->EdtVergiNo->setText(QStringLiteral("1234567890"));

    // without today's GBP rate the question comes first; No writes nothing
    DialogScript d;
    // Queued before the save starts, as the question comes up inside the call.
    d.answer(DlgButton::No);
    // Declining ends the save by the Abort exception, not by a normal return, so a caller must let
    // it through.
    EXPECT_THROW(pazarYeriFaturaKaydet(*f), Abort);
    ASSERT_EQ(d.shown().size(), 1);
    EXPECT_TRUE(d.shown().first().contains(QStringLiteral("GBP Kuru Tanımlı Değil"))) << d.shown().first().toStdString();
    EXPECT_EQ(scalar("select count(*) from om_hr_basfatura").toInt(), 0);

    exec("insert into kurlar (tarih, parabirimi, satiskur, aliskur) values (current_date, 'GBP', 50, 50)");
    // The rate was inserted past the data module; clearing its rate list makes it read the rates
    // again.
    dm->KurListTemizle();
    d.clearShown();
    pazarYeriFaturaKaydet(*f);
    // No question this time: the one message shown is the closing summary.
    ASSERT_EQ(d.shown().size(), 1);
    EXPECT_EQ(d.shown().first(), QStringLiteral("Yazılan belge: 2\nDaha önce yazıldığı için atlanan: 0"));
    // The form closes itself after a completed save.
    EXPECT_FALSE(f->isVisible());
    // The tax number typed on the screen replaces the eleven ones used when none is given.
    EXPECT_EQ(scalar("select count(*) from om_hr_basfatura where fb_vergino = '1234567890'").toInt(), 2);
    userPrefs() = eski;
}

// Two data modules write the same six documents at once. Whichever comes first to a document
// writes it, the other has to find it there and skip it, and a collision between them must not
// show up as a refusal.
TEST_F(PazarYeriFaturaTest, IkiIstasyonAyniAndaYazarNumaralarAyriBelgeBirKez)
{
    a.tip = A::kTrendyol;
    for (qint64 n = 601; n <= 606; ++n)
        pyRow(n, "Ali", "Kazak", "S1", 1, 100, 20);
    const qint64 once = sayac("FaturaSistemNo");
    // Cut once, before the thread starts; both sides read this one constant list.
    const QList<PyBelge> belgeler = PazarYeriFaturaService::belgeler(mt, a);
    PazarYeriFaturaService::Ozet o1, o2;
    Dm = nullptr;   // each workstation its own data module
    std::thread t([&] {
        // Built and destroyed inside the thread, with its own connections to the same database
        // file.
        TDm ikinci;
        ikinci.DbYolu = company.path();
        ikinci.Acilis();
        ikinci.glbKullaniciAdi = QStringLiteral("Talvo");
        o2 = PazarYeriFaturaService(ikinci).yaz(belgeler, a);
    });
    o1 = PazarYeriFaturaService(*dm).yaz(belgeler, a);
    // Joined before o2 is read and before the global is set again, so neither is touched while the
    // thread still runs.
    t.join();
    Dm = dm.get();
    EXPECT_TRUE(o1.duran.isEmpty()) << o1.duran.toStdString();
    EXPECT_TRUE(o2.duran.isEmpty()) << o2.duran.toStdString();
    // How the six split between the two is left to chance, so just the sums are fixed: twelve
    // attempts, six written and six skipped.
    EXPECT_EQ(o1.yazilan + o2.yazilan, 6);
    EXPECT_EQ(o1.atlanan + o2.atlanan, 6);
    SqlQuery q = dm->DbBaglanti.query(QStringLiteral("select sistemno from om_hr_basfatura order by sistemno"));
    q.exec();
    QList<qint64> numaralar;
    while (q.next())
        numaralar << q.value(0).toLongLong();
    ASSERT_EQ(numaralar.size(), 6);
    // The first number is the counter's usual next one; the count of distinct order numbers below
    // shows that no order was invoiced twice.
    EXPECT_EQ(numaralar.first(), once + 2);
    EXPECT_EQ(scalar("select count(distinct trendyolentegresiparisno) from om_hr_basfatura").toInt(), 6);
}

} // namespace

namespace {

TEST_F(PazarYeriFaturaTest, EFaturaAlisFaturasiSatirKuruylaYazilirHataliTarihVeKursuzDovizReddedilir)
{
    // Account 320 with card 0001 is addressed as S0001, the supplier of the rows below.
    exec("insert into om_kr_mskart (kebir, kartno, unvan, onmhshesapno) values ('320', '0001', 'Ege Örme', "
         "'320.01.00001')");
    talvo::testing::hesaplariAc(dm->DbWrite, {QStringLiteral("153.01.00001")});
    a.tip = A::kEFatura;
    A::alanlar(a.tip, mt);
    // One e-invoice line with quantity 1 and VAT at 20, so an amount of 100 gives 20 VAT and a
    // total of 120.
    const auto satir = [&](const char* no, const char* tarih, const char* pb, double kur, double tutar) {
        mt.appendRow({{"FaturaNo", QLatin1String(no)}, {"Tarih", QLatin1String(tarih)}, {"Pb", QLatin1String(pb)},
                      {"Miktar", 1.0}, {"Bf", tutar}, {"Tutar", tutar}, {"Oran", 20}, {"Kdv", tutar * 0.2},
                      {"Toplam", tutar * 1.2}, {"DovizKuru", kur}, {"CariNo", QStringLiteral("S0001")},
                      {"Aciklama", QStringLiteral("Kasım iplik")}, {"HesapNo", QStringLiteral("153.01.00001")},
                      {"DetAciklama", QStringLiteral("İplik")}});
    };
    // Equal invoice numbers make one invoice: 150 plus 30 VAT is 180 EUR.
    satir("EF-1", "05.12.2026", "EUR", 35.5, 100);
    satir("EF-1", "05.12.2026", "EUR", 35.5, 50);
    auto o = yaz();
    ASSERT_EQ(o.yazilan, 1) << o.duran.toStdString();
    // The ledger keeps the invoice number as text in originid, so sistemno is cast for the join.
    SqlQuery h = dm->DbBaglanti.query(QStringLiteral(
        "select b.tip, b.origintablo, b.ettn, b.kur1, b.kur2, b.kur3, b.tarih, b.carino, c.alacak, c.borc, "
        "c.dalacak_eur, c.origintablo, b.sistemno from om_hr_basfatura b join om_hr_carihareket c on c.originid = "
        "cast(b.sistemno as varchar(20)) where b.faturano = 'EF-1'"));
    h.exec();
    ASSERT_TRUE(h.next());
    EXPECT_EQ(h.value(0).toString().trimmed(), QStringLiteral("AF"));
    EXPECT_EQ(h.value(1).toString().trimmed(), QStringLiteral("MALGIRIS"));
    EXPECT_EQ(h.value(2).toString().trimmed(), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(h.value(3).toDouble(), 32);
    // The EUR rate is the row's own 35.5, not the 40 in the settings, while USD keeps the
    // settings' 32. GBP is stored as 0 although the settings have 50.
    EXPECT_DOUBLE_EQ(h.value(4).toDouble(), 35.5);
    EXPECT_DOUBLE_EQ(h.value(5).toDouble(), 0);
    // The text 05.12.2026 is read day first: 5 December, not 12 May.
    EXPECT_EQ(h.value(6).toDate(), QDate(2026, 12, 5));
    EXPECT_EQ(h.value(7).toString().trimmed(), QStringLiteral("S0001"));
    // A purchase goes to the credit side, the reverse of the sales above, and the EUR column holds
    // the 180 unconverted.
    EXPECT_DOUBLE_EQ(h.value(8).toDouble(), 180);
    EXPECT_DOUBLE_EQ(h.value(9).toDouble(), 0);
    EXPECT_DOUBLE_EQ(h.value(10).toDouble(), 180);
    // The ledger spells its source differently from the invoice header's MALGIRIS; the comparison
    // minds the case.
    EXPECT_EQ(h.value(11).toString().trimmed(), QStringLiteral("MalGiris"));
    dengede(h.value(12).toLongLong());

    struct Red {
        const char* tarih;
        const char* pb;
        double kur;
        QString mesaj;
    };
    // A date written year first, a foreign currency with rate 0 and a currency outside the known
    // ones. The USD row is refused although the settings have a USD rate, and CHF although its
    // rate is filled in.
    for (const Red& r : {Red{"2026-12-05", "TL", 0, QStringLiteral("geçerli bir tarih değil.")},
                         Red{"05.12.2026", "USD", 0, QStringLiteral("döviz kuru girilmemiş")},
                         Red{"05.12.2026", "CHF", 1, QStringLiteral("tanınmayan para birimi")}}) {
        SCOPED_TRACE(r.mesaj.toStdString());
        mt.clear();
        // A new invoice number, so the 0 below cannot come from skipping EF-1.
        satir("EF-2", r.tarih, r.pb, r.kur, 100);
        o = yaz();
        EXPECT_EQ(o.yazilan, 0);
        EXPECT_TRUE(o.duran.contains(r.mesaj)) << o.duran.toStdString();
        EXPECT_EQ(scalar("select count(*) from om_hr_basfatura").toInt(), 1);
    }
}

} // namespace

namespace {

TEST_F(PazarYeriFaturaTest, IkiMagazaliKullaniciYazmadanOnceSecer)
{
    // All three rates are present, which keeps the question about a missing rate out of this test.
    for (const char* pb : {"USD", "EUR", "GBP"})
        exec("update or insert into kurlar (tarih, parabirimi, satiskur, aliskur) values (current_date, :p, 40, 40) "
             "matching (tarih, parabirimi)",
             {{"p", pb}});
    // Two stores for the signed-in user Talvo, so the store cannot be settled without asking.
    exec("insert into sss_pr_magazakritik (kullaniciadi, magazakod) values ('Talvo', '002')");
    exec("insert into sss_pr_magazakritik (kullaniciadi, magazakod) values ('Talvo', '005')");
    const UserPrefs eski = userPrefs();
    userPrefs().varsayilanmusteri = QStringLiteral("M000077");
    auto f = std::make_unique<TFPazarYeriEntegre>();
    f->Tip = A::kTrendyol;
    f->Tag = 168100;
    f->show();
    a.tip = A::kTrendyol;
    pyRow(811, "Ali", "Kazak", "S1", 1, 100, 20, &f->mt_Kritik);
    f->EdtSatisHesap->setText(QStringLiteral("600.01.00009"));
    // The store is stored on the despatch, so the sale has to be saved with one for the choice to
    // be seen.
    f->chbSatisKaydi->setChecked(true);
    f->EdtDepo->setText(QStringLiteral("D1"));
    stoktest::SahteArabul pencere;
    // The second of the two stores is picked; taking the first without asking would leave 002 in
    // the despatch.
    pencere.degerler = {QStringLiteral("005")};
    // Stays -1 if the window is never opened, so the check for 0 proves both that the user was
    // asked and that no invoice existed at that moment.
    int yaziliyken = -1;
    pencere.sorulunca = [&] { yaziliyken = scalar("select count(*) from om_hr_basfatura").toInt(); };
    // Takes the closing summary, which would otherwise wait for someone to press a button.
    DialogScript d;
    pazarYeriFaturaKaydet(*f);
    EXPECT_EQ(yaziliyken, 0);
    EXPECT_EQ(scalar("select magaza_kod from sss_hr_bassevk").toString().trimmed(), QStringLiteral("005"));
    userPrefs() = eski;
}

} // namespace
