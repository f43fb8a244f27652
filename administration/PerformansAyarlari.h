#pragma once
// "Performans Ayarları": the model analysis limits, each row written as soon as it is left.
#include "core/IleriBildirimler.h"
#include "shell/RaporDialog.h"

#include <memory>

namespace talvo {

class TFPerformansAyarlari : public TFBaseRaporDialog {
    Q_OBJECT
public:
    explicit TFPerformansAyarlari(QWidget* parent = nullptr);
    ~TFPerformansAyarlari() override;

    void BtnYazdirClick();   // writes the row being edited and closes
    void BtnCikisClick();

    GridView* dbgTV = nullptr;
    std::unique_ptr<MemTable> mt;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void bekleyeniYaz();
    int m_bekleyen = -1;   // the edited row not written yet
    bool m_yukleniyor = false;
};

} // namespace talvo
