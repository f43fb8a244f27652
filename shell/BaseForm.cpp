/*
 * Gives plain dialogs their show and close steps: window place, grid layouts, caption translation
 * and the open-form flag. The first non-spontaneous show event runs FormShow and then loads the
 * registered grid layouts; done() saves those layouts, then runs FormClose. Window places live in
 * the user's Forms ini file, in a section named after the widget's object name, so that name must
 * be set before the form is shown. A process-wide FormDavranisi with at least one function set
 * replaces the show and close steps of TFBaseForm, but not the grid layouts.
 */
#include "shell/BaseForm.h"

#include "core/Dm.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/Settings.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace talvo {

// Returns 0 both for a null object and for one without a "Tag" property, so 0 cannot be told from
// "not set".
int tagOf(const QObject* o)
{
    return o ? o->property("Tag").toInt() : 0;
}

void setTag(QObject* o, int tag)
{
    o->setProperty("Tag", tag);
}

// The user name is part of the file name, so the path changes with the login; without Dm the name
// part is built from an empty string.
QString formsIniPath()
{
    const QString user = Dm ? Dm->glbKullaniciAdi : QString();
    return Paths::dataFolder() + QStringLiteral("Forms") + Paths::safeFileName(user) + QStringLiteral(".ini");
}

QString raporIniPath()
{
    const QString user = Dm ? Dm->glbKullaniciAdi : QString();
    return Paths::dataFolder() + QStringLiteral("Rapor") + Paths::safeFileName(user) + QStringLiteral(".ini");
}

namespace {

// Returns false and leaves *out alone when the key is absent or blank, so the caller's default
// survives. Text that is not a whole number throws, which makes restoreWindowPlace give up the
// rest of the file.
bool readInt(const IniFile& ini, const QString& section, const QString& key, int* out)
{
    const QString v = ini.readString(section, key).trimmed();
    if (v.isEmpty())
        return false;
    bool ok = false;
    const int n = v.toInt(&ok);
    if (!ok)
        throw Error(QStringLiteral("geçersiz pencere değeri"));
    *out = n;
    return true;
}

} // namespace

void restoreWindowPlace(QWidget* w, int monitor)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    // A monitor of -1 means "do not move". This comes before the file is read, so a stored Left or
    // Top overrides the monitor's corner.
    if (screens.size() > 1 && monitor >= 0 && monitor < screens.size())
        w->move(screens.at(monitor)->geometry().topLeft());
    // A damaged or missing file keeps whatever place was applied so far.
    try {
        const IniFile ini(formsIniPath());
        const QString section = w->objectName();
        // The normal geometry is set before maximizing, so the window has a size to return to.
        // saveWindowPlace writes no geometry for a maximized window, so these are the values of
        // its last normal close.
        if (ini.readString(section, QStringLiteral("Max"), QStringLiteral("0")) == QLatin1String("1")) {
            int l = 0, t = 0, wd = 0, h = 0;
            readInt(ini, section, QStringLiteral("Left"), &l);
            readInt(ini, section, QStringLiteral("Top"), &t);
            readInt(ini, section, QStringLiteral("Width"), &wd);
            readInt(ini, section, QStringLiteral("Height"), &h);
            w->setGeometry(l, t, wd, h);
            w->setWindowState(w->windowState() | Qt::WindowMaximized);
            return;
        }
        // Starts from the present geometry and applies it once at the end: a missing key keeps its
        // current value and a damaged one changes nothing. With a form at 100,50 sized 643x304 and
        // only Left=20 stored, the result is 20,50 sized 643x304.
        QRect g = w->geometry();
        int v = 0;
        if (readInt(ini, section, QStringLiteral("Left"), &v))
            g.moveLeft(v);
        if (readInt(ini, section, QStringLiteral("Top"), &v))
            g.moveTop(v);
        if (readInt(ini, section, QStringLiteral("Width"), &v))
            g.setWidth(v);
        if (readInt(ini, section, QStringLiteral("Height"), &v))
            g.setHeight(v);
        w->setGeometry(g);
        w->setWindowState(w->windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    } catch (...) {
    }
}

// Errors are swallowed so that an unwritable file cannot stop a form from closing. A minimized
// window writes nothing and keeps its earlier entry.
void saveWindowPlace(QWidget* w)
{
    try {
        if (w->isMinimized())
            return;
        IniFile ini(formsIniPath());
        const QString section = w->objectName();
        if (w->isMaximized()) {
            ini.writeString(section, QStringLiteral("Max"), QStringLiteral("1"));
            return;
        }
        const QRect g = w->geometry();
        ini.writeString(section, QStringLiteral("Max"), QStringLiteral("0"));
        ini.writeInteger(section, QStringLiteral("Left"), g.left());
        ini.writeInteger(section, QStringLiteral("Top"), g.top());
        ini.writeInteger(section, QStringLiteral("Width"), g.width());
        ini.writeInteger(section, QStringLiteral("Height"), g.height());
    } catch (...) {
    }
}

// Returns the language the captions are now in; the caller must pass it as `from` next time,
// because the lookup starts from the text on screen. Without Dm nothing is translated and `from`
// comes back.
QString translateCaptions(QWidget* w, const QString& from, bool labelsToo)
{
    if (!Dm)
        return from;
    const QString to = Dm->cbDil.isEmpty() ? QStringLiteral("TR") : Dm->cbDil;
    auto tr = [&](const QString& text) {
        if (text.isEmpty())
            return text;
        // A caption without a translation keeps its text instead of going blank.
        const QString t = Dm->Ceviri(to, from, text);
        return t.isEmpty() ? text : t;
    };
    const QList<QWidget*> all = w->findChildren<QWidget*>();
    for (QWidget* c : all) {
        // The tag exempts only this control; its children are separate entries in the list and are
        // still translated.
        if (tagOf(c) == kTagNeverTranslate)
            continue;
        if (auto* b = qobject_cast<QAbstractButton*>(c))
            b->setText(tr(b->text()));
        else if (auto* l = qobject_cast<QLabel*>(c); l && labelsToo)
            l->setText(tr(l->text()));
        else if (auto* g = qobject_cast<QGroupBox*>(c))
            g->setTitle(tr(g->title()));
        else if (auto* tabs = qobject_cast<QTabWidget*>(c))
            for (int i = 0; i < tabs->count(); ++i)
                tabs->setTabText(i, tr(tabs->tabText(i)));
        else if (auto* grid = qobject_cast<GridView*>(c))
            for (GridColumn* col : grid->columns())
                col->setCaption(tr(col->caption()));
    }
    return to;
}

QVBoxLayout* kenarsizDuzen(QWidget* w)
{
    auto* layout = new QVBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

TFBaseForm::TFBaseForm(QWidget* parent) : AdimliDiyalog(parent)
{
    TDm::TarihFormati();
    setObjectName(QStringLiteral("BaseForm"));
    setWindowTitle(QStringLiteral("BaseForm"));
    resize(643, 304);
    auto* layout = kenarsizDuzen(this);
    cxGroupBox1 = new QWidget(this);
    cxGroupBox1->setObjectName(QStringLiteral("cxGroupBox1"));
    layout->addWidget(cxGroupBox1);
}

// Only records the pair; the same list drives loading at show and saving at close. The grid is
// held by QPointer, so the list does not own it.
void AdimliDiyalog::izgaraDuzeni(GridView* izgara, const QString& bolum)
{
    m_izgaraDuzenleri.emplace_back(izgara, bolum);
}

void AdimliDiyalog::izgaraDuzenleriniOku()
{
    // Set first, so that showEvent does not load the layouts again after a FormShow that called
    // this itself.
    m_duzenlerOkundu = true;
    if (Dm)
        for (const auto& [izgara, bolum] : m_izgaraDuzenleri)
            guarded([&] { Dm->LoadGrid(QString(), bolum, this, izgara); });
}

void AdimliDiyalog::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // m_shown stays true until done(), so hiding and showing again in between does not repeat the
    // step, while a show after a close does.
    if (!m_shown && !e->spontaneous()) {
        m_shown = true;
        m_gosteriliyor = true;
        m_duzenlerOkundu = false;
        guarded([this] { FormShow(); });
        if (!m_duzenlerOkundu)
            izgaraDuzenleriniOku();
        m_gosteriliyor = false;
    }
}

void AdimliDiyalog::done(int r)
{
    // A close while the show step still runs (a refresh that lets events through) would hide
    // the form before exec() starts its loop, which then waits on a hidden form for ever: the
    // close comes once the loop runs.
    if (m_gosteriliyor) {
        // With `this` as context, the queued call is dropped if the form is destroyed before it
        // runs.
        QMetaObject::invokeMethod(this, [this, r] { done(r); }, Qt::QueuedConnection);
        return;
    }
    if (m_shown) {
        // Cleared before the steps run, so a second done() saves nothing twice; a dialog that was
        // never shown skips them too.
        m_shown = false;
        if (Dm)
            for (const auto& [izgara, bolum] : m_izgaraDuzenleri)
                guarded([&] { Dm->SaveGrid(QString(), bolum, izgara); });
        guarded([this] { FormClose(); });
    }
    QDialog::done(r);
}

namespace {

FormDavranisi& davranis()
{
    static FormDavranisi d;
    return d;
}

// A program that handed in any behaviour of its own gets none of the main program's.
bool kendiDavranisi()
{
    return davranis().gosterildi || davranis().kapandi;
}

} // namespace

// Replaces the behaviour for all forms, open ones included, from their next show or close; an
// empty struct brings back the main program's.
void setFormDavranisi(FormDavranisi d)
{
    davranis() = std::move(d);
}

const FormDavranisi& formDavranisi()
{
    return davranis();
}

void TFBaseForm::FormShow()
{
    // One function is enough to turn off both default steps: with only `kapandi` set, showing does
    // nothing here.
    if (kendiDavranisi()) {
        if (davranis().gosterildi)
            davranis().gosterildi(this);
        return;
    }
    if (Dm)
        Dm->AcikForm = 1;
    restoreWindowPlace(this, Dm ? Dm->glbMonitorForm : -1);
    oDil = QStringLiteral("TR");
    DilCevir();
}

void TFBaseForm::FormClose()
{
    if (kendiDavranisi()) {
        if (davranis().kapandi)
            davranis().kapandi(this);
        return;
    }
    saveWindowPlace(this);
    if (Dm)
        Dm->AcikForm = 0;
}

// Keeps the returned language in oDil so that a later call translates from what is now displayed.
void TFBaseForm::DilCevir()
{
    oDil = translateCaptions(this, oDil);
}

} // namespace talvo
