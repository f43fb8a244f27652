#pragma once
// "Üretim Takip": the production orders of a model, a stock card or one order; a double click
// shows where their goods went (station movements, then receipts from production with the
// running finished quantity). The upper grid's columns are chosen per user.
#include "core/IleriBildirimler.h"
#include "production/UretimTakipService.h"
#include "shell/BaseForm.h"

#include <memory>

namespace talvo {

class TFUretimTakip : public TFBaseForm {
    Q_OBJECT
    Q_PROPERTY(QString pModelKod MEMBER pModelKod)
public:
    explicit TFUretimTakip(QWidget* parent = nullptr);
    ~TFUretimTakip() override;

    QString pModelKod;
    QLineEdit* EdtStokKod = nullptr;
    QLabel* LbStokKod = nullptr;
    QRadioButton *rbModel = nullptr, *rbStok = nullptr, *rbUe = nullptr;
    QPushButton *btnBtnPrintClick = nullptr, *BtnCikis = nullptr, *cxButton1 = nullptr, *cxButton2 = nullptr;
    QComboBox *cbGorunen = nullptr, *cbGorunmeyen = nullptr;
    GridView *dbgTV = nullptr, *dbg1TV = nullptr;
    MemTable *mt = nullptr, *mt1 = nullptr;

    TakipModu mod() const;
    void Goster();
    void EdtStokKodExit();
    void EdtStokKodPropertiesButtonClick();
    void dbgTVCellDblClick();
    void dbg1TVCellDblClick();
    void cxButton1Click();
    void cxButton2Click();

protected:
    void FormShow() override;

private:
    std::unique_ptr<MemTable> m_mt, m_mt1;
};

} // namespace talvo
