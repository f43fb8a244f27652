/*
 * Declares a form whose editors, buttons and click handlers are public, so other code can drive
 * them directly, while the show and close hooks stay protected. The widget pointers start null and
 * the header sets none of them.
 */
#pragma once
// "İstek Oluştur": the user's own change requests, listed between two dates, created,
// corrected and deleted while unanswered.
#include "core/IleriBildirimler.h"
#include "shell/BaseForm.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace talvo {

class IstekListesi;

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
    MemTable* mt() const;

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
    // An IstekListesi becomes a QObject child of the form passed to its constructor, so Qt deletes
    // it with that form; don't delete it by hand.
    IstekListesi* m_liste = nullptr;
};

} // namespace talvo
