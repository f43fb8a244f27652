// The sales return screen: the line calculation and the discount dialog, the save through the
// form (one id, the store, the number drawn at save, nothing left by a failed write), the
// invoiced and other-writer guards, rates, the purchase return copy and navigation.
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "sales/SatisBelgesi.h"
#include "sales/SatisFiyat.h"
#include "sales/SatisIadesi.h"
#include "sales/tests/SatisOrtami.h"
#include "shell/BaseForm.h"
#include "shell/MenuServicePrefs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QToolButton>

using namespace talvo;
using talvo::satistest::SahteArabul;
using talvo::satistest::SatisOrtami;

namespace {

// The discount dialog answered with fixed rates.
class IadeFormu : public TFrmSatisIadesi {
public:
    double oran[4] = {};
    bool iskontoSorgusu() override
    {
        Dm->Iskonto1 = oran[0];
        Dm->Iskonto2 = oran[1];
        Dm->Iskonto3 = oran[2];
        Dm->Iskonto4 = oran[3];
        return Dm->Iskonto1 > 0;
    }
};

class SatisIadesiTest : public SatisOrtami {
protected:
    void SetUp() override
    {
        SatisOrtami::SetUp();
        dm->DefaultKdvOran = 18;
        form = std::make_unique<IadeFormu>();
        form->show();
    }
    void TearDown() override
    {
        form.reset();
        SatisOrtami::TearDown();
    }
    QVariant deger(int row, const char* alan) const { return form->mtSatis->value(row, QLatin1String(alan)); }
    void yaz(int row, const char* alan, const QVariant& v) { form->mtSatis->setValue(row, QLatin1String(alan), v); }
    // A new return for the customer in `pb` in D01.
    void yeni(const char* pb = "TL")
    {
        form->BtnEkleClick();
        form->EdtcariNo->setText(QStringLiteral("M0007"));
        form->EdtcariNoExit();
        form->EdtDepoNo->setText(QStringLiteral("D01"));
        form->chb_ParaBirimi->setCurrentIndex(form->chb_ParaBirimi->findText(QLatin1String(pb)));
        form->chb_ParaBirimiPropertiesCloseUp();
    }
    // A scanned line at the end: the barcode fills it, then quantity and net price.
    int satirEkle(const char* barkod, double miktar, double bf)
    {
        int row = form->dbgTVSatis->currentRow();
        if (row < 0 || !deger(row, "StokKod").toString().isEmpty())
            row = form->dbgTVSatis->insertRow();
        yaz(row, "BarkodNo", QLatin1String(barkod));
        yaz(row, "Miktar", miktar);
        yaz(row, "BCode", bf);
        return row;
    }
    // A stored return: header and one line.
    void iade(qint64 no, const char* depo = "D01", const char* magaza = "001", int silindi = 0, int kayitForm = 230500,
              double kur2 = 36)
    {
        exec("insert into sss_hr_bassevkiade (id, hareketno, magaza_kod, carino, depokod, parabirimi, tarih, saat, "
             "irsaliyeno, kur1, kur2, kur3, silindi, kayit_form, link_faturasistemno) values ('{G}', :n, :m, 'M0007', "
             ":d, 'TL', current_date, '10:30:00', :n, 32, :k2, 40, :s, :kf, 0)",
             {{"n", no}, {"m", magaza}, {"d", depo}, {"s", silindi}, {"kf", kayitForm}, {"k2", kur2}});
        exec("insert into sss_hr_detsevkiade (id, hareketno, sirano, modelkod, stokkod, barkodno, miktar, listefiyat, "
             "birimfiyat, bcode, parabirimi, tutar, kdvoran, kdvtutar, toptutar, siparisno, partino) values ('{G}', :n, "
             "3, 'KZK', 'S1', '8690000000011', 2, 10, 7, 3, 'TL', 20, 18, 2.52, 22.52, 0, '')",
             {{"n", no}});
    }
    void yukle(qint64 no)
    {
        form->AutoEdit = true;
        form->BtnEkleClick();
        form->AutoEdit = false;
        form->KayitOku(no);
    }
    int durum() const { return form->TFBaseHareket::glbDurum; }

    std::unique_ptr<IadeFormu> form;
};

} // namespace

TEST_F(SatisIadesiTest, TheLineCalculation)
{
    struct {
        const char* ad;
        bool tamKdv;
        SatirFiyati girdi;
        double liste, iskTutar, iskonto, birim, tutar, kdv, top;
    } const durumlar[] = {
        {"VAT on no invoiced price", false, {4, 12.345, 0, 0, 12.345, 0, 0, 18}, 12.345, 0, 0, 0, 49.38, 0, 49.38},
        {"TamKdv invoices the net price", true, {4, 12.345, 0, 0, 12.345, 0, 0, 18}, 12.345, 0, 0, 12.345, 49.38, 8.89, 58.27},
        {"a half cent goes to even", false, {1, 2.125, 0, 0, 2.125, 0, 0, 18}, 2.125, 0, 0, 0, 2.12, 0, 2.12},
        {"list 0 takes the net price", false, {2, 0, 7, 7, 15, 0, 0, 18}, 15, 0, 0, 0, 30, 0, 30},
        {"discount against the list", false, {3, 20, 0, 0, 17, 12, 0, 10}, 20, 3, 15, 12, 51, 3.6, 54.6},
    };
    for (const auto& d : durumlar) {
        SatirFiyati s = d.girdi;
        iadeSatiriHesapla(s, d.tamKdv);
        EXPECT_DOUBLE_EQ(s.listeFiyat, d.liste) << d.ad;
        EXPECT_NEAR(s.iskTutar, d.iskTutar, 1e-9) << d.ad;
        EXPECT_NEAR(s.iskonto, d.iskonto, 1e-9) << d.ad;
        EXPECT_DOUBLE_EQ(s.birimFiyat, d.birim) << d.ad;
        EXPECT_DOUBLE_EQ(s.tutar, d.tutar) << d.ad;
        EXPECT_DOUBLE_EQ(s.kdvTutar, d.kdv) << d.ad;
        EXPECT_DOUBLE_EQ(s.topTutar, d.top) << d.ad;
    }
}

TEST_F(SatisIadesiTest, TheDiscountDialogCascadesOnTheListPrice)
{
    struct {
        const char* ad;
        double oran[4];
        double bf, iskTutar, iskonto;
    } const durumlar[] = {
        {"25 then 10", {25, 10, 0, 0}, 54, 26, 32.5},
        {"a zero rate ends the chain", {25, 0, 10, 0}, 60, 20, 25},
        {"a first rate of 0 changes nothing", {0, 10, 0, 0}, 80, 0, 0},
    };
    for (const auto& d : durumlar) {
        yeni();
        const int row = satirEkle("8690000000011", 1, 80);
        yaz(row, "ListeFiyat", 80.0);
        std::copy(std::begin(d.oran), std::end(d.oran), form->oran);
        form->SeciliUrun1Click();
        EXPECT_NEAR(deger(row, "BCode").toDouble(), d.bf, 1e-9) << d.ad;
        EXPECT_NEAR(deger(row, "IskTutar").toDouble(), d.iskTutar, 1e-9) << d.ad;
        EXPECT_NEAR(deger(row, "Iskonto").toDouble(), d.iskonto, 1e-9) << d.ad;
        EXPECT_NEAR(deger(row, "Tutar").toDouble(), d.bf, 1e-9) << d.ad;
        form->BtnVazgecClick();
    }
}

TEST_F(SatisIadesiTest, LinesComeFromBarcodesWithTheCardPriceAndKeepTheirNumbers)
{
    exec("update sss_kr_stokkart set satisfiyat2=25 where stokkod='S1'");
    const QString eski = userPrefs().SatisFiyatListe;
    const auto geri = qScopeGuard([&] { userPrefs().SatisFiyatListe = eski; });
    userPrefs().SatisFiyatListe = QStringLiteral("2");
    yeni();
    const int r0 = form->dbgTVSatis->currentRow();
    DialogScript ds;
    yaz(r0, "BarkodNo", QStringLiteral("0000000000000"));
    EXPECT_EQ(ds.lastShown(), QStringLiteral("Girilen Kod Geçerli Değil!"));
    EXPECT_TRUE(deger(r0, "StokKod").toString().isEmpty());
    yaz(r0, "BarkodNo", QStringLiteral("8690000000011"));
    EXPECT_EQ(deger(r0, "StokKod").toString(), QStringLiteral("S1"));
    EXPECT_EQ(deger(r0, "Unvan").toString(), QStringLiteral("Kazak S"));
    EXPECT_DOUBLE_EQ(deger(r0, "Miktar").toDouble(), 1);
    EXPECT_DOUBLE_EQ(deger(r0, "ListeFiyat").toDouble(), 25);
    EXPECT_DOUBLE_EQ(deger(r0, "BCode").toDouble(), 25);
    EXPECT_DOUBLE_EQ(deger(r0, "KdvOran").toDouble(), 18);
    EXPECT_DOUBLE_EQ(deger(r0, "Tutar").toDouble(), 25);
    EXPECT_EQ(deger(r0, "SiraNo").toInt(), 1);
    // a model code fills the line from its first card
    const int r1 = form->dbgTVSatis->insertRow();
    yaz(r1, "ModelKod", QStringLiteral("KZK"));
    EXPECT_EQ(deger(r1, "StokKod").toString(), QStringLiteral("S1"));
    EXPECT_DOUBLE_EQ(deger(r1, "Miktar").toDouble(), 1);
    EXPECT_DOUBLE_EQ(deger(r1, "TopTutar").toDouble(), 25);
    EXPECT_EQ(deger(r1, "SiraNo").toInt(), 2);
    // a deleted line leaves its gap
    ASSERT_TRUE(form->dbgTVSatis->postRow());
    form->mtSatis->removeRow(r1);
    const int r2 = form->dbgTVSatis->insertRow();
    EXPECT_EQ(deger(r2, "SiraNo").toInt(), 3);
    // a negative quantity is refused at saving, before anything is written
    yaz(r2, "BarkodNo", QStringLiteral("8690000000028"));
    yaz(r2, "Miktar", -1.0);
    sayac("MalGirisHareketNo", 40);
    form->BtnKaydetClick();
    EXPECT_EQ(ds.lastShown(), QStringLiteral("Miktar Alanı 0 dan Küçük Olamaz!"));
    EXPECT_EQ(durum(), TFBaseHareket::Ekle);
    EXPECT_EQ(scalar("select count(*) from sss_hr_bassevkiade").toInt(), 0);
}
