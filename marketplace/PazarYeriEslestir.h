#pragma once
// "Stok Eşleştir": candidate stock codes (or ledger accounts) for one imported row; the
// code double-clicked is the dialog's result.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"

namespace talvo {

class TFPazarYeriEslestir : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFPazarYeriEslestir(QWidget* parent = nullptr);

    QString Tip = QStringLiteral("Stok");   // "Stok" or "Hesap"
    QString Kod;                            // the row's model code or account

    QLineEdit* EdtModelKod = nullptr;
    QToolButton* BtnModelKod = nullptr;     // the box's ellipsis
    QLabel* cxLabel1 = nullptr;
    GridView* dbgTV = nullptr;
    QPushButton* BtnCikis = nullptr;
    MemTable mt;

    // The picked code; empty when the dialog closed without a pick.
    QString secilen() const { return m_secilen; }

    void EdtModelKodPropertiesButtonClick();
    void dbgDblClick();
    void BtnCikisClick();

protected:
    void FormShow() override;

private:
    void listele(const QStringList& kodlar);
    QString m_secilen;
};

} // namespace talvo
