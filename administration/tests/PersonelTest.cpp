/*
 * Exercises the personnel services without any screen: saving, deleting and browsing persons,
 * their accounts and movements, the personnel list with its workbook, and the monthly plans. A
 * save by PersonelService touches the person and the ledger account together, so the tests look at
 * both tables after a success and after a failure. The account number is proposed first and handed
 * back with the save, which may still choose another. Balances come from voucher lines that the
 * fixture posts directly to the account.
 */
#include "administration/PersonelListeService.h"
#include "administration/PersonelService.h"
#include "administration/PlanGorevService.h"
#include "administration/tests/AdminFixture.h"
#include "products/TanimKartOrtak.h"

using namespace talvo;
using talvo::testing::AdminTest;

namespace {

// Needed wherever a plain literal has Turkish letters or is passed on as const char*.
QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

// Holds one service on the fixture's data module together with helpers that build persons,
// accounts and voucher lines. The helpers for accounts and vouchers write by SQL, so the data a
// test starts from does not depend on the service it checks.
class PersonelTest : public AdminTest {
protected:
    void SetUp() override
    {
        AdminTest::SetUp();
        // The service is built on the data module, so the base setup has to come first.
        svc = std::make_unique<PersonelService>(*dm);
    }
    // Fills a record in memory only; nothing is stored until kaydet. The three phones get the
    // blank value, and the account stays empty unless one is given.
    PersonelKaydi kisi(const char* ad, const char* soyad, const QString& hesap = {})
    {
        PersonelKaydi k;
        k.kayittarihi = QDate::currentDate();
        k.ad = u8(ad);
        k.soyad = u8(soyad);
        k.onmhshesapno = hesap;
        k.evtel = k.cep1 = k.cep2 = PersonelService::kBosTelefon;
        return k;
    }
    // The title is a fixed X, so a test can see whether a save renamed the account.
    void hesapEkle(const QString& no, const QString& masraf = {})
    {
        yaz(QStringLiteral("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif, masraf) values (:h, 'X', 1, 1, :m)"),
            {{QStringLiteral("h"), no}, {QStringLiteral("m"), masraf}});
    }
    // One voucher line on the account; vouchers are dated one day apart in order.
    void satirEkle(const QString& hesap, double borc, double alacak, const char* tablo = "SERBEST", const char* ttm = "")
    {
        // Raised before use: the first voucher is number 1, dated 2 January 2026.
        ++m_fis;
        yaz(QStringLiteral("insert into om_hr_basfis (hareketno, tarih, saat, origintablo, originid, ttm) "
                           "values (:n, :t, '10:00', :o, :n, :ttm)"),
            {{QStringLiteral("n"), m_fis},
             {QStringLiteral("t"), QDate(2026, 1, 1).addDays(m_fis)},
             {QStringLiteral("o"), QString::fromLatin1(tablo)},
             {QStringLiteral("ttm"), QString::fromLatin1(ttm)}});
        yaz(QStringLiteral("insert into om_hr_detfis (hareketno, sirano, hesapno, aciklama, borctutartl, alacaktutartl) "
                           "values (:n, 1, :h, 'satir', :b, :a)"),
            {{QStringLiteral("n"), m_fis}, {QStringLiteral("h"), hesap}, {QStringLiteral("b"), borc}, {QStringLiteral("a"), alacak}});
    }
    QString hesapUnvan(const QString& no)
    {
        return scalar(QStringLiteral("select unvan from om_kr_hesapplani where hesapno=:h"), {{QStringLiteral("h"), no}})
            .toString();
    }
    int kisiSayisi() { return scalar(QStringLiteral("select count(*) from om_kr_personel")).toInt(); }
    int hesapSayisi() { return scalar(QStringLiteral("select count(*) from om_kr_hesapplani")).toInt(); }
    std::unique_ptr<PersonelService> svc;
    // Number of the last voucher posted; the test framework builds a new fixture for each test, so
    // it starts again from 0.
    int m_fis = 0;
};

} // namespace

// Checks the proposal as the account plan grows. It continues from the highest number and fills no
// gaps, so 00041 beside 00099 leads to 00100 and not to 00042.
TEST_F(PersonelTest, ProposesTheNextAccountAfterTheHighestAndRefusesLettersAfterThePrefix)
{
    EXPECT_EQ(svc->hesapOnerisi(), QStringLiteral("335.01.00001"));
    hesapEkle(QStringLiteral("335.01.00099"));
    hesapEkle(QStringLiteral("335.01.00041"));
    // Another group with a higher number, which must not influence the proposal under 335.01.
    hesapEkle(QStringLiteral("335.02.00500"));
    EXPECT_EQ(svc->hesapOnerisi(), QStringLiteral("335.01.00100"));
    // The part after the prefix is read as a number, and AB001 is none, so the call throws instead
    // of proposing something.
    hesapEkle(QStringLiteral("335.01.AB001"));
    EXPECT_THROW(svc->hesapOnerisi(), ConvertError);
}

TEST_F(PersonelTest, AddCreatesThePersonAndItsAccountInOneSaveOrNothingWhenRefused)
{
    const QString oneri = svc->hesapOnerisi();
    PersonelKaydi k = kisi("Zeynep", "Kaya", oneri);
    ASSERT_TRUE(svc->hesapSorulmali(k));
    // "No": nothing stored
    try {
        // The arguments after the record say that this is an add, that the account question was
        // answered with no, and which number was proposed.
        svc->kaydet(k, true, false, oneri);
        FAIL();
    } catch (const TanimRet& e) {
        EXPECT_EQ(e.message(), u8("Ön Muhasebe Hesabı boş olamaz"));
    }
    EXPECT_EQ(kisiSayisi(), 0);
    // Counted before the save, because the company may already have accounts; the expectation is
    // one more than this.
    const int hesaplar = hesapSayisi();

    const PersonelKaydi s = svc->kaydet(k, true, true, oneri);
    EXPECT_GT(s.id, 0);
    EXPECT_EQ(s.onmhshesapno, QStringLiteral("335.01.00001"));
    EXPECT_EQ(hesapSayisi(), hesaplar + 1);
    SqlQuery q = dm->DbWrite.query(QStringLiteral("select unvan, duzey, flgalt, aktif from om_kr_hesapplani where hesapno=:h"));
    q.bind(QStringLiteral("h"), s.onmhshesapno).exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.str(QStringLiteral("unvan")), QStringLiteral("Zeynep Kaya"));
    EXPECT_EQ(q.value(QStringLiteral("duzey")).toInt(), 3);
    EXPECT_EQ(q.value(QStringLiteral("flgalt")).toInt(), 1);
    EXPECT_EQ(q.value(QStringLiteral("aktif")).toInt(), 1);
    // Reads the person back from the database, so the check does not rest on the record that
    // kaydet returned.
    const std::optional<PersonelKaydi> okunan = svc->oku(s.id);
    ASSERT_TRUE(okunan);
    EXPECT_EQ(okunan->ad, QStringLiteral("Zeynep"));
    // Twelve zeros are what an unfilled phone is stored as when the service is used directly.
    EXPECT_EQ(okunan->evtel, QStringLiteral("000000000000"));
    EXPECT_EQ(okunan->onmhshesapno, QStringLiteral("335.01.00001"));
}

TEST_F(PersonelTest, NameChecksAndAccountCasesThatNeedNoQuestion)
{
    // One row for each refused name: the input, the expected message and the control that the
    // exception names.
    struct Durum {
        const char* ad;
        const char* soyad;
        const char* mesaj;
        // A surname of two spaces counts as empty, just like a missing one.
        const char* alan;
    } const durumlar[]{{"", "Kaya", "Ad Boş Olamaz!", "EdtAd"}, {"Ali", "  ", "Soyad Boş Olamaz!", "EdtSoyad"}};
    for (const Durum& d : durumlar) {
        try {
            svc->kaydet(kisi(d.ad, d.soyad), true, true);
            // Records the failure and lets the loop go on, so the second case is still tried.
            ADD_FAILURE() << d.mesaj;
        } catch (const TanimRet& e) {
            EXPECT_EQ(e.message(), u8(d.mesaj));
            EXPECT_EQ(e.alan(), QString::fromLatin1(d.alan));
        }
    }
    EXPECT_EQ(kisiSayisi(), 0);
    const int hesaplar = hesapSayisi();
    // the blank mask: no question, no account, the mask text kept
    PersonelKaydi bos = kisi("Ali", "Veli", PersonelService::kBosMaske);
    EXPECT_FALSE(svc->hesapSorulmali(bos));
    EXPECT_EQ(svc->oku(svc->kaydet(bos, true, false).id)->onmhshesapno, PersonelService::kBosMaske);
    // an existing posting account: used without a question and left as it is
    hesapEkle(QStringLiteral("335.01.00007"), QStringLiteral("ATÖLYE"));
    PersonelKaydi var = kisi("Can", "Er", QStringLiteral("335.01.00007"));
    EXPECT_FALSE(svc->hesapSorulmali(var));
    svc->kaydet(var, true, false);
    EXPECT_EQ(hesapUnvan(QStringLiteral("335.01.00007")), QStringLiteral("X"));
    // The one additional account is the one inserted by hesapEkle; neither of the two saves
    // created any.
    EXPECT_EQ(hesapSayisi(), hesaplar + 1);
}

TEST_F(PersonelTest, TwoWorkstationsAddingFromOneProposalGetTwoAccounts)
{
    // A second data module on the same database file, with its own user, plays the other
    // workstation.
    TDm ikinci;
    ikinci.DbYolu = company.path();
    ikinci.Acilis();
    ikinci.glbKullaniciAdi = QStringLiteral("AYSE");
    PersonelService svc2(ikinci);
    // Both proposals are fetched before either save, so both workstations hold 335.01.00001.
    const QString oneri1 = svc->hesapOnerisi();
    const QString oneri2 = svc2.hesapOnerisi();
    ASSERT_EQ(oneri1, oneri2);
    const PersonelKaydi a = svc->kaydet(kisi("Zeynep", "Kaya", oneri1), true, true, oneri1);
    // By now the proposed number is taken, so the save moves on to 00002 instead of failing or
    // sharing the account. Callers therefore have to use the number in the returned record and not
    // the proposal.
    const PersonelKaydi b = svc2.kaydet(kisi("Mehmet", "Demir", oneri2), true, true, oneri2);
    EXPECT_NE(a.id, b.id);
    EXPECT_EQ(a.onmhshesapno, QStringLiteral("335.01.00001"));
    EXPECT_EQ(b.onmhshesapno, QStringLiteral("335.01.00002"));
    EXPECT_EQ(hesapUnvan(a.onmhshesapno), QStringLiteral("Zeynep Kaya"));
    EXPECT_EQ(hesapUnvan(b.onmhshesapno), QStringLiteral("Mehmet Demir"));
    EXPECT_EQ(svc->oku(b.id)->onmhshesapno, b.onmhshesapno);
}

TEST_F(PersonelTest, EditRenamesTheAccountInPlaceAndAFailedEditChangesNothing)
{
    const QString oneri = svc->hesapOnerisi();
    PersonelKaydi k = svc->kaydet(kisi("Zeynep", "Kaya", oneri), true, true, oneri);
    // A cost entry set outside the service: if the rename deleted and rebuilt the account row,
    // this value would be lost.
    yaz(QStringLiteral("update om_kr_hesapplani set masraf='ATÖLYE' where hesapno=:h"), {{QStringLiteral("h"), k.onmhshesapno}});
    k.soyad = QStringLiteral("Kaya Demir");
    svc->kaydet(k, false, false);
    EXPECT_EQ(hesapUnvan(k.onmhshesapno), QStringLiteral("Zeynep Kaya Demir"));
    EXPECT_EQ(scalar(QStringLiteral("select masraf from om_kr_hesapplani where hesapno=:h"), {{QStringLiteral("h"), k.onmhshesapno}})
                  .toString(),
              u8("ATÖLYE"));
    EXPECT_EQ(svc->oku(k.id)->soyad, QStringLiteral("Kaya Demir"));

    // the account write fails after the person's update: both stay as they were
    yaz(QStringLiteral("create trigger t_hesap_ret for om_kr_hesapplani before update as begin new.hesapno = null; end"));
    PersonelKaydi degisik = k;
    degisik.ad = QStringLiteral("Zehra");
    degisik.maas = 5000;
    EXPECT_THROW(svc->kaydet(degisik, false, false), DbError);
    // Read again from the database: neither the new first name nor the salary of 5000 may have
    // survived the failed save.
    EXPECT_EQ(svc->oku(k.id)->ad, QStringLiteral("Zeynep"));
    EXPECT_EQ(svc->oku(k.id)->maas, 0.0);
    EXPECT_EQ(hesapUnvan(k.onmhshesapno), QStringLiteral("Zeynep Kaya Demir"));
}

TEST_F(PersonelTest, DeleteDropsTheAccountOnlyWithoutVoucherLinesAndNavigationSkipsTheDeleted)
{
    std::vector<int> ids;
    std::vector<QString> hesaplar;
    for (const char* ad : {"Ali", "Ayşe", "Can", "Deniz"}) {
        // The proposal has to be fetched anew in each round, since the previous save used up the
        // last one.
        const QString o = svc->hesapOnerisi();
        const PersonelKaydi k = svc->kaydet(kisi(ad, "Kaya", o), true, true, o);
        ids.push_back(k.id);
        hesaplar.push_back(k.onmhshesapno);
    }
    // Only the third person gets a voucher line, so of the two deleted below one loses the account
    // and the other keeps it.
    satirEkle(hesaplar[2], 100, 0);
    EXPECT_TRUE(svc->sil(ids[1]));
    EXPECT_TRUE(svc->sil(ids[2]));
    // A person who is already deleted cannot be deleted again; the call reports false.
    EXPECT_FALSE(svc->sil(ids[2]));
    // The deleted row stays in the table with the user, the date and the time of the deletion.
    SqlQuery q = dm->DbWrite.query(QStringLiteral("select silindi, deluser, deldate, deltime from om_kr_personel where id=:id"));
    q.bind(QStringLiteral("id"), ids[1]).exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_EQ(q.str(QStringLiteral("deluser")), QStringLiteral("Talvo"));
    EXPECT_EQ(q.value(QStringLiteral("deldate")).toDate(), QDate::currentDate());
    EXPECT_FALSE(q.value(QStringLiteral("deltime")).isNull());
    EXPECT_TRUE(hesapUnvan(hesaplar[1]).isEmpty());
    EXPECT_EQ(hesapUnvan(hesaplar[2]), u8("Can Kaya"));
    // The voucher line must still have its account, otherwise the posted amount would point to
    // nothing.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from om_hr_detfis where hesapno=:h"), {{QStringLiteral("h"), hesaplar[2]}})
                  .toInt(),
              1);
    EXPECT_FALSE(svc->oku(ids[1]));

    using Yon = PersonelService::Yon;
    // The second and third person are deleted, so the step goes straight from the first to the
    // fourth.
    EXPECT_EQ(svc->git(Yon::Sonraki, ids[0]), ids[3]);
    EXPECT_EQ(svc->git(Yon::Onceki, ids[3]), ids[0]);
    // At either end there is nowhere to go, and the same id comes back instead of an error or a
    // jump to the other end.
    EXPECT_EQ(svc->git(Yon::Sonraki, ids[3]), ids[3]);
    EXPECT_EQ(svc->git(Yon::Onceki, ids[0]), ids[0]);
    // First and last do not depend on the current person, so 0 is good enough here.
    EXPECT_EQ(svc->git(Yon::Ilk, 0), ids[0]);
    EXPECT_EQ(svc->git(Yon::Son, 0), ids[3]);
    // Starting from a deleted person also returns the id that was passed in.
    EXPECT_EQ(svc->git(Yon::Sonraki, ids[1]), ids[1]);
}

TEST_F(PersonelTest, MovementListRunsTheBalanceOverTheAccountsLines)
{
    const QString h = QStringLiteral("335.01.00003");
    satirEkle(h, 250, 0, "HAVALE", "TEDIYE");
    // A line on a neighbouring account, which would disturb the balances if the selection were too
    // wide.
    satirEkle(QStringLiteral("335.01.00004"), 999, 0);
    satirEkle(h, 0, 100, "KASA", "TAHSIL");
    satirEkle(h, 50, 0);
    const std::vector<PersonelHareketi> l = svc->hareketler(h);
    ASSERT_EQ(l.size(), 3u);
    // Debit raises the balance and credit lowers it: 250, then 250 - 100 = 150, then 150 + 50 =
    // 200.
    const double bakiye[]{250, 150, 200};
    double borc = 0, alacak = 0, fark = 0;
    for (size_t i = 0; i < l.size(); ++i) {
        EXPECT_EQ(l[i].RecNo, int(i) + 1);
        EXPECT_DOUBLE_EQ(l[i].Bakiye, bakiye[i]);
        borc += l[i].BorcTutarTL;
        alacak += l[i].AlacakTutarTL;
        fark += l[i].Fark;
    }
    EXPECT_DOUBLE_EQ(borc, 300);
    EXPECT_DOUBLE_EQ(alacak, 100);
    // The differences of the single lines add up to the closing balance, 300 - 100 = 200.
    EXPECT_DOUBLE_EQ(fark, 200);
    EXPECT_EQ(l[0].OriginTablo, QStringLiteral("HAVALE"));
    EXPECT_EQ(l[0].TTM, QStringLiteral("TEDIYE"));
    // The blank mask stands for no account and gives an empty list, as does an account without
    // lines.
    EXPECT_TRUE(svc->hareketler(PersonelService::kBosMaske).empty());
    EXPECT_TRUE(svc->hareketler(QStringLiteral("335.01.00009")).empty());
}

TEST_F(PersonelTest, ListShowsLiveActivePersonsWithBalancesAndDeletesOnlyANilBalance)
{
    // Saves through the service, so each person also gets the account; the two phones differ so
    // that their order in the list can be seen.
    auto ekle = [&](const char* ad, const char* soyad, const char* hesap, bool aktif) {
        PersonelKaydi k = kisi(ad, soyad, QString::fromLatin1(hesap));
        k.aktif = aktif;
        k.cep1 = QStringLiteral("+90(532)111.22.33");
        k.cep2 = QStringLiteral("+90(533)444.55.66");
        k.maas = 1000;
        return svc->kaydet(k, true, true).id;
    };
    const int ayse = ekle("Ayşe", "Kaya", "335.01.00001", true);
    const int ali = ekle("Ali", "Ay", "335.01.00002", true);
    const int pasif = ekle("Kayahan", "Er", "335.01.00003", false);
    const int silik = ekle("Hülya", "Su", "335.01.00004", true);
    const int burak = ekle("Burak", "Tan", "335.01.00005", true);
    // Deleted through the card's service before the list is loaded; together with the inactive
    // Kayahan this leaves three of five.
    svc->sil(silik);
    satirEkle(QStringLiteral("335.01.00001"), 0.004, 0);
    satirEkle(QStringLiteral("335.01.00002"), 12.5, 0);
    satirEkle(QStringLiteral("335.01.00005"), 200, 50);

    PersonelListeService liste(*dm);
    const std::vector<PersonelListeSatiri> l = liste.yukle();
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].Id, ayse);
    EXPECT_EQ(l[1].Id, ali);
    EXPECT_EQ(l[2].Id, burak);
    // The list joins both mobile numbers into one text with nothing between them.
    EXPECT_EQ(l[0].Cep, QStringLiteral("+90(532)111.22.33+90(533)444.55.66"));
    // 200 debit less 50 credit; the list row and the separate balance query have to agree on 150.
    EXPECT_DOUBLE_EQ(l[2].Bakiye, 150);
    EXPECT_DOUBLE_EQ(liste.bakiye(QStringLiteral("335.01.00005")), 150);
    // The test for a nil balance allows for rounding: 0.004 may be deleted, 12.5 may not.
    EXPECT_TRUE(PersonelListeService::silinebilir(l[0]));
    EXPECT_FALSE(PersonelListeService::silinebilir(l[1]));
    (void)pasif;

    // "ay" in either case anywhere in the first name; the surname filter replaces it
    const auto ad = PersonelListeService::suz(l, false, QStringLiteral("AY"));
    ASSERT_EQ(ad.size(), 1u);
    EXPECT_EQ(ad[0].Id, ayse);
    EXPECT_EQ(PersonelListeService::suz(l, true, QStringLiteral("ay")).size(), 2u);

    EXPECT_TRUE(liste.sil(ayse));
    EXPECT_EQ(liste.yukle().size(), 2u);
    // the list's delete leaves the account row
    EXPECT_EQ(hesapUnvan(QStringLiteral("335.01.00001")), u8("Ayşe Kaya"));
}

// Builds the workbook from two records in memory. Cells are addressed from 0, so index 3 is the
// fourth row of the sheet.
TEST_F(PersonelTest, WorkbookHoldsEveryLoadedRowFromRowFourWithTheBalanceTotal)
{
    std::vector<PersonelListeSatiri> l(2);
    l[0].Ad = QStringLiteral("Ali");
    l[0].Bakiye = 150;
    l[0].Maas = 9000;
    l[1].Ad = QStringLiteral("Can");
    l[1].Gorev = QStringLiteral("Usta");
    l[1].Bakiye = -50;
    const report::XlsxKitap k = PersonelListeService::kitap(l);
    EXPECT_EQ(k.hucreBilgisi(0, 0)->deger.toString(), u8("PESONEL LİSTE"));
    EXPECT_EQ(k.hucreBilgisi(2, 6)->deger.toString(), QStringLiteral("Bakiye"));
    EXPECT_EQ(k.hucreBilgisi(3, 0)->deger.toString(), QStringLiteral("Ali"));
    EXPECT_EQ(k.hucreBilgisi(4, 5)->deger.toString(), QStringLiteral("Usta"));
    // The total stands directly under the last person, at index 3 + 2 = 5, and is 150 - 50 = 100.
    EXPECT_DOUBLE_EQ(k.hucreBilgisi(5, 6)->deger.toDouble(), 100);
    EXPECT_TRUE(k.hucreBilgisi(5, 6)->kalin);
    // The first person has a salary of 9000, yet nothing may appear to the right of the balance
    // column.
    for (int r = 0; r < 7; ++r)
        for (int c = 7; c < 10; ++c)
            EXPECT_EQ(k.hucreBilgisi(r, c), nullptr);   // no salary column
    const QString yol = PersonelListeService::excel(l, company.folder());
    EXPECT_TRUE(yol.endsWith(QStringLiteral("/PersonelListe.xlsx")));
    EXPECT_TRUE(QFile::exists(yol));
}

TEST_F(PersonelTest, PlanLinesFallOnThe28thAndTheSaveDrawsItsNumberAtomically)
{
    // The day entered does not matter for the result: from 10 November the lines fall on the 28th
    // of December, January and February.
    const QList<Taksit> t = PlanGorevService::satirlar(QDate(2025, 11, 10), 3, 100);
    ASSERT_EQ(t.size(), 3);
    EXPECT_EQ(t[0].vade, QDate(2025, 12, 28));
    EXPECT_EQ(t[1].vade, QDate(2026, 1, 28));
    EXPECT_EQ(t[2].vade, QDate(2026, 2, 28));
    // Two lines of 33.33 make 66.66, so the last one carries 33.34 and the total stays exactly
    // 100.
    EXPECT_DOUBLE_EQ(t[0].tutar, 33.33);
    EXPECT_DOUBLE_EQ(t[1].tutar, 33.33);
    EXPECT_DOUBLE_EQ(t[2].tutar, 33.34);
    // Zero instalments give an empty list, so no division by zero takes place.
    EXPECT_TRUE(PlanGorevService::satirlar(QDate(2025, 11, 10), 0, 100).isEmpty());

    PlanGorevService plan(*dm);
    PlanGorevKaydi p;
    p.personelId = 7;
    p.tip = QStringLiteral("Alacak");
    p.adet = 3;
    p.toplam = 100;
    p.bitisTarih = t.back().vade;
    EXPECT_THROW(plan.kaydet(p), TanimRet);   // no lines

    // Reads the last number drawn for plans, or 0 while the counter has no row yet.
    auto sayac = [&] {
        return scalar(QStringLiteral("select coalesce(max(referans), 0) from referanslar where tabloadi='PlanGorev'")).toLongLong();
    };
    const qint64 once = sayac();
    p.satirlar = t;
    // The first line is valid, so the save is already under way when the second one fails.
    // Counter, header and lines must all be back where they were, and no number is lost.
    p.satirlar[1].vade = QDate();   // fails on its second line
    EXPECT_ANY_THROW(plan.kaydet(p));
    EXPECT_EQ(sayac(), once);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from om_hr_detplangorev")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from om_hr_basplangorev")).toInt(), 0);

    p.satirlar = t;
    p.satirlar[0].tutar = 40;   // edited in the grid; the header keeps the wizard's total
    const qint64 no = plan.kaydet(p);
    // The number that was drawn and the counter agree, so exactly this save moved it.
    EXPECT_EQ(sayac(), no);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select tutar from om_hr_basplangorev where hareketno=:n"), {{QStringLiteral("n"), no}})
                         .toDouble(),
                     100);
    // 40 + 33.33 + 33.34 = 106.67; a small tolerance is given because the sum is compared as a
    // floating-point number.
    EXPECT_NEAR(scalar(QStringLiteral("select sum(tutar) from om_hr_detplangorev where hareketno=:n and mahsup_hareketno=0"),
                       {{QStringLiteral("n"), no}})
                    .toDouble(),
                106.67, 1e-9);
}

// Saves five plans and expects two: the end date must be today or later, and both the person and
// the kind must match.
TEST_F(PersonelTest, PlanListShowsOnlyThePersonsRunningPlansOfTheKind)
{
    PlanGorevService plan(*dm);
    const QDate bugun = QDate::currentDate();
    auto kaydet = [&](int kisi, const char* tip, const QDate& bitis) {
        PlanGorevKaydi p;
        p.personelId = kisi;
        p.tip = u8(tip);
        p.adet = 1;
        p.toplam = 10;
        p.bitisTarih = bitis;
        // One line due on the plan's own end date, since a plan without lines is refused.
        p.satirlar = {{1, bitis, 10}};
        return plan.kaydet(p);
    };
    const qint64 bugunBiten = kaydet(1, "Alacak", bugun);
    kaydet(1, "Alacak", bugun.addDays(-1));
    kaydet(1, "Borç", bugun.addDays(30));
    kaydet(2, "Alacak", bugun.addDays(30));
    const qint64 sonra = kaydet(1, "Alacak", bugun.addDays(60));
    const std::vector<PlanGorevOzeti> l = plan.planlar(1, QStringLiteral("Alacak"));
    ASSERT_EQ(l.size(), 2u);
    // The plan ending today is still listed and comes before the later one.
    EXPECT_EQ(l[0].HareketNo, bugunBiten);
    EXPECT_EQ(l[1].HareketNo, sonra);
    EXPECT_EQ(l[0].Pb, QStringLiteral("TL"));
    EXPECT_EQ(l[0].Taksit, 1);
    // Her single Borç plan, left out of the list above, appears when its own kind is asked for.
    EXPECT_EQ(plan.planlar(1, u8("Borç")).size(), 1u);
}
