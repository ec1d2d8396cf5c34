// The designer's export and compile commands, with stand-in compilers and the real ones.

#include "ScriptedInteraction.h"
#include "WindowTestSupport.h"

#include "documents/ClassFileExport.h"
#include "ui/QtSettingsStore.h"
#include "ui/DesignerWindow.h"
#include "ui/NamespaceDialog.h"
#include "ui/CompilerDialog.h"
#include "ui/DiagnosticsDialog.h"
#include "ui/ReportList.h"
#include "ui/Windows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include <signal.h>

using namespace zentaric;
using namespace zentaric::ui;
using namespace Qt::StringLiterals;

namespace {

// The designer names the file it exported to.
QString exportedTo(const QString& file) { return u"Klasse nach „%1“ exportiert."_s.arg(QDir::toNativeSeparators(file)); }
// The texts are compared as a whole, so a change of wording in the designer has to be made here
// too.
const QString kSucceeded = u"Kompilierung erfolgreich!"_s;
const QString kFailed =
    u"Kompilierung nicht erfolgreich. Bitte überprüfen Sie Ihren Quellcode und versuchen es erneut."_s;

// Returns the raw bytes, so encoding and line ends can be compared. A file that cannot be opened
// gives an empty array, which lets a test poll for a file that is still to be written.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

// Each test gets new windows, an empty folder and no stored settings, exports class code through
// scripted save dialogs and compiles it with shell scripts or, in the last test, with the
// installed compilers.
class DesignerWindowExportTest : public QObject {
    Q_OBJECT

private:
    // Declared before the windows and so destroyed after them, because they report to it and take
    // their answers from it.
    ScriptedInteraction interaction_;
    // Holds the exported files, the compiler scripts and their output, and is deleted together
    // with its contents when the next test replaces it.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<TApplicationWindows> windows_;
    // Owned by windows_, so it must be set to null wherever those are reset.
    TDesignerWindow* form_ = nullptr;

    // Its paths and its detection function decide which compiler a test runs.
    TCompilerDialog* compilerDialog() { return windows_->dialogs.compiler; }
    template <class T>
    T* c(const char* name) { return control<T>(form_, QString::fromLatin1(name)); }
    CodePane* pane(const char* name) { return c<CodePane>(name); }
    QString path(const QString& name) const { return dir_->filePath(name); }

    void start()
    {
        windows_ = std::make_unique<TApplicationWindows>(createWindows(interaction_, {}));
        form_ = windows_->designer.get();
        form_->show();
    }

    // Chooses a language as a person would. Afterwards the messages are emptied, so a test sees
    // only those of its own steps.
    void pick(int language)
    {
        QComboBox* sprache = c<QComboBox>("Sprache");
        sprache->setCurrentIndex(language);
        // Setting the index in code does not emit activated(), which Qt keeps for a choice by the
        // user, so it is emitted by hand.
        emit sprache->activated(language);
        interaction_.messages.clear();
    }

    // Exports the pane as it is under the confirmed name, through the tool button.
    void exportAs(const QString& confirmed)
    {
        interaction_.saveAnswers = {confirmed};
        c<QToolButton>("ToolButton10")->click();
    }

    // A stand-in compiler that takes the last argument as the source and "/out:" as its output like
    // the C# compiler, or the source's class file like javac; it records its arguments in
    // "{source}.args", then runs body.
    QString standIn(const QByteArray& body)
    {
        // The counter gives each script its own name; a test that needs several compilers at once
        // would otherwise overwrite the first with the second.
        const QString file = path(u"compiler-%1.sh"_s.arg(++standIns_));
        QFile script(file);
        script.open(QIODevice::WriteOnly);
        // With the arguments "/out:K.cs.dll K.cs" the last one becomes src, and out is first
        // "K.csclass", then K.cs.dll from the option. With only K.java out is K.class. The body
        // runs after this and can use both variables. With an empty body the script succeeds but
        // creates no output.
        script.write("#!/bin/sh\n"
                     "for a in \"$@\"; do src=\"$a\"; done\n"
                     "out=\"${src%java}class\"\n"
                     "for a in \"$@\"; do case \"$a\" in /out:*) out=\"${a#/out:}\";; esac; done\n"
                     "printf '%s\\n' \"$@\" > \"$src.args\"\n" +
                     body);
        // Closed here so that the buffered text is in the file before the script is run.
        script.close();
        // Without the execute permission the script could not be started like a program.
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        return file;
    }
    // Not reset between tests, which does no harm since the names only have to differ within one
    // folder.
    int standIns_ = 0;

    // Clicks a compile control and, when a compiler started, waits for its result.
    void compileWith(QAbstractButton* control)
    {
        // Created before the click, so that a result that arrives early is not missed.
        QSignalSpy finished(form_, &TDesignerWindow::compileFinished);
        control->click();
        // When a check or a cancelled question stopped the command, no signal will come and
        // waiting would only run into the limit. A failed QVERIFY leaves this helper alone: the
        // calling test is marked as failed but goes on.
        if (form_->isCompiling())
            QVERIFY(finished.wait(120000));
    }

    // The message expected from the report box, with the compiler's output as its details.
    static TShownMessage report(const QString& text, const QString& details)
    {
        return {u"report"_s, u"Hinweis"_s, text, details};
    }
    static TShownMessage info(const QString& title, const QString& text) { return {u"information"_s, title, text}; }

private slots:
    void init()
    {
        interaction_ = ScriptedInteraction{};
        dir_ = std::make_unique<QTemporaryDir>();
        // Some tests store a compiler path or a time limit of one second. Removing the file before
        // the windows are created keeps the next test from inheriting them.
        QFile::remove(QtSettingsStore().location());
        start();
    }

    void cleanup()
    {
        // Qt Test calls this after a failed test as well. The windows end here, while the scripted
        // interaction they use still exists.
        windows_.reset();
        form_ = nullptr;
    }

    // The confirmed name is what the save dialog returns, the written name what must be on disk.
    // The rows switch between menu and tool button, so both ways to the export are used.
    void exportWritesThePaneInTheLanguagesFile_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("viaMenu");
        QTest::addColumn<QString>("confirmed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("VB6") << 0 << false << u"Kunde"_s << u"Kunde.cls"_s << u"Visual Basic Klasse (*.cls)"_s
                             << u"cls"_s;
        QTest::newRow("VB.NET") << 1 << true << u"Kunde.vb"_s << u"Kunde.vb"_s << u"Visual Basic.Net Klasse (*.vb)"_s
                                << u"vb"_s;
        QTest::newRow("C#") << 2 << false << u"Kunde"_s << u"Kunde.cs"_s << u"C# Klasse (*.cs)"_s << u"cs"_s;
        // The ending is compared with its case: "CS" does not count as "cs", so a second ending is
        // added.
        QTest::newRow("C# upper case") << 2 << true << u"Kunde.CS"_s << u"Kunde.CS.cs"_s << u"C# Klasse (*.cs)"_s
                                       << u"cs"_s;
        // The comparison looks at the letters only and not at a dot, so a name that merely ends in
        // "cs" is left as it is.
        QTest::newRow("C# without dot") << 2 << false << u"Kundecs"_s << u"Kundecs"_s << u"C# Klasse (*.cs)"_s
                                        << u"cs"_s;
        // The three Delphi variants share one filter and one ending.
        QTest::newRow("Delphi7") << 3 << false << u"Kunde"_s << u"Kunde.pas"_s << u"Delphi Klasse (*.pas)"_s
                                 << u"pas"_s;
        QTest::newRow("Delphi2007") << 4 << true << u"Kunde"_s << u"Kunde.pas"_s << u"Delphi Klasse (*.pas)"_s
                                    << u"pas"_s;
        QTest::newRow("Delphi.NET") << 5 << false << u"Kunde"_s << u"Kunde.pas"_s << u"Delphi Klasse (*.pas)"_s
                                    << u"pas"_s;
        QTest::newRow("Java") << 6 << false << u"Kunde.JAVA"_s << u"Kunde.JAVA.java"_s << u"Java Klasse (*.java)"_s
                              << u"java"_s;
        QTest::newRow("C++") << 7 << true << u"Kunde"_s << u"Kunde.h"_s << u"C++ Header (*.h)"_s << u"h"_s;
        // An ending of another kind is not replaced; the language's own is added behind it.
        QTest::newRow("C++ other ending") << 7 << false << u"Kunde.hpp"_s << u"Kunde.hpp.h"_s << u"C++ Header (*.h)"_s
                                          << u"h"_s;
    }
    void exportWritesThePaneInTheLanguagesFile()
    {
        QFETCH(int, language);
        QFETCH(bool, viaMenu);
        QFETCH(QString, confirmed);
        QFETCH(QString, written);
        QFETCH(QString, filter);
        QFETCH(QString, suffix);
        pick(language);
        // The class name appears in the header that Visual Basic 6 files get.
        c<QLineEdit>("txtKlassenname")->setText(u"Kunde"_s);
        // This text is not generated code, so the comparison shows that the pane is exported as it
        // stands. Its umlaut, ß and € lie outside ASCII, which makes the encoding visible.
        const Lines lines{"Größe = 5 €", "", "Ende"};
        pane("quellcode")->setLines(lines);

        interaction_.saveAnswers = {path(confirmed)};
        if (viaMenu)
            action(form_, u"Klassenspeichern1"_s)->trigger();
        else
            c<QToolButton>("ToolButton10")->click();

        // Exactly one save dialog may appear, whichever way the export was started.
        QCOMPARE(interaction_.fileDialogs.size(), 1u);
        const TFileDialogOptions& options = interaction_.fileDialogs.front();
        QCOMPARE(options.title, u"Als Klasse exportieren"_s);
        QCOMPARE(options.filter, filter);
        QCOMPARE(options.defaultSuffix, suffix);
        QVERIFY(options.confirmOverwrite); // an exported file holds method bodies: replacing it asks

        // Code page 1252, CR LF; Visual Basic 6 puts its class header first.
        const QByteArray vb6Header = "VERSION 1.0 CLASS\r\nBEGIN\r\n  MultiUse = -1\r\n  Persistable = 0\r\n"
                                     "  DataBindingBehavior = 0\r\n  DataSourceBehavior  = 0\r\n"
                                     "  MTSTransactionMode  = 0\r\nEND\r\nAttribute VB_Name = \"Kunde\"\r\n"
                                     "Attribute VB_GlobalNameSpace = False\r\nAttribute VB_Creatable = True\r\n"
                                     "Attribute VB_PredeclaredId = False\r\nAttribute VB_Exposed = False\r\n \r\n";
        // In code page 1252 ö is F6, ß is DF and € is 80. The empty line is a bare CR LF, and the
        // last line ends with one too. The literal is split behind \xdf because the "e" that
        // follows would be read as another hex digit.
        QCOMPARE(readAll(path(written)),
                 (language == 0 ? vb6Header : QByteArray()) + QByteArray("Gr\xf6\xdf" "e = 5 \x80\r\n\r\nEnde\r\n"));
        QCOMPARE(interaction_.messages, QList<TShownMessage>{info(u"Hinweis"_s, exportedTo(path(written)))});
        // The designer remembers the name with the ending it added, not the name that was
        // confirmed.
        QCOMPARE(form_->exportedFileName(), path(written));
    }

    void cancelWritesNothingAndSaysNothing()
    {
        // Leaves one file in the folder, so that the last check can show both that nothing was
        // added and that nothing was removed.
        exportAs(path(u"Kunde"_s));
        interaction_.messages.clear();
        interaction_.fileDialogs.clear();

        pick(2);
        // A save dialog that was cancelled answers without a value.
        interaction_.saveAnswers = {std::nullopt};
        c<QToolButton>("ToolButton10")->click();
        QCOMPARE(interaction_.messages, QList<TShownMessage>());
        QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{u"Kunde.cs"_s});
    }

    void exportErrorsWriteNothing()
    {
        // A regular file where a folder is needed makes the creation fail for any account, root
        // included, which missing write permission would not.
        QFile regular(path(u"regular"_s));
        QVERIFY(regular.open(QIODevice::WriteOnly));
        regular.close();
        exportAs(path(u"regular/Kunde"_s));
        const TShownMessage cannotCreate{
            u"error"_s, QString(),
            u"Datei \"%1\" kann nicht erstellt werden. Not a directory"_s.arg(path(u"regular/Kunde.cs"_s))};
        QCOMPARE(interaction_.messages, QList<TShownMessage>{cannotCreate});
        // A failed export may not leave a name behind, or a compile could start on a file that
        // does not exist.
        QCOMPARE(form_->exportedFileName(), QString());

        interaction_.messages.clear();
        // This export succeeds and writes the still empty pane, a single line end, so the refusal
        // that follows has an existing file to spare.
        exportAs(path(u"Kunde"_s));
        interaction_.messages.clear();
        // The arrow has no place in code page 1252. The message must name the character, its code
        // point and its line, counted from 1.
        pane("quellcode")->setLines({"class Kunde", "{ // → }"});
        exportAs(path(u"Kunde"_s));
        const TShownMessage refused = info(u"Hinweis"_s, u"Die Klasse wurde nicht exportiert: Das Zeichen \"→\" "
                                                         u"(U+2192) in Zeile 2 kann in der Windows-Codepage 1252 "
                                                         u"nicht gespeichert werden."_s);
        QCOMPARE(interaction_.messages, QList<TShownMessage>{refused});
        // The file still has the content of the export before, so the refused text did not even
        // empty it.
        QCOMPARE(readAll(path(u"Kunde.cs"_s)), QByteArray("\r\n"));
        // After the refusal no exported name is held, although the older file still exists.
        QCOMPARE(form_->exportedFileName(), QString());
    }

    void compileChecks_data()
    {
        QTest::addColumn<bool>("toolButton");
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("exported");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        // The index -1 means that no language is selected. The class is exported in these rows, so
        // only the language is lacking.
        QTest::newRow("tool button, no language") << true << -1 << true << u"Sprache auswählen"_s
                                                  << u"Bitte wählen Sie ein Sprache aus."_s;
        QTest::newRow("button, no language") << false << -1 << true << u"Sprache auswählen"_s
                                             << u"Bitte wählen Sie ein Sprache aus."_s;
        // The button only says that an export is needed, whereas the tool button offers to do it,
        // as the next test shows.
        QTest::newRow("button, not exported") << false << 2 << false << u"Klasse speichern"_s
                                              << u"Die Klasse muss vorher gespeichert werden."_s;
    }
    void compileChecks()
    {
        QFETCH(bool, toolButton);
        QFETCH(int, language);
        QFETCH(bool, exported);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        // Compilers are both set and detected here, so nothing but the language or the export can
        // keep the compile from starting.
        compilerDialog()->setPaths(pathsOf(standIn(""), standIn(""), standIn("")));
        compilerDialog()->setDetection([&](TTargetLanguage) { return ss(standIn("")); });
        if (exported) {
            exportAs(path(u"Kunde"_s));
            interaction_.messages.clear();
        }
        // Chosen as the person chooses: the session holds the language.
        c<QComboBox>("Sprache")->setCurrentIndex(language);
        // Emitted by hand, since setting the index alone does not count as a choice by the user.
        emit c<QComboBox>("Sprache")->activated(language);
        if (toolButton)
            c<QToolButton>("tbtn_Compile")->click();
        else
            c<QPushButton>("Button3")->click();
        QCOMPARE(interaction_.messages, QList<TShownMessage>{info(caption, text)});
        // The check must have stopped the command before a process was started.
        QVERIFY(!form_->isCompiling());
    }

    // F7 in one step: the export it needs is offered, a compiler not set is detected, else asked for
    // in the compiler dialog.
    void toolButtonGetsWhatTheCompileNeeds_data()
    {
        QTest::addColumn<bool>("exported");
        QTest::addColumn<bool>("exportNow"); // the answer when the export is offered
        QTest::addColumn<bool>("set");       // the compiler is in the settings
        QTest::addColumn<bool>("detects");
        QTest::addColumn<int>("dialog"); // -1: not expected; 0: cancelled; 1: OK with the compiler
        QTest::addColumn<bool>("compiles");
        QTest::addColumn<QStringList>("said");
        const QString offer =
            u"question: Die Klasse muss vorher exportiert werden. Jetzt exportieren?|Exportieren|Abbrechen"_s;
        // The rows are built before init() has created the test's folder, so the path stays "%1"
        // here and is filled in by the test.
        const QString exported = u"information: "_s + exportedTo(u"%1"_s);
        const QString succeeded = u"report: "_s + kSucceeded;
        QTest::newRow("export first, yes") << false << true << true << false << -1 << true
                                           << QStringList{offer, exported, succeeded};
        // Declining the offer ends the command with no further message.
        QTest::newRow("export first, no") << false << false << true << false << -1 << false << QStringList{offer};
        QTest::newRow("detection finds one") << true << false << false << true << -1 << true << QStringList{succeeded};
        QTest::newRow("dialog OK") << true << false << false << false << 1 << true << QStringList{succeeded};
        // Cancelling the compiler dialog ends the command silently.
        QTest::newRow("dialog cancelled") << true << false << false << false << 0 << false << QStringList{};
    }
    void toolButtonGetsWhatTheCompileNeeds()
    {
        QFETCH(bool, exported);
        QFETCH(bool, exportNow);
        QFETCH(bool, set);
        QFETCH(bool, detects);
        QFETCH(int, dialog);
        QFETCH(bool, compiles);
        QFETCH(QStringList, said);
        const QString source = path(u"Kunde.cs"_s);
        // The script creates its output file and exits with 0, and a successful compile needs
        // both.
        const QString compiler = standIn(": > \"$out\"\n");
        // The other languages get a script that writes no output, so a compile with the wrong one
        // would be reported as failed.
        compilerDialog()->setPaths(pathsOf(standIn(""), set ? compiler : QString(), standIn("")));
        // Answers for C# only, and with an empty string in the rows where nothing is to be found.
        compilerDialog()->setDetection([&](TTargetLanguage l) {
            return detects && l == TTargetLanguage::CSharp ? ss(compiler) : std::string();
        });
        if (exported) {
            exportAs(path(u"Kunde"_s));
            interaction_.messages.clear();
        } else {
            // The first answer is for the offer to export, the second for the save dialog that
            // follows a yes; after a no it is not used.
            interaction_.questionAnswers = {exportNow};
            interaction_.saveAnswers = {path(u"Kunde"_s)};
        }
        QWidget* shown = nullptr;
        if (dialog >= 0)
            QTimer::singleShot(0, this, [&] {
                // Runs inside the event loop of the modal dialog, because the click that opened it
                // does not return until the dialog is closed.
                shown = QApplication::activeModalWidget();
                if (shown != compilerDialog())
                    return;
                if (dialog == 1) {
                    // Fills in the missing path and confirms it, so the compile that was waiting
                    // for it can go on.
                    compilerDialog()->setPaths(pathsOf(QString(), compiler, QString()));
                    compilerDialog()->findChild<QPushButton*>(u"btnOK"_s)->click();
                } else {
                    compilerDialog()->reject();
                }
            });
        compileWith(c<QToolButton>("tbtn_Compile"));

        if (dialog >= 0)
            QCOMPARE(shown, static_cast<QWidget*>(compilerDialog()));
        // The file is there when it was exported beforehand or when the offer was accepted.
        QCOMPARE(QFile::exists(source), exported || exportNow);
        // The script writes this file whenever it runs, so it tells whether a compiler was started
        // with this source.
        QCOMPARE(QFile::exists(source + u".args"_s), compiles);
        // Kind and text are joined into one string per message, so the order of question, export
        // and result is compared as well.
        QStringList heard;
        for (const TShownMessage& m : interaction_.messages)
            heard.append(m.kind + u": "_s + m.text);
        QCOMPARE(heard, said.replaceInStrings(u"%1"_s, QDir::toNativeSeparators(source)));
        // A compiler detected or confirmed is the setting from now on.
        if (compiles && !set) {
            QCOMPARE(compilerDialog()->path(TTargetLanguage::CSharp), compiler);
            // The path must be in the stored settings too, not only in the dialog's field, so that
            // it survives a restart.
            QCOMPARE(QtSettingsStore().readText("CS_Compiler").value(), std::optional(ss(compiler)));
        }
    }

    // Compiling a class exported before the design's last change asks as its export does.
    void compileAsksWhenTheExportIsOlderThanTheDesign()
    {
        const QString source = path(u"Kunde.cs"_s);
        const QString compiler = standIn(": > \"$out\"\n");
        compilerDialog()->setPaths(pathsOf(QString(), compiler, QString()));
        // Set and detected compiler are the same script, because the tool button goes by the
        // setting while Button3 goes by the detection.
        compilerDialog()->setDetection([&](TTargetLanguage) { return ss(compiler); });
        c<QLineEdit>("txtKlassenname")->setText(u"Kunde"_s);
        // Generates the class as Kunde, which is then exported. The new name set afterwards makes
        // that file older than the design.
        c<QPushButton>("Button2")->click();
        exportAs(path(u"Kunde"_s));
        c<QLineEdit>("txtKlassenname")->setText(u"Kundin"_s);
        interaction_.messages.clear();
        const TShownMessage question{u"question"_s, u"Hinweis"_s,
                                     u"Die exportierte Klasse ist älter als der Entwurf: Seit dem Export wurde der "
                                     u"Entwurf geändert.|Generieren und exportieren|Trotzdem kompilieren|Abbrechen"_s};

        // The answer is the index of a button in the order of the question's text: 0 generates and
        // exports, 1 compiles all the same, 2 cancels.
        interaction_.choiceAnswers = {2};
        compileWith(c<QToolButton>("tbtn_Compile"));
        QCOMPARE(interaction_.messages, QList<TShownMessage>{question});
        // No arguments were recorded, so the cancelled question kept the compiler from running.
        QVERIFY(!QFile::exists(source + u".args"_s));

        interaction_.messages.clear();
        interaction_.choiceAnswers = {1};
        compileWith(c<QPushButton>("Button3")); // the button as well
        QCOMPARE(interaction_.messages, (QList<TShownMessage>{question, report(kSucceeded, {})}));
        // Compiling all the same takes the file as it is, without generating or exporting, so the
        // new name is not in it.
        QVERIFY(!readAll(source).contains("Kundin"));

        // Generated and exported again, the class compiles without a further question, now and later.
        QFile::remove(source + u".args"_s);
        interaction_.messages.clear();
        // One answer for two compiles: the second must find the export up to date and ask nothing,
        // which leaves one question in the messages below.
        interaction_.choiceAnswers = {0};
        // The name already ends in "cs", so the file is written under exactly this name and
        // replaces the old one.
        interaction_.saveAnswers = {source};
        compileWith(c<QToolButton>("tbtn_Compile"));
        compileWith(c<QToolButton>("tbtn_Compile"));
        QCOMPARE(interaction_.messages, (QList<TShownMessage>{question, info(u"Hinweis"_s, exportedTo(source)),
                                                              report(kSucceeded, {}), report(kSucceeded, {})}));
        QVERIFY(readAll(source).contains("Kundin"));
        QVERIFY(QFile::exists(source + u".args"_s));
    }

    void toolButtonCompilesTheWrittenFileWithoutBlocking()
    {
        // Confirmed as Klasse.txt, written as Klasse.txt.cs: the compiler gets the file written.
        exportAs(path(u"Klasse.txt"_s));
        interaction_.messages.clear();
        const QString source = path(u"Klasse.txt.cs"_s);
        // The script waits for a file ending in ".go" and only then prints and writes its output.
        // The test thus decides when the compile ends and does not depend on timing.
        compilerDialog()->setPaths(pathsOf(QString(), standIn("while [ ! -e \"$src.go\" ]; do sleep 0.05; done\n"
                                                      "echo fertig; : > \"$out\"\n"),
                                   QString()));
        auto* busy = c<QProgressBar>("compileBusy");
        QVERIFY(busy->isHidden());

        // Watched from before the click, since the result may arrive as soon as the event loop
        // runs.
        QSignalSpy finished(form_, &TDesignerWindow::compileFinished);
        c<QToolButton>("tbtn_Compile")->click();
        // The click has returned while the compiler still waits to be let go.
        QVERIFY(form_->isCompiling());
        // The busy indicator is hidden before the compile, visible while it runs and hidden again
        // after it.
        QVERIFY(!busy->isHidden());
        // A second command during a compile must answer with a note and start no other compiler.
        c<QPushButton>("Button3")->click();
        QFile go(source + u".go"_s);
        // Creating this file is the signal that lets the script go on; its content does not
        // matter.
        QVERIFY(go.open(QIODevice::WriteOnly));
        go.close();
        QVERIFY(finished.wait(120000));

        QVERIFY(busy->isHidden());
        // The signal's first argument tells whether the compile succeeded.
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        // The note about the running compiler comes first, from the second click, then the report
        // with what the script printed as its details.
        QCOMPARE(interaction_.messages,
                 (QList<TShownMessage>{
                     info(u"Hinweis"_s, u"Der Compiler läuft noch. Bitte warten Sie, bis er fertig ist."_s),
                     report(kSucceeded, u"fertig\n"_s)}));
        // The code page is passed because the export writes 1252. The output is the full source
        // name with ".dll" added, and the source comes last, where the script expects it.
        QCOMPARE(readAll(source + u".args"_s),
                 u"-codepage:1252\n/target:library\n/out:%1.dll\n%1\n"_s.arg(source).toUtf8());
    }

    // Closing the designer while its compiler runs ends the compiler, and what it started, at once.
    void closingWhileCompilingEndsTheCompiler()
    {
        exportAs(path(u"Kunde"_s));
        const QString pids = path(u"pids"_s);
        // The script starts a sleep in a session of its own, which ending the script's process
        // group would not reach, and records its process number. It then records its own and
        // becomes a second sleep through exec, which keeps the number.
        compilerDialog()->setPaths(pathsOf(QString(),
                                           standIn("setsid sleep 600 & echo $! > \"" + pids.toUtf8() +
                                                   "\"\necho $$ >> \"" + pids.toUtf8() + "\"\nexec sleep 600\n"),
                                           QString()));
        c<QToolButton>("tbtn_Compile")->click();
        QVERIFY(form_->isCompiling());
        // Waits until both process numbers are written. Until the file exists, reading it gives an
        // empty array and the count stays 0.
        QTRY_COMPARE(readAll(pids).count('\n'), 2);
        QElapsedTimer closing;
        closing.start();
        // Destroys the designer with the compiler still running; this is the step whose duration
        // is measured.
        windows_.reset();
        form_ = nullptr;
        // The sleeps last 600 seconds, so a window that waited for them would go far beyond this
        // limit.
        QVERIFY2(closing.elapsed() < 30000, "the window waited for its compiler");
        for (const QByteArray& pid : readAll(pids).split('\n')) {
            // Splitting leaves an empty piece behind the last line break. It would convert to 0,
            // and kill() takes 0 as the caller's own process group, which exists.
            if (pid.isEmpty())
                continue;
            // Signal 0 only asks whether the process exists, so a result other than 0 means that
            // it is gone.
            QVERIFY2(::kill(pid.toInt(), 0) != 0, pid.constData());
        }
    }

    void button3DetectsOrAsksForThePath()
    {
        exportAs(path(u"Kunde"_s));
        interaction_.messages.clear();
        const QString source = path(u"Kunde.cs"_s);
        // The scripts print different words, so the details of the report tell which of them ran.
        const QString detected = standIn("echo erkannt; : > \"$out\"\n");
        const QString typed = standIn("echo getippt; : > \"$out\"\n");
        // This path is set but must not be used: Button3 starts with the detection, so
        // "eingestellt" appears in no message.
        compilerDialog()->setPaths(pathsOf(QString(), standIn("echo eingestellt; : > \"$out\"\n"), QString()));
        QString detection = detected;
        // Takes the variable by reference, so emptying it further down turns the detection off.
        compilerDialog()->setDetection([&](TTargetLanguage l) {
            return l == TTargetLanguage::CSharp ? ss(detection) : std::string();
        });

        compileWith(c<QPushButton>("Button3"));
        detection.clear();
        // The first answer is a typed path, the second a cancelled input. The third click has to
        // ask again, so the typed path does not serve for the next compile.
        interaction_.inputAnswers = {typed, std::nullopt};
        compileWith(c<QPushButton>("Button3"));
        compileWith(c<QPushButton>("Button3"));

        const TShownMessage ask{u"input"_s, u"Hinweis"_s, u"Bitte Compiler-Pfad angeben.|"_s};
        // One report for the detected compiler, then question and report for the typed one, then
        // question and report for the cancelled input.
        QCOMPARE(interaction_.messages.size(), 5);
        QCOMPARE(interaction_.messages.mid(0, 4),
                 (QList<TShownMessage>{report(kSucceeded, u"erkannt\n"_s), ask, report(kSucceeded, u"getippt\n"_s), ask}));
        // Cancelled: no compiler starts, and the box says so instead of blaming the source.
        QCOMPARE(interaction_.messages.at(4),
                 report(u"Kompilierung nicht möglich: Es wurde kein Compiler angegeben."_s, QString()));
        // Nothing ran, so the output of the run before is left alone.
        QVERIFY(QFile::exists(source + u".dll"_s));
    }

    // The rows fail for one reason at a time, and the expected details combine the compiler's own
    // output with the line that names the reason.
    void successNeedsExitZeroFreshOutputAndTheTimeLimit_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<bool>("staleOutput");
        QTest::addColumn<QString>("timeLimit");
        QTest::addColumn<QString>("details");
        // A message about another file has no place in the design: the box shows it.
        QTest::newRow("exit code 1") << QByteArray("echo 'Anderes.cs(3,1): error CS1002'; : > \"$out\"; exit 1\n")
                                     << false << QString()
                                     << u"Anderes.cs(3,1): error CS1002\nDer Compiler endete mit dem Code 1."_s;
        QTest::newRow("code page missing")
            << QByteArray("echo \"error CS2016: Code page '1252' is invalid or not installed\"; exit 1\n") << false
            << QString()
            << u"error CS2016: Code page '1252' is invalid or not installed\nDer Compiler endete mit dem Code 1."_s;
        // The script does nothing and exits with 0, so an output file from an earlier run must not
        // be taken for its result. The test puts the output path in place of "%1".
        QTest::newRow("output left from before") << QByteArray("exit 0\n") << true << QString()
                                                 << u"Die Ausgabedatei \"%1\" wurde nicht erzeugt."_s;
        // The output is there at once, yet the run exceeds its limit of one second, so the file
        // alone does not make a success. With exec the sleep takes the place of the shell, and
        // ending that one process ends the run.
        QTest::newRow("time limit") << QByteArray(": > \"$out\"; exec sleep 600\n") << false << u"1"_s
                                    << u"Der Compiler lief nach 1 s noch und wurde abgebrochen."_s;
    }
    void successNeedsExitZeroFreshOutputAndTheTimeLimit()
    {
        QFETCH(QByteArray, script);
        QFETCH(bool, staleOutput);
        QFETCH(QString, timeLimit);
        QFETCH(QString, details);
        if (!timeLimit.isEmpty()) {
            // The limit takes the way of a real setting: into the stored settings and from there
            // into the dialog. The next init() removes it again.
            QVERIFY(QtSettingsStore().writeText("Compile_TimeLimit", ss(timeLimit)).ok());
            compilerDialog()->readSettings();
        }
        exportAs(path(u"Kunde"_s));
        interaction_.messages.clear();
        // The compile puts its result beside the source under the full source name with ".dll"
        // added.
        const QString output = path(u"Kunde.cs.dll"_s);
        if (staleOutput) {
            // Opening for writing is enough to create an empty file, which is closed at the end of
            // this block.
            QFile stale(output);
            QVERIFY(stale.open(QIODevice::WriteOnly));
        }
        compilerDialog()->setPaths(pathsOf(QString(), standIn(script), QString()));
        compileWith(c<QToolButton>("tbtn_Compile"));
        if (details.contains(u"%1"_s))
            details = details.arg(output);
        // The box keeps its text and the compiler's output, and names what the machine lacks.
        const QString text = details.startsWith(u"error CS2016"_s)
                                 ? kFailed + u"\n\nDem C#-Compiler fehlt die Codepage 1252 (Debian: Paket "
                                             u"libmono-i18n-west4.0-cil)."_s
                                 : kFailed;
        // A failure gives exactly one message, even where exit code and output could both be
        // complained about.
        QCOMPARE(interaction_.messages, QList<TShownMessage>{report(text, details)});
    }

    void vbNetAddsTheParameterLineToTheExample()
    {
        pick(1);
        exportAs(path(u"Kunde"_s));
        interaction_.messages.clear();
        const QString source = path(u"Kunde.vb"_s);
        compilerDialog()->setPaths(pathsOf(standIn(": > \"$out\"\n"), QString(), QString()));
        // Taken before the compiles, so that the test does not depend on what the pane shows for
        // VB.NET at the start.
        const Lines before = pane("Example")->lines();
        compileWith(c<QToolButton>("tbtn_Compile"));
        compileWith(c<QToolButton>("tbtn_Compile"));

        const std::string line = "/target:library /imports:Microsoft.VisualBasic,System /out:\"" + ss(source) +
                                 ".dll\" \"" + ss(source);
        Lines expected = before;
        // One line per compile, added at the end: the second run adds its own and does not replace
        // the first.
        expected.push_back(line);
        expected.push_back(line);
        QCOMPARE(toQ(pane("Example")->lines()), toQ(expected));
        // The arguments really passed also hold the code page, which the line in the Example pane
        // leaves out.
        QCOMPARE(readAll(source + u".args"_s),
                 u"-codepage:1252\n/target:library\n/imports:Microsoft.VisualBasic,System\n/out:%1.dll\n%1\n"_s
                     .arg(source)
                     .toUtf8());
        QCOMPARE(interaction_.messages, (QList<TShownMessage>{report(kSucceeded, {}), report(kSucceeded, {})}));
    }

    void reportBoxShowsTheOutputToRead()
    {
        // The real interaction shows a real box here, where the other tests only record what would
        // be shown.
        QtUserInteraction real;
        QString title, text, details;
        // The box blocks its caller, so it has to be read and closed from its own event loop. The
        // timer is set before the box is opened and fires once that loop runs.
        QTimer::singleShot(0, this, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box)
                return;
            title = box->windowTitle();
            // Labels without text, such as one that only holds an icon, are passed over; the last
            // one with text counts.
            for (const QLabel* label : box->findChildren<QLabel*>())
                if (!label->text().isEmpty())
                    text = label->text();
            details = control<QPlainTextEdit>(box, u"details"_s)->toPlainText();
            // Lets the call below return; without it the test would hang in the open box.
            box->close();
        });
        real.report(form_, u"Hinweis"_s, kFailed, u"Kunde.cs(3,1): error CS1002\nDer Compiler endete mit dem Code 1."_s);
        QCOMPARE(title, u"Hinweis"_s);
        QCOMPARE(text, kFailed);
        QCOMPARE(details, u"Kunde.cs(3,1): error CS1002\nDer Compiler endete mit dem Code 1."_s);
    }

    // The rows take the language, the method's parameters, the file a success creates and a text
    // the compiler prints on an error. An empty last column means that the class must compile.
    void generatedClassCompilesWithTheDetectedCompiler_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("compilerSays");
        QTest::newRow("Java") << 6 << QString() << u"Kunde.class"_s << QString();
        QTest::newRow("C#") << 2 << QString() << u"Kunde.cs.dll"_s << QString();
        // The broken parameter list goes into the generated code as typed, so the compiler reports
        // its error at this method.
        QTest::newRow("Java with an error") << 6 << u"int ,"_s << u"Kunde.class"_s << u"error:"_s;
        QTest::newRow("C# with an error") << 2 << u"int ,"_s << u"Kunde.cs.dll"_s << u"error CS"_s;
        // The umlauts of the property compile only when GCC is told the code page.
        QTest::newRow("C++") << 7 << QString() << u"Kunde.h.o"_s << QString();
        QTest::newRow("C++ with an error") << 7 << u"int ,"_s << u"Kunde.h.o"_s << u"error:"_s;
        // Free Pascal in Delphi mode; its unit lands in a folder of the compile's own.
        QTest::newRow("Delphi 7") << 3 << QString() << u"Kunde.pas.units/Kunde.ppu"_s << QString();
        // Pascal separates parameters with semicolons, so here it is the doubled one that breaks
        // the declaration.
        QTest::newRow("Delphi 7 with an error") << 3 << u"a: Integer;;"_s << u"Kunde.pas.units/Kunde.ppu"_s
                                                << u"Error:"_s;
    }
    void generatedClassCompilesWithTheDetectedCompiler()
    {
        QFETCH(int, language);
        QFETCH(QString, parameters);
        QFETCH(QString, output);
        QFETCH(QString, compilerSays);
        pick(language);
        c<QLineEdit>("txtKlassenname")->setText(u"Kunde"_s);
        if (language == 2 || language == 7)
            form_->session().setNamespaceName("Firma");
        // C# knows Int32 by its short name only with the System namespace imported, and the
        // property below has that type.
        if (language == 2)
            form_->session().addImport("System");
        c<QLineEdit>("txtProperty")->setText(language == 3 ? u"Groesse"_s : u"Größe"_s); // Pascal names are ASCII
        // The type is written in the words of the language, because the compiler has to know it.
        c<QComboBox>("cboProDatatyp")->setEditText(language == 6   ? u"int"_s
                                                   : language == 7 ? u"std::string"_s
                                                   : language == 3 ? u"Integer"_s
                                                                   : u"Int32"_s);
        c<QComboBox>("cboProAccess")->setCurrentText(u"schreiben/lesen"_s);
        // Adds the property to the design; the fields filled above are its input.
        c<QPushButton>("btnProperty")->click();
        c<QLineEdit>("txtMethode")->setText(u"Speichern"_s);
        c<QComboBox>("cboMethodeSichtbar")->setEditText(u"public"_s);
        c<QComboBox>("cboMethodeReturn")->setEditText(u"kein"_s);
        c<QLineEdit>("txtParameter")->setText(parameters);
        // Adds the method as the first and only one, which is why the error list can call it
        // "Methode 1" further down.
        c<QPushButton>("btnMethode")->click();
        interaction_.inputAnswers = {u"Kunde"_s}; // Free Pascal takes a unit named as its file only
        c<QPushButton>("Button2")->click();
        // The file is named like the class, which Java requires of a public class.
        exportAs(path(u"Kunde"_s));
        interaction_.messages.clear();

        // No detection function is set in this test, so this button looks for the compilers
        // installed on the machine, and the rows need them to be there.
        compileWith(c<QPushButton>("Button3"));
        // The output must exist in the rows without an error and must be absent in the others.
        QCOMPARE(QFile::exists(path(output)), compilerSays.isEmpty());
        auto* list = form_->diagnosticsDialog();
        if (compilerSays.isEmpty()) {
            QCOMPARE(interaction_.messages.size(), 1);
            const TShownMessage shown = interaction_.messages.front();
            QCOMPARE(shown.kind, u"report"_s);
            // Written as a check with a message, so that a failure prints the compiler's output
            // and not just two texts that differ.
            QVERIFY2(shown.text == kSucceeded, qPrintable(shown.details));
            QVERIFY(!list->isVisible());
            return;
        }
        // The error is listed at the method its parameters broke, the compiler's output beside it;
        // choosing it selects the method's row and its line in the class code.
        QCOMPARE(interaction_.messages, QList<TShownMessage>{});
        // Errors that have a place in the design open this list instead of the report box, so no
        // message was recorded, and the failure text stands in the list's own label.
        QVERIFY(list->isVisible());
        QCOMPARE(control<QLabel>(list, u"lblErgebnis"_s)->text(), kFailed);
        const QString said = control<QPlainTextEdit>(list, u"txtAusgabe"_s)->toPlainText();
        QVERIFY2(said.contains(compilerSays), qPrintable(said));
        auto* rows = control<TReportList>(list, u"lstMeldungen"_s);
        QVERIFY(rows->rowCount() > 0);
        // The first column names the place in the design and the second the kind of message.
        QCOMPARE(rows->rowTexts(0).front(), u"Methode 1 \"Speichern\""_s);
        QCOMPARE(rows->rowTexts(0).at(1), u"Fehler"_s);
        // Choosing the row leads to the place of the error: the method in the designer's table and
        // its line in the class code.
        list->choose(0);
        QCOMPARE(c<TReportList>("Methoden")->selectedRow(), 0);
        const QString line = pane("quellcode")->selectedText();
        // Exactly one line must be selected, so it holds the method's name and no line break.
        QVERIFY2(line.contains(u"Speichern"_s) && !line.contains(u"\n"_s), qPrintable(line));
        // The page at index 1 must have come to the front.
        QCOMPARE(c<QTabWidget>("PageControl1")->currentIndex(), 1);
    }
};

QTEST_MAIN(DesignerWindowExportTest)
#include "DesignerWindowExport_test.moc"
