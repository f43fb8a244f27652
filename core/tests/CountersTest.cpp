#include "core/Dm.h"
#include "platform/testing/TestDb.h"

#include <QProcess>
#include <QSet>
#include <gtest/gtest.h>
#include <functional>
#include <future>
#include <thread>
#include <utility>

using namespace talvo;
using talvo::testing::TempCompanyDb;

namespace {

class CountersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dm = std::make_unique<TDm>();
        dm->openConnections(company.params());
    }
    qint64 stored(const QString& key)
    {
        return dm->DbBaglanti
            .scalar(QStringLiteral("SELECT referans FROM referanslar WHERE tabloadi = :k"), {{QStringLiteral("k"), key}})
            .toLongLong();
    }
    void setCounter(const QString& key, qint64 v)
    {
        dm->DbWrite.exec(QStringLiteral("UPDATE referanslar SET referans = :v WHERE tabloadi = :k"),
                         {{QStringLiteral("k"), key}, {QStringLiteral("v"), v}});
    }

    TempCompanyDb company;
    std::unique_ptr<TDm> dm;
};

} // namespace

TEST_F(CountersTest, ProposalIsStoredPlusOneAndReservesNothing)
{
    setCounter(QStringLiteral("SevkHareketNo"), 41);
    EXPECT_EQ(dm->HareketNoOku(QStringLiteral("SevkHareketNo")), QStringLiteral("42"));
    EXPECT_EQ(dm->HareketNoOku(QStringLiteral("SevkHareketNo")), QStringLiteral("42"));
    // keys are exact: another letter case is another counter
    EXPECT_EQ(dm->HareketNoOku(QStringLiteral("sevkhareketno")), QStringLiteral("1"));
}

TEST_F(CountersTest, StoreKeepsTheNumberRollsBackAndNeverMovesBack)
{
    const QString key = QStringLiteral("MalGirisHareketNo");
    dm->DbWrite.exec(QStringLiteral("UPDATE referanslar SET aciklama = 'x' WHERE tabloadi = :k"),
                     {{QStringLiteral("k"), key}});
    dm->writeTransaction([&] { dm->HareketNoGuncelle(key, 42); });
    EXPECT_EQ(stored(key), 42);
    EXPECT_EQ(dm->DbBaglanti
                  .scalar(QStringLiteral("SELECT aciklama FROM referanslar WHERE tabloadi = :k"),
                          {{QStringLiteral("k"), key}})
                  .toString(),
              QString());

    EXPECT_THROW(dm->writeTransaction([&] {
        dm->HareketNoGuncelle(key, 50);
        throw Error(QStringLiteral("kayıt bozuldu"));
    }),
                 Error);
    EXPECT_EQ(stored(key), 42);

    dm->writeTransaction([&] { dm->HareketNoGuncelle(key, 7); });
    EXPECT_EQ(stored(key), 42);
}

TEST_F(CountersTest, DrawCreatesAMissingRowAndCounts)
{
    const QString key = QStringLiteral("YeniSayac");
    qint64 a = 0, b = 0;
    dm->writeTransaction([&] { a = dm->HareketNoAl(key); });
    dm->writeTransaction([&] { b = dm->HareketNoAl(key); });
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(dm->HareketNoOku(key), QStringLiteral("3"));

    // a rolled-back save gives its number back
    EXPECT_THROW(dm->writeTransaction([&] {
        dm->HareketNoAl(key);
        throw Abort();
    }),
                 Abort);
    EXPECT_EQ(stored(key), 2);
}

// Two workstations drawing the same counter at once never get the same number.
TEST_F(CountersTest, ParallelDrawsOnTwoConnectionsAreUnique)
{
    const QString key = QStringLiteral("SatisFaturasi");
    constexpr int kPerSession = 60;
    std::vector<qint64> got[2];
    std::string failure[2];
    auto worker = [&](int idx) {
        try {
            TDm session;
            session.openConnections(company.params());
            for (int i = 0; i < kPerSession; ++i) {
                session.writeTransaction([&] { got[idx].push_back(session.HareketNoAl(key)); });
                std::this_thread::sleep_for(std::chrono::milliseconds(1 + i % 3));
            }
        } catch (const Error& e) {
            failure[idx] = e.message().toStdString();
        }
    };
    std::thread t1(worker, 0), t2(worker, 1);
    t1.join();
    t2.join();
    ASSERT_EQ(failure[0], "");
    ASSERT_EQ(failure[1], "");
    QSet<qint64> all;
    for (auto& v : got) {
        EXPECT_EQ(int(v.size()), kPerSession);
        for (qint64 n : v)
            all.insert(n);
    }
    EXPECT_EQ(all.size(), 2 * kPerSession);
    EXPECT_EQ(stored(key), 2 * kPerSession);
}

// Two programs open one embedded database at once (the engine runs shared, not exclusive).
TEST_F(CountersTest, SecondProcessOpensTheSameEmbeddedDatabase)
{
    dm->DbWrite.startTransaction();
    dm->HareketNoAl(QStringLiteral("KasaIslemNo"));
    QProcess p;
    p.start(QStringLiteral(TALVO_DBTOOL), {QStringLiteral("update"), company.path(), QStringLiteral("company")});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    dm->DbWrite.commit();
}

namespace {

// Runs `fn` on a thread of its own; `ready` is set by the thread through the promise.
std::thread beside(const std::function<void(std::promise<void>&)>& fn, std::future<void>* ready)
{
    auto p = std::make_shared<std::promise<void>>();
    *ready = p->get_future();
    return std::thread([fn, p] { fn(*p); });
}

// One kind of save: draws `sayaclar` in the order given, each once.
std::vector<qint64> ciz(TDm& dm, const QStringList& sayaclar)
{
    std::vector<qint64> n;
    dm.writeTransaction([&] {
        n.clear();
        for (const QString& s : sayaclar)
            n.push_back(dm.HareketNoAl(s));
    });
    return n;
}

} // namespace

// A save that draws a counter another workstation's save holds waits for that save, then
// draws the next number in the same transaction: no retry of the whole save.
TEST_F(CountersTest, ASaveWaitsForTheSaveHoldingItsCounterAndTakesTheNextNumber)
{
    const QString key = QStringLiteral("SatisFaturasi");
    EXPECT_EQ(ciz(*dm, {key}), std::vector<qint64>{1});   // the kind's counters, learnt

    std::future<void> drawn;
    std::thread other = beside(
        [&](std::promise<void>& signal) {
            TDm session;
            session.openConnections(company.params());
            session.writeTransaction([&] {
                session.HareketNoAl(key);
                signal.set_value();
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
            });
        },
        &drawn);
    drawn.wait();
    EXPECT_EQ(ciz(*dm, {key}), std::vector<qint64>{3});
    other.join();
    EXPECT_EQ(dm->writeRetries(), 0);
    EXPECT_GE(dm->counterWaits(), 1);
    EXPECT_EQ(stored(key), 3);
}

// Saves that draw no common counter never wait for each other: this one ends while the other
// still holds its counter (it would wait for that one until the other gives up otherwise),
// also when the same place of saving drew that counter before for another kind of document.
TEST_F(CountersTest, SavesOfOtherCountersDoNotWaitForEachOther)
{
    EXPECT_EQ(ciz(*dm, {QStringLiteral("IstasyonHareketNo")}), std::vector<qint64>{1});
    std::promise<void> bitti;
    std::future<void> drawn;
    bool bekledi = false;
    std::thread other = beside(
        [&, son = bitti.get_future().share()](std::promise<void>& signal) {
            TDm session;
            session.openConnections(company.params());
            session.writeTransaction([&] {
                session.HareketNoAl(QStringLiteral("IstasyonHareketNo"));
                signal.set_value();
                bekledi = son.wait_for(std::chrono::seconds(20)) != std::future_status::ready;
            });
        },
        &drawn);
    drawn.wait();
    EXPECT_EQ(ciz(*dm, {QStringLiteral("KasaIslemNo"), QStringLiteral("OnMhsFis"), QStringLiteral("CariHareket")}),
              (std::vector<qint64>{1, 1, 1}));
    bitti.set_value();
    other.join();
    EXPECT_FALSE(bekledi) << "the save waited for an unrelated one";
    EXPECT_EQ(stored(QStringLiteral("IstasyonHareketNo")), 2);
}

// A save takes its counters at its start in key order, whatever order its work draws them
// in: waiting for one, it holds none that comes after it, so two saves never wait for each
// other in a circle.
TEST_F(CountersTest, ASaveTakesItsCountersInKeyOrderBeforeItsWork)
{
    const QString a = QStringLiteral("ASayac"), z = QStringLiteral("ZSayac");
    EXPECT_EQ(ciz(*dm, {z, a}), (std::vector<qint64>{1, 1}));   // learnt, drawn once each

    // another save holds A
    std::promise<void> birak;
    std::future<void> tutuyor;
    std::thread other = beside(
        [&, son = birak.get_future().share()](std::promise<void>& signal) {
            TDm session;
            session.openConnections(company.params());
            session.writeTransaction([&] {
                session.HareketNoAl(a);
                signal.set_value();
                son.wait_for(std::chrono::seconds(20));
            });
        },
        &tutuyor);
    tutuyor.wait();
    const qint64 baglanti =
        dm->DbWrite.scalar(QStringLiteral("SELECT current_connection FROM rdb$database")).toLongLong();
    std::vector<qint64> bizim;
    std::thread save([&] { bizim = ciz(*dm, {z, a}); });

    // once this save waits for A, it holds nothing after A: another writer gets Z at once
    DbConnection bak(QStringLiteral("bak"));
    bak.open(company.params());
    bool bekliyor = false;
    for (int i = 0; i < 200 && !bekliyor; ++i) {
        bekliyor = bak.scalar(QStringLiteral("SELECT count(*) FROM mon$statements WHERE mon$attachment_id = :b "
                                             "AND mon$state = 1 AND mon$sql_text CONTAINING 'referanslar'"),
                              {{QStringLiteral("b"), baglanti}})
                       .toInt() > 0;
        if (!bekliyor)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    EXPECT_TRUE(bekliyor);
    DbConnection yazan(QStringLiteral("yazan"));
    yazan.setTransactionOptions(TransactionOptions{.lockTimeoutSec = 0});
    yazan.open(company.params());
    yazan.startTransaction();
    EXPECT_EQ(yazan.exec(QStringLiteral("UPDATE referanslar SET aciklama = 'x' WHERE tabloadi = :k"),
                         {{QStringLiteral("k"), z}}),
              1);
    yazan.commit();

    birak.set_value();
    other.join();
    save.join();
    EXPECT_EQ(bizim, (std::vector<qint64>{2, 3}));
    EXPECT_EQ(dm->writeRetries(), 0);
}

// A counter held past the bound: the save is rolled back and refused with the message,
// nothing of it stays.
TEST_F(CountersTest, ASaveThatCannotGetItsCounterIsRefusedWithinTheBound)
{
    const QString key = QStringLiteral("SayimFisiHareketNo");
    DbConnection raw(QStringLiteral("outside"));
    raw.open(company.params());
    raw.startTransaction();
    raw.exec(QStringLiteral("UPDATE referanslar SET referans = referans + 1 WHERE tabloadi = :k"),
             {{QStringLiteral("k"), key}});
    try {
        dm->writeTransaction([&] {
            dm->DbWrite.exec(QStringLiteral("UPDATE referanslar SET aciklama = 'yazildi' WHERE tabloadi = 'OnMhsFis'"));
            dm->HareketNoAl(key);
        });
        ADD_FAILURE() << "not refused";
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), DbErrorKind::UpdateConflict);
        EXPECT_EQ(e.message(), TDm::kKayitBekliyor);
    }
    raw.rollback();
    EXPECT_EQ(stored(key), 0);
    EXPECT_EQ(dm->DbBaglanti.scalar(QStringLiteral("SELECT aciklama FROM referanslar WHERE tabloadi = 'OnMhsFis'"))
                  .toString(),
              QString());
}

// Reads of the counters during a save, on this session's read connection and on another
// session's, return at once with the committed value.
TEST_F(CountersTest, ReadsOfTheCountersDuringASaveReturnAtOnce)
{
    const QString key = QStringLiteral("KasaIslemNo");
    setCounter(key, 10);
    TDm baska;
    baska.openConnections(company.params());
    QString buradan, oradan;
    qint64 sayi = 0;
    dm->writeTransaction([&] {
        dm->HareketNoAl(key);
        buradan = dm->HareketNoOku(key);
        oradan = baska.HareketNoOku(key);
        sayi = baska.DbBaglanti.scalar(QStringLiteral("SELECT count(*) FROM referanslar")).toLongLong();
    });
    EXPECT_EQ(buradan, QStringLiteral("11"));
    EXPECT_EQ(oradan, QStringLiteral("11"));
    EXPECT_GT(sayi, 40);
    EXPECT_EQ(baska.HareketNoOku(key), QStringLiteral("12"));
}
