#pragma once
// The defined order of attribute values (colours, sizes ...): each value's number in its
// kind's value list, never the alphabet (S, M, L, XL rather than L, M, S, XL). One place
// writes the SQL for value lists and for stock cards listed in their attributes' order.
#include <QString>

namespace talvo {

// ORDER BY terms for the value table `v` (sss_kr_cinsnitelikveri): number, then code.
QString degerSirasi(const QString& v = QStringLiteral("v"));

// ORDER BY terms that list the stock cards of `s` (sss_kr_stokkart) by their model, then
// by the defined order of their attribute values one attribute after the other, then by
// stock code. Correlated look-ups: for the lists of a model or a screenful of cards.
QString stokSirasi(const QString& s = QStringLiteral("s"));

} // namespace talvo
