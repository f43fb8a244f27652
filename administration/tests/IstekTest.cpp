/*
 * Tests of the requests by which a user asks leave to change or delete a document. The request
 * form and IstekService check the entry, draw a number from a counter and write an istek row; the
 * approval screen or cevapla records the answer in onay, and IstekKontrol reads the latest one
 * back as the permitted operation. Which documents a user may ask for depends on the card rights
 * loaded into the session, so oturum has to run before a request is made. The last test draws
 * numbers from two sessions at the same time.
 */
#include "administration/Istek.h"
#include "administration/IstekOnay.h"
#include "administration/IstekService.h"
#include "administration/tests/AdminFixture.h"
#include "core/IstekTurleri.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"

#include <thread>

using namespace talvo;
using talvo::testing::AdminTest;

namespace {

// Works as the user AYSE, who has the right to one cash account. Tests that need another user call
// oturum again.
class IstekTest : public AdminTest {
protected:
    void SetUp() override
    {
        AdminTest::SetUp();
        // the cash receipts' own table, when this build has none yet
        if (sayi(QStringLiteral("select count(*) from rdb$relations where rdb$relation_name = 'OM_HR_BASKASATAHSIL'")) == 0)
            dm->DbWrite.exec(QStringLiteral("create table om_hr_baskasatahsil (hareketno bigint not null primary key, "
                                            "kasano varchar(30), tarih date, silindi integer default 0)"));
        // Receipts 1 and 4 are live and on AYSE's account. Number 2 lies on another account and
        // number 3 is marked deleted, so each is refused for a different reason.
        const struct {
            int no;
            const char* kasa;
            int silindi;
        } belgeler[] = {{1, "100.01.00001", 0}, {2, "100.01.00002", 0}, {3, "100.01.00001", 1}, {4, "100.01.00001", 0}};
        for (const auto& b : belgeler)
            yaz(QStringLiteral("insert into om_hr_baskasatahsil (hareketno, kasano, tarih, silindi) values (:n, :k, :t, :s)"),
                {{QStringLiteral("n"), b.no}, {QStringLiteral("k"), QLatin1String(b.kasa)},
                 {QStringLiteral("t"), QDate(2026, 12, 1)}, {QStringLiteral("s"), b.silindi}});
        kullaniciEkle(QStringLiteral("AYSE"));
        yaz(QStringLiteral("insert into kartyetkileri (tip, kartno, kullaniciadi, yetki) "
                           "values ('KASA', '100.01.00001', 'AYSE', 1)"));
        // Comes after the kartyetkileri row is written, so that the list filled for AYSE contains
        // it.
        oturum(*dm, QStringLiteral("AYSE"));
    }
    // Switches a session to a user: the name alone is not enough, the card rights have to be
    // filled again for that user. Static and given its TDm, because the threads of the last test
    // set up sessions of their own.
    static void oturum(TDm& d, const QString& kullanici)
    {
        d.glbKullaniciAdi = kullanici;
        d.KasaRoot = 0;
        d.FillKartYetkiList(kullanici);
    }
    // The last request number given out. Tests compare it with an earlier reading rather than with
    // a fixed start value.
    qint64 sayac()
    {
        return dm->DbBaglanti.scalar(QStringLiteral("select referans from referanslar where tabloadi = 'IstekNo'"))
            .toLongLong();
    }
    // A request written straight into the table: id, user, kind, number, islem, onay.
    void istek(int id, const char* k, const char* tablo, int no, int islem, const QVariant& onay = {})
    {
        // The id is set by hand and the counter does not move. In islem 1 is a change and 2 a
        // delete; in onay 1 is approved, 2 refused and null unanswered.
        yaz(QStringLiteral("insert into istek (id, kullaniciadi, tarih, saat, tabloadi, hareketno, islem, onay) "
                           "values (:id, :k, :t, '10:00', :tablo, :no, :islem, :onay)"),
            {{QStringLiteral("id"), id}, {QStringLiteral("k"), QLatin1String(k)}, {QStringLiteral("t"), TDm::GetSqlDate()},
             {QStringLiteral("tablo"), QString::fromUtf8(tablo)}, {QStringLiteral("no"), no},
             {QStringLiteral("islem"), islem}, {QStringLiteral("onay"), onay}});
    }
    // Fills the entries without saving. A kind that is not in the list makes findText return -1,
    // which clears the selection. The index of cbIstek is the islem value itself, with 0 for no
    // choice.
    static void gir(TFIstek& f, const char* tablo, const char* no, int islem)
    {
        f.cbTablo->setCurrentIndex(f.cbTablo->findText(QString::fromUtf8(tablo)));
        f.EdtHNo->setText(QString::fromUtf8(no));
        f.cbIstek->setCurrentIndex(islem);
    }
};

} // namespace

// Checks the picker's query first, then that the form refuses by hand-typed number what the picker
// does not offer, and last that a valid request is stored.
TEST_F(IstekTest, KasaTahsilPickerOffersOnlyLiveReceiptsOnTheUsersCashAccounts)
{
    const IstekTuru* tur = istekTuru(QStringLiteral("kasa TAHSİL"));
    ASSERT_NE(tur, nullptr) << "kind words without regard to letter case";
    const IstekSecimi s = istekSecimi(*dm, *tur);
    EXPECT_EQ(s.sonuc, QStringLiteral("hareketno"));
    SqlQuery q = dm->DbBaglanti.query(s.sql);
    q.exec();
    QStringList nolar;
    while (q.next())
        nolar << q.value(0).toString();
    // Number 2 is missing because of its account and number 3 because of its deletion mark.
    EXPECT_EQ(nolar, (QStringList{QStringLiteral("1"), QStringLiteral("4")}));

    DialogScript script;
    TFIstek f;
    f.show();
    // Read before the first attempt, as the base for the two counter checks below.
    const qint64 once = sayac();
    struct Durum {
        const char* tablo;
        const char* no;
        int islem;
        const char* mesaj;
    };
    // Each row spoils one entry and keeps the others usable, so the message shows which check
    // caught it.
    const Durum durumlar[] = {
        {"", "1", 1, "Tablo Seçiniz!"},
        {"Kasa Tahsil", "", 1, "Hareket No Seçiniz!"},
        {"Kasa Tahsil", "1", 0, "İşlem Türünü Belirtiniz!"},
        {"Kasa Tahsil", "1a", 1, "Hareket No bir tam sayı olmalıdır!"},
        {"Kasa Tahsil", "2", 1, "Bu numarada size açık bir belge yok!"},   // another user's cash account
        {"Kasa Tahsil", "3", 2, "Bu numarada size açık bir belge yok!"},   // deleted
    };
    for (const Durum& d : durumlar) {
        script.clearShown();
        gir(f, d.tablo, d.no, d.islem);
        f.BtnIstek->click();
        EXPECT_EQ(script.shown(), QStringList{QString::fromUtf8(d.mesaj)}) << d.no;
    }
    // The checks come before the number is drawn, so a refused entry uses none up.
    EXPECT_EQ(sayac(), once) << "counter unchanged";
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from istek")), 0);

    script.clearShown();
    gir(f, "Kasa Tahsil", "4", 2);
    f.EdtAciklama->setPlainText(QStringLiteral("yanlış kasa"));
    f.BtnIstek->click();
    EXPECT_TRUE(script.shown().isEmpty()) << script.shown().join(QLatin1Char('|')).toStdString();
    // Exactly one number is drawn, and the Id below shows that the counter holds the number just
    // given, not the next free one.
    EXPECT_EQ(sayac(), once + 1);
    ASSERT_EQ(f.mt()->rowCount(), 1) << "listed again, today";
    EXPECT_EQ(f.mt()->value(0, QStringLiteral("Islem")).toString(), QStringLiteral("Silme"));
    EXPECT_EQ(f.mt()->value(0, QStringLiteral("Onay")).toString(), QStringLiteral("Cevap Yok"));
    EXPECT_EQ(f.mt()->value(0, QStringLiteral("Id")).toLongLong(), once + 1);
    EXPECT_EQ(f.EdtHNo->text(), QStringLiteral("4")) << "the entries keep their values";
}

// The rows share date and time, so the id decides which is the latest. For receipt 4 the result
// goes from 2 with approval 10 to 0 with refusal 11 and back to 2 with approval 12; the result is
// the approved islem, here a delete.
TEST_F(IstekTest, TheLatestRequestDecidesForItsUserOnly)
{
    istek(10, "AYSE", "Kasa Tahsil", 4, 2, 1);
    EXPECT_EQ(dm->IstekKontrol(QStringLiteral("AYSE"), QStringLiteral("Kasa Tahsil"), QStringLiteral("4")), 2);
    // The kind is matched without regard to case, including the Turkish dotted capital. The calls
    // after it change the kind, the number and the user in turn, and each change alone gives 0.
    EXPECT_EQ(dm->IstekKontrol(QStringLiteral("AYSE"), QStringLiteral("KASA TAHSİL"), QStringLiteral("4")), 2);
    EXPECT_EQ(dm->IstekKontrol(QStringLiteral("AYSE"), QStringLiteral("Kasa Tediye"), QStringLiteral("4")), 0);
    EXPECT_EQ(dm->IstekKontrol(QStringLiteral("AYSE"), QStringLiteral("Kasa Tahsil"), QStringLiteral("1")), 0);
    EXPECT_EQ(dm->IstekKontrol(QStringLiteral("MEHMET"), QStringLiteral("Kasa Tahsil"), QStringLiteral("4")), 0);
    istek(11, "AYSE", "Kasa Tahsil", 4, 2, 2);
    EXPECT_EQ(dm->IstekKontrol(QStringLiteral("AYSE"), QStringLiteral("Kasa Tahsil"), QStringLiteral("4")), 0)
        << "a newer refusal closes it";
    istek(12, "AYSE", "Kasa Tahsil", 4, 2, 1);
    EXPECT_EQ(dm->IstekKontrol(QStringLiteral("AYSE"), QStringLiteral("Kasa Tahsil"), QStringLiteral("4")), 2);
    istek(13, "AYSE", "Satış", 7, 1);
    EXPECT_EQ(dm->IstekKontrol(QStringLiteral("AYSE"), QStringLiteral("Satış"), QStringLiteral("7")), 0) << "unanswered";
    // A number that is not an integer is an error and not a plain refusal, so callers must expect
    // the exception.
    EXPECT_THROW(dm->IstekKontrol(QStringLiteral("AYSE"), QStringLiteral("Satış"), QStringLiteral("7x")), ConvertError);
}

// Covers both moments at which an answer can get in the way: after the correction was opened, and
// before it while the list already shows the answer.
TEST_F(IstekTest, CorrectAndDeleteOnlyWhileUnansweredAnAnswerMeanwhileStands)
{
    DialogScript script;
    TFIstek f;
    f.show();
    gir(f, "Kasa Tahsil", "1", 1);
    f.BtnIstek->click();
    gir(f, "Kasa Tahsil", "4", 2);
    f.BtnIstek->click();
    ASSERT_EQ(f.mt()->rowCount(), 2);
    const qint64 birinci = f.mt()->value(0, QStringLiteral("Id")).toLongLong();

    // correction chosen while unanswered, answered before it is saved
    f.dbgTV->setCurrentRow(0);
    // Selecting the row in code does not stand in for the click, so the handler that enables the
    // buttons is called directly.
    f.dbgTVCellClick(0);
    ASSERT_TRUE(f.BtnDuzelt->isEnabled());
    f.BtnDuzelt->click();
    // Durum 1 means that a listed request is being corrected; it goes back to 0 after the save.
    EXPECT_EQ(f.Durum, 1);
    EXPECT_EQ(f.EdtHNo->text(), QStringLiteral("1"));
    // Answers through the service behind the form's back. The form still holds the row as
    // unanswered, so only a check against the table at saving time can stop the change.
    IstekService(*dm).cevapla(birinci, QStringLiteral("AYSE"), 1);
    f.cbIstek->setCurrentIndex(2);
    f.BtnIstek->click();
    // The stored row stays 1/1: the kind 2 chosen on the form is not written and the approval is
    // kept.
    EXPECT_EQ(script.shown(), QStringList{QStringLiteral("Cevaplanmış İsteklerde Düzeltme Yapılamaz!")});
    EXPECT_EQ(dm->DbBaglanti.scalar(QStringLiteral("select islem || '/' || onay from istek where id = :id"),
                                    {{QStringLiteral("id"), birinci}}).toString(),
              QStringLiteral("1/1"));

    // the listed answer refuses correction and delete at once
    f.BtnGosterClick();
    script.clearShown();
    // The reloaded list now carries the answer, so the delete is refused from the listed row.
    f.dbgTV->setCurrentRow(0);
    f.dbgTVCellClick(0);
    f.BtnSil->click();
    EXPECT_EQ(script.shown(), QStringList{QStringLiteral("Cevaplanmış İstekler Silinemez!")});
    EXPECT_FALSE(f.BtnSil->isEnabled());
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from istek")), 2);

    // the unanswered one is corrected, then deleted
    script.clearShown();
    // Row 1 is the request for receipt 4, which was entered as a delete and is now turned into a
    // change.
    f.dbgTV->setCurrentRow(1);
    f.dbgTVCellClick(1);
    f.BtnDuzelt->click();
    f.cbIstek->setCurrentIndex(1);
    f.BtnIstek->click();
    EXPECT_TRUE(script.shown().isEmpty()) << script.shown().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(f.Durum, 0);
    EXPECT_EQ(f.mt()->value(1, QStringLiteral("Islem")).toString(), QStringLiteral("Değiştirme"));
    // The list was filled again by the save, so the row has to be chosen anew before it can be
    // deleted.
    f.dbgTV->setCurrentRow(1);
    f.dbgTVCellClick(1);
    f.BtnSil->click();
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from istek")), 1);
}

// The service holds a request to the form's checks on its own: a caller without the form
// cannot ask for a document the user may not see, nor write an incomplete request.
TEST_F(IstekTest, TheServiceRefusesWhatTheFormRefuses)
{
    IstekService s(*dm);
    // A valid request that the correction attempts below aim at; it must come through all of them
    // unchanged.
    const qint64 id = s.olustur({QStringLiteral("Kasa Tahsil"), QStringLiteral("1"), 1, QString()});
    const struct {
        IstekGirisi giris;
        const char* mesaj;
    } durumlar[] = {
        {{QStringLiteral("Yok"), QStringLiteral("1"), 1, {}}, "Tablo Seçiniz!"},
        {{QStringLiteral("Kasa Tahsil"), QStringLiteral(" "), 1, {}}, "Hareket No Seçiniz!"},
        {{QStringLiteral("Kasa Tahsil"), QStringLiteral("1"), 3, {}}, "İşlem Türünü Belirtiniz!"},
        {{QStringLiteral("Kasa Tahsil"), QStringLiteral("1x"), 1, {}}, "Hareket No bir tam sayı olmalıdır!"},
        {{QStringLiteral("Kasa Tahsil"), QStringLiteral("2"), 1, {}}, "Bu numarada size açık bir belge yok!"},
        {{QStringLiteral("Kasa Tahsil"), QStringLiteral("3"), 2, {}}, "Bu numarada size açık bir belge yok!"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.mesaj);
        // Creating and correcting have to refuse with the same message, so each entry is tried
        // both ways.
        for (const bool yeni : {true, false}) {
            try {
                // Both branches of the conditional need one type; the casts to void also drop the
                // number returned by olustur.
                yeni ? void(s.olustur(d.giris)) : void(s.duzelt(id, d.giris));
                ADD_FAILURE() << "written";
            } catch (const Error& e) {
                EXPECT_EQ(e.message(), QString::fromUtf8(d.mesaj));
            }
        }
    }
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from istek")), 1);
    // Folds both fields into one value: receipt 1 with kind 1 gives 1 * 10 + 1 = 11. A correction
    // to receipt 3 with kind 2 would give 32.
    EXPECT_EQ(sayi(QStringLiteral("select hareketno * 10 + islem from istek")), 11);
}

// Request 1 is AYSE's and 2 is MEHMET's, both of today, while 3 is AYSE's of yesterday. The user's
// own screen therefore shows one row, the approval screen two, and three once its first date is
// moved back.
TEST_F(IstekTest, ApprovalScreenListsEveryUsersRequestsAndRecordsTheLastAnswer)
{
    istek(1, "AYSE", "Kasa Tahsil", 4, 2);
    istek(2, "MEHMET", "Satış", 7, 1);
    // Written directly because the helper istek dates its rows today.
    yaz(QStringLiteral("insert into istek (id, kullaniciadi, tarih, tabloadi, hareketno, islem) "
                       "values (3, 'AYSE', :t, 'Satış', 8, 1)"),
        {{QStringLiteral("t"), TDm::GetSqlDate().addDays(-1)}});

    {
        // The block closes this form before the session passes to another user.
        TFIstek own;
        own.show();
        ASSERT_EQ(own.mt()->rowCount(), 1) << "own requests of today only";
        EXPECT_EQ(own.mt()->value(0, QStringLiteral("Id")).toInt(), 1);
    }
    DialogScript script;
    oturum(*dm, QStringLiteral("Talvo"));
    TFIstekOnay f;
    f.show();
    ASSERT_EQ(f.mt()->rowCount(), 2);
    EXPECT_FALSE(f.BtnCevapla->isEnabled());
    f.dtTarih1->setDate(TDm::GetSqlDate().addDays(-1));
    f.BtnGoster->click();
    ASSERT_EQ(f.mt()->rowCount(), 3) << "both days included";

    // The row is looked up by its Id, so the test does not depend on the order of the list.
    const int row = f.mt()->locate(QStringLiteral("Id"), 1);
    f.dbgTV->setCurrentRow(row);
    f.dbgTVCellClick(row);
    ASSERT_TRUE(f.BtnCevapla->isEnabled());
    f.BtnCevapla->click();
    // Without a chosen answer nothing is recorded; index 1 approves and index 2 refuses, the same
    // values as in onay.
    EXPECT_EQ(script.shown(), QStringList{QStringLiteral("Cevap Tercihini Seçiniz!")});
    f.cbCevap->setCurrentIndex(1);
    f.BtnCevapla->click();
    EXPECT_EQ(dm->IstekKontrol(QStringLiteral("AYSE"), QStringLiteral("Kasa Tahsil"), QStringLiteral("4")), 2);
    // Recording an answer drops the selection, so the row must be clicked again before another
    // answer can be given.
    EXPECT_FALSE(f.BtnCevapla->isEnabled());
    const int again = f.mt()->locate(QStringLiteral("Id"), 1);
    EXPECT_EQ(f.mt()->value(again, QStringLiteral("Onay")).toString(), QStringLiteral("Onaylandı"));
    f.dbgTV->setCurrentRow(again);
    f.dbgTVCellClick(again);
    f.cbCevap->setCurrentIndex(2);
    // An answered request can be answered again, and the later answer replaces the approval: the
    // permission goes from 2 to 0.
    f.BtnCevapla->click();
    EXPECT_EQ(dm->IstekKontrol(QStringLiteral("AYSE"), QStringLiteral("Kasa Tahsil"), QStringLiteral("4")), 0);
}

TEST_F(IstekTest, TwoSessionsDrawingAtOnceGetDifferentNumbers)
{
    // Requests per session, so 2 * 15 = 30 numbers have to differ.
    constexpr int kHer = 15;
    QList<qint64> ids[2];
    // An exception that leaves a thread function ends the whole program, so each thread puts its
    // message in its own slot. As the slots are separate, they need no lock.
    std::string hata[2];
    const auto calis = [&](int i) {
        try {
            // each session its own connections, opened in its own thread (no opening
            // work: the company is up to date and nothing here reads preferences)
            TDm d;
            d.openConnections(company.params());
            // the user's card rights too: the service holds the number to them
            oturum(d, QStringLiteral("AYSE"));
            IstekService s(d);
            for (int n = 0; n < kHer; ++n)
                ids[i] << s.olustur({QStringLiteral("Kasa Tahsil"), QStringLiteral("4"), 1, QString()});
        } catch (const std::exception& e) {
            hata[i] = e.what();
        }
    };
    std::thread a(calis, 0), b(calis, 1);
    // The lists and messages may be read only after both threads have ended.
    a.join();
    b.join();
    // Checked before the numbers: a session that failed would leave too few ids, and the count
    // alone would look like a duplicate.
    ASSERT_EQ(hata[0], std::string());
    ASSERT_EQ(hata[1], std::string());
    QSet<qint64> hepsi;
    for (const auto& l : ids)
        for (qint64 id : l)
            hepsi.insert(id);
    // A set drops duplicates, so one number given twice would make it 29. The next check asks the
    // same of the stored rows.
    EXPECT_EQ(hepsi.size(), 2 * kHer);
    EXPECT_EQ(sayi(QStringLiteral("select count(distinct id) from istek")), 2 * kHer);
}
