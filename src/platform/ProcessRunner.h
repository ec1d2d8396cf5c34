#pragma once

// Runs an external program without blocking the caller's event loop.

#include "compilers/CompileCommand.h"

#include <QObject>
#include <QProcess>
#include <QTimer>

#include <string>
#include <vector>

namespace zentaric {

class ProcessRunner : public QObject {
    Q_OBJECT
public:
    explicit ProcessRunner(QObject* parent = nullptr);
    ~ProcessRunner() override;

    // Starts the program with the arguments as they are (no shell) and with standard output and
    // error captured together, of which the last kKeptCompilerOutputBytes are kept; a program still
    // running after the time limit is killed together with the processes it started.
    // finished() follows exactly once, after start() has returned, also when the program cannot start.
    void start(const std::string& program, const std::vector<std::string>& arguments, int timeLimitMs);
    bool isRunning() const { return running_; }

    // Runs to the end in a local event loop; needs a QCoreApplication.
    static TProcessOutcome run(const std::string& program, const std::vector<std::string>& arguments,
                               int timeLimitMs);

signals:
    void finished(const zentaric::TProcessOutcome& outcome);

private:
    void finish();
    void stop();
    void keep(const QByteArray& more);
    void dropFront(qsizetype count);

    QProcess* process_ = nullptr;
    QTimer timer_;
    QByteArray output_;
    TProcessOutcome outcome_;
    bool running_ = false;
};

// What a compiler prints for --version; empty when it cannot be run or does not end by itself soon.
// Needs a QCoreApplication.
std::string compilerVersionText(const std::string& program);

// Compiles as planned: removes a stale output file, runs the compiler, judges the result.
class CompileRun : public QObject {
    Q_OBJECT
public:
    explicit CompileRun(QObject* parent = nullptr);

    // done() follows exactly once, after start() has returned.
    void start(const TCompilePlan& plan, int timeLimitSeconds);
    bool isRunning() const { return running_; }

    static TCompileVerdict run(const TCompilePlan& plan, int timeLimitSeconds);

signals:
    void done(const zentaric::TCompileVerdict& verdict);

private:
    ProcessRunner runner_;
    TCompilePlan plan_;
    int timeLimitSeconds_ = kDefaultTimeLimitSeconds;
    bool running_ = false;
};

} // namespace zentaric

Q_DECLARE_METATYPE(zentaric::TProcessOutcome)
Q_DECLARE_METATYPE(zentaric::TCompileVerdict)
