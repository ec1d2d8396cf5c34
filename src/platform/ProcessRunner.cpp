/*
 * Runs an external program under a time limit, keeps the tail of its merged output, and on top of
 * that runs a compile plan and judges the result. A start() sets up the process and returns;
 * readyRead feeds the output buffer, and a normal end, a timeout kill or a failed start all lead
 * to finish(), which emits one outcome. CompileRun passes that outcome to judgeCompile() and emits
 * the verdict. The static run() functions wrap the same signals in a local event loop, so they
 * block their caller while events are still handled.
 */
#include "platform/ProcessRunner.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QStringList>

#include <csignal>

#include <sys/types.h>
#include <unistd.h>

namespace zentaric {

namespace {

// Enough to show the compiler's last errors; a compiler that prints without end cannot fill the memory.
constexpr qsizetype kKeptOutputBytes = qsizetype(kKeptCompilerOutputBytes);

} // namespace

ProcessRunner::ProcessRunner(QObject* parent) : QObject(parent)
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (!process_)
            return;
        // Set before the kill, because the exit handler reads it to tell a timeout from a crash.
        outcome_.timedOut = true;
        stop();
    });
}

ProcessRunner::~ProcessRunner()
{
    if (process_) {
        // Disconnected first, so that the kill below cannot lead to finish() and a signal from a
        // half-destroyed object.
        process_->disconnect(this);
        stop();
        process_->waitForFinished(5000);
    }
}

void ProcessRunner::stop()
{
#ifdef Q_OS_UNIX
    // The program leads a process group of its own: whatever it started goes with it.
    if (const qint64 pid = process_->processId(); pid > 0)
        ::kill(-static_cast<pid_t>(pid), SIGKILL);
#endif
    process_->kill();
}

void ProcessRunner::keep(const QByteArray& more)
{
    output_ += more;
    // Trimmed in large steps, so that a steady stream costs no more than copying it once.
    if (output_.size() > 2 * kKeptOutputBytes)
        dropFront(output_.size() - kKeptOutputBytes);
}

// May remove more than asked: if a count of 10 lands on the second byte of a three-byte character,
// bytes 10 and 11 go too, and 12 is recorded as dropped.
void ProcessRunner::dropFront(qsizetype count)
{
    // Never half a UTF-8 character at the start.
    while (count < output_.size() && (static_cast<unsigned char>(output_[count]) & 0xC0) == 0x80)
        ++count;
    output_.remove(0, count);
    outcome_.droppedOutputBytes += static_cast<std::size_t>(count);
}

void ProcessRunner::start(const std::string& program, const std::vector<std::string>& arguments, int timeLimitMs)
{
    outcome_ = {};
    output_.clear();
    running_ = true;

    QStringList args;
    for (const std::string& a : arguments)
        args << QString::fromStdString(a);

    process_ = new QProcess(this);
    process_->setProcessChannelMode(QProcess::MergedChannels);
    connect(process_, &QProcess::readyRead, this, [this] { keep(process_->readAll()); });
#ifdef Q_OS_UNIX
    process_->setChildProcessModifier([] { ::setpgid(0, 0); });
#endif
    connect(process_, &QProcess::started, this, [this] { outcome_.started = true; });
    connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // Other errors are left to QProcess::finished, which is not emitted when the start fails.
        if (error != QProcess::FailedToStart)
            return;
        outcome_.startError = process_->errorString().toStdString();
        // Reported from the event loop, so that the caller always hears of the end after start().
        QMetaObject::invokeMethod(this, &ProcessRunner::finish, Qt::QueuedConnection);
    });
    connect(process_, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        outcome_.exitCode = exitCode;
        // A killed process also reports CrashExit, so a timeout is excluded here.
        outcome_.crashed = status == QProcess::CrashExit && !outcome_.timedOut;
        finish();
    });
    timer_.start(timeLimitMs);
    process_->start(QString::fromStdString(program), args);
    // A program that reads standard input gets end of file instead of waiting until the time
    // limit.
    process_->closeWriteChannel();
}

void ProcessRunner::finish()
{
    if (!process_)
        return;
    timer_.stop();
    keep(process_->readAll());
    // Between trims the buffer may hold up to twice the limit; the final text is cut back to it.
    if (output_.size() > kKeptOutputBytes)
        dropFront(output_.size() - kKeptOutputBytes);
    outcome_.output = QString::fromLocal8Bit(output_).toStdString();
    process_->disconnect(this);
    // Deleted later, since this may be running inside a signal of that same process.
    process_->deleteLater();
    process_ = nullptr;
    running_ = false;
    emit finished(outcome_);
}

TProcessOutcome ProcessRunner::run(const std::string& program, const std::vector<std::string>& arguments,
                                   int timeLimitMs)
{
    ProcessRunner runner;
    QEventLoop loop;
    TProcessOutcome result;
    // The outcome comes from the event loop, even for a failed start; a quit() before exec() would
    // have no effect and the loop would never end.
    connect(&runner, &ProcessRunner::finished, &loop, [&](const TProcessOutcome& outcome) {
        result = outcome;
        loop.quit();
    });
    runner.start(program, arguments, timeLimitMs);
    loop.exec();
    return result;
}

std::string compilerVersionText(const std::string& program)
{
    constexpr int kVersionTimeLimitMs = 10000;
    const TProcessOutcome outcome = ProcessRunner::run(program, {"--version"}, kVersionTimeLimitMs);
    // The exit code is not consulted: a program that ends by itself with an error code still has
    // its output returned.
    return outcome.started && !outcome.timedOut && !outcome.crashed ? outcome.output : std::string();
}

CompileRun::CompileRun(QObject* parent) : QObject(parent)
{
    connect(&runner_, &ProcessRunner::finished, this, [this](const TProcessOutcome& outcome) {
        running_ = false;
        // Looked up only once the compiler has ended, so the verdict rests on the file as the run
        // left it.
        const bool exists = QFileInfo::exists(QString::fromStdString(plan_.outputFile));
        emit done(judgeCompile(plan_, outcome, exists, timeLimitSeconds_));
    });
}

void CompileRun::start(const TCompilePlan& plan, int timeLimitSeconds)
{
    plan_ = plan;
    timeLimitSeconds_ = timeLimitSeconds;
    running_ = true;
    if (const auto refused = refuseBeforeStart(plan_)) {
        // Queued so that a refusal, like a real run, is reported after start() returns; run()
        // depends on this. The verdict is copied because the local one is gone by then.
        QMetaObject::invokeMethod(
            this,
            [this, verdict = *refused] {
                running_ = false;
                emit done(verdict);
            },
            Qt::QueuedConnection);
        return;
    }
    runner_.start(plan_.program, plan_.arguments, timeLimitSeconds * 1000);
}

TCompileVerdict CompileRun::run(const TCompilePlan& plan, int timeLimitSeconds)
{
    CompileRun compile;
    QEventLoop loop;
    TCompileVerdict result;
    connect(&compile, &CompileRun::done, &loop, [&](const TCompileVerdict& verdict) {
        result = verdict;
        loop.quit();
    });
    compile.start(plan, timeLimitSeconds);
    loop.exec();
    return result;
}

} // namespace zentaric
