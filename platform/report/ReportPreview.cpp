/*
 * Shows the pages of a report one below the other on a canvas inside a scroll area. pageRect
 * computes where each page lies, and painting, canvas size, page jumps and search all rely on it,
 * so they agree at any zoom. A change of report or zoom has to pass through relayout, which
 * resizes the canvas. When the view reaches the end of the pages laid out so far, completeReport
 * has the rest laid out. The report is only referenced and must outlive its use here.
 */
#include "platform/report/ReportPreview.h"

#include "platform/report/Report.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

namespace talvo::report {

namespace {
constexpr int kGap = 12;   // pixels around and between pages
}

class ReportPreview::Canvas : public QWidget {
public:
    explicit Canvas(ReportPreview* owner) : QWidget(owner), m_owner(owner)
    {
        setObjectName(QStringLiteral("ReportCanvas"));
        setAutoFillBackground(false);
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QPainter p(this);
        p.fillRect(e->rect(), QColor(0x80, 0x80, 0x80));
        Report* r = m_owner->m_report;
        if (!r || !r->isPrepared())
            return;
        for (int i = 0; i < r->pageCount(); ++i) {
            const QRect pr = m_owner->pageRect(i);
            // The margin of 4 pixels takes in the shadow, which reaches 3 pixels past the page;
            // without it, repainting a narrow strip could leave the shadow out.
            if (!pr.adjusted(-4, -4, 4, 4).intersects(e->rect()))
                continue;
            p.fillRect(pr.translated(3, 3), QColor(0x50, 0x50, 0x50));
            p.fillRect(pr, Qt::white);
            p.save();
            p.setClipRect(pr);
            paintPage(p, r->page(i), QRectF(pr));
            // the mark of a search stays only while the pages it was found on are shown
            if (i == m_owner->m_matchPage && m_owner->m_matchItem >= 0 && m_owner->m_matchItem < r->page(i).items.size()) {
                const QRectF mm = r->page(i).items.at(m_owner->m_matchItem).rect;
                // The same pixels per mm that paintPage derives from this rectangle, so the mark
                // lies exactly on the text.
                const double s = pr.width() / r->page(i).size.width();
                p.fillRect(QRectF(pr.left() + mm.left() * s, pr.top() + mm.top() * s, mm.width() * s, mm.height() * s),
                           QColor(255, 220, 0, 110));
            }
            p.restore();
        }
    }

private:
    ReportPreview* m_owner;
};

ReportPreview::ReportPreview(QWidget* parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("ReportPreview"));
    m_canvas = new Canvas(this);
    setWidget(m_canvas);
    // relayout sets the canvas size itself; a resizable widget would be stretched to the viewport
    // instead.
    setWidgetResizable(false);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    relayout();
    // the end of the pages laid out so far: the rest follows
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        // A value of 0 is left out because the bar is also at its maximum there when everything
        // fits, which would lay out the whole report at once.
        if (v > 0 && v >= verticalScrollBar()->maximum() && m_report && m_report->isPrepared() && !m_report->isComplete())
            completeReport();
    });
}

void ReportPreview::completeReport()
{
    if (!m_report || !m_report->isPrepared() || m_report->isComplete())
        return;
    // The canvas grows below the current position, so restoring the old value keeps the view where
    // the user was reading.
    const int top = verticalScrollBar()->value();
    m_report->complete();
    relayout();
    verticalScrollBar()->setValue(top);
    emit pagesCompleted(m_report->pageCount());
}

void ReportPreview::setReport(Report* report)
{
    m_report = report;
    refresh();
}

void ReportPreview::refresh()
{
    // The match is stored as page and item numbers, which mean nothing once the pages have
    // changed.
    m_matchPage = m_matchItem = -1;
    relayout();
    verticalScrollBar()->setValue(0);
    m_canvas->update();
}

void ReportPreview::setZoom(double zoom)
{
    zoom = std::clamp(zoom, 0.1, 20.0);
    if (qFuzzyCompare(zoom, m_zoom))
        return;
    // Read before the zoom changes, because the scroll value is in pixels of the old size. The
    // view then moves to the top of that page.
    const int page = currentPage();
    m_zoom = zoom;
    relayout();
    goToPage(page);
    emit zoomChanged(m_zoom);
}

int ReportPreview::pageCount() const
{
    return m_report && m_report->isPrepared() ? m_report->pageCount() : 0;
}

// Adds up the heights of the pages before this one and centres narrower pages against the widest.
// At 96 dpi and 100 %, A4 is 794 x 1123 pixels, so the first page starts at y 12 and the second at
// 12 + 1123 + 12 = 1147.
QRect ReportPreview::pageRect(int page) const
{
    if (!m_report || page < 0 || page >= pageCount())
        return {};
    const double pxPerMm = logicalDpiX() / 25.4 * m_zoom;
    int y = kGap;
    int maxW = 0;
    for (int i = 0; i < pageCount(); ++i)
        maxW = std::max(maxW, qRound(m_report->page(i).size.width() * pxPerMm));
    for (int i = 0; i < page; ++i)
        y += qRound(m_report->page(i).size.height() * pxPerMm) + kGap;
    const QSizeF mm = m_report->page(page).size;
    const int w = qRound(mm.width() * pxPerMm);
    return QRect(kGap + (maxW - w) / 2, y, w, qRound(mm.height() * pxPerMm));
}

void ReportPreview::relayout()
{
    const int n = pageCount();
    if (n == 0) {
        m_canvas->resize(200, 200);
        return;
    }
    int w = 0;
    for (int i = 0; i < n; ++i)
        w = std::max(w, pageRect(i).width());
    const QRect last = pageRect(n - 1);
    m_canvas->resize(w + 2 * kGap, last.bottom() + kGap);
    m_canvas->update();
}

int ReportPreview::currentPage() const
{
    const int top = verticalScrollBar()->value();
    // The first page whose lower edge has not scrolled out of view; in a gap between pages this is
    // already the next one.
    for (int i = 0; i < pageCount(); ++i)
        if (pageRect(i).bottom() >= top)
            return i;
    return std::max(0, pageCount() - 1);
}

void ReportPreview::goToPage(int page)
{
    // A page beyond those known may exist once the rest is laid out, so the range is checked only
    // after that.
    if (page >= pageCount())
        completeReport();
    if (page < 0 || page >= pageCount())
        return;
    verticalScrollBar()->setValue(pageRect(page).top() - kGap);
}

bool ReportPreview::find(const QString& text)
{
    if (!m_report || text.isEmpty() || pageCount() == 0)
        return false;
    completeReport();   // the search covers every row
    // continue after the current match when searching the same text again
    int startPage = 0, startItem = 0;
    if (text == m_lastSearch && m_matchPage >= 0) {
        startPage = m_matchPage;
        startItem = m_matchItem + 1;
    }
    m_lastSearch = text;
    const int n = pageCount();
    // The first pass runs from the starting point to the end, the second over everything from the
    // beginning, so a single match is found again when the search is repeated.
    for (int pass = 0; pass < 2; ++pass) {
        for (int p = startPage; p < n; ++p) {
            const auto& items = m_report->page(p).items;
            for (int i = (p == startPage ? startItem : 0); i < items.size(); ++i) {
                const PageItem& it = items.at(i);
                if (it.kind == PageItem::Kind::Text && it.text.contains(text, Qt::CaseInsensitive)) {
                    m_matchPage = p;
                    m_matchItem = i;
                    const QRect pr = pageRect(p);
                    const double s = pr.width() / m_report->page(p).size.width();
                    ensureVisible(pr.left() + int(it.rect.center().x() * s), pr.top() + int(it.rect.center().y() * s), 50, 80);
                    m_canvas->update();
                    return true;
                }
            }
        }
        startPage = 0;
        startItem = 0;
    }
    // With the match cleared, the next search starts from the first page again.
    m_matchPage = m_matchItem = -1;
    m_canvas->update();
    return false;
}

} // namespace talvo::report
