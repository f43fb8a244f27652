#pragma once
// "Mini Menü": the menu catalogue as a tree, limited to what the user may open and without
// his personal-menu entries. It runs the chosen entry on the open main window, or, as the
// personal menu's picker (tip "Kisisel"), only hands the chosen entry back.
#include "core/IleriBildirimler.h"
#include "shell/BaseForm.h"

class QTreeWidgetItem;

namespace talvo {

class TFMiniMenu : public TFBaseForm {
    Q_OBJECT
    Q_PROPERTY(QString tip MEMBER tip)
public:
    explicit TFMiniMenu(QWidget* parent = nullptr);

    QString tip;                          // "Kisisel": picker; empty: launcher
    QString formadi, formid, menu_id;     // the picker's result, empty until a double click
    QTreeWidget* DbTrMenu = nullptr;

    void DbTrMenuDblClick(QTreeWidgetItem* item);
    // The node of a catalogue row, nullptr when it is not listed.
    QTreeWidgetItem* nodeOf(int menuId) const;

protected:
    void FormShow() override;
    void FormClose() override;
};

} // namespace talvo
