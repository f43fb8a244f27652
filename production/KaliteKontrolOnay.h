#pragma once
// "KALİTE KONTROL ONAY FORMU": received goods (Tip 0) or goods at their model's last station
// (Tip 1) of a date range, one item measured against its model's quality values and stored
// with a quality barcode, and the control sheet. Reading and writing are KaliteKontrolService's.
#include "core/IleriBildirimler.h"
#include "production/KaliteKontrolService.h"
#include "shell/BaseForm.h"

#include <memory>

namespace talvo {

class TFKaliteKontrolOnay : public TFBaseForm {
    Q_OBJECT
    Q_PROPERTY(int Tip MEMBER Tip)
    Q_PROPERTY(int Tag MEMBER Tag)
public:
    explicit TFKaliteKontrolOnay(QWidget* parent = nullptr);
    ~TFKaliteKontrolOnay() override;

    int Tip = 0;
    qint64 KaliteId = 0;
    KaliteKalemi Kalem;

    QDateEdit *EdtBasTarih = nullptr, *EdtBitTarih = nullptr;
    QCheckBox* chbModel = nullptr;
    QPushButton *BtnYenile = nullptr, *BtnKaydet = nullptr, *BtnYazdir = nullptr, *BtnCikis = nullptr;
    GridView *dbgTV = nullptr, *dbgOlcum = nullptr;
    MemTable *AnaSorgu = nullptr, *mt = nullptr;

    void BtnYenileClick();
    void DetayGoster(int row);
    void BtnKaydetClick();
    void BtnYazdirClick();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void degerDegisti(int row, int field);
    QList<KaliteOlcumu> olcumler() const;
    bool m_dolduruluyor = false;
    bool m_model = false;   // the "Model" tick the list was made with
    std::unique_ptr<MemTable> m_ana, m_mt;
};

} // namespace talvo
