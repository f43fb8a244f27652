#pragma once
// A pugixml document written in the Turkish Windows code page: pugixml writes only the
// Unicode encodings, while the product files other programs import are declared
// "windows-1254". Elements go one per line, indented per level; an element holding one text
// stays on its line. A character the code page lacks becomes a character reference, so
// nothing is lost; names must fit the code page.
#include <QByteArray>
#include <QString>

#include <optional>
#include <pugixml.hpp>

namespace talvo {

// The byte of a character in windows-1254; nothing when the code page lacks it.
std::optional<char> windows1254Bayti(char32_t c);

// The document (its declaration, if any, gives the version and standalone; the encoding is
// always "windows-1254") as bytes. Throws Error for a name outside the code page.
QByteArray xmlWindows1254(const pugi::xml_node& belge, const QByteArray& girinti = QByteArrayLiteral("  "));

// Writes the bytes in the place of the file, or leaves an earlier file as it was and throws
// Error naming the file when it cannot be written.
void xmlWindows1254Yaz(const pugi::xml_node& belge, const QString& yol);

} // namespace talvo
