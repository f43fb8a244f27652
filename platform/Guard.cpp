/*
 * Runs callbacks and whole event deliveries behind one set of catch blocks, with standard error as
 * the last resort when an error cannot be shown.
 */
#include "platform/Guard.h"

#include "platform/Dialogs.h"
#include "platform/Errors.h"

#include <cstdio>

namespace talvo {

namespace {

void report(const QString& operationText, const Error& e)
{
    // Showing must not throw either: the event loop cannot take exceptions.
    try {
        Dialogs::showError(operationText, e);
    } catch (...) {
        std::fprintf(stderr, "%s\n", (e.className() + QStringLiteral(" ... ") + e.message()).toUtf8().constData());
    }
}

} // namespace

void guarded(const std::function<void()>& fn, const QString& operationText)
{
    // The catch-all must stay last; Abort is tried first so that it ends without a message.
    try {
        fn();
    } catch (const Abort&) {
    } catch (const Error& e) {
        report(operationText, e);
    } catch (const std::exception& e) {
        report(operationText, Error(QString::fromUtf8(e.what())));
    } catch (...) {
        report(operationText, Error(QStringLiteral("Bilinmeyen hata")));
    }
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    // Stays false when a handler throws, which tells Qt that the event was not handled.
    bool result = false;
    guarded([&] { result = QApplication::notify(receiver, event); });
    return result;
}

} // namespace talvo
