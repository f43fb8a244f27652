#include "platform/KapanisSinyali.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <ibase.h>
#include <unistd.h>

namespace talvo {

namespace {

int g_boru[2] = {-1, -1};

void yaz()
{
    const char c = 'k';
    // async-signal-safe; a full pipe already holds a request
    [[maybe_unused]] const ssize_t n = ::write(g_boru[1], &c, 1);
}

void isleyici(int)
{
    yaz();
}

// The engine asks before it shuts down on a signal: no, the program closes itself.
int motorKapanisi(const int reason, const int, void*)
{
    if (reason != fb_shutrsn_signal)
        return 0;
    yaz();
    return 1;
}

} // namespace

void kapanisSinyaliKur(std::function<void()> istek)
{
    if (g_boru[0] >= 0 || ::pipe2(g_boru, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    struct sigaction sa {};
    sa.sa_handler = isleyici;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    ISC_STATUS_ARRAY durum;
    fb_shutdown_callback(durum, motorKapanisi, fb_shut_confirmation, nullptr);

    auto* n = new QSocketNotifier(g_boru[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(n, &QSocketNotifier::activated, n, [n, istek = std::move(istek)] {
        char tampon[16];
        while (::read(g_boru[0], tampon, sizeof tampon) > 0) {
        }
        n->setEnabled(false);   // once
        istek();
    });
}

} // namespace talvo
