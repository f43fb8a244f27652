// The terminal data module's services over the shared core: counters drawn inside the save,
// the caches' answers, card rights, the reconnection, balances, the user's stores and the
// text helpers.
#include "core/Dm.h"
#include "platform/Errors.h"
#include "platform/Settings.h"
#include "store_terminal/tests/TerminalFixture.h"

#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTreeView>

using namespace kaspo;
using namespace kaspo::testing;
using K = TerminalKurulumu;

namespace {

class DmServisTest : public TerminalTest {
protected:
    QVariant deger(const char* sql, const QVariantMap& b = {}) { return kurulum->deger(QString::fromUtf8(sql), b); }
    void calistir(const char* sql, const QVariantMap& b = {}) { kurulum->calistir(QString::fromUtf8(sql), b); }
};

QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

} // namespace

// The preview reads stored + 1 and changes nothing; the save's draw is the one that counts,
// creates a missing row and refuses to run outside a write transaction.
TEST_F(DmServisTest, CountersPreviewAndDrawInsideTheSave)
{
    calistir("update referanslar set referans = 41 where tabloadi = 'SevkHareketNo'");
    calistir("delete from referanslar where tabloadi = 'MalGirisHareketNo'");
    ac();
    EXPECT_EQ(dm->HareketNoOku(QStringLiteral("SevkHareketNo")), QStringLiteral("42"));
    EXPECT_EQ(dm->HareketNoOku(QStringLiteral("SevkHareketNo")), QStringLiteral("42"));
    EXPECT_EQ(dm->HareketNoOku(QStringLiteral("MalGirisHareketNo")), QStringLiteral("1"));
    EXPECT_EQ(deger("select count(*) from referanslar where tabloadi = 'MalGirisHareketNo'").toInt(), 0);
    EXPECT_EQ(deger("select referans from referanslar where tabloadi = 'SevkHareketNo'").toInt(), 41);

    EXPECT_THROW(dm->HareketNoAl(QStringLiteral("SevkHareketNo")), talvo::Error);
    EXPECT_THROW(dm->HareketNoGuncelle(QStringLiteral("SevkHareketNo"), 50), talvo::Error);
    qint64 sevk = 0, malGiris = 0, tirnakli = 0;
    dm->writeTransaction([&] {
        sevk = dm->HareketNoAl(QStringLiteral("SevkHareketNo"));
        malGiris = dm->HareketNoAl(QStringLiteral("MalGirisHareketNo"));
        tirnakli = dm->HareketNoAl(QStringLiteral("O'Sayac"));
        // a stored number below the counter leaves it where it is
        dm->HareketNoGuncelle(QStringLiteral("SevkHareketNo"), 10);
    });
    EXPECT_EQ(sevk, 42);
    EXPECT_EQ(malGiris, 1);
    EXPECT_EQ(tirnakli, 1);
    EXPECT_EQ(dm->HareketNoOku(QStringLiteral("SevkHareketNo")), QStringLiteral("43"));
    EXPECT_EQ(dm->HareketNoOku(QStringLiteral("MalGirisHareketNo")), QStringLiteral("2"));

    // a failed save gives its number back
    EXPECT_THROW(dm->writeTransaction([&] {
        dm->HareketNoAl(QStringLiteral("SevkHareketNo"));
        throw talvo::Error(QStringLiteral("kayıt olmadı"));
    }),
                 talvo::Error);
    EXPECT_EQ(dm->HareketNoOku(QStringLiteral("SevkHareketNo")), QStringLiteral("43"));
}

// Two terminals in processes of their own and the main program's data module draw from one
// counter at once: every number once, none lost.
TEST_F(DmServisTest, TwoTerminalsAndTheMainProgramDrawDistinctNumbers)
{
    const QString dosya = kurulum->donemYolu(K::kOrnek, K::yil());
    const qint64 once = deger("select referans from referanslar where tabloadi = 'SevkHareketNo'").toLongLong();
    talvo::TDm ana;
    ana.DbYolu = dosya;
    ana.Acilis();
    ASSERT_TRUE(ana.Acik());

    QProcess terminaller[2];
    for (QProcess& p : terminaller)
        p.start(QStringLiteral(KASPO_DB_WORKER), {dosya, QStringLiteral("say"), QStringLiteral("SevkHareketNo"), QStringLiteral("60")});
    // the main program starts drawing once the terminals do
    for (QProcess& p : terminaller)
        ASSERT_TRUE(p.waitForReadyRead(60000)) << p.readAllStandardError().toStdString();
    QList<qint64> sayilar;
    for (int i = 0; i < 60; ++i)
        ana.writeTransaction([&] { sayilar << ana.HareketNoAl(QStringLiteral("SevkHareketNo")); });
    for (QProcess& p : terminaller) {
        ASSERT_TRUE(p.waitForFinished(120000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        for (const QByteArray& satir : p.readAllStandardOutput().split('\n'))
            if (!satir.trimmed().isEmpty())
                sayilar << satir.trimmed().toLongLong();
    }
    ASSERT_EQ(sayilar.size(), 180);
    const QSet<qint64> farkli(sayilar.cbegin(), sayilar.cend());
    EXPECT_EQ(farkli.size(), 180);
    EXPECT_EQ(*std::min_element(sayilar.cbegin(), sayilar.cend()), once + 1);
    EXPECT_EQ(*std::max_element(sayilar.cbegin(), sayilar.cend()), once + 180);
}

// What the getters answer on a hit and on a miss; a miss is not added to the cache.
TEST_F(DmServisTest, CachesAnswerAsTheTerminalExpects)
{
    calistir("insert into sss_kr_depo (depokod, unvan) values ('D01', 'MERKEZ')");
    calistir("insert into sss_kr_stokkart (stokkod, unvan, seriadet) values ('S1', 'TISORT', null)");
    calistir("insert into sss_kr_stokkart (stokkod, unvan, seriadet) values ('S2', 'GOMLEK', 6)");
    calistir("insert into sss_kr_modelkart (modelkod, unvan) values ('MD1', 'YAZLIK')");
    calistir("insert into sss_kr_paketci (paketcikod, unvan) values ('P1', 'FASON A')");
    calistir("insert into om_kr_mskart (kebir, kartno, unvan, defaultpb, bakiyelimiti) values ('120', '0001', 'ALFA', 'USD', 1500.5)");
    ac();
    dm->glbKullaniciAdi = QStringLiteral("ayse");
    dm->OnbellekleriDoldur();
    calistir("insert into sss_kr_depo (depokod, unvan) values ('D02', 'SONRADAN')");

    struct Durum {
        const char* soru;
        QString cevap;
        const char* beklenen;
    };
    const Durum durumlar[] = {
        {"depot, letter case ignored", dm->GetDepoUnvanList(QStringLiteral("d01")), "MERKEZ"},
        {"depot added after the fill", dm->GetDepoUnvanList(QStringLiteral("D02")), "SONRADAN"},
        {"unknown depot", dm->GetDepoUnvanList(QStringLiteral("D99")), "Kayıt Yok"},
        {"account", dm->GetCariUnvanList(QStringLiteral("M0001")), "ALFA"},
        {"account currency", dm->GetCariDefaultPBList(QStringLiteral("M0001")), "USD"},
        {"unknown account", dm->GetCariUnvanList(QStringLiteral("M9999")), ""},
        {"model", dm->GetModelKodUnvanList(QStringLiteral("MD1")), "YAZLIK"},
        {"unknown model", dm->GetModelKodUnvanList(QStringLiteral("MD9")), ""},
        {"subcontractor", dm->GetFasoncuUnvanList(QStringLiteral("P1")), "FASON A"},
        {"stock card", dm->GetStokKodUnvanList(QStringLiteral("S2")), "GOMLEK"},
        {"pieces per series", dm->GetStokKodSeriAdetList(QStringLiteral("S2")), "6"},
        {"no pieces per series", dm->GetStokKodSeriAdetList(QStringLiteral("S1")), "1"},
        {"pieces of an unknown card", dm->GetStokKodSeriAdetList(QStringLiteral("S9")), "1"},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(d.cevap, u8(d.beklenen)) << d.soru;
    EXPECT_DOUBLE_EQ(dm->GetCariBakiyeLimitList(QStringLiteral("M0001")), 1500.5);
    EXPECT_EQ(dm->GetCariBakiyeLimitList(QStringLiteral("M9999")), 0);
    EXPECT_EQ(dm->SLDepoList_KartNo, QStringList{QStringLiteral("D01")}) << "a miss is not cached";
    EXPECT_EQ(dm->SLStokKodList_KartNo.size(), 2);
    EXPECT_EQ(dm->SLfasoncuList_FasoncuNo, QStringList{QStringLiteral("P1")});
}

// The user's cards of a kind as a condition: the root flag or no card rows admit all, card
// rows give their terms with the kind's column, values quoted; another kind is an error.
TEST_F(DmServisTest, CardRightsOfTheNineKinds)
{
    calistir("update kullanici set deporoot = 0, kasaroot = 0, poscihaziroot = 0 where kullaniciadi in ('ayse', 'mehmet')");
    calistir("update kullanici set deporoot = 1 where kullaniciadi = 'o''zel/1'");
    for (const auto& [tip, kart, kullanici, yetki] :
         {std::tuple{"DEPO", "02", "ayse", 1}, std::tuple{"DEPO", "05", "ayse", 1}, std::tuple{"DEPO", "07", "ayse", 0},
          std::tuple{"DEPO", "09", "mehmet", 0}, std::tuple{"KASA", "100.01.001", "ayse", 1},
          std::tuple{"POSCIHAZI", "PC1", "ayse", 1}, std::tuple{"FIYATLISTESI", "4", "ayse", 1},
          std::tuple{"MUSTERI", "M0'1", "ayse", 1}, std::tuple{"DEPO", "03", "o'zel/1", 1}})
        calistir("insert into kartyetkileri (tip, kartno, kullaniciadi, yetki) values (:t, :k, :u, :y)",
                 {{"t", QString::fromLatin1(tip)}, {"k", QString::fromLatin1(kart)}, {"u", QString::fromLatin1(kullanici)}, {"y", yetki}});
    for (const char* d : {"01", "02", "05", "07"})
        calistir("insert into sss_kr_depo (depokod, unvan) values (:d, :d)", {{"d", QString::fromLatin1(d)}});
    ac();

    struct Durum {
        const char* kullanici;
        const char* tip;
        const char* kosul;
    };
    const Durum durumlar[] = {
        {"ayse", "DEPO", "( depokod ='02' or depokod ='05')"},
        {"ayse", "depo", "( depokod ='02' or depokod ='05')"},
        {"mehmet", "DEPO", "(1=1)"},              // only a row without the right
        {"o'zel/1", "DEPO", "(1=1)"},             // the root flag
        {"kimse", "DEPO", "(1=1)"},               // no user row
        {"ayse", "KASA", "( hesapno ='100.01.001')"},
        {"ayse", "POSCIHAZI", "( kartno ='PC1')"},
        {"ayse", "FIYATLISTESI", "( listeno ='4')"},
        {"ayse", "MUSTERI", "( kartno ='M0''1')"},
        {"ayse", "SATICI", "(1=1)"},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(dm->KartYetkim(u8(d.kullanici), QLatin1String(d.tip)), u8(d.kosul)) << d.kullanici << ' ' << d.tip;
    EXPECT_THROW(dm->KartYetkim(QStringLiteral("ayse"), QStringLiteral("KASAX")), talvo::Error);

    // the warehouses a lookup limited by the condition offers
    talvo::SqlQuery q = dm->DbBaglanti.query(QStringLiteral("select depokod from sss_kr_depo where ") +
                                             dm->KartYetkim(QStringLiteral("ayse"), QStringLiteral("DEPO")) +
                                             QStringLiteral(" order by depokod"));
    q.exec();
    QStringList depolar;
    while (q.next())
        depolar << q.value(0).toString();
    EXPECT_EQ(depolar, (QStringList{QStringLiteral("02"), QStringLiteral("05")}));
}

// Only while no save is open; a failed read connection stops before the write one, a failed
// write connection says so; both stop silently after their message.
TEST_F(DmServisTest, ReconnectionOutsideASaveWithTheTerminalsMessages)
{
    ac();
    const int oku = dm->DbBaglanti.generation(), yaz = dm->DbWrite.generation();
    dm->ReConn_to_DB();
    EXPECT_EQ(dm->DbBaglanti.generation(), oku + 1);
    EXPECT_EQ(dm->DbWrite.generation(), yaz + 1);

    dm->writeTransaction([&] {
        dm->DbWrite.exec(QStringLiteral("update referanslar set aciklama = 'acik' where tabloadi = 'SevkHareketNo'"));
        EXPECT_THROW(dm->ReConn_to_DB(), talvo::Error);
        EXPECT_TRUE(dm->DbWrite.inTransaction()) << "nothing of the open save was committed";
    });

    talvo::ConnectionParams yok = dm->DbBaglanti.params();
    yok.database = kurulum->klasor + QStringLiteral("YOK.FDB");
    const talvo::ConnectionParams iyi = dm->DbWrite.params();
    EXPECT_THROW(dm->DbBaglanti.open(yok), talvo::DbError);
    const int yazOnce = dm->DbWrite.generation();
    EXPECT_THROW(dm->ReConn_to_DB(), talvo::Abort);
    EXPECT_EQ(dialogs->shown(), QStringList{QStringLiteral("RO açılırken problem")});
    EXPECT_EQ(dm->DbWrite.generation(), yazOnce) << "the write connection is left alone";
    EXPECT_TRUE(dm->DbWrite.isOpen());

    dm->DbBaglanti.open(iyi);
    EXPECT_THROW(dm->DbWrite.open(yok), talvo::DbError);
    dialogs->clearShown();
    EXPECT_THROW(dm->ReConn_to_DB(), talvo::Abort);
    EXPECT_EQ(dialogs->shown(), QStringList{QStringLiteral("Writable açılırken problem")});
}

// Debit − credit of the currency's own columns over the live rows of the account up to the
// day; a query that cannot run is an error, never a balance of 0.
TEST_F(DmServisTest, BalanceSumsTheCurrencysColumnsOfLiveRows)
{
    const QDate gun(2025, 3, 10);
    struct Satir {
        const char* cari;
        int gunFarki;
        const char* drm;
        const char* karsiliksiz;
        int silindi;
        double borcEur, alacakEur, borcTl;
    };
    const Satir satirlar[] = {
        {"M0001", -5, "1", "0", 0, 100, 0, 4800},   // counts
        {"M0001", 0, "2", "0", 0, 0, 30, 0},        // counts with "F"
        {"M0001", -1, "3", "0", 0, 1000, 0, 0},     // only without "F"
        {"M0001", -1, "1", "0", 1, 500, 0, 0},      // deleted
        {"M0001", -1, "1", "1", 0, 200, 0, 0},      // another karsiliksiz
        {"M0001", 1, "1", "0", 0, 50, 0, 0},        // after the day
        {"M0002", -1, "1", "0", 0, 70, 0, 0},       // another account
    };
    int no = 1;
    for (const Satir& s : satirlar)
        calistir("insert into om_hr_carihareket (hareketno, carino, tarih, drm, karsiliksiz, silindi, dborc_eur, "
                 "dalacak_eur, dborc_tl, dalacak_tl) values (:n, :c, :t, :d, :k, :s, :be, :ae, :bt, 0)",
                 {{"n", no++}, {"c", QString::fromLatin1(s.cari)}, {"t", gun.addDays(s.gunFarki)},
                  {"d", QString::fromLatin1(s.drm)}, {"k", QString::fromLatin1(s.karsiliksiz)}, {"s", s.silindi},
                  {"be", s.borcEur}, {"ae", s.alacakEur}, {"bt", s.borcTl}});
    ac();
    const auto bakiye = [&](const char* pb, const char* rf) {
        return dm->GetCariBakiye(QStringLiteral("M0001"), gun, QStringLiteral("0"), QLatin1String(pb), QLatin1String(rf));
    };
    EXPECT_DOUBLE_EQ(bakiye("EUR", "F"), 70);
    EXPECT_DOUBLE_EQ(bakiye("EUR", "R"), 1100);
    EXPECT_DOUBLE_EQ(bakiye("TL", "F"), 4800);
    EXPECT_DOUBLE_EQ(bakiye("GBP", "F"), 0);
    EXPECT_THROW(bakiye("XYZ", "F"), talvo::Error);
    dm->DbBaglanti.close();
    EXPECT_THROW(bakiye("EUR", "F"), talvo::Error) << "a lost connection is no balance";
}

// The base currency is 1 without asking the database; a stored rate is the selling rate; a
// day without one, for a user who may not define rates, says so and stops the caller.
TEST_F(DmServisTest, RatesOfADay)
{
    ac();
    dm->glbKullaniciAdi = QStringLiteral("ayse");
    const QDate bugun = QDate::currentDate();
    EXPECT_DOUBLE_EQ(dm->KurBul(bugun, QStringLiteral("USD")), 42.2);
    EXPECT_DOUBLE_EQ(dm->KurBul(bugun, QStringLiteral("EUR")), 48.4);
    EXPECT_THROW(dm->KurBul(bugun.addDays(-400), QStringLiteral("USD")), talvo::Abort);
    EXPECT_EQ(dialogs->shown().size(), 1);
    dm->DbBaglanti.close();
    EXPECT_EQ(dm->KurBul(bugun, QStringLiteral("TL")), 1);
    EXPECT_EQ(dm->KurBul(bugun.addDays(-400), QStringLiteral("YTL")), 1);
}

// The user's store: none gives "001", one gives it, two or more ask through the store
// lookup; the browsable stores as a list and as a condition; names with a quote are inert.
TEST_F(DmServisTest, TheUsersStores)
{
    calistir("insert into sss_kr_magaza (magazakod, unvan) values ('003', 'ALSANCAK')");
    calistir("insert into sss_kr_magaza (magazakod, unvan) values ('004', 'BORNOVA')");
    for (const auto& [kullanici, magaza] : {std::pair{"ayse", "003"}, std::pair{"ayse", "004"}, std::pair{"mehmet", "002"}})
        calistir("insert into sss_pr_magazakritik (kullaniciadi, magazakod) values (:u, :m)",
                 {{"u", QString::fromLatin1(kullanici)}, {"m", QString::fromLatin1(magaza)}});
    calistir("insert into sss_pr_paketcistasyon (cinskod, paketcikod, istasyonkod) values ('C1', 'P1', 'I1')");
    ac();
    EXPECT_EQ(dm->Magaza(QStringLiteral("mehmet")), QStringLiteral("002"));
    EXPECT_EQ(dm->Magaza(QStringLiteral("o'zel/1")), QStringLiteral("001"));
    EXPECT_EQ(dm->KayitMagaza(QStringLiteral("ayse")), QStringLiteral("003,004"));
    EXPECT_EQ(dm->KayitMagaza(QStringLiteral("o'zel/1")), QStringLiteral("1=1"));
    EXPECT_EQ(TDm::MagazaKodLike(dm->KayitMagaza(QStringLiteral("ayse"))), QStringLiteral("( magaza_kod='003' or magaza_kod='004')"));

    dm->glbKullaniciAdi = QStringLiteral("ayse");
    QStringList gosterilen;
    acilinca([&](QWidget* w) {
        auto* g = w->findChild<QTreeView*>();
        ASSERT_NE(g, nullptr);
        for (int r = 0; r < g->model()->rowCount(); ++r)
            gosterilen << g->model()->index(r, 1).data().toString();
        g->setCurrentIndex(g->model()->index(1, 0));
        QTest::mouseClick(cocuk<QPushButton>(w, "BtnTamam"), Qt::LeftButton);
    });
    EXPECT_EQ(dm->Magaza(QStringLiteral("ayse")), QStringLiteral("004"));
    EXPECT_EQ(gosterilen, (QStringList{QStringLiteral("ALSANCAK"), QStringLiteral("BORNOVA")}));

    EXPECT_TRUE(dm->FasoncuIstasyonKontrol(QStringLiteral("C1"), QStringLiteral("I1"), QStringLiteral("P1")));
    EXPECT_FALSE(dm->FasoncuIstasyonKontrol(QStringLiteral("C1"), QStringLiteral("I2"), QStringLiteral("P1")));
    EXPECT_FALSE(dm->FasoncuIstasyonKontrol(QStringLiteral("C1' or '1'='1"), QStringLiteral("I1"), QStringLiteral("P1")));
}

TEST(TerminalYardimcilari, TextAndNumberHelpers)
{
    struct Metin {
        QString cevap;
        const char* beklenen;
    };
    const Metin metinler[] = {
        {TDm::SifirliYasla(QStringLiteral("7"), 3, u'L'), "700"},
        {TDm::SifirliYasla(QStringLiteral("42"), 7, u'R'), "0000042"},
        {TDm::SifirliYasla(QStringLiteral("123456789"), 7, u'R'), "1234567"},
        {TDm::SifirliYasla(QStringLiteral("12"), 4, u'L'), "1200"},
        {TDm::Karakter(QStringLiteral("ab"), 3), "ababab"},
        {TDm::Karakter(QStringLiteral("ab"), 0), ""},
        {TDm::Karakter(QStringLiteral("ab"), -2), ""},
        {TDm::MagazaKodLike(QStringLiteral("003,004")), "( magaza_kod='003' or magaza_kod='004')"},
        {TDm::MagazaKodLike(QStringLiteral("1=1")), "1=1"},
        {TDm::MagazaKodLike(QStringLiteral("o'1")), "( magaza_kod='o''1')"},
    };
    for (const Metin& m : metinler)
        EXPECT_EQ(m.cevap, u8(m.beklenen));
    EXPECT_DOUBLE_EQ(TDm::Round2(3.141592), 3.14159);
    EXPECT_DOUBLE_EQ(TDm::Round2(1.234567), 1.23457);
    EXPECT_DOUBLE_EQ(TDm::Round2(2.0000049), 2);
    EXPECT_DOUBLE_EQ(TDm::Round2(-1.234567), -1.23457);
}
