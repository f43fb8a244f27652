// The report screens' filter memory: one key per named control by its class, radio groups by
// position, check lists by the indexes after their commas, and a screen's leave-outs.
#include "platform/CheckCombo.h"
#include "platform/IniFile.h"
#include "platform/RadioGroup.h"
#include "shell/BaseForm.h"
#include "shell/RaporAyarlari.h"

#include <QCheckBox>
#include <QFile>
#include <QSpinBox>
#include <gtest/gtest.h>

using namespace talvo;

namespace {

const QString kBolum = QStringLiteral("Deneme");

// A small screen with one control of each kind the filter memory meets. The controls are children
// of w, whose destructor deletes them, so a new Form starts with nothing remembered. The list
// entries a, b, c, d stand at indexes 0 to 3.
struct Form {
    QWidget w;
    CheckCombo* liste = new CheckCombo(&w);
    RadioGroup* secim = new RadioGroup(QStringLiteral("Seçim"), {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, &w);
    RadioGroup* disarida = new RadioGroup(QStringLiteral("Dışarıda"), {QStringLiteral("X"), QStringLiteral("Y")}, &w);
    QSpinBox* sayi = new QSpinBox(&w);
    Form()
    {
        liste->setObjectName(QStringLiteral("cbListe"));
        secim->setObjectName(QStringLiteral("rgSecim"));
        disarida->setObjectName(QStringLiteral("rgDisarida"));
        sayi->setObjectName(QStringLiteral("edSayi"));
        for (const char* k : {"a", "b", "c", "d"})
            liste->addEntry(QLatin1String(k), QLatin1String(k));
    }
};

} // namespace

TEST(RaporAyarlariTest, RadioGroupsByPositionCheckListsByTheIndexesAfterCommas)
{
    // Starts without a file, so that the two missing-key checks below cannot be upset by keys from
    // an earlier run.
    QFile::remove(raporIniPath());
    {
        Form f;
        f.liste->setChecked(QStringLiteral("b"), true);
        f.liste->setChecked(QStringLiteral("d"), true);
        f.secim->setItemIndex(2);
        f.disarida->setItemIndex(1);
        f.sayi->setValue(5);
        raporAyarlariniYaz(&f.w, kBolum, {QStringLiteral("rgDisarida")});
    }
    const IniFile ini(raporIniPath());
    // b and d are entries 1 and 3, each written with a comma before it.
    EXPECT_EQ(ini.readString(kBolum, QStringLiteral("cbListe")), QStringLiteral(",1,3"));
    EXPECT_EQ(ini.readString(kBolum, QStringLiteral("rgSecim")), QStringLiteral("2"));
    EXPECT_FALSE(ini.valueExists(kBolum, QStringLiteral("rgDisarida")));
    // The spin box has a name and a value, yet its kind is not remembered, so no key appears.
    EXPECT_FALSE(ini.valueExists(kBolum, QStringLiteral("edSayi")));
    {
        Form f;
        // 0 differs from the 1 chosen when the settings were written, so a value restored by
        // mistake would show.
        f.disarida->setItemIndex(0);
        raporAyarlariniOku(&f.w, kBolum, {QStringLiteral("rgDisarida")});
        EXPECT_EQ(f.liste->checkedCodes(), (QStringList{QStringLiteral("b"), QStringLiteral("d")}));
        EXPECT_EQ(f.secim->itemIndex(), 2);
        EXPECT_EQ(f.disarida->itemIndex(), 0) << "left out: untouched";
    }
    // Raw file texts and what loading makes of them. In ",2,9,x,0" the 2 ticks c and the 0 ticks
    // a, while 9 lies beyond the four entries and x is no number, so both are passed over. The
    // position "x" falls back to the first item.
    struct Durum {
        const char* liste;
        const char* secim;
        QStringList isaretli;
        int konum;
    } const durumlar[] = {
        {"3", "-1", {}, -1},                             // no comma ticks nothing; -1 chooses none
        {"0", "7", {}, 0},                               // a position beyond the items: the first
        {",2,9,x,0", "x", {QStringLiteral("a"), QStringLiteral("c")}, 0},
        {"", "1", {}, 1},
    };
    for (const Durum& d : durumlar) {
        IniFile(raporIniPath()).writeString(kBolum, QStringLiteral("cbListe"), QLatin1String(d.liste));
        IniFile(raporIniPath()).writeString(kBolum, QStringLiteral("rgSecim"), QLatin1String(d.secim));
        Form f;
        // Ticked before loading, so the rows also prove that loading clears ticks the file does
        // not name.
        f.liste->setChecked(QStringLiteral("d"), true);
        raporAyarlariniOku(&f.w, kBolum);
        EXPECT_EQ(f.liste->checkedCodes(), d.isaretli) << d.liste;
        EXPECT_EQ(f.secim->itemIndex(), d.konum) << d.secim;
    }
    QFile::remove(raporIniPath());
}
