#pragma once
// "ARAMA": the form search. The user filters the screens he may open by name and picks
// one; the choice (its form number) is left in TDm::pArama and run by the caller.
#include "core/IleriBildirimler.h"

#include <QDialog>

namespace talvo {

class TFArama : public QDialog {
    Q_OBJECT
public:
    explicit TFArama(QWidget* parent = nullptr);
    ~TFArama() override;

    QString oDil = QStringLiteral("TR");
    GridView* dbgTV = nullptr;
    QLineEdit *EdtFiltre = nullptr, *EdtTagNo = nullptr;
    QPushButton* cxButton1 = nullptr;   // the hidden "X"

    void FormShow();
    void EdtFiltrePropertiesChange();
    void dbgTVCellDblClick(int row);
    void EdtTagNoKeyPress();
    void DilCevir();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MemTable* m_rows;
    bool m_shown = false;
};

// F9 of both main menus: opens the search once (an open one gets the focus), then runs
// the first menu entry of the chosen number with its own right check.
void openFormSearch();

} // namespace talvo
