/*
 * Checks how IniFile reads, changes and saves settings, using real files in a temporary directory.
 * The tests put exact bytes on disk or let IniFile write them, then look at the result through the
 * same object, a second object or the raw text. Objects opened on the same path share nothing but
 * the file, which is how the tests prove that a write reached the disk and that one writer keeps
 * what another saved. Reads of a bad path fall back to defaults, while writes to one throw.
 */
#include "platform/Errors.h"
#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using talvo::IniFile;

namespace {

// Each test gets its own fixture object and so its own empty directory, which QTemporaryDir
// removes afterwards. Tests can therefore all use the name test.ini without seeing each other's
// data.
class IniFileTest : public ::testing::Test {
protected:
    QString path(const QString& name = QStringLiteral("test.ini")) const { return m_dir.filePath(name); }

    // The bytes go out unchanged, since the file is not opened in text mode, and are on disk on
    // return because the QFile closes here. A failed ASSERT_TRUE leaves only this helper; the
    // calling test runs on.
    void writeRaw(const QByteArray& bytes, const QString& name = QStringLiteral("test.ini")) const
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // An unopenable file gives an empty string, the same as an empty file, so compare with
    // non-empty text when the file must exist.
    QString readRaw(const QString& name = QStringLiteral("test.ini")) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    QTemporaryDir m_dir;
};

TEST_F(IniFileTest, ReadsWhatTheOldProgramWrote)
{
    writeRaw("\xEF\xBB\xBF"
             "orphan=before any section\r\n"
             "[Genel]\r\n"
             "; a comment=not a key\r\n"
             "# another=comment\r\n"
             "Liste = a,b;c=d \r\n"
             "\r\n"
             "Ad=  İğneci Şükrü Çöl  \r\n"
             "NoEquals\r\n"
             "Bos=\r\n"
             "Tekrar=first\r\n"
             "Tekrar=second\r\n"
             "[Diger]\r\n"
             "X=1\r\n"
             "[genel]\r\n"
             "Sonra=merged\r\n");
    IniFile ini(path());

    // The default "<def>" tells a missing key from one that is present but empty: Bos gives an
    // empty string, NoEquals gives the default.
    struct Case { const char* section; const char* key; QString expected; };
    const Case cases[] = {
        {"Genel", "Liste", QStringLiteral("a,b;c=d")},        // split at the first '=', blanks trimmed
        {"Genel", "Ad", QStringLiteral("İğneci Şükrü Çöl")},
        {"Genel", "Bos", QString()},
        {"Genel", "Tekrar", QStringLiteral("first")},
        {"Genel", "Sonra", QStringLiteral("merged")},          // a repeated section is one section
        {"Genel", "NoEquals", QStringLiteral("<def>")},
        {"Genel", "; a comment", QStringLiteral("<def>")},
        {"Genel", "# another", QStringLiteral("<def>")},
        {"Genel", "orphan", QStringLiteral("<def>")},
        {"Diger", "X", QStringLiteral("1")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ini.readString(QString::fromUtf8(c.section), QString::fromUtf8(c.key), QStringLiteral("<def>")),
                  c.expected)
            << c.section << "/" << c.key;

    // [genel] joins [Genel], so two names come back, in the order and spelling of their first
    // appearance.
    EXPECT_EQ(ini.readSections(), (QStringList{QStringLiteral("Genel"), QStringLiteral("Diger")}));
    // Sonra stands last because its line comes later in the file, although it belongs to the first
    // section. Tekrar is listed once despite its two lines.
    EXPECT_EQ(ini.readSection(QStringLiteral("GENEL")),
              (QStringList{QStringLiteral("Liste"), QStringLiteral("Ad"), QStringLiteral("Bos"),
                           QStringLiteral("Tekrar"), QStringLiteral("Sonra")}));
}

TEST_F(IniFileTest, NamesIgnoreLetterCase)
{
    IniFile ini(path());
    ini.writeString(QStringLiteral("Şube Çözüm"), QStringLiteral("KULLANICI"), QStringLiteral("x"));
    EXPECT_EQ(ini.readString(QStringLiteral("şube çözüm"), QStringLiteral("kullanici")), QStringLiteral("x"));
    EXPECT_TRUE(ini.valueExists(QStringLiteral("ŞUBE ÇÖZÜM"), QStringLiteral("Kullanici")));

    ini.writeString(QStringLiteral("ŞUBE ÇÖZÜM"), QStringLiteral("kullanici"), QStringLiteral("y"));
    // Writing under another letter case changes the existing entry: there is still one key, and it
    // keeps the spelling it was first written with.
    EXPECT_EQ(ini.readSection(QStringLiteral("Şube Çözüm")), QStringList{QStringLiteral("KULLANICI")});
    EXPECT_EQ(ini.readString(QStringLiteral("Şube Çözüm"), QStringLiteral("KULLANICI")), QStringLiteral("y"));

    // Dotted and dotless I must simply not crash or match the wrong key.
    ini.writeString(QStringLiteral("İ"), QStringLiteral("ı"), QStringLiteral("1"));
    EXPECT_EQ(ini.readString(QStringLiteral("İ"), QStringLiteral("ı")), QStringLiteral("1"));
}

TEST_F(IniFileTest, MissingOrUnreadableFileIsEmpty)
{
    // The second path is the temporary directory itself, which exists but cannot be read as a
    // file.
    for (const QString& p : {path(QStringLiteral("missing.ini")), m_dir.path()}) {
        IniFile ini(p);
        EXPECT_TRUE(ini.readSections().isEmpty()) << p.toStdString();
        EXPECT_EQ(ini.readString(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("d")), QStringLiteral("d"));
        EXPECT_EQ(ini.readInteger(QStringLiteral("A"), QStringLiteral("B"), 7), 7);
    }
}

TEST_F(IniFileTest, IntegersAndBooleans)
{
    writeRaw("[N]\n"
             "plain=42\n"
             "blank= 7 \n"
             "neg=-3\n"
             "hex1=$1F\n"
             "hex2=0x10\n"
             "text=abc\n"
             "empty=\n"
             "frac=1,5\n"
             "huge=99999999999\n"
             "true=true\n"
             "two=2\n"
             "zero=0\n");
    IniFile ini(path());

    // The integer is read with default -1 and the boolean with default true. $1F is 1 * 16 + 15 =
    // 31, and 99999999999 is beyond a 32-bit int, so it gives the default and not a cut-off
    // number. Any number other than 0 counts as true, including -3.
    struct Case { const char* key; int integer; bool boolean; };
    const Case cases[] = {
        {"plain", 42, true}, {"blank", 7, true},   {"neg", -3, true},   {"hex1", 31, true},
        {"hex2", 16, true},  {"text", -1, true},   {"empty", -1, true}, {"frac", -1, true},
        {"huge", -1, true},  {"true", -1, true},   {"two", 2, true},    {"zero", 0, false},
        {"absent", -1, true},
    };
    for (const Case& c : cases) {
        const QString key = QString::fromUtf8(c.key);
        EXPECT_EQ(ini.readInteger(QStringLiteral("N"), key, -1), c.integer) << c.key;
        // A non-number falls back to the default; the default here is true.
        EXPECT_EQ(ini.readBool(QStringLiteral("N"), key, true), c.boolean) << c.key;
    }
    // With the default turned round the same text gives false, so the true above came from the
    // default and not from the text.
    EXPECT_FALSE(ini.readBool(QStringLiteral("N"), QStringLiteral("text"), false));
}

TEST_F(IniFileTest, EveryWriteIsSavedAtOnceInFileOrder)
{
    IniFile ini(path());
    ini.writeString(QStringLiteral("B"), QStringLiteral("k1"), QStringLiteral("İstanbul, Şişli; 34=TR"));
    ini.writeInteger(QStringLiteral("B"), QStringLiteral("k2"), -5);
    ini.writeBool(QStringLiteral("A"), QStringLiteral("on"), true);
    ini.writeBool(QStringLiteral("A"), QStringLiteral("off"), false);
    // Section and key differ from the first write only in letter case, so this replaces k1 in its
    // old place. A line break inside a value would split the entry in the file, so it is saved as
    // a blank, and the outer blanks are dropped.
    ini.writeString(QStringLiteral("b"), QStringLiteral("K1"), QStringLiteral("  two\nlines  "));

    EXPECT_EQ(readRaw(), QStringLiteral("[B]\nk1=two lines\nk2=-5\n\n[A]\non=1\noff=0\n"));
    IniFile other(path());
    EXPECT_EQ(other.readString(QStringLiteral("B"), QStringLiteral("k1")), QStringLiteral("two lines"));

    // other has already loaded the file, hence the reload before it is asked for the new value.
    // The value holds an equals sign of its own, which survives because a line is split only at
    // the first one.
    ini.writeString(QStringLiteral("B"), QStringLiteral("k1"), QStringLiteral("İstanbul, Şişli; 34=TR"));
    other.reload();
    EXPECT_EQ(other.readString(QStringLiteral("B"), QStringLiteral("k1")), QStringLiteral("İstanbul, Şişli; 34=TR"));
    EXPECT_TRUE(other.readBool(QStringLiteral("A"), QStringLiteral("on")));
    EXPECT_FALSE(other.readBool(QStringLiteral("A"), QStringLiteral("off"), true));
}

TEST_F(IniFileTest, TwoWritersKeepEachOthersValues)
{
    IniFile first(path());
    // Both objects are opened before anything is written, so second has never seen key a when it
    // saves b. Each write has to build on what the file holds at that moment; saving only the
    // object's own earlier state would lose the other writer's key.
    IniFile second(path());
    first.writeString(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("1"));
    second.writeString(QStringLiteral("S"), QStringLiteral("b"), QStringLiteral("2"));
    first.writeString(QStringLiteral("T"), QStringLiteral("c"), QStringLiteral("3"));

    IniFile check(path());
    EXPECT_EQ(check.readString(QStringLiteral("S"), QStringLiteral("a")), QStringLiteral("1"));
    EXPECT_EQ(check.readString(QStringLiteral("S"), QStringLiteral("b")), QStringLiteral("2"));
    EXPECT_EQ(check.readString(QStringLiteral("T"), QStringLiteral("c")), QStringLiteral("3"));
}

TEST_F(IniFileTest, EraseSectionAndDeleteKey)
{
    writeRaw("[A]\nx=1\ny=2\n[B]\nz=3\n[Empty]\n");
    IniFile ini(path());
    EXPECT_TRUE(ini.sectionExists(QStringLiteral("a")));
    EXPECT_FALSE(ini.sectionExists(QStringLiteral("Empty")));   // no keys: as Delphi's TIniFile
    EXPECT_FALSE(ini.sectionExists(QStringLiteral("C")));

    // Deleting works under another letter case too, and deleting a missing key or section must
    // pass without an error.
    ini.deleteKey(QStringLiteral("A"), QStringLiteral("X"));
    ini.deleteKey(QStringLiteral("A"), QStringLiteral("missing"));
    ini.eraseSection(QStringLiteral("b"));
    ini.eraseSection(QStringLiteral("missing"));

    IniFile check(path());
    // Empty is still listed and still in the file after the rewrites, even though sectionExists
    // denies it.
    EXPECT_EQ(check.readSections(), (QStringList{QStringLiteral("A"), QStringLiteral("Empty")}));
    EXPECT_EQ(check.readSection(QStringLiteral("A")), QStringList{QStringLiteral("y")});
    EXPECT_FALSE(check.valueExists(QStringLiteral("A"), QStringLiteral("x")));
}

TEST_F(IniFileTest, TurkishAnsiFileFromTheOldProgramIsRead)
{
    // The byte \xDE followed by a plain letter is not valid UTF-8, so the reader has to fall back
    // to the ANSI code page. The e is spelled \x65 because a literal e would be taken as one more
    // hex digit of \xDE.
    writeRaw("[Genel]\nAd=\xDE\x65h\xFDr \xDDzmir \xD0\xF0\xFE\n");   // Windows-1254
    IniFile ini(path());
    EXPECT_EQ(ini.readString(QStringLiteral("Genel"), QStringLiteral("Ad")), QStringLiteral("Şehır İzmir Ğğş"));
}

TEST_F(IniFileTest, FailedWriteThrowsAndLeavesTheFile)
{
    // The two bad targets fail differently: plain.txt/sub.ini has a file where its folder should
    // be, and folder.ini is itself a folder.
    writeRaw("not a folder", QStringLiteral("plain.txt"));
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("folder.ini")));
    // A path that exists but cannot be read must not be taken as empty and overwritten.
    for (const QString& name : {QStringLiteral("plain.txt/sub.ini"), QStringLiteral("folder.ini")}) {
        IniFile ini(path(name));
        try {
            ini.writeString(QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("c"));
            ADD_FAILURE() << "no error for " << name.toStdString();
        } catch (const talvo::Error& e) {
            EXPECT_EQ(e.className(), QStringLiteral("EIniFileException"));
            // Only the last part of the path is looked for, sub.ini or folder.ini, so the message
            // is free to show the path in any form that ends with it.
            EXPECT_TRUE(e.message().contains(name.section(QLatin1Char('/'), -1)));
        }
    }
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("folder.ini"))).isDir());
}

} // namespace
