#pragma once
// The stock card: one variant of a model, coded by the model and the attribute values of its
// kind, with its barcode, unit, accounts, prices, special codes and picture.
#include "products/ModelKioksService.h"
#include "products/StokKartService.h"
#include "shell/BaseHareket.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <array>
#include <functional>

namespace talvo {

class TFStokKart : public TFBaseHareket {
    Q_OBJECT
public:
    explicit TFStokKart(QWidget* parent = nullptr);

    QString CinsKod;
    QString DefaultKartNo;
    QString resim2, resim3, resim4;
    // The picture chosen by the file dialog (tests set it to skip the dialog).
    static inline std::function<QString()> resimSec;

    void cbCinsKodPropertiesCloseUp();
    // Loads the card; false (form unchanged but the code proposal) when there is none.
    bool KayitOku(const QString& Kart_no);
    QString StoktaVar(const QString& StokAdi);
    void BtnEkleClick() override;
    void BtnDegistirClick() override;
    void BtnKaydetClick() override;
    void BtnSilClick() override;
    void BtnVazgecClick();
    void edtModelKodExit();
    void EdtModelUnvanExit();
    void EdtStokKodExit();
    void EdtResimPropertiesButtonClick();
    void hesapAra(QLineEdit* e);
    void hesapUnvani(QLineEdit* e);
    enum Yon { Ilk, Onceki, Sonraki, Son };
    void Gez(Yon yon);

    QTabWidget* pg = nullptr;
    QComboBox *cbCinsKod = nullptr, *cbOlcuBirimi = nullptr;
    QLineEdit *EdtTarih = nullptr, *EdtSaat = nullptr, *edtModelKod = nullptr, *EdtModelUnvan = nullptr,
              *EdtStokKod = nullptr, *EdtStokUnvan = nullptr, *EdtBarkod = nullptr, *EdtAlternatif = nullptr,
              *EdtAsorti = nullptr, *EdtSeri = nullptr, *EdtResim = nullptr;
    QCheckBox* cbAktif = nullptr;
    QLineEdit *EdtSatisHesapNo = nullptr, *EdtSatisIskontoHesapNo = nullptr, *EdtAlisHesapNo = nullptr,
              *EdtAlisIskontoHesapNo = nullptr;
    QLabel *LbSatisHesapUnvan = nullptr, *LbSatisIskontoHesapUnvan = nullptr, *LbAlisHesapUnvan = nullptr,
           *LbAlisIskontoHesapUnvan = nullptr;
    std::array<QComboBox*, 5> cbNitelik{}, CbOk{};
    std::array<QLabel*, 5> LbNtlk{}, LbOk{};
    std::array<QLineEdit*, 5> EdtAlisFiyat{}, EdtSatisFiyat{}, EdtTaksitFiyat{};
    QLabel* Resim = nullptr;
    QToolButton *BtnBarkod = nullptr, *BtnModelKodAra = nullptr, *BtnStokKodAra = nullptr, *BtnResim = nullptr;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void kur();
    int gorunenNitelik() const;
    StokKartVerisi kartVerisi() const;
    void goster(const StokKartVerisi& v);
    void resmiGoster(const QString& modelKod, const QString& ad);
    bool kontrol();
    StokKartService m_servis;
    ModelKioksService m_kioks;
    QString m_kayitliKod;   // the code of the loaded card (a change may give it a new one)
};

} // namespace talvo
