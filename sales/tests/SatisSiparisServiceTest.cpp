/*
 * Checks how sales orders and sales offers are saved, read, changed and deleted, working on a test
 * database. One service class handles both documents, and the type given to its constructor
 * decides which tables and counter it uses. Results are read back with plain SQL as well as
 * through the service, so a wrong row shows up directly. Changes made elsewhere in the meantime,
 * such as a delivered quantity or a moved counter, are written by SQL between two service calls.
 * The last two tests leave the service aside and cover the unique line number and the schema
 * script that renumbers old lines.
 */
#include "core/Dm.h"
#include "core/tests/DegisiklikNo.h"
#include "platform/Database.h"
#include "purchasing/tests/SiparisOrnekleri.h"
#include "sales/SatisSiparisService.h"
#include "schema/SchemaUpdater.h"
#include "stock/movements/tests/StokTestOrtami.h"

#include <QRegularExpression>

using namespace talvo;
using talvo::stoktest::StokOrtami;

namespace {

class SatisSiparisServiceTest : public StokOrtami {
protected:
    void SetUp() override
    {
        StokOrtami::SetUp();
        // A counter holds the last number given, not the next one: from 120 the first order gets
        // 121, and from 40 the first offer gets 41.
        sayac("SatisSiparisNo", 120);
        sayac("SatisSiparisTeklifNo", 40);
    }
    static SiparisKalemi satir(int sira, double miktar, double fiyat, int kdv = 0)
    {
        return siparistest::satir(sira, miktar, fiyat, "TL", kdv);
    }
    static Siparis siparis(QList<SiparisKalemi> satirlar, const char* cari = "M0007")
    {
        return siparistest::siparis(std::move(satirlar), cari);
    }
    // Gives the text of the refusal, or an empty string when the save went through. The order is
    // taken by value, so a trial save does not change the caller's copy.
    static QString red(SiparisService& sv, Siparis s, bool yeni = true)
    {
        return siparistest::red(sv, std::move(s), yeni);
    }
    // Offer 15 of M0007: lines 1 and 2 in the given states.
    void teklif(int durum1, int durum2)
    {
        // Order lines point back to an offer by its number and line number, so the tests that use
        // this offer set 15 with 1 or 2 on their lines.
        exec("insert into sss_hr_bassatisteklif (hareketno, carino, tarih, sip_durum) values (15, 'M0007', current_date, 0)");
        exec("insert into sss_hr_detsatisteklif (hareketno, sirano, stokkod, miktar, sipdurum) values (15, 1, 'X', 1, :d)",
             {{"d", durum1}});
        exec("insert into sss_hr_detsatisteklif (hareketno, sirano, stokkod, miktar, sipdurum) values (15, 2, 'Y', 1, :d)",
             {{"d", durum2}});
    }
    int teklifDurumu(int sira)
    {
        return scalar("select sipdurum from sss_hr_detsatisteklif where hareketno=15 and sirano=:s", {{"s", sira}}).toInt();
    }
};

// The number is drawn only when the order is saved. The preview, the failed save and the move of
// the counter by another order each check one way in which a number could be lost or given twice.
TEST_F(SatisSiparisServiceTest, NewOrderDrawsTheNumberInsideTheSaveWithOneGuidAndGrossLines)
{
    SiparisService sv(*dm, satisSiparisTuru());
    // The preview only reads the counter: it answers 121 while the stored value stays at 120.
    EXPECT_EQ(sv.sonrakiNo(), QStringLiteral("121"));
    EXPECT_EQ(sayacDegeri("SatisSiparisNo"), 120);

    // a failure on the header insert (a description longer than its column) leaves nothing
    Siparis hatali = siparis({satir(1, 4, 7.5, 8), satir(2, 1, 10), satir(3, 2, 5)});
    hatali.aciklama = QString(400, QLatin1Char('a'));
    EXPECT_THROW(sv.kaydet(hatali, true), Error);
    // The counter is moved in the same transaction as the rows, so the failed insert takes its
    // step back too and leaves no gap in the numbers.
    EXPECT_EQ(sayacDegeri("SatisSiparisNo"), 120);
    EXPECT_EQ(scalar("select count(*) from sss_hr_detsatissiparis").toInt(), 0);

    // another order came between the preview and this save
    exec("update referanslar set referans=121 where tabloadi='SatisSiparisNo'");
    Siparis s = siparis({satir(1, 4, 7.5, 8), satir(2, 1, 10), satir(3, 2, 5)});
    const qint64 no = sv.kaydet(s, true);
    // The previewed 121 is taken by now, so the save must read the counter again and go on to 122.
    EXPECT_EQ(no, 122);
    EXPECT_EQ(sayacDegeri("SatisSiparisNo"), 122);
    // The save writes the new guid into the caller's order: braces around 36 upper-case
    // hexadecimal digits and hyphens. The header's id and the guid of all three lines must be this
    // same value.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\{[0-9A-F-]{36}\\}$")).match(s.id).hasMatch()) << s.id.toStdString();
    EXPECT_EQ(scalar("select count(*) from sss_hr_detsatissiparis where hareketno=:n and guid=:g",
                     {{"n", no}, {"g", s.id}})
                  .toInt(),
              3);
    EXPECT_EQ(scalar("select id from sss_hr_bassatissiparis where hareketno=:n", {{"n", no}}).toString(), s.id);
    EXPECT_EQ(scalar("select sip_durum from sss_hr_bassatissiparis where hareketno=:n", {{"n", no}}).toInt(), 0);
    // An order that comes from no offer stores the text 0 here, not null, and reads back the same
    // way.
    EXPECT_EQ(scalar("select teklifno from sss_hr_bassatissiparis where hareketno=:n", {{"n", no}}).toString(),
              QStringLiteral("0"));
    EXPECT_EQ(scalar("select satinalmasiparis from sss_hr_bassatissiparis where hareketno=:n", {{"n", no}}).toInt(), 0);
    // 4 at 7.5 with VAT 8: 30 / 2.4 / 32.4
    SqlQuery q = dm->DbBaglanti.query(
        QStringLiteral("select tutar, kdvtutar, toptutar from sss_hr_detsatissiparis where hareketno=:n and sirano=1"));
    q.bind(QStringLiteral("n"), no).exec();
    ASSERT_TRUE(q.next());
    EXPECT_DOUBLE_EQ(q.value(0).toDouble(), 30);
    EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 2.4);
    EXPECT_DOUBLE_EQ(q.value(2).toDouble(), 32.4);

    const std::optional<Siparis> okunan = sv.oku(no);
    ASSERT_TRUE(okunan);
    EXPECT_EQ(okunan->satirlar.size(), 3);
    EXPECT_EQ(okunan->teklifNo, QStringLiteral("0"));
}

// The account may owe 500 USD and 200 USD is already taken by the order dated tomorrow, so 300 USD
// is left. The figures below put that at 9600 TL, or 32 TL for a dollar.
TEST_F(SatisSiparisServiceTest, TheLimitComparesGrossLinesInTheAccountsCurrencyWithLaterOpenOrders)
{
    exec("update om_kr_mskart set siparislimiti=500, defaultpb='USD' where kartno='0007'");
    // The limit and currency were changed directly in the table, so the account list is filled
    // again before the service is used.
    dm->FillCariList();
    // open orders of the account: 200 USD dated the next day, 900 USD the same day
    exec("insert into sss_hr_bassatissiparis (hareketno, carino, tarih, sip_durum) values (90, 'M0007', :t, 0)",
         {{"t", QDate::currentDate().addDays(1)}});
    exec("insert into sss_hr_detsatissiparis (hareketno, sirano, tutar, parabirimi) values (90, 1, 200, 'USD')");
    // If this order of the same day counted, its 900 USD alone would pass the limit and even the
    // last save below would be refused.
    exec("insert into sss_hr_bassatissiparis (hareketno, carino, tarih, sip_durum) values (91, 'M0007', :t, 0)",
         {{"t", QDate::currentDate()}});
    exec("insert into sss_hr_detsatissiparis (hareketno, sirano, tutar, parabirimi) values (91, 1, 900, 'USD')");
    SiparisService sv(*dm, satisSiparisTuru());
    // 9600.32 TL is 300.01 USD, one cent over what is left.
    EXPECT_EQ(red(sv, siparis({satir(1, 1, 9600.32)})), SiparisService::kLimitAsimi);
    // the VAT counts: 8888.89 + 8% is above 9600
    EXPECT_EQ(red(sv, siparis({satir(1, 1, 8888.9, 8)})), SiparisService::kLimitAsimi);
    EXPECT_EQ(sayacDegeri("SatisSiparisNo"), 120);
    // 4800 and 2 times 2400 make exactly 9600 TL. Reaching the limit is allowed; only going over
    // it is refused.
    EXPECT_EQ(red(sv, siparis({satir(1, 1, 4800), satir(2, 2, 2400)})), QString());
    EXPECT_EQ(sayacDegeri("SatisSiparisNo"), 121);
}

TEST_F(SatisSiparisServiceTest, AChangeKeepsWhatDespatchesWroteAndRefusesRemovingDeliveredLines)
{
    SiparisService sv(*dm, satisSiparisTuru());
    Siparis s = siparis({satir(1, 5, 10), satir(2, 6, 10), satir(3, 1, 10)});
    const qint64 no = sv.kaydet(s, true);
    // meanwhile a despatch delivers 4 of line 2
    exec("update sss_hr_detsatissiparis set bmiktar=4, sipdurum=2 where hareketno=:n and sirano=2", {{"n", no}});
    exec("update sss_hr_bassatissiparis set sip_durum=2 where hareketno=:n", {{"n", no}});
    s.aciklama = QStringLiteral("yeni açıklama");
    sv.kaydet(s, false);
    // The save must not write its old copy of the delivered quantity and states over the newer
    // ones in the tables.
    EXPECT_EQ(scalar("select bmiktar from sss_hr_detsatissiparis where hareketno=:n and sirano=2", {{"n", no}}).toInt(), 4);
    EXPECT_EQ(scalar("select sipdurum from sss_hr_detsatissiparis where hareketno=:n and sirano=2", {{"n", no}}).toInt(), 2);
    EXPECT_EQ(scalar("select sip_durum from sss_hr_bassatissiparis where hareketno=:n", {{"n", no}}).toInt(), 2);

    Siparis eksik = s;
    eksik.satirlar.removeAt(1);
    EXPECT_EQ(red(sv, eksik, false), QStringLiteral("İşlem Görmüş Ürünler Silinemez!"));
    EXPECT_EQ(scalar("select count(*) from sss_hr_detsatissiparis where hareketno=:n", {{"n", no}}).toInt(), 3);
    EXPECT_THROW(sv.sil(no, talvo::testing::degisiklikNo(dm->DbBaglanti, "sss_hr_bassatissiparis", no)), StokRed);
    // an undelivered line may go
    eksik = s;
    eksik.satirlar.removeAt(2);
    EXPECT_EQ(red(sv, eksik, false), QString());
    EXPECT_EQ(scalar("select count(*) from sss_hr_detsatissiparis where hareketno=:n", {{"n", no}}).toInt(), 2);
}

// An offer line goes from state 2 to 3 when an order line takes it over, and back to 2 when that
// order line is removed or its order deleted.
TEST_F(SatisSiparisServiceTest, OfferLinesTakenOverArePassiveAndComeBackWhenTheOrderLetsThemGo)
{
    teklif(2, 2);
    SiparisService sv(*dm, satisSiparisTuru());
    SiparisKalemi a = satir(1, 1, 10), b = satir(2, 1, 10);
    // The link is kept on each order line, not only in the header, so that one offer line can be
    // released while the other stays taken.
    a.tekHNo = 15;
    a.tekSNo = 1;
    b.tekHNo = 15;
    b.tekSNo = 2;
    Siparis s = siparis({a, b});
    s.teklifNo = QStringLiteral("15");
    const qint64 no = sv.kaydet(s, true);
    EXPECT_EQ(teklifDurumu(1), 3);
    EXPECT_EQ(teklifDurumu(2), 3);
    EXPECT_EQ(scalar("select teklifno from sss_hr_bassatissiparis where hareketno=:n", {{"n", no}}).toString(),
              QStringLiteral("15"));
    s.satirlar.removeAt(1);
    sv.kaydet(s, false);
    EXPECT_EQ(teklifDurumu(1), 3);
    EXPECT_EQ(teklifDurumu(2), 2);
    sv.sil(no, talvo::testing::degisiklikNo(dm->DbBaglanti, "sss_hr_bassatissiparis", no));
    // Deleting an order removes its header and lines from the tables, and must release the offer
    // line that was still taken.
    EXPECT_EQ(scalar("select count(*) from sss_hr_bassatissiparis where hareketno=:n", {{"n", no}}).toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from sss_hr_detsatissiparis where hareketno=:n", {{"n", no}}).toInt(), 0);
    EXPECT_EQ(teklifDurumu(1), 2);
}

TEST_F(SatisSiparisServiceTest, TheOfferComputesVatAndKeepsLinesThatLeftApproval)
{
    SiparisService tv(*dm, satisTeklifTuru());
    Siparis t = siparis({satir(1, 6, 12.5, 8), satir(2, 1, 3)});
    // An offer without validity dates must be accepted.
    t.basTarih = QDate();
    t.bitTarih = QDate();
    const qint64 no = tv.kaydet(t, true);
    EXPECT_EQ(no, 41);
    SqlQuery q = dm->DbBaglanti.query(QStringLiteral(
        "select tutar, kdvtutar, toptutar, guid from sss_hr_detsatisteklif where hareketno=:n and sirano=1"));
    q.bind(QStringLiteral("n"), no).exec();
    ASSERT_TRUE(q.next());
    // 6 at 12.5 is 75, VAT of 8% is 6, and the gross amount is 81.
    EXPECT_DOUBLE_EQ(q.value(0).toDouble(), 75);
    EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 6);
    EXPECT_DOUBLE_EQ(q.value(2).toDouble(), 81);
    EXPECT_EQ(q.value(3).toString(), t.id);

    // With state 1 the line counts as processed, which blocks both its removal and the deletion of
    // the whole offer, each with its own message.
    exec("update sss_hr_detsatisteklif set sipdurum=1 where hareketno=:n and sirano=2", {{"n", no}});
    Siparis eksik = t;
    eksik.satirlar.removeAt(1);
    EXPECT_EQ(red(tv, eksik, false), QStringLiteral("İşlem Görmüş Ürünler Silinemez!"));
    try {
        tv.sil(no, talvo::testing::degisiklikNo(dm->DbBaglanti, "sss_hr_bassatisteklif", no));
        ADD_FAILURE() << "deleted";
    } catch (const StokRed& r) {
        EXPECT_EQ(r.message(), QStringLiteral("İşlem Görmüş Ürünler Var!"));
    }
    // a change keeps the stored state
    tv.kaydet(t, false);
    EXPECT_EQ(scalar("select sipdurum from sss_hr_detsatisteklif where hareketno=:n and sirano=2", {{"n", no}}).toInt(), 1);
}

TEST_F(SatisSiparisServiceTest, OrdersOfAccountsOutsideTheRightsAreNotReached)
{
    SiparisService sv(*dm, satisSiparisTuru());
    Siparis a = siparis({satir(1, 1, 1)}, "M0007"), b = siparis({satir(1, 1, 1)}, "S0001");
    // Both orders are saved before the rights are narrowed, so the second one exists and is hidden
    // only by the rights.
    const qint64 na = sv.kaydet(a, true), nb = sv.kaydet(b, true);
    depoYetkisi({QStringLiteral("D1")});
    dm->MusteriRoot = 0;
    dm->SLMusteriKartYetki = QStringList{QStringLiteral("M0007")};
    dm->SaticiRoot = 0;
    dm->SLSaticiKartYetki.clear();
    EXPECT_TRUE(sv.oku(na).has_value());
    EXPECT_FALSE(sv.oku(nb).has_value());
    EXPECT_EQ(sv.numaralar(), QList<qint64>{na});
    // Moving on from the first order stays there, because the next number belongs to an account
    // that may not be seen.
    EXPECT_EQ(sv.gezin(2, na), na);
}

} // namespace

namespace {

TEST_F(SatisSiparisServiceTest, ALineNumberIsUniqueWithinItsOrderOrOffer)
{
    for (const char* tablo : {"sss_hr_detsatissiparis", "sss_hr_detsatisteklif"}) {
        const QString ekle = QStringLiteral("insert into %1 (hareketno, sirano, stokkod) values (:h, :s, 'X')")
                                 .arg(QLatin1String(tablo));
        dm->DbWrite.exec(ekle, {{QStringLiteral("h"), 77}, {QStringLiteral("s"), 1}});
        dm->DbWrite.exec(ekle, {{QStringLiteral("h"), 78}, {QStringLiteral("s"), 1}});
        EXPECT_THROW(dm->DbWrite.exec(ekle, {{QStringLiteral("h"), 77}, {QStringLiteral("s"), 1}}), Error) << tablo;
    }
}

// A database whose lines break the key gets them renumbered by the key's script, the first
// stored line of a number keeping it, so the update does not stop there.
TEST_F(SatisSiparisServiceTest, TheKeysScriptRenumbersRepeatedAndMissingLineNumbersFirst)
{
    QString metin;
    for (const SqlScript& s : SchemaUpdater::scripts(SchemaKind::Company))
        if (s.name.startsWith(QLatin1String("0600_")))
            metin = s.text;
    // Without this stop a renamed script would leave nothing to run, and the failures further down
    // would point to the wrong cause.
    ASSERT_FALSE(metin.isEmpty());
    // The key has to go first, or the repeated and empty line numbers could not be inserted.
    dm->DbWrite.exec(QStringLiteral("alter table sss_hr_detsatissiparis drop constraint uq_detsatissiparis_sira"));
    dm->DbWrite.exec(QStringLiteral("alter table sss_hr_detsatisteklif drop constraint uq_detsatisteklif_sira"));
    for (const char* tablo : {"sss_hr_detsatissiparis", "sss_hr_detsatisteklif"}) {
        const QString ekle = QStringLiteral("insert into %1 (hareketno, sirano, stokkod) values (:h, :s, :k)")
                                 .arg(QLatin1String(tablo));
        const QList<std::tuple<int, QVariant, const char*>> satirlar{
            {81, 1, "A"}, {81, 1, "B"}, {81, QVariant(), "C"}, {81, 2, "D"}, {81, QVariant(), "E"}, {82, 1, "F"}};
        for (const auto& [h, s, k] : satirlar)
            dm->DbWrite.exec(ekle, {{QStringLiteral("h"), h}, {QStringLiteral("s"), s}, {QStringLiteral("k"), QLatin1String(k)}});
    }
    // SET TERM is a command of the isql tool and not SQL, so the server would reject it. The
    // statements are already split, which leaves it without use here.
    for (const QString& komut : SchemaUpdater::splitStatements(metin))
        if (!komut.trimmed().toUpper().startsWith(QLatin1String("SET TERM")))
            dm->DbWrite.exec(komut);
    for (const char* tablo : {"sss_hr_detsatissiparis", "sss_hr_detsatisteklif"}) {
        QStringList sira;
        SqlQuery q = dm->DbWrite.query(
            QStringLiteral("select stokkod, sirano from %1 where hareketno in (81, 82) order by hareketno, stokkod")
                .arg(QLatin1String(tablo)));
        q.exec();
        while (q.next())
            sira << q.value(0).toString().trimmed() + QLatin1Char(':') + q.value(1).toString();
        // A and D keep 1 and 2 as the first holders of their numbers. B, C and E then get 3, 4 and
        // 5, counting on from the highest number of document 81. F is alone in 82 and stays at 1.
        EXPECT_EQ(sira.join(QLatin1Char(' ')), QStringLiteral("A:1 B:3 C:4 D:2 E:5 F:1")) << tablo;
        // Number 5 now belongs to E, so this insert fails only if the script has put the key back.
        EXPECT_THROW(dm->DbWrite.exec(QStringLiteral("insert into %1 (hareketno, sirano, stokkod) values (81, 5, 'G')")
                                          .arg(QLatin1String(tablo))),
                     Error)
            << tablo;
    }
}

} // namespace
