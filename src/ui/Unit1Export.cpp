// The designer's export and compile commands.

#include "ui/Unit1.h"

#include "documents/ClassFileExport.h"
#include "model/DesignerChecks.h"
#include "platform/ProcessRunner.h"
#include "ui/CodePane.h"
#include "ui/QtText.h"
#include "ui/Unit7.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>

namespace zentaric::ui {
namespace {

// "C# Klasse|*.cs" in the form a Qt file dialog takes: "C# Klasse (*.cs)".
QString dialogFilter(std::string_view filter)
{
    // The text before the bar becomes the label and the rest the pattern. With no bar, find gives
    // npos and npos + 1 wraps to 0, so the whole filter serves as both.
    const std::size_t bar = filter.find('|');
    return qs(std::string(filter.substr(0, bar))) + QStringLiteral(" (") +
           qs(std::string(filter.substr(bar + 1))) + QLatin1Char(')');
}

} // namespace

// Must run before any compile command or isCompiling, because compileRun_ is created here and the
// others dereference it without a check.
void TForm1::connectExportCommands()
{
    SaveDialog1_.title = qs(kExportDialogTitle);
    SaveDialog1_.confirmOverwrite = false;

    compileRun_ = new CompileRun(this);
    connect(compileRun_, &CompileRun::done, this, &TForm1::compileDone);
    compileBusy_ = new QProgressBar(this);
    compileBusy_->setObjectName(QStringLiteral("compileBusy"));
    compileBusy_->setAccessibleName(QStringLiteral("Kompilieren läuft"));
    compileBusy_->setToolTip(QStringLiteral("Kompilieren läuft"));
    // Equal minimum and maximum put a QProgressBar into its busy state, which suits a run whose
    // progress isn't measured.
    compileBusy_->setRange(0, 0);
    compileBusy_->setMaximumWidth(160);
    statusBar()->addPermanentWidget(compileBusy_);
    compileBusy_->hide();

    connect(Klassenspeichern1, &QAction::triggered, this, [this] { ExportClassClick(); });
    connect(ToolButton10, &QToolButton::clicked, this, [this] { ExportClassClick(); });
    connect(tbtn_Compile, &QToolButton::clicked, this, [this] { tbtn_CompileClick(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
}

void TForm1::ExportClassClick()
{
    PrepareExportDialog();
    if (const auto chosen = ui_.saveFileName(this, SaveDialog1_))
        SaveDialog1CanClose(*chosen);
}

// Refreshes the filter and suffix from the current language before each dialog. If there is no
// format for it, both keep their earlier values and the dialog still opens.
void TForm1::PrepareExportDialog()
{
    const TExportFormat* format = exportFormat(languageFromIndex(Sprache->currentIndex()));
    if (!format)
        return;
    SaveDialog1_.filter = dialogFilter(format->filter);
    // Drops the leading dot, so ".cs" becomes "cs". The extension must not be empty, since
    // substr(1) would then throw.
    SaveDialog1_.defaultSuffix = qs(std::string(format->defaultExtension.substr(1)));
}

// Runs only once a name was chosen, so cancelling the dialog leaves exportedFile_ as it was, while
// a failed export clears it and forgets any earlier file.
void TForm1::SaveDialog1CanClose(const QString& fileName)
{
    const TTargetLanguage language = languageFromIndex(Sprache->currentIndex());
    const TExportResult result = exportClassFile(language, ss(txtKlassenname->text()), quellcode->lines(), ss(fileName));
    // Only a file that was written can be compiled.
    exportedFile_ = result.outcome == TExportResult::Outcome::Written ? qs(result.path) : QString();
    if (result.message)
        showOutcome(ui_, this, *result.message);
}

bool TForm1::isCompiling() const { return compileRun_->isRunning(); }

void TForm1::tbtn_CompileClick() { runCompileCommand(TCompileControl::ToolButton); }

void TForm1::Button3Click() { runCompileCommand(TCompileControl::Button); }

void TForm1::runCompileCommand(TCompileControl control)
{
    // The decision is made outside the form; the lambda lets it ask the compiler dialog to detect
    // a path for a language.
    const TCompileStep step = compileCommandStep(
        control, languageFromIndex(Sprache->currentIndex()), ss(exportedFile_), dialogs_.compiler->paths(),
        [this](TTargetLanguage language) { return dialogs_.compiler->DetectCompilerPath(language); });
    switch (step.kind) {
    case TCompileStep::Kind::Message:
        ui_.information(this, qs(step.caption), qs(step.text));
        return;
    case TCompileStep::Kind::OpenSettings:
        showDialog(dialogs_.compiler);
        return;
    case TCompileStep::Kind::AskForPath:
        // Cancelling the prompt does not stop here: it is passed on as an empty path, just like an
        // empty entry.
        CompileClassFile(ui_.inputText(this, qs(step.caption), qs(step.text), QString()).value_or(QString()));
        return;
    case TCompileStep::Kind::Compile:
        CompileClassFile(qs(step.compilerPath));
        return;
    }
}

void TForm1::CompileClassFile(const QString& compilerPath)
{
    // Checked before planning, so a second command during a run neither adds another line to
    // Example nor restarts compileRun_.
    if (compileRun_->isRunning()) {
        ui_.information(this, qs(kCompileCaption),
                        QStringLiteral("Der Compiler läuft noch. Bitte warten Sie, bis er fertig ist."));
        return;
    }
    const auto plan = planCompile(languageFromIndex(Sprache->currentIndex()), ss(compilerPath), ss(exportedFile_),
                                  currentPlatform());
    if (!plan)
        return;
    if (plan->exampleLine) {
        Lines lines = Example->lines();
        lines.push_back(*plan->exampleLine);
        Example->setLines(lines);
    }
    // Shown before the start, so that a run reporting done from within start would still end with
    // the bar hidden.
    compileBusy_->show();
    compileRun_->start(*plan, dialogs_.compiler->timeLimitSeconds());
}

// Ends the run that CompileClassFile started. The bar is hidden before the report, so it doesn't
// suggest work in progress while the result is displayed, and compileFinished is emitted only
// after report returns.
void TForm1::compileDone(const TCompileVerdict& verdict)
{
    compileBusy_->hide();
    // A hint follows the message after one blank line; without a hint no trailing blank lines are
    // added.
    const QString text = verdict.hint.empty() ? qs(verdict.message) : qs(verdict.message + "\n\n" + verdict.hint);
    ui_.report(this, qs(verdict.caption), text, qs(verdict.details));
    emit compileFinished(verdict.success);
}

} // namespace zentaric::ui
