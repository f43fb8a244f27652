/*
 * Turns the default layout's menu entries into numbered rows and keeps the tables menu, minimenu
 * and kisayolmenu in step with them. The numbered list is built once, and the lists for the search
 * and the shortcuts take the first running entry of an item number to stand for that number. The
 * fill reads the stored tables, compares them with the fresh lists and rewrites them only on a
 * difference. Ids can shift when the menu changes, so personal-menu rows are carried over by their
 * path of captions, not by their id.
 */
#include "shell/MenuCatalogue.h"

#include "platform/Database.h"
#include "shell/MenuEntries.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <functional>
#include <optional>

namespace talvo {

namespace {

const QString kSep = QString::fromUtf8(kMenuPathSeparator);

// Charts, direct calls, programs, sub-menus and rows that do nothing fall to the default case; for
// the other ways an empty screen name also counts as no screen.
bool opensScreen(const MenuEntry& e)
{
    switch (e.way) {
    case MenuWay::A:
    case MenuWay::B:
    case MenuWay::C:
    case MenuWay::CTag:
    case MenuWay::O:
        return *e.screen != '\0';
    default:
        return false;
    }
}

// "4 - Model Kart" -> "Model Kart": the search lists names, not places.
QString bareCaption(const QString& caption)
{
    // The hyphen may touch the digits, so "1- Üretim" is cut to "Üretim" as well. A caption
    // without a leading number, such as "TL", stays whole.
    static const QRegularExpression numbering(QStringLiteral("^\\s*\\d+\\s*-\\s*"));
    return QString(caption).remove(numbering).trimmed();
}

// Ids run without gaps: the 14 groups take 2 to 15, the first entry "1 - Kartlar" gets 16 with
// parent 2, and "1 - Fasoncu" below it gets 17 with parent 16.
QList<MenuRow> build()
{
    QList<MenuRow> rows;
    QHash<QString, int> idOfPath;
    int next = kMenuRoot + 1;
    for (const MenuGroup& g : menuGroups()) {
        const QString caption = QString::fromUtf8(g.caption);
        rows.append({next, kMenuRoot, g.item, 0, caption, -1});
        idOfPath.insert(caption, next++);
    }
    const auto entries = menuEntries();
    for (int i = 0; i < int(entries.size()); ++i) {
        const MenuEntry& e = entries[size_t(i)];
        const QString path = QString::fromUtf8(e.path);
        const QString caption = QString::fromUtf8(e.caption);
        const int depth = int(path.count(kSep)) + 1;
        // The parent is found only if its sub-menu was met earlier, so a sub-menu must stand
        // before its rows in the entry table; an unknown path would hang the row under the root.
        rows.append({next, idOfPath.value(path, kMenuRoot), e.item, depth, caption, i});
        if (e.isSubMenu())
            idOfPath.insert(path + kSep + caption, next);
        ++next;
    }
    return rows;
}

// Each row's path from the top, the key that survives renumbering.
QHash<int, QString> pathsOf(const QList<MenuRow>& rows)
{
    // The pointers lead into the caller's list, which must stay unchanged while this runs.
    QHash<int, const MenuRow*> byId;
    for (const MenuRow& r : rows)
        byId.insert(r.menuid, &r);
    QHash<int, QString> out;
    for (const MenuRow& r : rows) {
        QString key = r.text;
        const MenuRow* p = byId.value(r.parentid);
        // The walk ends at the root, which has no row of its own. The limit of 32 steps keeps rows
        // read from the database from looping for ever if their parents form a circle.
        for (int guard = 0; p && guard < 32; ++guard, p = byId.value(p->parentid))
            key = p->text + kSep + key;
        out.insert(r.menuid, key);
    }
    return out;
}

// The entry index is left out of the comparison, because rows read back from the table carry -1
// there. Order counts: both lists must be sorted by menuid.
bool sameRows(const QList<MenuRow>& a, const QList<MenuRow>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].menuid != b[i].menuid || a[i].parentid != b[i].parentid || a[i].formno != b[i].formno ||
            a[i].imageindex != b[i].imageindex || a[i].text != b[i].text)
            return false;
    return true;
}

} // namespace

QList<MenuRow> menuCatalogue()
{
    // Built on the first call and kept; the entry table is fixed, so the ids hold for the whole
    // run.
    static const QList<MenuRow> rows = build();
    return rows;
}

namespace {

// The same name in two places ("Müşteri") tells its place.
void tellPlaces(QList<QString*> titles, const QList<int>& entryOf)
{
    const auto entries = menuEntries();
    // Counted before a title is changed, otherwise the second of two equal titles would no longer
    // look like a duplicate.
    QHash<QString, int> count;
    for (const QString* t : titles)
        count[*t] += 1;
    for (qsizetype k = 0; k < titles.size(); ++k) {
        if (count.value(*titles[k]) < 2)
            continue;
        // Only the nearest sub-menu is named: "Müşteri" under "9 - Cari › 1 - Kartlar" becomes
        // "Müşteri (Kartlar)", the one under "1 - Kart Tipi" becomes "Müşteri (Kart Tipi)".
        const QString path = QString::fromUtf8(entries[size_t(entryOf[k])].path);
        *titles[k] += QStringLiteral(" (") + bareCaption(path.section(kSep, -1)) + QLatin1Char(')');
    }
}

// The entry of each number that runs something: the first in menu order.
QList<int> firstEntriesOfNumbers()
{
    const auto entries = menuEntries();
    QList<int> out;
    QSet<int> seen;
    for (int i = 0; i < int(entries.size()); ++i) {
        const MenuEntry& e = entries[size_t(i)];
        // A sub-menu must not claim its number: 243100 belongs to a sub-menu and to the charts
        // below it, and the chart "TL" is the one to be found.
        if (e.isSubMenu() || e.way == MenuWay::Nothing || seen.contains(e.item))
            continue;
        seen.insert(e.item);
        out << i;
    }
    return out;
}

// One row per number, made by `make` from its first entry (a number it gives no row is left
// out); a title (`title`) that two rows share tells each one's place.
template <class Row>
QList<Row> rowsOfNumbers(const std::function<std::optional<Row>(int entry, const MenuEntry& e)>& make,
                         QString Row::*title)
{
    const auto entries = menuEntries();
    QList<Row> out;
    // Runs parallel to out, so a number that make leaves out must add to neither list.
    QList<int> entryOf;
    for (int i : firstEntriesOfNumbers()) {
        if (std::optional<Row> r = make(i, entries[size_t(i)])) {
            out.append(*r);
            entryOf.append(i);
        }
    }
    // Pointers to the titles are taken only once out is complete, since a later append could move
    // its rows.
    QList<QString*> titles;
    for (Row& r : out)
        titles << &(r.*title);
    tellPlaces(titles, entryOf);
    return out;
}

} // namespace

QList<MiniMenuRow> miniMenuCatalogue()
{
    // the search runs the first entry of a number: it gives the title, and a number whose
    // first entry opens no screen is not offered
    return rowsOfNumbers<MiniMenuRow>(
        [](int, const MenuEntry& e) -> std::optional<MiniMenuRow> {
            if (!opensScreen(e) || e.item <= 1)
                return std::nullopt;
            return MiniMenuRow{e.item, bareCaption(QString::fromUtf8(e.caption))};
        },
        &MiniMenuRow::formunvan);
}

QList<ShortcutCatalogueRow> shortcutCatalogue()
{
    // Translates an index in menuEntries() to its menuid; the groups have no entry and are passed
    // over.
    QHash<int, int> rowOfEntry;
    for (const MenuRow& r : menuCatalogue())
        if (r.entry >= 0)
            rowOfEntry.insert(r.entry, r.menuid);
    // whatever a number runs (screens, charts, programs), under its first entry's row
    return rowsOfNumbers<ShortcutCatalogueRow>(
        [&rowOfEntry](int i, const MenuEntry& e) -> std::optional<ShortcutCatalogueRow> {
            if (e.item <= 1 || e.item == 888888)
                return std::nullopt;
            // The fuller caption is used here, since charts are listed too: "TL" becomes "Satış
            // Raporları (Grafik / Ay) › TL" after the number is cut.
            return ShortcutCatalogueRow{rowOfEntry.value(i), e.item, bareCaption(menuEntryCaption(e))};
        },
        &ShortcutCatalogueRow::text);
}

void fillMenuCatalogue(DbConnection& db)
{
    const QList<MenuRow> rows = menuCatalogue();
    const QList<MiniMenuRow> mini = miniMenuCatalogue();
    QList<ShortcutCatalogueRow> shortcuts = shortcutCatalogue();
    // Sorted by formno to line up with the query below; a number occurs once, so the order is
    // unambiguous.
    std::sort(shortcuts.begin(), shortcuts.end(),
              [](const ShortcutCatalogueRow& a, const ShortcutCatalogueRow& b) { return a.formno < b.formno; });

    db.startTransaction();
    try {
        QList<MenuRow> old;
        {
            SqlQuery q = db.query(QStringLiteral("select menuid, parentid, formno, imageindex, text from menu order by menuid"));
            q.exec();
            while (q.next())
                old.append({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt(),
                            q.value(4).toString(), -1});
        }
        QList<MiniMenuRow> oldMini;
        {
            SqlQuery q = db.query(QStringLiteral("select formno, formunvan from minimenu order by formno"));
            q.exec();
            while (q.next())
                oldMini.append({q.value(0).toInt(), q.value(1).toString()});
        }
        // A sorted copy serves the comparison, while mini keeps the menu order for the insert.
        QList<MiniMenuRow> sortedMini = mini;
        std::sort(sortedMini.begin(), sortedMini.end(),
                  [](const MiniMenuRow& a, const MiniMenuRow& b) { return a.formno < b.formno; });
        // With both ends given, lists of different length compare as unequal instead of being read
        // past the end.
        const bool miniSame = std::equal(oldMini.begin(), oldMini.end(), sortedMini.begin(), sortedMini.end(),
                                         [](const MiniMenuRow& a, const MiniMenuRow& b) {
                                             return a.formno == b.formno && a.formunvan == b.formunvan;
                                         });
        QList<ShortcutCatalogueRow> oldShortcuts;
        {
            SqlQuery q = db.query(QStringLiteral("select menuid, formno, text from kisayolmenu order by formno"));
            q.exec();
            while (q.next())
                oldShortcuts.append({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString()});
        }
        const bool shortcutsSame =
            std::equal(oldShortcuts.begin(), oldShortcuts.end(), shortcuts.begin(), shortcuts.end(),
                       [](const ShortcutCatalogueRow& a, const ShortcutCatalogueRow& b) {
                           return a.menuid == b.menuid && a.formno == b.formno && a.text == b.text;
                       });
        // Nothing has been written at this point; the rollback just closes the transaction, so an
        // unchanged menu costs three reads.
        if (sameRows(old, rows) && miniSame && shortcutsSame) {
            db.rollback();
            return;
        }

        if (!old.isEmpty()) {
            // personal-menu rows follow their entry; negative while moving so no row is
            // moved twice
            const QHash<int, QString> oldPaths = pathsOf(old);
            QHash<QString, int> newIds;
            const QHash<int, QString> newPaths = pathsOf(rows);
            // Should two rows share a path, the first id is kept.
            for (const MenuRow& r : rows)
                if (!newIds.contains(newPaths.value(r.menuid)))
                    newIds.insert(newPaths.value(r.menuid), r.menuid);
            // The ids are collected before the updates, so the table is not changed while it is
            // being read.
            QList<int> used;
            {
                SqlQuery q = db.query(QStringLiteral("select distinct menuid from kisisel_menu where menuid > 0"));
                q.exec();
                while (q.next())
                    used.append(q.value(0).toInt());
            }
            for (int id : std::as_const(used)) {
                // A path that is gone, or whose captions were renamed, yields 0, and the row keeps
                // its positive id.
                const int to = newIds.value(oldPaths.value(id), 0);
                if (to > 0)
                    db.exec(QStringLiteral("update kisisel_menu set menuid = :yeni where menuid = :eski"),
                            {{QStringLiteral("yeni"), -to}, {QStringLiteral("eski"), id}});
            }
            // Positive ids left now are those without a new place. If 20 moves to 21 and 21 to 22,
            // the rows wait as -21 and -22; with positive ids the first would have been moved
            // again to 22.
            db.exec(QStringLiteral("delete from kisisel_menu where menuid > 0"));
            db.exec(QStringLiteral("update kisisel_menu set menuid = -menuid where menuid < 0"));
        }

        db.exec(QStringLiteral("delete from menu"));
        SqlQuery ins = db.query(QStringLiteral(
            "insert into menu (menuid, parentid, formno, imageindex, text) values (:menuid, :parentid, :formno, "
            ":imageindex, :text)"));
        for (const MenuRow& r : rows)
            ins.bind(QStringLiteral("menuid"), r.menuid)
                .bind(QStringLiteral("parentid"), r.parentid)
                .bind(QStringLiteral("formno"), r.formno)
                .bind(QStringLiteral("imageindex"), r.imageindex)
                .bind(QStringLiteral("text"), r.text)
                .exec();
        db.exec(QStringLiteral("delete from minimenu"));
        SqlQuery insMini =
            db.query(QStringLiteral("insert into minimenu (formno, formunvan) values (:formno, :formunvan)"));
        for (const MiniMenuRow& r : mini)
            insMini.bind(QStringLiteral("formno"), r.formno).bind(QStringLiteral("formunvan"), r.formunvan).exec();
        // the users' shortcuts keep their rows: they name screens by number, and the
        // editor reads the catalogue row of a number again when it saves
        db.exec(QStringLiteral("delete from kisayolmenu"));
        SqlQuery insShortcut =
            db.query(QStringLiteral("insert into kisayolmenu (menuid, formno, text) values (:menuid, :formno, :text)"));
        for (const ShortcutCatalogueRow& r : std::as_const(shortcuts))
            insShortcut.bind(QStringLiteral("menuid"), r.menuid)
                .bind(QStringLiteral("formno"), r.formno)
                .bind(QStringLiteral("text"), r.text)
                .exec();
        db.commit();
    } catch (...) {
        // Undoes the deletes and moves as well, so a failed fill leaves the old catalogue in
        // place, and the caller still gets the exception.
        db.rollback();
        throw;
    }
}

int menuEntryOfRow(int menuid)
{
    for (const MenuRow& r : menuCatalogue())
        if (r.menuid == menuid)
            return r.entry;
    return -1;
}

int firstMenuEntryOf(int formNo)
{
    const auto entries = menuEntries();
    for (int i = 0; i < int(entries.size()); ++i) {
        const MenuEntry& e = entries[size_t(i)];
        // The same test as in firstEntriesOfNumbers, so a number leads to the entry that gave its
        // catalogue row the title.
        if (e.item == formNo && e.way != MenuWay::SubMenu && e.way != MenuWay::Nothing)
            return i;
    }
    return -1;
}

} // namespace talvo
