/*
 * Maps a skin name to a Qt style sheet in three steps: lookOf reduces the name to one of a few
 * colour families, skinStyleSheet picks that family's five colours, and sheet puts them into one
 * shared template. Many names therefore look alike: "Coffee" and "Pumpkin" both give the Warm
 * colours. applySkin sets the result on a widget.
 */
#include "shell/Skins.h"

#include <QWidget>

namespace talvo {

// The first entry is the empty name, which leads to the default look. The spellings double as
// lookup keys in lookOf, so a name changed here, "HighConrast" included, must be changed there too
// or it falls back to the default.
const QStringList& skinNames()
{
    static const QStringList names = {
        QString(), QStringLiteral("Black"), QStringLiteral("Blue"), QStringLiteral("BluePrint"),
        QStringLiteral("Caramel"), QStringLiteral("Coffee"), QStringLiteral("Darkroom"), QStringLiteral("Darkside"),
        QStringLiteral("DevExpressDarkStyle"), QStringLiteral("DevExpressStyle"), QStringLiteral("Foggy"),
        QStringLiteral("GlassOceans"), QStringLiteral("HighConrast"), QStringLiteral("iMaginary"),
        QStringLiteral("Lilian"), QStringLiteral("LiquidSky"), QStringLiteral("LondonLiquidSky"),
        QStringLiteral("McSkin"), QStringLiteral("MoneyTwins"), QStringLiteral("Office2007Black"),
        QStringLiteral("Office2007Blue"), QStringLiteral("Office2007Green"), QStringLiteral("Office2007Pink"),
        QStringLiteral("Office2007Silver"), QStringLiteral("Office2010Black"), QStringLiteral("Office2010Blue"),
        QStringLiteral("Office2010Silver"), QStringLiteral("Pumpkin"), QStringLiteral("Seven"),
        QStringLiteral("SevenClassic"), QStringLiteral("Sharp"), QStringLiteral("SharpPlus"),
        QStringLiteral("Silver"), QStringLiteral("SpringTime"), QStringLiteral("Stardust"),
        QStringLiteral("Summer2008"), QStringLiteral("TheAsphaltWorld"), QStringLiteral("UserSkin"),
        QStringLiteral("Valentine"), QStringLiteral("VS2010"), QStringLiteral("Whiteprint"),
        QStringLiteral("Xmas2008Blue")};
    return names;
}

namespace {

enum class Look { Default, Dark, Blue, Silver, Warm, Green };

// The comparison is exact and case-sensitive. The lists share no name, so the order of the tests
// does not matter now; if a name were put in two lists, the earlier test would win. Of the names
// in skinNames, only the empty one and "UserSkin" match no list and get Default.
Look lookOf(const QString& skin)
{
    static const QStringList dark = {"Black", "Darkroom", "Darkside", "DevExpressDarkStyle", "HighConrast",
                                     "Office2007Black", "Office2010Black", "TheAsphaltWorld", "VS2010", "Sharp",
                                     "SharpPlus", "Stardust"};
    static const QStringList blue = {"Blue", "BluePrint", "GlassOceans", "LiquidSky", "LondonLiquidSky",
                                     "Office2007Blue", "Office2010Blue", "Seven", "SevenClassic", "Xmas2008Blue"};
    static const QStringList silver = {"Foggy", "Office2007Silver", "Office2010Silver", "Silver", "Whiteprint",
                                       "DevExpressStyle", "McSkin", "MoneyTwins"};
    static const QStringList warm = {"Caramel", "Coffee", "Pumpkin", "Valentine", "Lilian", "Office2007Pink",
                                     "Summer2008"};
    static const QStringList green = {"Office2007Green", "SpringTime", "iMaginary"};
    if (dark.contains(skin))
        return Look::Dark;
    if (blue.contains(skin))
        return Look::Blue;
    if (silver.contains(skin))
        return Look::Silver;
    if (warm.contains(skin))
        return Look::Warm;
    if (green.contains(skin))
        return Look::Green;
    return Look::Default;
}

// Parameters fill %1 to %5 in order. The text colour also draws the border of a hovered button,
// and the accent serves as button border and as background of the selected menu item.
QString sheet(const char* window, const char* text, const char* base, const char* button, const char* accent)
{
    // The general QWidget rule must stay first: type selectors weigh the same in Qt, so the later
    // rule wins. Placed last, it would paint inputs, buttons and headers in the window colour.
    return QStringLiteral("QWidget { background-color: %1; color: %2; }"
                          " QLineEdit, QComboBox, QTreeView, QListView, QTableView, QSpinBox, QDateEdit"
                          " { background-color: %3; color: %2; }"
                          " QPushButton, QToolButton { background-color: %4; color: %2; border: 1px solid %5;"
                          " padding: 3px 8px; }"
                          " QPushButton:hover, QToolButton:hover { border-color: %2; }"
                          " QHeaderView::section { background-color: %4; color: %2; }"
                          " QMenuBar, QMenu { background-color: %1; color: %2; }"
                          " QMenu::item:selected, QMenuBar::item:selected { background-color: %5; }")
        .arg(QLatin1String(window), QLatin1String(text), QLatin1String(base), QLatin1String(button),
             QLatin1String(accent));
}

} // namespace

// Unknown names are no error; they give an empty sheet like the default look.
QString skinStyleSheet(const QString& skin)
{
    switch (lookOf(skin)) {
    case Look::Dark:
        return sheet("#2b2b2b", "#e6e6e6", "#3a3a3a", "#454545", "#6a6a6a");
    case Look::Blue:
        return sheet("#dfe9f5", "#15283d", "#ffffff", "#c5d9f1", "#5b8cc7");
    case Look::Silver:
        return sheet("#eceff2", "#222222", "#ffffff", "#d9dde2", "#8c96a0");
    case Look::Warm:
        return sheet("#f6ece1", "#3b2616", "#fffaf4", "#e8d3bc", "#b07a46");
    case Look::Green:
        return sheet("#e8f3e4", "#1f3619", "#ffffff", "#cfe6c6", "#5f9a4e");
    case Look::Default:
        break;
    }
    return QString();
}

// Replaces the widget's whole style sheet, so rules set on it earlier are lost, and child widgets
// inherit the new ones. For the default look the empty sheet removes the previous skin. A null
// widget is ignored.
void applySkin(QWidget* w, const QString& skin)
{
    if (w)
        w->setStyleSheet(skinStyleSheet(skin));
}

} // namespace talvo
