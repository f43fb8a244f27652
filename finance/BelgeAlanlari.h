#pragma once
// The fields of the money document forms: line edits and lists named as the screens name
// them, and the date format of their date edits.
#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QWidget;

namespace talvo {

inline const QString kBelgeTarihBicimi = QStringLiteral("dd.MM.yyyy");

// A line edit with its object name and, when not 0, its base-form tag.
QLineEdit* belgeEdit(QWidget* parent, const char* name, int tag = 0);
QComboBox* belgeListe(QWidget* parent, const char* name, const QStringList& items);

} // namespace talvo
