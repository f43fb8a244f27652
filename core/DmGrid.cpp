// Grid layouts kept per user and grid in an INI file, and caption translation through the
// translation table.
#include "core/Dm.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/IniFile.h"
#include "platform/Settings.h"

#include <QHash>

#include <array>
#include <optional>

namespace talvo {

namespace {

const QString kGrouped = QStringLiteral("GroupedColumns");
const QString kColumns = QStringLiteral("Columns");
const QString kLengths = QStringLiteral("ColumnLengths");

// Takes the next entry of a ",a,b,c" list: drops the leading character, returns the text up
// to the next "," and leaves the rest from that ",". Runs until the text is empty.
QString takeEntry(QString& list)
{
    list.remove(0, 1);
    const qsizetype comma = list.indexOf(QLatin1Char(','));
    const QString entry = comma < 0 ? list : list.left(comma);
    list = comma < 0 ? QString() : list.mid(comma);
    return entry;
}

// A column of the grid by component name; the form is searched too, but a column of
// another grid does not fit this one.
GridColumn* findColumn(QWidget* form, GridView* grid, const QString& name)
{
    if (GridColumn* c = grid->columnByName(name))
        return c;
    GridColumn* c = form && !name.isEmpty() ? form->findChild<GridColumn*>(name) : nullptr;
    return c && c->grid() == grid ? c : nullptr;
}

// The languages and the columns they name: the only texts that reach the SQL.
constexpr std::array<const char*, 3> kLanguageColumns{"tr", "eng", "fra"};

std::optional<int> languageColumn(const QString& code)
{
    static const std::array<QString, 3> codes{QStringLiteral("TR"), QStringLiteral("ENG"), QStringLiteral("FRA")};
    for (int i = 0; i < 3; ++i)
        if (code.trimmed().compare(codes[i], Qt::CaseInsensitive) == 0)
            return i;
    return std::nullopt;
}

// The database compares texts ignoring trailing blanks; the cache does the same.
QString compareKey(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == QLatin1Char(' '))
        --n;
    return text.left(n);
}

} // namespace

// ---- grid layouts -------------------------------------------------------------------

QString TDm::GridIniYolu() const
{
    return Paths::dataFolder() + izgaraDeposu.onek + Paths::safeFileName(glbKullaniciAdi) + QStringLiteral(".ini");
}

QString TDm::AramaIniYolu() const
{
    return izgaraDeposu.aramaKullaniciya ? GridIniYolu() : Paths::dataFolder() + QStringLiteral("Grid.ini");
}

void TDm::SaveGrid(const QString& /*pIniPath*/, const QString& pFormAdi, GridView* pGrid)
{
    if (!pGrid)
        return;
    QString grouped, names, widths;
    for (const GridColumn* c : pGrid->groupColumns())
        grouped += QLatin1Char(',') + c->objectName();
    for (const GridColumn* c : pGrid->columns()) {
        names += QLatin1Char(',') + c->objectName();
        widths += QLatin1Char(',') + fmt::formatFloat(QStringLiteral("0"), c->width());
    }
    IniFile ini(GridIniYolu());
    ini.writeString(pFormAdi, kGrouped, grouped);
    ini.writeString(pFormAdi, kColumns, names);
    ini.writeString(pFormAdi, kLengths, widths);
}

void TDm::LoadGrid(const QString& /*pIniPath*/, const QString& pControlName, QWidget* pForm, GridView* pGrid)
{
    if (!pGrid)
        return;
    try {
        const IniFile ini(GridIniYolu());
        QString grouped = ini.readString(pControlName, kGrouped);
        QString names = ini.readString(pControlName, kColumns);
        QString widths = ini.readString(pControlName, kLengths);

        for (int g = 0; !grouped.isEmpty(); ++g) {
            GridColumn* c = findColumn(pForm, pGrid, takeEntry(grouped));
            if (!c)
                return;
            c->setGroupIndex(g);
        }
        for (int k = 0; !names.isEmpty(); ++k) {
            GridColumn* c = findColumn(pForm, pGrid, takeEntry(names));
            if (!c || widths.isEmpty())
                return;
            const int width = fmt::strToInt(takeEntry(widths));
            pGrid->moveColumn(c, k);
            c->setWidth(width);
        }
    } catch (...) {
        // A layout that does not fit is skipped silently; what was applied stays.
    }
}

// ---- caption translation ------------------------------------------------------------

struct TDm::CeviriCache {
    QString database;                                 // DbYolu the cache was read from
    std::vector<std::array<QString, 3>> rows;         // tr, eng, fra
    std::array<QHash<QString, int>, 3> bySource;      // text -> last row with it, per language
};

void TDm::CeviriYukle()
{
    auto cache = std::make_shared<CeviriCache>();
    cache->database = DbServerYolu + QLatin1Char('|') + DbYolu;
    SqlQuery q = DbBaglanti.query(QStringLiteral("select tr, eng, fra from sys_kr_language order by id"));
    q.exec();
    while (q.next()) {
        const int row = static_cast<int>(cache->rows.size());
        std::array<QString, 3> texts{q.value(0).toString(), q.value(1).toString(), q.value(2).toString()};
        for (int l = 0; l < 3; ++l)
            if (!q.value(l).isNull())
                cache->bySource[l].insert(compareKey(texts[l]), row);   // a later row wins
        cache->rows.push_back(std::move(texts));
    }
    m_ceviriCache = std::move(cache);
}

QString TDm::Ceviri(const QString& pDil1, const QString& pDil2, const QString& pMetin)
{
    const std::optional<int> target = languageColumn(pDil1);
    const std::optional<int> source = languageColumn(pDil2);
    if (!target || !source)
        return {};

    if (m_ceviriCache && m_ceviriCache->database == DbServerYolu + QLatin1Char('|') + DbYolu) {
        const int row = m_ceviriCache->bySource[*source].value(compareKey(pMetin), -1);
        return row < 0 ? QString() : m_ceviriCache->rows[row][*target];
    }

    // Column names come from the whitelist above; the text is a parameter.
    SqlQuery q = DbBaglanti.query(QStringLiteral("select %1 from sys_kr_language where %2 = :metin order by id")
                                      .arg(QLatin1String(kLanguageColumns[*target]),
                                           QLatin1String(kLanguageColumns[*source])));
    q.bind(QStringLiteral("metin"), pMetin).exec();
    QString result;
    while (q.next())
        result = q.value(0).toString();
    return result;
}

} // namespace talvo
