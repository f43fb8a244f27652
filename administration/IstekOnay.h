#pragma once
// "İstek Onay": every user's change requests between two dates and the approver's answer.
#include "shell/BaseForm.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <memory>

namespace talvo {

class GridView;
class MemTable;

class TFIstekOnay : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFIstekOnay(QWidget* parent = nullptr);
    ~TFIstekOnay() override;

    void BtnGosterClick();
    void BtnCevaplaClick();
    void dbgTVCellClick(int row);

    MemTable* mt() const { return m_mt.get(); }
    QDateEdit *dtTarih1 = nullptr, *dtTarih2 = nullptr;
    QPushButton *BtnGoster = nullptr, *BtnCevapla = nullptr;
    QComboBox* cbCevap = nullptr;
    GridView* dbgTV = nullptr;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    std::unique_ptr<MemTable> m_mt;
    bool m_listeleniyor = false;   // the grid's own row moves while filling are no clicks
};

} // namespace talvo
