#pragma once

// The end of a desktop session must not lose unsaved work: SIGTERM and SIGHUP (logout, shutdown)
// and the session manager's requests write the recovery before the designer ends. A signal only
// wakes the event loop through a pipe; the work is done there, where anything may run.

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace zentaric::ui {

class TDesignerWindow;

class TTerminationWatch : public QObject {
    Q_OBJECT
public:
    // One at a time: the signal handlers write into this watch's pipe until it goes.
    // END runs after the work was kept: the program quits by default.
    explicit TTerminationWatch(TDesignerWindow& window, std::function<void()> end = {});
    ~TTerminationWatch() override;
    TTerminationWatch(const TTerminationWatch&) = delete;
    TTerminationWatch& operator=(const TTerminationWatch&) = delete;

    // False when the pipe or the handlers could not be set up; the designer still runs.
    bool isWatching() const { return notifier_ != nullptr; }

private:
    void signalled();

    TDesignerWindow& window_;
    std::function<void()> end_;
    int pipe_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace zentaric::ui
