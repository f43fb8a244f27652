#include "core/Dm.h"
#include "platform/testing/TestDb.h"

#include <QProcess>
#include <QSet>
#include <gtest/gtest.h>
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

// Saves take turns: one that comes while another workstation's save runs waits for it and
// then sees its number, without a conflict. A writer outside the turns that changes the
// counter during a save makes it conflict once; the save runs again and gets through.
TEST_F(CountersTest, SavesTakeTurnsAndAConflictFromOutsideIsRetried)
{
    const QString key = QStringLiteral("SatisFaturasi");
    const auto runBeside = [&](const std::function<void(std::promise<void>&)>& fn, std::future<void>* ready) {
        auto p = std::make_shared<std::promise<void>>();
        *ready = p->get_future();
        return std::thread([fn, p] { fn(*p); });
    };

    std::future<void> drawn;
    std::thread other = runBeside(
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
    qint64 n = 0;
    dm->writeTransaction([&] { n = dm->HareketNoAl(key); });
    other.join();
    EXPECT_EQ(n, 2);
    EXPECT_EQ(dm->writeRetries(), 0);

    // a plain transaction of another program, outside the turns, commits a new counter value
    // after this save's transaction began
    std::promise<void> saveStarted;
    bool signalled = false;
    std::future<void> locked;
    std::thread outside = runBeside(
        [&, started = saveStarted.get_future().share()](std::promise<void>& updated) {
            DbConnection raw(QStringLiteral("outside"));
            raw.open(company.params());
            raw.startTransaction();
            raw.exec(QStringLiteral("UPDATE referanslar SET referans = referans + 1 WHERE tabloadi = :k"),
                     {{QStringLiteral("k"), key}});
            updated.set_value();
            started.wait();
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            raw.commit();
        },
        &locked);
    locked.wait();
    dm->writeTransaction([&] {
        if (!std::exchange(signalled, true))
            saveStarted.set_value();
        n = dm->HareketNoAl(key);
    });
    outside.join();
    EXPECT_EQ(n, 4);
    EXPECT_EQ(dm->writeRetries(), 1);
    EXPECT_EQ(stored(key), 4);
}
