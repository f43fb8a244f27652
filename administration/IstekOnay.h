/*
 * Declares the approval form: its date, grid and BtnGoster pointers alias widgets that m_liste
 * builds, while cbCevap and BtnCevapla are its own.
 */
#pragma once
// "İstek Onay": every user's change requests between two dates and the approver's answer.
#include "core/IleriBildirimler.h"
#include "shell/BaseForm.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>

namespace talvo {

class IstekListesi;

class TFIstekOnay : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFIstekOnay(QWidget* parent = nullptr);
    ~TFIstekOnay() override;

    void BtnGosterClick();
    void BtnCevaplaClick();
    void dbgTVCellClick(int row);

    MemTable* mt() const;
    QDateEdit *dtTarih1 = nullptr, *dtTarih2 = nullptr;
    QPushButton *BtnGoster = nullptr, *BtnCevapla = nullptr;
    QComboBox* cbCevap = nullptr;
    GridView* dbgTV = nullptr;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    // Created in the constructor as a QObject child of this form, which deletes it; the table
    // behind mt() lives as long as it does.
    IstekListesi* m_liste = nullptr;
};

} // namespace talvo
