#pragma once
// TFRYikamaTalimati: the washing-label holder, a report with its table "mt_AnaSorgu"
// (dataset "frxDBDataset1") that the label screens fill and show.
#include "platform/MemTable.h"
#include "platform/report/Report.h"

#include <QDialog>

namespace talvo {

class TFRYikamaTalimati : public QDialog {
    Q_OBJECT
public:
    explicit TFRYikamaTalimati(QWidget* parent = nullptr);

    report::Report frxReport1;
    MemTable mt_AnaSorgu;
};

} // namespace talvo
