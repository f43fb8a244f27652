/*
 * Runs handlers through guarded() and connectGuarded() and checks that no exception reaches the
 * caller and which texts the user is shown. A DialogScript is created before each handler runs and
 * collects those texts. Direct calls cover the kinds of thrown value and a dialog that itself
 * fails; the last test puts the same guard around Qt slots.
 */
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Guard.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace talvo;

namespace {

TEST(GuardTest, ShowsEveryFailureExceptAbort)
{
    struct Case { const char* name; std::function<void()> fn; QString op; QStringList shown; };
    // The expected text is the operation on a line of its own, then class name and message. With
    // an empty operation that first line is left out.
    const Case cases[] = {
        {"success", [] {}, QStringLiteral("Kayıt Tamamlanamadı!"), {}},
        {"abort", [] { throw Abort(); }, QStringLiteral("Kayıt Tamamlanamadı!"), {}},
        {"error with operation", [] { throw ConvertError(QStringLiteral("'x' sayı değil")); },
         QStringLiteral("Kayıt Tamamlanamadı!"), {QStringLiteral("Kayıt Tamamlanamadı!\nEConvertError ... 'x' sayı değil")}},
        {"error without operation", [] { throw Error(QStringLiteral("bağlantı yok")); }, QString(),
         {QStringLiteral("Exception ... bağlantı yok")}},
        {"std exception", [] { throw std::runtime_error("disk dolu"); }, QStringLiteral("İşlem başarısız."),
         {QStringLiteral("İşlem başarısız.\nException ... disk dolu")}},
        {"anything else", [] { throw 42; }, QString(), {QStringLiteral("Exception ... Bilinmeyen hata")}},
    };
    for (const Case& c : cases) {
        DialogScript script;
        EXPECT_NO_THROW(guarded(c.fn, c.op)) << c.name;
        EXPECT_EQ(script.shown(), c.shown) << c.name;
    }
}

TEST(GuardTest, ShowingThatFailsDoesNotEscape)
{
    // A question inside the failing handler that the script cannot answer: the script error is
    // shown instead, and nothing reaches the caller.
    DialogScript script;
    EXPECT_NO_THROW(guarded([] { Dialogs::askYesNo(QStringLiteral("Devam?")); }));
    // The question counts as one entry and the error about it as the second.
    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("EDialogScript ... ")));
}

TEST(GuardTest, ConnectedSlotsRunThroughTheGuard)
{
    DialogScript script;
    QObject sender;
    QObject context;
    QString received;
    int calls = 0;
    connectGuarded(&sender, &QObject::objectNameChanged, &context, [&](const QString& name) {
        received = name;
        throw Error(QStringLiteral("ad: ") + name);
    }, QStringLiteral("İşlem Tamamlanamadı!"));
    // Both slots hang on one signal and the first throws, so calls reaches 1 only if that
    // exception is stopped before the emission goes on to this slot.
    connectGuarded(&sender, &QObject::objectNameChanged, &context, [&] {
        ++calls;
        throw Abort();
    });

    EXPECT_NO_THROW(sender.setObjectName(QStringLiteral("Sipariş")));
    EXPECT_EQ(received, QStringLiteral("Sipariş"));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(script.shown(), QStringList{QStringLiteral("İşlem Tamamlanamadı!\nException ... ad: Sipariş")});
}

} // namespace
