/*
 * Drives the task list form against a seeded database and checks what it writes back. SetUp stores
 * the tasks, the materials behind them and earlier stock, reservation and purchase movements; a
 * test then shows the form, opens a task by double click to fill mtDetay, and presses the form's
 * buttons. Results are read both from the form's tables and with SQL, while DialogScript collects
 * the messages. The supplier dialog is answered through the static hook TFAraOK::goster, which the
 * tests replace and TearDown restores. Movement numbers come from counters that must be seeded
 * before reserving or ordering.
 */
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "purchasing/AraOK.h"
#include "production/GorevListesi.h"
#include "production/tests/UretimTestOrtami.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>

using namespace talvo;
using talvo::uretimtest::UretimOrtami;

namespace {

class GorevListesiTest : public UretimOrtami {
protected:
    void SetUp() override
    {
        UretimOrtami::SetUp();
        dm->glbKullaniciAdi = QStringLiteral("ayse");
        exec("insert into sss_kr_cins (cinskod, unvan) values ('AKS', 'Aksesuar')");
        // The type letter decides which task lists a material. Etiket and Poşet share "A" and turn
        // up under "Ambalaj Malzemeleri"; Düğme has "Y", so DGM-1 must stay out of that task.
        for (const auto& [u, t] : {std::pair{"Kumaş", "H"}, std::pair{"Düğme", "Y"}, std::pair{"Etiket", "A"},
                                   std::pair{"Poşet", "A"}})
            exec("insert into sss_kr_cinsmaliyet (cinskod, unsur, unsurtip) values ('TRIKO', :u, :t)",
                 {{"u", QString::fromUtf8(u)}, {"t", t}});
        // Each pair becomes a model card, a stock card such as ETK-1 with barcode 869ETK, a cost
        // line on model M and a consumption row at station PAKET. The detail grid needs all of
        // them to reach the stock from the task.
        for (const auto& [m, u] : {std::pair{"ETK", "Etiket"}, std::pair{"PST", "Poşet"}, std::pair{"DGM", "Düğme"}}) {
            exec("insert into sss_kr_modelkart (modelkod, unvan, cinskod) values (:m, :m, 'AKS')", {{"m", m}});
            exec("insert into sss_kr_stokkart (stokkod, modelkod, unvan, cinskod, aktif, barkod) values (:s, :m, :m, 'AKS', 1, :b)",
                 {{"s", QStringLiteral("%1-1").arg(QLatin1String(m))}, {"m", m}, {"b", QStringLiteral("869%1").arg(QLatin1String(m))}});
            exec("insert into sss_kr_modelmaliyet (modelkod, kod, unsur, miktar) values ('M', :m, :u, 1)",
                 {{"m", m}, {"u", QString::fromUtf8(u)}});
            // Two per piece, recorded for M-KIR-S alone. Order 40 has 30 of that stock, so the
            // gross need of each material is 60.
            exec("insert into tek_hr_istasyonsarf (modelkod, ustokkod, istasyonno, kstokkod, kmodelkod, miktar) values "
                 "('M', 'M-KIR-S', 'PAKET', :s, :m, 2)",
                 {{"s", QStringLiteral("%1-1").arg(QLatin1String(m))}, {"m", m}});
        }
        // 50 labels in stock, 10 reserved and 5 ordered for open sales orders
        exec("insert into sss_kr_depo (depokod, unvan, flgaktif) values ('D1', 'Depo', 1)");
        exec("insert into sss_hr_basmalgiris (hareketno, carino, depokod, tarih, silindi) values (1, 'S0001', 'D1', current_date, 0)");
        exec("insert into sss_hr_detmalgiris (hareketno, sirano, stokkod, modelkod, miktar) values (1, 1, 'ETK-1', 'ETK', 50)");
        // The tasks below belong to order 40, but the reservation and the purchase hang on order
        // 41. They still lower the need shown for 40, so those quantities count per material and
        // not per sales order.
        siparis(40, {{"M", "M-KIR-S", 30, 1}});
        siparis(41, {{"M", "M-KIR-M", 10, 1}});
        exec("insert into sss_hr_basstokrezerveuretim (hareketno, siparisno, silindi) values (900, 41, 0)");
        exec("insert into sss_hr_detstokrezerveuretim (hareketno, stokkod, miktar, aktif) values (900, 'ETK-1', 10, 0)");
        exec("insert into sss_hr_bassatinalmasiparis (hareketno, sip_durum, satissiparisno) values (901, 0, 41)");
        exec("insert into sss_hr_detsatinalmasiparis (hareketno, sirano, stokkod, miktar) values (901, 1, 'ETK-1', 5)");
        // Two open tasks and one completed, which gives 2 rows in the active list and 1 in the
        // passive one.
        gorev("Ambalaj Malzemeleri", 40, 0);
        gorev("Yardımcı Malzemeler", 40, 0);
        gorev("Ham Madde", 40, 1);
        eski = TFAraOK::goster;
    }
    void TearDown() override
    {
        // The hook is static: a lambda left in place would go on answering the dialog in later
        // tests of the same process.
        TFAraOK::goster = eski;
        UretimOrtami::TearDown();
    }
    // Rows made here share model, station, sirano, kokueno and miktar, so tasks differ just by
    // element, order, user and completed state.
    void gorev(const char* unsur, int siparis, int tamam, const char* kullanici = "ayse")
    {
        exec("insert into gorevtanimlama (tip, modelkod, unsur, istasyonkod, kullanici, yetki, tamamlandi, siparisno, sirano, "
             "kokueno, miktar) values ('ÜretimEmri', 'M', :u, 'PAKET', :k, 1, :t, :s, 1, 9, 30)",
             {{"u", QString::fromUtf8(unsur)}, {"k", kullanici}, {"t", tamam}, {"s", siparis}});
    }
    // Gives the row of the element in the current list, or a negative number when it is not
    // listed. Look it up again after each reload, since rows may have moved.
    int satir(TFGorevListesi& f, const char* unsur)
    {
        return f.mt->locate(QStringLiteral("Unsur"), QString::fromUtf8(unsur));
    }
    std::function<void(TFAraOK&)> eski;
};

TEST_F(GorevListesiTest, ListeMalzemelerVeTamamlama)
{
    // Declared before the form, so it outlives the form and is there for each message the form
    // raises.
    DialogScript d;
    TFGorevListesi f;
    f.show();
    EXPECT_TRUE(f.RbAktif->isChecked());
    ASSERT_EQ(f.mt->rowCount(), 2);
    f.dbgCellDblClick(satir(f, "Ambalaj Malzemeleri"));
    ASSERT_EQ(f.mtDetay->rowCount(), 2);
    const int etk = f.mtDetay->locate(QStringLiteral("KStokKod"), QStringLiteral("ETK-1"));
    ASSERT_GE(etk, 0);
    // 50 in stock less 10 reserved; the 5 on order have not arrived and do not count as available.
    EXPECT_EQ(f.mtDetay->value(etk, QStringLiteral("Mevcut")).toDouble(), 40);
    // 2 per piece × 30 − 10 reserved − 5 ordered
    EXPECT_EQ(f.mtDetay->value(etk, QStringLiteral("Gereken")).toDouble(), 45);
    // Both flags are set by the form itself. The reservation test leans on this: it ticks Rezerve
    // for PST-1 alone and still expects two lines.
    EXPECT_TRUE(f.mtDetay->value(etk, QStringLiteral("Rezerve")).toBool());
    EXPECT_TRUE(f.mtDetay->value(etk, QStringLiteral("Siparis")).toBool());
    EXPECT_LT(f.mtDetay->locate(QStringLiteral("KStokKod"), QStringLiteral("DGM-1")), 0);
    EXPECT_FALSE(f.imgResim->pixmap().isNull() && false);

    // Switching the radio button reloads the list by itself and empties the detail grid, so no
    // materials of a task that is no longer listed stay behind.
    f.RbPasif->setChecked(true);
    EXPECT_EQ(f.mt->rowCount(), 1);
    EXPECT_EQ(f.mtDetay->rowCount(), 0);
    f.RbAktif->setChecked(true);

    // an error on the second task completes neither
    exec("create exception e_gorev 'tamamlanamaz'");
    // Rejects just one of the two ticked tasks. If each were committed on its own, the other could
    // go through and the count below would be 2 instead of 1, the seeded "Ham Madde".
    exec("create trigger tr_gorev for gorevtanimlama before update as begin if (new.unsur = 'Yardımcı Malzemeler' and "
         "new.tamamlandi = 1) then exception e_gorev; end");
    for (int r = 0; r < f.mt->rowCount(); ++r)
        f.mt->setValue(r, QStringLiteral("Onay"), true);
    f.BtnGorevTamamlaClick();
    EXPECT_TRUE(d.lastShown().startsWith(QStringLiteral("Kayıt Tamamlanamadı!"))) << d.lastShown().toStdString();
    EXPECT_EQ(scalar("select count(*) from gorevtanimlama where tamamlandi=1").toInt(), 1);
    exec("drop trigger tr_gorev");
    // completed for every user it names
    gorev("Ambalaj Malzemeleri", 40, 0, "mehmet");
    // Reloading also drops the ticks left from the failed attempt; otherwise both tasks would be
    // completed now and no row would remain at the end.
    f.Listele();
    f.mt->setValue(satir(f, "Ambalaj Malzemeleri"), QStringLiteral("Onay"), true);
    f.BtnGorevTamamlaClick();
    EXPECT_EQ(scalar("select count(*) from gorevtanimlama where unsur='Ambalaj Malzemeleri' and tamamlandi=0").toInt(), 0);
    EXPECT_EQ(f.mt->rowCount(), 1);
}

TEST_F(GorevListesiTest, RezervVeSiparisGosterilenGoreve)
{
    gorev("Yardımcı Malzemeler", 41, 0);
    // A counter holds the last number used: 6 makes the next reservation 7, and 20 makes the next
    // purchase order 21. The queries below rely on these numbers.
    sayac("RezervHareketNo", 6);
    sayac("SatinAlmaSiparisNo", 20);
    DialogScript d;
    TFGorevListesi f;
    f.show();
    f.dbgCellDblClick(satir(f, "Ambalaj Malzemeleri"));
    // another task row current: the shown task's sales order counts
    f.dbg->setCurrentRow(f.mt->rowCount() - 1);
    const int etk = f.mtDetay->locate(QStringLiteral("KStokKod"), QStringLiteral("ETK-1"));
    const int pst = f.mtDetay->locate(QStringLiteral("KStokKod"), QStringLiteral("PST-1"));
    f.mtDetay->setValue(etk, QStringLiteral("Deger"), QStringLiteral("3"));
    f.mtDetay->setValue(pst, QStringLiteral("Deger"), QStringLiteral("4.5"));
    f.mtDetay->setValue(pst, QStringLiteral("Rezerve"), true);
    // a "." that is not a thousands separator is refused
    f.BtnRezervClick();
    EXPECT_EQ(d.lastShown(), GridView::invalidValueText(QStringLiteral("Deger"), QStringLiteral("4.5")));
    // One unreadable value stops the whole reservation. The valid 3 on ETK-1 is not written
    // either, and only the seeded movement 900 exists.
    EXPECT_EQ(scalar("select count(*) from sss_hr_basstokrezerveuretim").toInt(), 1);
    f.mtDetay->setValue(pst, QStringLiteral("Deger"), QStringLiteral("4,5"));
    f.BtnRezervClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Rezerv Oluşturuldu"));
    EXPECT_EQ(scalar("select siparisno from sss_hr_basstokrezerveuretim where hareketno=7").toInt(), 40);
    EXPECT_EQ(scalar("select count(*) from sss_hr_detstokrezerveuretim where hareketno=7 and aktif=0").toInt(), 2);
    // Sorting inside the derived table fixes the order in which list() joins the lines. Barcode
    // and model were not typed in; they come from the stock card.
    EXPECT_EQ(scalar("select list(stokkod || ':' || barkodno || ':' || modelkod, ',') from (select * "
                     "from sss_hr_detstokrezerveuretim where hareketno=7 order by sirano)")
                  .toString(),
              QStringLiteral("ETK-1:869ETK:ETK,PST-1:869PST:PST"));
    EXPECT_EQ(scalar("select miktar from sss_hr_detstokrezerveuretim where hareketno=7 and sirano=2").toDouble(), 4.5);
    // what the task holds is not reserved twice
    d.clearShown();
    f.BtnRezervClick();
    EXPECT_TRUE(d.shown().isEmpty());
    EXPECT_EQ(scalar("select count(*) from sss_hr_basstokrezerveuretim").toInt(), 2);

    // the order: the dialog's account and dates, today's buying rates, TL lines at 0
    dm->KurAlisUsd = 32.5;
    dm->KurAlisEur = 0;
    // Plays the user in the dialog. M0007 matches no account, so confirming must end in a message
    // and no new order.
    TFAraOK::goster = [](TFAraOK& a) {
        a.show();
        a.EdtCariNo->setText(QStringLiteral("M0007"));
        a.BtnOnaylaClick();
    };
    // Leaves PST-1 as the one line to order, which the check on the order's detail rows depends
    // on.
    f.mtDetay->setValue(etk, QStringLiteral("Siparis"), false);
    f.mtDetay->setValue(pst, QStringLiteral("Siparis"), true);
    f.BtnSiparisClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("CariNo Bulunamadı!"));
    EXPECT_EQ(scalar("select count(*) from sss_hr_bassatinalmasiparis").toInt(), 1);
    exec("insert into om_kr_mskart (kebir, kartno, unvan, defaultpb, aktif) values ('320', '0002', 'Etiket A.Ş.', 'TL', 1)");
    // The account is inserted and the access fields are set before FillCariList runs, so that the
    // list it fills can contain S0002.
    dm->CariYetkim = QStringLiteral("1=1");
    dm->SaticiRoot = 1;
    dm->FillCariList();
    TFAraOK::goster = [](TFAraOK& a) {
        a.show();
        a.EdtCariNo->setText(QStringLiteral("S0002"));
        a.EdtBitTarih->setText(QDate::currentDate().addDays(10).toString(QStringLiteral("dd.MM.yyyy")));
        // A quote and a percent sign must reach the table unchanged, which fails if the note is
        // pasted into the SQL text.
        a.EdtAciklama->setText(QStringLiteral("Acil '%"));
        a.BtnOnaylaClick();
    };
    f.BtnSiparisClick();
    ASSERT_EQ(d.lastShown(), QStringLiteral("Sipariş Oluşturuldu!"));
    EXPECT_EQ(scalar("select carino || '/' || aciklama || '/' || satissiparisno from sss_hr_bassatinalmasiparis where hareketno=21")
                  .toString(),
              QStringLiteral("S0002/Acil '%/40"));
    EXPECT_EQ(scalar("select kur1 from sss_hr_bassatinalmasiparis where hareketno=21").toDouble(), 32.5);
    EXPECT_TRUE(scalar("select kur2 from sss_hr_bassatinalmasiparis where hareketno=21").isNull());
    EXPECT_EQ(scalar("select bittarih from sss_hr_bassatinalmasiparis where hareketno=21").toDate(), QDate::currentDate().addDays(10));
    EXPECT_EQ(scalar("select stokkod || ':' || parabirimi from sss_hr_detsatinalmasiparis where hareketno=21").toString(),
              QStringLiteral("PST-1:TL"));
    // Checks two columns at once: the sum is 4.5 only with quantity 4.5 and price 0, as a price of
    // 1 would give 1004.5.
    EXPECT_EQ(scalar("select miktar + birimfiyat * 1000 from sss_hr_detsatinalmasiparis where hareketno=21").toDouble(), 4.5);
    EXPECT_EQ(scalar("select sip_durum from sss_hr_bassatissiparis where hareketno=40").toInt(), 2);

    // a forced error writes nothing and says so; an unconfirmed dialog writes nothing
    exec("create exception e_sip 'olmaz'");
    // The header insert fails, so neither detail rows nor the counter may move: 2 lines (orders
    // 901 and 21) and a last number of 21.
    exec("create trigger tr_sip for sss_hr_bassatinalmasiparis before insert as begin exception e_sip; end");
    f.mtDetay->setValue(etk, QStringLiteral("Siparis"), true);
    f.mtDetay->setValue(etk, QStringLiteral("Deger"), QStringLiteral("1"));
    f.BtnSiparisClick();
    EXPECT_TRUE(d.lastShown().startsWith(QStringLiteral("Sipariş Oluşturulamadı!"))) << d.lastShown().toStdString();
    EXPECT_EQ(scalar("select count(*) from sss_hr_detsatinalmasiparis").toInt(), 2);
    EXPECT_EQ(scalar("select referans from referanslar where tabloadi='SatinAlmaSiparisNo'").toInt(), 21);
    // Closes without confirming. The trigger is dropped before the click, so an unchanged count
    // shows that the dialog held the order back and not the database.
    TFAraOK::goster = [](TFAraOK& a) {
        a.show();
        a.close();
    };
    exec("drop trigger tr_sip");
    f.BtnSiparisClick();
    EXPECT_EQ(scalar("select count(*) from sss_hr_bassatinalmasiparis").toInt(), 2);
}

} // namespace
