#pragma once

// The designer's compile run: the compiler runs on a thread of its own, so that the window never
// waits for it, and its verdict comes back on the window's thread.

#include "compilers/CompileRun.h"

#include <QObject>

#include <memory>
#include <string>
#include <thread>

namespace zentaric::ui {

class TCompileWorker : public QObject {
    Q_OBJECT
public:
    explicit TCompileWorker(QObject* parent = nullptr);
    // A run still going is stopped, with everything its compiler started, and waited for.
    ~TCompileWorker() override;

    // Runs the plan for the exported FILE; done() follows on this object's thread, after start()
    // has returned. One run at a time.
    void start(const TCompilePlan& plan, const std::string& file, int timeLimitSeconds);

signals:
    void done(const zentaric::TCompileVerdict& verdict);

private:
    void finish(unsigned run, const TCompileVerdict& verdict);
    void stopAndWait();

    unsigned runs_ = 0;
    std::thread thread_;
    std::unique_ptr<TProcessStop> stop_;
};

} // namespace zentaric::ui
