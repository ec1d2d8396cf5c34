// The designer's export and compile commands.

#include "ui/DesignerWindow.h"

#include "model/MessageFormat.h"
#include "model/Texts.h"
#include "ui/CodePane.h"
#include "ui/CompileWorker.h"
#include "ui/CompilerDialog.h"
#include "ui/DiagnosticsDialog.h"
#include "ui/QtText.h"
#include "ui/ReportList.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>

namespace zentaric::ui {

// Carries the design from the code pane to a file, and from that file to a compiler.
// generatedRevision_ and exportedRevision_ mark which state of the design the pane and the
// exported file stand for; both are compared with session_.revision() before a command goes on. A
// compile command takes its next step from the session, may go through an export and begin again,
// and ends by handing a plan to the worker. The worker's done signal returns to compileDone. The
// controls wired here must already have been built.
void TDesignerWindow::connectExportCommands()
{
    compileRun_ = new TCompileWorker(this);
    connect(compileRun_, &TCompileWorker::done, this, &TDesignerWindow::compileDone);
    compileBusy_ = new QProgressBar(this);
    compileBusy_->setObjectName(QStringLiteral("compileBusy"));
    compileBusy_->setAccessibleName(qs(kCompileRunning));
    compileBusy_->setToolTip(qs(kCompileRunning));
    // An equal minimum and maximum turns the bar into a busy indicator without a percentage.
    compileBusy_->setRange(0, 0);
    compileBusy_->setMaximumWidth(160);
    statusBar()->addPermanentWidget(compileBusy_);
    compileBusy_->hide();
    diagnostics_ = new TDiagnosticsDialog(this);
    connect(diagnostics_, &TDiagnosticsDialog::chosen, this, &TDesignerWindow::showDiagnostic);

    connect(Klassenspeichern1, &QAction::triggered, this, [this] { ExportClassClick(); });
    connect(ToolButton10, &QToolButton::clicked, this, [this] { ExportClassClick(); });
    connect(tbtn_Compile, &QToolButton::clicked, this, [this] { tbtn_CompileClick(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
}

// An empty from counts as current. With from 4 and revision 6 the person is asked; with 6 and 6
// they are not. Regenerated tells the caller that the pane has changed, so a file exported earlier
// is now behind it.
TDesignerWindow::TAgeAnswer TDesignerWindow::askWhenOlderThanDesign(const std::optional<std::uint64_t>& from,
                                                                     const char* text, const char* anyway)
{
    // Code never generated holds what the person put there.
    if (!from || *from == session_.revision())
        return TAgeAnswer::Current;
    // The case labels count the answers in this list, so both must keep the same order; any answer
    // but the first two cancels.
    switch (ui_.choose(this, qs(kMessageCaption), qs(text), {qs(kGenerateAndExport), qs(anyway), qs(kCancelAnswer)})) {
    case 0:
        Button2Click();
        // Success is read from the revision mark, so a generation that did not reach the current
        // design stops the command.
        return generatedRevision_ == session_.revision() ? TAgeAnswer::Regenerated : TAgeAnswer::Cancelled;
    case 1:
        return TAgeAnswer::Anyway;
    default:
        return TAgeAnswer::Cancelled;
    }
}

// Regenerated counts as yes here, because the export reads the pane only after this check.
bool TDesignerWindow::paneFollowsDesign()
{
    // An empty pane holds nothing of the person's: a class on screen is what they export, not an
    // empty file.
    if (!generatedRevision_ && !session_.model().className.empty() && quellcode->text().trimmed().isEmpty()) {
        Button2Click();
        return generatedRevision_.has_value();
    }
    return askWhenOlderThanDesign(generatedRevision_, kPaneOlderThanDesign, kExportAnyway) != TAgeAnswer::Cancelled;
}

// True means that the file was exported; runCompileCommand starts over only on that answer.
bool TDesignerWindow::ExportClassClick()
{
    if (!paneFollowsDesign())
        return false;
    PrepareExportDialog();
    if (const auto chosen = ui_.saveFileName(this, inFolder(fileDialogOptions(session_.exportDialog()), kExportFolderKey))) {
        // The folder is kept before the export is tried, so it is remembered even if the export
        // fails.
        rememberFolder(kExportFolderKey, *chosen);
        return SaveDialog1CanClose(*chosen);
    }
    return false;
}

void TDesignerWindow::PrepareExportDialog() { session_.prepareExportDialog(); }

// A failed or empty result leaves exportedRevision_ as it was. Code never generated clears it, so
// a later compile does not ask about its age.
bool TDesignerWindow::SaveDialog1CanClose(const QString& fileName)
{
    const TExportResult exported = session_.exportClass(pathBytes(fileName), quellcode->lines());
    if (!exported || exported->empty())
        return false;
    // Past the question above, the person holds the pane for the design on screen.
    exportedRevision_ = generatedRevision_ ? std::optional(session_.revision()) : std::nullopt;
    return true;
}

void TDesignerWindow::classExported(const std::string& path, const TOutcome& message)
{
    TOutcome named = message;
    named.text = formatMessage(kExportedTo, {ss(QDir::toNativeSeparators(qs(path)))});
    statusBar()->showMessage(qs(named.text));
    showMessage(named);
}

bool TDesignerWindow::isCompiling() const { return session_.isCompiling(); }

void TDesignerWindow::tbtn_CompileClick() { runCompileCommand(TCompileControl::ToolButton); }

void TDesignerWindow::Button3Click() { runCompileCommand(TCompileControl::Button); }

// Starting over passes the same control and asks the session for a fresh step. It happens only
// after a successful export, so a cancelled one ends the chain.
void TDesignerWindow::runCompileCommand(TCompileControl control)
{
    const TCompileStep step = session_.compileStep(
        control, dialogs_.compiler->paths(),
        [this](TTargetLanguage language) { return dialogs_.compiler->DetectCompilerPath(language); });
    using Kind = TCompileStep::Kind;
    if (step.kind == Kind::Message)
        return;
    // Each path back here has just exported, so the export is there and follows the design.
    if (step.kind == Kind::ExportFirst) {
        if (ui_.question(this, qs(step.caption), qs(step.text), qs(kExportNowAnswer), qs(kCancelAnswer)) &&
            ExportClassClick())
            runCompileCommand(control);
        return;
    }
    // The age is settled before any settings dialog or path question opens. After Regenerated only
    // the pane is new, so the file must be exported again before it is compiled.
    switch (askWhenOlderThanDesign(exportedRevision_, kExportOlderThanDesign, kCompileAnyway)) {
    case TAgeAnswer::Regenerated:
        if (ExportClassClick())
            runCompileCommand(control);
        return;
    case TAgeAnswer::Cancelled:
        return;
    case TAgeAnswer::Current:
    case TAgeAnswer::Anyway:
        break;
    }
    switch (step.kind) {
    case Kind::Message:
    case Kind::ExportFirst:
        return;
    case Kind::OpenSettings:
        // An empty field after OK compiles too: the compile then says that no compiler was given.
        if (dialogs_.compiler->exec() == QDialog::Accepted)
            CompileClassFile(dialogs_.compiler->path(session_.model().language));
        return;
    case Kind::CompileDetected:
        dialogs_.compiler->keepDetected(session_.model().language, qs(step.compilerPath));
        CompileClassFile(qs(step.compilerPath));
        return;
    case Kind::AskForPath:
        // Cancelling gives an empty path and goes on just like an empty answer.
        CompileClassFile(ui_.inputText(this, qs(step.caption), qs(step.text), QString()).value_or(QString()));
        return;
    case Kind::Compile:
        CompileClassFile(qs(step.compilerPath));
        return;
    }
}

// Without a plan from the session nothing starts: the example, the busy bar and the worker stay
// untouched.
void TDesignerWindow::CompileClassFile(const QString& compilerPath)
{
    // The compiler is asked what it is, where its name does not tell, on the worker's thread.
    const auto plan = session_.startCompile(ss(compilerPath));
    if (!plan)
        return;
    if (plan->exampleLine) {
        Lines lines = Example->lines();
        lines.push_back(*plan->exampleLine);
        Example->setLines(lines);
    }
    compileBusy_->show();
    compileRun_->start(plan.value(), session_.exportedFile(), dialogs_.compiler->timeLimitSeconds());
}

// The session's run is closed and the bar hidden before any result is shown. The window's own
// compileFinished signal comes last, after the list or box.
void TDesignerWindow::compileDone(const TCompileVerdict& verdict)
{
    session_.compileFinished();
    compileBusy_->hide();
    // Messages the design can be corrected by are listed at their places; any other result is told
    // in a box, with the compiler's output below.
    if (const TCompileReport report = session_.compileReport(verdict); report.worthListing()) {
        diagnostics_->fill(report, verdict.hint);
        diagnostics_->show();
        diagnostics_->raise();
    } else {
        const QString text = verdict.hint.empty() ? qs(verdict.message) : qs(verdict.message + "\n\n" + verdict.hint);
        ui_.report(this, qs(verdict.caption), text, qs(verdict.details));
    }
    emit compileFinished(verdict.success);
}

void TDesignerWindow::showDiagnostic(const TReportedDiagnostic& diagnostic)
{
    const TDesignLocation& at = diagnostic.location;
    const int row = static_cast<int>(at.index);
    // The row of its list is selected and the generated line shown; the class header's field
    // takes the focus on its page.
    if (at.part == TDesignPart::Property && row < Eigenschaften->rowCount())
        Eigenschaften->selectRow(row);
    else if (at.part == TDesignPart::Method && row < Methoden->rowCount())
        Methoden->selectRow(row);
    // paneLine counts from zero: a pane of 10 lines accepts 0 to 9. The qualified call gets the
    // editor's line count, since CodePane's own lines() returns the text.
    if (diagnostic.paneLine && static_cast<int>(*diagnostic.paneLine) < quellcode->QsciScintilla::lines()) {
        const int line = static_cast<int>(*diagnostic.paneLine);
        QString text = quellcode->text(line);
        // The editor returns a line with its line end. "int x;\r\n" is cut from 8 characters to 6,
        // so the selection stays on its line.
        while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
            text.chop(1);
        quellcode->ensureLineVisible(line);
        quellcode->setSelection(line, 0, line, static_cast<int>(text.size()));
    }
    // The class header wins even when a pane line was selected above; page 0 is the designer and
    // page 1 the code.
    if (at.part == TDesignPart::ClassHeader) {
        PageControl1->setCurrentIndex(0);
        txtKlassenname->setFocus();
    } else if (diagnostic.paneLine) {
        PageControl1->setCurrentIndex(1);
    } else {
        PageControl1->setCurrentIndex(0);
    }
}

} // namespace zentaric::ui
