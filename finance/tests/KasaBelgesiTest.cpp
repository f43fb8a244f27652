/*
 * Tests cash receipts and payments at two levels, against a temporary company database seeded by
 * the fixture. KasaBelgesiService is called directly to check what a save, change or delete leaves
 * in the document tables, the vouchers, the customer ledger with its matching rows, and the number
 * counters. TFrmKasaBelgesi is then driven through its button handlers, with DialogScript
 * answering questions and recording messages. The counters start at known values, so expected
 * numbers such as document 11, voucher 91 and ledger row 203 follow from the seed. The last tests
 * check the demo company's documents and the forms' links to other screens.
 */
#include "core/Dm.h"
#include "finance/IslemKuruTanimla.h"
#include "finance/KasaBelgesi.h"
#include "finance/KasaBelgesiForm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"
#include "schema/SchemaUpdater.h"
#include "shell/BaseForm.h"
#include "shell/Screens.h"
#include "shell/SerbestFaturaDurum.h"

#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace talvo;
using talvo::testing::TempCompanyDb;

namespace {

// The desk lies under 100, which the save demands of a cash desk; the expense account stands for a
// line that is no customer or supplier card and so gets no ledger row.
const QString kKasa = QStringLiteral("100.01.00001");
const QString kGider = QStringLiteral("770.01.00001");
const QString kTransfer = QStringLiteral("102.01.00009");

class KasaBelgesiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The path has to be set before Acilis opens the database, and the seeding below needs the
        // opened connections.
        dm = std::make_unique<TDm>();
        dm->DbYolu = company.path();
        dm->Acilis();
        dm->glbKullaniciAdi = QStringLiteral("Talvo");
        dm->transferler = kTransfer;
        dm->KurSatisUsd = 31;
        dm->KurSatisEur = 34;
        dm->KurSatisGbp = 41;
        // Forms and dialogs reach the data module through this global, so it is set before a test
        // can create one.
        Dm = dm.get();
        // flgalt 1 makes these posting accounts. A group account, flgalt 0, is refused on a line,
        // as the refusal test shows.
        for (const auto& [no, unvan] : {std::pair{kKasa, "MERKEZ KASA"}, {kGider, "KİRA GİDERLERİ"},
                                        {QStringLiteral("120.01.00001"), "ALICI 1"},
                                        {QStringLiteral("120.01.00050"), "ALICI 50"},
                                        {QStringLiteral("320.01.00002"), "SATICI 2"}, {kTransfer, "TRANSFER"}})
            exec("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values (:h, :u, 1, 1)",
                 {{"h", no}, {"u", QString::fromUtf8(unvan)}});
        // Lines name a card by a letter and its number: M000001 is card 000001 under 120, S000002
        // is card 000002 under 320. The voucher is posted to the account given here, and the last
        // argument is the currency in which the card's ledger is kept.
        kart("120", "000001", "120.01.00001", "TL");
        kart("120", "000050", "120.01.00050", "EUR");
        kart("120", "000060", "", "TL");   // no pre-accounting account
        kart("320", "000002", "320.01.00002", "USD");
        // A counter holds the last number used, so the first document is 11 and the first voucher
        // 91. Expected numbers throughout the tests depend on these three seeds.
        sayac("CariHareket", 200);
        sayac("OnMhsFis", 90);
        sayac("KasaIslemNo", 10);
        // today's selling rates, which every document form reloads when it is shown
        for (const auto& [pb, kur] : {std::pair{"USD", 31.0}, {"EUR", 34.0}, {"GBP", 41.0}})
            exec("insert into kurlar (tarih, parabirimi, aliskur, satiskur) values (:t, :p, :k, :k)",
                 {{"t", TDm::GetSqlDate()}, {"p", pb}, {"k", kur}});
    }
    // Cleared before the fixture's members are destroyed, so the global does not outlive the
    // object it points at.
    void TearDown() override { Dm = nullptr; }

    // Seeds and changes go through DbWrite, while the checks read through DbBaglanti.
    int exec(const char* sql, const QVariantMap& b = {}) { return dm->DbWrite.exec(QString::fromUtf8(sql), b); }
    QVariant scalar(const QString& sql, const QVariantMap& b = {}) { return dm->DbBaglanti.scalar(sql, b); }
    void kart(const char* kebir, const char* no, const char* onmhs, const char* pb)
    {
        exec("insert into om_kr_mskart (kebir, kartno, unvan, onmhshesapno, defaultpb) values (:k, :n, :u, :o, :p)",
             {{"k", kebir}, {"n", no}, {"u", QStringLiteral("Kart %1").arg(QLatin1String(no))}, {"o", onmhs}, {"p", pb}});
    }
    void sayac(const char* ad, qint64 v)
    {
        // Creates the counter row or overwrites an existing one, so it does not matter whether the
        // new database already has it.
        exec("update or insert into referanslar (tabloadi, referans, aciklama) values (:t, :r, '') matching (tabloadi)",
             {{"t", ad}, {"r", v}});
    }
    qint64 sayacDegeri(const char* ad)
    {
        return scalar(QStringLiteral("select referans from referanslar where tabloadi=:t"), {{"t", ad}}).toLongLong();
    }
    // The defaults give a "Cari" line without a currency of its own; tests that depend on the
    // card's currency pass it.
    static KasaSatiri satir(int sira, const QString& hesap, double tutar, const char* pb = "",
                            const char* tur = "Cari")
    {
        KasaSatiri s;
        s.siraNo = sira;
        s.hesapNo = hesap;
        s.tutar = tutar;
        s.cariPb = QLatin1String(pb);
        s.karsiliksiz = QLatin1String(tur);
        s.aciklama = QStringLiteral("satır %1").arg(sira);
        return s;
    }
    // Builds a header that passes the checks once lines are added: status 1, no transfer. The date
    // is fixed, so a test that opens the document for a change in the form sets one near today
    // instead, because of the integration-day lock.
    static KasaBelgesi belge(const char* pb, double usd, double eur, double gbp)
    {
        KasaBelgesi b;
        b.kasaNo = kKasa;
        b.tarih = QDate(2026, 12, 15);
        b.saat = QTime(10, 30, 0);
        b.paraBirimi = QLatin1String(pb);
        b.aciklama = QStringLiteral("deneme");
        b.drm = QStringLiteral("1");
        b.kurUsd = usd;
        b.kurEur = eur;
        b.kurGbp = gbp;
        return b;
    }
    // "hesap B|A: tutar tl usd eur gbp" per voucher line, in line order.
    QStringList fisSatirlari(qint64 fis)
    {
        QStringList out;
        SqlQuery q = dm->DbBaglanti.query(QStringLiteral(
            "select sirano, hesapno, borctutar, borctutartl, borctutarusd, borctutareur, borctutargbp, alacaktutar, "
            "alacaktutartl, alacaktutarusd, alacaktutareur, alacaktutargbp from om_hr_detfis where hareketno=:h "
            "order by sirano"));
        q.bind(QStringLiteral("h"), fis).exec();
        // Four fixed decimals make the lines comparable as text: 100 TL at a rate of 30 reads
        // 3.3333.
        const auto n = [](const QVariant& v) { return QString::number(v.toDouble(), 'f', 4); };
        while (q.next()) {
            // The side is taken from the debit amount; a line with zero on both sides would be
            // printed as a credit.
            const bool borc = q.value(2).toDouble() != 0;
            // First of the five amount columns of that side in the select above: 2 to 6 are debit,
            // 7 to 11 credit. Changing the select list means changing these offsets.
            const int o = borc ? 2 : 7;
            out << QStringLiteral("%1 %2 %3: %4 %5 %6 %7 %8")
                       .arg(q.value(0).toString(), q.value(1).toString(), borc ? "B" : "A", n(q.value(o)),
                            n(q.value(o + 1)), n(q.value(o + 2)), n(q.value(o + 3)), n(q.value(o + 4)));
        }
        return out;
    }
    // Returns the first row keyed by lower-case column name, so lookups do not depend on the case
    // the database reports. No row gives an empty map, which the tests use to prove that a row is
    // gone.
    QVariantMap satirOku(const QString& sql, const QVariantMap& b)
    {
        SqlQuery q = dm->DbBaglanti.query(sql);
        q.bindAll(b).exec();
        QVariantMap m;
        if (q.next())
            for (const QString& c : q.columnNames())
                m.insert(c.toLower(), q.value(c));
        return m;
    }
    QVariantMap cari(qint64 no)
    {
        return satirOku(QStringLiteral("select * from om_hr_carihareket where hareketno=:h"), {{"h", no}});
    }
    // A ledger row can stand on either side of a match: receipts fill the credit side and payments
    // the debit side, so both columns are searched.
    QVariantMap eslesme(qint64 no)
    {
        return satirOku(QStringLiteral("select * from om_hr_detcarihareket where borchareketno=:h or alacakhareketno=:h"),
                        {{"h", no}});
    }
    QVariantMap baslik(const char* tablo, qint64 no)
    {
        // A table name cannot be a bound parameter, so it is put into the text; the callers pass
        // literals.
        return satirOku(QStringLiteral("select * from %1 where hareketno=:h").arg(QLatin1String(tablo)), {{"h", no}});
    }
    // A TL receipt of a customer line and a plain line, transferred to a customer card.
    qint64 transferliTahsil()
    {
        KasaBelgesi b = belge("TL", 30, 33, 40);
        b.satirlar << satir(1, QStringLiteral("M000001"), 100) << satir(2, kGider, 50);
        b.transfer = true;
        b.cariNo = QStringLiteral("M000050");
        return KasaBelgesiService(*dm, kasaTahsil()).kaydet(b, true);
    }
    int say(const QString& sql, const QVariantMap& b = {}) { return scalar(sql, b).toInt(); }
    // Everything a cash save or delete may touch, to compare before and after.
    QStringList durum()
    {
        QStringList out;
        for (const char* sql :
             {"select count(*) from om_hr_basfis", "select count(*) from om_hr_detfis",
              "select count(*) from om_hr_carihareket where silindi=0", "select count(*) from om_hr_detcarihareket",
              "select count(*) from om_hr_baskasatediye where silindi=0", "select count(*) from om_hr_detkasatediye",
              "select count(*) from om_hr_baskasatahsil where silindi=0", "select count(*) from om_hr_detkasatahsil",
              "select list(tabloadi || '=' || referans, ' ') from (select tabloadi, referans from referanslar "
              "where tabloadi in ('CariHareket', 'OnMhsFis', 'KasaIslemNo') order by tabloadi)",
              "select list(aciklama || '/' || link_onmhsfisno || '/' || transferfisno, ' ') from om_hr_baskasatediye"})
            out << scalar(QString::fromLatin1(sql)).toString();
        return out;
    }

    // Declared before dm, so it is destroyed after it: the data module goes away while its
    // database still exists.
    TempCompanyDb company;
    std::unique_ptr<TDm> dm;
};

TEST_F(KasaBelgesiTest, TlReceiptPostsAlternatingVoucherLinesAndLedgerRowsFromTheCounter)
{
    // The rates differ from the day's 31, 34, 41, so the amounts show that the document's own
    // rates are used.
    KasaBelgesi b = belge("TL", 30, 33, 40);
    b.satirlar << satir(1, QStringLiteral("M000001"), 100, "TL") << satir(2, kGider, 50, "TL")
               << satir(3, QStringLiteral("S000002"), 300, "USD");
    const qint64 no = KasaBelgesiService(*dm, kasaTahsil()).kaydet(b, true);
    // The seeded document counter stood at 10.
    EXPECT_EQ(no, 11);
    const QVariantMap h = baslik("om_hr_baskasatahsil", no);
    EXPECT_EQ(h.value("link_onmhsfisno").toString(), "91");
    EXPECT_EQ(h.value("kayit_form").toInt(), 172110);
    EXPECT_EQ(h.value("id").toString().size(), 38);
    // -1 stands in for the sale number when the receipt does not belong to a sale.
    EXPECT_EQ(h.value("shn").toInt(), -1);

    // Every document line becomes a pair, the desk in debit and the line's account in credit, both
    // with the same amounts. The third line's 300 TL gives 300 ÷ 30 = 10 USD, 300 ÷ 33 = 9.0909
    // EUR and 300 ÷ 40 = 7.5 GBP.
    EXPECT_EQ(fisSatirlari(91), (QStringList{
                                    "1 100.01.00001 B: 100.0000 100.0000 3.3333 3.0303 2.5000",
                                    "2 120.01.00001 A: 100.0000 100.0000 3.3333 3.0303 2.5000",
                                    "3 100.01.00001 B: 50.0000 50.0000 1.6667 1.5152 1.2500",
                                    "4 770.01.00001 A: 50.0000 50.0000 1.6667 1.5152 1.2500",
                                    "5 100.01.00001 B: 300.0000 300.0000 10.0000 9.0909 7.5000",
                                    "6 320.01.00002 A: 300.0000 300.0000 10.0000 9.0909 7.5000"}));
    // Each amount column must balance by itself, not just the TL one; the matching credit column
    // is found by swapping the prefix.
    for (const char* c : {"borctutar", "borctutartl", "borctutarusd", "borctutareur", "borctutargbp"}) {
        const QString a = QString::fromLatin1(c).replace(QStringLiteral("borc"), QStringLiteral("alacak"));
        EXPECT_NEAR(scalar(QStringLiteral("select sum(%1) - sum(%2) from om_hr_detfis where hareketno=91").arg(QLatin1String(c), a))
                        .toDouble(),
                    0, 1e-9)
            << c;
    }
    const QVariantMap f = satirOku(QStringLiteral("select * from om_hr_basfis where hareketno=91"), {});
    EXPECT_EQ(f.value("origintablo").toString(), "KASA");
    EXPECT_EQ(f.value("origintip").toString(), "KASATAHSIL");
    EXPECT_EQ(f.value("ttm").toString(), "TAHSIL");
    // Status 1 gives the voucher a daily number. The status 2 payment in the next test gets 0.
    EXPECT_EQ(f.value("gunlukfisno").toInt(), 1);

    // Ledger numbers are not consecutive: the two card lines get 203 and 205, and the plain line
    // between them gets none.
    const QVariantMap c1 = cari(203), c2 = cari(205);
    EXPECT_EQ(c1.value("carino").toString(), "M000001");
    EXPECT_DOUBLE_EQ(c1.value("alacak").toDouble(), 100);
    EXPECT_DOUBLE_EQ(c1.value("kur").toDouble(), 1);
    EXPECT_DOUBLE_EQ(c1.value("borc").toDouble(), 0);
    // The ledger row is in the card's currency: 300 TL ÷ 30 = 10 USD, with 30 stored as its rate
    // and the TL value kept beside it.
    EXPECT_DOUBLE_EQ(c2.value("alacak").toDouble(), 10);
    EXPECT_DOUBLE_EQ(c2.value("kur").toDouble(), 30);
    EXPECT_DOUBLE_EQ(c2.value("dalacak_tl").toDouble(), 300);
    EXPECT_EQ(c2.value("parabirimi").toString(), "USD");
    EXPECT_EQ(c2.value("origintablo").toString(), "KASATAHSIL");
    EXPECT_DOUBLE_EQ(eslesme(203).value("tutar").toDouble(), 100);
    // The matching row also counts in the card's currency, 10 USD and not 300 TL.
    EXPECT_DOUBLE_EQ(eslesme(205).value("tutar").toDouble(), 10);
    EXPECT_EQ(eslesme(205).value("alacakhareketno").toLongLong(), 205);
    EXPECT_EQ(eslesme(205).value("parabirimi").toString(), "USD");
    // Each document line stores its ledger row's number, and a line without a ledger row stores 0.
    // Change and delete have these links to find the rows by.
    EXPECT_EQ(scalar(QStringLiteral("select list(link_carihareketno, ',') from (select link_carihareketno from "
                                    "om_hr_detkasatahsil where hareketno=11 order by sirano)"))
                  .toString(),
              "203,0,205");
    // The counter ends one past the last ledger row, 205, so numbers are used up here beyond those
    // of the rows themselves.
    EXPECT_EQ(sayacDegeri("CariHareket"), 206);
    EXPECT_EQ(sayacDegeri("OnMhsFis"), 91);
    EXPECT_EQ(sayacDegeri("KasaIslemNo"), 11);
}

TEST_F(KasaBelgesiTest, GbpPaymentToAnEuroCardDebitsTheAccountAtTheDocumentRates)
{
    // Three currencies meet here: the document is in GBP, the card in EUR and the books in TL, so
    // each conversion has to go through TL.
    KasaBelgesi b = belge("GBP", 20, 25, 30);
    b.drm = QStringLiteral("2");
    b.satirlar << satir(1, QStringLiteral("M000050"), 10, "EUR");
    KasaBelgesiService(*dm, kasaTediye()).kaydet(b, true);
    // A payment turns the sides round, with the desk in credit. 10 GBP × 30 = 300 TL, then 300 ÷
    // 20 = 15 USD and 300 ÷ 25 = 12 EUR.
    EXPECT_EQ(fisSatirlari(91), (QStringList{"1 100.01.00001 A: 10.0000 300.0000 15.0000 12.0000 10.0000",
                                             "2 120.01.00050 B: 10.0000 300.0000 15.0000 12.0000 10.0000"}));
    EXPECT_EQ(scalar(QStringLiteral("select gunlukfisno from om_hr_basfis where hareketno=91")).toInt(), 0);
    const QVariantMap c = cari(203);
    // The EUR card is debited 300 TL ÷ 25 = 12 EUR, and 25 is the rate stored with it.
    EXPECT_DOUBLE_EQ(c.value("borc").toDouble(), 12);
    EXPECT_DOUBLE_EQ(c.value("kur").toDouble(), 25);
    EXPECT_DOUBLE_EQ(c.value("dborc_tl").toDouble(), 300);
    EXPECT_DOUBLE_EQ(c.value("dborc_usd").toDouble(), 15);
    EXPECT_DOUBLE_EQ(c.value("dborc_gbp").toDouble(), 10);
    EXPECT_EQ(c.value("drm").toString(), "2");
    const QVariantMap e = eslesme(203);
    EXPECT_EQ(e.value("borchareketno").toLongLong(), 203);
    // The payment fills only the debit side of the match; 0 on the credit side means nothing is
    // set against it.
    EXPECT_EQ(e.value("alacakhareketno").toLongLong(), 0);
    EXPECT_DOUBLE_EQ(e.value("tutar").toDouble(), 12);
}

TEST_F(KasaBelgesiTest, TransferPaymentIsPostedInTheSameCommit)
{
    KasaBelgesi b = belge("USD", 30, 33, 40);
    // A plain expense line makes no ledger row, so the single row found at the end can only come
    // from the transfer.
    b.satirlar << satir(1, kGider, 50);
    b.transfer = true;
    b.cariNo = QStringLiteral("M000050");
    const qint64 no = KasaBelgesiService(*dm, kasaTediye()).kaydet(b, true);
    const QVariantMap h = baslik("om_hr_baskasatediye", no);
    EXPECT_EQ(h.value("link_onmhsfisno").toString(), "91");
    // Voucher 91 carries the document and 92 the transfer. The header keeps both numbers and the
    // transfer's ledger row, so a later change or delete can take them back.
    EXPECT_EQ(h.value("transferfisno").toLongLong(), 92);
    EXPECT_EQ(h.value("transfercarino").toLongLong(), 204);
    const QVariantMap f = satirOku(QStringLiteral("select * from om_hr_basfis where hareketno=92"), {});
    EXPECT_EQ(f.value("origintablo").toString(), "TRANSFER");
    EXPECT_EQ(f.value("origintip").toString(), "TRANSFERTEDIYE");
    EXPECT_EQ(f.value("ttm").toString(), "TEDIYE");
    EXPECT_EQ(f.value("gunlukfisno").toInt(), 2);
    // The transfer runs against the payment: the transfer account is debited and the card
    // credited. 50 USD × 30 = 1500 TL, then 1500 ÷ 33 = 45.4545 EUR and 1500 ÷ 40 = 37.5 GBP.
    EXPECT_EQ(fisSatirlari(92), (QStringList{"1 102.01.00009 B: 50.0000 1500.0000 50.0000 45.4545 37.5000",
                                             "2 120.01.00050 A: 50.0000 1500.0000 50.0000 45.4545 37.5000"}));
    const QVariantMap c = cari(204);
    EXPECT_EQ(c.value("carino").toString(), "M000050");
    // Unlike a document line, the transfer's ledger row keeps the document's currency: the card is
    // a EUR card, yet the row holds 50 at the USD rate of 30.
    EXPECT_DOUBLE_EQ(c.value("kur").toDouble(), 30);
    EXPECT_DOUBLE_EQ(c.value("alacak").toDouble(), 50);
    EXPECT_EQ(c.value("origintablo").toString(), "KASATEDIYE");
    EXPECT_DOUBLE_EQ(eslesme(204).value("tutar").toDouble(), 50);
    EXPECT_EQ(sayacDegeri("CariHareket"), 204);
    EXPECT_EQ(sayacDegeri("OnMhsFis"), 92);
    EXPECT_EQ(say(QStringLiteral("select count(*) from om_hr_carihareket")), 1);
}

TEST_F(KasaBelgesiTest, RefusalsComeInOrderBeforeAnyWrite)
{
    // Each case damages a valid document through `boz` and names the expected message and the
    // control it concerns. The first six also break the check that comes next, so getting the
    // earlier message proves the order of the checks.
    struct Case {
        const char* ne;
        std::function<void(KasaBelgesi&)> boz;
        const char* mesaj;
        const char* alan;
    } cases[] = {
        {"desk", [](KasaBelgesi& b) { b.kasaNo = QStringLiteral("   .  .     "); b.tarih = {}; }, "KasaNo Giriniz!", "EdtKasaNo"},
        {"date", [](KasaBelgesi& b) { b.tarih = {}; b.paraBirimi.clear(); }, "Tarih Giriniz!", "Tarih"},
        {"currency", [](KasaBelgesi& b) { b.paraBirimi.clear(); b.drm.clear(); }, "ParaBirimi Giriniz!", "CbParaBirimi"},
        {"status", [](KasaBelgesi& b) { b.drm.clear(); b.kurGbp = 0; }, "Drm Giriniz!", "cb_Drm"},
        {"rate", [](KasaBelgesi& b) { b.kurGbp = 0; b.transfer = true; }, "Seçilen tarihteki kur tanımlı değil!", "Tarih"},
        {"transfer", [](KasaBelgesi& b) { b.transfer = true; b.satirlar.clear(); }, "Transfer İşlemlerinde Cari Zorunludur!", "EdtcariNo"},
        {"no lines", [](KasaBelgesi& b) { b.satirlar.clear(); }, "Belgede satır yok; boş belge kaydedilmez.", "dbgTV"},
        {"total 0", [](KasaBelgesi& b) { b.satirlar[0].tutar = 40; b.satirlar[1].tutar = -40; },
         "Belgenin toplamı 0; tutarı olmayan belge kaydedilmez.", "dbgTV"},
        {"card without pre-accounting account", [](KasaBelgesi& b) { b.satirlar[1].hesapNo = QStringLiteral("M000060"); },
         "2. satır: (M000060) carisinin ön muhasebe hesabı tanımlı değil.", "dbgTV"},
        {"unknown account", [](KasaBelgesi& b) { b.satirlar[1].hesapNo = QStringLiteral("999"); },
         "2. satır: Girilen Kod Geçerli Değil! (999)", "dbgTV"},
        {"kind outside the picker", [](KasaBelgesi& b) { b.satirlar[0].karsiliksiz = QStringLiteral("Teminat"); },
         "1. satır: \"Teminat\" bu belgede satır türü olamaz.", "dbgTV"},
        {"transfer card without pre-accounting account",
         [](KasaBelgesi& b) { b.transfer = true; b.cariNo = QStringLiteral("M000060"); },
         "(M000060) carisinin ön muhasebe hesabı tanımlı değil.", "EdtcariNo"},
        {"no transfer account",
         [this](KasaBelgesi& b) { b.transfer = true; b.cariNo = QStringLiteral("M000050"); dm->transferler.clear(); },
         "Transfer hesabı (TRANSFER) tanımlı değil; transfer kaydedilemez.", "EdtcariNo"},
        {"desk outside 100", [](KasaBelgesi& b) { b.kasaNo = kGider; },
         "(770.01.00001) bir kasa hesabı değil.", "EdtKasaNo"},
        // no posting goes to an account the chart does not hold as a posting account
        {"line on a group account",
         [this](KasaBelgesi& b) {
             // Adds a group account to the chart. This does not disturb the comparison at the end,
             // because durum() does not look at the chart of accounts.
             exec("update or insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values ('770.01', 'GİDERLER', 0, "
                  "1) matching (hesapno)");
             b.satirlar[1].hesapNo = QStringLiteral("770.01");
         },
         "Hesap bir alt hesap değil, kayıt alamaz: 770.01", "dbgTV"},
        {"transfer account the root \"102\" of a new company",
         [this](KasaBelgesi& b) { b.transfer = true; b.cariNo = QStringLiteral("M000050"); dm->transferler = QStringLiteral("102"); },
         "Transfer hesabı (TRANSFER): Hesap bulunamadı: 102", "EdtcariNo"},
        {"sale number", [](KasaBelgesi& b) { b.ht = 1; b.satisNo.clear(); },
         "Satışa dair belgede satış numarası bir tam sayı olmalı.", "EdtSatis"},
    };
    // Taken once for all cases, so a write or a used number left by any of them fails the
    // comparison after the loop.
    const QStringList once = durum();
    for (const Case& c : cases) {
        // Two of the cases change this setting on the shared data module; it is put back so the
        // following cases start alike.
        dm->transferler = kTransfer;
        KasaBelgesi b = belge("TL", 30, 33, 40);
        b.satirlar << satir(1, QStringLiteral("M000001"), 100) << satir(2, kGider, 50);
        c.boz(b);
        try {
            KasaBelgesiService(*dm, kasaTediye()).kaydet(b, true);
            // Reached only when the save was accepted, since a refusal leaves through the
            // exception.
            ADD_FAILURE() << c.ne << ": saved";
        } catch (const KasaRed& r) {
            EXPECT_EQ(r.message(), QString::fromUtf8(c.mesaj)) << c.ne;
            // The refusal carries the name of the control concerned: "dbgTV" for faults in the
            // lines, an edit's name for faults in the header.
            EXPECT_EQ(r.alan(), QLatin1String(c.alan)) << c.ne;
        }
    }
    EXPECT_EQ(durum(), once);
}

TEST_F(KasaBelgesiTest, CardRightsStopTheSaveNamingTheCard)
{
    // This user has a record but no rights to any card, unlike the fixture's default user, whose
    // saves go through in the other tests.
    dm->glbKullaniciAdi = QStringLiteral("veli");
    exec("insert into kullanici (kullaniciadi) values ('veli')");
    KasaBelgesi b = belge("TL", 30, 33, 40);
    b.satirlar << satir(1, kGider, 50);
    try {
        KasaBelgesiService(*dm, kasaTahsil()).kaydet(b, true);
        ADD_FAILURE() << "saved";
    } catch (const KasaRed& r) {
        EXPECT_EQ(r.message(), "(100.01.00001) Kasa İle Yapılan İşlemi Görme Yetkiniz Yoktur!");
    }
    // Grants the desk and nothing else, so the next attempt passes the desk check and stops at the
    // line's account. That shows the desk is checked before the lines.
    exec("insert into kartyetkileri (kullaniciadi, tip, kartno, yetki) values ('veli', 'KASA', :k, 1)", {{"k", kKasa}});
    try {
        KasaBelgesiService(*dm, kasaTahsil()).kaydet(b, true);
        ADD_FAILURE() << "saved";
    } catch (const KasaRed& r) {
        EXPECT_EQ(r.message(), "1. satır: (770.01.00001) hesabını kullanma yetkiniz yok.");
    }
    EXPECT_EQ(say(QStringLiteral("select count(*) from om_hr_baskasatahsil")), 0);
}

TEST_F(KasaBelgesiTest, ChangingAReceiptReplacesItsPostingsAndDroppingTheTransferTakesItBack)
{
    KasaBelgesiService servis(*dm, kasaTahsil());
    const qint64 no = transferliTahsil();
    const QVariantMap once = baslik("om_hr_baskasatahsil", no);
    ASSERT_EQ(once.value("transferfisno").toLongLong(), 92);
    ASSERT_EQ(once.value("transfercarino").toLongLong(), 206);

    // The change starts from the stored document, as read back with its links, and not from the
    // one built for the first save.
    KasaBelgesi d = *servis.oku(no);
    d.satirlar[0].tutar = 120;
    d.transfer = false;
    d.aciklama = QStringLiteral("değişti");
    exec("insert into kullanici (kullaniciadi, kasaroot) values ('ayse', 1)");
    // Another user makes the change, so the creator's stamp and the updater's stamp can be told
    // apart below.
    dm->glbKullaniciAdi = QStringLiteral("ayse");
    dm->KebirRoot = 1;
    dm->MusteriRoot = 1;   // customer lines keep to the account rights
    // False saves over the existing document: it keeps its number and id while its postings are
    // made anew.
    servis.kaydet(d, false);

    const QVariantMap sonra = baslik("om_hr_baskasatahsil", no);
    // Vouchers 91 and 92 were used by the first save, so the replacement takes 93 and no old
    // number is reused.
    EXPECT_EQ(sonra.value("link_onmhsfisno").toString(), "93");
    EXPECT_EQ(sonra.value("id").toString(), once.value("id").toString());
    // The creation stamp survives the change; only the update stamp names the new user.
    EXPECT_EQ(sonra.value("syskullanici").toString(), "Talvo");
    EXPECT_EQ(sonra.value("systarih"), once.value("systarih"));
    EXPECT_EQ(sonra.value("sysupdkullanici").toString(), "ayse");
    EXPECT_TRUE(sonra.value("sysupdtarih").isValid() && !sonra.value("sysupdtarih").isNull());
    EXPECT_EQ(sonra.value("transfer").toInt(), 0);
    EXPECT_EQ(sonra.value("aciklama").toString(), "değişti");
    // Voucher rows are really deleted, whereas ledger rows stay in the table and are only marked
    // as deleted, as checked below.
    EXPECT_EQ(say(QStringLiteral("select count(*) from om_hr_basfis where hareketno in (91, 92)")), 0);
    EXPECT_EQ(say(QStringLiteral("select count(*) from om_hr_detfis where hareketno in (91, 92)")), 0);
    // Two document lines give two voucher lines each. The transfer's voucher has no successor,
    // since the transfer was dropped.
    EXPECT_EQ(fisSatirlari(93).size(), 4);
    EXPECT_EQ(cari(203).value("silindi").toInt(), 1);
    EXPECT_EQ(cari(206).value("silindi").toInt(), 1);
    EXPECT_TRUE(eslesme(203).isEmpty());
    EXPECT_TRUE(eslesme(206).isEmpty());
    // The new row's number is three past 206, the last one the first save gave to a ledger row,
    // just as 203 was three past the seed of 200.
    EXPECT_EQ(cari(209).value("silindi").toInt(), 0);
    EXPECT_DOUBLE_EQ(cari(209).value("alacak").toDouble(), 120);
    // The rewritten lines still carry the header's original id; the customer line links to the new
    // ledger row and the plain line to 0.
    EXPECT_EQ(scalar(QStringLiteral("select list(link_carihareketno || ':' || id, ',') from om_hr_detkasatahsil "
                                    "where hareketno=:h"),
                     {{"h", no}})
                  .toString(),
              QStringLiteral("209:%1,0:%1").arg(once.value("id").toString()));
    // A change takes no new document number.
    EXPECT_EQ(sayacDegeri("KasaIslemNo"), no);
}

TEST_F(KasaBelgesiTest, DeletingAReceiptWithATransferTakesBackBothVouchersAndTheLedger)
{
    KasaBelgesiService servis(*dm, kasaTahsil());
    const qint64 no = transferliTahsil();
    // Kept to show that a delete gives no number back to the counters.
    const QStringList sayaclar{QString::number(sayacDegeri("CariHareket")), QString::number(sayacDegeri("OnMhsFis"))};
    EXPECT_TRUE(servis.sil(no, 0).isEmpty());
    const QVariantMap h = baslik("om_hr_baskasatahsil", no);
    EXPECT_EQ(h.value("silindi").toInt(), 1);
    EXPECT_EQ(h.value("deluser").toString(), "Talvo");
    EXPECT_FALSE(h.value("deldate").isNull());
    EXPECT_FALSE(h.value("deltime").isNull());
    // The document's own lines stay in place and only the header is marked, so the deleted
    // document remains readable.
    EXPECT_EQ(say(QStringLiteral("select count(*) from om_hr_detkasatahsil where hareketno=:h"), {{"h", no}}), 2);
    EXPECT_EQ(say(QStringLiteral("select count(*) from om_hr_basfis")), 0);
    EXPECT_EQ(say(QStringLiteral("select count(*) from om_hr_detfis")), 0);
    EXPECT_EQ(say(QStringLiteral("select count(*) from om_hr_carihareket where silindi=0")), 0);
    // Two rows are marked: that of the customer line and that of the transfer.
    EXPECT_EQ(say(QStringLiteral("select count(*) from om_hr_carihareket where silindi=1")), 2);
    EXPECT_EQ(say(QStringLiteral("select count(*) from om_hr_detcarihareket")), 0);
    EXPECT_EQ((QStringList{QString::number(sayacDegeri("CariHareket")), QString::number(sayacDegeri("OnMhsFis"))}),
              sayaclar);
    // a second delete finds nothing to delete
    EXPECT_THROW(servis.sil(no, 1), Error);
}

// A document another screen wrote, in the receipt's tables.
void hizliSatisTahsili(TDm& dm)
{
    // kayit_form holds another writer's number here, and the form and the service go by it when
    // they refuse a change or a delete. Number 40 is well past the seeded counter, and there is
    // neither a voucher nor a ledger row behind the document.
    dm.DbWrite.exec(QStringLiteral(
        "insert into om_hr_baskasatahsil (id, hareketno, kasano, tarih, saat, parabirimi, aciklama, link_onmhsfisno, "
        "shn, ht, drm, kur1, kur2, kur3, transfer, carino, silindi, kayit_form) values ('{A}', 40, '100.01.00001', "
        "'2026-12-15', '10:00:00', 'TL', 'hızlı satış', '0', -1, 0, '2', 30, 33, 40, 0, '', 0, 261000)"));
    dm.DbWrite.exec(QStringLiteral(
        "insert into om_hr_detkasatahsil (id, hareketno, sirano, hesapno, tutar, detaciklama, karsiliksiz, "
        "link_carihareketno, cari_pb) values ('{A}', 40, 1, 'M000001', 250, 'nakit', '0', '0', 'TL')"));
}

TEST_F(KasaBelgesiTest, AnotherScreensReceiptIsShownButNotChangedOrDeleted)
{
    hizliSatisTahsili(*dm);
    DialogScript script;
    TFrmKasaBelgesi f(kasaTahsil());
    f.show();
    ASSERT_TRUE(f.KayitOku(40));
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(f.mt->rowCount(), 1);
    // The insert stored no title; it is looked up from the card when the document is loaded.
    EXPECT_EQ(f.mt->value(0, QStringLiteral("HesapUnvan")).toString(), "Kart 000001");
    f.BtnDegistirClick();
    EXPECT_EQ(script.lastShown(), "Bu belgeyi hızlı satış yazdı; buradan değiştirilemez.");
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    // No answer is scripted, and the refusal is the last message shown: the writer is checked
    // instead of going on to delete.
    f.BtnSilClick();
    EXPECT_EQ(script.lastShown(), "Bu belgeyi hızlı satış yazdı; buradan silinemez.");
    EXPECT_EQ(script.pending(), 0);
    EXPECT_EQ(baslik("om_hr_baskasatahsil", 40).value("silindi").toInt(), 0);
    // the service refuses it too, whoever calls it, but the writer may
    EXPECT_THROW(KasaBelgesiService(*dm, kasaTahsil()).sil(40, 0), Error);
    // The third argument names the writer on whose behalf the service acts; with the quick sale's
    // own number the same delete is allowed.
    EXPECT_NO_THROW(KasaBelgesiService(*dm, kasaTahsil(), kHizliSatisFormNo).sil(40, 0));
}

TEST_F(KasaBelgesiTest, TheFormEntersSavesAndShowsAReceipt)
{
    DialogScript script;
    TFrmKasaBelgesi f(kasaTahsil());
    f.show();
    EXPECT_EQ(f.objectName(), "FrmKasaTahsil");
    EXPECT_EQ(f.windowTitle(), "KASA (TAHSIL)");
    EXPECT_NE(f.findChild<QWidget*>(QStringLiteral("BtnIslemKur")), nullptr);
    f.BtnEkleClick();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    // The proposed number is the counter plus one, 10 + 1.
    EXPECT_EQ(f.EdtKasaIslemNo->text(), "11");
    EXPECT_EQ(f.EdtAciklama->text(), "11 no\"lu Kasa Tahsil ");
    EXPECT_EQ(f.CbTip->currentText(), "SERBEST");
    // The form starts from the day's selling rate for the dollar, 31, which the ledger amount
    // below depends on.
    EXPECT_DOUBLE_EQ(f.IslemKurUsd, 31);
    // A new document opens with one line already numbered and carrying the header's description.
    ASSERT_EQ(f.mt->rowCount(), 1);
    EXPECT_EQ(f.mt->value(0, QStringLiteral("SiraNo")).toInt(), 1);
    EXPECT_EQ(f.mt->value(0, QStringLiteral("Aciklama")).toString(), "11 no\"lu Kasa Tahsil ");

    // an unknown account is refused; an empty line cannot be posted
    f.mt->setValue(0, QStringLiteral("HesapNo"), QStringLiteral("999"));
    EXPECT_EQ(script.lastShown(), "Girilen Kod Geçerli Değil!");
    // The refused account is also emptied, so the line cannot be posted with a code that does not
    // exist.
    EXPECT_EQ(f.mt->value(0, QStringLiteral("HesapNo")).toString(), "");
    EXPECT_FALSE(f.dbgTV->postRow());
    EXPECT_EQ(script.lastShown(), "HesapNo Girişi Zorunludur!");

    // Setting the account fills in the title, the card's currency and the line kind, which is why
    // the amount is the only thing left to enter.
    f.mt->setValue(0, QStringLiteral("HesapNo"), QStringLiteral("S000002"));
    EXPECT_EQ(f.mt->value(0, QStringLiteral("HesapUnvan")).toString(), "Kart 000002");
    EXPECT_EQ(f.mt->value(0, QStringLiteral("CariPB")).toString(), "USD") << "the card's currency";
    EXPECT_EQ(f.mt->value(0, QStringLiteral("Karsiliksiz")).toString(), "Cari");
    f.mt->setValue(0, QStringLiteral("Tutar"), 310.0);
    ASSERT_TRUE(f.dbgTV->postRow());
    EXPECT_EQ(f.SonSiraNo, 1);

    script.clearShown();
    // Desk and status are still missing. The desk is reported first, and the status only after the
    // desk is filled in, in the same order as in the service.
    f.BtnKaydetClick();
    EXPECT_EQ(script.lastShown(), "KasaNo Giriniz!");
    // A refused save leaves the form in entry mode with its contents, so the user can go on.
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    f.EdtKasaNo->setText(kKasa);
    f.BtnKaydetClick();
    EXPECT_EQ(script.lastShown(), "Drm Giriniz!");
    f.cb_Drm->setCurrentText(QStringLiteral("1"));
    // Drops the earlier refusals, so the next check can require that a good save shows no message
    // at all.
    script.clearShown();
    f.BtnKaydetClick();
    EXPECT_TRUE(script.shown().isEmpty()) << script.shown().join(u'|').toStdString();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(f.EdtKasaIslemNo->text(), "11");
    EXPECT_EQ(f.EdtKAsaUnvan->text(), "MERKEZ KASA");
    EXPECT_EQ(f.Link_OnMhsFisNo, "91");
    // The form keeps the ledger numbers as a list with a comma after each entry, hence the
    // trailing one.
    EXPECT_EQ(f.OncekiCariHareket, "203,");
    EXPECT_DOUBLE_EQ(cari(203).value("alacak").toDouble(), 10);   // 310 × 1 ÷ 31
    EXPECT_EQ(f.mt->value(0, QStringLiteral("Link_CariHareketNo")).toString(), "203");

    // the next new document proposes the desk and status just used
    f.BtnEkleClick();
    EXPECT_EQ(f.EdtKasaNo->text(), kKasa);
    EXPECT_EQ(f.cb_Drm->currentText(), "1");
    EXPECT_EQ(f.EdtKasaIslemNo->text(), "12");
}

TEST_F(KasaBelgesiTest, AFailedChangeKeepsEveryRowAndTheEditsOnScreen)
{
    KasaBelgesi b = belge("USD", 30, 33, 40);
    // Dated today so that the integration-day lock does not stop the change before the save is
    // reached.
    b.tarih = TDm::GetSqlDate();
    b.satirlar << satir(1, QStringLiteral("M000001"), 50, "TL");
    b.transfer = true;
    b.cariNo = QStringLiteral("M000050");
    const qint64 no = KasaBelgesiService(*dm, kasaTediye()).kaydet(b, true);
    exec("create exception e_deneme 'header update refused'");
    // Makes the database itself refuse the header update, but only for this one description. The
    // failure thus comes in the middle of a save that has passed every check.
    exec("create trigger t_deneme for om_hr_baskasatediye before update as begin "
         "if (new.aciklama = 'HATA') then exception e_deneme; end");
    // Taken after the first save, so it holds that document's vouchers, ledger rows and counters
    // as the state to keep.
    const QStringList once = durum();

    DialogScript script;
    TFrmKasaBelgesi f(kasaTediye());
    f.show();
    ASSERT_TRUE(f.KayitOku(no));
    f.BtnDegistirClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    f.EdtAciklama->setText(QStringLiteral("HATA"));
    f.mt->setValue(0, QStringLiteral("Tutar"), 75.0);
    f.BtnKaydetClick();
    EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("Kayıt Tamamlanamadı!\nEDatabaseError ... ")))
        << script.lastShown().toStdString();
    // The form stays in change mode with the typed values; it must not reload the stored document
    // after a failure.
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    EXPECT_EQ(f.EdtAciklama->text(), "HATA");
    EXPECT_DOUBLE_EQ(f.mt->value(0, QStringLiteral("Tutar")).toDouble(), 75);
    // The failed save is rolled back as a whole, including any counter it had already advanced.
    EXPECT_EQ(durum(), once);
    // Both old ledger rows, the line's 203 and the transfer's 206, must still be live, since their
    // replacements were never committed.
    EXPECT_EQ(cari(203).value("silindi").toInt(), 0);
    EXPECT_EQ(cari(206).value("silindi").toInt(), 0);

    // mended, the same edits save
    f.EdtAciklama->setText(QStringLiteral("düzeldi"));
    f.BtnKaydetClick();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(baslik("om_hr_baskasatediye", no).value("aciklama").toString(), "düzeldi");
}

TEST_F(KasaBelgesiTest, ChangeIsLockedPastTheIntegrationDaysInEitherDirection)
{
    struct Case {
        int gun;
        bool kilitli;
    } cases[] = {{-5, true}, {5, true}, {-4, false}, {4, false}};
    // The limit itself is locked: with 5 days, a distance of 5 in the past or the future is
    // refused and 4 is still allowed.
    dm->FlgEntegreGun = 5;
    for (const Case& c : cases) {
        KasaBelgesi b = belge("TL", 30, 33, 40);
        // Counted from the date the data module gives, so the test does not depend on the day it
        // runs.
        b.tarih = TDm::GetSqlDate().addDays(c.gun);
        b.satirlar << satir(1, kGider, 10);
        const qint64 no = KasaBelgesiService(*dm, kasaTahsil()).kaydet(b, true);
        // Made anew for each case, so for the unlocked ones the last message is still empty.
        DialogScript script;
        TFrmKasaBelgesi f(kasaTahsil());
        f.show();
        ASSERT_TRUE(f.KayitOku(no));
        f.BtnDegistirClick();
        EXPECT_EQ(f.glbDurum, c.kilitli ? TFBaseHareket::Gozat : TFBaseHareket::Degistir) << c.gun;
        EXPECT_EQ(script.lastShown(),
                  c.kilitli ? QStringLiteral("Entegre Tarihi Geçmiş Kayıtlarda Değişiklik Yapılamaz!") : QString())
            << c.gun;
    }
}

TEST_F(KasaBelgesiTest, DeleteAsksFirstAndEndsEmpty)
{
    KasaBelgesi b = belge("TL", 30, 33, 40);
    b.satirlar << satir(1, QStringLiteral("M000001"), 100);
    const qint64 no = KasaBelgesiService(*dm, kasaTediye()).kaydet(b, true);
    DialogScript script;
    TFrmKasaBelgesi f(kasaTediye());
    f.show();
    ASSERT_TRUE(f.KayitOku(no));
    // The answer has to be waiting before the click, because the question is asked inside the
    // handler.
    script.answer(DlgButton::No);
    f.BtnSilClick();
    EXPECT_EQ(script.lastShown(), "Kayıtı Silmek İstediğinize Emin misiniz?");
    // Answering No leaves the document as it was, and the same button can be used again at once.
    EXPECT_EQ(baslik("om_hr_baskasatediye", no).value("silindi").toInt(), 0);
    script.answer(DlgButton::Yes);
    f.BtnSilClick();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Bos);
    EXPECT_EQ(baslik("om_hr_baskasatediye", no).value("silindi").toInt(), 1);
    EXPECT_EQ(cari(203).value("silindi").toInt(), 1);
    // a deleted document does not load in the normal view
    EXPECT_FALSE(f.KayitOku(no));
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Bos);
}

TEST_F(KasaBelgesiTest, ALedgerRowLeftUnmarkedIsReportedOncePerLineAfterTheDelete)
{
    KasaBelgesi b = belge("TL", 30, 33, 40);
    b.satirlar << satir(1, QStringLiteral("M000001"), 100) << satir(2, kGider, 50)
               << satir(3, QStringLiteral("S000002"), 60, "USD");
    const qint64 no = KasaBelgesiService(*dm, kasaTahsil()).kaydet(b, true);
    // something outside the program keeps the ledger rows alive
    exec("create trigger t_canli for om_hr_carihareket before update as begin new.silindi = old.silindi; end");
    DialogScript script;
    TFrmKasaBelgesi f(kasaTahsil());
    f.show();
    ASSERT_TRUE(f.KayitOku(no));
    script.answer(DlgButton::Yes);
    script.clearShown();
    f.BtnSilClick();
    const QString m = QStringLiteral("Cari kayıt silme işleminde bir sorun oluştu.Lütfen sistem yöneticinize başvurunuz!");
    // The question comes first, then one message for each of the two card lines. The plain line
    // has no ledger row and so causes none.
    EXPECT_EQ(script.shown(), (QStringList{QStringLiteral("Kayıtı Silmek İstediğinize Emin misiniz?"), m, m}));
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Bos);
    EXPECT_EQ(baslik("om_hr_baskasatahsil", no).value("silindi").toInt(), 1) << "the delete stays committed";
}

TEST_F(KasaBelgesiTest, CancelWritesNothingAndEmptiesTheForm)
{
    DialogScript script;
    TFrmKasaBelgesi f(kasaTediye());
    f.show();
    // Compared at the end, counters included: the number proposed for the new document must not
    // have been taken from the counter yet.
    const QStringList once = durum();
    f.BtnEkleClick();
    f.EdtKasaNo->setText(kKasa);
    f.mt->setValue(0, QStringLiteral("HesapNo"), kGider);
    f.mt->setValue(0, QStringLiteral("Tutar"), 10.0);
    f.BtnVazgecClick();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Bos);
    EXPECT_EQ(f.mt->rowCount(), 0);
    // An empty desk edit may still show the dots of its account pattern, so they are removed
    // before the test for emptiness.
    EXPECT_TRUE(f.EdtKasaNo->text().remove(u'.').isEmpty());
    EXPECT_EQ(durum(), once);
}

TEST_F(KasaBelgesiTest, TheRateDialogWritesIntoTheOpenFormOfItsKind)
{
    registerKasaScreens();
    TFrmKasaBelgesi f(kasaTediye());
    f.show();
    // The dialog gets no target here, so it can find the form only through this entry, under the
    // class name that belongs to the kind "kasatediye".
    Screens::setInstance(QStringLiteral("TFrmKasaTediye"), &f);
    TFIslemKuruTanimla d;
    // These differ from the rates the form loaded when it was shown, so the comparison below
    // proves the write.
    d.setKurlar(1, 2, 3);
    d.Tip = QStringLiteral("kasatediye");
    d.BtnTamamClick();
    EXPECT_DOUBLE_EQ(f.IslemKurUsd, 1);
    EXPECT_DOUBLE_EQ(f.IslemKurEur, 2);
    EXPECT_DOUBLE_EQ(f.IslemKurGbp, 3);
}

TEST_F(KasaBelgesiTest, TemplateDesignSaysWhenTheTemplateIsMissing)
{
    // a program folder without templates
    QTemporaryDir bos;
    // The program folder ends with a slash, because the template path is appended directly to it.
    dm->ExeYolu = bos.path() + QLatin1Char('/');
    DialogScript script;
    TFrmKasaBelgesi f(kasaTediye());
    f.show();
    // The second choice stands for the small form, which the file name expected in the message
    // reflects.
    f.CbSecenek->setCurrentIndex(1);
    // a program folder without the templates: the small form is named, not the standard one
    const QString exe = dm->ExeYolu;
    // Points at a folder that is not there just for this click, then puts the previous path back.
    dm->ExeYolu = QDir::tempPath() + QStringLiteral("/yok/");
    f.btn1Click();
    dm->ExeYolu = exe;
    EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("Rapor şablonu bulunamadı: ")));
    EXPECT_TRUE(script.lastShown().endsWith(QStringLiteral("Rapor/MatbuTediyeKucuk.trp"))) << script.lastShown().toStdString();
}

TEST_F(KasaBelgesiTest, AForbiddenDeskStopsTheNewDocumentWithItsMessage)
{
    // Saved while the user with access is still signed in; the switch to the restricted user comes
    // afterwards.
    KasaBelgesi b = belge("TL", 30, 33, 40);
    b.satirlar << satir(1, kGider, 10);
    const qint64 no = KasaBelgesiService(*dm, kasaTahsil()).kaydet(b, true);
    exec("insert into kullanici (kullaniciadi) values ('veli')");
    dm->glbKullaniciAdi = QStringLiteral("veli");
    DialogScript script;
    TFrmKasaBelgesi f(kasaTahsil());
    f.show();
    // a document of a desk the user may not see loads as a number not in use
    f.BtnEkleClick();
    EXPECT_FALSE(f.KayitOku(no));
    // The form keeps the number proposed for its new document, one past the saved one, and stays
    // in entry mode. The user does not learn that the other document exists.
    EXPECT_EQ(f.EdtKasaIslemNo->text(), QString::number(no + 1));
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    f.glbDurum = TFBaseHareket::Ekle;
    f.EdtKasaNo->setText(kKasa);
    // Leaving the desk field checks the right at once, before any save, and reports failure so the
    // title stays empty.
    EXPECT_FALSE(f.EdtKasaNoExit());
    EXPECT_EQ(script.lastShown(), "(100.01.00001) Kasa İle Yapılan İşlemi Görme Yetkiniz Yoktur!");
    EXPECT_TRUE(f.EdtKAsaUnvan->text().isEmpty());
}

} // namespace

namespace {

// The demo company's cash documents are what the save writes: each loads, its voucher
// balances, its ledger rows are the lines' links, the counters are past every number, and
// a change through the service goes through.
TEST(KasaBelgesiDemoTest, DemoDocumentsAreConsistentWithTheSave)
{
    TempCompanyDb company;
    TDm dm;
    dm.DbYolu = company.path();
    dm.Acilis();
    dm.glbKullaniciAdi = QStringLiteral("Talvo");
    Dm = &dm;
    // A failed ASSERT returns from the test early, and the guard still clears the global then. It
    // is declared after dm, so it runs before dm is destroyed.
    const auto temizle = qScopeGuard([] { Dm = nullptr; });
    SchemaUpdater::update(dm.DbWrite, SchemaKind::Demo);
    for (const auto& [tur, adet] :
         {std::pair{&kasaTahsil(), 3}, {&kasaTediye(), 3}, {&havaleTahsil(), 3}, {&havaleTediye(), 2}}) {
        SqlQuery q = dm.DbBaglanti.query(
            // a closed sale's receipt belongs to its despatch (writer mark 230100), not to these forms; a
            // deleted document (the activity log's sample) is not loaded as one
            QStringLiteral("select hareketno from %1 where coalesce(kayit_form, 0) <> 230100 and silindi = 0 "
                           "order by hareketno")
                .arg(QLatin1String(tur->basTablo)));
        q.exec();
        // The numbers are collected first, because the loop below saves documents and thereby
        // rewrites rows of the table being read.
        QList<qint64> nolar;
        while (q.next())
            nolar << q.value(0).toLongLong();
        // Stops the test when the demo data does not hold the expected number of documents, so the
        // loop cannot pass by checking nothing.
        ASSERT_EQ(nolar.size(), adet) << tur->basTablo;
        for (qint64 no : nolar) {
            KasaBelgesiService servis(dm, *tur);
            std::optional<KasaBelgesi> b = servis.oku(no);
            ASSERT_TRUE(b) << no;
            EXPECT_EQ(b->kayitForm, tur->formNo);
            // Debit minus credit of the document's voucher. The tolerance allows for rounding in
            // the converted amounts.
            const QVariant fark = dm.DbBaglanti.scalar(
                QStringLiteral("select sum(borctutartl - alacaktutartl) + sum(borctutarusd - alacaktutarusd) + "
                               "sum(borctutargbp - alacaktutargbp) from om_hr_detfis where hareketno=:h"),
                {{QStringLiteral("h"), b->linkOnMhsFisNo.toLongLong()}});
            EXPECT_NEAR(fark.toDouble(), 0, 1e-6) << no;
            // Two voucher lines per document line, as a save writes them.
            EXPECT_EQ(dm.DbBaglanti
                          .scalar(QStringLiteral("select count(*) from om_hr_detfis where hareketno=:h"),
                                  {{QStringLiteral("h"), b->linkOnMhsFisNo.toLongLong()}})
                          .toInt(),
                      2 * b->satirlar.size());
            for (const KasaSatiri& s : b->satirlar) {
                EXPECT_FALSE(s.hesapUnvan.isEmpty()) << s.hesapNo.toStdString();
                // Only card lines have ledger rows; the others must hold the link "0" and are done
                // here.
                if (!KasaBelgesiService::cariSatiri(s.hesapNo)) {
                    EXPECT_EQ(s.link, "0");
                    continue;
                }
                // Following the line's link must lead to a live ledger row that belongs to this
                // document and names the same card.
                EXPECT_EQ(dm.DbBaglanti
                              .scalar(QStringLiteral("select carino from om_hr_carihareket where hareketno=:h and "
                                                     "silindi=0 and originid=:o"),
                                      {{QStringLiteral("h"), s.link.toLongLong()}, {QStringLiteral("o"), QString::number(no)}})
                              .toString(),
                          s.hesapNo);
            }
            // Comes last, since the save replaces the voucher and the ledger rows that the checks
            // above follow through the links read earlier.
            servis.kaydet(*b, false);
        }
    }
    EXPECT_EQ(dm.DbBaglanti.scalar(QStringLiteral("select count(*) from om_hr_baskasatahsil where silindi = 1 and "
                                                  "deluser = 'AYSE'"))
                  .toInt(),
              1)
        << "the receipt AYSE deleted";
    // every number the demo used lies behind its counter
    for (const auto& [sayac, sql] :
         {std::pair{"OnMhsFis", "select max(hareketno) from om_hr_basfis"},
          {"CariHareket", "select max(hareketno) from om_hr_carihareket"},
          {"KasaIslemNo", "select max(hareketno) from (select hareketno from om_hr_baskasatahsil union all "
                          "select hareketno from om_hr_baskasatediye)"},
          {"HavaleIslemNo", "select max(hareketno) from (select hareketno from om_hr_bashavaletahsil union all "
                            "select hareketno from om_hr_bashavaletediye)"}})
        EXPECT_GE(dm.DbBaglanti
                      .scalar(QStringLiteral("select referans from referanslar where tabloadi=:t"),
                              {{QStringLiteral("t"), QString::fromLatin1(sayac)}})
                      .toLongLong(),
                  dm.DbBaglanti.scalar(QString::fromLatin1(sql)).toLongLong())
            << sayac;
}

} // namespace

namespace {

// The general invoice form as far as the cash forms see it.
class SerbestFaturaYerine : public QWidget, public SerbestFaturaDurum {
public:
    bool drm3 = false;
    bool drm3Isaretli() const override { return drm3; }
};

TEST_F(KasaBelgesiTest, StatusThreeWhileTheGeneralInvoiceAsksForIt)
{
    // Stores status 1 as the last one used, which a new payment proposes when no invoice asks for
    // something else.
    IniFile(formsIniPath()).writeString(QStringLiteral("KasaTediye"), QStringLiteral("Drm"), QStringLiteral("1"));
    SerbestFaturaYerine fatura;
    Screens::setInstance(QStringLiteral("TFrmSerbestFatura"), &fatura);
    const auto birak = qScopeGuard([] { Screens::setInstance(QStringLiteral("TFrmSerbestFatura"), nullptr); });
    DialogScript script;
    TFrmKasaBelgesi f(kasaTediye());
    f.show();
    for (bool isaretli : {false, true}) {
        fatura.drm3 = isaretli;
        // Each new document asks the invoice again: with the mark off it proposes the remembered
        // 1, with the mark on it proposes 3, within the same open form.
        f.BtnEkleClick();
        EXPECT_EQ(f.cb_Drm->currentText(), isaretli ? "3" : "1");
    }
}

TEST_F(KasaBelgesiTest, AnOpenerStartsAReceiptForASaleOrShowsASavedOne)
{
    DialogScript script;
    {
        TFrmKasaBelgesi f(kasaTahsil());
        // Presets are handed over through the interface, the way an opener that does not know the
        // form class would do it.
        KasaBelgesiArayuz& a = f;
        KasaOnAyar ayar;
        ayar.DefaultCariNo = QStringLiteral("M000050");
        ayar.DefaultPB = QStringLiteral("EUR");
        ayar.DurumTip = QStringLiteral("Satis");
        ayar.SatisHesapNo = QStringLiteral("1234");
        // Has to come before show(), which acts on the presets: the form goes into entry mode
        // without a click on the add button.
        a.onAyarla(ayar);
        f.show();
        EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
        EXPECT_EQ(f.CbParaBirimi->currentText(), "EUR");
        EXPECT_EQ(f.CbTip->currentText(), "SATIŞA DAİR");
        // The sale number's edit is visible here because the receipt is preset as belonging to a
        // sale.
        EXPECT_FALSE(f.EdtSatis->isHidden());
        EXPECT_EQ(f.EdtSatis->text(), "1234");
        ASSERT_EQ(f.mt->rowCount(), 1);
        // The preset card fills the first line and its title is looked up, leaving the desk,
        // status and amount to be entered.
        EXPECT_EQ(f.mt->value(0, QStringLiteral("HesapNo")).toString(), "M000050");
        EXPECT_EQ(f.mt->value(0, QStringLiteral("HesapUnvan")).toString(), "Kart 000050");
        f.EdtKasaNo->setText(kKasa);
        f.cb_Drm->setCurrentText(QStringLiteral("1"));
        f.mt->setValue(0, QStringLiteral("Tutar"), 20.0);
        f.BtnKaydetClick();
        EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat) << script.lastShown().toStdString();
    }
    const QVariantMap h = baslik("om_hr_baskasatahsil", 11);
    EXPECT_EQ(h.value("ht").toInt(), 1);
    // The sale number typed as text is stored as an integer, which is why a save refuses a sale
    // receipt without a whole number.
    EXPECT_EQ(h.value("shn").toInt(), 1234);
    EXPECT_EQ(h.value("parabirimi").toString(), "EUR");
    EXPECT_DOUBLE_EQ(cari(203).value("alacak").toDouble(), 20);   // the card keeps EUR

    TFrmKasaBelgesi g(kasaTahsil());
    KasaOnAyar ayar;
    // A preset document number takes the other path: show() loads the saved receipt for viewing
    // instead of starting a new one.
    ayar.DefaultHareketNo = QStringLiteral("11");
    g.onAyarla(ayar);
    g.show();
    EXPECT_EQ(g.glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(g.EdtKasaIslemNo->text(), "11");
    EXPECT_EQ(g.mt->rowCount(), 1);
}

} // namespace
