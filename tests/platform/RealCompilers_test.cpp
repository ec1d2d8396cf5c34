// Generated, exported classes go through the compilers installed on this machine.

#include "compilers/CompilerDetection.h"
#include "documents/ClassFileExport.h"
#include "generators/Generation.h"
#include "languages/ByLanguage.h"
#include "platform/ProcessRunner.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace zentaric;

namespace {

// Builds the smallest model that still has a property of each access kind used here, a method and,
// except for Java, a namespace and an import.
TClassModel kunde(TTargetLanguage language)
{
    TClassModel m;
    // The profile goes in first, so the assignments below have the last word on the fields they
    // set.
    applyProfileToModel(m, static_cast<int>(language));
    m.className = "Kunde";
    m.commentStyle = TCommentStyle::NormalForm;
    m.todoComments = true;
    const bool java = language == TTargetLanguage::Java;
    if (!java) {
        m.namespaceName = "Firma";
        m.imports = {"System"};
    }
    // The umlauts in "Größe" carry non-ASCII text through the exported file into the compiler, so
    // a mismatch between the encoding written and the one read can surface here.
    m.properties = {{"Name", "String", "schreiben/lesen"},
                    {"Größe", java ? "int" : "Int32", "lesen"}};
    m.methods = {{"Speichern", "public", "kein", "", ""}};
    return m;
}

// An empty failure means that the compiler was run; only then do verdict and output say anything.
// Callers therefore check failure first.
struct Compiled {
    std::string failure; // why it did not get as far as the compiler
    TCompileVerdict verdict;
    QString output;
};

// Takes the model through generating, exporting, finding the compiler and running it, and returns
// at the first step that yields nothing. extraLines go behind the generated source, which lets a
// test add an error without touching the generator.
Compiled exportAndCompile(const QTemporaryDir& dir, TTargetLanguage language, const Lines& extraLines = {})
{
    const GenerateResult generated = Generate(kunde(language));
    if (generated.refusal || generated.panes.source.empty())
        return {"nothing generated", {}, {}};
    Lines pane = generated.panes.source;
    pane.insert(pane.end(), extraLines.begin(), extraLines.end());

    // Confirmed without extension: the export appends it and the compiler gets the file written.
    const TExportResult exported =
        exportClassFile(language, "Kunde", pane, dir.filePath(QStringLiteral("Kunde")).toStdString());
    if (exported.outcome != TExportResult::Outcome::Written)
        return {exported.message ? exported.message->text : "not exported", {}, {}};

    const std::string compiler = DetectCompilerPath(language, currentDetectionSystem());
    if (compiler.empty())
        return {"no compiler on the search path; scripts/setup.sh installs default-jdk-headless and mono-mcs", {}, {}};
    // The plan is built from exported.path, the name the export really used, and not from the bare
    // "Kunde" passed to it.
    const auto plan = planCompile(language, compiler, exported.path, currentPlatform());
    const TCompileVerdict verdict = CompileRun::run(*plan, kDefaultTimeLimitSeconds);
    return {{}, verdict, QString::fromStdString(plan->outputFile)};
}

} // namespace

class RealCompilersTest : public QObject {
    Q_OBJECT
private slots:
    void compilesGeneratedClass_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("output");
        // The two outputs are named differently: Java replaces the extension, while C# appends to
        // it, so "Kunde.cs" becomes "Kunde.cs.dll".
        QTest::newRow("Java with javac") << static_cast<int>(TTargetLanguage::Java) << QStringLiteral("Kunde.class");
        QTest::newRow("C# with mcs") << static_cast<int>(TTargetLanguage::CSharp) << QStringLiteral("Kunde.cs.dll");
    }
    void compilesGeneratedClass()
    {
        QFETCH(int, language);
        QFETCH(QString, output);
        QTemporaryDir dir;
        const Compiled c = exportAndCompile(dir, static_cast<TTargetLanguage>(language));
        // A missing compiler fails the test here with the reason as its message; it is not
        // skipped.
        QVERIFY2(c.failure.empty(), c.failure.c_str());
        QVERIFY2(c.verdict.success, c.verdict.details.c_str());
        QCOMPARE(QString::fromStdString(c.verdict.message), QStringLiteral("Kompilierung erfolgreich!"));
        QCOMPARE(c.output, dir.filePath(output));
        QVERIFY(QFile::exists(c.output));
    }

    void deliberateErrorIsReportedWithTheCompilersMessage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("compilerSays");
        // Only a fragment of the message is expected, which keeps the test independent of the
        // compiler's exact wording.
        QTest::newRow("Java with javac") << static_cast<int>(TTargetLanguage::Java) << QStringLiteral("error:");
        QTest::newRow("C# with mcs") << static_cast<int>(TTargetLanguage::CSharp) << QStringLiteral("error CS");
    }
    void deliberateErrorIsReportedWithTheCompilersMessage()
    {
        QFETCH(int, language);
        QFETCH(QString, compilerSays);
        QTemporaryDir dir;
        // The initializer has no expression, which is a syntax error in Java and C# alike, so one
        // line serves both rows.
        const Compiled c = exportAndCompile(dir, static_cast<TTargetLanguage>(language), {"class Fehler { int x = ; }"});
        QVERIFY2(c.failure.empty(), c.failure.c_str());
        QVERIFY(!c.verdict.success);
        QCOMPARE(QString::fromStdString(c.verdict.message),
                 QStringLiteral("Kompilierung nicht erfolgreich. Bitte überprüfen Sie Ihren Quellcode und versuchen "
                                "es erneut."));
        const QString details = QString::fromStdString(c.verdict.details);
        // "Kunde" is the file's base name, so finding it shows that the message still says where
        // the error is.
        QVERIFY2(details.contains(compilerSays) && details.contains(QStringLiteral("Kunde")), c.verdict.details.c_str());
        // The path comes from the plan and is filled in even when compiling fails, so this checks
        // a real place and not an empty name.
        QVERIFY(!QFile::exists(c.output));
    }
};

QTEST_GUILESS_MAIN(RealCompilersTest)
#include "RealCompilers_test.moc"
