#include "ui/CompileWorker.h"

#include "languages/ByLanguage.h"

#include <QMetaObject>

namespace zentaric::ui {

TCompileWorker::TCompileWorker(QObject* parent) : QObject(parent) {}

TCompileWorker::~TCompileWorker()
{
    // Its last report, posted to this object, goes with it.
    stopAndWait();
}

void TCompileWorker::stopAndWait()
{
    if (!thread_.joinable())
        return;
    stop_->stop();
    thread_.join();
}

void TCompileWorker::start(const TCompilePlan& plan, const std::string& file, int timeLimitSeconds)
{
    stopAndWait(); // the session starts one compile at a time; a run still going is given up
    stop_ = std::make_unique<TProcessStop>();
    const unsigned run = ++runs_;
    thread_ = std::thread([this, run, plan, file, timeLimitSeconds, stop = stop_.get()] {
        // Planned once more here: a C++ compiler whose name does not tell what it is is asked, and
        // that may take until the time limit.
        const auto probe = [timeLimitSeconds](const std::string& program) {
            return compilerVersionText(program, timeLimitSeconds);
        };
        const auto settled = planCompile(plan.language, plan.program, file, currentPlatform(), probe);
        const TCompileVerdict verdict = runCompile(settled.value_or(plan), timeLimitSeconds, stop);
        QMetaObject::invokeMethod(this, [this, run, verdict] { finish(run, verdict); }, Qt::QueuedConnection);
    });
}

void TCompileWorker::finish(unsigned run, const TCompileVerdict& verdict)
{
    if (run != runs_)
        return; // a run given up
    thread_.join(); // it has handed over its verdict and ends
    emit done(verdict);
}

} // namespace zentaric::ui
