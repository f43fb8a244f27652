#pragma once
// The only way the program shows message boxes and input boxes. Tests install a
// DialogScript that records every text and answers questions from a queue; with
// TALVO_DIALOGS=auto (headless runs) questions take their first button and texts go
// to stderr.
#include <QList>
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <variant>

namespace talvo {

class Error;

enum class DlgType { Information, Warning, Error, Confirmation };
enum class DlgButton { None, Ok, Cancel, Yes, No, Abort, Retry, Ignore, All, NoToAll, YesToAll, Close, KlasoruAc };

class Dialogs {
public:
    // Delphi ShowMessage.
    static void showMessage(const QString& text);
    // Delphi MessageDlg / Application.MessageBox. The first button is the default; no buttons
    // means Ok. A box with one button is a message, more buttons make it a question.
    static DlgButton messageDlg(const QString& text, DlgType type, QList<DlgButton> buttons,
                                const QString& caption = {});
    // Yes/No question; Yes gives true.
    static bool askYesNo(const QString& text, const QString& caption = {});
    // Delphi InputQuery; nullopt when cancelled.
    static std::optional<QString> inputQuery(const QString& caption, const QString& prompt,
                                             const QString& def = {});
    // "<operation>\n<class> ... <message>", or "<class> ... <message>" without an operation.
    static void showError(const QString& operation, const talvo::Error& e);
    // "Dosya kaydedildi: <path>" after an export or a PDF, with "Tamam" and "Klasörü Aç"; true
    // when the user asked for the folder. A script records it as a message; a queued
    // KlasoruAc answer presses the folder button.
    static bool fileWritten(const QString& path);

    static QString buttonText(DlgButton b);   // Turkish caption with accelerator

    // The program is closing (a signal asked it to): from now on nothing is shown; a question
    // takes its Escape answer (Cancel, else No), an input box is cancelled.
    static void closing();

private:
    // No type: a plain message without an icon.
    static DlgButton present(const QString& text, std::optional<DlgType> type, const QString& caption,
                             QList<DlgButton> buttons);
};

// Scripted dialogs for tests: installed while alive; no widget is created. A question
// (two or more buttons, or an input box) takes the next queued answer; without one, or
// with an answer of the wrong kind or not offered, it throws talvo::Error (class
// "EDialogScript"). Messages take no answer.
class DialogScript {
public:
    DialogScript();
    ~DialogScript();
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;

    void answer(DlgButton b);
    // Text for the next input box; nullopt cancels it. answer(Ok) accepts the proposed text,
    // answer(Cancel) cancels.
    void answerText(std::optional<QString> t);

    QStringList shown() const { return m_shown; }   // messages, questions and prompts in order
    QString lastShown() const { return m_shown.isEmpty() ? QString() : m_shown.last(); }
    int pending() const { return static_cast<int>(m_answers.size()); }   // answers not taken yet
    void clearShown() { m_shown.clear(); }

private:
    friend class Dialogs;
    using Answer = std::variant<DlgButton, std::optional<QString>>;
    DlgButton onMessageDlg(const QString& text, const QList<DlgButton>& buttons);
    std::optional<QString> onInputQuery(const QString& prompt, const QString& def);

    static DialogScript* s_current;
    DialogScript* m_previous = nullptr;
    std::deque<Answer> m_answers;
    QStringList m_shown;
};

} // namespace talvo
