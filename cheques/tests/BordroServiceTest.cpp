/*
 * Checks how cheque bordros are read, moved, given back and deleted, against the fixture's
 * database. A bordro is a header in om_hr_bascek with a position row for each cheque in
 * om_hr_detcekgiris, where sondurum 1 marks the row as current. The cases that write go through
 * the service inside a write transaction and then look at the tables with plain SQL, so a wrong
 * write cannot hide behind the service's own reading.
 */
#include "CekFixture.h"
#include "cheques/BordroService.h"
#include "platform/Database.h"

using namespace talvo;
using talvo::testing::CekFixture;

namespace {

class BordroServiceTest : public CekFixture {
protected:
    // One position row as a map from lower-case column name to value, so the checks do not depend
    // on the letter case the driver reports. When no row matches, the map is empty and a lookup
    // gives an invalid QVariant.
    QVariantMap satir(qint64 bordro, const char* belge)
    {
        SqlQuery q = dm->DbBaglanti.query(QStringLiteral("select * from om_hr_detcekgiris where bordrono = :b and belgeno = :e"));
        q.bind(QStringLiteral("b"), bordro).bind(QStringLiteral("e"), QLatin1String(belge)).exec();
        QVariantMap m;
        if (q.next())
            for (const QString& c : q.columnNames())
                m.insert(c.toLower(), q.value(c));
        return m;
    }
};

} // namespace

TEST_F(BordroServiceTest, ReadsALiveBordroOfItsKindWithinTheRightsAndItsRowsInOrder)
{
    // The pairs are document number and sondurum. Bordro 300 is left with the default rates, which
    // is where the 33 expected for kur2 comes from; 302 gives its rates only to reach the last
    // argument, which marks it deleted.
    alim(300, "101.01.00001", "M0005", "EUR", {{"M405", 1}, {"M409", 0}});
    alim(301, "101.01.00002", "M0005", "TL", {{"M410", 1}});
    alim(302, "101.01.00001", "M0005", "TL", {{"M411", 1}}, 30, 33, 39, 1);
    BordroService alimlar(*dm, *cekTuru(0));
    const std::optional<Bordro> b = alimlar.oku(300);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->gittigi, "101.01.00001");
    EXPECT_EQ(b->geldigi, "M0005");
    EXPECT_DOUBLE_EQ(b->kur2, 33);
    ASSERT_EQ(b->satirlar.size(), 2);
    EXPECT_EQ(b->satirlar[1].belgeNo, "M409");
    EXPECT_EQ(b->satirlar[1].sonDurum, 0);
    EXPECT_FALSE(alimlar.oku(302)) << "deleted";
    EXPECT_FALSE(BordroService(*dm, *cekTuru(3)).oku(300)) << "another kind";
    EXPECT_EQ(alimlar.numaralar(), (QList<qint64>{300, 301}));

    // a user with the cheque card of 101.01.00002 only
    dm->glbKullaniciAdi = QStringLiteral("ayse");
    // With CekRoot at 0 the account list on the next line decides. Bordro 300 lies on
    // 101.01.00001, which is not listed, so it drops out of both the read and the number list.
    dm->CekRoot = 0;
    dm->SLCekKartYetki = {QStringLiteral("101.01.00002")};
    EXPECT_FALSE(alimlar.oku(300));
    EXPECT_TRUE(alimlar.oku(301));
    EXPECT_EQ(alimlar.numaralar(), (QList<qint64>{301}));
    // The search runs as SQL of its own, so the account limit has to be inside its text as well.
    EXPECT_TRUE(alimlar.aramaSql().contains(QStringLiteral("101.01.00002")));
}

TEST_F(BordroServiceTest, TheGuardedRetireMovesACheckOnceAndTheRestoreGivesItBack)
{
    alim(300, "101.01.00001", "M0005", "TL", {{"M405", 1}, {"M406", 1}});
    const BordroTuru& iade = *cekTuru(3);
    BordroService s(*dm, iade);
    // Just the fields the retire is checked by: the number and gittigi end up in the moved row as
    // sonbordrono and sonyerhesapno.
    Bordro b;
    b.bordroNo = 320;
    b.id = BordroService::yeniGuid();
    b.gittigi = QStringLiteral("M0005");
    // 32 hex digits, 4 hyphens and 2 braces make 38 characters.
    EXPECT_EQ(b.id.size(), 38);
    EXPECT_TRUE(b.id.startsWith(u'{') && b.id.endsWith(u'}'));
    EXPECT_EQ(b.id, b.id.toUpper());

    // Gives the message of the Error thrown, or an empty string when nothing was thrown, so a
    // missing refusal fails the check on the cheque number.
    const auto hata = [](auto f) {
        try {
            f();
        } catch (const Error& e) {
            return e.message();
        }
        return QString();
    };
    // The account, Drm and currency passed here state where the cheque is expected to be now; they
    // are conditions of the move, not new values. The new place IADE and the column iadebordrono
    // come from the kind row.
    dm->writeTransaction([&] {
        s.kaynagiEmekliEt(300, QStringLiteral("M405"), QStringLiteral("101.01.00001"), QStringLiteral("1"),
                          QStringLiteral("TL"), b, QStringLiteral("77"));
    });
    QVariantMap r = satir(300, "M405");
    EXPECT_EQ(r.value("sondurum").toInt(), 0);
    EXPECT_EQ(r.value("sonyerno").toString(), "IADE");
    EXPECT_EQ(r.value("sonyerhesapno").toString(), "M0005");
    EXPECT_EQ(r.value("sonbordrono").toLongLong(), 320);
    EXPECT_EQ(r.value("iadebordrono").toLongLong(), 320);
    EXPECT_EQ(r.value("sonlink_carihareketno").toString(), "77");

    // moved already, at another place, under another Drm or currency: nothing changes
    for (const auto& [belge, hesap, drm, pb] :
         {std::tuple{"M405", "101.01.00001", "1", "TL"}, {"M406", "101.01.00002", "1", "TL"},
          {"M406", "101.01.00001", "2", "TL"}, {"M406", "101.01.00001", "1", "USD"}}) {
        // M405 is correct in every field but no longer current after the first move. The three
        // M406 attempts each have one wrong condition, so each condition is shown to refuse by
        // itself, and the message names the cheque.
        const QString m = hata([&] {
            dm->writeTransaction([&] {
                s.kaynagiEmekliEt(300, QLatin1String(belge), QLatin1String(hesap), QLatin1String(drm), QLatin1String(pb),
                                  b, QStringLiteral("0"));
            });
        });
        EXPECT_TRUE(m.contains(QLatin1String(belge))) << m.toStdString();
    }
    EXPECT_EQ(satir(300, "M406").value("sondurum").toInt(), 1);

    // The give-back names the bordro that retired the row, 320. It sets sonbordrono back to the
    // row's own bordro, 300, and clears iadebordrono and the ledger link.
    dm->writeTransaction([&] {
        s.kaynagiGeriAl(300, QStringLiteral("M405"), QStringLiteral("PORTFOY"), QStringLiteral("101.01.00001"),
                         b.bordroNo);
    });
    r = satir(300, "M405");
    EXPECT_EQ(r.value("sondurum").toInt(), 1);
    EXPECT_EQ(r.value("sonyerno").toString(), "PORTFOY");
    EXPECT_EQ(r.value("sonyerhesapno").toString(), "101.01.00001");
    EXPECT_EQ(r.value("sonbordrono").toLongLong(), 300);
    EXPECT_EQ(r.value("iadebordrono").toLongLong(), 0);
    EXPECT_EQ(r.value("sonlink_carihareketno").toString(), "0");
    // given back once: a second give-back (a stale change of the same bordro) finds no row it retired
    const QString m = hata([&] {
        // A different place is passed on purpose: had the second give-back gone through, the row
        // would read CIRO and not PORTFOY.
        dm->writeTransaction([&] {
            s.kaynagiGeriAl(300, QStringLiteral("M405"), QStringLiteral("CIRO"), QStringLiteral("320.01.00001"),
                            b.bordroNo);
        });
    });
    EXPECT_TRUE(m.contains(QLatin1String("M405"))) << m.toStdString();
    EXPECT_EQ(satir(300, "M405").value("sonyerno").toString(), "PORTFOY");
}

TEST_F(BordroServiceTest, WritesAndTheCurrentPositionQuerySkipRowsOfDeletedBordros)
{
    const BordroTuru& alimTuru = *cekTuru(0);
    BordroService s(*dm, alimTuru);
    Bordro b;
    b.bordroNo = 500;
    b.id = BordroService::yeniGuid();
    b.geldigi = QStringLiteral("M0005");
    b.gittigi = QStringLiteral("101.01.00001");
    b.tarih = b.dtarih = QDate(2026, 12, 10);
    b.dsaat = QTime(9, 30);
    b.drm = QStringLiteral("1");
    b.kur1 = 32;
    b.kur2 = 36;
    b.kur3 = 41;
    BordroSatiri l;
    l.siraNo = 1;
    l.belgeNo = QStringLiteral("M700");
    l.cekNo = QStringLiteral("A1");
    l.tutar = 250;
    l.cariPb = QStringLiteral("TL");
    l.cariKur = 1;
    l.sonYerNo = QStringLiteral("PORTFOY");
    l.sonYerHesapNo = b.gittigi;
    // Header, position row and exit row are written in one transaction, so a failure in one leaves
    // no half bordro.
    dm->writeTransaction([&] {
        s.basEkle(b);
        s.konumEkle(b, l);
        s.cikisEkle(b, l, QStringLiteral("TL"), 1);
    });
    // The caller supplies the condition on the alias d and binds its placeholder; wrapping the
    // query in a count shows whether M700 still has a current position.
    const QString guncel = BordroService::guncelKonumSql(cekAraci(), QStringLiteral("d.belgeno = :belge"));
    const auto say = [&] {
        SqlQuery q = dm->DbBaglanti.query(QStringLiteral("select count(*) from (") + guncel + QStringLiteral(")"));
        q.bind(QStringLiteral("belge"), QStringLiteral("M700")).exec();
        q.next();
        return q.value(0).toInt();
    };
    EXPECT_EQ(say(), 1);
    EXPECT_EQ(scalar("select id from om_hr_detcekcikis where bordrono = 500").toString(), b.id);
    EXPECT_EQ(scalar("select syskullanici from om_hr_bascek where bordrono = 500").toString(), "Talvo");

    b.aciklama = QStringLiteral("değişti");
    dm->writeTransaction([&] { s.basGuncelle(b); });
    EXPECT_EQ(scalar("select aciklama from om_hr_bascek where bordrono = 500").toString(), QStringLiteral("değişti"));

    // The delete marks the header and leaves the position row with sondurum 1. A query that looked
    // at sondurum alone would still find the cheque, so the header has to be tested too.
    dm->writeTransaction([&] { s.basSil(500); });
    EXPECT_EQ(say(), 0) << "the rows stay current but their bordro is deleted";
    EXPECT_EQ(scalar("select count(*) from om_hr_detcekgiris where bordrono = 500 and sondurum = 1").toInt(), 1);
    EXPECT_EQ(scalar("select deluser from om_hr_bascek where bordrono = 500").toString(), "Talvo");
    // A deleted header accepts neither a second delete nor a change; both must throw, not pass
    // silently with no row touched.
    EXPECT_THROW(dm->writeTransaction([&] { s.basSil(500); }), Error);
    EXPECT_THROW(dm->writeTransaction([&] { s.basGuncelle(b); }), Error);

    // These two remove the rows for real, and they work although the header is already marked
    // deleted.
    dm->writeTransaction([&] {
        s.konumlariSil(500);
        s.cikislariSil(500);
    });
    EXPECT_EQ(scalar("select count(*) from om_hr_detcekgiris where bordrono = 500").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from om_hr_detcekcikis where bordrono = 500").toInt(), 0);
}
