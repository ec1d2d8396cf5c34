/*
 * Runs real child processes through CompileRun and checks the verdict each one earns, with a shell
 * script written on the spot in place of a compiler. A test gives the script a body, turns its
 * path into a compile plan and hands that to the blocking run, or to start, which answers through
 * the done signal. What happened inside the script comes back by two ways: its output in the
 * verdict's details, and files it leaves next to the output file under an added suffix. Every test
 * has its own temporary folder, so they share no files and need no order.
 */
#include "languages/ByLanguage.h"
#include "platform/ProcessRunner.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstring>

using namespace zentaric;

namespace {

// A stand-in compiler: a shell script that takes the last argument as its source and "/out:" as
// its output, like the C# compiler, and whose body decides what it does.
QString standIn(const QTemporaryDir& dir, const QByteArray& body)
{
    const QString path = dir.filePath(QStringLiteral("compiler.sh"));
    QFile script(path);
    script.open(QIODevice::WriteOnly | QIODevice::Truncate);
    // The loop goes over all arguments, so the place of "/out:" among them does not matter.
    // "/out:/tmp/t/K.dll" sets out to "/tmp/t/K.dll", which the appended body can use as $out.
    script.write("#!/bin/sh\n"
                 "for a in \"$@\"; do case \"$a\" in /out:*) out=\"${a#/out:}\";; esac; done\n" +
                 body);
    // Closing flushes the text and has to come before the run: Linux refuses to execute a file
    // that is still open for writing.
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    return path;
}

TCompilePlan planFor(const QTemporaryDir& dir, const QString& compiler)
{
    const std::string source = dir.filePath(QStringLiteral("Mein Kunde.cs")).toStdString();
    return *planCompile(TTargetLanguage::CSharp, compiler.toStdString(), source, TPlatform::Other);
}

QString read(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

} // namespace

class CompileRunTest : public QObject {
    Q_OBJECT
private slots:
    void argumentsArriveAsAListWithoutShell()
    {
        QTemporaryDir dir;
        // Each argument is printed in its own brackets, so a path torn apart at the blank would
        // show up as two lines instead of one.
        const TCompilePlan plan = planFor(dir, standIn(dir, "for a in \"$@\"; do echo \"[$a]\"; done > \"$out.args\"\n"
                                                              ": > \"$out\"\n"));
        const TCompileVerdict verdict = CompileRun::run(plan, 60);
        QCOMPARE(QString::fromStdString(verdict.message), QStringLiteral("Kompilierung erfolgreich!"));
        QCOMPARE(read(QString::fromStdString(plan.outputFile) + QStringLiteral(".args")),
                 QStringLiteral("[-codepage:1252]\n[/target:library]\n[/out:%1]\n[%2]\n")
                     .arg(dir.filePath(QStringLiteral("Mein Kunde.cs.dll")), dir.filePath(QStringLiteral("Mein Kunde.cs"))));
    }

    void successNeedsExitZeroAndAFreshOutputFile_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("staleOutput");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("details");
        // Both streams are expected in the details, standard output and standard error alike.
        QTest::newRow("writes output, exits 0")
            << QByteArray("echo compiling; echo 'warning CS0168' >&2; : > \"$out\"\n") << true << true
            << QStringLiteral("compiling\nwarning CS0168\n");
        // The %1 stands for the output path, which is known only once the test has its temporary
        // folder.
        QTest::newRow("exits 0, writes nothing, stale output from before")
            << QByteArray("exit 0\n") << true << false << QStringLiteral("Die Ausgabedatei \"%1\" wurde nicht erzeugt.");
        QTest::newRow("writes output but exits 1")
            << QByteArray("echo 'Kunde.cs(1,25): error CS1525'; : > \"$out\"; exit 1\n") << false << false
            << QStringLiteral("Kunde.cs(1,25): error CS1525\nDer Compiler endete mit dem Code 1.");
        // The script creates the output file and then kills itself ($$ is its own process id), so
        // the file alone must not count as success.
        QTest::newRow("killed by a signal")
            << QByteArray(": > \"$out\"; kill -9 $$\n") << false << false << QStringLiteral("Der Compiler ist abgestürzt.");
    }
    void successNeedsExitZeroAndAFreshOutputFile()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, staleOutput);
        QFETCH(bool, success);
        QFETCH(QString, details);
        QTemporaryDir dir;
        const TCompilePlan plan = planFor(dir, standIn(dir, body));
        const QString output = QString::fromStdString(plan.outputFile);
        // Opening for writing is enough to create an empty file, which a run that only looked for
        // existence would take for the compiler's result.
        if (staleOutput) {
            QFile stale(output);
            QVERIFY(stale.open(QIODevice::WriteOnly));
        }
        const TCompileVerdict verdict = CompileRun::run(plan, 60);
        QCOMPARE(verdict.success, success);
        QCOMPARE(QString::fromStdString(verdict.message),
                 success ? QStringLiteral("Kompilierung erfolgreich!")
                         : QStringLiteral("Kompilierung nicht erfolgreich. Bitte überprüfen Sie Ihren Quellcode und "
                                          "versuchen es erneut."));
        // Only a row with a placeholder goes through arg, since Qt warns when there is nothing to
        // replace.
        QCOMPARE(QString::fromStdString(verdict.details), details.contains(QLatin1String("%1")) ? details.arg(output) : details);
    }

    void compilerBeyondTheTimeLimitIsStopped()
    {
        QTemporaryDir dir;
        // exec turns the shell itself into sleep, so the process started is the one that outlasts
        // the limit. The output file exists by then and still does not make a success.
        const TCompilePlan plan = planFor(dir, standIn(dir, ": > \"$out\"; echo started; exec sleep 600\n"));
        const TCompileVerdict verdict = CompileRun::run(plan, 1);
        QVERIFY(!verdict.success);
        QCOMPARE(QString::fromStdString(verdict.details),
                 QStringLiteral("started\nDer Compiler lief nach 1 s noch und wurde abgebrochen."));
    }

    // A compiler that prints without end: only the last 1 MiB is kept, and the verdict says how much
    // went before it.
    void onlyTheEndOfALongOutputIsKept()
    {
        QTemporaryDir dir;
        const TCompilePlan plan =
            planFor(dir, standIn(dir, "head -c 3145728 /dev/zero | tr '\\0' 'x'; echo; echo 'Kunde.cs(9,1): error CS1002'\n"
                                      "exit 1\n"));
        const TCompileVerdict verdict = CompileRun::run(plan, 60);
        QVERIFY(!verdict.success);
        const QString details = QString::fromStdString(verdict.details);
        // The error line has 27 characters and a line end, so total is 3145757 and the note must
        // name 3145757 - 1048576 = 2097181 missing bytes.
        const qsizetype total = 3145728 + 1 + 28; // the x's, their line end, the error line
        const QString note = QStringLiteral("[Die Ausgabe des Compilers ist gekürzt: Die ersten %1 Bytes fehlen, es "
                                            "folgen die letzten 1 MiB.]\n")
                                 .arg(total - 1024 * 1024);
        QVERIFY2(details.startsWith(note), qPrintable(details.left(200)));
        QVERIFY(details.endsWith(QStringLiteral("x\nKunde.cs(9,1): error CS1002\nDer Compiler endete mit dem Code 1.")));
        // The kept part is plain ASCII, so its 1048576 bytes are as many QString characters. The
        // note is measured as a QString too, where its umlaut counts once.
        QCOMPARE(details.size(), note.size() + 1024 * 1024 + qsizetype(std::strlen("Der Compiler endete mit dem Code 1.")));
    }

    // What the compiler started is stopped with it at the time limit.
    void timeLimitStopsTheCompilersWholeProcessGroup()
    {
        QTemporaryDir dir;
        // Two background children are recorded by $!: a plain sleep, and a subshell that has a
        // sleep of its own. Stopping just the process that was started would leave both running.
        const TCompilePlan plan = planFor(
            dir, standIn(dir, "sleep 600 & echo $! > \"$out.child\"\n(sleep 600; echo spät) & echo $! >> \"$out.child\"\n"
                              "exec sleep 600\n"));
        const TCompileVerdict verdict = CompileRun::run(plan, 1);
        QVERIFY(!verdict.success);
        const QStringList pids = read(QString::fromStdString(plan.outputFile) + QStringLiteral(".child"))
                                     .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(pids.size(), 2);
        // Signal 0 delivers nothing and only asks whether the process exists. In /proc/<pid>/stat
        // the state is the third field, after the id and the name in parentheses, hence section 2.
        // The check is repeated for up to 10 s because processes need not vanish at once.
        for (const QString& pid : pids) {
            // Gone, or a zombie waiting for a parent that does not reap it.
            QTRY_VERIFY_WITH_TIMEOUT(::kill(pid.toInt(), 0) != 0 || read(QStringLiteral("/proc/%1/stat").arg(pid))
                                                                     .section(QLatin1Char(' '), 2, 2) == QStringLiteral("Z"),
                                     10000);
        }
    }

    void missingCompilerIsReportedAfterStartReturns()
    {
        QTemporaryDir dir;
        const TCompilePlan plan = planFor(dir, dir.filePath(QStringLiteral("no-such-compiler")));
        CompileRun run;
        QSignalSpy done(&run, &CompileRun::done);
        run.start(plan, 60);
        // No signal may arrive from within start; it comes later, while wait runs the event loop.
        QCOMPARE(done.count(), 0);
        QVERIFY(done.wait(10000));
        const auto verdict = done.at(0).at(0).value<TCompileVerdict>();
        QVERIFY(!verdict.success);
        QVERIFY2(QString::fromStdString(verdict.details)
                     .startsWith(QStringLiteral("Der Compiler \"%1\" konnte nicht gestartet werden. ")
                                     .arg(dir.filePath(QStringLiteral("no-such-compiler")))),
                 verdict.details.c_str());
        QVERIFY(!run.isRunning());
    }

    void undeletableStaleOutputStopsBeforeTheStart()
    {
        QTemporaryDir dir;
        const TCompilePlan plan = planFor(dir, standIn(dir, ": > \"$out.ran\"\n"));
        // A folder with something in it stands at the output path, so neither deleting a file nor
        // removing an empty folder clears it. Unlike missing permissions, this holds for root too.
        QVERIFY(QDir().mkpath(QString::fromStdString(plan.outputFile) + QStringLiteral("/inside")));
        const TCompileVerdict verdict = CompileRun::run(plan, 60);
        QVERIFY(!verdict.success);
        // The script's only act is to create this file, so its absence proves that the script
        // never ran.
        QVERIFY(!QFile::exists(QString::fromStdString(plan.outputFile) + QStringLiteral(".ran")));
    }
};

QTEST_GUILESS_MAIN(CompileRunTest)
#include "CompileRun_test.moc"
