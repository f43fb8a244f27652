/*
 * Checks stock transfers between two warehouses, through the service with its hook and through the
 * entry form. The tests seed the source warehouse where a shortage rule matters, save a slip, then
 * read the header, the lines and the ledger view back with plain SQL. A saved transfer appears
 * twice in that view, as NC leaving the source and as NG entering the target. The flags on dm and
 * the approval setting steer the rules, so they are set before the save they are meant for.
 */
#include "platform/Dialogs.h"
#include "core/tests/DegisiklikNo.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"
#include "stock/movements/Nakil.h"
#include "stock/movements/StokBelgesi.h"
#include "stock/movements/tests/StokTestOrtami.h"

#include <QFile>
#include <QLineEdit>

using namespace talvo;
using talvo::stoktest::StokOrtami;

namespace {

class NakilTest : public StokOrtami {
protected:
    // The source goes into the ordinary warehouse field and the target into the extra header
    // column gittigidepokod, since the shared slip type has one warehouse field in use here.
    static StokBelgesi nakil(const char* kaynak, const char* hedef, std::initializer_list<StokSatiri> satirlar)
    {
        StokBelgesi b;
        b.depoKod = QLatin1String(kaynak);
        b.ekBaslik.insert(QStringLiteral("gittigidepokod"), QLatin1String(hedef));
        b.tarih = QDate::currentDate();
        b.saat = QTime(9, 0, 0);
        b.satirlar = satirlar;
        return b;
    }
    // The slip is taken by reference because later steps rely on the number the save leaves in it:
    // a copy of b is saved again with yeni false, and b.hareketNo is read afterwards.
    qint64 kaydet(StokBelgesi& b, bool yeni)
    {
        NakilKancasi kanca(nakilTuru());
        return StokBelgesiService(*dm, nakilTuru(), &kanca).kaydet(b, yeni);
    }
    // Adds the in and out columns, so an NC row and an NG row both come back as a positive
    // quantity. With no matching row the sum is null and reads as 0.
    double gorunum(const char* tip, const char* depo, qint64 no)
    {
        return scalar("select sum(girenmiktar + cikanmiktar) from sss_v_stokekstre "
                      "where hareketno=:n and depokod=:d and tabloadi=:t",
                      {{"n", no}, {"d", depo}, {"t", tip}})
            .toDouble();
    }
    void onayAyari(int v)
    {
        exec("update sispar2 set veri=:v where nitelik='NAKILONAY'", {{"v", QString::number(v)}});
    }
};

// The batch check adds up the lines of a slip before comparing. With 7 of P1 in D1, two lines of 4
// fit one by one but ask for 8 together, so the save is refused; 4 + 3 takes exactly 7, leaves 0
// and passes.
TEST_F(NakilTest, PartiEksisiSatirlarToplanarakKayittanOnceSorulurKaydedilenGorunumdeNcNgOlur)
{
    dm->FLGPARTIEKSIDEPO = 2;
    hareket("D1", "X", "P1", 7);
    exec("update sss_kr_modelkart set mal_toptutar_0=12.5 where modelkod='KZK'");
    // Read before the refused save, to show that a refusal does not use up a slip number.
    const qint64 sayacOnce = sayacDegeri("NakilHareketNo");
    {
        DialogScript d;
        StokBelgesi b = nakil("D1", "D2", {satir(1, "X", 4, "P1"), satir(2, "X", 4, "P1")});
        EXPECT_THROW(kaydet(b, true), Abort);
        EXPECT_EQ(d.shown(), QStringList{QStringLiteral("Depo Parti Miktarı (P1) Eksiye Düşemez!")});
    }
    EXPECT_EQ(sayacDegeri("NakilHareketNo"), sayacOnce);
    EXPECT_EQ(scalar("select count(*) from sss_hr_basnakil").toInt(), 0);

    StokBelgesi b = nakil("D1", "D2", {satir(1, "X", 4, "P1"), satir(2, "X", 3, "P1")});
    const qint64 no = kaydet(b, true);
    EXPECT_DOUBLE_EQ(gorunum("NC", "D1", no), 7);
    EXPECT_DOUBLE_EQ(gorunum("NG", "D2", no), 7);
    EXPECT_EQ(scalar("select gittigidepokod from sss_hr_basnakil where hareketno=:n", {{"n", no}}).toString(),
              QStringLiteral("D2"));
    EXPECT_EQ(scalar("select onay from sss_hr_basnakil where hareketno=:n", {{"n", no}}).toInt(), 1);
    EXPECT_EQ(scalar("select kayit_form from sss_hr_basnakil where hareketno=:n", {{"n", no}}).toInt(), 152500);
    // the cost of the model at the save
    EXPECT_DOUBLE_EQ(scalar("select min(birimfiyat) from sss_hr_detnakil where hareketno=:n", {{"n", no}}).toDouble(),
                     12.5);
}

// An edit is checked by what it takes beyond the saved slip. The rows run in order against the
// state the earlier ones left: from 4 to 6 needs 2 while 1 is left, 4 to 5 needs exactly 1, and
// after that 5 + 2 needs 2 while 0 is left.
TEST_F(NakilTest, DegisiklikteYalnizFarkDenetlenirEklenenSatirDa)
{
    dm->FLGSTOKEKSIDEPO = 2;
    hareket("D1", "X", "", 5);
    StokBelgesi b = nakil("D1", "D2", {satir(1, "X", 4)});
    kaydet(b, true);   // D1 keeps 1

    struct Durum {
        QList<StokSatiri> satirlar;
        bool gecer;
    };
    const Durum durumlar[] = {
        {{satir(1, "X", 6)}, false},
        {{satir(1, "X", 5)}, true},                     // D1 keeps 0
        {{satir(1, "X", 5), satir(2, "X", 2)}, false},   // an added line counts too
        {{satir(1, "Y", 5)}, false},                     // another stock code leaves in full
    };
    for (const Durum& d : durumlar) {
        DialogScript script;
        // Starts from the last slip that was saved, so the number is kept and a refused attempt
        // does not alter b.
        StokBelgesi c = b;
        c.satirlar = d.satirlar;
        if (d.gecer) {
            EXPECT_NO_THROW(kaydet(c, false));
            b = c;
        } else {
            EXPECT_THROW(kaydet(c, false), Abort) << d.satirlar.size();
            EXPECT_EQ(script.shown().size(), 1);
        }
    }
    // Still the 5 of the one accepted row; the two refusals after it changed nothing.
    EXPECT_DOUBLE_EQ(gorunum("NC", "D1", b.hareketNo), 5);
}

TEST_F(NakilTest, HataliDepolarReddedilirHicbirSeyYazilmaz)
{
    // D9 exists but is inactive, and it must get the same message as YOK, which has no card.
    exec("insert into sss_kr_depo (depokod, unvan, flgaktif) values ('D9', 'Kapalı', 0)");
    struct Durum {
        // alan is the object name of the input at fault, the same name by which the screen test
        // below finds the two edits.
        const char *kaynak, *hedef, *mesaj, *alan;
    } const durumlar[] = {
        {"", "D2", "GeldiğiDepoKod Seçiniz!", "EdtgeldigiDepo"},
        {"D1", "", "GittiğiDepoKod Seçiniz!", "EdtDepoNo"},
        {"D1", "D9", "Girilen Kod Geçerli Değil!", "EdtDepoNo"},
        {"D1", "YOK", "Girilen Kod Geçerli Değil!", "EdtDepoNo"},
        {"D1", "D1", "Aynı Depoya Nakil Yapamazsınız!", "EdtDepoNo"},
    };
    for (const Durum& d : durumlar) {
        StokBelgesi b = nakil(d.kaynak, d.hedef, {satir(1, "X", 1)});
        try {
            kaydet(b, true);
            // ADD_FAILURE lets the loop go on to the remaining rows, where FAIL would leave the
            // test at the first one.
            ADD_FAILURE() << d.mesaj;
        } catch (const StokRed& r) {
            EXPECT_EQ(r.message(), QString::fromUtf8(d.mesaj));
            EXPECT_EQ(r.alan(), QLatin1String(d.alan));
        }
    }
    EXPECT_EQ(scalar("select count(*) from sss_hr_basnakil").toInt(), 0);
}

TEST_F(NakilTest, OnayAcikkenYeniNakilBeklerOnaylananDegismezAmaSilinir)
{
    onayAyari(1);
    StokBelgesi b = nakil("D1", "D2", {satir(1, "X", 1)});
    const qint64 no = kaydet(b, true);
    EXPECT_EQ(scalar("select onay from sss_hr_basnakil where hareketno=:n", {{"n", no}}).toInt(), 0);

    // Approval is set directly in the table, so the slip is approved without going through a
    // screen.
    exec("update sss_hr_basnakil set onay=1 where hareketno=:n", {{"n", no}});
    StokBelgesi c = b;
    c.satirlar[0].miktar = 2;
    try {
        kaydet(c, false);
        ADD_FAILURE();
    } catch (const StokRed& r) {
        EXPECT_EQ(r.message(), NakilKancasi::kOnayliMesaj);
    }
    // with approval off the approved flag never blocks a change, and the save writes 1
    onayAyari(0);
    kaydet(c, false);
    EXPECT_DOUBLE_EQ(gorunum("NC", "D1", no), 2);

    NakilKancasi kanca(nakilTuru());
    // The delete wants the change number of the row as it stands now, so it is read from the table
    // after the last save. The header row stays, marked silindi, and the view stops counting it.
    StokBelgesiService(*dm, nakilTuru(), &kanca).sil(no, talvo::testing::degisiklikNo(dm->DbBaglanti, "sss_hr_basnakil", no));
    EXPECT_EQ(scalar("select silindi from sss_hr_basnakil where hareketno=:n", {{"n", no}}).toInt(), 1);
    EXPECT_EQ(scalar("select tablo from silinenkayitlar where hareketno=:n", {{"n", no}}).toString(),
              QStringLiteral("SSS_HR_BASNAKIL"));
    EXPECT_DOUBLE_EQ(gorunum("NC", "D1", no), 0);
}

TEST_F(NakilTest, EkranHedefiYazarSonDepoCiftiniOnerirOnayliNakilDegistirilmez)
{
    // Removed before the form is built and again at the end, so that remembered form values
    // neither come from an earlier run nor reach a later one.
    QFile::remove(formsIniPath());
    DialogScript d;
    TFrmNakil f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Nakil"));
    auto* kaynak = f.findChild<QLineEdit*>(QStringLiteral("EdtgeldigiDepo"));
    auto* hedef = f.findChild<QLineEdit*>(QStringLiteral("EdtDepoNo"));
    ASSERT_TRUE(kaynak && hedef);
    ASSERT_NE(kaynak, hedef);
    f.show();
    f.BtnEkleClick();
    // the pickers need both warehouses
    kaynak->setText(QStringLiteral("D2"));
    d.clearShown();
    f.StokKartndan1Click();
    EXPECT_EQ(d.shown(), QStringList{QStringLiteral("GittiğiDepoKod Seçiniz!")});
    kaynak->clear();
    hedef->setText(QStringLiteral("D1"));
    d.clearShown();
    f.DepoMevcudundan1Click();
    EXPECT_EQ(d.shown(), QStringList{QStringLiteral("GeldiğiDepoKod Seçiniz!")});
    kaynak->setText(QStringLiteral("D2"));
    // The add may or may not have left a current row; a negative index means there is none, and
    // one is inserted.
    const int row = f.dbgTV->currentRow() < 0 ? f.dbgTV->insertRow() : f.dbgTV->currentRow();
    f.mt->setValue(row, QStringLiteral("BarkodNo"), QStringLiteral("8690000000011"));
    f.mt->setValue(row, QStringLiteral("Miktar"), 2);
    f.BtnKaydetClick();
    // The test has saved one slip, so the highest number is its own. If the save failed, max is
    // null, reads as 0, and the assertion prints the dialogs that were shown.
    const qint64 no = scalar("select max(hareketno) from sss_hr_basnakil").toLongLong();
    ASSERT_GT(no, 0) << d.shown().join(QLatin1Char('|')).toStdString();
    EXPECT_DOUBLE_EQ(gorunum("NG", "D1", no), 2);
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(hedef->text(), QStringLiteral("D1"));

    // approved under approval: the change is refused
    onayAyari(1);
    exec("update sss_hr_basnakil set onay=1 where hareketno=:n", {{"n", no}});
    // The approval was written behind the form's back, so the slip is loaded again before the
    // change is tried.
    f.KayitOku(no);
    d.clearShown();
    f.BtnDegistirClick();
    EXPECT_EQ(d.shown(), QStringList{NakilKancasi::kOnayliMesaj});
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);

    // the next add proposes the pair saved last
    TFrmNakil g;
    g.show();
    g.BtnEkleClick();
    EXPECT_EQ(g.findChild<QLineEdit*>(QStringLiteral("EdtgeldigiDepo"))->text(), QStringLiteral("D2"));
    EXPECT_EQ(g.findChild<QLineEdit*>(QStringLiteral("EdtDepoNo"))->text(), QStringLiteral("D1"));
    QFile::remove(formsIniPath());
}

} // namespace
