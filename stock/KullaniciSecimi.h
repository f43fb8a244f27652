#pragma once
// The user-list dialogs of warehouses and stores: all users on the left, the assigned ones
// on the right, two arrows between them; "Tamam" rewrites the list, "Çıkış" leaves it.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"
#include "stock/KullaniciListesiService.h"

#include <QPushButton>
#include <QToolButton>

namespace talvo {

class TFKullaniciSecimi : public TFBaseForm {
    Q_OBJECT
public:
    MemTable mt_KaynakKullanici;   // available users (left)
    MemTable mt_HedefKullanici;    // assigned users (right)
    GridView* dbgKaynak = nullptr;
    GridView* dbgHedef = nullptr;
    QToolButton* BtnSonraki = nullptr;   // left -> right
    QToolButton* BtnOnceki = nullptr;    // right -> left
    QPushButton* BtnTamam = nullptr;
    QPushButton* BtnCikis = nullptr;

    // The current user of one list moves to the end of the other; nothing when the source
    // list is empty or has no current row.
    void BtnSonrakiClick();
    void BtnOncekiClick();
    void BtnTamamClick();
    // User names of the right list, in list order.
    QStringList atananKullanicilar() const;

protected:
    explicit TFKullaniciSecimi(QWidget* parent = nullptr);
    // Which list and which code the dialog edits.
    virtual KullaniciListesi liste() const = 0;
    virtual QString kod() const = 0;
    void FormShow() override;

private:
    void tasi(MemTable& kaynak, GridView* kaynakIzgara, MemTable& hedef);
};

} // namespace talvo
