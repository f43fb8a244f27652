/*
 * Exercises the stock reservation through its form and its service against a test database. The
 * fixture seeds one sales order, the user's rights and a document counter at 40, so the first
 * reservation saved gets number 41. The tests then follow a reservation from the order's button
 * through refused saves, a save, a change and a delete, and last through a user's limited
 * warehouse rights. Most results are read back by SQL, so a form that merely looks right does not
 * pass. The demo test at the end stands outside the fixture and builds its own company database.
 */
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "purchasing/tests/SiparisOrnekleri.h"
#include "sales/SatisSiparis.h"
#include "sales/StokRezerve.h"
#include "schema/SchemaUpdater.h"
#include "platform/testing/TestDb.h"
#include <QScopeGuard>
#include "shell/BaseForm.h"
#include "stock/movements/tests/StokTestOrtami.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace talvo;
using talvo::stoktest::StokOrtami;

namespace {

// Order 60 of M0007 with lines X x 4 and Y x 2; user ayse with the add right on the order's form.
class StokRezerveTest : public StokOrtami {
protected:
    void SetUp() override
    {
        StokOrtami::SetUp();
        // Saving a reservation writes the chosen warehouses to this file. It is removed before and
        // after each test so that no test starts with another's warehouses.
        QFile::remove(formsIniPath());
        exec("insert into sss_hr_bassatissiparis (hareketno, carino, tarih, sip_durum) values (60, 'M0007', current_date, 0)");
        exec("insert into sss_hr_detsatissiparis (hareketno, sirano, barkodno, stokkod, modelkod, miktar) values "
             "(60, 1, '8690000000011', 'X', 'KZK', 4)");
        exec("insert into sss_hr_detsatissiparis (hareketno, sirano, barkodno, stokkod, modelkod, miktar) values "
             "(60, 2, '8690000000028', 'Y', 'KZK', 2)");
        dm->glbKullaniciAdi = QStringLiteral("ayse");
        dm->DepoRoot = 1;
        // The form number is the Tag that ac() gives the form; the right to add is looked up under
        // it.
        exec("insert into yetkiler (kullaniciadi, formno, yetki, ekleme, silme, duzeltme) values ('ayse', 230610, '1', "
             "'1', '1', '1')");
        // The next number drawn is 41, which the tests below count on.
        sayac("NakilHareketNo", 40);
    }
    void TearDown() override
    {
        QFile::remove(formsIniPath());
        StokOrtami::TearDown();
    }
    // The reservation as the order's button opens it.
    std::unique_ptr<TFStokRezerve> ac(qint64 sipNo = 60)
    {
        // Order number and Tag are set before show(), because the tests expect the form to have
        // chosen its state and loaded the order's lines by the time ac() returns.
        auto f = std::make_unique<TFStokRezerve>();
        f->DefaultSipNo = sipNo;
        f->Tag = 230610;
        f->show();
        return f;
    }
    void depolar(TFStokRezerve& f, const char* urun, const char* rezerv)
    {
        f.EdtDepoKod->setText(QLatin1String(urun));
        f.EdtRezervDepoKod->setText(QLatin1String(rezerv));
    }
    DialogScript d;
};

TEST_F(StokRezerveTest, TheOrderButtonOpensANewReservationWithTheOrdersLinesOnlyWithTheAddRight)
{
    TFSatisSiparis siparis;
    siparis.show();
    int acilan = 0;
    qint64 sipNo = 0;
    int tag = 0;
    // Stands in for showing the form. The values are copied out inside the callback, since r is
    // only a reference to the caller's form.
    siparis.stokRezerveGoster = [&](TFStokRezerve& r) {
        ++acilan;
        sipNo = r.DefaultSipNo;
        tag = r.Tag;
    };
    EXPECT_TRUE(siparis.BtnStokRezerve->isHidden());
    // No order is loaded yet, so the click must do nothing and acilan stays 0.
    siparis.BtnStokRezerveClick();
    EXPECT_EQ(acilan, 0) << "only in browse mode";
    siparistest::bugununKurlari(*dm);
    dm->MusteriRoot = 1;
    ASSERT_TRUE(siparis.KayitOku(60));
    siparis.BtnStokRezerveClick();
    EXPECT_EQ(acilan, 1);
    EXPECT_EQ(sipNo, 60);
    EXPECT_EQ(tag, 230610);

    auto f = ac();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Sipariş Stok Rezerve"));
    ASSERT_EQ(f->glbDurum, TFBaseHareket::Ekle);
    ASSERT_EQ(f->mtSatis->rowCount(), 2);
    for (int r = 0; r < 2; ++r)
        EXPECT_EQ(f->mtSatis->value(r, QStringLiteral("SiraNo")).toInt(), r + 1);
    EXPECT_EQ(f->mtSatis->value(1, QStringLiteral("StokKod")).toString(), QStringLiteral("Y"));
    EXPECT_EQ(f->mtSatis->value(1, QStringLiteral("StokUnvan")).toString(), QStringLiteral("Kazak Ekru M"));
    EXPECT_DOUBLE_EQ(f->mtSatis->value(0, QStringLiteral("Miktar")).toDouble(), 4);
    // The counter stands at 40, so the form offers 41. The number is only shown at this point: the
    // next test finds the counter still at 40 after a refused save.
    EXPECT_EQ(f->Edthareketno->text(), QStringLiteral("41"));

    // Only forms opened from here on are checked for the lost right: g must stay in Bos with no
    // lines, although the order still has two.
    exec("update yetkiler set ekleme='0' where kullaniciadi='ayse'");
    auto g = ac();
    EXPECT_EQ(g->glbDurum, TFBaseHareket::Bos);
    EXPECT_EQ(g->mtSatis->rowCount(), 0);
}

TEST_F(StokRezerveTest, TheSaveChecksComeInOrderAndWriteNothing)
{
    auto f = ac();
    struct Durum {
        const char *urun, *rezerv;
        bool satirlar;
        const char* mesaj;
        double miktar = 1;   // of the first line
    };
    // The third case breaks two rules at once, no lines and the same warehouse twice. Its message
    // shows that the check for lines comes before the one for equal warehouses. In the last two
    // cases only the first line has a bad quantity, so one bad line is enough to refuse the
    // document.
    const Durum durumlar[] = {
        {"", "D2", true, "DepoKod Seçiniz!"},
        {"D1", "", true, "RezervDepoKod Seçiniz!"},
        {"D1", "D1", false, "Ürün Eklemeden İşleme Devam Edemezsiniz!"},
        {"D1", "D1", true, "Aynı Depoya Rezerve Yapamazsınız!"},
        // a reservation holds stock: nothing, or less than nothing, is no reservation
        {"D1", "D2", true, "Miktar Alanı 0 dan Büyük Olmalı!", 0},
        {"D1", "D2", true, "Miktar Alanı 0 dan Büyük Olmalı!", -5},
    };
    for (const Durum& c : durumlar) {
        // Each case changes its own copy of the document, so cleared lines or a bad quantity do
        // not carry over into the next case.
        StokRezerveBelgesi b = f->belge();
        b.depoKod = QLatin1String(c.urun);
        b.rezervDepoKod = QLatin1String(c.rezerv);
        if (!c.satirlar)
            b.satirlar.clear();
        else
            b.satirlar[0].miktar = c.miktar;
        try {
            // A save that returns is the failure here; ADD_FAILURE records it and the loop goes on
            // with the remaining cases.
            StokRezerveService(*dm).kaydet(b, true);
            ADD_FAILURE() << c.mesaj;
        } catch (const StokRed& r) {
            EXPECT_EQ(r.message(), QString::fromUtf8(c.mesaj));
        }
    }
    // The same refusal through the form: the message is shown and the form stays in Ekle, so the
    // user can correct the entry.
    depolar(*f, "D1", "D1");
    f->BtnKaydetClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Aynı Depoya Rezerve Yapamazsınız!"));
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Ekle);
    // Covers the service calls and the click together: no header was written and no number was
    // used up.
    EXPECT_EQ(scalar("select count(*) from sss_hr_basstokrezerve").toInt(), 0);
    EXPECT_EQ(sayacDegeri("NakilHareketNo"), 40);
}

TEST_F(StokRezerveTest, ASavedReservationSharesTheTransferCounterKeepsItsIdOnAChangeAndLeavesPagingWhenDeleted)
{
    auto f = ac();
    depolar(*f, "D1", "D2");
    f->EdtAciklama->setPlainText(QStringLiteral("Sezon açılışı için ayrıldı"));
    f->BtnKaydetClick();
    ASSERT_EQ(f->glbDurum, TFBaseHareket::Gozat) << d.lastShown().toStdString();
    EXPECT_EQ(f->Edthareketno->text(), QStringLiteral("41"));
    EXPECT_EQ(scalar("select siparisno from sss_hr_basstokrezerve where hareketno=41").toLongLong(), 60);
    EXPECT_EQ(scalar("select count(*) from sss_hr_detstokrezerve where hareketno=41").toInt(), 2);
    const QString id = scalar("select id from sss_hr_basstokrezerve where hareketno=41").toString();
    // Both lines must carry the header's id as well as its number.
    EXPECT_EQ(scalar("select count(*) from sss_hr_detstokrezerve where id=:i", {{"i", id}}).toInt(), 2);
    // the transfers draw from the same counter
    qint64 nakil = 0;
    dm->writeTransaction([&] { nakil = dm->HareketNoAl(QStringLiteral("NakilHareketNo")); });
    EXPECT_EQ(nakil, 42);
    // the warehouses are remembered for the next one
    EXPECT_EQ(IniFile(formsIniPath()).readString(QStringLiteral("StokRezerve"), QStringLiteral("RezervDepoKod")),
              QStringLiteral("D2"));

    // a change replaces the lines and keeps id and number
    f->BtnDegistirClick();
    ASSERT_EQ(f->glbDurum, TFBaseHareket::Degistir);
    // Row 0 is the line with sirano 1; its quantity goes from 4 to 3.
    f->mtSatis->setValue(0, QStringLiteral("Miktar"), 3.0);
    f->BtnKaydetClick();
    ASSERT_EQ(f->glbDurum, TFBaseHareket::Gozat) << d.lastShown().toStdString();
    EXPECT_EQ(scalar("select id from sss_hr_basstokrezerve where hareketno=41").toString(), id);
    EXPECT_DOUBLE_EQ(scalar("select miktar from sss_hr_detstokrezerve where hareketno=41 and sirano=1").toDouble(), 3);
    // Four lines here would mean that the change had added its lines without removing the old
    // ones.
    EXPECT_EQ(scalar("select count(*) from sss_hr_detstokrezerve where hareketno=41").toInt(), 2);
    // The transfer above took 42, so an unchanged counter shows that the change drew no number.
    EXPECT_EQ(sayacDegeri("NakilHareketNo"), 42);

    // a delete marks the header; paging and the number lookup no longer reach it
    d.answer(DlgButton::Yes);
    f->BtnSilClick();
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Bos);
    EXPECT_EQ(scalar("select silindi from sss_hr_basstokrezerve where hareketno=41").toInt(), 1);
    EXPECT_EQ(scalar("select deluser from sss_hr_basstokrezerve where hareketno=41").toString(), QStringLiteral("ayse"));
    EXPECT_TRUE(StokRezerveService(*dm).numaralar().isEmpty());
    // The search's SQL is run as it stands. Reservation 41 is the only one in the table, so a
    // single row would mean that deleted ones are still found.
    SqlQuery q = dm->DbBaglanti.query(StokRezerveService(*dm).aramaSql());
    q.exec();
    EXPECT_FALSE(q.next());
    f->Gezin(0);
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Bos);
    EXPECT_FALSE(f->KayitOku(41));
}

TEST_F(StokRezerveTest, WithoutARightToAWarehouseTheUserCanNeitherPickNorTypeItNorSeeItsReservations)
{
    // a reservation of D2 by someone else
    exec("insert into sss_hr_basstokrezerve (id, hareketno, depokod, rezervdepokod, tarih, silindi) values "
         "('{A}', 30, 'D2', 'D1', current_date, 0)");
    // The mirror image of 30. The user may use D1 only and is to see 31 but not 30, so visibility
    // goes by depokod and not by rezervdepokod.
    exec("insert into sss_hr_basstokrezerve (id, hareketno, depokod, rezervdepokod, tarih, silindi) values "
         "('{B}', 31, 'D1', 'D2', current_date, 0)");
    depoYetkisi({QStringLiteral("D1")});
    // There is no where clause: every row of yetkiler goes to ayse, whoever it was written for.
    exec("update yetkiler set kullaniciadi='ayse'");
    talvo::stoktest::SahteArabul arabul;
    auto f = ac();
    ASSERT_EQ(f->glbDurum, TFBaseHareket::Ekle);
    f->EdtRezervDepoKodPropertiesButtonClick();
    ASSERT_EQ(arabul.sorgular.size(), 1);
    // The query the lookup was given is run here, to see which warehouses the user would really be
    // offered.
    SqlQuery q = dm->DbBaglanti.query(arabul.sorgular.first());
    q.exec();
    QStringList listelenen;
    while (q.next())
        listelenen << q.value(0).toString().trimmed();
    EXPECT_EQ(listelenen, QStringList{QStringLiteral("D1")});
    f->EdtRezervDepoKod->setText(QStringLiteral("D2"));
    // A typed code skips the lookup, so leaving the field must refuse it too, and empty the field
    // so that D2 cannot stay in the document.
    EXPECT_FALSE(f->depoCik(f->EdtRezervDepoKod));
    EXPECT_EQ(d.lastShown(), QStringLiteral("Girilen Kod Geçerli Değil!"));
    EXPECT_TRUE(f->EdtRezervDepoKod->text().isEmpty());
    EXPECT_EQ(StokRezerveService(*dm).numaralar(), QList<qint64>{31});
    EXPECT_FALSE(f->KayitOku(30));
    EXPECT_TRUE(f->KayitOku(31));
}

} // namespace

namespace {

// The demo company's stock reservation loads as the screen shows it.
TEST(StokRezerveDemoTest, TheDemoReservationLoadsWithItsLines)
{
    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.DbYolu = company.path();
    dm.Acilis();
    dm.glbKullaniciAdi = QStringLiteral("Talvo");
    dm.DepoRoot = 1;
    Dm = &dm;
    // Dm points at a local object. The guard is declared after dm and so runs before dm is
    // destroyed, also when an ASSERT leaves the test early.
    const auto temizle = qScopeGuard([] { Dm = nullptr; });
    SchemaUpdater::update(dm.DbWrite, SchemaKind::Demo);
    dm.FillStokKodList();
    const std::optional<StokRezerveBelgesi> b = StokRezerveService(dm).oku(90);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->siparisNo, 70);
    ASSERT_EQ(b->satirlar.size(), 2);
    EXPECT_FALSE(b->satirlar[0].stokUnvan.isEmpty());
    // The number must lie past the demo's reservation 90, or a new document could be given a
    // number already in use.
    EXPECT_GE(dm.HareketNoOku(QStringLiteral("NakilHareketNo")).toLongLong(), 91);
}

} // namespace
