#pragma once
// A text edit bound to a column takes the column's length as its limit: what the user types
// or pastes past it is cut at once, with a message naming the field, rather than accepted by
// the field and refused by the database at the save.
#include <QHash>
#include <QString>

class QWidget;

namespace talvo {

class DbConnection;

// The lengths of the text columns (CHAR, VARCHAR) of a table, by lower-case column name.
QHash<QString, int> metinKolonUzunluklari(DbConnection& db, const QString& tablo);

// Limits a line edit, a plain-text edit or an editable combo box to `uzunluk` characters;
// 0 or less leaves it unlimited. `alanAdi` is the label the message names.
void metinSiniri(QWidget* edit, int uzunluk, const QString& alanAdi);

// "<alan> en çok <n> karakter olabilir; fazlası kesildi."
QString metinSiniriMesaji(const QString& alanAdi, int uzunluk);

} // namespace talvo
