#pragma once
// UTF-8 INI file with the semantics the program's INI files were written with:
// section and key names compared without regard to letter case, values kept whole
// (commas, Turkish letters), every write saved at once, a missing or unreadable
// file read as empty.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <vector>

namespace talvo {

class IniFile {
public:
    explicit IniFile(QString fileName);

    const QString& fileName() const { return m_fileName; }

    QString readString(const QString& section, const QString& key, const QString& def = {}) const;
    int readInteger(const QString& section, const QString& key, int def = 0) const;
    bool readBool(const QString& section, const QString& key, bool def = false) const;

    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value);
    // Several keys of one section in one read-modify-write (a form's settings on close).
    void writeStrings(const QString& section, const QList<QPair<QString, QString>>& values);

    bool sectionExists(const QString& section) const;
    bool valueExists(const QString& section, const QString& key) const;
    QStringList readSection(const QString& section) const;   // key names in file order
    QStringList readSections() const;
    void eraseSection(const QString& section);
    void deleteKey(const QString& section, const QString& key);

    // Re-reads the file (another program may have written it).
    void reload();

private:
    struct Entry { QString key; QString value; };
    struct Section { QString name; std::vector<Entry> entries; };
    const Section* findSection(const QString& name) const;
    Section* findSection(const QString& name);
    void reloadForWrite();
    void save() const;

    QString m_fileName;
    std::vector<Section> m_sections;
};

} // namespace talvo
