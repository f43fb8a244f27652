#include "platform/report/Report.h"

#include "platform/Database.h"
#include "platform/Settings.h"
#include "platform/SqlStatement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImageReader>
#include <vector>

namespace talvo::report {

QString templateFile(const QString& name, const QString& folder)
{
    QString base = name;
    base.replace(u'\\', u'/');
    base = QFileInfo(base).fileName();
    const QString suffix = QFileInfo(base).suffix().toLower();
    if (suffix == QLatin1String("fr3") || suffix == QLatin1String("trp"))
        base.chop(suffix.size() + 1);
    QString dir = folder.isEmpty() ? Paths::exeFolder() : folder;
    if (!dir.endsWith(u'/'))
        dir += u'/';
    return dir + QStringLiteral("Rapor/") + Paths::safeFileName(base) + QStringLiteral(".trp");
}

Report::Report() = default;
Report::~Report() = default;

void Report::load(const QString& file)
{
    QFile f(file);
    if (!f.exists())
        throw ReportError(QStringLiteral("Rapor şablonu bulunamadı: %1").arg(QDir::toNativeSeparators(file)));
    if (!f.open(QIODevice::ReadOnly))
        throw ReportError(QStringLiteral("Rapor şablonu açılamadı: %1 (%2)").arg(QDir::toNativeSeparators(file), f.errorString()));
    const QString text = QString::fromUtf8(f.readAll());
    loadFromText(text, QDir::toNativeSeparators(file));
    m_file = file;
}

void Report::loadFromText(const QString& xml, const QString& origin)
{
    TemplateDef def = parseTemplate(xml, origin);   // a faulty template leaves the old one
    m_def = std::move(def);
    m_text = xml;
    m_file.clear();
    m_loaded = true;
    m_prepared = false;
    m_pages.clear();
    // a new template starts clean: nothing of the screen that printed before stays
    m_datasets.clear();
    m_variables.clear();
    m_params.clear();
    m_texts.clear();
    m_pictures.clear();
    m_visible.clear();
}

bool Report::hasObject(const QString& objectName) const
{
    for (const PageDef& p : m_def.pages)
        for (const BandDef& b : p.bands) {
            if (b.name.compare(objectName, Qt::CaseInsensitive) == 0)
                return true;
            for (const ObjectDef& o : b.objects)
                if (o.name.compare(objectName, Qt::CaseInsensitive) == 0)
                    return true;
        }
    return false;
}

bool Report::hasVariable(const QString& name) const
{
    for (auto it = m_def.variables.cbegin(); it != m_def.variables.cend(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void Report::reloadTemplate(const QString& file)
{
    auto datasets = std::move(m_datasets);
    m_datasets.clear();
    const auto variables = m_variables;
    const auto params = m_params;
    const auto texts = m_texts;
    const auto pictures = m_pictures;
    const auto visible = m_visible;
    try {
        load(file);
    } catch (...) {
        m_datasets = std::move(datasets);   // a faulty file changed nothing else
        throw;
    }
    m_datasets = std::move(datasets);
    m_variables = variables;
    m_params = params;
    m_texts = texts;
    m_pictures = pictures;
    m_visible = visible;
}

void Report::setDataset(const QString& name, const MemTable& table)
{
    // a snapshot of what the screen shows: its filter decides the rows
    auto copy = std::make_unique<MemTable>();
    for (int f = 0; f < table.fieldCount(); ++f)
        copy->addField(table.field(f).name, table.field(f).type, table.field(f).displayFormat);
    copy->beginUpdate();
    for (int i = 0; i < table.visibleCount(); ++i)
        copy->appendRow(table.rowValues(table.visibleRow(i)));
    copy->endUpdate();
    m_datasets[name.toLower()] = std::move(copy);
    m_prepared = false;
}

void Report::clearDatasets()
{
    m_datasets.clear();
    m_remainder = nullptr;
    m_prepared = false;
}

void Report::setRemainder(std::function<void(Report&)> rest)
{
    m_remainder = std::move(rest);
}

const MemTable* Report::dataset(const QString& name) const
{
    auto it = m_datasets.find(name.toLower());
    return it == m_datasets.end() ? nullptr : it->second.get();
}

void Report::setParam(const QString& query, const QString& param, const QVariant& value)
{
    m_params[query.toLower()].insert(param, value);
    m_prepared = false;
}

void Report::setVariable(const QString& name, const QVariant& value)
{
    m_variables.insert(name.toLower(), value);
    m_prepared = false;
}

QVariant Report::variable(const QString& name) const
{
    return m_variables.value(name.toLower());
}

void Report::setText(const QString& objectName, const QString& text)
{
    m_texts.insert(objectName.toLower(), text);
    m_prepared = false;
}

void Report::setPicture(const QString& objectName, const QImage& image)
{
    m_pictures.insert(objectName.toLower(), image);
    m_prepared = false;
}

void Report::setVisible(const QString& objectName, bool visible)
{
    m_visible.insert(objectName.toLower(), visible);
    m_prepared = false;
}

QString Report::pageText(int i) const
{
    QStringList out;
    for (const PageItem& it : m_pages.at(i).items)
        if (it.kind == PageItem::Kind::Text && !it.text.isEmpty())
            out << it.text;
    return out.join(u'\n');
}

void Report::ensurePrepared()
{
    if (!m_prepared || !m_complete)
        prepare();
}

// ---- the layout engine -----------------------------------------------------------------

namespace {

constexpr double kPadX = 0.5, kPadY = 0.3;   // inner gap of text objects, mm
constexpr double kEps = 1e-6;

struct Section {
    const BandDef* header = nullptr;
    QList<const BandDef*> groupHeaders;
    const BandDef* data = nullptr;
    QList<const BandDef*> details;
    QList<const BandDef*> groupFooters;   // aligned with groupHeaders, null where none
    const BandDef* footer = nullptr;
};

struct Layout {
    const BandDef* title = nullptr;
    const BandDef* pageHeader = nullptr;
    const BandDef* pageFooter = nullptr;
    const BandDef* summary = nullptr;
    QList<Section> sections;
};

Layout layoutOf(const PageDef& page)
{
    Layout l;
    QList<const BandDef*> pendingHeaders;
    const BandDef* pendingHeader = nullptr;
    Section* open = nullptr;
    int footersSeen = 0;
    for (const BandDef& b : page.bands) {
        switch (b.type) {
        case BandType::ReportTitle: l.title = &b; break;
        case BandType::PageHeader: l.pageHeader = &b; break;
        case BandType::PageFooter: l.pageFooter = &b; break;
        case BandType::ReportSummary: l.summary = &b; break;
        case BandType::Header: pendingHeader = &b; open = nullptr; break;
        case BandType::GroupHeader: pendingHeaders << &b; open = nullptr; break;
        case BandType::MasterData: {
            Section s;
            s.header = pendingHeader;
            s.groupHeaders = pendingHeaders;
            s.groupFooters = QList<const BandDef*>(pendingHeaders.size(), nullptr);
            s.data = &b;
            l.sections.append(s);
            open = &l.sections.last();
            pendingHeader = nullptr;
            pendingHeaders.clear();
            footersSeen = 0;
            break;
        }
        case BandType::DetailData:
            if (open)
                open->details << &b;
            break;
        case BandType::GroupFooter: {
            if (!open)
                break;
            int k = -1;
            for (int i = 0; i < open->groupHeaders.size() && !b.group.isEmpty(); ++i)
                if (open->groupHeaders.at(i)->name.compare(b.group, Qt::CaseInsensitive) == 0)
                    k = i;
            if (k < 0)   // footers follow the data innermost first
                k = int(open->groupHeaders.size()) - 1 - footersSeen;
            ++footersSeen;
            if (k >= 0 && k < open->groupFooters.size())
                open->groupFooters[k] = &b;
            break;
        }
        case BandType::Footer:
            if (open)
                open->footer = &b;
            break;
        }
    }
    return l;
}

QFont qfont(const FontSpec& f)
{
    QFont q(f.family);
    q.setPointSizeF(f.size);
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    return q;
}

// Text heights are measured at a fine resolution so every device sees the same layout.
double textHeightMm(const QString& text, const FontSpec& font, double widthMm, bool wrap)
{
    static QImage ref = [] {
        QImage i(1, 1, QImage::Format_ARGB32);
        i.setDotsPerMeterX(int(600 / 0.0254));
        i.setDotsPerMeterY(int(600 / 0.0254));
        return i;
    }();
    const double pxPerMm = 600 / 25.4;
    QFontMetricsF fm(qfont(font), &ref);
    const QRectF r = fm.boundingRect(QRectF(0, 0, std::max(1.0, (widthMm - 2 * kPadX) * pxPerMm), 1e6),
                                     (wrap ? Qt::TextWordWrap : 0) | Qt::AlignLeft | Qt::AlignTop, text);
    return r.height() / pxPerMm + 2 * kPadY;
}

} // namespace

class Engine : public EvalContext {
public:
    // pageLimit > 0: stops before starting the page after the first pageLimit pages.
    Engine(Report& r, int totalPages, int pageLimit = 0) : m_r(r), m_totalPages(totalPages), m_pageLimit(pageLimit) {}

    QList<PreparedPage> run()
    {
        loadData();
        try {
            for (const PageDef& page : m_r.m_def.pages)
                runPage(page);
        } catch (const Enough&) {
            m_stopped = true;
        }
        return m_out;
    }
    bool stopped() const { return m_stopped; }

    // ---- EvalContext ----
    QVariant field(const QString& dataset, const QString& field) override
    {
        const Ds& d = ds(dataset);
        const int c = d.table->fieldIndex(field);
        if (c < 0)
            throw ReportError(QStringLiteral("\"%1\" verisinde \"%2\" alanı yok.").arg(dataset, field));
        if (d.row < 0 || d.row >= d.table->rowCount())
            return {};   // an empty dataset reads as NULL
        return d.table->value(d.row, c);
    }

    QVariant name(const QString& n) override
    {
        const QString key = n.toLower();
        auto v = m_r.m_variables.constFind(key);
        if (v != m_r.m_variables.constEnd())
            return v.value();
        if (key == QLatin1String("page"))
            return m_pageNo;
        if (key == QLatin1String("totalpages"))
            return std::max(m_totalPages, m_pageNo);
        if (key == QLatin1String("line"))
            return m_line;
        if (key == QLatin1String("date"))
            return QDate::currentDate();
        if (key == QLatin1String("time"))
            return QTime::currentTime();
        for (auto it = m_r.m_def.variables.constBegin(); it != m_r.m_def.variables.constEnd(); ++it)
            if (it.key().toLower() == key)
                return it.value();
        throw ReportError(QStringLiteral("Rapor değişkeni tanımsız: %1").arg(n));
    }

    QVariant aggregate(const QString& fn, const Expr* arg) override
    {
        QSet<QString> refs;
        QString countOf;
        if (arg) {
            if (fn == QLatin1String("COUNT") && arg->kind == Expr::Kind::Name && m_ds.contains(arg->name.toLower()))
                countOf = arg->name.toLower();
            else
                refs = datasetsOf(*arg);
        }
        double sum = 0;
        int count = 0;
        QVariant best;
        QHash<QString, int> saved;
        for (int i = m_scopeFrom; i < m_scopeTo && i < m_log.size(); ++i) {
            const RowRef& e = m_log.at(i);
            const bool take = !countOf.isEmpty() ? e.ds == countOf : (refs.isEmpty() ? e.master : refs.contains(e.ds));
            if (!take)
                continue;
            if (fn == QLatin1String("COUNT")) {
                ++count;
                continue;
            }
            Ds& d = m_ds[e.ds];
            if (!saved.contains(e.ds))
                saved.insert(e.ds, d.row);
            d.row = e.row;
            const QVariant v = evaluate(*arg, *this);
            if (!v.isValid() || v.isNull())
                continue;
            ++count;
            if (fn == QLatin1String("SUM") || fn == QLatin1String("AVG")) {
                sum += v.toDouble();
            } else {
                const int c = best.isValid() ? MemTable::compareValues(v, best) : 0;
                if (!best.isValid() || (fn == QLatin1String("MIN") ? c < 0 : c > 0))
                    best = v;
            }
        }
        for (auto it = saved.constBegin(); it != saved.constEnd(); ++it)
            m_ds[it.key()].row = it.value();
        if (fn == QLatin1String("COUNT"))
            return count;
        if (fn == QLatin1String("SUM"))
            return sum;
        if (fn == QLatin1String("AVG"))
            return count ? QVariant(sum / count) : QVariant();
        return best;
    }

private:
    struct Ds {
        MemTable* table = nullptr;
        int row = 0;
    };
    struct RowRef {
        QString ds;
        int row;
        bool master;
    };

    Ds& ds(const QString& name)
    {
        auto it = m_ds.find(name.toLower());
        if (it == m_ds.end())
            throw ReportError(QStringLiteral("Rapor verisi bulunamadı: %1").arg(name));
        return it.value();
    }

    void loadData()
    {
        for (const auto& [key, table] : m_r.m_datasets) {
            auto copy = std::make_unique<MemTable>();
            copy->copyFrom(*table);   // sorting for the layout leaves the screen's data alone
            m_ds.insert(key, Ds{copy.get(), 0});
            m_tables.push_back(std::move(copy));
        }
        QList<const QueryDef*> queries;
        for (const QueryDef& q : m_r.m_def.queries)
            if (!m_ds.contains(q.name.toLower()))   // a screen's own data stands in for the template's query
                queries.append(&q);
        if (queries.isEmpty())
            return;
        // A template is data: it may read, never write. The text must start as a select, the
        // server must call it one, and whatever a selectable procedure does is rolled back.
        for (const QueryDef* q : queries)
            if (!startsAsSelect(q->sql))
                throw ReportError(notSelect(q->name));
        DbConnection* conn = m_r.m_connection;
        if (!conn || !conn->isOpen())
            throw ReportError(QStringLiteral("Rapor sorgusu için veritabanı bağlantısı yok: %1").arg(queries.first()->name));
        if (conn->inTransaction())
            throw ReportError(QStringLiteral("Rapor sorguları açık bir işlemin içinde çalıştırılamaz."));
        conn->startTransaction();
        try {
            for (const QueryDef* q : queries) {
                SqlQuery query = conn->query(q->sql);
                const SqlStatementKind kind = statementKind(query);
                if (kind != SqlStatementKind::Select && kind != SqlStatementKind::Unknown)
                    throw ReportError(notSelect(q->name));
                query.bindAll(m_r.m_params.value(q->name.toLower()));
                query.exec();
                auto table = std::make_unique<MemTable>();
                table->loadFrom(query);
                m_ds.insert(q->name.toLower(), Ds{table.get(), 0});
                m_tables.push_back(std::move(table));
            }
        } catch (...) {
            conn->rollback();
            throw;
        }
        conn->rollback();
    }

    static QString notSelect(const QString& dataset)
    {
        return QStringLiteral("\"%1\" rapor verisinin sorgusu bir SELECT değil; rapor şablonları yalnız veri okuyabilir.")
            .arg(dataset);
    }

    // ---- pages ----
    void runPage(const PageDef& page)
    {
        m_def = &page;
        m_layout = layoutOf(page);
        m_pageIndex = -1;
        m_templateLogStart = int(m_log.size());
        newPage(true);
        for (const Section& s : m_layout.sections)
            runSection(s);
        if (m_layout.summary) {
            m_y = std::max(m_y, m_maxY);
            m_col = 0;
            withScope(m_templateLogStart, int(m_log.size()), [&] { place(*m_layout.summary, false); });
        }
        finishPage();
    }

    double pageBottom() const
    {
        return m_def->size.height() - m_def->marginBottom - (m_layout.pageFooter ? m_layout.pageFooter->height : 0);
    }

    void newPage(bool first)
    {
        if (!first)
            finishPage();
        if (m_pageLimit > 0 && int(m_out.size()) >= m_pageLimit)
            throw Enough{};
        PreparedPage p;
        p.size = m_def->size;
        m_out.append(p);
        m_pageIndex = int(m_out.size()) - 1;
        ++m_pageNo;
        m_y = m_def->marginTop;
        m_maxY = m_y;
        m_col = 0;
        m_pageLogStart = int(m_log.size());
        m_fresh = true;
        // what starts a page stays on it, even when it does not fit: no page break from here
        const bool starting = m_pageStarting;
        m_pageStarting = true;
        if (first && m_layout.title)
            withScope(m_templateLogStart, m_templateLogStart, [&] { place(*m_layout.title, false); });
        if (m_layout.pageHeader)
            place(*m_layout.pageHeader, false);
        m_colTop = m_y;
        m_fresh = true;
        if (!first && m_active) {
            if (m_active->header && m_active->header->reprint)
                place(*m_active->header, false);
            for (int k = 0; k < m_openGroups && k < m_active->groupHeaders.size(); ++k)
                if (m_active->groupHeaders.at(k)->reprint)
                    place(*m_active->groupHeaders.at(k), false);
            m_fresh = true;
        }
        m_pageStarting = starting;
    }

    void finishPage()
    {
        if (m_pageIndex < 0 || !m_layout.pageFooter)
            return;
        const BandDef& f = *m_layout.pageFooter;
        withScope(m_pageLogStart, int(m_log.size()) - (m_rowMoving ? 1 : 0), [&] {
            if (f.visible && !isTrue(evaluate(*f.visible, *this)))
                return;
            double h = 0;
            QList<PageItem> items = buildBand(f, &h);
            const double top = m_def->size.height() - m_def->marginBottom - f.height;
            for (PageItem& it : items)
                shift(it, m_def->marginLeft, top);
            m_out[m_pageIndex].items += items;
        });
    }

    template <class Fn>
    void withScope(int from, int to, Fn fn)
    {
        const int f = m_scopeFrom, t = m_scopeTo;
        m_scopeFrom = from;
        m_scopeTo = to;
        fn();
        m_scopeFrom = f;
        m_scopeTo = t;
    }

    void runSection(const Section& s)
    {
        Ds& master = ds(s.data->dataset);
        MemTable* table = master.table;
        if (!s.data->sort.isEmpty())
            table->sort(sortKeys(s.data->sort));
        const int n = table->rowCount();
        if (n == 0)
            return;
        const QString masterKey = s.data->dataset.toLower();
        const int sectionStart = int(m_log.size());
        const int groups = int(s.groupHeaders.size());
        m_openGroups = 0;
        master.row = 0;
        if (s.header) {
            keepTogether(s.header->height + s.data->height);
            withScope(sectionStart, sectionStart, [&] { place(*s.header, false); });
        }
        m_active = &s;   // from here on a new page repeats the headers
        QVariantList prev(groups);
        QList<int> groupStart(groups, sectionStart);
        for (int r = 0; r < n; ++r) {
            ds(masterKey).row = r;
            m_line = r + 1;
            QVariantList keys;
            for (const BandDef* g : s.groupHeaders)
                keys << evaluate(*g->condition, *this);
            int change = 0;
            if (r > 0) {
                change = groups;
                for (int k = 0; k < groups; ++k)
                    if (MemTable::compareValues(keys.at(k), prev.at(k)) != 0) {
                        change = k;
                        break;
                    }
                if (change < groups) {
                    ds(masterKey).row = r - 1;   // footers see the group's last row
                    closeGroups(s, change, groupStart);
                    ds(masterKey).row = r;
                }
            }
            if (change < groups) {
                // group headers stay with their first row
                double need = s.data->height;
                for (int k = change; k < groups; ++k)
                    need += s.groupHeaders.at(k)->height;
                keepTogether(need);
            }
            for (int k = change; k < groups; ++k) {
                if (s.groupHeaders.at(k)->newPage && !m_fresh && m_placedData)
                    newPage(false);
                groupStart[k] = int(m_log.size());
                m_openGroups = k;
                withScope(groupStart[k], groupStart[k], [&] { place(*s.groupHeaders.at(k), false); });
                m_openGroups = k + 1;
            }
            m_log.append(RowRef{masterKey, r, true});
            withScope(sectionStart, int(m_log.size()), [&] { place(*s.data, true); });
            m_placedData = true;
            for (const BandDef* d : s.details)
                runDetail(*d, masterKey);
            prev = keys;
        }
        ds(masterKey).row = n - 1;
        closeGroups(s, 0, groupStart);
        if (s.footer)
            withScope(sectionStart, int(m_log.size()), [&] { place(*s.footer, false); });
        m_active = nullptr;
        m_openGroups = 0;
    }

    // Moves on when the next `need` millimetres would not fit where the cursor is.
    void keepTogether(double need)
    {
        if (m_fresh || m_y + need <= pageBottom() + kEps)
            return;
        if (m_def->columns > 1 && m_col < m_def->columns - 1) {
            ++m_col;
            m_y = m_colTop;
        } else {
            newPage(false);
        }
    }

    void closeGroups(const Section& s, int downTo, const QList<int>& groupStart)
    {
        for (int k = int(s.groupHeaders.size()) - 1; k >= downTo; --k) {
            m_openGroups = k;
            if (const BandDef* f = s.groupFooters.at(k))
                withScope(groupStart.at(k), int(m_log.size()), [&] { place(*f, false); });
        }
    }

    void runDetail(const BandDef& d, const QString& masterKey)
    {
        MemTable* table = ds(d.dataset).table;
        if (!d.sort.isEmpty() && !m_sortedDetails.contains(d.dataset.toLower())) {
            table->sort(sortKeys(d.sort));
            m_sortedDetails.insert(d.dataset.toLower());
        }
        const QString key = d.dataset.toLower();
        QVariant masterValue;
        if (!d.masterField.isEmpty())
            masterValue = field(masterKey, d.masterField);
        const int detailColumn = d.masterField.isEmpty() ? -1 : table->fieldIndex(d.detailField);
        if (!d.masterField.isEmpty() && detailColumn < 0)
            throw ReportError(QStringLiteral("\"%1\" verisinde \"%2\" alanı yok.").arg(d.dataset, d.detailField));
        const int line = m_line;
        const int start = int(m_log.size());
        int shown = 0;
        for (int r = 0; r < table->rowCount(); ++r) {
            if (!d.masterField.isEmpty()
                && MemTable::compareValues(table->value(r, detailColumn), masterValue) != 0)
                continue;
            ds(key).row = r;
            m_line = ++shown;
            m_log.append(RowRef{key, r, false});
            withScope(start, int(m_log.size()), [&] { place(d, true); });
        }
        m_line = line;
    }

    // "Grup, Tarih desc"
    static QList<MemTable::SortKey> sortKeys(const QStringList& text)
    {
        QList<MemTable::SortKey> keys;
        for (QString s : text) {
            s = s.trimmed();
            Qt::SortOrder order = Qt::AscendingOrder;
            if (s.endsWith(QLatin1String(" desc"), Qt::CaseInsensitive)) {
                order = Qt::DescendingOrder;
                s.chop(5);
            } else if (s.endsWith(QLatin1String(" asc"), Qt::CaseInsensitive)) {
                s.chop(4);
            }
            keys.append(MemTable::SortKey{s.trimmed(), order});
        }
        return keys;
    }

    bool bandVisible(const BandDef& b)
    {
        // a named band the screen showed or hid follows the screen, as objects do
        if (!b.name.isEmpty())
            if (const auto shown = m_r.m_visible.constFind(b.name.toLower()); shown != m_r.m_visible.constEnd())
                return *shown;
        return !b.visible || isTrue(evaluate(*b.visible, *this));
    }

    static void shift(PageItem& it, double dx, double dy)
    {
        it.rect.translate(dx, dy);
        it.line.translate(dx, dy);
    }

    // Places a band at the cursor, moving to the next column or page when it does not fit.
    void place(const BandDef& b, bool rowBand)
    {
        if (!bandVisible(b))
            return;
        double h = 0;
        QList<PageItem> items = buildBand(b, &h);
        const bool dataArea = b.type != BandType::ReportTitle && b.type != BandType::PageHeader
                              && b.type != BandType::ReportSummary;
        if (m_y + h > pageBottom() + kEps && !m_fresh && !m_pageStarting) {
            if (dataArea && m_def->columns > 1 && m_col < m_def->columns - 1) {
                m_maxY = std::max(m_maxY, m_y);
                ++m_col;
                m_y = m_colTop;
            } else {
                // the row that moves belongs to the new page, not to the old page's footer
                m_rowMoving = rowBand;
                newPage(false);
                m_rowMoving = false;
                if (rowBand)
                    m_pageLogStart = std::min(m_pageLogStart, int(m_log.size()) - 1);
                // page numbers and totals may read differently on the new page
                items = buildBand(b, &h);
            }
        }
        const double x = m_def->marginLeft + (dataArea ? m_col * m_def->colWidth() : 0);
        for (PageItem& it : items) {
            shift(it, x, m_y);
            m_out[m_pageIndex].items.append(it);
        }
        m_y += h;
        m_maxY = std::max(m_maxY, m_y);
        m_fresh = false;
    }

    QString objectText(const ObjectDef& o, QVariant* single, QString* numberFmt)
    {
        auto over = m_r.m_texts.constFind(o.name.toLower());
        if (!o.name.isEmpty() && over != m_r.m_texts.constEnd())
            return over.value();
        QString out;
        for (const TextTemplate::Segment& s : o.content.segments) {
            if (!s.expr) {
                out += s.literal;
                continue;
            }
            const QVariant v = evaluate(*s.expr, *this);
            QString format = o.format;
            if (format.isEmpty() && s.expr->kind == Expr::Kind::Field) {
                const MemTable* t = ds(s.expr->dataset).table;
                const int c = t->fieldIndex(s.expr->name);
                if (c >= 0)
                    format = t->field(c).displayFormat;
            }
            if (o.hideZeros && isNumber(v) && v.toDouble() == 0)
                continue;
            if (o.content.isSingleExpression() && isNumber(v)) {
                *single = v;
                *numberFmt = numberPattern(format);
            }
            out += displayText(v, format);
        }
        return out;
    }

    QImage pictureOf(const ObjectDef& o)
    {
        auto over = m_r.m_pictures.constFind(o.name.toLower());
        if (!o.name.isEmpty() && over != m_r.m_pictures.constEnd())
            return over.value();
        if (o.source.segments.isEmpty())
            return {};
        QVariant v;
        if (o.source.isSingleExpression()) {
            v = evaluate(*o.source.segments.first().expr, *this);
        } else {
            QString s;
            for (const TextTemplate::Segment& seg : o.source.segments)
                s += seg.expr ? displayText(evaluate(*seg.expr, *this), {}) : seg.literal;
            v = s;
        }
        if (v.typeId() == QMetaType::QByteArray)
            return QImage::fromData(v.toByteArray());
        if (v.typeId() == QMetaType::QImage)
            return v.value<QImage>();
        QString path = v.toString().trimmed();
        if (path.isEmpty())
            return {};
        path.replace(u'\\', u'/');
        if (QFileInfo(path).isRelative())
            path = Paths::exeFolder() + path;
        // only picture types are decoded; anything else shows nothing
        QImageReader reader(path);
        return reader.read();
    }

    QList<PageItem> buildBand(const BandDef& b, double* height)
    {
        QList<PageItem> items;
        QList<bool> fills;
        double h = b.height;
        for (const ObjectDef& o : b.objects) {
            const auto shown = o.name.isEmpty() ? m_r.m_visible.constEnd() : m_r.m_visible.constFind(o.name.toLower());
            if (shown != m_r.m_visible.constEnd() ? !*shown : (o.visible && !isTrue(evaluate(*o.visible, *this))))
                continue;
            PageItem it;
            it.band = b.type;
            it.name = o.name;
            it.rect = o.geom;
            it.frameL = o.frameL;
            it.frameT = o.frameT;
            it.frameR = o.frameR;
            it.frameB = o.frameB;
            it.lineWidth = o.lineWidth;
            it.lineColor = o.lineColor;
            it.fill = o.fill;
            it.rotation = o.rotation;
            switch (o.kind) {
            case ObjectDef::Kind::Text: {
                it.kind = PageItem::Kind::Text;
                it.text = objectText(o, &it.value, &it.numberFormat);
                it.font = o.font;
                it.color = o.color;
                it.align = o.halign | o.valign;
                it.wrap = o.wrap;
                if (o.stretch && !it.text.isEmpty()) {
                    const bool turned = o.rotation == 90 || o.rotation == 270;
                    const double need = turned ? it.rect.height() : textHeightMm(it.text, o.font, o.geom.width(), o.wrap);
                    if (need > it.rect.height())
                        it.rect.setHeight(need);
                }
                break;
            }
            case ObjectDef::Kind::Line:
                it.kind = PageItem::Kind::Line;
                it.line = QLineF(o.geom.topLeft(), o.geom.bottomRight());
                break;
            case ObjectDef::Kind::Rect:
                it.kind = PageItem::Kind::Rect;
                break;
            case ObjectDef::Kind::Picture:
                it.kind = PageItem::Kind::Image;
                it.image = pictureOf(o);
                it.keepAspect = o.keepAspect;
                break;
            case ObjectDef::Kind::Barcode: {
                it.kind = PageItem::Kind::Barcode;
                QVariant unused;
                QString unusedFmt;
                it.text = objectText(o, &unused, &unusedFmt);
                const auto type = barcodeTypeFromName(o.barcodeType);
                const double aspect = o.geom.width() > 0 ? o.geom.height() / o.geom.width() : 0;
                it.barcode = std::make_shared<BarcodeVector>(
                    makeBarcode(type.value_or(BarcodeType::Code128), it.text, o.showText, o.rotation, aspect));
                break;
            }
            }
            fills << o.fillBand;
            // a band keeps its height unless a stretching text (or a stretching band) needs more
            if (b.stretch || (o.kind == ObjectDef::Kind::Text && o.stretch))
                h = std::max(h, it.rect.bottom());
            items.append(it);
        }
        // objects marked fill-band reach the band's final bottom
        for (int i = 0; i < items.size(); ++i) {
            if (!fills.at(i))
                continue;
            PageItem& it = items[i];
            if (it.kind == PageItem::Kind::Line)
                it.line.setP2(QPointF(it.line.p2().x(), h));
            else
                it.rect.setBottom(h);
        }
        *height = h;
        return items;
    }

    struct Enough {};

    Report& m_r;
    int m_totalPages;
    int m_pageLimit;
    bool m_stopped = false;
    std::vector<std::unique_ptr<MemTable>> m_tables;
    QHash<QString, Ds> m_ds;
    QSet<QString> m_sortedDetails;
    QVector<RowRef> m_log;
    int m_scopeFrom = 0, m_scopeTo = 0;
    int m_line = 0;

    const PageDef* m_def = nullptr;
    Layout m_layout;
    QList<PreparedPage> m_out;
    int m_pageIndex = -1;
    int m_pageNo = 0;
    double m_y = 0, m_maxY = 0, m_colTop = 0;
    int m_col = 0;
    int m_pageLogStart = 0, m_templateLogStart = 0;
    bool m_fresh = true, m_placedData = false, m_rowMoving = false, m_pageStarting = false;
    const Section* m_active = nullptr;
    int m_openGroups = 0;
};

void Report::prepare()
{
    if (!m_loaded)
        throw ReportError(QStringLiteral("Rapor şablonu yüklenmedi."));
    if (m_remainder) {
        m_remainder(*this);   // kept when it throws: the rows are still missing
        m_remainder = nullptr;
    }
    m_prepared = false;
    m_pages.clear();
    QList<PreparedPage> pages = Engine(*this, 0).run();
    if (m_def.usesTotalPages) {
        // the second run knows the page count
        pages = Engine(*this, int(pages.size())).run();
    }
    m_pages = std::move(pages);
    m_prepared = true;
    m_complete = true;
}

void Report::prepareFirst(int pages)
{
    if (!m_loaded)
        throw ReportError(QStringLiteral("Rapor şablonu yüklenmedi."));
    if (m_def.usesTotalPages || pages <= 0) {
        prepare();
        return;
    }
    m_prepared = false;
    m_pages.clear();
    Engine e(*this, 0, pages);
    m_pages = e.run();
    m_prepared = true;
    m_complete = !e.stopped();
    if (m_complete && m_remainder)
        prepare();   // the rows ran out before the pages did
}

void Report::complete()
{
    if (!isComplete())
        prepare();
}

} // namespace talvo::report
