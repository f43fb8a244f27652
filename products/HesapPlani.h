#pragma once
// The chart of accounts card: an account with every account below it, its cost centre,
// the card right of cash, cheque and bank accounts, and the level recomputation.
#include "core/IleriBildirimler.h"
#include "products/TanimKart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <memory>

namespace talvo {

class TFrmHesapPlani : public TFTanimKart {
    Q_OBJECT
public:
    explicit TFrmHesapPlani(QWidget* parent = nullptr);
    ~TFrmHesapPlani() override;

    QLineEdit* EdtHesapNo = nullptr;
    QCheckBox* CbAktif = nullptr;
    QLineEdit* EdtHesapUnvan = nullptr;
    QComboBox* cbMasraf = nullptr;
    QPushButton* BtnDuzeyDuzen = nullptr;
    GridView* dbgTV = nullptr;

    // The number as stored: the masked text cleaned.
    QString HesapNo() const;
    bool KayitOku(const QString& hesapno) override;

    void BtnEkleClick() override;
    void BtnKaydetClick() override;
    void BtnSilClick() override;
    void BtnDuzeyDuzenClick();
    void dbgTVCellDblClick(int row);

protected:
    QStringList anahtarListesi() override;
    QString gosterilenAnahtar() const override { return HesapNo(); }
    QString aramaSql() const override;
    void gecisSonrasi(Durum d) override;
    void FormShow() override;
    void FormClose() override;

private:
    std::unique_ptr<MemTable> m_mt;
};

} // namespace talvo
