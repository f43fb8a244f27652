// Saving and deleting the bank-transfer receipt and payment: the document, its voucher,
// ledger and matching rows and the transfer posting, in one transaction.
#include "finance/KasaBelgesiForm.h"
#include "finance/tests/HavaleBelgesiFixture.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>

using namespace talvo;
using namespace talvo::testing;

namespace {

// Saves, changes and deletes documents through KasaBelgesiService, directly or from the form's
// buttons, and reads the tables back to compare the postings. belge() and satir() build a document
// that the tests bend to their case; satirOku() and the readers on top of it fetch one row by
// number. Numbers come from counters, which tests set or take from the fixture, so exact ones are
// expected: document 21, voucher 41, first ledger row 1002. durum() takes a snapshot before an
// operation that must fail, and the same list has to come out afterwards.
class HavaleKayitTest : public HavaleFixture {
protected:
    // A successful save writes its status to the forms file, so the file is removed to keep the
    // next test from starting with it.
    void TearDown() override
    {
        QFile::remove(formsIniPath());
        QFile::remove(dm->GridIniYolu());
        HavaleFixture::TearDown();
    }
    // The description "satır N" is found again in the voucher text after the account's name, as in
    // "Kart 010 satır 1". hesap may be a card such as M031, which gets a ledger row, or a plain
    // account such as 760.01.002, which does not; pb is the currency that ledger row is kept in.
    static KasaSatiri satir(int sira, const char* hesap, double tutar, const char* pb = "TL")
    {
        KasaSatiri s;
        s.siraNo = sira;
        s.hesapNo = QLatin1String(hesap);
        s.tutar = tutar;
        s.cariPb = QLatin1String(pb);
        s.karsiliksiz = QStringLiteral("Cari");
        s.aciklama = QStringLiteral("satır %1").arg(sira);
        return s;
    }
    // Holds a header that passes the checks once lines are added. All three rates are set because
    // a 0 in GBP is refused even when the document is in TL. The round values keep conversions
    // easy to follow: 50 GBP times 40 is 2000 TL, and divided by 30 that is 66.67 USD.
    static KasaBelgesi belge(const char* pb = "TL")
    {
        KasaBelgesi b;
        b.kasaNo = kBanka3;
        b.tarih = QDate(2026, 12, 15);
        b.saat = QTime(10, 30);
        b.paraBirimi = QLatin1String(pb);
        b.aciklama = QStringLiteral("havale");
        b.drm = QStringLiteral("1");
        b.kurUsd = 30;
        b.kurEur = 36;
        b.kurGbp = 40;
        return b;
    }
    // Returns the first row only, keyed by lower-case column names whatever case the database
    // reports. No row gives an empty map, which callers use to prove that something is gone. A
    // misspelt column reads as an empty value and can pass a check for 0 unnoticed.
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
    // Finds the row even when it is marked deleted, since silindi is not filtered; the test of a
    // change reads that flag from it.
    QVariantMap cari(qint64 no) { return satirOku(QStringLiteral("select * from om_hr_carihareket where hareketno=:h"), {{"h", no}}); }
    // A ledger row sits on the debit side of its matching row for a payment and on the credit side
    // for a receipt, so both columns are searched.
    QVariantMap eslesme(qint64 no)
    {
        return satirOku(QStringLiteral("select * from om_hr_detcarihareket where borchareketno=:h or alacakhareketno=:h"),
                        {{"h", no}});
    }
    QVariantMap fis(qint64 no) { return satirOku(QStringLiteral("select * from om_hr_basfis where hareketno=:h"), {{"h", no}}); }
    // A table name cannot be bound as a parameter, so the member's header table goes into the
    // text.
    QVariantMap baslik(const KasaTuru& t, qint64 no)
    {
        return satirOku(QStringLiteral("select * from %1 where hareketno=:h").arg(QLatin1String(t.basTablo)), {{"h", no}});
    }
    // "sira hesap B|A tutar [aciklama]" per voucher line.
    QStringList fisSatirlari(qint64 no, bool aciklamali = false)
    {
        SqlQuery q = dm->DbBaglanti.query(QStringLiteral(
            "select sirano, hesapno, borctutar, alacaktutar, aciklama from om_hr_detfis where hareketno=:h order by sirano"));
        q.bind(QStringLiteral("h"), no).exec();
        QStringList out;
        while (q.next()) {
            // A voucher line has its amount on one side only: a debit other than 0 makes it B,
            // otherwise the amount is read from the credit column.
            const bool borc = q.value(2).toDouble() != 0;
            out << QStringLiteral("%1 %2 %3 %4%5")
                       .arg(q.value(0).toString(), q.value(1).toString(), borc ? "B" : "A",
                            QString::number(q.value(borc ? 2 : 3).toDouble()),
                            aciklamali ? QStringLiteral(" [%1]").arg(q.value(4).toString()) : QString());
        }
        return out;
    }
    // Every row a save or delete may touch and the counters, to compare before and after.
    QStringList durum()
    {
        QStringList out;
        // Headers and ledger rows are only marked on delete and so are counted by silindi=0;
        // voucher and matching rows really go and are counted as they are. The counters belong
        // here too, because a rolled-back save must not use up a number. A changed text or amount
        // within a row does not show in this list.
        for (const char* sql :
             {"select count(*) from om_hr_basfis", "select count(*) from om_hr_detfis",
              "select count(*) from om_hr_carihareket where silindi=0", "select count(*) from om_hr_detcarihareket",
              "select count(*) from om_hr_bashavaletahsil where silindi=0", "select count(*) from om_hr_dethavaletahsil",
              "select count(*) from om_hr_bashavaletediye where silindi=0", "select count(*) from om_hr_dethavaletediye",
              "select list(tabloadi || '=' || referans, ' ') from (select tabloadi, referans from referanslar "
              "where tabloadi in ('CariHareket', 'OnMhsFis', 'HavaleIslemNo') order by tabloadi)"})
            out << scalar(QString::fromLatin1(sql)).toString();
        return out;
    }
};

TEST_F(HavaleKayitTest, PaymentAndReceiptPostEveryLineOnTheirSidesWithLedgerRowsForCards)
{
    struct {
        const KasaTuru* tur;
        const char* originTip;
        const char* ttm;
        const char* bankaYani;
        const char* hesapYani;
        const char* cariKolon;
        const char* esleKolon;
    } uyeler[] = {{&havaleTediye(), "HAVALETEDIYE", "TEDIYE", "A", "B", "borc", "borchareketno"},
                  {&havaleTahsil(), "HAVALETAHSILAT", "TAHSIL", "B", "A", "alacak", "alacakhareketno"}};
    for (const auto& u : uyeler) {
        SCOPED_TRACE(u.originTip);
        // Both members post to the same tables and counters, so each round clears the postings and
        // puts the counters back; the expected 21, 41 and 1002 then hold for either.
        exec("delete from om_hr_detcarihareket");
        exec("delete from om_hr_carihareket");
        exec("delete from om_hr_detfis");
        exec("delete from om_hr_basfis");
        sayac("HavaleIslemNo", 20);
        sayac("OnMhsFis", 40);
        sayac("CariHareket", 1000);
        KasaBelgesi b = belge();
        // Two cards with a plain account between them: the account must appear in the voucher but
        // leave no ledger row.
        b.satirlar << satir(1, "S010", 300) << satir(2, "760.01.002", 40) << satir(3, "M031", 60);
        const qint64 no = KasaBelgesiService(*dm, *u.tur).kaydet(b, true);
        EXPECT_EQ(no, 21);
        const QVariantMap h = baslik(*u.tur, no);
        EXPECT_EQ(h.value("link_onmhsfisno").toString(), "41");
        EXPECT_EQ(h.value("bankano").toString(), kBanka3);
        // A GUID written with its braces: 36 characters and 2.
        EXPECT_EQ(h.value("id").toString().size(), 38);
        EXPECT_EQ(h.value("kayit_form").toInt(), u.tur->formNo);
        const QVariantMap f = fis(41);
        EXPECT_EQ(f.value("origintablo").toString(), "HAVALE");
        EXPECT_EQ(f.value("origintip").toString(), QLatin1String(u.originTip));
        EXPECT_EQ(f.value("ttm").toString(), QLatin1String(u.ttm));
        EXPECT_EQ(f.value("originid").toString(), "21");
        EXPECT_EQ(f.value("gunlukfisno").toInt(), 1);
        const QString bk = QLatin1String(u.bankaYani), hs = QLatin1String(u.hesapYani);
        // Cards are posted under their pre-accounting account, S010 as 320.01.010 and M031 as
        // 120.01.031, while 760.01.002 goes in under its own code.
        EXPECT_EQ(fisSatirlari(41),
                  (QStringList{"1 102.01.00003 " + bk + " 300", "2 320.01.010 " + hs + " 300", "3 102.01.00003 " + bk + " 40",
                               "4 760.01.002 " + hs + " 40", "5 102.01.00003 " + bk + " 60", "6 120.01.031 " + hs + " 60"}));
        EXPECT_EQ(fisSatirlari(41, true).value(0), "1 102.01.00003 " + bk + " 300 [Kart 010 satır 1]");
        // From 1000 the first card gets 1002 and the second 1004. The numbers fit one step for the
        // document and two for each card, with none for the plain account, so the counter ends at
        // 1000 + 1 + 2 * 2 = 1005.
        for (const auto& [ledger, kart, tutar] : {std::tuple{1002, "S010", 300.0}, {1004, "M031", 60.0}}) {
            const QVariantMap c = cari(ledger);
            EXPECT_EQ(c.value("carino").toString(), QLatin1String(kart));
            EXPECT_DOUBLE_EQ(c.value(QLatin1String(u.cariKolon)).toDouble(), tutar);
            EXPECT_EQ(c.value("tip").toString().trimmed(), "1");
            // The receipt's ledger rows say HAVALETAHSIL while its voucher says HAVALETAHSILAT;
            // one shared text would break one of the two.
            EXPECT_EQ(c.value("origintablo").toString(), u.tur == &havaleTediye() ? "HAVALETEDIYE" : "HAVALETAHSIL");
            EXPECT_EQ(c.value("originid").toString(), "21");
            EXPECT_EQ(eslesme(ledger).value(QLatin1String(u.esleKolon)).toLongLong(), ledger);
            EXPECT_DOUBLE_EQ(eslesme(ledger).value("tutar").toDouble(), tutar);
        }
        // Each stored line points to its own ledger row, and 0 marks a line without one.
        EXPECT_EQ(scalar(QStringLiteral("select list(link_carihareketno, ',') from (select link_carihareketno from %1 "
                                        "where hareketno=21 order by sirano)")
                             .arg(QLatin1String(u.tur->detTablo)))
                      .toString(),
                  "1002,0,1004");
        EXPECT_EQ(sayacDegeri("HavaleIslemNo"), 21);
        EXPECT_EQ(sayacDegeri("OnMhsFis"), 41);
        EXPECT_EQ(sayacDegeri("CariHareket"), 1005);
    }
}

// 50 GBP at 40 is 2000 TL, and the other currencies follow from that TL amount: 2000 / 30 in USD
// and 2000 / 36 in EUR. The voucher keeps the document's GBP, while the ledger row is in the
// card's currency, here USD at a rate of 30.
TEST_F(HavaleKayitTest, AGbpReceiptPostsEveryCurrencyAndTheLedgerInTheCardsCurrency)
{
    KasaBelgesi b = belge("GBP");
    b.satirlar << satir(1, "M032", 50, "USD");
    KasaBelgesiService(*dm, havaleTahsil()).kaydet(b, true);
    // One side of each voucher line is 0, so adding debit and credit gives the amount of either
    // line and the same checks fit both.
    SqlQuery q = dm->DbBaglanti.query(QStringLiteral(
        "select borctutar + alacaktutar, borctutartl + alacaktutartl, borctutarusd + alacaktutarusd, "
        "borctutareur + alacaktutareur, borctutargbp + alacaktutargbp, parabirimi from om_hr_detfis where hareketno=41"));
    q.exec();
    int n = 0;
    while (q.next()) {
        ++n;
        EXPECT_DOUBLE_EQ(q.value(0).toDouble(), 50);
        EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 2000);
        EXPECT_NEAR(q.value(2).toDouble(), 2000.0 / 30, 1e-9);
        EXPECT_NEAR(q.value(3).toDouble(), 2000.0 / 36, 1e-9);
        EXPECT_DOUBLE_EQ(q.value(4).toDouble(), 50);
        EXPECT_EQ(q.value(5).toString(), "GBP");
    }
    // Without this count an empty voucher would pass, as the loop would check nothing.
    EXPECT_EQ(n, 2);
    const QVariantMap c = cari(1002);
    EXPECT_NEAR(c.value("alacak").toDouble(), 2000.0 / 30, 1e-9);
    EXPECT_DOUBLE_EQ(c.value("kur").toDouble(), 30);
    // Next to the USD amount the row keeps its TL and GBP values, so the original 50 GBP must
    // still be there after the conversion.
    EXPECT_NEAR(c.value("dalacak_tl").toDouble(), 2000, 1e-9);
    EXPECT_NEAR(c.value("dalacak_gbp").toDouble(), 50, 1e-9);
    EXPECT_EQ(c.value("parabirimi").toString(), "USD");
    const QVariantMap e = eslesme(1002);
    EXPECT_NEAR(e.value("tutar").toDouble(), 2000.0 / 30, 1e-9);
    EXPECT_EQ(e.value("parabirimi").toString(), "USD");
}

// The transfer is a second voucher, 42 next to the document's 41, with a ledger row of its own.
// Unlike the document's voucher it has the same sides for payment and receipt; the member shows in
// the text and in the origin and ttm fields.
TEST_F(HavaleKayitTest, TheTransferPairCommitsWithTheDocumentForEveryMember)
{
    struct {
        const KasaTuru* tur;
        const char* metin;
        const char* originTip;
        const char* ttm;
        const char* cariOrigin;
    } uyeler[] = {{&havaleTediye(), " nolu Bankalar Arası Transfer ", "TRANSFERTEDIYE", "TEDIYE", "HAVALETEDIYE"},
                  {&havaleTahsil(), " nolu Bankalar Arası Transfer ", "TRANSFERTAHSIL", "TAHSIL", "HAVALETAHSIL"},
                  {&kasaTahsil(), " nolu Kasalar Arası Transfer ", "TRANSFERTAHSIL", "TAHSIL", "KASATAHSIL"},
                  {&kasaTediye(), " nolu Kasalar Arası Transfer ", "TRANSFERTEDIYE", "TEDIYE", "KASATEDIYE"}};
    for (const auto& u : uyeler) {
        SCOPED_TRACE(u.cariOrigin);
        sayac("OnMhsFis", 40);
        sayac("CariHareket", 1000);
        sayac(u.tur->sayac, 76);
        exec("delete from om_hr_detcarihareket");
        exec("delete from om_hr_carihareket");
        exec("delete from om_hr_detfis");
        exec("delete from om_hr_basfis");
        KasaBelgesi b = belge();
        // The cash members need a cash desk code where belge() has put a bank.
        if (QLatin1String(u.tur->kasaKolonu) == QLatin1String("kasano"))
            b.kasaNo = kKasa4;
        // A plain account posts no ledger row, so the one found below can only be the transfer's.
        b.satirlar << satir(1, "600.01.001", 250);
        b.transfer = true;
        b.cariNo = QStringLiteral("M031");
        const qint64 no = KasaBelgesiService(*dm, *u.tur).kaydet(b, true);
        ASSERT_EQ(no, 77);
        const QVariantMap t = fis(42);
        EXPECT_EQ(t.value("origintablo").toString(), "TRANSFER");
        EXPECT_EQ(t.value("origintip").toString(), QLatin1String(u.originTip));
        EXPECT_EQ(t.value("ttm").toString(), QLatin1String(u.ttm));
        const QString metin = QStringLiteral("77") + QString::fromUtf8(u.metin);
        EXPECT_EQ(fisSatirlari(42, true), (QStringList{"1 102.01.00009 B 250 [" + metin + "]",
                                                         "2 120.01.031 A 250 [" + metin + "]"}));
        // the transfer's ledger row is the counter + 2 after the document's own step: the
        // bank members step by one without account lines, the cash ones by two
        const qint64 L = u.tur->cariNoBasi == 3 ? 1004 : 1003;
        const QVariantMap c = cari(L);
        EXPECT_DOUBLE_EQ(c.value("alacak").toDouble(), 250);
        EXPECT_DOUBLE_EQ(c.value("kur").toDouble(), 1);
        EXPECT_EQ(c.value("origintablo").toString(), QLatin1String(u.cariOrigin));
        EXPECT_DOUBLE_EQ(eslesme(L).value("tutar").toDouble(), 250);
        EXPECT_EQ(eslesme(L).value("parabirimi").toString(), "TL");
        const QVariantMap h = baslik(*u.tur, 77);
        // The header keeps both numbers of the transfer, its voucher and its ledger row; a change
        // that drops the transfer has to set them back to 0.
        EXPECT_EQ(h.value("transferfisno").toLongLong(), 42);
        EXPECT_EQ(h.value("transfercarino").toLongLong(), L);
        EXPECT_EQ(sayacDegeri("OnMhsFis"), 42);
        // The counter must end on the row just written; left below it, the next save would hand
        // out the same number again.
        EXPECT_EQ(sayacDegeri("CariHareket"), L);
    }
}

// A change does not edit the old postings. It removes vouchers 41 and 42, marks the ledger rows as
// deleted and posts the document again under new numbers, so its voucher is now 43. Number, id and
// creation stamp stay, because they identify the document.
TEST_F(HavaleKayitTest, AChangeReplacesThePostingsKeepsTheIdentityAndClearsTheTransferLinks)
{
    KasaBelgesiService servis(*dm, havaleTahsil());
    KasaBelgesi b = belge();
    b.satirlar << satir(1, "M031", 100) << satir(2, "760.01.002", 50);
    b.transfer = true;
    b.cariNo = QStringLiteral("S010");
    const qint64 no = servis.kaydet(b, true);
    const QVariantMap once = baslik(havaleTahsil(), no);
    ASSERT_EQ(once.value("link_onmhsfisno").toString(), "41");
    ASSERT_EQ(once.value("transferfisno").toLongLong(), 42);
    const qint64 eskiTransferCari = once.value("transfercarino").toLongLong();
    ASSERT_GT(eskiTransferCari, 0);

    // The change starts from a loaded copy, which carries the stored degisiklikNo that a stale
    // copy is told apart by.
    KasaBelgesi d = *servis.oku(no);
    d.transfer = false;
    d.drm = QStringLiteral("2");
    d.satirlar[0].tutar = 120;
    servis.kaydet(d, false);
    const QVariantMap sonra = baslik(havaleTahsil(), no);
    EXPECT_EQ(sonra.value("hareketno").toLongLong(), no);
    EXPECT_EQ(sonra.value("id"), once.value("id"));
    EXPECT_EQ(sonra.value("systarih"), once.value("systarih"));
    EXPECT_EQ(sonra.value("syskullanici").toString(), "Talvo");
    EXPECT_FALSE(sonra.value("sysupdtarih").isNull());
    EXPECT_EQ(sonra.value("sysupdkullanici").toString(), "Talvo");
    EXPECT_EQ(sonra.value("transferfisno").toLongLong(), 0);
    EXPECT_EQ(sonra.value("transfercarino").toLongLong(), 0);
    EXPECT_EQ(sonra.value("link_onmhsfisno").toString(), "43");
    EXPECT_TRUE(fis(41).isEmpty());
    EXPECT_TRUE(fis(42).isEmpty());
    // Status 2 leaves the voucher without a daily number, where status 1 gave it 1 in the posting
    // test above.
    EXPECT_EQ(fis(43).value("gunlukfisno").toInt(), 0) << "Drm 2";
    // 1002 is the old card row and the other one the transfer's. Both stay in the table marked as
    // deleted, while their matching rows are removed.
    for (qint64 eski : {qint64(1002), eskiTransferCari}) {
        EXPECT_EQ(cari(eski).value("silindi").toInt(), 1) << eski;
        EXPECT_TRUE(eslesme(eski).isEmpty()) << eski;
    }
    const QString yeniLink = scalar(QStringLiteral("select link_carihareketno from om_hr_dethavaletahsil where "
                                                   "hareketno=:h and sirano=1"),
                                    {{"h", no}})
                                 .toString();
    // Above the old transfer row as well, so no retired ledger number is used twice.
    EXPECT_GT(yeniLink.toLongLong(), eskiTransferCari);
    EXPECT_DOUBLE_EQ(cari(yeniLink.toLongLong()).value("alacak").toDouble(), 120);
    // The old lines were replaced: still 2, not 4.
    EXPECT_EQ(say(QStringLiteral("select count(*) from om_hr_dethavaletahsil where hareketno=:h"), {{"h", no}}), 2);
}

TEST_F(HavaleKayitTest, AFailureAnywhereLeavesNothingAndAStaleChangeOrDeleteWritesNothing)
{
    exec("create exception e_deneme 'transfer refused'");
    // Fires only when the header is updated with a transfer voucher number, so the insert of the
    // header passes and the error hits a save that has already written rows. A missing rollback
    // would show exactly there.
    exec("create trigger t_deneme for om_hr_bashavaletahsil before update as begin "
         "if (new.transferfisno > 0) then exception e_deneme; end");
    IniFile(formsIniPath()).writeString(QStringLiteral("HavaleTahsil"), QStringLiteral("BankaNo"), kBanka3);
    const QStringList once = durum();
    DialogScript script;
    TFrmKasaBelgesi f(havaleTahsil());
    f.show();
    f.BtnEkleClick();
    f.cb_Drm->setCurrentText(QStringLiteral("1"));
    f.mt->setValue(0, QStringLiteral("HesapNo"), QStringLiteral("M031"));
    f.mt->setValue(0, QStringLiteral("Tutar"), 70.0);
    f.chbTransfer->setChecked(true);
    f.EdtcariNo->setText(QStringLiteral("S010"));
    f.BtnKaydetClick();
    EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("Kayıt Tamamlanamadı!\n"))) << script.lastShown().toStdString();
    EXPECT_TRUE(script.lastShown().contains(QStringLiteral("transfer refused")));
    // Rows and counters both have to be back as they were; the form keeps add mode and the typed
    // line, so the user can try again.
    EXPECT_EQ(durum(), once);
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(f.mt->rowCount(), 1);
    EXPECT_DOUBLE_EQ(f.mt->value(0, QStringLiteral("Tutar")).toDouble(), 70);

    exec("drop trigger t_deneme");
    script.clearShown();
    // The same form saves without anything typed again once the trigger is gone, so the failed
    // attempt has left neither the document nor the connection in a state that blocks the next
    // one.
    f.BtnKaydetClick();
    EXPECT_TRUE(script.shown().isEmpty()) << script.shown().join(u'|').toStdString();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(say(QStringLiteral("select count(*) from om_hr_bashavaletahsil")), 1);
    // One row for the card M031 and one for the transfer account S010.
    EXPECT_EQ(say(QStringLiteral("select count(*) from om_hr_carihareket where silindi=0")), 2);
    EXPECT_EQ(IniFile(formsIniPath()).readString(QStringLiteral("HavaleTahsil"), QStringLiteral("Drm")), "1");

    // two workstations loaded the same document: the second change and a stale delete write nothing
    KasaBelgesiService servis(*dm, havaleTahsil());
    // Both copies hold the same degisiklikNo. Saving a moves the stored one on, so b no longer
    // matches, and neither its change nor a delete with its number may go through.
    KasaBelgesi a = *servis.oku(21), b = *servis.oku(21);
    a.aciklama = QStringLiteral("birinci");
    servis.kaydet(a, false);
    const QStringList arada = durum();
    b.aciklama = QStringLiteral("ikinci");
    EXPECT_THROW(servis.kaydet(b, false), Error);
    EXPECT_THROW(servis.sil(21, b.degisiklikNo), Error);
    EXPECT_EQ(durum(), arada);
    // durum() counts rows and cannot see a changed text, so the text itself is read here.
    EXPECT_EQ(baslik(havaleTahsil(), 21).value("aciklama").toString(), "birinci");
}

// The first six cases break two things at once, and the message must be for the one checked
// earlier: with bank and date both missing, the bank is named. That fixes the order of the checks
// as bank, date, currency, status, rate, transfer account, lines.
TEST_F(HavaleKayitTest, RefusalsBeforeTheTransactionAndTheDeleteThroughTheForm)
{
    // boz spoils the document, mesaj is the text the user gets and alan the name of the widget it
    // belongs to. A bank code of blanks and mask dots counts as empty. A null date has two
    // outcomes: without tarihMetni it is a missing date, with a half-typed text that text is
    // quoted.
    struct Case {
        const char* ne;
        std::function<void(KasaBelgesi&)> boz;
        const char* mesaj;
        const char* alan;
    } cases[] = {
        {"bank", [](KasaBelgesi& b) { b.kasaNo = QStringLiteral("   .  .     "); b.tarih = {}; }, "BankaNo Giriniz!", "EdtBankaNo"},
        {"date", [](KasaBelgesi& b) { b.tarih = {}; b.paraBirimi.clear(); }, "Tarih Giriniz!", "Tarih"},
        {"currency", [](KasaBelgesi& b) { b.paraBirimi.clear(); b.drm.clear(); }, "ParaBirimi Giriniz!", "EdtPb"},
        {"status", [](KasaBelgesi& b) { b.drm.clear(); b.kurGbp = 0; }, "Drm Giriniz!", "cb_Drm"},
        {"rate", [](KasaBelgesi& b) { b.kurGbp = 0; b.transfer = true; }, "Seçilen tarihteki kur tanımlı değil!", "Tarih"},
        {"transfer", [](KasaBelgesi& b) { b.transfer = true; b.satirlar.clear(); }, "Transfer İşlemlerinde Cari Zorunludur!", "EdtcariNo"},
        {"no lines", [](KasaBelgesi& b) { b.satirlar.clear(); }, "Belgede satır yok; boş belge kaydedilmez.", "dbgTV"},
        {"total 0", [](KasaBelgesi& b) { b.satirlar[1].tutar = -100; },
         "Belgenin toplamı 0; tutarı olmayan belge kaydedilmez.", "dbgTV"},
        {"card without pre-accounting account", [](KasaBelgesi& b) { b.satirlar[1].hesapNo = QStringLiteral("S077"); },
         "2. satır: (S077) carisinin ön muhasebe hesabı tanımlı değil.", "dbgTV"},
        {"partly typed date", [](KasaBelgesi& b) { b.tarih = {}; b.tarihMetni = QStringLiteral("12.1 .2026"); },
         "'12.1 .2026' geçerli bir tarih değil.", "Tarih"},
        {"sale number", [](KasaBelgesi& b) { b.ht = 1; b.satisNo = QStringLiteral("12a"); },
         "Satışa dair belgede satış numarası bir tam sayı olmalı.", "EdtSatis"},
    };
    const QStringList once = durum();
    for (const Case& c : cases) {
        KasaBelgesi b = belge();
        // The total is 100. The 0 on the second line lets the "total 0" case turn it into -100, so
        // the sum is 0 while both lines are still there.
        b.satirlar << satir(1, "M031", 100) << satir(2, "760.01.002", 0);
        c.boz(b);
        try {
            KasaBelgesiService(*dm, havaleTediye()).kaydet(b, true);
            ADD_FAILURE() << c.ne << ": saved";
        } catch (const KasaRed& r) {
            EXPECT_EQ(r.message(), QString::fromUtf8(c.mesaj)) << c.ne;
            EXPECT_EQ(r.alan(), QLatin1String(c.alan)) << c.ne;
        }
        // The refusals come before the transaction starts, and no number may have been drawn
        // either; durum() includes the counters.
        EXPECT_FALSE(dm->DbWrite.inTransaction()) << c.ne;
        EXPECT_EQ(durum(), once) << c.ne;
    }

    // the delete through the form
    KasaBelgesi b = belge();
    // Today instead of the fixed day from belge(), so the outcome in the form does not depend on
    // when the test runs.
    b.tarih = TDm::GetSqlDate();
    b.satirlar << satir(1, "M031", 100) << satir(2, "760.01.002", 50);
    b.transfer = true;
    b.cariNo = QStringLiteral("S010");
    const qint64 no = KasaBelgesiService(*dm, havaleTediye()).kaydet(b, true);
    DialogScript script;
    TFrmKasaBelgesi f(havaleTediye());
    f.show();
    ASSERT_TRUE(f.KayitOku(no));
    // Answering No must leave the document as it is; the flag is read before the second try.
    script.answer(DlgButton::No);
    f.BtnSilClick();
    EXPECT_EQ(baslik(havaleTediye(), no).value("silindi").toInt(), 0);
    script.answer(DlgButton::Yes);
    f.BtnSilClick();
    EXPECT_EQ(script.shown().value(0), "Kayıtı Silmek İstediğinize Emin misiniz?");
    // The question twice and nothing else: neither an error nor a closing notice.
    EXPECT_EQ(script.shown().size(), 2) << script.shown().join(u'|').toStdString();
    const QVariantMap h = baslik(havaleTediye(), no);
    EXPECT_EQ(h.value("silindi").toInt(), 1);
    EXPECT_EQ(h.value("deluser").toString(), "Talvo");
    EXPECT_FALSE(h.value("deldate").isNull());
    EXPECT_FALSE(h.value("deltime").isNull());
    // The delete treats the tables differently: voucher and matching rows go, the header and the 2
    // ledger rows are marked, and the 2 detail rows stay. Counting whole tables works because the
    // refused cases above wrote nothing.
    EXPECT_EQ(say(QStringLiteral("select count(*) from om_hr_basfis")), 0);
    EXPECT_EQ(say(QStringLiteral("select count(*) from om_hr_detfis")), 0);
    EXPECT_EQ(say(QStringLiteral("select count(*) from om_hr_carihareket where silindi=0")), 0);
    EXPECT_EQ(say(QStringLiteral("select count(*) from om_hr_carihareket where silindi=1")), 2);
    EXPECT_EQ(say(QStringLiteral("select count(*) from om_hr_detcarihareket")), 0);
    EXPECT_EQ(say(QStringLiteral("select count(*) from om_hr_dethavaletediye where hareketno=:h"), {{"h", no}}), 2);
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Bos);
}

// Through the form, a half-typed date is reported under the general save heading with a conversion
// error, unlike the text the service gives for one in the refusal test.
TEST_F(HavaleKayitTest, APartlyTypedDateFailsLikeASaveBeforeAnyNumberIsDrawn)
{
    // Bank, status, account and amount are all filled in, so the date is the only thing left to
    // fail on.
    IniFile(formsIniPath()).writeString(QStringLiteral("HavaleTediye"), QStringLiteral("BankaNo"), kBanka3);
    const QStringList once = durum();
    DialogScript script;
    TFrmKasaBelgesi f(havaleTediye());
    f.show();
    f.BtnEkleClick();
    f.mt->setValue(0, QStringLiteral("HesapNo"), QStringLiteral("760.01.002"));
    f.mt->setValue(0, QStringLiteral("Tutar"), 10.0);
    f.cb_Drm->setCurrentText(QStringLiteral("1"));
    f.Tarih->setText(QStringLiteral("12.1"));
    f.BtnKaydetClick();
    // Compared as a prefix that stops inside the quoted text, as the date field may add blanks of
    // its mask after 12.1.
    EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("Kayıt Tamamlanamadı!\nEConvertError ... '12.1")))
        << script.lastShown().toStdString();
    // No counter has moved, and the form still holds the new document for the date to be
    // corrected.
    EXPECT_EQ(durum(), once);
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
}

} // namespace
