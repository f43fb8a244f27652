#pragma once
// "Ajanda": the user's agenda in a window of its own, as the menu entry opens it: the month
// navigator beside the chosen day, appointments added, edited and deleted as in the main
// menu's agenda strip (the same view, its own connection to the agenda database).
#include "core/IleriBildirimler.h"
#include "shell/BaseForm.h"

#include <QList>

namespace talvo {

class AjandaGorunumu;

class TFAjanda : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFAjanda(QWidget* parent = nullptr);
    ~TFAjanda() override;

    AjandaGorunumu* cal1 = nullptr;
    QList<QAction*> notMenusu;   // "Not Ekle", "Not Düzenle", "Not Sil" of the calendars

protected:
    void FormShow() override;
};

} // namespace talvo
