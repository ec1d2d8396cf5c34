// The designer's export and compile commands.

#include "ui/DesignerWindow.h"

#include "ui/CodePane.h"
#include "ui/CompileWorker.h"
#include "model/Texts.h"
#include "ui/QtText.h"
#include "ui/CompilerDialog.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>

namespace zentaric::ui {

void TDesignerWindow::connectExportCommands()
{
    compileRun_ = new TCompileWorker(this);
    connect(compileRun_, &TCompileWorker::done, this, &TDesignerWindow::compileDone);
    compileBusy_ = new QProgressBar(this);
    compileBusy_->setObjectName(QStringLiteral("compileBusy"));
    compileBusy_->setAccessibleName(qs(kCompileRunning));
    compileBusy_->setToolTip(qs(kCompileRunning));
    compileBusy_->setRange(0, 0);
    compileBusy_->setMaximumWidth(160);
    statusBar()->addPermanentWidget(compileBusy_);
    compileBusy_->hide();

    connect(Klassenspeichern1, &QAction::triggered, this, [this] { ExportClassClick(); });
    connect(ToolButton10, &QToolButton::clicked, this, [this] { ExportClassClick(); });
    connect(tbtn_Compile, &QToolButton::clicked, this, [this] { tbtn_CompileClick(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
}

void TDesignerWindow::ExportClassClick()
{
    PrepareExportDialog();
    if (const auto chosen = ui_.saveFileName(this, fileDialogOptions(session_.exportDialog())))
        SaveDialog1CanClose(*chosen);
}

void TDesignerWindow::PrepareExportDialog() { session_.prepareExportDialog(); }

void TDesignerWindow::SaveDialog1CanClose(const QString& fileName)
{
    session_.exportClass(ss(fileName), quellcode->lines());
}

bool TDesignerWindow::isCompiling() const { return session_.isCompiling(); }

void TDesignerWindow::tbtn_CompileClick() { runCompileCommand(TCompileControl::ToolButton); }

void TDesignerWindow::Button3Click() { runCompileCommand(TCompileControl::Button); }

void TDesignerWindow::runCompileCommand(TCompileControl control)
{
    const TCompileStep step = session_.compileStep(
        control, dialogs_.compiler->paths(),
        [this](TTargetLanguage language) { return dialogs_.compiler->DetectCompilerPath(language); });
    switch (step.kind) {
    case TCompileStep::Kind::Message:
        return;
    case TCompileStep::Kind::OpenSettings:
        showDialog(dialogs_.compiler);
        return;
    case TCompileStep::Kind::AskForPath:
        CompileClassFile(ui_.inputText(this, qs(step.caption), qs(step.text), QString()).value_or(QString()));
        return;
    case TCompileStep::Kind::Compile:
        CompileClassFile(qs(step.compilerPath));
        return;
    }
}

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
    compileRun_->start(*plan, session_.exportedFile(), dialogs_.compiler->timeLimitSeconds());
}

void TDesignerWindow::compileDone(const TCompileVerdict& verdict)
{
    session_.compileFinished();
    compileBusy_->hide();
    const QString text = verdict.hint.empty() ? qs(verdict.message) : qs(verdict.message + "\n\n" + verdict.hint);
    ui_.report(this, qs(verdict.caption), text, qs(verdict.details));
    emit compileFinished(verdict.success);
}

} // namespace zentaric::ui
