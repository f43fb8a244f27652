/*
 * Checks the daily overview: the date range of each period, the figures counted from movements,
 * and the screen that shows them. The range test needs no database, as today's date is handed in.
 * The service tests build cutting and later movements linked by source numbers, then compare the
 * total from rakam with the rows from liste. The last test goes through the form, where panels
 * show the totals and a click lists the rows behind them.
 */
#include "platform/MemTable.h"
#include "production/GunlukBakim.h"
#include "production/GunlukBakimService.h"
#include "production/tests/UretimTestOrtami.h"

#include <QPlainTextEdit>

using namespace talvo;
using talvo::uretimtest::UretimOrtami;
using D = GunlukBakimService::Donem;
using O = GunlukBakimService::Olcu;

namespace {

TEST(GunlukBakimDonemTest, HaftaPazardanCumartesiye)
{
    // 13.12.2026 is a Sunday
    struct Satir {
        QDate bugun;
        // Expected limits: the first day of this week, then the first and last day of the week
        // before.
        QDate buIlk, gecenIlk, gecenSon;
    };
    // The seven days from Sunday 13 to Saturday 19 share the same limits, so the week neither
    // starts on Monday nor shifts within these days.
    const Satir satirlar[] = {
        {QDate(2026, 12, 13), QDate(2026, 12, 13), QDate(2026, 12, 6), QDate(2026, 12, 12)},
        {QDate(2026, 12, 14), QDate(2026, 12, 13), QDate(2026, 12, 6), QDate(2026, 12, 12)},
        {QDate(2026, 12, 15), QDate(2026, 12, 13), QDate(2026, 12, 6), QDate(2026, 12, 12)},
        {QDate(2026, 12, 16), QDate(2026, 12, 13), QDate(2026, 12, 6), QDate(2026, 12, 12)},
        {QDate(2026, 12, 17), QDate(2026, 12, 13), QDate(2026, 12, 6), QDate(2026, 12, 12)},
        {QDate(2026, 12, 18), QDate(2026, 12, 13), QDate(2026, 12, 6), QDate(2026, 12, 12)},
        {QDate(2026, 12, 19), QDate(2026, 12, 13), QDate(2026, 12, 6), QDate(2026, 12, 12)},
    };
    for (const Satir& s : satirlar) {
        SCOPED_TRACE(s.bugun.toString().toStdString());
        const auto bu = GunlukBakimService::aralik(D::Bu, s.bugun);
        const auto gecen = GunlukBakimService::aralik(D::Gecen, s.bugun);
        const auto dun = GunlukBakimService::aralik(D::Dun, s.bugun);
        EXPECT_EQ(bu.ilk, s.buIlk);
        // The current week ends today, not on the coming Saturday.
        EXPECT_EQ(bu.son, s.bugun);
        EXPECT_EQ(gecen.ilk, s.gecenIlk);
        EXPECT_EQ(gecen.son, s.gecenSon);
        EXPECT_EQ(dun.ilk, s.bugun.addDays(-1));
        EXPECT_EQ(dun.son, s.bugun.addDays(-1));
    }
}

class GunlukBakimTest : public UretimOrtami {
protected:
    void hareket(qint64 no, const QDate& t, const char* ist)
    {
        exec("insert into tek_hr_basistasyonhareket (hareketno, tarih, istasyonno, silindi) values (:n, :t, :i, 0)",
             {{"n", no}, {"t", t}, {"i", ist}});
    }
    void satir(qint64 no, int sira, const char* stok, const char* model, double miktar, double bmiktar,
               const QString& kaynak = {})
    {
        exec("insert into tek_hr_detistasyonhareket (hareketno, sirano, stokkod, modelkod, miktar, bmiktar, "
             "okaynakhareketno) values (:n, :s, :k, :m, :q, :b, :o)",
             {{"n", no}, {"s", sira}, {"k", stok}, {"m", model}, {"q", miktar}, {"b", bmiktar},
              {"o", kaynak.isEmpty() ? QVariant() : QVariant(kaynak)}});
    }
};

TEST_F(GunlukBakimTest, KesilenHerHareketVeKaynakCiftiniSayar)
{
    const QDate bugun(2026, 12, 13);   // a Sunday
    hareket(12, bugun.addDays(-1), "KESIM 1");
    satir(12, 1, "M-KIR-S", "M", 1500, 1500);
    // 12 is also the beginning of 120, so the source must be compared with the full padded number,
    // or the quantities of the two would mix.
    hareket(120, bugun.addDays(-1), "KESIM 2");
    satir(120, 1, "N-KIR-S", "N", 40, 40);
    // today A and B both take from 12, C only from 120
    hareket(200, bugun, "DIKIM");
    satir(200, 1, "M-KIR-S", "M", 700, 0, QStringLiteral("I-00000012-0001"));
    hareket(201, bugun, "DIKIM");
    satir(201, 1, "M-KIR-S", "M", 800, 0, QStringLiteral("I-00000012-0001"));
    hareket(202, bugun, "DIKIM");
    satir(202, 1, "N-KIR-S", "N", 30, 0, QStringLiteral("I-00000120-0001"));
    // taking from a station that does not cut counts nothing
    hareket(300, bugun.addDays(-1), "UTU");
    // Its source 200 is a DIKIM movement. It is dated yesterday and would disturb yesterday's
    // figure of 1500 at the end if it were counted.
    satir(300, 1, "M-KIR-S", "M", 5, 5, QStringLiteral("I-00000200-0001"));

    GunlukBakimService s(*dm, bugun);
    // The count is 3 although only models M and N occur: each pair of movement and source counts,
    // here 200/12, 201/12 and 202/120. The total is 700 + 800 + 30.
    const auto bugunku = s.rakam(D::Bugun, O::Kesilen);
    EXPECT_EQ(bugunku.model, 3);
    EXPECT_DOUBLE_EQ(bugunku.toplam, 1530);
    MemTable mt;
    // The fields have to exist before liste can fill the table.
    GunlukBakimService::alanlar(mt);
    s.liste(D::Bugun, O::Kesilen, mt);
    // Movements 200 and 201 keep a row each, although stock and source are the same.
    ASSERT_EQ(mt.rowCount(), 3);
    EXPECT_DOUBLE_EQ(mt.value(0, QStringLiteral("Miktar")).toDouble(), 700);
    EXPECT_DOUBLE_EQ(mt.value(1, QStringLiteral("Miktar")).toDouble(), 800);
    EXPECT_EQ(mt.value(2, QStringLiteral("ModelKod")).toString(), QStringLiteral("N"));
    EXPECT_DOUBLE_EQ(mt.value(2, QStringLiteral("Miktar")).toDouble(), 30);
    EXPECT_EQ(mt.value(0, QStringLiteral("StokUnvan")).toString(), QStringLiteral("Kart M-KIR-S"));

    // without C: "Model : 2" and 1.500, under 12 only
    exec("delete from tek_hr_detistasyonhareket where hareketno = 202");
    EXPECT_EQ(GunlukBakimService::panelMetni(O::Kesilen, s.rakam(D::Bugun, O::Kesilen)),
              QStringLiteral("Model : 2\n\nKesilen : 1.500"));
    // on a Sunday this week is today alone
    EXPECT_DOUBLE_EQ(s.rakam(D::Bu, O::Kesilen).toplam, 1500);

    // yesterday: the finished quantity of the cutting source, once per source
    hareket(13, bugun.addDays(-1), "DIKIM");
    satir(13, 1, "M-KIR-S", "M", 100, 0, QStringLiteral("I-00000012-0001"));
    hareket(14, bugun.addDays(-1), "DIKIM");
    satir(14, 1, "M-KIR-S", "M", 100, 0, QStringLiteral("I-00000012-0001"));
    const auto dunku = s.rakam(D::Dun, O::Kesilen);
    EXPECT_EQ(dunku.model, 1);
    EXPECT_DOUBLE_EQ(dunku.toplam, 1500);

    // takes from no cutting station: found, but 0
    EXPECT_EQ(GunlukBakimService::panelMetni(O::Kesilen, GunlukBakimService::Rakam{true, 0, 0}),
              QStringLiteral("Model : 0\n\nKesilen : 0"));
    EXPECT_EQ(GunlukBakimService::panelMetni(O::Ue, {}), QStringLiteral("\n"));
}

TEST_F(GunlukBakimTest, EkranPanelleriDoldururVeTiklamaListeler)
{
    // The form is given no date, so the records must carry the database's current day to land in
    // the panel for today.
    const QDate bugun = TDm::GetSqlDate();
    exec("insert into tek_hr_basuretimemri (uretimemrino, tarih, stokcinsi, silindi) values (5, :t, 'TRIKO', 0)",
         {{"t", bugun}});
    exec("insert into tek_hr_deturetimemri (uretimemrino, sirano, stokkod, modelkod, miktar) values (5, 1, 'M-KIR-S', "
         "'M', 1200)");
    exec("insert into tek_hr_deturetimemri (uretimemrino, sirano, stokkod, modelkod, miktar) values (5, 2, 'N-KIR-S', "
         "'N', 3)");
    // a deleted order adds nothing
    exec("insert into tek_hr_basuretimemri (uretimemrino, tarih, stokcinsi, silindi) values (6, :t, 'TRIKO', 1)",
         {{"t", bugun}});
    exec("insert into tek_hr_deturetimemri (uretimemrino, sirano, stokkod, modelkod, miktar) values (6, 1, 'M-KIR-S', "
         "'M', 50)");
    TFGunlukBakim f;
    f.show();
    // 1200 + 3 over two models; the deleted order would have raised it to 1.253.
    EXPECT_EQ(f.panel(D::Bugun, O::Ue)->toPlainText(), QStringLiteral("Model : 2\n\nÜretim Emri : 1.203"));
    EXPECT_EQ(f.panel(D::Dun, O::Ue)->toPlainText(), QStringLiteral("\n"));
    EXPECT_EQ(f.panel(D::Bugun, O::Satis)->toPlainText(), QStringLiteral("\n"));
    f.mmClick(D::Bugun, O::Ue);
    ASSERT_EQ(f.mt->rowCount(), 2);
    EXPECT_EQ(f.mt->value(0, QStringLiteral("StokKod")).toString(), QStringLiteral("M-KIR-S"));
    // a refresh empties the grid
    f.BtnGosterClick();
    EXPECT_EQ(f.mt->rowCount(), 0);
    // the picture menu on a row without a model does nothing
    f.UrunResmiClick();
}

} // namespace
