/*
 * Keeps unsaved work when the process is told to end. The handler for SIGTERM and SIGHUP writes
 * one byte into a pipe, a QSocketNotifier sees it in the event loop, and signalled then saves and
 * calls end_. Session-manager requests and aboutToQuit save directly. With the default end_, a
 * signal leads to two saves, so keepUnsavedWork must bear repeated calls.
 */
#include "ui/TerminationWatch.h"

#include "ui/DesignerWindow.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace zentaric::ui {
namespace {

constexpr int kWatched[] = {SIGTERM, SIGHUP};
volatile std::sig_atomic_t gWakeFd = -1;

// Limited to what a signal handler may do.
extern "C" void wake(int)
{
    const int saved = errno; // the interrupted code may look at errno
    const char byte = 1;
    if (gWakeFd >= 0)
        (void)!::write(gWakeFd, &byte, 1);
    errno = saved;
}

} // namespace

TTerminationWatch::TTerminationWatch(TDesignerWindow& window, std::function<void()> end)
    : QObject(&window), window_(window), end_(std::move(end))
{
    if (!end_)
        end_ = [] { QCoreApplication::quit(); };
    // The session manager asks before it ends the session; quitting by any path keeps the work too.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { window_.keepUnsavedWork(); });
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { window_.keepUnsavedWork(); });
    }
    // Non-blocking on both ends: a full pipe cannot stall the handler, and the draining read
    // returns once empty.
    if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    // Set before the handlers are installed, so the first signal already finds the pipe.
    gWakeFd = pipe_[1];
    struct sigaction action = {};
    action.sa_handler = wake;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kWatched)
        ::sigaction(signal, &action, nullptr);
    notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { signalled(); });
}

TTerminationWatch::~TTerminationWatch()
{
    if (notifier_) {
        // Default handling returns before the pipe closes; a late signal could otherwise write to
        // a closed or reused descriptor.
        struct sigaction fallback = {};
        fallback.sa_handler = SIG_DFL;
        sigemptyset(&fallback.sa_mask);
        for (const int signal : kWatched)
            ::sigaction(signal, &fallback, nullptr);
        gWakeFd = -1;
    }
    for (const int fd : pipe_)
        if (fd >= 0)
            ::close(fd);
}

void TTerminationWatch::signalled()
{
    char drained[64];
    while (::read(pipe_[0], drained, sizeof drained) > 0) {
    }
    window_.keepUnsavedWork();
    end_();
}

} // namespace zentaric::ui
