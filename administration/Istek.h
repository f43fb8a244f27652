#pragma once
// "İstek Oluştur": the user's own change requests, listed between two dates, created,
// corrected and deleted while unanswered.
#include "shell/BaseForm.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

namespace talvo {

class GridView;
class MemTable;

// The date range, "Göster" and the grid both request screens share.
QDateEdit* istekTarihi(QWidget* parent, const char* name);

class TFIstek : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFIstek(QWidget* parent = nullptr);
    ~TFIstek() override;

    void BtnGosterClick();
    void BtnIstekClick();
    void BtnDuzeltClick();
    void BtnSilClick();
    void BtnYeniClick();
    void dbgTVCellClick(int row);
    void EdtHNoPropertiesButtonClick();

    int Durum = 0;
    qint64 secilenId = 0;
    MemTable* mt() const { return m_mt.get(); }

    QComboBox *cbTablo = nullptr, *cbIstek = nullptr;
    QLineEdit* EdtHNo = nullptr;
    QPushButton* BtnHNo = nullptr;
    QPlainTextEdit* EdtAciklama = nullptr;
    QPushButton *BtnIstek = nullptr, *BtnGoster = nullptr, *BtnDuzelt = nullptr, *BtnSil = nullptr, *BtnYeni = nullptr;
    QDateEdit *dtTarih1 = nullptr, *dtTarih2 = nullptr;
    GridView* dbgTV = nullptr;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void girisleriTemizle();
    void odakla(int alan);
    std::unique_ptr<MemTable> m_mt;
    bool m_listeleniyor = false;   // the grid's own row moves while filling are no clicks
};

} // namespace talvo
