#pragma once
// "Kısayollar": the shortcut editor. Every catalogue screen the user may open is a row; the
// user ticks the ones he wants on the main menu and gives each a title, a panel and an
// icon. The main menu reads the rows when it next starts.
#include "core/IleriBildirimler.h"
#include "shell/BaseForm.h"

#include <functional>

namespace talvo {

class TFKisayollar : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFKisayollar(QWidget* parent = nullptr);

    // Columns of dbgTV.
    enum Kolon { Aktif, FormNo, Text, Baslik, Panel, Ikon };

    QTableWidget* dbgTV = nullptr;
    QPushButton* BtnKaydet = nullptr;
    // The file dialog of the icon picker, given its start folder; tests put a chooser here.
    std::function<QString(const QString& folder)> chooseFile;

    // The icon picker of the current row (a file of Images/icons).
    void dbgTVIkonPropertiesButtonClick();
    // Stores every row (ticked or not) and closes; a failure keeps the rows and the editor.
    void BtnKaydetClick();
    // The catalogue's menuid of a form number, 0 when it has none.
    int KisayolMenuId(const QString& formNo);
    static QString GetFileNameFromPath(const QString& path);

protected:
    void FormShow() override;
};

} // namespace talvo
