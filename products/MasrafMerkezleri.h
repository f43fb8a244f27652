#pragma once
// Cost centres: a centre's name and the chart accounts that belong to it.
#include "core/IleriBildirimler.h"
#include "products/TanimKart.h"

#include <memory>

namespace talvo {

class TFMasrafMerkezleri : public TFTanimKart {
    Q_OBJECT
public:
    explicit TFMasrafMerkezleri(QWidget* parent = nullptr);
    ~TFMasrafMerkezleri() override;

    QLineEdit* EdtUnvan = nullptr;
    GridView* dbgTv = nullptr;
    QToolButton* dbgTvHesapNoButton = nullptr;   // the ellipsis of the HesapNo column
    MemTable* mt() const { return m_mt.get(); }

    bool KayitOku(const QString& unvan) override;
    void BtnEkleClick() override;
    void BtnDegistirClick() override;
    void BtnKaydetClick() override;
    void BtnSilClick() override;
    // The account lookup of the current row (a new row when there is none).
    void dbgTvHesapNoPropertiesButtonClick();

protected:
    QStringList anahtarListesi() override;
    QString aramaSql() const override;

private:
    void hesapDegisti(int row, int field);
    std::unique_ptr<MemTable> m_mt;
    bool m_dolduruluyor = false;
};

} // namespace talvo
