// The one change check: a claim with the loaded change number moves it on and locks the
// header; a copy older than the stored document, or one of a document deleted (marked or gone),
// writes nothing and says which; the document's own locks speak before the stale copy.
#include "core/DegisiklikDenetimi.h"
#include "core/Dm.h"
#include "platform/testing/TestDb.h"

#include <gtest/gtest.h>
#include <functional>

using namespace talvo;
using talvo::testing::TempCompanyDb;

namespace {

const QString kFaturali = QStringLiteral("Faturalanmış Hareketlerde İşlem Yapılamaz!");

class DegisiklikDenetimiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dm = std::make_unique<TDm>();
        dm->openConnections(company.params());
    }
    // One despatch header with its stored change number, invoice link and deletion mark.
    void baslik(qint64 no, qint64 degisiklik, qint64 link, int silindi)
    {
        dm->DbWrite.exec(QStringLiteral("insert into sss_hr_bassevk (hareketno, degisiklikno, link_faturasistemno, "
                                        "silindi, aciklama) values (:h, :d, :l, :s, 'ilk')"),
                         {{QStringLiteral("h"), no},
                          {QStringLiteral("d"), degisiklik},
                          {QStringLiteral("l"), link},
                          {QStringLiteral("s"), silindi}});
    }
    QString aciklama(qint64 no)
    {
        return dm->DbBaglanti
            .scalar(QStringLiteral("select aciklama || '/' || degisiklikno from sss_hr_bassevk where hareketno = :h"),
                    {{QStringLiteral("h"), no}})
            .toString();
    }
    static SaklananBelge belge(qint64 no)
    {
        return {QStringLiteral("sss_hr_bassevk"), QStringLiteral("hareketno = :h"), {{QStringLiteral("h"), no}}};
    }

    TempCompanyDb company;
    std::unique_ptr<TDm> dm;
};

TEST_F(DegisiklikDenetimiTest, TheClaimMovesTheNumberOnOrSaysWhyNothingWasWritten)
{
    baslik(1, 4, 0, 0);    // as loaded with 4
    baslik(2, 5, 0, 0);    // changed since (loaded with 4)
    baslik(3, 5, 0, 1);    // deleted since
    baslik(5, 5, 77, 0);   // changed and invoiced since
    baslik(6, 4, 77, 0);   // invoiced, the copy otherwise current
    // the claim of an invoiced despatch is refused by its own lock, a stale copy only after it
    qint64 simdiki = 0;
    BelgeTalebi t;
    t.kosul = QStringLiteral("coalesce(link_faturasistemno, 0) = 0");
    t.set = QStringLiteral("aciklama = :a");
    t.degerler = {{QStringLiteral("a"), QStringLiteral("ikinci")}};
    t.kilitler = [&] {
        if (dm->DbWrite
                .scalar(QStringLiteral("select link_faturasistemno from sss_hr_bassevk where hareketno = :h"),
                        {{QStringLiteral("h"), simdiki}})
                .toLongLong() != 0)
            throw Error(kFaturali);
    };
    struct {
        qint64 no;
        QString mesaj;   // empty: claimed
    } const durumlar[] = {
        {1, {}}, {2, kBelgeDegistirildi}, {3, kBelgeSilindi}, {4, kBelgeSilindi}, {5, kFaturali}, {6, kFaturali},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.no);
        const QString once = aciklama(d.no);
        qint64 yeni = -1;
        try {
            simdiki = d.no;
            dm->writeTransaction([&] { yeni = belgeyiSahiplen(dm->DbWrite, belge(d.no), 4, t); });
            EXPECT_TRUE(d.mesaj.isEmpty()) << "claimed";
            EXPECT_EQ(yeni, 5);
            EXPECT_EQ(aciklama(d.no), QStringLiteral("ikinci/5"));
        } catch (const Error& e) {
            EXPECT_EQ(e.message().toStdString(), d.mesaj.toStdString());
            EXPECT_EQ(aciklama(d.no), once);
        }
    }
    // the claimed copy is the old one now: a second save from it is refused
    EXPECT_THROW(dm->writeTransaction([&] { belgeyiSahiplen(dm->DbWrite, belge(1), 4, t); }), Error);
    EXPECT_EQ(degisiklikNo(dm->DbBaglanti, belge(1)), 5);
    EXPECT_EQ(degisiklikNo(dm->DbBaglanti, belge(3)), -1) << "a deleted document has no number to load";
}

TEST_F(DegisiklikDenetimiTest, ADocumentOfSeveralRowsIsClaimedWholeAndAnEngineRefusesInItsOwnType)
{
    for (int sira = 1; sira <= 3; ++sira)
        dm->DbWrite.exec(QStringLiteral("insert into tek_hr_basuretimemrikapatma (kokueno, modelkod, sirano, "
                                        "degisiklikno) values (9, 'M', :s, 2)"),
                         {{QStringLiteral("s"), sira}});
    SaklananBelge kapanis{QStringLiteral("tek_hr_basuretimemrikapatma"), QStringLiteral("kokueno = 9 and modelkod = 'M'"),
                          {}, QString()};
    // one row per document is the rule: a key naming three is refused unless the document says so
    EXPECT_THROW(dm->writeTransaction([&] { belgeyiSahiplen(dm->DbWrite, kapanis, 2); }), Error);
    kapanis.tekSatir = false;
    dm->writeTransaction([&] { EXPECT_EQ(belgeyiSahiplen(dm->DbWrite, kapanis, 2), 3); });
    EXPECT_EQ(dm->DbBaglanti
                  .scalar(QStringLiteral("select count(*) from tek_hr_basuretimemrikapatma where degisiklikno = 3"))
                  .toInt(),
              3);
    struct Red : Error {
        using Error::Error;
    };
    BelgeTalebi t;
    t.red = [](const QString& m) { throw Red(m); };
    EXPECT_THROW(dm->writeTransaction([&] { belgeyiSahiplen(dm->DbWrite, kapanis, 2, t); }), Red);
    dm->DbWrite.exec(QStringLiteral("delete from tek_hr_basuretimemrikapatma"));
    try {
        dm->writeTransaction([&] { belgeyiSahiplen(dm->DbWrite, kapanis, 3, t); });
        ADD_FAILURE() << "claimed a closing that is gone";
    } catch (const Red& e) {
        EXPECT_EQ(e.message(), kBelgeSilindi);
    }
}

} // namespace
