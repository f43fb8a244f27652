#pragma once
// "URETIM OZEL": the production overview. Filters, "Yenile", the grid of open work with its
// per-currency amount sums, the column chooser, the workbook export and the doors to the
// documents behind a row. The result is UretimOzelService's.
#include "core/IleriBildirimler.h"
#include "production/UretimOzelRaporService.h"
#include "production/UretimRaporFiltresi.h"
#include "production/UretimOzelService.h"
#include "shell/RaporDialog.h"

#include <functional>
#include <memory>

namespace talvo {

class TFUretimOzel : public TFBaseRaporDialog, public UretimRaporKontrolleri {
    Q_OBJECT
public:
    explicit TFUretimOzel(QWidget* parent = nullptr);
    ~TFUretimOzel() override;

    TUretimRaporFiltresi* Filtre = nullptr;
    QCheckBox *chbModelBazli = nullptr, *chb_DegerAlanlari = nullptr;
    QPushButton *BtnYenile = nullptr, *btn1 = nullptr, *BtnPrint = nullptr, *BtnClose = nullptr, *cxButton1 = nullptr,
                *cxButton2 = nullptr;
    QComboBox *cbGorunen = nullptr, *cbGorunmeyen = nullptr;
    GridView* dbgTW = nullptr;
    MemTable* mt = nullptr;
    bool yenilendi = false;
    UretimOzelDevir devir;   // the last refresh, handed to the special report

    // The filters as typed values; nullopt after a message when a date is not valid.
    std::optional<UretimOzelFiltresi> filtre();
    void BtnYenileClick();
    void DegerAlanlari();
    // The workbook "UretimOzel.xlsx" in the data folder; empty when there is nothing to export.
    QString btn1Click();
    // "Ekstre": the statement of the row's subcontractor, station, model, stock card or order
    // ("Fasoncu", "İstasyon", "ModelKod", "StokKod", "Üretim Emri"), printed without showing.
    void EkstreClick(const QString& oge);
    // "Kartlar": the order, cutting and station movements, model, stock and subcontractor cards.
    void UretimEmriAc();
    void KesimAc();
    void IstasyonAc();
    void ModelKartAc();
    void StokKartAc();
    void FasoncuAc();
    // "Fire": a new waste document preset with the row's station movement.
    void FireClick();
    // "Ürün Resmi": the row's model picture.
    void UrunResmiClick();
    // "Yazdır": the special report over the last refresh; "Düzenle": its template;
    // "Grid Yazdır": the grid as it stands.
    void YazdirClick();
    void DuzenleClick();
    void GridYazdirClick();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    // The current row after a refresh; -1 after the message.
    int satir();
    void kartAc(const QString& sinif, int formNo, const QString& yetkisiz, const char* ozellik, const QVariant& deger,
                const std::function<void(QWidget*)>& acikIse);
};

} // namespace talvo
