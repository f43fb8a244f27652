#pragma once
// The quick view of the account card list: the contact fields of the selected cards,
// corrected in place and written back to the cards ("DÜZENLE").
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "shell/RaporDialog.h"

#include <QHash>
#include <QStringList>

namespace talvo {

class GridColumn;

class TFCariKartlarOnizleme : public TFBaseRaporDialog {
    Q_OBJECT
public:
    // `secim`: the list's selection, copied when the form is shown.
    TFCariKartlarOnizleme(const MemTable& secim, QWidget* parent = nullptr);

    MemTable mt_Kritik;
    GridView* dbgTV = nullptr;

    void FormActivate();
    void BtnDuzenleClick();
    void BtnYazdirClick();

protected:
    void FormShow() override;
    void FormClose() override;
    bool event(QEvent* e) override;

private:
    QList<GridColumn*> slotlar() const;   // the twenty column slots in creation order
    const MemTable& m_secim;
    QHash<QString, QStringList> m_ilk;   // the contact values as read, per card
};

} // namespace talvo
