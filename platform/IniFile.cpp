/*
 * Holds an INI file in memory as a list of sections, each a list of key and value entries, both in
 * file order. Reads search that list, so they show the file as of the last reload or write. A
 * write goes through three steps in a fixed order: reloadForWrite() refreshes the list from disk,
 * the method changes it, and save() writes the whole list back. Section pointers and iterators
 * must be taken after the first step, because it empties and refills the list. A failed read or
 * write on the write path is thrown as Error.
 */
#include "platform/IniFile.h"

#include "platform/Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>
#include <utility>

namespace talvo {

namespace {

bool sameName(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

// What the file keeps of a value: one line, no surrounding blanks (a read trims them anyway).
QString storedValue(const QString& value)
{
    // Each line break character becomes a blank, since a value spilling onto a second line would
    // be read back as another entry or dropped. "a\r\nb" is kept as "a", two blanks and "b".
    QString v = value;
    v.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return v.trimmed();
}

// Files written by the old Windows program are in the Turkish ANSI code page; it differs
// from Latin-1 in the six Turkish letters.
QString fromTurkishAnsi(const QByteArray& data)
{
    // Latin-1 maps each byte to the character of the same code, so the switch below can test the
    // original byte values.
    QString text = QString::fromLatin1(data);
    for (QChar& c : text) {
        switch (c.unicode()) {
        case 0xD0: c = QChar(0x011E); break;   // Ğ
        case 0xDD: c = QChar(0x0130); break;   // İ
        case 0xDE: c = QChar(0x015E); break;   // Ş
        case 0xF0: c = QChar(0x011F); break;   // ğ
        case 0xFD: c = QChar(0x0131); break;   // ı
        case 0xFE: c = QChar(0x015F); break;   // ş
        default: break;
        }
    }
    return text;
}

// UTF-8 is tried first, and one invalid sequence sends the whole file through the Turkish table.
// The byte 0xFD, an ANSI ı, cannot occur in UTF-8 and so causes the switch; pure ASCII reads the
// same either way.
QString decode(QByteArray data)
{
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The decoder works lazily: the conversion to QString does the decoding, so hasError() means
    // something only after this line.
    QString text = utf8(data);
    return utf8.hasError() ? fromTurkishAnsi(data) : text;
}

} // namespace

IniFile::IniFile(QString fileName) : m_fileName(std::move(fileName))
{
    reload();
}

// Rebuilds the list from nothing. A file that cannot be opened leaves it empty without an error,
// which is why writers go through reloadForWrite() instead.
void IniFile::reload()
{
    m_sections.clear();
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString text = decode(file.readAll());

    // Points into m_sections. A push_back may move the sections, so the pointer is set again right
    // after the one push_back in this loop.
    Section* current = nullptr;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            const qsizetype close = line.indexOf(QLatin1Char(']'));
            // For "[Ayar]" the bracket is at 5 and mid(1, 4) gives "Ayar". With no closing bracket
            // the length -1 takes the rest of the line.
            const QString name = line.mid(1, close < 0 ? -1 : close - 1).trimmed();
            // A section written twice is one section, as the system's INI calls see it.
            current = findSection(name);
            if (!current) {
                m_sections.push_back({name, {}});
                current = &m_sections.back();
            }
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // An entry before the first section header has nowhere to go and is skipped, as is a line
        // without "=".
        if (!current || eq < 0)
            continue;
        const QString key = line.left(eq).trimmed();
        if (key.isEmpty())
            continue;
        // The split is at the first "=", so "yol=a=b" gives the key "yol" and the value "a=b".
        const bool known = std::any_of(current->entries.begin(), current->entries.end(),
                                       [&](const Entry& e) { return sameName(e.key, key); });
        if (!known)   // the first of repeated keys wins
            current->entries.push_back({key, line.mid(eq + 1).trimmed()});
    }
}

const IniFile::Section* IniFile::findSection(const QString& name) const
{
    for (const Section& s : m_sections)
        if (sameName(s.name, name))
            return &s;
    return nullptr;
}

// Shares the search of the const overload. Casting const away is valid because this overload is
// called on a non-const object. The pointer holds until m_sections changes.
IniFile::Section* IniFile::findSection(const QString& name)
{
    return const_cast<Section*>(std::as_const(*this).findSection(name));
}

QString IniFile::readString(const QString& section, const QString& key, const QString& def) const
{
    if (const Section* s = findSection(section))
        for (const Entry& e : s->entries)
            if (sameName(e.key, key))
                return e.value;
    return def;
}

// Yields def when the key is missing, or when its text is empty, not a number or outside the range
// of int. "$1F" and "0x1F" give 31, and "010" gives 10, as a leading zero does not mean octal.
int IniFile::readInteger(const QString& section, const QString& key, int def) const
{
    const QString text = readString(section, key).trimmed();
    bool ok = false;
    int value = 0;
    // Delphi's integer reading also takes hexadecimal as "$1F" or "0x1F".
    if (text.startsWith(QLatin1Char('$')))
        value = text.mid(1).toInt(&ok, 16);
    else if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value = text.mid(2).toInt(&ok, 16);
    else
        value = text.toInt(&ok, 10);
    return ok ? value : def;
}

// Any number other than 0 is true. A word such as "true" is not an integer, so it yields def.
bool IniFile::readBool(const QString& section, const QString& key, bool def) const
{
    return readInteger(section, key, def ? 1 : 0) != 0;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    writeStrings(section, {{key, value}});
}

// Changes existing entries in place, so they keep their position and spelling, and appends new
// ones. If `values` repeats a key, the last value stays. An empty list still creates the section
// and saves.
void IniFile::writeStrings(const QString& section, const QList<QPair<QString, QString>>& values)
{
    reloadForWrite();
    Section* s = findSection(section);
    if (!s) {
        // The find above failed, so the new section goes last and s must be taken after the
        // push_back.
        m_sections.push_back({section.trimmed(), {}});
        s = &m_sections.back();
    }
    for (const auto& [key, value] : values) {
        const QString v = storedValue(value);
        auto it = std::find_if(s->entries.begin(), s->entries.end(),
                               [&](const Entry& e) { return sameName(e.key, key); });
        if (it != s->entries.end())
            it->value = v;
        else
            s->entries.push_back({key.trimmed(), v});
    }
    save();
}

void IniFile::writeInteger(const QString& section, const QString& key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

// An empty section counts as missing, as with Delphi's TIniFile.
bool IniFile::sectionExists(const QString& section) const
{
    const Section* s = findSection(section);
    return s && !s->entries.empty();
}

bool IniFile::valueExists(const QString& section, const QString& key) const
{
    return readSection(section).contains(key, Qt::CaseInsensitive);
}

QStringList IniFile::readSection(const QString& section) const
{
    QStringList keys;
    if (const Section* s = findSection(section))
        for (const Entry& e : s->entries)
            keys << e.key;
    return keys;
}

QStringList IniFile::readSections() const
{
    QStringList names;
    for (const Section& s : m_sections)
        names << s.name;
    return names;
}

void IniFile::eraseSection(const QString& section)
{
    reloadForWrite();
    const auto it = std::find_if(m_sections.begin(), m_sections.end(),
                                 [&](const Section& s) { return sameName(s.name, section); });
    if (it == m_sections.end())
        return;
    // The file is rewritten only when the section was found; an unknown name returns above without
    // a save.
    m_sections.erase(it);
    save();
}

// Removing the last key leaves the section's header in the file, but sectionExists() then reports
// it as missing.
void IniFile::deleteKey(const QString& section, const QString& key)
{
    reloadForWrite();
    Section* s = findSection(section);
    if (!s)
        return;
    const auto it = std::find_if(s->entries.begin(), s->entries.end(),
                                 [&](const Entry& e) { return sameName(e.key, key); });
    if (it == s->entries.end())
        return;
    s->entries.erase(it);
    save();
}

// Read-modify-write, like the system's INI calls: what another writer saved survives. A file
// that exists but cannot be read is not taken as empty here, or the write would wipe it.
void IniFile::reloadForWrite()
{
    // This open is just a test that throws on failure; reload() opens the file again for itself. A
    // missing file passes, so the first write can create it.
    QFile file(m_fileName);
    if (file.exists() && !file.open(QIODevice::ReadOnly))
        throw Error(m_fileName + QStringLiteral(" dosyası okunamadı: ") + file.errorString(),
                    QStringLiteral("EIniFileException"));
    reload();
}

// Writes a "[name]" line per section with its entries below and a blank line between sections. On
// failure it throws, while m_sections keeps the change that did not reach the disk.
void IniFile::save() const
{
    QString text;
    for (const Section& s : m_sections) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += QLatin1Char('[') + s.name + QStringLiteral("]\n");
        for (const Entry& e : s.entries)
            text += e.key + QLatin1Char('=') + e.value + QLatin1Char('\n');
    }

    // QSaveFile writes a temporary file and renames it: a crash never leaves half a file.
    QDir().mkpath(QFileInfo(m_fileName).absolutePath());
    QSaveFile file(m_fileName);
    // The order matters: commit() is what puts the new content in place of the old, so a failed
    // open or write stops before it and the existing file stays.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text) || file.write(text.toUtf8()) < 0 || !file.commit())
        throw Error(m_fileName + QStringLiteral(" dosyasına yazılamadı: ") + file.errorString(),
                    QStringLiteral("EIniFileException"));
}

} // namespace talvo
