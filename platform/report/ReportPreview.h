#pragma once
// The on-screen view of a prepared report: pages one under the other, zoom, page jumps and
// text search.
#include <QScrollArea>
#include <QString>

namespace talvo::report {

class Report;

class ReportPreview : public QScrollArea {
    Q_OBJECT
public:
    explicit ReportPreview(QWidget* parent = nullptr);

    // Shows the report's prepared pages (the report stays the caller's). Call refresh()
    // after preparing it again. Of a report laid out only in its first pages the rest is laid
    // out when the view reaches past them (scrolled to the end, a later page, a search).
    void setReport(Report* report);
    Report* report() const { return m_report; }
    void refresh();

    // 1.0 = 100 %; kept within 0.1 .. 20.
    void setZoom(double zoom);
    double zoom() const { return m_zoom; }

    int pageCount() const;
    int currentPage() const;   // the page at the top of the view, from 0
    void goToPage(int page);

    // Finds the next text object containing `text` (letter case ignored), marks it and
    // scrolls to it; from the start again after the last. False when nothing matches.
    bool find(const QString& text);
    // The marked match: page and index of the item, -1 when none.
    int matchPage() const { return m_matchPage; }
    int matchItem() const { return m_matchItem; }

    // Page rectangle in canvas coordinates (for painting and tests).
    QRect pageRect(int page) const;

signals:
    void zoomChanged(double zoom);
    // The report was laid out whole after showing its first pages.
    void pagesCompleted(int pageCount);

private:
    class Canvas;
    void relayout();
    void completeReport();

    Report* m_report = nullptr;
    Canvas* m_canvas = nullptr;
    double m_zoom = 1.0;
    QString m_lastSearch;
    int m_matchPage = -1, m_matchItem = -1;
};

} // namespace talvo::report
