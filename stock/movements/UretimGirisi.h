#pragma once
// What the receipt from production and the defective goods receipt share on the stock
// document skeleton: lines taken from production through the station selection dialog, the
// subcontractor of the last step and its account, the invoice button with its picture, and
// the production link's hooks.
#include "stock/movements/StokBelgesiForm.h"
#include "stock/movements/UretimBaglantisi.h"

namespace talvo {

class TFrmUretimGirisi : public TFrmStokBelgesi {
    Q_OBJECT
public:
    TFrmUretimGirisi(const StokBelgeTuru& tur, UretimGirisKancasi kanca, QWidget* parent = nullptr);

    QString FasonKod, FasonCari;
    QToolButton *BtnFatura = nullptr, *BtnCari = nullptr;

    // The station dialog names the subcontractor of each row it adds as "FasonKod".
    void alanYaz(const QString& alan, const QVariant& deger) override;
    void BtnEkleClick() override;

    // Lines from production: the station selection dialog with this member's code.
    void UretimdenSatirAl();
    void BtnFaturaClick();
    // `carino` of a subcontractor card (the last row); empty when none.
    static QString fasonCarisi(TDm& dm, const QString& paketciKod);

    // Opens a screen of another folder with its presets; false (said) when it is not built.
    static bool ekranAc(const QString& sinif, const QVariantMap& ayarlar, const QString& baslik, int tag);

protected:
    StokBelgeKancasi* kanca() override { return &m_kanca; }
    void yuklendi(const StokBelgesi& b) override;
    void silmeBasarisiz(const Error& e) override;
    bool secimCariGerekli() const override { return false; }
    // The subcontractor of the save: its account read again, the code in the header.
    void fasonYaz(StokBelgesi& b);
    void cariResmi();

private:
    UretimGirisKancasi m_kanca;
};

} // namespace talvo
