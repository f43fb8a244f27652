/*
 * Declares the bank card, which plugs its own reading, saving, deleting, key list and search query
 * into the TFTanimKart base through overrides.
 */
#pragma once
// A bank and its branches on one card; the branch grid has a filter row.
#include "core/IleriBildirimler.h"
#include "products/TanimKart.h"

#include <memory>

namespace talvo {

class TFrmBankaSubeTanimlama : public TFTanimKart {
    Q_OBJECT
public:
    explicit TFrmBankaSubeTanimlama(QWidget* parent = nullptr);
    ~TFrmBankaSubeTanimlama() override;

    QLineEdit* EdtBankaKodu = nullptr;
    QLineEdit* EdtBankaUnvan = nullptr;
    GridView* dbgTV = nullptr;
    // Lends out the branch table; the form keeps ownership.
    MemTable* mt() const { return m_mt.get(); }

    bool KayitOku(const QString& bankano) override;
    void BtnKaydetClick() override;
    void BtnSilClick() override;
    void BtnVazgecClick() override;

protected:
    QStringList anahtarListesi() override;
    QString aramaSql() const override;
    // A code of blanks alone counts as none.
    bool gezinebilir() const override { return !EdtBankaKodu->text().trimmed().isEmpty(); }
    void FormClose() override;

private:
    // Owned here, while the grid works on the plain pointer handed to it in the constructor.
    std::unique_ptr<MemTable> m_mt;
};

} // namespace talvo
