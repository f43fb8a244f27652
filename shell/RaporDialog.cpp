/*
 * Holds the trial balance report window, the pie and line chart windows and the province map, and
 * registers the screens that are opened by name. Both chart windows get their view and buttons
 * from chartWindow(), and their series are empty until a caller fills them. The pie must be filled
 * before it is shown, because its FormShow() merges the small slices and writes the labels. The
 * map runs its own queries in fill() each time FormShow() is called, narrowed by the SQL text in
 * myFilter.
 */
#include "shell/RaporDialog.h"

#include "core/Dm.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "shell/Onizleme.h"
#include "shell/Screens.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegendMarker>
#include <QPieLegendMarker>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValueAxis>

namespace talvo {
namespace {

// The chart library's print preview for a chart view, modal and owned by its window.
void chartPrintPreview(QChartView* chart, QWidget* owner)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintPreviewDialog dlg(&printer, owner);
    // paintRequested comes again whenever the preview has to redraw, for instance after a change
    // of page setup, so the chart is rendered afresh each time. The painter is local so that it
    // has finished with the printer when the handler returns.
    QObject::connect(&dlg, &QPrintPreviewDialog::paintRequested, chart, [chart](QPrinter* p) {
        QPainter painter(p);
        chart->render(&painter);
    });
    dlg.exec();
    chart->update();
}

// The chart window's content: its chart `cht1` fills the content box; "YAZDIR" opens the
// chart's print preview and "ÇIKIŞ" closes the window.
QChartView* chartWindow(TFBaseRaporDialog* w, const QString& name, const QString& title)
{
    w->setObjectName(name);
    w->setWindowTitle(title);
    // The content box and the buttons belong to the base dialog, so this may be called only once
    // the base constructor has run, as the derived constructors do.
    auto* lay = new QVBoxLayout(w->cxGroupBox2);
    auto* chart = new QChartView(w->cxGroupBox2);
    chart->setObjectName(QStringLiteral("cht1"));
    chart->setRenderHint(QPainter::Antialiasing);
    lay->addWidget(chart);
    connectGuarded(w->BtnYazdir, &QPushButton::clicked, w, [chart, w] { chartPrintPreview(chart, w); });
    connectGuarded(w->BtnCikis, &QPushButton::clicked, w, [w] { w->close(); });
    return chart;
}

} // namespace

// ---- TFrmMizanRapor ----------------------------------------------------------------

TFrmMizanRapor::TFrmMizanRapor(QWidget* parent) : TFBaseForm(parent)
{
    // FormShow() uses this name as the ini section of the saved window place, so changing it loses
    // the places already saved.
    setObjectName(QStringLiteral("FrmMizanRapor"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    resize(1000, 650);
    auto* lay = kenarsizDuzen(cxGroupBox1);
    dxRibbon1 = new QTabWidget(cxGroupBox1);
    dxRibbon1->setObjectName(QStringLiteral("dxRibbon1"));
    auto* tab = new QWidget(dxRibbon1);
    tab->setObjectName(QStringLiteral("dxRibbon1Tab1"));
    auto* tabLay = new QHBoxLayout(tab);
    tabLay->setContentsMargins(2, 2, 2, 2);
    dxBarManager1Bar1 = new QToolBar(QStringLiteral("Menu"), tab);
    dxBarManager1Bar1->setObjectName(QStringLiteral("dxBarManager1Bar1"));
    dxBarManager1Bar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    dxBarManager1Bar1->setIconSize(QSize(32, 32));
    tabLay->addWidget(dxBarManager1Bar1);
    tabLay->addStretch();
    dxRibbon1->addTab(tab, QStringLiteral("Menu"));
    // Makes one button with its text under the icon. With onToolbar false the button becomes a
    // hidden child of the form's box, in no layout.
    auto large = [this](const char* name, const QString& text, bool onToolbar) {
        auto* b = new QToolButton(onToolbar ? static_cast<QWidget*>(dxBarManager1Bar1) : cxGroupBox1);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        if (onToolbar)
            dxBarManager1Bar1->addWidget(b);
        else
            b->hide();
        return b;
    };
    BtnYazdir = large("BtnYazdir", QStringLiteral("Yazdır"), true);
    BtnDuzenle = large("BtnDuzenle", QStringLiteral("Düzenle"), true);
    BtnGrafik = large("BtnGrafik", QStringLiteral("Grafik"), true);
    BtnExcel = large("BtnExcel", QStringLiteral("Excele Gönder"), true);
    BtnCikis = large("BtnCikis", QStringLiteral("Çıkış"), true);
    BtnNew = large("BtnNew", QStringLiteral("New Button"), false);
    lay->addWidget(dxRibbon1);
    Grup = new QGroupBox(cxGroupBox1);
    Grup->setObjectName(QStringLiteral("Grup"));
    // The stretch of 1 gives this box the height that the ribbon leaves over.
    lay->addWidget(Grup, 1);
    // centred on the screen until a saved place says otherwise
    if (QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

// Restores the window place, then applies the language, then moves the window to the configured
// monitor. The order matters, because the last move has to override the restored position.
void TFrmMizanRapor::FormShow()
{
    // The saved place first; without Max=1 all four keys must be there, or the designed
    // place stays. Errors keep the place.
    try {
        const IniFile ini(formsIniPath());
        const QString section = objectName();
        // Returns false for an absent or blank key and leaves 0 in *out; text that is not a whole
        // number throws. The throw ends in the catch below before any setGeometry() call, so one
        // bad value discards the whole saved place.
        auto number = [&](const char* key, int* out) {
            const QString v = ini.readString(section, QLatin1String(key)).trimmed();
            bool ok = false;
            *out = v.toInt(&ok);
            if (!v.isEmpty() && !ok)
                throw Error(QStringLiteral("geçersiz pencere değeri"));
            return !v.isEmpty();
        };
        int l = 0, t = 0, w = 0, h = 0;
        // Here the results of number() are ignored, so an absent key counts as 0, though a
        // malformed one still throws. The geometry is set before the maximized state so that it is
        // the place the window returns to when restored.
        if (ini.readString(section, QStringLiteral("Max"), QStringLiteral("0")) == QLatin1String("1")) {
            number("Left", &l);
            number("Top", &t);
            number("Width", &w);
            number("Height", &h);
            setGeometry(l, t, w, h);
            setWindowState(windowState() | Qt::WindowMaximized);
        } else if (number("Left", &l) && number("Top", &t) && number("Width", &w) && number("Height", &h)) {
            setGeometry(l, t, w, h);
        }
    } catch (...) {
    }
    // The language is set before DilCevir() runs, which does the translating.
    oDil = QStringLiteral("TR");
    DilCevir();
    // the monitor setting wins over the saved place here
    const QList<QScreen*> screens = QGuiApplication::screens();
    // Without a data module the value is -1 and the window stays put. With two screens, 1 moves it
    // to the top left corner of the second, while 2 is out of range and changes nothing.
    const int monitor = Dm ? Dm->glbMonitorForm : -1;
    if (screens.size() > 1 && monitor >= 0 && monitor < screens.size())
        move(screens.at(monitor)->geometry().topLeft());
}

void TFrmMizanRapor::FormClose()
{
    saveWindowPlace(this);
}

// ---- TFPasta -----------------------------------------------------------------------

TFPasta::TFPasta(QWidget* parent) : TFBaseRaporDialog(parent)
{
    cht1 = chartWindow(this, QStringLiteral("FPasta"), QStringLiteral("Pasta"));
    // addSeries() hands the series to the chart, so the member pointer is valid only as long as
    // the chart is.
    Series1 = new QPieSeries(cht1->chart());
    Series1->setObjectName(QStringLiteral("Series1"));
    cht1->chart()->addSeries(Series1);
    cht1->chart()->legend()->setAlignment(Qt::AlignRight);
}

// Gathers slices below one percent into a single "Diğer" slice and rewrites all labels with value
// and share. It may run again on the same series: the slice properties record which slice is the
// gathered one and what each label was originally. With 600, 392, 5 and 3 the total is 1000, so 5
// and 3 are replaced by a slice of 8, which is 0.8 percent.
void TFPasta::dilimleriDuzenle()
{
    const QString other = QStringLiteral("Diğer");
    double total = 0;
    for (QPieSlice* s : Series1->slices())
        total += s->value();
    // Avoids dividing by zero below; an empty or all-zero pie keeps its labels as they are.
    if (total <= 0)
        return;
    double small = 0;
    QPieSlice* existing = nullptr;
    // slices() returns a copy of the list, so removing from the series inside the loop does not
    // disturb it.
    for (QPieSlice* s : Series1->slices()) {
        // The gathered slice is recognised by its property and not by its label, since a data
        // slice may have the same name. It is skipped because it may itself lie below one percent.
        if (s->property("talvoDiger").toBool()) {
            existing = s;
            continue;
        }
        // remove() also deletes the slice, so its value has to be added first.
        if (s->value() / total < 0.01) {
            small += s->value();
            Series1->remove(s);
        }
    }
    if (small > 0) {
        // A second run adds to the slice made earlier, so there is at most one.
        if (!existing) {
            existing = Series1->append(other, 0);
            existing->setProperty("talvoDiger", true);
            existing->setProperty("talvoEtiket", other);
        }
        existing->setValue(existing->value() + small);
    }
    for (QPieSlice* s : Series1->slices()) {
        // Keeps the plain label on the first run; without it a second run would append value and
        // share to an already formatted text.
        if (!s->property("talvoEtiket").isValid())
            s->setProperty("talvoEtiket", s->label());
        const double pct = 100.0 * s->value() / total;
        // All three texts go into one arg() call, so a "%1" inside a slice name is not taken for a
        // placeholder. "%%3" gives a percent sign followed by the share, as Turkish writes it.
        s->setLabel(QStringLiteral("%1: %2 (%%3)")
                        .arg(s->property("talvoEtiket").toString(), fmt::formatFloat(QStringLiteral("#.##0,###"), s->value()),
                             fmt::formatFloat(QStringLiteral("0.0"), pct)));
        s->setLabelVisible(true);
    }
    // Done after the slices are final, because each new slice brings its own legend marker.
    for (QLegendMarker* m : cht1->chart()->legend()->markers(Series1)) {
        auto* pm = qobject_cast<QPieLegendMarker*>(m);
        if (pm && pm->slice()->property("talvoDiger").toBool())
            m->setVisible(false);
    }
}

void TFPasta::FormShow()
{
    TFBaseRaporDialog::FormShow();
    dilimleriDuzenle();
}

// ---- TFCizgi -----------------------------------------------------------------------

TFCizgi::TFCizgi(QWidget* parent) : TFBaseRaporDialog(parent)
{
    cht1 = chartWindow(this, QStringLiteral("FCizgi"), QStringLiteral("Çizgi"));
    // Pointers to the three members let one loop create, name and add the series.
    QLineSeries** series[] = {&Series1, &Series2, &Series3};
    for (int i = 0; i < 3; ++i) {
        *series[i] = new QLineSeries(cht1->chart());
        (*series[i])->setObjectName(QStringLiteral("Series%1").arg(i + 1));
        cht1->chart()->addSeries(*series[i]);
    }
    // Comes after addSeries(), since the default axes are made to suit the series the chart
    // already has.
    cht1->chart()->createDefaultAxes();
}

// Replaces the horizontal axis with one that shows the given labels; the vertical axis stays.
// Category i is centred on x = i, so points need x values from 0: with "A", "B", "C" a point at x
// = 1 stands over "B". The labels must be distinct, as the axis drops repeated ones and later
// points would then stand over the wrong label.
void TFCizgi::setKategoriler(const QStringList& labels)
{
    QChart* c = cht1->chart();
    for (QAbstractAxis* a : c->axes(Qt::Horizontal)) {
        c->removeAxis(a);
        // removeAxis() gives ownership back to the caller, so the old axis has to be deleted here.
        delete a;
    }
    auto* axis = new QBarCategoryAxis(c);
    axis->setObjectName(QStringLiteral("EksenAlt"));
    axis->append(labels);
    c->addAxis(axis, Qt::AlignBottom);
    // A series can be attached only to an axis that the chart already has, hence after addAxis().
    for (QLineSeries* s : {Series1, Series2, Series3})
        s->attachAxis(axis);
}

// ---- TFHarita ----------------------------------------------------------------------

TFHarita::TFHarita(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FHarita"));
    setWindowTitle(QStringLiteral("HARİTA"));
    resize(1100, 620);
    myFilter.clear();
    // fill() appends its rows by position, so region and amount must stay in this order.
    mt.addField(QStringLiteral("mtBolge"));
    mt.addField(QStringLiteral("mtMiktar"), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
    auto* lay = new QHBoxLayout(cxGroupBox1);
    // one label per province, by plate number (the map picture is not drawn here)
    auto* map = new QGroupBox(cxGroupBox1);
    map->setObjectName(QStringLiteral("GrpHarita"));
    auto* grid = new QGridLayout(map);
    // Counts the labels placed, apart from the plate number, so a skipped plate leaves no hole in
    // the rows of ten: plate 79 is label 77 and lands in row 7, column 7.
    int n = 0;
    for (int plaka = 1; plaka <= 81; ++plaka) {
        if (plaka == 78)
            continue;
        auto* l = new QLabel(QStringLiteral("0,0"), map);
        l->setObjectName(QStringLiteral("Lbl%1").arg(plaka));
        // ilEtiketi() finds the label by this tag, not by its object name.
        setTag(l, plaka);
        l->setToolTip(QString::number(plaka));
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::StyledPanel);
        grid->addWidget(l, n / 10, n % 10);
        m_iller << l;
        ++n;
    }
    lay->addWidget(map, 3);
    dbgBolge = new GridView(cxGroupBox1, QStringLiteral("dbgBolge"));
    dbgBolge->setTable(&mt);
    dbgBolge->addColumn(QStringLiteral("dbgBolgeBolge"), QStringLiteral("mtBolge"), QStringLiteral("Bölge"), 140);
    dbgBolge->addColumn(QStringLiteral("dbgBolgeMiktar"), QStringLiteral("mtMiktar"), QStringLiteral("Miktar"), 100);
    lay->addWidget(dbgBolge, 1);
}

// Returns null for a plate without a label, so callers have to test the result.
QLabel* TFHarita::ilEtiketi(int plaka) const
{
    for (QLabel* l : m_iller)
        if (tagOf(l) == plaka)
            return l;
    return nullptr;
}

void TFHarita::FormShow()
{
    TFBaseForm::FormShow();
    // a failing query is shown; it does not leave the show event
    guarded([this] { fill(); });
}

// Runs two sums over the same stock view, first by province for the labels and then by region for
// the grid. Each amount is incoming minus outgoing quantity.
void TFHarita::fill()
{
    if (!Dm)
        return;
    // "Where 1=1" lets myFilter be empty or start directly with " And ...". The column is filled
    // in by arg() before the filter is appended, so percent signs in the filter are left alone.
    const QString sum = QStringLiteral(" Select %1 as GrupNo1, Sum(D.GirenMiktar-D.CikanMiktar) as Miktar "
                                       " From SSS_V_STOKEKSTRE D  Where 1=1 ");
    {
        SqlQuery q = Dm->DbBaglanti.query(sum.arg(QStringLiteral("D.il")) + myFilter + QStringLiteral(" Group By D.il  Order By D.il "));
        q.exec();
        SqlQuery plaka = Dm->DbBaglanti.query(QStringLiteral(" Select plaka From sss_kr_iltanim where adi=:adi "));
        while (q.next()) {
            const QString il = q.value(0).toString();
            const double miktar = q.value(1).toDouble();
            // One query is bound anew for each province, which turns its name into the plate
            // number; a name not found in the table is skipped.
            plaka.bind(QStringLiteral("adi"), il).exec();
            if (!plaka.next())
                continue;
            const int no = plaka.value(0).toInt();
            // Only the first match counts; the rest is read so that the result is at its end
            // before the next bind and exec.
            while (plaka.next()) {
            }
            if (QLabel* l = ilEtiketi(no))
                l->setText(fmt::formatFloat(QStringLiteral("###,##0.00"), miktar));
        }
    }
    SqlQuery q = Dm->DbBaglanti.query(sum.arg(QStringLiteral("D.bolge")) + myFilter + QStringLiteral(" Group By D.bolge  Order By D.bolge "));
    // Runs before the table is cleared, so a failing query leaves the previous rows in the grid.
    q.exec();
    // The clearing and refilling are bracketed as one update of the table.
    mt.beginUpdate();
    mt.clear();
    while (q.next())
        mt.appendRow(QVariantList{q.value(0).toString(), q.value(1).toDouble()});
    mt.endUpdate();
}

// ---- registry ----------------------------------------------------------------------

void registerReportForms()
{
    // The text is the name under which a screen is requested, so it must match what callers use.
    // Each call creates a new form, owned by the parent passed in; with a null parent the caller
    // has to delete it.
    Screens::add(QStringLiteral("TFOnizleme"), [](QWidget* parent) { return new TFOnizleme(parent); });
    Screens::add(QStringLiteral("TFPasta"), [](QWidget* parent) { return new TFPasta(parent); });
    Screens::add(QStringLiteral("TFCizgi"), [](QWidget* parent) { return new TFCizgi(parent); });
    Screens::add(QStringLiteral("TFHarita"), [](QWidget* parent) { return new TFHarita(parent); });
}

} // namespace talvo
