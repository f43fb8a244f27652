/*
 * Shows a small frameless progress window that callers drive with basla and then ilerle. Both
 * process events themselves, so the text and the bar get painted while the caller is still busy on
 * the same thread.
 */
#include "shell/Yukleniyor.h"

#include "core/Dm.h"
#include "shell/ProgramStart.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

namespace talvo {

TFYukleniyor::TFYukleniyor(QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog)
{
    setObjectName(QStringLiteral("FYukleniyor"));
    setFixedSize(509, 58);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    cbYukleniyor = new QLabel(this);
    cbYukleniyor->setObjectName(QStringLiteral("cbYukleniyor"));
    pbYukleniyor = new QProgressBar(this);
    pbYukleniyor->setObjectName(QStringLiteral("pbYukleniyor"));
    pbYukleniyor->setFixedWidth(493);
    pbYukleniyor->setTextVisible(false);
    layout->addWidget(cbYukleniyor);
    layout->addWidget(pbYukleniyor);
}

void TFYukleniyor::basla(const QString& metin, int maksimum)
{
    cbYukleniyor->setText(metin);
    pbYukleniyor->setMaximum(maksimum);
    pbYukleniyor->setValue(0);
    show();
    raise();
    // User input is held back so that a click or key cannot start another action in the middle of
    // the running work.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TFYukleniyor::ilerle(int konum)
{
    pbYukleniyor->setValue(konum);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TFYukleniyor::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Each show made by the program places the window again, so a changed monitor setting is
    // picked up.
    if (!e->spontaneous())
        FormShow();
}

void TFYukleniyor::FormShow()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    const int monitor = Dm ? Dm->glbMonitorForm : -1;
    // With two screens the settings 0 and 1 are used; 2, a negative value or a single screen falls
    // back to the centre of the primary screen.
    if (screens.size() > 1 && monitor >= 0 && monitor < screens.size()) {
        move(screens.at(monitor)->geometry().topLeft());
    } else if (QScreen* s = QGuiApplication::primaryScreen()) {
        move(s->availableGeometry().center() - rect().center());
    }
}

TFYukleniyor* FYukleniyor()
{
    // A form of another type also comes out as nullptr, so callers test the result before using
    // it.
    return qobject_cast<TFYukleniyor*>(sharedForm(QStringLiteral("TFYukleniyor")));
}

} // namespace talvo
