/*
 * Tests production reporting: the summary and figures for a date range, the drill-down per model,
 * the waste list and the two screens that show them. The fixtures write station movements,
 * receipts, deliveries, waste, orders and defective goods straight into the tables. Service tests
 * pass a fixed day, while the screen tests use the server's date because the forms open on it.
 * Waste lines refer to station movement 70, so tests that write waste insert that movement first.
 */
#include "accounts/OzelMahsupService.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "production/GerceklesenUretim.h"
#include "production/GerceklesenUretimService.h"
#include "production/tests/UretimTestOrtami.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

using namespace talvo;
using talvo::uretimtest::UretimOrtami;

namespace {

// Fixed so that results do not depend on the day of the run; it is passed to the services as an
// argument.
const QDate kGun(2026, 12, 17);

class GerceklesenUretimTest : public UretimOrtami {
protected:
    // Takes miktar and bmiktar separately because the reports read different ones: with 50 and 30,
    // the "IST" rows show 50 and the "HGM" rows 30. The default price of 0 keeps a movement out of
    // the count of priced models.
    void istasyon(qint64 no, const QDate& t, const char* ist, const char* model, double miktar, double bmiktar,
                  double fiyat = 0, const char* pb = "TL", int silindi = 0)
    {
        exec("insert into tek_hr_basistasyonhareket (hareketno, tarih, istasyonno, fasoncukod, silindi) "
             "values (:n, :t, :i, 'F1', :s)",
             {{"n", no}, {"t", t}, {"i", ist}, {"s", silindi}});
        exec("insert into tek_hr_detistasyonhareket (hareketno, sirano, stokkod, modelkod, miktar, bmiktar, "
             "birimfiyat, parabirimi) values (:n, 1, 'M-KIR-S', :m, :q, :b, :f, :p)",
             {{"n", no}, {"m", model}, {"q", miktar}, {"b", bmiktar}, {"f", fiyat}, {"p", pb}});
    }
    void giris(qint64 no, const QDate& t, const char* depo, const char* model, double miktar)
    {
        exec("insert into sss_hr_basuretimdenmalgiris (hareketno, tarih, depokod, silindi) values (:n, :t, :d, 0)",
             {{"n", no}, {"t", t}, {"d", depo}});
        exec("insert into sss_hr_deturetimdenmalgiris (hareketno, sirano, stokkod, modelkod, miktar) "
             "values (:n, 1, 'M-KIR-S', :m, :q)",
             {{"n", no}, {"m", model}, {"q", miktar}});
    }
    void sevk(qint64 no, const QDate& t, const char* depo, double miktar)
    {
        exec("insert into sss_hr_bassevk (hareketno, tarih, depokod, carino, silindi) values (:n, :t, :d, 'M0007', 0)",
             {{"n", no}, {"t", t}, {"d", depo}});
        exec("insert into sss_hr_detsevk (hareketno, sirano, stokkod, modelkod, miktar) "
             "values (:n, 1, 'M-KIR-S', 'M', :q)",
             {{"n", no}, {"q", miktar}});
    }
    // sira is the step in the model's route; step 1 decides which movements count as cut and
    // appear as "IST".
    void rota(const char* model, int sira, const char* ist)
    {
        exec("insert into sss_kr_modelistasyon (modelkod, sirano, istasyonkod) values (:m, :s, :i)",
             {{"m", model}, {"s", sira}, {"i", ist}});
    }
    // Turns each row into one string in field order, so an expectation checks values, column order
    // and row order at once. A whole double such as 50 prints as 50, without decimals.
    static QStringList satirlar(const MemTable& mt)
    {
        QStringList r;
        for (int i = 0; i < mt.rowCount(); ++i) {
            QStringList s;
            for (int f = 0; f < mt.fieldCount(); ++f)
                s << mt.value(i, f).toString();
            r << s.join(QLatin1Char('|'));
        }
        return r;
    }
};

TEST_F(GerceklesenUretimTest, OzetBesParcadanVeRakamlarAraligaAittir)
{
    rota("M", 1, "ST1");
    rota("M", 2, "ST2");
    // The same movement feeds two summary rows: "IST" with miktar 50, as ST1 is the first step of
    // M, and "HGM" with bmiktar 30.
    istasyon(70, kGun, "ST1", "M", 50, 30);
    giris(9, kGun, "D1", "M", 20);
    sevk(4, kGun, "D1", 15);
    // outside the range
    istasyon(71, kGun.addDays(-40), "ST1", "M", 99, 99);

    GerceklesenUretimService s(*dm);
    MemTable mt;
    GerceklesenUretimService::ozetAlanlari(mt);
    s.ozet(kGun.addDays(-1), kGun, mt);
    // by tag: the station movements (tag 5) come last
    EXPECT_EQ(satirlar(mt), (QStringList{"IST|ST1|TRIKO|50", "UMG|D1|TRIKO|20", "SV|D1|TRIKO|15", "HGM|ST1|TRIKO|30"}));

    UretimRakamlari r = s.rakamlar(kGun.addDays(-1), kGun);
    EXPECT_EQ(r.kesilenModel, 1);
    // M counts as completed without a movement at its second station ST2.
    EXPECT_EQ(r.tamamlananModel, 1);
    EXPECT_EQ(r.hareketGorenModel, 0);   // the lines carry no price
    EXPECT_DOUBLE_EQ(r.uretimAdedi, 20);
    EXPECT_DOUBLE_EQ(r.satilanAdet, 15);
    EXPECT_DOUBLE_EQ(r.fireAdedi, 0);

    // a later range without rows: the grid empties and every figure is 0
    s.ozet(kGun.addDays(1), kGun.addDays(5), mt);
    EXPECT_EQ(mt.rowCount(), 0);
    r = s.rakamlar(kGun.addDays(1), kGun.addDays(5));
    EXPECT_EQ(r.kesilenModel + r.tamamlananModel + r.hareketGorenModel, 0);
    EXPECT_DOUBLE_EQ(r.uretimAdedi + r.satilanAdet + r.fireAdedi + r.istasyonTutari, 0);

    // a model whose route has no first step is never counted as cut
    rota("N", 2, "ST9");
    // The movement is inside the range, yet M alone still counts: step 2 does not stand in for a
    // missing step 1.
    istasyon(72, kGun, "ST9", "N", 5, 5);
    EXPECT_EQ(s.rakamlar(kGun, kGun).kesilenModel, 1);
}

TEST_F(GerceklesenUretimTest, IstasyonTutariGununSatisKuruylaTLdir)
{
    // Buying and selling rates differ so that the result shows which was used: 10 x 2 x 32 + 5 x 4
    // = 660, where the buying rate would give 640.
    exec("insert into kurlar (tarih, parabirimi, aliskur, satiskur) values (:t, 'USD', 31, 32)", {{"t", kGun}});
    istasyon(80, kGun, "ST1", "M", 10, 10, 2, "USD");
    istasyon(81, kGun, "ST1", "N", 5, 5, 4, "TL");
    istasyon(82, kGun, "ST1", "M", 7, 7, 100, "TL", 1);   // deleted
    GerceklesenUretimService s(*dm);
    UretimRakamlari r = s.rakamlar(kGun, kGun);
    EXPECT_DOUBLE_EQ(r.istasyonTutari, 660);
    EXPECT_EQ(r.hareketGorenModel, 2);
    EXPECT_EQ(r.kurEksik, 0);

    // a day without the USD rate: the line adds nothing and is counted, the rest still adds
    const QDate dun = kGun.addDays(-1);
    // The rate entered above is for the following day and is not borrowed: the 20 USD are left out
    // and kurEksik reports one line, leaving 5 x 4 = 20 TL.
    istasyon(83, dun, "ST1", "M", 10, 10, 2, "USD");
    istasyon(84, dun, "ST1", "N", 5, 5, 4, "TL");
    r = s.rakamlar(dun, dun);
    EXPECT_DOUBLE_EQ(r.istasyonTutari, 20);
    EXPECT_EQ(r.kurEksik, 1);
}

TEST_F(GerceklesenUretimTest, DetayModelBazinda)
{
    rota("M", 1, "ST1");
    rota("N", 1, "ST1");
    istasyon(70, kGun, "ST1", "M", 50, 30);
    // The route of N starts at ST1, so this movement at ST2 is listed under "HGM" but not under
    // "IST".
    istasyon(71, kGun, "ST2", "N", 8, 6);
    giris(9, kGun, "D1", "M", 20);
    giris(10, kGun, "D2", "N", 3);
    GerceklesenUretimService s(*dm);
    MemTable mt;
    GerceklesenUretimService::detayAlanlari(mt);
    // "HGM": every station's movements per model
    s.detay(kGun, kGun, QStringLiteral("HGM"), mt);
    EXPECT_EQ(satirlar(mt), (QStringList{"HGM|ST1|TRIKO|M|30|1", "HGM|ST2|TRIKO|N|6|1"}));
    // "UMG": the receipts per model and warehouse, whatever warehouse was clicked
    s.detay(kGun, kGun, QStringLiteral("UMG"), mt);
    EXPECT_EQ(satirlar(mt), (QStringList{"UMG|D1|TRIKO|M|20|1", "UMG|D2|TRIKO|N|3|1"}));
    // "IST" of part 1: the first-station lines per model
    s.detay(kGun, kGun, QStringLiteral("IST"), mt);
    EXPECT_EQ(satirlar(mt), (QStringList{"IST|ST1|TRIKO|M|50|1"}));
    // an empty kind does nothing
    s.detay(kGun, kGun, QString(), mt);
    // The one row left is the "IST" result from the call before.
    EXPECT_EQ(mt.rowCount(), 1);
}

// Adds waste, orders and defective goods to the writers of the base fixture. Tests belong to the
// fixture they name, so the tests of the base class are not run again for this one.
class UretimFireTest : public GerceklesenUretimTest {
protected:
    void fire(qint64 no, const QDate& t, const QList<QPair<const char*, double>>& satirlar, const char* fasoncu = "F1")
    {
        exec("insert into tek_hr_basfirehareket (hareketno, tarih, fasoncukod, silindi) values (:n, :t, :f, 0)",
             {{"n", no}, {"t", t}, {"f", fasoncu}});
        int sira = 0;
        for (const auto& [model, miktar] : satirlar)
            exec("insert into tek_hr_detfirehareket (hareketno, sirano, stokkod, modelkod, miktar, okaynakhareketno) "
                 "values (:n, :s, 'M-KIR-S', :m, :q, 'I-00000070-0001')",
                 {{"n", no}, {"s", ++sira}, {"m", model}, {"q", miktar}});
    }
    // Dated 300 days before kGun, far outside the listed range, because the order quantity counts
    // whatever its date.
    void emir(qint64 no, const char* model, double bmiktar)
    {
        exec("insert into tek_hr_basuretimemri (uretimemrino, tarih, stokcinsi, silindi) values (:n, :t, 'TRIKO', 0)",
             {{"n", no}, {"t", kGun.addDays(-300)}});
        exec("insert into tek_hr_deturetimemri (uretimemrino, sirano, stokkod, modelkod, miktar, bmiktar) "
             "values (:n, 1, 'M-KIR-S', :m, :q, :q)",
             {{"n", no}, {"m", model}, {"q", bmiktar}});
    }
    void defo(qint64 no, const QDate& t, const char* model, double miktar)
    {
        exec("insert into tek_hr_basdefolugiris (hareketno, tarih, silindi) values (:n, :t, 0)", {{"n", no}, {"t", t}});
        exec("insert into tek_hr_detdefolugiris (hareketno, sirano, stokkod, modelkod, miktar) "
             "values (:n, 1, 'M-KIR-S', :m, :q)",
             {{"n", no}, {"m", model}, {"q", miktar}});
    }
};

TEST_F(UretimFireTest, SatirlarVeOranlar)
{
    istasyon(70, kGun, "DIKIM", "M", 50, 30);
    fire(1, kGun, {{"M", 10}});
    fire(2, kGun, {{"M", 4}});              // a second document of the same day, station and model
    fire(3, kGun, {{"M", 5}, {"N", 2}});    // one document, two models
    fire(4, kGun.addDays(-30), {{"M", 99}}); // outside the range
    emir(5, "M", 1000);
    giris(9, kGun.addDays(-200), "D1", "M", 90);   // receipts and defective goods of any date
    defo(6, kGun.addDays(-100), "M", 10);

    MemTable mt;
    UretimFireService::alanlar(mt);
    // Four rows are expected: documents 1 and 2 stay apart although day, station and model agree,
    // document 3 gives one row per model, and document 4 is out of range.
    UretimFireService(*dm).liste(kGun, kGun, mt);
    ASSERT_EQ(mt.rowCount(), 4);
    // QVariant lets an expected cell be empty: bos is null, while 0.0 is a real value.
    struct Beklenen {
        qint64 no;
        const char* model;
        double fire;
        QVariant fireOrani, defoMiktar, defoOrani;
    };
    const QVariant bos;
    // The waste ratio is the order quantity over the waste of the row, not a percentage: 1000 / 10
    // = 100, 1000 / 4 = 250, 1000 / 5 = 200. Defective goods are summed per model, so the three M
    // rows show the same 10.
    const Beklenen beklenen[] = {{1, "M", 10, 100.0, 10.0, 10.0},
                                 {2, "M", 4, 250.0, 10.0, 10.0},
                                 {3, "M", 5, 200.0, 10.0, 10.0},
                                 {3, "N", 2, 0.0, 0.0, bos}};   // no order lines, no defective goods
    for (int i = 0; i < 4; ++i) {
        const Beklenen& b = beklenen[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(mt.value(i, QStringLiteral("HareketNo")).toLongLong(), b.no);
        EXPECT_EQ(mt.value(i, QStringLiteral("ModelKod")).toString(), QLatin1String(b.model));
        EXPECT_EQ(mt.value(i, QStringLiteral("IstasyonKod")).toString(), QStringLiteral("DIKIM"));
        EXPECT_DOUBLE_EQ(mt.value(i, QStringLiteral("FireMiktar")).toDouble(), b.fire);
        EXPECT_DOUBLE_EQ(mt.value(i, QStringLiteral("FiraOrani")).toDouble(), b.fireOrani.toDouble());
        EXPECT_DOUBLE_EQ(mt.value(i, QStringLiteral("DefoMiktar")).toDouble(), b.defoMiktar.toDouble());
        EXPECT_EQ(mt.value(i, QStringLiteral("DefoOrani")).isNull(), b.defoOrani.isNull());
        if (!b.defoOrani.isNull()) {
            EXPECT_DOUBLE_EQ(mt.value(i, QStringLiteral("DefoOrani")).toDouble(), b.defoOrani.toDouble());
        }
    }
    EXPECT_EQ(mt.value(0, QStringLiteral("Unvan")).toString(), QStringLiteral("Kazak M"));
    // a waste line of 0 leaves its ratio empty
    EXPECT_FALSE(UretimFireService::fireOrani(1000, 0).has_value());
    EXPECT_DOUBLE_EQ(*UretimFireService::fireOrani(1000, 10), 100);
}

TEST_F(GerceklesenUretimTest, EkranOzetRakamlarVeSutunSecimi)
{
    const QDate bugun = TDm::GetSqlDate();
    rota("M", 1, "ST1");
    istasyon(70, bugun, "ST1", "M", 50, 30);
    giris(9, bugun, "D1", "M", 20);
    sevk(4, bugun, "D1", 15);
    // Counts the stored settings of this grid column; kosul is pasted in as SQL text, and 1=1
    // counts them all. Checking both counts shows that the one row was updated and no second one
    // added.
    const auto satir = [&](const char* kosul) {
        return scalar(QStringLiteral("select count(*) from grid_visible where form_adi='FGerceklesenUretim' and "
                                     "sutun_adi='dbgTVKod' and kullanici='Talvo' and %1")
                          .arg(QLatin1String(kosul))
                          .toUtf8())
            .toInt();
    };
    {
        // The form lives in its own block so that it is gone before the second one opens and has
        // to read the column setting back from the database.
        TFGerceklesenUretim f;
        f.show();
        // nothing is loaded until asked
        EXPECT_TRUE(f.donem->cb_tarih->isChecked());
        EXPECT_EQ(f.donem->EdtTarih1->text(), fmt::dateToStr(bugun));
        EXPECT_EQ(f.mt->rowCount(), 0);
        f.BtnGosterClick();
        EXPECT_EQ(f.mt->rowCount(), 4);
        EXPECT_EQ(f.EdtUretimAdedi->text(), QStringLiteral("20,00"));
        EXPECT_EQ(f.EdtSatilanAdet->text(), QStringLiteral("15,00"));
        EXPECT_EQ(f.EdtTamamlananModel->text(), QStringLiteral("1"));
        EXPECT_EQ(f.EdtKesilenModel->text(), QStringLiteral("1"));
        // the "HGM" row drills down to every station's movements per model
        int hgm = -1;
        for (int r = 0; r < f.mt->rowCount(); ++r)
            if (f.mt->value(r, QStringLiteral("TabloAdi")).toString() == QLatin1String("HGM"))
                hgm = r;
        f.dbgTVCellDblClick(hgm);
        ASSERT_EQ(f.mtDetay->rowCount(), 1);
        EXPECT_EQ(f.mtDetay->value(0, QStringLiteral("ModelKod")).toString(), QStringLiteral("M"));
        // a range without rows: the grid empties and the figures read 0
        f.donem->EdtTarih1->setText(fmt::dateToStr(bugun.addDays(1)));
        f.donem->EdtTarih2->setText(fmt::dateToStr(bugun.addDays(2)));
        f.BtnGosterClick();
        EXPECT_EQ(f.mt->rowCount(), 0);
        EXPECT_EQ(f.EdtUretimAdedi->text(), QStringLiteral("0,00"));
        EXPECT_EQ(f.EdtKesilenModel->text(), QStringLiteral("0"));
        // an invalid date throws before anything changes
        f.donem->EdtTarih1->setText(QStringLiteral("31.02.2026"));
        EXPECT_ANY_THROW(f.BtnGosterClick());

        // hiding a column stores one row and leaves nothing chosen
        f.secici->cbGorunen->setCurrentIndex(f.secici->cbGorunen->findText(QStringLiteral("dbgTVKod")));
        f.secici->cxButton1Click();
        EXPECT_FALSE(f.dbgTV->columnByName(QStringLiteral("dbgTVKod"))->isVisible());
        EXPECT_EQ(f.secici->cbGorunen->currentIndex(), -1);
        EXPECT_EQ(f.secici->cbGorunmeyen->currentIndex(), -1);
        EXPECT_EQ(satir("visible = 0"), 1);
        EXPECT_EQ(satir("1=1"), 1);
    }
    TFGerceklesenUretim ikinci;
    ikinci.show();
    EXPECT_FALSE(ikinci.dbgTV->columnByName(QStringLiteral("dbgTVKod"))->isVisible());
    ikinci.secici->cbGorunmeyen->setCurrentIndex(ikinci.secici->cbGorunmeyen->findText(QStringLiteral("dbgTVKod")));
    ikinci.secici->cxButton2Click();
    EXPECT_TRUE(ikinci.dbgTV->columnByName(QStringLiteral("dbgTVKod"))->isVisible());
    EXPECT_EQ(satir("visible = 1"), 1);
    EXPECT_EQ(satir("1=1"), 1);
}

TEST_F(UretimFireTest, EkranAcilistaBugununFiresiniListeler)
{
    const QDate bugun = TDm::GetSqlDate();
    istasyon(70, bugun, "DIKIM", "M", 50, 30);
    fire(1, bugun, {{"M", 10}});
    TFUretimFire f;
    f.show();
    // Here the list loads on opening, without the BtnGosterClick that the other screen needs.
    EXPECT_EQ(f.mt->rowCount(), 1);
    // "Son" writes today minus the days on every change, "Son Ay" the first of the month
    f.donem->rb_gun->click();
    EXPECT_TRUE(f.donem->ed_gun->isEnabled());
    EXPECT_FALSE(f.donem->EdtTarih1->isEnabled());
    f.donem->ed_gun->setValue(7);
    EXPECT_EQ(f.donem->EdtTarih1->text(), fmt::dateToStr(bugun.addDays(-7)));
    EXPECT_EQ(f.donem->EdtTarih2->text(), fmt::dateToStr(bugun));
    f.donem->rb_ay->click();
    EXPECT_EQ(f.donem->EdtTarih1->text(), fmt::dateToStr(QDate(bugun.year(), bugun.month(), 1)));
    f.donem->cb_tarih->click();
    // 3 differs from the 7 still in the box, because a QSpinBox emits its change signal only for a
    // new value.
    f.donem->ed_gun->setValue(3);   // whichever choice is set
    EXPECT_EQ(f.donem->EdtTarih1->text(), fmt::dateToStr(bugun.addDays(-3)));
    EXPECT_TRUE(f.donem->EdtTarih1->isEnabled());
}

// Needs no fixture or database, since tarihAraligi is static and gets the day as an argument.
TEST(UretimDonemiTest, SonGunVeSonAyAralikOnyedisinde)
{
    using T = OzelMahsupService::TarihSecimi;
    const QDate gun(2026, 12, 17);
    EXPECT_EQ(*OzelMahsupService::tarihAraligi(T::SonAy, 0, gun),
              std::make_pair(QStringLiteral("01.12.2026"), QStringLiteral("17.12.2026")));
    // 17 - 7 = 10, so the range covers eight dates, both ends included.
    EXPECT_EQ(*OzelMahsupService::tarihAraligi(T::SonGun, 7, gun),
              std::make_pair(QStringLiteral("10.12.2026"), QStringLiteral("17.12.2026")));
}

} // namespace
