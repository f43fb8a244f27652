#pragma once
// A company with the despatch test rows and an open sales return form shown offscreen, its
// discount dialog answered with fixed rates.
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "sales/SatisIadesi.h"
#include "sales/tests/SatisOrtami.h"

#include <QComboBox>
#include <QLineEdit>

namespace talvo::satistest {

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
    // the price-list picker: the list chosen (0 "ÇIKIŞ") and the rates it was shown
    int listeNo = 0;
    QList<double> gosterilenOranlar;
    bool fiyatListesiSec(double oranlar[4], int& no, QString& pb) override
    {
        gosterilenOranlar = {oranlar[0], oranlar[1], oranlar[2], oranlar[3]};
        no = listeNo;
        pb.clear();
        return no != 0;
    }
    // the earlier-prices popup: the row chosen (-1 none) and the rows it was shown
    int eskiSecim = -1;
    QList<EskiFiyat> gosterilenFiyatlar;
    bool eskiFiyatSec(const QList<EskiFiyat>& f) override
    {
        gosterilenFiyatlar = f;
        if (eskiSecim < 0 || eskiSecim >= f.size())
            return false;
        Dm->TFGBF = f.at(eskiSecim).birimFiyat + f.at(eskiSecim).bcode;
        Dm->AraOk = true;
        return true;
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

} // namespace talvo::satistest
