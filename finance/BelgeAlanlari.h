#pragma once
// The fields of the money document forms: line edits and lists named as the screens name
// them, and the date format of their date edits.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QComboBox;
class QLineEdit;
class QWidget;

namespace talvo {

inline const QString kBelgeTarihBicimi = QStringLiteral("dd.MM.yyyy");

// A line edit with its object name and, when not 0, its base-form tag.
QLineEdit* belgeEdit(QWidget* parent, const char* name, int tag = 0);
QComboBox* belgeListe(QWidget* parent, const char* name, const QStringList& items);

// The navigation buttons over a document list in number order: yon 0 "İlk", 1 "Önceki",
// 2 "Sonraki", 3 "Son". "Önceki" and "Sonraki" stay at the ends and give nothing when the
// shown number (text) is not in the list; an empty list gives nothing.
std::optional<qint64> gezHedefi(const QList<qint64>& nolar, int yon, const QString& gosterilen);

} // namespace talvo
