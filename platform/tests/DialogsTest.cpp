/*
 * Checks how Dialogs gets its answers without a user and, in the last test, from a real message
 * box. A DialogScript is never passed to the calls: having one alive is enough for Dialogs to draw
 * answers from its queue and record the texts in it, so it has to exist before the first dialog
 * call. Answers are taken in the order they were queued, and one that does not fit the question
 * raises an error. With TALVO_DIALOGS set to "auto", default answers come back without a script.
 * The real box blocks its caller, so a timer started beforehand has to click it.
 */
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/testing/EnvVar.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace talvo;
using talvo::testing::EnvVar;

namespace {

// Turns the outcome of fn into a string, so a table row can compare it: the class name of a thrown
// Error, or a marker text when fn returns normally. Exceptions of other types pass through.
QString scriptFailure(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const Error& e) {
        return e.className();
    }
    return QStringLiteral("<no error>");
}

TEST(DialogScriptTest, AnswersQuestionsInOrderAndRecordsEveryText)
{
    DialogScript script;
    script.answer(DlgButton::No);
    script.answerText(QStringLiteral("info@firma.com.tr"));
    script.answer(DlgButton::Retry);
    script.answerText(std::nullopt);

    // Takes nothing from the queue, since there is nothing to choose; the queued No is still there
    // for askYesNo.
    Dialogs::showMessage(QStringLiteral("Kayıt Tamamlandı"));
    EXPECT_FALSE(Dialogs::askYesNo(QStringLiteral("Silinsin mi?")));
    // A box with a single button takes no answer either. The next entry is the mail text, and it
    // must stay queued for inputQuery.
    EXPECT_EQ(Dialogs::messageDlg(QStringLiteral("Dikkat"), DlgType::Warning, {DlgButton::Ok}), DlgButton::Ok);
    EXPECT_EQ(Dialogs::inputQuery(QStringLiteral("Mail"), QStringLiteral("Mail Giriniz"), QStringLiteral("x@y")),
              std::optional<QString>(QStringLiteral("info@firma.com.tr")));
    EXPECT_EQ(Dialogs::messageDlg(QStringLiteral("Bağlantı yok"), DlgType::Error,
                                  {DlgButton::Abort, DlgButton::Retry, DlgButton::Ignore}),
              DlgButton::Retry);
    // The queued nullopt plays the user who cancels the input.
    EXPECT_EQ(Dialogs::inputQuery(QStringLiteral("Ad"), QStringLiteral("Ad Giriniz")), std::nullopt);

    EXPECT_EQ(script.shown(), (QStringList{QStringLiteral("Kayıt Tamamlandı"), QStringLiteral("Silinsin mi?"),
                                           QStringLiteral("Dikkat"), QStringLiteral("Mail Giriniz"),
                                           QStringLiteral("Bağlantı yok"), QStringLiteral("Ad Giriniz")}));
    EXPECT_EQ(script.lastShown(), QStringLiteral("Ad Giriniz"));
    // Six dialogs were shown but only four had a choice, so the four queued answers are used up.
    EXPECT_EQ(script.pending(), 0);
}

TEST(DialogScriptTest, InputBoxTakesOkAndCancel)
{
    DialogScript script;
    script.answer(DlgButton::Ok);
    script.answer(DlgButton::Cancel);
    // Ok accepts the suggested text unchanged, while Cancel below gives nullopt even though a
    // suggestion exists.
    EXPECT_EQ(Dialogs::inputQuery(QStringLiteral("C"), QStringLiteral("P"), QStringLiteral("öneri")),
              std::optional<QString>(QStringLiteral("öneri")));
    EXPECT_EQ(Dialogs::inputQuery(QStringLiteral("C"), QStringLiteral("P"), QStringLiteral("öneri")), std::nullopt);
}

TEST(DialogScriptTest, QuestionWithoutFittingAnswerFailsLoudly)
{
    // The queue step runs first to prepare the script, then ask opens the dialog that must fail.
    struct Case { const char* name; std::function<void(DialogScript&)> queue; std::function<void()> ask; };
    const Case cases[] = {
        {"nothing queued", [](DialogScript&) {}, [] { Dialogs::askYesNo(QStringLiteral("q")); }},
        {"text for a question", [](DialogScript& s) { s.answerText(QStringLiteral("t")); },
         [] { Dialogs::askYesNo(QStringLiteral("q")); }},
        {"button not offered", [](DialogScript& s) { s.answer(DlgButton::Cancel); },
         [] { Dialogs::askYesNo(QStringLiteral("q")); }},
        {"input without answer", [](DialogScript&) {},
         [] { Dialogs::inputQuery(QStringLiteral("c"), QStringLiteral("p")); }},
        {"input with Yes", [](DialogScript& s) { s.answer(DlgButton::Yes); },
         [] { Dialogs::inputQuery(QStringLiteral("c"), QStringLiteral("p")); }},
    };
    for (const Case& c : cases) {
        // A fresh script for each row keeps an answer left over from one case out of the next.
        DialogScript script;
        c.queue(script);
        EXPECT_EQ(scriptFailure(c.ask), QStringLiteral("EDialogScript")) << c.name;
    }
}

TEST(DialogScriptTest, ErrorTextNamesOperationClassAndMessage)
{
    DialogScript script;
    Dialogs::showError(QStringLiteral("Kayıt Tamamlanamadı!"), ConvertError(QStringLiteral("'1.5' geçersiz")));
    EXPECT_EQ(script.lastShown(), QStringLiteral("Kayıt Tamamlanamadı!\nEConvertError ... '1.5' geçersiz"));
    // An empty operation text drops the whole first line, including its line break.
    Dialogs::showError(QString(), Error(QStringLiteral("bağlantı koptu")));
    EXPECT_EQ(script.lastShown(), QStringLiteral("Exception ... bağlantı koptu"));
}

TEST(DialogScriptTest, AutoModeTakesTheFirstButtonWithoutScript)
{
    EnvVar mode("TALVO_DIALOGS", "auto");
    // No is listed first on purpose: the result follows the order of the list, not a preference
    // for Yes.
    EXPECT_EQ(Dialogs::messageDlg(QStringLiteral("?"), DlgType::Confirmation, {DlgButton::No, DlgButton::Yes}),
              DlgButton::No);
    EXPECT_TRUE(Dialogs::askYesNo(QStringLiteral("?")));
    EXPECT_EQ(Dialogs::inputQuery(QStringLiteral("c"), QStringLiteral("p"), QStringLiteral("d")),
              std::optional<QString>(QStringLiteral("d")));
}

// The real box: Turkish buttons, first button the default, the clicked one the answer.
TEST(DialogsTest, RealMessageBoxHasTurkishButtons)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        GTEST_SKIP() << "needs a QApplication";
    // Auto mode would answer without opening a box, so the variable is overridden before the call.
    EnvVar mode("TALVO_DIALOGS", nullptr);

    QStringList texts;
    QString defaultText;
    QTimer poll;
    // Runs inside the event loop of the modal box, while messageDlg below has not returned yet. A
    // tick that finds no box just waits for the next one.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll.stop();
        for (QAbstractButton* b : box->buttons())
            texts << b->text();
        defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
        // Clicks a button that is neither the default nor Cancel, so the answer can only come from
        // the click.
        for (QAbstractButton* b : box->buttons())
            if (b->text() == QStringLiteral("&Hayır"))
                b->click();
    });
    poll.start(10);
    const DlgButton answer = Dialogs::messageDlg(QStringLiteral("Silinsin mi?"), DlgType::Confirmation,
                                                 {DlgButton::Yes, DlgButton::No, DlgButton::Cancel});

    EXPECT_EQ(answer, DlgButton::No);
    // The order of the buttons in a QMessageBox depends on the platform style, so only the set of
    // texts is compared.
    texts.sort();
    EXPECT_EQ(texts, (QStringList{QStringLiteral("&Evet"), QStringLiteral("&Hayır"), QStringLiteral("&İptal")}));
    EXPECT_EQ(defaultText, QStringLiteral("&Evet"));
}

} // namespace
