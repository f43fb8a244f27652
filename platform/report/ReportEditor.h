#pragma once
// The built-in template editor: the template's text, checked before it is saved, then
// loaded back into the report.
#include <QDialog>

class QPlainTextEdit;
class QLabel;

namespace talvo::report {

class Report;

class ReportEditor : public QDialog {
    Q_OBJECT
public:
    // Edits the report's template; saves to its file (or asks for one when it has none).
    explicit ReportEditor(Report& report, QWidget* parent = nullptr);

    // Checks the text and, when it is a template, writes it and loads it into the report.
    // A faulty text is shown with its place and nothing is written. True when saved.
    bool save();
    QPlainTextEdit* editor() const { return m_edit; }

private:
    Report& m_report;
    QPlainTextEdit* m_edit;
    QLabel* m_file;
};

} // namespace talvo::report
