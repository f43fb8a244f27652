#pragma once
// "Model - Stok Aktar": lists the cards of another company database by design date and
// copies the ticked ones here under the chosen kind and special codes.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"

#include <QDate>
#include <array>
#include <memory>

namespace talvo {

class RemoteReader;

class TFModelStokAktar : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFModelStokAktar(QWidget* parent = nullptr);
    ~TFModelStokAktar() override;

    QComboBox* CbFirma = nullptr;
    QLineEdit* EdtTarih = nullptr;
    QComboBox* cbCinsKod = nullptr;
    QPushButton *BtnFirmaYukle = nullptr, *BtnGetir = nullptr, *BtnAktar = nullptr, *BtnNitelik = nullptr;
    std::array<QLabel*, 5> LbOk{};      // LbOk1 .. LbOk5
    std::array<QComboBox*, 5> CbOk{};   // CbOk1 .. CbOk5
    GridView* dbgTV = nullptr;
    QListWidget* LstOlanlar = nullptr;
    MemTable mt;
    // The source of the last listing, kept until the screen closes.
    std::unique_ptr<RemoteReader> ConnDb;

    void BtnFirmaYukleClick();
    void BtnGetirClick();
    void BtnAktarClick();
    void BtnNitelikClick();
    void cbCinsKodPropertiesCloseUp();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void firmalariDoldur();
    QDate m_listeTarihi;
};

} // namespace talvo
