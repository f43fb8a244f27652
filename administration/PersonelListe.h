#pragma once
// The personnel list: live and active persons with their account balances, filtered by first
// name or surname, opening the card to add or edit, the soft delete at a nil balance, the
// printout and the workbook.
#include "administration/PersonelListeService.h"
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"

namespace talvo {

class TFPersonelListe : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFPersonelListe(QWidget* parent = nullptr);
    ~TFPersonelListe() override;

    MemTable mt;   // Id, Ad, Soyad, Cep, EvTel, KartTip, Gorev, Bakiye, OnMhsHesapNo, Maas
    GridView* dbg = nullptr;
    QLineEdit *EdtAd = nullptr, *EdtSoyad = nullptr;
    QPushButton *BtnYeni = nullptr, *BtnSil = nullptr, *BtnDuzenle = nullptr, *BtnYazdir = nullptr,
                *BtnExcel = nullptr;

    void KayitOku();
    void BtnYeniClick();
    void BtnDuzenleClick();
    void BtnSilClick();
    void BtnYazdirClick();
    void BtnExcelClick();
    // One of the two name filters on the grid: the other's condition goes.
    void suz(bool soyad, const QString& metin);

protected:
    void FormShow() override;

private:
    void kartAc(int id);
    std::vector<PersonelListeSatiri> m_satirlar;
};

} // namespace talvo
