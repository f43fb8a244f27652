/*
 * Chooses how a message, question or input box is answered. Calls from the program first look at
 * the closing flag, then at the installed script, then at whether the run is headless, and only
 * after these build a Qt widget. Messages and questions share present(), while fileWritten() and
 * inputQuery() repeat the same order for themselves. Scripts form a stack through s_current, and
 * the innermost one takes the calls, recording the text and drawing on its queue. Whether a script
 * declines unanswered questions is kept beside it, in a set of script addresses.
 */
#include "platform/Dialogs.h"
#include "platform/DialogScriptDecline.h"

#include "platform/Errors.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QSet>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>

namespace talvo {

DialogScript* DialogScript::s_current = nullptr;

namespace {

// scripts that decline what they have no answer for
QSet<const DialogScript*>& decliners()
{
    // Holds bare addresses and owns nothing. The script's destructor takes its address out, so a
    // later script at the same address does not inherit the setting.
    static QSet<const DialogScript*> s;
    return s;
}

// Goes one way: closing() sets it and nothing here clears it.
bool g_kapaniyor = false;

Error scriptError(const QString& what, const QString& text)
{
    return Error(QStringLiteral("Dialog script: ") + what + QStringLiteral(": ") + text,
                 QStringLiteral("EDialogScript"));
}

bool autoMode()
{
    // Read from the environment on each call, so a change made while the program runs counts from
    // the next dialog on.
    return qEnvironmentVariable("TALVO_DIALOGS").compare(QLatin1String("auto"), Qt::CaseInsensitive) == 0;
}

bool haveWidgets()
{
    // The cast gives null both when there is no application object and when it is a plain
    // QCoreApplication; widgets need a QApplication.
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

void toStderr(const QString& text)
{
    std::fprintf(stderr, "[dialog] %s\n", text.toUtf8().constData());
    std::fflush(stderr);
}

QString typeCaption(DlgType type)
{
    switch (type) {
    case DlgType::Information: return QStringLiteral("Bilgi");
    case DlgType::Warning: return QStringLiteral("Uyarı");
    case DlgType::Error: return QStringLiteral("Hata");
    case DlgType::Confirmation: return QStringLiteral("Onay");
    }
    return {};
}

QMessageBox::Icon typeIcon(DlgType type)
{
    switch (type) {
    case DlgType::Information: return QMessageBox::Information;
    case DlgType::Warning: return QMessageBox::Warning;
    case DlgType::Error: return QMessageBox::Critical;
    case DlgType::Confirmation: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// The role lets Qt place the button where the platform expects it, so the order on screen can
// differ from the order of the list. The answer itself is found by button pointer, never by role.
QMessageBox::ButtonRole buttonRole(DlgButton b)
{
    switch (b) {
    case DlgButton::Ok:
    case DlgButton::Retry:
    case DlgButton::Ignore: return QMessageBox::AcceptRole;
    case DlgButton::Yes:
    case DlgButton::All:
    case DlgButton::YesToAll: return QMessageBox::YesRole;
    case DlgButton::No:
    case DlgButton::NoToAll: return QMessageBox::NoRole;
    case DlgButton::Cancel:
    case DlgButton::Abort:
    case DlgButton::Close: return QMessageBox::RejectRole;
    case DlgButton::KlasoruAc: return QMessageBox::ActionRole;
    case DlgButton::None: break;
    }
    return QMessageBox::InvalidRole;
}

// Escape and the window's close box answer like Delphi's dialogs: Cancel, else No, else the only button.
DlgButton escapeAnswer(const QList<DlgButton>& buttons)
{
    // The order of this search decides, not the order of the buttons: {Yes, No, Cancel} gives
    // Cancel, {Yes, No} gives No, {Ok} gives Ok through the last line, and {Ok, KlasoruAc} gives
    // None.
    for (DlgButton b : {DlgButton::Cancel, DlgButton::No, DlgButton::Close, DlgButton::Abort})
        if (buttons.contains(b))
            return b;
    return buttons.size() == 1 ? buttons.first() : DlgButton::None;
}

DlgButton showBox(const QString& text, QMessageBox::Icon icon, const QString& caption,
                  const QList<DlgButton>& buttons)
{
    QMessageBox box(icon, caption, text, QMessageBox::NoButton, QApplication::activeWindow());
    QHash<QAbstractButton*, DlgButton> answers;
    const DlgButton onEscape = escapeAnswer(buttons);
    for (DlgButton b : buttons) {
        QPushButton* pb = box.addButton(Dialogs::buttonText(b), buttonRole(b));
        answers.insert(pb, b);
        // The size is 1 only right after the first insertion, which makes the first button of the
        // list the default.
        if (answers.size() == 1)
            box.setDefaultButton(pb);
        if (b == onEscape)
            box.setEscapeButton(pb);
    }
    box.exec();
    // A clicked button that is not in the map, or none at all, counts as the Escape answer.
    return answers.value(box.clickedButton(), onEscape);
}

} // namespace

// ---- Dialogs ---------------------------------------------------------------------

QString Dialogs::buttonText(DlgButton b)
{
    switch (b) {
    case DlgButton::Ok: return QStringLiteral("&Tamam");
    case DlgButton::Cancel: return QStringLiteral("&İptal");
    case DlgButton::Yes: return QStringLiteral("&Evet");
    case DlgButton::No: return QStringLiteral("&Hayır");
    case DlgButton::Abort: return QStringLiteral("&Durdur");
    case DlgButton::Retry: return QStringLiteral("&Yeniden Dene");
    case DlgButton::Ignore: return QStringLiteral("Yok &Say");
    case DlgButton::All: return QStringLiteral("T&ümü");
    case DlgButton::NoToAll: return QStringLiteral("Tümüne H&ayır");
    case DlgButton::YesToAll: return QStringLiteral("Tümüne E&vet");
    case DlgButton::Close: return QStringLiteral("&Kapat");
    case DlgButton::KlasoruAc: return QStringLiteral("&Klasörü Aç");
    case DlgButton::None: break;
    }
    return {};
}

DlgButton Dialogs::present(const QString& text, std::optional<DlgType> type, const QString& caption,
                           QList<DlgButton> buttons)
{
    // The code below and the script's onMessageDlg() call first() or last() on the list, which
    // must not be empty.
    if (buttons.isEmpty())
        buttons << DlgButton::Ok;
    // Comes before the script check, so closing overrides queued answers too. Where no Escape
    // answer exists the first button is taken: {Retry, Ignore} gives Retry.
    if (g_kapaniyor) {
        const DlgButton b = escapeAnswer(buttons);
        return b == DlgButton::None ? buttons.first() : b;
    }
    if (DialogScript::s_current)
        return DialogScript::s_current->onMessageDlg(text, buttons);
    // The same question can end differently by path: askYesNo() is true here, since Yes is first,
    // but false while closing, since No is its Escape answer.
    if (autoMode() || !haveWidgets()) {
        toStderr(text);
        return buttons.first();
    }
    return showBox(text, type ? typeIcon(*type) : QMessageBox::NoIcon, caption, buttons);
}

void Dialogs::showMessage(const QString& text)
{
    present(text, std::nullopt, QGuiApplication::applicationDisplayName(), {DlgButton::Ok});
}

DlgButton Dialogs::messageDlg(const QString& text, DlgType type, QList<DlgButton> buttons, const QString& caption)
{
    return present(text, type, caption.isEmpty() ? typeCaption(type) : caption, std::move(buttons));
}

void Dialogs::closing()
{
    g_kapaniyor = true;
}

bool Dialogs::fileWritten(const QString& path)
{
    if (g_kapaniyor)
        return false;
    const QString text = QStringLiteral("Dosya kaydedildi: ") + QDir::toNativeSeparators(path);
    if (DialogScript* s = DialogScript::s_current) {
        s->m_shown << text;
        // Only looks at the front of the queue. An answer other than KlasoruAc belongs to a later
        // question and must stay there, so a script that ignores this message needs no extra
        // answer.
        const DlgButton* b = s->m_answers.empty() ? nullptr : std::get_if<DlgButton>(&s->m_answers.front());
        if (!b || *b != DlgButton::KlasoruAc)
            return false;
        s->m_answers.pop_front();
        return true;
    }
    if (autoMode() || !haveWidgets()) {
        toStderr(text);
        return false;
    }
    return showBox(text, QMessageBox::Information, typeCaption(DlgType::Information),
                   {DlgButton::Ok, DlgButton::KlasoruAc})
           == DlgButton::KlasoruAc;
}

bool Dialogs::askYesNo(const QString& text, const QString& caption)
{
    return messageDlg(text, DlgType::Confirmation, {DlgButton::Yes, DlgButton::No}, caption) == DlgButton::Yes;
}

std::optional<QString> Dialogs::inputQuery(const QString& caption, const QString& prompt, const QString& def)
{
    // Same order of checks as in present(); the two must stay in step.
    if (g_kapaniyor)
        return std::nullopt;
    if (DialogScript::s_current)
        return DialogScript::s_current->onInputQuery(prompt, def);
    if (autoMode() || !haveWidgets()) {
        toStderr(caption + QStringLiteral(": ") + prompt + QStringLiteral(" [") + def + QLatin1Char(']'));
        // Headless runs accept the proposed text, as if Ok had been pressed.
        return def;
    }
    QInputDialog dlg(QApplication::activeWindow());
    dlg.setWindowTitle(caption);
    dlg.setLabelText(prompt);
    dlg.setTextValue(def);
    dlg.setOkButtonText(buttonText(DlgButton::Ok));
    dlg.setCancelButtonText(buttonText(DlgButton::Cancel));
    // Cancelling gives nullopt, while an emptied field accepted with Ok gives an empty string;
    // callers can tell them apart.
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.textValue();
}

void Dialogs::showError(const QString& operation, const Error& e)
{
    const QString text = operation.isEmpty() ? e.className() + QStringLiteral(" ... ") + e.message()
                                             : failureText(operation, e);
    // With its single button this is a message, so a script records it without using up an answer.
    messageDlg(text, DlgType::Error, {DlgButton::Ok});
}

// ---- DialogScript ----------------------------------------------------------------

DialogScript::DialogScript() : m_previous(s_current)
{
    // The initializer has already saved the former script in m_previous, so this one can cover it
    // until it is destroyed.
    s_current = this;
}

// Nested scripts must be destroyed in reverse order of construction, because s_current goes back
// to whatever was installed when this one was made.
DialogScript::~DialogScript()
{
    decliners().remove(this);
    s_current = m_previous;
}

void DialogScript::answer(DlgButton b)
{
    m_answers.emplace_back(b);
}

void DialogScript::answerText(std::optional<QString> t)
{
    m_answers.emplace_back(std::move(t));
}

DlgButton DialogScript::onMessageDlg(const QString& text, const QList<DlgButton>& buttons)
{
    // Recorded before any check, so shown() holds the question even when the script then throws.
    m_shown << text;
    if (buttons.size() == 1)
        return buttons.first();
    // Declining applies only to an empty queue. A queued answer of the wrong kind, or one not
    // offered, still throws below.
    if (m_answers.empty() && decliners().contains(this))
        return buttons.last();
    if (m_answers.empty())
        throw scriptError(QStringLiteral("no answer queued for the question"), text);
    // The answer is only looked at here. When a check throws, it stays queued and pending() still
    // counts it.
    const DlgButton* b = std::get_if<DlgButton>(&m_answers.front());
    if (!b)
        throw scriptError(QStringLiteral("a text answer is queued for the question"), text);
    if (!buttons.contains(*b))
        throw scriptError(QStringLiteral("the queued button is not offered by the question"), text);
    // Copied first, since b points into the element that pop_front() destroys.
    const DlgButton result = *b;
    m_answers.pop_front();
    return result;
}

std::optional<QString> DialogScript::onInputQuery(const QString& prompt, const QString& def)
{
    m_shown << prompt;
    if (m_answers.empty() && decliners().contains(this))
        return std::nullopt;
    if (m_answers.empty())
        throw scriptError(QStringLiteral("no answer queued for the input box"), prompt);
    // Starts as nullopt, which is the Cancel answer. With "5" proposed, a queued Ok gives "5",
    // Cancel gives nullopt and the text "7" gives "7".
    std::optional<QString> result;
    if (const DlgButton* b = std::get_if<DlgButton>(&m_answers.front())) {
        if (*b != DlgButton::Ok && *b != DlgButton::Cancel)
            throw scriptError(QStringLiteral("an input box takes text, Ok or Cancel"), prompt);
        if (*b == DlgButton::Ok)
            result = def;
    } else {
        result = std::get<std::optional<QString>>(m_answers.front());
    }
    m_answers.pop_front();
    return result;
}

// Can be called repeatedly, as the set ignores a second insertion and the removal of an absent
// script. The setting lasts until it is turned off or the script is destroyed.
void declineUnqueued(DialogScript& script, bool on)
{
    if (on)
        decliners().insert(&script);
    else
        decliners().remove(&script);
}

} // namespace talvo
