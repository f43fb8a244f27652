#pragma once
// "Kalite Kontrol Kalıplar": the quality templates of a kind, edited as a grid of elements and
// stored in one go with "Tamam". Reading and writing are KaliteKalipService's.
#include "core/IleriBildirimler.h"

#include <QDialog>
#include <memory>

namespace talvo {

class TFKaliteKalip : public QDialog {
    Q_OBJECT
public:
    explicit TFKaliteKalip(QWidget* parent = nullptr);
    ~TFKaliteKalip() override;

    QComboBox *CbCins = nullptr, *cbKalipKod = nullptr;
    QPushButton *BtnCinsNitelik = nullptr, *BtnTamam = nullptr, *BtnCikis = nullptr;
    GridView* dbgTV = nullptr;
    MemTable* mtKK = nullptr;

    void FormShow();
    void CbCinsPropertiesCloseUp();
    void cbKalipKodPropertiesCloseUp();
    void cbKalipKodExit();
    void BtnTamamClick();
    void BtnCinsNitelikClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void unsurDegisti(int row);
    bool m_gosterildi = false;
    bool m_dolduruluyor = false;
    std::unique_ptr<MemTable> m_mt;
};

} // namespace talvo
