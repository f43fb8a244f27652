#pragma once
// The list dialog of the report screens: the user collects several values of one field,
// or two as a range, for a filter that TDm::GetFilter turns into SQL.
#include "core/IleriBildirimler.h"
#include "shell/BaseForm.h"

#include <QStringList>

namespace talvo {

class ArabulIzgara;

class TFListeleDev : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFListeleDev(QWidget* parent = nullptr);

    QString gSql, gResultField, gColumnsWith;

    ArabulIzgara* izgara = nullptr;
    GridView* dbg = nullptr;
    QPlainTextEdit* Memo1 = nullptr;   // the chosen values, one per line
    QCheckBox* cb_Arasinda = nullptr;  // "Arasında": two values make a range; kept between uses
    QPushButton* BtnTamam = nullptr;
    QPushButton* BtnCikis = nullptr;

    // Reads the query (errors reach the caller) and shows the dialog modally.
    void Goster();
    // The non-empty lines of the list.
    QStringList Secilenler() const;

    // Adds the row's value of the result field to the list, or removes it when listed.
    void dbgCellDblClick(int row);
    void BtnTamamClick();
    void BtnCikisClick();

protected:
    void FormShow() override;
    void FormClose() override;
};

TFListeleDev* FListeleDev();

// Shows the list dialog on pSql and leaves in pResult the chosen values of pResultField
// joined by ",", or "<first> arasında <second>" with "Arasında" ticked. pFilter (the
// text of the caller's filter field) filters the search column at first. The caller uses
// pResult only when Dm->AraOk is true.
void ListeleDevSecim(QString& pResult, const QString& pSql, const QString& pResultField,
                     const QString& pColumnsWith, const QString& pFilter);

// The list over pSql with the edit's text as the search text; the confirmed choice replaces
// the text. True when the user confirmed.
bool ListeleDevAlana(QLineEdit* edit, const QString& pSql, const QString& pResultField, const QString& pColumnsWith);

// The picker button of a filter edit: the list over pSql with the edit's text as the search
// text; the confirmed choice replaces the text. Named "Btn" + the edit's name after "Edt".
QToolButton* ListeleDevDugmesi(QLineEdit* edit, const QString& pSql, const QString& pResultField,
                               const QString& pColumnsWith);

} // namespace talvo
