/*
 * Checks how a sales order's material needs are worked out, reserved and turned into a purchase
 * order. The order lines come from an in-memory source, while consumption, cost, stock and
 * accounts come from the test database; the window joins them into one row per product and
 * material. Tests tick rows, press a button and compare the written tables and counters with
 * worked figures. The account dialog in between is answered through the static hook
 * TFAraOK::goster, which TearDown clears. The last test skips the window and runs the service on
 * the demo data.
 */
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "purchasing/AraOK.h"
#include "schema/SchemaUpdater.h"
#include "platform/testing/TestDb.h"
#include "sales/SatisSiparisRezerve.h"
#include "stock/movements/tests/StokTestOrtami.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>

using namespace talvo;
using talvo::stoktest::StokOrtami;

namespace {

// The open order as the reservation reads it.
class AcikSiparis : public SiparisRezerveKaynagi {
public:
    // Public and changeable on purpose of the tests: the window keeps referring to this object, so
    // an edited quantity shows up after the next Yenile().
    QList<RezerveSiparisSatiri> satirlar;
    QList<RezerveSiparisSatiri> rezerveSatirlari() const override { return satirlar; }
    // These rates end up in kur1, kur2 and kur3 of the purchase order header.
    std::array<double, 3> islemKurlari() const override { return {32, 35, 40}; }
};

// P x 20 and Q x 4 of order 50; P uses K1 0.25 a piece, Q uses K1 2 and K2 0.5; X uses nothing.
class SatisSiparisRezerveTest : public StokOrtami {
protected:
    // Cards, accounts and consumption are written before the window opens, because its rows are
    // built from them.
    void SetUp() override
    {
        StokOrtami::SetUp();
        kart("P", "PM", "Polo", "8690000000101", "TRIKO", 1);
        kart("Q", "QM", "Hırka", "8690000000102", "TRIKO", 1);
        kart("K1", "IPL", "Pamuk İplik", "8690000000201", "IPLIK", 1);
        kart("K2", "DGM", "Düğme", "8690000000202", "IPLIK", 1);
        // The cards were inserted after the base set-up, so the cached list has to be loaded again
        // to know them.
        dm->FillStokKodList();
        exec("insert into om_kr_mskart (kebir, kartno, unvan, defaultpb) values ('320', '00009', 'Pamuk Tedarik', 'TL')");
        exec("insert into om_kr_mskart (kebir, kartno, unvan, defaultpb) values ('120', '00001', 'Butik Bir', 'TL')");
        dm->FillCariList();
        // Only the header is stored. The lines of order 50 come from the siparis member.
        exec("insert into sss_hr_bassatissiparis (hareketno, carino, tarih, sip_durum) values (50, 'M0007', current_date, 0)");
        for (auto [u, k, m] : {std::tuple{"P", "K1", 0.25}, std::tuple{"Q", "K1", 2.0}, std::tuple{"Q", "K2", 0.5}})
            exec("insert into tek_hr_istasyonsarf (ustokkod, istasyonno, kstokkod, miktar) values (:u, 'IST1', :k, :m)",
                 {{"u", u}, {"k", k}, {"m", m}});
        // The cost belongs to product model PM only. K1 used for P is therefore priced at 4 USD,
        // while K1 used for Q falls back to 0 TL.
        exec("insert into sss_kr_modelmaliyet (modelkod, kod, pb, bf) values ('PM', 'IPL', 'USD', 4)");
        hareket("D1", "K1", "", 40);
        dm->DefaultKdvOran = 18;
        // The next reservation becomes 11 and the next purchase order 301, which the tests look
        // for by number.
        sayac("RezervHareketNo", 10);
        sayac("SatinAlmaSiparisNo", 300);
        siparis.satirlar = {{QStringLiteral("P"), QStringLiteral("PM"), 20},
                            {QStringLiteral("X"), QStringLiteral("KZK"), 3},
                            {QStringLiteral("Q"), QStringLiteral("QM"), 4}};
        f = std::make_unique<TFSatisSiparisRezerve>(siparis);
        // The order number must be set before show(), after which the rows are expected to be
        // loaded.
        f->SatisSiparisNo = 50;
        f->show();
    }
    void TearDown() override
    {
        // The hook is static and its lambda refers to locals of the finished test, so it must not
        // survive it.
        TFAraOK::goster = nullptr;
        // The window goes before the base class takes down the environment it works on.
        f.reset();
        StokOrtami::TearDown();
    }
    QVariant h(int row, const char* alan) const { return f->mt->value(row, QLatin1String(alan)); }
    // Ticks a row and types its values. A negative price or rate leaves the loaded value alone,
    // since 0 is a real entry for both. The rate is set first because changing it does not
    // recalculate the amount; the fields written after it do.
    void isaretle(int row, double miktar = 0, double bf = -1, bool kdv = false, double oran = -1)
    {
        f->mt->setValue(row, QStringLiteral("Onay"), true);
        if (oran >= 0)
            f->mt->setValue(row, QStringLiteral("KdvOran"), oran);
        if (bf >= 0)
            f->mt->setValue(row, QStringLiteral("Bf"), bf);
        f->mt->setValue(row, QStringLiteral("Kdv"), kdv);
        f->mt->setValue(row, QStringLiteral("Miktar"), miktar);
    }
    int sayi(const char* sql) { return scalar(sql).toInt(); }

    // The window refers to siparis, so siparis is declared first and is destroyed last.
    AcikSiparis siparis;
    DialogScript d;
    std::unique_ptr<TFSatisSiparisRezerve> f;
};

// Need is order quantity times consumption: P gives 20 x 0.25 = 5 of K1, Q gives 4 x 2 = 8 of K1
// and 4 x 0.5 = 2 of K2. X has no consumption and so no row, which leaves three rows for three
// order lines.
TEST_F(SatisSiparisRezerveTest, TheNeedsAreTheOrderLinesTimesTheConsumptionWithStockAndCost)
{
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Satış Sipariş Rezerve"));
    ASSERT_EQ(f->mt->rowCount(), 3);
    const QList<std::tuple<const char*, const char*, double, const char*, double>> beklenen{
        {"P", "K1", 5, "USD", 4}, {"Q", "K1", 8, "TL", 0}, {"Q", "K2", 2, "TL", 0}};
    for (int r = 0; r < 3; ++r) {
        const auto& [urun, sarf, ihtiyac, pb, bf] = beklenen[r];
        EXPECT_EQ(h(r, "StokKod").toString(), QLatin1String(urun)) << r;
        EXPECT_EQ(h(r, "SarfKod").toString(), QLatin1String(sarf)) << r;
        EXPECT_DOUBLE_EQ(h(r, "Ihtiyac").toDouble(), ihtiyac) << r;
        EXPECT_EQ(h(r, "Pb").toString(), QLatin1String(pb)) << r;
        EXPECT_DOUBLE_EQ(h(r, "Bf").toDouble(), bf) << r;
        EXPECT_DOUBLE_EQ(h(r, "KdvOran").toDouble(), 18) << r;
        EXPECT_FALSE(h(r, "Onay").toBool());
        EXPECT_EQ(h(r, "Miktar").toDouble(), 0.0);
    }
    EXPECT_EQ(h(0, "SarfUnvan").toString(), QStringLiteral("Pamuk İplik"));
    EXPECT_DOUBLE_EQ(h(1, "Mevcut").toDouble(), 40);
    // Nothing is reserved yet, so the free stock equals the 40 on hand.
    EXPECT_DOUBLE_EQ(h(1, "Stok").toDouble(), 40);
    // the amount follows quantity, price and the VAT tick, not the rate alone
    isaretle(0, 6, 4, true, 8);
    EXPECT_NEAR(h(0, "Tutar").toDouble(), 25.92, 1e-9);
    f->mt->setValue(0, QStringLiteral("KdvOran"), 18.0);
    EXPECT_NEAR(h(0, "Tutar").toDouble(), 25.92, 1e-9);
    f->mt->setValue(0, QStringLiteral("Kdv"), false);
    EXPECT_NEAR(h(0, "Tutar").toDouble(), 24, 1e-9);
}

TEST_F(SatisSiparisRezerveTest, TheReservationWritesTheTickedNeedsOnceForTheOrder)
{
    // nothing ticked: nothing written, and said
    f->BtnRezervEt->click();
    EXPECT_EQ(d.lastShown(), SatisSiparisRezerveService::kSeciliYok);
    EXPECT_EQ(sayi("select count(*) from sss_hr_basstokrezerveuretim"), 0);
    // The rows are ticked with quantity 0. The reservation takes the computed need and not the
    // typed quantity.
    for (int r = 0; r < 3; ++r)
        isaretle(r);
    f->BtnRezervEt->click();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Rezerv Oluşturuldu"));
    EXPECT_EQ(sayi("select count(*) from sss_hr_basstokrezerveuretim where siparisno=50 and hareketno=11"), 1);
    // The counter moves together with the written header, from 10 to 11.
    EXPECT_EQ(sayacDegeri("RezervHareketNo"), 11);
    SqlQuery q = dm->DbBaglanti.query(QStringLiteral(
        "select sirano, stokkod, miktar, aktif, modelkod, barkodno from sss_hr_detstokrezerveuretim order by sirano"));
    q.exec();
    QStringList satirlar;
    while (q.next())
        satirlar << QStringLiteral("%1 %2 %3 %4 %5 %6")
                        .arg(q.value(0).toInt())
                        .arg(q.value(1).toString(), QString::number(q.value(2).toDouble()))
                        .arg(q.value(3).toInt())
                        .arg(q.value(4).toString(), q.value(5).toString());
    // K1 appears twice, once for P and once for Q: a reservation keeps a row for each need, unlike
    // the purchase order, which adds them up.
    EXPECT_EQ(satirlar, (QStringList{QStringLiteral("1 K1 5 0 IPL 8690000000201"), QStringLiteral("2 K1 8 0 IPL 8690000000201"),
                                     QStringLiteral("3 K2 2 0 DGM 8690000000202")}));
    // refreshed: the reservation shows, the ticks are gone
    EXPECT_DOUBLE_EQ(h(0, "Rezerv").toDouble(), 13);
    EXPECT_DOUBLE_EQ(h(0, "Stok").toDouble(), 27);
    EXPECT_FALSE(h(0, "Onay").toBool());
    // the same needs again: the order holds them already
    for (int r = 0; r < 3; ++r)
        isaretle(r);
    f->BtnRezervEt->click();
    EXPECT_EQ(d.lastShown(), SatisSiparisRezerveService::kZatenRezerve);
    EXPECT_EQ(sayi("select count(*) from sss_hr_detstokrezerveuretim"), 3);
    // A refused repeat takes no number, so the counter stays at 11.
    EXPECT_EQ(sayacDegeri("RezervHareketNo"), 11);
    // a larger order line needs only the rest: Q x 6 needs K1 12 and K2 3 of which 8 and 2 are held
    siparis.satirlar[2].miktar = 6;
    f->Yenile();
    for (int r = 0; r < 3; ++r)
        isaretle(r);
    f->BtnRezervEt->click();
    // P still needs 5 of K1 and has them reserved, so it gets no row. What remains is 12 - 8 = 4
    // of K1 and 3 - 2 = 1 of K2, both for Q.
    EXPECT_EQ(sayi("select count(*) from sss_hr_detstokrezerveuretim where hareketno=12"), 2);
    EXPECT_DOUBLE_EQ(scalar("select miktar from sss_hr_detstokrezerveuretim where hareketno=12 and stokkod='K1'").toDouble(), 4);
    EXPECT_DOUBLE_EQ(scalar("select miktar from sss_hr_detstokrezerveuretim where hareketno=12 and stokkod='K2'").toDouble(), 1);
}

TEST_F(SatisSiparisRezerveTest, ThePurchaseOrderSumsTheTickedQuantitiesPerMaterialWithTheFirstRowsPrice)
{
    QString acilanTip;
    // Answers the account dialog in place of the user. show() comes first because it fills both
    // dates with today, which would overwrite an end date typed earlier.
    TFAraOK::goster = [&](TFAraOK& a) {
        acilanTip = a.Tip;
        a.show();
        a.EdtCariNo->setText(QStringLiteral("S00009"));
        a.EdtBitTarih->setText(QStringLiteral("30.06.2026"));
        a.EdtAciklama->setText(QStringLiteral("Yaz siparişi iplikleri"));
        a.EdtOzelSartlar->setPlainText(QStringLiteral("Teslim fabrikada"));
        a.BtnOnayla->click();
    };
    // The two K1 rows disagree in price, currency and VAT, so the result shows which of them
    // counts.
    isaretle(0, 6, 4, true, 8);
    isaretle(1, 9);
    isaretle(2, 2, 30, false);
    f->BtnSiparisOlustur->click();
    EXPECT_EQ(acilanTip, QStringLiteral("SatisSiparisRezerve"));
    EXPECT_EQ(d.lastShown(), QStringLiteral("Sipariş Oluşturuldu!"));
    EXPECT_EQ(sayacDegeri("SatinAlmaSiparisNo"), 301);
    SqlQuery q = dm->DbBaglanti.query(QStringLiteral(
        "select sirano, stokkod, miktar, birimfiyat, bcode, tutar, kdvtutar, toptutar, kdvoran, parabirimi, bmiktar "
        "from sss_hr_detsatinalmasiparis where hareketno=301 order by sirano"));
    q.exec();
    QStringList satirlar;
    while (q.next()) {
        QStringList s;
        // Numbers are printed through double so that 4.8 or 60 compare as plain text; only the
        // stock code and the currency are taken as strings.
        for (int i = 0; i < 11; ++i)
            s << (i == 1 || i == 9 ? q.value(i).toString() : QString::number(q.value(i).toDouble()));
        satirlar << s.join(u' ');
    }
    // K1 is 6 + 9 = 15 at the first row's 4 USD: 60, plus 8 % VAT of 4.8, is 64.8. K2 is 2 x 30 =
    // 60; its tick is off, so the VAT is 0 although the rate of 18 is still stored.
    EXPECT_EQ(satirlar, (QStringList{QStringLiteral("1 K1 15 4 0 60 4.8 64.8 8 USD 0"),
                                     QStringLiteral("2 K2 2 0 30 60 0 60 18 TL 0")}));
    SqlQuery b = dm->DbBaglanti.query(QStringLiteral(
        "select carino, aciklama, ozelsartlar, bastarih, bittarih, kur1, kur2, kur3, satissiparisno, sshno, sip_durum, id "
        "from sss_hr_bassatinalmasiparis where hareketno=301"));
    b.exec();
    ASSERT_TRUE(b.next());
    EXPECT_EQ(b.value(0).toString(), QStringLiteral("S00009"));
    EXPECT_EQ(b.value(1).toString(), QStringLiteral("Yaz siparişi iplikleri"));
    EXPECT_EQ(b.value(2).toString(), QStringLiteral("Teslim fabrikada"));
    EXPECT_EQ(b.value(3).toDate(), QDate::currentDate());
    EXPECT_EQ(b.value(4).toDate(), QDate(2026, 6, 30));
    EXPECT_EQ(b.value(5).toDouble(), 32.0);
    EXPECT_EQ(b.value(7).toDouble(), 40.0);
    EXPECT_EQ(b.value(8).toLongLong(), 50);
    EXPECT_EQ(b.value(9).toLongLong(), 0);
    EXPECT_EQ(b.value(10).toInt(), 0);
    EXPECT_TRUE(b.value(11).toString().startsWith(u'{'));
    // The same step moves the sales order from state 0 to 2.
    EXPECT_EQ(sayi("select sip_durum from sss_hr_bassatissiparis where hareketno=50"), 2);
    // refreshed: what is on order for this sales order shows
    EXPECT_DOUBLE_EQ(h(0, "SatinAlma").toDouble(), 15);
}

// Three ways to end without an order: a missing quantity, a closed dialog and a database error.
// After each of them the tables, the counter and the sales order must look untouched.
TEST_F(SatisSiparisRezerveTest, ARefusedOrFailedPurchaseOrderWritesNothing)
{
    int acildi = 0;
    QString aciklama;
    bool onayla = true;
    TFAraOK::goster = [&](TFAraOK& a) {
        ++acildi;
        a.show();
        a.EdtCariNo->setText(QStringLiteral("S00009"));
        a.EdtAciklama->setText(aciklama);
        if (onayla)
            a.BtnOnayla->click();
    };
    // The counter and the sales order's state are part of the check, because a half-undone write
    // could leave them changed while both tables are empty.
    const auto hicbirSey = [&](const char* neden) {
        EXPECT_EQ(sayi("select count(*) from sss_hr_detsatinalmasiparis"), 0) << neden;
        EXPECT_EQ(sayi("select count(*) from sss_hr_bassatinalmasiparis"), 0) << neden;
        EXPECT_EQ(sayacDegeri("SatinAlmaSiparisNo"), 300) << neden;
        EXPECT_EQ(sayi("select sip_durum from sss_hr_bassatissiparis where hareketno=50"), 0) << neden;
    };
    isaretle(0, 6, 4);
    // One ticked row without a quantity stops the whole order, even though the row before it is
    // complete.
    isaretle(1, 0);
    f->BtnSiparisOlustur->click();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Miktar Giriniz!"));
    EXPECT_EQ(acildi, 0) << "checked before the dialog";
    hicbirSey("Miktar 0");
    f->mt->setValue(1, QStringLiteral("Miktar"), 9.0);
    onayla = false;   // the window's close button
    f->BtnSiparisOlustur->click();
    hicbirSey("closed");
    onayla = true;
    // The text is too long for the column, so the failure comes from the database during the write
    // and not from a check before it.
    aciklama = QString(400, u'a');   // longer than the header's column
    // Drops the earlier messages, so the count of one below refers to this click alone.
    d.clearShown();
    f->BtnSiparisOlustur->click();
    ASSERT_EQ(d.shown().size(), 1);
    EXPECT_TRUE(d.lastShown().startsWith(QStringLiteral("Kayıt Tamamlanamadı!"))) << d.lastShown().toStdString();
    hicbirSey("header error");
    EXPECT_TRUE(h(0, "Onay").toBool()) << "a failed action keeps what the user typed";
    // A transaction left open would take in the next writes made over this connection.
    EXPECT_FALSE(dm->DbWrite.inTransaction());
}

// Uses the dialog directly, without the hook. An answer exists only after a confirmed, valid
// supplier, and the checks go from an empty number over wrong ones to a chosen one.
TEST_F(SatisSiparisRezerveTest, TheAccountDialogTakesOnlyAnAllowedActiveSupplier)
{
    exec("insert into om_kr_mskart (kebir, kartno, unvan, defaultpb, aktif) values ('320', '00010', 'Pasif Tedarik', 'TL', 0)");
    talvo::stoktest::SahteArabul arabul;
    TFAraOK a;
    // cevap() depends on this caller name, as the last step shows by changing it.
    a.Tip = QStringLiteral("SatisSiparisRezerve");
    a.show();
    const QString bugun = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(a.EdtBasTarih->text(), bugun);
    EXPECT_EQ(a.EdtBitTarih->text(), bugun);
    EXPECT_TRUE(a.windowTitle().isEmpty());
    a.BtnOnayla->click();
    EXPECT_EQ(d.lastShown(), QStringLiteral("CariNo Boş Olamaz!"));
    EXPECT_FALSE(a.AraOk);
    EXPECT_FALSE(a.cevap());
    // A customer, an inactive supplier and a number that does not exist. All three get the same
    // message, and the field is emptied for a new entry.
    for (const char* kod : {"M00001", "S00010", "S99999"}) {
        a.EdtCariNo->setText(QLatin1String(kod));
        d.clearShown();
        a.BtnOnayla->click();
        EXPECT_EQ(d.lastShown(), QStringLiteral("CariNo Bulunamadı!")) << kod;
        EXPECT_TRUE(a.EdtCariNo->text().isEmpty()) << kod;
        EXPECT_FALSE(a.AraOk) << kod;
    }
    // the lookup lists the active suppliers within the rights
    arabul.degerler = {QStringLiteral("S00009")};
    a.EdtCariNoPropertiesButtonClick();
    ASSERT_EQ(arabul.sorgular.size(), 1);
    SqlQuery q = dm->DbBaglanti.query(arabul.sorgular.first());
    q.exec();
    QStringList listelenen;
    while (q.next())
        listelenen << q.value(0).toString();
    // S0001 comes from the base environment and S00009 from SetUp. The inactive S00010 and the
    // customers are left out.
    EXPECT_EQ(listelenen, (QStringList{QStringLiteral("S0001"), QStringLiteral("S00009")}));
    EXPECT_EQ(a.EdtCariUnvan->text(), QStringLiteral("Pamuk Tedarik"));
    a.BtnOnayla->click();
    // Fatal because the next lines read through the returned value.
    ASSERT_TRUE(a.cevap());
    EXPECT_EQ(a.cevap()->CariNo, QStringLiteral("S00009"));
    EXPECT_EQ(a.cevap()->BasTarih, bugun);
    // a caller the dialog does not know gets nothing
    a.Tip = QStringLiteral("Baska");
    EXPECT_FALSE(a.cevap());
}

} // namespace

namespace {

// The demo company's shirt order shows its materials' needs and the poplin it holds.
TEST(SatisSiparisRezerveDemoTest, TheDemoOrderShowsItsNeedsAndReservation)
{
    // There is no fixture here, so the test builds its own company and dm. The database is
    // declared first and therefore outlives the dm that uses it.
    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.DbYolu = company.path();
    dm.Acilis();
    dm.glbKullaniciAdi = QStringLiteral("Talvo");
    Dm = &dm;
    // Clears the global pointer before dm itself is destroyed, since the guard is declared later.
    const auto temizle = qScopeGuard([] { Dm = nullptr; });
    // The demo data is written by this update, so the stock list is loaded only after it.
    SchemaUpdater::update(dm.DbWrite, SchemaKind::Demo);
    dm.FillStokKodList();
    QList<RezerveSiparisSatiri> satirlar;
    SqlQuery q = dm.DbBaglanti.query(
        QStringLiteral("select stokkod, modelkod, miktar from sss_hr_detsatissiparis where hareketno=70 order by sirano"));
    q.exec();
    // The codes are trimmed so that padding in the columns can't spoil the match by code.
    while (q.next())
        satirlar.append({q.value(0).toString().trimmed(), q.value(1).toString().trimmed(), q.value(2).toDouble()});
    const QList<RezerveSatiri> r = SatisSiparisRezerveService(dm, 70).yenile(satirlar);
    // Fatal because r[0] and r[3] are read below.
    ASSERT_EQ(r.size(), 4);
    EXPECT_EQ(r[0].sarfKod, QStringLiteral("KMS-POPLIN-BYZ"));
    EXPECT_DOUBLE_EQ(r[0].ihtiyac, 90);
    // The reservation of 90 covers the whole need of the first material.
    EXPECT_DOUBLE_EQ(r[0].rezerv, 90);
    EXPECT_EQ(r[0].pb, QStringLiteral("USD"));
    EXPECT_DOUBLE_EQ(r[3].ihtiyac, 640);
}

} // namespace
